// The sales screen's function keys: drawing a key from its row, its own picture, hiding, and
// the programmable command table (its opening, giving a function a key, taking it back).
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/base/text.h"
#include "common/framework/bbignote_commandes.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/ligne_commande.h"
#include "common/peripherals/icc.h"
#include "common/stores/reparation.h"
#include "fixture.h"
#include "pictures.h"

namespace {

using ui::Kind;

// One stored row, its fields split by colons: a picture number of three digits, a label padded to
// 20 characters, two key parts of five each, the command code between slashes, then the tooltip
// text. A new table holds this same row on key 50, so it serves both to draw a key and to check
// the defaults.
const std::string kFacture = "096:Facture             :F10  :     :/NVDEMFAC/  :Demande de facture";

// Keys 50, 51 and 112 take their column from the last digit of the index, so they start at 300,
// 1950 and 3600. Every control starts hidden, so one found visible was shown by the drawing.
std::vector<ui::ControlDef> table_ecran() {
  std::vector<ui::ControlDef> t;
  for (int i : {50, 51, 112}) {
    const int left = 300 + 1650 * (i % 10), top = 8000;
    t.push_back({"bt_prog2", i, Kind::image, left, top, 1635, 945, "", {}, "", {.visible = false}});
    // The icon and both labels start at 0, 0; only the face has a real place, so their final
    // positions must be worked out from it.
    t.push_back({"ic_prog2", i, Kind::image, 0, 0, 480, 480, "", {}, "", {.visible = false}});
    t.push_back({"li_prog2", i, Kind::label, 0, 0, 1455, 255, "", {"Arial", 10, true}, "", {.visible = false}});
    t.push_back({"lj_prog2", i, Kind::label, 0, 0, 735, 495, "", {"Arial", 10}, "", {.visible = false}});
  }
  return t;
}

// The four arrays share one index per key. As members with initialisers they are built before the
// constructor body runs, so they exist when apply() receives the table.
struct EcranTouches : ui::Form {
  EcranTouches() : Form("ecran_touches") {
    set_width(15360);
    set_height(11070);
    static const std::vector<ui::ControlDef> t = table_ecran();
    apply(t);
  }
  ui::ControlArray<ui::Image> bt_prog2{*this, "bt_prog2"};
  ui::ControlArray<ui::Image> ic_prog2{*this, "ic_prog2"};
  ui::ControlArray<ui::Label> li_prog2{*this, "li_prog2"};
  ui::ControlArray<ui::Label> lj_prog2{*this, "lj_prog2"};
};

// Puts the key index before the row, as the drawing functions expect: key 50 gives
// "050:096:Facture ...". The buffer of 8 holds an index of three digits, the colon and the closing
// zero with room to spare.
std::string description(int touche, const std::string& ligne) {
  char n[8];
  std::snprintf(n, sizeof n, "%03d:", touche);
  return n + txt::trim(ligne);
}

class TouchesFonction : public FrameworkTest {
 protected:
  EcranTouches& e = ui::the<EcranTouches>();
  icc& res = ressources();

  // The base fixture goes first, then the text colour that the drawing test expects on both
  // labels.
  void SetUp() override {
    FrameworkTest::SetUp();
    g.couleur_texte_touches_fonction = 255;
    e.show();
  }
  // The form and the table are closed before the base fixture takes down its own part.
  void TearDown() override {
    e.unload();
    bbignote::ferme_commandes_programmables();
    FrameworkTest::TearDown();
  }
};

TEST_F(TouchesFonction, DrawsAStoredRow) {
  bouton_prog::affiche_touche_fonction(e, description(50, kFacture));
  const ui::Image &face = e.bt_prog2[50], &icone = e.ic_prog2[50];
  const ui::Label &li = e.li_prog2[50], &lj = e.lj_prog2[50];
  EXPECT_TRUE(face.visible() && icone.visible() && li.visible() && lj.visible());
  EXPECT_TRUE(memes_images(face.picture(), res.bt_fonc[46].picture()));
  // The picture number of the row picks the icon: "096" gives element 96.
  EXPECT_TRUE(memes_images(icone.picture(), res.p11[96].picture()));
  // Places are offsets from the face. With the face at 300, 8000 the icon goes to 525, 8105, the
  // label to 375, 8615 and the key label to 1020, 8105.
  EXPECT_EQ(icone.left(), face.left() + 225);
  EXPECT_EQ(icone.top(), face.top() + 105);
  EXPECT_FALSE(icone.enabled());
  EXPECT_EQ(li.caption(), "Facture");
  EXPECT_EQ(li.font().size, 10);
  EXPECT_EQ(li.top(), face.top() + 615);
  EXPECT_EQ(li.left(), face.left() + 75);
  EXPECT_EQ(li.fore_colour(), 255);
  // The two key parts are always joined by a line break, so an empty second part still leaves the
  // break after "F10".
  EXPECT_EQ(lj.caption(), "F10" + g.crlf);
  EXPECT_EQ(lj.font().size, 10);
  EXPECT_FALSE(lj.font().bold);
  EXPECT_EQ(lj.left(), face.left() + 720);
  EXPECT_EQ(lj.top(), face.top() + 105);
  EXPECT_EQ(lj.fore_colour(), 255);
  for (const ui::Control* c : {static_cast<const ui::Control*>(&face), static_cast<const ui::Control*>(&li),
                               static_cast<const ui::Control*>(&lj)})
    EXPECT_EQ(c->tooltip(), "Demande de facture");
  // The tag holds the code without the blanks that pad it in the row.
  EXPECT_EQ(face.tag(), "/NVDEMFAC/");
}

// Each case gives a row and the look it must produce. "Alt+" and "F4" become two lines in the
// plain size 10; the discount "10" gains a percent sign and, like "Noel" and "Paul", goes to bold
// 14; the "Tarif" row alone gets its main label in size 11.
TEST_F(TouchesFonction, KeyLabelOfModifiersAndSpecialCodes) {
  struct Cas {
    std::string ligne;
    std::string etiquette;  // "" = no key label shown
    double taille_etiquette;
    bool gras;
    double taille_libelle;
  } cas[] = {
      {"046:Articles            :Alt+ :F4   :/NVLSFACT/  :Liste des Articles", "Alt+\r\nF4", 10, false, 10},
      {"083:Remise              :10   :     :/REMGEN  /  :Remise", "10%\r\n", 14, true, 10},
      {"083:Promo               :Noel :     :/TXTPPRG/   :Texte", "Noel\r\n", 14, true, 10},
      {"107:Vendeur             :Paul :     :/CHGUTILA/  :Vendeur", "Paul\r\n", 14, true, 10},
      {"044:Tarif               :F3   :     :/MODITARR/  :Tarif", "F3\r\n", 10, false, 11},
      {"003:Etat Rapide         :     :     :/ETARA/     :Etat rapide des ventes", "", 10, false, 10},
  };
  // Drawn one after the other on the same key: each drawing sets the sizes again.
  for (const Cas& c : cas) {
    // Hidden again before each drawing, so a visible label is the work of this case and not left
    // over from the one before. The last row has no key text: its label must stay hidden and lose
    // the caption "F3" of the previous case.
    e.lj_prog2[51].set_visible(false);
    bouton_prog::affiche_touche_fonction(e, description(51, c.ligne));
    const ui::Label& lj = e.lj_prog2[51];
    EXPECT_EQ(lj.caption(), c.etiquette) << c.ligne;
    EXPECT_EQ(lj.visible(), !c.etiquette.empty()) << c.ligne;
    EXPECT_EQ(lj.font().size, c.taille_etiquette) << c.ligne;
    EXPECT_EQ(lj.font().bold, c.gras) << c.ligne;
    EXPECT_EQ(e.li_prog2[51].font().size, c.taille_libelle) << c.ligne;
  }
}

// A key shows its own picture alone only when the flag is -1985 and the name loads a picture from
// the data folder. In the other cases, including paths that lead out of that folder, the usual
// face, icon and labels are drawn.
TEST_F(TouchesFonction, OwnPictureShowsAloneOnlyWhenAPlainDataFileNameLoads) {
  pic::Picture propre(20, 10, pic::rgb(0, 0, 255));
  ASSERT_TRUE(propre.save_png(data.file("facture.png")));
  // The same picture outside the data folder, which a row must not reach.
  ASSERT_TRUE(propre.save_png(prog.file("dehors.png")));
  // Builds a relative way from the data folder to the program folder. The search starts at size -
  // 2 to skip the closing slash: for "/tmp/abc/" it finds the slash at 4, keeps "abc/" and gives
  // "../abc/".
  const std::string vers_prog = "../" + prog.path().substr(prog.path().rfind('/', prog.path().size() - 2) + 1);
  struct Cas {
    int16_t drapeau;
    std::string nom;
    bool image_seule;
  } cas[] = {
      {-1985, "facture.png", true},
      {-1985, "FACTURE.PNG", true},  // names match without case in the data folder
      {0, "facture.png", false},
      {-1985, "", false},
      {-1985, "absente.png", false},
      {-1985, "w_cai020.wdo", false},  // not a picture
      {-1985, vers_prog + "dehors.png", false},
      {-1985, prog.file("dehors.png"), false},
      {-1985, "..\\dehors.png", false},
      {-1985, "c:dehors.png", false},
  };
  CAIS_INI::ecrit_parametre(1, "x");  // a data file that is not a picture
  for (const Cas& c : cas) {
    g.boutons_images = c.drapeau;
    g.fiche_touche.designation = c.nom;
    bouton_prog::affiche_touche_fonction(e, description(50, kFacture));
    // The same key is drawn for every case, so a refused name must also replace the blue picture
    // that an earlier case left on the face.
    EXPECT_EQ(memes_images(e.bt_prog2[50].picture(), propre), c.image_seule) << c.nom;
    EXPECT_TRUE(e.bt_prog2[50].visible());
    // The icon and both labels are the reverse of the picture: hidden when it stands alone, shown
    // again when it does not.
    for (const ui::Control* x : {static_cast<const ui::Control*>(&e.ic_prog2[50]),
                                 static_cast<const ui::Control*>(&e.li_prog2[50]),
                                 static_cast<const ui::Control*>(&e.lj_prog2[50])})
      EXPECT_EQ(x->visible(), !c.image_seule) << c.nom << " " << x->full_name();
  }
}

TEST_F(TouchesFonction, HidesAKeyByItsIndex) {
  bouton_prog::affiche_touche_fonction(e, "112:118:Valide Saisie        :F1   :     :/VALSAIS/   :Valider");
  EXPECT_TRUE(e.bt_prog2[112].visible());
  // Only the number before the colon chooses the key, here 112. An index that is not on the form,
  // such as 113, raises ui::Error.
  bouton_prog::cache_touche_fonction(e, "112:118");
  EXPECT_FALSE(e.bt_prog2[112].visible() || e.ic_prog2[112].visible() || e.li_prog2[112].visible() ||
               e.lj_prog2[112].visible());
  EXPECT_THROW(bouton_prog::cache_touche_fonction(e, "113"), ui::Error);
}

// ---- The command table ----

class TableCommandes : public FrameworkTest {
 protected:
  std::string chemin() { return data.file(bbignote::nom_commandes_programmables); }
  // The table is closed before its file is read, so the bytes compared are those on disk. A test
  // that goes on afterwards relies on the next call to open the table again.
  std::string octets() {
    bbignote::ferme_commandes_programmables();
    return testsupport::read_all(chemin());
  }
  // Records count from 1 and are read through a handle of their own, apart from the shared open
  // table.
  enr_article record(int n) {
    recfile::File f(chemin(), enr_article::size);
    return enr_article::read(f, n);
  }
  // Keys count from 0 and records from 1, so key 50 is record 51. The right trim removes the
  // blanks that fill the field.
  std::string rangee(int touche) { return txt::rtrim(record(touche + 1).zone_infos); }
  // The copies kept beside the table, by content.
  std::vector<std::string> copies() {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(chemin()).parent_path()))
      if (e.path().filename().string().find("w_tcppr96.wdo.endommage-") == 0)
        out.push_back(testsupport::read_all(e.path().string()));
    // Directory order is not defined, so the contents are sorted to make comparisons stable.
    std::sort(out.begin(), out.end());
    return out;
  }
  // The record is read first and written back whole, so its other fields survive. This matters for
  // key 48: its record 49 carries the "#INIT#" mark in the reference field.
  void ecrit(int touche, const std::string& ligne, const std::string& nom = "") {
    recfile::File f(chemin(), enr_article::size);
    enr_article r = enr_article::read(f, touche + 1);
    r.zone_infos = ligne;
    r.designation = nom;
    ASSERT_TRUE(r.write(f, touche + 1));
  }
  // Every key of both rows (and 21-23) used, each by a function of its own.
  void remplit_tout() {
    // Opening first creates the records that ecrit() then reads and changes.
    ASSERT_TRUE(bbignote::ouvre_commandes_programmables());
    for (int i = 0; i <= 70; ++i) ecrit(i, ligne("/F" + std::to_string(i) + "/"));
  }
  static std::string ligne(const std::string& code) {
    return ligne_commande{"181", "Evenements", "", "", code, "Gestion d'evenements"}.texte();
  }
  void TearDown() override {
    bbignote::ferme_commandes_programmables();
    FrameworkTest::TearDown();
  }
};

TEST_F(TableCommandes, NewTableGetsItsDefaultRowsOnce) {
  ASSERT_TRUE(bbignote::ouvre_commandes_programmables());
  EXPECT_EQ(bbignote::commandes_programmables().count(), 200);
  EXPECT_EQ(rangee(0), "165:Modif.Articles      :     :     :/ARTILIST/  :Articles en liste");
  EXPECT_EQ(rangee(6), "069:Infos Article       :     :     :/INFOAA/    :Infos sur un article");
  EXPECT_EQ(rangee(20), "010:Prog Touches        :     :     :/PROTCH/    :Programmation des touches de fonctions");
  EXPECT_EQ(rangee(50), kFacture);
  EXPECT_EQ(rangee(70), "105:Liste Tickets       :Ctrl+:F4   :/NVLISTIK/  :Liste des Tickets");
  // The mark sits in record 49, just before the second row that starts at record 51. It tells a
  // later opening that the defaults are already there.
  EXPECT_TRUE(txt::starts_with(record(49).reference, "#INIT#"));
  for (int touche : {7, 19, 21, 47, 49, 71, 199}) EXPECT_EQ(rangee(touche), "") << touche;

  // A second opening must not change one byte, or changes made by the shop would be lost each
  // time.
  const std::string avant = octets();
  ASSERT_TRUE(bbignote::ouvre_commandes_programmables());
  EXPECT_EQ(octets(), avant);
}

TEST_F(TableCommandes, TableWithoutTheMarkGetsTheSecondRowOnly) {
  ASSERT_TRUE(bbignote::ouvre_commandes_programmables());
  ecrit(55, "200:Mien                :     :     :/MIEN/      :le mien", "mien.png");
  ecrit(3, "200:Autre               :     :     :/AUTRE/     :autre");
  {
    // The inner block closes this handle before octets() reads the file.
    recfile::File f(chemin(), enr_article::size);
    enr_article r = enr_article::read(f, 49);
    r.reference = "";
    r.write(f, 49);
  }
  std::vector<std::string> signales;
  regle_signale_reparation([&](const std::string& t) { signales.push_back(t); });
  const std::string sans_marque = octets();
  ASSERT_TRUE(bbignote::ouvre_commandes_programmables());
  // What the second row held is kept beside and told before its defaults take its place.
  ASSERT_EQ(signales.size(), 1u);
  EXPECT_NE(signales[0].find("w_tcppr96.wdo est endommagé"), std::string::npos) << signales[0];
  EXPECT_EQ(copies(), std::vector<std::string>{sans_marque});
  EXPECT_EQ(rangee(55), "100:Crédit Client       :F5   :     :/NVCLICRE/  :Met un ticket en crédit");
  // Only the row text goes back to its default; the picture name of the same record stays.
  EXPECT_EQ(txt::trim(record(56).designation), "mien.png");
  EXPECT_EQ(rangee(3), "200:Autre               :     :     :/AUTRE/     :autre");

  // A table of one record is never created again; it only gets the second row.
  bbignote::ferme_commandes_programmables();
  // Record 4 is key 3. Written alone it becomes record 1, so its row must turn up on key 0. It is
  // read before write_all() replaces the file, since arguments are evaluated before the call.
  testsupport::write_all(chemin(), record(4).encode());
  ASSERT_TRUE(bbignote::ouvre_commandes_programmables());
  EXPECT_EQ(rangee(0), "200:Autre               :     :     :/AUTRE/     :autre");
  EXPECT_EQ(rangee(1), "");
  EXPECT_EQ(rangee(50), kFacture);

  // A table cut inside its first record is kept beside before it is made again.
  bbignote::ferme_commandes_programmables();
  // 100 bytes are less than one record of 256, so the file holds no full record, yet the piece
  // includes part of the row text and is worth keeping.
  const std::string coupee = record(1).encode().substr(100, 100);
  testsupport::write_all(chemin(), coupee);
  signales.clear();
  ASSERT_TRUE(bbignote::ouvre_commandes_programmables());
  ASSERT_EQ(signales.size(), 1u);
  EXPECT_NE(signales[0].find("w_tcppr96.wdo est endommagé"), std::string::npos) << signales[0];
  // One copy is of the table without its mark and one of this cut piece; the one-record table
  // added none.
  EXPECT_EQ(copies().size(), 2u);
  EXPECT_EQ(rangee(50), kFacture);
  regle_signale_reparation(nullptr);
}

TEST_F(TableCommandes, GivingAKeyTakesTheLastBlankKeyOnlyWhenTheCodeIsNowhere) {
  ASSERT_TRUE(bbignote::ouvre_commandes_programmables());
  const std::string evenements = ligne("/EVENEMNN/");
  for (int i = 50; i <= 70; ++i)
    if (i != 60 && i != 70) ecrit(i, ligne("/K" + std::to_string(i) + "/"));
  ecrit(60, "");
  // Keys 60 and 70 are now both blank, so the choice of 70 shows that the last one wins. Its
  // picture name must outlive the new row.
  ecrit(70, "", "garde.png");

  // Already on key 55: nothing changes.
  ecrit(55, evenements);
  std::string avant = octets();
  bouton_prog::cree_touche_fonction(evenements);
  EXPECT_EQ(octets(), avant);

  // Nowhere: the last blank key, 70, record 71, text field at offset 113.
  ecrit(55, ligne("/K55/"));
  avant = octets();
  bouton_prog::cree_touche_fonction(evenements);
  const std::string apres = octets();
  EXPECT_EQ(rangee(70), evenements);
  EXPECT_EQ(txt::trim(record(71).designation), "garde.png");
  // Record 71 starts at 70 * 256 = 17920, so the text is at byte 18033. The two checks after it
  // show that no other record moved or changed.
  EXPECT_EQ(apres.substr(70 * 256 + 113, evenements.size()), evenements);
  EXPECT_EQ(apres.substr(0, 70 * 256), avant.substr(0, 70 * 256));
  EXPECT_EQ(apres.substr(71 * 256), avant.substr(71 * 256));
}

TEST_F(TableCommandes, NoBlankKeyLeavesTheTableAndSaysSo) {
  remplit_tout();
  const std::string avant = octets();
  // The answer must be ready before the call, which opens the message form. Keys above 70 are
  // still blank here, yet they are not offered.
  host->respond("form97", [](ui::Driver& d) {
    EXPECT_EQ(d.caption("text1"), "Créez la touche de cette option avec les boutons programmables !");
    d.key(ui::vbKeyReturn);
  });
  bouton_prog::cree_touche_fonction(ligne("/EVENEMNN/"));
  EXPECT_EQ(host->pending_responders("form97"), 0);
  EXPECT_EQ(octets(), avant);
}

TEST_F(TableCommandes, KeyZeroIsARealKeyAndWideScreensAddKeysTwentyOneToTwentyThree) {
  remplit_tout();
  // The code only on key 0: found, nothing written.
  ecrit(0, ligne("/EVENEMNN/"));
  // With every key in use, failing to find the code on key 0 would lead to the message form, so
  // index 0 must not be taken for "not found".
  const std::string avant = octets();
  bouton_prog::cree_touche_fonction(ligne("/EVENEMNN/"));
  EXPECT_EQ(octets(), avant);

  // Key 0 the only blank key: chosen.
  ecrit(0, "");
  bouton_prog::cree_touche_fonction(ligne("/AGENDA2/"));
  EXPECT_EQ(rangee(0), ligne("/AGENDA2/"));

  // Key 23 counts on a wide screen only.
  ecrit(23, "");
  g.mode_ecran_large = 1;
  bouton_prog::cree_touche_fonction(ligne("/LARGE/"));
  EXPECT_EQ(rangee(23), ligne("/LARGE/"));
}

TEST_F(TableCommandes, TakingAKeyBackBlanksEveryRowWithTheCode) {
  ASSERT_TRUE(bbignote::ouvre_commandes_programmables());
  for (int i : {5, 22, 52}) ecrit(i, ligne("/EVENEMNN/"), "image.png");
  // A code that merely begins the same way must stay: the closing slash is part of the comparison.
  ecrit(53, ligne("/EVENEMNN2/"));

  bouton_prog::supprime_touche_fonction("/EVENEMNN/");
  // The whole text field of 101 characters is blanked, while the picture name stays.
  EXPECT_EQ(record(6).zone_infos, std::string(101, ' '));
  EXPECT_EQ(txt::trim(record(6).designation), "image.png");
  EXPECT_EQ(rangee(52), "");
  EXPECT_EQ(rangee(22), ligne("/EVENEMNN/")) << "key 22 is not a key of a normal screen";
  EXPECT_EQ(rangee(53), ligne("/EVENEMNN2/"));
  EXPECT_EQ(rangee(50), kFacture);

  g.mode_ecran_large = 1;
  // Blanks after the code are ignored, and key 22 is now reached because the wide screen is on.
  bouton_prog::supprime_touche_fonction("/EVENEMNN/  ");
  EXPECT_EQ(rangee(22), "");
}

}  // namespace
