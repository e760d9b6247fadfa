// Typed access to the Qt host's widgets, for tests and program start-up code only.
#pragma once

#include <QWidget>

#include "platform/ui/qt/qt_host.h"

namespace ui {

inline QWidget* qt_widget(const QtHost& h, const Control& c) { return static_cast<QWidget*>(h.widget_of(c)); }
inline QWidget* qt_window(const QtHost& h, const Form& f) { return static_cast<QWidget*>(h.window_of(f)); }

}  // namespace ui
