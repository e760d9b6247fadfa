// The article card's small commands: test ticket, labels, units page and detail lines, kitchen
// style, prices from the coefficient, codes of the card, linked reference, quick key, criteria,
// photo import and deletion.
#include <filesystem>

#include "tests/article_file/commandes_fixture.h"

namespace {

using Commandes = CommandesFiche;
namespace fs = std::filesystem;

// A confirmed test ticket prints its three text lines, each trimmed, and leaves the number in
// Text5[3] as it was, since a test must not use up a ticket number. The confirmation is the first
// message recorded, even when the answer is a refusal.
TEST_F(Commandes, TestTicketPrintsTheThreeLinesOnceAndKeepsTheNumber) {
  const int n = ajoute({.reference = "BIL", .critere_5 = "#BILLET#"});
  struct Cas {
    const char* reponse;
    int switch86;
    std::vector<std::string> imprimes;
  };
  // An empty answer confirms the box and "#NON#" declines it. Switch 86 picks the output once
  // confirmed: 0 prints on the receipt ("recu:"), 1 on a page ("page:"). The declined case expects
  // an empty list, so nothing may be printed before the answer is known.
  for (const Cas& c : {Cas{"", 0, {"recu:L1|L2|L3|'Billet Test'|"}}, Cas{"", 1, {"page:L1|L2|L3|'Billet Test'|"}},
                       Cas{"#NON#", 0, {}}}) {
    SCOPED_TRACE(c.reponse + std::to_string(c.switch86));
    m_switchi::ecrit_switch(86, c.switch86);
    carte(n);
    // The list is emptied after the card is shown, so that what it holds afterwards comes from
    // button 5 alone.
    imprimes.clear();
    f.Text5[0].set_text(" L1 ");
    f.Text5[1].set_text("L2");
    f.Text5[2].set_text("L3  ");
    f.Text5[3].set_text("41");
    reponses = {c.reponse};
    f.bouton(5);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages[0], "ON|Confirmez l'impression d'un billet test, le N° ne sera pas incrémenté");
    EXPECT_EQ(imprimes, c.imprimes);
    EXPECT_EQ(f.Text5[3].text(), "41");
  }
}

TEST_F(Commandes, LabelsFollowTheFormatMarkerAndTheCountAsked) {
  const int n = ajoute({.reference = "ETQ", .designation = "Savon"});
  struct Cas {
    const char* marque;
    const char* reponse;
    std::vector<std::string> ecrans;
  };
  // The title handed to the label screen carries the designation as typed but trimmed, then the
  // article number, then the count asked for, here 3.
  const std::string titre = "gesplaq:#42#Savon doux|" + std::to_string(n) + "|3|";
  // With parameter 1989 at "1" a count is asked, and "0", an empty answer or a refusal opens no
  // screen. With "0" the quick label screen opens directly, without a question.
  for (const Cas& c : {Cas{"1", "3", {titre}}, Cas{"1", "0", {}}, Cas{"1", "", {}}, Cas{"1", "#NON#", {}},
                       Cas{"0", "", {"etiqrapid:"}}}) {
    SCOPED_TRACE(std::string(c.marque) + ":" + c.reponse);
    CAIS_INI::ecrit_parametre(1989, c.marque);
    carte(n);
    ecrans.clear();
    // Recorded screens read "name:title", so a title left from the previous case would spoil the
    // bare "etiqrapid:" expected last.
    g.titre_dialogue.clear();
    f.Text1[1].set_text("  Savon doux ");
    reponses = {c.reponse};
    f.bouton(12);
    // This is checked in the cases that open no screen too: the card is saved before the count is
    // known, so cancelling the labels does not cancel the save.
    EXPECT_EQ(txt::trim(article(n).designation), "Savon doux");  // saved first
    EXPECT_EQ(ecrans, c.ecrans);
    if (*c.marque == '1') {
      ASSERT_FALSE(messages.empty());
      EXPECT_EQ(messages[0], "Entrez le nombre d'étiquettes à imprimer ?|1");
    } else {
      EXPECT_TRUE(messages.empty());
    }
  }

  // The format captions and their tick pictures write the setting at once, for every article.
  for (const auto& [clic, attendu] : {std::pair{4, "0"}, std::pair{5, "1"}, std::pair{4, "0"}}) {
    // The caption and its picture must share one behaviour, so both handlers are run through a
    // pointer with the same index.
    for (auto* controles : {&f.Label3.on_click, &f.oui.on_click}) {
      // The parameter first gets the opposite value, "1" when "0" is expected, so a click that
      // writes nothing fails the check.
      CAIS_INI::ecrit_parametre(1989, *attendu == '0' ? "1" : "0");
      (*controles)(clic);
      EXPECT_EQ(txt::left(CAIS_INI::lit_parametre(1989), 1), attendu);
      EXPECT_EQ(f.Label2[73].caption(), attendu);
    }
  }
}

// Button 6 opens the units page and button 29 accepts it: the text of Text6 goes to Combo5, the
// rental flag is worked out from it, and bt_prog[3] is visible just when that flag is set.
TEST_F(Commandes, UnitsPageSetsTheUnitAndTheRentalFlag) {
  const int n = ajoute({.reference = "UNI"});
  carte(n);
  f.bouton(6);
  EXPECT_TRUE(f.Frame_unite.visible());
  f.Label21.on_click(10);
  EXPECT_EQ(f.Text6.text(), "Location");
  f.bouton(29);
  EXPECT_EQ(f.Combo5.text(), "Location");
  EXPECT_TRUE(f.en_location());
  EXPECT_FALSE(f.Frame_unite.visible());
  EXPECT_TRUE(f.bt_prog[3].visible());

  // The unit is recognised as a rental whatever its case and trailing blanks. "Kilo" comes second
  // so that the flag and the button are seen to go off again, and because it is the unit the save
  // below must store.
  for (const auto& [unite, location] : {std::pair{"LOCATION  ", true}, std::pair{"Kilo", false}}) {
    SCOPED_TRACE(unite);
    f.Label22.on_click(0);
    f.Text6.set_text(unite);
    f.bouton(29);
    EXPECT_EQ(f.en_location(), location);
    EXPECT_EQ(f.bt_prog[3].visible(), location);
  }
  f.enregistre_fiche();
  EXPECT_EQ(txt::trim(lit_sous_champ(complement(n).zone_complement, complement_article::unite)), "Kilo");
}

TEST_F(Commandes, DetailLinesSettingsAreInitialisedThenAsked) {
  const int n = ajoute({.reference = "DET"});
  // Recorded messages are the prompt, a bar, then the value offered, so the tests append the
  // expected default to this text.
  const std::string question =
      "Entrez le nb de lignes détail à ajouter entre 1 et 3 (Attention ce paramètrage est valable pour toutes les "
      "fiches articles en unité 'détail') ?|";
  const std::string libelle =
      "Entrez le libellé du détail qui sera demandé lors de la vente de l'article (max 20 caractères) ?|";
  carte(n);
  // Two lines are asked for, so two labels are requested. The second has more than 20 characters
  // and is stored cut to "Une couleur bien tro"; "Taille" is padded to the same width.
  reponses = {"2", "Taille", "Une couleur bien trop longue"};
  f.bouton(30);
  EXPECT_EQ(messages, (std::vector<std::string>{question + "1", libelle + "Détail 1", libelle + "Détail 2"}));
  EXPECT_EQ(txt::rtrim(CAIS_INI::lit_parametre(1916)), "#I#2");
  EXPECT_EQ(CAIS_INI::lit_parametre(1917), "Taille              ");
  EXPECT_EQ(CAIS_INI::lit_parametre(1918), "Une couleur bien tro");
  // The third label was not asked for, yet it holds its default, which shows that the settings are
  // initialised before the questions.
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(1919)), "Détail 3");
  EXPECT_EQ(g.nb_lignes_detail, 2);

  // Answers outside 1 to 3, an empty one and a refusal end up as one line. Just the count is
  // queued here, so the label question that follows leaves the offered "Taille" in place.
  for (const char* nombre : {"12", "4", "", "#NON#"}) {
    SCOPED_TRACE(nombre);
    // Starting from 3 makes the drop to 1 visible; the old count is also what the question must
    // offer.
    CAIS_INI::ecrit_parametre(1916, "#I#3");
    messages.clear();
    reponses = {nombre};
    f.bouton(30);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], question + "3");
    EXPECT_EQ(messages[1], libelle + "Taille");
    EXPECT_EQ(txt::rtrim(CAIS_INI::lit_parametre(1916)), "#I#1");
    EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(1917)), "Taille");
  }
  // A cancelled label keeps the one stored; an emptied one blanks it.
  reponses = {"1", "#NON#"};
  f.bouton(30);
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(1917)), "Taille");
  reponses = {"1", ""};
  f.bouton(30);
  EXPECT_EQ(CAIS_INI::lit_parametre(1917), std::string(20, ' '));
}

TEST_F(Commandes, KitchenStyleIsChosenInModeTwoAndSavedAsANumber) {
  const int n = ajoute({.reference = "RES"});
  std::string demande;
  int mode = 0;
  std::string reponse;
  // The style screen receives its request and returns its choice through the same g.texte_travail,
  // so the request has to be copied before the answer overwrites it.
  actions["styyl"] = [&] {
    demande = g.texte_travail;
    mode = g.styles_mode;
    g.texte_travail = reponse;
  };
  carte(n);
  for (const auto& [choix, stocke] : {std::pair{"7", 7}, std::pair{"", 0}}) {
    SCOPED_TRACE(choix);
    reponse = choix;
    // The caption is read before the click because the request must carry the style shown at that
    // moment, which the previous round may have changed.
    const std::string avant = f.Label12.caption();
    f.bouton(13);
    EXPECT_EQ(demande, "#JJ#" + avant);
    EXPECT_EQ(mode, 2);
    f.enregistre_fiche();
    // The choice is text on the card but a number in the record, and an empty choice is saved as 0
    // instead of keeping the 7 of the round before.
    EXPECT_EQ(article(n).unite_speciale, stocke);
  }
}

TEST_F(Commandes, SalePriceFromThePurchasePriceAndTheCoefficient) {
  const int n = ajoute({.reference = "PRX"});
  CAIS_INI::ecrit_parametre(140, "20");
  carte(n);
  f.Text1[2].set_text("10.00");
  f.Text3.set_text("2.000");
  // Image15 takes purchase price times coefficient as the price before tax: 10.00 x 2 = 20.00,
  // plus 20 % gives 24.00, of which 4.00 is tax.
  f.Image15.on_click();
  EXPECT_EQ(f.Text1[3].text(), "24.00");
  EXPECT_EQ(f.Text1[18].text(), "20.00");
  EXPECT_EQ(f.Text1[13].text(), "4.00");
  // Image16 takes the same 20.00 as the price with tax, so the price before tax becomes 20.00 /
  // 1.20 = 16.67.
  f.Image16.on_click();
  EXPECT_EQ(f.Text1[3].text(), "20.00");
  EXPECT_EQ(f.Text1[18].text(), "16.67");

  const std::string boutons = "#MKM#036:NON>0|212:HT>1|213:TTC>2|";
  struct Cas {
    const char* coefficient;
    const char* bouton;
    const char* prix;
    bool question;
  };
  // Button 1 treats the result as before tax (24.00), button 2 as tax included (20.00), and button
  // 0 leaves the sale price at 5.00. Coefficients 1 and 0 ask no second question and leave the
  // price alone.
  for (const Cas& c : {Cas{"2.000", "#BOUTON#1", "24.00", true}, Cas{"2.000", "#BOUTON#2", "20.00", true},
                       Cas{"2.000", "#BOUTON#0", "5.00", true}, Cas{"1.000", "", "5.00", false},
                       Cas{"0", "", "5.00", false}}) {
    SCOPED_TRACE(std::string(c.coefficient) + c.bouton);
    f.Text1[3].set_text("5.00");
    f.Text3.set_text(c.coefficient);
    messages.clear();
    // The decimal comma is accepted: "10,0" must come back as "10.00" in the purchase price field.
    reponses = {"10,0", c.bouton};
    f.Label46.on_click();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages[0], "Entrez le prix d'achat ?|10.00");
    EXPECT_EQ(f.Text1[2].text(), "10.00");
    // Just the end of the second message is compared, the part that defines the three buttons, so
    // its wording may change without failing here.
    EXPECT_EQ(messages.size() == 2 && txt::right(messages[1], txt::len(boutons)) == boutons, c.question);
    EXPECT_EQ(f.Text1[3].text(), c.prix);
  }
  // The coefficient is still "0" from the last case, so one queued answer is enough. The 9.00 on
  // the card makes sure that the 12.5 saved is the typed price.
  f.Text1[2].set_text("9.00");
  reponses = {"12.5"};
  f.Label46.on_click();
  f.enregistre_fiche();
  EXPECT_EQ(article(n).prix_achat, 12.5);  // the typed purchase price reaches the record
}

TEST_F(Commandes, OtherCodesRefuseAnotherArticlesCode) {
  const int un = ajoute({.reference = "111"});
  ajoute({.reference = "222"});
  carte(un);
  struct Cas {
    const char* code;
    const char* legende;
    bool refuse;
  };
  // The cases build on each other. "222" belongs to the other article and leaves the caption
  // empty, the article's own "111" is allowed, and the refusal in the last case must keep the
  // "333" of the case before. Accepted codes are padded to 15 characters.
  for (const Cas& c : {Cas{"222", "", true}, Cas{"111", "111            ", false},
                       Cas{"333", "333            ", false}, Cas{"#NON#", "333            ", false}}) {
    SCOPED_TRACE(c.code);
    messages.clear();
    reponses = {c.code};
    f.Label6.on_click(1);
    EXPECT_EQ(f.Label6[1].caption(), c.legende);
    EXPECT_EQ(messages.size() == 2 && messages[1] == "Code barre déja enregistré pour une autre fiche !", c.refuse);
  }

  // For the extra alpha reference, switch 169 decides whether a reference used by another article
  // is accepted: 0 refuses "222", 1 lets both articles carry it.
  for (const auto& [partage, legende] : {std::pair{0, ""}, std::pair{1, "222"}}) {
    SCOPED_TRACE(partage);
    m_switchi::ecrit_switch(169, partage);
    f.Label7.set_caption("");
    messages.clear();
    reponses = {"222"};
    f.Label7.on_click();
    EXPECT_EQ(messages[0], "Entrez la référence alpha supplémentaire pour cet article Article ?|");
    EXPECT_EQ(f.Label7.caption(), legende);
    EXPECT_EQ(messages.size() == 2 && messages[1] == "Cette référence est déja enregistré pour une autre fiche !",
              partage == 0);
  }
}

TEST_F(Commandes, LinkedReferenceIsWrittenAtOnce) {
  const int un = ajoute({.reference = "UN"});
  const int lie = ajoute({.reference = "LIE", .prix = 1234.5});
  enr_article_ext e = complement(un);
  // The link mode is stored beforehand to show that writing the linked reference and value leaves
  // the neighbouring subfield untouched.
  ecrit_sous_champ(e.zone_complement, complement_article::mode_liee, "1");
  // Article number k is kept in record k + 1 of this file.
  ASSERT_TRUE(e.write(gesart::fichier_articles_ext(), un + 1));
  std::string choix;
  actions["lit_art"] = [&] { g.texte_travail = choix; };
  carte(un);
  for (const auto& [reponse, reference, valeur] :
       {std::tuple{std::string(81, 'x') + std::to_string(lie), "LIE            ", "1234.500 "},
        std::tuple{std::string(), "               ", "         "}}) {
    SCOPED_TRACE(reference);
    choix = reponse;
    ecrans.clear();
    f.Label61.on_click();
    EXPECT_EQ(ecrans, std::vector<std::string>{"lit_art:Liste des Articles"});
    // The record is read back without saving the card, because the link is written by the click
    // itself.
    const std::string comp = complement(un).zone_complement;
    EXPECT_EQ(lit_sous_champ(comp, complement_article::reference_liee), reference);
    EXPECT_EQ(lit_sous_champ(comp, complement_article::valeur_liee), valeur);
    EXPECT_EQ(lit_sous_champ(comp, complement_article::mode_liee), "1");
  }
}

TEST_F(Commandes, QuickKeyPlacementWaitsForManualDistribution) {
  const int n = ajoute({.reference = "RAP"});
  CAIS_INI::ecrit_parametre(100, "Boissons");
  // Parameter 2016 at "1" means automatic distribution. The first screen may change it, so the
  // card has to read it again on return: still "1" gives the refusal message, "0" goes on to the
  // placement screen.
  for (const auto& [apres, place] : {std::pair{"1", false}, std::pair{"0", true}}) {
    SCOPED_TRACE(apres);
    CAIS_INI::ecrit_parametre(2016, "1");
    actions["exptcc"] = [a = std::string(apres)] { CAIS_INI::ecrit_parametre(2016, a); };
    // The value 0 stands until the placement screen runs, so finding it afterwards proves that the
    // screen was not opened.
    int32_t article_vu = 0;
    actions["raprap"] = [&] { article_vu = g.no_article; };
    carte(n);
    ecrans.clear();
    g.titre_dialogue.clear();
    f.bouton(31);
    std::vector<std::string> attendus{"exptcc:"};
    if (place) attendus.push_back("raprap:");
    EXPECT_EQ(ecrans, attendus);
    // The card hands its article over; the placement screen chooses the family itself.
    EXPECT_EQ(article_vu, place ? n : 0);
    EXPECT_EQ(messages.back() ==
                  "ON|Vous êtes en repartition automatique, vous ne pouvez pas modifier les boutons manuellement !",
              !place);
  }
}

TEST_F(Commandes, CriterionComesFromItsParameterList) {
  const int n = ajoute({.reference = "CRI"});
  std::string cle;
  int liste = 0;
  std::string reponse;
  actions["paradi"] = [&] {
    cle = g.cle_recherche_liste;
    liste = g.type_liste;
    g.texte_travail = reponse;
  };
  carte(n);
  // The second round checks that an empty choice clears the criterion and does not count as a
  // cancel; the field is set back to "Rouge" each time to make both changes visible.
  for (const char* choix : {"Bleu", ""}) {
    SCOPED_TRACE(choix);
    f.Text1[25].set_text("Rouge");
    reponse = choix;
    f.bt_critere.on_click(2);
    // The search key ends with the current text padded to 30 characters: "Rouge" has 5, hence the
    // 25 blanks.
    EXPECT_EQ(cle, "001:030:Rouge" + std::string(25, ' '));
    EXPECT_EQ(liste, 21);
    EXPECT_EQ(f.Text1[25].text(), choix);
  }
}

TEST_F(Commandes, QuickKeyColourVoucherModeAndOptionsFollowTheirCaptions) {
  const int n = ajoute({.reference = "OPT"});
  carte(n);
  f.Label17.on_click(4);
  EXPECT_EQ(f.Label16.caption(), "4");
  f.Label3.on_click(2);
  EXPECT_TRUE(f.Option2[1].value());
  // These captions toggle the check box of the same index. Comparing with the value before the
  // click keeps the test independent of how a new card is filled.
  for (int i : {0, 3, 6}) {
    const int avant = f.Check1[i].value();
    f.Label3.on_click(i);
    EXPECT_NE(f.Check1[i].value(), avant) << i;
  }
  // The clicks above change controls alone; the options reach the extension record with this save.
  f.enregistre_fiche();
  const enr_article_ext e = complement(n);
  EXPECT_EQ(lit_sous_champ(e.zone_options, options_article::couleur_touche), "4");
  EXPECT_EQ(lit_sous_champ(e.zone_options, options_article::bon_mode), "1");
  EXPECT_EQ(lit_sous_champ(e.zone_options, options_article::sans_remise_auto), "1");
  f.Image3.on_click();
  EXPECT_EQ(ecrans.back(), "detamouv:");
}

TEST_F(Commandes, PhotoImportAndDeletionUseTheReferenceName) {
  const int n = ajoute({.reference = "PH1", .designation = "Vase bleu"});
  std::string demande;
  // The import screen gets its settings through globals, joined here into one string. The target
  // name is the article's reference and the search text its designation.
  actions["ins_logo"] = [&] {
    demande = g.image_source + "|" + g.image_cible + "|" + std::to_string(g.image_qualite) + "|" + g.image_taille +
              "|" + g.image_recherche;
  };
  carte(n);
  f.bouton(27);
  EXPECT_EQ(demande, "provimag|PH1|75|06405x05700|Vase bleu");

  // The refusal comes first and must leave both files; the confirmed round must then remove both
  // extensions, not just the picture shown.
  for (const char* reponse : {"#NON#", ""}) {
    SCOPED_TRACE(reponse);
    for (const char* ext : {".gif", ".jpg"}) testsupport::write_all(donnees.file(std::string("PH1") + ext), "x");
    messages.clear();
    reponses = {reponse};
    f.bouton(28);
    EXPECT_EQ(messages[0], "ON|Confirmez la suppression de la photo affichée ?");
    const bool efface = *reponse == '\0';
    for (const char* ext : {".gif", ".jpg"}) EXPECT_EQ(fs::exists(donnees.file(std::string("PH1") + ext)), !efface);
  }
  EXPECT_TRUE(f.photo1.picture().empty());
}

TEST_F(Commandes, ReferenceOutsideTheDataFolderNamesNoPhoto) {
  fs::create_directory(donnees.file("a"));
  // The file really exists at the path that the reference "a/b" would form, so a deletion that
  // built the path from the reference would be caught by the last check.
  testsupport::write_all(donnees.file("a/b.jpg"), "x");
  for (const char* reference : {"../x", "a/b"}) {
    SCOPED_TRACE(reference);
    const int n = ajoute({.reference = reference});
    carte(n);
    ecrans.clear();
    f.bouton(27);
    f.bouton(28);
    EXPECT_TRUE(ecrans.empty());
    // Exactly two messages are expected for both references, which relies on carte() starting the
    // list afresh. The order is that of the buttons: import, then deletion.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].find("import impossible"), std::string::npos);
    EXPECT_NE(messages[1].find("suppression impossible"), std::string::npos);
  }
  EXPECT_TRUE(fs::exists(donnees.file("a/b.jpg")));
}

}  // namespace

namespace {

// The family list shows the stored letter in its text, from which the save takes it.
TEST_F(CommandesFiche, SavingKeepsTheFamilyShown) {
  const int n = ajoute({.reference = "FAM", .famille = "C "});
  carte(n);
  EXPECT_EQ(txt::left(f.Combo1.text(), 1), "C");
  f.enregistre_fiche();
  // The card is compared on one letter, while the record must keep the code at its full two
  // characters, blank included.
  EXPECT_EQ(article(n).code_famille, "C ");
}

}  // namespace
