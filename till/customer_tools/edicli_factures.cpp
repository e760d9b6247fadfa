#include "till/customer_tools/edicli_factures.h"

#include <algorithm>
#include <optional>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/note_solde.h"
#include "common/datafiles/selection_clients.h"
#include "common/dialogs/doubleoui.h"
#include "common/documents/GES_FACT.h"
#include "common/framework/form97.h"
#include "common/integrity/Modclclry.h"
#include "common/keypads/calculatrice.h"
#include "common/maintenance/Module5.h"
#include "platform/sys/sys.h"
#include "till/day_closure/cloture_jour.h"
#include "till/journals/reglement_ticket.h"
#include "till/payment/numero_annule.h"

namespace edicli_factures {

namespace {

// A ticket with a line on a closed day may not move: its copies would land in that day. A ticket
// cut before its total line, or already on a customer's account, would be billed wrongly.
std::string refus_factures(const std::vector<enr_journal_ventes>& lignes) {
  if (lignes.empty()) return texte_journal_vide;
  if (txt::left(lignes.back().type, 1) != "T") return texte_sans_total;
  if (txt::pad_right(lignes.back().code, 3) == "CRE") return texte_deja_credit;
  for (const enr_journal_ventes& l : lignes)
    if (cloture_jour::date_cloturee(txt::left(l.date, 10))) return reglement_ticket::texte_date_cloturee;
  return "";
}

// The last line of the ticket as a credit sale to customer `client`: "CRE" in characters 31 to 33
// of its text and in its code, the customer in its quantity and its link.
enr_journal_ventes ligne_credit_factures(enr_journal_ventes l, int32_t client) {
  const std::string texte = txt::pad_right(l.libelle, 40);
  l.libelle = txt::left(texte, 30) + "CRE" + txt::mid(texte, 34);
  l.code = "CRE";
  l.quantite = static_cast<float>(client);
  l.lien = client;
  return l;
}

bool echec_factures(std::string& erreur, const std::string& texte) {
  erreur = texte;
  return false;
}

// ---- The balance of a bill whose journal lines are not published yet

// What a run about to raise a customer's balance leaves beside the data (the customer, the ticket
// and journal line of the credit sale, the balance before and after): put right at the next start
// by reprend_facturation_interrompue() when the run stops before the line is in the journal.
std::string chemin_note() { return fichier_donnees("W_FACLI" + txt::zeros(g.num_poste, 2) + ".wdo"); }

void efface_note() { note_solde::efface(chemin_note()); }

// The customer's balance raised by the credit sale `derniere` that journal line `ligne` is about
// to hold, the note written first under the customer file's lock.
bool ajoute_au_solde(int32_t client, const enr_journal_ventes& derniere, long ligne, std::string& erreur) {
  bool note = true;
  const GES_CLI::Modification m = GES_CLI::modifie_fiche_client(client, [&](enr_fiche& f) {
    note_solde::Note n{client, derniere.num_ticket, ligne, note_solde::solde(f), ""};
    n.apres = formate_montant(txt::val(n.avant) + derniere.montant, g.format_montant);
    note = note_solde::ecrit(chemin_note(), n);
    if (!note) return false;
    ecrit_sous_champ(f.zone_compte, compte_fiche::solde, n.apres);
    return true;
  });
  if (m == GES_CLI::Modification::ecrite) return true;
  if (!note) efface_note();
  return echec_factures(erreur, note ? "Le solde du client " + std::to_string(client) + " n'a pas pu être mis à jour."
                                     : "La note de reprise de la facturation ne peut pas être écrite : " + sys::error());
}

// The first customer: the ticket's last line changed in place, resealed when its seal covers the
// change, the customer's balance raised just before. `derniere` receives that line.
bool credite_ticket(const DernierTicket& ticket, int32_t client, enr_journal_ventes& derniere, std::string& erreur) {
  CAISSE::EcritureJournal ecriture;
  if (!ecriture.ok()) return echec_factures(erreur, ecriture.erreur());
  const long fin = ticket.premiere + static_cast<long>(ticket.lignes.size()) - 1;
  if (fin > ecriture.nombre_lignes()) return echec_factures(erreur, texte_ticket_change);
  for (size_t i = 0; i < ticket.lignes.size(); ++i)
    if (ecriture.lit_ligne(ticket.premiere + static_cast<long>(i)).encode() != ticket.lignes[i].encode())
      return echec_factures(erreur, texte_ticket_change);
  const enr_journal_ventes& avant = ticket.lignes.back();
  derniere = ligne_credit_factures(avant, client);
  if (!ajoute_au_solde(client, derniere, fin, erreur)) return false;
  if (!Modclclry::reecrit_ligne_scellee(ecriture, fin, derniere)) return echec_factures(erreur, Modclclry::erreur());
  if (!ecriture.termine()) return echec_factures(erreur, ecriture.erreur());
  return true;
}

// The copy's lines written from `premiere` under `numero`, the balance raised, then the count.
bool ecrit_copie(CAISSE::EcritureJournal& ecriture, const DernierTicket& ticket, int32_t client, int32_t numero,
                 long premiere, enr_journal_ventes& derniere, std::string& erreur) {
  for (size_t i = 0; i < ticket.lignes.size(); ++i) {
    const long w = premiere + static_cast<long>(i);
    enr_journal_ventes l = ticket.lignes[i];
    l.num_ticket = numero;
    if (i + 1 == ticket.lignes.size()) {
      l = ligne_credit_factures(l, client);
      // The copy is a new ticket: neither the first one's invoice number nor its payment annex.
      l.taux_tva = 0;
      if (txt::left(l.detail_reglement, 7) == "##FICA:") l.detail_reglement.clear();
    }
    CAISSE::vide_complement();
    enr_journal_ventes_ext ext = g.enr_csis;
    ext.sceau = Modclclry::sceau_ligne(l, ext, w);
    // Without the folder's secret no line is written: an unsealed copy would pass every check.
    if (ext.sceau.empty())
      return echec_factures(erreur, "La clé de protection est illisible (" + Modclclry::erreur() + ").");
    if (!ecriture.ecrit_ligne(w, l) || !ecriture.ecrit_complement(w, ext))
      return echec_factures(erreur, ecriture.erreur());
    derniere = l;
  }
  if (!ajoute_au_solde(client, derniere, premiere + static_cast<long>(ticket.lignes.size()) - 1, erreur)) return false;
  if (!ecriture.termine()) return echec_factures(erreur, ecriture.erreur());
  return true;
}

// A further customer: a copy of the ticket under the next document number at the journal's end,
// its lines consecutive, each sealed with a blank extension record, the last one the credit sale;
// the customer's balance raised before the count publishes them.
bool ajoute_copie(const DernierTicket& ticket, int32_t client, enr_journal_ventes& derniere, std::string& erreur) {
  CAISSE::EcritureJournal ecriture;
  if (!ecriture.ok()) return echec_factures(erreur, ecriture.erreur());
  const long premiere = ecriture.reserve_lignes(static_cast<long>(ticket.lignes.size()));
  if (premiere < 1) return echec_factures(erreur, ecriture.erreur());
  // The number once the lines are had; a copy numbered but not published voids its number, a
  // void that cannot be written told.
  std::string pourquoi;
  const int32_t numero = numero_annule::numero_document(pourquoi);
  if (numero < 1) return echec_factures(erreur, pourquoi);
  if (ecrit_copie(ecriture, ticket, client, numero, premiere, derniere, erreur)) {
    numero_annule::document_journalise(numero);
    return true;
  }
  if (const std::string a = numero_annule::annule_ou_dit(numero, numero_annule::raison_facture); !a.empty())
    erreur += " " + a;
  return false;
}

void imprime_facture_client(const enr_journal_ventes& derniere, int32_t client) {
  g.date_document = txt::left(derniere.date, 10);
  g.num_ticket_document = derniere.num_ticket;
  g.client_facture = client;
  g.sans_dialogue_client = -1;
  GES_FACT::imprime_facture();
}

bool confirme_factures(const char* question) {
  g.msg_texte = question;
  ui::the<doubleoui>().show_modal();
  return g.msg_texte == "OUI";
}

}  // namespace

DernierTicket dernier_ticket() {
  DernierTicket t;
  if (!CAISSE::ouvre_journal()) {
    t.refus = CAISSE::erreur_journal();
    return t;
  }
  {
    CAISSE::EcritureJournal ecriture;
    if (!ecriture.ok()) {
      t.refus = ecriture.erreur();
      return t;
    }
    const long n = ecriture.nombre_lignes();
    if (n >= 1) {
      const int32_t numero = ecriture.lit_ligne(n).num_ticket;
      long f = n;
      while (f > 1 && ecriture.lit_ligne(f - 1).num_ticket == numero) --f;
      t.premiere = f;
      for (long k = f; k <= n; ++k) t.lignes.push_back(ecriture.lit_ligne(k));
    }
  }
  t.refus = refus_factures(t.lignes);
  return t;
}

Bilan facture_clients(const DernierTicket& ticket, const std::vector<int32_t>& clients) {
  Bilan b;
  b.erreur = ticket.refus.empty() ? refus_factures(ticket.lignes) : ticket.refus;
  if (!b.erreur.empty() || clients.empty()) return b;
  if (!CAISSE::ouvre_journal()) {
    b.erreur = CAISSE::erreur_journal();
    return b;
  }
  for (const int32_t client : clients) {
    enr_journal_ventes derniere;
    const bool ecrit = b.factures == 0 ? credite_ticket(ticket, client, derniere, b.erreur)
                                       : ajoute_copie(ticket, client, derniere, b.erreur);
    if (!ecrit) {
      // A balance raised for a line that did not reach the journal is taken back at once.
      reprend_facturation_interrompue();
      return b;
    }
    efface_note();
    imprime_facture_client(derniere, client);
    ++b.factures;
  }
  return b;
}

void reprend_facturation_interrompue() {
  const std::optional<note_solde::Note> note = note_solde::lit(chemin_note());
  if (!note) return;
  if (note->client < 1 || note->ligne < 1) {
    boite_message::message("La note de reprise de la facturation « " + chemin_note() +
                           " » est illisible : elle est gardée, vérifiez les soldes des derniers clients facturés.");
    return;
  }
  bool publie = false;
  if (CAISSE::ouvre_journal() && note->ligne <= CAISSE::nombre_lignes_journal()) {
    const enr_journal_ventes l = enr_journal_ventes::read(CAISSE::fichier_journal(), note->ligne + 1);
    publie = l.num_ticket == note->ticket && l.lien == note->client && txt::left(l.code, 3) == "CRE";
  }
  if (note_solde::remet(chemin_note(), *note, publie) == note_solde::Remise::changee)
    boite_message::message("La facturation de masse a été interrompue et le solde du client " +
                           std::to_string(note->client) + " a changé depuis : vérifiez-le (il devrait être de " +
                           txt::trim(publie ? note->apres : note->avant) + ").");
}

void genere_factures() {
  reprend_facturation_interrompue();
  const DernierTicket ticket = dernier_ticket();
  if (!ticket.refus.empty()) {
    boite_message::message(ticket.refus);
    return;
  }
  if (!confirme_factures(question_facturation) || !confirme_factures(question_confirmation)) return;
  if (!Module5::demande_sauvegarde_auto()) {
    boite_message::message(texte_sans_sauvegarde);
    return;
  }
  const Bilan b = facture_clients(ticket, selection_clients::clients_presents().value_or(std::vector<int32_t>{}));
  if (!b.erreur.empty()) {
    boite_message::message("Génération interrompue après " + std::to_string(b.factures) +
                           " facture(s) : " + b.erreur);
    return;
  }
  boite_message::message(texte_generation_terminee);
}

}  // namespace edicli_factures
