// The printer tool's first page: the test ticket on the chosen printer (header lines, box, foot
// lines), the thirteen settings on "Oui" and the end of the tool, the refusals, "Suite".
#include <filesystem>
#include <functional>

#include "common/documents/entete_document.h"
#include "common/posts/fin_programme.h"
#include "common/stores/Module1.h"
#include "tests/printer_setup/pages_fixture.h"
#include "printer_setup/selimp4.h"
#include "tests/support/pdf.h"

namespace {

using printer_setup::selimp4;

class Selimp4 : public PagesOutil {
 protected:
  void SetUp() override {
    PagesOutil::SetUp();
    fin_programme::reinitialise();
    print::ensure_application();
    print::set_pdf_folder(prog.path());
    imprimantes({"Caisse USB 80", print::kPdfPrinter});
    ASSERT_TRUE(print::select(print::kPdfPrinter));
    print::current().set_recording(true);
  }
  void TearDown() override {
    print::current().set_recording(false);
    GESENTE::fichier_entete_graphique().close();
    fin_programme::reinitialise();
    PagesOutil::TearDown();
  }
  static void imprimantes(std::vector<std::string> noms) {
    choix_printer::plateforme().imprimantes = [noms] { return noms; };
    ressources().CbPrinters.clear();
  }
  // Picks list position `choix` (none when -1) and presses "Edition".
  void edition(int choix) {
    host->respond("selimp4", [&](ui::Driver& d) {
      auto& p = ui::the<selimp4>();
      if (choix >= 0) p.combo4.set_list_index(choix);
      d.click("bt_prog", 1);
      if (p.loaded()) d.click("bt_prog", 0);
    });
    ui::the<selimp4>().show_modal();
  }
  // The graphic header file with header line 2 and foot line 11 written, the others blank.
  static void entete(const std::string& tete, const std::string& pied) {
    ASSERT_TRUE(GESENTE::ouvre_entete_graphique());
    recfile::File& f = GESENTE::fichier_entete_graphique();
    for (int n = 2; n <= 17; ++n) {
      enr_entete_document r;
      r.texte = n == 2 ? tete : n == 11 ? pied : "";
      r.police = n == 2 ? "Arial" : "Courier New";
      r.taille = n == 2 ? 14 : 9;
      r.gras = n == 2;
      ASSERT_TRUE(r.write(f, n));
    }
    f.close();
  }
  // Read again from the file: a confirmed test closes every file with the end of the tool.
  static std::string perif(int n) {
    TIROIR::ouvre_fichier_peripheriques();
    return TIROIR::lit_fichier_peripheriques(n);
  }
};

TEST_F(Selimp4, OuiOnTheServerPostWritesTheThirteenSettingsAndEndsTheTool) {
  entete("  MAGASIN DURAND  ", "Merci de votre visite");
  CAIS_INI::ecrit_parametre(697, "12       :1");
  for (int n : {81, 700, 701, 711, 24}) CAIS_INI::ecrit_parametre(n, "027");
  Module1::ecrit_reglage_local("IMP_DEF_FACT", "Ancienne");
  boutons = {6};
  edition(1);
  EXPECT_EQ(messages, std::vector<std::string>{"ON|Le ticket s'est-il imprimé ?"});
  EXPECT_EQ(CAIS_INI::lit_parametre(697), vingt("9        :0"));
  for (int n : {81, 700, 701, 705, 711, 24}) EXPECT_EQ(CAIS_INI::lit_parametre(n), vingt("")) << n;
  EXPECT_EQ(CAIS_INI::lit_parametre(70), vingt("00 0 "));
  EXPECT_EQ(CAIS_INI::lit_parametre(66), vingt("0"));
  EXPECT_EQ(CAIS_INI::lit_parametre(20), vingt("-1"));
  EXPECT_EQ(CAIS_INI::lit_parametre(84), vingt("0"));
  EXPECT_EQ(CAIS_INI::lit_parametre(22), vingt("5"));
  for (int s : {44, 55, 160}) m_switchi::ecrit_switch(s, 0);
  ASSERT_TRUE(m_switchi::charge_switchs());
  for (int s : {44, 55, 160}) EXPECT_EQ(m_switchi::lit_switch(s), 1) << s;
  EXPECT_EQ(Module1::lit_reglage_local("IMP_DEF_FACT"), print::kPdfPrinter);
  EXPECT_EQ(CAISSE::lit_parametre_local(99), vingt("1"));
  EXPECT_TRUE(fin_programme::demande());
  EXPECT_FALSE(ui::the<selimp4>().loaded());

  // The ticket: the header line centred on 2150 twips, the box under it, the foot line under the box.
  const auto& dessin = print::current().recorded();
  ASSERT_EQ(dessin.size(), 3u);
  EXPECT_EQ(dessin[0].text, "MAGASIN DURAND");
  EXPECT_EQ(dessin[0].size, 14);
  EXPECT_TRUE(dessin[0].bold);
  EXPECT_NEAR((dessin[0].x1 + dessin[0].x2) / 2, 2150, 1);
  EXPECT_EQ(dessin[0].y1, 0);
  ASSERT_EQ(dessin[1].kind, print::Drawn::Kind::box);
  EXPECT_EQ(dessin[1].x1, 300);
  EXPECT_EQ(dessin[1].x2, 4000);
  EXPECT_NEAR(dessin[1].y1, dessin[0].y2, 1);
  EXPECT_NEAR(dessin[1].y2, dessin[1].y1 + 1000, 1);
  EXPECT_EQ(dessin[2].text, "Merci de votre visite");
  EXPECT_FALSE(dessin[2].bold);
  EXPECT_NEAR(dessin[2].y1, dessin[1].y2, 1);
  EXPECT_NEAR((dessin[2].x1 + dessin[2].x2) / 2, 2150, 1);
  const std::string texte = testsupport::pdf_text(print::current().output_file());
  EXPECT_NE(texte.find("MAGASIN DURAND"), std::string::npos);
  EXPECT_NE(texte.find("Merci de votre visite"), std::string::npos);
}

// On a network post the receipt-printer records go to the post's "w_perifx.wdo"; the ticket and
// invoice switches of every sale stay in the parameter file. The 22nd printer of the list is
// tested and saved as the first is.
TEST_F(Selimp4, ANetworkPostAndA22ndPrinter) {
  std::vector<std::string> noms;
  for (int i = 1; i <= 21; ++i) noms.push_back("Imprimante " + std::to_string(i));
  noms.push_back(print::kPdfPrinter);
  imprimantes(noms);
  g.num_poste = 3;
  g.canal_peripheriques = 120;
  g.ticket_port_com = 4;
  CAIS_INI::ecrit_parametre(697, "12       :1");
  entete("", "");
  boutons = {6};
  edition(21);
  EXPECT_EQ(CAIS_INI::lit_parametre(697), vingt("12       :1"));
  EXPECT_EQ(perif(697), vingt("9        :0"));
  EXPECT_EQ(perif(70), vingt("00 4 "));
  for (int n : {81, 700, 711, 24}) EXPECT_EQ(perif(n), vingt("")) << n;
  EXPECT_EQ(perif(84) + perif(22), vingt("0") + vingt("5"));
  EXPECT_EQ(CAIS_INI::lit_parametre(66) + CAIS_INI::lit_parametre(20), vingt("0") + vingt("-1"));
  EXPECT_EQ(Module1::lit_reglage_local("IMP_DEF_FACT"), print::kPdfPrinter);
  EXPECT_TRUE(fin_programme::demande());
  // Blank header and foot lines: the box alone, at the top.
  const auto& dessin = print::current().recorded();
  ASSERT_EQ(dessin.size(), 1u);
  EXPECT_EQ(dessin[0].kind, print::Drawn::Kind::box);
  EXPECT_EQ(dessin[0].y1, 0);
  EXPECT_EQ(dessin[0].y2, 1000);
}

TEST_F(Selimp4, NoPrinterChosenOrNonWritesNothing) {
  CAIS_INI::ecrit_parametre(697, "12       :1");
  ASSERT_FALSE(std::filesystem::exists(data.file("W_FE1032.WDO")));
  for (const auto& [choix, reponse, attendu] : std::vector<std::tuple<int, int, std::vector<std::string>>>{
           {-1, 6, {"Vous devez sélectionner une imprimante !"}},
           {1, 4,
            {"ON|Le ticket s'est-il imprimé ?",
             "Essayez une autre imprimante ou cliquez sur le bouton 'Suite' pour une aide au paramètrage."}}}) {
    messages.clear();
    boutons = {reponse};
    if (choix < 0) boutons.clear();
    edition(choix);
    EXPECT_EQ(messages, attendu);
    EXPECT_EQ(CAIS_INI::lit_parametre(697), vingt("12       :1"));
    EXPECT_EQ(Module1::lit_reglage_local("IMP_DEF_FACT"), "");
    EXPECT_FALSE(fin_programme::demande());
  }
  // The test ticket's header file was made in the data folder for the tool.
  EXPECT_TRUE(std::filesystem::exists(data.file("W_FE1032.WDO")));
}

TEST_F(Selimp4, SuiteTurnsTheGraphicTicketsOffAndClosesThePage) {
  m_switchi::ecrit_switch(44, 1);
  m_switchi::ecrit_switch(160, 1);
  ASSERT_TRUE(m_switchi::sauve_switchs());
  host->respond("selimp4", [](ui::Driver& d) { d.click("li_prog", 0); });
  ui::the<selimp4>().show_modal();
  m_switchi::ecrit_switch(160, 1);
  ASSERT_TRUE(m_switchi::charge_switchs());
  EXPECT_EQ(m_switchi::lit_switch(160), 0);
  EXPECT_EQ(m_switchi::lit_switch(44), 1);
  EXPECT_FALSE(fin_programme::demande());
}

}  // namespace
