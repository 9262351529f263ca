/*
 * Checks section points, whose coordinates are each a stored number or a label resolved against
 * the extents of a cross section. Labels can be set from words, and numbers from texts, some of
 * which need the host's units service. Choosing a label keeps the stored number, which is what
 * `getPoint` returns when no shape is given. Labels and switches are filed together in one word.
 */
#include "Host.h"
#include "KvutText.h"
#include "support/DwgRecord.h"
#include "support/Filing.h"
#include "support/SectionShapes.h"

using namespace Shapes;
using enum ZELTSectionPoint::eOffsetLabel;

namespace {

using Label = ZELTSectionPoint::eOffsetLabel;

std::wstring TextsOf(const ZELTSectionPoint& point)
{
    const KvutTextPtr dx(point.getDxByString(3));
    const KvutTextPtr dy(point.getDyByString(3));
    return std::wstring(dx.get()) + L" " + dy.get();
}

DwgBytes Record(const KvGePoint2d& point, double angle, std::uint32_t flags)
{
    return DwgRecord().Point(point.x, point.y).Double(angle).UInt32(flags);
}

} // namespace

TEST(SectionPoint, LabelsResolveToMinusTheExtent)
{
    const ZELTCrossSection shape = CrossSectionOf({SectionOf({Outer(Rectangle(-10, -20, 50, 100))})});
    const double quarterTurn = 90.0;
    const struct
    {
        Label dx;
        Label dy;
        KvGePoint2d resolved;
        KvGePoint2d turned;
    } cases[] = {
        {kValueLabel, kValueLabel, {7, 3}, {7, 3}},  {kMaxLabel, kValueLabel, {-50, 3}, {-3, -50}},
        {kMinLabel, kMidLabel, {10, -40}, {40, 10}}, {kNulLabel, kMaxLabel, {0, -100}, {100, 0}},
        {Label{5}, Label{15}, {7, 3}, {7, 3}},
    };
    // With x from -10 to 50 and y from -20 to 100, the maximum gives -50 and the middle of y gives
    // -40. The quarter turn takes (x, y) to (-y, x), so (10, -40) becomes (40, 10). It is applied
    // only where a label is resolved: points with two plain values stay put, as do those without a
    // shape. Labels 5 and 15 count as plain values.
    for (const auto& c : cases) {
        const ZELTSectionPoint point(7, 3, c.dx, c.dy);
        EXPECT_EQ(point.getPoint(&shape, nullptr), c.resolved) << c.dx;
        EXPECT_EQ(point.getPoint(&shape, &quarterTurn), c.turned) << c.dx;
        EXPECT_EQ(point.getPoint(nullptr, &quarterTurn), KvGePoint2d(7, 3)) << c.dx;
    }
    EXPECT_EQ(TextsOf({7, 3, Label{5}, Label{15}}), L"7 3");
}

TEST(SectionPoint, LabelTextsAreWordsOrNumbers)
{
    const struct
    {
        const wchar_t* dx;
        const wchar_t* dy;
        const wchar_t* shown;
        KvGePoint2d stored;
    } cases[] = {
        {L"mid", L"vz", L"Mid Vz", {7, 3}}, {L"VPY", L"vpz", L"Vpy Vpz", {7, 3}},
        {L"vy", L"NUL", L"Vy Nul", {7, 3}}, {L" 2.5mm", L"-4", L"2.5 -4", {2.5, -4}},
        {L"Vz", L"Vy", L"0 0", {0, 0}},     {nullptr, nullptr, L"0 0", {0, 0}},
    };
    // Words match in either case and leave the stored 7 and 3 alone, while numbers replace them.
    // Vy belongs to the first coordinate and Vz to the second; swapped, they are read as numbers
    // and give 0, as null does.
    for (const auto& c : cases) {
        ZELTSectionPoint point(7, 3, kMinLabel, kMaxLabel);
        point.setLabels(c.dx, c.dy);
        EXPECT_EQ(TextsOf(point), c.shown);
        EXPECT_EQ(point.getPoint(), c.stored) << c.shown;
    }
}

TEST(SectionPoint, LengthTextsNeedTheUnitsService)
{
    ZELTSectionPoint point(7, 3, kMinLabel, kMaxLabel);
    point.setDxByString(L"2 cm");
    point.setDyByString(L"mid");
    // Without the service "2 cm" changes neither number nor label, though the word "mid" is still
    // understood.
    EXPECT_TRUE(point == ZELTSectionPoint(7, 3, kMinLabel, kMidLabel));

    // Created only now, so that the calls above run without the service. From here "2 cm" is read
    // as 20 and sets the value label.
    const Host host;
    point.setDxByString(L"2 cm");
    EXPECT_TRUE(point == ZELTSectionPoint(20, 3, kValueLabel, kMidLabel));
    point.setDyByString(nullptr);
    EXPECT_TRUE(point == ZELTSectionPoint(20, 0));
}

TEST(SectionPoint, SwitchesAndLabelsShareOneFiledWord)
{
    EXPECT_EQ(DwgBytesOf(ZELTSectionPoint()), Record({0, 0}, 0, 4));

    ZELTSectionPoint point(1, 2, kMidLabel, Label{0x14});
    point.setAngle(30);
    point.setShowOnly(true);
    point.setUseAngle(true);
    // The low digit adds 1 for show-only, 2 for using the angle and 4 for by-value, which is on by
    // default. The labels sit from bit 16 up, four bits each: 0x14 is filed as 4, its higher bit
    // dropped.
    EXPECT_EQ(DwgBytesOf(point), Record({1, 2}, 30, 0x430007));

    point.setShowOnly(false);
    point.setByValue(false);
    EXPECT_EQ(DwgBytesOf(point), Record({1, 2}, 30, 0x430002));
    EXPECT_TRUE(point.getUseAngle());
    EXPECT_FALSE(point.getShowOnly());
    EXPECT_FALSE(point.getByValue());
    EXPECT_TRUE(DwgRoundTrip(point) == point);
}
