/*
 * Builds and runs the part that the two serial pages have in common. A derived page adds the rows
 * of lignes_communes() to its table, calls prepare_page() to fill the lists and create the port
 * tiles, and then drives the rest from its own bouton(). The page's state is port_courant_, which
 * the derived page sets, and the two flags that test_impression() leaves behind for the messages
 * after a test. The settings travel as one text, which essai_serie joins from the four boxes and
 * spreads over them again.
 */
#include "printer_setup/page_serie.h"

#include <filesystem>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/peripherals/ports_serie.h"
#include "printer_setup/essai_serie.h"

namespace printer_setup {

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr ui::Colour blanc_page_serie = ui::rgb(255, 255, 255);
constexpr ui::Colour jaune_page_serie = ui::rgb(255, 255, 192);
constexpr ui::Colour orange_page_serie = ui::rgb(192, 64, 0);
// Step from one port tile to the next. The frames are 1095 wide, so 90 stays free between
// neighbours, and tile 12 starts at 600 + 11 * 1185 = 13635, ending at 14730, still within the
// title bar's right edge of 14865.
constexpr int pas_port_page_serie = 1185;

constexpr const char* accents_page_serie[] = {"0 - Accents normaux", "1 - Sans accents", "2 - Jeux Internationaux"};
constexpr const char* legendes_page_serie[] = {" Vitesse du port série", " Parité", " Nb de bits", " Bit de Stop"};

constexpr ui::Style texte_page_serie{.fore = orange_page_serie, .transparent = true, .word_wrap = true};
constexpr ui::Style legende_page_serie{.back = blanc_page_serie, .border_style = 1};
constexpr ui::Style liste_page_serie{.back = jaune_page_serie};
constexpr ui::Style zone_clic_page_serie{.transparent = true};

}  // namespace

// A programmable button is made of three controls with the same index, so all three lead to
// bouton() and a click on its picture or its text counts as a click on the button.
page_serie::page_serie(std::string nom) : ui::Form(std::move(nom)) {
  set_border_style(0);
  set_back_colour(blanc_page_serie);
  set_font(ui::Font{"Arial", 12});
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  im_prog.on_click = [this](int i) { bouton(i); };
}

// Appends to t and leaves what is already there, so the page can put its own rows before or after.
// Both layouts create the same control names, which the shared methods rely on; only places, sizes
// and a few texts differ.
void page_serie::lignes_communes(std::vector<ControlDef>& t, bool profils) {
  const int essai_x = profils ? 10710 : 10650, essai_y = profils ? 3780 : 3570;
  const int boite_y = profils ? 3720 : 5550, boite_h = profils ? 6675 : 4845, boite_w = profils ? 8355 : 8325;
  const int texte_x = profils ? 660 : 690, liste_x = profils ? 3660 : 3690;
  const int ligne_y[] = {profils ? 6180 : 7560, profils ? 6660 : 8040, profils ? 7140 : 8520, profils ? 7620 : 9000};
  const int accents_y = profils ? 8250 : 9630;

  for (int k = 0; k < 8; ++k) t.push_back({"ccb", k, Kind::image, 0, 0, 480, 480});
  t.push_back({"Label7", 0, Kind::label, 570, 420, 14295, 345, "Paramétrage de base d'un port série (Rs 232)", {}, "",
               {.fore = blanc_page_serie, .back = ui::rgb(128, 0, 0), .alignment = ui::vbCenter}});
  t.push_back({"Label9", 0, Kind::label, 570, 1140, 14295, 900,
               profils ? "Choisissez le numéro de port série sur lequel est installé votre imprimante, et faites un test "
                         "d'impression pour vérifier les paramètres"
                       : "Choisissez le numéro de port série sur lequel est installé votre imprimante, si vous ne le "
                         "connaissez pas essayez les ports en cliquant sur le bouton imprimer ou cliquez sur 'Lancer le "
                         "Scan' et appuyez sur le bouton  'Imprimante OK' lorsque votre imprimante imprime des lignes.",
               {}, "", texte_page_serie});
  // Element 0 of Shape1 and of Label8 stays hidden and serves as the pattern from which
  // place_ports() loads tiles 1 to 12. Tile numbers are therefore the port numbers themselves.
  t.push_back({"Shape1", 0, Kind::shape, 600, 2190, 1095, 915, "", {}, "",
               {.visible = false, .shape = ui::vbShapeRoundedRectangle, .border_width = 5}});
  t.push_back({"Label8", 0, Kind::label, 780, 2340, 735, 585, "0", {"Arial", 20.25}, "",
               {.visible = false, .back = blanc_page_serie, .alignment = ui::vbCenter, .border_style = 1}});

  t.push_back({"Label20", 0, Kind::label, 600, 3150, 2880, 375, " Périphérique du port", {}, "", legende_page_serie});
  t.push_back({"Combo6", 0, Kind::combo_box, 3600, 3150, 6000, 390, "", {}, "", liste_page_serie});

  t.push_back({"Shape2", 0, Kind::shape, 480, boite_y, boite_w, boite_h, "", {}, "",
               {.transparent = true, .border_colour = orange_page_serie}});
  t.push_back({"Label6", 0, Kind::label, texte_x, boite_y + 120, 7900, 900,
               "Cliquez sur le bouton 'Paramètres'. Dans la majorité des cas l'option par défaut permet de faire "
               "fonctionner votre imprimante.",
               {}, "", texte_page_serie});
  t.push_back({"Label5", 0, Kind::label, texte_x, boite_y + 1050, 7900, 780,
               "Si votre imprimante réagit mais envoi des caracteres \"'bizarres', essayez d'adapter la vitesse du port "
               "série.",
               {}, "", texte_page_serie});
  const char* legendes[] = {"Label1", "Label2", "Label3", "Label4"};
  const char* listes[] = {"Combo1", "Combo2", "Combo3", "Combo4"};
  // The three arrays and ligne_y run in step: row i joins caption i, box i and height i.
  // reglages() reads the boxes in this same order, speed, parity, data bits, stop bit, so a row
  // can't be moved alone.
  for (int i = 0; i < 4; ++i) {
    t.push_back({legendes[i], 0, Kind::label, texte_x, ligne_y[i], 2880, 375, legendes_page_serie[i], {}, "",
                 legende_page_serie});
    t.push_back({listes[i], 0, Kind::combo_box, liste_x, ligne_y[i], 3000, 390, "", {}, "", liste_page_serie});
  }
  t.push_back({"Line1", 0, Kind::line, texte_x, accents_y - 150, 7200, accents_y - 150, "", {}, "",
               {.border_style = 3, .border_colour = orange_page_serie}});
  t.push_back({"Label19", 0, Kind::label, texte_x, accents_y, 2880, 375,
               profils ? " Gestion des Accents" : "Gestion des Accents", {}, "", legende_page_serie});
  t.push_back({"Combo5", 0, Kind::combo_box, liste_x, accents_y, 3600, 390, "", {}, "", liste_page_serie});

  t.push_back({"Frame2", 0, Kind::frame, essai_x, essai_y, 4155, 1455, "", {}, "", {.back = blanc_page_serie}});
  t.push_back({"Image5", 0, Kind::image, essai_x + 120, essai_y + 240, 960, 960, "", {}, "", {.stretch = true}});
  t.push_back({"Label15", 0, Kind::label, essai_x + 1200, essai_y + 150, 2835, 1155,
               "Faire un test d'impression sur le port série sélectionné", {}, "", texte_page_serie});
  // Label14 has exactly the rectangle of Frame2 and is transparent: it takes the clicks for the
  // whole test tile while the picture and text show through.
  t.push_back({"Label14", 0, Kind::label, essai_x, essai_y, 4155, 1455, "", {}, "", zone_clic_page_serie});

  // This tile and its texts start hidden; a page that needs them shows them together through
  // montre().
  t.push_back({"Frame3", 0, Kind::frame, 10680, 5520, 4155, 3645, "", {}, "", {.visible = false, .back = blanc_page_serie}});
  t.push_back({"Shape6", 0, Kind::shape, 10740, 5580, 4035, 3525, "", {}, "",
               {.visible = false, .border_style = 3, .transparent = true, .border_colour = ui::rgb(255, 0, 0)}});
  t.push_back({"Label17", 0, Kind::label, 10860, 5700, 3795, 900,
               "Veuillez attendre que votre imprimante réagisse et imprime des lignes.", {}, "",
               {.visible = false, .fore = orange_page_serie, .transparent = true, .word_wrap = true}});
  t.push_back({"Label18", 0, Kind::label, 10860, 6720, 3795, 2280,
               "Si vous n'avez aucune réaction sur les 12 ports c'est que votre imprimante est mal connectée, "
               "contactez votre revendeur de matériel. Cliquez sur (Annuler) pour sortir.",
               {}, "", {.visible = false, .fore = ui::rgb(255, 0, 0), .transparent = true, .word_wrap = true}});
}

// Needs the rows of lignes_communes() to be applied already, since each step works on controls
// that they create.
void page_serie::prepare_page() {
  etapes::etape([&] { gesecra::plein_ecran(*this); });
  etapes::etape([&] { X_CAIS_22::place_cadre_habillage(*this); });
  etapes::etape([&] { Image5.set_picture(images::icone_bouton(0)); });
  etapes::etape([&] {
    essai_serie::remplit_listes({Combo1, Combo2, Combo3, Combo4});
    Combo5.set_style(2);
    // Emptied first so that preparing the page again doesn't list the accent modes twice. An item
    // is then picked at once, because test_impression() takes the mode from the text of this box.
    Combo5.clear();
    for (const char* item : accents_page_serie) Combo5.add_item(item);
    Combo5.pick(0);
  });
  etapes::etape([&] { place_ports(); });
}

void page_serie::place_ports() {
  for (int n = 1; n <= nombre_ports; ++n) {
    // A pair that is complete is left alone, so a second call changes nothing. If one half is
    // there, only the other is loaded, and both are placed again.
    if (Shape1.exists(n) && Label8.exists(n)) continue;
    ui::Shape& cadre = Shape1.exists(n) ? Shape1[n] : Shape1.load(n);
    ui::Label& numero = Label8.exists(n) ? Label8[n] : Label8.load(n);
    cadre.move(600 + pas_port_page_serie * (n - 1), 2190);
    numero.move(780 + pas_port_page_serie * (n - 1), 2340);
    numero.set_caption(std::to_string(n));
    cadre.set_visible(true);
    numero.set_visible(true);
    // The number lies inside its frame's rectangle, so it is brought to the front to stay visible.
    numero.zorder(0);
  }
}

std::string page_serie::reglages() const {
  return essai_serie::joint({Combo1.text(), Combo2.text(), Combo3.text(), Combo4.text()});
}

void page_serie::affiche_reglages(const std::string& texte) {
  essai_serie::affiche({Combo1, Combo2, Combo3, Combo4}, texte);
}

// Only paints and fills the list; port_courant_ is not changed here, so the page has to set it
// itself. With port 0 every tile turns plain and the device list keeps its content.
void page_serie::select_serie(int port) {
  for (int n = 1; n <= nombre_ports; ++n) {
    if (!Shape1.exists(n) || !Label8.exists(n)) continue;
    Shape1[n].set_border_colour(n == port ? ui::rgb(128, 0, 0) : ui::rgb(192, 192, 192));
    Label8[n].set_back_colour(n == port ? ui::rgb(255, 224, 192) : blanc_page_serie);
  }
  if (port < 1) return;
  Combo6.clear();
  for (const std::string& d : ports_serie::proposes()) Combo6.add_item(d);
  // Set after the list is filled, so the box shows the port's own device even when that one is not
  // among those proposed. For port 3 the device looked up is that of "COM3".
  Combo6.set_text(serial::device("COM" + std::to_string(port)));
}

bool page_serie::garde_peripherique() {
  const std::string chemin = txt::trim(Combo6.text());
  const std::string com = "COM" + std::to_string(port_courant_);
  // An empty box or the device already in force needs no saving, and it is not checked for
  // existence either, so the port simply keeps what it has.
  if (chemin.empty() || chemin == serial::device(com)) return true;
  std::error_code ec;
  // With the error code the check doesn't throw: a path that can't be examined gives false and is
  // refused like one that doesn't exist.
  if (!std::filesystem::exists(chemin, ec)) {
    boite_message::message("Le périphérique « " + chemin + " » n'existe pas sur ce poste : choisissez-en un de la liste.");
    return false;
  }
  // The save comes before the run's own mapping is dropped. If it fails, the method returns early
  // and the port goes on with the device it had.
  if (!ports_serie::enregistre(port_courant_, chemin)) {
    boite_message::message("Le périphérique du port série N° " + std::to_string(port_courant_) +
                           " n'a pas pu être enregistré dans les réglages du poste.");
    return false;
  }
  // A mapping made for this run alone (tests, scripts) gives way to the post's choice.
  serial::set_device(com, "");
  return true;
}

// The device is settled before anything else, because the port opens on it. A refusal counts as a
// failed test but returns before the accent globals, the tile colour and the port are touched.
void page_serie::test_impression() {
  peripherique_refuse_ = !garde_peripherique();
  if (peripherique_refuse_) {
    erreur_test_ = true;
    return;
  }
  g.ticket_mode_accents = static_cast<int16_t>(essai_serie::mode_accents(Combo5.text()));
  // The test sends no init: the printer prints in its power-on table.
  g.ticket_table_caracteres = -1;
  erreur_test_ = false;
  // Called with false when the test starts and with true only on failure, so after a success the
  // tile keeps the colour of the running test until the page repaints it.
  colore_test(false);
  if (!essai_serie::imprime(MSComm1, port_courant_, reglages(), g.ticket_mode_accents)) {
    erreur_test_ = true;
    colore_test(true);
  }
}

void page_serie::signale_mauvais_port() {
  // garde_peripherique() has already told the user why the device was refused, and the port itself
  // was never tried.
  if (peripherique_refuse_) return;
  boite_message::message("Le port série N° " + std::to_string(port_courant_) + " n'est pas le bon !");
}

bool page_serie::confirme_test() {
  boite_message::message(
      "ON|Le texte 'Le test d'impression à réussi..' apparait-il sur votre ticket avec les accents ?", 4);
  // The answer arrives in the shared g.msg_reponse, so it is read before the next message is
  // shown. Only 6 counts as yes; anything else leads to the hint and false.
  if (g.msg_reponse == 6) return true;
  boite_message::message("Le N° de port N° " + std::to_string(port_courant_) +
                         " est correct, essayez de changer les parametres si le texte est illisible (Vitesse en "
                         "priorité), ou de regler les accents puis cliquez sur test d'impression !");
  return false;
}

void page_serie::montre(std::initializer_list<ui::Control*> tuile, bool visible) {
  for (ui::Control* c : tuile) c->set_visible(visible);
}

}  // namespace printer_setup
