/*
 * Copies values between two data objects, led by the template of an object name rather than by
 * what the objects hold. CopyDOParams walks the template's attributes, CopyAttribute walks the
 * entries of each, and a ValueCopier made for one pair of entries copies parameter by parameter.
 * The data type given by the template picks the C++ type through which a value travels.
 */
#include "CopyDOParams.h"

#include "HwDbVarIterator.h"
#include "HwIAttribute.h"
#include "HwIData.h"
#include "KvutText.h"

namespace {

/// Calls `visit` with `kSingleValue` when that is the count, and else with each index of the list.
template <class Visit>
void ForEachIndex(int count, Visit visit)
{
    // No return follows the single visit, so this relies on kSingleValue being zero or less;
    // otherwise the loop would add visits of its own. A list of 3 is visited at 0, 1 and 2.
    if (count == kSingleValue)
        visit(kSingleValue);
    for (int index = 0; index < count; ++index)
        visit(index);
}

/// Copies the values of one attribute.
class ValueCopier
{
public:
    ValueCopier(HwIAttribute& source, HwIAttribute& destination, bool freeStrings)
        : m_source(source), m_destination(destination), m_freeStrings(freeStrings)
    {}

    void CopyParameter(long par, DATA_TYPE type) const
    {
        // The count is preset, so a parameter for which GetParamNum writes nothing is copied as a
        // single value.
        int count = kSingleValue;
        m_source.GetParamNum(par, count);
        if (count >= 0)
            m_destination.SetParamNum(par, count);
        ForEachIndex(count, [&](int index) { CopyValue(par, type, index); });
    }

private:
    void CopyValue(long par, DATA_TYPE type, int index) const;

    template <class Value>
    void CopyAs(long par, int index) const
    {
        // Value-initialised because the outcome of GetValue is not checked: what the source leaves
        // unwritten must not reach the destination as garbage.
        Value value{};
        m_source.GetValue(par, value, index);
        m_destination.SetValue(par, value, index);
    }

    void CopyText(long par, int index) const
    {
        wchar_t* text = m_source.GetValue(par, index);
        // Holds null when the source keeps its texts, and so releases nothing. Otherwise the text
        // lives until the end of the scope, after SetValue has read it.
        const KvutTextPtr owned(m_freeStrings ? text : nullptr);
        m_destination.SetValue(par, text, index);
    }

    HwIAttribute& m_source;
    HwIAttribute& m_destination;
    bool m_freeStrings;
};

void ValueCopier::CopyValue(long par, DATA_TYPE type, int index) const
{
    // There is no default, so a type without a case, such as the 0 of kUntyped, passes through
    // without a copy. A new DATA_TYPE needs its case here.
    switch (type) {
    case D_DOUBLE:
    case D_ANGLE:
    case D_ANGLE_UCS:
        CopyAs<double>(par, index);
        break;
    case D_INT:
    case D_BOOL:
    case D_SHORT:
    case D_LONG:
    case D_PLOTTABLESTYLE:
    case D_LINEWEIGHT:
    case D_COLOR:
    case D_PLOTNAMESTYLE:
    case D_BITMAP:
    case D_ENUM:
    case D_LINETYPESTYLE:
        CopyAs<long>(par, index);
        break;
    case D_STRING:
    case D_CHAR:
    case D_LABEL:
    case D_ARROWHEAD:
    case D_TEXTNAMESTYLE:
        CopyText(par, index);
        break;
    case D_POINT2D:
        CopyAs<KvGePoint2d>(par, index);
        break;
    case D_POINT3D:
        CopyAs<KvGePoint3d>(par, index);
        break;
    case D_OBJECTID:
        CopyAs<KvDbObjectId>(par, index);
        CopyAs<long>(par, index);
        break;
    case D_HWIDATA:
    case D_MATRIX2D:
    case D_MATRIX3D:
        break;
    }
}

/// Copies the attribute at which `attribute` stands, with all its entries when it is a list.
void CopyAttribute(HwIData& src, HwIData& dst, const HwDbAttributeIterator& attribute, bool freeStrings)
{
    const long attr = *attribute;
    int count = kSingleValue;
    src.GetAttrNum(attr, count);
    if (count > 0)
        dst.SetAttrNum(attr, count);

    ForEachIndex(count, [&](int index) {
        // Both sides are asked for the same index, which is why the destination list is resized
        // before this loop.
        HwIAttribute* source = src.GetAttribute(attr, index);
        HwIAttribute* destination = dst.GetAttribute(attr, index);
        if (!source || !destination)
            return;

        const ValueCopier copier(*source, *destination, freeStrings);
        // Made anew from the attribute's position for each entry, so that every entry runs through
        // the full set of parameters.
        HwDbVarIterator parameter(attribute);
        for (parameter.First(); !parameter.IsEnd(); ++parameter)
            copier.CopyParameter(*parameter, parameter.GetType());
    });
}

} // namespace

void CopyDOParams(HwIData* src, HwIData* dst, const ZELTString& objName, bool freeStrings, bool)
{
    if (!src || !dst)
        return;

    HwDbAttributeIterator attribute(objName);
    for (attribute.First(); !attribute.IsEnd(); ++attribute)
        CopyAttribute(*src, *dst, attribute, freeStrings);
}

void CopyDOAParameters(HwIData* src, HwIData* dst, const ZELTString& objName)
{
    CopyDOParams(src, dst, objName, false, false);
}
