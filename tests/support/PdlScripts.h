#pragma once

// PDL texts that the tests and the benchmarks share.

namespace PdlScripts {

/// A rolled I about the origin: 300 high, 150 wide, web 7.1, flange 10.7, root radius 15.
inline constexpr const wchar_t* kRolledI = LR"(/* A rolled I section with filleted roots */
var h, b, web, flange, r;

/* One side, from the tip of one flange to the tip of the other */
side(s)
{
    var tip, root, inner;
    tip = s * b / 2;
    root = s * web / 2;
    inner = s * (h / 2 - flange);
    LineTo(tip, -inner);
    LineTo(root + s * r, -inner);
    ArcTo(root, s * r - inner, r, CW);
    LineTo(root, inner - s * r);
    ArcTo(root + s * r, inner, r, CW);
    LineTo(tip, inner);
    LineTo(tip, s * h / 2);
}

half(length)
{
    return length / 2;
}

main()
{
    h = 300;
    b = 150;
    web = 7.1;
    flange = 10.7;
    r = 15;

    Axis(0, 0, 0);
    StartSection("I 300");
    StartContour(half(b), -half(h), ext);
    side(1);
    LineTo(-half(b), half(h));
    side(-1);
    LineTo(half(b), -half(h));
}
)";

/// A hollow rectangle about the origin: 200 high, 100 wide, wall 8, corner radii 20 and 12.
inline constexpr const wchar_t* kHollowRectangle = LR"(
outline(x, y, r, kind)
{
    var s;
    StartContour(x, r - y, kind);
    for (s = 1; s >= -1; s = s - 2) {
        LineTo(s * x, s * (y - r));
        ArcTo(s * (x - r), s * y, -r, CCW);
        LineTo(s * (r - x), s * y);
        ArcTo(-s * x, s * (y - r), -r, CCW);
    }
}

main()
{
    var wall;
    wall = 8;
    outline(50, 100, 20, ext);
    outline(50 - wall, 100 - wall, 20 - wall, hole);
}
)";

/// A tube about the origin: diameter 168.3, wall 6.3.
inline constexpr const wchar_t* kTube = LR"(
ring(diameter, kind)
{
    StartContour(0, 0, kind);
    Circle(0, 0, diameter / 2);
}

main()
{
    var diameter;
    diameter = 168.3;
    ring(diameter, ext);
    ring(diameter - 2 * 6.3, hole);
}
)";

} // namespace PdlScripts
