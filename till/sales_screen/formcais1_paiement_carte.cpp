// The card uses of the multi-mode payment booked on the sales screen: each card debited, its
// movement written and its line added to the ticket.
#include <algorithm>
#include <string>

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
#include "till/payment/paiement_carte.h"
#include "till/sale_entry/ligne_ticket.h"
#include "till/sale_entry/vente.h"
#include "till/sales_screen/formcais1.h"
#include "till/ticket/courant.h"
#include "till/ticket/ecran_vente.h"

namespace {

using boite_message::message;

std::string montant_carte(double v) { return formate_montant(v, g.format_montant); }

}  // namespace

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
              " n'a pas été débitée de " + montant_carte(u.montant) + " !");
    } else {
      const Debit d = debite(u.index, u.montant);
      if (!d.ok) {
        message(d.erreur + " (carte " + u.code + ", " + montant_carte(u.montant) + ")");
      } else {
        boncadomod::trace_mouvement("Utilisation", "carte", d.code, u.montant);
        if (m_switchi::lit_switch(175) != 0)
          texte_solde_carte =
              "Solde avant : " + montant_carte(d.solde_avant) + "|" + "Décompte :" + montant_carte(u.montant) + "|" +
              "Solde aprés : " + montant_carte(money::round(d.solde_avant - u.montant, decimales)) + "|";
        std::string erreur;
        ecran_vente::numero_ticket();  // the movement names the ticket: numbered now if it is not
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
            ligne_ticket::zone_detail(montant_carte(g.prix_impose), formate_montant(1, g.format_prix_unitaire),
                                      g.fiche_article.reference, "   ", "");
    ligne = txt::left(txt::pad_right(ligne, ligne_ticket::largeur_ligne_article), ligne_ticket::largeur_ligne_article);
    if (m_switchi::lit_switch(62) == 1)
      ligne = ligne_ticket::ajoute_tag(ligne, " #V" + txt::zeros(g.utilisateur_fichier, 2));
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
