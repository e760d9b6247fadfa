// The imports and exports menu: its entries, and the exchange import run from it (file chosen
// on the desktop or through the file chooser, checked, confirmed, applied, then the re-index);
// the article list window's exports: the exchange files, the grid, the whole file of a list cut
// short.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <tuple>

#include "common/base/cp1252.h"
#include "common/maintenance/Module5.h"
#include "common/stores/CAISSE.h"
#include "common/stores/Module1.h"
#include "common/stores/inter_logg.h"
#include "tests/article_tools/echange_fixture.h"
#include "till/article_tools/echange_articles.h"
#include "till/article_tools/form29.h"
#include "till/article_tools/imporexpor.h"

namespace {

namespace ea = echange_articles;

// Drives the menu without a user: the answers to the forms are registered on the host before the
// menu is shown, and what was asked is kept in messages, confirmations and montres for the tests
// to compare.
class Menu : public EchangeTest {
 protected:
  // Grows with each confirmation asked during a test; confirme() does not empty it.
  std::vector<std::string> confirmations;

  // Clicks entry i of the menu, then closes it when it is still open.
  void entree(int i) {
    host->respond("imporexpor", [i](ui::Driver& d) {
      d.click("entree", i);
      // A completed import has already unloaded the menu, so the closing click is made only if the
      // form is still there.
      if (d.form().loaded()) d.click("Image1");
    });
    ui::the<imporexpor>().show_modal();
  }
  void confirme(bool oui) {
    host->respond("doubleoui", [this, oui](ui::Driver& d) {
      // The question and its answer go through the same global, so the text is kept before the
      // answer overwrites it. An empty answer is a refusal.
      confirmations.push_back(g.msg_texte);
      g.msg_texte = oui ? "OUI" : "";
      d.form().unload();
    });
  }
  // An exchange file of the articles given as (reference, name, price).
  std::string fichier(const std::vector<std::tuple<std::string, std::string, double>>& articles,
                      const std::string& premiere = "") {
    // An optional line placed before the header, to check that the header is also found further
    // down.
    std::string t = premiere.empty() ? "" : premiere + "\r\n";
    t += ea::entete({{2024, 2, 1}, 18, 45, 12}) + "\r\n";
    for (const auto& [ref, nom, prix] : articles) {
      enr_article a;
      a.reference = ref;
      a.designation = nom;
      a.prix_vente = prix;
      a.zone_infos = std::string(101, ' ');
      // The file is in code page 1252, where an accented letter takes one byte; the header and
      // line ends are plain ASCII.
      t += cp1252::encode(ea::ligne_article(a, enr_article_ext{}, {})) + "\r\n";
    }
    return t;
  }
  // A fake settings program that leaves a trace of its start.
  std::string faux_parametrage() {
    const std::string trace = bin.file("Quarnet.trace");
    // The redirection rewrites the trace at each start, so it holds one "lance" however often the
    // program runs. The path is quoted in case it contains spaces.
    testsupport::write_all(bin.file("Quarnet"), "#!/bin/sh\necho lance > \"" + trace + "\"\n");
    ::chmod(bin.file("Quarnet").c_str(), 0755);
    return trace;
  }
  static std::string attend(const std::string& trace) {
    // The program runs on its own, so its trace may come late: up to 100 waits of 50 ms, about 5
    // seconds. An empty result means that it never wrote.
    for (int i = 0; i < 100 && testsupport::read_all(trace).empty(); ++i) ::usleep(50000);
    return testsupport::read_all(trace);
  }
};

TEST_F(Menu, TheDesktopFileIsOfferedWithItsDateThenImportedAndIndexed) {
  // Already on file with a stock of 42, which the import must leave alone while it changes the
  // name.
  const int32_t eau = article("EAU", "Eau", 1, 42);
  // EAU exists and is modified, JUS and SODA are new: hence 2 creations and 1 modification.
  testsupport::write_all(maison.file(ea::nom_fichier),
                         fichier({{"EAU", "Eau minérale", 1.5}, {"JUS", "Jus", 2}, {"SODA", "Soda", 2.2}}));
  confirme(true);
  entree(2);
  ASSERT_EQ(messages.size(), 2u);
  // Asked as the till writes dates: day first (the file keeps month first).
  EXPECT_EQ(messages[0],
            "ON|Voulez vous importer le fichier \r\n\r\ndu 01-02-2024 à 18:45\r\n\r\nprésent sur le bureau ?");
  EXPECT_EQ(confirmations, std::vector<std::string>{"Confirmez l'importation du fichier d'échange ?"});
  EXPECT_EQ(messages[1], "2 fiche crées, 1 fiches modifiées : Importation terminée ! ");
  EXPECT_EQ(ui::the<imporexpor>().Label4.caption(), "2 Créations / 1 Modifications");
  EXPECT_EQ(montres, std::vector<std::string>{"reindex||0"});
  EXPECT_FALSE(ui::the<imporexpor>().loaded()) << "a completed import closes the menu";
  EXPECT_EQ(lit_article(eau).stock, 42);
  EXPECT_EQ(txt::trim(lit_article(eau).designation), "Eau minérale");

  // Again: nothing is created.
  messages.clear();
  montres.clear();
  confirme(true);
  entree(2);
  ASSERT_EQ(messages.size(), 2u);
  // All three references now exist, so the same file gives only modifications.
  EXPECT_EQ(messages[1], "0 fiche crées, 3 fiches modifiées : Importation terminée ! ");
}

// The backup asked before the import cannot be made: nothing is imported.
TEST_F(Menu, AFailedBackupStopsTheImport) {
  const int32_t eau = article("EAU", "Eau", 1, 42);
  testsupport::write_all(maison.file(ea::nom_fichier), fichier({{"EAU", "Eau minérale", 1.5}, {"JUS", "Jus", 2}}));
  g.mode_programmeur = 0;
  // Stands in for the program starter and reports a failure, so the backup cannot begin.
  Module5::demarreur() = [](const std::string&) { return false; };
  confirme(true);
  entree(2);
  // The starter is shared by the whole program. It is put back before the first ASSERT, which
  // would leave the test at once on failure.
  Module5::demarreur() = nullptr;
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back(), "La sauvegarde n'a pas pu être faite : le fichier d'échange n'est pas importé.");
  // Both effects of an import are checked: EAU keeps its old name and JUS is not created.
  EXPECT_EQ(txt::trim(lit_article(eau).designation), "Eau");
  EXPECT_EQ(GES_ART::cherche_article("JUS"), -1);
  EXPECT_TRUE(montres.empty()) << "no re-index";
}

TEST_F(Menu, TheChooserAnswersWhenTheDesktopFileIsRefusedAndAForeignFileIsTold) {
  testsupport::write_all(maison.file(ea::nom_fichier), fichier({{"EAU", "Eau", 1}}));
  const std::string ailleurs = donnees.file("ailleurs.dax");
  testsupport::write_all(ailleurs, fichier({{"JUS", "Jus", 2}}, "une ligne avant l'en-tête"));
  // The chooser talks through g.texte_travail: it receives "#F#" and the proposed name there, and
  // leaves the chosen path in the same place.
  CAISSE::enregistre_ecran("selfict", [&] {
    montres.push_back("selfict|" + g.texte_travail);
    g.texte_travail = ailleurs;
  });
  reponses.push_back([](ui::Driver& d) { d.click("bt_prog", 4); });  // "Non" to the desktop file
  confirme(true);
  entree(2);
  EXPECT_EQ(montres.front(), "selfict|#F#Export_articles_echanges.dax");
  EXPECT_EQ(messages.back(), "1 fiche crées, 0 fiches modifiées : Importation terminée ! ");
  EXPECT_GT(GES_ART::cherche_article("JUS"), 0);
  // EAU is only in the desktop file, so its absence shows that the refused file was not read.
  EXPECT_LT(GES_ART::cherche_article("EAU"), 0);

  // A file without the exchange header, or a chooser left without a choice, stops before any
  // change, and the menu stays open.
  std::filesystem::remove(maison.file(ea::nom_fichier));
  // With the desktop file gone no question comes first, and the incompatibility is the only
  // message.
  testsupport::write_all(ailleurs, "REF\tNom\r\n");
  messages.clear();
  entree(2);
  EXPECT_EQ(messages, std::vector<std::string>{"Fichier incompatible avec le format échange !"});
  // An empty text is how the chooser reports that nothing was chosen; the import then stops
  // without a message.
  CAISSE::enregistre_ecran("selfict", [] { g.texte_travail.clear(); });
  messages.clear();
  entree(2);
  EXPECT_TRUE(messages.empty());

  // A refused confirmation changes nothing.
  testsupport::write_all(ailleurs, fichier({{"NEUF", "Neuf", 2}}));
  CAISSE::enregistre_ecran("selfict", [&] { g.texte_travail = ailleurs; });
  confirme(false);
  entree(2);
  EXPECT_LT(GES_ART::cherche_article("NEUF"), 0);
}

TEST_F(Menu, QuickKeysAndCategoriesComeFromBesideTheFileWhenParameter2304IsSet) {
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(2304, "1"));
  mkdir(maison.file("cle").c_str(), 0755);
  const std::string dossier = maison.file("cle/");
  testsupport::write_all(dossier + ea::nom_fichier, fichier({{"EAU", "Eau", 1}}));
  enr_article m, t, tete;
  // The record before the key names, after its mark, the file that the following record goes to.
  m.designation = "#NOUVTTT#w_caic48.wdo";
  t.designation = "Touche";
  tete.nb_fiches = 2;
  // The order matters: the header with its count of 2, then the record naming the target, then the
  // content.
  testsupport::write_all(dossier + ea::nom_touches, tete.encode() + m.encode() + t.encode());
  testsupport::write_all(dossier + ea::nom_categories, "categories");
  // The same files on the desktop are not the ones chosen.
  testsupport::write_all(maison.file(ea::nom_categories), "bureau");
  CAISSE::enregistre_ecran("selfict", [&] { g.texte_travail = dossier + ea::nom_fichier; });
  confirme(true);
  entree(2);
  // Only the content record arrives: neither the header nor the record naming the target is
  // copied.
  EXPECT_EQ(testsupport::read_all(donnees.file("w_caic48.wdo")), t.encode());
  EXPECT_EQ(testsupport::read_all(donnees.file("w_mulc93.wdo")), "categories");

  // With 2304 at 0 they are left alone.
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(2304, "0"));
  // Changed so that finding the old text afterwards proves that no copy took place.
  testsupport::write_all(dossier + ea::nom_categories, "autres");
  confirme(true);
  entree(2);
  EXPECT_EQ(testsupport::read_all(donnees.file("w_mulc93.wdo")), "categories");
}

TEST_F(Menu, EntriesHandTheirWorkOver) {
  const std::string trace = faux_parametrage();
  struct Cas {
    int entree;
    const char* code;
    bool fin;
  };
  // Entry 0 stops with a message when this file is missing.
  testsupport::write_all(recfile::join(g.chemin_programme, "impcli.txt"), "Nom\tVille\r\n");
  for (const Cas c : {Cas{0, "4921", true}, Cas{1, "4920", true}, Cas{5, "8112", false}}) {
    // The trace and the request to end are cleared at each turn, or the previous entry's would
    // satisfy the checks.
    std::filesystem::remove(trace);
    fin_programme::reinitialise();
    entree(c.entree);
    // The code reaches the settings program through this stored message. Entries 0 and 1 also ask
    // the till to end, entry 5 leaves it running.
    EXPECT_EQ(txt::trim(inter_logg::lit_message("GRAPH:BOUT")), c.code);
    EXPECT_EQ(attend(trace), "lance\n") << c.code;
    EXPECT_EQ(fin_programme::demande(), c.fin) << c.code;
  }
  EXPECT_TRUE(messages.empty());

  entree(3);
  entree(4);
  entree(6);
  EXPECT_EQ(montres, (std::vector<std::string>{"form29||-140", "ccompta||0", "edicli||0"}));
  g.texte_travail.clear();
  // Does not go through entree(), whose closing click would hide a menu that failed to close by
  // itself.
  host->respond("imporexpor", [](ui::Driver& d) { d.click("entree", 7); });
  ui::the<imporexpor>().show_modal();
  EXPECT_EQ(g.texte_travail, "#EXPV#");
  EXPECT_FALSE(ui::the<imporexpor>().loaded());
}

// Without the file the address import reads, the till says so and stays open: nothing is asked of
// the settings program.
TEST_F(Menu, TheAddressImportWithoutItsFileIsToldBeforeTheTillCloses) {
  // The fake program is in place, so a missing trace means that it was not started, not that it
  // could not be.
  const std::string trace = faux_parametrage();
  std::filesystem::remove(recfile::join(g.chemin_programme, "impcli.txt"));
  fin_programme::reinitialise();
  entree(0);
  ASSERT_EQ(messages.size(), 1u);
  // rfind from position 0 compares the start of the message only, leaving the rest of its text
  // free.
  EXPECT_EQ(messages[0].rfind("Erreur fichier d'import non trouvé ! Placez le fichier impcli.txt", 0), 0u)
      << messages[0];
  EXPECT_FALSE(fin_programme::demande());
  EXPECT_FALSE(std::filesystem::exists(trace));
}

TEST_F(Menu, ASettingsProgramThatCannotStartIsToldAndTheTillGoesOn) {
  // No fake program was put in place, so the start fails, and the till must not ask to end.
  entree(1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind("Impossible de lancer le programme de paramétrage", 0), 0u) << messages[0];
  EXPECT_FALSE(fin_programme::demande());
}

// Opens the article list in one of its two modes and hands the loaded form to the test, then
// closes it if the test's own action has not.
class Liste : public EchangeTest {
 protected:
  static size_t lignes_fichier(const std::string& chemin) {
    size_t n = 0;
    // Empty pieces are skipped, so the line end closing the file does not count; a header line
    // does.
    for (const std::string& l : txt::split(testsupport::read_all(chemin), "\r\n")) n += l.empty() ? 0 : 1;
    return n;
  }
  // Shows the list in exchange mode or not, lets `act` work on it.
  void liste(bool echange, std::function<void(form29&, ui::Driver&)> act) {
    // Set before the form is shown, since the list takes its mode from this global.
    g.mode_appel = echange ? form29::mode_echange : 0;
    host->respond("form29", [act](ui::Driver& d) {
      act(static_cast<form29&>(d.form()), d);
      // show_modal returns only once the form is closed; an exchange export may already have done
      // it.
      if (d.form().loaded()) d.click("bt_prog", 1);
    });
    ui::the<form29>().show_modal();
  }
};

TEST_F(Liste, ExchangeModeWritesTheFilesBesideTheChosenPathAndCloses) {
  article("EAU", "Eau", 1.5);
  article("JUS", "Jus", 2);
  const int32_t vieux = article("VIEUX", "(NUL)", 1);
  ASSERT_GT(vieux, 0);
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(2304, "1"));
  mkdir(maison.file("cle").c_str(), 0755);
  // The stored path ends in .txt, but the export is expected in nom.dax: the folder and name are
  // kept and the extension is replaced.
  Module1::ecrit_reglage_local("REF_EXP_ECHANG", maison.file("cle/nom.txt"));
  reponses.push_back([](ui::Driver& d) { d.click("bt_prog", 8); });  // "Clé Usb"
  host->respond("Form7", [](ui::Driver& d) { d.click("bt_prog", 1); });
  liste(true, [](form29& f, ui::Driver& d) {
    EXPECT_TRUE(f.echange());
    EXPECT_TRUE(d.visible("Frame2"));
    EXPECT_FALSE(d.visible("bt_prog", 3));
    EXPECT_EQ(f.g1.text_matrix(2, 0), "JUS");
    EXPECT_EQ(f.g1.text_matrix(3, 0), "") << "a deleted article is not listed";
    // The column after the displayed ones ties the row to its article: 2 for JUS, the second one
    // created.
    EXPECT_EQ(f.g1.text_matrix(2, f.nb_colonnes() + 1), "2");
    d.click("bt_prog", 15);
    EXPECT_FALSE(f.loaded()) << "the exchange export closes the list";
  });
  EXPECT_EQ(g.mode_appel, 0);
  // The header and two articles; the deleted one is left out here as well.
  EXPECT_EQ(lignes_fichier(maison.file("cle/nom.dax")), 3u);
  EXPECT_TRUE(std::filesystem::exists(maison.file("cle/export_touches.dax")));
  EXPECT_TRUE(std::filesystem::exists(maison.file("cle/export_categories.dax")));
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back(), "2 fiches exportées, copiez le fichier\r\n\r\n'Export_articles_echange'\r\n\r\n"
                             "sur une clé ou envoyez le par e-mail à votre correspondant !");

  // On the desktop, 2304 at 0: the article file alone; a path that cannot be written is told.
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(2304, "0"));
  reponses.push_back([](ui::Driver& d) { d.click("bt_prog", 7); });  // "Bureau"
  liste(true, [](form29&, ui::Driver& d) { d.click("bt_prog", 15); });
  // The desktop choice uses the standard exchange name and not the stored path.
  EXPECT_EQ(lignes_fichier(maison.file(ea::nom_fichier)), 3u);
  EXPECT_FALSE(std::filesystem::exists(maison.file("export_touches.dax")));

  // The folder "absent" is never created, so the file cannot be opened. Unlike a successful
  // export, the failure leaves the list open, and liste() closes it.
  Module1::ecrit_reglage_local("REF_EXP_ECHANG", maison.file("absent/nom.txt"));
  reponses.push_back([](ui::Driver& d) { d.click("bt_prog", 8); });
  host->respond("Form7", [](ui::Driver& d) { d.click("bt_prog", 1); });
  liste(true, [](form29& f, ui::Driver& d) {
    d.click("bt_prog", 15);
    EXPECT_TRUE(f.loaded());
  });
  EXPECT_EQ(messages.back(), "Erreur d'exportation, vérifiez le chemin !");
}

TEST_F(Liste, ACutShortListOffersTheWholeFile) {
  // Five live articles against the limit of 3 set below. The comma in the names is there for the
  // export, which writes it as a period.
  for (int i = 1; i <= 5; ++i) article("R" + std::to_string(i), "Article, " + std::to_string(i), 12.5);
  article("MORT", "(NUL)", 1);
  // The limit is shared by all lists, so it is saved here and put back before the first ASSERT can
  // leave the test.
  const int garde = form29::limite_liste();
  form29::limite_liste() = 3;
  // The expected lines show the effect: each field between double quotes and followed by a
  // semicolon.
  CAISSE::ecrit_parametre_local(20, txt::pad_right("#P#;\"1", 20));
  Module1::ecrit_reglage_local("REF_EXP_ARTICLES", maison.file("tout.txt"));
  reponses.push_back([](ui::Driver& d) { d.key(ui::vbKeyReturn); });  // the list is too long
  reponses.push_back([](ui::Driver& d) { d.key(ui::vbKeyReturn); });  // "Oui": the whole file
  host->respond("Form7", [](ui::Driver& d) { d.click("bt_prog", 1); });
  liste(false, [](form29& f, ui::Driver& d) {
    EXPECT_TRUE(f.tronquee());
    d.click("bt_prog", 3);
  });
  form29::limite_liste() = garde;
  ASSERT_GE(messages.size(), 3u);
  EXPECT_EQ(messages[0], "Fichier trop important pour le tableau veuillez effectuer une sélection !");
  EXPECT_EQ(messages[1], "ON|La liste affichée est tronquée, voulez vous exporter la liste complète des article ?");
  // Five, not the three that fit in the list, and without the deleted MORT.
  EXPECT_EQ(messages[2], "5 fiches exportées !");
  const std::vector<std::string> l = txt::split(testsupport::read_all(maison.file("tout.txt")), "\r\n");
  // The column titles and the five articles, checked before the lines are indexed.
  ASSERT_GE(l.size(), 6u);
  // \xE9 is the accented e in code page 1252, a single byte in the file.
  EXPECT_EQ(l[0], "\"Reference\";\"Libell\xE9\";\"Code alpha\";\"Fam\";\"Categorie\";\"Px Achat\";\"Px Vente TTC\";"
                  "\"Fournisseur\";");
  EXPECT_EQ(l[1], "\"R1\";\"Article. 1\";\"\";\"B \";\"BOISSONS\";\"6.25\";\"12.50\";\"Grossiste\";");
}

}  // namespace
