/*
 * Shows and saves the technical settings of the till: switches, ticket pause, fonts and sizes of
 * the amount display and keypad, and the personal pictures. Opening reads the stored values into
 * the controls, and later changes stay in the controls and the two font-name members until a
 * button saves them. The main page and the picture frame are saved separately, each by its own
 * closing button, and a failed save keeps the page open. The raw editors and the other screens are
 * started from here but do their own work.
 */
#include "settings/technique/casstech.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "platform/print/printer.h"
#include "settings/technique/editeurs_reglages.h"
#include "settings/technique/statutimp.h"

namespace {

using etapes::etape;
using ui::Kind;

// Switch numbers and parameter numbers are two separate series: the first go through m_switchi,
// the second through CAIS_INI.
constexpr int kSwitchRafraichit = 123, kSwitchPause = 126, kSwitchAfficheur = 107, kSwitchSansAttente = 187;
constexpr int kParamTailleAfficheur = 2013, kParamPoliceAfficheur = 2014;
constexpr int kParamTaillePave = 2038, kParamPolicePave = 2039;
constexpr int kParamIndexFactures = 1400, kParamImages = 3008;
constexpr int kPauseMaxi = 49;
// Both tags are three characters long, so the value proper starts at character 4; the readers
// below rely on that length.
constexpr const char* kTagTaille = "#I#";
constexpr const char* kTagImages = "#P#";

// The leading number is the place and must match a case in bouton(). Two places are labelled
// "Fin": 3 saves and closes the form, 7 saves and closes the picture frame.
constexpr const char* kBoutonsCasstech[] = {"001:009:Statut", "003:108:Fin", "004:097:C.barre", "007:108:Fin"};

// Entry i captions Check8[i], whose state is stored by position. Changing the order here would
// attach stored ticks to other pictures.
constexpr const char* kImagesCasstech[casstech::nombre_images] = {
    " Remplace le graphique bas de ticket - Nom :  persimg_000.gif  (format 248x37 pixels)",
    " Remplace le fond d'Afficheur - Nom :  persimg_001.gif  (format 1970x100 pixels)",
    " Remplace le fond du ticket de caisse - Nom :  persimg_002.gif  (format 345x201 pixels)",
    " Remplace le fond des bouton de fonction - Nom :  persimg_003.gif  (format 109x63 pixels)",
    " Remplace le fond des boutons standards - Nom :  persimg_004.gif  (format 73x73 pixels)",
    " Remplace le fond du clavier - Nom :  persimg_005.gif  (format 73x73 pixels)",
    " Remplace bouton d'aide sous les fonctions - Nom : persimg_006.gif (format 38x273 pixels)",
    " Fond des gros boutons favoris dans outils - Nom :  persimg_007.gif  (format 121x128 pixels)",
    " Remplace le fond de la caisse - Nom : persimg_008.gif (format 1366x768 pixels)",
};

constexpr ui::FontDef kTexteCasstech{"Arial", 9};
constexpr ui::FontDef kGrasCasstech{"Arial", 9, true};
constexpr ui::FontDef kBoutonCasstech{"Arial", 8.25, true};
constexpr ui::FontDef kListeCasstech{"Courier New", 9};
constexpr ui::Style kCacheCasstech{.visible = false};
constexpr ui::Style kTexteLibreCasstech{.transparent = true, .word_wrap = true};
constexpr ui::Colour kRougeCasstech = ui::rgb(192, 0, 0);

std::vector<ui::ControlDef> construit_table_casstech() {
  const int L = gesecra::largeur_ecran, H = gesecra::hauteur_ecran;
  std::vector<ui::ControlDef> t = {
      {"Label3", 0, Kind::label, 240, 120, 14880, 720,
       "ATTENTION !!! options réservées aux revendeurs et techniciens. Toutes ces actions sont enregistrées et "
       "peuvent vous faire perdre la garantie du logiciel en cas d'utilisation non autorisée par un technicien "
       "habilité.",
       {"Arial", 10, true}, "", {.fore = kRougeCasstech, .alignment = ui::vbCenter, .transparent = true, .word_wrap = true}},
      {"Check1", 0, Kind::check_box, 240, 960, 14880, 360,
       "Effectue un raffaichissement du ticket aprés ajout d 'une ligne pour corriger un mauvais affichage",
       kTexteCasstech},
      {"Label1", 0, Kind::label, 240, 1410, 2580, 300, " Ajoute une temporisation de", kTexteCasstech, "",
       kTexteLibreCasstech},
      {"Label2", 0, Kind::label, 2880, 1380, 600, 360, "0", kGrasCasstech, "",
       {.alignment = ui::vbCenter, .border_style = 1, .tooltip = "Cliquez pour changer la temporisation"}},
      {"Label5", 0, Kind::label, 3600, 1410, 8400, 300,
       "aprés chaque ligne de ticket si votre imprimante n'est pas assez rapide ", kTexteCasstech, "",
       kTexteLibreCasstech},
      {"Check2", 0, Kind::check_box, 240, 1800, 14880, 360,
       "Active l'indexation des écritures à la sortie du logiciel pour accélérer les analyses", kTexteCasstech},
      {"Check3", 0, Kind::check_box, 240, 2220, 14880, 360,
       "Remplacez l'afficheur digital par une police de caractères choisie ci-dessous", kTexteCasstech},
      {"Check7", 0, Kind::check_box, 240, 2640, 14880, 360, "Désactive la sous forme sous le menu parametrage ",
       kTexteCasstech},
      {"Command2", 0, Kind::button, 240, 3180, 3600, 495, "Modification des Switchs Généraux", kBoutonCasstech},
      {"Command3", 0, Kind::button, 3960, 3180, 3600, 495, "Modification des Switchs individuels du poste",
       kBoutonCasstech},
      {"Command1", 0, Kind::button, 7680, 3180, 3600, 495, "Modifier les clés du poste", kBoutonCasstech},
      {"Command4", 0, Kind::button, 11400, 3180, 3600, 495, "Modifier les clés générales", kBoutonCasstech},
      {"Command5", 0, Kind::button, 240, 3780, 3600, 495, "Remplacement des Boutons fonctions ", kBoutonCasstech},
      {"Command6", 0, Kind::button, 3960, 3780, 3600, 495, "Remplacement graphiques de base", kBoutonCasstech},
      {"Command7", 0, Kind::button, 7680, 3780, 3600, 495, "Statut Peripheriques", kBoutonCasstech},
      // Amount display.
      {"Label6", 0, Kind::label, 240, 4440, 7200, 480,
       "Choisissez la police et sa taille de l'afficheur si vous n'utilisez pas l'afficheur en mode digital.",
       kGrasCasstech, "", kTexteLibreCasstech},
      {"List1", 0, Kind::list_box, 240, 4980, 2400, 2280, "", kTexteCasstech},
      {"List3", 0, Kind::list_box, 2700, 4980, 840, 2280, "", kTexteCasstech},
      {"affiledd", 0, Kind::label, 3600, 4980, 3840, 2280, "0.00", {"Arial", 72}, "",
       {.back = 0xFFFFFF, .alignment = ui::vbCenter, .border_style = 1}},
      // Keypad digits.
      {"Label7", 0, Kind::label, 240, 7380, 7200, 300,
       "Choisissez la police et la taille des chiffres sur le clavier numérique", kGrasCasstech, "",
       kTexteLibreCasstech},
      {"List5", 0, Kind::list_box, 240, 7740, 2400, 1320, "", kTexteCasstech},
      {"List4", 0, Kind::list_box, 2700, 7740, 840, 1320, "", kTexteCasstech},
      {"ifondc", 0, Kind::image, 3600, 7740, 1320, 1320, "", {}, "", {.stretch = true}},
      {"Label17", 0, Kind::label, 3600, 7980, 1320, 1080, "1", {"Arial", 36}, "",
       {.alignment = ui::vbCenter, .transparent = true}},
      {"Label8", 0, Kind::label, 240, 9180, 7200, 720,
       "ATTENTION !!! N'utilisez que des polices en standard dans windows si le logiciel est destiné à plusieurs "
       "postes différents",
       kGrasCasstech, "", {.fore = kRougeCasstech, .transparent = true, .word_wrap = true}},
      // Listings of the raw editors, one over the other.
      {"List2", 0, Kind::list_box, 7680, 4440, 7440, 4980, "", kListeCasstech, "", kCacheCasstech},
      {"List6", 0, Kind::list_box, 7680, 4440, 7440, 4980, "", kListeCasstech, "", kCacheCasstech},
  };
  bouton_prog::ajoute_place_bouton(t, 1, 7680, 9600);
  bouton_prog::ajoute_place_bouton(t, 4, 8880, 9600);
  bouton_prog::ajoute_place_bouton(t, 3, 13920, 9600);
  // The personal-picture frame over the whole screen.
  t.push_back({"Frame1", 0, Kind::frame, 0, 0, L, H, "Graphique Spécifiques", kGrasCasstech, "", kCacheCasstech});
  // Everything added from here to the loop below gets the tag "Frame1", the controls of button
  // place 7 included, and the constructor hangs tagged controls on the frame. The mark is taken
  // after the frame is pushed so that the frame does not become its own holder. A control for the
  // main page has to be added above.
  const size_t debut = t.size();
  t.push_back({"Check9", 0, Kind::check_box, 480, 600, 8000, 360, " Activer les graphique spécifiques", kGrasCasstech});
  // The rows step by 540 from 1200, so i = 8 stands at 5520.
  for (int i = 0; i < casstech::nombre_images; ++i)
    t.push_back({"Check8", i, Kind::check_box, 480, 1200 + i * 540, 14400, 360, kImagesCasstech[i], kTexteCasstech});
  bouton_prog::ajoute_place_bouton(t, 7, 13920, 9600);
  for (size_t k = debut; k < t.size(); ++k) t[k].tag = "Frame1";
  return t;
}

const std::vector<ui::ControlDef>& table_casstech() {
  // The table is built at the first call and shared afterwards; the constructor and each load()
  // apply the same one.
  static const std::vector<ui::ControlDef> table = construit_table_casstech();
  return table;
}

// The size after "#I#"; the parameter gets `defaut` first when it lacks the tag.
double taille_stockee(int parametre, const char* defaut) {
  // "#I#36" gives 36. A value without the tag is overwritten in the store with the default, so
  // merely opening the screen can write this parameter. The callers apply the size only when it is
  // above 0, which leaves the table's font size in place for an unusable number.
  std::string v = CAIS_INI::lit_parametre(parametre);
  if (!txt::starts_with(v, kTagTaille)) {
    CAIS_INI::ecrit_parametre(parametre, defaut);
    v = defaut;
  }
  return txt::val(txt::mid(v, 4));
}

// Unlike the size, a blank name is replaced by "Arial" only in the answer; nothing is written back
// here.
std::string police_stockee(int parametre) {
  const std::string v = txt::trim(CAIS_INI::lit_parametre(parametre));
  return v.empty() ? "Arial" : v;
}

// Selects the last entry equal to `nom` in lower case (the selection applies it to the sample).
void selectionne(ui::ListBox& liste, const std::string& nom) {
  int trouve = -1;
  for (int i = 0; i < liste.list_count(); ++i)
    if (txt::lcase(liste.list(i)) == txt::lcase(nom)) trouve = i;
  // Without a match the list keeps no selection and the sample keeps its font, so a stored value
  // missing from the list is not lost.
  if (trouve >= 0) liste.set_list_index(trouve);
}

// The size comes from the sample label, not from the list. A stored size of 30, which the list
// does not offer (24, 28, 32...), is thus saved again as "#I#30". Rounding gives a whole number
// even if the font holds a fraction: 35.6 is stored as 36.
std::string taille_a_stocker(const ui::Label& exemple) {
  return kTagTaille + std::to_string(std::lround(exemple.font().size));
}

}  // namespace

// These are the names this form passes to montre_ecran_enregistre(), from Command5 and from button
// place 4; keep both sides in step.
std::vector<std::string> casstech::ecrans_montres() { return {"remplacebout", "edibons"}; }

casstech::casstech() : ui::Form("casstech") {
  set_caption("Réglages Techniques");
  apply(table_casstech());
  // The tags come from the table, so this has to follow apply(). Once held by the frame, the
  // controls are shown and hidden with it.
  for (ui::Control* c : controls())
    if (c->tag() == "Frame1") c->set_holder(&Frame1);
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  Label2.on_click = [this] { demande_pause(); };
  // The member is passed by reference: a click changes the sample and the name that sauve_cass()
  // will store, in one go.
  List1.on_click = [this] { choisit_police(List1, affiledd, police_affichage_); };
  List5.on_click = [this] { choisit_police(List5, Label17, police_pave_); };
  List3.on_click = [this] { choisit_taille(List3, affiledd); };
  List4.on_click = [this] { choisit_taille(List4, Label17); };
  // The flag selects the keys of the post (true) or the general ones (false, Command4). Both key
  // editors list in List6, the two switch editors in List2.
  Command1.on_click = [this] { editeurs_reglages::edite_cles(true, List6); };
  Command2.on_click = [this] { editeurs_reglages::edite_parametres(List2); };
  Command3.on_click = [this] { editeurs_reglages::edite_parametres_poste(List2); };
  Command4.on_click = [this] { editeurs_reglages::edite_cles(false, List6); };
  Command5.on_click = [] { CAISSE::montre_ecran_enregistre("remplacebout"); };
  Command6.on_click = [this] { montre_images(); };
  Command7.on_click = [] { ui::the<statutimp>().show_modal(); };
}

void casstech::load() {
  // The switches are taken afresh at each opening; sauve_cass() later writes its changes through
  // this same object.
  lus_ = m_switchi::Lus();
  // Applying the table again puts captions, fonts and hidden states back to their starting point
  // before the stored values are laid over them.
  apply(table_casstech());
  police_affichage_.clear();
  police_pave_.clear();
  // The steps below only append, so without this a second opening would list each font and size
  // twice.
  for (ui::ListBox* l : {&List1, &List3, &List4, &List5, &List2, &List6}) l->clear();
  etape([this] { gesecra::plein_ecran(*this); });
  // Both 1 and -1 tick the box. Saving stores 1 for a ticked box, so -1 does not survive a save.
  etape([this] { Check1.set_value(std::abs(m_switchi::lit_switch(kSwitchRafraichit)) == 1 ? 1 : 0); });
  etape([this] { Label2.set_caption(std::to_string(m_switchi::lit_switch(kSwitchPause))); });
  etape([this] { Check2.set_value(txt::val(CAIS_INI::lit_parametre(kParamIndexFactures)) == 1 ? 1 : 0); });
  etape([this] { Check3.set_value(m_switchi::lit_switch(kSwitchAfficheur) == 1 ? 1 : 0); });
  etape([this] { Check7.set_value(m_switchi::lit_switch(kSwitchSansAttente) == 1 ? 1 : 0); });
  for (const char* b : kBoutonsCasstech) etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  etape([this] { bt_prog[1].set_tooltip("Statut du parametrage des imprmantes"); });
  etape([this] {
    print::ensure_application();
    // When `polices` is set it supplies the names in place of the printer's fonts.
    const std::vector<std::string> noms = polices ? polices() : print::current().fonts();
    for (const std::string& nom : noms) {
      // Names of more than 20 characters are not offered; exactly 20 still passes.
      if (txt::len(txt::trim(nom)) > 20) continue;
      List1.add_item(nom);
      List5.add_item(nom);
    }
  });
  etape([this] {
    ifondc.set_picture(ressources().tclavv.picture());
    // The sample digit is brought to the front, as it lies over the key picture.
    Label17.zorder(0);
  });
  etape([this] {
    const double taille = taille_stockee(kParamTaillePave, "#I#36");
    if (taille > 0) Label17.set_font_size(taille);
  });
  // Only the member is filled here. The sample takes the font later, when the name is selected in
  // the list.
  etape([this] { police_pave_ = police_stockee(kParamPolicePave); });
  etape([this] {
    const double taille = taille_stockee(kParamTailleAfficheur, "#I#72");
    if (taille > 0) affiledd.set_font_size(taille);
  });
  etape([this] { police_affichage_ = police_stockee(kParamPoliceAfficheur); });
  // The stored names are kept when no entry matches them: the selection only replaces them
  // with the list's spelling.
  etape([this] {
    // Selecting runs the click handlers, so the lists must be filled and the stored names read by
    // now.
    selectionne(List1, police_affichage_);
    selectionne(List5, police_pave_);
  });
  etape([this] {
    // Offers 24 to 96 in steps of 4; the defaults 36 and 72 are both among them. The lists are
    // filled before the selection below, which looks for the size the samples already have.
    for (int s = 24; s <= 96; s += 4) {
      List3.add_item(std::to_string(s));
      List4.add_item(std::to_string(s));
    }
    selectionne(List3, std::to_string(std::lround(affiledd.font().size)));
    selectionne(List4, std::to_string(std::lround(Label17.font().size)));
  });
}

// Without a selected line, or with a blank one, the sample and the name stay as they are.
// Otherwise the two change together, so what is shown is what gets saved.
void casstech::choisit_police(ui::ListBox& liste, ui::Label& exemple, std::string& nom) {
  if (liste.list_index() < 0) return;
  const std::string choisi = txt::trim(liste.list(liste.list_index()));
  if (choisi.empty()) return;
  exemple.set_font_name(choisi);
  nom = choisi;
}

void casstech::choisit_taille(ui::ListBox& liste, ui::Label& exemple) {
  if (liste.list_index() < 0) return;
  const double taille = txt::val(liste.list(liste.list_index()));
  // Each size offered starts at 24 and passes; the limit only stops a text that reads as a small
  // number or none.
  if (taille > 20) exemple.set_font_size(taille);
}

void casstech::demande_pause() {
  boite_message::message("Entrez la temporisation a ajouter entre 1 et 49 ?|" + Label2.caption(), 1129);
  // "Annuler" keeps the value shown.
  if (g.msg_reponse == 2) return;
  // An emptied entry is no pause; a word or a number out of 0 to 49 is refused, the value kept.
  const std::string saisie = txt::trim(g.msg_texte);
  // nombre_saisi() gives no value for a text that is not a number, which is why `v` is tested
  // before it is read. 49 is accepted, while 50, -1 and 12.5 are refused.
  const std::optional<double> v = saisie.empty() ? std::optional<double>(0) : txt::nombre_saisi(saisie);
  if (!v || *v < 0 || *v > kPauseMaxi || *v != std::floor(*v)) {
    boite_message::message("« " + saisie + " » n'est pas une temporisation : entrez un nombre entier de 0 à " +
                           std::to_string(kPauseMaxi) + ". La temporisation reste à " + Label2.caption() + ".");
    return;
  }
  // Only the label changes; the switch is written by sauve_cass(), which reads the number back
  // from this caption.
  Label2.set_caption(std::to_string(static_cast<int>(*v)));
}

bool casstech::sauve_cass() {
  bool ok = true;
  // The write stands to the left of &&, so an earlier failure does not skip the later parameters.
  // One failure is enough to make the result false.
  const auto ecrit = [&ok](int n, const std::string& v) { ok = CAIS_INI::ecrit_parametre(n, v) && ok; };
  // The four switches are set first and then saved together by sauve_switchs() further down; a
  // switch set after that call would miss the save.
  etape([this] { lus_.ecrit_switch(kSwitchRafraichit, Check1.value() == 1 ? 1 : 0); });
  etape([this] { lus_.ecrit_switch(kSwitchPause, txt::val(Label2.caption())); });
  etape([this] { lus_.ecrit_switch(kSwitchAfficheur, Check3.value() == 1 ? 1 : 0); });
  etape([this] { lus_.ecrit_switch(kSwitchSansAttente, Check7.value() == 1 ? 1 : 0); });
  etape([&] { ecrit(kParamTailleAfficheur, taille_a_stocker(affiledd)); });
  // The name is empty only if the reading step in load() did not complete; "Arial" is then stored
  // rather than a blank.
  etape([&] { ecrit(kParamPoliceAfficheur, police_affichage_.empty() ? "Arial" : police_affichage_); });
  etape([&] { ecrit(kParamTaillePave, taille_a_stocker(Label17)); });
  etape([&] { ecrit(kParamPolicePave, police_pave_.empty() ? "Arial" : police_pave_); });
  // As above, the call comes before `&& ok` so that the switches are saved even when a parameter
  // has failed.
  etape([&ok] { ok = m_switchi::sauve_switchs() && ok; });
  etape([&] { ecrit(kParamIndexFactures, Check2.value() == 1 ? "1" : "0"); });
  return ok;
}

void casstech::montre_images() {
  etape([this] {
    // Flag i is character 4 + i: "#P#101000000" ticks the main box and pictures 0 and 2. The flags
    // are read even without the tag, so the choices reappear while the pictures are switched off.
    const std::string v = CAIS_INI::lit_parametre(kParamImages);
    Check9.set_value(txt::starts_with(v, kTagImages) ? 1 : 0);
    for (int i = 0; i < nombre_images; ++i) Check8[i].set_value(txt::val(txt::mid(v, 4 + i, 1)) == 1 ? 1 : 0);
  });
  Frame1.move(0, 0);
  Frame1.set_visible(true);
  Frame1.zorder(0);
  ui::do_events();
}

bool casstech::sauve_specific() {
  // The three blanks take the place of the tag and keep the flags at character 4 onwards. With the
  // main box off and only picture 0 ticked, the text is three blanks, "1", then zeros.
  std::string v = Check9.value() == 1 ? kTagImages : "   ";
  for (int i = 0; i < nombre_images; ++i) v += Check8[i].value() == 1 ? "1" : "0";
  return CAIS_INI::ecrit_parametre(kParamImages, v + std::string(8, ' '));
}

// Places without a case are ignored. The two saving places return early on failure, before
// anything is closed.
void casstech::bouton(int i) {
  switch (i) {
    case 1: ui::the<statutimp>().show_modal(); break;
    case 3:
      // What could not be written stays on the screen, to be saved again.
      if (!sauve_cass()) {
        boite_message::message(message_non_enregistre);
        return;
      }
      unload();
      break;
    case 4: CAISSE::montre_ecran_enregistre("edibons"); break;
    case 7:
      // The picture choices are written only here, not by place 3. Success just hides the frame
      // and uncovers the main page, whose own changes are still unsaved.
      if (!sauve_specific()) {
        boite_message::message(message_non_enregistre);
        return;
      }
      Frame1.set_visible(false);
      break;
    default: break;
  }
}
