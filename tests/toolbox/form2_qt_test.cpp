// The toolbox drawn by the Qt host offscreen at the work area of a 1280 x 1024 and a 1920 x 1080
// screen: the pictures stay in the build folder ("form2_qt_1280.png", "form2_qt_1920.png"), the
// visible controls do not overlap, and the group, entry and favourite captions are drawn.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>

#include "common/base/globals.h"
#include "common/integrity/Modclclry.h"
#include "common/posts/conversion_jpeg.h"
#include "common/stores/CAIS_INI.h"
#include "platform/ui/qt/qt_host.h"
#include "tests/support/tempdir.h"
#include "till/toolbox/form2.h"

namespace {

bool recouvre(const ui::Control& a, const ui::Control& b) {
  return a.left() < b.left() + b.width() && b.left() < a.left() + a.width() && a.top() < b.top() + b.height() &&
         b.top() < a.top() + a.height();
}

// The caption and icon of a button place stand on its face: one control with it.
bool meme_bouton(const ui::Control& a, const ui::Control& b) {
  auto bouton = [](const ui::Control& c) {
    return c.name() == "bt_prog" || c.name() == "im_prog" || c.name() == "li_prog";
  };
  return bouton(a) && bouton(b) && a.index() == b.index();
}

TEST(Form2Qt, TheToolboxFitsBothScreensWithoutOverlap) {
  static int argc = 1;
  static char nom[] = "test";
  static char* argv[] = {nom, nullptr};
  QApplication app(argc, argv);
  testsupport::TempDir prog, donnees;
  g = Globals{};
  g.chemin_programme = prog.path();
  g.chemin_donnees = donnees.path();
  g.droits_utilisateur = std::string(60, '1');
  g.preparation_faite = -1;
  ASSERT_TRUE(Modclclry::prepare_cle(true));
  conversion_jpeg::lanceur() = [] { return false; };
  for (const auto& [largeur, echelle] : {std::pair{1280, 1280.0 / 1024}, {1920, 1080.0 / 738}}) {
    ui::QtHost host(echelle);
    ui::set_host(&host);
    form2& f = ui::the<form2>();
    f.show();
    f.montre_groupe(7);
    const pic::Picture image = host.grab(f);
    image.save_png(QCoreApplication::applicationDirPath().toStdString() + "/form2_qt_" + std::to_string(largeur) +
                   ".png");
    EXPECT_LE(image.width(), largeur);
    std::vector<const ui::Control*> visibles;
    for (const ui::Control* c : f.controls())
      if (c->visible() && c->kind() != ui::Kind::timer && c->width() > 0) visibles.push_back(c);
    for (size_t i = 0; i < visibles.size(); ++i)
      for (size_t j = i + 1; j < visibles.size(); ++j)
        if (!meme_bouton(*visibles[i], *visibles[j])) {
          EXPECT_FALSE(recouvre(*visibles[i], *visibles[j]))
              << visibles[i]->full_name() << " / " << visibles[j]->full_name();
        }
    EXPECT_TRUE(f.entree[0].visible());
    EXPECT_TRUE(f.favori[1].visible());
    f.unload();
    ui::set_host(nullptr);
  }
  conversion_jpeg::lanceur() = nullptr;
  CAIS_INI::ferme_parametres();
}

}  // namespace
