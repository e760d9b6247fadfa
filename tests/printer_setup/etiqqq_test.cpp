// The label printer page: the pair it always leaves ("IMP_ETIQ_DEF" name and record 140 "1", or
// " " and "0"), the switch without a printer, the exact comparison with the stored name.
#include <functional>

#include "common/stores/Module1.h"
#include "platform/picture/picture.h"
#include "tests/printer_setup/pages_fixture.h"
#include "printer_setup/etiqqq.h"

namespace {

using printer_setup::etiqqq;

// Two empty pictures count as different, so a check cannot pass merely because neither side was
// loaded. The sizes are compared first because the loops take their bounds from `a` alone and read
// the same points in `b`.
bool meme_image(const pic::Picture& a, const pic::Picture& b) {
  if (a.width() != b.width() || a.height() != b.height() || a.empty()) return false;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.point(x, y) != b.point(x, y)) return false;
  return true;
}

class Etiqqq : public PagesOutil {
 protected:
  // The list is replaced before any page opens, so position 0 is "Bureau A4" and position 2 is
  // "Fichier PDF" whatever the machine has installed. The parent's TearDown calls
  // plateforme_reelle() afterwards.
  void SetUp() override {
    PagesOutil::SetUp();
    choix_printer::plateforme().imprimantes = [] {
      return std::vector<std::string>{"Bureau A4", "Zebra GK420", "Fichier PDF"};
    };
  }
  void ouvre(const std::function<void(etiqqq&, ui::Driver&)>& action) { montre<etiqqq>(action); }
  static std::string nom() { return Module1::lit_reglage_local("IMP_ETIQ_DEF"); }
};

TEST_F(Etiqqq, ValidatingLeavesTheNameWithOneOrABlankWithZero) {
  struct Cas {
    std::string stocke, r140;
    int choix;       // list position picked, -1 none
    bool bascule;    // the switch turned over once
    std::string nom, attendu140;
  };
  // The first row starts with nothing stored: position 1 is picked, the switch is turned on, and
  // the name is saved with "1". In the last row the stored "0" leaves the switch off, so the
  // picked printer is not kept and the blank pair is saved.
  for (const Cas& c : std::vector<Cas>{
           {"", "", 1, true, "Zebra GK420", "1"},
           {"Zebra GK420", "1", -1, true, " ", "0"},
           {"Zebra GK420", "1", 2, false, "Fichier PDF", "1"},
           {"Zebra GK420", "0", 1, false, " ", "0"},
       }) {
    Module1::ecrit_reglage_local("IMP_ETIQ_DEF", c.stocke);
    CAISSE::ecrit_parametre_local(140, c.r140);
    ouvre([&](etiqqq& p, ui::Driver& d) {
      if (c.choix >= 0) p.CbPrinters.pick(c.choix);
      if (c.bascule) d.click("bt_on");
      d.click("Image2");
    });
    EXPECT_FALSE(ui::the<etiqqq>().loaded());
    // The blank name " " reads back as "", hence the trim on the expected side.
    EXPECT_EQ(nom(), txt::trim(c.nom)) << c.stocke << "/" << c.r140;
    EXPECT_EQ(CAISSE::lit_parametre_local(140), vingt(c.attendu140));
  }
  EXPECT_EQ(messages, std::vector<std::string>{});
}

TEST_F(Etiqqq, SwitchedOnWithoutAPrinterAsksForOneAndSavesNothing) {
  // One name differs from a listed printer only by its case, one is blank and one is not in the
  // list: none of them may select a line.
  for (const std::string stocke : {"zebra gk420", " ", "Imprimante partie"}) {
    Module1::ecrit_reglage_local("IMP_ETIQ_DEF", stocke);
    CAISSE::ecrit_parametre_local(140, "1");
    messages.clear();
    ouvre([&](etiqqq& p, ui::Driver& d) {
      EXPECT_EQ(p.CbPrinters.list_index(), -1) << stocke;
      EXPECT_EQ(p.Check1.value(), 1);
      EXPECT_TRUE(meme_image(p.bt_on.picture(), ressources().oui[1].picture()));
      // The refused validation turns the switch off but leaves both stored values alone. Picking a
      // printer afterwards does not turn it on again, so the second click saves the blank name and
      // "0" without a second message.
      d.click("Image2");
      EXPECT_TRUE(p.loaded());
      EXPECT_EQ(p.Check1.value(), 0);
      EXPECT_TRUE(meme_image(p.bt_on.picture(), ressources().oui[0].picture()));
      EXPECT_EQ(nom(), txt::trim(stocke));
      EXPECT_EQ(CAISSE::lit_parametre_local(140), vingt("1"));
      p.CbPrinters.pick(0);
      d.click("Image2");
    });
    EXPECT_EQ(messages, std::vector<std::string>{"Vous n'avez pas sélectionné d'étiquetteuse dans la liste !"});
    EXPECT_EQ(nom(), "");
    EXPECT_EQ(CAISSE::lit_parametre_local(140), vingt("0"));
  }
}

}  // namespace
