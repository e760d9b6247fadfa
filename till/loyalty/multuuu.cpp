/*
 * Builds twenty keys and turns a click on one of them into an answer left in `g` before the form
 * unloads. load() settles the mode once, then fills the keys either from the users' parameters or
 * from one page of pass-card records. Both paths empty a key before filling it, and the filling
 * also looks into that key's held-ticket file to decide on the mark. `decalage_`, the number of
 * cards before the page, must stay in step with what the keys show, because choisit() adds it to
 * the key number to find the card.
 */
#include "till/loyalty/multuuu.h"

#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAIS_INI_fichiers.h"
#include "common/datafiles/datafile_records.h"
#include "common/documents/CBEAN13.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/peripherals/icc.h"
#include "common/stores/CAIS_INI.h"

namespace {

using ui::Kind;
using etapes::etape;

constexpr ui::FontDef kNomMultuuu{"Arial", 12, true};
constexpr ui::FontDef kTexteMultuuu{"Arial", 9.75, true};
constexpr int kGaucheMultuuu = 660, kHautMultuuu = 540, kLargeurMultuuu = 2505, kHauteurMultuuu = 1860,
              kEcartMultuuu = 300;

// Four rows of five keys: key k in column (k - 1) mod 5, row (k - 1) div 5.
const std::vector<ui::ControlDef>& controles_multuuu() {
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> v;
    for (int k = 1; k <= multuuu::nombre_touches; ++k) {
      // Key 7 falls in column 1, row 1: x = 660 + 2805 = 3465, y = 540 + 2160 = 2700.
      const int x = kGaucheMultuuu + ((k - 1) % 5) * (kLargeurMultuuu + kEcartMultuuu);
      const int y = kHautMultuuu + ((k - 1) / 5) * (kHauteurMultuuu + kEcartMultuuu);
      v.push_back({"ssu", k, Kind::shape, x, y, kLargeurMultuuu, kHauteurMultuuu});
      v.push_back({"sst", k, Kind::label, x + 120, y + 1020, kLargeurMultuuu - 240, 735, "", kNomMultuuu, "",
                   {.alignment = ui::vbCenter, .transparent = true}});
      v.push_back({"ssp", k, Kind::image, x + 900, y + 105, 735, 735, "", {}, "", {.stretch = true}});
      // The click area covers the whole key and is transparent, so the name and the mark stay
      // visible under it.
      v.push_back({"Label3", k, Kind::label, x, y, kLargeurMultuuu, kHauteurMultuuu, "", {}, "", {.transparent = true}});
    }
    // Just under the fourth row: 540 + 4 * 2160 = 9180. The page pictures and the two captions
    // share this band; load() shows one set or the other.
    const int bas = kHautMultuuu + 4 * (kHauteurMultuuu + kEcartMultuuu);
    v.push_back({"Image1", 0, Kind::image, kGaucheMultuuu, bas, 855, 855, "", {}, "", {.stretch = true}});
    v.push_back({"Image3", 0, Kind::image, 6900, bas, 855, 855, "", {}, "", {.stretch = true, .tooltip = "Sortie sans choix"}});
    v.push_back({"Image2", 0, Kind::image, 13080, bas, 855, 855, "", {}, "", {.stretch = true}});
    v.push_back({"Label2", 0, Kind::label, kGaucheMultuuu, bas, 13275, 375,
                 "Mode multi-utilisateurs avec infomations sur les tickets ouverts", kTexteMultuuu, "", {}});
    v.push_back({"Label1", 0, Kind::label, kGaucheMultuuu, bas + 480, 13275, 375,
                 "Cliquez sur l'utilisateur a afficher", kTexteMultuuu, "", {}});
    return v;
  }();
  return t;
}

// A parked ticket waits in held-ticket file `nom` when the count of its record 1 is above 0.
bool ticket_gare_multuuu(const std::string& nom) {
  const std::string chemin = recfile::resolve(fichier_donnees(nom));
  // A missing or too short file counts as no parked ticket, since the count takes the first 10
  // characters.
  if (!recfile::exists_at_least(chemin, 10)) return false;
  recfile::File f(chemin, 512);
  return txt::val(txt::left(f.read(1), 10)) > 0;
}

// The holder of pass card n: the first 40 characters of its record's text, trimmed.
std::string titulaire_multuuu(int n) {
  recfile::File& f = CAIS_INI::fichier_cartes_passages();
  // The record count is tested first, so a card whose record does not exist yet reads as a card
  // without a holder, and its key stays empty.
  if (!f.is_open() || n + 1 > f.count()) return {};
  return txt::trim(txt::left(enr_memo_long::read(f, n + 1).texte, 40));
}

}  // namespace

multuuu::multuuu() : Form("multuuu") {
  set_width(15360);
  set_height(11070);
  apply(controles_multuuu());
  Label3.on_click = [this](int i) { choisit(i); };
  Image1.on_click = [this] { page_precedente(); };
  Image2.on_click = [this] { page_suivante(); };
  Image3.on_click = [this] { sort_sans_choix(); };
}

std::string multuuu::code_carte(int n) {
  std::string code = "900000000" + txt::zeros(n, 3);
  // The EAN-13 result is picked up from g.texte_travail, a global other forms use for their
  // answers, so its value is saved here and put back once the code has been swapped out. Card 1
  // gives "900000000001", weighted sum 9 + 3 = 12, check digit 8: "9000000000018".
  const std::string travail = g.texte_travail;
  CBEAN13::calcule_ean13(code);
  std::swap(code, g.texte_travail);
  g.texte_travail = travail;
  return code;
}

void multuuu::load() {
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  etape([&] { Image3.set_picture(ressources().p11[129].picture()); });
  decalage_ = 0;
  etape([&] { Image1.set_picture(ressources().gflg.picture()); });
  etape([&] { Image2.set_picture(ressources().gfld.picture()); });
  mode_cartes_ = g.vente_en_attente_rapide != 0;
  Label1.set_visible(!mode_cartes_);
  Label2.set_visible(!mode_cartes_);
  Image1.set_visible(mode_cartes_);
  Image2.set_visible(mode_cartes_);
  Image3.set_visible(mode_cartes_);
  if (mode_cartes_) {
    CAIS_INI::ouvre_cartes_passages();
    charge_multipas();
    return;
  }
  // User 1 is named by parameter 210 and user 20 by parameter 229; user 1's held tickets are in
  // "A_Vd-01.wta".
  for (int u = 1; u <= nombre_touches; ++u) {
    vide_touche(u);
    const std::string nom = txt::trim(CAIS_INI::lit_parametre(209 + u));
    if (!nom.empty()) remplit_touche(u, nom, "A_Vd-" + txt::zeros(u, 2) + ".wta");
  }
}

void multuuu::vide_touche(int i) {
  sst[i].set_caption("");
  ssp[i].set_visible(false);
  ssu[i].set_fill_style(ui::vbDiagonalCross);
}

// Shows the mark but never hides it: vide_touche() must run first, or a key could keep the mark of
// the previous page's card.
void multuuu::remplit_touche(int i, const std::string& nom, const std::string& fichier_attente) {
  sst[i].set_caption(nom);
  ssu[i].set_fill_style(ui::vbFSSolid);
  if (ticket_gare_multuuu(fichier_attente)) {
    etape([&] { ssp[i].set_picture(ressources().p11[4].picture()); });
    ssp[i].set_visible(true);
  }
}

void multuuu::charge_multipas() {
  for (int i = 1; i <= nombre_touches; ++i) {
    const int n = decalage_ + i;
    vide_touche(i);
    const std::string nom = titulaire_multuuu(n);
    if (!nom.empty()) remplit_touche(i, nom, "A_Mtp-" + code_carte(n) + ".wta");
  }
}

void multuuu::choisit(int i) {
  // The caption is what tells a free key from a used one, in both modes.
  if (txt::trim(sst[i].caption()).empty()) {
    boite_message::message("Sélection invalide !");
    return;
  }
  if (mode_cartes_) {
    // On the second page `decalage_` is 20, so key 3 answers the code of card 23.
    g.carte_passe_courante = code_carte(decalage_ + i);
    unload();
    return;
  }
  if (g.nb_multi_utilisateurs == 0) return;
  g.multi_utilisateur_choisi = i;
  unload();
}

void multuuu::page_precedente() {
  if (decalage_ < 10) return;
  decalage_ -= 20;
  charge_multipas();
}

void multuuu::page_suivante() {
  // The offset takes the values 0, 20, 40, 60, 80; at 80 the keys show cards 81 to 100 and the
  // page no longer advances.
  if (decalage_ > 70) return;
  decalage_ += 20;
  charge_multipas();
}

void multuuu::sort_sans_choix() {
  // No card can have this code: even number 000 would end in check digit 1.
  g.carte_passe_courante = "9000000000000";
  unload();
}
