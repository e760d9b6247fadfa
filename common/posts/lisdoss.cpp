#include "common/posts/lisdoss.h"

#include <filesystem>
#include <fstream>

#include "common/base/cp1252.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/posts/fin_programme.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/dossiers.h"

namespace fs = std::filesystem;

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr const char* nom_parametres = "w_cai020.wdo";
constexpr int fiche_icones = 67;
constexpr int longueur_parametre = enr_parametre::size;
constexpr int col_activite = 0, col_logo = 1, col_libelle = 2, col_dossier = 3;

constexpr ui::Style kFace{.visible = false, .stretch = true};
constexpr ui::Style kLegendeBouton{.visible = false, .alignment = ui::vbCenter, .transparent = true};

constexpr ControlDef kControlesLisdoss[] = {
    {"g1", 0, Kind::grid, 90, 150, 15180, 9180, "", {"Arial", 9.75}},
    {"Text1", 0, Kind::text_box, 90, 150, 15180, 9180, "", {"Arial", 11.25}, "",
     {.visible = false, .multi_line = true, .scroll_bars = 2}},
    {"bt_prog", 0, Kind::image, 14040, 9600, 1095, 1095, "", {}, "", kFace},
    {"im_prog", 0, Kind::image, 14340, 9690, 495, 495, "", {}, "", kFace},
    {"li_prog", 0, Kind::label, 14070, 10290, 1035, 255, "", {"Arial", 9.75, true}, "", kLegendeBouton},
    {"bt_prog", 1, Kind::image, 12840, 9600, 1095, 1095, "", {}, "", kFace},
    {"im_prog", 1, Kind::image, 13140, 9690, 495, 495, "", {}, "", kFace},
    {"li_prog", 1, Kind::label, 12870, 10290, 1035, 255, "", {"Arial", 9.75, true}, "", kLegendeBouton},
    {"bt_prog", 2, Kind::image, 11640, 9600, 1095, 1095, "", {}, "", kFace},
    {"im_prog", 2, Kind::image, 11940, 9690, 495, 495, "", {}, "", kFace},
    {"li_prog", 2, Kind::label, 11670, 10290, 1035, 255, "", {"Arial", 9.75, true}, "", kLegendeBouton},
};

using etapes::etape;
using boite_message::message;

int question(const std::string& texte) {
  message(texte, 4);
  return g.msg_reponse;
}

// A line written by a Windows post may be in its code page.
std::string en_utf8(const std::string& ligne) {
  return cp1252::utf8_or_decode(ligne);
}

bool ecrit_fichier(const std::string& nom, const std::string& contenu) {
  std::ofstream out(recfile::resolve(fichier_programme(nom)), std::ios::binary | std::ios::trunc);
  out << contenu;
  out.close();
  return static_cast<bool>(out);
}

// Characters 4 and 5 of parameter 67 of the folder's parameter file, read without creating it.
int jeu_icones(const std::string& dossier) {
  const std::string chemin = recfile::resolve(recfile::join(dossier, nom_parametres));
  std::error_code ec;
  if (!fs::is_regular_file(chemin, ec)) return -1;
  recfile::File f;
  if (!f.open(chemin, longueur_parametre)) return -1;
  return static_cast<int>(txt::val(txt::mid(enr_parametre::read(f, fiche_icones).texte, 4, 2)));
}

}  // namespace

lisdoss::lisdoss() : ui::Form("lisdoss") {
  set_caption("Liste des Dossiers");
  set_border_style(0);
  apply(kControlesLisdoss);
  g1.on_dbl_click = [this] { choisit_ligne(g1.row()); };
  auto bouton = [this](int i) {
    if (i == 0) fin();
    else if (i == 1) dossier_de_base();
    else if (i == 2) montre_editeur();
  };
  bt_prog.on_click = bouton;
  li_prog.on_click = bouton;
}

lisdoss::Entree lisdoss::lit_entree(const std::string& ligne) {
  std::string texte = ligne;
  if (!texte.empty() && texte.back() != '\\' && texte.back() != '/') texte += dossiers::forme_windows(texte) ? "\\" : "/";
  const int barre = txt::instr(texte, "|");
  if (barre == 0) return {"", texte};
  return {txt::left(texte, barre - 1), txt::mid(texte, barre + 1)};
}

void lisdoss::load() {
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] {
    bouton_prog::affiche_bouton_prog(*this, "000:108:Fin");
    bouton_prog::affiche_bouton_prog(*this, "001:129:Annuler");
    bouton_prog::affiche_bouton_prog(*this, "002:146:Paramn");
  });

  std::vector<std::string> entrees;
  std::string texte_editeur;
  recfile::note_lecture(fichier_programme(nom_liste));
  std::ifstream in(recfile::resolve(fichier_programme(nom_liste)), std::ios::binary);
  for (std::string ligne; in && std::getline(in, ligne);) {
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    ligne = en_utf8(ligne);
    if (txt::trim(ligne).empty()) continue;
    texte_editeur += ligne + "\r\n";
    if (static_cast<int>(entrees.size()) < lignes_gardees) entrees.push_back(ligne);
  }
  Text1.set_text(texte_editeur);

  // A heading row, then one row per listed folder.
  g1.set_rows(lignes_grille + 1);
  g1.set_cols(6);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  g1.set_col_width(col_activite, 2000);
  g1.set_col_width(col_logo, 2000);
  g1.set_col_width(col_libelle, g1.width() - 8280);
  g1.set_col_width(col_dossier, 4000);
  for (int c = 0; c < 4; ++c) g1.set_col_alignment(c, ui::flexAlignLeftCenter);
  constexpr const char* titres[] = {"Activité", "Logo", "Libellé", "Dossier"};
  for (int c = 0; c < 4; ++c) g1.set_text_matrix(0, c, titres[c]);
  for (int i = 0; i < static_cast<int>(entrees.size()) && i < lignes_grille; ++i)
    etape([&] { remplit_ligne(i + 1, entrees[i]); });
  // No folder listed: the first row says how to list one (it names no folder, a double click on
  // it does nothing).
  if (entrees.empty())
    for (int i = 0; i < 3; ++i) g1.set_text_matrix(i + 1, col_libelle, texte_liste_vide[i]);
}

void lisdoss::remplit_ligne(int ligne, const std::string& texte) {
  const Entree e = lit_entree(texte);
  g1.set_text_matrix(ligne, col_libelle, e.libelle);
  g1.set_cell_font(ligne, col_libelle, ui::Font{"Arial", 14});
  g1.set_text_matrix(ligne, col_dossier, e.dossier);

  const std::string dossier = dossiers::dossier_natif(e.dossier);
  const int jeu = jeu_icones(dossier);
  if (jeu >= 0) {
    g1.set_cell_picture(ligne, col_activite, images::charge_image("ac_img_" + txt::pad_left(std::to_string(jeu), 3, '0') + ".gif"));
    g1.set_cell_alignment(ligne, col_activite, ui::flexAlignCenterCenter);
  }
  pic::Picture logo;
  if (logo.load(recfile::resolve(recfile::join(dossier, "kq_img_024.gif")))) {
    g1.set_cell_picture(ligne, col_logo, logo);
    g1.set_cell_alignment(ligne, col_logo, ui::flexAlignCenterCenter);
  }
}

void lisdoss::choisit_ligne(int ligne) {
  if (ligne < 1 || ligne >= g1.rows()) return;
  const std::string dossier = txt::trim(g1.text_matrix(ligne, col_dossier));
  if (dossier.empty()) return;
  if (question("ON|Confirmez la validation du repertoire " + g.crlf + dossier + " ?") != 6) return;
  change_dossier(dossier + "\r\n\r\n\r\n");
}

void lisdoss::dossier_de_base() {
  if (question("ON|Confirmez la validation du repertoire de base ?") != 6) return;
  change_dossier("\r\n\r\n\r\n");
}

bool lisdoss::change_dossier(const std::string& contenu) {
  // Nothing changed when the file cannot be written: the till stays on its folder.
  if (!ecrit_fichier(dossiers::nom_fichier_dossier, contenu)) {
    message(std::string("Le fichier ") + dossiers::nom_fichier_dossier + " n'a pas pu être écrit : le dossier n'a pas changé.");
    return false;
  }
  fin_programme::lance(fin_programme::lanceur,
                       "Le lanceur qzilien n'a pas pu être démarré : relancez le logiciel vous-même.");
  fin_programme::termine();
  unload();
  return true;
}

void lisdoss::fin() {
  if (!ecrit_fichier(nom_liste, Text1.text() + "\r\n")) {
    message(std::string("La liste des dossiers n'a pas pu être enregistrée (") + nom_liste + ").");
    return;
  }
  unload();
}

void lisdoss::montre_editeur() {
  Text1.move(90, 150);
  Text1.set_visible(true);
  Text1.zorder(0);
}
