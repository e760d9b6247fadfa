#include "till/quotes_pressing/pressing_suivi.h"

#include <algorithm>
#include <cctype>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/keypads/calculatrice.h"
#include "till/held_tickets/depot_pressing.h"
#include "till/quotes_pressing/devis_transfert.h"

namespace pressing_suivi {

std::string periode(int annee, int mois) { return txt::zeros(annee % 100, 2) + txt::zeros(mois, 2); }

bool correspond(const Recherche& r, const enr_journal_ventes_ext& e) {
  if (e.drapeau == "A") return false;
  switch (r.genre) {
    case Recherche::Genre::bordereau:
      return e.zone_6 == r.bordereau;
    case Recherche::Genre::nom: {
      if (e.drapeau == "F") return false;
      const std::string texte = txt::ucase(e.texte);
      const std::string debut = txt::ucase(r.debut);
      return txt::instr(texte, "#N" + debut) > 0 || txt::instr(texte, "#P" + debut) > 0;
    }
    case Recherche::Genre::client:
      return e.drapeau != "F" && e.zone_2 == r.client;
  }
  return false;
}

Issue parcourt(const Recherche& r, const dates::Date& depuis, int limite,
               const std::function<Affichage(const std::string&, long, const enr_journal_ventes_ext&)>& montre,
               const std::function<int()>& lignes_montrees) {
  int annee = depuis.year, mois = depuis.month;
  bool trouve = false;
  for (int n = 0; n < mois_recherches; ++n) {
    const std::string p = periode(annee, mois);
    recfile::File f;
    bool montre_ce_mois = false;
    if (depot_pressing::ouvre_depot_pressing(f, p)) {
      const long nombre = std::min<long>(rec::get(f.read(1), &enr_journal_ventes_ext::zone_6), f.count() - 1);
      for (long k = 1; k <= nombre; ++k) {
        const enr_journal_ventes_ext e = enr_journal_ventes_ext::read(f, k + 1);
        if (!correspond(r, e)) continue;
        const Affichage a = montre(p, k, e);
        if (a == Affichage::plein) return Issue::trop;
        if (a == Affichage::montre) montre_ce_mois = trouve = true;
      }
    }
    if (montre_ce_mois) break;
    if (lignes_montrees() > limite) return Issue::trop;
    if (--mois == 0) {
      mois = 12;
      --annee;
    }
  }
  return trouve ? Issue::trouve : Issue::rien;
}

long bordereau_scanne(const std::string& code, const std::string& prefixe) {
  std::string c = txt::trim(code);
  const bool chiffres = !c.empty() && std::all_of(c.begin(), c.end(), [](unsigned char x) { return std::isdigit(x); });
  // An EAN-13 as the scanner reads it: a leading "0" (or not), the 11 digits, the check digit.
  if (chiffres && c.size() == 13 && c[0] == '0') c = c.substr(1, 11);
  else if (chiffres && c.size() == 12) c = c.substr(0, 11);
  if (prefixe.empty() || txt::left(c, 3) != txt::left(prefixe, 3)) return -1;
  return static_cast<long>(txt::val(txt::mid(c, 4, 9)));
}

std::string cle_ligne(const std::string& periode, const std::string& famille, long k) {
  return txt::left(periode, 4) + txt::pad_right(txt::left(famille, 1), 1) + std::to_string(k);
}

Cle lit_cle(const std::string& cle) {
  return {txt::left(cle, 4), txt::mid(cle, 5, 1), static_cast<long>(txt::val(txt::mid(cle, 6)))};
}

std::string ligne_collecte(const std::string& libelle, double prix, const std::string& famille,
                           const std::string& reference) {
  return transfert_ticket::ligne_ticket(libelle, prix, famille,
                                        formate_montant(prix, g.format_montant) + " #Q1 #R" + reference);
}

}  // namespace pressing_suivi
