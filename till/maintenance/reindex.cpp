#include "till/maintenance/reindex.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/framework/FORM31.h"
#include "common/framework/gesecra.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "till/article_tools/depocc.h"
#include "till/restaurant/export_tavlix.h"

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;

constexpr std::array<ControlDef, 5> kControlesReindex{{
    {"Label5", 0, Kind::label, 240, 120, 5520, 375, "Mise  à jour des données, veuillez patienter",
     {"Arial", 10, true}, "", {.alignment = ui::vbCenter, .transparent = true}},
    {"List1", 0, Kind::list_box, 240, 600, 5520, 2400, "", {"Arial", 9}},
    {"Label1", 0, Kind::label, 240, 3120, 5520, 375, "", {"Arial", 9, true}, "", {.transparent = true}},
    {"List3", 0, Kind::list_box, 0, 0, 0, 0, "", {}, "", {.visible = false, .sorted = true}},
    {"Timer1", 0, Kind::timer, 0, 0, 0, 0},
}};

constexpr int kPremierBadgeReindex = 749;
constexpr int kBadgesReindex = 20;
// Internal barcodes: references "8880..." numbered in characters 7 to 12.
constexpr const char* kPrefixeInterneReindex = "8880";

bool vivant_reindex(std::string_view nom) { return !txt::starts_with(nom, "(NUL)"); }

}  // namespace

reindex::reindex() : Form("reindex") {
  move(0, 0, 6000, 3900);
  apply(kControlesReindex);
  Timer1.on_timer = [this] {
    Timer1.set_interval(0);
    tri_articles();
  };
}

void reindex::load() {
  set_caption("Form3");
  etape([&] { gesecra::place_cadre_fin(*this); });
  etape([&] { FORM31::centre_fenetre(*this); });
  List1.clear();
  Label1.set_caption("");
  Timer1.set_interval(200);
}

void reindex::ligne(const std::string& texte) {
  List1.add_item(texte);
  List1.set_list_index(List1.list_count() - 1);
}

std::vector<reindex::Entree> reindex::entrees() {
  std::vector<Entree> e;
  recfile::File& articles = gesart::fichier_articles();
  recfile::File& companions = gesart::fichier_articles_ext();
  const int32_t n = enr_article::read(articles, 1).nb_fiches;
  for (int32_t i = 1; i <= n && i + 1 <= articles.count(); ++i) {
    const enr_article a = enr_article::read(articles, i + 1);
    if (!vivant_reindex(a.designation)) continue;
    e.push_back({"A" + txt::pad_right(a.reference, 15), i, X_CAIS_22::type_article});
    const std::string alpha = lit_sous_champ(a.zone_infos, infos_article::code_alpha);
    if (!txt::trim(alpha).empty()) e.push_back({"A" + txt::ucase(alpha), i, X_CAIS_22::type_article});
    const std::string comp = enr_article_ext::read(companions, i + 1).zone_complement;
    for (sous_champ c : {complement_article::autre_ean_1, complement_article::autre_ean_2,
                         complement_article::autre_ean_3}) {
      const std::string code = lit_sous_champ(comp, c);
      if (!code.empty() && static_cast<unsigned char>(code[0]) > ' ')
        e.push_back({"A" + txt::left(code, 13) + "  ", i, X_CAIS_22::type_article});
    }
  }

  GES_CLI::ouvre_clients();
  recfile::File& clients = GES_CLI::fichier_clients();
  const int32_t nc = enr_fiche::read(clients, 1).nb_fiches;
  for (int32_t c = 1; c <= nc && c + 1 <= clients.count(); ++c) {
    const enr_fiche f = enr_fiche::read(clients, c + 1);
    if (!vivant_reindex(f.nom)) continue;
    const std::string carte = lit_sous_champ(f.zone_longue, longue_fiche::code_barre);
    if (txt::len(txt::trim(carte)) > 9 && !txt::starts_with(txt::trim(carte), "887000"))
      e.push_back({"A" + carte, c, X_CAIS_22::type_carte_client});
    e.push_back({"C" + txt::pad_right(f.code, 15), c, X_CAIS_22::type_code_client});
  }

  if (m_switchi::lit_switch(48) != 0) {
    recfile::File depot(recfile::resolve(fichier_donnees(depocc::nom_depot_vente)), enr_article::size);
    const int32_t nd = depot.is_open() ? enr_article::read(depot, 1).nb_fiches : 0;
    for (int32_t m = 1; m <= nd && m + 1 <= depot.count(); ++m) {
      const enr_article a = enr_article::read(depot, m + 1);
      if (vivant_reindex(a.reference)) e.push_back({"A" + txt::pad_right(a.reference, 15), m, X_CAIS_22::type_article_depot});
    }
  }

  for (int u = 1; u <= kBadgesReindex; ++u) {
    const std::string badge = CAIS_INI::lit_parametre(kPremierBadgeReindex + u);
    if (!txt::trim(badge).empty()) e.push_back({"A" + txt::left(badge, 15), u, X_CAIS_22::type_badge_utilisateur});
  }
  return e;
}

bool reindex::ecrit_index(std::vector<Entree> e) {
  std::stable_sort(e.begin(), e.end(), [](const Entree& a, const Entree& b) {
    const int c = X_CAIS_22::compare_cles(a.cle, b.cle);
    if (c != 0) return c < 0;
    if (a.numero != b.numero) return a.numero < b.numero;
    return a.type < b.type;
  });
  recfile::File& index = X_CAIS_22::fichier_index();
  auto verrou = index.lock();
  if (!verrou.owns()) return false;
  // Entry 1 stays a blank entry that sorts first: an entry left there from before would sit
  // unsorted inside the sorted part.
  if (!enr_index_cle{}.write(index, 2)) return false;
  for (size_t k = 0; k < e.size(); ++k) {
    enr_index_cle r;
    r.cle = e[k].cle;
    r.numero = e[k].numero;
    r.type = e[k].type;
    if (!r.write(index, static_cast<long>(k) + 3)) return false;
  }
  if (!index.flush()) return false;
  enr_index_cle tete = enr_index_cle::read(index, 1);
  tete.numero = static_cast<int32_t>(e.size()) + 1;
  tete.type = tete.numero;
  return tete.write(index, 1);
}

void reindex::tri_articles() {
  const bool demande = g.champ_recherche == "#REIND#" || g.texte_travail == "#REIND#";
  if (demande || m_switchi::lit_switch(26) == 0) {
    etape([&] {
      Label5.set_fore_colour(0x00C000);
      ligne(" Chargement de la base");
      const std::vector<Entree> e = entrees();
      ligne(" Index : " + std::to_string(e.size()));
      Label1.set_caption(std::to_string(e.size()) + " indexs");
      ligne(" Ecriture des index : " + std::to_string(e.size()));
      ecrit_index(e);
    });
  }
  etape([&] {
    long plus_haut = 0;
    recfile::File& articles = gesart::fichier_articles();
    const int32_t n = enr_article::read(articles, 1).nb_fiches;
    for (int32_t i = 1; i <= n && i + 1 <= articles.count(); ++i) {
      const enr_article a = enr_article::read(articles, i + 1);
      if (txt::starts_with(a.reference, kPrefixeInterneReindex) && vivant_reindex(a.designation))
        plus_haut = std::max(plus_haut, static_cast<long>(txt::val(txt::mid(a.reference, 7, 6))));
    }
    // Under the parameter file's lock and never lowered: a code handed out since (or by a
    // post whose article is not saved yet) must not be handed out again.
    CAIS_INI::leve_parametre(3, [plus_haut](const std::string& actuel) {
      return std::to_string(std::max(plus_haut, static_cast<long>(txt::val(actuel))));
    });
  });
  // The menu card of the tablet ordering router follows the rebuilt index.
  if (m_switchi::lit_switch(119) != 0) etape([] { export_tavlix::exporte_carte_tablettes(); });
  g.champ_recherche = "";
  if (g.texte_travail == "#REIND#") g.texte_travail = "";
  ligne(" Touches rapides : 0");
  unload();
}
