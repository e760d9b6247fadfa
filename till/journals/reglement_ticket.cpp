#include "till/journals/reglement_ticket.h"

#include <cstdio>

#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/mm_ficajo.h"
#include "common/integrity/Modclclry.h"
#include "common/tillservices/CAISSE_services.h"
#include "till/day_closure/cloture_jour.h"

namespace X_CAIS_22 {

namespace {

// Rewrites the text of payment-annex entry k in place, under the annex's lock.
bool reecrit_annexe_reglement(long k, const std::string& texte, std::string& erreur) {
  recfile::File f;
  if (!f.open(recfile::resolve(fichier_donnees(mm_ficajo::nom_annexe_reglements)), enr_memo_court::size)) {
    erreur = f.error();
    return false;
  }
  const recfile::File::Lock verrou = f.lock();
  if (!verrou.owns() || f.count() < k + 1) {
    erreur = "L'annexe des règlements ne contient pas l'entrée " + std::to_string(k) + ".";
    return false;
  }
  enr_memo_court e = enr_memo_court::read(f, k + 1);
  e.texte = txt::left(texte, 200);
  if (!e.write(f, k + 1) || !f.flush()) {
    erreur = f.error();
    return false;
  }
  return true;
}

}  // namespace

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
      if (!reecrit_annexe_reglement(n, texte, erreur)) return EcritureReglement::echec;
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
