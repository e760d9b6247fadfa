#include "till/journals/reglement_ticket.h"

#include <cstdio>

#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/mm_ficajo.h"
#include "common/integrity/Modclclry.h"
#include "common/tillservices/CAISSE_services.h"
#include "till/day_closure/cloture_jour.h"

namespace X_CAIS_22 {

std::string texte_reglement(const enr_journal_ventes& total) {
  const std::string code = txt::left(txt::pad_right(total.code, 3), 3);
  if (code != "#M#")
    return code + money::text(total.montant, CAISSE::decimales_format(g.format_montant)) + "|";
  const long k = mm_ficajo::numero_lien(total.detail_reglement);
  if (k > 0) return txt::trim(mm_ficajo::lit_annexe_reglement(k).texte);
  return txt::trim(total.detail_reglement);
}

EcritureReglement ecrit_reglement_ticket(long k, const std::string& code, const std::string& texte,
                                         bool droit_correction, std::string& erreur) {
  CAISSE::EcritureJournal ecriture;
  if (!ecriture.ok()) {
    erreur = ecriture.erreur();
    return EcritureReglement::echec;
  }
  enr_journal_ventes ligne = ecriture.lit_ligne(k);
  if (k < 1 || k > ecriture.nombre_lignes() || txt::trim(ligne.type) != "T") {
    erreur = "La ligne " + std::to_string(k) + " du journal des ventes n'est pas le total d'un ticket : rien n'est écrit.";
    return EcritureReglement::echec;
  }
  if (cloture_jour::date_cloturee(txt::left(ligne.date, 10))) return EcritureReglement::cloturee;
  const std::string ancien_code = txt::left(txt::pad_right(ligne.code, 3), 3);
  if (!droit_correction && ancien_code != "XXX") return EcritureReglement::interdite;
  if (code == "XXX" && ancien_code == "XXX") return EcritureReglement::inchangee;
  const std::string ancien = texte_reglement(ligne);
  std::string nouveau = texte;
  if (code == "#M#") {
    const long n = mm_ficajo::numero_lien(ligne.detail_reglement);
    if (n > 0) {
      if (!mm_ficajo::ecrit_texte_annexe_reglement(n, texte)) {
        erreur = mm_ficajo::erreur();
        return EcritureReglement::echec;
      }
    } else {
      const long ajoute = mm_ficajo::ajoute_annexe_reglement("Caisse", static_cast<int32_t>(k), texte);
      if (ajoute < 0) {
        erreur = mm_ficajo::erreur();
        return EcritureReglement::echec;
      }
      ligne.detail_reglement = mm_ficajo::lien_annexe(ajoute);
    }
  } else {
    nouveau = code + money::text(ligne.montant, CAISSE::decimales_format(g.format_montant)) + "|";
  }
  ligne.code = code;
  if (!ecriture.ecrit_ligne(k, ligne) || !ecriture.termine()) {
    erreur = ecriture.erreur();
    return EcritureReglement::echec;
  }
  char numero[16];
  std::snprintf(numero, sizeof numero, "%05d", static_cast<int>(ligne.num_ticket));
  Modclclry::journalise_evenement("D2Modif Règlem: N°" + std::string(numero) + " du " + txt::left(ligne.date, 10) +
                                  " : " + ancien + " > " + nouveau);
  return EcritureReglement::ecrite;
}

}  // namespace X_CAIS_22
