// Coupons, credit notes, vouchers and cards scanned at the till: the checks, the lines they
// give, what is written back to their files, and the card log.
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/enr_bon.h"
#include "common/datafiles/journal_records.h"
#include "common/datafiles/note_reserves.h"
#include "common/vouchers/avoir_mod.h"
#include "common/vouchers/boncadomod.h"
#include "fixture.h"
#include "tests/support/arret.h"
#include "tests/support/arret_ecriture.h"
#include "tests/support/autre_poste.h"
#include "tests/support/evenements.h"
#include "tests/support/tempdir.h"
#include "till/held_tickets/coupure.h"
#include "till/held_tickets/secoupure.h"
#include "till/sale_entry/codes_caisse.h"
#include "till/sale_entry/reserves_ticket.h"
#include "till/ticket/courant.h"

namespace {

class BonsCaisse : public VenteTest {
 protected:
  void SetUp() override {
    VenteTest::SetUp();
    ajoute({.reference = "8888880000004", .designation = "Avoir", .prix = 0});
    ajoute({.reference = "8888880000005", .designation = "Credit offert", .prix = 0});
    ajoute({.reference = "CARTE50", .designation = "Carte prepayee", .prix = 0, .famille = "B"});
    ajoute({.reference = "OFFERT", .designation = "Cafe offert", .prix = 2});
    formcais1::voisins().annule_le_client = [this] {
      appels.push_back("annule_client");
      g.rang_client_ticket = 0;
    };
    formcais1::voisins().imprime_utilisation_bcdo = [this] { appels.push_back("imprime_utilisation"); };
    vente::relais().valide_le_client = [this] { appels.push_back("client:" + std::to_string(g.rang_client_ticket)); };
  }
  void TearDown() override {
    reserves_ticket::garde();
    formcais1::voisins().annule_le_client = nullptr;
    formcais1::voisins().imprime_utilisation_bcdo = [] {};
    VenteTest::TearDown();
  }

  // A coupon or credit note at index i of `nom`, with one use, last day 5 March 2024.
  void bon(const char* nom, int32_t i, const std::string& code, const std::string& offre, double montant,
           const std::string& designation = "", const std::string& echeance = "20240305") {
    recfile::File fichier(fichier_donnees(nom), 256);
    enr_article tete = enr_article::read(fichier, 1);
    if (tete.nb_fiches < i) tete.nb_fiches = i;
    ASSERT_TRUE(tete.write(fichier, 1));
    enr_article b;
    b.reference = code;
    b.designation = designation;
    b.prix_vente = montant;
    b.stock = 1;
    b.date_sortie = txt::mid(echeance, 7, 2) + "-" + txt::mid(echeance, 5, 2) + "-" + txt::left(echeance, 4);
    b.zone_infos = txt::pad_right(offre, 19) + echeance;
    b.zone_infos = txt::pad_right(b.zone_infos, 101);
    ASSERT_TRUE(b.write(fichier, i + 1));
  }
  // Ticket `numero` begun afresh: no note of what a ticket took, no power-cut journal, no line.
  static void ticket_neuf(int32_t numero) {
    std::error_code ec;
    std::filesystem::remove(note_reserves::chemin(), ec);
    secoupure::ferme_journal_coupure();
    std::filesystem::remove(secoupure::chemin_journal(), ec);
    ticket::courant().vide_lignes();
    g.numero_ticket = numero;
  }
  enr_article lit_bon(const char* nom, int32_t i) {
    recfile::File fichier(fichier_donnees(nom), 256);
    return enr_article::read(fichier, i + 1);
  }

  // Card i of "w_bkd154.wdo".
  void carte(int32_t i, enr_bon b) {
    recfile::File fichier(fichier_donnees(boncadomod::nom_bons), 256);
    enr_bon tete = enr_bon::read(fichier, 1);
    if (tete.nb_fiches < i) tete.nb_fiches = i;
    ASSERT_TRUE(tete.write(fichier, 1));
    ASSERT_TRUE(b.write(fichier, i + 1));
  }
  enr_bon lit_carte(int32_t i) {
    recfile::File fichier(fichier_donnees(boncadomod::nom_bons), 256);
    return enr_bon::read(fichier, i + 1);
  }
  static enr_bon nouvelle(const std::string& code, const std::string& tag, double montant, double bonus = 0) {
    enr_bon b;
    b.code = code;
    b.nom = "Carte";
    b.solde = montant;
    b.credit_cadeau = bonus;
    b.utilisations_restantes = 1;
    b.date_echeance = "31-12-2024";
    b.jours_validite = 30;
    b.zone_bon = std::string(101, ' ');
    ecrit_sous_champ(b.zone_bon, zone_bon::reference_type, "CARTE50");
    ecrit_sous_champ(b.zone_bon, zone_bon::module, tag);
    return b;
  }
  long entrees_journal() {
    recfile::File j(fichier_donnees(vente::nom_journal_cartes), 384);
    return recfile::get_i32(j.read(1), 352);
  }
  std::string entree_journal(long k) {
    recfile::File j(fichier_donnees(vente::nom_journal_cartes), 384);
    return txt::rtrim(recfile::get_text(j.read(k + 1), 0, 332));
  }
  double montant_ligne(int i) { return ligne_ticket_montant(f.ticket.list(i)); }
  // The "H3" events: moves of vouchers, cards, coupons and credit notes.
  static std::vector<std::string> mouvements() { return testsupport::messages_evenements("H3"); }
  static double ligne_ticket_montant(const std::string& l) {
    std::string m = txt::mid(l, 21, 9);
    std::erase(m, ' ');
    return txt::val(m);
  }
};

TEST_F(BonsCaisse, CouponsAreUsedOnceUpToTheirLastDay) {
  bon("w_bav146.wdo", 1, "9888870000017", "OFFERT", 0);
  bon("w_bav146.wdo", 2, "9888870000024", "OFFERT", 1.5, "", "20240304");
  scanne("9888870000024");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte, "Date limite dépassée, bon valable jusqu'au 04-03-2024");
  EXPECT_EQ(f.ticket.list_count(), 0);

  // On its last day: the offered article at the coupon's amount (0: free), then refused.
  scanne("9888870000017");
  ASSERT_EQ(f.ticket.list_count(), 1);
  EXPECT_EQ(txt::left(f.ticket.list(0), 11), "Cafe offert");
  EXPECT_DOUBLE_EQ(montant_ligne(0), 0);
  const enr_article utilise = lit_bon("w_bav146.wdo", 1);
  EXPECT_FLOAT_EQ(utilise.stock, 0);
  EXPECT_EQ(txt::mid(utilise.zone_infos, 35, 10), "05/03/2024");
  messages.clear();
  scanne("9888870000017");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte, "Ce Bon a déja été utilisé le 05/03/2024 !");
  EXPECT_EQ(f.ticket.list_count(), 1);
}

TEST_F(BonsCaisse, FreeProductAndPurchaseVoucherCoupons) {
  bon("w_bav146.wdo", 1, "9888870000031", "**B.GRATUIT**", 0);
  scanne("9888870000031");
  EXPECT_TRUE(f.prdgratuit.visible());
  EXPECT_EQ(f.prdgratuit.caption(), "Produit GRATUIT");
  EXPECT_EQ(f.ticket.list_count(), 0);

  // A purchase voucher needs a family letter in parameter 2024 first: without it, still usable.
  bon("w_bav146.wdo", 2, "9888870000048", "***B.ACHAT***", 5, "Bon fidelite 5 euros");
  std::string totaux;
  formcais1::services().calcule_totaux = [&] {
    totaux = g.montant_affiche + ":" + g.code_famille_ligne + ":" + g.libelle_impose;
  };
  scanne("9888870000048");
  EXPECT_TRUE(totaux.empty());
  EXPECT_FLOAT_EQ(lit_bon("w_bav146.wdo", 2).stock, 1);
  ASSERT_FALSE(messages.empty());

  CAIS_INI::ecrit_parametre(2024, "C");
  g.total_ticket = 20;
  scanne("9888870000048");
  EXPECT_EQ(totaux, "-5.00:C:Bon fidelite 5 euros");
  EXPECT_DOUBLE_EQ(g.total_ticket, 15);
  EXPECT_FLOAT_EQ(lit_bon("w_bav146.wdo", 2).stock, 0);
}

// A purchase-voucher coupon whose line the ticket cannot take is refused before it is used.
TEST_F(BonsCaisse, ACouponWhoseLineIsRefusedStaysUsable) {
  CAIS_INI::ecrit_parametre(2024, "C");
  bon("w_bav146.wdo", 1, "9888870000055", "***B.ACHAT***", 123456.78, "Bon trop grand");
  scanne("9888870000055");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte, "Le montant -123456.78 dépasse la capacité d'une ligne de ticket, saisie refusée !");
  EXPECT_FLOAT_EQ(lit_bon("w_bav146.wdo", 1).stock, 1);
  EXPECT_TRUE(reserves_ticket::en_cours().empty());
}

// A ticket that ends without its journal gives back the coupon, the credit note and the gift
// card it used, each traced; a line deleted gives back what it took; a journalled one keeps them.
TEST_F(BonsCaisse, WhatAnUnjournalledTicketUsedIsGivenBack) {
  m_switchi::ecrit_switch(55, 1);
  bon("w_bav146.wdo", 1, "9888870000017", "OFFERT", 1.5);
  bon("w_bav145.wdo", 1, "9888880000016", "8888880000004", 12.5);
  enr_bon cadeau = nouvelle("9900000000097", "#CC#", 25);
  cadeau.etat = 1;
  carte(1, cadeau);
  for (const char* code : {"9888870000017", "9888880000016", "9900000000097"}) scanne(code);
  ASSERT_EQ(f.ticket.list_count(), 3);
  ASSERT_EQ(reserves_ticket::en_cours().size(), 3u);
  EXPECT_FLOAT_EQ(lit_bon("w_bav146.wdo", 1).stock, 0);
  EXPECT_FLOAT_EQ(lit_bon("w_bav145.wdo", 1).stock, 0);
  EXPECT_EQ(lit_carte(1).etat, -99);

  reserves_ticket::rend_reserves_ticket();
  EXPECT_TRUE(reserves_ticket::en_cours().empty());
  for (const char* nom : {"w_bav146.wdo", "w_bav145.wdo"}) {
    const enr_article b = lit_bon(nom, 1);
    EXPECT_FLOAT_EQ(b.stock, 1) << nom;
    EXPECT_EQ(txt::mid(b.zone_infos, 35, 10), std::string(10, ' ')) << nom;
  }
  const enr_bon c = lit_carte(1);
  EXPECT_EQ(c.etat, 1);
  EXPECT_DOUBLE_EQ(c.solde, 25);
  EXPECT_FLOAT_EQ(c.utilisations_restantes, 1);
  EXPECT_EQ(c.zone_bon, cadeau.zone_bon);
  EXPECT_EQ(mouvements(), (std::vector<std::string>{
                              "Utilisation bon de réduction 9888870000017 1.50",
                              "Utilisation avoir 9888880000016 12.50",
                              "Utilisation carte 9900000000097 25.00",
                              "Rendu bon de réduction 9888870000017 1.50",
                              "Rendu avoir 9888880000016 12.50",
                              "Rendu carte 9900000000097 25.00",
                          }));

  // Used again: its line deleted from the ticket gives it back; journalled, it stays used.
  scanne("9888880000016");
  ASSERT_EQ(reserves_ticket::en_cours().size(), 1u);
  reserves_ticket::rend_ligne(f.ticket.list(f.ticket.list_count() - 1));
  EXPECT_FLOAT_EQ(lit_bon("w_bav145.wdo", 1).stock, 1);
  scanne("9888880000016");
  reserves_ticket::garde();
  reserves_ticket::rend_reserves_ticket();
  EXPECT_FLOAT_EQ(lit_bon("w_bav145.wdo", 1).stock, 0);
}

// A till stopped at each write point of a ticket that spends a gift card and a credit note, then
// started again: the ticket offered back holds them again while its lines do (cancelled or a line
// deleted, they are given back), what it took for no line left is given back at once, and either
// way everything ends back as it was, with one "Rendu" event for each record the stop left spent.
TEST_F(BonsCaisse, WhatAStoppedTicketTookIsGivenBackWhenItIsCancelledAfterTheRestart) {
  m_switchi::ecrit_switch(55, 1);
  enr_bon cadeau = nouvelle("9900000000097", "#CC#", 25);
  cadeau.etat = 1;
  size_t rendus_avant = 0;
  const auto rendus = [&] {
    size_t n = 0;
    const std::vector<std::string> m = mouvements();
    for (size_t i = rendus_avant; i < m.size(); ++i) n += txt::starts_with(m[i], "Rendu ");
    return n;
  };
  const auto prepare = [&] {
    carte(1, cadeau);
    bon("w_bav145.wdo", 1, "9888880000016", "8888880000004", 12.5);
    ticket_neuf(42);
    messages.clear();
    rendus_avant = mouvements().size();
  };
  const auto travail = [&] {
    scanne("9900000000097");
    scanne("9888880000016");
  };
  const long points = testsupport::tue_a_chaque_ecriture(prepare, travail, [&](long k) {
    const size_t pris = (lit_carte(1).etat == -99) + (lit_bon("w_bav145.wdo", 1).stock <= 0);
    reserves_ticket::reprend_interrompues({42});
    reserves_ticket::reprend_ticket_offert(42, coupure::ticket_recupere("00042"));
    // Every other run deletes the lines one by one, the others cancel the ticket.
    if (k % 2 == 0) {
      while (!reserves_ticket::en_cours().empty())
        reserves_ticket::rend_ligne(reserves_ticket::en_cours().front().ligne);
    } else {
      reserves_ticket::rend_reserves_ticket();
    }
    const enr_bon c = lit_carte(1);
    EXPECT_EQ(c.etat, 1);
    EXPECT_DOUBLE_EQ(c.solde, 25);
    EXPECT_FLOAT_EQ(c.utilisations_restantes, 1);
    EXPECT_FLOAT_EQ(lit_bon("w_bav145.wdo", 1).stock, 1);
    EXPECT_EQ(rendus(), pris) << testing::PrintToString(mouvements());
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(std::filesystem::exists(note_reserves::chemin()));
  });
  EXPECT_GT(points, 10);

  // Stopped once both lines were on the ticket: journalled, the ticket keeps them; offered back,
  // they are its own again; a card another post changed meanwhile is left and told.
  struct Cas {
    const char* nom;
    bool journalise;
    bool offert;
    double solde_ailleurs;  // the card's balance written by another post after the stop; < 0 none
    int etat, messages;
    size_t rendus, en_cours;
  };
  const Cas cas[] = {
      {"journalisé", true, false, -1, -99, 0, 0, 0},
      {"offert", false, true, -1, -99, 0, 0, 2},
      {"ni l'un ni l'autre", false, false, -1, 1, 0, 2, 0},
      {"carte changée ailleurs", false, false, 7, 1, 1, 1, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    prepare();
    testsupport::tue_pendant(travail, -1);
    ASSERT_EQ(lit_carte(1).etat, -99);
    if (c.solde_ailleurs >= 0) {
      enr_bon autre = lit_carte(1);
      autre.solde = c.solde_ailleurs;
      autre.etat = 1;
      carte(1, autre);
    }
    CAISSE::fichier_journal().close();
    CAISSE::fichier_complement().close();
    enr_journal_ventes tete, l;
    tete.num_ticket = c.journalise ? 1 : 0;
    l.date = "05-03-2024";
    l.type = "L";
    l.num_ticket = 42;
    testsupport::write_all(fichier_donnees(CAISSE::nom_journal), tete.encode() + (c.journalise ? l.encode() : ""));
    testsupport::write_all(fichier_donnees(CAISSE::nom_complement), std::string(c.journalise ? 768 : 384, ' '));
    reserves_ticket::reprend_interrompues(c.offert ? std::vector<int32_t>{42} : std::vector<int32_t>{});
    if (c.offert) reserves_ticket::reprend_ticket_offert(42, coupure::ticket_recupere("00042"));
    EXPECT_EQ(lit_carte(1).etat, c.etat);
    EXPECT_EQ(static_cast<int>(messages.size()), c.messages);
    EXPECT_EQ(rendus(), c.rendus) << testing::PrintToString(mouvements());
    EXPECT_EQ(reserves_ticket::en_cours().size(), c.en_cours);
    EXPECT_EQ(std::filesystem::exists(note_reserves::chemin()), c.en_cours > 0);
    reserves_ticket::garde();
    CAISSE::fichier_journal().close();
    CAISSE::fichier_complement().close();
    std::error_code ec;
    std::filesystem::remove(fichier_donnees(CAISSE::nom_journal), ec);
    std::filesystem::remove(fichier_donnees(CAISSE::nom_complement), ec);
  }
}

// A give-back that fails (the credit notes' file out of reach) is told and stays in the note, at
// the cancel, at the line deleted and at the kind given back, even once the ticket goes on and is
// journalled: the next start gives it back, once.
TEST_F(BonsCaisse, AGiveBackThatFailsIsKeptForTheNextStart) {
  m_switchi::ecrit_switch(55, 1);
  struct Cas {
    const char* nom;
    std::function<void()> rend;
    bool journalise;  // the ticket is journalled after all
  };
  const Cas cas[] = {
      {"annulé", [] { reserves_ticket::rend_reserves_ticket(); }, false},
      {"ligne supprimée", [this] { reserves_ticket::rend_ligne(f.ticket.list(f.ticket.list_count() - 1)); }, true},
      {"sorte rendue", [] { reserves_ticket::rend_sorte(reserves_ticket::Sorte::avoir); }, true},
  };
  const std::string avoirs = recfile::resolve(fichier_donnees("w_bav145.wdo"));
  int32_t numero = 42;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ++numero;
    std::error_code ec;
    std::filesystem::remove(note_reserves::chemin(), ec);
    bon("w_bav145.wdo", 1, "9888880000016", "8888880000004", 12.5);
    messages.clear();
    g.numero_ticket = numero;
    scanne("9888880000016");
    ASSERT_EQ(reserves_ticket::en_cours().size(), 1u);
    ASSERT_FLOAT_EQ(lit_bon("w_bav145.wdo", 1).stock, 0);

    std::filesystem::rename(avoirs, avoirs + ".bak");
    ASSERT_TRUE(std::filesystem::create_directory(avoirs));
    c.rend();
    std::filesystem::remove(avoirs);
    std::filesystem::rename(avoirs + ".bak", avoirs);
    EXPECT_TRUE(reserves_ticket::en_cours().empty());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].texte.find("Ils le seront au prochain démarrage."), std::string::npos) << messages[0].texte;
    reserves_ticket::garde();
    const auto note = note_reserves::lit();
    ASSERT_TRUE(note);
    ASSERT_EQ(note->size(), 1u);
    EXPECT_FLOAT_EQ(lit_bon("w_bav145.wdo", 1).stock, 0);

    // The next start, the ticket journalled or not.
    CAISSE::fichier_journal().close();
    CAISSE::fichier_complement().close();
    enr_journal_ventes tete, l;
    tete.num_ticket = c.journalise ? 1 : 0;
    l.date = "05-03-2024";
    l.type = "L";
    l.num_ticket = numero;
    testsupport::write_all(fichier_donnees(CAISSE::nom_journal), tete.encode() + (c.journalise ? l.encode() : ""));
    testsupport::write_all(fichier_donnees(CAISSE::nom_complement), std::string(c.journalise ? 768 : 384, ' '));
    g.numero_ticket = numero + 100;
    reserves_ticket::reprend_interrompues({});
    EXPECT_FLOAT_EQ(lit_bon("w_bav145.wdo", 1).stock, 1);
    EXPECT_FALSE(std::filesystem::exists(note_reserves::chemin()));
    EXPECT_EQ(mouvements().back(), "Rendu avoir 9888880000016 12.50");
    CAISSE::fichier_journal().close();
    CAISSE::fichier_complement().close();
    std::filesystem::remove(fichier_donnees(CAISSE::nom_journal), ec);
    std::filesystem::remove(fichier_donnees(CAISSE::nom_complement), ec);
  }
}

// A note of reservations that cannot be written: the card and the credit note stay usable, no
// line is sold for them and the cashier is told; the ticket goes on.
TEST_F(BonsCaisse, ACardOrCreditNoteIsNotTakenWhenItsNoteCannotBeWritten) {
  m_switchi::ecrit_switch(55, 1);
  enr_bon cadeau = nouvelle("9900000000097", "#CC#", 25);
  cadeau.etat = 1;
  carte(1, cadeau);
  bon("w_bav145.wdo", 1, "9888880000016", "8888880000004", 12.5);
  // The note is written whole under a temporary name first: a folder there makes the write fail.
  const std::string provisoire = note_reserves::chemin() + "." + std::to_string(::getpid()) + ".part";
  std::filesystem::create_directory(provisoire);
  scanne("9900000000097");
  scanne("9888880000016");
  EXPECT_EQ(f.ticket.list_count(), 0);
  EXPECT_EQ(lit_carte(1).etat, 1);
  EXPECT_FLOAT_EQ(lit_bon("w_bav145.wdo", 1).stock, 1);
  EXPECT_TRUE(reserves_ticket::en_cours().empty());
  size_t refus = 0;
  for (const Message& m : messages) refus += m.texte.find("La note de reprise du ticket ne peut pas être écrite") == 0;
  EXPECT_EQ(refus, 2u);

  std::filesystem::remove(provisoire);
  scanne("9888880000016");
  EXPECT_EQ(f.ticket.list_count(), 1);
  EXPECT_FLOAT_EQ(lit_bon("w_bav145.wdo", 1).stock, 0);
}

// A coupon or credit note spent on another post between the till's first look at it and its
// lock: read again under the lock, it is refused; no line is sold and nothing is taken.
TEST_F(BonsCaisse, ARecordSpentOnAnotherPostMeanwhileIsRefused) {
  m_switchi::ecrit_switch(55, 1);
  bon("w_bav146.wdo", 1, "9888870000017", "OFFERT", 1.5);
  bon("w_bav145.wdo", 1, "9888880000016", "8888880000004", 12.5);
  struct Cas {
    const char* fichier;
    const char* code;
    const char* refus;
  };
  const Cas cas[] = {{"w_bav146.wdo", "9888870000017", "Ce Bon a déja été utilisé le 04/03/2024 !"},
                     {"w_bav145.wdo", "9888880000016", "Cet avoir a déja été utilisé le 04/03/2024 !"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.fichier);
    messages.clear();
    {
      testsupport::AutrePoste autre(fichier_donnees(c.fichier), 256, 2, [](std::string& octets) {
        enr_article b = enr_article::decode(octets);
        b.stock = 0;
        ecrit_sous_champ(b.zone_infos, sous_champ{35, 10}, "04/03/2024");
        octets = b.encode();
      });
      scanne(c.code);
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].texte, c.refus);
    EXPECT_EQ(f.ticket.list_count(), 0);
    EXPECT_TRUE(reserves_ticket::en_cours().empty());
    EXPECT_EQ(txt::mid(lit_bon(c.fichier, 1).zone_infos, 35, 10), "04/03/2024");
  }
}

// The power cut at each write of a credit note's scan: once its line can come back with the
// ticket after the restart (the power-cut journal holds it), the credit note is used on the disk.
TEST_F(BonsCaisse, ACreditNoteWhoseLineCanComeBackIsUsedOnTheDisk) {
  m_switchi::ecrit_switch(55, 1);
  const auto prepare = [&] {
    bon("w_bav145.wdo", 1, "9888880000016", "8888880000004", 12.5);
    ticket_neuf(42);
  };
  long avec_la_ligne = 0;
  const long points = testsupport::coupe_a_chaque_ecriture(
      prepare, [&] { scanne("9888880000016"); },
      [&](long k) {
        bool ligne = false;
        for (const std::string& l : coupure::ticket_recupere("00042")) ligne |= txt::starts_with(l, "Avoir");
        if (!ligne) return;
        ++avec_la_ligne;
        EXPECT_FLOAT_EQ(lit_bon("w_bav145.wdo", 1).stock, 0) << "cut before write " << k;
      },
      testsupport::Coupure::perd);
  EXPECT_GT(points, 3);
  EXPECT_GT(avec_la_ligne, 0);
}

TEST_F(BonsCaisse, CreditNotesSellTheirArticleAtMinusTheirValue) {
  bon("w_bav145.wdo", 1, "9888880000016", "8888880000004", 12.5);
  ajoute({.reference = "9888880000016", .designation = "Article code 988888", .prix = 3});
  scanne("9888880000016");  // switch 55 off: an article code
  ASSERT_EQ(f.ticket.list_count(), 1);
  EXPECT_EQ(txt::left(f.ticket.list(0), 19), "Article code 988888");

  m_switchi::ecrit_switch(55, 1);
  scanne("9888880000016");
  ASSERT_EQ(f.ticket.list_count(), 2);
  EXPECT_EQ(txt::left(f.ticket.list(1), 5), "Avoir");
  EXPECT_DOUBLE_EQ(montant_ligne(1), -12.5);
  messages.clear();
  scanne("9888880000016");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte, "Cet avoir a déja été utilisé le 05/03/2024 !");
}

TEST_F(BonsCaisse, NewPrepaidCardIsValidatedWithItsBonus) {
  carte(1, nouvelle("9900000000011", "#CP#", 50, 10));
  scanne("9900000000011");  // switch 114 off: nothing
  EXPECT_EQ(f.ticket.list_count(), 0);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(lit_carte(1).etat, 0);

  m_switchi::ecrit_switch(114, 1);
  g.ticket_vide = -1;
  reponse = [](ui::Driver& d) { d.click("bt_prog", 7); };  // "Valider"
  scanne("9900000000011");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(txt::left(messages[0].texte, 41), "Confirmez la validation de cette carte ?\r");
  EXPECT_EQ(messages[0].mode, -4);
  ASSERT_EQ(entrees_journal(), 1);
  const std::string entree = entree_journal(1);
  EXPECT_EQ(txt::left(entree, 16), "05-03-2024 10:20");
  EXPECT_TRUE(entree.ends_with(" |Carte:9900000000011   |Crédit:000050.00 |Bonus:000010.00")) << entree;
  ASSERT_EQ(f.ticket.list_count(), 2);
  EXPECT_EQ(txt::left(f.ticket.list(0), 14), "Carte prepayee");
  EXPECT_DOUBLE_EQ(montant_ligne(0), 60);
  EXPECT_NE(f.ticket.list(1).find("#R8888880000005"), std::string::npos);
  EXPECT_DOUBLE_EQ(montant_ligne(1), -10);
  const enr_bon b = lit_carte(1);
  EXPECT_EQ(b.etat, 1);
  EXPECT_DOUBLE_EQ(b.solde, 60);
  EXPECT_DOUBLE_EQ(b.credit_initial, 60);
  EXPECT_EQ(b.date_emission, "05-03-2024");
  EXPECT_EQ(b.date_echeance, "04-04-2024");
  EXPECT_EQ(f.plusieurs_cartes, 0);
  EXPECT_EQ(mouvements(), std::vector<std::string>{"Validation carte 9900000000011 60.00"});

  // "Plusieurs": the next new cards skip the prompt.
  carte(2, nouvelle("9900000000028", "#CP#", 20));
  carte(3, nouvelle("9900000000035", "#CP#", 20));
  messages.clear();
  reponse = [](ui::Driver& d) { d.click("bt_prog", 8); };
  scanne("9900000000028");
  EXPECT_EQ(f.plusieurs_cartes, -1);
  EXPECT_EQ(messages.size(), 1u);
  scanne("9900000000035");
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(lit_carte(3).etat, 1);
  EXPECT_EQ(entrees_journal(), 3);
}

TEST_F(BonsCaisse, ACardWhoseArticleIsMissingIsLeftUnchanged) {
  enr_bon b = nouvelle("9900000000042", "#CC#", 30);
  ecrit_sous_champ(b.zone_bon, zone_bon::reference_type, "INCONNU");
  carte(1, b);
  scanne("9900000000042");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].texte.find("INCONNU"), std::string::npos);
  EXPECT_EQ(lit_carte(1).etat, 0);
  EXPECT_EQ(entrees_journal(), 0);
  EXPECT_EQ(f.ticket.list_count(), 0);
}

TEST_F(BonsCaisse, RefusedCards) {
  client(4, "C4", "Durand");
  enr_bon perimee = nouvelle("9900000000059", "#CC#", 30);
  perimee.etat = 1;
  perimee.date_echeance = "04-03-2024";
  enr_bon epuisee = nouvelle("9900000000066", "", 0);
  epuisee.etat = -99;
  enr_bon sans_usage = nouvelle("9900000000073", "", 10);
  sans_usage.etat = 1;
  sans_usage.utilisations_restantes = 0;
  enr_bon compte = nouvelle("9900000000080", "#CC#", 30);
  compte.zone_bon[100] = '1';
  carte(1, perimee);
  carte(2, epuisee);
  carte(3, sans_usage);
  carte(4, compte);
  std::string vue;
  host->respond("ch_uti_bons", [&](ui::Driver& d) {
    vue = d.caption("li_prog", 0);
    d.click("bt_prog", 1);  // "Fin": no use left, no question
  }, -1);

  struct Cas {
    std::string code, message;
    bool detache;
  } cas[] = {
      {"9900000000059", "Date limite dépassée, cette carte est valable jusqu'au 04-03-2024", true},
      {"9900000000066", "Utilisation Impossible, cette carte a déja été validé et épuisé !", true},
      {"9900000000073", "Le crédit de cette carte est épuisé ", true},
      {"9900000000080", "Vous devez choisir ou créer un compte client avant de valider ce type de carte !", false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.code);
    messages.clear();
    appels.clear();
    g.rang_client_ticket = c.detache ? 4 : 0;
    scanne(c.code);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].texte, c.message);
    EXPECT_EQ(g.rang_client_ticket, 0);
    EXPECT_EQ(std::count(appels.begin(), appels.end(), "annule_client"), c.detache ? 1 : 0);
  }
  EXPECT_EQ(vue, "Raz");             // the uses of the exhausted card, in view mode
  EXPECT_TRUE(messages[0].image);    // the customer-account refusal shows its picture
  EXPECT_EQ(f.ticket.list_count(), 0);
}

TEST_F(BonsCaisse, GiftCardUseDeductsItsWholeAmount) {
  enr_bon b = nouvelle("9900000000097", "#CC#", 25);
  b.etat = 1;
  b.numero_client = 7;
  carte(1, b);
  scanne("9900000000097");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].mode, 4);  // the question, answered yes
  EXPECT_EQ(appels.front(), "client:7");
  ASSERT_EQ(f.ticket.list_count(), 1);
  EXPECT_DOUBLE_EQ(montant_ligne(0), -25);
  const enr_bon u = lit_carte(1);
  EXPECT_EQ(u.etat, -99);
  EXPECT_DOUBLE_EQ(u.solde, 0);
  EXPECT_FLOAT_EQ(u.utilisations_restantes, 0);
  EXPECT_EQ(txt::trim(txt::mid(u.zone_bon, 40, 10)), "25.00 €");
}

TEST_F(BonsCaisse, PassageCardUses) {
  enr_bon sans_ecran = nouvelle("9900000000103", "", 0);
  sans_ecran.etat = 1;
  sans_ecran.utilisations_restantes = 10;
  sans_ecran.zone_bon[98] = '1';
  enr_bon avec_recu = sans_ecran;
  avec_recu.code = "9900000000110";
  avec_recu.zone_bon[98] = ' ';
  carte(1, sans_ecran);
  carte(2, avec_recu);
  int ecrans = 0;
  host->respond("ch_uti_bons", [&](ui::Driver& d) {
    ++ecrans;
    d.click("bt_prog", 4);  // "Imprimer"
  }, -1);
  scanne("9900000000103");
  EXPECT_EQ(ecrans, 0);
  EXPECT_FLOAT_EQ(lit_carte(1).utilisations_restantes, 9);
  scanne("9900000000110");
  EXPECT_EQ(ecrans, 1);
  EXPECT_FLOAT_EQ(lit_carte(2).utilisations_restantes, 9);
  EXPECT_EQ(std::count(appels.begin(), appels.end(), "imprime_utilisation"), 1);
  EXPECT_EQ(f.ticket.list_count(), 0);
}

TEST_F(BonsCaisse, PrepaidCardRecharge) {
  enr_bon b = nouvelle("9900000000127", "#CP#", 15);
  b.etat = 1;
  b.numero_client = 3;
  carte(1, b);
  host->respond("detacartep", [](ui::Driver& d) {
    g.tab_valeurs_stat[1] = 20;
    g.tab_valeurs_stat[2] = 5;
    g.tab_valeurs_stat[3] = 25;
    g.tab_libelles_stat[1] = "#OKCREDC#";
    d.click("bt_prog", 1);
  });
  scanne("9900000000127");
  ASSERT_EQ(f.ticket.list_count(), 2);
  EXPECT_DOUBLE_EQ(montant_ligne(0), 25);
  EXPECT_DOUBLE_EQ(montant_ligne(1), -5);
  EXPECT_DOUBLE_EQ(lit_carte(1).solde, 40);
  EXPECT_EQ(BonsCaisse::mouvements(), std::vector<std::string>{"Recharge carte 9900000000127 25.00"});
  recfile::File mouvements(fichier_donnees(avoir_mod::nom_cartes_paiement), 64);
  ASSERT_EQ(recfile::get_i32(mouvements.read(1), 48), 1);
  const enr_mouvement_stock m = enr_mouvement_stock::decode(mouvements.read(2));
  EXPECT_EQ(txt::right(m.emplacement, 2), "CR");
  EXPECT_DOUBLE_EQ(m.prix_mouvement, 25);
  EXPECT_EQ(m.poste_ou_suivant, 3);
  ASSERT_EQ(entrees_journal(), 1);
  EXPECT_TRUE(entree_journal(1).ends_with("|Crédit:000020.00 |Bonus:000005.00")) << entree_journal(1);
  EXPECT_TRUE(g.tab_libelles_stat[1].empty());
}

}  // namespace

// An entry of the cards journal, written through the extension's layout, holds the bytes the
// journal's readers and the other posts have always had: text, zero numbers, blank stamp.
TEST(JournalCartes, AnEntryKeepsItsBytes) {
  for (const std::string& texte :
       {std::string("05-03-2025 14:32 |Ticket:00042 |Crédit:000012.50"), std::string(), std::string(400, 'x')}) {
    std::string avant(384, '\0');
    recfile::put_text(avant, 0, 332, texte);
    recfile::put_text(avant, 356, 27, "");
    recfile::put_text(avant, 383, 1, "");
    enr_journal_ventes_ext e;
    e.texte = texte;
    EXPECT_EQ(e.encode(), avant) << texte;
  }
}
