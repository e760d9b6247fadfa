/*
 * Shows the suppliers as a touch list and hands the chosen one to the caller as text in
 * g.texte_travail. Loading lays out the controls, wires their events and reads the supplier cards
 * once into a sorted master list; each change of the search text derives the displayed list from
 * that master, and one page of it is drawn at a time. The current line is an index into the
 * displayed list, not a screen row, so it has to be set again whenever that list is replaced. The
 * choices and cancellations handled here all store their answer first and then unload the form.
 */
#include "common/articles/lit_fou.h"

#include <string_view>
#include <utility>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/gesecra.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr int kBoutonsLitFou = 4;

constexpr ui::Style recherche_lit_fou() {
  ui::Style s;
  s.border_style = 1;
  s.tab_index = 0;
  s.back = 0x00FFFF;  // yellow
  s.tooltip = "Tapez un critère de recherche d'utilisateur (nom, adresse,..)";
  return s;
}

const std::vector<ControlDef>& table_lit_fou() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid.
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v;
    v.push_back({"Label1", 0, Kind::label, 330, 120, 2600, 360, "Critère de recherche", {"Arial", 11, true}});
    v.push_back({"Text1", 0, Kind::text_box, 3000, 40, 5000, 480, "", {"Arial", 14, true}, "", recherche_lit_fou()});
    liste_tactile::ajoute_lignes_touches(v);
    // Places 0 to 3 fall at 330, 1830, 3330 and 4830.
    for (int i = 0; i < kBoutonsLitFou; ++i) bouton_prog::ajoute_place_bouton(v, i, 330 + 1500 * i, 9450);
    return v;
  }();
  return t;
}

// The fixed width puts ":" at character 81 whatever the name's length: supplier 7 gives 80
// characters, then ":7".
std::string reponse_lit_fou(const std::string& ligne, int32_t numero) {
  return txt::pad_right(txt::left(ligne, 80), 80) + ":" + std::to_string(numero);
}

using etapes::etape;

}  // namespace

lit_fou::lit_fou() : Form("lit_fou") {}

// The separators are added even around empty fields, so a card with nothing filled in still gives
// "  ()", not a blank line.
std::string lit_fou::ligne_fournisseur(const enr_fiche& f) {
  return txt::trim(f.nom) + " " + txt::trim(f.adresse_3) + " (" + txt::trim(f.telephone) + ")";
}

// Record 1 is the header, so supplier k is read from record k + 1. The loop obeys both the
// header's count and the real file length: a count of 5 in a file of 4 records stops at supplier
// 3.
std::vector<std::pair<int32_t, enr_fiche>> lit_fou::fournisseurs_vivants() {
  std::vector<std::pair<int32_t, enr_fiche>> v;
  if (!GES_CLI::ouvre_fournisseurs()) return v;
  recfile::File& f = GES_CLI::fichier_fournisseurs();
  const int32_t n = enr_fiche::read(f, 1).nb_fiches;
  for (int32_t k = 1; k <= n && k + 1 <= f.count(); ++k) {
    enr_fiche fiche = enr_fiche::read(f, k + 1);
    if (!txt::starts_with(fiche.nom, "(NUL)")) v.emplace_back(k, std::move(fiche));
  }
  return v;
}

void lit_fou::load() {
  set_caption("Liste des Fournisseurs");
  apply(table_lit_fou());
  etape([this] { gesecra::plein_ecran(*this); });
  etape([this] { gesecra::applique_couleurs(*this); });
  // Taken after the colours are applied, since affiche_liste passes it on as the ordinary line
  // colour.
  couleur_lignes_ = zlis[1].fore_colour();
  page_ = 0;
  courante_ = -1;
  for (std::string_view b : {"000:124:Valider", "001:129:Annuler", "002:141:Suite", "003:142:Retour"})
    etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  etape([this] { liste_tactile::habille(lisbar, touche); });

  auto bouton = [this](int i) {
    switch (i) {
      case 0: valide_choix(); break;
      case 1: annule_choix(); break;
      case 2: page_suivante(); break;
      case 3: page_precedente(); break;
      default: break;
    }
  };
  bt_prog.on_click = bouton;
  li_prog.on_click = bouton;
  liste_tactile::branche(touche, toucc, lisbar, zlis, [this](int j) { touche_lettre(j); },
                         [this](int k) { marque(k); }, [this](int k) { choisit(k); });
  Text1.on_change = [this] { filtre(); };
  Text1.on_key_down = [this](int& code, int) {
    if (code == ui::vbKeyDown || code == ui::vbKeyUp) {
      // Down from no current line takes the first.
      if (code == ui::vbKeyDown && courante_ < 0 && !montree_.empty()) courante_ = 0;
      else courante_ = liste_tactile::deplace_courante(courante_, montree_.size(), code);
    } else if (code == ui::vbKeyEscape) {
      code = 0;
      ferme(std::string(85, ' '));
    } else if (code == ui::vbKeyReturn) {
      code = 0;
      if (courante_ >= 0 && !txt::trim(montree_[size_t(courante_)].texte).empty()) valide_choix();
    }
  };

  maitre_.clear();
  // The supplier number travels with its text, so neither sorting nor filtering loses the link to
  // the card.
  for (const auto& [k, fiche] : fournisseurs_vivants()) maitre_.push_back({ligne_fournisseur(fiche), k});
  liste_tactile::trie(maitre_);
  montree_ = maitre_;
  Text1.set_text("");
  affiche_liste();
  Text1.set_focus();
}

void lit_fou::filtre() {
  // Starts from the master list, not from the lines on show, so taking a character off brings
  // lines back.
  montree_ = liste_tactile::filtre(maitre_, Text1.text());
  page_ = 0;
  affiche_liste();
  courante_ = montree_.empty() ? -1 : 0;
}

void lit_fou::affiche_liste() {
  for (int k = 1; k <= liste_tactile::lignes_page; ++k) {
    // Rows past the end are blanked: with 20 lines, the second page shows 6 and clears 8.
    const size_t i = liste_tactile::indice_rang(page_, k);
    zlis[k].set_caption(i < montree_.size() ? montree_[i].texte : "");
  }
  liste_tactile::colore_courante(zlis, page_, courante_, couleur_lignes_);
}

void lit_fou::marque(int k) {
  const int i = liste_tactile::ligne_du_rang(page_, k, montree_.size());
  if (i < 0) return;
  courante_ = i;
  affiche_liste();
}

// Paging leaves courante_ alone, so "Valider" still returns the current line even when it is on
// another page.
void lit_fou::page_suivante() {
  ++page_;
  affiche_liste();
}

void lit_fou::page_precedente() {
  if (page_ > 0) --page_;
  affiche_liste();
}

// Does not filter by itself: the list follows through Text1's on_change handler.
void lit_fou::touche_lettre(int j) { Text1.set_text(liste_tactile::apres_touche(Text1.text(), j)); }

void lit_fou::ferme(const std::string& resultat) {
  g.texte_travail = resultat;
  unload();
}

void lit_fou::valide_choix() {
  if (courante_ < 0 || courante_ >= static_cast<int>(montree_.size())) {
    ferme("");
    return;
  }
  const Ligne& l = montree_[size_t(courante_)];
  ferme(reponse_lit_fou(l.texte, l.numero));
}

void lit_fou::annule_choix() { ferme(""); }

void lit_fou::choisit(int k) {
  if (k < 1 || k > liste_tactile::lignes_page) return;
  const size_t i = liste_tactile::indice_rang(page_, k);
  if (i >= montree_.size()) return;
  // The text comes from the row as drawn and the number from the list, so the two agree only while
  // the screen shows page_ of montree_.
  ferme(reponse_lit_fou(zlis[k].caption(), montree_[i].numero));
}
