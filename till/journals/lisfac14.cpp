/*
 * Lists the issued invoices, either those of one month or those matching a search through the
 * month files, and lets the user pick one to reprint or view its ticket. g.recherche_factures
 * decides which list recharge() builds: empty means the month held in Label2. The form prints no
 * invoice itself: a double click leaves the date and ticket number in g.date_document and
 * g.num_ticket_document and closes it, and the function that showed it then prints. Closing
 * without a choice empties both, which tells that function to print nothing.
 */
#include "till/journals/lisfac14.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/fichier_endommage.h"
#include "common/dialogs/tableau_module.h"
#include "common/documents/GES_FACT.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/clavv.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/keypads/calculatrice.h"
#include "common/peripherals/icc.h"
#include "common/reports/ch_mois.h"
#include "till/journals/vue_ticket.h"

namespace {

using ui::Kind;

constexpr ui::FontDef kTexteLisfac14{"Arial", 9.75, true};
constexpr ui::FontDef kListeLisfac14{"Courier New", 9.75, true};
constexpr ui::Style kFaceLisfac14{.visible = false, .stretch = true};
constexpr ui::Style kLegendeLisfac14{.visible = false, .alignment = ui::vbCenter, .transparent = true};
constexpr ui::Style kAideLisfac14{.word_wrap = true};

// Smallest number of grid rows, the title row included, so that a short list still fills the grid
// with blank rows. Code that acts on a row must therefore check that it holds an invoice.
constexpr int kLignesMinLisfac14 = 23;
constexpr int kIconeVisuLisfac14 = 175;

// The table is built once and shared by later openings. Label2 and Label3 are invisible and serve
// as storage: the month shown, as "mmyy", and the total of that month's list. The button places 1,
// 3 and 0 are the numbers that the constructor's switch answers to.
const std::vector<ui::ControlDef>& table_lisfac14() {
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> v = {
        {"Label1", 0, Kind::label, 120, 120, 3600, 375, "Mois en Cours", kTexteLisfac14},
        {"List3", 0, Kind::list_box, 120, 480, 3600, 7680, "", kListeLisfac14},
        {"Label1", 1, Kind::label, 120, 8280, 3600, 615,
         "Cliquez deux fois sur un mois pour afficher les factures éditées.", kTexteLisfac14, "", kAideLisfac14},
        {"g1", 0, Kind::grid, 3840, 120, 10800, 8775},
        {"Picture1", 0, Kind::image, 14760, 120, 480, 480, "", {}, "", {.stretch = true}},
        {"Picture2", 0, Kind::image, 14760, 8415, 480, 480, "", {}, "", {.stretch = true}},
        {"Label1", 2, Kind::label, 120, 9120, 4800, 615,
         "La facture a le même numéro que le ticket avec le nom du client et au format choisi.", kTexteLisfac14, "",
         kAideLisfac14},
        {"Label1", 4, Kind::label, 120, 9840, 4800, 615,
         "Cliquez deux fois sur une ligne pour réimprimer un duplicata de facture", kTexteLisfac14, "", kAideLisfac14},
        {"Label1", 3, Kind::label, 6360, 9360, 2400, 615, "Rechercher une facture par nom, N° ou montant ",
         kTexteLisfac14, "", kAideLisfac14},
        {"Label2", 0, Kind::label, 0, 0, 0, 0, "", {}, "", {.visible = false}},
        {"Label3", 0, Kind::label, 0, 0, 0, 0, "", {}, "", {.visible = false}},
    };
    bouton_prog::ajoute_place_bouton(v, 1, 5160, 9240);
    bouton_prog::ajoute_place_bouton(v, 3, 11520, 9240);
    bouton_prog::ajoute_place_bouton(v, 0, 13920, 9240);
    return v;
  }();
  return t;
}

std::string montant_lisfac14(double v) { return formate_montant(v, g.format_montant); }

// The name, address line 1 and town, each trimmed, joined by single blanks.
std::string nom_lisfac14(const enr_fiche& f) {
  return txt::trim(f.nom) + " " + txt::trim(f.adresse_1) + " " + txt::trim(f.adresse_3);
}

// The invoices an invoice file holds: the count of its record 1, kept within its records. A file
// that is cut short or counts more invoices than it holds is reported once; what it holds is
// listed and nothing is written to it.
int32_t nombre_factures_lisfac14(recfile::File& f, const std::string& nom) {
  const std::string consequence = "les factures qu'il contient sont listées, le fichier n'est pas modifié";
  fichier_endommage::verifie_entier(f, nom, consequence);
  // In these files record 1 holds the count and invoice k lies in record k + 1, hence one less
  // than the number of records below; an empty file gives 0, not -1.
  const int32_t annonce = enr_fiche::read(f, 1).nb_fiches;
  const auto presentes = static_cast<int32_t>(std::max<long>(0, f.count() - 1));
  if (annonce > presentes) {
    // The key joins path, announced count and real count, so the message comes back during the
    // same run only if one of them changes. A file announcing 12 invoices with 9 records holds 8:
    // it is reported and 8 is returned.
    static std::set<std::string> signales;
    if (signales.insert(f.path() + ":" + std::to_string(annonce) + ":" + std::to_string(presentes)).second)
      boite_message::message(fichier_endommage::constat(f.path(), nom,
                                                        "il annonce " + std::to_string(annonce) +
                                                            " factures et n'en contient que " + std::to_string(presentes),
                                                        consequence),
                             0);
  }
  // A negative count becomes 0, so the callers' loops never read past the records present.
  return std::clamp<int32_t>(annonce, 0, presentes);
}

// The data folder's month invoice files (any case), the latest period first.
std::vector<std::string> fichiers_factures_lisfac14() {
  std::vector<std::string> cles;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(g.chemin_donnees, ec)) {
    if (!e.is_regular_file(ec)) continue;
    const std::string nom = e.path().filename().string();
    // Month files only: "w_fx" + mmyy + ".wdo"; copies kept beside a damaged file are not listed.
    const std::string bas = txt::lcase(nom);
    // Twelve characters in all: four of prefix, four digits, four of extension. The prefix and
    // extension are compared in lower case, but the name is kept as it stands on disk.
    if (bas.size() != 12 || bas.compare(0, 4, "w_fx") != 0 || bas.compare(8, 4, ".wdo") != 0 ||
        !std::all_of(bas.begin() + 4, bas.begin() + 8, [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    // Year and month are swapped in the key so that plain text order is date order: "w_fx0325.wdo"
    // gives "2503:..." and sorts after "w_fx1224.wdo" with "2412:...". The file name is taken back
    // from behind the colon.
    cles.push_back(txt::mid(nom, 7, 2) + txt::mid(nom, 5, 2) + ":" + nom);
  }
  std::sort(cles.begin(), cles.end());
  std::vector<std::string> noms;
  for (auto it = cles.rbegin(); it != cles.rend(); ++it) noms.push_back(it->substr(it->find(':') + 1));
  return noms;
}

// What a search looks into: name, address line 1, town, date and amount as stored, and the
// ticket number on six digits, upper case.
std::string texte_recherche_lisfac14(const enr_fiche& f) {
  // The text is in upper case, so the searched fragment must be too; recherche() and
  // recherche_par_nom() both convert it. The padding keeps the fields apart, so a match does not
  // run from the end of a short name into the address.
  return txt::ucase(txt::pad_right(f.nom, 40) + " " + txt::pad_right(f.adresse_1, 40) + " " +
                    txt::pad_right(f.adresse_3, 40) + " " + txt::pad_right(f.credit_max, 15) +
                    txt::pad_right(f.telephone, 15) + txt::zeros(f.nb_fiches, 6));
}

}  // namespace

void lisfac14::form_key_press(int& key_ascii) {
  if (key_ascii != ui::vbKeyEscape) return;
  key_ascii = 0;
  ferme();
}

lisfac14::lisfac14() : Form("lisfac14") {
  set_caption("Liste des Factures éditées");
  set_key_preview(true);
  set_width(15360);
  set_height(11070);
  apply(table_lisfac14());
  // The month is read from characters 51 to 54 of the entry, where liste_mois() puts it. The
  // search is emptied first, otherwise recharge() would list the search results again.
  List3.on_dbl_click = [this] {
    const int i = List3.list_index();
    if (i < 0) return;
    g.recherche_factures.clear();
    Label2.set_caption(txt::mid(List3.list(i), 51, 4));
    recharge();
  };
  g1.on_dbl_click = [this] { double_clic(g1.row(), g1.col()); };
  Picture1.on_click = [this] { g1.set_top_row(std::max(1, g1.top_row() - 10)); };
  // Scrolling down does nothing when the target row does not exist, and scrolling up stops at row
  // 1, below the titles.
  Picture2.on_click = [this] {
    if (g1.top_row() + 10 < g1.rows()) g1.set_top_row(g1.top_row() + 10);
  };
  auto bouton = [this](int i) {
    switch (i) {
      case 0: ferme(); break;
      case 1: recherche(); break;
      case 3: imprime_liste(); break;
      default: break;
    }
  };
  bt_prog.on_click = bouton;
  li_prog.on_click = bouton;
}

// mois must lie between 1 and 12, as it indexes the month names. The visible text is padded to 50
// characters and followed by "mmyy"; after month 1 of 2010 comes month 12 of 2009, ending in
// "1209".
std::vector<std::string> lisfac14::liste_mois(int mois, int annee) {
  std::vector<std::string> v;
  for (int k = 0; k < nombre_mois; ++k) {
    v.push_back(txt::pad_right(std::string(ch_mois::noms_mois[mois - 1]) + " " + std::to_string(annee), 50) +
                txt::zeros(mois, 2) + txt::zeros(annee % 100, 2));
    if (--mois == 0) {
      mois = 12;
      --annee;
    }
  }
  return v;
}

void lisfac14::load() {
  etapes::etape([&] {
    Picture1.set_picture(ressources().fll[1].picture());
    Picture2.set_picture(ressources().fll[0].picture());
  });
  etapes::etape([&] {
    bouton_prog::affiche_bouton_prog(*this, "000:108:Fin");
    bouton_prog::affiche_bouton_prog(*this, "001:127:Recherc.");
    bouton_prog::affiche_bouton_prog(*this, "003:009:Imprime");
  });
  etapes::etape([&] { gesecra::applique_couleurs(*this); });
  // Filled only when empty, so a form that still has its months keeps the one last chosen in
  // Label2.
  if (List3.list_count() == 0) {
    const dates::Date aujourdhui = dates::now().date;
    Label2.set_caption(txt::zeros(aujourdhui.month, 2) + txt::zeros(aujourdhui.year % 100, 2));
    for (const std::string& e : liste_mois(aujourdhui.month, 2000 + aujourdhui.year % 100)) List3.add_item(e);
    List3.set_list_index(0);
  }
  etapes::etape([&] { gesecra::plein_ecran(*this); });
  // Comes after the form is resized, because prepare_grille() works out the name column from the
  // grid's width.
  recharge();
}

void lisfac14::prepare_grille() {
  g1.clear();
  g1.set_fixed_cols(0);
  g1.set_fixed_rows(1);
  g1.set_cols(9);
  g1.set_rows(kLignesMinLisfac14);
  const char* titres[] = {"Date", "NOM", "Numéro", "Montant", "Visu"};
  for (int c = 0; c < 5; ++c) {
    g1.set_text_matrix(0, c, titres[c]);
    g1.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
  }
  g1.set_cell_font(0, 4, ui::Font{"Arial", 8, true});
  const int largeurs[] = {1400, -1, 1000, 1200, 480};
  for (int c : {0, 2, 3, 4}) g1.set_col_width(c, largeurs[c]);
  // The name column takes what the fixed columns and a margin of 280 leave: a grid 10800 wide
  // gives it 6440. Columns 5 to 8 have no width; column 5 keeps the ticket number and column 8 the
  // address for later use.
  g1.set_col_width(1, std::max(0, g1.width() - 280 - 1400 - 1000 - 1200 - 480));
  for (int c = 5; c <= 8; ++c) g1.set_col_width(c, 0);
  g1.set_col_alignment(0, ui::flexAlignCenterCenter);
  g1.set_col_alignment(1, ui::flexAlignLeftCenter);
  g1.set_col_alignment(2, ui::flexAlignCenterCenter);
  g1.set_col_alignment(3, ui::flexAlignRightCenter);
  g1.set_col_alignment(4, ui::flexAlignCenterCenter);
}

void lisfac14::recharge() {
  prepare_grille();
  // Reset before listing, so that a month file that cannot be opened counts as an empty list.
  lignes_listees_ = 0;
  if (g.recherche_factures.empty()) liste_mois_courant();
  else liste_recherche();
  // Runs once the rows are complete, as each number is compared with the one below it.
  marque_ruptures(lignes_listees_);
  g1.set_top_row(1);
}

// Fills row r and returns the invoice's amount. Invoice records reuse the customer layout:
// credit_max holds the date, telephone the amount and nb_fiches the ticket number.
double lisfac14::remplit_ligne(int r, const enr_fiche& f) {
  g1.set_text_matrix(r, 0, txt::trim(f.credit_max));
  g1.set_text_matrix(r, 1, nom_lisfac14(f));
  // Shows the invoice's own number when it has one, else the ticket number. Column 5 always gets
  // the ticket number, which reprinting and viewing rely on.
  g1.set_text_matrix(r, 2, txt::zeros(f.rang_zones_perso != 0 ? f.rang_zones_perso : f.nb_fiches, 5));
  g1.set_text_matrix(r, 3, " " + txt::trim(f.telephone));
  g1.set_cell_picture(r, 4, ressources().p11[kIconeVisuLisfac14].picture());
  g1.set_cell_alignment(r, 4, ui::flexAlignCenterCenter);
  g1.set_text_matrix(r, 5, std::to_string(f.nb_fiches));
  // Each part ends with "|", the last one included, because visu_ecrit() cuts the text at each bar
  // and would drop a part without one.
  g1.set_text_matrix(r, 8, txt::trim(f.nom) + "|" + txt::trim(f.adresse_1) + "|" + txt::trim(f.adresse_2) + "|" +
                               txt::trim(f.adresse_3) + "|");
  return txt::val(f.telephone);
}

void lisfac14::liste_mois_courant() {
  double total = 0;
  if (!CAISSE::ouvre_factures_periode(Label2.caption(), true)) {
    boite_message::message("Le fichier des factures ne peut pas être ouvert : " + CAISSE::erreur_factures_periode(), 0);
  } else {
    recfile::File& f = CAISSE::fichier_factures_periode();
    // A month without its file has no invoice: the list creates none.
    const int32_t n = f.is_open() ? nombre_factures_lisfac14(f, CAISSE::nom_factures_periode(Label2.caption())) : 0;
    int r = 0;
    // Read from the last invoice back, so the newest come first and the limit lignes_max drops the
    // oldest. The total covers the listed rows only.
    for (int32_t k = n; k >= 1 && r < lignes_max; --k) {
      ++r;
      if (r >= g1.rows()) g1.set_rows(r + 1);
      total += remplit_ligne(r, enr_fiche::read(f, k + 1));
      for (int c = 0; c <= 3; ++c) g1.set_cell_picture(r, c, ressources().lisbar[r % 2].picture());
    }
    lignes_listees_ = r;
  }
  // Sets the final size with one row for the titles: 8 invoices need 9 rows and get 23, 40 get 41.
  g1.set_rows(std::max(lignes_listees_ + 1, kLignesMinLisfac14));
  Label3.set_caption(montant_lisfac14(total));
}

void lisfac14::liste_recherche() {
  int r = 0;
  for (const std::string& nom : fichiers_factures_lisfac14()) {
    if (r >= lignes_max) break;
    // A local file is used, so the search leaves the month's shared file alone; a file that does
    // not open is skipped and the search goes on.
    recfile::File f;
    if (!f.open(fichier_donnees(nom), enr_fiche::size)) continue;
    const int32_t n = nombre_factures_lisfac14(f, nom);
    for (int32_t k = n; k >= 1 && r < lignes_max; --k) {
      const enr_fiche e = enr_fiche::read(f, k + 1);
      // "*" lists every invoice, up to the limit.
      if (g.recherche_factures != "*" && texte_recherche_lisfac14(e).find(g.recherche_factures) == std::string::npos)
        continue;
      ++r;
      if (r >= g1.rows()) g1.set_rows(r + 5);
      remplit_ligne(r, e);
    }
  }
  lignes_listees_ = r;
  g1.set_rows(std::max(r + 1, kLignesMinLisfac14));
}

void lisfac14::marque_ruptures(int r) {
  // Numbers run downwards, so a row should be one more than the row below it. With 00105, 00104
  // and 00102, the second gets " *" because 102 + 1 is not 104. The last row has nothing below it
  // and is not compared.
  for (int i = 1; i < r; ++i)
    if (txt::val(g1.text_matrix(i + 1, 2)) + 1 != txt::val(g1.text_matrix(i, 2)))
      g1.set_text_matrix(i, 2, g1.text_matrix(i, 2) + " *");
}

void lisfac14::double_clic(int ligne, int colonne) {
  // Ignores the title row and the blank filler rows, which have no date.
  if (ligne < 1 || ligne >= g1.rows() || txt::trim(g1.text_matrix(ligne, 0)).empty()) return;
  if (colonne == 4) {
    visu_ecrit();
    return;
  }
  g.date_document = g1.text_matrix(ligne, 0);
  // Taken from column 5, since column 2 may show another number and may carry the " *" mark.
  g.num_ticket_document = static_cast<int32_t>(txt::val(g1.text_matrix(ligne, 5)));
  unload();
}

void lisfac14::visu_ecrit() {
  set_mouse_pointer(0);
  const int r = g1.row();
  if (r < 1 || r >= g1.rows() || txt::trim(g1.text_matrix(r, 0)).empty()) return;
  // The ticket behind the invoice is the one the invoice was made for (column 5), whatever
  // number the invoice shows.
  const std::string date = txt::trim(g1.text_matrix(r, 0));
  const int32_t numero = static_cast<int32_t>(txt::val(g1.text_matrix(r, 5)));
  if (!CAISSE::ouvre_journal()) {
    boite_message::message("Le journal des ventes ne peut pas être ouvert : " + CAISSE::erreur_journal(), 0);
    return;
  }
  long derniere = 0;
  // The journal is searched from its end, so the first match is the last line of the ticket;
  // premiere_ligne() then finds where it begins. Date and number must both match. derniere stays 0
  // when nothing does.
  for (long k = CAISSE::nombre_lignes_journal(); k >= 1; --k) {
    const enr_journal_ventes l = enr_journal_ventes::read(CAISSE::fichier_journal(), k + 1);
    if (l.date == date && l.num_ticket == numero) {
      derniere = k;
      break;
    }
  }
  if (derniere == 0) {
    boite_message::message("Facture non trouvée !", 0);
    return;
  }
  const long premiere = vue_ticket::premiere_ligne(derniere);
  std::vector<std::string> lignes =
      vue_ticket::entete(enr_journal_ventes::read(CAISSE::fichier_journal(), derniere + 1));
  const std::string adresse = g1.text_matrix(r, 8);
  // Cuts the address at each bar and keeps empty parts: "A|B||D|" adds four lines, the third one
  // blank.
  for (size_t debut = 0, fin; (fin = adresse.find('|', debut)) != std::string::npos; debut = fin + 1)
    lignes.push_back(adresse.substr(debut, fin - debut));
  lignes.push_back(std::string(31, '-'));
  for (const std::string& l : vue_ticket::corps(premiere, derniere)) lignes.push_back(l);
  vue_ticket::montre(lignes);
}

void lisfac14::recherche() {
  // g.msg_texte carries the question to the keypad and the answer back. An empty answer leaves the
  // current list and search as they are.
  g.msg_texte = "Entrez une partie du nom du client recherché, un montant, ou numéro de facture ?";
  g.msg_reponse = 129;
  if (g.mode_tactile != 0) ui::the<clavv>().show_modal();
  else ui::the<form97>().show_modal();
  const std::string reponse = txt::ucase(g.msg_texte);
  if (reponse.empty()) return;
  g.recherche_factures = reponse;
  recharge();
}

void lisfac14::imprime_liste() {
  // Without a selected month the index is -1 and the first entry is used. The title keeps the
  // first 20 characters of the entry, which leaves out the "mmyy" hidden at its end.
  const int i = std::max(0, List3.list_index());
  const std::string mois = i < List3.list_count() ? List3.list(i) : "";
  tableau_module::imprime_tableau(*this, 4, 1, "|COU|DEU||", txt::left(mois, 20) + " - Total: " + Label3.caption());
}

void lisfac14::ferme() {
  // Both values are emptied so that the function that showed the form finds nothing to print.
  g.date_document.clear();
  g.num_ticket_document = 0;
  set_mouse_pointer(0);
  unload();
}

void lisfac14::liste_du_mois() {
  g.recherche_factures.clear();
  ui::the<lisfac14>().show_modal();
  // show_modal() returns once the form is closed; both values are then set only if a row was
  // chosen.
  if (!g.date_document.empty() && g.num_ticket_document != 0) GES_FACT::imprime_facture();
}

void lisfac14::recherche_par_nom() {
  const std::string fragment = txt::ucase(txt::trim(g.texte_travail));
  // The fragment is taken out of g.texte_travail before anything else, even when it is blank and
  // no list is shown.
  g.texte_travail.clear();
  if (fragment.empty()) return;
  g.recherche_factures = fragment;
  ui::the<lisfac14>().show_modal();
  // Emptied before printing, so that the next opening does not start on this search.
  g.recherche_factures.clear();
  if (!g.date_document.empty() && g.num_ticket_document != 0) GES_FACT::imprime_facture();
}
