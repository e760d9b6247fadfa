// The restaurant kit page: what "Fin" writes of each option, the cut-off hour and the split
// label, and the two editors it opens.
#include <gtest/gtest.h>

#include "settings/restaurant/quarn6.h"
#include "tests/settings/fixture.h"

namespace {

class Quarn6 : public Quarnet {
 protected:
  quarn6& ouvre() {
    quarn6& p = ui::the<quarn6>();
    if (p.loaded()) p.unload();
    p.load_form();
    return p;
  }
  void TearDown() override {
    if (ui::the<quarn6>().loaded()) ui::the<quarn6>().unload();
    Quarnet::TearDown();
  }
};

TEST_F(Quarn6, FinWritesEveryOptionAndBothValues) {
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(2032, "-1reste du champ"));
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(91, "5"));
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(2033, "5"));
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(quarn6::parametre_heure, "15"));
  m_switchi::ecrit_switch(15, 12);
  m_switchi::ecrit_switch(62, 1);
  quarn6& p = ouvre();
  // The heading spans the columns' dotted line: the line starts under it.
  EXPECT_GT(p.Line1.y1(), p.Shape1.top() + p.Shape1.height());
  EXPECT_EQ(p.Combo1.text(), "00 H");
  EXPECT_EQ(p.Combo1.list_count(), 12);
  EXPECT_EQ(p.Combo1.list(11), "11 H");
  EXPECT_EQ(p.Text1.text(), "1 Repas complet");
  EXPECT_FALSE(p.sww[3].visible());
  p.sww_Click(4);  // 2033 off
  p.sww_Click(2);  // switch 62 off
  p.Combo1.pick(7);
  p.bt_prog_Click(0);
  EXPECT_FALSE(p.loaded());
  EXPECT_EQ(CAIS_INI::lit_parametre(2032), "1 reste du champ    ");
  EXPECT_EQ(txt::left(CAIS_INI::lit_parametre(91), 2), "-1");
  EXPECT_EQ(txt::left(CAIS_INI::lit_parametre(2033), 2), "0 ");
  EXPECT_EQ(txt::left(CAIS_INI::lit_parametre(2006), 2), "0 ");
  EXPECT_EQ(txt::left(CAIS_INI::lit_parametre(quarn6::parametre_heure), 2), "07");
  EXPECT_EQ(CAIS_INI::lit_parametre(quarn6::parametre_libelle), "1 Repas complet     ");
  m_switchi::charge_switchs();
  EXPECT_EQ(m_switchi::lit_switch(15), 12);  // untouched, kept as read
  EXPECT_EQ(m_switchi::lit_switch(62), 0);

  // The hidden row with nothing set writes "0 "; a long label is cut to 20.
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(91, ""));
  quarn6& q = ouvre();
  EXPECT_EQ(q.Combo1.text(), "07 H");
  q.Text1.set_text("Repas complet et dessert");
  q.bt_prog_Click(0);
  EXPECT_EQ(txt::left(CAIS_INI::lit_parametre(91), 2), "0 ");
  EXPECT_EQ(CAIS_INI::lit_parametre(quarn6::parametre_libelle), "Repas complet et des");
}

TEST_F(Quarn6, TablesReopensThePlanEditorWhileItAsksAndDetailOpensTheStyles) {
  int ouvertures = 0;
  remplace("gesplan2", [&] { g.texte_travail = ++ouvertures < 3 ? "RETOUR:FPLA" : ""; });
  remplace("styyl", [] { EXPECT_EQ(g.styles_mode, 0); });
  g.styles_mode = 2;
  quarn6& p = ouvre();
  p.bt_prog_Click(2);
  EXPECT_EQ(ouvertures, 3);
  EXPECT_TRUE(p.loaded());
  p.bt_prog_Click(1);
  EXPECT_EQ(montres, (std::vector<std::string>{"gesplan2", "gesplan2", "gesplan2", "styyl"}));
}

}  // namespace
