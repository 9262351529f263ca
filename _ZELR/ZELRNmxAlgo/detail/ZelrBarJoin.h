#pragma once

#include "HwIDataSegmentList.h"
#include "ZelrHwIData.h"

#include <vector>

/// Where two consecutive bars meet. Each index counts a bar's segments without its start hook.
struct ZelrBarJunction
{
    /// The segment of the first bar that holds the start of the second.
    int inFirstBar = -1;
    /// The segment of the second bar that holds the end of the first.
    int inSecondBar = -1;
};

/// Joins a chain of bars, each overlapping or touching the one before it, into a target bar.
class ZelrBarJoin
{
public:
    ZelrBarJoin(HwIData* target, const std::vector<HwIData*>& sources);

    /// `HwISvAlgo::kSuccess`, or `kBarsDoNotJoin` with the target untouched. Runs once.
    long Run();

private:
    struct SourceBar
    {
        ZelrHwIData data;
        HwIDataSegmentList segments;

        void Reverse();
    };

    static ZelrBarJunction FindJunction(SourceBar& first, SourceBar& second);
    static int AlignAndFindStart(SourceBar& first, SourceBar& second);

    bool HasUsableBars() const;
    bool BuildJunctions();
    void CopyPoints() const;
    void ComputeLengths() const;
    void CopyCommonValues() const;

    ZelrHwIData m_target;
    std::vector<SourceBar> m_bars;
    std::vector<ZelrBarJunction> m_junctions;
    bool m_sharpCorners;
};
