/*
 * Writes the sales journal of a period to a delimited Windows-1252 text file. The two menu entries
 * settle the period and the global settings, then hand over to exporte_historique, which finds the
 * path and the layout, has texte_export build the whole text in memory and writes it in one go.
 * Each journal line passes the filter, is spread over sixteen fields and is then delimited by the
 * layout. The dialogs take and return their values through `g`, so those globals must be set
 * before each call and read straight after it.
 */
#include "till/till_management/contoool.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>

#include "common/base/cp1252.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/journal_records.h"
#include "common/dialogs/Form7.h"
#include "common/dialogs/ch_date.h"
#include "common/dialogs/ch_perio.h"
#include "common/dialogs/tableau_module.h"
#include "common/documents/IMP_LIST.h"
#include "common/documents/rapport_outils.h"
#include "common/framework/form97.h"
#include "common/stores/CAISSE.h"
#include "common/stores/Module1.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/ui/ui.h"

namespace contoool {

namespace {

constexpr int kFicheFormatContoool = 20;  // the post's export layout
// Ten characters like dates::today(), because exporte_historique joins the two and cuts the result
// at fixed positions.
constexpr const char* kDebutContoool = "01-01-2000";

const std::string& tirets_contoool() {
  static const std::string t(31, '-');
  return t;
}

std::vector<std::string> description_contoool() {
  const std::string taxe = g.libelle_taxe;
  std::vector<std::string> d = {
      "",
      "Format d\u2019exportation : fichier texte séparateur tabulations, une ligne par écriture terminée par #13#10",
      "",
      "Type de ligne L (Ligne)",
      tirets_contoool(),
      "",
      "Date",
      "Heure",
      "N° ticket",
      "Référence produit",
      "Libellé",
      "Quantité",
      "Montant Crédit",
      "Vide",
      "Code famille",
      "Taux de " + taxe,
      "H.T.",
      taxe,
      "Vide",
      "Vide",
      "L    (Type de ligne)",
      "",
      "Type de ligne T (Total ticket)",
      tirets_contoool(),
      "",
      "Date",
      "Heure",
      "N° ticket",
      "Vide",
      "Libellé",
      "N° fiche client",
      "Vide",
      "Total du ticket",
      std::string("Mode de règlement (Un ticket peut etre réglé par plusieurs modes, exemple : CB 12.50|ESP20.00| "
                  "indique ") +
          "12.50 en carte et 20.00 en espèces",
      "Vide",
      "Vide",
      "Vide",
      "Mise en crédit (Le ticket sera réglé ultérieurement",
      "Règlement d'un crédit (Solde d'un ticket mise en crédit)",
      "T (Type de ligne)",
      "",
      std::string(150, '-'),
      "",
  };
  return d;
}

// Sixteen titles in the order of the fields filled by champs_contoool; a column added to one must
// be added to the other.
std::vector<std::string> entetes_contoool() {
  return {"Date", "Heure", "Num", "Ref", "Libellé", "Nb", "Débit", "Crédit", "Famille", "Taux", "H.T.",
          "Dont " + g.libelle_taxe, "Credit accordés", "Crédits Payés", "Type Ligne L/T", "Nom client"};
}

// A line of text from the journal: cleaned so that it stays one field and runs as no formula.
std::string texte_contoool(const std::string& v) { return tableau_module::nettoie_cellule(v); }

// The payment list of a "#M#" total, from the payment annex when the field points into it.
std::string detail_multiple_contoool(const enr_journal_ventes& l) {
  // lit_texte_fica takes no argument: the line goes in through g.ligne_journal and the text is
  // picked up from g.espece_code.
  g.ligne_journal = l;
  if (!IMP_LIST::lit_texte_fica()) return "";
  return txt::rtrim(g.espece_code);
}

bool garde_contoool(const enr_journal_ventes& l, const std::string& debut, const std::string& fin) {
  // Drops detail lines such as "(3 x 2.50)"; both the leading bracket and the " x " are needed, so
  // a label that merely starts with a bracket is kept.
  if (txt::starts_with(l.libelle, "(") && txt::instr(l.libelle, " x ") > 0) return false;
  if (l.code == "SCA") return false;
  if (txt::trim(l.libelle).empty()) return false;
  // As year, month, day the date compares correctly as plain text: 05-03-2024 becomes 20240305,
  // which sorts after 20240228.
  const std::string cle = CAISSE::date_aaaammjj(txt::left(l.date, 10));
  return cle >= debut && cle <= fin;
}

std::vector<std::string> champs_contoool(const enr_journal_ventes& l, const LecteurClient& client) {
  // Fields not filled below stay empty but are still written, which keeps the columns aligned
  // between L and T lines.
  std::vector<std::string> c(16);
  c[0] = texte_contoool(txt::pad_right(l.date, 10));
  c[1] = texte_contoool(txt::pad_right(l.heure, 5));
  c[2] = std::to_string(l.num_ticket);
  c[3] = texte_contoool(txt::pad_right(l.reference, 15));
  c[4] = texte_contoool(txt::pad_right(txt::left(l.libelle, 20), 20));
  const std::string zero = rapport::montant(0);
  if (l.type == "T") {
    // A ticket put on credit brings in no money: 32.50 under "CRE" gives zero in field 7 and 32.50
    // in field 12, any other code gives 32.50 in field 7 and leaves field 12 empty.
    const bool credit = l.code == "CRE";
    c[6] = zero;
    c[7] = credit ? zero : rapport::montant(l.montant);
    c[8] = texte_contoool(l.code == "#M#" ? detail_multiple_contoool(l) : txt::pad_right(l.code, 3));
    if (credit) c[12] = rapport::montant(l.montant);
    c[14] = "T";
    // `client` may be an empty function, and a link of 0 means no customer; the name then stays
    // empty.
    if (l.lien != 0 && client) c[15] = texte_contoool(client(l.lien));
    return c;
  }
  c[5] = rapport::fixe(l.quantite, 2);
  c[6] = rapport::montant(l.montant);
  c[7] = zero;
  // The padding guarantees one character, so an empty code becomes a blank and lettre[0] exists.
  const std::string lettre = txt::left(txt::pad_right(l.code, 1), 1);
  c[8] = texte_contoool(lettre);
  if (lettre != " ") {
    // 'A' to 'T' give the rate indexes 0 to 19, 'C' for instance 2; any other character uses index
    // 0.
    int f = static_cast<unsigned char>(lettre[0]) - 'A';
    if (f < 0 || f > 19) f = 0;
    const double taux = g.tab_taux_tva[static_cast<size_t>(f)];
    const int decimales = CAISSE::decimales_format(g.format_montant);
    // The amount includes tax: at 20 %, 12.00 gives 10.00 before tax. The tax is then taken as the
    // remainder, 2.00, so the two columns add up to the amount whatever the rounding.
    const double ht = money::round(l.montant / (1 + taux / 100), decimales);
    c[9] = rapport::fixe(taux, 2);
    c[10] = rapport::montant(ht);
    c[11] = rapport::montant(l.montant - ht);
  }
  // For a payment on account the settled credit is read from the label, not from the line's
  // amount.
  if (genre_sur_compte(genre_ligne(l))) c[13] = rapport::montant(credit_regle_libelle(l.libelle));
  c[14] = "L";
  return c;
}

// Nothing is put between the fields here, so any separator has to come from format_export::champ.
std::string ligne_contoool(const format_export::Format& f, const std::vector<std::string>& champs) {
  std::string out;
  for (const std::string& c : champs) out += format_export::champ(f, c);
  return out;
}

// The customer's name and address lines, trimmed and joined by single blanks.
std::string client_contoool(long n) {
  if (n <= 0) return "";
  // The customer file is opened at the first name needed and reused for the following ones.
  if (!GES_CLI::fichier_clients().is_open() && !GES_CLI::ouvre_clients()) return "";
  recfile::File& f = GES_CLI::fichier_clients();
  // Customer n is in record n + 1: with 50 records, 49 is the last number that can be read.
  if (n + 1 > f.count()) return "";
  const enr_fiche c = enr_fiche::read(f, n + 1);
  const std::string t = txt::trim(c.nom) + " " + txt::trim(c.adresse_1) + " " + txt::trim(c.adresse_2) + " " +
                        txt::trim(c.adresse_3);
  return txt::replace(t, "\"", "'");
}

bool ecrit_fichier_contoool(const std::string& chemin, const std::string& octets) {
  // Binary mode keeps the CR LF already in the text; text mode on Windows would turn each LF into
  // CR LF again.
  std::ofstream out(chemin, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(octets.data(), static_cast<std::streamsize>(octets.size()));
  // Closing comes before the test because buffered bytes may fail to be written only at that
  // moment.
  out.close();
  if (out) return true;
  // A half-written export would pass for a complete one.
  std::remove(chemin.c_str());
  return false;
}

}  // namespace

std::string texte_export(const recfile::File& journal, const std::string& debut, const std::string& fin,
                         const format_export::Format& format, bool description, const LecteurClient& client,
                         long& lignes) {
  std::string texte;
  auto ecrit = [&](const std::string& l) { texte += cp1252::encode(l) + "\r\n"; };
  lignes = 0;
  if (description)
    for (const std::string& l : description_contoool()) ecrit(l);
  if (format.titres) ecrit(ligne_contoool(format, entetes_contoool()));
  // The count in record 1 is capped by the records present: a count of 500 in a file of 301
  // records reads 300 lines.
  const long n = std::min<long>(enr_journal_ventes::read(journal, 1).num_ticket, journal.count() - 1);
  for (long k = 1; k <= n; ++k) {
    const enr_journal_ventes l = enr_journal_ventes::read(journal, k + 1);
    if (!garde_contoool(l, debut, fin)) continue;
    ecrit(ligne_contoool(format, champs_contoool(l, client)));
    ++lignes;
  }
  return texte;
}

void exporte_historique(std::string& periode) {
  // Noted before `periode` is emptied, since the choice of journal further down depends on it.
  const bool archive = periode == historique;
  if (archive) periode.clear();
  if (txt::trim(periode).empty()) periode = std::string(kDebutContoool) + dates::today();
  // "01-03-202431-03-2024" gives the keys 20240301 and 20240331.
  const std::string debut = CAISSE::date_aaaammjj(txt::left(periode, 10));
  const std::string fin = CAISSE::date_aaaammjj(txt::mid(periode, 11, 10));

  const bool sans_questions = g.mode_appel == mode_sans_questions || g.mode_appel == mode_sans_questions_brut;
  std::string chemin;
  std::string reglages;
  if (sans_questions) {
    chemin = txt::trim(Module1::lit_reglage_local(g.format_export_ref));
    if (chemin.empty()) {
      boite_message::message(pas_de_fichier);
      return;
    }
    CAISSE::ouvre_fichier_local();
    reglages = CAISSE::lit_parametre_local(kFicheFormatContoool);
    // Settings without the "#P#" mark are replaced by a default, which is stored so that the next
    // run finds it.
    if (!txt::starts_with(reglages, "#P#")) {
      reglages = txt::pad_right("#P#\t 0", 20);
      CAISSE::ecrit_parametre_local(kFicheFormatContoool, reglages);
    }
  } else {
    ui::the<Form7>().show_modal();
    chemin = txt::trim(g.msg_texte);
    if (chemin.empty()) return;
    // After the dialog g.format_export_ref is read as the layout settings; in the unattended
    // branch it is the key under which the path is stored.
    reglages = g.format_export_ref;
  }
  const format_export::Format format = format_export::lit(reglages);

  // For "HISTOH" the caller's journal is already on the channel, and opening the current one would
  // export the wrong lines.
  if (!archive) CAISSE::ouvre_journal();
  long lignes = 0;
  bool ok = false;
  try {
    // The description is left out only in mode -8522, so an interactive export carries it too.
    const std::string texte = texte_export(CAISSE::fichier_journal(), debut, fin, format,
                                           g.mode_appel != mode_sans_questions_brut, client_contoool, lignes);
    ok = ecrit_fichier_contoool(chemin, texte);
  } catch (const std::exception&) {
    ok = false;
  }
  boite_message::message(ok ? std::to_string(lignes) + " lignes exportées !" : erreur_export);
}

void exporte_periode() {
  g.texte_travail.clear();
  ui::the<ch_perio>().show_modal();
  std::string periode = g.texte_travail;
  // Leaving here on an empty choice matters: exporte_historique would take "" as everything since
  // 2000.
  if (txt::trim(periode).empty()) return;
  g.format_export_ref = "REF_EXP_COPMPP";
  g.titre_dialogue = "Export_ecritures.txt";
  exporte_historique(periode);
}

void exporte_jour() {
  // g.msg_option works both ways: it goes in with the option unticked ("0:") and its first
  // character is "1" on return when the user ticked it.
  g.msg_option = "0:Expliquez les zones de l'export";
  boite_message::message("Exportation des écritures de la journée :#MKM#041:Ce Jour>1|189:Hier>0|023:Autre>3|", -4);
  const bool description = txt::left(g.msg_option, 1) == "1";
  g.msg_option.clear();
  // 6 is the Yes reply; any other one gives up the export.
  if (g.msg_reponse != 6) return;
  std::string jour;
  if (g.msg_texte == "1") {
    jour = dates::today();
  } else if (g.msg_texte == "0") {
    jour = dates::format(dates::add_days(dates::now().date, -1));
  } else if (g.msg_texte == "3") {
    g.texte_travail.clear();
    ui::the<ch_date>().show_modal();
    jour = txt::trim(g.texte_travail);
  }
  if (jour.empty()) return;
  // Both bounds are included, so the same day twice makes a period of one day.
  std::string periode = jour + jour;
  g.format_export_ref = "REF_EXP_COPMPP";
  g.titre_dialogue = "Export_ecritures.txt";
  // exporte_historique learns from g.mode_appel that it must ask nothing; the previous mode is put
  // back afterwards, also when the export stopped for lack of a path.
  const int mode = g.mode_appel;
  g.mode_appel = description ? mode_sans_questions : mode_sans_questions_brut;
  exporte_historique(periode);
  g.mode_appel = mode;
}

}  // namespace contoool
