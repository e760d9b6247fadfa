// A booking invoiced from the reservation planning, the planning itself driven: its ticket is
// numbered and in the power-cut journal once on the sales screen, and the booking reads as cashed
// only once the ticket is journalled, also when that ticket comes back after a power cut.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/base/dates.h"
#include "common/base/recfile.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/gesart.h"
#include "common/stores/CAIS_INI.h"
#include "common/datafiles/journal_records.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "fixture.h"
#include "tests/support/arret.h"
#include "tests/support/arret_ecriture.h"
#include "tests/support/tempdir.h"
#include "till/ticket/courant.h"
#include "till/held_tickets/attente.h"
#include "till/held_tickets/coupure.h"
#include "till/held_tickets/secoupure.h"
#include "till/payment/reglement.h"
#include "till/rentals/locadetail.h"
#include "till/rentals/locamodu.h"
#include "till/sale_entry/vente.h"
#include "till/rentals/recacon.h"

namespace {

class Reservation : public EcranCaisse {
 protected:
  void SetUp() override {
    EcranCaisse::SetUp();
    g.tab_taux_tva[1] = 20;
    ASSERT_TRUE(gesart::ouvre_fichier_articles());
    enr_article a;
    a.reference = "ROBE1";
    a.designation = "Robe de soirée";
    a.prix_vente = 10;
    a.code_famille = "B1";
    ASSERT_TRUE(a.write(gesart::fichier_articles(), 2));
    CAISSE::enregistre_ecran("lit_art", [] { g.texte_travail = std::string(81, ' ') + "1"; });
    CAISSE::enregistre_ecran("recacon", [] { ui::the<recacon>().show_modal(); });
    // A booking of three days from the 20th, invoiced whole (30.00, the balance it proposes).
    host->respond(
        "recacon",
        [this](ui::Driver& d) {
          recacon& p = ui::the<recacon>();
          d.click_cell("g3", 12, premier_jour_resa).dbl_click("g3");
          p.Combo1.set_list_index(jours_resa - 1);
          p.ajuste_retour();
          d.click("bt_prog", 0);
          if (p.loaded()) d.click("bt_prog", 1);
        },
        -1);
    locamodu::facturations_en_attente().clear();
  }
  int premier_jour_resa = 20;  // of December, the planning's booking
  int jours_resa = 3;
  // The dress rented out at the till at 20.00 a day: its unit "location" with the rentals mode on,
  // its code in the key index, the rental card shown as the program shows it.
  void loue_au_comptoir() {
    enr_article a = enr_article::read(gesart::fichier_articles(), 2);
    a.prix_vente = 20;
    ASSERT_TRUE(a.write(gesart::fichier_articles(), 2));
    enr_article_ext e;
    e.reference = "ROBE1";
    ecrit_sous_champ(e.zone_complement, complement_article::unite, "location");
    ASSERT_TRUE(e.write(gesart::fichier_articles_ext(), 2));
    ASSERT_TRUE(X_CAIS_22::ouvre_index());
    recfile::File& index = X_CAIS_22::fichier_index();
    enr_index_cle tete = enr_index_cle::read(index, 1);
    enr_index_cle cle;
    cle.cle = X_CAIS_22::cle_normalisee("AROBE1");
    cle.numero = 1;
    ++tete.numero;
    ASSERT_TRUE(cle.write(index, tete.numero + 1));
    ASSERT_TRUE(tete.write(index, 1));
    g.mode_location = 1;
    CAISSE::enregistre_ecran("locadetail", [] { ui::the<locadetail>().show_modal(); });
  }
  // The dress scanned at the till.
  static void scanne_robe() {
    g.saisie = "ROBE1";
    vente::analyse_code_saisi();
  }
  void TearDown() override {
    X_CAIS_22::ferme_index();
    g.mode_location = 0;
    CAISSE::enregistre_ecran("lit_art", nullptr);
    CAISSE::enregistre_ecran("locadetail", nullptr);
    CAISSE::enregistre_ecran("recacon", nullptr);
    locamodu::fichier_location().close();
    locamodu::facturations_en_attente().clear();
    gesart::ferme_fichier_articles();
    EcranCaisse::TearDown();
  }
  // The booking's cashed amount as its file holds it ("" without a booking).
  static std::string encaisse() {
    if (!locamodu::ouvre_location_article(1) || locamodu::fichier_location().count() < 2) return "";
    const std::string z = txt::trim(locamodu::lit_zone(enr_memo_court::read(locamodu::fichier_location(), 2),
                                                       locamodu::zone::montant_encaisse));
    locamodu::fichier_location().close();
    return z;
  }
  // The ticket on screen paid in cash through the whole validation.
  void paie_en_especes() {
    const reglement::Suites suites_avant = reglement::suites();
    reglement::suites().calcule_rendu_monnaie = [] { return true; };
    reglement::suites().imprime_ticket_generic = [] {};
    g.codes_touches_reglement = "CB :CHQ:ESP:";
    f.bt_regl_Click(2);
    reglement::suites() = suites_avant;
  }
  // The power-cut check of a start, an interrupted ticket given back as it is.
  static void demarre() {
    CAISSE::enregistre_ecran("editick", [] { g.texte_travail = "OK"; });
    coupure::verifie_si_coupure();
    CAISSE::enregistre_ecran("editick", nullptr);
  }
  // The total the power-cut recovery would give back for ticket `n`, "" when it has no sold line.
  static std::string total_recupere(int32_t n) {
    std::string total;
    bool vendu = false;
    for (const std::string& l : coupure::ticket_recupere(secoupure::numero_coupure(n))) {
      if (txt::starts_with(l, "#total:")) total = txt::mid(l, 8);
      vendu |= txt::instr(l, "#RROBE1") > 0;
    }
    return vendu ? total : "";
  }
};

TEST_F(Reservation, TheTicketIsNumberedAndJournalledAndTheBookingCashedOnceJournalled) {
  CAIS_INI::ecrit_parametre(9, "41");
  f.appel_loca_rese();
  ASSERT_EQ(g.numero_ticket, 42);
  EXPECT_NE(f.Label1.caption().find("00042"), std::string::npos) << f.Label1.caption();
  EXPECT_DOUBLE_EQ(g.total_ticket, 30);
  EXPECT_EQ(total_recupere(42), "30.00");
  EXPECT_EQ(secoupure::etat_ticket("00042"), " ");
  // Before payment the booking can still be invoiced.
  EXPECT_EQ(encaisse(), "0.00");
  // The validation's step once the ticket is in the sales journal.
  reglement::suites().encaisse_depots();
  EXPECT_EQ(encaisse(), "30.00");
  EXPECT_TRUE(locamodu::facturations_en_attente().empty());
}

// The till stops with the invoiced ticket on screen; at the next start the power-cut check gives
// it back and its payment, the whole validation, marks the booking cashed.
TEST_F(Reservation, ATicketGivenBackAfterAPowerCutCashesItsBookingWhenPaid) {
  CAIS_INI::ecrit_parametre(9, "41");
  f.appel_loca_rese();
  ASSERT_EQ(g.numero_ticket, 42);
  ASSERT_TRUE(std::filesystem::exists(locamodu::chemin_facturations()));
  // What a new run starts with: nothing in memory, an empty sales screen.
  locamodu::facturations_en_attente().clear();
  ticket::courant().vide_lignes();
  f.initialise_ticket();
  g.numero_ticket = 0;
  g.total_ticket = 0;
  CAISSE::enregistre_ecran("editick", [] { g.texte_travail = "OK"; });
  ressources().label_coupure.set_caption("");
  coupure::verifie_si_coupure();
  CAISSE::enregistre_ecran("editick", nullptr);
  ASSERT_EQ(g.numero_ticket, 42);
  EXPECT_DOUBLE_EQ(g.total_ticket, 30);
  EXPECT_EQ(encaisse(), "0.00");

  paie_en_especes();
  EXPECT_TRUE(coupure::ticket_enregistre(42));
  EXPECT_EQ(encaisse(), "30.00");
  EXPECT_FALSE(std::filesystem::exists(locamodu::chemin_facturations()));
}

// The hand-over cannot number the ticket (its power-cut journal cannot be written): the ticket
// takes its number at the payment key, and the booking is cashed with it, once.
TEST_F(Reservation, ATicketNumberedOnlyAtThePaymentStillCashesItsBooking) {
  CAIS_INI::ecrit_parametre(9, "41");
  secoupure::ferme_journal_coupure();
  std::error_code ec;
  std::filesystem::remove(secoupure::chemin_journal(), ec);
  ASSERT_TRUE(std::filesystem::create_directory(secoupure::chemin_journal()));
  f.appel_loca_rese();
  std::filesystem::remove(secoupure::chemin_journal(), ec);
  ASSERT_EQ(g.numero_ticket, 0);
  EXPECT_DOUBLE_EQ(g.total_ticket, 30);
  messages.clear();

  paie_en_especes();
  ASSERT_NE(g.derniere_ligne_journal, 0);
  ASSERT_TRUE(CAISSE::ouvre_journal());
  const int32_t n = enr_journal_ventes::read(CAISSE::fichier_journal(), g.derniere_ligne_journal + 1).num_ticket;
  EXPECT_GT(n, 0);
  EXPECT_DOUBLE_EQ(enr_journal_ventes::read(CAISSE::fichier_journal(), g.derniere_ligne_journal + 1).montant, 30);
  EXPECT_EQ(encaisse(), "30.00");
  EXPECT_TRUE(locamodu::facturations_en_attente().empty());
}

// The post's file of invoicings cannot be written: the till says so, and the ticket, numbered and
// journalled, still cashes its booking when paid in this run.
TEST_F(Reservation, AnInvoicingTheFileRefusesIsToldAndStillCashedInThisRun) {
  std::filesystem::create_directories(locamodu::chemin_facturations() + "/plein");
  CAIS_INI::ecrit_parametre(9, "41");
  f.appel_loca_rese();
  ASSERT_EQ(g.numero_ticket, 42);
  EXPECT_EQ(total_recupere(42), "30.00");
  ASSERT_FALSE(messages.empty());
  EXPECT_NE(messages.back().find("n'a pas pu être notée sur ce poste"), std::string::npos) << messages.back();
  reglement::suites().encaisse_depots();
  EXPECT_EQ(encaisse(), "30.00");
  std::filesystem::remove_all(locamodu::chemin_facturations());
}

// A file of invoicings with a line that cannot be read (a word for a number, a ticket past 32
// bits, an amount that is no number) is told and kept beside before it is written again.
// A hold stopped between its two writes: the held ticket's file in the data folder and this post's
// both hold the invoicing. The next start leaves it to the held ticket's file, silently.
TEST_F(Reservation, AHoldStoppedBetweenItsTwoWritesLeavesTheInvoicingToTheHeldTicket) {
  const std::string ligne = "42;1;1;30.0000;-1.0000;C1\n";
  const std::string tenu = d.fichier("W_facresA42.txt");
  testsupport::write_all(locamodu::chemin_facturations(), ligne);
  testsupport::write_all(tenu, ligne);
  CAISSE::enregistre_ecran("editick", [] { g.texte_travail = "OK"; });
  coupure::verifie_si_coupure();
  CAISSE::enregistre_ecran("editick", nullptr);
  EXPECT_TRUE(messages.empty()) << testing::PrintToString(messages);
  EXPECT_FALSE(std::filesystem::exists(locamodu::chemin_facturations()));
  EXPECT_EQ(testsupport::read_all(tenu), ligne);
  EXPECT_TRUE(locamodu::facturations_en_attente().empty());
}

TEST_F(Reservation, ADamagedFileOfInvoicingsIsToldAndKeptBeside) {
  for (const char* ligne :
       {"42;1;un;30.0000;-1.0000;C1\n", "99999999999;1;1;30.0000;-1.0000;C1\n", "42;1;1;nan;-1.0000;C1\n"}) {
    SCOPED_TRACE(ligne);
    std::filesystem::remove(locamodu::chemin_facturations() + ".abime");
    messages.clear();
    testsupport::write_all(locamodu::chemin_facturations(), ligne);
    CAISSE::enregistre_ecran("editick", [] { g.texte_travail = "OK"; });
    coupure::verifie_si_coupure();
    CAISSE::enregistre_ecran("editick", nullptr);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("lignes illisibles"), std::string::npos) << messages[0];
    EXPECT_EQ(testsupport::read_all(locamodu::chemin_facturations() + ".abime"), ligne);
  }
}

// At the next start an invoicing whose ticket the sales journal holds (the stop came between the
// journal and the booking) is cashed once, even when the booking was written already; one whose
// ticket was voided is forgotten.
TEST_F(Reservation, TheNextStartCashesWhatTheJournalHoldsOnceAndForgetsVoidedTickets) {
  struct Cas {
    const char* nom;
    bool journalise;  // the ticket reached the sales journal
    bool deja_ecrit;  // the booking was written before the stop
    const char* attendu;
  };
  const Cas cas[] = {
      {"journalled, booking not written", true, false, "30.00"},
      {"journalled, booking written", true, true, "30.00"},
      {"never journalled", false, false, "0.00"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    CAISSE::fichier_journal().close();
    CAISSE::fichier_complement().close();
    for (const std::string& nom : {d.fichier("P_ROBE1.wdd"), d.fichier("W_CAI028.WDO"), d.fichier("W_CSIS28.WDO")})
      std::filesystem::remove(nom);
    std::filesystem::remove(secoupure::chemin_journal());
    locamodu::facturations_en_attente().clear();
    CAIS_INI::ecrit_parametre(9, "41");
    ticket::courant().vide_lignes();
    f.initialise_ticket();
    g.numero_ticket = 0;
    g.total_ticket = 0;
    g.ticket_vide = -1;
    messages.clear();
    f.appel_loca_rese();
    const int32_t n = g.numero_ticket;
    ASSERT_GT(n, 0) << testing::PrintToString(messages);
    if (c.deja_ecrit) {
      // The stop came right after the booking was written, before the file forgot it.
      const std::vector<locamodu::FacturationReservation> avant = locamodu::facturations_en_attente();
      std::string erreur;
      ASSERT_TRUE(locamodu::encaisse_facturation(n, erreur)) << erreur;
      locamodu::facturations_en_attente() = avant;
      locamodu::facturations_en_attente()[0].avant = 0;
      locamodu::facturations_en_attente()[0].ticket = 0;
      ASSERT_TRUE(locamodu::lie_ticket(n, erreur)) << erreur;
    }
    if (c.journalise) {
      enr_journal_ventes l;
      l.date = "15-12-2026";
      l.type = "L";
      l.num_ticket = n;
      CAISSE::EcritureJournal span;
      ASSERT_TRUE(span.ok()) << span.erreur();
      const long r = span.reserve_ligne();
      ASSERT_TRUE(span.ecrit_ligne(r, l));
      ASSERT_TRUE(span.ecrit_complement(r, enr_journal_ventes_ext{}));
      ASSERT_TRUE(span.termine());
    } else {
      // The ticket had no line yet: the check voids its number.
      secoupure::remplace_lignes_coupure(secoupure::numero_coupure(n), {});
    }
    locamodu::facturations_en_attente().clear();
    CAISSE::enregistre_ecran("editick", [] { g.texte_travail = "OK"; });
    coupure::verifie_si_coupure();
    CAISSE::enregistre_ecran("editick", nullptr);
    EXPECT_EQ(encaisse(), c.attendu);
    EXPECT_FALSE(std::filesystem::exists(locamodu::chemin_facturations()));
    EXPECT_TRUE(locamodu::facturations_en_attente().empty());
  }
}

// Held on this post, recalled and paid on another (its own program folder): the booking is
// cashed there at once, and the next start of the post that invoiced it cashes it no second time.
TEST_F(Reservation, AHeldTicketPaidOnAnotherPostCashesItsBookingThereOnce) {
  CAIS_INI::ecrit_parametre(9, "41");
  f.appel_loca_rese();
  ASSERT_EQ(g.numero_ticket, 42);
  saisie = "Robe";
  f.ajoute_liste_attente();
  saisie.clear();
  EXPECT_TRUE(locamodu::facturations_en_attente().empty());
  EXPECT_FALSE(std::filesystem::exists(locamodu::chemin_facturations()));
  std::string tenu;
  for (const auto& e : std::filesystem::directory_iterator(d.donnees.path()))
    if (txt::starts_with(e.path().filename().string(), "A_00")) tenu = e.path().filename().string();
  ASSERT_FALSE(tenu.empty());

  const std::string programme_1 = g.chemin_programme;
  const int poste_1 = g.num_poste;
  testsupport::TempDir programme_2;
  secoupure::ferme_journal_coupure();
  g.chemin_programme = programme_2.path();
  g.num_poste = poste_1 + 1;
  locamodu::facturations_en_attente().clear();  // another post's memory
  ASSERT_EQ(attente::rappelle_fichier(tenu).etat, attente::Rappel::restaure);
  f.recupere_ticket_attente();
  ASSERT_EQ(g.numero_ticket, 42);
  EXPECT_EQ(encaisse(), "0.00");
  paie_en_especes();
  EXPECT_EQ(encaisse(), "30.00");
  EXPECT_TRUE(locamodu::facturations_en_attente().empty());

  // The next start of the post that invoiced it.
  secoupure::ferme_journal_coupure();
  g.chemin_programme = programme_1;
  g.num_poste = poste_1;
  locamodu::facturations_en_attente().clear();
  ticket::courant().vide_lignes();
  f.initialise_ticket();
  g.numero_ticket = 0;
  demarre();
  EXPECT_EQ(encaisse(), "30.00");
}

// A booking of eight days at 20.00 (160.00) from today, an instalment cashed on it from the
// planning, then the rental started at the till through its card: the card shows what was cashed,
// the till sells what is left, and once paid the booking reads as paid in full.
TEST_F(Reservation, ARentalStartedAtTheTillSellsWhatItsBookingLeftToPay) {
  struct Cas {
    const char* acompte;  // typed at the planning's invoicing
    const char* reste;    // what the card shows left to pay
    std::string ligne;    // the amount of the line the till sells
  };
  const Cas cas[] = {{"50", "110.00 ", "+  110.00"}, {"160", "0.00 ", "+    0.00"}};
  loue_au_comptoir();
  premier_jour_resa = 15;
  jours_resa = 8;
  CAIS_INI::ecrit_parametre(9, "41");
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.acompte);
    std::filesystem::remove(d.fichier("P_ROBE1.wdd"));
    saisie = c.acompte;
    f.appel_loca_rese();
    saisie.clear();
    paie_en_especes();
    ASSERT_EQ(encaisse(), std::string(c.acompte) + ".00") << testing::PrintToString(messages);

    std::string vu_encaisse, vu_reste;
    host->respond("locadetail", [&](ui::Driver& carte) {
      vu_encaisse = carte.caption("Label21");
      vu_reste = carte.caption("Label23");
      carte.click("bt_prog", 0);
    });
    messages.clear();
    scanne_robe();
    EXPECT_EQ(vu_encaisse, std::string(c.acompte) + ".00");
    EXPECT_EQ(vu_reste, c.reste);
    ASSERT_EQ(ticket::courant().nombre_lignes(), 1) << testing::PrintToString(messages);
    EXPECT_EQ(txt::mid(ticket::courant().ligne(0), 21, 9), c.ligne) << ticket::courant().ligne(0);
    paie_en_especes();
    // Nothing more to invoice at the planning: the booking is paid in full, once.
    EXPECT_EQ(encaisse(), "160.00") << testing::PrintToString(messages);
    EXPECT_TRUE(locamodu::facturations_en_attente().empty());
  }
}

// Killed anywhere from the invoicing to the ticket on screen: the booking is never cashed, and a
// ticket the journal gives back is whole.
TEST_F(Reservation, AKillBeforePaymentLeavesTheBookingToInvoice) {
  const auto prepare = [&] {
    std::filesystem::remove(secoupure::chemin_journal());
    std::filesystem::remove(d.fichier("P_ROBE1.wdd"));
    CAIS_INI::ecrit_parametre(9, "41");
    ticket::courant().vide_lignes();
    g.total_ticket = 0;
    g.numero_ticket = 0;
  };
  const auto travail = [&] { f.appel_loca_rese(); };
  prepare();
  const long duree = testsupport::tue_pendant(travail, -1);
  ASSERT_EQ(total_recupere(42), "30.00");
  const unsigned graine = 2052;
  SCOPED_TRACE("graine " + std::to_string(graine));
  testsupport::tue_au_hasard(60, graine, 0, duree, prepare, travail, [&] {
    const std::string e = encaisse();
    EXPECT_TRUE(e.empty() || e == "0.00") << e;
    const std::string t = total_recupere(42);
    EXPECT_TRUE(t.empty() || t == "30.00") << t;
  });
}

// Stopped before each write in turn, from the invoicing to the ticket paid; the next start's check
// then gives back what it finds and that ticket is paid: the ticket offered back is the one
// shown, and the booking is cashed exactly when the sales journal sold it.
TEST_F(Reservation, AStopAtEachWriteFromTheInvoicingToThePaymentKeepsBookingAndJournalAgreeing) {
  const reglement::Suites suites_avant = reglement::suites();
  reglement::suites().calcule_rendu_monnaie = [] { return true; };
  reglement::suites().imprime_ticket_generic = [] {};
  g.codes_touches_reglement = "CB :CHQ:ESP:";
  const auto ecran_vide = [&] {
    locamodu::facturations_en_attente().clear();
    ticket::courant().vide_lignes();
    f.initialise_ticket();
    g.numero_ticket = 0;
    g.total_ticket = 0;
    g.ticket_vide = -1;
  };
  // The planning's invoicing of the whole booking (3 days at 20.00); a rental started at the till on a booking of
  // eight days at 20.00 with 50.00 cashed, its card validated as it opens.
  const auto au_comptoir = [&] {
    ASSERT_TRUE(locamodu::ouvre_location_article(1));
    enr_memo_court l = locamodu::location_vierge();
    const long jour = dates::day_number(dates::now().date);
    l.zone_241 = txt::zeros(jour, 5) + txt::zeros(jour + 7, 5) + "08";
    locamodu::ecrit_montant(l, locamodu::zone::montant_encaisse, 50);
    ASSERT_EQ(locamodu::ajoute_location(l), 1);
    locamodu::fichier_location().close();
  };
  struct Cas {
    const char* nom;
    std::function<void()> reserve, vend;
    double total;               // of the ticket
    const char *avant, *apres;  // the booking's cashed amount unsold, sold
  };
  const Cas cas[] = {
      {"planning", [] {}, [&] { f.appel_loca_rese(); }, 60, "0.00", "60.00"},
      {"till", au_comptoir, scanne_robe, 110, "50.00", "160.00"},
  };
  loue_au_comptoir();
  host->respond(
      "locadetail", [](ui::Driver& carte) { carte.click("bt_prog", 0); }, -1);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // The sales journal stays (its seals are remembered): each run reads the lines past its start.
    long debut = 0;
    const auto prepare = [&] {
      secoupure::ferme_journal_coupure();
      for (const std::string& nom :
           {d.fichier("P_ROBE1.wdd"), secoupure::chemin_journal(), locamodu::chemin_facturations()})
        std::filesystem::remove(nom);
      c.reserve();
      ecran_vide();
      debut = CAISSE::ouvre_journal() ? CAISSE::nombre_lignes_journal() : 0;
    };
    const auto travail = [&] {
      c.vend();
      f.bt_regl_Click(2);
    };
    const long points = testsupport::tue_a_chaque_ecriture(prepare, travail, [&](long) {
      ecran_vide();
      CAISSE::fichier_journal().close();
      CAISSE::fichier_complement().close();
      CAISSE::enregistre_ecran("editick", [] { g.texte_travail = "OK"; });
      ressources().label_coupure.set_caption("");
      messages.clear();
      coupure::verifie_si_coupure();
      CAISSE::enregistre_ecran("editick", nullptr);
      if (g.numero_ticket != 0) {
        ASSERT_DOUBLE_EQ(g.total_ticket, c.total) << testing::PrintToString(messages);
        f.bt_regl_Click(2);
      }
      const std::vector<int32_t> v = tickets_vendant(debut, "ROBE1");
      ASSERT_LE(v.size(), 1u);
      const std::string e = encaisse();
      // Cashed exactly when sold; a booking never written reads "".
      EXPECT_TRUE(e == (v.empty() ? c.avant : c.apres) || (v.empty() && e.empty())) << e;
      EXPECT_FALSE(std::filesystem::exists(locamodu::chemin_facturations()))
          << testsupport::read_all(locamodu::chemin_facturations()) << testing::PrintToString(messages) << " " << e
          << " " << v.size();
    });
    EXPECT_GT(points, 10);
  }
  reglement::suites() = suites_avant;
}

}  // namespace
