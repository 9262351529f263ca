#pragma once

#include "ZelrPolygon.h"

/// The segments of a bar in the world: its start hook, its polygon and its end hook. A hook leaves the bar
/// in the XY plane of its frame, to the right for a positive angle. A bar without a polygon has no segments.
/// The `mode` of the operations is reserved and 0.
class ZELRREINF_EXPORT HwIDataSegmentList
{
public:
    /// Reads `data`, which may be null and is borrowed. `radius` is that of the bends.
    HwIDataSegmentList(double radius, HwIData* data, long mode, bool hasHook1, bool hasHook2);

    /// Takes the polygon of a real bar instead.
    void Create(HwIData* realBar, double radius);
    /// Takes the hooks from `data`, and changes it from now on.
    void SetObject(HwIData* data);

    int GetRSegNum() const { return static_cast<int>(m_segments.size()); }
    const ReGeSegmentOperations& GetSegOper(int index) const { return m_segments.at(index); }
    bool HasHook1() const { return m_hasHook1; }
    bool HasHook2() const { return m_hasHook2; }

    /// The total of `lengths`, which receives one for each segment: up to the corners with `sharpCorners`,
    /// otherwise along the bends.
    double GetLength(std::vector<double>& lengths, bool sharpCorners) const;

    /// Lets the same bar run the other way: rewrites the polygon of its data and swaps the hooks.
    void Reverse();

    /// Writes the polygon into a bar.
    void SetToAbstr(HwIData* bar, long mode) const;
    /// Clears those hooks of a bar that the list does not have.
    void SetHooksToAbstr(HwIData* bar, long mode) const;
    /// Writes the segments of the polygon into a bar's shape data.
    void SetToBound(HwIData* bar) const;

private:
    void BuildSegments();

    double m_radius;
    ZelrHwIData m_data;
    bool m_hasHook1;
    bool m_hasHook2;
    ZelrPolygon m_polygon;
    std::vector<ReGeSegmentOperations> m_segments;
};
