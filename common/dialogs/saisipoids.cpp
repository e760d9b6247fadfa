/*
 * Takes a quantity from the touch pad or the keyboard, prices it and hands the sale back as text
 * in g.texte_travail. Both inputs end in touche, which edits the quantity and sign texts, and
 * montre copies these and the total to the labels. load resets that state and reads the price from
 * g.fiche_article and the unit from g.fiche_note, so both must be filled before the window is
 * shown. valide writes the result and annule empties it; each then unloads.
 */
#include "common/dialogs/saisipoids.h"

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/FORM31.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/keypads/calculatrice.h"
#include "common/keypads/pave_tactile.h"

namespace {

using etapes::etape;

using ui::ControlDef;
using ui::Kind;

// With its sign the quantity fits the 10 columns the till reads it from, and it has one point
// at most, so that the text handed back is the quantity charged.
constexpr int longueur_maxi = 9;

// Digit keys carry their own value, 0 to 9, as index, so the other keys start at 10. The keys 14
// and 15 have no caption, and touche ignores them.
constexpr int touche_efface_tout = 10;
constexpr int touche_point = 11;
constexpr int touche_correction = 12;
constexpr int touche_signe = 13;

// Each pair is a key index and its caption, four to a row from the top. The place in this list
// sets where a key stands; the index sets what it does.
constexpr pave_tactile::Disposition touches = {{
    {1, "1"}, {2, "2"}, {3, "3"}, {15, ""},    //
    {4, "4"}, {5, "5"}, {6, "6"}, {13, "±"},   //
    {7, "7"}, {8, "8"}, {9, "9"}, {14, ""},    //
    {10, "Effacer Tout"}, {0, "0"}, {11, "."}, {12, "C"},
}};

// Adjusts the shared pad at compile time. The caption of place p is entry 2 + 2p of the table, so
// "Effacer Tout", at place 12, is entry 26; a change in the order pave_tactile::controles builds
// would make these edits hit other controls.
constexpr auto pave = [] {
  auto t = pave_tactile::controles(5640, 600, touches);
  for (int place = 0; place < 16; ++place) {
    if (place / 4 == 2) t[2 + 2 * place].top -= 30;  // third-row captions stand 2370 down
    if (touches[place].index == touche_efface_tout) {
      t[2 + 2 * place].font = {"Arial", 14.25, true};
      t[2 + 2 * place].style.word_wrap = true;
    }
  }
  return t;
}();

constexpr ui::FontDef kValeur{"Arial", 24, true};
constexpr ui::FontDef kUnite{"Arial", 14.25, true};
constexpr ui::FontDef kTitre{"Arial", 12, true};
constexpr ui::Style kTransparentSaisipoids{.transparent = true};
constexpr ui::Style kDroite{.alignment = ui::vbRightJustify, .transparent = true};
constexpr ui::Style kCentre{.alignment = ui::vbCenter, .transparent = true};
constexpr ui::Style kCadre{.shape = ui::vbShapeRectangle};
constexpr ui::Style kFaceSaisipoids{.visible = false, .stretch = true};
constexpr ui::Style kLegendeBoutonSaisipoids{.visible = false, .alignment = ui::vbCenter, .transparent = true};

// Arrays are shared between frames: lb_devise 0 and lb_unite 0 belong to the unit price, with
// Line1 between them, while lb_unite 1 stands by the quantity and lb_devise 1 by the total.
constexpr ControlDef kEcran[] = {
    {"Label1", 0, Kind::label, 600, 540, 4800, 495, "Saisissez la Quantité", {"Arial", 15.75, true}, "", kTransparentSaisipoids},
    {"Label2", 0, Kind::label, 600, 1080, 4800, 495, "Utilisez le clavier ou le pavé tactile et validez le montant.",
     {"Arial", 9.75}, "", {.transparent = true, .word_wrap = true}},
    {"titre", 0, Kind::label, 600, 1680, 4800, 315, "Prix Unitaire", kTitre, "", kTransparentSaisipoids},
    {"cadre", 0, Kind::shape, 600, 2010, 4800, 1395, "", {}, "", kCadre},
    {"lb_prix", 0, Kind::label, 720, 2370, 2760, 615, "", kValeur, "", kDroite},
    {"lb_devise", 0, Kind::label, 3600, 2100, 900, 405, "", kUnite, "", kCentre},
    {"Line1", 0, Kind::line, 3720, 3270, 4620, 2160},
    {"lb_unite", 0, Kind::label, 4260, 2880, 1050, 405, "", kUnite, "", kCentre},
    {"titre", 1, Kind::label, 600, 3570, 4800, 315, "Quantité", kTitre, "", kTransparentSaisipoids},
    {"cadre", 1, Kind::shape, 600, 3900, 4800, 855, "", {}, "", kCadre},
    {"lb_signe", 0, Kind::label, 720, 4020, 480, 615, "", kValeur, "", kCentre},
    {"lb_quantite", 0, Kind::label, 1200, 4020, 2880, 615, "", kValeur, "", kDroite},
    {"lb_unite", 1, Kind::label, 4200, 4140, 1080, 405, "", kUnite, "", kCentre},
    {"titre", 2, Kind::label, 600, 4920, 4800, 315, "Montant Total", kTitre, "", kTransparentSaisipoids},
    {"cadre", 2, Kind::shape, 600, 5250, 4800, 855, "", {}, "", kCadre},
    {"lb_total", 0, Kind::label, 720, 5370, 3360, 615, "", kValeur, "", kDroite},
    {"lb_devise", 1, Kind::label, 4200, 5490, 1080, 405, "", kUnite, "", kCentre},
    {"lb_balance", 0, Kind::label, 600, 6240, 4800, 615,
     "<= Cliquez ici pour relancer une nouvelle lecture de la balance connectée.", {"Arial", 9.75, true}, "",
     {.visible = false, .transparent = true, .word_wrap = true}},
    {"bt_prog", 1, Kind::image, 8970, 5280, 1095, 1095, "", {}, "", kFaceSaisipoids},
    {"im_prog", 1, Kind::image, 9270, 5370, 495, 495, "", {}, "", kFaceSaisipoids},
    {"li_prog", 1, Kind::label, 9000, 5970, 1065, 255, "", {"Arial", 9.75, true}, "", kLegendeBoutonSaisipoids},
    {"bt_prog", 2, Kind::image, 7860, 5280, 1095, 1095, "", {}, "", kFaceSaisipoids},
    {"im_prog", 2, Kind::image, 8160, 5370, 495, 495, "", {}, "", kFaceSaisipoids},
    {"li_prog", 2, Kind::label, 7890, 5970, 1065, 255, "", {"Arial", 9.75, true}, "", kLegendeBoutonSaisipoids},
};

constexpr auto table_saisipoids = pave_tactile::table_ecran(std::to_array(kEcran), pave, 480);

// The unit is the 9 characters from position 201 of the note's complement zone, without its
// padding.
std::string unite_article() { return txt::trim(txt::mid(g.fiche_note.zone_complement, 201, 9)); }

}  // namespace

saisipoids::saisipoids() : ui::Form("saisipoids") {
  set_caption("Brelun_Poids");
  set_border_style(0);
  set_key_preview(true);
  move(left(), top(), 10620, 7440);
  apply(table_saisipoids);

  // Caption and background of a key carry the same index, so a click on either acts alike.
  Label17.on_click = [this](int k) { touche(k); };
  ifondc.on_click = [this](int k) { touche(k); };
  // 1 and 2 are the numbers that load gives to "Valider" and "Annuler" in its button texts.
  auto bouton = [this](int i) {
    if (i == 1) valide();
    else if (i == 2) annule();
  };
  bt_prog.on_click = bouton;
  li_prog.on_click = bouton;
}

void saisipoids::load() {
  // Cleared at each load, so that a second showing of the same form does not start from the
  // previous quantity.
  quantite_.clear();
  signe_.clear();
  total_.clear();
  etape([&] {
    X_CAIS_22::place_cadre_habillage(*this);
    FORM31::centre_fenetre(*this);
    gesecra::applique_couleurs(*this);
  });
  etape([&] { bouton_prog::habille_pave_tactile(*this); });
  etape([&] {
    bouton_prog::affiche_bouton_prog(*this, "001:124:Valider");
    bouton_prog::affiche_bouton_prog(*this, "002:129:Annuler");
  });

  const std::string unite = unite_article();
  for (int i = 0; i < 2; ++i) {
    lb_devise[i].set_caption(g.devise_libelle);
    lb_unite[i].set_caption(unite);
  }
  // The formatted text is kept, and later products are worked out from it, so the total agrees
  // with the price on display.
  prix_ = formate_montant(g.fiche_article.prix_vente, g.format_montant);
  lb_prix.set_caption(prix_);
  cadre.each([](ui::Shape& s) {
    s.set_fill_style(0);
    s.set_fill_colour(g.couleur_fond);
    s.set_back_colour(g.couleur_fond);
  });
  for (ui::Control* c : std::initializer_list<ui::Control*>{&lb_prix, &lb_signe, &lb_quantite, &lb_total, &titre[0],
                                                           &titre[1], &titre[2], &lb_devise[0], &lb_devise[1],
                                                           &lb_unite[0], &lb_unite[1]})
    c->set_fore_colour(g.couleur_1);
  Line1.set_border_colour(g.couleur_1);
  cache_balance();
  montre();
}

// Single entry point for pad clicks and typed keys. With a price of 4.00, the keys 1, point, 2, 5
// build "1.25" and a total of 5. Unknown indexes leave everything unchanged.
void saisipoids::touche(int k) {
  if (k >= 0 && k <= 9) {
    ajoute(static_cast<char>('0' + k));
  } else if (k == touche_point) {
    ajoute('.');
  } else if (k == touche_efface_tout) {
    // The sign is held apart from the digits and survives this key.
    quantite_.clear();
  } else if (k == touche_correction) {
    if (!quantite_.empty()) quantite_.pop_back();
  } else if (k == touche_signe) {
    // The sign can be switched at any moment of the entry. The displayed total stays that of the
    // unsigned quantity; valide works out the signed one.
    signe_ = signe_.empty() ? "-" : "";
    montre();
    return;
  } else {
    return;
  }
  total_ = formate_montant(txt::val(quantite_) * txt::val(prix_), g.format_montant);
  montre();
}

void saisipoids::ajoute(char c) {
  // Nine characters, point included, leave room for "-" in the 10-column field: "-123456.78" fills
  // it exactly.
  if (txt::len(quantite_) >= longueur_maxi) return;
  if (c == '.' && quantite_.find('.') != std::string::npos) return;
  quantite_ += c;
}

void saisipoids::montre() {
  lb_signe.set_caption(signe_);
  lb_quantite.set_caption(quantite_);
  lb_total.set_caption(total_);
}

// Three columns of 10 characters (quantity, price, total) come first, then a readable part. With
// "1.25", "4.00", "kg" and "EUR" that part is "(1.25 kg x 4.00 EUR/kg)". Readers of the columns
// rely on positions, so widths and order must not move.
std::string saisipoids::resultat(std::string_view quantite, std::string_view prix, std::string_view total,
                                 std::string_view unite, std::string_view devise) {
  return txt::pad_right(quantite, 10) + txt::pad_right(prix, 10) + txt::pad_right(total, 10) + "(" +
         txt::trim(quantite) + " " + txt::trim(unite) + " x " + txt::trim(prix) + " " + txt::trim(devise) + "/" +
         txt::trim(unite) + ")";
}

void saisipoids::valide() {
  // A zero such as "0.00" is refused like an empty entry, and the window stays open for another
  // try.
  if (txt::val(quantite_) == 0) {
    boite_message::message("Vous n'avez pas saisi de quantité !");
    return;
  }
  // The sign joins the digits before the product is made: "-" and "2" at 3.50 give a total of -7.
  const std::string quantite = signe_ + quantite_;
  const std::string total = formate_montant(txt::val(quantite) * txt::val(prix_), g.format_montant);
  g.texte_travail = resultat(quantite, prix_, total, unite_article(), g.devise_libelle);
  unload();
}

void saisipoids::annule() {
  // An empty work text is how a cancelled entry is told from a validated one.
  g.texte_travail.clear();
  unload();
}

void saisipoids::affiche_balance() { lb_balance.set_visible(true); }
void saisipoids::cache_balance() { lb_balance.set_visible(false); }

void saisipoids::form_key_press(int& key_ascii) {
  const int k = key_ascii;
  // The key is consumed before it is dispatched, used or not, so no control receives it as well.
  key_ascii = 0;
  if (k >= '0' && k <= '9') touche(k - '0');
  else if (k == '.') touche(touche_point);
  else if (k == 'C' || k == 'c' || k == ui::vbKeyBack) touche(touche_correction);
  else if (k == '-') touche(touche_signe);
  else if (k == ui::vbKeyReturn) valide();
  else if (k == ui::vbKeyEscape) annule();
}

// Only the close box clears the text here; clearing it for every mode could wipe the result valide
// has just stored before its unload.
void saisipoids::query_unload(int& cancel, int mode) {
  (void)cancel;
  // Closed by its window's close box: as "Annuler", so that no earlier work text is sold.
  if (mode == ui::vbFormControlMenu) g.texte_travail.clear();
}
