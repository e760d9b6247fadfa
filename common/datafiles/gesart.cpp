#include "common/datafiles/gesart.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/fichier_endommage.h"
#include "common/stores/reparation.h"

namespace gesart {

namespace {
recfile::File articles;
recfile::File articles_ext;
}  // namespace

namespace {

const char* const suite_articles = "aucun article n'est vendu ni aucune vente écrite tant qu'il n'est pas restauré.";

// Why the open article file cannot be trusted: a count outside its records (random bytes), or
// empty beside a companion that holds articles. "" when sound; a cut inside a record is told by
// the whole-record check.
std::string dommage_ouvert() {
  if (articles.size_bytes() == 0)
    return articles_ext.count() > 1 ? "il est vide alors que " + std::string(nom_articles_ext) + " contient " +
                                          std::to_string(articles_ext.count() - 1) + " articles"
                                    : "";
  const long n = rec::get(articles.read(1), &enr_article::nb_fiches);
  if (n < 0 || n > articles.count() - 1)
    return "son en-tête annonce " + std::to_string(n) + " articles pour " +
           std::to_string(std::max(0L, articles.count() - 1)) + " fiches";
  return {};
}

}  // namespace

namespace {

// The till's own cards of a new article file: reference, name, family, stock mode and kind.
struct FicheBase {
  const char* reference;
  const char* nom;
  const char* famille;
  const char* mode_type;  // zone characters 100 and 101
};
constexpr FicheBase kFichesBase[] = {
    {"000000001", "Fiche de Base", "A ", "  "},
    {"8888880000004", "Avoir", "T ", "10"},
    {"8888880000005", "Remise carte de paiement", "T ", "10"},
    {"8888880000006", "Trop Perçu", "T ", "10"},
};

enr_article_ext complement_de(const std::string& reference) {
  enr_article_ext e;
  e.reference = reference;
  e.zone_complement = std::string(450, ' ');
  e.zone_options = std::string(47, ' ');
  return e;
}

// The companion's header "#INIT#" + the date; a companion without it gets it in record 1 only,
// and a record repeating its article's reference for each counted article past its end: what it
// held before is kept.
bool entete_complement() {
  auto verrou = articles_ext.lock();
  if (!verrou.owns()) return false;
  if (articles_ext.size_bytes() > 0) {
    if (txt::starts_with(enr_article_ext::read(articles_ext, 1).reference, "#INIT#")) return true;
    // What record 1 held is kept beside before the header takes its place; the hole the base
    // cards leave in a new file holds nothing.
    if (reparation::tient_quelque_chose(articles_ext.read(1)))
      reparation::signale_dommage(articles_ext.path(), nom_articles_ext,
                                  "son premier enregistrement n'est pas son en-tête",
                                  "l'en-tête y est réécrit, les fiches qui suivent sont gardées.");
  }
  enr_article_ext entete = complement_de(txt::left("#INIT#" + dates::stamp_date(dates::now().date), 15));
  if (!entete.write(articles_ext, 1)) return false;
  const long nombre = articles.size_bytes() == 0 ? 0 : rec::get(articles.read(1), &enr_article::nb_fiches);
  for (long k = 1; k <= std::min(nombre, articles.count() - 1); ++k) {
    if (articles_ext.count() >= k + 1) continue;
    if (!complement_de(rec::get(articles.read(k + 1), &enr_article::reference)).write(articles_ext, k + 1))
      return false;
  }
  return true;
}

// A new article file (fewer than two records) gets the till's own cards, their companions and
// their key-index entries, then the count 4 that publishes them, all under its lock. A file
// holding cards whose count says 0 or less is told, never written over.
bool fiches_de_base() {
  auto verrou = articles.lock();
  if (!verrou.owns()) return false;
  if (articles.count() >= 2) {
    const long n = rec::get(articles.read(1), &enr_article::nb_fiches);
    if (n <= 0) {
      static std::string signale;
      if (signale != articles.path()) {
        signale = articles.path();
        signale_reparation("Le fichier des articles " + std::string(nom_articles) + " annonce " + std::to_string(n) +
                           " article pour " + std::to_string(articles.count() - 1) +
                           " fiches : ses fiches ne sont pas remplacées par les fiches de base.");
      }
    }
    return true;
  }
  enr_article a;
  a.zone_infos = std::string(101, ' ');
  a.code_famille = "  ";
  a.date_entree = g.date_du_jour_texte;
  a.date_sortie.clear();
  int32_t k = 0;
  for (const FicheBase& f : kFichesBase) {
    ++k;
    a.reference = f.reference;
    a.designation = f.nom;
    a.code_famille = f.famille;
    ecrit_sous_champ(a.zone_infos, infos_article::mode_stock, std::string(1, f.mode_type[0]));
    ecrit_sous_champ(a.zone_infos, infos_article::type_fiche, std::string(1, f.mode_type[1]));
    if (!a.write(articles, k + 1) || !complement_de(f.reference).write(articles_ext, k + 1)) return false;
    g.no_article = k;
  }
  std::string e = articles.size_bytes() == 0 ? enr_article{}.encode() : articles.read(1);
  rec::put(e, &enr_article::nb_fiches, k);
  if (!articles.write(1, e)) return false;
  g.nb_articles = k;
  // The sales screen finds them by reference before any rebuild of the index.
  for (int32_t i = 1; i <= k; ++i)
    if (GES_ART::cherche_article(kFichesBase[i - 1].reference) <= 0 &&
        !GES_ART::ajoute_cle_index(kFichesBase[i - 1].reference, std::to_string(i), "0"))
      return false;
  return true;
}

// Both files opened, an empty article file given its header, the companion its own.
bool ouvre_fichiers(bool avec_fiches_base) {
  if (!articles.open(fichier_donnees(nom_articles), enr_article::size)) return false;
  if (!articles_ext.open(fichier_donnees(nom_articles_ext), enr_article_ext::size)) return false;
  const std::string suite = "les articles dont la fiche est incomplète ne peuvent pas être vendus.";
  fichier_endommage::verifie_entier(articles, nom_articles, suite);
  fichier_endommage::verifie_entier(articles_ext, nom_articles_ext, suite);
  // A damaged file is told once and kept as it is: no header is written over it.
  if (const std::string d = dommage_ouvert(); !d.empty()) {
    static std::string signale;
    if (signale != articles.path() + d) {
      signale = articles.path() + d;
      signale_reparation(fichier_endommage::constat(articles.path(), nom_articles, d, suite_articles));
    }
    return true;
  }
  if (avec_fiches_base) {
    if (!fiches_de_base()) return false;
  } else {
    // Only an empty file gets its header: a cut one is kept as it is.
    auto verrou = articles.lock();
    if (!verrou.owns()) return false;
    if (articles.size_bytes() == 0 && !enr_article{}.write(articles, 1)) return false;
  }
  return entete_complement();
}

}  // namespace

bool ouvre_fichier_articles() {
  if (!ouvre_fichiers(true)) return false;
  if (articles.size_bytes() > 0) g.nb_articles = rec::get(articles.read(1), &enr_article::nb_fiches);
  return true;
}

std::string dommage_articles() {
  if (!articles.is_open()) {
    // No article file yet: nothing to trust or distrust, and nothing is created here.
    if (!recfile::exists_at_least(fichier_donnees(nom_articles), 1) &&
        !recfile::exists_at_least(fichier_donnees(nom_articles_ext), 1))
      return {};
    if (!ouvre_fichiers(false)) return {};
  }
  if (const std::string d = dommage_ouvert(); !d.empty()) return d;
  return fichier_endommage::taille_non_entiere(articles);
}

void ferme_fichier_articles() {
  articles.close();
  articles_ext.close();
}

recfile::File& fichier_articles() {
  if (!articles.is_open()) ouvre_fichiers(false);
  return articles;
}

std::string dommage_fiche(std::string_view octets) {
  if (octets.size() != static_cast<size_t>(enr_article::size)) return "elle est coupée";
  // Reference and designation are blank-padded text; the header's counts are 0 on an article.
  for (std::string enr_article::*texte : {&enr_article::reference, &enr_article::designation})
    for (const char o : rec::span(octets, texte))
      if (const auto c = static_cast<unsigned char>(o); c != 0 && c < 32) return "son texte est illisible";
  for (int32_t enr_article::*compte : {&enr_article::nb_fiches, &enr_article::zone_109})
    if (rec::span(octets, compte).find_first_not_of('\0') != std::string_view::npos)
      return "ses compteurs d'en-tête ne sont pas à zéro";
  for (double enr_article::*prix : {&enr_article::prix_achat, &enr_article::prix_vente})
    if (!std::isfinite(rec::get(octets, prix))) return "un de ses prix n'est pas un nombre";
  return {};
}

bool article_complet(long rang) {
  if (rang < 1 || fichier_articles().count() < rang + 1 || !dommage_ouvert().empty()) return false;
  const std::string raison = dommage_fiche(articles.read(rang + 1));
  if (raison.empty()) return true;
  // Told once for the file as it stands: a list over a damaged file meets many such cards.
  static std::string signale;
  if (signale != articles.path() + ":" + std::to_string(articles.size_bytes())) {
    signale = articles.path() + ":" + std::to_string(articles.size_bytes());
    signale_reparation(
        fichier_endommage::constat(articles.path(), nom_articles,
                                   "la fiche de l'article " + std::to_string(rang) + " est illisible (" + raison + ")",
                                   "les fiches illisibles ne sont pas vendues."));
  }
  return false;
}

recfile::File& fichier_articles_ext() {
  if (!articles_ext.is_open()) ouvre_fichiers(false);
  return articles_ext;
}

}  // namespace gesart
