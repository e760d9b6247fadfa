// Module codes of the sales screen under their rights, the day report command and the change of
// payment mode of a past ticket.
#include <filesystem>
#include <fstream>

#include "actions.h"
#include "platform/sys/sys.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/framework/infoobulle.h"
#include "common/stores/inter_logg.h"
#include "till/day_closure/ch_imp.h"
#include "till/ticket/courant.h"

namespace {

// Drives the two module dispatchers of the sales screen, f.apelle_autres_modules for the main set
// and f.apelle_autres_modules_libres for the free set. Both take their code from g.texte_travail.
// What a code leads to is read back from ecrans (screens shown), faits (stubbed actions run),
// messages, or the balloon of infoobulle when access is refused.
class Modules : public Actions {
 protected:
  std::vector<std::string> faits;
  // Copied while the fixture is constructed, so before SetUp replaces any hook; TearDown can then
  // put the whole set back.
  const formcais1::Voisins voisins_avant = formcais1::voisins();

  void SetUp() override {
    Actions::SetUp();
    for (const char* nom : {"depocli", "listic"})
      CAISSE::enregistre_ecran(nom, [this, n = std::string(nom)] {
        // Both globals are recorded behind the name, so an expected "depocli:" also proves that
        // they were empty when the screen opened.
        ecrans.push_back(n + ":" + g.texte_travail + g.code_deposant);
      });
    formcais1::voisins_actions().sorti_stock_rap = [this] { faits.push_back("sortie"); };
    formcais1::voisins().modifie_reglement_ticket = [this] {
      faits.push_back("modifie:" + std::to_string(g.ligne_ticket_choisi));
      // Leaves a non-zero total behind, so a test can see that the caller puts g.total_ticket back
      // to 0 after the change.
      g.total_ticket = 12.5;  // the change works with the ticket's amount
    };
    ui::the<infoobulle>().unload();  // a balloon left by an earlier test
  }
  void TearDown() override {
    formcais1::voisins() = voisins_avant;
    ui::the<infoobulle>().unload();
    CAISSE::fichier_journal().close();
    Actions::TearDown();
  }
  // True when the access-refused balloon was shown since the last call.
  static bool refuse() {
    infoobulle& b = ui::the<infoobulle>();
    const bool vu = b.loaded() && b.visible();
    // Unloading resets the check: a second call returns false until another balloon is shown, so
    // call this once for each action tested.
    b.unload();
    return vu;
  }
  void principal(const std::string& code) {
    g.texte_travail = code;
    f.apelle_autres_modules();
  }
  void libre(const std::string& code) {
    g.texte_travail = code;
    f.apelle_autres_modules_libres();
  }
};

TEST_F(Modules, MainSetRefusesATicketInProgressBeforeAnyRight) {
  droits({});
  g.total_ticket = 4;
  principal("/SCAIS/");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte, "Fonction interdite avec un ticket en cours, vous devez le terminer ou le mettre en attente !");
  // With no right at all a balloon would be expected; its absence shows that the ticket in
  // progress is tested before the right.
  EXPECT_FALSE(refuse());
  EXPECT_TRUE(ecrans.empty());
  // The free set runs during the ticket.
  libre("=SORSTK\\");
  EXPECT_EQ(faits, std::vector<std::string>{"sortie"});
}

TEST_F(Modules, EachMainCodeUnderItsRight) {
  struct Cas {
    std::string code;
    int droit;          // 0: none
    std::string fait;   // with the right: the screen shown "nom:", or "outils" for the tools menu
  };
  const Cas cas[] = {
      {"/SCAIS/", 2, "sorticais:/SCAIS/"},  {"/INFOAA/", 0, "chmodar:/INFOAA/"},   {"\\DERNTIC\\", 12, "listic:#REEDIT#"},
      {"/RRMISC/", 12, "outils"},    {"/ETADT/", 14, "outils"},     {"/EXPECCC/", 5, "outils"},
      {"/etadt/", 1, "outils"},      {"/ACCART/", 1, "outils"},  // case counts: unknown codes need right 1
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.code);
    for (bool avec : {false, true}) {
      // A code that needs no right has no refusal to test, and the pass without rights would
      // wrongly expect a balloon.
      if (c.droit == 0 && !avec) continue;
      ecrans.clear();
      // The result below is read from whether form2 is loaded, so a menu left by the previous pass
      // would count as this one's.
      ui::the<form2>().unload();
      ouvre(false);
      if (avec && c.droit > 0) droits({c.droit});
      else droits({});
      principal(c.code);
      EXPECT_EQ(refuse(), !avec);
      // A recorded screen wins over the tools menu. With right 2, "/SCAIS/" gives
      // "sorticais:/SCAIS/"; without it no screen and no menu appear, so the result is "".
      const std::string fait = !ecrans.empty() ? ecrans[0] : ui::the<form2>().loaded() ? "outils" : "";
      EXPECT_EQ(fait, avec ? c.fait : "");
    }
  }
}

TEST_F(Modules, TheMenuFlagWaivesTheRightForOneCallOnly) {
  droits({});
  g.appel_menu_articles = -1;
  principal("/EXPECCC/");
  EXPECT_TRUE(ui::the<form2>().loaded());
  EXPECT_FALSE(refuse());
  // The call itself puts the flag back to 0, which is why "/ACCART/" is refused further down
  // although the test never clears the flag.
  EXPECT_EQ(g.appel_menu_articles, 0);
  ui::the<form2>().unload();
  ouvre(false);
  principal("/ACCART/");
  EXPECT_FALSE(ui::the<form2>().loaded());
  EXPECT_TRUE(refuse());
}

TEST_F(Modules, TheToolsMenuShowsTheSalesScreenAgain) {
  droits({1});
  principal("/etadt/");
  EXPECT_TRUE(g.code_module_outils.empty());
  EXPECT_TRUE(f.loaded() && f.visible());
  // Tests visibility, not loading: form2 may still be loaded once the sales screen is back, as the
  // other tests rely on.
  EXPECT_FALSE(ui::the<form2>().visible());
}

TEST_F(Modules, ProtchAsksThenStartsTheSettingsAndEndsTheTill) {
  // A settings program that starts and ends at once.
  const std::string bin = sys::bin_folder();
  // Puts the program folder back in its destructor, so a failed ASSERT, which returns from the
  // test at once, cannot leave later tests on the temporary folder.
  struct Remet {
    std::string b;
    ~Remet() { sys::set_bin_folder(b); }
  } remet{bin};
  sys::set_bin_folder(prog.path());
  {
    // The inner block closes the stream before the script is started; its text could otherwise
    // still be in the buffer.
    std::ofstream q(prog.path() + "/Quarnet");
    q << "#!/bin/sh\nexit 0\n";
  }
  // A newly created file has no execute permission, and the script could not be started without
  // it.
  std::filesystem::permissions(prog.path() + "/Quarnet", std::filesystem::perms::owner_all);

  droits({1});
  reponse = [](ui::Driver& d) { d.key(ui::vbKeyEscape); };
  principal("/PROTCH/");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte, "ON|Vous devrez relancer le logiciel aprés la modification des touches, confirmer ?");
  EXPECT_TRUE(f.loaded());
  // After a "no" the message must still be blank; it is written only once the restart is
  // confirmed, as the second half checks.
  EXPECT_TRUE(txt::trim(inter_logg::lit_message("GRAPH:BOUT")).empty());

  reponse = [](ui::Driver& d) { d.key(ui::vbKeyReturn); };
  principal("/PROTCH/");
  EXPECT_EQ(txt::trim(inter_logg::lit_message("GRAPH:BOUT")), "6061");
  EXPECT_FALSE(f.loaded());
}

TEST_F(Modules, CcritraSellsTheChosenArticleAsTyped) {
  // The list answers with no article: it is opened with "#5#", but nothing reaches the code
  // analysis, so appels stays empty.
  reponses["lit_art"] = "";
  principal("/CCRITRA/");
  EXPECT_EQ(ecrans, std::vector<std::string>{"lit_art:#5#"});
  EXPECT_TRUE(appels.empty());
}

TEST_F(Modules, FreeSetCodesAndTheirRights) {
  struct Cas {
    std::string code;
    int droit;
    std::string ecran;
  };
  const Cas cas[] = {{"=ACCRECPP/", 9, "entsto:=ACCRECPP/"}, {"=ACCDEP74/", 2, "depocli:"}};
  g.total_ticket = 4;  // allowed during a ticket
  for (const Cas& c : cas) {
    for (bool avec : {false, true}) {
      ecrans.clear();
      if (avec) droits({c.droit});
      else droits({});
      g.texte_travail = c.code;
      g.code_deposant = "C0042";  // left by a customer card: the depositors' list shows them all
      f.apelle_autres_modules_libres();
      EXPECT_EQ(refuse(), !avec) << c.code;
      EXPECT_EQ(ecrans, avec ? std::vector<std::string>{c.ecran} : std::vector<std::string>{}) << c.code;
    }
  }
  // Without a help address the key says so.
  libre("=APEAID\\");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte, "L'adresse du site d'aide n'est pas renseignée (réglage ADRESSE_AIDE_CAISSE).");
  messages.clear();
  const auto aide = formcais1::voisins().aide_en_ligne;
  formcais1::voisins().aide_en_ligne = [this] { faits.push_back("aide:" + g.texte_travail); };
  libre("=APEAID\\");
  formcais1::voisins().aide_en_ligne = aide;
  // The help hook finds "00001" in g.texte_travail, not the code that was typed: the dispatcher
  // replaces it before the call.
  EXPECT_EQ(faits, std::vector<std::string>{"aide:00001"});
  faits.clear();
  ecrans.clear();
  // The free set silently ignores a code it does not know, even one of the main set or an empty
  // one, whereas the main set asks for right 1.
  for (const char* autre : {"=AUTRE\\", "/SCAIS/", ""}) libre(autre);
  EXPECT_TRUE(ecrans.empty());
  EXPECT_TRUE(faits.empty());
  EXPECT_TRUE(messages.empty());
}

// ---- Payment change of a past ticket ------------------------------------------------------------

class ChangementReglement : public Modules {
 protected:
  // The number typed at the next question. The reply lambda reads it through this when the dialog
  // opens, so demande can change it after SetUp.
  std::string saisie;

  void SetUp() override {
    Modules::SetUp();
    droits({12});
    reponse = [this](ui::Driver& d) {
      // Only the number question shows Text2; the confirmation that follows has nothing to fill in
      // and just gets Return, which means yes.
      if (d.visible("Text2")) d.control("Text2").set_text(saisie);
      d.key(ui::vbKeyReturn);
    };
    CAIS_INI::ecrit_parametre(5, "04-03-2024");  // the last closed day
    // Ticket 42 on the closed day, then the counter wrapped: ticket 42 again, two total records.
    std::vector<enr_journal_ventes> l;
    auto ligne = [](const std::string& date, const std::string& type, int32_t n, double montant) {
      enr_journal_ventes e;
      e.date = date;
      e.libelle = "Article";
      e.type = type;
      e.code = type == "T" ? "CB " : "A";
      e.num_ticket = n;
      e.montant = montant;
      return e;
    };
    l.push_back(ligne("04-03-2024", "L", 42, 3));
    l.push_back(ligne("04-03-2024", "T", 42, 3));
    l.push_back(ligne("05-03-2024", "L", 7, 1));
    l.push_back(ligne("05-03-2024", "T", 7, 1));
    l.push_back(ligne("05-03-2024", "L", 42, 12.5));
    l.push_back(ligne("05-03-2024", "T", 42, 12.5));
    l.push_back(ligne("05-03-2024", "T", 42, 12.5));
    recfile::File j;
    ASSERT_TRUE(j.open(g.chemin_donnees + CAISSE::nom_journal, enr_journal_ventes::size));
    enr_journal_ventes tete;
    // Record 1 is the journal's header and carries the number of lines in num_ticket, here 7.
    tete.num_ticket = static_cast<int32_t>(l.size());
    ASSERT_TRUE(tete.write(j, 1));
    for (size_t i = 0; i < l.size(); ++i) ASSERT_TRUE(l[i].write(j, static_cast<long>(i) + 2));
  }
  void demande(const std::string& numero) {
    // Emptied on each request, so the checks that follow see only the messages and changes of that
    // one ticket number.
    messages.clear();
    faits.clear();
    saisie = numero;
    principal("/APMRDDD/");
  }
};

TEST_F(ChangementReglement, NeedsRight12) {
  droits({});
  demande("42");
  EXPECT_TRUE(refuse());
  // The refusal comes before the number is even asked for.
  EXPECT_TRUE(messages.empty());
}

TEST_F(ChangementReglement, AnswersByTicketNumber) {
  const std::string question = "Entrez le N° de ticket pour modification du mode de réglement ?";
  struct Cas {
    std::string numero;
    std::vector<std::string> messages;  // after the question
  };
  // "0" and an empty answer end quietly after the question, while an unknown number is reported.
  // Keep "42" last: the checks after the loop read what its request left in faits.
  const Cas cas[] = {
      {"0", {}},
      {"", {}},
      {"99", {"Ticket non trouvé !"}},
      {"42", {"ON|Voulez vous modifier le mode de réglement du ticket N° 42 d'un montant de 12.50 ?"}},
  };
  for (const Cas& c : cas) {
    demande(c.numero);
    ASSERT_FALSE(messages.empty()) << c.numero;
    EXPECT_EQ(messages[0].texte, question);
    EXPECT_EQ(std::vector<Message>(messages.begin() + 1, messages.end()).size(), c.messages.size()) << c.numero;
    // The second bound keeps the index inside messages when fewer came than expected, since the
    // failed EXPECT on the count does not stop the test.
    for (size_t i = 0; i < c.messages.size() && i + 1 < messages.size(); ++i)
      EXPECT_EQ(messages[i + 1].texte, c.messages[i]) << c.numero;
  }
  // Yes: the change runs once on the first total record of the newest ticket 42 (line 6).
  EXPECT_EQ(faits, std::vector<std::string>{"modifie:6"});
  EXPECT_EQ(g.total_ticket, 0);
}

TEST_F(ChangementReglement, AClosedDayIsRefusedTheNextDayIsNot) {
  // Moves the last closed day onto the date of the newer ticket 42. With 04-03-2024 the same
  // ticket falls on the following day and may be changed.
  CAIS_INI::ecrit_parametre(5, "05-03-2024");
  demande("42");
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1].texte, "Vous ne pouvez pas modifier une date cloturée !");
  EXPECT_TRUE(faits.empty());
  // A "no" changes nothing.
  CAIS_INI::ecrit_parametre(5, "04-03-2024");
  reponse = [this](ui::Driver& d) {
    if (d.visible("Text2")) d.control("Text2").set_text(saisie);
    // Both dialogs pass through this lambda: the number must be accepted with Return, and only the
    // confirmation is answered with Escape.
    d.key(g.msg_reponse == 4 ? ui::vbKeyEscape : ui::vbKeyReturn);
  };
  demande("42");
  EXPECT_EQ(messages.size(), 2u);
  EXPECT_TRUE(faits.empty());
}

// ---- Day report command -------------------------------------------------------------------------

TEST_F(Modules, DayReportGuardsThenChooserThenReportsOrRecap) {
  // Counts over the whole test, as rapports does, so the expected values are running totals: 0
  // after the guards, 1 after the cancel, 2 after the edition.
  int choix = 0;
  bool edition = false;  // the chooser's answer: "Annuler" or "Edition"
  host->respond("ch_imp", [&](ui::Driver& d) {
    ++choix;
    // The chooser hands its answer back through the globals and then unloads itself. The flag is
    // captured by reference, so setting edition later changes the next answer.
    g.texte_travail = edition ? "OK" : "";
    g.date_etat = "05-03-2024";
    g.msg_reponse = 0;
    d.form().unload();
  }, -1);
  int rapports = 0;
  host->respond("surtick", [&](ui::Driver& s) {
    ++rapports;
    s.form().unload();
  }, -1);
  droits({});
  f.imprime_x_caisse();
  EXPECT_TRUE(refuse());
  EXPECT_EQ(choix, 0);

  droits({5});
  ticket::courant().signale_attente(true);
  f.imprime_x_caisse();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte, "Attention, ticket en attente, vous devez le valider avant de sortir le 'X' !");
  // The waiting ticket has to be cleared here, or its message could hide the check on the ticket
  // in progress that comes next.
  ticket::courant().signale_attente(false);

  messages.clear();
  g.total_ticket = 3;
  f.imprime_x_caisse();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte, "Fonction interdite avec un ticket en cours, vous devez le terminer ou le mettre en attente !");
  // None of the three refusals, for the right, the waiting ticket or the ticket in progress,
  // opened the chooser.
  EXPECT_EQ(choix, 0);

  g.total_ticket = 0;
  f.imprime_x_caisse();  // cancelled
  EXPECT_EQ(choix, 1);
  EXPECT_EQ(rapports, 0);

  // "Edition": the till reports for right 5.
  edition = true;
  f.imprime_x_caisse();
  EXPECT_EQ(choix, 2);
  EXPECT_EQ(rapports, 1);
}

}  // namespace
