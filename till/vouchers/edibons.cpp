/*
 * Runs the window that issues gift vouchers or cards and prints them together on one sheet of
 * labels. Loading fills the lists, and the clicks then keep the background in logo_, the kind and
 * amount in type_ and montant_, and the sheet size in lignes_ and colonnes_. Printing checks these
 * choices first, then creates the vouchers, then draws the sheet. Because creation comes before
 * printing, a later failure has to tell the user what already exists. Answers to questions come
 * back through the global g, so each is read right after its message.
 */
#include "till/vouchers/edibons.h"

#include <string>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/enr_bon.h"
#include "common/framework/FORM31.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/keypads/calculatrice.h"
#include "common/peripherals/icc.h"
#include "common/printers/choix_printer.h"
#include "common/session/CAISSE_session.h"
#include "common/vouchers/boncadomod.h"
#include "common/vouchers/edibons_planche.h"
#include "common/vouchers/places_boutons.h"
#include "platform/print/printer.h"

namespace fenetres {

namespace {

using ui::Kind;
using etapes::etape;

constexpr ui::FontDef kTexteEdibons{"Arial", 9.75, true};
constexpr ui::FontDef kPetitEdibons{"Arial", 8.25, false};
// Fixed size of the table; liste_bons stops when these rows are full.
constexpr int kLignesEdibons = 501;
constexpr int kLignesRayeesEdibons = 101;
// Zero-width column holding the number of the kind on the row. It is needed because skipped kinds
// make the row and the kind number drift apart.
constexpr int kColonneTypeEdibons = 4;

constexpr const char* kInstructionsEdibons[] = {
    "1) Choisissez le format d'étiquettes (10 cartes cadeaux) avec le bouton 'outils'",
    "2) Choisissez le fond graphique pour les cartes dans la liste de gauche.",
    "3) Choisisez le bon d 'achat ou la carte d'abonnement dans le tableau de droite.",
    "4) Cliquez sur le bouton imprimer.",
};
constexpr const char* kSansValidationEdibons =
    "Ces bons sont utilisables sans validation en caisse : chaque bon imprimé vaut son montant dès "
    "l'impression. Confirmez l'impression des code-barres ?";
constexpr const char* kSansBonEdibons = "Vous devez choisir un bon dans la liste de droite !";

const std::vector<ui::ControlDef>& kControlsEdibons() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<ui::ControlDef> table = [] {
    std::vector<ui::ControlDef> t;
    for (int k = 0; k < 4; ++k)
      t.push_back({"Label1", k, Kind::label, 240, 120 + 300 * k, 11520, 285, kInstructionsEdibons[k], kTexteEdibons});
    t.push_back({"Label2", 0, Kind::label, 240, 1440, 3600, 285, "Format d'étiquettes", kTexteEdibons});
    t.push_back({"Label3", 0, Kind::label, 240, 1740, 3600, 1200, "", kPetitEdibons, "",
                 {.border_style = 1, .word_wrap = true}});
    t.push_back({"Label2", 1, Kind::label, 240, 3120, 3600, 285, "Fond graphique", kTexteEdibons});
    t.push_back({"File1", 0, Kind::file_list, 240, 3420, 3600, 1560, "", kPetitEdibons});
    t.push_back({"Image2", 0, Kind::image, 240, 5100, 3600, 2280, "", {}, "", {.border_style = 1, .stretch = true}});
    t.push_back({"Label2", 2, Kind::label, 4080, 1440, 7680, 285, "Bons d'Achats et Abonnements", kTexteEdibons});
    t.push_back({"g2", 0, Kind::grid, 4080, 1740, 7680, 3720, "", kPetitEdibons});
    t.push_back({"Label2", 3, Kind::label, 4080, 5580, 5160, 285, "Bon choisi pour l'impression", kTexteEdibons});
    t.push_back({"Label8", 0, Kind::label, 4080, 5880, 720, 315, "", kTexteEdibons, "", {.border_style = 1}});
    t.push_back({"Label5", 0, Kind::label, 4920, 5880, 4320, 315, "", kTexteEdibons, "", {.border_style = 1}});
    t.push_back({"Label2", 4, Kind::label, 4080, 6300, 5160, 285, "Montant du bon ou de la carte", kTexteEdibons});
    t.push_back({"Label7", 0, Kind::label, 4080, 6600, 2400, 315, "", kTexteEdibons, "", {.border_style = 1}});
    t.push_back({"List1", 0, Kind::list_box, 9360, 5580, 2400, 1335, "", kPetitEdibons});
    t.push_back({"Check2", 0, Kind::check_box, 4080, 7080, 7680, 315, "Imprimer seulement le code barre",
                 kTexteEdibons});
    t.push_back({"Check1", 0, Kind::check_box, 4080, 7440, 7680, 315,
                 "Imprimer les repères de coupe (Carton non prédécoupé)", kTexteEdibons});
    // From left to right the button indexes are 0, 2, 3 and 1. bouton switches on these same
    // indexes, so a button can be moved freely but not renumbered without changing the switch.
    for (const auto& d : places_boutons::place(0, 240, 7920)) t.push_back(d);
    for (const auto& d : places_boutons::place(2, 1440, 7920)) t.push_back(d);
    for (const auto& d : places_boutons::place(3, 9480, 7920)) t.push_back(d);
    for (const auto& d : places_boutons::place(1, 10680, 7920)) t.push_back(d);
    return t;
  }();
  return table;
}

}  // namespace

edibons::edibons() : ui::Form("edibons") {
  set_caption("Impression des Bons / Cartes");
  set_width(12000);
  set_height(9360);
  apply(kControlsEdibons());
  // Both control arrays lead to the same method, so a given index has one action whichever of the
  // two is clicked.
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  File1.on_click = [this] { choisit_fond(); };
  g2.on_click = [this] { choisit_bon(g2.row()); };
}

void edibons::load() {
  etape([&] { gesecra::place_cadre_fin(*this); });
  etape([&] { FORM31::centre_fenetre(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  for (const char* b : {"000:101:Internet", "001:108:Fin", "002:049:Outils", "003:099:Imprime"})
    etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  etape([&] {
    File1.set_pattern(edibons_planche::motif_fonds);
    File1.set_path(g.chemin_donnees);
    File1.refresh();
    // With no background in the folder, a default one is created and the list is read again to
    // make it appear.
    if (File1.list_count() == 0 && edibons_planche::cree_fond_par_defaut()) File1.refresh();
  });
  etape([&] {
    if (File1.list_count() == 0) return;
    File1.set_list_index(0);
    // Called directly so that the preview and logo_ match the first entry from the start, without
    // waiting for a click.
    choisit_fond();
  });
  etape([&] {
    g2.set_rows(kLignesEdibons);
    g2.set_cols(5);
    // With no fixed row or column, row 0 is an ordinary row and holds the first kind listed.
    g2.set_fixed_rows(0);
    g2.set_fixed_cols(0);
    // For a table 7680 wide this gives 6800, and 7400 with the 600 of column 0.
    g2.set_col_width(1, g2.width() - 880);
    g2.set_col_width(0, 600);
    g2.set_col_alignment(1, ui::flexAlignLeftCenter);
    // Columns 2 to 4 are hidden by a zero width, yet their text can still be read by choisit_bon.
    for (int c = 2; c <= kColonneTypeEdibons; ++c) g2.set_col_width(c, 0);
    for (int r = 0; r < kLignesRayeesEdibons; ++r) {
      for (int c = 0; c <= 1; ++c) {
        g2.set_cell_picture(r, c, ressources().lisbar[r % 2].picture());
        g2.set_cell_picture_alignment(r, c, ui::flexAlignLeftBottom);
      }
    }
  });
  // Comes after the table has its rows and columns, since the kinds are written straight into its
  // cells.
  liste_bons();
  affiche_format();
}

void edibons::liste_bons() {
  etape([&] { boncadomod::ouvre_bons_cadeaux(); });
  recfile::File& types = boncadomod::fichier_types_bons();
  if (!types.is_open() || types.count() < 1) return;
  // Record 1 is the file's header and gives the number of kinds; kind k is in record k + 1, hence
  // the shift in the reads here and in choisit_bon.
  g.type_bon = enr_type_bon::read(types, 1);
  const int32_t n = g.type_bon.nb_fiches;
  int r = 0;
  // Three limits apply together: the count in the header, the records really present and the rows
  // of the table. A header that announces too many kinds therefore causes no read past the end.
  for (int32_t k = 1; k <= n && k + 1 <= types.count() && r < kLignesEdibons; ++k) {
    g.type_bon = enr_type_bon::read(types, k + 1);
    // A skipped kind uses no row. If kind 2 is inactive, kind 3 goes to row 1, with "3" in the
    // hidden column.
    if (txt::starts_with(g.type_bon.nom, "(NUL)") || g.type_bon.actif == 0) continue;
    const bool sans_validation = g.type_bon.sans_validation == 1;
    g2.set_cell_picture(r, 0, ressources().p11[sans_validation ? 68 : 67].picture());
    // Every kind the shop created can be printed, its vouchers usable at once or not (the print
    // says which before anything is issued).
    g2.set_text_matrix(r, kColonneTypeEdibons, std::to_string(k));
    g2.set_text_matrix(r, 1, txt::trim(g.type_bon.nom));
    ++r;
  }
}

void edibons::affiche_format() {
  // The rows and columns are kept as well as shown, because their product is the number of
  // vouchers imprime_planche issues.
  const format_etiquettes::Planche f = edibons_planche::planche_courante();
  lignes_ = f.lignes;
  colonnes_ = f.colonnes;
  Label3.set_caption(edibons_planche::description_format(lignes_, colonnes_));
}

// Type and amount go back to 0 together, the state in which imprime_planche refuses to print.
void edibons::efface_choix() {
  type_ = 0;
  montant_ = 0;
  Label8.set_caption("");
  Label5.set_caption("");
  Label7.set_caption("");
}

void edibons::choisit_bon(int ligne) {
  if (ligne < 0 || ligne >= g2.rows()) return;
  // An unused row has no text in the hidden column, reads as 0 and is ignored.
  const auto k = static_cast<int32_t>(txt::val(g2.text_matrix(ligne, kColonneTypeEdibons)));
  if (k == 0) return;
  recfile::File& types = boncadomod::fichier_types_bons();
  // The file is checked again at the click, since the row was filled earlier, when the window was
  // loaded.
  if (!types.is_open() || k + 1 > types.count()) return;
  g.num_type_bon = k;
  g.type_bon = enr_type_bon::read(types, k + 1);
  Label8.set_caption(std::to_string(k));
  Label5.set_caption(txt::trim(g.type_bon.nom));
  double montant = g.type_bon.valeur;
  // A stored value of 0 means the amount is free and must be asked for; a kind with its own value
  // skips the question.
  if (montant == 0) {
    boite_message::message("Entrez la valeur du bon ou de la carte ?", 129);
    // A reply other than 6, or a text that is not a number, counts as 0 and so cancels the choice
    // below.
    montant = g.msg_reponse == 6 ? txt::nombre_saisi(g.msg_texte).value_or(0) : 0;
    // No amount: no choice at all, rather than the new kind shown with the former amount.
    if (montant <= 0) {
      efface_choix();
      return;
    }
  }
  // Set after the amount is settled, so a non-zero type_ comes with a usable amount.
  type_ = k;
  montant_ = montant;
  Label7.set_caption(edibons_planche::texte_montant(montant));
}

void edibons::choisit_fond() {
  const int i = File1.list_index();
  if (i < 0 || i >= File1.list_count()) return;
  pic::Picture p;
  // A failed load gives an empty picture instead of keeping the former one. The preview then shows
  // no background, and imprime_planche refuses to print unless the barcode alone is asked for.
  if (!p.load(recfile::resolve(fichier_donnees(File1.list(i))))) p = pic::Picture();
  logo_ = p;
  Image2.set_picture(logo_);
}

void edibons::imprime_planche() {
  if (type_ == 0 || montant_ == 0) {
    boite_message::message(kSansBonEdibons, 4);
    return;
  }
  std::string demande;
  // Tried before the confirmation: an amount too long for its 8 characters stops here, before a
  // voucher is created.
  if (!boncadomod::demande_bon(type_, montant_, demande)) {
    boite_message::message("Le montant " + formate_montant(montant_, g.format_montant) +
                           " ne tient pas dans les 8 caractères d'un bon : choisissez un montant plus petit.");
    return;
  }
  const bool code_seul = Check2.value() != 0;
  if (!code_seul && logo_.empty()) {
    boite_message::message("Aucun fond graphique n'est chargé : choisissez un fond dans la liste de gauche ou cochez "
                           "« Imprimer seulement le code barre ». Aucun bon n'a été créé.");
    return;
  }
  // The product is the number of vouchers to issue; 5 rows of 2 columns make 10, while a zero on
  // either side would make none.
  if (lignes_ * colonnes_ <= 0) {
    boite_message::message("Le format d'étiquettes n'a aucune ligne ou aucune colonne : choisissez un format par le "
                           "bouton Outils. Aucun bon n'a été créé.");
    return;
  }
  // A kind usable without validation: each printed voucher is worth its amount the moment it is
  // printed, so the owner is told before confirming.
  const bool sans_validation = enr_type_bon::read(boncadomod::fichier_types_bons(), type_ + 1).sans_validation == 1;
  boite_message::message(sans_validation ? std::string(kSansValidationEdibons) : "Confirmez l'impression des code-barres ?",
                         4);
  if (g.msg_reponse != 6) return;

  // True when a printer is named for this role and could be selected; it decides whether the
  // invoice printer must be made current again afterwards.
  const bool redirige = g.imprimante_redir_2 != -1 && choix_printer::selectionne_position(g.imprimante_redir_2);
  set_mouse_pointer(ui::vbHourglass);
  List1.clear();
  std::vector<std::string> codes;
  std::string erreur;
  // On failure codes may still hold the vouchers created before the error. They exist from then
  // on, so they are listed and printed all the same.
  const bool emis = edibons_planche::emet_bons(type_, montant_, lignes_ * colonnes_, codes, erreur);
  for (const std::string& c : codes) List1.add_item(c);

  print::Printer& p = print::current();
  // Stays true when there is no voucher to print, so that case reports the creation error and not
  // a printing one as well.
  bool imprime = true;
  if (!codes.empty()) {
    edibons_planche::dessine_planche(edibons_planche::planche_courante(), codes, logo_,
                                     {txt::trim(g.bon.nom), edibons_planche::valeur_carte(montant_)},
                                     {.code_seul = code_seul, .reperes = Check1.value() != 0});
    imprime = p.end_doc();
  }
  set_mouse_pointer(ui::vbDefault);
  if (redirige) choix_printer::selectionne_imprimante_factures();
  if (!emis) erreur += codes.empty() ? "" : " Les bons créés ont été imprimés.";
  if (!imprime) {
    if (!erreur.empty()) erreur += " ";
    std::string cause = p.error();
    while (!cause.empty() && cause.back() == '.') cause.pop_back();
    erreur += "La planche n'a pas pu être imprimée : " + cause + ". Les " + std::to_string(codes.size()) +
              (sans_validation ? " bons créés sont utilisables en caisse : leurs codes sont dans la liste."
                               : " bons créés restent à valider en caisse.");
  }
  // Nothing is shown when creation and printing both succeeded; the codes in the list are the
  // trace of what was issued.
  if (!erreur.empty()) boite_message::message(erreur);
}

void edibons::ouvre_formats() {
  // The slot is set before the format window opens, and the format is read again afterwards so
  // that the label count and its description follow a change made there.
  g.decalage_format_etiquettes = format_etiquettes::slot_cartes;
  CAISSE::montre_ecran_enregistre("gesetic");
  affiche_format();
}

void edibons::ouvre_aide() {
  const CAISSE::Lancement r = edibons_planche::ouvre_aide();
  if (!r.ok) boite_message::message(r.message);
}

void edibons::bouton(int i) {
  switch (i) {
    case 0: ouvre_aide(); break;
    case 1: unload(); break;
    case 2: ouvre_formats(); break;
    case 3: imprime_planche(); break;
    default: break;
  }
}

}  // namespace fenetres
