// Record layouts of the sales journal "W_CAI028.WDO" and of its extension "W_CSIS28.WDO",
// paired record for record: journal line n lies in record n + 1 of both files; record 1 of the
// journal holds the line count in `num_ticket`, record 1 of the extension the file stamp.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/base/rec.h"
#include "common/base/text.h"

struct enr_journal_ventes : rec::Record<enr_journal_ventes, 192> {
  std::string date;              // "dd-mm-yyyy"
  std::string heure;             // "hh:mm"
  std::string reference;
  std::string libelle;
  float quantite = 0;
  double montant = 0;
  float taux_tva = 0;
  std::string code;              // family letter, payment code, "#M#", "SCA", "ACH"
  std::string type;              // "L" or "T"
  std::string detail_reglement;  // payment list or "##FICA:nnnnnn##"
  int32_t num_ticket = 0;        // in record 1: the number of lines
  int32_t lien = 0;
  std::string marques;
  double prix_unitaire = 0;
  std::string fin_ligne = "\n\r";  // line feed then carriage return, in this order

  static constexpr auto layout() {
    using R = enr_journal_ventes;
    return rec::layout(rec::text(&R::date, 10), rec::text(&R::heure, 5),
                       rec::text(&R::reference, 15), rec::text(&R::libelle, 40),
                       rec::f32(&R::quantite), rec::f64(&R::montant), rec::f32(&R::taux_tva),
                       rec::text(&R::code, 3), rec::text(&R::type, 1),
                       rec::text(&R::detail_reglement, 28), rec::i32(&R::num_ticket),
                       rec::i32(&R::lien), rec::text(&R::marques, 56),
                       rec::f64(&R::prix_unitaire), rec::raw(&R::fin_ligne, 2));
  }
};
static_assert(enr_journal_ventes::layout().size() == 192);

struct enr_journal_ventes_ext : rec::Record<enr_journal_ventes_ext, 384> {
  std::string texte;
  int32_t zone_1 = 0;
  int32_t zone_2 = 0;
  int32_t zone_3 = 0;
  int32_t nombre_impressions = 0;
  int32_t zone_5 = 0;
  int32_t zone_6 = 0;
  std::string sceau;  // ten letters and digits, or "#OK#" when written without a seal
  std::string drapeau;

  static constexpr auto layout() {
    using R = enr_journal_ventes_ext;
    return rec::layout(rec::text(&R::texte, 332), rec::i32(&R::zone_1), rec::i32(&R::zone_2),
                       rec::i32(&R::zone_3), rec::i32(&R::nombre_impressions),
                       rec::i32(&R::zone_5), rec::i32(&R::zone_6), rec::text(&R::sceau, 27),
                       rec::text(&R::drapeau, 1));
  }
};
static_assert(enr_journal_ventes_ext::layout().size() == 384);

// True when the journal line `ligne` (its bytes as stored) closes a ticket: the one field the
// scans over the whole journal test on every line, compared in place.
inline bool ligne_de_total(std::string_view ligne) { return rec::span(ligne, &enr_journal_ventes::type) == "T"; }

// True for the label of a customer's credit settlement or of a depositor's payout,
// "(Regl:CREDIT:" and the amount: money received or paid out on an account, never a sale.
inline bool libelle_reglement_credit(std::string_view libelle) { return libelle.substr(0, 12) == "(Regl:CREDIT"; }
// What a line of the sales journal is; every reader of sales lines asks genre_ligne.
enum class GenreLigne {
  vente,              // an article line ("L") sold
  reglement_credit,   // "(Regl:CREDIT:" on a customer's ticket: money received on an earlier sale
  paiement_deposant,  // "(Regl:CREDIT:" on a ticket whose total is "ACH": money paid out to a depositor
  avoir,              // a line of the credit-note card "8888880000004"
  total,              // a ticket's total ("T")
  autre,              // any other record (blank, header)
};
inline constexpr std::string_view reference_avoir = "8888880000004";
inline constexpr std::string_view genre_paiement_deposant = "ACH";
// `code_total`: the payment code of the ticket's total when the reader knows it; without it a
// "(Regl:CREDIT:" line reads as a customer's settlement.
inline GenreLigne genre_ligne(std::string_view type, std::string_view libelle, std::string_view reference,
                              std::string_view code_total = {}) {
  const std::string_view t = type.substr(0, 1);
  if (t == "T") return GenreLigne::total;
  if (t != "L") return GenreLigne::autre;
  if (libelle_reglement_credit(libelle))
    return code_total.substr(0, 3) == genre_paiement_deposant ? GenreLigne::paiement_deposant
                                                              : GenreLigne::reglement_credit;
  const size_t fin = reference.find_last_not_of(' ');
  if (reference.substr(0, fin == std::string_view::npos ? 0 : fin + 1) == reference_avoir) return GenreLigne::avoir;
  return GenreLigne::vente;
}
inline GenreLigne genre_ligne(const enr_journal_ventes& l, std::string_view code_total = {}) {
  return genre_ligne(l.type, l.libelle, l.reference, code_total);
}
// True for a settlement or a payout: money on an account, never a sale nor a ticket of its own.
inline bool genre_sur_compte(GenreLigne g) {
  return g == GenreLigne::reglement_credit || g == GenreLigne::paiement_deposant;
}

// True for a sold line, the lines every report sums as sales: an article line ("L") that is not
// a settlement's or a payout's. `type` and `libelle` as stored or decoded.
inline bool est_ligne_vendue(std::string_view type, std::string_view libelle) {
  const GenreLigne g = genre_ligne(type, libelle, {});
  return g == GenreLigne::vente || g == GenreLigne::avoir;
}
inline bool est_ligne_vendue(const enr_journal_ventes& l) { return est_ligne_vendue(l.type, l.libelle); }
// The amount a settlement's label names after "(Regl:CREDIT:", 0 for any other label.
inline double credit_regle_libelle(std::string_view libelle) {
  return libelle_reglement_credit(libelle) && libelle.size() > 13 ? txt::val(libelle.substr(13)) : 0;
}

// What one ticket adds to the sales, gathered from its lines before its total is read: a credit
// settled on its lines is money received, not takings, and a ticket holding a settlement counts
// as no ticket (the day's report counts it so, and every report of tickets and takings with it).
class VenteDuTicket {
 public:
  // One line of the ticket (`type` and `libelle` as stored or decoded).
  void ligne(std::string_view type, std::string_view libelle) {
    if (!genre_sur_compte(genre_ligne(type, libelle, {}))) return;
    reglement_ = true;
    credit_ += credit_regle_libelle(libelle);
  }
  // Whether the ticket counts among the day's tickets.
  bool compte() const { return !reglement_; }
  // The ticket's takings out of its total.
  double chiffre(double total) const { return total - credit_; }

 private:
  bool reglement_ = false;
  double credit_ = 0;
};

// The hour a ticket counts in, from the time "hh:nn" of its first line (every report takes a
// ticket's hour there, as it takes its day): 0 to 23, a time of 24:xx being hour 0 of the
// ticket's day; -1 for a time that holds no hour or one past 24.
inline int heure_ticket(std::string_view heure) {
  if (heure.empty() || heure[0] < '0' || heure[0] > '9') return -1;
  int h = heure[0] - '0';
  if (heure.size() > 1 && heure[1] >= '0' && heure[1] <= '9') h = h * 10 + (heure[1] - '0');
  return h > 24 ? -1 : h % 24;
}
