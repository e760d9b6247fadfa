// A program folder and a data folder with the parameter file, an article file written record by
// record (and the key index when asked), switches at 0, the message box answered from a list and
// recorded, and the screens a list opens answered by the test.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"

struct FicheListe {
  std::string designation = "Article";
  std::string reference{};
  std::string famille = "A ";
  char type = '1';  // "1" article, "0" service
  char stock = '0';  // "1" no stock kept
  std::string fournisseur{};
  std::string categorie{};
  std::string alpha{};
  double prix = 0;
};

class ListeArticles : public ::testing::Test {
 protected:
  testsupport::TempDir programme, donnees;
  ui::HeadlessScope host;
  std::vector<std::string> messages;
  std::shared_ptr<std::deque<std::string>> reponses = std::make_shared<std::deque<std::string>>();
  int32_t nb = 0;

  void SetUp() override {
    g = Globals{};
    g.chemin_programme = programme.path();
    g.chemin_donnees = donnees.path();
    g.format_montant = "0.00";
    ASSERT_TRUE(CAIS_INI::ouvre_parametres());
    CAISSE::ferme_fichier_local();
    for (int n = 0; n < m_switchi::nombre_switchs; ++n) m_switchi::ecrit_switch(n, 0);
    X_CAIS_22::ferme_index();
    gesart::ferme_fichier_articles();
    ASSERT_TRUE(gesart::ouvre_fichier_articles());
    ASSERT_TRUE(enr_index_cle{}.write(X_CAIS_22::fichier_index(), 1));
    // The message box: "oui" validates, "non" cancels, any other answer is typed and validated.
    host->respond("form97", [this](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      const std::string r = reponses->empty() ? "" : reponses->front();
      if (!reponses->empty()) reponses->pop_front();
      if (r == "non") d.key(ui::vbKeyEscape);
      else if (r == "oui") d.key(ui::vbKeyReturn);
      else {
        if (d.visible("Text2")) d.control("Text2").set_text(r);
        d.key(ui::vbKeyReturn);
      }
    }, -1);
  }
  void TearDown() override {
    for (const char* n : {"ch_fam", "ficateg", "lit_fou", "lisar2"}) CAISSE::enregistre_ecran(n, nullptr);
    X_CAIS_22::ferme_index();
    gesart::ferme_fichier_articles();
    CAISSE::ferme_fichier_local();
    CAIS_INI::ferme_parametres();
    g = Globals{};
  }

  // Appends an entry to both article files (and its reference to the key index when `indexe`);
  // returns its number.
  int32_t ajoute(const FicheListe& f, bool indexe = false) {
    const int32_t n = ++nb;
    enr_article a;
    a.reference = f.reference.empty() ? std::to_string(1000 + n) : f.reference;
    a.designation = f.designation;
    a.code_famille = f.famille;
    a.prix_vente = f.prix;
    a.zone_infos = std::string(101, ' ');
    ecrit_sous_champ(a.zone_infos, infos_article::type_fiche, std::string(1, f.type));
    ecrit_sous_champ(a.zone_infos, infos_article::mode_stock, std::string(1, f.stock));
    ecrit_sous_champ(a.zone_infos, infos_article::fournisseur, f.fournisseur);
    ecrit_sous_champ(a.zone_infos, infos_article::categorie, f.categorie);
    ecrit_sous_champ(a.zone_infos, infos_article::code_alpha, f.alpha);
    EXPECT_TRUE(a.write(gesart::fichier_articles(), n + 1));
    enr_article_ext e;
    e.reference = a.reference;
    e.zone_complement = std::string(450, ' ');
    e.zone_options = std::string(47, ' ');
    EXPECT_TRUE(e.write(gesart::fichier_articles_ext(), n + 1));
    compte(n);
    if (indexe) {
      EXPECT_TRUE(GES_ART::ajoute_cle_index(a.reference, std::to_string(n), "0"));
    }
    return n;
  }
  void compte(int32_t n) {
    enr_article tete = enr_article::read(gesart::fichier_articles(), 1);
    tete.nb_fiches = n;
    EXPECT_TRUE(tete.write(gesart::fichier_articles(), 1));
  }
  void repond(std::initializer_list<std::string> r) { reponses->insert(reponses->end(), r.begin(), r.end()); }
};
