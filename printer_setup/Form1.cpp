#include "printer_setup/Form1.h"

#include <array>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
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
#include "printer_setup/imprimante_ticket.h"
#include "printer_setup/outil.h"

namespace printer_setup {

namespace {

using ui::Kind;
namespace it = imprimante_ticket;

constexpr ui::FontDef kPoliceForm1{"Arial", 8.25, true};
constexpr ui::FontDef kAideForm1{"Arial", 8.25};
constexpr ui::FontDef kApercuForm1{"Courier New", 12};
constexpr ui::Colour kVertForm1 = ui::rgb(192, 255, 192);
constexpr ui::Colour kJauneForm1 = ui::rgb(255, 255, 192);
constexpr ui::Style kCodeForm1{.back = kVertForm1, .alignment = ui::vbCenter};
constexpr ui::Style kValeurForm1{.back = kJauneForm1, .alignment = ui::vbCenter};
constexpr ui::Style kTexteForm1{.transparent = true, .word_wrap = true};

constexpr const char* kComForm1[] = {"Com 1", "Com 2", "Com 3", "Com 4",  "Com 5",  "Com 6",
                                     "Com 7", "Com 8", "Com 9", "Com 10", "Com 11", "Com 12"};
constexpr const char* kAccentsForm1[] = {"0 - Accents normaux", "1 - Sans accents", "2 - Jeux Internationaux"};
// Rows of six code boxes: caption, array, first index, top.
struct RangeeForm1 {
  const char* legende;
  bool text9;
  int premier;
  int haut;
};
constexpr RangeeForm1 kStylesForm1[] = {{"Caractères GRAS ON", false, 10, 450},
                                        {"Caractères GRAS OFF", false, 20, 870},
                                        {"Caractères ITALIQUE ON", false, 30, 1290},
                                        {"Caractères ITALIQUE OFF", false, 40, 1710}};
constexpr RangeeForm1 kInitForm1[] = {{"Initialisation de l'imprimante  (2)", false, 0, 6360},
                                      {"Initialisation de l'imprimante  (3)", true, 0, 6840}};
constexpr const char* kSerieForm1[] = {"Bits par seconde ", "Parité (n/e)", "Bits de données ( 7/8 )",
                                       "Bit de Stop (0/1)"};
constexpr const char* kLignesForm1[] = {"Test Imprimante Ticket", "Logiciel de Caisse", "Texte en Gras",
                                        "Texte en Italique", "Accents :  é è ê à ç"};

const std::vector<ui::ControlDef>& table_form1() {
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> v = {
        {"Frame1", 0, Kind::frame, 120, 150, 1965, 5295, "N° de port", kPoliceForm1},
        {"Frame2", 0, Kind::frame, 2250, 150, 12870, 2265, "Parametrage Caracteres", kPoliceForm1},
        {"Label3", 0, Kind::label, 9000, 420, 3720, 1860,
         "La majorité des imprimantes tickets possèdent un mode d'émulation EPSON COMPATIBLE. Si vous ne trouvez "
         "pas les codes de votre imprimante, sélectionnez Imprimante compatible Epson avec le bouton de droite.",
         kAideForm1, "", kTexteForm1},
        {"Image1", 0, Kind::image, 12840, 420, 2160, 1860, "", {}, "", {.stretch = true}},
        {"Frame3", 0, Kind::frame, 2250, 2490, 5625, 1065, "Ordre de coupe du papier", kPoliceForm1},
        {"Check1", 0, Kind::check_box, 4770, 2820, 3060, 330, "Tester le cutter lors de l'impression", kAideForm1},
        {"Frame4", 0, Kind::frame, 7980, 2490, 7155, 1065, "Ouverture du Tiroir Caisse", kPoliceForm1},
        {"Check111", 0, Kind::check_box, 8100, 2730, 3000, 300, "Connecter un tiroir-Caisse", kAideForm1},
        {"Frame5", 0, Kind::frame, 2250, 3630, 5625, 1815, "Paramètres du port série", kPoliceForm1},
        {"Frame6", 0, Kind::frame, 120, 5550, 7755, 4875, "Initialisation ASCII de l'imprimante Ticket",
         kPoliceForm1},
        {"Label2", 8, Kind::label, 240, 5910, 3360, 330, "Initialisation de l'imprimante  (1)", kAideForm1, "",
         kTexteForm1},
        {"Label2", 11, Kind::label, 240, 7320, 5640, 450,
         "Nb de caractère pour décaler le ticket vers la droite (Le cadre doit etre centre sur l'impression)",
         kAideForm1, "", kTexteForm1},
        {"Text111", 0, Kind::text_box, 6000, 7350, 600, 330, "5", kPoliceForm1, "", kValeurForm1},
        {"Label2", 12, Kind::label, 240, 7860, 5640, 330, "Nb de lignes à la fin du ticket pour l'ejecter", kAideForm1,
         "", kTexteForm1},
        {"Text4", 0, Kind::text_box, 6000, 7860, 600, 330, "5", kPoliceForm1, "", kValeurForm1},
        {"Label4", 0, Kind::label, 240, 8340, 7500, 900,
         "Les zones en vert doivent être vides ou remplies par des caractères ASCII en décimal de 000 à 255. Ces "
         "caractères servent à paramétrer votre imprimante ticket et sont disponibles dans la documentation de "
         "votre imprimante",
         kAideForm1, "", kTexteForm1},
        {"Label5", 0, Kind::label, 240, 9360, 7500, 900,
         "Choisisez l'imprimante avec un des boutons 'bleus', cliquez sur 'imprimer', affinez les règlages et "
         "validez votre choix, votre imprimante ticket est paramétrée",
         kAideForm1, "", kTexteForm1},
        {"Shape1", 0, Kind::shape, 8370, 3660, 6705, 3015, "", {}, "", {.shape = 4}},
        {"Label6", 0, Kind::label, 8520, 3750, 6405, 420,
         "Ce texte doit s'imprimer lorsque vous cliquez sur le bouton 'Imprimer'", kAideForm1, "", kTexteForm1},
        {"Combo1", 0, Kind::combo_box, 8610, 6210, 3600, 315, "", kAideForm1},
        {"Label7", 0, Kind::label, 8370, 6840, 6765, 345, "", kPoliceForm1, "",
         {.fore = ui::rgb(255, 255, 255), .back = ui::rgb(255, 0, 0), .alignment = ui::vbCenter}},
        {"Label8", 0, Kind::label, 8370, 7290, 2940, 1500,
         "Réglez les critères et cliquez sur 'Imprimer' pour tester votre imprimante. Cliquez sur 'Valider' pour "
         "enregistrer le parametrage.",
         kAideForm1, "", kTexteForm1},
        {"Check2", 0, Kind::check_box, 8370, 8880, 1500, 300, "USB", kAideForm1, "", {.visible = false}},
        {"Label13", 0, Kind::label, 9990, 8880, 900, 300, "", kAideForm1, "", {.visible = false}},
    };
    for (int k = 1; k <= 12; ++k)
      v.push_back({"Option1", k, Kind::option_button, 300, 570 + 390 * (k - 1), 1500, 315, kComForm1[k - 1],
                   kPoliceForm1});
    int legende = 0;
    for (const RangeeForm1& r : kStylesForm1) {
      v.push_back({"Label2", legende++, Kind::label, 2400, r.haut, 2400, 330, r.legende, kAideForm1, "", kTexteForm1});
      for (int i = 0; i < 6; ++i)
        v.push_back({"Text8", r.premier + i, Kind::text_box, 4860 + 660 * i, r.haut, 600, 330, "", kPoliceForm1, "",
                     kCodeForm1});
    }
    for (int i = 0; i < 5; ++i)
      v.push_back({"Text2", 5 + i, Kind::text_box, 2370 + 480 * i, 2820, 420, 330, "", kPoliceForm1, "", kCodeForm1});
    for (int i = 0; i < 11; ++i)
      v.push_back({"Text1", i, Kind::text_box, 8100 + 630 * i, 3120, 570, 330, "", kPoliceForm1, "", kCodeForm1});
    for (int i = 0; i < 4; ++i) {
      v.push_back({"Label2", 4 + i, Kind::label, 2400, 3960 + 360 * i, 3000, 315, kSerieForm1[i], kAideForm1, "",
                   kTexteForm1});
      v.push_back({"Text6", i, Kind::text_box, 5520, 3930 + 360 * i, 2160, 315, "", kPoliceForm1, "", kValeurForm1});
    }
    for (int i = 0; i < 5; ++i)
      v.push_back({"Text2", i, Kind::text_box, 3720 + 690 * i, 5880, 600, 330, "", kPoliceForm1, "", kCodeForm1});
    legende = 9;
    for (const RangeeForm1& r : kInitForm1) {
      v.push_back({"Label2", legende++, Kind::label, 240, r.haut + 30, 3360, 330, r.legende, kAideForm1, "",
                   kTexteForm1});
      for (int i = 0; i < 6; ++i)
        v.push_back({r.text9 ? "Text9" : "Text8", r.premier + i, Kind::text_box, 3720 + 690 * i, r.haut, 600, 330, "",
                     kPoliceForm1, "", kCodeForm1});
    }
    for (int i = 0; i < 5; ++i)
      v.push_back({"Label1", i, Kind::label, 8610, 4200 + 390 * i, 6300, 360, kLignesForm1[i],
                   {"Courier New", 12, i == 2, i == 3}, "", {.transparent = true}});
    bouton_prog::ajoute_place_bouton(v, 2, 11490, 9500);
    bouton_prog::ajoute_place_bouton(v, 1, 12660, 9500);
    bouton_prog::ajoute_place_bouton(v, 0, 14040, 9500);
    return v;
  }();
  return t;
}

using etapes::etape;

bool confirme_form1(const std::string& question) {
  boite_message::message(question, 4);
  return g.msg_reponse == 6;
}

template <size_t N>
std::array<std::string, N> boites(const ui::ControlArray<ui::TextBox>& a, int premier) {
  std::array<std::string, N> b;
  for (size_t i = 0; i < N; ++i) b[i] = a[premier + static_cast<int>(i)].text();
  return b;
}

template <size_t N>
void montre(ui::ControlArray<ui::TextBox>& a, int premier, const std::array<std::string, N>& b) {
  for (size_t i = 0; i < N; ++i) a[premier + static_cast<int>(i)].set_text(b[i]);
}

std::vector<std::string> rangee(const ui::ControlArray<ui::TextBox>& a, int premier, int n) {
  std::vector<std::string> v;
  for (int i = 0; i < n; ++i) v.push_back(a[premier + i].text());
  return v;
}

int entier_form1(const std::string& s) { return static_cast<int>(txt::val(txt::trim(s))); }

}  // namespace

Form1::Form1() : ui::Form("Form1") {}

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

  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { Image1.set_picture(images::charge_image("kq_img_024.gif")); });
  etape([&] {
    for (const char* b : {"000:108:Fin", "001:099:Imprimer", "002:124:Valider"}) bouton_prog::affiche_bouton_prog(*this, b);
  });
  etape([&] {
    for (const char* e : kAccentsForm1) Combo1.add_item(e);
  });
  etape([&] {
    CAIS_INI::ferme_parametres();
    CAIS_INI::ouvre_parametres();
  });
  etape([&] { Label7.set_caption(outil::libelle_station()); });
  charge_champs();
}

void Form1::charge_champs() {
  auto lit = [](int n) { return outil::lit_reglage(n); };
  etape([&] { montre(Text2, 0, it::lit_groupes_4(lit(27))); });
  etape([&] { montre(Text8, 0, it::lit_groupes_3(lit(97))); });
  for (int k = 0; k < 4; ++k) etape([&] { montre(Text8, 10 * (k + 1), it::lit_groupes_3(lit(691 + k))); });
  etape([&] { montre(Text9, 0, it::lit_groupes_3(lit(98))); });
  etape([&] { montre(Text2, 5, it::lit_groupes_4(lit(24))); });
  etape([&] { montre(Text6, 0, it::lit_serie(lit(99))); });
  etape([&] {
    g.port_com = static_cast<int16_t>(it::port_fiche_70(lit(70)));
    Option1[g.port_com >= 1 && g.port_com <= 12 ? g.port_com : 1].set_value(true);
  });
  etape([&] { Text111.set_text(txt::trim(lit(19))); });
  etape([&] {
    const std::string v = txt::trim(lit(84));
    const int n = entier_form1(v);
    if (!v.empty() && n >= 0 && n <= 2) Combo1.set_list_index(n);
  });
  etape([&] { Text4.set_text(txt::trim(lit(22))); });
  etape([&] {
    const std::string v = txt::trim(lit(81));
    Check2.set_value(!v.empty() && txt::val(v) != 0 ? ui::vbChecked : ui::vbUnchecked);
  });
  etape([&] { Check111.set_value(entier_form1(lit(700)) == 1 ? ui::vbChecked : ui::vbUnchecked); });
  for (int i = 0; i < 11; ++i) etape([&] { Text1[i].set_text(txt::left(lit(701 + i), 3)); });
  etape([&] { Label13.set_caption(txt::trim(lit(160))); });
}

int Form1::port_coche() const {
  for (int k = 1; k <= 12; ++k)
    if (Option1.exists(k) && Option1[k].value()) return k;
  return 1;
}

void Form1::bouton(int i) {
  switch (i) {
    case 0: quitte_parametrage(); break;
    case 1: imprime_test_serie(); break;
    case 2: valide_parametres(); break;
    default: break;
  }
}

void Form1::valide_parametres() {
  enregistre_parametres();
  boite_message::message("Parametrage enregistré !");
}

void Form1::enregistre_parametres() {
  auto lit = [](int n) { return outil::lit_reglage(n); };
  auto ecrit = [](int n, const std::string& v) { outil::ecrit_reglage(n, v); };
  ecrit(27, it::ecrit_groupes_4(lit(27), boites<5>(Text2, 0)));
  ecrit(97, it::ecrit_groupes_3(lit(97), boites<6>(Text8, 0)));
  ecrit(98, it::ecrit_groupes_3(lit(98), boites<6>(Text9, 0)));
  for (int k = 0; k < 4; ++k) ecrit(691 + k, it::ecrit_groupes_3(lit(691 + k), boites<6>(Text8, 10 * (k + 1))));
  ecrit(99, it::ecrit_serie(boites<4>(Text6, 0)));
  ecrit(24, it::ecrit_groupes_4(lit(24), boites<5>(Text2, 5)));
  g.port_com = static_cast<int16_t>(port_coche());
  ecrit(70, it::port_dans_70(lit(70), g.port_com));
  ecrit(19, txt::trim(Text111.text()));
  ecrit(84, Combo1.list_index() >= 0 ? txt::left(Combo1.list(Combo1.list_index()), 1) : "");
  ecrit(22, txt::trim(Text4.text()));
  ecrit(700, Check111.value() == ui::vbChecked ? " 1" : " 0");
  for (int i = 0; i < 11; ++i) ecrit(701 + i, it::code_tiroir(Text1[i].text()));
  ecrit(160, Label13.caption());
}

void Form1::quitte_parametrage() {
  if (confirme_form1("Si vous avez modifié le parametrage avez vous pensé à cliquer sur le bouton 'Valider' ?, si "
                     "vous ne souhaitez pas enregistrer les modification repondez 'Annuler' !"))
    enregistre_parametres();
  const int port = port_coche();
  if (!confirme_form1("Avez vous connecté une imprimante de caisse compatible Epson sur un port série (ou une "
                      "imprimante metapace usb) sur votre ordinateur ?, pour toute autre imprimante répondre "
                      "'Annuler'")) {
    CAIS_INI::ecrit_parametre(20, "0");
    outil::ecrit_reglage(70, it::fiche_70(false, port));
    outil::ecrit_reglage(81, "");
  } else {
    if (Check2.value() != ui::vbUnchecked) {
      outil::ecrit_reglage(81, "-1");
    } else {
      outil::ecrit_reglage(70, it::fiche_70(true, port));
      outil::ecrit_reglage(81, "0");
    }
    CAIS_INI::ecrit_parametre(20, confirme_form1("Voulez-vous imprimer un ticket à chaque vente ?") ? "-1" : "0");
  }
  outil::termine();
}

void Form1::imprime_test_serie() {
  g.ticket_mode_accents = Combo1.list_index() >= 0 ? static_cast<int16_t>(entier_form1(txt::left(Combo1.text(), 1))) : 0;
  g.ticket_usb_t3 = txt::val(Label13.caption()) != 0 ? 1 : 0;
  g.ticket_table_accents.clear();
  if (Check2.value() == ui::vbChecked) {
    test_usb();
    return;
  }
  const it::Valeurs v = valeurs_ticket();
  g.port_com = static_cast<int16_t>(port_coche());
  MSComm1.set_port_open(false);
  const std::string reglages = it::ecrit_serie(boites<4>(Text6, 0));
  if (!(MSComm1.set_comm_port(g.port_com) && MSComm1.set_settings(reglages) && MSComm1.set_port_open(true))) {
    erreur_port();
    return;
  }
  const it::Ticket t = it::compose(v, false);
  for (const it::Piece& p : t.pieces) {
    std::string texte = p.texte;
    if (!(p.converti ? envoi_serie(texte) : MSComm1.output(texte))) {
      erreur_port();
      return;
    }
    if (p.pause) ui::do_events();
  }
  if (t.erreur) {
    erreur_port();
    return;
  }
  MSComm1.set_port_open(false);
}

imprimante_ticket::Valeurs Form1::valeurs_ticket() const {
  it::Valeurs v;
  v.init = {rangee(Text2, 0, 5), rangee(Text8, 0, 6), rangee(Text9, 0, 6)};
  v.gras_on = rangee(Text8, 10, 6);
  v.gras_off = rangee(Text8, 20, 6);
  v.italique_on = rangee(Text8, 30, 6);
  v.italique_off = rangee(Text8, 40, 6);
  v.coupe = rangee(Text2, 5, 5);
  v.decalage = entier_form1(Text111.text());
  v.sauts = entier_form1(Text4.text());
  v.cutter = Check1.value() == ui::vbChecked;
  for (int i = 0; i < 5; ++i) v.lignes[i] = Label1[i].caption();
  return v;
}

void Form1::test_usb() {
  const it::Valeurs v = valeurs_ticket();
  const it::Ticket t = it::compose(v, true);
  for (const it::Piece& p : t.pieces) ges_usb::ecrit_usb_converti(p.texte);
  if (t.erreur) erreur_port();
}

bool Form1::envoi_serie(std::string& texte) {
  if (g.ticket_mode_accents == 1 || g.ticket_mode_accents == 2)
    CAISSE::substitue_accents(texte, g.ticket_mode_accents, "");
  return MSComm1.output(texte);
}

void Form1::erreur_port() {
  // Closed on every failure, so that the next "Imprimer" opens it again.
  MSComm1.set_port_open(false);
  boite_message::message("Erreur de port");
}

void Form1::ouvre_site() {
  const CAISSE::Lancement l = CAISSE::ouvre_navigateur(txt::trim(::Module1::lit_reglage(CAISSE::cle_adresse_support)));
  if (!l.ok && !l.message.empty()) boite_message::message(l.message);
}

}  // namespace printer_setup
