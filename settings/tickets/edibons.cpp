#include "settings/tickets/edibons.h"

#include <cmath>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "common/base/cp1252.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/enr_bon.h"
#include "common/dialogs/revenddddd.h"
#include "common/framework/FORM31.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/peripherals/icc.h"
#include "common/vouchers/boncadomod.h"
#include "common/vouchers/edibons_planche.h"

namespace tickets {

namespace {

using etapes::etape;
using ui::Kind;

constexpr ui::FontDef kTexteCodesBons{"Arial", 9.75, true};
constexpr ui::FontDef kPetitCodesBons{"Arial", 8.25, false};
constexpr int kLignesCodesBons = 501;
constexpr int kLignesRayeesCodesBons = 101;
constexpr int kColonneTypeCodesBons = 4;
constexpr int kMaxCodesBons = 500;
constexpr int kLongueurCodeBon = 15;

constexpr const char* kTextesCodesBons[] = {
    "Module réservé à la génération de cartes cadeaux codes barres pour impression par prestataire. Attention toute "
    "génération est enregistrée dans la fichier des cartes et ne peut plus être supprimée.",
    "1) Choisissez dans la liste le Bon/Carte à générer.",
    "2) Cliquez sur C.Barre pour choisir le nb de code-barres à générer dans le logiciel. Une fois générés les codes "
    "barres pourront être reconnus dans la caisse.",
    "3) Recupérez le fichier sur le bureau et transmettez le au prestataire chargé d'imprimer vos cartes codes barres.",
};

const std::vector<ui::ControlDef>& kControlsCodesBons() {
  static const std::vector<ui::ControlDef> table = [] {
    const ui::Style cadre{.border_style = 1};
    std::vector<ui::ControlDef> t = {
        {"Label1", 0, Kind::label, 240, 120, 11520, 600, kTextesCodesBons[0], kTexteCodesBons, "", {.word_wrap = true}},
        {"Label1", 1, Kind::label, 240, 780, 11520, 285, kTextesCodesBons[1], kPetitCodesBons},
        {"Label1", 2, Kind::label, 240, 1080, 11520, 480, kTextesCodesBons[2], kPetitCodesBons, "", {.word_wrap = true}},
        {"Label1", 3, Kind::label, 240, 1590, 11520, 480, kTextesCodesBons[3], kPetitCodesBons, "", {.word_wrap = true}},
        {"Label4", 0, Kind::label, 240, 2220, 3960, 285, " Bon choisi pour l'impression", kTexteCodesBons},
        {"Label5", 0, Kind::label, 240, 2520, 3960, 315, "", kTexteCodesBons, "", cadre},
        {"Label6", 0, Kind::label, 240, 2940, 3960, 285, " Montant du bon ou de la carte", kTexteCodesBons},
        {"Label7", 0, Kind::label, 240, 3240, 3960, 315, "", kTexteCodesBons, "", cadre},
        {"Label2", 0, Kind::label, 240, 3660, 3960, 285, " Nom du fichier sur le bureau", kTexteCodesBons},
        {"Label9", 0, Kind::label, 240, 3960, 3960, 315, "", kPetitCodesBons, "", cadre},
        {"Label8", 0, Kind::label, 240, 4380, 720, 285, "", kPetitCodesBons, "", {.visible = false}},
        {"List1", 0, Kind::list_box, 240, 4380, 3960, 2400, "", kPetitCodesBons},
        {"Label3", 0, Kind::label, 4440, 2220, 7320, 285, "Bons d'Achats et Abonnements", kTexteCodesBons},
        {"g2", 0, Kind::grid, 4440, 2520, 7320, 4260, "", kPetitCodesBons},
    };
    bouton_prog::ajoute_place_bouton(t, 0, 240, 6960);
    bouton_prog::ajoute_place_bouton(t, 1, 10680, 6960);
    return t;
  }();
  return table;
}

bool lettre_ou_chiffre(char32_t c) {
  return c == U'-' || (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

}  // namespace

std::string nom_export_codes(const std::string& nom_type, const std::string& premier, const std::string& dernier) {
  std::u32string nom = txt::to_u32(txt::trim(nom_type) + "_" + txt::mid(premier, 6, 5) + "-" + txt::mid(dernier, 6, 5));
  for (char32_t& c : nom)
    if (!lettre_ou_chiffre(c)) c = U'_';
  return txt::from_u32(nom);
}

edibons::edibons() : ui::Form("edibons") {
  set_caption("Génération de codes Barres Bons et cartes");
  set_width(12000);
  set_height(8460);
  apply(kControlsCodesBons());
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  g2.on_click = [this] { choisit_bon(g2.row()); };
}

void edibons::load() {
  etape([&] { FORM31::centre_fenetre(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  for (const char* b : {"000:108:Fin", "001:097:C.Barre"}) etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  etape([&] {
    g2.set_rows(kLignesCodesBons);
    g2.set_cols(kColonneTypeCodesBons + 1);
    g2.set_fixed_rows(0);
    g2.set_fixed_cols(0);
    g2.set_col_width(1, g2.width() - 880);
    g2.set_col_width(0, 600);
    g2.set_col_alignment(1, ui::flexAlignLeftCenter);
    for (int c = 2; c <= kColonneTypeCodesBons; ++c) g2.set_col_width(c, 0);
    for (int r = 0; r < kLignesRayeesCodesBons; ++r)
      for (int c = 0; c <= 1; ++c) g2.set_cell_picture(r, c, ressources().lisbar[r % 2].picture());
  });
  liste_bons();
  ui::do_events();
}

void edibons::liste_bons() {
  etape([] { boncadomod::ouvre_bons_cadeaux(); });
  recfile::File& types = boncadomod::fichier_types_bons();
  if (!types.is_open() || types.count() < 1) return;
  const int32_t n = enr_type_bon::read(types, 1).nb_fiches;
  int r = 0;
  for (int32_t k = 1; k <= n && k + 1 <= types.count() && r < kLignesCodesBons; ++k) {
    const enr_type_bon t = enr_type_bon::read(types, k + 1);
    if (txt::starts_with(t.nom, "(NUL)") || t.actif == 0) continue;
    g2.set_text_matrix(r, 1, txt::trim(t.nom));
    g2.set_text_matrix(r, kColonneTypeCodesBons, std::to_string(k));
    ++r;
  }
}

void edibons::choisit_bon(int ligne) {
  if (ligne < 0 || ligne >= g2.rows()) return;
  const auto k = static_cast<int32_t>(txt::val(g2.text_matrix(ligne, kColonneTypeCodesBons)));
  recfile::File& types = boncadomod::fichier_types_bons();
  if (k == 0 || !types.is_open() || k + 1 > types.count()) return;
  g.type_bon = enr_type_bon::read(types, k + 1);
  Label8.set_caption(std::to_string(k));
  Label5.set_caption(txt::trim(g.type_bon.nom));
  // The former kind's amount never goes with the new kind: it is asked again or none is chosen.
  montant_ = 0;
  Label7.set_caption("");
  double montant = g.type_bon.valeur;
  if (montant == 0) {
    boite_message::message("Entrez la valeur du bon ou de la carte ?", 129);
    if (g.msg_reponse != 6) return;
    const std::string saisi = txt::trim(g.msg_texte);
    const std::optional<double> lu = txt::nombre_saisi(saisi);
    if (!lu && !saisi.empty()) {
      boite_message::message("La valeur « " + saisi + " » n'est pas un montant.", 0);
      return;
    }
    montant = lu.value_or(0);
  }
  if (montant <= 0) return;
  montant_ = montant;
  Label7.set_caption(edibons_planche::texte_montant(montant));
}

void edibons::genere_codes() {
  if (montant_ == 0) {
    boite_message::message("Vous devez choisir un bon dans la liste de droite !", 0);
    return;
  }
  boite_message::message("Entrez le nb de codes-barres à générer, un bon ou carte sera créée dans la base de données "
                         "pour autoriser la validation de la carte ?",
                         1129);
  const double saisi = g.msg_reponse == 6 ? txt::val(g.msg_texte) : 0;
  if (saisi == 0) return;
  const double n = std::nearbyint(saisi);
  if (n < 1 || n > kMaxCodesBons) {
    boite_message::message("Vous devez entrer une valeur entre 1 et 500 !", 0);
    return;
  }
  const int nombre = static_cast<int>(n);
  boite_message::message("ON|Confirmez la création de " + std::to_string(nombre) + " Codes-Barres ?", 4);
  if (g.msg_reponse != 6) return;

  set_mouse_pointer(ui::vbHourglass);
  List1.clear();
  std::vector<std::string> codes;
  std::string erreur;
  const auto type = static_cast<int32_t>(txt::val(Label8.caption()));
  const bool emis = edibons_planche::emet_bons(type, montant_, nombre, codes, erreur);
  for (const std::string& c : codes) List1.add_item(txt::pad_right(txt::left(c, kLongueurCodeBon), kLongueurCodeBon));
  if (!codes.empty()) exporte(nom_export_codes(Label5.caption(), codes.front(), codes.back()));
  set_mouse_pointer(ui::vbDefault);
  if (!emis) boite_message::message(erreur, 0);
}

void edibons::exporte(const std::string& nom) {
  const std::string fichier = nom + ".txt";
  std::string dossier = revenddddd::dossier_special(revenddddd::dossier_bureau);
  while (dossier.empty() || !ecrit_export(dossier, fichier)) {
    // The vouchers are recorded already: their codes stay listed until they are written somewhere.
    boite_message::message("Le fichier « " + fichier + " » n'a pas pu être écrit" +
                               (dossier.empty() ? std::string(" : le bureau est introuvable") : " dans « " + dossier + " »") +
                               ". Les " + std::to_string(List1.list_count()) +
                               " codes créés restent dans la liste. Entrez un autre dossier pour l'enregistrer :",
                           129);
    if (g.msg_reponse != 6 || txt::trim(g.msg_texte).empty()) return;
    dossier = txt::trim(g.msg_texte);
  }
  Label9.set_caption(fichier);
  boite_message::message("Export terminé !", 0);
}

bool edibons::ecrit_export(const std::string& dossier, const std::string& nom) const {
  std::ofstream f(dossier + "/" + nom, std::ios::binary | std::ios::trunc);
  if (!f) return false;
  for (int i = 0; i < List1.list_count(); ++i) f << cp1252::encode(List1.list(i)) << "\r\n";
  f.close();
  return !f.fail();
}

void edibons::termine() { unload(); }

void edibons::bouton(int i) {
  switch (i) {
    case 0: termine(); break;
    case 1: genere_codes(); break;
    default: break;
  }
}

}  // namespace tickets
