#include "till/customer_tools/cclipres.h"

#include <array>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/gesecra.h"
#include "till/customer_tools/dialogue_client.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr ui::FontDef legende_cclipres = {"Arial", 9.75, true};
constexpr ui::FontDef saisie_cclipres = {"Arial", 11};
constexpr ui::Style texte_cclipres{.transparent = true};

#define LIGNE_CCLIPRES(i, libelle, texte, y, largeur, longueur)                                               \
  ControlDef{"Label1", i, Kind::label, 360, y, 2760, 345, libelle, legende_cclipres, "", texte_cclipres},     \
      ControlDef{texte, 0, Kind::text_box, 3180, y - 30, largeur, 375, "", saisie_cclipres, "",             \
                 {.border_style = 1, .max_length = longueur}}
#define BOUTON_CCLIPRES(i, x, y)                                                                              \
  ControlDef{"bt_prog", i, Kind::image, x, y, 1095, 1095},                                                   \
      ControlDef{"im_prog", i, Kind::image, x + 300, y + 90, 495, 495},                                      \
      ControlDef{"li_prog", i, Kind::label, x + 30, y + 690, 1035, 255, "", {"Arial", 9.75, true}, "",        \
                 {.alignment = ui::vbCenter, .transparent = true}}

constexpr auto ecran_cclipres = std::to_array<ControlDef>({
    {"Label3", 0, Kind::label, 360, 300, 9000, 420, "Client du dépôt", {"Arial", 12, true}, "",
     {.alignment = ui::vbCenter, .transparent = true}},
    LIGNE_CCLIPRES(0, " NOM", "Text1", 900, 6180, 40),
    LIGNE_CCLIPRES(1, " Adresse", "Text2", 1350, 6180, 40),
    LIGNE_CCLIPRES(2, " Adresse", "Text3", 1800, 6180, 40),
    LIGNE_CCLIPRES(3, " Code + Ville", "Text4", 2250, 6180, 40),
    LIGNE_CCLIPRES(4, " Retour prévu le", "Text5", 2700, 6180, 30),
    LIGNE_CCLIPRES(5, " Téléphone", "Text7", 3150, 2520, 15),
    LIGNE_CCLIPRES(6, " Informations", "Text6", 3600, 2520, 18),
    BOUTON_CCLIPRES(1, 6900, 4200),
    BOUTON_CCLIPRES(0, 8160, 4200),
});

#undef LIGNE_CCLIPRES
#undef BOUTON_CCLIPRES

}  // namespace

cclipres::cclipres() : ui::Form("cclipres") {
  set_key_preview(true);
  auto bouton = [this](int i) {
    if (i == 0) valide_saisie();
    else if (i == 1) annule_saisie();
  };
  bt_prog.on_click = bouton;
  im_prog.on_click = bouton;
  li_prog.on_click = bouton;
}

void cclipres::load() {
  move(left(), top(), 9720, 5820);
  apply(ecran_cclipres);
  set_caption("Confirmation de dépôt");
  etapes::etape([this] { gesecra::place_cadre_fin(*this); });
  etapes::etape([this] { gesecra::centre_premier_plan(*this); });
  etapes::etape([this] { gesecra::applique_couleurs(*this); });
  for (std::string_view b : {"000:124:Valider", "001:129:Annuler"})
    etapes::etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  ferme_ = false;
  const enr_fiche& f = g.fiche_facture;
  dialogue_client::remplit({Text1, Text2, Text3, Text4, Text5, Text7}, f);
  Text6.set_text(txt::trim(f.remise));
  Text1.set_focus();
}

void cclipres::valide_saisie() {
  enr_fiche& f = g.fiche_facture;
  dialogue_client::rend({Text1, Text2, Text3, Text4, Text5, Text7}, f);
  f.remise = Text6.text();
  f.telephone = Text7.text();
  ferme_ = true;
  unload();
}

void cclipres::annule_saisie() {
  g.texte_travail.clear();
  ferme_ = true;
  unload();
}

void cclipres::form_key_down(int& key_code, int shift) {
  (void)shift;
  if (key_code == ui::vbKeyEscape) {
    key_code = 0;
    annule_saisie();
  } else if (key_code == ui::vbKeyF12) {
    key_code = 0;
    valide_saisie();
  }
}

void cclipres::query_unload(int& cancel, int mode) {
  (void)cancel;
  if (mode == ui::vbFormControlMenu && !ferme_) g.texte_travail.clear();
}
