/*
 * Shows the multi-use card already held in g.bon and lets the user record one use, read the past
 * uses or leave. Program buttons and touch zones pass through two small dispatchers to the same
 * methods, and the answer goes back in g.texte_travail just before the form unloads. load reads
 * that same global once to choose between normal and view mode; from then on vue_ blocks
 * validation and enables the reset. The reset keeps a fixed order: find the kind, archive the
 * movements, then rewrite the card record under its file lock.
 */
#include "till/loyalty/ch_uti_bons.h"

#include <array>
#include <map>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/enr_bon.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/keypads/calculatrice.h"
#include "common/peripherals/icc.h"
#include "common/vouchers/avoir_mod.h"
#include "common/vouchers/boncadomod.h"
#include "common/vouchers/places_boutons.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr ui::FontDef kTexteChUtiBons{"Arial", 12, true};
constexpr ui::FontDef kZoneChUtiBons{"Arial", 14, true};
constexpr ui::Style kCacheChUtiBons{.visible = false};
constexpr ui::Style kZoneStyleChUtiBons{.alignment = ui::vbCenter, .border_style = 1, .word_wrap = true};

constexpr const char* kPhraseChUtiBons =
    "utilisation(s) sur cette carte, si vous validez une utilisation elle sera décomptée du solde restant.";
constexpr const char* kZonesChUtiBons[] = {"Valider l'utilisation et imprimer un ticket ",
                                           "Valider l'utilisation sans ticket ",
                                           "Consulter l'historique des utilisations ", "Annuler l'utilisation de ce bon "};
constexpr int kHauteurHistoChUtiBons = 8895;
// In view mode the grid, whose top is at 660, ends at 7965 and so stays above the reset text and
// its button at 8085. The full height ends at 9555 and would cover both.
constexpr int kHauteurHistoVueChUtiBons = 7305;
constexpr int kLignesHistoChUtiBons = 100;
// Stripes are painted down to this row even when the history is shorter.
constexpr int kLignesRayeesChUtiBons = 25;
// Horizontal centre of the photo area: the "Pas de photo" label is 3000 wide from 9892, and a
// loaded photo is centred on the same axis.
constexpr int kCentrePhotoChUtiBons = 11392;

// The table is built at compile time, so a write past its end does not compile. Adding a control
// means raising 23, the controls listed one by one, or 15, those of the five buttons.
constexpr auto kControlsChUtiBons = [] {
  std::array<ControlDef, 23 + 15> t{};
  size_t i = 0;
  t[i++] = {"Label1", 0, Kind::label, 240, 240, 9000, 600, "Carte Abonnements", {"Arial", 20, true}};
  t[i++] = {"Label2", 0, Kind::label, 240, 900, 9000, 450, " Carte Abonnement", kTexteChUtiBons};
  t[i++] = {"Image1", 0, Kind::image, 240, 1500, 3000, 1890, "", {}, "", {.stretch = true}};
  t[i++] = {"Label4", 0, Kind::label, 3480, 1500, 6000, 975,
            "il reste         utilisation(s) sur cette carte, si vous validez une utilisation elle sera "
            "décomptée du solde restant.",
            kTexteChUtiBons, "", {.word_wrap = true}};
  t[i++] = {"Label5", 0, Kind::label, 3480, 2535, 2400, 1155, "", {"Arial", 48, true}, "", {.alignment = ui::vbCenter}};
  constexpr const char* intitules[] = {" Date de vente", " Date limite d'utilisation", "Identification"};
  for (int k = 0; k < 3; ++k) {
    t[i++] = {"Label6", k, Kind::label, 240, 4020 + 600 * k, 3600, 450, intitules[k], kTexteChUtiBons};
    t[i++] = {"Label7", k, Kind::label, 3960, 4020 + 600 * k, 5400, 450, "", kTexteChUtiBons};
  }
  t[i++] = {"Image2", 0, Kind::image, kCentrePhotoChUtiBons - 1500, 1500, 3000, 3600, "", {}, "",
            {.visible = false, .stretch = true}};
  t[i++] = {"Label8", 0, Kind::label, kCentrePhotoChUtiBons - 1500, 3075, 3000, 450, "Pas de photo", kTexteChUtiBons,
            "", {.alignment = ui::vbCenter}};
  t[i++] = {"Shape1", 0, Kind::shape, 180, 6180, 13560, 1380, "", {}, "", {.visible = false, .back = ui::rgb(255, 255, 0)}};
  t[i++] = {"Label9", 0, Kind::label, 360, 6300, 13200, 1140,
            "Attention : Dernière utilisation de cette carte, si c'est une carte réutilisable vous devez la récupérer",
            {"Arial", 16, true}, "", {.visible = false, .fore = ui::rgb(255, 0, 0), .alignment = ui::vbCenter,
                                      .transparent = true, .word_wrap = true}};
  // The index k is the one zone() receives, so the order of kZonesChUtiBons and the cases there
  // must change together. It differs from the button numbers: zone 0 validates with a ticket, as
  // button 4 does.
  for (int k = 0; k < 4; ++k)
    t[i++] = {"Label3", k, Kind::label, 240 + 3720 * k, 8280, 3600, 2505, kZonesChUtiBons[k], kZoneChUtiBons, "",
              kZoneStyleChUtiBons};
  t[i++] = {"Frame1", 0, Kind::frame, 510, 300, 13200, 9720, "Historique des Utilisations", kTexteChUtiBons, "",
            kCacheChUtiBons};
  t[i++] = {"g1", 0, Kind::grid, 630, 660, 12960, kHauteurHistoChUtiBons, "", {}, "", kCacheChUtiBons};
  t[i++] = {"Label11", 0, Kind::label, 1845, 8085, 11745, 1095,
            "Cette carte est réutilisable, cliquez sur le bouton 'Raz' pour la remettre à zéro et pouvoir la "
            "revendre en caisse. ",
            kTexteChUtiBons, "", {.visible = false, .word_wrap = true}};
  t[i++] = {"Label10", 0, Kind::label, 630, 9630, 12960, 300,
            "Si la carte est réutilisable, seules les utilisations du dernier utilisateur sont affichées dans le "
            "tableau",
            {"Arial", 9, false}, "", kCacheChUtiBons};
  for (const auto& d : places_boutons::place(0, 630, 8085)) t[i++] = d;
  // Buttons 1 to 4 are stacked on the right, at 240, 1455, 2670 and 3885. Button 0 stands apart,
  // beside the reset text.
  for (int k = 1; k <= 4; ++k)
    for (const auto& d : places_boutons::place(k, 13920, 240 + 1215 * (k - 1))) t[i++] = d;
  return t;
}();

// The trimmed name of customer n, "" when it cannot be read.
std::string nom_client_ch_uti_bons(int32_t n) { return txt::trim(GES_CLI::lit_fiche_client(n).nom); }

// The last "CH_" + code + "*.jpg" photo of customer n in the data folder, in file-list order.
void photo_ch_uti_bons(ch_uti_bons& f, int32_t n) {
  const std::string code = GES_CLI::lit_fiche_client(n).code;
  const std::string base = GES_ART::nom_fichier_reference("CH_", code, "");
  // An empty base must stop here, since the pattern would become plain "*.jpg" and pick a photo
  // unrelated to this customer.
  if (base.empty()) return;
  // The list box belongs to the shared resources, so path and pattern are both set before each
  // refresh instead of relying on what an earlier use left there.
  ui::FileListBox& liste = ressources().fileimgcli;
  liste.set_path(g.chemin_donnees);
  liste.set_pattern(base + "*.jpg");
  liste.refresh();
  if (liste.list_count() == 0) return;
  pic::Picture photo;
  if (!photo.load(fichier_donnees(liste.list(liste.list_count() - 1)))) return;
  f.Image2.set_picture(photo);
  f.Image2.set_left(kCentrePhotoChUtiBons - f.Image2.width() / 2);
  f.Image2.set_visible(true);
  // The placeholder is hidden last: with no matching file, or one that does not load, the early
  // returns leave "Pas de photo" on screen.
  f.Label8.set_visible(false);
}

}  // namespace

ch_uti_bons::ch_uti_bons() : ui::Form("ch_uti_bons") {
  set_caption("Carte Abonnements");
  apply(kControlsChUtiBons);
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  Label3.on_click = [this](int k) { zone(k); };
  // A click on the history closes it. In normal mode the card shows again; in view mode the
  // history was the purpose of the screen, so the whole form closes with an empty answer.
  g1.on_click = [this] {
    Frame1.set_visible(false);
    g1.set_visible(false);
    Label10.set_visible(false);
    if (vue_) sortie_sans();
  };
}

void ch_uti_bons::load() {
  // The global carries the request in and the answer out, so the mode is copied to vue_ and the
  // marker removed at once.
  vue_ = g.texte_travail == "#VISUBB";
  if (vue_) g.texte_travail.clear();
  move(left(), top(), 15360, 11070);
  gesecra::centre_premier_plan(*this);
  gesecra::applique_couleurs(*this);
  for (int k = 1; k <= 4; ++k) {
    if (vue_ && k >= 3) continue;  // nothing is validated in view mode
    // Entry k is the button that reaches case k of bouton(). The empty entry 0 keeps the two
    // aligned.
    static constexpr const char* boutons[] = {"", "001:108:Fin", "002:140:Historic", "003:124:Valider",
                                              "004:099:Imprimer"};
    bouton_prog::affiche_bouton_prog(*this, boutons[k]);
  }
  if (vue_) {
    Label3[0].set_visible(false);
    Label3[1].set_visible(false);
  }
  Image1.set_picture(images::charge_image("kq_img_086.gif"));
  Label2.set_caption(txt::trim(g.bon.nom));
  const std::string reste = formate_montant(g.bon.utilisations_restantes, "0");
  Label4.set_caption("il reste " + reste + " " + kPhraseChUtiBons);
  Label5.set_caption(reste);
  // The test is made before the use is recorded, so 1 left means that the use about to be
  // validated is the last one. With 0 left there is no warning.
  const bool derniere = g.bon.utilisations_restantes == 1;
  Label9.set_visible(derniere);
  Shape1.set_visible(derniere);
  Label7[0].set_caption(g.bon.date_emission);
  Label7[1].set_caption(g.bon.date_echeance);
  Label7[2].set_caption("(Non reliée à un compte client)");
  if (g.bon.numero_client != 0) {
    Label7[2].set_caption(nom_client_ch_uti_bons(g.bon.numero_client));
    photo_ch_uti_bons(*this, g.bon.numero_client);
  }
  // The movements file stays open as long as the form. valide and sortie_sans close it before
  // unloading, and reinitialise opens it again when it fails after trying to archive, because the
  // form then stays on screen.
  avoir_mod::ouvre_cartes_paiement();
  g1.set_height(kHauteurHistoChUtiBons);
  if (vue_) {
    bouton_prog::affiche_bouton_prog(*this, "000:010:Raz");
    g1.set_height(kHauteurHistoVueChUtiBons);
    Label11.set_visible(true);
    affiche_historique();
  }
}

void ch_uti_bons::bouton(int i) {
  switch (i) {
    case 0: if (vue_) reinitialise(); break;
    case 1: demande_sortie(); break;
    case 2: affiche_historique(); break;
    case 3: valide_sans_ticket(); break;
    case 4: valide_avec_ticket(); break;
    default: break;
  }
}

void ch_uti_bons::zone(int k) {
  switch (k) {
    case 0: valide_avec_ticket(); break;
    case 1: valide_sans_ticket(); break;
    case 2: affiche_historique(); break;
    case 3: demande_sortie(); break;
    default: break;
  }
}

void ch_uti_bons::form_key_press(int& key_ascii) {
  // Escape follows the same path as "Fin", question included. Setting the key to 0 marks it as
  // consumed.
  if (key_ascii == ui::vbKeyEscape) {
    key_ascii = 0;
    demande_sortie();
  }
}

// One movement line stands for one use. The count in g.bon is left as it is, so a failed append
// has nothing to undo here.
bool ch_uti_bons::valide_histo() {
  std::string erreur;
  const enr_mouvement_stock m = avoir_mod::mouvement_carte(g.bon.code, "  ", 0, g.rang_client_ticket, "");
  if (avoir_mod::ajoute_mouvement(m, erreur)) return true;
  boite_message::message("L'utilisation de cette carte n'a pas pu être enregistrée, elle n'est pas décomptée : " +
                         erreur);
  return false;
}

void ch_uti_bons::valide(const char* reponse) {
  // The use is recorded before the answer is set. When recording fails the form stays open with no
  // "OK:" answer, and the user can try again or leave.
  if (vue_ || !valide_histo()) return;
  g.texte_travail = reponse;
  avoir_mod::fichier_cartes_paiement().close();
  unload();
}

void ch_uti_bons::valide_sans_ticket() { valide("OK:N"); }
void ch_uti_bons::valide_avec_ticket() { valide("OK:I"); }

void ch_uti_bons::sortie_sans() {
  g.texte_travail.clear();
  avoir_mod::fichier_cartes_paiement().close();
  unload();
}

void ch_uti_bons::demande_sortie() {
  // A card with no uses left has nothing to count down, so it closes without a question. Otherwise
  // any answer but 6 keeps the form open.
  if (g.bon.utilisations_restantes != 0) {
    boite_message::message("ON|Attention, vous sortez sans valider le décompte confirmez ?", 4);
    if (g.msg_reponse != 6) return;
  }
  sortie_sans();
}

// The grid is rebuilt from the movements file at each call, so asking for the history twice does
// not double its lines.
void ch_uti_bons::affiche_historique() {
  Frame1.move(510, 300);
  g1.clear();
  g1.set_fixed_cols(0);
  g1.set_fixed_rows(1);
  g1.set_cols(4);
  g1.set_rows(kLignesHistoChUtiBons + 1);
  const int largeurs[] = {1400, 900, 800};
  const char* titres[] = {"Date", "Heure", "Code", "Client"};
  // The customer column takes what the others leave: with a width of 12960, 280 is held back and
  // 3100 goes to the first three, which leaves 9580. The later max keeps a narrower grid from
  // giving a negative width.
  int reste = g1.width() - 280;
  for (int c = 0; c < 3; ++c) {
    g1.set_col_width(c, largeurs[c]);
    g1.set_col_alignment(c, ui::flexAlignCenterCenter);
    reste -= largeurs[c];
  }
  g1.set_col_width(3, std::max(0, reste));
  g1.set_col_alignment(3, ui::flexAlignLeftCenter);
  for (int c = 0; c < 4; ++c) {
    g1.set_text_matrix(0, c, titres[c]);
    g1.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
  }
  // Names are cached by customer number, so a customer's record is read once however many lines
  // carry it. An empty name is cached too.
  std::map<int32_t, std::string> noms;
  auto raye = [this](int j) {
    for (int c = 0; c < 4; ++c) g1.set_cell_picture(j, c, ressources().lisbar[j % 2].picture());
  };
  int j = 0;
  for (const enr_mouvement_stock& m : avoir_mod::lit_mouvements()) {
    if (m.reference_article != g.bon.code) continue;
    ++j;
    // Row 0 holds the titles, so the first use goes to row 1. The grid starts with 101 rows; the
    // 101st use raises it to 201 before its cells are written.
    if (j >= g1.rows()) g1.set_rows(j + kLignesHistoChUtiBons);
    g1.set_text_matrix(j, 0, m.date_mouvement);
    g1.set_text_matrix(j, 1, m.heure_mouvement);
    g1.set_text_matrix(j, 2, txt::left(m.emplacement, 2));
    std::string client = "(Non identifié)";
    // In card movements this field holds a customer number, whatever its name says, and 0 means
    // that no customer was identified.
    if (m.poste_ou_suivant != 0) {
      auto it = noms.find(m.poste_ou_suivant);
      if (it == noms.end()) it = noms.emplace(m.poste_ou_suivant, nom_client_ch_uti_bons(m.poste_ou_suivant)).first;
      client = it->second;
    }
    g1.set_text_matrix(j, 3, client);
    raye(j);
  }
  // With 3 uses, rows 4 to 25 are striped while empty. With 25 or more the loop does nothing.
  for (int r = j + 1; r <= kLignesRayeesChUtiBons; ++r) raye(r);
  Frame1.set_visible(true);
  g1.set_visible(true);
  Label10.set_visible(true);
}

void ch_uti_bons::reinitialise() {
  boite_message::message("ON|Confirmez la réinitialisation de cette carte ?", 4);
  if (g.msg_reponse != 6) return;
  set_mouse_pointer(11);
  const enr_bon carte = g.bon;  // opening the card files reloads g.bon with their header
  // The kind is found before anything changes: without it the card and its history stay whole.
  enr_type_bon type;
  bool trouve = false;
  if (boncadomod::ouvre_bons_cadeaux()) {
    recfile::File& types = boncadomod::fichier_types_bons();
    const int32_t n = types.count() == 0 ? 0 : enr_type_bon::read(types, 1).nb_fiches;
    // Record 1 is the header holding the number of kinds, so kind k is record k + 1. The second
    // bound stops the loop when the header announces more kinds than the file holds. The first
    // kind sharing the card's first five characters wins.
    for (int32_t k = 1; k <= n && k + 1 <= types.count() && !trouve; ++k) {
      type = enr_type_bon::read(types, k + 1);
      trouve = txt::left(type.reference, 5) == txt::left(carte.code, 5);
    }
  }
  // Restored whether or not a kind was found, so the refusal below also leaves the form on its own
  // card.
  g.bon = carte;
  if (!trouve) {
    set_mouse_pointer(0);
    boite_message::message("Aucun type de carte ne correspond à cette carte : elle n'est pas réinitialisée.");
    return;
  }
  std::string erreur;
  // Archiving comes before the refill, so a card is not refilled while its old uses still stand in
  // its history. A failure here leaves the card record untouched.
  if (!avoir_mod::archive_mouvements(carte.code, erreur)) {
    set_mouse_pointer(0);
    boite_message::message("Les utilisations de cette carte n'ont pas pu être archivées, elle n'est pas "
                           "réinitialisée : " + erreur);
    avoir_mod::ouvre_cartes_paiement();
    return;
  }
  // The card is read again under the lock of its file, so that only the refilled fields change.
  recfile::File& bons = boncadomod::fichier_bons();
  bool ecrite = false;
  {
    const recfile::File::Lock verrou = bons.lock();
    // Card numbers start at 1 and record 1 is the header, so card 7 is record 8. Without the lock,
    // or outside that range, nothing is written and ecrite stays false.
    if (verrou.owns() && g.num_bon >= 1 && g.num_bon + 1 <= bons.count()) {
      enr_bon c = enr_bon::read(bons, g.num_bon + 1);
      // A kind with value 0 leaves the balance as it was, while the uses left are replaced in
      // every case.
      if (type.valeur != 0) c.solde = type.valeur;
      c.utilisations_restantes = type.utilisations_max;
      c.etat = 0;
      const dates::Date auj = dates::now().date;
      c.date_emission = dates::format(auj);
      // Validity runs from the day of the reset: with 30 days, a card reset on 1 March gets 31
      // March.
      c.date_echeance = dates::format(dates::add_days(auj, type.jours_validite));
      // Sub-fields 100 and 101 are one character each, which is why the number below is cut to its
      // first digit. detacartep reads them back as the "Réutilisable" and "Compte client
      // obligatoire" statuses.
      ecrit_sous_champ(c.zone_bon, {100, 1}, lit_sous_champ(type.zone_type, {100, 1}));
      ecrit_sous_champ(c.zone_bon, {101, 1}, txt::left(formate_montant(type.compte_client_requis, "0"), 1));
      ecrite = c.write(bons, g.num_bon + 1) && bons.flush();
      // g.bon takes the new values after both write and flush succeed, so memory does not show a
      // refill that the file refused.
      if (ecrite) g.bon = c;
    }
  }
  set_mouse_pointer(0);
  if (!ecrite) {
    boite_message::message("La carte n'a pas pu être réinitialisée dans le fichier des cartes : " +
                           (bons.error().empty() ? std::string("carte introuvable") : bons.error()) +
                           ". Ses utilisations sont archivées, recommencez la remise à zéro.");
    avoir_mod::ouvre_cartes_paiement();
    return;
  }
  boite_message::message("Carte réinitialisée !");
  // A reset is not a use, so the form leaves with the empty answer.
  sortie_sans();
}
