// The account statement's changes: a credit sale paid by another mode, a ticket moved to another
// customer's account, and the card's balance owed and freeze. The total line is read again and
// written under the journal's lock: a changed payment code is resealed, a changed customer link
// (outside the seal) written in place. Card fields change on the card as it stands, under its file's lock.
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/customers/compte_client.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_CLI.h"
#include "common/integrity/Modclclry.h"
#include "till/day_closure/cloture_jour.h"
#include "till/journals/reglement_ticket.h"

namespace compte_client {

namespace {

constexpr const char* kLigneChangeeCorrections =
    "Ce ticket n'est plus sur ce compte client, un autre poste l'a modifié : relancez l'analyse.";

Resultat echec_corrections(const std::string& texte) { return {false, texte}; }

// Inside the span: total line k read again into `avant`; "" when it is still a total line of
// customer `client`, else the French refusal.
std::string relit_total_corrections(CAISSE::EcritureJournal& e, long k, int32_t client, enr_journal_ventes& avant) {
  if (!e.ok()) return e.erreur();
  if (k < 1 || k > e.nombre_lignes()) return "Ligne " + std::to_string(k) + " absente du journal des ventes.";
  avant = e.lit_ligne(k);
  if (txt::left(avant.type, 1) != "T" || avant.lien != client) return kLigneChangeeCorrections;
  return "";
}

Resultat ecrit_total_corrections(CAISSE::EcritureJournal& e, long k, const enr_journal_ventes& l) {
  if (!Modclclry::reecrit_ligne_scellee(e, k, l)) return echec_corrections(Modclclry::erreur());
  if (!e.termine()) return echec_corrections(e.erreur());
  return {true, ""};
}

Resultat resultat_fiche_corrections(GES_CLI::Modification m, int32_t client) {
  switch (m) {
    case GES_CLI::Modification::ecrite:
    case GES_CLI::Modification::inchangee: return {true, ""};
    case GES_CLI::Modification::absente:
      return echec_corrections("La fiche client " + std::to_string(client) + " est absente du fichier des clients.");
    case GES_CLI::Modification::echec: break;
  }
  return echec_corrections("");  // already told by the card file
}

}  // namespace

std::string refus_reglement(long k) {
  if ((!CAISSE::fichier_journal().is_open() && !CAISSE::ouvre_journal()) || k < 1 ||
      k > CAISSE::nombre_lignes_journal())
    return "Ligne " + std::to_string(k) + " absente du journal des ventes.";
  const enr_journal_ventes l = enr_journal_ventes::read(CAISSE::fichier_journal(), k + 1);
  if (cloture_jour::date_cloturee(txt::left(l.date, 10))) return reglement_ticket::texte_date_cloturee;
  return "";
}

Resultat change_reglement(long k, int32_t client, const std::string& code) {
  CAISSE::EcritureJournal e;
  enr_journal_ventes avant;
  if (const std::string r = relit_total_corrections(e, k, client, avant); !r.empty()) return echec_corrections(r);
  if (txt::trim(avant.code) != "CRE") return echec_corrections(kLigneChangeeCorrections);
  if (cloture_jour::date_cloturee(txt::left(avant.date, 10)))
    return echec_corrections(reglement_ticket::texte_date_cloturee);
  enr_journal_ventes l = avant;
  l.code = txt::left(txt::pad_right(code, 3), 3);
  l.lien = 0;
  if (Resultat r = ecrit_total_corrections(e, k, l); !r.ok) return r;
  const std::string somme = montant(avant.montant) + "|";
  Modclclry::journalise_evenement(reglement_ticket::texte_evenement(avant, "CRE" + somme, l.code + somme));
  return {true, ""};
}

Resultat transfere(long k, int32_t client, int32_t autre) {
  CAISSE::EcritureJournal e;
  enr_journal_ventes avant;
  if (const std::string r = relit_total_corrections(e, k, client, avant); !r.empty()) return echec_corrections(r);
  enr_journal_ventes l = avant;
  l.lien = autre;
  return ecrit_total_corrections(e, k, l);
}

std::string texte_solde_du(double cumul_final) { return txt::left(txt::pad_right(montant(-cumul_final), 10), 10); }

Resultat ecrit_solde_du(int32_t client, const std::string& texte, enr_fiche* apres) {
  const auto m = GES_CLI::modifie_fiche_client(
      client,
      [&](enr_fiche& f) {
        ecrit_sous_champ(f.zone_compte, solde_du, texte);
        return true;
      },
      apres);
  return resultat_fiche_corrections(m, client);
}

Resultat ecrit_figeage(int32_t client, const std::string& date, const std::string& montant_fige, enr_fiche* apres) {
  const auto m = GES_CLI::modifie_fiche_client(
      client,
      [&](enr_fiche& f) {
        ecrit_sous_champ(f.zone_longue, date_figeage, date);
        ecrit_sous_champ(f.zone_longue, montant_figeage, montant_fige);
        return true;
      },
      apres);
  return resultat_fiche_corrections(m, client);
}

}  // namespace compte_client
