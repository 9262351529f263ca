#pragma once

#include "ZELTString.h"

#include <cstdint>

/// A record of the profile database. The numbers are named after its columns.
struct ZELTDBProfileData
{
    std::int32_t id = 0;
    double dim1 = 0.0;
    double dim2 = 0.0;
    double dim3 = 0.0;
    std::int16_t shapeType = 0;

    double mass = 0.0;
    double surf = 0.0;
    double h = 0.0;
    double b = 0.0;
    double ea = 0.0;
    double es = 0.0;
    double ra = 0.0;
    double rs = 0.0;
    double gap = 0.0;
    double sx = 0.0;
    double sy = 0.0;
    double sz = 0.0;
    double ix = 0.0;
    double iy = 0.0;
    double iz = 0.0;
    double iomega = 0.0;
    double vy = 0.0;
    double vpy = 0.0;
    double vz = 0.0;
    double vpz = 0.0;
    double msy = 0.0;
    double msz = 0.0;
    double tors = 0.0;
    double shearQy = 0.0;
    double shearQz = 0.0;
    double gamma = 0.0;

    double a1 = 0.0;
    double a2 = 0.0;
    std::uint8_t hasMaterials = 0;
    std::uint8_t isThin = 0;

    double b2 = 0.0;
    double es2 = 0.0;
    double p1L = 0.0;
    double p1T = 0.0;
    double p2L = 0.0;
    double p2T = 0.0;
    double p3L = 0.0;
    double p3T = 0.0;
    double p4L = 0.0;
    double p4T = 0.0;

    /// The PDL text that draws the profile.
    ZELTString definition;
    /// Turns the record's lengths into the drawing's.
    double scale = 1.0;
};
