/*
 * Builds object templates from constant rows: each object is created first, then its attributes,
 * then their parameters, since each level is added to what the level above returned.
 */
#include "detail/TemplateTable.h"

#include "ZeltTemplMngr.h"

namespace TemplateTable {
namespace {

void AddAttribute(ZeltTempl::Object& object, const AttributeRow& row)
{
    // The flag is true for a list attribute and false for a single one.
    ZeltTempl::Attribute& attribute = object.AddAttr(row.number, row.multiplicity == kList);
    for (const ParamRow& param : row.params)
        attribute.AddParam(param.number, param.type, param.unitKind, param.defaultText);
}

} // namespace

void AddObjects(ZeltTempl::Mngr& templates, std::span<const ObjectRow> objects)
{
    for (const ObjectRow& row : objects) {
        ZeltTempl::Object& object = templates.AddObject(row.number);
        for (const AttributeRow& attribute : row.attributes)
            AddAttribute(object, attribute);
    }
}

} // namespace TemplateTable
