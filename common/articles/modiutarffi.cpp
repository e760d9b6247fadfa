/*
 * Reads and extends the tariff rows attached to articles, and loads the list of price levels into
 * the globals used by the sale. An article holds the number of its first row and each row holds
 * the number of the next, so reading walks a linked chain and adding puts a row at its head. In
 * both files record 1 is a header, which shifts row or slot n to record n + 1. Each file has one
 * shared handle, and the opening functions close and reopen it, so they must run before a lock is
 * taken on it.
 */
#include "common/articles/modiutarffi.h"

#include <algorithm>
#include <cstdio>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/gesart.h"

namespace modiutarffi {

recfile::File& fichier_tarifs_articles() {
  static recfile::File f;
  return f;
}

bool ouvre_tarifs_articles() {
  recfile::File& f = fichier_tarifs_articles();
  f.close();
  return f.open(fichier_donnees(nom_tarifs_articles), enr_tarif_article::layout().size());
}

namespace {

// The walk of a chain: each row read, with its number, until the chain ends or loops.
template <class F>
void parcourt(int32_t tete, F&& f) {
  recfile::File& fichier = fichier_tarifs_articles();
  if (!fichier.is_open() && !ouvre_tarifs_articles()) return;
  // The header is not a row. Counting the rows visited bounds a damaged chain: in a file of 3
  // rows, links 2, 3, 2 give rows 2, 3, 2 and then stop.
  const long lignes = fichier.count() - 1;
  long vus = 0;
  for (int32_t k = tete; k > 0 && k <= lignes && vus < lignes; ++vus) {
    const enr_tarif_article t = enr_tarif_article::read(fichier, k + 1);
    f(k, t);
    k = t.suivant;
  }
}


}  // namespace

std::vector<enr_tarif_article> chaine(int32_t tete) {
  std::vector<enr_tarif_article> rangs;
  parcourt(tete, [&](int32_t, const enr_tarif_article& t) { rangs.push_back(t); });
  return rangs;
}

std::vector<int32_t> numeros_chaine(int32_t tete) {
  std::vector<int32_t> n;
  parcourt(tete, [&](int32_t k, const enr_tarif_article&) { n.push_back(k); });
  return n;
}

// Unlike the chain walk, this does not open the file; the caller must have done so. The row is
// read again under the lock so that the change applies to its present content, not to an earlier
// copy.
bool change_ligne(int32_t n, const std::function<void(enr_tarif_article&)>& change) {
  recfile::File& f = fichier_tarifs_articles();
  auto verrou = f.lock();
  if (!verrou.owns() || n < 1 || n + 1 > f.count()) return false;
  enr_tarif_article t = enr_tarif_article::read(f, n + 1);
  change(t);
  return t.write(f, n + 1);
}

bool ligne_quantite_pour(const enr_tarif_article& t, double q) {
  // Both names are padded to 15 characters, so trailing blanks do not affect the match.
  if (txt::pad_right(t.nom_tarif, 15) != txt::pad_right(marque_quantite, 15)) return false;
  // With bounds "   10   20", quantities 10 and 20 both match and 21 does not. Blank bounds give 0
  // to 0, which only a quantity of 0 satisfies.
  return q >= txt::val(txt::mid(t.bornes, 1, 5)) && q <= txt::val(txt::mid(t.bornes, 6, 5));
}

std::string nom_niveau(const enr_tarif_article& t) { return txt::pad_right(txt::left(t.nom_tarif, 11), 11); }

namespace {

// Each entry is exactly 22 characters: "Tarif Jour" with colour 12648384 gives "#Tarif Jour
// 012648384:". Longer names are cut to 11 so the colour keeps its position.
std::string entree(const std::string& nom, int32_t couleur) {
  char chiffres[16];
  std::snprintf(chiffres, sizeof chiffres, "%09d", couleur);
  return "#" + txt::pad_right(txt::left(nom, 11), 11) + chiffres + ":";
}

}  // namespace

recfile::File& fichier_niveaux() {
  static recfile::File f;
  return f;
}

namespace {

constexpr int kLongueurNiveaux = enr_niveau_tarif::layout().size();

// The header's first field as stored: only blanks (the file was never set up) or the settings
// program's reset mark "------" call for a new list. Zero bytes are a failed read or a hole,
// never taken for a blank.
bool entete_a_refaire(const std::string& octets) {
  const std::string champ(rec::span(octets, &enr_niveau_tarif::marque));
  return champ == std::string(10, ' ') || champ == "------    ";
}

bool ecrit_niveaux_initiaux(recfile::File& f) {
  // A blank header first: a write cut short leaves a list that the next opening sets up again.
  if (!f.write(1, std::string(kLongueurNiveaux, ' '))) return false;
  for (int s = 1; s <= slots_niveaux; ++s) {
    enr_niveau_tarif n;
    n.marque = "#INIT#";
    // Colours are stored as 0x00BBGGRR: 16777215 is white, 12648384 (0xC0FFC0) a pale green and
    // 12632319 (0xC0C0FF) a pale red.
    n.couleur = 16777215;
    if (s == 1) {
      n.nom = "Tarif Jour";
      n.couleur = 12648384;
    } else if (s == 2) {
      n.nom = "Tarif Nuit";
      n.couleur = 12632319;
    }
    if (!n.write(f, s + 1)) return false;
  }
  enr_niveau_tarif entete;
  entete.marque = "#INIT#";
  // The valid header goes last, because its mark is what tells later openings that the slots are
  // complete.
  return entete.write(f, 1) && f.flush();
}

void dit(std::string* alerte, const std::string& texte) {
  if (alerte) *alerte = texte;
}

}  // namespace

bool ouvre_tarifs_speciaux(std::string* alerte) {
  dit(alerte, "");
  recfile::File& f = fichier_niveaux();
  f.close();
  if (!f.open(fichier_donnees(nom_niveaux), kLongueurNiveaux)) {
    dit(alerte, "La liste des niveaux de tarif (" + std::string(nom_niveaux) + ") ne peut pas être ouverte.");
    return false;
  }
  const std::string entete = f.read(1);
  // The usual case is settled without the lock, so a list already set up opens even while another
  // post holds it.
  if (f.size_bytes() >= kLongueurNiveaux && !entete_a_refaire(entete)) {
    if (txt::left(rec::get(entete, &enr_niveau_tarif::marque), 6) != "#INIT#")
      dit(alerte, "La liste des niveaux de tarif (" + std::string(nom_niveaux) +
                      ") a un en-tête inconnu : elle est gardée telle quelle et ses niveaux sont lus comme ils sont.");
    return true;
  }
  auto verrou = f.lock();
  if (!verrou.owns()) {
    dit(alerte, "La liste des niveaux de tarif est occupée par un autre poste : réessayez dans un instant.");
    return false;
  }
  // Another post may have set the list up while this one waited for the lock.
  if (f.size_bytes() >= kLongueurNiveaux && !entete_a_refaire(f.read(1))) return true;
  if (!ecrit_niveaux_initiaux(f)) {
    dit(alerte, "La liste des niveaux de tarif (" + std::string(nom_niveaux) + ") ne peut pas être écrite.");
    return false;
  }
  return true;
}

std::vector<Niveau> niveaux_speciaux(std::string* alerte) {
  std::vector<Niveau> n;
  if (!ouvre_tarifs_speciaux(alerte)) return n;
  recfile::File& f = fichier_niveaux();
  // Record r holds slot r - 1, so the loop covers records 2 to 51 at most, or fewer when the file
  // is shorter.
  for (long r = 2; r <= slots_niveaux_lus + 1 && r <= f.count(); ++r) {
    const enr_niveau_tarif s = enr_niveau_tarif::read(f, r);
    if (!txt::trim(s.nom).empty()) n.push_back({s.nom, s.couleur});
  }
  f.close();
  return n;
}

// The row is taken by value because its next link is replaced here; whatever the caller put in
// `suivant` is ignored.
int32_t ajoute_ligne_tarif(int32_t article, enr_tarif_article ligne, std::string& erreur) {
  erreur.clear();
  recfile::File& articles = gesart::fichier_articles();
  if (!articles.is_open() && !gesart::ouvre_fichier_articles()) {
    erreur = "Le fichier des articles ne peut pas être ouvert, aucun tarif n'a été créé.";
    return 0;
  }
  if (!ouvre_tarifs_articles()) {
    erreur = "Le fichier des tarifs ne peut pas être ouvert, aucun tarif n'a été créé.";
    return 0;
  }
  recfile::File& tarifs = fichier_tarifs_articles();
  auto verrou_article = articles.lock();
  // The tariff lock is tried only once the article lock is held, so testing the second one covers
  // both. Both stay held until the return, so the count and the article's link cannot change
  // between reading and writing under these locks.
  auto verrou = verrou_article.owns() ? tarifs.lock() : recfile::File::Lock{};
  if (!verrou.owns()) {
    erreur = "Le fichier des tarifs est occupé, aucun tarif n'a été créé : réessayez dans un instant.";
    return 0;
  }
  if (article < 1 || article + 1 > articles.count()) {
    erreur = "Cet article n'existe pas dans le fichier des articles, aucun tarif n'a été créé.";
    return 0;
  }
  std::string entete = tarifs.read(1);
  // With 5 in the header, the new row is number 6, in record 7. A negative count is treated as 0
  // and gives row 1.
  const int32_t n = std::max(0, rec::get(entete, &enr_tarif_article::suivant)) + 1;
  if (n > ligne_tarif_max) {
    erreur = "Le fichier des tarifs est plein (32767 lignes), aucun tarif n'a été créé.";
    return 0;
  }
  std::string fiche = articles.read(article + 1);
  ligne.suivant = rec::get(fiche, &enr_article::premier_tarif);
  rec::put(entete, &enr_tarif_article::suivant, n);
  // The limit tested above makes this narrowing to 16 bits lossless.
  rec::put(fiche, &enr_article::premier_tarif, static_cast<int16_t>(n));
  // The row before the count that hands it out, the count before the link that uses it.
  if (!ligne.write(tarifs, n + 1) || !tarifs.write(1, entete) || !articles.write(article + 1, fiche)) {
    erreur = "Le tarif n'a pas pu être enregistré : le fichier des tarifs ou des articles ne peut pas être écrit.";
    return 0;
  }
  return n;
}

void charge_tarifs_speciaux(const std::string& parametre_207, std::string* alerte) {
  // Set before the multi-tariff test, so it is filled even when the level list is not loaded.
  g.tarif_courant = txt::mid(parametre_207, 8, 11);
  if (g.multi_tarif == 0) return;
  // Cleared before reading: if the level file cannot be opened, the list ends up empty instead of
  // keeping its earlier entries.
  g.liste_tarifs.clear();
  for (const Niveau& n : niveaux_speciaux(alerte)) g.liste_tarifs += entree(n.nom, n.couleur);
}

}  // namespace modiutarffi
