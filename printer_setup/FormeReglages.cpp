/*
 * Builds, fills, saves and tests the settings fields of a serial ticket printer for the forms that
 * derive from it. `ajoute_champs` lays out the controls, `charge_champs` spreads the records over
 * the boxes, and `enregistre_champs` gathers them back through the matching writers. The test
 * ticket is made from the boxes rather than the records, so settings can be tried before they are
 * saved. The accent list has to be filled before the records are loaded, because loading selects
 * an entry in it by position. `outil::port_com` holds the current port and is set again from the
 * ticked option at each save and each port opening.
 */
#include "printer_setup/FormeReglages.h"

#include <array>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/form97.h"
#include "printer_setup/outil.h"

namespace printer_setup {

namespace {

using ui::Kind;
namespace it = imprimante_ticket;
using etapes::etape;

constexpr ui::FontDef kPoliceReglages{"Arial", 8.25, true};
constexpr ui::FontDef kAideReglages{"Arial", 8.25};
// Green marks the boxes that take decimal character codes; the help text in `Label4` refers to
// them by this colour, so the two must change together. Plain values such as the shift are yellow.
constexpr ui::Style kCodeReglages{.back = ui::rgb(192, 255, 192), .alignment = ui::vbCenter};
constexpr ui::Style kValeurReglages{.back = ui::rgb(255, 255, 192), .alignment = ui::vbCenter};
constexpr ui::Style kTexteReglages{.transparent = true, .word_wrap = true};

constexpr const char* kComReglages[] = {"Com 1", "Com 2", "Com 3", "Com 4",  "Com 5",  "Com 6",
                                        "Com 7", "Com 8", "Com 9", "Com 10", "Com 11", "Com 12"};
// The leading digit of each entry is both its position in the list and the value kept in record
// 84. Loading selects by position and saving takes the first character, so a new entry must keep
// the two equal.
constexpr const char* kAccentsReglages[] = {"0 - Accents normaux", "1 - Sans accents", "2 - Jeux Internationaux"};
// Rows of six code boxes: caption, `Text9` or `Text8`, first index, top.
struct RangeeReglages {
  const char* legende;
  bool text9;
  // A row uses `premier` to `premier` + 5, so rows that share `Text8` start ten apart and cannot
  // overlap.
  int premier;
  int haut;
};
// The order matters: row k starts at box 10 * (k + 1) and is stored in record 691 + k, so italic
// on (k = 2) is boxes 30 to 35 and record 693.
constexpr RangeeReglages kStylesReglages[] = {{"Caractères GRAS ON", false, 10, 450},
                                              {"Caractères GRAS OFF", false, 20, 870},
                                              {"Caractères ITALIQUE ON", false, 30, 1290},
                                              {"Caractères ITALIQUE OFF", false, 40, 1710}};
constexpr RangeeReglages kInitReglages[] = {{"Initialisation de l'imprimante  (2)", false, 0, 6360},
                                            {"Initialisation de l'imprimante  (3)", true, 0, 6840}};
constexpr const char* kSerieReglages[] = {"Bits par seconde ", "Parité (n/e)", "Bits de données ( 7/8 )",
                                          "Bit de Stop (0/1)"};

// Copies N consecutive boxes into an array whose size is fixed at compile time, the form the
// record writers are given. The boxes `premier` to `premier` + N - 1 must exist.
template <size_t N>
std::array<std::string, N> boites(const ui::ControlArray<ui::TextBox>& a, int premier) {
  std::array<std::string, N> b;
  for (size_t i = 0; i < N; ++i) b[i] = a[premier + static_cast<int>(i)].text();
  return b;
}

// The reverse of `boites`: N is deduced from the array the record reader returns, so the number of
// boxes filled follows the record's format.
template <size_t N>
void montre(ui::ControlArray<ui::TextBox>& a, int premier, const std::array<std::string, N>& b) {
  for (size_t i = 0; i < N; ++i) a[premier + static_cast<int>(i)].set_text(b[i]);
}

// Same reading as `boites` with the length chosen at run time, because the ticket's rows differ:
// five boxes in `Text2`, six in `Text8` and `Text9`.
std::vector<std::string> rangee(const ui::ControlArray<ui::TextBox>& a, int premier, int n) {
  std::vector<std::string> v;
  for (int i = 0; i < n; ++i) v.push_back(a[premier + i].text());
  return v;
}

int entier_reglages(const std::string& s) { return static_cast<int>(txt::val(txt::trim(s))); }

}  // namespace

// Positions are given on the form, not inside the frames, so `dx` has to be added to every left
// coordinate, frames and contents alike. A control added without it would stay behind when the
// other page shifts the block.
void FormeReglages::ajoute_champs(std::vector<ui::ControlDef>& v, int dx, const char* ligne2) {
  const char* lignes[] = {"Test Imprimante Ticket", ligne2, "Texte en Gras", "Texte en Italique",
                          "Accents :  é è ê à ç"};
  const std::vector<ui::ControlDef> fixes = {
      {"Frame1", 0, Kind::frame, 120 + dx, 150, 1965, 5295, "N° de port", kPoliceReglages},
      {"Frame2", 0, Kind::frame, 2250 + dx, 150, 12870, 2265, "Parametrage Caracteres", kPoliceReglages},
      {"Label3", 0, Kind::label, 9000 + dx, 420, 3720, 1860,
       "La majorité des imprimantes tickets possèdent un mode d'émulation EPSON COMPATIBLE. Si vous ne trouvez "
       "pas les codes de votre imprimante, sélectionnez Imprimante compatible Epson avec le bouton de droite.",
       kAideReglages, "", kTexteReglages},
      {"Image1", 0, Kind::image, 12840 + dx, 420, 2160, 1860, "", {}, "", {.stretch = true}},
      {"Frame3", 0, Kind::frame, 2250 + dx, 2490, 5625, 1065, "Ordre de coupe du papier", kPoliceReglages},
      {"Check1", 0, Kind::check_box, 4770 + dx, 2820, 3060, 330, "Tester le cutter lors de l'impression",
       kAideReglages},
      {"Frame5", 0, Kind::frame, 2250 + dx, 3630, 5625, 1815, "Paramètres du port série", kPoliceReglages},
      {"Frame6", 0, Kind::frame, 120 + dx, 5550, 7755, 4875, "Initialisation ASCII de l'imprimante Ticket",
       kPoliceReglages},
      {"Label2", 8, Kind::label, 240 + dx, 5910, 3360, 330, "Initialisation de l'imprimante  (1)", kAideReglages, "",
       kTexteReglages},
      {"Label2", 11, Kind::label, 240 + dx, 7320, 5640, 450,
       "Nb de caractère pour décaler le ticket vers la droite (Le cadre doit etre centre sur l'impression)",
       kAideReglages, "", kTexteReglages},
      {"Text111", 0, Kind::text_box, 6000 + dx, 7350, 600, 330, "5", kPoliceReglages, "", kValeurReglages},
      {"Label2", 12, Kind::label, 240 + dx, 7860, 5640, 330, "Nb de lignes à la fin du ticket pour l'ejecter",
       kAideReglages, "", kTexteReglages},
      {"Text4", 0, Kind::text_box, 6000 + dx, 7860, 600, 330, "5", kPoliceReglages, "", kValeurReglages},
      {"Label4", 0, Kind::label, 240 + dx, 8280, 7500, 900,
       "Les zones en vert doivent être vides ou remplies par des caractères ASCII en décimal de 000 à 255. Ces "
       "caractères servent à paramétrer votre imprimante ticket et sont disponibles dans la documentation de "
       "votre imprimante",
       kAideReglages, "", kTexteReglages},
      {"Shape1", 0, Kind::shape, 8370 + dx, 3660, 6705, 3015, "", {}, "", {.shape = 4}},
      {"Label6", 0, Kind::label, 8520 + dx, 3750, 6405, 420,
       "Ce texte doit s'imprimer lorsque vous cliquez sur le bouton 'Imprimer'", kAideReglages, "", kTexteReglages},
      {"Combo1", 0, Kind::combo_box, 8610 + dx, 6210, 3600, 315, "", kAideReglages},
  };
  v.insert(v.end(), fixes.begin(), fixes.end());
  // The option's index is the port number itself, which `port_coche` returns unchanged. Com 12
  // sits at 570 + 390 * 11 = 4860 and still ends inside `Frame1`.
  for (int k = 1; k <= 12; ++k)
    v.push_back({"Option1", k, Kind::option_button, 300 + dx, 570 + 390 * (k - 1), 1500, 315, kComReglages[k - 1],
                 kPoliceReglages});
  // `Label2` indexes are shared out by hand: 0 to 3 for the style rows, 4 to 7 for the serial
  // settings, 8, 11 and 12 in the fixed table, 9 and 10 for the last two initialisation rows. A
  // new caption needs an index outside these.
  int legende = 0;
  for (const RangeeReglages& r : kStylesReglages) {
    v.push_back(
        {"Label2", legende++, Kind::label, 2400 + dx, r.haut, 2400, 330, r.legende, kAideReglages, "", kTexteReglages});
    for (int i = 0; i < 6; ++i)
      v.push_back({"Text8", r.premier + i, Kind::text_box, 4860 + dx + 660 * i, r.haut, 600, 330, "", kPoliceReglages,
                   "", kCodeReglages});
  }
  // `Text2` serves two rows: 5 to 9 here are the cut codes, while 0 to 4 below are the first
  // initialisation row.
  for (int i = 0; i < 5; ++i)
    v.push_back({"Text2", 5 + i, Kind::text_box, 2370 + dx + 480 * i, 2820, 420, 330, "", kPoliceReglages, "",
                 kCodeReglages});
  for (int i = 0; i < 4; ++i) {
    v.push_back({"Label2", 4 + i, Kind::label, 2400 + dx, 3960 + 360 * i, 3000, 315, kSerieReglages[i], kAideReglages,
                 "", kTexteReglages});
    v.push_back({"Text6", i, Kind::text_box, 5520 + dx, 3930 + 360 * i, 2160, 315, "", kPoliceReglages, "",
                 kValeurReglages});
  }
  for (int i = 0; i < 5; ++i)
    v.push_back(
        {"Text2", i, Kind::text_box, 3720 + dx + 690 * i, 5880, 600, 330, "", kPoliceReglages, "", kCodeReglages});
  legende = 9;
  for (const RangeeReglages& r : kInitReglages) {
    v.push_back({"Label2", legende++, Kind::label, 240 + dx, r.haut + 30, 3360, 330, r.legende, kAideReglages, "",
                 kTexteReglages});
    for (int i = 0; i < 6; ++i)
      v.push_back({r.text9 ? "Text9" : "Text8", r.premier + i, Kind::text_box, 3720 + dx + 690 * i, r.haut, 600, 330,
                   "", kPoliceReglages, "", kCodeReglages});
  }
  // The third line is drawn bold and the fourth italic, to match what their own texts announce.
  // These captions are also the lines sent to the printer.
  for (int i = 0; i < 5; ++i)
    v.push_back({"Label1", i, Kind::label, 8610 + dx, 4200 + 390 * i, 6300, 360, lignes[i],
                 {"Courier New", 12, i == 2, i == 3}, "", {.transparent = true}});
}

// The lowest ticked index wins, and indexes that were not created are passed over.
int FormeReglages::port_coche() const {
  for (int k = 1; k <= 12; ++k)
    if (Option1.exists(k) && Option1[k].value()) return k;
  return 1;
}

int FormeReglages::mode_accents() const {
  return Combo1.list_index() >= 0 ? entier_reglages(txt::left(Combo1.text(), 1)) : 0;
}

void FormeReglages::remplit_accents() {
  etape([&] {
    Combo1.clear();
    for (const char* e : kAccentsReglages) Combo1.add_item(e);
  });
}

// Each record is read inside its own `etape`, so one that cannot be read or split leaves its boxes
// as they were and the following ones still load.
void FormeReglages::charge_champs(const Lecteur& lit) {
  etape([&] { montre(Text2, 0, it::lit_groupes_4(lit(27))); });
  etape([&] { montre(Text8, 0, it::lit_groupes_3(lit(97))); });
  for (int k = 0; k < 4; ++k) etape([&] { montre(Text8, 10 * (k + 1), it::lit_groupes_3(lit(691 + k))); });
  etape([&] { montre(Text9, 0, it::lit_groupes_3(lit(98))); });
  etape([&] { montre(Text2, 5, it::lit_groupes_4(lit(24))); });
  etape([&] { montre(Text6, 0, it::lit_serie(lit(99))); });
  etape([&] {
    outil::port_com = static_cast<int16_t>(it::port_fiche_70(lit(70)));
    // A port outside 1 to 12 ticks Com 1, while `outil::port_com` keeps the number read until the
    // next save or port opening replaces it.
    Option1[outil::port_com >= 1 && outil::port_com <= 12 ? outil::port_com : 1].set_value(true);
  });
  etape([&] { Text111.set_text(txt::trim(lit(19))); });
  etape([&] {
    const int n = entier_reglages(lit(84));
    // A mode outside 0 to 2 leaves the list's selection alone.
    if (n >= 0 && n <= 2) Combo1.set_list_index(n);
  });
  etape([&] { Text4.set_text(txt::trim(lit(22))); });
}

// Most records are read again just before being written, and the old text is handed to the writer
// so that columns without a box here survive.
void FormeReglages::enregistre_champs(const Lecteur& lit, const Ecrivain& ecrit) {
  ecrit(27, it::ecrit_groupes_4(lit(27), boites<5>(Text2, 0)));
  ecrit(97, it::ecrit_groupes_3(lit(97), boites<6>(Text8, 0)));
  ecrit(98, it::ecrit_groupes_3(lit(98), boites<6>(Text9, 0)));
  for (int k = 0; k < 4; ++k) ecrit(691 + k, it::ecrit_groupes_3(lit(691 + k), boites<6>(Text8, 10 * (k + 1))));
  // Record 99 is rebuilt entirely from the four boxes, so nothing of its former content is kept.
  ecrit(99, it::ecrit_serie(boites<4>(Text6, 0)));
  ecrit(24, it::ecrit_groupes_4(lit(24), boites<5>(Text2, 5)));
  // The ticked option, not the port of the last test ticket.
  outil::port_com = static_cast<int16_t>(port_coche());
  ecrit(70, it::port_dans_70(lit(70), outil::port_com));
  ecrit(19, txt::trim(Text111.text()));
  // "2 - Jeux Internationaux" is saved as "2". With no selection the record is emptied, whereas
  // `mode_accents` answers 0.
  ecrit(84, Combo1.list_index() >= 0 ? txt::left(Combo1.list(Combo1.list_index()), 1) : "");
  ecrit(22, txt::trim(Text4.text()));
}

imprimante_ticket::Valeurs FormeReglages::valeurs_ticket() const {
  it::Valeurs v;
  // The three rows are kept in the order of their captions, (1), (2) and (3), although they come
  // from three different control arrays.
  v.init = {rangee(Text2, 0, 5), rangee(Text8, 0, 6), rangee(Text9, 0, 6)};
  v.gras_on = rangee(Text8, 10, 6);
  v.gras_off = rangee(Text8, 20, 6);
  v.italique_on = rangee(Text8, 30, 6);
  v.italique_off = rangee(Text8, 40, 6);
  v.coupe = rangee(Text2, 5, 5);
  v.decalage = entier_reglages(Text111.text());
  v.sauts = entier_reglages(Text4.text());
  v.cutter = Check1.value() == ui::vbChecked;
  for (int i = 0; i < 5; ++i) v.lignes[i] = Label1[i].caption();
  return v;
}

bool FormeReglages::ouvre_port(ControleSerie& port) {
  outil::port_com = static_cast<int16_t>(port_coche());
  port.set_port_open(false);
  // The chain stops at the first refusal, so the port is opened only once its number and settings
  // have been accepted.
  if (port.set_comm_port(outil::port_com) && port.set_settings(it::ecrit_serie(boites<4>(Text6, 0))) &&
      port.set_port_open(true))
    return true;
  port.set_port_open(false);
  return false;
}

void FormeReglages::imprime_ticket(const imprimante_ticket::Ticket& t, ControleSerie& port,
                                   const std::function<bool(std::string&)>& envoi) {
  // A faulty ticket with no pieces is refused before the port is touched. One that has pieces is
  // printed up to the fault, and the error is reported after the loop.
  if ((t.erreur && t.pieces.empty()) || !ouvre_port(port)) return erreur_port(port);
  for (const it::Piece& p : t.pieces) {
    // `envoi` takes its text by reference and may alter it, so it works on a copy and the ticket
    // stays unchanged.
    std::string texte = p.texte;
    if (!(p.converti ? envoi(texte) : port.output(texte))) return erreur_port(port);
    // Handlers of other controls can run here, in the middle of the ticket, so `t` and `port` must
    // outlive whatever they do.
    if (p.pause) ui::do_events();
  }
  if (t.erreur) return erreur_port(port);
  port.set_port_open(false);
}

void FormeReglages::erreur_port(ControleSerie& port) {
  // The port is released before the message appears, so it is not held while the user reads it.
  port.set_port_open(false);
  boite_message::message("Erreur de port");
}

}  // namespace printer_setup
