// Article files in a test process: a post of its own, whose article files and key index are
// reopened on new descriptors so that their locks are this process's own (the opener's lock is
// not taken, so a post can reopen them while another one holds that lock); an article kept in
// stock, made as the till makes one.
#pragma once

#include <cstdint>
#include <string>

#include "common/base/recfile.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"

namespace testsupport {

inline bool rouvre_fichiers_articles() {
  for (recfile::File* f : {&gesart::fichier_articles(), &gesart::fichier_articles_ext()}) {
    const std::string chemin = f->path();
    const int longueur = f->record_length();
    f->close();
    if (!f->open(chemin, longueur)) return false;
  }
  X_CAIS_22::ferme_index();
  return true;
}

// An article of family `famille` kept in stock (mode "0"), indexed under `reference`: its number,
// or -1 when the files cannot be written.
inline int32_t article_en_stock(const std::string& reference, const std::string& designation,
                                const std::string& famille, float stock, double achat, double vente) {
  const int32_t n = GES_ART::cree_article(reference);
  if (n <= 0) return -1;
  const bool ecrit = GES_ART::enregistre_article(n, [&](enr_article& a, enr_article_ext&) {
    a.designation = designation;
    a.code_famille = famille;
    a.stock = stock;
    a.prix_achat = achat;
    a.prix_vente = vente;
    a.zone_infos = std::string(101, ' ');
    ecrit_sous_champ(a.zone_infos, infos_article::mode_stock, "0");
  });
  return ecrit ? n : -1;
}

}  // namespace testsupport
