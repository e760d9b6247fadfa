#include "till/services/etaprese.h"

#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/gesecra.h"
#include "common/framework/form97.h"
#include "till/services/verifpassa.h"

namespace {

using ui::Kind;

constexpr const char* kFiltreEtaprese = "#44:";
constexpr const char* kFermerEtaprese = "000:129:Fermer";

const std::vector<ui::ControlDef>& table_etaprese() {
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> v = {
        {"Label1", 0, Kind::label, 240, 180, 9000, 420, "Etat des présences", {"Arial", 14, true}},
        {"g1", 0, Kind::grid, 240, 720, 10500, 6600},
    };
    bouton_prog::ajoute_place_bouton(v, 0, 9645, 7500);
    return v;
  }();
  return t;
}

std::string moment_etaprese(double jours) {
  if (jours == 0) return "";
  const dates::DateTime m = verifpassa::moment(jours);
  return dates::format(m.date) + " " + dates::hour_minute(m);
}

}  // namespace

etaprese::etaprese() : Form("etaprese") {
  set_caption("Etat des présences");
  move(0, 0, 11000, 8900);
  apply(table_etaprese());
  bt_prog.on_click = [this](int) { unload(); };
  li_prog.on_click = [this](int) { unload(); };
  g1.on_dbl_click = [this] {
    if (client_ >= 0) unload();
  };
}

void etaprese::load() {
  set_key_preview(true);
  client_ = -1;
  if (txt::starts_with(g.texte_travail, kFiltreEtaprese)) {
    client_ = static_cast<int32_t>(txt::val(txt::mid(g.texte_travail, 5)));
    g.texte_travail.clear();
  }
  etapes::etape([&] { gesecra::centre_premier_plan(*this); });
  etapes::etape([&] { bouton_prog::affiche_bouton_prog(*this, kFermerEtaprese); });
  remplit();
}

void etaprese::remplit() {
  const char* const titres[] = {"Client", "Arrivée", "Fin", "Durée", "Action"};
  const int largeurs[] = {900, 2000, 2000, 1000, 4300};
  g1.set_rows(1);
  g1.clear();
  g1.set_cols(5);
  g1.set_fixed_cols(0);
  for (int c = 0; c < 5; ++c) {
    g1.set_text_matrix(0, c, titres[c]);
    g1.set_col_width(c, largeurs[c]);
  }
  if (!verifpassa::ouvre_passages()) {
    boite_message::message("Le fichier des passages n'a pas pu être ouvert : " + verifpassa::fichier_passages().error());
    return;
  }
  recfile::File& f = verifpassa::fichier_passages();
  for (long k = verifpassa::nombre_entrees(f); k >= 1; --k) {
    const enr_presence e = enr_presence::read(f, k + 1);
    if (client_ >= 0 && e.rang_client != client_) continue;
    char duree[16] = "";
    if (e.fin != 0) std::snprintf(duree, sizeof duree, "%.0f min", e.duree * 1440.0);
    g1.add_item(e.code_client + "\t" + moment_etaprese(e.debut) + "\t" + moment_etaprese(e.fin) + "\t" + duree +
                "\t" + txt::trim(e.designation));
  }
}

void etaprese::form_key_press(int& key_ascii) {
  if (key_ascii != ui::vbKeyEscape) return;
  key_ascii = 0;
  unload();
}
