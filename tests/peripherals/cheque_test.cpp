// The cheque: the amount in French words, the page laid out from its zones and offsets, the
// settings at their fixed positions, and the screen that asks the amount, sends the page to
// the slip station of the serial receipt printer and keeps the offsets.
#include "common/base/cp1252.h"
#include "common/peripherals/cheque.h"
#include "common/peripherals/montant_lettres.h"
#include "common/peripherals/tm6000.h"
#include "common/stores/Module1.h"
#include "fixture.h"

namespace {

// The plural S of VINGTS and CENTS survives only when nothing but a scale word or the currency
// follows: 80000 gives QUATRE VINGTS MILLE, but 200001 gives DEUX CENT MILLE UN and 80000001 gives
// QUATRE VINGT MILLIONS UN. Beyond two decimals the amount is rounded once, from the digits given:
// 12.345 goes up to 35 centimes, 12.3449 stays at 34, and 12.995 carries into the euros and drops
// the centimes altogether.
TEST(MontantLettres, FrenchWordsOfAnAmount) {
  const std::pair<const char*, const char*> cas[] = {
      {"0.00", "ZÉRO EURO"},
      {"0", "ZÉRO EURO"},
      {"1.00", "UN EURO"},
      {"17", "DIX SEPT EUROS"},
      {"21.00", "VINGT ET UN EUROS"},
      {"71.00", "SOIXANTE ET ONZE EUROS"},
      {"72.00", "SOIXANTE DOUZE EUROS"},
      {"80.00", "QUATRE VINGTS EUROS"},
      {"81.00", "QUATRE VINGT UN EUROS"},
      {"91.00", "QUATRE VINGT ONZE EUROS"},
      {"99.00", "QUATRE VINGT DIX NEUF EUROS"},
      {"100.00", "CENT EUROS"},
      {"180.00", "CENT QUATRE VINGTS EUROS"},
      {"200.00", "DEUX CENTS EUROS"},
      {"201.00", "DEUX CENT UN EUROS"},
      {"1000.00", "MILLE EUROS"},
      {"1001.00", "MILLE UN EUROS"},
      {"2000.00", "DEUX MILLE EUROS"},
      {"21000.00", "VINGT ET UN MILLE EUROS"},
      {"80000", "QUATRE VINGTS MILLE EUROS"},
      {"101000.00", "CENT UN MILLE EUROS"},
      {"200000.00", "DEUX CENTS MILLE EUROS"},
      {"200001.00", "DEUX CENT MILLE UN EUROS"},
      {"1000000.00", "UN MILLION EUROS"},
      {"1001000.00", "UN MILLION MILLE EUROS"},
      {"2000000.00", "DEUX MILLIONS EUROS"},
      {"80000001", "QUATRE VINGT MILLIONS UN EUROS"},
      {"1000000000.00", "UN MILLIARD EUROS"},
      {"1000000000000.00", "UN BILLION EUROS"},
      {"999999999999999", "NEUF CENT QUATRE VINGT DIX NEUF BILLIONS NEUF CENT QUATRE VINGT DIX NEUF MILLIARDS NEUF "
                          "CENT QUATRE VINGT DIX NEUF MILLIONS NEUF CENT QUATRE VINGT DIX NEUF MILLE NEUF CENT "
                          "QUATRE VINGT DIX NEUF EUROS"},
      {"0.01", "ZÉRO EURO ET UN CENTIME"},
      {"0.80", "ZÉRO EURO ET QUATRE VINGTS CENTIMES"},
      {"0.81", "ZÉRO EURO ET QUATRE VINGT UN CENTIMES"},
      {"1.5", "UN EURO ET CINQUANTE CENTIMES"},
      {"61.61", "SOIXANTE ET UN EUROS ET SOIXANTE ET UN CENTIMES"},
      {"1575.98", "MILLE CINQ CENT SOIXANTE QUINZE EUROS ET QUATRE VINGT DIX HUIT CENTIMES"},
      {"12.345", "DOUZE EUROS ET TRENTE CINQ CENTIMES"},
      {"12.3449", "DOUZE EUROS ET TRENTE QUATRE CENTIMES"},
      {"12.995", "TREIZE EUROS"},
  };
  // The currency word is passed with outer blanks and in mixed case, so each row also checks that
  // it is trimmed and put in capitals. A refused amount shows as "(rien)" in the failure text.
  for (const auto& [montant, lettres] : cas)
    EXPECT_EQ(montant_lettres::en_lettres(montant, " Euro ", "Centime").value_or("(rien)"), lettres) << montant;

  // Only digits with at most one point are accepted, so a typed comma has to be converted before
  // the call. The last value has sixteen digits; the longest amount accepted above has fifteen.
  for (const char* refuse : {"-5.00", "12,50", "", "1 000", "1.2.3", ".", "1000000000000000"})
    EXPECT_FALSE(montant_lettres::en_lettres(refuse, "Euro", "Centime")) << refuse;
  EXPECT_EQ(montant_lettres::en_lettres("2.02", "Dollar", "Cent"), "DEUX DOLLARS ET DEUX CENTS");
}

// Fills just the amount and its words; payee, place and offsets keep their defaults until a test
// sets them. A refused amount would give empty words.
cheque::Contenu cheque_de(const std::string& montant) {
  cheque::Contenu c;
  c.montant = montant;
  c.lettres = montant_lettres::en_lettres(montant, "Euro", "Centime").value_or("");
  return c;
}

// Characters `de` (from 1) to `de + n - 1` of the cheque area of line `ligne` (from 1).
std::string zone(const std::array<std::string, 16>& page, int ligne, int de, int n) {
  // The cheque area starts after the first 47 of the 116 columns, which leaves it 69. Columns
  // count from 1 here while the array of lines counts from 0, hence the `ligne - 1`.
  return txt::mid(page[size_t(ligne - 1)], cheque::largeur_verso + de, n);
}

TEST(PageCheque, ZonesOnTheirLinesAndColumns) {
  cheque::Contenu c = cheque_de("1575.98");
  c.numero_compte = "FR76 0000";
  const auto page = cheque::page(c);
  for (const std::string& l : page) EXPECT_EQ(txt::len(l), 116);
  // The figures fill ten columns: two stars close them and the left is filled with stars, so seven
  // characters get one star in front and the five of 12.50 get three.
  EXPECT_EQ(zone(page, 8, 56, 10), "*1575.98**");
  EXPECT_EQ(zone(page, 6, 1, 14), std::string(14, ' '));
  // The words break before EUROS because MILLE CINQ CENT SOIXANTE QUINZE already takes 31 of the
  // 32 characters allowed. Each part then gets two stars on both sides, hence widths of 35 and 43.
  EXPECT_EQ(zone(page, 6, 15, 35), "**MILLE CINQ CENT SOIXANTE QUINZE**");
  EXPECT_EQ(zone(page, 7, 1, 43), "**EUROS ET QUATRE VINGT DIX HUIT CENTIMES**");
  // Read from the left edge of the page, not through zone(): the account number is printed in the
  // 47 columns before the cheque area, on the same line as the figures.
  EXPECT_EQ(txt::mid(page[7], 10, 9), "FR76 0000");

  const auto un = cheque::page(cheque_de("1.00"));
  EXPECT_EQ(zone(un, 6, 15, 11), "**UN EURO**");
  // When the words fit on one line the second stays blank, without even its stars.
  EXPECT_EQ(un[6], std::string(116, ' '));
  EXPECT_EQ(cheque::zone_chiffres("12.50"), "***12.50**");
}

TEST(PageCheque, OffsetsMoveZonesAndLaterTextsCoverEarlierOnes) {
  cheque::Contenu c = cheque_de("10.00");
  c.ordre = std::string(57, 'P');
  c.lieu = "Lyon";
  c.decalages = {"", "0", "", "+2", "", ""};
  const auto page = cheque::page(c);
  // The place goes on line 10 from column 56, then the payee from column 1 covers its start.
  EXPECT_EQ(zone(page, 10, 1, 69), std::string(57, 'P') + "on" + std::string(10, ' '));
  EXPECT_EQ(zone(page, 8, 56, 10), "***10.00**");

  // Outside lines 1 to 16 a zone is left out; on its usual line a long payee covers the figures.
  c.decalages = {"-9", "", "", "", "abc", ""};
  const auto sans = cheque::page(c);
  for (const std::string& l : sans) EXPECT_EQ(txt::instr(l, "DIX EUROS"), 0);
  EXPECT_EQ(zone(sans, 8, 56, 10), "PP*10.00**");
}

// The cut falls on a space, never inside a word: a first word longer than the line leaves the
// first part empty and sends everything to the second.
TEST(PageCheque, WordsSplitAtThirtyTwoCharacters) {
  using Lignes = std::pair<std::string, std::string>;
  EXPECT_EQ(cheque::lignes_lettres("UN EURO"), Lignes("UN EURO", ""));
  const std::string long_mot(40, 'X');
  EXPECT_EQ(cheque::lignes_lettres(long_mot + " UN"), Lignes("", long_mot + " UN"));
}

class Cheque : public PeripheriquesTest {
 protected:
  LigneSerie com3{"COM3"};

  void SetUp() override {
    // The base SetUp has to run first, since it replaces `g` and opens the parameter file written
    // here. The amount format is set last for the same reason.
    PeripheriquesTest::SetUp();
    // The port kept open between documents: the cheque closes it all the same.
    CAIS_INI::ecrit_parametre(1958, "#A#");
    imprimante_serie_com3();
    g.format_montant = "0.00";
  }
  void TearDown() override {
    // The screen is a shared instance, so one left loaded would reach the next test; it is
    // unloaded before the base class closes the port and the parameter file.
    tm6000& f = ui::the<tm6000>();
    if (f.loaded()) f.unload();
    PeripheriquesTest::TearDown();
  }
  // Opens the screen for `montant`, lets `dans` act on it, and says whether it closed itself.
  bool ouvre(double montant, const std::function<void(ui::Driver&)>& dans) {
    // The amount travels through the global, as the screen takes no argument. The responder is
    // registered before show_modal because that call returns only once the screen is closed.
    // Whether the screen closed itself is noted before button 0 is clicked to leave it.
    g.montant_travail = montant;
    bool ouvert_apres = false;
    host->respond("tm6000", [&](ui::Driver& d) {
      dans(d);
      ouvert_apres = d.form().loaded();
      if (ouvert_apres) d.click("bt_prog", 0);
    });
    ui::the<tm6000>().show_modal();
    return !ouvert_apres;
  }
};

TEST_F(Cheque, AnAmountOfZeroIsAskedACancelGivesZero) {
  std::string question;
  host->respond("form97", [&](ui::Driver& d) {
    question = d.caption("text1");
    d.click("bt_prog", 5);
  });
  ouvre(0, [](ui::Driver& d) {
    EXPECT_EQ(d.text("Text1"), "0.00");
    EXPECT_EQ(d.text("Text3"), "ZÉRO EURO");
  });
  EXPECT_EQ(question, "Entrez le montant du chèque à imprimer ?");

  // The input box takes a comma although en_lettres refuses one, so "12,5" has to reach the words
  // as 12.50.
  host->respond("form97", [&](ui::Driver& d) { d.type("12,5").click("bt_prog", 6); });
  ouvre(0, [](ui::Driver& d) { EXPECT_EQ(d.text("Text3"), "DOUZE EUROS ET CINQUANTE CENTIMES"); });
}

TEST_F(Cheque, SettingsReadAtTheirPlaces) {
  // Blank currency word: the other fields stay in place and the word shows as "Euro".
  Module1::ecrit_reglage(cheque::cle_textes, std::string(15, ' ') + txt::pad_right("Cts", 15) +
                                                 txt::pad_right("Boulangerie Martin", 40) + "Saint-Rémy");
  ouvre(25, [](ui::Driver& d) {
    EXPECT_EQ(d.text("Text9"), "Euro");
    EXPECT_EQ(d.text("Text11"), "Cts");
    EXPECT_EQ(d.text("Text5"), "Boulangerie Martin");
    EXPECT_EQ(d.text("Text8"), "Boulangerie Martin");
    EXPECT_EQ(d.text("Text7"), "Saint-Rémy");
    EXPECT_EQ(d.text("Text3"), "VINGT CINQ EUROS");

    d.click("bt_prog", 2);
    EXPECT_TRUE(d.visible("Frame1"));
    EXPECT_FALSE(d.visible("Frame2"));
    d.control("Text6").set_text("Villeneuve-lès-Avignon-Nord");
    d.control("Text12").set_text("SARL Martin");
    d.click("bt_prog", 3);
    EXPECT_FALSE(d.visible("Frame1"));
    EXPECT_TRUE(d.visible("Frame2"));
    EXPECT_EQ(d.text("Text7"), "Villeneuve-lès-Avign");
  });
  const cheque::Reglages r = cheque::lit_reglages();
  EXPECT_EQ(r.ville, "Villeneuve-lès-Avign");
  // The limit counts characters, not bytes: the è takes two bytes in UTF-8, so these 20 characters
  // occupy 21.
  EXPECT_EQ(txt::len(r.ville), 20);
  EXPECT_EQ(r.devise, "Euro");
  EXPECT_EQ(r.nom_compte, "SARL Martin");
  EXPECT_EQ(r.ordre, "Boulangerie Martin");
}

TEST_F(Cheque, ThePageGoesToTheSlipStationAndThePortIsClosed) {
  // Starting from a closed port makes the screen open it itself, which is why the bytes begin with
  // the initialisation of parameter 27 (027:064, that is 1B 40).
  ressources().MSComm1.set_port_open(false);
  EXPECT_TRUE(ouvre(1575.98, [](ui::Driver& d) {
    d.control("Combo1", 3).set_text(" +1 ");
    d.click("bt_prog", 1);
  }));
  const std::string recu = com3.lit();
  const std::string attendu_debut = std::string("\x1b\x40", 2) +
                                    std::string("\x1b\x40\x1b\x63\x30\x04\x1b\x21\x08\x1b\x4c\x1d\x50\xa0\x90"
                                                "\x1b\x54\x31\x1b\x57\x00\x00\x00\x00\x1c\x02\x80\x05",
                                                28) +
                                    "\n\n\n";
  // Sixteen lines of 116 characters, each with its newline, then two form feeds. The lengths given
  // to the strings above matter because zero bytes would otherwise end them early.
  ASSERT_EQ(recu.size(), attendu_debut.size() + 16 * 117 + 2);
  EXPECT_EQ(recu.substr(0, attendu_debut.size()), attendu_debut);
  EXPECT_EQ(recu.substr(recu.size() - 2), "\f\f");
  for (int l = 0; l < 16; ++l) EXPECT_EQ(recu[attendu_debut.size() + size_t(l) * 117 + 116], '\n') << l;
  const std::string ligne_8 = recu.substr(attendu_debut.size() + 7 * 117, 116);
  EXPECT_EQ(ligne_8.substr(47 + 55, 10), "*1575.98**");
  EXPECT_FALSE(ressources().MSComm1.port_open());
  // Six offsets of five characters each: the fourth starts at position 15, and " +1 " is trimmed
  // before being padded to its width.
  EXPECT_EQ(Module1::lit_reglage_brut(cheque::cle_decalages).substr(0, 30),
            std::string(15, ' ') + "+1   " + std::string(10, ' '));
}

TEST_F(Cheque, AccentsGoOutAsWindowsBytesWithoutSubstitution) {
  g.ticket_mode_accents = 1;
  ouvre(1, [](ui::Driver& d) {
    d.control("Text7").set_text("Orléans");
    d.click("bt_prog", 1);
  });
  // The literal is split after \xe9 because the "a" that follows is a hexadecimal digit and would
  // be read as part of the escape.
  EXPECT_NE(com3.lit().find("Orl\xe9" "ans"), std::string::npos);
}

TEST_F(Cheque, APortThatFailsKeepsTheScreenOpen) {
  CAIS_INI::ecrit_parametre(70, "01 07");
  TIROIR::charge_parametres_peripheriques();
  // The device lies in a folder that does not exist, so opening COM7 fails. The mapping outlives
  // the test and is removed at its end.
  serial::set_device("COM7", prog.file("absent/tty"));
  EXPECT_FALSE(ouvre(10, [&](ui::Driver& d) {
    d.click("bt_prog", 1);
    EXPECT_EQ(bulle(), "Probleme d'impression sur l'imprimante ticket série vérifiez les parametres (N° Port,...) !");
  }));
  // The offsets are stored only after a successful print; a failed one leaves the setting empty.
  EXPECT_EQ(Module1::lit_reglage(cheque::cle_decalages), "");
  serial::set_device("COM7", "");
}

TEST_F(Cheque, AnAmountTooLongForTheFiguresIsRefused) {
  std::string message;
  host->respond("form97", [&](ui::Driver& d) {
    message = d.caption("text1");
    d.click("bt_prog", 1);
  });
  // Two of the ten columns are kept for the closing stars, so eight characters remain: 99999.99
  // fits and 100000.00, with nine, does not. The refusal comes before anything is sent,
  // initialisation included.
  EXPECT_FALSE(ouvre(100000, [](ui::Driver& d) { d.click("bt_prog", 1); }));
  EXPECT_EQ(message,
            "Le montant 100000.00 ne tient pas dans la zone des chiffres du chèque (8 caractères au plus) : rien "
            "n'est imprimé.");
  EXPECT_EQ(com3.lit(), "");
}

}  // namespace
