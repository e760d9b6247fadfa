#include "till/loyalty/detacartep.h"

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/gesecra.h"
#include "common/keypads/calculatrice.h"
#include "till/vouchers/places_boutons.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr const char* intitules[] = {"Carte :", "Type / Nom :", "Solde disponible :", "Valable jusqu'au :",
                                     "Client :"};

constexpr auto table_detacartep = [] {
  std::array<ControlDef, 10 + 3> t{};
  size_t i = 0;
  for (int k = 0; k < 5; ++k) {
    t[i++] = {"Label1", k, Kind::label, 240, 300 + 500 * k, 2400, 375, intitules[k], {"Arial", 11, true}};
    t[i++] = {"Label2", k, Kind::label, 2760, 300 + 500 * k, 5400, 375, "", {"Arial", 11}};
  }
  for (const auto& d : places_boutons::place(0, 7065, 2940)) t[i++] = d;
  return t;
}();

std::string titulaire(int16_t client) {
  if (client <= 0 || !GES_CLI::ouvre_clients()) return "";
  return txt::trim(enr_fiche::read(GES_CLI::fichier_clients(), client + 1).nom);
}

}  // namespace

detacartep::detacartep() : ui::Form("detacartep") {}

void detacartep::load() {
  set_caption("Détail de la carte");
  move(left(), top(), 8520, 4500);
  apply(table_detacartep);
  gesecra::centre_premier_plan(*this);
  gesecra::applique_couleurs(*this);
  bouton_prog::affiche_bouton_prog(*this, "000:124:Valider");
  Label2[0].set_caption(txt::trim(g.bon.code));
  Label2[1].set_caption(txt::trim(g.bon.nom));
  Label2[2].set_caption(formate_montant(g.bon.solde, g.format_montant) + " " + g.devise_libelle);
  Label2[3].set_caption(g.bon.date_echeance);
  Label2[4].set_caption(titulaire(g.bon.numero_client));
  bt_prog.on_click = [this](int) { unload(); };
  li_prog.on_click = [this](int) { unload(); };
}
