/*
 * Runs the SMS screen: a list of customers on the left, twenty stored texts and the settings on
 * the right. The list comes either from birthdays close to a date (liste_cli) or from the
 * selection made on another screen (charge_liste), and each one replaces what was shown. Text1
 * holds the message that will go out, whether or not it has been stored. Sending means adding
 * entries to the SMS module's queue through smsmod002, one for a test or one for each listed row.
 * The settings are written on leaving by the "Fin" button.
 */
#include "till/services/smsann.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/bbignote.h"
#include "common/datafiles/selection_clients.h"
#include "common/dialogs/doubleoui.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/Module1.h"
#include "common/tillservices/CAISSE_services.h"
#include "till/services/smsmod002.h"

namespace {

using ui::Kind;
using etapes::etape;

// The number shown in Text2, saved on leaving. The last tested number has its own parameter below,
// written as soon as a test is asked for.
constexpr int kParamNumeroTest = 1969;
constexpr int kParamAnniversaires = 1970;
constexpr int kParamDernierTest = 1971;
// Holds "#I#" followed by the index in the hour list, not the hour itself: "#I#4" is 12H00, as the
// list starts at 08H00.
constexpr int kParamHeure = 1972;
// Text r of the grid, 1 to 20, is record 99 + r, so the texts occupy records 100 to 119.
constexpr int kPremierMemoSms = 100;
constexpr int kTextesSms = 20;
// Ten characters in front of each stored text. Load recognises an initialised record by its
// "#INIT#", so a text written without this prefix would be replaced by the default at the next
// opening.
constexpr const char* kPrefixeMemoSms = "#INIT#    ";
constexpr const char* kTexteSmsDefaut = "Entrez ici votre message d'anniversaire ou publicitaire...";
constexpr const char* kCleAideSms = "ADRESSE_AIDE_SMS";
constexpr const char* kPageAideSms = "aide_cai_00002.htm";
// The heading plus fifty rows: the least the customer grid shows, even when empty.
constexpr int kLignesClientsSms = 51;

// The first field is the place number that bouton receives.
constexpr const char* kBoutonsSmsann[] = {"000:053:Sélection", "001:052:Envoi",   "002:108:Fin",
                                          "003:101:Internet",  "004:124:Valider", "005:052:Test"};

// jours is how far the window reaches past the start date, both ends included: with 1, liste_cli
// lists the birthdays of the start date and of the day after.
struct FenetreSms {
  const char* libelle;
  int jours;
};
constexpr FenetreSms kFenetresSms[] = {
    {"Le jour même", 0}, {"La veille", 1}, {"Deux jours avant", 2}, {"Tois jours avant", 3}, {"Sept jours avant", 6}};

constexpr ui::Style kCacheSmsann{.visible = false};
constexpr ui::Style kEnrouleSmsann{.word_wrap = true};
constexpr ui::Style kTexteSmsStyle{.multi_line = true, .max_length = 150};
constexpr ui::FontDef kPoliceSmsann{"Arial", 9.75, true};
constexpr ui::FontDef kChampSmsann{"Arial", 9.75, false};

// List1 is created hidden: it holds the customers' names and numbers beside the grid, and its
// count tells how many rows are to be sent.
const std::vector<ui::ControlDef>& table_smsann() {
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> v = {
        // The customers, on the left.
        {"Label4", 0, Kind::label, 120, 240, 5000, 300, "Effectuer une sélection de clients", kPoliceSmsann},
        {"Label3", 0, Kind::label, 120, 800, 1500, 315, "", kPoliceSmsann},
        {"Combo1", 0, Kind::combo_box, 1680, 760, 2700, 315, "", kChampSmsann},
        {"Label2", 0, Kind::label, 4500, 800, 600, 315, "", kPoliceSmsann},
        {"g1", 0, Kind::grid, 120, 1320, 7560, 6900, "", kChampSmsann},
        {"List1", 0, Kind::list_box, 120, 1320, 2000, 1000, "", {}, "", kCacheSmsann},
        {"Label11", 0, Kind::label, 120, 8400, 1800, 300, "Nb de Clients", kPoliceSmsann},
        {"Label10", 0, Kind::label, 1980, 8400, 1000, 300, "", kPoliceSmsann},
        {"Label5", 0, Kind::label, 120, 9300, 5000, 300, "Lancer les SMS sur la liste affichée ", kPoliceSmsann},
        // The texts, the test and the birthday job, on the right.
        {"g2", 0, Kind::grid, 7920, 120, 7320, 4200, "", kChampSmsann},
        {"Label6", 0, Kind::label, 7920, 4440, 5400, 300, "Message en cours a envoyer 'max 150 caractères'       ",
         kPoliceSmsann},
        {"Label1", 0, Kind::label, 13380, 4440, 600, 300, "", kPoliceSmsann},
        {"Label7", 0, Kind::label, 14040, 4440, 1000, 300, "", kPoliceSmsann},
        {"Text1", 0, Kind::text_box, 7920, 4800, 5900, 1095, "", kChampSmsann, "", kTexteSmsStyle},
        {"Label9", 0, Kind::label, 7920, 6360, 2000, 300, "Tester le SMS", kPoliceSmsann},
        {"Text2", 0, Kind::text_box, 9960, 6320, 3000, 315, "", kChampSmsann},
        {"Check1", 0, Kind::check_box, 7920, 7500, 300, 300, "", {}, "", kCacheSmsann},
        {"oui", 0, Kind::image, 7920, 7500, 1125, 300},
        {"Combo2", 0, Kind::combo_box, 9240, 7480, 1500, 315, "", kChampSmsann},
        {"Label14", 0, Kind::label, 7920, 7920, 7320, 900,
         "En activant le module d'anniversaire automatique le système envera à l'heure spécifiée le message "
         "d'anniversaire aux personnes concernées. ( Date d'anniversaire + numero de portable valide)",
         kChampSmsann, "", kEnrouleSmsann},
        {"Label8", 0, Kind::label, 7920, 9300, 4800, 600,
         "Si vous n 'avez pas encore installé le module de SMS, cliquez ici ", kPoliceSmsann, "", kEnrouleSmsann},
    };
    bouton_prog::ajoute_place_bouton(v, 0, 5400, 120);
    bouton_prog::ajoute_place_bouton(v, 1, 5400, 8940);
    bouton_prog::ajoute_place_bouton(v, 4, 14040, 4800);
    bouton_prog::ajoute_place_bouton(v, 5, 13200, 6000);
    bouton_prog::ajoute_place_bouton(v, 3, 12840, 8940);
    bouton_prog::ajoute_place_bouton(v, 2, 14160, 9900);
    return v;
  }();
  return t;
}

}  // namespace

smsann::smsann() : Form("smsann") {
  set_caption("Gestion des SMS");
  move(0, 0, gesecra::largeur_ecran, gesecra::hauteur_ecran);
  apply(table_smsann());
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  // Choosing a window copies its days into Label2, where liste_cli reads them, so the caption has
  // to be set before the list is rebuilt. An index below 0 means no choice.
  Combo1.on_click = [this] {
    const int i = Combo1.list_index();
    if (i < 0) return;
    Label2.set_caption(std::to_string(Combo1.item_data(i)));
    choix_date();
  };
  // Label1 remembers which text is being edited and valide_texte stores to that row; the heading
  // row is ignored.
  g2.on_dbl_click = [this] {
    const int r = g2.row();
    if (r < 1 || r > kTextesSms) return;
    Label1.set_caption(std::to_string(r));
    Text1.set_text(g2.text_matrix(r, 0));
  };
  // Counts after conversion to 32-bit characters, so an accented letter is not counted as several
  // bytes against the 150 allowed.
  Text1.on_change = [this] { Label7.set_caption(std::to_string(txt::to_u32(Text1.text()).size())); };
  oui.on_click = [this](int i) {
    Check1[i].set_value(Check1[i].value() == ui::vbChecked ? ui::vbUnchecked : ui::vbChecked);
    analyse_oui();
  };
  Label11.on_click = [this] { envoie_test(); };
}

// Prepares the grids and lists first, then the texts and settings, then the customers, and last
// puts text 1 in the editor. Texts that cannot be opened or stored are reported without stopping
// the rest.
void smsann::load() {
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  // More than a display: liste_cli parses this caption back as the start of its window.
  Label3.set_caption(dates::format(dates::now().date));
  prepare_tableau();
  // Filled once, since the entries remain when the form is loaded again. The hours run from 08H00
  // at index 0 to 20H00 at index 12.
  if (Combo1.list_count() == 0) {
    for (const FenetreSms& f : kFenetresSms) {
      Combo1.add_item(f.libelle);
      Combo1.set_item_data(Combo1.list_count() - 1, f.jours);
    }
    for (int h = 8; h <= 20; ++h) Combo2.add_item(txt::zeros(h, 2) + "H00");
  }
  // The twenty texts, each given the default text the first time.
  if (!bbignote::ouvre_editions()) {
    boite_message::message("Le fichier des textes (" + std::string(bbignote::nom_editions) +
                           ") n'a pas pu être ouvert : " + bbignote::fichier_editions().error());
  } else {
    // Failures are gathered so that a file refusing writes gives one message instead of up to
    // twenty.
    bool refuse = false;
    for (int r = kPremierMemoSms; r < kPremierMemoSms + kTextesSms; ++r) {
      enr_memo_long m = bbignote::lit_edition(r);
      if (!txt::starts_with(m.texte, "#INIT#")) {
        m.texte = std::string(kPrefixeMemoSms) + kTexteSmsDefaut;
        if (!bbignote::ecrit_edition(r, m)) refuse = true;
      }
      // Record 100 goes to row 1, as row 0 is the heading.
      g2.set_text_matrix(r - kPremierMemoSms + 1, 0, smsmod002::texte_memo(r));
    }
    if (refuse)
      boite_message::message("Les textes des SMS n'ont pas pu être enregistrés dans le fichier des textes (" +
                             std::string(bbignote::nom_editions) + ").");
  }
  Check1[0].set_value(txt::left(CAIS_INI::lit_parametre(kParamAnniversaires), 1) == "1" ? ui::vbChecked
                                                                                        : ui::vbUnchecked);
  std::string heure = CAIS_INI::lit_parametre(kParamHeure);
  // Without the marker the parameter was never set, so index 4 (12H00) is stored as a start.
  if (!txt::starts_with(heure, "#I#")) {
    heure = "#I#4";
    CAIS_INI::ecrit_parametre(kParamHeure, heure);
  }
  Combo2.set_list_index(std::clamp(static_cast<int>(txt::val(txt::mid(heure, 4, 2))), 0, Combo2.list_count() - 1));
  for (const char* b : kBoutonsSmsann) etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  Text2.set_text(txt::trim(CAIS_INI::lit_parametre(kParamNumeroTest)));
  // The opening lists the day before's birthdays; the post's selection replaces them.
  Combo1.set_list_index(1);
  // When there is no selection this returns without touching the grid, and the birthdays just
  // listed remain.
  charge_liste();
  g2.set_row(1);
  Label1.set_caption("1");
  Text1.set_text(g2.text_matrix(1, 0));
  ui::do_events();
  analyse_oui();
}

// Empties the customer grid and sets its columns again. The row count can grow here but not
// shrink; dimensionne_g1 gives the final size.
void smsann::efface_g1() {
  g1.clear();
  g1.set_cols(3);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  if (g1.rows() < kLignesClientsSms) g1.set_rows(kLignesClientsSms);
  g1.set_text_matrix(0, 0, "Nom");
  g1.set_text_matrix(0, 1, "");
  g1.set_text_matrix(0, 2, "Tel");
  g1.set_col_width(0, g1.width() - 1980);
  // Column 1 carries no data and is a thin divider between name and telephone.
  g1.set_col_width(1, 15);
  g1.set_col_width(2, 1700);
  g1.set_col_alignment(0, ui::flexAlignLeftCenter);
  g1.set_col_alignment(1, ui::flexAlignCenterCenter);
  g1.set_col_alignment(2, ui::flexAlignCenterCenter);
  for (int c = 0; c < 3; ++c) g1.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
  g1.set_top_row(1);
}

void smsann::prepare_tableau() {
  efface_g1();
  g2.set_cols(1);
  g2.set_fixed_cols(0);
  g2.set_fixed_rows(1);
  if (g2.rows() != kTextesSms + 1) g2.set_rows(kTextesSms + 1);
  g2.set_text_matrix(0, 0, "Texte SMS ( 1ère ligne est reservée aux anniversaires automatiques)");
  g2.set_col_width(0, g2.width() - 280);
  g2.set_col_alignment(0, ui::flexAlignLeftCenter);
  g2.set_cell_alignment(0, 0, ui::flexAlignCenterCenter);
}

// 10 customers give 51 rows, and so do 50; 51 give 53, the heading, the customers and one spare
// row.
void smsann::dimensionne_g1(int n) { g1.set_rows(n < kLignesClientsSms ? kLignesClientsSms : n + 2); }

// Row n of the grid and entry n - 1 of List1 describe the same customer. envoie_liste counts in
// one and reads telephones in the other, so both have to be filled together, with n rising from 1
// without gaps.
void smsann::montre_ligne(int n, int index, const std::string& nom, const std::string& telephone, bool rayures) {
  List1.add_item(nom);
  List1.set_item_data(List1.list_count() - 1, index);
  // Needed by charge_liste, which sizes the grid after filling it and may pass the 51 rows on the
  // way.
  if (g1.rows() < n + 2) g1.set_rows(n + 2);
  g1.set_text_matrix(n, 0, nom);
  g1.set_text_matrix(n, 2, telephone);
  if (!rayures) return;
  const pic::Picture& barre = ressources().lisbar[n % 2 == 0 ? 3 : 4].picture();
  for (int c : {0, 2}) {
    g1.set_cell_picture(n, c, barre);
    g1.set_cell_picture_alignment(n, c, ui::flexAlignLeftBottom);
  }
}

void smsann::choix_date() { liste_cli(); }

// Lists customers whose next birthday falls within the chosen window. Keys are year, month, day as
// text, so plain string comparison follows the calendar. Customers need a name, a birth date and a
// telephone, but the number is not checked to be a mobile one as it is in charge_liste.
void smsann::liste_cli() {
  dates::Date debut;
  if (!dates::parse(Label3.caption(), debut)) debut = dates::now().date;
  const int jours = static_cast<int>(txt::val(Label2.caption()));
  const std::string cle_debut = dates::key(debut);
  const std::string cle_fin = dates::key(dates::from_day_number(dates::day_number(debut) + jours));
  // Month and day of the start date, which is the date in Label3.
  const std::string aujourdhui = txt::zeros(debut.month, 2) + txt::zeros(debut.day, 2);
  struct Retenu {
    int32_t index;
    std::string nom, telephone;
  };
  // The matches are collected before anything is shown, so the grid can be sized for their number
  // first.
  std::vector<Retenu> retenus;
  for (int32_t k = 1, n = GES_CLI::nombre_clients(); k <= n; ++k) {
    const enr_fiche f = GES_CLI::lit_fiche_client(k);
    const std::string naissance = txt::left(txt::pad_right(f.zone_identite, 10), 10);
    if (GES_CLI::fiche_supprimee(f) || txt::trim(f.nom).empty() || txt::trim(naissance).empty() ||
        txt::trim(f.telephone).empty())
      continue;
    // The next birthday: this year, or next year once this year's has passed.
    const std::string mmjj = txt::mid(naissance, 4, 2) + txt::left(naissance, 2);
    // With a start of 30-12-2024 and 3 days, a birth on 02-01-1980 gives "0102", below "1230", so
    // the year becomes 2025; the key "20250102" equals the end of the window and is kept.
    const int annee = debut.year + (mmjj < aujourdhui ? 1 : 0);
    // A birth on 29 February keeps that day in common years, so it is found only by a window
    // running from 28 February or earlier to 1 March or later.
    const std::string cle = txt::zeros(annee, 4) + mmjj;
    if (cle < cle_debut || cle > cle_fin) continue;
    retenus.push_back({k, txt::trim(f.nom), f.telephone});
  }
  List1.clear();
  prepare_tableau();
  dimensionne_g1(static_cast<int>(retenus.size()));
  int n = 0;
  for (const Retenu& r : retenus) montre_ligne(++n, r.index, r.nom, r.telephone, true);
}

// Replaces the list with the stored selection. Entries are read again from the customer file, so
// numbers out of range and customers deleted since are dropped.
void smsann::charge_liste() {
  const auto lignes = selection_clients::lit();
  if (!lignes) return;
  efface_g1();
  List1.clear();
  const int32_t clients = GES_CLI::nombre_clients();
  int n = 0;
  for (const selection_clients::Ligne& l : *lignes) {
    if (l.client < 1 || l.client > clients) continue;
    const enr_fiche f = GES_CLI::lit_fiche_client(l.client);
    if (GES_CLI::fiche_supprimee(f)) continue;
    // French mobile prefixes. The test looks at the first two characters as stored, so a number
    // written in international form is left out.
    if (!txt::starts_with(f.telephone, "06") && !txt::starts_with(f.telephone, "07")) continue;
    // Counts the customers kept, not the lines read, so skipped entries leave no hole in the rows
    // envoie_liste walks through.
    ++n;
    montre_ligne(n, l.client, txt::trim(f.nom), f.telephone, false);
  }
  dimensionne_g1(n);
  Label10.set_caption(std::to_string(n));
}

// The check box is hidden, so this image is its visible state and must be redrawn after each
// change of value.
void smsann::analyse_oui() {
  etape([&] { oui[0].set_picture(ressources().oui[Check1[0].value() == ui::vbChecked ? 1 : 0].picture()); });
}

void smsann::bouton(int i) {
  switch (i) {
    case 0:
      // The selection screen leaves its result where selection_clients::lit finds it, hence the
      // reload just after.
      etape([&] { CAISSE::montre_ecran_enregistre("edicli"); });
      charge_liste();
      return;
    case 1:
      envoie_liste();
      return;
    case 2:
      enregistre_et_quitte();
      return;
    case 3:
      ouvre_aide_sms();
      return;
    case 4:
      valide_texte();
      return;
    case 5:
      demande_test();
      return;
    default:
      return;
  }
}

// Stores the edited text in the row noted in Label1. The grid is updated first, so if the file
// cannot be opened the text still shows but lasts only for this session.
void smsann::valide_texte() {
  const int r = static_cast<int>(txt::val(Label1.caption()));
  if (r < 1 || r > kTextesSms) return;
  const std::string texte = txt::trim(Text1.text());
  g2.set_row(r);
  g2.set_text_matrix(r, 0, texte);
  if (!bbignote::ouvre_editions()) {
    boite_message::message("Le fichier des textes (" + std::string(bbignote::nom_editions) +
                           ") n'a pas pu être ouvert : le texte n'est pas enregistré.");
    return;
  }
  // The record is read before being written so that its other fields are kept. Row 3 is record
  // 102.
  enr_memo_long m = bbignote::lit_edition(kPremierMemoSms + r - 1);
  m.texte = kPrefixeMemoSms + texte;
  if (!bbignote::ecrit_edition(kPremierMemoSms + r - 1, m))
    boite_message::message("Le texte n'a pas pu être enregistré dans le fichier des textes (" +
                           std::string(bbignote::nom_editions) + ").");
}

void smsann::demande_test() {
  const std::string dernier = txt::trim(CAIS_INI::lit_parametre(kParamDernierTest));
  boite_message::message(
      "Indiquez le numéro de téléphone pour tester le SMS ?, ce test implique que vous ayez lancé le module 'Smarvo' "
      "qui doit être affiché dans la barre des taches.|" + dernier,
      1129);
  // The typed number comes back in this global; an empty one abandons the test.
  const std::string numero = g.msg_texte;
  if (numero.empty()) return;
  // Remembered before sending, so the next test proposes it even if queuing fails. envoie_test
  // takes its number from Text2, which is why that is set first.
  CAIS_INI::ecrit_parametre(kParamDernierTest, txt::left(numero, 20));
  Text2.set_text(numero);
  envoie_test();
}

// Sends what Text1 shows, stored or not. Success means the message was put in the queue; the
// separate SMS module does the sending.
void smsann::envoie_test() {
  const std::string numero = smsmod002::chiffres(Text2.text());
  if (!smsmod002::ajoute_sms(smsmod002::corps_sms(smsmod002::sms_immediat(numero, txt::trim(Text1.text()))))) {
    boite_message::message("Le message n'a pas pu être mis dans la file d'envoi du module SMS (dossier « " +
                           smsmod002::dossier_sms() + " ») : il n'est pas envoyé.");
    return;
  }
  boite_message::message(
      "Message Envoyé, attention un délai de 3-4 minutes peut être observé avant la réception du message  !");
}

void smsann::envoie_liste() {
  // The count comes from List1, whose entries match grid rows 1 to n.
  const int n = List1.list_count();
  boite_message::message(
      "Ce lancement implique que vous ayez lancé le module 'Smarvo' qui doit être affiché dans la barre des taches, "
      "assurez vous aussi d'avoir suffisement de crédit sur votre compte SMS pour envoyer " +
      std::to_string(n) + " SMS !");
  // This global carries the question into the dialog and the answer out of it, so it is set after
  // the preceding message and tested right after the dialog closes.
  g.msg_texte = "Confirmez l'envoi de " + std::to_string(n) +
                " SMS ?, Attention une fois la procédure lancée vous ne pourrez plus arrêter cet envoi ?";
  ui::the<doubleoui>().show_modal();
  if (g.msg_texte != "OUI") return;
  // Read once, so that all customers receive the same text.
  const std::string texte = txt::trim(Text1.text());
  int envoyes = 0, echoues = 0;
  // Starts at 1 because row 0 is the heading. A failure is counted and the loop goes on: 40 rows
  // with 3 refusals report 37 sent and 3 not queued. Two customers sharing a number each get a
  // message.
  for (int i = 1; i <= n; ++i) {
    const std::string numero = smsmod002::chiffres(g1.text_matrix(i, 2));
    if (smsmod002::ajoute_sms(smsmod002::corps_sms(smsmod002::sms_immediat(numero, texte)))) ++envoyes;
    else ++echoues;
  }
  std::string compte = std::to_string(envoyes) + " Messages envoyé !";
  if (echoues > 0)
    compte += g.crlf + std::to_string(echoues) + " n'ont pas pu être mis dans la file d'envoi du module SMS (dossier « " +
              smsmod002::dossier_sms() + " »).";
  boite_message::message(compte);
}

void smsann::enregistre_et_quitte() {
  const char reglage = Check1[0].value() == ui::vbChecked ? '1' : '0';
  // The writes are chained with &&, so the first failure skips the rest, while those already done
  // stay written. The screen then remains open for another try.
  const bool ok =
      CAIS_INI::ecrit_parametre(kParamHeure, "#I#" + std::to_string(std::max(0, Combo2.list_index()))) &&
      CAIS_INI::ecrit_parametre(kParamNumeroTest, txt::trim(Text2.text())) &&
      // The birthday job of another post stamps columns 10-17 meanwhile: only column 1 changes.
      CAIS_INI::leve_parametre(kParamAnniversaires, [reglage](const std::string& actuel) {
        // Padding ensures that the first character exists when the parameter is empty.
        std::string p = txt::pad_right(actuel, 20);
        p[0] = reglage;
        return p;
      });
  if (!ok) {
    boite_message::message("Les réglages des SMS n'ont pas pu être enregistrés : " + CAIS_INI::erreur_parametres());
    return;
  }
  unload();
}

void smsann::ouvre_aide_sms() {
  std::string base = txt::trim(Module1::lit_reglage(kCleAideSms));
  if (base.empty()) {
    boite_message::message("L'adresse du site d'aide des SMS n'est pas renseignée (réglage " +
                           std::string(kCleAideSms) + ").");
    return;
  }
  // Adds the separator only if the setting lacks it, so the address is well formed either way.
  if (base.back() != '/') base += '/';
  const CAISSE::Lancement l = CAISSE::ouvre_navigateur(base + kPageAideSms);
  if (!l.ok) boite_message::message(l.message);
}
