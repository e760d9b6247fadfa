// The style file's reading and the application of a style: one table of lines and what each
// writes, then the option and the order of writes.
#include <gtest/gtest.h>

#include <functional>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/form97.h"
#include "common/session/CAISSE_session.h"
#include "common/framework/fic_styles.h"
#include "common/stores/m_switchi.h"
#include "tests/maintenance/fixture.h"
#include "common/customers/Module6.h"
#include "common/datafiles/bbignote.h"
#include "till/maintenance/style_base.h"
#include "common/datafiles/CAIS_INI_fichiers.h"
#include "common/datafiles/datafile_records.h"
#include "platform/print/printer.h"
#include "till/look_and_setup/quarnsi.h"

namespace {

using style_base::Option;

// Builds small style files in memory, runs them through style_base and reads back what was
// written. applique() wraps the given lines in a header and an end mark, extracts the section and
// applies it. SetUp replaces the two neighbours of style_base, the article images and the screen
// display, with recorders that fill images and montres, and TearDown restores them. The table in
// cas() pairs lines with a check and is run by Application; the separate tests cover the
// catalogue, the option, codes, address zones and the reader's folders.
class Style : public StyleTest {
 public:
  void SetUp() override {
    StyleTest::SetUp();
    bbignote::ouvre_editions();
    Module6::ouvre_zones_adresse();
    style_base::voisins().place_image_article = [this](int i, const std::string& f) { images.push_back(std::to_string(i) + f); };
    // Notes the screen together with the dialogue title and the families line as they stand at the
    // moment of display, so that a test can tell which lines of the style had already been
    // applied.
    style_base::voisins().montre = [this](const std::string& e) {
      montres.push_back(e + ":" + g.titre_dialogue + ":" + g.ligne_familles);
    };
  }
  void TearDown() override {
    // The recorders capture this fixture, while the neighbours are shared and outlive it. Left in
    // place, they would write into a destroyed object in a later test.
    style_base::voisins() = {nullptr, CAISSE::montre_ecran_enregistre};
    StyleTest::TearDown();
  }
  // Applies a style "S" made of the header and these lines.
  void applique(const std::vector<std::string>& lignes, const Option& option = {}) {
    // The tag of this header, "#N#012", is what the style leaves in parameter 2362.
    std::vector<std::string> f = {"#N#012 001 S"};
    f.insert(f.end(), lignes.begin(), lignes.end());
    f.push_back("#F#");
    style_base::applique(style_base::section(f, "S"), "S", option);
  }
  std::vector<std::string> images, montres;
};

TEST(StyleFichier, CategoriesEtSections) {
  const std::vector<std::string> f = {
      "###Tous|S:/002 000/", "#N#001 000 A", "#F#", "###Deux|C:255|S:/001 000/   >   /", "#N#   >    B",
      "###Sans barre",       "#T#hors section", "#N#001 000 A", "#T#a2", "#F#", "#N#003 000 A", "#T#a3",
      "#N#004 000 C",        "#T#dans a"};
  const auto c = style_base::lit_catalogue(f);
  ASSERT_EQ(c.categories.size(), 3u);
  // The first category ignores its own list, "/002 000/", and takes the code of each header in
  // file order, seven characters at a time. A code that comes twice, such as "001 000", stays
  // twice.
  EXPECT_EQ(c.categories[0].membres, "/001 000/   >   /001 000/003 000/004 000/");
  EXPECT_EQ(c.categories[1].titre, "Deux");
  EXPECT_TRUE(c.categories[1].a_couleur);
  EXPECT_EQ(c.categories[1].couleur, 255);
  EXPECT_EQ(c.categories[2].titre, "Sans barre");
  EXPECT_FALSE(c.categories[0].a_couleur);
  // A style whose code has blanks matches only the same seven characters.
  EXPECT_EQ(style_base::styles_de(c, 1).size(), 3u);
  // A category without a member list has no styles, and an index past the last category gives an
  // empty result instead of an error.
  EXPECT_EQ(style_base::styles_de(c, 2).size(), 0u);
  EXPECT_EQ(style_base::styles_de(c, 7).size(), 0u);
  // Both sections of "A" in file order; the last one runs to the end without "#F#", through
  // the header of "C".
  const auto s = style_base::section(f, "A");
  // Seven lines: one from the first "A", two from the second, four from the last. The "#F#" marks
  // and the line outside a section are left out, and the lines kept gain three trailing blanks.
  ASSERT_EQ(s.size(), 7u);
  EXPECT_EQ(s[2], "#T#a2   ");
  EXPECT_EQ(s[6], "#T#dans a   ");
  // With ">" between the two numbers the second one is the image; with a blank it is the first.
  EXPECT_EQ(style_base::image_grille("#N#004>017 X"), 17);
  EXPECT_EQ(style_base::image_grille("#N#004 017 X"), 4);
}

struct Cas {
  // Becomes the test's name in GoogleTest, so it must be unique and hold only letters, digits or
  // underscores.
  const char* nom;
  std::vector<std::string> lignes;
  std::function<void(Style&)> verifie;
};

// The parameter is an index into cas(), which keeps the lambdas out of the test parameters.
class Application : public Style, public ::testing::WithParamInterface<size_t> {};

const std::vector<Cas>& cas() {
  // A local static is built at the first call, so the table is ready whenever the instantiation
  // below asks for its size.
  static const std::vector<Cas> t = {
      {"EnTeteEcritLeTag", {}, [](Style& s) { EXPECT_EQ(s.parametre(2362), txt::pad_right("#N#012", 20)); }},
      {"VingtFamilles",
       {"#G#" + vingt("F")},
       [](Style& s) {
         EXPECT_EQ(s.parametre(100), txt::pad_right("F1", 20));
         EXPECT_EQ(s.parametre(118), txt::pad_right("F19", 20));
         // The last family is fixed: 119 gets this text whether the line gives twenty names or
         // three.
         EXPECT_EQ(s.parametre(119), txt::pad_right("Divers/Exonéré", 20));
         EXPECT_EQ(g.ligne_familles, "#G#" + vingt("F") + "   ");
       }},
      {"TroisFamilles",
       {"#G#A|B|C"},
       [](Style& s) {
         EXPECT_EQ(s.parametre(102), txt::pad_right("C", 20));
         // Names missing from the line blank their parameters, so no family of an earlier style
         // remains.
         for (int n = 103; n <= 118; ++n) EXPECT_EQ(s.parametre(n), std::string(20, ' ')) << n;
         EXPECT_EQ(s.parametre(119), txt::pad_right("Divers/Exonéré", 20));
       }},
      {"TauxDeTva",
       {"#-#" + vingt("5.")},
       [](Style& s) {
         EXPECT_EQ(s.parametre(140), txt::pad_right("5.1", 20));
         EXPECT_EQ(s.parametre(158), txt::pad_right("5.19", 20));
         // The rates sit 40 above the families, and the one beside the fixed family 119 is forced
         // to 0.00 whatever the line says.
         EXPECT_EQ(s.parametre(159), txt::pad_right("0.00", 20));
       }},
      {"Parametre67SansTag",
       {"#2#0067 XX"},
       [](Style& s) {
         // A value without "#I#" is replaced by "#I#00:01". The two numbers then name the images
         // of places 0 and 1, here 000 and 001.
         EXPECT_EQ(s.parametre(67), txt::pad_right("#I#00:01", 20));
         EXPECT_EQ(s.images, (std::vector<std::string>{"0ac_img_000.gif", "1ac_img_001.gif"}));
       }},
      {"Parametre67AvecTag",
       {"#2#0067 #I#04:12"},
       [](Style& s) { EXPECT_EQ(s.images, (std::vector<std::string>{"0ac_img_004.gif", "1ac_img_012.gif"})); }},
      {"ParametreCoupeA20",
       {"#2#0035 ABCDEFGHIJKLMNOPQRSTUVWXY"},
       [](Style& s) { EXPECT_EQ(s.parametre(35), "ABCDEFGHIJKLMNOPQRST"); }},
      {"ParametreSansNumero", {"#2#xxxx VALEUR"}, [](Style& s) { EXPECT_TRUE(s.images.empty()); }},
      {"MemoAvecNom",
       {"#6#0002 Marque|Choisissez la marque"},
       [](Style& s) {
         const std::string t = s.memo(2);
         // The memo has fixed columns: 20 characters of tag, 30 of name, 49 blanks, then the text
         // from offset 99.
         EXPECT_EQ(t.substr(0, 50), txt::pad_right("#I#", 20) + txt::pad_right("Marque", 30));
         EXPECT_EQ(t.substr(50, 49), std::string(49, ' '));
         EXPECT_EQ(txt::rtrim(t.substr(99)), "Choisissez la marque");
       }},
      {"MemoSansBarre",
       {"#6#0003 Seulement un texte"},
       [](Style& s) {
         const std::string t = s.memo(3);
         EXPECT_EQ(t.substr(0, 99), txt::pad_right("#I#", 99));
         EXPECT_EQ(txt::rtrim(t.substr(99)), "Seulement un texte");
       }},
      {"DeuxSwitchs",
       {"#7#  095 01", "#7#  096 01", "#7#  096 00"},
       [](Style& s) {
         EXPECT_EQ(s.switch_fichier(95), 1);
         // Switch 96 comes twice in the style, 01 then 00, and the later line wins.
         EXPECT_EQ(s.switch_fichier(96), 0);
       }},
      {"ZoneAdresse",
       {"#A#   2 Code postal"},
       [](Style& s) {
         // Zone 2 is stored in record 3, since record 1 is the file's header.
         EXPECT_EQ(txt::rtrim(s.zone_texte(3)), "Code postal");
         EXPECT_EQ(s.zone_nombre(1), 1);
       }},
      {"NombreDeZones", {"#A#   x 7"}, [](Style& s) { EXPECT_EQ(s.zone_nombre(1), 7); }},
      {"ImagesPreprogrammeesApresFamilles",
       {"#G#A|B", "#X#1,2,3[Icones]"},
       [](Style& s) {
         EXPECT_EQ(s.montres, std::vector<std::string>{"quarnsi:#X#1,2,3[Icones]   :#G#A|B   "});
       }},
      {"ImagesPreprogrammeesAvantFamilles",
       {"#X#5", "#G#A|B"},
       [](Style& s) { EXPECT_EQ(s.montres, std::vector<std::string>{"quarnsi:#X#5   :#G#ancien"}); }},
  };
  return t;
}

TEST_P(Application, Ligne) {
  const Cas& c = cas()[GetParam()];
  // An earlier families line, which must still be the current one when "#X#" comes before "#G#" in
  // the style.
  g.ligne_familles = "#G#ancien";
  applique(c.lignes);
  c.verifie(*this);
}

INSTANTIATE_TEST_SUITE_P(Lignes, Application, ::testing::Range<size_t>(0, cas().size()),
                         [](const auto& i) { return std::string(cas()[i.param].nom); });

// A "#X#" line shows the preset family keys; however the screen closes ("Fin" or a choice), the
// style's next lines still apply and the program goes on.
TEST_F(Style, ImagesPreprogrammeesPuisLaSuiteDuStyle) {
  print::ensure_application();
  CAISSE::enregistre_ecran("quarnsi", [] { ui::the<quarnsi>().show_modal(); });
  // Replaces the recorder of SetUp with the real display, so that the registered form opens.
  style_base::voisins().montre = CAISSE::montre_ecran_enregistre;
  for (const char* choix : {"Command1", "Picture1"}) {
    SCOPED_TRACE(choix);
    host->respond("quarnsi", [&](ui::Driver& d) { d.click(choix); });
    applique({"#G#Pains|Viennoiseries", "#X#1,2,[Pains]", std::string("#2#0035 ") + choix});
    EXPECT_EQ(parametre(35), txt::pad_right(choix, 20));
    EXPECT_FALSE(ui::the<quarnsi>().loaded());
    ASSERT_TRUE(CAIS_INI::ouvre_touches_rapides());
    // Record 3 takes the second family when "Picture1" is clicked. "Command1" runs first, so its
    // blank can't be hidden by an earlier choice.
    const enr_article f = enr_article::read(CAIS_INI::fichier_touches_rapides(), 3);
    EXPECT_EQ(txt::trim(f.designation), std::string(choix) == "Picture1" ? "Viennoiseries" : "");
    CAIS_INI::fichier_touches_rapides().close();
  }
  // The registration is shared between tests and has to be removed here.
  CAISSE::enregistre_ecran("quarnsi", nullptr);
}

TEST_F(Style, OptionAppliqueeEnDernier) {
  // The line sets switch 168 to 1 and the option then sets it to 0; the 0 that remains shows the
  // order.
  applique({"#7#  168 01"}, Option{"SW0168", 0, ""});
  EXPECT_EQ(switch_fichier(168), 0);
  applique({}, Option{"ZZ0001", 1, ""});
  EXPECT_EQ(parametre(89), txt::pad_right("1 01", 20));
  applique({}, Option{"ZZ0001", 0, ""});
  EXPECT_EQ(parametre(89), txt::pad_right("1 00", 20));
  // This option does not touch parameter 89, which keeps "1 00" from the call before.
  applique({}, Option{"ZZ0002", 1, ""});
  EXPECT_EQ(parametre(89), txt::pad_right("1 00", 20));
}

// A code record of the style goes through the users' code service, never in clear; a number
// past the parameter file is refused with a message.
TEST_F(Style, CodesParLeServiceDesCodes) {
  std::vector<std::string> codes;
  CAISSE::services_session().ecrit_preset_code = [&](int n, const std::string& v) {
    codes.push_back(std::to_string(n) + "=" + v);
    return true;
  };
  applique({"#2#1993 #P#SECRET", "#2#0231 U        1234", "#2#9999 X"});
  // The lambda refers to the local list, so the service must drop it before the test returns.
  CAISSE::services_session().ecrit_preset_code = nullptr;
  EXPECT_EQ(codes, (std::vector<std::string>{"1993=#P#SECRET", "231=U        1234"}));
  // The recorder stores nothing, so a code found in the parameter could only come from a direct
  // write; instr gives 0 when the text is absent.
  EXPECT_EQ(txt::instr(parametre(1993), "SECRET"), 0);
  EXPECT_EQ(txt::instr(parametre(231), "1234"), 0);
}

TEST_F(Style, ZonesDUnNouveauFichier) {
  EXPECT_EQ(zone_texte(1), txt::pad_right("#INIT#03-05-2024:09:08:07", 71));
  EXPECT_EQ(zone_nombre(1), 1);
  // 19 characters, then 22 blanks: the label starts at offset 41.
  EXPECT_EQ(zone_texte(2), txt::pad_right(std::string("  0022403384T044010") + std::string(22, ' ') + "E-Mail", 71));
  // A header that lost its tag keeps the zones.
  applique({"#A#   2 Code postal"});
  // The module must let go of the file before record 1 is overwritten through a separate handle,
  // whose scope ends before the module opens it again.
  Module6::ferme_zones_adresse();
  {
    recfile::File f(data.file("W_PADMIN.WDO"), 128);
    f.write(1, std::string(128, ' '));
  }
  Module6::ouvre_zones_adresse();
  EXPECT_EQ(txt::rtrim(zone_texte(3)), "Code postal");
  EXPECT_EQ(txt::left(zone_texte(1), 6), "#INIT#");
  EXPECT_EQ(zone_nombre(1), 2);
}

TEST_F(Style, LecteurPrendLeFichierDuDossierBin) {
  EXPECT_FALSE(fic_styles::lit_lignes().has_value());
  ecrit_styles({"#N#001 000 Bin é"}, bin.path());
  EXPECT_EQ(fic_styles::lit_lignes().value(), std::vector<std::string>{"#N#001 000 Bin é"});
  ecrit_styles({"#N#002 000 Programme"});
  // Both folders now hold a file, and the one written to the default folder is preferred to the
  // one in bin.
  EXPECT_EQ(fic_styles::lit_lignes().value(), std::vector<std::string>{"#N#002 000 Programme"});
}

}  // namespace
