#include "till/restaurant/gere_tables.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "common/base/cp1252.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/documents/GES_FACT.h"
#include "common/framework/form97.h"
#include "common/peripherals/icc.h"
#include "common/restaurant/plan_mod.h"
#include "common/stores/m_switchi.h"
#include "common/tillservices/CAISSE_services.h"
#include "till/held_tickets/attente.h"
#include "till/restaurant/plaat.h"
#include "till/restaurant/plant.h"
#include "till/sales_companions/sepatic.h"
#include "till/ticket/courant.h"
#include "till/ticket/ecran_vente.h"

namespace {

using boite_message::message;
using etapes::etape;

constexpr const char* kGereTablesImpression = "A_CLOTURER";

void appelle(const std::function<void()>& f) {
  if (f) f();
}

void spool_cuisine_tables() {
  if (g.mode_vente_rapide != 1) return;
  if (auto& s = ecran_vente::ecran().imprime_spool_cuisine) etape([&] { s(); });
}

void touche_reglement(int index) { ecran_vente::fait(ecran_vente::ecran().touche_reglement, index); }

long ligne_total_ticket(int32_t numero, const std::string& date) {
  const auto& ligne = ecran_vente::ecran().ligne_total_ticket;
  return ligne ? ligne(numero, date) : 0;
}

bool table_du_plan(const std::string& table) {
  const std::string liste = g.liste_tables_plan;
  const std::string cherche = table + "|";
  for (size_t i = 0; i + cherche.size() <= liste.size(); i += 4)
    if (liste.compare(i, cherche.size(), cherche) == 0) return true;
  return false;
}

// Puts the ticket in progress aside before the plan opens. False when the plan must not open:
// a table outside the plan, a hold cancelled or not written (the ticket then stays on screen).
bool met_ticket_de_cote() {
  if (!txt::trim(g.numero_table).empty()) {
    if (!table_du_plan(g.numero_table)) {
      message(gere_tables::texte_table_invalide);
      return false;
    }
    g.texte_travail = g.numero_table;
    // An open ticket goes onto its table, with its number: taken now when it has none yet.
    const bool numerote =
        txt::val(ticket::courant().numero_texte()) != 0 || (g.ticket_vide == 0 && ecran_vente::numero_ticket() != 0);
    if (g.total_ticket == 0 && !numerote) return true;
    g.msg_texte.clear();
    appelle(ecran_vente::ecran().ajoute_attente_resto);
    if (g.msg_texte != attente::annulation) return true;
    g.msg_texte.clear();
    return false;
  }
  if (g.total_ticket == 0) return true;
  g.texte_travail = gere_tables::nom_attente_horaire(dates::now());
  // The name proposed for the hold; a ticket recalled from a hold keeps the name it had.
  const bool propose = g.nom_attente_rappele.empty();
  if (propose) g.nom_attente_rappele = g.texte_travail;
  g.msg_texte.clear();
  appelle(ecran_vente::ecran().ajoute_liste_attente);
  // A hold that asked no name (a seller's or a card's) leaves the proposal unused.
  if (propose && g.nom_attente_rappele == g.texte_travail) g.nom_attente_rappele.clear();
  if (g.msg_texte != attente::annulation) return true;
  g.msg_texte.clear();
  return false;
}

// The first line of the waiting mark of `table`, the mark deleted; false without a mark.
bool prend_marque_attente(const std::string& table, std::string& ligne) {
  const std::string chemin = fichier_donnees(gere_tables::nom_marque_attente(table));
  std::error_code ec;
  if (!std::filesystem::exists(chemin, ec)) return false;
  recfile::note_lecture(chemin);
  std::ifstream in(chemin, std::ios::binary);
  std::getline(in, ligne);
  in.close();
  if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
  ligne = cp1252::utf8_or_decode(ligne);
  std::filesystem::remove(chemin, ec);
  return true;
}

void reglement_table() {
  std::string ligne;
  if (!prend_marque_attente(g.table_choisie, ligne)) return;
  g.texte_travail = ligne;
  if (g.journal_tables_resto != 0) etape([] { CAISSE::ecrit_journal_jour(g.table_choisie + " - Demande Impression"); });
  const std::string date = txt::mid(ligne, 8, 10);
  const auto numero = static_cast<int32_t>(txt::val(txt::mid(ligne, 26, 5)));
  long k = 0;
  if (numero != 0 && CAISSE::ouvre_journal()) k = ligne_total_ticket(numero, date);
  else if (numero != 0) message(CAISSE::erreur_journal());
  if (k != 0) {
    g.ligne_ticket_choisi = static_cast<int32_t>(k);
    appelle(ecran_vente::ecran().modifie_reglement_ticket);
    if (m_switchi::lit_switch(171) == 0) {
      g.date_document = date;
      g.num_ticket_document = numero;
      etape([] { GES_FACT::imprime_ticket(); });
    }
  }
  g.total_ticket = 0;
}

void rappelle_table(const std::string& reponse, const std::string& detail) {
  ui::Label& demande = ressources().trans_mess;
  const std::string table = txt::trim(txt::mid(reponse, 6, 5));
  g.texte_travail = table;
  g.numero_table = table;
  appelle(ecran_vente::ecran().recupere_resto);
  g.texte_travail.clear();
  const bool imprime = demande.caption() == kGereTablesImpression;
  const bool repartit = g.table_a_repartir == -1;
  // Nothing came back (another post took the table): nothing to pay, print or mark.
  if (ticket::courant().rappel().empty()) {
    demande.set_caption("");
    g.table_a_repartir = 0;
    return;
  }
  if (detail == "#REPARTREG#") {
    touche_reglement(3);
    return;
  }
  if (!imprime) return;

  std::string marque = "Table : " + g.table_choisie;
  std::string reference;
  for (const std::string& l : ticket::courant().rappel()) {
    if (!txt::starts_with(l, "#numti")) continue;
    marque = l;
    reference = txt::mid(l, 8, 10) + ":" + txt::mid(l, 26, 5);
    break;
  }
  demande.set_caption("");
  g.table_a_repartir = 0;
  if (!repartit) {
    std::string erreur;
    const std::string octets = cp1252::encode(marque) + "\r\n";
    if (attente::publie(gere_tables::nom_marque_attente(g.table_choisie), octets, false, erreur).empty()) {
      message("La table " + g.table_choisie + " n'a pas pu être marquée en attente de règlement : " + erreur +
              g.crlf + "Le ticket reste à l'écran.");
      return;
    }
  }
  touche_reglement(9);
  if (repartit && !reference.empty()) {
    g.titre_dialogue = reference;
    ui::the<sepatic>().show_modal();
    // The bill is recorded and shared out: the sales screen is left empty as before the table
    // came back, not on the bill's pending total.
    appelle(ecran_vente::ecran().vide_ticket);
  }
}

void nouvelle_table(const std::string& reponse, const std::string& detail) {
  g.texte_travail.clear();
  // The table is claimed before a bill starts on it: of two posts opening it at once, the
  // second is told, and a table held meanwhile is recalled rather than opened twice.
  const std::string table = attente::numero_table(txt::mid(reponse, 6, 3));
  if (const std::string refus = attente::prend_table(table, attente::Prise::ouverture); !refus.empty()) {
    message(refus);
    return;
  }
  if (!txt::trim(detail).empty()) {
    ticket::courant().choisit_table(gere_tables::table_nouvelle(reponse, detail));
  } else {
    ticket::courant().choisit_table(txt::pad_right("#N" + txt::mid(reponse, 6, 3), 7));
    appelle(ecran_vente::ecran().demande_numero_table);
  }
  ticket::courant().choisit_table(txt::left(txt::pad_right(g.table_courante, 7), 7));
  g.numero_table = txt::mid(g.table_courante, 3, 3);
  etape([&] {
    const ecran_vente::Ecran& e = ecran_vente::ecran();
    appelle(e.affiche_table);
    if (g.mode_planning_resto != 0 && e.affiche_table_client)
      e.affiche_table_client(plan_mod::nom_carte_planning(g.numero_table));
  });
  spool_cuisine_tables();
}

}  // namespace

namespace gere_tables {

std::string nom_attente_horaire(const dates::DateTime& t) {
  return "Attente - " + txt::zeros(t.hour, 2) + "H" + txt::zeros(t.minute, 2) + " - " +
         txt::zeros(t.hour * 3600L + t.minute * 60L + t.second, 5);
}

std::string table_nouvelle(const std::string& reponse, const std::string& couverts) {
  const std::string c = txt::left(txt::zeros(std::lround(txt::val(couverts)), 1) + "    ", 2);
  return txt::left(txt::pad_right("#N" + txt::mid(reponse, 6, 3), 5), 5) + c;
}

std::string nom_marque_attente(const std::string& table) { return "W_ZZ_" + attente::numero_table(table) + ".zXz"; }

void gere_tables_resto() {
  spool_cuisine_tables();
  if (!met_ticket_de_cote()) return;

  g.texte_travail.clear();
  if (g.mode_planning_resto != 0) ui::the<plaat>().show_modal();
  else ui::the<plant>().show_modal();

  const std::string reponse = g.texte_travail;
  const std::string detail = g.titre_dialogue;
  if (txt::trim(reponse).empty()) return;
  const std::string action = txt::left(reponse, 5);
  if (action == "#REG#") reglement_table();
  else if (action == "#APP#") rappelle_table(reponse, detail);
  else nouvelle_table(reponse, detail);
}

}  // namespace gere_tables
