/*
 * Brings the program's number texts back to the decimal point and resets one price in the family
 * key files.
 */
#include "common/startup/ggpoin.h"

#include <clocale>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/startup/CAISSE_demarrage.h"
#include "common/stores/CAIS_INI.h"
#include "common/datafiles/datafile_records.h"

namespace ggpoin {

std::string separateur_programme() { return txt::mid(txt::str(1.1f), 2, 1); }

bool repare_separateur_decimal() {
  if (separateur_programme() == ".") return true;
  // Only this process's number texts; the user's regional settings stay as they are.
  std::setlocale(LC_NUMERIC, "C");
  return separateur_programme() == ".";
}

void repare_touches_famille() {
  CAIS_INI::ecrit_parametre(2017, "#OK#" + dates::stamp_date(dates::now().date));
  // This global selects the file the calls below open, so its value is saved here and put back at
  // the end.
  const std::string famille = g.famille_touches;
  for (char lettre = 'a'; lettre <= 't'; ++lettre) {
    g.famille_touches.assign(1, lettre);
    // A failed opening ends the whole pass, but the family is still restored.
    if (!CAISSE::ouvre_touches_famille()) break;
    recfile::File& f = CAISSE::fichier_touches_famille();
    for (long r = 2; r <= 201; ++r) {
      std::string touche = f.read(r);
      // Only this field changes; the rest of the record goes back as read.
      rec::put(touche, &enr_article::prix_achat, 0.0);
      if (!f.write(r, touche)) break;
    }
    CAISSE::ferme_touches_famille();
  }
  g.famille_touches = famille;
}

}  // namespace ggpoin
