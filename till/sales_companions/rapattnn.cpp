#include "till/sales_companions/rapattnn.h"

#include <algorithm>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/documents/CBEAN13.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/peripherals/icc.h"
#include "common/printers/choix_printer.h"
#include "common/stores/CAIS_INI.h"
#include "common/users/CAISSE_images.h"
#include "platform/print/printer.h"
#include "till/held_tickets/attente.h"
#include "till/ticket/ecran_vente.h"

namespace {

using ui::Kind;
using etapes::etape;

constexpr int kTuilesMaxRapattnn = 14;
constexpr int kFlecheHautRapattnn = 10;  // the up-arrow pointer of the slip mode
constexpr const char* kParametresDefautRapattnn = "#I#1111111100000000";
constexpr ui::FontDef kTexteRapattnn{"Arial", 9.75, true};
constexpr ui::FontDef kTuileRapattnn{"Arial Narrow", 9, false};
constexpr ui::Style kCacheRapattnn{.visible = false};

const char* const kOptionsRapattnn[] = {
    " Imprime la Date et l'heure", " Imprime le nom enregistré sur le ticket en attente", " Imprime le N° du Ticket",
    " Imprime le nom de l'utilisateur qui ouvre le ticket", " Imprime le code barre référence sur le ticket",
    " Imprime une base en haut du ticket", " Nombre de billets référence à Imprimer"};

// Two rows of 5 tiles on the standard canvas (7 on the wide one, tiles 11 to 14 hidden there).
const std::vector<ui::ControlDef>& controles_rapattnn() {
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> v;
    v.push_back({"g1", 0, Kind::grid, 16290, 240, 9000, 9000, "", {}, "", kCacheRapattnn});
    for (int i = 1; i <= kTuilesMaxRapattnn; ++i) {
      const int x = 500 + ((i - 1) % 5) * 2925, y = 200 + ((i - 1) / 5) * 4500;
      v.push_back({"pa", i, Kind::picture_box, i <= 10 ? x : 500, i <= 10 ? y : 200, 2600, 4005, "", kTuileRapattnn, "",
                   {.visible = i <= 10, .back = 0xFFFFFF, .border_style = 1}});
    }
    v.push_back({"fll", 1, Kind::image, 240, 9300, 735, 735, "", {}, "", {.stretch = true}});
    v.push_back({"fll", 0, Kind::image, 1080, 9300, 735, 735, "", {}, "", {.stretch = true}});
    v.push_back({"Label1", 0, Kind::label, 2040, 9360, 6000, 495,
                 "Cliquez sur le ticket à rappeler ou sur annuler pour retourner dans la caisse.", kTexteRapattnn, "",
                 {.word_wrap = true}});
    v.push_back({"Label2", 0, Kind::label, 2040, 9900, 6000, 255, "Cliquez sur le billet choisi", kTexteRapattnn, "",
                 {.visible = false, .fore = 0x0000FF}});
    int gauche = 8400;
    for (int i : {1, 2, 3, 5}) {
      bouton_prog::ajoute_place_bouton(v, i, gauche, 9360);
      gauche += 1200;
    }
    bouton_prog::ajoute_place_bouton(v, 0, 15360 - 1620, 9360);
    v.push_back({"Frame1", 0, Kind::frame, 0, 0, 15270, 9200, "Paramètres", kTexteRapattnn, "", {.visible = false}});
    for (int i = 0; i <= 6; ++i) {
      const int y = 600 + i * 600;
      if (i < 6) {
        v.push_back({"Checkv", i, Kind::check_box, 300, y, 300, 300, "", {}, "", kCacheRapattnn});
        v.push_back({"oui", i, Kind::image, 300, y, 1125, 300, "", {}, "", {.visible = false, .stretch = true}});
      }
      v.push_back({"Label3", i, Kind::label, 1560, y, 6000, 300, kOptionsRapattnn[i], kTexteRapattnn, "", kCacheRapattnn});
    }
    v.push_back({"Combo1", 0, Kind::combo_box, 7680, 600 + 6 * 600, 1800, 315, "", kTexteRapattnn, "", kCacheRapattnn});
    bouton_prog::ajoute_place_bouton(v, 4, 15360 - 1620, 7800);
    v.push_back({"List2", 0, Kind::list_box, 0, 0, 0, 0, "", {}, "", kCacheRapattnn});
    return v;
  }();
  return t;
}

// The texts of a tile at a size, weight and colour, from (x, y).
void ecrit_rapattnn(ui::PictureBox& p, const std::string& texte, int x, int y, double taille, bool gras) {
  p.set_font_size(taille);
  p.set_font_bold(gras);
  p.current_x = x;
  p.current_y = y;
  p.print(texte);
}
int largeur_rapattnn(const ui::PictureBox& p, const std::string& texte) {
  return static_cast<int>(ui::text_width(p.font(), texte));
}

}  // namespace

rapattnn::rapattnn() : Form("rapattnn") {
  set_caption("Liste des Tickets en Attente");
  set_key_preview(true);  // Escape cancels whatever has the focus (the list)
  set_width(15360);
  set_height(11070);
  apply(controles_rapattnn());
  g1.on_click = [this] {
    if (!txt::trim(g1.text_matrix(g1.row(), 0)).empty()) ligne_choisie_ = g1.row();
  };
  pa.on_click = [this](int i) { clic_tuile(i); };
  fll.on_click = [this](int i) { i == 0 ? page_suivante() : page_precedente(); };
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  oui.on_click = [this](int i) {
    Checkv[i].set_value(Checkv[i].value() != 0 ? 0 : 1);
    affiche_oui();
  };
}

int rapattnn::nombre_tuiles() const { return 10 + 4 * (g.mode_ecran_large != 0 ? 1 : 0); }

std::string rapattnn::cle_recherche(const std::string& nom, const std::string& numero, const std::string& utilisateur) {
  return txt::lcase(nom + "|00000000" + numero + "|UTI:" + utilisateur);
}

std::vector<std::string> rapattnn::lignes_tuile(const std::string& detail) {
  std::vector<std::string> v;
  if (detail.empty()) return v;
  for (const std::string& l : txt::split(detail, "|")) {
    if (v.size() == 10) {
      v.push_back(std::string(13, '.'));
      break;
    }
    v.push_back(l);
  }
  return v;
}

std::string rapattnn::contenu_code_billet(const std::string& prefixe, const std::string& numero) {
  return prefixe + txt::right("00000000" + txt::trim(numero), 8);
}

void rapattnn::load() {
  if (txt::starts_with(g.texte_travail, "#TW#")) {
    critere_ = txt::trim(txt::lcase(txt::mid(g.texte_travail, 5)));
    g.texte_travail.clear();
  }
  etape([&] { gesecra::plein_ecran_large(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  for (int i = 1; i <= kTuilesMaxRapattnn; ++i) {
    const int n = i - 1, colonnes = 5 + 2 * (g.mode_ecran_large != 0 ? 1 : 0);
    const int pas = 2925 - 120 * (g.mode_ecran_large != 0 ? 1 : 0);
    pa[i].set_visible(i <= nombre_tuiles());
    pa[i].move(500 + (n % colonnes) * pas, 200 + (n / colonnes) * 4500);
  }
  mode_billet_ = false;
  set_mouse_pointer(ui::vbDefault);
  etape([&] {
    bouton_prog::affiche_bouton_prog(*this, "000:129:Annuler");
    bouton_prog::affiche_bouton_prog(*this, "001:127:Recherc.");
    bouton_prog::affiche_bouton_prog(*this, "002:187:Ref.Tic");
    bouton_prog::affiche_bouton_prog(*this, "003:146:Param.");
    bouton_prog::affiche_bouton_prog(*this, "005:150:Tous");
  });
  etape([&] {
    fll[0].set_picture(ressources().fll[0].picture());
    fll[1].set_picture(ressources().fll[1].picture());
  });
  charge();
}

void rapattnn::charge() {
  ligne_choisie_ = 0;
  decalage_ = 0;
  g1.clear();
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  g1.set_cols(15);
  const char* titres[] = {"Heure", "Nom", "Détail", "Prix", "Total"};
  for (int c = 0; c < 5; ++c) g1.set_text_matrix(0, c, titres[c]);

  List2.clear();
  for (const std::string& nom : attente::fichiers_en_attente()) List2.add_item(std::string(15, ' ') + ":" + nom);
  g1.set_rows(List2.list_count() >= 190 ? List2.list_count() + 5 : 190);
  for (int i = 0; i < List2.list_count(); ++i) {
    const int r = i + 1;
    const std::string nom = txt::mid(List2.list(i), 17);
    const attente::Resume resume = attente::lit_resume(nom);
    g1.set_text_matrix(r, 7, nom);
    g1.set_text_matrix(r, 0, txt::mid(nom, 11, 2) + ":" + txt::mid(nom, 13, 2));
    g1.set_text_matrix(r, 1, resume.nom);
    std::string detail, prix;
    int k = 0;
    for (const std::string& t : resume.textes) {
      if (txt::starts_with(t, "#total:")) g1.set_text_matrix(r, 4, txt::trim(txt::mid(t, 8)) + " ");
      else if (txt::starts_with(t, "#numti:")) g1.set_text_matrix(r, 11, txt::trim(txt::mid(t, 26)));
      else if (txt::starts_with(t, "#utili:")) g1.set_text_matrix(r, 12, txt::trim(txt::mid(t, 12, 2)));
      else if (txt::starts_with(t, "#okpli")) k = 1;
      else if (k > 0 && t.find("/\\/\\") == std::string::npos) {
        detail += (detail.empty() && k == 1 ? "" : "|") + txt::left(t, 20);
        prix += (prix.empty() && k == 1 ? "" : "|") + txt::mid(t, 22, 8) + " ";
        ++k;
        if (const int v = txt::instr(t, "#V"); v > 0) g1.set_text_matrix(r, 12, txt::mid(t, v + 2, 2));
      }
    }
    g1.set_text_matrix(r, 2, detail);
    g1.set_text_matrix(r, 3, prix);
  }

  if (!critere_.empty()) {
    const std::string c = txt::trim(txt::lcase(critere_));
    for (int r = 1; r < g1.rows() - 1;) {
      if (cle_recherche(g1.text_matrix(r, 1), g1.text_matrix(r, 11), g1.text_matrix(r, 12)).find(c) == std::string::npos)
        g1.remove_item(r);
      else
        ++r;
    }
  }

  if (Combo1.list_count() == 0) {
    Combo1.add_item("1 billet");
    Combo1.add_item("2 billets");
  }
  std::string p = CAIS_INI::lit_parametre(1997);
  if (txt::left(p, 3) != "#I#") {
    p = kParametresDefautRapattnn;
    CAIS_INI::ecrit_parametre(1997, p);
  }
  for (int i = 0; i < 6; ++i) Checkv[i].set_value(txt::mid(p, i + 4, 1) == "1" ? 1 : 0);
  // The default record stops before character 20: blank there means one slip, as that default says.
  const std::string copies = txt::trim(txt::mid(p, 20, 1));
  const int index = copies.empty() ? 0 : copies == "0" || copies == "1" ? copies[0] - '0' : -1;
  Combo1.set_list_index(index);
  affiche_tic();
  affiche_oui();
}

void rapattnn::affiche_tic() {
  for (int i = 1; i <= nombre_tuiles(); ++i) etape([&] { dessine_tuile(i); });
}

void rapattnn::dessine_tuile(int i) {
  ui::PictureBox& p = pa[i];
  p.cls();
  const int r = decalage_ + i;
  if (r >= g1.rows() || txt::trim(g1.text_matrix(r, 0)).empty()) {
    p.line(100, 100, 2400, 3800, ui::rgb(192, 192, 192));
    p.line(100, 3800, 2400, 100, ui::rgb(192, 192, 192));
    return;
  }
  p.set_font_size(14);
  p.set_font_bold(true);
  std::string nom = g1.text_matrix(r, 1);
  while (!nom.empty() && largeur_rapattnn(p, nom) > 2400) nom = txt::left(nom, txt::len(nom) - 1);
  ecrit_rapattnn(p, nom, 1300 - largeur_rapattnn(p, nom) / 2, 20, 14, true);
  p.line(100, 500, 2500, 500, ui::rgb(255, 128, 0));
  const std::string numero = g1.text_matrix(r, 11);
  ecrit_rapattnn(p, txt::val(numero) != 0 ? "N° : " + numero : "En cours...", 100, 510, 11, false);
  ecrit_rapattnn(p, g1.text_matrix(r, 0), 2500 - largeur_rapattnn(p, g1.text_matrix(r, 0)), 510, 11, false);
  p.line(100, 810, 2500, 810, ui::rgb(255, 128, 0));

  const std::vector<std::string> prix = txt::split(g1.text_matrix(r, 3), "|");
  int y = 910;
  for (const std::string& l : lignes_tuile(g1.text_matrix(r, 2))) {
    ecrit_rapattnn(p, l, 100, y, 9, false);
    y += 200;
  }
  y = 910;
  for (size_t k = 0; k < prix.size() && k < 10 && !g1.text_matrix(r, 3).empty(); ++k, y += 200) {
    p.set_font_size(9);
    ecrit_rapattnn(p, prix[k], 2500 - largeur_rapattnn(p, prix[k]), y, 9, false);
  }

  p.line(100, 3300, 2500, 3300, 1);
  ecrit_rapattnn(p, "Total TTC :", 100, 3350, 11, false);
  p.set_font_bold(true);
  ecrit_rapattnn(p, g1.text_matrix(r, 4), 2500 - largeur_rapattnn(p, g1.text_matrix(r, 4)), 3350, 11, true);
  const int u = static_cast<int>(txt::val(g1.text_matrix(r, 12)));
  const std::string couleur = u >= 1 ? txt::mid(g.couleurs_utilisateurs, u, 1) : std::string();
  if (!couleur.empty() && couleur != " ")
    p.rectangle(50, 3645, 2500, 3880, CAISSE::couleur_palette(static_cast<int>(txt::val(couleur))), true);
  ecrit_rapattnn(p, "Suivi : " + (u >= 1 && u <= 20 ? CAIS_INI::lit_parametre(209 + u) : std::string()), 100, 3600, 11,
                 false);
}

void rapattnn::affiche_oui() {
  for (int i = 0; i < 6; ++i) etape([&] { oui[i].set_picture(ressources().oui[Checkv[i].value() != 0 ? 1 : 0].picture()); });
}

void rapattnn::page_suivante() {
  if (decalage_ >= 120) return;
  decalage_ += nombre_tuiles();
  affiche_tic();
}

void rapattnn::page_precedente() {
  if (decalage_ < 10) return;
  decalage_ -= nombre_tuiles();
  affiche_tic();
}

void rapattnn::clic_tuile(int i) {
  const int r = decalage_ + i;
  if (r >= g1.rows() || txt::trim(g1.text_matrix(r, 0)).empty()) {
    boite_message::message("Pas de ticket !");
    return;
  }
  ligne_choisie_ = r;
  g1.set_row(r);
  if (mode_billet_) {
    imprime_ticket();
    print_billet();
    return;
  }
  rappelle_ticket();
}

void rapattnn::rappelle_ticket() {
  if (ligne_choisie_ == 0) {
    boite_message::message("Vous n'avez pas sélectionné de ticket à rappeler ?");
    return;
  }
  const std::string nom = g1.text_matrix(ligne_choisie_, 1);
  const attente::ResultatRappel r = attente::rappelle_fichier(g1.text_matrix(ligne_choisie_, 7));
  if (r.etat == attente::Rappel::absent) boite_message::message(attente::repris_ailleurs);
  // A ticket gone from the folder (taken by another post, or already validated) leaves the list.
  if (r.etat == attente::Rappel::absent || r.etat == attente::Rappel::invalide) charge();
  if (r.etat != attente::Rappel::restaure) return;
  ecran_vente::fait(ecran_vente::ecran().affiche_nom_attente, txt::trim(nom));
  g.nom_attente_rappele = nom;
  critere_.clear();
  unload();
}

void rapattnn::annule_rappel() {
  mode_billet_ = false;
  set_mouse_pointer(ui::vbDefault);
  critere_.clear();
  g.texte_travail = "NO";
  unload();
}

void rapattnn::recherche_crit() {
  boite_message::message(
      "Entrez un critère de recherche, (Nom, N° ticket) ou cliquez sur 'Annuler' pour afficher tous les tickets en "
      "attente ?",
      129);
  critere_ = txt::trim(txt::lcase(g.msg_texte));
  charge();
}

void rapattnn::tous() {
  critere_.clear();
  charge();
}

void rapattnn::imprime_ticket() {
  mode_billet_ = !mode_billet_;
  set_mouse_pointer(mode_billet_ ? kFlecheHautRapattnn : ui::vbDefault);
  Label2.set_visible(mode_billet_);
}

void rapattnn::print_billet() {
  const int copies = Combo1.list_index() + 1;
  if (copies < 1 || ligne_choisie_ < 1) return;
  if (g.imprimante_redir_1 != -1) choix_printer::selectionne_position(g.imprimante_redir_1);
  print::Printer& p = print::current();
  const int r = ligne_choisie_;
  const auto regle = [&p] {
    p.line(0, p.current_y(), 4000, p.current_y(), 1);
    p.set_current_x(0);
  };
  const auto centre = [&p](const std::string& t) {
    p.set_current_x(2000 - p.text_width(t) / 2);
    p.print(t);
  };
  for (int c = 0; c < copies; ++c) {
    if (Checkv[5].value() != 0) {
      p.line(2000, 0, 0, 2000, 1);
      p.line(2000, 0, 4000, 2000, 1);
      p.circle(2000, 1000, 500, 1);
      p.set_current_y(2000);
    }
    regle();
    if (Checkv[0].value() != 0) {
      p.set_font_name("Arial");
      p.set_font_size(18);
      const dates::DateTime t = dates::now();
      p.print("  " + dates::format(t.date) + "   /   " + dates::hour_minute(t));
      regle();
    }
    if (Checkv[1].value() != 0) {
      centre(txt::trim(g1.text_matrix(r, 1)));
      regle();
    }
    if (Checkv[2].value() != 0) {
      p.set_font_size(24);
      centre(txt::trim(g1.text_matrix(r, 11)));
      regle();
    }
    if (Checkv[3].value() != 0) {
      p.set_font_name("Arial");
      p.set_font_size(14);
      const int u = static_cast<int>(txt::val(g1.text_matrix(r, 12)));
      p.print("Suivi : " + txt::pad_right(u >= 1 && u <= 20 ? CAIS_INI::lit_parametre(209 + u) : std::string(), 20));
      regle();
    }
    if (Checkv[4].value() != 0) {
      std::string code = contenu_code_billet(g.prefixe_cb_2060, g1.text_matrix(r, 11));
      const std::string travail = g.texte_travail;
      if (CBEAN13::calcule_ean13(code)) {
        code = g.texte_travail;
        CBEAN13::dessine_ean13(code, 630, p.current_y() + 200, 1000, 2500, 0);
      }
      g.texte_travail = travail;
    }
    p.end_doc();
  }
}

// The settings page over the tiles, or hidden with everything on it.
void rapattnn::montre_param(bool visible) {
  Frame1.move(0, 0);
  Frame1.set_width(width() - 90);
  Frame1.set_visible(visible);
  if (visible) Frame1.zorder(0);
  for (int i = 0; i <= 6; ++i) {
    Label3[i].set_visible(visible);
    if (visible) Label3[i].zorder(0);
    if (i == 6) continue;
    oui[i].set_visible(visible);
    if (visible) oui[i].zorder(0);
  }
  Combo1.set_visible(visible);
  if (visible) Combo1.zorder(0);
}

void rapattnn::affiche_param() {
  montre_param(true);
  etape([&] { bouton_prog::affiche_bouton_prog(*this, "004:108:Fin"); });
}

void rapattnn::valide_param() {
  std::string p = "#I#" + std::string(17, ' ');
  for (int i = 0; i < 6; ++i) p[static_cast<size_t>(i + 3)] = Checkv[i].value() != 0 ? '1' : '0';
  const int index = Combo1.list_index();
  p[19] = index >= 0 && index <= 9 ? static_cast<char>('0' + index) : ' ';
  if (!CAIS_INI::ecrit_parametre(1997, p)) boite_message::message("Les réglages du billet n'ont pas pu être enregistrés.");
  montre_param(false);
  etape([&] { bouton_prog::cache_bouton_prog(*this, "004"); });
}

void rapattnn::form_key_down(int& key_code, int) {
  if (key_code == ui::vbKeyEscape) annule_rappel();
}

void rapattnn::bouton(int i) {
  switch (i) {
    case 0: annule_rappel(); break;
    case 1: recherche_crit(); break;
    case 2: imprime_ticket(); break;
    case 3: affiche_param(); break;
    case 4: valide_param(); break;
    case 5: tous(); break;
    default: break;
  }
}
