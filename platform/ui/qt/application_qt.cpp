/*
 * Starts Qt, installs the Qt host for the forms and runs the event loop until a polled condition
 * turns false.
 */
#include "platform/ui/qt/application_qt.h"

#include <QApplication>
#include <QTimer>

#include <clocale>

namespace ui {

ApplicationQt::ApplicationQt(int& argc, char** argv) : app_(std::make_unique<QApplication>(argc, argv)) {
  std::setlocale(LC_NUMERIC, "C");
  app_->setQuitOnLastWindowClosed(false);
  hote_ = std::make_unique<QtHost>();
  set_host(hote_.get());
}

int ApplicationQt::execute_tant_que(const std::function<bool()>& encore, int pas_ms) {
  QTimer veille;
  QObject::connect(&veille, &QTimer::timeout, app_.get(), [this, &encore] {
    if (!encore()) app_->quit();
  });
  // The first check comes one pas_ms after the start, not at once.
  veille.start(pas_ms);
  return app_->exec();
}

ApplicationQt::~ApplicationQt() {
  // A different host installed since then stays in place.
  if (&host() == hote_.get()) set_host(nullptr);
}

}  // namespace ui
