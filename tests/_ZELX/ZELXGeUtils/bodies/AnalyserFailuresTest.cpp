/*
 * Runs the geometry analysers while the modeller is made to fail at one point after another, and
 * checks what they leave behind. Each test hands ForEachFailure a lambda that arms the failure
 * with the number it is given, makes the call, and answers true if the failure struck or false
 * once the call got through unhindered. The count checked at the end must exceed zero, or the test
 * would have proved nothing.
 */
#include "ZelxComposedProfile.h"
#include "ZelxGeBodyComparator.h"
#include "ZelxGeBodyTransformer.h"
#include "ZelxGeTopViewContourAnalyzer.h"
#include "support/BodyExtents.h"
#include "support/GeometryMatchers.h"
#include "support/Members.h"
#include "support/ModellerFailures.h"

using ModellerFailures::Failure;
using ZeltGe::MultiBody;

namespace {

// Takes each area without its sign, so the direction in which a contour runs does not matter.
double AreaOf(const std::vector<ZeltGe::Polygon>& contours)
{
    double area = 0.0;
    for (const ZeltGe::Polygon& contour : contours)
        area += std::abs(contour.GetSignedArea());
    return area;
}

TEST(AnalyserFailures, TopViewThatFailsKeepsNoHalfMadeContoursAndComputesAgain)
{
    const MultiBody slab(Prism(Section(Oblong(4000, 3000), {Oblong(1000, 1000, {1000, 1000})}), 200));
    const long failures = ForEachFailure([&](long n) {
        const ZelxGe::TopViewContourAnalyzer analyzer(&slab, true);
        std::vector<ZeltGe::Polygon> contours;
        ZelxComposedProfile profile;
        profile.emplace_back(Oblong(1, 1));
        bool answer = false;
        {
            // The block ends the failure before the second attempt, which has to succeed on the
            // same analyzer.
            const Failure failure(n);
            answer = analyzer.GetContours(contours);
            if (!failure.HasFailed())
                return false;
        }
        EXPECT_FALSE(answer) << n;
        EXPECT_TRUE(contours.empty()) << n;

        EXPECT_TRUE(analyzer.GetContours(contours)) << n;
        // 4000 * 3000 less the hole of 1000 * 1000 leaves 11e6.
        EXPECT_NEAR(AreaOf(contours), 11e6, 1e-3) << n;
        EXPECT_TRUE(analyzer.GetProfile(profile)) << n;
        EXPECT_EQ(profile.size(), contours.size()) << n;
        return true;
    });
    EXPECT_GT(failures, 0);
}

TEST(AnalyserFailures, ComparisonThatFailsAnswersFalseAndALaterOneSucceeds)
{
    const MultiBody box = Block({100, 200, 300});
    const MultiBody turned = Transformed(box, KvGeMatrix3d::translation({1000, 0, 0}) *
                                                  KvGeMatrix3d::rotation(KvGe::kHalfPi, {0, 0, 1}));
    long refused = 0;
    ForEachFailure([&](long n) {
        ZelxGe::BodyComparator comparator(&box, {}, &turned, {});
        bool answer = false;
        {
            const Failure failure(n);
            answer = comparator.AreEqual();
            if (!failure.HasFailed()) {
                EXPECT_TRUE(answer);
                return false;
            }
        }
        // A failure that strikes need not spoil the answer, so refusals are counted instead of
        // being demanded for each n.
        refused += answer ? 0 : 1;
        EXPECT_TRUE(comparator.AreEqual()) << n;
        EXPECT_THAT(ExtentsOf(Transformed(turned, comparator.GetB2ATransform())), Spans({}, {100, 200, 300}))
            << n;
        return true;
    });
    EXPECT_GT(refused, 0);
}

TEST(AnalyserFailures, TransformerThatCannotMoveTheBodyLeavesIt)
{
    const MultiBody box = Block({100, 200, 300});
    const long failures = ForEachFailure([&](long n) {
        MultiBody body = box;
        ZelxGe::BodyTransformer transformer(&body);
        const Failure failure(n);
        const bool answer = transformer.MoveTo({500, 500, 0});
        if (!failure.HasFailed()) {
            EXPECT_TRUE(answer);
            // The target is the middle of the base: 500 -+ 50 in X, 500 -+ 100 in Y, and 0 to 300
            // in Z.
            EXPECT_THAT(ExtentsOf(body), Spans({450, 400, 0}, {550, 600, 300}));
            return false;
        }
        EXPECT_FALSE(answer) << n;
        EXPECT_THAT(ExtentsOf(body), Spans({}, {100, 200, 300})) << n;
        return true;
    });
    EXPECT_GT(failures, 0);
}

} // namespace
