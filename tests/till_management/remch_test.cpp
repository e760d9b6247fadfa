// Cheque remittance: the cheques found in small journals, the slips written, superseded and
// listed in the slip file, the numbering per bank, the screen's states and the slip printed in
// two copies, read back from a recording printer.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/journal_records.h"
#include "common/framework/infoobulle.h"
#include "common/printers/choix_printer.h"
#include "common/stores/CAIS_INI.h"
#include "platform/print/printer.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"
#include "till/till_management/remch.h"
#include "till/till_management/remises_cheques.h"

namespace {

namespace rc = remises_cheques;

// The same day as the fixture's clock. The search starts today on a new folder, so tickets of this
// day are found and those of 04-03 fall before the start.
constexpr const char* kJourRemch = "05-03-2024";

// The field code has two uses: the family on a line of type "L" and the payment code on a total
// line of type "T".
enr_journal_ventes ligne_remch(const std::string& date, const std::string& code, double montant,
                               const std::string& type = "L") {
  enr_journal_ventes l;
  l.date = date;
  l.heure = "10:00";
  l.libelle = "Article";
  l.quantite = 1;
  l.montant = montant;
  l.code = code;
  l.type = type;
  return l;
}

// A ticket: one line of family A and its total line paid `code`.
std::vector<enr_journal_ventes> ticket_remch(const std::string& date, int numero, const std::string& code,
                                             double montant, const std::string& details = "",
                                             const std::string& liste = "") {
  enr_journal_ventes total = ligne_remch(date, code, montant, "T");
  // On a total line quantite holds the customer's number, not a quantity; 0 means no customer.
  total.quantite = 0;
  total.num_ticket = numero;
  total.marques = details;
  total.detail_reglement = liste;
  enr_journal_ventes l = ligne_remch(date, "A", montant);
  l.num_ticket = numero;
  // The sale line comes first and the total second, as a ticket is closed by its total. Tests that
  // change the total reach it at index 1.
  return {l, total};
}

// Works on a fresh data folder for each test, with the message boxes answered from queues. Tests
// either call the remises_cheques functions directly with candidats and bordereaux, or drive the
// whole screen through ecran.
class RemiseCheques : public ::testing::Test {
 protected:
  testsupport::TempDir dossier;
  ui::HeadlessScope host;
  std::vector<std::string> messages;
  // Answers of the message box in order: "=text" types and validates, "annule" cancels, "echap"
  // presses Escape, "oui" /
  // "non" answer a question; none left: Enter.
  std::deque<std::string> reponses;
  std::deque<bool> confirmations;  // doubleoui
  // Stays closed until candidats or the test opens it, since opening creates the slip file. A test
  // that calls rc::valide with it must open it first.
  recfile::File bordereaux;

  void SetUp() override {
    // The globals are reset and pointed at the temporary folder before the parameter file is
    // opened, because that file lives in the data folder. Any handle still open is closed first,
    // or the parameters of another folder would be read.
    g = Globals{};
    g.chemin_donnees = dossier.path();
    g.chemin_programme = dossier.path();
    g.format_montant = "0.00";
    g.imprimante_redir_2 = -1;
    dates::set_clock([] { return dates::DateTime{dates::Date{2024, 3, 5}, 10, 0, 0}; });
    CAIS_INI::ferme_parametres();
    ASSERT_TRUE(CAIS_INI::ouvre_parametres());
    host->respond("form97", [this](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      if (reponses.empty()) {
        d.key(ui::vbKeyReturn);
        return;
      }
      // The answer leaves the queue before the click, so a second box opened by that click meets
      // the next answer and not the same one again.
      const std::string r = reponses.front();
      reponses.pop_front();
      if (r == "annule") d.click("bt_prog", 5);
      else if (r == "echap")
        d.key(ui::vbKeyEscape);
      else if (r == "oui") d.click("bt_prog", 6);
      else if (r == "non") d.click("bt_prog", 4);
      else {
        // The first character is only the mark: "=XY" types XY, and "=" alone validates an empty
        // text.
        d.control("Text2").set_text(r.substr(1));
        d.click("bt_prog", 6);
      }
    }, -1);
    host->respond("doubleoui", [this](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      // The answer goes back through g.msg_texte, "OUI" or empty. With no confirmation queued the
      // question is refused, so a test must ask for a validation on purpose.
      const bool oui = !confirmations.empty() && confirmations.front();
      if (!confirmations.empty()) confirmations.pop_front();
      g.msg_texte = oui ? "OUI" : "";
      d.form().unload();
    }, -1);
  }
  void TearDown() override {
    // The files are closed before the members are destroyed, as dossier removes the folder they
    // lie in. The clock is global and is given back for the tests that follow.
    bordereaux.close();
    GES_CLI::fichier_clients().close();
    CAIS_INI::ferme_parametres();
    dates::set_clock(nullptr);
  }

  // Record 1 is the header with the number of lines, and the lines start at record 2. One ticket
  // and sans_total 2 give four lines: the header says 4 and they fill records 2 to 5. The added
  // lines have no total, like a ticket still being entered.
  void journal(const std::vector<std::vector<enr_journal_ventes>>& tickets, long sans_total = 0) {
    std::vector<enr_journal_ventes> lignes;
    for (const auto& t : tickets) lignes.insert(lignes.end(), t.begin(), t.end());
    for (long k = 0; k < sans_total; ++k) lignes.push_back(ligne_remch(kJourRemch, "A", 5));
    recfile::File f;
    ASSERT_TRUE(f.open(dossier.file(CAISSE::nom_journal), enr_journal_ventes::size));
    enr_journal_ventes tete;
    tete.num_ticket = static_cast<int32_t>(lignes.size());
    ASSERT_TRUE(tete.write(f, 1));
    for (size_t i = 0; i < lignes.size(); ++i) ASSERT_TRUE(lignes[i].write(f, static_cast<long>(i) + 2));
  }

  // Takes the same path as the search: cheques from the start day on, less those found in the slip
  // file. The first call also stores the start day and keeps the handle open for later calls.
  std::vector<rc::Candidat> candidats() {
    if (!bordereaux.is_open()) {
      EXPECT_TRUE(rc::ouvre_bordereaux(bordereaux));
    }
    return rc::non_remis(rc::cherche_cheques(rc::debut_recherche()), rc::identites_remises(bordereaux));
  }

  // The ticket number is padded to six digits as the search gives it. The default reference often
  // differs from the journal's, and such a cheque is still recognised as remitted, so the
  // reference plays no part in matching.
  static rc::Cheque cheque(int ticket, const std::string& montant, const std::string& reference = "ABC 0012345") {
    return {kJourRemch, txt::zeros(ticket, 6), reference, "DUPONT", montant};
  }

  enr_journal_ventes_ext enregistrement(long n) const { return enr_journal_ventes_ext::read(bordereaux, n); }
  // The header counts the slip records without itself, so the last one is at compte() + 1.
  int32_t compte() const { return enregistrement(1).zone_6; }

  // Shows the screen and lets `fait` act on it; "Fin" unless `fait` closed it.
  void ecran(const std::function<void(remch&, ui::Driver&)>& fait) {
    host->respond("remch", [&](ui::Driver& d) {
      auto& e = static_cast<remch&>(d.form());
      fait(e, d);
      if (e.visible()) d.click("bt_prog", 1);
    });
    ui::the<remch>().show_modal();
  }
  static void double_clic(ui::Driver& d, const std::string& grille, int ligne, int colonne) {
    // The double click names only the grid. The click before it sets the current cell that the
    // screen acts on.
    d.click_cell(grille, ligne, colonne);
    d.dbl_click(grille);
  }
};

TEST_F(RemiseCheques, ANewDataFolderGetsItsFilesItsStartDayAndTheFirstBankCode) {
  // Dated the day before the clock, so the screen must open without a cheque although the journal
  // holds one.
  journal({ticket_remch("04-03-2024", 1, "CHQ", 30)});
  reponses = {"="};
  int lignes = 0;
  std::string nombre, total, bouton;
  // The values are copied while the screen is up and compared once it has closed.
  ecran([&](remch& e, ui::Driver&) {
    lignes = e.g1.rows();
    nombre = e.Text9.text();
    total = e.Text8.text();
    bouton = e.Label3[1].caption();
  });
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages[0], "Entrez un code banque de 3 Caratères maximum ?");
  EXPECT_EQ(bouton, "BQ");
  EXPECT_EQ(lignes, 24);
  EXPECT_EQ(nombre, "0");
  EXPECT_EQ(total, "0.00");
  EXPECT_EQ(CAIS_INI::lit_parametre(rc::p_debut_recherche), txt::pad_right("#I#05-03-2024", 20));

  recfile::File f(dossier.file(rc::nom_bordereaux), 384);
  EXPECT_EQ(f.size_bytes(), 384);
  const enr_journal_ventes_ext tete = enr_journal_ventes_ext::read(f, 1);
  // The date in this mark is written month first: 5 March gives 03-05-2024, unlike the start day
  // in the parameters just above.
  EXPECT_EQ(txt::trim(tete.texte), "#INIT#03-05-2024");
  EXPECT_EQ(tete.zone_6, 0);
  recfile::File b(dossier.file(rc::nom_banques), 2048);
  // The bank file gets all its records at once. Bank n is in record n + 1, after the header, so
  // the first bank's code is read from record 2.
  EXPECT_EQ(b.size_bytes(), 106L * 2048);
  EXPECT_EQ(txt::trim(enr_memo_long::read(b, 1).cle), "#INIT#");
  EXPECT_EQ(txt::trim(enr_memo_long::read(b, 2).zone_15), "BQ");
}

// Escape, or "Annuler", on the first bank's code as the screen opens leaves: the screen does not
// open and no code is written; an empty code validated is still "BQ".
TEST_F(RemiseCheques, EscapeOnTheOpeningsBankCodeLeavesWithoutOpening) {
  journal({ticket_remch("04-03-2024", 1, "CHQ", 30)});
  // The second round runs on the files left by the first. The question comes again only because
  // the first refusal stored no code.
  for (const char* reponse : {"echap", "annule"}) {
    messages.clear();
    reponses = {reponse};
    // Shown, the screen would wait on an answer the test does not give.
    ui::the<remch>().show_modal();
    EXPECT_FALSE(ui::the<remch>().loaded()) << reponse;
    EXPECT_EQ(messages, std::vector<std::string>{"Entrez un code banque de 3 Caratères maximum ?"}) << reponse;
    recfile::File b(dossier.file(rc::nom_banques), 2048);
    EXPECT_EQ(txt::trim(enr_memo_long::read(b, 2).zone_15), "") << reponse;
  }
}

// A parameter file that cannot be written (a folder in its place): the search still starts
// today and the balloon says the start day was not stored.
TEST_F(RemiseCheques, AStartDayThatCannotBeStoredIsTold) {
  CAIS_INI::ferme_parametres();
  const std::string parametres = dossier.file(CAIS_INI::nom_fichier_parametres);
  std::filesystem::remove(parametres);
  // A folder under the file's name makes opening and creating the file fail, while the data folder
  // itself stays usable.
  std::filesystem::create_directory(parametres);
  // Unloaded first, so that the text read afterwards can only come from the call below.
  ui::the<infoobulle>().unload();
  EXPECT_EQ(rc::debut_recherche(), "05-03-2024");
  infoobulle& bulle = ui::the<infoobulle>();
  EXPECT_TRUE(bulle.loaded() && bulle.visible());
  EXPECT_NE(bulle.visible_text().find("La date de début de recherche des chèques n'a pas pu être enregistrée."),
            std::string::npos)
      << bulle.visible_text();
  bulle.unload();
}

TEST_F(RemiseCheques, WhichTicketsGiveACheque) {
  struct Cas {
    const char* nom;
    std::vector<std::vector<enr_journal_ventes>> tickets;
    long sans_total;
    std::vector<std::string> attendus;  // ticket ":" amount ":" bank and reference
  };
  // A found cheque has its amount in ten characters and its reference in twenty, so the expected
  // texts include the padding.
  const std::string ref20 = txt::pad_right("ABC 0012345", 20);
  // The reference stands between "#<" and the next "#". In a split payment only the CHQ part
  // counts: ESP10.00 and CHQ25.50 give 25.50, and of two cheque parts the second is not proposed.
  const std::vector<Cas> cas = {
      {"cheque with its reference", {ticket_remch(kJourRemch, 12, "CHQ", 25.5, "xx #<ABC 0012345# ")}, 0,
       {"000012:     25.50:" + ref20}},
      {"reference without its closing mark takes the field's rest",
       {ticket_remch(kJourRemch, 13, "CHQ", 8, std::string(40, ' ') + "#<BNP 99")}, 0,
       {"000013:      8.00:" + txt::pad_right("BNP 99", 20)}},
      {"several modes, the cheque part", {ticket_remch(kJourRemch, 14, "#M#", 35.5, "", "ESP10.00|CHQ25.50|")}, 0,
       {"000014:     25.50:" + std::string(20, ' ')}},
      {"two cheque parts give the first", {ticket_remch(kJourRemch, 15, "#M#", 35, "", "CHQ10.00|CHQ25.00|")}, 0,
       {"000015:     10.00:" + std::string(20, ' ')}},
      {"several modes without a cheque", {ticket_remch(kJourRemch, 16, "#M#", 35, "", "ESP10.00|CB 25.00|")}, 0, {}},
      {"card", {ticket_remch(kJourRemch, 17, "CB ", 20)}, 0, {}},
      {"a day before the start", {ticket_remch("04-03-2024", 18, "CHQ", 20)}, 0, {}},
      {"last ticket without its total line", {ticket_remch(kJourRemch, 19, "CHQ", 20)}, 2, {"000019:     20.00:" + std::string(20, ' ')}},
      {"journal order kept",
       {ticket_remch(kJourRemch, 21, "CHQ", 1), ticket_remch(kJourRemch, 22, "ESP", 2),
        ticket_remch(kJourRemch, 23, "CHQ", 3)},
       0,
       {"000021:      1.00:" + std::string(20, ' '), "000023:      3.00:" + std::string(20, ' ')}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    journal(c.tickets, c.sans_total);
    std::vector<std::string> trouves;
    // No case writes a slip, so nothing is taken out as already remitted, and the difference
    // between cases comes from the journal alone.
    for (const rc::Candidat& k : candidats()) {
      EXPECT_EQ(k.date, kJourRemch);
      trouves.push_back(k.ticket + ":" + k.montant + ":" + k.banque_reference);
    }
    EXPECT_EQ(trouves, c.attendus);
  }
}

TEST_F(RemiseCheques, AValidatedSlipIsWrittenNumberedAndNoLongerProposed) {
  journal({ticket_remch(kJourRemch, 123, "CHQ", 25.5, " #<ABC 0012345# "), ticket_remch(kJourRemch, 124, "CHQ", 40),
           ticket_remch(kJourRemch, 125, "CHQ", 34.5)});
  // Besides the count, this call opens bordereaux, which rc::valide needs below.
  ASSERT_EQ(candidats().size(), 3u);
  const std::vector<rc::Cheque> trois = {cheque(123, "25.50"), cheque(124, "40.00", ""), cheque(125, "34.50", "")};
  // Bank 2 with its code, the day and number 7 make the key. The count and total come as texts:
  // 25.50, 40.00 and 34.50 make 100.00. The last argument says whether an existing key may be
  // replaced.
  const rc::Resultat r = rc::valide(bordereaux, 2, "ABC", kJourRemch, "7", trois, "3", "100.00", false);
  ASSERT_EQ(r.issue, rc::Issue::ecrit) << r.erreur;
  EXPECT_EQ(compte(), 3);
  // Code in three characters, date and number, padded to 27. Each cheque has its own record under
  // this key, and each repeats the slip's count and total after #TOT#.
  const std::string cle = "ABC05-03-20247" + std::string(13, ' ');
  for (long k = 2; k <= 4; ++k) EXPECT_EQ(enregistrement(k).sceau, cle);
  EXPECT_EQ(txt::trim(enregistrement(2).texte), "05-03-2024:000123:ABC 0012345|DUPONT|25.50:  #TOT#003:100.00");
  EXPECT_EQ(txt::trim(enregistrement(3).texte), "05-03-2024:000124:|DUPONT|40.00:  #TOT#003:100.00");
  // The parameter keeps the last number used by each bank, and the proposal is one more. A bank
  // without a stored number starts at 1.
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(rc::p_numero_banque + 2)), "7");
  EXPECT_EQ(rc::numero_propose(2), 8);
  EXPECT_EQ(rc::numero_propose(3), 1);
  EXPECT_TRUE(candidats().empty());

  // The same key again: refused until replacing is asked, then the earlier records are marked.
  const std::vector<rc::Cheque> un = {cheque(123, "25.50")};
  EXPECT_EQ(rc::valide(bordereaux, 2, "ABC", kJourRemch, "7", un, "1", "25.50", false).issue,
            rc::Issue::cle_existante);
  EXPECT_EQ(compte(), 3);
  // Cheque 123 stands on the slip already: nothing left to write.
  EXPECT_EQ(rc::valide(bordereaux, 2, "ABC", kJourRemch, "7", un, "1", "25.50", true).issue, rc::Issue::deja_remis);
  // Nothing was marked as superseded: the old records are touched only when there is something to
  // put in their place.
  EXPECT_EQ(enregistrement(2).sceau, cle);
}

TEST_F(RemiseCheques, ValidatingAgainUnderAKeySupersedesItsRecordsWhichStayRemitted) {
  journal({ticket_remch(kJourRemch, 1, "CHQ", 10), ticket_remch(kJourRemch, 2, "CHQ", 20),
           ticket_remch(kJourRemch, 3, "CHQ", 30)});
  ASSERT_EQ(candidats().size(), 3u);
  ASSERT_EQ(rc::valide(bordereaux, 1, "BQ", kJourRemch, "4", {cheque(1, "10.00")}, "1", "10.00", false).issue,
            rc::Issue::ecrit);
  const rc::Resultat r = rc::valide(bordereaux, 1, "BQ", kJourRemch, "4", {cheque(2, "20.00")}, "1", "20.00", true);
  ASSERT_EQ(r.issue, rc::Issue::ecrit) << r.erreur;
  EXPECT_EQ(compte(), 2);
  // The mark is a "#" put in front, and the key loses one trailing space to stay at 27 characters.
  // The record stays where it is and the new one is added after it, hence a count of 2.
  EXPECT_EQ(enregistrement(2).sceau, "#BQ 05-03-20244" + std::string(12, ' '));
  EXPECT_EQ(enregistrement(3).sceau, "BQ 05-03-20244" + std::string(13, ' '));
  // Both cheques stay remitted, the superseded one included.
  const std::vector<rc::Candidat> restent = candidats();
  ASSERT_EQ(restent.size(), 1u);
  EXPECT_EQ(restent[0].ticket, "000003");
  // The list shows the current slip only.
  const std::vector<rc::Bordereau> liste = rc::liste_bordereaux(bordereaux);
  ASSERT_EQ(liste.size(), 1u);
  EXPECT_EQ(liste[0].total, "20.00");
}

TEST_F(RemiseCheques, RefusedValidationsWriteNothing) {
  journal({ticket_remch(kJourRemch, 1, "CHQ", 10)});
  candidats();
  // One more than the limit of 999, the most that fits the three digits of the count written on
  // each record.
  const std::vector<rc::Cheque> trop(1000, cheque(1, "10.00"));
  struct Cas {
    const char* nom;
    std::vector<rc::Cheque> cheques;
    rc::Issue attendue;
  };
  const std::vector<Cas> cas = {{"nothing ticked", {}, rc::Issue::aucun_cheque},
                                {"more than 999", trop, rc::Issue::trop_de_cheques}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(rc::valide(bordereaux, 1, "BQ", kJourRemch, "1", c.cheques, "0", "0.00", true).issue, c.attendue);
    EXPECT_EQ(compte(), 0);
    // The file still has the size of its header alone, and the bank's number is not used up by a
    // refusal.
    EXPECT_EQ(bordereaux.size_bytes(), 384);
    EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(rc::p_numero_banque + 1)), "");
  }
}

TEST_F(RemiseCheques, ACheckRemittedMeanwhileByAnotherPostIsDropped) {
  journal({ticket_remch(kJourRemch, 1, "CHQ", 10), ticket_remch(kJourRemch, 2, "CHQ", 20)});
  ASSERT_EQ(candidats().size(), 2u);
  // The other post, with its own handle on the file, remits cheque 2 first.
  {
    // The block closes the second handle before the first one writes. The slip there has another
    // bank and another key, so cheque 2 is recognised by itself and not by the slip it is on.
    recfile::File autre;
    ASSERT_TRUE(rc::ouvre_bordereaux(autre));
    ASSERT_EQ(rc::valide(autre, 3, "XYZ", kJourRemch, "1", {cheque(2, "20.00")}, "1", "20.00", false).issue,
              rc::Issue::ecrit);
  }
  const rc::Resultat r = rc::valide(bordereaux, 1, "BQ", kJourRemch, "1", {cheque(1, "10.00"), cheque(2, "20.00")},
                                    "2", "30.00", false);
  ASSERT_EQ(r.issue, rc::Issue::ecrit);
  EXPECT_EQ(r.ecartes, 1);
  // One record from each post. The count is that of the file at the time of writing, or this slip
  // would have overwritten record 2.
  EXPECT_EQ(compte(), 2);
  // The count and total are worked out again without the dropped cheque: the caller gave 2 and
  // 30.00, the record says 001 and 10.00.
  EXPECT_EQ(txt::trim(enregistrement(3).texte), "05-03-2024:000001:ABC 0012345|DUPONT|10.00:  #TOT#001:10.00");
}

TEST_F(RemiseCheques, TheListShowsEachSlipOnceInFirstRecordOrder) {
  journal({});
  candidats();
  // The four letters of the code are cut to three in the key. Two cheques make two records but one
  // entry in the list, with the total of 15.50.
  ASSERT_EQ(rc::valide(bordereaux, 2, "ABCD", "01-03-2024", "12", {cheque(1, "10.00"), cheque(2, "5.50")}, "2",
                       "15.50", false)
                .issue,
            rc::Issue::ecrit);
  ASSERT_EQ(rc::valide(bordereaux, 1, "BQ", "02-03-2024", "3", {cheque(3, "7.00")}, "1", "7.00", false).issue,
            rc::Issue::ecrit);
  const std::vector<rc::Bordereau> liste = rc::liste_bordereaux(bordereaux);
  ASSERT_EQ(liste.size(), 2u);
  const std::string attendu[2][5] = {{"ABC01-03-202412", "01-03-2024", "12", "2", "15.50"},
                                     {"BQ 02-03-20243", "02-03-2024", "3", "1", "7.00"}};
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(liste[i].cle, attendu[i][0]);
    EXPECT_EQ(liste[i].date, attendu[i][1]);
    EXPECT_EQ(liste[i].numero, attendu[i][2]);
    EXPECT_EQ(liste[i].nombre, attendu[i][3]);
    EXPECT_EQ(liste[i].total, attendu[i][4]);
  }
  // The key from the list, without its trailing spaces, is enough to find the slip's cheques
  // again, in the order written.
  const std::vector<rc::Cheque> lu = rc::lit_bordereau(bordereaux, "ABC01-03-202412");
  ASSERT_EQ(lu.size(), 2u);
  EXPECT_EQ(lu[1].ticket, "000002");
  EXPECT_EQ(lu[1].banque_reference, "ABC 0012345");
  EXPECT_EQ(lu[1].client, "DUPONT");
  EXPECT_EQ(lu[1].montant, "5.50");
}

TEST_F(RemiseCheques, TheScreenTicksValidatesListsAndShowsASlipReadOnly) {
  std::vector<std::vector<enr_journal_ventes>> tickets;
  for (int t = 1; t <= 30; ++t) tickets.push_back(ticket_remch(kJourRemch, t, "CHQ", 10));
  // Ticket 1's customer is card 3 of the customer file.
  tickets[0][1].quantite = 3;
  {
    recfile::File clients(dossier.file(GES_CLI::nom_clients), enr_fiche::size);
    std::string entete(enr_fiche::size, ' ');
    // Record 1 of the customer file is the header and card n is in record n + 1, hence card 3 at
    // record 4. The block closes the file before the screen reads it.
    recfile::put_i32(entete, 254, 3);
    ASSERT_TRUE(clients.write(1, entete));
    enr_fiche fiche;
    fiche.nom = "DURAND";
    ASSERT_TRUE(fiche.write(clients, 4));
  }
  journal(tickets);
  reponses = {"=ABCDE"};
  ecran([&](remch& e, ui::Driver& d) {
    // One heading row and thirty cheques, all ticked at the opening, which makes 300.00.
    ASSERT_EQ(e.g1.rows(), 31);
    EXPECT_EQ(e.g1.text_matrix(1, 0), "01");
    EXPECT_EQ(e.g1.text_matrix(30, 0), "30");
    EXPECT_EQ(e.Text9.text(), "30");
    EXPECT_EQ(e.Text8.text(), "300.00");
    EXPECT_EQ(e.Label3[1].caption(), "ABCDE");
    EXPECT_EQ(e.Text6.text(), "1");
    EXPECT_EQ(e.Text7.text(), kJourRemch);

    // Column 5 toggles the tick; column 1 edits the cell, a cancelled box keeps it.
    double_clic(d, "g1", 2, 5);
    EXPECT_EQ(e.Text9.text(), "29");
    EXPECT_EQ(e.Text8.text(), "290.00");
    double_clic(d, "g1", 2, 5);
    EXPECT_EQ(e.Text9.text(), "30");
    // The typed text is stored without its outer spaces. The second answer cancels the box on the
    // customer's cell, which must keep its name.
    reponses = {"=  CIC 77  ", "annule"};
    double_clic(d, "g1", 1, 1);
    EXPECT_EQ(e.g1.text_matrix(1, 1), "CIC 77");
    EXPECT_EQ(messages.back(), "Entrez votre texte ?|" + std::string(20, ' '));
    EXPECT_EQ(e.g1.text_matrix(1, 4), "DURAND");
    double_clic(d, "g1", 1, 4);
    EXPECT_EQ(e.g1.text_matrix(1, 4), "DURAND");
    // Clears all the ticks. Rows 1 and 3 are then ticked by hand, so the slip holds tickets 1 and
    // 3 for 20.00.
    d.click("bt_prog", 6);
    EXPECT_EQ(e.Text9.text(), "0");
    double_clic(d, "g1", 1, 5);
    double_clic(d, "g1", 3, 5);

    // Choosing the selected bank again changes nothing.
    const std::size_t avant = messages.size();
    d.click("mini_choix", 1);
    EXPECT_EQ(messages.size(), avant);
    EXPECT_EQ(e.Text9.text(), "2");

    // The validation asks through the double confirmation, not the plain message box. The slip
    // takes number 1, the next one is proposed, and the 28 cheques left are all ticked again.
    confirmations = {true};
    d.click("bt_prog", 2);
    EXPECT_EQ(e.Text6.text(), "2");
    EXPECT_EQ(e.g1.rows(), 29);
    EXPECT_EQ(e.Text9.text(), "28");

    d.click("bt_prog", 0);
    EXPECT_TRUE(e.Frame2.shown());
    EXPECT_EQ(e.g2.rows(), 15);
    EXPECT_EQ(e.g2.text_matrix(1, 0), kJourRemch);
    EXPECT_EQ(e.g2.text_matrix(1, 1), "1");
    EXPECT_EQ(e.g2.text_matrix(1, 2), "2");
    EXPECT_EQ(e.g2.text_matrix(1, 3), "20.00");
    double_clic(d, "g2", 1, 0);
    EXPECT_FALSE(e.Frame2.shown());
    // This caption goes with the read-only state. The grid shows what the slip recorded, including
    // the reference edited before validation, and its rows have no tick picture.
    EXPECT_EQ(e.Label5.caption(), "BLOC");
    EXPECT_EQ(e.g1.rows(), 22);
    EXPECT_EQ(e.g1.text_matrix(1, 1), "CIC 77");
    EXPECT_EQ(e.g1.text_matrix(1, 4), "DURAND");
    EXPECT_EQ(e.g1.text_matrix(2, 3), "000003");
    EXPECT_EQ(e.Text9.text(), "2");
    EXPECT_EQ(e.g1.cell_picture(1, 5), nullptr);

    // Each of these buttons would change the ticks or write a slip. With a validated slip on show
    // each gives one message and does nothing else.
    for (int action : {5, 6, 2}) {
      messages.clear();
      d.click("bt_prog", action);
      EXPECT_EQ(messages, (std::vector<std::string>{"Seule la consultation est autorisée sur un bordereau validé !"}));
    }
    messages.clear();
    double_clic(d, "g1", 1, 5);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(e.Text9.text(), "2");

    // Searching again leaves the validated slip: the next number and today.
    e.Text6.set_text("1");
    d.click("bt_prog", 4);
    EXPECT_EQ(e.Label5.caption(), "");
    EXPECT_EQ(e.Text6.text(), "2");
    EXPECT_EQ(e.g1.rows(), 29);
    // No button saves these fields. They must be written when the screen closes, which is checked
    // on the bank file below.
    e.Text1.set_text("Banque du Nord");
    e.Text2[0].set_text("Boutique Martin");
  });
  // The stored number is that of the slip validated, not the 2 that was on the screen at the end.
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(rc::p_numero_banque + 1)), "1");
  ASSERT_TRUE(rc::ouvre_bordereaux(bordereaux));
  EXPECT_EQ(enregistrement(2).sceau, txt::pad_right("ABC" + std::string(kJourRemch) + "1", 27));
  recfile::File banques;
  ASSERT_TRUE(rc::ouvre_banques(banques));
  EXPECT_EQ(rc::lit_banque(banques, 1).nom, "Banque du Nord");
  // The bank file keeps the whole code, while the slip key and the button at the next opening use
  // its first three characters.
  EXPECT_EQ(rc::lit_banque(banques, 1).code, "ABCDE");
  EXPECT_EQ(rc::lit_entete(banques)[0], "Boutique Martin");

  // At the next opening the button shows the code's first three characters.
  ecran([&](remch& e, ui::Driver&) { EXPECT_EQ(e.Label3[1].caption(), "ABC"); });
}

TEST_F(RemiseCheques, AnotherBankIsNamedOnceAndTheOneLeftIsSaved) {
  journal({});
  // The first answer names bank 1 as the screen opens, with the default code. The second names
  // bank 2 when it is first chosen.
  reponses = {"=", "=XY"};
  ecran([&](remch& e, ui::Driver& d) {
    e.Text1.set_text("Crédit Local");
    d.click("Label3", 2);
    EXPECT_EQ(e.banque(), 2);
    EXPECT_EQ(e.Label3[2].caption(), "XY");
    EXPECT_EQ(e.Text1.text(), "");
    // Leaving bank 1 saved its name, and coming back reads it again without a question, so two
    // messages in all. The chosen bank's button stands in front of the frame and the other one
    // behind it.
    d.click("mini_choix", 1);
    EXPECT_EQ(e.Text1.text(), "Crédit Local");
    EXPECT_GT(e.mini_choix[1].z(), e.Frame1.z());
    EXPECT_LT(e.mini_choix[2].z(), e.Frame1.z());
  });
  EXPECT_EQ(messages.size(), 2u);
}

class RemiseChequesImpression : public RemiseCheques {
 protected:
  testsupport::TempDir pdf;
  std::vector<std::string> choisies;

  void SetUp() override {
    RemiseCheques::SetUp();
    print::ensure_application();
    print::set_pdf_folder(pdf.path());
    // Notes each printer asked for but selects only the PDF one. "Factures" is reported as chosen
    // without being looked for, so both copies land on one recording.
    choix_printer::plateforme().rend_courante = [this](const std::string& nom) {
      choisies.push_back(nom);
      return nom == print::kPdfPrinter ? print::select(nom) : true;
    };
    ASSERT_TRUE(print::select(print::kPdfPrinter));
    print::current().set_recording(true);
  }
  void TearDown() override {
    print::current().set_recording(false);
    // The replaced function holds a pointer to this fixture, so it must be taken away before the
    // object is destroyed.
    choix_printer::plateforme_reelle();
    RemiseCheques::TearDown();
  }
  // Finds texts that match in full, in drawing order. The pointers lead into the recording and
  // hold only while nothing more is drawn.
  static std::vector<const print::Drawn*> textes(const std::string& t) {
    std::vector<const print::Drawn*> v;
    for (const print::Drawn& m : print::current().recorded())
      if (m.kind == print::Drawn::Kind::text && m.text == t) v.push_back(&m);
    return v;
  }
};

TEST_F(RemiseChequesImpression, TheSlipPrintsTwiceWithItsTickedRows) {
  std::vector<std::vector<enr_journal_ventes>> tickets;
  for (int t = 1; t <= 37; ++t) tickets.push_back(ticket_remch(kJourRemch, t, "CHQ", 10, " #<REF " + std::to_string(t) + "# "));
  journal(tickets);
  g.liste_imprimantes = {"Factures", print::kPdfPrinter};
  g.imprimante_redir_1 = 0;
  // Both values are positions in the list of printers. The second redirection names the PDF
  // printer, which is chosen first, and "Factures" comes after it.
  g.imprimante_redir_2 = 1;
  reponses = {"="};
  ecran([&](remch& e, ui::Driver& d) {
    e.Text2[0].set_text("Boutique Martin");
    e.Text2[1].set_text("1 rue Haute");
    e.Text1.set_text("Banque du Nord");
    e.Text6.set_text("12");
    // Unticks the third cheque, so the slip must skip a row of the grid. The refusal that follows
    // must neither choose a printer nor draw anything.
    double_clic(d, "g1", 3, 5);
    reponses = {"non"};
    d.click("bt_prog", 3);
    EXPECT_TRUE(print::current().recorded().empty());
    EXPECT_TRUE(choisies.empty());
    reponses = {"oui"};
    d.click("bt_prog", 3);
  });
  EXPECT_EQ(messages[messages.size() - 1], "Confirmez l'impression du bordereau ?");
  EXPECT_EQ(choisies, (std::vector<std::string>{print::kPdfPrinter, "Factures"}));

  // The title in its band on each copy's first page, and in the page header of each next page.
  std::vector<const print::Drawn*> titres = textes("Remise de chèque N° 12  du  05-03-2024");
  ASSERT_EQ(titres.size(), 4u);
  // Four titles are two copies of two pages. Only those in the band of a first page stand at 350,
  // so pages 1 and 3 remain. Their middle, 8250, is that of the band from 5500 to 11000.
  std::erase_if(titres, [](const print::Drawn* t) { return t->y1 != 350; });
  ASSERT_EQ(titres.size(), 2u);
  for (const print::Drawn* t : titres) EXPECT_NEAR((t->x1 + t->x2) / 2, 8250, 1);
  EXPECT_EQ(titres[0]->page, 1);
  EXPECT_EQ(titres[1]->page, 3);
  const std::vector<const print::Drawn*> entete = textes("Boutique Martin");
  ASSERT_EQ(entete.size(), 2u);
  EXPECT_EQ(entete[0]->x1, 500);
  EXPECT_EQ(entete[0]->y1, 300);
  EXPECT_EQ(entete[0]->size, 16);
  EXPECT_EQ(textes("1 rue Haute")[0]->y1, 700);
  EXPECT_EQ(textes("1 rue Haute")[0]->size, 12);
  EXPECT_EQ(textes(": Banque du Nord")[0]->x1, 7000);

  // 36 ticked cheques: rows 1, 2, 4 ... 37; 35 on the first page, the 36th on the second.
  const std::vector<const print::Drawn*> un = textes("1"), deux = textes("2"), trois = textes("3"),
                                         quatre = textes("4"), dernier = textes("37"), avant = textes("36");
  ASSERT_EQ(un.size(), 2u);
  // Rows are 300 apart from 3450 and leave no gap for the unticked cheque. Number 4 is third, at
  // 4050, and number 36 is the 35th, at 3450 + 34 x 300 = 13650. The numbers printed are those of
  // the grid, not a new count.
  EXPECT_EQ(un[0]->y1, 3450);
  EXPECT_EQ(deux[0]->y1, 3750);
  EXPECT_TRUE(trois.empty());
  EXPECT_EQ(quatre[0]->y1, 4050);
  ASSERT_EQ(avant.size(), 2u);
  EXPECT_EQ(avant[0]->y1, 13650);
  EXPECT_EQ(avant[0]->page, 1);
  ASSERT_EQ(dernier.size(), 2u);
  EXPECT_EQ(dernier[0]->y1, 3450);
  EXPECT_EQ(dernier[0]->page, 2);
  EXPECT_EQ(dernier[1]->page, 4);
  // Each copy numbers its pages from 1; no empty page at the end.
  EXPECT_EQ(textes("Page N° 002").size(), 2u);
  // The highest page number of the recording shows an extra page even if it held only its header.
  int pages = 0;
  for (const print::Drawn& m : print::current().recorded()) pages = std::max(pages, m.page);
  EXPECT_EQ(pages, 4);
  // The totals stand on the last page of each copy: 36 ticked cheques of 10.00 make 360.00.
  const std::vector<const print::Drawn*> nb = textes("Nb de chèques : 36");
  ASSERT_EQ(nb.size(), 2u);
  EXPECT_EQ(nb[0]->y1, 14200);
  EXPECT_EQ(nb[1]->page, 4);
  EXPECT_EQ(textes("360.00").size(), 2u);
  bool bande = false;
  for (const print::Drawn& m : print::current().recorded())
    bande = bande || (m.kind == print::Drawn::Kind::box && m.filled && m.x1 == 5500 && m.y1 == 300 && m.x2 == 11000 &&
                      m.y2 == 700 && m.colour == 12640511);
  EXPECT_TRUE(bande);
}

}  // namespace
