#pragma once

#include "KvArray.h"
#include "ZELTDBProfileData.h"
#include "ZELTSectionAnalyser.h"

#include <memory>

class ZELTPDLContext;

/// Builds the attached cross section from a PDL text. Constants, global variables and the value of
/// the last `return` stay from one text to the next.
class ZELTUNISHAPEDEF_EXPORT ZELTPDLAnalyser : public ZELTSectionAnalyser
{
public:
    ZELTPDLAnalyser();
    ~ZELTPDLAnalyser();

    /// Both take the attachment alone: neither constants nor variables nor messages.
    ZELTPDLAnalyser(const ZELTPDLAnalyser& other);
    ZELTPDLAnalyser& operator=(const ZELTPDLAnalyser& other);

    /// Empties the cross section, all but its placement, runs `text` into it and answers the number of
    /// messages. What was drawn before an error stays. Without a cross section the text runs all the
    /// same. Null is the empty text. A text that loops for ever is not stopped.
    int setDefinition(const wchar_t* text);

    /// Sets the `db.` constants from `record`, runs its definition as `setDefinition` does, and scales
    /// the cross section by the record's scale, also after an error.
    int setDefinitionByData(const ZELTDBProfileData& record, double slopeFactor);

    /// Answers true when the constant was there already, and false when it was ADDED.
    bool setConstant(const wchar_t* name, double value);

    /// Replaces the content of `errors` by the messages of the last run.
    void getLastErrors(KvArray<ZELTString>& errors) const;

    /// The digit that follows the first "slope =" in `text`, also at the end of a longer word. Null when
    /// there is no such assignment, or when its value begins with anything else, a sign or a point too.
    static const wchar_t* findNextSlopeValue(const wchar_t* text);

private:
    std::unique_ptr<ZELTPDLContext> m_context;
    KvArray<ZELTString> m_errors;
};
