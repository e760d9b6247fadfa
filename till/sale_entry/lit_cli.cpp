/*
 * Lets the user pick a customer and leaves the answer as text in g.texte_travail. load builds the
 * screen, connects the controls, then fills maitre_ by the full list, a category or a typed
 * criterion. trie copies maitre_ into montree_, which the filter narrows and affiche_liste shows
 * one page at a time; selection_ is an index into montree_, not a row on the screen. Choosing,
 * cancelling and creating end in ferme, while a single category match stores its own answer and
 * lets Timer1 close the form.
 */
#include "till/sale_entry/lit_cli.h"

#include <string_view>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/customers/Module6.h"
#include "common/datafiles/GES_CLI.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/liste_tactile.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "till/customer_file/ccli.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr int kBoutonsLitCli = 7;

constexpr ui::Style style_lit_cli(bool visible, bool transparent = false, int alignement = -1) {
  ui::Style s;
  s.visible = visible;
  s.transparent = transparent;
  s.alignment = alignement;
  return s;
}

constexpr ui::Style filtre_lit_cli() {
  ui::Style s;
  s.border_style = 1;
  s.tab_index = 0;
  s.tooltip = "Tapez un critère de recherche d'utilisateur (nom, adresse,..)";
  return s;
}

// The screen as it stands after loading: the filter, the touch list's rows and letter keys, the
// button places.
const std::vector<ControlDef>& table_lit_cli() {
  // Built on the first call and shared by later ones, so it must hold nothing that depends on the
  // current sale.
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v;
    v.push_back({"Label1", 0, Kind::label, 330, 120, 2600, 360, "Critère de recherche", {"Arial", 11, true}});
    v.push_back({"Text1", 0, Kind::text_box, 3000, 40, 5000, 480, "", {"Arial", 14, true}, "", filtre_lit_cli()});
    v.push_back({"Label2", 0, Kind::label, 8200, 120, 3130, 360, "Retour aprés choix du client ", {"Arial", 10, true}, "",
                 style_lit_cli(false, true, 1)});
    v.push_back({"Timer1", 0, Kind::timer, 0, 0, 0, 0});
    liste_tactile::ajoute_lignes_touches(v);
    for (int i = 0; i < kBoutonsLitCli; ++i) {
      const int gauche = 330 + 1500 * i;
      v.push_back({"bt_prog", i, Kind::image, gauche, 9450, 1095, 1095, "", {}, "", style_lit_cli(false)});
      v.push_back({"im_prog", i, Kind::image, gauche + 300, 9540, 495, 495, "", {}, "", style_lit_cli(false)});
      v.push_back({"li_prog", i, Kind::label, gauche + 30, 10140, 1035, 255, "", {"Arial", 9.75, true}, "",
                   style_lit_cli(false, true, 2)});
    }
    return v;
  }();
  return t;
}

// A line padded with blanks or cut to 80 characters.
std::string sur_80(const std::string& ligne) { return txt::pad_right(txt::left(ligne, 80), 80); }

// The text takes exactly 80 characters, so ":" is at column 81 and the number starts at column 82
// whatever the length of the name; customer 42 ends the answer with ":42".
std::string resultat_lit_cli(const std::string& ligne, int32_t numero) {
  return sur_80(ligne) + ":" + std::to_string(numero);
}

std::string ligne_courte(const enr_fiche& f) { return txt::trim(f.nom) + " " + txt::trim(f.adresse_3); }

std::string ligne_longue(const enr_fiche& f) {
  return txt::trim(f.nom) + " " + txt::trim(f.adresse_1) + " " + txt::trim(f.adresse_3) + " (" +
         txt::trim(f.telephone) + ")";
}

// Everything the criteria search looks into, in lower case: the card's fields at their full
// width (a match may span two of them), then the customer's personal zones and "!".
std::string texte_recherche(const enr_fiche& f) {
  std::string t = f.nom + f.adresse_1 + f.adresse_2 + f.adresse_3 + f.zone_06 + f.telephone + f.bloc_notes;
  const int32_t lien = f.rang_zones_perso;
  // The link n points to record n + 1, so both bounds are checked before the read; a card without
  // a valid link is searched on its own fields alone.
  if (lien > 0 && lien + 1L <= Module6::fichier_fiches_adresse().count())
    t += txt::trim(Module6::lit_fiche_adresse(lien + 1L).texte) + "!";
  return txt::lcase(t);
}

using etapes::etape;

}  // namespace

lit_cli::lit_cli() : Form("lit_cli") {}

void lit_cli::load() {
  set_caption("Liste des Clients");
  set_key_preview(true);
  apply(table_lit_cli());
  etape([this] { gesecra::plein_ecran(*this); });
  etape([this] { gesecra::applique_couleurs(*this); });
  // Taken after the colours are applied and before a row is highlighted, since affiche_liste
  // passes it on as the normal row colour.
  couleur_lignes_ = zlis[1].fore_colour();
  g.page_liste_tactile = 0;
  etape([] { Module6::ouvre_zones_adresse(); });
  etape([] { Module6::ouvre_fiches_adresse(); });

  const bool caisse = g.choix_client_caisse != 0;
  // The first three digits are the place of the button, the same number as its case in `bouton`
  // below; moving a button means changing both.
  for (std::string_view b : {"000:124:Valider", "001:129:Annuler", "004:053:Recherc.", "005:141:Suite", "006:142:Retour"})
    etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  if (g.mode_commande != 0 || caisse) etape([this] { bouton_prog::affiche_bouton_prog(*this, "002:131:Créer"); });
  destination_ = 0;
  if (caisse) {
    Label2.set_visible(true);
    // Switch 32 sets the starting destination for a choice made at the till; otherwise it stays 0
    // and its label stays hidden.
    destination_ = m_switchi::lit_switch(32);
    etape([this] { affiche_im3(); });
  }
  etape([this] { liste_tactile::habille(lisbar, touche); });

  auto bouton = [this](int i) {
    switch (i) {
      case 0: valide_choix(); break;
      case 1: annule_choix(); break;
      case 2: cree_client(); break;
      case 3: bascule_destination(); break;
      case 4: recherche_criteres(); break;
      case 5: page_suivante(); break;
      case 6: page_precedente(); break;
      default: break;
    }
  };
  // The image and its label share one handler, so a touch on either does the same.
  bt_prog.on_click = bouton;
  li_prog.on_click = bouton;
  liste_tactile::branche(touche, toucc, lisbar, zlis, [this](int j) { touche_lettre(j); },
                         [this](int k) { marque_ligne(k); }, [this](int k) { choisit_ligne(k); });
  Text1.on_change = [this] { filtre(); };
  Text1.on_key_down = [this](int& code, int) {
    if (code == ui::vbKeyDown || code == ui::vbKeyUp) {
      selection_ = liste_tactile::deplace_courante(selection_, montree_.size(), code);
    } else if (code == ui::vbKeyEscape) {
      // Setting the code to 0 uses up the key, so it has no further effect in the text box.
      code = 0;
      abandon_echap();
    } else if (code == ui::vbKeyReturn) {
      code = 0;
      if (selection_ >= 0 && !txt::trim(montree_[size_t(selection_)].texte).empty()) valide_choix();
    }
  };
  // Stopped before the list is filled, because liste_categorie may start the timer and a later
  // stop would cancel that closing.
  Timer1.set_interval(0);
  Timer1.on_timer = [this] {
    Timer1.set_interval(0);
    unload();
  };

  maitre_.clear();
  montree_.clear();
  selection_ = -1;
  // The request decides the first list. "#CICC#Pro" lists the category "pro", the text from
  // character 7 on; with no known request, switch 56 chooses between the criteria prompt and the
  // full list.
  const std::string demande = g.texte_travail;
  if (demande == "#ACC#DIR#145#") {
    // If the prompt is left empty the picker opens with no rows, as maitre_ has just been cleared.
    recherche_criteres();
  } else if (txt::starts_with(demande, "#CICC#")) {
    liste_categorie(txt::lcase(txt::trim(txt::mid(demande, 7))));
  } else if (m_switchi::lit_switch(56) != 0) {
    recherche_criteres();
  } else {
    liste_normale();
  }
  affiche_liste();
  if (Text1.visible()) Text1.set_focus();
}

void lit_cli::ajoute(const std::string& texte, int32_t numero) { maitre_.push_back({texte, numero}); }

// Sorting moves the rows, so the old selection would point to another customer and is dropped.
void lit_cli::trie() {
  liste_tactile::trie(maitre_);
  montree_ = maitre_;
  selection_ = -1;
}

void lit_cli::liste_normale() {
  const bool longue = txt::val(CAIS_INI::lit_parametre(34)) != 0;
  const int32_t n = GES_CLI::nombre_clients();
  for (int32_t i = 1; i <= n; ++i) {
    const enr_fiche f = GES_CLI::lit_fiche_client(i);
    if (txt::trim(f.nom).empty() || GES_CLI::fiche_supprimee(f)) continue;
    // The card's rank i travels with the text, so that sorting and filtering do not lose which
    // customer a row stands for.
    ajoute(longue ? ligne_longue(f) : ligne_courte(f), i);
  }
  trie();
}

void lit_cli::liste_categorie(const std::string& critere) {
  const int32_t n = GES_CLI::nombre_clients();
  for (int32_t i = 1; i <= n; ++i) {
    const enr_fiche f = GES_CLI::lit_fiche_client(i);
    if (txt::trim(f.nom).empty() || GES_CLI::fiche_supprimee(f)) continue;
    // An empty criterion keeps every named card that is not deleted. The criterion must already be
    // in lower case, as only the category is converted here.
    if (txt::instr(txt::lcase(f.categorie), critere) == 0 && !critere.empty()) continue;
    ajoute(ligne_courte(f), i);
  }
  trie();
  g.texte_travail.clear();
  // A single match is answered at once, with 80 blanks in place of the name. This runs inside
  // load, so the closing is left to the timer rather than unloading a form still being loaded.
  if (maitre_.size() != 1) return;
  g.texte_travail = std::string(80, ' ') + ":" + std::to_string(maitre_[0].numero);
  Timer1.set_interval(50);
}

void lit_cli::filtre() {
  // The filter starts from maitre_ each time, so rows come back when a letter is erased.
  montree_ = liste_tactile::filtre(maitre_, Text1.text());
  g.page_liste_tactile = 0;
  affiche_liste();
  // The first match becomes the selection, so Enter can take it without a row being touched.
  selection_ = montree_.empty() ? -1 : 0;
}

void lit_cli::recherche_criteres() {
  boite_message::message(
      "Entrez un critère de recherche divers (Nom, Adresse, N° téléphone, zone personnelle,..) et cliquez sur (OK) ou "
      "appuyez sur (Entrée) ?",
      129);
  const std::string reponse = txt::trim(g.msg_texte);
  // An empty answer leaves the list and the filter box as they were.
  if (reponse.empty()) return;
  Label1.set_visible(false);
  // From here the box no longer handles keys, and form_key_down takes over Escape.
  Text1.set_visible(false);
  const std::string critere = txt::lcase(reponse);
  maitre_.clear();
  const int32_t n = GES_CLI::nombre_clients();
  for (int32_t i = 1; i <= n; ++i) {
    const enr_fiche f = GES_CLI::lit_fiche_client(i);
    if (GES_CLI::fiche_supprimee(f) || texte_recherche(f).find(critere) == std::string::npos) continue;
    ajoute(ligne_longue(f), i);
  }
  trie();
  affiche_liste();
}

void lit_cli::affiche_liste() {
  for (int k = 1; k <= liste_tactile::lignes_page; ++k) {
    const size_t i = liste_tactile::indice_rang(g.page_liste_tactile, k);
    // Rows beyond the end of the list are blanked, or they would keep the text of the previous
    // page.
    zlis[k].set_caption(i < montree_.size() ? montree_[i].texte : "");
  }
  liste_tactile::colore_courante(zlis, g.page_liste_tactile, selection_, couleur_lignes_);
}

void lit_cli::marque_ligne(int k) {
  const int i = liste_tactile::ligne_du_rang(g.page_liste_tactile, k, montree_.size());
  // A negative index means the row holds no customer; the selection then stays.
  if (i < 0) return;
  selection_ = i;
  affiche_liste();
}

void lit_cli::affiche_im3() {
  bouton_prog::affiche_bouton_prog(*this, destination_ != 0 ? "003:143:Caisse" : "003:103:Client");
}

void lit_cli::bascule_destination() {
  destination_ = destination_ == 0 ? 1 : 0;
  affiche_im3();
}

void lit_cli::page_suivante() {
  ++g.page_liste_tactile;
  affiche_liste();
}

void lit_cli::page_precedente() {
  if (g.page_liste_tactile > 0) --g.page_liste_tactile;
  affiche_liste();
}

// The key only edits the filter text; narrowing the list is the work of Text1.on_change.
void lit_cli::touche_lettre(int j) { Text1.set_text(liste_tactile::apres_touche(Text1.text(), j)); }

// Every answer given by a button, key or row passes here. The timer is stopped so that a closing
// still pending from liste_categorie does not fire as well.
void lit_cli::ferme(const std::string& resultat) {
  g.texte_travail = resultat;
  Timer1.set_interval(0);
  unload();
}

void lit_cli::valide_choix() {
  // Confirming without a valid selection gives the same empty answer as cancelling.
  if (selection_ < 0 || selection_ >= static_cast<int>(montree_.size())) {
    ferme("");
    return;
  }
  const Ligne& l = montree_[size_t(selection_)];
  ferme(resultat_lit_cli(l.texte, l.numero));
}

void lit_cli::choisit_ligne(int k) {
  const size_t i = liste_tactile::indice_rang(g.page_liste_tactile, k);
  // k is checked before zlis[k] is read and i before montree_[i]; a touch on a blank row closes
  // with an empty answer.
  if (k < 1 || k > liste_tactile::lignes_page || i >= montree_.size()) {
    ferme("");
    return;
  }
  const std::string r = resultat_lit_cli(zlis[k].caption(), montree_[i].numero);
  // The digit of destination_ replaces column 79 of the padded text. The length does not change,
  // so ":" and the number keep their places.
  ferme(txt::left(r, 78) + txt::left(std::to_string(destination_), 1) + txt::mid(r, 80));
}

void lit_cli::annule_choix() { ferme(""); }

// 85 blanks rather than an empty text, so the answer to Escape can be told from that of the cancel
// button.
void lit_cli::abandon_echap() { ferme(std::string(85, ' ')); }

void lit_cli::cree_client() {
  std::string ligne;
  if (g.choix_client_caisse != 0) {
    g.champ_recherche = "#C#";
  } else if (selection_ >= 0 && selection_ < static_cast<int>(montree_.size())) {
    ligne = montree_[size_t(selection_)].texte;
  }
  ui::the<ccli>().show_modal();
  // The number given is g.nb_clients as it stands once ccli has closed, that is, the last card of
  // the file by count.
  ferme(resultat_lit_cli(ligne, g.nb_clients));
}

// Closed by its close box, the picker chose nothing.
void lit_cli::query_unload(int&, int mode) {
  // Only the close box clears the answer; an unload started by ferme or the timer comes with
  // another mode and must keep what was stored.
  if (mode == ui::vbFormControlMenu) g.texte_travail.clear();
}

void lit_cli::form_key_down(int& key_code, int) {
  // Once the filter box is hidden by a criteria search, Escape still leaves the picker.
  if (key_code == ui::vbKeyEscape && !Text1.visible()) {
    // Reached only while the box is hidden, since its own handler deals with Escape otherwise and
    // the picker would be closed twice.
    key_code = 0;
    abandon_echap();
  }
}
