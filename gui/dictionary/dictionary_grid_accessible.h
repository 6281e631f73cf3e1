// SPDX-License-Identifier: MIT
// dictionary_grid_accessible.h - how the dictionary grid presents itself to
// screen readers.
//
// The grid holds tens of thousands of rows. Qt's own table presents every
// cell as a child, so a tool that walks the children makes an object for
// each of them and stalls for minutes. This presentation keeps the table
// (row and column counts, any cell on request, the column headers, the
// selection) and the focus on the current cell, but lists as children only
// the header row and the first screenful of rows; every other cell is made
// when a tool asks for it, through the table or by its index, and dropped
// when the grid is refilled. Child indices are Qt's, so the focus events of
// the view name the right cell: a row header column first, then the columns.
#pragma once

class QTableView;

namespace vx {

// Makes every TDictionaryGrid present itself as described above, from now
// on and for the grid given, which may already have been presented by Qt.
void PresentGridRows(QTableView& grid);

}  // namespace vx
