/*
 * Runs a menu page whose buttons open other screens, call the settings program or start two print
 * trials, one for cheques and one for the invoice margin. A click on a button's background, icon
 * or caption reaches bt_prog_Click, which hands over to montre for a registered screen or to
 * demande_parametrage for the settings program. The invoice format lives in g.format_facture and
 * in the hidden Option1 buttons: load and choisit_format copy the global to the options, and
 * enregistre_format_facture copies it back, stores it, refreshes pictures and switches, then
 * closes the form. In the assistant, Timer1 takes that closing path without a click.
 */
#include "till/toolbox/config1.h"

#include <array>
#include <cmath>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/framework/images_ressources.h"
#include "common/session/CAISSE_session.h"
#include "common/session/ecran_absent.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/print/printer.h"
#include "platform/ui/host.h"
#include "common/peripherals/demande_cheque.h"
#include "till/payment/reglement.h"

namespace config1_regles {

// The numbers handled here must match those bt_prog_Click routes to demande_parametrage; a button
// added only there would send an empty request.
std::string requete_parametrage(int bouton) {
  switch (bouton) {
    case 2: return "2266|CLIS2000=5";
    case 3: return "2266|CLIS2000=1";
    case 11: return "2266";
    default: return "";
  }
}

// Rounding comes before the range test, so 11000.4 is kept as 11000 while 11000.5 becomes 11001
// and is refused. The upper bound equals the last mark drawn by calibre_marge_facture.
std::optional<int> lit_calibrage(const std::string& reponse) {
  const std::optional<double> lu = txt::nombre_saisi(reponse);
  if (!lu) return std::nullopt;
  const double v = std::round(*lu);
  if (v < 0 || v > 11000) return std::nullopt;
  return static_cast<int>(v);
}

}  // namespace config1_regles

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;
using boite_message::message;

// Numbers of stored parameters; the value of 87 is also held in memory as g.valeur_param_87.
constexpr int p_format_facture = 80;
constexpr int p_decalage_facture = 87;
constexpr int sw_logo_facture = 86, sw_ticket_graphique = 47, sw_ticket_variante = 53;
constexpr int delai_assistant_ms = 400;

constexpr ui::FontDef texte_config1 = {"Arial", 9.75, true};
constexpr ui::Style libre_config1{.transparent = true, .word_wrap = true};
constexpr ui::Style face_config1{.stretch = true};
constexpr ui::Style legende_config1{.alignment = ui::vbCenter, .transparent = true};
// The format options stay invisible: they only carry the choice from load or choisit_format to
// enregistre_format_facture.
constexpr ui::Style option_config1{.visible = false};

// One call lays out three controls sharing index i, which is how a click on any of them can name
// the same button. BOUTON_CONFIG1(2, 780, 4620) puts the icon at 1080, 4710 and the caption at
// 810, 5310.
#define BOUTON_CONFIG1(i, x, y)                                                          \
  ControlDef{"bt_prog", i, Kind::image, x, y, 1095, 1095, "", {}, "", face_config1},      \
      ControlDef{"im_prog", i, Kind::image, x + 300, y + 90, 495, 495, "", {}, "", face_config1}, \
      ControlDef{"li_prog", i, Kind::label, x + 30, y + 690, 1035, 255, "", {"Arial", 9.75, true}, "", \
                 legende_config1}
#define TEXTE_CONFIG1(i, x, y, w, h, t) ControlDef{"Label1", i, Kind::label, x, y, w, h, t, texte_config1, "", libre_config1}

// Button indices select the action in bt_prog_Click and say nothing of the position on screen.
// Label11 spans 450, 600 to 2145, 3135 and so covers the whole of Image1 plus a margin. The six
// Option1 entries stand for formats 0 to 5, the range tested wherever an option is indexed.
constexpr auto ecran_config1 = std::to_array<ControlDef>({
    {"Frame1", 0, Kind::frame, 360, 330, 1965, 10095, "", texte_config1},
    {"Image1", 0, Kind::image, 690, 810, 1245, 1755, "", {}, "", face_config1},
    {"Label11", 0, Kind::label, 450, 600, 1695, 2535, "", {}, "", {.transparent = true}},
    TEXTE_CONFIG1(0, 450, 3180, 1785, 900, "Cliquez ici pour choisir ou modifier le format de votre facture"),
    BOUTON_CONFIG1(2, 780, 4620),
    TEXTE_CONFIG1(1, 450, 5790, 1785, 600, "Textes à imprimer sur les factures"),
    TEXTE_CONFIG1(2, 450, 8250, 1785, 780, "Couleurs des zones (Infos, saisies,...)"),
    BOUTON_CONFIG1(1, 780, 9030),
    BOUTON_CONFIG1(5, 3120, 660),
    TEXTE_CONFIG1(3, 4500, 660, 4680, 1095,
                  "Modification des codes familles, taux de TVA, devises, 2eme devise, coefficent de change..."),
    BOUTON_CONFIG1(7, 3120, 2490),
    TEXTE_CONFIG1(4, 4500, 2490, 4680, 1095,
                  "Entête et lignes de fin de factures pour les factures autres que ticket (A4, B5,...)"),
    BOUTON_CONFIG1(8, 3120, 4260),
    TEXTE_CONFIG1(5, 4500, 4260, 4680, 1095,
                  "Ajustement de la marge de votre imprimante A4 pour les factures B5, 1 tiers,... Réglage si la "
                  "facture n'est pas centrée."),
    BOUTON_CONFIG1(9, 3120, 6120),
    TEXTE_CONFIG1(6, 4500, 6120, 4680, 1095, "Création et modification des modes de règlements (Codes, noms, icones)"),
    BOUTON_CONFIG1(6, 3120, 7920),
    TEXTE_CONFIG1(7, 4500, 7920, 4680, 1095, "Réglage du format des étiquettes clients et articles, étiquetteuse."),
    BOUTON_CONFIG1(10, 9390, 690),
    TEXTE_CONFIG1(8, 10770, 690, 4200, 1095, "Règlage de l'impression de chèques sur l'imprimante A4"),
    BOUTON_CONFIG1(3, 9390, 2520),
    TEXTE_CONFIG1(9, 10770, 2520, 4200, 1095,
                  "Billetterie, configuraton des billets, tickets pour événements, pressing,..."),
    BOUTON_CONFIG1(11, 9390, 4320),
    TEXTE_CONFIG1(10, 10770, 4320, 4200, 1095,
                  "Paramètrage des textes, options spécifiques, heure de rupture,  mode dépot, mode resto, TVA CEE ..."),
    BOUTON_CONFIG1(0, 9390, 6120),
    TEXTE_CONFIG1(11, 10770, 6120, 4200, 1095, "Tableau de suivi personnalisés sur les fiches clients"),
    TEXTE_CONFIG1(12, 2730, 9750, 8400, 600,
                  "Utilisez le module règlages de la fenêtre outils pour accéder aux différentes pages de paramètres "
                  "assistés"),
    TEXTE_CONFIG1(13, 11400, 9900, 2520, 300, "Cliquez pour continuer -->"),
    BOUTON_CONFIG1(4, 14010, 9500),
    {"Option1", 0, Kind::option_button, 0, 0, 255, 255, "", {}, "", option_config1},
    {"Option1", 1, Kind::option_button, 0, 0, 255, 255, "", {}, "", option_config1},
    {"Option1", 2, Kind::option_button, 0, 0, 255, 255, "", {}, "", option_config1},
    {"Option1", 3, Kind::option_button, 0, 0, 255, 255, "", {}, "", option_config1},
    {"Option1", 4, Kind::option_button, 0, 0, 255, 255, "", {}, "", option_config1},
    {"Option1", 5, Kind::option_button, 0, 0, 255, 255, "", {}, "", option_config1},
    {"Timer1", 0, Kind::timer, 0, 0, 0, 0},
});

#undef BOUTON_CONFIG1
#undef TEXTE_CONFIG1

// The first field is the button index and the last its caption. In the assistant, load sends
// another string for button 4, which turns "Fin" into "Suite".
constexpr std::array<const char*, 12> boutons_config1 = {
    "000:014:Suivi",   "001:060:Couleurs", "002:024:Exo CEE", "003:027:Billets",
    "004:108:Fin",     "005:153:Devises",  "006:130:Etiquet.", "007:005:Entête",
    "008:009:Marges",  "009:006:Règlem.",  "010:008:Chèques", "011:010:Spécific"};

// When the file cannot be loaded nothing is placed, so this call leaves the picture already held
// under that name as it was.
void place_image_config1(const char* controle, const std::string& chemin) {
  pic::Picture p;
  if (p.load(chemin)) images_ressources::place(controle, 0, p);
}

}  // namespace

config1::config1() : ui::Form("config1") {
  bt_prog.on_click = [this](int i) { bt_prog_Click(i); };
  im_prog.on_click = [this](int i) { bt_prog_Click(i); };
  li_prog.on_click = [this](int i) { bt_prog_Click(i); };
  Label11.on_click = [this] { choisit_format(); };
  Timer1.on_timer = [this] {
    // The interval is cleared first so that the timer does not fire again while the format is
    // being saved and the form closed.
    Timer1.set_interval(0);
    enregistre_format_facture();
  };
}

void config1::load() {
  set_caption("Configuration Générale");
  apply(ecran_config1);
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  etape([&] {
    // Option1 has only indices 0 to 5; with a format outside that range no option is ticked here.
    if (g.format_facture >= 0 && g.format_facture <= 5) Option1[g.format_facture].set_value(true);
  });
  etape([&] { Image1.set_picture(images::charge_image("kq_img_046.gif")); });
  for (const char* b : boutons_config1) etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  // This must follow the loop above, which has just labelled button 4 "Fin". The form is hidden
  // and the timer armed, so enregistre_format_facture runs by itself after the delay.
  if (g.assistant_en_cours == -1) {
    etape([&] { bouton_prog::affiche_bouton_prog(*this, "004:128:Suite"); });
    hide();
    Timer1.set_interval(delai_assistant_ms);
  }
  etape([] { ui::do_events(); });
}

// Screens are reached by registered name, so this file needs no header for them; a name that is
// not registered gives a message instead of a screen.
void config1::montre(const std::string& nom) {
  if (!CAISSE::ecran_enregistre(nom)) {
    message(CAISSE::texte_module_indisponible);
    return;
  }
  CAISSE::montre_ecran_enregistre(nom);
}

void config1::demande_parametrage(int bouton) {
  const CAISSE::Lancement l = CAISSE::lance_parametrage(config1_regles::requete_parametrage(bouton));
  if (!l.ok) message(l.message);
}

void config1::bt_prog_Click(int index) {
  switch (index) {
    case 0: montre("ini_tt"); break;
    case 1: montre("ggcoul"); break;
    case 2:
    case 3:
    case 11: demande_parametrage(index); break;
    case 4: enregistre_format_facture(); break;
    case 5: montre("Form16"); break;
    case 6:
      // The offset is zeroed before the label screen opens, so a value left from earlier use does
      // not carry over into it.
      g.decalage_format_etiquettes = 0;
      montre("gesetic");
      break;
    case 7: montre("form95"); break;
    case 8: calibre_marge_facture(); break;
    case 10: lance_impression_cheque(); break;
    case 9:
      // The -1 is in force only during montre, and goes back to 0 even when the screen is not
      // registered, since montre then returns after its message.
      g.mode_reglements = -1;
      montre("sel_typr");
      g.mode_reglements = 0;
      break;
    default: break;
  }
}

void config1::choisit_format() {
  montre("bienvenu015");
  // Ticks the option again because enregistre_format_facture reads the options, not the global: a
  // format changed on the page just shown would otherwise be overwritten by the old tick on
  // closing.
  if (g.format_facture >= 0 && g.format_facture <= 5) Option1[g.format_facture].set_value(true);
}

void config1::enregistre_format_facture() {
  etape([&] {
    // With no option ticked, g.format_facture keeps its value and is stored unchanged below.
    for (int i = 0; i <= 5; ++i)
      if (Option1[i].value()) g.format_facture = static_cast<int16_t>(i);
  });
  etape([] {
    if (g.format_facture == 3 || g.format_facture == 5) place_image_config1("fondfact", fichier_donnees("fonfact.gif"));
  });
  etape([] { CAIS_INI::ecrit_parametre(p_format_facture, std::to_string(g.format_facture)); });
  etape([] {
    if (m_switchi::lit_switch(sw_logo_facture) != 0) place_image_config1("ggbil", fichier_donnees("logobill.jpg"));
  });
  etape([] {
    if (m_switchi::lit_switch(sw_ticket_graphique) != 0)
      place_image_config1("ticket", fichier_programme(m_switchi::lit_switch(sw_ticket_variante) == 0
                                                          ? "kq_img_023.gif"
                                                          : "kq_img_022.gif"));
  });
  etape([] { m_switchi::charge_switchs(); });
  unload();
}

void config1::lance_impression_cheque() {
  // The cheque trial receives the payment module's own launcher and reports failure as a text; an
  // empty text means there is nothing to show.
  if (const std::string erreur = demande_cheque::essai_reglage(reglement::suites().lance_cheque); !erreur.empty()) message(erreur);
}

// Prints a ruler on the invoice sheet, asks for the first number fully visible at the left edge
// and stores it as the offset. Only reply 6 goes past either question.
void config1::calibre_marge_facture() {
  message("Mettez une feuille de facturation (B5 ou 1/3) dans votre imprimante et validez ou annulez votre demande "
          "(Ce reglage n'est pas necessaire pour les factures au format A4)",
          4);
  if (g.msg_reponse != 6) return;
  print::Printer& imp = print::current();
  imp.set_font_name("Arial");
  imp.set_font_size(7);
  double y = 300;
  // Draws 45 vertical lines, 250 apart from 0 to 11000. Each starts 250 lower than the one before,
  // with its number just above its top, so the numbers go down in steps instead of running into
  // each other: the line at 250 starts at 550 and its number is at 300.
  for (int x = 0; x <= 11000; x += 250) {
    imp.line(x, y, x, 16000);
    imp.set_current_x(x);
    imp.set_current_y(y - 250);
    imp.print(std::to_string(x), false);
    y += 250;
  }
  if (!imp.end_doc()) message("L'impression de la règle de calibrage a échoué : " + imp.error());
  message("Entrez le premier chiffre que vous voyez en entier sur la gauche de votre facture ?|" +
              std::to_string(g.valeur_param_87),
          129);
  // "Annuler" or an empty answer keeps the calibrated offset.
  if (g.msg_reponse != 6 || txt::trim(g.msg_texte).empty()) return;
  const std::optional<int> v = config1_regles::lit_calibrage(g.msg_texte);
  if (!v) {
    message("Valeur incorrecte !");
    return;
  }
  // The value in memory changes only once the write has succeeded, so it does not run ahead of the
  // stored parameter.
  if (CAIS_INI::ecrit_parametre(p_decalage_facture, std::to_string(*v))) g.valeur_param_87 = *v;
}
