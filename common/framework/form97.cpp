/*
 * Runs the modal message box: load takes the caller's text apart marker by marker and turns the
 * mode into a field, a key filter and a row of buttons, then bouton turns the place clicked into a
 * result and an answer. The exchange goes through g, where ferme writes the outcome, or
 * query_unload when the window system closes the box. load strips the markers from its own copy,
 * so g.msg_texte keeps the caller's text until the box is answered or clavv is opened. The
 * pointers saved in load are put back on both ways out.
 */
#include "common/framework/form97.h"

#include <algorithm>
#include <vector>

#include "common/framework/couleurs_form97.h"

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/FORM31.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/clavv.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "platform/ui/pointers.h"

namespace {
// The program-wide pointer found when the box opened, put back when it closes.
int pointeur_programme_form97 = 0;

// A static inside a function is built at the first call, so regle can be called while the statics
// of other files are still being initialised.
couleurs_form97::Couleurs& couleurs_form97_() {
  static couleurs_form97::Couleurs c;
  return c;
}
}  // namespace

void couleurs_form97::regle(Couleurs couleurs) { couleurs_form97_() = std::move(couleurs); }

namespace {

using ui::Kind;

constexpr ui::FontDef kArial12{"Arial", 12};
constexpr ui::FontDef kArial975{"Arial", 9.75};
constexpr ui::FontDef kArial975Bold{"Arial", 9.75, true};
constexpr ui::FontDef kSans12Bold{"MS Sans Serif", 12, true};
constexpr ui::Colour kJaunePale = ui::rgb(255, 255, 192);
constexpr ui::Style kHiddenStretched{.visible = false, .stretch = true};
constexpr ui::Style kButtonCaption{.visible = false, .alignment = ui::vbCenter, .transparent = true};

// Several places share one spot: 0 and 7 at 720, 1 and 6 at 8040, 4 and 5 at 6900. A mode must
// therefore show at most one of each pair. Buttons, fields and option controls start hidden, and
// load shows what the call asks for.
constexpr ui::ControlDef kControlsForm97[] = {
    {"ccb", 0, Kind::image, 0, 0, 480, 480, "", {}, "", {.stretch = false}},
    {"ccb", 1, Kind::image, 0, 0, 480, 480, "", {}, "", {.stretch = false}},
    {"ccb", 2, Kind::image, 0, 0, 480, 480, "", {}, "", {.stretch = false}},
    {"ccb", 3, Kind::image, 0, 0, 480, 480, "", {}, "", {.stretch = false}},
    {"ccb", 4, Kind::image, 0, 0, 480, 480, "", {}, "", {.stretch = true}},
    {"ccb", 5, Kind::image, 0, 0, 480, 480, "", {}, "", {.stretch = true}},
    {"ccb", 6, Kind::image, 0, 0, 480, 480, "", {}, "", {.stretch = true}},
    {"ccb", 7, Kind::image, 0, 0, 480, 480, "", {}, "", {.stretch = true}},
    {"Image1", 0, Kind::image, 780, 690, 1755, 1230, "", {}, "", {.stretch = true}},
    {"Shape1", 0, Kind::shape, 2850, 690, 6315, 2685, "", {}, "",
     {.shape = ui::vbShapeRoundedRectangle, .border_colour = ui::rgb(255, 128, 0), .border_width = 2}},
    {"text1", 0, Kind::label, 3090, 840, 5865, 2445, "", kArial12, "",
     {.fore = ui::rgb(128, 0, 0), .alignment = ui::vbCenter, .transparent = true, .word_wrap = true}},
    {"Image4", 0, Kind::image, 1650, 2070, 0, 0, "", {}, "", {.visible = false}},
    {"Label1", 0, Kind::label, 750, 3630, 8385, 285, "", kArial975, "",
     {.visible = false, .fore = ui::rgb(192, 64, 0), .alignment = ui::vbCenter, .transparent = true}},
    {"Text2", 0, Kind::text_box, 720, 3990, 8445, 510, "", kSans12Bold, "2", {.visible = false, .back = kJaunePale}},
    {"Text3", 0, Kind::text_box, 2850, 1950, 6315, 2490, "", kSans12Bold, "",
     {.visible = false, .back = kJaunePale, .multi_line = true, .scroll_bars = 2}},
    {"Shape2", 0, Kind::shape, 2850, 3360, 6315, 615, "", {}, "", {.visible = false}},
    {"Label3", 0, Kind::label, 3030, 3510, 4755, 345, "", kArial12, "", {.visible = false, .transparent = true}},
    {"oui", 0, Kind::image, 7860, 3540, 1125, 300, "", {}, "", {.visible = false, .stretch = true}},
    {"Check1", 0, Kind::check_box, 0, 0, 0, 0, "", {}, "", {.visible = false}},
    {"Label2", 0, Kind::label, 0, 0, 0, 0, "", {}, "", {.visible = false}},
    {"bt_prog", 0, Kind::image, 720, 4860, 1095, 1095, "", {}, "", kHiddenStretched},
    {"bt_prog", 1, Kind::image, 8040, 4860, 1095, 1095, "", {}, "", kHiddenStretched},
    {"bt_prog", 2, Kind::image, 4620, 4860, 1095, 1095, "", {}, "", kHiddenStretched},
    {"bt_prog", 3, Kind::image, 5760, 4860, 1095, 1095, "", {}, "", kHiddenStretched},
    {"bt_prog", 4, Kind::image, 6900, 4860, 1095, 1095, "", {}, "", kHiddenStretched},
    {"bt_prog", 5, Kind::image, 6900, 4860, 1095, 1095, "", {}, "", kHiddenStretched},
    {"bt_prog", 6, Kind::image, 8040, 4860, 1095, 1095, "", {}, "", kHiddenStretched},
    {"bt_prog", 7, Kind::image, 720, 4860, 1095, 1095, "", {}, "", kHiddenStretched},
    {"bt_prog", 8, Kind::image, 1950, 4860, 1095, 1095, "", {}, "", kHiddenStretched},
    {"bt_prog", 9, Kind::image, 3150, 4860, 1095, 1095, "", {}, "", kHiddenStretched},
    {"bt_prog", 10, Kind::image, 4350, 4860, 1095, 1095, "", {}, "", kHiddenStretched},
    {"im_prog", 0, Kind::image, 1020, 4950, 495, 495, "", {}, "", kHiddenStretched},
    {"im_prog", 1, Kind::image, 8340, 4950, 495, 495, "", {}, "", kHiddenStretched},
    {"im_prog", 2, Kind::image, 4920, 4950, 495, 495, "", {}, "", kHiddenStretched},
    {"im_prog", 3, Kind::image, 6060, 4950, 495, 495, "", {}, "", kHiddenStretched},
    {"im_prog", 4, Kind::image, 7200, 4950, 495, 495, "", {}, "", kHiddenStretched},
    {"im_prog", 5, Kind::image, 7200, 4950, 495, 495, "", {}, "", kHiddenStretched},
    {"im_prog", 6, Kind::image, 8340, 4950, 495, 495, "", {}, "", kHiddenStretched},
    {"im_prog", 7, Kind::image, 1020, 4950, 495, 495, "", {}, "", kHiddenStretched},
    {"im_prog", 8, Kind::image, 2250, 4950, 495, 495, "", {}, "", kHiddenStretched},
    {"im_prog", 9, Kind::image, 3450, 4950, 495, 495, "", {}, "", kHiddenStretched},
    {"im_prog", 10, Kind::image, 4650, 4950, 495, 495, "", {}, "", kHiddenStretched},
    {"li_prog", 0, Kind::label, 750, 5550, 1035, 255, "", kArial975Bold, "", kButtonCaption},
    {"li_prog", 1, Kind::label, 8070, 5550, 1035, 255, "", kArial975Bold, "", kButtonCaption},
    {"li_prog", 2, Kind::label, 4650, 5550, 1035, 255, "", kArial975Bold, "", kButtonCaption},
    {"li_prog", 3, Kind::label, 5790, 5550, 1035, 255, "", kArial975Bold, "", kButtonCaption},
    {"li_prog", 4, Kind::label, 6930, 5550, 1035, 255, "", kArial975Bold, "", kButtonCaption},
    {"li_prog", 5, Kind::label, 6930, 5550, 1035, 255, "", kArial975Bold, "", kButtonCaption},
    {"li_prog", 6, Kind::label, 8070, 5550, 1035, 255, "", kArial975Bold, "", kButtonCaption},
    {"li_prog", 7, Kind::label, 750, 5550, 1035, 255, "", kArial975Bold, "", kButtonCaption},
    {"li_prog", 8, Kind::label, 1980, 5550, 1035, 255, "", kArial975Bold, "", kButtonCaption},
    {"li_prog", 9, Kind::label, 3180, 5550, 1035, 255, "", kArial975Bold, "", kButtonCaption},
    {"li_prog", 10, Kind::label, 4380, 5550, 1035, 255, "", kArial975Bold, "", kButtonCaption},
    {"Timer1", 0, Kind::timer, 0, 0, 0, 0, "", {}, "", {.enabled = false, .interval = 1000}},
};

// Descriptors of the fixed button places.
constexpr const char* kSelImpr = "000:125:Sel.Impr";
// The leading three digits are the place, the index that bouton receives, and the place decides
// the answer, not the caption: kAnnulerMenu stands at place 1 and so closes with result 1, while
// kAnnulerMode1 at place 5 closes with 2.
constexpr const char* kValider1 = "001:124:Valider";
constexpr const char* kSuite = "001:128:Suite";
constexpr const char* kAnnulerMenu = "001:108:Annuler";
constexpr const char* kClavier = "002:126:Clavier";
constexpr const char* kRecherche = "003:127:Recherc.";
constexpr const char* kAnnulerMode1 = "005:129:Annuler";
constexpr const char* kValider6 = "006:124:Valider";

constexpr int kModeMemo = -654;
constexpr int kHautBoutons = 4860;
// Places taken at run time: the memo field, the shortened message frame, the blinking
// picture's centre.
constexpr int kMemoGauche = 2850, kMemoHaut = 1950, kMemoLargeur = 6315, kMemoHauteur = 2490;
constexpr int kHauteurCadreMemo = 1095;
constexpr int kCentreImage4 = 1650;

// The text begins with the marker (compared on the text followed by blanks, as a shorter
// text simply does not match).
bool commence_par(const std::string& t, std::string_view marque) {
  return txt::left(t + "   ", txt::len(marque)) == marque;
}

}  // namespace

form97::form97() : Form("form97") {
  set_border_style(0);
  set_width(9930);
  set_height(6825);
  set_font({"MS Sans Serif", 8.25, true});
  set_key_preview(true);
  apply(kControlsForm97);

  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  im_prog.on_click = [this](int i) { bouton(i); };
  text1.on_dbl_click = [this] { ferme(7, ""); };
  Text2.on_key_press = [this](int& k) { filtre_saisie(k); };
  oui.on_click = [this](int) { clique_coche(); };
  Timer1.on_timer = [this] { Image4.set_visible(!Image4.visible()); };
}

void form97::load() {
  std::string t = g.msg_texte;
  memo_ = false;
  oui_non_ = false;
  codes_menu_ = {};

  // 1. The "#MKM#" button list.
  std::string liste;
  // The list is cut off first, so its "|" signs can't be taken for the one between prompt and
  // initial text. With "Choix#MKM#046:Articles>1|", p is 6, the list starts at 11 and t becomes
  // "Choix".
  if (int p = txt::instr(t, "#MKM#"); p > 0) {
    liste = txt::mid(t, p + 5);
    t = txt::left(t, p - 1);
  }

  // 2. The option tick box.
  if (!txt::trim(g.msg_option).empty()) {
    Shape2.set_visible(true);
    Label3.set_visible(true);
    oui[0].set_visible(true);
    // The first character is the state, the second is skipped and the label starts at the third:
    // "1|Imprimer" gives a ticked box labelled "Imprimer". g.msg_option is then cut to "1" or "0",
    // the form in which the caller reads it back.
    const int etat = txt::val(txt::left(g.msg_option, 1)) != 0 ? 1 : 0;
    Check1.set_value(etat);
    Label3.set_caption(txt::mid(g.msg_option, 3));
    g.msg_option = etat ? "1" : "0";
    oui[0].set_picture(images::coche(etat != 0));
  }

  // 3. Frame, place and colours.
  X_CAIS_22::place_cadre_habillage(*this);
  FORM31::centre_fenetre(*this);
  if (couleurs_form97_()) couleurs_form97_()(*this);
  else gesecra::applique_couleurs(*this);

  // 4. "#A#" then "ON|".
  if (commence_par(t, "#A#")) {
    // The order counts: "#A#ON|Texte" loses both markers, but in "ON|#A#Texte" the "#A#" stays in
    // the message.
    t = txt::mid(t, 4);
    text1.set_alignment(ui::vbLeftJustify);
  }
  if (commence_par(t, "ON|")) {
    t = txt::mid(t, 4);
    oui_non_ = true;
  }

  // 5-6. The message picture and the blinking one.
  Image1.set_picture(images::image_message());
  if (g.msg_icone != 0) {
    Image4.set_picture(images::charge_image(images::nom_image_numerotee(g.msg_icone)));
    // Centred from the width of the picture just loaded: one 480 wide goes to 1650 - 240 = 1410.
    Image4.set_left(kCentreImage4 - Image4.width() / 2);
    Image4.set_visible(true);
    // Cleared so that the next box doesn't show this picture unasked; champ_recherche is cleared
    // below for the same reason.
    g.msg_icone = 0;
    Timer1.set_interval(1000);
    Timer1.set_enabled(true);
  }

  // 7. Every button place on the one row.
  bt_prog.each([](ui::Image& b) { b.set_top(kHautBoutons); });

  // 8. The hint line.
  if (!g.champ_recherche.empty()) {
    Label1.set_caption(g.champ_recherche);
    g.champ_recherche.clear();
    Label1.set_visible(true);
  }

  // 9. Arrow pointer while open; no input filter yet.
  pointeur_ = mouse_pointer();
  set_mouse_pointer(ui::vbArrow);
  pointeur_programme_form97 = ui::screen_pointer();
  ui::set_screen_pointer(ui::vbDefault);
  filtre_ = Filtre::aucun;

  // 10. "*" and "}".
  if (commence_par(t, "*")) {
    t = txt::mid(t, 2);
    bouton_prog::affiche_bouton_prog(*this, kRecherche);
  }
  if (commence_par(t, "}")) {
    t = txt::mid(t, 2);
    bouton_prog::affiche_bouton_prog(*this, kSelImpr);
  }

  int mode = g.msg_reponse;
  if (mode == kModeMemo) {
    // 11. Memo.
    mode = 4;
    memo_ = true;
    Label2.set_caption("BOX");
    Shape1.set_height(kHauteurCadreMemo);
    if (int p = txt::instr(t, "|"); p > 0) {
      Text3.set_text(txt::mid(t, p + 1));
      t = txt::left(t, p - 1);
    }
    Text3.move(kMemoGauche, kMemoHaut, kMemoLargeur, kMemoHauteur);
    Text3.set_visible(true);
    Text3.set_focus();
  } else {
    // 12. Flags of the one-line field, each only above its threshold.
    bool masque = false, chiffres = false, majuscules = false, champ = false;
    // The flags are peeled off from the largest down. 101132 leaves 1132 with the mask on, then
    // 132 with capitals, then 4 with the field shown, which is the Annuler/Valider mode. Each test
    // is strict, so 128 itself remains a base mode, and the negative modes pass through unchanged.
    if (mode > 100000) mode -= 100000, masque = true;
    if (mode > 10000) mode -= 10000, chiffres = true;
    if (mode > 1000) mode -= 1000, majuscules = true;
    if (mode > 128) mode -= 128, champ = true;
    filtre_ = majuscules ? Filtre::majuscules : chiffres ? Filtre::chiffres : Filtre::aucun;
    if (masque) Text2.set_password_char("*");
    if (champ) {
      Text2.set_visible(true);
      if (int p = txt::instr(t, "|"); p > 0) {
        Text2.set_text(txt::mid(t, p + 1));
        t = txt::left(t, p - 1);
      } else {
        Text2.set_text("");
      }
      Text2.set_sel_start(0);
      Text2.set_sel_length(txt::len(Text2.text()));
      Text2.set_focus();
      if (g.mode_tactile) bouton_prog::affiche_bouton_prog(*this, kClavier);
    }
  }
  mode_base_ = mode;
  g.msg_reponse = mode;

  // 13. The buttons of the base mode.
  switch (mode) {
    case 0: bouton_prog::affiche_bouton_prog(*this, kValider1); break;
    case -1: bouton_prog::affiche_bouton_prog(*this, kSuite); break;
    case -4:
      bouton_prog::affiche_bouton_prog(*this, kAnnulerMenu);
      text1.set_alignment(ui::vbLeftJustify);
      affiche_menu(liste);
      break;
    case 4:
      bouton_prog::affiche_bouton_prog(*this, oui_non_ ? "004:129:Non" : "004:129:Annuler");
      bouton_prog::affiche_bouton_prog(*this, oui_non_ ? "006:124:Oui" : kValider6);
      break;
    case 1:
      bouton_prog::affiche_bouton_prog(*this, kAnnulerMode1);
      bouton_prog::affiche_bouton_prog(*this, kValider6);
      break;
    default: break;  // no button: Esc or a double-click on the message closes the box
  }

  // 14. The message, whole.
  text1.set_caption(t);
  if (!memo_) montre_texte_entier();
  ui::do_events();
}

void form97::montre_texte_entier() {
  // A text longer than its frame (a refusal that names a folder and its reason) widens and
  // lengthens the box: what stands below the text follows it, the buttons keeping their places
  // from the left edge to the right one.
  std::vector<gesecra::Dessous> dessous = {{&Label1, 0}, {&Text2, 0}, {&Shape2, 0}, {&Label3, 0}};
  oui.each([&](ui::Image& c) { dessous.push_back({&c, 1}); });
  constexpr int gauche = 720, droite = 8040;
  auto suit = [&](ui::Control& c) {
    // A face at 720 gives 0, one at 8040 gives 1 and the middle one at 4620 gives 3900 / 7320,
    // about 0.53. Icons and captions stand a little inside their face, so the icon at 8340 would
    // pass 1 without the clamp.
    dessous.push_back({&c, std::clamp((c.left() - gauche) / static_cast<double>(droite - gauche), 0.0, 1.0)});
  };
  bt_prog.each(suit);
  im_prog.each(suit);
  li_prog.each(suit);
  const int largeur = width(), hauteur = height();
  gesecra::ajuste_au_texte(*this, text1, dessous, {&Shape1});
  if (width() == largeur && height() == hauteur) return;
  X_CAIS_22::place_cadre_habillage(*this);
  FORM31::centre_fenetre(*this);
}

void form97::affiche_menu(const std::string& liste) {
  std::string reste = liste;
  // Four turns at most, for places 7 to 10 and the four entries of codes_menu_. An item counts
  // only when a "|" ends it, so a last item without one shows nothing.
  for (int k = 0; k < 4; ++k) {
    int p = txt::instr(reste, "|");
    if (p == 0) break;
    std::string item = txt::left(reste, p - 1);  // "046:Articles>1"
    reste = txt::mid(reste, p + 1);
    char place[8];
    std::snprintf(place, sizeof place, "%03d:", 7 + k);
    // For a first item "046:Articles>1", the descriptor is "007:046:Articles" and the code "1":
    // the last two characters are the ">" and a code of one character. A click on place 7 then
    // answers "1".
    bouton_prog::affiche_bouton_prog(*this, place + txt::left(item, txt::len(item) - 2));
    codes_menu_[k] = txt::right(item, 1);
  }
}

// Turns a place into a result: 1 for places 1 and 3, 7 for place 4, 2 for place 5, 6 for place 6
// and the menu. Places 0 and 2 leave the box open.
void form97::bouton(int i) {
  switch (i) {
    case 0:
      if (choix_imprimante) choix_imprimante();
      break;
    case 1: ferme(1, txt::trim(memo_ ? Text3.text() : Text2.text())); break;
    case 2:
      // clavv takes the prompt and the current text joined by "|" and leaves its outcome in
      // g.msg_texte, on cancel the text it was given. Text2 can therefore take it back without a
      // test.
      g.msg_texte = txt::trim(text1.caption()) + "|" + txt::trim(Text2.text());
      ui::the<clavv>().show_modal();
      Text2.set_text(g.msg_texte);
      break;
    // The added "*" tells the caller a search from a plain validation, since both close with 1:
    // "dup" comes back as "dup*".
    case 3: ferme(1, txt::trim(Text2.text()) + "*"); break;
    // Hands back g.msg_texte as it stands: the caller's own text, markers included, unless clavv
    // has written there since. The argument refers to the very string that ferme assigns, which
    // std::string allows.
    case 4: ferme(7, g.msg_texte); break;
    case 5: ferme(2, ""); break;
    case 6: ferme(6, memo_ ? txt::trim(Text3.text()) : Text2.text()); break;
    case 7:
    case 8:
    case 9:
    case 10: ferme(6, codes_menu_[i - 7]); break;
    default: break;
  }
}

void form97::query_unload(int& cancel, int mode) {
  (void)cancel;
  // Lets the unload() of ferme through without touching the answer it has just written. cancel
  // isn't changed, so the closing goes on.
  if (mode != ui::vbFormControlMenu) return;
  g.msg_reponse = 2;
  g.msg_texte.clear();
  set_mouse_pointer(pointeur_);
  ui::set_screen_pointer(pointeur_programme_form97);
  Timer1.set_enabled(false);
}

// Every button and key that closes the box ends here. The result and the text are written before
// unload, because the caller reads them once the modal showing returns.
void form97::ferme(int resultat, const std::string& reponse) {
  g.msg_reponse = resultat;
  g.msg_texte = reponse;
  set_mouse_pointer(pointeur_);
  ui::set_screen_pointer(pointeur_programme_form97);
  Timer1.set_enabled(false);
  unload();
}

void form97::form_key_press(int& key_ascii) {
  if (key_ascii == ui::vbKeyEscape) {
    key_ascii = 0;
    ferme(2, "");
  } else if (key_ascii == ui::vbKeyReturn && !memo_) {
    // Enter stands for the validating button: place 6 in modes 4 and 1, place 1 in mode 0. In
    // other modes it is swallowed and the box stays open; in the memo it isn't caught, so Text3
    // can take it as a new line.
    key_ascii = 0;
    if (mode_base_ == 4 || mode_base_ == 1) bouton(6);
    else if (mode_base_ == 0) bouton(1);
  }
}

void form97::filtre_saisie(int& k) {
  // Control characters are dropped even without a filter; backspace must pass or nothing could be
  // erased with it.
  if (k < 32 && k != ui::vbKeyBack) {
    k = 0;
    return;
  }
  if (filtre_ == Filtre::chiffres) {
    bool permis = (k >= '0' && k <= '9') || k == '.' || k == ',' || k == '-' || k == ui::vbKeyBack;
    if (!permis) k = 0;
  } else if (filtre_ == Filtre::majuscules) {
    // A key is one code point, so a capital longer than one character can't be put back in k and
    // the key stays as typed. "a" (97) becomes "A" (65).
    std::string maj = txt::ucase(txt::from_u32(std::u32string(1, static_cast<char32_t>(k))));
    std::u32string u = txt::to_u32(maj);
    if (u.size() == 1) k = static_cast<int>(u[0]);
  }
}

void form97::clique_coche() {
  // Check1 stays hidden and holds the state, while the picture in oui shows it. g.msg_option
  // follows each click, so the caller reads the last state however the box is closed.
  const int etat = Check1.value() == ui::vbChecked ? ui::vbUnchecked : ui::vbChecked;
  Check1.set_value(etat);
  oui[0].set_picture(images::coche(etat != 0));
  if (!g.msg_option.empty()) g.msg_option = etat ? "1" : "0";
}
