// The function keys designed in the settings program: the catalogue of functions, the keys
// designer tc_prog (placing, replacing and erasing slots, the two pages, the wide line) and its
// parameter dialog genprogg (label, icon, the value of the four functions that carry one).
#include <filesystem>
#include <functional>
#include <map>

#include "common/articles/modiutarffi.h"
#include "common/datafiles/datafile_records.h"
#include "common/framework/bbignote_commandes.h"
#include "common/peripherals/icc.h"
#include "settings/touches_fonction/catalogue_fonctions.h"
#include "settings/touches_fonction/genprogg.h"
#include "settings/touches_fonction/tc_prog.h"
#include "tests/settings/fixture.h"
#include "tests/support/images.h"

namespace {

using touches_fonction::catalogue_fonctions;
using touches_fonction::genprogg;
using touches_fonction::tc_prog;

constexpr int kPlanDeTable = 4;  // grid row of catalogue item 5

// Resolved again on each call, so the path follows whichever data folder is current.
std::string chemin_table() { return recfile::resolve(fichier_donnees(bbignote::nom_commandes_programmables)); }

// Opens the table through a File of its own instead of the handle the program shares, so a test
// sees what reached the file. Records count from 1 and slots from 0: slot 5 is record 6.
enr_article record_touche(long n) {
  recfile::File t(chemin_table(), enr_article::size);
  return enr_article::read(t, n);
}
// The undecoded record, for checks that not a single byte has moved, even in fields the test does
// not name.
std::string octets_touche(long n) {
  recfile::File t(chemin_table(), enr_article::size);
  return t.read(n);
}

// Reads, changes and rewrites one record through the program's own handle, so fields that `change`
// leaves alone survive. It returns void because ASSERT_TRUE needs that; a failed assertion leaves
// the handle open, and TearDown then closes it.
void ecrit_record(long n, const std::function<void(enr_article&)>& change) {
  ASSERT_TRUE(bbignote::ouvre_commandes_programmables());
  enr_article r = enr_article::read(bbignote::commandes_programmables(), n);
  change(r);
  ASSERT_TRUE(r.write(bbignote::commandes_programmables(), n));
  bbignote::ferme_commandes_programmables();
}

class TouchesFonction : public Quarnet {
 protected:
  // The forms are shared single objects that outlive a test, so a form left loaded would carry its
  // state into the next one. Forms go first, then the table they work on, then the base fixture.
  void TearDown() override {
    for (ui::Form* f : {static_cast<ui::Form*>(&ui::the<tc_prog>()), static_cast<ui::Form*>(&ui::the<genprogg>())})
      if (f->loaded()) f->unload();
    bbignote::ferme_commandes_programmables();
    Quarnet::TearDown();
  }
  // A form already loaded is unloaded first, so that loading reads the settings and the table
  // anew. The reference is to the same object every time: one obtained earlier shows the reloaded
  // form too.
  tc_prog& ouvre() {
    tc_prog& t = ui::the<tc_prog>();
    if (t.loaded()) t.unload();
    t.load_form();
    return t;
  }
  // The catalogue row r chosen; the dialog answered by `geste`, then "Suite".
  void choisit(tc_prog& t, int r, std::function<void(genprogg&, ui::Driver&)> geste = {}) {
    // The answer is registered before the click because the dialog is modal: the click returns
    // once the dialog has closed. `geste` is captured by copy, since the host keeps the handler.
    host->respond("genprogg", [geste](ui::Driver& d) {
      if (geste) geste(ui::the<genprogg>(), d);
      d.click("bt_prog", 0);
    });
    ui::Driver(t).click_cell("g1", r, 1);
  }
  // `n` is the zero-based slot index; what is placed there lands in record n + 1.
  void clique(tc_prog& t, int n) { ui::Driver(t).click("bt_prog2", n); }
};

TEST(CatalogueFonctions, SeventyRowsInTheirColumnsEachPlacedWithoutItsTail) {
  const auto& c = catalogue_fonctions();
  ASSERT_EQ(c.size(), 70u);
  for (size_t i = 0; i < c.size(); ++i) {
    SCOPED_TRACE(i + 1);
    // These colons fix the layout: icon in columns 1 to 3, label in 5 to 24, the two key parts in
    // 26 to 30 and 32 to 36, the code in 38 to 49, and free text from 51.
    for (int colonne : {4, 25, 31, 37, 50}) EXPECT_EQ(txt::mid(c[i], colonne, 1), ":");
    const std::string placee = touches_fonction::ligne_placee(c[i]);
    EXPECT_EQ(txt::instr(placee, "|"), 0);
    // 101 is the width of the stored zone, as the erased slot further down shows.
    EXPECT_LE(txt::len(placee), 101);
    EXPECT_FALSE(txt::trim(txt::mid(placee, 51)).empty());
  }
  // Item 41 is longer than 101 characters as listed, yet loses no text: the 21 characters that go
  // (118 - 97) are its icon tail.
  EXPECT_EQ(txt::len(c[40]), 118);
  EXPECT_EQ(txt::len(touches_fonction::ligne_placee(c[40])), 97);
  EXPECT_EQ(txt::right(c[4], 9), "|162|155|");
  EXPECT_EQ(txt::left(c[49], 50), "054:Remise              :     :     :/REMGEN  /  :");
  EXPECT_EQ(touches_fonction::ligne_placee(c[34]), c[34]);  // no icon proposed, no tail
  // No two functions answer the same key.
  std::map<std::string, std::string> touches;
  for (const std::string& l : c) {
    // Both parts are trimmed before joining, so "Alt+ " and "F4   " give "Alt+F4" and padding
    // cannot hide a duplicate.
    const std::string touche = txt::trim(txt::mid(l, 26, 5)) + txt::trim(txt::mid(l, 32, 5));
    if (touche.empty()) continue;
    // emplace keeps the first entry when the key is taken and returns its place, which lets the
    // failure message name both functions.
    const auto [place, neuve] = touches.emplace(touche, txt::trim(txt::mid(l, 5, 20)));
    EXPECT_TRUE(neuve) << touche << " : " << place->second << " et " << txt::trim(txt::mid(l, 5, 20));
  }
  EXPECT_EQ(touches.at("Ctrl+F4"), "Liste Tickets");
  // A longer row keeps its first 101 characters.
  EXPECT_EQ(touches_fonction::ligne_placee(std::string(120, 'x') + "|001|"), std::string(101, 'x'));
}

TEST_F(TouchesFonction, OnANewFolderTheGridGrowsAndPageTwoShowsItsStoredRows) {
  // Both records are written before the form opens, since loading is what draws them. Record 23 is
  // slot 22, on the wide line; record 60 is slot 59, on the other page.
  ecrit_record(23, [](enr_article& r) { r.zone_infos = touches_fonction::ligne_placee(catalogue_fonctions()[67]); });
  ecrit_record(60, [](enr_article& r) { r.zone_infos = ""; });
  tc_prog& t = ouvre();
  EXPECT_EQ(t.g1.rows(), 70);
  EXPECT_EQ(t.g1.text_matrix(kPlanDeTable, 1), "Plan de Table");
  EXPECT_EQ(t.g1.text_matrix(1, 2), "Alt+\r\nF4");
  EXPECT_EQ(t.g1.text_matrix(40, 3), "Gestion d'evenements (Visites, Degustation,...)");
  EXPECT_EQ(t.g1.text_matrix(49, 7), "/REMGEN  /  ");
  EXPECT_TRUE(t.etadd2.visible());
  EXPECT_FALSE(t.etadd1.visible());
  // Stored rows drawn, each slot pointing at its code; a standard screen leaves the wide line.
  EXPECT_EQ(t.li_prog2[0].caption(), "Modif.Articles");
  EXPECT_EQ(t.bt_prog2[0].tooltip(), "/ARTILIST/");
  EXPECT_EQ(t.li_prog2[50].caption(), "Facture");
  EXPECT_EQ(t.bt_prog2[50].tooltip(), "/NVDEMFAC/");
  EXPECT_EQ(t.li_prog2[22].caption(), "");
  // Record 23 does hold a function: the slot stays blank because of the screen, not for lack of
  // data.
  EXPECT_FALSE(t.bt_prog2[22].shown());
  // Slot 13 is 7 + 6: second column, seventh row, hence one step of 1650 across and six of 960
  // down.
  EXPECT_EQ(t.bt_prog2[13].left() - t.bt_prog2[0].left(), 1650);
  EXPECT_EQ(t.bt_prog2[13].top() - t.bt_prog2[0].top(), 960 * 6);
  EXPECT_EQ(t.etadd2.height(), 7215);

  // Page "Fonctions 1": its blank slot shows the bare face.
  ui::Driver(t).click("Command1");
  EXPECT_TRUE(t.etadd1.visible() && !t.etadd2.visible());
  EXPECT_TRUE(t.bt_prog2[59].shown());
  EXPECT_FALSE(t.bt_prog2[0].shown());
  EXPECT_TRUE(testsupport::meme_image(t.bt_prog2[59].picture(), ressources().bt_fonc[46].picture()));
  EXPECT_FALSE(t.ic_prog2[59].visible());
  EXPECT_EQ(t.li_prog2[59].caption(), "");
  ui::Driver(t).click("Command2");
  EXPECT_TRUE(t.etadd2.visible() && !t.etadd1.visible());

  // The wide screen reads and draws slots 21 to 23.
  CAIS_INI::ecrit_parametre(92, "1");
  // Reopened so that the new setting counts. `l` and `t` name the same form, now drawing the
  // record 23 that it left out above.
  tc_prog& l = ouvre();
  EXPECT_EQ(l.etadd2.height(), 8775);
  EXPECT_TRUE(l.bt_prog2[22].shown());
  EXPECT_EQ(l.li_prog2[22].caption(), "Prog Touches");
  // 7300 is no multiple of 960: the wide line has its own position, below the seven regular rows.
  EXPECT_EQ(l.bt_prog2[22].top() - l.bt_prog2[0].top(), 7300);
  EXPECT_TRUE(l.Label13.shown());
  ui::Driver(l).click("Command1");
  EXPECT_FALSE(l.Label13.shown() || l.bt_prog2[22].shown());
}

TEST_F(TouchesFonction, PlanDeTableChosenAdjustedAndPlacedIsStoredWithoutItsIcons) {
  // The other two fields are filled so that a placement rewriting the whole record, instead of its
  // zone alone, would be caught.
  ecrit_record(6, [](enr_article& r) {
    r.reference = "REF-6";
    r.designation = "photo6.jpg";
    r.zone_infos = "ancien";
  });
  const enr_article avant = record_touche(6);
  tc_prog& t = ouvre();
  choisit(t, kPlanDeTable, [](genprogg& d, ui::Driver& dr) {
    // The row's own icon comes first, then those of its tail "|162|155|"; 0 marks a cell without
    // icon.
    EXPECT_EQ(d.icone_cellule(0, 0), 144);
    EXPECT_EQ(d.icone_cellule(0, 1), 162);
    EXPECT_EQ(d.icone_cellule(0, 2), 155);
    EXPECT_EQ(d.icone_cellule(0, 3), 0);
    EXPECT_EQ(d.Label6.caption(), "144|162|155|");
    // Picks 162, which must replace 144 in the first three columns of the stored row.
    dr.click_cell("g1", 0, 1);
  });
  EXPECT_EQ(t.label25.caption(), "Plan de Table");
  clique(t, 5);
  EXPECT_EQ(t.Label7.caption(), "5");
  const enr_article apres = record_touche(6);
  EXPECT_TRUE(txt::starts_with(apres.zone_infos, "162:Plan de Table       :     :     :/APLPLAPP/  :"));
  EXPECT_EQ(txt::instr(apres.zone_infos, "|"), 0);
  EXPECT_EQ(apres.reference, avant.reference);
  EXPECT_EQ(apres.designation, avant.designation);
  EXPECT_EQ(t.li_prog2[5].caption(), "Plan de Table");
  // This global carries the chosen row from the dialog to the slot click; empty means nothing is
  // pending, so placing must clear it.
  EXPECT_TRUE(g.rg_ligne_fonction.empty());
  EXPECT_EQ(t.label25.caption(), "");
  // Placed once: a second slot clicked asks to erase nothing, places nothing.
  clique(t, 8);
  EXPECT_TRUE(txt::trim(record_touche(9).zone_infos).empty());
  EXPECT_TRUE(messages.empty());

  // Reopened to show that the slot is drawn from the file and not from what the form remembered.
  tc_prog& r = ouvre();
  EXPECT_EQ(r.bt_prog2[5].tooltip(), "/APLPLAPP/");
}

TEST_F(TouchesFonction, PendingFunctionReplacesAndEraseModeAsksFirst) {
  tc_prog& t = ouvre();
  // Slots from 50 up belong to this page, while the form opens on the other one.
  ui::Driver(t).click("Command1");
  // A filled slot replaced without a question.
  choisit(t, 0);
  clique(t, 50 + 3);
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(txt::starts_with(record_touche(54).zone_infos, "096:Facture"));

  struct Cas {
    const char* reponse;
    bool efface;
  };
  // The refusal has to run first: it leaves slot 50 filled, which the accepted erasure then needs.
  for (const Cas& c : {Cas{"#NON#", false}, Cas{"", true}}) {
    SCOPED_TRACE(c.reponse);
    messages.clear();
    const std::string avant = octets_touche(51);
    ui::Driver(t).click("bt_prog", 1);
    EXPECT_EQ(t.label25.caption(), "(Effacer)");
    // Queued before the click, because the question is asked and answered inside it.
    reponses.push_back(c.reponse);
    clique(t, 50);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Confirmez l'effacement du bouton ?");
    if (c.efface) {
      // An erased zone is written as blanks over its full width, so nothing of the old row remains
      // behind.
      EXPECT_EQ(record_touche(51).zone_infos, std::string(101, ' '));
      EXPECT_EQ(t.li_prog2[50].caption(), "");
      EXPECT_EQ(t.lj_prog2[50].caption(), "");
      EXPECT_EQ(t.label25.caption(), "");
    } else {
      EXPECT_EQ(octets_touche(51), avant);
      EXPECT_EQ(t.li_prog2[50].caption(), "Facture");
    }
  }
  // An empty slot in erase mode only clears the pending state.
  messages.clear();
  ui::Driver(t).click("Command2");
  ui::Driver(t).click("bt_prog", 1);
  clique(t, 12);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(t.label25.caption(), "");
  EXPECT_TRUE(txt::trim(record_touche(13).zone_infos).empty());
}

TEST_F(TouchesFonction, ATableThatCannotBeReopenedKeepsThePendingFunctionAndSaysSo) {
  tc_prog& t = ouvre();
  choisit(t, 0);
  // The table gone from the folder and a folder in its place: it cannot be opened again.
  bbignote::ferme_commandes_programmables();
  std::filesystem::remove(chemin_table());
  // A directory under the table's name defeats even an open that would create a missing file,
  // which removal alone would not.
  std::filesystem::create_directory(chemin_table());
  clique(t, 7);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("ne peut pas être ouverte"), std::string::npos);
  EXPECT_FALSE(g.rg_ligne_fonction.empty());
  EXPECT_EQ(t.label25.caption(), "Facture");
  // The slot is not drawn when the write could not happen, so the screen never shows a key the
  // file lacks.
  EXPECT_EQ(t.li_prog2[7].caption(), "");
}

// The dialog on one catalogue row: `geste` acts, "Suite" closes; the row as handed back.
class ParametresTouche : public TouchesFonction {
 protected:
  // Runs the dialog without the designer: the row goes in through the global, the dialog rewrites
  // it there, and it is returned. `item` counts from 1. Capturing `geste` by reference works
  // because show_modal ends before this method does.
  std::string regle(int item, const std::function<void(genprogg&, ui::Driver&)>& geste) {
    g.rg_ligne_fonction = catalogue_fonctions()[static_cast<size_t>(item - 1)];
    host->respond("genprogg", [&geste](ui::Driver& d) {
      geste(ui::the<genprogg>(), d);
      d.click("bt_prog", 0);
    });
    ui::the<genprogg>().show_modal();
    return g.rg_ligne_fonction;
  }
};

TEST_F(ParametresTouche, ValuesLabelsAndIconsAsStored) {
  struct Cas {
    int item;
    const char* libelle;  // typed into Text1; nullptr leaves it
    const char* valeur;   // typed into Text2; nullptr leaves it
    const char* colonnes_1_36;
  };
  // The value shares columns 26 to 30 with the first key part. Item 19 falls back to 01 for 0, 21,
  // empty or non-numeric text; longer values are cut to 5 characters and labels to 20. Item 2
  // carries no value, so the 99 must not overwrite its "Alt+".
  const Cas cas[] = {
      {19, nullptr, "0", "119:Choix Utilis.       :01   :     "},
      {19, nullptr, "21", "119:Choix Utilis.       :01   :     "},
      {19, nullptr, "", "119:Choix Utilis.       :01   :     "},
      {19, nullptr, "abc", "119:Choix Utilis.       :01   :     "},
      {19, nullptr, "5", "119:Choix Utilis.       :5    :     "},
      {69, nullptr, "ABCDEFG", "092:Text Progr.         :ABCDE:     "},
      {50, "Remise 10", "10", "054:Remise 10           :10   :     "},
      {1, "ABCDEFGHIJKLMNOPQRSTUVWXY", nullptr, "096:ABCDEFGHIJKLMNOPQRST:F10  :     "},
      {2, nullptr, "99", "046:Articles            :Alt+ :F4   "},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.item) + (c.valeur ? std::string(" ") + c.valeur : ""));
    const std::string ligne = regle(c.item, [&c](genprogg& d, ui::Driver&) {
      if (c.libelle) d.Text1.set_text(c.libelle);
      // nullptr and "" differ: the first leaves the proposed value, the second empties the field.
      if (c.valeur) d.Text2.set_text(c.valeur);
    });
    EXPECT_EQ(txt::left(ligne, 36), c.colonnes_1_36);
    EXPECT_EQ(txt::instr(ligne, "|"), 0);
  }
  // "%" cannot be typed into the value.
  const std::string remise = regle(50, [](genprogg& d, ui::Driver& dr) {
    EXPECT_TRUE(d.Text2.visible());
    EXPECT_EQ(d.Label5.caption(), " Taux de remise");
    // Typed through the driver, as the refusal concerns keys struck: of 1, % and 5 the field keeps
    // "15".
    dr.focus("Text2").type("1%5");
    EXPECT_EQ(d.Text2.text(), "15");
  });
  EXPECT_EQ(txt::mid(remise, 26, 5), "15   ");
  // An ordinary function shows no value field.
  regle(4, [](genprogg& d, ui::Driver&) { EXPECT_FALSE(d.Text2.visible() || d.Label5.visible()); });
}

TEST_F(ParametresTouche, ATariffKeyNamesTheFirstTariffUnlessAnotherIsClicked) {
  const std::string sans_clic = regle(51, [](genprogg& d, ui::Driver&) {
    // A failed ASSERT leaves this lambda alone; "Suite" is still clicked, so the modal dialog
    // closes.
    ASSERT_EQ(d.Combo1.list_count(), 2);
    EXPECT_EQ(txt::trim(d.Combo1.list(0)), "Tarif Jour");
    EXPECT_EQ(txt::trim(d.Combo1.list(1)), "Tarif Nuit");
    EXPECT_TRUE(d.Combo1.visible());
    EXPECT_FALSE(d.Text1.visible());
  });
  EXPECT_EQ(txt::left(sans_clic, 36), "079:Tarif Jour          :Choix:Tarif");
  const std::string clic = regle(51, [](genprogg& d, ui::Driver&) { d.Combo1.set_list_index(1); });
  EXPECT_EQ(txt::mid(clic, 5, 20), txt::pad_right("Tarif Nuit", 20));

  // No tariff named: the list stays hidden and the label is typed.
  modiutarffi::fichier_niveaux().close();
  {
    recfile::File f(recfile::resolve(fichier_donnees(modiutarffi::nom_niveaux)), 64);
    // Records 2 and 3 hold the two names listed above; both must be blank for the list to come out
    // empty. The enclosing block closes the file before the dialog reads it.
    for (long r = 2; r <= 3; ++r) {
      enr_niveau_tarif n = enr_niveau_tarif::read(f, r);
      n.nom.clear();
      ASSERT_TRUE(n.write(f, r));
    }
  }
  const std::string libre = regle(51, [](genprogg& d, ui::Driver&) {
    EXPECT_EQ(d.Combo1.list_count(), 0);
    EXPECT_FALSE(d.Combo1.visible());
    EXPECT_TRUE(d.Text1.visible() && d.Text1.enabled());
    d.Text1.set_text("Tarif Soir");
  });
  EXPECT_EQ(txt::left(libre, 36), "079:Tarif Soir          :Choix:Tarif");
}

TEST_F(ParametresTouche, IconsComeFromTheProposedOnesOrOnceFromTheWholeLibrary) {
  // "Tous" twice: the proposed icons, then the library once (icon 216 last).
  regle(5, [](genprogg& d, ui::Driver& dr) {
    for (int fois = 0; fois < 2; ++fois) dr.click("bt_prog", 1);
    // Three proposed icons fill cells 0 to 2, so library icon k sits in cell 3 + k. Icon 216 is
    // cell 219: row 36, column 3, at six cells a row.
    const int dernier = 3 + 216;
    EXPECT_EQ(d.icone_cellule(dernier / 6, dernier % 6), 216);
    // Had the second click added the library again, this cell and those after it would hold more
    // icons.
    EXPECT_EQ(d.icone_cellule((dernier + 1) / 6, (dernier + 1) % 6), 0);
    EXPECT_EQ(d.icone_cellule(0, 3), 0);  // the library starts with icon 0...
    // An empty cell also reads 0, so it is this 1 that proves the library starts in cell 3.
    EXPECT_EQ(d.icone_cellule(0, 4), 1);
  });
  // A cell without icon, or icon 000 of "Ticket Provisoire", changes nothing.
  const std::string vide = regle(5, [](genprogg&, ui::Driver& dr) { dr.click_cell("g1", 2, 5); });
  EXPECT_EQ(txt::left(vide, 3), "144");
  const std::string provisoire = regle(8, [](genprogg& d, ui::Driver& dr) {
    EXPECT_EQ(d.Label6.caption(), "063|000|");
    dr.click_cell("g1", 0, 1);
  });
  EXPECT_EQ(txt::left(provisoire, 3), "063");
  // A row without proposed icons lists its own only.
  regle(35, [](genprogg& d, ui::Driver&) {
    EXPECT_EQ(d.Label6.caption(), "072|");
    EXPECT_EQ(d.icone_cellule(0, 1), 0);
  });
}

}  // namespace
