// The voucher kinds' data folder: kinds, vouchers, the article files and the key index, the
// message boxes answered in turn (tests/loyalty/cartes_fixture.h).
#pragma once

#include <string>

#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/gesart.h"
#include "tests/loyalty/cartes_fixture.h"

class TypesBonsTest : public CartesTest {
 protected:
  void SetUp() override {
    CartesTest::SetUp();
    ASSERT_TRUE(gesart::fichier_articles().is_open());  // without the base cards: the screens make their own
    g.date_du_jour_2 = "16-01-2024";
  }
  void TearDown() override {
    boncadomod::fichier_bons().close();
    boncadomod::fichier_types_bons().close();
    gesart::ferme_fichier_articles();
    X_CAIS_22::ferme_index();
    CartesTest::TearDown();
  }

  static enr_type_bon type_lu(int32_t k) { return enr_type_bon::read(boncadomod::fichier_types_bons(), k + 1); }
  static int32_t nombre_types() {
    return recfile::get_i32(boncadomod::fichier_types_bons().read(1), 105);
  }
  // Kind k with the given reference (13 digits), name, style, module and state.
  static void type(int32_t k, const std::string& reference, const std::string& nom, int32_t style = 0,
                   const std::string& module = "", int32_t actif = 1, double valeur = 0) {
    enr_type_bon t;
    t.reference = reference;
    t.nom = nom;
    t.style_avoir = style;
    t.module = module;
    t.actif = actif;
    t.valeur = valeur;
    t.utilisations_max = 1;
    t.jours_validite = 30;
    t.famille = "A";
    ecrit_type(k, t);
  }
  // Entries of "A" + reference in the key index.
  static int entrees_index(const std::string& reference) {
    X_CAIS_22::ouvre_index();
    recfile::File& index = X_CAIS_22::fichier_index();
    int n = 0;
    for (long r = 2; r <= index.count(); ++r)
      n += txt::trim(enr_index_cle::read(index, r).cle) == "A" + reference;
    return n;
  }
  static enr_article article(int32_t n) { return enr_article::read(gesart::fichier_articles(), n + 1); }
  static enr_article_ext companion(int32_t n) { return enr_article_ext::read(gesart::fichier_articles_ext(), n + 1); }
};
