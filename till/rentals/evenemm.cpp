/*
 * Runs the event screen: it shows one event file as a card, lets the user edit it in labels and
 * grids, and writes it back. charge is the hub: it picks a file name, opens it on canal_, lays out
 * the level table, then decod_even fills the card from the records. Edits stay in the controls
 * until cod_even copies them to the file, so code that switches event or reloads the screen has to
 * save first. The buttons arrive in choisit by number. fichier_evenement, canal_, fiche_ and
 * nb_niveaux are shared by these methods and describe the same current event.
 */
#include "till/rentals/evenemm.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/dialogs/ch_date.h"
#include "common/dialogs/doubleoui.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/icr.h"
#include "common/framework/images.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "common/session/ecran_absent.h"
#include "platform/picture/picture.h"
#include "till/rentals/evenements.h"

namespace {

using boite_message::message;
using etapes::etape;
using ui::ControlDef;
using ui::Kind;
namespace ev = evenements;

constexpr ui::FontDef kTexteEvenemm{"Arial", 10, true};
constexpr ui::FontDef kValeurEvenemm{"Arial", 10, false};
constexpr ui::Style kCadreEvenemm{.border_style = 1};
// Panels start hidden with this style and are shown later by set_visible, so several of them can
// cover the same whole window.
constexpr ui::Style kCacheEvenemm{.visible = false};
constexpr ui::Style kTexteLibreEvenemm{.transparent = true, .word_wrap = true};

// These numbers go into g.type_liste and tell the "paradi" screen which list to open;
// choisit_liste and edite_liste must use the same ones for the card and the list editor to agree.
constexpr int kListeCategories = 125;
constexpr int kListeTypes = 126;
constexpr int kListePrestataires = 127;
// Shown when the header's hours are blank. They are five characters wide, like the two hour fields
// at 120 and 125 that cod_even writes.
constexpr const char* kHeureDebutDefaut = "09H00";
constexpr const char* kHeureFinDefaut = "19H00";
// The order here is the row order of g11. choisit_icone reads the number back from the cell's
// text, so entries can be added or moved without touching it.
constexpr int kIconesEvenemm[] = {179, 180, 100, 103, 102, 181, 184, 144, 155};
// Used both for the row height and for the height of g11 itself: 9 icons of 570 plus 60 make 5190
// twips, so the grid shows its rows without scrolling.
constexpr int kHautLigneIcone = 570;
// Column widths of the level table (twips): letter, places, reserved, available, explanation
// (the rest of the grid), and the four sex codes.
constexpr int kLargeursNiveaux[] = {1500, 1500, 1500, 1500, 0, 900, 900, 900, 900};
// Headings of columns 0 to 4 only; columns 5 to 8 carry a picture of the sex code instead, set in
// affiche_tableau.
constexpr const char* kTitresNiveaux[] = {"Niveau", "Places Totales", "Places Réservées", "Places Disponibles",
                                          "Explication des niveaux"};

// The buttons of the bar: place, icon, caption. Place 3 has no button on the screen.
constexpr const char* kBoutonsEvenemm[] = {
    "000:108:Fin",      "001:131:Créer",   "002:131:Créer",   "004:123:Catégories", "005:134:Type",
    "006:119:Prestat.", "007:108:Fin",     "008:103:Réserver", "009:064:Niveaux",   "010:108:Fin",
    "011:180:Liste",    "012:180:Liste",   "013:103:Réserver", "014:127:Recherc",   "015:124:Valider",
    "016:129:Annuler",  "017:023:Planning", "018:108:Fin",     "019:133:Effacer",   "020:023:Planning",
    "021:180:Dernier",  "022:009:Imprimer", "023:029:Exporter", "024:009:Imprimer"};

// Where each button sits, and the panel that holds it ("" the home panel).
struct PlaceBouton {
  // The number i is the one given to the button in kBoutonsEvenemm and the one choisit receives on
  // a click, so the three must change together.
  int i, gauche, haut;
  const char* cadre;
};
// The common top of the bottom row of buttons, whichever panel holds them.
constexpr int kBas = 9600;
constexpr PlaceBouton kPlacesEvenemm[] = {
    // Home panel.
    {2, 8400, 480, ""}, {20, 8400, 2280, ""}, {21, 8400, 4080, ""},
    {4, 240, kBas, ""}, {5, 1440, kBas, ""}, {6, 2640, kBas, ""}, {0, 13920, kBas, ""},
    // The event card.
    {1, 240, kBas, "Frame2"}, {8, 1440, kBas, "Frame2"}, {11, 2640, kBas, "Frame2"}, {9, 3840, kBas, "Frame2"},
    {17, 5040, kBas, "Frame2"}, {22, 6240, kBas, "Frame2"}, {19, 7440, kBas, "Frame2"}, {10, 13920, kBas, "Frame2"},
    // The reservation list, the reservation panel and the month planning.
    {12, 240, kBas, "Frame3"}, {13, 1440, kBas, "Frame3"}, {14, 2640, kBas, "Frame3"}, {24, 3840, kBas, "Frame3"},
    {23, 5040, kBas, "Frame3"}, {7, 13920, kBas, "Frame3"},
    {15, 11520, kBas, "Frame4"}, {16, 12720, kBas, "Frame4"},
    {18, 13920, kBas, "Frame_mois"},
};

// A control of a panel, tagged with it so the panel holds it.
ControlDef dans(const char* cadre, ControlDef d) {
  // The tag is only a name at this stage; the constructor turns it into a real holder once the
  // controls exist.
  d.tag = cadre;
  return d;
}

const std::vector<ControlDef>& table_evenemm() {
  // Built once, on the first call, and shared by later calls; the screen width and height are
  // therefore those known at that moment.
  static const std::vector<ControlDef> t = [] {
    const int L = gesecra::largeur_ecran, H = gesecra::hauteur_ecran;
    std::vector<ControlDef> v = {
        // Home panel.
        {"Image2", 0, Kind::image, 240, 480, 7800, 4200, "", {}, "", {.stretch = true}},
        {"Label1", 0, Kind::label, 9600, 780, 5400, 600, "Créer un nouvel évenement.", {"Arial", 12, true}, "",
         kTexteLibreEvenemm},
        {"Label29", 0, Kind::label, 9600, 2580, 5400, 600, "Planning des evenements déja créés", {"Arial", 12, true},
         "", kTexteLibreEvenemm},
        {"Label30", 0, Kind::label, 9600, 4380, 5400, 600, "Dernier evenement  traité", {"Arial", 12, true}, "",
         kTexteLibreEvenemm},
        {"Label23", 0, Kind::label, 9600, 2940, 1800, 300, "", kValeurEvenemm, "", kTexteLibreEvenemm},
        {"Label27", 0, Kind::label, 240, 5520, 14880, 1080,
         "L'évenement est enregistré à une date et permet l'inscription de personnes seules ou en groupe pour "
         "participer à cet évenement. Vous pourrez créez des évenements réguliers comme des visites de site, des "
         "dégustations, des voyages mais aussi des évenement uniques.",
         {"Arial", 11}, "", kTexteLibreEvenemm},
        {"Label28", 0, Kind::label, 240, 6840, 14880, 1320,
         "Vous pourrez imprimer et exporter la liste des participants. Les participants ne sont pas obligés dêtre "
         "inscrit dans votre fichier clients et ne necessitent qu'un nom et un contact (Mobile ou E-Mail). Un "
         "comentaire pourra inscrit pour chaque participant. ( Exemple : restriction alimentaires en cas de "
         "repas, ou handicap à connaitre,...)",
         {"Arial", 11}, "", kTexteLibreEvenemm},
        {"Checkv", 0, Kind::check_box, 240, 8520, 300, 300, "", {}, "", kCacheEvenemm},
        {"oui", 0, Kind::image, 240, 8520, 1125, 300, "", {}, "", {.stretch = true}},
        {"Label2", 0, Kind::label, 1440, 8520, 6000, 300, "Afficher les evenements périmés", kTexteEvenemm, "",
         kTexteLibreEvenemm},

        // The event card over the whole window.
        {"Frame2", 0, Kind::frame, 0, 0, L, H, "Détail de l'évènement", kTexteEvenemm, "", kCacheEvenemm},
        dans("Frame2", {"Label3", 0, Kind::label, 240, 480, 2640, 360, " Date de l'évènement", kTexteEvenemm}),
        dans("Frame2", {"Label4", 0, Kind::label, 2940, 480, 1560, 360, "", kValeurEvenemm, "", kCadreEvenemm}),
        dans("Frame2", {"Label3", 1, Kind::label, 240, 960, 2640, 360, " Début le", kTexteEvenemm}),
        dans("Frame2", {"Label11", 0, Kind::label, 2940, 960, 1560, 360, "", kValeurEvenemm, "", kCadreEvenemm}),
        dans("Frame2", {"Label3", 8, Kind::label, 4560, 960, 420, 360, "  a", kTexteEvenemm}),
        dans("Frame2", {"Label12", 0, Kind::label, 5040, 960, 900, 360, "", kValeurEvenemm, "", kCadreEvenemm}),
        dans("Frame2", {"Label3", 7, Kind::label, 240, 1440, 2640, 360, " Fin le", kTexteEvenemm}),
        dans("Frame2", {"Label13", 0, Kind::label, 2940, 1440, 1560, 360, "", kValeurEvenemm, "", kCadreEvenemm}),
        dans("Frame2", {"Label3", 9, Kind::label, 4560, 1440, 420, 360, "  a", kTexteEvenemm}),
        dans("Frame2", {"Label14", 0, Kind::label, 5040, 1440, 900, 360, "", kValeurEvenemm, "", kCadreEvenemm}),
        dans("Frame2", {"Label3", 2, Kind::label, 240, 1920, 2640, 360, " Catégorie", kTexteEvenemm}),
        dans("Frame2", {"Label5", 0, Kind::label, 2940, 1920, 3000, 360, "", kValeurEvenemm, "", kCadreEvenemm}),
        dans("Frame2", {"Label3", 3, Kind::label, 240, 2400, 2640, 360, " Type d'évènement", kTexteEvenemm}),
        dans("Frame2", {"Label6", 0, Kind::label, 2940, 2400, 3000, 360, "", kValeurEvenemm, "", kCadreEvenemm}),
        dans("Frame2", {"Label3", 4, Kind::label, 240, 2880, 2640, 360, " Prestataire", kTexteEvenemm}),
        dans("Frame2", {"Label7", 0, Kind::label, 2940, 2880, 3000, 360, "", kValeurEvenemm, "", kCadreEvenemm}),
        dans("Frame2", {"Label8", 0, Kind::label, 6240, 480, 7200, 480, "", {"Arial", 14, true}, "", kCadreEvenemm}),
        dans("Frame2", {"Label3", 5, Kind::label, 6240, 1080, 2880, 360, " Clôture des inscriptions", kTexteEvenemm}),
        dans("Frame2", {"Label9", 0, Kind::label, 9180, 1080, 1560, 360, "", kValeurEvenemm, "", kCadreEvenemm}),
        dans("Frame2", {"Label3", 6, Kind::label, 6240, 1560, 2880, 360, " Nb mini de réservations", kTexteEvenemm}),
        dans("Frame2", {"Label10", 0, Kind::label, 9180, 1560, 900, 360, "", kValeurEvenemm, "", kCadreEvenemm}),
        dans("Frame2", {"Image1", 0, Kind::image, 13800, 480, 900, 900, "", {}, "", {.stretch = true}}),
        dans("Frame2", {"Label22", 0, Kind::label, 13800, 1440, 900, 300, "", {"Arial", 8}, "",
                        {.alignment = ui::vbCenter, .transparent = true}}),
        dans("Frame2", {"Text15", 0, Kind::text_box, 6240, 2040, 8880, 1200, "", {"Arial", 10}, "",
                        {.multi_line = true, .scroll_bars = 2}}),
        dans("Frame2", {"g1", 0, Kind::grid, 240, 3480, 14880, 4680, "", {"Arial", 10}}),
        dans("Frame2", {"g2", 0, Kind::grid, 240, 8220, 14880, 420, "", {"Arial", 10, true}}),
        dans("Frame2", {"Command1", 0, Kind::button, 240, 8760, 1800, 480, "RAZ RESA", kTexteEvenemm}),
        {"g11", 0, Kind::grid, 13080, 480, 660, static_cast<int>(std::size(kIconesEvenemm)) * kHautLigneIcone + 60,
         "", {"Arial", 8}, "", kCacheEvenemm},
        {"g8", 0, Kind::grid, 240, 3480, 6600, 720, "", {"Arial", 12, true}, "", kCacheEvenemm},
        {"List1", 0, Kind::list_box, 0, 0, 1200, 600, "", {}, "", {.visible = false, .sorted = true}},
        {"Timer1", 0, Kind::timer, 0, 0, 0, 0},

        // The reservation list.
        {"Frame3", 0, Kind::frame, 0, 0, L, H, "Liste des Réservations", kTexteEvenemm, "", kCacheEvenemm},
        dans("Frame3", {"g3", 0, Kind::grid, 240, 480, 14880, 8880, "", {"Arial", 10}}),
        dans("Frame3", {"Label20", 0, Kind::label, 0, 0, 600, 300, "", {}, "", kCacheEvenemm}),
        dans("Frame3", {"Label21", 0, Kind::label, 0, 0, 600, 300, "", {}, "", kCacheEvenemm}),
        {"g8", 0, Kind::grid, 6600, 9720, 4380, 780, "", {"Arial", 12, true}, "", kCacheEvenemm},

        // The new reservation.
        {"Frame4", 0, Kind::frame, 0, 0, L, H, "Création d'une réservation", kTexteEvenemm, "", kCacheEvenemm},
        dans("Frame4", {"Label3", 10, Kind::label, 240, 660, 2400, 360, " Nom principal", kTexteEvenemm}),
        dans("Frame4", {"Text1", 0, Kind::text_box, 2700, 600, 7200, 450, "", {"Arial", 12, true}}),
        dans("Frame4", {"Label3", 11, Kind::label, 240, 1380, 14400, 360,
                        "Sélectionnez le niveau principal (Chaque réservation pourra être modifiée)", kTexteEvenemm}),
        dans("Frame4", {"g4", 0, Kind::grid, 240, 1800, 14400, 1140, "", {"Arial", 14, true}}),
        dans("Frame4", {"Label3", 12, Kind::label, 240, 3180, 14400, 360,
                        "Choisissez le nb de personnes concernés pour cette réservation", kTexteEvenemm}),
        dans("Frame4", {"g5", 0, Kind::grid, 240, 3600, 13860, 3060, "", {"Arial", 14, true}}),
        dans("Frame4", {"Label16", 0, Kind::label, 0, 0, 600, 300, "", {}, "", kCacheEvenemm}),
        dans("Frame4", {"Label17", 0, Kind::label, 0, 0, 600, 300, "", {}, "", kCacheEvenemm}),

        // The month planning.
        {"Frame_mois", 0, Kind::frame, 0, 0, L, H, "Planning des Evénements", kTexteEvenemm, "", kCacheEvenemm},
        dans("Frame_mois", {"Label24", 0, Kind::label, 1080, 1260, 6000, 480, "", {"Arial", 14, true}, "",
                            {.alignment = ui::vbCenter, .transparent = true}}),
        dans("Frame_mois", {"fll", 2, Kind::image, 240, 1140, 720, 720, "", {}, "", {.stretch = true}}),
        dans("Frame_mois", {"fll", 3, Kind::image, 7320, 1140, 720, 720, "", {}, "", {.stretch = true}}),
        dans("Frame_mois", {"g9", 0, Kind::grid, 240, 2040, 7800, 5940, "", {"Arial", 11, true}}),
        dans("Frame_mois", {"Label25", 0, Kind::label, 240, 8100, 7800, 600,
                            "Cliquez deux fois sur une date pour  créer un nouvel évenement", kTexteEvenemm, "",
                            kTexteLibreEvenemm}),
        dans("Frame_mois", {"g10", 0, Kind::grid, 8280, 480, 6840, 8400, "", {"Arial", 10}}),
        dans("Frame_mois", {"Label26", 0, Kind::label, 8280, 8940, 6840, 360,
                            "Cliquez deux fois dans la liste pour appeler un évenement.", kTexteEvenemm, "",
                            kTexteLibreEvenemm}),
        {"File1", 0, Kind::file_list, 0, 0, 1200, 600, "", {}, "", kCacheEvenemm},
        {"List2", 0, Kind::list_box, 0, 0, 1200, 600, "", {}, "", {.visible = false, .sorted = true}},
        {"cache_ps", 0, Kind::frame, 0, 9300, L, H - 9300, "", {}, "", kCacheEvenemm},
    };
    // One button place can add several controls to the table, so the tag is set on everything
    // appended since `debut`, not just on the last entry. Without it, part of a button would stay
    // on the home panel instead of following its frame.
    for (const PlaceBouton& p : kPlacesEvenemm) {
      const size_t debut = v.size();
      bouton_prog::ajoute_place_bouton(v, p.i, p.gauche, p.haut);
      for (size_t k = debut; k < v.size(); ++k) v[k].tag = p.cadre;
    }
    return v;
  }();
  return t;
}

// A day picked on the date chooser, "" when cancelled.
std::string choisit_date_evenemm(const std::string& proposee) {
  // The chooser hands its day back in g.texte_travail. It is emptied first so that a cancelled
  // choice gives "" and not a text left there by an earlier dialog.
  g.texte_travail.clear();
  g.titre_dialogue.clear();
  g.date_proposee = proposee;
  ui::the<ch_date>().show_modal();
  return txt::trim(g.texte_travail);
}

// A level table number: two blanks and the number.
std::string nombre_evenemm(long n) { return "  " + std::to_string(n); }

// `t` with characters position to position + largeur - 1 replaced by `valeur` (as wide).
std::string remplace_evenemm(const std::string& t, int position, int largeur, const std::string& valeur) {
  // The total length is kept only if `valeur` is exactly `largeur` wide; a shorter one would shift
  // every later field. For position 4 and width 3, "012" goes between characters 1 to 3 and the
  // text from character 7 on.
  return txt::left(t, position - 1) + valeur + txt::mid(t, position + largeur);
}

// `texte` trimmed, blank-padded and cut to `largeur`.
std::string zone_evenemm(const std::string& texte, int largeur) { return txt::pad_right(txt::left(txt::trim(texte), largeur), largeur); }

// Month shown by the planning, as "03-2026" for March 2026.
std::string mois_courant_evenemm() {
  const dates::Date d = dates::now().date;
  return txt::zeros(d.month, 2) + "-" + txt::zeros(d.year, 4);
}

}  // namespace

// The proposed value travels after a "|" in the message text. Only reply 6 yields the typed text;
// another reply gives nullopt, which lets callers tell a cancelled question from an answer left
// empty.
std::optional<std::string> evenemm::demande(const std::string& question, const std::string& valeur, int mode) {
  message(question + "|" + valeur, mode);
  if (g.msg_reponse != 6) return std::nullopt;
  return g.msg_texte;
}

evenemm::evenemm() : ui::Form("evenemm") {
  set_caption("Gestion des événements");
  move(0, 0, gesecra::largeur_ecran, gesecra::hauteur_ecran);
  // The controls must exist before the loops and handlers below, which look them up by name.
  apply(table_evenemm());
  // The icon's number is kept for the card, not shown under its picture.
  Label22.set_visible(false);
  // Each control whose tag names another control is placed inside it, so hiding or moving a frame
  // takes its contents along. Controls with an empty tag stay on the form, and one tagged with its
  // own name is skipped since it cannot hold itself.
  for (ui::Control* c : controls())
    if (!c->tag().empty() && c->tag() != c->name()) {
      if (ui::Control* cadre = find(c->tag()); cadre && c != cadre) c->set_holder(cadre);
    }
  // bt_prog and li_prog share the numbers of the buttons, so a click on either leads to the same
  // action.
  bt_prog.on_click = [this](int i) { choisit(i); };
  li_prog.on_click = [this](int i) { choisit(i); };
  oui.on_click = [this](int i) {
    Checkv[i].set_value(Checkv[i].value() ? 0 : 1);
    affiche_oui();
  };
  Label8.on_dbl_click = [this] { edite_texte(Label8, "Entrez le nom complet de l'évènement ?"); };
  Label10.on_click = [this] { edite_texte(Label10, "Entrez le nombre minimum de réservations pour valider l'évènement ?"); };
  Label12.on_click = [this] { edite_texte(Label12, "Entrez l'heure au format HH:MM ?"); };
  Label14.on_click = [this] { edite_texte(Label14, "Entrez l'heure au format HH:MM ?"); };
  Label9.on_dbl_click = [this] { edite_date_cloture(); };
  Label13.on_click = [this] { edite_date_fin(); };
  Label5.on_dbl_click = [this] { choisit_liste(Label5, "Code catégorie", kListeCategories); };
  Label6.on_dbl_click = [this] { choisit_liste(Label6, "Type d'événement", kListeTypes); };
  Label7.on_dbl_click = [this] { choisit_liste(Label7, "Prestataire", kListePrestataires); };
  Image1.on_click = [this] { montre_icones(); };
  g11.on_click = [this] { choisit_icone(g11.row()); };
  g1.on_dbl_click = [this] { edite_niveau(g1.row(), g1.col()); };
  Command1.on_click = [this] { raz_reservations(); };
  // Column 0 is level A. Only columns below nb_niveaux stand for a level of this event; the choice
  // is kept in the hidden Label17, and the number picked in g5 in the hidden Label16, from where
  // the reservation code can read them.
  g4.on_click = [this] {
    if (g4.col() < nb_niveaux) {
      Label17.set_caption(std::to_string(g4.col()));
      affiche_choix_resa();
    }
  };
  g5.on_click = [this] {
    Label16.set_caption(txt::trim(g5.text_matrix(g5.row(), g5.col())));
    affiche_choix_resa();
  };
  g3.on_click = [this] { clic_resa(g3.row(), g3.col()); };
  g8.on_click = [this] { choisit_niveau_resa(g8.row(), g8.col()); };
  g9.on_dbl_click = [this] { cree_au_jour(g9.row(), g9.col()); };
  g10.on_dbl_click = [this] { ouvre_du_planning(g10.row()); };
  fll.on_click = [this](int i) { change_mois(i); };
  // decod_even arms this timer. It is stopped before anything else so that it fires once per load
  // of the card and does not ask again while the question is still on screen. The name is asked
  // only when the header holds none.
  Timer1.on_timer = [this] {
    Timer1.set_interval(0);
    if (txt::trim(Label8.caption()).empty()) demande_nom();
  };
}

// Starts from a clean state each time the window loads. The empty file name makes
// choisit_evenement go to the remembered event, and the empty Label23 makes charge start the
// planning on the current month. quitte_ is reset so that the next close saves again.
void evenemm::load() {
  quitte_ = false;
  fichier_evenement.clear();
  groupe_filtre = 0;
  critere_recherche.clear();
  Label23.set_caption("");
  charge();
}

// Rebuilds the whole screen from the file. It clears the level table and fills the card again, so
// edits not yet written by cod_even are lost. The order at the end matters: the name is chosen,
// the file opened, the table cleared and sized, and only then filled by decod_even.
void evenemm::charge() {
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  etape([&] { Image2.set_picture(images::charge_image("kq_img_049.gif")); });
  for (const char* b : kBoutonsEvenemm) etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  etape([&] {
    File1.set_pattern("*.wfv");
    File1.set_path(g.chemin_donnees);
    File1.refresh();
  });
  etape([&] {
    fll[2].set_picture(ressources().fll[2].picture());
    fll[3].set_picture(ressources().fll[3].picture());
  });
  etape([&] { prepare_grilles_resa(); });
  // An existing month is kept, so a reload after leaving the planning stays on the month the user
  // was looking at.
  if (txt::trim(Label23.caption()).empty()) etape([&] { Label23.set_caption(mois_courant_evenemm()); });
  etape([&] { prepare_calendrier(); });
  Frame3.set_visible(false);
  Frame4.set_visible(false);
  Frame_mois.set_visible(false);
  cache_ps.set_visible(false);
  g8.set_visible(false);
  g11.set_visible(false);
  choisit_evenement();
  ouvre_evenement_79();
  affiche_oui();
  etape([&] { affiche_tableau(); });
  decod_even();
  affiche_even();
}

// Chooses the current event in four steps: the name already set, the one remembered on this post,
// the last valid name in the folder, and finally a new event dated today. Each step runs only if
// the previous one left the name empty.
void evenemm::choisit_evenement() {
  // A date left from an earlier creation must not be applied to the event chosen here; only the
  // last step sets it again.
  date_nouvel_evenement_.clear();
  if (fichier_evenement.empty()) {
    fichier_evenement = ev::dernier_evenement();
    // A remembered name that is no event file's name is not followed.
    if (!fichier_evenement.empty() && !ev::nom_valide(fichier_evenement)) fichier_evenement.clear();
  }
  if (fichier_evenement.empty()) {
    const std::vector<std::string> noms = ev::fichiers();
    // Names are in ascending order and start with the number on five digits, so reading from the
    // end gives the highest number first: E_00012 is taken before E_00011. Names not of the
    // expected form are passed over.
    for (auto it = noms.rbegin(); it != noms.rend(); ++it)
      if (ev::nom_valide(*it)) {
        fichier_evenement = *it;
        break;
      }
  }
  if (fichier_evenement.empty()) {
    std::string erreur;
    fichier_evenement = ev::nouveau_nom(dates::now().date, erreur);
    // When no number could be obtained the name stays empty, and the opening below then leaves
    // canal_ closed.
    if (fichier_evenement.empty()) message(erreur);
    date_nouvel_evenement_ = dates::today();
  }
}

// Attaches canal_ to the current event. With an empty name it stays closed, which decod_even,
// cod_even, recalcul_dispo and raz_reservations test before they touch the file.
void evenemm::ouvre_evenement_79() {
  canal_.close();
  if (fichier_evenement.empty()) return;
  // A remembered event whose file is gone is started again on the day its name carries.
  dates::Date jour = dates::now().date;
  // The day matters only for a file that has to be started. A date picked by the user comes first,
  // then the one in the name ("E_00012_150326_.wfv" gives 15-03-2026), then today.
  if (!date_nouvel_evenement_.empty()) dates::parse(date_nouvel_evenement_, jour);
  else if (const auto d = ev::date_du_nom(fichier_evenement)) jour = *d;
  std::string erreur;
  if (!ev::ouvre(canal_, fichier_evenement, jour, erreur)) message(erreur);
  // The picked date serves one opening only; the file's own header holds it from then on.
  date_nouvel_evenement_.clear();
}

// Fills the card from the records. It expects affiche_tableau to have sized g1, and it ends with
// recalcul_dispo because the reserved and available columns are not stored in the level records
// but counted from the persons.
void evenemm::decod_even() {
  if (!canal_.is_open()) return;
  fiche_ = enr_journal_ventes_ext::read(canal_, ev::r_entete);
  // Padding to 332 lets the fixed positions below be read even when the stored text is shorter.
  const std::string t = txt::pad_right(fiche_.texte, 332);
  const std::string date = txt::left(fiche_.sceau, 10);
  Label4.set_caption(date);
  Label11.set_caption(date);
  // A stored count out of range is displayed as 1 to 12 levels, so the loops stay within the
  // table. fiche_ keeps the raw number, which modifie_niveaux checks before it writes a new one.
  nb_niveaux = static_cast<int16_t>(std::clamp<int32_t>(ev::nombre_niveaux(fiche_), 1, ev::nombre_niveaux_maxi));
  // Positions in the header text: category 1 to 15, type 16 to 30, provider 31 to 45, name 46 to
  // 85, closing date 90 to 99, minimum 100 to 104, end date 110 to 119, start hour 120 to 124, end
  // hour 125 to 129. cod_even writes the same places; both must change together.
  Label5.set_caption(txt::mid(t, 1, 15));
  Label6.set_caption(txt::mid(t, 16, 15));
  Label7.set_caption(txt::mid(t, 31, 15));
  Label8.set_caption(txt::trim(txt::mid(t, 46, 40)));
  Label9.set_caption(txt::mid(t, 90, 10));
  Label10.set_caption(txt::mid(t, 100, 5));
  Label13.set_caption(txt::mid(t, 110, 10));
  Label12.set_caption(txt::mid(t, 120, 5));
  Label14.set_caption(txt::mid(t, 125, 5));
  // Blank dates fall back on the event's date and blank hours on the defaults. These values are in
  // the labels now, so the next save writes them to the file.
  if (txt::trim(Label9.caption()).empty()) Label9.set_caption(date);
  if (txt::trim(Label13.caption()).empty()) Label13.set_caption(date);
  if (txt::trim(Label12.caption()).empty()) Label12.set_caption(kHeureDebutDefaut);
  if (txt::trim(Label14.caption()).empty()) Label14.set_caption(kHeureFinDefaut);
  // Label22 is the working copy of the icon number: affiche_icone draws from it and cod_even
  // stores it, so the default becomes permanent at the next save.
  if (ev::icone(fiche_) == 0) ev::icone(fiche_) = ev::icone_par_defaut;
  Label22.set_caption(std::to_string(ev::icone(fiche_)));
  affiche_icone();

  const std::string places = txt::pad_right(enr_journal_ventes_ext::read(canal_, ev::r_places).texte, 332);
  for (int i = 1; i <= ev::nombre_niveaux_maxi; ++i) {
    const bool niveau = i <= nb_niveaux;
    // Levels are lettered from code 65: level 1 is A, level 12 is L. Rows past nb_niveaux get an
    // empty letter, which edite_niveau uses to refuse edits there.
    g1.set_text_matrix(i, 0, niveau ? std::string(1, static_cast<char>(64 + i)) : "");
    // Each level takes four characters, starting at 4: level 1 is read at 4 to 6, level 12 at 48
    // to 50.
    g1.set_text_matrix(i, 1, niveau ? nombre_evenemm(static_cast<long>(txt::val(txt::mid(places, 4 * i, 3)))) : "");
  }
  // The twelve explanations run on across two records, so the first must be padded to its full 332
  // before joining. Level 7 occupies characters 301 to 350: 32 of them are in the first record and
  // 18 in the second.
  const std::string explications = txt::pad_right(enr_journal_ventes_ext::read(canal_, ev::r_explications).texte, 332) +
                                   txt::pad_right(enr_journal_ventes_ext::read(canal_, ev::r_explications + 1).texte, 332);
  for (int i = 1; i <= ev::nombre_niveaux_maxi; ++i) {
    g1.set_text_matrix(i, 4, txt::trim(txt::mid(explications, 50 * i - 49, 50)));
    g1.set_cell_font(i, 4, ui::Font{"Arial", 10, false, true});
  }
  etape([&] {
    g8.clear();
    g8.set_rows(2);
    g8.set_cols(12);
    g8.set_fixed_rows(0);
    g8.set_fixed_cols(0);
    g8.set_top_row(0);
    for (int c = 0; c <= 5; ++c) {
      g8.set_col_width(c, 540);
      g8.set_col_alignment(c, ui::flexAlignCenterCenter);
    }
    // Eight letters to a row: level 8 (H) goes to row 0, column 7 and level 9 (I) to row 1, column
    // 0.
    for (int i = 1; i <= nb_niveaux; ++i)
      g8.set_text_matrix((i - 1) / 8, (i - 1) % 8, std::string(1, static_cast<char>(64 + i)));
  });
  Text15.set_text(txt::trim(txt::pad_right(enr_journal_ventes_ext::read(canal_, ev::r_texte_libre).texte, 332) +
                            txt::pad_right(enr_journal_ventes_ext::read(canal_, ev::r_texte_libre + 1).texte, 332)));
  recalcul_dispo();
  // Starts the single delayed question for a missing name, once the card has been filled.
  Timer1.set_interval(1000);
}

// Copies the card to the file, records in sequence, and stops at the first failed write, so
// earlier records may already be new when it returns false. False also means no open file or a
// busy one. Callers about to replace the card test the result so as not to discard edits.
bool evenemm::cod_even() {
  if (!canal_.is_open()) return false;
  auto ecrit = [this](int n, const enr_journal_ventes_ext& r) {
    if (r.write(canal_, n)) return true;
    message("L'évènement n'a pas pu être enregistré : " + canal_.error());
    return false;
  };
  {
    // The header is read again and written at once under the lock: a person counted by another
    // post meanwhile stays counted.
    auto verrou = canal_.lock();
    if (!verrou.owns()) {
      message("Le fichier de l'évènement est occupé : l'évènement n'a pas été enregistré, réessayez !");
      return false;
    }
    // Only the fields edited on the card are replaced in the fresh copy; the event date, the
    // number of levels and the person count keep the values just read from the file.
    fiche_ = enr_journal_ventes_ext::read(canal_, ev::r_entete);
    std::string t = txt::pad_right(fiche_.texte, 332);
    auto place = [&t](int position, int largeur, const ui::Label& l) {
      t = remplace_evenemm(t, position, largeur, zone_evenemm(l.caption(), largeur));
    };
    place(1, 15, Label5);
    place(16, 15, Label6);
    place(31, 15, Label7);
    place(46, 40, Label8);
    place(90, 10, Label9);
    place(100, 5, Label10);
    place(110, 10, Label13);
    place(120, 5, Label12);
    place(125, 5, Label14);
    fiche_.texte = t;
    ev::icone(fiche_) = static_cast<int32_t>(std::lround(txt::val(Label22.caption())));
    // The free places are the total shown in g2, as last worked out by recalcul_dispo, not a new
    // count of the persons.
    ev::places_libres(fiche_) = static_cast<int32_t>(txt::val(g2.text_matrix(0, 3)));
    if (!ecrit(ev::r_entete, fiche_)) return false;
  }
  enr_journal_ventes_ext places = enr_journal_ventes_ext::read(canal_, ev::r_places);
  // The text is rebuilt from blanks, so nothing remains for levels past nb_niveaux. A level
  // without places has an empty cell, because recalcul_dispo blanks zeros, and is stored as ":";
  // 12 places are stored as "012".
  std::string p(332, ' ');
  for (int i = 1; i <= nb_niveaux; ++i) {
    const std::string cellule = txt::trim(g1.text_matrix(i, 1));
    p = remplace_evenemm(p, 4 * i, 3, cellule.empty() ? ":  " : txt::zeros(static_cast<long>(txt::val(cellule)), 3));
  }
  places.texte = p;
  if (!ecrit(ev::r_places, places)) return false;

  // Each explanation is cut or padded to exactly 50 characters so that decod_even finds level i at
  // 50 * i - 49. Twelve make 600 characters: 332 go to the first record and the remaining 268 to
  // the second.
  std::string explications;
  for (int i = 1; i <= ev::nombre_niveaux_maxi; ++i)
    explications += zone_evenemm(g1.text_matrix(i, 4), ev::longueur_explication);
  explications = txt::pad_right(explications, 650);
  enr_journal_ventes_ext r6 = enr_journal_ventes_ext::read(canal_, ev::r_explications);
  enr_journal_ventes_ext r7 = enr_journal_ventes_ext::read(canal_, ev::r_explications + 1);
  r6.texte = txt::left(explications, 332);
  r7.texte = txt::pad_right(txt::mid(explications, 333), 332);
  if (!ecrit(ev::r_explications, r6) || !ecrit(ev::r_explications + 1, r7)) return false;
  enr_journal_ventes_ext r2 = enr_journal_ventes_ext::read(canal_, ev::r_explications_1_4);
  // Levels 1 to 4 take 4 times 50, hence 200 characters; what follows them in this record is left
  // as it was.
  r2.texte = remplace_evenemm(txt::pad_right(r2.texte, 332), 1, 200, txt::left(explications, 200));
  if (!ecrit(ev::r_explications_1_4, r2)) return false;

  // Text past 664 characters is dropped. Padding to 700 guarantees that both halves, 1 to 332 and
  // 333 to 664, are full width, so a shortened text also overwrites the end of the old one.
  const std::string libre = txt::pad_right(txt::left(Text15.text(), ev::longueur_texte_libre), 700);
  enr_journal_ventes_ext r3 = enr_journal_ventes_ext::read(canal_, ev::r_texte_libre);
  enr_journal_ventes_ext r4 = enr_journal_ventes_ext::read(canal_, ev::r_texte_libre + 1);
  r3.texte = txt::left(libre, 332);
  r4.texte = txt::mid(libre, 333, 332);
  return ecrit(ev::r_texte_libre, r3) && ecrit(ev::r_texte_libre + 1, r4);
}

// Clears and sizes the level table and its totals line. Everything in g1 is lost, so the card must
// be saved before and decod_even must run after.
void evenemm::affiche_tableau() {
  g1.clear();
  g1.set_rows(ev::nombre_niveaux_maxi + 1);
  g1.set_cols(10);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  // Headings on two lines where they need it.
  g1.set_row_height(0, 600);
  for (int i = 1; i <= ev::nombre_niveaux_maxi; ++i) g1.set_row_height(i, 330);
  int autres = 0;
  for (int c = 0; c <= 8; ++c) autres += kLargeursNiveaux[c];
  for (int c = 0; c <= 8; ++c) {
    // The explanation column takes what the others leave: they add up to 9600, so a grid of 14880
    // gives it 14880 - 280 - 9600 = 5000 twips, and never less than 600.
    g1.set_col_width(c, c == 4 ? std::max(600, g1.width() - 280 - autres) : kLargeursNiveaux[c]);
    g1.set_col_alignment(c, c == 0 ? ui::flexAlignCenterCenter : c == 4 ? ui::flexAlignLeftCenter : ui::flexAlignRightCenter);
    g1.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
    g1.set_cell_font(0, c, ui::Font{"Arial", 12, false});
    if (c <= 4) {
      g1.set_text_matrix(0, c, kTitresNiveaux[c]);
    } else {
      // Columns 5 to 8 stand for sex codes 0 to 3, the same shift of 5 that recalcul_dispo uses to
      // place its counts.
      g1.set_cell_picture(0, c, faces_habillage().icsexe[c - 5].picture());
      g1.set_cell_picture_alignment(0, c, ui::flexAlignCenterCenter);
    }
  }
  g1.set_col_width(9, 0);
  // g2 is a single line under g1 with the same column widths, so each total falls under its
  // column; it therefore has to be set after the widths of g1.
  g2.clear();
  g2.set_rows(1);
  g2.set_cols(10);
  g2.set_fixed_rows(0);
  g2.set_fixed_cols(0);
  g2.set_top_row(0);
  for (int c = 0; c <= 8; ++c) {
    g2.set_col_width(c, g1.col_width(c));
    g2.set_col_alignment(c, g1.col_alignment(c));
  }
  g2.set_col_width(9, 0);
}

// Counts the persons again from the file and rebuilds the derived columns. Letter, places and
// explanation are left alone because they hold the user's input, possibly not saved yet.
void evenemm::recalcul_dispo() {
  for (int i = 1; i <= ev::nombre_niveaux_maxi; ++i)
    for (int c : {2, 5, 6, 7, 8}) g1.set_text_matrix(i, c, "");
  if (!canal_.is_open()) return;
  const ev::Comptes comptes = ev::compte_personnes(canal_);
  for (int l = 0; l < ev::nombre_niveaux_maxi; ++l) {
    // Counts are indexed from 0 and table rows from 1, row 0 being the headings. Zero counts are
    // left blank.
    if (comptes.reserves[l]) g1.set_text_matrix(l + 1, 2, nombre_evenemm(comptes.reserves[l]));
    for (int s = 0; s < 4; ++s)
      if (comptes.par_sexe[l][s]) g1.set_text_matrix(l + 1, 5 + s, nombre_evenemm(comptes.par_sexe[l][s]));
  }
  long totaux[4] = {};
  for (int i = 1; i <= nb_niveaux; ++i) {
    const long places = static_cast<long>(txt::val(g1.text_matrix(i, 1)));
    const long reserves = static_cast<long>(txt::val(g1.text_matrix(i, 2)));
    // With 20 places and 5 reserved the row shows 15. When more are reserved than there are places
    // the result is negative and is shown as such, and it lowers the total.
    g1.set_text_matrix(i, 3, nombre_evenemm(places - reserves));
    totaux[1] += places;
    totaux[2] += reserves;
    totaux[3] += places - reserves;
  }
  for (int c = 1; c <= 3; ++c) g2.set_text_matrix(0, c, nombre_evenemm(totaux[c]));
  // Zeros are blanked only after the totals are made. The places column is included, and cod_even
  // relies on that empty cell to write ":".
  for (int i = 1; i <= nb_niveaux; ++i)
    for (int c = 1; c <= 3; ++c)
      if (txt::val(g1.text_matrix(i, c)) == 0) g1.set_text_matrix(i, c, "");
}

// Edits a cell of the level table in place; nothing reaches the file before cod_even. Only the
// places and explanation columns react, and only on rows that have a letter.
void evenemm::edite_niveau(int ligne, int colonne) {
  if (ligne < 1 || ligne > ev::nombre_niveaux_maxi || txt::trim(g1.text_matrix(ligne, 0)).empty()) return;
  if (colonne == 1) {
    const auto reponse = demande("Entrez le nb de places disponibles pour le niveau ?",
                                         g1.text_matrix(ligne, 1), 10129);
    if (!reponse) return;
    // An answer that is not a number counts as 0, as does anything below 1, and decimals are
    // dropped. More than 999 is refused because the file gives three characters to the places of a
    // level.
    const double n = txt::nombre_saisi(*reponse).value_or(0);
    if (n > ev::places_maxi) {
      message("Un niveau ne peut pas compter plus de " + std::to_string(ev::places_maxi) + " places !");
      return;
    }
    g1.set_text_matrix(ligne, 1, nombre_evenemm(n < 1 ? 0 : static_cast<long>(n)));
    // The available places and the totals depend on the value just typed.
    recalcul_dispo();
  } else if (colonne == 4) {
    const auto reponse = demande(
        "Saisissez l'explication concernant ce niveau (Options, catégories,...) max 50 caractères ?",
        g1.text_matrix(ligne, 4));
    // A longer text is accepted here and cut to 50 characters at the save.
    if (reponse) g1.set_text_matrix(ligne, 4, *reponse);
  }
}

// Raises the number of levels. The card is saved first because the final charge clears the table
// and reads it back from the file.
void evenemm::modifie_niveaux() {
  const auto reponse = demande(
      "Entrez le nb de niveaux, maximum 12 (Attention vous ne pouvez pas diminuer le nb de niveaux une fois créés) ?",
      std::to_string(nb_niveaux), 10129);
  if (!reponse || txt::trim(*reponse).empty()) return;
  // A damaged count is told and left as it is, never rewritten as the highest allowed.
  if (const int32_t stocke = ev::nombre_niveaux(fiche_); stocke > ev::nombre_niveaux_maxi || stocke < 0) {
    message("Le fichier de l'évènement est endommagé : il compte " + std::to_string(stocke) + " niveaux (au plus " +
            std::to_string(ev::nombre_niveaux_maxi) + ") ; le nombre de niveaux n'est pas modifié.");
    return;
  }
  long n = std::lround(txt::val(*reponse));
  // The count can only grow: with 4 levels, an answer of 2 stays at 4 and 20 becomes 12. Lowering
  // it would leave persons booked on levels that are no longer shown.
  n = std::clamp<long>(n, nb_niveaux, ev::nombre_niveaux_maxi);
  if (!cod_even()) return;
  // This hides the card but leaves canal_ open, which the lock below needs.
  ferme_even();
  {
    auto verrou = canal_.lock();
    if (!verrou.owns()) {
      message("Le fichier de l'évènement est occupé : réessayez !");
      return;
    }
    // The header is read again under the lock, so a person added by another post since the save
    // stays counted. The lock ends with this block, before charge closes and reopens the file.
    enr_journal_ventes_ext e = enr_journal_ventes_ext::read(canal_, ev::r_entete);
    ev::nombre_niveaux(e) = static_cast<int32_t>(n);
    if (!e.write(canal_, ev::r_entete)) {
      message("Le nombre de niveaux n'a pas pu être enregistré : " + canal_.error());
      return;
    }
  }
  charge();
}

// Empties the event by setting the person count to 0 in the header. The person records stay in the
// file but are past the count, so compte_personnes ignores them and the next person added takes
// record 11 again.
void evenemm::raz_reservations() {
  if (!canal_.is_open()) return;
  // g.msg_texte carries the question to the dialog and the answer back; only "OUI" goes on.
  g.msg_texte = "Attention, toutes les réservations de cet évènement seront effacées ?";
  ui::the<doubleoui>().show_modal();
  if (g.msg_texte != "OUI") return;
  // The lock covers both the read and the write, so that no other post can add a person in between
  // and have the header overwritten.
  auto verrou = canal_.lock();
  if (!verrou.owns()) {
    message("Le fichier de l'évènement est occupé : réessayez !");
    return;
  }
  enr_journal_ventes_ext e = enr_journal_ventes_ext::read(canal_, ev::r_entete);
  ev::nombre_personnes(e) = 0;
  if (!e.write(canal_, ev::r_entete)) message("Les réservations n'ont pas pu être effacées : " + canal_.error());
}

void evenemm::affiche_even() {
  Frame2.move(0, 0);
  Frame2.set_visible(true);
  Frame2.zorder(0);
  ui::do_events();
}

void evenemm::affiche_oui() {
  for (int i = 0; i <= Checkv.ubound(); ++i)
    if (Checkv.exists(i) && oui.exists(i)) oui[i].set_picture(ressources().oui[Checkv[i].value() ? 1 : 0].picture());
}

// Saves the card and returns to the home panel. The event stays open on canal_, so the "Dernier"
// button can show it again without a new opening.
void evenemm::ferme_even() {
  cod_even();
  Frame2.set_visible(false);
  g11.set_visible(false);
  ui::do_events();
}

void evenemm::ferme_mois() {
  Frame_mois.set_visible(false);
  ui::do_events();
}

// Reservations may have changed while the list was open, so the counts of the card are made again.
void evenemm::ferme_frame3() {
  Frame3.set_visible(false);
  g8.set_visible(false);
  recalcul_dispo();
}

void evenemm::creer_resa_frame() { ferme_even(); }

void evenemm::demande_nom() { edite_texte(Label8, "Entrez le nom complet de l'évènement ?"); }

// A cancelled or blank answer leaves the label as it was, so a field cannot be emptied this way.
void evenemm::edite_texte(ui::Label& zone, const std::string& question) {
  const auto reponse = demande(question, txt::trim(zone.caption()));
  if (reponse && !txt::trim(*reponse).empty()) zone.set_caption(txt::trim(*reponse));
}

void evenemm::edite_date_cloture() {
  const std::string d = choisit_date_evenemm(Label9.caption());
  if (!d.empty()) Label9.set_caption(d);
}

void evenemm::edite_date_fin() {
  const std::string d = choisit_date_evenemm(Label13.caption());
  if (d.empty()) return;
  // The dates are compared year first; as day-month-year text, 02-04-2026 would come before
  // 28-03-2026. An end on the event's own day is accepted.
  if (CAISSE::date_aaaammjj(d) < CAISSE::date_aaaammjj(Label4.caption())) {
    message("Incohérence de dates !");
    return;
  }
  Label13.set_caption(d);
}

// Lets the user pick a code for one of the three fields of 15 characters. The request goes to the
// "paradi" screen through the globals, with the present value, padded to 15, as search key, and
// the choice comes back in g.texte_travail.
void evenemm::choisit_liste(ui::Label& zone, const std::string& titre, int liste) {
  g.titre_dialogue = titre;
  g.type_liste = liste;
  g.cle_recherche_liste = "001:015:" + zone_evenemm(zone.caption(), 15);
  g.aide_liste.clear();
  g.mode_appel = 0;
  // Emptied beforehand so that a text from an earlier dialog is not taken for the choice.
  g.texte_travail.clear();
  if (!CAISSE::ecran_enregistre("paradi")) {
    message(CAISSE::texte_module_indisponible);
    return;
  }
  CAISSE::montre_ecran_enregistre("paradi");
  // Cut to 15 characters, the width of the field in the header text.
  zone.set_caption(txt::left(txt::trim(g.texte_travail), 15));
}

// Opens the same screen as choisit_liste with a blank key, to maintain the list itself; nothing is
// read back into the card.
void evenemm::edite_liste(const std::string& titre, int liste) {
  g.titre_dialogue = titre;
  g.type_liste = liste;
  g.cle_recherche_liste = "001:015:" + std::string(30, ' ');
  g.aide_liste.clear();
  g.mode_appel = 0;
  if (!CAISSE::ecran_enregistre("paradi")) {
    message(CAISSE::texte_module_indisponible);
    return;
  }
  CAISSE::montre_ecran_enregistre("paradi");
}

void evenemm::appel_categ() { edite_liste("Code catégorie", kListeCategories); }
void evenemm::appel_type() { edite_liste("Type évenement", kListeTypes); }
void evenemm::appel_presta() { edite_liste("Prestataire", kListePrestataires); }

void evenemm::montre_icones() {
  g11.clear();
  g11.set_cols(1);
  g11.set_rows(static_cast<int>(std::size(kIconesEvenemm)));
  g11.set_fixed_rows(0);
  g11.set_fixed_cols(0);
  g11.set_top_row(0);
  g11.set_col_width(0, 600);
  for (int k = 0; k < static_cast<int>(std::size(kIconesEvenemm)); ++k) {
    g11.set_row_height(k, kHautLigneIcone);
    // The number stays in the cell as text behind the picture, and choisit_icone takes it from
    // there.
    g11.set_text_matrix(k, 0, txt::zeros(kIconesEvenemm[k], 3));
    g11.set_cell_picture(k, 0, images::icone_bouton(kIconesEvenemm[k]));
    g11.set_cell_picture_alignment(k, 0, ui::flexAlignCenterCenter);
  }
  g11.move(g11.left(), Label8.top());
  g11.set_visible(true);
  g11.zorder(0);
}

void evenemm::choisit_icone(int ligne) {
  if (ligne < 0 || ligne >= g11.rows()) return;
  // "064" becomes "64" through the number. The choice lives in Label22 until the next save.
  Label22.set_caption(std::to_string(static_cast<long>(txt::val(g11.text_matrix(ligne, 0)))));
  g11.set_visible(false);
  affiche_icone();
}

void evenemm::affiche_icone() {
  etape([&] { Image1.set_picture(images::icone_bouton(static_cast<int>(txt::val(Label22.caption())))); });
}

// Creates an event on a day chosen by the user. The current card is saved before anything changes,
// and a failed save, a cancelled date or a missing number leaves the current event in place.
void evenemm::creer_even() {
  message("ON|Confirmez la création d'un nouvel événement, vous devrez précider la date de l'évenement dans les "
          "ecrans suivants ?",
          4);
  if (g.msg_reponse != 6) return;
  if (!cod_even()) return;
  const std::string date = choisit_date_evenemm(dates::today());
  dates::Date jour;
  if (date.empty() || !dates::parse(date, jour)) return;
  std::string erreur;
  const std::string nom = ev::nouveau_nom(jour, erreur);
  if (nom.empty()) {
    message(erreur);
    return;
  }
  fichier_evenement = nom;
  date_nouvel_evenement_ = date;
  // Opened here, before charge, because charge goes through choisit_evenement, which empties
  // date_nouvel_evenement_. By then the file has its header with the chosen date and is simply
  // opened again.
  ouvre_evenement_79();
  charge();
}

// Archives the current event after a typed confirmation and moves on to the remaining event with
// the highest number.
void evenemm::effacer_even() {
  g.msg_texte = "Attention, vous avez demandé l'effacemenet de cet évenement, il sera archivé et ne sera plus consultable ?";
  ui::the<doubleoui>().show_modal();
  if (g.msg_texte != "OUI") return;
  if (!cod_even()) return;
  // The file is closed before its renaming, since an open file may not be renamed under Windows.
  canal_.close();
  std::string erreur;
  if (!ev::archive(fichier_evenement, erreur)) {
    // The event stays current and its card stays open.
    message(erreur);
    std::string e2;
    dates::Date jour = dates::now().date;
    // canal_ was closed for the renaming, so it is opened again for the card to go on working. The
    // day passed would only serve if the file had to be started anew.
    if (!ev::ouvre(canal_, fichier_evenement, jour, e2)) message(e2);
    return;
  }
  Frame2.set_visible(false);
  const std::vector<std::string> noms = ev::fichiers();
  // If no valid name remains it stays empty, and charge then starts a new event dated today.
  fichier_evenement.clear();
  for (auto it = noms.rbegin(); it != noms.rend(); ++it)
    if (ev::nom_valide(*it)) {
      fichier_evenement = *it;
      break;
    }
  // Must come before charge: with an empty name, choisit_evenement reads the remembered event, and
  // the archived name would be opened and started again as a new file.
  if (!ev::memorise_dernier(fichier_evenement)) message("Le dernier évènement affiché n'a pas pu être retenu sur ce poste.");
  charge();
}

// Saves the event, remembers it for this post and closes the file. Both "Fin" and the window's
// close come here, and quitte_ makes the second call do nothing, as canal_ is already closed by
// then.
void evenemm::quitte() {
  if (quitte_) return;
  quitte_ = true;
  // Stopped so that the question for a missing name cannot appear while the window is closing.
  Timer1.set_interval(0);
  cod_even();
  if (!ev::memorise_dernier(fichier_evenement)) message("Le dernier évènement affiché n'a pas pu être retenu sur ce poste.");
  canal_.close();
}

void evenemm::bt_fin() {
  quitte();
  unload();
}

// `cancel` is left unchanged, so the close is not held back from here.
void evenemm::query_unload(int& cancel, int unload_mode) {
  (void)cancel;
  (void)unload_mode;
  // The window's own close saves as "Fin" does.
  quitte();
}

// Dispatches the buttons by their number in kBoutonsEvenemm; a number without a case, such as 3,
// does nothing.
void evenemm::choisit(int i) {
  switch (i) {
    case 0:
      bt_fin();
      break;
    case 1:
    case 2:
      creer_even();
      break;
    case 4:
      appel_categ();
      break;
    case 5:
      appel_type();
      break;
    case 6:
      appel_presta();
      break;
    case 7:
      ferme_frame3();
      break;
    case 8:
    case 13:
      demande_resa();
      break;
    case 9:
      modifie_niveaux();
      break;
    case 10:
      ferme_even();
      break;
    case 11:
    case 12:
      // Both list buttons drop the group filter and the search text, so the list opens on all the
      // reservations.
      groupe_filtre = 0;
      critere_recherche.clear();
      affiche_resa();
      break;
    case 14:
      recherche_resa();
      break;
    case 15:
      creer_resa();
      break;
    case 16:
      Frame4.set_visible(false);
      break;
    case 17:
      // This button is on the card, so unsaved edits are written first and the planning opens only
      // if that worked. Button 20 is on the home panel, reached through ferme_even, and needs no
      // save.
      if (cod_even()) affiche_planning();
      break;
    case 18:
      ferme_mois();
      // An event may have been chosen or created from the planning, so the whole screen is loaded
      // again.
      charge();
      break;
    case 19:
      effacer_even();
      break;
    case 20:
      affiche_planning();
      break;
    case 21:
      // The card is read again from the file still open on canal_, which also brings in persons
      // added by other posts since it was closed.
      decod_even();
      affiche_even();
      break;
    case 22:
      imprime_dosss();
      break;
    case 23:
      exporte_even();
      break;
    case 24:
      imprime_even();
      break;
    default:
      break;
  }
}
