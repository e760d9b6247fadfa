// The comment (styles and free text) of the last ticket line and its copy onto the last line of
// the kitchen order file; the order detail of a line; first-bar buttons 3 and 8.
#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/form97.h"
#include "common/stores/m_switchi.h"
#include "platform/sys/sys.h"
#include "till/sale_entry/ligne_ticket.h"
#include "till/sale_entry/suite_vente.h"
#include "till/ticket/courant.h"
#include "till/ticket/ecran_vente.h"

namespace vente {

namespace {

// Appends "#L11#" + first style, "#L12#" + the next... to the last line of the kitchen order file.
// A missing or empty file is left alone; every line of the file is kept.
bool copie_styles_cuisine(const std::string& commentaire) {
  std::vector<std::string> lignes = lignes_fichier_cuisine();
  if (lignes.empty()) return false;
  int compteur = 10;
  for (const std::string& style : parties_avant(commentaire, "*"))
    lignes.back() += cp1252::encode("#L" + txt::zeros(++compteur, 2) + "#" + style);
  if (!reecrit_fichier_cuisine(lignes)) {
    boite_message::message("Le commentaire n'a pas pu être ajouté à la commande cuisine : " + sys::error(), 0);
    return false;
  }
  return true;
}

}  // namespace

void choisit_styles() {
  g.styles_mode = 1;
  if (dialogues_vente().styles) dialogues_vente().styles();
  std::string reste = g.article_ligne_type;
  std::string propre;
  for (auto p = reste.find('*'); p != std::string::npos; p = reste.find('*')) {
    propre += ligne_ticket::nettoie_saisie(reste.substr(0, p)) + "*";
    reste.erase(0, p + 1);
  }
  g.article_ligne_type = propre + reste;
}

void ajoute_style_ligne() {
  const int dernier = ticket::courant().nombre_lignes() - 1;
  if (dernier < 0) return;
  const std::string ligne = ticket::courant().ligne(dernier);
  std::string commentaire;
  std::string texte = ligne;
  if (const auto k = ligne.find("#K"); k != std::string::npos) {
    const auto barre = ligne.find('|', k + 2);
    if (barre == std::string::npos) {
      commentaire = ligne.substr(k + 2);
      texte = ligne.substr(0, k);
    } else {
      commentaire = ligne.substr(k + 2, barre - k - 2);
      texte = ligne.substr(0, k) + ligne.substr(barre + 1);
    }
  }
  g.article_ligne_type = commentaire;
  choisit_styles();
  const std::string nouveau = txt::trim(g.article_ligne_type);
  // Straight into the list: the paper image and the power-cut journal keep the line as sold.
  ticket::courant().retire_ligne(dernier);
  ticket::courant().ajoute_ligne(ligne_ticket::ajoute_tag(texte, " #K" + nouveau + "|"));
  if (m_switchi::lit_switch(211) != 0)
    for (const std::string& style : parties_avant(nouveau, "*"))
      ajoute_ligne_ticket_1_2(txt::trim(style) + std::string(37, ' ') + "{NO}");
}

void detail_ligne_commande() {
  if (m_switchi::lit_switch(131) == 0) {
    if (ticket::courant().nombre_lignes() == 0) return;
    ajoute_style_ligne();
    if (txt::trim(g.article_ligne_type) != "|" && g.commande_cuisine_ecrite == -1 &&
        copie_styles_cuisine(g.article_ligne_type))
      g.commande_cuisine_ecrite = 0;
    return;
  }
  if (m_switchi::lit_switch(34) != 0) {
    if (ticket::courant().nombre_lignes() == 0) return;
    const std::string reponse = demande_texte("Entrez un detail pour la commande (max 18 caracteres) ?");
    if (reponse.empty()) return;
    const int dernier = ticket::courant().nombre_lignes() - 1;
    const std::string ligne = ticket::courant().ligne(dernier);
    ticket::courant().retire_ligne(dernier);
    ticket::courant().ajoute_ligne(ligne + "       ~P~-" + reponse + "~");
    ajoute_ticket22("-" + reponse);
    return;
  }
  if (m_switchi::lit_switch(18) != 0) {
    g.saisie = "8888880000004";
    analyse_code_saisi();
    return;
  }
  ecran_vente::fait(ecran_vente::ecran().ouvre_boite_outils);
}

void gere_bouton_remises() {
  const ecran_vente::Ecran& e = ecran_vente::ecran();
  if (m_switchi::lit_switch(13) != 0) {
    if (e.ouvre_gestion_remises) e.ouvre_gestion_remises();
  } else if (m_switchi::lit_switch(16) != 0) {
    if (e.imprime_ticket_sans_reglement) e.imprime_ticket_sans_reglement();
  } else if (e.affiche_ticket_en_cours && e.affiche_ticket_en_cours() == 0 && g.mode_commandes == 1 &&
             e.ouvre_commande) {
    e.ouvre_commande();
  }
}

}  // namespace vente
