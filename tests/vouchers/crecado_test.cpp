// The graphic vouchers' designs: the store's first opening, a design read into the designer's
// working copy and written back, the rendering of a design and the designer's test print.
#include <cmath>

#include "platform/picture/picture.h"
#include "tests/vouchers/fixture.h"
#include "till/vouchers/boncadoimp.h"
#include "till/vouchers/crecado_modele.h"

namespace {

using Mark = print::Drawn;

// A zone as the designer writes it.
std::string zone_crecado(const std::string& x, const std::string& y, const std::string& visible,
                         const std::string& alignement, const std::string& texte, const std::string& taille = "12",
                         const std::string& style = "000", const std::string& police = "Arial") {
  // Positions count from 1. The template's colons at 6, 12 and 22 survive, while those at 16 and
  // 20 fall inside the four-character size and style fields and are overwritten. That matches the
  // saved form checked further down, "100  :250  :12  000 1:".
  std::string z = txt::pad_right("     :     :   :   : :", 100);
  ecrit_sous_champ(z, {1, 5}, x);
  ecrit_sous_champ(z, {7, 5}, y);
  ecrit_sous_champ(z, {13, 4}, taille);
  ecrit_sous_champ(z, {17, 4}, style);
  ecrit_sous_champ(z, {21, 1}, visible);
  ecrit_sous_champ(z, {25, 1}, alignement);
  ecrit_sous_champ(z, {30, 30}, police);
  ecrit_sous_champ(z, {61, 30}, texte);
  return z;
}

// Design n is stored in record 150 + n, so designs 1 to 49 fill records 151 to 199 and record 150
// holds the initialisation mark. The helpers write the record text directly, so a test can set up
// a layout without going through the designer's own saving code.
class Crecado : public BonsTest {
 protected:
  // Writes the text of design n straight into the store.
  static void dessin(int n, const std::string& texte) {
    // The record is read first so that its other fields go back as they were; just the text
    // changes.
    enr_memo_long e = bbignote::lit_edition(150 + n);
    e.texte = texte;
    ASSERT_TRUE(bbignote::ecrit_edition(150 + n, e));
  }
  static std::string texte_dessin(int n) { return txt::pad_right(bbignote::lit_edition(150 + n).texte, 2000); }
  // A design: barcode top, digits flag, background and its flag, zones k -> text.
  static std::string design(int haut_code, const std::string& numero, const std::string& fond,
                            const std::string& sans_fond, const std::vector<std::pair<int, std::string>>& zones) {
    std::string t(2000, ' ');
    ecrit_sous_champ(t, {1, 30}, fond);
    ecrit_sous_champ(t, {71, 1}, numero);
    // The barcode's top is five digits between colons: 500 gives ":00500:" in positions 80 to 86.
    ecrit_sous_champ(t, {80, 7}, ":" + txt::zeros(haut_code, 5) + ":");
    // Position 88 asks for the shop header. It is off here, and the header test overwrites it with
    // "1".
    ecrit_sous_champ(t, {88, 1}, "0");
    ecrit_sous_champ(t, {90, 1}, sans_fond);
    // Zone k takes the 100 characters from position 100 * k: zone 1 is 100 to 199, zone 9 is 900
    // to 999. Zones left out of the list stay blank.
    for (const auto& [k, z] : zones) ecrit_sous_champ(t, {100 * k, 100}, z);
    return t;
  }
};

TEST_F(Crecado, FirstOpeningMarksTheAreaAndABlankDesignReadsAsTheDefaults) {
  ASSERT_TRUE(crecado::initialise_billets());
  EXPECT_EQ(txt::rtrim(bbignote::lit_edition(150).texte), "#INIT#01-05-2025");
  const std::string blanc = enr_memo_long{}.encode();
  for (int n = 151; n <= 199; ++n) ASSERT_EQ(bbignote::fichier_editions().read(n), blanc) << n;
  // A design written after the first opening must survive a second one: the call finds the mark in
  // record 150 and must not blank the area again.
  dessin(1, "bc_tic_003.jpg");
  ASSERT_TRUE(crecado::initialise_billets());
  EXPECT_EQ(txt::rtrim(bbignote::lit_edition(151).texte), "bc_tic_003.jpg") << "initialised once only";
  // Design 1 is blanked again because the decoding below expects a record without any value.
  dessin(1, "");

  crecado::ModeleCrecado m;
  ASSERT_TRUE(m.decode_fiche());
  EXPECT_EQ(m.nom, "Nouveau Graphique");
  EXPECT_EQ(m.fond, "bc_tic_000.jpg");
  EXPECT_EQ(m.hauteur, "124");
  EXPECT_FALSE(m.imprime_entete || m.sans_fond || m.imprime_numero);
  for (int k = 1; k <= 16; ++k) {
    SCOPED_TRACE(k);
    const auto& l = m.ligne(k);
    // Default zones are stacked 250 apart, from 250 for zone 1 to 4000 for zone 16.
    EXPECT_EQ(l.haut, std::to_string(250 * k));
    EXPECT_EQ(l.gauche, "100");
    EXPECT_EQ(l.visible, "1");
    EXPECT_EQ(txt::val(l.alignement), 0) << "centred";
    EXPECT_EQ(l.police, "Arial");
    EXPECT_EQ(l.taille, "12");
    EXPECT_EQ(l.style, "000");
  }
  EXPECT_EQ(m.ligne(17).haut, "6050");
  m.hauteur_canevas = 5050;
  ASSERT_TRUE(m.decode_fiche());
  EXPECT_EQ(m.ligne(17).haut, "4050");
}

TEST_F(Crecado, NumbersOutsideTheDesignsAreNeitherReadNorWritten) {
  ASSERT_TRUE(crecado::initialise_billets());
  const std::string marque = bbignote::fichier_editions().read(150);
  const std::string apres = bbignote::fichier_editions().read(200);
  // Each value would land outside records 151 to 199: 0 on the mark in record 150, 50 on record
  // 200, and -1 on record 149.
  for (int n : {0, 50, -1}) {
    SCOPED_TRACE(n);
    crecado::ModeleCrecado m;
    m.numero = n;
    m.nom = "Autre";
    EXPECT_FALSE(m.decode_fiche());
    // A refused read must leave the working copy alone, so the name set beforehand is still there.
    EXPECT_EQ(m.nom, "Autre");
    EXPECT_FALSE(m.sauve_fiche());
    std::string t;
    EXPECT_FALSE(crecado::lit_billet(n, t));
    EXPECT_FALSE(crecado::rend_billet(txt::zeros(n, 2), "990000000000", nullptr));
  }
  EXPECT_EQ(bbignote::fichier_editions().read(150), marque);
  EXPECT_EQ(bbignote::fichier_editions().read(200), apres);
  EXPECT_TRUE(marques().empty());
}

TEST_F(Crecado, SavingAnUntouchedDesignWritesTheSavedFormAndKeepsWhatItDoesNotOwn) {
  ASSERT_TRUE(crecado::initialise_billets());
  std::string t(2000, ' ');
  // These ranges are what remains of the 2000 characters once the background, name, flags, barcode
  // top, canvas height and zones 1 to 16 are taken out. The last one runs from 1700 to 2000.
  // Filling them with X shows whether saving rewrites the stored text in place or builds a new
  // one.
  for (sous_champ c : std::vector<sous_champ>{{61, 10}, {72, 8}, {87, 1}, {89, 1}, {97, 3}, {1700, 301}})
    ecrit_sous_champ(t, c, std::string(static_cast<size_t>(c.longueur), 'X'));
  enr_memo_long e;
  e.cle = "CLE";
  e.zone_15 = "Z15";
  e.texte = t;
  e.nombre = 7;
  e.nombre_2 = 8;
  e.zone_fin = "FIN";
  ASSERT_TRUE(bbignote::ecrit_edition(151, e));

  crecado::ModeleCrecado m;
  ASSERT_TRUE(m.decode_fiche());
  m.ligne(1).libelle = "Carte Cadeau";
  ASSERT_TRUE(m.sauve_fiche());
  const enr_memo_long lu = bbignote::lit_edition(151);
  const std::string s = txt::pad_right(lu.texte, 2000);
  // The canvas height is saved as four digits between bars, 124 becoming "0124".
  EXPECT_EQ(txt::mid(s, 91, 6), "|0124|");
  EXPECT_EQ(txt::mid(s, 80, 7), ":06050:");
  EXPECT_EQ(txt::mid(s, 1, 30), txt::pad_right("bc_tic_000.jpg", 30));
  EXPECT_EQ(txt::mid(s, 31, 30), txt::pad_right("Nouveau Graphique", 30));
  // The three flags were blank in the record and come back as explicit zeros.
  EXPECT_EQ(txt::mid(s, 71, 1) + txt::mid(s, 88, 1) + txt::mid(s, 90, 1), "000");
  const std::string z1 = txt::mid(s, 100, 100);
  EXPECT_EQ(txt::left(z1, 22), "100  :250  :12  000 1:");
  EXPECT_EQ(txt::mid(z1, 30, 5), "Arial");
  EXPECT_EQ(txt::mid(z1, 61, 12), "Carte Cadeau");
  EXPECT_EQ(txt::mid(s, 1600, 22), "100  :4000 :12  000 1:");
  for (sous_champ c : std::vector<sous_champ>{{61, 10}, {72, 8}, {87, 1}, {89, 1}, {97, 3}, {1700, 301}})
    EXPECT_EQ(txt::mid(s, c.debut, c.longueur), std::string(static_cast<size_t>(c.longueur), 'X')) << c.debut;
  EXPECT_EQ(txt::rtrim(lu.cle) + txt::rtrim(lu.zone_15) + txt::rtrim(lu.zone_fin), "CLEZ15FIN");
  // Both numbers are checked at once: 7 * 10 + 8 = 78.
  EXPECT_EQ(lu.nombre * 10 + lu.nombre_2, 78);

  // Read back, the saved design gives the same working copy.
  crecado::ModeleCrecado relu;
  relu.ligne(1).libelle = "Carte Cadeau";
  ASSERT_TRUE(relu.decode_fiche());
  for (int k = 1; k <= 17; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(relu.ligne(k).haut, m.ligne(k).haut);
    EXPECT_EQ(relu.ligne(k).police, m.ligne(k).police);
    EXPECT_EQ(relu.ligne(k).visible, m.ligne(k).visible);
  }
}

TEST_F(Crecado, ZoneFieldsAreReadByTheirNumbers) {
  struct Cas {
    std::string taille, visible;
    std::string taille_lue;
  };
  // The size field is four characters wide but three are read, so "1234" gives "123". An empty
  // size reads as "0", not as the default 12 that a blank design gets.
  const Cas cas[] = {{"12", "1", "12"}, {"100", "1", "100"}, {"1234", "0", "123"}, {"", "1", "0"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.taille);
    dessin(2, design(0, "0", "", "0", {{9, zone_crecado("00200", "0300", c.visible, "3", "Merci", c.taille)}}));
    crecado::ModeleCrecado m;
    m.numero = 2;
    ASSERT_TRUE(m.decode_fiche());
    EXPECT_EQ(m.ligne(9).taille, c.taille_lue);
    EXPECT_EQ(m.ligne(9).visible, c.visible);
    EXPECT_EQ(m.ligne(9).libelle, "Merci");
    // Position and alignment are read as numbers, so the stored "00200" and "0300" lose their
    // leading zeros.
    EXPECT_EQ(m.ligne(9).gauche + "/" + m.ligne(9).haut + "/" + m.ligne(9).alignement, "200/300/3");
  }
}

TEST_F(Crecado, BackgroundOfTheCanvas) {
  pic::Picture rouge(20, 10, 0x0000FF);
  ASSERT_TRUE(rouge.save_jpeg(data.file("BC_TIC_001.JPG")));
  crecado::ModeleCrecado m;
  // The file on disk has its name in capitals, so this lookup has to ignore case. The width of 20
  // then serves as the sign that this picture is still loaded.
  m.fond = "bc_tic_001.jpg";
  m.analyse_gafff();
  EXPECT_EQ(m.image_fond.width(), 20) << "found whatever the case of its name";
  m.fond = "bc_tic_404.jpg";
  m.analyse_gafff();
  EXPECT_EQ(m.image_fond.width(), 20) << "a picture that cannot be read leaves the canvas as it was";
  for (const char* ailleurs : {"../bc_tic_001.jpg", "/etc/passwd"}) {
    m.fond = ailleurs;
    m.analyse_gafff();
    EXPECT_EQ(m.image_fond.width(), 20) << ailleurs;
  }
  // Unlike a failed load, this option empties the canvas, even though a background name is still
  // set.
  m.sans_fond = true;
  m.analyse_gafff();
  EXPECT_TRUE(m.image_fond.empty());

  ASSERT_TRUE(pic::Picture(4, 4).save_jpeg(data.file("bc_tic_000.jpg")));
  testsupport::write_all(data.file("bc_tic_002.png"), "");
  testsupport::write_all(data.file("autre.jpg"), "");
  // The list keeps names of the bc_tic_ form with a jpg extension, in either case; the png and
  // autre.jpg are left out. The expected order is not plain byte order, which would put the
  // capitals first.
  EXPECT_EQ(crecado::liste_graphiques(), (std::vector<std::string>{"bc_tic_000.jpg", "BC_TIC_001.JPG"}));
}

TEST_F(Crecado, RenderingPlacesZonesFromTheTopOfTheVoucher) {
  // Alignment 0 centres on 2030, 1 starts at 100, 2 ends at 3950 and 3 uses the zone's own left
  // position. The hidden zone 5 draws nothing, so the six texts are zones 1, 2, 3, 4 and 9, then
  // the barcode's digits.
  dessin(3, design(2000, "1", "", "1",
                   {{1, zone_crecado("", "100", "1", "0", "ABC")},
                    {2, zone_crecado("", "200", "1", "2", "ABC")},
                    {3, zone_crecado("00500", "300", "1", "3", "ABC")},
                    {4, zone_crecado("", "400", "1", "1", "Gauche", "16", "110", "Courier New")},
                    {5, zone_crecado("", "500", "0", "0", "Caché")},
                    {9, zone_crecado("", "900", "1", " ", "Libre")}}));
  // The current vertical position is the top of the voucher, and zone tops are added to it: 1000 +
  // 100 = 1100 for zone 1.
  print::current().set_current_y(1000);
  ASSERT_TRUE(crecado::rend_billet("03", "990000000000", nullptr));
  const std::vector<Mark> t = dessins(Mark::Kind::text);
  ASSERT_EQ(t.size(), 6u);
  EXPECT_DOUBLE_EQ((t[0].x1 + t[0].x2) / 2, 2030);
  EXPECT_DOUBLE_EQ(t[0].y1, 1100);
  EXPECT_DOUBLE_EQ(t[1].x2, 3950);
  EXPECT_DOUBLE_EQ(t[1].y1, 1200);
  EXPECT_DOUBLE_EQ(t[2].x1, 500);
  EXPECT_EQ(t[3].text, "Gauche");
  EXPECT_DOUBLE_EQ(t[3].x1, 100);
  EXPECT_EQ(t[3].size, 16);
  // Style "110" is one digit each for bold, italic and underline.
  EXPECT_TRUE(t[3].bold && t[3].italic && !t[3].underline);
  EXPECT_EQ(t[4].text, "Libre");
  EXPECT_DOUBLE_EQ((t[4].x1 + t[4].x2) / 2, 2030) << "a blank alignment centres";
  // The twelve-digit code is padded on the left to thirteen digits.
  EXPECT_EQ(t[5].text, "0990000000000");
  EXPECT_DOUBLE_EQ((t[5].x1 + t[5].x2) / 2, 2030);
  // The digits sit 750 below the barcode's top; the bars end at 700, which leaves a gap of 50.
  EXPECT_DOUBLE_EQ(t[5].y1, 1000 + 2000 + 750);
  EXPECT_EQ(t[5].size, 12);
  EXPECT_FALSE(t[5].bold);

  const std::vector<Mark> barres = dessins(Mark::Kind::box);
  ASSERT_FALSE(barres.empty());
  // The bars run from module 7 to module 102, the 95 modules of an EAN-13 symbol. At 2500 / 99,
  // about 25.25 each, the first bar starts near 806.8 and the last ends near 3205.8.
  const double module = 2500.0 / 99;
  EXPECT_NEAR(barres.front().x1, 630 + 7 * module, 1e-6);
  EXPECT_NEAR(barres.back().x2, 630 + 102 * module, 1e-6);
  for (const Mark& b : barres) {
    EXPECT_DOUBLE_EQ(b.y1, 3000);
    EXPECT_DOUBLE_EQ(b.y2, 3700);
  }
  EXPECT_TRUE(dessins(Mark::Kind::picture).empty());
  print::current().end_doc();
}

TEST_F(Crecado, FieldsFillZonesOneToEightAndHiddenZonesPassOverTheirField) {
  std::vector<std::pair<int, std::string>> zones;
  // Every zone has a text of its own, so a zone showing "Modèle k" was not filled from a field.
  for (int k = 1; k <= 9; ++k)
    zones.push_back({k, zone_crecado("00100", std::to_string(100 * k), k == 2 ? "0" : "1", "1", "Modèle " + std::to_string(k))});
  dessin(4, design(3000, "0", "", "1", zones));
  // Field k belongs to zone k even when that zone is hidden: "Ligne A" is lost with zone 2, and
  // "Ligne B" still prints in zone 3. The empty fourth field replaces the design's text, so
  // "Modèle 4" does not appear. Zone 9 lies beyond the eight fields and keeps its text.
  std::string champs = "Carte Cadeau|Ligne A|Ligne B||Ligne D|14-02-2025|1|25.00|";
  std::string code = "9900100041123";
  std::string numero = "04";
  boncadoimp::imprime_bon_graphique(champs, code, numero);
  // Zone k at 100·k; an empty field draws nothing.
  using Vu = std::pair<double, std::string>;
  std::vector<Vu> vus;
  for (const Mark& m : dessins(Mark::Kind::text)) vus.emplace_back(m.y1, m.text);
  EXPECT_EQ(vus, (std::vector<Vu>{{100, "Carte Cadeau"}, {300, "Ligne B"}, {500, "Ligne D"}, {600, "14-02-2025"},
                                  {700, "1"}, {800, "25.00"}, {900, "Modèle 9"}}));
  EXPECT_FALSE(print::current().sent()) << "the caller ends the job";
  EXPECT_TRUE(courantes.empty()) << "the printer is the caller's";

  // Fewer fields: the missing ones print empty.
  print::current().set_recording(true);
  // A missing field counts as an empty one: zones 3 to 8 print nothing instead of falling back on
  // the design's text.
  champs = "Bon|";
  boncadoimp::imprime_bon_graphique(champs, code, numero);
  vus.clear();
  for (const Mark& m : dessins(Mark::Kind::text)) vus.emplace_back(m.y1, m.text);
  EXPECT_EQ(vus, (std::vector<Vu>{{100, "Bon"}, {900, "Modèle 9"}}));
  print::current().end_doc();
}

TEST_F(Crecado, BackgroundAndNeverSavedDesigns) {
  ASSERT_TRUE(pic::Picture(20, 10).save_jpeg(data.file("bc_tic_001.jpg")));
  struct Cas {
    std::string nom;
    std::string texte;
    int images;
  };
  const Cas cas[] = {
      {"background", design(500, "0", "bc_tic_001.jpg", "0", {}), 1},
      {"without background", design(500, "0", "bc_tic_001.jpg", "1", {}), 0},
      {"a background outside the data folder", design(500, "0", "../bc_tic_001.jpg", "0", {}), 0},
      {"never saved", std::string(2000, ' '), 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    print::current().set_recording(true);
    dessin(5, c.texte);
    print::current().set_current_y(800);
    // The number is accepted without its leading zero, "5" as well as "05".
    ASSERT_TRUE(crecado::rend_billet("5", "990000000000", nullptr));
    const std::vector<Mark> images = dessins(Mark::Kind::picture);
    ASSERT_EQ(static_cast<int>(images.size()), c.images);
    // One comparison covers both coordinates: the picture starts at x = 0 and at the voucher's
    // top, 800.
    for (const Mark& i : images) EXPECT_EQ(i.x1 * 100000 + i.y1, 800);
    EXPECT_TRUE(dessins(Mark::Kind::text).empty());
    const std::vector<Mark> barres = dessins(Mark::Kind::box);
    ASSERT_FALSE(barres.empty());
    // The bars start at 800 + 500 = 1300. In a blank design the barcode's top counts as 0 when
    // rendering, so they start at 800; the default of 6050 comes from the designer's decoding, not
    // from here.
    EXPECT_DOUBLE_EQ(barres.front().y1, c.nom == "never saved" ? 800 : 1300);
    print::current().end_doc();
  }
}

// The shop header keeps the voucher's printer and moves every zone and the bars below it.
TEST_F(Crecado, ShopHeaderFirstWhenTheDesignAsksForIt) {
  ligne_entete(2, "Boulangerie du Port", 14);
  std::string t = design(1000, "0", "", "1", {{1, zone_crecado("", "100", "1", "1", "Bon")}});
  ecrit_sous_champ(t, {88, 1}, "1");
  dessin(7, t);
  ASSERT_TRUE(crecado::rend_billet("07", "990000000000", nullptr));
  const Mark entete = texte("Boulangerie du Port");
  // The origin for zones and bars becomes the header's top plus its height rounded to a whole
  // unit. Without the rounding, the positions expected below could differ by a fraction.
  const double haut = entete.y1 + std::round(entete.y2 - entete.y1);
  EXPECT_EQ(texte("Bon").y1, haut + 100);
  EXPECT_DOUBLE_EQ(dessins(Mark::Kind::box).front().y1, haut + 1000);
  EXPECT_TRUE(courantes.empty()) << "the header does not change the printer";
  EXPECT_EQ(g.garde_imprimante, 0);
  print::current().end_doc();
}

TEST_F(Crecado, TestPrintOnlyWhenConfirmed) {
  ASSERT_TRUE(crecado::initialise_billets());
  // 7 is the answer No and 6 is Yes, as in Windows message boxes. No has to come first: it expects
  // record 156 to be blank and no printer to have been chosen, and the Yes pass changes both.
  for (int oui_non : {7, 6}) {
    SCOPED_TRACE(oui_non);
    reponse = oui_non;
    messages.clear();
    print::current().set_recording(true);
    crecado::ModeleCrecado m;
    m.numero = 6;
    ASSERT_TRUE(m.decode_fiche());
    // This is changed in the working copy alone, after decoding. The digits found in the print
    // below show that the test print includes edits not yet saved by hand.
    m.imprime_numero = true;
    EXPECT_EQ(m.imprime_bon(), oui_non == 6);
    EXPECT_EQ(messages, std::vector<std::string>{"ON|Confirmez l'impression d'un bon test ?"});
    if (oui_non != 6) {
      EXPECT_TRUE(marques().empty());
      EXPECT_TRUE(txt::trim(bbignote::lit_edition(156).texte).empty()) << "nothing saved";
      EXPECT_TRUE(courantes.empty());
      continue;
    }
    // Confirming saves the design before the check: the record was blank and now holds the default
    // barcode top.
    EXPECT_EQ(txt::mid(bbignote::lit_edition(156).texte, 80, 7), ":06050:");
    EXPECT_TRUE(a_texte("0990000000000"));
    EXPECT_TRUE(print::current().sent()) << "the job is ended";
    // The job goes to the voucher printer, then the invoice printer is made current again.
    EXPECT_EQ(courantes, (std::vector<std::string>{"Bons", "Factures"}));
  }
}

}  // namespace
