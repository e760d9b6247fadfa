/*
 * Runs the export chooser Form7 and the text viewer editxt through scripted modal sessions. A test
 * queues its actions with host->respond, shows the form, then reads the outcome from the globals:
 * msg_texte for the chosen path and format_export_ref for the layout. format_export_ref carries a
 * settings key in and the layout out, so it has to be set again before another showing that needs
 * the key. The remembered path and layout are also checked in the local stores, through Module1
 * and CAISSE.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/dialogs/Form7.h"
#include "common/dialogs/editxt.h"
#include "common/stores/CAISSE.h"
#include "common/stores/Module1.h"
#include "tests/dialogs/fixture.h"
#include "tests/support/tempdir.h"

namespace {

// The chooser on a post whose home folder holds a desktop and a documents folder.
class ExportChooser : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    if (const char* h = std::getenv("HOME")) home_ = h;
    if (const char* c = std::getenv("XDG_CONFIG_HOME")) config_ = c;
    setenv("HOME", base().c_str(), 1);
    // With XDG_CONFIG_HOME gone, the settings are looked up in .config under the temporary home,
    // where the file is written below. The two folders it names are created too, since a folder
    // that is missing falls back to the home folder.
    unsetenv("XDG_CONFIG_HOME");
    for (const char* d : {"/.config", "/Bureau", "/Documents"}) mkdir((base() + d).c_str(), 0755);
    testsupport::write_all(home.path() + ".config/user-dirs.dirs",
                           "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\nXDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n");
    // Four endings, of which the chooser is expected to list .txt and .csv whatever their case;
    // c.dax and d.xls are there to be left out.
    for (const char* f : {"a.txt", "b.CSV", "c.dax", "d.xls"}) testsupport::write_all(desktop() + "/" + f, "x");
    // The request of the chooser: the key under which the last path is remembered, then the name
    // proposed when nothing is remembered yet.
    g.format_export_ref = "REF_EXP_ARTICLES";
    g.titre_dialogue = "Export_articles.txt";
  }
  void TearDown() override {
    if (home_) setenv("HOME", home_->c_str(), 1);
    else unsetenv("HOME");
    // No unset is needed in the other case, because SetUp has already removed the variable.
    if (config_) setenv("XDG_CONFIG_HOME", config_->c_str(), 1);
    DialogsTest::TearDown();
  }
  // path() ends in a slash; it is dropped here because the callers add their own.
  std::string base() const { return home.path().substr(0, home.path().size() - 1); }
  std::string desktop() const { return base() + "/Bureau"; }

  // Shows the chooser, lets `act` work on it, and leaves it as `act` left it.
  void choose(std::function<void(Form7&, ui::Driver&)> act) {
    // `act` is copied into the responder, which runs later, inside show_modal.
    host->respond("Form7", [act](ui::Driver& d) { act(static_cast<Form7&>(d.form()), d); });
    ui::the<Form7>().show_modal();
  }
  static std::vector<std::string> items(const ui::ListBox& l) {
    std::vector<std::string> v;
    for (int i = 0; i < l.list_count(); ++i) v.push_back(l.list(i));
    return v;
  }

  testsupport::TempDir home;
  std::optional<std::string> home_, config_;
};

TEST_F(ExportChooser, FirstUseProposesTheDesktopTheDefaultNameAndTabsWithTheTextFilesListed) {
  choose([&](Form7& f, ui::Driver& d) {
    EXPECT_EQ(f.Text1.text(), desktop());
    EXPECT_EQ(f.Text2.text(), "Export_articles.txt");
    EXPECT_EQ(f.Combo1.list_index(), 0);
    EXPECT_EQ(f.Check1.value(), ui::vbUnchecked);
    EXPECT_EQ(f.Check2.value(), ui::vbUnchecked);
    EXPECT_EQ(items(f.File1), (std::vector<std::string>{"a.txt", "b.CSV"}));
    // Button 1 validates and button 2 cancels.
    d.click("bt_prog", 1);
  });
  // Validation lowers the file name but leaves the folder alone: "Bureau" keeps its capital.
  EXPECT_EQ(g.msg_texte, desktop() + "/export_articles.txt");
  // The layout is a text of 20 characters: "#P#", the separator, a double quote or a blank, 1 or 0
  // for the title line, then blanks. Here it means tabs, no quotes and no titles.
  EXPECT_EQ(g.format_export_ref, "#P#\t 0              ");
  EXPECT_EQ(Module1::lit_reglage_local("REF_EXP_ARTICLES"), desktop() + "/export_articles.txt");
}

TEST_F(ExportChooser, TheRememberedPathWinsOverTheCallersNameAndMovesTheTree) {
  mkdir((base() + "/Exports").c_str(), 0755);
  testsupport::write_all(base() + "/Exports/vieux.txt", "x");
  Module1::ecrit_reglage_local("REF_EXP_ARTICLES", base() + "/Exports/mes_articles.txt");
  choose([&](Form7& f, ui::Driver& d) {
    // A folder taken from a remembered path keeps its final slash, unlike the desktop proposed on
    // first use.
    EXPECT_EQ(f.Text1.text(), base() + "/Exports/");
    EXPECT_EQ(f.Text2.text(), "mes_articles.txt");
    EXPECT_EQ(f.Dir1.path(), base() + "/Exports/");
    // mes_articles.txt is remembered but was never written, so the list holds just the file that
    // exists.
    EXPECT_EQ(items(f.File1), std::vector<std::string>{"vieux.txt"});
    d.click("bt_prog", 2);
  });
  EXPECT_EQ(g.msg_texte, "");
}

// Valider: the name made safe, the layout of the three choices, the folder ended by "/".
TEST_F(ExportChooser, ValidationCleansTheNameAndWritesTheLayout) {
  struct Cas {
    const char *dossier, *nom;
    int separateur;
    bool guillemets, titres;
    const char *chemin, *format;
  };
  const std::string b = desktop();
  // ".txt" is added unless the name already ends in .txt or .xls, so "Liste.CSV" becomes
  // liste.csv.txt while "Ventes.XLS" is merely lowered. An empty name still gives ".txt". A slash
  // is put after the folder if it lacks one, but not after an empty folder, which leaves the bare
  // name.
  const Cas cas[] = {
      {"/tmp/x", "Mon Fichier", 0, false, false, "/tmp/x/mon_fichier.txt", "#P#\t 0"},
      {"/tmp/x/", "Liste.CSV", 1, true, false, "/tmp/x/liste.csv.txt", "#P#,\"0"},
      {"/tmp/x", "Ventes.XLS", 2, true, true, "/tmp/x/ventes.xls", "#P#;\"1"},
      {"/tmp/x", "", 2, false, true, "/tmp/x/.txt", "#P#; 1"},
      {"", "liste.txt", 0, false, false, "liste.txt", "#P#\t 0"},
  };
  for (const Cas& c : cas) {
    choose([&](Form7& f, ui::Driver& d) {
      f.Text1.set_text(c.dossier);
      f.Text2.set_text(c.nom);
      f.Combo1.pick(c.separateur);
      // A click flips the box, and the chooser opens with the layout stored by the previous case,
      // so a box is clicked only when it differs from the wanted state.
      if ((f.Check1.value() == ui::vbChecked) != c.guillemets) d.click("oui", 0);
      if ((f.Check2.value() == ui::vbChecked) != c.titres) d.click("Label5", 1);
      d.click("li_prog", 1);
    });
    EXPECT_EQ(g.msg_texte, c.chemin) << c.nom;
    EXPECT_EQ(g.format_export_ref, txt::pad_right(c.format, 20)) << c.nom;
    EXPECT_EQ(CAISSE::lit_parametre_local(20), txt::pad_right(c.format, 20)) << c.nom;
    // Validation has overwritten the key with the layout; without this line the next case would
    // not ask with the key.
    g.format_export_ref = "REF_EXP_ARTICLES";
  }
}

TEST_F(ExportChooser, CancelEscapeAndTheSeparatorCaptionReturnNothingAndKeepTheStores) {
  CAISSE::ecrit_parametre_local(20, txt::pad_right("#P#;\"1", 20));
  Module1::ecrit_reglage_local("REF_EXP_ARTICLES", "/tmp/x/garde.txt");
  for (int k = 0; k < 3; ++k) {
    // A leftover value, so that the empty text expected below proves the form cleared it.
    g.msg_texte = "avant";
    choose([k](Form7& f, ui::Driver& d) {
      f.Text2.set_text("autre.txt");
      f.Combo1.pick(0);
      // Three ways out that must all count as a cancel: the button, Escape, and a click on the
      // separator caption.
      if (k == 0) d.click("bt_prog", 2);
      else if (k == 1) d.key(ui::vbKeyEscape);
      else d.click("Label4");
    });
    EXPECT_EQ(g.msg_texte, "") << k;
    EXPECT_EQ(CAISSE::lit_parametre_local(20), txt::pad_right("#P#;\"1", 20)) << k;
    EXPECT_EQ(Module1::lit_reglage_local("REF_EXP_ARTICLES"), "/tmp/x/garde.txt") << k;
    // The key is still there, whereas a validation would have replaced it with a layout.
    EXPECT_EQ(g.format_export_ref, "REF_EXP_ARTICLES") << k;
  }
}

TEST_F(ExportChooser, FoldersAndFilesFillTheBoxes) {
  mkdir((desktop() + "/Sous").c_str(), 0755);
  testsupport::write_all(desktop() + "/Sous/z.csv", "x");
  testsupport::write_all(base() + "/Documents/doc.txt", "x");
  choose([&](Form7& f, ui::Driver& d) {
    // Into a subfolder of the tree: the folder box and the file list follow.
    for (int i = 0; i < f.Dir1.list_count(); ++i)
      if (f.Dir1.list(i) == "Sous") f.Dir1.set_list_index(i);
    d.dbl_click("Dir1");
    EXPECT_EQ(f.Text1.text(), desktop() + "/Sous");
    EXPECT_EQ(items(f.File1), std::vector<std::string>{"z.csv"});
    f.File1.set_list_index(0);
    EXPECT_EQ(f.Text2.text(), "z.csv");

    // "Docs" moves the tree; "Telech." without a downloads folder leaves it; "Bureau" fills the
    // folder box and the file list only.
    d.click("bt_prog", 5);
    EXPECT_EQ(f.Dir1.path(), base() + "/Documents");
    EXPECT_EQ(f.Text1.text(), base() + "/Documents");
    EXPECT_EQ(items(f.File1), std::vector<std::string>{"doc.txt"});
    // There is no Downloads folder yet, so this click changes nothing. The second click works
    // because the folder is looked up when the button is pressed, not when the form opens.
    d.click("bt_prog", 4);
    EXPECT_EQ(f.Dir1.path(), base() + "/Documents");
    mkdir((base() + "/Downloads").c_str(), 0755);
    d.click("bt_prog", 4);
    EXPECT_EQ(f.Dir1.path(), base() + "/Downloads");
    EXPECT_EQ(f.Text1.text(), base() + "/Downloads");
    d.click("bt_prog", 0);
    EXPECT_EQ(f.Text1.text(), desktop());
    EXPECT_EQ(f.File1.path(), desktop());
    EXPECT_EQ(f.Dir1.path(), base() + "/Downloads");
    d.click("bt_prog", 2);
  });
}

TEST_F(ExportChooser, ExportTurnsToTheSpreadsheetForm) {
  // Starts from semicolon, quotes and titles, so that the button's effect shows on each choice:
  // the separator moves to the comma, the quotes go and the titles stay.
  CAISSE::ecrit_parametre_local(20, txt::pad_right("#P#;\"1", 20));
  struct Cas {
    const char *nom, *apres;
  };
  // "Export_articles.txt" has its ending replaced by .xls and is lowered. "ab" has no ending to
  // replace and stays as it is, though the separator and the quotes still change.
  for (const Cas c : {Cas{"Export_articles.txt", "export_articles.xls"}, Cas{"ab", "ab"}}) {
    choose([&](Form7& f, ui::Driver& d) {
      f.Text2.set_text(c.nom);
      d.click("bt_prog", 3);
      EXPECT_EQ(f.Text2.text(), c.apres);
      EXPECT_EQ(f.Combo1.list_index(), 1);
      EXPECT_EQ(f.Check1.value(), ui::vbUnchecked);
      EXPECT_EQ(f.Check2.value(), ui::vbChecked) << "the title line stays";
      d.click("bt_prog", 2);
    });
  }
  choose([&](Form7& f, ui::Driver& d) {
    // The cancels above stored nothing, so the form opens on the semicolon again, index 2.
    f.Text2.set_text("  ");
    d.click("bt_prog", 3);
    EXPECT_EQ(f.Combo1.list_index(), 2) << "a blank name changes nothing";
    d.click("bt_prog", 2);
  });
}

// The settings program hands its own globals to the same chooser and viewer.
TEST_F(ExportChooser, AnotherProgramsGlobalsCarryTheProtocol) {
  Form7& f = ui::the<Form7>();
  // `protocole` holds three pointers: the key that comes back as the layout, the proposed name,
  // and the resulting path. They are aimed at local strings below, so the former set must be put
  // back before those strings go out of scope.
  const Form7::Protocole garde = f.protocole;
  std::string cle = "REF_EXP_STOCK", nom = "Stock.txt", chemin;
  f.protocole = {&cle, &nom, &chemin};
  host->respond("Form7", [](ui::Driver& d) { d.click("bt_prog", 1); });
  f.show_modal();
  f.protocole = garde;
  EXPECT_EQ(chemin, desktop() + "/stock.txt");
  EXPECT_EQ(cle, txt::pad_right("#P#\t 0", 20));
  // The shared global stays empty because the path went out through `chemin`.
  EXPECT_EQ(g.msg_texte, "");
}

class ExportViewer : public DialogsTest {
 protected:
  // Shows the viewer on `path` and hands it to `act` before it closes.
  void view(const std::string& path, std::function<void(editxt&)> act) {
    // The viewer takes the path of the file from titre_dialogue.
    g.titre_dialogue = path;
    host->respond("editxt", [act](ui::Driver& d) {
      act(static_cast<editxt&>(d.form()));
      d.click("Image1");
    });
    ui::the<editxt>().show_modal();
  }
  testsupport::TempDir out;
};

TEST_F(ExportViewer, ShowsTheFirstLinesEachEndedByCrLfAndSaysWhenLinesWereLeftOut) {
  std::string gros, attendu;
  for (int i = 1; i <= 5000; ++i) {
    gros += "ligne " + std::to_string(i) + (i % 2 ? "\r\n" : "\n");
    if (i <= 3000) attendu += "ligne " + std::to_string(i) + "\r\n";
  }
  testsupport::write_all(out.file("gros.txt"), gros);
  answer_message(*host, "Fichier trop important, les dernières lignes sont ignorées !");
  view(out.file("gros.txt"), [&](editxt& e) { EXPECT_EQ(e.Text1.text(), attendu); });

  // Byte E9 is "é" in Windows-1252 and must be shown as UTF-8. The last line has no ending in the
  // file and gains one on screen.
  testsupport::write_all(out.file("court.txt"), "Caf\xE9;1\r\nfin");
  view(out.file("court.txt"), [](editxt& e) { EXPECT_EQ(e.Text1.text(), "Café;1\r\nfin\r\n"); });
  // An empty file yields no line at all, not a lone CR LF.
  testsupport::write_all(out.file("vide.txt"), "");
  view(out.file("vide.txt"), [](editxt& e) { EXPECT_EQ(e.Text1.text(), ""); });

  // absent.txt is never written: the message names its path, and the viewer still opens, with an
  // empty text.
  answer_message(*host, "Le fichier ne peut pas être lu : " + out.file("absent.txt"));
  view(out.file("absent.txt"), [](editxt& e) { EXPECT_EQ(e.Text1.text(), ""); });
}

TEST_F(ExportViewer, SizesAndFixedPitchFont) {
  testsupport::write_all(out.file("a.txt"), "a\r\n");
  view(out.file("a.txt"), [](editxt& e) {
    std::vector<std::string> tailles;
    for (int i = 0; i < e.Combo1.list_count(); ++i) tailles.push_back(e.Combo1.list(i));
    EXPECT_EQ(tailles, (std::vector<std::string>{"7", "8", "9", "10", "11", "12", "13", "14"}));
    EXPECT_EQ(e.Combo1.text(), "9");
    EXPECT_EQ(e.Text1.font().size, 9);
    EXPECT_EQ(e.Text1.font().name, "Courier New");
    // Index 7 is the eighth size, 14.
    e.Combo1.pick(7);
    EXPECT_EQ(e.Text1.font().size, 14);
    // `act` receives just the form, so it needs a driver of its own to click in it.
    ui::Driver d(e);
    d.click("oui", 0);
    EXPECT_EQ(e.Text1.font().name, "Arial");
    d.click("Label3");
    EXPECT_EQ(e.Text1.font().name, "Courier New");
  });
}

}  // namespace
