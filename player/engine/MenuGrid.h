// The selections of the menu pages as the cursor keys and the mouse see them: each page's 20 x 20
// navigation grid, found from the selections' centres once per disc; the selection under a point
// given as fractions of the shown menu; and the cursor's moves over a grid.
//
// How the grid is filled: in row ordering the selection with the smallest centre height opens a
// band (its own top to bottom), and every selection whose centre lies in that band goes into the
// row, left to right; then the next band opens the next row. Column ordering exchanges the axes.
// An area written upside down (top below bottom, right left of left) is taken as the rectangle
// it names. A band of more than 20 selections goes on in the next row (column); selections that
// find no cell once the 20 rows (columns) are full stay out of the grid: the mouse still reaches
// them, the cursor keys do not. Every selection is placed or left out: the filling always ends.
#pragma once

#include <array>

#include "player/disc/DiscDescription.h"

namespace lumora {

// The grid cell of each page's default selection; 0 when it found no cell.
struct DefaultCells {
    std::array<int, kMaxPages + 1> Row{};
    std::array<int, kMaxPages + 1> Column{};
};

// Centres, grids and default cells of every defined page, then every area and centre divided by
// the menu size (which must not be 0). The default cells are set afresh for every page.
void PrepareSelections(DiscDescription& disc, DefaultCells& defaults);

// The highest-numbered selection whose area holds (x, y), fractions of the shown menu; 0 for
// none. A selection whose area was never given is never hit.
int HitTestSelection(const NavPage& page, double x, double y);

// The selection in a cell; 0 for an empty cell and for a row or column outside 1..20.
int GridCell(const SelectionGrid& grid, int row, int column);

enum class CursorMove { Up, Right, Down, Left };

struct GridCursor {
    int Row = 1;
    int Column = 1;
    bool operator==(const GridCursor&) const = default;
};

// The cursor after a move over the grid; where the move leads to no selection it stays.
GridCursor MoveGridCursor(const SelectionGrid& grid, GridCursor cursor, CursorMove move);

}  // namespace lumora
