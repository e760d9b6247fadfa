// The sales screen's keyboard: the function keys with their modifiers, the typed characters,
// the sale by family key and the two mouse shortcuts of the entry labels.
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/form97.h"
#include "common/framework/mod_infobiul.h"
#include "common/keypads/calculatrice.h"
#include "common/stores/CAIS_INI.h"
#include "till/held_tickets/secoupure.h"
#include "till/payment/reglement.h"
#include "till/sale_entry/ligne_ticket.h"
#include "till/sales_screen/touches_rapides.h"
#include "till/sales_screen/clavier.h"
#include "till/sales_screen/formcais1.h"
#include "till/ticket/courant.h"

namespace reglement {

namespace {

formcais1& ecran_clavier() { return ui::the<formcais1>(); }

void appelle_clavier(const std::function<void()>& f) {
  if (f) f();
}

int parametre_clavier(int n) { return static_cast<int>(txt::val(CAIS_INI::lit_parametre(n))); }

// The order keys with customer orders not allowed here: they say so and where they are allowed.
void commandes_inactives() {
  mod_infobiul::affiche_bulle(
      "Les commandes clients ne sont pas activées : cochez « Valide le mode "
      "Commande/Livraison » dans le paramétrage des commandes du programme de paramétrage.",
      "1");
}

// A module code handed to the main or the free dispatcher.
void module_clavier(const char* code) {
  g.texte_travail = code;
  formcais1::Voisins& v = formcais1::voisins();
  appelle_clavier(txt::starts_with(code, "=") ? v.apelle_autres_modules_libres : v.apelle_autres_modules);
}

// F1 to F12 (f 0 to 11) alone; false when the key does nothing.
bool touche_f_seule(formcais1& e, int f) {
  if (f <= 5) {
    // The payment's screen lines are no sale: as from the payment bar, they stay out of the
    // power-cut journal; a payment that does not end the ticket leaves it journalled as before.
    const secoupure::Suspension suspendu;
    e.Command3D2_Click(f);
  } else if (f == 6) e.ouvre_gestion_remises();
  else if (f == 7) vente::Label3_Click();
  else if (f == 8) e.select_fonction();
  else if (f == 9) e.bascule_mode_facture();
  else if (f == 10) e.consulte_x_jour();
  else relais_impression_sans_reglement();
  return true;
}

bool touche_f_ctrl(formcais1& e, int f) {
  formcais1::Voisins& v = formcais1::voisins();
  switch (f) {
    case 1: e.bt_regl_Click(1); break;
    case 2: appelle_clavier(v.saisie_note_99); break;
    case 3: module_clavier("\\DERNTIC\\"); break;
    case 4: appelle_clavier(formcais1::voisins_actions().sorti_stock_rap); break;
    case 5:
      ticket::courant().marque_gratuit(!ticket::courant().gratuit());
      break;
    case 6: e.ouvre_tiroir(); break;
    case 7: e.menu_articles_stock(); break;
    case 8:
      if (parametre_clavier(85) != 1)
        commandes_inactives();
      else
        e.ouvre_commande();
      break;
    case 9:
      if (parametre_clavier(85) == 0)
        commandes_inactives();
      else
        appelle_clavier(v.appel_liste_commandes);
      break;
    case 10: e.chtarif_Click(); break;
    case 11: lance_agenda(); break;
    default: return false;
  }
  return true;
}

bool touche_f_alt(formcais1& e, int f) {
  formcais1::Voisins& v = formcais1::voisins();
  switch (f) {
    case 0:
      if (g.indice_edition != 0) return false;
      module_clavier("=APEAID\\");
      break;
    case 1: appelle_clavier(v.imprime_x_caisse); break;
    case 3: e.choisit_article_liste(); break;
    case 4: appelle_clavier(v.choisit_client); break;
    case 6: e.ouvre_sorties_caisse(); break;
    case 7: e.Label2_Click(); break;
    case 8: e.ouvre_boite_outils(); break;
    case 9: e.met_en_attente(); break;
    case 10: e.rappelle_ticket_attente(); break;
    case 11: e.change_utilisateur(); break;
    default: return false;
  }
  return true;
}

}  // namespace

void Form_KeyDown(int& key_code, int shift) {
  formcais1& e = ecran_clavier();
  const int modificateur = shift & (ui::vbCtrlMask | ui::vbAltMask);
  const int f = key_code - ui::vbKeyF1;
  bool fait = false;
  if (f >= 0 && f <= 11) {
    if (modificateur == 0) fait = touche_f_seule(e, f);
    else if (modificateur == ui::vbCtrlMask) fait = touche_f_ctrl(e, f);
    else if (modificateur == ui::vbAltMask) fait = touche_f_alt(e, f);
  } else if (key_code == ui::vbKeyEnd) {
    g.montant_affiche = formate_montant(g.total_ticket, g.format_montant);
    e.affiche_afficheur();
    fait = true;
  } else if (key_code >= ui::vbKeyA && key_code <= ui::vbKeyA + 19) {
    const int lettre = key_code - ui::vbKeyA;
    if (modificateur == ui::vbCtrlMask && lettre == 'S' - 'A') {
      e.lance_sauvegarde();
      fait = true;
    } else if (modificateur == ui::vbCtrlMask && lettre == 'T' - 'A') {
      if (g.total_ticket == 0) {
        g.valeur_travail = 0;
        appelle_clavier(suites().tm6000);
      }
      fait = true;
    } else if (modificateur == ui::vbAltMask) {
      vente::btt_rap_Click(lettre);
      fait = true;
    }
  }
  if (fait) key_code = 0;
}

void Form_KeyPress(int& key_ascii) {
  const int k = key_ascii;
  key_ascii = 0;
  formcais1& f = ecran_clavier();
  if (k == 27) {
    if (parametre_clavier(39) == 0) f.quitte_caisse();
    return;
  }
  int code = -1;
  if (k == 8) code = 12;
  else if (k == 13) code = 10;
  else if (k == '*') code = 15;
  else if (k == ',' || k == '.') code = 11;
  else if (k == '-') code = 13;
  else if (k == '/') code = 16;
  else if (k == '=') code = 14;
  else if (k >= '0' && k <= '9') code = k - '0';
  bool x_ajoute = false;
  if (code >= 0) {
    f.traite_touche_saisie(code);
  } else if ((k >= 'a' && k <= 'z') || (k >= 'A' && k <= 'Z')) {
    const char majuscule = static_cast<char>(k >= 'a' ? k - 32 : k);
    if (!txt::starts_with(g.saisie, "X")) {
      vend_article_liste(majuscule - 'A');
    } else {
      g.saisie += majuscule;
      f.affiche_saisie();
      x_ajoute = majuscule == 'X';
    }
  }
  // Second step: an entry gains one "X" per key press.
  if ((k == 'x' || k == 'X') && !x_ajoute) {
    g.saisie += "X";
    f.affiche_saisie();
  } else if (k == '$' || k == '<') {
    g.saisie += static_cast<char>(k);
    f.affiche_saisie();
  } else if (k == ' ') {
    ui::do_events();  // the screen is drawn again
  }
}

void vend_article_liste(int index) {
  if (index < 0 || index >= 20) return;
  formcais1& f = ecran_clavier();
  const std::string lettre(1, static_cast<char>('A' + index));
  if (txt::trim(g.saisie).empty()) {
    g.texte_travail.clear();
    vente::vend_article_choisi(lettre);
    return;
  }
  const double quantite = g.quantite_saisie;
  const double montant = txt::val(g.saisie) * (quantite != 0 ? quantite : 1);
  // An amount the ticket line cannot hold is refused before any question about it.
  if (const std::string refus = ligne_ticket::refus_montant(montant); !refus.empty()) {
    boite_message::message(refus);
    f.contro.set_caption("");
    g.saisie.clear();
    return;
  }
  if (montant > g.seuil_montant_ligne) {
    g.msg_icone = 57;
    boite_message::message("#A#ON|Vous avez saisie une vente de :" + g.crlf + g.crlf + formate_montant(montant, "0.00") +
                               " " + g.devise_libelle + g.crlf + g.crlf + "Confirmez la vente ?",
                           4);
    if (g.msg_reponse != 6) {
      f.contro.set_caption("");
      g.saisie.clear();
      return;
    }
  }
  if (quantite != 0) g.suffixe_ligne = "~A~?P?(" + formate_montant(quantite, "0.000") + "x" + g.saisie + ")~";
  // The line builder names the line after the family (without its letter under parameter 688).
  g.code_famille_ligne = lettre;
  f.traite_touche_saisie(10);
}

void contro11_Click() {
  formcais1& f = ecran_clavier();
  if (txt::trim(f.contro11.caption()).empty()) return;
  boite_message::message("Confirmez l'effacement de la quantité ?", 4);
  if (g.msg_reponse != 6) return;
  g.quantite_saisie = 0;
  f.contro11.set_caption("");
}

void lance_agenda() { appelle_clavier(formcais1::voisins().appel_agenda); }

void relais_impression_sans_reglement() { ecran_clavier().imprime_ticket_sans_reglement(); }

}  // namespace reglement
