// The general configuration page: its settings requests, the screens it shows by name, "Fin"
// and the invoice offset calibration.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <optional>
#include <tuple>
#include <string>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/images_ressources.h"
#include "common/session/ecran_absent.h"
#include "common/stores/inter_logg.h"
#include "common/stores/m_switchi.h"
#include "platform/print/printer.h"
#include "tests/toolbox/fixture.h"
#include "common/peripherals/demande_cheque.h"
#include "till/payment/reglement.h"
#include "till/toolbox/config1.h"

namespace {

class Config1 : public Outils {
 protected:
  config1& page = ui::the<config1>();
  testsupport::TempDir pdf;

  void SetUp() override {
    Outils::SetUp();
    print::set_pdf_folder(pdf.path());
    ASSERT_TRUE(print::select("Fichier PDF"));
    page.unload();
    page.show();
  }
  void TearDown() override {
    page.unload();
    Outils::TearDown();
  }
  // The message box answers: Enter for each text given, typed first in the entry when shown;
  // "\x1b" answers with Escape.
  void repond(std::vector<std::string> reponses) {
    auto suite = std::make_shared<std::vector<std::string>>(std::move(reponses));
    reponse = [suite](ui::Driver& d) {
      std::string r = suite->empty() ? "" : suite->front();
      if (!suite->empty()) suite->erase(suite->begin());
      if (r == "\x1b") {
        d.key(ui::vbKeyEscape);
        return;
      }
      if (d.visible("Text2")) d.control("Text2").set_text(r);
      d.key(ui::vbKeyReturn);
    };
  }
};

struct CasRequete {
  int bouton;
  const char* code;
};

class Requetes : public Config1, public ::testing::WithParamInterface<CasRequete> {};

TEST_P(Requetes, ChaquePressionEcritEtLanceSansFermer) {
  const CasRequete& c = GetParam();
  for (int fois = 0; fois < 2; ++fois) {
    inter_logg::ecrit_message("GRAPH:BOUT", "");
    messages.clear();
    page.bt_prog_Click(c.bouton);
    EXPECT_EQ(txt::trim(inter_logg::lit_message("GRAPH:BOUT")), c.code);
    // No settings program here: told in French, the page stays.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].texte.find("Impossible de lancer le programme de paramétrage"), std::string::npos);
    EXPECT_TRUE(page.loaded());
  }
}

INSTANTIATE_TEST_SUITE_P(Boutons, Requetes,
                         ::testing::Values(CasRequete{2, "2266|CLIS2000=5"}, CasRequete{3, "2266|CLIS2000=1"},
                                           CasRequete{11, "2266"}));

TEST_F(Config1, BoutonsVersLesEcransParLeurNom) {
  struct Cas {
    int bouton;
    const char* ecran;
  };
  for (const Cas& c : {Cas{5, "Form16"}, Cas{1, "ggcoul"}, Cas{0, "ini_tt"}, Cas{7, "form95"}}) {
    enregistre(c.ecran);
    montres.clear();
    page.bt_prog_Click(c.bouton);
    ASSERT_EQ(montres.size(), 1u) << c.bouton;
    EXPECT_EQ(montres[0].substr(0, montres[0].find('|')), c.ecran);
    EXPECT_TRUE(page.loaded());
  }
}

TEST_F(Config1, EtiquettesEtReglementsPreparentLeurEcran) {
  int decalage = -9, mode_pendant = 0;
  CAISSE::enregistre_ecran("gesetic", [&] { decalage = g.decalage_format_etiquettes; });
  CAISSE::enregistre_ecran("sel_typr", [&] { mode_pendant = g.mode_reglements; });
  g.decalage_format_etiquettes = 4;
  page.bt_prog_Click(6);
  page.bt_prog_Click(9);
  CAISSE::enregistre_ecran("gesetic", nullptr);
  CAISSE::enregistre_ecran("sel_typr", nullptr);
  EXPECT_EQ(decalage, 0);
  EXPECT_EQ(mode_pendant, -1);
  EXPECT_EQ(g.mode_reglements, 0);
}

TEST_F(Config1, EcranAbsentDitEnFrancaisEtLaPageReste) {
  page.bt_prog_Click(1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte, CAISSE::texte_module_indisponible);
  EXPECT_EQ(messages[0].texte.find("ggcoul"), std::string::npos);
  EXPECT_TRUE(page.loaded());
}

TEST_F(Config1, FinGardeLeFormatChoisi) {
  CAISSE::enregistre_ecran("bienvenu015", [] { g.format_facture = 3; });
  page.choisit_format();
  CAISSE::enregistre_ecran("bienvenu015", nullptr);
  g.format_facture = 0;
  page.bt_prog_Click(4);
  EXPECT_EQ(g.format_facture, 3);
  EXPECT_EQ(txt::trim(param(80)), "3");
  EXPECT_FALSE(page.loaded());
}

TEST(Config1Regles, LectureDuCalibrage) {
  struct Cas {
    const char* texte;
    std::optional<int> valeur;
  };
  for (const Cas& c : {Cas{"750", 750}, Cas{" 0 ", 0}, Cas{"11000", 11000}, Cas{"75,4", 75}, Cas{"75.6", 76},
                       Cas{"12000", std::nullopt}, Cas{"-5", std::nullopt}, Cas{"abc", std::nullopt},
                       Cas{"7a", std::nullopt}, Cas{"", std::nullopt}, Cas{"1.2.3", std::nullopt}})
    EXPECT_EQ(config1_regles::lit_calibrage(c.texte), c.valeur) << c.texte;
}

TEST_F(Config1, CalibrageGardeLaValeurSaufReponseCorrecte) {
  struct Cas {
    std::vector<std::string> reponses;
    const char* attendu_87;
    bool incorrecte;
  };
  const std::vector<Cas> cas = {
      {{"", "750"}, "750", false},    {{"", "12000"}, "750", true}, {{"", "-5"}, "750", true},
      {{"", "abc"}, "750", true},     {{"", ""}, "750", false},     {{"", "\x1b"}, "750", false},
      {{"\x1b"}, "750", false},       {{"", "400"}, "400", false},
  };
  for (const Cas& c : cas) {
    messages.clear();
    repond(c.reponses);
    page.bt_prog_Click(8);
    EXPECT_EQ(txt::trim(param(87)), c.attendu_87) << c.reponses.back();
    EXPECT_EQ(g.valeur_param_87, static_cast<int>(txt::val(c.attendu_87)));
    EXPECT_EQ(!messages.empty() && messages.back().texte == "Valeur incorrecte !", c.incorrecte) << c.reponses.back();
    EXPECT_EQ(messages.size(), c.reponses.size() + (c.incorrecte ? 1u : 0u));
  }
  // The ruler went to the current printer.
  EXPECT_FALSE(print::current().output_file().empty());
}

TEST_F(Config1, LaRegleDeCalibrageEnEscalier) {
  print::current().set_recording(true);
  repond({"", "\x1b"});
  page.bt_prog_Click(8);
  using K = print::Drawn::Kind;
  const std::vector<print::Drawn> dessin = print::current().recorded();
  print::current().set_recording(false);
  ASSERT_EQ(dessin.size(), 90u);
  for (int k = 0; k < 45; ++k) {
    const double x = 250.0 * k, y = 300.0 + 250.0 * k;
    const print::Drawn& trait = dessin[2 * k];
    const print::Drawn& nombre = dessin[2 * k + 1];
    EXPECT_EQ(std::make_tuple(trait.kind, trait.x1, trait.y1, trait.x2, trait.y2),
              std::make_tuple(K::line, x, y, x, 16000.0)) << k;
    EXPECT_EQ(std::make_tuple(nombre.kind, nombre.text, nombre.x1, nombre.y1, nombre.document, nombre.page),
              std::make_tuple(K::text, std::to_string(250 * k), x, y - 250, 1, 1)) << k;
    EXPECT_EQ(std::make_tuple(nombre.font, nombre.size), std::make_tuple(std::string("Arial"), 7.0)) << k;
  }

  // Another answer to the first question prints nothing.
  const auto fichiers = [&] {
    return std::distance(std::filesystem::directory_iterator(pdf.path()), std::filesystem::directory_iterator());
  };
  const auto avant = fichiers();
  repond({"\x1b"});
  page.bt_prog_Click(8);
  EXPECT_EQ(fichiers(), avant);
}

}  // namespace

namespace {

TEST(DemandeCheque, TexteDuRecord21) {
  g = Globals{};
  g.format_montant = "0.00";
  struct Cas {
    double montant;
    bool reglage;
    const char* texte;
  };
  for (const Cas& c : {Cas{12.5, false, "#CHQ#12.50          "}, Cas{9999.99, true, "#CHQ#9999.99      T "},
                       Cas{0, true, "#CHQ#0.00         T "}})
    EXPECT_EQ(demande_cheque::texte(c.montant, c.reglage), c.texte);
}

TEST_F(Config1, Bouton10EcritLeRecord21EtLanceLeCompagnon) {
  g.format_montant = "0.00";
  std::vector<std::string> lances;
  auto ancien = reglement::suites().lance_cheque;
  reglement::suites().lance_cheque = [&](const std::string& chemin) {
    lances.push_back(chemin);
    return true;
  };
  page.bt_prog_Click(10);
  const std::string octets = testsupport::read_all(prog.file("provchq.wdo"));
  ASSERT_EQ(octets.size(), 420u);
  const std::string r21 = octets.substr(400, 20);
  EXPECT_TRUE(txt::starts_with(r21, "#CHQ#")) << r21;
  EXPECT_EQ(r21[18], 'T');
  const std::string montant = txt::trim(r21.substr(5, 13));
  EXPECT_LT(txt::val(montant), 10000);
  EXPECT_EQ(montant.size() - montant.find('.'), 3u) << montant;
  ASSERT_EQ(lances.size(), 1u);
  EXPECT_EQ(lances[0], fichier_programme("qzicheque"));
  EXPECT_TRUE(messages.empty());

  // No companion: told in French, the page stays.
  reglement::suites().lance_cheque = [](const std::string&) { return false; };
  page.bt_prog_Click(10);
  reglement::suites().lance_cheque = ancien;
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte, "Impossible de lancer le programme d'impression des chèques.");
  EXPECT_TRUE(page.loaded());
}

}  // namespace

namespace {

TEST_F(Config1, FinChargeLesImagesSelonLesSwitchsAvantLeRechargement) {
  ASSERT_TRUE(m_switchi::sauve_switchs());  // all switches at 0 on disk
  ASSERT_TRUE(pic::Picture(7, 7, pic::rgb(9, 9, 9)).save_png(donnees.file("logobill.jpg")));
  ASSERT_TRUE(pic::Picture(23, 5, pic::rgb(1, 1, 1)).save_png(prog.file("kq_img_023.gif")));
  ASSERT_TRUE(pic::Picture(22, 5, pic::rgb(2, 2, 2)).save_png(prog.file("kq_img_022.gif")));
  struct Cas {
    int sw53, largeur;
  };
  for (const Cas& c : {Cas{0, 23}, Cas{1, 22}}) {
    images_ressources::vide();
    page.unload();
    page.show();
    m_switchi::ecrit_switch(86, 1);
    m_switchi::ecrit_switch(47, 1);
    m_switchi::ecrit_switch(53, c.sw53);
    page.bt_prog_Click(4);
    EXPECT_EQ(images_ressources::image("ggbil").width(), 7);
    EXPECT_EQ(images_ressources::image("ticket").width(), c.largeur);
    EXPECT_EQ(m_switchi::lit_switch(86), 0);  // reloaded from disk
    EXPECT_FALSE(page.loaded());
  }
}

TEST_F(Config1, DansLAssistantLaPageResteCacheeEtSeFermeApres400ms) {
  page.unload();
  g.assistant_en_cours = -1;
  g.format_facture = 5;
  bool ouverte_a_399 = false, vue = true;
  host->respond("config1", [&](ui::Driver& d) {
    vue = d.form().visible();
    d.wait(399);
    ouverte_a_399 = d.form().loaded();
    vue = vue || d.form().visible();
    d.wait(1);
  });
  page.show_modal();
  g.assistant_en_cours = 0;
  EXPECT_TRUE(ouverte_a_399);
  EXPECT_FALSE(vue);
  EXPECT_FALSE(page.loaded());
  EXPECT_EQ(txt::trim(param(80)), "5");
}

}  // namespace
