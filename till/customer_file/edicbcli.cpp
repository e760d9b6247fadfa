/*
 * Builds the list of customers whose bar-code cards are to be printed. List1 offers the customers
 * and List3 holds the selection; each line carries the customer's record number as item data,
 * which is what the saved selection relies on. Loading restores the last selection and closing
 * through the first button saves the present one. The ways of changing the selection or the label
 * format end in compte_etiquettes, which keeps the card and page counts in step with List3.
 */
#include "till/customer_file/edicbcli.h"

#include <cmath>

#include "common/articles/format_etiquettes.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/selection_clients.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/session/CAISSE_session.h"
#include "till/customer_file/cartes_clients.h"

namespace {

using ui::ControlDef;
using ui::Kind;
namespace cc = cartes_clients;

// format_credit compares the combo's text with this constant, so the entry added in load and the
// test have to share it.
constexpr const char* kFormatCreditEdicbcli = "Format carte de crédit 18 étiquettes/page A4";
constexpr const char* kFormatProgrammableEdicbcli = "Format étiquettes paramètrables (Bouton outils)";

const std::vector<ControlDef>& table_edicbcli() {
  // Built on the first call and kept for later ones.
  static const std::vector<ControlDef> t = [] {
    const ui::FontDef f{"Arial", 10, true};
    std::vector<ControlDef> v = {
        {"Label4", 0, Kind::label, 300, 150, 14700, 420, "Edition de Cartes clients (format crédit) avec codes barres",
         {"Arial", 14, true}, {}, {.alignment = ui::vbCenter}},
        {"Label1", 0, Kind::label, 300, 750, 6900, 300, "Liste des Clients", f},
        {"List1", 0, Kind::list_box, 300, 1080, 6900, 6900, "", f},
        {"Label2", 0, Kind::label, 7800, 750, 6900, 300, "Clients Sélectionnés pour l'édition", f},
        {"List3", 0, Kind::list_box, 7800, 1080, 6900, 6900, "", f},
        {"List2", 0, Kind::list_box, 14800, 1080, 200, 200, "", f, {}, {.visible = false}},
        {"Label3", 0, Kind::label, 300, 8100, 14400, 300,
         "Cliquez deux fois sur les noms pour les faire passer d'une liste à l'autre.", {"Arial", 9}},
        {"Combo1", 0, Kind::combo_box, 300, 8520, 6900, 360, "", f},
        {"Label5", 0, Kind::label, 7800, 8550, 1900, 300, " Nb de cartes : ", f},
        {"Label6", 0, Kind::label, 9700, 8550, 900, 300, "", f},
        {"Label8", 0, Kind::label, 10600, 8550, 700, 300, " soit", f},
        {"Label7", 0, Kind::label, 11300, 8550, 900, 300, "", f},
        {"Label9", 0, Kind::label, 12200, 8550, 2700, 300, " pages d'étiquettes A4", f},
    };
    // Seven button places, 1300 units apart: the first at 4000, the last at 11800.
    for (int i = 0; i < 7; ++i) bouton_prog::ajoute_place_bouton(v, i, 4000 + i * 1300, 9300);
    return v;
  }();
  return t;
}

}  // namespace

edicbcli::edicbcli() : Form("edicbcli") {
  set_caption("Edition de cartes clients code-barres sélectionnées");
  move(left(), top(), 15360, 11070);
  apply(table_edicbcli());
  // One handler serves bt_prog and li_prog, and the case numbers match the leading figures of the
  // button texts in load: "003:099:Imprimer" is case 3.
  auto bouton = [this](int i) {
    switch (i) {
      case 0: ferme_ecran(); break;
      case 1: efface_selection(); break;
      case 2: regle_format(); break;
      case 3: imprime_selection(); break;
      case 4: importe_selection(); break;
      case 5: selectionne_tous(); break;
      case 6: selectionne_plage(); break;
      default: break;
    }
  };
  bt_prog.on_click = bouton;
  li_prog.on_click = bouton;
  List1.on_dbl_click = [this] {
    const int i = List1.list_index();
    // The index is negative when no line is chosen.
    if (i < 0 || i >= List1.list_count()) return;
    // The line is copied, not moved: the customer stays in List1, and another double click adds
    // another card for the same customer.
    List3.add_item(List1.list(i));
    List3.set_item_data(List3.list_count() - 1, List1.item_data(i));
    compte_etiquettes();
  };
  List3.on_dbl_click = [this] {
    const int i = List3.list_index();
    if (i < 0 || i >= List3.list_count()) return;
    List3.remove_item(i);
    compte_etiquettes();
  };
  Combo1.on_click = [this] { compte_etiquettes(); };
}

void edicbcli::load() {
  etapes::etape([&] { gesecra::plein_ecran(*this); });
  etapes::etape([&] { gesecra::applique_couleurs(*this); });
  for (const char* b : {"000:108:Fin", "001:133:Effacer", "002:049:Outils", "003:099:Imprimer", "004:076:Import",
                        "005:014:Liste", "006:127:Recherc"})
    etapes::etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  // Zeroed before the format is read, so the test further down speaks of this load and not of an
  // earlier one.
  lignes_ = colonnes_ = 0;
  // The entries are added once; a later load finds them already there.
  if (Combo1.list_count() == 0) {
    Combo1.add_item(kFormatCreditEdicbcli);
    Combo1.add_item(kFormatProgrammableEdicbcli);
  }
  // Passing through -1 makes the choice of entry 0 a real change even if it was already selected.
  Combo1.set_list_index(-1);
  Combo1.set_list_index(0);
  lit_format();
  // Without rows or columns the format screen is opened so that they can be set, then the values
  // are read again. Loading goes on even if they are still 0.
  if (lignes_ == 0 || colonnes_ == 0) {
    g.decalage_format_etiquettes = format_etiquettes::slot_articles;
    etapes::etape([] { CAISSE::montre_ecran_enregistre("gesetic"); });
    lit_format();
  }
  set_mouse_pointer(ui::vbHourglass);
  List1.clear();
  const int32_t dernier = GES_CLI::nombre_clients();
  for (int32_t n = 1; n <= dernier; ++n) {
    const enr_fiche f = GES_CLI::lit_fiche_client(n);
    // Records without a name and deleted ones are not offered.
    if (txt::trim(f.nom).empty() || GES_CLI::fiche_supprimee(f)) continue;
    ajoute_client(List1, n, f);
  }
  List3.clear();
  // The saved lines are put back with the text they were stored with; the customer records are not
  // read again for them.
  for (const cc::Entree& e : cc::lit_selection(fichier_programme(cc::nom_selection))) {
    List3.add_item(e.texte);
    List3.set_item_data(List3.list_count() - 1, e.client);
  }
  set_mouse_pointer(ui::vbDefault);
  compte_etiquettes();
}

void edicbcli::lit_format() {
  lignes_ = static_cast<int>(format_etiquettes::valeur(format_etiquettes::slot_articles, format_etiquettes::lignes));
  colonnes_ = static_cast<int>(format_etiquettes::valeur(format_etiquettes::slot_articles, format_etiquettes::colonnes));
}

// Both the index and the text must match, so any other state of the combo falls back to the
// programmable format.
bool edicbcli::format_credit() const { return Combo1.list_index() == 0 && Combo1.text() == kFormatCreditEdicbcli; }

void edicbcli::ajoute_client(ui::ListBox& liste, int32_t n, const enr_fiche& f) {
  // The line and its record number are added together; a line without the number could not be
  // traced back to its customer.
  liste.add_item(cc::texte_entree(f));
  liste.set_item_data(liste.list_count() - 1, n);
}

void edicbcli::compte_etiquettes() {
  const int cartes = List3.list_count();
  // The credit format has a fixed number of cards per page, whereas the programmable one depends
  // on the label settings: 8 rows of 3 columns give 24.
  const int par_page = format_credit() ? cc::cartes_par_page_credit : lignes_ * colonnes_;
  Label6.set_caption(std::to_string(cartes));
  Label7.set_caption(std::to_string(cc::nb_pages(cartes, par_page)));
}

// Writes List3 as it stands, text and record number together. A failure is told, but does not keep
// ferme_ecran from closing the screen.
void edicbcli::sauve_liste() {
  std::vector<cc::Entree> s;
  for (int i = 0; i < List3.list_count(); ++i) s.push_back({List3.list(i), List3.item_data(i)});
  if (!cc::ecrit_selection(fichier_programme(cc::nom_selection), s))
    boite_message::message("La sélection n'a pas pu être enregistrée dans " + std::string(cc::nom_selection) + " !");
}

void edicbcli::ferme_ecran() {
  // Saved before the unload, since the selection is read from the list box itself.
  sauve_liste();
  unload();
}

void edicbcli::efface_selection() {
  boite_message::message("Confirmez l'annulation de la sélection ?", 4);
  if (g.msg_reponse != 6) return;
  // The list on screen is emptied; the saved file keeps the former selection until the screen is
  // closed through ferme_ecran.
  List3.clear();
  compte_etiquettes();
}

void edicbcli::regle_format() {
  g.decalage_format_etiquettes = format_etiquettes::slot_articles;
  etapes::etape([] { CAISSE::montre_ecran_enregistre("gesetic"); });
  // Rows and columns may have changed in the format screen, so they are read again before the page
  // count is worked out.
  lit_format();
  compte_etiquettes();
}

void edicbcli::selectionne_tous() {
  // Replaces the present selection rather than adding to it, which also avoids duplicates.
  List3.clear();
  const int32_t dernier = GES_CLI::nombre_clients();
  for (int32_t n = 1; n <= dernier; ++n) {
    const enr_fiche f = GES_CLI::lit_fiche_client(n);
    if (!GES_CLI::fiche_supprimee(f)) ajoute_client(List3, n, f);
  }
  compte_etiquettes();
}

void edicbcli::selectionne_plage() {
  const int32_t dernier = g.nb_fiches_clients;
  boite_message::message("Entrez le N° de la première fiche à sélectionner ( de 1 à " + std::to_string(dernier) + " ) ?|1", 129);
  // A blank answer to either question leaves the selection untouched, as the list is cleared after
  // both.
  if (txt::trim(g.msg_texte).empty()) return;
  auto premier = static_cast<int32_t>(txt::val(g.msg_texte));
  // A first number out of range, or a text that reads as 0, becomes 1.
  if (premier > dernier || premier < 1) premier = 1;
  boite_message::message("Entrez le N° de la dernière fiche à sélectionner ( de " + std::to_string(premier + 1) + " à " +
                             std::to_string(dernier) + " ) ?|" + std::to_string(premier + 1),
                         129);
  if (txt::trim(g.msg_texte).empty()) return;
  auto fin = static_cast<int32_t>(std::lround(txt::val(g.msg_texte)));
  // A last number beyond the end or before the first becomes the last record: with 200 records,
  // answers of 50 and 30 select 50 to 200. When the first is already 200, the proposed 201 comes
  // back to 200.
  if (fin > dernier || fin < premier) fin = dernier;
  List3.clear();
  for (int32_t n = premier; n <= fin; ++n) {
    const enr_fiche f = GES_CLI::lit_fiche_client(n);
    if (!GES_CLI::fiche_supprimee(f)) ajoute_client(List3, n, f);
  }
  compte_etiquettes();
}

void edicbcli::importe_selection() {
  boite_message::message(
      "Confirmez l'importation de la sélection des clients effectuée dans 'Exportation/Impression/Etiquettes' ?", 4);
  if (g.msg_reponse != 6) return;
  const auto numeros = selection_clients::clients_presents();
  // The absence of a selection is told before List3 is cleared, so the present one survives.
  if (!numeros) {
    boite_message::message("Pas de sélection !");
    return;
  }
  List3.clear();
  for (int32_t n : *numeros) ajoute_client(List3, n, GES_CLI::lit_fiche_client(n));
  compte_etiquettes();
}
