/*
 * Shows four touch zones for reprinting a receipt and leaves the choice in g.texte_travail as a
 * short code, then unloads. The field is emptied on loading and on cancelling, so an empty value
 * after the form closes means nothing was chosen. Three zones give their code at once; the fourth
 * first asks for a label to replace the detail, and returns to the form when the reply is blank.
 */
#include "common/peripherals/reedit.h"

#include <array>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/FORM31.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/peripherals/icc.h"
#include "common/stores/Module1.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr const char* cle_libelle = "NOM_SANS_DET";
constexpr const char* libelle_defaut = "(Sans détail";
constexpr const char* question =
    "Entrez le libellé à inscrire sur la facture pour remplacer le détail (EX: 1 repas complet) ?|";
constexpr int longueur_libelle = 30;

// Indexed by zone number. The fourth zone has no entry: choisit must send it to demande_libelle
// before reading this array.
constexpr const char* codes[] = {"#TIK", "#FAC", "#CAD"};
constexpr const char* images_zones[] = {"kq_img_025.gif", "kq_img_020.gif", "kq_img_030.gif", "kq_img_083.gif"};

// Zones: top left, top right, bottom right, bottom left.
constexpr int zone_gauche[] = {600, 5550, 5550, 600};
// Twips, like the lefts above. The right-hand zones end at 5550 + 4350 = 9900, leaving the same
// 600 margin in the 10500 wide form as on the left; the rows are 4050 - 3900 = 150 apart.
constexpr int zone_haut[] = {1200, 1200, 4050, 4050};
constexpr int zone_largeur = 4350, zone_hauteur = 2700;

constexpr ui::FontDef texte_zone{"Arial", 11.25, true};
constexpr ui::Style sans_fond{.transparent = true, .word_wrap = true};
constexpr ui::Style bord{.shape = ui::vbShapeRectangle, .border_colour = ui::rgb(0, 0, 128), .border_width = 2};

// The text starts 1680 into its zone, clear of the picture, which ends at 240 + 1215 = 1455.
constexpr ControlDef zone_def(int i, const char* texte) {
  return {"texte_choix", i, Kind::label, zone_gauche[i] + 1680, zone_haut[i] + 240, 2430, 1335, texte, texte_zone,
          "", sans_fond};
}

// Built at compile time. The size must follow the entries: 8 + 1 + 4 * 4 + 2 = 27. One entry too
// many fails to compile, while one too few leaves an empty definition at the end.
constexpr auto table_reedit = [] {
  std::array<ControlDef, 8 + 1 + 4 * 4 + 2> t{};
  size_t n = 0;
  for (int k = 0; k < 8; ++k) t[n++] = {"ccb", k, Kind::image, 0, 0, 480, 480};
  t[n++] = {"Label1", 0, Kind::label, 600, 540, 9300, 495, "Réédition d'un ticket de caisse",
            {"Arial", 15.75, true}, "", {.alignment = ui::vbCenter, .transparent = true}};
  for (int i = 0; i < 4; ++i)
    t[n++] = {"cadre", i, Kind::shape, zone_gauche[i], zone_haut[i], zone_largeur, zone_hauteur, "", {}, "", bord};
  for (int i = 0; i < 4; ++i)
    t[n++] = {"image_choix", i, Kind::image, zone_gauche[i] + 240, zone_haut[i] + 240, 1215, 1215, "", {}, "",
              {.stretch = true}};
  t[n++] = zone_def(0, "Ré-Imprimer le ticket de Caisse standard ");
  t[n++] = zone_def(1, "Imprimer une Facture au format Pré-défini,  vous devrez préciser le nom du client ");
  t[n++] = zone_def(2, "Imprimer une copie du ticket de Caisse sans prix (Pour échange de cadeaux ou garanties)");
  t[n++] = zone_def(3, "Imprimer un ticket sans détail");
  // Belongs to the third zone and sits under its text, which ends at 240 + 1335 = 1575, before
  // 1740.
  t[n++] = {"attention", 0, Kind::label, zone_gauche[2] + 240, zone_haut[2] + 1740, 3870, 735,
            "Attention ce document n'est pas 'Comptable'", texte_zone, "",
            {.fore = ui::rgb(255, 0, 0), .alignment = ui::vbCenter, .transparent = true, .word_wrap = true}};
  for (int i = 0; i < 4; ++i)
    t[n++] = {"zone", i, Kind::label, zone_gauche[i], zone_haut[i], zone_largeur, zone_hauteur, "", {}, "",
              {.transparent = true}};
  t[n++] = {"annule", 0, Kind::image, 9180, 6990, 720, 720, "", {}, "", {.stretch = true}};
  return t;
}();

}  // namespace

reedit::reedit() : ui::Form("reedit") {
  set_caption("Réédition d'un ticket de caisse");
  set_border_style(0);
  move(left(), top(), 10500, 8160);
  apply(table_reedit);

  // The whole zone answers, whichever of its pieces is touched.
  auto choix = [this](int i) { choisit(i); };
  // The control's index is passed on as the choice, so zones, frames, pictures, texts and codes
  // must all keep the same order.
  zone.on_click = choix;
  cadre.on_click = choix;
  image_choix.on_click = choix;
  texte_choix.on_click = choix;
  attention.on_click = [this] { choisit(copie_sans_prix); };
  annule.on_click = [this] { abandonne(); };
}

void reedit::load() {
  // Nothing chosen yet: any way out of the screen is a cancel.
  g.texte_travail.clear();
  // Lets the form see keys before its controls do, which form_key_press needs to catch Escape.
  set_key_preview(true);
  X_CAIS_22::place_cadre_habillage(*this);
  FORM31::centre_fenetre(*this);
  gesecra::applique_couleurs(*this);
  for (int i = 0; i < 4; ++i) image_choix[i].set_picture(images::charge_image(images_zones[i]));
  annule.set_picture(ressources().Image3.picture());
}

void reedit::choisit(int choix) {
  if (choix == sans_detail) return demande_libelle();
  // Set before unloading, so the code is in place once the form is gone.
  g.texte_travail = codes[choix];
  unload();
}

// Escape cancels, as the close box does.
void reedit::form_key_press(int& key_ascii) {
  if (key_ascii != ui::vbKeyEscape) return;
  key_ascii = 0;
  abandonne();
}

void reedit::abandonne() {
  g.texte_travail.clear();
  unload();
}

void reedit::demande_libelle() {
  std::string defaut = Module1::lit_reglage_local(cle_libelle);
  if (defaut.empty()) defaut = libelle_defaut;
  // The proposed answer follows the "|" that ends the question: the last reply stored, or the
  // built-in label when there is none.
  boite_message::message(question + defaut, 129);

  const std::string reponse = g.msg_texte;
  const std::string libelle = txt::trim(reponse);
  // A blank reply changes nothing and leaves the form open for another choice.
  if (libelle.empty()) return;
  // Cut or padded to exactly 30 characters for the receipt, whereas the setting saved next keeps
  // the reply as typed.
  g.libelle_sans_detail = txt::pad_right(txt::left(libelle, longueur_libelle), longueur_libelle);
  Module1::ecrit_reglage_local(cle_libelle, reponse);
  // The same code as the standard reprint; the label in g.libelle_sans_detail is what this path
  // adds.
  g.texte_travail = "#TIK";
  unload();
}
