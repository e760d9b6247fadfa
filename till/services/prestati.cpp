#include "till/services/prestati.h"

#include <array>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "till/vouchers/places_boutons.h"

namespace prestations {

int32_t enregistre_bon(int32_t client, const std::string& reference, const std::string& designation,
                       const std::string& description) {
  recfile::File f;
  if (!f.open(fichier_donnees(nom_fichier_prestations), enr_prestation::size)) return -1;
  auto verrou = f.lock();
  if (!verrou.owns()) return -1;
  enr_prestation tete = enr_prestation::read(f, 1);
  const auto n = static_cast<int32_t>(txt::val(tete.zone_tete) + 1);
  enr_prestation bon;
  bon.zone_tete = std::to_string(client);
  bon.zone_texte = txt::pad_right(txt::left(reference, 15), 15) + txt::pad_right(txt::left(designation, 40), 40) + description;
  bon.numero_ticket = g.numero_ticket;
  bon.zone_fin = std::string(20, '\0') + "\r\n";
  // The order first: stopped before the header, its number is given again to the next one.
  if (!bon.write(f, premier_bon + n)) return -1;
  tete.zone_tete = std::to_string(n);
  tete.zone_fin = std::string(20, '\0') + "\r\n";
  if (!tete.write(f, 1)) return -1;
  return n;
}

}  // namespace prestations

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr auto table_prestati = [] {
  std::array<ControlDef, 3 + 6> t{};
  size_t i = 0;
  t[i++] = {"Label1", 0, Kind::label, 240, 240, 8040, 375, "", {"Arial", 12, true}};
  t[i++] = {"Label2", 0, Kind::label, 240, 780, 8040, 300, "Travail à faire :", {"Arial", 10, true}};
  t[i++] = {"Text1", 0, Kind::text_box, 240, 1140, 8040, 1800, "", {"Arial", 11}, "", {.multi_line = true, .max_length = 800}};
  for (int k = 0; k < 2; ++k)
    for (const auto& d : places_boutons::place(k, 240 + 6945 * k, 3180)) t[i++] = d;
  return t;
}();

}  // namespace

prestati::prestati() : ui::Form("prestati") {}

void prestati::load() {
  essai_ = g.texte_travail == "#88#-1";
  g.texte_travail.clear();
  set_caption("Prestations à Faire");
  set_key_preview(true);
  move(left(), top(), 8640, 4800);
  apply(table_prestati);
  gesecra::centre_premier_plan(*this);
  gesecra::applique_couleurs(*this);
  bouton_prog::affiche_bouton_prog(*this, "000:124:Enregistrer");
  bouton_prog::affiche_bouton_prog(*this, "001:129:Annuler");
  Label1.set_caption(essai_ ? "Bordereau d'essai" : txt::trim(g.fiche_article.designation));
  bt_prog.on_click = [this](int i) { choisit(i); };
  li_prog.on_click = [this](int i) { choisit(i); };
}

void prestati::choisit(int i) {
  g.texte_travail.clear();
  if (i == 1) {
    if (!essai_) g.texte_travail = "#ANNU88#";
    unload();
    return;
  }
  if (!essai_) {
    const int32_t n = prestations::enregistre_bon(g.rang_client_ticket, g.fiche_article.reference,
                                                  g.fiche_article.designation, txt::trim(Text1.text()));
    if (n < 0) {
      // The screen stays open: the cashier may try again or cancel the sale.
      boite_message::message("Le bon de prestation n'a pas pu être enregistré !");
      return;
    }
    g.texte_travail = "{FF}" + txt::zeros(n, 6);
  }
  unload();
}

void prestati::form_key_press(int& key_ascii) {
  if (key_ascii == ui::vbKeyEscape) {
    key_ascii = 0;
    choisit(1);
  }
}
