#include "ZelxFeatureSweep.h"

#include "DwgFiling.h"

namespace {

/// The stored version that brought each change.
enum Version : short
{
    kWithProfile = 2,
    kWithPath = 4,
    kWithLimit = 5, ///< The only one with a plane, of no use, after the profile.
    kWithColorizeType = 7,
    kWithSecondPath = 8,
    kWithPlaneAdjust = 9,
};

} // namespace

const short ZelxFeatureSweep::_version = kWithPlaneAdjust;

Kvad::ErrorStatus ZelxFeatureSweep::dwgInFields(KvDbDwgFiler* filer)
{
    Dwg::RecordReader record(filer, Dwg::BasePart{ZelxConnectionFeature::dwgInFields(filer)}, _version);
    record.ReadSince(kWithProfile, m_profile);
    if (record.Version() == kWithLimit)
        record.Read(ZelxAAbstractPlane3d());
    record.ReadSince(kWithPath, m_path);
    if (record.Version() < kWithLimit)
        return record.Status();

    record.Read(Dwg::As<std::uint8_t>(m_limitType));
    if (m_limitType == eLimitPlane)
        record.Read(m_limitPlane, m_extends);
    else if (m_limitType == eLimitPath)
        record.Read(m_limitPath, m_limitProfile, m_extends);

    if (record.Version() < kWithColorizeType)
        return record.Read(Dwg::As<bool>(m_colorizeType));
    record.Read(Dwg::As<std::uint8_t>(m_colorizeType));
    record.ReadSince(kWithSecondPath, m_secondPath);
    return record.ReadSince(kWithPlaneAdjust, Dwg::As<std::uint8_t>(m_planeAdjust), m_adjustPlane);
}

Kvad::ErrorStatus ZelxFeatureSweep::dwgOutFields(KvDbDwgFiler* filer) const
{
    Dwg::RecordWriter record(filer, Dwg::BasePart{ZelxConnectionFeature::dwgOutFields(filer)});
    record.Write(_version, m_profile, m_path, Dwg::As<std::uint8_t>(m_limitType));
    if (m_limitType == eLimitPlane)
        record.Write(m_limitPlane, m_extends);
    else if (m_limitType == eLimitPath)
        record.Write(m_limitPath, m_limitProfile, m_extends);
    return record.Write(Dwg::As<std::uint8_t>(m_colorizeType), m_secondPath,
                        Dwg::As<std::uint8_t>(m_planeAdjust), m_adjustPlane);
}
