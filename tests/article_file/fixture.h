// A data folder of its own with an article file, its companion and the key index, the message
// box answered and recorded, and the article card loaded headless on the folder.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/bbignote.h"
#include "common/datafiles/gesart.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"
#include "till/article_file/Form5.h"

struct ArticleFiche {
  std::string reference;
  std::string designation = "Article";
  double prix = 0;
  std::string famille = "A ";
  char type = '1';       // "1" article card, "0" service card
  char mode_stock = '0';
  float stock = 0;
  std::string stock_mini{};
  std::string unite{};
  float sorties = 0;
  std::string critere_5{};
};

class FicheArticle : public ::testing::Test {
 protected:
  testsupport::TempDir prog, donnees;
  ui::HeadlessScope host;
  std::vector<std::string> messages;
  // Run while a message is shown, before it is answered.
  std::function<void()> pendant_message;
  // Answers the message box itself when it returns true (else Enter is pressed).
  std::function<bool(ui::Driver&)> repond_message;
  Form5& f = ui::the<Form5>();
  int nb = 0;

  void SetUp() override {
    g = Globals{};
    g.chemin_programme = prog.path();
    g.chemin_donnees = donnees.path();
    g.format_montant = "0.00";
    g.devise_libelle = "€";
    dates::set_clock([] { return dates::DateTime{dates::Date{2024, 3, 5}, 10, 20, 30}; });
    CAIS_INI::ferme_parametres();
    CAISSE::ferme_fichier_local();
    bbignote::ferme_fichiers();
    for (int n = 0; n < m_switchi::nombre_switchs; ++n) m_switchi::ecrit_switch(n, 0);
    host->respond("form97", [this](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      if (pendant_message) pendant_message();
      if (repond_message && repond_message(d)) return;
      d.key(ui::vbKeyReturn);
    }, -1);
    X_CAIS_22::ferme_index();
    gesart::ferme_fichier_articles();
    ASSERT_TRUE(gesart::fichier_articles().is_open());  // without the base cards: articles from 1
    ASSERT_TRUE(enr_index_cle{}.write(X_CAIS_22::fichier_index(), 1));
  }

  void TearDown() override {
    f.unload();
    for (const char* n : {"change_typ", "locadetail", "lit_art", "lisar2", "ficateg"}) CAISSE::enregistre_ecran(n, nullptr);
    X_CAIS_22::ferme_index();
    gesart::ferme_fichier_articles();
    bbignote::ferme_fichiers();
    CAIS_INI::ferme_parametres();
    CAISSE::ferme_fichier_local();
    dates::set_clock(nullptr);
  }

  // Appends an article to both files, its reference to the index; returns its number.
  int ajoute(const ArticleFiche& a) {
    const int n = ++nb;
    enr_article art;
    art.reference = a.reference;
    art.designation = a.designation;
    art.prix_vente = a.prix;
    art.code_famille = a.famille;
    art.stock = a.stock;
    art.cumul_sorties = a.sorties;
    art.zone_infos = std::string(101, ' ');
    ecrit_sous_champ(art.zone_infos, infos_article::type_fiche, std::string(1, a.type));
    ecrit_sous_champ(art.zone_infos, infos_article::mode_stock, std::string(1, a.mode_stock));
    ecrit_sous_champ(art.zone_infos, infos_article::stock_mini, a.stock_mini);
    EXPECT_TRUE(art.write(gesart::fichier_articles(), n + 1));
    enr_article_ext e;
    e.reference = a.reference;
    e.zone_complement = std::string(450, ' ');
    e.zone_options = std::string(47, ' ');
    ecrit_sous_champ(e.zone_complement, complement_article::unite, a.unite);
    ecrit_sous_champ(e.zone_complement, complement_article::critere_5, a.critere_5);
    EXPECT_TRUE(e.write(gesart::fichier_articles_ext(), n + 1));
    enr_article tete = enr_article::read(gesart::fichier_articles(), 1);
    tete.nb_fiches = n;
    EXPECT_TRUE(tete.write(gesart::fichier_articles(), 1));
    EXPECT_TRUE(GES_ART::ajoute_cle_index(a.reference, std::to_string(n), "0"));
    return n;
  }
  // `count` plain articles "R1".."Rn".
  void ajoute_articles(int count) {
    for (int i = 1; i <= count; ++i) ajoute({.reference = "R" + std::to_string(i)});
  }

  // Loads the card afresh (its loading picks the article to show).
  void ouvre() {
    f.unload();
    f.load_form();
  }
  // Shows article n on the loaded card.
  void montre(int n) {
    g.no_article = n;
    f.affiche_fiche();
  }

  enr_article article(int n) const { return enr_article::read(gesart::fichier_articles(), n + 1); }
  enr_article_ext complement(int n) const { return enr_article_ext::read(gesart::fichier_articles_ext(), n + 1); }
  std::string octets(int n, int offset, int largeur) const {
    return gesart::fichier_articles().read(n + 1).substr(offset, largeur);
  }
  std::vector<enr_index_cle> index() const {
    recfile::File& i = X_CAIS_22::fichier_index();
    const int32_t count = enr_index_cle::read(i, 1).numero;
    std::vector<enr_index_cle> v;
    for (int32_t k = 1; k <= count; ++k) v.push_back(enr_index_cle::read(i, k + 1));
    return v;
  }
};
