/*
 * Stores the room plan and the planning cards in fixed-size record files and draws the plan on a
 * screen. The two ouvre_ functions reopen shared handles and fill in a file that has no header,
 * while lit_tables_plan and nom_carte_planning read through handles of their own and leave the
 * shared ones untouched. Drawing opens the plan first, so that it exists, then reads its tables
 * and places one picture and one caption for each. The table count lives in the header record and
 * limits what is read.
 */
#include "common/restaurant/plan_mod.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/datafile_init.h"
#include "common/datafiles/datafile_records.h"
#include "common/framework/icr.h"

namespace {

recfile::File plan_salle_76;
recfile::File groupes_tables_99;

// The count in the header is not taken on trust: it is held between 0 and the records present
// after the header. A header saying 50 in a file of 31 records gives 30.
long nombre_tables(const recfile::File& f) {
  const long n = enr_plan_table::read(f, 1).couleur_texte;
  return std::clamp(n, 0L, std::max(0L, f.count() - 1));
}

}  // namespace

namespace plan_mod {

recfile::File& fichier_plan_salle() { return plan_salle_76; }
recfile::File& fichier_groupes_tables() { return groupes_tables_99; }

bool ouvre_plan_salle() {
  plan_salle_76.close();
  if (!plan_salle_76.open(fichier_donnees(nom_plan_salle), enr_plan_table::size)) return false;
  if (txt::starts_with(enr_plan_table::read(plan_salle_76, 1).cle, "#INIT#")) return true;
  // The header's couleur_texte stays 0, so a newly created plan has its blank slots but no tables
  // to draw.
  enr_plan_table entete;
  entete.cle = init_fichier::entete_init(15);
  entete.marque_158 = "0";
  enr_plan_table place = entete;
  place.cle.clear();
  place.police = "Arial";
  return init_fichier::initialise(plan_salle_76, nom_plan_salle, places_plan + 1,
                                  [&](long n) { return n == 1 ? entete.encode() : place.encode(); });
}

const ui::Image* image_table(int n) {
  icr& bibliotheque = images_restaurant();
  return n >= 0 && bibliotheque.plll.exists(n) ? &bibliotheque.plll[n] : nullptr;
}

void ajuste_cadre_plan(const EcranPlan& e) {
  e.plaa.move(0, 0, std::max(0, e.ecran.width() - 90), std::max(0, e.ecran.height() - 2000));
}

void dessine_plan_salle(const EcranPlan& e) {
  // The arrays hold more than their model once a plan has been drawn; existing elements are then
  // reused, and missing ones loaded.
  const bool existants = e.tabb.ubound() > 0;
  if (g.plan_fond == 1)
    etapes::etape([&] {
      e.fondplan.set_holder(&e.plaa);
      e.fondplan.move(120, 240);
      e.fondplan.load_picture(recfile::resolve(fichier_programme(nom_fond_plan)));
      e.fondplan.set_visible(true);
      if (g.texte_travail == "#PPRP5") e.nmpp[0].set_border_style(1);
    });
  std::vector<enr_plan_table> tables;
  if (ouvre_plan_salle()) tables = lit_tables_plan();
  g.plan_nb_tables = static_cast<int16_t>(tables.size());
  for (int k = 1; k <= static_cast<int>(tables.size()); ++k) {
    const enr_plan_table& t = tables[static_cast<size_t>(k - 1)];
    // The bound protects g.plan_images: tables past tables_dessinees are drawn, but their picture
    // kind is not kept.
    if (k <= tables_dessinees) g.plan_images[static_cast<size_t>(k)] = t.image;
    etapes::etape([&] {
      ui::Image& image = existants && e.tabb.exists(k) ? e.tabb[k] : e.tabb.load(k);
      image.set_holder(&e.plaa);
      image.set_visible(true);
      image.move(t.gauche, t.haut, t.largeur, t.hauteur);
      if (const ui::Image* libre = image_table(static_cast<int>(t.image))) image.set_picture(libre->picture());
      ui::Label& legende = existants && e.nmpp.exists(k) ? e.nmpp[k] : e.nmpp.load(k);
      legende.set_holder(&e.plaa);
      legende.set_visible(true);
      // Caption and picture share the same rectangle, so the caption is brought to the front to
      // stay visible.
      legende.zorder(0);
      legende.move(t.gauche, t.haut, t.largeur, t.hauteur);
      legende.set_caption(txt::trim(t.libelle));
      legende.set_fore_colour(t.couleur_texte);
      // A size of 0 or a blank font name leaves the caption's font as it is.
      if (t.taille_police > 0) legende.set_font_size(t.taille_police);
      const std::string police = txt::replace(t.police, " ", "");
      if (!police.empty()) legende.set_font_name(police);
    });
  }
  // Tables a shorter plan no longer has.
  for (int k = static_cast<int>(tables.size()) + 1; k <= e.tabb.ubound(); ++k) {
    if (e.tabb.exists(k)) e.tabb[k].set_visible(false);
    if (e.nmpp.exists(k)) e.nmpp[k].set_visible(false);
  }
}

bool cree_plan_standard() {
  if (!ouvre_plan_salle()) return false;
  recfile::File& f = plan_salle_76;
  for (int r = 0; r <= 40; r += 10)
    for (int c = 1; c <= 10; ++c) {
      // Table 23 has r = 20 and c = 3: it goes to record 24, at left 3300 and top 3500. Columns
      // and rows are both 1500 apart, which leaves 358 between squares of 1142.
      const long n = c + r;
      enr_plan_table t;
      t.cle = enr_plan_table::read(f, n + 1).cle;
      t.libelle = "\n" + txt::zeros(n, 2);
      t.taille_police = 18;
      t.couleur_texte = 128;
      t.police = "arial";
      t.gauche = c * 1500 - 1200;
      t.haut = r * 150 + 500;
      t.largeur = t.hauteur = 1142;
      t.ecrit_130 = 1;
      if (!t.write(f, n + 1)) return false;
    }
  // The count is written last, so a failure among the tables leaves the header's previous count in
  // place.
  enr_plan_table tete = enr_plan_table::read(f, 1);
  tete.couleur_texte = 50;
  return tete.write(f, 1);
}

std::vector<enr_plan_table> lit_tables_plan() {
  std::vector<enr_plan_table> tables;
  std::error_code ec;
  const std::string nom = fichier_donnees(nom_plan_salle);
  // Testing for the file first means a missing plan gives an empty list without any attempt to
  // open it.
  if (!std::filesystem::exists(nom, ec)) return tables;
  recfile::File f;
  if (!f.open(nom, enr_plan_table::size)) return tables;
  if (!txt::starts_with(enr_plan_table::read(f, 1).cle, "#INIT#")) return tables;
  const long n = nombre_tables(f);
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

std::string nom_carte_planning(const std::string& table) {
  std::error_code ec;
  const std::string nom = fichier_donnees(nom_groupes_tables);
  if (!std::filesystem::exists(nom, ec)) return "";
  recfile::File f;
  if (!f.open(nom, enr_article_ext::size)) return "";
  // Cards start at number 0 in record 2, so table 5 is in record 7. A negative number or one past
  // the end of the file gives "".
  const long n = std::lround(txt::val(table));
  return n < 0 || n + 2 > f.count() ? "" : txt::trim(enr_article_ext::read(f, n + 2).zone_options);
}

}  // namespace plan_mod

namespace restomod {

// Rounding comes before padding: "2.6" gives "003".
std::string formate_table(const std::string& table) {
  return txt::zeros(std::lround(txt::val(table)), 3);
}

}  // namespace restomod
