/*
 * Puts the receipt printer's settings on one screen, where they can be filled by hand or by a
 * model button, tried on paper and written back to numbered records. load() builds the controls,
 * opens the settings and copies the records into the fields; the test prints work from what the
 * screen shows, saved or not. Saving gathers its writes in one Enregistrement, whose signale()
 * closes the operation. The serial tests share one pattern: ouvre_essai opens MSComm1, each write
 * stops the test if it fails, and the port is closed at the end.
 */
#include "printer_setup/Form1.h"

#include <array>
#include <vector>

#include "common/base/cp1252.h"
#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/peripherals/ges_usb.h"
#include "common/startup/CAISSE_demarrage.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/Module1.h"
#include "common/tillservices/CAISSE_services.h"
#include "printer_setup/essais_imprimante.h"
#include "printer_setup/imprimante_ticket.h"
#include "printer_setup/outil.h"
#include "printer_setup/qzi_sei2.h"

namespace printer_setup {

namespace {

// The shop's settings, where the support site's address is read.
const recfile::Declaration fichiers_form1{::Module1::nom_reglages};

using ui::Kind;
namespace it = imprimante_ticket;

constexpr ui::FontDef kPoliceForm1{"Arial", 8.25, true};
constexpr ui::FontDef kAideForm1{"Arial", 8.25};
constexpr ui::Style kCodeForm1{.back = ui::rgb(192, 255, 192), .alignment = ui::vbCenter};
constexpr ui::Style kTexteForm1{.transparent = true, .word_wrap = true};
constexpr ui::FontDef kModeleForm1{"Arial", 12};
constexpr ui::Style kCyanForm1{.back = ui::rgb(192, 255, 255)};

// Built at the first call and shared afterwards. The fields common to the settings forms come
// first, then this form's own controls, then the eleven Text1 boxes and the places of the three
// program buttons.
const std::vector<ui::ControlDef>& table_form1() {
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> v;
    FormeReglages::ajoute_champs(v, 0, "Logiciel de Caisse");
    const std::vector<ui::ControlDef> propres = {
        {"Frame4", 0, Kind::frame, 7980, 2490, 7155, 1065, "Ouverture du Tiroir Caisse", kPoliceForm1},
        {"Check111", 0, Kind::check_box, 8100, 2730, 3000, 300, "Connecter un tiroir-Caisse", kAideForm1},
        {"Label5", 0, Kind::label, 240, 9180, 7500, 600,
         "Choisisez l'imprimante avec un des boutons 'bleus', cliquez sur 'imprimer', affinez les règlages et "
         "validez votre choix, votre imprimante ticket est paramétrée",
         kAideForm1, "", kTexteForm1},
        {"Label8", 0, Kind::label, 240, 9780, 7500, 600,
         "Réglez les critères et cliquez sur 'Imprimer' pour tester votre imprimante. Cliquez sur 'Valider' pour "
         "enregistrer le parametrage.",
         kAideForm1, "", kTexteForm1},
        {"Label7", 0, Kind::label, 8370, 6840, 6765, 345, "", kPoliceForm1, "",
         {.fore = ui::rgb(255, 255, 255), .back = ui::rgb(255, 0, 0), .alignment = ui::vbCenter}},
        {"Command2", 0, Kind::button, 8370, 7290, 5835, 435, "Imprimante CITIZEN CT 280 S - Port USB intégré",
         kModeleForm1, "", kCyanForm1},
        {"Command3", 0, Kind::button, 8370, 7770, 6765, 435, "Imprimante Standard Compatible EPSON sur port Série",
         kModeleForm1, "", kCyanForm1},
        {"Command5", 0, Kind::button, 8370, 8250, 3465, 435, "METAPACE SRP 350 série", kModeleForm1, "", kCyanForm1},
        {"Command5", 1, Kind::button, 11880, 8250, 1605, 435, "USB - T1", kModeleForm1, "", kCyanForm1},
        {"Command5", 2, Kind::button, 13530, 8250, 1605, 435, "USB - T3", kModeleForm1, "", kCyanForm1},
        {"Command8", 0, Kind::button, 8370, 8730, 6765, 435, "Autres imprimantes sur port USB ou PARALELLE",
         kModeleForm1, "", kCyanForm1},
        {"Command18", 0, Kind::button, 8370, 9500, 2400, 600, "Imp. Cuisine", kModeleForm1, "", kCyanForm1},
        {"Command1", 0, Kind::button, 15690, 600, 915, 375, "fin", kAideForm1},
        {"Command10", 0, Kind::button, 15690, 1530, 915, 375, "serie", kAideForm1},
        {"Command9", 0, Kind::button, 15660, 2070, 1275, 585, "Command9", kAideForm1},
        {"Command4", 0, Kind::button, 16980, 4980, 2115, 585, "Command4", kAideForm1, "", {.visible = false}},
        {"Command11", 0, Kind::button, 15660, 3960, 1755, 525, "Command11", kAideForm1},
        {"Command12", 0, Kind::button, 15690, 2760, 2265, 1095, "Command12", kAideForm1},
        {"Command13", 0, Kind::button, 15570, 6450, 1095, 615, "Cheque", kAideForm1},
        {"Command14", 0, Kind::button, 15510, 7380, 1335, 675, "cheque ii", kAideForm1},
        {"Command15", 0, Kind::button, 15600, 5760, 2685, 585, "CHQ III", kAideForm1},
        {"Command16", 0, Kind::button, 15600, 5220, 1875, 525, "cheque 4", kAideForm1},
        {"Command17", 0, Kind::button, 15720, 8190, 2805, 585, "Cheque 5", kAideForm1},
        {"Check2", 0, Kind::check_box, 8370, 10200, 1500, 300, "USB", kAideForm1, "", {.visible = false}},
        {"Label13", 0, Kind::label, 9990, 10200, 900, 300, "", kAideForm1, "", {.visible = false}},
    };
    v.insert(v.end(), propres.begin(), propres.end());
    // One box for each record from 701 to 711. A step of 630 for a width of 570 leaves a gap of
    // 60, so the boxes run from 8100 to 14400.
    for (int i = 0; i < 11; ++i)
      v.push_back({"Text1", i, Kind::text_box, 8100 + 630 * i, 3120, 570, 330, "", kPoliceForm1, "", kCodeForm1});
    bouton_prog::ajoute_place_bouton(v, 2, 11490, 9500);
    bouton_prog::ajoute_place_bouton(v, 1, 12660, 9500);
    bouton_prog::ajoute_place_bouton(v, 0, 14040, 9500);
    return v;
  }();
  return t;
}

using etapes::etape;

// The answer comes back through the global g.msg_reponse, which the next message may overwrite, so
// it is read at once. Anything other than 6 counts as a refusal.
bool confirme_form1(const std::string& question) {
  boite_message::message(question, 4);
  return g.msg_reponse == 6;
}

constexpr const char* kReglagesForm1 = "Les réglages de l'imprimante ticket";

// The character table the init rows on the screen select (as the till reads it from the records).
int table_form1(const it::Valeurs& v) {
  // Shares its name with the control table above but works on the init rows: their bytes are
  // joined in screen order and the whole is searched. A row that octets_rangee refuses is left out
  // here, whereas ouvre_essai treats it as a failure.
  std::string init;
  for (const auto& rangee : v.init) {
    std::string octets;
    if (it::octets_rangee(rangee, octets)) init += octets;
  }
  return CAISSE::table_caracteres(init);
}

int entier_form1(const std::string& s) { return static_cast<int>(txt::val(txt::trim(s))); }

}  // namespace

Form1::Form1() : FormeReglages("Form1") {}

// The order matters: the table is applied before the controls are used, and the settings are
// opened before the first read through `lit`. A message about unreadable settings is held back
// until the fields have been filled.
void Form1::load() {
  set_caption("Test du port Série pour l'imprimante");
  set_border_style(1);
  apply(table_form1());
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  Label1.on_click = [this](int) { quitte_parametrage(); };
  Image1.on_click = [this] { ouvre_site(); };
  Label7.on_click = [this] { ouvre_site(); };
  Combo1.set_style(2);
  Command2.on_click = [this] { applique_modele(0); };
  Command3.on_click = [this] { applique_modele(1); };
  // The index follows on from the two models before it: Command5(0) gives model 2, Command5(1)
  // model 3 and Command5(2) model 4.
  Command5.on_click = [this](int i) { applique_modele(2 + i); };
  Command8.on_click = [this] { autres_imprimantes(); };
  Command18.on_click = [this] { imprimante_cuisine(); };
  Command1.on_click = [this] { quitte_parametrage(); };
  Command10.on_click = [this] { essai_ean13_serie(); };
  Command9.on_click = [this] { essai_ean13_usb(); };
  Command4.on_click = [this] { essai_code39(); };
  Command11.on_click = [this] { essai_image_serie(); };
  Command12.on_click = [this] { essai_image_usb(); };
  // In this loop `bouton` is a pointer to a control and hides the method of the same name. The
  // number is copied into each handler, because the loop variables are gone by the time of a
  // click.
  for (auto [bouton, numero] : {std::pair{&Command13, 13}, std::pair{&Command14, 14}, std::pair{&Command15, 15},
                                std::pair{&Command16, 16}, std::pair{&Command17, 17}})
    bouton->on_click = [this, n = numero] { essai_cheque(n); };

  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { Image1.set_picture(images::charge_image("kq_img_024.gif")); });
  etape([&] {
    // The leading number is the button's index, the one the switch in bouton() tests: 0 for Fin, 1
    // for Imprimer, 2 for Valider.
    for (const char* b : {"000:108:Fin", "001:099:Imprimer", "002:124:Valider"}) bouton_prog::affiche_bouton_prog(*this, b);
  });
  remplit_accents();
  std::string illisible;
  etape([&] { illisible = reglages_poste::ouvre(); });
  etape([&] { Label7.set_caption(outil::libelle_station()); });
  const Lecteur lit = [](int n) { return outil::lit_reglage(n); };
  charge_champs(lit);
  etape([&] {
    // A non-zero number ticks the box, so the "-1" that quitte_parametrage writes for a USB
    // printer comes back ticked and its "0" comes back unticked.
    const std::string v = txt::trim(lit(81));
    Check2.set_value(!v.empty() && txt::val(v) != 0 ? ui::vbChecked : ui::vbUnchecked);
  });
  etape([&] { Check111.set_value(entier_form1(lit(700)) == 1 ? ui::vbChecked : ui::vbUnchecked); });
  for (int i = 0; i < 11; ++i) etape([&] { Text1[i].set_text(txt::left(lit(701 + i), 3)); });
  etape([&] { Label13.set_caption(txt::trim(lit(160))); });
  // Fields that could not be read are not shown as if the settings were blank.
  if (!illisible.empty()) boite_message::message(illisible);
}

void Form1::bouton(int i) {
  switch (i) {
    case 0: quitte_parametrage(); break;
    case 1: imprime_test_serie(); break;
    case 2: valide_parametres(); break;
    default: break;
  }
}

// The success message depends on signale(), so it has to follow all the writes made into `e`.
void Form1::valide_parametres() {
  reglages_poste::Enregistrement e;
  enregistre_parametres(e);
  if (e.signale(kReglagesForm1)) boite_message::message("Parametrage enregistré !");
}

void Form1::enregistre_parametres(reglages_poste::Enregistrement& e) {
  // The base class gets a reader as well as a writer: a record shared by several fields is read
  // again so that its other columns survive the write.
  const Lecteur lit = [](int n) { return outil::lit_reglage(n); };
  const Ecrivain ecrit = [&e](int n, const std::string& v) { e.ecrit(n, v); };
  enregistre_champs(lit, ecrit);
  // Written with a leading blank; load() reads it through entier_form1, which trims, so " 1" ticks
  // the box again.
  ecrit(700, Check111.value() == ui::vbChecked ? " 1" : " 0");
  for (int i = 0; i < 11; ++i) ecrit(701 + i, it::code_tiroir(Text1[i].text()));
  ecrit(160, Label13.caption());
}

// Asks three questions in turn: save the fields, which kind of printer, a receipt at each sale.
// Refusing the first skips the saving of the fields alone; records 70, 81 and 20 still follow the
// later answers. The tool ends whatever the answers are.
void Form1::quitte_parametrage() {
  reglages_poste::Enregistrement e;
  if (confirme_form1("Si vous avez modifié le parametrage avez vous pensé à cliquer sur le bouton 'Valider' ?, si "
                     "vous ne souhaitez pas enregistrer les modification repondez 'Annuler' !"))
    enregistre_parametres(e);
  // The full save above writes record 70 too, so the writes below must stay after it for the
  // answer about the printer to have the last word.
  const int port = port_coche();
  if (!confirme_form1("Avez vous connecté une imprimante de caisse compatible Epson sur un port série (ou une "
                      "imprimante metapace usb) sur votre ordinateur ?, pour toute autre imprimante répondre "
                      "'Annuler'")) {
    e.ecrit(70, it::fiche_70(false, port));
    e.ecrit(81, "");
  } else if (Check2.value() != ui::vbUnchecked) {
    e.ecrit(81, "-1");
  } else {
    e.ecrit(70, it::fiche_70(true, port));
    e.ecrit(81, "0");
  }
  // Another kind of printer still prints a receipt at each sale if asked: the answer is asked
  // whatever the printer, never turned off unasked.
  e.ecrit_parametre(20, confirme_form1("Voulez-vous imprimer un ticket à chaque vente ?") ? "-1" : "0");
  // One `e` serves the whole exit, so a write that failed in enregistre_parametres is reported
  // here along with those made after the questions.
  e.signale(kReglagesForm1);
  outil::termine();
}

// Copies the accent mode, the USB variant and the character table from the screen into the globals
// before anything is composed or sent. envoi_serie reads the accent mode from there, so setting it
// later would print the test with the previous mode.
void Form1::imprime_test_serie() {
  g.ticket_mode_accents = static_cast<int16_t>(mode_accents());
  g.ticket_usb_t3 = txt::val(Label13.caption()) != 0 ? 1 : 0;
  g.ticket_table_accents.clear();
  g.ticket_table_caracteres = static_cast<int16_t>(table_form1(valeurs_ticket()));
  if (Check2.value() == ui::vbChecked) {
    test_usb();
    return;
  }
  imprime_ticket(it::compose(valeurs_ticket(), false), MSComm1, [this](std::string& t) { return envoi_serie(t); });
}

void Form1::test_usb() {
  const it::Valeurs v = valeurs_ticket();
  const it::Ticket t = it::compose(v, true);
  // The pieces composed before an error are still printed, and the error is said afterwards, so
  // the paper shows how far the ticket got.
  for (const it::Piece& p : t.pieces) ges_usb::ecrit_usb_converti(p.texte);
  if (t.erreur) erreur_port();
}

// The substitution is done in the caller's own string, which is why callers pass a named variable
// and must not count on its text afterwards. Modes other than 1 and 2 send the text as it stands.
// A failure is just returned: closing the port and telling the user are left to the caller.
bool Form1::envoi_serie(std::string& texte) {
  if (g.ticket_mode_accents == 1 || g.ticket_mode_accents == 2)
    CAISSE::substitue_accents(texte, g.ticket_mode_accents, "");
  return MSComm1.output(texte);
}

void Form1::vide_champs() {
  for (ui::Control* c : controls())
    if (c->kind() == ui::Kind::text_box) c->set_text(" ");
}

// Model 0 is the Citizen, 1 the standard serial printer and 2 to 4 the Metapace variants. The
// values go to the screen alone; records change when the user saves.
void Form1::applique_modele(int modele) {
  const bool citizen = modele == 0, metapace = modele >= 2;
  // Fills consecutive boxes from index `premier`: with 10 and three values, boxes 10, 11 and 12
  // are set. `premier` plus the number of values must stay within the control array.
  auto remplit = [](ui::ControlArray<ui::TextBox>& a, int premier, std::initializer_list<const char*> valeurs) {
    int i = premier;
    for (const char* v : valeurs) a[i++].set_text(v);
  };
  // Has to come before the filling, which it would otherwise erase. It also clears the codes that
  // the chosen model does not set, so none are left over from a model tried earlier.
  vide_champs();
  remplit(Text2, 0, {"027", "064"});
  remplit(Text6, 0, {citizen ? "115200" : "9600", "n", "8", "1"});
  remplit(Text8, 0, {"027", "116", citizen ? "009" : "016"});
  remplit(Text8, 10, {"027", "069", "001"});
  remplit(Text8, 20, {"027", "069", "000"});
  // For the Citizen these boxes keep the blank from vide_champs, the drawer codes in Text1 among
  // them.
  if (!citizen) {
    remplit(Text2, 5, {"029", "086", "048"});
    remplit(Text8, 30, {"027", "045", "049"});
    remplit(Text8, 40, {"027", "045", "048"});
    remplit(Text1, 0, {"027", "112", "048", metapace ? "055" : "100", metapace ? "121" : "250"});
  }
  Text111.set_text(citizen ? "0" : "4");
  Text4.set_text("5");
  if (citizen) Combo1.set_list_index(0);
  if (metapace) Combo1.set_list_index(2);
  Check2.set_value(metapace ? modele - 2 : ui::vbUnchecked);
  if (metapace) {
    Check1.set_value(ui::vbChecked);
    constexpr const char* bibliotheques[] = {"", "0", "2"};
    // imprime_test_serie turns this hidden text into the USB variant: model 3 puts "0", hence T1,
    // and model 4 puts "2", which is not zero, hence T3.
    Label13.set_caption(bibliotheques[modele - 2]);
  }
}

// Each question has to be answered before the next, as they all answer through the same globals.
// Refusing the first leaves the form and the records as they are; after that there is no way back,
// and the tool ends.
void Form1::autres_imprimantes() {
  if (!confirme_form1("Votre imprimante est-elle connectée avec un cable parallèle ou usb autre que la "
                      "Metapace/Samsung SRP 350 ?"))
    return;
  boite_message::message("Vous devez installer le driver windows correspondant à votre imprimante, puis déclarez "
                         "que vous utilisez cette imprimante par défaut, Le logiciel imprimera directement sur "
                         "l'imprimante par defaut !");
  // Sizes from 7 to 24 are kept and others become 9: 12 stays 12, while 5 and 30 both give 9. The
  // same rule serves the stored size and the typed one.
  auto taille_admise = [](int t) { return t < 7 || t > 24 ? 9 : t; };
  int taille = taille_admise(entier_form1(outil::lit_reglage(697)));
  boite_message::message("Entrez la grosseur des caracteres pour l'impression sur votre imprimante ticket par "
                         "defaut ?|" + std::to_string(taille), 129);
  // Answer 2 ignores the typed text and passes 0, which the rule above turns into 9 rather than
  // into the size stored before.
  taille = taille_admise(g.msg_reponse == 2 ? 0 : entier_form1(g.msg_texte));
  boite_message::message("ON|Voulez vous une impression en gras ?", 4);
  reglages_poste::Enregistrement e;
  // The size is padded to nine columns so that the bold flag falls in column 11, where Form2::load
  // looks for it: size 12 in bold gives "12", seven blanks, then ":1". No message may come between
  // the bold question and this line, which reads its answer.
  e.ecrit(697, txt::pad_right(std::to_string(taille), 9) + (g.msg_reponse == 6 ? ":1" : ":0"));
  // The drawer switch and its eleven codes are emptied along with the change of printer.
  e.ecrit(700, "");
  for (int n = 701; n <= 711; ++n) e.ecrit(n, "");
  Check2.set_value(ui::vbUnchecked);
  e.ecrit_parametre(20, "0");
  outil::port_com = static_cast<int16_t>(port_coche());
  e.ecrit(70, it::fiche_70(false, outil::port_com));
  e.ecrit(81, "");
  e.ecrit_parametre(20, confirme_form1("Voulez-vous imprimer un ticket à chaque vente ?") ? "-1" : "0");
  if (e.signale(kReglagesForm1))
    boite_message::message("Vous n'avez aucun autre reglage à faire dans notre logiciel, votre imprimante est "
                           "parametrée !");
  outil::termine();
}

// Nothing is saved on the way: changes made to the fields and not yet validated do not reach the
// records.
void Form1::imprimante_cuisine() {
  ui::the<qzi_sei2>().show();
  unload();
}

// With `init` false the port is merely opened, as the cheque tests need. On true, the caller owns
// an open port and must close it once its own writes are done.
bool Form1::ouvre_essai(bool init) {
  if (!ouvre_port(MSComm1)) {
    erreur_port();
    return false;
  }
  if (!init) return true;
  for (const auto& rangee : valeurs_ticket().init) {
    std::string octets;
    // A row with no bytes is passed over, but one that cannot be converted stops the test, since
    // the printer would otherwise be tried half configured.
    if (!it::octets_rangee(rangee, octets) || (!octets.empty() && !MSComm1.output(octets))) {
      erreur_port();
      return false;
    }
  }
  return true;
}

// Skips the accent substitution of envoi_serie, which could alter command or image bytes. After a
// false the caller just returns, because the failure has already been handled here.
bool Form1::ecrit_essai(const std::string& octets) {
  if (MSComm1.output(cp1252::decode(octets))) return true;
  erreur_port();
  return false;
}

void Form1::essai_ean13_serie() {
  const int marge = entier_form1(Text111.text());
  // Checked before the port is opened and before the conversion to size_t, where a negative margin
  // would become a huge length.
  if (marge < 0) {
    erreur_port();
    return;
  }
  if (!ouvre_essai(true)) return;
  // A margin of 4 gives 4 blanks, 32 dashes and the end of line. The string needs a name because
  // envoi_serie modifies it.
  std::string tirets = std::string(static_cast<size_t>(marge), ' ') + std::string(32, '-') + "\n";
  if (!envoi_serie(tirets)) {
    erreur_port();
    return;
  }
  for (const std::string& o : essais_imprimante::code_ean13())
    if (!ecrit_essai(o)) return;
  MSComm1.set_port_open(false);
}

void Form1::essai_ean13_usb() {
  for (const std::string& o : essais_imprimante::code_ean13()) ges_usb::ecrit_usb_converti(cp1252::decode(o));
}

void Form1::essai_code39() {
  if (!ouvre_essai(true)) return;
  // The line feeds go out if the bar code did, and the port is closed here if both went through;
  // after a failure ecrit_essai has already dealt with it.
  if (ecrit_essai(essais_imprimante::code39()) && ecrit_essai(std::string(10, '\n'))) MSComm1.set_port_open(false);
}

void Form1::essai_image_serie() {
  const it::Valeurs v = valeurs_ticket();
  std::string gras_on, gras_off;
  // Everything that can be refused without the printer is tested before the port is opened, so a
  // bad margin or bold code prints nothing.
  if (v.decalage < 0 || !it::octets_rangee(v.gras_on, gras_on) || !it::octets_rangee(v.gras_off, gras_off)) {
    erreur_port();
    return;
  }
  if (!ouvre_essai(true)) return;
  const std::string marge(static_cast<size_t>(v.decalage), ' ');
  for (int i = 0; i < 2; ++i)
    if (!MSComm1.output(marge + v.lignes[i] + "\n")) return erreur_port();
  if (!ecrit_essai(essais_imprimante::image_binaire('.'))) return;
  for (int i = 0; i < 5; ++i)
    if (!ecrit_essai(essais_imprimante::motif())) return;
  if (!ecrit_essai("\n")) return;
  // The bold codes surround the third line alone, after the margin, and the dashes that follow
  // show whether bold was really switched off. Both strings pass through envoi_serie, so accents
  // in the line follow the chosen mode.
  std::string gras = marge + gras_on + v.lignes[2] + gras_off + "\n";
  std::string tirets = marge + std::string(32, '-') + "\n\n\n\n";
  if (!envoi_serie(gras) || !envoi_serie(tirets)) return erreur_port();
  MSComm1.set_port_open(false);
}

void Form1::essai_image_usb() {
  // Image bytes go through ecrit_usb, not the converting writer that test_usb and the EAN-13 test
  // use.
  ges_usb::ecrit_usb(cp1252::decode(essais_imprimante::image_binaire('*')));
  for (int i = 0; i < 5; ++i) ges_usb::ecrit_usb(cp1252::decode(essais_imprimante::motif()));
  ges_usb::ecrit_usb("\n");
}

void Form1::essai_cheque(int numero) {
  if (!ouvre_essai(false)) return;
  const dates::Date jour = dates::now().date;
  // Day and month are padded to two digits: day 5 of month 3 gives "05/03/" followed by the year.
  const std::string date = txt::zeros(jour.day, 2) + "/" + txt::zeros(jour.month, 2) + "/" + std::to_string(jour.year);
  for (const std::string& o : essais_imprimante::cheque_test(numero, date))
    if (!ecrit_essai(o)) return;
  MSComm1.set_port_open(false);
}

void Form1::erreur_port() { FormeReglages::erreur_port(MSComm1); }

void Form1::ouvre_site() {
  const CAISSE::Lancement l = CAISSE::ouvre_navigateur(txt::trim(::Module1::lit_reglage(CAISSE::cle_adresse_support)));
  // A launch that fails without giving a text stays silent.
  if (!l.ok && !l.message.empty()) boite_message::message(l.message);
}

}  // namespace printer_setup
