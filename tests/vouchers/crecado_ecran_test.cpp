// The graphic voucher designer screen: its hand-over in and out, the zone editing (move pad,
// standard positions, height, styles, lists), the list of designs, the background pictures made
// through the converter and chosen, and the miniature left when it closes.
#include <filesystem>
#include <fstream>

#include "common/framework/infoobulle.h"
#include "common/posts/conversion_jpeg.h"
#include "common/stores/CAISSE.h"
#include "platform/picture/picture.h"
#include "tests/support/tempdir.h"
#include "tests/vouchers/fixture.h"
#include "till/vouchers/crecado.h"

namespace {

using EcranCrecado = fenetres::crecado;

// A complete hand-over: the design on two digits after "#0#", then the samples of zones 1 to 8
// separated by bars, then the kind's reference after {N}. The sixth sample is a number of days,
// shown as a date.
constexpr const char* remise_crecado = "#0#01|Bon 30|A|B|C|D|30|1|30.00|{N}9900100000003";

class Concepteur : public BonsTest {
 protected:
  struct Conversion {
    std::vector<std::string> demande;  // the three lines of "Jepster.ini"
    pic::Picture bitmap;                // "provimag.bmp" as the converter found it
    std::string bulle;                  // the balloon's text while it ran, "" when hidden
  };
  std::vector<Conversion> conversions;
  bool repond = true;
  int attente_initiale = 0;
  std::function<bool()> ancien;

  void SetUp() override {
    BonsTest::SetUp();
    attente_initiale = conversion_jpeg::attente_ms();
    // The designer waits for the converter's answer, so the delay is cut to 300 ms to keep the
    // silent cases short.
    conversion_jpeg::attente_ms() = 300;
    ancien = conversion_jpeg::lanceur();
    // Plays the converter in full: reads the request, loads the bitmap, writes the JPEG, then the
    // answer file. It returns true even when it stays silent, which makes a converter that starts
    // but never answers.
    conversion_jpeg::lanceur() = [this] {
      Conversion c;
      std::ifstream ini(fichier_programme("Jepster.ini"), std::ios::binary);
      for (std::string l; std::getline(ini, l);) {
        // The file is opened in binary and its lines end in CR LF, so the CR has to be removed by
        // hand.
        if (!l.empty() && l.back() == '\r') l.pop_back();
        c.demande.push_back(l);
      }
      c.bitmap.load(fichier_programme("provimag.bmp"));
      infoobulle& b = ui::the<infoobulle>();
      if (b.visible()) c.bulle = b.visible_text();
      // The second line of the request is the target path without its extension. The answer is
      // written only once the JPEG has been saved.
      if (repond && c.demande.size() == 3 && c.bitmap.save_jpeg(c.demande[1] + ".jpg", 90)) {
        recfile::File retour(fichier_programme("tempobmp.wdo"), 20);
        retour.write(1, txt::pad_right("OK", 20));
      }
      // Noted even without an answer, so the tests can count the attempts.
      conversions.push_back(std::move(c));
      return true;
    };
    // With this first background present the designer does not make the standard ones when it
    // opens. Its plain red is also what the miniature test looks for.
    ASSERT_TRUE(pic::Picture(270, 400, pic::rgb(255, 0, 0)).save_jpeg(data.file("bc_tic_000.jpg")));
  }
  void TearDown() override {
    // The form is unloaded while the launcher is still in place. The launcher holds a pointer to
    // this fixture, so the former one must be back before the fixture goes away.
    if (ui::the<EcranCrecado>().loaded()) ui::the<EcranCrecado>().unload();
    conversion_jpeg::lanceur() = ancien;
    conversion_jpeg::attente_ms() = attente_initiale;
    BonsTest::TearDown();
  }
  // The text must be set before show, which reads the hand-over. The form is a single shared
  // instance, so a test that opens it again unloads it first.
  EcranCrecado& ouvre(const std::string& remise = remise_crecado) {
    g.texte_travail = remise;
    EcranCrecado& f = ui::the<EcranCrecado>();
    f.show();
    return f;
  }
  // Design n is edition 150 + n. Padding to 2000 characters lets fields be read at fixed positions
  // even when the text ends early.
  static std::string texte_dessin(int n) { return txt::pad_right(bbignote::lit_edition(150 + n).texte, 2000); }
  // Where the zone's text starts on the preview: its label keeps a margin of 45 each side.
  static int gauche(const EcranCrecado& f, int k) { return f.Label2[k - 1].left() + 45 - f.Picture1.left(); }
  static int haut(const EcranCrecado& f, int k) { return f.Label2[k - 1].top() - f.Picture1.top(); }
};

TEST_F(Concepteur, LaRemiseOuvreLeBilletAvecSesExemplesEtSaReference) {
  struct Cas {
    const char* remise;
    int numero;
    const char* reference;
    std::vector<std::string> zones;  // zones 1 to 8 as shown
  };
  // Missing samples leave their zones empty, the reference is trimmed, and a design number outside
  // 1 to 49, such as 00 or 75, opens design 1.
  const std::vector<Cas> cas = {
      {remise_crecado, 1, "9900100000003", {"Bon 30", "A", "B", "C", "D", "04-02-2025", "1", "30.00"}},
      {"#0#07|Bon|A|{N} 12345 ", 7, "12345", {"Bon", "A", "", "", "", "", "", ""}},
      {"#0#00|Bon|", 1, "", {"Bon", "", "", "", "", "", "", ""}},
      {"#0#75|Bon|{N}X", 1, "X", {"Bon", "", "", "", "", "", "", ""}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.remise);
    EcranCrecado& f = ouvre(c.remise);
    EXPECT_EQ(f.modele().numero, c.numero);
    EXPECT_EQ(f.label5.caption(), std::to_string(c.numero));
    EXPECT_EQ(f.Label14.caption(), c.reference);
    // Each sample shows in two places that must agree: row k of the table and label k - 1 of the
    // preview.
    for (int k = 1; k <= 8; ++k) {
      EXPECT_EQ(f.g1.text_matrix(k, 1), c.zones[size_t(k - 1)]) << k;
      EXPECT_EQ(f.Label2[k - 1].caption(), c.zones[size_t(k - 1)]) << k;
    }
    EXPECT_EQ(f.zone_courante(), 1);
    f.unload();
  }
}

TEST_F(Concepteur, FinEnregistreFaitLaMiniatureEtRendLeNumeroSansZero) {
  ASSERT_TRUE(::crecado::initialise_billets());
  // A text of another use in the same file, well past the designs, which must come through
  // untouched.
  enr_memo_long autre;
  autre.texte = "AUTRE USAGE";
  ASSERT_TRUE(bbignote::ecrit_edition(200, autre));
  const std::string fichier = data.file("wdecot61.wdo");
  // Closed before the file is read from outside, so that the snapshot holds what was written.
  bbignote::ferme_editions();
  const std::string avant = testsupport::read_all(fichier);

  for (const auto& [remise, rendu] : std::vector<std::pair<std::string, std::string>>{
           {"#0#75|Bon 30|A|B|C|D|30|1|30.00|{N}9900100000003", "1"}, {"#0#07|Sept|{N}9900700000001", "7"}}) {
    SCOPED_TRACE(remise);
    EcranCrecado& f = ouvre(remise);
    f.bouton(0);
    EXPECT_FALSE(f.loaded());
    EXPECT_EQ(g.texte_travail, rendu);
  }
  ASSERT_EQ(conversions.size(), 2u);
  EXPECT_EQ(conversions[0].demande,
            (std::vector<std::string>{"provimag", fichier_donnees("mini_tic_99001"), "100"}));
  EXPECT_TRUE(std::filesystem::exists(data.file("mini_tic_99001.jpg")));
  EXPECT_TRUE(std::filesystem::exists(data.file("mini_tic_99007.jpg")));
  // Zone k has its block at 100 * k in the design's text, with its sample at 60 inside it.
  EXPECT_EQ(txt::rtrim(lit_sous_champ(texte_dessin(1), {100 + 60, 30})), "Bon 30") << "zone 1 saved";
  EXPECT_EQ(txt::rtrim(lit_sous_champ(texte_dessin(7), {100 + 60, 30})), "Sept");

  // Only designs 1 and 7 were written.
  bbignote::ferme_editions();
  const std::string apres = testsupport::read_all(fichier);
  ASSERT_EQ(apres.size(), avant.size());
  // Records are 2048 bytes and r counts from 0, so designs 1 and 7 are at r + 1 = 151 and 157.
  // Those two must differ from the snapshot and the others must be identical.
  for (size_t r = 0; r * 2048 < avant.size(); ++r) {
    const bool billet = r + 1 == 151 || r + 1 == 157;
    EXPECT_EQ(apres.substr(r * 2048, 2048) == avant.substr(r * 2048, 2048), !billet) << "record " << r + 1;
  }
}

TEST_F(Concepteur, SansReferenceNiConvertisseurLeConcepteurFermeQuandMeme) {
  // Checks the delay found before SetUp shortened it.
  EXPECT_EQ(attente_initiale, 20000) << "the converter is waited for 20 s at most";
  EcranCrecado& f = ouvre("#0#01|Bon|");
  f.bouton(0);
  EXPECT_TRUE(conversions.empty()) << "no kind, no miniature";
  EXPECT_EQ(g.texte_travail, "1");

  // A converter that never answers: told, the designer closes, the old miniature stays.
  ASSERT_TRUE(pic::Picture(2, 2).save_jpeg(data.file("mini_tic_99001.jpg")));
  const std::string ancienne = testsupport::read_all(data.file("mini_tic_99001.jpg"));
  repond = false;
  messages.clear();
  ouvre().bouton(0);
  EXPECT_FALSE(ui::the<EcranCrecado>().loaded());
  // The number is handed back even though the miniature failed, so the caller still learns which
  // design was chosen.
  EXPECT_EQ(g.texte_travail, "1");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("n'a pas répondu"), std::string::npos) << messages[0];
  EXPECT_EQ(testsupport::read_all(data.file("mini_tic_99001.jpg")), ancienne);
}

TEST_F(Concepteur, LePaveDeplaceLaZoneSelonSaCase) {
  struct Cas {
    int x, y, dx, dy;
  };
  // The pad's step grows with the distance from its middle: 0, 120 or 240 on each axis. At x = 400
  // and y = 800 the zone moves 120 to the left and stays at its height.
  for (const Cas& c : std::vector<Cas>{{0, 0, -240, -240}, {800, 800, 0, 0}, {1754, 1739, 240, 240},
                                       {400, 800, -120, 0}, {800, 1100, 0, 120}}) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    EcranCrecado& f = ouvre();
    f.selectionne(3, 0);
    f.deplace(c.x, c.y);
    // Zone 3 starts at left 100, in column 11, and top 750, in column 10.
    EXPECT_EQ(f.g1.text_matrix(3, 11), std::to_string(100 + c.dx));
    EXPECT_EQ(f.g1.text_matrix(3, 10), std::to_string(750 + c.dy));
    EXPECT_EQ(haut(f, 3), 750 + c.dy);
    f.unload();
  }

  // A centred zone moved sideways stays put; once "Libre" it shows at the moved left.
  EcranCrecado& f = ouvre();
  f.selectionne(2, 0);
  const int centre = gauche(f, 2);
  f.deplace(0, 800);
  // The stored left did change, from 100 to -140, but a centred zone ignores it until the
  // alignment is "Libre".
  EXPECT_EQ(gauche(f, 2), centre);
  f.Combo1.pick(3);
  EXPECT_EQ(f.g1.text_matrix(2, 12), "3");
  EXPECT_EQ(gauche(f, 2), -140);

  // Long moves stop where the stored 5 characters end.
  for (int i = 0; i < 60; ++i) f.deplace(0, 0);
  // Sixty steps of 240 from -140 would reach -14540; the value stops at -9999, the last that fits
  // in five characters.
  EXPECT_EQ(f.g1.text_matrix(2, 11), "-9999");
  f.bouton(0);
  EXPECT_EQ(txt::rtrim(lit_sous_champ(texte_dessin(1), {200 + 0, 5})), "-9999");
}

TEST_F(Concepteur, ZonesStandardSeulementSurOui) {
  EcranCrecado& f = ouvre();
  // Both a text zone and the barcode, row 17, are moved, so the reset has to deal with the two
  // kinds.
  f.selectionne(3, 0);
  f.deplace(0, 0);
  f.selectionne(17, 0);
  f.deplace(800, 0);

  // 7 is the answer No and 6 is Yes. After No the moved positions stay: 750 - 240 = 510 and 6050 -
  // 240 = 5810.
  reponse = 7;
  f.bouton(1);
  EXPECT_EQ(f.g1.text_matrix(3, 10), "510");
  EXPECT_EQ(f.g1.text_matrix(17, 10), "5810");

  reponse = 6;
  f.bouton(1);
  EXPECT_EQ(messages.back(), "ON|Confirmez le repositionnement standard des zones ?");
  EXPECT_EQ(f.g1.text_matrix(3, 10), "750");
  EXPECT_EQ(haut(f, 3), 750);
  EXPECT_EQ(f.g1.text_matrix(17, 10), "6050");
  EXPECT_EQ(f.image1.top() - f.Picture1.top(), 6050);
  EXPECT_EQ(f.Picture1.height(), 7050);
  f.deplace(800, 400);
  // 6050 - 120. Starting from the position before the reset would give 5690.
  EXPECT_EQ(f.g1.text_matrix(17, 10), "5930") << "the next move starts from 6050";
}

TEST_F(Concepteur, LaHauteurEstUnNombreEntierDe1A9999) {
  EcranCrecado& f = ouvre();
  for (const char* mauvaise : {"0", "abc", "10000", "12.5", "-3"}) {
    SCOPED_TRACE(mauvaise);
    messages.clear();
    saisies = {mauvaise};
    f.saisit_hauteur();
    // One question, then one refusal; the label and the preview keep the old height.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], "Entrez la hauteur du billet en mm ?|124");
    EXPECT_NE(messages[1].find("de 1 à 9999"), std::string::npos);
    EXPECT_EQ(f.Label10.caption(), "124");
    EXPECT_EQ(f.Picture1.height(), 7050);
  }
  // An empty answer counts as giving up and changes nothing.
  saisies = {""};
  f.saisit_hauteur();
  EXPECT_EQ(f.Label10.caption(), "124");

  saisies = {"100"};
  f.saisit_hauteur();
  EXPECT_EQ(f.Label10.caption(), "100");
  // A millimetre is about 56.7 twips, so 100 mm make 5670.
  EXPECT_EQ(f.Picture1.height(), 5670);
  f.bouton(0);
  // Stored on four digits between bars, which is why 9999 is the highest value accepted.
  EXPECT_EQ(lit_sous_champ(texte_dessin(1), {91, 6}), "|0100|");
}

TEST_F(Concepteur, StylesListesEtLigneDuCodeBarre) {
  {
    std::ofstream polices(fichier_programme("Lisfonts.txt"), std::ios::binary);
    // A name of 30 characters is left out and one of 29 is kept, so four lines give three fonts.
    polices << "Arial\r\n" << std::string(30, 'L') << "\r\n" << std::string(29, 'C') << "\r\nTimes New Roman\r\n";
  }
  // The printer's font list is taken as already written.
  ASSERT_TRUE(CAISSE::ecrit_parametre_local(47, "#I#" + std::to_string(print::current().fonts().size())));
  EcranCrecado& f = ouvre();
  ASSERT_EQ(f.List1.list_count(), 3);
  EXPECT_EQ(f.List1.list(1), std::string(29, 'C'));
  std::vector<std::string> tailles;
  for (int i = 0; i < f.List3.list_count(); ++i) tailles.push_back(f.List3.list(i));
  EXPECT_EQ(tailles, (std::vector<std::string>{"8", "12", "16", "20", "24", "28", "32", "36"}));
  EXPECT_EQ(f.Combo1.text(), "Centré");

  f.selectionne(4, 0);
  EXPECT_EQ(f.List1.text(), "Arial");
  EXPECT_EQ(f.List3.text(), "12");
  // Each style is one character of column 9, switched on and then off again; the first of the
  // three is bold.
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    f.bascule_style(i);
    std::string attendu = "000";
    attendu[size_t(i)] = '1';
    EXPECT_EQ(f.g1.text_matrix(4, 9), attendu);
    EXPECT_EQ(f.Label2[3].font().bold, i == 0);
    f.bascule_style(i);
    EXPECT_EQ(f.g1.text_matrix(4, 9), "000");
  }
  f.List1.set_list_index(2);
  f.List3.set_list_index(4);
  EXPECT_EQ(f.g1.text_matrix(4, 3), "Times New Roman");
  EXPECT_EQ(f.Label2[3].font().size, 24);

  f.selectionne(17, 0);
  EXPECT_EQ(f.zone_courante(), 17);
  // Selecting the barcode row must clear the highlight of the zone selected before it.
  for (int r = 1; r <= 16; ++r) EXPECT_EQ(f.g1.cell_back_colour(r, 0), ui::rgb(255, 255, 255)) << r;
  // The barcode has no font of its own to show, so the lists keep those of zone 4.
  EXPECT_EQ(f.List1.text(), "Times New Roman");
  EXPECT_EQ(f.List3.text(), "24");

  // Visibility and free text from the table's columns.
  f.selectionne(9, 2);
  EXPECT_EQ(f.g1.text_matrix(9, 14), "0");
  EXPECT_FALSE(f.Label2[8].visible());
  saisies = {"Offert par la maison, merci de votre visite"};
  f.selectionne(10, 1);
  EXPECT_EQ(messages.back(), "Entrez un texte libre ?|");
  // Free text is cut at 30 characters, the width of its stored field.
  EXPECT_EQ(f.Label2[9].caption(), "Offert par la maison, merci de");
  const size_t vus = messages.size();
  f.selectionne(3, 1);
  EXPECT_EQ(messages.size(), vus) << "samples are not typed";
}

TEST_F(Concepteur, LesFondsStandardSontDecoupesEtConvertis) {
  // A sheet of the shop: each pixel tells where it comes from.
  pic::Picture planche(2400, 402);
  // Red and green hold x and y modulo 256 and blue holds x / 256, so a piece cut at the wrong
  // place gives other colours.
  for (int x = 0; x < 2400; ++x)
    for (int y = 0; y < 402; ++y) planche.set_point(x, y, pic::rgb(x % 256, y % 256, x / 256));
  // PNG data under a .gif name: it loses no colour, so pixels can be compared exactly, and the
  // picture must be recognised by its content.
  ASSERT_TRUE(planche.save_png(data.file("kq_img_168.gif")));

  ouvre().unload();
  EXPECT_TRUE(conversions.empty()) << "backgrounds present";

  // Removing the first background alone is enough to have the eight made again.
  std::filesystem::remove(data.file("bc_tic_000.jpg"));
  EcranCrecado& f = ouvre();
  ASSERT_EQ(conversions.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    const Conversion& c = conversions[size_t(i)];
    EXPECT_EQ(c.demande, (std::vector<std::string>{"provimag", fichier_donnees("bc_tic_00" + std::to_string(i)), "100"}));
    EXPECT_NE(c.bulle.find("Veuillez patienter pendant l'initialisation du module graphique"), std::string::npos);
    ASSERT_EQ(c.bitmap.width(), 270);
    ASSERT_EQ(c.bitmap.height(), 400);
    // Piece i is taken from x = 300 * i + 2 and y = 1. For piece 3 the point (100, 200) comes from
    // (1002, 201) of the sheet.
    for (const auto& [p, q] : std::vector<std::pair<int, int>>{{0, 0}, {268, 397}, {100, 200}})
      EXPECT_EQ(c.bitmap.point(p, q), planche.point(300 * i + 2 + p, 1 + q)) << p << "," << q;
    // The cut is slightly smaller than the 270 by 400 bitmap, which leaves its last column and
    // last row white.
    EXPECT_EQ(c.bitmap.point(269, 10), ui::rgb(255, 255, 255));
    EXPECT_EQ(c.bitmap.point(10, 399), ui::rgb(255, 255, 255));
  }
  EXPECT_TRUE(std::filesystem::exists(data.file("bc_tic_007.jpg")));
  EXPECT_FALSE(ui::the<infoobulle>().visible());
  EXPECT_EQ(f.mouse_pointer(), ui::vbDefault);
  f.unload();

  // A converter that never answers: the generation stops at the first, the designer opens.
  std::filesystem::remove(data.file("bc_tic_000.jpg"));
  conversions.clear();
  repond = false;
  messages.clear();
  EcranCrecado& h = ouvre();
  EXPECT_TRUE(h.loaded());
  // Stopping at the first failure avoids waiting out the delay eight times. The balloon and the
  // pointer must be put back on this path too.
  EXPECT_EQ(conversions.size(), 1u);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("n'a pas répondu"), std::string::npos);
  EXPECT_FALSE(ui::the<infoobulle>().visible());
  EXPECT_EQ(h.mouse_pointer(), ui::vbDefault);
}

TEST_F(Concepteur, UnFondNEstPrisQueSurOui) {
  ASSERT_TRUE(pic::Picture(270, 400, pic::rgb(0, 0, 255)).save_jpeg(data.file("bc_tic_003.jpg")));
  EcranCrecado& f = ouvre();
  f.charge_grafic();
  EXPECT_TRUE(f.Frame1.visible());
  ASSERT_EQ(f.g2.cols(), 5);
  // The pictures fill the table by column from 0, so column 1 holds the second one found.
  EXPECT_EQ(f.g2.text_matrix(1, 1), "bc_tic_003.jpg");

  f.choisit_graphique(4);
  EXPECT_TRUE(messages.empty()) << "an empty column";
  reponse = 7;
  f.choisit_graphique(1);
  EXPECT_EQ(messages.back(), "Confirmez le choix du graphique ?");
  EXPECT_EQ(f.Label6.caption(), "bc_tic_000.jpg");
  EXPECT_TRUE(f.Frame1.visible());
  reponse = 6;
  f.choisit_graphique(1);
  EXPECT_EQ(f.Label6.caption(), "bc_tic_003.jpg");
  EXPECT_FALSE(f.Frame1.visible());
  // The low byte of a colour is its red. JPEG does not keep colours exactly, hence a threshold and
  // not 0.
  EXPECT_LT(f.Picture1.picture().point(5, 5) & 0xFF, 60) << "blue, not red";
  f.bouton(0);
  EXPECT_EQ(txt::rtrim(lit_sous_champ(texte_dessin(1), {1, 30})), "bc_tic_003.jpg");
}

TEST_F(Concepteur, LaListeDesBilletsRenommeEtChoisit) {
  EcranCrecado& f = ouvre();
  f.bouton(6);
  EXPECT_TRUE(f.Frame2.visible());
  // A heading row and the 49 designs.
  ASSERT_EQ(f.g3.rows(), 50);
  EXPECT_EQ(f.g3.text_matrix(1, 0), "01");
  EXPECT_EQ(f.g3.text_matrix(49, 0), "49");
  EXPECT_EQ(f.g3.text_matrix(1, 1), "Nouveau Graphique") << "saved when the list opened";

  saisies = {std::string(35, 'N')};
  // Column 2 renames the design without leaving the list; the new name is cut at 30 characters and
  // saved at once.
  f.choisit_billet(1, 2);
  EXPECT_EQ(messages.back(), "Entrez un nom pour ce billet ?|Nouveau Graphique");
  EXPECT_EQ(f.g3.text_matrix(1, 1), std::string(30, 'N'));
  EXPECT_EQ(txt::rtrim(lit_sous_champ(texte_dessin(1), {31, 30})), std::string(30, 'N'));

  // An unnamed design: the name is asked; no answer changes nothing.
  saisies = {""};
  // Choosing a design that has no name asks for one first, and proposes its number.
  f.choisit_billet(3, 0);
  EXPECT_EQ(messages.back(), "Entrez un nom pour ce billet ?|Billet N° 3");
  EXPECT_TRUE(f.Frame2.visible());
  EXPECT_EQ(f.modele().numero, 1);
  EXPECT_EQ(txt::trim(lit_sous_champ(texte_dessin(3), {31, 30})), "");

  saisies = {"Noël"};
  f.choisit_billet(3, 1);
  EXPECT_FALSE(f.Frame2.visible());
  EXPECT_EQ(f.modele().numero, 3);
  EXPECT_EQ(f.label5.caption(), "3");
  EXPECT_EQ(f.Label7.caption(), "Noël");
  // Changing design loads its layout, but the sample texts still come from the hand-over.
  EXPECT_EQ(f.g1.text_matrix(1, 1), "Bon 30") << "samples kept";

  // A named design keeps its name.
  const size_t vus = messages.size();
  f.bouton(6);
  f.choisit_billet(1, 0);
  // Neither opening the list nor choosing a design already named asks anything.
  EXPECT_EQ(messages.size(), vus);
  EXPECT_EQ(f.Label7.caption(), std::string(30, 'N'));
  f.bouton(0);
  EXPECT_EQ(g.texte_travail, "1");
}

TEST_F(Concepteur, LaMiniatureSuitLeFondLesZonesVisiblesEtLeCodeBarre) {
  struct Cas {
    bool sans_fond;
    bool zone_visible;
  };
  for (const Cas& c : std::vector<Cas>{{false, true}, {true, false}}) {
    SCOPED_TRACE(c.sans_fond);
    conversions.clear();
    EcranCrecado& f = ouvre();
    // Option 2 switches the background off, so the miniature must come out on white.
    if (c.sans_fond) f.bascule_option(2);
    for (int k = 1; k <= 16; ++k) {
      f.selectionne(k, 0);
      if (k != 2 || !c.zone_visible) f.selectionne(k, 2);  // hidden
    }
    // Read before the form closes, in the miniature's pixels of 15 twips each.
    const int gauche_code = (f.image1.left() - f.Picture1.left()) / 15;
    const int haut_code = (f.image1.top() - f.Picture1.top()) / 15;
    const pic::Colour code = f.image1.picture().point(20, 20);
    f.bouton(0);
    ASSERT_EQ(conversions.size(), 1u);
    const pic::Picture& m = conversions[0].bitmap;
    EXPECT_EQ(m.width(), 270);
    // 7050 twips at 15 to the pixel make 470.
    EXPECT_EQ(m.height(), 470);
    const pic::Colour fond = m.point(3, 200);
    if (c.sans_fond) EXPECT_EQ(fond, ui::rgb(255, 255, 255));
    else EXPECT_GT(fond & 0xFF, 200) << "red background";
    // Zone 2 ("A", centred, 500 twips down): drawn only when visible.
    int encre = 0;
    for (int x = 100; x < 170; ++x)
      for (int y = 33; y < 50; ++y) encre += m.point(x, y) != m.point(3, 40);
    EXPECT_EQ(encre > 0, c.zone_visible);
    // One pixel of the barcode picture, at the same place inside it, shows that it was drawn at
    // its position on the preview.
    EXPECT_EQ(m.point(gauche_code + 20, haut_code + 20), code);
  }
}

}  // namespace
