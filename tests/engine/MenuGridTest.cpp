// The menu's selection grid: placement in rows and columns, every cursor move on the two
// layouts of a menu page, hit tests in fractions of the shown menu, default cells, and the
// malformed areas and crowded bands of untrusted discs.
#include <gtest/gtest.h>

#include <memory>

#include "player/engine/MenuGrid.h"

namespace lumora {
namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 270;

NavSelection AreaOf(double left, double top, double right, double bottom) {
    NavSelection s;
    s.Left = left;
    s.Top = top;
    s.Right = right;
    s.Bottom = bottom;
    return s;
}

struct Area {
    int Number, Left, Top, Right, Bottom;
};

std::unique_ptr<DiscDescription> DiscWithPage(int ordering, std::initializer_list<Area> areas,
                                              int defaultSelection = 0) {
    auto disc = std::make_unique<DiscDescription>();
    disc->MenuWidth = kWidth;
    disc->MenuHeight = kHeight;
    NavPage& page = disc->Pages[1];
    page.BackgroundMode = 1;
    page.SelectionAvailable = true;
    page.SelectionOrdering = ordering;
    page.DefaultSelection = defaultSelection;
    for (const Area& a : areas)
        page.Selections[a.Number] = AreaOf(a.Left, a.Top, a.Right, a.Bottom);
    return disc;
}

// Two rows of three, numbered out of order: the grid follows the centres, not the numbers.
//   row 1: 5 2 6    row 2: 1 4 3
std::unique_ptr<DiscDescription> TwoRowsOfThree(int defaultSelection = 0) {
    return DiscWithPage(1,
                        {{5, 10, 10, 90, 50},
                         {2, 110, 12, 190, 48},
                         {6, 210, 10, 290, 50},
                         {1, 10, 70, 90, 110},
                         {4, 110, 70, 190, 110},
                         {3, 210, 72, 290, 108}},
                        defaultSelection);
}

// Two columns in column ordering, the left with three and the right with two selections.
//   column 1: 3 1 2    column 2: 5 4
std::unique_ptr<DiscDescription> TwoColumns() {
    return DiscWithPage(2, {{3, 10, 10, 90, 30},
                            {1, 10, 40, 90, 60},
                            {2, 10, 70, 90, 90},
                            {5, 110, 10, 190, 30},
                            {4, 110, 40, 190, 60}});
}

TEST(MenuGrid, RowOrderingFillsRowsByTheCentres) {
    auto disc = TwoRowsOfThree();
    DefaultCells defaults;
    PrepareSelections(*disc, defaults);
    const SelectionGrid& g = disc->Pages[1].Grid;
    const int expected[2][3] = {{5, 2, 6}, {1, 4, 3}};
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 3; ++c) EXPECT_EQ(GridCell(g, r, c), expected[r - 1][c - 1]);
    EXPECT_EQ(GridCell(g, 1, 4), 0);
    EXPECT_EQ(GridCell(g, 3, 1), 0);
}

TEST(MenuGrid, ColumnOrderingFillsColumnsByTheCentres) {
    auto disc = TwoColumns();
    DefaultCells defaults;
    PrepareSelections(*disc, defaults);
    const SelectionGrid& g = disc->Pages[1].Grid;
    EXPECT_EQ(GridCell(g, 1, 1), 3);
    EXPECT_EQ(GridCell(g, 2, 1), 1);
    EXPECT_EQ(GridCell(g, 3, 1), 2);
    EXPECT_EQ(GridCell(g, 1, 2), 5);
    EXPECT_EQ(GridCell(g, 2, 2), 4);
    EXPECT_EQ(GridCell(g, 3, 2), 0);
}

struct MoveCase {
    GridCursor From;
    GridCursor Up, Right, Down, Left;
};

void ExpectMoves(const SelectionGrid& g, const std::vector<MoveCase>& cases) {
    for (const MoveCase& m : cases) {
        SCOPED_TRACE(testing::Message() << "from " << m.From.Row << "," << m.From.Column);
        const CursorMove moves[] = {CursorMove::Up, CursorMove::Right, CursorMove::Down,
                                    CursorMove::Left};
        const GridCursor expected[] = {m.Up, m.Right, m.Down, m.Left};
        for (int i = 0; i < 4; ++i) {
            const GridCursor to = MoveGridCursor(g, m.From, moves[i]);
            EXPECT_EQ(to, expected[i]) << "move " << i << " gave " << to.Row << "," << to.Column;
        }
    }
}

TEST(MenuGrid, EveryCursorMoveOnTwoRowsOfThree) {
    auto disc = TwoRowsOfThree();
    DefaultCells defaults;
    PrepareSelections(*disc, defaults);
    // Right from the end of a row does nothing; down from its end goes to the end below.
    ExpectMoves(disc->Pages[1].Grid, {
                                         {{1, 1}, {1, 1}, {1, 2}, {2, 1}, {1, 1}},
                                         {{1, 2}, {1, 2}, {1, 3}, {2, 2}, {1, 1}},
                                         {{1, 3}, {1, 3}, {1, 3}, {2, 3}, {1, 2}},
                                         {{2, 1}, {1, 1}, {2, 2}, {2, 1}, {2, 1}},
                                         {{2, 2}, {1, 2}, {2, 3}, {2, 2}, {2, 1}},
                                         {{2, 3}, {1, 3}, {2, 3}, {2, 3}, {2, 2}},
                                     });
}

TEST(MenuGrid, EveryCursorMoveOnTwoColumns) {
    auto disc = TwoColumns();
    DefaultCells defaults;
    PrepareSelections(*disc, defaults);
    // Down from the right column's second row goes to the left column's third row; right from
    // there stays; left from the right column's second row goes to the left column's second.
    ExpectMoves(disc->Pages[1].Grid, {
                                         {{1, 1}, {1, 1}, {1, 2}, {2, 1}, {1, 1}},
                                         {{2, 1}, {1, 1}, {2, 2}, {3, 1}, {2, 1}},
                                         {{3, 1}, {2, 1}, {3, 1}, {3, 1}, {3, 1}},
                                         {{1, 2}, {1, 2}, {1, 2}, {2, 2}, {1, 1}},
                                         {{2, 2}, {1, 2}, {2, 2}, {3, 1}, {2, 1}},
                                     });
}

TEST(MenuGrid, HitTestsInFractionsTakeTheHighestNumberAndAnySize) {
    auto disc = DiscWithPage(1, {{2, 100, 100, 300, 200}, {7, 200, 150, 400, 250}});
    DefaultCells defaults;
    PrepareSelections(*disc, defaults);
    const NavPage& page = disc->Pages[1];
    struct Case {
        double X, Y;  // pixels of the menu shown at Scale times its size
        double Scale;
        int Hit;
    } cases[] = {{250, 175, 1, 7},     // inside both: the higher number
                 {150, 120, 1, 2},     // only in 2
                 {350, 240, 1, 7},     // only in 7
                 {100, 100, 1, 2},     // on the edge
                 {50, 50, 1, 0},       // in none
                 {500, 350, 2, 7},     // double size: (250, 175) of the menu
                 {300, 240, 2, 2},     // double size: (150, 120)
                 {1000, 700, 4, 7},    // four times (a large full screen): (250, 175)
                 {199, 99, 2, 0},      // double size: (99.5, 49.5), outside
                 {1603, 1003, 4, 0}};  // four times: just outside 7's bottom right
    for (const Case& c : cases) {
        const double w = kWidth * c.Scale;
        const double h = kHeight * c.Scale;
        EXPECT_EQ(HitTestSelection(page, c.X / w, c.Y / h), c.Hit) << c.X << "," << c.Y;
    }
}

TEST(MenuGrid, DefaultCellsAreFoundAndSetAfreshForEveryDisc) {
    auto disc = TwoRowsOfThree(4);
    DefaultCells defaults;
    PrepareSelections(*disc, defaults);
    EXPECT_EQ(defaults.Row[1], 2);
    EXPECT_EQ(defaults.Column[1], 2);
    // The next disc's page names a default without an area: it finds no cell, and nothing of
    // the disc before remains.
    auto next = TwoRowsOfThree(9);
    PrepareSelections(*next, defaults);
    EXPECT_EQ(defaults.Row[1], 0);
    EXPECT_EQ(defaults.Column[1], 0);
}

TEST(MenuGrid, ASelectionWithoutAreaIsNeitherInTheGridNorHit) {
    auto disc = DiscWithPage(1, {{1, 10, 10, 50, 50}});
    disc->Pages[1].Selections[3].Action = "2";
    DefaultCells defaults;
    PrepareSelections(*disc, defaults);
    EXPECT_EQ(GridCell(disc->Pages[1].Grid, 1, 1), 1);
    EXPECT_EQ(GridCell(disc->Pages[1].Grid, 1, 2), 0);
    EXPECT_EQ(HitTestSelection(disc->Pages[1], 0, 0), 0);
}

TEST(MenuGrid, AnUpsideDownAreaIsPlacedAndHitAsTheRectangleItNames) {
    // 2 is written bottom before top and right before left.
    auto disc = DiscWithPage(1, {{1, 10, 10, 90, 50}, {2, 190, 50, 110, 10}, {3, 10, 70, 90, 110}});
    DefaultCells defaults;
    PrepareSelections(*disc, defaults);
    const NavPage& page = disc->Pages[1];
    EXPECT_EQ(GridCell(page.Grid, 1, 1), 1);
    EXPECT_EQ(GridCell(page.Grid, 1, 2), 2);
    EXPECT_EQ(GridCell(page.Grid, 2, 1), 3);
    EXPECT_EQ(HitTestSelection(page, 150.0 / kWidth, 30.0 / kHeight), 2);
}

TEST(MenuGrid, ALongBandGoesOnInTheNextRowAndExtraBandsStayOutOfTheGrid) {
    // 25 selections in one band: 20 in row 1, the other 5 in row 2.
    auto disc = std::make_unique<DiscDescription>();
    disc->MenuWidth = 2000;
    disc->MenuHeight = 2000;
    NavPage& page = disc->Pages[1];
    page.BackgroundMode = 2;
    page.DefaultSelection = 23;
    for (int i = 1; i <= 25; ++i) page.Selections[i] = AreaOf(i * 20.0, 10, i * 20.0 + 10, 30);
    DefaultCells defaults;
    PrepareSelections(*disc, defaults);
    EXPECT_EQ(GridCell(page.Grid, 1, 20), 20);
    EXPECT_EQ(GridCell(page.Grid, 2, 1), 21);
    EXPECT_EQ(GridCell(page.Grid, 2, 5), 25);
    EXPECT_EQ(defaults.Row[1], 2);
    EXPECT_EQ(defaults.Column[1], 3);
    // Cells beyond the grid are empty: right at column 20 and down at row 20 stay.
    EXPECT_EQ(MoveGridCursor(page.Grid, {1, 20}, CursorMove::Right), (GridCursor{1, 20}));
    EXPECT_EQ(MoveGridCursor(page.Grid, {2, 5}, CursorMove::Down), (GridCursor{2, 5}));

    // 50 selections one above the other: rows 1..20 take the first 20, the rest stay out
    // (the mouse still reaches them).
    NavPage& tall = disc->Pages[2];
    tall.BackgroundMode = 1;
    for (int i = 1; i <= kMaxSelections; ++i)
        tall.Selections[i] = AreaOf(10, i * 30.0, 50, i * 30.0 + 20);
    PrepareSelections(*disc, defaults);
    EXPECT_EQ(GridCell(tall.Grid, 20, 1), 20);
    EXPECT_EQ(GridCell(tall.Grid, 20, 2), 0);
    EXPECT_EQ(MoveGridCursor(tall.Grid, {20, 1}, CursorMove::Down), (GridCursor{20, 1}));
    EXPECT_EQ(HitTestSelection(tall, 30.0 / 2000, (45 * 30.0 + 10) / 2000), 45);
}

TEST(MenuGrid, CellsOutsideTheGridAreEmpty) {
    SelectionGrid grid{};
    for (int r = 1; r <= kGridSize; ++r)
        for (int c = 1; c <= kGridSize; ++c)
            grid[static_cast<size_t>(r)][static_cast<size_t>(c)] = 1;
    for (auto [r, c] : {std::pair{0, 1}, {1, 0}, {21, 1}, {1, 21}, {-5, 3}, {3, 1000}})
        EXPECT_EQ(GridCell(grid, r, c), 0) << r << "," << c;
    EXPECT_EQ(MoveGridCursor(grid, {20, 20}, CursorMove::Right), (GridCursor{20, 20}));
    EXPECT_EQ(MoveGridCursor(grid, {20, 20}, CursorMove::Down), (GridCursor{20, 20}));
    // An empty grid keeps the cursor where it is.
    const SelectionGrid empty{};
    for (CursorMove move : {CursorMove::Up, CursorMove::Right, CursorMove::Down, CursorMove::Left})
        EXPECT_EQ(MoveGridCursor(empty, {1, 1}, move), (GridCursor{1, 1}));
}

}  // namespace
}  // namespace lumora
