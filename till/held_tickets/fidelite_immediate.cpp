#include "till/held_tickets/fidelite_immediate.h"

#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/framework/form97.h"
#include "common/keypads/calculatrice.h"
#include "common/stores/CAIS_INI.h"
#include "common/tillservices/CAISSE_services.h"
#include "till/sale_entry/reserves_ticket.h"
#include "till/sale_entry/vente.h"

namespace fidelite_immediate {

namespace {

double arrondi(double montant) { return txt::val(formate_montant(montant, g.format_montant)); }

bool confirme(const std::string& question) {
  g.msg_reponse = 4;
  g.msg_texte = question;
  ui::the<form97>().show_modal();
  return g.msg_reponse == 6;
}

// The family of the line: character 6 of parameter 1966; a blank or a letter outside A-T is "A".
std::string famille_deduction() {
  const std::string c = txt::mid(CAIS_INI::lit_parametre(1966), 6, 1);
  return c.size() == 1 && c[0] >= 'A' && c[0] <= 'T' ? c : "A";
}

// The entry of `taux` among the rates of the ticket, appended when absent; 0 when the list is full.
int rang_taux(double taux) {
  for (int i = 1; i <= g.nb_taux_presents; ++i)
    if (g.taux_presents[i] == taux) return i;
  if (g.nb_taux_presents + 1 >= static_cast<int>(g.taux_presents.size())) return 0;
  ++g.nb_taux_presents;
  g.taux_presents[g.nb_taux_presents] = taux;
  return g.nb_taux_presents;
}

// Empties the pot of the card as it stands now in the file (GES_CLI's locked update), so that
// what another post wrote to the card since it was loaded is kept; then in the card in memory.
// `sur_disque` gets the pot the file held (-1 when the card is not in the file). False when the
// file is busy or cannot be written (told): the pot is then left whole.
bool vide_cagnotte(int32_t client, double& sur_disque, reserves_ticket::Reserve& r) {
  sur_disque = -1;
  bool note = true;
  bool annonce = false;
  r.sorte = reserves_ticket::Sorte::cagnotte;
  r.index = client;
  const auto fait = GES_CLI::modifie_fiche_client(client, [&](enr_fiche& fiche) {
    sur_disque = txt::val(lit_sous_champ(fiche.zone_compte, compte_fiche::cumul_fidelite));
    r.montant = sur_disque;
    r.etat_avant = lit_sous_champ(fiche.zone_compte, compte_fiche::cumul_fidelite);
    r.etat_apres = std::string(10, ' ');
    // Noted before it is emptied: a till stopped before the ticket's end gives it back.
    if (sur_disque > 0) {
      note = reserves_ticket::annonce(r);
      if (!note) return false;
      annonce = true;
    }
    ecrit_sous_champ(fiche.zone_compte, compte_fiche::cumul_fidelite, std::string(10, ' '));
    return true;
  });
  if (!note) {
    boite_message::message(reserves_ticket::refus_annonce());
    return false;
  }
  if (fait != GES_CLI::Modification::ecrite && annonce) reserves_ticket::abandonne(r);
  if (fait == GES_CLI::Modification::echec) return false;
  ecrit_sous_champ(g.fiche_client.zone_compte, compte_fiche::cumul_fidelite, std::string(10, ' '));
  return true;
}

}  // namespace

std::string ligne_deduction(const std::string& libelle, double montant, const std::string& famille,
                            const std::string& segments) {
  const std::string texte = formate_montant(montant, g.format_montant);
  return txt::pad_right(txt::trim(libelle), 20) + "-" + txt::pad_left(texte, 8) + " " + famille +
         std::string(18, ' ') + "#>" + texte + "|" + " " + segments;
}

void verifie_si_fidelite_immediate() {
  if (g.rang_client_ticket == 0) return;
  const std::string regle = CAIS_INI::lit_parametre(1948);
  if (txt::mid(regle, 1, 1) == "0" || txt::mid(regle, 3, 1) != "2") return;
  const double cagnotte = txt::val(lit_sous_champ(g.fiche_client.zone_compte, compte_fiche::cumul_fidelite));
  if (cagnotte < txt::val(txt::mid(regle, 10, 10))) return;

  const double taux_offre = txt::val(txt::left(CAIS_INI::lit_parametre(1949), 10));
  double montant = arrondi(cagnotte * taux_offre / 100);
  // An empty or negative pot has nothing to give: a line would add to the ticket.
  if (montant <= 0) return;
  if (!confirme("ON|Vous disposez d'une cagnotte de " + formate_montant(montant, g.format_montant) + " " +
                g.devise_libelle + ", voulez vous l'utiliser ?" + g.crlf +
                "Attention, ce ticket ne pourra pas faire l'objet d'un éventuel avoir !"))
    return;
  if (montant > g.total_ticket) {
    if (!confirme("Attention, la cagnotte est supérieure à votre ticket la différence sera perdue, confirmez ?"))
      return;
    montant = g.total_ticket;
    // A ticket of 0 or less has nothing to lower: the pot stays for another ticket.
    if (montant <= 0) return;
  }

  // The pot first: a deduction is granted only once the pot is gone from the card, and never
  // beyond what the card still held (another post may have spent part of it meanwhile).
  double sur_disque = 0;
  reserves_ticket::Reserve pot;
  if (!vide_cagnotte(g.rang_client_ticket, sur_disque, pot)) return;
  if (sur_disque >= 0) {
    const double reste = arrondi(sur_disque * taux_offre / 100);
    if (reste < montant) montant = reste;
    if (montant <= 0) {
      if (sur_disque > 0) reserves_ticket::rend(pot);  // too small to lower the ticket: it stays the card's
      return;
    }
  }

  const std::string famille = famille_deduction();
  const double taux = g.tab_taux_tva[static_cast<size_t>(famille[0] - 'A')];
  if (const int i = rang_taux(taux); i != 0) {
    const int decimales = CAISSE::decimales_format(g.format_montant);
    const double base = arrondi(montant / (1 + taux / 100));
    const double taxe = money::round(montant - base, decimales);
    g.cumul_tva_base[i] -= base;
    g.cumul_tva_taxe[i] -= taxe;
  }

  const std::string segments = g.suffixe_ligne;
  g.suffixe_ligne.clear();
  // The total before the line: a journal failure reported by the line then leaves no line
  // shown without its deduction.
  g.total_ticket = money::round(g.total_ticket - montant, CAISSE::decimales_format(g.format_montant));
  const int avant = reserves_ticket::nombre_lignes_ticket();
  vente::ajoute_ligne_ticket_1_2(ligne_deduction(CAIS_INI::lit_parametre(1967), montant, famille, segments));
  // The pot the card held goes back to it when the ticket is not journalled.
  if (sur_disque > 0) reserves_ticket::note_cagnotte(pot, reserves_ticket::ligne_ticket(avant));
}

}  // namespace fidelite_immediate
