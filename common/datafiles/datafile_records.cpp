/*
 * Reads and writes fixed-position sub-fields inside a record's text zone.
 */
#include "common/datafiles/datafile_records.h"

#include "common/base/text.h"

std::string lit_sous_champ(std::string_view zone, sous_champ c) {
  return txt::pad_right(txt::mid(zone, c.debut, c.longueur), c.longueur);
}

void ecrit_sous_champ(std::string& zone, sous_champ c, std::string_view valeur) {
  int fin = c.debut + c.longueur - 1;
  // Without this padding, a value put into a short zone would land too far left.
  std::string z = txt::len(zone) < fin ? txt::pad_right(zone, fin) : zone;
  zone = txt::left(z, c.debut - 1) + txt::pad_right(valeur, c.longueur) + txt::mid(z, fin + 1);
}
