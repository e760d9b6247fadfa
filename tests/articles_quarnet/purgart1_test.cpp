// The purge of articles: the list of live articles, the purge of ticked positions after the
// double confirmation and the backup (marks, archive, compaction, log, re-index marker), the
// special articles kept, a second purge continuing the archive, a refused confirmation, and a
// compaction that fails half-way.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/articles/archives_articles.h"
#include "common/base/cp1252.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/maintenance/Module5.h"
#include "common/posts/fin_programme.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/inter_logg.h"
#include "common/stores/m_switchi.h"
#include "platform/ui/headless.h"
#include "settings/imports/purgart1.h"
#include "tests/support/tempdir.h"

namespace {

// Drives the article purge screen headless on article files in temporary folders, then checks the
// files, the messages and the re-index marker. The fixture scripts the answers to the dialogs and
// replaces the backup launcher with a function that snapshots the article file and reports
// completion. Tests fill the files with articles(), run the screen through ouvre(), then close the
// shared article handles before reading back what the purge left. Paths, clock, parameters and
// handles are process-wide, so SetUp resets them before the first opening and TearDown releases
// them.
class Purge : public ::testing::Test {
 protected:
  testsupport::TempDir prog, donnees;
  ui::HeadlessScope host;
  std::vector<std::string> messages;
  std::string confirmation = "OUI";  // "" refuses the double confirmation
  std::vector<std::string> sauvegardes;  // the article file as it stood when each backup ran

  void SetUp() override {
    g = Globals{};
    g.chemin_programme = prog.path();
    g.chemin_donnees = donnees.path();
    g.format_montant = "0.00";
    // Shows up as "03" in the archive stamp and in the log line that the second test looks for.
    g.utilisateur_courant = 3;
    dates::set_clock([] { return dates::DateTime{{2024, 5, 14}, 10, 35, 0}; });
    // Handles are closed before anything is opened, since one left by an earlier test could still
    // point into that test's folder.
    CAIS_INI::ferme_parametres();
    CAISSE::ferme_fichier_local();
    ASSERT_TRUE(CAIS_INI::ouvre_parametres());
    for (int n = 0; n < m_switchi::nombre_switchs; ++n) m_switchi::ecrit_switch(n, 0);
    fin_programme::reinitialise();
    X_CAIS_22::ferme_index();
    gesart::ferme_fichier_articles();
    // Both responders push the dialog text before answering, into one list, so messages keeps the
    // order: the confirmation question first, then the closing message.
    host->respond("form97", [this](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      d.key(ui::vbKeyReturn);
    }, -1);
    host->respond("doubleoui", [this](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      // Only emptiness counts here; the text itself is never typed. Button 1 refuses, while
      // acceptance needs both zones clicked before button 0.
      if (confirmation.empty()) {
        d.click("bt_prog", 1);
        return;
      }
      d.click("zone", 0).click("zone", 1).click("bt_prog", 0);
    }, -1);
    // The backup tool ends its run at once.
    Module5::demarreur() = [this](const std::string&) {
      // Copying the article file at launch time lets a test prove the order: a snapshot equal to
      // the file before the purge means that nothing was written ahead of the backup.
      sauvegardes.push_back(testsupport::read_all(donnees.file("w_caiar4.wdo")));
      // The result of this write becomes the launcher's own, so true stands for a tool that
      // started; the refusal test swaps in a launcher returning false.
      return inter_logg::ecrit_message(Module5::cle_sauvegarde_auto, "");
    };
    Module5::pause() = [](int) {};
  }
  void TearDown() override {
    ui::the<purgart1>().unload();
    // The launcher set in SetUp captures this fixture, so it must be replaced before the fixture
    // is destroyed.
    Module5::demarreur() = [](const std::string&) { return false; };
    fin_programme::reinitialise();
    X_CAIS_22::ferme_index();
    gesart::ferme_fichier_articles();
    CAIS_INI::ferme_parametres();
    CAISSE::ferme_fichier_local();
    dates::set_clock(nullptr);
  }

  // Articles at positions 1, 2, ... with these references and names; the count covers them.
  static void articles(const std::vector<std::pair<std::string, std::string>>& liste) {
    // Record 1 of the article file is the header, so position p sits in record p + 1. The
    // companion file uses the same record numbers and must stay in step.
    recfile::File& f = gesart::fichier_articles();
    recfile::File& e = gesart::fichier_articles_ext();
    for (size_t i = 0; i < liste.size(); ++i) {
      enr_article a;
      a.reference = liste[i].first;
      a.designation = liste[i].second;
      a.code_famille = "B";
      a.prix_vente = 2.5 * static_cast<double>(i + 1);
      a.stock = 1.5f;
      a.zone_infos = std::string(101, ' ');
      // Index 0 is position 1 and goes to record 2, hence the + 2.
      ASSERT_TRUE(a.write(f, static_cast<long>(i) + 2));
      enr_article_ext c;
      c.reference = liste[i].first;
      c.zone_complement = std::string(450, ' ');
      ASSERT_TRUE(c.write(e, static_cast<long>(i) + 2));
    }
    enr_article tete;
    tete.nb_fiches = static_cast<int32_t>(liste.size());
    ASSERT_TRUE(tete.write(f, 1));
  }
  // Opens the file by name with a handle of its own, apart from the shared ones. Position 0 gives
  // the header, whose nb_fiches is the number of articles.
  static enr_article article(const std::string& fichier, long rang) {
    recfile::File f(donnees_de(fichier), enr_article::size);
    return enr_article::read(f, rang + 1);
  }
  static std::string donnees_de(const std::string& nom) { return recfile::resolve(fichier_donnees(nom)); }
  // Reads through the shared handle, so tests that check a purge close that handle first and read
  // the file afresh.
  static std::string reference(long rang) { return txt::trim(enr_article::read(gesart::fichier_articles(), rang + 1).reference); }
  static std::string complement(long rang) {
    return txt::trim(enr_article_ext::read(gesart::fichier_articles_ext(), rang + 1).reference);
  }

  // Shows the screen, ticks the lines of these references, then `pilote` runs.
  void ouvre(const std::vector<std::string>& cochees, const std::function<void(purgart1&, ui::Driver&)>& pilote) {
    // Unloading forces the list to be filled again from the files, which matters when one test
    // opens the screen twice.
    ui::the<purgart1>().unload();
    host->respond("purgart1", [&](ui::Driver& d) {
      purgart1& f = ui::the<purgart1>();
      // The space added after the reference makes the match exact: "P1 " does not tick a line that
      // starts with "P10".
      for (int i = 0; i < f.List1.list_count(); ++i)
        for (const std::string& r : cochees)
          if (txt::starts_with(f.List1.list(i), r + " ")) f.List1.set_selected(i, true);
      pilote(f, d);
      // A purge that goes through may have unloaded the screen already; otherwise button 0 has to
      // close it, or show_modal would not return.
      if (f.loaded()) d.click("bt_prog", 0);
    });
    ui::the<purgart1>().show_modal();
  }
};

// A1 is left out because its name starts with "(NUL)". A0 sorts first although it was written
// third, and item_data must give its position, 3, not its line.
TEST_F(Purge, TheListShowsTheLiveArticlesSortedWithTheirPosition) {
  articles({{"B2", "Baguette"}, {"A1", "(NUL)Ancien"}, {"A0", "Croissant au beurre pur extra fin du matin"}});
  enr_article a = enr_article::read(gesart::fichier_articles(), 4);
  // Puts the supplier at offset 19 and the category at 19 + 18 + 32 = 69. Both are longer than
  // their columns, which keep 15 and 12 characters; the name is cut at 30.
  a.zone_infos = std::string(19, ' ') + "FOURNISSEUR-123456" + std::string(32, ' ') + "CATEGORIE-12345";
  a.prix_vente = 123456.789;
  a.stock = -2.5f;
  ASSERT_TRUE(a.write(gesart::fichier_articles(), 4));
  ouvre({}, [&](purgart1& f, ui::Driver&) {
    ASSERT_EQ(f.List1.list_count(), 2);
    EXPECT_EQ(f.List1.list(0), "A0              Croissant au beurre pur extra  (B) | Fourn: FOURNISSEUR-123|23456.79 | Cat: "
                               "CATEGORIE-12 |Stk:    -2.50");
    EXPECT_EQ(f.List1.item_data(0), 3);
    EXPECT_TRUE(txt::starts_with(f.List1.list(1), "B2              Baguette"));
    EXPECT_EQ(f.List1.item_data(1), 1);
  });
  EXPECT_EQ(fin_programme::demande(), false);
}

TEST_F(Purge, TwoOfFivePurgedThenASecondPurgeContinuesTheArchive) {
  articles({{"P1", "Un"}, {"P2", "Deux"}, {"P3", "Trois"}, {"P4", "Quatre"}, {"8888880000004", "Avoir"}});
  const std::string avant = testsupport::read_all(donnees.file("w_caiar4.wdo"));
  // Three lines are ticked but only P2 and P4 leave: the special article stays, so 5 - 2 = 3
  // articles remain.
  ouvre({"P2", "P4", "8888880000004"}, [&](purgart1&, ui::Driver& d) { d.click("bt_prog", 1); });
  // The backup came before any write.
  ASSERT_EQ(sauvegardes, std::vector<std::string>{avant});
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], "Confimez la suppression des fiches articles sélectionnées en tapant 'OUI' ?");
  // The message counts the ticked lines, the special article included, not the articles removed.
  EXPECT_EQ(messages[1], "3 fiches effacées, Relancez votre logiciel une réindexation sera effectuée au lancement !");
  EXPECT_TRUE(fin_programme::demande());
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(2020)), "XX");
  gesart::ferme_fichier_articles();
  EXPECT_EQ(enr_article::read(gesart::fichier_articles(), 1).nb_fiches, 3);
  // The survivors close up in their old order: P3 moves from position 3 to 2 and the special
  // article from 5 to 3. The companions must move alike, or an article would get another one's
  // data.
  EXPECT_EQ(reference(1) + reference(2) + reference(3), "P1P38888880000004");
  EXPECT_EQ(complement(1) + complement(2) + complement(3), "P1P38888880000004");
  EXPECT_EQ(txt::trim(enr_article::read(gesart::fichier_articles(), 4).designation), "Avoir");
  // The archive: the two articles with their mark, the stamp in the companions.
  EXPECT_EQ(article(archives_articles::nom_sauvegarde, 0).nb_fiches, 2);
  EXPECT_EQ(txt::trim(article(archives_articles::nom_sauvegarde, 1).designation), "(NUL)Deux");
  EXPECT_EQ(txt::trim(article(archives_articles::nom_sauvegarde, 2).designation), "(NUL)Quatre");
  {
    // The inner block closes this handle before the second purge adds to the archive.
    recfile::File c(donnees_de(archives_articles::nom_sauvegarde_complements), enr_article_ext::size);
    // Record 2 is the first archived article, P2. The 30 bytes end inside the date, so the last
    // digit of the year is not compared.
    EXPECT_EQ(cp1252::decode(c.read(2).substr(135, 30)), "supprimé par : 03 le 14-05-202");
    EXPECT_EQ(txt::trim(enr_article_ext::read(c, 3).reference), "P4");
  }
  const std::string proc = cp1252::decode(testsupport::read_all(donnees.file("w_proc88.txt")));
  EXPECT_NE(proc.find("Util/Poste 03/"), std::string::npos) << proc;
  EXPECT_NE(proc.find(" - Effacement 3 Articles\r\n"), std::string::npos) << proc;

  // An article marked meanwhile by another screen leaves at the next purge, nothing ticked.
  ASSERT_TRUE(archives_articles::marque(1));
  fin_programme::reinitialise();
  messages.clear();
  ouvre({}, [&](purgart1& f, ui::Driver& d) {
    EXPECT_EQ(f.List1.list_count(), 2);
    d.click("bt_prog", 1);
  });
  // Nothing was ticked, so the count is 0 even though P1 leaves the file.
  EXPECT_EQ(messages.back(), "0 fiches effacées, Relancez votre logiciel une réindexation sera effectuée au lancement !");
  gesart::ferme_fichier_articles();
  EXPECT_EQ(enr_article::read(gesart::fichier_articles(), 1).nb_fiches, 2);
  EXPECT_EQ(reference(1) + reference(2), "P38888880000004");
  // The archive goes from 2 to 3 articles, P1 coming after P2 and P4 instead of replacing them.
  EXPECT_EQ(article(archives_articles::nom_sauvegarde, 0).nb_fiches, 3);
  EXPECT_EQ(txt::trim(article(archives_articles::nom_sauvegarde, 3).designation), "(NUL)Un");
}

TEST_F(Purge, ARefusedConfirmationOrAFailedBackupChangesNothing) {
  articles({{"P1", "Un"}, {"P2", "Deux"}});
  const std::string avant = testsupport::read_all(donnees.file("w_caiar4.wdo"));
  confirmation = "";
  ouvre({"P1"}, [&](purgart1& f, ui::Driver& d) {
    d.click("bt_prog", 1);
    // Refusing leaves the screen open with nothing saved; ouvre() then closes it.
    EXPECT_TRUE(f.loaded());
  });
  EXPECT_TRUE(sauvegardes.empty());
  // The backup tool that does not start: the purge does not run unsaved.
  confirmation = "OUI";
  Module5::demarreur() = [](const std::string&) { return false; };
  ouvre({"P1"}, [&](purgart1&, ui::Driver& d) { d.click("bt_prog", 1); });
  // One comparison after both attempts covers the two: neither the refusal nor the failed backup
  // may change a byte.
  EXPECT_EQ(testsupport::read_all(donnees.file("w_caiar4.wdo")), avant);
  EXPECT_FALSE(std::filesystem::exists(donnees.file(archives_articles::nom_sauvegarde)));
  EXPECT_NE(txt::trim(CAIS_INI::lit_parametre(2020)), "XX");
  EXPECT_FALSE(fin_programme::demande());
}

// Past 30 000 articles the list stops while the compaction walks every position.
TEST_F(Purge, TheListStopsAtThirtyThousandPositionsTheCompactionDoesNot) {
  std::vector<std::pair<std::string, std::string>> liste;
  // One article more than the list walks, so the last one, marked below, is out of the list's
  // reach.
  for (int i = 1; i <= purgart1::positions_max + 1; ++i) liste.push_back({"R" + std::to_string(i), "Article"});
  liste.back().second = "(NUL)Dernier";
  liste[1].second = "(NUL)Deuxieme";
  articles(liste);
  ouvre({}, [&](purgart1& f, ui::Driver& d) {
    // Of the first 30 000 positions only position 2 is marked, which leaves 29 999 lines.
    EXPECT_EQ(f.List1.list_count(), purgart1::positions_max - 1);
    d.click("bt_prog", 1);
  });
  gesart::ferme_fichier_articles();
  // 30 001 articles less the two marked ones is again 29 999; a compaction stopping where the list
  // does would have missed the last.
  EXPECT_EQ(enr_article::read(gesart::fichier_articles(), 1).nb_fiches, purgart1::positions_max - 1);
  EXPECT_EQ(article(archives_articles::nom_sauvegarde, 0).nb_fiches, 2);
  EXPECT_EQ(txt::trim(article(archives_articles::nom_sauvegarde, 2).designation), "(NUL)Dernier");
}

// The archive cannot be written: the compaction stops at the first deleted article and says so,
// the re-index marker already written before the first mark.
TEST_F(Purge, ACompactionThatCannotArchiveStopsAndTheTillStillReindexes) {
  articles({{"P1", "Un"}, {"P2", "Deux"}, {"P3", "Trois"}});
  // A folder bearing the archive's name keeps it from being opened as a file, so the failure comes
  // at archiving, after the backup succeeded.
  std::filesystem::create_directories(donnees.file(archives_articles::nom_sauvegarde));
  ouvre({"P2"}, [&](purgart1&, ui::Driver& d) { d.click("bt_prog", 1); });
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_NE(messages[1].find("l'article à la position 2 n'a pas pu être archivé"), std::string::npos) << messages[1];
  EXPECT_NE(messages[1].find("Restaurez la sauvegarde"), std::string::npos);
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(2020)), "XX");
  gesart::ferme_fichier_articles();
  // The header still counts 3 articles, since the compaction stopped before giving the file its
  // new length.
  EXPECT_EQ(enr_article::read(gesart::fichier_articles(), 1).nb_fiches, 3);
  EXPECT_TRUE(fin_programme::demande());
}

}  // namespace
