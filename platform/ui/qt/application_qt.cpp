#include "platform/ui/qt/application_qt.h"

#include <QApplication>

#include <clocale>

namespace ui {

ApplicationQt::ApplicationQt(int& argc, char** argv) : app_(std::make_unique<QApplication>(argc, argv)) {
  std::setlocale(LC_NUMERIC, "C");
  app_->setQuitOnLastWindowClosed(false);
  hote_ = std::make_unique<QtHost>();
  set_host(hote_.get());
}

ApplicationQt::~ApplicationQt() {
  if (&host() == hote_.get()) set_host(nullptr);
}

}  // namespace ui
