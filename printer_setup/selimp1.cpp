/*
 * Builds a full-window page with three transparent click areas and turns one click into a complete
 * set of printer settings. The USB and A4 areas both lead to valide_imprimante_usb and differ in
 * g.format_facture; the serial area passes through Param_serie, exchanging the port and line
 * settings in g.texte_travail, then runs valide_epson. Each preset gathers its writes in an
 * Enregistrement, saves the switches after changing them, reports once and ends with fin_auto,
 * even when a write failed.
 */
#include "printer_setup/selimp1.h"

#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/setup/bienvenu015.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "printer_setup/Form2.h"
#include "printer_setup/Param_serie.h"
#include "printer_setup/imprimante_ticket.h"
#include "printer_setup/outil.h"
#include "printer_setup/reglages_poste.h"

namespace printer_setup {

namespace {

using ui::Kind;
using etapes::etape;

constexpr int x0_selimp1 = 510, y0_selimp1 = 450;  // Frame1
constexpr ui::FontDef kTexteSelimp1{"Arial", 11.25};
constexpr ui::Style kLibreSelimp1{.transparent = true, .word_wrap = true};

const std::vector<ui::ControlDef>& table_selimp1() {
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> v;
    for (int k = 0; k < 8; ++k) v.push_back({"ccb", k, Kind::image, 0, 0, 480, 480, "", {}, "", {.stretch = true}});
    // Turns coordinates relative to Frame1 into form coordinates: Label1 at 240, 360 lands at 750,
    // 810. Frame1 itself is pushed directly, since its position is already absolute.
    auto ici = [&v](ui::ControlDef d) {
      d.left += x0_selimp1;
      d.top += y0_selimp1;
      v.push_back(d);
    };
    v.push_back({"Frame1", 0, Kind::frame, x0_selimp1, y0_selimp1, 14340, 9900, "", {}});
    ici({"Label1", 0, Kind::label, 240, 360, 7365, 735, "Pour mes tickets / Facturettes,  j'utilise ?",
         {"Arial", 18, true}, "", kLibreSelimp1});
    ici({"Label6", 0, Kind::label, 360, 1440, 7005, 735,
         "Une imprimante ticket connectée en USB avec le driver installé.", {"Arial", 12, true}, "", kLibreSelimp1});
    ici({"Image1", 0, Kind::image, 3195, 2280, 1335, 1095, "", {}, "", {.stretch = true}});
    ici({"Label7", 0, Kind::label, 360, 3540, 7005, 1095,
         "Votre imprimante doit être visible dans le panneau de configuration de Windows et vous devez pouvoir "
         "imprimer une page de test.",
         kTexteSelimp1, "", kLibreSelimp1});
    ici({"Label8", 0, Kind::label, 360, 4740, 7005, 1335,
         "Vous pouvez déclarer cette imprimante par défaut dans windows (Toutes les impressions seront dirigées vers "
         "cette imprimante) ou utiliser la redirection  d'imprimante dans 'Outils' et 'Sel.Impr'",
         kTexteSelimp1, "", kLibreSelimp1});
    ici({"Image2", 0, Kind::image, 9300, 300, 1335, 1095, "", {}, "", {.stretch = true}});
    ici({"Label9", 0, Kind::label, 10800, 240, 3135, 2055,
         "Une imprimante Ticket EPSON ou Compatible Epson connectée en série **", {"Arial", 12, true}, "",
         kLibreSelimp1});
    ici({"Image3", 0, Kind::image, 8340, 4800, 1335, 1095, "", {}, "", {.stretch = true}});
    ici({"Label10", 0, Kind::label, 9900, 4800, 4035, 975, "Une imprimante A4 Laser ou Jet d'encre",
         {"Arial", 12, true}, "", kLibreSelimp1});
    ici({"Image4", 0, Kind::image, 120, 7860, 5880, 1095, "", {}, "", {.stretch = true}});
    ici({"Label11", 0, Kind::label, 6240, 7860, 6435, 1335,
         "** Est considéré comme 'SERIE' toute imprimante Série, avec un adaptateur usb/série ou en usb avec "
         "émulation série.",
         {"Arial", 9.75}, "", kLibreSelimp1});
    // Marks where the button entries begin, because ajoute_place_bouton appends them to v without
    // the frame's offset; the loop then shifts only those entries, so button 2 moves from 3300,
    // 6300 to 3810, 6750.
    const size_t bar = v.size();
    bouton_prog::ajoute_place_bouton(v, 2, 3300, 6300);
    bouton_prog::ajoute_place_bouton(v, 3, 11000, 2700);
    bouton_prog::ajoute_place_bouton(v, 1, 10500, 6300);
    bouton_prog::ajoute_place_bouton(v, 0, 12960, 8040);
    for (size_t i = bar; i < v.size(); ++i) {
      v[i].left += x0_selimp1;
      v[i].top += y0_selimp1;
    }
    // The click areas, in front of their zone's texts, picture and bar icon.
    ici({"Label3", 0, Kind::label, 120, 1230, 7485, 6435, "", {}, "", {.transparent = true}});
    ici({"Label4", 0, Kind::label, 9060, 0, 4995, 4515, "", {}, "", {.transparent = true}});
    ici({"Label5", 0, Kind::label, 8100, 4560, 5955, 3165, "", {}, "", {.transparent = true}});
    return v;
  }();
  return t;
}

constexpr const char* kReglagesSelimp1 = "Les réglages de l'imprimante ticket";

// Style 4 asks for yes or no, and only reply 6 counts as yes. The reply comes back through
// g.msg_reponse, so it must be read before another message is shown.
bool oui_selimp1(const std::string& question) {
  boite_message::message(question, 4);
  return g.msg_reponse == 6;
}

}  // namespace

selimp1::selimp1() : ui::Form("selimp1") {}

void selimp1::load() {
  set_caption("Sélection de l'imprimante");
  set_border_style(0);
  set_back_colour(ui::rgb(255, 255, 255));
  apply(table_selimp1());
  bt_prog.on_click = [this](int i) { bt_prog_Click(i); };
  li_prog.on_click = [this](int i) { bt_prog_Click(i); };
  Label3.on_click = [this] {
    // Clears an invoice format left from an earlier choice; otherwise valide_imprimante_usb would
    // ask the invoice question for a ticket printer.
    g.format_facture = 0;
    valide_imprimante_usb();
  };
  Label4.on_click = [this] { choisit_serie(); };
  Label5.on_click = [this] {
    ui::the<bienvenu015>().show_modal();
    valide_imprimante_usb();
  };
  etape([&] {
    gesecra::plein_ecran(*this);
    X_CAIS_22::place_cadre_habillage(*this);
  });
  etape([&] {
    Image1.set_picture(images::charge_image("kq_img_008.gif"));
    Image2.set_picture(images::charge_image("kq_img_008.gif"));
    Image3.set_picture(images::charge_image("kq_img_070.gif"));
    Image4.set_picture(images::charge_image("kq_img_066.gif"));
  });
  etape([&] {
    for (const char* b : {"000:124:Valider", "001:099:Imp A4", "002:000:Ticket", "003:000:Ticket"})
      bouton_prog::affiche_bouton_prog(*this, b);
  });
  etape([&] {
    // Raised once the buttons are drawn, so that a click on a picture or button inside an area
    // reaches the area.
    for (ui::Label* l : {&Label3, &Label4, &Label5}) l->zorder(0);
  });
}

void selimp1::bt_prog_Click(int index) {
  // Only button 0 acts. Its place at height 8040 is below the lowest click area, which ends at
  // 7725 (4560 + 3165); the other three stand inside the areas, whose handlers take the click.
  if (index == 0) fin_auto();
}

void selimp1::fin_auto() {
  outil::termine();
  if (loaded()) unload();
}

void selimp1::valide_imprimante_usb() {
  reglages_poste::Enregistrement e;
  e.ecrit(697, txt::pad_right("9", 9) + ":0");
  e.ecrit(81, "");
  e.ecrit(70, imprimante_ticket::fiche_70(false, outil::port_com));
  for (int n = 700; n <= 711; ++n) e.ecrit(n, "");
  // Written before the ticket layout page, so that what it saves stays.
  e.ecrit(24, "");
  e.ecrit(84, "0");
  e.ecrit(22, "5");
  std::string facture = "0", ticket = "0";
  // A yes here gives facture "1" and leaves ticket at "0", so neither the receipt question nor
  // Form2 is reached. A format of 0 skips this question and goes straight to them.
  if (g.format_facture != 0) facture = oui_selimp1("ON|Voulez-vous imprimer une facture à chaque vente ?") ? "1" : "0";
  // Without an invoice at each sale the receipt is asked for too: the invoice question alone would
  // turn the receipt at each sale off, and the post would print nothing after a sale, unsaid.
  if (facture == "0") {
    // Yes is stored as "-1" for the receipt but as "1" for the invoice.
    ticket = oui_selimp1("ON|Voulez-vous imprimer un ticket de caisse à chaque vente ?") ? "-1" : "0";
    ui::the<Form2>().show_modal();
  }
  e.ecrit_parametre(66, facture);
  e.ecrit_parametre(20, ticket);
  m_switchi::ecrit_switch(44, 1);
  m_switchi::ecrit_switch(55, 1);
  e.sauve_switchs();
  if (e.signale(kReglagesSelimp1))
    boite_message::message("Votre imprimante est configurée, vous devez la déclarer comme imprimante par defaut dans "
                           "windows ou utiliser la redirection dans outils et Sélection !");
  fin_auto();
}

void selimp1::choisit_serie() {
  // Layout: "##", the port on two characters, "#", then the line settings from position 6. With
  // record 70 = "01:03" and record 99 = "9600,n,8,1" the text is "##03#9600,n,8,1"; the answer of
  // Param_serie is read back from the same positions.
  g.texte_travail = "##" + txt::mid(outil::lit_reglage(70), 4, 2) + "#" + txt::trim(outil::lit_reglage(99));
  ui::the<Param_serie>().show_modal();
  if (txt::trim(g.texte_travail).empty()) return;
  reglages_poste::Enregistrement e;
  e.ecrit(81, "0");
  e.ecrit(160, "");
  // The port is taken before the next line overwrites the text: "##03#9600,n,8,1" gives "01:03"
  // here, then "9600,n,8,1" for record 99.
  e.ecrit(70, "01:" + txt::mid(g.texte_travail, 3, 2));
  g.texte_travail = txt::lcase(txt::mid(g.texte_travail, 6));
  e.ecrit(99, g.texte_travail);
  valide_epson(e);
}

void selimp1::valide_epson() {
  reglages_poste::Enregistrement e;
  valide_epson(e);
}

// Continues the caller's Enregistrement, so that failures of the serial choice and of the preset
// appear in one message.
void selimp1::valide_epson(reglages_poste::Enregistrement& e) {
  e.ecrit(700, "1");
  const char* tiroir[] = {"027", "112", "048", "100", "250"};
  // Five codes go to records 701 to 705 and blanks to 706 to 711, so that no code of an earlier,
  // longer setting remains.
  for (int i = 0; i < 11; ++i) e.ecrit(701 + i, i < 5 ? tiroir[i] : "");
  const std::string ticket = oui_selimp1("ON|Voulez-vous imprimer un ticket de caisse à chaque vente ?") ? "-1" : "0";
  e.ecrit_parametre(66, "0");
  e.ecrit_parametre(20, ticket);
  // The paper cut GS V 0 in the record's five 4-wide cells, as the settings form writes it.
  e.ecrit(24, imprimante_ticket::ecrit_groupes_4("", {"029", "086", "048", "", ""}));
  e.ecrit(97, "027116016");
  e.ecrit(98, "");
  e.ecrit(691, "027069001");
  e.ecrit(692, "027069000");
  e.ecrit(693, "027045049");
  e.ecrit(694, "027045048");
  e.ecrit(19, "0");
  e.ecrit(84, "2");
  e.ecrit(22, "5");
  m_switchi::ecrit_switch(44, 0);
  m_switchi::ecrit_switch(55, 1);
  // Has to follow both ecrit_switch calls, which change the switches in memory only.
  e.sauve_switchs();
  if (e.signale(kReglagesSelimp1)) boite_message::message("Votre imprimante est configurée !");
  fin_auto();
}

}  // namespace printer_setup
