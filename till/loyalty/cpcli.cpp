#include "till/loyalty/cpcli.h"

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/gesecra.h"
#include "common/keypads/calculatrice.h"
#include "till/vouchers/boncadomod.h"
#include "till/vouchers/places_boutons.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr auto table = [] {
  std::array<ControlDef, 2 + 6> t{};
  t[0] = {"Label1", 0, Kind::label, 240, 180, 8400, 375, "Cartes de paiement du client", {"Arial", 12, true}};
  t[1] = {"g1", 0, Kind::grid, 240, 660, 8400, 4200};
  size_t i = 2;
  for (const auto& d : places_boutons::place(0, 7545, 5040)) t[i++] = d;
  for (const auto& d : places_boutons::place(1, 6300, 5040)) t[i++] = d;
  return t;
}();

}  // namespace

cpcli::cpcli() : ui::Form("cpcli") {}

void cpcli::load() {
  set_caption("Cartes de paiement");
  move(left(), top(), 9000, 6700);
  apply(table);
  gesecra::centre_premier_plan(*this);
  gesecra::applique_couleurs(*this);
  bouton_prog::affiche_bouton_prog(*this, "000:124:Valider");
  bouton_prog::affiche_bouton_prog(*this, "001:129:Annuler");
  g.texte_travail.clear();

  g1.set_cols(3);
  g1.set_fixed_cols(0);
  g1.set_rows(1);
  g1.set_text_matrix(0, 0, "Carte");
  g1.set_text_matrix(0, 1, "Type / Nom");
  g1.set_text_matrix(0, 2, "Dispo");
  g1.set_col_width(0, 2000);
  g1.set_col_width(2, 1200);
  g1.set_col_width(1, g1.width() - 3480);
  if (boncadomod::ouvre_bons_cadeaux()) {
    recfile::File& f = boncadomod::fichier_bons();
    const int32_t client = static_cast<int32_t>(g.valeur_travail);
    for (long k = 1; k <= g.nb_bons; ++k) {
      const enr_bon b = enr_bon::read(f, k + 1);
      if (b.numero_client != client || client == 0) continue;
      if (lit_sous_champ(b.zone_bon, zone_bon::module) != "#CP#") continue;
      g1.add_item(txt::trim(b.code) + "\t" + txt::trim(b.nom) + "\t" + formate_montant(b.solde, g.format_montant));
    }
  }
  if (g1.rows() > 1) g1.set_row(1);

  auto bouton = [this](int i) {
    if (i == 0) valide();
    else if (i == 1) annule();
  };
  bt_prog.on_click = bouton;
  li_prog.on_click = bouton;
  g1.on_dbl_click = [this] { valide(); };
}

void cpcli::valide() {
  const std::string numero = g1.row() >= 1 && g1.row() < g1.rows() ? txt::trim(g1.text_matrix(g1.row(), 0)) : "";
  g.texte_travail = txt::val(numero) == 0 ? "" : numero;
  unload();
}

void cpcli::annule() {
  g.texte_travail.clear();
  unload();
}
