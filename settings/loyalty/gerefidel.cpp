/*
 * Shows the loyalty settings on four tabs, reads them from numbered parameters and switches, and
 * saves them again. load() creates the controls from one shared table, opens the gift and article
 * files and calls lit_regles to fill the screen, then a one-shot timer selects the first tab. Most
 * settings stay in the controls until ecrit_regles saves them on leaving, while the kitty's
 * minimum, its family percentages and the gift records are written as soon as they are entered or
 * confirmed. Gift editing relies on the global rg_numero_offre: it must name the gift before
 * appel_fiche reads it or ecrit_offre writes it.
 */
#include "settings/loyalty/gerefidel.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/Module7.h"
#include "common/datafiles/enr_bon.h"
#include "common/datafiles/gesart.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/integrity/Modclclry.h"
#include "common/keypads/calculatrice.h"
#include "common/maintenance/Module5.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "common/vouchers/boncadomod.h"
#include "settings/loyalty/regles_fidelite.h"

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;
namespace rf = regles_fidelite;

constexpr ui::FontDef kPoliceGerefidel{"Arial", 8.25};
constexpr ui::FontDef kTitreGerefidel{"Arial", 9.75, true};
constexpr ui::Style kLegendeGerefidel{.transparent = true};
constexpr ui::Style kCacheGerefidel{.visible = false};
constexpr ui::Colour kOngletChoisiGerefidel = ui::rgb(255, 128, 0);
constexpr ui::Colour kOngletGerefidel = ui::rgb(255, 255, 255);
constexpr int kHautPanneauGerefidel = 660;

constexpr const char* kOngletsGerefidel[4] = {"Standard", "Par points", "Gagnotte", "Par Montant"};
// Entry i describes button i, the same number that bouton() switches on, so the order here has to
// follow those cases.
constexpr const char* kBoutonsGerefidel[8] = {"000:108:Fin",      "001:131:Créer",   "002:124:Valider",
                                              "003:046:Bons",     "004:083:Cadeaux", "005:046:Articles",
                                              "006:133:Effacer",  "007:084:Remise"};
// The position in this list is the action stored in parameter 1948 and read back as
// chiffre.action, so inserting an entry before another would change what saved settings mean.
constexpr const char* kActionsGerefidel[3] = {"Générer un bon d'achat en montant",
                                              "Générer un bon d'achat en % du montant fidélité",
                                              "Proposer une remise immédiate sur le ticket"};
// Stored by position as well, as the "suite" of the same rule.
constexpr const char* kSuitesGerefidel[2] = {"La fidélité est remise a zéro",
                                             "La fidélité est décomptée du montant de base"};

// Gift list columns: heading, width (the designation's is the rest), alignment.
struct ColonneGerefidel {
  const char* titre;
  int largeur;
  int alignement;
};
constexpr ColonneGerefidel kColonnesG2[5] = {{"Points", 1000, ui::flexAlignCenterCenter},
                                             {"Référence", 2000, ui::flexAlignLeftCenter},
                                             {"Désignation", 0, ui::flexAlignLeftCenter},
                                             {"Prix forcé", 1200, ui::flexAlignRightCenter},
                                             {"Fam", 800, ui::flexAlignCenterCenter}};
// This column has zero width and carries the gift's number, which a double click on the row reads
// back. Columns 5 to 8 are hidden too and stay empty.
constexpr int kColonneNumeroG2 = 9;

// The screen's controls, and for each panel (the four tabs, then the gift card) the controls it
// shows and hides with it.
struct TableGerefidel {
  std::vector<ControlDef> controles;
  std::vector<std::vector<std::pair<std::string, int>>> panneaux;
  // Running index of the "texte" labels, shared by the panels so that no two captions get the same
  // index.
  int texte = 0;

  // After the first call to panneau(), a control is created hidden and recorded in the latest
  // panel. Controls meant to stay outside the panels are pushed straight into controles instead.
  void ajoute(ControlDef d) {
    if (!panneaux.empty()) {
      d.style.visible = false;
      panneaux.back().emplace_back(std::string(d.name), d.index);
    }
    controles.push_back(d);
  }
  // Opens a panel: what ajoute() receives next belongs to it. The frame itself is not listed in
  // the panel, so montre_panneau leaves it alone and choisit_onglet and montre_fiche have to show
  // or hide it themselves.
  void panneau(const char* nom, int index, int gauche, int haut, int largeur, int hauteur, const char* legende) {
    controles.push_back({nom, index, Kind::frame, gauche, haut, largeur, hauteur, legende, kTitreGerefidel, "",
                         kCacheGerefidel});
    panneaux.emplace_back();
  }
  void legende(int gauche, int haut, int largeur, const char* t, ui::FontDef f = kPoliceGerefidel, int hauteur = 300) {
    ui::Style s = kLegendeGerefidel;
    // A caption taller than one 300 line is meant to run over several lines, so it wraps.
    s.word_wrap = hauteur > 300;
    ajoute({"texte", texte++, Kind::label, gauche, haut, largeur, hauteur, t, f, "", s});
  }
  // A state's on/off picture in its own proportions (as the option pages show it), its caption on
  // the right on the same line, ending where it did beside a square picture.
  void etat(int i, int gauche, int haut, int largeur, const char* t) {
    // For etat(7, 360, 1320, 8400, ...) the picture covers 360 to 1485, the caption starts at 1605
    // and is 7755 wide, so it ends at 9360.
    ajoute({"ouii", i, Kind::image, gauche, haut + 90, 1125, 300, "", {}, "", {.stretch = true}});
    legende(gauche + 1245, haut + 90, largeur - 645, t);
  }
  void champ(const char* nom, int index, Kind k, int gauche, int haut, int largeur, int hauteur = 315) {
    ajoute({nom, index, k, gauche, haut, largeur, hauteur, "", kPoliceGerefidel, "", {}});
  }
  // The button's parts are built in a local list and passed through ajoute(), so that they join
  // the current panel and appear and vanish with it.
  void bouton(int i, int gauche, int haut) {
    std::vector<ControlDef> t;
    bouton_prog::ajoute_place_bouton(t, i, gauche, haut);
    for (ControlDef& d : t) ajoute(d);
  }
};

// Built once, on first use, and then shared: load() creates the controls from it and
// montre_panneau looks up the panel lists. The panels must be added in tab order, with the gift
// card last, because they are found by position.
const TableGerefidel& table_gerefidel() {
  static const TableGerefidel t = [] {
    TableGerefidel t;
    // These check boxes are never shown. They hold the on/off state of the options, and the ouii
    // picture with the same index displays it.
    for (int i = 0; i < gerefidel::nombre_etats; ++i)
      t.controles.push_back({"touii", i, Kind::check_box, 0, 0, 300, 300, "", {}, "", kCacheGerefidel});
    for (int i = 0; i < 4; ++i) {
      t.controles.push_back({"onglet", i, Kind::picture_box, 120 + 2460 * i, 120, 2400, 540, "", {}, "",
                             {.back = kOngletGerefidel, .border_style = 1}});
      t.controles.push_back({"Label27", i, Kind::label, 180 + 2460 * i, 240, 2280, 300, kOngletsGerefidel[i],
                             kTitreGerefidel, "", {.alignment = ui::vbCenter, .transparent = true}});
    }
    t.controles.push_back({"Timer1", 0, Kind::timer, 0, 0, 0, 0});
    {
      // Button 0 is added before any panel exists, so it stays on screen whichever tab is
      // selected. Its top at 9780 is also below the gift card, which ends at 9660.
      std::vector<ControlDef> fin;
      bouton_prog::ajoute_place_bouton(fin, 0, 14040, 9780);
      for (const ControlDef& d : fin) t.controles.push_back(d);
    }

    // Tab 0, "Standard": the card of boxes.
    t.panneau("gesong", 0, 120, kHautPanneauGerefidel, 15120, 8940, "");
    t.legende(360, 900, 9600, "Gestion des cartes de Fidélité en Montants en fonction d'un nombre de grilles", kTitreGerefidel);
    t.etat(7, 360, 1320, 8400, "Valider l'utilisation de la fidélité par montant sur Nb de grilles");
    t.legende(360, 2100, 2400, "Nombre de grilles :");
    t.champ("Combo1", 0, Kind::combo_box, 2880, 2040, 3600);
    t.legende(360, 2580, 2400, "Famille de la remise :");
    t.champ("Combo2", 0, Kind::combo_box, 2880, 2520, 3600);
    t.legende(360, 3060, 2400, "Remise calculée sur :");
    t.ajoute({"Option2", 0, Kind::option_button, 2880, 3000, 4800, 300, "Le montant du ticket en cours", kPoliceGerefidel});
    t.ajoute({"Option3", 0, Kind::option_button, 2880, 3360, 4800, 300, "Le montant cumulé sur la carte", kPoliceGerefidel});
    t.legende(360, 3900, 2400, "Pourcentage de remise :");
    t.champ("Text1", 0, Kind::text_box, 2880, 3840, 1200);
    t.legende(4140, 3900, 360, "%");
    t.legende(10200, 1020, 4500, "Aperçu de la carte");
    t.champ("g1", 0, Kind::grid, 10200, 1380, 4500, 4200);
    t.legende(360, 4560, 7800, "Nombre de points minimum  pour afficher le signal (Cadeaux disponible) sur la caisse");
    t.champ("Text2", 0, Kind::text_box, 8280, 4500, 1200);
    t.etat(9, 360, 5040, 8400, " Propose décompte");
    t.etat(5, 360, 5640, 8400, "Imprimer les informations de fidélité sur le ticket (Nb de points acquis, cumul)");

    // Tab 1, "Par points": the points rules and the gifts.
    t.panneau("gesong", 1, 120, kHautPanneauGerefidel, 15120, 8940, "");
    t.legende(360, 960, 3000, "Famille d'attribution des points :");
    t.champ("Combo4", 0, Kind::combo_box, 3480, 900, 3600);
    t.legende(360, 1440, 3000, "Valeur du point :");
    t.champ("Text7", 0, Kind::text_box, 3480, 1380, 1200);
    t.legende(4800, 1440, 9600, "La valeur du point de fidelité sera multiplié par le nb de points sur les bons d'achats");
    t.etat(10, 360, 1860, 7200, " Activer l'attribution de points en fonction du chiffre d'affaire");
    t.legende(960, 2460, 4200, " Chaque tranche du ticket d'un montant de .....");
    t.champ("Text12", 0, Kind::text_box, 5280, 2400, 1200);
    t.legende(6720, 2460, 3240, " Attribue un nombre de points de ");
    t.champ("Text13", 0, Kind::text_box, 10080, 2400, 1200);
    t.etat(11, 360, 2880, 6300, "Ne pas attribuer de points de fidélité si la remise est supérieure à");
    t.ajoute({"Label58", 0, Kind::label, 7320, 2940, 900, 330, "", kTitreGerefidel, "",
              {.alignment = ui::vbCenter, .border_style = 1}});
    t.legende(8280, 2970, 360, "%");
    t.etat(6, 360, 3420, 8400, "Afficher la liste des cadeaux à l'affichage de la fiche client");
    t.champ("g2", 0, Kind::grid, 360, 4020, 12900, 4800);
    t.legende(13380, 4020, 1740, "Créer une nouvelle option de cadeaux (Article ou bon d'achat) par les points ",
              kPoliceGerefidel, 1500);
    t.bouton(1, 13680, 5700);

    // Tab 2, "Gagnotte": the kitty.
    t.panneau("gesong", 2, 120, kHautPanneauGerefidel, 15120, 8940, "");
    t.legende(360, 900, 6000, "Gestion d'une cagnote", kTitreGerefidel);
    t.etat(0, 360, 1320, 4200, " Active le mode Cagnotte");
    // Over the picture of state 0 and its caption: a click anywhere on the line turns the kitty on or off.
    t.ajoute({"Label40", 0, Kind::label, 360, 1320, 4800, 480, "", {}, "", kLegendeGerefidel});
    t.legende(360, 2040, 5000, " Montant minimum pour débloquer la cagnotte (mini 1)");
    t.ajoute({"Label55", 0, Kind::label, 5460, 1980, 1500, 375, "", kTitreGerefidel, "",
              {.alignment = ui::vbRightJustify, .border_style = 1}});
    t.champ("g100", 0, Kind::grid, 360, 2640, 10500, 5700);
    t.legende(360, 8520, 14400,
              "Par séurité toute modification de données de la cagnotte est enregistré dans le livre des procédures.");

    // Tab 3, "Par Montant": the turnover scheme.
    t.panneau("gesong", 3, 120, kHautPanneauGerefidel, 15120, 8940, "");
    t.legende(360, 900, 10000, "Gestion des cartes de Fidélité en Montants et en fonction d'un chiffre d'affaire",
              kTitreGerefidel);
    t.etat(8, 360, 1320, 8400, "Valider l'utilisation de la fidélité par le Chiffre d'affaire");
    t.legende(360, 2100, 2400, "Montant de base");
    t.champ("Text10", 0, Kind::text_box, 2880, 2040, 1500);
    t.legende(360, 2580, 2400, "Action :");
    t.champ("Combo7", 0, Kind::combo_box, 2880, 2520, 5400);
    t.legende(360, 3060, 2400, "Ensuite :");
    t.champ("Combo8", 0, Kind::combo_box, 2880, 3000, 5400);
    t.legende(360, 3540, 2400, "Pourcentage ou montant :");
    t.champ("Text11", 0, Kind::text_box, 2880, 3480, 1500);
    t.legende(360, 4020, 2400, "Type de bon à générer :");
    t.champ("List1", 0, Kind::list_box, 2880, 4020, 7200, 2400);
    t.legende(360, 6660, 2400, "Famille de la remise :");
    t.champ("Combo9", 0, Kind::combo_box, 2880, 6600, 5400);
    t.legende(360, 7140, 2400, "Libellé de la remise :");
    // The index is 8 because the rest of the code reads and writes this box as Text9[8].
    t.champ("Text9", 8, Kind::text_box, 2880, 7080, 5400);

    // The gift card, over the tabs.
    t.panneau("Frame2", 0, 0, 0, 15360, 9660, "Fiche cadeau");
    t.legende(480, 600, 3600, "Nb de points pour obtenir ce cadeau :");
    t.champ("Text3", 0, Kind::text_box, 4200, 540, 1200);
    t.legende(480, 1080, 3600, "Référence :");
    t.ajoute({"Label9", 0, Kind::label, 4200, 1020, 2400, 330, "", kPoliceGerefidel, "", {.border_style = 1}});
    t.legende(480, 1560, 3600, "Désignation :");
    t.champ("Text4", 0, Kind::text_box, 4200, 1500, 6000);
    t.legende(480, 2040, 3600, "Prix de vente (Zero si offert)");
    t.champ("Text5", 0, Kind::text_box, 4200, 1980, 1500);
    t.legende(480, 2520, 3600, "Famille :");
    t.champ("Combo3", 0, Kind::combo_box, 4200, 2460, 3600);
    t.ajoute({"Check3", 0, Kind::check_box, 480, 3000, 12000, 300,
              "Ne pas affiche la fiche dans la liste des cadeaux (permet de préparer des fiches cadeaux non permanentes)",
              kPoliceGerefidel});
    t.legende(480, 3480, 3600, " Nb de jours de validité si bon achat");
    t.champ("Text6", 0, Kind::text_box, 4200, 3420, 1200);
    t.ajoute({"Check4", 0, Kind::check_box, 480, 3960, 14400, 300,
              "Déclenchement automatique (Cadeau attribué dés la fin du ticket si le nb de points est obtenu - Pizza "
              "gratuite, bon achat,...)",
              kPoliceGerefidel});
    t.ajoute({"Check5", 0, Kind::check_box, 480, 4440, 8400, 300, "Imprimer l'entête du ticket sur le bon cadeau",
              kPoliceGerefidel});
    t.ajoute({"Check7", 0, Kind::check_box, 480, 4920, 8400, 300, "La totalité des points sont transformés en bon d'achat",
              kPoliceGerefidel});
    t.legende(480, 5460, 6000, "Détail du cadeau à imprimer sur le ticket", kTitreGerefidel);
    t.ajoute({"Label25", 0, Kind::label, 480, 5820, 6000, 300, "", kPoliceGerefidel, "", kLegendeGerefidel});
    // The three detail lines printed with the gift; appel_fiche and valide_fiche_cadeau cut each
    // of them to 28 characters.
    for (int i = 0; i < 3; ++i) t.champ("Text8", i, Kind::text_box, 480, 6180 + 420 * i, 4200, 375);
    t.legende(7200, 6180, 7800,
              "Les bons pourront être utilisé a la validation de la fiche client ou imprimés pour une utilisation "
              "uttérieure.",
              kPoliceGerefidel, 600);
    t.legende(7200, 7020, 7800, "Efface la fiche en remettant le nb de points à zéro ");
    for (int i = 2; i <= 7; ++i) t.bouton(i, 480 + 1215 * (i - 2), 8400);
    return t;
  }();
  return t;
}

constexpr int kCarteGerefidel = 4;  // the gift card's panel after the four tabs

void message_gerefidel(const std::string& texte, int mode = 0) { boite_message::message(texte, mode); }

// The reply comes back in the global msg_reponse, so it is read right after the call. Answer 6 is
// the yes; anything else counts as a refusal.
bool valide_gerefidel(const std::string& question) {
  message_gerefidel(question, 1);
  return g.msg_reponse == 6;
}

// The answer typed in the entry box; nullopt when cancelled.
std::optional<std::string> saisie_gerefidel(const std::string& question, int mode = 129) {
  message_gerefidel(question, mode);
  // Cancelling gives nullopt, while confirming an empty box gives an empty string. Callers that
  // must refuse an empty answer have to test for it themselves.
  if (g.msg_reponse == 2) return std::nullopt;
  return txt::trim(g.msg_texte);
}

// Families are numbered from 0 here: family 0 has its name in parameter 100 and family 19 in
// parameter 119.
std::string nom_famille_gerefidel(int n) { return CAIS_INI::lit_parametre(100 + n); }

}  // namespace

gerefidel::gerefidel() : ui::Form("gerefidel") {
  set_border_style(0);
  // A button is made of several controls with the same index, so a click on its place, picture or
  // caption has to lead to the same action.
  auto clic = [this](int i) { bouton(i); };
  bt_prog.on_click = clic;
  im_prog.on_click = clic;
  li_prog.on_click = clic;
  onglet.on_click = [this](int i) { choisit_onglet(i); };
  Label27.on_click = [this](int i) { choisit_onglet(i); };
  // State 0, the kitty, is left out because it changes through change_mode_cagnotte, which asks
  // for confirmation and records the change.
  ouii.on_click = [this](int i) {
    if (i != 0) bascule_option(i);
  };
  Label40.on_click = [this] { change_mode_cagnotte(); };
  Label58.on_click = [this] { saisit_limite_remise(); };
  Label55.on_dbl_click = [this] { saisit_minimum_cagnotte(); };
  g100.on_dbl_click = [this] { saisit_pourcentage_famille(g100.row()); };
  g2.on_dbl_click = [this] {
    // A row without a gift has nothing in the hidden column, which reads as 0, so a double click
    // there opens no card.
    const int n = static_cast<int>(txt::val(g2.text_matrix(g2.row(), kColonneNumeroG2)));
    if (n == 0) return;
    g.rg_numero_offre = n;
    appel_fiche();
  };
  Combo1.on_click = [this] { dessine_carte(); };
  // Label25 repeats the designation above the detail lines and follows it while it is being typed.
  Text4.on_change = [this] { Label25.set_caption(Text4.text()); };
  // The box takes a percentage or an amount. Setting the key to 0 discards it, so a typed % sign
  // never reaches the text.
  Text11.on_key_press = [](int& k) {
    if (k == '%') k = 0;
  };
  Timer1.on_timer = [this] {
    // An interval of 0 stops the timer, so the first tab is selected once, after load() has
    // finished.
    Timer1.set_interval(0);
    choisit_onglet(0);
  };
}

// The order matters: the controls must exist before they are filled, and the gift file must be
// open before lit_regles, which lists its contents. While chargement_ is true the card preview is
// not drawn, and onglet_ at -1 means that no tab has been chosen yet.
void gerefidel::load() {
  lus_ = m_switchi::Lus();
  chargement_ = true;
  onglet_ = -1;
  apply(table_gerefidel().controles);
  set_caption("Gestion de la fidèlité");
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  Module7::ouvre_offres_fidelite();
  gesart::ouvre_fichier_articles();
  lit_regles();
  Timer1.set_interval(120);
}

// Must run before lit_regles selects anything, since an index needs its entry to exist. The four
// family lists share the same 20 entries in the same order, so a list index is the family number
// counted from 0.
void gerefidel::remplit_choix() {
  for (ui::ComboBox* c : {&Combo2, &Combo4, &Combo9, &Combo3}) {
    c->clear();
    for (int i = 0; i < 20; ++i) c->add_item(rf::libelle_famille(i, nom_famille_gerefidel(i)));
  }
  Combo7.clear();
  for (const char* a : kActionsGerefidel) Combo7.add_item(a);
  Combo7.set_list_index(0);
  Combo8.clear();
  for (const char* s : kSuitesGerefidel) Combo8.add_item(s);
  Combo8.set_list_index(0);
  etape([&] { bouton_prog::affiche_bouton_prog(*this, kBoutonsGerefidel[0]); });
  Combo1.clear();
  // Entry 0 stands for one row of boxes and entry 8 for nine, hence the + 1 or - 1 wherever this
  // list's index is converted.
  for (int n = 1; n <= 9; ++n) Combo1.add_item(rf::libelle_grilles(n));
}

void gerefidel::lit_regles() {
  std::string r43 = CAIS_INI::lit_parametre(43);
  // If the repair would change anything, the whole text is replaced by the default rules.
  // Parameters 3024 and 1966 below are treated differently: their repaired text is kept.
  if (rf::repare_boites(r43) != r43) {
    r43 = rf::regles_defaut;
    ecrit(43, r43);
  }
  // Other code reads the rules from this global, so it is set again here and, after a successful
  // save, in ecrit_regles.
  g.regles_fidelite = r43;
  remplit_choix();
  // The tab panels hold the buttons they show; button 1 sits on "Par points".
  const std::string r2024 = CAIS_INI::lit_parametre(2024);
  // famille_points counts from 1 and the list from 0, so family 1 selects entry 0. The same shift
  // applies to famille_boites below.
  Combo4.set_list_index(rf::famille_points(r2024) - 1);
  Text7.set_text(txt::trim(txt::mid(r2024, 10, 11)));
  Text1.set_text(formate_montant(txt::val(rf::pourcentage_boites(r43)), g.format_montant));
  (rf::base_cumul(r43) ? Option3 : Option2).set_value(true);
  Combo2.set_list_index(rf::famille_boites(r43) - 1);
  Text2.set_text(formate_montant(txt::val(CAIS_INI::lit_parametre(17)), "0"));
  // The switch numbers do not follow the option numbers: options 0, 5, 6, 7, 10 and 11 live in
  // switches 198, 49, 57, 27, 163 and 206. ecrit_regles repeats these pairs and must stay in step.
  // Options 8 and 9 are kept in parameters 1948 and 1957 instead.
  touii[7].set_value(m_switchi::lit_switch(27) != 0 ? 1 : 0);
  touii[6].set_value(m_switchi::lit_switch(57) != 0 ? 1 : 0);
  touii[0].set_value(m_switchi::lit_switch(198) != 0 ? 1 : 0);
  std::string r3024 = CAIS_INI::lit_parametre(3024);
  if (rf::repare_minimum(r3024) != r3024) {
    r3024 = rf::repare_minimum(r3024);
    ecrit(3024, r3024);
  }
  // The label is right-aligned, and the trailing space keeps the figure off its border. Code that
  // reads the caption back for the record of procedures trims it.
  Label55.set_caption(formate_montant(rf::minimum_cagnotte(r3024), g.format_montant) + " ");
  Label58.set_caption(txt::trim(CAIS_INI::lit_parametre(1011)));
  touii[5].set_value(m_switchi::lit_switch(49) != 0 ? 1 : 0);
  affiche_g2();
  Combo1.set_list_index(rf::lignes_boites(r43) - 1);
  // From here the preview may be drawn. The explicit call that follows draws it with the number of
  // rows just selected.
  chargement_ = false;
  dessine_carte();
  const rf::RegleChiffre chiffre = rf::lit_chiffre(CAIS_INI::lit_parametre(1948));
  touii[8].set_value(chiffre.actif);
  Combo7.set_list_index(chiffre.action);
  Combo8.set_list_index(chiffre.suite);
  Text10.set_text(chiffre.base);
  touii[9].set_value(txt::val(CAIS_INI::lit_parametre(1957)) != 0 ? 1 : 0);
  Text11.set_text(txt::trim(CAIS_INI::lit_parametre(1949)));
  List1.clear();
  types_bons_.clear();
  // The voucher type is recognised by its first 15 characters, padding included, which is the
  // width its reference takes in the list lines.
  const std::string code_1950 = txt::left(CAIS_INI::lit_parametre(1950), 15);
  if (boncadomod::ouvre_bons_cadeaux()) {
    recfile::File& types = boncadomod::fichier_types_bons();
    // Record 1 carries the number of entries, so entry k is record k + 1. The second test in the
    // loop stops a count larger than the file: with 5 records and a count of 9, k ends at 4, which
    // is record 5.
    const int32_t n = enr_type_bon::read(types, 1).nb_fiches;
    for (int32_t k = 1; k <= n && k < types.count(); ++k) {
      const enr_type_bon t = enr_type_bon::read(types, k + 1);
      // Types whose name starts with (NUL) or that are inactive cannot be chosen.
      if (txt::starts_with(t.nom, "(NUL)") || t.actif == 0) continue;
      // The reference is padded to exactly 15 characters because ecrit_regles cuts it out of the
      // line again at that width.
      List1.add_item(txt::pad_right(t.reference, 15) + txt::pad_right(t.nom, 40));
      // Skipped types make the list position differ from the entry number, so the number is kept
      // beside the line for saving.
      List1.set_item_data(List1.list_count() - 1, k);
    }
  }
  // If no line matches, nothing is selected and ecrit_regles passes an empty type to
  // ecrit_type_bon.
  for (int i = 0; i < List1.list_count(); ++i)
    if (txt::left(List1.list(i), 15) == code_1950) {
      List1.set_list_index(i);
      break;
    }
  const std::string r1962 = CAIS_INI::lit_parametre(1962);
  Text12.set_text(rf::tranche_montant(r1962));
  Text13.set_text(rf::tranche_points(r1962));
  touii[10].set_value(m_switchi::lit_switch(163) != 0 ? 1 : 0);
  touii[11].set_value(m_switchi::lit_switch(206) != 0 ? 1 : 0);
  std::string r1966 = CAIS_INI::lit_parametre(1966);
  if (rf::repare_remise_immediate(r1966) != r1966) {
    r1966 = rf::repare_remise_immediate(r1966);
    ecrit(1966, r1966);
  }
  // This family is used as the list index unchanged, without the - 1 applied to the two families
  // above.
  Combo9.set_list_index(rf::famille_remise_immediate(r1966));
  const std::string r1967 = CAIS_INI::lit_parametre(1967);
  // A blank caption is replaced in the parameters at once. r1967 keeps the text as it was read,
  // which is why the next line applies the repair again.
  if (txt::trim(r1967).empty()) ecrit(1967, rf::repare_libelle_remise(r1967));
  Text9[8].set_text(rf::repare_libelle_remise(r1967));
  lit_cagnotte();
  // Comes last, once the states have been read, because the pictures are drawn from the touii
  // values.
  affiche_touii();
}

// Tells the user about a failed write and returns false, so a caller has only to stop. lit_regles
// ignores the result and goes on with the repaired value on screen.
bool gerefidel::ecrit(int n, const std::string& texte) {
  if (CAIS_INI::ecrit_parametre(n, texte)) return true;
  message_gerefidel("Le paramètre " + std::to_string(n) +
                    " n'a pas pu être écrit dans le fichier des paramètres : la modification n'est pas enregistrée.");
  return false;
}

void gerefidel::bouton(int i) {
  switch (i) {
    // Despite its caption "Fin", button 0 saves the settings, and the screen closes only if that
    // succeeds.
    case 0: ecrit_regles(); break;
    case 1: cree_cadeau(); break;
    case 2: valide_fiche_cadeau(); break;
    case 3: fiche_bon_achat(); break;
    case 4: fiche_article_gratuit(); break;
    case 5: choisit_article(); break;
    case 6: efface_fiche_cadeau(); break;
    case 7: propose_remise(); break;
    default: break;
  }
}

// Raises the controls one after the other in table order, so a control declared later ends up
// above an earlier one. That is how Label40 comes to lie over the picture and caption of state 0.
void gerefidel::montre_panneau(int i, bool visible) {
  for (const auto& [nom, index] : table_gerefidel().panneaux[static_cast<size_t>(i)]) {
    ui::Control& c = control(nom, index);
    c.set_visible(visible);
    if (visible) c.zorder(0);
  }
}

// The frame is raised before its panel's controls; in the opposite order it would cover them. The
// index is checked because it is used directly on the tab arrays and stored in onglet_.
void gerefidel::choisit_onglet(int i) {
  if (i < 0 || i > 3) return;
  onglet_ = i;
  for (int k = 0; k < 4; ++k) {
    gesong[k].set_visible(k == i);
    if (k != i) montre_panneau(k, false);
    onglet[k].set_back_colour(k == i ? kOngletChoisiGerefidel : kOngletGerefidel);
  }
  onglet[i].zorder(0);
  Label27[i].zorder(0);
  gesong[i].zorder(0);
  montre_panneau(i, true);
  if (i == 1) etape([&] { bouton_prog::affiche_bouton_prog(*this, kBoutonsGerefidel[1]); });
  // The transparent label must stay on top of picture 0 to receive its clicks. Its visibility
  // still follows tab 2.
  Label40.zorder(0);
  // If the gift card is open, the tab is remembered but its controls are hidden again and the card
  // goes back on top. Code that closes the card must therefore hide Frame2 before calling this
  // method.
  if (Frame2.visible()) {
    montre_panneau(i, false);
    Frame2.zorder(0);
    montre_panneau(kCarteGerefidel, true);
  }
}

// The check boxes are invisible, so a changed state shows only after this call.
void gerefidel::affiche_touii() {
  for (int i = 0; i < nombre_etats; ++i)
    etape([&] { ouii[i].set_picture(ressources().oui[touii[i].value() != 0 ? 1 : 0].picture()); });
}

void gerefidel::dessine_carte() {
  // Skips the drawing while the screen is loading, and also when no entry is selected, since the
  // row count would then be 0 and the height division below would divide by it.
  if (chargement_ || Combo1.list_index() < 0) return;
  const int r = Combo1.list_index() + 1;
  g1.set_fixed_rows(0);
  g1.set_fixed_cols(0);
  g1.set_cols(5);
  g1.set_rows(r);
  // The grid's own border is kept out of the boxes, so that the card shows whole without scroll bars.
  constexpr int bord = 60;
  // At the table's size of 4500 by 4200 with four rows, a box is 4440 / 5 = 888 wide and 4140 / 4
  // = 1035 high.
  for (int c = 0; c < 5; ++c) g1.set_col_width(c, static_cast<int>(std::lround((g1.width() - bord) / 5.0)));
  for (int l = 0; l < r; ++l) g1.set_row_height(l, (g1.height() - bord) / r);
}

// Changes the state in memory only; the switch or parameter is written by ecrit_regles. Option 10
// needs more than a click: the answer must be exactly OUI in capitals, and the change is recorded
// at once in the book of procedures.
void gerefidel::bascule_option(int i) {
  if (i == 10) {
    message_gerefidel("Confirmez la modification du système de gestion des points, tapez 'OUI' pour confirmer ?|NON", 1129);
    if (g.msg_reponse == 2 || txt::trim(g.msg_texte) != "OUI") return;
    // Chosen before the state is flipped: a value of 1 now means the option is about to be turned
    // off.
    const char* texte = touii[10].value() != 0 ? "Annulation mode points/VA" : "Activation mode Points/CA";
    // A record that cannot be written is reported, but the option still changes.
    if (!Module5::journalise_procedure(texte))
      message_gerefidel("Le livre des procédures n'a pas pu être écrit : " + Module5::erreur());
  }
  touii[i].set_value(touii[i].value() != 0 ? 0 : 1);
  // Loyalty by boxes (7) and by turnover (8) exclude each other: turning one on turns the other
  // off. Both may be off.
  if (i == 8 && touii[8].value() == 1) touii[7].set_value(0);
  if (i == 7 && touii[7].value() == 1) touii[8].set_value(0);
  affiche_touii();
}

void gerefidel::saisit_limite_remise() {
  const auto r = saisie_gerefidel(
      "Entrez le montant de la remise qui limitera l'attribution des points de fidélité ?|" + Label58.caption(), 10129);
  if (!r) return;
  // Only the caption changes here; parameter 1011 is written from it by ecrit_regles.
  Label58.set_caption(rf::limite_remise(*r));
}

void gerefidel::ecrit_regles() {
  // A list without a selection has index -1 and is treated as its first entry: max(-1, 0) + 1
  // gives one row.
  const int lignes = std::max(Combo1.list_index(), 0) + 1;
  // The third argument is true for the total kept on the card, so it is the opposite of Option2,
  // which stands for the current ticket.
  const std::string r43 = rf::ecrit_boites(lignes, std::max(Combo2.list_index(), 0) + 1, !Option2.value(), Text1.text());
  rf::RegleChiffre chiffre{touii[8].value() != 0 ? 1 : 0, std::max(Combo7.list_index(), 0),
                           std::max(Combo8.list_index(), 0), Text10.text()};
  std::optional<std::pair<std::string, int>> type;
  if (List1.list_index() >= 0) type = {{txt::left(List1.list(List1.list_index()), 15), List1.item_data(List1.list_index())}};
  // The values are gathered from the controls first and then written one by one. Those written
  // before a failure stay written, and the next press goes through the whole list again.
  const std::pair<int, std::string> ecritures[] = {
      {43, r43},
      {17, Text2.text()},
      {2024, rf::ecrit_points(std::max(Combo4.list_index(), 0), Text7.text())},
      {1011, Label58.caption()},
      {1948, rf::ecrit_chiffre(chiffre)},
      {1949, rf::ecrit_valeur_chiffre(Text11.text())},
      {1950, rf::ecrit_type_bon(type)},
      {1957, std::to_string(touii[9].value() != 0 ? 1 : 0)},
      {1962, rf::ecrit_tranches(Text12.text(), Text13.text())},
      {1967, txt::trim(Text9[8].text())},
      {1966, rf::ecrit_remise_immediate(std::max(Combo9.list_index(), 0), Combo9.text())},
  };
  // A write that fails keeps the screen open with what was typed.
  for (const auto& [n, texte] : ecritures)
    if (!ecrit(n, texte)) return;
  // Updated after the parameters are written, so a failed save leaves the rest of the program on
  // the previous rules.
  g.regles_fidelite = r43;
  // The switches are changed in lus_ first and reach the file together in sauve_switchs. A failure
  // there keeps the screen open.
  lus_.ecrit_switch(27, touii[7].value() != 0 ? 1 : 0);
  lus_.ecrit_switch(49, touii[5].value());
  lus_.ecrit_switch(57, touii[6].value());
  lus_.ecrit_switch(198, touii[0].value());
  lus_.ecrit_switch(163, touii[10].value());
  lus_.ecrit_switch(206, touii[11].value());
  if (!m_switchi::sauve_switchs()) {
    message_gerefidel("Le fichier des options (switch63.wdo) n'a pas pu être écrit : les options ne sont pas enregistrées.");
    return;
  }
  // Closed only when the screen is about to go, because the list and the gift card read and write
  // this file while it is shown.
  Module7::fichier_offres().close();
  unload();
}

// ---- The gifts ----------------------------------------------------------------------------------

void gerefidel::affiche_g2() {
  recfile::File& offres = Module7::fichier_offres();
  // A gift file that is not open is treated as an empty list.
  const int32_t nombre = offres.is_open() ? enr_article::read(offres, 1).nb_fiches : 0;
  g2.set_fixed_rows(1);
  g2.set_fixed_cols(0);
  g2.set_cols(kColonneNumeroG2 + 1);
  // One heading row and one blank row, so the grid has a body even without gifts. The loop adds a
  // row when a gift no longer fits.
  g2.set_rows(2);
  g2.clear();
  int autres = 280;
  for (int c = 0; c < 5; ++c) {
    g2.set_text_matrix(0, c, kColonnesG2[c].titre);
    g2.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
    g2.set_col_alignment(c, kColonnesG2[c].alignement);
    g2.set_col_width(c, kColonnesG2[c].largeur);
    autres += kColonnesG2[c].largeur;
  }
  // The designation takes what is left: the other columns and the 280 margin add up to 5280, so a
  // grid 12900 wide leaves 7620. The max keeps a narrow grid from giving a negative width.
  g2.set_col_width(2, std::max(0, g2.width() - autres));
  for (int c = 5; c <= kColonneNumeroG2; ++c) g2.set_col_width(c, 0);
  int ligne = 0;
  for (int32_t n = 1; n <= nombre && n < offres.count(); ++n) {
    const enr_article offre = enr_article::read(offres, n + 1);
    // In this file the stock field holds the points a gift costs, and 0 means the record is not in
    // use. That is how efface_fiche_cadeau removes a gift.
    if (offre.stock == 0 || offre.premier_tarif == 16) continue;
    if (++ligne >= g2.rows()) g2.set_rows(ligne + 1);
    g2.set_text_matrix(ligne, 0, formate_montant(offre.stock, "0"));
    g2.set_text_matrix(ligne, 1, offre.reference);
    g2.set_text_matrix(ligne, 2, offre.designation);
    g2.set_text_matrix(ligne, 3, formate_montant(offre.prix_vente, g.format_montant));
    g2.set_text_matrix(ligne, 4, txt::left(offre.code_famille, 1));
    g2.set_text_matrix(ligne, kColonneNumeroG2, std::to_string(n));
  }
}

// Turning all the points into a voucher makes sense for a voucher gift only, and the box must not
// appear on the tabs when the card is closed.
void gerefidel::montre_bons(bool visible) { Check7.set_visible(visible && Frame2.visible()); }

void gerefidel::montre_fiche(bool visible) {
  // The card takes the place of the tabs until "Valider" or "Effacer"; the tab comes back then.
  for (int k = 0; k < 4; ++k) {
    onglet[k].set_visible(!visible);
    Label27[k].set_visible(!visible);
  }
  // With no tab chosen yet there is nothing to hide or bring back, and the card is simply shown or
  // hidden below.
  if (onglet_ >= 0) {
    if (visible) {
      montre_panneau(onglet_, false);
      gesong[onglet_].set_visible(false);
    } else if (Frame2.visible()) {
      // Has to come before choisit_onglet, which would otherwise find the card still open and put
      // it back over the tab.
      Frame2.set_visible(false);
      montre_panneau(kCarteGerefidel, false);
      choisit_onglet(onglet_);
      return;
    }
  }
  Frame2.set_visible(visible);
  if (visible) Frame2.zorder(0);
  montre_panneau(kCarteGerefidel, visible);
  if (visible) {
    for (int i = 2; i <= 7; ++i) etape([&] { bouton_prog::affiche_bouton_prog(*this, kBoutonsGerefidel[i]); });
    // The kind of gift is recognised by its reference alone, so this text must match the one
    // fiche_bon_achat writes.
    montre_bons(txt::trim(Label9.caption()) == "***B.ACHAT***");
  }
}

void gerefidel::appel_fiche() {
  // The record read here stays in offre_, and efface_fiche_cadeau writes it back. Gifts use the
  // article layout with other meanings: stock is the points, no_composition the days of validity,
  // points_fidelite the automatic award, no_memo_notes the ticket header, unite_speciale the
  // conversion of all points, and zone_109 hides the gift from the list offered.
  offre_ = enr_article::read(Module7::fichier_offres(), g.rg_numero_offre + 1);
  Text3.set_text(formate_montant(offre_.stock, "0"));
  Label9.set_caption(offre_.reference);
  Text4.set_text(offre_.designation);
  Label25.set_caption(Text4.text());
  Text5.set_text(formate_montant(offre_.prix_vente, g.format_montant));
  Combo3.set_text(offre_.code_famille);
  Check3.set_value(offre_.zone_109 != 0 ? 1 : 0);
  Text6.set_text(formate_montant(offre_.no_composition, "0"));
  Check4.set_value(offre_.points_fidelite != 0 ? 1 : 0);
  Check5.set_value(offre_.no_memo_notes != 0 ? 1 : 0);
  Check7.set_value(offre_.unite_speciale != 0 ? 1 : 0);
  const std::string detail = txt::pad_right(offre_.zone_infos, 101);
  // The three lines start at characters 1, 31 and 61 and take 28 each, leaving two characters
  // between them. valide_fiche_cadeau writes to the same positions.
  for (int i = 0; i < 3; ++i) Text8[i].set_text(txt::trim(txt::mid(detail, 30 * i + 1, 28)));
  Frame2.move(0, 0);
  montre_fiche(true);
}

void gerefidel::cree_cadeau() {
  const auto r = saisie_gerefidel("Entrez le nb de points pour obtenir ce cadeau ?");
  if (!r) return;
  const double points = txt::val(*r);
  // The points are tested after rounding and before anything is created: 0.4 rounds to 0, which
  // would give a record that counts as unused.
  if (std::nearbyint(points) == 0) return;
  std::string erreur;
  const int32_t n = Module7::cree_offre_fidelite(erreur);
  if (n == 0) {
    message_gerefidel("Le cadeau n'a pas été créé : " + erreur + ".");
    return;
  }
  // Must be set before ecrit_offre and appel_fiche, which find the record through it.
  g.rg_numero_offre = n;
  enr_article offre = enr_article::read(Module7::fichier_offres(), n + 1);
  offre.stock = static_cast<float>(std::nearbyint(points));
  if (!ecrit_offre(offre)) return;
  appel_fiche();
}

// Writes to the record named by rg_numero_offre, one further on because record 1 holds the count.
// Callers stop on false, so a card that is open stays open with what was typed.
bool gerefidel::ecrit_offre(const enr_article& offre) {
  if (offre.write(Module7::fichier_offres(), g.rg_numero_offre + 1)) return true;
  message_gerefidel("La fiche cadeau n'a pas pu être écrite dans le fichier des cadeaux (" +
                    Module7::fichier_offres().error() + ") : elle n'est pas enregistrée.");
  return false;
}

// Fills the card only; nothing reaches the file until "Valider". The price goes back to zero,
// which the card presents as a free gift.
void gerefidel::code_cadeau(const std::string& reference, const std::string& designation) {
  Label9.set_caption(reference);
  Text4.set_text(designation);
  Text5.set_text(formate_montant(0, g.format_montant));
}

void gerefidel::fiche_bon_achat() {
  // montre_fiche compares the reference with this exact text, so the two must change together.
  code_cadeau("***B.ACHAT***", "Bon d'Achat");
  montre_bons(true);
}

void gerefidel::fiche_article_gratuit() {
  code_cadeau("**B.GRATUIT**", "Article Gratuit");
  montre_bons(false);
}

void gerefidel::propose_remise() {
  const auto r = saisie_gerefidel("Entrez le pourcentage de remise (Exemple : 20) ?");
  if (!r) return;
  const double v = txt::val(*r);
  // A value outside 1 to 100 is dropped without a message, and the card keeps its previous
  // reference.
  if (v < 1 || v > 100) return;
  // The fixed width keeps these references the same length: 20 becomes 020.00 and the reference
  // **Rem:020.00*, 13 characters like the voucher and free article codes.
  const std::string p = txt::pad_left(formate_montant(v, "0.00"), 6, '0');  // "000.00"
  code_cadeau("**Rem:" + p + "*", "Remise " + p + " %");
  montre_bons(false);
}

void gerefidel::choisit_article() {
  // Cleared first, so that leaving the article screen without a choice can be told from an earlier
  // selection.
  g.texte_travail.clear();
  CAISSE::montre_ecran_enregistre("lit_art");
  if (txt::trim(g.texte_travail).empty()) return;
  // The chosen line carries the article's number from character 82 on.
  const long k = static_cast<long>(txt::val(txt::mid(g.texte_travail, 82)));
  recfile::File& articles = gesart::fichier_articles();
  if (k < 0 || k + 1 >= articles.count() + 1 || !articles.is_open()) return;
  const enr_article a = enr_article::read(articles, k + 1);
  Label9.set_caption(a.reference);
  Text4.set_text(txt::trim(a.designation));
  Text5.set_text(formate_montant(a.prix_vente, g.format_montant));
  Combo3.set_text(txt::left(a.code_famille, 1));
  montre_bons(false);
}

void gerefidel::valide_fiche_cadeau() {
  const std::string prix = txt::trim(Text5.text());
  // An empty price means 0, a free gift, while text that is not a number is refused rather than
  // read as 0.
  const std::optional<double> prix_lu = prix.empty() ? std::optional<double>(0) : txt::nombre_saisi(prix);
  if (!prix_lu) {
    message_gerefidel("Le prix « " + prix + " » n'est pas un montant : la fiche n'est pas enregistrée.");
    return;
  }
  // Answering yes returns to the card. Answering no saves it with 0 points, and the gift then
  // disappears from the list, which skips such records.
  if (txt::valeur_saisie(Text3.text()) == 0 &&
      valide_gerefidel(
          "Attention, le nb de points est a zero, cette fiche ne pourra etre validée, voulez vous modifier ?"))
    return;
  // The record is read again and only the card's fields are replaced, so whatever else it contains
  // is kept.
  enr_article offre = enr_article::read(Module7::fichier_offres(), g.rg_numero_offre + 1);
  offre.stock = static_cast<float>(txt::valeur_saisie(Text3.text()));
  offre.reference = Label9.caption();
  offre.designation = txt::trim(Text4.text());
  offre.prix_vente = *prix_lu;
  offre.code_famille = txt::left(Combo3.text(), 1);
  offre.zone_109 = Check3.value() != 0 ? 1 : 0;
  offre.no_composition = static_cast<int32_t>(std::nearbyint(txt::val(Text6.text())));
  offre.points_fidelite = static_cast<int16_t>(Check4.value() != 0 ? 1 : 0);
  offre.unite_speciale = static_cast<int16_t>(Check7.value() != 0 ? 1 : 0);
  offre.no_memo_notes = Check5.value() != 0 ? 1 : 0;
  // The field is brought to 101 characters, then each line is written over its own 28. The
  // characters between and after the lines keep their contents.
  std::string detail = txt::pad_right(offre.zone_infos, 101);
  for (int i = 0; i < 3; ++i)
    ecrit_sous_champ(detail, {30 * i + 1, 28}, txt::left(txt::pad_right(Text8[i].text(), 28), 28));
  offre.zone_infos = detail;
  if (!ecrit_offre(offre)) return;
  montre_fiche(false);
  affiche_g2();
}

void gerefidel::efface_fiche_cadeau() {
  if (!valide_gerefidel("Confirmez l'effacement de la fiche cadeau ?")) return;
  // Starts from the record as appel_fiche read it, so changes typed in the card are not saved.
  // Setting the points to 0 is the whole deletion: the record stays in the file and the list skips
  // it.
  enr_article offre = offre_;
  offre.stock = 0;
  if (!ecrit_offre(offre)) return;
  montre_fiche(false);
  affiche_g2();
}

// ---- The kitty ----------------------------------------------------------------------------------

void gerefidel::lit_cagnotte() {
  g100.set_fixed_rows(1);
  g100.set_fixed_cols(0);
  g100.set_cols(4);
  // One heading row and the 20 families, A to T.
  g100.set_rows(21);
  g100.clear();
  const char* titres[4] = {"N°", "Famille", "", "% Cagnotte"};
  const int largeurs[4] = {400, 0, 1200, 1500};
  const int alignements[4] = {ui::flexAlignLeftCenter, ui::flexAlignLeftCenter, ui::flexAlignRightCenter,
                              ui::flexAlignRightCenter};
  for (int c = 0; c < 4; ++c) {
    // The heading of column 2 comes from the configured tax name; the others are fixed.
    g100.set_text_matrix(0, c, c == 2 ? g.libelle_taxe : titres[c]);
    g100.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
    g100.set_col_alignment(c, alignements[c]);
    g100.set_col_width(c, largeurs[c]);
  }
  // The grid's borders take their share, as in the gifts list.
  g100.set_col_width(1, std::max(0, g100.width() - 280 - 400 - 1200 - 1500));
  // One index drives the whole row: n = 2 fills row 3 with letter C, the name from parameter 102,
  // the tax rate from 142 and the kitty percentage from 4002.
  for (int n = 0; n < 20; ++n) {
    const int r = n + 1;
    g100.set_text_matrix(r, 0, std::string(1, static_cast<char>('A' + n)));
    g100.set_text_matrix(r, 1, txt::trim(nom_famille_gerefidel(n)));
    g100.set_text_matrix(r, 2, formate_montant(txt::val(CAIS_INI::lit_parametre(140 + n)), "0.000"));
    const double v = rf::pourcentage_famille(CAIS_INI::lit_parametre(4000 + n));
    // A percentage of 0 is shown as a blank cell, and saisit_pourcentage_famille turns the blank
    // back into 0.000 for its record.
    g100.set_text_matrix(r, 3, v == 0 ? "" : formate_montant(v, "0.000"));
  }
}

void gerefidel::saisit_pourcentage_famille(int ligne) {
  // Keeps out the heading row and anything past the twentieth family, since the row number also
  // selects the parameter to write.
  if (ligne < 1 || ligne > 20) return;
  const std::string ancien = g100.text_matrix(ligne, 3);
  message_gerefidel("Entrez le pourcentage de remise généré dans la cagnotte par cette famille ?|" + ancien, 10129);
  // Cancel is treated like an empty entry, that is 0 %. The confirmation further down is then the
  // point where the old value can still be kept.
  const std::string saisi = g.msg_reponse == 2 ? std::string() : txt::trim(g.msg_texte);
  const std::optional<double> lu = saisi.empty() ? std::optional<double>(0) : txt::nombre_saisi(saisi);
  // The sign is ignored: -5 is taken as 5. Text that is not a number, or a value above 100, is
  // refused.
  const double v = lu ? std::fabs(*lu) : 0;
  if (!lu || v > 100) {
    message_gerefidel("Valeur incorrecte !");
    return;
  }
  const std::string nouveau = formate_montant(v, "0.000");
  if (!valide_gerefidel("Confirmez l'attribtion d'une remise de " + nouveau +
                        " % dans la cagnotte du client lors des ventes ?"))
    return;
  // Row 1 is family A in parameter 4000, hence 3999 + ligne. The cell and the book of procedures
  // are updated only after the write has succeeded.
  if (!ecrit(3999 + ligne, rf::ecrit_pourcentage(v))) return;
  g100.set_text_matrix(ligne, 3, v == 0 ? "" : nouveau);
  const std::string avant = txt::trim(ancien).empty() ? "0.000" : txt::trim(ancien);
  Module5::journalise_procedure("Cagnotte famille " + std::string(1, static_cast<char>('A' + ligne - 1)) +
                                " : pourcentage " + avant + " % remplacé par " + nouveau + " %");
}

void gerefidel::change_mode_cagnotte() {
  if (!valide_gerefidel("Vous avez demande le changement du mode Cagnotte, confirmez, une ecriture sera faite dans le "
                        "fichier des procedures, confirmez ?"))
    return;
  // Worked out before the state is flipped, so the recorded word names the mode being entered.
  const std::string mot = touii[0].value() != 0 ? "Désctivation" : "Activation";
  Modclclry::journalise_evenement("G3" + mot + " du module Cagnotte");
  // The event is already recorded, but switch 198 itself is saved later by ecrit_regles with the
  // other options.
  touii[0].set_value(touii[0].value() != 0 ? 0 : 1);
  affiche_touii();
}

void gerefidel::saisit_minimum_cagnotte() {
  const auto r = saisie_gerefidel(
      "Entrez le montant minimum de la cagnotte pour pouvoir la débloquer (Mini 1) ?|" + Label55.caption());
  // Cancelling or leaving the box empty changes nothing.
  if (!r || r->empty()) return;
  // Read before the caption is replaced, because the record of the change gives both amounts.
  const std::string ancien = txt::trim(Label55.caption());
  const std::string texte = rf::ecrit_minimum(txt::val(*r), g.format_montant);
  if (!ecrit(3024, texte)) return;
  // The stored text has three characters ahead of the amount, so the display and the record take
  // it from the fourth on.
  Label55.set_caption(txt::mid(texte, 4) + " ");
  Module5::journalise_procedure("Cagnotte : montant minimum " + ancien + " remplacé par " + txt::mid(texte, 4));
}
