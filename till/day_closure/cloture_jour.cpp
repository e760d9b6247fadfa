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

std::string derniere_cloture() {
  std::string meilleure;
  auto retient = [&](const std::string& d) {
    if (!d.empty() && (meilleure.empty() || cle(d) > cle(meilleure))) meilleure = d;
  };
  const std::string slot = Modclclry::lit_valeur_cachee(enregistrement_cloture, colonne_cloture, longueur_cloture);
  if (txt::starts_with(slot, "---")) retient(date_lue(txt::mid(slot, 4, 10)));
  retient(date_lue(CAIS_INI::lit_parametre(parametre_derniere_cloture)));
  retient(date_lue(g.texte_derniere_cloture));
  return meilleure;
}

bool date_cloturee(const std::string& date) { return cle(date) <= cle(derniere_cloture()); }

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

  bool ok = index_jour::note_jour(date, static_cast<int32_t>(premiere), static_cast<int32_t>(derniere), "Z");
  if (!ok) erreur = index_jour::erreur();
  if (cle(date) > cle(date_lue(CAIS_INI::lit_parametre(parametre_derniere_cloture))))
    ok = CAIS_INI::ecrit_parametre(parametre_derniere_cloture, date) && ok;
  const std::string slot = Modclclry::lit_valeur_cachee(enregistrement_cloture, colonne_cloture, longueur_cloture);
  if (!txt::starts_with(slot, "---") || cle(date) > cle(txt::mid(slot, 4, 10))) {
    if (!Modclclry::ecrit_valeur_cachee(enregistrement_cloture, colonne_cloture, longueur_cloture, marque)) {
      ok = false;
      erreur = Modclclry::erreur();
    }
  }
  enr_journal_ventes_ext e = ecriture.lit_complement(derniere);
  e.texte = texte_avec_etiquette(e.texte, marque);
  if (!ecriture.ecrit_complement(derniere, e) || !ecriture.termine()) {
    ok = false;
    erreur = ecriture.erreur();
  }
  return ok ? Enregistrement::fait : Enregistrement::echec;
}

}  // namespace cloture_jour
