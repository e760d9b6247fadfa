// Dry-cleaning deposits on the sales screen: the opening with its shared number, the items
// written into the month's deposits file, the immediate cashing marked once the ticket is paid,
// the provisional recap's refusal of an empty ticket, and the cashings and collections whose
// ticket comes back after a power cut.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/base/recfile.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/journal_records.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/gesart.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "tests/held_tickets/fixture.h"
#include "tests/support/arret.h"
#include "tests/support/arret_ecriture.h"
#include "tests/support/tempdir.h"
#include "till/customer_tools/cclipres.h"
#include "till/held_tickets/attente.h"
#include "till/held_tickets/coupure.h"
#include "till/held_tickets/depot_pressing.h"
#include "till/held_tickets/secoupure.h"
#include "till/payment/reglement.h"
#include "till/quotes_pressing/pressing.h"
#include "till/ticket/courant.h"

namespace {

using lignes::texte;

class Pressing : public EcranCaisse {
 protected:
  void SetUp() override {
    EcranCaisse::SetUp();
    CAIS_INI::ecrit_parametre(1951, "41");
    CAIS_INI::ecrit_parametre(1954, "2");
    g.depot_pressing_ouvert = 0;
    g.mode_commande = 0;
  }
  void TearDown() override {
    g.depot_pressing_ouvert = 0;
    g.mode_commande = 0;
    EcranCaisse::TearDown();
  }
  std::vector<std::string> lignes() const {
    std::vector<std::string> v;
    for (int i = 0; i < f.ticket.list_count(); ++i) v.push_back(f.ticket.list(i));
    return v;
  }
  std::string depots(const std::string& nom = "prss2612.wdo") const {
    return testsupport::read_all(d.fichier(nom));
  }
  static int32_t nombre(const std::string& octets, long r, int offset) {
    return recfile::get_i32(enr(octets, r, 384), offset);
  }
  // Customer 17 of the issue's deposit, with a shirt (comment and piece number) and trousers.
  void depot_dupont() {
    g.rang_client_ticket = 17;
    g.fiche_facture.nom = "Dupont";
    g.fiche_facture.telephone = "0612345678";
    ticket::courant().vide_lignes();
    ticket::courant().ajoute_ligne(std::string(33, '-'));
    ticket::courant().ajoute_ligne(formcais1::formno("Bordereau : 2612-42"));
    ticket::courant().ajoute_ligne(chemise);
    ticket::courant().ajoute_ligne(pantalon);
    g.total_ticket = 10.5;
  }
  // The shirt an article of the till at 9.00, then deposits `numeros` of depot_dupont recorded
  // from the sales screen, the screen left empty: the last one's shirt is what the immediate
  // cashing sells.
  void depose_a_encaisser(const std::vector<std::string>& numeros) {
    ASSERT_TRUE(X_CAIS_22::ouvre_index());
    ASSERT_TRUE(gesart::ouvre_fichier_articles());
    int32_t chem = GES_ART::cherche_article("CHEM01");
    if (chem < 0) chem = GES_ART::cree_article("CHEM01");
    ASSERT_GT(chem, 0);
    g.fiche_article.designation = "Chemise";
    g.fiche_article.prix_vente = 9;
    g.fiche_article.stock = 100;
    ASSERT_TRUE(g.fiche_article.write(gesart::fichier_articles(), chem + 1));
    for (const std::string& numero : numeros) {
      g.numero_depot_pressing = numero;
      depot_dupont();
      ASSERT_TRUE(f.ajoute_liste_pressing());
    }
    ticket::courant().vide_lignes();
    g.total_ticket = 0;
    g.depot_pressing_ouvert = 0;
    g.mode_commande = 0;
  }
  const std::string chemise = "Chemise             +    4.50 B  #RCHEM01         #W amidon|  #Y12|";
  const std::string pantalon = "Pantalon            +    6.00 B  #RPANT01";
};

TEST_F(Pressing, OpeningTakesTheNextNumberAndRefusesASecondDeposit) {
  // The reference its cancellation journals is the deposit's, never an earlier order's.
  g.reference_commande = "000123 du 14/12/2026";
  f.ouvre_tic_pressing();
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(1951)), "42");
  EXPECT_EQ(g.numero_depot_pressing, "261242");
  EXPECT_EQ(g.depot_pressing_ouvert, -1);
  EXPECT_EQ(g.mode_commande, -1);
  EXPECT_EQ(g.fiche_facture.nom, "Client Comptoir");
  EXPECT_EQ(g.reference_commande, "2612-42");
  const std::vector<std::string> l = lignes();
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[0], std::string(33, '-'));
  EXPECT_EQ(l[1], "Le : " + formcais1::formno("15/12/2026 à : 10:00") + std::string(30, ' ') + "{NO}");
  EXPECT_EQ(l[2], "Bordereau : 2612-42" + std::string(30, ' ') + "{NO}");
  EXPECT_TRUE(messages.empty());

  f.ouvre_tic_pressing();
  EXPECT_EQ(messages, std::vector<std::string>{"Vous avez déja un dépôt en cours !"});
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(1951)), "42");

}

TEST_F(Pressing, RecordingWritesOneRecordPerItemAfterTheCount) {
  g.numero_depot_pressing = "261242";
  depot_dupont();
  ASSERT_TRUE(f.ajoute_liste_pressing());
  const std::string o = depots();
  ASSERT_EQ(o.size(), 3u * 384);
  EXPECT_EQ(nombre(o, 1, 352), 2);
  EXPECT_EQ(txt::trim(texte(o, 0, 332)).substr(0, 11), "12-15-2026-");
  EXPECT_EQ(txt::trim(texte(enr(o, 2, 384), 0, 332)),
            "15/12/2026:10:00:03:00:B: #T" + txt::left(chemise, 30) +
                "| #NDUPONT| #P0612345678| #W amidon|#RCHEM01         |");
  EXPECT_EQ(nombre(o, 2, 332), 12);
  EXPECT_EQ(nombre(o, 2, 336), 17);
  EXPECT_EQ(nombre(o, 2, 352), 42);
  EXPECT_EQ(o[2 * 384 - 1], ' ');
  // No comment, no piece number.
  EXPECT_EQ(txt::trim(texte(enr(o, 3, 384), 0, 332)),
            "15/12/2026:10:00:03:00:B: #T" + txt::left(pantalon, 30) +
                "| #NDUPONT| #P0612345678| #RPANT01         |");
  EXPECT_EQ(nombre(o, 3, 332), 0);

  // A second deposit goes on after the first; a deposit of total 0 writes nothing.
  g.numero_depot_pressing = "261243";
  depot_dupont();
  ASSERT_TRUE(f.ajoute_liste_pressing());
  EXPECT_EQ(nombre(depots(), 1, 352), 4);
  EXPECT_EQ(nombre(depots(), 5, 352), 43);
  depot_dupont();
  g.total_ticket = 0;
  ASSERT_TRUE(f.ajoute_liste_pressing());
  EXPECT_EQ(nombre(depots(), 1, 352), 4);
}

TEST_F(Pressing, JanuaryOpensANewFileAndTheCounterGoesOn) {
  CAIS_INI::ecrit_parametre(1951, "42");
  lignes::Dossier::regle_heure({{2027, 1, 3}, 9, 30, 15});
  f.ouvre_tic_pressing();
  EXPECT_EQ(g.numero_depot_pressing, "270143");
  depot_dupont();
  ASSERT_TRUE(f.ajoute_liste_pressing());
  const std::string o = depots("prss2701.wdo");
  EXPECT_EQ(txt::trim(texte(o, 0, 332)), "01-03-2027-09:30:15");
  EXPECT_EQ(nombre(o, 1, 352), 2);
  EXPECT_EQ(nombre(o, 2, 352), 43);
}

TEST_F(Pressing, AFailedWriteKeepsTheDepositOnScreenAndCountsNothing) {
  std::filesystem::create_directory(d.fichier("prss2612.wdo"));
  g.numero_depot_pressing = "261242";
  depot_dupont();
  const std::vector<std::string> avant = lignes();
  EXPECT_FALSE(f.ajoute_liste_pressing());
  EXPECT_EQ(lignes(), avant);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("Le dépôt n'a pas pu être enregistré"), std::string::npos);
}

TEST_F(Pressing, ImmediateCashingSellsTheFoundItemsAndMarksThemOncePaid) {
  // Another deposit in the same file, then ours: only ours is sold, and PANT01 is unknown.
  depose_a_encaisser({"261241", "261242"});

  f.imprime_pressing_auto();
  std::vector<std::string> vendues;
  for (const std::string& l : lignes())
    if (txt::instr(l, "#RCHEM01") > 0) vendues.push_back(l);
  ASSERT_EQ(vendues.size(), 1u);
  EXPECT_EQ(txt::mid(vendues[0], 21, 9), "+    4.50");
  EXPECT_EQ(depot_pressing::encaissements_en_attente(), 1u);
  // Nothing is marked before the ticket is paid; another ticket's validation leaves the mark
  // waiting for its own.
  const auto montant = [&](long r) { return txt::mid(texte(enr(depots(), r, 384), 0, 332), 49, 9); };
  EXPECT_EQ(montant(4), "+    4.50");
  depot_pressing::encaisse(g.numero_ticket + 1, lignes());
  EXPECT_EQ(montant(4), "+    4.50");
  EXPECT_EQ(depot_pressing::encaissements_en_attente(), 1u);

  depot_pressing::encaisse(g.numero_ticket, lignes());
  EXPECT_EQ(montant(4), "+    0.00");
  EXPECT_EQ(montant(2), "+    4.50");
  gesart::ferme_fichier_articles();
  X_CAIS_22::ferme_index();
}

TEST_F(Pressing, TheRecapOfAnEmptyTicketIsRefused) {
  g.total_ticket = 0;
  f.imprime_ticket_prov();
  EXPECT_EQ(messages, std::vector<std::string>{"Impression d'un ticket provisoire a zero impossible !"});
}


TEST_F(Pressing, RetourOpensTheFollowUpOnlyWithoutATicketAndRecallsWhatItHandsOver) {
  const formcais1::Voisins avant = formcais1::voisins();
  int suivis = 0, rappels = 0;
  std::string reponse_suivi;
  formcais1::voisins().pressing = [&] {
    ++suivis;
    g.texte_travail = reponse_suivi;
  };
  formcais1::voisins().recupere_ticket_attente = [&] { ++rappels; };
  m_switchi::ecrit_switch(201, 0);
  g.mode_location = 0;
  struct Cas {
    double total;
    std::string reponse;
    int suivis, rappels;
  };
  const Cas cas[] = {{5, "OK-TRANS", 0, 0}, {0, "", 1, 0}, {0, "OK-TRANS", 1, 1}};
  for (const Cas& c : cas) {
    suivis = rappels = 0;
    messages.clear();
    g.total_ticket = c.total;
    g.ticket_vide = c.total == 0 ? -1 : 0;
    reponse_suivi = c.reponse;
    f.bt_prog_Click(2);
    EXPECT_EQ(suivis, c.suivis) << c.total << c.reponse;
    EXPECT_EQ(rappels, c.rappels) << c.total << c.reponse;
    EXPECT_EQ(messages.size(), c.total != 0 ? 1u : 0u);
  }
  formcais1::voisins() = avant;
}

TEST_F(Pressing, ThePaperImageRebuildsTheTicketOnceFromTheDepositDialog) {
  g.depot_pressing_ouvert = -1;
  const std::vector<std::string> fichier = {std::string(33, '-'), "Chemise             +    8.00 C  #RCHEM01         |  #Y12|"};
  std::string octets;
  for (const std::string& l : fichier) octets += l + "\r\n";
  testsupport::write_all(d.programme.file("preprov.txt"), octets);
  for (const std::string reponse : {"", "autre", "#OK#"}) {
    ticket::courant().vide_lignes();
    ticket::courant().ajoute_ligne("ancienne");
    CAISSE::enregistre_ecran("cclipres", [&] { g.texte_travail = reponse; });
    f.Label2_Click();
    EXPECT_EQ(lignes(), reponse == "#OK#" ? fichier : std::vector<std::string>{"ancienne"}) << reponse;
  }
  CAISSE::enregistre_ecran("cclipres", nullptr);
}

// The deposit dialog itself, wired as the program wires it, over a numbered ticket of a shirt at
// 12.50 and trousers at 6.00: the dialog reprices the shirt to 8.00 and deletes the trousers.
class DepotDialogue : public Pressing {
 protected:
  void SetUp() override {
    Pressing::SetUp();
    saisie = "8";
    CAISSE::enregistre_ecran("cclipres", [] { ui::the<cclipres>().show_modal(); });
    cclipres::ticket_a_copier() = [this] { return lignes(); };
    host->respond("cclipres", [](ui::Driver&) {
      cclipres& d = ui::the<cclipres>();
      d.double_clic(1, 3);
      d.double_clic(2, 4);
      d.bt_prog[0].user_click();
    }, -1);
  }
  void TearDown() override {
    CAISSE::enregistre_ecran("cclipres", nullptr);
    cclipres::ticket_a_copier() = nullptr;
    Pressing::TearDown();
  }
  // A fresh journal and the ticket rung up on it.
  void prepare() {
    std::filesystem::remove(secoupure::chemin_journal());
    ticket::courant().vide_lignes();
    g.suspend_coupure = 0;
    g.depot_pressing_ouvert = -1;
    f.cre_numero_ticket();
    ASSERT_GT(g.numero_ticket, 0);
    for (const std::string& l : ticket_avant) vente::ajoute_ligne_ticket_1_2(l);
    g.total_ticket = 18.5;
  }
  std::string numero() const { return secoupure::numero_coupure(g.numero_ticket); }
  // The total and the sold lines the power-cut recovery would offer back.
  std::pair<std::string, std::vector<std::string>> recupere() const {
    std::string total;
    std::vector<std::string> vendues;
    for (const std::string& l : coupure::ticket_recupere(numero())) {
      if (txt::starts_with(l, "#total:")) total = txt::mid(l, 8);
      else if (txt::instr(l, "#R") > 0) vendues.push_back(l);
    }
    return {total, vendues};
  }
  const std::vector<std::string> ticket_avant = {std::string(33, '-'),
                                                 "Chemise             +   12.50 B  #RCHEM01         |  #Y12|",
                                                 "Pantalon            +    6.00 B  #RPANT01         |  #Y14|"};
  const std::string chemise_8 = "Chemise             +    8.00 B  #RCHEM01         |  #Y12|";
};

TEST_F(DepotDialogue, TheRebuiltTicketReplacesItsLinesInThePowerCutJournal) {
  prepare();
  f.Label2_Click();
  EXPECT_EQ(lignes(), (std::vector<std::string>{std::string(33, '-'), chemise_8}));
  EXPECT_EQ(recupere(), (std::pair<std::string, std::vector<std::string>>{"8.00", {chemise_8}}));
  // The receipt's VAT slots are those of the repriced lines.
  ASSERT_EQ(g.nb_taux_presents, 1);
  EXPECT_NEAR(g.cumul_tva_base[1] + g.cumul_tva_taxe[1], 8.0, 1e-9);
  EXPECT_DOUBLE_EQ(g.total_ticket, 8.0);
}

TEST_F(DepotDialogue, AJournalThatCannotBeWrittenKeepsTheTicketWholeAndSaysSo) {
  prepare();
  // The journal's copy cannot be made: the journal is the former ticket, whole.
  const std::string copie = secoupure::chemin_journal() + "." + std::to_string(::getpid()) + ".part";
  std::filesystem::create_directories(copie + "/plein");
  const std::string avant = journal();
  messages.clear();
  f.Label2_Click();
  std::filesystem::remove_all(copie);
  EXPECT_EQ(lignes(), (std::vector<std::string>{std::string(33, '-'), chemise_8}));
  EXPECT_DOUBLE_EQ(g.total_ticket, 8.0);
  ASSERT_EQ(messages.size(), 3u);  // the price, the deletion, then the journal
  EXPECT_NE(messages[2].find("journal de coupure n'a pas pu être écrit"), std::string::npos) << messages[2];
  EXPECT_EQ(journal(), avant);
  EXPECT_EQ(recupere().first, "18.50");
}

// Killed anywhere in the rebuild, the journal gives back the ticket before the dialog or the one
// after it, never both sets of lines.
TEST_F(DepotDialogue, AKillDuringTheRebuildLeavesOneTicket) {
  const auto travail = [&] { f.Label2_Click(); };
  prepare();
  const long duree = testsupport::tue_pendant(travail, -1);
  ASSERT_EQ(recupere().first, "8.00");
  const unsigned graine = 2051;
  SCOPED_TRACE("graine " + std::to_string(graine));
  const auto verifie = [&] {
    const auto [total, vendues] = recupere();
    if (total == "8.00") {
      EXPECT_EQ(vendues, std::vector<std::string>{chemise_8});
    } else {
      EXPECT_EQ(total, "18.50");
      EXPECT_EQ(vendues, (std::vector<std::string>{ticket_avant[1], ticket_avant[2]}));
    }
  };
  testsupport::tue_au_hasard(
      60, graine, 0, duree, [&] { prepare(); }, travail, verifie);
  EXPECT_GT(testsupport::tue_a_chaque_ecriture([&] { prepare(); }, travail, [&](long) { verifie(); }), 0);
}

// A collection handed over by the follow-up dialog itself, wired as the program wires it; the
// till may then stop before its ticket is paid. Of a jacket at 12.50 and a shirt at 4.50.
class Collecte : public Pressing {
 protected:
  void SetUp() override {
    Pressing::SetUp();
    g.tab_taux_tva[2] = 20;  // family C
    depot_pressing::oublie_encaissements();
    formcais1::voisins().pressing = [] { ui::the<pressing>().show_modal(); };
    host->respond(
        "pressing",
        [](ui::Driver&) {
          pressing& p = ui::the<pressing>();
          p.rech_borderau(1);
          p.selectionne_tous();
          p.valide_retours();
          if (p.loaded()) p.unload();
        },
        -1);
    m_switchi::ecrit_switch(201, 0);
    g.mode_location = 0;
    reglement::suites().calcule_rendu_monnaie = [] { return true; };
    reglement::suites().imprime_ticket_generic = [] {};
    g.codes_touches_reglement = "CB :CHQ:ESP:";
  }
  void TearDown() override {
    if (ui::the<pressing>().loaded()) ui::the<pressing>().unload();
    formcais1::voisins() = voisins_avant;
    reglement::suites() = suites_avant;
    depot_pressing::oublie_encaissements();
    gesart::ferme_fichier_articles();
    X_CAIS_22::ferme_index();
    Pressing::TearDown();
  }
  void depose() {
    std::vector<enr_journal_ventes_ext> articles;
    for (const std::string& l : {veste, chemise_c})
      articles.push_back(depot_pressing::article_depot(l, "26121", 0, "Dupont", ""));
    ASSERT_TRUE(depot_pressing::enregistre("26121", articles));
  }
  // The collection key of the sales screen on an empty ticket.
  void collecte() {
    g.total_ticket = 0;
    g.ticket_vide = -1;
    f.bt_prog_Click(2);
  }
  void ecran_vide() {
    depot_pressing::oublie_encaissements();
    ticket::courant().vide_lignes();
    f.initialise_ticket();
    g.numero_ticket = 0;
    g.total_ticket = 0;
    g.ticket_vide = -1;
  }
  // What a new run does: an empty screen, then the power-cut check, its ticket taken back.
  void redemarre() {
    ecran_vide();
    CAISSE::fichier_journal().close();
    CAISSE::fichier_complement().close();
    CAISSE::enregistre_ecran("editick", [] { g.texte_travail = "OK"; });
    ressources().label_coupure.set_caption("");
    coupure::verifie_si_coupure();
    CAISSE::enregistre_ecran("editick", nullptr);
  }
  std::vector<std::string> etats() const {
    recfile::File fichier(d.fichier("prss2612.wdo"), enr_journal_ventes_ext::size);
    return {enr_journal_ventes_ext::read(fichier, 2).drapeau, enr_journal_ventes_ext::read(fichier, 3).drapeau};
  }
  const std::string veste = "Veste               +   12.50 C  #RVEST01         |  #Y14|";
  const std::string chemise_c = "Chemise             +    4.50 C  #RCHEM01         |  #Y12|";
  const formcais1::Voisins voisins_avant = formcais1::voisins();
  const reglement::Suites suites_avant = reglement::suites();
};

// The till stops with the collection on screen; at the next start the power-cut check gives the
// ticket back and its payment, the whole validation, returns the items.
TEST_F(Collecte, TheTicketGivenBackAfterAPowerCutReturnsItsItemsWhenPaid) {
  depose();
  collecte();
  ASSERT_GT(g.numero_ticket, 0) << testing::PrintToString(messages);
  const int32_t n = g.numero_ticket;
  ASSERT_DOUBLE_EQ(g.total_ticket, 17) << testing::PrintToString(messages);
  redemarre();
  ASSERT_EQ(g.numero_ticket, n) << testing::PrintToString(messages);
  EXPECT_DOUBLE_EQ(g.total_ticket, 17);
  EXPECT_EQ(etats(), (std::vector<std::string>{" ", " "}));
  f.bt_regl_Click(2);
  EXPECT_TRUE(coupure::ticket_enregistre(n));
  EXPECT_EQ(etats(), (std::vector<std::string>{"F", "F"})) << testing::PrintToString(messages);
  EXPECT_FALSE(std::filesystem::exists(depot_pressing::chemin_encaissements()));
}

// A deposit's immediate cashing on a ticket given back after a power cut: paid, the shirt's
// amount reads nothing left to pay.
TEST_F(Collecte, TheCashingOfADepositGivenBackAfterAPowerCutIsMarkedWhenPaid) {
  depose_a_encaisser({"261242"});
  f.imprime_pressing_auto();
  const int32_t n = g.numero_ticket;
  ASSERT_GT(n, 0);
  const auto montant = [&] { return txt::mid(texte(enr(depots(), 2, 384), 0, 332), 49, 9); };
  redemarre();
  ASSERT_EQ(g.numero_ticket, n) << testing::PrintToString(messages);
  EXPECT_DOUBLE_EQ(g.total_ticket, 4.5);
  EXPECT_EQ(montant(), "+    4.50");
  f.bt_regl_Click(2);
  EXPECT_TRUE(coupure::ticket_enregistre(n));
  EXPECT_EQ(montant(), "+    0.00") << testing::PrintToString(messages);
  EXPECT_FALSE(std::filesystem::exists(depot_pressing::chemin_encaissements()));
}

// A collection, or a deposit's immediate cashing, held while a ticket of the other kind is paid,
// then recalled, on this post or another (its own program folder and memory), and paid there: its
// items leave the deposit, each paid once, and no mark is left behind on either post.
TEST_F(Collecte, AHeldTicketKeepsItsMarksUntilItIsPaidOnWhicheverPost) {
  const auto encaisse_chemise = [&] { return txt::mid(texte(enr(depots(), 2, 384), 0, 332), 49, 9); };
  const auto collection = [&] {
    depose();
    collecte();
  };
  const auto cashing = [&] {
    depose_a_encaisser({"261242"});
    f.imprime_pressing_auto();
  };
  struct Cas {
    const char* nom;
    std::function<void()> tient, autre;  // the ticket held, the one paid meanwhile
    std::function<bool()> paye;          // the held ticket's items marked
  };
  const Cas cas[] = {
      {"collection", collection, cashing,
       [&] {
         return etats() == std::vector<std::string>{"F", "F"};
       }},
      {"immediate cashing", cashing, collection, [&] { return encaisse_chemise() == "+    0.00"; }},
  };
  const std::string programme_1 = g.chemin_programme;
  const int poste_1 = g.num_poste;
  for (const Cas& c : cas)
    for (const bool ailleurs : {false, true}) {
      SCOPED_TRACE(std::string(c.nom) + (ailleurs ? " paid on another post" : " paid here"));
      secoupure::ferme_journal_coupure();
      for (const auto& e : std::filesystem::directory_iterator(d.donnees.path()))
        if (txt::starts_with(e.path().filename().string(), "prss")) std::filesystem::remove(e.path());
      ecran_vide();
      c.tient();
      const int32_t tenu = g.numero_ticket;
      ASSERT_GT(tenu, 0) << testing::PrintToString(messages);
      saisie = "Dupont";
      f.ajoute_liste_attente();
      saisie.clear();
      std::string fichier_tenu;
      for (const auto& e : std::filesystem::directory_iterator(d.donnees.path()))
        if (txt::starts_with(e.path().filename().string(), "A_00")) fichier_tenu = e.path().filename().string();
      ASSERT_FALSE(fichier_tenu.empty());

      c.autre();
      ASSERT_NE(g.numero_ticket, tenu);
      f.bt_regl_Click(2);
      EXPECT_FALSE(c.paye());

      testsupport::TempDir programme_2;
      if (ailleurs) {
        secoupure::ferme_journal_coupure();
        g.chemin_programme = programme_2.path();
        g.num_poste = poste_1 + 1;
        depot_pressing::oublie_encaissements();  // another post's memory
      }
      ticket::courant().vide_lignes();
      f.initialise_ticket();
      g.numero_ticket = 0;
      g.total_ticket = 0;
      g.ticket_vide = -1;
      ASSERT_EQ(attente::rappelle_fichier(fichier_tenu).etat, attente::Rappel::restaure);
      f.recupere_ticket_attente();
      ASSERT_EQ(g.numero_ticket, tenu);
      f.bt_regl_Click(2);
      EXPECT_TRUE(coupure::ticket_enregistre(tenu));
      EXPECT_TRUE(c.paye()) << testing::PrintToString(messages);
      EXPECT_EQ(depot_pressing::encaissements_en_attente(), 0u);
      EXPECT_FALSE(std::filesystem::exists(depot_pressing::chemin_encaissements()));
      for (const auto& e : std::filesystem::directory_iterator(d.donnees.path()))
        EXPECT_FALSE(txt::starts_with(e.path().filename().string(), "W_pressenc")) << e.path();
      secoupure::ferme_journal_coupure();
      g.chemin_programme = programme_1;
      g.num_poste = poste_1;
      EXPECT_FALSE(std::filesystem::exists(depot_pressing::chemin_encaissements()));
    }
}

// The post's file of marks cannot be written: the collection says so, and its ticket, paid in
// this run, still returns the items.
TEST_F(Collecte, AMarkTheFileRefusesIsToldAndStillWrittenInThisRun) {
  depose();
  std::filesystem::create_directories(depot_pressing::chemin_encaissements() + "/plein");
  collecte();
  ASSERT_FALSE(messages.empty());
  EXPECT_NE(messages.back().find("n'a pas pu être noté sur ce poste"), std::string::npos) << messages.back();
  messages.clear();
  f.bt_regl_Click(2);
  EXPECT_EQ(etats(), (std::vector<std::string>{"F", "F"}));
  for (const std::string& m : messages) EXPECT_EQ(m.find("pressing"), std::string::npos) << m;
  std::filesystem::remove_all(depot_pressing::chemin_encaissements());
}

// A file of marks with a line that cannot be read is told and kept beside before it is written
// again; the readable lines are taken up.
TEST_F(Collecte, ADamagedFileOfMarksIsToldAndKeptBeside) {
  depose();
  const std::string octets = "42;R;2612;2\n42;R;26x2;3\n";
  testsupport::write_all(depot_pressing::chemin_encaissements(), octets);
  redemarre();
  ASSERT_EQ(messages.size(), 1u) << testing::PrintToString(messages);
  EXPECT_NE(messages[0].find("lignes illisibles"), std::string::npos) << messages[0];
  EXPECT_EQ(testsupport::read_all(depot_pressing::chemin_encaissements() + ".abime"), octets);
  // Ticket 42 is neither journalled nor open: its readable mark is forgotten with it.
  EXPECT_FALSE(std::filesystem::exists(depot_pressing::chemin_encaissements()));
  EXPECT_EQ(etats(), (std::vector<std::string>{" ", " "}));
}

// Stopped before each write in turn, from the hand-over to its ticket paid (a collection, and a
// deposit's immediate cashing), the ticket paid at once or first held and recalled; the next
// start's check then gives back what it finds, a ticket still held is recalled, and that ticket
// is paid: the items are marked exactly when the sales journal sold them, and no mark is left
// behind, on the post or in the data folder.
TEST_F(Collecte, AStopAtEachWriteFromTheHandOverToThePaymentKeepsDepositsAndJournalAgreeing) {
  struct Cas {
    const char* nom;
    std::function<void()> depose, remet;
    const char* reference;  // the article the ticket sells
    double total;
    std::function<bool()> marque;  // the deposit's items marked as paid
    bool tenu;                     // held, then recalled, before its payment
  };
  const auto montant = [&] { return txt::mid(texte(enr(depots(), 2, 384), 0, 332), 49, 9); };
  const auto rendus = [&] { return etats() == std::vector<std::string>{"F", "F"}; };
  const auto depose_cashing = [&] { depose_a_encaisser({"261242"}); };
  const auto cashing = [&] { f.imprime_pressing_auto(); };
  const auto encaisse = [&] { return montant() == "+    0.00"; };
  const Cas cas[] = {
      {"collection", [&] { depose(); }, [&] { collecte(); }, "VEST01", 17, rendus, false},
      {"immediate cashing", depose_cashing, cashing, "CHEM01", 4.5, encaisse, false},
      {"collection held", [&] { depose(); }, [&] { collecte(); }, "VEST01", 17, rendus, true},
      {"immediate cashing held", depose_cashing, cashing, "CHEM01", 4.5, encaisse, true},
  };
  const auto tenu = [&] {
    for (const auto& e : std::filesystem::directory_iterator(d.donnees.path()))
      if (txt::starts_with(e.path().filename().string(), "A_00") && e.path().extension() == ".wta")
        return e.path().filename().string();
    return std::string();
  };
  const auto rappelle = [&] {
    const std::string nom = tenu();
    if (g.numero_ticket == 0 && !nom.empty() && attente::rappelle_fichier(nom).etat == attente::Rappel::restaure)
      f.recupere_ticket_attente();
  };
  // Whole files of marks (a write stopped half-way leaves only its ".part").
  const auto marques_restantes = [&] {
    std::vector<std::string> v;
    for (const std::string& dossier : {d.donnees.path(), g.chemin_programme})
      for (const auto& e : std::filesystem::directory_iterator(dossier))
        if (txt::starts_with(e.path().filename().string(), "W_pressenc") && e.path().extension() == ".txt")
          v.push_back(e.path().filename().string());
    return v;
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    long debut = 0;
    const auto prepare = [&] {
      secoupure::ferme_journal_coupure();
      for (const std::string& dossier : {d.donnees.path(), g.chemin_programme})
        for (const auto& e : std::filesystem::directory_iterator(dossier)) {
          const std::string nom = e.path().filename().string();
          if (txt::starts_with(nom, "prss") || txt::starts_with(nom, "A_00") || txt::starts_with(nom, "W_pressenc"))
            std::filesystem::remove_all(e.path());
        }
      std::filesystem::remove(secoupure::chemin_journal());
      c.depose();
      ecran_vide();
      debut = CAISSE::ouvre_journal() ? CAISSE::nombre_lignes_journal() : 0;
    };
    const auto travail = [&] {
      c.remet();
      if (c.tenu) {
        saisie = "Dupont";
        f.ajoute_liste_attente();
        saisie.clear();
        ecran_vide();
        rappelle();
      }
      f.bt_regl_Click(2);
    };
    const long points = testsupport::tue_a_chaque_ecriture(prepare, travail, [&](long k) {
      SCOPED_TRACE("stopped before write " + std::to_string(k));
      messages.clear();
      saisie.clear();
      // As the sales screen opens: a hold or a recall this post left half-done, then the check.
      attente::reprend_fichiers_du_poste();
      redemarre();
      rappelle();
      if (g.numero_ticket != 0) {
        ASSERT_DOUBLE_EQ(g.total_ticket, c.total) << testing::PrintToString(messages);
        f.bt_regl_Click(2);
      }
      EXPECT_EQ(c.marque(), !tickets_vendant(debut, c.reference).empty()) << testing::PrintToString(messages);
      EXPECT_EQ(marques_restantes(), std::vector<std::string>{}) << testing::PrintToString(messages);
    });
    EXPECT_GT(points, 10);
  }
}

}  // namespace
