/*
 * Collects the fields of a new article card, checks them and passes them to
 * creation_rapide::cree(), which does the writing. load() takes the reference from
 * g.reference_a_creer and resets the other fields. While the user types, recalcul_prix() keeps the
 * price excluding tax in Label4 in line with the sale price and the selected family, reading an
 * unusable number as 0. valide_creation() is stricter: it refuses such a number, asks for
 * confirmation, and closes the form only once the card exists.
 */
#include "till/article_catalogue/creartrap.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "common/base/ean13.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/tillservices/CAISSE_services.h"
#include "till/article_catalogue/creation_rapide.h"

namespace {

using boite_message::message;
using etapes::etape;
using ui::ControlDef;
using ui::Kind;

constexpr ui::FontDef kLegendeCreartrap{"Arial", 11, true};
constexpr ui::FontDef kSaisieCreartrap{"Arial", 12, true};
constexpr ui::FontDef kNoteCreartrap{"Arial", 9, false};
constexpr ui::Style kTexteCreartrap{.transparent = true, .word_wrap = true};
constexpr ui::Style kBoiteCreartrap{.back = 0xFFFFFF, .border_style = 1};
constexpr ui::Colour kRougeCreartrap = ui::rgb(255, 192, 192);

// The three columns of the form: captions, entry fields, and the notes and coefficient buttons to
// their right.
constexpr int kGaucheCreartrap = 1200, kChampCreartrap = 4560, kNoteXCreartrap = 8400;
constexpr int kLargeurNoteCreartrap = 5760;

// Runs parallel to kHautsCreartrap, and the position becomes the Label3 index. The click handler
// relies on entry 8 being the alphanumeric reference, so inserting a caption above it means
// changing that test too.
constexpr const char* kLegendesCreartrap[] = {
    " Réf ou Code Barre", " Désignation",    " Code Famille",    " Prix de vente TTC",   " Prix de vente HT",
    " Prix d'achat",      " Coef à appliquer", " Code Catégorie", " Réf. alphanumérique", " Quantité réceptionnée"};
// Each entry field sits 30 above its value here and each caption 30 below: the reference has its
// box at 2250 and its caption at 2310. The wider step from 4680 to 5880 makes room for the "Zones
// facultatives" heading.
constexpr int kHautsCreartrap[] = {2280, 2880, 3480, 4080, 4680, 5880, 6480, 7080, 7680, 8280};

std::vector<ControlDef> table_creartrap() {
  std::vector<ControlDef> t = {
      {"Label1", 0, Kind::label, kGaucheCreartrap, 480, 12960, 495, "Création rapide d'un article", {"Arial", 16, true},
       "", {.alignment = ui::vbCenter, .transparent = true}},
      {"Label2", 0, Kind::label, kGaucheCreartrap, 1140, 12960, 735,
       "Ce module permet la création rapide d'un article à la caisse, vous devrez par la suite compléter les autres "
       "zones de la fiche dans le fichier Articles.",
       {"Arial", 10, false}, "", kTexteCreartrap},
      {"Text1", 0, Kind::text_box, kChampCreartrap, 2250, 3600, 435, "", kSaisieCreartrap, "",
       {.enabled = false, .back = 0xFFFFFF, .border_style = 1, .max_length = 15}},
      {"Text2", 0, Kind::text_box, kChampCreartrap, 2850, 6600, 435, "", kSaisieCreartrap, "",
       {.back = 0xFFFFFF, .border_style = 1, .max_length = 40}},
      {"Combo1", 0, Kind::combo_box, kChampCreartrap, 3450, 3600, 435, "", kSaisieCreartrap},
      {"Text3", 0, Kind::text_box, kChampCreartrap, 4050, 2400, 435, "", kSaisieCreartrap, "", kBoiteCreartrap},
      {"Label4", 0, Kind::label, kChampCreartrap, 4650, 2400, 435, "", kSaisieCreartrap, "",
       {.back = 0xE0E0E0, .alignment = ui::vbRightJustify, .border_style = 1}},
      {"Label6", 0, Kind::label, kGaucheCreartrap, 5340, 6000, 375, "Zones facultatives", {"Arial", 11, true, true},
       "", kTexteCreartrap},
      {"Text4", 0, Kind::text_box, kChampCreartrap, 5850, 2400, 435, "", kSaisieCreartrap, "", kBoiteCreartrap},
      {"Text5", 0, Kind::text_box, kChampCreartrap, 6450, 2400, 435, "", kSaisieCreartrap, "", kBoiteCreartrap},
      {"Command1", 0, Kind::button, kNoteXCreartrap, 6420, 3000, 495, "Calcul prix H.T. avec coef", {"Arial", 9, true}},
      {"Command1", 1, Kind::button, kNoteXCreartrap + 3120, 6420, 3000, 495, "Calcul prix TTC avec coef",
       {"Arial", 9, true}},
      {"Combo2", 0, Kind::combo_box, kChampCreartrap, 7050, 3600, 435, "", kSaisieCreartrap},
      {"Label5", 0, Kind::label, kChampCreartrap, 7650, 3600, 435, "", kSaisieCreartrap, "",
       {.back = 0xFFFFFF, .border_style = 1}},
      {"Text6", 0, Kind::text_box, kChampCreartrap, 8250, 2400, 435, "", kSaisieCreartrap, "", kBoiteCreartrap},
      {"Label7", 0, Kind::label, kNoteXCreartrap, 3450, kLargeurNoteCreartrap, 495,
       "N'oubliez pas le code famille qui détermine le taux de TVA appliqué au produit.", kNoteCreartrap, "",
       kTexteCreartrap},
      {"Label7", 1, Kind::label, kNoteXCreartrap, 4050, kLargeurNoteCreartrap, 495,
       "Si vous laissez le montant à zéro, il vous sera demandé à chaque vente ", kNoteCreartrap, "", kTexteCreartrap},
      {"Label7", 2, Kind::label, kNoteXCreartrap, 8250, kLargeurNoteCreartrap, 735,
       "Si vous indiquez une quantité,le stock sera crédité  et une écriture de réception enregistrée dans "
       "l'historique des mouvements",
       kNoteCreartrap, "", kTexteCreartrap},
  };
  for (int i = 0; i < 10; ++i)
    t.push_back({"Label3", i, Kind::label, kGaucheCreartrap, kHautsCreartrap[i] + 30, 3240, 375, kLegendesCreartrap[i],
                 kLegendeCreartrap, "", {.transparent = true}});
  bouton_prog::ajoute_place_bouton(t, 0, 11760, 9360);
  bouton_prog::ajoute_place_bouton(t, 1, 13020, 9360);
  return t;
}

// A number field: blank reads 0; anything else must be a number ("," or ".").
std::optional<double> nombre_creartrap(const ui::TextBox& t) {
  if (txt::trim(t.text()).empty()) return 0.0;
  return txt::nombre_saisi(t.text());
}

// Writes an amount with the number of decimals of the till's own amount format.
std::string montant_creartrap(double v) { return money::text(v, CAISSE::decimales_format(g.format_montant)); }

}  // namespace

creartrap::creartrap() : Form("creartrap") {
  apply(table_creartrap());
  Combo1.set_style(2);
  Combo2.set_style(2);
  auto bouton = [this](int i) {
    if (i == 0) valide_creation();
    else if (i == 1) annule_creation();
  };
  bt_prog.on_click = bouton;
  li_prog.on_click = bouton;
  // The family fixes the tax rate, so changing it changes the price excluding tax even when the
  // sale price stays the same.
  Combo1.on_click = [this] { recalcul_prix(); };
  for (ui::TextBox* t : {&Text2, &Text3, &Text4, &Text5, &Text6}) t->on_lost_focus = [this] { recalcul_prix(); };
  // Button 0 treats the result as a price excluding tax, button 1 as one including tax.
  Command1.on_click = [this](int i) { calcule_avec_coef(i == 0); };
  Label3.on_click = [this](int i) {
    if (i == 8) demande_code_alpha();
  };
  Label5.on_click = [this] { demande_code_alpha(); };
}

// Leaves no trace of an earlier entry: the fields are emptied and both lists refilled before the
// first price computation.
void creartrap::load() {
  set_caption("Création rapide d'un article");
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { X_CAIS_22::place_cadre_habillage(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  for (const char* b : {"000:124:Valider", "001:129:Annuler"})
    etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  // Text1 is disabled, so this is the reference the card will get, cut to 15 characters like the
  // box.
  Text1.set_text(txt::left(g.reference_a_creer, 15));
  for (ui::TextBox* t : {&Text2, &Text3, &Text4, &Text5, &Text6}) t->set_text("");
  Label5.set_caption("");
  Combo1.clear();
  for (const std::string& f : creation_rapide::familles()) Combo1.add_item(f);
  // Undoes the red that valide_creation() puts on a missing family.
  Combo1.set_back_colour(0xFFFFFF);
  // Preselects the first family, so a tax rate applies from the start. The category list gets no
  // such selection.
  Combo1.set_list_index(0);
  Combo2.clear();
  etape([&] {
    for (const std::string& c : creation_rapide::categories()) Combo2.add_item(c);
  });
  // Comes last because it reads both the sale price and the family index set above.
  recalcul_prix();
}

// Only Label4 is written; the sale price including tax stays as typed. 12 at a rate of 20 shows
// 10.
void creartrap::recalcul_prix() {
  const double ttc = nombre_creartrap(Text3).value_or(0);
  Label4.set_caption(montant_creartrap(creation_rapide::prix_ht(ttc, creation_rapide::taux_famille(Combo1.list_index()))));
}

void creartrap::calcule_avec_coef(bool ht) {
  const double achat = nombre_creartrap(Text4).value_or(0), coef = nombre_creartrap(Text5).value_or(0);
  const double taux = creation_rapide::taux_famille(Combo1.list_index());
  Text3.set_text(montant_creartrap(ht ? achat * coef * (1 + taux / 100) : achat * coef));
  // Setting Text3 from code is followed by an explicit refresh, so Label4 does not wait for a
  // field to lose focus.
  recalcul_prix();
}

// The box's reply comes back in g.msg_texte and its button in g.msg_reponse. A refusal or a blank
// reply keeps the code already shown; a code that belongs to another card empties the label, the
// former code included.
void creartrap::demande_code_alpha() {
  message("Entrez la référence alpha supplémentaire pour cet article ?|" + Label5.caption(), 129);
  const std::string code = txt::left(txt::trim(g.msg_texte), 15);
  if (g.msg_reponse != 6 || code.empty()) return;
  Label5.set_caption(code);
  // The new card does not exist yet: any card holding the code is another one.
  if (GES_ART::cherche_article(code) > 0) {
    message("Cette référence est déja enregistré pour une autre fiche !");
    Label5.set_caption("");
  }
}

// Checks run from the cheapest to the final write: family, number fields, confirmation, large
// quantity, creation. A return at any of them leaves the form open with its entries, so the user
// can correct and validate again.
void creartrap::valide_creation() {
  const std::string famille = txt::trim(Combo1.text());
  // Also guarantees a non-empty text for famille.front() further down, which takes the family
  // letter from an entry such as "A : ...".
  if (famille.empty() || Combo1.list_index() < 0) {
    message("Code famille obligatoire !");
    Combo1.set_back_colour(kRougeCreartrap);
    return;
  }
  struct Champ {
    const ui::TextBox& boite;
    const char* nom;
  };
  // The four fields that must read as numbers, each with the name shown in the error. The
  // dereferences of nombre_creartrap() below depend on this list: a number field added to the card
  // has to be added here as well. A blank field passes as 0.
  const Champ champs[] = {{Text3, "Prix de vente TTC"}, {Text4, "Prix d'achat"}, {Text5, "Coef à appliquer"},
                          {Text6, "Quantité réceptionnée"}};
  for (const Champ& c : champs)
    if (!nombre_creartrap(c.boite)) {
      message(std::string("La zone « ") + c.nom + " » doit contenir un nombre, par exemple 12.50 !");
      return;
    }
  message("Confirmez la création de cette fiche article, vous pourrez utiliser sa référence à la caisse ?", 4);
  if (g.msg_reponse != 6) return;
  const double quantite = *nombre_creartrap(Text6);
  // The absolute value also catches large negative quantities: 1000 goes straight on, 1001 and
  // -1200 ask again.
  if (std::fabs(quantite) > creation_rapide::quantite_importante) {
    message("ON|Attention vous avez entré une quantité importante (" + Text6.text() + "), confirmez cette quantité ?", 4);
    if (g.msg_reponse != 6) {
      g.msg_texte.clear();
      return;
    }
  }
  // Puts back the reference as shown, which may be shorter than the one received by load().
  g.reference_a_creer = Text1.text();
  const creation_rapide::Fiche fiche{.reference = txt::trim(Text1.text()),
                                     .designation = Text2.text(),
                                     .famille = famille.front(),
                                     .prix_vente = *nombre_creartrap(Text3),
                                     .prix_achat = *nombre_creartrap(Text4),
                                     .coefficient = *nombre_creartrap(Text5),
                                     .categorie = Combo2.text(),
                                     .code_alpha = Label5.caption(),
                                     .type_fiche = g.type_nouvelle_fiche,
                                     .quantite = quantite};
  // The refusals and the write failure return with the form open, since no card was made.
  switch (creation_rapide::cree(fiche)) {
    case creation_rapide::Resultat::creee: break;
    case creation_rapide::Resultat::existe:
      message("Cette référence existe déja, création impossible !");
      return;
    case creation_rapide::Resultat::cle_refusee:
      message(ean13::refus_cle(fiche.reference));
      return;
    case creation_rapide::Resultat::echec:
      message("La fiche article n'a pas pu être créée : le fichier des articles est occupé ou ne peut pas être écrit.");
      return;
    // Goes on to unload() like a success: the card is already written, and validating again would
    // only answer that the reference exists.
    case creation_rapide::Resultat::sans_mouvement:
      message("La fiche article est créée avec son stock, mais la réception n'a pas pu être inscrite dans "
              "l'historique des mouvements : le fichier est occupé ou ne peut pas être écrit.");
      break;
  }
  unload();
}

// Empties g.texte_travail before closing; g.reference_a_creer keeps its value.
void creartrap::annule_creation() {
  g.texte_travail.clear();
  unload();
}
