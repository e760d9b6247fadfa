/*
 * Changes how a recorded ticket was paid by rewriting its total line in the sales journal. The
 * screen entry reads the line, shows the payment window, then calls one of two writers: one puts a
 * new payment on the line, the other moves the amount to the client's account and marks the line
 * "CRE". Both read the line again with the journal open for writing and stop if it differs from
 * the copy the screen took, so that copy must be passed on unmodified. The window exchanges its
 * values through globals, which are restored once it closes.
 */
#include "till/journals/reglement_ticket.h"

#include <cmath>

#include "common/datafiles/journal_records.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/mm_ficajo.h"
#include "common/framework/form97.h"
#include "common/integrity/Modclclry.h"
#include "common/keypads/calculatrice.h"
#include "till/day_closure/cloture_jour.h"
#include "till/payment/multi_regl.h"

namespace reglement_ticket {

namespace {

constexpr const char* refus_credit_reglement =
    "Vous ne pouvez pas modifier un crédit client, il suffit d'effectuer un règlement de crédit par le mode choisi "
    "pour ce client !";
constexpr const char* refus_sans_client_reglement =
    "Vous ne pouvez pas transférer un crédit sur un ticket qui n'est pas lié à une fiche client, vous devez d'abord "
    "transférer le ticket sur le compte !";

std::string montant_reglement(double v) { return formate_montant(v, g.format_montant); }

Resultat echec_reglement(const std::string& texte) { return {false, texte}; }

// A payment text ends each payment with a bar, so the bars count the payments: "ESP10.00|CB 2.50|"
// gives 2.
int nombre_barres(const std::string& texte) {
  int n = 0;
  for (char c : texte)
    if (c == '|') ++n;
  return n;
}

// Writes `nouvelle` over total line k inside the span: the payment code is sealed, so the line
// is resealed (its present seal checked first); a line sealed without it is written in place.
bool ecrit_total(CAISSE::EcritureJournal& ecriture, long k, const enr_journal_ventes& nouvelle,
                 std::string& erreur) {
  const bool ok = Modclclry::reecrit_ligne_scellee(ecriture, k, nouvelle);
  if (!ok) erreur = Modclclry::erreur();
  return ok;
}

// Total line k no longer reads as it did when the change began.
constexpr const char* ligne_changee_reglement =
    "Ce ticket a été modifié par un autre poste pendant la saisie : rechargez la liste et recommencez.";

}  // namespace

// Asked twice for one change: by the screen before the payment window opens, and by relit_total
// once the journal is held, since the day may have been closed while the user was choosing. An
// empty string means the line may be changed.
std::string refus(const enr_journal_ventes& total) {
  if (txt::pad_right(total.code, 3) == "CRE") return refus_credit_reglement;
  if (cloture_jour::date_cloturee(txt::left(total.date, 10))) return texte_date_cloturee;
  return "";
}

namespace {

// Inside the span: total line k read again into `avant`; "" when it still reads as `lu` and may
// be changed, else the French refusal.
std::string relit_total(CAISSE::EcritureJournal& ecriture, long k, const enr_journal_ventes& lu,
                        enr_journal_ventes& avant) {
  if (!ecriture.ok()) return ecriture.erreur();
  if (k < 1 || k > ecriture.nombre_lignes()) return "Ligne " + std::to_string(k) + " absente du journal des ventes.";
  avant = ecriture.lit_ligne(k);
  // Whole encoded records are compared, so a difference in a field this change does not touch
  // stops it too.
  if (avant.encode() != lu.encode()) return ligne_changee_reglement;
  return refus(avant);
}

}  // namespace

std::string texte_evenement(const enr_journal_ventes& total, const std::string& ancien, const std::string& nouveau) {
  return "D2Modif Règlem: N°" + txt::zeros(total.num_ticket, 5) + " du " + txt::left(total.date, 10) + " : " +
         ancien + " > " + nouveau;
}

// Turns `nouveau` into one of three states of the line: pending ("XXX"), a single payment held in
// the line itself, or "#M#" with the breakdown in the payment annex. With Forme::selon_modes the
// number of bars decides: "ESP12.50|" gives the code "ESP", while two payments, or a text without
// a bar, go to the annex.
Resultat ecrit_reglement(long k, const enr_journal_ventes& lu, const std::string& nouveau, Forme forme) {
  CAISSE::EcritureJournal ecriture;
  enr_journal_ventes avant;
  if (const std::string r = relit_total(ecriture, k, lu, avant); !r.empty()) return echec_reglement(r);
  const std::string ancien = CAISSE::texte_reglement(avant);

  // The change is made on a copy because `avant` is still needed for the event text.
  enr_journal_ventes l = avant;
  if (forme == Forme::en_attente) {
    l.code = "XXX";
  } else if (forme == Forme::selon_modes && nombre_barres(nouveau) == 1) {
    const std::string code = txt::pad_right(txt::left(nouveau, 3), 3);
    l.code = code;
    // A single payment needs no annex entry, so the line must not keep a link to an earlier
    // breakdown.
    l.detail_reglement.clear();
    // The code sits in columns 31 to 33 of a 40-column label: 30 characters kept, 3 of code, then
    // the rest from column 34. Padding first keeps a short label from pulling the code to the
    // left.
    l.libelle = txt::left(txt::pad_right(l.libelle, 40), 30) + code + txt::mid(txt::pad_right(l.libelle, 40), 34);
  } else {
    l.code = "#M#";
    // A new annex entry first: a stop before the line is written leaves an entry nobody links to.
    // The entry the line linked to stays as it was sealed, so the line's present seal still
    // checks before it is resealed over the new link.
    const long n = mm_ficajo::ajoute_annexe_reglement("Caisse", static_cast<int32_t>(k), nouveau);
    if (n < 1) return echec_reglement(mm_ficajo::erreur());
    l.detail_reglement = mm_ficajo::lien_annexe(n);
  }
  std::string erreur;
  // termine() runs only if the line was written. An empty `erreur` therefore means that the
  // closing step failed, and the message is taken from `ecriture` instead.
  if (!ecrit_total(ecriture, k, l, erreur) || !ecriture.termine())
    return echec_reglement(erreur.empty() ? ecriture.erreur() : erreur);
  // Logged last, so the event log does not report a change that failed.
  Modclclry::journalise_evenement(texte_evenement(avant, ancien, nouveau));
  return {true, ""};
}

// Adds the ticket's amount to the client's balance, then marks the line "CRE" and links it to the
// client. A second transfer of the same ticket is refused, because relit_total turns away a line
// whose code is already "CRE".
Resultat transfere_credit(long k, const enr_journal_ventes& lu) {
  CAISSE::EcritureJournal ecriture;
  enr_journal_ventes avant;
  if (const std::string r = relit_total(ecriture, k, lu, avant); !r.empty()) return echec_reglement(r);
  // On a total line `quantite` carries the client number as a floating-point value, hence the
  // rounding; 0 means no client is linked.
  const auto client = static_cast<int32_t>(std::lround(avant.quantite));
  if (client == 0) return echec_reglement(refus_sans_client_reglement);

  // The account and the line move together while the journal is held: no other post changes
  // this ticket in between.
  const GES_CLI::Modification m = GES_CLI::modifie_fiche_client(client, [&](enr_fiche& f) {
    // The balance is stored as text: it is read as a number, increased and written back padded to
    // 10 characters. A balance of 20 and a ticket of 12.50 give 32.50.
    const double solde = txt::val(lit_sous_champ(f.zone_compte, compte_fiche::solde)) + avant.montant;
    ecrit_sous_champ(f.zone_compte, compte_fiche::solde, txt::pad_right(montant_reglement(solde), 10));
    return true;
  });
  if (m == GES_CLI::Modification::absente)
    return echec_reglement("La fiche client " + std::to_string(client) + " est absente du fichier des clients.");
  if (m != GES_CLI::Modification::ecrite) return echec_reglement("Le compte du client n'a pas pu être mis à jour.");

  enr_journal_ventes l = avant;
  l.code = "CRE";
  l.lien = client;
  std::string erreur;
  if (!ecrit_total(ecriture, k, l, erreur) || !ecriture.termine())
    return echec_reglement(erreur.empty() ? ecriture.erreur() : erreur);
  Modclclry::journalise_evenement(
      texte_evenement(avant, CAISSE::texte_reglement(avant), "CRE" + montant_reglement(avant.montant) + "|"));
  return {true, ""};
}

}  // namespace reglement_ticket

namespace X_CAIS_22 {

namespace {

// The values the payment window reads and leaves, kept around its showing.
struct SauvegardeReglement {
  // The initialisers copy the globals when the object is created and the destructor puts them
  // back, so they are restored however the block is left.
  double total = g.total_ticket;
  std::string repartition = g.repartition_reglement;
  std::string code = g.code_reglement_special;
  std::string travail = g.texte_travail;
  std::string resto = g.demande_ticket_resto;
  int16_t credit = g.reglement_credit_en_cours;
  ~SauvegardeReglement() {
    g.total_ticket = total;
    g.repartition_reglement = repartition;
    g.code_reglement_special = code;
    g.texte_travail = travail;
    g.demande_ticket_resto = resto;
    g.reglement_credit_en_cours = credit;
  }
};

// Journal line n is stored in record n + 1 of the file.
enr_journal_ventes lit_ligne_reglement(long n) {
  return enr_journal_ventes::read(CAISSE::fichier_journal(), n + 1);
}

}  // namespace

void modifie_reglement_ticket() {
  using boite_message::message;
  const long k = g.ligne_ticket_choisi;
  if (k < 1) return;
  if (!CAISSE::fichier_journal().is_open() && !CAISSE::ouvre_journal()) {
    message(CAISSE::erreur_journal());
    return;
  }
  // Read before the window opens, and later handed to the writers as the state the user saw.
  const enr_journal_ventes total = lit_ligne_reglement(k);
  if (txt::left(total.type, 1) != "T") {
    message("La ligne " + std::to_string(k) + " du journal n'est pas un total de ticket.");
    return;
  }
  if (const std::string r = reglement_ticket::refus(total); !r.empty()) {
    message(r);
    return;
  }
  const bool reglement_credit = k > 1 && genre_sur_compte(genre_ligne(lit_ligne_reglement(k - 1)));

  std::string choix, nouveau;
  {
    const SauvegardeReglement sauvegarde;
    g.total_ticket = total.montant;
    g.repartition_reglement = CAISSE::texte_reglement(total);
    g.code_reglement_special.clear();
    g.texte_travail = reglement_credit ? "#NOTCHCRED#" : "";
    g.demande_ticket_resto.clear();
    g.reglement_credit_en_cours = 0;
    multi_regl::sans_paiements_differes = true;
    ui::the<multi_regl>().show_modal();
    multi_regl::sans_paiements_differes = false;
    // The choices must be copied out inside this block, because its end restores the globals the
    // window wrote them to.
    choix = g.code_reglement_special;
    nouveau = g.repartition_reglement;
  }
  if (choix.empty()) return;

  if (choix == "CRE") {
    const auto client = static_cast<int32_t>(std::lround(total.quantite));
    if (client == 0) {
      message(reglement_ticket::refus_sans_client_reglement);
      return;
    }
    const enr_fiche f = GES_CLI::lit_fiche_client(client);
    message("ON|Confirmez le transfert de la somme de " + formate_montant(total.montant, g.format_montant) +
                " sur le compte de " + txt::trim(f.nom) + " " + txt::trim(f.adresse_3) + " ?",
            4);
    // Any answer other than 6 leaves both the account and the ticket as they were.
    if (g.msg_reponse != 6) return;
    if (const auto r = reglement_ticket::transfere_credit(k, total); !r.ok) message(r.erreur);
    return;
  }
  if (const auto r = reglement_ticket::ecrit_reglement(k, total, nouveau); !r.ok) {
    message(r.erreur);
    return;
  }
  // With the selection back to 0, another call stops at the k < 1 test until a ticket is chosen
  // again.
  g.ligne_ticket_choisi = 0;
}

}  // namespace X_CAIS_22
