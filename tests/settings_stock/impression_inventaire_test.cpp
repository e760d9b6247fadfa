// The inventory's print (file order, blank zero cells, the recap on its own page, the print date
// kept only for a print sent) and its export (rows untrimmed, quoting, recap, a bad folder).
#include <algorithm>
#include <string>
#include <vector>

#include "common/base/cp1252.h"
#include "platform/print/printer.h"
#include "tests/settings_stock/fixture.h"

namespace {

class ImpressionInventaire : public Inventaire {
 protected:
  testsupport::TempDir pdf;
  std::string chemin_export, format_export = "EXP, 0";
  void SetUp() override {
    Inventaire::SetUp();
    g.tab_taux_tva[0] = 20;
    g.tab_taux_tva[1] = 5.5;
    print::ensure_application();
    print::set_pdf_folder(pdf.path());
    ASSERT_TRUE(print::select(print::kPdfPrinter));
    print::current().set_recording(true);
    host->respond("Form7", [this](ui::Driver& d) {
      montres.push_back("Form7:" + g.format_export_ref + ":" + g.titre_dialogue);
      g.msg_texte = chemin_export;
      g.format_export_ref = format_export;
      d.form().unload();
    }, -1);
    host->respond("editxt", [this](ui::Driver& d) {
      montres.push_back("editxt:" + g.titre_dialogue);
      d.form().unload();
    }, -1);
    // In file order: the yaourt, then the water without a price; shown by designation.
    g.compteur_travail = 1;
    inventaire({ligne("3256", "Yaourt nature", "A", 12, 0.5), ligne("1000", "Eau gazeuse 1,5 l", "B", 2, 0),
                ligne("77", "Tee \"rouge\"", "A", 0, 3)});
  }
  void TearDown() override {
    print::current().set_recording(false);
    Inventaire::TearDown();
  }
  // The texts printed, page by page, top to bottom.
  static std::vector<std::string> textes(int page) {
    std::vector<print::Drawn> v;
    for (const print::Drawn& m : print::current().recorded())
      if (m.kind == print::Drawn::Kind::text && m.page == page && !m.text.empty()) v.push_back(m);
    std::stable_sort(v.begin(), v.end(), [](const print::Drawn& a, const print::Drawn& b) { return a.y1 < b.y1; });
    std::vector<std::string> t;
    for (const print::Drawn& m : v) t.push_back(m.text);
    return t;
  }
  static bool contient(const std::vector<std::string>& v, const std::string& t) {
    return std::find(v.begin(), v.end(), t) != v.end();
  }
  // The list of inventories shows it under "Imprimé le".
  std::string date_impression() { return lit_sous_champ(lit_ligne(0).zone_infos, sommaire_inventaire::imprime_le); }
};

TEST_F(ImpressionInventaire, ThePrintFollowsTheFileAndKeepsItsDateOnceSent) {
  // An empty answer prints and writes nothing.
  reponses = {""};
  ouvre([&](form19& f, ui::Driver& d) {
    d.click("bt_prog", 2);
    EXPECT_EQ(messages[0],
              "Validez ou modifier le nom de l'impression ou cliquez sur 'Annuler' pour stopper l'impression ?|" +
                  f.caption());
  });
  EXPECT_TRUE(print::current().recorded().empty());
  EXPECT_EQ(txt::trim(date_impression()), "");

  reponses = {"Inventaire de mai"};
  ouvre([&](form19& f, ui::Driver& d) {
    f.g1.set_text_matrix(3, form19::col_quantite, "7.00");  // the yaourt's row, written back first
    d.click("bt_prog", 2);
  });
  const std::vector<std::string> p1 = textes(1);
  for (const char* t : {"Inventaire de mai", "Code Article", "Tva", "Prix Achat", "Montant", "20.00 %", "5.50 %"})
    EXPECT_TRUE(contient(p1, t)) << t;
  const auto yaourt = std::find(p1.begin(), p1.end(), "3256");
  const auto eau = std::find(p1.begin(), p1.end(), "1000");
  ASSERT_NE(eau, p1.end());
  ASSERT_LT(yaourt, eau);
  EXPECT_EQ(std::vector<std::string>(yaourt, yaourt + 7),
            (std::vector<std::string>{"3256", "Yaourt nature", "A", "20.00 %", "0.50", "7.00", "3.50"}));
  // No price: no price and no amount; no count: no quantity.
  EXPECT_EQ(std::vector<std::string>(eau, eau + 5),
            (std::vector<std::string>{"1000", "Eau gazeuse 1,5 l", "B", "5.50 %", "2.00"}));
  EXPECT_EQ(std::vector<std::string>(eau + 5, eau + 10),
            (std::vector<std::string>{"77", "Tee \"rouge\"", "A", "20.00 %", "3.00"}));
  const std::vector<std::string> p2 = textes(2);
  EXPECT_TRUE(contient(p2, "Totalisation"));
  EXPECT_FALSE(contient(p1, "Totalisation"));
  EXPECT_EQ(date_impression(), "05-03-2024");

  // A print that cannot be sent: told, no date, the counts written back all the same.
  inventaire({ligne("3256", "Yaourt nature", "A", 12, 0.5), ligne("1000", "Eau gazeuse 1,5 l", "B", 2, 0)});
  print::set_pdf_folder(pdf.file("absent/dossier"));
  messages.clear();
  reponses = {"Inventaire de mai"};
  ouvre([&](form19& f, ui::Driver& d) {
    f.g1.set_text_matrix(2, form19::col_quantite, "8.00");  // the yaourt again
    d.click("bt_prog", 2);
  });
  EXPECT_EQ(messages.size(), 2u);
  EXPECT_EQ(txt::trim(date_impression()), "");
  EXPECT_EQ(lit_ligne(1).stock, 8);
}

// The family recap of the print counts what was typed: the yaourt counted 7, not its 12 on file.
TEST_F(ImpressionInventaire, TheRecapFollowsTheCountsTyped) {
  reponses = {"Inventaire de mai"};
  ouvre([&](form19& f, ui::Driver& d) {
    f.g1.set_text_matrix(3, form19::col_quantite, "7.00");
    d.click("bt_prog", 2);
  });
  const std::vector<std::string> p2 = textes(2);
  const auto a = std::find(p2.begin(), p2.end(), "A");
  ASSERT_NE(a, p2.end()) << testing::PrintToString(p2);
  EXPECT_EQ(std::vector<std::string>(a, a + 4), (std::vector<std::string>{"A", "20.00 %", "7.00", "3.50"}))
      << testing::PrintToString(p2);
}

TEST_F(ImpressionInventaire, TheExportWritesRowsUntrimmedThenTheRecap) {
  chemin_export = sorties.file("Export_Stock.txt");
  ouvre([&](form19&, ui::Driver& d) { d.click("bt_prog", 3); });
  ASSERT_EQ(montres.size(), 2u);
  EXPECT_EQ(montres[0], "Form7:EXP_INV_TAI:Export_Stock.txt");
  EXPECT_EQ(montres[1], "editxt:" + chemin_export);
  const std::vector<std::string> l = txt::split(testsupport::read_all(chemin_export), "\r\n");
  ASSERT_EQ(l.size(), 3u + 3 + 22 + 1);
  EXPECT_EQ(l[0], "1000" + std::string(11, ' ') + ",\"Eau gazeuse 1,5 l\",B,2.00,0.00,0.00,");
  EXPECT_EQ(l[1], "77" + std::string(13, ' ') + ",\"Tee \"\"rouge\"\"\",A,0.00,3.00,0.00,");
  EXPECT_EQ(l[2], "3256" + std::string(11, ' ') + ",Yaourt nature,A,12.00,0.50,6.00,");
  EXPECT_EQ(l[3], " ");
  EXPECT_EQ(l[4], "---,---,---,---,---,---,");
  EXPECT_EQ(l[5], " ");
  EXPECT_TRUE(txt::starts_with(l[6], "A,")) << l[6];
  EXPECT_EQ(std::count(l[27].begin(), l[27].end(), ','), 8);
  EXPECT_TRUE(txt::starts_with(l[27], ", Totalisation,")) << l[27];
  EXPECT_EQ(l[28], "");

  // With quotes and titles.
  format_export = "EXP\t\"1";
  ouvre([&](form19&, ui::Driver& d) { d.click("bt_prog", 3); });
  const std::vector<std::string> t = txt::split(testsupport::read_all(chemin_export), "\r\n");
  EXPECT_EQ(t[0], cp1252::encode("\"Ref\"\t\"Désignation\"\t\"Famille\"\t\"Quantité\"\t\"PA Unit\"\t\"Valeur HT\"\t"));
  EXPECT_EQ(t[2], "\"77" + std::string(13, ' ') + "\"\t\"Tee \"\"rouge\"\"\"\t\"A\"\t\"0.00\"\t\"3.00\"\t\"0.00\"\t");

  // A folder that does not exist.
  chemin_export = sorties.file("absent/Export_Stock.txt");
  messages.clear();
  ouvre([&](form19&, ui::Driver& d) { d.click("bt_prog", 3); });
  EXPECT_EQ(messages, std::vector<std::string>{"Mauvais repertoire ou nom de fichier, export impossible !"});
}

}  // namespace
