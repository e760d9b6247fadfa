// The users list driven as a shop owner would: the grid of the 20 users, the rights editor of the
// one clicked, and the badges printed as a sheet of 18 or as six cards with their photos.
#include <gtest/gtest.h>

#include <cctype>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/integrity/Modclclry.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/users/CAISSE_images.h"
#include "common/users/codes.h"
#include "platform/print/printer.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"
#include "till/article_tools/ch_utils2.h"

namespace {

class ChUtils2 : public ::testing::Test {
 protected:
  testsupport::TempDir prog, donnees, pdf;
  ui::HeadlessScope host;
  std::vector<std::string> messages;
  std::vector<std::string> reponses;  // typed into the message box's entry, in order

  void SetUp() override {
    g = Globals{};
    g.chemin_programme = prog.path();
    g.chemin_donnees = donnees.path();
    CAIS_INI::ferme_parametres();
    ASSERT_TRUE(CAIS_INI::ouvre_parametres());
    ASSERT_TRUE(Modclclry::prepare_cle(true));
    for (int u = 2; u <= 20; ++u) CAIS_INI::ecrit_parametre(209 + u, "NOM" + std::to_string(u));
    host->respond("form97", [this](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      if (g.msg_reponse == 4) {
        d.click("bt_prog", 6);
        return;
      }
      if (!reponses.empty() && d.visible("Text2")) {
        d.control("Text2").set_text(reponses.front());
        reponses.erase(reponses.begin());
      }
      d.key(ui::vbKeyReturn);
    }, -1);
    print::set_pdf_folder(pdf.path());
    ASSERT_TRUE(print::select(print::kPdfPrinter));
    print::current().set_recording(true);
  }
  void TearDown() override {
    print::current().set_recording(false);
    CAISSE::enregistre_ecran("deta_u", nullptr);
    CAIS_INI::ferme_parametres();
  }

  // Shows the list and runs `travail` on it while it is open.
  void avec_liste(const std::function<void(ch_utils2&)>& travail) {
    host->respond("ch_utils2", [&](ui::Driver& d) {
      auto& l = static_cast<ch_utils2&>(d.form());
      travail(l);
      if (l.loaded()) l.quitte();
    });
    ui::the<ch_utils2>().show_modal();
  }
  static std::vector<print::Drawn> textes(const std::string& debut) {
    std::vector<print::Drawn> v;
    for (const print::Drawn& d : print::current().recorded())
      if (d.kind == print::Drawn::Kind::text && txt::starts_with(d.text, debut)) v.push_back(d);
    return v;
  }
  // The codes printed under the bars, in order.
  static std::vector<std::string> codes_imprimes() {
    std::vector<std::string> v;
    std::string c;
    for (const print::Drawn& d : print::current().recorded()) {
      if (d.kind != print::Drawn::Kind::text || d.size != 7 || d.text.empty() ||
          !std::isdigit(static_cast<unsigned char>(d.text[0])))
        continue;
      c += d.text;
      if (c.size() == 13) v.push_back(std::exchange(c, ""));
    }
    return v;
  }
  static std::vector<print::Drawn> photos() {
    std::vector<print::Drawn> v;
    for (const print::Drawn& d : print::current().recorded())
      if (d.kind == print::Drawn::Kind::picture) v.push_back(d);
    return v;
  }
};

TEST_F(ChUtils2, TheGridOfTheUsersAndTheEditorOfTheOneClicked) {
  ASSERT_TRUE(codes::ecrit_code_utilisateur(12, "4321"));
  CAIS_INI::ecrit_parametre(1980, "  3");
  std::vector<int> edites;
  CAISSE::enregistre_ecran("deta_u", [&] {
    edites.push_back(g.compteur_travail);
    CAIS_INI::ecrit_parametre(209 + g.compteur_travail, "RENOMME");
  });
  avec_liste([&](ch_utils2& l) {
    // A blank user 1 is named "MAGASIN" at opening.
    EXPECT_EQ(l.g1.text_matrix(0, 0), "01 : MAGASIN" + std::string(13, ' '));
    EXPECT_EQ(l.g1.text_matrix(0, 1), "11 : NOM11" + std::string(15, ' '));
    EXPECT_EQ(l.g1.text_matrix(9, 1), "20 : NOM20" + std::string(15, ' '));
    ASSERT_NE(l.g1.cell_picture(1, 1), nullptr);  // user 12 has a code
    EXPECT_EQ(l.g1.cell_picture_alignment(1, 1), ui::flexAlignRightCenter);
    EXPECT_EQ(l.g1.cell_picture(1, 0), nullptr);
    EXPECT_EQ(l.g1.cell_back_colour(2, 0), CAISSE::couleur_palette(3));
    EXPECT_EQ(l.g1.cell_back_colour(1, 0), -1);
    l.g1.click_cell(3, 1);
    EXPECT_EQ(l.g1.text_matrix(3, 1), "14 : RENOMME" + std::string(13, ' '));  // filled again
  });
  EXPECT_EQ(CAIS_INI::lit_parametre(210), txt::pad_right("MAGASIN", 20));
  EXPECT_EQ(edites, std::vector<int>{14});
}

// The sheet of 18: after its confirmation, badge k carries user k + 1's keyed printed code and
// "N°" + k; users 1 to 18 are named.
TEST_F(ChUtils2, TheSheetOf18Badges) {
  avec_liste([](ch_utils2& l) { l.bt_prog[1].user_click(); });
  ASSERT_EQ(messages, std::vector<std::string>{"ON|Confirmez l'impression des code-barre Utilisateurs"});
  std::vector<std::string> attendus;
  for (int k = 0; k < 18; ++k) attendus.push_back(codes::code_badge_imprime(k + 1));
  EXPECT_EQ(codes_imprimes(), attendus);
  for (int k = 0; k < 18; ++k) EXPECT_EQ(codes::utilisateur_du_badge(attendus[static_cast<size_t>(k)]), k + 1);
  const auto numeros = textes("N°");
  ASSERT_EQ(numeros.size(), 18u);
  EXPECT_EQ(numeros[0].text, "N°00");
  // Row 2, column 3: badge 5, its corner at (7892.64, 3135.51); the number ends 500 before its
  // right edge at y + 1800.
  EXPECT_EQ(numeros[5].text, "N°05");
  EXPECT_NEAR(numeros[5].y1, 3135.51 + 1800, 1e-6);
  EXPECT_EQ(textes("NOM18").size(), 1u);
  EXPECT_TRUE(textes("NOM19").empty());
  bool regle = false;
  for (const print::Drawn& d : print::current().recorded())
    if (d.kind == print::Drawn::Kind::line && std::abs(d.x1 - (7892.64 - 20)) < 1e-6 &&
        std::abs(d.x2 - (7892.64 + 3600.45)) < 1e-6)
      regle = true;
  EXPECT_TRUE(regle);
  EXPECT_TRUE(photos().empty());
}

// The cards: six from the card asked (1 to 15, anything else card 1), each with its photo when
// the program folder holds one; an empty answer prints nothing.
TEST_F(ChUtils2, SixCardsWithTheirPhotos) {
  ASSERT_TRUE(pic::Picture(140, 190, pic::rgb(200, 100, 50)).save_jpeg(prog.file("util_17.jpg")));
  struct Cas {
    std::string reponse;
    int premier;
  };
  for (const Cas& c : {Cas{"15", 14}, Cas{"abc", 0}, Cas{"16", 0}, Cas{"", -1}}) {
    SCOPED_TRACE(c.reponse);
    print::current().set_recording(false);
    print::current().set_recording(true);
    messages.clear();
    reponses = {c.reponse};
    avec_liste([](ch_utils2& l) { l.li_prog[2].user_click(); });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Entrez le N° de la première carte à imprimer de 1 à 15, les cinq cartes suivantes seront "
                           "imprimées sur l'autocollant ");
    const auto numeros = textes("N°");
    if (c.premier < 0) {
      EXPECT_TRUE(numeros.empty());
      continue;
    }
    ASSERT_EQ(numeros.size(), 6u);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(numeros[static_cast<size_t>(i)].text, "N°" + txt::zeros(c.premier + i, 2));
    EXPECT_EQ(codes_imprimes().back(), codes::code_badge_imprime(c.premier + 6));
    if (c.premier != 14) {
      EXPECT_TRUE(photos().empty());
      continue;
    }
    // Card of row 2, column 2 (badge 17): corner (6577.2, 3118.5), its photo beside the name.
    EXPECT_EQ(textes("NOM20").size(), 1u);
    ASSERT_EQ(photos().size(), 1u);
    const print::Drawn p = photos()[0];
    EXPECT_NEAR(p.x1, 6577.2 + 2700, 1e-6);
    EXPECT_NEAR(p.y1, 3118.5 + 100, 1e-6);
    EXPECT_NEAR(p.x2 - p.x1, 1400, 1e-6);
    EXPECT_NEAR(p.y2 - p.y1, 1900, 1e-6);
    EXPECT_NEAR(numeros[3].y1, 3118.5 + 1800, 1e-6);
  }
}

}  // namespace
