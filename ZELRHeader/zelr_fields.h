#pragma once

// What the attributes and parameters of reinforcement objects hold. Each namespace is one attribute
// (`kAttribute`) with its parameters as typed fields.

class HwIData;
class KvDbObjectId;
class KvGeMatrix3d;
class KvGePoint3d;
class KvGeVector3d;
class ZELTString;

namespace Zelr {

/// The index of an attribute or a parameter that is no list.
inline constexpr int kSingle = -1;

/// The address of one value of type `Value` in a data object.
template <class Value>
struct Field
{
    long attribute = 0;
    long parameter = 0;
    int instance = kSingle;
    int element = kSingle;

    /// The same parameter in another instance of a list attribute.
    constexpr Field operator[](int index) const { return {attribute, parameter, index, element}; }

    /// One element of a list parameter.
    constexpr Field Element(int index) const { return {attribute, parameter, instance, index}; }

    /// The same parameter in another attribute of the same layout.
    constexpr Field In(long otherAttribute) const { return {otherAttribute, parameter, instance, element}; }
};

using DataField = Field<HwIData*>;
using DoubleField = Field<double>;
using IdField = Field<KvDbObjectId>;
using LongField = Field<long>;
using MatrixField = Field<KvGeMatrix3d>;
using PointField = Field<KvGePoint3d>;
using TextField = Field<ZELTString>;
using VectorField = Field<KvGeVector3d>;

// Bars

namespace Steel {
inline constexpr long kAttribute = 200;
inline constexpr LongField kType{kAttribute, 803};
inline constexpr DoubleField kLength{kAttribute, 804};
inline constexpr DoubleField kDiameter{kAttribute, 805};
inline constexpr TextField kDiameterName{kAttribute, 805};
inline constexpr TextField kGrade{kAttribute, 806};
inline constexpr DoubleField kRealDiameter{kAttribute, 918};
} // namespace Steel

namespace Laying {
inline constexpr long kAttribute = 201;
inline constexpr DoubleField kCover{kAttribute, 807};
inline constexpr LongField kLengthMode{kAttribute, 808};
inline constexpr LongField kPosition{kAttribute, 889};
inline constexpr LongField kCoverMode{kAttribute, 900};
} // namespace Laying

namespace Hooks {
inline constexpr long kAttribute = 202;
inline constexpr DoubleField kStartAngle{kAttribute, 818};
inline constexpr DoubleField kEndAngle{kAttribute, 819};
inline constexpr DoubleField kStartLength{kAttribute, 820};
inline constexpr DoubleField kEndLength{kAttribute, 821};
} // namespace Hooks

/// The hooks of a bar that has no polygon: instance 0 at the start, instance 1 at the end.
namespace HookList {
inline constexpr long kAttribute = 220;
inline constexpr DoubleField kAngle{kAttribute, 879};
inline constexpr DoubleField kLength{kAttribute, 880};
} // namespace HookList

/// The hooks of a real bar, by the same instances: a type of 1 or more is a hook.
namespace RealHooks {
inline constexpr long kAttribute = 614;
inline constexpr LongField kType{kAttribute, 605};
} // namespace RealHooks

/// One instance for each corner, with the segment that starts there. Points are in the bar's frame.
namespace Polygon {
inline constexpr long kAttribute = 515;
inline constexpr PointField kPoint{kAttribute, 608};
inline constexpr PointField kArcPoint{kAttribute, 609};
inline constexpr PointField kAuxiliaryPoint{kAttribute, 610};
inline constexpr LongField kHasCover{kAttribute, 612};
inline constexpr LongField kHasSideCover{kAttribute, 613};
inline constexpr DoubleField kSideCover{kAttribute, 614};
inline constexpr DoubleField kCover{kAttribute, 615};
inline constexpr LongField kSegmentType{kAttribute, 618};
inline constexpr LongField kSegmentCode{kAttribute, 619};
inline constexpr DoubleField kSegmentValue{kAttribute, 622};
inline constexpr LongField kIsMarked{kAttribute, 623};
inline constexpr LongField kSegmentFlags{kAttribute, 624};
} // namespace Polygon

/// From the coordinates of the polygon to the world.
inline constexpr MatrixField kFrame{2005, 628};
/// In the bar's frame.
inline constexpr VectorField kBarDirection{253, 629};
inline constexpr DataField kShapeData{612, 1233};
inline constexpr DataField kRealBar{613, 1233};

/// Of a bar that is made of lapped bars: bar, overlap, bar, ..., bar.
inline constexpr DoubleField kLapLengths{1108, 604};
inline constexpr LongField kLapMode{1107, 2206};

// Shapes

inline constexpr IdField kBoundShape{213, 620};
inline constexpr TextField kShapeName{224, 887};
inline constexpr MatrixField kShapePlacement{221, 628};
/// The two states that tie a bar's geometry to its shape; both are 0 for a geometry of its own.
inline constexpr LongField kGeometryState{244, 2115};
inline constexpr LongField kShapeState{339, 928};

/// The named dimensions of the shape that a bar is bound to.
namespace ShapeCodes {
inline constexpr long kAttribute = 214;
inline constexpr TextField kName{kAttribute, 1239};
inline constexpr DoubleField kValue{kAttribute, 884};
inline constexpr DoubleField kLength{kAttribute, 604};
} // namespace ShapeCodes

namespace ShapeUpdate {
inline constexpr long kAttribute = 241;
inline constexpr LongField kCodesChanged{kAttribute, 919};
inline constexpr LongField kPlacementChanged{kAttribute, 921};
} // namespace ShapeUpdate

/// In shape data and in real bars.
inline constexpr DataField kSubShapes{525, 1233};

/// In shape data: the segments in the world.
namespace Segments {
inline constexpr long kAttribute = 600;
inline constexpr PointField kStart{kAttribute, 608};
inline constexpr PointField kEnd{kAttribute, 611};
} // namespace Segments

/// In shape data: not 0 when `SegmentCovers` is in use.
inline constexpr LongField kSegmentMode{254, 620};

/// In shape data: one instance for each segment.
namespace SegmentCovers {
inline constexpr long kAttribute = 602;
inline constexpr LongField kHasCover{kAttribute, 612};
inline constexpr LongField kHasSideCover{kAttribute, 613};
inline constexpr DoubleField kSideCover{kAttribute, 614};
inline constexpr DoubleField kCover{kAttribute, 615};
} // namespace SegmentCovers

// Links and marks

/// What an object is made from; a distribution has an instance for each zone.
namespace Base {
inline constexpr long kAttribute = 215;
inline constexpr IdField kLink{kAttribute, 600};
inline constexpr IdField kShape{kAttribute, 620};
} // namespace Base

/// Goes with `Base`, instance by instance.
namespace Numbers {
inline constexpr long kAttribute = 533;
inline constexpr LongField kMark{kAttribute, 605};
inline constexpr LongField kShapeNumber{kAttribute, 620};
} // namespace Numbers

inline constexpr LongField kSurfaceMark{324, 605};
inline constexpr LongField kOwnMarks{521, 605};
inline constexpr IdField kAssociatedShapes{524, 620};
inline constexpr IdField kAttachedObject{2002, 620};
inline constexpr IdField k3dData{2008, 620};
inline constexpr LongField kTabletValues{300, 1213};
inline constexpr LongField kUpdateRequest{252, 620};

/// A listing object gives one mark to all the objects that it lists.
inline constexpr IdField kListedObjects{2000, 4001};
inline constexpr LongField kListMark{116, 4000};

namespace Catalog {
inline constexpr long kAttribute = 2029;
inline constexpr TextField kName{kAttribute, 4038};
inline constexpr TextField kSubNames{kAttribute, 4040};
} // namespace Catalog

// Distributions

inline constexpr PointField kReferencePoint{509, 602};
/// Two instances: the line along which the bars are distributed.
inline constexpr PointField kBaseLine{516, 602};
/// Two instances: the points of the shape that are brought onto each bar's ends.
inline constexpr PointField kShapeReference{246, 602};
inline constexpr LongField kLineCodes{216, 620};

namespace Zones {
inline constexpr long kAttribute = 207;
inline constexpr DoubleField kSpacing{kAttribute, 830};
inline constexpr LongField kBarCount{kAttribute, 832};
} // namespace Zones

/// A list in a distribution, single in a bar made from it.
namespace LineParams {
inline constexpr long kAttribute = 204;
inline constexpr LongField kCount{kAttribute, 809};
inline constexpr DoubleField kLength{kAttribute, 812};
inline constexpr DoubleField kStartValue{kAttribute, 813};
inline constexpr DoubleField kEndValue{kAttribute, 814};
} // namespace LineParams

namespace ZoneTable {
inline constexpr long kAttribute = 402;
inline constexpr LongField kCount{kAttribute, 809};
inline constexpr LongField kCode{kAttribute, 2212};
inline constexpr DoubleField kFirstValue{kAttribute, 885};
inline constexpr DoubleField kSecondValue{kAttribute, 910};
inline constexpr DataField kRow{kAttribute, 621};
/// In the data of `kRow`.
inline constexpr DoubleField kRowValues{513, 604};
} // namespace ZoneTable

// Nets

/// The wires of a net bar. `Net` and `NetDistribution` hold the same parameters for a whole net.
namespace Wires {
inline constexpr long kAttribute = 1505;
inline constexpr TextField kNetName{kAttribute, 1239};
inline constexpr TextField kGrade{kAttribute, 806};
inline constexpr DoubleField kMainDiameter{kAttribute, 2311};
inline constexpr DoubleField kCrossDiameter{kAttribute, 2312};
inline constexpr DoubleField kSheetLength{kAttribute, 2313};
inline constexpr DoubleField kSheetWidth{kAttribute, 2314};
inline constexpr DoubleField kMainSpacing{kAttribute, 2315};
inline constexpr DoubleField kCrossSpacing{kAttribute, 2316};
inline constexpr DoubleField kMainEdgeSpacing{kAttribute, 2317};
inline constexpr DoubleField kCrossEdgeSpacing{kAttribute, 2318};
} // namespace Wires

/// In a single net and in sector data.
namespace Net {
inline constexpr long kAttribute = 226;
inline constexpr DoubleField kSheetLength{kAttribute, 890};
inline constexpr DoubleField kSheetWidth{kAttribute, 891};
inline constexpr DoubleField kSectorLength{kAttribute, 892};
inline constexpr DoubleField kSectorWidth{kAttribute, 893};
} // namespace Net

namespace NetLabel {
inline constexpr long kAttribute = 316;
inline constexpr LongField kSectorLink{kAttribute, 1238};
inline constexpr TextField kName{kAttribute, 1239};
} // namespace NetLabel

namespace NetDistribution {
inline constexpr long kAttribute = 1500;
inline constexpr PointField kDirection{kAttribute, 883};
inline constexpr TextField kName{kAttribute, 1239};
} // namespace NetDistribution

namespace NetSide {
inline constexpr long kAttribute = 1506;
inline constexpr DoubleField kSectorLength{kAttribute, 2319};
inline constexpr DoubleField kSectorWidth{kAttribute, 2320};
inline constexpr LongField kIsCrosswise{kAttribute, 2321};
} // namespace NetSide

/// In a net's shape data.
inline constexpr DataField kSectors{628, 1233};
/// In sector data.
inline constexpr LongField kSectorLink{528, 620};
/// In a net bar: data that holds `SectorEntry`.
inline constexpr DataField kSectorTables{1508, 909};

namespace SectorEntry {
inline constexpr long kAttribute = 1507;
inline constexpr LongField kCount{kAttribute, 938};
inline constexpr LongField kLink{kAttribute, 1238};
inline constexpr DoubleField kLength{kAttribute, 892};
inline constexpr DoubleField kWidth{kAttribute, 893};
} // namespace SectorEntry

} // namespace Zelr
