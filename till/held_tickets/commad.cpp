#include "till/held_tickets/commad.h"

#include <algorithm>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/orders/comma_nouv.h"
#include "common/peripherals/icc.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "common/users/ch_utils.h"
#include "till/ticket/courant.h"

namespace {

using ui::Kind;

constexpr ui::FontDef kTexteCommad{"Arial", 9.75, true};
constexpr ui::Style kFaceCommad{.visible = false, .stretch = true};
constexpr ui::Style kLegendeCommad{.visible = false, .alignment = ui::vbCenter, .transparent = true};

constexpr ui::ControlDef kControlsCommad[] = {
    {"Label1", 0, Kind::label, 240, 120, 9000, 300, "Choisissez la commande et cliquez sur un bouton ", kTexteCommad},
    {"g1", 0, Kind::grid, 240, 480, 10800, 9960},
    {"Picture1", 0, Kind::image, 13200, 480, 615, 615, "", {}, "", {.stretch = true}},
    {"Picture2", 0, Kind::image, 13200, 9825, 615, 615, "", {}, "", {.stretch = true}},
    {"bt_prog", 0, Kind::image, 11880, 480, 1095, 1095, "", {}, "", kFaceCommad},
    {"im_prog", 0, Kind::image, 12180, 570, 495, 495, "", {}, "", kFaceCommad},
    {"li_prog", 0, Kind::label, 11910, 1170, 1035, 255, "", kTexteCommad, "", kLegendeCommad},
    {"bt_prog", 1, Kind::image, 11880, 1680, 1095, 1095, "", {}, "", kFaceCommad},
    {"im_prog", 1, Kind::image, 12180, 1770, 495, 495, "", {}, "", kFaceCommad},
    {"li_prog", 1, Kind::label, 11910, 2370, 1035, 255, "", kTexteCommad, "", kLegendeCommad},
    {"bt_prog", 2, Kind::image, 11880, 2880, 1095, 1095, "", {}, "", kFaceCommad},
    {"im_prog", 2, Kind::image, 12180, 2970, 495, 495, "", {}, "", kFaceCommad},
    {"li_prog", 2, Kind::label, 11910, 3570, 1035, 255, "", kTexteCommad, "", kLegendeCommad},
    {"bt_prog", 3, Kind::image, 11880, 4080, 1095, 1095, "", {}, "", kFaceCommad},
    {"im_prog", 3, Kind::image, 12180, 4170, 495, 495, "", {}, "", kFaceCommad},
    {"li_prog", 3, Kind::label, 11910, 4770, 1035, 255, "", kTexteCommad, "", kLegendeCommad},
    {"bt_prog", 4, Kind::image, 11880, 5280, 1095, 1095, "", {}, "", kFaceCommad},
    {"im_prog", 4, Kind::image, 12180, 5370, 495, 495, "", {}, "", kFaceCommad},
    {"li_prog", 4, Kind::label, 11910, 5970, 1035, 255, "", kTexteCommad, "", kLegendeCommad},
    {"bt_prog", 5, Kind::image, 11880, 6480, 1095, 1095, "", {}, "", kFaceCommad},
    {"im_prog", 5, Kind::image, 12180, 6570, 495, 495, "", {}, "", kFaceCommad},
    {"li_prog", 5, Kind::label, 11910, 7170, 1035, 255, "", kTexteCommad, "", kLegendeCommad},
    {"Frame1", 0, Kind::frame, 0, 0, 6600, 2040, "Paramétrage", kTexteCommad, "", {.visible = false}},
    {"checkv", 0, Kind::check_box, 120, 360, 200, 200, "", {}, "", {.visible = false}},
    {"checkv", 1, Kind::check_box, 120, 840, 200, 200, "", {}, "", {.visible = false}},
    {"checkv", 2, Kind::check_box, 120, 1320, 200, 200, "", {}, "", {.visible = false}},
    {"oui", 0, Kind::image, 360, 300, 360, 360, "", {}, "", {.visible = false, .stretch = true}},
    {"oui", 1, Kind::image, 360, 780, 360, 360, "", {}, "", {.visible = false, .stretch = true}},
    {"oui", 2, Kind::image, 360, 1260, 360, 360, "", {}, "", {.visible = false, .stretch = true}},
    {"Label2", 0, Kind::label, 840, 360, 4440, 300, "Inverser l'ordre du tri des commandes", kTexteCommad, "",
     {.visible = false}},
    {"Label2", 1, Kind::label, 840, 840, 4440, 300, "Supprime l'heure en premiere colonne", kTexteCommad, "",
     {.visible = false}},
    {"Label2", 2, Kind::label, 840, 1320, 4440, 300, "Supprime le N° de commande en premiere colonne",
     kTexteCommad, "", {.visible = false}},
    {"bt_prog", 6, Kind::image, 5400, 480, 1095, 1095, "", {}, "", kFaceCommad},
    {"im_prog", 6, Kind::image, 5700, 570, 495, 495, "", {}, "", kFaceCommad},
    {"li_prog", 6, Kind::label, 5430, 1170, 1035, 255, "", kTexteCommad, "", kLegendeCommad},
};

constexpr const char* kPanneauCommad[] = {"Frame1", "checkv", "oui", "Label2"};

// The background of order row r: the colour of the shop's row picture ("kq_img_165.gif" for even
// rows, "kq_img_166.gif" for odd ones), the cells' own background, whole under their texts.
ui::Colour fond_commad(int r) {
  return images::charge_image(r % 2 == 0 ? "kq_img_165.gif" : "kq_img_166.gif").point(0, 0);
}

}  // namespace

commad::commad() : Form("commad") {
  set_caption("Commandes en cours");
  set_width(15360);
  set_height(11070);
  apply(kControlsCommad);
  set_key_preview(true);
  g1.on_click = [this] { choisit(g1.row()); };
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  oui.on_click = [this](int i) {
    checkv[i].set_value(checkv[i].value() != 0 ? 0 : 1);
    affiche_oui();
  };
  Picture1.on_click = [this] { g1.set_top_row(std::max(1, g1.top_row() - 10)); };
  Picture2.on_click = [this] {
    if (g1.top_row() < 180) g1.set_top_row(std::min(g1.rows() - 1, g1.top_row() + 10));
  };
}

void commad::load() {
  lus_ = m_switchi::Lus();
  etapes::etape([this] { gesecra::plein_ecran(*this); });
  etapes::etape([this] { gesecra::applique_couleurs(*this); });
  recherche_.clear();
  charge_liste();
}

void commad::form_key_down(int& key_code, int) {
  if (key_code != ui::vbKeyEscape) return;
  key_code = 0;
  annule_choix();
}

void commad::bouton(int i) {
  switch (i) {
    case 0: rappelle_commande(); break;
    case 1: annule_choix(); break;
    case 2: corrige_commande(); break;
    case 3: imprime_liste_commandes(); break;
    case 4: recherche_commande(); break;
    case 5: affiche_param(); break;
    case 6: ferme_param(); break;
    default: break;
  }
}

void commad::charge_liste() {
  for (int i = 0; i < 3; ++i) checkv[i].set_value(m_switchi::lit_switch(189 + i) != 0 ? 1 : 0);
  const long numero = commad_liste::numero_cherche(g.titre_dialogue);
  g.titre_dialogue.clear();
  g.ligne_choisie = 0;
  set_mouse_pointer(ui::vbHourglass);
  std::vector<std::string> erreurs;
  rangees_ = commad_liste::lit_commandes(numero, &erreurs);
  commad_liste::trie(rangees_, checkv[0].value() != 0);
  commad_liste::filtre_client(rangees_, g.filtre_client_commandes);
  g.filtre_client_commandes.clear();
  commad_liste::filtre_recherche(rangees_, recherche_);

  etapes::etape([this] { Picture1.set_picture(ressources().fll[1].picture()); });
  etapes::etape([this] { Picture2.set_picture(ressources().fll[0].picture()); });
  bouton_prog::affiche_bouton_prog(*this, "000:124:Valider");
  bouton_prog::affiche_bouton_prog(*this, "001:129:Annnuler");
  bouton_prog::affiche_bouton_prog(*this, "002:147:Corriger");
  bouton_prog::affiche_bouton_prog(*this, "003:099:Imprimer");
  bouton_prog::affiche_bouton_prog(*this, "004:127:Recherc.");
  bouton_prog::affiche_bouton_prog(*this, "005:146:Param.");
  bouton_prog::affiche_bouton_prog(*this, "006:108:Fin");
  montre_fin_commad(Frame1.visible());

  g1.clear();
  g1.set_fixed_cols(0);
  g1.set_fixed_rows(1);
  g1.set_cols(11);
  const int largeurs[] = {1500, 0, 3200, 1800, 1800};
  for (int c = 0; c < 5; ++c) g1.set_col_width(c, largeurs[c]);
  g1.set_col_width(1, std::max(0, g1.width() - 280 - 8300));
  for (int c = 5; c <= 10; ++c) g1.set_col_width(c, 0);
  const char* titres[] = {"Ref.", "Nom", "Détail", "Prix", "Total"};
  const int alignements[] = {ui::flexAlignCenterCenter, ui::flexAlignCenterCenter, ui::flexAlignLeftCenter,
                             ui::flexAlignRightCenter, ui::flexAlignRightCenter};
  for (int c = 0; c < 5; ++c) {
    g1.set_col_alignment(c, alignements[c]);
    g1.set_text_matrix(0, c, titres[c]);
    g1.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
  }
  g1.set_rows(std::max<int>(1001, static_cast<int>(rangees_.size()) + 6));
  const ui::Colour fonds[2] = {fond_commad(0), fond_commad(1)};
  const ui::Font gras{"Arial", g.option_commandes == 1 ? 12.0 : 14.0, true};
  for (size_t k = 0; k < rangees_.size(); ++k) {
    const int r = static_cast<int>(k) + 1;
    const commad_liste::Rangee& l = rangees_[k];
    for (int c = 0; c < 11; ++c) g1.set_text_matrix(r, c, l.col[c]);
    g1.set_row_height(r, l.hauteur);
    for (int c = 0; c <= 5; ++c) g1.set_cell_back_colour(r, c, fonds[r % 2]);
    g1.set_cell_font(r, 0, gras);
    g1.set_cell_fore_colour(r, 0, 128);
    g1.set_cell_font(r, 4, ui::Font{"Arial", 16, true});
  }
  g1.set_row(0);
  g1.set_col(0);
  set_mouse_pointer(ui::vbDefault);
  if (numero != -1 && !rangees_.empty()) choisit(1);
  affiche_oui();
  for (const std::string& e : erreurs) boite_message::message("Fichier de commandes illisible : " + e);
}

void commad::choisit(int ligne) {
  g.ligne_choisie = 0;
  const ui::Colour fonds[2] = {fond_commad(0), fond_commad(1)};
  for (int k = 1; k <= static_cast<int>(rangees_.size()); ++k) {
    if (k == ligne) {
      etapes::etape([&] { g1.set_cell_back_colour(k, 0, ressources().lisbar[2].picture().point(0, 0)); });
      g.ligne_choisie = k;
    } else {
      g1.set_cell_back_colour(k, 0, fonds[k % 2]);
    }
  }
}

bool commad::transfert_ticket_caisse() {
  const commad_liste::Rangee& r = rangees_.at(static_cast<size_t>(g.ligne_choisie) - 1);
  std::vector<std::string> textes;
  const comma_nouv::Reprise rep =
      comma_nouv::reprend_commande(recfile::join(g.chemin_donnees, commad_liste::fichier_de(r)),
                                   commad_liste::cle_de(r), textes);
  if (rep == comma_nouv::Reprise::echec) {
    boite_message::message("La commande n'a pas pu être reprise : " + comma_nouv::erreur());
    return false;
  }
  if (rep == comma_nouv::Reprise::deja_traitee) {
    boite_message::message("Cette commande a été traitée par un autre poste !");
    charge_liste();
    return false;
  }
  ticket::courant().remplace_rappel(textes);
  return true;
}

void commad::rappelle_commande() {
  if (g.ligne_choisie < 1 || g.ligne_choisie > static_cast<int>(rangees_.size())) {
    boite_message::message("Vous n'avez pas sélectionné la commande à rappeler ?");
    return;
  }
  if (!ticket::courant().peut_ouvrir()) return;
  if (!transfert_ticket_caisse()) return;
  etapes::etape([] {
    if (txt::val(CAIS_INI::lit_parametre(31)) == 0) return;
    g.mode_choix_operateur = 742;
    g.texte_travail.clear();
    ui::the<ch_utils>().show_modal();
    if (!txt::trim(g.texte_travail).empty()) g.preneur_commande = g.texte_travail;
  });
  ticket::courant().signale_attente(true);
  g.texte_travail = "OK";
  unload();
}

void commad::corrige_commande() {
  if (g.ligne_choisie < 1 || g.ligne_choisie > static_cast<int>(rangees_.size())) {
    boite_message::message("Vous n'avez pas sélectionné la commande à rappeler ?");
    return;
  }
  if (!ticket::courant().peut_ouvrir()) return;
  const std::string cle = commad_liste::cle_de(rangees_.at(static_cast<size_t>(g.ligne_choisie) - 1));
  if (!transfert_ticket_caisse()) return;
  g.commande_a_modifier = cle;
  ticket::courant().signale_attente(true);
  g.texte_travail = "OK-MODIFS";
  unload();
}

void commad::annule_choix() {
  g.texte_travail = "NO";
  unload();
}

void commad::recherche_commande() {
  g.msg_texte = "Entrez un critère de recherche (Nom, N° ticket, article,..) ou annulez pour tous les tickez en attente ?";
  g.msg_reponse = 129;
  ui::the<form97>().show_modal();
  recherche_ = txt::ucase(txt::trim(g.msg_texte));
  charge_liste();
}

void commad::affiche_param() {
  Frame1.set_left(0);
  Frame1.set_top(0);
  for (const char* nom : kPanneauCommad)
    for (int i = 0; i < 3; ++i)
      if (ui::Control* c = find(nom, i)) {
        c->set_visible(true);
        c->zorder(0);
      }
  Frame1.zorder(0);
  montre_fin_commad(true);
  affiche_oui();
}

// The "Fin" button belongs to the settings panel.
void commad::montre_fin_commad(bool visible) {
  for (ui::Control* c : {static_cast<ui::Control*>(&bt_prog[6]), static_cast<ui::Control*>(&im_prog[6]),
                         static_cast<ui::Control*>(&li_prog[6])}) {
    c->set_visible(visible);
    if (visible) c->zorder(0);
  }
}

void commad::affiche_oui() {
  for (int i = 0; i < 3; ++i)
    etapes::etape([&] { oui[i].set_picture(ressources().oui[checkv[i].value() != 0 ? 1 : 0].picture()); });
}

void commad::ferme_param() {
  for (int i = 0; i < 3; ++i) lus_.ecrit_switch(189 + i, checkv[i].value());
  if (!m_switchi::sauve_switchs()) boite_message::message("Les réglages de la liste n'ont pas pu être enregistrés.");
  for (const char* nom : kPanneauCommad)
    for (int i = 0; i < 3; ++i)
      if (ui::Control* c = find(nom, i)) c->set_visible(false);
  montre_fin_commad(false);
  charge_liste();
}
