// The new-reference dialog: generated, free and typed references, the check against the key
// index, the kind and ticket answers and the duplication layout.
#include "common/documents/CBEAN13.h"
#include "common/framework/form97.h"
#include "tests/article_file/fixture.h"
#include "till/article_tools/ch_arti.h"

namespace {

class ChArti : public FicheArticle {
 protected:
  ch_arti& d = ui::the<ch_arti>();
  // Shows the dialog with the message text `texte`; `agit` works it through its driver.
  void montre_dialogue(const std::string& texte, std::function<void(ui::Driver&)> agit) {
    g.msg_texte = texte;
    host->respond("ch_arti", std::move(agit));
    d.show_modal();
  }
  void TearDown() override {
    d.unload();
    FicheArticle::TearDown();
  }
};

TEST_F(ChArti, GeneratedAndFreeReferencesAreEan13) {
  struct Cas {
    std::string saisie;
    std::string reference;
  };
  const Cas libres[] = {{"452", "4520000000009"}, {"12345678901234", "1234567890128"}};
  for (const Cas& c : libres) EXPECT_EQ(CBEAN13::code_barre_libre(c.saisie), c.reference) << c.saisie;

  ASSERT_TRUE(CAIS_INI::ecrit_parametre(3, "41"));
  g.texte_travail = "gardé";
  EXPECT_EQ(CBEAN13::code_barre_genere(), "8880000000420");
  EXPECT_EQ(g.texte_travail, "gardé");
  // A counter past nine digits keeps the rightmost twelve characters before the check digit.
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(3, "1234567889"));
  EXPECT_EQ(CBEAN13::code_barre_genere(), "8812345678903");
}

TEST_F(ChArti, CBarreRaisesTheCounterEvenWhenLeft) {
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(3, "7"));
  montre_dialogue("", [](ui::Driver& dr) {
    for (int i = 0; i < 3; ++i) dr.click("li_prog", 1);
    EXPECT_EQ(dr.text("Text1"), "8880000000109");
    dr.click("li_prog", 0);
  });
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(3)), "10");
  EXPECT_EQ(g.msg_texte, "");
  EXPECT_EQ(g.type_nouvelle_fiche, "");
}

TEST_F(ChArti, ValiderOnABlankReferenceHandsBackAGeneratedCode) {
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(3, "7"));
  montre_dialogue("", [](ui::Driver& dr) { dr.click("li_prog", 2); });
  EXPECT_EQ(g.msg_texte, "8880000000086");
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(3)), "8");
}

TEST_F(ChArti, AnExistingReferenceIsShownAndRefusedForANewCard) {
  ajoute({.reference = "123"});
  g.type_nouvelle_fiche = "";
  montre_dialogue("|123", [this](ui::Driver& dr) {
    EXPECT_TRUE(dr.visible("Label3"));
    EXPECT_FALSE(d.Text1.enabled());
    dr.click("ica_article");
    EXPECT_EQ(messages, std::vector<std::string>{"Cette référence existe déja, création impossible !"});
    EXPECT_TRUE(d.loaded());
    dr.click("li_prog", 2);  // "Valider" still hands it back
  });
  EXPECT_EQ(g.msg_texte, "123");
  EXPECT_EQ(g.type_nouvelle_fiche, "");
}

TEST_F(ChArti, KindTicketAndTypedDigits) {
  m_switchi::ecrit_switch(47, 1);
  montre_dialogue("", [](ui::Driver& dr) {
    dr.focus("Text1").type("12a.3");
    EXPECT_EQ(dr.text("Text1"), "123");
    EXPECT_TRUE(dr.visible("Label6"));
    dr.click("Label6");
    dr.click("ica_prestation");
  });
  EXPECT_EQ(g.msg_texte, "123");
  EXPECT_EQ(g.type_nouvelle_fiche, "0");
  EXPECT_EQ(g.texte_travail, "#CREBIL#");

  // The duplication layout hides the ticket frame even in ticketing mode.
  g.texte_travail = "#XXb#";
  montre_dialogue("", [](ui::Driver& dr) {
    EXPECT_FALSE(dr.visible("Label6"));
    EXPECT_TRUE(dr.visible("Label8"));
    EXPECT_EQ(dr.caption("Label1"), "Dupliquer la fiche en cours");
    dr.focus("Text1").type("99");
    dr.click("li_prog", 2);
  });
  EXPECT_EQ(g.msg_texte, "99");
  EXPECT_EQ(g.texte_travail, "");
}

TEST_F(ChArti, ReferencesThatCannotBeStoredAreRefused) {
  montre_dialogue("|12345678901234567", [this](ui::Driver& dr) {
    dr.click("ica_article");
    EXPECT_EQ(messages, std::vector<std::string>{
                            "La référence principale doit être numérique et d'un maximum de 15 caractères !"});
    dr.click("li_prog", 0);
  });
  EXPECT_EQ(g.msg_texte, "");

  // A scanned or typed EAN-13 with a wrong check digit is refused by every answer that hands it back;
  // corrected, it is accepted.
  for (const char* sortie : {"ica_article", "li_prog"}) {
    messages.clear();
    montre_dialogue("|3000000000017", [&](ui::Driver& dr) {
      if (std::string(sortie) == "li_prog") dr.click("li_prog", 2);
      else dr.click(sortie);
      EXPECT_EQ(messages, std::vector<std::string>{CBEAN13::refus_cle_ean13("3000000000017")}) << sortie;
      EXPECT_TRUE(d.loaded());
      dr.click("li_prog", 0);
    });
    EXPECT_EQ(g.msg_texte, "");
  }
  montre_dialogue("|3000000000014", [](ui::Driver& dr) { dr.click("li_prog", 2); });
  EXPECT_EQ(g.msg_texte, "3000000000014");
}

}  // namespace
