/*
 * Lets the user fill in a cheque on a mock-up and sends it as one page through the shared serial
 * port. Loading builds the controls, reads the stored settings into their fields, takes or asks
 * for the amount and derives its wording. The four buttons meet in bouton: the settings frame
 * opens over the issuer's area and, once validated, is written and read back. Printing collects
 * the cheque from the controls themselves, hidden ones included. The screen closes after a
 * successful send; a refused amount or a failed send leaves it open with its contents.
 */
#include "common/peripherals/tm6000.h"

#include <array>
#include <vector>

#include "common/base/cp1252.h"
#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/framework/mod_infobiul.h"
#include "common/framework/temposer.h"
#include "common/peripherals/cheque.h"
#include "common/peripherals/icc.h"
#include "common/peripherals/montant_lettres.h"
#include "common/tillservices/CAISSE_services.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr ui::FontDef police_tm6000{"Arial", 9.75};
constexpr ui::FontDef police_tm6000_gras{"Arial", 9.75, true};
constexpr ui::FontDef police_tm6000_petite{"Arial", 8.25};

constexpr const char* devise_defaut_tm6000 = "Euro";
constexpr const char* centime_defaut_tm6000 = "Centime";
// These texts are used as they stand: the picker's text goes into the cheque's contents and into
// the stored offsets, with no conversion to a number here.
constexpr std::array<const char*, 5> choix_decalage_tm6000 = {"0", "-1", "+1", "-2", "+2"};
constexpr std::array<const char*, 5> pieces_tm6000 = {"Carte d'identité", "Passeport", "Permis", "Carte fidélité",
                                                      "Autre"};

constexpr ui::Style transparent_tm6000{.transparent = true, .word_wrap = true};
constexpr ui::Style bord_tm6000{.shape = ui::vbShapeRectangle, .border_width = 2};
constexpr ui::Style cache_tm6000{.visible = false};
constexpr ui::Style cache_transparent_tm6000{.visible = false, .transparent = true, .word_wrap = true};

// Offset pickers beside the mock-up, by zone: words line 1, place, date, payee, figures, words
// line 2.
constexpr std::array<std::array<int, 2>, 6> places_decalages_tm6000 = {
    {{12660, 660}, {12660, 2040}, {13500, 2040}, {12660, 1500}, {13500, 660}, {12660, 1080}}};

constexpr int haut_boutons_tm6000 = 9660;

// Built once, at the first call, and shared by later loads. It is a vector because the loops and
// ajoute_place_bouton append rows to the fixed part.
const std::vector<ControlDef>& table_tm6000() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v = {
        {"cadre_cheque", 0, Kind::shape, 540, 480, 12000, 4560, "", {}, "", bord_tm6000},
        {"maquette", 0, Kind::label, 780, 720, 2280, 300, "Payer contre ce chèque", police_tm6000_gras, "",
         transparent_tm6000},
        {"Text3", 0, Kind::text_box, 3120, 660, 6120, 720, "", police_tm6000_gras, "", {.multi_line = true}},
        {"maquette", 1, Kind::label, 9420, 720, 300, 360, "€", {"Arial", 12, true}, "", transparent_tm6000},
        {"Text1", 0, Kind::text_box, 9780, 660, 2520, 420, "", {"Arial", 12, true}},
        {"maquette", 2, Kind::label, 9420, 1200, 2880, 270, "Chéque à rédiger en Euros", police_tm6000_petite, "",
         transparent_tm6000},
        {"maquette", 3, Kind::label, 780, 1560, 240, 300, "à", police_tm6000, "", transparent_tm6000},
        {"Text8", 0, Kind::text_box, 1080, 1500, 6000, 360, "", police_tm6000},
        {"maquette", 4, Kind::label, 780, 2160, 2400, 270, "Payable en France", police_tm6000_petite, "",
         transparent_tm6000},
        {"maquette", 5, Kind::label, 7080, 2100, 240, 300, "à", police_tm6000, "", transparent_tm6000},
        {"Text7", 0, Kind::text_box, 7380, 2040, 2400, 360, "", police_tm6000},
        {"maquette", 6, Kind::label, 9900, 2100, 300, 300, "le", police_tm6000, "", transparent_tm6000},
        {"Text4", 0, Kind::text_box, 10260, 2040, 1980, 360, "", police_tm6000},
        {"maquette", 7, Kind::label, 780, 2700, 3600, 900, "BANQUE EXEMPLE\n12 rue du Commerce\n75000 PARIS",
         police_tm6000_petite, "", transparent_tm6000},
        {"maquette", 8, Kind::label, 4560, 2700, 3600, 900, "M. ou Mme EXEMPLE\n1 place de la Mairie\n00000 VILLE",
         police_tm6000_petite, "", transparent_tm6000},
        {"maquette", 9, Kind::label, 780, 3960, 1200, 270, "Compte", police_tm6000_petite, "", transparent_tm6000},
        {"maquette", 10, Kind::label, 2040, 3960, 4200, 270, "00000 00000 00000000000 00", police_tm6000_petite, "",
         transparent_tm6000},
        {"maquette", 11, Kind::label, 8400, 3960, 2400, 270, "N° 0000000", police_tm6000_petite, "",
         transparent_tm6000},

        {"Frame2", 0, Kind::frame, 540, 5370, 8000, 3600, "Informations sur l'emetteur du chèque", police_tm6000},
        {"List1", 0, Kind::list_box, 780, 5820, 3000, 1110, "", police_tm6000},
        {"Label_emetteur", 0, Kind::label, 3900, 5880, 4500, 300, "    < < <  Choisissez le type de pièce fournie",
         police_tm6000, "", transparent_tm6000},
        {"Label_emetteur", 1, Kind::label, 780, 7560, 1800, 300, " Entrez le numéro", police_tm6000, "",
         transparent_tm6000},
        {"Text14", 0, Kind::text_box, 2640, 7500, 4200, 360, "", police_tm6000},

        {"Frame1", 0, Kind::frame, 510, 5700, 8400, 3300, "Paramètres d'impression", police_tm6000,
         "", cache_tm6000},

        {"Image1", 0, Kind::image, 9300, 5370, 3600, 1800, "", {}, "", {.stretch = true}},
    };
    // This array and the next two are read with the same k, one settings row each, so an insertion
    // must be made in all three. For k = 2, y is 6120 + 900 = 7020: the payee label stands at 7020
    // and Text5 at 6990, limited to 40 characters.
    constexpr std::array<const char*, 6> libelles = {" Devise en clair (Exemple : Euro)",
                                                     " Décimales ( Exempe : Centime, Cent,...)",
                                                     " Ordre d'encaissement",
                                                     " Ville",
                                                     " Nom du compte bancaire (Verso)",
                                                     " N° de compte (Verso)"};
    constexpr std::array<const char*, 6> champs = {"Text9", "Text11", "Text5", "Text6", "Text12", "Text13"};
    constexpr std::array<int, 6> longueurs = {15, 15, 40, 20, 30, 30};
    for (int k = 0; k < 6; ++k) {
      const int y = 6120 + k * 450;
      v.push_back({"Label_reglage", k, Kind::label, 750, y, 3600, 300, libelles[static_cast<size_t>(k)], police_tm6000,
                   "", cache_transparent_tm6000});
      v.push_back({champs[static_cast<size_t>(k)], 0, Kind::text_box, 4440, y - 30, 4200, 360, "", police_tm6000, "",
                   {.visible = false, .max_length = longueurs[static_cast<size_t>(k)]}});
    }
    // k is the zone number shared by the picker, its place on the mock-up and its entry in the
    // decalages arrays. The pickers start hidden and appear with the settings.
    for (int k = 0; k < 6; ++k) {
      const auto& p = places_decalages_tm6000[static_cast<size_t>(k)];
      v.push_back({"Combo1", k, Kind::combo_box, p[0], p[1], 720, 315, "", police_tm6000, "", cache_tm6000});
    }
    constexpr std::array<const char*, 4> consignes = {
        "1) Saisissez les données et cliquez sur le bouton imprimer.",
        "2) Attendez que le voyant clignote et insérez votre chèque tel qu'indiqué ci-dessus.",
        "3) Repassez votre chèque au verso pour l'inscription des données de Compte et d'identité.",
        "4) Cliquez sur le bouton 'FIN'"};
    for (int k = 0; k < 4; ++k)
      v.push_back({"Label_consigne", k, Kind::label, 9300, 7260 + k * 540, 5760, 500, consignes[static_cast<size_t>(k)],
                   police_tm6000_petite, "", transparent_tm6000});
    // The places run from right to left in steps of 1260, button 0 being the rightmost. The index
    // given here is the one bouton receives.
    bouton_prog::ajoute_place_bouton(v, 0, 13800, haut_boutons_tm6000);
    bouton_prog::ajoute_place_bouton(v, 1, 12540, haut_boutons_tm6000);
    bouton_prog::ajoute_place_bouton(v, 2, 11280, haut_boutons_tm6000);
    bouton_prog::ajoute_place_bouton(v, 3, 10020, haut_boutons_tm6000);
    return v;
  }();
  return t;
}

}  // namespace

tm6000::tm6000() : ui::Form("tm6000") {}

void tm6000::load() {
  set_caption("Impression de chèque");
  set_border_style(0);
  // The form sees each key before the field that has the focus, so Escape works while the user is
  // typing.
  set_key_preview(true);
  apply(table_tm6000());
  // The picture and the caption of a button are separate controls; both lead to the same action so
  // that a click on either one counts.
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  List1.on_click = [this] { Text14.set_focus(); };

  etapes::etape([&] { X_CAIS_22::place_cadre_habillage(*this); });
  etapes::etape([&] { gesecra::plein_ecran(*this); });
  etapes::etape([&] { gesecra::applique_couleurs(*this); });
  // Must come before the amount is put into words: ConvertitLettres2 takes the currency and cents
  // words from Text9 and Text11, which are filled here.
  decode_zones();
  const dates::Date jour = dates::now().date;
  // Day and month take two digits, so 5 March is shown as 05/03 followed by the year. The field
  // stays editable and is printed as it then reads.
  Text4.set_text(txt::zeros(jour.day, 2) + "/" + txt::zeros(jour.month, 2) + "/" + std::to_string(jour.year));
  Image1.set_picture(images::charge_image("kq_img_031.gif"));
  // The leading number is the button's index and must agree with the cases of bouton: "000" is Fin
  // and closes, "003" is Valider.
  for (const char* b : {"000:108:Fin", "001:099:Imprimer", "002:146:Règlage", "003:124:Valider"})
    etapes::etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  for (int k = 0; k < 6; ++k) {
    Combo1[k].clear();
    for (const char* c : choix_decalage_tm6000) Combo1[k].add_item(c);
  }
  List1.clear();
  for (const char* p : pieces_tm6000) List1.add_item(p);
  List1.set_list_index(0);

  // A zero amount means that the caller gave none. If the question is declined or the answer is
  // not a number, the screen still opens, with an amount of zero.
  double montant = g.montant_travail;
  if (montant == 0) {
    boite_message::message("Entrez le montant du chèque à imprimer ?", 129);
    montant = g.msg_reponse == 6 ? txt::nombre_saisi(txt::trim(g.msg_texte)).value_or(0) : 0;
  }
  // The amount is formatted first and the words are made from that text, so figures and words
  // start from the same rounded value.
  Text1.set_text(money::text(montant, CAISSE::decimales_format(g.format_montant)));
  // Emptied beforehand because a failed conversion leaves Text3 untouched; the field then stays
  // blank instead of keeping an older wording.
  Text3.set_text("");
  ConvertitLettres2(Text1.text());

  // The saved offsets go in after the lists have been filled, since each picker was cleared just
  // above.
  const cheque::Reglages r = cheque::lit_reglages();
  for (int k = 0; k < 6; ++k) Combo1[k].set_text(r.decalages[static_cast<size_t>(k)]);
}

// Reads the store, not the screen. After a validation it therefore shows what was really kept, and
// it replaces any payee or place typed by hand on the cheque. Only the two currency words have a
// default; the other settings stay empty when nothing is stored.
void tm6000::decode_zones() {
  const cheque::Reglages r = cheque::lit_reglages();
  Text9.set_text(r.devise.empty() ? devise_defaut_tm6000 : r.devise);
  Text11.set_text(r.centime.empty() ? centime_defaut_tm6000 : r.centime);
  Text5.set_text(r.ordre);
  Text6.set_text(r.ville);
  Text12.set_text(r.nom_compte);
  Text13.set_text(r.numero_compte);
  Text8.set_text(r.ordre);
  Text7.set_text(r.ville);
}

std::string tm6000::ConvertitLettres2(const std::string& montant) {
  const auto lettres = montant_lettres::en_lettres(montant, Text9.text(), Text11.text());
  if (!lettres) return {};
  Text3.set_text(*lettres);
  return *lettres;
}

void tm6000::bouton(int i) {
  switch (i) {
    case 0: ferme(); break;
    case 1: imprime_cheque(); break;
    case 2: affiche_reglages(); break;
    case 3: valide_reglages(); break;
    default: break;
  }
}

// The issuer's frame and the settings frame occupy nearly the same area, so one group is hidden
// while the other is shown.
void tm6000::montre_emetteur(bool oui) {
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Frame2, &List1, &Text14, &Label_emetteur[0],
                                                            &Label_emetteur[1]})
    c->set_visible(oui);
}

// Hiding changes only the display: the pickers keep their texts, which imprime_cheque reads even
// when the settings were never opened.
void tm6000::montre_decalages(bool oui) {
  for (int k = 0; k < 6; ++k) Combo1[k].set_visible(oui);
}

void tm6000::affiche_reglages() {
  montre_emetteur(false);
  montre_decalages(true);
  Frame1.move(510, 5700);
  Frame1.set_visible(true);
  // The frame is brought to the front first and its fields and labels after it; in the opposite
  // order the frame would cover them.
  Frame1.zorder(0);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Text9, &Text11, &Text5, &Text6, &Text12, &Text13}) {
    c->set_visible(true);
    c->zorder(0);
  }
  for (int k = 0; k < 6; ++k) {
    Label_reglage[k].set_visible(true);
    Label_reglage[k].zorder(0);
  }
}

// A failed write is reported but does not keep the frame open: the fields return to the stored
// values. Since the fields show "Euro" and "Centime" when nothing is stored, validating them
// unchanged hands those words over as settings. The offsets are not taken from the pickers here;
// imprime_cheque saves them.
void tm6000::valide_reglages() {
  cheque::Reglages r;
  r.devise = Text9.text();
  r.centime = Text11.text();
  r.ordre = Text5.text();
  r.ville = Text6.text();
  r.nom_compte = Text12.text();
  r.numero_compte = Text13.text();
  if (!cheque::ecrit_reglages(r))
    boite_message::message("Les paramètres du chèque n'ont pas pu être enregistrés.");
  montre_decalages(false);
  Frame1.set_visible(false);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Text9, &Text11, &Text5, &Text6, &Text12, &Text13})
    c->set_visible(false);
  for (int k = 0; k < 6; ++k) Label_reglage[k].set_visible(false);
  montre_emetteur(true);
  // Last step, once the fields have been copied into r: run earlier, it would overwrite what the
  // user has just typed.
  decode_zones();
}

// The amount is checked before the port is touched, so a refusal sends nothing. The other fields
// go out as they read on the screen, without a check here.
void tm6000::imprime_cheque() {
  cheque::Contenu c;
  c.montant = Text1.text();
  // Blanks between groups of digits do not count towards the limit: "1 234.50" is measured as the
  // 7 characters of "1234.50".
  const std::string chiffres = txt::replace(txt::trim(c.montant), " ", "");
  if (txt::len(chiffres) > cheque::chiffres_max) {
    boite_message::message("Le montant " + chiffres + " ne tient pas dans la zone des chiffres du chèque (" +
                           std::to_string(cheque::chiffres_max) + " caractères au plus) : rien n'est imprimé.");
    return;
  }
  c.lettres = Text3.text();
  c.ordre = Text8.text();
  c.lieu = Text7.text();
  c.date = Text4.text();
  for (int k = 0; k < 6; ++k) c.decalages[static_cast<size_t>(k)] = Combo1[k].text();
  c.nom_compte = Text12.text();
  c.numero_compte = Text13.text();
  // With no line selected the index is negative; the document type is then left empty instead of
  // reading outside the list.
  c.piece = List1.list_index() < 0 ? std::string() : List1.list(List1.list_index());
  c.numero_piece = Text14.text();

  // The cheque takes the receipt printer's port for itself: opened here, closed after the page
  // whatever the keep-open setting.
  ControleSerie& port = ressources().MSComm1;
  // Closed before the port number and settings are changed, as the receipt printer may have left
  // it open.
  port.set_port_open(false);
  // Each step runs only if the one before it succeeded, so nothing is sent to a port that did not
  // open, and the page goes out only after the initialisation sequence was accepted.
  const bool envoye = port.set_comm_port(g.ticket_port_com) && port.set_settings(g.ticket_parametres_serie) &&
                      port.set_port_open(true) && port.output(g.ticket_sequence_init) &&
                      port.output(cp1252::decode(cheque::flux(c)));
  // Placed before the test so that the port is released after a failure too.
  port.set_port_open(false);
  // The screen stays open and the offsets are not saved, so the user can try again without
  // retyping.
  if (!envoye) {
    mod_infobiul::affiche_bulle(" ", "3");
    return;
  }

  // A zero duration skips the waiting window. Otherwise it is modal, and the offsets are saved and
  // the screen closed only after it ends.
  if (g.durees_attente[0] != 0) {
    g.popup_texte = "tm 6000";
    g.popup_duree = g.durees_attente[0];
    ui::the<temposer>().show_modal();
  }
  std::array<std::string, 6> decalages;
  for (int k = 0; k < 6; ++k) decalages[static_cast<size_t>(k)] = Combo1[k].text();
  cheque::ecrit_decalages(decalages);
  unload();
}

// Leaves without storing anything: offsets or settings changed since the last save are lost.
void tm6000::ferme() { unload(); }

void tm6000::form_key_press(int& key_ascii) {
  if (key_ascii != ui::vbKeyEscape) return;
  // Zeroed so that the key is treated as used and is not passed on to the field.
  key_ascii = 0;
  ferme();
}
