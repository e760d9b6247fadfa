/*
 * Builds a list of customers from search criteria entered on a screen and saves their numbers for
 * other modules. The three grids hold the conditions, partly in zero-width columns; `criteres`
 * gathers them and `retenu` checks one customer card against them all. The hidden List2 holds the
 * selected numbers, and List1, which the user sees, is rebuilt from it after each change, so a
 * change made to List1 alone would be lost. `load` must have opened the zone files and prepared
 * the grids before a search can use them. Saving takes the numbers behind List1.
 */
#include "common/customers/edicli2.h"

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/customers/Module6.h"
#include "common/customers/edicli3.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/selection_clients.h"
#include "common/dialogs/ch_perio.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/peripherals/icc.h"
#include "platform/sys/sys.h"

namespace selection_adresses {

namespace {

// Serves numbers and texts alike. ">" means between, both bounds included: with 10 and 20, the
// values 10 and 20 pass. The second bound plays no part in the other codes, and an unknown or
// empty code refuses the value.
bool compare_edicli2(const auto& valeur, const Condition& c, const auto& v1, const auto& v2) {
  if (c.code == "=") return valeur == v1;
  if (c.code == "#") return valeur != v1;
  if (c.code == ">") return v1 <= valeur && valeur <= v2;
  return false;
}

// A date zone compares its date keys; a text that is no date stands as it is.
std::string cle_ou_texte_edicli2(const std::string& t) {
  const std::string k = dates::key(txt::trim(t));
  return k.empty() ? t : k;
}

// The zone's type letter decides how values compare: "N" as numbers, "D" as date keys, the four
// text types character by character. Texts must already be trimmed and in capitals on both sides,
// as valeurs_client and `criteres` leave them.
bool zone_retenue_edicli2(const std::string& valeur, const ConditionZone& z) {
  const Condition& c = z.condition;
  if (z.type == "N") return verif_valeur(valeur, c);
  if (z.type == "T" || z.type == "M" || z.type == "E" || z.type == "I") return verif_donnee(valeur, c);
  if (z.type == "D")
    return verif_donnee(cle_ou_texte_edicli2(valeur),
                        {c.code, cle_ou_texte_edicli2(c.v1), cle_ou_texte_edicli2(c.v2)});
  return false;  // a row without a zone
}

}  // namespace

bool verif_valeur(const std::string& valeur, const Condition& c) {
  // Both sides are turned into numbers first; compared as texts, "9" would come after "10".
  return compare_edicli2(txt::val(valeur), c, txt::val(c.v1), txt::val(c.v2));
}

bool verif_donnee(const std::string& valeur, const Condition& c) { return compare_edicli2(valeur, c, c.v1, c.v2); }

// Every criterion that is set must hold, and the first failure refuses the customer; an empty
// criterion is not tested. The criteria texts must be in capitals, because the card's fields are
// converted before the comparison.
bool retenu(const enr_fiche& f, const std::map<int, std::string>& valeurs, const Criteres& c) {
  if (c.portable) {
    const std::string tel = txt::trim(f.telephone);
    if (!txt::starts_with(tel, "06") && !txt::starts_with(tel, "07")) return false;
  }
  // The category may stand anywhere in the field, so "A" also finds "BAR".
  if (!c.categorie.empty() && txt::ucase(f.categorie).find(c.categorie) == std::string::npos) return false;
  // The criterion is compared with the start of the third address line: "75" keeps "75011 PARIS".
  if (!c.departement.empty() &&
      txt::ucase(txt::left(txt::pad_right(f.adresse_3, 40), txt::len(c.departement))) != c.departement)
    return false;
  if (!c.pays.empty() &&
      txt::ucase(txt::trim(lit_sous_champ(f.zone_identite, identite_fiche::pays))) != c.pays)
    return false;
  const std::string visite = dates::key(txt::trim(lit_sous_champ(f.zone_compte, compte_fiche::derniere_visite)));
  const auto& p = c.periodes;
  // A card without a last visit date has an empty key, which sorts before every bound and is
  // refused here.
  if (!p[0][0].empty() && !(visite >= p[0][0] && visite <= p[0][1])) return false;
  // Here a card without a visit date is kept. Only the last visit is known, so a customer who came
  // during the period and again after it passes too.
  if (!p[1][0].empty() && !visite.empty() && !(visite < p[1][0] || visite > p[1][1])) return false;
  if (!p[2][0].empty()) {
    const std::string naissance = dates::key(txt::trim(lit_sous_champ(f.zone_identite, identite_fiche::date_naissance)));
    // Dropping the year leaves month and day: "19800415" becomes "0415", compared with the bounds
    // cut the same way. A card without a birth date is refused.
    const std::string jour = naissance.empty() ? "" : naissance.substr(4);
    if (jour.empty() || jour < p[2][0].substr(4) || jour > p[2][1].substr(4)) return false;
  }
  // The order must stay that of the rows of g3 set up in prepare_grilles, since `criteres` fills
  // the conditions by row number.
  const std::array<sous_champ, 5> compteurs = {compte_fiche::cumul_achats, compte_fiche::nb_visites,
                                               compte_fiche::points_client, compte_fiche::cumul_fidelite,
                                               compte_fiche::solde};
  for (size_t i = 0; i < compteurs.size(); ++i)
    if (!c.compteurs[i].code.empty() && !verif_valeur(lit_sous_champ(f.zone_compte, compteurs[i]), c.compteurs[i]))
      return false;
  for (const auto& [zone, condition] : c.zones) {
    const auto v = valeurs.find(zone);
    // A zone the customer has no value for is tested as an empty text, so a "#" (different)
    // condition on it can still hold.
    if (!zone_retenue_edicli2(v == valeurs.end() ? "" : v->second, condition)) return false;
  }
  return true;
}

std::map<int, std::string> valeurs_client(const enr_fiche& f) {
  std::map<int, std::string> valeurs;
  const int32_t lien = f.rang_zones_perso;
  // Link p points to record p + 1; a link of zero or less, or one past the end of the file, gives
  // no values instead of a read outside it.
  if (lien == 0 || lien < 0 || lien + 1L > Module6::fichier_fiches_adresse().count()) return valeurs;
  for (const auto& [zone, valeur] : Module6::lit_valeurs(Module6::lit_fiche_adresse(lien + 1L).texte))
    if (zone >= 1 && zone <= 50) valeurs[zone] = txt::ucase(txt::trim(valeur));
  return valeurs;
}

void affiche_selection(const ui::ListBox& numeros, ui::ListBox& affichage, ui::Label& compte) {
  affichage.clear();
  for (int i = 0; i < numeros.list_count(); ++i) {
    const auto n = static_cast<int32_t>(txt::val(numeros.list(i)));
    const enr_fiche f = GES_CLI::lit_fiche_client(n);
    // Numbers of deleted or unnamed cards stay in `numeros` but are neither shown nor counted.
    if (txt::trim(f.nom).empty() || GES_CLI::fiche_supprimee(f)) continue;
    affichage.add_item(txt::trim(f.nom) + " " + txt::trim(f.adresse_3));
    // The list may be sorted, so the new entry's place comes from new_index, not from the count.
    // The number attached to it is what links the visible line back to its customer.
    affichage.set_item_data(affichage.new_index(), n);
  }
  compte.set_caption(std::to_string(affichage.list_count()) + " adresses sélectionnées");
}

}  // namespace selection_adresses

namespace {

using ui::ControlDef;
using ui::Kind;
namespace sa = selection_adresses;

constexpr int kZonesEdicli2 = 50;
// Column 4 holds the condition's code and column 6 the zone's type letter and number. Both have
// zero width, so the grid itself is the store that `criteres` reads.
constexpr int kColonneCodeEdicli2 = 4;
constexpr int kColonneTypeEdicli2 = 6;

// Status pictures of the criterion rows.
enum EtatEdicli2 { kPeriodeEdicli2 = 0, kAucuneEdicli2 = 1, kEgalEdicli2 = 2, kEntreEdicli2 = 3, kDifferentEdicli2 = 4 };

const std::vector<ControlDef>& table_edicli2() {
  // The table is built once, on the first call, and then shared.
  static const std::vector<ControlDef> t = [] {
    const ui::FontDef f{"Arial", 9.75, true};
    std::vector<ControlDef> v = {
        {"Label3", 0, Kind::label, 120, 120, 7215, 360, "Choisissez vos critères de sélection", {"Arial", 12, true}},
        {"Label5", 0, Kind::label, 120, 630, 5300, 300, " Code Catégorie", f},
        {"Text1", 0, Kind::text_box, 5550, 600, 1785, 360, "", f},
        {"Label6", 0, Kind::label, 120, 1080, 5300, 300, " Département ou code postal", f},
        {"Text1", 1, Kind::text_box, 5550, 1050, 1785, 360, "", f},
        {"Label10", 0, Kind::label, 120, 1530, 5300, 300, " Pays", f},
        {"Text1", 2, Kind::text_box, 5550, 1500, 1785, 360, "", f},
        {"g2", 0, Kind::grid, 120, 2100, 7215, 1215, "", f},
        {"Check1", 0, Kind::check_box, 120, 3420, 255, 255, "", f, "", {.visible = false}},
        {"oui", 0, Kind::image, 120, 3420, 1125, 300, "", {}, "", {.stretch = true}},
        {"Label2", 0, Kind::label, 1320, 3420, 6015, 300, " Uniquement les clients ayant un numéro de portable", f},
        {"Label7", 0, Kind::label, 120, 4080, 7215, 300, "Recherche Numérique", f},
        {"g3", 0, Kind::grid, 120, 4470, 7215, 1830, "", f},
        {"Label8", 0, Kind::label, 120, 6480, 7215, 300, "Recherche sur les données programmables", f},
        {"g1", 0, Kind::grid, 120, 6870, 7215, 3630, "", f},
        {"Label1", 0, Kind::label, 7590, 120, 7515, 300, "", f},
        {"List1", 0, Kind::list_box, 7590, 450, 7515, 8700, "", f, "",
         {.sorted = true, .tooltip = "Cliquez deux fois pour annuler l'adresse"}},
        {"List2", 0, Kind::list_box, 15000, 450, 200, 200, "", f, "", {.visible = false}},
        {"Label9", 0, Kind::label, 12360, 9600, 1620, 900, "Cliquez deux fois pour supprimer un nom déja sélectionné",
         {"Arial", 8}, "", {.word_wrap = true}},
    };
    // Index 0 is the rightmost button and index 4 the leftmost; the indexes must match the cases
    // in the constructor's click handler.
    const int gauches[] = {14070, 11010, 9870, 8730, 7590};
    for (int i = 0; i < 5; ++i) bouton_prog::ajoute_place_bouton(v, i, gauches[i], 9495);
    return v;
  }();
  return t;
}

// The fixed format lets customers be compared as texts: the duplicate check and the removal both
// rely on every number in List2 being written this way.
std::string numero_edicli2(int32_t n) { return txt::zeros(n, 5); }

}  // namespace

edicli2::edicli2() : ui::Form("edicli2") {
  set_caption("Sélection dans le Fichier Adresses");
  move(left(), top(), 15360, 11070);
  apply(table_edicli2());
  auto bouton = [this](int i) {
    switch (i) {
      case 0: enregistre_liste(); break;
      case 1: selectionne_emails(); break;
      case 2: efface_selection(); break;
      case 3: ajoute_tous(); break;
      case 4: recherche_clients(); break;
      default: break;
    }
  };
  // Both control arrays share one handler, so a button's index alone selects the action.
  bt_prog.on_click = bouton;
  li_prog.on_click = bouton;
  oui.on_click = [this](int i) {
    if (!Check1.exists(i)) return;
    Check1[i].set_value(Check1[i].value() == ui::vbChecked ? ui::vbUnchecked : ui::vbChecked);
    affiche_oui();
  };
  List1.on_dbl_click = [this] { retire_selection(); };
  g2.on_click = [this] { choisit_periode(g2.row()); };
  g3.on_click = [this] { choisit_condition(g3, g3.row()); };
  g1.on_click = [this] { choisit_condition(g1, g1.row()); };
}

void edicli2::load() {
  etapes::etape([&] { gesecra::plein_ecran(*this); });
  etapes::etape([&] { gesecra::applique_couleurs(*this); });
  for (const char* b : {"000:108:Fin", "001:101:E-Mails", "002:133:Effacer", "003:103:Tous", "004:127:Recherc"})
    etapes::etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  // The zone files are opened before prepare_grilles, which reads the zone definitions, and before
  // any search that reads customers' values.
  etapes::etape([] { Module6::ouvre_zones_adresse(); });
  etapes::etape([] { Module6::ouvre_fiches_adresse(); });
  Check1[0].set_value(ui::vbUnchecked);
  for (int i = 0; i < 3; ++i) Text1[i].set_text("");
  List2.clear();
  etapes::etape([&] { prepare_grilles(); });
  // The saved numbers must be in List2 before the visible list is built from it.
  etapes::etape([&] { charge_liste(); });
  affiche_selection();
  etapes::etape([&] { affiche_oui(); });
}

void edicli2::prepare_grilles() {
  struct Grille {
    ui::Grid& g;
    int rangs, colonnes, largeur;
    const char* titre;
  };
  for (const Grille& d : {Grille{g2, 4, 5, 7215, "Date concernée"}, Grille{g3, 6, 5, 7215, "Donnée numérique"},
                          Grille{g1, kZonesEdicli2 + 1, 10, 7215 - 280, "Zone programmable"}}) {
    d.g.clear();
    d.g.set_cols(d.colonnes);
    d.g.set_rows(d.rangs);
    d.g.set_fixed_rows(1);
    d.g.set_fixed_cols(0);
    // The first column takes what the others leave: 7215 - 500 - 2800 - 60 gives 3855 for g2 and
    // g3, while g1 starts 280 narrower and gets 3575.
    d.g.set_col_width(0, d.largeur - 500 - 2 * 1400 - 60);
    d.g.set_col_width(1, 500);
    for (int c = 2; c < 4; ++c) d.g.set_col_width(c, 1400);
    for (int c = 4; c < d.colonnes; ++c) d.g.set_col_width(c, 0);
    for (int c = 1; c < 4; ++c) d.g.set_col_alignment(c, ui::flexAlignCenterCenter);
    d.g.set_text_matrix(0, 0, d.titre);
    d.g.set_text_matrix(0, 2, " ");
    d.g.set_text_matrix(0, 3, " ");
    for (int r = 1; r < d.rangs; ++r) etat_rang(d.g, r, kAucuneEdicli2);
  }
  g2.set_text_matrix(0, 2, "du");
  g2.set_text_matrix(0, 3, "au");
  const char* periodes[] = {" Clients venus sur la période", " Clients non venus sur la période",
                            " Date d'anniversaire du client"};
  for (int r = 1; r <= 3; ++r) g2.set_text_matrix(r, 0, periodes[r - 1]);
  const char* compteurs[] = {" Total du C.A. réalisé", " Nb de tickets", " Nb de points de fidélité",
                             " Cumul du montant fidélité", " Solde du compte"};
  for (int r = 1; r <= 5; ++r) g3.set_text_matrix(r, 0, compteurs[r - 1]);
  // A negative count is taken as no zone. The figure is kept because selectionne_emails goes
  // through the same zones later.
  nb_zones_ = std::max(0, static_cast<int>(Module6::lit_zone(1).numero_liste));
  for (int k = 1; k <= std::min(nb_zones_, kZonesEdicli2); ++k) {
    // Padding to 71 characters makes sure that the title, characters 41 to 71, can be cut even
    // from a short definition.
    const std::string ligne = txt::pad_right(Module6::lit_zone(k + 1L).texte, 71);
    g1.set_text_matrix(k, 0, " " + txt::trim(txt::mid(ligne, 41, 31)));
    // Character 13 is the type letter: zone 1 of type "T" is stored as "T:001" and two blanks, and
    // the first character is read back later.
    g1.set_text_matrix(k, kColonneTypeEdicli2, txt::mid(ligne, 13, 1) + ":" + txt::zeros(k, 3) + "  ");
  }
}

void edicli2::etat_rang(ui::Grid& grille, int rang, int image) {
  icc& r = ressources();
  // When the picture does not exist, the cell keeps the one it had.
  if (r.ppxx.exists(image)) grille.set_cell_picture(rang, 1, r.ppxx[image].picture());
  grille.set_cell_picture_alignment(rang, 1, ui::flexAlignCenterCenter);
}

void edicli2::charge_liste() {
  const auto numeros = selection_clients::clients_presents();
  // No result leaves List2 as it is; it is cleared only when there are numbers to replace its
  // content.
  if (!numeros) return;
  List2.clear();
  for (int32_t n : *numeros) List2.add_item(numero_edicli2(n));
}

void edicli2::affiche_selection() { sa::affiche_selection(List2, List1, Label1); }

void edicli2::ajoute_numero(int32_t client) {
  const std::string n = numero_edicli2(client);
  // Each number is held once, so repeated searches can add to the list without doubling a
  // customer.
  for (int i = 0; i < List2.list_count(); ++i)
    if (List2.list(i) == n) return;
  List2.add_item(n);
}

void edicli2::affiche_oui() {
  icc& r = ressources();
  for (int i = 0; i < 1; ++i)
    if (oui.exists(i)) oui[i].set_picture(r.oui[Check1[i].value() == ui::vbChecked ? 1 : 0].picture());
}

sa::Criteres edicli2::criteres() const {
  sa::Criteres c;
  c.categorie = txt::ucase(txt::trim(Text1[0].text()));
  c.departement = txt::ucase(txt::trim(Text1[1].text()));
  c.pays = txt::ucase(txt::trim(Text1[2].text()));
  c.portable = Check1[0].value() == ui::vbChecked;
  for (int r = 1; r <= 3; ++r) {
    // A period without a start date counts as not set, and its empty bounds make `retenu` skip it.
    if (txt::trim(g2.text_matrix(r, 2)).empty()) continue;
    std::string debut = dates::key(txt::trim(g2.text_matrix(r, 2)));
    std::string fin = dates::key(txt::trim(g2.text_matrix(r, 3)));
    // The chooser gives real dates; a text that reads as none gives bounds holding no day.
    if (debut.empty()) debut = "99999999";
    if (fin.empty()) fin = "00000000";
    c.periodes[r - 1] = {debut, fin};
  }
  for (int r = 1; r <= 5; ++r)
    c.compteurs[r - 1] = {g3.text_matrix(r, kColonneCodeEdicli2), txt::trim(g3.text_matrix(r, 2)),
                          g3.text_matrix(r, 3)};
  for (int k = 1; k <= kZonesEdicli2; ++k) {
    const std::string code = g1.text_matrix(k, kColonneCodeEdicli2);
    if (txt::trim(code).empty()) continue;
    // The values are put in capitals because valeurs_client does the same to the customer's;
    // otherwise "Paris" would never equal "PARIS".
    c.zones[k] = {txt::left(g1.text_matrix(k, kColonneTypeEdicli2), 1),
                  {code, txt::ucase(txt::trim(g1.text_matrix(k, 2))), txt::ucase(txt::trim(g1.text_matrix(k, 3)))}};
  }
  return c;
}

void edicli2::recherche_clients() {
  set_mouse_pointer(ui::vbHourglass);
  const sa::Criteres c = criteres();
  const int32_t n_clients = GES_CLI::nombre_clients();
  for (int32_t n = 1; n <= n_clients; ++n) {
    const enr_fiche f = GES_CLI::lit_fiche_client(n);
    if (GES_CLI::fiche_supprimee(f)) continue;
    // Matches are added to the current selection, so successive searches widen it. The customer's
    // values record is read only when a zone condition is set, which spares a second file access
    // per card.
    if (sa::retenu(f, c.zones.empty() ? std::map<int, std::string>{} : sa::valeurs_client(f), c)) ajoute_numero(n);
  }
  affiche_selection();
  set_mouse_pointer(ui::vbDefault);
}

void edicli2::ajoute_tous() {
  boite_message::message("Confirmez l'ajout de tous les clients du fichier à la liste sélectionnée ?", 4);
  // Any answer other than 6 leaves the selection untouched.
  if (g.msg_reponse != 6) return;
  const int32_t n_clients = GES_CLI::nombre_clients();
  for (int32_t n = 1; n <= n_clients; ++n) {
    const enr_fiche f = GES_CLI::lit_fiche_client(n);
    if (!GES_CLI::fiche_supprimee(f) && !txt::trim(f.nom).empty()) ajoute_numero(n);
  }
  affiche_selection();
}

void edicli2::efface_selection() {
  boite_message::message("ON|Confirmez vous la remise à zéro de la liste sélectionnées ?", 4);
  if (g.msg_reponse != 6) return;
  List2.clear();
  affiche_selection();
}

void edicli2::selectionne_emails() {
  // The clipboard is emptied before any check, so it holds no earlier content if the user declines
  // or there is no mail zone.
  sys::set_clipboard_text("");
  std::vector<int> mails;
  for (int k = 1; k <= std::min(nb_zones_, kZonesEdicli2); ++k)
    if (txt::left(g1.text_matrix(k, kColonneTypeEdicli2), 1) == "E") mails.push_back(k);
  if (mails.empty()) {
    boite_message::message("Vous n'avez pas spécifié de zone Mail dans vos zones clients !");
    return;
  }
  boite_message::message("Confirmez la sélection des clients qui ont un e-mail ?", 4);
  if (g.msg_reponse != 6) return;
  // Unlike a search, this replaces the selection; it happens only after the confirmation, so a
  // refusal keeps the old list.
  List2.clear();
  std::string adresses;
  const int32_t n_clients = GES_CLI::nombre_clients();
  for (int32_t n = 1; n <= n_clients; ++n) {
    const enr_fiche f = GES_CLI::lit_fiche_client(n);
    // A deleted card keeps its zones record: its address must not be handed out.
    if (GES_CLI::fiche_supprimee(f)) continue;
    const std::map<int, std::string> valeurs = sa::valeurs_client(f);
    bool a_mail = false;
    for (int k : mails) {
      const auto v = valeurs.find(k);
      if (v == valeurs.end() || v->second.empty()) continue;
      a_mail = true;
      // Each mail zone that is filled adds its own address, so a customer with two gives two
      // addresses but is selected once. A comma follows each address, the last one included.
      adresses += v->second + ",";
    }
    if (a_mail) ajoute_numero(n);
  }
  // valeurs_client returns values in capitals; the addresses are put in small letters for pasting.
  sys::set_clipboard_text(txt::lcase(adresses));
  affiche_selection();
}

void edicli2::retire_selection() {
  const int i = List1.list_index();
  // Guards against a double click with no line selected.
  if (i < 0 || i >= List1.list_count()) return;
  // The two lists differ in order and may differ in length, so the customer is found by number and
  // not by position.
  const std::string n = numero_edicli2(List1.item_data(i));
  for (int k = 0; k < List2.list_count(); ++k)
    if (List2.list(k) == n) {
      List2.remove_item(k);
      break;
    }
  affiche_selection();
}

void edicli2::choisit_periode(int rang) {
  if (rang < 1 || rang >= g2.rows()) return;
  // The dialog answers through this global; clearing it first makes a dialog closed without an
  // answer read as blank, which removes the criterion.
  g.texte_travail.clear();
  etapes::etape([] { ui::the<ch_perio>().show_modal(); });
  const std::string t = g.texte_travail;
  if (txt::trim(t).empty()) {
    etat_rang(g2, rang, kAucuneEdicli2);
    g2.set_text_matrix(rang, 2, "");
    g2.set_text_matrix(rang, 3, "");
    return;
  }
  etat_rang(g2, rang, kPeriodeEdicli2);
  // The answer is two dates of 10 characters with nothing between them: "01-01-202431-01-2024"
  // gives "01-01-2024" and "31-01-2024".
  g2.set_text_matrix(rang, 2, txt::left(t, 10));
  g2.set_text_matrix(rang, 3, txt::mid(t, 11, 10));
}

void edicli2::choisit_condition(ui::Grid& grille, int rang) {
  if (rang < 1 || rang >= grille.rows()) return;
  const int derniere = &grille == &g1 ? 4 : 3;
  std::string titre;
  // The row's cells go to the dialog joined by "|", through the global title.
  for (int c = 0; c <= derniere; ++c) titre += grille.text_matrix(rang, c) + "|";
  g.titre_dialogue = titre;
  g.texte_travail.clear();
  etapes::etape([] { ui::the<edicli3>().show_modal(); });
  const std::string r = g.texte_travail;
  // The answer's form chooses the condition: a plain text means equal, a leading "§" different,
  // and "10|20" between 10 and 20. A blank answer clears the row. "§" is tested first, so a "|"
  // after it stays part of the value.
  std::string v1 = r, v2, code = "=";
  int image = kEgalEdicli2;
  if (txt::trim(r).empty()) {
    v1.clear();
    code.clear();
    image = kAucuneEdicli2;
  } else if (txt::starts_with(r, "§")) {
    // The sign's length is measured because it can take more than one byte, depending on the
    // encoding.
    v1 = r.substr(std::string("§").size());
    code = "#";
    image = kDifferentEdicli2;
  } else if (const size_t p = r.find('|'); p != std::string::npos) {
    v1 = r.substr(0, p);
    v2 = r.substr(p + 1);
    code = ">";
    image = kEntreEdicli2;
  }
  etat_rang(grille, rang, image);
  grille.set_text_matrix(rang, 2, v1);
  grille.set_text_matrix(rang, 3, v2);
  grille.set_text_matrix(rang, kColonneCodeEdicli2, code);
}

void edicli2::enregistre_liste() {
  std::vector<int32_t> numeros;
  // Taking the numbers from List1 leaves out deleted and unnamed cards that List2 may still hold.
  for (int i = 0; i < List1.list_count(); ++i) numeros.push_back(List1.item_data(i));
  if (!selection_clients::ecrit_numeros(numeros)) {
    boite_message::message("La sélection n'a pas pu être enregistrée dans " + std::string(selection_clients::nom_fichier) +
                           " : vérifiez que le dossier du programme n'est pas en lecture seule.");
    // After a failed write the screen stays open, so the selection is not lost and saving can be
    // tried again.
    return;
  }
  unload();
}
