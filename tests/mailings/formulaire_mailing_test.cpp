// The mailing form files (writer, reader, names) and the printed page of one customer.
#include <filesystem>

#include "settings/mailings/formulaire_mailing.h"
#include "tests/mailings/fixture.h"

namespace {

namespace fm = formulaire_mailing;

// Starts from modele(), so fields not set here keep the model's values, such as the Arial font and
// colour 0 that the written file shows. 2 * 567 gives 1134 and 4 * 567 gives 2268, the positions
// expected below.
fm::Zone zone_nom() {
  fm::Zone z = fm::modele();
  z.texte = "01:Nom";
  z.gras = true;
  z.taille = 12;
  z.gauche = 2 * 567;
  z.haut = 4 * 567;
  return z;
}

// The whole file is compared, so tag order, CR LF ends, -1 for true, two decimals for the size and
// whole numbers for positions are all part of the format.
TEST_F(Mailing, TheWriterWritesTheOrientationThenOneLinePerZone) {
  fm::Page p;
  p.zones = {zone_nom()};
  ASSERT_TRUE(fm::sauve("Essai.wdu", p));
  EXPECT_EQ(fichier("Essai.wdu"),
            "{orientat:1}\r\n"
            "{nom_zone:01:Nom}{fontbold:-1}{fontital:0}{fontsoul:0}{fontsize:12.00}{fontcoul:0}{fontleft:1134}"
            "{font_top:2268}{fontname:Arial}\r\n");
  // Saving again under the same name must replace the earlier content, not add to it. Landscape is
  // written as an empty value, which the reader takes as landscape too.
  p.paysage = true;
  p.zones.clear();
  ASSERT_TRUE(fm::sauve("Essai.wdu", p));
  EXPECT_EQ(fichier("Essai.wdu"), "{orientat:}\r\n");
}

TEST_F(Mailing, ReadingFollowsTheFileRules) {
  struct Cas {
    const char* texte;
    bool paysage;
    int zones;
    bool entier;
  };
  // Only the value 1 gives portrait here: 2, an empty value and "x" all read as landscape. When a
  // reading breaks off, entier is false but the zones already read are kept.
  const Cas cas[] = {
      {"{orientat:2}\r\n", true, 0, true},
      {"{orientat:}\r\n", true, 0, true},
      {"{orientat:x}\r\n", true, 0, true},
      {"{orientat:1}\r\n", false, 0, true},
      // Text before the first entry and between entries is ignored.
      {"{orientat:1}\r\nxx{nom_zone:Bonjour} - {fontsize:9.75}\r\n", false, 1, true},
      // The second zone line lacks its "}": the reading stops, the first zone stays.
      {"{orientat:1}\r\n{nom_zone:Un}\r\n{nom_zone:Deux{fontsize:8\r\n{nom_zone:Trois}\r\n", false, 1, false},
      // A rest of line with no "{" is an entry that cannot be read.
      {"{orientat:1}\r\n{nom_zone:Un} reste\r\n", false, 1, false},
  };
  for (const Cas& c : cas) {
    const fm::Lecture l = fm::analyse(c.texte);
    EXPECT_EQ(l.page.paysage, c.paysage) << c.texte;
    EXPECT_EQ(l.page.zones.size(), static_cast<size_t>(c.zones)) << c.texte;
    EXPECT_EQ(l.entier, c.entier) << c.texte;
  }
  // A fraction survives in memory and is rounded only on writing: 1134.6 becomes 1135, where
  // cutting it off would give 1134.
  const fm::Lecture l = fm::analyse("{orientat:1}\r\nxx{nom_zone:Bonjour} - {fontsize:9.75}{fontleft:1134.6}\r\n");
  ASSERT_EQ(l.page.zones.size(), 1u);
  EXPECT_EQ(l.page.zones[0].texte, "Bonjour");
  EXPECT_EQ(l.page.zones[0].taille, 9.75);
  EXPECT_EQ(l.page.zones[0].gauche, 1134.6);
  EXPECT_NE(fm::texte_fichier(l.page).find("{fontleft:1135}"), std::string::npos);
}

TEST_F(Mailing, ADeletedZoneIsNotWrittenAndAMissingFileIsANewForm) {
  fm::Page p;
  p.zones = {zone_nom(), zone_nom()};
  // This text, spaces included, marks a zone as deleted. The zone is still in the page given to
  // sauve, and only the file leaves it out.
  p.zones[1].texte = " (AE) ";
  ASSERT_TRUE(fm::sauve("Essai.wdu", p));
  const fm::Lecture l = fm::lit("essai.WDU");  // names match without case
  EXPECT_TRUE(l.entier);
  ASSERT_EQ(l.page.zones.size(), 1u);
  EXPECT_EQ(l.page.zones[0].texte, "01:Nom");
  EXPECT_TRUE(l.page.zones[0].gras);
  EXPECT_EQ(l.page.zones[0].haut, 2268);

  // entier is true for a missing file as well, so it tells that nothing failed to be read, not
  // that the file exists.
  const fm::Lecture neuf = fm::lit("Nouveau.wdu");
  EXPECT_TRUE(neuf.entier);
  EXPECT_TRUE(neuf.page.zones.empty());
  EXPECT_FALSE(neuf.page.paysage);
  EXPECT_EQ(fm::liste(), std::vector<std::string>{"Essai"});
}

TEST_F(Mailing, TypedBracesAndNamesOutsideTheDataFolderAreKeptOut) {
  EXPECT_EQ(fm::texte_saisi("a{b}c"), "a(b)c");
  for (const char* nom : {"../Essai.wdu", "sous/Essai.wdu", "", "  "}) {
    EXPECT_EQ(fm::chemin(nom), "") << nom;
    EXPECT_FALSE(fm::sauve(nom, fm::Page{})) << nom;
  }
  // A refused name must also leave no trace one folder up, which the return value alone would not
  // show.
  EXPECT_FALSE(std::filesystem::exists(donnees.path() + "../Essai.wdu"));
}

TEST_F(Mailing, EachZonePrintsItsFieldOrItsText) {
  struct Cas {
    const char* texte;
    const char* imprime;
  };
  // A leading number picks the field even in ordinary text: "3 rue des Lilas" prints field 3, the
  // second address line. Numbers without a field here, such as 07, 09 or 31, print the zone's text
  // unchanged.
  const Cas cas[] = {
      {"3 rue des Lilas", "Bât. B"},  // field 03
      {"2024", "33.00"},              // field 20
      {"", "M."},                     // field 00, the title
      {"05:Téléphone", "0102030405"},
      {"41:E-Mail", "martin@exemple.fr"},
      {"07:Autre", "07:Autre"},
      {"09", "09"},
      {"11:x", "11:x"},
      {"16:y", "16:y"},
      {"31", "31"},
      {"40:z", "40:z"},
      {"Cher client", "Cher client"},
  };
  fm::Page p;
  p.paysage = true;
  for (const Cas& c : cas) {
    fm::Zone z = fm::modele();
    z.texte = c.texte;
    p.zones.push_back(z);
  }
  // Only the first zone is restyled. The second keeps the model's style, so the checks on its
  // colour and font show that nothing carries over from one zone to the next.
  p.zones[0].police = "Courier New";
  p.zones[0].italique = p.zones[0].souligne = true;
  p.zones[0].taille = 14;
  p.zones[0].couleur = 255;
  p.zones[0].gauche = 963;
  p.zones[0].haut = 1134;
  // Card 57 is the one the fixture links to a free zone record, which the e-mail case needs.
  fm::imprime_page(print::current(), p, 57, "");
  ASSERT_TRUE(print::current().end_doc());
  const auto t = textes();
  ASSERT_EQ(t.size(), std::size(cas));
  for (size_t i = 0; i < t.size(); ++i) {
    EXPECT_EQ(t[i].text, cas[i].imprime) << cas[i].texte;
    EXPECT_EQ(t[i].orientation, print::Orientation::landscape);
    EXPECT_EQ(t[i].page, 1);
  }
  EXPECT_EQ(t[0].x1, 963);
  EXPECT_EQ(t[0].y1, 1134);
  EXPECT_EQ(t[0].size, 14);
  EXPECT_TRUE(t[0].italic && t[0].underline && !t[0].bold);
  EXPECT_EQ(t[0].colour, 255);
  EXPECT_EQ(t[1].colour, 0);
  EXPECT_EQ(t[1].font, "Arial");
  EXPECT_EQ(print::current().font_name(), "Arial");
}

TEST_F(Mailing, TheCalibrationGridHasOneNumberedLineACentimetre) {
  ASSERT_TRUE(print::set_pdf_paper("A3"));  // a sheet that holds the whole grid
  for (bool paysage : {false, true}) {
    print::current().set_recording(true);
    fm::imprime_grille(print::current(), paysage);
    ASSERT_TRUE(print::current().end_doc());
    int horizontales = 0, verticales = 0;
    std::vector<std::string> numeros;
    for (const print::Drawn& d : print::current().recorded()) {
      EXPECT_EQ(d.page, 1);
      if (d.kind == print::Drawn::Kind::line) {
        EXPECT_EQ(d.colour, 14737632);
        (d.y1 == d.y2 ? horizontales : verticales)++;
      } else {
        EXPECT_EQ(d.colour, 8421504);
        EXPECT_EQ(d.font, "Arial");
        EXPECT_EQ(d.size, 7);
        numeros.push_back(d.text);
      }
    }
    // Portrait has 30 horizontal and 22 vertical lines but 29 + 21 numbers: the first line each
    // way has none. The horizontal series comes first, so index 28 holds "29" in portrait and
    // index 20 holds "21" in landscape.
    EXPECT_EQ(horizontales, paysage ? 22 : 30);
    EXPECT_EQ(verticales, paysage ? 30 : 22);
    ASSERT_EQ(numeros.size(), 29u + 21u);
    EXPECT_EQ(numeros.front(), "1");
    EXPECT_EQ(numeros[paysage ? 20 : 28], paysage ? "21" : "29");
  }
  // On A4 the last number falls off the sheet and is left out: the grid stays on one page.
  ASSERT_TRUE(print::set_pdf_paper("A4"));
  print::current().set_recording(true);
  fm::imprime_grille(print::current(), false);
  ASSERT_TRUE(print::current().end_doc());
  for (const print::Drawn& d : print::current().recorded()) EXPECT_EQ(d.page, 1);
}

}  // namespace
