// The customer's personal zones on the card: their values record, the values text, the zone
// editor's definitions, the export and the entry rules of the zone boxes.
#include "fixture.h"

#include "common/base/recfile.h"

namespace {

class Zones : public CarteClient {
 protected:
  void SetUp() override {
    // The base comes first: it points the data folder at a fresh directory and closes both zone
    // files, so files opened before it would be closed again.
    CarteClient::SetUp();
    ASSERT_TRUE(Module6::ouvre_zones_adresse());
    ASSERT_TRUE(Module6::ouvre_fiches_adresse());
  }
  // Zone definitions 1 to n: text zones "Zone i" of type `types[i - 1]`, input length 20.
  void definit(const std::string& types) {
    enr_liste_parametres tete = Module6::lit_zone(1);
    // Record 1 is a header with the number of zones, and zone i lives in record i + 1. A later
    // call with fewer types lowers this count and leaves the old records behind it.
    tete.numero_liste = static_cast<int32_t>(types.size());
    ASSERT_TRUE(Module6::ecrit_zone(1, tete));
    for (size_t i = 1; i <= types.size(); ++i) {
      enr_liste_parametres e;
      // The pieces before the name add up to 40 characters, so it starts in column 41. Zone 1 has
      // its top at 2200 + 480 = 02680 and zone 99 at 49720, still within five digits.
      e.texte = txt::zeros(static_cast<long>(i), 2) + "00100" + txt::zeros(2200 + 480 * static_cast<long>(i), 5) +
                types.substr(i - 1, 1) + "020010" + std::string(21, ' ') + "Zone " + txt::zeros(static_cast<long>(i), 2);
      ASSERT_TRUE(Module6::ecrit_zone(static_cast<long>(i) + 1, e));
    }
  }
  // Customer n linked to values record `lien` holding `texte`.
  void valeurs(int32_t n, int32_t lien, const std::string& texte) {
    enr_fiche f = client(n, txt::zeros(n, 4), "Client " + std::to_string(n));
    f.rang_zones_perso = lien;
    ecrit(n, f);
    enr_adresse tete = Module6::lit_fiche_adresse(1);
    // The header's count is raised and never lowered, so a test may create its links in any order.
    if (tete.nombre_1 < lien) tete.nombre_1 = lien;
    ASSERT_TRUE(Module6::ecrit_fiche_adresse(1, tete));
    enr_adresse e;
    e.texte = texte;
    ASSERT_TRUE(Module6::ecrit_fiche_adresse(lien + 1L, e));
  }
  std::string texte(int32_t lien) { return txt::rtrim(Module6::lit_fiche_adresse(lien + 1L).texte); }
};

TEST_F(Zones, AFreshDefinitionsFileHoldsTheEmailZone) {
  const std::string tete = Module6::fichier_zones_adresse().read(1);
  // The count is read from the stored bytes at offset 72, which checks the file layout itself and
  // not just the accessors.
  EXPECT_EQ(recfile::get_i32(tete, 72), 1);
  EXPECT_EQ(txt::left(recfile::get_text(tete, 0, 71), 6), "#INIT#");
  EXPECT_EQ(Module6::lit_zone(2).texte, "  0022403384T044010" + std::string(22, ' ') + "E-Mail" + std::string(24, ' '));
}

TEST_F(Zones, ACustomerWithoutValuesGetsItsRecordAtDisplay) {
  client(5, "0005", "Petit");
  enr_adresse tete = Module6::lit_fiche_adresse(1);
  tete.nombre_1 = 7;
  ASSERT_TRUE(Module6::ecrit_fiche_adresse(1, tete));
  // No value is typed and the card is left by a button other than the one fin() uses. The new
  // record therefore comes from showing the card: the count goes from 7 to 8 and the customer is
  // linked to record 8.
  ouvre(5, [&](ccli&, ui::Driver& d) { d.click("bt_prog", 4); });
  EXPECT_EQ(Module6::lit_fiche_adresse(1).nombre_1, 8);
  EXPECT_EQ(recfile::get_i32(brut(5), 278), 8);
  // A fresh customer's values are the end mark alone.
  EXPECT_EQ(texte(8), "{{");
}

TEST_F(Zones, ValuesReadAndWritten) {
  definit("TTT");
  valeurs(3, 1, "");
  ouvre(3, [&](ccli& f, ui::Driver& d) {
    cle(d);
    f.tt1[1].set_text("DUPONT");
    f.tt1[3].set_text(" 42 ");
    fin(d);
  });
  // Zone 2 stayed empty and has no entry; the blanks around 42 are gone.
  EXPECT_EQ(texte(1), "{01}DUPONT{03}42{{");
  ouvre(3, [&](ccli& f, ui::Driver& d) {
    EXPECT_EQ(f.tt1[1].text(), "DUPONT");
    EXPECT_EQ(f.tt1[2].text(), "");
    EXPECT_EQ(f.tt1[3].text(), "42");
    fin(d);
  });
  // Values of a zone the card does not have are ignored.
  definit("T");
  valeurs(4, 2, "{01}A{02}B{{");
  ouvre(4, [&](ccli& f, ui::Driver& d) {
    EXPECT_EQ(f.nombre_zones(), 1);
    EXPECT_EQ(f.tt1[1].text(), "A");
    fin(d);
  });
  // Closing the card rewrites the values from the zones it has, so "{02}B" is lost although
  // nothing was edited.
  EXPECT_EQ(texte(2), "{01}A{{");
}

TEST_F(Zones, EditorCreatesMovesAndStoresZones) {
  definit("TT");
  valeurs(3, 1, "");
  long compte_apres = 0;
  std::string parametre;
  ouvre(3, [&](ccli& f, ui::Driver& d) {
    d.click("bt_prog", 3);  // the tools panel
    d.click("bt_prog", 16);  // its zone editor
    d.click("bt_prog", 24);  // "Créer": zone 3
    EXPECT_EQ(f.zone_en_cours(), 3);
    EXPECT_EQ(f.ll1[3].caption(), " Zone 03");
    // Up from Top 1000 by 5 mm steps stops at 920.
    f.ll1[3].set_top(1000);
    f.Combo2.set_text(" 5 mm");
    d.click("p11", 0);
    // The label and its entry box must move together, hence the check on both.
    EXPECT_EQ(f.ll1[3].top(), 920);
    EXPECT_EQ(f.tt1[3].top(), 920);
    f.ll1[3].set_top(3640);
    d.click("bt_prog", 23);  // "Valider"
    // Zone 4, an e-mail zone, stored by "Fin".
    d.click("bt_prog", 24);
    f.Combo1.set_text("E:Email");
    f.Textz1.set_text("Courriel");
    d.click("bt_prog", 22);
    // The count and the parameter are read while the card is still open, which shows that button
    // 22 stored them and not the closing of the card.
    compte_apres = Module6::lit_zone(1).numero_liste;
    parametre = CAIS_INI::lit_parametre(1960);
    fin(d);
  });
  EXPECT_EQ(compte_apres, 4);
  // Zone 3 is in record 4, after the header. Its columns 3-12 give left 100 and top 3640, the
  // position set just before "Valider".
  const std::string zone_3 = Module6::lit_zone(4).texte;
  EXPECT_EQ(txt::mid(zone_3, 3, 10), "0010003640");
  EXPECT_EQ(txt::mid(zone_3, 13, 1), "T");
  EXPECT_EQ(txt::trim(txt::mid(zone_3, 41, 31)), "Zone 03");
  const std::string zone_4 = Module6::lit_zone(5).texte;
  // The type is the letter before the colon in "E:Email".
  EXPECT_EQ(txt::mid(zone_4, 13, 1), "E");
  EXPECT_EQ(txt::mid(zone_4, 41, 31), txt::pad_right(" Courriel", 31));
  // The parameter ends with 04, the number of the e-mail zone just stored.
  EXPECT_EQ(txt::rtrim(parametre), "#JJE#04");
}

TEST_F(Zones, TheHundredthZoneIsRefused) {
  definit(std::string(99, 'T'));
  valeurs(3, 1, "");
  // Taken before the refused creation, so that a record appended without raising the header's
  // count would be noticed too.
  const long taille = Module6::fichier_zones_adresse().count();
  ouvre(3, [&](ccli& f, ui::Driver& d) {
    d.click("bt_prog", 3);  // the tools panel
    d.click("bt_prog", 16);
    d.click("bt_prog", 24);
    EXPECT_EQ(f.nombre_zones(), 99);
    fin(d);
  });
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("99 zones personnelles"), std::string::npos);
  EXPECT_EQ(Module6::lit_zone(1).numero_liste, 99);
  EXPECT_EQ(Module6::fichier_zones_adresse().count(), taille);
}

TEST_F(Zones, ExportWritesTheCountThenTheLines) {
  definit("TM");
  valeurs(3, 1, "");
  ouvre(3, [&](ccli&, ui::Driver& d) {
    d.click("bt_prog", 3);  // the tools panel
    d.click("bt_prog", 16);
    d.click("Label28");
    fin(d);
  });
  // The first line is the number of zones, then come the definitions padded to 71 characters, with
  // CRLF after every line.
  const std::string attendu = "2\r\n" + txt::pad_right(Module6::lit_zone(2).texte, 71) + "\r\n" +
                              txt::pad_right(Module6::lit_zone(3).texte, 71) + "\r\n";
  EXPECT_EQ(testsupport::read_all(prog.file("expparcli.txt")), attendu);
}

TEST_F(Zones, EntryRulesOfTheZoneBoxes) {
  definit("NMTID");
  valeurs(3, 1, "{04}cache{{");
  int choix_date = 0;
  // The chooser is closed without picking a date, so zone 5 stays empty and gets no entry in the
  // saved text.
  host->respond("ch_date", [&](ui::Driver& d) {
    ++choix_date;
    d.form().unload();
  }, -1);
  ouvre(3, [&](ccli& f, ui::Driver& d) {
    cle(d);
    struct Cas {
      int zone;
      const char* tape;
      const char* attendu;
    } cas[] = {{1, "a-12,5b", "-12,5"}, {2, "abc{}", "ABC"}, {3, "x{y}z", "xyz"}};
    // Type N keeps the digits, minus and comma of "a-12,5b", and M turns "abc{}" into capitals.
    // Braces are dropped in the M and T boxes because they delimit the values text: a typed "{"
    // would end the value early when it is read back.
    for (const Cas& c : cas) {
      d.focus("tt1", c.zone);
      d.type(c.tape);
      EXPECT_EQ(f.tt1[c.zone].text(), c.attendu) << c.tape;
    }
    EXPECT_FALSE(f.tt1[4].visible());
    // A date zone opens the chooser once per entry into its box.
    d.focus("tt1", 5);
    d.focus("tt1", 1);
    d.focus("tt1", 5);
    fin(d);
  });
  EXPECT_EQ(choix_date, 2);
  EXPECT_EQ(texte(1), "{01}-12,5{02}ABC{03}xyz{04}cache{{");
}

}  // namespace
