/*
 * Runs the window that lists the kinds of vouchers and cards, creates new ones and sets the
 * prepaid card options. Opening it loads the switches, then recharge reopens the files and fills
 * the grid, and the same reload follows each visit to another window that may change a kind. A new
 * kind comes from a typed name or from one of six tagged example texts; both ways go through
 * creer_nouv_bon and then open the settings of the kind created. The kinds file belongs to
 * boncadomod and is shared with it, while g carries the current kind and the answers of the
 * message boxes.
 */
#include "common/vouchers/bonctypf.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/gesart.h"
#include "common/dialogs/doubleoui.h"
#include "common/documents/CBEAN13.h"
#include "common/framework/FORM31.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/integrity/Modclclry.h"
#include "common/keypads/calculatrice.h"
#include "common/peripherals/icc.h"
#include "common/stores/m_switchi.h"
#include "common/tillservices/CAISSE_services.h"
#include "common/vouchers/boncadomod.h"
#include "common/vouchers/cadoauto.h"
#include "common/vouchers/carteprep.h"
#include "common/vouchers/entetes_grille.h"
#include "common/vouchers/places_boutons.h"

namespace {

using ui::ControlDef;
using ui::Kind;
using etapes::etape;

constexpr int kLargeurBonctypf = 14400;
constexpr int kHauteurBonctypf = 10320;
constexpr ui::FontDef kTexteBonctypf{"Arial", 9.75, true};
constexpr ui::FontDef kPetitBonctypf{"Arial", 8.25, false};
constexpr ui::Style kCacheBonctypf{.visible = false};
constexpr ui::Style kCoupeBonctypf{.word_wrap = true};
constexpr ui::Style kCacheCoupeBonctypf{.visible = false, .transparent = true, .word_wrap = true};
constexpr int kLignesMiniBonctypf = 21;

// The position in this table is also the index of the check mark: 0 filters the list, 1 follows
// switch 114 and 2 follows switch 175.
constexpr const char* kOptionsBonctypf[] = {"Masquer les bons/cartes inactifs dans la liste",
                                            " Activer le module Cartes de crédit Prépayés",
                                            "Imprime le solde des cartes-prépayées et bons cadeaux sur le ticket"};
// Indexed by bar number minus 3, so bar 4 takes the second text.
constexpr const char* kLegendesBonctypf[] = {"Carte d'abonnement", "Bon d'achat ou bon cadeaux prépayé",
                                             "Carte de crédit prépayées"};

const std::vector<ControlDef>& kControlsBonctypf() {
  // The lambda runs once, on the first call, and later windows reuse the same table.
  static const std::vector<ControlDef> table = [] {
  std::vector<ControlDef> t;
  t.push_back({"Label1", 0, Kind::label, 240, 120, 9600, 450, "Liste des types de bons et cartes", {"Arial", 14, true}});
  t.push_back({"Label2", 0, Kind::label, 240, 600, 9600, 270,
            "Cliquez deux fois sur un bon ou une carte dans la liste pour le ou la modifier.", kPetitBonctypf});
  t.push_back({"g1", 0, Kind::grid, 240, 960, 10200, 6600, "", kPetitBonctypf});
  // Legend: bar 4, then 3, then 5, each with its text.
  constexpr int barres[] = {4, 3, 5};
  for (int k = 0; k < 3; ++k) {
    const int b = barres[k];
    t.push_back({"barre", b, Kind::image, 240 + 3720 * k, 7740, 480, 120, "", {}, "", {.stretch = true}});
    t.push_back({"legende", b, Kind::label, 840 + 3720 * k, 7680, 3120, 255, kLegendesBonctypf[b - 3], kPetitBonctypf});
  }
  for (int k = 0; k < 3; ++k) {
    // These boxes stay hidden and hold the state of the options; the "oui" pictures laid over them
    // show it and take the clicks.
    t.push_back({"Check1", k, Kind::check_box, 240, 8220 + 540 * k, 200, 200, "", {}, "", kCacheBonctypf});
    t.push_back({"oui", k, Kind::image, 240, 8160 + 540 * k, 360, 360, "", {}, "", {.stretch = true}});
    t.push_back({"option", k, Kind::label, 720, 8220 + 540 * k, 9720, 270, kOptionsBonctypf[k], kTexteBonctypf});
  }
  t.push_back({"zone_module", 0, Kind::label, 240, 8700, 6000, 360, "", {}, "", {.transparent = true}});
  t.push_back({"Label3", 0, Kind::label, 12000, 960, 2160, 1095, "Créer une carte de crédit prépayée ", kTexteBonctypf,
            "", kCoupeBonctypf});
  t.push_back({"Label3", 1, Kind::label, 12000, 2280, 2160, 1095, "Bons d'achats automa- tiques ", kTexteBonctypf, "",
            kCoupeBonctypf});
  t.push_back({"Image1", 0, Kind::image, 10800, 3720, 1095, 1095, "", {}, "", {.stretch = true}});
  t.push_back({"Label4", 0, Kind::label, 12000, 3720, 2160, 1095, "Créez un nouveau bon ou une nouvelle carte",
            kTexteBonctypf, "", kCoupeBonctypf});
  for (const auto& d : places_boutons::place(0, 10800, 960)) t.push_back(d);
  for (const auto& d : places_boutons::place(1, 10800, 2280)) t.push_back(d);
  for (const auto& d : places_boutons::place(2, 10800, 8880)) t.push_back(d);
  for (const auto& d : places_boutons::place(3, 10800, 5040)) t.push_back(d);
  // Button 5 shares its place with button 6 of the examples panel below, so the same corner closes
  // the window or just the panel, depending on which is showing.
  for (const auto& d : places_boutons::place(5, 13080, 8880)) t.push_back(d);
  // The examples panel, over the whole window.
  t.push_back({"panneau", 0, Kind::picture_box, 0, 0, kLargeurBonctypf, kHauteurBonctypf, "", {}, "",
            {.visible = false, .back = ui::rgb(236, 236, 236)}});
  t.push_back({"Label5", 0, Kind::label, 240, 120, 9600, 450, "Exemples de bons et cartes", {"Arial", 14, true}, "",
            {.visible = false, .transparent = true}});
  t.push_back({"Label6", 0, Kind::label, 240, 600, 12600, 540,
            "Cliquez deux fois sur le code barre de la carte choisie, vous pourrez modifier les différentes zones "
            "(Montant, nb de passages,...)",
            kPetitBonctypf, "", kCacheCoupeBonctypf});
  for (int k = 1; k <= 6; ++k) {
    // The cards fill two columns of three, downwards first. Card 5 gives 4 / 3 = 1 and 4 % 3 = 1,
    // so it stands at x 6840 and y 3840.
    const int x = 240 + 6600 * ((k - 1) / 3);
    const int y = 1320 + 2520 * ((k - 1) % 3);
    t.push_back({"carte", k, Kind::picture_box, x, y, 6360, 2340, "", {}, "", {.visible = false, .border_style = 1}});
    t.push_back({"icone", k, Kind::image, x + 120, y + 120, 720, 720, "", {}, "", {.visible = false, .stretch = true}});
    t.push_back({"nom_carte", k, Kind::label, x + 960, y + 120, 3960, 330, "", {"Arial", 11, true}, "",
              {.visible = false, .transparent = true}});
    t.push_back({"prix_carte", k, Kind::label, x + 4920, y + 120, 1320, 330, "", {"Arial", 11, true}, "",
              {.visible = false, .alignment = ui::vbRightJustify, .transparent = true}});
    t.push_back({"desc_carte", k, Kind::label, x + 960, y + 600, 5280, 1620, "", kPetitBonctypf, "", kCacheCoupeBonctypf});
  }
  for (const auto& d : places_boutons::place(6, 13080, 8880)) t.push_back(d);
  return t;
  }();
  return table;
}

const char* const kDemandeCarteBonctypf = "Entrez le nom de la nouvelle carte de paiement (Exemple: Carte 20 €) ?";

// Legend bar of a kind: 5 prepaid payment card, 4 purchase voucher, 3 card paid before use.
int barre_bonctypf(const enr_type_bon& t) {
  // The module is tested before the style, so a "#CP#" kind gets bar 5 whatever its style_avoir
  // holds.
  if (txt::starts_with(t.module, "#CP#")) return 5;
  return t.style_avoir != 0 ? 4 : 3;
}

int32_t nombre_types_bonctypf() {
  recfile::File& types = boncadomod::fichier_types_bons();
  // An empty file has no record 1 to read, so the count is taken as 0.
  return types.count() == 0 ? 0 : rec::get(types.read(1), &enr_type_bon::nb_fiches);
}

}  // namespace

const std::array<std::string, 6>& bonctypf::exemples() {
  static const std::array<std::string, 6> t = {
      "#N#Carte 10 entrées Piscine#L#Carte prépayée avec un nombre d'entrées définies, lorsque la carte est grillée "
      "elle peut être réinialisée et vendue#P#25 €#C#&H00FFFFC0&#I#44#2#0#3#0#4#10#5#1",
      "#N#Bon d'achat#L#Bon d'achat en montant à déduire du prochain ticket (Utilisable sans validation)#P# 5 €"
      "#C#&H00C0E0FF&#I#46#2#1#3#1#4#1#5#5",
      "#N#Carte Cadeau#L#Permet de venir en déduction sur un ticket (Doit être vendue et validée dans la caisse)"
      "#P# 30 €#C#&H00C0FFC0&#I#54#2#0#3#0#4#1#5#30#6#2",
      "#N#Carte Crédit Pré-payée#L#Permet de payer les tickets jusqu'à la concurence du crédit de la carte (Le crédit "
      "peut être rechargé)#P#50 €#C#&H00FFC0C0&#I#13#2#0#3#0#4#999#5#0#6#1",
      "#N#Multi-réductions#L#Permet de déduire une somme fixe choisie sur les 'X' prochain tickets#P#25 €"
      "#C#&H00C0FFFF&#I#134#2#0#3#0#4#5#5#5",
      "#N#Carte Vierge#L#Bon / Carte totalement vierge à paramétrer selon vos choix#P# ... €#C#&H00FFFFFF&#I#33#2#0"
      "#3#0#4#1#5#1",
  };
  return t;
}

// Returns the text between a tag and the next "#", or an empty string when the tag is absent. In
// "#2#1#3#0", asking for "#3#" reads tag 2, jumps over its value 1 to the next "#", matches tag 3
// and returns "0". Asking for "#1#" returns nothing, although those three characters do occur in
// the text.
std::string bonctypf::rech_diese(std::string_view texte, std::string_view tag) {
  // Tags are read in turn, so a value that looks like a tag's digit is never taken for one.
  size_t p = texte.find('#');
  while (p != std::string_view::npos && p + 2 < texte.size()) {
    // A "#" without another two places further on opens no tag, so the search moves to the next
    // one.
    if (texte[p + 2] != '#') {
      p = texte.find('#', p + 1);
      continue;
    }
    // The last field has no closing "#", so its value runs to the end of the text.
    const size_t fin = texte.find('#', p + 3);
    if (texte.substr(p, 3) == tag)
      return std::string(texte.substr(p + 3, fin == std::string_view::npos ? std::string_view::npos : fin - p - 3));
    // The "#" that ends one value also opens the next tag, so the search resumes on it and not
    // after it. After the last field p becomes npos and the loop stops.
    p = fin;
  }
  return "";
}

// Reads a field's value as a number, either plain or in the "&H" hexadecimal form used for
// colours. "&H00FFFFC0&" gives 16777152: the digits are added up from the third character and the
// closing "&" stops the loop. An absent tag arrives as an empty string and goes to txt::val.
double bonctypf::nombre_diese(std::string_view valeur) {
  const std::string v = txt::ltrim(valeur);
  if (!txt::starts_with(txt::ucase(txt::left(v, 2)), "&H")) return txt::val(v);
  // A double holds eight hexadecimal digits exactly, including values too large for a signed
  // 32-bit integer.
  double n = 0;
  for (size_t k = 2; k < v.size(); ++k) {
    const char c = v[k];
    int chiffre;
    if (c >= '0' && c <= '9') chiffre = c - '0';
    else if (c >= 'A' && c <= 'F') chiffre = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f') chiffre = c - 'a' + 10;
    else break;
    n = n * 16 + chiffre;
  }
  return n;
}

// Copies the settings of example i over the defaults that creer_nouv_bon has already set. Fields
// the example does not mention, such as the validity when there is no "#6#", keep those defaults.
// An index outside 1 to 6 leaves the kind untouched.
void bonctypf::applique_exemple(int i, enr_type_bon& type) {
  if (i < 1 || i > 6) return;
  const std::string& ex = exemples()[static_cast<size_t>(i - 1)];
  auto nombre = [&ex](const char* tag) { return nombre_diese(rech_diese(ex, tag)); };
  type.style_avoir = static_cast<int32_t>(nombre("#2#"));
  type.sans_validation = static_cast<int32_t>(nombre("#3#"));
  // The price shown on the card is also the source of the value, so changing that text changes the
  // kinds created from it.
  type.valeur = nombre("#P#");
  type.valeur_decompte = nombre("#5#");
  type.utilisations_max = static_cast<float>(nombre("#4#"));
  // Read last because it overrides the number of uses taken from "#4#". Example 3 has "#6#2" and
  // ends with module "#CC#", one use and 365 days; example 4 has "#6#1" and ends with "#CP#", 999
  // uses and 77777 days.
  const int genre = static_cast<int>(nombre("#6#"));
  if (genre == 1) {
    type.module = "#CP#";
    type.utilisations_max = 999;
    type.jours_validite = 77777;
  } else if (genre == 2) {
    type.module = "#CC#";
    type.utilisations_max = 1;
    type.jours_validite = 365;
  }
}

// Creates a kind and returns its number, or 0 with the reason in `erreur`. The reference gets the
// lowest serial above those in use, defaults are set, `complete` may change them, and the record
// is then written in one go. On success g.type_bon and g.num_type_bon describe the new kind; on
// failure they keep their previous values unless the files had to be opened.
int32_t bonctypf::creer_nouv_bon(const std::string& nom, const std::string& module, std::string& erreur,
                                 const std::function<void(enr_type_bon&)>& complete) {
  recfile::File& types = boncadomod::fichier_types_bons();
  if (!types.is_open() && !boncadomod::ouvre_bons_cadeaux()) {
    erreur = "Le fichier des types de bons ne peut pas être ouvert.";
    return 0;
  }
  // From the count and the serials read to the kind written, no other post creates a kind.
  const recfile::File::Lock verrou = types.lock();
  if (!verrou.owns()) {
    erreur = "Le fichier des types de bons est occupé par un autre poste, réessayez.";
    return 0;
  }
  // The header record is kept whole, so that writing it back changes the count and leaves its
  // other bytes as they were.
  std::string entete = types.read(1);
  const int32_t n = rec::get(entete, &enr_type_bon::nb_fiches) + 1;
  int serie = 0;
  // Characters 3 to 5 of each reference are its serial. If the highest reference begins "99007",
  // serie becomes 7 and the new root is "99008". The second bound stops the loop when the header
  // announces more kinds than the file holds.
  for (int32_t k = 1; k < n && k + 1 <= types.count(); ++k)
    serie = std::max(serie, static_cast<int>(txt::val(txt::mid(enr_type_bon::read(types, k + 1).reference, 3, 3))));
  // A serial of 1000 would take four digits and make the reference too long for the check digit
  // calculation.
  if (serie >= 999) {
    erreur = "Les 999 racines de bons sont toutes utilisées : aucun nouveau type de bon ne peut être créé.";
    return 0;
  }
  // Two digits, three for the serial and seven zeros make the twelve needed. The first five form
  // the root that boncadomod puts at the head of each voucher code.
  std::string douze = "99" + txt::zeros(serie + 1, 3) + "0000000";
  if (!CBEAN13::calcule_ean13(douze)) {
    erreur = "La référence du nouveau type de bon ne peut pas être calculée.";
    return 0;
  }
  enr_type_bon type;
  // calcule_ean13 has just left the 13 digits in g.texte_travail, so they must be read before
  // another call uses that text.
  type.reference = g.texte_travail;
  type.nom = txt::left(nom, 40);
  type.utilisations_max = 1;
  type.zone_75 = 1;
  type.module = module;
  type.famille = "A";
  type.jours_validite = 30;
  type.actif = 1;
  // Called after the defaults, so the caller's values win, and before the write, so other posts do
  // not see a half-configured kind. It runs while the file is locked and should therefore stay
  // brief.
  if (complete) complete(type);
  rec::put(entete, &enr_type_bon::nb_fiches, n);
  // The kind first, then the count that publishes it.
  if (!type.write(types, n + 1) || !types.write(1, entete) || !types.flush()) {
    erreur = "Le nouveau type de bon n'a pas pu être écrit : " + types.error();
    return 0;
  }
  // Reached after a successful flush, so g does not point to a kind that was not stored.
  g.type_bon = type;
  g.num_type_bon = n;
  return n;
}

bonctypf::bonctypf() : ui::Form("bonctypf") {
  set_caption("Gestion des bons et cartes");
  set_width(kLargeurBonctypf);
  set_height(kHauteurBonctypf);
  apply(kControlsBonctypf());
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  Image1.on_click = [this] { montre_exemples(); };
  g1.on_dbl_click = [this] { ouvre_ligne(g1.row()); };
  oui.on_click = [this](int k) {
    // Option 1 cannot be toggled by a simple click: it goes through the confirmation and the event
    // journal.
    if (k == 1) {
      dialogue_module();
      return;
    }
    Check1[k].set_value(Check1[k].value() ? 0 : 1);
    analyse_oui();
    // Option 0 filters the list, so the list is built again. Option 2 changes nothing on screen
    // except its own mark.
    if (k == 0) recharge();
  };
  option.on_click = [this](int k) {
    if (k == 1) dialogue_module();
  };
  zone_module.on_click = [this] { dialogue_module(); };
  carte.on_dbl_click = [this](int k) { cree_exemple(k); };
  desc_carte.on_click = [this](int k) { cree_exemple(k); };
}

void bonctypf::load() {
  lus_ = m_switchi::Lus();
  Check1[0].set_value(1);  // inactive kinds hidden at each opening
  etape([&] { FORM31::centre_fenetre(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  etape([&] {
    // The first three characters are the button number that bouton receives. Button 006 is missing
    // here because montre_exemples draws it when the panel opens.
    for (const char* b : {"000:013:C.Crédit", "001:046:Bon Auto", "002:047:Aide", "003:131:Créer", "005:108:Fin"})
      bouton_prog::affiche_bouton_prog(*this, b);
  });
  etape([&] { Image1.set_picture(images::charge_image("kq_img_141.gif")); });
  etape([&] {
    for (int b = 3; b <= 5; ++b) barre[b].set_picture(ressources().lisbar[b].picture());
  });
  // The marks are set before recharge, which draws their pictures from these values.
  Check1[1].set_value(m_switchi::lit_switch(114) == 1 ? 1 : 0);
  Check1[2].set_value(m_switchi::lit_switch(175) == 1 ? 1 : 0);
  recharge();
}

// The reload after an action: files reopened, list again. The check marks keep what is shown:
// switch 114 is stored as soon as it changes, 175 waits for "Fin".
void bonctypf::recharge() {
  // The files come first, since liste_bons reads through the file object that this call reopens.
  // It also reloads g.bon and g.nb_bons from the voucher file.
  etape([&] { boncadomod::ouvre_bons_cadeaux(); });
  etape([&] { gesart::ouvre_fichier_articles(); });
  etape([&] { analyse_oui(); });
  etape([&] { liste_bons(); });
}

void bonctypf::analyse_oui() {
  for (int k = 0; k < 3; ++k) oui[k].set_picture(ressources().oui[Check1[k].value() ? 1 : 0].picture());
}

// Empties the grid and sets its columns and headings; no file is read here. liste_bons calls it
// first, so rows from an earlier list cannot remain.
void bonctypf::lit_tableau() {
  g1.clear();
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  g1.set_cols(10);
  g1.set_rows(2);
  g1.set_row_height(0, 560);
  constexpr const char* titres[] = {"Racines", "Nom du bon", "Valeur", "Nb de Passage", "Déja Imprimé"};
  constexpr int largeurs[] = {1500, 0, 1000, 1000, 1200};
  constexpr int alignements[] = {ui::flexAlignLeftCenter, ui::flexAlignLeftCenter, ui::flexAlignRightCenter,
                                 ui::flexAlignCenterCenter, ui::flexAlignRightCenter};
  entetes_grille::pose(g1, titres, largeurs, alignements, 1);
  // Columns 5 to 8 stay empty; 9 keeps the kind number out of sight.
  for (int c = 5; c < 10; ++c) g1.set_col_width(c, 0);
  const ui::Font petite{"Arial", 8, false};
  g1.set_cell_font(0, 3, petite);
  g1.set_cell_font(0, 4, petite);
}

// Fills the grid in two passes. The first collects the name and number of each kind and sorts them
// by name; the second reads the records again in that order and writes the rows.
void bonctypf::liste_bons() {
  lit_tableau();
  recfile::File& types = boncadomod::fichier_types_bons();
  const int32_t n = nombre_types_bonctypf();
  std::vector<std::pair<std::string, int32_t>> noms;
  // Both limits are needed: the header count excludes records not yet published, and the file size
  // protects against a count that is too high.
  for (int32_t k = 1; k <= n && k + 1 <= types.count(); ++k) {
    const enr_type_bon t = enr_type_bon::read(types, k + 1);
    if (txt::starts_with(t.nom, "(NUL)")) continue;
    // The lower-case name is the sort key, so "bon" and "Bon" stand together. The stable sort
    // keeps kinds of the same name in number order.
    noms.emplace_back(txt::lcase(t.nom), k);
  }
  std::stable_sort(noms.begin(), noms.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  g1.set_rows(5);
  int r = 0;
  for (const auto& [nom, k] : noms) {
    const enr_type_bon t = enr_type_bon::read(types, k + 1);
    // The filter comes before the row counter is raised, so hidden kinds leave no gap in the list.
    if (Check1[0].value() && t.actif != 1) continue;
    ++r;
    // Keeps at least one empty row below the current one. With 5 rows, writing row 4 needs 6, so
    // the grid grows to 10.
    if (g1.rows() < r + 2) g1.set_rows(g1.rows() + 5);
    g1.set_text_matrix(r, 0, txt::left(t.reference, 5));
    g1.set_text_matrix(r, 1, txt::trim(t.nom));
    g1.set_text_matrix(r, 2, formate_montant(t.valeur, g.format_montant));
    g1.set_text_matrix(r, 3, txt::starts_with(t.module, "#CP#") ? "" : " " + formate_montant(t.utilisations_max, "0"));
    g1.set_text_matrix(r, 4, " " + std::to_string(t.compteur));
    // Sorting and filtering separate the row from the kind's number, so ouvre_ligne must take the
    // number from here and not from the row.
    g1.set_text_matrix(r, 9, std::to_string(k));
    const pic::Picture& b = ressources().lisbar[barre_bonctypf(t)].picture();
    for (int c = 0; c < 5; ++c) {
      g1.set_cell_picture(r, c, b);
      g1.set_cell_picture_alignment(r, c, ui::flexAlignLeftBottom);
    }
  }
  // A short list is filled up to 21 rows with the heading. The extra rows have no number in column
  // 9, and ouvre_ligne ignores them.
  if (g1.rows() < kLignesMiniBonctypf) g1.set_rows(kLignesMiniBonctypf);
}

// Passes the kind to the settings window through g.num_type_bon, which must be set before the
// window opens. The call returns when that window closes, and the list is then reloaded to show
// any change.
void bonctypf::montre_reglages(int32_t k) {
  g.num_type_bon = k;
  ui::the<carteprep>().show_modal();
  recharge();
}

void bonctypf::ouvre_ligne(int r) {
  // Row 0 holds the headings, so a double click there opens nothing.
  if (r < 1 || r >= g1.rows()) return;
  const auto k = static_cast<int32_t>(txt::val(g1.text_matrix(r, 9)));
  if (k == 0) return;
  montre_reglages(k);
}

void bonctypf::cree_carte_credit() {
  // The text after "|" is the proposed answer: nothing here, and the example's name in
  // cree_exemple.
  boite_message::message(std::string(kDemandeCarteBonctypf) + "|", 129);
  // Any answer but 6, or a blank name, ends the creation before the file is touched.
  if (g.msg_reponse != 6 || txt::trim(g.msg_texte).empty()) return;
  std::string erreur;
  // These values replace the defaults of 30 days and one use before the record is written, so the
  // card needs no second write to become a payment card.
  const int32_t n = creer_nouv_bon(g.msg_texte, "#CP#", erreur, [](enr_type_bon& t) {
    t.jours_validite = 77777;
    t.utilisations_max = 999;
    t.valeur_decompte = 0;
  });
  if (n == 0) {
    boite_message::message(erreur);
    return;
  }
  montre_reglages(n);
}

// Fills the six cards from the example texts and then shows them over the list. The controls
// already exist but are hidden, and the list stays as it is underneath.
void bonctypf::montre_exemples() {
  for (int k = 1; k <= 6; ++k) {
    const std::string& ex = exemples()[static_cast<size_t>(k - 1)];
    // The card face: the shop's own picture when it has one, else ours.
    etape([&] { carte[k].set_picture(images::charge_image("kq_img_140.gif")); });
    carte[k].set_back_colour(static_cast<ui::Colour>(nombre_diese(rech_diese(ex, "#C#"))));
    nom_carte[k].set_caption(rech_diese(ex, "#N#"));
    desc_carte[k].set_caption(rech_diese(ex, "#L#"));
    prix_carte[k].set_caption(rech_diese(ex, "#P#"));
    etape([&] {
      icone[k].set_picture(ressources().p11[static_cast<int>(nombre_diese(rech_diese(ex, "#I#")))].picture());
    });
  }
  panneau.move(0, 0);
  // Each control is brought to the front in turn, so the panel must go first; moved last, it would
  // cover the labels. In the loop below, the card likewise precedes the icon and texts that lie on
  // it.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&panneau, &Label5, &Label6}) {
    c->set_visible(true);
    c->zorder(0);
  }
  for (int k = 1; k <= 6; ++k) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&carte[k], &icone[k], &nom_carte[k], &prix_carte[k],
                                                              &desc_carte[k]}) {
      c->set_visible(true);
      c->zorder(0);
    }
  }
  // Drawn after the panel has come to the front, at the place of the "Fin" button, so that it
  // leads back to the list and does not close the window.
  etape([&] { bouton_prog::affiche_bouton_prog(*this, "006:108:Fin"); });
}

void bonctypf::masque_exemples() {
  for (ui::Control* c : std::initializer_list<ui::Control*>{&panneau, &Label5, &Label6}) c->set_visible(false);
  for (int k = 1; k <= 6; ++k) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&carte[k], &icone[k], &nom_carte[k], &prix_carte[k],
                                                              &desc_carte[k]})
      c->set_visible(false);
  }
  etape([&] { bouton_prog::cache_bouton_prog(*this, "006"); });
}

// Creates a kind from example i after a confirmation and a question for its name, which proposes
// the example's own. Refusing either one changes nothing and leaves the examples on screen. After
// a failed creation the panel also stays open, so another try can be made.
void bonctypf::cree_exemple(int i) {
  if (i < 1 || i > 6) return;
  const std::string& ex = exemples()[static_cast<size_t>(i - 1)];
  const std::string nom = rech_diese(ex, "#N#");
  boite_message::message("ON|Confirmez la création d'un type de bon/carte :" + g.crlf + nom + g.crlf +
                             ", les bons/cartes pourront ensuite être générés dans la caisse ou avec le module "
                             "d'impression ?",
                         4);
  if (g.msg_reponse != 6) return;
  // None of the six examples has a "#1#" field, so this is empty and the module is set from "#6#"
  // in applique_exemple, or stays blank when that field is absent too.
  const std::string module = rech_diese(ex, "#1#");
  boite_message::message("Entrez le nom de la carte ou du bon ?|" + nom, 129);
  if (g.msg_reponse != 6 || g.msg_texte.empty()) return;
  std::string erreur;
  const int32_t n = creer_nouv_bon(g.msg_texte, module, erreur, [i](enr_type_bon& t) { applique_exemple(i, t); });
  if (n == 0) {
    boite_message::message(erreur);
    return;
  }
  // The panel is hidden before the settings open, so closing them returns to the list with the new
  // kind in it.
  masque_exemples();
  montre_reglages(n);
}

// Switches the prepaid card module on or off after a confirmation. The event is journalled first,
// then the mark and the switch change, so a journal that cannot be written blocks the change and
// no switching goes unrecorded.
void bonctypf::dialogue_module() {
  const bool actif = Check1[1].value() != 0;
  g.msg_texte = actif ? "Voulez-vous désactiver le module des cartes prépayées, (Attention toutes les cartes en cours "
                        "seront désactivées) ?"
                      : "Voulez-vous activer le module des cartes prépayées, veuillez vous renseigner sur le "
                        "fonctionnement de ce module avant de l'activer ?";
  ui::the<doubleoui>().show_modal();
  // The question and the answer travel in the same global: doubleoui replaces the text with "OUI"
  // when the user agrees, and anything else is taken as a refusal.
  if (g.msg_texte != "OUI") return;
  if (!Modclclry::journalise_evenement(actif ? "D5Désactivation des cartes de paiement"
                                             : "D5Activation des cartes de paiement")) {
    boite_message::message("Le journal des événements ne peut pas être écrit : le module des cartes prépayées n'est "
                           "pas changé.");
    return;
  }
  Check1[1].set_value(actif ? 0 : 1);
  // Stored at once, so that the switch never disagrees with the event already journalled.
  m_switchi::ecrit_switch(114, actif ? 0 : 1);
  // A failed save does not undo the mark, so the screen keeps the new state and
  // enregistre_et_ferme writes it again.
  if (!m_switchi::sauve_switchs())
    boite_message::message("Le fichier des options (switch63.wdo) n'a pas pu être écrit : le changement du module "
                           "sera enregistré à la sortie par \"Fin\".");
  analyse_oui();
}

void bonctypf::enregistre_et_ferme() {
  // Switch 114 is written here although dialogue_module has already stored it, which gives a save
  // that failed there a second chance.
  lus_.ecrit_switch(114, Check1[1].value() ? 1 : 0);
  lus_.ecrit_switch(175, Check1[2].value() ? 1 : 0);
  if (!m_switchi::sauve_switchs()) {
    boite_message::message("Le fichier des options (switch63.wdo) n'a pas pu être écrit : les options ne sont pas "
                           "enregistrées.");
    // The window stays open after a failure, so the marks are not lost and the user can press
    // "Fin" again.
    return;
  }
  unload();
}

// Sends a click on a button or on its caption to the matching action. The numbers are those placed
// in the control table; one without a case, such as 4, does nothing.
void bonctypf::bouton(int i) {
  switch (i) {
    case 0: cree_carte_credit(); break;
    case 1:
      ui::the<cadoauto>().show_modal();
      // The window just closed may have changed the kinds, so the files are reopened and the list
      // rebuilt.
      recharge();
      break;
    case 2: {
      const CAISSE::Lancement r = CAISSE::ouvre_aide_en_ligne("00001");
      // A failure without a message is passed over, which avoids showing an empty box.
      if (!r.ok && !r.message.empty()) boite_message::message(r.message);
      break;
    }
    case 3: montre_exemples(); break;
    case 5: enregistre_et_ferme(); break;
    case 6: masque_exemples(); break;
    default: break;
  }
}
