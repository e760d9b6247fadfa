// The currencies and VAT screen drawn by the Qt host offscreen at the work area of a 1280 x 1024
// and a 1920 x 1080 screen, main screen and country panel: the pictures stay in the build folder
// ("form16_qt_1280.png", "form16_pays_qt_1280.png"...), and the visible controls do not overlap
// except where the screen lays one on another (a button's face, icon and caption).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>

#include "common/base/globals.h"
#include "common/stores/CAIS_INI.h"
#include "platform/ui/qt/qt_host.h"
#include "tests/support/tempdir.h"
#include "till/toolbox/Form16.h"

namespace {

bool recouvre(const ui::Control& a, const ui::Control& b) {
  return a.left() < b.left() + b.width() && b.left() < a.left() + a.width() && a.top() < b.top() + b.height() &&
         b.top() < a.top() + a.height();
}

bool meme_bouton(const ui::Control& a, const ui::Control& b) {
  auto bouton = [](const ui::Control& c) {
    return c.name() == "bt_prog" || c.name() == "im_prog" || c.name() == "li_prog";
  };
  return bouton(a) && bouton(b) && a.index() == b.index();
}

// The visible controls of a view; a panel's frame holds the panel's controls.
void sans_recouvrement(const Form16& f) {
  std::vector<const ui::Control*> visibles;
  for (const ui::Control* c : f.controls())
    if (c->visible() && c->kind() != ui::Kind::timer && c->kind() != ui::Kind::frame && c->width() > 0 &&
        c->left() >= 0)
      visibles.push_back(c);
  for (size_t i = 0; i < visibles.size(); ++i)
    for (size_t j = i + 1; j < visibles.size(); ++j)
      if (!meme_bouton(*visibles[i], *visibles[j])) {
        EXPECT_FALSE(recouvre(*visibles[i], *visibles[j])) << visibles[i]->full_name() << " / " << visibles[j]->full_name();
      }
}

TEST(Form16Qt, TheScreenAndItsCountryPanelFitBothScreens) {
  static int argc = 1;
  static char nom[] = "test";
  static char* argv[] = {nom, nullptr};
  QApplication app(argc, argv);
  testsupport::TempDir prog, donnees;
  g = Globals{};
  g.chemin_programme = prog.path();
  g.chemin_donnees = donnees.path();
  ASSERT_TRUE(CAIS_INI::ouvre_parametres());
  for (int i = 0; i < 20; ++i) {
    CAIS_INI::ecrit_parametre(100 + i, "Famille " + std::string(1, char('A' + i)));
    CAIS_INI::ecrit_parametre(140 + i, "20.000");
  }
  CAIS_INI::ecrit_parametre(35, "#D#€");
  CAIS_INI::ecrit_parametre(36, "#D#Eur");
  const std::string dossier = QCoreApplication::applicationDirPath().toStdString() + "/";
  for (const auto& [largeur, echelle] : {std::pair{1280, 1280.0 / 1024}, {1920, 1080.0 / 738}}) {
    ui::QtHost host(echelle);
    ui::set_host(&host);
    Form16& f = ui::the<Form16>();
    f.show();
    pic::Picture image = host.grab(f);
    image.save_png(dossier + "form16_qt_" + std::to_string(largeur) + ".png");
    EXPECT_LE(image.width(), largeur);
    sans_recouvrement(f);

    f.Command2.user_click();
    f.sel_pays(3);
    host.sync();
    image = host.grab(f);
    image.save_png(dossier + "form16_pays_qt_" + std::to_string(largeur) + ".png");
    EXPECT_TRUE(f.Picture2[11].visible());

    f.unload();
    ui::set_host(nullptr);
  }
  CAIS_INI::ferme_parametres();
}

}  // namespace
