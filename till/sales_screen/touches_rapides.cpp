/*
 * Runs the quick-key panel: pages of article keys, the family buttons that choose the page, and a
 * row of twenty keys that act as letters or as families. A family press sets g.famille_touches and
 * the page shift, then charge_mt loads the keys; a key press reads its record again and enters the
 * code through g.saisie. The pickers take their request from g.texte_travail and answer in it, so
 * it is set before the screen opens and read straight after. selectionne_touches_rapides also
 * builds the customer flags that Command2_Click reads.
 */
#include "till/sales_screen/touches_rapides.h"

#include <cstdio>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAIS_INI_fichiers.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/gesart.h"
#include "common/framework/bbignote_commandes.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "common/startup/CAISSE_demarrage.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "till/sale_entry/vente.h"
#include "till/sale_entry/vente_interne.h"
#include "till/sales_screen/formcais1.h"

namespace vente {

namespace {

constexpr int kPage = 24;

using etapes::etape;

formcais1& ecran() { return ui::the<formcais1>(); }

// A file already open is reused, so a key press reads from the one charge_mt last opened; it is
// opened here only when closed.
recfile::File& fichier_famille() {
  if (!CAISSE::fichier_touches_famille().is_open()) CAISSE::ouvre_touches_famille();
  return CAISSE::fichier_touches_famille();
}

// Enters the code as if typed, then Enter.
void entre_code(const std::string& code) {
  // Without a code, Enter would act on whatever the entry already holds.
  if (code.empty()) return;
  g.saisie = code;
  ecran().traite_touche_saisie(10);
}

std::string reference_courte_marquee(const std::string& reference) {
  const std::string r = txt::trim(reference);
  // 4521 becomes X4521, while a 13-digit code stays as it is. btrap_Click applies the same limit
  // of 10 characters.
  return txt::len(r) < 10 ? "X" + r : r;
}

void attache_client_choisi() {
  // The picker's answer carries the customer number from character 82 on. A number below 1 or
  // above the customer count changes nothing.
  const auto n = static_cast<int32_t>(txt::val(txt::mid(g.texte_travail, 82)));
  if (n < 1 || n > GES_CLI::nombre_clients()) return;
  // Receives the chosen customer's number here, not a count.
  g.nb_clients = n;
  attache_client(n);
}

const pic::Picture& bande_couleur(int n) { return ressources().bt_coul[n].picture(); }

// A letter key's caption at the letter keys' size (the designed 12 points unless the till look
// sets one), smaller only as far as its longest word needs to fit the key with 30 twips to spare
// each side.
void ajuste_legende_lettre(ui::Label& c, const std::string& texte) {
  const double taille = g.taille_police_familles > 0 ? g.taille_police_familles : 12;
  c.set_font_size(bouton_prog::taille_legende(c.font(), texte, c.width() - 60, taille));
}

}  // namespace

VoisinsTouches& voisins_touches() {
  static VoisinsTouches v;
  return v;
}

void charge_mt() {
  formcais1& f = ecran();
  if (!CAISSE::ouvre_touches_famille()) return;
  recfile::File& fic = CAISSE::fichier_touches_famille();
  const int dernier = g.mode_ecran_large == 1 ? 47 : 23;
  for (int i = 0; i <= dernier; ++i)
    etape([&] {
      // Key 0 is record 2, so with a shift of 24 the first key of the second page is record 26.
      // The record goes into g.fiche_article before the size hook runs, because the hook is given
      // only the key's index.
      g.fiche_article = enr_article::read(fic, i + g.decalage_page_touches + 2);
      f.btrap[i].set_caption(" ");
      if (voisins_touches().verifie_taille_bout) voisins_touches().verifie_taille_bout(std::to_string(i));
      f.btrap[i].set_visible(true);
      f.btraf[i].set_visible(true);
      f.btrap[i].set_caption(txt::trim(g.fiche_article.designation));
      f.btrap[i].set_tooltip(txt::trim(txt::left(g.fiche_article.zone_infos, 70)));
      f.btraf[i].set_tooltip(f.btrap[i].tooltip());
    });
}

void btrap_Click(int index) {
  g.fiche_article = enr_article::read(fichier_famille(), index + g.decalage_page_touches + 2);
  const std::string code = g.fiche_article.reference;
  if (txt::starts_with(code, "#SG#")) {
    // #SG#0012 selects family x0012, whose keys replace the present ones; nothing is entered.
    g.famille_touches = "x" + txt::mid(code, 5, 4);
    charge_mt();
    return;
  }
  if (!txt::trim(g.prefixe_macro_touche).empty() && txt::left(code, 6) == g.prefixe_macro_touche) {
    if (voisins_touches().decode_touches_fonctions) voisins_touches().decode_touches_fonctions();
    return;
  }
  g.saisie = txt::trim(code);
  if (g.saisie.empty()) return;
  // Tested before the X is added, since a short code would no longer start with 99 after it.
  if (txt::starts_with(g.saisie, "99") && m_switchi::lit_switch(23) == 0) {
    boite_message::message(
        "Les bon cadeaux ne peuvent pas être vendus sur des touches rapides, passez par la fonction "
        "Remise/Cadeaux (F7) !");
    g.saisie.clear();
    return;
  }
  if (txt::len(g.saisie) < 10) g.saisie = "X" + g.saisie;
  // Price and quantity fields of a key record: characters 84-93 and the 8-byte real at 56.
  const bool prix = txt::starts_with(g.fiche_article.date_entree, "[");
  // In a key record the purchase price field carries the quantity, and an entry date starting with
  // [ carries the price: [2.50 sets 2.5.
  const bool quantite = g.fiche_article.prix_achat != 0;
  if (prix) g.prix_touche_rapide = txt::val(txt::mid(g.fiche_article.date_entree, 2));
  if (quantite) g.quantite_saisie = g.fiche_article.prix_achat;
  // They are the key's own sale's: a sale refused or abandoned leaves them to no other article.
  struct Oublie {
    // Only what this key set is cleared, so a quantity typed beforehand is not reset here when the
    // key has none of its own.
    bool prix, quantite;
    ~Oublie() {
      if (prix) g.prix_touche_rapide = 0;
      if (quantite) g.quantite_saisie = 0;
    }
  } oublie{prix, quantite};
  ecran().traite_touche_saisie(10);
}

void Command2_Click(int index) {
  formcais1& f = ecran();
  if (f.menu_fonction.visible()) f.montre_menu_fonctions(false);
  if (g.mode_ecran_large != 1) {
    // Repeated presses of one button move the shift 0, 24, 0; another button starts at 0 again.
    // The button is remembered plus one: index 3 is kept as 4.
    if (index + 1 == g.derniere_touche_famille)
      g.decalage_page_touches = static_cast<int16_t>(g.decalage_page_touches == 0 ? kPage : 0);
    else
      g.decalage_page_touches = 0;
  }
  g.derniere_touche_famille = static_cast<int16_t>(index + 1);
  g.famille_touches = std::string(1, static_cast<char>('a' + index));
  // Loaded before the customer question, so the new family stays shown if the picker is cancelled.
  charge_mt();
  if (txt::mid(g.touches_clients, index + 1, 1) != "1") return;
  // Each customer code fills 15 characters: button 3 reads characters 46 to 60.
  g.texte_travail = "#CICC#" + txt::mid(g.codes_touches_clients, index * 15 + 1, 15);
  CAISSE::montre_ecran_enregistre("lit_cli");
  if (txt::trim(g.texte_travail).empty()) return;
  attache_client_choisi();
}

void btt_rap_Click(int index) {
  if (g.mode_touches_familles == 1) {
    // A family key only turns the page: an amount typed before it would become the start of the
    // next quantity or code.
    if (!txt::trim(g.saisie).empty()) {
      g.saisie.clear();
      ecran().affiche_saisie();
      boite_message::message(texte_montant_sur_famille);
      return;
    }
    Command2_Click(index);
    return;
  }
  if (voisins_touches().vend_article_liste) voisins_touches().vend_article_liste(index);
  if (g.menu_fonctions_permanent != 0) ecran().montre_menu_fonctions(true);
}

void Label3_Click() {
  g.mode_touches_familles = static_cast<int16_t>(g.mode_touches_familles == 0 ? 1 : 0);
  CAIS_INI::ecrit_parametre(88, g.mode_touches_familles == 1 ? "1" : "0");
  selectionne_touches_rapides();
}

void selectionne_touches_rapides() {
  formcais1& f = ecran();
  const bool familles = g.mode_touches_familles == 1;
  etape([] { bbignote::ouvre_commandes_programmables(); });
  const double repartition = txt::val(CAIS_INI::lit_parametre(2016));
  etape([&] {
    const enr_article entete = enr_article::read(bbignote::commandes_programmables(), familles ? 121 : 120);
    const std::string image = txt::trim(entete.designation);
    // A configured picture takes the place of both icon and caption. The return leaves only this
    // step; the twenty keys are still built.
    if (!image.empty() && g.boutons_images == -1985) {
      f.Image1.load_picture(recfile::resolve(fichier_donnees(image)));
      f.Image1.set_visible(true);
      f.Image_fonc.clear_picture();
      f.li_fonccc.set_visible(false);
      f.lj_fonccc.set_visible(false);
      return;
    }
    // The mode's face under its caption: its icon changes with the mode.
    f.Image_fonc.set_stretch(true);
    f.Image_fonc.set_picture(ressources().Image_fonc[familles ? 1 : 0].picture());
    f.li_fonccc.set_caption(familles ? "Tch>Familles" : "Tch>Rapides");
    f.li_fonccc.set_fore_colour(g.couleur_texte_touches_fonction);
    f.li_fonccc.set_visible(true);
    // The switch's face, under `Label3`: without it the switch is an area nobody sees.
    f.Image1.set_picture(ressources().bt_fonc[46].picture());
    f.Image1.set_visible(true);
  });
  etape([] { CAIS_INI::ouvre_touches_rapides(); });
  recfile::File& touches = CAIS_INI::fichier_touches_rapides();
  if (!familles) {
    const std::string p1979 = CAIS_INI::lit_parametre(1979);
    for (int i = 0; i <= 19; ++i)
      etape([&] {
        const enr_article r = enr_article::read(touches, i + 2);
        ui::Label& c = f.btt_rap[i];
        c.set_fore_colour(g.couleur_texte_familles);
        const std::string nom = txt::mid(g.tab_noms_taux[i], 3);
        const std::string lettre(1, static_cast<char>('A' + i));
        c.set_caption(m_switchi::lit_switch(70) != 0 ? nom
                                                      : lettre + "\r\n" + std::string(20, '-') + "\r\n" + nom);
        // Sized on the name alone: the line of 20 dashes would count as the longest word and
        // shrink the text.
        ajuste_legende_lettre(c, nom);
        // With parameter 2016 set, key i takes digit i + 1 of parameter 1979, so a value starting
        // with 31 gives key 0 band 3 and key 1 band 1. Otherwise the key's own record picks the
        // band, counted from 10.
        const int n = repartition != 0 ? static_cast<int>(txt::val(txt::mid(p1979, i + 1, 1))) : 10 + r.no_composition;
        f.btb[i].set_picture(bande_couleur(n));
      });
    if (g.menu_fonctions_permanent != 0) f.montre_menu_fonctions(true);
    else f.montre_menu_fonctions(false);
  } else {
    g.touches_clients.clear();
    g.codes_touches_clients.clear();
    for (int i = 0; i <= 19; ++i) {
      enr_article r;
      etape([&] { r = enr_article::read(touches, i + 2); });
      g.touches_clients += txt::starts_with(r.zone_infos, "#CII#") ? "1" : "0";
      // Padding to 15 keeps key i's code at character 15 i + 1; a shorter piece would shift the
      // codes of the keys after it. The code follows the five characters of the #CII# tag.
      g.codes_touches_clients += txt::pad_right(txt::mid(r.zone_infos, 6, 15), 15);
      etape([&] {
        ui::Label& c = f.btt_rap[i];
        c.set_fore_colour(g.couleur_texte_touches_rapides);
        bouton_prog::dessine_touche_famille(f.btb[i], c, r);
        ajuste_legende_lettre(c, c.caption());
      });
    }
    touches.close();
    f.montre_menu_fonctions(false);
  }
  etape([] { bbignote::ferme_commandes_programmables(); });
  // Five keys to a row; the last of each row, 4, 9, 14 and 19, is 60 twips wider.
  for (int i = 0; i <= 19; ++i)
    etape([&] { f.btb[i].set_width(i % 5 == 4 ? 1665 : 1605); });
}

void charge_icones_rapides() {
  formcais1& f = ecran();
  for (int i = 0; i <= 19; ++i)
    etape([&] {
      char nom[16];
      std::snprintf(nom, sizeof nom, "ic_rap%02d.bmp", i);
      pic::Picture p;
      // A button that does not exist is passed over, and a picture that fails to load leaves the
      // button's present face.
      if (f.Command2.exists(i) && p.load(recfile::resolve(fichier_programme(nom)))) f.Command2[i].set_picture(p);
    });
}

void choisit_article_liste() {
  g.titre_dialogue = "Liste des Articles";
  // The picker reads its mode from the work text: a tag left there by an earlier screen would open
  // it on rental or ticket articles.
  g.texte_travail.clear();
  vend_article_choisi("");
}

void vend_article_choisi(const std::string& lettre) {
  g.lettre_liste_articles = lettre;
  interne::pas("1053", [] { CAISSE::montre_ecran_enregistre("lit_art"); });
  if (txt::trim(g.texte_travail).empty()) return;
  interne::pas("1053", [] { g.rang_article_choisi = static_cast<int32_t>(txt::val(txt::mid(g.texte_travail, 82))); });
  const int32_t rang = g.rang_article_choisi;
  // Numbers above 1000000 stand for consignment items: 1000025 asks for the reference of item 25.
  if (rang > 1000000) {
    interne::pas("1053", [rang] {
      const std::string ref = voisins_touches().reference_depot ? voisins_touches().reference_depot(rang - 1000000) : "";
      entre_code(txt::trim(ref));
    });
  } else if (rang > 0) {
    interne::pas("1053", [rang] {
      if (!gesart::fichier_articles().is_open()) gesart::ouvre_fichier_articles();
      // Article numbers start at 1 on record 2, so article 12 is record 13.
      const enr_article a = enr_article::read(gesart::fichier_articles(), rang + 1);
      entre_code(reference_courte_marquee(a.reference));
    });
  }
  g.rang_article_choisi = 0;
}

}  // namespace vente
