// A post of its own in a test process: the article files and the key index reopened on new
// descriptors, so that their locks are this process's own. The opener's lock is not taken, so a
// post can reopen them while another one holds that lock.
#pragma once

#include <string>

#include "common/base/recfile.h"
#include "common/datafiles/X_CAIS_22.h"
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

}  // namespace testsupport
