// The customer card's personal zones: built from "W_PADMIN.WDO", filled from and saved to the
// customer's record of "W_FADMIN.WDO", their entry rules, and the zone editor.
#include "till/customer_file/ccli.h"

#include <algorithm>
#include <fstream>
#include <map>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/customers/Module6.h"
#include "common/customers/fiche_client.h"
#include "common/dialogs/ch_date.h"
#include "common/framework/form97.h"
#include "common/stores/CAIS_INI.h"

namespace {

// Screen units for one character: a length of 10 characters gives a box 1350 wide.
constexpr int largeur_caractere_zones = 135;
constexpr ui::Colour jaune_zones = 0x00FFFF;
constexpr ui::Colour blanc_zones = 0xFFFFFF;

}  // namespace

// Null for a number out of range or a box not loaded yet, so callers can pass any zone number and
// test the result.
ui::TextBox* ccli::boite(int i) const { return i >= 1 && i <= nb_zones_ && tt1.exists(i) ? &tt1[i] : nullptr; }

// Record 1 holds the number of zones and zone i lies in record i + 1. The method can run again
// after a zone is added: controls already loaded are reused, and those missing are loaded. It does
// not fill in the customer's values; decod_admin does.
void ccli::decod_parametres() {
  const enr_liste_parametres entete = Module6::lit_zone(1);
  // Index 0 of definitions_ is not used for a zone, so the highest usable number is its size less
  // one; a larger or negative count in the file is brought back into range.
  nb_zones_ = std::clamp(static_cast<int>(entete.numero_liste), 0, static_cast<int>(definitions_.size()) - 1);
  List1.clear();
  for (int i = 1; i <= nb_zones_; ++i) {
    // Padding to 71 characters lets touche_zone and entree_zone read the type at character 13 even
    // when the stored text is short.
    definitions_[i] = txt::pad_right(Module6::lit_zone(i + 1L).texte, 71);
    if (!ll1.exists(i)) ll1.load(i);
    if (!tt1.exists(i)) tt1.load(i);
    const fiche_client::DefinitionZone d = fiche_client::lit_definition(definitions_[i]);
    ui::Label& titre = ll1[i];
    ui::TextBox& b = tt1[i];
    titre.move(d.gauche, d.haut, d.largeur_titre * largeur_caractere_zones);
    titre.set_caption(" " + d.nom);
    // The box starts 60 units after the title: with the title at 100 and 10 characters wide, 100 +
    // 1350 + 60 = 1510.
    b.move(d.gauche + d.largeur_titre * largeur_caractere_zones + 60, d.haut,
           std::max(0, d.longueur) * largeur_caractere_zones);
    b.set_max_length(std::max(0, d.longueur));
    List1.add_item(txt::pad_right(txt::left(titre.caption(), 25), 25) + d.type);
    // The zone number travels as item data, because the displayed text holds just the title and
    // the type.
    List1.set_item_data(List1.list_count() - 1, i);
    // A zone of type "I" is hidden but keeps its box, so its value is still filled in and saved
    // with the others.
    const bool visible = d.type != "I";
    titre.set_visible(visible);
    b.set_visible(visible);
    titre.zorder(0);
    b.zorder(0);
  }
}

void ccli::decod_admin() {
  // All boxes are emptied first; otherwise a zone absent from this customer's record would go on
  // showing the previous customer's value.
  for (int i = 1; i <= nb_zones_; ++i)
    if (ui::TextBox* b = boite(i)) b->set_text("");
  if (rang_zones_ < 1) return;
  const std::map<int, std::string> valeurs = Module6::lit_valeurs(Module6::lit_fiche_adresse(rang_zones_ + 1L).texte);
  // A value whose zone number has no box is skipped.
  for (const auto& [zone, valeur] : valeurs)
    if (ui::TextBox* b = boite(zone)) b->set_text(valeur);
}

void ccli::enregistre_iff() {
  // Below 1 there is no zone record to write to.
  if (rang_zones_ < 1) return;
  std::map<int, std::string> valeurs;
  for (int i = 1; i <= std::min(nb_zones_, fiche_client::zones_maximum); ++i)
    if (ui::TextBox* b = boite(i)) valeurs[i] = b->text();
  recfile::File& f = Module6::fichier_fiches_adresse();
  if (!f.is_open()) return;
  // The record's other fields are kept as they stand in the file.
  auto verrou = f.lock();
  if (!verrou.owns()) {
    boite_message::message("Le fichier des zones personnelles est occupé par un autre poste, les zones ne sont pas enregistrées.");
    return;
  }
  // Read again under the lock, so changes made by another post to the other fields are not
  // overwritten with older ones.
  enr_adresse e = Module6::lit_fiche_adresse(rang_zones_ + 1L);
  e.texte = Module6::texte_valeurs(valeurs);
  // The flush counts as part of the save: values written but not flushed are reported as a
  // failure.
  if (!Module6::ecrit_fiche_adresse(rang_zones_ + 1L, e) || !f.flush())
    boite_message::message("Les zones personnelles n'ont pas pu être enregistrées : " + f.error());
}

// Stores the zone being edited. Its position comes from the title label, which deplace_zone has
// moved, and the rest from the editor's controls. zone_en_cours_ is left set, so callers that
// finish with the zone reset it themselves.
void ccli::valide_zonenc() {
  const int i = zone_en_cours_;
  if (i < 1 || i > nb_zones_ || !ll1.exists(i)) return;
  enr_liste_parametres e = Module6::lit_zone(i + 1L);
  fiche_client::DefinitionZone d;
  d.gauche = ll1[i].left();
  d.haut = ll1[i].top();
  // One letter is kept as the type, and an empty choice becomes "T".
  d.type = txt::left(txt::trim(Combo1.text()), 1);
  if (d.type.empty()) d.type = "T";
  d.longueur = HScroll1.value();
  d.largeur_titre = HScroll2.value();
  d.nom = txt::trim(Textz1.text());
  e.texte = fiche_client::ecrit_definition(e.texte, d);
  if (d.type == "E") CAIS_INI::ecrit_parametre(1960, "#JJE#" + txt::zeros(i, 2));
  Module6::ecrit_zone(i + 1L, e);
  // The copy in memory is renewed so that the key and focus rules follow the new type without a
  // rebuild.
  definitions_[i] = txt::pad_right(e.texte, 71);
  ll1[i].set_back_colour(blanc_zones);
  ll1[i].set_visible(d.type != "I");
  tt1[i].set_visible(d.type != "I");
}

void ccli::edite_zone(int i) {
  if (i < 1 || i > nb_zones_ || !ll1.exists(i)) return;
  // Moving to another zone stores the one left behind, while the controls still hold its settings.
  if (zone_en_cours_ != 0 && zone_en_cours_ != i) valide_zonenc();
  montre_panneau(Frame1, true);
  zone_en_cours_ = 0;  // the controls below are set without acting on any zone
  const fiche_client::DefinitionZone d = fiche_client::lit_definition(Module6::lit_zone(i + 1L).texte);
  Textz1.set_text(d.nom);
  Combo1.set_text(d.type);
  // A stored length below 1 is offered as 10.
  HScroll1.set_value(d.longueur < 1 ? 10 : d.longueur);
  HScroll2.set_value(d.largeur_titre);
  Labelz3.set_caption(std::to_string(HScroll1.value()));
  Labelz4.set_caption(std::to_string(HScroll2.value()));
  Labelz2.set_caption(std::to_string(i));
  // Set last, once the controls hold this zone's values; from here valide_zonenc and deplace_zone
  // act on it.
  zone_en_cours_ = i;
  ll1[i].set_opaque(true);
  ll1[i].set_back_colour(jaune_zones);
}

void ccli::remplit_zone(int i) {
  if (i < 1 || i > nb_zones_ || !ll1.exists(i)) return;
  ll1[i].set_caption(" " + txt::trim(Textz1.text()));
}

// Live preview of the two sliders: their figures are renewed even without a valid zone, while the
// file is left to valide_zonenc.
void ccli::place_boite_zone(int i) {
  Labelz3.set_caption(std::to_string(HScroll1.value()));
  Labelz4.set_caption(std::to_string(HScroll2.value()));
  if (i < 1 || i > nb_zones_ || !ll1.exists(i)) return;
  tt1[i].set_width(HScroll1.value() * largeur_caractere_zones);
  tt1[i].set_max_length(HScroll1.value());
  ll1[i].set_width(HScroll2.value() * largeur_caractere_zones);
  tt1[i].set_left(ll1[i].left() + ll1[i].width() + 76);
}

// Arrows 0 to 3 move up, down, left and right. Only the controls move here; the new place reaches
// the file through valide_zonenc.
void ccli::deplace_zone(int fleche) {
  const int i = zone_en_cours_;
  if (i < 1 || i > nb_zones_ || !ll1.exists(i)) return;
  ui::Label& titre = ll1[i];
  // A choice of 5 gives a step of 280 units. With the title at top 1000, moving up gives 720,
  // which is held at the upper limit of 920.
  const int pas = static_cast<int>(txt::val(txt::trim(Combo2.text()))) * 56;
  switch (fleche) {
    case 0: titre.set_top(std::max(920, titre.top() - pas)); break;
    case 1: titre.set_top(std::min(8826, titre.top() + pas)); break;
    case 2: titre.set_left(std::max(100, titre.left() - pas)); break;
    case 3: titre.set_left(std::min(4580, titre.left() + pas)); break;
    default: return;
  }
  tt1[i].set_top(titre.top());
  tt1[i].set_left(titre.left() + titre.width() + 60);
}

void ccli::cree_zone() {
  // The zone in edit is stored first, because the rebuild below places every zone from its
  // definition in the file.
  if (zone_en_cours_ != 0) valide_zonenc();
  const long n = Module6::ajoute_zone([](long numero) { return fiche_client::ligne_nouvelle_zone(static_cast<int>(numero)); },
                                      fiche_client::zones_maximum);
  if (n == 0) {
    boite_message::message("Impossible de créer une nouvelle zone : la fiche client compte déjà " +
                           std::to_string(fiche_client::zones_maximum) + " zones personnelles.");
    return;
  }
  if (n < 0) {
    boite_message::message("La nouvelle zone n'a pas pu être enregistrée dans le fichier des zones personnelles.");
    return;
  }
  // Already stored above; without this reset edite_zone would store the former zone a second time.
  zone_en_cours_ = 0;
  // The order matters: the boxes must be loaded before they are filled, and the new one must exist
  // before the lock is applied to it.
  decod_parametres();
  decod_admin();
  bloque_zones(g.fiche_client.etat != 0 ? 1 : 0);
  edite_zone(static_cast<int>(n));
}

void ccli::ferme_zones() {
  // Must come before the reset of zone_en_cours_, which tells valide_zonenc which zone to store.
  if (zone_en_cours_ != 0) valide_zonenc();
  enregistre_iff();
  zone_en_cours_ = 0;
  montre_panneau(Frame1, false);
}

void ccli::exporte_zones() {
  std::ofstream out(fichier_programme("expparcli.txt"), std::ios::binary | std::ios::trunc);
  if (!out) {
    boite_message::message("Le fichier expparcli.txt ne peut pas être écrit.");
    return;
  }
  // The count and the definitions come from the file, not from the copies in memory. The binary
  // mode above keeps the CR LF ends exactly as written.
  const int n = static_cast<int>(Module6::lit_zone(1).numero_liste);
  out << n << "\r\n";
  for (int i = 1; i <= n; ++i) out << txt::pad_right(Module6::lit_zone(i + 1L).texte, 71) << "\r\n";
}

void ccli::touche_zone(int i, int& key_ascii) {
  // Backspace is let through first, since the filter for numeric zones would otherwise cancel it.
  if (key_ascii == ui::vbKeyBack) return;
  if (key_ascii == '{' || key_ascii == '}') {
    key_ascii = 0;
    return;
  }
  const std::string type = i >= 1 && i <= nb_zones_ ? txt::mid(definitions_[i], 13, 1) : "";
  // Type "M" turns a to z into capitals, so 'b' (98) becomes 'B' (66); accented letters pass
  // unchanged.
  if (type == "M" && key_ascii >= 'a' && key_ascii <= 'z') key_ascii -= 'a' - 'A';
  if (type == "N" && !((key_ascii >= '0' && key_ascii <= '9') || key_ascii == '.' || key_ascii == ',' ||
                       key_ascii == '-' || key_ascii == '+'))
    key_ascii = 0;
}

// A date zone opens the chooser once per entry: the focus that comes back from the chooser finds
// the flag set and only clears it; leaving the box clears it too.
void ccli::entree_zone(int i) {
  if (g.mode_tactile != 0 || i < 1 || i > nb_zones_ || txt::mid(definitions_[i], 13, 1) != "D") return;
  if (date_ouverte_) {
    date_ouverte_ = false;
    return;
  }
  ui::TextBox* b = boite(i);
  if (!b || b->locked()) return;
  date_ouverte_ = true;
  choix_date_ouvert_ = true;
  // Starts from the present value, so that a chooser which leaves this text alone changes nothing
  // in the box.
  g.texte_travail = b->text();
  g.date_proposee = b->text();
  ui::the<ch_date>().show_modal();
  choix_date_ouvert_ = false;
  if (!txt::trim(g.texte_travail).empty()) b->set_text(g.texte_travail);
}

void ccli::sortie_zone(int) {
  // While the chooser is open the box may lose the focus, and the flag has to survive that, or the
  // returning focus would open the chooser again.
  if (!choix_date_ouvert_) date_ouverte_ = false;
}
