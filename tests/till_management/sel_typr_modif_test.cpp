// The payment modes in modification: the codes used by the journal's ticket totals locked (in a
// payment in several modes too, through the payment annex), the main codes refused, a code and a
// label changed in their characters only; the settings program's chooser.
#include "common/maintenance/sel_typr.h"

#include "common/base/text.h"
#include "tests/till_management/journal_caisse.h"

namespace {

class ModifModes : public JournalCaisse {
 protected:
  // Slot s (record s + 1): the text of characters 1-29, the tail kept at 30-80.
  void slot(int s, const std::string& texte) {
    std::string r;
    recfile::put_text(r, 0, 80, txt::pad_right(texte, 29) + std::string(51, '#'));
    ASSERT_TRUE(CAISSE::fichier_modes_reglement().write(s + 1, r));
  }
  std::string lu(int s) { return recfile::get_text(CAISSE::fichier_modes_reglement().read(s + 1), 0, 80); }

  void SetUp() override {
    JournalCaisse::SetUp();
    slot(10, "MCA:Master Card bis");
    slot(6, "VIR|Virement");
    const long fica = mm_ficajo::ajoute_annexe_reglement("T1", 1, "CB 5.00|AME3.00");
    ASSERT_GT(fica, 0);
    Ligne sca = caisse("05-03-2024", "Apport", 10);
    sca.l.detail_reglement = "VIR10.00|";
    Ligne vente_vir = vente("05-03-2024", "10:00", "VIR", 4, "A", 1);
    journal({total("05-03-2024", "#M#", 32.5, 1, "10:00", 0, "CB 12.50|MCA20.00|"),
             total("05-03-2024", "#M#", 8, 2, "10:05", 0, mm_ficajo::lien_annexe(fica)), sca, vente_vir});
  }
  void TearDown() override {
    g.mode_reglements = 0;
    sel_typr::version_reglages = false;
    JournalCaisse::TearDown();
  }
  void modifie(int mode, const std::function<void(sel_typr&, ui::Driver&)>& geste) {
    g.mode_reglements = mode;
    host->respond("sel_typr", [&](ui::Driver& d) {
      geste(ui::the<sel_typr>(), d);
      if (ui::the<sel_typr>().loaded()) d.click("li_prog", 0);
    });
    ui::the<sel_typr>().show_modal();
    ASSERT_TRUE(CAISSE::ouvre_modes_reglement().ok);
  }
  static std::function<void(ui::Driver&)> saisit(const std::string& texte) {
    return [texte](ui::Driver& d) {
      d.control("Text2").set_text(texte);
      d.key(ui::vbKeyReturn);
    };
  }
  static std::function<void(ui::Driver&)> annule() { return [](ui::Driver& d) { d.click("bt_prog", 5); }; }
  static void double_clic(sel_typr& f, ui::Driver& d, int r) {
    f.g1.set_row(r);
    d.dbl_click("g1");
  }
};

// Used: MCA as the second part of a line's payment text, AME in an annexed text; VIR only on a
// cash movement and a sold line is free; the second MCA slot is free.
TEST_F(ModifModes, UsedCodesAreLockedOnce) {
  modifie(-1, [](sel_typr& f, ui::Driver& d) {
    EXPECT_TRUE(d.visible("Frame1"));
    EXPECT_FALSE(d.visible("Frame2"));
    const std::vector<std::pair<int, std::string>> attendu = {{0, "NO"}, {1, ""}, {2, ""},  {3, "NO"},
                                                              {4, "NO"}, {5, ""}, {9, ""}};
    for (const auto& [r, v] : attendu) EXPECT_EQ(f.g1.text_matrix(r, 6), v) << r;
  });
}

TEST_F(ModifModes, ModifyingSlots) {
  const auto entree = [](ui::Driver& d) { d.key(ui::vbKeyReturn); };
  reponses = {
      entree,                                        // the main codes
      entree, saisit("Maestro"),                     // MCA used: the label only
      saisit(" bq "), saisit(std::string(30, 'V')),  // VIR free: "BQ ", the label cut to 25
      saisit("   "), entree,                         // a blank code refused
      saisit("tirx"), annule(),                      // "Annuler" on the label keeps it
  };
  modifie(-1, [](sel_typr& f, ui::Driver& d) {
    for (int r : {1, 3, 5, 5, 6}) double_clic(f, d, r);
    EXPECT_EQ(f.g1.text_matrix(5, 1), "BQ ");
    EXPECT_EQ(f.g1.text_matrix(3, 2), "  Maestro");
    double_clic(f, d, 12);
  });
  EXPECT_EQ(messages, (std::vector<std::string>{
                          "Vous ne pouvez pas modifier les codes principaux (CB, ESP, CHQ) !",
                          "Le code MCA a déja été utilisé, vous ne pouvez modifier qur le nom !",
                          "Entrez le libellé cpour le règlmement (Max 25 caractères) ?|Master Card              ",
                          "Entrez le code règlement (Max 3 caractères) ?|VIR",
                          "Entrez le libellé cpour le règlmement (Max 25 caractères) ?|Virement                 ",
                          "Entrez le code règlement (Max 3 caractères) ?|BQ ",
                          "Nom incorrect !",
                          "Entrez le code règlement (Max 3 caractères) ?|TIR",
                          "Entrez le libellé cpour le règlmement (Max 25 caractères) ?|Ticket Resto             ",
                      }));
  EXPECT_EQ(txt::left(lu(4), 29), txt::pad_right("MCA:Maestro", 29));
  // Character 4 and characters 30-80 stay as they were.
  EXPECT_EQ(lu(6), "BQ |" + std::string(25, 'V') + std::string(51, '#'));
  EXPECT_EQ(txt::left(lu(7), 29), txt::pad_right("TIR:Ticket Resto", 29));
}

// The settings program's chooser: a plain choice whatever the mode asked, double clicks ignored.
TEST_F(ModifModes, SettingsChooser) {
  sel_typr::version_reglages = true;
  g.texte_travail.clear();
  modifie(-1, [](sel_typr& f, ui::Driver& d) {
    EXPECT_FALSE(d.visible("Frame1"));
    EXPECT_EQ(f.g1.text_matrix(3, 6), "");
    double_clic(f, d, 4);
    EXPECT_TRUE(f.loaded());
    f.g1.click_cell(4, 2);
  });
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(g.texte_travail, "AME:American Express");
}

}  // namespace
