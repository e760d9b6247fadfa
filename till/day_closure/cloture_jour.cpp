#include "till/day_closure/cloture_jour.h"

#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/index_jour.h"
#include "common/integrity/Modclclry.h"
#include "common/stores/CAIS_INI.h"
#include "common/tillservices/CAISSE_services.h"

namespace cloture_jour {

namespace {

constexpr int longueur_texte = 332;
const std::string debut_etiquette = " ~X=SOL";

std::string cle(const std::string& date) { return CAISSE::date_aaaammjj(date); }

// A date that reads as one, else "".
std::string date_lue(const std::string& texte) {
  const std::string d = txt::left(texte, 10);
  return dates::key(d).empty() ? "" : d;
}

}  // namespace

std::string derniere_cloture() { return CAISSE::derniere_cloture(); }

bool date_cloturee(const std::string& date) {
  const std::string derniere = derniere_cloture();
  return !derniere.empty() && cle(date) <= cle(derniere);
}

std::string resultat_controle(const std::string& date, double solde) {
  return "---" + date + money::text(solde, CAISSE::decimales_format(g.format_montant)) + " ";
}

std::string marque_cloture(const std::string& resultat_controle, int utilisateur, const std::string& heure) {
  return resultat_controle + "|" + txt::pad_left(std::to_string(utilisateur), 2, '0') + txt::left(heure, 5);
}

std::string texte_avec_etiquette(const std::string& texte, const std::string& marque) {
  std::string t = texte;
  for (char& c : t)
    if (static_cast<unsigned char>(c) < 32) c = ' ';
  const std::string date = txt::mid(marque, 4, 10);
  bool deja = false;
  // The text around the tags, and a tag only when it is of this date.
  t = txt::trim(Modclclry::sans_etiquettes_cloture(t, date, &deja));
  if (!deja) t += debut_etiquette + txt::trim(txt::mid(marque, 4)) + "~";
  return txt::left(t, longueur_texte);
}

Enregistrement enregistre(const std::string& marque, long premiere, long derniere, std::string& erreur) {
  erreur.clear();
  const std::string date = txt::mid(marque, 4, 10);
  CAISSE::EcritureJournal ecriture;
  if (!ecriture.ok()) {
    erreur = ecriture.erreur();
    return Enregistrement::non_ecrite;
  }
  const long n = ecriture.nombre_lignes();
  const bool sur_le_jour = derniere >= 1 && derniere <= n && ecriture.lit_ligne(derniere).date == date;
  bool ajoutees = false;
  for (long k = n; sur_le_jour && !ajoutees && k > derniere; --k) {
    const enr_journal_ventes l = ecriture.lit_ligne(k);
    ajoutees = l.type == "T" && l.date == date;
  }
  // A read refused by the share gives blanks, which would hide the day's line or its followers.
  if (std::string e = ecriture.lecture_impossible(); !e.empty()) {
    erreur = std::move(e);
    return Enregistrement::non_ecrite;
  }
  if (!sur_le_jour) return Enregistrement::ligne_differente;
  if (ajoutees) return Enregistrement::lignes_ajoutees;

  // Each record is written after the previous one held, and on a failure those already written
  // are put back as they were, all under the journal's lock: the day is closed by all four or by
  // none, and a Z that is not recorded is made again. The tag goes last: a power cut that takes it
  // leaves the closure to the slot's mark (controle_cloture reads the balance there), where a tag
  // left on a day reopened would hand a later closure a balance of lines since changed.
  enr_index_jour jour_avant;
  const bool jour_connu = index_jour::lit_jour(date, jour_avant);
  const std::string parametre_avant = CAIS_INI::lit_parametre(parametre_derniere_cloture);
  const std::string slot_avant =
      Modclclry::lit_valeur_cachee(enregistrement_cloture, colonne_cloture, longueur_cloture);
  const enr_journal_ventes_ext complement_avant = ecriture.lit_complement(derniere);
  if (std::string e = ecriture.lecture_impossible(); !e.empty()) {
    erreur = std::move(e);
    return Enregistrement::non_ecrite;
  }
  enum Etape { aucune, jour, parametre, slot, complement };
  Etape faite = aucune;
  auto echoue = [&](std::string raison) {
    erreur = std::move(raison);
    bool remis = true;
    if (faite >= complement) remis = ecriture.ecrit_complement(derniere, complement_avant);
    if (faite >= slot)
      remis = Modclclry::ecrit_valeur_cachee(enregistrement_cloture, colonne_cloture, longueur_cloture, slot_avant) &&
              remis;
    if (faite >= parametre) remis = CAIS_INI::ecrit_parametre(parametre_derniere_cloture, parametre_avant) && remis;
    if (faite >= jour) remis = index_jour::retablit_jour(date, jour_connu ? &jour_avant : nullptr) && remis;
    remis = ecriture.termine() && remis;
    return remis ? Enregistrement::non_ecrite : Enregistrement::echec;
  };

  if (!index_jour::note_jour(date, static_cast<int32_t>(premiere), static_cast<int32_t>(derniere), "Z"))
    return echoue(index_jour::erreur());
  faite = jour;
  if (cle(date) > cle(date_lue(parametre_avant))) {
    if (!CAIS_INI::ecrit_parametre(parametre_derniere_cloture, date))
      return echoue("le paramètre de la dernière clôture n'a pas pu être écrit");
    faite = parametre;
  }
  if (!txt::starts_with(slot_avant, "---") || cle(date) > cle(txt::mid(slot_avant, 4, 10))) {
    if (!Modclclry::ecrit_valeur_cachee(enregistrement_cloture, colonne_cloture, longueur_cloture, marque))
      return echoue(Modclclry::erreur());
    faite = slot;
  }
  enr_journal_ventes_ext e = complement_avant;
  e.texte = texte_avec_etiquette(e.texte, marque);
  // A write refused half-way is put back too.
  faite = complement;
  if (!ecriture.ecrit_complement(derniere, e)) return echoue(ecriture.erreur());
  if (!ecriture.termine()) return echoue(ecriture.erreur());
  return Enregistrement::fait;
}

}  // namespace cloture_jour
