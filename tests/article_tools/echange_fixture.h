// A till's folders for the article exchange: data, program and home folders (the home folder is
// the desktop), the article files and key index empty, the special-price file, the message box
// and the screens shown by name recorded.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/articles/modiutarffi.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAIS_INI_fichiers.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/gesart.h"
#include "common/posts/fin_programme.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "platform/sys/sys.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"

class EchangeTest : public ::testing::Test {
 protected:
  testsupport::TempDir prog, donnees, maison, bin;
  ui::HeadlessScope host;
  std::vector<std::string> messages;  // every message box, in order
  // How the next message boxes answer, in order; Enter once the list is used up.
  std::deque<std::function<void(ui::Driver&)>> reponses;
  std::vector<std::string> montres;   // screens shown by name, with g.texte_travail and g.mode_appel
  std::optional<std::string> home_, config_;

  void SetUp() override {
    g = Globals{};
    g.chemin_programme = prog.path();
    g.chemin_donnees = donnees.path();
    g.format_montant = "0.00";
    g.mode_programmeur = -1;
    if (const char* h = std::getenv("HOME")) home_ = h;
    if (const char* c = std::getenv("XDG_CONFIG_HOME")) config_ = c;
    setenv("HOME", bureau().c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    sys::set_bin_folder(bin.path());
    dates::set_clock([] { return dates::DateTime{dates::Date{2024, 3, 5}, 9, 7, 30}; });
    CAIS_INI::ferme_parametres();
    CAISSE::ferme_fichier_local();
    ASSERT_TRUE(CAIS_INI::ouvre_parametres());
    m_switchi::ouvre_switchs();
    for (int n = 0; n < m_switchi::nombre_switchs; ++n) m_switchi::ecrit_switch(n, 0);
    host->respond("form97", [this](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      if (reponses.empty()) {
        d.key(ui::vbKeyReturn);
        return;
      }
      auto r = reponses.front();
      reponses.pop_front();
      r(d);
    }, -1);
    X_CAIS_22::ferme_index();
    gesart::ferme_fichier_articles();
    // The files without the till's own cards: the tests number their articles from 1.
    ASSERT_TRUE(gesart::fichier_articles().is_open());
    enr_index_cle tete;
    ASSERT_TRUE(tete.write(X_CAIS_22::fichier_index(), 1));
    ASSERT_TRUE(modiutarffi::ouvre_tarifs_articles());
    for (const char* nom : {"reindex", "selfict", "form29", "ccompta", "edicli"}) {
      CAISSE::enregistre_ecran(nom, [this, nom] {
        montres.push_back(std::string(nom) + "|" + g.texte_travail + "|" + std::to_string(g.mode_appel));
        g.mode_appel = 0;  // as the screens do once they have read it
      });
    }
    fin_programme::reinitialise();
  }

  void TearDown() override {
    for (const char* nom : {"reindex", "selfict", "form29", "ccompta", "edicli"}) CAISSE::enregistre_ecran(nom, nullptr);
    modiutarffi::fichier_tarifs_articles().close();
    CAIS_INI::fichier_touches_multiples().close();
    X_CAIS_22::ferme_index();
    gesart::ferme_fichier_articles();
    CAIS_INI::ferme_parametres();
    CAISSE::ferme_fichier_local();
    fin_programme::reinitialise();
    sys::set_bin_folder("");
    dates::set_clock(nullptr);
    if (home_) setenv("HOME", home_->c_str(), 1);
    else unsetenv("HOME");
    if (config_) setenv("XDG_CONFIG_HOME", config_->c_str(), 1);
  }

  // The desktop: the home folder, no trailing "/".
  std::string bureau() const { return maison.path().substr(0, maison.path().size() - 1); }

  // A new article with its name, prices and stock; its number.
  int32_t article(const std::string& ref, const std::string& nom, double prix, float stock = 0) {
    const int32_t n = GES_ART::cree_article(ref);
    EXPECT_GT(n, 0);
    EXPECT_TRUE(GES_ART::enregistre_article(n, [&](enr_article& a, enr_article_ext& e) {
      a.designation = nom;
      a.prix_vente = prix;
      a.prix_achat = prix / 2;
      a.stock = stock;
      a.code_famille = "B ";
      ecrit_sous_champ(a.zone_infos, infos_article::fournisseur, "Grossiste");
      ecrit_sous_champ(a.zone_infos, infos_article::categorie, "BOISSONS");
      ecrit_sous_champ(e.zone_complement, complement_article::unite, "Litre");
    }));
    return n;
  }
  // A special price at the head of the article's chain.
  int32_t prix_special(int32_t n, const std::string& nom, double prix) {
    enr_tarif_article t;
    t.nom_tarif = nom;
    t.prix = prix;
    t.famille = 2;
    std::string erreur;
    return modiutarffi::ajoute_ligne_tarif(n, t, erreur);
  }
  static enr_article lit_article(int32_t n) { return enr_article::read(gesart::fichier_articles(), n + 1); }
  // The special prices of an article, in chain order, as "name=price" ("" for a free row).
  static std::vector<std::string> prix_de(int32_t n) {
    std::vector<std::string> v;
    for (const enr_tarif_article& t : modiutarffi::chaine(lit_article(n).premier_tarif))
      v.push_back(txt::trim(t.nom_tarif).empty() ? "" : txt::trim(t.nom_tarif) + "=" + txt::str(t.prix));
    return v;
  }
  static long lignes_tarifs() { return modiutarffi::fichier_tarifs_articles().count() - 1; }
};
