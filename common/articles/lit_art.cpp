/*
 * Shows a paged, filtered list of articles and answers the one picked in g.texte_travail, which on
 * entry holds the mode. load chooses the list for that mode; the keyword and multi-criteria
 * searches can replace it through remplit. maitre_ holds the full sorted list and montree_ the
 * part that passes the text filter; selection_ is an index into montree_, or -1, so it must be
 * reset when montree_ changes. affiche_liste draws the page from these and must follow a change to
 * them. The picks and cancellations made by button or Escape go through ferme, which sets the
 * answer and then unloads.
 */
#include "common/articles/lit_art.h"

#include <initializer_list>
#include <string_view>
#include <utility>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/liste_tactile.h"
#include "common/framework/images.h"
#include "common/peripherals/icc.h"
#include "common/stores/m_switchi.h"

namespace {

using ui::ControlDef;
using ui::Kind;
using Ligne = listes_articles::Ligne;

constexpr int kPanneauGaucheLitArt = 2400;

// The order is that of listes_articles::Options: the same index serves the caption, the tick and
// the option.
constexpr const char* kOptionsLitArt[7] = {
    " Inclure la référence alphanumérique",
    " Inclure les zones parametrables",
    " Inclure les zones détail ",
    " Inclure le nom du fournisseur",
    " Inclure la zone unité (Mètres, litres,..)",
    " Inclure a zone colisage",
    " Inclure le bloc-note de la fiche article",
};

// The screen after loading: rows, letter keys (each key of a row 200 twips lower than its left
// neighbour), the filter, the button places, and the multi-criteria panel over the whole screen.
const std::vector<ControlDef>& table_lit_art() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v;
    v.push_back({"Label1", 0, Kind::label, 330, 120, 3300, 360, "Saisissez un critère de recherche", {"Arial", 10, true}, "",
                 {.transparent = true}});
    v.push_back({"Text1", 0, Kind::text_box, 3700, 40, 5000, 480, "", {"Arial", 14, true}, "",
                 {.border_style = 1, .tab_index = 0}});
    liste_tactile::ajoute_lignes_touches(v);
    // The buttons from left to right. The last two, 6 and 7, stand 2000 further right: place 3 is
    // at 4830 and place 4 at 8330.
    const int places[] = {0, 4, 2, 3, 6, 7};
    for (int p = 0; p < 6; ++p) bouton_prog::ajoute_place_bouton(v, places[p], 330 + 1500 * p + (p >= 4 ? 2000 : 0), 9450);
    v.push_back({"Frame1", 0, Kind::frame, 0, 0, 15315, 10815, "Recherche multi-critères", {"Arial", 12, true}, "",
                 {.visible = false}});
    v.push_back({"Image1", 0, Kind::image, 600, 720, 1500, 1500, "", {}, "", {.stretch = true}});
    v.push_back({"Label2", 0, Kind::label, kPanneauGaucheLitArt, 720, 12300, 900,
                 "Entrez différents mots clés séparés par des espaces, tous ces mots clés devront être présents dans les "
                 "zones sélectionnées ci-dessous pour que la fiche article soit sélectionnée dans la liste",
                 {"Arial", 11, true}, "", {.transparent = true, .word_wrap = true}});
    v.push_back({"Text2", 0, Kind::text_box, kPanneauGaucheLitArt, 1740, 12300, 480, "", {"Arial", 14, true}, "",
                 {.border_style = 1}});
    v.push_back({"Label3", 0, Kind::label, kPanneauGaucheLitArt, 2340, 12300, 300,
                 "Cliquez sur le bouton rechercher ou appuyez sur la touche (Entrée) pour lancer la recherche",
                 {"Arial", 9.75, false}, "", {.transparent = true}});
    for (int i = 0; i < 7; ++i) {
      v.push_back({"oui", i, Kind::image, kPanneauGaucheLitArt, 3060 + 660 * i, 1125, 300, "", {}, "", {.stretch = true}});
      v.push_back({"Label4", i, Kind::label, kPanneauGaucheLitArt + 1300, 3030 + 660 * i, 9000, 360, kOptionsLitArt[i],
                   {"Arial", 11, true}, "", {.transparent = true}});
    }
    // Buttons 1 and 8 belong to the multi-criteria panel; the constructor attaches them to its
    // frame.
    bouton_prog::ajoute_place_bouton(v, 1, kPanneauGaucheLitArt, 7800);
    bouton_prog::ajoute_place_bouton(v, 8, kPanneauGaucheLitArt + 1500, 7800);
    return v;
  }();
  return t;
}

// The answer is the text cut or padded to 80 characters, a colon, then the tag, so a reader finds
// the number from character 82. Article 12 ends in ":12" and consignment article 12 in ":1000012".
std::string resultat_lit_art(const std::string& texte, int32_t tag) {
  return txt::pad_right(txt::left(texte, 80), 80) + ":" + std::to_string(tag);
}

using etapes::etape;

}  // namespace

lit_art::lit_art() : Form("lit_art") {
  set_caption("Liste des Articles");
  set_key_preview(true);
  apply(table_lit_art());
  // Held by Frame1, these controls appear and disappear with the panel, so the code elsewhere only
  // switches the frame.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Image1, &Label2, &Text2, &Label3}) c->set_holder(&Frame1);
  for (int i = 0; i < 7; ++i) {
    oui[i].set_holder(&Frame1);
    Label4[i].set_holder(&Frame1);
  }
  // A button is made of three controls, and the three must have the same holder.
  for (int i : {1, 8})
    for (ui::Control* c : std::initializer_list<ui::Control*>{&bt_prog[i], &im_prog[i], &li_prog[i]}) c->set_holder(&Frame1);
  auto bouton = [this](int i) {
    switch (i) {
      case 0: montre_multicritere(); break;
      case 1: rech_multic(); break;
      case 2: page_suivante(); break;
      case 3: page_precedente(); break;
      case 4: recherche_mot_cle(); break;
      case 6: annule_choix(); break;
      case 7: valide_choix(); break;
      case 8: ferme_multicritere(); break;
      default: break;
    }
  };
  bt_prog.on_click = bouton;
  li_prog.on_click = bouton;
  // marque_ligne just makes a row the current line, while choisit_ligne answers with it and
  // closes.
  liste_tactile::branche(touche, toucc, lisbar, zlis, [this](int j) { touche_lettre(j); },
                         [this](int k) { marque_ligne(k); }, [this](int k) { choisit_ligne(k); });
  oui.on_click = [this](int i) { bascule_option(i); };
  Label4.on_click = [this](int i) { bascule_option(i); };
  Text1.on_change = [this] { filtre(); };
  Text1.on_key_down = [this](int& code, int) {
    if (code == ui::vbKeyDown || code == ui::vbKeyUp) {
      // The arrows move the current line within the filtered list and leave the typed text alone.
      selection_ = liste_tactile::deplace_courante(selection_, montree_.size(), code);
      affiche_liste();
    } else if (code == ui::vbKeyReturn) {
      code = 0;
      // Enter with no current line, or on a blank one, does nothing. The index is usable here
      // because remplit and filtre reset selection_ whenever they replace montree_.
      if (selection_ >= 0 && !txt::trim(montree_[size_t(selection_)].texte).empty()) valide_choix();
    }
  };
  Text2.on_key_down = [this](int& code, int) {
    if (code != ui::vbKeyReturn) return;
    code = 0;
    rech_multic();
  };
}

void lit_art::load() {
  // Must be read before g.texte_travail is cleared below. The padding gives three characters even
  // for an empty request, which then falls to the normal list.
  const std::string mode = txt::left(g.texte_travail + "   ", 3);
  // Closed any way but a choice, the picker answers no choice.
  g.texte_travail.clear();
  etape([this] { gesecra::plein_ecran(*this); });
  etape([this] { gesecra::applique_couleurs(*this); });
  // Taken after the screen colours are applied, so that affiche_liste can pass on the ordinary row
  // colour when it highlights the current line.
  couleur_lignes_ = zlis[1].fore_colour();
  page_ = 0;
  for (std::string_view b : {"000:053:Multicrit", "001:053:Recherc.", "002:141:Suite", "003:142:Retour", "004:127:Recherc.",
                             "006:129:Annuler", "007:124:Valider", "008:108:Fin"})
    etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  Frame1.set_visible(false);
  etape([this] { Image1.set_picture(images::charge_image("kq_img_142.gif")); });
  options_ = listes_articles::lit_options();
  etape([this] { affiche_oui(); });
  etape([this] { liste_tactile::habille(lisbar, touche); });

  maitre_.clear();
  montree_.clear();
  selection_ = -1;
  location_ = mode == "#L#";
  g.nb_articles = listes_articles::nombre_articles();
  const bool sans_composes = g.sans_composes != 0;
  // This mode opens on the panel with an empty list; rows come once a search is run.
  if (mode == "#5#") {
    montre_multicritere();
    return;
  }
  if (mode == "#B#") {
    etape([this] { remplit(listes_articles::liste_billets()); });
  } else if (mode == "#L#") {
    // With switch 71 on, the normal list is not loaded: the rows are first drawn empty and a
    // keyword is then asked for.
    etape([this] { remplit(listes_articles::liste_location()); });
  } else if (m_switchi::lit_switch(71) == 0) {
    etape([&] {
      std::vector<Ligne> v = listes_articles::liste_normale(g.lettre_liste_articles, sans_composes);
      // With switch 48 on, the consignment articles are added before remplit, so they are sorted
      // in among the others.
      if (m_switchi::lit_switch(48) != 0)
        for (Ligne& d : listes_articles::liste_depots()) v.push_back(std::move(d));
      remplit(std::move(v));
    });
  }
  affiche_liste();
  if (m_switchi::lit_switch(71) != 0) recherche_mot_cle();
  if (Text1.visible()) Text1.set_focus();
}

// Takes over a new list, sorts it and shows it unfiltered with no current line. The drawing is
// left to the caller, which must call affiche_liste.
void lit_art::remplit(std::vector<Ligne> lignes) {
  liste_tactile::trie(lignes);
  maitre_ = std::move(lignes);
  montree_ = maitre_;
  selection_ = -1;
}

// Filters from maitre_ and not from the lines shown, so removing a character brings lines back.
// The first match becomes the current line, which lets Enter choose it straight away.
void lit_art::filtre() {
  montree_ = liste_tactile::filtre(maitre_, Text1.text());
  page_ = 0;
  selection_ = montree_.empty() ? -1 : 0;
  affiche_liste();
}

void lit_art::affiche_liste() {
  for (int k = 1; k <= lignes_page; ++k) {
    const size_t j = liste_tactile::indice_rang(page_, k);
    // Rows beyond the end of the list are blanked, otherwise they would keep the text of the
    // previous page.
    zlis[k].set_caption(j < montree_.size() ? montree_[j].texte : "");
  }
  // No article to rent at all: the rows say how an article becomes one (they choose nothing).
  if (location_ && maitre_.empty()) {
    zlis[1].set_caption("Aucun article n'est à louer.");
    zlis[2].set_caption("Sur la fiche de l'article, choisissez l'unité « Location » (Unités spécifiques)");
    zlis[3].set_caption("puis enregistrez la fiche : il apparaît ici.");
  }
  // The current line (a click, Up, Down; Enter and "Valider" choose it) stands out in its row.
  liste_tactile::colore_courante(zlis, page_, selection_, couleur_lignes_);
}

void lit_art::marque_ligne(int k) {
  // A rank with no line behind it gives a negative index, and the current line stays where it was.
  const int i = liste_tactile::ligne_du_rang(page_, k, montree_.size());
  if (i < 0) return;
  selection_ = i;
  affiche_liste();
}

void lit_art::page_suivante() {
  ++page_;
  affiche_liste();
}

void lit_art::page_precedente() {
  if (page_ > 0) --page_;
  affiche_liste();
}

// The key only edits the text of Text1; the filtering belongs to that box's on_change handler.
void lit_art::touche_lettre(int j) { Text1.set_text(liste_tactile::apres_touche(Text1.text(), j)); }

void lit_art::recherche_mot_cle() {
  boite_message::message("Entrez un critère de recherche pour la fiche article ?", 129);
  if (txt::trim(g.msg_texte).empty()) return;
  // Lower case is required by both searches below, which lower the names but not the word.
  const std::string mot = txt::lcase(txt::trim(g.msg_texte));
  // Emptied before the new list is put in place, so that an old filter text does not stand over
  // rows it was not applied to.
  if (!Text1.text().empty()) Text1.set_text("");
  std::vector<Ligne> v;
  etape([&] { v = listes_articles::recherche_mot_cle(mot, g.sans_composes != 0); });
  if (m_switchi::lit_switch(48) != 0)
    etape([&] {
      for (Ligne& d : listes_articles::liste_depots(mot)) v.push_back(std::move(d));
    });
  remplit(std::move(v));
  affiche_liste();
}

// The answer is set before unload, and query_unload clears it only for a close from the window's
// menu.
void lit_art::ferme(const std::string& resultat) {
  g.texte_travail = resultat;
  unload();
}

void lit_art::valide_choix() {
  if (selection_ < 0 || selection_ >= static_cast<int>(montree_.size())) return;
  const Ligne& l = montree_[size_t(selection_)];
  ferme(resultat_lit_art(l.texte, l.numero));
}

void lit_art::choisit_ligne(int k) {
  const size_t j = liste_tactile::indice_rang(page_, k);
  // The instruction rows shown when nothing is for rent have no line in montree_, so the last test
  // makes them choose nothing.
  if (k < 1 || k > lignes_page || j >= montree_.size()) return;
  ferme(resultat_lit_art(zlis[k].caption(), montree_[j].numero));
}

void lit_art::annule_choix() { ferme(""); }

// Escape answers 85 blanks where "Annuler" answers an empty text, so a caller can tell the two
// apart by length but must trim to treat them alike.
void lit_art::abandonne() { ferme(std::string(85, ' ')); }

void lit_art::montre_multicritere() {
  // Over the picker's own buttons, which their display brought to the front.
  Frame1.zorder(0);
  Frame1.set_visible(true);
  Text2.set_focus();
}

// Runs with the options as ticked at that moment, saved or not. The result replaces the whole
// list, and the panel closes even when nothing was found.
void lit_art::rech_multic() {
  const std::vector<std::string> mots = listes_articles::mots_cles(Text2.text());
  std::vector<Ligne> v;
  etape([&] { v = listes_articles::recherche_multicritere(mots, options_, g.sans_composes != 0); });
  remplit(std::move(v));
  Frame1.set_visible(false);
  affiche_liste();
}

// Button 8 is the way out that stores the options. If the write fails a message says so and the
// panel closes all the same.
void lit_art::ferme_multicritere() {
  if (!listes_articles::sauve_options(options_))
    boite_message::message("Les options de la recherche n'ont pas pu être enregistrées.");
  Frame1.set_visible(false);
}

// The change stays in options_, where the next search uses it, until ferme_multicritere stores it.
void lit_art::bascule_option(int i) {
  if (i < 0 || i >= static_cast<int>(options_.size())) return;
  options_[size_t(i)] = !options_[size_t(i)];
  affiche_oui();
}

void lit_art::affiche_oui() {
  for (int i = 0; i < 7; ++i) oui[i].set_picture(ressources().oui[options_[size_t(i)] ? 1 : 0].picture());
}

// Key preview is on, so Escape acts from either text box. With the panel open it leaves the whole
// picker, not just the panel.
void lit_art::form_key_down(int& key_code, int) {
  if (key_code != ui::vbKeyEscape) return;
  key_code = 0;
  abandonne();
}

// Closing from the window's own menu answers an empty text. Other closings keep the answer that
// ferme has just set.
void lit_art::query_unload(int&, int mode) {
  if (mode == ui::vbFormControlMenu) g.texte_travail.clear();
}
