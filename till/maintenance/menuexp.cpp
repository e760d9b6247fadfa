/*
 * Offers the maintenance procedures of the till as a list, behind a warning and a user right, and
 * runs the one chosen. The constructor builds the controls and ties them to their frames; load
 * checks the right, fills the list and shows the warning. The path of a request is fixed: choisit
 * shows its description, lance_procedure has it confirmed and logged, and execute turns its code
 * into a call. The codes in the table tie list, description and execution together. Procedures
 * that must end or restart the program do so through termine_procedure.
 */
#include "till/maintenance/menuexp.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/dialogs/doubleoui.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/framework/sortie_echap.h"
#include "common/maintenance/Module5.h"
#include "common/posts/fin_programme.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAISSE.h"
#include "common/tillservices/CAISSE_services.h"
#include "common/users/CAISSE_utilisateur.h"
#include "common/vouchers/places_boutons.h"
#include "till/maintenance/reglages_expert.h"

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;

constexpr ui::FontDef kTexteMenuexp{"Arial", 12, true};
constexpr ui::FontDef kPetitMenuexp{"Arial", 9.75, true};
constexpr ui::FontDef kNumeroMenuexp{"Arial", 24, true};
constexpr ui::FontDef kTitreMenuexp{"Arial", 18, true};
constexpr ui::Colour kRougeMenuexp = 0x0000C0;
constexpr ui::Colour kOrangeMenuexp = 33023;  // red 255, green 128, blue 0
constexpr ui::Colour kBlancMenuexp = 0xFFFFFF;
// Centre of the wait notice: with a width of 6600 its left edge is at 7680 - 3300 = 4380.
constexpr int kCentreAttenteMenuexp = 7680;
constexpr int kHautAttenteMenuexp = 4260;
// The place of the delay frame is named because it is used twice, in the control table and again
// when procedure 25 opens the frame.
constexpr int kGaucheTemporisationMenuexp = 9480;
constexpr int kHautTemporisationMenuexp = 1050;
// The five delays are consecutive local parameters, 123 to 127, one for each device below.
constexpr int kPremiereTemporisationMenuexp = 123;
// In a description this mark is followed by the five characters of a documentation page; choisit
// cuts both off before showing the text.
constexpr const char* kMarquePdfMenuexp = "#PDF#";
constexpr const char* kSuitePdfMenuexp = " - Une documentation en ligne est disponible en cliquant sur l'icone PDF ci-dessus";

// The order is part of the stored data: position i goes with parameter 123 + i, so moving a name
// would attach it to another device's delay.
constexpr const char* kPeripheriquesMenuexp[5] = {" Imprimante principale", " Imprimante Cuisine", " Afficheur de caisse",
                                                  " Tiroir Caisse", " Balance"};

// The three digits at the start are the index of the button, the same number the switch in bouton
// works with. The order of the entries is therefore free, but an index must agree with its case
// there.
constexpr const char* kBoutonsMenuexp[7] = {"000:108:Fin", "002:124:Valider", "003:157:Assist", "001:124:Oui",
                                            "004:129:Non", "005:108:Fin", "006:157:Assist"};

// The table is built at the first call and kept, since loops and placed buttons add to it and a
// plain constant list would not do. The reference stays valid for the life of the program.
const std::vector<ControlDef>& kControlsMenuexp() {
  static const std::vector<ControlDef> t = [] {
    const ui::Style libre{.transparent = true, .word_wrap = true};
    const ui::Style cache{.visible = false};
    std::vector<ControlDef> v = {
        {"Label1", 0, Kind::label, 480, 480, 600, 600, "1", kNumeroMenuexp, "", libre},
        {"Label2", 0, Kind::label, 1200, 540, 13680, 600,
         "Sélectionnez la procédure correspondant à votre demande dans la liste ci dessous. (Cliquez une fois pour "
         "voir le détail)",
         kTexteMenuexp, "", libre},
        {"combo1", 0, Kind::list_box, 1200, 1320, 7920, 5520, "", kTexteMenuexp},
        {"Label6", 0, Kind::label, 9480, 1320, 5400, 3480, "", kTexteMenuexp, "", {.border_style = 1, .word_wrap = true}},
        {"icpdf", 0, Kind::image, 9480, 5040, 735, 735, "", {}, "", {.visible = false, .stretch = true}},
        {"Label8", 0, Kind::label, 10320, 5220, 4560, 375, "Consultez la documentation en ligne", kTexteMenuexp, "",
         {.visible = false, .fore = kRougeMenuexp, .transparent = true}},
        {"Label1", 1, Kind::label, 480, 7080, 600, 600, "2", kNumeroMenuexp, "", libre},
        {"Label2", 1, Kind::label, 1200, 7200, 13680, 375,
         "Vérifier si la procédure correspond à ce que vous a indiqué le technicien.", kTexteMenuexp, "", libre},
        {"Label1", 2, Kind::label, 480, 7800, 600, 600, "3", kNumeroMenuexp, "", libre},
        {"Label2", 2, Kind::label, 1200, 7920, 13680, 600,
         "3) Cliquez sur 'Valider', attention une fois la confirmation effectuée vous ne pourrez plus revenir en "
         "arrière sauf à recupérer votre dernière sauvegarde",
         kTexteMenuexp, "", libre},
        {"Label3", 0, Kind::label, 600, 9000, 10080, 600,
         "Cliquez sur Valider pour lancer la procédure choisie, une double confirmation vous sera demandée.",
         kTexteMenuexp, "", {.fore = kRougeMenuexp, .transparent = true, .word_wrap = true}},
        {"Label9", 0, Kind::label, 0, 0, 300, 255, "", {}, "", cache},
        {"Label10", 0, Kind::label, kCentreAttenteMenuexp - 3300, kHautAttenteMenuexp, 6600, 720,
         "Opération en cours PATIENTEZ", kTitreMenuexp, "",
         {.visible = false, .fore = 0, .back = kOrangeMenuexp, .alignment = ui::vbCenter, .border_style = 1}},
        {"Timer1", 0, Kind::timer, 0, 0, 0, 0, "", {}, "", {.enabled = false}},
        {"List1", 0, Kind::list_box, 9480, 1320, 5400, 3480, "", kPetitMenuexp, "", cache},
        // The serial delays.
        {"Frame1", 0, Kind::frame, kGaucheTemporisationMenuexp, kHautTemporisationMenuexp, 5520, 5040,
         "Temporisation ports séries", kTexteMenuexp, "", cache},
    };
    // One row for each device, 540 apart: the first at 1620, the last at 1620 + 4 * 540 = 3780.
    // The captions "0.00" stand until montre_temporisations puts the stored values in.
    for (int i = 0; i < 5; ++i) {
      const int y = 1620 + 540 * i;
      v.push_back({"Label11", i, Kind::label, 9720, y, 3240, 375, kPeripheriquesMenuexp[i], kTexteMenuexp, "",
                   {.transparent = true}});
      v.push_back({"Label12", i, Kind::label, 13080, y, 1200, 375, "0.00", kTexteMenuexp, "",
                   {.alignment = ui::vbRightJustify, .border_style = 1}});
    }
    // Button 5 closes the delay frame and is handed to it in the constructor.
    for (const auto& d : places_boutons::place(5, 13680, 4800)) v.push_back(d);
    // The warning, over the whole screen.
    v.push_back({"Frame3", 0, Kind::frame, 0, 0, gesecra::largeur_ecran, gesecra::hauteur_ecran, "Avertissement",
                 kTexteMenuexp, "", cache});
    v.push_back({"Image1", 0, Kind::image, 480, 480, 1455, 1455, "", {}, "", {.stretch = true}});
    v.push_back({"Label4", 0, Kind::label, 2160, 540, 12600, 555, "Important à Lire !", kTitreMenuexp, "",
                 {.fore = kRougeMenuexp, .transparent = true}});
    v.push_back({"Label4", 1, Kind::label, 2160, 1320, 12600, 1440,
                 "ATTENTION ! certaines options du menu expert peuvent réinitialiser différentes informations sur "
                 "votre logiciel de Caisse, toutes les demandes sont enregistrées, vous devez faire une sauvegarde "
                 "avant toute manipulation. Nous ne pouvons intervenir une fois que vous avez demandé une de ces "
                 "options et vous devez les utiliser en connaissance de cause.",
                 kTexteMenuexp, "", libre});
    v.push_back({"Label4", 2, Kind::label, 2160, 2880, 12600, 900,
                 "Si vous utilisez une de ces option sans l'aval d'un technicien vous devrez récupérer votre "
                 "sauvegarde ou le travail de recupération vous sera facturé si il est possible.",
                 kTexteMenuexp, "", libre});
    v.push_back({"Label4", 3, Kind::label, 2160, 3900, 12600, 600,
                 "Toute utilisation d'une option du menu Expert est enregistrée dans le livre des procédures "
                 "consutable par les services compétents.",
                 kTexteMenuexp, "", libre});
    v.push_back({"Frame2", 0, Kind::frame, 2160, 4680, 12600, 2040, "TRES IMPORTANT", kTexteMenuexp, "",
                 {.fore = kRougeMenuexp}});
    v.push_back({"Label5", 0, Kind::label, 2400, 5040, 12120, 1560,
                 "ATTENTION ! Aprés la période de tests, Avant toutes modifications de fichiers (articles, "
                 "clients,...) vous devez effectuez une sauvegarde et la garder à disposition des services fiscaux, "
                 "auxquels vous devez pouvoir présenter un historique complet de votre gestion sur un minimum de 6 "
                 "ANS )",
                 kTexteMenuexp, "", libre});
    constexpr const char* beside[3] = {"J'ai compris l'avertissement et souhaite accéder au menu expert",
                                       "J'annule ma demande d'accès au menu expert ",
                                       "Lancer le module d'asistance à distance "};
    // Pairs each sentence with its button: 1 accepts the warning, 4 leaves the menu, 6 starts the
    // assistance. The two arrays must keep the same order, or a sentence would stand beside the
    // wrong button.
    constexpr int index[3] = {1, 4, 6};
    for (int k = 0; k < 3; ++k) {
      // The three choices of the warning stand at 6960, 8160 and 9360; the sentence is 360 lower
      // than the top of its button.
      const int y = 6960 + 1200 * k;
      for (const auto& d : places_boutons::place(index[k], 2160, y)) v.push_back(d);
      v.push_back({"Label7", k, Kind::label, 3480, y + 360, 11280, 375, beside[k], kTexteMenuexp, "",
                   {.transparent = true}});
    }
    // The buttons of the menu itself, from left to right: assistance, validate, end. They stay on
    // the form and so do not disappear with a frame.
    for (const auto& d : places_boutons::place(3, 10920, 9480)) v.push_back(d);
    for (const auto& d : places_boutons::place(2, 12240, 9480)) v.push_back(d);
    for (const auto& d : places_boutons::place(0, 13560, 9480)) v.push_back(d);
    return v;
  }();
  return t;
}

// Each entry gives title, code and description. The title is shown, confirmed and written to the
// log; the code must be unique and have its case in execute, otherwise the procedure is listed but
// answered as unknown. The order here does not matter for the screen, which sorts by title.
constexpr menuexp::Procedure kProceduresMenuexp[] = {
    {"Accès à la liste des ticket", 1037, "Acces à la liste des ticket"},
    {"Archivage des articles en dépot vendus", 1031,
     "Archive les articles vendus avant une date 'X' pour accélérer les recherches"},
    {"Attribuer un code barres aux clients qui n'en possèdent pas", 1032, "Suite à l'importation d'un fichier adresse"},
    {"Cloture régulatisatrice pour passage en version 10", 1035,
     "Permet de cloturer une caisse 'Z' sans etre obligé de recloturer toutes les dates si vous n'avez jamais fait "
     "de clôture. Ne peux être utilisé qu'une fois en passage en nouvelle version."},
    {"Désactiver la sauvegarde automatique", 1002,
     "Désactive la sauvegarde automatique avant chaque manipulation (Déconseillé)"},
    {"Effacement d'articles sélectionnés dans une liste ***", 27,
     "Effacement de plusieurs articles dans une liste par sélection"},
    {"Effacement des fiches articles (période de test) ***", 1013,
     "Effacement du fichier article pour une nouvelle importation, ne doit pas etre utilisé si vous avez déja "
     "effectué des ventes."},
    {"Effacement des fiches clients (période de test) ***", 1017,
     "Effacement du fichier client, annulation de toutes les fiches pour une reimportation (Seulement à "
     "l'installation)"},
    {"Effacement des quantités forcées dans les touches rapides", 1028,
     "Effacement des quantité forcées sur les touches rapides (Parfois necessaire lors de la mise a jour d'une "
     "vieille version)"},
    {"Effacement des touches rapides", 1010,
     "Effacer toutes les touches rapides pour redistribuer les articles manuellement sur les touches"},
    {"Figer les soldes clients", 1038,
     "Fige le solde des comptes clients à la date du jour, les écritures antérieures ne seront lus affichées dans "
     "le compte Débit/crédit"},
    {"Forcer la réindexation au démarrage", 1005,
     "Réindex les articles au lancement du logiciel, permet une accélération des recherches si vous créez souvent "
     "des articles"},
    {"Interdire la réindexation automatique", 1004,
     "Interdit la réindexation automatique aprés chaque création d'articles si votre ordinateur est trop lent, "
     "vous devrez demander manuellement une réindexation dans la fenêtre des outils (Indexer)"},
    {"Limite duplicata de factures", 1023,
     "Limite la recherche en arriere des duplicatas à une date pour accelerer l'edition des factures"},
    {"Modification du mot de passe technique", 1034,
     "Modifie le mot de passe générique qui permet de forcer les autorisations, attention tout oublie de ce passe "
     "modifié entrainera une facturation"},
    {"Modifier la temporisation des ports séries", 25, "Inclure une temporisation sur les ports séries"},
    {"Modifier le libellé Crédit sur les factures", 1009,
     "Modifier le libellé du mode de règlement crédit sur les factures (Exemple : cotisation à payer)"},
    {"Purge de la caisse (période de test) ***", 1011,
     "Effacement de toutes les ecritures, pour redemarrer le logiciel vierge aprés une période d'essai. Les "
     "écritures purgées seront disponibles à la consultation dans le module de contrôle de gestion"},
    {"Purge des commandes facturées pour accélérer les traitements", 1018,
     "Efface l'historique des commandes déja facturées. Cette option ne doit etre demandée que lorsque les postes "
     "réseaux ne sont pas en fonctionnement"},
    {"Purge des mouvements articles ***", 1014,
     "Remet à zero toutes les quantités de stocks articles, entrées, sorties, dispo,..."},
    {"Raz des zones statitistiques clients", 1015,
     "Remet à zero toutes les zones statistiques des clients, (C.A., fidelité,  tickets,..)"},
    {"Recalcul des Stocks", 1016,
     "Recalcul les soldes de stocks articles en fonction des entrées/Sorties, cette procédure peut être trés longue "
     "et ne doit pas être interrompue une fois lancée"},
    {"Réinitialiser le type de Caisse (période de test) ***", 1019,
     "Permet de modifier le style de caisse (Standard, textile, pizza,..) pour tester plusieurs options avant votre "
     "démmarage. Attention vos familles seront modifiées"},
    {"Supprime les références articles inutiles ", 1033,
     "Suite à l'importation de fichiers articles nombreux, supprime les articles jamais mouvementés et dont le "
     "stock est a zero."},
    {"Vérification des comptes Clients", 1029, "Vérification des comptes Clients. #PDF#00001"},
    {"Vérifie dernière date de clôture enregistrée", 1036,
     "Vérifie la dernière date de cloture enregistrée dans l'historique des écriture en cas de coupure"},
    {"Vérifier la cohérence des écritures", 1024, "Vérifier la cohérence des écritures debits/Crédit"},
    {"Vérifier les noms d'articles (normalisation)", 1003,
     "Vérifie les noms d'articles aprés importation (supprime les caractères interdits)"},
};

void message_menuexp(const std::string& texte) { boite_message::message(texte); }

}  // namespace

std::vector<menuexp::Procedure> menuexp::procedures_triees() {
  std::vector<Procedure> v(std::begin(kProceduresMenuexp), std::end(kProceduresMenuexp));
  // Compares in lower case, so that capitals do not affect the order; titles that are equal that
  // way keep the order of the table.
  std::stable_sort(v.begin(), v.end(),
                   [](const Procedure& a, const Procedure& b) { return txt::lcase(a.titre) < txt::lcase(b.titre); });
  return v;
}

menuexp::menuexp() : ui::Form("menuexp") {
  set_caption("Menu Expert");
  set_width(gesecra::largeur_ecran);
  set_height(gesecra::hauteur_ecran);
  // The controls must be laid out before the holders are set below, as those lines address
  // elements such as Label4[3] and Label12[i] that come from the table.
  apply(kControlsMenuexp());
  // The warning is later shown and hidden through Frame3 alone, so whatever belongs to it has to
  // be held by that frame. A control left out would remain on the form.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Image1, &Frame2, &Label4[0], &Label4[1], &Label4[2],
                                                             &Label4[3], &Label7[0], &Label7[1], &Label7[2]})
    c->set_holder(&Frame3);
  // Nested: Label5 is in Frame2, which is itself in Frame3.
  Label5.set_holder(&Frame2);
  for (int i = 0; i < 5; ++i) {
    Label11[i].set_holder(&Frame1);
    Label12[i].set_holder(&Frame1);
  }
  auto tient = [](ui::Frame& cadre, std::initializer_list<ui::Control*> membres) {
    for (ui::Control* c : membres) c->set_holder(&cadre);
  };
  // Face, picture and caption of a button move together. Buttons 1, 4 and 6 belong to the warning,
  // 5 to the delays; 0, 2 and 3 are left on the form.
  for (int i : {1, 4, 6}) tient(Frame3, {&bt_prog[i], &im_prog[i], &li_prog[i]});
  tient(Frame1, {&bt_prog[5], &im_prog[5], &li_prog[5]});
  // Face and caption lead to the same method, with the button's index.
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  // "Fin" starts the till again: Escape closes the window alone.
  sortie_echap::par_fermeture(*this);
  combo1.on_click = [this] { choisit(); };
  icpdf.on_click = [this] { ouvre_documentation(); };
  Label8.on_click = [this] { ouvre_documentation(); };
  Label12.on_click = [this](int i) { change_temporisation(i); };
  Timer1.on_timer = [this] {
    // Alternates orange and white at each tick, which makes the notice blink while Timer1 is
    // enabled.
    Label10.set_back_colour(Label10.back_colour() == kOrangeMenuexp ? kBlancMenuexp : kOrangeMenuexp);
  };
}

void menuexp::load() {
  // The right is asked here, whoever opens the menu (the toolbox or the start-up's choice).
  if (!CAISSE::autorise(13, "Menu expert")) {
    // The form closes itself before anything is read or filled, and the return keeps the rest of
    // load from working on an unloaded form.
    unload();
    return;
  }
  // Left from an earlier use of the same form otherwise; the number is set again only once a
  // request is confirmed.
  code_procedure = 0;
  purge_silencieuse = 0;
  propose_reconstruction_magasin();
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { Image1.set_picture(images::charge_image("kq_img_057.gif")); });
  etape([&] { icpdf.set_picture(images::image_ressource("icpdf")); });
  for (const char* b : kBoutonsMenuexp) etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  // The delays are read at each load, although their frame opens only with procedure 25.
  etape([&] { montre_temporisations(); });
  combo1.clear();
  for (const Procedure& p : procedures_triees()) {
    combo1.add_item(p.titre);
    // The code is attached to the line itself, so later steps read it from the selected line and
    // do not depend on the order of the list.
    combo1.set_item_data(combo1.new_index(), p.code);
  }
  combo1.set_list_index(0);
  // The caption of the hidden Label9 serves as a mark. It is blank from the constructor on and
  // becomes "OK" here, so the warning shows on the first load of this form object and not on the
  // next ones.
  if (txt::trim(Label9.caption()).empty()) {
    Label9.set_caption("OK");
    Frame3.move(0, 0);
    Frame3.set_visible(true);
    // Raised last to cover the list and the buttons until the user answers.
    Frame3.zorder(0);
  }
  ui::do_events();
}

void menuexp::bouton(int i) {
  switch (i) {
    // This button does more than close: it starts the till again, while button 4 in the warning
    // just leaves the menu.
    case 0: redemarre_caisse(); break;
    case 1: Frame3.set_visible(false); break;
    case 2: lance_procedure(); break;
    case 3:
    // Two buttons for the same call: 3 at the bottom of the menu and 6 in the warning.
    case 6: lance_assistance(); break;
    case 4: unload(); break;
    // Closes the delays only. Nothing is saved here, as each delay was written when it was
    // entered.
    case 5: Frame1.set_visible(false); break;
    default: break;
  }
}

void menuexp::choisit() {
  // The icon, its text and the delay frame are hidden before anything else, so that they do not
  // stay from the procedure selected before.
  icpdf.set_visible(false);
  Label8.set_visible(false);
  Frame1.set_visible(false);
  const int i = combo1.list_index();
  // No line selected, for example while the list is being refilled: the description then stays as
  // it is.
  if (i < 0) return;
  const int code = combo1.item_data(i);
  std::string detail;
  // Looks the description up by code, because the position in the sorted list says nothing about
  // the position in the table. Codes are unique there, so at most one entry fits.
  for (const Procedure& p : kProceduresMenuexp)
    if (p.code == code) detail = p.detail;
  if (const int p = txt::instr(detail, kMarquePdfMenuexp); p > 0) {
    // For "Vérification des comptes Clients. #PDF#00001" the mark is at character 35, so the page
    // is read from character 40 as "00001" and the first 34 characters remain as text.
    page_documentation_ = txt::mid(detail, p + txt::len(kMarquePdfMenuexp), 5);
    g.titre_dialogue = page_documentation_;
    detail = txt::left(detail, p - 1) + kSuitePdfMenuexp;
    // Shown only for a description with the mark, so a click on the icon finds the page set just
    // above.
    icpdf.set_visible(true);
    Label8.set_visible(true);
  }
  Label6.set_caption(detail);
  ui::do_events();
}

void menuexp::ouvre_documentation() {
  // The page is the one kept by choisit; on failure the message of the result itself is shown.
  const CAISSE::Lancement l = CAISSE::ouvre_aide_pdf(page_documentation_);
  if (!l.ok) message_menuexp(l.message);
}

void menuexp::lance_procedure() {
  const int i = combo1.list_index();
  if (i < 0) return;
  const std::string titre = txt::trim(combo1.list(i));
  const std::string tirets(40, '-');
  // g.msg_texte carries the question to the dialog and brings the answer back, so it has to be
  // filled again before each showing.
  g.msg_texte = "La procédure " + g.crlf + tirets + g.crlf + titre + g.crlf + tirets + g.crlf +
                "va être lancée, confirmez cette demande ?";
  ui::the<doubleoui>().show_modal();
  // Only the exact answer "OUI" goes on. Anything else, a closed dialog with the question still in
  // place included, cancels.
  if (g.msg_texte != "OUI") {
    message_menuexp("Procédure annulée !");
    return;
  }
  // Set only after the confirmation, so a cancelled request leaves the previous value.
  code_procedure = combo1.item_data(i);
  // Every request is recorded: a procedure the log cannot note is not run.
  if (!Module5::journalise_procedure(titre)) {
    message_menuexp(Module5::erreur() + g.crlf + "La procédure n'est pas lancée.");
    return;
  }
  // Runs after the log entry, so a procedure that ends the program has already been recorded.
  const bool fait = execute(code_procedure);
  // The closing message has four conditions. The procedure must have succeeded; its code must be
  // at least 1000, which leaves out 25 and 27; no end of the program may have been asked for; and
  // the form must still be loaded, since a procedure can close it through termine_procedure.
  if (fait && code_procedure >= 1000 && !fin_programme::demande() && loaded()) message_menuexp("Procédure terminée !");
}

bool menuexp::execute(int code) {
  switch (code) {
    case 25:
      // True means here that the frame is open, not that a delay was changed: the values are
      // entered afterwards by clicks on Label12. The frame is put in its place and raised because
      // it shares the area of the description.
      Frame1.move(kGaucheTemporisationMenuexp, kHautTemporisationMenuexp);
      Frame1.set_visible(true);
      Frame1.zorder(0);
      return true;
    // Opens a screen and reports success without looking at a result, unlike the procedures below,
    // which return their own.
    case 1037: CAISSE::montre_ecran_enregistre("listic"); return true;
    case 1017: return efface_fichier_clients();
    case 1013: return efface_fichier_articles();
    case 1010: return efface_touches_rapides();
    case 1014: return raz_stocks_articles();
    case 1015: return raz_stats_clients();
    case 1011: return purge_caisse();
    case 1019: return reinitialise_type_caisse();
    case 1004: return interdit_reindexation_auto();
    case 1005: return force_reindexation_demarrage();
    case 1002: return desactive_sauvegarde_auto();
    case 1009: return modifie_libelle_credit();
    case 1023: return limite_duplicata_factures();
    case 1018: return purge_commandes_validees();
    case 1003: return normalise_noms_articles();
    case 1034: return modifie_mot_tech();
    case 1035: return nouv_cloture();
    case 1036: return verifie_date_cloture();
    case 1038: return fige_client();
    case 1031: return purge_depot();
    case 1033: return sup_art_inutiles();
    case 27: return effac_art_sel();
    case 1028: return effacement_forcages();
    case 1016: return recalcule_stocks();
    case 1032: return attribue_cb_cli();
    case 1024: return verifie_coherence_ecritures();
    case 1029: return restructure_clients();
    default:
      // Reached when a code of the table has no case above. The false result keeps lance_procedure
      // from announcing a finished procedure.
      message_menuexp("Procédure inconnue : " + std::to_string(code) + ".");
      return false;
  }
}

// ---- Serial delays ------------------------------------------------------------------------------

void menuexp::montre_temporisations() {
  // The value goes through texte_temporisation, the same conversion used after a change, so both
  // show a delay in the same form.
  for (int i = 0; i < 5; ++i)
    Label12[i].set_caption(reglages_expert::texte_temporisation(CAISSE::lit_parametre_local(kPremiereTemporisationMenuexp + i)));
}

void menuexp::change_temporisation(int i) {
  // Protects the access to Label12, which has the elements 0 to 4.
  if (i < 0 || i > 4) return;
  // The part after the bar passes on the delay now displayed.
  boite_message::message("Entrez la temporisation entre 0 et 5 (0=sans temporisation) ?|" + Label12[i].caption(), 10129);
  // Answer 2 leaves the delay untouched, and so does an empty text below: to have no delay the
  // user must enter 0.
  if (g.msg_reponse == 2) return;
  const std::string reponse = txt::trim(g.msg_texte);
  if (reponse.empty()) return;
  const double v = txt::val(reponse);
  // Both ends are accepted, 0 and 5; decimals such as 0.25 pass as well.
  if (v < 0 || v > 5) {
    message_menuexp("Vous devez saisir une valeur entre 0 et 5 ?!");
    return;
  }
  // Device 4, the scale, is parameter 123 + 4 = 127.
  const int n = kPremiereTemporisationMenuexp + i;
  // On a failed write the method returns before the caption changes, so the screen does not show a
  // delay that was not stored.
  if (!CAISSE::ecrit_parametre_local(n, reglages_expert::enregistrement_temporisation(v))) {
    message_menuexp("La temporisation n'a pas pu être enregistrée dans le fichier du poste.");
    return;
  }
  // Read back from the parameter and not taken from the input, so the caption shows what the file
  // holds.
  Label12[i].set_caption(reglages_expert::texte_temporisation(CAISSE::lit_parametre_local(n)));
}

// ---- Wait notice, restart, assistance ---------------------------------------------------------

void menuexp::demarre_attente() {
  // Uses the label's actual width, so the notice stays centred if that width is changed in the
  // table.
  Label10.move(kCentreAttenteMenuexp - Label10.width() / 2, kHautAttenteMenuexp);
  Label10.set_back_colour(kOrangeMenuexp);
  Label10.set_visible(true);
  Label10.zorder(0);
  // Lets the notice be drawn before the caller goes on with work that may keep the screen busy.
  ui::do_events();
  Timer1.set_interval(1000);
  // Ticks once a second. A caller that carries on with this window has to end the notice with
  // stop_attente.
  Timer1.set_enabled(true);
}

void menuexp::stop_attente() {
  Label10.set_visible(false);
  // Stopping the timer goes with hiding the label; left enabled it would go on changing the colour
  // unseen.
  Timer1.set_enabled(false);
}

void menuexp::redemarre_caisse() {
  // The launcher is started before this program is told to end. The text is for the case where it
  // does not start, and asks the user to start the software by hand.
  fin_programme::lance(fin_programme::lanceur,
                       "Le lanceur (qzilien) n'a pas pu être démarré : relancez le logiciel vous-même.");
  fin_programme::termine();
  // The form may already have been unloaded by then, hence the test.
  if (loaded()) unload();
}

void menuexp::lance_assistance() {
  // The notice is put up first, as the start of another program can take a moment.
  demarre_attente();
  fin_programme::lance("tolv08", "Le module d'assistance à distance (tolv08) n'a pas pu être démarré.");
}

// ---- Shared by the procedures ----------------------------------------------------------------

bool menuexp::sauvegarde_faite() {
  // To be called before a procedure changes any data: on false the user has already been told, and
  // the caller only has to return.
  if (Module5::demande_sauvegarde_auto()) return true;
  message_menuexp("La sauvegarde automatique n'a pas été faite : la procédure n'est pas lancée.");
  return false;
}

void menuexp::termine_procedure(const std::string& message, bool relance) {
  // The message comes first because both ways out below end the program. An empty text means there
  // is nothing to say.
  if (!message.empty()) message_menuexp(message);
  if (relance) {
    // redemarre_caisse ends the program and unloads the form itself; the return avoids doing both
    // a second time.
    redemarre_caisse();
    return;
  }
  // Without a restart the program ends here and the launcher is not started.
  fin_programme::termine();
  if (loaded()) unload();
}
