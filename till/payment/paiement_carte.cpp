#include "till/payment/paiement_carte.h"

#include <cstdio>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/gesart.h"
#include "common/framework/form97.h"
#include "common/keypads/calculatrice.h"
#include "common/stores/m_switchi.h"
#include "common/tillservices/CAISSE_services.h"
#include "common/vouchers/avoir_mod.h"
#include "common/vouchers/boncadomod.h"
#include "till/payment/multi_regl.h"
#include "till/sale_entry/ligne_ticket.h"
#include "till/sale_entry/vente.h"
#include "till/sales_screen/formcais1.h"
#include "till/ticket/courant.h"

namespace paiement_carte {

namespace {

constexpr const char* article_carte = "8888880000005";

using boite_message::message;

std::string montant(double v) { return formate_montant(v, g.format_montant); }


}  // namespace

void montre_multi_regl() { ui::the<multi_regl>().show_modal(); }

void apres_multi_regl() {
  formcais1& f = ui::the<formcais1>();
  f.zorder(0);
  g.demande_ticket_resto.clear();
  if (!txt::trim(g.ligne_trop_percu).empty()) vente::ajoute_ligne_ticket_1_2(g.ligne_trop_percu);
  if (!txt::trim(g.cartes_paiement_utilisees).empty()) f.valide_paiement_par_carte();
}

Utilisation premiere(std::string_view liste) {
  Utilisation u;
  if (const int p = txt::instr(liste, "#CAR#"); p > 0) u.code = txt::mid(liste, p + 5, 13);
  if (const int p = txt::instr(liste, "#M#"); p > 0) u.montant = txt::val(txt::mid(liste, p + 3));
  if (const int p = txt::instr(liste, "#N#"); p > 0) u.index = static_cast<int32_t>(txt::val(txt::mid(liste, p + 3)));
  return u;
}

std::string suite(std::string_view liste) {
  const int p = txt::instr(liste, "|");
  return p > 0 ? txt::mid(liste, p + 1) : "";
}

Debit debite(int32_t index, double a_payer) {
  Debit d;
  if (!boncadomod::ouvre_bons_cadeaux()) {
    d.erreur = "Le fichier des cartes ne peut pas être ouvert : " + boncadomod::fichier_bons().error();
    return d;
  }
  recfile::File& f = boncadomod::fichier_bons();
  const recfile::File::Lock verrou = f.lock();
  if (!verrou.owns()) {
    d.erreur = "Le fichier des cartes est occupé par un autre poste, la carte n'a pas pu être débitée !";
    return d;
  }
  const int32_t nombre = enr_bon::read(f, 1).nb_fiches;
  if (index < 1 || index > nombre) {
    d.erreur = "La carte n° " + std::to_string(index) + " n'existe pas dans le fichier des cartes !";
    return d;
  }
  g.bon = enr_bon::read(f, index + 1);
  d.solde_avant = g.bon.solde;
  d.code = g.bon.code;
  d.client = g.bon.numero_client;
  g.bon.solde = money::round(g.bon.solde - a_payer, CAISSE::decimales_format(g.format_montant));
  g.bon.nb_utilisations = static_cast<int16_t>(g.bon.nb_utilisations + 1);
  if (!g.bon.write(f, index + 1) || !f.flush()) {
    d.erreur = "La carte n'a pas pu être débitée : " + f.error();
    return d;
  }
  d.ok = true;
  return d;
}

bool ecrit_mouvement(const Debit& carte, double a_payer, std::string_view ticket, std::string& erreur,
                     std::string_view nature) {
  return avoir_mod::ajoute_mouvement(avoir_mod::mouvement_carte(carte.code, nature, -a_payer, carte.client, ticket),
                                     erreur);
}

}  // namespace paiement_carte

void formcais1::valide_paiement_par_carte() {
  using namespace paiement_carte;
  const int decimales = CAISSE::decimales_format(g.format_montant);
  while (!txt::trim(g.cartes_paiement_utilisees).empty()) {
    const Utilisation u = premiere(g.cartes_paiement_utilisees);
    g.prix_impose = -u.montant;
    libelle_carte = "Carte:" + u.code + " ";
    texte_solde_carte.clear();
    if (GES_ART::cherche_article(article_carte) <= 0) {
      message(std::string("L'article \"") + article_carte + "\" n'existe plus : la carte " + u.code +
              " n'a pas été débitée de " + montant(u.montant) + " !");
    } else {
      const Debit d = debite(u.index, u.montant);
      if (!d.ok) {
        message(d.erreur + " (carte " + u.code + ", " + montant(u.montant) + ")");
      } else {
        boncadomod::trace_mouvement("Utilisation", "carte", d.code, u.montant);
        if (m_switchi::lit_switch(175) != 0)
          texte_solde_carte = "Solde avant : " + montant(d.solde_avant) + "|" + "Décompte :" + montant(u.montant) +
                              "|" + "Solde aprés : " +
                              montant(money::round(d.solde_avant - u.montant, decimales)) + "|";
        std::string erreur;
        if (!ecrit_mouvement(d, u.montant, ticket::courant().numero_texte(), erreur))
          message("La carte " + u.code + " est débitée mais son mouvement n'a pas pu être écrit dans \"" +
                  avoir_mod::nom_cartes_paiement + "\" : " + erreur);
        ajoute_ligne_carte();
      }
    }
    g.cartes_paiement_utilisees = suite(g.cartes_paiement_utilisees);
  }
  g.prix_impose = 0;
  libelle_carte.clear();
  texte_solde_carte.clear();
}

// A failing step of the card line is passed over; the next one runs.
void formcais1::ajoute_ligne_carte() {
  using namespace paiement_carte;
  ligne_ticket::Montant m;
  std::string lettre;
  std::string ligne;
  etapes::etape([&] {
    gesart::ouvre_fichier_articles();
    g.fiche_article = enr_article::read(gesart::fichier_articles(), g.article_trouve + 1);
    g.fiche_note = enr_article_ext::read(gesart::fichier_articles_ext(), g.article_trouve + 1);
  });
  // One card use is one line: the card is debited once whatever quantity was typed before.
  g.fiche_article.prix_vente = g.prix_impose;
  m = ligne_ticket::colonne_montant(g.prix_impose);
  etapes::etape([&] {
    lettre = txt::ucase(txt::left(g.fiche_article.code_famille, 1));
    if (!g.famille_imposee.empty()) {
      lettre = g.famille_imposee;
      g.famille_imposee.clear();
    }
    if (lettre.size() != 1 || lettre[0] < 'A' || lettre[0] > 'T') lettre = "A";
    g.indice_taux_ligne = lettre[0] - 'A';
  });
  std::string libelle = libelle_carte.empty() ? g.fiche_article.designation : libelle_carte;
  libelle_carte.clear();
  libelle = txt::pad_right(txt::left(libelle, 20), 20);
  etapes::etape([&] {
    g.montant_ttc_ligne = txt::val(m.texte);
    CAISSE::cumule_tva();
  });
  etapes::etape([&] {
    ligne = libelle + m.signe + m.colonne + " " + lettre + std::string(10, ' ') +
            ligne_ticket::zone_detail(montant(g.prix_impose), formate_montant(1, g.format_prix_unitaire),
                                      g.fiche_article.reference, "   ", "");
    ligne = txt::left(txt::pad_right(ligne, ligne_ticket::largeur_ligne_article), ligne_ticket::largeur_ligne_article);
    if (m_switchi::lit_switch(62) == 1) ligne = ligne_ticket::ajoute_tag(ligne, " #V" + txt::zeros(g.utilisateur_fichier, 2));
  });
  etapes::etape([&] {
    g.marque_remise_ligne.clear();
    vente::ajoute_ligne_ticket_1_2(ligne);
  });
  etapes::etape([&] {
    std::string reste = texte_solde_carte;
    for (int p = txt::instr(reste, "|"); p > 0; p = txt::instr(reste, "|")) {
      vente::ajoute_ligne_ticket_1_2(txt::left(reste, p - 1));
      reste = txt::mid(reste, p + 1);
    }
    texte_solde_carte.clear();
  });
  etapes::etape([&] {
    std::string signe_montant = m.signe + m.colonne;
    std::erase(signe_montant, ' ');
    g.total_ticket = money::round(g.total_ticket + txt::val(signe_montant), CAISSE::decimales_format(g.format_montant));
    g.montant_affiche = txt::trim(m.colonne);
    if (formcais1::services().affiche_afficheur) formcais1::services().affiche_afficheur();
    g.quantite_saisie = 0;
  });
}
