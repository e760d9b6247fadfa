/*
 * Stores zone templates and customers' lines as text in fixed records, and converts both ways
 * between that text and zones or values. Every change to the lists file goes through
 * `AccesListes`, which holds the file lock from the first read to the flush, while `lit_lignes`
 * reads through the shared handle of `CAIS_INI` without locking here. Lines are never moved or
 * removed: creation appends a record and links it at the end of the customer's chain, and deletion
 * only marks it.
 */
#include "common/datafiles/listes_enfants.h"

#include <algorithm>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAIS_INI_fichiers.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/journal_records.h"
#include "common/framework/form97.h"

namespace listes_enfants {

namespace {

constexpr long kPremiereLigneListes = 100;  // line n is record 100 + n
constexpr int kDebutChoixListes = 100;      // character of the template where the choices start
constexpr int kLargeurNomListes = 30;
constexpr const char* kSupprimeeListes = "(NUL)";

long enregistrement_listes(int32_t ligne) { return kPremiereLigneListes + ligne; }

int nombre_listes(std::string_view texte) { return static_cast<int>(txt::val(texte)); }

// A handle of its own on the file (its own lock between posts), held under the lock; the opener
// gives a new file its header first.
struct AccesListes {
  recfile::File fichier;
  // Declared after `fichier` so that it is destroyed first: the lock is released while the file is
  // still open.
  recfile::File::Lock verrou;

  bool ouvre() {
    const bool pret = CAIS_INI::ouvre_zones_enfants();
    const std::string chemin = CAIS_INI::fichier_zones_enfants().path();
    if (!pret || !fichier.open(chemin, enr_journal_ventes_ext::size)) {
      boite_message::message("Ouverture impossible du fichier des listes de suivi : " +
                             (pret ? fichier.error() : CAIS_INI::fichier_zones_enfants().error()));
      return false;
    }
    verrou = fichier.lock();
    if (!verrou.owns()) {
      boite_message::message("Le fichier des listes de suivi est occupé par un autre poste, réessayez dans un instant.");
      return false;
    }
    return true;
  }
  bool ecrit(long n, const enr_journal_ventes_ext& r) {
    if (r.write(fichier, n)) return true;
    boite_message::message("Erreur d'écriture du fichier des listes de suivi : " + fichier.error());
    return false;
  }
  // Callers report success only after this flush, so a write that fails late is still told.
  bool termine() {
    if (fichier.flush()) return true;
    boite_message::message("Erreur d'écriture du fichier des listes de suivi : " + fichier.error());
    return false;
  }
  // A line number that names a line record of the file.
  bool ligne_existe(int32_t ligne) const { return ligne >= 1 && enregistrement_listes(ligne) <= fichier.count(); }
};

// Changes line n under the lock: the record as it stands now, so that a link written meanwhile by
// another post is kept.
template <class Changement>
bool change_ligne_listes(int32_t numero, Changement change) {
  AccesListes acces;
  if (!acces.ouvre()) return false;
  // A number outside the file is refused without a message, unlike a failed opening or write.
  if (!acces.ligne_existe(numero)) return false;
  enr_journal_ventes_ext r = enr_journal_ventes_ext::read(acces.fichier, enregistrement_listes(numero));
  change(r);
  return acces.ecrit(enregistrement_listes(numero), r) && acces.termine();
}

}  // namespace

Zone lit_modele(std::string_view modele) {
  Zone z;
  z.largeur = nombre_listes(txt::mid(modele, 1, 5));
  const std::string type = txt::mid(modele, 7, 1);
  const std::string alignement = txt::mid(modele, 9, 1);
  z.type = type.empty() ? ' ' : type[0];
  z.alignement = alignement.empty() ? ' ' : alignement[0];
  // Unset size "XX" is no number and reads 0.
  z.taille = nombre_listes(txt::mid(modele, 11, 2));
  z.nom = txt::trim(txt::mid(modele, 20, kLargeurNomListes));
  for (const std::string& c : txt::split(txt::trim(txt::mid(modele, kDebutChoixListes)), "|"))
    if (!txt::trim(c).empty()) z.choix.push_back(c);
  return z;
}

std::string ecrit_modele(const Zone& z) {
  // The clamps keep each number to its fixed digits; one digit more would shift the name and
  // choices away from the positions `lit_modele` reads. The part before the name takes 19
  // characters.
  std::string t = txt::zeros(std::clamp(z.largeur, 0, 99999), 5) + ":" + std::string(1, z.type) + ":" +
                  std::string(1, z.alignement) + ":" + txt::zeros(std::clamp(z.taille, 0, 99), 2) + "XXXXXX:" +
                  txt::left(z.nom, kLargeurNomListes);
  t = txt::pad_right(t, kDebutChoixListes - 1);
  // The choices that fit whole before the end of the record.
  for (const std::string& c : z.choix) {
    if (txt::trim(c).empty()) continue;
    const std::string entree = sans_separateur(txt::trim(c)) + "|";
    // Stops at the first choice that does not fit, even if a later one is shorter, so the stored
    // choices are the first ones in order. At 325 characters, an entry of 8 with its bar would
    // reach 333 and is left out.
    if (txt::len(t) + txt::len(entree) > longueur_texte) break;
    t += entree;
  }
  return txt::pad_right(t, longueur_texte);
}

std::string modele_nouvelle_zone() { return txt::pad_right("01500:T:G:XXXXXXXX:(Nouveau)", longueur_texte); }

std::string sans_separateur(std::string_view valeur) { return txt::replace(valeur, "|", "/"); }

// The position in the vector gives the zone number, so an empty value is skipped without
// renumbering the others: "Leo", "", "12" gives "|01:Leo|03:12". Values past `zones_max` are
// ignored.
std::string texte_ligne(const std::vector<std::string>& valeurs) {
  std::string t;
  for (size_t i = 0; i < valeurs.size() && i < static_cast<size_t>(zones_max); ++i) {
    const std::string v = sans_separateur(txt::trim(valeurs[i]));
    if (!v.empty()) t += "|" + txt::zeros(static_cast<long>(i + 1), 2) + ":" + v;
  }
  return t;
}

// In "|01:Leo|03:12" the bars are at 1 and 8: zone 1 takes 8 - 1 - 4 = 3 characters from position
// 5, and zone 3 takes the rest. When a zone number appears twice, the last value wins.
std::map<int, std::string> valeurs_ligne(std::string_view texte) {
  std::map<int, std::string> valeurs;
  int p = txt::instr(texte, "|");
  while (p > 0) {
    const int suivant = txt::instr(texte, "|", p + 1);
    const int zone = nombre_listes(txt::mid(texte, p + 1, 2));
    // Two bars fewer than four characters apart would give a negative length; the value is then
    // empty.
    valeurs[zone] = suivant > 0 ? txt::mid(texte, p + 4, std::max(0, suivant - p - 4)) : txt::mid(texte, p + 4);
    p = suivant;
  }
  return valeurs;
}

bool enregistre_modeles(int liste, const std::vector<Zone>& zones) {
  AccesListes acces;
  if (!acces.ouvre()) return false;
  for (int i = 1; i <= zones_max; ++i) {
    enr_journal_ventes_ext slot;
    if (i <= static_cast<int>(zones.size())) {
      const Zone& z = zones[static_cast<size_t>(i - 1)];
      slot.texte = ecrit_modele(z);
      slot.sceau = txt::left(z.nom, 27);
    }
    if (!acces.ecrit(10L * liste + 10 + i, slot)) return false;
  }
  return acces.termine();
}

Lignes lit_lignes(int32_t client, int liste) {
  Lignes l;
  CAIS_INI::ouvre_zones_enfants();
  recfile::File& f = CAIS_INI::fichier_zones_enfants();
  int32_t n = GES_CLI::lit_fiche_client(client).rang_listes;
  // A chain runs through increasing line numbers; a link back or past the file ends it.
  while (n >= 1 && enregistrement_listes(n) <= f.count()) {
    const enr_journal_ventes_ext r = enr_journal_ventes_ext::read(f, enregistrement_listes(n));
    // Set for each line passed, including deleted lines and those of other lists, since the chain
    // is common to all of them.
    l.queue = n;
    if (r.zone_3 == liste && !txt::starts_with(r.sceau, kSupprimeeListes)) l.lignes.push_back({n, txt::trim(r.texte)});
    // Stops at the 0 that ends the chain, and also at a link that does not advance, which could
    // otherwise loop for ever.
    if (r.zone_5 <= n) break;
    n = r.zone_5;
  }
  return l;
}

int32_t cree_ligne(int32_t client, int liste) {
  if (client < 1) {
    boite_message::message("Aucun client sélectionné !");
    return 0;
  }
  AccesListes acces;
  if (!acces.ouvre()) return 0;
  enr_journal_ventes_ext entete = enr_journal_ventes_ext::read(acces.fichier, 1);
  // With a counter of 41, the new line is 42, in record 142; its zone_5 stays 0, so it is ready to
  // end a chain.
  const int32_t n = entete.zone_6 + 1;
  enr_journal_ventes_ext ligne;
  ligne.zone_3 = liste;
  ligne.zone_6 = client;
  // The line first, then the counter, then the link: a line cut off before its link is never
  // listed and its number is given again.
  if (!acces.ecrit(enregistrement_listes(n), ligne)) return 0;
  entete.zone_6 = n;
  if (!acces.ecrit(1, entete) || !acces.termine()) return 0;

  int32_t tete = 0;
  const GES_CLI::Modification m = GES_CLI::modifie_fiche_client(client, [&](enr_fiche& fiche) {
    tete = fiche.rang_listes;
    // A customer who already has a chain keeps its card unchanged, and the new line is then
    // attached to the last one below. Otherwise the card itself points to the new line and nothing
    // more is to be linked.
    if (tete != 0) return false;
    fiche.rang_listes = n;
    return true;
  });
  if (m == GES_CLI::Modification::ecrite) return n;
  if (m == GES_CLI::Modification::absente) boite_message::message("Fiche client introuvable !");
  if (m != GES_CLI::Modification::inchangee) return 0;

  // The true end of the chain, as other posts left it; it runs through increasing numbers.
  int32_t queue = tete;
  // Starts at -1 so that a first line outside the file, which the loop never reads, is not taken
  // for a proper end.
  int32_t suivante = -1;
  while (acces.ligne_existe(queue) &&
         (suivante = enr_journal_ventes_ext::read(acces.fichier, enregistrement_listes(queue)).zone_5) > queue)
    queue = suivante;
  // Only a link of 0 is a true end. With 3 leading to 7 and 7 to 0, the new line is attached to 7;
  // a link backwards or past the file leaves another value here and the chain is not touched. The
  // number is already used up by then.
  if (suivante != 0) {
    boite_message::message("La chaîne des lignes de ce client est endommagée (ligne " + std::to_string(queue) +
                           ") : la nouvelle ligne n'a pas été rattachée.");
    return 0;
  }
  // The whole record is read again so that only its link changes, its text, list and deletion mark
  // being kept.
  enr_journal_ventes_ext fin = enr_journal_ventes_ext::read(acces.fichier, enregistrement_listes(queue));
  fin.zone_5 = n;
  if (!acces.ecrit(enregistrement_listes(queue), fin) || !acces.termine()) return 0;
  return n;
}

// A line already marked deleted stays deleted: only its text is replaced.
bool ecrit_ligne(int32_t numero, std::string_view texte) {
  const std::string t(texte);
  return change_ligne_listes(numero, [&](enr_journal_ventes_ext& r) { r.texte = txt::left(t, longueur_texte); });
}

bool supprime_ligne(int32_t numero) {
  // The text and the link stay in place, so the lines after this one can still be reached.
  return change_ligne_listes(numero, [](enr_journal_ventes_ext& r) { r.sceau = kSupprimeeListes; });
}

}  // namespace listes_enfants
