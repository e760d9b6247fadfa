// The tables command of the sales screen: the ticket parked or held before the plan, and each
// answer of the plan carried out (a new table, a table recalled, printed for a later payment or
// split, a waiting table's payment).
#include <filesystem>

#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/datafile_records.h"
#include "common/peripherals/icc.h"
#include "common/tillservices/CAISSE_services.h"
#include "tests/held_tickets/fixture.h"
#include "tests/restaurant/plan_fixture.h"
#include "tests/support/postes.h"
#include "till/held_tickets/attente.h"
#include "till/restaurant/gere_tables.h"
#include "common/restaurant/plan_mod.h"
#include "till/restaurant/tables_tenues.h"
#include "till/restaurant/plant.h"
#include "till/ticket/courant.h"

namespace {

using testsupport::read_all;
using testsupport::write_all;

const std::string kTablesLigne = lignes::article("Entrecôte", "18.00", "B", "ENTRECOTE");

class GereTables : public EcranCaisse {
 protected:
  std::vector<std::string> faits;  // kitchen spool, table dialog, payment change, plan, split
  std::string question;            // the hold's name question
  std::string nom_tape = "";       // empty: the proposed name is kept
  bool annule_nom = false;
  // What the plan answers.
  std::string reponse_plan, detail_plan;
  double total_plan = 0;  // the ticket total the plan leaves, when not 0
  std::function<void()> carte_creee;  // what the planning board writes before it answers
  formcais1::Voisins voisins_avant = formcais1::voisins();
  formcais1::Services services_avant = formcais1::services();

  void SetUp() override {
    lignes::Dossier::regle_heure({{2024, 3, 15}, 14, 7, 0});
    host->respond("form97", [this](ui::Driver& m) {
      if (txt::starts_with(g.msg_texte, attente::question_nom)) {
        question = g.msg_texte;
        g.msg_texte = annule_nom ? "" : nom_tape.empty() ? txt::mid(question, txt::instr(question, "|") + 1) : nom_tape;
        m.form().unload();
        return;
      }
      messages.push_back(g.msg_texte);
      m.key(ui::vbKeyReturn);
    }, -1);
    EcranCaisse::SetUp();
    formcais1::voisins().imprime_spool_cuisine = [this] { faits.push_back("cuisine"); };
    formcais1::voisins().demande_numero_table = [this] {
      faits.push_back("ch_numtab:" + g.table_courante);
      g.table_courante = "#N0156 ";
    };
    formcais1::voisins().modifie_reglement_ticket = [this] {
      faits.push_back("reglement:" + std::to_string(g.ligne_ticket_choisi));
    };
    formcais1::voisins().multi_regl = [this] { faits.push_back("multi_regl"); };
    formcais1::services() = {[] {}, [] {}, [this] { faits.push_back("valide:" + g.code_reglement_ticket); }, [] {}, [] {}};
    host->respond("plant", [this](ui::Driver& m) {
      faits.push_back("plan");
      g.texte_travail = reponse_plan;
      g.titre_dialogue = detail_plan;
      if (total_plan != 0) g.total_ticket = total_plan;
      m.form().unload();
    }, -1);
    host->respond("plaat", [this](ui::Driver& m) {
      faits.push_back("planning");
      if (carte_creee) carte_creee();
      g.texte_travail = reponse_plan;
      g.titre_dialogue = detail_plan;
      m.form().unload();
    }, -1);
    host->respond("sepatic", [this](ui::Driver& m) {
      faits.push_back("sepatic:" + g.titre_dialogue);
      m.form().unload();
    }, -1);
    // The plan's tables, as its load lists them.
    ecrit_plan_tables({"1", "5", "12", "15"});
    g.liste_tables_plan = "001|005|012|015|";
    g.droits_utilisateur = std::string(60, '1');
    ressources().trans_mess.set_caption("");
  }
  void TearDown() override {
    formcais1::voisins() = voisins_avant;
    formcais1::services() = services_avant;
    CAISSE::fichier_journal().close();
    EcranCaisse::TearDown();
  }
  void ticket_a_table(const std::string& table, double total, int numero) {
    g.table_courante = "#N" + table + "2 ";
    g.numero_table = table;
    g.numero_ticket = numero;
    ticket::courant().reprend_legende("15-03-2024 - N° : " + txt::zeros(numero, 5));
    g.ticket_vide = 0;
    ticket::courant().ajoute_ligne(kTablesLigne);
    g.total_ticket = total;
  }
  bool existe(const std::string& nom) const { return std::filesystem::exists(d.fichier(nom)); }
  void plan(const std::string& reponse, const std::string& detail = "") {
    reponse_plan = reponse;
    detail_plan = detail;
    gere_tables::gere_tables_resto();
  }
};

TEST_F(GereTables, ATicketIsPutAsideBeforeThePlan) {
  struct Cas {
    std::string nom;
    std::string table;  // of the ticket on screen, "" none
    double total;
    int numero;
    bool annule;            // the hold's name is cancelled
    std::string message;    // shown instead of the plan
    std::string fichier;    // written for the ticket, "" none
    std::string question;   // the hold's question
    int reste;              // lines left on screen
  };
  const Cas cas[] = {
      {"table outside the plan", "007", 18, 42, false, gere_tables::texte_table_invalide, "", "", 1},
      {"table ticket", "012", 18, 42, false, "", "W_AT_012.xxx", "", 0},
      {"table ticket with a number only", "012", 0, 42, false, "", "W_AT_012.xxx", "", 0},
      {"table ticket without amount, numbered as it goes to its table", "012", 0, 0, false, "", "W_AT_012.xxx", "", 0},
      {"ticket without table", "", 18, 42, false, "", "A_00240315140700.wta",
       std::string(attente::question_nom) + "Attente - 14H07 - 50820", 0},
      {"hold cancelled", "", 18, 42, true, "", "", std::string(attente::question_nom) + "Attente - 14H07 - 50820", 1},
      {"empty screen", "", 0, 0, false, "", "", "", 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    for (const auto& e : std::filesystem::directory_iterator(d.donnees.path()))
      if (e.path().filename().string().find("W_AT_") == 0 || e.path().extension() == ".wta")
        std::filesystem::remove(e.path());
    f.vide_ticket();
    f.raz_donnees_ticket();
    faits.clear();
    messages.clear();
    question.clear();
    annule_nom = c.annule;
    if (!c.table.empty()) ticket_a_table(c.table, c.total, c.numero);
    else if (c.total != 0 || c.numero != 0) {
      ticket_a_table("", c.total, c.numero);
      g.table_courante.clear();
      g.numero_table.clear();
    }
    plan("");
    const bool plan_ouvert = c.message.empty() && !c.annule;
    EXPECT_EQ(faits, plan_ouvert ? std::vector<std::string>{"plan"} : std::vector<std::string>{});
    EXPECT_EQ(messages, c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
    EXPECT_EQ(question, c.question);
    if (!c.fichier.empty()) {
      EXPECT_TRUE(existe(c.fichier));
    }
    if (c.numero == 0 && !c.table.empty() && !c.fichier.empty())
      EXPECT_NE(txt::val(txt::mid(attente::legende_fichier_table(c.fichier), 19, 5)), 0) << "held without a number";
    EXPECT_EQ(f.ticket.list_count(), c.reste);
    if (c.annule) {
      EXPECT_EQ(g.msg_texte, "");
    }
  }
}

TEST_F(GereTables, ANewTableTakesItsCoversAndTheKitchenSpoolRuns) {
  g.mode_vente_rapide = 1;
  plan("#CRE#012", "4");
  EXPECT_EQ(faits, (std::vector<std::string>{"cuisine", "plan", "cuisine"}));
  EXPECT_EQ(g.table_courante, "#N0124 ");
  EXPECT_EQ(g.numero_table, "012");
  EXPECT_EQ(f.inforesto.caption(), "012");
  EXPECT_EQ(f.inforesto1.caption(), "4");
  EXPECT_TRUE(g.texte_travail.empty());

  // Without covers the table dialog asks them, starting from the chosen table.
  faits.clear();
  g.mode_vente_rapide = 0;
  plan("#CRE#015");
  EXPECT_EQ(faits, (std::vector<std::string>{"plan", "ch_numtab:#N015  "}));
  EXPECT_EQ(g.table_courante, "#N0156 ");
  EXPECT_EQ(g.numero_table, "015");

  // A blank answer does nothing more.
  faits.clear();
  g.mode_vente_rapide = 1;
  g.table_courante.clear();
  plan("");
  EXPECT_EQ(faits, (std::vector<std::string>{"cuisine", "plan"}));
  EXPECT_EQ(g.table_courante, "");
}

// Two posts opening free table 12 from the plan at the same moment: one starts its bill there,
// the other is told and starts none; the open-tables list shows the table taken until the
// first post's ticket ends.
TEST_F(GereTables, TwoPostsOpeningOneFreeTableAtOnceNeverBothStartABill) {
  g.mode_vente_rapide = 1;
  for (int tour = 0; tour < 10 && !HasFailure(); ++tour) {
    SCOPED_TRACE("tour " + std::to_string(tour));
    std::filesystem::remove(d.fichier("W_AO_012.xxx"));
    const std::vector<int> issues = testsupport::au_meme_moment(
        2,
        [](int poste) {
          g.num_poste = poste + 1;
          g.table_courante.clear();
        },
        [&](int) {
          plan("#CRE#012", "4");
          const bool dit = !messages.empty() && messages.back() == "La table 012 est déjà ouverte sur un autre poste !";
          return g.table_courante == "#N0124 " ? 0 : dit && g.table_courante.empty() ? 1 : 2;
        });
    ASSERT_EQ(issues.size(), 2u);
    EXPECT_EQ(issues[0] + issues[1], 1) << issues[0] << " " << issues[1];
  }
  // As this post sees it while post 2 has the table open, then once post 2's ticket ended.
  g.num_poste = 1;
  testsupport::write_all(d.fichier("W_AO_012.xxx"), "02\r\n");
  EXPECT_EQ(plan_mod::tables_tenues(), std::vector<std::string>{"012"});
  EXPECT_TRUE(attente::table_ouverte_ailleurs("12"));
  // A ticket of this post is not held on it either.
  ticket_a_table("005", 18, 42);
  messages.clear();
  g.texte_travail = "12";
  f.ajoute_attente_resto();
  EXPECT_FALSE(existe("W_AT_012.xxx"));
  EXPECT_EQ(f.ticket.list_count(), 1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind("La table 012 est ouverte sur un autre poste.", 0), 0u) << messages[0];
  ticket::courant().vide_lignes();
  g.num_poste = 2;
  g.table_courante = "#N0124 ";
  f.raz_donnees_ticket();
  EXPECT_FALSE(existe("W_AO_012.xxx"));
  g.num_poste = 1;
  EXPECT_TRUE(plan_mod::tables_tenues().empty());
  messages.clear();
  plan("#CRE#012", "4");
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(g.table_courante, "#N0124 ");
}

// One table, two posts: each opens it from the plan, recalls its ticket from the plan, holds its
// own ticket on it, or recalls its bill from the held list, one after the other in both orders
// and at the same moment. Whatever the order, table 005 ends with one bill (on a post's screen,
// on the plan or in the held list) and a post that did not get it was told.
TEST_F(GereTables, OneTableTwoPostsInEveryOrderKeepOneBill) {
  enum Depart { libre, sur_plan, en_liste };
  enum Geste { ouvre, rappelle, depose, rappelle_liste };
  struct Cas {
    const char* nom;
    Depart depart;
    Geste gestes[2];
  };
  const Cas cas[] = {
      {"ouvre_ouvre", libre, {ouvre, ouvre}},
      {"ouvre_depose", libre, {ouvre, depose}},
      {"depose_depose", libre, {depose, depose}},
      {"rappelle_rappelle", sur_plan, {rappelle, rappelle}},
      {"rappelle_ouvre", sur_plan, {rappelle, ouvre}},
      {"rappelle_depose", sur_plan, {rappelle, depose}},
      {"liste_liste", en_liste, {rappelle_liste, rappelle_liste}},
      {"liste_ouvre", en_liste, {rappelle_liste, ouvre}},
      {"liste_depose", en_liste, {rappelle_liste, depose}},
  };
  testsupport::TempDir programme_2;
  const std::string programmes[2] = {g.chemin_programme, programme_2.path()};
  const std::string nom_liste = "A_00240315140700.wta";
  const std::string texte_42 =
      "#numti:15-03-2024 - N° : 00042\r\n#carte:000000\r\n#utili:000001\r\n#total:18.00\r\n"
      "#mmres:#N0052 \r\n";
  const auto efface = [&] {
    for (const auto& e : std::filesystem::directory_iterator(d.donnees.path())) {
      const std::string u = txt::ucase(e.path().filename().string());
      if (txt::right(u, 4) == ".WTA" || txt::starts_with(u, "W_AT_") || txt::starts_with(u, "W_AO_") ||
          txt::right(u, 4) == ".RAP" || txt::right(u, 4) == ".TMP")
        std::filesystem::remove(e.path());
    }
  };
  const auto met_en_place = [&](Depart depart) {
    efface();
    if (depart == sur_plan)
      write_all(d.fichier("W_AT_005.xxx"),
                cp1252::encode(texte_42 + "#okpli:Ok pour les lignes\r\n" + kTablesLigne + "\r\n"));
    if (depart == en_liste) {
      std::vector<std::string> l = txt::split(texte_42 + "#okpli:Ok pour les lignes\r\n" + kTablesLigne, "\r\n");
      write_all(d.fichier(nom_liste), attente::image_fichier_attente(l, attente::nettoie_nom("Table 005")));
    }
  };
  const auto prepare = [&](int poste) {
    g.chemin_programme = programmes[poste];
    g.num_poste = poste + 1;
    std::filesystem::remove(g.chemin_programme + "/W_seco99se.wdo");
    ticket::courant().vide_lignes();
    f.initialise_ticket();
    g.table_courante.clear();
    messages.clear();
  };
  // 0: the post ends with table 005's bill (its screen, or its ticket held on the table); 1: told,
  // without it; 2: anything else.
  const auto fait = [&](Geste geste) {
    bool a_la_table = false;
    if (geste == ouvre) {
      plan("#CRE#005", "2");
      a_la_table = txt::starts_with(g.table_courante, "#N005");
    } else if (geste == rappelle) {
      plan("#APP#005");
      a_la_table = txt::starts_with(g.table_courante, "#N005") && f.ticket.list_count() == 1;
    } else if (geste == depose) {
      ticket_a_table("012", 6, 43);
      g.texte_travail = "5";
      f.ajoute_attente_resto();
      a_la_table = f.ticket.list_count() == 0;
    } else {
      a_la_table = attente::rappelle_fichier(nom_liste).etat == attente::Rappel::restaure;
      if (a_la_table) f.recupere_ticket_attente();
      a_la_table = a_la_table && txt::starts_with(g.table_courante, "#N005");
    }
    return a_la_table ? 0 : !messages.empty() ? 1 : 2;
  };
  // The bills of table 005 the folder holds, besides those the posts report on their screens.
  const auto factures_rangees = [&] {
    int n = std::filesystem::exists(d.fichier("W_AT_005.xxx")) ? 1 : 0;
    for (const std::string& t : attente::tables_des_attentes()) n += t == "005";
    return n;
  };
  for (const Cas& c : cas) {
    for (int ordre = 0; ordre < 8 && !HasFailure(); ++ordre) {
      SCOPED_TRACE(std::string(c.nom) + ", ordre " + std::to_string(ordre));
      met_en_place(c.depart);
      std::vector<int> issues;
      if (ordre < 2) {  // one after the other: post `ordre` first
        std::vector<int> v(2);
        for (int k = 0; k < 2; ++k) {
          const int poste = k == 0 ? ordre : 1 - ordre;
          v[static_cast<size_t>(poste)] = testsupport::au_meme_moment(
              1, [&](int) { prepare(poste); }, [&](int) { return fait(c.gestes[poste]); })[0];
        }
        issues = v;
      } else {
        issues = testsupport::au_meme_moment(2, prepare, [&](int poste) { return fait(c.gestes[poste]); });
      }
      ASSERT_EQ(issues.size(), 2u);
      int sur_ecran = 0;
      for (int poste = 0; poste < 2; ++poste) {
        EXPECT_NE(issues[static_cast<size_t>(poste)], 2) << "poste " << poste;
        // A ticket held on the table is no longer on its post's screen.
        if (issues[static_cast<size_t>(poste)] == 0 && c.gestes[poste] != depose) ++sur_ecran;
      }
      EXPECT_EQ(sur_ecran + factures_rangees(), 1) << issues[0] << " " << issues[1];
    }
  }
  efface();
}

// A bill held in the held list with its table keeps the table taken on every post's plan: no
// second bill is opened there, and the held bill taken back claims the table again.
TEST_F(GereTables, ABillHeldWithItsTableKeepsItTakenOnEveryPost) {
  ticket_a_table("005", 18, 42);
  g.num_poste = 4;
  f.ajoute_liste_attente();
  ASSERT_EQ(attente::tables_des_attentes(), std::vector<std::string>{"005"});
  EXPECT_FALSE(existe("W_AO_005.xxx")) << "the held list marks it, no post does";
  g.num_poste = 0;
  EXPECT_EQ(plan_mod::tables_tenues(), std::vector<std::string>{"005"});
  messages.clear();
  plan("#CRE#005", "2");
  EXPECT_EQ(g.table_courante, "");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind("La table 005 a un ticket dans la liste des tickets en attente", 0), 0u) << messages[0];
  EXPECT_FALSE(existe("W_AO_005.xxx"));
}

TEST_F(GereTables, ThePlanningBoardAnswersAsThePlanWithTheCardsName) {
  // The card created on the board for place 12.
  carte_creee = [] {
    enr_article_ext carte;
    carte.zone_options = "Mariage Martin";
    carte.write(plan_mod::fichier_groupes_tables(), 12 + 2);
  };
  g.mode_planning_resto = 1;
  plan("#CRE#012", "3");
  EXPECT_EQ(faits, std::vector<std::string>{"planning"});
  EXPECT_EQ(g.table_courante, "#N0123 ");
  EXPECT_EQ(f.Label10.caption(), "Mariage Martin");
}

TEST_F(GereTables, NamesAndTableStrings) {
  EXPECT_EQ(gere_tables::nom_attente_horaire({{2024, 3, 15}, 14, 7, 0}), "Attente - 14H07 - 50820");
  EXPECT_EQ(gere_tables::nom_attente_horaire({{2024, 3, 15}, 0, 0, 9}), "Attente - 00H00 - 00009");
  EXPECT_EQ(gere_tables::table_nouvelle("#CRE#012", "4"), "#N0124 ");
  EXPECT_EQ(gere_tables::table_nouvelle("#CRE#012", "12"), "#N01212");
  EXPECT_EQ(gere_tables::table_nouvelle("#CRE#3", "2"), "#N3  2 ");
  EXPECT_EQ(gere_tables::nom_marque_attente("5"), "W_ZZ_005.zXz");
}

class RappelTable : public GereTables {
 protected:
  void SetUp() override {
    GereTables::SetUp();
    // Table 005 holds ticket 42.
    ticket_a_table("005", 18, 42);
    g.texte_travail = "005";
    f.ajoute_attente_resto();
    ASSERT_TRUE(existe("W_AT_005.xxx"));
    g.table_choisie = "005";
  }
};

TEST_F(RappelTable, TheTableTicketComesBackToTheScreen) {
  plan("#APP#005");
  EXPECT_FALSE(existe("W_AT_005.xxx"));
  // While its ticket is on this post's screen the table shows taken on the others.
  EXPECT_EQ(plan_mod::tables_tenues(), std::vector<std::string>{"005"});
  ++g.num_poste;
  EXPECT_TRUE(attente::table_ouverte_ailleurs("005"));
  --g.num_poste;
  EXPECT_FALSE(existe("W_ZZ_005.zXz"));
  ASSERT_EQ(f.ticket.list_count(), 1);
  EXPECT_EQ(f.ticket.list(0), kTablesLigne);
  EXPECT_EQ(g.numero_table, "005");
  EXPECT_EQ(g.total_ticket, 18);
  EXPECT_TRUE(g.texte_travail.empty());
}

TEST_F(RappelTable, APrintRequestMarksTheTableWaitingAndRecordsThePaymentForLater) {
  ressources().trans_mess.set_caption("A_CLOTURER");
  plan("#APP#005");
  EXPECT_EQ(read_all(d.fichier("W_ZZ_005.zXz")), cp1252::encode("#numti:15-03-2024 - N° : 00042\r\n"));
  EXPECT_EQ(ressources().trans_mess.caption(), "");
  EXPECT_EQ(faits, (std::vector<std::string>{"plan", "valide:XXX"}));
}

TEST_F(RappelTable, ASplitWritesNoMarkAndOpensTheSplit) {
  ressources().trans_mess.set_caption("A_CLOTURER");
  g.table_a_repartir = -1;
  plan("#APP#005");
  EXPECT_FALSE(existe("W_ZZ_005.zXz"));
  EXPECT_EQ(faits, (std::vector<std::string>{"plan", "valide:XXX", "sepatic:15-03-2024:00042"}));
  EXPECT_EQ(g.table_a_repartir, 0);
  // Back from the split, the sales screen is empty again: no bill, no pending total.
  EXPECT_EQ(f.ticket.list_count(), 0);
  EXPECT_EQ(ticket::courant().nombre_lignes(), 0);
}

TEST_F(RappelTable, ASplitValidatedOnThePlanIsPaidInTheMultiModeWindow) {
  plan("#APP#005", "#REPARTREG#");
  EXPECT_EQ(faits, (std::vector<std::string>{"plan", "multi_regl", "valide:"}));
  EXPECT_FALSE(existe("W_ZZ_005.zXz"));
}

TEST_F(RappelTable, ATableTakenByAnotherPostIsNeitherPrintedNorMarked) {
  std::filesystem::remove(d.fichier("W_AT_005.xxx"));
  f.vide_ticket();
  f.raz_donnees_ticket();
  ressources().trans_mess.set_caption("A_CLOTURER");
  g.table_a_repartir = -1;
  plan("#APP#005");
  EXPECT_FALSE(existe("W_ZZ_005.zXz"));
  EXPECT_EQ(ressources().trans_mess.caption(), "");
  EXPECT_EQ(g.table_a_repartir, 0);
  EXPECT_EQ(faits, std::vector<std::string>{"plan"});
}

class ReglementTable : public GereTables {
 protected:
  void SetUp() override {
    GereTables::SetUp();
    // Ticket 42 of 14-03-2024, ticket 42 of 15-03-2024 (two total records), ticket 43.
    auto ligne = [](const std::string& date, const std::string& type, int32_t n) {
      enr_journal_ventes e;
      e.date = date;
      e.libelle = "Article";
      e.type = type;
      e.code = type == "T" ? "XXX" : "B";
      e.num_ticket = n;
      e.montant = 18;
      return e;
    };
    const std::vector<enr_journal_ventes> l = {ligne("14-03-2024", "L", 42), ligne("14-03-2024", "T", 42),
                                               ligne("15-03-2024", "L", 42), ligne("15-03-2024", "T", 42),
                                               ligne("15-03-2024", "T", 42), ligne("15-03-2024", "L", 43),
                                               ligne("15-03-2024", "T", 43)};
    recfile::File j;
    ASSERT_TRUE(j.open(g.chemin_donnees + CAISSE::nom_journal, enr_journal_ventes::size));
    enr_journal_ventes tete;
    tete.num_ticket = static_cast<int32_t>(l.size());
    ASSERT_TRUE(tete.write(j, 1));
    for (size_t i = 0; i < l.size(); ++i) ASSERT_TRUE(l[i].write(j, static_cast<long>(i) + 2));
    m_switchi::ecrit_switch(171, 1);
    g.table_choisie = "005";
    total_plan = 7;
  }
};

TEST_F(ReglementTable, TheWaitingTicketIsFoundByDateAndNumberAndItsPaymentChanged) {
  struct Cas {
    std::string marque;
    long ligne;  // 0: no change
  };
  const Cas cas[] = {
      {"#numti:15-03-2024 - N° : 00042", 4},  // the first total record of the newest
      {"#numti:14-03-2024 - N° : 00042", 2},
      {"#numti:16-03-2024 - N° : 00042", 0},
      {"Table : 005", 0},
  };
  g.journal_tables_resto = 1;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.marque);
    faits.clear();
    write_all(d.fichier("W_ZZ_005.zXz"), cp1252::encode(c.marque) + "\r\n");
    plan("#REG#");
    const std::vector<std::string> attendus =
        c.ligne ? std::vector<std::string>{"plan", "reglement:" + std::to_string(c.ligne)} : std::vector<std::string>{"plan"};
    EXPECT_EQ(faits, attendus);
    EXPECT_FALSE(existe("W_ZZ_005.zXz"));
    EXPECT_EQ(g.total_ticket, 0);
  }
  const std::string log = read_all(d.fichier(CAISSE::nom_journal_jour()));
  EXPECT_NE(log.find("005 - Demande Impression"), std::string::npos);
}

TEST_F(ReglementTable, TheTicketIsReprintedUnlessSwitch171) {
  m_switchi::ecrit_switch(171, 0);
  write_all(d.fichier("W_ZZ_005.zXz"), cp1252::encode("#numti:14-03-2024 - N° : 00042") + "\r\n");
  g.date_document.clear();
  plan("#REG#");
  EXPECT_EQ(g.date_document, "14-03-2024");
  EXPECT_EQ(g.num_ticket_document, 42);
}

TEST_F(ReglementTable, WithoutWaitingMarkNothingHappens) {
  plan("#REG#");
  EXPECT_EQ(faits, std::vector<std::string>{"plan"});
  EXPECT_EQ(g.total_ticket, 7);
}

}  // namespace
