/*
 * Holds the grid's contents and answers questions about them, without drawing anything. Cells are
 * stored by row, and row heights, column widths and column alignments sit in separate vectors that
 * must stay as long as the row and column counts. Resizing, adding and removing therefore change a
 * count and its vectors together. Cell accessors go through one bounds check that throws, and
 * setters end in touch() to record the change. Clicks and arrow keys move the current cell and
 * collapse the selection onto it.
 */
#include "platform/ui/grid.h"

#include <algorithm>

#include "platform/ui/form.h"

namespace ui {

// Replaces two looks inherited from Control; the starting size of 2 by 2 with one fixed row and
// column comes from the State defaults.
Grid::Grid(Form& f, std::string name, int index) : Control(f, std::move(name), index, Kind::grid) {
  s_.back = colour_window;
  s_.border_style = 1;
}

// Indexes run from 0 to count - 1: with 5 rows, row 4 passes and row 5 throws. A grid with no rows
// or no columns refuses every cell.
void Grid::check(int row, int col) const {
  if (row < 0 || row >= st_.rows || col < 0 || col >= st_.cols)
    throw Error(full_name() + " : cellule (" + std::to_string(row) + ", " + std::to_string(col) + ") hors de la grille");
}
Grid::Cell* Grid::cell(int row, int col) {
  check(row, col);
  return &st_.cells[row][col];
}
const Grid::Cell* Grid::cell(int row, int col) const {
  check(row, col);
  return &st_.cells[row][col];
}

void Grid::set_rows(int n) {
  n = std::max(0, n);
  st_.rows = n;
  // Added rows must be created with the present column count, since cell() indexes them without
  // looking at the row's own length.
  st_.cells.resize(n, std::vector<Cell>(st_.cols));
  st_.row_height.resize(n, -1);
  // Shrinking lowers the fixed rows for good: after set_rows(0), a later set_rows(5) still has
  // none until set_fixed_rows is called.
  st_.fixed_rows = std::min(st_.fixed_rows, n);
  // The first row shown starts below the default fixed row; a grid laid out without fixed rows
  // and never scrolled shows its row 0 first.
  if (st_.fixed_rows == 0 && st_.top_row == 1) st_.top_row = 0;
  // The inner max keeps the upper bound at 0 when n is 0; std::clamp is undefined if its upper
  // bound falls below the lower one.
  st_.row = std::clamp(st_.row, 0, std::max(0, n - 1));
  st_.row_sel = std::clamp(st_.row_sel, 0, std::max(0, n - 1));
  touch();
}
void Grid::set_fixed_rows(int n) {
  // A grid still showing its first scrollable row keeps showing it: with the fixed rows gone
  // after set_rows, row 0 must not stay scrolled out of view.
  if (st_.top_row == st_.fixed_rows) st_.top_row = std::max(0, n);
  st_.fixed_rows = n;
  touch();
}

void Grid::set_cols(int n) {
  n = std::max(0, n);
  st_.cols = n;
  // With no rows this loop does nothing; the new column count still counts, because set_rows
  // builds its rows from it.
  for (auto& r : st_.cells) r.resize(n);
  st_.col_width.resize(n, -1);
  st_.col_alignment.resize(n, -1);
  st_.fixed_cols = std::min(st_.fixed_cols, n);
  st_.col = std::clamp(st_.col, 0, std::max(0, n - 1));
  st_.col_sel = std::clamp(st_.col_sel, 0, std::max(0, n - 1));
  touch();
}

std::string Grid::text_matrix(int row, int col) const { return cell(row, col)->text; }
void Grid::set_text_matrix(int row, int col, std::string_view v) {
  cell(row, col)->text = std::string(v);
  touch();
}

// Any `at` outside 0..rows appends. Missing fields leave empty cells and surplus fields are
// dropped: "a<tab>b" in three columns gives "a", "b" and an empty third cell.
void Grid::add_item(std::string_view line, int at) {
  if (at < 0 || at > st_.rows) at = st_.rows;
  std::vector<Cell> r(st_.cols);
  size_t b = 0;
  for (int c = 0; c < st_.cols && b <= line.size(); ++c) {
    size_t e = line.find('\t', b);
    r[c].text = std::string(line.substr(b, e == std::string_view::npos ? std::string_view::npos : e - b));
    if (e == std::string_view::npos) break;
    b = e + 1;
  }
  st_.cells.insert(st_.cells.begin() + at, std::move(r));
  st_.row_height.insert(st_.row_height.begin() + at, -1);
  ++st_.rows;
  touch();
}
void Grid::remove_item(int row) {
  // Column 0 is tested too, so a grid without columns throws here even for an existing row.
  check(row, 0);
  st_.cells.erase(st_.cells.begin() + row);
  st_.row_height.erase(st_.row_height.begin() + row);
  --st_.rows;
  // Removing the last row while it is current moves the current row up: with 5 rows and row 4
  // current, it becomes row 3.
  st_.row = std::clamp(st_.row, 0, std::max(0, st_.rows - 1));
  touch();
}
// Each cell is replaced whole, so colours, fonts, pictures and alignments go back to their
// defaults along with the text, in fixed cells as well.
void Grid::clear() {
  for (auto& r : st_.cells)
    for (auto& c : r) c = Cell{};
  touch();
}

int Grid::col_width(int col) const {
  // check() is reached just for a bad column, where it is certain to throw. Calling it
  // unconditionally would refuse valid columns on a grid that has no rows yet.
  if (col < 0 || col >= st_.cols) check(0, col);
  return st_.col_width[col];
}
void Grid::set_col_width(int col, int twips) {
  if (col < 0 || col >= st_.cols) check(0, col);
  st_.col_width[col] = twips;
  touch();
}
int Grid::col_alignment(int col) const {
  if (col < 0 || col >= st_.cols) check(0, col);
  return st_.col_alignment[col];
}
void Grid::set_col_alignment(int col, int a) {
  if (col < 0 || col >= st_.cols) check(0, col);
  st_.col_alignment[col] = a;
  touch();
}
int Grid::row_height(int row) const {
  if (row < 0 || row >= st_.rows) check(row, 0);
  return st_.row_height[row];
}
void Grid::set_row_height(int row, int twips) {
  if (row < 0 || row >= st_.rows) check(row, 0);
  st_.row_height[row] = twips;
  touch();
}

// Also collapses the row selection, so a range is made by calling set_row first and set_row_sel
// after. The column passed to check() is brought into range, leaving r to decide, except that a
// grid without columns throws.
void Grid::set_row(int r) {
  check(r, std::min(st_.col, std::max(0, st_.cols - 1)));
  st_.row = st_.row_sel = r;
  touch();
}
void Grid::set_col(int c) {
  check(std::min(st_.row, std::max(0, st_.rows - 1)), c);
  st_.col = st_.col_sel = c;
  touch();
}
namespace {

// The index under `at` when the fixed items come first, then those from `first` on; 0-sized
// items take no room.
int index_at(int at, int count, int fixed, int first, const std::vector<int>& sizes, int default_size) {
  if (at < 0) return -1;
  int pos = 0;
  for (int i = 0; i < count; ++i) {
    if (i >= fixed && i < first) continue;
    const int size = sizes[i] < 0 ? default_size : sizes[i];
    if (at < pos + size) return i;
    pos += size;
  }
  return -1;
}

}  // namespace

// 240 and 960 twips stand in for sizes stored as -1; a change here must agree with the host's
// drawing, or clicks land on the wrong cell.
int Grid::row_at(int y) const { return index_at(y, st_.rows, st_.fixed_rows, st_.top_row, st_.row_height, 240); }
int Grid::col_at(int x) const { return index_at(x, st_.cols, st_.fixed_cols, st_.left_col, st_.col_width, 960); }

void Grid::click_cell(int row, int col) {
  check(row, col);
  st_.row = st_.row_sel = row;
  st_.col = st_.col_sel = col;
  touch();
  // Fired last, so that a handler reading row() and col() gets the clicked cell.
  fire(on_click);
}

Colour Grid::cell_back_colour(int row, int col) const { return cell(row, col)->back; }
void Grid::set_cell_back_colour(int row, int col, Colour c) {
  cell(row, col)->back = c;
  touch();
}
Colour Grid::cell_fore_colour(int row, int col) const { return cell(row, col)->fore; }
void Grid::set_cell_fore_colour(int row, int col, Colour c) {
  cell(row, col)->fore = c;
  touch();
}
std::optional<Font> Grid::cell_font(int row, int col) const { return cell(row, col)->font; }
void Grid::set_cell_font(int row, int col, const Font& f) {
  cell(row, col)->font = f;
  touch();
}
// The pointer leads into the cell itself: clearing the cell, replacing its picture, removing its
// row or resizing the columns can end its life.
const pic::Picture* Grid::cell_picture(int row, int col) const {
  const Cell* c = cell(row, col);
  return c->picture ? &*c->picture : nullptr;
}
void Grid::set_cell_picture(int row, int col, const pic::Picture& p) {
  cell(row, col)->picture = p;
  touch();
}
int Grid::cell_picture_alignment(int row, int col) const { return cell(row, col)->picture_alignment; }
void Grid::set_cell_picture_alignment(int row, int col, int a) {
  cell(row, col)->picture_alignment = a;
  touch();
}
int Grid::cell_alignment(int row, int col) const { return cell(row, col)->alignment; }
void Grid::set_cell_alignment(int row, int col, int a) {
  cell(row, col)->alignment = a;
  touch();
}

// Handles the four arrows and ignores other keys. The shift state is unused, so shift with an
// arrow moves the cell instead of extending the selection, and on_click does not fire.
void Grid::default_key_down(int key_code, int) {
  if (st_.rows == 0 || st_.cols == 0) return;
  int r = st_.row, c = st_.col;
  if (key_code == vbKeyDown) r = std::min(st_.rows - 1, r + 1);
  else if (key_code == vbKeyUp) r = std::max(st_.fixed_rows, r - 1);
  else if (key_code == vbKeyRight) c = std::min(st_.cols - 1, c + 1);
  else if (key_code == vbKeyLeft) c = std::max(st_.fixed_cols, c - 1);
  else return;
  st_.row = st_.row_sel = r;
  st_.col = st_.col_sel = c;
  touch();
}

}  // namespace ui
