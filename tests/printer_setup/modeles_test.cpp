// One-click set-up: the printer kind page and the settings form's model buttons.
#include "tests/printer_setup/fixture.h"

#include <algorithm>
#include <map>

#include "printer_setup/selimp1.h"

namespace outil_test {
namespace {

using printer_setup::Form1;

class ModelesTest : public OutilTest {
 protected:
  // From the menu's easy installation to the printer kind page, where `choix` plays.
  void installation(std::function<void(ui::Driver&)> choix) {
    // The answer is registered before the menu is clicked, since the click opens the page modally
    // and the page has to be answered while it is open.
    host->respond("selimp1", std::move(choix));
    // In this helper a failed ASSERT leaves only the helper; the calling test goes on.
    ASSERT_TRUE(demarre());
    ui::Driver(ui::the<printer_setup::menuimp>()).click("bt_prog", 3);
  }
  // Records n of the settings file as a map, for "unchanged" checks.
  std::map<int, std::string> fiches(std::initializer_list<int> numeros) const {
    std::map<int, std::string> m;
    for (int n : numeros) m[n] = parametre(n);
    return m;
  }
  // Each record gets a marker holding its own number, so a record that was overwritten or swapped
  // with another is recognised.
  void remplit_temoins() const {
    // 19 a number, as the ticket layout page shows and saves it back.
    for (int n : {19, 27, 97, 98, 99, 160, 691, 692, 693, 694}) ecrit_parametre(n, n == 19 ? "3" : "T" + std::to_string(n));
  }
};

TEST_F(ModelesTest, EpsonSerie) {
  // Stands in for the serial settings page, which exchanges its values through g.texte_travail.
  // The text left here, "##03#9600,N,8,1", ends up as "01:03" in record 70 and, with the parity in
  // lower case, "9600,n,8,1" in record 99.
  host->respond("Param_serie", [](ui::Driver& d) {
    EXPECT_EQ(g.texte_travail, "##  #");
    g.texte_travail = "##03#9600,N,8,1";
    d.form().unload();
  });
  // Written beforehand and expected unchanged at the end of the map: the set-up must leave record
  // 27 alone.
  ecrit_parametre(27, "027:064:   :   :   :");
  boutons = {kValider};
  installation([](ui::Driver& d) { d.click("Label4"); });
  // An empty value means twenty spaces, since p20() pads it. The "-1" in record 20 comes from the
  // single queued answer, which accepts a ticket at each sale.
  const std::map<int, std::string> attendu = {
      {81, "0"},
      {160, ""},
      {70, "01:03"},
      {99, "9600,n,8,1"},
      {700, "1"},
      {701, "027"},
      {702, "112"},
      {703, "048"},
      {704, "100"},
      {705, "250"},
      {706, ""},
      {711, ""},
      {24, "029:086:048:   :   :"},
      {97, "027116016"},
      {98, ""},
      {691, "027069001"},
      {692, "027069000"},
      {693, "027045049"},
      {694, "027045048"},
      {19, "0"},
      {84, "2"},
      {22, "5"},
      {66, "0"},
      {20, "-1"},
      {27, "027:064:   :   :   :"},
  };
  for (const auto& [n, v] : attendu) EXPECT_EQ(parametre(n), p20(v)) << n;
  // The switches are loaded again so that the checks see what the set-up stored, not an earlier
  // copy. They are read as two-character cells: the one at 88 is "0 " here and "1 " for the USB
  // model without a port.
  m_switchi::charge_switchs();
  EXPECT_EQ(m_switchi::switchs().substr(88, 2), "0 ");
  EXPECT_EQ(m_switchi::switchs().substr(110, 2), "1 ");
  EXPECT_EQ(messages.back(), "Votre imprimante est configurée !");
  EXPECT_TRUE(printer_setup::outil::fini());
}

// The serial page is left by its own button without a port being set. The printer kind page must
// then stay open, and validating it ends the tool without touching the records.
TEST_F(ModelesTest, SerieAbandonneeRienNEstEcrit) {
  host->respond("Param_serie", [](ui::Driver& d) { d.click("bt_prog", 0); });
  bool reste = false;
  installation([&reste](ui::Driver& d) {
    d.click("Label4");
    reste = d.form().loaded();
    d.click("bt_prog", 0);  // "Valider" of the bar: the end, nothing written
  });
  EXPECT_TRUE(reste);
  // Nothing wrote these records, so they read as twenty spaces; the fixture also turns bytes past
  // the end of the file into spaces.
  for (int n : {70, 81, 99, 700, 20, 66}) EXPECT_EQ(parametre(n), std::string(20, ' ')) << n;
  EXPECT_TRUE(printer_setup::outil::fini());
}

TEST_F(ModelesTest, UsbSansPortPuisMiseEnPage) {
  remplit_temoins();
  // Taken after the markers are written and compared after the set-up, which makes any write to
  // these records visible.
  const auto avant = fiches({19, 27, 97, 98, 99, 160, 691, 692, 693, 694});
  // The layout page opens during this set-up. The "7" typed as the number of end lines is what
  // record 22 must hold afterwards.
  host->respond("Form2", [](ui::Driver& d) {
    d.control("Combo3").set_text("7");
    d.click("bt_prog", 0);
  });
  boutons = {kValider};
  installation([](ui::Driver& d) { d.click("Label3"); });
  // No size was stored, so the page showed 9 without bold and saved exactly that.
  EXPECT_EQ(parametre(697), "9        :0" + std::string(9, ' '));
  const std::map<int, std::string> attendu = {{81, ""}, {70, "00 0"}, {700, ""}, {701, ""}, {711, ""},
                                              {24, ""}, {84, "0"},    {22, "7"}, {66, "0"},  {20, "-1"}};
  for (const auto& [n, v] : attendu) EXPECT_EQ(parametre(n), p20(v)) << n;
  EXPECT_EQ(fiches({19, 27, 97, 98, 99, 160, 691, 692, 693, 694}), avant);
  m_switchi::charge_switchs();
  EXPECT_EQ(m_switchi::switchs().substr(88, 2), "1 ");
  EXPECT_EQ(m_switchi::switchs().substr(110, 2), "1 ");
  EXPECT_EQ(messages.front(), "ON|Voulez-vous imprimer un ticket de caisse à chaque vente ?");
  EXPECT_EQ(messages.back(),
            "Votre imprimante est configurée, vous devez la déclarer comme imprimante par defaut dans windows ou "
            "utiliser la redirection dans outils et Sélection !");
}

TEST_F(ModelesTest, A4SelonLeFormat) {
  struct Cas {
    const char* image;        // the format's picture on the invoice format page
    std::deque<int> boutons;  // the answers to the questions, in turn
    std::string p66, p20, p80;
    bool mise_en_page;
    std::vector<std::string> questions;
  };
  const std::string facture = "ON|Voulez-vous imprimer une facture à chaque vente ?";
  // The invoice question comes first, and the ticket question only when the invoice was refused
  // or, with Image5, never asked.
  const std::string ticket = "ON|Voulez-vous imprimer un ticket de caisse à chaque vente ?";
  // An A4 invoice refused at each sale leaves the receipt asked for, never turned off unsaid.
  const Cas cas[] = {{"Image2", {kValider}, "1", "0", "3", false, {facture}},
                     {"Image2", {kAnnuler, kValider}, "0", "-1", "3", true, {facture, ticket}},
                     {"Image2", {kAnnuler, kAnnuler}, "0", "0", "3", true, {facture, ticket}},
                     {"Image5", {kValider}, "0", "-1", "0", true, {ticket}}};
  // The layout page is answered the same way for all rows, while the format page gets a new answer
  // in each row because the picture to click changes.
  host->respond("Form2", [](ui::Driver& d) { d.click("bt_prog", 0); }, -1);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.image);
    printer_setup::outil::termine();
    printer_setup::outil::recommence();
    // SetUp resets the globals once per test, not per row, so the format chosen by the previous
    // row is put back by hand.
    g.format_facture = 0;
    host->respond("bienvenu015", [&c](ui::Driver& d) {
      d.click(c.image);
      d.click("bt_prog", 0);
    });
    // The log of shown pages runs through the whole test. Its size is noted here so that only this
    // row's pages are counted.
    const size_t avant = host->modal_log().size();
    boutons = c.boutons;
    messages.clear();
    installation([](ui::Driver& d) { d.click("Label5"); });
    // The copy below takes this many messages from the start, so a shorter list has to stop the
    // test. More messages may follow the questions.
    ASSERT_GE(messages.size(), c.questions.size());
    EXPECT_EQ(std::vector<std::string>(messages.begin(), messages.begin() + long(c.questions.size())), c.questions);
    EXPECT_EQ(parametre(66), p20(c.p66));
    EXPECT_EQ(parametre(20), p20(c.p20));
    EXPECT_EQ(parametre(80), p20(c.p80));
    if (c.p80 == "3") {
      EXPECT_EQ(parametre(87), p20("0"));
    }
    const std::vector<std::string> montres(host->modal_log().begin() + long(avant), host->modal_log().end());
    // The layout page is skipped only when an invoice is printed at each sale. Refusing both
    // questions still shows it.
    EXPECT_EQ(std::count(montres.begin(), montres.end(), "Form2"), c.mise_en_page ? 1 : 0);
  }
}

TEST_F(ModelesTest, UnPosteReseauEcritDansSonFichier) {
  ::Module1::ecrit_reglage_local("NUM_POSTE", "3");
  // The markers go into the common file, which lets the end of the test tell records left alone
  // there from records written by mistake.
  remplit_temoins();
  host->respond("Param_serie", [](ui::Driver& d) {
    g.texte_travail = "##03#9600,N,8,1";
    d.form().unload();
  });
  boutons = {kValider};
  installation([](ui::Driver& d) { d.click("Label4"); });
  // With station number 3, the printer's own records go to the peripherals file, while the two
  // sale choices, 20 and 66, still go to the common settings.
  EXPECT_EQ(perif(70), p20("01:03"));
  EXPECT_EQ(perif(84), p20("2"));
  EXPECT_EQ(parametre(20), p20("-1"));
  EXPECT_EQ(parametre(66), p20("0"));
  // These carry no marker, so they must still be blank in the common file; the marked ones below
  // must keep their marker.
  for (int n : {70, 81, 84, 700, 24, 22}) EXPECT_EQ(parametre(n), std::string(20, ' ')) << n;
  for (int n : {97, 99, 691}) EXPECT_EQ(parametre(n), p20("T" + std::to_string(n))) << n;
}

TEST_F(ModelesTest, LesBoutonsDeModeleRemplissentLesChamps) {
  struct Cas {
    const char* nom;
    std::function<void(Form1&)> clic;
    std::string vitesse, table, coupe, italique, decalage, accents, tiroir4, bibliotheque;
    int usb, cutter;
  };
  // Command2 and Command3 leave the stored library "lu" in place, while Command5[2] replaces it
  // with "2". That last preset also greys the USB box, which the exit treats like a ticked one,
  // and ticks the cutter.
  const Cas cas[] = {
      {"Command2", [](Form1& f) { f.Command2.user_click(); }, "115200", "009", " ", " ", "0", "0 - Accents normaux",
       " ", "lu", ui::vbUnchecked, ui::vbUnchecked},
      {"Command3", [](Form1& f) { f.Command3.user_click(); }, "9600", "016", "029", "027", "4", "1 - Sans accents",
       "100", "lu", ui::vbUnchecked, ui::vbUnchecked},
      {"Command5(2)", [](Form1& f) { f.Command5[2].user_click(); }, "9600", "016", "029", "027", "4",
       "2 - Jeux Internationaux", "055", "2", ui::vbGrayed, ui::vbChecked},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    printer_setup::outil::termine();
    printer_setup::outil::recommence();
    ecrit_parametre(84, "1");
    ecrit_parametre(160, "lu");
    // Port 5 and the ticked drawer box are stored before the form opens, and no preset may change
    // them: both are checked after each click.
    ecrit_parametre(70, "01 5");
    ecrit_parametre(700, " 1");
    Form1& f = expert();
    c.clic(f);
    EXPECT_EQ(f.Text2[0].text() + f.Text2[1].text() + "|" + f.Text2[2].text(), "027064| ");
    EXPECT_EQ(f.Text6[0].text(), c.vitesse);
    EXPECT_EQ(f.Text8[2].text(), c.table);
    EXPECT_EQ(f.Text8[10].text() + f.Text8[11].text() + f.Text8[12].text(), "027069001");
    EXPECT_EQ(f.Text2[5].text(), c.coupe);
    EXPECT_EQ(f.Text8[30].text(), c.italique);
    EXPECT_EQ(f.Text111.text(), c.decalage);
    EXPECT_EQ(f.Text4.text(), "5");
    EXPECT_EQ(f.Combo1.text(), c.accents);
    EXPECT_EQ(f.Text1[3].text(), c.tiroir4);
    EXPECT_EQ(f.Text1[5].text(), " ");
    EXPECT_EQ(f.Label13.caption(), c.bibliotheque);
    EXPECT_EQ(f.Check2.value(), c.usb);
    EXPECT_EQ(f.Check1.value(), c.cutter);
    EXPECT_EQ(f.port_coche(), 5);
    EXPECT_EQ(f.Check111.value(), ui::vbChecked);
  }
  // The T3 preset saved, then left: a USB printer, its port record kept.
  Form1& f = ui::the<Form1>();
  // The form still holds the last row's preset, and this button saves it without leaving the form.
  ui::Driver(f).click("bt_prog", 2);
  EXPECT_EQ(parametre(160), p20("2"));
  EXPECT_EQ(parametre(24), p20("029:086:048:   :   :"));
  // The save is refused this time, as it has just been done. The other two answers are accepted,
  // which writes "-1" in record 81 for the greyed USB box and keeps "01 5" in record 70.
  boutons = {kAnnuler, kValider, kValider};
  ui::Driver(f).click("bt_prog", 0);
  EXPECT_EQ(parametre(81), p20("-1"));
  EXPECT_EQ(parametre(70), p20("01 5"));
}

TEST_F(ModelesTest, AutresImprimantes) {
  struct Cas {
    std::string saisie;  // "" cancels
    std::string taille;
  };
  // Only a whole number from 7 to 24 is taken: "12" is kept, while a word, 6, 25 and a cancelled
  // entry all give 9.
  const Cas cas[] = {{"12", "12"}, {"abc", "9"}, {"6", "9"}, {"25", "9"}, {"", "9"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.saisie);
    printer_setup::outil::termine();
    printer_setup::outil::recommence();
    // A stored 30 is out of range, so the input box must propose 9; that is the "|9" at the end of
    // the third message.
    ecrit_parametre(697, "30");
    for (int n : {19, 22, 24, 66, 84}) ecrit_parametre(n, "T" + std::to_string(n));
    // Given values beforehand, so that finding records 700 and 701 blank afterwards proves they
    // were erased.
    ecrit_parametre(700, " 1");
    ecrit_parametre(701, "027");
    Form1& f = expert();
    f.Option1[3].set_value(true);
    f.Check2.set_value(ui::vbChecked);
    messages.clear();
    saisies = {c.saisie};
    const int saisie = c.saisie.empty() ? kAnnulerSaisie : kValider;
    // Five buttons for six messages: once the list is empty the fixture presses Enter, which
    // closes the final notice. The second message is a notice too, and the third holds the input
    // field, where the fixture types the queued text before clicking.
    boutons = {kValider, kEntree, saisie, kValider, kAnnuler};
    ui::Driver(f).click("Command8");
    ASSERT_EQ(messages.size(), 6u);
    EXPECT_EQ(messages[2].substr(messages[2].size() - 2), "|9");
    EXPECT_EQ(parametre(697), p20(txt::pad_right(c.taille, 9) + ":1"));
    for (int n : {700, 701, 711, 81}) EXPECT_EQ(parametre(n), std::string(20, ' ')) << n;
    // The ticked option 3 is kept as the port, but behind "00". The ticked USB box leaves no trace
    // either, as record 81 is blank.
    EXPECT_EQ(parametre(70), p20("00 3"));
    EXPECT_EQ(parametre(20), p20("0"));
    EXPECT_EQ(messages.back(),
              "Vous n'avez aucun autre reglage à faire dans notre logiciel, votre imprimante est parametrée !");
    for (int n : {19, 22, 24, 66, 84}) EXPECT_EQ(parametre(n), p20("T" + std::to_string(n))) << n;
    EXPECT_TRUE(printer_setup::outil::fini());
  }
  // Not confirmed: nothing written, the form stays.
  printer_setup::outil::recommence();
  ecrit_parametre(697, "30");
  Form1& f = expert();
  // Refusing the first question stops everything: even the out-of-range 30 stays as stored.
  boutons = {kAnnuler};
  ui::Driver(f).click("Command8");
  EXPECT_EQ(parametre(697), p20("30"));
  EXPECT_TRUE(f.loaded());
}

}  // namespace
}  // namespace outil_test
