// The total credit note of a recorded ticket: the reversed lines and their seals, the annex, the
// stock, the event and the customer's account, and the confirmation that writes nothing when
// declined.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "common/datafiles/gesart.h"
#include "common/datafiles/mm_ficajo.h"
#include "common/integrity/Modclclry.h"
#include "tests/support/journee_genres.h"
#include "tests/ticket_journal/fixture.h"
#include "tests/support/postes.h"
#include "till/held_tickets/secoupure.h"
#include "till/journals/avoir_ticket.h"
#include "till/vouchers/editavoo_avoir.h"

namespace {

class Avoir : public TicketsTest {
 protected:
  long k = 0;
  int32_t pain = 0;

  void SetUp() override {
    TicketsTest::SetUp();
    g.devise_libelle = "EUR";
    ASSERT_TRUE(Modclclry::ecrit_valeur_cachee(9, 2, 8, "--00106"));
    ASSERT_TRUE(gesart::ouvre_fichier_articles());
    pain = article("PAIN", 5.00);
    client(37, "Durand", "75001 Paris");
    GES_CLI::modifie_fiche_client(37, [](enr_fiche& f) {
      f.zone_compte = txt::pad_right("", 20) + txt::pad_right("5", 10) + txt::pad_right("100.00", 10) +
                      std::string(20, ' ') + txt::pad_right("40.00", 10) + std::string(15, ' ') + " 30";
      f.zone_longue = "#04#";
      return true;
    });

    LigneJournal a = le(vente(42, "Pain", "A", 10.00, "#PTS12", "", "PAIN"), "05-03-2024");
    a.l.quantite = 2;
    a.l.libelle = txt::pad_right("Pain", 20) + "+" + txt::pad_left("10.00", 9);
    LigneJournal b = le(vente(42, "Vin", "B", 15.00, "", "", ""), "05-03-2024");
    LigneJournal t = le(total(42, "CB ", 25.00), "05-03-2024");
    t.l.quantite = 37;
    t.texte = "~X=CUF~20.00~ ~X=SOL05-03-2024 125.00 |03 18:00~";
    ASSERT_GT(ecrit_journal(ticket(41, "05-03-2024", "ESP")), 0);
    k = ecrit_journal({a, b, t});
    ASSERT_EQ(k, 5);
    dates::set_clock([] { return dates::DateTime{{2024, 3, 7}, 10, 15, 0}; });
  }
  static double stock(int32_t n) { return enr_article::read(gesart::fichier_articles(), n + 1).stock; }
  // A ticket of two sale lines and its total, of the day before the credit notes.
  static std::vector<LigneJournal> le_ticket_a_crediter(int32_t numero) {
    return {le(vente(numero, "Pain", "A", 10.00), "05-03-2024"), le(vente(numero, "Vin", "B", 15.00), "05-03-2024"),
            le(total(numero, "ESP", 25.00), "05-03-2024")};
  }
};

// The day of every kind of line, each ticket credited whole: a "(Regl:CREDIT" line's ticket, the
// settlement's and the depositor payout's, gives its amount back to the balance of the customer it
// links, and leaves the customer's purchase counters alone.
TEST_F(Avoir, journee_de_chaque_genre_de_ligne) {
  client(journee_genres::client_reglement, "Martin", "69000 Lyon", "10.00");
  client(journee_genres::client_deposant, "Petit", "13000 Marseille", "-30.00");
  std::vector<LigneJournal> jour;
  for (const enr_journal_ventes& l : journee_genres::lignes("05-03-2024")) jour.push_back({l, ""});
  const long fin = ecrit_journal(jour);
  ASSERT_EQ(fin, k + 9);
  auto solde = [](int32_t n) {
    return txt::trim(lit_sous_champ(GES_CLI::lit_fiche_client(n).zone_compte, compte_fiche::solde));
  };
  struct Cas {
    long total;
    const char* solde_reglement;
    const char* solde_deposant;
  };
  for (const Cas& c : {Cas{k + 2, "10.00", "-30.00"}, Cas{k + 4, "17.00", "-30.00"}, Cas{k + 6, "17.00", "-5.00"},
                       Cas{k + 9, "17.00", "-5.00"}}) {
    SCOPED_TRACE(c.total);
    const avoir_ticket::Avoir a = avoir_ticket::genere(c.total);
    ASSERT_TRUE(a.ok) << a.erreur;
    EXPECT_EQ(solde(journee_genres::client_reglement), c.solde_reglement);
    EXPECT_EQ(solde(journee_genres::client_deposant), c.solde_deposant);
  }
  EXPECT_EQ(txt::trim(lit_sous_champ(GES_CLI::lit_fiche_client(journee_genres::client_reglement).zone_compte,
                                     compte_fiche::nb_visites)),
            "");
}

// A ticket is credited at most once in all: a second total credit note, a total one after a
// partial one and a partial one after a total one are refused, and write nothing.
TEST_F(Avoir, un_ticket_credite_une_seule_fois) {
  constexpr const char* deja = " » a déjà été créditée : un avoir ne peut pas rendre plus que la quantité vendue.";
  ASSERT_TRUE(avoir_ticket::genere(k).ok);
  long lignes = lignes_journal();
  const avoir_ticket::Avoir second = avoir_ticket::genere(k);
  EXPECT_FALSE(second.ok);
  EXPECT_EQ(second.erreur, std::string("La ligne « Pain") + deja);
  const editavoo_avoir::Resultat partiel = editavoo_avoir::genere(k, "00042", "05-03-2024", {{k - 1, 15.00}});
  EXPECT_FALSE(partiel.ok);
  EXPECT_EQ(partiel.erreur, std::string("La ligne « Vin") + deja);
  EXPECT_EQ(lignes_journal(), lignes);

  const long t = ecrit_journal(le_ticket_a_crediter(60));
  ASSERT_TRUE(editavoo_avoir::genere(t, "00060", "05-03-2024", {{t - 1, 15.00}}).ok);
  lignes = lignes_journal();
  const avoir_ticket::Avoir apres_partiel = avoir_ticket::genere(t);
  EXPECT_FALSE(apres_partiel.ok);
  EXPECT_EQ(apres_partiel.erreur, std::string("La ligne « Vin") + deja);
  EXPECT_EQ(lignes_journal(), lignes);
  // Another ticket of the same lines is still credited.
  EXPECT_TRUE(avoir_ticket::genere(ecrit_journal(le_ticket_a_crediter(61))).ok);
}

// A credit note, total or partial, takes no credit note, total or partial: both writers refuse it
// and write nothing; so does a total credit note older than the tag on its total line, named by
// its event alone.
TEST_F(Avoir, pas_d_avoir_d_un_avoir) {
  const long ticket_total = ecrit_journal(le_ticket_a_crediter(60));
  const avoir_ticket::Avoir entier = avoir_ticket::genere(ticket_total);
  ASSERT_TRUE(entier.ok);
  const long ticket_partiel = ecrit_journal(le_ticket_a_crediter(61));
  const editavoo_avoir::Resultat partiel =
      editavoo_avoir::genere(ticket_partiel, "00061", "05-03-2024", {{ticket_partiel - 1, 15.00}});
  ASSERT_TRUE(partiel.ok);
  const long ancien =
      ecrit_journal({le(vente(9, "Pain", "A", -10.00), "06-03-2024"), le(vente(9, "Vin", "B", -15.00), "06-03-2024"),
                     le(total(9, "ESP", -25.00), "06-03-2024")});
  Modclclry::journalise_evenement(
      "B2Facture N°: 00060 du 05-03-2024 sur Avoir Total N°: 00009 pour un Montant de : -25.00 EUR");
  const long lignes = lignes_journal();
  for (const long avoir : {entier.derniere, partiel.derniere, ancien}) {
    const avoir_ticket::Avoir a = avoir_ticket::genere(avoir);
    EXPECT_FALSE(a.ok) << avoir;
    EXPECT_EQ(a.erreur, editavoo_avoir::kRefusAvoirDAvoir) << avoir;
    const editavoo_avoir::Resultat p = editavoo_avoir::genere(avoir, "", "", {{avoir - 1, 1.00}});
    EXPECT_FALSE(p.ok) << avoir;
    EXPECT_EQ(p.erreur, editavoo_avoir::kRefusAvoirDAvoir) << avoir;
  }
  EXPECT_EQ(lignes_journal(), lignes);
  // A refund rung at the till, a ticket in the negative, is a sale: it is credited.
  const long negatif =
      ecrit_journal({le(vente(62, "Pain", "A", -10.00), "06-03-2024"), le(total(62, "ESP", -10.00), "06-03-2024")});
  EXPECT_TRUE(avoir_ticket::genere(negatif).ok);
}

// A total credit note whose event cannot be written (or is lost to a stop before it) is still
// seen from its own lines: a second one is refused and the ticket counts as credited in full; the
// credit note itself, told by the tag on its total line, takes no credit note, total or partial.
TEST_F(Avoir, avoir_total_reconnu_sans_son_evenement) {
  const std::string evenements_chemin = recfile::resolve(data.file(Modclclry::nom_journal_evenements));
  std::filesystem::remove(evenements_chemin);
  ASSERT_TRUE(std::filesystem::create_directory(evenements_chemin));
  const avoir_ticket::Avoir premier = avoir_ticket::genere(k);
  ASSERT_TRUE(premier.ok);
  EXPECT_EQ(lignes_journal(), 8);
  const avoir_ticket::Avoir second = avoir_ticket::genere(k);
  EXPECT_FALSE(second.ok);
  EXPECT_EQ(lignes_journal(), 8);
  const avoir_ticket::Avoir d_avoir = avoir_ticket::genere(premier.derniere);
  EXPECT_FALSE(d_avoir.ok);
  EXPECT_EQ(d_avoir.erreur, editavoo_avoir::kRefusAvoirDAvoir);
  const editavoo_avoir::Resultat partiel =
      editavoo_avoir::genere(premier.derniere, "", "", {{premier.derniere - 1, 1.00}});
  EXPECT_FALSE(partiel.ok);
  EXPECT_EQ(partiel.erreur, editavoo_avoir::kRefusAvoirDAvoir);
  EXPECT_EQ(lignes_journal(), 8);
  CAISSE::EcritureJournal e;
  ASSERT_TRUE(e.ok());
  const editavoo_avoir::Repris r = editavoo_avoir::repris_par_avoirs(e, k);
  EXPECT_TRUE(r.entier);
  EXPECT_DOUBLE_EQ(r.montant, -25.00);
}

// A credit note numbered but not written (its payment annex cannot be written) voids its number
// with its event; the journal is left as it was.
TEST_F(Avoir, numero_annule_quand_l_avoir_n_est_pas_ecrit) {
  const long l = ecrit_journal(ticket(50, "05-03-2024", "#M#", 30.00, "CB 12.50|ESP17.50|"));
  const long lignes = lignes_journal();
  const std::string annexe = recfile::resolve(data.file("W_FIJO33.WDO"));
  std::filesystem::remove(annexe);
  ASSERT_TRUE(std::filesystem::create_directory(annexe));
  const avoir_ticket::Avoir r = avoir_ticket::genere(l);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(lignes_journal(), lignes);
  EXPECT_EQ(evenements("G5"), std::vector<std::string>{"G5Ticket n° 107 annulé : avoir non écrit"});
}

// A credit note's number is accounted for like a ticket's: its power-cut entry is written before
// the number is given and closed once the credit note is journalled; a credit note not written
// whose void cannot be written either says so, and its entry stays open for the next start.
TEST_F(Avoir, numero_d_avoir_dont_l_annulation_ne_peut_pas_etre_ecrite) {
  ASSERT_TRUE(avoir_ticket::genere(k).ok);
  EXPECT_EQ(secoupure::etat_ticket("00107"), "V");

  const long l = ecrit_journal(ticket(50, "05-03-2024", "#M#", 30.00, "CB 12.50|ESP17.50|"));
  const long lignes = lignes_journal();
  const std::string annexe = recfile::resolve(data.file("W_FIJO33.WDO"));
  std::filesystem::remove(annexe);
  ASSERT_TRUE(std::filesystem::create_directory(annexe));
  const std::string evenements_chemin = recfile::resolve(data.file(Modclclry::nom_journal_evenements));
  std::filesystem::rename(evenements_chemin, evenements_chemin + ".bak");
  ASSERT_TRUE(std::filesystem::create_directory(evenements_chemin));
  const avoir_ticket::Avoir r = avoir_ticket::genere(l);
  std::filesystem::remove(evenements_chemin);
  std::filesystem::rename(evenements_chemin + ".bak", evenements_chemin);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(lignes_journal(), lignes);
  EXPECT_NE(r.erreur.find("L'annulation du numéro 108 n'a pas pu être écrite"), std::string::npos) << r.erreur;
  EXPECT_EQ(secoupure::etat_ticket("00108"), " ");
  EXPECT_TRUE(evenements("G5").empty());
}

TEST_F(Avoir, avoir_total_du_ticket) {
  const long evenements_avant = evenements("B2").size();
  const avoir_ticket::Avoir r = avoir_ticket::genere(k);
  ASSERT_TRUE(r.ok) << r.erreur;
  EXPECT_EQ(r.numero, 107);
  EXPECT_EQ(r.lignes, 3);
  EXPECT_EQ(lignes_journal(), 8);

  struct Attendu {
    float quantite;
    double montant;
    std::string signe, marques;
  };
  const Attendu attendus[] = {{-2, -10.00, "-", "#PTS-12"}, {-1, -15.00, "+", ""}, {37, -25.00, "+", ""}};
  for (long i = 0; i < 3; ++i) {
    const enr_journal_ventes l = ligne(6 + i);
    SCOPED_TRACE(i);
    EXPECT_EQ(l.num_ticket, 107);
    EXPECT_EQ(l.date, "07-03-2024");
    EXPECT_EQ(l.heure, "10:15");
    EXPECT_EQ(l.quantite, attendus[i].quantite);
    EXPECT_EQ(l.montant, attendus[i].montant);
    EXPECT_EQ(txt::mid(l.libelle, 21, 1), attendus[i].signe);
    EXPECT_EQ(txt::trim(l.marques), attendus[i].marques);
  }
  EXPECT_EQ(ligne(8).type, "T");
  // The ticket's day-closure tag stays with the ticket's day.
  EXPECT_EQ(txt::trim(complement(8).texte), "~X=CUF~20.00~ ~X=AVT~05-03-202400000042~");
  EXPECT_TRUE(Modclclry::verifie_scellement().empty());

  EXPECT_EQ(stock(pain), 2);
  const std::vector<std::string> b2 = evenements("B2");
  ASSERT_EQ(static_cast<long>(b2.size()), evenements_avant + 1);
  EXPECT_EQ(b2.back(), "B2Facture N°: 00042 du 05-03-2024 sur Avoir Total N°: 00107 pour un Montant de : -25.00 EUR");

  const enr_fiche f = GES_CLI::lit_fiche_client(37);
  EXPECT_EQ(txt::mid(f.zone_compte, 21, 10), "4         ");
  EXPECT_EQ(txt::mid(f.zone_compte, 31, 10), "75.00     ");
  EXPECT_EQ(txt::mid(f.zone_compte, 51, 10), "-25.00    ");
  EXPECT_EQ(txt::mid(f.zone_compte, 61, 10), "20.00     ");
  EXPECT_EQ(txt::mid(f.zone_compte, 86, 8), " 18     ");
  EXPECT_EQ(txt::left(f.zone_longue, 4), "#03#");
}

TEST_F(Avoir, plusieurs_modes_et_credit_client) {
  client(12, "Martin", "Lyon", "40.00");
  std::vector<LigneJournal> t = ticket(50, "05-03-2024", "#M#", 30.00, "CB 12.50|ESP17.50|");
  t[1].l.lien = 12;
  const long l = ecrit_journal(t);
  std::vector<LigneJournal> c = ticket(51, "05-03-2024", "CRE", 30.00);
  c[1].l.lien = 12;
  const long lc = ecrit_journal(c);

  const avoir_ticket::Avoir r = avoir_ticket::genere(l);
  ASSERT_TRUE(r.ok) << r.erreur;
  const enr_journal_ventes tot = ligne(r.derniere);
  const long e = mm_ficajo::numero_lien(tot.detail_reglement);
  ASSERT_GT(e, 0);
  EXPECT_EQ(txt::trim(mm_ficajo::lit_annexe_reglement(e).texte), "CB -12.50|ESP-17.50|");
  EXPECT_EQ(mm_ficajo::lit_annexe_reglement(e).numero, r.derniere);
  EXPECT_EQ(txt::left(GES_CLI::lit_fiche_client(12).zone_compte, 10), "40.00     ");  // not a credit ticket

  ASSERT_TRUE(avoir_ticket::genere(lc).ok);
  EXPECT_EQ(txt::left(GES_CLI::lit_fiche_client(12).zone_compte, 10), "10.00     ");
  EXPECT_TRUE(Modclclry::verifie_scellement().empty());
}

TEST_F(Avoir, lignes_inversees) {
  struct Cas {
    std::string libelle, marques;
    std::string signe, marques_attendues;
    double points;
  };
  const Cas cas[] = {
      {"Pain                +10.00", "#PTS12", "-", "#PTS-12", 12},
      {"Retour              -5.00", "#PTS-3 #N0123 x", "+", "#PTS3 #N012-3 x", -3},
      {"Table", "#N000", "+", "#N000", 0},
  };
  for (const Cas& c : cas) {
    enr_journal_ventes l;
    l.libelle = c.libelle;
    l.marques = c.marques;
    l.type = "L";
    l.quantite = 2;
    double points = 0;
    const enr_journal_ventes a = avoir_ticket::ligne_inversee(l, 9, "07-03-2024", "10:15:00", points);
    SCOPED_TRACE(c.libelle);
    EXPECT_EQ(txt::mid(a.libelle, 21, 1), c.signe);
    EXPECT_EQ(txt::trim(a.marques), c.marques_attendues);
    EXPECT_EQ(points, c.points);
    EXPECT_EQ(a.quantite, -2);
  }
}

TEST_F(Avoir, double_confirmation_refusee_rien_ecrit) {
  const std::string journal = testsupport::read_all(data.file(CAISSE::nom_journal));
  host->respond("doubleoui", [](ui::Driver& d) {
    EXPECT_EQ(g.msg_texte, "Confirmez la génération d'un avoir pour le ticket N° 00042 du 05-03-2024 ?");
    g.msg_texte = "";
    d.form().unload();
  });
  avoir_ticket::genere_avoir(k, "05-03-2024", "00042");
  EXPECT_EQ(testsupport::read_all(data.file(CAISSE::nom_journal)), journal);
  EXPECT_EQ(Modclclry::lit_valeur_cachee(9, 2, 8), "--00106 ");

  host->respond("doubleoui", [](ui::Driver& d) {
    g.msg_texte = "OUI";
    d.form().unload();
  });
  std::string question;
  host->respond("form97", [&](ui::Driver& d) {
    question = g.msg_texte;
    g.msg_reponse = 7;
    d.form().unload();
  });
  avoir_ticket::genere_avoir(k, "05-03-2024", "00042");
  EXPECT_EQ(question, "2 lignes générée(s), voulez vous imprimer l'avoir ?");
  EXPECT_EQ(g.num_ticket_document, 107);
  EXPECT_EQ(g.date_document, "");
}

TEST_F(Avoir, avoirs_et_ventes_de_deux_processus) {
  constexpr int tours = 15;
  // A ticket is credited once: each turn credits a ticket of its own.
  std::vector<long> totaux;
  for (int i = 0; i < tours; ++i) totaux.push_back(ecrit_journal(le_ticket_a_crediter(300 + i)));
  const long avant = lignes_journal();
  testsupport::en_parallele(2, [&](int p) {
    int echecs = 0;
    for (int i = 0; i < tours; ++i) {
      if (p == 0) echecs += avoir_ticket::genere(totaux[i]).ok ? 0 : 1;
      else echecs += ecrit_journal(ticket(500 + i, "07-03-2024", "ESP")) > 0 ? 0 : 1;
    }
    return echecs;
  });
  const long n = lignes_journal();
  ASSERT_EQ(n, avant + tours * 3 + tours * 2);
  // Each credit note's three lines and each ticket's two lines follow one another.
  std::map<int32_t, std::vector<long>> par_numero;
  for (long i = avant + 1; i <= n; ++i) par_numero[ligne(i).num_ticket].push_back(i);
  EXPECT_EQ(par_numero.size(), static_cast<size_t>(2 * tours));
  for (const auto& [numero, lignes] : par_numero) {
    EXPECT_EQ(lignes.size(), numero >= 500 ? 2u : 3u) << numero;
    EXPECT_EQ(lignes.back() - lignes.front() + 1, static_cast<long>(lignes.size())) << numero;
    EXPECT_EQ(ligne(lignes.back()).type, "T") << numero;
  }
  EXPECT_TRUE(Modclclry::verifie_scellement().empty());
}

}  // namespace
