/*
 * Runs the preparation ticket page, whose seven options come from a table while the header lines,
 * the frame and the two bar buttons are added here. Each header line is split over two parameter
 * records on saving and joined again on loading, so decoupe_ligne and ligne_lue have to stay in
 * step. Both buttons go through sauve_donnees before the page is closed or reloaded.
 */
#include "settings/options/quarn211.h"

#include <array>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"

namespace {

using ui::Kind;

constexpr ui::FontDef kPoliceQuarn211{"Arial", 9.75};
constexpr ui::Colour kOrangeQuarn211 = ui::rgb(255, 128, 0);  // &H000080FF&

constexpr std::array<OptionPage, 7> kOptionsQuarn211 = {{
    {1, "SWW:x:xx:xx:93", false, 1800,
     "Imprime des bons de préparation pour les articles sélectionnés (Unités : Choix, Prépa, Ticket, Comment)",
     "A chaque vente de l'article un ticket sera imprimé sur l'imprimante préparation "},
    {2, "SWW:x:xx:xx:94", false, -1,
     "Forcer la saisie d\"un commentaire à chaque article (Exemple prénom du client, texte libre,...)"},
    {6, "SWW:x:xx:xx:132", false, -1,
     "Regroupe  les articles d'un même ticket sur le même bordereau de préparation. (Sinon un ticket par article)"},
    {4, "SWW:x:xx:xx:111", false, -1, "Inscrit le N° de table sur le bon de préparation"},
    {3, "SWW:x:xx:xx:110", false, -1, "Inscrit le nom du serveur sur le bon de preparation"},
    {7, "SWW:x:xx:xx:209", false, -1,
     "Annuler l'envoi du bon de peparation en cuisine si la vente est saisie sur la caisse sans passer par les "
     "commandes."},
    {5, "SWW:x:xx:xx:112", true, 1920, "Envoi sur l'imprimante cuisine",
     "Si vous ne possédez pas d'imprimante cuisine spécifique les bons seront imprimés sur l'imprimante ticket "
     "standard"},
}};

constexpr DescriptionPage kDescriptionQuarn211 = {
    "Parametrage des utilisateurs",
    "Bons de préparation (Coktail, Sandwich, Snack, Kebab)",
    "kq_img_083.gif",
    {"Image1", 1, Kind::image, 480, 450, 1635, 1200},
    1800,
    1920,
    {"Arial", 8.25},
    kOptionsQuarn211,
};

std::vector<ui::ControlDef> propres_quarn211() {
  std::vector<ui::ControlDef> t;
  const ui::Style texte{.fore = ui::rgb(192, 64, 0), .transparent = true, .word_wrap = true};
  // Option 5 stands apart inside an orange frame, with its second explanation further down.
  t.push_back({"Shape2", 0, Kind::shape, 7860, 1740, 7200, 3240, "", {}, "",
               {.shape = ui::vbShapeRoundedRectangle, .border_colour = kOrangeQuarn211, .border_width = 2}});
  t.push_back({"Label3", 0, Kind::label, 9360, 3240, 5580, 1080,
               "Si vous possédez plusieurs impriamntes de préparation, l'impression sera envoyée sur l'impriamnte "
               "désignée pour la famille de l'article. (Voir icone 'Sel.impr' dans la partie outils de la caisse).",
               {"Arial", 8.25}, "", texte});
  t.push_back({"Label4", 0, Kind::label, 360, 6720, 7000, 300,
               "Zones imprimées en tête de tous les tickets de préparation", {"Arial", 9.75, true}, "",
               {.transparent = true}});
  t.push_back({"Label5", 0, Kind::label, 360, 7020, 3000, 270, " Max 30 caractères", {"Arial", 8.25}, "", texte});
  // The control index k is also the offset of the line's two records in loading and saving. The
  // tops run 7320, 7770, 8220 and 8670, so the last box ends at 9045, above the buttons at 9600.
  for (int k = 0; k < quarn211::nombre_lignes; ++k)
    t.push_back({"Text1", k, Kind::text_box, 360, 7320 + 450 * k, 4500, 375, "", {"Courier New", 11}, "",
                 {.back = ui::rgb(255, 255, 192), .max_length = quarn211::longueur_ligne}});
  bouton_prog::ajoute_place_bouton(t, 0, 14040, 9600);
  bouton_prog::ajoute_place_bouton(t, 1, 360, 9600);
  t.push_back({"Label6", 0, Kind::label, 1560, 9840, 6000, 600,
               "Définition des composants de vos préparations. (Ingrédients, sauces, suppléments,...) ",
               kPoliceQuarn211, "", texte});
  return t;
}

// Adjusts the heading controls after page_options::table has made them, finding them by name; a
// control renamed there would be passed over without an error.
std::vector<ui::ControlDef> construit_table_quarn211() {
  std::vector<ui::ControlDef> t = page_options::table(kDescriptionQuarn211, propres_quarn211());
  // The long title takes a wider heading; the column line starts under it.
  for (ui::ControlDef& c : t) {
    if (c.name == "Shape1") c.width = 9600;
    if (c.name == "Label1") c.width = 9480;
    if (c.name == "Line1") c.top = 1380;
  }
  return t;
}

const std::vector<ui::ControlDef>& table_quarn211() {
  static const std::vector<ui::ControlDef> t = construit_table_quarn211();
  return t;
}

}  // namespace

// The picture and the caption of a button share one handler, so a click on either does the same.
quarn211::quarn211() : page_options("quarn211", kDescriptionQuarn211) {
  pose(table_quarn211());
  bt_prog.on_click = [this](int i) { bt_prog_Click(i); };
  li_prog.on_click = [this](int i) { bt_prog_Click(i); };
}

// Padding makes both halves exactly 20 characters long, even for an empty line, which is stored as
// blanks. "BAR DU PORT" gives its 11 characters and 9 blanks, then 20 blanks; a full line of 30
// gives 20, then 10 and 10 blanks.
std::pair<std::string, std::string> quarn211::decoupe_ligne(const std::string& saisi) {
  const std::string l = txt::pad_right(txt::trim(saisi), 40);
  return {txt::left(l, 20), txt::mid(l, 21, 20)};
}

// The first half is joined untrimmed, so that a space between two words falling at its end is
// kept. Ten characters of the second half bring the total to the limit of 30.
std::string quarn211::ligne_lue(const std::string& debut, const std::string& suite) {
  return txt::trim(debut + txt::left(suite, 10));
}

void quarn211::lit_propres() {
  // The page's own exit is the bar: no end button, no unbound picture.
  bt_fin.set_visible(false);
  // Options are numbered from 1, as in the save loop, so element 0 belongs to none of them.
  sww[0].set_visible(false);
  etapes::etape([this] { bouton_prog::affiche_bouton_prog(*this, "000:108:Fin"); });
  etapes::etape([this] { bouton_prog::affiche_bouton_prog(*this, "001:137:Détails"); });
  for (int k = 0; k < nombre_lignes; ++k)
    etapes::etape([this, k] {
      Text1[k].set_text(ligne_lue(CAIS_INI::lit_parametre(premiere_ligne + k), CAIS_INI::lit_parametre(premiere_suite + k)));
    });
}

// The loop bound is a global, so it must still hold this page's count when the save runs. A
// refused record does not stop the others: all eight are tried, then one message covers the
// refused numbers, for example 2711 for the second half of the second line.
void quarn211::sauve_donnees() {
  for (int i = 1; i <= g.rg_nb_descripteurs; ++i) valide_swict(i);
  std::vector<int> refuses;
  for (int k = 0; k < nombre_lignes; ++k) {
    const auto [debut, suite] = decoupe_ligne(Text1[k].text());
    if (!CAIS_INI::ecrit_parametre(premiere_ligne + k, debut)) refuses.push_back(premiere_ligne + k);
    if (!CAIS_INI::ecrit_parametre(premiere_suite + k, suite)) refuses.push_back(premiere_suite + k);
  }
  if (!refuses.empty()) boite_message::message(page_options_textes::message_non_ecrits(refuses));
}

void quarn211::ferme_page() {
  sauve_donnees();
  unload();
}

// Saving comes first because the reload reads the header lines from the parameters again and would
// overwrite unsaved text. The mode is set before the screen opens, since it is handed over through
// a global and not as an argument.
void quarn211::ouvre_composants() {
  sauve_donnees();
  g.styles_mode = 0;
  CAISSE::montre_ecran_enregistre("styyl");
  load();
}

void quarn211::bt_prog_Click(int i) {
  switch (i) {
    case 0: ferme_page(); break;
    case 1: ouvre_composants(); break;
    default: break;
  }
}
