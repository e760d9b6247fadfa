// The quick-key editor: its layout in both widths, the family drawing, the page clicks, the fonts
// panel and the bulk commands (blanking a family, refreshing the prices, the time-of-day buttons,
// the other page of a sub-category).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/CAIS_INI_fichiers.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/bbignote.h"
#include "common/datafiles/gesart.h"
#include "common/framework/images.h"
#include "common/peripherals/icc.h"
#include "common/startup/CAISSE_demarrage.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "platform/print/printer.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"
#include "till/look_and_setup/ges_touc.h"

namespace {

class EditeurTouches : public ::testing::Test {
 protected:
  testsupport::TempDir data, prog;
  ui::HeadlessScope host;
  std::vector<std::string> messages;
  std::string reponse_double = "OUI";

  void SetUp() override {
    print::ensure_application();
    g = Globals{};
    g.chemin_donnees = data.path();
    g.chemin_programme = prog.path();
    ASSERT_TRUE(CAIS_INI::ouvre_parametres());
    m_switchi::charge_switchs();
    host->respond("form97", [this](ui::Driver& d) { messages.push_back(g.msg_texte); d.key(ui::vbKeyReturn); }, -1);
    host->respond("doubleoui", [this](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      g.msg_texte = reponse_double;
      d.form().unload();
    }, -1);
    ASSERT_TRUE(CAIS_INI::ouvre_touches_rapides());
    const char* noms[] = {"Viennoiseries", "Pains", "Boissons"};
    for (int j = 0; j < 3; ++j) {
      enr_article f;
      f.designation = std::string("  ") + noms[j] + " ";
      f.write(CAIS_INI::fichier_touches_rapides(), j + 2);
    }
    CAIS_INI::fichier_touches_rapides().close();
  }
  void TearDown() override {
    if (ecran().loaded()) ecran().unload();
    CAISSE::ferme_touches_famille();
    CAIS_INI::fichier_touches_rapides().close();
    gesart::ferme_fichier_articles();
    bbignote::ferme_fichiers();
    CAIS_INI::ferme_parametres();
  }
  static ges_touc& ecran() { return ui::the<ges_touc>(); }
  // Key records n of family file `lettre`, named "<lettre><n>".
  static void remplit(const std::string& lettre, int premier, int dernier) {
    g.famille_touches = lettre;
    ASSERT_TRUE(CAISSE::ouvre_touches_famille());
    for (int n = premier; n <= dernier; ++n) {
      enr_article r = enr_article::read(CAISSE::fichier_touches_famille(), n);
      r.reference = "R" + std::to_string(n);
      r.designation = lettre + std::to_string(n);
      r.write(CAISSE::fichier_touches_famille(), n);
    }
    CAISSE::ferme_touches_famille();
  }
  static enr_article touche(const std::string& lettre, int n) {
    g.famille_touches = lettre;
    CAISSE::ouvre_touches_famille();
    const enr_article r = enr_article::read(CAISSE::fichier_touches_famille(), n);
    CAISSE::ferme_touches_famille();
    return r;
  }
  void ouvre(const std::function<void(ui::Driver&)>& geste) {
    host->respond("ges_touc", [&](ui::Driver& d) {
      geste(d);
      if (d.form().loaded()) d.form().unload();
    });
    ecran().show_modal();
  }
};

TEST_F(EditeurTouches, TheOpeningShowsFamilyAOnThePageTheCallerLeft) {
  remplit("a", 2, 49);
  for (auto [large, gauche9, nombre] : {std::tuple{0, 11890, 24}, std::tuple{1, 11860, 48}}) {
    g.mode_ecran_large = static_cast<int16_t>(large);
    g.decalage_page_touches = 0;
    std::string titre, derniere;
    int x9 = 0, y9 = 0, x7 = 0, y7 = 0, fin = 0, largeur = 0;
    bool derniere_montree = false, au_dela = true;
    ouvre([&](ui::Driver&) {
      titre = ecran().Label1.caption();
      x9 = ecran().btraf[9].left();
      y9 = ecran().btraf[9].top();
      x7 = ecran().btt_fam[7].left();
      y7 = ecran().btt_fam[7].top();
      fin = ecran().bt_prog[2].left();
      largeur = ecran().width();
      derniere = ecran().btrap[nombre - 1].caption();
      derniere_montree = ecran().btraf[nombre - 1].visible();
      au_dela = nombre < 48 && ecran().btraf[nombre].visible();
    });
    EXPECT_EQ(titre, "Touches rapides : Viennoiseries");
    EXPECT_EQ(g.famille_touches, "a");
    EXPECT_EQ(x9, gauche9);
    EXPECT_EQ(y9, 2700);
    EXPECT_EQ(x7, 3350);
    EXPECT_EQ(y7, 7470);
    EXPECT_EQ(derniere, "a" + std::to_string(nombre + 1));
    EXPECT_TRUE(derniere_montree);
    EXPECT_FALSE(au_dela);
    EXPECT_EQ(fin, large ? 18900 : 14160);
    EXPECT_EQ(largeur, large ? 20490 : 15360);
    EXPECT_EQ(g.etat_touches[1], -1);
    EXPECT_EQ(g.etat_touches[2], -1);
  }
  g.mode_ecran_large = 0;
  g.decalage_page_touches = 24;
  std::string premiere;
  ouvre([&](ui::Driver&) { premiere = ecran().btrap[0].caption(); });
  EXPECT_EQ(premiere, "a26");
}

TEST_F(EditeurTouches, FamilyKeysShowTheirIconTheirColourOrTheirOwnPicture) {
  pic::Picture(11, 5, 0x0000FF).save_bmp(prog.file("w_ic0012.bmp"));
  pic::Picture(7, 5, 0x00FF00).save_png(data.file("fam.png"));
  ASSERT_TRUE(CAIS_INI::ouvre_touches_rapides());
  auto famille = [](int j, int16_t icone, int32_t couleur, const std::string& image) {
    enr_article f = enr_article::read(CAIS_INI::fichier_touches_rapides(), j + 2);
    f.premier_tarif = icone;
    f.no_composition = couleur;
    f.zone_infos = std::string(70, ' ') + (image.empty() ? "" : "#G#" + image);
    f.write(CAIS_INI::fichier_touches_rapides(), j + 2);
  };
  famille(0, 12, 0, "");
  famille(1, 0, 3, "");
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
    g.derniere_famille_rapide = 0;
    const std::vector<Pas> pas = large == 0 ? std::vector<Pas>{{0, "a2", "a"}, {0, "a26", "a"}, {0, "a2", "a"},
                                                               {0, "a26", "a"}, {1, "b2", "b"}, {19, "", "t"}}
                                            : std::vector<Pas>{{0, "a2", "a"}, {0, "a2", "a"}, {1, "b2", "b"}};
    ouvre([&](ui::Driver&) {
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
    ecran().Combo1.on_click();
    ecran().Combo2.set_text("12.00");
    ecran().Combo2.on_click();
    ecran().Combo3.set_text("Courier");
    ecran().Combo4.set_text("9.00");
    ecran().Picture1.on_mouse_down(ui::MouseArgs{ui::vbLeftButton, 0, 5 * 15, 5 * 15});  // the red swatch
    d.click("bt_prog", 10);
    EXPECT_FALSE(ecran().Frame2.visible());
    EXPECT_EQ(ecran().btrap[3].font().name, "Tahoma");
    EXPECT_EQ(ecran().btt_rap[3].font().name, "Courier");
  });
  std::vector<std::string> imprimante;
  for (const std::string& n : print::current().fonts())
    if (std::find(imprimante.begin(), imprimante.end(), n) == imprimante.end()) imprimante.push_back(n);
  EXPECT_EQ(noms, imprimante);
  EXPECT_EQ(tailles, (std::vector<std::string>{"8.00", "9.00", "10.00", "11.00", "12.00", "13.00", "14.00"}));
  EXPECT_EQ(haut, 2040);
  EXPECT_EQ(gauche, 7680 - 10815 / 2);
  EXPECT_EQ(rapide_nom, "Arial");
  ASSERT_TRUE(bbignote::ouvre_editions());
  const std::string t = bbignote::lit_edition(8).texte;
  bbignote::ferme_editions();
  EXPECT_EQ(t.substr(0, 3), "#F#");
  EXPECT_EQ(t.substr(39, 9), "000000255");
  EXPECT_EQ(t.substr(49, 14), "0012.00:Tahoma");
  EXPECT_EQ(t.substr(149, 15), "0009.00:Courier");
  EXPECT_EQ(txt::trim(t.substr(3, 36)), "");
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
  EXPECT_EQ(txt::trim(bbignote::lit_edition(8).texte), "");
  bbignote::ferme_editions();
}

TEST_F(EditeurTouches, CancelBlanksTheWholeFamilyOnlyOnOui) {
  for (const char* reponse : {"", "OUI"}) {
    reponse_double = reponse;
    g.famille_touches = "c";
    ASSERT_TRUE(CAISSE::ouvre_touches_famille());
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
      EXPECT_EQ(r.prix_achat, 3);
    }
    EXPECT_EQ(txt::trim(touche("c", 51).reference), "REF");
  }
}

TEST_F(EditeurTouches, TheRefreshTakesTheCardsPricesIntoTheFamiliesKeys) {
  X_CAIS_22::ouvre_index();
  ASSERT_TRUE(gesart::ouvre_fichier_articles());
  bool cree = false;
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
  cle("b", 5, "CROIS", "Croissant (Tarif : 0.90)" + image.substr(24));
  cle("t", 201, "CROIS", "");
  cle("a", 3, "#SG#0007", "Appelle la sous-catégorie X");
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
    ecran().List2.add_item("Glaces");
    ecran().List2.set_item_data(0, 7);
    ecran().List2.set_list_index(0);
    ecran().switch_tt();
    EXPECT_EQ(g.decalage_page_touches, 24);
    EXPECT_EQ(g.famille_touches, "x0007");
    EXPECT_EQ(ecran().Label1.caption(), "Sous catégorie Glaces");
    EXPECT_EQ(ecran().btrap[0].caption(), "x000726");
    EXPECT_TRUE(ecran().bt_prog[18].visible());
    d.click("bt_prog", 18);
    EXPECT_EQ(ecran().btrap[0].caption(), "x00072");
    g.derniere_famille_rapide = 4;
    d.click("bt_prog", 2);
    fermee = !d.form().loaded();
  });
  EXPECT_TRUE(fermee);
  EXPECT_EQ(g.derniere_famille_rapide, 0);
}

}  // namespace
