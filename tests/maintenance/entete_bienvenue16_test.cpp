// The first run's header page: what "Suite" writes into the graphic header store, the text
// receipt's parameters and the A4 document header store, and a store that cannot be written.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/documents/entete_document.h"
#include "common/stores/CAIS_INI.h"
#include "platform/print/printer.h"
#include "tests/maintenance/fixture.h"
#include "till/look_and_setup/bienvenue16.h"

namespace {

class EnteteBienvenue16 : public StyleTest {
 protected:
  // Both stores stay open beyond the test object and StyleTest::TearDown does not close them, so
  // they are closed here first.
  void TearDown() override {
    GESENTE::fichier_entete_graphique().close();
    GESENTE::fichier_entete_document().close();
    StyleTest::TearDown();
  }
  // Shows the page, runs the gesture and leaves it open or closed as the page decides; true
  // when the page closed itself.
  bool montre(const std::function<void(bienvenue16&, ui::Driver&)>& geste) {
    bool ferme = false;
    host->respond("bienvenue16", [&](ui::Driver& d) {
      geste(ui::the<bienvenue16>(), d);
      // Read before the unload below, which would otherwise make a page that stayed open look as
      // if it had closed itself. The unload lets show_modal return.
      ferme = !d.form().loaded();
      if (d.form().loaded()) d.form().unload();
    });
    ui::the<bienvenue16>().show_modal();
    return ferme;
  }
  static enr_entete_document graphique(long r) {
    // EXPECT and not ASSERT, because a fatal assertion can only be used in a function returning
    // void.
    EXPECT_TRUE(GESENTE::ouvre_entete_graphique());
    return enr_entete_document::read(GESENTE::fichier_entete_graphique(), r);
  }
  static enr_entete_document document(long r) {
    EXPECT_TRUE(GESENTE::ouvre_entete_document());
    return enr_entete_document::read(GESENTE::fichier_entete_document(), r);
  }
  // Works out the expected left edge of a line centred on 2150: a width of 1000 gives 1650, and an
  // empty text gives 2150 itself. The width depends on the printer's current font, so name, size
  // and styles are all set before measuring.
  static int32_t gauche(const std::string& texte, double taille) {
    print::Printer& p = print::current();
    p.set_font_name("Arial");
    p.set_font_size(taille);
    p.set_font_bold(false);
    p.set_font_italic(false);
    p.set_font_underline(false);
    return static_cast<int32_t>(std::lround(2150 - p.text_width(texte) / 2));
  }
};

TEST_F(EnteteBienvenue16, SuiteWritesTheLinesIntoTheThreeStores) {
  // Lines the page must leave alone.
  for (int n : {308, 309, 328, 329}) CAIS_INI::ecrit_parametre(n, "garde " + std::to_string(n));
  ASSERT_TRUE(GESENTE::ouvre_entete_graphique());
  // Records around those the page writes, filled beforehand so that an overwrite would show at the
  // end of the test.
  for (long r : {6L, 9L, 14L, 17L}) {
    enr_entete_document e = graphique(r);
    e.texte = "ligne " + std::to_string(r);
    ASSERT_TRUE(e.write(GESENTE::fichier_entete_graphique(), r));
  }
  std::vector<std::string> proposes;
  const bool ferme = montre([&](bienvenue16& p, ui::Driver& d) {
    for (int b = 0; b < 8; ++b) proposes.push_back(p.Text1[b].text());
    // The outer spaces tell the stores apart: the graphic header and the receipt parameters get
    // the trimmed name, while the document header keeps the leading space.
    p.Text1[0].set_text(" Boulangerie Pâtisserie du Marché ");
    p.Text1[1].set_text("12 rue du Four");
    p.Text1[5].set_text("");  // an emptied box
    d.click("bt_prog", 0);
  });
  EXPECT_TRUE(ferme);
  EXPECT_EQ(proposes, (std::vector<std::string>{"(Nom de votre magasin)", "", "(Votre ville)", "", "N° de Siret",
                                                "Merci de votre visite", "", ""}));

  const enr_entete_document nom = graphique(2);
  EXPECT_EQ(txt::rtrim(nom.texte), "Boulangerie Pâtisserie du Marché");
  EXPECT_EQ(txt::trim(nom.police), "Arial");
  EXPECT_EQ(nom.taille, 12.0f);
  EXPECT_EQ(nom.x, gauche("Boulangerie Pâtisserie du Marché", 12));
  EXPECT_EQ(nom.gras, 0);
  EXPECT_EQ(nom.italique, 0);
  EXPECT_EQ(nom.souligne, 0);
  EXPECT_EQ(txt::rtrim(document(2).texte), " Boulangerie Pâtisserie du Marché") << "as typed";

  struct Ligne {
    long enregistrement;
    int parametre;
    std::string texte;
  };
  // Records 3 to 5 go with parameters 302, 304 and 306, and records 10 to 13 with 320 to 326. Each
  // line owns two parameters of 20 characters, so for these short texts the second one is blank.
  const Ligne lignes[] = {
      // The town and the Siret left as proposed are samples: stored empty.
      {3, 302, "12 rue du Four"},
      {4, 304, ""},
      {5, 306, ""},
      {10, 320, ""},
      {11, 322, ""},
      {12, 324, ""},
      {13, 326, ""},
  };
  for (const Ligne& l : lignes) {
    SCOPED_TRACE(l.enregistrement);
    const enr_entete_document e = graphique(l.enregistrement);
    EXPECT_EQ(txt::rtrim(e.texte), l.texte);
    EXPECT_EQ(e.taille, 9.0f);
    EXPECT_EQ(txt::trim(e.police), "Arial");
    EXPECT_EQ(e.x, gauche(l.texte, 9));
    EXPECT_EQ(txt::rtrim(document(l.enregistrement).texte), l.texte);
    EXPECT_EQ(parametre(l.parametre), txt::pad_right(l.texte, 20));
    EXPECT_EQ(parametre(l.parametre + 1), std::string(20, ' '));
  }
  // The name has 32 characters: the first 20 go to parameter 300 and the next 10 to 301. The
  // receipt line stops at 30, so the final "hé" is not stored there.
  EXPECT_EQ(parametre(300), "Boulangerie Pâtisser");
  EXPECT_EQ(parametre(301), "ie du Marc" + std::string(10, ' '));
  for (int n : {308, 309, 328, 329}) EXPECT_EQ(txt::rtrim(parametre(n)), "garde " + std::to_string(n));
  for (long r : {6L, 9L, 14L, 17L}) EXPECT_EQ(txt::rtrim(graphique(r).texte), "ligne " + std::to_string(r));
}

// A store that cannot be opened: a French message, and the page stays for another try.
TEST_F(EnteteBienvenue16, AStoreThatCannotBeWrittenKeepsThePage) {
  // A folder bearing the store's file name makes opening it as a file fail.
  std::filesystem::create_directory(data.file(GESENTE::nom_entete_graphique));
  const std::string avant = parametre(300);
  std::vector<std::string> messages;
  // Keeps each message text before answering with Return, so the test can check that exactly one
  // was shown.
  host->respond("form97", [&](ui::Driver& d) {
    messages.push_back(g.msg_texte);
    d.key(ui::vbKeyReturn);
  }, -1);
  const bool ferme = montre([](bienvenue16&, ui::Driver& d) { d.click("bt_prog", 0); });
  EXPECT_FALSE(ferme);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(txt::starts_with(messages[0], "L'entête des tickets n'a pas pu être enregistré")) << messages[0];
  // The receipt parameters must still be as before, so the failure on the graphic store has to
  // stop the page before it reaches them.
  EXPECT_EQ(parametre(300), avant) << "nothing written past the failure";
}

}  // namespace
