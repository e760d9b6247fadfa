// The printer roles: resolution against the printer list, the switch of record 99, the return
// to the main ticket printer, and the stored layouts of the preparation settings.
#include <string>
#include <vector>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/infoobulle.h"
#include "common/printers/choix_printer.h"
#include "common/printers/redirection.h"
#include "common/stores/CAISSE.h"
#include "common/stores/Module1.h"
#include "platform/print/printer.h"
#include "tests/printers/fixture.h"

namespace {

using Roles = PrintersTest;

// The order matters to the expected vectors: the seven role indexes first, then the default
// printer's index in last place.
std::vector<int> all_indexes() {
  return {g.imprimante_redir_1, g.imprimante_redir_2, g.imprimante_redir_3, g.imprimante_redir_4,
          g.imprimante_redir_8, g.imprimante_redir_9, g.imprimante_redir_10, g.imprimante_windows};
}

// All seven roles name an installed printer, so an index of -1 can only come from the switch being
// off.
TEST_F(Roles, RedirectionOffLeavesEveryRoleUnsetAndThePrinterAlone) {
  install({"Caisse", "Cuisine", "Bureau"}, "Bureau");
  for (const char* k : {"IMP_DEF_FACT", "IMP_FORM_A4", "IMP_ETIQ_DEF", "IMP_BILL_AUT", "IMP_CUIS_AUT", "IMP_CUI2_AUT",
                        "IMP_CUI3_AUT"})
    set_role(k, "Cuisine");
  set_role("IMP_DIRCUIII", "12121212121212121212");
  // An empty record and a word count as off, just like "0".
  for (const char* off : {"0", "", "oui"}) {
    SCOPED_TRACE(off);
    set_redirection(off);
    // A stale index must be reset to -1, whereas the family routing has to keep its old text when
    // redirection is off.
    g.imprimante_redir_1 = 2;
    g.routage_familles = "as before";
    choix_printer::charge_roles_imprimantes();
    EXPECT_EQ(all_indexes(), std::vector<int>(8, -1));
    EXPECT_EQ(g.routage_familles, "as before");
    EXPECT_TRUE(made_current.empty());
  }
  // The printer list is still filled in while redirection is off.
  EXPECT_EQ(g.nb_imprimantes, 3);
  EXPECT_EQ(g.liste_imprimantes, (std::vector<std::string>{"Caisse", "Cuisine", "Bureau"}));
}

TEST_F(Roles, RedirectionOnResolvesExactNamesAndMakesTheMainPrinterCurrent) {
  install({"Caisse", "Cuisine", "Bureau", "Fichier PDF"}, "Bureau");
  set_redirection("1");
  set_role("IMP_DEF_FACT", "Cuisine");
  set_role("IMP_FORM_A4", "cuisine");     // letter case differs
  set_role("IMP_ETIQ_DEF", " ");          // given back to the default printer
  set_role("IMP_BILL_AUT", "Imprimante partie");
  set_role("IMP_CUIS_AUT", "Cuisine");    // two roles on one printer
  set_role("IMP_CUI3_AUT", "Fichier PDF");
  set_role("IMP_DIRCUIII", " ");
  choix_printer::charge_roles_imprimantes();

  // "Cuisine" is index 1, for the main role and again for IMP_CUIS_AUT in fourth place; "Fichier
  // PDF" is 3 and the default "Bureau" is 2. Names that differ in case, are blank or are not
  // installed give -1.
  EXPECT_EQ(all_indexes(), (std::vector<int>{1, -1, -1, 1, -1, -1, 3, 2}));
  // A blank routing record becomes twenty zeros, one for each family.
  EXPECT_EQ(g.routage_familles, std::string(20, '0'));
  EXPECT_EQ(made_current, std::vector<std::string>{"Cuisine"});

  // The list is built once per run: a printer installed since is not seen.
  install({"Nouvelle", "Caisse", "Cuisine", "Bureau", "Fichier PDF"}, "Bureau");
  // In the new list "Cuisine" would be at 2, so an index still at 1 shows that the first list is
  // in use.
  choix_printer::charge_roles_imprimantes();
  EXPECT_EQ(g.imprimante_redir_1, 1);
}

TEST_F(Roles, ReturningToTheMainPrinter) {
  install({"Caisse", "Cuisine"});
  // Builds the list first, because the indexes set by hand below are positions in it.
  choix_printer::liste_imprimantes();
  struct Case {
    int main, windows;
    std::string expected;
  };
  // The main role wins, here index 1; without it the default printer's index 0 is taken; with both
  // at -1 no printer is made current.
  for (const Case& c : std::vector<Case>{{1, 0, "Cuisine"}, {-1, 0, "Caisse"}, {-1, -1, ""}}) {
    made_current.clear();
    g.imprimante_redir_1 = c.main;
    g.imprimante_windows = c.windows;
    choix_printer::selectionne_imprimante_factures();
    EXPECT_EQ(current(), c.expected) << c.main << " " << c.windows;
  }
}

// Even with the switch on and a name stored, an empty list leaves all eight indexes at -1, and
// returning to the main printer does nothing.
TEST_F(Roles, NoPrinterInstalledResolvesNothing) {
  install({});
  set_redirection("1");
  set_role("IMP_DEF_FACT", "Caisse");
  choix_printer::charge_roles_imprimantes();
  EXPECT_EQ(all_indexes(), std::vector<int>(8, -1));
  EXPECT_TRUE(g.liste_imprimantes.empty());
  choix_printer::selectionne_imprimante_factures();
  EXPECT_TRUE(made_current.empty());
}

TEST_F(Roles, APrinterPastTheTwentyFirstPlaceResolvesAndBecomesCurrent) {
  std::vector<std::string> many;
  // Names count from 1 and positions from 0, so "Imprimante 24" resolves to 23 and "Imprimante 22"
  // to 21.
  for (int i = 1; i <= 25; ++i) many.push_back("Imprimante " + std::to_string(i));
  install(many, "Imprimante 25");
  set_redirection("1");
  set_role("IMP_DEF_FACT", "Imprimante 24");
  set_role("IMP_FORM_A4", "Imprimante 22");
  choix_printer::charge_roles_imprimantes();
  EXPECT_EQ(g.imprimante_redir_1, 23);
  EXPECT_EQ(g.imprimante_redir_2, 21);
  EXPECT_EQ(g.imprimante_windows, 24);
  EXPECT_EQ(current(), "Imprimante 24");

  EXPECT_TRUE(choix_printer::selectionne_position(21));
  EXPECT_EQ(current(), "Imprimante 22");
  choix_printer::selectionne_imprimante_factures();
  EXPECT_EQ(current(), "Imprimante 24");
  // With no main printer the return goes to the default one, index 24, which is also past the
  // twenty-first place.
  g.imprimante_redir_1 = -1;
  choix_printer::selectionne_imprimante_factures();
  EXPECT_EQ(current(), "Imprimante 25");
}

// Short routings are filled with zeros on the right: five digits gain fifteen. Blanks count as no
// routing at all, and a full twenty digits pass through unchanged.
TEST_F(Roles, RoutingAsStored) {
  EXPECT_EQ(choix_printer::routage_normalise("  "), std::string(20, '0'));
  EXPECT_EQ(choix_printer::routage_normalise("12021"), "12021" + std::string(15, '0'));  // every family has a place
  EXPECT_EQ(choix_printer::routage_normalise("21212121212121212121"), "21212121212121212121");
}

TEST_F(Roles, PreparationOptionsRecord) {
  // A new post gets the default at the first reading.
  EXPECT_EQ(redirection::lit_fiche_options(), txt::pad_right("#I#8  :  1:1", 20));
  EXPECT_EQ(CAISSE::lit_parametre_local(214), txt::pad_right("#I#8  :  1:1", 20));

  struct Case {
    std::string stored, saved;
  };
  const std::vector<Case> cases = {
      // Saved unchanged, the default loses its two ":".
      {"#I#8  :  1:1", "#I#8    01 1 0"},
      {"#I#12  311 4 1", "#I#12  311 4 1"},
      {"#I#6   500 6 0", "#I#6   500 6 0"},
  };
  // Decodes then encodes each record: the two full ones must come back character for character,
  // while the default gets a 0 for each flag it left blank.
  for (const Case& c : cases) {
    const redirection::OptionsPreparation o = redirection::decode_options(txt::pad_right(c.stored, 20));
    EXPECT_EQ(redirection::encode_options(o), txt::pad_right(c.saved, 20)) << c.stored;
  }
  // This text is 12 characters long and not padded to 20; the flag beyond its end must read as
  // false.
  redirection::OptionsPreparation o = redirection::decode_options("#I#8  :  1:1");
  EXPECT_EQ(o.taille, "8");
  EXPECT_EQ(o.lignes_avant, "");
  EXPECT_FALSE(o.texte_etroit);
  EXPECT_TRUE(o.gras);
  EXPECT_EQ(o.lignes_apres, "1");
  EXPECT_FALSE(o.nom_en_haut);
}

}  // namespace

namespace {

// The PDF printer's paper comes from the post's store, whether redirection is on or not; an
// unknown paper is told and leaves A4.
TEST_F(Roles, PdfPrinterTakesThePostsPaper) {
  install({"Caisse"}, "Caisse");
  set_redirection("0");
  struct Case {
    const char* stored;
    const char* paper;
    bool told;
  };
  // Covers no stored paper, a known one, one with blanks around it that are trimmed, and an
  // unknown one that falls back to A4 with a message.
  for (const Case& c : {Case{"", "A4", false}, Case{"A6", "A6", false}, Case{" 80x297mm ", "80x297mm", false},
                        Case{"B99", "A4", true}}) {
    SCOPED_TRACE(c.stored);
    infoobulle& b = ui::the<infoobulle>();
    // A bubble left from an earlier case would be taken for this case's message, so it is unloaded
    // and its counter reset.
    if (b.loaded()) b.unload();
    g.bulle_compte = 0;
    set_role(choix_printer::cle_papier_pdf, c.stored);
    choix_printer::charge_roles_imprimantes();
    EXPECT_EQ(print::pdf_paper(), c.paper);
    const std::string told = b.loaded() && b.visible() ? b.Label1.caption() : "";
    if (c.told) EXPECT_NE(told.find("Format de papier « B99 » inconnu"), std::string::npos) << told;
    else EXPECT_EQ(told, "");
  }
  // The paper is held by the print layer and SetUp does not reset it, so A4 is put back for the
  // tests that follow.
  print::set_pdf_paper("A4");
}

}  // namespace
