/*
 * Builds the name and number maps, one set for each of four product families, and looks entries up
 * in them. The first call of `GetObjectMaps` creates all four sets from the families' object
 * lists; later registrations go into the same shared sets.
 */
#include "ZELTObjectMaps.h"

#include "zelr_objList.h"
#include "zels_objList.h"
#include "zelt_objList.h"
#include "zelx_objList.h"

#include <span>

namespace {

ZELTCONTEXT_TYPE FamilyOf(ZELTCONTEXT_TYPE context)
{
    switch (context) {
    case ZELTCONTEXT_REINF:
    case ZELTCONTEXT_STEEL:
    case ZELTCONTEXT_FORMWORK:
        return context;
    default:
        return ZELTCONTEXT_COMMON;
    }
}

ZELTObjectMaps MapsKnowing(std::span<const ZeltNamedNumber> objects)
{
    ZELTObjectMaps maps;
    for (const ZeltNamedNumber& object : objects)
        maps.RegisterObj(object.name, object.number);
    return maps;
}

} // namespace

void ZELTObjectMaps::NumberSpace::Register(const ZELTString& name, long number)
{
    // `try_emplace` leaves an existing entry alone, and each direction is decided separately.
    // After ("A", 1) and then ("B", 1), number 1 is still called "A", while "B" also yields 1.
    m_names.try_emplace(number, name);
    m_numbers.try_emplace(std::wstring(name.View()), number);
}

long ZELTObjectMaps::NumberSpace::NumberOf(const ZELTString& name) const
{
    const auto entry = m_numbers.find(name.View());
    return entry == m_numbers.end() ? kUnknownNumber : entry->second;
}

const ZELTString& ZELTObjectMaps::NumberSpace::NameOf(long number) const
{
    // Static because a reference to it is returned.
    static const ZELTString unknown = kUnknownName;
    const auto entry = m_names.find(number);
    return entry == m_names.end() ? unknown : entry->second;
}

ZELTObjectMaps* GetObjectMaps(ZELTCONTEXT_TYPE context)
{
    // Never destroyed, so that a host with static storage can still use them at exit.
    static auto* maps = new std::map<ZELTCONTEXT_TYPE, ZELTObjectMaps>{
        {ZELTCONTEXT_REINF, MapsKnowing(kZelrObjectNames)},
        {ZELTCONTEXT_STEEL, MapsKnowing(kZelsObjectNames)},
        {ZELTCONTEXT_COMMON, MapsKnowing(kZeltObjectNames)},
        {ZELTCONTEXT_FORMWORK, MapsKnowing(kZelxObjectNames)},
    };
    // `at` throws for a missing key, but `FamilyOf` returns only the four keys above: 3, for
    // example, becomes `ZELTCONTEXT_COMMON`.
    return &maps->at(FamilyOf(context));
}
