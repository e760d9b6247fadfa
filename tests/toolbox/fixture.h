// The toolbox on the sales screen's fixture: screens of other subsystems registered by name and
// recorded when shown, with what the toolbox handed them.
#pragma once

#include <string>
#include <vector>

#include "common/framework/mod_infobiul.h"
#include "common/integrity/Modclclry.h"
#include "common/posts/conversion_jpeg.h"
#include "common/posts/fin_programme.h"
#include "common/users/codes.h"
#include "platform/picture/picture.h"
#include "platform/sys/sys.h"
#include "tests/sales_screen/fixture.h"
#include "till/toolbox/menu_outils.h"

class Outils : public EcranVente {
 protected:
  form2& outils = ui::the<form2>();
  // Screens shown, each as "name" followed by the hand-over: "|" texte_travail "|" titre_dialogue
  // "|" mode_appel.
  std::vector<std::string> montres;
  // Pictures the converter was asked for.
  int conversions = 0;

  void SetUp() override {
    EcranVente::SetUp();
    // No program of the suite can start from here.
    sys::set_bin_folder(bin_.path());
    ASSERT_TRUE(Modclclry::prepare_cle(true));
    // The converter writes its "OK" at once.
    conversion_jpeg::lanceur() = [this] {
      ++conversions;
      recfile::File f(recfile::resolve(fichier_programme(conversion_jpeg::fichier_retour)), 20);
      return f.write(1, "OK");
    };
    // The favourites' icon sheet: five columns, three rows.
    ASSERT_TRUE(pic::Picture(5 * 67, 3 * 68, pic::rgb(0, 128, 255)).save_png(prog.file("kq_img_167.gif")));
    g.droits_utilisateur = std::string(60, '1');
    g.preparation_faite = -1;
  }

  void TearDown() override {
    for (const std::string& n : enregistres_) CAISSE::enregistre_ecran(n, nullptr);
    conversion_jpeg::lanceur() = nullptr;
    fin_programme::reinitialise();
    sys::set_bin_folder("");
    EcranVente::TearDown();
  }

  void enregistre(const std::string& nom, const std::string& libelle = "",
                  CAISSE::GroupeMenu groupe = CAISSE::GroupeMenu::aucun) {
    enregistres_.push_back(nom);
    CAISSE::enregistre_ecran(nom, [this, nom] {
      montres.push_back(nom + "|" + g.texte_travail + "|" + g.titre_dialogue + "|" + std::to_string(g.mode_appel));
    }, libelle, groupe);
  }

  // The folder's technical password "Secret42", `tape` typed at its question (any other box is
  // validated).
  void tape_mot_technique(const std::string& tape) {
    ASSERT_TRUE(codes::ecrit_mot_passe_technique("Secret42"));
    codes::charge_mots_passe_techniques();
    reponse = [tape](ui::Driver& d) {
      if (g.msg_texte.starts_with("Entrez le mot de passe technique")) d.control("Text2").set_text(tape);
      d.key(ui::vbKeyReturn);
    };
  }

  // Opens the toolbox afresh.
  void ouvre_outils() {
    outils.unload();
    outils.show();
  }

  // The entry button of that caption in the group shown, or -1.
  // The button of an entry of the group shown, turning its pages when it has several.
  int bouton_entree(const std::string& libelle) {
    for (int page = 0; page < 10; ++page) {
      for (int k = 0; k < form2::nombre_entrees; ++k)
        if (outils.entree[k].visible() && outils.entree[k].caption() == libelle) return k;
      ui::Button& suite = outils.entree[form2::nombre_entrees - 1];
      if (!suite.visible() || suite.caption() != form2::suite_entrees) break;
      suite.user_click();
    }
    return -1;
  }

  static int rang_groupe(CAISSE::GroupeMenu g) {
    for (int i = 0; i < form2::nombre_groupes; ++i)
      if (menu_outils::groupes[i] == g) return i;
    return -1;
  }

 private:
  std::vector<std::string> enregistres_;
  testsupport::TempDir bin_;
};
