// A program's run in real windows: the Qt application, which does not end when its last window
// closes (each program decides when it ends), with the C library's number texts kept in the "C"
// form (Qt takes the user's locale for them too), and the Qt host set as the forms' host until
// the object goes.
#pragma once

#include <functional>
#include <memory>

#include "platform/ui/qt/qt_host.h"

class QApplication;

namespace ui {

class ApplicationQt {
 public:
  // `argc` must outlive the object (the program's own).
  ApplicationQt(int& argc, char** argv);
  ~ApplicationQt();
  ApplicationQt(const ApplicationQt&) = delete;
  ApplicationQt& operator=(const ApplicationQt&) = delete;

  QApplication& app() { return *app_; }
  // Runs the event loop while `encore` answers true, asked every `pas_ms` milliseconds; answers
  // the loop's exit code.
  int execute_tant_que(const std::function<bool()>& encore, int pas_ms = 100);
  QtHost& hote() { return *hote_; }

 private:
  std::unique_ptr<QApplication> app_;
  std::unique_ptr<QtHost> hote_;
};

}  // namespace ui
