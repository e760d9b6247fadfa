// The kitchen printer page: its file, its preset, its test ticket on the kitchen port and the
// way back to the settings form.
#include "tests/printer_setup/fixture.h"

#include <filesystem>
#include <map>

#include "common/peripherals/icc.h"
#include "printer_setup/qzi_sei2.h"

namespace outil_test {
namespace {

using printer_setup::qzi_sei2;

// Builds the text byte by byte, so zero bytes and values above 127 can stand anywhere in it; a
// plain literal would end at the first zero.
std::string octets_cuisine(std::initializer_list<int> l) {
  std::string s;
  for (int b : l) s += static_cast<char>(b);
  return s;
}

class CuisineTest : public OutilTest {
 protected:
  LigneSerie ligne{"COM3"};

  // Reaches the page as the user does, through the settings form, which must be unloaded once
  // Command18 has opened the kitchen page.
  qzi_sei2& cuisine() {
    printer_setup::Form1& f = expert();
    ui::Driver(f).click("Command18");
    EXPECT_FALSE(f.loaded());
    return ui::the<qzi_sei2>();
  }
  std::string imprc5(int n) const { return fiche(prog.file("w_imprc5.wdo"), n); }
  // MSCuisine belongs to the shared resources and outlives the test. It is closed here while the
  // serial line still exists, since members are destroyed only after TearDown.
  void TearDown() override {
    ressources().MSCuisine.set_port_open(false);
    OutilTest::TearDown();
  }
};

TEST_F(CuisineTest, UnFichierNeufEtSesChamps) {
  qzi_sei2& k = cuisine();
  // 20020 bytes are 1001 records of 20.
  EXPECT_EQ(std::filesystem::file_size(prog.file("w_imprc5.wdo")), 20020u);
  EXPECT_EQ(imprc5(1), p20("#INIT#"));
  // Joining the fields lets one comparison show that each of them is empty.
  EXPECT_EQ(k.Text2[0].text() + k.Text8[0].text() + k.Text8[10].text() + k.Text9[0].text(), "");
  EXPECT_EQ(k.Text6[0].text() + k.Text6[1].text() + k.Text6[2].text() + k.Text6[3].text(), "9600n81");
  EXPECT_EQ(k.Combo1.text(), "0 - Accents normaux");
}

TEST_F(CuisineTest, PresetTicketEtRetour) {
  // The ticket printer's port, 7, is stored at index 3. It must still be ticked when the settings
  // form returns, although the kitchen page saves port 3 in its own file.
  ecrit_parametre(70, "01 7");
  qzi_sei2& k = cuisine();
  k.Command3_Click();
  k.Option1[3].set_value(true);
  k.Check1.set_value(ui::vbChecked);
  ui::Driver(k).click("bt_prog", 1);
  const std::string tirets = "    " + std::string(32, '-') + "\n\n";
  // The bytes around the text are the saved records 691 and 692 in hexadecimal: 027069001 is 1B 45
  // 01 and 027069000 is 1B 45 00.
  auto gras = [](const std::string& t) {
    return "    " + octets_cuisine({0x1B, 0x45, 0x01}) + t + octets_cuisine({0x1B, 0x45, 0x00}) + "\n\n";
  };
  // The ticket follows the codes checked further down: record 27 (027:064) is 1B 40, record 97
  // (027116016) is 1B 74 10, and record 24 (029:086:048) is the closing 1D 56 30. The four leading
  // spaces are the margin of record 19.
  EXPECT_EQ(ligne.lit(),
            octets_cuisine({0x1B, 0x40, 0x1B, 0x74, 0x10}) + tirets + "    Test Imprimante Ticket\n" +
                "    Logiciel de caisse\n" + gras("Test Imprimante Ticket") + gras("Logiciel de caisse") +
                gras("Texte en Gras") + "    " + octets_cuisine({0x1B, 0x2D, 0x31}) + "Texte en Italique" +
                octets_cuisine({0x1B, 0x2D, 0x30}) + "\n\n" + "    Accents :  " +
                octets_cuisine({0xE9, 0x20, 0xE8, 0x20, 0xEA, 0x20, 0xE0, 0x20, 0xE7}) + "\n\n" + tirets +
                " \n \n \n \n \n" + octets_cuisine({0x1D, 0x56, 0x30}) + " \n");
  EXPECT_FALSE(ressources().MSCuisine.port_open());

  boutons = {kValider};
  ui::Driver(k).click("bt_prog", 0);
  EXPECT_EQ(messages.back(), "Utilisez vous une imprimante en cuisine indépendante ?");
  const std::map<int, std::string> attendu = {
      {27, "027:064:   :   :   :"}, {24, "029:086:048:   :   :"}, {97, "027116016"}, {98, ""},
      {691, "027069001"},           {692, "027069000"},           {693, "027045049"}, {694, "027045048"},
      {99, "9600,n,8,1"},           {70, "   3"},                 {19, "4"},         {84, "0"},
      {22, "5"}};
  // Each value is compared over its full 20 characters, so leftovers after a shorter value would
  // show; the record number is printed on failure.
  for (const auto& [n, v] : attendu) EXPECT_EQ(imprc5(n), p20(v)) << n;
  EXPECT_EQ(local(25), p20("1"));
  EXPECT_FALSE(k.loaded());
  ASSERT_TRUE(ui::the<printer_setup::Form1>().loaded());
  EXPECT_EQ(ui::the<printer_setup::Form1>().port_coche(), 7);

  // Another answer: "0".
  ui::Driver(ui::the<printer_setup::Form1>()).click("Command18");
  // This answer to the kitchen printer question is set before the click that asks it. Refusing
  // stores "0" in local record 25, where accepting stored "1".
  boutons = {kAnnuler};
  ui::Driver(ui::the<qzi_sei2>()).click("bt_prog", 0);
  EXPECT_EQ(local(25), p20("0"));
}

TEST_F(CuisineTest, AccentsDuTicketEtCodeGras) {
  qzi_sei2& k = cuisine();
  k.Command3_Click();
  k.Option1[3].set_value(true);
  k.Text4.set_text("0");
  k.Text8[12].set_text("233");
  k.Combo1.set_list_index(2);
  ui::Driver(k).click("bt_prog", 1);
  const std::string recu = ligne.lit();
  // The accent conversion reaches the command bytes too: 233 is 0xE9, the Windows-1252 é, and in
  // mode 2 it leaves as 0x82.
  EXPECT_NE(recu.find(octets_cuisine({0x1B, 0x45, 0x82}) + "Texte en Gras"), std::string::npos);
  EXPECT_NE(recu.find("Accents :  " + octets_cuisine({0x82, 0x20, 0x8A, 0x20, 0x88, 0x20, 0x85, 0x20, 0x87})),
            std::string::npos);
  EXPECT_EQ(g.mode_accents_cuisine, 2);
}

TEST_F(CuisineTest, LePortCocheEstEnregistreEtLesErreursFermentLePort) {
  qzi_sei2& k = cuisine();
  k.Command3_Click();
  k.Option1[3].set_value(true);
  // 300 does not fit in a byte, whose highest value is 255, so this row cannot be sent.
  k.Text8[1].set_text("300");
  ui::Driver(k).click("bt_prog", 1);
  EXPECT_EQ(messages, std::vector<std::string>{"Erreur de port"});
  EXPECT_EQ(ligne.lit(), octets_cuisine({0x1B, 0x40}));  // row 1 went out before row 2 failed
  EXPECT_FALSE(ressources().MSCuisine.port_open());
  k.Text8[1].set_text("116");
  ui::Driver(k).click("bt_prog", 1);
  EXPECT_EQ(ligne.lit().substr(0, 5), octets_cuisine({0x1B, 0x40, 0x1B, 0x74, 0x10}));
  // Still one message, so the second ticket went out without a new error.
  EXPECT_EQ(messages.size(), 1u);

  // Com 5 ticked after the ticket: the ticked port is saved.
  k.Option1[5].set_value(true);
  boutons = {kValider};
  ui::Driver(k).click("bt_prog", 0);
  EXPECT_EQ(imprc5(70).substr(3, 2), "5 ");
}

TEST_F(CuisineTest, UnFichierDuPosteIllisibleGardeLaPage) {
  qzi_sei2& k = cuisine();
  k.Text111.set_text("3");
  // The file is closed before it is replaced, so that the next access has to open it again by
  // name.
  CAISSE::ferme_fichier_local();
  std::filesystem::remove(prog.file("WFICH142.WDO"));
  // A folder bearing the file's name exists but cannot be opened as a record file, which makes the
  // access fail.
  std::filesystem::create_directory(prog.file("WFICH142.WDO"));
  ui::Driver(k).click("bt_prog", 0);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("WFICH142.WDO"), std::string::npos);
  EXPECT_TRUE(k.loaded());
  // The page's own file is written before the station's file is reached, so the margin is already
  // saved when the error appears.
  EXPECT_EQ(imprc5(19), p20("3"));
}

}  // namespace
}  // namespace outil_test
