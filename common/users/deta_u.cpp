/*
 * Runs the full-screen editor of one user of the till: name, code, badge, button colour and a grid
 * of rights that can be ticked. load picks the user from g.compteur_travail, reads the stored
 * rights and badge, fills the grid and wires the handlers. Until the save, edits stay in the
 * controls, the grid cells, a few member flags and, for the colour, g.couleurs_utilisateurs.
 * enregistre_utilisateur then checks the badge, builds the records, writes them as one set with
 * undo, and only afterwards updates the shared state, logs the event and closes. Codes and badges
 * go through the codes service, so neither is shown back or written in clear.
 */
#include "common/users/deta_u.h"

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/framework/sortie_echap.h"
#include "common/integrity/Modclclry.h"
#include "common/stores/CAIS_INI.h"
#include "common/users/codes.h"
#include "common/users/utilisateurs.h"

namespace {

using ui::Kind;

constexpr ui::FontDef arial_gras{"Arial", 9.75, true};
constexpr ui::Style retour{.word_wrap = true};
constexpr ui::Style legende{.visible = false, .alignment = ui::vbCenter, .transparent = true};
constexpr int grille_largeur_deta_u = 14715;
// Columns 3 and 4 are the grid's data store: the 0 or 1 state of a right and its number.
// charge_niveau, bascule and droits_edites find the right through column 4, so moving rows is
// harmless but changing these columns is not.
constexpr int col_coche = 0, col_libelle = 1, col_etat = 3, col_droit = 4;
constexpr ui::Colour couleur_entete = 12640511;

// bt_coul declares only elements 0 and 10: load creates 1 to 9 from element 0, and element 10
// shows the colour chosen. The three images and labels "prog" start hidden and are filled by
// bouton_prog::affiche_bouton_prog.
constexpr ui::ControlDef controles_deta_u[] = {
    {"Label2", 0, Kind::label, 180, 270, 2205, 435, " Utilisateur ", arial_gras},
    {"Text1", 0, Kind::text_box, 2490, 270, 3825, 420, "", {"Arial", 12, true}},
    {"Label1", 0, Kind::label, 6510, 270, 2205, 435, " Mot de Passe ", arial_gras},
    {"Text2", 0, Kind::text_box, 8820, 270, 1905, 420, "", {"Arial", 12, true}, "", {.password_char = "*"}},
    {"Label3", 0, Kind::label, 10920, 300, 4005, 405, "<<< Code Numerique max 8 caractères", arial_gras},
    {"Label4", 0, Kind::label, 11460, 750, 3405, 1335,
     "Si vous indiquez un mot de passe, celui ci devra être saisi à chaque fois que l'utilisateur sera "
     "sélectionné, sinon le choix de l'utilisateur sera libre.",
     {"Arial", 8.25}, "", retour},
    {"Label5", 0, Kind::label, 180, 810, 2205, 435, " Code barre ou Rfid", arial_gras},
    {"Text3", 0, Kind::text_box, 2490, 810, 3825, 420, "", {"Arial", 12, true}},
    {"Label7", 0, Kind::label, 6510, 810, 4245, 1275,
     "Le code Rfid ou Code-barre doit être strictement numérique et comporter au moins 9 caractères "
     "(longueur supérieure au paramétrage des codes barres)",
     {"Arial", 8.25}, "", retour},
    {"g1", 0, Kind::grid, 210, 2370, grille_largeur_deta_u, 6645, "", {"Arial", 9.75}},
    {"bt_prog", 1, Kind::image, 210, 9360, 1095, 1095, "", {}, "", {.visible = false, .stretch = true}},
    {"im_prog", 1, Kind::image, 510, 9450, 495, 495, "", {}, "", {.visible = false, .stretch = true}},
    {"li_prog", 1, Kind::label, 240, 10050, 1035, 255, "", arial_gras, "", legende},
    {"Label6", 0, Kind::label, 1590, 9360, 1275, 1095, "Effacer le mot de passe de cet utilisateur.", {"Arial", 8.25},
     "", retour},
    {"bt_coul", 0, Kind::image, 3390, 9420, 585, 945, "", {}, "", {.stretch = true}},
    {"Label8", 0, Kind::label, 10320, 9360, 1155, 1095, "Couleur des boutons par défaut", {"Arial", 8.25}, "", retour},
    {"bt_coul", 10, Kind::image, 11610, 9420, 1635, 945, "", {}, "", {.stretch = true}},
    {"bt_prog", 0, Kind::image, 13860, 9360, 1095, 1095, "", {}, "", {.visible = false, .stretch = true}},
    {"im_prog", 0, Kind::image, 14160, 9450, 495, 495, "", {}, "", {.visible = false, .stretch = true}},
    {"li_prog", 0, Kind::label, 13890, 10050, 1035, 255, "", arial_gras, "", legende},
};

// One line of the rights grid. `droit` is the 1-based position of the right's character in the
// user's 60-character rights string.
struct Critere {
  const char* libelle;
  int droit;  // 0: a heading
};

// Table order is display order only, which is why right 10 can follow right 1. A new right needs
// an unused number from 1 to 60, since droits_edites ignores others; renumbering an existing one
// would give users a right they were granted under another meaning.
constexpr Critere criteres[] = {
    {"Outils", 0},
    {"Accès à la boite à outils", 1},
    {"Autorisation de transférer une commande non livrée dans les archives", 10},
    {"Autorisation de faire des Sauvegardes sur Clé", 11},
    {"Autorisation d'acceder au menu Expert", 13},
    {"Autorisation d'acceder au controles utilisateurs", 20},
    {"Gestion des tickets", 0},
    {"Autorisation de corriger le ticket en cours ou générer un avoir", 3},
    {"Autorisation de modifier le mode de règlement d'un ticket / Acces liste des tickets", 12},
    {"Autorisation de visualiser le 'X' du jour sans l'imprimer", 4},
    {"Autorisation de visualiser/imprimer le X et le recap par période", 5},
    {"Autorisation de sortir le Z (Cloture de la journée)", 6},
    {"Autorisation de sortir le Z en aveugle (Sans impression)", 21},
    {"Gestion des Fichiers", 0},
    {"Autorisation de créer des articles à partir de la caisse", 7},
    {"Autorisation de mouvements de stocks rapides avec la caisse (Rebus, pertes,...) et réception de marchandises", 9},
    {"Autorisation de supprimer des fiches Clients", 18},
    {"Autorisation de supprimer des fiches Articles", 19},
    {"Gestion de la Caisse", 0},
    {"Autorisation de faire des sorties de caisse", 2},
    {"Autorisation de corriger les données de fidelité et de crédit / Cartes d'abonnements", 8},
    {"Autorisation de sortir des stats simples ou détaillées à partir des fonctions de la caisse", 14},
    {"Autorisation d'ouvrir le tiroir caisse en dehors d'un règlement", 15},
    {"Autorisation de créditer les cartes de paiement (Montant simple)", 16},
    {"Autorisation de créditer les cartes de paiement (Montant simple ou avec bonus)", 17},
};

int numero(const std::string& texte) { return static_cast<int>(txt::val(texte)); }

// Positions count from 1: ("0000", 2, "1") gives "0100". The length is kept only when `c` is a
// single character and the position lies inside the string, so callers pad first.
std::string remplace_caractere(const std::string& s, int position, const std::string& c) {
  return txt::left(s, position - 1) + c + txt::mid(s, position + 1);
}

}  // namespace

namespace deta_u_droits {
// Headings carry 0, hence the test on n: without it, libelle(0) would return "Outils". An unknown
// number gives an empty string.
std::string libelle(int n) {
  for (const Critere& c : criteres)
    if (c.droit == n && n != 0) return c.libelle;
  return {};
}
}  // namespace deta_u_droits

deta_u::deta_u() : ui::Form("deta_u") {}

void deta_u::load() {
  set_caption("Autorisation d'un Utilisateur");
  set_border_style(0);
  apply(controles_deta_u);
  gesecra::plein_ecran(*this);
  gesecra::applique_couleurs(*this);

  // A number outside 1 to 20 falls back to user 1, so u_ is a valid offset for the parameter
  // records and character positions used below.
  u_ = g.compteur_travail >= 1 && g.compteur_travail <= 20 ? g.compteur_travail : 1;
  code_efface_ = false;
  basculee_.fill(false);
  Text1.set_text(txt::trim(utilisateurs::nom(u_)));
  // The code is kept hashed and cannot be shown. An empty field therefore means "leave the code as
  // it is" at the save, unless efface_code has been confirmed.
  Text2.set_text("");
  for (std::string_view b : {"000:124:Valider", "001:129:Annuler"}) bouton_prog::affiche_bouton_prog(*this, b);
  // Must be read before construit_liste, whose last step, charge_niveau, ticks the boxes from
  // droits_.
  droits_ = utilisateurs::droits(u_);

  construit_liste();
  // A recorded badge is never shown back: a placeholder stands for it, and what is typed or
  // scanned over it replaces it.
  badge_lu_ = codes::badge_stocke(u_);
  Text3.set_text(badge_lu_.empty() ? "" : codes::texte_badge_enregistre);
  // Selecting the whole placeholder on focus lets the first key or scan replace it; otherwise the
  // scanned digits would be mixed into its text and saved as part of the badge.
  Text3.on_got_focus = [this] {
    if (Text3.text() != codes::texte_badge_enregistre) return;
    Text3.set_sel_start(0);
    Text3.set_sel_length(txt::len(Text3.text()));
  };

  bt_coul[0].set_picture(utilisateurs::pastille(0));
  // Tiles 1 to 9 are placed 600 units apart to the right of tile 0: tile 9 starts at 3390 + 5400 =
  // 8790, clear of the label at 10320.
  for (int n = 1; n <= 9; ++n) {
    ui::Image& p = bt_coul.load(n);
    p.set_picture(utilisateurs::pastille(n));
    p.move(bt_coul[0].left() + 600 * n, bt_coul[0].top());
    p.set_visible(true);
  }
  // One string holds the colours of the 20 users, one digit each: user 3's colour is character 3.
  // Padding keeps the read valid when the string is short.
  affiche_boutt(numero(txt::mid(txt::pad_right(g.couleurs_utilisateurs, 20), u_, 1)));

  g1.on_click = [this] { bascule(g1.row()); };
  // Setting the key to 0 drops it, so only digits and Backspace reach the code field.
  Text2.on_key_press = [](int& k) {
    if (k != ui::vbKeyBack && (k < '0' || k > '9')) k = 0;
  };
  // Image and caption share this handler, so a click on either does the same: 0 saves, 1 asks to
  // erase the code.
  auto bouton = [this](int i) {
    if (i == 0) enregistre_utilisateur();
    else if (i == 1) efface_code();
  };
  bt_prog.on_click = bouton;
  li_prog.on_click = bouton;
  // "Annuler" erases the code: Escape closes the window unsaved.
  sortie_echap::par_fermeture(*this);
  // Element 10 belongs to the same control array but is only the preview, so a click on it is
  // ignored.
  bt_coul.on_click = [this](int i) {
    if (i >= 0 && i <= 9) choisit_couleur(i);
  };
}

void deta_u::construit_liste() {
  g1.set_rows(101);
  g1.set_cols(10);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  g1.clear();
  for (int r = 0; r < 101; ++r) g1.set_row_height(r, 390);
  g1.set_col_width(col_coche, 1500);
  g1.set_col_alignment(col_coche, ui::flexAlignCenterCenter);
  g1.set_col_width(col_libelle, grille_largeur_deta_u - 280 - 1500);
  g1.set_col_alignment(col_libelle, ui::flexAlignLeftCenter);
  g1.set_text_matrix(0, col_libelle, "Module ou procédure");
  g1.set_cell_alignment(0, col_libelle, ui::flexAlignCenterCenter);
  // ajoute_crit advances rangee_ from here; without the reset a second build would start below the
  // first.
  rangee_ = 0;
  for (const Critere& c : criteres) ajoute_crit(c.libelle, c.droit);
  charge_niveau();
}

// A heading takes three rows, a blank one above and below it, and a right takes one. "Outils"
// lands on row 2 and its first right on row 4; the next heading, after five rights on rows 4 to 8,
// lands on row 10. The present table ends at row 33, and lines beyond the grid would be dropped.
void deta_u::ajoute_crit(const std::string& libelle, int n) {
  if (n == 0) ++rangee_;
  ++rangee_;
  if (rangee_ >= g1.rows()) return;
  g1.set_text_matrix(rangee_, col_libelle, libelle);
  if (n != 0) g1.set_text_matrix(rangee_, col_droit, std::to_string(n));
  else g1.set_cell_back_colour(rangee_, col_libelle, couleur_entete);
  if (n == 0) ++rangee_;
}

// Headings and blank rows have no number in column 4, read as 0 and are skipped. Any non-zero
// digit in the rights string shows as ticked.
void deta_u::charge_niveau() {
  for (int r = 1; r <= 99; ++r) {
    const int n = numero(g1.text_matrix(r, col_droit));
    if (n == 0) continue;
    const int etat = numero(txt::mid(droits_, n, 1));
    g1.set_text_matrix(r, col_etat, std::to_string(etat));
    g1.set_cell_picture(r, col_coche, images::coche(etat != 0));
  }
}

// The row stays marked even when a second click puts the tick back. A right stored as "2" and
// toggled twice is thus saved as "1", while an untouched one keeps its "2".
void deta_u::bascule(int rangee) {
  if (rangee < 1 || rangee > 99 || txt::trim(g1.text_matrix(rangee, col_droit)).empty()) return;
  const int etat = numero(g1.text_matrix(rangee, col_etat)) == 0 ? 1 : 0;
  g1.set_text_matrix(rangee, col_etat, std::to_string(etat));
  g1.set_cell_picture(rangee, col_coche, images::coche(etat != 0));
  basculee_[static_cast<size_t>(rangee)] = true;
}

// Stores the rights alone, whereas enregistre_utilisateur writes them together with the name,
// code, badge and colour.
void deta_u::sauve_niveau() {
  droits_ = droits_edites();
  // Only the current user's own rights are the rights in force.
  if (u_ == g.utilisateur_courant) g.droits_utilisateur = droits_;
  ecrit_ensemble({{utilisateurs::p_droits_1 + u_, txt::mid(droits_, 1, 20)},
                  {utilisateurs::p_droits_21 + u_, txt::mid(droits_, 21, 20)},
                  {utilisateurs::p_droits_41 + u_, txt::mid(droits_, 41, 20)}});
}

// Works on a copy, so droits_ keeps the stored rights until a caller commits the result. Positions
// 22 to 60 have no row in the present table and pass through unchanged.
std::string deta_u::droits_edites() const {
  std::string droits = txt::pad_right(droits_, 60);
  // A right whose row was never toggled keeps its character, whatever it holds.
  for (int r = 1; r <= 99; ++r) {
    const int n = numero(g1.text_matrix(r, col_droit));
    if (n < 1 || n > 60 || !basculee_[static_cast<size_t>(r)]) continue;
    droits = remplace_caractere(droits, n, g1.text_matrix(r, col_etat));
  }
  return droits;
}

// Anything outside 0 to 9 is shown as colour 0.
void deta_u::affiche_boutt(int n) {
  if (n < 0 || n > 9) n = 0;
  bt_coul[10].set_picture(utilisateurs::pastille(n));
}

// The choice goes straight into the shared string: tile 7 for user 3 makes character 3 a "7". The
// parameter record is written later by enregistre_utilisateur, and changements_enregistres finds
// the change by comparing that record with this string.
void deta_u::choisit_couleur(int n) {
  g.couleurs_utilisateurs = remplace_caractere(txt::pad_right(g.couleurs_utilisateurs, 20), u_, std::to_string(n));
  affiche_boutt(n);
}

// Nothing is written here: the confirmed erasure is only flagged and takes effect at the save. A
// code typed afterwards wins over the flag.
void deta_u::efface_code() {
  boite_message::message(
      "ON|Confirmez la remise à zero du code, il ne sera plus necessaire de spécifier le code lors du choix "
      "de cet utilisateur ?",
      4);
  if (g.msg_reponse != 6) return;
  Text2.set_text("");
  code_efface_ = true;
}

// Why the badge typed cannot be user u's ("" when it can): too long to be stored whole, or
// already another user's (recorded, or that user's printed badge).
std::string deta_u::refus_badge(const std::string& badge) const {
  // Empty covers both a cleared field and a recorded badge left in place, and neither needs
  // checking.
  if (badge.empty()) return {};
  // Tested before the fingerprint is taken: empreinte_badge returns "" for a longer badge, which
  // the save would report as an unreadable key instead.
  if (txt::len(badge) > 20)
    return "Le badge saisi compte " + std::to_string(txt::len(badge)) +
           " caractères : il ne peut pas être enregistré en entier (20 au plus). L'utilisateur n'est pas modifié.";
  // 0 means the badge is nobody's. Finding u_ itself is accepted, so a user's own badge can be
  // scanned again.
  const int autre = codes::utilisateur_du_badge(badge);
  if (autre != 0 && autre != u_)
    return "Ce badge est déjà celui de l'utilisateur " + txt::zeros(autre, 2) + " (" + txt::trim(utilisateurs::nom(autre)) +
           ") : deux utilisateurs ne peuvent pas avoir le même badge. L'utilisateur n'est pas modifié.";
  return {};
}

// Writes all the records or reports failure. Each old value is read just before its write: if the
// third write fails, the second record is put back, then the first. Reverse order also gives the
// right result if a number appears twice, as its oldest value is restored last.
bool deta_u::ecrit_ensemble(const std::vector<std::pair<int, std::string>>& ecritures) {
  std::vector<std::pair<int, std::string>> avant;
  for (const auto& [n, v] : ecritures) {
    const std::string ancien = CAIS_INI::lit_parametre(n);
    if (!CAIS_INI::ecrit_parametre(n, v)) {
      // Undone in reverse order, so the user is left as before.
      for (auto it = avant.rbegin(); it != avant.rend(); ++it) CAIS_INI::ecrit_parametre(it->first, it->second);
      return false;
    }
    avant.emplace_back(n, ancien);
  }
  return true;
}

void deta_u::enregistre_utilisateur() {
  const std::string tape = txt::trim(Text3.text());
  // The placeholder means "keep the badge" only when one was recorded; with no recorded badge the
  // same words are treated as typed text.
  const bool badge_garde = !badge_lu_.empty() && tape == codes::texte_badge_enregistre;
  const std::string badge_neuf = badge_garde ? std::string() : tape;
  if (const std::string refus = refus_badge(badge_neuf); !refus.empty()) {
    boite_message::message(refus);
    return;
  }
  // Only the fingerprint of a badge is written, here and in the key index.
  const std::string badge = badge_garde ? badge_lu_ : codes::empreinte_badge(badge_neuf, true);
  // A blank badge rightly has no fingerprint. An empty result for a typed one means it could not
  // be made, and going on would erase the recorded badge.
  if (!badge_neuf.empty() && badge.empty()) {
    boite_message::message("Le badge de l'utilisateur " + txt::zeros(u_, 2) +
                           " n'a pas pu être enregistré (clé de protection du dossier illisible) : "
                           "l'utilisateur n'est pas modifié.");
    return;
  }
  const std::string nom = txt::pad_right(txt::trim(Text1.text()), 20);
  const std::string code = txt::trim(Text2.text());
  const bool avait_code = codes::utilisateur_a_un_code(u_);
  // Three outcomes: a typed code gives a hashed record; a confirmed erasure, or a user who had no
  // code, gives "E" and 19 blanks; an existing code left alone gives an empty string, and its
  // record is not touched.
  std::string enregistrement_code;
  if (!code.empty()) enregistrement_code = codes::enregistrement_code(code);
  else if (code_efface_ || !avait_code) enregistrement_code = txt::pad_right("E", 20);
  const std::string droits = droits_edites();
  const std::string couleurs = txt::pad_right(g.couleurs_utilisateurs, 20);

  std::vector<std::pair<int, std::string>> ecritures = {{utilisateurs::p_nom + u_, nom}};
  // An empty record is also what a failed hash leaves, but in that case `code` is not empty and
  // the test on `ecrit` below stops before any write.
  if (!enregistrement_code.empty()) ecritures.emplace_back(utilisateurs::p_code + u_, enregistrement_code);
  // The 60 rights are split over three 20-character records: right 21 is the first character of
  // the second one.
  ecritures.insert(ecritures.end(), {{utilisateurs::p_droits_1 + u_, txt::mid(droits, 1, 20)},
                                     {utilisateurs::p_droits_21 + u_, txt::mid(droits, 21, 20)},
                                     {utilisateurs::p_droits_41 + u_, txt::mid(droits, 41, 20)},
                                     {utilisateurs::p_badge + u_, badge},
                                     {utilisateurs::p_couleurs, couleurs}});
  // Has to run before the writes, because it compares the new values with the records still
  // stored.
  const std::string changements = changements_enregistres(ecritures, code, avait_code);
  // Scanning the same badge again gives the same fingerprint, so no second index entry is added.
  const bool badge_nouveau = !badge.empty() && badge != badge_lu_;
  // A code that could not be hashed, a record or the badge's index entry that could not be
  // written: everything written is undone and the screen stays open.
  bool ecrit = !code.empty() ? !enregistrement_code.empty() : true;
  // Snapshot taken before any write. ecrit_ensemble undoes only its own failure; when it succeeds
  // and the index entry then fails, these values are what puts the records back.
  const auto anciens = [&] {
    std::vector<std::pair<int, std::string>> a;
    for (const auto& [n, v] : ecritures) a.emplace_back(n, CAIS_INI::lit_parametre(n));
    return a;
  }();
  ecrit = ecrit && ecrit_ensemble(ecritures);
  // The index entry comes last, so that a failure here leaves only parameter records to restore.
  if (ecrit && badge_nouveau &&
      !GES_ART::ajoute_cle_index(badge, std::to_string(u_), std::to_string(X_CAIS_22::type_badge_utilisateur))) {
    ecrit_ensemble(anciens);
    ecrit = false;
  }
  if (!ecrit) {
    boite_message::message("L'utilisateur " + txt::zeros(u_, 2) +
                           " n'a pas pu être enregistré (écriture impossible dans le fichier des paramètres ou "
                           "l'index des badges) : il reste tel qu'il était. " + CAIS_INI::erreur_parametres());
    return;
  }
  // Memory follows the files only once everything is written; a failed save leaves the rights in
  // force, the name list and badge_lu_ as they were.
  droits_ = droits;
  if (u_ == g.utilisateur_courant) g.droits_utilisateur = droits_;
  g.noms_utilisateurs[static_cast<size_t>(u_)] = nom;
  badge_lu_ = badge;
  Modclclry::journalise_evenement("C7Utilisateur " + txt::zeros(u_, 2) + " (" + txt::trim(nom) + ") enregistré : " +
                                  changements);
  // Hands back the number actually saved, which differs from the one received when load fell back
  // to user 1.
  g.compteur_travail = u_;
  unload();
}

// What a save changes, for its event: the name, the rights, the code set or erased, the badge,
// the colour; "aucun changement" when the records stay as they were.
std::string deta_u::changements_enregistres(const std::vector<std::pair<int, std::string>>& ecritures,
                                            const std::string& code, bool avait_code) const {
  std::vector<std::string> quoi;
  // Both sides are padded to 20, so missing trailing blanks do not count as a change. A record
  // absent from the list counts as unchanged.
  auto change = [&](int n) {
    for (const auto& [k, v] : ecritures)
      if (k == n) return txt::pad_right(CAIS_INI::lit_parametre(n), 20) != txt::pad_right(v, 20);
    return false;
  };
  if (change(utilisateurs::p_nom + u_)) quoi.push_back("nom");
  if (change(utilisateurs::p_droits_1 + u_) || change(utilisateurs::p_droits_21 + u_) ||
      change(utilisateurs::p_droits_41 + u_))
    quoi.push_back("droits");
  // Judged from what was typed, not by comparing records: the stored form is a salted hash, which
  // does not tell whether the code is the same. Typing the current code again is therefore logged
  // as "code défini".
  if (!code.empty()) quoi.push_back("code défini");
  else if (avait_code && code_efface_) quoi.push_back("code effacé");
  if (change(utilisateurs::p_badge + u_)) quoi.push_back(txt::trim(Text3.text()).empty() ? "badge effacé" : "badge");
  // The colour record serves all 20 users, so only this user's character is compared; another
  // user's colour must not appear in this user's event.
  if (txt::mid(txt::pad_right(CAIS_INI::lit_parametre(utilisateurs::p_couleurs), 20), u_, 1) !=
      txt::mid(txt::pad_right(g.couleurs_utilisateurs, 20), u_, 1))
    quoi.push_back("couleur");
  if (quoi.empty()) return "aucun changement";
  std::string t;
  // Joins the parts with commas, for example "nom, droits, badge".
  for (const std::string& q : quoi) t += (t.empty() ? "" : ", ") + q;
  return t;
}
