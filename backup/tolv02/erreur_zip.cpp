/*
 * Shows an archive error in a small modal box. montre_erreur_zip leaves the text in the class-wide
 * `texte` and shows the form, and load copies it to the label and fits the box around it, so the
 * text must be set before the showing.
 */
#include "backup/tolv02/erreur_zip.h"

#include "common/framework/gesecra.h"

namespace tolv02 {

namespace {

using ui::Kind;

constexpr ui::ControlDef kControlsErreurZip[] = {
    {"Label1", 0, Kind::label, 240, 240, 6240, 1200, "", {"Arial", 10}, "", {.word_wrap = true}},
    {"Command1", 0, Kind::button, 2760, 1560, 1200, 420, "OK", {"Arial", 10}},
};

}  // namespace

erreur_zip::erreur_zip() : Form("erreur_zip") {
  set_border_style(3);
  set_width(6840);
  set_height(2520);
  set_key_preview(true);
  apply(kControlsErreurZip);
  Command1.on_click = [this] { unload(); };
}

void erreur_zip::load() {
  set_caption("tolv02");
  Label1.set_caption(texte);
  // A path is one long word: the box widens and lengthens so that all of it and every line show.
  gesecra::ajuste_au_texte(*this, Label1, {{&Command1, 0.5}});
  // Centring comes last, since fitting the text may have changed the size.
  gesecra::centre_premier_plan(*this);
}

void erreur_zip::form_key_press(int& key_ascii) {
  if (key_ascii == ui::vbKeyReturn || key_ascii == ui::vbKeyEscape) {
    key_ascii = 0;
    // The box may already be closed when the key arrives.
    if (loaded()) unload();
  }
}

void montre_erreur_zip(int numero, const std::string& description) {
  erreur_zip::texte = "Erreur lors de l'ouverture ou l'extraction du Zip\r\nErreur " + std::to_string(numero) + " - " +
                      description;
  ui::the<erreur_zip>().show_modal();
}

}  // namespace tolv02
