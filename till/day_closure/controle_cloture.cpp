#include "till/day_closure/controle_cloture.h"

#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/documents/IMP_LIST.h"
#include "common/stores/CAIS_INI.h"
#include "common/tillservices/CAISSE_services.h"

namespace controle_cloture {

namespace {

std::string cle(const std::string& date) { return CAISSE::date_aaaammjj(date); }

void ajoute_especes(Bilan& b, double montant) {
  if (montant >= 0) b.entrees += montant;
  else b.sorties += montant;
}

// The latest closure tag strictly before the day: the text from its date on ("" when none).
std::string derniere_etiquette(CAISSE::EcritureJournal& e, long n, const std::string& cle_jour,
                               const std::function<void()>& avance) {
  std::string retenue, cle_retenue;
  for (long k = 1; k <= n; ++k) {
    if (avance) avance();
    const enr_journal_ventes l = e.lit_ligne(k);
    if (l.type != "T") continue;
    const std::string texte = e.lit_complement(k).texte;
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

}  // namespace

Bilan analyse(const std::string& date, const std::function<void(long)>& debut,
              const std::function<void()>& avance) {
  Bilan b;
  const std::string cle_jour = cle(date);
  const int decimales = CAISSE::decimales_format(g.format_montant);
  CAISSE::EcritureJournal e;
  if (!e.ok()) {
    b.erreur = "Le journal des ventes n'a pas pu être lu : " + e.erreur();
    return b;
  }
  const long n = e.nombre_lignes();
  if (debut) debut(n);

  std::string s = derniere_etiquette(e, n, cle_jour, avance);
  if (txt::trim(s).empty()) s = txt::left(CAIS_INI::lit_parametre(5), 10) + "0.00|";
  b.derniere_date = txt::left(s, 10);
  b.report = money::round(txt::val(txt::mid(s, 11)), decimales);
  const std::string cle_l = cle(b.derniere_date);

  bool repare = false;
  for (long k = n; k >= 1; --k) {
    if (avance) avance();
    enr_journal_ventes l = e.lit_ligne(k);
    if (l.type != "T") continue;
    if (txt::left(l.date, 10) == date) {
      if (txt::trim(l.code).empty()) {
        // Written in place: the payment code is not sealed, the seal stays as it is.
        l.code = "XXX";
        if (e.ecrit_ligne(k, l)) repare = true;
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
        g.ligne_journal = l;
        IMP_LIST::lit_texte_fica();
        const int q = txt::instr(g.espece_code, "ESP");
        if (q > 0) ajoute_especes(b, txt::val(txt::mid(g.espece_code, q + 3)));
      }
    }
    const std::string k_d = cle(l.date);
    if (k_d > cle_l && k_d < cle_jour && b.non_cloturees.find(l.date + "/") == std::string::npos) {
      b.non_cloturees = l.date + "/" + b.non_cloturees;
      if (b.non_cloturees.size() > longueur_max_non_cloturees) b.non_cloturees.resize(longueur_max_non_cloturees);
    }
  }
  if (repare) e.termine();
  b.entrees = money::round(b.entrees, decimales);
  b.sorties = money::round(b.sorties, decimales);
  return b;
}

}  // namespace controle_cloture
