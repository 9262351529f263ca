#pragma once

#include "Polykern.h"
#include "ZELXGeUtils_export.h"
#include "ZelxASingleSegment3d.h"
#include "ZelxComposedProfile.h"
#include "ZelxComposedProfile3d.h"
#include "ZelxPosition.h"

#include <memory>
#include <vector>

/// Places a cross-section on a path and makes a solid of it: an extrusion along a line or an arc, or a
/// solid of revolution on a circle.
///
/// The profile is kept in its own frame. Placing it means turning it by the rotation, carrying it into
/// the frame of the path and moving it by the offset. A turn of 0.05° or less counts as none, and a
/// positive one is clockwise. Every contour that comes in is cleaned of gaps, short segments and needles.
///
/// A point, vector, path, radius, angle or scale that is not finite is refused where it is set: nothing
/// changes, and a setter that answers says false.
class ZELXGEUTILS_EXPORT ZelxProfileCtrl
{
public:
    using Foothold = ZelxPosition::ZelxFoothold;
    using VertexDataList = std::vector<std::unique_ptr<Polykern::PolygonVertexData>>;

    /// One contour as the modeller takes it.
    struct ZELXGEUTILS_EXPORT BodyData
    {
        int count = 0;
        std::vector<KvGePoint3d> points;
        VertexDataList vertexData; ///< How the edge from each point runs; null for a straight one.
        KvGeVector3d normal;

        /// Becomes `pointCount` plain corners at the origin.
        void Init(int pointCount, const KvGeVector3d& polygonNormal);
        /// Drops the corners and keeps the normal.
        void Clear();
    };

    /// The `hole` that stands for a profile's outer contour.
    static constexpr int kOuterContour = -1;

    /// `level` is the context that `ZelxCircleApproxNum` is asked with.
    explicit ZelxProfileCtrl(int level) : m_nLevel(level) {}
    ZelxProfileCtrl(const ZelxProfileCtrl&) = default;
    ZelxProfileCtrl& operator=(const ZelxProfileCtrl&) = default;
    virtual ~ZelxProfileCtrl() = default;

    // The profile

    /// Appends the profiles of a data object, or the one contour that it is, to those already held.
    /// `mirror` then swaps left and right of them all. False when there is no such object or no profile
    /// is held afterwards.
    bool SetProfile(HwIData* data, bool mirror, double scale, bool outerOnly);
    bool SetProfile(KvDbObjectId id, bool mirror, double scale, bool outerOnly);
    /// Sets the extrusion, then appends the profiles unscaled and with their holes.
    bool SetProfile(HwIData* data, bool mirror, const KvGeVector3d& extrusion);
    bool SetProfile(KvDbObjectId id, bool mirror, const KvGeVector3d& extrusion);

    /// These replace the profiles held.
    void SetProfile(const ZelxComposedProfile3d& profile);
    void SetProfile(const ZelxComposedProfile& profile, double scale);
    void SetProfile(const std::vector<ZelxASegment2d>& outline, double scale);
    void SetProfile(const std::vector<ZelxASegment2d>& outline, const KvGeVector3d& extrusion);
    /// Takes the profile as lying in its place already. True unless the extrusion is refused.
    bool SetProfile(const ZelxComposedProfile3d& profile, const KvGeVector3d& extrusion);

    /// The normal that the modeller is given in place of the one that follows from the placement.
    void SetProfileNormal(KvGeVector3d normal);

    /// The number of holes in all the profiles of a stored object; 0 when it cannot be opened.
    static int GetHolesCount(const KvDbObjectId& id);

    // The path and the placement

    /// Stands the profile across a straight path, its y axis as nearly upward as can be. On a vertical
    /// path it lies as it is drawn.
    void SetExtrusion(const KvGeVector3d& extrusion);
    /// The same, with `foothold` on `point`.
    void SetExtrusion(Foothold foothold, const KvGePoint3d& point, const KvGeVector3d& extrusion);
    /// Stands the profile across the start of `path`, with `foothold` on its first point.
    void SetExtrusion(Foothold foothold, const ZelxASingleSegment3d& path);
    /// Leaves the profile in its own frame.
    void SetExtrusion(const ZelxASingleSegment3d& path);

    /// The world directions of the profile's axes. They act from the next call that stands the profile
    /// across a path, and only if neither is zero.
    void SetOrientation(const KvGeVector3d& xDir, const KvGeVector3d& yDir);
    /// Moves the placed profile so that `foothold` lies on `point`.
    void SetPoint(Foothold foothold, KvGePoint3d point);
    /// Moves the placed profile so that its centre lies at the height `z`.
    void SetLevel(double z);
    /// The turn of the profile in its own plane, about a point of its own frame.
    void SetRotation(double angle, const KvGePoint3d& center);
    void SetRotation(double angle, Foothold foothold);
    /// Turns the stored profile itself, so that its footholds are measured anew.
    void RotateProfile(double angle, KvGePoint3d center);
    void RotateProfile(double angle, Foothold foothold);

    // Queries

    /// The box of the stored profile; unset without one.
    const KvDbExtents& GetExtents() const;
    /// For a value that is no foothold, `point` is taken as it was passed. Without a profile every
    /// foothold is the origin.
    void GetPoint(Foothold foothold, KvGePoint3d& point, bool placed) const;
    void GetVector(Foothold from, Foothold to, KvGeVector3d& vector, bool placed) const;
    /// The way that the placed `foothold` takes along the path.
    void GetExtrusion(Foothold foothold, ZelxASingleSegment3d& way) const;
    /// The placed profile, as the next `MakeBody` extrudes it.
    void GetTransformedProfile(ZelxComposedProfile3d& placed) const;

    // The solid

    /// Makes `body` the union of the profiles' solids, less their holes. A profile or a hole that gives
    /// no solid is left out without notice. False when a union or a subtraction fails, and, with nothing
    /// changed, when the path has no length or is not finite.
    /// It turns the stored profile by the rotation and leaves that set: each call turns it once more.
    bool MakeBody(Polykern::Body& body);

    /// One contour, placed but for the rotation. False when there is no such contour, or it is empty or
    /// a single segment other than a circle.
    bool CreateBodyData(BodyData& data, int profile, int hole) const;
    /// The same for a sole profile without holes; on failure the outputs are untouched. The caller frees
    /// both arrays with `delete[]`, and each vertex datum with `delete`.
    bool CreateBodyData(int& count, KvGePoint3d*& points, Polykern::PolygonVertexData**& vertexData) const;

protected:
    /// Works out the frame of the path.
    void setTransform();
    KvGeVector3d GetProfileNormal() const;
    void Mirror();

    bool SetData(HwIData* data, double scale, bool outerOnly);
    /// False, with `contour` empty, without a data object.
    bool SetContour(HwIData* data, ZelxContour3d& contour, double scale) const;
    void SetContour(const std::vector<ZelxASegment2d>& segments, ZelxContour3d& contour, double scale) const;
    void AdjustProfile();
    void AdjustContour(ZelxContour3d& contour) const;

    /// One corner if the circle lies square across the path's vector, else two half circles.
    bool CreateCircleBodyData(ZelxASegment3d circle, int& count, std::vector<KvGePoint3d>& points,
                              VertexDataList& vertexData, KvGeVector3d& normal) const;
    /// The solid of one contour; false when the modeller refuses it or it is not valid.
    bool makeBody(const BodyData& data, const ZelxASingleSegment3d& path, Polykern::Body& body) const;

    ZelxComposedProfile3d m_Profile;
    KvGeVector3d m_vProfileNormal;
    KvGeVector3d m_vXDir;
    KvGeVector3d m_vYDir;
    KvGeMatrix3d m_mTransform;
    KvGeVector3d m_vOffset;
    ZelxASingleSegment3d m_Path;
    double m_dRotation = 0.0;
    KvGePoint3d m_ptRotation;
    mutable KvDbExtents m_Extents;
    mutable bool m_bExtentsValid = false;
    int m_nLevel;

private:
    bool HasOrientation() const;
    void SetStraightPath(const KvGeVector3d& extrusion);
    KvGePoint3d FootholdPoint(Foothold foothold, bool placed) const;
    KvGeMatrix3d Placement() const;
    ZelxASegment3d OnPath(ZelxASegment3d segment) const;

    ZelxProfile3d ReadProfile(HwIData& data, double scale, bool outerOnly) const;
    bool MakeContourBody(int profile, int hole, Polykern::Body& body) const;
    bool SubtractHoles(int profile, Polykern::Body& body) const;
};
