#include "till/held_tickets/coupure.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "common/base/cp1252.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/fichier_endommage.h"
#include "common/datafiles/journal_records.h"
#include "common/framework/form97.h"
#include "common/integrity/Modclclry.h"
#include "common/keypads/calculatrice.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "common/tillservices/attentes_ticket.h"
#include "common/tillservices/CAISSE_services.h"
#include "till/held_tickets/attente.h"
#include "till/held_tickets/correction.h"
#include "till/held_tickets/depot_pressing.h"
#include "till/held_tickets/editick.h"
#include "till/held_tickets/secoupure.h"
#include "till/payment/numero_annule.h"
#include "till/rentals/locamodu.h"
#include "till/sale_entry/ligne_ticket.h"
#include "till/sale_entry/reserves_ticket.h"
#include "till/ticket/ecran_vente.h"

namespace coupure {

namespace {

// The entries of the journal in file order; an empty list when it is missing or unreadable.
std::vector<enr_coupure> entrees_coupure() {
  std::vector<enr_coupure> v;
  if (!recfile::exists_at_least(secoupure::chemin_journal(), 0)) return v;
  recfile::File& f = secoupure::ouvre_journal_coupure();
  if (f.is_open()) {
    const long n = secoupure::nombre_entrees(f);
    for (long r = 2; r <= n + 1 && r <= f.count(); ++r) v.push_back(enr_coupure::read(f, r));
  }
  secoupure::ferme_journal_coupure();
  return v;
}

// The interrupted tickets found at start and not offered yet, in number order: ticket, caption.
std::vector<std::pair<std::string, std::string>> a_offrir;

std::string lit_fichier_coupure(const std::filesystem::path& p) {
  recfile::note_lecture(p.string());
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The screen's own lines, which the power-cut journal may hold: no sale of the ticket.
bool ligne_ecran(std::string_view ligne) {
  return ligne_ticket::separateur_total(ligne) || txt::starts_with(ligne, "Total à règler");
}

// True when the rebuilt ticket holds no line the sales journal would keep.
bool ticket_sans_vente(const std::vector<std::string>& recupere) {
  bool lignes = false;
  for (const std::string& l : recupere) {
    if (txt::starts_with(l, attente::marqueur_lignes)) lignes = true;
    else if (lignes && ligne_ticket::ligne_journalisee(l)) return false;
  }
  return true;
}

// What becomes of the marks this post kept for ticket `n` (booking invoicings, dry-cleaning
// cashings and returns): applied for a ticket the sales journal holds, kept for one still open or
// held, forgotten for one voided or gone.
attentes_ticket::Suite suite_ticket(int32_t n) {
  if (ticket_enregistre(n)) return attentes_ticket::Suite::encaisser;
  try {
    const std::string etat = secoupure::etat_ticket(secoupure::numero_coupure(n));
    return etat == " " || etat == "A" ? attentes_ticket::Suite::attendre : attentes_ticket::Suite::oublier;
  } catch (const std::exception&) {
    return attentes_ticket::Suite::attendre;
  }
}

// The marks this post kept for its tickets, taken back.
void reprend_facturations() {
  std::string erreur;
  if (!locamodu::reprend_facturations(suite_ticket, erreur)) boite_message::message(erreur);
  const auto lignes = [](int32_t n) { return ticket_recupere(secoupure::numero_coupure(n)); };
  if (!depot_pressing::reprend_encaissements(suite_ticket, lignes, erreur)) boite_message::message(erreur);
}

// True when ticket `e` ("E", held) was numbered by the recall of a table bill that went back to
// its table unnumbered (a cut before its file carried the number): its header names the table,
// whose file carries a caption without number.
bool numero_d_une_table_rendue(const enr_coupure& e) {
  const int p = txt::instr(e.texte, "#R:#N");
  if (p == 0) return false;
  const std::string table = attente::numero_table(txt::mid(e.texte, p + 5, 3));
  const std::string legende = attente::legende_fichier_table(attente::nom_fichier_table(table));
  return !legende.empty() && txt::val(txt::mid(legende, 19, 5)) == 0;
}

// False when the document number store has not given `n` yet.
bool numero_donne(int32_t n) {
  const std::optional<long> dernier = Modclclry::dernier_numero_document();
  return !dernier || n <= *dernier;
}

// Tickets this post validated (their power-cut entry marked "V" before this start), neither voided
// nor past the numbers given, above the journal's highest ticket: the journal on disk lacks them (a
// power cut took their lines with the pair's unflushed writes, a ring lost or a slot emptied).
// Told at start with their amounts from the entries, written to the event journal, the power-cut
// journal copied beside before the start removes it.
void signale_tickets_absents(const std::vector<enr_coupure>& entrees) {
  if (!CAISSE::ouvre_journal()) return;
  recfile::File& j = CAISSE::fichier_journal();
  const long plus_haut = CAISSE::plus_haut_ticket(j, std::min<long>(CAISSE::nombre_lignes_journal(), j.count() - 1));
  std::string absents;
  for (const enr_coupure& e : entrees) {
    if (e.type != "E" || e.etat != "V" || e.ticket == "-----") continue;
    const auto n = static_cast<int32_t>(txt::val(e.ticket));
    if (n <= plus_haut || !numero_donne(n) || numero_annule::deja_annule(n, txt::left(e.texte, 10))) continue;
    std::string total;
    for (const std::string& l : ticket_recupere(e.ticket))
      if (txt::starts_with(l, "#total:")) total = txt::trim(l.substr(7));
    absents += (absents.empty() ? "n° " : ", n° ") + std::to_string(n) + (total.empty() ? "" : " (" + total + " €)");
  }
  if (absents.empty()) return;
  const std::string copie = fichier_endommage::copie_a_cote(secoupure::chemin_journal(), 0, "endommage");
  Modclclry::signale(
      std::string(Modclclry::code_ecriture_interrompue) + "Tickets validés absents du journal : " + absents,
      "Le journal des ventes s'arrête au ticket n° " + std::to_string(plus_haut) +
          " alors que ce poste a validé les tickets " + absents +
          " : ils manquent au journal, perdus dans une coupure de courant. " +
          (copie.empty() ? std::string("La copie du journal de coupure n'a pas pu être faite.")
                         : "Leurs lignes sont dans la copie du journal de coupure : " + copie + ".") +
          " Vérifiez le journal des ventes et saisissez à nouveau ces tickets.");
}

// True when a held-ticket file "*.wta" or a table ticket "W_AT_*.xxx" of the data folder holds
// `cherche` (as written, or in its file's code page).
bool fichier_attente_contient(const std::string& cherche) {
  namespace fs = std::filesystem;
  const std::string cherche_1252 = cp1252::encode(cherche);
  std::error_code ec;
  for (fs::directory_iterator it(fs::path(g.chemin_donnees), ec), fin; !ec && it != fin; it.increment(ec)) {
    const std::string nom = txt::ucase(it->path().filename().string());
    const bool attente = nom.size() > 4 && nom.substr(nom.size() - 4) == ".WTA";
    const bool table = txt::starts_with(nom, "W_AT_") && nom.size() > 4 && nom.substr(nom.size() - 4) == ".XXX";
    if (!attente && !table) continue;
    const std::string octets = lit_fichier_coupure(it->path());
    if (octets.find(cherche_1252) != std::string::npos || octets.find(cherche) != std::string::npos) return true;
  }
  return false;
}

// The ticket this post's marker named at start, found nowhere: the power-cut journal that held its
// entries was deleted or emptied while it was open. Told, with its event, and its number voided so
// that the numbering shows no gap; the marker stays for the next start when the void cannot be
// written.
void signale_ticket_sans_trace(const postes_actifs::TicketOuvert& marque, const std::vector<enr_coupure>& entrees) {
  const int32_t n = marque.ticket;
  if (n <= 0 || !numero_donne(n)) return;
  const std::string numero = secoupure::numero_coupure(n);
  if (std::any_of(entrees.begin(), entrees.end(), [&](const enr_coupure& e) { return e.ticket == numero; })) return;
  dates::Date jour;
  std::string depuis = "01-01-2000";
  if (dates::parse(marque.jour, jour)) depuis = dates::format(dates::add_days(jour, -1));
  if (ticket_enregistre(n) || numero_annule::deja_annule(n, depuis) || fichier_attente_contient(" - N° : " + numero))
    return;
  const bool annule = numero_annule::annule(n, numero_annule::raison_journal_perdu);
  if (!annule) postes_actifs::marque_ticket(n);
  const std::string nombre = std::to_string(n);
  Modclclry::signale(std::string(Modclclry::code_ecriture_interrompue) + "Journal de coupure perdu, ticket n° " +
                         nombre + " sans trace" + (annule ? ", numéro annulé" : ""),
                     "Le ticket n° " + nombre + " était ouvert sur ce poste quand la caisse s'est arrêtée, mais le " +
                         "journal de coupure " + secoupure::nom_journal +
                         " qui tenait ses lignes manque ou a été vidé : il ne peut pas être repris. " +
                         (annule ? "Son numéro est annulé dans le journal des événements."
                                 : "Son annulation n'a pas pu être écrite (" + Modclclry::erreur() +
                                       ") : elle le sera au prochain démarrage.") +
                         " Si ce ticket a été payé, saisissez-le à nouveau.");
}

}  // namespace

std::vector<std::string> ticket_recupere(const std::string& numero) {
  std::vector<std::string> entete;
  std::vector<std::string> lignes;
  for (const enr_coupure& e : entrees_coupure()) {
    if (e.ticket != numero) continue;
    if (e.type == "E") {
      if (!entete.empty()) continue;
      const int p = txt::instr(e.texte, "#U");
      const std::string utilisateur = p > 0 ? txt::mid(e.texte, p + 3, 2) : "00";
      entete.push_back("#numti:" + txt::left(e.texte, 23));
      entete.push_back("#utili:" + txt::zeros(static_cast<long>(txt::val(utilisateur)), 6));
      entete.push_back("#carte:" + txt::zeros(g.rang_client_ticket, 6));
    } else if (!ligne_ecran(e.texte)) {
      lignes.push_back(txt::rtrim(e.texte));
    }
  }
  g.nb_taux_presents = 0;
  g.taux_presents.fill(0);
  g.cumul_tva_base.fill(0);
  g.cumul_tva_taxe.fill(0);
  for (const std::string& l : lignes) {
    if (!correction::compte_dans_total(l) || !correction::ligne_affichee(l)) continue;
    const std::string lettre = txt::mid(l, 31, 1);
    const int i = lettre.size() == 1 ? lettre[0] - 'A' : -1;
    g.indice_taux_ligne = i >= 0 && i < 20 ? i : 0;
    g.montant_ttc_ligne = txt::val(txt::mid(l, 21, 9));
    CAISSE::cumule_tva();
  }
  std::vector<std::string> sortie = entete;
  sortie.push_back("#total:" + formate_montant(correction::total(lignes), g.format_montant));
  for (int k = 1; k <= g.nb_taux_presents; ++k) sortie.push_back(attente::ligne_taux(k, false));
  sortie.push_back(attente::marqueur_lignes);
  sortie.insert(sortie.end(), lignes.begin(), lignes.end());
  return sortie;
}

void recupere_coupure(const std::string& numero) {
  ui::ListBox& liste = ressources().List1;
  liste.clear();
  for (const std::string& l : ticket_recupere(numero)) liste.add_item(l);
}

bool ticket_enregistre(int32_t numero) {
  if (!CAISSE::ouvre_journal()) return false;
  recfile::File& f = CAISSE::fichier_journal();
  const long m = std::min<long>(CAISSE::nombre_lignes_journal(), f.count() - 1);
  const long premier = m > 1100 ? m + 1 - 999 : 2;
  for (long r = m + 1; r >= premier && r >= 2; --r)
    if (enr_journal_ventes::read(f, r).num_ticket == numero) return true;
  return false;
}

std::string offre_ticket_retire(int32_t numero) {
  const std::string n = secoupure::numero_coupure(numero);
  const std::string non_repris = "Le ticket n° " + std::to_string(numero) +
                                 " n'est pas dans le journal de coupure de ce poste : ressaisissez-le en caisse.";
  try {
    if (secoupure::etat_ticket(n).empty()) return non_repris;
    secoupure::marque_ticket_coupure(n, " ");
  } catch (const std::exception& e) {
    return non_repris + " (" + e.what() + ")";
  }
  return "Le ticket n° " + std::to_string(numero) +
         " sera proposé à nouveau au prochain démarrage de la caisse, sous son numéro : validez-le pour le compter.";
}

bool ticket_en_attente(const std::string& legende) { return fichier_attente_contient("#numti:" + legende); }

void verifie_si_coupure(const postes_actifs::TicketOuvert& marque) {
  ressources().label_coupure.set_caption(dates::hour_minute(dates::now()));
  const bool utilisable = secoupure::controle_journal_coupure();
  const std::vector<enr_coupure> entrees = entrees_coupure();
  signale_tickets_absents(entrees);
  signale_ticket_sans_trace(marque, entrees);
  a_offrir.clear();
  bool inacheve = false;
  std::vector<int32_t> en_attente, sortis;  // held tickets still on hold, and taken from hold since
  for (const enr_coupure& e : entrees) {
    if (e.type != "E" || e.ticket == "-----") continue;
    try {
      if (e.etat == " ") {
        if (ticket_enregistre(static_cast<int32_t>(txt::val(e.ticket)))) {
          secoupure::marque_ticket_coupure(e.ticket, "V");
        } else {
          inacheve = true;
          const bool deja = std::any_of(a_offrir.begin(), a_offrir.end(), [&](const auto& t) { return t.first == e.ticket; });
          if (!deja) a_offrir.emplace_back(e.ticket, txt::left(e.texte, 23));
        }
      } else if (e.etat == "A") {
        const auto n = static_cast<int32_t>(txt::val(e.ticket));
        const bool tenu = ticket_en_attente(txt::left(e.texte, 23));
        (tenu ? en_attente : sortis).push_back(n);
        if (tenu) {
          inacheve = true;
        } else if (numero_d_une_table_rendue(e) && numero_donne(n) && !ticket_enregistre(n) &&
                   !numero_annule::deja_annule(n, txt::left(e.texte, 10))) {
          // The bill is back on its table without this number: the number is voided (kept open
          // for the next start when the void cannot be written).
          if (!numero_annule::annule(n, numero_annule::raison_coupure)) inacheve = true;
        } else {
          secoupure::marque_ticket_coupure(e.ticket, "V");
        }
      }
    } catch (const std::exception&) {
      // An entry that cannot be marked stays as it is and keeps the journal.
      inacheve = true;
    }
  }
  // The stock returns a stopped correction left, finished before its ticket is offered back.
  retours_editick::reprend();
  reprend_facturations();
  // What a stopped ticket took from the shared files: kept when journalled, given back unless the
  // ticket is offered back below.
  std::vector<int32_t> offerts;
  for (const auto& t : a_offrir) offerts.push_back(static_cast<int32_t>(txt::val(t.first)));
  reserves_ticket::reprend_interrompues(offerts, en_attente, sortis);
  if (!inacheve && utilisable) {
    secoupure::ferme_journal_coupure();
    std::error_code ec;
    std::filesystem::remove(secoupure::chemin_journal(), ec);
    return;
  }
  std::sort(a_offrir.begin(), a_offrir.end());
  offre_ticket_suivant();
  // Those voided on the way forget their invoicing now.
  reprend_facturations();
}

void offre_ticket_suivant() {
  while (!a_offrir.empty()) {
    const auto [numero, legende] = a_offrir.front();
    a_offrir.erase(a_offrir.begin());
    const auto n = static_cast<int32_t>(txt::val(numero));
    std::vector<std::string> recupere;
    try {
      if (ticket_enregistre(n)) continue;
      recupere = ticket_recupere(numero);
    } catch (const std::exception&) {
      // The correction screen shows whatever was rebuilt; the entries stay for the next start.
    }
    // A ticket cut before its first sold line has nothing to give back: its number is voided,
    // unless the cut came before the number was given (its header is written first).
    if (ticket_sans_vente(recupere)) {
      reserves_ticket::reprend_ticket_offert(n, {});
      // A number voided already (its entries left open by a write that failed) is closed only.
      if (numero_donne(n) && !numero_annule::deja_annule(n, txt::left(legende, 10)))
        numero_annule::annule(n, numero_annule::raison_coupure);
      else
        secoupure::marque_ticket_coupure(numero, "V");
      continue;
    }
    boite_message::message(message_recuperation_debut + g.crlf + legende + message_recuperation_fin, 0);
    // Lines a full disk kept out of the journal: the cashier rings them up again.
    try {
      if (const std::string manque = secoupure::texte_lignes_manquantes(secoupure::lignes_manquantes(numero));
          !manque.empty())
        boite_message::message(manque, 0);
    } catch (const std::exception&) {
      // An entry that cannot be read tells nothing more: the ticket is offered as rebuilt.
    }
    reserves_ticket::reprend_ticket_offert(n, recupere);
    ui::ListBox& liste = ressources().List1;
    liste.clear();
    for (const std::string& l : recupere) liste.add_item(l);
    g.texte_travail.clear();
    CAISSE::montre_ecran_enregistre("editick");
    if (auto& r = ecran_vente::ecran().recupere_en_correction; r && g.texte_travail == "OK") r();
    return;
  }
}

}  // namespace coupure
