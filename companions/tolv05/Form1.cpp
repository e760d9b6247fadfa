/*
 * Copies the current folders into a named archive, or opens an earlier archive in the till
 * software. `load` lists the files once into `sources_` and fills the grid; `Image2_Click` settles
 * the name, asks for confirmation and calls `archive_dossier`, whose callback moves the bar and
 * can stop the copy. The bar runs pending events, so `Image1_Click` may unload the form while the
 * copy is still under way; `quitte_` carries that news back. A double click on the grid starts the
 * program in the chosen archive instead.
 */
#include "companions/tolv05/Form1.h"

#include <array>
#include <filesystem>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/stores/dossiers.h"
#include "common/framework/gesecra.h"
#include "companions/formulaires/Module8_barre.h"
#include "companions/formulaires/images_companions.h"
#include "companions/formulaires/mini_97.h"
#include "platform/sys/sys.h"

namespace tolv05 {

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr ui::Colour kOrangeTolv05 = 0x000040C0;
constexpr ui::Colour kBlancTolv05 = 0xFFFFFF;
constexpr ui::Style kExplicationTolv05 = {.fore = kOrangeTolv05, .transparent = true, .word_wrap = true};
constexpr ui::Style kCacheTolv05 = {.visible = false};

// Frame1 lies at 30,60 and Frame2 at 60,3600: their controls are placed from there.
constexpr int kX1 = 30, kY1 = 60, kX2 = 60, kY2 = 3600;

// Positions are the form's, hence the frame offsets: `Text1` lies at 30 + 7560 = 7590 across and
// 60 + 2670 = 2730 down. The four `qzibb` controls are those that `Module8` expects on its host
// form, hidden until a copy starts.
constexpr std::array<ControlDef, 19> kControlsTolv05 = {{
    {"Frame1", 0, Kind::frame, kX1, kY1, 15195, 3465, "Archiver le dossier actuel", {}, "", {.back = kBlancTolv05}},
    {"Label4", 0, Kind::label, kX1 + 360, kY1 + 570, 14535, 675,
     "Vous allez archiver le dossier actuel, vous pourrez ainsi consulter vos statistiques et sortir vos éditions "
     "comptables avec les anciens paramètrages, (Taux de tva, ...)",
     {}, "", kExplicationTolv05},
    {"Label6", 0, Kind::label, kX1 + 330, kY1 + 1230, 14535, 675,
     "En complèment de votre archivage il est indispensable d'effectuer une sauvegarde de votre dossier sur une clé "
     "usb et de garder cette clé pour retrouver votre dossier complet en cas de besoin.",
     {}, "", kExplicationTolv05},
    {"Label5", 0, Kind::label, kX1 + 300, kY1 + 1950, 6495, 1155,
     "Entrez un nom pour l'archive, il vous permettra de rectouver vos archivages lorsque vous voudrez les consulter. "
     "Ce nom doit être au maximum de 20 caractères et ne posséder que des lettres ou des chiffres.",
     {}, "", kExplicationTolv05},
    {"Label7", 0, Kind::label, kX1 + 7560, kY1 + 2250, 2895, 330, " Nom du dossier", {}, "",
     {.back = kBlancTolv05, .alignment = 2, .border_style = 1}},
    {"Text1", 0, Kind::text_box, kX1 + 7560, kY1 + 2670, 2895, 390, "", {}, "",
     {.back = 0x00C0FFFF, .alignment = 2}},
    {"Label8", 0, Kind::label, kX1 + 12270, kY1 + 2130, 1455, 1155, "Cliquez sur 'Valider' pour lancer l'archivage",
     {}, "", kExplicationTolv05},
    {"Image2", 0, Kind::image, kX1 + 13890, kY1 + 2160, 1095, 1095},
    {"Frame2", 0, Kind::frame, kX2, kY2, 15135, 5355, "Consulter un dossier archivé", {}, "", {.back = kBlancTolv05}},
    {"g1", 0, Kind::grid, kX2 + 240, kY2 + 450, 8595, 4635},
    {"Label9", 0, Kind::label, kX2 + 9120, kY2 + 510, 5805, 645,
     "Cliquez deux fois dans la tableau à gauche pour sélectionner le dossier à consulter.", {}, "",
     kExplicationTolv05},
    {"Label10", 0, Kind::label, kX2 + 9120, kY2 + 1260, 5805, 1005,
     "Pour quitter la consultation d'un dossier archivé, sortez du logiciel de caisse et relancez le logiciel et vous "
     "retrouverez le dossier actuel.",
     {}, "", kExplicationTolv05},
    {"Image1", 0, Kind::image, 13950, 9330, 1095, 1095},
    {"Dir1", 0, Kind::dir_list, 330, 9210, 5205, 1290, "", {}, "", kCacheTolv05},
    {"File1", 0, Kind::file_list, 780, 4230, 3405, 1455, "", {}, "", kCacheTolv05},
    {"qzibbf", 0, Kind::picture_box, 0, 0, 9225, 1215, "", {}, "", {.visible = false, .back = kBlancTolv05}},
    {"qzibbim1", 0, Kind::image, 0, 0, 8625, 615, "", {}, "", kCacheTolv05},
    {"qzibbim2", 0, Kind::image, 0, 0, 4695, 345, "", {}, "", kCacheTolv05},
    {"qzibbl", 0, Kind::label, 60, 180, 4635, 465, "", {"Arial", 14.25, true}, "",
     {.visible = false, .alignment = 2, .transparent = true}},
}};

// Archives the grid can show; the heading makes it 101 rows.
constexpr int kLignesArchives = 100;

// Takes off every final "/", so that callers can add exactly one: "/a/b//" gives "/a/b". The size
// test keeps "/" itself from becoming empty.
std::string dossier_sans_barre(std::string d) {
  while (d.size() > 1 && d.back() == '/') d.pop_back();
  return d;
}

}  // namespace

Form1::Form1() : ui::Form("Form1") {}

void Form1::load() {
  using etapes::etape;
  set_caption("Cloture et Archivage de Caisse");
  set_back_colour(kBlancTolv05);
  set_border_style(1);
  set_font(ui::Font{"Arial", 12});
  apply(kControlsTolv05);
  quitte_ = false;
  Image2.on_click = [this] { Image2_Click(); };
  Image1.on_click = [this] { Image1_Click(); };
  g1.on_dbl_click = [this] { g1_DblClick(); };

  const std::string source = dossier_sans_barre(g.chemin_programme);
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { Dir1.set_path(source); });
  // A name already in the box is kept; the date is only a proposal.
  if (txt::trim(Text1.text()).empty()) Text1.set_text(dates::today());
  etape([&] {
    Image1.set_picture(images_companions::bouton(images_companions::Signe::arret, "Fin"));
    Image2.set_picture(images_companions::bouton(images_companions::Signe::coche, "Valider"));
  });
  etape([&] { File1.set_path(source); });

  // The files to archive, listed now: the program folder's, then the data folder's when it
  // lies apart, so that the archive holds both.
  sources_.clear();
  // The prefixes end in "/" because names are joined to them by plain concatenation.
  prefixe_source_ = source + "/";
  sources_.push_back({prefixe_source_, archivage::fichiers_du_dossier(source)});
  const std::string donnees = dossier_sans_barre(g.chemin_donnees);
  std::error_code ec;
  // The folders themselves are compared, not their spelling, so one folder reached by two paths is
  // not listed twice. If the comparison fails, `equivalent` returns false and the data folder is
  // added as a source of its own.
  if (!donnees.empty() && !std::filesystem::equivalent(donnees, source, ec))
    sources_.push_back({donnees + "/", archivage::fichiers_du_dossier(donnees)});
  // Still without a name; `Image2_Click` sets the full path before anything is copied.
  prefixe_archive_ = prefixe_source_ + archivage::prefixe_archive + "/";
  remplit_liste();
}

void Form1::remplit_liste() {
  g1.set_rows(kLignesArchives + 1);
  g1.set_cols(4);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  g1.clear();
  // Columns 0 and 1 together fill the grid exactly: at the designed width of 8595 they take 8305
  // and 290.
  g1.set_col_width(0, g1.width() - 290);
  g1.set_col_width(1, 290);  // the path of column 2 lies past the visible width
  g1.set_col_alignment(0, ui::flexAlignLeftCenter);
  g1.set_cell_alignment(0, 0, ui::flexAlignLeftCenter);
  for (int r = 0; r <= kLignesArchives; ++r) g1.set_row_height(r, 330);
  g1.set_text_matrix(0, 0, "Dossiers Archivés");
  int ligne = 0;
  // Room for 100 archives: later ones (by name) are not listed.
  for (const archivage::Archive& a : archivage::archives(prefixe_source_)) {
    // Tested before the increment, so the last row written is 100, the last one the grid has.
    if (ligne == kLignesArchives) break;
    ++ligne;
    g1.set_text_matrix(ligne, 0, a.nom);
    // `g1_DblClick` reads the path back from here, so it need not be rebuilt from the name shown.
    g1.set_text_matrix(ligne, 2, a.chemin);
  }
}

void Form1::Image2_Click() {
  // The name is trimmed and put in lower case before it is checked, and the result goes back into
  // the box so that the user sees the name really used.
  const std::string nom = archivage::verifie_nom(txt::lcase(txt::trim(Text1.text())));
  Text1.set_text(nom);
  // Worked out again at each click, since the window can stay open for another try under another
  // name.
  prefixe_archive_ = prefixe_source_ + archivage::prefixe_archive + nom + "/";
  // Mode 4 shows both buttons without a text box; anything but 6 ("Valider") gives up before the
  // disk is touched.
  if (mini_97_message::demande("Confirmez l'archivage du dossier ?", 4) != 6) return;
  std::error_code ec;
  // An archive of that name is a frozen copy: it is written over only when the user says so.
  if (std::filesystem::exists(prefixe_archive_, ec) &&
      mini_97_message::demande("L'archive « " + nom +
                                   " » existe déjà : ses fichiers seront remplacés par ceux du dossier actuel. "
                                   "Voulez-vous continuer ?",
                               4) != 6)
    return;
  if (!archive_dossier()) {
    // Nothing was copied: the window stays for another try.
    mini_97_message::demande(message_fin_, 0);
    return;
  }
  // "Fin" pressed during the copy has already unloaded the form, so neither the message nor a
  // second unload must follow.
  if (quitte_) return;
  mini_97_message::demande(message_fin_, 0);
  unload();
}

bool Form1::archive_dossier() {
  std::error_code ec;
  // True only when the folder was made by this call. The clean-up below relies on it, so a failed
  // run never removes an archive folder that was there before.
  const bool cree = std::filesystem::create_directory(prefixe_archive_, ec);
  size_t total = 0;
  for (const archivage::Source& s : sources_) total += s.fichiers.size();
  // With 11 files the step is 100 / 10 = 10 %, so ten advances fill the bar. A single file gives
  // 0, for which the bar keeps its earlier step. The conversion to double comes before the
  // subtraction: an empty list gives -1, not a huge unsigned number.
  Module8::installe_barre(*this, static_cast<double>(total) - 1);
  const archivage::Bilan b =
      archivage::archive(sources_, prefixe_archive_, prefixe_source_ + archivage::nom_rapport, [this] {
        // `quitte_` is tested twice: first so that the bar of an unloaded form is not touched,
        // then again because `avance_barre` runs pending events, in which "Fin" may have been
        // clicked. False asks the copy to stop.
        if (quitte_) return false;
        Module8::avance_barre(*this);
        return !quitte_;
      });
  message_fin_ = archivage::message_fin(b);
  // An empty folder left behind would be listed as an archive.
  if (!b.fait && cree) std::filesystem::remove(prefixe_archive_, ec);
  return b.fait;
}

void Form1::g1_DblClick() {
  const int ligne = g1.row();
  // Row 0 is the heading. Rows past the last archive are valid here but hold no path: with 3
  // archives, rows 4 to 100 stop at the empty test below.
  if (ligne < 1 || ligne >= g1.rows()) return;
  const std::string chemin = g1.text_matrix(ligne, 2);
  if (chemin.empty()) return;
  // The command is worked out from the current folder, but started with the archive as its folder.
  const std::string commande = archivage::commande_relance(prefixe_source_);
  if (sys::start_command(commande, chemin) < 0) {
    mini_97_message::demande("Le logiciel « " + commande + " » n'a pas pu être démarré dans l'archive : " +
                                 sys::error(),
                             0);
    return;
  }
  // Reached only once the program has started; after a failure the window stays open for another
  // choice.
  unload();
}

void Form1::Image1_Click() {
  // Set before the unload, so that a copy under way finds it true when its callback resumes.
  quitte_ = true;
  unload();
}

}  // namespace tolv05
