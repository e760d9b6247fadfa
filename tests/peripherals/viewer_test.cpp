// The virtual printer and the ticket viewer: header, rule, margin, pages, export, blind closure.
#include "common/peripherals/ges_usb.h"
#include "common/peripherals/imp_virtuu.h"
#include "common/peripherals/ticv.h"
#include "fixture.h"

namespace {

// The viewer opens while fin_impression() runs, and that call returns once the form is closed.
// Each answer must therefore be registered with host->respond() before it, or nothing would close
// the form.
class Visionneuse : public PeripheriquesTest {
 protected:
  void SetUp() override {
    PeripheriquesTest::SetUp();
    g.ticket_virtuelle = -1;
  }
  // The viewer's lines for a document, read while it shows; then closed by its button.
  std::vector<std::string> lignes(std::initializer_list<std::string> document) {
    ges_usb::debut_impression();
    for (const auto& l : document) ges_usb::imprime_ligne(l);
    std::vector<std::string> vu;
    host->respond("ticv", [&](ui::Driver& d) {
      auto& v = static_cast<ticv&>(d.form());
      for (int i = 0; i < v.List1.list_count(); ++i) vu.push_back(v.List1.list(i));
      d.click("Image1");
    });
    ges_usb::fin_impression();
    return vu;
  }
  // Builds the caption expected for `nombre` entries from index `de`: a CRLF, then each entry
  // behind two blanks, padded to 32 characters and ended by CRLF.
  static std::string page(const ticv& v, int de, int nombre) {
    std::string p = "\r\n";
    for (int i = de; i < de + nombre; ++i) p += "  " + txt::pad_right(v.List1.list(i), 32) + "\r\n";
    return p;
  }
  const std::string regle = " " + std::string(31, '-');
};

TEST_F(Visionneuse, ShopHeaderCentredOnThirtyColumns) {
  struct Cas {
    int longueur;
    // The expected blanks are half the space left on 30 columns, with halves rounded to the even
    // number, plus two. For 25 characters 2.5 becomes 2 and gives 4; for 27, 1.5 becomes 2 and
    // also gives 4.
    int blancs;
  } cas[] = {{20, 7}, {25, 4}, {27, 4}, {28, 3}, {29, 2}, {30, 2}};
  for (auto& c : cas) {
    const std::string nom = std::string(c.longueur - 1, 'N') + "Z";
    CAIS_INI::ecrit_parametre(300, txt::left(nom, 20));
    CAIS_INI::ecrit_parametre(301, txt::mid(nom, 21));
    auto vu = lignes({});
    ASSERT_EQ(vu.size(), 2u);
    EXPECT_EQ(vu[0], std::string(c.blancs, ' ') + nom) << c.longueur;
    EXPECT_EQ(vu[1], regle);
  }
  // A blank name skips its line even when its second half holds text.
  CAIS_INI::ecrit_parametre(300, "");
  // Parameter 301 still holds ten characters from the loop's last case, yet they give no line.
  // "Rue" gets 27 / 2 = 13.5, rounded to 14, plus two: 16 blanks.
  CAIS_INI::ecrit_parametre(302, "Rue");
  CAIS_INI::ecrit_parametre(305, "seule");
  auto vu = lignes({});
  EXPECT_EQ(vu, (std::vector<std::string>{std::string(16, ' ') + "Rue", regle}));
}

TEST_F(Visionneuse, MarginBlanksGiveWayToOne) {
  g.marge_ticket = 4;
  EXPECT_EQ(lignes({"    TOTAL"}), (std::vector<std::string>{regle, " TOTAL"}));
  g.marge_ticket = 0;
  EXPECT_EQ(lignes({"TOTAL"}), (std::vector<std::string>{regle, " TOTAL"}));
}

TEST_F(Visionneuse, PagesOfThirtyTwoLines) {
  ges_usb::debut_impression();
  for (int i = 1; i <= 39; ++i) ges_usb::imprime_ligne("Ligne " + std::to_string(i));
  host->respond("ticv", [&](ui::Driver& d) {
    auto& v = static_cast<ticv&>(d.form());
    // The rule is entry 0, so 39 printed lines make 40 entries and "Ligne n" sits at index n.
    ASSERT_EQ(v.List1.list_count(), 40);
    EXPECT_EQ(d.caption("Label1"), page(v, 0, 32));
    d.click("Image6");
    // The last page starts 31 entries from the end, 40 - 31 = 9, one fewer than a full page shows.
    EXPECT_EQ(d.caption("Label1"), page(v, 9, 31));
    d.click("fll", 0).click("fll", 0).click("fll", 0).click("fll", 0);
    // Scrolling forward can pass the last entry and leave an empty page; one step back then shows
    // index 39 alone.
    EXPECT_EQ(d.caption("Label1"), "\r\n");
    d.click("fll", 1);
    EXPECT_EQ(d.caption("Label1"), page(v, 39, 1));
    d.click("Image4");
    EXPECT_EQ(d.caption("Label1"), page(v, 0, 32));
    d.click("fll", 1);
    EXPECT_EQ(d.caption("Label1"), page(v, 0, 32));
    d.click("Image1");
  });
  ges_usb::fin_impression();

  // Twenty lines: the last page starts at the first line.
  ges_usb::debut_impression();
  for (int i = 1; i <= 19; ++i) ges_usb::imprime_ligne("L" + std::to_string(i));
  host->respond("ticv", [&](ui::Driver& d) {
    auto& v = static_cast<ticv&>(d.form());
    d.click("Image6");
    // With 20 entries, 20 - 31 is negative, so the start is held at 0.
    EXPECT_EQ(d.caption("Label1"), page(v, 0, 20));
    d.click("Image1");
  });
  ges_usb::fin_impression();
}

TEST_F(Visionneuse, ExportWritesTheTicketAndClosesTheViewer) {
  CAIS_INI::ecrit_parametre(300, "Boulangerie");
  ges_usb::debut_impression();
  ges_usb::imprime_ligne("Pain 1.20 €");
  // The literal is split because a hex escape takes in every hex digit that follows it, and E is
  // one.
  ges_usb::envoie_brut("\x1b" "E");
  std::string invite;
  host->respond("form97", [&](ui::Driver& d) {
    invite = d.caption("text1") + "|" + d.text("Text2");
    d.key(ui::vbKeyReturn);
  });
  host->respond("ticv", [](ui::Driver& d) { d.click("Image2"); });
  ges_usb::fin_impression();
  EXPECT_EQ(invite, "Entrez le nom du fichier qui sera enregistré à la racine de votre disque dur ?|" +
                        prog.file("export_ca.txt"));
  // \x80 is the euro sign in Windows-1252: the file is not written in UTF-8.
  EXPECT_EQ(testsupport::read_all(prog.file("export_ca.txt")),
            std::string(12, ' ') + "Boulangerie\r\n" + regle + "\r\n Pain 1.20 \x80\r\n \x1b" "E\r\n");
}

TEST_F(Visionneuse, CancelledOrFailedExportKeepsTheViewerOpen) {
  ges_usb::debut_impression();
  ges_usb::imprime_ligne("x");
  std::string erreur;
  // The three form97 answers serve in the order they are registered: the cancelled prompt, the
  // prompt given a bad path, then the error message.
  host->respond("form97", [](ui::Driver& d) { d.click("bt_prog", 5); });
  host->respond("form97", [&](ui::Driver& d) {
    d.key(ui::vbKeyEnd);
    // The prompt opens with a path already proposed, which has to be erased before another is
    // typed.
    for (int i = 0; i < 60; ++i) d.key(ui::vbKeyBack);
    d.type(prog.file("absent/dossier/t.txt")).key(ui::vbKeyReturn);
  });
  host->respond("form97", [&](ui::Driver& d) {
    erreur = d.caption("text1");
    d.key(ui::vbKeyReturn);
  });
  host->respond("ticv", [](ui::Driver& d) {
    d.click("Image2");
    EXPECT_TRUE(d.form().visible());
    d.click("Image2");
    EXPECT_TRUE(d.form().visible());
    d.click("Image1");
  });
  ges_usb::fin_impression();
  EXPECT_EQ(erreur, "Erreur d'exportation !");
  EXPECT_EQ(testsupport::read_all(prog.file("export_ca.txt")), "");
}

TEST_F(Visionneuse, BlindClosureShowsOnlyItsMessage) {
  g.cloture_aveugle = -1;
  ges_usb::debut_impression();
  ges_usb::imprime_ligne("Z");
  std::string vu;
  host->respond("form97", [&](ui::Driver& d) {
    vu = d.caption("text1");
    d.key(ui::vbKeyReturn);
  });
  ges_usb::fin_impression();
  EXPECT_EQ(vu, "Clôture terminée :");
  // With form97 alone in the log, the viewer was never opened.
  EXPECT_EQ(host->modal_log(), std::vector<std::string>{"form97"});
  EXPECT_EQ(ressources().listvirt.list_count(), 1);
}

}  // namespace
