/*
 * Lays out and runs the options page of the restaurant kit. The constant tables describe the page
 * to the page_options base, which gets the twelve options through kDescriptionQuarn6, while
 * propres_quarn6 adds the controls particular to this page. The three overrides then prepare, load
 * and store the cut-off hour and the split label. prepare_propres must have filled the hour list
 * before lit_propres selects an entry in it. The buttons lead to the exit, the styles editor or
 * the room-plan editor, and the last of these reports back through a global text.
 */
#include "settings/restaurant/quarn6.h"

#include <array>
#include <cmath>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"

namespace {

using ui::Kind;

constexpr ui::FontDef kPoliceQuarn6{"Arial", 9.75};
constexpr ui::FontDef kGrasQuarn6{"Arial", 9.75, true};
constexpr ui::Colour kOrangeFonceQuarn6 = ui::rgb(192, 64, 0);
constexpr int kPremierDroiteQuarn6 = 3000;

// The number leading each entry is its row number, not its place in the array: row 9 comes first
// and row 3 last. Keep the array size in step with the entries, because a missing entry would
// compile and leave an empty option at the end.
constexpr std::array<OptionPage, 12> kOptionsQuarn6 = {{
    {9, "SWW:x:xx:xx:131", false, 1800, "Désactive le plan de table sur la caisse"},
    {1, "F20:+:01:02:2032", false, -1, "Remplace les icones utilisateurs par 'Serveurs'"},
    {2, "SWW:x:xx:xx:62", false, -1, "Enregistre le code du serveur pour chaque ligne du ticket.",
     "Chaque ligne du ticket enregistrée est attribuée au serveur qui l'enregistre, sinon le ticket est attribué au "
     "premier serveur"},
    {5, "SWW:x:xx:xx:15", false, -1, "Gestion des Numéros de table et Nb de couverts sur les tickets",
     "Demande le N° de table et le nb de couverts pour affichage sur les tickets et gestion du plan de tables."},
    {4, "F20:+:01:02:2033", false, -1,
     "J'utilise une imprimante cuisine différente de l'imprimante ticket normale.",
     "Necessite que vous ayez paramétré l'imprimante cuisine dans le module 'aide à l'installation' de l'imprimante "
     "ticket dans outils et périphériques."},
    {6, "SWW:x:xx:xx:116", false, -1, "Active le mode analytique par sections",
     "Permet de spécifier différents critères (Barman, serveur, salles,..)  pour effectuer des statistiques et "
     "contrôles."},
    {10, "SWW:x:xx:xx:136", false, -1, "Imprime le nb de couverts sur le X et le Z",
     "Imprime le nb de couverts sur le 'X' et le 'Z'  + recap.Période"},
    {12, "SWW:x:xx:xx:204", false, -1, "Touche ticket provisoire sur la 4ème mini touche",
     "(a gauche du clavier numérique, remplace Outils ou détail)"},
    {7, "F20:+:01:02:2006", true, kPremierDroiteQuarn6, "Impression cuisine automatique des commandes tablettes",
     "Envoi sur l'imprimante cuisine les commandes tablettes reçues par Wifi."},
    {8, "SWW:x:xx:xx:119", true, -1, "Activer la commande sur tablettes. (Bien lire la documentation)"},
    {11, "SWW:x:xx:xx:171", true, -1,
     "ne pas réimprimer le ticket aprés saisie de règlement sur le plan de table"},
    // Read and written back, never shown.
    {3, "F20:-:01:02:91", false, 10200,
     "Attribuer le numéro de ticket seulement à la validation du mode de reglement.",
     "Si cette option est dévalidée, le ticket est numéroté dés la saisie de la commande.. ", false},
}};

constexpr DescriptionPage kDescriptionQuarn6 = {
    "Parametrage du Kit Restauration",
    "Paramétrage Kit Restauration",
    "ac_img_009.gif",
    {"Image1", 1, Kind::image, 480, 450, 1635, 1200},
    1800,
    kPremierDroiteQuarn6,
    {"Arial", 8.25},
    kOptionsQuarn6,
    {"Shape1", 0, Kind::shape, 2580, 570, 6600, 600},
};

// These controls come on top of those built from the option table. The captions share the name
// "legende" and are told apart by index, so a new one needs an index of its own.
std::vector<ui::ControlDef> propres_quarn6() {
  std::vector<ui::ControlDef> t;
  const ui::Style texte{.transparent = true, .word_wrap = true};
  const ui::Style orange{.fore = kOrangeFonceQuarn6, .transparent = true, .word_wrap = true};
  t.push_back({"legende", 0, Kind::label, 8040, 1800, 5000, 300, "Heure de rupture comptable (Bar, Disco, Restaurant",
               kGrasQuarn6, "", texte});
  t.push_back({"Combo1", 0, Kind::combo_box, 13200, 1770, 1500, 360, "", kPoliceQuarn6});
  t.push_back({"legende", 1, Kind::label, 8040, 2160, 6900, 480,
               "Les tickets enregistrés jusqu'à la fermeture sont comptabilisés sur la date de la veille.",
               {"Arial", 8.25}, "", orange});
  t.push_back({"legende", 2, Kind::label, 8040, 5880, 1100, 300, " LIbellé", kGrasQuarn6, "", texte});
  // The limit of 20 characters matches the width libelle_enregistre stores, so what is typed here
  // is not cut on saving.
  t.push_back({"Text1", 0, Kind::text_box, 9240, 5820, 3600, 375, "", kPoliceQuarn6, "",
               {.back = ui::rgb(255, 255, 192), .max_length = 20}});
  t.push_back({"legende", 3, Kind::label, 8040, 6270, 6900, 300, "Libellé par défaut pour les repartitions de tickets",
               {"Arial", 8.25}, "", orange});
  // The index given to each button place is the one bt_prog_Click switches on: 2 opens the room
  // plan, 1 the styles, 0 leaves the page. Changing it in one place means changing it in
  // prepare_propres and in the switch too.
  bouton_prog::ajoute_place_bouton(t, 2, 8040, 6780);
  t.push_back({"legende", 4, Kind::label, 9300, 6960, 5700, 720,
               "Cliquez sur l'icone pour créer votre plan de table personnalisé ou utiliser le plan standard ",
               kPoliceQuarn6, "", texte});
  bouton_prog::ajoute_place_bouton(t, 1, 8040, 8040);
  t.push_back({"legende", 5, Kind::label, 9300, 8220, 5700, 720,
               "Cliquez sur l'icone pour Parametrer les infos de commandes (Cuisson, garnitures, Menus...)",
               kPoliceQuarn6, "", texte});
  bouton_prog::ajoute_place_bouton(t, 0, 14040, 9720);
  t.push_back({"Timer1", 0, Kind::timer, 0, 0, 0, 0});
  return t;
}

const std::vector<ui::ControlDef>& table_quarn6() {
  // Built on the first call and kept for the life of the program, so later pages reuse the same
  // table and the reference returned stays valid.
  static const std::vector<ui::ControlDef> t = page_options::table(kDescriptionQuarn6, propres_quarn6());
  return t;
}

}  // namespace

quarn6::quarn6() : page_options("quarn6", kDescriptionQuarn6) {
  pose(table_quarn6());
  bt_prog.on_click = [this](int i) { bt_prog_Click(i); };
  // The caption beside an icon acts like the icon itself, with the same index.
  li_prog.on_click = [this](int i) { bt_prog_Click(i); };
  // The interval is set to 0 first, so the timer fires once for each time lit_propres arms it. The
  // page is then brought to the front.
  Timer1.on_timer = [this] {
    Timer1.set_interval(0);
    zorder(0);
  };
}

// The result always lies between 0 and heure_max, so it can serve directly as a list index. "07"
// gives 7, while "12" and "-1" fall back to 0, as does 11.5, since the range is tested before the
// fraction is dropped.
int quarn6::heure_lue(const std::string& enregistrement) {
  const double h = txt::val(enregistrement);
  return h < 0 || h > heure_max ? 0 : static_cast<int>(h);
}

std::string quarn6::libelle_enregistre(const std::string& saisi) { return txt::pad_right(txt::trim(saisi), 20); }

void quarn6::prepare_propres() {
  // The page's own exit is the bar's "Fin".
  bt_fin.set_visible(false);
  sww[0].set_visible(false);
  for (const char* b : {"000:108:Fin", "001:132:Détail", "002:144:Tables"})
    etapes::etape([this, b] { bouton_prog::affiche_bouton_prog(*this, b); });
  // A fixed list: an hour past 11 would book the next morning's tickets on the wrong day.
  Combo1.set_style(2);
  // Emptying first keeps the hours from being doubled if the page is prepared again. Items go in
  // from "00 H" to "11 H", so an item's position equals its hour, which lit_propres relies on.
  Combo1.clear();
  for (int h = 0; h <= heure_max; ++h) Combo1.add_item(txt::zeros(h, 2) + " H");
}

void quarn6::lit_propres() {
  const int heure = heure_lue(CAIS_INI::lit_parametre(parametre_heure));
  Combo1.set_list_index(heure);
  Combo1.pick(heure);
  const std::string libelle = CAIS_INI::lit_parametre(parametre_libelle);
  // A blank stored label shows the default text. As sauve_propres writes whatever the box holds,
  // leaving through "Fin" then stores that default even if nobody touched it.
  Text1.set_text(txt::trim(libelle).empty() ? "1 Repas complet" : libelle);
  Timer1.set_interval(2000);
}

void quarn6::sauve_propres() {
  // The hour is taken back from the item's text, relying on txt::val to read the figures before
  // the " H": "07 H" gives 7, stored again as "07".
  ecrit_parametre(parametre_heure, txt::zeros(std::lround(txt::val(Combo1.text())), 2));
  ecrit_parametre(parametre_libelle, libelle_enregistre(Text1.text()));
  // The switches are saved as a whole after the two parameters, and the message speaks for the
  // switch store alone.
  if (!m_switchi::sauve_switchs())
    boite_message::message("Les options du kit restauration n'ont pas pu être enregistrées : le fichier des switchs "
                           "« switch63.wdo » refuse l'écriture.");
}

// The editor asks to be shown again by leaving "RETOUR:FPLA" in the shared text. Clearing it
// before each showing keeps an old request from looping for ever, and clearing it at the end
// leaves nothing behind for the next user of that global.
void quarn6::ouvre_plan_salle() {
  for (;;) {
    g.texte_travail.clear();
    CAISSE::montre_ecran_enregistre("gesplan2");
    if (g.texte_travail != "RETOUR:FPLA") break;
  }
  g.texte_travail.clear();
}

void quarn6::ouvre_styles_cuisine() {
  // Set before the screen opens, so that a mode left in this global by an earlier use does not
  // carry over.
  g.styles_mode = 0;
  CAISSE::montre_ecran_enregistre("styyl");
}

void quarn6::bt_prog_Click(int i) {
  switch (i) {
    case 0: bt_fin_Click(); break;
    case 1: ouvre_styles_cuisine(); break;
    case 2: ouvre_plan_salle(); break;
    default: break;
  }
}
