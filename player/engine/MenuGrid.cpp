/*
 * Lays each defined menu page's selections into a grid for cursor navigation, hit-tests points
 * against selections and moves a cursor over the grid. PrepareSelections must run first. It
 * normalises each selection's rectangle and fills Grid and the default cells from pixel centres.
 * Only then does it divide all coordinates by the menu size, so HitTestSelection takes points as
 * fractions of the menu. Placed marks the selections already put in the grid during one fill.
 */
#include "player/engine/MenuGrid.h"

#include <cmath>
#include <utility>

namespace lumora {
namespace {

// The two axes of a page's ordering: selections are banded across one and lined up along the
// other. Row ordering bands by height and lines up by width; column ordering the other way.
struct Axes {
    bool Rows = true;
    // The centre across the bands (band true) or along them.
    double Centre(const NavSelection& s, bool band) const {
        // With row ordering the band axis is the height, so Centre(s, true) is CentreY and
        // Centre(s, false) is CentreX; column ordering swaps them.
        const bool height = band == Rows;
        return height ? s.CentreY : s.CentreX;
    }
    double Low(const NavSelection& s) const { return Rows ? s.Top : s.Left; }
    double High(const NavSelection& s) const { return Rows ? s.Bottom : s.Right; }
};

bool AreaGiven(const NavSelection& s) {
    // An all-zero rectangle means the selection has no area and is never hit.
    return s.Left != 0 || s.Top != 0 || s.Right != 0 || s.Bottom != 0;
}

// The first selection, by number, taking part with the smallest key among those accepted.
template <typename Accept, typename Key>
int Smallest(const NavPage& page, Accept accept, Key key) {
    int best = 0;
    for (int i = 1; i <= kMaxSelections; ++i) {
        const NavSelection& s = page.Selections[i];
        if (!accept(s)) continue;
        // The strict < keeps the lower number when keys are equal.
        if (best == 0 || key(s) < key(page.Selections[best])) best = i;
    }
    return best;
}

void FillGrid(NavPage& page, int pageNumber, DefaultCells& defaults) {
    // SelectionOrdering 2 means columns; any other value means rows.
    const Axes axes{page.SelectionOrdering != 2};
    // A selection is placed at most once, and only with a band centre above 0, so one without an
    // area stays out of the grid.
    auto takesPart = [&](const NavSelection& s) { return !s.Placed && axes.Centre(s, true) > 0; };
    auto put = [&](int band, int position, int n) {
        const int row = axes.Rows ? band : position;
        const int column = axes.Rows ? position : band;
        page.Grid[static_cast<size_t>(row)][static_cast<size_t>(column)] = n;
        // Placing the page's default selection also records its cell in defaults.
        if (n == page.DefaultSelection) {
            defaults.Row[static_cast<size_t>(pageNumber)] = row;
            defaults.Column[static_cast<size_t>(pageNumber)] = column;
        }
    };
    int band = 1;
    while (band <= kGridSize) {
        const int opener =
            Smallest(page, takesPart, [&](const NavSelection& s) { return axes.Centre(s, true); });
        if (opener == 0) return;
        const NavSelection& first = page.Selections[opener];
        // The band covers the opener's truncated extent across the bands; e.g. in rows, an opener
        // from top 100 to bottom 140 takes every unplaced selection centred at y 100..140, ordered
        // by x.
        const double from = std::trunc(axes.Low(first));
        const double to = std::trunc(axes.High(first));
        auto inBand = [&](const NavSelection& s) {
            const double centre = axes.Centre(s, true);
            return takesPart(s) && from <= centre && centre <= to;
        };
        // The opener's centre lies in its own band, so every pass places at least one.
        int position = 1;
        while (const int n = Smallest(
                   page, inBand, [&](const NavSelection& s) { return axes.Centre(s, false); })) {
            if (position > kGridSize) {
                // A long band goes on in the next row (column).
                if (++band > kGridSize) return;
                position = 1;
            }
            put(band, position++, n);
            page.Selections[n].Placed = true;
        }
        ++band;
    }
}

}  // namespace

void PrepareSelections(DiscDescription& disc, DefaultCells& defaults) {
    // The defaults are reset for every page, including the pages skipped below.
    defaults = DefaultCells{};
    for (int p = 1; p <= kMaxPages; ++p) {
        NavPage& page = disc.Pages[p];
        // Pages with an undefined background keep their grid and coordinates.
        if (page.BackgroundMode == kBackgroundUndefined) continue;
        page.Grid = SelectionGrid{};
        for (int i = 1; i <= kMaxSelections; ++i) {
            NavSelection& s = page.Selections[i];
            // After these swaps Left <= Right and Top <= Bottom, so flipped rectangles get correct
            // centres and hit tests.
            if (s.Left > s.Right) std::swap(s.Left, s.Right);
            if (s.Top > s.Bottom) std::swap(s.Top, s.Bottom);
            // Centres come from pixel coordinates and are truncated, e.g. Left 10 and Right 25
            // give 17.
            s.CentreX = std::trunc((s.Left + s.Right) / 2);
            s.CentreY = std::trunc((s.Top + s.Bottom) / 2);
            s.Placed = false;
        }
        FillGrid(page, p, defaults);
        const double width = disc.MenuWidth;
        const double height = disc.MenuHeight;
        for (int i = 1; i <= kMaxSelections; ++i) {
            NavSelection& s = page.Selections[i];
            // Coordinates become fractions of the menu size only after the fill, e.g. Left 360 on
            // a 720-wide menu becomes 0.5.
            s.Left /= width;
            s.Right /= width;
            s.CentreX /= width;
            s.Top /= height;
            s.Bottom /= height;
            s.CentreY /= height;
        }
    }
}

int HitTestSelection(const NavPage& page, double x, double y) {
    // Searching from the highest number makes the later selection win where areas overlap.
    for (int i = kMaxSelections; i >= 1; --i) {
        const NavSelection& s = page.Selections[i];
        if (AreaGiven(s) && s.Left <= x && x <= s.Right && s.Top <= y && y <= s.Bottom) return i;
    }
    return 0;
}

int GridCell(const SelectionGrid& grid, int row, int column) {
    // Cells outside 1..kGridSize read as empty, which lets the moves probe past the edges.
    if (row < 1 || row > kGridSize || column < 1 || column > kGridSize) return 0;
    return grid[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

GridCursor MoveGridCursor(const SelectionGrid& grid, GridCursor cursor, CursorMove move) {
    // Right and Down go ahead when the next column (row) has a cell in the current row (column) or
    // in row 1 (column 1), then slide left to a filled cell; e.g. Down from (1, 3) onto a row with
    // two cells ends at (2, 2). Up stays in row 1, and Left slides up rather than left.
    int r = cursor.Row;
    int c = cursor.Column;
    auto settleLeft = [&] {
        while (c > 1 && GridCell(grid, r, c) == 0) --c;
    };
    switch (move) {
        case CursorMove::Up:
            if (r < 2) break;
            --r;
            settleLeft();
            break;
        case CursorMove::Right:
            if (GridCell(grid, 1, c + 1) == 0 && GridCell(grid, r, c + 1) == 0) break;
            ++c;
            settleLeft();
            break;
        case CursorMove::Down:
            if (GridCell(grid, r + 1, 1) == 0 && GridCell(grid, r + 1, c) == 0) break;
            ++r;
            settleLeft();
            break;
        case CursorMove::Left:
            if (c < 2) break;
            --c;
            while (r > 1 && GridCell(grid, r, c) == 0) --r;
            break;
    }
    return {r, c};
}

}  // namespace lumora
