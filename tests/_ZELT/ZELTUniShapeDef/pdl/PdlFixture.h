/*
 * Runs scripts through an analyser that fills an attached cross section, and turns what they leave
 * behind into plain vectors that a test can compare. The helpers build on one another: a text is
 * run, its messages are gathered and compared with none, and then the x coordinates of the custom
 * points are read back in order.
 */
#pragma once

#include "ZELTPDLAnalyser.h"
#include "support/SectionShapes.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

/// An analyser with a cross section attached. A text shows its numbers by calling `Point(number, 0)`.
class PdlFixture : public testing::Test
{
protected:
    using Messages = std::vector<std::wstring>;
    using Numbers = std::vector<double>;

    PdlFixture() { analyser.attachSection(&crossSection); }

    Messages MessagesOf(const std::wstring& text)
    {
        const int count = analyser.setDefinition(text.c_str());
        KvArray<ZELTString> errors;
        analyser.getLastErrors(errors);
        // The return value has to agree with the list of errors, whatever the text was.
        EXPECT_EQ(count, errors.length());

        Messages messages;
        for (const ZELTString& error : errors)
            messages.emplace_back(error.View());
        return messages;
    }

    void RunCleanly(const std::wstring& text) { EXPECT_EQ(MessagesOf(text), Messages()) << text; }

    Numbers Shown() const
    {
        ZELTPointArray points;
        crossSection.getCustomPoints(points);
        Numbers numbers;
        for (const ZELTSectionPoint& point : points)
            numbers.push_back(point.getPoint().x);
        return numbers;
    }

    Numbers ShownBy(const std::wstring& text)
    {
        RunCleanly(text);
        return Shown();
    }

    double NumberOf(const std::wstring& expression)
    {
        // `at` throws when the expression made no point, so a failed script ends the test instead
        // of reading past an empty vector.
        return ShownBy(L"Point(" + expression + L", 0);").at(0);
    }

    /// The two messages that a parser error leaves.
    static Messages ParserError(const std::wstring& text, int line = 1)
    {
        const std::wstring number = std::to_wstring(line);
        return {L"Error in line " + number + L" : " + text,
                L"Internal error while interpreting line " + number};
    }

    // Declared before the analyser that is given its address, so it is destroyed after it.
    ZELTCrossSection crossSection;
    ZELTPDLAnalyser analyser;
};

inline std::vector<ZELTContour> ContoursOf(const ZELTCrossSection& crossSection, int sectionIndex = 0)
{
    ZELTSection section;
    EXPECT_TRUE(crossSection.getSectionAt(sectionIndex, section));
    return Shapes::ContoursOf(section);
}

inline std::wstring Repeated(const std::wstring& text, int count)
{
    std::wstring repeated;
    while (count-- > 0)
        repeated += text;
    return repeated;
}
