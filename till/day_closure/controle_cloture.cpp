#include "till/day_closure/controle_cloture.h"

#include <string>
#include <utility>
#include <vector>

#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/integrity/Modclclry.h"
#include "common/startup/CAISSE_demarrage.h"
#include "common/documents/rapport_outils.h"
#include "common/tillservices/CAISSE_services.h"

namespace controle_cloture {

namespace {

std::string cle(const std::string& date) { return CAISSE::date_aaaammjj(date); }

// Line k of the journal open on channel 8, read without the writers' lock.
enr_journal_ventes ligne(long k) { return enr_journal_ventes::read(CAISSE::fichier_journal(), k + 1); }

void ajoute_especes(Bilan& b, double montant) {
  if (montant >= 0) b.entrees += montant;
  else b.sorties += montant;
}

// The latest closure tag strictly before the day: the text from its date on ("" when none).
std::string derniere_etiquette(long n, const std::string& cle_jour, const std::function<void()>& avance) {
  std::string retenue, cle_retenue;
  for (long k = 1; k <= n; ++k) {
    if (avance) avance();
    const enr_journal_ventes l = ligne(k);
    if (l.type != "T") continue;
    const std::string texte = enr_journal_ventes_ext::read(CAISSE::fichier_complement(), k + 1).texte;
    const int p = txt::instr(texte, "~X=SOL");
    if (p == 0) continue;
    const std::string d = txt::mid(texte, p + 6, 10);
    const std::string k_d = cle(d);
    if (k_d < cle_jour && k_d > cle_retenue) {
      cle_retenue = k_d;
      retenue = txt::trim(txt::mid(texte, p + 6));
    }
  }
  return retenue;
}

// Total lines without payment code get "XXX", under the lock, unless another post wrote one
// meanwhile; the payment code is sealed, so each is resealed.
void marque_sans_code(const std::vector<long>& lignes) {
  CAISSE::EcritureJournal e;
  if (!e.ok()) return;
  bool ecrit = false;
  for (const long k : lignes) {
    enr_journal_ventes l = e.lit_ligne(k);
    if (l.type != "T" || !txt::trim(l.code).empty()) continue;
    l.code = "XXX";
    ecrit = Modclclry::reecrit_ligne_scellee(e, k, l) || ecrit;
  }
  if (ecrit) e.termine();
}

// The journal ending on a line cut inside its record (a write a power cut tore): the ticket whose
// lines lead to it ("Ticket n° 12 du 05-03-2024 coupé (lignes 9 à 11)"), or the line alone
// ("Ligne 11 coupée"); "" when the journal ends whole.
std::string ticket_coupe(long n) {
  if (n < 1 || !CAISSE::derniere_ligne_coupee()) return {};
  long debut = n;
  const enr_journal_ventes avant = n > 1 ? ligne(n - 1) : enr_journal_ventes{};
  const auto du_ticket = [&](const enr_journal_ventes& l) {
    return txt::trim(l.type) != "T" && l.num_ticket == avant.num_ticket &&
           txt::left(l.date, 10) == txt::left(avant.date, 10);
  };
  while (debut > 1 && du_ticket(ligne(debut - 1))) --debut;
  if (debut == n) return "Ligne " + std::to_string(n) + " coupée";
  return "Ticket n° " + std::to_string(avant.num_ticket) + " du " + txt::left(avant.date, 10) + " coupé (lignes " +
         std::to_string(debut) + " à " + std::to_string(n) + ")";
}

}  // namespace

Bilan analyse(const std::string& date, const std::function<void(long)>& debut,
              const std::function<void()>& avance) {
  Bilan b;
  const std::string cle_jour = cle(date);
  const int decimales = CAISSE::decimales_format(g.format_montant);
  // Both passes read as the reports do; only the repair of blank codes takes the writers' lock,
  // so the sales of other posts wait for no scan.
  if (!CAISSE::ouvre_journal()) {
    b.erreur = "Le journal des ventes n'a pas pu être lu : " + CAISSE::erreur_journal();
    return b;
  }
  const long n = CAISSE::nombre_lignes_journal();
  // A read refused by the share gives blanks, which would count as no ticket.
  if (std::string e = CAISSE::lecture_journal_impossible(); !e.empty()) {
    b.erreur = std::move(e);
    return b;
  }
  if (debut) debut(n);
  b.ticket_coupe = ticket_coupe(n);

  std::string s = derniere_etiquette(n, cle_jour, avance);
  // A closure recorded after the latest tag (a power cut took its tag, written last): the slot's
  // mark of that day holds its balance, else the day closes with none.
  if (const std::string close = CAISSE::derniere_cloture();
      !close.empty() && cle(close) < cle_jour && (txt::trim(s).empty() || cle(close) > cle(txt::left(s, 10)))) {
    const std::string slot = Modclclry::lit_valeur_cachee(17, 5, 35);
    s = txt::starts_with(slot, "---") && txt::mid(slot, 4, 10) == close ? txt::trim(txt::mid(slot, 4))
                                                                        : close + "0.00|";
  }
  if (txt::trim(s).empty()) s = txt::pad_right(CAISSE::derniere_cloture(), 10) + "0.00|";
  b.derniere_date = txt::left(s, 10);
  b.report = money::round(txt::val(txt::mid(s, 11)), decimales);
  const std::string cle_l = cle(b.derniere_date);

  std::vector<long> sans_code;
  for (long k = n; k >= 1; --k) {
    if (avance) avance();
    enr_journal_ventes l = ligne(k);
    if (txt::left(l.date, 10) == date) b.premiere_ligne = k;
    if (l.type != "T") continue;
    if (txt::left(l.date, 10) == date) {
      if (txt::trim(l.code).empty()) {
        l.code = "XXX";
        sans_code.push_back(k);
      }
      if (b.premiere == 0 || k < b.premiere) b.premiere = k;
      if (k > b.derniere) b.derniere = k;
      if (l.code == "XXX") ++b.sans_mode;
      if (l.code != "SCA") {
        ++b.tickets;
        if (l.montant == 0) ++b.tickets_zero;
        if (l.montant < 0) ++b.avoirs;
      }
      if (l.code == "SCA" || l.code == "ESP") {
        ajoute_especes(b, l.montant);
        ++b.mouvements;
      }
      if (l.code == "#M#") {
        // As the Z reads it: a blank payment text is all cash.
        bool trouve = false;
        const double especes = rapport::part_especes(rapport::texte_reglement(l), trouve);
        if (trouve) ajoute_especes(b, especes);
      }
    }
    const std::string k_d = cle(l.date);
    if (k_d > cle_l && k_d < cle_jour && b.non_cloturees.find(l.date + "/") == std::string::npos) {
      b.non_cloturees = l.date + "/" + b.non_cloturees;
      if (b.non_cloturees.size() > longueur_max_non_cloturees) b.non_cloturees.resize(longueur_max_non_cloturees);
    }
  }
  if (std::string e = CAISSE::lecture_journal_impossible(); !e.empty()) {
    Bilan refuse;
    refuse.erreur = std::move(e);
    return refuse;
  }
  if (!sans_code.empty()) marque_sans_code(sans_code);
  b.entrees = money::round(b.entrees, decimales);
  b.sorties = money::round(b.sorties, decimales);
  return b;
}

std::string texte_tickets_ouverts(const std::vector<postes_actifs::TicketOuvert>& ouverts) {
  return "Ticket ouvert sur " + postes_actifs::noms(ouverts) +
         " : validez-le ou mettez-le en attente sur ce poste (relancez un poste arrêté), puis relancez la clôture.";
}

Attente attente() {
  Attente a;
  // The tidying leaves its count in the work text, which holds the checks' answer meanwhile.
  const std::string travail = g.texte_travail;
  CAISSE::verifie_tables_attente();
  a.ouverts = postes_actifs::tickets_ouverts();
  a.nombre = static_cast<long>(txt::val(g.texte_travail)) + static_cast<long>(a.ouverts.size());
  g.texte_travail = travail;
  return a;
}

Refus refus(const Bilan& b, const Attente& a) {
  Refus r;
  r.lecture = b.erreur;
  if (!b.ticket_coupe.empty())
    r.coupe = b.ticket_coupe + " en fin de journal : réparez la dernière ligne du journal (Menu Outils).";
  if (!a.ouverts.empty())
    r.attente = texte_tickets_ouverts(a.ouverts);
  else if (a.nombre != 0)
    r.attente = "Vous ne pouvez pas clôturer votre caisse avec des tickets ou des tables en attente";
  if (b.sans_mode != 0) r.sans_mode = "Vous devez préciser le mode de reglement des tickets dans la liste des tickets";
  if (!b.non_cloturees.empty())
    r.non_cloturees = "Dates non cloturées : " + b.non_cloturees.substr(0, b.non_cloturees.size() - 1);
  return r;
}

std::string Refus::premier() const {
  for (const std::string* t : {&lecture, &coupe, &attente, &sans_mode, &non_cloturees})
    if (!t->empty()) return *t;
  return {};
}

}  // namespace controle_cloture
