#include "till/loyalty/edimultii.h"

#include <cmath>

#include "common/articles/format_etiquettes.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAIS_INI_fichiers.h"
#include "common/documents/CBEAN13.h"
#include "common/framework/FORM31.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/printers/choix_printer.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "common/tillservices/CAISSE_services.h"
#include "common/vouchers/edibons_planche.h"
#include "platform/print/printer.h"

namespace {

using ui::Kind;
using etapes::etape;

constexpr ui::FontDef kTexteEdimultii{"Arial", 9.75, true};
constexpr ui::Style kFaceEdimultii{.visible = false, .stretch = true};
constexpr ui::Style kLegendeEdimultii{.visible = false, .alignment = ui::vbCenter, .transparent = true};

constexpr ui::ControlDef kControlsEdimultii[] = {
    {"Label1", 0, Kind::label, 240, 240, 3600, 315, " Première carte à imprimer", kTexteEdimultii, "", {}},
    {"Text1", 0, Kind::text_box, 3960, 240, 1080, 315, "0", kTexteEdimultii, "", {.max_length = 5}},
    {"Label2", 0, Kind::label, 240, 720, 3600, 315, "  Dernière carte à imprimer", kTexteEdimultii, "", {}},
    {"Text2", 0, Kind::text_box, 3960, 720, 1080, 315, "100", kTexteEdimultii, "", {.max_length = 5}},
    {"Label3", 0, Kind::label, 240, 1200, 3600, 315, "  Nombre de cartes", kTexteEdimultii, "", {}},
    {"Label4", 0, Kind::label, 3960, 1200, 1080, 315, "", kTexteEdimultii, "", {.border_style = 1}},
    {"Label5", 0, Kind::label, 240, 1680, 3600, 315, "  Nombre de pages A4 necessaires", kTexteEdimultii, "", {}},
    {"Label6", 0, Kind::label, 3960, 1680, 1080, 315, "", kTexteEdimultii, "", {.border_style = 1}},
    {"Label8", 0, Kind::label, 240, 2280, 4800, 315, "Format d'étiquettes", kTexteEdimultii, "", {}},
    {"Label9", 0, Kind::label, 240, 2640, 4800, 1200, "", kTexteEdimultii, "", {.border_style = 1, .word_wrap = true}},
    {"Check1", 0, Kind::check_box, 240, 4080, 9840, 315, "Imprimer les repères de coupe (Carton non prédécoupé)",
     kTexteEdimultii, "", {}},
    {"Check2", 0, Kind::check_box, 240, 4560, 9840, 315, "Imprimer seulement le code barre", kTexteEdimultii, "", {}},
    {"Label7", 0, Kind::label, 5280, 240, 4800, 315, "Fond graphique", kTexteEdimultii, "", {}},
    {"File1", 0, Kind::file_list, 5280, 600, 2160, 2160, "", kTexteEdimultii, "", {}},
    {"Image1", 0, Kind::image, 7560, 600, 2520, 1600, "", {}, "", {.border_style = 1, .stretch = true}},
    {"List1", 0, Kind::list_box, 5280, 2880, 4800, 960, "", kTexteEdimultii, "", {}},
    {"bt_prog", 0, Kind::image, 240, 5160, 1095, 1095, "", {}, "", kFaceEdimultii},
    {"im_prog", 0, Kind::image, 540, 5250, 495, 495, "", {}, "", kFaceEdimultii},
    {"li_prog", 0, Kind::label, 270, 5850, 1035, 255, "", kTexteEdimultii, "", kLegendeEdimultii},
    {"bt_prog", 1, Kind::image, 1440, 5160, 1095, 1095, "", {}, "", kFaceEdimultii},
    {"im_prog", 1, Kind::image, 1740, 5250, 495, 495, "", {}, "", kFaceEdimultii},
    {"li_prog", 1, Kind::label, 1470, 5850, 1035, 255, "", kTexteEdimultii, "", kLegendeEdimultii},
    {"bt_prog", 2, Kind::image, 2640, 5160, 1095, 1095, "", {}, "", kFaceEdimultii},
    {"im_prog", 2, Kind::image, 2940, 5250, 495, 495, "", {}, "", kFaceEdimultii},
    {"li_prog", 2, Kind::label, 2670, 5850, 1035, 255, "", kTexteEdimultii, "", kLegendeEdimultii},
    {"bt_prog", 3, Kind::image, 7080, 5160, 1095, 1095, "", {}, "", kFaceEdimultii},
    {"im_prog", 3, Kind::image, 7380, 5250, 495, 495, "", {}, "", kFaceEdimultii},
    {"li_prog", 3, Kind::label, 7110, 5850, 1035, 255, "", kTexteEdimultii, "", kLegendeEdimultii},
    {"bt_prog", 4, Kind::image, 8280, 5160, 1095, 1095, "", {}, "", kFaceEdimultii},
    {"im_prog", 4, Kind::image, 8580, 5250, 495, 495, "", {}, "", kFaceEdimultii},
    {"li_prog", 4, Kind::label, 8310, 5850, 1035, 255, "", kTexteEdimultii, "", kLegendeEdimultii},
};

}  // namespace

edimultii::edimultii() : Form("edimultii") {
  set_caption("Compteurs de Cartes MultiPass");
  set_width(10440);
  set_height(6660);
  apply(kControlsEdimultii);
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  Text1.on_lost_focus = [this] { calcc(); };
  Text2.on_lost_focus = [this] { calcc(); };
  File1.on_click = [this] { choisit_fond(); };
}

edimultii::Format edimultii::lit_format() {
  const format_etiquettes::Planche p = format_etiquettes::planche_cartes(format_etiquettes::slot_cartes);
  Format f;
  f.haut = p.haut;
  f.ecart_lignes = p.espacement_vertical;
  f.hauteur = p.hauteur;
  f.ecart_colonnes = p.espacement_horizontal;
  f.largeur = p.largeur;
  f.gauche = p.gauche;
  f.lignes = p.lignes;
  f.colonnes = p.colonnes;
  return f;
}

std::string edimultii::code_carte(int n) { return "90000000" + txt::zeros(n, 4) + "0"; }

void edimultii::load() {
  etape([&] { gesecra::place_cadre_fin(*this); });
  etape([&] { FORM31::centre_fenetre(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  for (std::string_view b : {"000:108:Fin", "001:049:Outils", "002:101:Internet", "003:099:Imprime", "004:049:Calc"})
    etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  charge();
}

void edimultii::charge() {
  etape([&] {
    File1.set_pattern("fond_carte*.*");
    File1.set_path(g.chemin_donnees);
    File1.refresh();
    if (File1.list_count() == 0) {
      edibons_planche::cree_fond_par_defaut();
      File1.refresh();
    }
  });
  fond_ = pic::Picture();
  Image1.set_picture(fond_);
  if (File1.list_count() > 0) {
    File1.set_list_index(0);
    choisit_fond();
  }
  etape([&] {
    const Format f = lit_format();
    Label9.set_caption("Le format d'étiquette est de \r\n" + txt::str(f.lignes) + " lignes\r\n" +
                       txt::str(f.colonnes) + " Colonnes\r\nsoit une total de " + txt::str(f.lignes * f.colonnes) +
                       " cartes imprimés sur chaque feuille ");
  });
  calcc(false);
}

void edimultii::choisit_fond() {
  const int i = File1.list_index();
  if (i < 0 || i >= File1.list_count()) return;
  pic::Picture p;
  if (!p.load(recfile::resolve(fichier_donnees(File1.list(i))))) p = pic::Picture();
  fond_ = p;
  Image1.set_picture(fond_);
}

bool edimultii::calcc(bool avertir) {
  double premier = txt::nombre_saisi(Text1.text()).value_or(0);
  premier = std::round(premier);
  if (premier > 100 || premier < 0) premier = 0;
  Text1.set_text(txt::str(premier));
  double dernier = std::round(txt::nombre_saisi(Text2.text()).value_or(0));
  if (dernier > 100 || dernier < premier) dernier = premier;
  Text2.set_text(txt::str(dernier));
  const int nombre = static_cast<int>(dernier - premier) + 1;
  Label4.set_caption(std::to_string(nombre));
  const Format f = lit_format();
  const int par_feuille = f.lignes * f.colonnes;
  if (f.lignes <= 0 || f.colonnes <= 0) {
    Label6.set_caption("");
    if (avertir)
      boite_message::message("Le format d'étiquettes n'a aucune ligne ou aucune colonne : choisissez un format par "
                           "le bouton Outils.");
    return false;
  }
  Label6.set_caption(std::to_string((nombre + par_feuille - 1) / par_feuille));
  return true;
}

void edimultii::imprime_planches() {
  if (!calcc()) return;
  boite_message::message("Confirmez l'impression des code-barres ?", 4);
  if (g.msg_reponse != 6) return;
  const bool redirige = g.imprimante_redir_2 != -1 && choix_printer::selectionne_position(g.imprimante_redir_2);
  set_mouse_pointer(ui::vbHourglass);
  List1.clear();
  for (int n = static_cast<int>(txt::val(Text1.text())); n <= static_cast<int>(txt::val(Text2.text())); ++n)
    List1.add_item(code_carte(n));

  const Format f = lit_format();
  const bool code_seul = Check2.value() != 0;
  const bool reperes = Check1.value() != 0;
  print::Printer& p = print::current();
  while (List1.list_count() > 0) {
    for (int r = 1; r <= f.lignes; ++r) {
      for (int c = 1; c <= f.colonnes; ++c) {
        const double x = f.gauche + (c - 1) * (f.largeur + f.ecart_colonnes);
        const double y = f.haut + (r - 1) * (f.hauteur + f.ecart_lignes);
        if (!code_seul && !fond_.empty()) p.paint_picture(fond_, x, y, f.largeur, f.hauteur);
        if (reperes) {
          p.line(x - 400, y, x - 200, y);
          p.line(x + f.largeur + 200, y, x + f.largeur + 400, y);
          p.line(x, y - 400, x, y - 200);
          p.line(x + f.largeur, y - 400, x + f.largeur, y - 200);
        }
        if (List1.list_count() == 0) continue;
        std::string code = List1.list(0);
        List1.remove_item(0);
        if (code_seul) CBEAN13::dessine_ean13(code, x, y, f.hauteur - 200, f.largeur - 200, 200);
        else CBEAN13::dessine_ean13(code, x + 2300, y + 2100, 700, 2100, 200);
      }
    }
    if (List1.list_count() > 0) p.new_page();
  }
  const bool envoye = p.end_doc();
  set_mouse_pointer(ui::vbDefault);
  if (redirige) choix_printer::selectionne_imprimante_factures();
  if (!envoye) boite_message::message("Les cartes n'ont pas pu être imprimées : " + p.error());
}

void edimultii::regle_format() {
  g.decalage_format_etiquettes = format_etiquettes::slot_cartes;
  CAISSE::montre_ecran_enregistre("gesetic");
  charge();
}

void edimultii::ouvre_aide() {
  const CAISSE::Lancement r = edibons_planche::ouvre_aide();
  if (!r.ok) boite_message::message(r.message);
}

void edimultii::bouton(int i) {
  switch (i) {
    case 0: unload(); break;
    case 1: regle_format(); break;
    case 2: ouvre_aide(); break;
    case 3: imprime_planches(); break;
    case 4: calcc(); break;
    default: break;
  }
}
