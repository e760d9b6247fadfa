#include "till/sale_entry/reserves_ticket.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/note_solde.h"
#include "common/framework/form97.h"
#include "common/keypads/calculatrice.h"
#include "till/held_tickets/coupure.h"
#include "till/look_and_setup/Module8.h"
#include "till/loyalty/Module7.h"
#include "till/loyalty/gescred.h"
#include "till/sales_screen/formcais1.h"
#include "till/vouchers/boncadomod.h"

namespace reserves_ticket {

namespace {

constexpr sous_champ kDateUsageReserves{35, 10};  // day of use of a coupon or credit note

std::vector<Reserve>& reserves() {
  static std::vector<Reserve> r;
  return r;
}

std::string sorte_reserves(const Reserve& r) {
  switch (r.sorte) {
    case Sorte::bon_reduction: return "bon de réduction";
    case Sorte::avoir: return "avoir";
    case Sorte::bon: return boncadomod::sorte_bon(r.avant);
    case Sorte::cagnotte: return "cagnotte";
    case Sorte::credit: return "crédit";
    case Sorte::cagnotte_reglement: return "cagnotte";
  }
  return "";
}

// Record `index` of `nom` changed by `change` under the file's lock; false (with the reason in
// `erreur`) when the file cannot be had or written, or `change` finds the record not as left.
template <class Enr, class Change>
bool modifie_reserves(const char* nom, int32_t index, Change change, std::string& erreur) {
  recfile::File f(recfile::resolve(fichier_donnees(nom)), 256);
  if (!f.is_open()) {
    erreur = "fichier illisible";
    return false;
  }
  const recfile::File::Lock verrou = f.lock();
  if (!verrou.owns()) {
    erreur = "fichier occupé par un autre poste";
    return false;
  }
  if (index < 1 || f.count() < index + 1L) {
    erreur = "absent du fichier";
    return false;
  }
  Enr e = Enr::read(f, index + 1);
  if (!change(e)) {
    erreur = "changé depuis";
    return false;
  }
  if (!e.write(f, index + 1) || !f.flush()) {
    erreur = "écriture impossible";
    return false;
  }
  return true;
}

// A coupon or credit note used by this ticket back to one use, its day of use blanked.
bool rend_utilise_reserves(const char* nom, const Reserve& r, std::string& erreur) {
  return modifie_reserves<enr_article>(nom, r.index, [&](enr_article& b) {
    if (txt::trim(b.reference) != r.code || b.stock > 0) return false;
    b.stock = 1;
    b.zone_infos = txt::pad_right(b.zone_infos, 101);
    ecrit_sous_champ(b.zone_infos, kDateUsageReserves, std::string(10, ' '));
    return true;
  }, erreur);
}

// A voucher or gift card spent by this ticket back as it stood before.
bool rend_bon_reserves(const Reserve& r, std::string& erreur) {
  return modifie_reserves<enr_bon>(boncadomod::nom_bons, r.index, [&](enr_bon& b) {
    if (txt::trim(b.code) != r.code || b.etat != -99 || b.solde != 0) return false;
    b.solde = r.avant.solde;
    b.utilisations_restantes = r.avant.utilisations_restantes;
    b.etat = r.avant.etat;
    b.zone_bon = r.avant.zone_bon;
    return true;
  }, erreur);
}

// Card `r.index` changed by `change` under the customer file's lock; false (with the reason in
// `erreur`) when it cannot be, or `change` declines it (`refus` then says why).
bool modifie_fiche_reserves(const Reserve& r, const std::function<bool(enr_fiche&)>& change, std::string& erreur,
                            const char* refus = "") {
  const auto fait = GES_CLI::modifie_fiche_client(r.index, change);
  if (fait == GES_CLI::Modification::ecrite) {
    if (g.rang_client_ticket == r.index) g.fiche_client = GES_CLI::lit_fiche_client(r.index);
    return true;
  }
  erreur = fait == GES_CLI::Modification::absente    ? "client absent"
           : fait == GES_CLI::Modification::inchangee ? refus
                                                       : "fichier clients non écrit";
  return false;
}

// The pot this ticket emptied added back to what the card holds now.
bool rend_cagnotte_reserves(const Reserve& r, std::string& erreur) {
  return modifie_fiche_reserves(r, [&](enr_fiche& f) {
    f.zone_compte = txt::pad_right(f.zone_compte, 126);
    const double pot = txt::val(lit_sous_champ(f.zone_compte, compte_fiche::cumul_fidelite)) + r.montant;
    ecrit_sous_champ(f.zone_compte, compte_fiche::cumul_fidelite, formate_montant(pot, g.format_montant));
    return true;
  }, erreur);
}

// The pot taken at the payment key added back to what the card holds now.
bool rend_cagnotte_reglement_reserves(const Reserve& r, std::string& erreur) {
  return modifie_fiche_reserves(r, [&](enr_fiche& f) {
    f.zone_longue = txt::pad_right(f.zone_longue, 280);
    ecrit_sous_champ(f.zone_longue, zone_cagnotte_reglement, texte_cagnotte_reglement(cagnotte_reglement(f) + r.montant));
    return true;
  }, erreur);
}

// The account move of a credit taken back from what the account owes now (another post may have
// moved it meanwhile).
bool rend_credit_reserves(const Reserve& r, std::string& erreur) {
  return modifie_fiche_reserves(r, [&](enr_fiche& f) {
    const std::string du = compte_client::nouveau_du(compte_client::montant_du(f), r.montant, false);
    if (du.empty()) return false;
    ecrit_sous_champ(f.zone_compte, compte_fiche::solde, du);
    return true;
  }, erreur, "montant trop élevé");
}

// Gives `r` back; "" when done, else what was not given back and why.
std::string rend_reserves(const Reserve& r) {
  std::string erreur;
  bool ok = false;
  switch (r.sorte) {
    case Sorte::bon_reduction: ok = rend_utilise_reserves(Module7::nom_bons_reduction, r, erreur); break;
    case Sorte::avoir: ok = rend_utilise_reserves(Module8::nom_avoirs, r, erreur); break;
    case Sorte::bon: ok = rend_bon_reserves(r, erreur); break;
    case Sorte::cagnotte: ok = rend_cagnotte_reserves(r, erreur); break;
    case Sorte::credit:
      ok = rend_credit_reserves(r, erreur);
      note_solde::efface(compte_client::chemin_note_credit());
      break;
    case Sorte::cagnotte_reglement: ok = rend_cagnotte_reglement_reserves(r, erreur); break;
  }
  const std::string code = r.code.empty() ? "client " + std::to_string(r.index) : r.code;
  if (!ok) return sorte_reserves(r) + " " + code + " (" + erreur + ")";
  boncadomod::trace_mouvement("Rendu", sorte_reserves(r), code, r.montant);
  return "";
}

void signale_reserves(const std::vector<std::string>& manques) {
  if (manques.empty()) return;
  std::string texte = "Ces éléments du ticket n'ont pas pu être rendus :";
  for (const std::string& m : manques) texte += g.crlf + "- " + m;
  boite_message::message(texte);
}

void rend_toutes(const std::vector<Reserve>& a_rendre) {
  std::vector<std::string> manques;
  for (const Reserve& r : a_rendre)
    if (std::string m = rend_reserves(r); !m.empty()) manques.push_back(std::move(m));
  signale_reserves(manques);
}

}  // namespace

double cagnotte_reglement(const enr_fiche& fiche) { return txt::val(txt::mid(fiche.zone_longue, 21, 8)); }

std::string texte_cagnotte_reglement(double montant) {
  return "|" + txt::pad_right(txt::left(formate_montant(montant, g.format_montant), 8), 8) + "|";
}

void note(Reserve r) { reserves().push_back(std::move(r)); }

void note_cagnotte(Sorte sorte, int32_t client, double montant, const std::string& ligne) {
  Reserve r;
  r.sorte = sorte;
  r.index = client;
  r.montant = montant;
  r.ligne = ligne;
  boncadomod::trace_mouvement("Utilisation", "cagnotte", "client " + std::to_string(client), montant);
  note(std::move(r));
}

const std::vector<Reserve>& en_cours() { return reserves(); }

void garde() {
  std::vector<Reserve>& v = reserves();
  if (std::any_of(v.begin(), v.end(), [](const Reserve& r) { return r.sorte == Sorte::credit; }))
    note_solde::efface(compte_client::chemin_note_credit());
  v.clear();
}

void reprend_credit_interrompu() {
  const std::string chemin = compte_client::chemin_note_credit();
  const std::optional<note_solde::Note> note = note_solde::lit(chemin);
  if (!note) return;
  if (note->client < 1 || note->ticket < 1) {
    boite_message::message("La note de reprise du crédit « " + chemin +
                           " » est illisible : elle est gardée, vérifiez le solde du dernier client à crédit.");
    return;
  }
  const bool publie = coupure::ticket_enregistre(note->ticket);
  const std::string client = "client " + std::to_string(note->client);
  switch (note_solde::remet(chemin, *note, publie)) {
    case note_solde::Remise::faite:
      if (!publie)
        boncadomod::trace_mouvement("Rendu", "crédit", client, txt::val(note->apres) - txt::val(note->avant));
      break;
    case note_solde::Remise::changee:
      boite_message::message("La vente à crédit du ticket n° " + std::to_string(note->ticket) +
                             " a été interrompue et le solde du client " + std::to_string(note->client) +
                             " a changé depuis : vérifiez-le (il devrait être de " +
                             txt::trim(publie ? note->apres : note->avant) + ").");
      break;
    case note_solde::Remise::deja:
    case note_solde::Remise::echec:
      break;  // a failure is told; the note stays for the next start
  }
}

void rend_reserves_ticket() {
  std::vector<Reserve> a_rendre;
  a_rendre.swap(reserves());
  rend_toutes(a_rendre);
}

void rend_ligne(const std::string& ligne) {
  std::vector<Reserve>& v = reserves();
  const auto it = std::find_if(v.begin(), v.end(), [&](const Reserve& r) { return !r.ligne.empty() && r.ligne == ligne; });
  if (it == v.end()) return;
  const Reserve r = *it;
  v.erase(it);
  rend(r);
}

void rend_sorte(Sorte sorte) {
  std::vector<Reserve>& v = reserves();
  std::vector<Reserve> a_rendre;
  for (auto it = v.begin(); it != v.end();) {
    if (it->sorte != sorte) {
      ++it;
      continue;
    }
    a_rendre.push_back(*it);
    it = v.erase(it);
  }
  rend_toutes(a_rendre);
}

void rend(const Reserve& r) {
  if (std::string m = rend_reserves(r); !m.empty()) signale_reserves({m});
}

// A ticket not open yet still shows the lines of the last one: it has none of its own.
int nombre_lignes_ticket() { return g.ticket_vide == -1 ? 0 : ui::the<formcais1>().ticket.list_count(); }

std::string ligne_ticket(int i) {
  const formcais1& f = ui::the<formcais1>();
  return i >= 0 && i < f.ticket.list_count() ? f.ticket.list(i) : std::string();
}

}  // namespace reserves_ticket
