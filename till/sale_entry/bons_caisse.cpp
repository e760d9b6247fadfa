// Discount coupons ("w_bav146.wdo") and credit notes ("w_bav145.wdo") scanned at the till: each
// is used once before its last day, and its use is dated in its record once its line is on the
// ticket; the ticket keeps it among what it took, given back when the ticket is not journalled.
#include "till/sale_entry/codes_caisse.h"

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/datafile_records.h"
#include "common/framework/form97.h"
#include "common/keypads/calculatrice.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "common/tillservices/CAISSE_services.h"
#include "common/vouchers/boncadomod.h"
#include "till/look_and_setup/Module8.h"
#include "till/loyalty/Module7.h"
#include "till/sale_entry/ligne_ticket.h"
#include "till/sale_entry/reserves_ticket.h"
#include "till/sale_entry/vente.h"
#include "till/ticket/ecran_vente.h"
#include "till/ticket/courant.h"

namespace vente {

namespace {

using boite_message::message;

constexpr sous_champ kEcheanceBonsCaisse{20, 8};   // last day "yyyymmdd"
constexpr sous_champ kDateUsageBonsCaisse{35, 10}; // day of use "dd/mm/yyyy"

bool perime_bons_caisse(const enr_article& b) {
  return dates::key(dates::now().date) > lit_sous_champ(b.zone_infos, kEcheanceBonsCaisse);
}

std::string aujourdhui_bons_caisse() {
  std::string d = dates::today();
  for (char& c : d)
    if (c == '-') c = '/';
  return d;
}

// Marks record `index` used under its file's lock, after reading it again: a coupon or credit
// note used meanwhile on another post stays refused. False with the French refusal.
bool marque_utilise_bons_caisse(recfile::File& f, int32_t index, const std::string& deja_utilise,
                                const reserves_ticket::Reserve& r, std::string& erreur) {
  const recfile::File::Lock verrou = f.lock();
  if (!verrou.owns()) {
    erreur = "Le fichier des bons est occupé par un autre poste, réessayez !";
    return false;
  }
  enr_article b = enr_article::read(f, index + 1);
  if (b.stock <= 0) {
    erreur = deja_utilise + txt::trim(lit_sous_champ(b.zone_infos, kDateUsageBonsCaisse)) + " !";
    return false;
  }
  // Noted before it is marked: a till stopped before the ticket's end gives it back.
  if (!reserves_ticket::annonce(r)) {
    erreur = reserves_ticket::refus_annonce();
    return false;
  }
  b.stock = 0;
  ecrit_sous_champ(b.zone_infos, kDateUsageBonsCaisse, aujourdhui_bons_caisse());
  if (!b.write(f, index + 1) || !f.flush()) {
    erreur = "Le bon n'a pas pu être marqué utilisé : " + f.error();
    reserves_ticket::abandonne(r);
    return false;
  }
  return true;
}

// What a coupon or credit note used on the ticket is, for its giving back and its event.
reserves_ticket::Reserve reserve_bons_caisse(reserves_ticket::Sorte sorte, int32_t index, const enr_article& b) {
  reserves_ticket::Reserve r;
  r.sorte = sorte;
  r.index = index;
  r.code = txt::trim(b.reference);
  r.montant = b.prix_vente;
  return r;
}

// Notes a coupon or credit note used by the ticket, with the line it made (from line `avant`).
void note_bons_caisse(reserves_ticket::Reserve r, int avant) {
  if (reserves_ticket::nombre_lignes_ticket() > avant) r.ligne = reserves_ticket::ligne_ticket(avant);
  boncadomod::trace_mouvement("Utilisation", r.sorte == reserves_ticket::Sorte::avoir ? "avoir" : "bon de réduction",
                              r.code, r.montant);
  reserves_ticket::note(std::move(r));
}

// The article of the free text's first 15 characters sold at `prix` once the record is marked
// used; a sale that adds no line gives the record back. False when the article is missing (the
// record stays usable).
bool vend_article_bons_caisse(recfile::File& f, int32_t index, const enr_article& b, double prix,
                              const std::string& deja_utilise, reserves_ticket::Sorte sorte) {
  const int32_t n = GES_ART::cherche_article(txt::left(b.zone_infos, 15));
  if (n <= 0) return false;
  std::string erreur;
  const reserves_ticket::Reserve r = reserve_bons_caisse(sorte, index, b);
  if (!marque_utilise_bons_caisse(f, index, deja_utilise, r, erreur)) {
    message(erreur);
    return true;
  }
  const int avant = reserves_ticket::nombre_lignes_ticket();
  g.rang_article = n;
  g.prix_impose = prix == 0 ? -999999 : prix;
  vend_article();
  if (reserves_ticket::nombre_lignes_ticket() > avant) note_bons_caisse(r, avant);
  else reserves_ticket::rend(r);
  return true;
}

// A free line of `montant` in family `lettre` under g.libelle_impose.
void ligne_libre_bons_caisse(double montant, char lettre) {
  if (const std::string refus = ligne_ticket::refus_montant(montant); !refus.empty()) {
    g.libelle_impose.clear();
    message(refus);
    return;
  }
  g.code_famille_ligne = std::string(1, lettre);
  g.marque_remise_ligne.clear();
  g.total_ticket = money::round(g.total_ticket + montant, CAISSE::decimales_format(g.format_montant));
  g.montant_affiche = formate_montant(montant, g.format_montant);
  g.saisie = g.montant_affiche;
  ecran_vente::fait(ecran_vente::ecran().affiche_afficheur);
  ecran_vente::fait(ecran_vente::ecran().calcule_totaux);
  g.saisie.clear();
}

constexpr const char* kDejaBon = "Ce Bon a déja été utilisé le ";
constexpr const char* kDejaAvoir = "Cet avoir a déja été utilisé le ";

// The refusals a coupon and a credit note share: past its last day, or already used.
bool refuse_bons_caisse(const enr_article& b, const char* deja) {
  if (perime_bons_caisse(b)) {
    message("Date limite dépassée, bon valable jusqu'au " + b.date_sortie);
    return true;
  }
  if (b.stock <= 0) {
    message(deja + lit_sous_champ(b.zone_infos, kDateUsageBonsCaisse) + " !");
    return true;
  }
  return false;
}

}  // namespace

bool coupon() {
  if (!txt::starts_with(g.saisie + "      ", "988887")) return false;
  if (!Module7::ouvre_bons_reduction()) {
    message("Le fichier des bons de réduction ne peut pas être ouvert : " + Module7::fichier_bons_reduction().error());
    return true;
  }
  recfile::File& f = Module7::fichier_bons_reduction();
  const std::string code = txt::trim(g.saisie);
  const int32_t nombre = g.fiche_bon_reduction.nb_fiches;
  for (int32_t i = 1; i <= nombre; ++i) {
    const enr_article b = enr_article::read(f, i + 1);
    if (txt::trim(b.reference) != code) continue;
    if (refuse_bons_caisse(b, kDejaBon)) return true;
    const std::string offre = txt::left(b.zone_infos, 13);
    std::string erreur;
    const reserves_ticket::Reserve r = reserve_bons_caisse(reserves_ticket::Sorte::bon_reduction, i, b);
    if (offre == txt::left(Module7::code_article_gratuit, 13)) {
      if (!marque_utilise_bons_caisse(f, i, kDejaBon, r, erreur)) {
        message(erreur);
        return true;
      }
      note_bons_caisse(r, reserves_ticket::nombre_lignes_ticket());
      ticket::courant().marque_gratuit(true);
      continue;
    }
    if (offre == txt::left(Module7::code_bon_achat, 13)) {
      // The family is checked before the coupon is used: a coupon that cannot be booked stays usable.
      const std::string lettre = txt::left(CAIS_INI::lit_parametre(2024), 1);
      if (lettre.empty() || lettre[0] < 'A' || lettre[0] > 'T') {
        message("La famille des bons d'achat (paramètre 2024) n'est pas une lettre de A à T : ce bon n'est pas utilisé.");
        return true;
      }
      // A line the ticket cannot take leaves the coupon usable.
      if (const std::string refus = ligne_ticket::refus_montant(-b.prix_vente); !refus.empty()) {
        message(refus);
        return true;
      }
      if (!marque_utilise_bons_caisse(f, i, kDejaBon, r, erreur)) {
        message(erreur);
        return true;
      }
      const int avant = reserves_ticket::nombre_lignes_ticket();
      g.libelle_impose = txt::trim(b.designation);
      ligne_libre_bons_caisse(-b.prix_vente, lettre[0]);
      note_bons_caisse(r, avant);
      continue;
    }
    if (vend_article_bons_caisse(f, i, b, b.prix_vente, kDejaBon, reserves_ticket::Sorte::bon_reduction)) return true;
  }
  return true;
}

bool avoir() {
  if (m_switchi::lit_switch(55) == 0 || !txt::starts_with(g.saisie + "      ", "988888")) return false;
  if (!Module8::ouvre_numeros_avoirs()) {
    message("Le fichier des avoirs ne peut pas être ouvert : " + Module8::fichier_avoirs().error());
    return true;
  }
  recfile::File& f = Module8::fichier_avoirs();
  const std::string code = txt::trim(g.saisie);
  for (int32_t i = 1; i <= g.nb_avoirs; ++i) {
    const enr_article b = enr_article::read(f, i + 1);
    if (txt::trim(b.reference) != code) continue;
    if (refuse_bons_caisse(b, kDejaAvoir)) return true;
    if (vend_article_bons_caisse(f, i, b, -b.prix_vente, kDejaAvoir, reserves_ticket::Sorte::avoir)) return true;
  }
  return true;
}

}  // namespace vente
