/*
 * Prints barcode labels of one article, drawn directly on the current printer and laid out from a
 * stored sheet format. Opening the window restores the three list choices from a short stored
 * string, and "Fin" writes them back. A print run selects the printer, makes sure a format is
 * stored, turns the number and first position into pages and cells, then draws each cell. The
 * drawing takes the article from the global number and the choices from the window's controls, so
 * both count at the moment of printing.
 */
#include "till/article_tools/etiqrapid.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "common/articles/format_etiquettes.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/documents/CBEAN13.h"
#include "common/framework/FORM31.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/printers/choix_printer.h"
#include "common/printers/gesimpr.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/Module1.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/print/printer.h"

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;
namespace fe = format_etiquettes;

// The index of an entry, not its text, is stored and tested when a label is drawn. Reordering a
// list changes what the choices already saved mean.
constexpr const char* kZone1Etiqrapid[] = {"Code Famille", "Prix à l'unité", "Ne rien imprimer"};
constexpr const char* kZone2Etiqrapid[] = {"Référence Alphanumérique", "Unité calculée (Ex : Prix / prix au kilo)",
                                           "Ne rien imprimer"};
// The size is read back from the text itself, so each entry must begin with its number: "10
// points" gives 10.
constexpr const char* kTaillesEtiqrapid[] = {"6 points", "7 points", "8 points", "9 points", "10 points", "12 points"};
constexpr double kMargeEtiqrapid = 20;
// Width kept free on the right: the price ends this far before the label's edge, and the
// designation is shortened until it leaves as much.
constexpr double kRetraitDroitEtiqrapid = 100;

// The table is built on the first call and then shared by each later window.
const std::vector<ControlDef>& table_etiqrapid() {
  static const std::vector<ControlDef> t = [] {
    const ui::FontDef f{"Arial", 9, true};
    std::vector<ControlDef> v;
    X_CAIS_22::ajoute_places_cadre(v);
    // Title and tick box stand clear of the skin's border.
    v.push_back({"Label3", 0, Kind::label, 540, 480, 7200, 420, "Impression d'étiquettes articles", {"Arial", 12, true},
                 "", {.transparent = true}});
    const char* legendes[] = {" Première zone gauche", " Deuxième zone gauche", " Taille de l'écriture"};
    const char* listes[] = {"Combo1", "Combo2", "Combo3"};
    // Rows are 480 apart, so the lists stand at 1080, 1560 and 2040, with each caption 30 lower
    // than its list.
    for (int i = 0; i < 3; ++i) {
      v.push_back({"Label4", i, Kind::label, 420, 1110 + 480 * i, 2160, 300, legendes[i], f, "", {.transparent = true}});
      v.push_back({listes[i], 0, Kind::combo_box, 2670, 1080 + 480 * i, 5025, 315, "", f });
    }
    v.push_back({"Check1", 0, Kind::check_box, 540, 2670, 7155, 315, "Ne pas imprimer la lettre devant la famille", f});
    // Hidden and without a caption: the print run ticks it when the sheet format is landscape.
    v.push_back({"Check2", 0, Kind::check_box, 0, 0, 300, 300, "", f, "", {.visible = false}});
    v.push_back({"Label4", 3, Kind::label, 420, 3150, 6240, 300, " Nombre d'étiquettes à imprimer", f, "",
                 {.transparent = true}});
    v.push_back({"Text1", 0, Kind::text_box, 6750, 3120, 945, 360, "1", f});
    v.push_back({"Label4", 4, Kind::label, 420, 3660, 6240, 300, " Position de la première étiquette libre sur la planche",
                 f, "", {.transparent = true}});
    v.push_back({"Text2", 0, Kind::text_box, 6750, 3630, 945, 360, "1", f});
    bouton_prog::ajoute_place_bouton(v, 3, 450, 4620);
    bouton_prog::ajoute_place_bouton(v, 2, 1680, 4620);
    bouton_prog::ajoute_place_bouton(v, 1, 3420, 4620);
    bouton_prog::ajoute_place_bouton(v, 0, 6660, 4620);
    return v;
  }();
  return t;
}

// Fills a list and selects the entry whose index is the stored digit. A blank or an index outside
// the list selects the first entry: '4' in a list of three gives 0.
void remplit_etiqrapid(ui::ComboBox& c, const char* const* textes, int n, char choix) {
  c.clear();
  for (int i = 0; i < n; ++i) c.add_item(textes[i]);
  const int k = choix == ' ' ? 0 : static_cast<int>(txt::val(std::string(1, choix)));
  c.set_list_index(k >= 0 && k < n ? k : 0);
}

std::string montant_etiqrapid(double v) { return money::text(v, CAISSE::decimales_format(g.format_montant)); }

}  // namespace

etiqrapid::etiqrapid() : Form("etiqrapid") {
  move(left(), top(), 8265, 6375);
  set_caption("Etiquettes");
  apply(table_etiqrapid());
  for (ui::ComboBox* c : {&Combo1, &Combo2, &Combo3}) c->set_style(2);  // a choice of the list only
  // The picture and the caption of a button lead to the same action.
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
}

void etiqrapid::load() {
  etape([&] {
    X_CAIS_22::place_cadre_habillage(*this);
    FORM31::centre_fenetre(*this);
  });
  etape([&] { gesecra::applique_couleurs(*this); });
  // Padding to three characters lets the three indexings below work when nothing, or a shorter
  // value, has been stored.
  const std::string choix = txt::pad_right(Module1::lit_reglage(cle_choix), 3);
  remplit_etiqrapid(Combo1, kZone1Etiqrapid, 3, choix[0]);
  remplit_etiqrapid(Combo2, kZone2Etiqrapid, 3, choix[1]);
  remplit_etiqrapid(Combo3, kTaillesEtiqrapid, 6, choix[2]);
  // The leading number is the index that bouton() receives for that button.
  for (const char* b : {"000:108:Fin", "001:099:Imprime", "002:049:Outils", "003:125:Sel.Impr"})
    etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
}

void etiqrapid::bouton(int i) {
  switch (i) {
    case 0: enregistre_choix(); break;
    case 1: imprime_etiquettes(); break;
    case 2:
      g.decalage_format_etiquettes = 0;
      CAISSE::montre_ecran_enregistre("gesetic");
      break;
    case 3: gesimpr::ouvre(); break;
    default: break;
  }
}

// One digit is stored per list: indexes 1, 0 and 4 give "104". A list without a selection returns
// -1, raised to 0 because a minus sign would shift the digits after it. A list must therefore stay
// within ten entries.
void etiqrapid::enregistre_choix() {
  const std::string valeur = std::to_string(std::max(Combo1.list_index(), 0)) +
                             std::to_string(std::max(Combo2.list_index(), 0)) +
                             std::to_string(std::max(Combo3.list_index(), 0));
  // A failed save is reported, but the window closes all the same.
  if (!Module1::ecrit_reglage(cle_choix, valeur))
    boite_message::message("Les choix des étiquettes n'ont pas pu être enregistrés !");
  unload();
}

void etiqrapid::imprime_etiquettes() {
  // True only when a printer is assigned and could be selected; only then does `fin` switch back
  // to the invoice printer.
  const bool role = g.imprimante_redir_3 != -1 && choix_printer::selectionne_position(g.imprimante_redir_3);
  // Has to run on each way out from here on, or the orientation and printer chosen for the labels
  // would stay in force for later documents.
  auto fin = [&] {
    print::current().set_orientation(print::Orientation::portrait);
    if (role) choix_printer::selectionne_imprimante_factures();
  };
  // A slot without a font counts as a format not yet set up, so the editor is shown before the
  // format is read below.
  if (!fe::texte_stocke(fe::slot_articles, fe::police)) {
    g.decalage_format_etiquettes = 0;
    etape([] { CAISSE::montre_ecran_enregistre("gesetic"); });
  }
  const double nombre = txt::val(Text1.text());
  // Refused before anything is drawn. The message spells out the limit, so it has to change
  // together with `maximum`.
  if (nombre > maximum) {
    boite_message::message("100 etiquettes maximum !");
    fin();
    return;
  }
  const int premiere = static_cast<int>(txt::val(Text2.text()));
  const double taille = txt::val(Combo3.text());
  if (fe::paysage(fe::slot_articles)) Check2.set_value(1);
  const fe::Planche planche = fe::planche_slot(fe::slot_articles);
  // The user counts positions from 1 and the layout from 0: position 5 skips four cells, and an
  // empty box skips none. A fraction of a label is dropped, 2.7 giving 2.
  const fe::Disposition d =
      fe::dispose(nombre < 1 ? 0 : static_cast<int>(nombre), std::max(premiere - 1, 0), planche.lignes, planche.colonnes);
  print::Printer& p = print::current();
  std::string erreur;
  // `k` runs on across the pages and the inner loop takes the run of places belonging to the
  // current page. This relies on the places being in page order.
  size_t k = 0;
  for (int page = 1; page <= d.pages && k < d.places.size(); ++page) {
    if (Check2.value() != 0) p.set_orientation(print::Orientation::landscape);
    for (; k < d.places.size() && d.places[k].page == page; ++k)
      etape([&] {
        dessine_etiquette(planche.x(d.places[k].colonne), planche.y(d.places[k].ligne), planche.largeur,
                          planche.hauteur, taille);
      });
    // The first error is kept for the message; the remaining pages are still tried.
    if (!p.end_doc() && erreur.empty()) erreur = p.error();
  }
  fin();
  if (!erreur.empty()) boite_message::message("Les étiquettes n'ont pas pu être imprimées : " + erreur);
}

void etiqrapid::dessine_etiquette(double x, double y, double largeur, double hauteur, double taille) {
  recfile::File& articles = gesart::fichier_articles();
  if (!articles.is_open()) gesart::ouvre_fichier_articles();
  // Record 1 is the file's header, so article 12 is in record 13, in the extension file too.
  const enr_article a = enr_article::read(articles, g.no_article + 1);
  const enr_article_ext e = enr_article_ext::read(gesart::fichier_articles_ext(), g.no_article + 1);
  // A missing font gives Arial here; one stored as blanks is caught where the font is set.
  const std::string police = txt::trim(fe::texte_stocke(fe::slot_articles, fe::police).value_or("Arial"));
  const std::string unite = txt::trim(lit_sous_champ(e.zone_complement, complement_article::unite));
  const std::string prix_unite = txt::trim(lit_sous_champ(e.zone_complement, complement_article::prix_unitaire));
  print::Printer& p = print::current();
  // Offsets count from the label's top left corner. An empty text is skipped and leaves the print
  // position alone.
  auto ecrit = [&](double dx, double dy, const std::string& texte) {
    if (texte.empty()) return;
    p.set_current_x(x + dx);
    p.set_current_y(y + dy);
    p.print(texte);
  };
  p.set_font_name(police.empty() ? "Arial" : police);
  p.set_font_size(taille);
  p.set_font_bold(false);

  std::string zone1;
  // Families A to T have their names in parameters 100 to 119, so "C" reads 102. Another letter,
  // or no family, leaves the zone empty.
  const int lettre = a.code_famille.empty() ? -1 : a.code_famille[0] - 'A';
  if (Combo1.list_index() == 0 && lettre >= 0 && lettre < 20) {
    const std::string nom = txt::trim(CAIS_INI::lit_parametre(100 + lettre));
    zone1 = Check1.value() != 0 ? nom : std::string(1, a.code_famille[0]) + "-" + nom;
  } else if (Combo1.list_index() == 1 && !prix_unite.empty()) {
    zone1 = prix_unite + " " + g.devise_libelle + " / " + unite;
  }
  ecrit(kMargeEtiqrapid, kMargeEtiqrapid, zone1);

  std::string zone2;
  if (Combo2.list_index() == 0) {
    zone2 = txt::trim(lit_sous_champ(a.zone_infos, infos_article::code_alpha));
  } else if (Combo2.list_index() == 1 && txt::val(prix_unite) != 0) {
    // The quantity is the sale price divided by the unit price: 3.00 at 12.00 per kg prints "0.250
    // kg". The test above also keeps a zero unit price out of the division.
    char t[64];
    std::snprintf(t, sizeof t, "%.3f", a.prix_vente / txt::val(prix_unite));
    zone2 = std::string(t) + " " + unite;
  }
  ecrit(kMargeEtiqrapid, 150, zone2);

  // Widths and heights are measured in the font in force, so size and weight must be set before
  // the price is measured.
  p.set_font_size(taille * 1.5);
  p.set_font_bold(true);
  const std::string prix = montant_etiqrapid(a.prix_vente) + " " + g.devise_libelle;
  // Tested on the formatted amount, so a price that rounds to zero is not printed either. Its
  // height is still measured below, which keeps the designation and barcode in place.
  if (txt::val(montant_etiqrapid(a.prix_vente)) != 0)
    ecrit(largeur - kRetraitDroitEtiqrapid - p.text_width(prix), kMargeEtiqrapid, prix);
  const double h1 = p.text_height(prix);

  p.set_font_size(taille);
  p.set_font_bold(false);
  std::string designation = txt::pad_right(a.designation, 40);
  // Cuts one character at a time from the end, the padding going first.
  while (!designation.empty() && p.text_width(designation) > largeur - kRetraitDroitEtiqrapid)
    designation = txt::left(designation, txt::len(designation) - 1);
  // "Ag" stands in for an emptied designation so that the line keeps its height.
  const double h2 = p.text_height(designation.empty() ? "Ag" : designation);
  if (!txt::trim(designation).empty()) ecrit(kMargeEtiqrapid, kMargeEtiqrapid + h1, designation);

  std::string code = CBEAN13::code_etiquette(a.reference);
  // The barcode follows the measured lines: with h1 at 300 and h2 at 200 it starts 20 + 300 + 200
  // + 20 = 540 below the label's top.
  CBEAN13::dessine_ean13(code, x + kMargeEtiqrapid, y + kMargeEtiqrapid + h1 + h2 + 20, 0.67 * hauteur - 100,
                         0.9 * largeur, 200);
}
