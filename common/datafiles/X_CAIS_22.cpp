#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/X_CAIS_22_image.h"

#include <algorithm>
#include <array>

#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/fichier_endommage.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/reparation.h"

namespace X_CAIS_22 {

namespace {

recfile::File index_ouvert;

// Upper case of each Windows-1252 byte, as txt::ucase gives it; a zero byte reads as a blank.
const std::array<unsigned char, 256>& majuscules() {
  static const std::array<unsigned char, 256> table = [] {
    std::array<unsigned char, 256> t{};
    for (int b = 0; b < 256; ++b) {
      std::string up = cp1252::encode(txt::ucase(cp1252::decode(std::string(1, char(b)))));
      t[b] = up.size() == 1 && (up[0] != '?' || b == '?') ? static_cast<unsigned char>(up[0])
                                                           : static_cast<unsigned char>(b);
    }
    t[0] = ' ';
    return t;
  }();
  return table;
}

constexpr int largeur_cle = 16;

// A record past the end of an index image reads as zero bytes, as a file read does.
const char* zeros_index() {
  static const std::string zeros(enr_index_cle::size, '\0');
  return zeros.data();
}

// The 16 key bytes of an entry record, upper case.
std::array<unsigned char, largeur_cle> cle_brute(std::string_view enregistrement) {
  const auto& maj = majuscules();
  std::array<unsigned char, largeur_cle> k;
  for (int i = 0; i < largeur_cle; ++i)
    k[i] = i < int(enregistrement.size()) ? maj[static_cast<unsigned char>(enregistrement[i])] : ' ';
  return k;
}

int compare_brutes(const std::array<unsigned char, largeur_cle>& a,
                   const std::array<unsigned char, largeur_cle>& b) {
  for (int i = 0; i < largeur_cle; ++i)
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  return 0;
}

}  // namespace

namespace {

constexpr const char* consequence_reconstruction =
    "il est reconstruit au prochain démarrage depuis les fichiers des articles et des clients.";

// Why the index just opened cannot be the one built: absent or empty once built, or a header
// whose counts its records cannot hold. "" when it can.
std::string dommage_index(bool present) {
  const bool construit = txt::starts_with(CAIS_INI::lit_parametre(parametre_index_construit), "#NOU1#");
  if (index_ouvert.count() == 0) return construit ? (present ? "il est vide" : "il est absent") : std::string();
  const std::string tete = index_ouvert.read(1);
  const long n = rec::get(tete, &enr_index_cle::numero), s = rec::get(tete, &enr_index_cle::type);
  if (n < 0 || n > index_ouvert.count() - 1 || s < 0 || s > n)
    return "son en-tête compte " + std::to_string(n) + " entrées dont " + std::to_string(s) + " triées pour " +
           std::to_string(index_ouvert.count() - 1) + " enregistrements";
  return {};
}

}  // namespace

bool ouvre_index() {
  const bool present = recfile::exists_at_least(fichier_donnees(nom_index), 1);
  if (!index_ouvert.open(fichier_donnees(nom_index), enr_index_cle::size)) return false;
  fichier_endommage::verifie_entier(index_ouvert, nom_index,
                                    "les codes sont cherchés jusqu'au dernier enregistrement complet.");
  // A lost or damaged index would offer to create articles that exist: it is told, kept, and
  // rebuilt by the next start.
  if (const std::string raison = dommage_index(present); !raison.empty()) {
    if (present)
      fichier_endommage::signale_une_fois(index_ouvert, nom_index, raison, consequence_reconstruction);
    else
      signale_reparation("Le fichier d'index " + std::string(nom_index) + " est absent ; " + consequence_reconstruction);
    CAIS_INI::ecrit_parametre(parametre_index_construit, "");
  }
  return true;
}

void ferme_index() { index_ouvert.close(); }

recfile::File& fichier_index() {
  if (!index_ouvert.is_open()) ouvre_index();
  return index_ouvert;
}

std::string cle_normalisee(std::string_view cle) {
  return txt::ucase(txt::pad_right(txt::trim(cle), largeur_cle));
}

int compare_cles(std::string_view cle_a, std::string_view cle_b) {
  std::string a = cp1252::encode(cle_a), b = cp1252::encode(cle_b);
  return compare_brutes(cle_brute(a), cle_brute(b));
}

namespace {

// The search over index records: `lire(n)` gives record n (from 1), `enregistrements` the number
// of whole records.
template <class Lecture>
resultat_cle cherche_dans_index(const Lecture& lire, long enregistrements, std::string_view cle) {
  const auto cherchee = cle_brute(cp1252::encode(cle_normalisee(cle)));
  resultat_cle res;
  const auto entete = lire(1);
  // Entries past the last whole record are not read: a cut index gives no half entry.
  long n = std::clamp<long>(rec::get(entete, &enr_index_cle::numero), 0, std::max(0L, enregistrements - 1));
  long s = std::clamp<long>(rec::get(entete, &enr_index_cle::type), 0, n);
  decltype(lire(1)) lu{};

  // With S = 1 the only probe would read the header: the tail search covers that entry.
  if (s >= 2) {
    long position = s / 2, pas = s / 2;
    std::array<long, 4> sondes{};  // the last four probe positions, probe r at r % 4
    for (long r = 1; r <= s; ++r) {
      lu = lire(position + 1);
      sondes[r % 4] = position;
      pas = std::max<long>(pas / 2, 1);
      int c = compare_brutes(cherchee, cle_brute(lu));
      if (c > 0) {
        position += pas;
        if (position > s) break;
      } else if (c < 0) {
        position -= pas;
        if (position < 1) break;
      } else {
        res.entree = enr_index_cle::decode(lu);
        if (res.entree.numero != 0) {
          res.numero = res.entree.numero;
          res.position = sondes[r % 4];
          return res;
        }
        break;  // an entry pointing nowhere: the tail may hold the live one
      }
      if (r >= 5 && sondes[r % 4] == sondes[(r - 2) % 4] && sondes[(r - 1) % 4] == sondes[(r - 3) % 4])
        break;  // the probes alternate between two neighbours: the key is not in the sorted part
    }
  }

  for (long j = n; j >= std::max<long>(s, 1); --j) {
    lu = lire(j + 1);
    if (compare_brutes(cherchee, cle_brute(lu)) == 0) {
      res.entree = enr_index_cle::decode(lu);
      res.numero = res.entree.numero;
      res.position = j;
      return res;
    }
  }
  if (!lu.empty()) res.entree = enr_index_cle::decode(lu);
  return res;
}

}  // namespace

resultat_cle cherche_cle(const recfile::File& index, std::string_view cle) {
  return cherche_dans_index([&index](long n) { return index.read(n); }, index.count(), cle);
}

resultat_cle cherche_cle_image(std::string_view image, std::string_view cle) {
  const long enregistrements = static_cast<long>(image.size() / enr_index_cle::size);
  const auto lire = [image, enregistrements](long n) {
    return n >= 1 && n <= enregistrements
               ? image.substr(static_cast<size_t>(n - 1) * enr_index_cle::size, enr_index_cle::size)
               : std::string_view(zeros_index(), enr_index_cle::size);
  };
  return cherche_dans_index(lire, enregistrements, cle);
}

int32_t cherche_cle(std::string_view cle) {
  resultat_cle res = cherche_cle(fichier_index(), cle);
  g.fiche_index = res.entree;
  g.position_cle = res.position;
  return res.numero;
}

}  // namespace X_CAIS_22
