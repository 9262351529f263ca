#pragma once

#include "DB_datatypes.h"
#include "ZELTDb_export.h"
#include "ZELTString.h"

namespace ZeltTempl {

class Attribute;

/// A parameter of an attribute template: its number, data type, unit kind and default.
///
/// The default is read from a text into the one of four fields that belongs to the data type; the others
/// stay zero or empty. Only numbers, angles, plain texts and booleans have a default.
class ZELTDB_EXPORT Param
{
public:
    Param(long param, long type, long dest, const ZELTString& defValue, Attribute* owner);

    /// The parameter number.
    long GetName() const { return m_name; }
    DATA_TYPE GetType() const { return m_type; }

    /// The unit kind, one of the family's. It is only stored here.
    long GetDest() const { return m_dest; }
    void SetDest(long dest) { m_dest = dest; }

    /// The number of the attribute that holds this parameter; 0 when it was made without one.
    long GetAttr() const;

    double GetDefDoubleValue() const { return m_defDouble; }
    CString GetDefStrValue() const { return m_defText; }
    long GetDefLongValue() const { return m_defLong; }
    /// 0 or 1.
    int GetDefBoolValue() const { return m_defBool; }

    /// The default as text, a double with six decimals. Empty for a type that has no default.
    CString GetDefValue() const;

private:
    void ReadDefault(const ZELTString& text);

    long m_name;
    DATA_TYPE m_type;
    long m_dest;
    Attribute* m_owner;
    double m_defDouble = 0.0;
    CString m_defText;
    long m_defLong = 0;
    int m_defBool = 0;
};

} // namespace ZeltTempl
