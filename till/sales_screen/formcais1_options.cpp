// The options and layout that shape the sales screen for the shop's business, applied at every
// loading: barcode prefixes, rental, dry-cleaning, hold and restaurant buttons, colours, price
// level, markers, the multi-user panel and the article index rebuild. Every step goes on
// whatever the one before it met.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/base/etape.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/peripherals/TIROIR.h"
#include "common/restaurant/plan_mod.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "till/sales_screen/touches_rapides.h"
#include "till/sale_entry/vente.h"
#include "till/sales_screen/formcais1.h"
#include "till/ticket/courant.h"

namespace {

using etapes::etape;

bool interrupteur(int n) { return m_switchi::lit_switch(n) != 0; }

}  // namespace

void formcais1::applique_options() {
  auto bouton = [this](const std::string& description) {
    etape([&] { bouton_prog::affiche_bouton_prog(*this, description); });
  };
  auto cache = [this](const char* numero) {
    etape([&] { bouton_prog::cache_bouton_prog(*this, numero); });
  };

  // 1. Barcode prefixes and the first modes.
  etape([] {
    g.prefixe_cb_commande = txt::left(CAIS_INI::lit_tag_ou_defaut(1982, "#I#", "2020"), 4);
    g.prefixe_cb_2040 = txt::left(CAIS_INI::lit_tag_ou_defaut(1983, "#I#", "2040"), 4);
    g.prefixe_cb_pressing = txt::left(CAIS_INI::lit_tag_ou_defaut(1984, "#I#", "2030"), 3);
    g.prefixe_cb_2050 = txt::left(CAIS_INI::lit_tag_ou_defaut(1985, "#I#", "2050"), 4);
    g.prefixe_cb_2060 = txt::left(CAIS_INI::lit_tag_ou_defaut(1992, "#I#", "2060"), 4);
  });
  etape([] {
    g.vente_en_attente_rapide = static_cast<int16_t>(m_switchi::lit_switch(121));
    g.delai_imprimante = static_cast<int16_t>(m_switchi::lit_switch(126));
    if (interrupteur(159)) g.mode_location = 1;
  });

  // 2. Screen modes and layout.
  if (g.mode_location == 1) {
    cache("003");
    cache("004");
    bouton("002:041:Réserver");
    bouton("001:042:Carnet");
    bouton("000:056:Planning");
    etape([this] {
      bt_prog[2].set_tooltip("Réserver un article");
      bt_prog[1].set_tooltip("Carnet des réservations");
      bt_prog[0].set_tooltip("Planning des réservations");
    });
  }
  g.coupure_inactive = 0;
  etape([] {
    if (m_switchi::lit_switch(93) == 1) g.mode_vente_rapide = 1;
  });
  etape([this] { gesecra::plein_ecran_large(*this); });
  etape([this] { panel3D9.set_width(g.mode_ecran_large == 1 ? 20010 : 15090); });
  g.mode_resto = 1;
  etape([this] {
    g.mode_planning_resto = static_cast<int16_t>(m_switchi::lit_switch(73));
    numtabb.set_visible(true);
    inforesto.set_visible(true);
    inforesto1.set_visible(true);
  });
  etape([] {
    g.option_devise_2 = static_cast<int16_t>(txt::val(CAIS_INI::lit_parametre(78)));
    g.mode_tactile = static_cast<int16_t>(txt::val(CAIS_INI::lit_parametre(42)));
    const std::string facture = CAIS_INI::lit_parametre(83);
    g.libelle_facture = txt::trim(facture).empty() ? "Facture" : txt::left(facture, 7);
  });
  etape([this] {
    const int32_t pave = CAIS_INI::valeur_couleur(CAIS_INI::lit_tag_ou_defaut(1905, "#I#", "0"));
    Label17.each([&](ui::Label& l) { l.set_fore_colour(pave); });
  });
  etape([this] {
    g.couleur_fond_caisse = CAIS_INI::valeur_couleur(CAIS_INI::lit_tag_ou_defaut(1906, "#I#", "&H00FFFFFF&"));
    set_back_colour(g.couleur_fond_caisse);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&menu_fonction, &etadd2, &etadd1, &Picture2})
      c->set_back_colour(g.couleur_fond_caisse);
  });
  etape([] {
    std::string regle = CAIS_INI::lit_parametre(43);
    if (txt::mid(regle, 2, 1) != ":") CAIS_INI::ecrit_parametre(43, regle = "4:010:0:5");
    g.regles_fidelite = txt::left(txt::pad_right(regle, 20), 20);
  });
  // The first bar's keys run the rental actions before the dry-cleaning ones (bt_prog_Click):
  // with both modes on, the keys keep their rental captions.
  if (m_switchi::lit_switch(98) == 1 && g.mode_location != 1) {
    cache("003");
    cache("004");
    bouton("001:031:Dépôt");
    bouton("002:032:Retour");
  }
  if (m_switchi::lit_switch(201) == 1) {
    cache("003");
    cache("004");
    bouton("001:075:Attente");
    bouton("002:134:Récup");
  }
  etape([this] {
    ticket.set_height(3840);
    Label3.zorder(0);
  });
  etape([] { vente::selectionne_touches_rapides(); });
  etape([] { TIROIR::charge_parametres_peripheriques(); });
  etape([this] { couleurs(); });
  if (m_switchi::lit_switch(91) == 1) etape([this] { disposition_inversee(); });
  g.remise_client = 0;
  if (g.menu_fonctions_permanent != 0) {
    g.mode_touches_familles = 0;
    etape([this] { menu_fonction.set_visible(true); });
  }
  // Key 0 runs the rentals' planning in rental mode: it keeps that caption there.
  if (g.bouton_devis_barre == 1 && g.mode_location != 1)
    etape([&] {
      // Under switch 13 or 16 or in order entry the button takes the bar's last place; otherwise
      // it keeps its own, the first: the column under the bar's end is the keypad's.
      if (interrupteur(13) || g.mode_commandes != 0 || interrupteur(16)) bt_prog[0].set_left(bt_prog[8].left());
      const std::string libelle = txt::trim(CAIS_INI::lit_parametre(2368));
      bouton("000:021:" + (libelle.empty() ? std::string("Devis") : libelle));
    });
  g.date_du_jour_2 = ticket::courant().legende();

  // 3. Price level and markers.
  etape([] {
    if (CAISSE::ouvre_fichier_local())
      g.billets_port_com = static_cast<int16_t>(txt::val(CAISSE::lit_parametre_local(111)));
  });
  etape([this] { niveau_tarif(); });
  etape([this] {
    const bool marque = interrupteur(185);
    Label7.set_left(marque ? -2000 : 30);
    lab_no_ticket.set_visible(marque);
  });
  etape([this] { affiche_nom_utilisateur(); });
  etape([this] { ticket2.set_height(500); });
  etape([this] { bouton_prog::habille_pave_tactile(*this); });
  etape([this] {
    const int n = static_cast<int>(txt::val(txt::left(CAIS_INI::lit_tag_ou_defaut(2031, "#T#", "0"), 1)));
    if (n == 0) return;
    // The work values are the program's: what they held before the loading is theirs again after.
    struct Remet {
      std::string texte = g.texte_travail;
      int compteur = g.compteur_travail;
      int32_t entier = g.entier_travail;
      ~Remet() {
        g.texte_travail = texte;
        g.compteur_travail = compteur;
        g.entier_travail = entier;
      }
    } remet;
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Label5, &Label10, &Label11, &Label9, &ppu2, &Label16,
                                                               &devise2, &Label6, &Label6_inv, &sig_fidelite,
                                                               &sig_fidelite1})
      etape([&] {
        g.texte_travail = "Arial";
        g.compteur_travail = 1;
        g.entier_travail = n + 11;
        change_afficc(*c);
      });
  });
  etape([] {
    g.prefixe_macro_touche.clear();
    const std::string p = CAIS_INI::lit_parametre(1965);
    if (interrupteur(168) && txt::starts_with(p, "#I#")) g.prefixe_macro_touche = txt::trim(txt::mid(p, 4));
  });
  if (m_switchi::lit_switch(1) == 1)
    etape([this] {
      Label17[10].set_font_size(11);
      // Just below the top of its key, wherever the keypad stands, and no lower than its foot.
      Label17[10].set_top(ifondc[10].top() + 30);
      Label17[10].set_height(ifondc[10].height() - 30);
      Label17[10].set_caption("Saisie tactile\r\n'X'");
    });
  g.ticket_papier_devant = static_cast<int16_t>(m_switchi::lit_switch(123));

  // 4. Restaurant and other buttons.
  if (interrupteur(42)) {
    cache("005");
    bouton("006:105:Ticket");
  }
  if (!interrupteur(131)) {
    cache("005");
    cache("006");
    // Button 7 stays in the bar: lower down it would cover the amount display.
    bouton("007:144:Sur place");
    bouton("008:132:Détail");
    if (interrupteur(204)) bouton("008:063:T.Provis");
    etape([] {
      g.liste_tables_plan.clear();
      for (const std::string& t : plan_mod::tables_plan_salle())
        g.liste_tables_plan += restomod::formate_table(t) + "|";
    });
  }
  if (g.mode_planning_resto == 1) {
    cache("005");
    cache("006");
    bouton("007:056:Planning");
  }
  etape([this] { place_cadre_fonctions(); });
  g.multi_utilisateur = -1;
  // The panel has six places.
  g.nb_multi_utilisateurs = static_cast<int16_t>(std::clamp(static_cast<int>(m_switchi::lit_switch(17)), 0, 6));
  etape([] { voisins().affiche_multiccc(); });
  etape([] { g.option_code_86 = static_cast<int16_t>(txt::val(CAIS_INI::lit_parametre(86))); });
  if (interrupteur(208) && g.mode_ecran_large != 1) bouton("008:215:Touches");
  etape([] { GES_CLI::ouvre_clients(); });
  etape([this] { reconstruit_index(); });
  etape([this] {
    auto archive = [](std::string chemin) { return txt::instr(txt::lcase(chemin), "zarch_") > 0; };
    std::error_code ec;
    if (archive(std::filesystem::current_path(ec).string()) || archive(g.chemin_donnees))
      set_back_colour(ui::rgb(255, 0, 0));
  });
  etape([this] {
    if (txt::val(CAIS_INI::lit_parametre(3028)) == 1) Timer2.set_interval(3000);
  });
}

void formcais1::couleurs() {
  const int32_t c0 = g.couleur_fond, c1 = g.couleur_1;
  Label8.set_caption(g.devise_libelle);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Label8, &Label9, &Label15, &Label1, &Label1fond, &Label5,
                                                             &Label10, &Label11, &afficafet, &afficafet1, &contro,
                                                             &contro11}) {
    c->set_back_colour(c0);
    c->set_fore_colour(c1);
  }
  Label16.set_caption(g.devise_2_libelle + " :");
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Label1date, &Label16, &devise2, &ppu2, &Label6_inv})
    c->set_fore_colour(c1);
  Line1.each([&](ui::Line& l) { l.set_border_colour(c1); });
  Line4.set_border_colour(c1);
  Label16.set_visible(g.option_devise_2 != -1);
  devise2.set_visible(g.option_devise_2 != -1);
  panel3D9.set_back_colour(c0);
  panel3D9.set_visible(true);
  Label6.set_fore_colour(c0);
  Label6.set_back_colour(c1);
  Label4.set_back_colour(c1);
  Label4.set_fore_colour(c0);
  montre_marque(Label4, false);
  Label7.set_back_colour(c1);
  Label7.set_fore_colour(c0);
  etape([this] { test_lab_no_ticket(); });
  for (ui::Control* c : std::initializer_list<ui::Control*>{&sig_attente, &sig_fidelite1}) {
    c->set_back_colour(c1);
    c->set_fore_colour(c0);
  }
  Label7.set_visible(false);
}

// Mirrored layout: keypad on the left, ticket and amounts on the right, first bar on the right.
void formcais1::disposition_inversee() {
  Picture2.set_left(120);
  Label1.set_left(6210);
  Label1fond.set_left(6210);
  command1.set_left(6210);
  ticket2.set_left(6270);
  Label2.set_left(ticket2.left() + 145);
  // The markers follow the ticket's column.
  for (ui::Control* m :
       std::initializer_list<ui::Control*>{&Label6, &Label6_inv, &sig_attente, &sig_fidelite, &sig_fidelite1,
                                           &prdgratuit, &no_acces, &cuisino, &Label4, &libattend, &chtarif, &sig_cado})
    m->set_left(m->left() + 6210 - 120);
  if (g.ticket_papier_devant != 0) Label2.zorder(0);
  for (int n : {3, 8, 4, 6, 7, 5})
    etape([&] {
      bt_prog[n].set_left(4800);
      li_prog[n].set_left(4830);
      im_prog[n].set_left(5100);
    });
}

// The current price level: the post's own (switch 40) or the session's, else the list's first.
void formcais1::niveau_tarif() {
  const bool niveaux = g.multi_tarif != 0;
  if (m_switchi::lit_switch(46) == 0) montre_marque(chtarif, niveaux);
  if (!niveaux) return;
  if (m_switchi::lit_switch(40) != 0 && CAISSE::ouvre_fichier_local())
    g.tarif_courant = txt::trim(CAISSE::lit_parametre_local(26));
  const std::string premier = txt::trim(txt::mid(g.liste_tarifs, 2, 11));
  if (txt::trim(g.tarif_courant).empty()) g.tarif_courant = premier;
  int position = txt::instr(g.liste_tarifs, "#" + txt::pad_right(txt::left(g.tarif_courant, 11), 11));
  if (position == 0) {
    g.tarif_courant = premier;
    position = txt::instr(g.liste_tarifs, "#");
  }
  chtarif.set_caption(g.tarif_courant);
  if (position == 0) return;
  const int32_t teinte = static_cast<int32_t>(txt::val(txt::mid(g.liste_tarifs, position + 12, 9)));
  if (g.style_tarif == 1) chtarif.set_back_colour(teinte);
  else chtarif.set_fore_colour(teinte);
}

// The first function page in front of the function menu, with the arrows that turn the pages
// in 4/3. The page keeps the place where the loading drew its keys: this layer has no
// containers, so moving the frame alone would leave its keys behind.
void formcais1::place_cadre_fonctions() {
  etadd2.zorder(0);
  // The arrows show and hide with the menu (montre_menu_fonctions); in 4/3 only.
  if (g.mode_ecran_large != 1) {
    Image27.set_picture(images::icone_bouton(128));  // next
    Image31.set_picture(images::icone_bouton(142));  // back
  }
}

// The article index is rebuilt once on a folder, and again whenever parameter 2360 asks for it;
// once per start at most when it was written.
void formcais1::reconstruit_index() {
  Voisins& v = voisins();
  bool reconstruit = false;
  if (!txt::starts_with(CAIS_INI::lit_parametre(2020), "#NOU1#")) {
    g.champ_recherche = "#REIND#";
    // An index that could not be written keeps the mark blank: the next start tries again.
    reconstruit = v.reindex();
    if (reconstruit) CAIS_INI::ecrit_parametre(2020, "#NOU1#" + dates::format(dates::now().date));
    vente::charge_mt();
  }
  if (txt::trim(CAIS_INI::lit_parametre(2360)).empty() || m_switchi::lit_switch(54) != 0) {
    CAIS_INI::ecrit_parametre(2360, "#RIND");
    if (!reconstruit) {
      v.reindex();
      vente::charge_mt();
    }
  }
}
