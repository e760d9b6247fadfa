/*
 * Edits one composed article through a grid of component lines whose text is the working copy of
 * the data. load() builds the empty screen, then charge_composition() cuts the stored text into
 * 40-character slots, one per grid row. Clicks add, change or remove rows, and calcul_prix() then
 * recomputes the total from the displayed text. Nothing reaches the files until code_fic() reads
 * the controls back, packs the rows with texte_composition() and writes the composition, then the
 * article, then its index key. article_ and composition_ stay 0 until loading has succeeded, and
 * code_fic() then does nothing.
 */
#include "till/article_catalogue/artico.h"

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/bbignote.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/framework/FORM31.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/keypads/calculatrice.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "till/article_tools/recherche_article.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr ui::FontDef kTexteArtico{"Arial", 9.75, true};
constexpr ui::FontDef kChampArtico{"Arial", 12, true};
constexpr ui::FontDef kAideArtico{"Arial", 8.25, false};
// The width leaves the same margin on both sides: controls start at 480 and the rightmost ones end
// at 9120 + 3000 = 12120, which is 480 short of 12600. The grid ends there too, as 480 + 11640 =
// 12120, so these widths change together.
constexpr int kLargeurArtico = 12600;
constexpr int kHauteurArtico = 10200;
constexpr int kLargeurGrilleArtico = 11640;
// The bin picture of the icon set, on every line that has a reference.
constexpr int kIconeCorbeilleArtico = 133;
constexpr ui::Colour kFondPairArtico = ui::rgb(255, 255, 255);
constexpr ui::Colour kFondImpairArtico = ui::rgb(232, 240, 252);

// Built once, at the first call, and shared by later forms. The control names and indexes here
// must match the members declared in the class, which find their controls by name.
const std::vector<ControlDef>& table_artico() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v;
    for (int k = 0; k < 8; ++k) v.push_back({"ccb", k, Kind::image, 0, 0, 480, 480});
    const ui::Style transparent{.transparent = true};
    const ui::Style aide{.transparent = true, .word_wrap = true};
    v.push_back({"Label1", 0, Kind::label, 480, 360, 3000, 300, " Référence ou Code Barre", kTexteArtico, "", transparent});
    v.push_back({"Text1", 0, Kind::text_box, 480, 660, 3000, 420, "", kChampArtico, "", {.border_style = 1}});
    v.push_back({"Label1", 1, Kind::label, 3600, 360, 5400, 300, " Désignation", kTexteArtico, "", transparent});
    v.push_back({"Text1", 1, Kind::text_box, 3600, 660, 5400, 420, "", kChampArtico, "", {.border_style = 1, .max_length = 40}});
    v.push_back({"Label1", 2, Kind::label, 9120, 360, 3000, 300, " Code Alpha ", kTexteArtico, "", transparent});
    // The alpha code is a label drawn like a text box: it can't be typed into directly, so a new
    // code has to pass through edite_alpha() and its check for duplicates.
    v.push_back({"Label7", 0, Kind::label, 9120, 660, 3000, 420, "", kChampArtico, "", {.back = ui::rgb(255, 255, 255), .border_style = 1}});
    v.push_back({"Label1", 3, Kind::label, 480, 1200, 3000, 300, " Affichage", kTexteArtico, "", transparent});
    v.push_back({"Combo1", 0, Kind::combo_box, 480, 1500, 3000, 420, "", kChampArtico});
    v.push_back({"Label1", 4, Kind::label, 3600, 1560, 5400, 360, "Prix Total de la composition en cours :", kTexteArtico, "",
                 {.alignment = ui::vbRightJustify, .transparent = true}});
    v.push_back({"Label3", 0, Kind::label, 9120, 1500, 3000, 420, "0.00", kChampArtico, "",
                 {.back = ui::rgb(255, 255, 255), .alignment = ui::vbRightJustify, .border_style = 1}});
    v.push_back({"g1", 0, Kind::grid, 480, 2100, kLargeurGrilleArtico, 5880, "", {"Arial", 9.75, false}});
    v.push_back({"Label1", 5, Kind::label, 480, 8100, 3480, 600, "Cliquez pour ajouter un article à la liste ", kAideArtico, "", aide});
    v.push_back({"Label1", 6, Kind::label, 4080, 8100, 3480, 600,
                 "Cliquez sur les colonnes 'prix unitaire' et 'Quantité' pour ajuster le prix e vente final ", kAideArtico, "", aide});
    v.push_back({"Label1", 7, Kind::label, 480, 8760, 3480, 840,
                 "En choisissant un code catégorie, vous devrez choisir un article de cette catégorie lors de la vente de ce "
                 "forfait composé ",
                 kAideArtico, "", aide});
    v.push_back({"Label1", 8, Kind::label, 4080, 8760, 3480, 600,
                 "Cliquez deux fois sur la colone corbeille pour effacer une ligne aprés confirmation ", kAideArtico, "", aide});
    // The places run 1, 2, 0 from left to right, 1260 apart, so that index 0, which saves and
    // closes, stands at the far right. The index, not the position, is what bouton() receives.
    bouton_prog::ajoute_place_bouton(v, 1, 8400, 8400);
    bouton_prog::ajoute_place_bouton(v, 2, 9660, 8400);
    bouton_prog::ajoute_place_bouton(v, 0, 10920, 8400);
    return v;
  }();
  return t;
}

// The grid, the total and the saved composition text use the same amount format, because prices
// and quantities are read back from the text that shows them.
std::string montant_artico(double v) { return formate_montant(v, g.format_montant); }

// Article n lies in record n + 1, so article 5 is record 6 and the file needs at least 6 records.
// A number below 1 or past the end gives an empty optional, which callers must test before use.
std::optional<enr_article> lit_article_artico(int32_t n) {
  recfile::File& f = gesart::fichier_articles();
  if (n < 1 || n + 1 > f.count()) return std::nullopt;
  return enr_article::read(f, n + 1);
}

}  // namespace

std::string artico::texte_composition(const std::vector<Ligne>& lignes, const std::string& format) {
  // A slot is 15 + 10 + 8 characters and 7 blanks, 40 in all, so 20 full lines take 800 of the
  // 2000 characters. With a two-decimal format, "CAFE" at 2.5 with quantity 2 gives "CAFE" and 11
  // blanks, "2.50" and 6 blanks, "2.00" and 4 blanks, then the 7 blanks. charge_composition() cuts
  // at these same positions, so both change together.
  std::string texte;
  for (const Ligne& l : lignes) {
    // A skipped line takes no slot, so the following lines move up and a gap in the grid is gone
    // at the next load.
    if (txt::trim(l.reference).empty()) continue;
    texte += txt::pad_right(txt::left(l.reference, 15), 15) +
             txt::pad_right(txt::left(formate_montant(l.prix, format), 10), 10) +
             txt::pad_right(txt::left(formate_montant(l.quantite, format), 8), 8) + std::string(7, ' ');
  }
  return txt::pad_right(texte, 2000);
}

artico::artico() : Form("artico") {
  set_caption("Articles Composés");
  set_border_style(0);
  move(left(), top(), kLargeurArtico, kHauteurArtico);
  apply(table_artico());
  auto clic = [this](int i) { bouton(i); };
  // The picture and the caption of a button share one handler, so a click on either does the same.
  bt_prog.on_click = clic;
  li_prog.on_click = clic;
  g1.on_click = [this] { clic_grille(); };
  g1.on_dbl_click = [this] { efface_ligne(); };
  Label7.on_click = [this] { edite_alpha(); };
}

void artico::load() {
  etapes::etape([this] { X_CAIS_22::place_cadre_habillage(*this); });
  etapes::etape([this] { FORM31::centre_fenetre(*this); });
  etapes::etape([this] { gesecra::applique_couleurs(*this); });
  etapes::etape([this] {
    bouton_prog::affiche_bouton_prog(*this, "000:108:Fin");
    bouton_prog::affiche_bouton_prog(*this, "001:131:Créer");
    bouton_prog::affiche_bouton_prog(*this, "002:123:Catèg.");
  });
  // The reference is shown for information: code_fic() doesn't read this box, so a change typed
  // here would be lost.
  Text1[0].set_enabled(false);
  Combo1.clear();
  // The items go from "A" (parameter 100) to "T" (parameter 119) in order. charge_composition()
  // relies on it to turn a letter into an index, and code_fic() takes the first character of the
  // chosen item as the family.
  for (int i = 0; i < 20; ++i)
    Combo1.add_item(std::string(1, static_cast<char>('A' + i)) + " : " + txt::trim(CAIS_INI::lit_parametre(100 + i)));
  g1.set_cols(5);
  // One row more than the lines, for the titles: row 0 is fixed and composition line i, counted
  // from 0, is row i + 1.
  g1.set_rows(nombre_lignes + 1);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  g1.clear();
  // The designation takes what the other columns leave: 11640 - 280 - 2000 - 1200 - 1000 - 420 =
  // 6740. The five widths add up to 11360, 280 less than the grid.
  for (const auto& [c, titre, largeur, alignement] :
       {std::tuple{0, "Reference", 2000, ui::flexAlignLeftCenter},
        {1, "Désignation", kLargeurGrilleArtico - 280 - 2000 - 1200 - 1000 - 420, ui::flexAlignLeftCenter},
        {2, "P.Unitaire", 1200, ui::flexAlignRightCenter}, {3, "Quantité", 1000, ui::flexAlignRightCenter},
        {4, "", 420, ui::flexAlignCenterCenter}}) {
    g1.set_text_matrix(0, c, titre);
    g1.set_col_width(c, largeur);
    g1.set_col_alignment(c, alignement);
    g1.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
  }
  // The fields are blanked before the load because charge_composition() can return early and leave
  // them as they are here.
  Label3.set_caption(montant_artico(0));
  Label7.set_caption("");
  Text1[0].set_text("");
  Text1[1].set_text("");
  charge_composition();
}

void artico::charge_composition() {
  // Zero means "nothing to save". Both numbers are set once every check below has passed, so each
  // early return leaves a screen that code_fic() refuses to write.
  article_ = 0;
  composition_ = 0;
  if (g.no_article < 1) return;
  if (!gesart::fichier_articles().is_open()) gesart::ouvre_fichier_articles();
  const std::optional<enr_article> a = lit_article_artico(g.no_article);
  if (!a) return;
  if (a->no_composition < 1) {
    boite_message::message("Cet article composé n'a pas de numéro de composition : il ne peut pas être modifié ici, rien "
                           "ne sera enregistré !");
    return;
  }
  const enr_article_ext note = enr_article_ext::read(gesart::fichier_articles_ext(), g.no_article + 1);
  // The display family is character 210 of the companion record's zone. Padding to 450 first makes
  // sure that this character exists, even in a short or empty zone.
  std::string famille = txt::mid(txt::pad_right(note.zone_complement, 450), 210, 1);
  // A letter outside the list falls back to "A", which keeps the index below between 0 and 19. The
  // next save then stores "A" for such an article.
  if (famille < "A" || famille > "T") famille = "A";
  Combo1.set_list_index(famille[0] - 'A');
  Text1[0].set_text(txt::trim(a->reference));
  Text1[1].set_text(txt::trim(a->designation));
  Label7.set_caption(txt::trim(lit_sous_champ(a->zone_infos, infos_article::code_alpha)));

  // The article's fields are already on screen at this point, but article_ is still 0, so after
  // this message they can be seen and not saved.
  if (!bbignote::ouvre_compositions()) {
    boite_message::message("Le fichier des compositions ne peut pas être ouvert : rien ne sera enregistré !");
    return;
  }
  // From here on code_fic() is allowed to write. It uses these copies and not g.no_article, so the
  // save goes to the article that was loaded.
  article_ = g.no_article;
  composition_ = a->no_composition;
  const std::string texte = txt::pad_right(bbignote::lit_composition(composition_ + 1).texte, 2000);
  for (int i = 0; i < nombre_lignes; ++i) {
    // Positions count from 1: slot i starts at 40 * i + 1, so the third slot (i = 2) covers
    // characters 81 to 120.
    const std::string slot = txt::mid(texte, 40 * i + 1, 40);
    const std::string reference = txt::left(slot, 15);
    const int ligne = i + 1;
    g1.set_text_matrix(ligne, 0, reference);
    // A category line names no article, so it is not looked up. Its label comes from the 12
    // characters that follow the "#C#" marker.
    if (txt::starts_with(reference, "#C#")) {
      g1.set_text_matrix(ligne, 1, "Choix : " + txt::mid(reference, 4, 12));
    } else if (!txt::trim(reference).empty()) {
      // A reference that finds no article keeps its row, price and quantity with a blank
      // designation, and is saved again unchanged.
      const int32_t n = recherche_article::cherche_sans_trace(reference);
      if (n > 0)
        if (const auto c = lit_article_artico(n)) g1.set_text_matrix(ligne, 1, txt::trim(c->designation));
    }
    // The price shown is the one stored in the slot, not the component's present sale price, so a
    // later price change of that article doesn't alter this composition.
    const std::string prix = txt::trim(txt::mid(slot, 16, 10));
    const std::string quantite = txt::trim(txt::mid(slot, 26, 8));
    // A zero is shown as an empty cell, and calcul_prix() counts it as 0.
    g1.set_text_matrix(ligne, 2, txt::val(prix) == 0 ? "" : prix);
    g1.set_text_matrix(ligne, 3, txt::val(quantite) == 0 ? "" : quantite);
    marque_ligne(ligne);
  }
  calcul_prix();
}

// The line's background by its parity, and the bin when it has a reference.
void artico::marque_ligne(int ligne) {
  // The colour follows the row number, not the content, so rows moved by a deletion must be marked
  // again. So must a row whose reference has just been filled or emptied, for its bin picture.
  for (int c = 0; c <= 4; ++c) g1.set_cell_back_colour(ligne, c, ligne % 2 ? kFondImpairArtico : kFondPairArtico);
  if (txt::trim(g1.text_matrix(ligne, 0)).empty()) g1.set_cell_picture(ligne, 4, pic::Picture());
  else g1.set_cell_picture(ligne, 4, ressources().p11[kIconeCorbeilleArtico].picture());
}

void artico::bouton(int i) {
  switch (i) {
    case 0:
      // Saving comes before closing because code_fic() reads its values from the form's controls.
      code_fic();
      unload();
      break;
    case 1:
      ajoute_article();
      break;
    case 2:
      ajoute_categorie();
      break;
    default:
      break;
  }
}

void artico::clic_grille() {
  const int ligne = g1.row();
  if (ligne < 1 || ligne > nombre_lignes) return;
  // A filled reference cell doesn't react to a click: to change the component, the line is deleted
  // and another one added.
  const bool vide = txt::trim(g1.text_matrix(ligne, 0)).empty();
  if (g1.col() == 0 && vide) ajoute_par_code(ligne);
  // A line without a reference is not saved: its price and quantity would only skew the total.
  else if ((g1.col() == 2 || g1.col() == 3) && !vide) edite_cellule(ligne, g1.col());
}

// Row 0 holds the titles, so 0 can stand for "no room". The message is shown here, and callers
// just return on 0.
int artico::premiere_ligne_vide() {
  for (int r = 1; r <= nombre_lignes; ++r)
    if (txt::trim(g1.text_matrix(r, 0)).empty()) return r;
  boite_message::message("Plus de lignes disponibles !");
  return 0;
}

void artico::remplit_ligne(int ligne, int32_t article) {
  const std::optional<enr_article> a = lit_article_artico(article);
  // An article that can't be read leaves the row untouched, so it stays free for the next
  // addition.
  if (!a) return;
  g1.set_text_matrix(ligne, 0, txt::pad_right(txt::left(a->reference, 15), 15));
  g1.set_text_matrix(ligne, 1, txt::pad_right(txt::left(a->designation, 40), 40));
  // The article's sale price of the moment is copied into the row as a starting value, with a
  // quantity of 1. Both can then be changed by clicking on the cell.
  g1.set_text_matrix(ligne, 2, montant_artico(a->prix_vente));
  g1.set_text_matrix(ligne, 3, montant_artico(1));
  marque_ligne(ligne);
}

void artico::ajoute_par_code(int ligne) {
  boite_message::message("*Entrez le code article numérique à rechercher ou à créer (ou lisez le code barre) ?", 129);
  const std::string reponse = txt::ucase(txt::trim(g.msg_texte));
  if (reponse.empty()) return;
  int32_t n = 0;
  // An answer containing "*" opens the article list instead of a direct lookup.
  if (reponse.find('*') == std::string::npos) {
    n = recherche_article::cherche_sans_trace(reponse);
  } else {
    g.lettre_liste_articles.clear();
    // Emptied before the list opens, so that blank text afterwards means that nothing was chosen.
    // An old value left here would be taken for a choice.
    g.texte_travail.clear();
    CAISSE::montre_ecran_enregistre("lit_art");
    if (txt::trim(g.texte_travail).empty()) return;
    // The list hands back a line of text in which the article number starts at character 82.
    n = static_cast<int32_t>(txt::val(txt::mid(g.texte_travail, 82)));
  }
  if (n > 0) remplit_ligne(ligne, n);
  calcul_prix();
}

void artico::ajoute_article() {
  const int ligne = premiere_ligne_vide();
  if (ligne == 0) return;
  g.lettre_liste_articles.clear();
  g.texte_travail.clear();
  // The flag is raised just for this call and put back to 0 at once, so that it doesn't affect
  // lists opened later.
  g.sans_composes = 1;
  CAISSE::montre_ecran_enregistre("lit_art");
  g.sans_composes = 0;
  if (!txt::trim(g.texte_travail).empty()) remplit_ligne(ligne, static_cast<int32_t>(txt::val(txt::mid(g.texte_travail, 82))));
  calcul_prix();
}

void artico::ajoute_categorie() {
  const int ligne = premiere_ligne_vide();
  if (ligne == 0) return;
  g.texte_travail.clear();
  g.mode_appel = 5552;
  CAISSE::montre_ecran_enregistre("ficateg");
  g.mode_appel = 0;
  if (txt::trim(g.texte_travail).empty()) return;
  // The grid holds "#C#" and 15 code characters, 18 in all. texte_composition() cuts the reference
  // to 15, so 12 characters of the code are stored, the same 12 that charge_composition() shows.
  const std::string code = txt::pad_right(txt::left(g.texte_travail, 15), 15);
  boite_message::message("Entrez le prix forcé du produit choisi dans la catégorie ?", 1129);
  // An empty answer counts as a price of 0. Text that isn't a number gives an empty optional: the
  // line is still added at 0, and the message below quotes what was typed.
  const std::optional<double> prix = txt::trim(g.msg_texte).empty() ? 0.0 : txt::nombre_saisi(g.msg_texte);
  g1.set_text_matrix(ligne, 0, "#C#" + code);
  g1.set_text_matrix(ligne, 1, "Choix : " + code);
  g1.set_text_matrix(ligne, 2, montant_artico(prix.value_or(0)));
  g1.set_text_matrix(ligne, 3, montant_artico(1));
  marque_ligne(ligne);
  if (!prix) boite_message::message("Le prix '" + txt::trim(g.msg_texte) + "' n'est pas un nombre : il est mis à 0, cliquez sur "
                                    "la colonne 'P.Unitaire' pour le corriger !");
  calcul_prix();
}

void artico::edite_cellule(int ligne, int colonne) {
  boite_message::message(std::string(colonne == 2 ? "Entrez le prix unitaire ?|" : "Entrez la quantité ?|") +
                             g1.text_matrix(ligne, colonne),
                         129);
  const std::string reponse = txt::trim(g.msg_texte);
  // An empty answer leaves the cell as it is, so a value is brought to zero by typing 0.
  if (reponse.empty()) return;
  const std::optional<double> v = txt::nombre_saisi(reponse);
  if (!v) {
    boite_message::message("'" + reponse + "' n'est pas un nombre : entrez par exemple 12.50 !");
    return;
  }
  g1.set_text_matrix(ligne, colonne, montant_artico(*v));
  calcul_prix();
}

void artico::efface_ligne() {
  const int ligne = g1.row();
  // Deleting reacts in the bin column alone, so a double click on a price or a name can't remove a
  // line.
  if (g1.col() != 4 || ligne < 1 || ligne > nombre_lignes) return;
  const std::string reference = txt::trim(g1.text_matrix(ligne, 0));
  if (reference.empty()) return;
  boite_message::message("Confirmez l'annulation de la ligne " + reference + " ?", 4);
  if (g.msg_reponse != 6) return;
  for (int r = ligne; r < nombre_lignes; ++r)
    for (int c = 0; c <= 3; ++c) g1.set_text_matrix(r, c, g1.text_matrix(r + 1, c));
  g1.set_text_matrix(nombre_lignes, 0, " ");
  for (int c = 1; c <= 3; ++c) g1.set_text_matrix(nombre_lignes, c, "");
  for (int r = ligne; r <= nombre_lignes; ++r) marque_ligne(r);
  calcul_prix();
}

void artico::edite_alpha() {
  boite_message::message("Entrez la référence alpha supplémentaire pour cet article ?|" + Label7.caption(), 129);
  const std::string reponse = txt::trim(g.msg_texte);
  if (reponse.empty()) return;
  Label7.set_caption(reponse);
  const int32_t n = recherche_article::cherche_sans_trace(reponse);
  // The code of a customer card, a consignment item or a badge belongs to another record too.
  const bool autre = n > 0 ? n != g.no_article : recherche_article::code_pris_sans_trace(reponse);
  if (autre) {
    boite_message::message("Cette référence est déja enregistré pour une autre fiche !");
    Label7.set_caption("");
  }
}

// Works on the displayed, already rounded amounts, so the total agrees with what the screen shows:
// 2.50 x 2 and 1.20 x 1 give 6.20. It has to follow each change of a price, a quantity or a line,
// because code_fic() saves this caption as the sale price.
void artico::calcul_prix() {
  double total = 0;
  for (int r = 1; r <= nombre_lignes; ++r) total += txt::val(g1.text_matrix(r, 2)) * txt::val(g1.text_matrix(r, 3));
  Label3.set_caption(montant_artico(total));
}

void artico::code_fic() {
  if (article_ < 1 || composition_ < 1) return;
  std::vector<Ligne> lignes;
  for (int r = 1; r <= nombre_lignes; ++r)
    lignes.push_back({g1.text_matrix(r, 0), txt::val(g1.text_matrix(r, 2)), txt::val(g1.text_matrix(r, 3))});
  // The record is read first and just its text replaced, so its other fields are written back as
  // they were.
  enr_memo_long memo = bbignote::lit_composition(composition_ + 1);
  memo.texte = texte_composition(lignes, g.format_montant);
  const std::string alpha = txt::trim(Label7.caption());
  const std::string designation = txt::left(txt::trim(Text1[1].text()), 40);
  const double prix = txt::val(Label3.caption());
  const std::string famille = txt::left(Combo1.text(), 1);
  std::string ancien_alpha;
  bool ok = bbignote::ecrit_composition(composition_ + 1, memo);
  // The article is written only if the composition was, so a failure there leaves the old article
  // price with the old composition. The changes are made on the record handed to the callback,
  // which keeps the fields not named here.
  ok = ok && GES_ART::enregistre_article(article_, [&](enr_article& a, enr_article_ext& e) {
    // The former code is taken from the record being changed, not from the screen, to tell below
    // whether the index needs a new key.
    ancien_alpha = txt::trim(lit_sous_champ(a.zone_infos, infos_article::code_alpha));
    a.designation = designation;
    a.prix_vente = prix;
    // Padded to full length so that the sub-fields written next fall inside the zone, even if the
    // record's text was shorter.
    a.zone_infos = txt::pad_right(a.zone_infos, 101);
    ecrit_sous_champ(a.zone_infos, infos_article::code_alpha, txt::pad_right(txt::left(alpha, 15), 15));
    ecrit_sous_champ(a.zone_infos, infos_article::mode_stock, "1");
    e.zone_complement = txt::pad_right(e.zone_complement, 450);
    // Replaces character 210 alone: 209 characters before it, the letter, then 240 from position
    // 211, 450 in all. With no family selected the old character stays.
    if (!famille.empty()) e.zone_complement = txt::left(e.zone_complement, 209) + famille + txt::mid(e.zone_complement, 211);
  });
  // The key comes last, so that it doesn't point to a code the article hasn't received. An empty
  // or unchanged code adds none.
  if (ok && !alpha.empty() && alpha != ancien_alpha) ok = GES_ART::ajoute_cle_index(alpha, std::to_string(article_), "0");
  if (!ok)
    boite_message::message("La composition n'a pas pu être entièrement enregistrée : un fichier est occupé ou ne peut pas "
                           "être écrit !");
}
