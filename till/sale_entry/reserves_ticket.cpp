#include "till/sale_entry/reserves_ticket.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>

#include "common/base/globals.h"
#include "common/base/hexa.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/fichier_endommage.h"
#include "common/datafiles/note_reserves.h"
#include "common/datafiles/note_solde.h"
#include "common/framework/form97.h"
#include "common/integrity/Modclclry.h"
#include "common/keypads/calculatrice.h"
#include "common/vouchers/boncadomod.h"
#include "platform/sys/sys.h"
#include "till/held_tickets/coupure.h"
#include "till/held_tickets/depot_pressing.h"
#include "till/look_and_setup/Module8.h"
#include "till/loyalty/Module7.h"
#include "till/loyalty/gescred.h"
#include "till/rentals/locamodu.h"
#include "till/ticket/courant.h"
#include "till/ticket/ecran_vente.h"

namespace reserves_ticket {

namespace {

constexpr sous_champ kDateUsageReserves{35, 10};  // day of use of a coupon or credit note

std::vector<Reserve>& reserves() {
  static std::vector<Reserve> r;
  return r;
}

// The ticket whose reservations reserves() holds.
int32_t& ticket_reserves() {
  static int32_t t = 0;
  return t;
}

// What that ticket gave back and could not: it stays in the note, marked, until the next start
// gives it back, whatever becomes of the ticket.
std::vector<Reserve>& non_rendues() {
  static std::vector<Reserve> r;
  return r;
}

// The mark, in place of a ticket line, of a note entry whose give-back failed.
constexpr const char* kARendre = "#A_RENDRE#";

bool a_rendre(const note_reserves::Entree& e) { return e.ligne == kARendre; }

// reserves() now for ticket `numero`: what an earlier ticket could not give back stays in the
// note under its own number.
void pour_ticket(int32_t numero) {
  if (!reserves().empty() || ticket_reserves() == numero) return;
  ticket_reserves() = numero;
  non_rendues().clear();
}

// "" for a text that is not hexadecimal (a damaged note): the record is then found changed.
std::string de_hexa(const std::string& h) { return hexa::decode(h).value_or(""); }

note_reserves::Entree entree(const Reserve& r, int32_t ticket, bool en_cours) {
  note_reserves::Entree e;
  e.ticket = ticket;
  e.sorte = r.sorte;
  e.index = r.index;
  e.code = r.code;
  e.montant = r.montant;
  e.ligne = en_cours ? "" : r.ligne;
  e.en_cours = en_cours;
  e.avant = r.sorte == Sorte::bon ? hexa::encode(r.avant.encode()) : r.etat_avant;
  e.apres = r.etat_apres;
  return e;
}

Reserve reserve(const note_reserves::Entree& e) {
  Reserve r;
  r.sorte = e.sorte;
  r.index = e.index;
  r.code = e.code;
  r.montant = e.montant;
  r.ligne = e.ligne;
  if (e.sorte == Sorte::bon)
    r.avant = enr_bon::decode(de_hexa(e.avant));
  else
    r.etat_avant = e.avant;
  r.etat_apres = e.apres;
  return r;
}

// The note of the ticket's reservations made what reserves() now holds, with what it could not
// give back, after `v`.
bool persiste(std::vector<note_reserves::Entree> v = {}) {
  for (const Reserve& r : reserves()) v.push_back(entree(r, ticket_reserves(), false));
  for (Reserve r : non_rendues()) {
    r.ligne = kARendre;
    v.push_back(entree(r, ticket_reserves(), false));
  }
  if (note_reserves::remplace(ticket_reserves(), v)) return true;
  boite_message::message(refus_annonce());
  return false;
}

bool meme_entree(const note_reserves::Entree& a, const note_reserves::Entree& b) {
  return a.ticket == b.ticket && a.sorte == b.sorte && a.index == b.index && a.code == b.code &&
         a.montant == b.montant && a.ligne == b.ligne && a.en_cours == b.en_cours && a.avant == b.avant &&
         a.apres == b.apres;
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
  recfile::File f;
  if (!fichier_endommage::ouvre_avec_entete(f, fichier_donnees(nom), 256)) {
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
    case Sorte::credit: ok = rend_credit_reserves(r, erreur); break;
    case Sorte::cagnotte_reglement: ok = rend_cagnotte_reglement_reserves(r, erreur); break;
  }
  const std::string code = r.code.empty() ? "client " + std::to_string(r.index) : r.code;
  if (!ok) return sorte_reserves(r) + " " + code + " (" + erreur + ")";
  boncadomod::trace_mouvement("Rendu", sorte_reserves(r), code, r.montant);
  return "";
}

// Gives back each of `liste`; what cannot be is told and kept in the note for the next start.
// The caller writes the note (persiste).
void rend_toutes(const std::vector<Reserve>& liste) {
  std::vector<std::string> manques;
  for (const Reserve& r : liste)
    if (std::string m = rend_reserves(r); !m.empty()) {
      manques.push_back(std::move(m));
      non_rendues().push_back(r);
    }
  if (manques.empty()) return;
  std::string texte = "Ces éléments du ticket n'ont pas pu être rendus :";
  for (const std::string& m : manques) texte += g.crlf + "- " + m;
  boite_message::message(texte + g.crlf + "Ils le seront au prochain démarrage.");
}

// ---- After a stop: each record set back only when it still shows what the ticket left there

using note_solde::Remise;

// Record `index` of `nom` put back by `remet` (which answers `faite` once it changed the record).
template <class Enr>
Remise remet_enregistrement(const char* nom, int32_t index, const std::function<Remise(Enr&)>& remet,
                            std::string& erreur) {
  Remise r = Remise::echec;
  const bool ok = modifie_reserves<Enr>(
      nom, index,
      [&](Enr& e) {
        r = remet(e);
        return r == Remise::faite;
      },
      erreur);
  if (ok) return Remise::faite;
  if (erreur == "absent du fichier") return Remise::changee;
  return r == Remise::echec ? Remise::echec : r;
}

Remise remet_interrompue(const Reserve& r, std::string& erreur) {
  switch (r.sorte) {
    case Sorte::bon_reduction:
    case Sorte::avoir:
      return remet_enregistrement<enr_article>(
          r.sorte == Sorte::avoir ? Module8::nom_avoirs : Module7::nom_bons_reduction, r.index,
          [&](enr_article& b) {
            if (txt::trim(b.reference) != r.code) return Remise::changee;
            if (b.stock > 0) return Remise::deja;
            b.stock = 1;
            b.zone_infos = txt::pad_right(b.zone_infos, 101);
            ecrit_sous_champ(b.zone_infos, kDateUsageReserves, std::string(10, ' '));
            return Remise::faite;
          },
          erreur);
    case Sorte::bon:
      return remet_enregistrement<enr_bon>(
          boncadomod::nom_bons, r.index,
          [&](enr_bon& b) {
            // A card not as noted (or a note whose card cannot be read back) is left alone.
            if (txt::trim(b.code) != r.code || txt::trim(r.avant.code) != r.code) return Remise::changee;
            if (b.etat == r.avant.etat && b.solde == r.avant.solde &&
                b.utilisations_restantes == r.avant.utilisations_restantes)
              return Remise::deja;
            if (b.etat != -99 || b.solde != 0) return Remise::changee;
            b.solde = r.avant.solde;
            b.utilisations_restantes = r.avant.utilisations_restantes;
            b.etat = r.avant.etat;
            b.zone_bon = r.avant.zone_bon;
            return Remise::faite;
          },
          erreur);
    case Sorte::cagnotte:
      return note_solde::remet_fiche(
          r.index, [](const enr_fiche& f) { return lit_sous_champ(f.zone_compte, compte_fiche::cumul_fidelite); },
          [](enr_fiche& f, const std::string& v) {
            f.zone_compte = txt::pad_right(f.zone_compte, 126);
            ecrit_sous_champ(f.zone_compte, compte_fiche::cumul_fidelite, v);
          },
          r.etat_avant, r.etat_apres);
    case Sorte::cagnotte_reglement:
      return note_solde::remet_fiche(
          r.index, [](const enr_fiche& f) { return lit_sous_champ(f.zone_longue, zone_cagnotte_reglement); },
          [](enr_fiche& f, const std::string& v) {
            f.zone_longue = txt::pad_right(f.zone_longue, 280);
            ecrit_sous_champ(f.zone_longue, zone_cagnotte_reglement, v);
          },
          r.etat_avant, r.etat_apres);
    case Sorte::credit:
      return note_solde::remet_solde(r.index, r.etat_avant, r.etat_apres);
  }
  return Remise::echec;
}

// Gives back what a stopped ticket took; false when it must stay noted (the file could not be
// written: told).
bool rend_interrompue(int32_t ticket, const Reserve& r) {
  std::string erreur;
  const std::string code = r.code.empty() ? "client " + std::to_string(r.index) : r.code;
  const double montant = r.sorte == Sorte::credit ? txt::val(r.etat_apres) - txt::val(r.etat_avant) : r.montant;
  switch (remet_interrompue(r, erreur)) {
    case Remise::faite:
      boncadomod::trace_mouvement("Rendu", sorte_reserves(r), code, montant);
      return true;
    case Remise::deja:
      return true;
    case Remise::changee:
      if (r.sorte == Sorte::credit)
        boite_message::message("La vente à crédit du ticket n° " + std::to_string(ticket) +
                               " a été interrompue et le solde du client " + std::to_string(r.index) +
                               " a changé depuis : vérifiez-le (il devrait être de " + txt::trim(r.etat_avant) + ").");
      else
        boite_message::message("Le ticket n° " + std::to_string(ticket) + " a été interrompu et " + sorte_reserves(r) +
                               " " + code + " qu'il avait pris a changé depuis : vérifiez-le (" +
                               formate_montant(montant, g.format_montant) + " à rendre).");
      return true;
    case Remise::echec:
      if (!erreur.empty())
        boite_message::message("Le ticket n° " + std::to_string(ticket) + " a été interrompu et " + sorte_reserves(r) +
                               " " + code + " n'a pas pu être rendu (" + erreur +
                               ") : il le sera au prochain démarrage.");
      return false;
  }
  return false;
}

void signale_note_illisible() { boite_message::message(note_reserves::constat_illisible()); }

// The bookings invoiced and the dry-cleaning marks that went with held ticket `numero` into the
// data folder: this post's again, to be cashed when the ticket is paid here.
void reprend_marques_tenues(int32_t numero) {
  if (std::string erreur; !locamodu::reprend_facturations_ticket(numero, erreur)) boite_message::message(erreur);
  if (!depot_pressing::reprend_encaissements_ticket(numero))
    boite_message::message("Les articles du pressing du ticket ne peuvent pas être repris (" +
                           depot_pressing::erreur() + ") : vérifiez les articles encaissés et rendus du pressing.");
}

}  // namespace

double cagnotte_reglement(const enr_fiche& fiche) { return txt::val(txt::mid(fiche.zone_longue, 21, 8)); }

std::string texte_cagnotte_reglement(double montant) {
  return "|" + txt::pad_right(txt::left(formate_montant(montant, g.format_montant), 8), 8) + "|";
}

std::string refus_annonce() {
  if (!note_reserves::lit())
    return "La note de reprise des tickets « " + note_reserves::chemin() +
           " » est illisible : rien n'est pris tant qu'elle n'est pas réparée ou retirée.";
  return "La note de reprise du ticket ne peut pas être écrite : " + sys::error();
}

bool annonce(const Reserve& r) { return note_reserves::ajoute(entree(r, ecran_vente::numero_ticket(), true)); }

void abandonne(const Reserve& r) { note_reserves::retire(entree(r, g.numero_ticket, true)); }

void note(Reserve r) {
  pour_ticket(ecran_vente::numero_ticket());
  reserves().push_back(std::move(r));
  persiste();
}

void note_cagnotte(Reserve r, const std::string& ligne) {
  r.ligne = ligne;
  boncadomod::trace_mouvement("Utilisation", "cagnotte", "client " + std::to_string(r.index), r.montant);
  note(std::move(r));
}

const std::vector<Reserve>& en_cours() { return reserves(); }

void garde() {
  if (reserves().empty()) return;
  reserves().clear();
  persiste();
}

namespace {

// The ticket's entries that leave this post's note for the held ticket's own when it is held.
std::vector<note_reserves::Entree> suivent_attente(const std::vector<note_reserves::Entree>& note, int32_t t) {
  std::vector<note_reserves::Entree> v;
  for (const note_reserves::Entree& e : note)
    if (e.ticket == t && !a_rendre(e) && !e.en_cours) v.push_back(e);
  return v;
}

constexpr const char* kMarqueNote = "#NOTE#";

}  // namespace

std::string marque_tenue() {
  if (ticket_reserves() == 0) return {};
  const std::optional<std::vector<note_reserves::Entree>> note = note_reserves::lit();
  if (!note) return {};
  const std::vector<note_reserves::Entree> v = suivent_attente(*note, ticket_reserves());
  if (v.empty()) return {};
  std::string m = kMarqueNote + std::to_string(v.size()) + " mouvement(s)";
  const char* avant = " : ";
  for (const note_reserves::Entree& e : v) {
    const Reserve r = reserve(e);
    const double montant = r.sorte == Sorte::credit ? txt::val(r.etat_apres) - txt::val(r.etat_avant) : r.montant;
    const std::string piece = avant + sorte_reserves(r) + " " +
                              (r.code.empty() ? "client " + std::to_string(r.index) : r.code) + " " +
                              formate_montant(montant, g.format_montant);
    // Record 1's text holds 450 characters: the count says what the names leave out.
    if (m.size() + piece.size() > 440) break;
    m += piece;
    avant = " ; ";
  }
  return m;
}

void tient() {
  // A booking invoiced on the ticket is cashed where the ticket is paid; its dry-cleaning items
  // are marked there too.
  if (std::string erreur; !locamodu::confie_facturations(g.numero_ticket, erreur)) boite_message::message(erreur);
  if (!depot_pressing::confie_encaissements(g.numero_ticket))
    boite_message::message("Les articles du pressing du ticket restent notés sur ce poste (" +
                           depot_pressing::erreur() + ") : ils ne seront marqués que s'il y est réglé.");
  if (ticket_reserves() == 0) {
    garde();
    return;
  }
  // What the held ticket took goes with it into its own note, so that the post that recalls it
  // settles it where the ticket ends. That note is flushed before this post's loses them: a stop
  // in between leaves both, which the recall reads as one. Unwritten, they stay here.
  const int32_t t = ticket_reserves();
  if (const auto note = note_reserves::lit()) {
    const std::vector<note_reserves::Entree> suivent = suivent_attente(*note, t);
    std::vector<note_reserves::Entree> restent;
    for (const note_reserves::Entree& e : *note)
      if (e.ticket == t && (a_rendre(e) || e.en_cours)) restent.push_back(e);
    if (!suivent.empty() && note_reserves::ecrit_attente(t, suivent)) note_reserves::remplace(t, restent);
  }
  reserves().clear();
  non_rendues().clear();
}

void reprend_ticket_rappele(int32_t numero, const std::string& marque) {
  if (numero == 0) return;
  reprend_marques_tenues(numero);
  const std::optional<std::vector<note_reserves::Entree>> note = note_reserves::lit();
  if (!note) return;  // told at the start
  const std::optional<std::vector<note_reserves::Entree>> suivies = note_reserves::lit_attente(numero);
  // What the held ticket's file says went with it, when the note holds none of it (nor this post's,
  // where a hold stopped before its note was written leaves it): gone, not "nothing taken".
  const bool ici = std::any_of(note->begin(), note->end(), [&](const auto& e) { return e.ticket == numero; });
  const std::string annonce = txt::starts_with(marque, kMarqueNote) ? txt::mid(marque, txt::len(kMarqueNote) + 1) : "";
  if (!suivies || (suivies->empty() && !ici && !annonce.empty())) {
    const std::string nom = std::filesystem::path(note_reserves::chemin_attente(numero)).filename().string();
    const std::string quoi = annonce.empty() ? "" : " (le ticket en annonçait " + annonce + ")";
    Modclclry::journalise_evenement(std::string(Modclclry::code_magasin_endommage) + "Note " + nom + " du ticket " +
                                    std::to_string(numero) + (suivies ? " absente" : " illisible") + quoi);
    boite_message::message("La note de reprise du ticket « " + note_reserves::chemin_attente(numero) + " » est " +
                           (suivies ? "absente" : "illisible") + quoi +
                           " : ce que le ticket avait pris n'est pas repris et ne sera pas rendu s'il est annulé ; "
                           "vérifiez les comptes, cagnottes et bons de son client." +
                           (suivies ? "" : " Elle est gardée telle quelle."));
  }
  // This post's entries of the ticket, then those that came with it from the post that held it
  // (but for those a hold stopped between its two writes left in both).
  std::vector<note_reserves::Entree> entrees;
  for (const note_reserves::Entree& e : *note)
    if (e.ticket == numero) entrees.push_back(e);
  for (const note_reserves::Entree& e : suivies.value_or(std::vector<note_reserves::Entree>{}))
    if (std::none_of(entrees.begin(), entrees.end(), [&](const auto& x) { return meme_entree(x, e); }))
      entrees.push_back(e);
  std::vector<Reserve> reprises, echecs;
  std::vector<note_reserves::Entree> gardees;
  for (const note_reserves::Entree& e : entrees) {
    if (e.ticket != numero) continue;
    if (a_rendre(e))
      echecs.push_back(reserve(e));
    else if (!e.en_cours)
      reprises.push_back(reserve(e));
    else if (!rend_interrompue(numero, reserve(e)))
      gardees.push_back(e);
  }
  if (reprises.empty() && echecs.empty() && gardees.empty()) return;
  pour_ticket(numero);
  for (Reserve& r : reprises) reserves().push_back(std::move(r));
  for (Reserve& r : echecs) non_rendues().push_back(std::move(r));
  // The held ticket's note goes once this post's holds its entries.
  if (persiste(std::move(gardees)) && suivies && !suivies->empty()) note_reserves::ecrit_attente(numero, {});
}

void reprend_interrompues(const std::vector<int32_t>& a_offrir, const std::vector<int32_t>& en_attente,
                          const std::vector<int32_t>& sortis) {
  const std::optional<std::vector<note_reserves::Entree>> note = note_reserves::lit();
  if (!note) {
    signale_note_illisible();
    return;
  }
  std::set<int32_t> tickets;
  for (const note_reserves::Entree& e : *note) tickets.insert(e.ticket);
  const auto parmi = [](const std::vector<int32_t>& v, int32_t t) {
    return std::find(v.begin(), v.end(), t) != v.end();
  };
  for (const int32_t t : tickets) {
    const bool tenu = parmi(en_attente, t);
    const bool publie = tenu || parmi(sortis, t) || coupure::ticket_enregistre(t);
    const bool offert = std::find(a_offrir.begin(), a_offrir.end(), t) != a_offrir.end();
    std::vector<note_reserves::Entree> gardees;
    for (const note_reserves::Entree& e : *note) {
      if (e.ticket != t) continue;
      // Journalled, the ticket keeps what it took, not what it failed to give back.
      if (a_rendre(e)) {
        if (!rend_interrompue(t, reserve(e))) gardees.push_back(e);
        continue;
      }
      if (tenu) gardees.push_back(e);
      if (publie) continue;
      if (offert && e.sorte != Sorte::credit)
        gardees.push_back(e);
      else if (!rend_interrompue(t, reserve(e)))
        gardees.push_back(e);
    }
    if (!note_reserves::remplace(t, gardees)) boite_message::message(refus_annonce());
  }
}

void reprend_ticket_offert(int32_t numero, const std::vector<std::string>& lignes) {
  // A recall stopped before what the held ticket carried came along: it comes with the ticket.
  reprend_marques_tenues(numero);
  const std::optional<std::vector<note_reserves::Entree>> note = note_reserves::lit();
  if (!note) return;  // told at the start
  std::vector<bool> prise(lignes.size(), false);
  std::vector<note_reserves::Entree> gardees;
  std::vector<Reserve> reprises;
  for (const note_reserves::Entree& e : *note) {
    if (e.ticket != numero) continue;
    Reserve r = reserve(e);
    // A line of the ticket offered back holds it: it is the ticket's again.
    std::optional<size_t> i;
    if (!e.en_cours && e.sorte != Sorte::credit && !e.ligne.empty())
      for (size_t k = 0; k < lignes.size() && !i; ++k)
        if (!prise[k] && txt::rtrim(lignes[k]) == txt::rtrim(e.ligne)) i = k;
    if (i) {
      prise[*i] = true;
      r.ligne = lignes[*i];
      reprises.push_back(std::move(r));
    } else if (!e.en_cours && e.sorte != Sorte::credit && e.ligne.empty() && !lignes.empty()) {
      reprises.push_back(std::move(r));  // taken for no line of its own (a free product)
    } else if (!rend_interrompue(numero, r)) {
      gardees.push_back(e);
    }
  }
  if (!reprises.empty()) {
    pour_ticket(numero);
    for (Reserve& r : reprises) reserves().push_back(std::move(r));
  }
  for (const Reserve& r : reserves()) gardees.push_back(entree(r, ticket_reserves(), false));
  if (!note_reserves::remplace(numero, gardees)) boite_message::message(refus_annonce());
}

void rend_reserves_ticket() {
  std::vector<Reserve> liste;
  liste.swap(reserves());
  rend_toutes(liste);
  if (!liste.empty()) persiste();
}

void rend_ligne(const std::string& ligne) {
  std::vector<Reserve>& v = reserves();
  const auto it = std::find_if(v.begin(), v.end(), [&](const Reserve& r) { return !r.ligne.empty() && r.ligne == ligne; });
  if (it == v.end()) return;
  const Reserve r = *it;
  v.erase(it);
  rend_toutes({r});
  persiste();
}

void rend_sorte(Sorte sorte) {
  std::vector<Reserve>& v = reserves();
  std::vector<Reserve> liste;
  for (auto it = v.begin(); it != v.end();) {
    if (it->sorte != sorte) {
      ++it;
      continue;
    }
    liste.push_back(*it);
    it = v.erase(it);
  }
  rend_toutes(liste);
  if (!liste.empty()) persiste();
}

void rend(const Reserve& r) {
  pour_ticket(g.numero_ticket);
  const size_t avant = non_rendues().size();
  rend_toutes({r});
  abandonne(r);
  if (non_rendues().size() != avant) persiste();
}

// A ticket not open yet still shows the lines of the last one: it has none of its own.
int nombre_lignes_ticket() { return g.ticket_vide == -1 ? 0 : ticket::courant().nombre_lignes(); }

std::string ligne_ticket(int i) {
  return i >= 0 && i < ticket::courant().nombre_lignes() ? ticket::courant().ligne(i) : std::string();
}

}  // namespace reserves_ticket
