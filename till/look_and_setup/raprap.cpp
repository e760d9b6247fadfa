#include "till/look_and_setup/raprap.h"

#include <array>
#include <cctype>
#include <string>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/framework/FORM31.h"
#include "common/framework/form97.h"
#include "common/startup/CAISSE_demarrage.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr std::array<ControlDef, 4> kControlesRaprap{{
    {"Label1", 0, Kind::label, 240, 240, 6480, 600, "", {"Arial", 10, true}, "", {.word_wrap = true}},
    {"List1", 0, Kind::list_box, 240, 960, 6480, 4200, "", {"Arial", 10}},
    {"Command1", 0, Kind::button, 240, 5340, 3120, 615, "Placer", {"Arial", 10, true}},
    {"Command1", 1, Kind::button, 3600, 5340, 3120, 615, "Fermer", {"Arial", 10, true}},
}};

// The family key file's letter ("a" to "t") of a family text "A : ...", empty when none.
std::string lettre_famille_raprap(const std::string& famille) {
  const std::string t = txt::trim(famille);
  if (t.empty() || t[0] < 'A' || t[0] > 'T') return "";
  return std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(t[0]))));
}

bool article_valide_raprap(long n) {
  return gesart::article_complet(n) && n <= enr_article::read(gesart::fichier_articles(), 1).nb_fiches;
}

}  // namespace

raprap::raprap() : Form("raprap") {
  move(left(), top(), 7080, 6480);
  apply(kControlesRaprap);
  Command1.on_click = [this](int i) {
    if (i == 1) unload();
    else if (List1.list_index() >= 0 && place(List1.list_index())) unload();
  };
}

void raprap::load() {
  FORM31::centre_fenetre(*this);
  set_caption("Placement sur touche rapide");
  Label1.set_caption("");
  List1.clear();
  if (!article_valide_raprap(g.no_article)) return;
  const enr_article a = enr_article::read(gesart::fichier_articles(), g.no_article + 1);
  Label1.set_caption(txt::trim(a.designation) + "\r\nFamille : " + txt::trim(g.titre_dialogue));
  remplit();
}

// Opens the family's key file; the card's article record in g.fiche_article and the sales
// screen's family are kept, as the opener overwrites both.
bool raprap::ouvre_famille() {
  const std::string lettre = lettre_famille_raprap(g.titre_dialogue);
  if (lettre.empty()) return false;
  const enr_article fiche = g.fiche_article;
  const std::string famille = g.famille_touches;
  g.famille_touches = lettre;
  const bool ouvert = CAISSE::ouvre_touches_famille();
  g.fiche_article = fiche;
  g.famille_touches = famille;
  return ouvert;
}

void raprap::remplit() {
  List1.clear();
  if (!ouvre_famille()) return;
  recfile::File& f = CAISSE::fichier_touches_famille();
  for (int i = 0; i < kNbTouches && i + 2 <= f.count(); ++i) {
    const std::string d = txt::trim(enr_article::read(f, i + 2).designation);
    List1.add_item(std::to_string(i + 1) + " - " + (d.empty() ? "(libre)" : d));
  }
}

bool raprap::place(int index) {
  if (index < 0 || index >= kNbTouches) return false;
  if (!article_valide_raprap(g.no_article)) {
    boite_message::message("Cet article n'existe pas dans le fichier, placement impossible !");
    return false;
  }
  if (!ouvre_famille()) {
    boite_message::message("La famille de l'article n'a pas de touches rapides, placement impossible !");
    return false;
  }
  const enr_article a = enr_article::read(gesart::fichier_articles(), g.no_article + 1);
  recfile::File& f = CAISSE::fichier_touches_famille();
  enr_article touche = enr_article::read(f, index + 2);
  touche.reference = a.reference;
  touche.designation = a.designation;
  if (!touche.write(f, index + 2)) {
    boite_message::message("La touche rapide n'a pas pu être enregistrée !");
    return false;
  }
  remplit();
  return true;
}
