#include "common/articles/reindex.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/framework/FORM31.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/datafiles/CAIS_INI_fichiers.h"
#include "common/keypads/calculatrice.h"
#include "common/stores/CAIS_INI.h"
#include "common/startup/CAISSE_demarrage.h"
#include "common/stores/m_switchi.h"
#include "common/users/codes.h"
#include "common/articles/depocc.h"
#include "common/restaurant/export_tavlix.h"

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

constexpr int kBadgesReindex = 20;
// Internal barcodes: references "8880..." numbered in characters 7 to 12.
constexpr const char* kPrefixeInterneReindex = "8880";
// Parameter 2020 ("#NOU1#" + date): blank, the next start rebuilds the index.
constexpr int kParametreReindex = 2020;
// Parameter 2016: the articles are spread over their family's quick keys when above 0.
constexpr int kParametreRepartition = 2016;

bool vivant_reindex(std::string_view nom) { return !txt::starts_with(nom, "(NUL)"); }

// True when records n onwards of `f` already hold `records` (whole records), so that a rebuild
// finding them there leaves the file and the disk alone. False when the file is shorter or a read
// fails (the file then refuses the writes that follow, and says why).
bool contient_deja(const recfile::File& f, long n, std::string_view records) {
  const auto longueur = static_cast<size_t>(f.record_length());
  if (!f.is_open() || n < 1 || longueur == 0 || records.size() % longueur != 0) return false;
  const long nombre = static_cast<long>(records.size() / longueur);
  if (f.size_bytes() < (n - 1 + nombre) * f.record_length()) return false;
  return f.read_records(n, nombre) == records && !f.read_failed();
}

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
  famille_gardee_ = g.famille_touches;
  List1.clear();
  Label1.set_caption("");
  Timer1.set_interval(delai_depart);
}

void reindex::ligne(const std::string& texte) {
  List1.add_item(texte);
  List1.set_list_index(List1.list_count() - 1);
}

void reindex::entrees_articles(std::vector<Entree>& e) {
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
}

void reindex::entrees_clients(std::vector<Entree>& e) {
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
}

void reindex::entrees_depot(std::vector<Entree>& e) {
  if (m_switchi::lit_switch(48) == 0) return;
  recfile::File depot(recfile::resolve(fichier_donnees(depocc::nom_depot_vente)), enr_article::size);
  const int32_t nd = depot.is_open() ? enr_article::read(depot, 1).nb_fiches : 0;
  for (int32_t m = 1; m <= nd && m + 1 <= depot.count(); ++m) {
    const enr_article a = enr_article::read(depot, m + 1);
    if (vivant_reindex(a.reference)) e.push_back({"A" + txt::pad_right(a.reference, 15), m, X_CAIS_22::type_article_depot});
  }
}

void reindex::entrees_badges(std::vector<Entree>& e) {
  for (int u = 1; u <= kBadgesReindex; ++u) {
    // The badge's fingerprint is its key: the index holds no badge in clear.
    const std::string badge = codes::badge_stocke(u);
    if (!badge.empty()) e.push_back({"A" + txt::left(badge, 15), u, X_CAIS_22::type_badge_utilisateur});
  }
}

std::vector<reindex::Entree> reindex::entrees() {
  std::vector<Entree> e;
  entrees_articles(e);
  entrees_clients(e);
  entrees_depot(e);
  entrees_badges(e);
  return e;
}

long reindex::entrees_index() {
  recfile::File& index = X_CAIS_22::fichier_index();
  return index.count() == 0 ? 0 : rec::get(index.read(1), &enr_index_cle::numero);
}

bool reindex::ecrit_index(std::vector<Entree> e, long avant, std::string& erreur) {
  std::stable_sort(e.begin(), e.end(), [](const Entree& a, const Entree& b) {
    const int c = X_CAIS_22::compare_cles(a.cle, b.cle);
    if (c != 0) return c < 0;
    if (a.numero != b.numero) return a.numero < b.numero;
    return a.type < b.type;
  });
  recfile::File& index = X_CAIS_22::fichier_index();
  auto verrou = index.lock();
  if (!verrou.owns()) {
    erreur = "Le fichier d'index (" + std::string(X_CAIS_22::nom_index) +
             ") est occupé par un autre poste : il n'est pas reconstruit.";
    return false;
  }
  std::string tete = index.count() == 0 ? enr_index_cle{}.encode() : index.read(1);
  // Entries appended by other posts since the loading began: kept after the sorted run.
  std::vector<std::string> queue;
  const long maintenant = rec::get(tete, &enr_index_cle::numero);
  for (long k = std::max(avant, 0L) + 1; avant >= 0 && k <= maintenant && k + 1 <= index.count(); ++k)
    queue.push_back(index.read(k + 1));
  const std::string reindexation = CAIS_INI::lit_parametre(kParametreReindex);
  auto echec = [&](const std::string& quoi) {
    erreur = "Le fichier d'index (" + std::string(X_CAIS_22::nom_index) + ") n'a pas pu être " + quoi + " : " +
             index.error() + ". Il ne trouve plus aucun code et sera reconstruit au prochain démarrage.";
    return false;
  };
  // Entry 1 stays a blank entry that sorts first: an entry left there from before would sit
  // unsorted inside the sorted part. Then the sorted entries and the tail, in one write.
  std::string entrees = enr_index_cle{}.encode();
  entrees.reserve(static_cast<size_t>(enr_index_cle::size) * (1 + e.size() + queue.size()));
  for (const Entree& x : e) {
    enr_index_cle r;
    r.cle = x.cle;
    r.numero = x.numero;
    r.type = x.type;
    entrees += r.encode();
  }
  for (const std::string& q : queue) entrees += q;
  const auto triees = static_cast<int32_t>(e.size()) + 1;
  std::string tete_ecrite = tete;
  rec::put(tete_ecrite, &enr_index_cle::numero, triees + static_cast<int32_t>(queue.size()));
  rec::put(tete_ecrite, &enr_index_cle::type, triees);
  // An index that already holds every entry and its counts is left alone: nothing to write or wait for.
  if (contient_deja(index, 1, tete_ecrite + entrees)) return true;
  // The rebuild is asked of the next start before the index is emptied: a kill from here on
  // leaves an index the next start rebuilds, never one that finds no code for good.
  if (!CAIS_INI::ecrit_parametre(kParametreReindex, "")) {
    erreur = "Le fichier d'index (" + std::string(X_CAIS_22::nom_index) +
             ") n'a pas pu être préparé : " + CAIS_INI::erreur_parametres() + ". Il n'est pas reconstruit.";
    return false;
  }
  // Until the counts are written, the index finds nothing.
  rec::put(tete, &enr_index_cle::numero, 1);
  rec::put(tete, &enr_index_cle::type, 1);
  if (!index.write(1, tete) || !index.flush()) return echec("écrit");
  if (!index.write_records(2, entrees) || !index.flush()) return echec("réécrit");
  if (!index.write(1, tete_ecrite) || !index.flush()) return echec("réécrit");
  if (!CAIS_INI::ecrit_parametre(kParametreReindex, reindexation)) return echec("terminé");
  return true;
}

namespace {

// Keys given articles per family; past them, blank keys up to the last of the second page.
constexpr int kToucheMaxReindex = 48;

enr_article touche_vide_reindex() {
  enr_article t;
  t.reference = " ";
  t.designation = " ";
  t.zone_infos = " ";
  t.date_entree = " ";
  t.no_memo_notes = g.couleur_touches_defaut;
  return t;
}

// The family key of family i: its name from the family's when empty, one blank for "[]", empty
// for a picture key ("#G#" at 71 of its free text). True when the key was written: one already so
// is left alone.
bool corrige_cle_famille_reindex(recfile::File& cles, int i) {
  enr_article cle = enr_article::read(cles, i + 2);
  if (txt::trim(cle.designation).empty()) cle.designation = txt::trim(CAIS_INI::lit_parametre(100 + i));
  if (txt::trim(cle.designation) == "[]") cle.designation = " ";
  if (txt::mid(txt::pad_right(cle.zone_infos, 101), 71, 3) == "#G#") cle.designation = "";
  if (contient_deja(cles, i + 2, cle.encode())) return false;
  cle.write(cles, i + 2);
  return true;
}

struct ArticleTouche {
  std::string tri;  // reference + first 30 characters of the name, lower case
  int32_t numero = 0;
};

constexpr int kFamillesReindex = 20;

// The family (0 for "A" to 19 for "T") of an article whose family code is `code` ("XX" composed
// ones by the letter at 210 of their companion, read only for them); -1 for none of them.
int famille_reindex(const std::string& code, const std::function<std::string()>& complement) {
  auto rang = [](char lettre) { return lettre >= 'A' && lettre < 'A' + kFamillesReindex ? lettre - 'A' : -1; };
  if (!code.empty() && rang(code[0]) >= 0) return rang(code[0]);
  if (txt::trim(code) != "XX") return -1;
  const std::string lettre = txt::mid(complement(), 210, 1);
  return lettre.size() == 1 ? rang(lettre[0]) : -1;
}

// The live articles of each family, in one pass over the article file, without "99" references
// unless switch 23, without "(ND)" ones under switch 58; each family's sorted.
std::array<std::vector<ArticleTouche>, kFamillesReindex> articles_familles_reindex() {
  recfile::File& articles = gesart::fichier_articles();
  recfile::File& companions = gesart::fichier_articles_ext();
  const bool bons = m_switchi::lit_switch(23) == 1;
  const bool sans_nd = m_switchi::lit_switch(58) != 0;
  std::array<std::vector<ArticleTouche>, kFamillesReindex> familles;
  const int32_t n = enr_article::read(articles, 1).nb_fiches;
  for (int32_t i = 1; i <= n && i + 1 <= articles.count(); ++i) {
    const enr_article a = enr_article::read(articles, i + 1);
    if (!vivant_reindex(a.designation)) continue;
    const int f =
        famille_reindex(a.code_famille, [&] { return enr_article_ext::read(companions, i + 1).zone_complement; });
    if (f < 0) continue;
    if (txt::starts_with(a.reference, "99") && !bons) continue;
    if (sans_nd && txt::instr(a.designation, "(ND)") > 0) continue;
    familles[static_cast<size_t>(f)].push_back(
        {txt::lcase(txt::pad_right(a.reference, 15) + txt::left(a.designation, 30)), i});
  }
  for (std::vector<ArticleTouche>& v : familles)
    std::stable_sort(v.begin(), v.end(), [](const ArticleTouche& x, const ArticleTouche& y) { return x.tri < y.tri; });
  return familles;
}

// True when the family's keys were written: keys already as they would be written are left alone.
bool remplit_touches_reindex(const std::vector<ArticleTouche>& v) {
  recfile::File& touches = CAISSE::fichier_touches_famille();
  recfile::File& articles = gesart::fichier_articles();
  recfile::File& companions = gesart::fichier_articles_ext();
  const int k_max = std::min<int>(kToucheMaxReindex, static_cast<int>(v.size()));
  std::string cles;
  cles.reserve(static_cast<size_t>(enr_article::size) * kToucheMaxReindex);
  for (int k = 1; k <= k_max; ++k) {
    const int32_t n = v[static_cast<size_t>(k - 1)].numero;
    enr_article t = enr_article::read(articles, n + 1);
    const std::string options = enr_article_ext::read(companions, n + 1).zone_options;
    t.prix_achat = 0;
    t.date_entree = " ";
    t.no_memo_notes = static_cast<int32_t>(txt::val(lit_sous_champ(options, options_article::couleur_touche)));
    t.zone_infos = txt::trim(t.designation) + " (Tarif : " + formate_montant(t.prix_vente, g.format_montant) + ")";
    cles += t.encode();
  }
  // Blank to the last key of the second page: a family that shrank keeps no key of before.
  const std::string vide = touche_vide_reindex().encode();
  for (int k = k_max + 1; k <= kToucheMaxReindex; ++k) cles += vide;
  // The family's keys in one write; flushed with the other families'.
  if (contient_deja(touches, 2, cles)) return false;
  touches.write_records(2, cles);
  return true;
}

}  // namespace

void reindex::reparti_touches() {
  if (!CAIS_INI::ouvre_touches_rapides()) return;
  recfile::File& cles = CAIS_INI::fichier_touches_rapides();
  // An article file that cannot be read leaves every family's keys as they were.
  std::array<std::vector<ArticleTouche>, kFamillesReindex> familles;
  bool lues = false;
  etape([&] {
    familles = articles_familles_reindex();
    lues = true;
  });
  // Only the files written are flushed: a start that finds every key as it was waits on no disk.
  std::vector<std::string> ecrites;
  bool cles_ecrites = false;
  for (int i = 0; i < kFamillesReindex; ++i) {
    etape([&] { cles_ecrites = corrige_cle_famille_reindex(cles, i) || cles_ecrites; });
    g.famille_touches = std::string(1, static_cast<char>('a' + i));
    if (!CAISSE::ouvre_touches_famille()) continue;
    if (!lues) continue;
    bool ecrite = false;
    etape([&] { ecrite = remplit_touches_reindex(familles[static_cast<size_t>(i)]); });
    if (ecrite) ecrites.push_back(CAISSE::fichier_touches_famille().path());
  }
  if (!ecrites.empty()) recfile::flush_together(ecrites);
  if (cles_ecrites) cles.flush();
}

void reindex::reconstruit() {
  Label5.set_fore_colour(0x00C000);
  ligne(" Chargement de la base");
  const long avant = entrees_index();
  std::vector<Entree> e;
  struct Source {
    void (*lit)(std::vector<Entree>&);
    const char* nom;
  };
  std::string detail;
  for (const Source& s : {Source{&reindex::entrees_articles, "articles"}, Source{&reindex::entrees_clients, "clients"},
                          Source{&reindex::entrees_depot, "dépôt"}, Source{&reindex::entrees_badges, "badges"}}) {
    const size_t deja = e.size();
    etape([&] { s.lit(e); });
    ligne(" Index : " + std::to_string(e.size()));
    detail += std::string(detail.empty() ? "" : ", ") + s.nom + " " + std::to_string(e.size() - deja);
  }
  Label1.set_caption(std::to_string(e.size()) + " indexs");
  // The gaps of a shell sort halving from count / 2; the order itself is the stable sort's.
  long ecart = static_cast<long>(e.size()) / 2;
  ligne(" Tri de la base : " + std::to_string(ecart));
  while (ecart > 1) {
    ecart = std::max(1L, ecart / 2);
    ligne(" Tri de la base : " + std::to_string(ecart));
  }
  ligne(" Ecriture des index : " + std::to_string(ecart));
  std::string erreur;
  const size_t total = e.size();
  index_ecrit() = ecrit_index(std::move(e), avant, erreur);
  if (!index_ecrit()) {
    ligne(" Index non écrit");
    boite_message::message(erreur);
    return;
  }
  bilan() = "Index des codes reconstruit : " + std::to_string(total) + " entrée(s) (" + detail + ").";
}

long reindex::leve_compteur_codes() {
  long plus_haut = 0;
  recfile::File& articles = gesart::fichier_articles();
  const int32_t n = enr_article::read(articles, 1).nb_fiches;
  for (int32_t i = 1; i <= n && i + 1 <= articles.count(); ++i) {
    const enr_article a = enr_article::read(articles, i + 1);
    if (txt::starts_with(a.reference, kPrefixeInterneReindex) && vivant_reindex(a.designation))
      plus_haut = std::max(plus_haut, static_cast<long>(txt::val(txt::mid(a.reference, 7, 6))));
  }
  // Under the parameter file's lock and never lowered: a code handed out since (or by a post
  // whose article is not saved yet) must not be handed out again.
  long valeur = plus_haut;
  CAIS_INI::leve_parametre(3, [&](const std::string& actuel) {
    valeur = std::max(plus_haut, static_cast<long>(txt::val(actuel)));
    return std::to_string(valeur);
  });
  return valeur;
}

bool& reindex::index_ecrit() {
  static bool ecrit = true;
  return ecrit;
}

std::string& reindex::bilan() {
  static std::string b;
  return b;
}

void reindex::tri_articles() {
  index_ecrit() = true;
  bilan().clear();
  const bool demande = g.champ_recherche == "#REIND#" || g.texte_travail == "#REIND#";
  if (demande || m_switchi::lit_switch(26) == 0) reconstruit();
  etape([] { leve_compteur_codes(); });
  g.champ_recherche = "";
  if (g.texte_travail == "#REIND#") g.texte_travail = "";
  ligne(" Touches rapides : " + txt::trim(CAIS_INI::lit_parametre(3)));
  if (txt::val(CAIS_INI::lit_parametre(kParametreRepartition)) > 0) etape([] { reparti_touches(); });
  // The menu card of the tablet ordering router follows the rebuilt index.
  if (m_switchi::lit_switch(119) != 0) etape([] { export_tavlix::exporte_carte_tablettes(); });
  if (!famille_gardee_.empty() && g.famille_touches != famille_gardee_) {
    g.famille_touches = famille_gardee_;
    etape([] { CAISSE::ouvre_touches_famille(); });
  }
  unload();
}
