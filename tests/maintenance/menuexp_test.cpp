// The expert menu: its opening (right 13 or the technical password, the warning at every
// opening), the list and its details, the launcher, the serial delays, the wait notice, the
// restart, and the procedures that set a switch or repair a file and return to the menu.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "common/base/cp1252.h"
#include "common/base/recfile.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/stores/CAIS_INI.h"
#include "common/tillservices/CAISSE_services.h"
#include "common/users/codes.h"
#include "tests/maintenance/menuexp_fixture.h"
#include "till/maintenance/reglages_expert.h"

namespace {

// Drives the expert menu as a modal screen: a handler is queued on the host, the form is shown,
// and clicks and checks run inside that handler until the form unloads. Answers are queued
// beforehand in the fixture's saisies, confirmations and oui_non, and what the operator is shown
// comes back in messages. Tests that need no screen use the base fixture and call the procedures
// on f directly.
class MenuExpertEcran : public MenuExpert {
 protected:
  // Counts the runs of the handler, not the calls to show_modal, so an opening refused before the
  // screen appears leaves it unchanged.
  int ouvertures = 0;
  // Shows the menu; `actions` run on it once the warning is answered "Oui".
  void ouvre(const std::function<void(ui::Driver&)>& actions = {}) {
    // The handler has to be in place before show_modal, which hands control to it and comes back
    // once the form is closed. The actions are captured by copy.
    host->respond("menuexp", [this, actions](ui::Driver& d) {
      ++ouvertures;
      // Frame3 is the warning; the checks around the click prove it is up at this opening and gone
      // once answered.
      EXPECT_TRUE(d.visible("Frame3"));
      d.click("bt_prog", 1);
      EXPECT_FALSE(d.visible("Frame3"));
      if (actions) actions(d);
      // Once the warning is answered the screen ends by "Fin" (a restart) or by a procedure.
      if (d.form().loaded()) d.form().unload();
    });
    f.show_modal();
  }
  // Selects the entry of that title and presses "Valider".
  static void lance(ui::Driver& d, const std::string& titre) {
    auto& liste = static_cast<ui::ListBox&>(d.control("combo1"));
    // A title that matches nothing leaves the selection where it was, and the assertion below then
    // stops before the wrong procedure is launched. That assertion leaves only this helper, not
    // the test that called it.
    for (int i = 0; i < liste.list_count(); ++i)
      if (liste.list(i) == titre) liste.set_list_index(i);
    ASSERT_EQ(liste.list(liste.list_index()), titre);
    d.click("bt_prog", 2);
  }
  // The log is stored in CP1252 with CRLF line ends, so it is decoded before being split and can
  // be compared with the UTF-8 literals of the tests.
  std::vector<std::string> journal_procedures() const {
    return txt::split(cp1252::decode(testsupport::read_all(dossier.fichier("w_proc88.txt"))), "\r\n");
  }
};

TEST_F(MenuExpertEcran, OpensOnRight13OrTheTechnicalPasswordAndWarnsAtEveryOpening) {
  // Installing writes the password list, and the separate load puts it in force; without the load
  // the password would not be recognised below.
  ASSERT_TRUE(codes::installe_mots_passe_defaut("|Secret42|"));
  codes::charge_mots_passe_techniques();
  ouvre();
  ouvre();
  EXPECT_EQ(ouvertures, 2);
  EXPECT_TRUE(messages.empty());

  // Rights are numbered from 1 and stored from index 0, so right 13 is character 12. With it
  // withdrawn, only the technical password can open the menu.
  g.droits_utilisateur[12] = '0';
  // A password short of its last character and an empty answer: neither a prefix nor nothing at
  // all may open the menu.
  for (const std::string faux : {"Secret4", ""}) {
    messages.clear();
    saisies = {faux};
    f.show_modal();
    EXPECT_FALSE(f.loaded());
    // Two messages are expected: the password prompt, then the refusal naming the missing right.
    ASSERT_EQ(messages.size(), 2u) << faux;
    EXPECT_EQ(
        messages[1],
        "Vous n'avez pas l'autorisation d'accéder à ce module !\r\nDroit 13 : Autorisation d'acceder au menu Expert");
  }
  EXPECT_EQ(ouvertures, 2);
  saisies = {"Secret42"};
  // Registered directly rather than through ouvre, because this visit leaves by button 4 with the
  // warning still unanswered.
  host->respond("menuexp", [this](ui::Driver& d) {
    ++ouvertures;
    d.click("bt_prog", 4);
  });
  f.show_modal();
  EXPECT_EQ(ouvertures, 3);
  // Entry by password instead of by right leaves a trace in the event journal.
  EXPECT_TRUE(est_evenement(evenements().back(), "C5Forcage d'autorisation : Menu expert"));
}

TEST_F(MenuExpertEcran, ListsTheProceduresSortedWithTheirDetailAndDocumentation) {
  Module1::ecrit_reglage(CAISSE::cle_adresse_aide, "https://aide.example.org/Caisse/");
  faux_programme("navigateur");
  sys::set_browser(bin.file("navigateur"));
  ouvre([&](ui::Driver& d) {
    ASSERT_EQ(f.combo1.list_count(), 28);
    EXPECT_EQ(f.combo1.list(0), "Accès à la liste des ticket");
    EXPECT_EQ(f.combo1.list(27), "Vérifier les noms d'articles (normalisation)");
    // Strictly less, ignoring case: this proves the sort order and also that no title appears
    // twice.
    for (int i = 1; i < 28; ++i) EXPECT_LT(txt::lcase(f.combo1.list(i - 1)), txt::lcase(f.combo1.list(i)));
    // The detail is a text of its own, not a copy of the title: here it is spelt without the
    // accent of the list entry.
    EXPECT_EQ(f.Label6.caption(), "Acces à la liste des ticket");
    EXPECT_FALSE(f.icpdf.visible());
    for (int i = 0; i < 28; ++i)
      if (f.combo1.list(i) == "Vérification des comptes Clients") f.combo1.set_list_index(i);
    EXPECT_EQ(f.Label6.caption(), "Vérification des comptes Clients.  - Une documentation en ligne est disponible en "
                                  "cliquant sur l'icone PDF ci-dessus");
    EXPECT_TRUE(f.icpdf.visible());
    EXPECT_TRUE(f.Label8.visible());
    // The number of the help document is left in this shared field and comes back in the address,
    // as aide_cai_00001.pdf.
    EXPECT_EQ(g.titre_dialogue, "00001");
    d.click("icpdf");
    // The browser runs as a separate process, so its file is awaited for at most 100 waits of 20
    // ms, about two seconds.
    for (int i = 0; i < 100 && testsupport::read_all(dossier.fichier("navigateur.lance")).empty(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(testsupport::read_all(dossier.fichier("navigateur.lance")), "https://aide.example.org/Caisse/aide_cai_00001.pdf\n");
    EXPECT_TRUE(messages.empty());
    // Moving to an entry without documentation has to hide the icon and its label again, not just
    // leave them unset.
    f.combo1.set_list_index(3);
    EXPECT_FALSE(f.icpdf.visible());
    EXPECT_FALSE(f.Label8.visible());
  });
  // The browser setting lives outside the form, so the fake one is withdrawn before the test ends.
  sys::set_browser("");
}

TEST_F(MenuExpertEcran, TheLauncherConfirmsLogsRunsAndSaysTheEnd) {
  ouvre([&](ui::Driver& d) {
    // No confirmation is queued, which counts as a refusal: the procedure is cancelled and its log
    // file is not even created.
    lance(d, "Forcer la réindexation au démarrage");
    ASSERT_EQ(questions.size(), 1u);
    const std::string tirets(40, '-');
    EXPECT_EQ(questions[0], "La procédure \r\n" + tirets + "\r\nForcer la réindexation au démarrage\r\n" + tirets +
                                "\r\nva être lancée, confirmez cette demande ?");
    EXPECT_EQ(messages, std::vector<std::string>{"Procédure annulée !"});
    EXPECT_FALSE(fichier("w_proc88.txt"));

    messages.clear();
    // Two answers are needed: the first for the launcher's confirmation, the second for the
    // question the procedure itself asks, which sets switch 54.
    confirmations = {true, true};
    lance(d, "Forcer la réindexation au démarrage");
    EXPECT_EQ(m_switchi::lit_switch(54), 1);
    EXPECT_EQ(messages, std::vector<std::string>{"Procédure terminée !"});
    // The cancelled launch wrote nothing, so the first line of the log belongs to this run: date,
    // time, user and till, then the title.
    EXPECT_EQ(journal_procedures().front(), "050324 14:07 Util/Poste 02/03 - Forcer la réindexation au démarrage");

    // The delays: the frame, no end message; its "Fin" hides it alone.
    messages.clear();
    confirmations = {true};
    lance(d, "Modifier la temporisation des ports séries");
    EXPECT_TRUE(d.visible("Frame1"));
    EXPECT_EQ(f.Frame1.left(), 9480);
    EXPECT_EQ(f.Frame1.top(), 1050);
    EXPECT_TRUE(messages.empty());
    // Button 5 closes the delay frame alone; the menu behind it must stay loaded for the next
    // launch.
    d.click("bt_prog", 5);
    EXPECT_FALSE(d.visible("Frame1"));
    EXPECT_TRUE(f.loaded());

    // A procedure that ends the program: its own message, no end message, the menu closed.
    messages.clear();
    confirmations = {true};
    lance(d, "Vérification des comptes Clients");
    EXPECT_EQ(messages, std::vector<std::string>{"Procedure terminée, relancez votre logiciel !"});
    EXPECT_EQ(fins, 1);
    // The form is already unloaded here, inside the handler, which is why ouvre tests loaded()
    // before unloading it.
    EXPECT_FALSE(f.loaded());
  });
}

TEST_F(MenuExpertEcran, SerialDelaysAreAskedCheckedAndStored) {
  // One answer to the delay prompt, with what the record and the label must hold afterwards and
  // whether the range message is shown.
  struct Cas {
    std::string saisie;
    std::string enregistrement;  // record 124 afterwards, trimmed
    std::string affiche;
    bool refuse;
  };
  // Seconds are stored as thousandths, so 2.5 gives #I#2500. Zero and text that is not a number
  // blank the record, 6 and -1 are refused and keep 0.25, and an empty answer keeps it without a
  // message.
  const std::vector<Cas> cas = {
      {"2.5", "#I#2500", "2.50", false}, {"0", "", "0.00", false}, {"abc", "", "0.00", false},
      {"6", "#I#0250", "0.25", true},    {"-1", "#I#0250", "0.25", true}, {"", "#I#0250", "0.25", false},
  };
  ouvre([&](ui::Driver& d) {
    // Runs the procedure by its number, without the launcher's selection and confirmation.
    f.execute(25);
    for (const Cas& c : cas) {
      // Record and label are put back to 0.25 before each case, so a kept value can be told from
      // one left by the previous case.
      ASSERT_TRUE(CAISSE::ecrit_parametre_local(124, "#I#0250"));
      f.Label12[1].set_caption("0.25");
      messages.clear();
      saisies = {c.saisie};
      d.click("Label12", 1);
      EXPECT_EQ(txt::trim(CAISSE::lit_parametre_local(124)), c.enregistrement) << c.saisie;
      // The record keeps its fixed length of 20 characters even when blanked, hence the trim in
      // the comparison above.
      EXPECT_EQ(CAISSE::lit_parametre_local(124).size(), 20u);
      EXPECT_EQ(f.Label12[1].caption(), c.affiche) << c.saisie;
      ASSERT_FALSE(messages.empty());
      EXPECT_EQ(messages[0], "Entrez la temporisation entre 0 et 5 (0=sans temporisation) ?|0.25");
      // The condition is compared with the refuse flag, so the range message must appear for 6 and
      // -1 and must not be the second message in the other cases.
      EXPECT_EQ(messages.size() == 2 && messages[1] == "Vous devez saisir une valeur entre 0 et 5 ?!", c.refuse)
          << c.saisie;
    }
  });
  // Only a record with the full #I# prefix is read as a delay: #I#0010 is 10 thousandths, shown as
  // 0.01, while I#2500 and a blank record show 0.00.
  for (const auto& [enregistrement, texte] : std::vector<std::pair<std::string, std::string>>{
           {"#I#2500", "2.50"}, {"I#2500", "0.00"}, {" ", "0.00"}, {"#I#0010", "0.01"}})
    EXPECT_EQ(reglages_expert::texte_temporisation(enregistrement), texte) << enregistrement;
}

TEST_F(MenuExpertEcran, FinRestartsThroughTheLauncherAssistKeepsTheMenuAndTheNoticeBlinks) {
  // Only tolv08 exists at this stage, not qzilien, and button 3 must leave the menu loaded with
  // the wait notice showing.
  faux_programme("tolv08");
  ouvre([&](ui::Driver& d) {
    d.click("bt_prog", 3);
    EXPECT_TRUE(f.loaded());
    EXPECT_TRUE(d.visible("Label10"));
    // The notice is centred on x = 7680, whatever width its text gives it.
    EXPECT_EQ(f.Label10.left(), 7680 - f.Label10.width() / 2);
    EXPECT_EQ(f.Label10.back_colour(), 33023);
    // The blink follows the host's clock, which the test moves by hand: one step of 1000 changes
    // the colour and the next restores it.
    host->advance(1000);
    EXPECT_EQ(f.Label10.back_colour(), 0xFFFFFF);
    host->advance(1000);
    EXPECT_EQ(f.Label10.back_colour(), 33023);
    f.stop_attente();
    EXPECT_FALSE(d.visible("Label10"));
  });
  EXPECT_EQ(fins, 0);

  // The launcher is created only now, before button 0 ends the program through it.
  faux_programme("qzilien");
  ouvre([&](ui::Driver& d) { d.click("bt_prog", 0); });
  EXPECT_EQ(fins, 1);
  EXPECT_FALSE(f.loaded());
  // Both programs run on their own, so their traces are awaited together, for about two seconds at
  // most.
  for (int i = 0; i < 100 && !(fichier("qzilien.lance") && fichier("tolv08.lance")); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_TRUE(fichier("qzilien.lance"));
  EXPECT_TRUE(fichier("tolv08.lance"));
}

// ---- Switches ------------------------------------------------------------------------------

TEST_F(MenuExpert, SwitchQuestionsSetOneOnOuiAndZeroOtherwise) {
  // Pairs a procedure, held as a pointer to member, with the switch it must set.
  struct Cas {
    bool (menuexp::*procedure)();
    int n;
  };
  for (const Cas& c : {Cas{&menuexp::interdit_reindexation_auto, 26}, Cas{&menuexp::force_reindexation_demarrage, 54},
                       Cas{&menuexp::desactive_sauvegarde_auto, 72}}) {
    for (bool oui : {true, false}) {
      // The switch starts at the opposite of the expected value, so a procedure that did nothing
      // would fail.
      m_switchi::ecrit_switch(c.n, oui ? 0 : 1);
      confirmations = {oui};
      EXPECT_TRUE((f.*c.procedure)());
      // Reloading the switches before reading shows that the value was stored, not just changed in
      // memory.
      ASSERT_TRUE(m_switchi::charge_switchs());
      EXPECT_EQ(m_switchi::lit_switch(c.n), oui ? 1 : 0) << c.n;
    }
  }
  // Switch 72 comes last in the table and its Oui runs before its Non, so the last two events are
  // the deactivation, then the activation. Changing the order of the loops would break these
  // checks.
  const std::vector<std::string> e = evenements();
  ASSERT_GE(e.size(), 2u);
  EXPECT_TRUE(est_evenement(e[e.size() - 2], "D6Désactivation des sauvegardes automatiques"));
  EXPECT_TRUE(est_evenement(e.back(), "D1Activation des sauvegardes automatiques"));
}

TEST_F(MenuExpert, TheCreditLabelIsStoredWithItsSwitchAndCancelKeepsBoth) {
  saisies = {"Cotisation"};
  EXPECT_TRUE(f.modifie_libelle_credit());
  // The text after the bar is the value proposed by the prompt: nothing the first time, the stored
  // label on the next call.
  EXPECT_EQ(messages.back(), "Entrez le libellé qui doit remplacer 'reglement Credit' sur les factures ?|");
  EXPECT_EQ(Module1::lit_reglage("CREDLIB"), "Cotisation");
  EXPECT_EQ(m_switchi::lit_switch(82), 1);

  // Cancelling is distinct from answering with an empty text: it keeps label and switch, whereas
  // the empty text further down clears both.
  saisies = {annule};
  EXPECT_TRUE(f.modifie_libelle_credit());
  EXPECT_EQ(messages.back(), "Entrez le libellé qui doit remplacer 'reglement Credit' sur les factures ?|Cotisation");
  EXPECT_EQ(Module1::lit_reglage("CREDLIB"), "Cotisation");
  EXPECT_EQ(m_switchi::lit_switch(82), 1);

  saisies = {""};
  EXPECT_TRUE(f.modifie_libelle_credit());
  EXPECT_EQ(Module1::lit_reglage("CREDLIB"), "");
  ASSERT_TRUE(m_switchi::charge_switchs());
  EXPECT_EQ(m_switchi::lit_switch(82), 0);
}

// ---- Duplicate limit ---------------------------------------------------------------------------

TEST_F(MenuExpert, TheDuplicateLimitIsTheLastLineBeforeTheChosenDay) {
  std::vector<std::pair<std::string, std::string>> janvier;
  // One line for each day of January, so a line's number equals its day and the expected limits
  // can be read from the dates.
  for (int j = 1; j <= 31; ++j) janvier.push_back({txt::zeros(j, 2) + "-01-2025", "T"});
  ecrit_lignes(janvier);
  struct Cas {
    bool oui;
    std::string jour;
    std::string parametre;
    std::string message;
  };
  // The 15th gives 14, the last line dated before it; 1 February lies past the end and gives 31.
  // With 1 January no line comes before, so the message says 0 and the parameter is blank. No date
  // chosen, or Non, blanks it without a message.
  for (const Cas& c : std::vector<Cas>{{true, "15-01-2025", "14", "Ok blocage ligne 14"},
                                       {true, "01-02-2025", "31", "Ok blocage ligne 31"},
                                       {true, "01-01-2025", "", "Ok blocage ligne 0"},
                                       {true, "", "", ""},
                                       {false, "15-01-2025", "", ""}}) {
    // Starts from 99, so a blank parameter afterwards proves that the procedure cleared it.
    ASSERT_TRUE(CAIS_INI::ecrit_parametre(2030, "99"));
    messages.clear();
    oui_non = {c.oui};
    // The date screen appears only after Oui. It hands the chosen day back through
    // g.texte_travail, which must be set before the form unloads.
    if (c.oui)
      host->respond("ch_date", [jour = c.jour](ui::Driver& d) {
        g.texte_travail = jour;
        d.form().unload();
      });
    EXPECT_TRUE(f.limite_duplicata_factures());
    EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(2030)), c.parametre) << c.jour;
    // The first message is the question; a second one exists only when a limit was worked out.
    EXPECT_EQ(messages.size() > 1 ? messages[1] : "", c.message) << c.jour;
  }
  EXPECT_EQ(messages[0], "ON|Voulez vous limiter le retour en arriere des duplicatas de factures pour accelerer "
                         "l'edition des factures ?");
}

// ---- Customer orders -------------------------------------------------------------------------

TEST_F(MenuExpert, TheOrderPurgeKeepsTheLinesNotCarriedOver) {
  // No order file: the event and the message, nothing else.
  EXPECT_TRUE(f.purge_commandes_validees());
  EXPECT_EQ(messages.back(), " Purge effectuée !");
  EXPECT_TRUE(journalise("A1Purge des commandes validées"));

  // Builds a 256-byte order record: text from offset 15, status at offset 253, where '-' marks a
  // line already carried over.
  auto enregistrement = [](const std::string& texte, char statut) {
    std::string r(256, ' ');
    r.replace(15, texte.size(), texte);
    r[253] = statut;
    return r;
  };
  std::string entete = enregistrement("#INIT#12-05-2024", 'I');
  entete.replace(0, 5, "Initi");
  // Offset 233 of the header holds the number of order lines, 3 here, not counting the header
  // itself.
  recfile::put_i32(entete, 233, 3);
  const std::string fichier_commandes = entete + enregistrement("repris 1", '-') + enregistrement("en cours", ' ') +
                                        enregistrement("repris 2", '-');
  cree("K_comm03.wco", fichier_commandes);
  EXPECT_TRUE(f.purge_commandes_validees());
  EXPECT_EQ(messages.back(), " Purge effectuée !");
  const std::string apres = testsupport::read_all(dossier.fichier("K_comm03.wco"));
  // The header and the one line still open remain, 512 bytes: the two carried-over records are
  // removed, not just marked.
  ASSERT_EQ(apres.size(), 2u * 256);
  EXPECT_EQ(recfile::get_i32(apres, 233), 1);
  // Apart from the count, which goes from 3 to 1, the header must come through byte for byte.
  std::string entete_attendue = entete;
  recfile::put_i32(entete_attendue, 233, 1);
  EXPECT_EQ(apres.substr(0, 256), entete_attendue);
  EXPECT_EQ(apres.substr(256), enregistrement("en cours", ' '));
  // The file as it stood before the purge is kept whole under this name.
  EXPECT_EQ(testsupport::read_all(dossier.fichier("vvvrovcc.txt")), fichier_commandes);
  EXPECT_FALSE(f.Label10.visible());

  // Declined: nothing.
  oui_non = {false};
  EXPECT_TRUE(f.purge_commandes_validees());
  EXPECT_EQ(testsupport::read_all(dossier.fichier("K_comm03.wco")), apres);
}

// ---- Article names ---------------------------------------------------------------------------

TEST_F(MenuExpert, ArticleNamesAndCompanionTextsAreCleanedAndCounted) {
  gesart::ferme_fichier_articles();
  ASSERT_TRUE(gesart::ouvre_fichier_articles());
  const int32_t sale = GES_ART::cree_article("BIO1");
  const int32_t propre = GES_ART::cree_article("PROPRE");
  const int32_t texte = GES_ART::cree_article("TEXTE");
  ASSERT_GT(sale, 0);
  // Article n lives in record n + 1. The record is read first and only its name replaced, so the
  // other fields keep their values.
  auto nomme = [](int32_t n, const std::string& nom) {
    enr_article a = enr_article::read(gesart::fichier_articles(), n + 1);
    a.designation = nom;
    ASSERT_TRUE(a.write(gesart::fichier_articles(), n + 1));
  };
  // Covers the name rules together: leading dashes and star are dropped, double quotes become
  // single ones, and the accent is kept.
  nomme(sale, "--*Café \"Bio\"");
  nomme(propre, "Pain");
  nomme(texte, "Lait");
  enr_article_ext c = enr_article_ext::read(gesart::fichier_articles_ext(), texte + 1);
  // The control character must turn into a space, so the two words stay apart.
  c.zone_complement = "Note\x01ligne";
  ASSERT_TRUE(c.write(gesart::fichier_articles_ext(), texte + 1));

  EXPECT_TRUE(f.normalise_noms_articles());
  // One for the dirty name and one for the companion text; the article already in order is not
  // counted.
  EXPECT_EQ(messages.back(), "2 fiches corrigées !");
  EXPECT_EQ(txt::trim(enr_article::read(gesart::fichier_articles(), sale + 1).designation), "Café 'Bio'");
  EXPECT_EQ(txt::trim(enr_article::read(gesart::fichier_articles(), propre + 1).designation), "Pain");
  EXPECT_EQ(txt::trim(enr_article_ext::read(gesart::fichier_articles_ext(), texte + 1).zone_complement), "Note ligne");

  // A second pass finds nothing left to correct, so the cleaning is stable when repeated.
  EXPECT_TRUE(f.normalise_noms_articles());
  EXPECT_EQ(messages.back(), "0 fiches corrigées !");
  gesart::ferme_fichier_articles();
}

// ---- Technical password ---------------------------------------------------------------------

// The first run takes a password of letters and digits: the expert menu's field takes it too,
// typed key by key, and the change is journalled after the password is written, never before.
TEST_F(MenuExpert, ThePasswordOfLettersAndDigitsIsTypedAndItsEventFollowsTheWrite) {
  ASSERT_TRUE(codes::installe_mots_passe_defaut("|tech2026x|"));
  codes::charge_mots_passe_techniques();
  au_clavier = true;
  saisies = {"ab12cd34", "ab12cd34"};
  confirmations = {true};
  const size_t avant = evenements().size();
  EXPECT_TRUE(f.modifie_mot_tech());
  EXPECT_TRUE(saisies.empty());
  // The new password is recognised only after a reload, since the change is written to the
  // parameters and not to the list in force.
  codes::charge_mots_passe_techniques();
  EXPECT_TRUE(codes::est_mot_passe_technique("ab12cd34"));
  ASSERT_EQ(evenements().size(), avant + 1);
  EXPECT_TRUE(est_evenement(evenements().back(), "C8Modification du mot de passe technique"));

  // The password cannot be written: no event tells a change that was not made.
  saisies = {"zz99yy88", "zz99yy88"};
  confirmations = {true};
  // The event journal is opened while the path is still good, so a missing event cannot be put
  // down to a journal that would not open.
  ASSERT_TRUE(Modclclry::ouvre_journal_evenements());
  // With the parameters closed, the write has to open them again under the data path, which now
  // names a folder that does not exist, and so it fails.
  CAIS_INI::ferme_parametres();
  const std::string dossier = g.chemin_donnees;
  g.chemin_donnees = dossier + "absent/";
  EXPECT_FALSE(f.modifie_mot_tech());
  // The real path has to be back before the parameters are reopened and the events counted.
  g.chemin_donnees = dossier;
  ASSERT_TRUE(CAIS_INI::ouvre_parametres());
  EXPECT_EQ(messages.back(), "Le mot de passe technique n'a pas pu être enregistré.");
  EXPECT_EQ(evenements().size(), avant + 1);
  au_clavier = false;
}

TEST_F(MenuExpert, TheTechnicalPasswordChangesOnlyOnTwoMatchingAnswersAndTheDoubleConfirmation) {
  ASSERT_TRUE(codes::installe_mots_passe_defaut("|Secret42|"));
  codes::charge_mots_passe_techniques();
  // Blanked at the start so that the #P# prefix, checked after each case, tells whether a password
  // was stored.
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(1993, ""));
  struct Cas {
    std::deque<std::string> saisies;
    bool confirme;
    bool change;
    std::string message;  // the last message, when not the question
  };
  // The successful change must stay last, because parameter 1993 is not blanked between cases.
  // Entries with a single answer stop before the second prompt: too short, containing the bar that
  // delimits the stored list, blank or empty. The last two differ only in the confirmation.
  const std::vector<Cas> cas = {
      {{"1234567890", "87654321"}, true, false, "Les deux saisies du mot de passe technique diffèrent : recommencez."},
      {{"1"}, true, false, "Le mot de passe technique doit compter au moins 8 caractères."},
      {{"1234567"}, true, false, "Le mot de passe technique doit compter au moins 8 caractères."},
      {{"1234|5678"}, true, false, "Le mot de passe technique ne peut pas contenir le caractère | ."},
      {{"        "}, true, false, ""},
      {{""}, true, false, ""},
      {{"12345678", ""}, true, false, ""},
      {{"12345678", "12345678"}, false, false, ""},
      {{"1234567890", "1234567890"}, true, true, ""},
  };
  for (const Cas& c : cas) {
    const size_t avant = evenements().size();
    messages.clear();
    saisies = c.saisies;
    confirmations = {c.confirme};
    EXPECT_TRUE(f.modifie_mot_tech());
    // A match at position 0 means the message begins with this text: the explanation comes first,
    // whatever is answered next.
    EXPECT_EQ(messages[0].rfind("Le mot de passe technique force les autorisations", 0), 0u);
    if (!c.message.empty()) {
      EXPECT_EQ(messages.back(), c.message);
    }
    EXPECT_EQ(evenements().size(), avant + (c.change ? 1 : 0)) << c.saisies.front();
    EXPECT_EQ(txt::starts_with(CAIS_INI::lit_parametre(1993), "#P#"), c.change) << c.saisies.front();
    // No queued answer may be left over, so the two-answer cases really did ask twice.
    EXPECT_TRUE(saisies.empty());
  }
  EXPECT_TRUE(est_evenement(evenements().back(), "C8Modification du mot de passe technique"));
  // Stored hashed and whole (never cut to 8), never in clear; the list in force changes at the
  // next start.
  EXPECT_EQ(CAIS_INI::lit_parametre(1993).find("12345678"), std::string::npos);
  // Until the list is loaded again the old password still works and the new one does not; after
  // the load it is the reverse.
  EXPECT_TRUE(codes::est_mot_passe_technique("Secret42"));
  EXPECT_FALSE(codes::est_mot_passe_technique("1234567890"));
  codes::charge_mots_passe_techniques();
  EXPECT_TRUE(codes::est_mot_passe_technique("1234567890"));
  EXPECT_FALSE(codes::est_mot_passe_technique("12345678"));
  EXPECT_FALSE(codes::est_mot_passe_technique("Secret42"));
}

// A protected store lost beside the journal's lines is offered its rebuild when the menu opens,
// its right had: declined, it stays as it is; accepted, it is rebuilt from the journal's highest
// ticket number with its event, and numbering goes on from it.
TEST_F(MenuExpertEcran, ALostProtectedStoreIsRebuiltFromTheJournalOnceAccepted) {
  ASSERT_EQ(testjournal::ecrit_ticket(41, {"Pain"}).size(), 2u);
  std::remove(dossier.fichier("WggytrE23.wdo").c_str());
  // Without its store the numbering returns 0 instead of a document number.
  ASSERT_EQ(Modclclry::numero_document_suivant(), 0);
  // The refusal goes first: the store stays missing, so the second opening must make the same
  // offer again.
  for (const bool accepte : {false, true}) {
    SCOPED_TRACE(accepte);
    messages.clear();
    oui_non = {accepte};
    ouvre();
    ASSERT_FALSE(messages.empty());
    EXPECT_TRUE(txt::starts_with(messages[0], "ON|Le magasin protégé (WggytrE23.wdo) est endommagé : il est absent"))
        << messages[0];
  }
  // These are the messages of the accepted pass, the list being cleared at each turn: the
  // question, then the report of the rebuild.
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_NE(messages[1].find("le prochain numéro de document suit le plus haut du journal des ventes (41)"),
            std::string::npos)
      << messages[1];
  EXPECT_NE(evenements().back().find("Magasin protégé reconstruit, dernier numéro du journal 41"), std::string::npos)
      << evenements().back();
  // The journal's highest ticket is 41, so the next document is 42: no number is used twice.
  EXPECT_EQ(Modclclry::numero_document_suivant(), 42);
  messages.clear();
  ouvre();
  EXPECT_TRUE(messages.empty()) << "a sound store is offered nothing";
}

}  // namespace
