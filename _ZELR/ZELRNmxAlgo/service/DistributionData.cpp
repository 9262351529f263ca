/*
 * Copies line parameters and net sector sizes from a distribution to a single bar taken from it.
 * The distribution's type picks the route, and a type that a function does not handle counts as
 * success with the bar left alone. For nets the bar's crosswise flag must be set beforehand, as
 * ExplodeNetBar does, because it decides how the sector's sides are written.
 */
#include "ZelrReUtil.h"
#include "detail/ZelrSvAlgoService.h"

using namespace Zelr;

namespace {

// Source and target index differ on purpose: with to 0 and from 2, the third instance of each
// given field lands in the first.
template <class... Values>
void CopyInstance(ZelrHwIData target, int to, ZelrHwIData source, int from, Field<Values>... fields)
{
    (target.Set(fields[to], source.Get(fields[from])), ...);
}

void CopyZoneTable(ZelrHwIData bar, ZelrHwIData distribution)
{
    using namespace ZoneTable;

    const int rows = distribution.Count(kAttribute);
    // The bar gets the same row count as the distribution, so each source row has a target row
    // with the same index.
    bar.SetAttrNum(kAttribute, rows);
    for (int row = 0; row < rows; ++row) {
        CopyInstance(bar, row, distribution, row, kCount, kCode, kFirstValue, kSecondValue);
        const ZelrHwIData sourceRow = distribution.Get(kRow[row]);
        const ZelrHwIData targetRow = bar.Get(kRow[row]);
        targetRow.SetList(kRowValues, sourceRow.GetList(kRowValues));
    }
}

void CopyLineParams(ZelrHwIData bar, ZelrHwIData distribution, int zone)
{
    // Just the key's zone is copied, into the bar's single instance, whereas the line codes and
    // the zone table are taken over whole.
    CopyInstance(bar, kSingle, distribution, zone, LineParams::kCount, LineParams::kLength,
                 LineParams::kStartValue, LineParams::kEndValue);
    bar.SetList(kLineCodes, distribution.GetList(kLineCodes));
    CopyZoneTable(bar, distribution);
}

struct Sector
{
    double length;
    double width;
    long link;
};

Sector ReadSector(ZelrHwIData source, LongField link)
{
    return {source.Get(Net::kSectorLength), source.Get(Net::kSectorWidth), source.Get(link)};
}

std::optional<Sector> FindSector(ZelrHwIData distribution, const HwBarKey& key)
{
    // A net holds its sector in its own data. Other kinds keep sectors inside their shape data,
    // where the key picks one and index 0 stands in if the key gives none.
    if (ZelrReUtil::GetReObjType(distribution) == ZELR_OBJ_RE_NET)
        return ReadSector(distribution, NetLabel::kSectorLink);

    const ZelrHwIData shapeData = distribution.Get(kShapeData);
    const ZelrHwIData sectorData = shapeData.Get(kSectors[ZelrReUtil::GetSectorIdx(key).value_or(0)]);
    if (!sectorData)
        return std::nullopt;
    return ReadSector(sectorData, kSectorLink);
}

bool WriteSectorEntry(ZelrHwIData bar, const Sector& sector, bool crosswise)
{
    bar.SetAttrNum(kSectorTables.attribute, 1);
    const ZelrHwIData table = bar.Get(kSectorTables[0]);
    if (!table)
        return false;

    table.SetAttrNum(SectorEntry::kAttribute, 1);
    table.Set(SectorEntry::kCount[0], 1);
    table.Set(SectorEntry::kLink[0], sector.link);
    // A crosswise bar sees the sector turned, so a sector of length 5000 and width 2000 is entered
    // as length 2000 and width 5000.
    table.Set(SectorEntry::kLength[0], crosswise ? sector.width : sector.length);
    table.Set(SectorEntry::kWidth[0], crosswise ? sector.length : sector.width);
    return true;
}

bool CopyNetSector(ZelrHwIData bar, ZelrHwIData net, const HwBarKey& key)
{
    const std::optional<Sector> sector = FindSector(net, key);
    if (!sector || !WriteSectorEntry(bar, *sector, bar.Get(NetSide::kIsCrosswise) != 0))
        return false;

    // These keep the sector's own orientation, unlike the table entry, which is swapped for a
    // crosswise bar.
    bar.Set(NetSide::kSectorLength, sector->length);
    bar.Set(NetSide::kSectorWidth, sector->width);
    return true;
}

bool CopyNetLineSector(ZelrHwIData bar, ZelrHwIData distribution, const HwBarKey& key)
{
    const std::optional<Sector> sector = FindSector(distribution, key);
    // Bars of a net line are never swapped, so the flag is fixed to false here.
    return sector && WriteSectorEntry(bar, *sector, false);
}

} // namespace

long ZelrSvAlgoService::CopyDistributionParams(HwIData* bar, HwIData* distribution, const HwBarKey& key)
{
    if (ZelrReUtil::IsDLineType(ZelrReUtil::GetReObjType(distribution)))
        CopyLineParams(bar, distribution, key.zone);
    return kSuccess;
}

long ZelrSvAlgoService::CopyNetSectorData(HwIData* bar, HwIData* distribution, const HwBarKey& key)
{
    if (!bar || !distribution)
        return kFailure;

    const long kind = ZelrReUtil::GetReObjType(distribution);
    if (ZelrReUtil::IsNetType(kind))
        return StatusOf(CopyNetSector(bar, distribution, key));
    if (ZelrReUtil::IsNetDLineType(kind))
        return StatusOf(CopyNetLineSector(bar, distribution, key));
    return kSuccess;
}
