#include "till/article_catalogue/ficateg.h"

#include <array>
#include <initializer_list>
#include <string>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/gesart.h"
#include "common/framework/FORM31.h"
#include "common/framework/form97.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr std::array<ControlDef, 5> kControlesFicateg{{
    {"List1", 0, Kind::list_box, 240, 240, 4320, 4200, "", {"Arial", 10}},
    {"Label1", 0, Kind::label, 240, 4560, 4320, 300, "Nouvelle catégorie :", {"Arial", 9, true}},
    {"Text1", 0, Kind::text_box, 240, 4920, 4320, 375, "", {"Arial", 10}, "", {.max_length = 15}},
    {"Command1", 0, Kind::button, 240, 5460, 2085, 615, "Ajouter", {"Arial", 10, true}},
    {"Command1", 1, Kind::button, 2475, 5460, 2085, 615, "Fermer", {"Arial", 10, true}},
}};

// g.mode_appel that opens the window as a chooser.
constexpr int kModeChoixFicateg = 5552;

}  // namespace

ficateg::ficateg() : Form("ficateg") {
  move(left(), top(), 4800, 6540);
  apply(kControlesFicateg);
  Command1.on_click = [this](int i) {
    if (i == 0) {
      ajoute();
      return;
    }
    if (choix_) g.texte_travail.clear();
    unload();
  };
  List1.on_click = [this] {
    if (!choix_ || List1.list_index() < 0) return;
    g.texte_travail = List1.list(List1.list_index());
    unload();
  };
}

void ficateg::load() {
  FORM31::centre_fenetre(*this);
  set_caption("Catégories d'articles");
  choix_ = g.mode_appel == kModeChoixFicateg;
  g.mode_appel = 0;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Label1, &Text1, &Command1[0]}) c->set_visible(!choix_);
  Text1.set_text("");
  remplit();
}

void ficateg::remplit() {
  List1.clear();
  if (!GES_ART::ouvre_categories()) return;
  recfile::File& f = GES_ART::fichier_categories();
  for (int32_t i = 1; i <= g.fiche_categorie.nb_fiches && i + 1 <= f.count(); ++i)
    List1.add_item(txt::trim(enr_article::read(f, i + 1).reference));
}

void ficateg::ajoute() {
  const std::string nom = txt::trim(Text1.text());
  if (nom.empty()) return;
  for (int i = 0; i < List1.list_count(); ++i)
    if (txt::iequals(List1.list(i), nom)) {
      boite_message::message("Cette catégorie existe déja !");
      return;
    }
  enr_article c;
  c.reference = nom;
  c.zone_infos = std::string(101, ' ');
  if (GES_ART::fichier_categories().append_counted(gesart::offset_nb_articles, c.encode()) < 0) {
    boite_message::message("La catégorie n'a pas pu être enregistrée !");
    return;
  }
  Text1.set_text("");
  remplit();
}
