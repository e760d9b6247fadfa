// What the receipt printer's settings form `Form1` and the kitchen printer's page `qzi_sei2`
// share: the fields of a serial ESC/POS printer (port, serial settings, the three initialisation
// rows, bold and italic codes, cut codes, shift, feed count, accent list, sample lines), their
// load from and save to a 20-character record file, the test ticket's values and the opening of
// its serial port.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/peripherals/controle_serie.h"
#include "platform/ui/ui.h"
#include "printer_setup/imprimante_ticket.h"

namespace printer_setup {

class FormeReglages : public ui::Form {
 public:
  explicit FormeReglages(std::string nom) : ui::Form(std::move(nom)) {}

  ui::Frame Frame1{*this, "Frame1"};  // "N° de port"
  ui::ControlArray<ui::OptionButton> Option1{*this, "Option1"};
  ui::Frame Frame2{*this, "Frame2"};  // "Parametrage Caracteres"
  ui::ControlArray<ui::Label> Label2{*this, "Label2"};  // captions of the rows and boxes
  ui::ControlArray<ui::TextBox> Text8{*this, "Text8"};
  ui::ControlArray<ui::TextBox> Text9{*this, "Text9"};
  ui::ControlArray<ui::TextBox> Text2{*this, "Text2"};
  ui::ControlArray<ui::TextBox> Text6{*this, "Text6"};
  ui::Label Label3{*this, "Label3"};  // Epson help
  ui::Image Image1{*this, "Image1"};  // the maker's picture
  ui::Frame Frame3{*this, "Frame3"};  // "Ordre de coupe du papier"
  ui::CheckBox Check1{*this, "Check1"};
  ui::Frame Frame5{*this, "Frame5"};  // "Paramètres du port série"
  ui::Frame Frame6{*this, "Frame6"};  // "Initialisation ASCII de l'imprimante Ticket"
  ui::TextBox Text111{*this, "Text111"};
  ui::TextBox Text4{*this, "Text4"};
  ui::Label Label4{*this, "Label4"};  // green boxes help
  ui::Shape Shape1{*this, "Shape1"};  // preview box
  ui::Label Label6{*this, "Label6"};
  ui::ControlArray<ui::Label> Label1{*this, "Label1"};  // preview lines
  ui::ComboBox Combo1{*this, "Combo1"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // The ticked "Com" option (1 when none).
  int port_coche() const;
  // The accent mode of the list: its first digit, 0 when nothing is chosen.
  int mode_accents() const;

  // The shared fields for a control table, `dx` twips from the settings form's places;
  // `ligne2` the second sample line.
  static void ajoute_champs(std::vector<ui::ControlDef>& v, int dx, const char* ligne2);

 protected:
  using Lecteur = std::function<std::string(int)>;
  using Ecrivain = std::function<void(int, const std::string&)>;

  // Load steps: the accent list, then records 27, 97, 691-694, 98, 24, 99, 70 (ticks its port,
  // outil::port_com), 19, 84 and 22, each step skipped when it fails.
  void remplit_accents();
  void charge_champs(const Lecteur& lit);
  // Writes 27, 97, 98, 691-694, 99, 24, 70 (the ticked port), 19, 84 and 22, keeping the columns
  // a field does not set.
  void enregistre_champs(const Lecteur& lit, const Ecrivain& ecrit);
  // The test ticket's values as they stand on the screen.
  imprimante_ticket::Valeurs valeurs_ticket() const;
  // The ticked port becomes outil::port_com; the port is opened with the serial boxes' settings. False
  // (the port closed) when it will not open or refuses them.
  bool ouvre_port(ControleSerie& port);
  // Prints the ticket on `port`: the ticked port opened, its pieces sent (the converted ones
  // through `envoi`, the others straight), the window events served after each feed line, the
  // port closed. A failure, or a ticket stopped by a bad code, closes the port and says
  // "Erreur de port", so that the next try opens it again.
  void imprime_ticket(const imprimante_ticket::Ticket& t, ControleSerie& port,
                      const std::function<bool(std::string&)>& envoi);
  // Closes the port, then "Erreur de port".
  static void erreur_port(ControleSerie& port);
};

}  // namespace printer_setup
