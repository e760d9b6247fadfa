// The printer picker: what it selects and makes current on opening, the activation switch set
// from the user's answer, the name stored on OK, and its opening from the message box.
#include <string>
#include <vector>

#include "common/base/globals.h"
#include "common/framework/form97.h"
#include "common/printers/choix_printer.h"
#include "common/printers/gesimpr.h"
#include "common/stores/CAISSE.h"
#include "common/stores/Module1.h"
#include "tests/printers/fixture.h"

namespace {

using Picker = PrintersTest;

// Unchecked cast, valid only inside a responder queued for "gesimpr", where the driver's form is
// the picker.
gesimpr& picker(ui::Driver& d) { return static_cast<gesimpr&>(d.form()); }

TEST_F(Picker, OpensOnTheStoredPrinterOrTheFirstOneAndOkKeepsTheSwitch) {
  std::vector<std::string> many = {"Caisse", "Cuisine"};
  // Two named printers plus numbers 3 to 24 make the 24 entries expected in the list.
  for (int i = 3; i <= 24; ++i) many.push_back("Imprimante " + std::to_string(i));
  install(many);
  struct Case {
    std::string stored, selected;
  };
  // Nothing stored and a name no longer installed both fall back to the first printer; "Imprimante
  // 23" is found deep in the list.
  for (const Case& c : std::vector<Case>{{"", "Caisse"}, {"Disparue", "Caisse"}, {"Imprimante 23", "Imprimante 23"}}) {
    SCOPED_TRACE(c.stored);
    set_role("IMP_DEF_FACT", c.stored);
    set_redirection("1");
    made_current.clear();
    // Left over from another dialog: opening the picker must empty it, as the responder checks.
    g.titre_dialogue = "Étiquettes";
    host->respond("gesimpr", [&](ui::Driver& d) {
      EXPECT_EQ(picker(d).CbPrinters.list_count(), 24);
      EXPECT_EQ(d.text("CbPrinters"), c.selected);
      EXPECT_EQ(current(), c.selected);
      EXPECT_EQ(g.titre_dialogue, "");
      d.click("command3D4");
    });
    gesimpr::ouvre();
    EXPECT_EQ(Module1::lit_reglage_local("IMP_DEF_FACT"), c.selected);
    EXPECT_EQ(CAISSE::lit_parametre_local(99), "1" + std::string(19, ' '));
  }
}

TEST_F(Picker, TheAnswerSetsRedirectionAndOkStoresTheChoice) {
  install({"Caisse", "Cuisine", "Bar"});
  set_role("IMP_FORM_A4", "Bar");
  struct Case {
    int button;
    std::string record_99;
    int a4_index;
  };
  // No (4) writes "0" and leaves the A4 role at -1; Yes (6) writes "1" and lets "Bar" resolve to
  // index 2.
  for (const Case& c : std::vector<Case>{{4, "0", -1}, {6, "1", 2}}) {
    SCOPED_TRACE(c.button);
    // The switch starts at the opposite value, so the record can match only if the answer rewrote
    // it.
    set_redirection(c.button == 4 ? "1" : "0");
    set_role("IMP_DEF_FACT", "");
    answer(*host, "Voulez-vous toujours imprimer sur cette imprimante ?", c.button);
    host->respond("gesimpr", [&](ui::Driver& d) {
      // Drops the printer made current on opening, so that current() shows the effect of pick(1)
      // alone.
      made_current.clear();
      picker(d).CbPrinters.pick(1);
      EXPECT_EQ(current(), "Cuisine");
      d.click("command3D4");
    });
    gesimpr::ouvre();
    EXPECT_EQ(CAISSE::lit_parametre_local(99), c.record_99 + std::string(19, ' '));
    EXPECT_EQ(Module1::lit_reglage_local("IMP_DEF_FACT"), "Cuisine");
    // The next resolution reads the switch as answered, every role of the post with it.
    choix_printer::charge_roles_imprimantes();
    EXPECT_EQ(g.imprimante_redir_2, c.a4_index);
  }
}

// The windows nest: button `li_prog` 0 of the first box opens the picker, whose pick raises the
// second box. The first box must still show its own question afterwards and take the final Yes.
TEST_F(Picker, OpensFromTheMessageBoxAndAsksInASecondBox) {
  install({"Caisse", "Cuisine"});
  set_redirection("0");
  form97::choix_imprimante = gesimpr::ouvre;
  host->respond("form97", [](ui::Driver& d) {
    EXPECT_EQ(d.caption("text1"), "Imprimer le ticket ?");
    d.click("li_prog", 0);  // "Sel.Impr"
    EXPECT_EQ(d.caption("text1"), "Imprimer le ticket ?");
    d.click("bt_prog", 6);
  });
  answer(*host, "Voulez-vous toujours imprimer sur cette imprimante ?", 6);
  host->respond("gesimpr", [](ui::Driver& d) {
    picker(d).CbPrinters.pick(1);
    d.click("command3D4");
  });
  g.msg_texte = "ON|}Imprimer le ticket ?";
  // Starts at No, so the 6 checked at the end has to come from the click.
  g.msg_reponse = 4;
  ui::the<form97>().show_modal();
  // The hook is static and would stay set for later tests.
  form97::choix_imprimante = nullptr;
  EXPECT_EQ(g.msg_reponse, 6);
  EXPECT_EQ(CAISSE::lit_parametre_local(99), "1" + std::string(19, ' '));
  EXPECT_EQ(Module1::lit_reglage_local("IMP_DEF_FACT"), "Cuisine");
  EXPECT_EQ(current(), "Cuisine");
}

TEST_F(Picker, LeavesTheRoleTableAsTheRolesWereResolved) {
  install({"Caisse", "Cuisine"});
  set_redirection("1");
  set_role("IMP_DEF_FACT", "Cuisine");
  choix_printer::charge_roles_imprimantes();
  ASSERT_EQ(g.imprimante_redir_1, 1);

  // "Cuisine" moves from index 1 to 2 in the new list. The picker shows the new list, but index 1
  // must go on meaning "Cuisine" for the resolved roles; read against the new list it would give
  // "Caisse".
  install({"Nouvelle", "Caisse", "Cuisine"});
  host->respond("gesimpr", [](ui::Driver& d) {
    EXPECT_EQ(picker(d).CbPrinters.list_count(), 3);
    EXPECT_EQ(d.text("CbPrinters"), "Cuisine");
    d.click("command3D4");
  });
  gesimpr::ouvre();
  made_current.clear();
  choix_printer::selectionne_imprimante_factures();
  EXPECT_EQ(current(), "Cuisine");
}

// With an empty list there is nothing to make current, and OK replaces the stored "Caisse" with an
// empty name.
TEST_F(Picker, NoPrinterInstalled) {
  install({});
  set_role("IMP_DEF_FACT", "Caisse");
  host->respond("gesimpr", [](ui::Driver& d) {
    EXPECT_EQ(picker(d).CbPrinters.list_count(), 0);
    d.click("command3D4");
  });
  gesimpr::ouvre();
  EXPECT_TRUE(made_current.empty());
  EXPECT_EQ(Module1::lit_reglage_local("IMP_DEF_FACT"), "");
}

}  // namespace
