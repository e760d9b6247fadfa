// The sales screen's actions besides selling: discounts, hold and recall, the article and stock
// menu, cash movements, the tools menu, backup, the X of the day, print now and pay later, the
// drawer, receipts on or off, the invoice marker, the special tariff, the user change, rentals,
// and the clicks on the screen's labels and pictures.
#include <fstream>

#include "common/base/etape.h"
#include "common/documents/GES_FACT.h"
#include "common/base/cp1252.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/gesart.h"
#include "common/documents/GESENTE.h"
#include "common/documents/rapport_jour.h"
#include "common/framework/form97.h"
#include "common/framework/mod_infobiul.h"
#include "common/integrity/Modclclry.h"
#include "common/keypads/calculatrice.h"
#include "common/peripherals/icc.h"
#include "common/posts/fin_programme.h"
#include "common/posts/sauvegar.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAISSE.h"
#include "common/stores/m_switchi.h"
#include "common/users/CAISSE_utilisateur.h"
#include "common/users/ch_utils.h"
#include "common/users/codes.h"
#include "till/article_catalogue/creartrap.h"
#include "platform/sys/sys.h"
#include "till/day_closure/surtick.h"
#include "till/held_tickets/attente.h"
#include "till/held_tickets/correction.h"
#include "till/held_tickets/secoupure.h"
#include "till/rentals/locamodu.h"
#include "till/payment/ouverture_ticket.h"
#include "till/sales_screen/touches_rapides.h"
#include "till/sale_entry/vente.h"
#include "till/sales_screen/formcais1.h"
#include "till/sales_screen/formcais1_controles.h"
#include "till/toolbox/form2.h"
#include "till/ticket/courant.h"

namespace {

using etapes::etape;

using boite_message::message;

bool oui(const std::string& question) {
  message(question, 4);
  return g.msg_reponse == 6;
}

void montre(const char* ecran) { CAISSE::montre_ecran_enregistre(ecran); }

// The lines of the ticket on screen take the place of its former ones in the power-cut journal,
// in one step; a journal that cannot be written keeps the former ones, and says so.
void journalise_lignes(const std::vector<std::string>& lignes) {
  try {
    secoupure::remplace_lignes_coupure(secoupure::numero_coupure(g.numero_ticket), lignes);
  } catch (const std::exception& e) {
    message(std::string("Le ticket est à l'écran mais le journal de coupure n'a pas pu être écrit : ") + e.what() +
            g.crlf + "Après un arrêt de la caisse, il ne reviendrait pas tel quel : validez-le sans l'arrêter.");
  }
}

void appelle(const std::function<void()>& f) {
  if (f) f();
}

bool droit(int n) { return CAISSE::droit_utilisateur(n) != 0; }

std::string image_programme(const char* nom) { return recfile::resolve(fichier_programme(nom)); }

}  // namespace

formcais1::VoisinsActions& formcais1::voisins_actions() {
  static VoisinsActions v = [] {
    VoisinsActions d;
    d.ajoute_liste_attente = [] { ui::the<formcais1>().ajoute_liste_attente(); };
    d.transfert_multi_utilisateur = [] { ui::the<formcais1>().transfert_multi_utilisateur(); };
    d.transfert_multi_passe = [] { ui::the<formcais1>().transfert_multi_passe(); };
    d.lance_correction_ticket = [] { ui::the<formcais1>().lance_correction_ticket(); };
    d.lance_correction_commande = [] { ui::the<formcais1>().lance_correction_commande(); };
    d.recupere_en_correction = [] { ui::the<formcais1>().recupere_en_correction(); };
    d.compacte_journal_coupure = secoupure::compacte_journal_coupure;
    d.reimprime_document = GES_FACT::reimprime_document;
    d.reconstruit_index_factures = GES_FACT::reconstruit_index_factures;
    d.lance_sauvegarde_quotidienne = [] {
      return sys::start_program(fin_programme::outil_sauvegarde, {}, g.chemin_programme) >= 0;
    };
    return d;
  }();
  return v;
}

// ---- Timer and the small clicks ---------------------------------------------------------------

// The payment branch only: bringing the cheque companion's window forward is left to the
// window system, which does not let a program raise another's window.
void formcais1::Timer1_Timer() {
  Timer1.set_interval(0);
  Timer1_reglement();
}

void formcais1::select_fonction() {
  montre_menu_fonctions(g.menu_fonctions_permanent != 0 ? true : !menu_fonction.visible());
  ui::do_events();
}

void formcais1::Image23_Click() {
  g.texte_travail = "\\DERNTIC\\";
  appelle(voisins().apelle_autres_modules);
}

void formcais1::Image25_Click() { montre("menu_aidd"); }

void formcais1::sig_cado_Click() { message(sig_cado.tooltip()); }

void formcais1::affiche_nom_utilisateur() { Label5.set_caption(g.nom_utilisateur); }

void formcais1::montre_marque(ui::Label& marque, bool visible) {
  marque.set_visible(visible);
  if (visible) marque.zorder(0);
  // From the ticket's left edge, wherever the layout puts its column.
  int gauche = ticket.left();
  for (const formcais1_controles::Marque& m : formcais1_controles::kMarques) {
    ui::Control& c = control(m.nom, 0);
    if (!c.visible()) continue;
    c.set_left(gauche);
    gauche += c.width() + formcais1_controles::kEcartMarques;
  }
}

void formcais1::bascule_mode_facture() {
  ticket::Courant& t = ticket::courant();
  t.demande_facture(!t.facture());
}

// ---- Discounts, hold and recall ---------------------------------------------------------------

void formcais1::ouvre_gestion_remises() {
  montre("Form11");
  appelle(voisins().affiche_remise);
}

// Hold and recall in the quick multi-user or pass-card modes: the ticket on screen goes to the
// held list and the chooser swaps it; false when neither mode is on. An open ticket is parked
// even at total 0, so that its lines are not lost under the next seller's.
bool formcais1::echange_attente_rapide() {
  VoisinsActions& v = voisins_actions();
  const auto ouvert = [] { return g.total_ticket != 0 || g.ticket_vide != -1; };
  // A hold that failed has said why: the ticket stays on screen and nothing is swapped.
  const auto gare = [&] {
    appelle(v.ajoute_liste_attente);
    return !ouvert();
  };
  if (g.multi_utilisateur != 0 && g.nb_multi_utilisateurs > 0) {
    if (ouvert() && !gare()) return true;
    montre("multuuu");
    appelle(v.transfert_multi_utilisateur);
    return true;
  }
  if (g.vente_en_attente_rapide != 0) {
    if (!g.carte_passe_ticket.empty() && ouvert() && !gare()) return true;
    montre("multuuu");
    appelle(v.transfert_multi_passe);
    return true;
  }
  return false;
}

void formcais1::met_en_attente() {
  VoisinsActions& v = voisins_actions();
  // A kitchen print that fails is told as the validation tells it, and the ticket is held all
  // the same.
  if (g.mode_vente_rapide == 1 && voisins().imprime_spool_cuisine)
    ouverture_ticket::etape_signalee("1056", voisins().imprime_spool_cuisine);
  if (echange_attente_rapide()) return;
  appelle(v.ajoute_liste_attente);
}

void formcais1::rappelle_ticket_attente() {
  if (echange_attente_rapide()) return;
  if (affiche_ticket_en_cours() != 0) return;
  // A held-ticket print read at the till hands its reference ("#TW#" + reference) to the list.
  if (!txt::starts_with(g.texte_travail, "#TW#")) g.texte_travail.clear();
  montre(m_switchi::lit_switch(167) != 0 ? "rapattnn" : "rapatt");
  const bool rappele = g.texte_travail == "OK";
  if (rappele) appelle(voisins().recupere_ticket_attente);
  ticket::courant().signale_attente(false);
  // The immediate validation asked with the recall: only for a ticket actually recalled.
  ui::Label& transmis = ressources().trans_mess;
  if (transmis.caption() == "A_CLOTURER") {
    transmis.set_caption("");
    if (rappele) Command3D2_Click(9);
  }
}

// ---- Article and stock menu -------------------------------------------------------------------

void formcais1::menu_articles_stock() {
  if (affiche_ticket_en_cours() != 0) return;
  std::string choix;
  if (txt::starts_with(g.texte_travail, "#JRAPP*")) {
    choix = txt::mid(g.texte_travail, 8, 1);
  } else {
    g.texte_travail.clear();
    montre("chmodar");
    choix = g.texte_travail;
  }
  choix = txt::trim(choix);
  if (choix.empty()) return;
  const bool droit_7 = choix == "0" || choix == "2" || choix == "4";
  // The movement sheets move stock as the quick exit and the receipt do: the same right.
  const bool droit_9 = choix == "1" || choix == "3" || choix == "6" || choix == "7";
  if (const int droit = droit_7   ? 7
                        : droit_9 ? 9
                                  : 0;
      droit != 0 && !CAISSE::droit_ou_refus(droit, "Menu articles et stock")) {
    signal_no();
    message(CAISSE::texte_refus(droit));
    return;
  }
  VoisinsActions& v = voisins_actions();
  // The module dispatcher skips its own right check for this one call only.
  g.appel_menu_articles = -1;
  struct Remet {
    ~Remet() { g.appel_menu_articles = 0; }
  } remet;
  if (choix == "0") {
    g.texte_travail = "/ACCART/";
    appelle(voisins().apelle_autres_modules);
  } else if (choix == "1") {
    appelle(v.sorti_stock_rap);
  } else if (choix == "2") {
    g.texte_travail = "/CREARAPP/";
    appelle(voisins().apelle_autres_modules);
  } else if (choix == "3") {
    montre("entsto");
  } else if (choix == "5") {
    appelle(v.sorti_rap_barre);
  } else if (choix == "6" || choix == "7") {
    g.titre_dialogue = choix == "6" ? "S" : "E";
    montre("mouvstk");
  } else if (choix == "4") {
    for (;;) {
      g.reference_a_creer.clear();
      g.type_nouvelle_fiche.clear();
      g.msg_texte.clear();
      montre("ch_arti");
      const std::string reference = txt::trim(g.msg_texte);
      if (reference.empty()) break;
      g.texte_travail = reference;
      etape([] { gesart::ouvre_fichier_articles(); });
      g.rang_article = GES_ART::cherche_article(reference);
      if (g.rang_article > 0) {
        message("Cette référence existe déja !");
        continue;
      }
      g.reference_a_creer = reference;
      ui::the<creartrap>().show_modal();
      g.reference_a_creer.clear();
    }
    g.reference_a_creer.clear();
  }
}

// ---- Cash movements, tools, backup, X of the day ----------------------------------------------

void formcais1::ouvre_sorties_caisse() {
  if (affiche_ticket_en_cours() != 0) return;
  if (!CAISSE::droit_ou_refus(2, "Sorties de caisse")) {
    signal_no();
    return;
  }
  montre("sorticais");
}

void formcais1::ouvre_boite_outils() {
  if (!droit(1)) {
    signal_no();
    if (!codes::demande_mot_passe_technique()) {
      CAISSE::journalise_refus(1, "Boite à outils");
      message(CAISSE::texte_refus(1));
      return;
    }
    Modclclry::journalise_evenement("C5Forcage accès boite à outils");
  }
  if (affiche_ticket_en_cours() != 0) return;
  etape([] { ui::the<form2>().show(); });
  unload();
}

void formcais1::regle_en_credit() { Command3D2_Click(4); }

void formcais1::lance_sauvegarde() {
  if (!CAISSE::droit_ou_refus(11, "Sauvegarde")) {
    signal_no();
    return;
  }
  if (affiche_ticket_en_cours() != 0) return;
  sauvegar::lance_sauvegarde();
}

void formcais1::consulte_x_jour() {
  if (affiche_ticket_en_cours() != 0) return;
  if (droit(5) || droit(6) || droit(21)) {
    ui::the<surtick>().show_modal();
    return;
  }
  if (!CAISSE::droit_ou_refus(4, "'X' du jour")) {
    signal_no();
    return;
  }
  const dates::DateTime maintenant = dates::now();
  g.date_etat = dates::format(maintenant.date);
  if (!oui("ON|Votre autorisation vous permet de consulter le 'X' du jour, Confirmez ?")) return;
  // The report goes to the screen only, whatever it meets.
  const IMP_LIST::SortieRapport sortie(true, "ABCDEFGHIJKLMNOPQRST");
  g.ligne_titre_etat = "!  'X' à " + dates::hour_minute(maintenant) + " le " + g.date_etat + "  !";
  if (const std::string illisible = IMP_LIST::edite_rapport_jour(); !illisible.empty())
    mod_infobiul::affiche_probleme(illisible, "1");
}

// ---- Print now, drawer, receipts on or off ----------------------------------------------------

void formcais1::imprime_ticket_sans_reglement() {
  if (g.total_ticket == 0) {
    g.date_document.clear();
    appelle(voisins_actions().reimprime_document);
    return;
  }
  if (m_switchi::lit_switch(162) == 0 &&
      !oui("ON|Confirmez l'impression du ticket, vous devrez préciser le mode de règlement ultérieurement."))
    return;
  Command3D2_Click(9);
}

void formcais1::ouvre_tiroir() {
  if (m_switchi::lit_switch(24) == 0) {
    mod_infobiul::affiche_bulle(
        "La touche d'ouverture du tiroir n'est pas activée : cochez « Active la touche "
        "ouverture du tiroir caisse » dans « Affichage et fonctionnement de la caisse » du "
        "programme de paramétrage.",
        "1");
    return;
  }
  if (!CAISSE::droit_ou_refus(15, "Ouverture du tiroir")) {
    signal_no();
    return;
  }
  g.texte_travail = "#OKT-IT#";
  GESENTE::ouvre_tiroir_caisse();
}

void formcais1::lab_no_ticket_Click() {
  const bool imprime = g.sans_ticket != 0;
  g.sans_ticket = static_cast<int16_t>(imprime ? 0 : 1);
  etape([&] { Image2.load_picture(image_programme(imprime ? "kq_img_083.gif" : "kq_img_164.gif")); });
  Label20.set_caption(imprime ? "Impression de TICKETS" : "PAS DE TICKETS");
  test_lab_no_ticket();
  etape([this] {
    const int dx = Label2.left() + 600 - Frame1.left();
    Frame1.set_left(Frame1.left() + dx);
    for (ui::Control* c : {static_cast<ui::Control*>(&Frame1), static_cast<ui::Control*>(&Image2),
                           static_cast<ui::Control*>(&Label20)}) {
      if (c != &Frame1) c->set_left(c->left() + dx);
      c->set_visible(true);
      c->zorder(0);
    }
  });
  Timer5.set_interval(2000);
  ui::do_events();
}

void formcais1::test_lab_no_ticket() {
  const bool sans = g.sans_ticket == 1;
  lab_no_ticket.set_caption(sans ? "Ticket : NON" : "Ticket : OUI");
  lab_no_ticket.set_back_colour(sans ? g.couleur_1 : g.couleur_fond);
  lab_no_ticket.set_fore_colour(sans ? g.couleur_fond : g.couleur_1);
}

// ---- Special tariff, user change --------------------------------------------------------------

void formcais1::chtarif_Click() {
  const std::string& liste = g.liste_tarifs;
  int p = 1;
  if (g.texte_travail == "#CHHTT44") {
    p = static_cast<int>(g.valeur_travail);
    g.texte_travail.clear();
  } else {
    const int trouve = txt::instr(liste, "#" + txt::pad_right(txt::left(g.tarif_courant, 11), 11));
    p = trouve > 0 ? trouve + 22 : 1;
  }
  // Without any tariff the stored one stays as it is.
  if (txt::trim(liste).empty()) {
    mod_infobiul::affiche_bulle(
        "Aucun tarif spécial n'est créé : créez-les dans « Gestion des Tarifs multiples » du "
        "programme de paramétrage.",
        "1");
    return;
  }
  if (p < 1 || p > txt::len(liste)) p = 1;
  g.tarif_courant = txt::mid(liste, p + 1, 11);
  CAISSE::ecrit_parametre_local(26, g.tarif_courant);
  chtarif.set_caption(txt::trim(g.tarif_courant));
  const auto couleur = static_cast<ui::Colour>(txt::val(txt::mid(liste, p + 12, 9)));
  if (g.style_tarif == 1) chtarif.set_back_colour(couleur);
  else chtarif.set_fore_colour(couleur);
}

void formcais1::change_utilisateur() {
  g.mode_choix_operateur = 742;
  g.texte_travail.clear();
  // A change asked during the day may be given up: the user in place stays.
  ch_utils& choix = ui::the<ch_utils>();
  choix.annulable = true;
  choix.show_modal();
  choix.annulable = false;
  if (txt::trim(g.texte_travail).empty()) return;
  g.utilisateur_courant = static_cast<int>(txt::val(txt::left(g.texte_travail, 2)));
  CAISSE::change_utilisateur();
  affiche_nom_utilisateur();
}

// ---- Rentals ----------------------------------------------------------------------------------

void formcais1::appel_carnet_loca() {
  if (affiche_ticket_en_cours() != 0 || !ticket::courant().peut_ouvrir()) return;
  g.reponse_location.clear();
  montre("recaconrecap");
  if (g.reponse_location != "#RRC#RECUPRS#") return;
  g.reponse_location.clear();
  appelle(voisins_actions().recupere_en_correction);
  numerote_reservation();
}

void formcais1::appel_loca_carn() {
  if (affiche_ticket_en_cours() != 0) return;
  g.titre_dialogue = "|C|CARN";
  montre("locationn");
}

void formcais1::appel_loca_rese() {
  if (affiche_ticket_en_cours() != 0 || !ticket::courant().peut_ouvrir()) return;
  g.texte_travail = "#L#";
  montre("lit_art");
  if (txt::trim(g.texte_travail).empty()) return;
  const auto article = static_cast<int32_t>(txt::val(txt::mid(g.texte_travail, 82)));
  // Opening a new article file writes its base cards and moves g.no_article: open first.
  etape([] { gesart::ouvre_fichier_articles(); });
  g.no_article = article;
  etape([] {
    g.fiche_article = enr_article::read(gesart::fichier_articles(), g.no_article + 1);
    g.fiche_note = enr_article_ext::read(gesart::fichier_articles_ext(), g.no_article + 1);
  });
  g.reponse_location.clear();
  montre("recacon");
  if (g.reponse_location != "#RRC#RECUPRS#") return;
  g.reponse_location.clear();
  appelle(voisins_actions().recupere_en_correction);
  numerote_reservation();
}

void formcais1::numerote_reservation() {
  // The invoicing is kept on disk before the lines: a ticket the power-cut check gives back
  // always finds its booking; one voided there forgets it. A ticket numbered now is bound by its
  // numbering; one that cannot be numbered here is bound at the payment key, which numbers it.
  if (g.numero_ticket == 0) cre_numero_ticket();
  else
    locamodu::lie_ticket(g.numero_ticket);
  if (g.numero_ticket < 1) return;
  std::vector<std::string> lignes;
  for (int i = 0; i < ticket::courant().nombre_lignes(); ++i) lignes.push_back(ticket::courant().ligne(i));
  journalise_lignes(lignes);
}

void formcais1::choisit_article_liste() { vente::choisit_article_liste(); }

// ---- Paper image ------------------------------------------------------------------------------

void formcais1::reconstruit_depot_pressing() {
  // The dialog's file holds the whole ticket: the lines shown go, each comes back once.
  std::vector<std::string> lignes;
  recfile::note_lecture(fichier_programme("preprov.txt"));
  std::ifstream in(recfile::resolve(fichier_programme("preprov.txt")), std::ios::binary);
  for (std::string ligne; in && std::getline(in, ligne);) {
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    lignes.push_back(cp1252::utf8_or_decode(ligne));
  }
  initialise_ticket();
  ticket::courant().vide_lignes();
  {
    // The journal takes the new lines in place of the former ones below, in one step.
    const secoupure::Suspension suspendu;
    for (const std::string& l : lignes) etape([&] { vente::ajoute_ligne_ticket_1_2(l); });
  }
  std::vector<std::string> recap = {attente::marqueur_lignes};
  recap.insert(recap.end(), lignes.begin(), lignes.end());
  correction::recapitule_tva(recap);
  journalise_lignes(lignes);
}

void formcais1::Label2_Click() {
  if (g.depot_pressing_ouvert == -1) {
    g.texte_travail.clear();
    montre("cclipres");
    if (g.texte_travail != "#OK#") return;
    reconstruit_depot_pressing();
    g.montant_affiche = formate_montant(g.total_ticket, g.format_montant);
    affiche_afficheur();
    return;
  }
  if (g.total_ticket != 0) {
    if (g.mode_commande != 0) {
      g.titre_dialogue = "COM:SAI";
      appelle(voisins_actions().lance_correction_commande);
    } else {
      appelle(voisins_actions().lance_correction_ticket);
    }
    return;
  }
  message("Ce ticket est terminé vous ne pouvez plus le corriger, vous pouvez générer un avoir dans la liste des tickets !");
}
