/*
 * Runs PDL texts that draw into the attached cross section and collects their messages.
 * `setDefinition` brackets each run of the interpreter between `beginDrawing` and `endDrawing` on
 * the context, which also holds the constants. `setDefinitionByData` takes the same route, but
 * sets the constants from a profile record before the run and scales the result after it.
 */
#include "ZELTPDLAnalyser.h"

#include "detail/ZELTPDLContext.h"

#include <cwchar>

namespace {

// Writes the whole set of names at each call, so no value of an earlier record lingers among them.
// PDL texts refer to these constants by the exact spelling here, so renaming one breaks the texts
// that use it.
void BindRecord(const ZELTDBProfileData& record, ZELTPDLConstantTable& constants)
{
    constants.set(L"db.ID", record.id);
    constants.set(L"db.DIM1", record.dim1);
    constants.set(L"db.DIM2", record.dim2);
    constants.set(L"db.DIM3", record.dim3);
    constants.set(L"db.SHAPE_TYPE", record.shapeType);
    constants.set(L"db.MASS", record.mass);
    constants.set(L"db.SURF", record.surf);
    constants.set(L"db.H", record.h);
    constants.set(L"db.B", record.b);
    constants.set(L"db.B_2", record.b2);
    constants.set(L"db.EA", record.ea);
    constants.set(L"db.ES", record.es);
    constants.set(L"db.ES_2", record.es2);
    constants.set(L"db.RA", record.ra);
    constants.set(L"db.RS", record.rs);
    constants.set(L"db.GAP", record.gap);
    constants.set(L"db.SX", record.sx);
    constants.set(L"db.SY", record.sy);
    constants.set(L"db.SZ", record.sz);
    constants.set(L"db.IX", record.ix);
    constants.set(L"db.IY", record.iy);
    constants.set(L"db.IZ", record.iz);
    constants.set(L"db.IOMEGA", record.iomega);
    constants.set(L"db.VY", record.vy);
    constants.set(L"db.VPY", record.vpy);
    constants.set(L"db.VZ", record.vz);
    constants.set(L"db.VPZ", record.vpz);
    constants.set(L"db.MSY", record.msy);
    constants.set(L"db.MSZ", record.msz);
    constants.set(L"db.TORS", record.tors);
    constants.set(L"db.SHEAR_QY", record.shearQy);
    constants.set(L"db.SHEAR_QZ", record.shearQz);
    constants.set(L"db.GAMMA", record.gamma);
    constants.set(L"db.A_1", record.a1);
    constants.set(L"db.A_2", record.a2);
    constants.set(L"db.HAS_MATS", record.hasMaterials);
    constants.set(L"db.IS_THIN", record.isThin);
    constants.set(L"db.P1_L", record.p1L);
    constants.set(L"db.P1_T", record.p1T);
    constants.set(L"db.P2_L", record.p2L);
    constants.set(L"db.P2_T", record.p2T);
    constants.set(L"db.P3_L", record.p3L);
    constants.set(L"db.P3_T", record.p3T);
    constants.set(L"db.P4_L", record.p4L);
    constants.set(L"db.P4_T", record.p4T);
}

const wchar_t* SkipSpacesAndTabs(const wchar_t* text)
{
    return text + std::wcsspn(text, L" \t");
}

} // namespace

ZELTPDLAnalyser::ZELTPDLAnalyser() : m_context(std::make_unique<ZELTPDLContext>()) {}

// Defined here, where `ZELTPDLContext` is a complete type; the header merely declares it, and the
// `unique_ptr` could not delete it there.
ZELTPDLAnalyser::~ZELTPDLAnalyser() = default;

ZELTPDLAnalyser::ZELTPDLAnalyser(const ZELTPDLAnalyser& other)
    : ZELTSectionAnalyser(other), m_context(std::make_unique<ZELTPDLContext>())
{}

// The target keeps its own context, so constants set on it before the assignment are still there
// afterwards.
ZELTPDLAnalyser& ZELTPDLAnalyser::operator=(const ZELTPDLAnalyser& other)
{
    ZELTSectionAnalyser::operator=(other);
    return *this;
}

int ZELTPDLAnalyser::setDefinition(const wchar_t* text)
{
    m_context->beginDrawing(attachedSection());
    // Attached before the run, so that the messages land in the list whose length is answered
    // below and which `getLastErrors` copies.
    m_context->interpreter().attachErrorList(&m_errors);
    m_context->interpreter().run(text ? text : L"");
    m_context->endDrawing();
    return m_errors.length();
}

int ZELTPDLAnalyser::setDefinitionByData(const ZELTDBProfileData& record, double slopeFactor)
{
    BindRecord(record, m_context->constants());
    // The slope factor is not part of the record. Like the other constants it must be set before
    // the run, or the text would read an old value or none.
    setConstant(L"db.SLOPE_FACTOR", slopeFactor);

    // Scaling has to wait for the run, which empties the cross section and draws it in the units
    // of the text.
    const int messageCount = setDefinition(record.definition.GetString());
    if (ZELTCrossSection* crossSection = attachedSection())
        crossSection->scaleBy(record.scale);
    return messageCount;
}

bool ZELTPDLAnalyser::setConstant(const wchar_t* name, double value)
{
    return m_context->constants().set(ZeltPdl::ViewOf(name), value);
}

void ZELTPDLAnalyser::getLastErrors(KvArray<ZELTString>& errors) const
{
    errors = m_errors;
}

const wchar_t* ZELTPDLAnalyser::findNextSlopeValue(const wchar_t* text)
{
    constexpr std::wstring_view kWord = L"slope";
    // Each turn goes on behind the last word found, so in "slope x; slope = 14" the first word is
    // passed over and the result points at "14". At the end of the text the next search finds
    // nothing, and the loop ends with null.
    do {
        text = text ? std::wcsstr(text, kWord.data()) : nullptr;
        if (!text)
            return nullptr;
        text = SkipSpacesAndTabs(text + kWord.size());
    } while (*text != L'=');

    const wchar_t* value = SkipSpacesAndTabs(text + 1);
    // The first assignment decides: "slope = -5; slope = 8" gives null, as the search does not go
    // on to the second.
    return ZeltPdl::IsDigit(*value) ? value : nullptr;
}
