// The article card as the user drives it: computed fields, boxes left, the call-up by a typed
// or scanned code, pages and card type, yes/no pictures, commands and the photo.
#include "common/articles/lit_art.h"
#include "common/base/money.h"
#include "common/peripherals/icc.h"
#include "platform/picture/picture.h"
#include "tests/article_file/fixture.h"

namespace {

using Ecran = FicheArticle;

TEST_F(Ecran, TaxSplitAndReorderFollowTheFamilyRateAndTheMinimum) {
  struct Cas {
    double prix;
    const char* taux;
    const char* ht;
    const char* tva;
  };
  const int n = ajoute({.reference = "TVA"});
  ouvre();
  montre(n);
  // The price in Text1[3] includes the tax and is divided by one plus the rate: 12 at 20 gives 12
  // / 1.20 = 10.00 net and 2.00 tax, 10 at 19.600 gives 8.3612, shown as 8.36, and 1.64. An empty
  // rate counts as zero, so the whole price is net.
  for (const Cas& c : {Cas{12, "20", "10.00", "2.00"}, Cas{10, "19.600", "8.36", "1.64"}, Cas{10, "", "10.00", "0.00"}}) {
    SCOPED_TRACE(c.taux);
    // The card was shown once, before the loop, so analyse_taxes has to read the rate again at
    // each call for the later cases to hold.
    CAIS_INI::ecrit_parametre(140, c.taux);
    f.Text1[3].set_text(money::text(c.prix, 2));
    f.analyse_taxes();
    EXPECT_EQ(f.Text1[18].text(), c.ht);
    EXPECT_EQ(f.Text1[13].text(), c.tva);
  }

  struct Reappro {
    float stock;
    const char* minimum;
    const char* colisage;
    const char* a_commander;
    ui::Colour couleur;
    const char* colis;
  };
  // The quantity to order is the minimum less the stock (5 - 3 = 2.00), and the box turns red only
  // when something is missing: a stock equal to the minimum stays white. With packs of 12, a need
  // of 25 is 2.08 packs, rounded up to 3.00, while 24 is exactly 2 and also shows 3.00 packs, so
  // an exact multiple gets one pack more. The quantity itself is not raised to whole packs, and
  // without a pack size the pack box stays empty.
  for (const Reappro& r : {Reappro{3, "5", "", "2.00", Form5::rouge_absent, ""},
                           Reappro{5, "5", "", "0.00", Form5::blanc, ""},
                           Reappro{0, "25", "12", "25.00", Form5::rouge_absent, "3.00"},
                           Reappro{0, "24", "12", "24.00", Form5::rouge_absent, "3.00"}}) {
    SCOPED_TRACE(r.minimum);
    enr_article a = article(n);
    a.stock = r.stock;
    ecrit_sous_champ(a.zone_infos, infos_article::stock_mini, r.minimum);
    // Article n lives in record n + 1 of both files, the article file and its extension, so the
    // two writes must use the same rank.
    ASSERT_TRUE(a.write(gesart::fichier_articles(), n + 1));
    enr_article_ext e = complement(n);
    ecrit_sous_champ(e.zone_complement, complement_article::colisage, r.colisage);
    ASSERT_TRUE(e.write(gesart::fichier_articles_ext(), n + 1));
    // These boxes are computed when the card is displayed, so the article is shown again after
    // both records have changed.
    montre(n);
    EXPECT_EQ(f.Text1[15].text(), r.a_commander);
    EXPECT_EQ(f.Text1[15].back_colour(), r.couleur);
    EXPECT_EQ(f.Text1[31].text(), r.colis);
  }
}

TEST_F(Ecran, LeftBoxesLoseTheirPercentAndTakeTheirFormat) {
  const int n = ajoute({.reference = "PCT"});
  ouvre();
  montre(n);
  struct Cas {
    int boite;
    const char* saisi;
    const char* garde;
  };
  // In the number boxes the percent goes, a comma becomes a point and two decimals are set. Box 1
  // is free text: its percent becomes a space, which is why "Remise 10 " ends with one, and no
  // number format is applied.
  for (const Cas& c : {Cas{3, "10%", "10.00"}, Cas{14, "4", "4.00"}, Cas{33, "5%", "5.00"}, Cas{34, "1.5", "1.50"},
                       Cas{3, "12,50", "12.50"}, Cas{2, "7,25 %", "7.25"}, Cas{1, "Remise 10%", "Remise 10 "}}) {
    SCOPED_TRACE(c.saisi);
    f.Text1[c.boite].set_text(c.saisi);
    f.Text1.on_lost_focus(c.boite);
    EXPECT_EQ(f.Text1[c.boite].text(), c.garde);
  }
  f.Text3.set_text("");
  f.Text3.set_focus();
  f.Text3.set_sel_start(0);
  // The keys go through the key handler, which drops the percent as it is typed: the text is
  // already "1.5" before the box is left. Leaving it then sets three decimals, not two as in the
  // Text1 boxes.
  for (char k : std::string("1.5%")) f.key_press(k);
  EXPECT_EQ(f.Text3.text(), "1.5");
  f.Text3.on_lost_focus();
  EXPECT_EQ(f.Text3.text(), "1.500");
  f.Text3.set_text("1,25");
  f.Text3.on_lost_focus();
  EXPECT_EQ(f.Text3.text(), "1.250");
}

TEST_F(Ecran, EnterAfterACodeTypedAnywhereSavesAndCallsUpTheCard) {
  const int un = ajoute({.reference = "UN", .prix = 1});
  const int deux = ajoute({.reference = "DEUX"});
  const int compose = ajoute({.reference = "MENU", .famille = "XX"});
  ASSERT_TRUE(GES_ART::ajoute_cle_index("CARTE123", "1", "1"));  // a customer card, not an article
  ouvre();
  montre(un);

  f.Text1[3].set_text("2.00");
  f.Text1[1].set_focus();
  // Setting the text leaves the caret at the start, so the typed code lands before the name and
  // "deuxNom" is what gets saved.
  f.Text1[1].set_text("Nom");
  for (char k : std::string("deux")) f.key_press(k);  // typed into the name as well
  // Enter uses the keys gathered since the last call-up, whichever box has the focus. The
  // lower-case "deux" finds "DEUX", and the displayed card is saved before the other one replaces
  // it.
  f.key_press(13);
  EXPECT_EQ(article(un).prix_vente, 2.0);  // saved before leaving
  EXPECT_EQ(txt::trim(article(un).designation), "deuxNom");
  EXPECT_EQ(g.no_article, deux);
  EXPECT_EQ(f.Text1[0].text(), "DEUX");
  EXPECT_EQ(f.Text2.back_colour(), Form5::vert_trouve);
  EXPECT_EQ(f.Text2.text(), "");

  // One code is absent from the index, the other is there but under another type. Both must leave
  // the current article in place and turn the code box red.
  for (const char* code : {"INCONNU", "CARTE123"}) {
    SCOPED_TRACE(code);
    f.Text2.set_text(code);
    f.appel_fiche_barre();
    EXPECT_EQ(g.no_article, deux);
    EXPECT_EQ(f.Text2.back_colour(), Form5::rouge_absent);
  }

  f.Text2.set_focus();
  for (char k : std::string("MENU")) f.key_press(k);
  f.key_press(13);
  // The article number has already moved to the composed article when the card refuses it, so a
  // refusal does not bring the previous number back; the card closes instead.
  EXPECT_EQ(g.no_article, compose);
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back(), "Il est interdit d'appeler un article composé dans les fiches article !");
  EXPECT_FALSE(f.loaded());
}

TEST_F(Ecran, PagesFollowTheUnitAndAreRemembered) {
  const int loc = ajoute({.reference = "LOC", .unite = "Location"});
  const int std_ = ajoute({.reference = "STD"});
  ouvre();
  montre(loc);
  // Page 3 has two faces: the unit "Location" shows the rental frame, another unit the sales
  // frame. Showing the second article must therefore undo what the first one made visible.
  f.select_onglet(3);
  EXPECT_TRUE(f.Frame_location.visible());
  EXPECT_FALSE(f.Frame_ventes.visible());
  EXPECT_TRUE(f.bt_prog[4].visible());  // "Restituer" on the rental page
  montre(std_);
  f.select_onglet(3);
  EXPECT_TRUE(f.Frame_ventes.visible());
  EXPECT_TRUE(f.Text1[4].visible());
  EXPECT_FALSE(f.Frame_location.visible());

  // The click moves from page 3 to the next one and stores its number in parameter 68, which a
  // later display reads to choose its page.
  f.Label8.on_click();
  EXPECT_EQ(f.page_courante(), 4);
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(68)), "4");
  for (ui::Frame* c : {&f.Frame_stock, &f.Frame_prest, &f.Frame_ventes, &f.frame_detail, &f.Frame_decompo,
                       &f.frame_photo, &f.Frame_tarifs, &f.Frame_specific, &f.Frame_location})
    EXPECT_FALSE(c->visible()) << c->name();
  EXPECT_FALSE(f.Text1[4].visible());  // a hidden page hides its boxes
}

TEST_F(Ecran, CardTypeSwitchAndMultiStockButton) {
  const int n = ajoute({.reference = "TYP"});
  ouvre();
  montre(n);
  EXPECT_TRUE(f.bt_prog[19].visible());
  // The registered screen captures this variable by reference, so changing it later changes the
  // answer without registering the screen again. -1 leaves the card type as it is.
  int reponse = -1;
  CAISSE::enregistre_ecran("change_typ", [&] {
    // g.valeur_travail carries the proposal in and the answer out. It is 0 at both openings
    // because the first one, left without a change, keeps the card at type 1.
    EXPECT_EQ(g.valeur_travail, 0);  // the other type is proposed
    g.valeur_travail = reponse;
  });
  f.ttart.on_click();  // "Sortie sans modifier"
  EXPECT_EQ(g.type_fiche, 1);
  EXPECT_EQ(f.Label1.caption(), "Fiche Article");

  reponse = 0;
  f.ttart.on_click();
  EXPECT_EQ(g.type_fiche, 0);
  EXPECT_EQ(f.Label1.caption(), "Fiche Prestation");
  for (int i = 19; i <= 22; ++i) EXPECT_FALSE(f.bt_prog[i].visible()) << i;
  EXPECT_TRUE(f.Frame_prest.visible());
  EXPECT_EQ(f.Frame_prest.caption(), "Aide rapide");
  EXPECT_FALSE(f.Frame_stock.visible());

  // Choosing index 2, multi-stock, is enough to bring the button up and index 0 to hide it: the
  // list's own event does it, with no save in between.
  f.Combo4.set_list_index(2);
  EXPECT_TRUE(f.bt_prog[18].visible());
  EXPECT_EQ(f.li_prog[18].caption(), "Multi.Stk");
  f.Combo4.set_list_index(0);
  EXPECT_FALSE(f.bt_prog[18].visible());
}

TEST_F(Ecran, YesNoPictureTogglesItsOption) {
  const int n = ajoute({.reference = "OUI"});
  ouvre();
  montre(n);
  // The picture shown is the yes (true) or no (false) picture of the store.
  auto montre_oui = [&](int i) {
    const pic::Picture& p = f.oui[i].picture();
    const pic::Picture& oui = ressources().oui[1].picture();
    for (int y = 0; y < p.height(); ++y)
      for (int x = 0; x < p.width(); ++x)
        if (p.point(x, y) != oui.point(x, y)) return false;
    // An empty picture passes the loops without a single comparison, so the size and the emptiness
    // are checked here too.
    return p.width() == oui.width() && !p.empty();
  };
  EXPECT_FALSE(montre_oui(3));
  f.oui.on_click(3);
  EXPECT_EQ(f.Check1[3].value(), 1);
  EXPECT_TRUE(montre_oui(3));
  f.oui.on_click(3);
  EXPECT_EQ(f.Check1[3].value(), 0);
  EXPECT_FALSE(montre_oui(3));
  f.oui.on_click(1);  // a choice made elsewhere: nothing changes
  EXPECT_TRUE(f.Option2[0].value());

  // The two earlier clicks cancelled each other out, so this one leaves the option set and the
  // save has a "1" to write.
  f.oui.on_click(3);
  f.enregistre_fiche();
  EXPECT_EQ(lit_sous_champ(complement(n).zone_options, options_article::sans_remise_auto), "1");
}

TEST_F(Ecran, CommandsRefuseWhatTheyCannotDo) {
  const int service = ajoute({.reference = "SRV", .type = '0'});
  // The exits counter of a rental article holds the number of its current rental. 0.5 is taken as
  // no rental out, hence the "already returned" message, while 2.6 gives rental 3.
  const int rendu = ajoute({.reference = "VELO1", .unite = "Location", .sorties = 0.5f});
  const int loue = ajoute({.reference = "VELO2", .unite = "Location", .sorties = 2.6f});
  const int billet = ajoute({.reference = "BIL", .critere_5 = "#BILLET#"});
  ouvre();

  montre(service);
  f.bouton(6);
  montre(rendu);
  f.bouton(4);
  montre(billet);
  f.bt_corrig.on_click();
  EXPECT_TRUE(f.Frame_billet.visible());
  EXPECT_FALSE(f.Frame1.visible());
  // The whole list is compared, so each refused command must tell exactly one message, in this
  // order, and showing the cards must add none.
  EXPECT_EQ(messages, (std::vector<std::string>{"Les unités ne sont pas gérées pour les fiches prestations !",
                                                "Article déja restitué !",
                                                "La référence d'un billet ne peut être corrigée !"}));

  // A rental out: its rental file opened, the rental card gets the rounded rental number.
  messages.clear();
  int numero = 0;
  std::string travail;
  CAISSE::enregistre_ecran("locadetail", [&] {
    // The values are copied while the rental screen is open, which proves they were set before it
    // was called and not after.
    numero = g.num_location;
    travail = g.texte_travail;
  });
  montre(loue);
  f.bouton(4);
  EXPECT_EQ(g.article_trouve, loue);
  EXPECT_EQ(numero, 3);
  EXPECT_EQ(travail, "RET");
  EXPECT_EQ(g.num_location, 3);

  // The units page on an article card.
  montre(rendu);
  f.bouton(6);
  EXPECT_TRUE(f.Frame_unite.visible());
  EXPECT_EQ(f.Label21[10].caption(), "Location");
  f.bouton(29);
  EXPECT_FALSE(f.Frame_unite.visible());
}

TEST_F(Ecran, EscSavesAndCloses) {
  const int n = ajoute({.reference = "FIN"});
  ouvre();
  montre(n);
  f.Text1[1].set_text("Nouveau nom");
  f.key_down(ui::vbKeyEscape);
  EXPECT_FALSE(f.loaded());
  EXPECT_EQ(txt::trim(article(n).designation), "Nouveau nom");
  // The post's local parameter keeps the last saved article as "#F#" and its number; the next
  // opening starts from it.
  EXPECT_EQ(txt::trim(CAISSE::lit_parametre_local(257)), "#F#" + std::to_string(n));
}

TEST_F(Ecran, PhotoBoxPlace) {
  struct Cas {
    int largeur, hauteur;
    int gauche, haut, l, h;
  };
  // A photo that fits is centred on the point 3450, 3300: 3000 by 2000 starts at 3450 - 1500 =
  // 1950 and 3300 - 1000 = 2300. One side too large is enough to give the whole fixed box, without
  // keeping the proportions: 3000 by 6000 is widened to 6415. A zero size ends up on the centre
  // point itself.
  for (const Cas& c : {Cas{3000, 2000, 1950, 2300, 3000, 2000}, Cas{8000, 4000, 243, 450, 6415, 5700},
                       Cas{3000, 6000, 243, 450, 6415, 5700}, Cas{0, 0, 3450, 3300, 0, 0}}) {
    const Form5::PlacePhoto p = Form5::place_photo(c.largeur, c.hauteur);
    EXPECT_EQ(p.gauche, c.gauche) << c.largeur;
    EXPECT_EQ(p.haut, c.haut) << c.largeur;
    EXPECT_EQ(p.largeur, c.l) << c.largeur;
    EXPECT_EQ(p.hauteur, c.h) << c.largeur;
  }
}

TEST_F(Ecran, PhotoJpgWinsAndANameLeavingTheFolderShowsNone) {
  const int avec = ajoute({.reference = "PHOTO"});
  const int sans = ajoute({.reference = "AUCUNE"});
  const int hors = ajoute({.reference = "../PHOTO"});
  // Two sizes tell the files apart: at 15 twips a pixel, the 200-pixel jpg is 3000 wide and the
  // 40-pixel gif would be 600. Both hold PNG data whatever their extension.
  ASSERT_TRUE(pic::Picture(40, 20, pic::rgb(255, 0, 0)).save_png(donnees.file("PHOTO.gif")));
  ASSERT_TRUE(pic::Picture(200, 100, pic::rgb(0, 0, 255)).save_png(donnees.file("PHOTO.jpg")));
  ouvre();
  montre(avec);
  f.select_onglet(2);
  EXPECT_EQ(f.photo1.width(), 3000);
  EXPECT_EQ(f.photo1.left() - f.frame_photo.left(), 3450 - 1500);
  EXPECT_EQ(f.photo1.top() - f.frame_photo.top(), 3300 - 750);
  EXPECT_FALSE(f.lab_photo.visible());
  // A real photo was shown just before, so these cards must also clear it: the label appears and
  // the picture box shrinks to almost nothing.
  for (int n : {sans, hors}) {
    montre(n);
    f.select_onglet(2);
    EXPECT_TRUE(f.lab_photo.visible()) << n;
    EXPECT_EQ(f.lab_photo.caption(), "Pas de Photo");
    EXPECT_LE(f.photo1.width(), 30);
  }
}

}  // namespace

namespace {

// The card's browse on the real picker: composed articles left out, the row touched shown, the
// picker's request to hide them withdrawn afterwards.
TEST_F(Ecran, BrowseOnThePickerLeavesComposedArticlesOut) {
  ajoute({.reference = "PAIN", .designation = "Pain"});
  ajoute({.reference = "MENU", .designation = "Menu", .famille = "XX"});
  const int the = ajoute({.reference = "THE", .designation = "Thé"});
  ouvre();
  montre(1);
  CAISSE::enregistre_ecran("lit_art", [] { ui::the<lit_art>().show_modal(); });
  std::vector<int32_t> tags;
  // The answer is registered before the call because the picker is modal: it runs while
  // choisit_article_liste waits. The numbers are read before the double click, which closes the
  // list; row 2 is THE since MENU has no row.
  host->respond("lit_art", [&](ui::Driver& d) {
    for (const listes_articles::Ligne& l : ui::the<lit_art>().liste()) tags.push_back(l.numero);
    d.dbl_click("zlis", 2);
  });
  f.choisit_article_liste();
  EXPECT_EQ(tags, (std::vector<int32_t>{1, the}));
  EXPECT_EQ(g.no_article, the);
  // The flag is in the shared state, so leaving it set would hide composed articles from the next
  // user of the picker.
  EXPECT_EQ(g.sans_composes, 0);
}

}  // namespace
