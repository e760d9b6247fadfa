/*
 * Shows one consignment record on a form and writes the edited fields back to it. load sets up the
 * frame, the buttons and the family lists, then affiche copies the record into the controls; the
 * lists must be filled first, since affiche selects entries in them. Both writes go through
 * depocc::modifie_article_depot with a function that changes the record handed to it, and the form
 * closes once that call has succeeded. Saving and cancelling a sale share ecrit. The record comes
 * from g.rang_depot, read again at each access, so it must not change while the form is open.
 */
#include "till/article_tools/fidepot.h"

#include <array>
#include <vector>

#include "common/articles/depocc.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/GES_CLI.h"
#include "common/dialogs/ch_date.h"
#include "common/dialogs/doubleoui.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/keypads/calculatrice.h"
#include "common/stores/CAIS_INI.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr ui::FontDef kLegendeFidepot{"Arial", 9, true};
constexpr ui::FontDef kSaisieFidepot{"Arial", 11, true};
constexpr ui::FontDef kAideFidepot{"Arial", 8};
constexpr ui::Style kCaseFidepot{.border_style = 1};
constexpr ui::Style kAideStyleFidepot{.word_wrap = true};

// Text-zone spans of a consignment record (characters, from 1).
constexpr int kEcheanceFidepot = 1;
// Characters 11 to 25 hold the customer code, read by affiche. copie_fiche leaves this span and
// the payment date at 26 to 35 alone, so both survive a save.
constexpr int kDeposantFidepot = 11;
constexpr int kPaiementFidepot = 26;
// Three zones of 20 characters: 40 to 59, 60 to 79 and 80 to 99. They touch, so moving or widening
// one would overwrite its neighbour. Their order is that of Text13, Text12 and Text8, from left to
// right on the form.
constexpr std::array<int, 3> kZonesLibresFidepot = {40, 60, 80};

// The table is built at the first call and kept for later ones. Label1 uses the indexes 0 to 19,
// some through `legende` and some pushed directly, so a new caption needs a number that neither
// way has taken.
const std::vector<ControlDef>& table_fidepot() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v;
    X_CAIS_22::ajoute_places_cadre(v);
    auto legende = [&](int i, int gauche, int haut, int largeur, std::string_view texte) {
      v.push_back({"Label1", i, Kind::label, gauche, haut, largeur, 300, texte, kLegendeFidepot});
    };
    auto saisie = [&](std::string_view nom, int gauche, int haut, int largeur) {
      v.push_back({nom, 0, Kind::text_box, gauche, haut, largeur, 420, "", kSaisieFidepot});
    };
    legende(0, 720, 660, 3840, " Référence");
    v.push_back({"lab_reference", 0, Kind::label, 720, 960, 3840, 420, "", kSaisieFidepot, "", kCaseFidepot});
    legende(1, 4800, 660, 2400, "Référence Rapide :");
    v.push_back({"lab_rapide", 0, Kind::label, 4800, 960, 2400, 420, "", kSaisieFidepot, "", kCaseFidepot});
    v.push_back({"Label1", 2, Kind::label, 7440, 660, 4440, 720,
                 "Saisissez cette référence dans la caisse pour vendre direcement l'article ", kAideFidepot, "",
                 kAideStyleFidepot});
    v.push_back({"Label1", 3, Kind::label, 720, 1440, 11160, 300,
                 "La référence pourra être imprimée sur des étiquettes codes barres pour être collées sur les "
                 "articles ",
                 kAideFidepot, "", kAideStyleFidepot});
    legende(4, 720, 1860, 7920, " Désignation");
    saisie("Text1", 720, 2160, 7920);
    v.push_back({"Label1", 5, Kind::label, 720, 2640, 7920, 300,
                 "Vous pourrez utiliser la désignation pour rechercher  l'article dans la caisse ", kAideFidepot, "",
                 kAideStyleFidepot});
    legende(6, 8880, 1860, 3000, " Client");
    v.push_back({"lab_client", 0, Kind::label, 8880, 2160, 3000, 780, "", kLegendeFidepot, "",
                 {.border_style = 1, .word_wrap = true}});
    legende(7, 720, 3120, 3840, " Famille");
    v.push_back({"Combo1", 0, Kind::combo_box, 720, 3420, 3840, 420, "", kSaisieFidepot});
    legende(8, 4800, 3120, 1920, " Prix Vente");
    saisie("Text2", 4800, 3420, 1920);
    legende(9, 6840, 3120, 1920, " % Reversem.");
    saisie("Text3", 6840, 3420, 1920);
    legende(10, 8880, 3120, 1440, " Prix Achat");
    saisie("Text4", 8880, 3420, 1440);
    legende(11, 10440, 3120, 1440, " Dernier Prix");
    saisie("Text6", 10440, 3420, 1440);
    legende(12, 720, 4020, 1800, " Date Achat");
    saisie("Text5", 720, 4320, 1800);
    legende(13, 2640, 4020, 1920, " Echéance");
    saisie("Text7", 2640, 4320, 1920);
    v.push_back({"Check1", 0, Kind::check_box, 4800, 4020, 3960, 300, "Exonération de la TVA (achat)",
                 kLegendeFidepot});
    v.push_back({"Combo2", 0, Kind::combo_box, 4800, 4320, 3960, 420, "", kSaisieFidepot});
    v.push_back({"Label1", 14, Kind::label, 8880, 4020, 3000, 720,
                 "Validez la case et sélectionnez la famille exo pour ne pas facturer la tva sur le prix d'achat ",
                 kAideFidepot, "", kAideStyleFidepot});
    // The three captions start empty; affiche fills them from parameters 2035 to 2037, index 0
    // above Text13, 1 above Text12 and 2 above Text8.
    v.push_back({"linb", 0, Kind::label, 720, 4920, 3600, 300, "", kLegendeFidepot});
    saisie("Text13", 720, 5220, 3600);
    v.push_back({"linb", 1, Kind::label, 4440, 4920, 3600, 300, "", kLegendeFidepot});
    saisie("Text12", 4440, 5220, 3600);
    v.push_back({"linb", 2, Kind::label, 8160, 4920, 3720, 300, "", kLegendeFidepot});
    saisie("Text8", 8160, 5220, 3720);
    legende(15, 720, 5820, 1800, " Date de vente");
    saisie("Text9", 720, 6120, 1800);
    legende(16, 2640, 5820, 1920, " Reversement");
    saisie("Text10", 2640, 6120, 1920);
    legende(17, 4800, 5820, 1920, " Date paiement");
    saisie("Text11", 4800, 6120, 1920);
    legende(18, 6840, 5820, 1920, " Borderau");
    v.push_back({"lab_borderau", 0, Kind::label, 6840, 6120, 1920, 420, "", kSaisieFidepot, "", kCaseFidepot});
    bouton_prog::ajoute_place_bouton(v, 0, 720, 6840);
    bouton_prog::ajoute_place_bouton(v, 1, 1980, 6840);
    bouton_prog::ajoute_place_bouton(v, 2, 6480, 6840);
    v.push_back({"Label1", 19, Kind::label, 7680, 6960, 4200, 840,
                 "<<< Si cet article a été rapporté et que vous avez remboursé l'acheteur vous pouvez annuler la "
                 "vente.",
                 kAideFidepot, "", kAideStyleFidepot});
    return v;
  }();
  return t;
}

// Why a write of the consignment file failed, for the message.
std::string echec_fidepot() {
  // The file's own error text is preferred. When it is empty the write was refused without one,
  // and the general wording is given instead.
  const std::string& e = depocc::fichier_depot_vente().error();
  return e.empty() ? "fiche introuvable ou fichier verrouillé" : e;
}

std::string montant_fidepot(double v) { return formate_montant(v, g.format_montant); }

// An amount of the card: "" reads 0; rounded to the amount format. False for a text that is
// no number.
bool lit_montant_fidepot(const ui::TextBox& boite, double& montant) {
  const std::string texte = txt::trim(boite.text());
  if (texte.empty()) {
    montant = 0;
    return true;
  }
  // Without a number `montant` keeps its former value and the caller words the message, since it
  // knows the field's name.
  const std::optional<double> n = txt::nombre_saisi(texte);
  if (!n) return false;
  // The number is formatted and read back, so the record holds the value the card will show at its
  // next opening, with no hidden decimals.
  montant = txt::val(montant_fidepot(*n));
  return true;
}

// Replaces one span of the text zone and keeps the rest. With debut 60 and largeur 20, characters
// 1 to 59 stay, a short value padded with blanks takes 60 to 79, and the old text resumes at 80.
void ecrit_zone_fidepot(std::string& zone, int debut, int largeur, std::string_view valeur) {
  // The padding must come first: on a shorter zone, left would return fewer than debut - 1
  // characters and the value would land too far to the left.
  zone = txt::pad_right(zone, 101);
  zone = txt::left(zone, debut - 1) + txt::pad_right(txt::trim(valeur), largeur) + txt::mid(zone, debut + largeur);
}

}  // namespace

fidepot::fidepot() : Form("fidepot") {
  set_caption("Fiche de depôt");
  set_border_style(0);
  move(left(), top(), 12600, 8580);
  apply(table_fidepot());
  Combo1.set_style(2);  // a family of the list, never a typed text
  Combo2.set_style(2);
  // One handler serves the button's picture and its caption, as both arrays use the same indexes.
  auto bouton = [this](int i) {
    if (i == 0) enregistre_fiche();
    else if (i == 1) efface_fiche();
    else if (i == 2) annule_vente();
  };
  bt_prog.on_click = bouton;
  li_prog.on_click = bouton;
  Text5.on_click = [this] { choisit_date(Text5); };
  Text7.on_click = [this] { choisit_date(Text7); };
}

void fidepot::load() {
  etapes::etape([&] { gesecra::centre_premier_plan(*this); });
  etapes::etape([&] { X_CAIS_22::place_cadre_habillage(*this); });
  etapes::etape([&] { gesecra::applique_couleurs(*this); });
  etapes::etape([&] {
    bouton_prog::affiche_bouton_prog(*this, "000:124:Valider");
    bouton_prog::affiche_bouton_prog(*this, "001:133:Effacer");
    bouton_prog::affiche_bouton_prog(*this, "002:129:Annuler");
  });
  etapes::etape([&] {
    Combo1.clear();
    Combo2.clear();
    for (int i = 0; i < 20; ++i) {
      // Entry i shows the letter 'A' + i and the name in parameter 100 + i, so entry 2 starts with
      // "C" and reads parameter 102. copie_fiche takes the family back from the first character,
      // so the letter has to stay in front.
      const std::string entree =
          std::string(1, static_cast<char>('A' + i)) + " : " + txt::trim(CAIS_INI::lit_parametre(100 + i));
      Combo1.add_item(entree);
      Combo2.add_item(entree);
    }
  });
  etapes::etape([&] { affiche(depocc::lit_article_depot(g.rang_depot)); });
}

void fidepot::affiche(const enr_article_depot& a) {
  lab_reference.set_caption(a.reference);
  Text1.set_text(txt::trim(a.designation));
  Text5.set_text(a.date_depot);
  lab_rapide.set_caption(depocc::code_rapide(a.reference));
  const std::string code = txt::trim(txt::mid(a.zone_texte, kDeposantFidepot, 15));
  // The bare code is the fallback: it stays on show when the code is blank or no customer is found
  // for it.
  std::string deposant = "Code : " + code;
  etapes::etape([&] {
    const int32_t n = code.empty() ? -1 : GES_ART::cherche_client_code(code);
    if (n <= 0) return;
    const enr_fiche client = GES_CLI::lit_fiche_client(n);
    deposant = txt::trim(client.nom) + " " + txt::trim(client.adresse_3);
  });
  lab_client.set_caption(deposant);
  for (int i = 0; i < 3; ++i) linb[i].set_caption(txt::trim(CAIS_INI::lit_parametre(2035 + i)) + " ");
  // 'A' is 65, so "C" selects entry 2. An empty code gives -1 and a letter after "T" gives 20 or
  // more; both fail the range test and select nothing.
  const int famille = txt::left(a.code_famille, 1).empty() ? -1 : static_cast<unsigned char>(a.code_famille[0]) - 65;
  if (famille >= 0 && famille < 20) Combo1.set_list_index(famille);
  if (a.famille_exoneree >= 0 && a.famille_exoneree < 20) Combo2.set_list_index(a.famille_exoneree);
  Text2.set_text(montant_fidepot(a.prix_vente));
  Text3.set_text(montant_fidepot(a.part_deposant));
  Text6.set_text(montant_fidepot(a.dernier_prix));
  Text4.set_text(montant_fidepot(a.prix_achat));
  Text9.set_text(a.date_vente);
  Text7.set_text(txt::mid(a.zone_texte, kEcheanceFidepot, 10));
  Text11.set_text(txt::mid(a.zone_texte, kPaiementFidepot, 10));
  lab_borderau.set_caption(a.nb_fiches != 0 ? txt::zeros(a.nb_fiches, 6) : "");
  Text13.set_text(txt::trim(txt::mid(a.zone_texte, kZonesLibresFidepot[0], 20)));
  Text12.set_text(txt::trim(txt::mid(a.zone_texte, kZonesLibresFidepot[1], 20)));
  Text8.set_text(txt::trim(txt::mid(a.zone_texte, kZonesLibresFidepot[2], 20)));
  Check1.set_value(a.achat_exonere == 1 ? 1 : 0);
}

// Reads and checks the four amounts before the first assignment, so a refusal leaves `a`
// untouched. The message names the first bad field in table order. The assignments use the
// positions 0 to 3 of that table, so the two must be changed together.
bool fidepot::copie_fiche(enr_article_depot& a, std::string& erreur) const {
  struct Montant {
    const ui::TextBox* boite;
    const char* nom;
    double valeur = 0;
  };
  std::array<Montant, 4> montants = {{{&Text4, "prix d'achat"}, {&Text2, "prix de vente"},
                                      {&Text6, "dernier prix"}, {&Text3, "pourcentage de reversement"}}};
  for (Montant& m : montants) {
    if (lit_montant_fidepot(*m.boite, m.valeur)) continue;
    erreur = "Le " + std::string(m.nom) + " « " + txt::trim(m.boite->text()) + " » n'est pas un nombre !";
    return false;
  }
  a.designation = txt::trim(Text1.text());
  a.date_depot = txt::trim(Text5.text());
  // The added blank guarantees one character, so a card with no family selected stores " " and not
  // an empty code.
  a.code_famille = txt::left(Combo1.text() + " ", 1);
  a.prix_achat = montants[0].valeur;
  a.prix_vente = montants[1].valeur;
  a.dernier_prix = montants[2].valeur;
  a.part_deposant = static_cast<float>(montants[3].valeur);
  ecrit_zone_fidepot(a.zone_texte, kEcheanceFidepot, 10, Text7.text());
  a.achat_exonere = Check1.value() == 1 ? 1 : 0;
  // With nothing selected the index is -1 and is stored as such; affiche accepts 0 to 19, so the
  // list comes up unselected again.
  a.famille_exoneree = static_cast<int16_t>(Combo2.list_index());
  const std::array<const ui::TextBox*, 3> zones = {&Text13, &Text12, &Text8};
  for (size_t i = 0; i < zones.size(); ++i) ecrit_zone_fidepot(a.zone_texte, kZonesLibresFidepot[i], 20, zones[i]->text());
  return true;
}

// Saves the card; `remet_en_vente` also blanks the sale date. The card stays open on a refusal.
bool fidepot::ecrit(bool remet_en_vente) {
  if (txt::trim(Text1.text()).empty()) {
    boite_message::message("Désignation obligatoire !");
    return false;
  }
  // A trial copy onto a scratch record finds a bad amount before the file is touched. The same
  // texts are copied again inside the write, which is why the second result is not tested there.
  enr_article_depot essai;
  std::string erreur;
  if (!copie_fiche(essai, erreur)) {
    boite_message::message(erreur);
    return false;
  }
  const bool ecrit = depocc::modifie_article_depot(g.rang_depot, [&](enr_article_depot& a) {
    copie_fiche(a, erreur);
    // The sale date is blanked in the same write as the card's fields, so the article cannot
    // return to sale with the edits missing.
    if (remet_en_vente) a.date_vente.clear();
  });
  if (!ecrit) {
    boite_message::message("La fiche de dépôt n'a pas pu être enregistrée : " + echec_fidepot());
    return false;
  }
  unload();
  return true;
}

void fidepot::enregistre_fiche() { ecrit(false); }

void fidepot::efface_fiche() {
  boite_message::message("ON|Confirmez l'effacement de cette fiche ?", 4);
  if (g.msg_reponse != 6) return;
  // The record keeps its place and its other fields; code and designation alone are overwritten.
  // The records after it therefore keep their numbers.
  const bool ecrit = depocc::modifie_article_depot(g.rang_depot, [](enr_article_depot& a) {
    a.reference = "(NUL)";
    a.designation = "(NUL)";
  });
  if (!ecrit) {
    boite_message::message("La fiche de dépôt n'a pas pu être effacée : " + echec_fidepot());
    return;
  }
  unload();
}

void fidepot::annule_vente() {
  g.msg_texte =
      "Confirmez l'annulation de la vente et la remise en vente de cet article, vous devrez faire un avoir du "
      "ticket original pour le remboursement de l'acheteur !";
  ui::the<doubleoui>().show_modal();
  // The confirmation answers in the same global that carried the question, so any text but "OUI"
  // leaves the sale as it is. The write then passes through ecrit: pending edits are saved too,
  // and a blank designation or a bad amount stops the cancellation.
  if (g.msg_texte != "OUI") return;
  ecrit(true);
}

void fidepot::choisit_date(ui::TextBox& boite) {
  g.date_proposee = boite.text();
  // Emptied beforehand because the chosen date comes back in this global: if the dialog leaves it
  // blank, the box keeps its date.
  g.texte_travail.clear();
  ui::the<ch_date>().show_modal();
  if (!txt::trim(g.texte_travail).empty()) boite.set_text(g.texte_travail);
}
