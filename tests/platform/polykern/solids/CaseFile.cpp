/*
 * Turns text into boolean cases and runs them. The whole text is first split into tokens, which
 * the readers then take strictly in order, so a case's operand count decides where the next case
 * begins, and one misfit ends the reading with an exception. Running a case extrudes its operands,
 * folds them from the left into one body and passes that to `Judge`; what is thrown on the way
 * comes back as text, like a wrong result.
 */
#include "CaseFile.h"

#include "support/Solids.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <sstream>
#include <stdexcept>

namespace SolidsCheck {
namespace {

using Polykern::Body;
using Polykern::Point3d;
using Polykern::Vector3d;

/// The tokens of a text with their line numbers, comments left out.
class Tokens
{
public:
    explicit Tokens(std::istream& text)
    {
        std::string line;
        for (int number = 1; std::getline(text, line); ++number) {
            // Only a # in the first column makes a comment; one after a blank is read as a token.
            // Skipped lines still count, so that the numbers in messages match the text.
            if (line.starts_with('#'))
                continue;
            std::istringstream words(line);
            for (std::string word; words >> word;)
                m_tokens.push_back({std::move(word), number});
        }
    }

    bool atEnd() const { return m_next == m_tokens.size(); }

    const std::string& word()
    {
        if (atEnd())
            fail("the text ends too soon");
        return m_tokens[m_next++].text;
    }

    void expect(const std::string& keyword)
    {
        if (word() != keyword)
            fail("'" + keyword + "' expected");
    }

    template <class Number>
    Number number()
    {
        const std::string& text = word();
        Number value{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // Parsing stops at the first character that does not fit, so the end is checked too: "3.5"
        // read as an int stops at the point and fails.
        if (error != std::errc() || end != text.data() + text.size())
            fail("'" + text + "' is no number");
        return value;
    }

    Point3d point()
    {
        const double x = number<double>();
        const double y = number<double>();
        return {x, y, number<double>()};
    }

    [[noreturn]] void fail(const std::string& what) const
    {
        // `m_next` already stands past the token last taken, so the one before it gives the line;
        // when the text ends too soon, that is the last token.
        const std::size_t at = m_next == 0 ? 0 : m_next - 1;
        const int line = m_tokens.empty() ? 0 : m_tokens[std::min(at, m_tokens.size() - 1)].line;
        throw std::runtime_error("line " + std::to_string(line) + ": " + what);
    }

private:
    struct Token
    {
        std::string text;
        int line;
    };
    std::vector<Token> m_tokens;
    std::size_t m_next = 0;
};

Prism ReadPrism(Tokens& tokens)
{
    tokens.expect("prism");
    const int count = tokens.number<int>();
    if (count < 3)
        tokens.fail("a prism needs three corners or more");
    Prism prism;
    const Point3d tip = tokens.point();
    prism.vector = tip - Point3d();
    for (int corner = 0; corner < count; ++corner)
        prism.base.push_back(tokens.point());
    return prism;
}

// With four operands, "+" and "+-*" fit, but "+-" does not, since 2 + 1 is not 4. A lone operand
// still comes with one sign, as a token is never empty.
bool AreOperations(const std::string& operations, std::size_t operandCount)
{
    if (operations.find_first_not_of("+-*") != std::string::npos)
        return false;
    return operations.size() == 1 || operations.size() + 1 == operandCount;
}

Case ReadCase(Tokens& tokens)
{
    tokens.expect("case");
    Case boolean;
    boolean.name = tokens.word();
    boolean.placement = tokens.number<int>();
    boolean.operations = tokens.word();
    const int operandCount = tokens.number<int>();
    if (operandCount < 1)
        tokens.fail("a case needs an operand");
    if (!AreOperations(boolean.operations, static_cast<std::size_t>(operandCount)))
        tokens.fail("the operations do not fit the operands");
    boolean.expected.volume = tokens.number<double>();
    boolean.expected.faceCount = tokens.number<int>();
    boolean.expected.genus = tokens.number<int>();
    boolean.expected.shellCount = tokens.number<int>();
    for (int operand = 0; operand < operandCount; ++operand)
        boolean.operands.push_back(ReadPrism(tokens));
    return boolean;
}

/// The normal of the polygon, by the sum of the cross products of its sides about its first corner.
Vector3d NormalOf(const std::vector<Point3d>& base)
{
    // The triangles fan out from the first corner; where the outline is concave, some point the
    // other way and cancel in the sum. The order of the corners sets the sign of the normal.
    Vector3d sum;
    for (std::size_t corner = 1; corner + 1 < base.size(); ++corner)
        sum += (base[corner] - base[0]).cross(base[corner + 1] - base[0]);
    return sum.normalize();
}

Body Made(const Prism& prism)
{
    return Body::extrusion(prism.base.data(), nullptr, static_cast<int>(prism.base.size()),
                           NormalOf(prism.base), prism.vector);
}

} // namespace

std::vector<Case> ReadCases(std::istream& text)
{
    Tokens tokens(text);
    std::vector<Case> cases;
    while (!tokens.atEnd())
        cases.push_back(ReadCase(tokens));
    return cases;
}

std::string Run(const Case& boolean)
{
    try {
        Body result = Made(boolean.operands[0]);
        for (std::size_t operand = 1; operand < boolean.operands.size(); ++operand) {
            // With "+-" and three operands, operand 1 takes the '+' at index 0 and operand 2 the
            // '-' at index 1.
            const char operation = boolean.operations[boolean.operations.size() == 1 ? 0 : operand - 1];
            Solids::Combine(result, operation, Made(boolean.operands[operand]));
        }
        return Judge(result, boolean.expected);
    } catch (const Polykern::ErrorCode& error) {
        return "the modeller failed with error " + std::to_string(static_cast<int>(error));
    } catch (const std::exception& error) {
        return std::string("failed: ") + error.what();
    } catch (...) {
        return "failed with an unknown exception";
    }
}

} // namespace SolidsCheck
