/*
 * Runs the dialog that gives an order its customer and its delivery time or date. Opening fills
 * the boxes from the order zones in g.fiche_facture or from the customer attached to the sale, and
 * both validating and cancelling hand them back to those zones. The caption of Label17 is the only
 * record of which customer is loaded: loading a customer sets it, clearing empties it, and the
 * history and the rewriting of the card depend on it. Buttons and function keys lead to the same
 * methods, and those that end the dialog set ferme_ before unloading.
 */
#include "till/customer_tools/cclicom.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/customers/colonnes_grille.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_CLI.h"
#include "common/dialogs/ch_date.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/keypads/pave_tactile.h"
#include "common/peripherals/icc.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "common/tillservices/CAISSE_services.h"
#include "till/customer_tools/dialogue_client.h"

namespace {

using boite_message::message;
using etapes::etape;
using ui::ControlDef;
using ui::Kind;

// Limit of the order's information once the notes are joined to it; the typing limit below applies
// to each box separately.
constexpr int longueur_information_cclicom = 30;
constexpr int saisie_max_cclicom = 30;
constexpr int minutes_jour_cclicom = 24 * 60;
constexpr int switch_notes_cclicom = 81;
// Function keys have consecutive codes, so F11 is F1 plus 10.
constexpr int touche_f11_cclicom = ui::vbKeyF1 + 10;
// Yellow marks the notes as open to typing, red as locked.
constexpr ui::Colour jaune_cclicom = ui::rgb(255, 255, 192);
constexpr ui::Colour rouge_cclicom = ui::rgb(255, 192, 192);

constexpr ui::FontDef legende_cclicom = {"Arial", 9.75, true};
constexpr ui::FontDef saisie_cclicom = {"Arial", 11};
constexpr ui::Style texte_cclicom{.transparent = true};
constexpr ui::Style boite_cclicom{.border_style = 1, .max_length = saisie_max_cclicom};

// One row of the form: a caption and its box. The box starts 30 twips higher and is 30 taller, so
// both end level: at y 900 the caption spans 900 to 1245 and the box 870 to 1245.
#define LIGNE_CCLICOM(i, libelle, texte, y)                                                                 \
  ControlDef{"Label1", (i), Kind::label, 360, (y), 2280, 345, libelle, legende_cclicom, "", texte_cclicom}, \
      ControlDef {                                                                                          \
    texte, 0, Kind::text_box, 2700, (y)-30, 5400, 375, "", saisie_cclicom, "", boite_cclicom                \
  }
// A button is three stacked controls sharing one index: background, icon and caption. The icon is
// centred, (1095 - 495) / 2 = 300. All three start hidden, and load shows them through
// affiche_bouton_prog, so a button that is not offered simply stays invisible.
#define BOUTON_CCLICOM(i, x, y)                                                                               \
  ControlDef{"bt_prog", (i), Kind::image, (x), (y), 1095, 1095, "", {}, "", {.visible = false}},              \
      ControlDef{"im_prog", (i), Kind::image, (x) + 300, (y) + 90, 495, 495, "", {}, "", {.visible = false}}, \
      ControlDef {                                                                                            \
    "li_prog", (i), Kind::label, (x) + 30, (y) + 690, 1035, 255, "", {"Arial", 9.75, true}, "", {             \
      .visible = false, .alignment = ui::vbCenter, .transparent = true                                        \
    }                                                                                                         \
  }

// Top of the button row. The "F2" label sits 1110 below it, just clear of the 1095-high buttons.
constexpr int haut_boutons_cclicom = 7020;

constexpr auto ecran_cclicom = std::to_array<ControlDef>({
    {"Label3", 0, Kind::label, 360, 300, 14160, 420, "", {"Arial", 12, true}, "",
     {.alignment = ui::vbCenter, .transparent = true}},
    LIGNE_CCLICOM(0, " NOM", "Text1", 900),
    LIGNE_CCLICOM(1, " Adresse", "Text2", 1350),
    LIGNE_CCLICOM(2, " Adresse", "Text3", 1800),
    LIGNE_CCLICOM(3, " Code + Ville", "Text4", 2250),
    LIGNE_CCLICOM(4, " Téléphone ", "Text7", 2700),
    LIGNE_CCLICOM(5, " Informations", "Text5", 3150),
    {"Label8", 0, Kind::label, 2700, 3570, 5400, 450,
     "Cette zone est spécifique à la commande et n'est pas enregistrée sur la fiche client", {"Arial", 8.25, false, true},
     "", {.transparent = true, .word_wrap = true}},
    {"Frame1", 0, Kind::frame, 360, 4140, 7740, 1140, "Heure de livraison ou Enlèvement prévue ", legende_cclicom},
    {"Image1", 0, Kind::image, 2880, 4530, 480, 480, "", {}, "", {.stretch = true}},
    {"Text6", 0, Kind::text_box, 3500, 4560, 1500, 435, "", {"Arial", 12, true}, "",
     {.alignment = ui::vbCenter, .border_style = 1, .max_length = 18}},
    {"Image2", 0, Kind::image, 5120, 4530, 480, 480, "", {}, "", {.stretch = true}},
    {"Check1", 0, Kind::check_box, 360, 5460, 7740, 375, "Imprimer le bloc note sur la commande", legende_cclicom},
    {"Label16", 0, Kind::label, 360, 5940, 7740, 300, "", {"Arial", 8.25}, "", texte_cclicom},
    {"Label15", 0, Kind::label, 360, 6420, 1500, 345, " Fiche N°", legende_cclicom, "", texte_cclicom},
    {"Label17", 0, Kind::label, 1920, 6390, 1200, 375, "", saisie_cclicom, "", {.border_style = 1}},
    {"Label12", 0, Kind::label, 3360, 6420, 1500, 345, " Badge ou N°", legende_cclicom, "", texte_cclicom},
    {"Text14", 0, Kind::text_box, 4920, 6390, 3180, 375, "", saisie_cclicom, "", boite_cclicom},
    {"Label13", 0, Kind::label, 8400, 900, 6120, 345, "Bloc - Notes", legende_cclicom, "", texte_cclicom},
    {"Text15", 0, Kind::text_box, 8400, 1260, 6120, 1800, "", saisie_cclicom, "",
     {.border_style = 1, .multi_line = true, .scroll_bars = 2, .max_length = 250}},
    {"Label14", 0, Kind::label, 8400, 3240, 6120, 345, "Dernières Commandes", legende_cclicom, "",
     {.alignment = ui::vbCenter, .transparent = true}},
    {"g1", 0, Kind::grid, 8400, 3600, 6120, 3180, "", {"Arial", 9}},
    {"Label19", 0, Kind::label, 5400, haut_boutons_cclicom + 1110, 1095, 255, "F2", {"Arial", 8.25, true}, "",
     {.visible = false, .alignment = ui::vbCenter, .transparent = true}},
    BOUTON_CCLICOM(2, 360, haut_boutons_cclicom),
    BOUTON_CCLICOM(4, 1620, haut_boutons_cclicom),
    BOUTON_CCLICOM(5, 2880, haut_boutons_cclicom),
    BOUTON_CCLICOM(6, 4140, haut_boutons_cclicom),
    BOUTON_CCLICOM(3, 5400, haut_boutons_cclicom),
    BOUTON_CCLICOM(1, 12180, haut_boutons_cclicom),
    BOUTON_CCLICOM(0, 13440, haut_boutons_cclicom),
});

#undef LIGNE_CCLICOM
#undef BOUTON_CCLICOM

constexpr auto table_cclicom = pave_tactile::table_ecran(ecran_cclicom, std::array<ControlDef, 0>{});

// The order fixes the column numbers 0 to 3 that affiche_histo writes to, and the count must agree
// with set_cols in init_tableau.
constexpr std::array<colonnes_grille::Colonne, 4> colonnes_cclicom{{
    {"Date", 1300, ui::flexAlignCenterCenter},
    {"Produits", 0, ui::flexAlignLeftCenter},
    {"Nb", 800, ui::flexAlignRightCenter},
    {"Prix", 1100, ui::flexAlignRightCenter},
}};

// Tested both when the button is shown and when the command runs, because F2 reaches the command
// even while the button is hidden.
bool sur_place_offert_cclicom() { return txt::val(CAIS_INI::lit_parametre(2040)) != 0; }

}  // namespace

// Reads the hours at characters 1-2 and the minutes at 4-5, so heure needs two-digit hours.
// "23:58" with "5" gives 1443 minutes, read as 3, so "00:03". "00:02" with "-5" gives -3; C++
// keeps the sign in the remainder, hence the added day: 1437, so "23:57".
std::string cclicom::calcul_heure(const std::string& heure, const std::string& delai) {
  const double minutes = 60 * txt::val(txt::mid(heure, 1, 2)) + txt::val(txt::mid(heure, 4, 2)) +
                         txt::nombre_saisi(delai).value_or(0);
  // Past midnight, or before it, the time is read within the day.
  const long m = ((std::lround(minutes) % minutes_jour_cclicom) + minutes_jour_cclicom) % minutes_jour_cclicom;
  // The zero padding keeps the fixed positions, so the result can be passed in again at the next
  // click on an arrow.
  return txt::zeros(m / 60, 2) + ":" + txt::zeros(m % 60, 2);
}

cclicom::cclicom() : ui::Form("cclicom") {
  // The form sees the keys before the focused box does, which form_key_down relies on.
  set_key_preview(true);
  // One handler serves the three stacked controls of each button, so a click on the icon or the
  // caption acts like one on the background.
  auto bouton = [this](int i) {
    switch (i) {
      case 0: valide_saisie(); break;
      case 1: annule_saisie(); break;
      case 2: recherche_client(); break;
      case 3: commande_sur_place(); break;
      case 4: importe_transfert(); break;
      case 5: efface_zones(); break;
      case 6: demande_historique(); break;
      default: break;
    }
  };
  bt_prog.on_click = bouton;
  im_prog.on_click = bouton;
  li_prog.on_click = bouton;
  Image1.on_click = [this] { Text6.set_text(calcul_heure(Text6.text(), "-5")); };
  Image2.on_click = [this] { Text6.set_text(calcul_heure(Text6.text(), "5")); };
  Text6.on_click = [this] { choisit_date(); };
  dialogue_client::branche_saisie_rapide(Text14, [this](int32_t n) { decod_fiche(n); });
  dialogue_client::branche_clavier({
      {&Text1, "Entrez le nom ?|"},         {&Text2, "Adresse ?|"},
      {&Text3, "Adresse ?|"},               {&Text4, "Code postal et la ville ?|"},
      {&Text5, "Entrez une information ?|"}, {&Text7, "Téléphone ?|"}});
}

void cclicom::load() {
  lus_ = m_switchi::Lus();
  move(left(), top(), 14880, 8760);
  apply(table_cclicom);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Image1, &Text6, &Image2}) c->set_holder(&Frame1);
  // "#L#Commande|Livraison" gives the caption "Commande" and the heading "Livraison". Without a
  // "|" the heading repeats the caption, and a blank caption becomes "Commande en cours".
  std::string titre = g.titre_dialogue;
  if (txt::starts_with(titre, "#L#")) titre = titre.substr(3);
  const std::vector<std::string> parties = txt::split(titre, "|");
  set_caption(parties.empty() || txt::trim(parties[0]).empty() ? std::string("Commande en cours") : parties[0]);
  Label3.set_caption(parties.size() > 1 ? parties[1] : caption());
  etape([this] { gesecra::place_cadre_fin(*this); });
  etape([this] { gesecra::centre_premier_plan(*this); });
  etape([this] { gesecra::applique_couleurs(*this); });
  for (std::string_view b : {"000:108:Fin", "001:129:Annuler", "002:127:Recherc.", "004:076:Import", "005:133:Effacer",
                             "006:140:Historic"})
    etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  if (sur_place_offert_cclicom()) {
    etape([this] { bouton_prog::affiche_bouton_prog(*this, "003:144:Sur place"); });
    Label19.set_visible(true);
  }
  ferme_ = false;

  const enr_fiche& f = g.fiche_facture;
  // The attached customer's card is read only when the order has no name yet, so an order already
  // filled in keeps its own details. In that case, or when no card comes back, Label17 stays empty
  // and validating rewrites no card.
  const std::optional<enr_fiche> client =
      txt::trim(f.nom).empty() && g.rang_client_ticket != 0 ? dialogue_client::fiche_client_numero(g.rang_client_ticket)
                                                            : std::nullopt;
  const enr_fiche& source = client ? *client : f;
  dialogue_client::remplit(boites(), source);
  Label16.set_caption(txt::rtrim(source.zone_identite));
  Label17.set_caption(client ? std::to_string(g.rang_client_ticket) : "");
  Text15.set_text(client ? txt::trim(client->bloc_notes) : "");
  if (client) g.fiche_facture.code = client->code;
  // The notes belong to the customer's card, so at opening they are locked when no card was
  // loaded.
  notes_modifiables(client.has_value());

  etape([this] {
    icc& r = ressources();
    Image1.set_picture(r.p11[25].picture());
    Image2.set_picture(r.p11[26].picture());
  });
  // The arrows move by minutes and mean nothing for a date, so they are hidden and Text6 widens
  // over the right one's place. It starts empty and is filled by a click, through choisit_date.
  if (g.option_commandes != 0) {
    Frame1.set_caption("Date de livraison théorique à la date du :");
    Image1.set_visible(false);
    Image2.set_visible(false);
    Text6.move(3500, Text6.top(), 3000, Text6.height());
    Text6.set_text("");
  } else {
    // At 18:50 with a delay of 20, the box proposes "19:10".
    Text6.set_text(calcul_heure(dates::hour_minute(dates::now()), CAIS_INI::lit_parametre(72)));
  }
  Check1.set_value(m_switchi::lit_switch(switch_notes_cclicom) != 0 ? 1 : 0);
  init_tableau();
  if (g.option_commande_auto == 1) recherche_client();
  // Comes after the automatic search so that a name from the zones, the card or the picker wins.
  // Otherwise the order gets a dated name such as "Client :07/03 18:50".
  if (txt::trim(Text1.text()).empty()) {
    const dates::DateTime t = dates::now();
    Text1.set_text("Client :" + txt::zeros(t.date.day, 2) + "/" + txt::zeros(t.date.month, 2) + " " +
                   dates::hour_minute(t));
  }
  Text1.set_focus();
}

void cclicom::notes_modifiables(bool oui) {
  Text15.set_locked(!oui);
  Text15.set_back_colour(oui ? jaune_cclicom : rouge_cclicom);
}

// An empty caption reads as 0, which the callers take as no customer loaded.
int32_t cclicom::client_charge() const { return static_cast<int32_t>(txt::val(Label17.caption())); }

// Also called before each history to wipe the previous customer's rows. Row 0 is the header, so
// the lines use rows 1 to lignes_historique.
void cclicom::init_tableau() {
  g1.clear();
  g1.set_cols(4);
  g1.set_fixed_cols(0);
  g1.set_fixed_rows(1);
  g1.set_rows(lignes_historique + 1);
  colonnes_grille::pose(g1, colonnes_cclicom, 1);
}

// Does nothing in time mode. The date goes to ch_date and comes back through g.texte_travail,
// which is then cleared because the same global carries the cancel mark when this dialog ends.
void cclicom::choisit_date() {
  if (g.option_commandes == 0) return;
  g.texte_travail = Text6.text();
  g.date_proposee = Text6.text();
  ui::the<ch_date>().show_modal();
  Text6.set_text(g.texte_travail);
  g.texte_travail.clear();
}

void cclicom::recherche_client() {
  if (const int32_t n = dialogue_client::choisit_client(); n > 0) decod_fiche(n);
}

void cclicom::decod_fiche(int32_t n) {
  // When no card comes back, Label17 keeps the previous number. It changes only after a successful
  // read, since validating rewrites the card it names.
  const std::optional<enr_fiche> c = dialogue_client::decode(n, boites());
  if (!c) return;
  Label17.set_caption(std::to_string(n));
  Text14.set_focus();
  Label16.set_caption(txt::rtrim(c->zone_identite));
  Text15.set_text(txt::trim(c->bloc_notes));
  notes_modifiables(true);
}

void cclicom::importe_transfert() { dialogue_client::importe_transfert(boites()); }

// The order is positional: name, three address lines, information, telephone. All are text boxes,
// so swapping two would still compile and would put the data in the wrong zones.
dialogue_client::Boites cclicom::boites() { return {Text1, Text2, Text3, Text4, Text5, Text7}; }

void cclicom::efface_zones() {
  message("ON|Confirmez l'effacement des zones de la fiche ?", 4);
  if (g.msg_reponse != 6) return;
  // Detaches the customer as well as emptying the boxes; otherwise validating next would write the
  // blank fields over that customer's card.
  Label17.set_caption("");
  for (ui::TextBox* t : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text7, &Text15}) t->set_text("");
  notes_modifiables(true);
}

void cclicom::commande_sur_place() {
  if (!sur_place_offert_cclicom()) return;
  Text1.set_text("(Sur Place)");
  // With false the loaded customer's card is left alone; with true it would be renamed "(Sur
  // Place)".
  valide(false);
}

void cclicom::demande_historique() {
  if (client_charge() == 0) {
    message("Ce client n'est pas dans le fichier !");
    return;
  }
  affiche_histo();
}

// Walks the journal backwards so that the newest lines come first and each ticket's total is met
// before its lines. With two sales then a "T" line whose quantity is 42, the "T" sets choisi for
// customer 42, and both sales are listed until the next "T" decides again.
void cclicom::affiche_histo() {
  init_tableau();
  if (!CAISSE::ouvre_journal()) {
    message("Le journal des ventes ne peut pas être ouvert : " + CAISSE::erreur_journal());
    return;
  }
  const int32_t client = client_charge();
  recfile::File& journal = CAISSE::fichier_journal();
  const int decimales = CAISSE::decimales_format(g.format_montant);
  int ligne = 0;
  // Starts false, so lines after the last total, which belong to no totalled ticket, are not
  // listed.
  bool choisi = false;
  std::string derniere_date;
  for (long k = CAISSE::nombre_lignes_journal(); k >= 1 && ligne < lignes_historique; --k) {
    const enr_journal_ventes l = enr_journal_ventes::read(journal, k + 1);
    // A ticket's lines precede its total line, whose quantity holds the ticket's customer.
    if (l.type == "T") {
      choisi = std::lround(l.quantite) == client;
      continue;
    }
    // Lines without a reference are passed over before the row counter moves, so they leave no gap
    // in the grid.
    if (!choisi || txt::trim(l.reference).empty()) continue;
    ++ligne;
    // The date is written only on the first row of a run of equal dates.
    if (l.date != derniere_date) {
      g1.set_text_matrix(ligne, 0, l.date);
      derniere_date = l.date;
    }
    g1.set_text_matrix(ligne, 1, txt::rtrim(txt::left(l.libelle, 20)));
    g1.set_text_matrix(ligne, 2, money::text(l.quantite, 2));
    g1.set_text_matrix(ligne, 3, money::text(l.montant, decimales));
  }
}

// The order zones from the boxes; with `client`, the loaded customer's card rewritten too. False
// when the card could not be written (the message box told why): the dialog stays.
bool cclicom::valide(bool client) {
  // 0 means that no card is to be rewritten, either because the caller asked for that or because
  // no customer is loaded.
  const int32_t n = client ? client_charge() : 0;
  if (n > 0) {
    // The card is written before anything else, so on failure the order zones and the switch are
    // untouched and the user can try again. The information box is not copied to the card, as it
    // concerns this order only.
    const auto modif = GES_CLI::modifie_fiche_client(n, [&](enr_fiche& c) {
      c.nom = txt::trim(Text1.text());
      c.adresse_1 = txt::trim(Text2.text());
      c.adresse_2 = txt::trim(Text3.text());
      c.adresse_3 = txt::trim(Text4.text());
      c.bloc_notes = txt::trim(Text15.text());
      c.telephone = txt::trim(Text7.text());
      return true;
    });
    if (modif == GES_CLI::Modification::echec) return false;
  }
  enr_fiche& f = g.fiche_facture;
  dialogue_client::rend(boites(), f);
  std::string information = txt::trim(Text5.text());
  const std::string notes = txt::trim(Text15.text());
  // "Sans sel" with the notes "Porte B" becomes "Sans sel-Porte B". The information comes first,
  // so the cut to 30 characters takes the end of the notes.
  if (Check1.value() != 0 && !notes.empty()) information = information.empty() ? notes : information + "-" + notes;
  f.zone_06 = txt::left(information, longueur_information_cclicom);
  f.remise = Text6.text();
  f.telephone = Text7.text();
  f.zone_identite = Label16.caption();
  lus_.ecrit_switch(switch_notes_cclicom, Check1.value() != 0 ? 1 : 0);
  // A failure to save this preference is only reported; the order is still validated.
  if (!m_switchi::sauve_switchs()) message("Le choix d'imprimer le bloc-notes n'a pas pu être enregistré.");
  ferme_ = true;
  unload();
  return true;
}

void cclicom::valide_saisie() { valide(true); }

void cclicom::rend_annulation() {
  enr_fiche& f = g.fiche_facture;
  dialogue_client::rend(boites(), f);
  f.remise = Text6.text();
  f.zone_identite = Label16.caption();
  g.texte_travail = "##ANNUL##";
}

void cclicom::annule_saisie() {
  // Hands the fields back while the boxes still exist, before unload. Neither the customer's card
  // nor the saved switch is written on this path.
  rend_annulation();
  ferme_ = true;
  unload();
}

void cclicom::form_key_down(int& key_code, int shift) {
  (void)shift;
  // Escape validates here, like F11 and F12; it does not cancel. Setting key_code to 0 before
  // acting keeps the key from also reaching the focused box.
  switch (key_code) {
    case ui::vbKeyEscape:
    case touche_f11_cclicom:
    case ui::vbKeyF12: key_code = 0; valide_saisie(); break;
    case ui::vbKeyF1: key_code = 0; recherche_client(); break;
    case ui::vbKeyF1 + 1: key_code = 0; commande_sur_place(); break;
    case ui::vbKeyF1 + 2: key_code = 0; importe_transfert(); break;
    case ui::vbKeyF1 + 3: key_code = 0; efface_zones(); break;
    default: break;
  }
}

void cclicom::query_unload(int& cancel, int mode) {
  (void)cancel;
  // Closed by its window's close box: as "Annuler".
  if (mode == ui::vbFormControlMenu && !ferme_) rend_annulation();
}
