#pragma once

#include "ZelxAAbstractPlane3d.h"
#include "ZelxComposedProfile3d.h"
#include "ZelxConnectionFeature.h"
#include "ZelxIBodyConstructFeature.h"

class ZelxIBody;

/// Describes a member that is a profile swept along a path, and what limits its far end: nothing, a plane,
/// or the path and profile of another member.
///
/// `ZELX_ATT_DIRECTION` is the path. The list `ZELX_ATT_CONTOUR` runs through the segments of the outer
/// contours of all profiles.
class ZELXFEATURE_EXPORT ZelxFeatureSweep : public ZelxConnectionFeature, public ZelxIBodyConstructFeature
{
public:
    static const short _version;

    enum EColorizeType : int
    {
        eColorizeNone = 0,
        eColorizeLimitPlane = 1, ///< the faces that lie in the limit plane
    };

    enum EAdjustPlane : int
    {
        eAdjustNone = 0,
        eAdjustSecPlane = 1,  ///< see `AdjustSecPlane`
        eAdjustNearPlane = 2, ///< see `AdjustNearPlane`
    };

    const ZelxComposedProfile3d& GetProfile() const { return m_profile; }
    void SetProfile(const ZelxComposedProfile3d& profile) { m_profile = profile; }
    /// Each replaces all profiles by one without holes, and answers true. Points give a polygon of lines.
    bool SetContour(const ZelxContour3d& contour);
    bool SetContour(const std::vector<KvGePoint3d>& points);

    /// The member counts as curved when `secondPath` is.
    void SetPath(const ZelxASingleSegment3d& path, const ZelxASingleSegment3d& secondPath);

    /// The later call decides which limit holds. Without `extend`, `ExtendPath` answers false.
    void SetLimitPlane(const KvGePoint3d points[3], bool extend);
    void SetLimitPath(const ZelxComposedProfile3d& profile, const ZelxASingleSegment3d& path, bool extend);

    void SetColorizeType(EColorizeType type) { m_colorizeType = type; }
    /// Has `ApplyFeature` try to move the limit plane against the second partner, until that has worked once.
    void SetPlaneAdjust(EAdjustPlane mode, const KvGePoint3d points[3]);

    Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer) override;
    Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const override;

    ZelxIFeature* CreateCopy() const override;
    ENature GetNature() const override { return eNatureShape; }
    ZelxIBodyConstructFeature* GetBodyConstructFeature() override { return this; }

    /// Removes what lies beyond the limit plane as the path starts out; of a member whose second path is
    /// stored as an arc, only the piece nearest to that start. A limit path changes nothing and answers true.
    /// False, with `body` as it was, without a limit and when the three points span no plane.
    bool ApplyFeature(ZeltGe::MultiBody& body, ZelxIGeEntity* entity,
                      ZelxBodyConstructParams* params) override;
    /// Moves neither the limit path with its profile nor the adjust plane.
    Kvad::ErrorStatus TransformFeatureBy(const KvGeMatrix3d& xform) override;

    const wchar_t* GetName() const override { return L"ZELX_OBJ_SWEEP_FEA"; }
    HwIAttribute* GetAttribute(long attr, int index) override;
    bool GetAttrNum(long attr, int& count) const override;
    /// Resizes the first profile's outer contour and drops all other profiles. A negative count, and one
    /// above 32767, is refused and changes nothing.
    bool SetAttrNum(long attr, int count) override;

    /// False unless the colorize type asks for it and there are a colour and a plane.
    bool ApplyColor(ZeltGe::MultiBody& body) override;

    /// The start of the path, and a length that passes the limit and is no less than the path's.
    bool ExtendPath(KvGePoint3d& start, double& length) const override;

protected:
    /// How far the profile has to run to pass its limit for sure; on an arc at most 0.7π times the radius.
    /// False without a profile or a limit, and for a path that starts along the limit.
    bool EstimateMaxSweepLen(double& length) const;

    // An adjustment that cannot work, or fails, changes nothing.

    /// Turns the limit plane, by less than 30°, into the mitre: the plane through the two lines in which the
    /// side faces of `body` meet the partner's. Side faces are those along the adjust plane's normal.
    /// The partner must be free to be opened for write.
    void AdjustSecPlane(const ZeltGe::MultiBody& body);
    /// Shifts the limit plane, by less than 500, to the nearest place where a round edge of the partner
    /// crosses the adjust plane.
    void AdjustNearPlane();
    /// Gives `points` to each sweep of `partner` towards the first partner that still has this one's limit.
    void AdjustPartnerPlane(const ZelxAAbstractPlane3d::Points& points, ZelxIBody& partner) const;

private:
    enum ELimitType : int
    {
        eNoLimit = 0,
        eLimitPlane = 1,
        eLimitPath = 2,
    };

    bool HasSameLimitAs(const ZelxFeatureSweep& other) const;
    void TakeAdjustedPlane(const ZelxAAbstractPlane3d::Points& points);

    ZelxComposedProfile3d m_profile;
    ZelxASingleSegment3d m_path;
    ZelxASingleSegment3d m_secondPath;
    ELimitType m_limitType = eNoLimit;
    ZelxAAbstractPlane3d m_limitPlane;
    ZelxASingleSegment3d m_limitPath;
    ZelxComposedProfile3d m_limitProfile;
    bool m_extends = false;
    EColorizeType m_colorizeType = eColorizeNone;
    EAdjustPlane m_planeAdjust = eAdjustNone;
    ZelxAAbstractPlane3d m_adjustPlane;
};
