/*
 * Shows what is about to be restored and runs the restore when asked. load creates the archive
 * object, fills the rows from the g.zip_restau_ globals and blocks the button when the target
 * folder is refused. Command5_Click then checks for open programs, resolves the folders again,
 * restores and reports. An open program leaves the screen in place for another try; any other
 * outcome, like "Quitter", goes through termine, which posts the end message, frees the archive
 * object and unloads.
 */
#include "backup/tolv02/qzizipf2.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "backup/tolv02/erreur_zip.h"
#include "backup/tolv02/form97.h"
#include "backup/tolv02/restauration.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/Module8.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/stores/dossiers.h"
#include "common/stores/inter_logg.h"
#include "platform/sys/sys.h"

namespace tolv02 {

namespace {

using ui::Kind;

constexpr ui::FontDef kArial12Qzizipf2{"Arial", 12};
constexpr ui::FontDef kArial975Qzizipf2{"Arial", 9.75};
constexpr ui::Colour kOrangeClair = ui::rgb(255, 224, 192);
constexpr ui::Colour kBlancQzizipf2 = ui::rgb(255, 255, 255);
constexpr ui::Style kTeteQzizipf2{.back = kOrangeClair, .alignment = ui::vbCenter, .border_style = 1};
constexpr ui::Style kValeurQzizipf2{.back = kBlancQzizipf2, .alignment = ui::vbCenter, .border_style = 1};

// Each orange heading sits above the white value that load fills in. List1 and Label2 stay hidden
// and only hold data: the archives found, and the latest status text of the archive object.
constexpr ui::ControlDef kControlsQzizipf2[] = {
    {"ccb", 0, Kind::image, 0, 0, 480, 480, "", {}, "", {.stretch = false}},
    {"ccb", 1, Kind::image, 0, 0, 480, 480, "", {}, "", {.stretch = false}},
    {"ccb", 2, Kind::image, 0, 0, 480, 480, "", {}, "", {.stretch = false}},
    {"ccb", 3, Kind::image, 0, 0, 480, 480, "", {}, "", {.stretch = false}},
    {"ccb", 4, Kind::image, 0, 0, 480, 480, "", {}, "", {.stretch = true}},
    {"ccb", 5, Kind::image, 0, 0, 480, 480, "", {}, "", {.stretch = true}},
    {"ccb", 6, Kind::image, 0, 0, 480, 480, "", {}, "", {.stretch = true}},
    {"ccb", 7, Kind::image, 0, 0, 480, 480, "", {}, "", {.stretch = true}},
    {"Label11", 0, Kind::label, 450, 570, 8385, 375, "Raison de la Restauration", kArial12Qzizipf2, "", kTeteQzizipf2},
    {"Label12", 0, Kind::label, 450, 960, 8385, 375, "", kArial12Qzizipf2, "", kValeurQzizipf2},
    {"Label13", 0, Kind::label, 450, 1470, 8385, 375, "Répertoire ou se trouve le fichier", kArial12Qzizipf2, "",
     kTeteQzizipf2},
    {"Label14", 0, Kind::label, 450, 1860, 8385, 375, "", kArial12Qzizipf2, "", kValeurQzizipf2},
    {"Label15", 0, Kind::label, 450, 2370, 8385, 375, "Nom du fichier à restaurer", kArial12Qzizipf2, "",
     kTeteQzizipf2},
    {"Label16", 0, Kind::label, 450, 2760, 8385, 375, "", kArial12Qzizipf2, "", kValeurQzizipf2},
    {"Label17", 0, Kind::label, 450, 3300, 8385, 375, "Répertoire de décompression", kArial12Qzizipf2, "",
     kTeteQzizipf2},
    {"Label18", 0, Kind::label, 450, 3690, 8385, 375, "", kArial12Qzizipf2, "", kValeurQzizipf2},
    {"Label19", 0, Kind::label, 450, 4410, 8385, 375, "Restauration sur repertoire actuel Impossible",
     {"Arial", 12, true}, "",
     {.visible = false, .fore = kBlancQzizipf2, .back = ui::rgb(255, 0, 0), .alignment = ui::vbCenter,
      .border_style = 1}},
    {"Command5", 0, Kind::button, 450, 5820, 6975, 1125, "Restaurer", kArial975Qzizipf2, "",
     {.back = kBlancQzizipf2, .tooltip = "Restauration des Fichiers"}},
    {"Command2", 0, Kind::button, 7590, 5820, 1275, 1125, "Quitter", kArial975Qzizipf2, "", {.back = kBlancQzizipf2}},
    {"Shape1", 0, Kind::shape, 450, 7200, 8415, 675, "", {}, "",
     {.shape = ui::vbShapeRoundedRectangle, .fill_colour = kOrangeClair, .border_colour = ui::rgb(255, 128, 0)}},
    {"Label3", 0, Kind::label, 630, 7350, 7965, 405, "", {"Arial", 15.75}, "",
     {.alignment = ui::vbCenter, .transparent = true}},
    {"List1", 0, Kind::list_box, 0, 0, 0, 0, "", {}, "", {.visible = false}},
    {"Label2", 0, Kind::label, 0, 0, 0, 0, "", {}, "", {.visible = false}},
};

}  // namespace

qzizipf2::qzizipf2() : Form("qzizipf2") {
  set_border_style(0);
  set_width(9390);
  set_height(8355);
  set_back_colour(kBlancQzizipf2);
  apply(kControlsQzizipf2);
  Command5.on_click = [this] { Command5_Click(); };
  Command2.on_click = [this] { Command2_Click(); };
  List1.on_click = [this] { List1_Click(); };
}

qzizipf2::~qzizipf2() = default;

void qzizipf2::load() {
  set_caption(titre);
  // The archive object lives only while the screen is loaded. Its Status callback captures this
  // form, which owns the object, so the callback cannot outlive what it writes to.
  MonZip = std::make_unique<clsZip>();
  MonZip->Status = [this](const std::string& t) { Label2.set_caption(t); };
  MonZip->ZipError = [](int n, const std::string& t, bool&) { montre_erreur_zip(n, t); };
  MonZip->OuvreProgression = [](long etapes) { Module8::ouvre_barre_progression_simple(etapes); };
  MonZip->AvanceProgression = [] { Module8::avance_barre_progression_simple(); };
  // Runs before the widening because it fills Label14, one of the texts measured there.
  liste_archives();
  Command5.set_picture(images::icone_bouton(94));
  Command2.set_picture(images::icone_bouton(60));
  Label12.set_caption(g.zip_restau_raison);
  Label16.set_caption(g.zip_restau_fichier);
  Label18.set_caption(g.zip_restau_dossier);
  const std::string decompression = dossiers::dossier_distant(g.zip_restau_dossier);
  // A target folder that cannot be reached is let through here, since the red line would give the
  // wrong reason; Command5_Click explains that case in its own message.
  if (!decompression.empty() && restauration::refusee(g.chemin_programme, decompression)) {
    Command5.set_enabled(false);
    Label19.set_visible(true);
  }
  // The order matters: the captions must be set before they are measured, the frame needs the
  // final width, and centring needs the final size.
  elargit_aux_textes();
  X_CAIS_22::place_cadre_habillage(*this);
  gesecra::centre_premier_plan(*this);
}

// The rows widen together for the longest of their texts (a folder's or an archive's path) to
// show on one line, up to the screen's width; the buttons and the strip below follow.
void qzizipf2::elargit_aux_textes() {
  // Measured a little wider than drawn, as a window scaled to a screen draws its font.
  constexpr int jeu = 150;
  constexpr double echelle = 1.08;
  const int avant = Label12.width();
  int besoin = avant;
  // The current width is the minimum and the longest text decides. A text measured at 8000 needs
  // 8640 once scaled, 8790 with the margin, so rows of 8385 grow by 405.
  for (const ui::Label* l : {&Label12, &Label14, &Label16, &Label18})
    besoin = std::max(besoin, static_cast<int>(std::ceil(echelle * ui::text_width(l->font(), l->caption()))) + jeu);
  // The limit leaves 600 of the screen free around the whole window. On a screen 15360 wide, with
  // the window at 9390 and the rows at 8385, the rows may reach 15360 - 600 - 1005 = 13755.
  const int dx = std::min(besoin, ui::host().screen_width() - 600 - (width() - avant)) - avant;
  // Rows that already fit are left alone, and a narrow screen never makes them shrink.
  if (dx <= 0) return;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Label11, &Label12, &Label13, &Label14, &Label15, &Label16,
                                                            &Label17, &Label18, &Label19, &Command5, &Shape1, &Label3})
    c->move(c->left(), c->top(), c->width() + dx, c->height());
  // This button moves without growing, so its gap to the widened restore button stays the same.
  Command2.move(Command2.left() + dx, Command2.top(), Command2.width(), Command2.height());
  move(left(), top(), width() + dx, height());
}

// The folder the restore reads its archive from: line 2 of the request, else (no request) the
// post's archive folder; "" when line 2 names no folder here.
std::string qzizipf2::dossier_source() {
  // A line of blanks counts as no line, so the post's own archive folder is used.
  if (!txt::trim(g.zip_restau_repertoire).empty()) return dossiers::dossier_distant(g.zip_restau_repertoire);
  return g.zip_chemin_archives;
}

void qzizipf2::liste_archives() {
  // The folder the archives are read from, whole, as the restore reads it; the request's line when
  // it names no folder here.
  const std::string source = dossier_source();
  Label14.set_caption(source.empty() ? g.zip_restau_repertoire : source);
  List1.clear();
  if (!source.empty())
    for (const std::string& item : restauration::liste_archives(source)) List1.add_item(item);
  // The button names the archive the request restores, whatever else the folder holds.
  const std::string demandee = txt::trim(g.zip_restau_fichier);
  for (int i = 0; i < List1.list_count(); ++i) {
    // In a list item the file name starts at character 151, after the descriptive text. The
    // comparison ignores case, and the first match is selected.
    if (txt::lcase(txt::mid(List1.list(i), 151)) != txt::lcase(demandee)) continue;
    List1.set_list_index(i);
    List1_Click();
    return;
  }
  // Reached when the folder does not list the requested archive. The button still names it,
  // because the restore takes its file from the request and not from the list.
  if (!demandee.empty()) Command5.set_caption("Restaurer " + demandee);
}

void qzizipf2::List1_Click() {
  if (List1.list_index() < 0) return;
  // Only the first 60 characters, the readable start of the item, go on the button; the file name
  // further along is left out.
  Command5.set_caption("Restaurer la " + txt::trim(txt::left(List1.list(List1.list_index()), 60)));
}

void qzizipf2::Command5_Click() {
  // Returning without termine keeps the screen open, so the user can close the till and press the
  // button again.
  if (sys::instance_running(g.chemin_programme, "Brelun_Caisse")) {
    message("La caisse est ouverte sur ce poste : fermez-la avant de restaurer les données.");
    return;
  }
  const std::string dossier_archive = dossier_source();
  const std::string decompression = dossiers::dossier_distant(g.zip_restau_dossier);
  // The target folder can be asked about its open programs only when it resolves to a path; an
  // empty one goes on to the explanation below.
  if (const std::string ouverts = decompression.empty() ? "" : restauration::programmes_ouverts(decompression);
      !ouverts.empty()) {
    message(ouverts);
    return;
  }
  set_mouse_pointer(ui::vbHourglass);
  Label3.set_caption("Restauration en cours !");
  std::string explication;
  bool restauree = false;
  if (decompression.empty()) {
    explication = "Le répertoire de décompression " + g.zip_restau_dossier +
                  " n'est pas accessible sur ce poste : aucune donnée n'a été restaurée.";
  } else if (dossier_archive.empty()) {
    explication = "Le dossier des sauvegardes " + g.zip_restau_repertoire +
                  " n'est pas accessible sur ce poste : aucune donnée n'a été restaurée.";
  } else {
    // Folder and file name are joined as they are, so the folder must end with a slash, as
    // g.zip_chemin_archives does. `explication` comes back with the reason for a failure or, after
    // a success, with an optional remark.
    restauree = restauration::restaure(*MonZip, dossier_archive + g.zip_restau_fichier, decompression, explication);
  }
  // Done on success and failure alike, before a message waits for the user, so that neither the
  // progress bar nor the hourglass stays behind it.
  Module8::ferme_barre_progression();
  set_mouse_pointer(ui::vbDefault);
  if (restauree) {
    Label3.set_caption("Restauration terminée !");
    // What the folder set aside keeps beyond the archive, said with the end.
    message(explication.empty() ? "Vos données ont été restaurées !"
                                : "Vos données ont été restaurées !\r\n" + explication);
  } else {
    Label3.set_caption("Restauration impossible !");
    message(explication);
  }
  // A failed restore ends the screen too, once its reason has been confirmed; another try needs a
  // new start of the tool.
  termine();
}

void qzizipf2::Command2_Click() { termine(); }

void qzizipf2::termine() {
  // Written before the box is closed on the next line.
  inter_logg::ecrit_message(cle_fin, " ");
  inter_logg::ferme_boite();
  MonZip.reset();
  unload();
}

// Covers a closing that does not pass through termine; after termine the pointer is already empty
// and the reset does nothing.
void qzizipf2::unload_event(int&) { MonZip.reset(); }

}  // namespace tolv02
