// The quick-key editor: its layout in both widths, the family drawing, the page clicks, the fonts
// panel and the bulk commands (blanking a family, refreshing the prices, the time-of-day buttons,
// the other page of a sub-category); the placements on the keys, the tools, the hand-over to the
// detail screen, the article and macro lists and the sub-categories.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/CAIS_INI_fichiers.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/bbignote.h"
#include "common/datafiles/gesart.h"
#include "common/datafiles/mm_ficajo.h"
#include "common/framework/images.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "common/setup/qzcoo.h"
#include "common/startup/CAISSE_demarrage.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/inter_logg.h"
#include "common/stores/m_switchi.h"
#include "platform/print/printer.h"
#include "platform/sys/sys.h"
#include "platform/ui/headless.h"
#include "platform/ui/pointers.h"
#include "tests/support/tempdir.h"
#include "till/look_and_setup/ges_touc.h"
#include "till/look_and_setup/touches_editeur.h"

namespace {

// Stands for the key detail screen, which another part of the till provides: the tests answer it.
class DetailToucheEssai : public ui::Form {
 public:
  // The name matches the one under which SetUp registers the screen and its answering handler, so
  // code that opens "detabout" reaches this form and the handler closes it.
  DetailToucheEssai() : ui::Form("detabout") {}
};

// What the detail screen was handed.
struct RemiseDetail {
  // Both lines are copied from the globals before the test's `detail` action runs. They therefore
  // show what the editor handed over, not what the detail screen made of it.
  enr_article fiche;
  std::string mode, base;
};

using OutilEditeur = ges_touc::Outil;

// Each test runs against its own temporary folders, freshly reset globals and a fixed clock. The
// helpers write records straight into the data files, `ouvre` plays a gesture on the modal editor,
// and the test then reads the files back. The message boxes and the detail screen are answered by
// the handlers set in SetUp, which note what was shown.
class EditeurTouches : public ::testing::Test {
 protected:
  // Declared before `host`, so the folders outlive it: members are destroyed in reverse order, and
  // the screens go before the directories they may still refer to.
  testsupport::TempDir data, prog, bin;
  ui::HeadlessScope host;
  std::vector<std::string> messages;
  // What the "doubleoui" screen leaves in g.msg_texte when it closes. "OUI" confirms; the tests
  // use an empty text as the refusal.
  std::string reponse_double = "OUI";
  // The message box's answers, one a showing: a text typed into its field ("<Vide>" empties it)
  // then Enter, or "<Esc>"; Enter alone when none is left.
  std::deque<std::string> saisies;
  // The detail screen: what it was handed, and what it does to the record before it closes.
  std::vector<RemiseDetail> remises;
  std::function<void()> detail = [] {};

  void SetUp() override {
    print::ensure_application();
    // The globals outlive a test, so they are reset before the folders are set. The page, the last
    // family pressed or the screen width of an earlier test would otherwise change what the editor
    // opens on.
    g = Globals{};
    g.chemin_donnees = data.path();
    g.chemin_programme = prog.path();
    // The parameters come after the two folders are set, because the files are looked for there. A
    // failed ASSERT here ends SetUp at once and the test body is not run.
    ASSERT_TRUE(CAIS_INI::ouvre_parametres());
    m_switchi::charge_switchs();
    sys::set_bin_folder(bin.path());
    // A fixed 5 March 2024, so that dates written by the code can be compared as text: a
    // sub-category created in a test carries "03-05-2024", month first.
    dates::set_clock([] { return dates::DateTime{dates::Date{2024, 3, 5}, 10, 20, 30}; });
    // The text is noted before the answer is given, so `messages` keeps the boxes in the order
    // shown, cancelled ones included. The -1 goes with the handlers that serve several showings in
    // one test; `ouvre` sets its own without it, at each opening.
    host->respond("form97", [this](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      std::string r;
      if (!saisies.empty()) {
        r = saisies.front();
        saisies.pop_front();
      }
      if (r == "<Esc>") {
        d.key(ui::vbKeyEscape);
        return;
      }
      // An empty answer leaves the field as the box offered it, so Enter accepts the default. That
      // is why emptying the field needs the separate word "<Vide>".
      if (!r.empty() && d.visible("Text2")) d.control("Text2").set_text(r == "<Vide>" ? "" : r);
      d.key(ui::vbKeyReturn);
    }, -1);
    CAISSE::enregistre_ecran("detabout", [] { ui::the<DetailToucheEssai>().show_modal(); });
    host->respond("detabout", [this](ui::Driver& d) {
      // The copy must come before `detail()`, which may change g.fiche_article: the tests check
      // the record handed over and the record written afterwards separately.
      remises.push_back({g.fiche_article, g.texte_travail, g.texte_travail_2});
      detail();
      d.form().unload();
    }, -1);
    // This screen returns its answer through g.msg_texte, the same global that brought the
    // question, so the question has to be saved before it is overwritten.
    host->respond("doubleoui", [this](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      g.msg_texte = reponse_double;
      d.form().unload();
    }, -1);
    ASSERT_TRUE(CAIS_INI::ouvre_touches_rapides());
    const char* noms[] = {"Viennoiseries", "Pains", "Boissons"};
    for (int j = 0; j < 3; ++j) {
      enr_article f;
      // The spaces around the names are deliberate: the titles are expected without them, as in
      // "Touches rapides : Viennoiseries". Family j is record j + 2, so family A is record 2.
      f.designation = std::string("  ") + noms[j] + " ";
      f.write(CAIS_INI::fichier_touches_rapides(), j + 2);
    }
    CAIS_INI::fichier_touches_rapides().close();
  }
  void TearDown() override {
    // The screen goes first, while its files, parameters and clock are still in place; the files
    // are closed after it and the parameters last.
    if (ecran().loaded()) ecran().unload();
    CAISSE::enregistre_ecran("detabout", nullptr);
    // One test registers a "lisar2" that refers to a local variable of its own. Left in place, it
    // would refer to a variable that no longer exists once that test is over.
    CAISSE::enregistre_ecran("lisar2", nullptr);
    qzcoo::ferme_fichier_macros();
    CAIS_INI::fichier_touches_multiples().close();
    dates::set_clock(nullptr);
    sys::set_bin_folder("");
    CAISSE::ferme_touches_famille();
    CAIS_INI::fichier_touches_rapides().close();
    gesart::ferme_fichier_articles();
    bbignote::ferme_fichiers();
    CAIS_INI::ferme_parametres();
  }
  static ges_touc& ecran() { return ui::the<ges_touc>(); }
  // Key records n of family file `lettre`, named "<lettre><n>".
  static void remplit(const std::string& lettre, int premier, int dernier) {
    // The family file opened is the one named by g.famille_touches, so this helper leaves that
    // global changed. The editor sets it back to "a" when it opens; a test that checks the letter
    // has to read it before calling a helper of this kind.
    g.famille_touches = lettre;
    ASSERT_TRUE(CAISSE::ouvre_touches_famille());
    for (int n = premier; n <= dernier; ++n) {
      // Reading before writing keeps the fields not set here. Captions such as "a26" carry their
      // record number, so a caption on screen tells which record a key shows.
      enr_article r = enr_article::read(CAISSE::fichier_touches_famille(), n);
      r.reference = "R" + std::to_string(n);
      r.designation = lettre + std::to_string(n);
      r.write(CAISSE::fichier_touches_famille(), n);
    }
    CAISSE::ferme_touches_famille();
  }
  // Reads a key back from the file, by record number and not by key number: key i of a page is
  // record i + 2, plus 24 on the second page. It also changes g.famille_touches.
  static enr_article touche(const std::string& lettre, int n) {
    g.famille_touches = lettre;
    CAISSE::ouvre_touches_famille();
    const enr_article r = enr_article::read(CAISSE::fichier_touches_famille(), n);
    CAISSE::ferme_touches_famille();
    return r;
  }
  // Article n (record n + 1) and its companion with the key colour digit.
  static void article(int32_t n, const std::string& reference, const std::string& nom, double prix = 1,
                      const std::string& couleur = " ") {
    // The article files stay open from one call to the next and are closed in TearDown.
    // ASSERT_TRUE leaves just this helper on failure: the test is marked failed but goes on.
    if (!gesart::fichier_articles().is_open()) {
      ASSERT_TRUE(gesart::ouvre_fichier_articles());
    }
    enr_article a;
    a.reference = reference;
    a.designation = nom;
    a.prix_vente = prix;
    a.date_entree = "02-01-2024";
    ASSERT_TRUE(a.write(gesart::fichier_articles(), n + 1));
    enr_article_ext e;
    e.reference = reference;
    // The colour digit lives in the companion record, which has the same record number as the
    // article. Both must be written for the editor to find the article's colour.
    ecrit_sous_champ(e.zone_options, options_article::couleur_touche, couleur);
    ASSERT_TRUE(e.write(gesart::fichier_articles_ext(), n + 1));
    enr_article h = enr_article::read(gesart::fichier_articles(), 1);
    // Record 1 is the header, and its count is raised but not lowered. Articles can thus be
    // written in whatever order: 8 then 5 leaves a count of 8, and article 8 stays within it.
    if (h.nb_fiches < n) h.nb_fiches = n;
    ASSERT_TRUE(h.write(gesart::fichier_articles(), 1));
  }
  // Replaces the whole record, unlike `remplit`: a field left unset in `r` overwrites whatever the
  // key held.
  static void ecrit_touche(const std::string& lettre, int n, const enr_article& r) {
    g.famille_touches = lettre;
    ASSERT_TRUE(CAISSE::ouvre_touches_famille());
    ASSERT_TRUE(r.write(CAISSE::fichier_touches_famille(), n));
    CAISSE::ferme_touches_famille();
  }
  static enr_article famille(int j) {
    CAIS_INI::ouvre_touches_rapides();
    const enr_article r = enr_article::read(CAIS_INI::fichier_touches_rapides(), j + 2);
    CAIS_INI::fichier_touches_rapides().close();
    return r;
  }
  // Sub-categories: the header's number and the records named, key first.
  static void sous_categories(int32_t dernier, const std::vector<std::pair<std::string, std::string>>& fiches) {
    ASSERT_TRUE(CAIS_INI::ouvre_touches_multiples());
    recfile::File& f = CAIS_INI::fichier_touches_multiples();
    enr_memo_court h = enr_memo_court::read(f, 1);
    h.numero = dernier;
    ASSERT_TRUE(h.write(f, 1));
    for (size_t k = 0; k < fiches.size(); ++k) {
      enr_memo_court r = enr_memo_court::read(f, static_cast<long>(k) + 2);
      r.cle = fiches[k].first;
      r.texte = fiches[k].second;
      ASSERT_TRUE(r.write(f, static_cast<long>(k) + 2));
    }
    f.close();
  }
  // Number 0 falls on record 1, so the tests use sous_categorie(0) to read the header's last
  // number.
  static enr_memo_court sous_categorie(int n) {
    CAIS_INI::ouvre_touches_multiples();
    const enr_memo_court r = enr_memo_court::read(CAIS_INI::fichier_touches_multiples(), n + 1);
    CAIS_INI::fichier_touches_multiples().close();
    return r;
  }
  // Clicks the line of `liste` that carries `numero`.
  static void clique_ligne(ui::ListBox& liste, int numero) {
    // Lines are found by the number they carry, since their position depends on the order of the
    // list. A missing number is reported as a failure without stopping the test.
    for (int i = 0; i < liste.list_count(); ++i)
      if (liste.item_data(i) == numero) {
        // A click on the line chosen already is still a click.
        if (liste.list_index() == i) liste.user_click();
        else liste.set_list_index(i);
        return;
      }
    ADD_FAILURE() << "pas de ligne " << numero;
  }
  static std::vector<int> numeros(const ui::ListBox& liste) {
    std::vector<int> v;
    for (int i = 0; i < liste.list_count(); ++i) v.push_back(liste.item_data(i));
    // Sorted, so that the comparisons are about which lines are present and not about the order
    // shown.
    std::sort(v.begin(), v.end());
    return v;
  }
  // A right click as a window gives it: press, release, then the click.
  static void droit(ui::Label& l) {
    // The click that ends a right press matters: it reaches the same handler as a left click, and
    // the editor must not place a pending article with it.
    const ui::MouseArgs m{ui::vbRightButton, 0, 100, 100};
    l.on_mouse_down(m);
    l.on_mouse_up(m);
    l.user_click();
  }
  // The press alone is enough for a family key, which acts when the button goes down. Placement on
  // the small keys is tested through a click instead.
  static void gauche(ui::Label& l) { l.on_mouse_down(ui::MouseArgs{ui::vbLeftButton, 0, 100, 100}); }
  // Opens the editor and returns once it is closed, so `geste` can fill the caller's locals by
  // reference. Whatever concerns the live screen has to be read inside `geste`. A failed ASSERT in
  // there leaves just the lambda, and the screen is still unloaded.
  void ouvre(const std::function<void(ui::Driver&)>& geste) {
    host->respond("ges_touc", [&](ui::Driver& d) {
      geste(d);
      // Some gestures close the screen themselves, such as buttons 2 and 16. In the other cases
      // the modal loop would not end without this unload.
      if (d.form().loaded()) d.form().unload();
    });
    ecran().show_modal();
  }
};

TEST_F(EditeurTouches, TheOpeningShowsFamilyAOnThePageTheCallerLeft) {
  // Records 2 to 49 are 48 keys: two pages of 24 in the normal width, a single page of 48 in the
  // wide one.
  remplit("a", 2, 49);
  for (auto [large, gauche9, nombre] : {std::tuple{0, 11890, 24}, std::tuple{1, 11860, 48}}) {
    g.mode_ecran_large = static_cast<int16_t>(large);
    g.decalage_page_touches = 0;
    std::string titre, derniere;
    int x9 = 0, y9 = 0, x7 = 0, y7 = 0, fin = 0, largeur = 0;
    // The starting values are the wrong ones, so the test fails if the gesture does not run.
    bool derniere_montree = false, au_dela = true;
    // `nombre` is a structured binding, which not every compiler lets a default capture reach; the
    // init-capture gives the lambda an ordinary reference to it.
    ouvre([&, &nombre = nombre](ui::Driver&) {
      titre = ecran().Label1.caption();
      x9 = ecran().btraf[9].left();
      y9 = ecran().btraf[9].top();
      x7 = ecran().btt_fam[7].left();
      y7 = ecran().btt_fam[7].top();
      fin = ecran().bt_prog[2].left();
      largeur = ecran().width();
      derniere = ecran().btrap[nombre - 1].caption();
      derniere_montree = ecran().btraf[nombre - 1].visible();
      // In the normal width, key 24 must be hidden. In the wide one all 48 are in use, and the
      // first condition keeps index 48 from being read.
      au_dela = nombre < 48 && ecran().btraf[nombre].visible();
    });
    EXPECT_EQ(titre, "Touches rapides : Viennoiseries");
    EXPECT_EQ(g.famille_touches, "a");
    EXPECT_EQ(x9, gauche9);
    EXPECT_EQ(y9, 2700);
    EXPECT_EQ(x7, 3350);
    EXPECT_EQ(y7, 7470);
    // The last key, nombre - 1, shows record nombre - 1 + 2: "a25" in the normal width and "a49"
    // in the wide one.
    EXPECT_EQ(derniere, "a" + std::to_string(nombre + 1));
    EXPECT_TRUE(derniere_montree);
    EXPECT_FALSE(au_dela);
    EXPECT_EQ(fin, large ? 18900 : 14160);
    EXPECT_EQ(largeur, large ? 20490 : 15360);
    // -1 in both slots means no background is armed; arming swatch 3 puts 3 in slot 1.
    EXPECT_EQ(g.etat_touches[1], -1);
    EXPECT_EQ(g.etat_touches[2], -1);
  }
  g.mode_ecran_large = 0;
  // A page offset left by the caller is kept at the opening: key 0 shows record 0 + 2 + 24 = 26.
  g.decalage_page_touches = 24;
  std::string premiere;
  ouvre([&](ui::Driver&) { premiere = ecran().btrap[0].caption(); });
  EXPECT_EQ(premiere, "a26");
}

TEST_F(EditeurTouches, FamilyKeysShowTheirIconTheirColourOrTheirOwnPicture) {
  // Each source has its own width, and that is how the test tells them apart: 11 for the icon, 7
  // for the family's own picture, 40 + n for swatch n. The icon is looked for in the program
  // folder and the picture in the data folder.
  pic::Picture(11, 5, 0x0000FF).save_bmp(prog.file("w_ic0012.bmp"));
  pic::Picture(7, 5, 0x00FF00).save_png(data.file("fam.png"));
  ASSERT_TRUE(CAIS_INI::ouvre_touches_rapides());
  auto famille = [](int j, int16_t icone, int32_t couleur, const std::string& image) {
    enr_article f = enr_article::read(CAIS_INI::fichier_touches_rapides(), j + 2);
    f.premier_tarif = icone;
    f.no_composition = couleur;
    // The picture's marker sits at offset 70 of the text, with the file name right behind it, so
    // the description has to be padded to exactly 70 characters.
    f.zone_infos = std::string(70, ' ') + (image.empty() ? "" : "#G#" + image);
    f.write(CAIS_INI::fichier_touches_rapides(), j + 2);
  };
  famille(0, 12, 0, "");
  famille(1, 0, 3, "");
  // This family has an icon, a colour and a picture all at once, which settles the precedence: the
  // picture wins.
  famille(2, 12, 3, "fam.png");
  CAIS_INI::fichier_touches_rapides().close();
  for (int n = 20; n < 30; ++n) ressources().bt_coul[n].set_picture(pic::Picture(40 + n, 4, 0x00FFFF));
  std::vector<std::string> legendes;
  std::vector<int> largeurs;
  ouvre([&](ui::Driver&) {
    for (int j = 0; j < 3; ++j) {
      legendes.push_back(ecran().btt_rap[j].caption());
      largeurs.push_back(ecran().btt_fam[j].picture().width());
    }
  });
  EXPECT_EQ(legendes, (std::vector<std::string>{"", "Pains", ""}));
  // Colour 3 is swatch 20 + 3 = 23, hence the width 40 + 23 = 63. The name stays on the coloured
  // key alone; an icon or a picture takes its place on the other two.
  EXPECT_EQ(largeurs, (std::vector<int>{11, 63, 7}));
}

TEST_F(EditeurTouches, LeftClicksOnAFamilyTurnItsPages) {
  remplit("a", 2, 49);
  remplit("b", 2, 3);
  struct Pas {
    int famille;
    const char* premiere;  // caption of the page's first key
    const char* lettre;
  };
  for (int large : {0, 1}) {
    g.mode_ecran_large = static_cast<int16_t>(large);
    g.decalage_page_touches = 0;
    // 0 stands for no family pressed yet. The first press on A therefore shows its first page,
    // although A is already on screen, and it takes a second press to turn to the next one.
    g.derniere_famille_rapide = 0;
    // In the normal width, pressing the same family again alternates records 2 and 26. Changing
    // family goes back to the first page: B starts at "b2" although A was on its second. Family 19
    // is "t", which has no keys, so its first caption is empty. In the wide width there is no
    // second page to turn to.
    const std::vector<Pas> pas = large == 0 ? std::vector<Pas>{{0, "a2", "a"}, {0, "a26", "a"}, {0, "a2", "a"},
                                                               {0, "a26", "a"}, {1, "b2", "b"}, {19, "", "t"}}
                                            : std::vector<Pas>{{0, "a2", "a"}, {0, "a2", "a"}, {1, "b2", "b"}};
    ouvre([&](ui::Driver&) {
      // Shown by hand, so that the check below proves that a family press hides it.
      ecran().masque[0].set_visible(true);
      for (const Pas& p : pas) {
        ecran().btt_rap[p.famille].on_mouse_down(ui::MouseArgs{ui::vbLeftButton, 0, 100, 100});
        EXPECT_EQ(ecran().btrap[0].caption(), p.premiere) << large << " " << p.famille;
        EXPECT_EQ(g.famille_touches, p.lettre);
        EXPECT_EQ(g.derniere_famille_rapide, p.famille + 1);
        EXPECT_FALSE(ecran().masque[0].visible());
        EXPECT_FALSE(ecran().bt_prog[18].visible());
      }
      if (large == 1) {
        EXPECT_EQ(g.decalage_page_touches, 0);
      }
    });
  }
  g.mode_ecran_large = 0;
  // The test writes no key for family t: the press that showed it was enough to create its file.
  EXPECT_TRUE(std::filesystem::exists(data.file("w_cait48.wdo")));
}

TEST_F(EditeurTouches, TheFontsPanelWritesTheFontsRecordAndDressesTheCaptions) {
  g.format_montant = "0.00";
  g.police_touches = "Arial";
  g.taille_police_touches = 11;
  std::vector<std::string> noms, tailles;
  int haut = 0, gauche = 0;
  std::string rapide_nom;
  ouvre([&](ui::Driver& d) {
    d.click("bt_prog", 0);
    for (int i = 0; i < ecran().Combo1.list_count(); ++i) noms.push_back(ecran().Combo1.list(i));
    for (int i = 0; i < ecran().Combo4.list_count(); ++i) tailles.push_back(ecran().Combo4.list(i));
    haut = ecran().Frame2.top();
    gauche = ecran().Frame2.left();
    rapide_nom = ecran().Combo1.text();
    ecran().Combo1.set_text("Tahoma");
    // Combo1 and Combo2 get a click after their text, whereas Combo3 and Combo4 get the text
    // alone. Their values are expected in the record all the same, so validating has to read what
    // the boxes hold.
    ecran().Combo1.on_click();
    ecran().Combo2.set_text("12.00");
    ecran().Combo2.on_click();
    ecran().Combo3.set_text("Courier");
    ecran().Combo4.set_text("9.00");
    // At 15 twips a pixel, this is the point 5, 5 of the palette. Red is the low byte of the
    // colour, so the value expected is 255.
    ecran().Picture1.on_mouse_down(ui::MouseArgs{ui::vbLeftButton, 0, 5 * 15, 5 * 15});  // the red swatch
    d.click("bt_prog", 10);
    EXPECT_FALSE(ecran().Frame2.visible());
    EXPECT_EQ(ecran().btrap[3].font().name, "Tahoma");
    EXPECT_EQ(ecran().btt_rap[3].font().name, "Courier");
  });
  std::vector<std::string> imprimante;
  // The expected list is the printer's own, in its order, keeping the first of each repeated name.
  for (const std::string& n : print::current().fonts())
    if (std::find(imprimante.begin(), imprimante.end(), n) == imprimante.end()) imprimante.push_back(n);
  EXPECT_EQ(noms, imprimante);
  EXPECT_EQ(tailles, (std::vector<std::string>{"8.00", "9.00", "10.00", "11.00", "12.00", "13.00", "14.00"}));
  EXPECT_EQ(haut, 2040);
  // The panel is centred on the normal width: 15360 / 2 = 7680, less half of its own 10815. The
  // integer division drops the half, giving 7680 - 5407 = 2273.
  EXPECT_EQ(gauche, 7680 - 10815 / 2);
  EXPECT_EQ(rapide_nom, "Arial");
  ASSERT_TRUE(bbignote::ouvre_editions());
  const std::string t = bbignote::lit_edition(8).texte;
  bbignote::ferme_editions();
  // The record has fixed columns: the marker at 0, nine colour digits at 39, the keys' size and
  // font at 49, the families' at 149. Columns 3 to 38 stay blank. A shift in one of them would
  // make the settings unreadable at the next start.
  EXPECT_EQ(t.substr(0, 3), "#F#");
  EXPECT_EQ(t.substr(39, 9), "000000255");
  EXPECT_EQ(t.substr(49, 14), "0012.00:Tahoma");
  EXPECT_EQ(t.substr(149, 15), "0009.00:Courier");
  EXPECT_EQ(txt::trim(t.substr(3, 36)), "");
  // Validating also updates the globals, so the new fonts apply without reading the record again.
  EXPECT_EQ(g.police_touches, "Tahoma");
  EXPECT_FLOAT_EQ(g.taille_police_touches, 12);
  EXPECT_EQ(g.couleur_police_touches, 255);
  EXPECT_EQ(g.police_familles, "Courier");
}

TEST_F(EditeurTouches, TheFontsPanelsCancelSavesNothing) {
  ouvre([&](ui::Driver& d) {
    d.click("bt_prog", 0);
    d.click("bt_prog", 11);
    EXPECT_FALSE(ecran().Frame2.visible());
  });
  ASSERT_TRUE(bbignote::ouvre_editions());
  // The data folder is new for this test, so record 8 holds text just when something has written
  // it: a blank one shows that nothing was saved.
  EXPECT_EQ(txt::trim(bbignote::lit_edition(8).texte), "");
  bbignote::ferme_editions();
}

TEST_F(EditeurTouches, CancelBlanksTheWholeFamilyOnlyOnOui) {
  for (const char* reponse : {"", "OUI"}) {
    reponse_double = reponse;
    g.famille_touches = "c";
    ASSERT_TRUE(CAISSE::ouvre_touches_famille());
    // One record more than the family wipe covers: records 2 to 50 are blanked and 51 must stay as
    // it was.
    for (int n = 2; n <= 51; ++n) {
      enr_article r;
      r.reference = "REF";
      r.designation = "Nom";
      r.date_sortie = "#10:12";
      r.date_entree = "FORCE";
      r.zone_infos = "Texte";
      r.nb_fiches = 7;
      r.prix_vente = 2.5;
      r.prix_achat = 3;
      r.no_memo_notes = 4;
      r.write(CAISSE::fichier_touches_famille(), n);
    }
    CAISSE::ferme_touches_famille();
    ouvre([&](ui::Driver& d) {
      ecran().btt_rap[2].on_mouse_down(ui::MouseArgs{ui::vbLeftButton, 0, 0, 0});
      // With the second page on show, the wipe must still reach the first. Records 2, 26 and 50
      // are checked below: the first of each page, then the last one wiped.
      ecran().btt_rap[2].on_mouse_down(ui::MouseArgs{ui::vbLeftButton, 0, 0, 0});  // page 2
      d.click("bt_prog", 3);
    });
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "Confirmez l'annulation des touches rapides de cette famille ?");
    for (int n : {2, 26, 50}) {
      const enr_article r = touche("c", n);
      if (*reponse) {
        EXPECT_EQ(txt::trim(r.reference + r.designation + r.date_sortie + r.date_entree + r.zone_infos), "") << n;
        EXPECT_EQ(r.nb_fiches, 0);
        EXPECT_EQ(r.prix_vente, 0);
        EXPECT_EQ(r.no_memo_notes, 0);
      } else {
        EXPECT_EQ(txt::trim(r.reference), "REF");
      }
      // prix_achat is outside the wipe, so it is expected unchanged after a refusal and after a
      // confirmation alike.
      EXPECT_EQ(r.prix_achat, 3);
    }
    EXPECT_EQ(txt::trim(touche("c", 51).reference), "REF");
  }
}

TEST_F(EditeurTouches, TheRefreshTakesTheCardsPricesIntoTheFamiliesKeys) {
  X_CAIS_22::ouvre_index();
  ASSERT_TRUE(gesart::ouvre_fichier_articles());
  bool cree = false;
  // The action fills in the article as it is created; the function's result must be above 0 for
  // the article to exist.
  ASSERT_GT(GES_ART::trouve_ou_cree_article("CROIS", cree, [](enr_article& a) {
    a.designation = "Croissant";
    a.prix_vente = 1.2;
  }), 0);
  auto cle = [](const std::string& lettre, int n, const std::string& reference, const std::string& texte) {
    g.famille_touches = lettre;
    ASSERT_TRUE(CAISSE::ouvre_touches_famille());
    enr_article r;
    r.reference = reference;
    r.designation = "Mon croissant";
    r.prix_vente = 0.9;
    r.zone_infos = texte;
    r.write(CAISSE::fichier_touches_famille(), n);
    CAISSE::ferme_touches_famille();
  };
  const std::string image = std::string(70, ' ') + "#G#crois.png";
  // "Croissant (Tarif : 0.90)" is 24 characters long, so dropping 24 of the 70 leading spaces of
  // `image` keeps the marker at offset 70.
  cle("b", 5, "CROIS", "Croissant (Tarif : 0.90)" + image.substr(24));
  // Record 201 lies far beyond the 48 keys of the editor's pages: the refresh has to go through
  // the rest of the file as well.
  cle("t", 201, "CROIS", "");
  // A reference starting with "#SG#" calls a sub-category and is no article, so its text must come
  // through unchanged.
  cle("a", 3, "#SG#0007", "Appelle la sous-catégorie X");
  // The sub-category file "x0007" and the time-of-day file "z" hold the same article, but the
  // refresh is limited to the families and leaves their 0.90.
  cle("x0007", 2, "CROIS", "");
  cle("z", 2, "CROIS", "");
  bool fermee = false;
  ouvre([&](ui::Driver& d) {
    d.click("bt_prog", 16);
    fermee = !d.form().loaded();
  });
  EXPECT_TRUE(fermee);
  EXPECT_EQ(g.etat_touches[4], 98);
  const enr_article b5 = touche("b", 5);
  // The price is kept twice on a key, as a number and inside the text, and both must move
  // together. The caption and the picture belong to the key, not to the article, and stay.
  EXPECT_DOUBLE_EQ(b5.prix_vente, 1.2);
  EXPECT_EQ(txt::rtrim(b5.zone_infos.substr(0, 70)), "Croissant (Tarif : 1.20)");
  EXPECT_EQ(txt::trim(b5.zone_infos.substr(70)), "#G#crois.png");
  EXPECT_EQ(txt::trim(b5.designation), "Mon croissant");
  EXPECT_DOUBLE_EQ(touche("t", 201).prix_vente, 1.2);
  EXPECT_EQ(txt::trim(touche("a", 3).zone_infos), "Appelle la sous-catégorie X");
  EXPECT_DOUBLE_EQ(touche("x0007", 2).prix_vente, 0.9);
  EXPECT_DOUBLE_EQ(touche("z", 2).prix_vente, 0.9);
}

TEST_F(EditeurTouches, TheTimeOfDayButtonsNeedTheirOption) {
  remplit("z", 2, 3);
  for (int option : {0, 1}) {
    m_switchi::ecrit_switch(192, option);
    // The fixture's list runs on through both passes; emptied here, it shows what this option
    // alone brings.
    messages.clear();
    std::string titre, lettre, premiere;
    bool masques = false;
    int x0 = 0, y1 = 0;
    ouvre([&](ui::Driver& d) {
      d.click("bt_prog", 17);
      titre = ecran().Label1.caption();
      lettre = g.famille_touches;
      premiere = ecran().btrap[0].caption();
      masques = ecran().masque[0].visible() && ecran().masque[1].visible();
      x0 = ecran().masque[0].left();
      y1 = ecran().masque[1].top();
    });
    if (option) {
      EXPECT_EQ(titre, "Boutons programmables du module Horaires");
      EXPECT_EQ(lettre, "z");
      EXPECT_EQ(premiere, "z2");
      EXPECT_TRUE(masques);
      EXPECT_EQ(x0, 10015);
      EXPECT_EQ(y1, 1685);
      EXPECT_TRUE(messages.empty());
    } else {
      // Without the option the button does nothing but say so: the editor stays on family A and
      // g.famille_touches is not touched, so later placements still go to A.
      EXPECT_EQ(titre, "Touches rapides : Viennoiseries");
      EXPECT_EQ(lettre, "a");
      EXPECT_FALSE(masques);
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_NE(messages[0].find("Horaires"), std::string::npos);
    }
  }
}

TEST_F(EditeurTouches, SwitchTurnsTheSubCategorysPageAndFinCloses) {
  remplit("x0007", 2, 27);
  bool fermee = false;
  ouvre([&](ui::Driver& d) {
    ecran().switch_tt();  // no line chosen: nothing
    EXPECT_EQ(g.decalage_page_touches, 0);
    EXPECT_EQ(g.famille_touches, "a");
    // No sub-category record exists in this test, so the line is added by hand. Its number 7 is
    // what counts: padded to four digits after "x", it names the file "x0007".
    ecran().List2.add_item("Glaces");
    ecran().List2.set_item_data(0, 7);
    ecran().List2.set_list_index(0);
    ecran().switch_tt();
    // The first switch goes straight to the second page, as the offset was 0: key 0 then shows
    // record 26, whose caption is "x0007" followed by "26".
    EXPECT_EQ(g.decalage_page_touches, 24);
    EXPECT_EQ(g.famille_touches, "x0007");
    EXPECT_EQ(ecran().Label1.caption(), "Sous catégorie Glaces");
    EXPECT_EQ(ecran().btrap[0].caption(), "x000726");
    EXPECT_TRUE(ecran().bt_prog[18].visible());
    // The button takes the same path as `switch_tt` and brings the offset back to 0, hence record
    // 2.
    d.click("bt_prog", 18);
    EXPECT_EQ(ecran().btrap[0].caption(), "x00072");
    g.derniere_famille_rapide = 4;
    d.click("bt_prog", 2);
    fermee = !d.form().loaded();
  });
  EXPECT_TRUE(fermee);
  EXPECT_EQ(g.derniere_famille_rapide, 0);
}

TEST_F(EditeurTouches, AnArticleOnAKeyIsTheArticleRecordHandedToTheDetailScreen) {
  g.format_montant = "0.00";
  // The name is padded so that the key can be checked to carry it trimmed; the 4 is the colour
  // expected in no_memo_notes.
  article(5, "CROIS", "  Croissant  ", 1.10, "4");
  detail = [] { g.fiche_article.designation = "Croissant beurre"; };
  std::vector<int> pointeurs;
  std::string legende;
  ouvre([&](ui::Driver& d) {
    clique_ligne(ecran().List1, 5);
    pointeurs.push_back(ecran().mouse_pointer());
    d.click("btrap", 2);
    pointeurs.push_back(ecran().mouse_pointer());
    legende = ecran().btrap[2].caption();
    // A placement uses up the tool, so this click must leave record 5 blank, which is checked
    // after the closing.
    d.click("btrap", 3);  // idle again: nothing is placed
    // The second page of family A: key 2 is record 28.
    gauche(ecran().btt_rap[0]);
    // The first press shows page one and the second turns it, because no family had been pressed
    // since the opening.
    gauche(ecran().btt_rap[0]);
    clique_ligne(ecran().List1, 5);
    // `btraf` and `btrap` are two controls of the same key, and a click on either has to place the
    // article.
    d.click("btraf", 2);
    // A pending selection goes along to another family.
    clique_ligne(ecran().List1, 5);
    gauche(ecran().btt_rap[1]);
    EXPECT_EQ(ecran().outil(), OutilEditeur::selection);
    d.click("btrap", 0);
  });
  EXPECT_EQ(pointeurs, (std::vector<int>{ui::vbSizePointer, ui::vbDefault}));
  EXPECT_EQ(legende, "Croissant beurre");
  // The number stays after the placement. Whether something is pending is told by the tool, not by
  // selection_touche.
  EXPECT_EQ(g.selection_touche, 5);
  ASSERT_EQ(remises.size(), 3u);
  EXPECT_EQ(remises[0].mode, "");
  EXPECT_EQ(remises[0].base, "a_2");
  // The name handed over counts keys from 0 across the pages, 2 + 24 = 26, while the record is 2 +
  // 24 + 2 = 28. The two must not be mixed up.
  EXPECT_EQ(remises[1].base, "a_26");
  EXPECT_EQ(remises[2].base, "b_0");
  const enr_article& cle = remises[0].fiche;
  EXPECT_EQ(txt::rtrim(cle.reference), "CROIS");
  EXPECT_EQ(txt::rtrim(cle.designation), "Croissant");
  EXPECT_EQ(cle.prix_achat, 0);
  EXPECT_DOUBLE_EQ(cle.prix_vente, 1.10);
  EXPECT_EQ(cle.no_memo_notes, 4);
  // Compared in the encoded record, padding included: this article has no picture, so nothing may
  // follow the description, not even at the marker's place.
  EXPECT_EQ(cle.encode().substr(113, 101), txt::pad_right("Croissant (Tarif : 1.10)", 101));
  // What the detail screen left is the key.
  EXPECT_EQ(txt::rtrim(touche("a", 4).designation), "Croissant beurre");
  EXPECT_EQ(txt::trim(touche("a", 5).reference), "");
  EXPECT_EQ(txt::rtrim(touche("a", 28).reference), "CROIS");
  EXPECT_EQ(txt::rtrim(touche("b", 2).reference), "CROIS");
}

TEST_F(EditeurTouches, AMacroKeyTakesItsCodeAndLabelAndKeepsTheKeysLook) {
  ASSERT_TRUE(qzcoo::ouvre_lignes_graphiques());
  enr_macro m;
  m.touches = "/SORTFINE/";
  m.nom = " Commande cuisine";
  ASSERT_TRUE(m.write(qzcoo::fichier_macros(), 13));
  // A macro without a script has nothing to run and is left out of the list, whereas the one
  // without a name below still shows, as a blank line that cannot be chosen.
  enr_macro sans_script;
  sans_script.nom = "Sans script";
  ASSERT_TRUE(sans_script.write(qzcoo::fichier_macros(), 14));
  enr_macro sans_nom;
  sans_nom.touches = "/TOTAL/";
  ASSERT_TRUE(sans_nom.write(qzcoo::fichier_macros(), 251));
  qzcoo::ferme_fichier_macros();
  enr_article avant;
  avant.reference = "CAFE";
  avant.zone_infos = std::string(70, ' ') + "#G#cafe.png";
  avant.no_memo_notes = 6;
  avant.date_sortie = "#10:12";
  avant.prix_achat = 2;
  avant.date_entree = "[2.00";
  ecrit_touche("a", 3, avant);
  g.prefixe_macro_touche = "885000";
  std::vector<std::string> lignes;
  std::string legende;
  ouvre([&](ui::Driver& d) {
    ASSERT_TRUE(ecran().bt_prog[1].visible());
    d.click("bt_prog", 1);
    for (int i = 0; i < ecran().List1.list_count(); ++i) lignes.push_back(ecran().List1.list(i));
    // A macro is listed as 120000 plus its number, which keeps it apart from the articles in the
    // same list. Its record is the number plus one: record 13 gives 120012.
    EXPECT_EQ(numeros(ecran().List1), (std::vector<int>{120012, 120250}));
    clique_ligne(ecran().List1, 120250);  // a blank line selects nothing
    EXPECT_EQ(ecran().outil(), OutilEditeur::repos);
    clique_ligne(ecran().List1, 120012);
    d.click("btrap", 1);
    legende = ecran().btrap[1].caption();
    EXPECT_EQ(ecran().outil(), OutilEditeur::repos);
  });
  EXPECT_EQ(lignes, (std::vector<std::string>{"", "Commande cuisine"}));
  EXPECT_EQ(legende, "Commande cuisine");
  const enr_article r = touche("a", 3);
  // The root 885000, then the number on six digits, 000012, then an EAN-13 check digit. With
  // weights 1 and 3 in turn, the sum is 8 + 24 + 5 + 1 + 6 = 44, and 6 brings it to 50.
  EXPECT_EQ(txt::rtrim(r.reference), "8850000000126");
  EXPECT_EQ(txt::mid(r.reference, 8, 5), "00012");
  EXPECT_EQ(txt::rtrim(r.designation), "Commande cuisine");
  // The whole text is replaced, so the picture of the former key goes too. The colour and the
  // three fields checked below stay with the key.
  EXPECT_EQ(txt::rtrim(r.zone_infos), "Macro Commande");
  EXPECT_EQ(r.no_memo_notes, 6);
  EXPECT_EQ(txt::rtrim(r.date_sortie), "#10:12");
  EXPECT_EQ(r.prix_achat, 2);
  EXPECT_EQ(txt::rtrim(r.date_entree), "[2.00");
  // A macro is written at once, without passing through the detail screen as an article does.
  EXPECT_TRUE(remises.empty());

  // Without a root the till would type the key as an article code: no macro list then.
  g.prefixe_macro_touche = "";
  bool macros = true;
  ouvre([&](ui::Driver&) { macros = ecran().bt_prog[1].visible(); });
  EXPECT_FALSE(macros);
}

TEST_F(EditeurTouches, ASubCategoryKeyCallsItsKeysUnderTheCaptionTyped) {
  // Seven sub-categories by position: the second is marked deleted with "#####" and is not listed,
  // the blank ones 3 to 6 are. That leaves six lines for seven numbers.
  sous_categories(7, {{"01-02-2024", "Pains"}, {"#####", "Ancienne"}, {}, {}, {}, {}, {"01-03-2024", " Boissons "}});
  enr_article avant;
  avant.no_memo_notes = 5;
  avant.date_sortie = "#01";
  ecrit_touche("a", 2, avant);
  ecrit_touche("a", 3, avant);
  // One answer for each placement: keep the name offered, empty it, cancel.
  saisies = {"", "<Vide>", "<Esc>"};
  std::vector<std::string> lignes;
  ouvre([&](ui::Driver& d) {
    for (int i = 0; i < ecran().List2.list_count(); ++i) lignes.push_back(ecran().List2.list(i));
    EXPECT_FALSE(ecran().Frame1.visible());
    d.click("bt_prog", 6);
    EXPECT_TRUE(ecran().Frame1.visible());
    clique_ligne(ecran().List2, 7);
    EXPECT_EQ(ecran().mouse_pointer(), ui::vbSizePointer);
    d.click("btrap", 0);  // the name offered
    EXPECT_EQ(ecran().btrap[0].caption(), "Boissons");
    clique_ligne(ecran().List2, 7);
    // An emptied caption is still a placement: the key is written and works, with no name on it.
    // Esc alone gives it up.
    d.click("btrap", 1);  // an empty caption
    clique_ligne(ecran().List2, 7);
    d.click("btrap", 2);  // cancelled
    EXPECT_EQ(ecran().outil(), OutilEditeur::repos);
    d.click("bt_prog", 12);
    EXPECT_FALSE(ecran().Frame1.visible());
  });
  EXPECT_EQ(lignes, (std::vector<std::string>{"Pains", "", "", "", "", "Boissons"}));
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0], "Nom de la sous-catégorie à inscrire sur le bouton ?|Boissons");
  for (auto [n, nom] : {std::pair{2, "Boissons"}, std::pair{3, ""}}) {
    const enr_article r = touche("a", n);
    EXPECT_EQ(txt::rtrim(r.reference), "#SG#0007");
    EXPECT_EQ(txt::rtrim(r.designation), nom);
    // The text names the sub-category itself and not the caption typed, so it reads the same on
    // the key left without a caption.
    EXPECT_EQ(txt::rtrim(r.zone_infos), "Appelle la sous-catégorie Boissons");
    EXPECT_EQ(r.no_memo_notes, 5);
    EXPECT_EQ(txt::rtrim(r.date_sortie), "#01");
  }
  EXPECT_EQ(txt::trim(touche("a", 4).reference), "");
}

TEST_F(EditeurTouches, EraseAsksThenBlanksTheKeyButItsSizeAndPrice) {
  g.couleur_touches_defaut = 2;
  // Here an empty answer is Enter, which confirms, and Esc refuses. The family wipe asks through
  // another screen, where an empty answer refuses.
  for (const char* reponse : {"", "<Esc>"}) {
    enr_article avant;
    avant.reference = "CAFE";
    avant.designation = "Café";
    avant.zone_infos = "Café (Tarif : 1.00)";
    avant.prix_achat = 2;
    avant.prix_vente = 3.5;
    avant.date_entree = "[1.00";
    avant.date_sortie = "#10:12";
    avant.no_memo_notes = 7;
    ecrit_touche("a", 3, avant);
    messages.clear();
    saisies = {reponse};
    std::vector<int> pointeurs;
    ouvre([&](ui::Driver& d) {
      d.click("bt_prog", 4);
      // The second click puts the tool down again. `li_prog` then takes it up just as `bt_prog`
      // does, which the pointer shows.
      d.click("bt_prog", 4);
      pointeurs.push_back(ecran().mouse_pointer());
      d.click("li_prog", 4);
      pointeurs.push_back(ecran().mouse_pointer());
      d.click("btrap", 1);
      pointeurs.push_back(ecran().mouse_pointer());
      EXPECT_EQ(ecran().outil(), OutilEditeur::repos);
    });
    EXPECT_EQ(pointeurs, (std::vector<int>{ui::vbDefault, ui::vbArrowHourglass, ui::vbDefault}));
    EXPECT_EQ(messages, std::vector<std::string>{"ON|Confirmez l'effacement du bouton ?"});
    const enr_article r = touche("a", 3);
    if (*reponse) {
      // After a refusal the encoded records are compared whole, so a change in a field not listed
      // here would be caught too.
      EXPECT_EQ(r.encode(), avant.encode());
      continue;
    }
    EXPECT_EQ(txt::trim(r.reference + r.designation + r.zone_infos + r.date_entree), "");
    EXPECT_EQ(r.prix_achat, 0);
    // The colour goes back to the default, 2, rather than to 0.
    EXPECT_EQ(r.no_memo_notes, 2);
    // date_sortie and prix_vente survive the erasing of one key while prix_achat is cleared. The
    // wipe of a family treats these three the other way round.
    EXPECT_EQ(txt::rtrim(r.date_sortie), "#10:12");
    EXPECT_DOUBLE_EQ(r.prix_vente, 3.5);
  }
}

TEST_F(EditeurTouches, BackgroundsGoOnKeysAndFamilyKeys) {
  enr_article image;
  image.reference = "PAIN";
  image.zone_infos = std::string(70, ' ') + "#G#pain.png";
  image.no_memo_notes = 1;
  ecrit_touche("a", 3, image);
  std::vector<int> pointeurs;
  std::string lettre_swatch_0;
  ouvre([&](ui::Driver& d) {
    d.click("btrafff", 3);
    pointeurs.push_back(ecran().mouse_pointer());
    // Slot 1 holds the number of the armed swatch, and goes back to -1 once the colour has been
    // given.
    EXPECT_EQ(g.etat_touches[1], 3);
    d.click("btrap", 1);
    pointeurs.push_back(ecran().mouse_pointer());
    EXPECT_EQ(g.etat_touches[1], -1);
    EXPECT_EQ(g.etat_touches[2], -1);
    d.click("btrafff", 3);
    // While a swatch is armed, the press colours the family key instead of opening the family. The
    // letter must not change, or the next placement would go into another file.
    gauche(ecran().btt_rap[5]);
    EXPECT_EQ(g.famille_touches, "a");  // the colour only, not the family's page
    EXPECT_EQ(ecran().outil(), OutilEditeur::repos);
    // Swatch 0 is not for family keys: the click shows the family.
    d.click("btrafff", 0);
    // Since nothing is coloured, the tool stays armed through this press, and it takes another
    // click on the swatch to put it down.
    gauche(ecran().btt_rap[2]);
    lettre_swatch_0 = g.famille_touches;
    EXPECT_EQ(ecran().outil(), OutilEditeur::fond);
    d.click("btrafff", 0);  // a second swatch click disarms
    pointeurs.push_back(ecran().mouse_pointer());
    d.click("btrap", 4);
  });
  EXPECT_EQ(pointeurs, (std::vector<int>{ui::vbUpArrow, ui::vbDefault, ui::vbDefault}));
  const enr_article r = touche("a", 3);
  EXPECT_EQ(r.no_memo_notes, 3);
  // Giving a colour removes the picture by blanking its three-character marker. The file name
  // stays behind it at offset 73, but without the marker it no longer counts.
  EXPECT_EQ(r.zone_infos.substr(70, 3), "   ");
  EXPECT_EQ(r.zone_infos.substr(73, 8), "pain.png");
  EXPECT_EQ(txt::rtrim(r.reference), "PAIN");
  EXPECT_EQ(famille(5).no_composition, 3);
  EXPECT_EQ(famille(2).no_composition, 0);
  EXPECT_EQ(lettre_swatch_0, "c");
  EXPECT_EQ(touche("c", 6).no_memo_notes, 0);
}

TEST_F(EditeurTouches, TheRightButtonHandsAKeyOrAFamilyKeyToTheDetailScreen) {
  // An empty key: told, nothing shown.
  ouvre([&](ui::Driver&) { droit(ecran().btrap[5]); });
  EXPECT_EQ(messages, std::vector<std::string>{"Vous devez d'abord déposer un article sur le bouton avant de le modifier !"});
  EXPECT_TRUE(remises.empty());

  // A placed key on the second page, while an article is pending: the key is edited, not replaced.
  article(5, "PAIN", "Pain");
  enr_article cle;
  cle.reference = "CAFE";
  // Key 5 on the second page: record 5 + 2 + 24 = 31, handed over as "a_29", which is 5 + 24.
  ecrit_touche("a", 31, cle);
  detail = [] { g.fiche_article.designation = "Grand café"; };
  ouvre([&](ui::Driver&) {
    gauche(ecran().btt_rap[0]);
    gauche(ecran().btt_rap[0]);
    clique_ligne(ecran().List1, 5);
    droit(ecran().btrap[5]);
    EXPECT_EQ(ecran().btrap[5].caption(), "Grand café");
    // Editing a key does not use up the pending article, which can still be placed afterwards.
    EXPECT_EQ(ecran().outil(), OutilEditeur::selection);
  });
  ASSERT_EQ(remises.size(), 1u);
  EXPECT_EQ(remises[0].base, "a_29");
  EXPECT_EQ(txt::rtrim(touche("a", 31).reference), "CAFE");
  EXPECT_EQ(txt::rtrim(touche("a", 31).designation), "Grand café");

  // Family key 5 (record 7): its colour and icon follow a validation only.
  ASSERT_TRUE(CAIS_INI::ouvre_touches_rapides());
  enr_article desserts;
  desserts.designation = "Desserts";
  desserts.no_composition = 2;
  desserts.premier_tarif = 12;
  // Family key 5 is record 5 + 2 = 7.
  ASSERT_TRUE(desserts.write(CAIS_INI::fichier_touches_rapides(), 7));
  CAIS_INI::fichier_touches_rapides().close();
  struct Cas {
    bool valide;
    int32_t couleur;
    int16_t icone;
  };
  // Refused, the family keeps colour 2 and icon 12. Validated, the 8 given in no_memo_notes lands
  // in no_composition, and the icon goes to 0.
  for (const Cas& c : {Cas{false, 2, 12}, Cas{true, 8, 0}}) {
    remises.clear();
    // The changes are made in both cases. A validation returns with them and leaves
    // g.texte_travail as it was; the other way out restores the record and empties that text.
    detail = [&c] {
      const enr_article recu = g.fiche_article;
      g.fiche_article.no_memo_notes = 8;
      g.fiche_article.designation = "Glaces";
      if (c.valide) return;
      g.fiche_article = recu;  // "Fin" gives the record back as it came
      g.texte_travail.clear();
    };
    std::string lettre, titre;
    ouvre([&](ui::Driver&) {
      // Family C is shown first, so that finding "a" afterwards proves that the screen was loaded
      // again.
      gauche(ecran().btt_rap[2]);
      droit(ecran().btt_rap[5]);
      lettre = g.famille_touches;  // the screen is loaded again: family A
      titre = ecran().Label1.caption();
    });
    ASSERT_EQ(remises.size(), 1u);
    EXPECT_EQ(remises[0].mode, "#BTFAM#");
    EXPECT_EQ(remises[0].base, "Bt_fa_5");
    EXPECT_EQ(txt::rtrim(remises[0].fiche.designation), "Desserts");
    const enr_article r = famille(5);
    EXPECT_EQ(r.no_composition, c.couleur);
    EXPECT_EQ(r.premier_tarif, c.icone);
    EXPECT_EQ(txt::rtrim(r.designation), c.valide ? "Glaces" : "Desserts");
    EXPECT_EQ(lettre, "a");
    EXPECT_EQ(titre, "Touches rapides : Viennoiseries");
  }
}

TEST_F(EditeurTouches, TheArticleListsLeaveOutWhatCannotBeSoldOnAKey) {
  article(5, "P1", "Pain");
  article(6, "P2", "(NUL)Vieux pain");
  article(7, "G1", "Gâteau (ND)");
  article(8, "99123", "Bon cadeau gâteau");
  struct Cas {
    int sw58, sw23;
    std::vector<int> articles, recherche;  // among 5 to 8; the search is "gât"
  };
  // Article 5 is plain and 6, marked "(NUL)", appears nowhere. Switch 58 takes the "(ND)" article
  // 7 out of the full list, but a search still finds it. Article 8, with its 99 reference, shows
  // in both lists just when switch 23 is on.
  const Cas cas[] = {{0, 0, {5, 7}, {7}}, {1, 0, {5}, {7}}, {1, 1, {5, 8}, {7, 8}}};
  for (const Cas& c : cas) {
    m_switchi::ecrit_switch(58, c.sw58);
    m_switchi::ecrit_switch(23, c.sw23);
    // The lower-case "gât" has to find "Gâteau" too, accent included. The Esc then checks that a
    // cancelled search leaves the lines found in place.
    saisies = {"gât", "<Esc>"};
    std::vector<int> listes, trouves, apres_annulation;
    ouvre([&](ui::Driver& d) {
      listes = numeros(ecran().List1);
      d.click("bt_prog", 9);
      trouves = numeros(ecran().List1);
      d.click("bt_prog", 9);
      apres_annulation = numeros(ecran().List1);
    });
    // The full list may carry lines with lower numbers, which are set aside. The search results
    // are compared as they are, so a stray line there would fail the test.
    auto parmi = [](std::vector<int> v) {
      std::erase_if(v, [](int n) { return n < 5; });
      return v;
    };
    EXPECT_EQ(parmi(listes), c.articles) << c.sw58 << c.sw23;
    EXPECT_EQ(trouves, c.recherche) << c.sw58 << c.sw23;
    EXPECT_EQ(apres_annulation, trouves);
  }
  EXPECT_EQ(messages[0], "Entrez un critère de recherche sur le libellé ?");
}

TEST_F(EditeurTouches, TheArticleListsStopAtTheirLength) {
  ASSERT_TRUE(gesart::ouvre_fichier_articles());
  recfile::File& f = gesart::fichier_articles();
  // 5006 articles, more than either list takes, and every name contains the word searched for. The
  // header's count is written once, after the loop.
  for (int n = 5; n <= 5010; ++n) {
    enr_article a;
    a.reference = "A" + std::to_string(n);
    a.designation = "Article " + std::to_string(n);
    ASSERT_TRUE(a.write(f, n + 1));
  }
  enr_article h = enr_article::read(f, 1);
  h.nb_fiches = 5010;
  ASSERT_TRUE(h.write(f, 1));
  saisies = {"article"};
  int tous = 0, trouves = 0;
  ouvre([&](ui::Driver& d) {
    tous = ecran().List1.list_count();
    d.click("bt_prog", 9);
    trouves = ecran().List1.list_count();
  });
  // Both lists are cut: the full one at 5001 lines out of 5006, the search at 1001 although each
  // article matches.
  EXPECT_EQ(tous, 5001);
  EXPECT_EQ(trouves, 1001);
}

TEST_F(EditeurTouches, ThePickerSelectsTheArticleItAnswers) {
  std::string reponse;
  // The answer is read when the screen is called, so changing `reponse` in the loop is enough.
  CAISSE::enregistre_ecran("lisar2", [&] { g.texte_travail = reponse; });
  for (auto [donne, choix] : {std::pair{"0", 0}, std::pair{"", 0}, std::pair{"17", 17}}) {
    reponse = donne;
    g.selection_touche = 0;
    // A tool that neither case expects, so that the check fails if the gesture does not run.
    OutilEditeur outil = OutilEditeur::fond;
    ouvre([&](ui::Driver& d) {
      d.click("bt_prog", 7);
      outil = ecran().outil();
    });
    EXPECT_EQ(g.selection_touche, choix);
    EXPECT_EQ(outil, choix ? OutilEditeur::selection : OutilEditeur::repos);
  }
}

TEST_F(EditeurTouches, SubCategoriesAreCreatedDeletedAndViewed) {
  sous_categories(5, {{"01-02-2024", "Pains"}, {"01-02-2024", "Vins"}, {}, {}, {"01-02-2024", "Glaces"}});
  // The keys are written before sub-category 6 exists. The first one created takes that number,
  // and viewing it must then show these keys.
  remplit("x0006", 2, 3);
  // In order: the first creation, the attempt with an empty name, the Enter that confirms the
  // deletion, the last creation.
  saisies = {"Eaux", "<Vide>", "", "Sodas"};
  ouvre([&](ui::Driver& d) {
    d.click("bt_prog", 6);
    d.click("bt_prog", 13);  // nothing chosen: nothing asked
    EXPECT_TRUE(messages.empty());
    d.click("bt_prog", 14);
    d.click("bt_prog", 14);  // an empty name creates nothing
    ASSERT_EQ(ecran().List2.list(ecran().List2.list_count() - 1), "Eaux");
    // View it: its keys, its title, "Switch", the panel hidden.
    clique_ligne(ecran().List2, 6);
    d.click("bt_prog", 15);
    EXPECT_EQ(g.famille_touches, "x0006");
    EXPECT_EQ(ecran().Label1.caption(), "Sous catégorie Eaux");
    EXPECT_EQ(ecran().btrap[0].caption(), "x00062");
    EXPECT_TRUE(ecran().bt_prog[18].visible());
    EXPECT_FALSE(ecran().Frame1.visible());
    EXPECT_EQ(ecran().outil(), OutilEditeur::repos);
    // A double click views another one.
    d.click("bt_prog", 6);
    clique_ligne(ecran().List2, 2);
    d.dbl_click("List2");
    EXPECT_EQ(g.famille_touches, "x0002");
    // Delete "Eaux" (yes), then create again.
    d.click("bt_prog", 6);
    clique_ligne(ecran().List2, 6);
    d.click("bt_prog", 13);
    // The deleted 6 leaves the list, while the blank 3 and 4 remain in it.
    EXPECT_EQ(numeros(ecran().List2), (std::vector<int>{1, 2, 3, 4, 5}));
    // Takes number 7: neither the deleted 6 nor the blank 3 and 4 are used again. Reusing a number
    // would bring back the keys of its former owner, since its key file stays.
    d.click("bt_prog", 14);
  });
  ASSERT_EQ(messages.size(), 4u);
  EXPECT_EQ(messages[0], "Entrez un nom de sous catégorie ?");
  EXPECT_EQ(messages[2], "ON|Confimez la suppression de la sous categorie Eaux ?");
  const enr_memo_court eaux = sous_categorie(6);
  // A deletion only overwrites the date with the mark: the name and the key file remain, as the
  // next checks show.
  EXPECT_EQ(txt::rtrim(eaux.cle), "#####");
  EXPECT_EQ(txt::rtrim(eaux.texte), "Eaux");
  EXPECT_TRUE(std::filesystem::exists(data.file("w_caix000648.wdo")));
  const enr_memo_court sodas = sous_categorie(7);
  EXPECT_EQ(txt::rtrim(sodas.cle), "03-05-2024");
  EXPECT_EQ(txt::rtrim(sodas.texte), "Sodas");
  EXPECT_EQ(sous_categorie(0).numero, 7);
  EXPECT_EQ(txt::trim(sous_categorie(8).cle), "");
}

TEST_F(EditeurTouches, ACreationWaitsForTheFileAnotherPostHolds) {
  sous_categories(5, {});
  recfile::File autre(recfile::resolve(data.file(CAIS_INI::nom_touches_multiples)), 256);
  // Held to the end of the test, so the creation meets a locked file. It must give up with 0 and a
  // reason, without having raised the header's number or written record 7.
  const recfile::File::Lock tenu = autre.lock();
  ASSERT_TRUE(tenu.owns());
  std::string erreur;
  EXPECT_EQ(touches_editeur::cree_sous_categorie("Eaux", erreur, 50), 0);
  EXPECT_NE(erreur.find("occupé par un autre poste"), std::string::npos) << erreur;
  EXPECT_EQ(sous_categorie(0).numero, 5);
  EXPECT_EQ(txt::trim(sous_categorie(6).texte), "");
}

TEST_F(EditeurTouches, DrawingAsksTheSettingsProgramAndSaysWhenItCannotStart) {
  // Emptied first, so that the "1" read below can come from the click alone.
  inter_logg::ecrit_message("GRAPH:BOUT", "");
  ouvre([&](ui::Driver& d) { d.click("bt_prog", 5); });
  // The request is posted even though the program cannot start: the programs folder is an empty
  // temporary one, which is also what brings the message.
  EXPECT_EQ(txt::trim(inter_logg::lit_message("GRAPH:BOUT")), "1");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("Impossible de lancer le programme de paramétrage"), std::string::npos);
}

}  // namespace
