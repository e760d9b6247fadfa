// The sales screen's keyboard: function keys with their modifiers and settings, typed letters
// that sell on a family, the entry's "X" prefix, Escape, and the quantity label's click.
#include "actions.h"
#include "common/articles/lit_art.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/gesart.h"
#include "common/framework/infoobulle.h"
#include "till/payment/reglement.h"
#include "till/sales_screen/clavier.h"

namespace {

class Clavier : public Actions {
 protected:
  std::vector<std::string> faits;
  const formcais1::Voisins voisins_avant = formcais1::voisins();

  void SetUp() override {
    Actions::SetUp();
    formcais1::Voisins& v = formcais1::voisins();
    auto note = [this](const std::string& nom) { return [this, nom] { faits.push_back(nom); }; };
    v.apelle_autres_modules = [this] { faits.push_back("modules:" + g.texte_travail); };
    v.apelle_autres_modules_libres = [this] { faits.push_back("libres:" + g.texte_travail); };
    v.imprime_x_caisse = note("recap");
    v.appel_agenda = note("agenda");
    v.appel_liste_commandes = note("commandes");
    formcais1::voisins_actions().sorti_stock_rap = note("sortie");
    // What the code analysis is handed: the entry, the family, the quantity, the line's detail.
    formcais1::services().analyse_code_saisi = [this] {
      faits.push_back("vend:" + g.saisie + "|" + g.code_famille_ligne + "|" + std::to_string(g.quantite_saisie).substr(0, 3) +
                      "|" + g.suffixe_ligne);
    };
    g.seuil_montant_ligne = 1000;
    g.devise_libelle = "€";
    g.saisie.clear();
  }
  void TearDown() override {
    formcais1::voisins() = voisins_avant;
    Actions::TearDown();
  }
  // Returns the key code left after the key: 0 when the key was taken.
  static int touche(int code, int shift = 0) {
    reglement::Form_KeyDown(code, shift);
    return code;
  }
  static void tape(const std::string& texte) {
    for (char c : texte) {
      int k = static_cast<unsigned char>(c);
      reglement::Form_KeyPress(k);
      EXPECT_EQ(k, 0);
    }
  }
};

TEST_F(Clavier, FunctionKeysWithTheirModifiersAndSettings) {
  const int F = ui::vbKeyF1 - 1;  // F + n is the key Fn
  const int ctrl = ui::vbCtrlMask, alt = ui::vbAltMask;
  struct Cas {
    int touche, shift;
    std::string p85;
    int16_t edition;
    std::string fait;  // "" : the key does nothing and is left to the controls; "#BULLE#": it says why
  };
  const Cas cas[] = {
      {F + 2, alt, "0", 0, "recap"},
      {F + 2, alt | ui::vbShiftMask, "0", 0, "recap"},
      {F + 4, ctrl, "0", 0, "modules:\\DERNTIC\\"},
      {F + 5, ctrl, "0", 0, "sortie"},
      {F + 12, ctrl, "0", 0, "agenda"},
      {F + 1, alt, "0", 0, "libres:=APEAID\\"},
      {F + 1, alt, "0", 5, ""},
      {F + 10, ctrl, "0", 0, "#BULLE#"},
      {F + 10, ctrl, "2", 0, "commandes"},
      {F + 9, ctrl, "2", 0, "#BULLE#"},
      {F + 9, ctrl, "0", 0, "#BULLE#"},
      {F + 3, alt, "0", 0, ""},
      {F + 4, ctrl | alt, "0", 0, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.touche - F) + "/" + std::to_string(c.shift) + "/" + c.p85);
    faits.clear();
    CAIS_INI::ecrit_parametre(85, c.p85);
    g.indice_edition = c.edition;
    ui::the<infoobulle>().unload();
    const int reste = touche(c.touche, c.shift);
    const bool bulle = c.fait == "#BULLE#";
    EXPECT_EQ(faits, c.fait.empty() || bulle ? std::vector<std::string>{} : std::vector<std::string>{c.fait});
    EXPECT_EQ(reste, c.fait.empty() ? c.touche : 0);
    // Customer orders not allowed: the order keys say so and where they are allowed.
    EXPECT_EQ(ui::the<infoobulle>().loaded() ? ui::the<infoobulle>().Label1.caption() : "",
              bulle ? "Les commandes clients ne sont pas activées : cochez « Valide le mode Commande/Livraison » dans "
                      "le paramétrage des commandes du programme de paramétrage."
                    : "");
  }
  ui::the<infoobulle>().unload();
  // Ctrl+F9 opens an order only when parameter 85 is 1.
  CAIS_INI::ecrit_parametre(85, "1");
  EXPECT_EQ(touche(F + 9, ctrl), 0);
}

// F1 to F3 pay as the payment bar does: the total and payment lines they write stay out of the
// power-cut journal, which follows the ticket again once the key is done.
TEST_F(Clavier, PaymentKeysWriteNoScreenLineToThePowerCutJournal) {
  const int F = ui::vbKeyF1 - 1;
  std::vector<int> suspendu;
  formcais1::services().calcule_totaux = [&] { suspendu.push_back(g.suspend_coupure); };
  formcais1::services().valide_ticket = [&] { suspendu.push_back(g.suspend_coupure); };
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE("F" + std::to_string(n));
    suspendu.clear();
    g.suspend_coupure = 0;
    g.total_ticket = 10;
    g.ticket_vide = 0;
    g.saisie.clear();
    touche(F + n);
    ASSERT_FALSE(suspendu.empty());
    for (int s : suspendu) EXPECT_EQ(s, 1);
    EXPECT_EQ(g.suspend_coupure, 0);
  }
}

TEST_F(Clavier, EndShowsTheTotalAndCtrlTNeedsAnEmptyTicket) {
  g.total_ticket = 12.5;
  g.format_montant = "0.00";
  EXPECT_EQ(touche(ui::vbKeyEnd), 0);
  EXPECT_EQ(g.montant_affiche, "12.50");

  int cheques = 0;
  const auto avant = reglement::suites().tm6000;
  reglement::suites().tm6000 = [&] { ++cheques; };
  touche(ui::vbKeyA + 19, ui::vbCtrlMask);
  EXPECT_EQ(cheques, 0);
  g.total_ticket = 0;
  g.valeur_travail = 8;
  touche(ui::vbKeyA + 19, ui::vbCtrlMask);
  EXPECT_EQ(cheques, 1);
  EXPECT_EQ(g.valeur_travail, 0);
  reglement::suites().tm6000 = avant;
}

TEST_F(Clavier, EscapeLeavesOnlyWhileParameter39Is0) {
  CAIS_INI::ecrit_parametre(39, "1");
  tape("\x1b");
  EXPECT_TRUE(f.loaded());
  EXPECT_TRUE(messages.empty());
}

TEST_F(Clavier, ATypedAmountSellsOnTheFamilyOfTheLetter) {
  struct Cas {
    std::string tape;
    std::string vend;  // what the analysis gets; "" : nothing sold
  };
  const Cas cas[] = {
      {"12B", "vend:12|B|0.0|"},
      {"3*2.5c", "vend:2.5|C|3.0|~A~?P?(3.000x2.5)~"},
      {"U", ""},  // past T, nothing
      {"XAB1", ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.tape);
    faits.clear();
    g.saisie.clear();
    g.quantite_saisie = 0;
    g.suffixe_ligne.clear();
    g.code_famille_ligne.clear();
    tape(c.tape);
    EXPECT_EQ(faits, c.vend.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.vend});
  }
  EXPECT_EQ(g.saisie, "XAB1");
  EXPECT_EQ(f.contro.caption(), "XAB1");
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(ecrans.empty());
}

TEST_F(Clavier, AnAmountAboveTheThresholdIsConfirmedFirst) {
  reponse = [](ui::Driver& d) { d.key(ui::vbKeyEscape); };  // no
  tape("1500B");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte, "#A#ON|Vous avez saisie une vente de :\r\n\r\n1500.00 €\r\n\r\nConfirmez la vente ?");
  EXPECT_TRUE(messages[0].image);  // the blinking picture
  EXPECT_TRUE(faits.empty());
  EXPECT_EQ(g.saisie, "");
  EXPECT_EQ(f.contro.caption(), "");
}

// An amount with more digits than a ticket line holds is refused in French, before any
// confirmation, and the entry is emptied.
TEST_F(Clavier, AnAmountTheTicketLineCannotHoldIsRefused) {
  tape("123456789012B");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte.find("Confirmez"), std::string::npos);
  EXPECT_NE(messages[0].texte.find("saisie refusée"), std::string::npos) << messages[0].texte;
  EXPECT_TRUE(faits.empty());
  EXPECT_EQ(g.saisie, "");
  EXPECT_EQ(f.contro.caption(), "");
}

TEST_F(Clavier, ALetterOnAnEmptyEntryOpensTheArticleListAtIt) {
  X_CAIS_22::ouvre_index();
  ASSERT_TRUE(gesart::ouvre_fichier_articles());
  const int32_t pain = GES_ART::cree_article("PAIN");
  ASSERT_GT(pain, 0);
  std::string lettre;
  CAISSE::enregistre_ecran("lit_art", [&] {
    lettre = g.lettre_liste_articles;
    g.texte_travail = std::string(81, ' ') + std::to_string(pain);
  });
  tape("b");
  EXPECT_EQ(lettre, "B");
  ASSERT_EQ(faits.size(), 1u);
  EXPECT_EQ(faits[0].substr(0, 10), "vend:XPAIN");
}

// The real picker on the family key: only family "C" (a composed article by its packing) is
// listed, and the row touched is sold.
TEST_F(Clavier, AFamilyKeySellsTheArticleChosenOnThePicker) {
  X_CAIS_22::ouvre_index();
  ASSERT_TRUE(gesart::ouvre_fichier_articles());
  for (const auto& [reference, nom, famille, colisage] :
       {std::tuple{"PAIN", "Pain", "A ", ""}, std::tuple{"CAFE", "Café", "C ", ""}, std::tuple{"MENU", "Menu midi", "XX", "C"}}) {
    const int32_t n = GES_ART::cree_article(reference);
    ASSERT_GT(n, 0);
    g.fiche_article.designation = nom;
    g.fiche_article.code_famille = famille;
    ASSERT_TRUE(g.fiche_article.write(gesart::fichier_articles(), n + 1));
    enr_article_ext e = enr_article_ext::read(gesart::fichier_articles_ext(), n + 1);
    ecrit_sous_champ(e.zone_complement, complement_article::colisage, colisage);
    ASSERT_TRUE(e.write(gesart::fichier_articles_ext(), n + 1));
  }
  CAISSE::enregistre_ecran("lit_art", [] { ui::the<lit_art>().show_modal(); });
  std::vector<std::string> vus;
  host->respond("lit_art", [&](ui::Driver& d) {
    for (const listes_articles::Ligne& l : ui::the<lit_art>().liste()) vus.push_back(txt::trim(l.texte));
    d.dbl_click("zlis", 2);
  });
  tape("c");
  EXPECT_EQ(vus, (std::vector<std::string>{"Café  ()", "Menu midi  ()"}));
  ASSERT_EQ(faits.size(), 1u);
  EXPECT_EQ(faits[0].substr(0, 10), "vend:XMENU");
}

TEST_F(Clavier, TheQuantityClickAsksBeforeClearing) {
  f.contro11.set_caption("3 x ");
  g.quantite_saisie = 3;
  reponse = [](ui::Driver& d) { d.key(ui::vbKeyEscape); };
  reglement::contro11_Click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte, "Confirmez l'effacement de la quantité ?");
  EXPECT_EQ(g.quantite_saisie, 3);
  reponse = [](ui::Driver& d) { d.key(ui::vbKeyReturn); };
  reglement::contro11_Click();
  EXPECT_EQ(g.quantite_saisie, 0);
  EXPECT_EQ(f.contro11.caption(), "");
  // A blank label asks nothing.
  messages.clear();
  reglement::contro11_Click();
  EXPECT_TRUE(messages.empty());
}

}  // namespace
