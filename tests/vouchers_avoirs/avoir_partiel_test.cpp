// The partial credit note of a recorded ticket: the lines written and sealed, the stock, the
// admission-ticket movements, the multi-stock, the points tag, the customer's counters and the
// event; the screen's choices, refusals and amounts; two processes writing the journal at once.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <map>

#include "common/datafiles/CAISSE_stock.h"
#include "common/base/cp1252.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/gesart.h"
#include "common/integrity/Modclclry.h"
#include "common/stores/m_switchi.h"
#include "common/tillservices/CAISSE_services.h"
#include "tests/support/arret.h"
#include "tests/support/postes.h"
#include "tests/ticket_journal/fixture.h"
#include "till/vouchers/editavoo.h"
#include "till/vouchers/editavoo_avoir.h"

namespace {

class AvoirPartiel : public TicketsTest {
 protected:
  // Journal line of ticket 370's total. Its bread, wine and discount lines are total_ligne - 3, -
  // 2 and - 1, that is 3, 4 and 5.
  long total_ligne = 0;
  int32_t pain = 0, vin = 0;

  void SetUp() override {
    TicketsTest::SetUp();
    g.devise_libelle = "€";
    // The last number taken is 370, so the first credit note gets 371. Refusal tests read this
    // value back to show that no number was used; it comes back on 8 characters, hence the
    // trailing blank they expect.
    ASSERT_TRUE(Modclclry::ecrit_valeur_cachee(9, 2, 8, "--00370"));
    X_CAIS_22::ferme_index();
    gesart::ferme_fichier_articles();
    ASSERT_TRUE(gesart::ouvre_fichier_articles());
    pain = article("PAIN", 12.50);
    vin = article("VIN", 10.00);
    regle_article(vin, "0", 3);
    client(5, "Durand", "Paris");
    // Opening counters: purchases 100.00, loyalty total 40.00, 30 points, 5 visits. Later
    // expectations are these figures less what was credited.
    GES_CLI::modifie_fiche_client(5, [](enr_fiche& f) {
      ecrit_sous_champ(f.zone_compte, compte_fiche::cumul_achats, "100.00");
      ecrit_sous_champ(f.zone_compte, compte_fiche::cumul_fidelite, "40.00");
      ecrit_sous_champ(f.zone_compte, compte_fiche::points_client, " 30");
      f.zone_longue = "#05#";
      return true;
    });
    ASSERT_GT(ecrit_journal(ticket(369, "20-12-2014", "ESP")), 0);
    total_ligne = ticket_pain_vin(370);
    // Ticket 369 takes two lines and ticket 370 four. Setup stops here if that changes, because
    // the literal line numbers in the tests would then point at other lines.
    ASSERT_EQ(total_ligne, 6);
    heure(10, 15);
  }
  // Ticket `numero` of 20-12-2014: bread 12.50, 3 wines 30.00 (location A00001), a discount of
  // 5.00, total 37.50 paid by card by customer 5. Its total line.
  long ticket_pain_vin(int32_t numero) {
    LigneJournal a = le(vente(numero, "Pain", "A", 12.50, "", "", "PAIN"), "20-12-2014");
    a.l.quantite = 1;
    // The label has fixed columns: the name on 20 characters, the sign in column 21, the amount
    // right-aligned in columns 22 to 29. The credit note's label is checked at the same columns.
    a.l.libelle = txt::pad_right("Pain", 20) + "+" + txt::pad_left("12.50", 8);
    LigneJournal b = le(vente(numero, "Vin", "B", 30.00, "#PTS9 #_A00001", "", "VIN"), "20-12-2014");
    b.l.quantite = 3;
    b.l.libelle = txt::pad_right("Vin", 20) + "+" + txt::pad_left("30.00", 8);
    LigneJournal r = le(vente(numero, "Remise", "A", -5.00, "", "", ""), "20-12-2014");
    r.l.libelle = txt::pad_right("Remise", 20) + "-" + txt::pad_left("5.00", 8);
    LigneJournal t = le(total(numero, "CB ", 37.50, "", "#PTS12 #X"), "20-12-2014");
    // On a total line the quantity field carries the customer number, here customer 5, not a count
    // of units.
    t.l.quantite = 5;
    return ecrit_journal({a, b, r, t});
  }
  static void heure(int h, int m) {
    // The hour and minute are captured by value because the clock is called long after this
    // function has returned.
    dates::set_clock([=] { return dates::DateTime{{2026, 12, 17}, h, m, 0}; });
  }
  static void regle_article(int32_t n, const std::string& mode, int16_t points, bool billet = false) {
    ASSERT_TRUE(GES_ART::enregistre_article(n, [&](enr_article& a, enr_article_ext& e) {
      ecrit_sous_champ(a.zone_infos, infos_article::mode_stock, mode);
      a.points_fidelite = points;
      // The marker starts at column 121 of the field. With billet false the field is not touched,
      // so this call does not take away a marker set earlier.
      if (billet) e.zone_complement = txt::pad_right(std::string(120, ' ') + "#BILLET#", 450);
    }));
  }
  // Article n is stored at record n + 1.
  static enr_article fiche(int32_t n) { return enr_article::read(gesart::fichier_articles(), n + 1); }
};

TEST_F(AvoirPartiel, UneLigneCrediteeDonneEnteteLigneEtTotalScelles) {
  g.utilisateur_fichier = 4;
  g.num_poste = 2;
  const editavoo_avoir::Resultat r = editavoo_avoir::genere(total_ligne, "000370", "20-12-2014", {{3, 12.50}});
  ASSERT_TRUE(r.ok) << r.erreur;
  EXPECT_EQ(r.numero, 371);
  EXPECT_EQ(lignes_journal(), total_ligne + 3);

  const enr_journal_ventes h = ligne(7);
  EXPECT_EQ(txt::trim(h.libelle), "Avoir:370 du 20-12");
  EXPECT_EQ(h.code, "A  ");
  EXPECT_EQ(h.type, "L");
  EXPECT_EQ(h.num_ticket, 371);
  EXPECT_EQ(h.montant, 0);
  EXPECT_EQ(h.date, "17-12-2026");
  // The header's marks as every line's: operator, post, the ticket's customer, no deliverer.
  EXPECT_EQ(txt::rtrim(h.marques), "0402:000005:  :");

  const enr_journal_ventes c = ligne(8);
  EXPECT_EQ(c.montant, -12.50);
  // The bread was sold as 1 unit, so the credit carries -1. The minus sign is repeated in the
  // label's column 21, where the sale had a plus.
  EXPECT_EQ(c.quantite, -1);
  EXPECT_EQ(txt::mid(c.libelle, 21, 1), "-");
  EXPECT_EQ(txt::mid(c.libelle, 22, 8), "   12.50");
  EXPECT_EQ(txt::trim(c.reference), "PAIN");

  const enr_journal_ventes t = ligne(9);
  EXPECT_EQ(t.type, "T");
  EXPECT_EQ(t.montant, -12.50);
  // The customer number is carried over from the ticket's total as it is; it is not negated like
  // the quantity of a credited line.
  EXPECT_EQ(t.quantite, 5);
  EXPECT_EQ(txt::mid(t.libelle, 21, 1), "-");
  EXPECT_EQ(txt::trim(t.marques), "#X");  // no points on bread: the ticket's tag is blanked
  EXPECT_TRUE(Modclclry::verifie_scellement().empty());

  const std::vector<std::string> b2 = evenements("B2");
  ASSERT_FALSE(b2.empty());
  EXPECT_EQ(b2.back(), "B2Facture N°: 00370 du 20-12-2014 sur Avoir Partiel N°: 00371 pour un Montant de : -12.50 €");

  const enr_fiche f = GES_CLI::lit_fiche_client(5);
  // 100.00 - 12.50 = 87.50 for purchases and 40.00 - 12.50 = 27.50 for the loyalty total. The
  // points stay at 30 because bread earns none, and the visits go from 5 to 4.
  EXPECT_EQ(txt::mid(f.zone_compte, 31, 10), "87.50     ");
  EXPECT_EQ(txt::mid(f.zone_compte, 61, 10), "27.50     ");
  EXPECT_EQ(txt::mid(f.zone_compte, 86, 8), " 30     ");
  EXPECT_EQ(txt::left(f.zone_longue, 4), "#04#");
}

// A third of a 3-unit line: the whole quantity goes back, by the article's stock mode.
TEST_F(AvoirPartiel, StockPointsEtEmplacementSelonLeMode) {
  struct Cas {
    std::string mode;
    float stock, sorties, emplacement;
    std::string marques;
  };
  // Wine earns 3 points a unit, so 3 units take back 9. Mode "1" moves neither stock nor points,
  // and mode "2" moves the article's stock like "0" and the location's stock as well.
  const Cas cas[] = {
      {"0", 3, -3, 0, "#X #PTS-9"},
      {"1", 0, 0, 0, "#X"},
      {"2", 3, -3, 3, "#X #PTS-9"},
  };
  int32_t numero = 380;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.mode);
    regle_article(vin, c.mode, 3);
    // The article's figures build up from one case to the next, so each case compares the change
    // and not the total.
    const float stock = fiche(vin).stock, sorties = fiche(vin).cumul_sorties;
    // A new ticket for each case: once 10.00 of a wine line is credited its 3 units are all
    // returned, and a second credit on it would be refused.
    const long fin = ticket_pain_vin(++numero);
    const editavoo_avoir::Resultat r = editavoo_avoir::genere(fin, txt::zeros(numero, 6), "20-12-2014", {{fin - 2, 10.00}});
    ASSERT_TRUE(r.ok) << r.erreur;
    EXPECT_EQ(ligne(r.premiere + 1).quantite, -3);
    EXPECT_EQ(ligne(r.premiere + 1).montant, -10.00);
    EXPECT_EQ(fiche(vin).stock - stock, c.stock);
    EXPECT_EQ(fiche(vin).cumul_sorties - sorties, c.sorties);
    EXPECT_EQ(txt::trim(ligne(r.derniere).marques), c.marques);
  }
  // Mode "2" added 3 at location "A00001" once.
  ASSERT_TRUE(CAISSE::ouvre_multistock());
  // The first movement is at record 2.
  const enr_mouvement_stock m = enr_mouvement_stock::read(CAISSE::fichier_multistock(), 2);
  EXPECT_EQ(m.emplacement, "A00001");
  EXPECT_EQ(m.quantite_mouvement, 3);
  CAISSE::ferme_multistock();
}

TEST_F(AvoirPartiel, BilletsPointsEtClient) {
  // The marker on the wine is what makes the credit note also write an admission-ticket movement,
  // in a file named after the article.
  regle_article(vin, "0", 3, true);
  g.num_poste = 0;
  // 12.50 of bread and 20.00 of wine make 32.50. The wine is credited for 20.00 of its 30.00, yet
  // all 3 units and their 9 points go back.
  const editavoo_avoir::Resultat r =
      editavoo_avoir::genere(total_ligne, "000370", "20-12-2014", {{3, 12.50}, {4, 20.00}});
  ASSERT_TRUE(r.ok) << r.erreur;
  EXPECT_EQ(r.lignes, 2);
  EXPECT_EQ(txt::trim(ligne(r.derniere).marques), "#X #PTS-9");
  EXPECT_EQ(ligne(r.derniere).montant, -32.50);

  recfile::File billets(data.file("B_VIN.wd3"), 64);
  // Record 1 holds the number of movements and the movement itself follows at record 2. With post
  // 0 the reason starts with "00".
  ASSERT_EQ(recfile::get_i32(billets.read(1), CAISSE::offset_nb_mouvements), 1);
  const enr_mouvement_stock m = enr_mouvement_stock::read(billets, 2);
  EXPECT_EQ(txt::trim(m.emplacement), "00000");
  EXPECT_EQ(m.quantite_mouvement, -3);
  EXPECT_EQ(txt::trim(m.reference_article), "VIN");
  EXPECT_EQ(txt::trim(m.motif), "00:(ANNU)");

  const enr_fiche f = GES_CLI::lit_fiche_client(5);
  // 30 - 9 = 21 points, and 100.00 - 32.50 = 67.50 of purchases.
  EXPECT_EQ(txt::mid(f.zone_compte, 86, 8), " 21     ");
  EXPECT_EQ(txt::mid(f.zone_compte, 31, 10), "67.50     ");
}

TEST_F(AvoirPartiel, MarquesDuTotal) {
  struct Cas {
    std::string marques;
    double points;
    std::string attendu;
  };
  // The ticket's own points tag is dropped wherever it stands and the other marks are kept. The
  // new tag goes last, and zero points add none: "#A #PTS4" with 0 gives "#A".
  const Cas cas[] = {
      {"#PTS12 #X", -6, "#X #PTS-6"},
      {"#PTS12", 0, ""},
      {"#X", -3, "#X #PTS-3"},
      {"#A #PTS4", 0, "#A"},
  };
  for (const Cas& c : cas) EXPECT_EQ(txt::trim(editavoo_avoir::marques_total(c.marques, c.points)), c.attendu) << c.marques;
}

TEST_F(AvoirPartiel, DateSelonLHeureDeChangementDeJour) {
  // With the value 4, the whole of hour 4 still belongs to the day before: 4:59 gives the 16th and
  // 5:00 the 17th. The comparison is on the hour, not on 4:00 sharp.
  CAIS_INI::ecrit_parametre(1294, "4");
  struct Cas {
    int h, m;
    std::string date;
  };
  int32_t numero = 380;
  for (const Cas& c : {Cas{3, 30, "16-12-2026"}, Cas{4, 59, "16-12-2026"}, Cas{5, 0, "17-12-2026"}}) {
    heure(c.h, c.m);
    const long fin = ticket_pain_vin(++numero);
    const editavoo_avoir::Resultat r = editavoo_avoir::genere(fin, txt::zeros(numero, 6), "20-12-2014", {{fin - 3, 12.50}});
    ASSERT_TRUE(r.ok) << r.erreur;
    // Header, credited line and total must all bear the same business date.
    for (long i = r.premiere; i <= r.derniere; ++i) EXPECT_EQ(ligne(i).date, c.date) << c.h << ":" << c.m;
  }
}

// A line of another ticket or the total line itself is not credited: nothing is written.
TEST_F(AvoirPartiel, LigneHorsDuTicketRefusee) {
  const std::string journal = testsupport::read_all(data.file(CAISSE::nom_journal));
  for (long i : {1L, 6L, 40L}) {
    const editavoo_avoir::Resultat r = editavoo_avoir::genere(total_ligne, "000370", "20-12-2014", {{i, 1.00}});
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.erreur.empty());
  }
  EXPECT_EQ(testsupport::read_all(data.file(CAISSE::nom_journal)), journal);
  EXPECT_EQ(Modclclry::lit_valeur_cachee(9, 2, 8), "--00370 ");
}

// Over all its credit notes a line never gives back more than was sold; a refused request
// writes nothing and takes no number. Two breads of one unit are two lines of the same kind.
TEST_F(AvoirPartiel, UneLigneNeRendJamaisPlusQueLaQuantiteVendue) {
  LigneJournal p1 = le(vente(390, "Pain", "A", 12.50, "", "", "PAIN"), "20-12-2014");
  p1.l.quantite = 1;
  LigneJournal t = le(total(390, "CB ", 25.00, "", ""), "20-12-2014");
  const long fin = ecrit_journal({p1, p1, t});
  struct Cas {
    const char* nom;
    long total;
    std::string numero;
    std::vector<editavoo_avoir::LigneCreditee> lignes;
    bool ok;
  };
  // The cases depend on their order, since accepted credits stay in the journal. The first gives
  // back 10.00 but all 3 units, so the second has nothing left to return. In the third, 6.00 +
  // 6.50 equals the price, yet it would return the single bread twice; the fourth then succeeds,
  // showing that the refused request used nothing up. On ticket 390 the two equal lines allow two
  // returns and no third.
  const Cas cas[] = {
      {"un tiers du vin", total_ligne, "000370", {{4, 10.00}}, true},
      {"le vin encore", total_ligne, "000370", {{4, 10.00}}, false},
      {"le pain, puis le pain deux fois", total_ligne, "000370", {{3, 6.00}, {3, 6.50}}, false},
      {"le pain", total_ligne, "000370", {{3, 12.50}}, true},
      {"un pain sur deux", fin, "000390", {{fin - 2, 12.50}}, true},
      {"le second pain", fin, "000390", {{fin - 1, 12.50}}, true},
      {"un troisième pain", fin, "000390", {{fin - 1, 1.00}}, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Taken again for each case, because an accepted credit changes both the journal and the
    // number.
    const std::string journal = testsupport::read_all(data.file(CAISSE::nom_journal));
    const std::string numero = Modclclry::lit_valeur_cachee(9, 2, 8);
    const editavoo_avoir::Resultat r = editavoo_avoir::genere(c.total, c.numero, "20-12-2014", c.lignes);
    EXPECT_EQ(r.ok, c.ok) << r.erreur;
    if (c.ok) continue;
    EXPECT_NE(r.erreur.find("a déjà été créditée : un avoir ne peut pas rendre plus que la quantité vendue."),
              std::string::npos)
        << r.erreur;
    EXPECT_EQ(testsupport::read_all(data.file(CAISSE::nom_journal)), journal);
    EXPECT_EQ(Modclclry::lit_valeur_cachee(9, 2, 8), numero);
  }
}

// The points the ticket earned by amount (one a step of 10.00) go back with the amount credited,
// by what the ticket keeps: 37.50 earned 3, 25.00 keeps 2, 5.00 keeps 0.
TEST_F(AvoirPartiel, PointsGagnesParMontantRepris) {
  m_switchi::ecrit_switch(163, 1);
  // One point for each full step of 10.00: the step is on the first 10 characters and the points
  // per step follow.
  CAIS_INI::ecrit_parametre(1962, txt::pad_right("10", 10) + "1");
  editavoo_avoir::Resultat r = editavoo_avoir::genere(total_ligne, "000370", "20-12-2014", {{3, 12.50}});
  ASSERT_TRUE(r.ok) << r.erreur;
  EXPECT_EQ(txt::trim(ligne(r.derniere).marques), "#X #PTS-1");
  // This credit starts from the 25.00 left by the first one, not from 37.50. What remains falls to
  // 5.00, so the 2 points still kept by amount go back too.
  r = editavoo_avoir::genere(total_ligne, "000370", "20-12-2014", {{4, 20.00}});
  ASSERT_TRUE(r.ok) << r.erreur;
  EXPECT_EQ(txt::trim(ligne(r.derniere).marques), "#X #PTS-11");  // 9 per unit, 2 by amount
  // 30 - 1 - 11 = 18 after both credit notes.
  EXPECT_EQ(txt::mid(GES_CLI::lit_fiche_client(5).zone_compte, 86, 8), " 18     ");
  m_switchi::ecrit_switch(163, 0);
}

// The journal full once the credit note has its number (the process may not grow a file past
// the journal's size, as a disk full at that moment): nothing is counted and the number is voided
// with its event, so the numbering has no gap.
TEST_F(AvoirPartiel, UnJournalPleinApresLeNumeroAnnuleLeNumero) {
  const long lignes = lignes_journal();
  // The size is read before the credit note, so the limit set below leaves no room for even one
  // more byte in the journal.
  const auto taille = static_cast<rlim_t>(std::filesystem::file_size(recfile::resolve(data.file("W_CAI028.WDO"))));
  testsupport::tue_pendant(
      [&] {
        ::signal(SIGXFSZ, SIG_IGN);
        // SIGXFSZ would by default kill the process at the first write past the limit. Ignored, it
        // lets the write fail with an error that genere can handle. The limit covers every file of
        // the process, but files still smaller than the journal can be written, which the number
        // and its event need.
        rlimit limite{};
        ::getrlimit(RLIMIT_FSIZE, &limite);
        limite.rlim_cur = taille;
        ::setrlimit(RLIMIT_FSIZE, &limite);
        editavoo_avoir::genere(total_ligne, "000370", "20-12-2014", {{3, 12.50}});
      },
      -1);
  EXPECT_EQ(lignes_journal(), lignes);
  // The number stays used: the counter is not put back to 370, and the event accounts for 371.
  EXPECT_EQ(txt::trim(Modclclry::lit_valeur_cachee(9, 2, 8)), "--00371");
  const std::vector<std::string> g5 = evenements("G5");
  EXPECT_EQ(g5, std::vector<std::string>{"G5Ticket n° 371 annulé : avoir non écrit"});
}

// Once the credit note is counted, what cannot follow is told and recorded: each failure forced
// by a folder standing where the file should be.
TEST_F(AvoirPartiel, CeQuiNeSuitPasLAvoirCompteEstDitEtNote) {
  // Mode "2" with the admission marker makes a single wine credit touch the ticket movements, the
  // location stock and the customer's points, so one setup serves all the cases.
  regle_article(vin, "2", 3, true);
  struct Cas {
    const char* nom;
    std::string fichier;
    std::string manque;
    bool journal_evenements;  // recorded there, else in the day log
  };
  const Cas cas[] = {
      {"billets", "B_VIN.wd3", "mouvement de billets non écrit, article VIN", true},
      {"emplacements", CAISSE::nom_multistock, "stock de l'emplacement A00001 non rendu, article VIN", true},
      {"client", GES_CLI::nom_clients, "points et compteurs du client non mis à jour", true},
      {"événement", Modclclry::nom_journal_evenements, "événement de l'avoir non écrit", false},
  };
  int32_t numero = 380;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const long fin = ticket_pain_vin(++numero);
    ASSERT_TRUE(GES_CLI::ouvre_clients());  // the channel stays on the file moved aside
    const std::string chemin = recfile::resolve(data.file(c.fichier));
    std::filesystem::remove(chemin + ".bak");
    // The file may not exist yet, and then there is nothing to move aside. A leftover .bak is
    // removed first so that the later restore cannot bring back an older file.
    if (std::filesystem::exists(chemin)) std::filesystem::rename(chemin, chemin + ".bak");
    ASSERT_TRUE(std::filesystem::create_directory(chemin));
    std::vector<std::string> vus;  // the customer file's own report
    // A responder is set for the customer case alone, as that is the one failure that also shows a
    // box.
    if (c.fichier == GES_CLI::nom_clients)
      host->respond("form97", [&](ui::Driver& d) {
        vus.push_back(g.msg_texte);
        d.form().unload();
      });
    const editavoo_avoir::Resultat r = editavoo_avoir::genere(fin, txt::zeros(numero, 6), "20-12-2014", {{fin - 2, 10.00}});
    // The folder must go and the file come back before the checks: they read the event journal,
    // and the next case writes a new ticket and blocks another file.
    std::filesystem::remove(chemin);
    if (std::filesystem::exists(chemin + ".bak")) std::filesystem::rename(chemin + ".bak", chemin);
    // The credit note still counts as done; the failure comes back as a warning and not as an
    // error.
    ASSERT_TRUE(r.ok) << r.erreur;
    EXPECT_EQ(vus.size(), c.fichier == GES_CLI::nom_clients ? 1u : 0u);
    ASSERT_EQ(r.avertissements.size(), 1u) << ::testing::PrintToString(r.avertissements);
    EXPECT_TRUE(txt::starts_with(r.avertissements[0], c.manque)) << r.avertissements[0];
    const std::string note = "Avoir N°: " + txt::zeros(r.numero, 5) + " : " + r.avertissements[0];
    if (c.journal_evenements) {
      const std::vector<std::string> b2 = evenements("B2");
      ASSERT_FALSE(b2.empty());
      EXPECT_EQ(b2.back(), "B2" + note);
    } else {
      // With the event journal itself blocked, the note goes to the day log. That log holds the
      // text in code page 1252 and cut to 50 characters, so the expected text is cut and converted
      // the same way.
      const std::string jour = testsupport::read_all(data.file(CAISSE::nom_journal_jour()));
      EXPECT_NE(jour.find(cp1252::encode(txt::left(note, 50))), std::string::npos) << jour;
    }
  }
}

// ---- The screen ----

class EcranAvoirPartiel : public AvoirPartiel {
 protected:
  // Opens the screen on ticket 370 and runs `pendant` inside it.
  void ouvre(const std::string& titre, std::function<void(ui::Driver&)> pendant) {
    // The screen takes its ticket from this global, as date|number, so it has to be set before the
    // screen is shown.
    g.titre_dialogue = titre;
    host->respond("editavoo", std::move(pendant));
    ui::the<editavoo>().show_modal();
  }
};

TEST_F(EcranAvoirPartiel, LignesChoisiesEtSommes) {
  std::vector<std::string> messages;
  auto note = [&](ui::Driver& d) {
    messages.push_back(g.msg_texte);
    d.form().unload();
  };
  ouvre("20-12-2014|000370", [&](ui::Driver& d) {
    EXPECT_EQ(d.caption("Label4"), "37.50");
    editavoo& e = ui::the<editavoo>();
    // In the grid, column 1 is the line's amount, column 2 the tick and column 3 the amount to
    // credit.
    EXPECT_EQ(e.g1.text_matrix(1, 1), " 12.50");
    EXPECT_EQ(e.g1.text_matrix(3, 1), " -5.00");
    EXPECT_EQ(e.g1.text_matrix(4, 0), "");  // the total line is not listed

    host->respond("form97", note);
    d.click("bt_prog", 0);
    EXPECT_EQ(messages.back(), "Vous n'avez pas sélectionné de ligne !");

    d.click_cell("g1", 1, 2);
    EXPECT_EQ(e.g1.text_matrix(1, 3), " 12.50");
    // Label5 is the credit note's amount with its sign, and Label6 what the ticket keeps: 37.50 -
    // 12.50 = 25.00.
    EXPECT_EQ(d.caption("Label5"), "-12.50");
    EXPECT_EQ(d.caption("Label6"), "25.00");

    struct Cas {
      int row;
      std::string tape;
      std::string somme;  // column 3 afterwards
      bool refuse;
    };
    // An amount must have the line's sign and not exceed it in size, so the discount of -5.00
    // accepts -3 but refuses 3 and -5.01. A refusal leaves the former amount in place, which ties
    // each case to the one before. A decimal comma is accepted, and an empty entry counts as 0.00.
    const Cas cas[] = {
        {1, "12.51", " 12.50", true}, {1, "-5", " 12.50", true},   {1, "12,50", " 12.50", false},
        {1, "4", " 4.00", false},     {3, "-3", " -3.00", false},  {3, "3", " -3.00", true},
        {3, "-5.01", " -3.00", true}, {1, "", " 0.00", false},
    };
    for (const Cas& c : cas) {
      SCOPED_TRACE(c.tape);
      host->respond("form97", [&](ui::Driver& m) {
        g.msg_texte = c.tape;
        m.form().unload();
      });
      // The entry and the refusal are both form97 boxes, so the refusal's responder is registered
      // second, in the order they open.
      if (c.refuse) host->respond("form97", note);
      messages.clear();
      d.click_cell("g1", c.row, 3);
      EXPECT_EQ(e.g1.text_matrix(c.row, 3), c.somme);
      EXPECT_EQ(messages.empty() ? "" : messages.back(), c.refuse ? "Somme supérieure !" : "");
    }
    d.click_cell("g1", 3, 2);  // ticked: the whole line again
    EXPECT_EQ(e.g1.text_matrix(3, 3), " -5.00");
    host->respond("form97", [](ui::Driver& m) {
      g.msg_texte = "-3";
      m.form().unload();
    });
    d.click_cell("g1", 3, 3);
    // Crediting -3.00 of a discount makes the credit note positive: the sign is the reverse of the
    // 0.00 - 3.00 chosen.
    EXPECT_EQ(d.caption("Label5"), "3.00");  // row 1 now credits 0.00
    d.click_cell("g1", 3, 2);  // unticked: its amount goes
    EXPECT_EQ(e.g1.text_matrix(3, 3), "");
    EXPECT_EQ(d.caption("Label5"), "0.00");
    d.click("bt_prog", 1);
  });
}

TEST_F(EcranAvoirPartiel, TicketsRefuses) {
  struct Cas {
    std::string code, libelle;
  };
  // Two tickets are refused for their payment code, the third for the text of its first line
  // although its code is the "ESP" used elsewhere.
  const Cas cas[] = {{"#M#", "Pain"}, {"CRE", "Pain"}, {"ESP", "(Regl:CREDIT 5)"}};
  int32_t numero = 400;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.code + c.libelle);
    std::vector<LigneJournal> t = ticket(++numero, "21-12-2014", c.code);
    t[0].l.libelle = txt::pad_right(c.libelle, 20) + "+" + txt::pad_left("20.00", 8);
    ASSERT_GT(ecrit_journal(t), 0);
    std::string vu;
    host->respond("form97", [&](ui::Driver& d) {
      vu = g.msg_texte;
      d.form().unload();
    });
    // Stays false if the refusal comes before the screen is shown, since the responder runs inside
    // the open screen.
    bool ouvert = false;
    g.titre_dialogue = "21-12-2014|" + txt::zeros(numero, 6);
    host->respond("editavoo", [&](ui::Driver&) { ouvert = true; });
    ui::the<editavoo>().show_modal();
    EXPECT_EQ(vu, "Vous ne pouvez pas faire d'avoir partiel sur ce ticket (Gestion de crédit ou règlement multiples), "
                  "faites des retours manuels d'articles !");
    EXPECT_FALSE(ouvert);
  }
}

TEST_F(EcranAvoirPartiel, ConfirmationRefuseeRienEcritPuisAcceptee) {
  const std::string journal = testsupport::read_all(data.file(CAISSE::nom_journal));
  ouvre("20-12-2014|000370", [&](ui::Driver& d) {
    d.click_cell("g1", 1, 2);
    host->respond("doubleoui", [](ui::Driver& m) {
      EXPECT_EQ(g.msg_texte, "Confirmez la génération d'un avoir pour un montant de -12.50 ?");
      // An emptied answer is a refusal; the second pass below types "OUI".
      g.msg_texte = "";
      m.form().unload();
    });
    d.click("bt_prog", 0);
  });
  EXPECT_EQ(testsupport::read_all(data.file(CAISSE::nom_journal)), journal);
  EXPECT_EQ(Modclclry::lit_valeur_cachee(9, 2, 8), "--00370 ");

  std::string question;
  ouvre("20-12-2014|000370", [&](ui::Driver& d) {
    d.click_cell("g1", 1, 2);
    d.click_cell("g1", 2, 2);
    host->respond("doubleoui", [](ui::Driver& m) {
      g.msg_texte = "OUI";
      m.form().unload();
    });
    host->respond("form97", [&](ui::Driver& m) {
      question = g.msg_texte;
      // 7 answers no to printing. The credit note is already written by then, so its number and
      // lines are still expected.
      g.msg_reponse = 7;
      m.form().unload();
    });
    d.click("bt_prog", 0);
  });
  EXPECT_EQ(question, "2 lignes générée(s), voulez vous imprimer l'avoir ?");
  EXPECT_EQ(g.num_ticket_document, 371);
  // The question counts the 2 credited lines; the journal also gains the header and the total,
  // hence 4.
  EXPECT_EQ(lignes_journal(), total_ligne + 4);
}

TEST_F(AvoirPartiel, AvoirsEtVentesDeDeuxProcessus) {
  constexpr int tours = 12;
  // A ticket each: a line is credited once.
  std::vector<long> fins;
  for (int i = 0; i < tours; ++i) fins.push_back(ticket_pain_vin(600 + i));
  const long avant = lignes_journal();
  // One process writes credit notes while the other writes ordinary tickets, and each returns how
  // many of its own writes failed.
  testsupport::en_parallele(2, [&](int p) {
    int echecs = 0;
    for (int i = 0; i < tours; ++i) {
      if (p == 0)
        echecs += editavoo_avoir::genere(fins[static_cast<size_t>(i)], txt::zeros(600 + i, 6), "20-12-2014",
                                         {{fins[static_cast<size_t>(i)] - 3, 1.00}}).ok ? 0 : 1;
      else echecs += ecrit_journal(ticket(500 + i, "17-12-2026", "ESP")) > 0 ? 0 : 1;
    }
    return echecs;
  });
  ASSERT_FALSE(HasFatalFailure());
  const long n = lignes_journal();
  // 12 credit notes of 3 lines and 12 tickets of 2 lines: 36 + 24 = 60 new lines, none lost or
  // overwritten.
  ASSERT_EQ(n, avant + tours * 3 + tours * 2);
  std::map<int32_t, std::vector<long>> par_numero;
  for (long i = avant + 1; i <= n; ++i) par_numero[ligne(i).num_ticket].push_back(i);
  // The lines of one number must be adjacent. A gap would mean that the other process wrote in the
  // middle of a document.
  for (const auto& [numero, lignes] : par_numero)
    for (size_t j = 1; j < lignes.size(); ++j) EXPECT_EQ(lignes[j], lignes[j - 1] + 1) << numero;
  EXPECT_TRUE(Modclclry::verifie_scellement().empty());
}

}  // namespace
