/*
 * Reads the room plan and table-group record files, creates them when they lack their header, and
 * lists the tables whose tickets are held on disk. Both files keep a header in record 1 whose key
 * starts with "#INIT#", so data starts at record 2. The ouvre_ functions work on the two shared
 * handles, while lit_tables_plan and nom_carte_planning open a handle of their own and leave the
 * shared ones alone.
 */
#include "till/restaurant/plan_mod.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/datafile_init.h"
#include "common/datafiles/datafile_records.h"

namespace {

recfile::File plan_salle_76;
recfile::File groupes_tables_99;

// The table count sits in the header's couleur_texte field. It is cut to the records present after
// the header: a stored 60 in a file of 41 records gives 40. The inner max keeps the upper bound at
// 0 for an empty file, as clamp needs bounds in order.
long nombre_tables(const recfile::File& f) {
  const long n = enr_plan_table::read(f, 1).couleur_texte;
  return std::clamp(n, 0L, std::max(0L, f.count() - 1));
}

}  // namespace

namespace plan_mod {

recfile::File& fichier_plan_salle() { return plan_salle_76; }
recfile::File& fichier_groupes_tables() { return groupes_tables_99; }

// An existing "#INIT#" key means the file is ready and is left as it is. Otherwise the header and
// places_plan blank places are written; false means the open or this writing failed.
bool ouvre_plan_salle() {
  plan_salle_76.close();
  if (!plan_salle_76.open(fichier_donnees(nom_plan_salle), enr_plan_table::size)) return false;
  if (txt::starts_with(enr_plan_table::read(plan_salle_76, 1).cle, "#INIT#")) return true;
  enr_plan_table entete;
  entete.cle = init_fichier::entete_init(15);
  entete.marque_158 = "0";
  // The blank place starts as a copy of the header to keep its marque_158 of "0"; only the key is
  // emptied, so that no place passes for a header.
  enr_plan_table place = entete;
  place.cle.clear();
  place.police = "Arial";
  return init_fichier::initialise(plan_salle_76, nom_plan_salle, places_plan + 1,
                                  [&](long n) { return n == 1 ? entete.encode() : place.encode(); });
}

std::vector<enr_plan_table> lit_tables_plan() {
  std::vector<enr_plan_table> tables;
  std::error_code ec;
  const std::string nom = fichier_donnees(nom_plan_salle);
  if (!std::filesystem::exists(nom, ec)) return tables;
  recfile::File f;
  if (!f.open(nom, enr_plan_table::size)) return tables;
  if (!txt::starts_with(enr_plan_table::read(f, 1).cle, "#INIT#")) return tables;
  const long n = nombre_tables(f);
  // Table k lives in record k + 1, after the header.
  for (long k = 1; k <= n; ++k) tables.push_back(enr_plan_table::read(f, k + 1));
  return tables;
}

std::vector<std::string> tables_plan_salle() {
  std::vector<std::string> libelles;
  for (const enr_plan_table& t : lit_tables_plan()) libelles.push_back(txt::trim(t.libelle));
  return libelles;
}

bool ouvre_groupes_tables() {
  groupes_tables_99.close();
  if (!groupes_tables_99.open(fichier_donnees(nom_groupes_tables), enr_article_ext::size)) return false;
  if (txt::starts_with(enr_article_ext::read(groupes_tables_99, 1).reference, "#INIT#")) return true;
  enr_article_ext entete;
  entete.reference = init_fichier::entete_init(15);
  return init_fichier::initialise(groupes_tables_99, nom_groupes_tables, 501, [&](long n) {
    return n == 1 ? entete.encode() : enr_article_ext{}.encode();
  });
}

std::vector<std::string> tables_tenues() {
  std::vector<std::string> noms;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(g.chemin_donnees, ec)) {
    const std::string nom = e.path().filename().string();
    if (txt::left(nom, 5) == "W_AT_" && txt::right(nom, 4) == ".xxx") noms.push_back(nom);
  }
  // Sorted before cutting, on names alike but for the number, so the numbers come out in order:
  // "W_AT_007.xxx" gives "007", three characters from position 6.
  std::sort(noms.begin(), noms.end());
  for (std::string& n : noms) n = txt::mid(n, 6, 3);
  return noms;
}

std::string nom_carte_planning(const std::string& table) {
  std::error_code ec;
  const std::string nom = fichier_donnees(nom_groupes_tables);
  if (!std::filesystem::exists(nom, ec)) return "";
  recfile::File f;
  if (!f.open(nom, enr_article_ext::size)) return "";
  const long n = std::lround(txt::val(table));
  // Table n is in record n + 2: table 0 in record 2, table 7 in record 9. With 501 records the
  // last table is 499; a number outside the file gives an empty name.
  return n < 0 || n + 2 > f.count() ? "" : txt::trim(enr_article_ext::read(f, n + 2).zone_options);
}

}  // namespace plan_mod

namespace restomod {

// "7" and "007 " both become "007", the form used in the ticket file names, so captions and list
// entries must pass through here before being compared.
std::string formate_table(const std::string& table) {
  return txt::zeros(std::lround(txt::val(table)), 3);
}

}  // namespace restomod
