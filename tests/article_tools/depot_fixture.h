// Consignment articles on the sales test fixture: the consignment file with its header, articles
// added after the others, and the customer code entries of the key index.
#pragma once

#include <string>
#include <vector>

#include "common/articles/depocc.h"
#include "tests/sale_entry/fixture.h"

class DepotTest : public VenteTest {
 protected:
  void SetUp() override {
    VenteTest::SetUp();
    ASSERT_TRUE(depocc::ouvre_depot_vente());
    enr_article_depot tete;
    ASSERT_TRUE(tete.write(depocc::fichier_depot_vente(), 1));
  }
  void TearDown() override {
    depocc::fichier_depot_vente().close();
    VenteTest::TearDown();
  }

  // The texts the message box showed, in order.
  std::vector<std::string> textes_messages() const {
    std::vector<std::string> t;
    for (const auto& m : messages) t.push_back(m.texte);
    return t;
  }

  // Consignment article k after the others.
  int32_t depose(enr_article_depot a) {
    recfile::File& f = depocc::fichier_depot_vente();
    enr_article_depot tete = enr_article_depot::read(f, 1);
    const int32_t k = ++tete.nb_fiches;
    a.zone_texte = txt::pad_right(a.zone_texte, 101);
    EXPECT_TRUE(a.write(f, k + 1));
    EXPECT_TRUE(tete.write(f, 1));
    return k;
  }
  // Customer n with its code in the key index ("C" + code, kind 3) and its town line.
  void client_indexe(int32_t n, const std::string& code, const std::string& nom, const std::string& ville) {
    client(n, code, nom);
    enr_fiche fiche = enr_fiche::read(GES_CLI::fichier_clients(), n + 1);
    fiche.adresse_3 = ville;
    EXPECT_TRUE(fiche.write(GES_CLI::fichier_clients(), n + 1));
    recfile::File& index = X_CAIS_22::fichier_index();
    enr_index_cle tete = enr_index_cle::read(index, 1);
    ++tete.numero;
    enr_index_cle e;
    e.cle = X_CAIS_22::cle_normalisee("C" + code);
    e.numero = n;
    e.type = X_CAIS_22::type_code_client;
    EXPECT_TRUE(e.write(index, tete.numero + 1));
    EXPECT_TRUE(tete.write(index, 1));
  }
};
