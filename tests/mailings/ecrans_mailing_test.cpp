// The form designer and the mailing print, driven as a user drives them.
#include "settings/mailings/maiill2.h"
#include "settings/mailings/mailll1.h"
#include "settings/shell/quarn1_routes.h"
#include "tests/mailings/fixture.h"

namespace {

namespace fm = formulaire_mailing;

// Checks two screens that work on the same form files: the designer, which edits a page of zones,
// and the print screen, which merges a form with a list of customers. Each fixture hands its
// request over in a global, then loads the screen without a modal loop, so a test can go on
// clicking and inspecting it. Answers to the boxes go into reponses before the click that raises
// them. What happened is read from messages, from the recorded drawings and from the files on
// disk. The screens are shared instances, so each fixture unloads its own before the base
// teardown.
class Designer : public Mailing {
 protected:
  mailll1& m = ui::the<mailll1>();
  void ouvre(const std::string& nom) {
    g.rg_nom_formulaire = nom;
    m.load_form();
  }
  void TearDown() override {
    if (m.loaded()) m.unload();
    Mailing::TearDown();
  }
  // A right click makes zone i the current one. The controls count from 1 and page().zones from 0,
  // so clic_droit(1) picks zones[0].
  void clic_droit(int i) {
    ui::MouseArgs a;
    a.button = ui::vbRightButton;
    m.tt.on_mouse_down(i, a);
  }
};

// A name with no file behind it opens as an empty page, without any warning, and button 0 saves
// and closes.
TEST_F(Designer, ANewFormSavedAtOnceHoldsOnlyItsOrientation) {
  ouvre("Neuf.wdu");
  EXPECT_TRUE(m.page().zones.empty());
  EXPECT_EQ(m.Label8.caption(), "Neuf");
  ui::Driver(m).click("bt_prog", 0);
  EXPECT_FALSE(m.loaded());
  EXPECT_EQ(fichier("Neuf.wdu"), "{orientat:1}\r\n");
  EXPECT_TRUE(messages.empty());
}

TEST_F(Designer, ZonesAreDraggedToWholeMillimetresAndMovedByThePad) {
  ouvre("Essai.wdu");
  ui::Driver d(m);
  d.click("bt_prog", 3);
  ASSERT_EQ(m.page().zones.size(), 1u);
  EXPECT_EQ(m.page().zones[0].texte, "(Nouvelle zone)");
  EXPECT_EQ(m.page().zones[0].gauche, 500);
  // A drop at 1000 lands on 17 whole millimetres: at 56.7 units each that is 963.9, stored as 963.
  d.drag_drop("tt", 1, "p1", 0, 1000, 1000);
  EXPECT_EQ(m.page().zones[0].gauche, 963);
  EXPECT_EQ(m.page().zones[0].haut, 963);
  clic_droit(1);
  EXPECT_EQ(m.zone_courante(), 1);
  EXPECT_TRUE(m.Frame1.visible());
  struct Cas {
    int x;
    double gauche;
  };
  // Running position, since each click on the pad adds to the one before: 963, 1019.7, 963, then
  // 849.6 twice.
  double attendu = 963;
  // The pad is centred on 800: right of it moves one millimetre (56.7) right, 700 one left, 400
  // further out two left (113.4), and the centre itself moves nothing. With y kept at 800, the
  // height must not change.
  for (const Cas& c : {Cas{1100, 56.7}, Cas{700, -56.7}, Cas{400, -113.4}, Cas{800, 0}}) {
    ui::MouseArgs a;
    a.x = c.x;
    a.y = 800;
    m.Picture2.on_mouse_down(a);
    attendu += c.gauche;
    EXPECT_DOUBLE_EQ(m.page().zones[0].gauche, attendu) << c.x;
    EXPECT_EQ(m.page().zones[0].haut, 963) << c.x;
  }
  // Landscape and back: the zones stay, the scroll bars return to 0.
  m.vx.set_value(2000);
  // The bars are moved off 0 first, otherwise their return to 0 would prove nothing.
  m.vy.set_value(3000);
  d.click("Option1");
  // Turning the page trades height for width: the horizontal range gains 4500 (2500 to 7000) and
  // the vertical one loses as much (8085 to 3585).
  EXPECT_EQ(m.vx.max(), 7000);
  EXPECT_EQ(m.vy.max(), 3585);
  m.vx.set_value(500);
  d.click("Option0");
  EXPECT_EQ(m.vx.value(), 0);
  EXPECT_EQ(m.vy.value(), 0);
  EXPECT_EQ(m.vx.max(), 2500);
  EXPECT_EQ(m.vy.max(), 8085);
  EXPECT_DOUBLE_EQ(m.page().zones[0].gauche, attendu);
}

// Each control of the detail frame writes to the current zone at once, so the page is checked
// after each action without saving.
TEST_F(Designer, TheDetailEditsTheCurrentZone) {
  ouvre("Essai.wdu");
  ui::Driver d(m);
  d.click("bt_prog", 3);
  clic_droit(1);
  // The field list: the 26 fixed entries, then the address file's only zone.
  ASSERT_EQ(m.Combo1.list_count(), 27);
  EXPECT_EQ(m.Combo1.list(25), "30:Somme due");
  EXPECT_EQ(m.Combo1.list(26), "41:E-Mail");
  // Choosing a field stores its whole entry, number and label, as the text of the zone.
  m.Combo1.set_list_index(1);
  EXPECT_EQ(m.page().zones[0].texte, "01:Nom");
  EXPECT_EQ(m.List1.list(0), "01:Nom");
  m.lde2.set_list_index(2);
  EXPECT_EQ(m.page().zones[0].taille, 9.75);
  d.click("Check1");
  EXPECT_TRUE(m.page().zones[0].gras);
  ui::MouseArgs a;
  a.x = 400;
  a.y = 10;  // the second square of the first row
  m.Picture1.on_mouse_down(a);
  // The expected colour is taken from the palette at the same point, so no colour value is fixed
  // here; the next check rules out 0, black.
  EXPECT_EQ(m.page().zones[0].couleur, m.Picture1.point(400, 10));
  EXPECT_NE(m.page().zones[0].couleur, 0);
  // "Détail": cancelled keeps the text; validated takes it trimmed, braces made harmless.
  reponses = {"\x1b", "  a{b}c  "};
  // Escape answers the first box and the text answers the second. Braces delimit the entries of a
  // form file, so they are turned into parentheses.
  d.click("bt_prog", 5);
  EXPECT_EQ(m.page().zones[0].texte, "01:Nom");
  d.click("bt_prog", 5);
  EXPECT_EQ(m.page().zones[0].texte, "a(b)c");
  EXPECT_EQ(messages.at(0), "Zntrez le texte pour la zone ?|01:Nom");
  // Button 4 hides the frame but leaves the zone selected.
  d.click("bt_prog", 4);
  EXPECT_FALSE(m.Frame1.visible());
  EXPECT_EQ(m.zone_courante(), 1);
}

// The page printed comes from memory: the zone shows at its dragged position although no file has
// been written.
TEST_F(Designer, TheTestPagePrintsTheUnsavedZonesForTheLastCustomer) {
  ouvre("Essai.wdu");
  ui::Driver d(m);
  d.click("bt_prog", 3);
  clic_droit(1);
  m.Combo1.set_list_index(1);
  d.drag_drop("tt", 1, "p1", 0, 1000, 2000);
  d.click("bt_prog", 1);
  const auto t = textes();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].text, "CLIENT 60");
  EXPECT_EQ(t[0].x1, 963);
  EXPECT_FALSE(std::filesystem::exists(donnees.file("Essai.wdu")));
  // Cancelled: nothing more printed.
  reponses = {"\x1b"};
  d.click("bt_prog", 1);
  EXPECT_EQ(textes().size(), 1u);
}

// Deleting saves straight away, with no click on the save button. The zone that followed takes
// index 0, and the selection goes back to 0, meaning none.
TEST_F(Designer, AZoneDeletionWritesTheFormAndReadsItAgain) {
  fm::Page p;
  for (const char* t : {"01:Nom", "02:Adresse"}) {
    fm::Zone z = fm::modele();
    z.texte = t;
    p.zones.push_back(z);
  }
  ASSERT_TRUE(fm::sauve("Essai.wdu", p));
  ouvre("Essai.wdu");
  clic_droit(1);
  ui::Driver(m).click("bt_prog", 6);
  ASSERT_EQ(m.page().zones.size(), 1u);
  EXPECT_EQ(m.page().zones[0].texte, "02:Adresse");
  EXPECT_EQ(m.zone_courante(), 0);
  EXPECT_FALSE(m.Frame1.visible());
  EXPECT_EQ(fm::lit("Essai.wdu").page.zones.size(), 1u);
}

TEST_F(Designer, AFormThatDoesNotReadWholeIsToldAndWrittenOverOnlyOnConfirmation) {
  // The second entry never closes its brace, so reading stops there: "Un" is kept, while "Deux"
  // and "Trois" are not loaded.
  const std::string abime = "{orientat:1}\r\n{nom_zone:Un}\r\n{nom_zone:Deux{fontsize:8\r\n{nom_zone:Trois}\r\n";
  ecrit("Abime.wdu", abime);
  // The first reply dismisses the warning at opening, the second declines the overwrite at saving.
  reponses = {"", "#NON#"};
  ouvre("Abime.wdu");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("n'a pas pu être lu en entier"), std::string::npos);
  EXPECT_EQ(m.page().zones.size(), 1u);
  ui::Driver(m).click("bt_prog", 0);
  EXPECT_FALSE(m.loaded());
  // Declining closes the designer all the same and leaves the damaged file untouched, byte for
  // byte.
  EXPECT_EQ(fichier("Abime.wdu"), abime);
  // Confirmed: written over.
  reponses = {"", ""};
  ouvre("Abime.wdu");
  ui::Driver(m).click("bt_prog", 0);
  // Confirming writes just what had been read, so the file is whole again but with one zone.
  EXPECT_EQ(fm::lit("Abime.wdu").page.zones.size(), 1u);
  EXPECT_TRUE(fm::lit("Abime.wdu").entier);
}

TEST_F(Designer, TheGridFollowsTheChosenOrientation) {
  ouvre("Essai.wdu");
  ui::Driver d(m);
  d.click("Option1");
  d.click("bt_prog", 2);
  int verticales = 0;
  for (const print::Drawn& dd : print::current().recorded()) {
    // A line whose two ends share the same x is a vertical of the grid.
    if (dd.kind == print::Drawn::Kind::line && dd.x1 == dd.x2) ++verticales;
    EXPECT_EQ(dd.orientation, print::Orientation::landscape);
  }
  EXPECT_EQ(verticales, 30);
  // The landscape setting lasts for the grid only; the printer is back in portrait afterwards.
  EXPECT_EQ(print::current().orientation(), print::Orientation::portrait);
}

// Fixture for the print screen, whose request number, and for some requests a customer, come
// through rg_demande.
class Impression : public Mailing {
 protected:
  maiill2& m = ui::the<maiill2>();
  void ouvre(const std::string& demande) {
    g.rg_demande = demande;
    m.load_form();
  }
  void TearDown() override {
    if (m.loaded()) m.unload();
    Mailing::TearDown();
  }
  // Saves "Lettre" with two zones, the name and the amount due, so each customer printed gives two
  // texts. The same zone is changed and pushed again, the page having kept its own copy.
  void forme_nom() {
    fm::Page p;
    fm::Zone z = fm::modele();
    z.texte = "01:Nom";
    p.zones.push_back(z);
    z.texte = "30:Somme due";
    z.haut = 500;
    p.zones.push_back(z);
    ASSERT_TRUE(fm::sauve("Lettre.wdu", p));
  }
};

TEST_F(Impression, TheSelectionListsItsCustomersWithTheirAmountDue) {
  forme_nom();
  // One customer per line: the number, then optionally "#MD#" and an amount due. Customer 57 has
  // none, so its list line shows no amount.
  testsupport::write_all(prog.file("qzliscll.wdo"), "12#MD#45.50\r\n57\r\n");
  ouvre("10");
  EXPECT_EQ(m.List1.list_count(), 1);
  EXPECT_EQ(m.List1.text(), "Lettre");
  ASSERT_EQ(m.List2.list_count(), 2);
  EXPECT_EQ(m.List2.list(0), "DURAND 3 rue des Lilas 75001 PARIS     [Du:45.50]");
  EXPECT_EQ(m.List2.item_data(0), 12);
  EXPECT_EQ(m.List2.list(1), "MARTIN 3 rue des Lilas 75001 PARIS");
  // First, last and next counters read as one string: 1, 2 and 1.
  EXPECT_EQ(m.Text1.text() + m.Text2.text() + m.Text3.text(), "121");
  ui::Driver(m).click("bt_prog", 2);
  EXPECT_EQ(messages.at(0), "ON|Confirmez le lancement de l'impression des formulaires avec les 2 adresses sélectionnées ?");
  const auto t = textes();
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[0].text, "DURAND");
  EXPECT_EQ(t[1].text, "45.50");
  EXPECT_EQ(t[2].text, "MARTIN");
  // No amount came with customer 57 in the selection, yet the due field is still filled in when
  // printing.
  EXPECT_EQ(t[3].text, "-12.00");
  EXPECT_EQ(t[2].page, 2);
  // The whole run is one document with a page per customer.
  EXPECT_EQ(t[3].document, 1);
  // The next counter ends one past the last customer printed.
  EXPECT_EQ(m.Text3.text(), "3");
}

TEST_F(Impression, TheCountersAreCheckedAndTheRunStaysBetweenThem) {
  forme_nom();
  std::string selection;
  for (int k = 1; k <= 20; ++k) selection += std::to_string(k) + "\r\n";
  testsupport::write_all(prog.file("qzliscll.wdo"), selection);
  ouvre("10");
  struct Cas {
    const char *premiere, *derniere, *prochaine, *attendu;
  };
  // With 20 customers, a first below 1 or above 20 becomes 1, a last of 99 becomes 20, and a next
  // of 0 becomes 1. A next of 12 beyond a last of 10 is left alone, and it is the print button
  // that refuses it.
  for (const Cas& c : {Cas{"0", "99", "5", "1205"}, Cas{"25", "2", "0", "121"}, Cas{"3", "10", "12", "31012"}}) {
    m.Text1.set_text(c.premiere);
    m.Text2.set_text(c.derniere);
    m.Text3.set_text(c.prochaine);
    m.verif_compteur();
    EXPECT_EQ(m.Text1.text() + m.Text2.text() + m.Text3.text(), c.attendu) << c.premiere;
  }
  // Next beyond last: nothing printed, and said.
  ui::Driver(m).click("bt_prog", 2);
  EXPECT_TRUE(print::current().recorded().empty());
  // The refusal comes in place of the confirmation, not after it.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Aucune fiche à imprimer : la prochaine fiche (12) est après la dernière fiche à imprimer (10).");
  EXPECT_EQ(m.Text3.text(), "12");
  // First 3, last 5, next 4, the pause box ticked: pages 4 and 5, each announced.
  m.Text3.set_text("4");
  m.Text2.set_text("5");
  ui::Driver(m).click("Check1");
  messages.clear();
  ui::Driver(m).click("bt_prog", 2);
  // One confirmation, then one pause for each of the two pages.
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[1], "Insérez le document dans l'imprimante et appuyez sur (Entrée) ou cliquez sur OK");
  EXPECT_EQ(messages[2], messages[1]);
  const auto t = textes();
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[0].text, "CLIENT 4");
  EXPECT_EQ(t[2].text, "CLIENT 5");
  EXPECT_EQ(m.Text3.text(), "6");
}

// With no selection file the list is empty, and both print buttons stop at a message before
// anything is drawn.
TEST_F(Impression, AnEmptyListPrintsNothingAndSaysSo) {
  forme_nom();
  ouvre("10");
  EXPECT_EQ(m.List2.list_count(), 0);
  for (int b : {1, 2}) {
    messages.clear();
    ui::Driver(m).click("bt_prog", b);
    ASSERT_EQ(messages.size(), 1u) << b;
    EXPECT_NE(messages[0].find("Aucun client dans la liste"), std::string::npos);
  }
  EXPECT_TRUE(print::current().recorded().empty());
}

TEST_F(Impression, CreatingAFormOpensTheDesignerOnItsSafeName) {
  // The designer opens from inside the click on button 5, so its responder has to be queued
  // beforehand.
  host->respond("mailll1", [](ui::Driver& d) { d.click("bt_prog", 0); });
  reponses = {"Vœux été 2024!"};
  ouvre("10");
  ui::Driver(m).click("bt_prog", 5);
  // Each run of characters other than plain letters and digits becomes a single underscore: "œ"
  // gives one, and so do the blank and "é" together before the "t".
  EXPECT_EQ(g.rg_nom_formulaire, "V_ux_t_2024_.wdu");
  EXPECT_EQ(fichier("V_ux_t_2024_.wdu"), "{orientat:1}\r\n");
  EXPECT_EQ(m.List1.text(), "V_ux_t_2024_");
  // A name of blanks only is refused; an existing name opens that form.
  reponses = {"   "};
  messages.clear();
  ui::Driver(m).click("bt_prog", 5);
  // The question itself, then the refusal.
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_NE(messages[1].find("espaces"), std::string::npos);
  forme_nom();
  size_t zones = 0;
  host->respond("mailll1", [&zones](ui::Driver& d) {
    zones = static_cast<mailll1&>(d.form()).page().zones.size();
    d.click("bt_prog", 0);
  });
  // Case is ignored when looking for an existing form, and the spelling on disk wins: "lettre"
  // opens "Lettre.wdu". The two zones seen in the designer show that it was not started afresh.
  reponses = {"lettre"};
  ui::Driver(m).click("bt_prog", 5);
  EXPECT_EQ(g.rg_nom_formulaire, "Lettre.wdu");
  EXPECT_EQ(zones, 2u);
  // "Effacer" deletes the chosen form once confirmed.
  m.List1.set_list_index(0);
  // The name is taken before the deletion, as the list will no longer hold it afterwards.
  const std::string nom = m.List1.text();
  reponses = {""};
  ui::Driver(m).click("bt_prog", 3);
  EXPECT_EQ(m.List1.list_count(), 1);
  EXPECT_FALSE(std::filesystem::exists(donnees.file(nom + ".wdu")));
}

TEST_F(Impression, RequestElevenPrintsTheFormForItsOneCustomer) {
  forme_nom();
  testsupport::write_all(prog.file("qzliscll.wdo"), "12#MD#45.50\r\n");
  // The customer comes from the request itself, after the colon and with trailing blanks; the
  // selection file, which names customer 12, must be ignored.
  ouvre("011:57           ");
  EXPECT_TRUE(m.compacte());
  EXPECT_EQ(m.width(), maiill2::largeur_compacte);
  EXPECT_EQ(m.height(), maiill2::hauteur_compacte);
  EXPECT_EQ(m.left(), (host->screen_width() - m.width()) / 2);
  EXPECT_FALSE(m.List2.visible());
  EXPECT_FALSE(m.bt_prog[2].visible());
  EXPECT_TRUE(m.Label3.visible());
  // In this compact layout button 2 is hidden, and button 1 takes over the printing.
  EXPECT_EQ(m.li_prog[1].caption(), "Imprime");
  ASSERT_EQ(m.List2.list_count(), 1);
  EXPECT_EQ(m.List2.item_data(0), 57);
  ui::Driver(m).click("bt_prog", 1);
  const auto t = textes();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].text, "MARTIN");
  EXPECT_EQ(t[1].text, "-12.00");
  EXPECT_EQ(m.Text3.text(), "1");  // the counters do not move
}

TEST_F(Impression, RequestsTenAndElevenOpenTheMailingPrint) {
  for (const char* demande : {"10", "011:57     "}) {
    host->respond("maiill2", [](ui::Driver& d) { d.click("bt_prog", 0); });
    lance(demande);
    EXPECT_EQ(txt::trim(g.rg_demande), txt::trim(demande));
    EXPECT_TRUE(fin_programme::demande()) << demande;
    // The end-of-program flag is cleared so that the second request cannot pass on the mark left
    // by the first.
    fin_programme::reinitialise();
    if (ui::the<quarn1>().loaded()) ui::the<quarn1>().unload();
  }
  // Both responders were used up, so the print screen really opened for each request.
  EXPECT_EQ(host->pending_responders("maiill2"), 0);
}

// "Recherc.": the selection screen writes the list (or leaves it), then the screen reads it again.
TEST_F(Impression, ASearchListsTheNewSelection) {
  forme_nom();
  testsupport::write_all(prog.file("qzliscll.wdo"), "12\r\n");
  ouvre("10");
  // This search leaves the selection file alone, so the reread gives back the same single
  // customer.
  remplace("edicli2");
  ui::Driver(m).click("bt_prog", 6);
  EXPECT_EQ(m.List2.list_count(), 1);
  remplace("edicli2", [this] { testsupport::write_all(prog.file("qzliscll.wdo"), "3\r\n4\r\n57\r\n"); });
  // The next counter is moved to 2 so that its return to 1 with the new list can be seen.
  m.Text3.set_text("2");
  ui::Driver(m).click("bt_prog", 6);
  EXPECT_EQ(montres, (std::vector<std::string>{"edicli2", "edicli2"}));
  ASSERT_EQ(m.List2.list_count(), 3);
  EXPECT_EQ(m.List2.item_data(2), 57);
  EXPECT_EQ(m.Text1.text() + m.Text2.text() + m.Text3.text(), "131");
}

}  // namespace
