// The grid: rows and columns of text cells, fixed (header) rows and columns, widths,
// alignments, cell colours, fonts and pictures, a current cell and a selection.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/ui/control.h"
#include "platform/picture/picture.h"

namespace ui {

class Grid : public Control {
 public:
  Grid(Form& f, std::string name, int index = 0);

  int rows() const { return st_.rows; }
  int cols() const { return st_.cols; }
  // Changing the size keeps the cells that remain.
  void set_rows(int n);
  void set_cols(int n);
  int fixed_rows() const { return st_.fixed_rows; }
  int fixed_cols() const { return st_.fixed_cols; }
  void set_fixed_rows(int n);
  void set_fixed_cols(int n) { st_.fixed_cols = n; touch(); }

  std::string text_matrix(int row, int col) const;
  void set_text_matrix(int row, int col, std::string_view v);
  // The current cell's text.
  // An empty grid (no voucher kind listed yet) has no current cell: its text is empty.
  std::string text() const override {
    return st_.rows == 0 || st_.cols == 0 ? std::string() : text_matrix(st_.row, st_.col);
  }
  void set_text(std::string_view v) override { set_text_matrix(st_.row, st_.col, v); }
  // Adds a row of tab-separated cells at the end (or before `at`).
  void add_item(std::string_view tab_separated, int at = -1);
  void remove_item(int row);
  // Empties every cell (sizes stay).
  void clear();

  int col_width(int col) const;  // twips; -1 = default width
  void set_col_width(int col, int twips);
  int col_alignment(int col) const;
  void set_col_alignment(int col, int a);
  int row_height(int row) const;
  void set_row_height(int row, int twips);

  // Current cell and selection (from the current cell to row_sel / col_sel).
  int row() const { return st_.row; }
  int col() const { return st_.col; }
  void set_row(int r);
  void set_col(int c);
  int row_sel() const { return st_.row_sel; }
  int col_sel() const { return st_.col_sel; }
  void set_row_sel(int r) { st_.row_sel = r; touch(); }
  void set_col_sel(int c) { st_.col_sel = c; touch(); }
  int top_row() const { return st_.top_row; }
  void set_top_row(int r) { st_.top_row = r; touch(); }
  // The first scrollable column in view: the columns between the fixed ones and it are scrolled
  // out of view (the fixed columns stay); 0, or any column up to the fixed ones, scrolls nothing.
  int left_col() const { return st_.left_col; }
  void set_left_col(int c) { st_.left_col = c; touch(); }
  // Redrawing switched off, the host keeps showing the grid as it was until it is on again.
  bool redraw() const { return st_.redraw; }
  void set_redraw(bool on) { st_.redraw = on; touch(); }
  // The row and column under a point (twips inside the grid), with the fixed cells first and the
  // scrolled ones from top_row and left_col; -1 past the last.
  int row_at(int y) const;
  int col_at(int x) const;
  // The user clicks a cell: it becomes current, the selection starts there, on_click fires.
  void click_cell(int row, int col);

  // Cell looks; colours -1 = the grid's own.
  Colour cell_back_colour(int row, int col) const;
  void set_cell_back_colour(int row, int col, Colour c);
  Colour cell_fore_colour(int row, int col) const;
  void set_cell_fore_colour(int row, int col, Colour c);
  std::optional<Font> cell_font(int row, int col) const;
  void set_cell_font(int row, int col, const Font& f);
  const pic::Picture* cell_picture(int row, int col) const;
  void set_cell_picture(int row, int col, const pic::Picture& p);
  // Where the cell's picture sits, a grid code; -1 = at the cell's alignment, as its text.
  int cell_picture_alignment(int row, int col) const;
  void set_cell_picture_alignment(int row, int col, int a);
  // Grid codes (flexAlignLeftCenter...); -1 = the column's, and a column's -1 = left.
  int cell_alignment(int row, int col) const;
  void set_cell_alignment(int row, int col, int a);

  // Colours of the fixed cells and of the selection.
  Colour back_colour_fixed() const { return st_.back_fixed; }
  void set_back_colour_fixed(Colour c) { st_.back_fixed = c; touch(); }
  Colour fore_colour_fixed() const { return st_.fore_fixed; }
  void set_fore_colour_fixed(Colour c) { st_.fore_fixed = c; touch(); }
  Colour back_colour_sel() const { return st_.back_sel; }
  void set_back_colour_sel(Colour c) { st_.back_sel = c; touch(); }
  Colour fore_colour_sel() const { return st_.fore_sel; }
  void set_fore_colour_sel(Colour c) { st_.fore_sel = c; touch(); }
  int grid_lines() const { return st_.grid_lines; }
  void set_grid_lines(int v) { st_.grid_lines = v; touch(); }
  // Colour of the lines between cells; -1 for the host's own.
  Colour grid_colour() const { return st_.grid_colour; }
  void set_grid_colour(Colour c) { st_.grid_colour = c; touch(); }

  void default_key_down(int key_code, int shift) override;
  void save_design() override { Control::save_design(); design_st_ = st_; }
  void restore_design() override { Control::restore_design(); st_ = design_st_; }

 private:
  struct Cell {
    std::string text;
    Colour back = -1, fore = -1;
    std::optional<Font> font;
    std::optional<pic::Picture> picture;
    int alignment = -1;
    int picture_alignment = -1;
  };
  Cell* cell(int row, int col);
  const Cell* cell(int row, int col) const;
  void check(int row, int col) const;
  struct State {
    int rows = 2, cols = 2, fixed_rows = 1, fixed_cols = 1;
    std::vector<std::vector<Cell>> cells = std::vector<std::vector<Cell>>(2, std::vector<Cell>(2));
    std::vector<int> col_width = {-1, -1}, col_alignment = {-1, -1}, row_height = {-1, -1};
    int row = 1, col = 1, row_sel = 1, col_sel = 1, top_row = 1, left_col = 0, grid_lines = 1;
    bool redraw = true;
    Colour back_fixed = colour_button_face, fore_fixed = colour_window_text;
    Colour back_sel = rgb(49, 106, 197), fore_sel = colour_window;
    Colour grid_colour = -1;
  } st_, design_st_;
};

}  // namespace ui
