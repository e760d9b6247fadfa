#include "till/loyalty/detacartep.h"

#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/tillservices/CAISSE_services.h"
#include "common/users/CAISSE_utilisateur.h"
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

constexpr auto table_recharge_detacartep = places_boutons::place(1, 5865, 2940);

// An amount typed in the message box; false when cancelled or not a number of 0 or more.
bool montant_detacartep(const std::string& question, double& montant) {
  boite_message::message(question + "|", 129);
  const std::string texte = txt::trim(g.msg_texte);
  if (g.msg_reponse != 6 && g.msg_reponse != 1) return false;
  if (texte.empty()) return false;
  const std::optional<double> lu = txt::nombre_saisi(texte);
  if (!lu || *lu < 0) {
    boite_message::message("Montant incorrect : " + texte);
    return false;
  }
  montant = txt::val(formate_montant(*lu, g.format_montant));
  return true;
}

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
  recharge_ = g.texte_travail == "@@NOCRED";
  g.texte_travail.clear();
  if (recharge_) {
    apply(table_recharge_detacartep);
    bouton_prog::affiche_bouton_prog(*this, "001:165:Créditer");
  }
  auto clic = [this](int i) {
    if (recharge_ && i == 1 && !demande_recharge()) return;
    unload();
  };
  bt_prog.on_click = clic;
  li_prog.on_click = clic;
}

bool detacartep::demande_recharge() {
  double paye = 0, offert = 0;
  if (!montant_detacartep("Montant payé pour créditer la carte ?", paye) || paye <= 0) return false;
  if (CAISSE::droit_utilisateur(17) != 0 && !montant_detacartep("Crédit offert en plus ?", offert)) return false;
  const int decimales = CAISSE::decimales_format(g.format_montant);
  const double credite = money::round(paye + offert, decimales);
  const std::string devise = " " + g.devise_libelle;
  boite_message::message("Confirmez-vous le crédit de " + formate_montant(credite, g.format_montant) + devise +
                             " sur cette carte (payé " + formate_montant(paye, g.format_montant) + devise +
                             ", offert " + formate_montant(offert, g.format_montant) + devise + ") ?",
                         4);
  if (g.msg_reponse != 6) return false;
  boite_message::message("Un crédit ne peut plus être annulé. Confirmez-vous une seconde fois ?", 4);
  if (g.msg_reponse != 6) return false;
  g.tab_valeurs_stat[1] = paye;
  g.tab_valeurs_stat[2] = offert;
  g.tab_valeurs_stat[3] = credite;
  g.tab_libelles_stat[1] = "#OKCREDC#";
  return true;
}
