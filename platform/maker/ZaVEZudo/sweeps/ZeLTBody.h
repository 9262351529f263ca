#pragma once

#include "PolykernBody.h"
#include "ZaVEZudo_export.h"

/// A faceted body that is built by sweeping faces. Where the modeller fails, an operation throws
/// `Polykern::ErrorCode` and leaves the body as it was.
class ZAVEZUDO_EXPORT ZeLTBody
{
public:
    using VertexDataArray = Polykern::Body::VertexDataArray;

    /// Empties the body.
    void init(bool freeParts = true) { m_body.init(freeParts); }

    Polykern::Body* GetBody() { return &m_body; }
    const Polykern::Body* GetBody() const { return &m_body; }
    operator Polykern::Body&() { return m_body; }
    operator const Polykern::Body&() const { return m_body; }

    /// Union and subtraction. Faces keep their colours, so a cavity has the tool's.
    ZeLTBody& operator+=(const Polykern::Body& tool);
    ZeLTBody& operator-=(const Polykern::Body& tool);
    /// Removes what lies on the side that the normal points to.
    ZeLTBody& operator-=(const Polykern::Plane& plane);

    void transform(const Polykern::Transf3d& map) { m_body.transform(map); }
    /// Colours every face.
    void SetColor(int color) { m_body.setColor(static_cast<unsigned int>(color)); }

    /// Becomes one face, which looks along the circle's axis.
    void CreateFace(const Polykern::Circle3d& circle, int facetCount);
    /// Becomes one face, which looks along `normal`; positive bulges turn counter-clockwise about it. The
    /// points may run either way round, and the last may repeat the first.
    void CreateFace(const Polykern::Point3d* points, VertexDataArray vertexData, int count,
                    const Polykern::Vector3d& normal);

    /// Becomes `face` swept along `vector`.
    void CreateExtrusionAlongLine(const Polykern::Body& face, const Polykern::Vector3d& vector);
    /// Becomes `face` swept along a path; see `Polykern::Body::extrusionAlongPath`.
    void CreateExtrusionAlongPath(const Polykern::Body& face, const Polykern::Body& endFace,
                                  const Polykern::Point3d* points, VertexDataArray vertexData, int count,
                                  bool isClosed, bool checkResult, const Polykern::Point3d& scaleCenter,
                                  double scale, double twistDegrees, const Polykern::MorphingMap& morphing);

private:
    Polykern::Body m_body;
};
