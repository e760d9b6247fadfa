#include "till/loyalty/etabons.h"

#include <algorithm>
#include <array>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/datafile_records.h"
#include "common/dialogs/ch_date.h"
#include "common/dialogs/ch_perio.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/keypads/calculatrice.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/Module1.h"
#include "common/vouchers/boncadomod.h"
#include "common/vouchers/places_boutons.h"

namespace {

using ui::ControlDef;
using ui::Kind;
using etapes::etape;

constexpr int kLignesDepartEtabons = 51;
constexpr int kPasLignesEtabons = 50;
constexpr int kColonneMarqueEtabons = 7;
constexpr int kColonneCodeEtabons = 11;
constexpr int kColonneNumeroEtabons = 12;
constexpr const char* kMarqueEtabons = "[Action]";
constexpr ui::FontDef kTexteEtabons{"Arial", 9.75, true};
constexpr ui::Style kCacheEtabons{.visible = false};

constexpr const char* kTicksEtabons[] = {
    "Sélectionner les bons/cartes non validées  (Codes barres imprimés mais non encore passés en caisse)",
    "Sélectionner les Bons/Cartes épuisés. (Nb de passage restant est à zéro).",
    "Bons/Cartes qui ne sont pas associées à une fiche client.",
    "Bons/Cartes qui sont associées à une fiche client.",
    "Sélectionner les Bons/Cartes vides. (Dont le solde est à zéro)",
    "Ne valide pas les cartes déja passées en caisse"};
constexpr const char* kWarningEtabons =
    "Attention, vous n'êtes pas le poste serveur, lancer une procédure d'un poste 'non serveur' sans accord du "
    "technicien peut effacer des données !";

constexpr const char* kAvisActionsEtabons =
    "Attention, l'action que vous allez lancer sera effectué pour toutes les cartes et bons sélectionnés,  une "
    "auto-sauvegarde sera  effectuée avant par sécurité et la demande sera inscrite dans le journal des évenements.";
constexpr const char* kAvisServeurEtabons =
    "Si vous utilisez un logiciel en réseau, ce module ne doit être activé que sur le poste serveur et seulement une "
    "fois les autres postes déconnectés.";

// The full-screen form (15360 x 11070): the table above, the totals, the line counter and the
// bar below it; both panels cover the table's place and leave the bar free.
constexpr int kHauteurPanneauEtabons = 9480;
constexpr int kHautBasEtabons = 9600;

constexpr auto kControlsEtabons = [] {
  std::array<ControlDef, 44 + 36> t{};
  size_t i = 0;
  t[i++] = {"g1", 0, Kind::grid, 120, 120, 15120, 9300, "", {"Arial", 8.25, false}};
  t[i++] = {"g2", 0, Kind::grid, 120, 9540, 5400, 1320, "", {"Arial", 9.75, true}};
  t[i++] = {"LabelT", 0, Kind::label, 5640, kHautBasEtabons, 1080, 300, "Lignes", kTexteEtabons};
  t[i++] = {"Label1", 0, Kind::label, 5640, kHautBasEtabons + 360, 1080, 300, "0", kTexteEtabons, "",
            {.border_style = 1}};
  t[i++] = {"Command1", 0, Kind::button, 5640, kHautBasEtabons + 780, 600, 300, "X", kTexteEtabons, "", kCacheEtabons};
  t[i++] = {"List1", 0, Kind::list_box, 120, 120, 15120, 9300, "", {"Courier New", 8.25, false}, "", kCacheEtabons};
  // The criteria panel, hidden until asked for.
  t[i++] = {"Frame1", 0, Kind::frame, 0, 0, gesecra::largeur_ecran, kHauteurPanneauEtabons, "Filtre de recherche",
            kTexteEtabons, "", kCacheEtabons};
  t[i++] = {"LabelT", 1, Kind::label, 240, 360, 3000, 300, " Nom du Bons/Cartes", kTexteEtabons, "Frame1"};
  t[i++] = {"Combo1", 0, Kind::combo_box, 3360, 360, 7000, 315, "", kTexteEtabons, "Frame1"};
  t[i++] = {"LabelT", 2, Kind::label, 240, 840, 3000, 300, " Client sélectionné", kTexteEtabons, "Frame1"};
  t[i++] = {"Label5", 0, Kind::label, 3360, 840, 7000, 300, "(Tous)", kTexteEtabons, "Frame1", {.border_style = 1}};
  t[i++] = {"LabelT", 3, Kind::label, 240, 1320, 3000, 300, " Période de validation ", kTexteEtabons, "Frame1"};
  t[i++] = {"Label6", 0, Kind::label, 3360, 1320, 7000, 300, "(Toutes)", kTexteEtabons, "Frame1", {.border_style = 1}};
  t[i++] = {"LabelT", 4, Kind::label, 240, 1800, 3000, 300, " Date de validité", kTexteEtabons, "Frame1"};
  t[i++] = {"Label14", 0, Kind::label, 3360, 1800, 7000, 300, "(Toutes)", kTexteEtabons, "Frame1", {.border_style = 1}};
  t[i++] = {"LabelT", 5, Kind::label, 240, 2280, 3000, 300, " Type de Bons/Cartes", kTexteEtabons, "Frame1"};
  t[i++] = {"Combo2", 0, Kind::combo_box, 3360, 2280, 7000, 315, "", kTexteEtabons, "Frame1"};
  for (int k = 0; k < 6; ++k) {
    t[i++] = {"Check1", k, Kind::check_box, 240, 2880 + 600 * k, 300, 300, "", {}, "Frame1", kCacheEtabons};
    // The tick picture at its own size (1125 x 300), its box in the middle.
    t[i++] = {"oui", k, Kind::image, 120, 2880 + 600 * k, 1125, 300, "", {}, "Frame1", {.stretch = true}};
    t[i++] = {"LabelT", 6 + k, Kind::label, 1320, 2880 + 600 * k, 13800, 300, kTicksEtabons[k], kTexteEtabons, "Frame1"};
  }
  t[i++] = {"LabelT", 12, Kind::label, 1440, 8550, 4200, 300, "Remettre tous les critères à zéro ", kTexteEtabons,
            "Frame1"};
  // The action panel.
  t[i++] = {"Frame2", 0, Kind::frame, 0, 0, gesecra::largeur_ecran, kHauteurPanneauEtabons,
            "Action sur les cartes et bons sélectionnés", kTexteEtabons, "", kCacheEtabons};
  t[i++] = {"Label8", 0, Kind::label, 240, 360, 4000, 300, " Nb de cartes/bons sélectionnés", kTexteEtabons, "Frame2"};
  t[i++] = {"Label9", 0, Kind::label, 4320, 360, 1200, 300, "0", kTexteEtabons, "Frame2", {.border_style = 1}};
  t[i++] = {"Label10", 0, Kind::label, 240, 900, 14880, 600, kAvisActionsEtabons, kTexteEtabons, "Frame2",
            {.word_wrap = true}};
  t[i++] = {"Label11", 0, Kind::label, 1440, 2190, 13680, 300,
            "Dissocier les cartes d'un compte client si elles ont été attribuées par erreur sur un compte.",
            kTexteEtabons, "Frame2"};
  t[i++] = {"Label12", 0, Kind::label, 1440, 3510, 13680, 300,
            "Supprimer les cartes du fichier, leur passage en caisse renverra une erreur de carte invalide.",
            kTexteEtabons, "Frame2"};
  t[i++] = {"Label16", 0, Kind::label, 240, 4680, 14880, 600, kAvisServeurEtabons, kTexteEtabons, "Frame2",
            {.word_wrap = true}};
  t[i++] = {"Label22", 0, Kind::label, 240, 5520, 14880, 600, kWarningEtabons, kTexteEtabons, "Frame2",
            {.visible = false, .fore = ui::rgb(255, 0, 0), .word_wrap = true}};
  // The bar under the table, the criteria panel's two buttons, the action panel's three.
  for (int k = 0; k <= 6; ++k)
    for (const auto& d : places_boutons::place(k, 6840 + 1200 * k, kHautBasEtabons)) t[i++] = d;
  const std::pair<int, int> places_panneaux[] = {{13920, 8160}, {240, 8160},  {13920, 8160},
                                                 {240, 1800},   {240, 3120}};
  for (int k = 7; k <= 11; ++k)
    for (auto d : places_boutons::place(k, places_panneaux[k - 7].first, places_panneaux[k - 7].second)) {
      d.tag = k <= 8 ? "Frame1" : "Frame2";
      t[i++] = d;
    }
  if (i != t.size()) throw "kControlsEtabons: size of the table";
  return t;
}();

constexpr const char* kBoutonsEtabons[] = {"000:010:Action", "001:108:Fin",     "002:146:Outils",  "003:127:Recherc",
                                           "004:149:Aucun",  "005:150:Tous",    "006:010:Param.",  "007:124:Valider",
                                           "008:129:Annuler", "009:108:Fin",    "010:082:Dissoc.", "011:133:Effacer"};

struct ColonneEtabons {
  const char* titre;
  int largeur;
  int alignement;
};
constexpr ColonneEtabons kColonnesEtabons[] = {
    {"Nom du bon", 0, ui::flexAlignLeftCenter},
    {"Nom du client", 3000, ui::flexAlignLeftCenter},
    {"Date Validation de la carte", 1300, ui::flexAlignCenterCenter},
    {"Validité valable jusqu'au", 1300, ui::flexAlignCenterCenter},
    {"Nb de Passage restants", 1200, ui::flexAlignCenterCenter},
    {"Type de Carte", 1200, ui::flexAlignCenterCenter},
    {"Solde", 1200, ui::flexAlignRightCenter},
    {"Action", 1000, ui::flexAlignCenterCenter},
    {"Etat", 1200, ui::flexAlignLeftCenter},
};
constexpr const char* kGenresEtabons[] = {"", "", "", "Carte Cadeau Abonnement", "Bon d'achat", "Carte Paiement"};

// The customer file is opened once, on first use, not again for each row.
std::string nom_client_etabons(int32_t n) { return txt::trim(GES_CLI::lit_fiche_client(n).nom); }

}  // namespace

namespace etabons_fichier {

int genre(const enr_bon& b) {
  if (lit_sous_champ(b.zone_bon, zone_bon::module) == "#CP#") return 5;
  return b.style_avoir != 0 ? 4 : 3;
}

int32_t nombre_bons(const recfile::File& bons) { return bons.count() == 0 ? 0 : enr_bon::read(bons, 1).nb_fiches; }

std::string code_maintenance() {
  const std::string v = txt::trim(Module1::lit_reglage(cle_code_maintenance));
  return v.empty() ? "QZI" : txt::ucase(v);
}

}  // namespace etabons_fichier

std::function<bool()>& etabons::sauvegarde() {
  static std::function<bool()> f;
  return f;
}

std::function<bool(const std::string&)>& etabons::journal_procedure() {
  static std::function<bool(const std::string&)> f;
  return f;
}

etabons::etabons() : ui::Form("etabons") {
  set_caption("Etat des bons d'achats et des bons cadeaux");
  set_width(gesecra::largeur_ecran);
  set_height(gesecra::hauteur_ecran);
  apply(kControlsEtabons);
  // Both criteria are chosen from their lists, nothing is typed.
  Combo1.set_style(2);
  Combo2.set_style(2);
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  oui.on_click = [this](int i) {
    if (!Check1.exists(i)) return;
    Check1[i].set_value(Check1[i].value() ? 0 : 1);
    analyse_oui();
  };
  g1.on_dbl_click = [this] { double_clic(g1.row(), g1.col()); };
  Label5.on_click = [this] { choisit_client(); };
  Label6.on_click = [this] { choisit_periode(); };
  Label14.on_click = [this] { choisit_echeance(); };
  Label1.on_click = [this] { demande_code(); };
  Label8.on_dbl_click = [this] { exporte_codes(); };
  Command1.on_click = [this] { supprime_doublons(); };
}

void etabons::load() {
  etape([&] {
    gesecra::plein_ecran(*this);
    gesecra::applique_couleurs(*this);
  });
  etape([&] {
    for (const char* b : kBoutonsEtabons) bouton_prog::affiche_bouton_prog(*this, b);
  });
  panneau(Frame1, Frame1.visible());
  panneau(Frame2, Frame2.visible());
  boncadomod::ouvre_bons_cadeaux();
  if (Combo1.list_count() == 0) {
    Combo1.add_item("(Tous)");
    efface_criteres();
    recfile::File& types = boncadomod::fichier_types_bons();
    const int32_t n = types.count() == 0 ? 0 : enr_type_bon::read(types, 1).nb_fiches;
    for (int32_t k = 1; k <= n && k + 1 <= types.count(); ++k) {
      const enr_type_bon t = enr_type_bon::read(types, k + 1);
      if (txt::left(t.nom, 5) == "(NUL)") continue;
      Combo1.add_item(txt::pad_right(t.reference, 15) + ":" + txt::pad_right(t.nom, 40));
    }
    Combo1.set_list_index(0);
    Combo2.clear();
    const std::pair<const char*, int> genres[] = {
        {"(Toutes)", 0}, {"Bons d'achats", 4}, {"Cartes cadeaux / Abonnements", 3}, {"Cartes de paiement", 5}};
    for (const auto& [texte, valeur] : genres) {
      Combo2.add_item(texte);
      Combo2.set_item_data(Combo2.list_count() - 1, valeur);
    }
    Combo2.set_list_index(0);
  }
  raz_tableau();
  analyse_oui();
}

void etabons::bouton(int i) {
  switch (i) {
    case 0: affiche_actions(); break;
    case 1: ferme_etat(); break;
    case 2: bascule_mode_outils(); break;
    case 3: recherche_carte(); break;
    case 4: annule_toutes_lignes(); break;
    case 5: selectionne_toutes_lignes(); break;
    case 6: affiche_filtre(); break;
    case 7: valide_filtre(); break;
    case 8: remet_criteres_zero(); break;
    case 9: ferme_actions(); break;
    case 10: dissocie_cartes(); break;
    case 11: efface_cartes(); break;
    default: break;
  }
}

void etabons::panneau(ui::Frame& cadre, bool visible) {
  cadre.set_visible(visible);
  if (visible) cadre.zorder(0);
  for (ui::Control* c : controls()) {
    if (c->tag() != cadre.name() || c->name() == "Check1") continue;
    // The warning of the posts other than the server shows with its panel on those posts only.
    c->set_visible(visible && (c->name() != "Label22" || g.num_poste != 0));
    if (visible) c->zorder(0);
  }
  // Our frames draw no background: the table under an open panel is hidden, as it would be covered.
  g1.set_visible(!Frame1.visible() && !Frame2.visible());
}

void etabons::efface_criteres() { criteres_ = Criteres{}; }

void etabons::analyse_oui() {
  Check1.each([&](ui::CheckBox& c) {
    if (oui.exists(c.index())) oui[c.index()].set_picture(ressources().oui[c.value() ? 1 : 0].picture());
  });
}

void etabons::prepare_tableau() {
  g1.clear();
  g1.set_cols(13);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  if (g1.rows() < kLignesDepartEtabons) g1.set_rows(kLignesDepartEtabons);
  g1.set_row_height(0, 800);
  int reste = g1.width() - 280;
  for (int c = 0; c <= 8; ++c) {
    const ColonneEtabons& col = kColonnesEtabons[c];
    g1.set_text_matrix(0, c, col.titre);
    g1.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
    g1.set_col_alignment(c, col.alignement);
    if (c != 0) g1.set_col_width(c, col.largeur);
    reste -= col.largeur;
  }
  g1.set_col_width(0, std::max(0, reste));
  for (int r = 1; r < g1.rows(); ++r) g1.set_cell_back_colour(r, kColonneMarqueEtabons, ui::rgb(255, 255, 255));
  g2.set_rows(4);
  g2.set_cols(2);
  g2.set_fixed_rows(0);
  g2.set_fixed_cols(0);
  g2.set_top_row(0);
  g2.set_col_width(1, 1400);
  g2.set_col_alignment(1, ui::flexAlignRightCenter);
  g2.set_col_width(0, std::max(0, g2.width() - 1400 - 60));
  g2.set_col_alignment(0, ui::flexAlignLeftCenter);
  const char* libelles[] = {" Nb de séances restantes", " Bons d'achats en cours", " Cartes cadeaux en cours",
                            " Cartes Paiement en cours"};
  for (int r = 0; r < 4; ++r) g2.set_text_matrix(r, 0, libelles[r]);
  std::fill(std::begin(totaux_), std::end(totaux_), 0.0);
  cle_jour_ = CAISSE::date_aaaammjj(dates::format(dates::now().date));
}

void etabons::remplit_ligne(int r, long i, const enr_bon& b, bool recherche) {
  const int genre = etabons_fichier::genre(b);
  g1.set_text_matrix(r, kColonneCodeEtabons, b.code);
  g1.set_text_matrix(r, 0, txt::trim(b.nom));
  std::string client = recherche ? " ( " + b.code + " )" : " - ";
  if (b.numero_client != 0) client = nom_client_etabons(b.numero_client);
  g1.set_text_matrix(r, 1, client);
  g1.set_text_matrix(r, 2, b.date_emission);
  g1.set_text_matrix(r, 3, b.date_echeance);
  g1.set_text_matrix(r, 4, formate_montant(b.utilisations_restantes, "0"));
  g1.set_text_matrix(r, 5, kGenresEtabons[genre]);
  g1.set_cell_font(r, 5, ui::Font{"Arial", 7, false});
  g1.set_cell_picture(r, 5, ressources().lisbar[genre].picture());
  g1.set_cell_picture_alignment(r, 5, ui::flexAlignLeftBottom);
  g1.set_text_matrix(r, 6, formate_montant(b.solde, g.format_montant));
  g1.set_text_matrix(r, kColonneMarqueEtabons, "");
  g1.set_cell_back_colour(r, kColonneMarqueEtabons, ui::rgb(255, 255, 255));
  std::string etat;
  ui::Colour couleur = ui::rgb(0, 0, 0);
  if (b.etat == 0) etat = "Non validé", couleur = ui::rgb(255, 128, 0);
  else if (b.etat == 1) etat = "Validé", couleur = ui::rgb(0, 128, 0);
  else if (b.etat == -99) etat = "Epuisé", couleur = ui::rgb(192, 0, 0);
  g1.set_text_matrix(r, 8, etat);
  g1.set_cell_fore_colour(r, 8, couleur);
  g1.set_cell_font(r, 8, ui::Font{"Arial", 10, false});
  g1.set_text_matrix(r, kColonneNumeroEtabons, std::to_string(i));
  ajoute_totaux(b, genre);
}

void etabons::ajoute_totaux(const enr_bon& b, int genre) {
  if (b.etat != 1 || CAISSE::date_aaaammjj(b.date_echeance) < cle_jour_) return;
  if (b.style_avoir == 1) totaux_[1] += b.solde;
  else if (genre == 5) totaux_[3] += b.solde;
  else if (b.solde != 0) totaux_[2] += b.solde;
  else totaux_[0] += b.utilisations_restantes;
}

void etabons::termine_liste(int r) {
  if (r > kLignesDepartEtabons - 1) g1.set_rows(r + 1);
  Label1.set_caption(std::to_string(r));
  g2.set_text_matrix(0, 1, formate_montant(totaux_[0], "0") + " ");
  for (int k = 1; k <= 3; ++k) g2.set_text_matrix(k, 1, formate_montant(totaux_[k], g.format_montant) + " ");
  g1.set_top_row(1);
  ui::do_events();
}

void etabons::raz_tableau() {
  prepare_tableau();
  std::string genre_nom;
  if (Combo1.list_index() > 0) genre_nom = txt::pad_right(txt::left(Combo1.list(Combo1.list_index()), 5), 5);
  const int genre_choisi = Combo2.list_index() > 0 ? Combo2.item_data(Combo2.list_index()) : 0;
  auto coche = [&](int k) { return Check1.exists(k) && Check1[k].value() != 0; };
  recfile::File& bons = boncadomod::fichier_bons();
  const int32_t n = etabons_fichier::nombre_bons(bons);
  int r = 0;
  for (int32_t i = 1; i <= n && i + 1 <= bons.count(); ++i) {
    const enr_bon b = enr_bon::read(bons, i + 1);
    if (!genre_nom.empty() && txt::pad_right(txt::left(b.code, 5), 5) != genre_nom) continue;
    if (b.etat == -99 || (b.etat != 1 && !coche(0))) continue;
    if (!criteres_.client.empty() && txt::val(criteres_.client) != b.numero_client) continue;
    const std::string emission = CAISSE::date_aaaammjj(b.date_emission);
    if (!criteres_.debut.empty() && emission < criteres_.debut) continue;
    if (!criteres_.fin.empty() && emission > criteres_.fin) continue;
    if (!criteres_.echeance.empty() && !(CAISSE::date_aaaammjj(b.date_echeance) < criteres_.echeance)) continue;
    if ((coche(1) && b.utilisations_restantes > 0) || (coche(2) && b.numero_client != 0) ||
        (coche(3) && b.numero_client == 0) || (coche(4) && b.solde != 0) || (coche(5) && b.etat != 0))
      continue;
    if (genre_choisi != 0 && etabons_fichier::genre(b) != genre_choisi) continue;
    ++r;
    if (r >= g1.rows()) g1.set_rows(g1.rows() + kPasLignesEtabons);
    remplit_ligne(r, i, b, false);
  }
  termine_liste(r);
}

void etabons::recherche_carte() {
  boite_message::message("Saisissez le N° de la carte, la racine des cartes ou le nom de la carte à vérifier  ?", 129);
  if (g.msg_reponse == 2) return;
  const std::string reponse = g.msg_texte;
  if (reponse.empty()) return;
  prepare_tableau();
  const std::string majuscules = txt::ucase(reponse);
  recfile::File& bons = boncadomod::fichier_bons();
  const int32_t n = etabons_fichier::nombre_bons(bons);
  int r = 0;
  for (int32_t i = 1; i <= n && i + 1 <= bons.count(); ++i) {
    const enr_bon b = enr_bon::read(bons, i + 1);
    const bool code = txt::left(b.code, txt::len(reponse)) == reponse;
    if (!code && txt::instr(txt::ucase(b.nom), majuscules) == 0) continue;
    ++r;
    if (r >= g1.rows()) g1.set_rows(g1.rows() + kPasLignesEtabons);
    remplit_ligne(r, i, b, true);
  }
  termine_liste(r);
}

int etabons::numero_ligne(int r) const {
  if (r < 1 || r >= g1.rows()) return 0;
  return static_cast<int>(txt::val(g1.text_matrix(r, kColonneNumeroEtabons)));
}

int etabons::nb_marquees() const {
  int n = 0;
  for (int r = 1; r < g1.rows(); ++r)
    if (g1.text_matrix(r, kColonneMarqueEtabons) == kMarqueEtabons) ++n;
  return n;
}

void etabons::marque_toutes(bool marque) {
  for (int r = 1; r < g1.rows(); ++r) {
    if (numero_ligne(r) == 0) continue;
    g1.set_text_matrix(r, kColonneMarqueEtabons, marque ? kMarqueEtabons : "");
    g1.set_cell_back_colour(r, kColonneMarqueEtabons, marque ? ui::rgb(255, 128, 128) : ui::rgb(255, 255, 255));
  }
}

void etabons::selectionne_toutes_lignes() {
  boite_message::message("Confirmez la sélection de toutes les lignes du tableau pour 'Action' ?", 1);
  if (g.msg_reponse == 6) marque_toutes(true);
}

void etabons::annule_toutes_lignes() {
  boite_message::message("Confirmez l'annulation de toutes les lignes du tableau pour 'Action' ?", 1);
  if (g.msg_reponse == 6) marque_toutes(false);
}

void etabons::affiche_filtre() {
  Frame1.move(0, 0);
  panneau(Frame1, true);
}

void etabons::valide_filtre() {
  panneau(Frame1, false);
  load();
}

void etabons::remet_criteres_zero() {
  boite_message::message("ON|Confirmez la remise des critères de recherche à zéro ?", 4);
  if (g.msg_reponse != 6) return;
  efface_criteres();
  Combo1.set_list_index(0);
  Combo2.set_list_index(0);
  Label5.set_caption("(Tous)");
  Label6.set_caption("(Toutes)");
  Label14.set_caption("(Toutes)");
  Check1.each([](ui::CheckBox& c) { c.set_value(0); });
  analyse_oui();
}

void etabons::choisit_client() {
  criteres_.client.clear();
  Label5.set_caption("(Tous)");
  g.texte_travail.clear();
  CAISSE::montre_ecran_enregistre("lit_cli");
  const std::string reponse = g.texte_travail;
  g.texte_travail.clear();
  if (txt::trim(reponse).empty()) return;
  const long n = static_cast<long>(txt::val(txt::mid(reponse, 82)));
  if (n < 1) return;
  criteres_.client = std::to_string(n);
  Label5.set_caption(nom_client_etabons(static_cast<int32_t>(n)));
}

void etabons::choisit_periode() {
  criteres_.debut.clear();
  criteres_.fin.clear();
  Label6.set_caption("(Toutes)");
  g.texte_travail.clear();
  ui::the<ch_perio>().show_modal();
  const std::string p = g.texte_travail;
  g.texte_travail.clear();
  if (txt::trim(p).empty()) return;
  Label6.set_caption("du " + txt::left(p, 10) + "   au " + txt::mid(p, 11, 10));
  criteres_.debut = CAISSE::date_aaaammjj(txt::left(p, 10));
  criteres_.fin = CAISSE::date_aaaammjj(txt::mid(p, 11, 10));
}

void etabons::choisit_echeance() {
  criteres_.echeance.clear();
  Label14.set_caption("(Toutes)");
  g.titre_dialogue = "Entrez la date d'expiration, les cartes périmées avant cette date seront sélectionnées";
  g.texte_travail.clear();
  ui::the<ch_date>().show_modal();
  const std::string d = g.texte_travail;
  g.texte_travail.clear();
  if (txt::trim(d).empty()) return;
  criteres_.echeance = CAISSE::date_aaaammjj(d);
  Label14.set_caption("Bons et Cartes périmés avant le " + d);
}

void etabons::ferme_etat() {
  set_mouse_pointer(0);
  unload();
}
