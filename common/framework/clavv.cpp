/*
 * Runs an on-screen keyboard that edits one line of text, received and handed back through
 * g.msg_texte. load splits that global into prompt and starting text, then each key goes through
 * touche, which looks its index up in the current layer and either inserts a character or calls
 * fonction. The working text is texte_ with its cursor curseur_; Text1 displays them and feeds
 * them back when a real keyboard changes it. ecrit_champ_ separates the two directions, and ferme_
 * stops the display update once the window has been unloaded.
 */
#include "common/framework/clavv.h"

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"

namespace {

using ui::Kind;

constexpr ui::FontDef kTouche{"Arial", 14, true};
constexpr ui::FontDef kInvite{"Arial", 12, true};
constexpr ui::FontDef kChamp{"Arial", 18, true};
// The labels carry the orange from the start but are transparent, so a key is lit by making it
// opaque and put out by making it transparent again.
constexpr ui::Style kStyleTouche{.back = ui::rgb(255, 128, 0), .alignment = ui::vbCenter, .border_style = 1,
                                 .transparent = true};

// Three layers, character i + 1 giving key i; "|" marks a function key.
constexpr std::u32string_view kCouches[3] = {
    U" &é''(-è_çà)+||azertyuiop$|qsdfghjklm*||<wxcvbn,;:!|||||||",
    U" 1234567890°=||AZERTYUIOP£|QSDFGHJKLM%||>WXCVBN?./§|||||||",
    U"  ~#{}`\\^@[] ||ïë€îêôâûù £|          µ||           |||||||",
};
// The 58 characters match keys 0 to 57, which are indexed without a bounds check. The "|" marks
// must also stand at the same places in the three layers, which this does not check: otherwise a
// key would change between typing and command with the layer.
static_assert(kCouches[0].size() == 58 && kCouches[1].size() == 58 && kCouches[2].size() == 58);

constexpr ui::Colour kToucheAllumee = 33023;  // orange: red 255, green 128
constexpr int kLargeurEcran = 14715;
constexpr int kLargeurCadreSelect = 1905;
constexpr const char* kInviteDefaut = "Saisissez le texte et appuyez sur (Entrée).";

// Rows follow the screen layout, not the index: the digit row starts with ttoc 12, and the space
// bar is ttoc 0. The index alone decides what a key does, so it must agree with kCouches.
// Character keys have an empty caption here because affiche_clav fills it; keys marked "|" keep
// the caption given here.
constexpr ui::ControlDef kControls[] = {
    {"ccb", 0, Kind::image, 0, 0, 480, 480},
    {"ccb", 1, Kind::image, 0, 0, 480, 480},
    {"ccb", 2, Kind::image, 0, 0, 480, 480},
    {"ccb", 3, Kind::image, 0, 0, 480, 480},
    {"ccb", 4, Kind::image, 0, 0, 480, 480, "", {}, "", {.stretch = true}},
    {"ccb", 5, Kind::image, 0, 0, 480, 480, "", {}, "", {.stretch = true}},
    {"ccb", 6, Kind::image, 0, 0, 480, 480, "", {}, "", {.stretch = true}},
    {"ccb", 7, Kind::image, 0, 0, 480, 480, "", {}, "", {.stretch = true}},
    {"Label1", 0, Kind::label, 600, 480, 1965, 1275, "", kInvite, "1", {.word_wrap = true}},
    {"Text1", 0, Kind::text_box, 2685, 480, 8175, 1575, "", kChamp, "2", {.multi_line = true}},
    {"picture1", 0, Kind::image, 10980, 480, 3015, 1275, "", {}, "", {.stretch = true}},
    {"Label2", 0, Kind::label, 0, 0, 0, 0, "", {}, "", {.visible = false}},
    {"Label4", 0, Kind::label, -2000, 0, 900, 255, "", {}, "", {.visible = false}},
    {"ttoc", 12, Kind::label, 540, 2040, 795, 795, "", kTouche, "", kStyleTouche},
    {"ttoc", 1, Kind::label, 1540, 2040, 795, 795, "", kTouche, "", kStyleTouche},
    {"ttoc", 2, Kind::label, 2540, 2040, 795, 795, "", kTouche, "", kStyleTouche},
    {"ttoc", 3, Kind::label, 3540, 2040, 795, 795, "", kTouche, "", kStyleTouche},
    {"ttoc", 4, Kind::label, 4540, 2040, 795, 795, "", kTouche, "", kStyleTouche},
    {"ttoc", 5, Kind::label, 5540, 2040, 795, 795, "", kTouche, "", kStyleTouche},
    {"ttoc", 6, Kind::label, 6540, 2040, 795, 795, "", kTouche, "", kStyleTouche},
    {"ttoc", 7, Kind::label, 7540, 2040, 795, 795, "", kTouche, "", kStyleTouche},
    {"ttoc", 8, Kind::label, 8540, 2040, 795, 795, "", kTouche, "", kStyleTouche},
    {"ttoc", 9, Kind::label, 9540, 2040, 795, 795, "", kTouche, "", kStyleTouche},
    {"ttoc", 10, Kind::label, 10540, 2040, 795, 795, "", kTouche, "", kStyleTouche},
    {"ttoc", 11, Kind::label, 11540, 2040, 795, 795, "", kTouche, "", kStyleTouche},
    {"ttoc", 13, Kind::label, 12540, 2040, 1665, 795, "Effacer", kTouche, "", kStyleTouche},
    {"ttoc", 14, Kind::label, 540, 3040, 1095, 795, "Vider", kTouche, "", kStyleTouche},
    {"ttoc", 15, Kind::label, 1740, 3040, 795, 795, "", kTouche, "", kStyleTouche},
    {"ttoc", 16, Kind::label, 2740, 3040, 795, 795, "", kTouche, "", kStyleTouche},
    {"ttoc", 17, Kind::label, 3740, 3040, 795, 795, "", kTouche, "", kStyleTouche},
    {"ttoc", 18, Kind::label, 4740, 3040, 795, 795, "", kTouche, "", kStyleTouche},
    {"ttoc", 19, Kind::label, 5740, 3040, 795, 795, "", kTouche, "", kStyleTouche},
    {"ttoc", 20, Kind::label, 6740, 3040, 795, 795, "", kTouche, "", kStyleTouche},
    {"ttoc", 21, Kind::label, 7740, 3040, 795, 795, "", kTouche, "", kStyleTouche},
    {"ttoc", 22, Kind::label, 8740, 3040, 795, 795, "", kTouche, "", kStyleTouche},
    {"ttoc", 23, Kind::label, 9740, 3040, 795, 795, "", kTouche, "", kStyleTouche},
    {"ttoc", 24, Kind::label, 10740, 3040, 795, 795, "", kTouche, "", kStyleTouche},
    {"ttoc", 25, Kind::label, 11740, 3040, 795, 795, "", kTouche, "", kStyleTouche},
    {"ttoc", 38, Kind::label, 12740, 3040, 1185, 1845, "Valider", kTouche, "", kStyleTouche},
    {"ttoc", 26, Kind::label, 540, 4040, 1275, 795, "Verr. Maj", kTouche, "", kStyleTouche},
    {"ttoc", 27, Kind::label, 1940, 4040, 795, 795, "", kTouche, "", kStyleTouche},
    {"ttoc", 28, Kind::label, 2940, 4040, 795, 795, "", kTouche, "", kStyleTouche},
    {"ttoc", 29, Kind::label, 3940, 4040, 795, 795, "", kTouche, "", kStyleTouche},
    {"ttoc", 30, Kind::label, 4940, 4040, 795, 795, "", kTouche, "", kStyleTouche},
    {"ttoc", 31, Kind::label, 5940, 4040, 795, 795, "", kTouche, "", kStyleTouche},
    {"ttoc", 32, Kind::label, 6940, 4040, 795, 795, "", kTouche, "", kStyleTouche},
    {"ttoc", 33, Kind::label, 7940, 4040, 795, 795, "", kTouche, "", kStyleTouche},
    {"ttoc", 34, Kind::label, 8940, 4040, 795, 795, "", kTouche, "", kStyleTouche},
    {"ttoc", 35, Kind::label, 9940, 4040, 795, 795, "", kTouche, "", kStyleTouche},
    {"ttoc", 36, Kind::label, 10940, 4040, 795, 795, "", kTouche, "", kStyleTouche},
    {"ttoc", 37, Kind::label, 11940, 4040, 795, 795, "", kTouche, "", kStyleTouche},
    {"ttoc", 39, Kind::label, 540, 5040, 1155, 795, "Maj", kTouche, "", kStyleTouche},
    {"ttoc", 40, Kind::label, 1800, 5040, 735, 795, "", kTouche, "", kStyleTouche},
    {"ttoc", 41, Kind::label, 2640, 5040, 795, 795, "", kTouche, "", kStyleTouche},
    {"ttoc", 42, Kind::label, 3640, 5040, 795, 795, "", kTouche, "", kStyleTouche},
    {"ttoc", 43, Kind::label, 4640, 5040, 795, 795, "", kTouche, "", kStyleTouche},
    {"ttoc", 44, Kind::label, 5640, 5040, 795, 795, "", kTouche, "", kStyleTouche},
    {"ttoc", 45, Kind::label, 6640, 5040, 795, 795, "", kTouche, "", kStyleTouche},
    {"ttoc", 46, Kind::label, 7640, 5040, 795, 795, "", kTouche, "", kStyleTouche},
    {"ttoc", 47, Kind::label, 8640, 5040, 795, 795, "", kTouche, "", kStyleTouche},
    {"ttoc", 48, Kind::label, 9640, 5040, 795, 795, "", kTouche, "", kStyleTouche},
    {"ttoc", 49, Kind::label, 10640, 5040, 795, 795, "", kTouche, "", kStyleTouche},
    {"ttoc", 50, Kind::label, 11640, 5040, 795, 795, "", kTouche, "", kStyleTouche},
    {"ttoc", 51, Kind::label, 12640, 5040, 1425, 795, "", kTouche, "", kStyleTouche},
    {"ttoc", 57, Kind::label, 540, 6040, 2085, 795, "Echap / Annuler", kTouche, "", kStyleTouche},
    {"ttoc", 0, Kind::label, 2740, 6040, 5835, 795, "", kTouche, "", kStyleTouche},
    {"ttoc", 56, Kind::label, 8740, 6040, 1245, 795, "Alt Gr", kTouche, "", kStyleTouche},
    {"ttoc", 52, Kind::label, 10140, 6040, 615, 795, "", kTouche, "", kStyleTouche},
    {"ttoc", 53, Kind::label, 10840, 6040, 615, 795, "", kTouche, "", kStyleTouche},
    {"ttoc", 54, Kind::label, 11540, 6040, 615, 795, "◀", kTouche, "", kStyleTouche},
    {"ttoc", 55, Kind::label, 12240, 6040, 615, 795, "▶", kTouche, "", kStyleTouche},
    {"Timer1", 0, Kind::timer, 0, 0, 0, 0, "", {}, "", {.enabled = false, .interval = 250}},
};

}  // namespace

clavv::clavv() : Form("clavv") {
  set_border_style(0);
  set_width(kLargeurEcran);
  set_height(7935);
  // The form sees keystrokes before the field does, which lets form_key_press take Enter and
  // Escape.
  set_key_preview(true);
  apply(kControls);

  ttoc.on_click = [this](int i) { touche(i); };
  // A typed double quote becomes an apostrophe; the layers of the on-screen keys hold no double
  // quote either.
  Text1.on_key_press = [](int& k) {
    if (k == '"') k = '\'';
  };
  Text1.on_change = [this] {
    if (ecrit_champ_) return;
    // Keys of a real keyboard went into the field: the on-screen keys go on from there.
    texte_ = txt::to_u32(Text1.text());
    curseur_ = Text1.sel_start();
  };
  // One flash per press: the timer stops itself at its first tick and puts out the key whose index
  // touche left in Label4.
  Timer1.on_timer = [this] {
    Timer1.set_enabled(false);
    int lit = static_cast<int>(txt::val(Label4.caption()));
    if (ttoc.exists(lit)) ttoc[lit].set_opaque(false);
  };
}

// Reads g.msg_texte as "prompt|starting text" and resets the state of the keys. The split must
// come before the prompt is shown, since it leaves only the prompt in the global.
void clavv::load() {
  ferme_ = false;
  set_width(kLargeurEcran);
  X_CAIS_22::place_cadre_habillage(*this);
  gesecra::centre_premier_plan(*this);
  gesecra::applique_couleurs(*this);
  picture1.set_picture(images::image_message());

  // Keeps on_change from rereading the field while the text and the cursor are being set together.
  ecrit_champ_ = true;
  // Positions count from 1: with "Nom|Dupont", p is 4, the field gets "Dupont" from position 5 and
  // the global keeps the 3 characters "Nom". With "|Dupont" the prompt is empty and the default
  // one is shown.
  if (int p = txt::instr(g.msg_texte, "|"); p > 0) {
    Text1.set_text(txt::mid(g.msg_texte, p + 1));
    g.msg_texte = txt::left(g.msg_texte, p - 1);
  }
  // Hidden copy of the starting text, given back by key 57 when the entry is cancelled.
  Label2.set_caption(Text1.text());
  texte_ = txt::to_u32(Text1.text());
  curseur_ = static_cast<int>(texte_.size());
  Text1.set_sel_start(curseur_);
  ecrit_champ_ = false;
  std::string invite = txt::trim(g.msg_texte);
  Label1.set_caption(invite.empty() ? kInviteDefaut : invite);
  un_coup_ = false;
  // Layer 1 holds the capitals and digits; a g.msg_reponse of 1129 opens the keyboard on it.
  couche_ = g.msg_reponse == 1129 ? 1 : 0;
  affiche_clav();
  Text1.set_focus();
}

// Needs ttoc 0 to 57 to exist. Must be called after each change of couche_, otherwise the captions
// would no longer show what touche inserts.
void clavv::affiche_clav() {
  for (int i = 0; i < 58; ++i) {
    char32_t c = kCouches[couche_][i];
    if (c != U'|') ttoc[i].set_caption(txt::from_u32(std::u32string(1, c)));
  }
}

// Prompt and field take the same narrow width: the prompt then ends at 600 + 1905 = 2505, still
// left of the field at 2685.
void clavv::cadre_select() {
  Label1.set_width(kLargeurCadreSelect);
  Text1.set_width(kLargeurCadreSelect);
  picture1.set_visible(false);
}

// Common path of clicks and of the Enter and Escape keys. Inserting relies on curseur_ staying
// between 0 and the length of texte_: with "ac", cursor 1 and key 45 in layer 0, the text becomes
// "abc" and the cursor 2.
void clavv::touche(int i) {
  int lit = static_cast<int>(txt::val(Label4.caption()));
  // Label4 remembers a single key, so the previous one is put out here; a second press before the
  // timer's tick would otherwise leave it lit.
  if (ttoc.exists(lit)) ttoc[lit].set_opaque(false);
  ttoc[i].set_opaque(true);
  ttoc[i].set_back_colour(kToucheAllumee);
  Label4.set_caption(std::to_string(i));
  Timer1.set_enabled(true);

  // A blank in a layer is an ordinary space and is typed as one; only "|" leads to fonction.
  char32_t c = kCouches[couche_][i];
  if (c != U'|') {
    texte_.insert(static_cast<size_t>(curseur_), 1, c);
    ++curseur_;
    // A one-character shift ends with the first character typed and returns to layer 0, whichever
    // layer was shown before it.
    if (un_coup_) {
      un_coup_ = false;
      couche_ = 0;
      affiche_clav();
    }
  } else {
    fonction(i);
  }
  // Keys 38 and 57 unload the window, after which the field must not be written.
  if (!ferme_) montre_texte();
}

void clavv::fonction(int i) {
  switch (i) {
    case 13:  // erase before the cursor
      // texte_ holds whole characters rather than bytes, so an accented letter goes in one erase.
      // The cursor is moved back first: at 3 in "abc", index 2 is removed. At 0 nothing happens.
      if (curseur_ > 0) texte_.erase(static_cast<size_t>(--curseur_), 1);
      break;
    case 14:  // empty the text
      texte_.clear();
      curseur_ = 0;
      break;
    case 26:  // caps lock
      couche_ = couche_ == 0 ? 1 : 0;
      affiche_clav();
      break;
    // The two keys share one flag: while a one-character shift is pending, pressing either cancels
    // it, so Alt Gr after Maj returns to layer 0 instead of opening layer 2.
    case 39:  // shift for one character
    case 56:  // Alt Gr for one character
      if (un_coup_) {
        couche_ = 0;
        un_coup_ = false;
      } else {
        couche_ = i == 39 ? 1 : 2;
        un_coup_ = true;
      }
      affiche_clav();
      break;
    case 54:
      if (curseur_ > 0) --curseur_;
      break;
    case 55:
      if (curseur_ < static_cast<int>(texte_.size())) ++curseur_;
      break;
    case 38:
      // The field already matches texte_, since montre_texte runs after each key that leaves the
      // window open. The result replaces the prompt in g.msg_texte.
      g.msg_texte = Text1.text();
      ferme_ = true;
      unload();
      break;
    case 57:
      g.msg_texte = Label2.caption();
      ferme_ = true;
      unload();
      break;
    default: break;  // 51, 52, 53
  }
}

// The text goes in before the cursor, which has to fall inside the new text. Without the flag,
// on_change would overwrite curseur_ with the field's own position before it is restored.
void clavv::montre_texte() {
  ecrit_champ_ = true;
  Text1.set_text(txt::from_u32(texte_));
  Text1.set_sel_start(curseur_);
  ecrit_champ_ = false;
}

// Enter and Escape act as keys 38 and 57, light included. Setting the code to 0 swallows the
// keystroke, which keeps Enter from adding a line break to the multi-line field.
void clavv::form_key_press(int& key_ascii) {
  if (key_ascii == ui::vbKeyReturn) {
    key_ascii = 0;
    touche(38);
  } else if (key_ascii == ui::vbKeyEscape) {
    key_ascii = 0;
    touche(57);
  }
}
