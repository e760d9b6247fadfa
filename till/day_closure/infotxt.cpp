/*
 * Shows a notice window whose text is picked by a code, and reports back through g.texte_travail
 * what the user did with it. The same global carries the request in, as "code[argument]", and the
 * answer out: a handler overwrites it just before unloading the form. On loading, the marked-up
 * text is found, its blink and icon marks are taken out, and the rest is laid out word by word,
 * each visible word becoming its own label. Any remaining mark must stand between blanks, because
 * the layout splits the text at blanks and recognises a mark only at the start of a word.
 */
#include "till/day_closure/infotxt.h"

#include <fstream>
#include <sstream>

#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/gesecra.h"
#include "common/framework/form97.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/images.h"
#include "common/stores/Module1.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/print/printer.h"

namespace {

using ui::Kind;

constexpr ui::Colour orange_fonce = ui::rgb(192, 64, 0);
// The rectangle of the text area, shared by the Text1 box and by the word labels laid over it in
// imprime, which also uses its height to decide where the text stops.
constexpr int zone_gauche = 4380, zone_haut = 960, zone_largeur = 10305, zone_hauteur = 7935;
constexpr int centre_icone = 1700;
// Kept free at the right of each line when words wrap: with the area 10305 wide, a word that would
// end beyond 9805 goes to the next line.
constexpr int marge_droite = 500;
constexpr ui::FontDef kTexteInfotxt{"Arial", 12};

constexpr ui::Style style_orange() {
  ui::Style s;
  s.fore = orange_fonce;
  s.transparent = true;
  return s;
}
constexpr ui::Style cache() {
  ui::Style s;
  s.visible = false;
  return s;
}
constexpr ui::Style image_cachee(std::string_view bulle = {}) {
  ui::Style s;
  s.visible = false;
  s.stretch = true;
  s.tooltip = bulle;
  return s;
}
constexpr ui::Style image(std::string_view bulle) {
  ui::Style s;
  s.stretch = true;
  s.tooltip = bulle;
  return s;
}
constexpr ui::Style zone_texte() {
  ui::Style s;
  s.back = ui::colour_window;
  s.fore = ui::colour_window_text;
  return s;
}
constexpr ui::Style mot_modele() {
  ui::Style s;
  s.visible = false;
  s.transparent = true;
  return s;
}

// Text1 stays empty: it gives the text its background, default font and colour. Label "mot" 0 is
// the hidden template from which imprime loads one label per word. Label2 and Label5 are hidden
// stores, for the argument and for the address that a click on Image2 or Label3 opens.
constexpr ui::ControlDef kControlsInfotxt[] = {
    {"ccb", 0, Kind::image, 0, 0, 480, 480}, {"ccb", 1, Kind::image, 0, 0, 480, 480},
    {"ccb", 2, Kind::image, 0, 0, 480, 480}, {"ccb", 3, Kind::image, 0, 0, 480, 480},
    {"ccb", 4, Kind::image, 0, 0, 480, 480}, {"ccb", 5, Kind::image, 0, 0, 480, 480},
    {"ccb", 6, Kind::image, 0, 0, 480, 480}, {"ccb", 7, Kind::image, 0, 0, 480, 480},
    {"Text1", 0, Kind::picture_box, zone_gauche, zone_haut, zone_largeur, zone_hauteur, "", kTexteInfotxt, "", zone_texte()},
    {"mot", 0, Kind::label, zone_gauche, zone_haut, 0, 0, "", kTexteInfotxt, "", mot_modele()},
    {"Image3", 0, Kind::image, centre_icone - 360, 900, 720, 720, "", {}, "", image_cachee()},
    {"Line1", 0, Kind::line, 3120, 930, 3120, 10350, "", {}, "", {.border_colour = orange_fonce}},
    {"Image4", 0, Kind::image, 870, 9360, 735, 735, "", {}, "", image("Aide à l'utilisation")},
    {"Label4", 0, Kind::label, 1680, 9330, 1500, 495, "Aide en ligne ", {"Arial", 10, true}, "", style_orange()},
    {"Image2", 0, Kind::image, 4350, 9360, 735, 735, "", {}, "", image_cachee()},
    {"Label3", 0, Kind::label, 5520, 9270, 3345, 1035, "", {"Arial", 10, true}, "",
     {.visible = false, .fore = orange_fonce, .transparent = true, .word_wrap = true}},
    {"Image1", 0, Kind::image, 12540, 9510, 600, 600, "", {}, "",
     image_cachee("Clôture de régularisation au 31/12/2017")},
    {"Command1", 0, Kind::button, 13770, 9420, 1095, 690, "Fin", {"Arial", 12, true}},
    {"Label2", 0, Kind::label, 0, 0, 0, 0, "", {}, "", cache()},
    {"Label5", 0, Kind::label, 0, 0, 0, 0, "", {}, "", cache()},
    {"Timer1", 0, Kind::timer, 0, 0, 0, 0},
};

// Colours 0 to 15 of the mark-up "#CO-n", as red, green, blue.
constexpr ui::Colour palette[16] = {
    ui::rgb(0, 0, 0),       ui::rgb(0, 0, 128),     ui::rgb(0, 128, 0),     ui::rgb(0, 128, 128),
    ui::rgb(128, 0, 0),     ui::rgb(128, 0, 128),   ui::rgb(128, 128, 0),   ui::rgb(192, 192, 192),
    ui::rgb(128, 128, 128), ui::rgb(0, 0, 255),     ui::rgb(0, 255, 0),     ui::rgb(0, 255, 255),
    ui::rgb(255, 0, 0),     ui::rgb(255, 0, 255),   ui::rgb(255, 255, 0),   ui::rgb(255, 255, 255),
};

pic::Picture icone(const char* nom) {
  pic::Picture p;
  p.load(std::string("/usr/share/icons/Adwaita/48x48/legacy/") + nom);
  return p;
}

// The address of help page `code` on the help site of the shared setting; "" when not set.
std::string adresse_aide(const std::string& code) {
  // The closing slash is added only when the setting lacks one, so both spellings of the setting
  // give the same address; code "00001" ends it with "aide_cai_00001.htm".
  std::string base = Module1::lit_reglage(CAISSE::cle_adresse_aide);
  if (base.empty()) return "";
  if (base.back() != '/') base += '/';
  return base + "aide_cai_" + code + ".htm";
}

// Shared by notices 999 and 998, which append their own sentences directly. The blank after the
// last "#LF-2#" keeps that mark apart from the next word; without it the two would be read as one
// mark and the word would be lost.
const std::string texte_retard_commun =
    "Vous avez plus de deux jours ouverts sans clôture de caisse (Edition du 'Z'), votre caisse doit être #GRAS# "
    "clôturée dans les 24 heures #NORM# en respect des nouvelles normes. #LF-2# ";

// The notices held in the code, which take precedence over the message file; "" sends the caller
// to that file. "#CLIG##IC-057#" may be written without a blank between because both marks are
// found by search and removed before the text is split into words.
std::string integree(const std::string& code) {
  if (code == "999")
    return "#CLIG##IC-057# #CO-12# #TA-18# #GRAS# TRES IMPORTANT ! #LF-2# #CO-0# #NORM# #TA-14# " + texte_retard_commun +
           "Nous vous conseillons d'effectuer toutes vos clôtures de journées #GRAS# (Edition des 'Z') #NORM# le plus "
           "rapidement possible. #LF-2 "
           "A partir du #GRAS# 1er Janvier 2018 #NORM# vous ne pourrez plus utiliser votre logiciel avant d'avoir "
           "clôturé toutes vos journées en retard !";
  // The padlock this text speaks of is Image1, which load shows for code 998 alone; the two must
  // change together.
  if (code == "998")
    return "#CLIG##IC-084# #CO-12# #TA-18# #GRAS# TRES IMPORTANT ! #LF-2# #CO-0# #NORM# #TA-14# " + texte_retard_commun +
           "Vous devez clôturer toutes vos journées en retard avant de pouvoir utiliser votre logiciel, vous allez "
           "être redirigé vers les outils, utilisez le bouton #GRAS# 'Edition' #NORM# pour cloturer vos caisses en "
           "retard !  #LF-2# "
           "Si vous n'avez jamais clôturé votre caisse vous pouvez effectuer une #GRAS# clôture régularisatrice au "
           "31/12/2017 #NORM# en cliquant sur le cadenas a coté du bouton fin, cette régularisation ne peut être "
           "faite qu'une seule fois. (Choisissez clôture régularisatrice dans le menu et indiquez votre dernier "
           "jour de travail avant le 1er janvier 2018)";
  if (code == "997")
    return "#CLIG##IC-057# #CO-12# #TA-12# #GRAS# Information sur le nouveau système de caisse espèces ! #LF-2# "
           "#CO-0# #NORM# #TA-12# "
           "Lors de votre première clôture en V10, le fond de caisse a été réinitialisé. Pour pouvoir obtenir le "
           "solde réel de votre caisse vous allez devoir saisir une écriture d'ajustement pour votre premier 'X' et "
           "'Z'. #LF-2# "
           "Si vous ne connaissez pas la somme exacte diponible dans votre caisse le matin de votre 'X', sortez un "
           "'X' et vérifiez avec votre solde réel de caisse. La différence sera à enregistrer avec le bouton "
           "'Ajuster' sur les éditions de caisse. #LF-2# "
           "Exemple : Le solde de caisse de votre 'X' sans ajustement est de 52.40 alors que vous avez en caisse "
           "74.25. Le somme à régulariser est donc de 74.25-52.40 soit  #GRAS# 21.85  #NORM# que vous devrez "
           "saisir avec le bouton 'Ajuster'.  #LF-2# "
           "Le fond de caisse est alimenté par les ventes espèces et les dépots d'espèces dans la caisse. Il est "
           "débité par les retraits d'espèces pour déposer à la banque ou les remboursemets en espèces. #LF-2# "
           "Vous pouvez déposer les espèces dans le caisse et faire les retraits pour la banque avec la touche "
           "'Mouv.Caisse' ou Alt+F7 dans les fonctions.";
  return "";
}

}  // namespace

// Wires the controls. Three ways out leave different answers in g.texte_travail: the button gives
// the address last opened ("" when none was), Image1 a fixed mark, and a double click on the icon
// another one, accepted only when g.mode_programmeur is -1.
infotxt::infotxt() : Form("infotxt") {
  set_border_style(0);
  Command1.on_click = [this] {
    g.texte_travail = adresse_ouverte_;
    unload();
  };
  Image1.on_click = [this] {
    g.texte_travail = "OK#EXPAUTO#";
    unload();
  };
  Image3.on_dbl_click = [this] {
    if (g.mode_programmeur != -1) return;
    g.texte_travail = "#NOOIN#";
    unload();
  };
  // Label5 is read at the click, not here, since load fills it later. Label3 takes over this
  // handler, so its assignment has to come after this one.
  Image2.on_click = [this] { ouvre(Label5.caption(), false); };
  Label3.on_click = Image2.on_click;
  Image4.on_click = [this] { ouvre(adresse_aide("00001"), true); };
  Label4.on_click = Image4.on_click;
  Timer1.on_timer = [this] { Image3.set_visible(!Image3.visible()); };
}

// Splits at the first "[" and drops the last character of what follows, taken to be the closing
// bracket: "005[abc]" gives code "005" and argument "abc". Without a bracket the whole entry is
// the code and the argument is empty.
void infotxt::decoupe(const std::string& entree, std::string& code, std::string& argument) {
  const size_t crochet = entree.find('[');
  if (crochet == std::string::npos) {
    code = entree;
    argument.clear();
    return;
  }
  code = entree.substr(0, crochet);
  argument = entree.substr(crochet + 1);
  if (!argument.empty()) argument = txt::left(argument, txt::len(argument) - 1);
}

std::string infotxt::message(const std::string& code) {
  if (txt::left(code, 3) == "005")
    return "Ce dossier n'est pas un dossier de données de la caisse : le fichier de contrôle "
           "\"W_Kq4123.WDO\" n'y est pas. Vérifiez le dossier de données de ce poste.";
  return "";
}

// Finds the text of a code and, in `lien`, its link as "nnn|caption|address". In the message file
// a line starting "#[123]" adds to the text of code 123, and one starting "#(123)" sets its link,
// the last such line winning. An absent file or unknown code gives "".
std::string infotxt::notice(const std::string& code, const std::string& argument, std::string& lien) {
  lien.clear();
  std::string texte = integree(code);
  if (code == "999")
    lien = "080|Cliquez sur le bouton pour consulter la documentation en ligne|" + adresse_aide("00001") + " ";
  // The marks are compared on 6 characters, so only a code of exactly three can match.
  if (texte.empty() && txt::len(code) == 3) {
    std::ifstream f(images::fichier_livre("kq_img_100.gif"), std::ios::binary);
    std::string ligne;
    while (std::getline(f, ligne)) {
      if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
      ligne = cp1252::decode(ligne);
      // The added blank separates the last word of this line from the first of the next one, as
      // the text of a code may run over several lines.
      if (txt::left(ligne, 6) == "#[" + code + "]") texte += txt::mid(ligne, 7) + " ";
      else if (txt::left(ligne, 6) == "#(" + code + ")") lien = txt::mid(ligne, 7) + " ";
    }
  }
  const size_t don = texte.find("{{DON}}");
  // 7 is the length of "{{DON}}"; only its first occurrence is replaced.
  if (don != std::string::npos) texte.replace(don, 7, argument);
  return texte;
}

// Turns a notice into plain text: marks go, runs of blanks become one, and "#LF-n" becomes n line
// ends. "#GRAS# A #LF-2# B" gives "A", two line ends, then "B", with no blank at the start of the
// new line.
std::string infotxt::texte_simple(const std::string& notice) {
  std::string out;
  std::istringstream mots(notice);
  std::string m;
  while (mots >> m) {
    if (txt::starts_with(m, "#LF-")) {
      const int n = static_cast<int>(txt::val(m.substr(4)));
      for (int k = 0; k < n; ++k) out += "\r\n";
      continue;
    }
    // Must come after the line-feed test, since "#LF-2#" also starts and ends with "#" and would
    // be dropped here. A lone "#" is kept as text.
    if (m.size() > 1 && m.front() == '#' && m.back() == '#') continue;
    if (!out.empty() && out.back() != '\n') out += ' ';
    out += m;
  }
  return out;
}

// The measuring function, built on first use and kept: it gives the width of a text and the height
// of a line in a font. The height is taken from "Ag" whatever the word, so words of one font on a
// line get equal heights, and an empty text still gives the line height that compose needs for a
// jump.
infotxt::Mesure& infotxt::mesure() {
  static Mesure m = [](const ui::Font& f, const std::string& texte) -> std::pair<double, double> {
    // Never destroyed: it may outlive the application object at exit.
    static print::Printer* p = new print::Printer(print::kPdfPrinter);
    p->set_font_name(f.name);
    p->set_font_size(f.size);
    p->set_font_bold(f.bold);
    p->set_font_italic(f.italic);
    return {texte.empty() ? 0.0 : p->text_width(texte), p->text_height("Ag")};
  };
  return m;
}

bool infotxt::retire_clignotement(std::string& notice) {
  const size_t p = notice.find("#CLIG#");
  if (p == std::string::npos) return false;
  notice.erase(p, 6);
  return true;
}

// Returns the icon number, or -1 without a mark. Everything up to the end of the 8-character mark
// "#IC-057#" is cut, including any text before it, so the number needs three digits and the blink
// mark has to be looked for first.
int infotxt::retire_icone(std::string& notice) {
  const int p = txt::instr(notice, "#IC-");
  if (p == 0) return -1;
  const int numero = static_cast<int>(txt::val(txt::mid(notice, p + 4, 3)));
  notice = txt::trim(txt::mid(notice, p + 8));
  return numero;
}

// Places the words from left to right from (0, 0), relative to the text area. Marks change the
// current font or colour for the words after them and take no room themselves; size, bold, italic
// and colour hold until another mark changes them, and no mark here ends italic.
std::vector<infotxt::Mot> infotxt::compose(const std::string& notice, int largeur, const ui::Font& police,
                                           ui::Colour couleur) {
  std::vector<Mot> mots;
  ui::Font f = police;
  double x = 0, y = 0;
  auto saut = [&] {
    x = 0;
    // The step down is the line height of the font current at the jump. In "#TA-18# TRES IMPORTANT
    // ! #LF-2# #TA-14#" both steps are therefore of size 18.
    y += mesure()(f, "").second;
  };
  const double limite = largeur - marge_droite;
  // The added blank closes the last word, which the loop would otherwise leave unread.
  std::string reste = notice + " ";
  for (size_t espace = reste.find(' '); espace != std::string::npos; espace = reste.find(' ')) {
    const std::string m = reste.substr(0, espace);
    reste.erase(0, espace + 1);
    const std::string tete = txt::pad_right(txt::left(m, 4), 4);
    const double valeur = txt::val(txt::mid(m, 5));
    if (tete == "#LF-") {
      for (int k = 0; k < static_cast<int>(valeur); ++k) saut();
    } else if (tete == "#TA-") {
      if (valeur > 0) f.size = valeur;
    } else if (tete == "#GRA") {
      f.bold = true;
    } else if (tete == "#NOR") {
      f.bold = false;
    } else if (tete == "#CO-") {
      const int n = static_cast<int>(valeur);
      // Numbers outside 0 to 15 and fractions are ignored and the current colour stays, which
      // keeps the index inside the palette.
      if (n >= 0 && n <= 15 && valeur == n) couleur = palette[n];
    } else if (tete == "#ITA") {
      f.italic = true;
    } else {
      const auto [l, h] = mesure()(f, m);
      if (x + l > limite) saut();
      // An empty word comes from two blanks in a row: it makes no label but still moves x by one
      // blank. Sizes are rounded up so that a label does not cut its word.
      if (!m.empty()) mots.push_back({m, static_cast<int>(x), static_cast<int>(y), static_cast<int>(l + 0.999), static_cast<int>(h + 0.999), f, couleur});
      x += mesure()(f, m + " ").first;
    }
  }
  return mots;
}

void infotxt::imprime(const std::string& notice) {
  // Label 0 is the template and stays; the labels of an earlier text are unloaded from the highest
  // index down.
  for (int i = mot.ubound(); i >= 1; --i) mot.unload(i);
  const std::vector<Mot> mots = compose(notice, zone_largeur, Text1.font(), Text1.fore_colour());
  int i = 0;
  for (const Mot& m : mots) {
    // The text area clips: a word below its bottom is not seen.
    if (m.y + m.hauteur > zone_hauteur) break;
    ui::Label& l = mot.load(++i);
    l.move(zone_gauche + m.x, zone_haut + m.y, m.largeur + 15, m.hauteur);
    l.set_font(m.police);
    l.set_fore_colour(m.couleur);
    l.set_caption(m.texte);
    l.set_visible(true);
    l.zorder(0);
  }
}

void infotxt::ouvre(const std::string& adresse, bool aide) {
  const std::string a = txt::trim(adresse);
  // Recorded before the launch, so the form's answer holds the address even when the page could
  // not be opened.
  adresse_ouverte_ = a;
  const CAISSE::Lancement r = aide ? CAISSE::ouvre_aide_en_ligne("00001") : CAISSE::ouvre_navigateur(a);
  if (r.ok) return;
  boite_message::message(r.message.empty() ? "Impossible d'ouvrir la page demandée." : r.message);
}

// Prepares the whole window from g.texte_travail. The controls are created first, since the later
// steps set their captions and read the font and colour of Text1.
void infotxt::load() {
  apply(kControlsInfotxt);
  std::string code, argument, lien;
  decoupe(g.texte_travail, code, argument);
  std::string texte = notice(code, argument, lien);
  // Without the message file, the start-up's data-folder notice still says what is wrong.
  if (texte.empty()) texte = message(code);
  Label2.set_caption(argument);
  Image1.set_visible(code == "998");
  // The blink mark is taken out before retire_icone, which cuts whatever precedes the icon mark.
  // The interval of 1000 makes Timer1 show and hide Image3 in turn.
  if (retire_clignotement(texte)) Timer1.set_interval(1000);
  if (!lien.empty()) {
    // Skips the 4 characters "nnn|"; what remains is cut at its first bar into the visible caption
    // and the address kept in Label5. Without a bar it is all caption.
    const std::string suite = txt::mid(lien, 5);
    const int barre = txt::instr(suite, "|");
    Label3.set_caption(barre > 0 ? txt::left(suite, barre - 1) : suite);
    Label5.set_caption(barre > 0 ? txt::mid(suite, barre + 1) : "");
    Label3.set_visible(true);
    Image2.set_visible(true);
  }
  move(0, 0, 15360, 11070);
  gesecra::plein_ecran(*this);
  X_CAIS_22::place_cadre_habillage(*this);
  if (const int numero = retire_icone(texte); numero >= 0) {
    const pic::Picture p = images::charge_image(images::nom_image_numerotee(numero));
    if (!p.empty()) {
      Image3.set_picture(p);
      // The form counts 15 units to a pixel: a picture 48 pixels wide becomes 720 units and starts
      // at 1700 - 360 = 1340, centred on centre_icone.
      Image3.move(centre_icone - p.width() * 15 / 2, 900, p.width() * 15, p.height() * 15);
    }
    Image3.set_visible(true);
  }
  Image4.set_picture(icone("help-browser.png"));
  Image2.set_picture(icone("web-browser.png"));
  if (Image1.visible()) Image1.set_picture(icone("system-lock-screen.png"));
  imprime(texte);
  adresse_ouverte_.clear();
}
