/*
 * Runs the modal screen on which a service sold at the till becomes a work order. The constructor
 * wires the controls, then load reads the opening request from g.texte_travail, sets up the file,
 * lists and options, and lets decod_fiche fill the fields. From then on the captions and text
 * boxes hold the order's state: Label1 is its number, Label11 its customer, and bon_affiche
 * gathers them again for saving. Printing goes through sortie_fenetre, which saves first because a
 * new order has no number until it is written. The answer goes back to the caller in
 * g.texte_travail.
 */
#include "till/services/prestati.h"

#include <vector>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "platform/picture/picture.h"
#include "common/keypads/calculatrice.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "till/ticket/courant.h"

namespace {

using ui::ControlDef;
using ui::Kind;
using etapes::etape;
using boite_message::message;

// Four characters, so the requested number starts at character 5: "#88#42" opens order 42 and
// "#88#-1" the test order.
constexpr const char* kEssaiPrestati = "#88#";
constexpr const char* kAnnulePrestati = "#ANNU88#";
constexpr const char* kTexteEssaiPrestati =
    "Exemple de prestation à réaliser\r\n\r\n\r\ntapez votre texte ou utilisez les textes préprogrammés\r\n\r\n"
    "*** BORDEREAU DE REGLAGE ***";
// The first field is the button place that choisit receives. Client sits at place 4, not 3, and
// the places created in table_prestati follow the same numbering.
constexpr const char* kBoutonsPrestati[] = {"000:000:Imprimer", "001:049:Outils", "002:129:Annuler", "004:103:Client"};
constexpr int kJoursDefautPrestati = 7;
constexpr int kTailleDefautPrestati = 11;
constexpr ui::FontDef kTextePrestati{"Arial", 9.75, true};
constexpr ui::Style kCadrePrestati{.border_style = 1};
constexpr ui::Style kCachePrestati{.visible = false};

// Used both to place the frame and to offset its controls, so moving the panel here keeps them
// together.
constexpr int kGaucheCadrePrestati = 180;
constexpr int kHautCadrePrestati = 5580;

// A control of the options' panel: its place given inside the panel, tagged with it, hidden.
ControlDef dans_cadre(ControlDef d) {
  // Combo2, given at 3960, 360 inside the panel, lands at 4140, 5940 on the screen. The tag must
  // equal the frame's name, because affiche_cadre finds the panel's controls by it.
  d.left += kGaucheCadrePrestati;
  d.top += kHautCadrePrestati;
  d.tag = "Frame1";
  d.style.visible = false;
  return d;
}

const std::vector<ControlDef>& table_prestati() {
  // A local static, so the table is built on the first call and the returned reference stays valid
  // for later ones.
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v = {
        {"Label222", 0, Kind::label, 240, 240, 2000, 300, "Réf.ou Code barre", kTextePrestati},
        {"Label3", 0, Kind::label, 2280, 240, 3000, 300, "", kTextePrestati, "", kCadrePrestati},
        {"Label1", 0, Kind::label, 5400, 240, 1500, 300, "", {"Arial", 11, true}, "", kCadrePrestati},
        {"Label14", 0, Kind::label, 7020, 240, 1200, 300, "", {"Arial", 11, true}, "", {.fore = ui::rgb(255, 0, 0)}},
        {"Text2", 0, Kind::text_box, 240, 660, 7980, 375, "", {"Arial", 12, true}},
        {"Label4", 0, Kind::label, 240, 1140, 7980, 300, "Saisissez le texte ou utilisez les textes programmés",
         kTextePrestati},
        {"Text1", 0, Kind::text_box, 240, 1500, 7980, 3480, "", {"Arial", 11}, "", {.multi_line = true}},
        {"LabelT", 0, Kind::label, 8400, 240, 2400, 300, " Date enregistrement", kTextePrestati},
        {"Label5", 0, Kind::label, 10920, 240, 1500, 300, "", kTextePrestati, "", kCadrePrestati},
        {"LabelT", 1, Kind::label, 8400, 660, 2400, 300, " Date d'échéance", kTextePrestati},
        {"Label6", 0, Kind::label, 10920, 660, 1500, 300, "", kTextePrestati, "", kCadrePrestati},
        {"LabelT", 2, Kind::label, 8400, 1080, 2400, 300, " Montant indicatif", kTextePrestati},
        {"Label8", 0, Kind::label, 10920, 1080, 1500, 300, "", kTextePrestati, "", kCadrePrestati},
        {"LabelT", 3, Kind::label, 8400, 1500, 2400, 300, " Utilisateur", kTextePrestati},
        {"Combo1", 0, Kind::combo_box, 10920, 1500, 4200, 315, "", kTextePrestati},
        {"MonthView1", 0, Kind::calendar, 8400, 1980, 3480, 2520},
        {"Label10",
         0,
         Kind::label,
         12000,
         1980,
         3120,
         1560,
         "Client Comptoir",
         kTextePrestati,
         "",
         {.border_style = 1, .word_wrap = true}},
        {"Label11", 0, Kind::label, 12000, 3600, 1200, 300, "", kTextePrestati, "", kCachePrestati},
        {"Image1", 0, Kind::image, 13320, 3600, 1800, 900, "", {}, "", {.stretch = true}},
        {"g1", 0, Kind::grid, 8400, 4620, 6720, 4800, "", {"Arial", 9, false}},
        // The print options' panel and its controls (placed on the screen, hidden with it).
        {"Frame1", 0, Kind::frame, kGaucheCadrePrestati, kHautCadrePrestati, 7980, 3840, "Paramétrage", kTextePrestati,
         "", kCachePrestati},
        dans_cadre({"LabelT", 4, Kind::label, 240, 360, 3600, 300, "  Nb d'exemplaire", kTextePrestati}),
        dans_cadre({"Combo2", 0, Kind::combo_box, 3960, 360, 1000, 315, "", kTextePrestati}),
        dans_cadre({"LabelT", 8, Kind::label, 240, 2520, 3600, 300, " Nb de jours pour l'échéance", kTextePrestati}),
        dans_cadre({"Label7", 0, Kind::label, 3960, 2520, 1000, 300, "", kTextePrestati, "", kCadrePrestati}),
        dans_cadre(
            {"LabelT", 9, Kind::label, 240, 3000, 3600, 300, " Terme à imprimer pour le vendeur", kTextePrestati}),
        dans_cadre({"Label12", 0, Kind::label, 3960, 3000, 3000, 300, "", kTextePrestati, "", kCadrePrestati}),
    };
    // These captions take LabelT indices 5 to 7, which is why the table above jumps from 4 to 8.
    // Each check box shares its place with an "oui" image; the image is what the user sees and
    // clicks.
    const char* options[] = {"  Imprimer le montant", " Zone pour signature", " Imprimer le nom du Vendeur"};
    for (int k = 0; k < 3; ++k) {
      v.push_back(dans_cadre({"Checkv", k, Kind::check_box, 240, 900 + 480 * k, 300, 300}));
      v.push_back(dans_cadre({"oui", k, Kind::image, 240, 900 + 480 * k, 1125, 300, "", {}, "", {.stretch = true}}));
      v.push_back(dans_cadre({"LabelT", 5 + k, Kind::label, 1440, 900 + 480 * k, 5000, 300, options[k], kTextePrestati}));
    }
    // The six boxes run from 5160 down to 9320 and so overlap the options' panel, which covers
    // 5580 to 9420.
    for (int i = 0; i < 6; ++i)
      v.push_back({"Label9", i, Kind::label, 240, 5160 + 700 * i, 7980, 660, "", {"Arial", 11}, "",
                   {.alignment = ui::vbCenter, .border_style = 1}});
    bouton_prog::ajoute_place_bouton(v, 0, 9840, 9720);
    bouton_prog::ajoute_place_bouton(v, 1, 11040, 9720);
    bouton_prog::ajoute_place_bouton(v, 2, 12240, 9720);
    bouton_prog::ajoute_place_bouton(v, 4, 13920, 9720);
    return v;
  }();
  return t;
}

std::string aujourdhui_prestati() { return dates::format(dates::now().date); }

// Goes through the day number so that month and year ends carry over: 27 January plus 7 days gives
// 3 February.
std::string dans_jours_prestati(long jours) {
  return dates::format(dates::from_day_number(dates::day_number(dates::now().date) + jours));
}

// The typed answer of an entry question; nothing when it was cancelled.
std::optional<std::string> demande_prestati(const std::string& question, const std::string& valeur) {
  // The current value follows the question after a bar. An answer accepted but left empty comes
  // back as an empty string, distinct from the nullopt of a cancelled question, so callers can
  // tell blanking from giving up.
  message(question + "|" + valeur, 129);
  if (g.msg_reponse != 6) return std::nullopt;
  return g.msg_texte;
}

}  // namespace

prestati::prestati() : ui::Form("prestati") {
  set_caption("Prestations à Faire");
  move(0, 0, gesecra::largeur_ecran, gesecra::hauteur_ecran);
  apply(table_prestati());
  // A button's picture and its caption are separate controls, so both lead to the same action.
  bt_prog.on_click = [this](int i) { choisit(i); };
  li_prog.on_click = [this](int i) { choisit(i); };
  g1.on_click = [this] { clic_texte(g1.row(), g1.col()); };
  for (int i = 0; i < 6; ++i) Label9[i].on_dbl_click = [this, i] { edite_ligne(i); };
  Label12.on_click = [this] { edite_terme(); };
  Label7.on_click = [this] { edite_jours(); };
  oui.on_click = [this](int i) {
    // The check box holds the value and the image shows it; the redraw has to follow the change or
    // the picture would keep the old state.
    Checkv[i].set_value(Checkv[i].value() ? 0 : 1);
    affiche_oui();
  };
  // Changes the due date caption alone; the order receives it when bon_affiche is next read.
  MonthView1.on_date_click = [this](ui::CalendarDate d) {
    Label6.set_caption(dates::format(dates::Date{d.year, d.month, d.day}));
  };
}

// Test mode is not stored apart: it follows from the number in Label1, so changing that caption
// changes how saving and closing behave.
bool prestati::essai() const { return txt::val(Label1.caption()) == -1; }

// The order matters: Label1 first, since it decides the mode; the file before its lines and
// presets are read; the seller list and Label7 before decod_fiche, which uses both.
void prestati::load() {
  set_key_preview(true);
  repondu_ = false;
  etape([&] {
    // The screen's picture when the shop has it; no stand-in.
    pic::Picture image;
    if (image.load(recfile::resolve(images::fichier_livre("kq_img_095.gif")))) Image1.set_picture(image);
  });
  affiche_cadre(false);
  Label1.set_caption("");
  Label14.set_caption("");
  Text1.set_locked(false);
  // The request is cleared once taken, as the same global later carries the answer. Without the
  // prefix Label1 stays empty, which decod_fiche reads as 0, a new order.
  if (txt::starts_with(g.texte_travail + "   ", kEssaiPrestati)) {
    Label1.set_caption(txt::mid(g.texte_travail, 5));
    g.texte_travail.clear();
  }
  if (essai()) {
    Label14.set_caption("TEST");
    Text1.set_text(kTexteEssaiPrestati);
    // The sample text is fixed in test mode; the unlock above undoes this when the form is loaded
    // again for a real order.
    Text1.set_locked(true);
  }
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  std::string erreur;
  // A failure is reported but loading goes on, so the screen still opens.
  if (!prestata::ouvre_fichier_prestations(erreur)) message(erreur);
  etape([&] { lit_variables(); });
  etape([&] {
    g1.clear();
    g1.set_cols(2);
    g1.set_rows(prestata::nombre_textes + 1);
    g1.set_fixed_rows(1);
    g1.set_fixed_cols(0);
    g1.set_col_width(1, 360);
    // The text column takes what is left after the 360 of the icon column and a margin of 280.
    g1.set_col_width(0, std::max(0, g1.width() - 640));
    g1.set_text_matrix(0, 0, "Textes préprogrammés");
    g1.set_cell_alignment(0, 0, ui::flexAlignCenterCenter);
    g1.set_col_alignment(0, ui::flexAlignLeftCenter);
    // Fetched once and shared by the fifty rows. Column 1 is the one clic_texte treats as "edit
    // this preset".
    const pic::Picture icone = images::icone_bouton(30);
    for (int k = 1; k <= prestata::nombre_textes; ++k) {
      g1.set_text_matrix(k, 0, prestata::lit_texte(k));
      g1.set_cell_picture(k, 1, icone);
      g1.set_cell_picture_alignment(k, 1, ui::flexAlignCenterCenter);
    }
  });
  for (const char* b : kBoutonsPrestati) etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  // The lists outlive a reload, so they are filled only while empty. Users 1 to 20 have their
  // names in parameters 210 to 229, and list index is user number minus 1.
  if (Combo1.list_count() == 0) {
    for (int u = 1; u <= 20; ++u) Combo1.add_item(txt::pad_right(CAIS_INI::lit_parametre(209 + u), 20));
    for (const char* n : {"1", "2", "3", "4"}) Combo2.add_item(n);
  }
  Combo1.set_list_index(std::clamp(g.utilisateur_fichier - 1, 0, 19));
  etape([&] {
    // A blank term is replaced in the stored parameter too, so whatever reads it next finds
    // "Vendeur".
    if (txt::trim(CAIS_INI::lit_parametre(prestata::p_terme_vendeur)).empty())
      CAIS_INI::ecrit_parametre(prestata::p_terme_vendeur, "Vendeur");
    Label12.set_caption(txt::trim(CAIS_INI::lit_parametre(prestata::p_terme_vendeur)));
  });
  // Twenty characters: the copies' list index, three check digits, thirteen characters this screen
  // leaves alone, then the days in 18 to 20. "1101" at the start means two copies, amount on,
  // signature off and seller's name on.
  const std::string options = CAIS_INI::lit_parametre(prestata::p_options_impression);
  Combo2.set_list_index(std::clamp(static_cast<int>(txt::val(txt::left(options, 1))), 0, 3));
  for (int k = 0; k < 3; ++k) Checkv[k].set_value(txt::mid(options, 2 + k, 1) == "1" ? 1 : 0);
  Label7.set_caption(txt::trim(txt::mid(options, 18, 3)));
  if (txt::val(Label7.caption()) == 0) Label7.set_caption(std::to_string(kJoursDefautPrestati));
  affiche_oui();
  // Comes after Label7 and Combo1 are set: a new order computes its due date from the first and
  // keeps the current user in the second, while a stored order replaces the seller.
  etape([&] { decod_fiche(); });
  const dates::Date d = dates::now().date;
  MonthView1.set_value({d.year, d.month, d.day});
}

// Copies each label's own font and changes its size alone, so face and style survive. A stored
// size of 0 or less shows as 11.
void prestati::lit_variables() {
  for (int i = 0; i < 6; ++i) {
    const prestata::Ligne l = prestata::lit_ligne(i);
    Label9[i].set_caption(l.texte);
    ui::Font f = Label9[i].font();
    f.size = l.taille > 0 ? l.taille : kTailleDefautPrestati;
    Label9[i].set_font(f);
  }
}

// Fills the screen in one of three ways according to Label1: 0 takes the article and the ticket's
// customer, -1 shows fixed sample values, another number shows the stored order. The customer is
// handled after the last two together, so the test order also shows the one kept in its record.
void prestati::decod_fiche() {
  const auto n = static_cast<int32_t>(txt::val(Label1.caption()));
  if (n == 0) {
    Label3.set_caption(txt::trim(g.fiche_article.reference));
    Text2.set_text(txt::trim(g.fiche_article.designation));
    Text1.set_text("");
    Label5.set_caption(aujourdhui_prestati());
    Label6.set_caption(dans_jours_prestati(static_cast<long>(txt::val(Label7.caption()))));
    Label8.set_caption(formate_montant(g.fiche_article.prix_vente, g.format_montant) + " ");
    Label1.set_caption("");
    Label11.set_caption("");
    Label10.set_caption("Client Comptoir");
    // The number goes to Label11 as well as the name to Label10, because saving reads Label11 and
    // not the displayed address.
    if (g.rang_client_ticket != 0) {
      g.fiche_client = GES_CLI::lit_fiche_client(g.rang_client_ticket);
      affiche_client();
      Label11.set_caption(std::to_string(g.rang_client_ticket));
    }
    return;
  }
  prestata::Bon avant;
  avant.reference = Label3.caption();
  avant.designation = Text2.text();
  const prestata::Bon b = prestata::lit_bon(n, avant);
  if (essai()) {
    Text1.set_text(kTexteEssaiPrestati);
    Combo1.set_list_index(0);
    Label5.set_caption(aujourdhui_prestati());
    Label6.set_caption(aujourdhui_prestati());
    Label8.set_caption("9.99");
    Text2.set_text("(Libellé de l'article)");
    Label3.set_caption("000000000000");
  } else {
    Label3.set_caption(b.reference);
    Text2.set_text(b.designation);
    Text1.set_text(b.description);
    // A stored seller of 0 gives -1 and is clamped to the first entry; 20 gives index 19, the
    // last.
    Combo1.set_list_index(std::clamp(b.vendeur - 1, 0, 19));
    Label5.set_caption(b.date_enregistrement);
    Label6.set_caption(b.date_echeance);
    Label8.set_caption(b.montant);
  }
  Label11.set_caption(b.client);
  Label10.set_caption("Client Comptoir");
  const auto k = static_cast<int32_t>(txt::val(b.client));
  if (k != 0) {
    // The shared customer record is overwritten here, and affiche_client reads it from there, so
    // the load must come first.
    g.fiche_client = GES_CLI::lit_fiche_client(k);
    affiche_client();
  }
}

void prestati::affiche_client() {
  const enr_fiche& f = g.fiche_client;
  Label10.set_caption(txt::trim(f.nom) + "\n" + txt::trim(f.adresse_1) + "\n" + txt::trim(f.adresse_2) + "\n" +
                      txt::trim(f.adresse_3) + "\nTel:" + txt::trim(f.telephone));
}

void prestati::affiche_oui() {
  for (int k = 0; k < 3; ++k) oui[k].set_picture(ressources().oui[Checkv[k].value() ? 1 : 0].picture());
}

// Reads the screen back as an order, the counterpart of decod_fiche. The seller becomes index plus
// 1, and numero_ticket is left at its default of 0.
prestata::Bon prestati::bon_affiche() const {
  prestata::Bon b;
  b.reference = Label3.caption();
  b.designation = Text2.text();
  b.description = Text1.text();
  b.client = Label11.caption();
  b.vendeur = Combo1.list_index() + 1;
  b.date_enregistrement = Label5.caption();
  b.date_echeance = Label6.caption();
  b.montant = Label8.caption();
  return b;
}

bool prestati::sauve_presta() {
  // Padding to 20 guarantees that the thirteen characters taken from position 5 exist even when
  // the parameter is short or empty; 4 + 13 + 3 then gives 20 again and the days stay at position
  // 18.
  std::string options = txt::pad_right(CAIS_INI::lit_parametre(prestata::p_options_impression), 20);
  std::string debut = std::to_string(std::max(0, Combo2.list_index()));
  for (int k = 0; k < 3; ++k) debut += Checkv[k].value() ? "1" : "0";
  options = debut + txt::mid(options, 5, 13) + txt::pad_right(txt::trim(Label7.caption()), 3);
  // Failing to store the options is reported without stopping the order from being written.
  if (!CAIS_INI::ecrit_parametre(prestata::p_options_impression, options))
    message("Les options d'impression n'ont pas pu être enregistrées.");
  std::string erreur;
  const auto n = prestata::ecrit_bon(static_cast<int32_t>(txt::val(Label1.caption())), bon_affiche(), erreur);
  if (!n) {
    message(erreur + "\r\nLe bordereau n'a pas été enregistré.");
    return false;
  }
  // Keeps the number given, so a second save rewrites the same order instead of using up another
  // number, and printing can find it.
  Label1.set_caption(std::to_string(*n));
  return true;
}

// An order that could not be saved leaves the screen open with its contents. A printing failure
// does not: the order is already in the file, so the sale still receives its number.
void prestati::sortie_fenetre() {
  if (!sauve_presta()) return;
  std::string erreur;
  if (!prestata::imprime_bordereau(Label1.caption(), erreur)) message(erreur);
  if (!essai()) {
    // Order 42 answers "{FF}000042".
    g.texte_travail = "{FF}" + txt::zeros(static_cast<long>(txt::val(Label1.caption())), 6);
    repondu_ = true;
    unload();
    return;
  }
  // In test mode any answer but yes (6) keeps the screen open, so lines and options can be
  // adjusted and printed again.
  message("ON|Le ticket imprimé vous convient-il ?", 4);
  if (g.msg_reponse != 6) return;
  g.texte_travail = kAnnulePrestati;
  repondu_ = true;
  unload();
}

// Shows or hides the panel with every control tagged for it. The frame comes to the front before
// its controls, otherwise it would cover them. Checkv is skipped and stays hidden, since the "oui"
// images stand for it.
void prestati::affiche_cadre(bool visible) {
  Frame1.move(kGaucheCadrePrestati, kHautCadrePrestati, Frame1.width(), Frame1.height());
  Frame1.set_visible(visible);
  if (visible) Frame1.zorder(0);
  for (ui::Control* c : controls()) {
    if (c->tag() != Frame1.name() || c->name() == "Checkv") continue;
    c->set_visible(visible);
    if (visible) c->zorder(0);
  }
  // Our frames draw no background: the printed lines under the open panel are hidden.
  for (int i = 0; i < 6; ++i) Label9[i].set_visible(!visible);
}

void prestati::choisit(int i) {
  switch (i) {
    case 0:
      sortie_fenetre();
      break;
    case 1:
      affiche_cadre(!Frame1.visible());
      break;
    case 2:
      g.texte_travail = kAnnulePrestati;
      repondu_ = true;
      unload();
      break;
    case 4:
      choisit_client();
      break;
    default:
      break;
  }
}

void prestati::choisit_client() {
  // Confirmation is asked only when a customer is already set; replacing the counter customer
  // needs none.
  if (txt::val(Label11.caption()) != 0) {
    message("ON|Confirmez vous la modification du client ?", 4);
    if (g.msg_reponse != 6) return;
  }
  // Emptied before the customer screen opens, so that a blank value afterwards means nothing was
  // chosen. It is emptied again after reading because this global also carries this screen's own
  // answer.
  g.texte_travail.clear();
  CAISSE::montre_ecran_enregistre("lit_cli");
  const std::string reponse = g.texte_travail;
  g.texte_travail.clear();
  if (txt::trim(reponse).empty()) return;
  // The customer number starts at character 82 of the answer.
  const auto k = static_cast<int32_t>(txt::val(txt::mid(reponse, 82)));
  // The ticket receives the customer at once, not when the order is saved.
  ticket::courant().attache_client(k);
  Label11.set_caption(std::to_string(k));
  g.fiche_client = GES_CLI::lit_fiche_client(k);
  affiche_client();
}

// Row 0 is the heading and is ignored. Column 1 edits the preset, and the grid changes only once
// the file has accepted it; column 0 adds the preset to the end of the description.
void prestati::clic_texte(int ligne, int colonne) {
  if (ligne < 1 || ligne > prestata::nombre_textes) return;
  if (colonne == 1) {
    const auto texte = demande_prestati("Entrez le texte préprogrammé (Max 150 cacatères) ?", g1.text_matrix(ligne, 0));
    if (!texte) return;
    if (!prestata::ecrit_texte(ligne, *texte)) {
      message("Le texte préprogrammé n'a pas pu être enregistré.");
      return;
    }
    // Cut to 150 like the stored record, so the grid shows what a reload would show.
    g1.set_text_matrix(ligne, 0, txt::trim(txt::left(*texte, 150)));
    return;
  }
  Text1.set_text(txt::trim(Text1.text()) + txt::trim(g1.text_matrix(ligne, 0)) + "\r\n");
}

// Cancelling the first question leaves the line as it was. Cancelling the second still saves the
// new text, with the size already stored.
void prestati::edite_ligne(int i) {
  prestata::Ligne l = prestata::lit_ligne(i);
  const auto texte = demande_prestati("Entrez le libellé de la ligne ?", l.texte);
  if (!texte) return;
  l.texte = txt::trim(*texte);
  Label9[i].set_caption(l.texte);
  const auto taille = demande_prestati("Entrez une taille de texte entre 6 et 18 ?", std::to_string(l.taille));
  if (taille) {
    const double t = txt::val(*taille);
    // Sizes outside 6 to 18 become 11 rather than the nearest bound: 20 gives 11, while 12.7 is
    // truncated to 12.
    l.taille = t < 6 || t > 18 ? kTailleDefautPrestati : static_cast<int>(t);
  }
  ui::Font f = Label9[i].font();
  f.size = l.taille > 0 ? l.taille : kTailleDefautPrestati;
  Label9[i].set_font(f);
  if (!prestata::ecrit_ligne(i, l)) message("La ligne n'a pas pu être enregistrée.");
}

void prestati::edite_terme() {
  const auto texte = demande_prestati(
      "Entrez le terme à afficher devant le nom du vendeur  (max 20 caracteres) ?", Label12.caption());
  if (!texte) return;
  // "vendu par" is stored as "Vendu par ", the space separating it from the name. An empty answer
  // is stored as a space, which the next load takes as blank and replaces with "Vendeur".
  std::string t = *texte + " ";
  t = txt::ucase(txt::left(t, 1)) + txt::mid(t, 2);
  if (!CAIS_INI::ecrit_parametre(prestata::p_terme_vendeur, txt::left(t, 20))) {
    message("Le terme n'a pas pu être enregistré.");
    return;
  }
  Label12.set_caption(txt::trim(txt::left(t, 20)));
}

void prestati::edite_jours() {
  const auto texte = demande_prestati(
      "Entrez le nb de jours pour calculer l'échéance standard, vous pourrez modifier la date en cliquant sur le "
      "calendrier pour chaque prestation ?",
      Label7.caption());
  if (!texte) return;
  const double n = txt::val(*texte);
  // 30 is kept, while 0 or 400 falls back to 7. The caption alone changes here: sauve_presta
  // stores it, and the due date already shown is not recalculated.
  Label7.set_caption(std::to_string(n < 1 || n > 365 ? kJoursDefautPrestati : static_cast<int>(n)));
}

void prestati::form_key_press(int& key_ascii) {
  if (key_ascii != ui::vbKeyEscape) return;
  // Zeroing the code consumes the key before the form closes.
  key_ascii = 0;
  choisit(2);
}

void prestati::query_unload(int& cancel, int unload_mode) {
  (void)cancel;
  // The window's own close answers as "Annuler": the sale always gets one of its two answers.
  if (unload_mode == ui::vbFormControlMenu && !repondu_) {
    // The flag is tested so that an answer already given is not replaced while the form unloads.
    g.texte_travail = kAnnulePrestati;
    repondu_ = true;
  }
}
