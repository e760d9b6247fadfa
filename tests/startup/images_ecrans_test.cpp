// The pictures of the till's registered screens, each one opened on a new data folder: the ones
// its shown controls and grid cells hold are the screens' own, never the generic stand-in disc,
// and a period's calendar icon lies under none of its date fields.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "common/base/globals.h"
#include "common/framework/images.h"
#include "common/posts/fin_programme.h"
#include "common/session/CAISSE_session.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/headless.h"
#include "tests/startup/parcours_ecrans.h"

namespace {

// The stand-ins a form shows: one "control (picture name)" each, the hidden controls left out.
std::string remplacees_montrees(const ui::Form& f) {
  std::string out;
  auto note = [&out](const ui::Control& c, const pic::Picture* p, const std::string& ou) {
    if (p && !p->empty() && !p->stand_in().empty()) out += " " + c.full_name() + ou + " (" + p->stand_in() + ")";
  };
  for (const ui::Control* c : f.controls()) {
    if (!c->visible()) continue;
    switch (c->kind()) {
      case ui::Kind::button:
        note(*c, &static_cast<const ui::Button*>(c)->picture(), "");
        break;
      case ui::Kind::picture_box:
      case ui::Kind::image:
        note(*c, &static_cast<const ui::PictureBox*>(c)->picture(), "");
        break;
      case ui::Kind::grid: {
        const auto& grille = static_cast<const ui::Grid&>(*c);
        for (int r = 0; r < grille.rows(); ++r)
          for (int col = 0; col < grille.cols(); ++col)
            note(*c, grille.cell_picture(r, col), "(" + std::to_string(r) + "," + std::to_string(col) + ")");
        break;
      }
      default:
        break;
    }
  }
  return out;
}

bool meme_image_ecrans(const pic::Picture& a, const pic::Picture& b) {
  if (a.empty() || a.width() != b.width() || a.height() != b.height()) return false;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.point(x, y) != b.point(x, y)) return false;
  return true;
}

// The period's calendar icons a form shows under one of its text boxes (the date fields): one
// "icon under box" each.
std::string icones_date_couvertes(const ui::Form& f) {
  const pic::Picture calendrier = images::image_ressource("imgdate");
  std::string out;
  for (const ui::Control* i : f.controls()) {
    if (!i->shown() || (i->kind() != ui::Kind::image && i->kind() != ui::Kind::picture_box)) continue;
    if (!meme_image_ecrans(static_cast<const ui::PictureBox*>(i)->picture(), calendrier)) continue;
    for (const ui::Control* t : f.controls())
      if (t->shown() && t->kind() == ui::Kind::text_box && t->left() < i->left() + i->width() &&
          i->left() < t->left() + t->width() && t->top() < i->top() + i->height() && i->top() < t->top() + t->height())
        out += " " + i->full_name() + " sous " + t->full_name();
  }
  return out;
}

// Every screen of the registry opened on a new data folder: none asks a picture that falls to the
// stand-in or shows one, and the calendar icon of a period stands clear of its date fields,
// whatever control holds it.
TEST(ImagesEcrans, EveryRegisteredScreenShowsItsOwnPicturesClearOfItsDateFields) {
  testsupport::ParcoursEcrans parcours;
  ui::Headless& host = *parcours.host;
  host.respond(
      "form97",
      [](ui::Driver& d) {
        d.key(ui::vbKeyReturn);
        if (d.form().loaded()) d.key(ui::vbKeyEscape);
      },
      0);
  const pic::Picture calendrier = images::image_ressource("imgdate");
  std::map<std::string, std::string> remplacees;
  std::string couvertes;
  int vus = 0, icones = 0;
  for (const std::string& nom : CAISSE::ecrans_enregistres()) {
    host.respond(nom, [&](ui::Driver& d) {
      ++vus;
      if (const std::string r = remplacees_montrees(d.form()); !r.empty()) remplacees[nom] += r;
      if (const std::string r = icones_date_couvertes(d.form()); !r.empty()) couvertes += nom + " :" + r + "\n";
      for (const ui::Control* c : d.form().controls())
        if (c->kind() == ui::Kind::image && c->shown() &&
            meme_image_ecrans(static_cast<const ui::PictureBox*>(c)->picture(), calendrier))
          ++icones;
      d.key(ui::vbKeyEscape);
    });
    fin_programme::reinitialise();
    images::noms_remplaces().clear();
    try {
      CAISSE::montre_ecran_enregistre(nom);
    } catch (const std::exception&) {
      // A screen that cannot open on a new folder is the Escape walk's concern.
    }
    // Asked by the screen, shown or not: a picture that fell to the stand-in.
    for (const std::string& n : images::noms_remplaces()) remplacees[nom] += " [" + n + "]";
  }
  fin_programme::reinitialise();
  std::string texte;
  for (const auto& [nom, r] : remplacees) texte += nom + " :" + r + "\n";
  EXPECT_EQ(texte, "") << "écrans qui montrent l'image de remplacement";
  EXPECT_EQ(couvertes, "") << "écrans dont les dates couvrent leur icône";
  EXPECT_GT(vus, 100);
  EXPECT_GT(icones, 0);
}

}  // namespace
