// The day X and Z report: the exact receipt, the carried cash balance, the duplicate totals, the
// copies and the text copy, the negative lines, and the rules of the journal walk.
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "common/base/cp1252.h"
#include "common/datafiles/Module7.h"
#include "common/datafiles/index_jour.h"
#include "common/integrity/Modclclry.h"
#include "common/peripherals/logoimp.h"
#include "common/peripherals/ticv.h"
#include "tests/support/pdf.h"
#include "rapports_fixture.h"

namespace {

const std::string tirets_rapport_jour_test(31, '-');
const std::string filet = std::string(21, ' ') + std::string(10, '-');

class RapportJour : public RapportsTest {
 protected:
  // The article "VASE" whose supplier, Poterie Dupont, is repaid 10 % of what it sells for.
  static void vase_reverse() {
    const int32_t n = article("VASE", 10);
    enr_article a = enr_article::read(gesart::fichier_articles(), n + 1);
    a.zone_infos = txt::pad_right(std::string(19, ' ') + "Poterie Dupont", 101);
    a.write(gesart::fichier_articles(), n + 1);
    enr_article_ext e = enr_article_ext::read(gesart::fichier_articles_ext(), n + 1);
    e.zone_complement = txt::pad_right(std::string(254, ' ') + txt::pad_right("10", 9) + txt::pad_right("0", 9), 450);
    e.write(gesart::fichier_articles_ext(), n + 1);
  }
  enr_journal_ventes ligne_journal(long n) const {
    recfile::File f(data.file("W_CAI028.WDO"), 192);
    return enr_journal_ventes::read(f, n + 1);
  }
};

TEST_F(RapportJour, EmptyJournalAndOneTicketByteForByte) {
  const std::vector<std::string> vide = {
      tirets_rapport_jour_test,
      "!  'X' à 14:32 le 05-01-2025  !",
      tirets_rapport_jour_test,
      "--- Récapitulatif / Familles---",
      filet,
      "Total de la journée.       0.00",
      " ",
      "Tickets    0 / Moyenne ",
      " ",
      filet,
      "Total encaissements :      0.00",
      " ",
      "*  Gestion de caisse Espèces  *",
      "*     Aucun 'Z' précédent     *",
      "Report Solde........       0.00",
      "Entrées Caisse......       0.00",
      "Sorties Caisse......       0.00",
      "Solde Fin...........       0.00",
      " ",
      "Crédits accordés....       0.00",
      "Règlement Crédits...       0.00",
      " ",
  };
  g.dernier_total_jour = 99;
  EXPECT_EQ(rapport('X'), vide);
  EXPECT_EQ(g.dernier_total_jour, 0);

  ASSERT_EQ(ecrit_journal({vente(1, "Coca", "A", 12), total(1, "ESP", 12)}), 2);
  const std::vector<std::string> un_ticket = {
      tirets_rapport_jour_test,
      "!  'X' à 14:32 le 05-01-2025  !",
      tirets_rapport_jour_test,
      txt::pad_right("Coca", 21) + "     12.00 ",
      "--ESP--N° 00001-----    12.00--",
      "--- Récapitulatif / Familles---",
      "A - Boissons........ -    12.00",
      filet,
      "Total de la journée.      12.00",
      "HT:   10.00 (20.00 %)      2.00",
      " ",
      "Tickets    1 / Moyenne    12.00",
      " ",
      "  1 x Espèces             12.00",
      filet,
      "Total encaissements :     12.00",
      " ",
      "*  Gestion de caisse Espèces  *",
      "*     Aucun 'Z' précédent     *",
      "Report Solde........       0.00",
      "Entrées Caisse......      12.00",
      "Sorties Caisse......       0.00",
      "Solde Fin...........      12.00",
      " ",
      "Crédits accordés....       0.00",
      "Règlement Crédits...       0.00",
      " ",
  };
  EXPECT_EQ(rapport('X'), un_ticket);
  EXPECT_EQ(g.dernier_total_jour, 2);

  // The shop header and its rule come first on paper; the screen leaves them out.
  CAIS_INI::ecrit_parametre(300, "Boulangerie");
  g.marge_ticket = 2;
  const std::vector<std::string> papier = rapport('X');
  ASSERT_GE(papier.size(), 3u);
  EXPECT_EQ(papier[0], std::string(14, ' ') + "Boulangerie");
  EXPECT_EQ(papier[1], "  " + tirets_rapport_jour_test);
  EXPECT_EQ(papier[2], "  !  'X' à 14:32 le 05-01-2025  !");
  EXPECT_EQ(papier[papier.size() - 2], "  Règlement Crédits...       0.00");
  EXPECT_EQ(papier.back(), " ");
}

TEST_F(RapportJour, CashBalanceCarriedFromTheLastClosure) {
  // A closure tag on the last total of 03-01, then an unclosed day with cash in and out.
  ASSERT_GT(ecrit_journal({
                le(vente(1, "Pain", "A", 7), "02-01-2025"),
                le(total(1, "ESP", 7, "", "", " ~X=SOL02-01-2025100.00|01 19:00~"), "02-01-2025"),
                le(vente(2, "Pain", "A", 3), "03-01-2025"),
                le(total(2, "ESP", 3, "", "", " ~X=SOL03-01-2025150.00|01 19:00~"), "03-01-2025"),
                le(vente(3, "Pain", "A", 20), "04-01-2025"),
                le(total(3, "ESP", 20), "04-01-2025"),
                le(total(0, "SCA", -5), "04-01-2025"),
                le(vente(4, "Pain", "A", 9), "04-01-2025"),
                le(total(4, "#M#", 9, "CB 4.00|ESP5.00|"), "04-01-2025"),
                // A duplicate Z of the report day itself leaves its tag behind.
                vente(5, "Pain", "A", 1),
                total(5, "ESP", 1, "", "", " ~X=SOL05-01-2025999.00|01 19:00~"),
            }),
            0);
  // A shop without a closure before the day has no date of a last Z to print.
  const std::string aucun = "*     Aucun 'Z' précédent     *";
  struct Cas {
    const char* nom;
    std::string stamp;
    std::string jour;
    std::string ligne, report;
  } cas[] = {
      {"stamp and tags", "---" + std::string(32, ' '), "05-01-2025", "* Dernier 'Z' le : 03-01-2025 *", "    170.00"},
      {"no stamp", "", "05-01-2025", aucun, "      0.00"},
      {"no tag before the day", "---", "02-01-2025", aucun, "      0.00"},
      {"an earlier report day", "---", "04-01-2025", "* Dernier 'Z' le : 03-01-2025 *", "    150.00"},
  };
  for (const auto& c : cas) {
    ASSERT_TRUE(Modclclry::ecrit_valeur_cachee(17, 5, 35, c.stamp));
    const std::vector<std::string> l = rapport('X', c.jour);
    EXPECT_TRUE(contient(l, c.ligne)) << c.nom;
    EXPECT_FALSE(c.ligne == aucun && mentionne(l, "Dernier 'Z'")) << c.nom;
    EXPECT_TRUE(contient(l, "Report Solde........ " + c.report)) << c.nom;
  }
}

TEST_F(RapportJour, CarriedBalanceOfTheIssueExample) {
  ASSERT_GT(ecrit_journal({
                le(total(1, "ESP", 150, "", "", " ~X=SOL03-01-2025150.00|01 19:00~"), "03-01-2025"),
                le(vente(2, "Pain", "A", 20), "04-01-2025"),
                le(total(2, "ESP", 20), "04-01-2025"),
                le(total(0, "SCA", -5), "04-01-2025"),
            }),
            0);
  ASSERT_TRUE(Modclclry::ecrit_valeur_cachee(17, 5, 35, "---"));
  const std::vector<std::string> l = rapport('X');
  EXPECT_TRUE(contient(l, "* Dernier 'Z' le : 03-01-2025 *"));
  EXPECT_TRUE(contient(l, "Report Solde........     165.00"));
  EXPECT_TRUE(contient(l, "Solde Fin...........     165.00"));
}

TEST_F(RapportJour, DuplicateTotalArchivedAndNeutralisedByAZOnly) {
  ASSERT_EQ(ecrit_journal({vente(57, "Coca", "A", 12, "01"), total(57, "ESP", 12), total(57, "ESP", 12)}), 3);
  const std::string journal_avant = testsupport::read_all(data.file("W_CAI028.WDO"));

  // An X counts the ticket once and writes nothing.
  std::vector<std::string> x = rapport('X');
  EXPECT_TRUE(contient(x, "Tickets    1 / Moyenne    12.00"));
  EXPECT_TRUE(contient(x, "  1 x Espèces             12.00"));
  EXPECT_EQ(testsupport::read_all(data.file("W_CAI028.WDO")), journal_avant);
  EXPECT_FALSE(recfile::exists_at_least(data.file("W_CAI028_117.WDO"), 1));

  // A Z of two copies: the first archives and neutralises, the second finds nothing more.
  m_switchi::ecrit_switch(193, 1);
  const std::vector<std::string> z = rapport('Z');
  EXPECT_EQ(g.dernier_total_jour, 3);
  recfile::File archive(data.file("W_CAI028_117.WDO"), 192);
  ASSERT_EQ(archive.count(), 2);
  EXPECT_EQ(enr_journal_ventes::read(archive, 1).num_ticket, 1);
  enr_journal_ventes archive_2 = enr_journal_ventes::read(archive, 2);
  EXPECT_EQ(txt::rtrim(archive_2.marques), "0100:000000:  :Cor:2/57-05/01/2025");
  archive_2.marques = total(57, "ESP", 12).l.marques;
  enr_journal_ventes premier_total = total(57, "ESP", 12).l;
  EXPECT_EQ(archive_2.encode(), premier_total.encode());

  const enr_journal_ventes neutre = ligne_journal(2);
  EXPECT_EQ(neutre.type, "L");
  EXPECT_EQ(neutre.code, "A  ");
  EXPECT_EQ(txt::trim(neutre.libelle), "");
  EXPECT_EQ(txt::trim(neutre.detail_reglement), "");
  EXPECT_EQ(neutre.montant, 0);
  EXPECT_EQ(neutre.quantite, 0);
  EXPECT_EQ(neutre.num_ticket, 57);
  EXPECT_EQ(txt::rtrim(neutre.marques), "0100:000000:  :-Cor:000001");
  // The neutralised line is resealed: the journal still checks.
  EXPECT_TRUE(Modclclry::verifie_scellement().empty());

  const size_t moitie = z.size() / 2;
  ASSERT_EQ(z.size() % 2, 0u);
  EXPECT_EQ(std::vector<std::string>(z.begin(), z.begin() + moitie), std::vector<std::string>(z.begin() + moitie, z.end()));
  EXPECT_TRUE(contient(z, "Tickets    1 / Moyenne    12.00"));
  EXPECT_TRUE(contient(z, "Total de la journée.      12.00"));
  // The neutral line prints as the shift alone in the ticket detail.
  EXPECT_TRUE(contient(z, std::string(32, ' ')));

  // A later Z archives nothing again.
  rapport('Z');
  EXPECT_EQ(recfile::File(data.file("W_CAI028_117.WDO"), 192).count(), 2);
}

TEST_F(RapportJour, DuplicateTotalStaysWhenTheArchiveCannotBeWritten) {
  ASSERT_EQ(ecrit_journal({vente(57, "Coca", "A", 12), total(57, "ESP", 12), total(57, "ESP", 12)}), 3);
  const std::string journal_avant = testsupport::read_all(data.file("W_CAI028.WDO"));
  ASSERT_EQ(mkdir(data.file("W_CAI028_117.WDO").c_str(), 0700), 0);
  const std::vector<std::string> z = rapport('Z');
  EXPECT_EQ(testsupport::read_all(data.file("W_CAI028.WDO")), journal_avant);
  EXPECT_TRUE(contient(z, "Tickets    1 / Moyenne    12.00"));
  EXPECT_NE(bulle().find("non corrigé"), std::string::npos);
}

TEST_F(RapportJour, TwoCopiesOfAZAndTheTextCopyOnTheDesktop) {
  ASSERT_GT(ecrit_journal({vente(1, "Crème brûlée", "A", 6.5), total(1, "ESP", 6.5)}), 0);
  g.marge_ticket = 1;
  g.ticket_sequence_init = "\x1b@";
  g.ticket_sequence_coupe = "\x1dV\x01";
  g.ticket_sauts_avant_coupe = 2;
  m_switchi::ecrit_switch(193, 1);
  m_switchi::ecrit_switch(205, 1);
  const std::vector<std::string> z = rapport('Z');

  // Each copy ends with its two blank lines, then the printer's own feeds and cut.
  const std::string texte_copie = testsupport::read_all(bureau.file("Z_du_05-01-2025.txt"));
  std::vector<std::string> lignes_copie;
  for (size_t debut = 0, p; (p = texte_copie.find("\r\n", debut)) != std::string::npos; debut = p + 2)
    lignes_copie.push_back(cp1252::decode(texte_copie.substr(debut, p - debut)));
  ASSERT_EQ(lignes_copie.size() % 2, 0u);
  const size_t moitie = lignes_copie.size() / 2;
  EXPECT_EQ(std::vector<std::string>(lignes_copie.begin(), lignes_copie.begin() + moitie),
            std::vector<std::string>(lignes_copie.begin() + moitie, lignes_copie.end()));
  EXPECT_EQ(lignes_copie[0], " " + tirets_rapport_jour_test);
  EXPECT_EQ(lignes_copie[1], " !  'Z' à 14:32 le 05-01-2025  !");
  EXPECT_TRUE(contient(lignes_copie, " " + txt::pad_right("Crème brûlée", 21) + "      6.50 "));
  EXPECT_EQ(lignes_copie[moitie - 1], " ");
  EXPECT_NE(texte_copie.find("Cr\xe8me br\xfbl\xe9"), std::string::npos);
  EXPECT_EQ(texte_copie.find('\x1b'), std::string::npos);
  EXPECT_EQ(texte_copie.find('\x1d'), std::string::npos);
  EXPECT_EQ(g.copie_texte_rapport, 0);

  // Without the duplicate switch an X prints once and replaces the copy; without switch 205
  // nothing is written unless the caller forces it.
  m_switchi::ecrit_switch(193, 0);
  rapport('X');
  const std::string x = testsupport::read_all(bureau.file("Z_du_05-01-2025.txt"));
  EXPECT_NE(x.find("'X'"), std::string::npos);
  EXPECT_EQ(x.size() * 2, texte_copie.size());

  m_switchi::ecrit_switch(205, 0);
  std::remove(bureau.file("Z_du_05-01-2025.txt").c_str());
  rapport('X');
  EXPECT_FALSE(recfile::exists_at_least(bureau.file("Z_du_05-01-2025.txt"), 1));
  g.texte_travail = "#RONBFMXDQAT#";
  rapport('Z');
  EXPECT_EQ(g.texte_travail, "");
  EXPECT_TRUE(recfile::exists_at_least(bureau.file("Z_du_05-01-2025.txt"), 1));
  (void)z;
}

TEST_F(RapportJour, OnTheScreenAndAsABlindClosure) {
  ASSERT_GT(ecrit_journal({vente(1, "Lot", "A", 123456.78), total(1, "ESP", 123456.78)}), 0);
  CAIS_INI::ecrit_parametre(300, "Boulangerie");
  g.ticket_virtuelle = -1;
  std::vector<std::string> vu;
  host->respond("ticv", [&](ui::Driver& d) {
    auto& v = static_cast<ticv&>(d.form());
    for (int i = 0; i < v.List1.list_count(); ++i) vu.push_back(v.List1.list(i));
    d.click("Image1");
  });
  // The Z on the screen writes its text copy without switch 205.
  g.texte_travail = "#RONBFMXDQAT#";
  rapport('Z');
  // The viewer shows the shop's header over the report, which leaves its own out.
  ASSERT_GE(vu.size(), 4u);
  EXPECT_EQ(vu[0], std::string(12, ' ') + "Boulangerie");
  EXPECT_EQ(vu[2], " !  'Z' à 14:32 le 05-01-2025  !");
  EXPECT_EQ(vu[3], " " + tirets_rapport_jour_test);
  EXPECT_FALSE(mentionne(std::vector<std::string>(vu.begin() + 1, vu.end()), "Boulangerie"));
  // An amount wider than its column keeps every digit.
  EXPECT_TRUE(contient(vu, " A - Boissons........ - 123456.78"));
  EXPECT_TRUE(contient(vu, " Total de la journée.  123456.78"));
  EXPECT_TRUE(recfile::exists_at_least(bureau.file("Z_du_05-01-2025.txt"), 1));

  // The blind closure shows its notice instead of the lines.
  g.cloture_aveugle = -1;
  std::string notice;
  host->respond("form97", [&](ui::Driver& d) {
    notice = g.msg_texte;
    d.key(ui::vbKeyReturn);
  });
  rapport('Z');
  EXPECT_EQ(notice, "Clôture terminée :");
  EXPECT_EQ(host->pending_responders("ticv"), 0);
}

TEST_F(RapportJour, NegativeLinesListedAtTheEnd) {
  LigneJournal retour = vente(57, "Retour verre", "A", -3, "01");
  retour.l.heure = "10:15";
  LigneJournal rendu = vente(57, "Casse [R]", "A", -1, "01");
  ASSERT_GT(ecrit_journal({vente(57, "Coca", "A", 12, "01"), retour, rendu, total(57, "ESP", 8)}), 0);
  // An older list left in the folder is never printed.
  testsupport::write_all(prog.file("ppcanuxx.txt"), "ancienne liste\r\n");
  m_switchi::ecrit_switch(184, 1);
  const std::string retour_texte = txt::pad_right("Retour verre", 21) + "     -3.00 ";
  const std::vector<std::string> l = rapport('X');
  const std::vector<std::string> fin(l.end() - 5, l.end());
  EXPECT_EQ(fin, (std::vector<std::string>{tirets_rapport_jour_test, " Récapitulatif des 'Négatifs'", tirets_rapport_jour_test,
                                           "-- 10:15 - Ticket 00057 (01) --", retour_texte}));
  EXPECT_EQ(testsupport::read_all(prog.file("ppcanuxx.txt")),
            cp1252::encode("-- 10:15 - Ticket 00057 (01) --\r\n" + retour_texte + "\r\n"));
}

// A ticket begun on the 4th and paid on the 5th belongs to the 4th whole: its sales, its
// takings and the cash carried from the last closure.
TEST_F(RapportJour, ATicketAcrossMidnightBelongsToItsFirstDay) {
  ASSERT_GT(ecrit_journal({
                le(vente(1, "Pain", "A", 1), "04-01-2025"),
                le(total(1, "ESP", 1, "", "", " ~X=SOL04-01-2025100.00|01 19:00~"), "04-01-2025"),
                le(vente(2, "Pain", "A", 17), "04-01-2025"),
                vente(2, "Riz", "B", 6),
                total(2, "ESP", 23),
                vente(3, "Pain", "A", 4),
                total(3, "ESP", 4),
            }),
            0);
  ASSERT_TRUE(Modclclry::ecrit_valeur_cachee(17, 5, 35, "---"));
  struct Cas {
    const char* jour;
    const char* total;
    const char* tickets;
  } cas[] = {
      {"04-01-2025", "Total de la journée.      24.00", "Tickets    2 / Moyenne    12.00"},
      {"05-01-2025", "Total de la journée.       4.00", "Tickets    1 / Moyenne     4.00"},
  };
  for (const Cas& c : cas) {
    const std::vector<std::string> x = rapport('X', c.jour);
    EXPECT_TRUE(contient(x, c.total)) << c.jour;
    EXPECT_TRUE(contient(x, c.tickets)) << c.jour;
  }
  EXPECT_TRUE(contient(rapport('X', "06-01-2025"), "Report Solde........     104.00"));
}

TEST_F(RapportJour, WalkRules) {
  LigneJournal blanc_genre = vente(3, "Sans famille", " ", 4);
  LigneJournal credit = vente(1, "", "#  ", 0);
  credit.l.libelle = "(Regl:CREDIT 30.00";
  ASSERT_GT(ecrit_journal({
                // A customer-credit settlement: counted apart, printed even without detail.
                credit,
                total(1, "ESP", 30),
                // A cash refund.
                vente(2, "Remboursement", "A", -8),
                total(2, "ESP", -8),
                // A line without a family letter in an X.
                blanc_genre,
                total(3, "CB ", 4),
                // A ticket of several modes with a blank payment text: all cash.
                vente(4, "Vin", "B", 10),
                total(4, "#M#", 10, ""),
                // The journal ends inside a ticket: its line counts, nothing more.
                vente(5, "Fin", "A", 2),
            }),
            0);
  CAIS_INI::ecrit_parametre(77, "1");
  m_switchi::ecrit_switch(127, 1);
  const std::vector<std::string> x = rapport('X');
  ASSERT_GE(x.size(), 5u);
  EXPECT_EQ(x[3], txt::pad_right("(Regl:CREDIT 30.00", 32));
  EXPECT_EQ(x[4], "--- Récapitulatif / Familles---");
  EXPECT_FALSE(mentionne(x, "Vin"));
  EXPECT_TRUE(contient(x, "Tickets    3 / Moyenne     2.67"));
  EXPECT_TRUE(contient(x, "A - Boissons........ -    -2.00"));
  EXPECT_TRUE(contient(x, "B - Epicerie........ -    10.00"));
  EXPECT_TRUE(contient(x, "Total de la journée.       8.00"));
  EXPECT_TRUE(contient(x, "  3 x Espèces             32.00"));
  EXPECT_TRUE(contient(x, "  1 x Carte Bleue          4.00"));
  EXPECT_TRUE(contient(x, "Entrées Caisse......      40.00"));
  EXPECT_TRUE(contient(x, "Sorties Caisse......      -8.00"));
  EXPECT_TRUE(contient(x, txt::pad_right("Avoir N° 2", 21) + "     -8.00"));
  EXPECT_TRUE(contient(x, "Règlement Crédits...      30.00"));
  EXPECT_EQ(g.dernier_total_jour, 8);

  // In a Z the blank kind is a sale of family A directly: the same total.
  const std::vector<std::string> z = rapport('Z');
  EXPECT_TRUE(contient(z, "A - Boissons........ -    -2.00"));
  EXPECT_TRUE(contient(z, "Total de la journée.       8.00"));
  CAIS_INI::ecrit_parametre(77, "0");
  EXPECT_FALSE(mentionne(rapport('X'), "Sans famille"));
  EXPECT_TRUE(mentionne(rapport('Z'), "Sans famille"));
}

TEST_F(RapportJour, SectionsOnTheirSwitches) {
  CAIS_INI::ecrit_parametre(210, "Marie");
  LigneJournal avoir = vente(2, "Avoir", "A", -5, "01", "", "8888880000004");
  LigneJournal table = total(1, "CHQ", 20, "", "01#N012  4");
  table.l.prix_unitaire = 1.5;
  ASSERT_GT(ecrit_journal({vente(1, "Plat", "A", 20, "01", "~P~Saignant~ ~P~Frites~"), table,
                           vente(2, "Plat", "A", 5, "01"), avoir, total(2, "ESP", 0)}),
            0);
  for (int s : {6, 108, 109, 136}) m_switchi::ecrit_switch(s, 1);
  m_switchi::ecrit_switch(176, 1);
  const std::vector<std::string> l = rapport('X');
  const std::string plat = txt::pad_right("Plat", 21) + "     20.00 ";
  EXPECT_EQ(entre(l, plat, "--CHQ--N° 00001-----    20.00--"),
            (std::vector<std::string>{plat, "Saignant" + std::string(24, ' '),
                                      "Frites" + std::string(26, ' '), "--CHQ--N° 00001-----    20.00--"}));
  EXPECT_TRUE(contient(l, "Boissons........(   3)    20.00"));
  EXPECT_TRUE(contient(l, "Nb d'articles       :      3.00"));
  EXPECT_EQ(entre(l, "****** Récap par Vendeur ******", "Marie               :     20.00").size(), 2u);
  EXPECT_EQ(entre(l, "****** Gestion des Avoirs *****", "Trop Perçus         :      0.00"),
            (std::vector<std::string>{"****** Gestion des Avoirs *****", "Avoirs émis         :      0.00",
                                      "Paiments avoirs     :     -5.00", "Trop Perçus         :      0.00"}));
  EXPECT_EQ(entre(l, "Nb de tables        :      1.00", "Moyenne             :      4.00").size(), 3u);
  EXPECT_TRUE(contient(l, "Remises effectuées  :      1.50"));
}

TEST_F(RapportJour, AnalyticZonesInUseListTheirButtons) {
  ASSERT_TRUE(Module7::ouvre_boutons_analytiques());
  recfile::File& f = Module7::fichier_boutons_analytiques();
  auto ecrit = [&](long n, const std::string& libelle, const std::string& codes) {
    enr_journal_ventes r;
    r.libelle = libelle;
    r.detail_reglement = codes;
    ASSERT_TRUE(r.write(f, n));
  };
  ecrit(21, "Salle", "0000100");
  ecrit(25 + 2, "Terrasse", "");
  ecrit(25 + 7, "Comptoir", "");
  ecrit(120 + 21, "Service", "0000000");
  ASSERT_GT(ecrit_journal({vente(1, "Plat", "A", 12), total(1, "ESP", 12, "", "01#;02AB  "), vente(2, "Plat", "A", 3),
                           total(2, "ESP", 3, "", "01#;07"), vente(3, "Plat", "A", 5), total(3, "ESP", 5, "", "01#;02")}),
            0);
  const std::vector<std::string> l = rapport('X');
  EXPECT_EQ(std::vector<std::string>(l.end() - 3, l.end()),
            (std::vector<std::string>{"--- Salle ---------------------", "Terrasse            :     17.00",
                                      "Comptoir            :      3.00"}));
}

TEST_F(RapportJour, SupplierRepaymentIsCommissionOnTheAmount) {
  vase_reverse();

  LigneJournal vases = vente(1, "Vase", "A", 30, "", "", "VASE");
  vases.l.quantite = 3;
  ASSERT_GT(ecrit_journal({vases, total(1, "ESP", 30)}), 0);
  m_switchi::ecrit_switch(188, 1);
  const std::vector<std::string> l = rapport('X');
  EXPECT_EQ(entre(l, "   Reversements Fournisseurs", "C.A. - Reversements :     27.00"),
            (std::vector<std::string>{"   Reversements Fournisseurs", tirets_rapport_jour_test, "Poterie Dupont" + std::string(16, ' '),
                                      "Nb:   3.00   Montant:      3.00", std::string(22, ' ') + "---------",
                                      "C.A. - Reversements :     27.00"}));
}

}  // namespace

// A sealed field changed by hand in a line of the day (the payment code of its total, or its
// extension text): the X and the Z print a warning naming the line and go on; the Z also writes
// the finding to the protected event journal, the X does not.
TEST_F(RapportJour, ChangedLinesOfTheDayAreNamedOnTheXAndTheZ) {
  ASSERT_EQ(ecrit_journal({vente(1, "Coca", "A", 12), total(1, "ESP", 12, "", "", "~X=CUF~12.00~"),
                           vente(2, "Eau", "A", 3.6), total(2, "ESP", 3.6)}),
            4);
  {
    recfile::File f(data.file("W_CAI028.WDO"), 192);
    std::string r = f.read(3);
    r.replace(86, 3, "CB ");
    f.write(3, r);
    recfile::File x(data.file("W_CSIS28.WDO"), 384);
    std::string e = x.read(3);
    e.replace(0, 13, "~X=CUF~92.00~");
    x.write(3, e);
    r = f.read(5);
    r.replace(86, 3, "CB ");
    f.write(5, r);
  }
  const std::vector<std::string> avertissement = {tirets_rapport_jour_test, "ATTENTION : sceaux invalides, 2",
                                                  "ligne(s) : 2, 4", tirets_rapport_jour_test};
  Modclclry::ouvre_journal_evenements();
  const long evenements = Modclclry::nombre_entrees_journal();
  for (const char lettre : {'X', 'Z'}) {
    SCOPED_TRACE(lettre);
    const std::vector<std::string> r = rapport(lettre);
    const auto p = std::search(r.begin(), r.end(), avertissement.begin(), avertissement.end());
    EXPECT_NE(p, r.end()) << testing::PrintToString(r);
    EXPECT_NE(std::find(r.begin(), r.end(), "Total de la journée.      15.60"), r.end()) << "the report goes on";
    Modclclry::ouvre_journal_evenements();
    EXPECT_EQ(Modclclry::nombre_entrees_journal(), evenements + (lettre == 'Z' ? 1 : 0));
  }
  const std::string e = Modclclry::lit_entree_journal("0");
  EXPECT_EQ(txt::left(e, 2), Modclclry::code_sceau_invalide);
  EXPECT_NE(e.find("Z du 05-01-2025"), std::string::npos) << e;
}

namespace {

// Bytes this process has read through read() and pread() so far.
long octets_lus() {
  std::ifstream io("/proc/self/io");
  std::string nom;
  long n = 0;
  while (io >> nom >> n)
    if (nom == "rchar:") return n;
  return -1;
}

}  // namespace

// The X and the Z check the seals as their walk reads the journal: over a day of 3 000 lines,
// each record of the pair is read about once, and a changed line of the day and the changed
// last line of the day before it are named as the check made afterwards names them.
TEST_F(RapportJour, TheSealsAreCheckedInTheReportsOwnWalk) {
  LigneJournal hier = vente(1, "Pain", "A", 2), total_hier = total(1, "ESP", 2);
  hier.l.date = total_hier.l.date = "04-01-2025";
  std::vector<LigneJournal> lignes = {hier, total_hier};
  for (int t = 2; lignes.size() < 3002; ++t) {
    lignes.push_back(vente(t, "Coca", "A", 3, "", "~P~Frais~"));
    lignes.push_back(total(t, "ESP", 3));
  }
  ASSERT_EQ(ecrit_journal(lignes), 3002);
  {
    recfile::File f(data.file("W_CAI028.WDO"), 192);
    for (const long n : {2L, 2049L}) {  // yesterday's total, a line past the first blocks read
      std::string r = f.read(n + 1);
      r[80] ^= 0x10;
      f.write(n + 1, r);
    }
  }
  const long paire = static_cast<long>(std::filesystem::file_size(data.file("W_CAI028.WDO")) +
                                       std::filesystem::file_size(data.file("W_CSIS28.WDO")));
  const std::vector<Modclclry::Anomalie> attendues = Modclclry::verifie_scellement(3, 0, "05-01-2025");
  ASSERT_EQ(attendues.size(), 2u);
  EXPECT_EQ(attendues[0].enregistrement, 3);
  EXPECT_EQ(attendues[1].enregistrement, 2050);
  for (const char lettre : {'X', 'Z'}) {
    SCOPED_TRACE(lettre);
    g.date_etat = "05-01-2025";
    g.ligne_titre_etat = std::string("!  '") + lettre + "' à 14:32 le 05-01-2025  !";
    g.lettres_familles = lettre == 'Z' ? "ABCDEFGHIJKLMNOPQRST \"" : "ABCDEFGHIJKLMNOPQRST";
    const long avant = octets_lus();
    IMP_LIST::edite_rapport_jour();
    const long lus = octets_lus() - avant;
    EXPECT_LT(lus, paire + paire / 5) << "pair of " << paire << " bytes";
    const std::vector<std::string> r = lignes_recues();
    EXPECT_TRUE(contient(r, "ATTENTION : sceaux invalides, 2")) << testing::PrintToString(r);
    EXPECT_TRUE(contient(r, "ligne(s) : 2, 2049")) << testing::PrintToString(r);
  }
}

// A line changed whatever its date: a total of the day re-dated by hand is still named by the X
// where it was written, and a finding kept from the check of every line (a past day's line) is
// named too, without that day being checked again.
TEST_F(RapportJour, ReDatedLinesAndKeptFindingsAreNamedOnTheX) {
  LigneJournal hier = vente(1, "Pain", "A", 2);
  hier.l.date = "04-01-2025";
  LigneJournal total_hier = total(1, "ESP", 2);
  total_hier.l.date = "04-01-2025";
  ASSERT_EQ(ecrit_journal({hier, total_hier, vente(2, "Coca", "A", 12), total(2, "ESP", 12)}), 4);
  {
    recfile::File f(data.file("W_CAI028.WDO"), 192);
    std::string r = f.read(3);  // yesterday's total: its amount
    r[80] ^= 0x10;
    f.write(3, r);
    r = f.read(5);  // today's total, re-dated
    r.replace(0, 10, "01-01-2020");
    f.write(5, r);
  }
  ASSERT_EQ(Modclclry::verifie_tout_le_journal("Clôture mensuelle 01-2025").size(), 2u);
  const std::vector<std::string> avertissement = {tirets_rapport_jour_test, "ATTENTION : sceaux invalides, 2",
                                                  "ligne(s) : 2, 4", tirets_rapport_jour_test};
  const std::vector<std::string> r = rapport('X');
  EXPECT_NE(std::search(r.begin(), r.end(), avertissement.begin(), avertissement.end()), r.end())
      << testing::PrintToString(r);
}

namespace {

// A day closed as the Z records it: the day index's "Z" with its first and last ticket totals and
// the closure stamp (the tag is on the day's last total, written with the line).
void cloture_du(const std::string& jour, long premiere, long derniere, const std::string& solde) {
  ASSERT_TRUE(index_jour::note_jour(jour, static_cast<int32_t>(premiere), static_cast<int32_t>(derniere), "Z"));
  ASSERT_TRUE(Modclclry::ecrit_valeur_cachee(17, 5, 35, "---" + jour + solde + " |0119:00"));
}

// Changes the record of line n in the journal (192 bytes) or its extension (384 bytes).
void change_ligne(const std::string& chemin, int longueur, long n, const std::function<void(std::string&)>& change) {
  recfile::File f(chemin, longueur);
  std::string r = f.read(n + 1);
  change(r);
  f.write(n + 1, r);
}

}  // namespace

// After a closure the walk starts past the closed day's tag that the day index leads to, and
// reads what the days since hold; the report is the one a walk of every line makes, whether the
// index names the tag's line, another line of the day, or is absent.
TEST_F(RapportJour, TheWalkStartsAtTheLastClosureTheDayIndexNames) {
  std::vector<LigneJournal> lignes;
  for (int t = 1; lignes.size() < 2000; ++t) {
    lignes.push_back(le(vente(t, "Pain", "A", 1), "02-01-2025"));
    lignes.push_back(le(total(t, "ESP", 1), "02-01-2025"));
  }
  lignes.push_back(le(vente(1001, "Pain", "A", 3), "03-01-2025"));
  lignes.push_back(le(total(1001, "ESP", 3, "", "", " ~X=SOL03-01-2025150.00|01 19:00~"), "03-01-2025"));
  for (const LigneJournal& l :
       {le(vente(1002, "Pain", "A", 20), "04-01-2025"), le(total(1002, "ESP", 20), "04-01-2025"),
        le(total(0, "SCA", -5), "04-01-2025"), le(vente(1003, "Pain", "A", 9), "04-01-2025"),
        le(total(1003, "#M#", 9, "CB 4.00|ESP5.00|"), "04-01-2025"), vente(1004, "Coca", "A", 12),
        total(1004, "ESP", 12)})
    lignes.push_back(l);
  ASSERT_EQ(ecrit_journal(lignes), 2009);
  ASSERT_TRUE(Modclclry::verifie_tout_le_journal("Vérification").empty());
  const long paire = static_cast<long>(std::filesystem::file_size(data.file("W_CAI028.WDO")) +
                                       std::filesystem::file_size(data.file("W_CSIS28.WDO")));
  struct Cas {
    const char* nom;
    long premiere, derniere;  // 0: no index
    bool court;               // only the last days' lines are read
  } cas[] = {
      {"the index names the tag's line", 2002, 2002, true},
      {"the tag before the index's last line", 2002, 2009, true},
      {"an index of lines past the journal", 2002, 3000, false},
      {"no index", 0, 0, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    std::filesystem::remove(data.file(index_jour::nom_index_jours));
    if (c.premiere > 0) cloture_du("03-01-2025", c.premiere, c.derniere, "150.00");
    ASSERT_TRUE(Modclclry::ecrit_valeur_cachee(17, 5, 35, "---03-01-2025150.00 |0119:00"));
    const long avant = octets_lus();
    const std::vector<std::string> r = rapport('X');
    const long lus = octets_lus() - avant;
    EXPECT_TRUE(contient(r, "* Dernier 'Z' le : 03-01-2025 *")) << testing::PrintToString(r);
    EXPECT_TRUE(contient(r, "Report Solde........     170.00")) << testing::PrintToString(r);
    EXPECT_TRUE(contient(r, "Total de la journée.      12.00")) << testing::PrintToString(r);
    EXPECT_FALSE(mentionne(r, "ATTENTION"));
    if (c.court) {
      EXPECT_LT(lus, paire / 4) << "pair of " << paire << " bytes";
    }
  }
  // The Z prints once its own day is recorded closed: it still walks from the closure of the day
  // closed before it.
  std::filesystem::remove(data.file(index_jour::nom_index_jours));
  cloture_du("03-01-2025", 2002, 2002, "150.00");
  cloture_du("05-01-2025", 2008, 2009, "182.00");
  const long avant = octets_lus();
  const std::vector<std::string> r = rapport('X');
  EXPECT_LT(octets_lus() - avant, paire / 4) << "pair of " << paire << " bytes";
  EXPECT_TRUE(contient(r, "* Dernier 'Z' le : 03-01-2025 *")) << testing::PrintToString(r);
  EXPECT_TRUE(contient(r, "Report Solde........     170.00")) << testing::PrintToString(r);
  EXPECT_TRUE(contient(r, "Total de la journée.      12.00")) << testing::PrintToString(r);
}

// A line of a day closed since the last check of every line, changed by hand (its amount) or
// re-dated into the report day, is named by the next X and Z like a changed line of the day,
// and the Z writes it to the event journal; a re-dated line is not counted in the day. A mark of
// that check on a line whose seal changed since is not trusted: every line is checked again.
TEST_F(RapportJour, AChangedLineOfADayClosedSinceTheLastFullCheckIsNamed) {
  ASSERT_EQ(ecrit_journal({le(vente(1, "Pain", "A", 2), "03-01-2025"),
                           le(total(1, "ESP", 2, "", "", " ~X=SOL03-01-2025100.00|01 19:00~"), "03-01-2025")}),
            2);
  ASSERT_TRUE(Modclclry::verifie_tout_le_journal("Clôture mensuelle 12-2024").empty());
  ASSERT_EQ(ecrit_journal({le(vente(2, "Pain", "A", 20), "04-01-2025"), le(total(2, "ESP", 20), "04-01-2025"),
                           le(vente(3, "Pain", "A", 9), "04-01-2025"),
                           le(total(3, "ESP", 9, "", "", " ~X=SOL04-01-2025129.00|01 19:00~"), "04-01-2025"),
                           vente(4, "Coca", "A", 12), total(4, "ESP", 12)}),
            8);
  cloture_du("04-01-2025", 4, 6, "129.00");
  ASSERT_TRUE(rapport('X') == rapport('X'));
  EXPECT_FALSE(mentionne(rapport('X'), "ATTENTION"));
  const std::string journal = data.file("W_CAI028.WDO");
  change_ligne(journal, 192, 3, [](std::string& r) { r[80] ^= 0x10; });                   // its amount
  change_ligne(journal, 192, 5, [](std::string& r) { r.replace(0, 10, "05-01-2025"); });  // re-dated
  Modclclry::ouvre_journal_evenements();
  const long evenements = Modclclry::nombre_entrees_journal();
  for (const char lettre : {'X', 'Z'}) {
    SCOPED_TRACE(lettre);
    const std::vector<std::string> r = rapport(lettre);
    EXPECT_TRUE(contient(r, "ATTENTION : sceaux invalides, 2")) << testing::PrintToString(r);
    EXPECT_TRUE(contient(r, "ligne(s) : 3, 5")) << testing::PrintToString(r);
    EXPECT_TRUE(contient(r, "Total de la journée.      12.00")) << testing::PrintToString(r);
    Modclclry::ouvre_journal_evenements();
    EXPECT_EQ(Modclclry::nombre_entrees_journal(), evenements + (lettre == 'Z' ? 1 : 0));
  }
  EXPECT_NE(Modclclry::lit_entree_journal("0").find("Z du 05-01-2025"), std::string::npos);

  // The line the full check ended on, its seal rewritten: the lines before it are checked too.
  change_ligne(journal, 192, 1, [](std::string& r) { r[80] ^= 0x10; });
  change_ligne(data.file("W_CSIS28.WDO"), 384, 2, [](std::string& r) { r[356] ^= 0x01; });  // its seal
  const std::vector<std::string> r = rapport('X');
  EXPECT_TRUE(contient(r, "ATTENTION : sceaux invalides, 4")) << testing::PrintToString(r);
}

// A journal line torn by a power cut and taken out by its repair: the X names it, the Z names it
// too and forgets it, so the next X is clean.
TEST_F(RapportJour, ARepairedTornLineIsNamedOnTheNextXAndZ) {
  ASSERT_EQ(ecrit_journal({vente(1, "Coca", "A", 12), total(1, "ESP", 12)}), 2);
  {
    recfile::File f(data.file("W_CAI028.WDO"), 192);
    std::string tete = f.read(1);
    recfile::put_i32(tete, CAISSE::offset_nombre_lignes, 3);
    f.write(1, tete);
    std::ofstream(data.file("W_CAI028.WDO"), std::ios::binary | std::ios::app) << std::string(50, 'T');
  }
  CAISSE::fichier_journal().close();
  CAISSE::fichier_complement().close();
  Modclclry::prepare_cle(false);
  std::string compte_rendu;
  ASSERT_TRUE(CAISSE::repare_derniere_ligne(compte_rendu)) << compte_rendu;
  ASSERT_EQ(CAISSE::lignes_coupees_retirees().size(), 1u);
  const std::string note = CAISSE::lignes_coupees_retirees().front();
  EXPECT_TRUE(note.starts_with("Ligne 3 coupée, retirée le ")) << note;
  const auto nomme = [](const std::vector<std::string>& r) {
    const auto commence = [&](const std::string& debut) {
      return std::any_of(r.begin(), r.end(), [&](const std::string& l) { return l.starts_with(debut); });
    };
    return commence("ATTENTION : ligne(s) du") && commence("Ligne 3 coupée");
  };
  for (const char lettre : {'X', 'X', 'Z'}) {
    SCOPED_TRACE(lettre);
    const std::vector<std::string> r = rapport(lettre);
    EXPECT_TRUE(nomme(r)) << testing::PrintToString(r);
  }
  EXPECT_TRUE(CAISSE::lignes_coupees_retirees().empty());
  EXPECT_FALSE(nomme(rapport('X')));
}

// A paid ticket whose total line was torn by a power cut: the repair takes out its article lines
// with it, so the X and the Z add up to what the journal's lines say.
TEST_F(RapportJour, ATornTotalLineTakesItsTicketOut) {
  ASSERT_EQ(ecrit_journal({vente(1, "Coca", "A", 12), total(1, "ESP", 12)}), 2);
  ASSERT_EQ(ecrit_journal({vente(2, "Pain", "A", 1.2), vente(2, "Pain", "A", 1.2), vente(2, "Pain", "A", 1.2),
                           total(2, "ESP", 3.6)}),
            6);
  CAISSE::fichier_journal().close();
  CAISSE::fichier_complement().close();
  std::filesystem::resize_file(data.file("W_CAI028.WDO"), 6 * 192 + 50);
  Modclclry::prepare_cle(false);
  std::string compte_rendu;
  ASSERT_TRUE(CAISSE::repare_derniere_ligne(compte_rendu)) << compte_rendu;
  EXPECT_EQ(CAISSE::nombre_lignes_journal(), 2);
  EXPECT_EQ(Modclclry::derniere_ligne_scellee(), 2);
  ASSERT_EQ(CAISSE::lignes_coupees_retirees().size(), 1u);
  EXPECT_TRUE(CAISSE::lignes_coupees_retirees().front().starts_with("Lignes 3 à 6 (ticket coupé) retirées le "));
  // The note names the ticket and the amount that left the takings.
  EXPECT_NE(CAISSE::lignes_coupees_retirees().front().find(" : ticket n° 2 du "), std::string::npos)
      << CAISSE::lignes_coupees_retirees().front();
  EXPECT_TRUE(CAISSE::lignes_coupees_retirees().front().ends_with(", 3.60"))
      << CAISSE::lignes_coupees_retirees().front();
  EXPECT_NE(compte_rendu.find("n'est plus compté : il est à reprendre en caisse"), std::string::npos) << compte_rendu;
  Modclclry::ouvre_journal_evenements();
  const std::string e = Modclclry::lit_entree_journal("0");
  EXPECT_NE(e.find("Lignes 3 à 6 du journal"), std::string::npos) << e;
  const std::vector<std::string> x = rapport('X');
  EXPECT_NE(std::find(x.begin(), x.end(), "Total de la journée.      12.00"), x.end()) << testing::PrintToString(x);
  // The journal takes sales again.
  EXPECT_EQ(ecrit_journal({vente(3, "Coca", "A", 12), total(3, "ESP", 12)}), 4);
  EXPECT_EQ(ecrit_journal({vente(4, "Coca", "A", 12), vente(4, "Coca", "A", 12), total(4, "ESP", 24)}), 7);
  // No sound line written after the repair is flagged.
  const std::vector<std::string> x2 = rapport('X');
  EXPECT_EQ(std::find_if(x2.begin(), x2.end(),
                         [](const std::string& l) { return l.find("sceaux invalides") != std::string::npos; }),
            x2.end())
      << testing::PrintToString(x2);
  EXPECT_TRUE(Modclclry::verifie_scellement().empty());
}

namespace {

// A report that fails on the way never leaves the next receipts on the screen.
TEST(SortieRapport, PutsTheReceiptBackOnPaperWhateverTheReportMeets) {
  g.ticket_virtuelle = 0;
  try {
    const IMP_LIST::SortieRapport sortie(true, "ABC");
    EXPECT_EQ(g.ticket_virtuelle, -1);
    EXPECT_EQ(g.lettres_familles, "ABC");
    throw std::runtime_error("journal illisible");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(g.ticket_virtuelle, 0);
  EXPECT_EQ(g.lettres_familles, "");
}

}  // namespace

namespace {

// A day that meets every line rule of the report: accents and long labels, details, negative
// lines, credit notes and overpayments, a credit settlement, tables and discounts, analytic marks,
// a multi-mode total, a cash movement, a supplier repayment, the carried cash of an unclosed day
// before it and a closure tag before that. The X and the Z of that day, whole, are kept in a file
// beside this test: any change in a printed character is a change of the report.
TEST_F(RapportJour, TheTextOfAVariedDayIsUnchanged) {
  const char* sources = std::getenv("CAISSE_SOURCE_DIR");
  if (sources == nullptr) GTEST_SKIP() << "CAISSE_SOURCE_DIR absent";
  vase_reverse();
  CAIS_INI::ecrit_parametre(210, "Marie");
  CAIS_INI::ecrit_parametre(211, "Jérôme");

  LigneJournal ferme = total(1, "ESP", 40, "", "01", " ~X=SOL03-01-2025150.00|01 19:00~");
  ferme.l.date = "03-01-2025";
  LigneJournal veille = total(2, "ESP", 7.5);
  veille.l.date = "04-01-2025";
  LigneJournal vase = vente(1, "Vase émaillé", "A", 30, "0102", "~P~Bleu nuit~ ~P~Emballé~", "VASE");
  vase.l.quantite = 3;
  LigneJournal long_libelle = vente(1, "Crème brûlée à la pistache", "B", 6.4, "02");
  long_libelle.l.libelle = "Crème brûlée à la pistache et aux éclats";
  LigneJournal table = total(1, "CHQ", 36.4, "", "01#N012  4#;02AB  ");
  table.l.prix_unitaire = 1.5;
  LigneJournal avoir = vente(2, "Avoir", "A", -5, "01", "", "8888880000004");
  LigneJournal trop = vente(2, "Trop perçu", "A", 0.4, "01", "", "8888880000006");
  LigneJournal retour = vente(2, "Retour cassé", "B", -2.2, "02");
  LigneJournal mixte = total(2, "#M#", 12.2, "CB 2.00|ESP10.20|", "0203:000042");
  mixte.l.prix_unitaire = -0.8;
  LigneJournal reglement = vente(3, "", " ", 0, "01", "", "");
  reglement.l.libelle = "(Regl:CREDIT:5.00)";
  LigneJournal sortie = total(4, "SCA", -20, "", "01");
  sortie.l.libelle = "Achat timbres";
  LigneJournal deuxieme_table = total(5, "CB ", 3.6, "", "02#N-05  2#;07");
  ASSERT_GT(ecrit_journal({ferme, veille, vase, long_libelle, table, vente(2, "Pain", "A", 19, "01"), avoir, trop,
                           retour, mixte, reglement, total(3, "ESP", 5, "", "01"), sortie,
                           vente(5, "Café", "C", 3.6, "02"), deuxieme_table}),
            0);
  ASSERT_TRUE(Modclclry::ecrit_valeur_cachee(17, 5, 35, "---03-01-2025150.00 |0119:00"));
  for (int s : {6, 108, 109, 127, 136, 176, 184, 188}) m_switchi::ecrit_switch(s, 1);

  std::string texte;
  for (const char lettre : {'X', 'Z'}) {
    for (const std::string& l : rapport(lettre)) texte += l + "\n";
    texte += "====\n";
  }
  const std::string chemin = std::string(sources) + "/tests/documents/rapport_jour_varie.txt";
  if (std::getenv("CAISSE_ECRIT_REFERENCE")) std::ofstream(chemin, std::ios::binary) << texte;
  std::ifstream in(chemin, std::ios::binary);
  ASSERT_TRUE(in) << chemin;
  const std::string attendu((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(texte, attendu);
}

}  // namespace

// The logo switched on with "Oui" while no logo was ever made (parameter 698 "1", the raster file
// empty, no picture): the X and the Z still print on the page printer, without the logo.
TEST_F(RapportJour, TheLogoOnWithoutALogoLeavesTheXAndTheZPrinted) {
  ASSERT_GT(ecrit_journal({vente(1, "Crème brûlée", "A", 6.5), total(1, "ESP", 6.5)}), 0);
  imprimante_page(bureau.path());
  g.ticket_usb = 0;
  CAIS_INI::ecrit_parametre(300, "Epicerie du Port");
  ASSERT_TRUE(logoimp::ecrit_etat_logo(true));
  testsupport::write_all(data.file(logoimp::nom_fichier_logo), "");
  std::vector<std::string> messages;
  for (int i = 0; i < 4; ++i)
    host->respond("form97", [&](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      d.key(ui::vbKeyReturn);
    });
  for (char lettre : {'X', 'Z'}) {
    const std::string avant = print::current().output_file();
    rapport(lettre);
    const std::string pdf = print::current().output_file();
    ASSERT_NE(pdf, avant) << lettre;
    const std::string texte = testsupport::pdf_text(pdf, 0, 0, true);
    EXPECT_NE(texte.find(std::string("'") + lettre + "' à 14:32"), std::string::npos) << lettre << texte;
    EXPECT_NE(texte.find("Epicerie du Port"), std::string::npos) << lettre << texte;
    EXPECT_EQ(testsupport::read_all(pdf).find("/Subtype /Image"), std::string::npos) << lettre;
  }
  EXPECT_EQ(messages, (std::vector<std::string>{"Erreur d'impression de logo !", "Erreur d'impression de logo !"}));
}

// A printer that takes nothing (the PDF printer's folder cannot be made): the X leaves it to the
// printer's notice, the Z says it was not printed and how to print its duplicate.
TEST_F(RapportJour, AZThePrinterDidNotTakeSaysSoAndHowToPrintItsDuplicate) {
  ASSERT_GT(ecrit_journal({vente(1, "Crème brûlée", "A", 6.5), total(1, "ESP", 6.5)}), 0);
  testsupport::write_all(bureau.file("un_fichier"), "");
  imprimante_page(bureau.file("un_fichier") + "/pdf");
  g.ticket_usb = 0;
  std::vector<std::string> messages;
  for (int i = 0; i < 2; ++i)
    host->respond("form97", [&](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      d.key(ui::vbKeyReturn);
    });
  rapport('X');
  EXPECT_TRUE(messages.empty()) << messages.front();
  EXPECT_NE(bulle(), "");
  remet_bulle();
  rapport('Z');
  ASSERT_EQ(messages, std::vector<std::string>{IMP_LIST::texte_z_non_imprime("05-01-2025")});
  EXPECT_NE(messages[0].find("duplicata"), std::string::npos);
  EXPECT_NE(bulle(), "");
}
