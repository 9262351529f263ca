// In a region of many faces that meet at corners, as the cells of a grid do, a union leaves out of its
// overlay the faces that keep clear of the operand, though corners chain them to the faces that change. These
// tests hold that it still gives what overlaying all of the region gives, at every step.

#include "detail/RegionOverlay.h"
#include "support/Outlines.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>

using namespace Outlines;

namespace {

using Faces = std::vector<KvDbRegion::Face>;

bool IsSameLoop(const KvDbRegion::Loop& one, const KvDbRegion::Loop& other)
{
    const auto bitsOf = [](double value) { return std::bit_cast<std::uint64_t>(value); };
    return std::ranges::equal(one, other, [&](const KvDbVertex& vertex, const KvDbVertex& otherVertex) {
        return bitsOf(vertex.point.x) == bitsOf(otherVertex.point.x) &&
               bitsOf(vertex.point.y) == bitsOf(otherVertex.point.y) &&
               bitsOf(vertex.bulge) == bitsOf(otherVertex.bulge);
    });
}

/// The first face at which the lists differ, loop by loop to the bit; nothing where they are the same.
std::optional<std::size_t> FirstDifference(const Faces& actual, const Faces& expected)
{
    for (std::size_t face = 0; face < std::max(actual.size(), expected.size()); ++face) {
        if (face >= actual.size() || face >= expected.size())
            return face;
        const bool isSame = IsSameLoop(actual[face].outline, expected[face].outline) &&
                            std::ranges::equal(actual[face].holes, expected[face].holes, IsSameLoop);
        if (!isSame)
            return face;
    }
    return std::nullopt;
}

/// A cell of 10 of a grid from the origin, and whether it is cut out rather than added.
struct Cell
{
    int column;
    int row;
    bool isCut = false;
};

/// Goes through the cells in turn, reading the region after each only where `readsEachStep`, and expects
/// what an overlay of all gives: at each step, or else at the end.
void ExpectAsWholeOverlay(const std::vector<Cell>& cells, bool readsEachStep)
{
    KvDbRegion region;
    Faces overlaid;
    for (std::size_t step = 0; step < cells.size(); ++step) {
        const Cell& cell = cells[step];
        const KvDb::BoolOperType operation = cell.isCut ? KvDb::kBoolSubtract : KvDb::kBoolUnite;
        const KvDbRegion tool =
            Region(Box(10 * cell.column, 10 * cell.row, 10 * cell.column + 10, 10 * cell.row + 10));
        if (overlaid.empty()) {
            overlaid = cell.isCut ? Faces() : tool.faces();
        } else {
            const std::optional<Faces> expected = Combined(overlaid, operation, tool.faces());
            ASSERT_TRUE(expected);
            overlaid = *expected;
        }
        ASSERT_EQ(region.booleanOper(operation, &tool), Kvad::eOk);
        if (readsEachStep || step + 1 == cells.size()) {
            ASSERT_EQ(FirstDifference(region.faces(), overlaid), std::nullopt) << "step " << step;
        }
    }
}

/// The cells of a square grid of `side`, each left empty at one chance in `emptyOdds` where that is not 0,
/// in a shuffled order.
std::vector<Cell> ShuffledCells(int side, unsigned emptyOdds, std::mt19937& random)
{
    std::vector<Cell> cells;
    for (int index = 0; index < side * side; ++index) {
        if (emptyOdds == 0 || random() % emptyOdds != 0)
            cells.push_back({index % side, index / side});
    }
    std::ranges::shuffle(cells, random);
    return cells;
}

} // namespace

TEST(RegionCornerChains, AShuffledGridGivesWhatAnOverlayOfAllGives)
{
    // Cells that touch at corners chain faces that share no edge; where a cell merges faces, those that
    // share its faces' corners are filed anew, and those filed by their corners after them in turn.
    for (const unsigned emptyOdds : {0U, 5U}) {
        for (const unsigned seed : {1U, 2U, 3U}) {
            SCOPED_TRACE(testing::Message() << "one in " << emptyOdds << " empty, seed " << seed);
            std::mt19937 random(seed);
            const std::vector<Cell> cells = ShuffledCells(16, emptyOdds, random);
            ExpectAsWholeOverlay(cells, true);
            if (HasFatalFailure())
                return;
            ExpectAsWholeOverlay(cells, false);
            if (HasFatalFailure())
                return;
        }
    }
}

TEST(RegionCornerChains, CellsCutOutOfAShuffledGridGiveWhatAnOverlayOfAllGives)
{
    // A cut that meets faces only at their sides or corners leaves them as they are, but for where they are
    // filed; one that empties a cell splits a face or leaves a hole, whose corners faces round it share.
    for (const unsigned seed : {4U, 5U, 6U}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937 random(seed);
        std::vector<Cell> cells = ShuffledCells(16, 0, random);
        for (Cell& cell : cells)
            cell.isCut = random() % 6 == 0;
        ExpectAsWholeOverlay(cells, true);
        if (HasFatalFailure())
            return;
    }
}

TEST(RegionCornerChains, HolesThatTouchAtCornersGiveWhatAnOverlayOfAllGives)
{
    // A block of cells with empty ones inside: three that touch at corners in a chain, two more that touch
    // each other, one alone, and one that touches at a corner a notch in the block's side. Cells added along
    // the side, far from them, leave the holes that touch each other out of the overlay; the last cells fill
    // a hole of each chain, so that those go through again.
    const std::vector<std::pair<int, int>> empty = {{1, 1}, {2, 2}, {3, 1}, {4, 4},
                                                    {5, 5}, {1, 5}, {6, 2}, {5, 3}};
    std::vector<Cell> cells;
    for (int column = 0; column < 7; ++column) {
        for (int row = 0; row < 7; ++row) {
            if (std::ranges::find(empty, std::pair(column, row)) == empty.end())
                cells.push_back({column, row});
        }
    }
    std::mt19937 random(7);
    std::ranges::shuffle(cells, random);
    for (const int row : {3, 0, 6, 1, 5})
        cells.push_back({7, row});
    cells.push_back({-1, 3, false});
    cells.push_back({7, 3, true});
    cells.push_back({2, 2});
    cells.push_back({8, 0});
    cells.push_back({5, 5});
    cells.push_back({8, 6});
    ExpectAsWholeOverlay(cells, true);
}

TEST(RegionCornerChains, SquaresStandingInHolesGiveWhatAnOverlayOfAllGives)
{
    // A block of cells with two holes shaped as crosses, each round a cell that touches the hole only at its
    // corners, beside a row of squares apart that keeps the region large. Such a square is filed by the
    // corners of its hole where the block comes first, and stays out of unions far from it; the last cells
    // add an arm of one cross to its square and cut the other square out, so that both go through again.
    std::vector<Cell> cells;
    for (int square = 0; square < 40; ++square)
        cells.push_back({2 * square, -3});
    const auto isInCross = [](int column, int row) {
        for (const auto& [centreColumn, centreRow] : {std::pair(2, 2), std::pair(6, 5)}) {
            if (std::abs(column - centreColumn) + std::abs(row - centreRow) == 1)
                return true;
        }
        return false;
    };
    std::vector<Cell> block;
    for (int column = 0; column < 9; ++column) {
        for (int row = 0; row < 8; ++row) {
            if (!isInCross(column, row))
                block.push_back({column, row});
        }
    }
    for (const unsigned seed : {8U, 9U, 10U}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937 random(seed);
        std::vector<Cell> shuffled = block;
        std::ranges::shuffle(shuffled, random);
        std::vector<Cell> all = cells;
        all.insert(all.end(), shuffled.begin(), shuffled.end());
        for (const int row : {0, 7, 3, 5})
            all.push_back({9, row});
        all.push_back({2, 3});
        all.push_back({9, 1});
        all.push_back({6, 5, true});
        all.push_back({9, 6});
        ExpectAsWholeOverlay(all, true);
        if (HasFatalFailure())
            return;
        ExpectAsWholeOverlay(all, false);
        if (HasFatalFailure())
            return;
    }
}

TEST(RegionCornerChains, AFewFacesWithManyHolesGiveWhatAnOverlayOfAllGives)
{
    // A block with sixteen holes shaped as crosses, each round a square that touches it only at corners: once
    // the block is whole, the region holds fewer faces than loops, and unions along its side leave the
    // squares and their holes out all the same.
    const auto isInCross = [](int column, int row) {
        const int alongColumn = column % 4;
        const int alongRow = row % 4;
        return column < 16 && row < 16 && std::abs(alongColumn - 2) + std::abs(alongRow - 2) == 1;
    };
    std::vector<Cell> cells;
    for (int column = 0; column < 17; ++column) {
        for (int row = 0; row < 17; ++row) {
            if (!isInCross(column, row))
                cells.push_back({column, row});
        }
    }
    std::mt19937 random(11);
    std::ranges::shuffle(cells, random);
    for (const int row : {0, 16, 8, 4, 12})
        cells.push_back({17, row});
    cells.push_back({6, 7});
    cells.push_back({17, 2});
    cells.push_back({10, 10, true});
    cells.push_back({17, 14});
    ExpectAsWholeOverlay(cells, true);
    if (HasFatalFailure())
        return;
    ExpectAsWholeOverlay(cells, false);
}
