// The customer card's commands: the button bar, the panels, the moves between customers and the
// screens it opens for its customer.
#include "till/customer_file/ccli.h"

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/form97.h"
#include "common/framework/images.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/print/printer.h"
#include "till/customer_tools/verifoto.h"
#include "till/ticket/courant.h"

// Turns a button number into one of the card's commands; a number without a case does nothing.
// Commands that open another screen mostly follow one path: enregistre_fiche saves the card and
// stops the command when it returns false, globals carry the customer or a mode to the screen,
// then affiche_fiche rereads g.nb_clients and fills the card again. The closing commands save too,
// then set the selection globals before unload. The panel commands just show or hide a frame and
// save nothing.
void ccli::commande(int i) {
  switch (i) {
    case 0: ouvre_locations(); break;
    case 1: ouvre_message(); break;
    case 2: termine_fiche(); break;
    case 3: ouvre_outils(); break;
    case 4: annule_selection(); break;
    case 5: valide_selection(); break;
    case 6: cree_fiche(); break;
    case 7: recherche_client(); break;
    case 8: appelle_compte(); break;
    case 9: ouvre_historique(); break;
    case 10: appelle_commandes(); break;
    case 11: appelle_fidelite(); break;
    case 12: lance_formulaire(); break;
    case 13: ouvre_photos(); break;
    case 14: traite_articles_badge(); break;
    case 15: efface_fiche(); break;
    case 16: ouvre_zones_perso(); break;
    case 17: change_exclusion_fidelite(); break;
    case 18: ferme_outils(); break;
    case 19: ferme_photos(); break;
    case 20: efface_photo(); break;
    case 21: ajoute_photo(); break;
    case 22: ferme_zones(); break;
    case 23: valide_zonenc(); break;
    case 24: cree_zone(); break;
    case 25: ferme_menu_suivi(); break;
    case 26: ouvre_suivi(); break;
    // The five buttons map to lists 0 to 4: button 29 opens list 2.
    case 27: case 28: case 29: case 30: case 31: ouvre_liste_donnees(i - 27); break;
    case 32: ouvre_abonnements(); break;
    default: break;
  }
}

// Another screen works on the stored record: the card saves before it and shows it again after.
void ccli::revient(bool) { affiche_fiche(); }

// Switch 64 decides what closing hands back: when it is not 0 the selection is cleared, otherwise
// this customer becomes the selected one and g.remise_client keeps the value it had.
void ccli::termine_fiche() {
  if (!enregistre_fiche()) return;
  if (m_switchi::lit_switch(64) != 0) {
    g.remise_client = 0;
    g.client_selectionne = 0;
    g.nom_client_selectionne.clear();
  } else {
    g.client_selectionne = g.nb_clients;
    g.nom_client_selectionne = txt::trim(g.fiche_client.nom);
  }
  unload();
}

// Giving up the selection does not give up the typing: the card is still saved, and a failed save
// leaves it open with the selection unchanged.
void ccli::annule_selection() {
  if (!enregistre_fiche()) return;
  g.remise_client = 0;
  g.client_selectionne = 0;
  g.nom_client_selectionne.clear();
  unload();
}

void ccli::valide_selection() {
  if (!enregistre_fiche()) return;
  // Read after the save, because enregistre_fiche puts the record it has just written into
  // g.fiche_client; a discount typed on the card is therefore the one handed back.
  g.remise_client = txt::val(g.fiche_client.remise);
  g.client_selectionne = g.nb_clients;
  g.nom_client_selectionne = txt::trim(g.fiche_client.nom);
  unload();
}

void ccli::ouvre_outils() { montre_panneau(Frame3, true); }
void ccli::ferme_outils() { montre_panneau(Frame3, false); }
void ccli::ferme_menu_suivi() { montre_panneau(menusuiv, false); }

void ccli::ouvre_zones_perso() {
  montre_panneau(Frame2, false);
  montre_panneau(Frame1, true);
}

// listes_suivi_ picks the route: 2 or more toggles the menu without saving, 1 opens the single
// list directly, 0 or less opens the statistics screen.
void ccli::ouvre_suivi() {
  if (listes_suivi_ >= 2) {
    montre_panneau(menusuiv, !menusuiv.visible());
    return;
  }
  if (!enregistre_fiche()) return;
  if (listes_suivi_ <= 0) {
    // Set for the length of the call and put back to 0 after it, so that a later use does not
    // inherit this customer.
    g.client_stats = g.nb_clients;
    CAISSE::montre_ecran_enregistre("form59");
    g.client_stats = 0;
  } else {
    // The list number is read from character 15 of the parameter onward; padding to 20 makes sure
    // that position exists when the setting is short or empty.
    g.numero_liste = static_cast<int16_t>(txt::val(txt::mid(txt::pad_right(CAIS_INI::lit_parametre(1912), 20), 15)));
    CAISSE::montre_ecran_enregistre("fienfant");
  }
  revient(true);
}

void ccli::ouvre_liste_donnees(int liste) {
  if (!enregistre_fiche()) return;
  g.numero_liste = static_cast<int16_t>(liste);
  CAISSE::montre_ecran_enregistre("fienfant");
  revient(true);
}

void ccli::ouvre_historique() {
  if (!enregistre_fiche()) return;
  CAISSE::montre_ecran_enregistre("histocli");
  revient(true);
}

void ccli::ouvre_locations() {
  if (!enregistre_fiche()) return;
  // Customer 42 with code "123" gives "|N|00042:123" followed by twelve blanks, as the code always
  // fills 15 characters.
  g.titre_dialogue = "|N|" + txt::zeros(g.nb_clients, 5) + ":" + txt::pad_right(txt::left(g.fiche_client.code, 15), 15);
  CAISSE::montre_ecran_enregistre("locationn");
  revient(true);
}

// The message screen edits the message of the card's customer (g.nb_clients) in its card mode.
void ccli::ouvre_message() {
  if (!enregistre_fiche()) return;
  g.mode_appel = 1;
  CAISSE::montre_ecran_enregistre("minimess");
  g.mode_appel = 0;
  revient(true);
}

void ccli::ouvre_abonnements() {
  if (!enregistre_fiche()) return;
  // g.article_trouve carries the customer's number here, so it no longer holds whatever was there
  // before the call.
  g.article_trouve = g.nb_clients;
  g.mode_appel = m_switchi::lit_switch(192) == 1 ? verifoto::plein_ecran : 0;
  ui::the<verifoto>().show_modal();
  revient(true);
}

// Parameter 89 gives this button its role: a value of 1 in its first two characters gives the
// badge back, any other saves the card and opens the deposit screen with the code padded to 15.
void ccli::traite_articles_badge() {
  if (txt::val(txt::left(CAIS_INI::lit_parametre(89), 2)) == 1) {
    dissocie_badge();
    return;
  }
  if (!enregistre_fiche()) return;
  g.code_deposant = txt::pad_right(txt::left(g.fiche_client.code, 15), 15);
  CAISSE::montre_ecran_enregistre("depocli");
  revient(true);
}

// A typed answer needs the message box's entry (the double confirmation has none to type in).
void ccli::change_exclusion_fidelite() {
  boite_message::message("Ce client doit-il ête exclus du programme de fidélité (Clients professionnnels,..), tapez "
                         "'OUI' pour confirmer ?|" + std::string(Label39.caption() == "1" ? "OUI" : "NON"),
                         1129);
  // This changes the mark on the card alone; enregistre_fiche reads the "1" and writes the
  // exclusion at the next save.
  Label39.set_caption(g.msg_reponse == 6 && txt::trim(g.msg_texte) == "OUI" ? "1" : "0");
  test_fidelite();
}

void ccli::lance_formulaire() {
  const CAISSE::Lancement l = CAISSE::lance_parametrage("011:" + std::to_string(g.nb_clients) + std::string(11, ' '));
  if (!l.ok) boite_message::message(l.message);
}

void ccli::precedent() {
  if (!enregistre_fiche()) return;
  // Stops at customer 1, where the same card is shown again.
  g.nb_clients = std::max(1, g.nb_clients - 1);
  affiche_fiche();
}

void ccli::suivant() {
  if (!enregistre_fiche()) return;
  // On the last customer the number stays put, but the card is still saved and reread.
  if (g.nb_clients < g.nb_fiches_clients) ++g.nb_clients;
  affiche_fiche();
}

void ccli::imprime_adresse() {
  print::Printer& p = print::current();
  p.set_orientation(print::Orientation::landscape);
  p.set_font_name("Arial");
  p.set_font_size(14);
  const pic::Picture logo = images::charge_image(fichier_donnees("logo.jpg"));
  if (!logo.empty()) p.paint_picture(logo, 4500, 1500);
  double y = 6300;
  // The lines come from the boxes as typed, without a save. They print at heights 6300, 6700,
  // 7100, 7500 and 7900; an empty one still takes its 400, so the others keep their place.
  for (const std::string& ligne : {Combo11.text(), Text1.text(), Text2.text(), Text3.text(), Text4.text()}) {
    p.set_current_x(9500);
    p.set_current_y(y);
    p.print(txt::trim(ligne));
    y += 400;
  }
  if (!p.end_doc()) boite_message::message(p.error().empty() ? "L'impression de l'adresse a échoué." : p.error());
  // Reached whether or not the print succeeded, so the next user of the current printer does not
  // inherit landscape.
  p.set_orientation(print::Orientation::portrait);
}

// The screens that work on the card's customer: the card saves first and shows it again after.

void ccli::appelle_compte() {
  if (!enregistre_fiche()) return;
  CAISSE::montre_ecran_enregistre("comptcli");
  affiche_fiche();
}

void ccli::appelle_commandes() {
  // Code "123" gives "#carte:000123". It is set before termine_fiche, which closes the card, and
  // stays set once the card has closed.
  g.filtre_client_commandes = "#carte:" + txt::zeros(static_cast<long>(txt::val(g.fiche_client.code)), 6);
  termine_fiche();
  if (loaded()) g.filtre_client_commandes.clear();  // the card could not be saved: it stays open
}

// The loyalty screen reads the ticket's customer: the card lends it its own for the call.
void ccli::appelle_fidelite() {
  if (!enregistre_fiche()) return;
  g.client_selectionne = g.nb_clients;
  g.mode_appel = m_switchi::lit_switch(27) == 1 ? 19777 : 19775;
  g.lignes_carte_fidelite = static_cast<int16_t>(mode_fidelite_);
  // Kept before the card's customer is attached, so that the ticket gets its own customer back
  // after the screen.
  const int32_t client_ticket = g.rang_client_ticket;
  ticket::courant().attache_client(g.nb_clients);
  CAISSE::montre_ecran_enregistre("ptscado");
  ticket::courant().attache_client(client_ticket);
  g.mode_appel = 0;
  affiche_fiche();
}
