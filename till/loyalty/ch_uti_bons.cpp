#include "till/loyalty/ch_uti_bons.h"

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/gesecra.h"
#include "common/keypads/calculatrice.h"
#include "till/vouchers/places_boutons.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr const char* kIntitulesChUtiBons[] = {"Carte :", "Nom :", "Utilisations restantes :", "Valable jusqu'au :"};

constexpr auto table_ch_uti_bons = [] {
  std::array<ControlDef, 8 + 9> t{};
  size_t i = 0;
  for (int k = 0; k < 4; ++k) {
    t[i++] = {"Label1", k, Kind::label, 240, 300 + 500 * k, 2800, 375, kIntitulesChUtiBons[k], {"Arial", 11, true}};
    t[i++] = {"Label2", k, Kind::label, 3160, 300 + 500 * k, 5000, 375, "", {"Arial", 11}};
  }
  for (int k = 0; k < 3; ++k)
    for (const auto& d : places_boutons::place(k, 240 + 1300 * k + (k == 0 ? 0 : 3200), 2500)) t[i++] = d;
  return t;
}();

}  // namespace

ch_uti_bons::ch_uti_bons() : ui::Form("ch_uti_bons") {}

void ch_uti_bons::load() {
  consultation_ = g.texte_travail == "#VISUBB";
  g.texte_travail.clear();
  set_caption(consultation_ ? "Utilisations de la carte" : "Utilisation de la carte");
  move(left(), top(), 8520, 4200);
  apply(table_ch_uti_bons);
  gesecra::centre_premier_plan(*this);
  gesecra::applique_couleurs(*this);
  if (consultation_) {
    bouton_prog::affiche_bouton_prog(*this, "000:129:Fermer");
  } else {
    bouton_prog::affiche_bouton_prog(*this, "000:129:Annuler");
    bouton_prog::affiche_bouton_prog(*this, "001:124:Enregistrer");
    bouton_prog::affiche_bouton_prog(*this, "002:124:Imprimer");
  }
  Label2[0].set_caption(txt::trim(g.bon.code));
  Label2[1].set_caption(txt::trim(g.bon.nom));
  Label2[2].set_caption(formate_montant(g.bon.utilisations_restantes, "0"));
  Label2[3].set_caption(g.bon.date_echeance);
  bt_prog.on_click = [this](int i) { choisit(i); };
  li_prog.on_click = [this](int i) { choisit(i); };
}

void ch_uti_bons::choisit(int i) {
  g.texte_travail.clear();
  if (!consultation_ && i == 1) g.texte_travail = "OK:N";
  if (!consultation_ && i == 2) g.texte_travail = "OK:I";
  unload();
}

void ch_uti_bons::form_key_press(int& key_ascii) {
  if (key_ascii == ui::vbKeyEscape) {
    key_ascii = 0;
    choisit(0);
  }
}
