// The shelf labels: the format files, the zone values, the drawing of a label, the designer screen
// and the print run on the label sheets.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>

#include "common/articles/format_etiquettes.h"
#include "common/articles/modiutarffi.h"
#include "common/datafiles/fic_selection_codes.h"
#include "platform/picture/picture.h"
#include "platform/print/printer.h"
#include "tests/article_file/fixture.h"
#include "till/article_tools/gesplaq.h"

namespace {

namespace fp = formats_plaque;
namespace vp = valeurs_plaque;
namespace dp = dessin_plaque;
namespace fsc = fic_selection_codes;

// Fixture that runs the label code against a recording printer. Drawings land in recorded(), where
// the tests read back text, position, size and page. Message boxes are answered from a queue, and
// the neighbouring screens are replaced by empty ones.
class Plaques : public FicheArticle {
 protected:
  testsupport::TempDir pdf;
  // Answers of the message box in order: "non" presses No, a text is typed into the entry; with
  // none left (or ""), Enter takes the default (Yes, or the proposed text).
  std::deque<std::string> reponses;

  // The base fixture is set up first. Recording is switched on last, once the PDF printer is
  // selected, because it applies to print::current().
  void SetUp() override {
    FicheArticle::SetUp();
    // Each box takes one answer from the front, so an empty string is a way to pass a box and
    // reach a later one: {"", "3"} confirms the first box and types 3 into the second. An empty
    // queue returns false and leaves the box to its default handling.
    repond_message = [this](ui::Driver& d) {
      if (reponses.empty()) return false;
      const std::string r = reponses.front();
      reponses.pop_front();
      if (r == "non") {
        // This driver belongs to the message box, so button 4 is the No of the box and not a
        // button of the label screen.
        d.click("bt_prog", 4);
        return true;
      }
      // A text meant for a box without an entry is dropped and the box is simply confirmed.
      // Answers must therefore be queued in the exact order of the boxes.
      if (!r.empty() && d.visible("Text2")) d.control("Text2").set_text(r);
      d.key(ui::vbKeyReturn);
      return true;
    };
    // Empty functions stand for the screens the label code may open, so such a call returns at
    // once. A test that needs a result from one registers its own function over it.
    for (const char* n : {"edicbchoix", "gesetic", "lisar2"}) CAISSE::enregistre_ecran(n, [] {});
    print::ensure_application();
    print::set_pdf_folder(pdf.path());
    ASSERT_TRUE(print::select(print::kPdfPrinter));
    print::current().set_recording(true);
  }
  void TearDown() override {
    // The format file and the tariff file stay open between calls, so they are closed here, before
    // the base fixture ends and the next test starts with other data.
    print::current().set_recording(false);
    fp::ferme();
    modiutarffi::fichier_tarifs_articles().close();
    // "gesplaq" is cleared too, because the article card test registers the real screen under that
    // name.
    for (const char* n : {"edicbchoix", "gesetic", "gesplaq"}) CAISSE::enregistre_ecran(n, nullptr);
    FicheArticle::TearDown();
  }

  // Shows the screen with the title, runs `action` on it, then closes it with "Fin".
  void ecran(const std::string& titre, const std::function<void(gesplaq&, ui::Driver&)>& action) {
    // The title doubles as the way a caller hands over its article, as in "#42#Baguette|12|3|". An
    // empty title means that no caller gave one.
    g.titre_dialogue = titre;
    // The handler must be in place before show_modal, since it is what acts on the screen and
    // closes it. An ASSERT that fails inside the action leaves only the action, so the screen is
    // still closed below.
    host->respond("gesplaq", [&](ui::Driver& d) {
      action(ui::the<gesplaq>(), d);
      // An action may already have closed the screen, in which case there is no "Fin" left to
      // press.
      if (ui::the<gesplaq>().loaded()) d.click("bt_prog", 1);
    });
    ui::the<gesplaq>().show_modal();
  }
  // The list holds one line per label and not one per article, so an article wanted three times
  // shows up three times.
  static std::vector<std::string> liste(const gesplaq& p) {
    std::vector<std::string> v;
    for (int i = 0; i < p.List1.list_count(); ++i) v.push_back(p.List1.list(i));
    return v;
  }
  // Reads record n, counted from 1, through a handle of its own. Tests thus see what is stored in
  // the file, not what the screen still holds. The two texts are trimmed so they can be compared
  // with plain strings.
  static enr_format_plaque lu(const std::string& fichier, int n) {
    recfile::File f(recfile::resolve(fichier_donnees(fichier)), enr_format_plaque::size);
    enr_format_plaque e = enr_format_plaque::decode(f.read(n));
    e.contenu = txt::trim(e.contenu);
    e.police = txt::trim(e.police);
    return e;
  }
  // The bytes of record n at `offset`.
  static std::string octets_format(const std::string& fichier, int n, int offset, int largeur) {
    // The offset counts from 0 inside the record. Reading raw bytes checks the file layout itself,
    // which a round trip through encode and decode would not show.
    recfile::File f(recfile::resolve(fichier_donnees(fichier)), enr_format_plaque::size);
    return f.read(n).substr(offset, largeur);
  }
  static void ecrit_liste(const std::vector<fsc::Entree>& entrees) {
    std::string erreur;
    ASSERT_TRUE(fsc::ecrit(fsc::chemin(), entrees, erreur)) << erreur;
  }
  // Stores a sheet whose labels are 38.1 mm wide and 21.2 mm high, starting 9.7 mm from the left
  // and 10.7 mm from the top. Only the rows and columns vary between tests.
  static void planche(const std::string& lignes, const std::string& colonnes) {
    ASSERT_TRUE(format_etiquettes::ecrit(
        format_etiquettes::slot_articles, {"Arial", "5", "10.7", "0", "21.2", "0", "38.1", "9.7", lignes, colonnes},
        false));
  }
  // Keeps the texts that match exactly, in drawing order. A text that was cut or split over two
  // lines is not found, so a count of 1 also proves that it was printed whole.
  static std::vector<print::Drawn> textes(const std::string& texte) {
    std::vector<print::Drawn> v;
    for (const print::Drawn& d : print::current().recorded())
      if (d.kind == print::Drawn::Kind::text && d.text == texte) v.push_back(d);
    return v;
  }
};

// ---- Format files

TEST_F(Plaques, TheStandardFormatIsCreatedOnceWithItsFiveZones) {
  std::string alerte;
  // An empty name stands for the standard format, which is created here because its file does not
  // exist yet.
  ASSERT_TRUE(fp::ouvre("", alerte));
  fp::ferme();
  // 31 records of 384 bytes make 11904.
  EXPECT_EQ(std::filesystem::file_size(fichier_donnees(fp::nom_standard)), 11904u);
  // Record 1 is the header. Its mark and date sit at offset 356, where a zone record such as
  // number 16 below holds its font name.
  EXPECT_EQ(octets_format(fp::nom_standard, 1, 356, 16), "#INIT#03-05-2024");
  // The size is a four-byte integer with the low byte first: 0x2a is the 42 expected for record 7
  // further down.
  EXPECT_EQ(octets_format(fp::nom_standard, 7, 332, 4), std::string("\x2a\0\0\0", 4));
  EXPECT_EQ(octets_format(fp::nom_standard, 16, 356, 5), "Arial");
  struct Zone {
    int enregistrement;
    std::string contenu;
    int32_t taille, gras, souligne, libelle;
  };
  // Zone box k, counted from 0, is stored in record k + 2, and the boxes run down the label five
  // to a column. Record 7 is box 5, the top of the centre column, and record 16 is box 14, the
  // bottom of the right one. Unused zones keep size 16, and record 25 holds the name of the
  // format, blank here.
  for (const Zone& z : {Zone{7, "Zone 002- Désignation", 42, 0, 0, 0}, Zone{4, "Zone 008- Famille", 30, 1, 0, 0},
                        Zone{6, "Ref:", 30, 1, 0, 0}, Zone{14, "Zone 011- Prix TTC", 50, 1, 0, 1},
                        Zone{16, "Zone 003- Reference", 30, 1, 0, 0}, Zone{2, "", 16, 0, 0, 0},
                        Zone{10, "", 16, 0, 0, 0}, Zone{25, "", 16, 0, 0, 0}}) {
    SCOPED_TRACE(z.enregistrement);
    const enr_format_plaque e = lu(fp::nom_standard, z.enregistrement);
    EXPECT_EQ(e.contenu, z.contenu);
    EXPECT_EQ(e.taille, z.taille);
    EXPECT_EQ(e.gras, z.gras);
    EXPECT_EQ(e.italique, 0);
    EXPECT_EQ(e.souligne, z.souligne);
    EXPECT_EQ(e.libelle, z.libelle);
    EXPECT_EQ(e.police, "Arial");
  }
  // A file of one record or more is used as it stands.
  const std::string chemin = fichier_donnees(fp::nom_standard);
  // Cutting the file down to a single record gives the smallest file that must be kept. The size
  // and the text checked afterwards show that opening it neither extends nor refills it.
  std::filesystem::resize_file(chemin, 384);
  {
    // The inner block ends the life of this handle before the format is opened again.
    recfile::File f(chemin, 384);
    enr_format_plaque e;
    e.contenu = "garde";
    ASSERT_TRUE(f.write(1, e.encode()));
  }
  ASSERT_TRUE(fp::ouvre("", alerte));
  fp::ferme();
  EXPECT_EQ(std::filesystem::file_size(chemin), 384u);
  EXPECT_EQ(lu(fp::nom_standard, 1).contenu, "garde");
}

// The next number follows the highest one in use, not the count of files: with 1, 2 and 7 present
// the new format is 008, and the gap from 3 to 6 is not filled.
TEST_F(Plaques, NamedFormatsTakeTheNextNumberAndAreListedByName) {
  std::string erreur;
  EXPECT_EQ(fp::cree("Premier", fp::liste().plus_grand, erreur), "Wplaq5x1p_001.wdo");
  for (int n : {2, 7}) {
    // Opening a number without a file creates it. lit and ecrit take no file name, so they act on
    // the format opened last.
    ASSERT_TRUE(fp::ouvre(fp::nom_numero(n), erreur));
    enr_format_plaque e = fp::lit(25);
    // Format 2 gets a name of 60 characters, which the list cuts to 50. Format 7 gets none; it is
    // still listed and sorts first, as an empty string comes before the others.
    e.contenu = n == 2 ? std::string(60, 'N') : "";
    ASSERT_TRUE(fp::ecrit(25, e));
  }
  const fp::Liste l = fp::liste();
  EXPECT_EQ(l.plus_grand, 7);
  ASSERT_EQ(l.formats.size(), 3u);
  EXPECT_EQ(l.formats[0].nom, "");
  EXPECT_EQ(l.formats[1].nom, std::string(50, 'N'));
  EXPECT_EQ(l.formats[2].nom, "Premier");
  EXPECT_EQ(fp::cree("Promo été", l.plus_grand, erreur), "Wplaq5x1p_008.wdo");
  fp::ferme();
  EXPECT_EQ(std::filesystem::file_size(fichier_donnees("Wplaq5x1p_008.wdo")), 11904u);
  EXPECT_EQ(txt::trim(lu("Wplaq5x1p_008.wdo", 25).contenu), "Promo été");
  EXPECT_EQ(txt::trim(lu("Wplaq5x1p_008.wdo", 7).contenu), "");  // no standard zones
}

TEST_F(Plaques, TheZoneTableNamesCriteriaAndTheTax) {
  // Entry t[k] describes zone k + 1, so t[15] is zone 016. The screen puts "Zone " in front of the
  // chosen entry to make the text of a zone box.
  const std::vector<std::string> t = fp::table_zones();
  ASSERT_EQ(t.size(), 34u);
  EXPECT_EQ(t[0], "001 - Reference article");
  EXPECT_EQ(t[15], "016 - Critère N° 1");
  EXPECT_EQ(t[21], "022 - Taux Tva");
  EXPECT_EQ(t[33], "034 - Prix Vente + nom devise");
}

// ---- Zone values

TEST_F(Plaques, EachZoneGivesItsValue) {
  vp::ArticlePlaque a;
  a.fiche.reference = "123";
  a.fiche.designation = "Pain de campagne";
  a.fiche.code_famille = "B ";
  // The sub-fields are written into a string of blanks, so those left alone read as empty.
  a.fiche.zone_infos = std::string(101, ' ');
  ecrit_sous_champ(a.fiche.zone_infos, infos_article::fournisseur, "Moulin");
  ecrit_sous_champ(a.fiche.zone_infos, infos_article::stock_mini, "5");
  ecrit_sous_champ(a.fiche.zone_infos, infos_article::categorie, "Boulangerie");
  ecrit_sous_champ(a.fiche.zone_infos, infos_article::code_alpha, "ALPHA1");
  a.ext.zone_complement = std::string(450, ' ');
  ecrit_sous_champ(a.ext.zone_complement, complement_article::critere_1, "Bio");
  ecrit_sous_champ(a.ext.zone_complement, complement_article::critere_5, "Local");
  ecrit_sous_champ(a.ext.zone_complement, complement_article::unite, "kg");
  ecrit_sous_champ(a.ext.zone_complement, complement_article::colisage, "4");
  ecrit_sous_champ(a.ext.zone_complement, complement_article::prix_unitaire, "2");
  // The notes are one string cut every 40 characters. Padding the first line to 40 places "Four a
  // bois" at the start of the second, which zone 26 returns.
  a.notes = txt::pad_right("Sans sel", 40) + "Four a bois";
  vp::Reglages r;
  r.symbole = "€";
  r.nom_devise = "EUR";
  // Families are indexed by letter from "A", so entry 1 is the name for code "B".
  r.familles[1] = "Pains";
  r.taux[0] = 20;
  r.taux[1] = 5.5;
  // The day is passed in with the settings and not read from the clock, which keeps the date zones
  // the same on every run.
  r.aujourdhui = {2024, 3, 5};
  // A made-up measure of 100 units per character. The width of 10000 holds 100 characters, so
  // nothing in the table below has to be split.
  const vp::Mesure large{[](const std::string& s) { return 100.0 * txt::len(s); }, 10000};
  struct Cas {
    int zone;
    std::string argument, valeur;
  };
  // Worked values for a price of 12.5: zone 15 divides it by the unit price, 12.5 / 2 = 6.25; zone
  // 21 takes off 5.5 % tax, 12.5 / 1.055 = 11.85; zone 33 divides by the pack of 4, 3.125 shown as
  // 3.13. Zone 31 moves the day by the number in brackets, or not at all without one. Zone 35 is
  // past the end of the table and gives an empty text.
  for (const Cas& c : {Cas{1, "", "123"}, Cas{2, "", "Pain de campagne"}, Cas{3, "", "ALPHA1"}, Cas{4, "", "12.50"},
                       Cas{5, "", "12.50 €/kg"}, Cas{6, "", "Moulin"}, Cas{7, "", "Boulangerie"}, Cas{8, "", "B"},
                       Cas{9, "", "Pains"}, Cas{10, "", "B : Pains"}, Cas{11, "", "12.50 €"}, Cas{12, "", "5"},
                       Cas{13, "", "kg"}, Cas{14, "", "2 €/kg"}, Cas{15, "", "6.25 kg"}, Cas{16, "", "Bio"},
                       Cas{17, "", ""}, Cas{20, "", "Local"}, Cas{21, "", "11.85 €"}, Cas{22, "", "5.50 %"},
                       Cas{23, "", "Pain de campagne"}, Cas{24, "", ""}, Cas{25, "", "Sans sel"},
                       Cas{26, "", "Four a bois"}, Cas{29, "", ""}, Cas{30, "", "05-03-2024"},
                       Cas{31, " Date [+3]", "08-03-2024"}, Cas{31, " Date [-2]", "03-03-2024"},
                       Cas{31, " Date", "05-03-2024"}, Cas{32, "", "4"}, Cas{33, "", "3.13"},
                       Cas{34, "", "12.50 EUR"}, Cas{35, "", ""}}) {
    std::string suite;
    EXPECT_EQ(vp::valeur(c.zone, c.argument, a, 12.5, r, large, suite), c.valeur) << c.zone << c.argument;
  }
  // The designation on two lines: the words that fit, the rest under them.
  std::string suite;
  // A width of 1000 holds ten characters: "Pain de" takes 7, and with "campagne" it would take 16.
  // The rest comes back through suite, with a space after its last word.
  const vp::Mesure etroit{[](const std::string& s) { return 100.0 * txt::len(s); }, 1000};
  EXPECT_EQ(vp::valeur(23, "", a, 12.5, r, etroit, suite), "Pain de");
  EXPECT_EQ(suite, "campagne ");
  // A unit price in brackets, a zero divisor; a family outside "A" to "T".
  ecrit_sous_champ(a.ext.zone_complement, complement_article::prix_unitaire, "1kg(0.5)");
  // The number in brackets is the divisor: 12.5 / 0.5 = 25.00, followed by the unit.
  EXPECT_EQ(vp::valeur(24, "", a, 12.5, r, large, suite), "25.00 €/kg");
  // With a divisor of zero, zone 24 returns the stored text as it is and zone 15 returns nothing,
  // so no division takes place.
  ecrit_sous_champ(a.ext.zone_complement, complement_article::prix_unitaire, "(0)");
  EXPECT_EQ(vp::valeur(24, "", a, 12.5, r, large, suite), "(0)");
  EXPECT_EQ(vp::valeur(15, "", a, 12.5, r, large, suite), "");
  // "X" has no entry among the families, so both name zones stay empty, while the tax zone falls
  // back on the first rate, 20.
  a.fiche.code_famille = "X";
  for (int z : {9, 10}) EXPECT_EQ(vp::valeur(z, "", a, 12.5, r, large, suite), "") << z;
  EXPECT_EQ(vp::valeur(22, "", a, 12.5, r, large, suite), "20.00 %");
}

// An article points to its first tariff and each tariff to the next one. Tariff number n is stored
// in record n + 1, record 1 being left blank: premier_tarif 1 leads to record 2, whose suivant of
// 2 leads to record 3.
TEST_F(Plaques, ALevelPriceIsFoundByItsFirstElevenCharacters) {
  ASSERT_TRUE(modiutarffi::ouvre_tarifs_articles());
  recfile::File& f = modiutarffi::fichier_tarifs_articles();
  enr_tarif_article quantite;
  // This entry comes first in the chain and does not match the level asked for, so the search has
  // to go past it to reach the level price.
  quantite.nom_tarif = "*NB*";
  quantite.prix = 1;
  quantite.suivant = 2;
  enr_tarif_article niveau;
  niveau.nom_tarif = "Grossistes 1";
  niveau.prix = 7.25;
  ASSERT_TRUE(enr_tarif_article{}.write(f, 1));
  ASSERT_TRUE(quantite.write(f, 2));
  ASSERT_TRUE(niveau.write(f, 3));
  enr_article a;
  a.prix_vente = 9;
  a.premier_tarif = 1;
  g.multi_tarif = 1;
  // "Grossistes " already makes eleven characters. The digit is the twelfth and plays no part, so
  // this longer label finds "Grossistes 1".
  EXPECT_DOUBLE_EQ(vp::prix_etiquette(a, "Grossistes 1 et 2"), 7.25);
  // A level missing from the chain, or an empty one, gives the article's own price.
  EXPECT_DOUBLE_EQ(vp::prix_etiquette(a, "Détail"), 9);
  EXPECT_DOUBLE_EQ(vp::prix_etiquette(a, ""), 9);
  // With multi_tarif at 0 the tariffs are ignored, even for a level that exists.
  g.multi_tarif = 0;
  EXPECT_DOUBLE_EQ(vp::prix_etiquette(a, "Grossistes 1"), 9);
}

TEST_F(Plaques, ALevelPriceServesEveryZoneOfTheLabelWhateverTheirOrder) {
  const int n = ajoute({.reference = "NIV", .designation = "Jus", .prix = 9});
  enr_article a = article(n);
  a.premier_tarif = 1;
  // Article n is stored in record n + 1, as with the tariffs.
  ASSERT_TRUE(a.write(gesart::fichier_articles(), n + 1));
  ASSERT_TRUE(modiutarffi::ouvre_tarifs_articles());
  enr_tarif_article jour;
  jour.nom_tarif = "Tarif Jour";
  jour.prix = 7;
  ASSERT_TRUE(enr_tarif_article{}.write(modiutarffi::fichier_tarifs_articles(), 1));
  ASSERT_TRUE(jour.write(modiutarffi::fichier_tarifs_articles(), 2));
  g.multi_tarif = 1;
  // A sheet of one label asks no question about used positions, so the run needs no queued answer.
  planche("1", "1");
  std::string alerte;
  ASSERT_TRUE(fp::ouvre("", alerte));
  ASSERT_TRUE(fp::reinitialise());
  // Records 2 and 3 are the first two boxes of the left column. The price before tax is thus drawn
  // before the sale price, the order this test is about.
  enr_format_plaque ht = fp::lit(2), prix = fp::lit(3);
  ht.contenu = "Zone 021 - Prix H.T.";
  prix.contenu = "Zone 004 - Prix de vente";
  ASSERT_TRUE(fp::ecrit(2, ht));
  ASSERT_TRUE(fp::ecrit(3, prix));
  fp::ferme();
  ecran("", [&](gesplaq& p, ui::Driver& d) {
    // The level is checked before it is chosen, so that a list without the tariff fails here and
    // not later as a wrong price.
    ASSERT_EQ(p.Combo3.list(1), "Tarif Jour");
    p.Combo3.set_list_index(1);
    d.click("bt_prog", 3);
  });
  // At the article's own price this text would read 9.00 €. The 7.00 shows that the level price
  // was known before the first zone was drawn.
  EXPECT_EQ(textes("7.00 €").size(), 1u);  // zone 021, before zone 004, at the level price
  EXPECT_EQ(textes("7.00").size(), 1u);
}

// ---- Drawing a label

TEST_F(Plaques, LinesStandAtTheirRowsAlignedByColumnAndScaled) {
  dp::Lignes lignes;
  for (enr_format_plaque& l : lignes) l.police = "Arial";
  const char* mots[] = {"Gauche", "Centre", "Droite", "Bas", "Dernier"};
  // Position k stands in column k / 5 and row k % 5: 6 is the centre of the second row, 14 the
  // right of the fifth. These five positions use five different rows, so no text has to make room
  // for another.
  const int places[] = {0, 6, 12, 3, 14};
  for (int k = 0; k < 5; ++k) {
    lignes[places[k]].contenu = mots[k];
    lignes[places[k]].taille = 30;
  }
  // 38.1 mm at 56.7 twips per mm is 2160.27, rounded to 2160. The margin of 108 is a twentieth of
  // it.
  const dp::Cadre c = dp::Cadre::en_mm(38.1, 21.2);
  EXPECT_EQ(c.largeur_arrondie(), 2160);
  EXPECT_EQ(c.marge(), 108);
  dp::ToileImprimante toile(print::current());
  vp::ArticlePlaque a = vp::article_sans_fiche("X");
  dp::dessine_etiquette(toile, 1000, 2000, lignes, a, 0, vp::Reglages{}, c);
  // The label is 21.2 x 56.7 = 1202 twips high. The rows start at a tenth of that and follow every
  // 16 %: 120, 313, 505, 697 and 890.
  const double rangs[] = {120, 313, 505, 697, 890};
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(mots[k]);
    const std::vector<print::Drawn> t = textes(mots[k]);
    ASSERT_EQ(t.size(), 1u);
    const double tw = t[0].x2 - t[0].x1;
    const int colonne = places[k] / 5;
    // The left column starts at the margin, the centre one is balanced around the middle at 1080,
    // and the right one ends a margin before the edge. The last two depend on the width of the
    // text, taken here from the recording.
    const double x = colonne == 0 ? 108 : colonne == 1 ? std::round(1080 - tw / 2) : std::round(2160 - tw - 108);
    EXPECT_NEAR(t[0].x1, 1000 + x, 0.5);
    EXPECT_NEAR(t[0].y1, 2000 + rangs[places[k] % 5], 0.5);
    // Sizes are given for a label 7500 twips wide and follow the real width: 30 x 2160.27 / 7500
    // is about 8.64.
    EXPECT_NEAR(t[0].size, 30 * 2160.27 / 7500, 1e-4);
  }
  // Switching the recording on again starts an empty record, so texts drawn earlier are not
  // counted.
  print::current().set_recording(true);
  lignes[0].contenu = "Large";
  dp::dessine_etiquette(toile, 0, 0, lignes, a, 0, vp::Reglages{}, dp::Cadre::en_mm(63.5, 30));
  ASSERT_EQ(textes("Large").size(), 1u);
  // The same size 30 on a 63.5 mm label: 3600.45 / 7500 x 30 = 14.4018. The height has no part in
  // it.
  EXPECT_NEAR(textes("Large")[0].size, 14.4018, 1e-4);
}

// Nothing printed over another zone of its row: a side stops a margin before the centre, the
// left a margin before the right; a text alone on its row keeps the whole width.
TEST_F(Plaques, ZonesOfARowNeverOverlap) {
  const dp::Cadre c = dp::Cadre::en_mm(38.1, 21.2);
  dp::ToileImprimante toile(print::current());
  vp::ArticlePlaque a = vp::article_sans_fiche("X");
  struct Cas {
    int gauche, autre;
    const char* texte_autre;
  };
  // Positions 0, 5 and 10 are the left, centre and right of the first row. The long text is tried
  // on the left against both others, then on the right against the centre.
  for (const Cas& k : {Cas{0, 5, "12.50 EUR"}, Cas{0, 10, "12.50 EUR"}, Cas{10, 5, "12.50 EUR"}}) {
    SCOPED_TRACE(k.gauche * 100 + k.autre);
    print::current().set_recording(true);
    dp::Lignes lignes;
    for (enr_format_plaque& l : lignes) {
      l.police = "Arial";
      l.taille = 40;
    }
    lignes[k.gauche].contenu = "CONFITURE DE FRAISES EXTRA";
    lignes[k.autre].contenu = k.texte_autre;
    dp::dessine_etiquette(toile, 0, 0, lignes, a, 0, vp::Reglages{}, c);
    const std::vector<print::Drawn> autre = textes(k.texte_autre);
    ASSERT_EQ(autre.size(), 1u);
    bool vu = false;
    for (const print::Drawn& d : print::current().recorded()) {
      // The long text may come out shortened or in pieces, so it cannot be looked up by its
      // wording. Everything that is not the other zone is taken as part of it.
      if (d.kind != print::Drawn::Kind::text || d.text == k.texte_autre || d.text.empty()) continue;
      vu = true;
      EXPECT_TRUE(d.x2 <= autre[0].x1 || d.x1 >= autre[0].x2) << d.text;
    }
    // Without this check the test would also pass if the long text had not been printed at all.
    EXPECT_TRUE(vu);
  }
  // Alone on its row, the name takes the whole width.
  print::current().set_recording(true);
  dp::Lignes seul;
  for (enr_format_plaque& l : seul) l.police = "Arial";
  seul[0].contenu = "CONFITURE";
  seul[0].taille = 20;
  dp::dessine_etiquette(toile, 0, 0, seul, a, 0, vp::Reglages{}, c);
  EXPECT_EQ(textes("CONFITURE").size(), 1u);
}

// A name too long for its place goes on to the row under it when that row is free, within the
// label; with a zone on the row under it, it stops at its place and nothing is printed over it.
TEST_F(Plaques, ALongNameTakesTheFreeRowUnderItAndNeverAnotherZone) {
  const dp::Cadre c = dp::Cadre::en_mm(38.1, 21.2);
  dp::ToileImprimante toile(print::current());
  vp::ArticlePlaque a = vp::article_sans_fiche("X");
  a.fiche.designation = "Confiture extra de fraises";
  for (bool prix_dessous : {false, true}) {
    SCOPED_TRACE(prix_dessous);
    print::current().set_recording(true);
    dp::Lignes lignes;
    for (enr_format_plaque& l : lignes) {
      l.police = "Arial";
      l.taille = 40;
    }
    lignes[0].contenu = "Zone 002- Désignation";
    // Position 1 is the row right under position 0 in the same column, the place the name would
    // otherwise continue on.
    if (prix_dessous) lignes[1].contenu = "12.50 EUR";
    dp::dessine_etiquette(toile, 0, 0, lignes, a, 0, vp::Reglages{}, c);
    std::vector<print::Drawn> nom;
    for (const print::Drawn& d : print::current().recorded())
      if (d.kind == print::Drawn::Kind::text && !d.text.empty() && d.text != "12.50 EUR") nom.push_back(d);
    for (const print::Drawn& d : nom) EXPECT_LE(d.x2, c.largeur) << d.text;
    if (!prix_dessous) {
      ASSERT_EQ(nom.size(), 2u);
      // Joining both pieces with a space gives back the whole name, so the break falls between two
      // words and nothing is lost.
      EXPECT_EQ(nom[0].text + " " + nom[1].text, "Confiture extra de fraises");
      EXPECT_DOUBLE_EQ(nom[0].x1, nom[1].x1);
      EXPECT_GE(nom[1].y1, nom[0].y2);
      continue;
    }
    const std::vector<print::Drawn> prix = textes("12.50 EUR");
    ASSERT_EQ(prix.size(), 1u);
    ASSERT_EQ(nom.size(), 1u);
    // With the row below taken there is a single piece, and it must be the beginning of the name.
    EXPECT_TRUE(txt::starts_with("Confiture extra de fraises", nom[0].text)) << nom[0].text;
  }
}

// With libelle at 1 the name of the zone is printed in front of its value. The three zones have
// sizes 20 and 60 so that the recording can tell the designation from the captions.
TEST_F(Plaques, CaptionsDatesAndTheSecondLineOfTheDesignation) {
  dp::Lignes lignes;
  for (enr_format_plaque& l : lignes) l.police = "Arial";
  auto ligne = [](const char* contenu, int32_t taille, int32_t libelle) {
    enr_format_plaque l;
    l.contenu = contenu;
    l.taille = taille;
    l.libelle = libelle;
    l.police = "Arial";
    return l;
  };
  lignes[12] = ligne("Zone 011- Prix TTC", 20, 1);
  lignes[1] = ligne("Zone 031 - Date [+3]", 20, 1);
  lignes[5] = ligne("Zone 023 - Désignation sur 2 lignes", 60, 0);
  vp::ArticlePlaque a = vp::article_sans_fiche("1");
  a.fiche.designation = "Confiture extra de fraises";
  vp::Reglages r;
  r.symbole = "€";
  r.aujourdhui = {2024, 3, 5};
  dp::ToileImprimante toile(print::current());
  dp::dessine_etiquette(toile, 0, 0, lignes, a, 3.2, r, dp::Cadre::en_mm(38.1, 21.2));
  EXPECT_EQ(textes("Prix TTC 3.20 €").size(), 1u);
  // The bracketed shift moves the day but is not printed. The space that stood before it stays,
  // hence the two spaces.
  EXPECT_EQ(textes("Date  08-03-2024").size(), 1u);
  // Zone 023: the words that fit, then the rest under them at the same X.
  std::vector<print::Drawn> designation;
  // Size 20 prints at 20 x 2160.27 / 7500 = 5.8 and size 60 at up to 17.3, so the limit of 10
  // keeps the designation alone.
  for (const print::Drawn& d : print::current().recorded())
    if (d.kind == print::Drawn::Kind::text && d.size > 10) designation.push_back(d);
  ASSERT_EQ(designation.size(), 2u);
  EXPECT_FALSE(designation[0].text.empty());
  EXPECT_FALSE(designation[1].text.empty());
  // The two lines need only be the beginning of the designation, since its end may find no room.
  EXPECT_TRUE(txt::starts_with("Confiture extra de fraises", designation[0].text + " " + designation[1].text));
  EXPECT_DOUBLE_EQ(designation[0].x1, designation[1].x1);
  EXPECT_GT(designation[1].y1, designation[0].y1);
  // The second line stops a margin before the price beside it: nothing printed over it.
  const std::vector<print::Drawn> prix = textes("Prix TTC 3.20 €");
  EXPECT_LT(designation[1].x2, prix[0].x1);
}

// The standard label's bottom row names the article after "Ref:", whole: its alphanumeric
// reference, else its main one; a caption whose zone has no value is left out.
TEST_F(Plaques, TheStandardLabelPrintsTheArticlesReference) {
  std::string alerte;
  ASSERT_TRUE(fp::ouvre("", alerte));
  // The lines are copied out while the format is open. They can be changed and drawn after it is
  // closed, and the file is not touched.
  dp::Lignes lignes = dp::lit_lignes();
  fp::ferme();
  // A zone with a caption for an article without a supplier: neither the value nor the word
  // "Fournisseur" may be printed.
  lignes[1].contenu = "Zone 006- Fournisseur";
  lignes[1].libelle = 1;
  struct Cas {
    std::string reference, alpha, attendu;
  };
  for (const Cas& c : {Cas{"3000000000014", "", "3000000000014"}, Cas{"3000000000014", "AB-12", "AB-12"}}) {
    SCOPED_TRACE(c.alpha);
    print::current().set_recording(true);
    vp::ArticlePlaque a = vp::article_sans_fiche("X");
    a.fiche.reference = c.reference;
    // The string must be filled before the replace below, which throws when its start, 84, lies
    // beyond the end. An empty alpha replaces nothing and leaves blanks there.
    a.fiche.zone_infos = std::string(300, ' ');
    a.fiche.zone_infos.replace(84, c.alpha.size(), c.alpha);
    dp::ToileImprimante toile(print::current());
    dp::dessine_etiquette(toile, 0, 0, lignes, a, 2, vp::Reglages{}, dp::Cadre::en_mm(63.5, 30));
    EXPECT_EQ(textes(c.attendu).size(), 1u);
    EXPECT_EQ(textes("Ref:").size(), 1u);
    EXPECT_TRUE(textes("Reference").empty());
    EXPECT_TRUE(textes("Fournisseur").empty());
  }
}

// The standard label on the usual sheet sizes: a grocery name too wide for its line is printed
// smaller and whole, and the family stays beside the price, which is printed smaller with it;
// no text runs over another or out of the label.
TEST_F(Plaques, TheStandardLabelPrintsTheWholeNameTheFamilyAndThePrice) {
  std::string alerte;
  ASSERT_TRUE(fp::ouvre("", alerte));
  const dp::Lignes lignes = dp::lit_lignes();
  fp::ferme();
  vp::Reglages r;
  r.symbole = "€";
  for (const auto& [w, h] : {std::pair{38.1, 21.2}, std::pair{63.5, 38.1}, std::pair{105.0, 74.0}})
    for (const char* nom : {"Lait demi-ecreme 1L", "Savon de Marseille"}) {
      SCOPED_TRACE(std::string(nom) + " " + std::to_string(w));
      print::current().set_recording(true);
      vp::ArticlePlaque a = vp::article_sans_fiche("X");
      a.fiche.designation = nom;
      a.fiche.code_famille = "B";
      dp::ToileImprimante toile(print::current());
      const dp::Cadre c = dp::Cadre::en_mm(w, h);
      dp::dessine_etiquette(toile, 0, 0, lignes, a, 1.15, r, c);
      // The exact match fails if the name was cut or carried on to a second line, so one hit means
      // that it was printed whole on one line.
      EXPECT_EQ(textes(nom).size(), 1u);
      EXPECT_EQ(textes("B").size(), 1u);
      EXPECT_EQ(textes("Prix TTC 1.15 €").size(), 1u);
      std::vector<print::Drawn> vus;
      for (const print::Drawn& d : print::current().recorded())
        if (d.kind == print::Drawn::Kind::text && !d.text.empty()) vus.push_back(d);
      for (size_t i = 0; i < vus.size(); ++i) {
        EXPECT_GE(vus[i].x1, 0) << vus[i].text;
        EXPECT_LE(vus[i].x2, c.largeur) << vus[i].text;
        // Each pair is compared once, and only texts with the same top count as neighbours. One
        // must end before the other begins.
        for (size_t j = i + 1; j < vus.size(); ++j)
          if (vus[i].y1 == vus[j].y1)
            EXPECT_TRUE(vus[i].x2 <= vus[j].x1 || vus[j].x2 <= vus[i].x1) << vus[i].text << " / " << vus[j].text;
      }
    }
}

// A short number is built up to thirteen digits: "123" becomes the prefix 2050, zeros, 123 and a
// closing 0. A reference of thirteen digits is used unchanged, and a single character that is not
// a digit gives no code.
TEST_F(Plaques, TheBarcodeComesOnlyFromADigitReference) {
  EXPECT_EQ(vp::code_barre("123", "2050"), "2050000001230");
  EXPECT_EQ(vp::code_barre("3012345678901", "2050"), "3012345678901");
  for (const char* r : {"ABC", "12A", "", "1234567X"}) EXPECT_EQ(vp::code_barre(r, "2050"), "") << r;
  const dp::Cadre c = dp::Cadre::en_mm(38.1, 21.2);
  // A refused reference returns false before anything is drawn, so the label can go on without
  // bars.
  EXPECT_FALSE(dp::dessine_code_barre("ABC", 0, 0, c));
  EXPECT_TRUE(print::current().recorded().empty());
  ASSERT_TRUE(dp::dessine_code_barre("123", 0, 1000, c));
  ASSERT_FALSE(print::current().recorded().empty());
  for (const print::Drawn& d : print::current().recorded()) {
    // The bars lie between 75 % and 95 % of the label height, from about 1902 to 2142 for this
    // label placed at 1000. min and max are used because a stroke may be recorded in either
    // direction.
    EXPECT_GE(std::min(d.y1, d.y2), 1000 + 0.75 * c.hauteur - 1);
    EXPECT_LE(std::max(d.y1, d.y2), 1000 + 0.95 * c.hauteur + 1);
  }
  // A photo named from a reference that cannot name a file is not looked for.
  EXPECT_EQ(dp::fichier_photo("../x"), "");
  EXPECT_FALSE(dp::dessine_photo("ABSENT", 1, 0, 0, c));
}

// ---- The screen

TEST_F(Plaques, TheArticleListComesFromTheCallerTheSelectionOrTheFile) {
  for (int i = 1; i <= 25; ++i)
    ajoute({.reference = "R" + std::to_string(i),
            .designation = i == 5 ? "(NUL) effacé" : "A" + txt::zeros(i, 2)});
  // The caller's article, kept through the preview and a format change, replaced by "Sélect".
  std::vector<std::vector<std::string>> vus;
  // The title gives the name, the article number 12 and a count of 3, hence three equal lines that
  // each carry 12.
  ecran("#42#Baguette|12|3|", [&](gesplaq& p, ui::Driver& d) {
    vus.push_back(liste(p));
    EXPECT_EQ(p.List1.item_data(0), 12);
    d.click("bt_prog", 6);
    vus.push_back(liste(p));
    d.click("bt_prog", 5);
    p.g1.set_row(1);
    p.g1.set_col(0);
    d.dbl_click("g1");
    vus.push_back(liste(p));
    // The selection screen is replaced by a function that writes the list a user would have
    // chosen. "Sélect" then reads it back and drops the caller's article.
    CAISSE::enregistre_ecran("edicbchoix", [] { ecrit_liste({fsc::entree_fiche("R2", "A02")}); });
    d.click("bt_prog", 0);
    vus.push_back(liste(p));
  });
  const std::vector<std::string> trois(3, "Baguette");
  EXPECT_EQ(vus, (std::vector<std::vector<std::string>>{trois, trois, trois, {"A02"}}));

  // Counts of the selection outside 1 to 100 or not numbers: one label.
  ecrit_liste({{"R1", "A01", std::nullopt, "0"}, {"R2", "A02", std::nullopt, "250"}, {"R3", "A03", std::nullopt, "x"},
               {"INCONNU", "?", std::nullopt, "2"}});
  // The counts 0, 250 and x each fall back to one label, and the code that is not in the article
  // file is left out.
  ecran("", [&](gesplaq& p, ui::Driver&) { EXPECT_EQ(liste(p), (std::vector<std::string>{"A01", "A02", "A03"})); });

  // A customer card, consignment item or badge in the selection is no article, whatever number
  // its entry holds.
  const std::pair<const char*, const char*> codes[] = {
      {"2990000000017", "1"}, {"DEP01", "2"}, {"BADGE5", "6"}, {"2990000000024", "-99"}};
  std::vector<fsc::Entree> autres;
  for (const auto& [code, type] : codes) {
    // All four codes point to the article R4. If the type of the entry were ignored, A04 would
    // appear in the list.
    ASSERT_TRUE(GES_ART::ajoute_cle_index(code, std::to_string(GES_ART::cherche_article("R4")), type));
    autres.push_back({code, "?", std::nullopt, "1"});
  }
  // A true article closes the list. Finding A03 alone shows that the selection was read and the
  // other entries were skipped, not that the list was refused as a whole.
  autres.push_back({"R3", "A03", std::nullopt, "1"});
  ecrit_liste(autres);
  ecran("", [&](gesplaq& p, ui::Driver&) { EXPECT_EQ(liste(p), std::vector<std::string>{"A03"}); });

  // No caller and no selection: the first 21 live articles.
  std::filesystem::remove(fsc::chemin());
  ecran("", [&](gesplaq& p, ui::Driver&) {
    std::vector<std::string> attendus;
    // Numbers 1 to 22 without the deleted fifth make 21 names.
    for (int i = 1; i <= 22; ++i)
      if (i != 5) attendus.push_back("A" + txt::zeros(i, 2));
    EXPECT_EQ(liste(p), attendus);
  });
}

TEST_F(Plaques, TheSheetGivesTheDimensionsAndTheOutline) {
  ajoute({.reference = "1"});
  ecran("", [&](gesplaq& p, ui::Driver&) {
    // No sheet has been stored yet, so the label has the default size of 37 x 14 mm.
    EXPECT_DOUBLE_EQ(p.cadre().largeur, 37 * 56.7);
    EXPECT_DOUBLE_EQ(p.cadre().hauteur, 14 * 56.7);
  });
  planche("13", "5");
  ecran("", [&](gesplaq& p, ui::Driver&) {
    // The preview shows the article's label.
    const pic::Picture& s = p.Picture1.surface();
    // One black point is enough to show that something was drawn, so the scan stops at the first.
    bool encre = false;
    for (int x = 0; x < s.width() && !encre; ++x)
      for (int y = 0; y < s.height() && !encre; ++y) encre = s.point(x, y) == 0;
    EXPECT_TRUE(encre);
    // The caption gives the height before the width, both rounded to whole millimetres: 21.2 and
    // 38.1 become 21 and 38.
    EXPECT_EQ(p.Label4.caption(), "13 x 5 Etiquettes \r\nFormat : 21 mm x 38 mm");
    EXPECT_NEAR(p.cadre().echelle(), 38.1 * 56.7 / 7500, 1e-9);
  });
}

TEST_F(Plaques, EditingZonesAndOptions) {
  ajoute({.reference = "1", .designation = "Pomme"});
  ecran("", [&](gesplaq& p, ui::Driver& d) {
    // A reference picked in the zone table goes into the zone box clicked next.
    p.List2.set_list_index(3);
    d.click("List2");
    // The click both selects box 14 and drops the waiting reference into it. The size and the
    // options stay those already stored for that zone.
    d.click("Text1", 14);
    EXPECT_EQ(p.Text1[14].text(), "Zone 004 - Prix de vente");
    EXPECT_EQ(p.Combo1.text(), "30");
    EXPECT_TRUE(p.option(0));
    EXPECT_FALSE(p.option(3));  // the standard reference zone has no caption of its own
    // A size of 0 or not a number is saved as 12.
    p.Combo1.set_text("0");
    // Moving to another box saves the one being left, so the 0 goes to box 14 and is stored as 12.
    // The x typed next belongs to box 0 and is saved by the following click.
    d.click("Text1", 0);
    p.Combo1.set_text("x");
    d.click("Text1", 1);
    // The label options reach the header only through "Fin".
    d.click("oui", 4);
    p.Combo2.set_list_index(2);
    d.click("bt_prog", 6);
    // The header has no zone of its own: its size field holds the barcode option and its bold
    // field the photo choice. Both are still 0 after the preview and become 1 and 2 when the
    // screen closes.
    EXPECT_EQ(lu(fp::nom_standard, 1).taille, 0);
    EXPECT_EQ(lu(fp::nom_standard, 1).gras, 0);
  });
  EXPECT_EQ(lu(fp::nom_standard, 16).contenu, "Zone 004 - Prix de vente");
  EXPECT_EQ(lu(fp::nom_standard, 16).taille, 12);
  EXPECT_EQ(lu(fp::nom_standard, 2).taille, 12);
  EXPECT_EQ(lu(fp::nom_standard, 1).taille, 1);
  EXPECT_EQ(lu(fp::nom_standard, 1).gras, 2);
}

// A reference picked in the table waits until a zone box is clicked. Saving for another reason
// must neither use it up nor put it into a zone.
TEST_F(Plaques, SavingAZoneLeavesAPendingReferenceAndKeepsWhatWasTyped) {
  ajoute({.reference = "1", .designation = "Pomme"});
  ecran("", [&](gesplaq& p, ui::Driver& d) {
    d.click("Text1", 2);
    p.Text1[2].set_text("Promo");
    p.List2.set_list_index(0);
    d.click("List2");
    // "Visu" saves zone 3; zone 1 stays blank and the picked reference still waits.
    d.click("bt_prog", 6);
    EXPECT_EQ(lu(fp::nom_standard, 4).contenu, "Promo");
    EXPECT_EQ(lu(fp::nom_standard, 2).contenu, "");
    // zone_courante counts from 1, so box 2 is zone 3, stored in record 4.
    EXPECT_EQ(p.zone_courante, 3);
    // The waiting reference is kept in the shared title, the same global that brings in the
    // caller's article when the screen opens.
    EXPECT_EQ(g.titre_dialogue, "Zone 001 - Reference article");
    // "Liste" saves the zone typed before the list screen.
    p.Text1[2].set_text("Soldes");
    // The question that follows is refused, yet the zone must already be saved by then.
    reponses = {"non"};
    d.click("bt_prog", 4);
  });
  EXPECT_EQ(lu(fp::nom_standard, 4).contenu, "Soldes");
}

TEST_F(Plaques, TheChooserCreatesChoosesResetsAndDeletesFormats) {
  ajoute({.reference = "1", .designation = "Pomme"});
  std::string erreur;
  ASSERT_TRUE(fp::ouvre(fp::nom_numero(3), erreur));  // a format without name
  fp::ferme();
  std::vector<std::string> doubles;
  host->respond("doubleoui", [&](ui::Driver& d) {
    // The confirmation screen uses one global both ways: the question is read from it first, then
    // replaced by the answer.
    doubles.push_back(g.msg_texte);
    g.msg_texte = "OUI";
    d.form().unload();
  }, -1);
  // The column decides what a double click does: column 0 chooses the format of the row and column
  // 1 deletes it.
  auto double_clic = [](gesplaq& p, ui::Driver& d, int r, int c) {
    p.g1.set_row(r);
    p.g1.set_col(c);
    d.dbl_click("g1");
  };
  ecran("", [&](gesplaq& p, ui::Driver& d) {
    d.click("bt_prog", 5);
    ASSERT_TRUE(p.Frame1.visible());
    // Row 0 is the heading, row 1 the standard format and row 2 the format without name, which
    // cannot be chosen.
    ASSERT_EQ(p.g1.rows(), 3);
    messages.clear();
    double_clic(p, d, 2, 0);
    EXPECT_EQ(messages, std::vector<std::string>{"Ligne invalide !"});
    reponses = {"Ma planche"};
    d.click("bt_prog", 8);
    // Number 3 is already taken by the format without name, so the new one is 004 and becomes the
    // current format at once.
    EXPECT_EQ(p.fichier_format, "Wplaq5x1p_004.wdo");
    EXPECT_EQ(p.Label3.caption(), "Ma planche");
    // The barcode strip puts the standard zones back into the named format.
    d.click("oui", 4);
    reponses = {""};
    d.click("Image2");
    EXPECT_EQ(p.Text1[5].text(), "Zone 002- Désignation");
    // Deleting the standard file brings its zones back at the next opening.
    d.click("bt_prog", 5);
    double_clic(p, d, 1, 1);
    // An empty file name means the standard format. Deleting it also leaves "Ma planche" and makes
    // the standard format current again.
    EXPECT_EQ(p.fichier_format, "");
  });
  EXPECT_EQ(lu("Wplaq5x1p_004.wdo", 7).contenu, "Zone 002- Désignation");
  EXPECT_EQ(doubles, std::vector<std::string>{"Confirmez l'effacement du format \r\nFormat Standard ?"});
  EXPECT_EQ(lu(fp::nom_standard, 7).contenu, "Zone 002- Désignation");
}

// ---- Printing

TEST_F(Plaques, LabelsFillTheSheetsAfterThePositionsAlreadyUsed) {
  planche("13", "5");
  // Nothing to label: the run ends at once.
  ecran("", [&](gesplaq&, ui::Driver& d) { d.click("bt_prog", 3); });
  EXPECT_EQ(messages, std::vector<std::string>{"Aucun article à étiqueter : la liste des articles est vide !"});
  ajoute({.reference = "ABC", .designation = "Pomme"});
  const double gauche = 9.7 * 56.7, haut = 10.7 * 56.7, largeur = 38.1 * 56.7;
  struct Cas {
    int entrees;
    std::string utilisees;
    int pages;
    double x_premier, y_premier;  // the first label's "Ref:" line
  };
  // A sheet holds 13 x 5 = 65 labels. With 3 positions used, 62 remain, so the 63rd label starts
  // page 2, and the first one stands in the fourth column. With none used, 65 labels fill one page
  // exactly and must not open a second.
  for (const Cas& c : {Cas{63, "3", 2, gauche + 3 * largeur + 108, haut + 890},
                       Cas{65, "0", 1, gauche + 108, haut + 890}}) {
    SCOPED_TRACE(c.entrees);
    // A selection entry holds at most 100 labels.
    ecrit_liste({{"ABC", "Pomme", std::nullopt, "50"}, {"ABC", "Pomme", std::nullopt, std::to_string(c.entrees - 50)}});
    print::current().set_recording(true);
    messages.clear();
    ecran("", [&](gesplaq&, ui::Driver& d) {
      // The first box asks for confirmation and is accepted; the second takes the number of
      // positions already used.
      reponses = {"", c.utilisees};
      d.click("bt_prog", 3);
    });
    const std::vector<print::Drawn> t = textes("Ref:");
    // "Ref:" is printed once on a label, so counting it counts the labels.
    ASSERT_EQ(static_cast<int>(t.size()), c.entrees);
    EXPECT_NEAR(t[0].x1, c.x_premier, 0.5);
    EXPECT_NEAR(t[0].y1, c.y_premier, 0.5);
    EXPECT_EQ(t.back().page, c.pages);
    if (c.pages == 2) {
      EXPECT_NEAR(t.back().x1, gauche + 108, 0.5);
      EXPECT_NEAR(t.back().y1, haut + 890, 0.5);
    }
    // The used positions concern the first sheet alone, so the question comes once, even when the
    // run takes two pages.
    EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                            [](const std::string& m) { return txt::starts_with(m, "Entrez le nb d'étiquettes"); }),
              1);
  }

  // A label printer (1 x 1): no question, one label a page.
  planche("1", "1");
  ecrit_liste({{"ABC", "Pomme", std::nullopt, "3"}});
  print::current().set_recording(true);
  messages.clear();
  ecran("", [&](gesplaq&, ui::Driver& d) { d.click("bt_prog", 3); });
  const std::vector<print::Drawn> t = textes("Ref:");
  ASSERT_EQ(t.size(), 3u);
  // With a single cell per sheet each label opens a new page.
  for (int k = 0; k < 3; ++k) EXPECT_EQ(t[k].page, k + 1);
  EXPECT_EQ(messages, std::vector<std::string>{"Confirmez l'impression des etiquettes ?"});

  // Without rows or columns the run ends at once, saying why.
  planche("0", "5");
  messages.clear();
  ecran("", [&](gesplaq&, ui::Driver& d) { d.click("bt_prog", 3); });
  EXPECT_EQ(messages, std::vector<std::string>{format_etiquettes::message_sans_cellules});
}

TEST_F(Plaques, ThePhotoAndTheBarcodeGoOnEachLabelThatHasThem) {
  ajoute({.reference = "111", .designation = "Avec photo"});
  ajoute({.reference = "222", .designation = "Sans photo"});
  ASSERT_TRUE(pic::Picture(40, 30, 0x0000FF).save_jpeg(fichier_donnees("111.jpg")));
  // Two labels side by side, so the one with a photo and the one without are printed in the same
  // run.
  planche("1", "2");
  std::string alerte;
  ASSERT_TRUE(fp::ouvre("", alerte));
  enr_format_plaque tete = fp::lit(1);
  tete.taille = 1;  // barcode
  tete.gras = 2;    // photo 1/3
  ASSERT_TRUE(fp::ecrit(1, tete));
  fp::ferme();
  ecran("", [&](gesplaq&, ui::Driver& d) { d.click("bt_prog", 3); });
  std::vector<print::Drawn> photos, barres;
  // Whatever is neither a picture nor a text is taken as part of a barcode.
  for (const print::Drawn& d : print::current().recorded()) {
    if (d.kind == print::Drawn::Kind::picture) photos.push_back(d);
    else if (d.kind != print::Drawn::Kind::text) barres.push_back(d);
  }
  // The photo covers half of 80 % of the label height, about 481 twips. Its width follows the 40 x
  // 30 file: 1.33 times the height.
  const double h = 0.8 * 21.2 * 56.7 / 2;
  ASSERT_EQ(photos.size(), 1u);  // the label without photo file is printed all the same
  EXPECT_NEAR(photos[0].x1, 9.7 * 56.7, 0.5);
  EXPECT_NEAR(photos[0].y2 - photos[0].y1, h, 0.5);
  EXPECT_NEAR(photos[0].x2 - photos[0].x1, 1.33 * h, 0.5);
  EXPECT_FALSE(barres.empty());
  EXPECT_EQ(textes("Avec photo").size(), 1u);
  EXPECT_EQ(textes("Sans photo").size(), 1u);
}

TEST_F(Plaques, TheArticleCardPrintsItsArticleOnTheSheet) {
  const int n = ajoute({.reference = "777", .designation = "Brioche", .prix = 4.2});
  planche("13", "5");
  CAIS_INI::ecrit_parametre(1989, "1");
  // Here the card has to open the true label screen, so its name is registered with a function
  // that shows it.
  CAISSE::enregistre_ecran("gesplaq", [] { ui::the<gesplaq>().show_modal(); });
  ouvre();
  montre(n);
  // The screen is opened by the card and not through ecran, so this handler must also close it
  // with "Fin".
  host->respond("gesplaq", [&](ui::Driver& d) {
    d.click("bt_prog", 3);
    d.click("bt_prog", 1);
  });
  // The answers follow the order of the boxes: two labels, the print confirmed, no position used.
  // The 2 is why "Brioche" is found twice.
  reponses = {"2", "", "0"};
  f.bouton(12);
  EXPECT_EQ(textes("Brioche").size(), 2u);
  // Printing labels must leave the card on the article it was showing.
  EXPECT_EQ(g.no_article, n);
}

}  // namespace
