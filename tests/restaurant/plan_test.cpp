// The room plan file, the table plan screen (states, covers, actions, the waiting table's
// panel) and the planning board (occupied cards, a card created, a place handed back).
#include <gtest/gtest.h>

#include <filesystem>

#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/datafile_records.h"
#include "common/framework/icr.h"
#include "common/stores/CAIS_INI.h"
#include "common/peripherals/icc.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/ui/headless.h"
#include "tests/payment/lignes.h"
#include "tests/restaurant/plan_fixture.h"
#include "tests/support/images.h"
#include "tests/support/tempdir.h"
#include "till/restaurant/plaat.h"
#include "common/restaurant/plan_mod.h"
#include "till/restaurant/plant.h"

namespace {

using testsupport::read_all;
using testsupport::write_all;

// Base of the three fixtures below. Dossier gives each test its own folder and a clock set at
// 15-03-2024 12:30, which the planning tests rely on when they compare "12:30" and the day number.
// Message boxes are answered by the fixture, so no test blocks on one.
class PlanTables : public ::testing::Test {
 protected:
  lignes::Dossier d{{{2024, 3, 15}, 12, 30, 0}};
  ui::HeadlessScope host;
  std::vector<std::string> messages;
  // Read when a question opens, not when SetUp runs, so a test can change it between two clicks.
  // "\x1b" presses Escape instead of typing; an empty string is a valid entry.
  std::string saisie;  // typed into an entry question
  // Passed by address, so a test that sets 7 (no) or 6 (yes) changes the next yes/no answer.
  int reponse = 6;

  void SetUp() override {
    repond_messages(*host, messages, [this] { return saisie; }, &reponse);
    ressources().trans_mess.set_caption("");
  }
  // Both files belong to plan_mod and outlive a test; some tests leave them open. They are closed
  // here, before the member d is destroyed.
  void TearDown() override {
    plan_mod::fichier_plan_salle().close();
    plan_mod::fichier_groupes_tables().close();
  }
  static void ecrit_plan(const std::vector<std::string>& libelles) { ecrit_plan_tables(libelles); }
  bool existe(const std::string& nom) const { return std::filesystem::exists(d.fichier(nom)); }
};

// Opening creates or repairs the file, while tables_plan_salle() only reads it: with no file, or
// with a damaged header, it returns an empty list and changes nothing.
TEST_F(PlanTables, AMissingPlanIsCreatedEmptyAndADamagedOneKeepsItsTables) {
  EXPECT_TRUE(plan_mod::tables_plan_salle().empty());
  EXPECT_FALSE(existe(plan_mod::nom_plan_salle));  // the sales screen only reads
  ASSERT_TRUE(plan_mod::ouvre_plan_salle());
  const std::string octets = read_all(d.fichier(plan_mod::nom_plan_salle));
  // One header record and 500 table records of 316 bytes each, 158316 bytes in all.
  ASSERT_EQ(octets.size(), 501u * 316);
  // The header starts with its mark, then the date with the month first; the 15 characters
  // compared stop inside the year.
  EXPECT_EQ(octets.substr(0, 15), "#INIT#03-15-202");
  // Record 2, the first table, starts at byte 316, so this reads its font name at offset 159.
  // Blank records already carry a font.
  EXPECT_EQ(octets.substr(316 + 159, 5), "Arial");
  EXPECT_TRUE(plan_mod::tables_plan_salle().empty());

  // The list removes the space of " 12" but keeps the line feed of "\n07", which is part of the
  // caption.
  ecrit_plan({"\n07", " 12", "Bar"});
  EXPECT_EQ(plan_mod::tables_plan_salle(), (std::vector<std::string>{"\n07", "12", "Bar"}));
  // Header lost: the tables written are kept, the repair reported.
  std::string abime = read_all(d.fichier(plan_mod::nom_plan_salle));
  // Overwrites exactly the six characters of "#INIT#", leaving the rest of the header and the
  // table records as they were.
  abime.replace(0, 6, "XXXXXX");
  write_all(d.fichier(plan_mod::nom_plan_salle), abime);
  EXPECT_TRUE(plan_mod::tables_plan_salle().empty());
  ASSERT_TRUE(plan_mod::ouvre_plan_salle());
  plan_mod::fichier_plan_salle().close();
  // Checks the bytes on disk rather than the list: the first table's caption sits at offset 15 of
  // record 2, and the repair must not have blanked it.
  EXPECT_EQ(read_all(d.fichier(plan_mod::nom_plan_salle)).substr(316 + 15, 3), "\n07");
}

// The number is the numeric value of the caption, rounded and padded to three digits. Text without
// a number gives 000, a leading line feed is ignored, and a number longer than three digits is
// kept whole, not cut.
TEST_F(PlanTables, TableNumbers) {
  const std::pair<std::string, std::string> cas[] = {
      {"7", "007"}, {" 42", "042"}, {"", "000"}, {"\n07", "007"}, {"Bar", "000"}, {"1234", "1234"}, {"12.6", "013"}};
  for (const auto& [texte, attendu] : cas) EXPECT_EQ(restomod::formate_table(texte), attendu) << texte;
}

// The standard plan fills records 2 to 51. Record 52 is the first one past it and must survive the
// rewrite.
TEST_F(PlanTables, TheStandardPlanHasFiftyTablesAndKeepsTheRecordsPastIt) {
  ASSERT_TRUE(plan_mod::ouvre_plan_salle());
  enr_plan_table loin;
  loin.libelle = "Terrasse";
  ASSERT_TRUE(loin.write(plan_mod::fichier_plan_salle(), 52));
  ASSERT_TRUE(plan_mod::cree_plan_standard());
  recfile::File& f = plan_mod::fichier_plan_salle();
  // In record 1 this field holds the number of tables; in a table's record the same field is
  // checked as 128 further down.
  EXPECT_EQ(enr_plan_table::read(f, 1).couleur_texte, 50);
  struct Cas {
    int table, gauche, haut;
    // Ten tables to a row, 1500 apart both ways. Table 11 starts the second row at 300, 500 + 1500
    // = 2000; table 50 is tenth in the fifth row, at 300 + 9 × 1500 = 13800 and 500 + 4 × 1500 =
    // 6500.
    std::string libelle;
  } cas[] = {{1, 300, 500, "\n01"}, {11, 300, 2000, "\n11"}, {50, 13800, 6500, "\n50"}};
  for (const Cas& c : cas) {
    const enr_plan_table t = enr_plan_table::read(f, c.table + 1);
    EXPECT_EQ(t.gauche, c.gauche) << c.table;
    EXPECT_EQ(t.haut, c.haut) << c.table;
    EXPECT_EQ(t.largeur, 1142);
    EXPECT_EQ(t.hauteur, 1142);
    EXPECT_EQ(txt::trim(t.libelle), c.libelle);
    EXPECT_EQ(txt::trim(t.police), "arial");
    EXPECT_EQ(t.taille_police, 18);
    EXPECT_EQ(t.couleur_texte, 128);
    EXPECT_EQ(t.ecrit_130, 1);
  }
  EXPECT_EQ(txt::trim(enr_plan_table::read(f, 52).libelle), "Terrasse");
  EXPECT_TRUE(txt::starts_with(enr_plan_table::read(f, 1).cle, "#INIT#"));
  // "Terrasse" is still in the file but is not listed, because the header's count of 50 ends the
  // list.
  EXPECT_EQ(plan_mod::tables_plan_salle().size(), 50u);
}

// Four tables cover the states: 1 is free, 12 has a held ticket (W_AT_), 7 has both a held ticket
// and a waiting mark (W_ZZ_), and "Bar" has no number. The files are written before load_form()
// because the load reads them.
class EcranPlan : public PlanTables {
 protected:
  plant& p = ui::the<plant>();
  void SetUp() override {
    PlanTables::SetUp();
    ecrit_plan({"1", "\n07", "12", "Bar"});
    write_all(d.fichier("W_AT_012.xxx"), "#numti:x\r\n");
    write_all(d.fichier("W_AT_007.xxx"), "#numti:x\r\n");
    write_all(d.fichier("W_ZZ_007.zXz"), "#numti:x\r\n");
    // A stale answer that the load must clear; otherwise closing the screen could hand it to the
    // caller.
    g.texte_travail = "reste";
    p.load_form();
  }
  void TearDown() override {
    p.unload();
    PlanTables::TearDown();
  }
  void rouvre() {
    p.unload();
    p.load_form();
  }
};

TEST_F(EcranPlan, TheLoadDrawsEachTableInItsState) {
  // Table numbers in plan order, each followed by "|". "Bar" has no number and appears as 000.
  EXPECT_EQ(g.liste_tables_plan, "001|007|012|000|");
  EXPECT_TRUE(g.texte_travail.empty());
  ASSERT_EQ(p.nmpp.ubound(), 4);
  EXPECT_EQ(p.etat_table(1), plant::Etat::libre);
  EXPECT_EQ(p.etat_table(2), plant::Etat::attente_reglement);  // waiting wins over open
  EXPECT_EQ(p.etat_table(3), plant::Etat::ouverte);
  EXPECT_EQ(p.List1.list_count(), 2);
  EXPECT_EQ(p.List1.list(0), "007 ");
  EXPECT_EQ(p.aide.caption(), plant::aide_action(plant::aucune));
  // Another post frees table 12: seen at the next refresh.
  std::filesystem::remove(d.fichier("W_AT_012.xxx"));
  // The drawn state changes only when the refresh runs; advancing the clock by 5000 triggers it.
  host->advance(5000);
  EXPECT_EQ(p.etat_table(3), plant::Etat::libre);
}

// The answer travels in two globals: texte_travail takes #CRE# for a free table or #APP# for an
// open one, plus the number, and titre_dialogue takes the covers. Both "--" and "0" mean that no
// covers were chosen and leave it empty.
TEST_F(EcranPlan, AClickAnswersWithTheTableAndTheCovers) {
  struct Cas {
    std::string couverts;
    std::string legende;
    std::string reponse, detail;
  };
  const Cas cas[] = {
      {"--", "1", "#CRE#001", ""},
      {"4", "12", "#APP#012", "4"},
      {"0", "Bar", "#CRE#000", ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.legende);
    p.couverts.set_caption(c.couverts);
    p.clic_table(c.legende);
    EXPECT_EQ(g.texte_travail, c.reponse);
    EXPECT_EQ(g.titre_dialogue, c.detail);
    EXPECT_FALSE(p.loaded());
    // A click that answers closes the screen, so it is loaded again for the next case, and after
    // the last one for the picker below.
    p.load_form();
  }
  // The covers picker and the list of open tables.
  p.g1.set_col(3);
  p.g1.on_click();
  EXPECT_EQ(p.couverts.caption(), "4");
  // Row 0 is table 007 and row 1 is table 012, the second open table.
  p.List1.set_list_index(1);
  p.List1.on_dbl_click();
  EXPECT_EQ(g.texte_travail, "#APP#012");
}

// Each button arms an action for one table click. Pressing it again, clicking a free table or
// answering "No" disarms it, so the next click is not taken for a print or a split by accident.
TEST_F(EcranPlan, ActionsPrintOrSplitAnOpenTableOnly) {
  // Armed twice: disarmed.
  p.bouton(3);
  EXPECT_EQ(p.action(), plant::edition);
  p.bouton(3);
  EXPECT_EQ(p.action(), plant::aucune);
  // On a free table: refused, disarmed.
  p.bouton(3);
  p.clic_table("1");
  EXPECT_EQ(messages, std::vector<std::string>{"La table 001 n'est pas ouverte !"});
  EXPECT_EQ(p.action(), plant::aucune);
  EXPECT_TRUE(p.loaded());
  // "No": the screen stays, nothing armed.
  reponse = 7;
  p.bouton(2);
  p.clic_table("12");
  EXPECT_TRUE(p.loaded());
  EXPECT_EQ(p.action(), plant::aucune);
  EXPECT_EQ(ressources().trans_mess.caption(), "");
  // Print for later.
  reponse = 6;
  messages.clear();
  p.bouton(3);
  p.clic_table("12");
  EXPECT_EQ(messages, std::vector<std::string>{"ON|Confirmez l'impression du ticket pour la table 012, vous devrez "
                                               "préciser le mode de règlement ultérieurement."});
  EXPECT_EQ(g.texte_travail, "#APP#012");
  EXPECT_EQ(ressources().trans_mess.caption(), "A_CLOTURER");
  EXPECT_EQ(g.table_a_repartir, 0);
  // Split.
  ressources().trans_mess.set_caption("");
  p.load_form();
  p.bouton(2);
  p.clic_table("12");
  EXPECT_EQ(g.texte_travail, "#APP#012");
  EXPECT_EQ(ressources().trans_mess.caption(), "A_CLOTURER");
  // Print and split both answer #APP# with A_CLOTURER; only this flag tells them apart, 0 for
  // print and -1 for split.
  EXPECT_EQ(g.table_a_repartir, -1);
}

// A waiting table gives no answer on the click itself: the panel opens and its choice decides.
// Choice 0 closes the panel, 1 asks for the payment with #REG#, 2 releases the table.
TEST_F(EcranPlan, AWaitingTableOpensItsPanel) {
  p.clic_table("\n07");
  EXPECT_TRUE(p.attreg.visible());
  EXPECT_EQ(p.attreg_table.caption(), "007");
  EXPECT_EQ(g.table_choisie, "007");
  p.choix_attente(0);
  EXPECT_FALSE(p.attreg.visible());
  EXPECT_TRUE(p.loaded());
  // Released by hand: the mark goes, the day log says so, the table shows open again.
  g.journal_tables_resto = 1;
  p.clic_table("7");
  p.choix_attente(2);
  EXPECT_FALSE(existe("W_ZZ_007.zXz"));
  EXPECT_NE(read_all(d.fichier(CAISSE::nom_journal_jour())).find(cp1252::encode("007 - Libération de la table manuelle")),
            std::string::npos);
  // Only the waiting mark was deleted. W_AT_007 still exists, so the table goes back to open, not
  // to free.
  EXPECT_EQ(p.etat_table(2), plant::Etat::ouverte);
  // The payment of a waiting table.
  write_all(d.fichier("W_ZZ_007.zXz"), "#numti:x\r\n");
  p.clic_table("7");
  p.choix_attente(1);
  EXPECT_EQ(g.texte_travail, "#REG#");
  EXPECT_FALSE(p.loaded());
}

// The covers and table are filled in first so that the checks show "Fin" clearing them, not just
// finding them empty.
TEST_F(EcranPlan, FinAnswersNothing) {
  g.titre_dialogue = "4";
  g.table_courante = "#N0124 ";
  g.numero_table = "012";
  p.bouton(0);
  EXPECT_FALSE(p.loaded());
  EXPECT_TRUE(g.texte_travail.empty());
  EXPECT_TRUE(g.titre_dialogue.empty());
  EXPECT_TRUE(g.table_courante.empty());
  EXPECT_TRUE(g.numero_table.empty()) << "the next ticket would be parked on the table left";
}

TEST_F(EcranPlan, CuisineArmsTheKitchenPanelOnAnOpenTableOnly) {
  p.bouton(1);
  EXPECT_EQ(p.action(), plant::cuisine);
  EXPECT_EQ(p.aide.caption(), "Cliquez sur la table envoyer les infos en cuisine");
  EXPECT_EQ(p.mouse_pointer(), 10);
  p.bouton(1);
  EXPECT_EQ(p.action(), plant::aucune);
  EXPECT_EQ(p.aide.caption(), plant::aide_action(plant::aucune));
  EXPECT_EQ(p.mouse_pointer(), 0);
  p.bouton(1);
  p.clic_table("1");
  EXPECT_EQ(messages, std::vector<std::string>{"La table 001 n'est pas ouverte !"});
  EXPECT_FALSE(p.panneau_cuisine());
  // The refusal on table 1 disarmed the button, so one press arms it again; had it stayed armed,
  // this press would switch it off.
  p.bouton(1);
  p.clic_table("12");
  EXPECT_TRUE(p.panneau_cuisine());
  EXPECT_EQ(p.numtab.caption(), "012");
  EXPECT_EQ(p.action(), plant::aucune);
  EXPECT_TRUE(p.loaded());
  p.bouton(9);
  EXPECT_FALSE(p.panneau_cuisine());
}

class PlanImages : public PlanTables {
 protected:
  plant& p = ui::the<plant>();
  void TearDown() override {
    if (p.loaded()) p.unload();
    // The background flag is global and is set to 1 by the test that turns the background on, so
    // it is put back for the next one.
    g.plan_fond = 0;
    PlanTables::TearDown();
  }
  bool montre(int k, int n) { return testsupport::meme_image(p.tabb[k].picture(), images_restaurant().plll[n].picture()); }
};

// The library index is the kind for a free table, kind + 100 when open and kind + 200 when
// waiting: kind 3 shows 3, 103, then 203. A kind without a picture for its state, such as 9, keeps
// the free one.
TEST_F(PlanImages, EachTableShowsThePictureOfItsKindAndState) {
  ecrit_plan_tables({"3", "9", "20", "4"}, {3, 9, 20, 4});
  p.load_form();
  EXPECT_EQ(g.plan_nb_tables, 4);
  EXPECT_EQ(g.plan_images[1], 3);
  EXPECT_TRUE(montre(1, 3));
  EXPECT_TRUE(montre(2, 9));
  EXPECT_TRUE(p.tabb[3].picture().empty()) << "a kind outside the library keeps the picture it had";
  // Gives table 20 a known picture so that the refresh after its ticket appears can be seen to
  // leave it alone.
  p.tabb[3].set_picture(images_restaurant().plll[7].picture());
  // Another post opens table 3, then prints its bill; kind 9 has its free picture only.
  for (const char* t : {"003", "009", "020"}) write_all(d.fichier(std::string("W_AT_") + t + ".xxx"), "#numti:x\r\n");
  host->advance(5000);
  EXPECT_TRUE(montre(1, 103));
  EXPECT_TRUE(montre(2, 9));
  EXPECT_TRUE(montre(3, 7));
  EXPECT_TRUE(montre(4, 4));
  write_all(d.fichier("W_ZZ_003.zXz"), "#numti:x\r\n");
  write_all(d.fichier("W_ZZ_009.zXz"), "#numti:x\r\n");
  host->advance(5000);
  EXPECT_TRUE(montre(1, 203));
  EXPECT_TRUE(montre(2, 9));
  // Its waiting panel shows the table as it is now and free, the bill and the release.
  p.clic_table("3");
  EXPECT_TRUE(testsupport::meme_image(p.attreg_img[0].picture(), images_restaurant().plll[203].picture()));
  EXPECT_TRUE(testsupport::meme_image(p.attreg_img[1].picture(), images_restaurant().plll[3].picture()));
  EXPECT_FALSE(p.attreg_img[2].picture().empty());
  EXPECT_FALSE(p.attreg_img[3].picture().empty());
  EXPECT_EQ(p.attreg.left() + p.attreg.width() / 2, p.width() / 2);
}

TEST_F(PlanImages, TheBackgroundAndASecondDrawing) {
  ecrit_plan_tables({"1", "2"});
  pic::Picture fond(40, 30, pic::rgb(0, 0, 255));
  ASSERT_TRUE(fond.save_jpeg(d.programme.file("plantable_00.jpg")));
  p.load_form();
  EXPECT_TRUE(p.fondplan.picture().empty()) << "no background without parameter 3009";
  p.unload();
  CAIS_INI::ecrit_parametre(3009, "#G#");
  p.load_form();
  EXPECT_EQ(g.plan_fond, 1);
  EXPECT_EQ(p.fondplan.left(), 120);
  EXPECT_EQ(p.fondplan.top(), 240);
  EXPECT_FALSE(p.fondplan.picture().empty());
  // Drawn again after the file moved table 2: one set of controls, at the new place.
  recfile::File& f = plan_mod::fichier_plan_salle();
  ASSERT_TRUE(plan_mod::ouvre_plan_salle());
  // Table k is in record k + 1, so record 3 is table 2, which the fixture placed at 1800, 500.
  enr_plan_table t = enr_plan_table::read(f, 3);
  t.gauche = 4500;
  t.haut = 3000;
  ASSERT_TRUE(t.write(f, 3));
  plan_mod::dessine_plan_salle(p.ecran_plan());
  EXPECT_EQ(p.tabb.ubound(), 2);
  EXPECT_EQ(p.nmpp.ubound(), 2);
  EXPECT_EQ(p.tabb[2].left(), 4500);
  EXPECT_EQ(p.nmpp[2].top(), 3000);
}

class Planning : public PlanTables {
 protected:
  plaat& p = ui::the<plaat>();
  void TearDown() override {
    if (p.loaded()) p.unload();
    PlanTables::TearDown();
  }
  // Place n is stored in record n + 2, so place 7 is record 9. The file is opened afresh on each
  // call to read what is on disk, not what the form shows.
  enr_article_ext carte(int n) {
    recfile::File f(d.fichier(plan_mod::nom_groupes_tables), enr_article_ext::size);
    return enr_article_ext::read(f, n + 2);
  }
  void ecrit_carte(int n, const std::string& nom, const std::string& personnes) {
    ASSERT_TRUE(plan_mod::ouvre_groupes_tables());
    enr_article_ext r;
    r.zone_options = nom;
    // 305 spaces put the number of people at position 306, where the board reads it.
    r.zone_complement = std::string(305, ' ') + personnes;
    ASSERT_TRUE(r.write(plan_mod::fichier_groupes_tables(), n + 2));
    plan_mod::fichier_groupes_tables().close();
  }
};

// A card lives as long as its held ticket. Place 7 has one and is shown; place 9 has neither a
// ticket nor a day mark, so the load erases its record as well as its caption.
TEST_F(Planning, CardsFollowTheHeldTickets) {
  ecrit_carte(7, "Martin", "3");
  ecrit_carte(9, "Durand", "2");
  write_all(d.fichier("W_AT_007.xxx"), "#numti:x\r\n");
  p.load_form();
  EXPECT_EQ(p.fiche[7].caption(), "Martin");
  EXPECT_EQ(p.fiche[9].caption(), "");
  EXPECT_EQ(txt::trim(carte(9).zone_options), "");  // no ticket: wiped
  // A plain click on an empty place hands nothing back.
  p.clic_fiche(3);
  EXPECT_EQ(messages, std::vector<std::string>{"Non initialisé !"});
  EXPECT_TRUE(p.loaded());
  // A plain click on a named card with its ticket held.
  p.clic_fiche(7);
  EXPECT_FALSE(p.loaded());
  EXPECT_EQ(g.texte_travail, "#APP#007");
  EXPECT_EQ(g.titre_dialogue, "3");
}

TEST_F(Planning, ACardCreatedThroughItsPanelOpensItsTable) {
  p.load_form();
  // Pages hold 25 places, at offsets 0, 25, 50 and 75. The fourth step forward stays at 75, and
  // the fourth step back stays at 0.
  for (int i = 0; i < 4; ++i) p.change_page(25);
  EXPECT_EQ(p.decalage(), 75);
  EXPECT_EQ(p.page.caption(), "4/4");
  for (int i = 0; i < 4; ++i) p.change_page(-25);
  EXPECT_EQ(p.decalage(), 0);
  saisie = "Dupont";
  p.bouton(2);
  EXPECT_TRUE(p.arme());
  p.clic_fiche(7);
  EXPECT_EQ(messages, std::vector<std::string>{"Entrez un nom ?"});
  ASSERT_TRUE(p.panneau());
  EXPECT_TRUE(p.Text1.visible());
  EXPECT_FALSE(p.Image6.visible()) << "the bar under the panel is hidden";
  EXPECT_EQ(p.fiche[7].caption(), "Dupont");
  EXPECT_EQ(p.Text4.text(), "12:30");
  // Another card while the panel shows.
  p.clic_fiche(8);
  EXPECT_EQ(messages.back(), "Valider les infos saisie dans le cadre du bas avant de changer de sélection !");
  p.Text3.set_text("4");
  p.List1.set_list_index(2);  // "14"
  p.List1.on_click();
  p.bouton(3);
  EXPECT_FALSE(p.loaded());
  EXPECT_EQ(g.texte_travail, "#CRE#007");
  EXPECT_EQ(g.titre_dialogue, "4");
  const enr_article_ext r = carte(7);
  EXPECT_EQ(txt::trim(r.zone_options), "Dupont");
  EXPECT_EQ(txt::mid(r.zone_complement, 301, 5), "12:30");
  EXPECT_EQ(txt::mid(r.zone_complement, 306, 3), "4  ");
  EXPECT_EQ(txt::mid(r.zone_complement, 310, 5), "14   ");
  EXPECT_EQ(txt::left(r.reference, 10), "12640511  ");
  // Positions 11 to 15 of the reference hold the day the card was made, as a five-digit day
  // number. This mark protects a card whose ticket is not held yet.
  EXPECT_EQ(txt::mid(r.reference, 11, 5), txt::zeros(dates::day_number({2024, 3, 15}), 5));

  // Its ticket not held yet, the card made today stays at the next load (another post may be
  // opening it); once held, the day mark goes.
  p.load_form();
  EXPECT_EQ(txt::trim(carte(7).zone_options), "Dupont");
  EXPECT_EQ(p.fiche[7].caption(), "");
  write_all(d.fichier("W_AT_007.xxx"), "#numti:x\r\n");
  // A step of 0 stays on the same page but reads the cards and held tickets again.
  p.change_page(0);
  EXPECT_EQ(p.fiche[7].caption(), "Dupont");
  // With the ticket held, the ticket alone keeps the card. Were the mark to stay, the card would
  // outlive its ticket until the end of the day.
  EXPECT_EQ(txt::trim(txt::mid(carte(7).reference, 11, 5)), "");

  // "Corriger" rewrites it and the board stays.
  p.bouton(1);
  p.clic_fiche(7);
  EXPECT_EQ(messages.size(), 2u) << "a named card asks no name";
  p.Text1.set_text("Dupont Marie");
  EXPECT_EQ(p.fiche[7].caption(), "Dupont Marie");
  p.bouton(3);
  EXPECT_TRUE(p.loaded());
  EXPECT_FALSE(p.panneau());
  EXPECT_EQ(txt::trim(carte(7).zone_options), "Dupont Marie");
  // "Fin": nothing.
  g.titre_dialogue = "2";
  g.numero_table = "007";
  p.bouton(0);
  EXPECT_TRUE(g.texte_travail.empty());
  EXPECT_TRUE(g.titre_dialogue.empty());
  EXPECT_TRUE(g.numero_table.empty());
}

// The day mark protects a card only on its own day: made on the 14th and loaded on the 15th
// without a ticket, it is erased.
TEST_F(Planning, AMadeCardOfAnEarlierDayWithoutTicketIsWiped) {
  ASSERT_TRUE(plan_mod::ouvre_groupes_tables());
  enr_article_ext r;
  r.reference = "12640511  " + txt::zeros(dates::day_number({2024, 3, 14}), 5);
  r.zone_options = "Hier";
  ASSERT_TRUE(r.write(plan_mod::fichier_groupes_tables(), 5 + 2));
  plan_mod::fichier_groupes_tables().close();
  p.load_form();
  EXPECT_EQ(txt::trim(carte(5).zone_options), "");
}

TEST_F(Planning, ColumnNamesAreEditedAndCancellingKeepsThem) {
  p.load_form();
  // Column names belong to a page: at offset 25, column 0 is stored in record 425.
  p.change_page(25);
  saisie = "banane";
  p.clic_colonne(0);
  // The text after "|" is the current name offered for editing, here 15 blanks since the column
  // has none.
  EXPECT_EQ(messages.back(), "Entrez un nom pour cette rangée de fiche ?|" + std::string(15, ' '));
  EXPECT_EQ(p.colonne[0].caption(), "Banane");
  recfile::File f(d.fichier(plan_mod::nom_groupes_tables), enr_article_ext::size);
  EXPECT_EQ(txt::trim(enr_article_ext::read(f, 425).reference), "Banane");
  EXPECT_EQ(txt::trim(enr_article_ext::read(f, 425).zone_complement), "");
  // Escape and an empty entry differ: Escape leaves the stored name, while an empty entry
  // validated with Enter erases it.
  saisie = "\x1b";
  p.clic_colonne(0);
  EXPECT_EQ(txt::trim(enr_article_ext::read(f, 425).reference), "Banane");
  saisie = "";
  p.clic_colonne(0);
  EXPECT_EQ(txt::trim(enr_article_ext::read(f, 425).reference), "");
  EXPECT_EQ(p.colonne[0].caption(), "");
}

}  // namespace
