// The settings form: what it shows of each record and writes back, "Valider" and the exit
// questions.
#include "tests/printer_setup/fixture.h"

#include <filesystem>
#include <functional>

namespace outil_test {
namespace {

using printer_setup::Form1;

// All the records go through one form and one save, so a change made for one row that spilled into
// another record would show up in that record's row.
TEST_F(OutilTest, LesFichesFontLeTourDuFormulaire) {
  struct Cas {
    int fiche;
    std::string lue;
    std::function<std::string(Form1&)> montre;  // what the form shows of it
    std::string montre_attendu;
    // An empty function means the record is saved as it was loaded. The loop tests it first, since
    // calling an empty std::function throws.
    std::function<void(Form1&)> change;         // then a change, or none
    std::string ecrite;
  };
  // Brackets keep the box limits visible: "[027][064][]" cannot be mistaken for the same digits
  // split otherwise.
  auto boites = [](const ui::ControlArray<ui::TextBox>& a, int premier, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "[" + a[premier + i].text() + "]";
    return s;
  };
  // Record 97 packs three-character fields without separators: "27" becomes "27 ", the fields
  // behind it keep their columns, and so does the "XY" after the sixth box. Record 24 puts a colon
  // after each field, giving "29 :086:048". Record 99 is stored as "19200,e"; the form fills in 8
  // and 1, and the save writes the full "19200,e,8,1".
  const Cas cas[] = {
      {27, "027:064:   :   :   :", [&](Form1& f) { return boites(f.Text2, 0, 5); }, "[027][064][][][]", {},
       "027:064:   :   :   :"},
      {97, "027116016         XY", [&](Form1& f) { return boites(f.Text8, 0, 6); }, "[027][116][016][][][]",
       [](Form1& f) { f.Text8[0].set_text("27"); }, "27 116016         XY"},
      {24, "029:086:048:   :   :", [&](Form1& f) { return boites(f.Text2, 5, 5); }, "[029][086][048][][]",
       [](Form1& f) { f.Text2[5].set_text("29"); }, "29 :086:048:   :   :"},
      {701, "", [&](Form1& f) { return f.Text1[0].text(); }, "   ", [](Form1& f) { f.Text1[0].set_text("27"); }, "027"},
      {702, "055", [&](Form1& f) { return f.Text1[1].text(); }, "055", [](Form1& f) { f.Text1[1].set_text(""); }, ""},
      {700, " 0", [](Form1& f) { return std::to_string(f.Check111.value()); }, "0",
       [](Form1& f) { f.Check111.set_value(ui::vbChecked); }, " 1"},
      {99, "19200,e", [&](Form1& f) { return boites(f.Text6, 0, 4); }, "[19200][e][8][1]", {}, "19200,e,8,1"},
      {84, "2", [](Form1& f) { return f.Combo1.text(); }, "2 - Jeux Internationaux", {}, "2"},
      {160, "2", [](Form1& f) { return f.Label13.caption(); }, "2", {}, "2"},
      {19, "7", [](Form1& f) { return f.Text111.text(); }, "7", {}, "7"},
      {22, "4", [](Form1& f) { return f.Text4.text(); }, "4", {}, "4"},
      // The ticked option is saved, not the port read at load.
      {70, "01 5", [](Form1& f) { return std::to_string(f.port_coche()); }, "5",
       [](Form1& f) { f.Option1[3].set_value(true); }, "01 3"},
      // "Valider" never writes 81.
      {81, "-1", [](Form1& f) { return std::to_string(f.Check2.value()); }, "1", {}, "-1"},
  };
  // The records are written before expert() opens the form, because the form has to show them as
  // loaded.
  for (const Cas& c : cas) ecrit_parametre(c.fiche, c.lue);
  Form1& f = expert();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.fiche);
    EXPECT_EQ(c.montre(f), c.montre_attendu);
    if (c.change) c.change(f);
  }
  ui::Driver(f).click("bt_prog", 2);
  EXPECT_EQ(messages, std::vector<std::string>{"Parametrage enregistré !"});
  // A record is read back as 20 characters, so "027" is compared with its seventeen trailing
  // spaces.
  for (const Cas& c : cas) EXPECT_EQ(parametre(c.fiche), p20(c.ecrite)) << c.fiche;
}

// A settings file the page cannot open is told, not shown as blank settings.
TEST_F(OutilTest, UnFichierDeReglagesQuiNeSOuvrePasEstDit) {
  // The tool starts on a good settings file; only the opening of the form meets the one that
  // cannot be opened.
  ASSERT_TRUE(demarre());
  const std::string parametres = recfile::resolve(g.chemin_donnees + "w_cai020.wdo");
  std::filesystem::rename(parametres, parametres + ".vrai");
  std::filesystem::create_directory(parametres);  // cannot be opened for writing, even by root
  messages.clear();
  ui::Driver(ui::the<printer_setup::menuimp>()).click("bt_prog", 2);
  // A fatal check, since messages[0] is read just below.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("w_cai020.wdo"), std::string::npos) << messages[0];
  EXPECT_NE(messages[0].find("ne peuvent être ni lus ni enregistrés"), std::string::npos) << messages[0];
  // The directory has to go first, as the file cannot be renamed over it.
  std::filesystem::remove(parametres);
  std::filesystem::rename(parametres + ".vrai", parametres);
}

// The three answers are, in order: save the form, a second question that decides between "00" and
// "01" in record 70, and a ticket at each sale. With the second accepted, a ticked or greyed
// Check2 keeps the stored port ("01 9") and writes "-1" in 81, while an unticked one writes the
// ticked option ("01 3") and "0". The last answer puts "-1" or "0" in record 20.
TEST_F(OutilTest, LesQuestionsDeSortie) {
  struct Cas {
    const char* nom;
    int usb;  // Check2
    std::deque<int> reponses;
    std::string p20, p70, p81;
    size_t questions;
  };
  const Cas cas[] = {
      {"autre imprimante", ui::vbUnchecked, {kAnnuler, kAnnuler, kValider}, "-1", "00 3", "", 3},
      {"autre imprimante sans ticket", ui::vbUnchecked, {kAnnuler, kAnnuler, kAnnuler}, "0", "00 3", "", 3},
      {"usb", ui::vbChecked, {kAnnuler, kValider, kValider}, "-1", "01 9", "-1", 3},
      {"usb grisée", ui::vbGrayed, {kAnnuler, kValider, kAnnuler}, "0", "01 9", "-1", 3},
      {"série", ui::vbUnchecked, {kAnnuler, kValider, kValider}, "-1", "01 3", "0", 3},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // The previous row ended the tool, so each row starts it afresh.
    printer_setup::outil::termine();
    printer_setup::outil::recommence();
    ecrit_parametre(70, "01 9");
    // "x" matches none of the expected values, so records 81 and 20 pass only if the exit has
    // rewritten them.
    ecrit_parametre(81, "x");
    ecrit_parametre(20, "x");
    ecrit_parametre(19, "2");
    Form1& f = expert();
    f.Check2.set_value(c.usb);
    f.Option1[3].set_value(true);
    f.Text111.set_text("6");
    messages.clear();
    boutons = c.reponses;
    ui::Driver(f).click("bt_prog", 0);
    // The count is fatal because messages.back() needs at least one message.
    ASSERT_EQ(messages.size(), c.questions);
    EXPECT_NE(messages.back().find("Voulez-vous imprimer un ticket à chaque vente ?"), std::string::npos);
    EXPECT_EQ(parametre(20), p20(c.p20));
    EXPECT_EQ(parametre(70), p20(c.p70));
    EXPECT_EQ(parametre(81), p20(c.p81));
    EXPECT_EQ(parametre(19), p20("2"));  // the first question was not "Valider"
    EXPECT_TRUE(printer_setup::outil::fini());
  }
}

// A click on a preview line leads to the same three questions as the exit button. Here the first
// one is accepted, so the typed "8" reaches record 19, and the refused ticket puts "0" in record
// 20.
TEST_F(OutilTest, UneLigneDApercuPoseLesQuestionsEtLaPremiereEnregistre) {
  Form1& f = expert();
  f.Text111.set_text("8");
  boutons = {kValider, kAnnuler, kAnnuler};
  ui::Driver(f).click("Label1", 2);
  EXPECT_EQ(messages.size(), 3u);
  EXPECT_EQ(parametre(19), p20("8"));
  EXPECT_EQ(parametre(20), p20("0"));
  EXPECT_TRUE(printer_setup::outil::fini());
}

}  // namespace
}  // namespace outil_test
