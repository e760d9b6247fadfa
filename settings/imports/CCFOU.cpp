/*
 * Shows and edits the supplier file one record at a time, with the supplier's articles in a grid
 * below. courant_ is the number of the record on screen and fiche_ its content; 0 means there is
 * none, and showing or saving then does nothing. Actions that move to another record save the
 * typed fields first, then change courant_, then redraw. Buttons and their captions lead through
 * bouton, while a double click in List1 goes straight to a record.
 */
#include "settings/imports/CCFOU.h"

#include <string>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/session/CAISSE_session.h"

namespace {

using etapes::etape;
using ui::Kind;

constexpr ui::FontDef kTexteCcfou{"Arial", 10, false};
constexpr ui::FontDef kTitreCcfou{"Arial", 10, true};
// Least number of grid rows, the title row included, so a short article list still fills the grid.
constexpr int kLignesCcfou = 16;

struct ChampCcfou {
  const char* legende;
  int longueur;
};
// The position here is the index of the Label1 and Text1 pair. It must match the order of the
// `valeurs` arrays in affiche_fiche and sauve_fiche, or a text would be stored in another field.
constexpr ChampCcfou kChampsCcfou[] = {
    {" NOM", 40},       {" Adresse", 40},  {" Adresse", 40},
    {" Code + Ville ", 40}, {" Télephone", 15}, {" Télécopie", 15},
    {" N° de compte chez le fournisseur", 20}, {" Contact ", 40}, {" E-Mail", 40},
    {" Site", 40},
};

const std::vector<ui::ControlDef>& table_ccfou() {
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> v;
    v.push_back({"Text0", 0, Kind::text_box, 0, 240, 60, 300, "", kTexteCcfou});
    for (int i = 0; i < 10; ++i) {
      // Rows are 420 apart: the tenth starts at 4020 and ends at 4380, above the grid that begins
      // at 4560.
      const int y = 240 + 420 * i;
      v.push_back({"Label1", i, Kind::label, 120, y, 3600, 360, kChampsCcfou[i].legende, kTitreCcfou, "",
                   {.transparent = true}});
      v.push_back({"Text1", i, Kind::text_box, 3840, y, 5400, 360, "", kTexteCcfou, "",
                   {.border_style = 1, .max_length = kChampsCcfou[i].longueur}});
    }
    v.push_back({"Label1", 10, Kind::label, 9480, 240, 3600, 360, "Bloc - Notes", kTitreCcfou, "", {.transparent = true}});
    // The notes take index 10, after the ten fields of the loop, so that one pass over 11 boxes
    // reads or fills the whole record.
    v.push_back({"Text1", 10, Kind::text_box, 9480, 660, 5760, 2580, "", kTexteCcfou, "",
                 {.border_style = 1, .multi_line = true, .scroll_bars = 2, .max_length = 250}});
    v.push_back({"Image1", 0, Kind::image, 13680, 3360, 1560, 1080, "", {}, "", {.stretch = true}});
    v.push_back({"g1", 0, Kind::grid, 120, 4560, 15120, 5160, "", {"Arial", 9}});
    v.push_back({"List1", 0, Kind::list_box, 9480, 3360, 2000, 600, "", kTexteCcfou, "", {.visible = false, .sorted = true}});
    v.push_back({"List2", 0, Kind::list_box, 11520, 3360, 2000, 600, "", kTexteCcfou, "", {.visible = false, .sorted = true}});
    bouton_prog::ajoute_place_bouton(v, 3, 120, 9840);
    bouton_prog::ajoute_place_bouton(v, 1, 1380, 9840);
    bouton_prog::ajoute_place_bouton(v, 2, 2640, 9840);
    bouton_prog::ajoute_place_bouton(v, 0, 14040, 9840);
    for (ui::ControlDef& d : v)
      if (d.name == "bt_prog" || d.name == "im_prog" || d.name == "li_prog") d.style.visible = false;
    return v;
  }();
  return t;
}

}  // namespace

CCFOU::CCFOU() : ui::Form("CCFOU") {
  set_caption("Fichier Fournisseurs");
  apply(table_ccfou());
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  Text0.on_got_focus = [this] { Text0.set_text(""); };
  List1.on_dbl_click = [this] {
    const int i = List1.list_index();
    if (i < 0) return;
    // sauve_fiche writes to record courant_, so it has to run before courant_ changes; afterwards,
    // the typed text would overwrite the supplier just chosen.
    sauve_fiche();
    courant_ = List1.item_data(i);
    affiche_fiche();
  };
}

void CCFOU::load() {
  etape([this] { gesecra::plein_ecran(*this); });
  etape([this] { gesecra::applique_couleurs(*this); });
  if (!GES_CLI::ouvre_fournisseurs())
    boite_message::message("Le fichier des fournisseurs n'a pas pu être ouvert : " + GES_CLI::fichier_fournisseurs().error());
  for (const char* b : {"000:108:Fin", "001:133:Effacer", "002:127:Recherc.", "003:131:Créer"})
    etape([this, b] { bouton_prog::affiche_bouton_prog(*this, b); });
  etape([this] { Image1.set_picture(images::charge_image("kq_img_145.gif")); });
  // The last supplier of the file unless one of it is current already.
  if (courant_ <= 0 || courant_ > fiche_fournisseur::nombre()) courant_ = fiche_fournisseur::nombre();
  remplit_liste();
  affiche_fiche();
}

void CCFOU::bouton(int i) {
  switch (i) {
    case 0: ferme_fiche(); break;
    case 1: efface_fiche(); break;
    case 2: cherche_fiche(); break;
    case 3: demande_creation(); break;
    default: break;
  }
}

void CCFOU::affiche_fiche() {
  if (courant_ <= 0) return;
  fiche_ = fiche_fournisseur::fiche(courant_);
  const fiche_fournisseur::Champs c = fiche_fournisseur::lit(fiche_);
  const std::string* valeurs[] = {&c.nom,     &c.adresse_1, &c.adresse_2, &c.ville, &c.telephone, &c.telecopie,
                                  &c.compte, &c.contact,   &c.email,     &c.site,  &c.notes};
  for (int i = 0; i < 11; ++i) Text1[i].set_text(*valeurs[i]);
  lit_tableau();
}

void CCFOU::sauve_fiche() {
  if (courant_ <= 0) return;
  fiche_fournisseur::Champs c;
  std::string* valeurs[] = {&c.nom,     &c.adresse_1, &c.adresse_2, &c.ville, &c.telephone, &c.telecopie,
                            &c.compte, &c.contact,   &c.email,     &c.site,  &c.notes};
  for (int i = 0; i < 11; ++i) *valeurs[i] = Text1[i].text();
  // The record is read again before the eleven fields are put into it, so that it goes back to the
  // file with its present content and not with the copy kept since display.
  fiche_ = fiche_fournisseur::fiche(courant_);
  fiche_fournisseur::ecrit(fiche_, c);
  if (!fiche_fournisseur::enregistre(courant_, fiche_))
    boite_message::message("La fiche du fournisseur n'a pas pu être enregistrée : " +
                           GES_CLI::fichier_fournisseurs().error());
}

void CCFOU::lit_tableau() {
  static const char* titres[] = {"Désignation", "Reference", "Code Alpha", "Px Achat", "Cond", "Stk Mini", "Dispo", "Manque"};
  static const int largeurs[] = {1500, 1700, 1700, 1000, 1500, 1000, 1000, 1000};
  // Articles are looked up by the supplier's name in fiche_, which must therefore be read
  // beforehand, as affiche_fiche does.
  const std::vector<fiche_fournisseur::Ligne> lignes = fiche_fournisseur::articles(fiche_.nom);
  g1.clear();
  g1.set_cols(8);
  // One row is added for the titles: 3 articles give 16 rows, 20 articles give 21.
  g1.set_rows(std::max(kLignesCcfou, static_cast<int>(lignes.size()) + 1));
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  int reste = g1.width() - 280;
  for (int c = 0; c < 8; ++c) {
    g1.set_text_matrix(0, c, titres[c]);
    g1.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
    g1.set_col_width(c, largeurs[c]);
    g1.set_col_alignment(c, c == 3 || c >= 5 ? ui::flexAlignRightCenter : ui::flexAlignLeftCenter);
    if (c > 0) reste -= largeurs[c];
  }
  // The first column takes what the others leave, not its own entry of `largeurs`: they add up to
  // 8900, so a grid 15120 wide gives it 15120 - 280 - 8900 = 5940.
  g1.set_col_width(0, reste);
  List2.clear();
  for (size_t r = 0; r < lignes.size(); ++r) {
    List2.add_item(lignes[r][0]);
    for (int c = 0; c < 8; ++c) g1.set_text_matrix(static_cast<int>(r) + 1, c, lignes[r][c]);
  }
}

void CCFOU::remplit_liste() {
  List1.clear();
  for (const auto& [texte, k] : fiche_fournisseur::liste()) {
    List1.add_item(texte);
    // The list is sorted, so the new line can land anywhere; new_index tells where, and the record
    // number is attached there for the double click.
    List1.set_item_data(List1.new_index(), k);
  }
}

void CCFOU::ferme_fiche() {
  sauve_fiche();
  unload();
}

void CCFOU::efface_fiche() {
  // Record 1 is refused before any question is asked.
  if (courant_ == 1) {
    boite_message::message("Vous ne pouvez pas effacer la première fiche !");
    return;
  }
  if (courant_ <= 0) return;
  const enr_fiche f = fiche_fournisseur::fiche(courant_);
  boite_message::message("ON|Confirmez l'effacement de la fiche " + txt::trim(f.nom) +
                             ", attention cet effacement est définitif ?",
                         4);
  if (g.msg_reponse != 6) return;
  if (!fiche_fournisseur::efface(courant_)) {
    boite_message::message("La fiche n'a pas pu être effacée : " + GES_CLI::fichier_fournisseurs().error());
    return;
  }
  // Closed without going through ferme_fiche, whose save would write the fields on screen back
  // into the record just erased.
  unload();
}

void CCFOU::cherche_fiche() {
  sauve_fiche();
  // Emptied first, so that leaving the search screen without a choice keeps the present supplier.
  g.texte_travail.clear();
  CAISSE::montre_ecran_enregistre("lit_fou");
  if (!txt::trim(g.texte_travail).empty()) {
    // The record number is read from position 82 of the chosen text; one outside the file is
    // ignored.
    const int32_t k = static_cast<int32_t>(txt::val(txt::mid(g.texte_travail, 82)));
    if (k >= 1 && k <= fiche_fournisseur::nombre()) courant_ = k;
  }
  affiche_fiche();
}

void CCFOU::demande_creation() {
  boite_message::message("Entrez le nom du fournisseur à créer ?|", 129);
  if (g.msg_reponse != 6) return;
  const std::string nom = txt::trim(g.msg_texte);
  if (nom.empty()) return;
  cree_fiche(nom);
}

void CCFOU::cree_fiche(const std::string& nom) {
  // The supplier on screen is saved while courant_ still points to it, whether or not the creation
  // then succeeds.
  sauve_fiche();
  const int32_t k = fiche_fournisseur::cree(nom);
  if (k <= 0) {
    boite_message::message("Le fournisseur n'a pas pu être créé : " + GES_CLI::fichier_fournisseurs().error());
    return;
  }
  courant_ = k;
  // The list is rebuilt so that the new supplier can be picked from it.
  remplit_liste();
  affiche_fiche();
}
