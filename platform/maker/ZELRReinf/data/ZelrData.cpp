#include "ZelrData.h"

#include "ZelrRealBar.h"
#include "zelr_fields.h"

using namespace Zelr;

namespace {

ZelrData DataWith(std::initializer_list<long> singles, std::initializer_list<long> lists)
{
    ZelrData data;
    data.Attributes().AddSingles(singles).AddLists(lists);
    return data;
}

ZelrAttribute Nesting(DataField field, ZelrData&& data)
{
    ZelrAttribute instance;
    instance.SetValue(field.parameter, &data, kSingleValue);
    return instance;
}

ZelrAttribute NewInstance(long attribute)
{
    switch (attribute) {
    case kShapeData.attribute:
        return Nesting(kShapeData, ZelrData::ShapeData());
    case kRealBar.attribute:
        return Nesting(kRealBar, ZelrRealBar());
    case ZoneTable::kAttribute:
        return Nesting(ZoneTable::kRow, DataWith({}, {ZoneTable::kRowValues.attribute}));
    case kSectors.attribute:
        return Nesting(kSectors, DataWith({Net::kAttribute, kSectorLink.attribute}, {}));
    case kSectorTables.attribute:
        return Nesting(kSectorTables, DataWith({}, {SectorEntry::kAttribute}));
    default:
        return {};
    }
}

} // namespace

ZelrAttributeStore::ZelrAttributeStore(ZelrAttributeStore&& other) noexcept
    : m_attributes(std::move(other.m_attributes))
{
    HoldBy(nullptr);
}

ZelrAttributeStore& ZelrAttributeStore::operator=(const ZelrAttributeStore& other)
{
    if (&other != this) {
        m_attributes = other.m_attributes;
        HoldBy(m_holder);
    }
    return *this;
}

ZelrAttributeStore& ZelrAttributeStore::operator=(ZelrAttributeStore&& other) noexcept
{
    m_attributes = std::move(other.m_attributes);
    HoldBy(m_holder);
    return *this;
}

ZelrAttributeStore& ZelrAttributeStore::AddSingles(std::initializer_list<long> attributes)
{
    AddLists(attributes);
    for (const long attribute : attributes)
        Resize(attribute, 1);
    return *this;
}

ZelrAttributeStore& ZelrAttributeStore::AddLists(std::initializer_list<long> attributes)
{
    for (const long attribute : attributes)
        m_attributes.try_emplace(attribute);
    return *this;
}

ZelrAttribute* ZelrAttributeStore::Find(long attribute, int index)
{
    const auto entry = m_attributes.find(attribute);
    const int position = index == kSingleValue ? 0 : index;
    if (entry == m_attributes.end() || position < 0 || position >= std::ssize(entry->second))
        return nullptr;
    return &entry->second[position];
}

int ZelrAttributeStore::Count(long attribute) const
{
    const auto entry = m_attributes.find(attribute);
    return entry == m_attributes.end() ? kSingleValue : static_cast<int>(entry->second.size());
}

bool ZelrAttributeStore::Resize(long attribute, int count)
{
    const auto entry = m_attributes.find(attribute);
    if (entry == m_attributes.end() || count < 0)
        return false;

    entry->second.resize(count, NewInstance(attribute));
    HoldInstances(entry->second);
    return true;
}

void ZelrAttributeStore::HoldBy(const ZelrWriteGate* holder)
{
    m_holder = holder;
    for (auto& [attribute, instances] : m_attributes)
        HoldInstances(instances);
}

void ZelrAttributeStore::HoldInstances(std::vector<ZelrAttribute>& instances) const
{
    for (ZelrAttribute& instance : instances)
        instance.HoldBy(m_holder);
}

ZelrData ZelrData::ShapeData()
{
    return DataWith({kSegmentMode.attribute},
                    {Polygon::kAttribute, Segments::kAttribute, SegmentCovers::kAttribute,
                     kSubShapes.attribute, kSectors.attribute});
}

const wchar_t* ZelrData::GetName() const
{
    return L"ZELR_DATA";
}

std::unique_ptr<ZelrData> ZelrData::Clone() const
{
    return std::make_unique<ZelrData>(*this);
}
