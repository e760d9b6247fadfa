/*
 * Adds up the sales journal between two dates and prints the totals as a receipt. The walk must
 * end before the sections are printed, since they read the totals it leaves in t_. For a ticket,
 * ligne_ticket sums the counted lines and total_ticket compares that sum with the recorded total,
 * putting any gap into the first family. The dates, family letters and payment codes come from g,
 * and the tax section also works through arrays there.
 */
#include "common/documents/recap_periode.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/documents/GES_FACT.h"
#include "common/documents/IMP_LIST.h"
#include "common/documents/parcours_tickets.h"
#include "common/documents/rapport_outils.h"
#include "common/framework/Module8.h"
#include "common/framework/mod_infobiul.h"
#include "common/peripherals/ges_usb.h"
#include "common/stores/m_switchi.h"

namespace IMP_LIST {

namespace {

using rapport::blanc;
using rapport::ligne;
using rapport::montant;
using rapport::R;

constexpr int compte_max = 32767;

// A table or cover count that would pass its 16-bit limit is left as it is.
void ajoute_compte(int& compte, double x) {
  // The limit itself is accepted: 32766 plus 1 gives 32767, and one more is refused.
  const double v = std::nearbyint(compte + x);
  if (std::fabs(v) <= compte_max) compte = static_cast<int>(v);
}

struct TotauxPeriode {
  std::array<double, 20> familles{};
  double periode = 0;
  long tickets = 0;
  std::array<double, 21> vendeurs{};
  rapport::Reglements reglements;
  double avoirs_emis = 0, avoirs_utilises = 0;
  double remises = 0, majorations = 0;
  double entrees = 0, sorties = 0;
  double credits_regles = 0;
  int tables = 0, couverts = 0;
};

class Recap {
 public:
  void imprime() {
    sw136_ = m_switchi::lit_switch(136) == 1;
    const bool journal = CAISSE::ouvre_journal();
    if (!journal) mod_infobiul::affiche_bulle(CAISSE::erreur_journal(), "1");
    journal_ = std::make_unique<rapport::LectureBlocs>(CAISSE::fichier_journal().path(), 192);
    debut_ = rapport::cle(g.date_debut_etat);
    fin_ = rapport::cle(g.date_fin_etat);

    rapport::entete_rapport([this](const std::string& t) { ligne(t); });

    // With no journal the walk covers 0 lines, and the report still prints, with empty totals.
    n_ = journal ? CAISSE::nombre_lignes_journal() : 0;
    Module8::ouvre_barre_progression_simple(n_);
    parcourt();
    sections();
    Module8::ferme_barre_progression();
  }

 private:

  void parcourt() {
    rapport::ParcoursTickets p;
    p.progression = Module8::avance_barre_progression_simple;
    p.commence = [this](const enr_journal_ventes& l, long) {
      const std::string d = rapport::cle(l.date);
      // Both end dates are included. The comparison needs the year-first keys: as day-first text,
      // dates would not sort in order.
      return d >= debut_ && d <= fin_ && !txt::trim(l.libelle).empty();
    };
    // The lines go first because total_ticket needs their finished sum.
    p.ticket = [this](const rapport::TicketJournal& t) {
      double somme = 0;
      VenteDuTicket vente;
      for (const enr_journal_ventes& l : t.lignes) {
        ligne_ticket(l, somme);
        vente.ligne(l.type, l.libelle);
      }
      // A journal that ends inside the ticket: its lines are counted, no total is made up.
      if (t.ligne_total != 0) total_ticket(t.total, somme, vente.compte());
    };
    rapport::parcourt_tickets(*journal_, n_, p);
  }

  void ligne_ticket(const enr_journal_ventes& l, double& somme) {
    std::string genre = rapport::genre(l);
    // A kind starting with "#" is counted as family A, provided that "A" is among the counted
    // letters.
    if (genre[0] == '#') genre = "A  ";
    if (txt::pad_right(l.reference, 15) == txt::pad_right("8888880000004", 15))
      (l.montant >= 0 ? t_.avoirs_emis : t_.avoirs_utilises) += l.montant;
    // A settlement joins the ticket's sum but not the sales. Without it, a ticket that only
    // settles 50.00 would show a gap of 50.00, which total_ticket would add to the first family.
    if (rapport::reglement_credit(l.libelle)) {
      const double v = rapport::credit_regle(l.libelle);
      t_.credits_regles += v;
      somme += v;
    }
    if (rapport::vente_comptee(l, genre)) {
      somme += l.montant;
      t_.familles[rapport::famille(genre)] += l.montant;
      t_.periode += l.montant;
      const double vendeur = txt::val(txt::left(l.marques, 2));
      // A number outside 0 to 20 is given to no seller, but the sale stays in the family and
      // period totals.
      if (vendeur >= 0 && vendeur <= 20) t_.vendeurs[static_cast<int>(vendeur)] += l.montant;
    }
  }

  // `compte`: whether the ticket counts among the tickets (VenteDuTicket).
  void total_ticket(const enr_journal_ventes& l, double somme, bool compte) {
    const std::string genre = rapport::genre(l);
    const bool mouvement = genre == "SCA";
    // If the counted lines make 30.00 and the total says 28.00, -2.00 goes to family 0 and to the
    // period, so both agree with the recorded totals. Cash movements have no sold lines to
    // compare.
    if (!mouvement && rapport::ecart(l.montant, somme)) {
      t_.familles[0] += l.montant - somme;
      t_.periode += l.montant - somme;
    }
    if (const int p = txt::instr(l.marques, "#N"); sw136_ && p > 0) {
      ajoute_compte(t_.tables, 1);
      // The covers are the three characters that start five after the "#" of the mark.
      ajoute_compte(t_.couverts, txt::val(txt::mid(l.marques, p + 5, 3)));
    }
    if (!mouvement) {
      // The sign on the total line tells the two apart: positive is a discount, negative a
      // surcharge, stored as a positive amount.
      if (l.prix_unitaire > 0) t_.remises += l.prix_unitaire;
      else t_.majorations += std::fabs(l.prix_unitaire);
    }
    if (genre == "ESP" || mouvement) caisse(l.montant);
    // A cash movement is no ticket, nor is a credit settlement, as on the day's report.
    if (!mouvement && compte) ++t_.tickets;
    // A ticket paid in several modes is split by its payment text, and its cash part goes to the
    // drawer here; any other total goes whole to the slot of its kind.
    if (genre == "#M#") {
      const std::string texte = rapport::texte_reglement(l);
      bool trouve = false;
      const double v = rapport::part_especes(texte, trouve);
      if (trouve) caisse(v);
      rapport::ventile_parties(texte, l.montant, t_.reglements);
    } else {
      t_.reglements.ajoute(rapport::emplacement(genre), l.montant);
    }
  }

  // Money going out keeps its minus sign, so it prints as a negative amount.
  void caisse(double x) { (x >= 0 ? t_.entrees : t_.sorties) += x; }

  void sections() {
    rapport::imprime_familles(t_.familles, nullptr);
    ligne(std::string(21, ' ') + std::string(10, '-'));
    ligne("Total de la période. " + R(montant(t_.periode), 10));
    blanc();
    std::string tickets = "Tickets " + R(rapport::fixe(static_cast<double>(t_.tickets), 0), 4) + " / Moyenne ";
    // The average is left out when there is no ticket, which also avoids dividing by zero.
    if (t_.periode != 0 && t_.tickets != 0) tickets += R(montant(t_.periode / t_.tickets), 8);
    ligne(tickets + "\n");
    blanc();
    rapport::imprime_reglements(t_.reglements);
    if (m_switchi::lit_switch(6) != 0) rapport::imprime_vendeurs(t_.vendeurs);
    if (sw136_) {
      blanc();
      ligne("Nb de tables        :" + R(montant(t_.tables), 10));
      ligne("Nb de couverts      :" + R(montant(t_.couverts), 10));
    }
    if (t_.avoirs_emis != 0 || t_.avoirs_utilises != 0) {
      blanc();
      ligne("****** Gestion des Avoirs *****");
      ligne("Avoirs émis         :" + R(montant(t_.avoirs_emis), 10));
      ligne("Paiments avoirs     :" + R(montant(t_.avoirs_utilises), 10));
    }
    rapport::imprime_remises(t_.remises, t_.majorations);
    blanc();
    ligne(rapport::pointille("Entrées Caisse") + " " + R(montant(t_.entrees), 10));
    ligne(rapport::pointille("Sorties Caisse") + " " + R(montant(t_.sorties), 10));
    blanc();
    ligne("*******  " + g.libelle_taxe + " Collectée  *******");
    taxes();
    blanc();
    ligne(rapport::pointille("Crédits accordés") + " " +
          R(montant(t_.reglements.totaux[std::min(g.nombre_codes_reglement + 1, rapport::nombre_emplacements - 1)]), 10));
    ligne(rapport::pointille("Règlement Crédits") + " " + R(montant(t_.credits_regles), 10));
    for (int k = 0; k < g.ticket_sauts_avant_coupe; ++k) blanc();
    ges_usb::fin_impression();
    g.sous_titre_etat.clear();
  }

  void taxes() {
    // regroupe_taux_tva takes no argument: the family totals must be in g before the call, and the
    // result is read from index 1.
    for (int f = 0; f < 20; ++f) g.tab_montants_list[f] = t_.familles[f];
    IMP_LIST::regroupe_taux_tva();
    for (int k = 1; k <= g.nb_taux_regroupes; ++k) {
      const double total = g.montants_regroupes[k], taux = g.taux_regroupes[k];
      // A total of 120.00 at 20% gives a base of 100.00. The tax is the difference, 20.00, and not
      // a second rounding, so the two add up to the total.
      const double base = rapport::arrondi(total / (taux / 100 + 1));
      if (base == 0) continue;
      char t[32];
      std::snprintf(t, sizeof t, "%05.2f", taux);
      ligne("Ht:" + R(montant(base), 9) + "  (" + t + "%) " + R(montant(total - base), 8));
    }
  }

  bool sw136_ = false;
  long n_ = 0;
  std::string debut_, fin_;
  TotauxPeriode t_;
  std::unique_ptr<rapport::LectureBlocs> journal_;
};

}  // namespace

// A new Recap per call starts all totals from zero.
void edite_recap_periode() { Recap().imprime(); }

}  // namespace IMP_LIST
