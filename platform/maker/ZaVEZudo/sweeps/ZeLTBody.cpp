#include "ZeLTBody.h"

using Polykern::Body;

ZeLTBody& ZeLTBody::operator+=(const Body& tool)
{
    m_body += tool;
    return *this;
}

ZeLTBody& ZeLTBody::operator-=(const Body& tool)
{
    m_body -= tool;
    return *this;
}

ZeLTBody& ZeLTBody::operator-=(const Polykern::Plane& plane)
{
    m_body -= plane;
    return *this;
}

void ZeLTBody::CreateFace(const Polykern::Circle3d& circle, int facetCount)
{
    Body face;
    face.addFace(circle, facetCount);
    m_body = std::move(face);
}

void ZeLTBody::CreateFace(const Polykern::Point3d* points, VertexDataArray vertexData, int count,
                          const Polykern::Vector3d& normal)
{
    Body face;
    face.addFace(points, vertexData, count, normal);
    m_body = std::move(face);
}

void ZeLTBody::CreateExtrusionAlongLine(const Body& face, const Polykern::Vector3d& vector)
{
    m_body = Body::extrusion(face, vector);
}

void ZeLTBody::CreateExtrusionAlongPath(const Body& face, const Body& endFace,
                                        const Polykern::Point3d* points, VertexDataArray vertexData,
                                        int count, bool isClosed, bool checkResult,
                                        const Polykern::Point3d& scaleCenter, double scale,
                                        double twistDegrees, const Polykern::MorphingMap& morphing)
{
    m_body = Body::extrusionAlongPath(face, endFace, points, vertexData, count, isClosed, checkResult,
                                      scaleCenter, scale, twistDegrees, morphing);
}
