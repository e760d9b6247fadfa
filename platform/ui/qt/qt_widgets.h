// Typed access to the Qt host's widgets, for tests and program start-up code only.
#pragma once

#include <QRect>
#include <QWidget>

#include "platform/ui/qt/qt_host.h"

class QTableWidget;

namespace ui {

inline QWidget* qt_widget(const QtHost& h, const Control& c) { return static_cast<QWidget*>(h.widget_of(c)); }
inline QWidget* qt_window(const QtHost& h, const Form& f) { return static_cast<QWidget*>(h.window_of(f)); }
// Where the grid draws the picture of cell (row, col), in its viewport (empty when none).
QRect qt_cell_picture(const QTableWidget& t, int row, int col);

}  // namespace ui
