/*
 * Builds the letterhead editor from a constant control table, fills it from the form95_donnees
 * functions and hands the edited values back to them. The eight Etiquette1 labels are themselves
 * the working copy of the header lines: text, place, size and style are read from them when
 * saving. The font name is the exception and is kept in g.polices_entete, because a label may be
 * showing a substitute. g.ligne_entete_choisie says which label the font, size, style and
 * direction controls act on, so it has to be right before any of them is used. Saving the header
 * lines comes first both in closing and in the test print.
 */
#include "common/documents/form95.h"

#include <cmath>
#include <string_view>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/documents/entete_document.h"
#include "common/documents/form95_donnees.h"
#include "common/framework/FORM31.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/images.h"
#include "common/framework/images_ressources.h"
#include "common/peripherals/icc.h"
#include "common/startup/CAISSE_demarrage.h"
#include "common/stores/CAIS_INI.h"
#include "platform/picture/picture.h"
#include "platform/print/printer.h"
#include "platform/sys/sys.h"

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;
namespace donnees = form95_donnees;

constexpr int kApercuX = 240, kApercuY = 870;  // the preview's corner on the form
constexpr int kCellulePave = 585;               // the direction pad's 3 x 3 cells
// A picture larger than either limit is scaled by apercu_fichier; the table gives llogo the same
// size to start with.
constexpr int kVignetteL = 3195, kVignetteH = 1935;

constexpr const char* kConsigneForm95 =
    "Cliquez deux fois sur la ligne d'entête pour la modifier dans la zone de texte et appuyez sur (Entrée) "
    "pour valider. Choisissez ensuite les critères (police, taille,...)";
// Written with a period, because choix_taille and affiche_criteres_ligne turn the entries back
// into numbers with txt::val.
constexpr std::string_view kTailles[] = {"6", "8.25", "9.75", "12", "14", "18", "24", "36", "48"};

constexpr ui::Style kFaceForm95{.visible = false, .stretch = true};
constexpr ui::Style kLegendeForm95{.visible = false, .alignment = ui::vbCenter, .transparent = true};
constexpr ui::Style kLigneForm95{.transparent = true};
constexpr ui::Style kCache{.visible = false};

// The fixed controls only; the header labels, the preview logo and the buttons are computed in
// kTableForm95. Picture2 is hidden at X 20000, outside the 15360-wide form: it serves to load a
// picture and learn its size. Check1 and Label5 are hidden too and hold the logo's print flag and
// file name.
constexpr ControlDef kControlesForm95[] = {
    {"Label3", 0, Kind::label, 240, 210, 10695, 315, "Entête et lignes de fin de facture", {"Arial", 12, true}},
    {"Picture1", 0, Kind::picture_box, kApercuX, kApercuY, 10695, 3675, "", {}, "",
     {.back = ui::colour_window, .border_style = 1}},
    {"Label2", 0, Kind::label, 210, 5160, 2500, 255, "Zone de texte"},
    {"tx1", 0, Kind::text_box, 210, 5460, 6105, 405, "", {"Arial", 9.75}, "", kCache},
    {"Label2", 1, Kind::label, 6510, 5160, 2500, 255, "Police"},
    {"Lde1", 0, Kind::combo_box, 6510, 5460, 2715, 405, "", {"Arial", 9.75}, "", {.sorted = true}},
    {"Label2", 2, Kind::label, 9420, 5160, 1455, 255, "Taille"},
    {"lde2", 0, Kind::combo_box, 9420, 5460, 1455, 405, "", {"Arial", 9.75}},
    {"Option1", 0, Kind::check_box, 5880, 6210, 1635, 300, "Gras"},
    {"Option2", 0, Kind::check_box, 5880, 6630, 1635, 300, "Italique"},
    {"Option3", 0, Kind::check_box, 5880, 7050, 1635, 300, "Souligné"},
    {"Label1", 0, Kind::label, 210, 6150, 5325, 1365, "", {"Arial", 9.75}, "", {.word_wrap = true}},
    {"depla", 0, Kind::picture_box, 9120, 6090, 1755, 1740, "", {}, "", {.stretch = true}},
    {"Label2", 3, Kind::label, 240, 8280, 10695, 315, "Lignes de fin de facture pour les factures autres que tickets",
     {"Arial", 9.75, true}},
    {"Text1", 0, Kind::text_box, 240, 8910, 6825, 360, "", {"Arial", 9.75}},
    {"Text1", 1, Kind::text_box, 240, 9270, 6825, 360, "", {"Arial", 9.75}},
    {"Text1", 2, Kind::text_box, 240, 9630, 6825, 360, "", {"Arial", 9.75}},
    {"Text1", 3, Kind::text_box, 240, 9990, 6825, 360, "", {"Arial", 9.75}},
    {"Frame1", 0, Kind::frame, 11160, 210, 3915, 10410, "Logo"},
    {"Drive1", 0, Kind::combo_box, 11370, 930, 3495, 375},
    {"Dir1", 0, Kind::dir_list, 11370, 1410, 3495, 1230},
    {"File1", 0, Kind::file_list, 11370, 2730, 3465, 1875},
    {"Shape1", 0, Kind::shape, 11400, 4770, 3435, 2175},
    {"llogo", 0, Kind::image, 11520, 4920, kVignetteL, kVignetteH, "", {}, "", {.stretch = true}},
    {"Label6", 0, Kind::label, 11430, 7080, 2175, 1335,
     "Sélectionnez le logo,  déplacez le et adaptez la taille dans les zones ci-dessous et cliquez sur visu", {}, "",
     {.word_wrap = true}},
    {"Label4", 0, Kind::label, 11430, 8670, 2175, 300, " Impression du logo"},
    {"oui", 0, Kind::image, 13680, 8670, 300, 300, "", {}, "", {.stretch = true}},
    {"Check1", 0, Kind::check_box, 14100, 8670, 300, 300, "", {}, "", kCache},
    {"Label4", 1, Kind::label, 11430, 9090, 2175, 300, "  Position X en mm"},
    {"Textx", 0, Kind::text_box, 13680, 9090, 1125, 345},
    {"Label4", 2, Kind::label, 11430, 9450, 2175, 300, "  Position Y"},
    {"TextY", 0, Kind::text_box, 13680, 9450, 1125, 345},
    {"Label4", 3, Kind::label, 11430, 9810, 2175, 300, "  Largeur "},
    {"Textl", 0, Kind::text_box, 13680, 9810, 1125, 345},
    {"Label4", 4, Kind::label, 11430, 10170, 2175, 300, "  Hauteur"},
    {"Texth", 0, Kind::text_box, 13680, 10170, 1125, 345},
    {"Label5", 0, Kind::label, 11430, 600, 2175, 255, "", {}, "", kCache},
    {"Picture2", 0, Kind::picture_box, 20000, 0, 100, 100, "", {}, "", kCache},
};

// The four buttons: face, icon and caption, the icon 300 and the caption 690 twips down the face.
constexpr int kBoutonsForm95[4][2] = {{9810, 9500}, {8610, 9500}, {7440, 9500}, {13770, 7260}};

// The array size is the fixed controls plus 8 labels, 1 logo and 4 buttons of 3 controls. It must
// follow any change to the loops below: one entry too many stops the compilation, one too few
// leaves an empty definition at the end.
constexpr auto kTableForm95 = [] {
  std::array<ControlDef, std::size(kControlesForm95) + 8 + 1 + 12> t{};
  size_t i = 0;
  for (const auto& d : kControlesForm95) t[i++] = d;
  // The same default places as repositionne_lignes, here in form coordinates: label 3 has its top
  // at 870 + 100 + 750 = 1720. charge_lignes_entete then moves the labels to their stored places.
  for (int k = 0; k < 8; ++k)
    t[i++] = {"Etiquette1", k, Kind::label, kApercuX + 500, kApercuY + 100 + 250 * k, 240, 240, "", {"Arial", 8}, "",
              kLigneForm95};
  t[i++] = {"plogo", 0, Kind::image, kApercuX + 570, kApercuY + 570, 2280, 1140, "", {}, "", {.visible = false, .stretch = true}};
  for (int b = 0; b < 4; ++b) {
    const int x = kBoutonsForm95[b][0], y = kBoutonsForm95[b][1];
    t[i++] = {"bt_prog", b, Kind::image, x, y, 1095, 1095, "", {}, "", kFaceForm95};
    t[i++] = {"im_prog", b, Kind::image, x + 300, y + 90, 495, 495, "", {}, "", kFaceForm95};
    t[i++] = {"li_prog", b, Kind::label, x + 30, y + 690, 1035, 255, "", {"Arial", 9.75, true}, "", kLegendeForm95};
  }
  return t;
}();

// Whether a font name stands for a family the printer has (its own name or the one it maps to).
bool police_connue(const std::string& nom) {
  // A blank name is refused before any lookup, so a line stored without a font gets the callers'
  // substitute.
  if (txt::trim(nom).empty()) return false;
  const std::string famille = pic::installed_font(nom);
  for (const std::string& f : print::current().fonts())
    if (txt::iequals(f, nom) || txt::iequals(f, famille)) return true;
  return false;
}

// Text of a life-size label measured as the printer draws it.
print::Printer& mesureur() {
  // A separate printer, created on first use and kept, so that measuring a label never changes the
  // font settings of print::current().
  static print::Printer p(print::kPdfPrinter);
  return p;
}

}  // namespace

form95::form95() : ui::Form("form95") {
  set_caption("Paramètrage de l'entête des documents A4/B5");
  move(left(), top(), 15360, 10650);
  apply(kTableForm95);

  auto bouton = [this](int i) {
    switch (i) {
      case 0: valide_et_ferme(); break;
      case 1: imprime_essai(); break;
      case 2: repositionne_lignes(); break;
      case 3: copie_logo(); break;
      default: break;
    }
  };
  // A button's face and caption share one handler, and the control index selects the action.
  bt_prog.on_click = bouton;
  li_prog.on_click = bouton;
  Etiquette1.on_click = [this](int i) { selectionne(i); };
  Etiquette1.on_dbl_click = [this](int i) { edite(i); };
  tx1.on_key_down = [this](int& k, int) {
    if (k == ui::vbKeyReturn) valide_texte();
  };
  tx1.on_lost_focus = [this] {
    // valide_texte hides the box, so this test keeps a later loss of focus from applying the same
    // text a second time.
    if (tx1.visible()) valide_texte();
  };
  Lde1.on_click = [this] { choix_police(); };
  lde2.on_click = [this] { choix_taille(); };
  Option1.on_click = [this] { Etiquette1[g.ligne_entete_choisie].set_font_bold(Option1.value() == ui::vbChecked); ajuste(Etiquette1[g.ligne_entete_choisie]); };
  Option2.on_click = [this] { Etiquette1[g.ligne_entete_choisie].set_font_italic(Option2.value() == ui::vbChecked); ajuste(Etiquette1[g.ligne_entete_choisie]); };
  // Underline is set through a copy of the whole font. No ajuste follows, as it measures with
  // name, size, bold and italic only.
  Option3.on_click = [this] {
    ui::Label& l = Etiquette1[g.ligne_entete_choisie];
    ui::Font f = l.font();
    f.underline = Option3.value() == ui::vbChecked;
    l.set_font(f);
  };
  depla.on_mouse_down = [this](const ui::MouseArgs& m) { deplace(m.x, m.y); };
  // Drive, folder and file lists form a chain: each change sets the path of the next one.
  Drive1.on_change = [this] { Dir1.set_path(Drive1.drive()); };
  Dir1.on_change = [this] { File1.set_path(Dir1.path()); };
  File1.on_click = [this] { apercu_fichier(); };
  // The visible image stands in for the hidden Check1, which holds the state; affiche_oui then
  // brings the image and the preview logo into line with it.
  oui.on_click = [this] {
    Check1.set_value(Check1.value() == ui::vbChecked ? ui::vbUnchecked : ui::vbChecked);
    affiche_oui();
  };
  for (ui::TextBox* b : {&Textx, &TextY, &Textl, &Texth}) {
    // Selects the whole content so that typing replaces it; a checked value such as "210.00" is
    // well under 10 characters.
    b->on_got_focus = [b] {
      b->set_sel_start(0);
      b->set_sel_length(10);
    };
    // Return only redraws the logo from the text as typed. The range check comes with the loss of
    // focus, and again in valide_et_ferme.
    b->on_key_down = [this](int& k, int) {
      if (k == ui::vbKeyReturn) charge_logo();
    };
    b->on_lost_focus = [this, b] { verifie_boite(*b); };
  }
}

// The inverse of place_ligne: with the preview at 240, a label at 740 gives 500. Stored places are
// therefore independent of where the preview sits on the form.
int form95::x_ligne(int i) const { return Etiquette1[i].left() - Picture1.left(); }
int form95::y_ligne(int i) const { return Etiquette1[i].top() - Picture1.top(); }

void form95::place_ligne(int i, int x, int y) { Etiquette1[i].move(Picture1.left() + x, Picture1.top() + y); }

// Must be called after any change of text, font name, size, bold or italic, since nothing here
// resizes a label by itself.
void form95::ajuste(ui::Label& l) {
  print::Printer& p = mesureur();
  const ui::Font& f = l.font();
  p.set_font_name(f.name);
  p.set_font_size(f.size);
  p.set_font_bold(f.bold);
  p.set_font_italic(f.italic);
  // An empty line is measured as one space, which leaves it a height and a width to be clicked on.
  const std::string texte = l.caption().empty() ? " " : l.caption();
  // Rounded up, with 30 twips to spare in width: a text 1200.4 wide gets 1231.
  l.move(l.left(), l.top(), static_cast<int>(std::ceil(p.text_width(texte))) + 30,
         static_cast<int>(std::ceil(p.text_height(texte))));
}

void form95::load() {
  etape([&] { FORM31::centre_fenetre(*this); });
  etape([&] {
    bouton_prog::affiche_bouton_prog(*this, "000:108:Fin");
    bouton_prog::affiche_bouton_prog(*this, "001:099:Imprime");
    bouton_prog::affiche_bouton_prog(*this, "002:049:Outils");
    bouton_prog::affiche_bouton_prog(*this, "003:051:Visu");
  });
  etape([&] { depla.set_picture(images::charge_image(images::nom_image_numerotee(122))); });
  Label1.set_caption(kConsigneForm95);

  // A failure is reported but does not stop the loading: the form still opens, and the steps below
  // still run.
  if (!donnees::ouvre())
    boite_message::message("Le fichier des entêtes de documents ne peut pas être ouvert : " +
                           GESENTE::erreur_entete());

  // Both lists must be filled before affiche_criteres_ligne, which looks up the chosen line's font
  // and size in them.
  Lde1.clear();
  lde2.clear();
  for (std::string_view t : kTailles) lde2.add_item(t);
  etape([&] {
    for (const std::string& f : print::current().fonts()) Lde1.add_item(f);
  });

  etape([&] { charge_lignes_entete(); });
  // One click on the direction pad moves a line by 60 twips, a little over a millimetre at 57
  // twips each.
  g.pas_deplacement = 60;
  for (int i = 0; i < 8; ++i) Etiquette1[i].set_border_style(0);
  g.ligne_entete_choisie = 0;
  Etiquette1[0].set_border_style(1);
  etape([&] { affiche_criteres_ligne(); });

  etape([&] {
    const auto fins = donnees::lit_lignes_fin();
    for (int k = 0; k < 4; ++k) Text1[k].set_text(fins[size_t(k)]);
  });

  // Label5 carries the logo's file name until valide_et_ferme saves it; when it is blank the
  // preview logo gets an empty picture.
  Label5.set_caption(txt::trim(CAIS_INI::lit_parametre(2631)));
  plogo.set_picture(Label5.caption().empty() ? pic::Picture() : images_ressources::image("logof"));
  // g.logo_document holds the print flag at 0, then X, Y, width and height in twips: 570 is shown
  // as "10.00".
  TextY.set_text(donnees::texte_mm(g.logo_document[2] / double(donnees::kTwipsParMm)));
  Textx.set_text(donnees::texte_mm(g.logo_document[1] / double(donnees::kTwipsParMm)));
  Textl.set_text(donnees::texte_mm(g.logo_document[3] / double(donnees::kTwipsParMm)));
  Texth.set_text(donnees::texte_mm(g.logo_document[4] / double(donnees::kTwipsParMm)));
  Check1.set_value(g.logo_document[0] == 1 ? ui::vbChecked : ui::vbUnchecked);
  affiche_oui();

  etape([&] {
    Drive1.refresh();
    Dir1.set_path(sys::special_folder(sys::SpecialFolder::documents));
    File1.set_pattern("*.jpg;*.gif;*.bmp");
    File1.set_path(Dir1.path());
  });
}

void form95::charge_lignes_entete() {
  const auto lignes = donnees::lit_lignes();
  for (int i = 0; i < 8; ++i) {
    const donnees::LigneEntete& l = lignes[size_t(i)];
    ui::Label& e = Etiquette1[i];
    e.set_caption(l.texte);
    place_ligne(i, l.x, l.y);
    e.set_font({police_connue(l.police) ? l.police : "Arial", l.taille > 0 ? l.taille : 8, l.gras, l.italique,
                l.souligne});
    // The stored name is kept even when the label falls back to Arial, so saving on a machine that
    // lacks the font does not replace it.
    g.polices_entete[size_t(i)] = l.police;
    ajuste(e);
  }
}

void form95::affiche_criteres_ligne() {
  const int i = g.ligne_entete_choisie;
  const ui::Label& e = Etiquette1[i];
  // Compared with the stored name, not with the label's font, which may be the Arial substitute.
  for (int k = 0; k < Lde1.list_count(); ++k)
    if (Lde1.list(k) == g.polices_entete[size_t(i)]) {
      Lde1.pick(k);
      break;
    }
  // The text is set first so that a size absent from the list, such as 10, is shown too; the loop
  // then picks the matching entry if there is one.
  lde2.set_text(txt::str(e.font().size));
  for (int k = 0; k < lde2.list_count(); ++k)
    if (txt::val(lde2.list(k)) == e.font().size) {
      lde2.pick(k);
      break;
    }
  Option1.set_value(e.font().bold ? ui::vbChecked : ui::vbUnchecked);
  Option2.set_value(e.font().italic ? ui::vbChecked : ui::vbUnchecked);
  Option3.set_value(e.font().underline ? ui::vbChecked : ui::vbUnchecked);
}

void form95::selectionne(int i) {
  // The old border has to go before the index changes, otherwise two lines would look selected.
  Etiquette1[g.ligne_entete_choisie].set_border_style(0);
  g.ligne_entete_choisie = i;
  Etiquette1[i].set_border_style(1);
  affiche_criteres_ligne();
}

void form95::edite(int i) {
  selectionne(i);
  tx1.set_text(Etiquette1[i].caption());
  tx1.set_visible(true);
  tx1.set_focus();
}

void form95::valide_texte() {
  ui::Label& e = Etiquette1[g.ligne_entete_choisie];
  e.set_caption(tx1.text());
  ajuste(e);
  tx1.set_visible(false);
  affiche_criteres_ligne();
}

void form95::choix_police() {
  const int i = g.ligne_entete_choisie;
  if (Lde1.list_index() < 0) return;
  const std::string nom = Lde1.list(Lde1.list_index());
  // The chosen name is recorded as it is, and that is what gets saved; the substitute only affects
  // the label's display.
  g.polices_entete[size_t(i)] = nom;
  Etiquette1[i].set_font_name(police_connue(nom) ? nom : "Roman");
  ajuste(Etiquette1[i]);
}

void form95::choix_taille() {
  if (lde2.list_index() < 0) return;
  const double t = txt::val(lde2.list(lde2.list_index()));
  if (t <= 0) return;
  Etiquette1[g.ligne_entete_choisie].set_font_size(t);
  ajuste(Etiquette1[g.ligne_entete_choisie]);
}

void form95::deplace(int x, int y) {
  // Each axis is cut at 585 and 1170: a click at x 300 gives -1, 700 gives 0 and 1300 gives 1. The
  // corner cells move the line along both axes, and the centre cell leaves it in place.
  auto sens = [](int v) { return v < kCellulePave ? -1 : v < 2 * kCellulePave ? 0 : 1; };
  ui::Label& e = Etiquette1[g.ligne_entete_choisie];
  e.move(e.left() + sens(x) * g.pas_deplacement, e.top() + sens(y) * g.pas_deplacement);
}

void form95::repositionne_lignes() {
  boite_message::message("Confirmez le repositionnement des zones de texte ?", 4);
  // Any answer but 6 leaves the lines where they are. Texts and styles are untouched in both
  // cases, and nothing is written to the store here.
  if (g.msg_reponse != 6) return;
  for (int i = 0; i < 8; ++i) place_ligne(i, 500, 100 + 250 * i);
}

void form95::apercu_fichier() {
  if (File1.list_index() < 0) return;
  etape([&] {
    // With automatic sizing the control takes the picture's own size on loading, which is read
    // just below and again by copie_logo.
    Picture2.set_auto_size(true);
    if (!Picture2.load_picture(File1.path() + "/" + File1.file_name())) return;
    const double w = Picture2.width(), h = Picture2.height();
    double l = w, t = h;
    if (h > kVignetteH || w > kVignetteL) {
      // The longer side is set to its limit and the other follows in proportion: 6390 x 2000
      // becomes 3195 x 1000.
      if (w > h) l = kVignetteL, t = kVignetteL * h / w;
      else t = kVignetteH, l = kVignetteH * w / h;
    }
    llogo.set_picture(Picture2.picture());
    llogo.move(static_cast<int>(Frame1.left() + 2000 - l / 2), llogo.top(), static_cast<int>(l), static_cast<int>(t));
    Shape1.set_height(static_cast<int>(t) + 240);
  });
}

void form95::copie_logo() {
  if (File1.list_index() < 0) return;
  // Run first because it loads the selected file into Picture2, whose width and height give the
  // logo's size further down.
  apercu_fichier();
  const auto nom = donnees::copie_logo(File1.path() + "/" + File1.file_name());
  if (!nom) {
    boite_message::message("Le logo n'a pas pu être copié dans le dossier des données.");
    return;
  }
  // The picture file is already copied at this point, but its name and size reach the parameters
  // only through valide_et_ferme.
  Label5.set_caption(*nom);
  Textl.set_text(donnees::texte_mm(Picture2.width() / double(donnees::kTwipsParMm)));
  Texth.set_text(donnees::texte_mm(Picture2.height() / double(donnees::kTwipsParMm)));
  etape([&] { plogo.load_picture(recfile::resolve(fichier_donnees(*nom))); });
  charge_logo();
}

void form95::verifie_boite(ui::TextBox& boite) {
  // The box is recognised by its address, to choose the default: "250" typed in Textx becomes
  // "10.00", in Textl "40.00", while "12.5" is merely rewritten as "12.50".
  const bool place = &boite == &Textx || &boite == &TextY;
  boite.set_text(donnees::texte_mm(donnees::mm_controle(boite.text(), place ? 10 : 40)));
  charge_logo();
}

void form95::affiche_oui() {
  const bool imprime = Check1.value() == ui::vbChecked;
  etape([&] { oui.set_picture(ressources().oui[imprime ? 1 : 0].picture()); });
  plogo.set_visible(imprime);
  charge_logo();
}

void form95::charge_logo() {
  if (Check1.value() != ui::vbChecked) {
    plogo.set_visible(false);
    return;
  }
  // Whole twips, the fraction dropped: 12.55 mm gives 715.
  auto twips = [](const ui::TextBox& b) { return static_cast<int>(txt::val(b.text()) * donnees::kTwipsParMm); };
  plogo.move(Picture1.left() + twips(Textx), Picture1.top() + twips(TextY), twips(Textl), twips(Texth));
  plogo.set_visible(true);
}

bool form95::enregistre_lignes_entete() {
  std::array<donnees::LigneEntete, 8> lignes;
  for (int i = 0; i < 8; ++i) {
    const ui::Label& e = Etiquette1[i];
    const ui::Font& f = e.font();
    // Places are saved relative to the preview, and the font name comes from g.polices_entete,
    // since the label may be drawn in a substitute.
    lignes[size_t(i)] = {e.caption(), x_ligne(i), y_ligne(i), f.bold, f.italic, f.underline, f.size,
                         g.polices_entete[size_t(i)]};
  }
  if (donnees::enregistre_lignes(lignes)) return true;
  boite_message::message("Les lignes d'entête n'ont pas pu être enregistrées : " + GESENTE::erreur_entete());
  return false;
}

void form95::valide_et_ferme() {
  // The boxes are brought back into range before anything is saved, so enregistre_logo receives
  // only values from 0 to 210.
  for (ui::TextBox* b : {&Textx, &TextY, &Textl, &Texth}) verifie_boite(*b);
  if (!enregistre_lignes_entete()) return;
  std::array<std::string, 4> fins;
  for (int k = 0; k < 4; ++k) fins[size_t(k)] = Text1[k].text();
  const donnees::Logo logo{Check1.value() == ui::vbChecked, Label5.caption(), txt::val(Textx.text()),
                           txt::val(TextY.text()), txt::val(Textl.text()), txt::val(Texth.text())};
  // The logo is not written when the end lines fail. After any failure the form stays open with
  // its values, so the user can try again.
  if (!donnees::enregistre_lignes_fin(fins) || !donnees::enregistre_logo(logo)) {
    boite_message::message("L'entête des documents n'a pas pu être enregistré entièrement.");
    return;
  }
  CAISSE::charge_logo_ticket();
  unload();
}

void form95::imprime_essai() {
  // Saved first because the loop prints what lit_lignes reads back from the store, not what the
  // labels hold.
  if (!enregistre_lignes_entete()) return;
  print::Printer& p = print::current();
  for (const donnees::LigneEntete& l : donnees::lit_lignes()) {
    if (l.texte.empty()) continue;
    p.set_current_x(l.x);
    p.set_current_y(l.y);
    // The same substitutes as in charge_lignes_entete, Arial and size 8, so that paper and preview
    // agree.
    p.set_font_name(police_connue(l.police) ? l.police : "Arial");
    p.set_font_size(l.taille > 0 ? l.taille : 8);
    p.set_font_bold(l.gras);
    p.set_font_italic(l.italique);
    p.set_font_underline(l.souligne);
    p.print(l.texte);
  }
  if (!p.end_doc()) boite_message::message(p.error());
}
