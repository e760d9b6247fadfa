/*
 * Builds a borderless screen where the cashier picks a day and one of two prints, then passes the
 * choice to its opener through globals. The day is held in one place, the caption of Label11: load
 * sets it first, a calendar click or a typed date overwrites it, and bouton reads it back when the
 * screen closes. The globals must therefore be read after the form unloads and before another
 * dialog reuses them.
 */
#include "till/day_closure/ch_imp.h"

#include <cstdio>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/dialogs/DATE2000.h"
#include "common/framework/FORM31.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"

namespace {

using ui::Kind;

constexpr ui::FontDef kTitre{"Arial", 14.25, true};
constexpr ui::FontDef kTexte{"Arial", 9.75, true};
constexpr ui::FontDef kLegende{"Arial", 8.25, true};
constexpr ui::FontDef kDate{"Arial", 18, true};
constexpr ui::Style kRetour{.word_wrap = true};
constexpr ui::Style kFace{.visible = false, .stretch = true};
constexpr ui::Style kLegendeBouton{.visible = false, .alignment = ui::vbCenter, .transparent = true};

// Each row gives a control's name, index, kind, left, top, width and height. Rows that share a
// name form one control array, told apart by index. A button is three controls stacked at the same
// index: the face, a picture centred on it (6300 + 300 = 6600) and a caption near its foot.
constexpr ui::ControlDef kControls[] = {
    {"Label1", 1, Kind::label, 1500, 120, 8400, 435, "Très Important !", kTitre, "", {.fore = ui::rgb(192, 0, 0)}},
    {"Label1", 2, Kind::label, 1500, 660, 8400, 495,
     "Impression du 'X' ou 'Z' avec clôture définitive de la journée au format ticket ", kTexte, "", kRetour},
    {"Label1", 4, Kind::label, 1500, 1200, 8400, 495,
     "Impression d'un 'X' (C.A. en cours de journée)  ou d'un 'Z' (C.A. + clôture d'une journée)", kTexte, "",
     kRetour},
    {"Label1", 7, Kind::label, 1500, 1740, 8400, 495,
     "Le 'X' permet d'imprimer à l'instant les données de caisse de la journée demandée. Vous pouvez le demander "
     "plusieurs fois dans la journée sans incidence.",
     kTexte, "", kRetour},
    {"Label1", 9, Kind::label, 1500, 2280, 8400, 495,
     "Le 'Z' est obligatoire en fin de journée pour imprimer le document comptable officiel et clôturer votre "
     "journée.",
     kTexte, "", kRetour},
    {"Label1", 10, Kind::label, 1500, 2820, 8400, 495,
     "Une fois la caisse du jour clôturée, vous ne pourrez plus saisir d'écritures sur cette journée.", kTexte, "",
     kRetour},
    {"Label1", 8, Kind::label, 1500, 3360, 8400, 495,
     "Vous pouvez bien sur sortir le 'X' et le 'Z' au format ticket sur une imprimante A4 si vous n'avez pas "
     "d'imprimante ticket.",
     kTexte, "", kRetour},
    {"Label1", 3, Kind::label, 1500, 3960, 8400, 375, "Impression d'un récapitulatif de la journée au format A4",
     kTexte, "", kRetour},
    {"Label1", 5, Kind::label, 1500, 4380, 8400, 735,
     "Le récapitulatif A4 n'est plus considéré comme un 'X' ou un 'Z'. Il reste disponible pour votre information "
     "mais la clôture doit être faite au format ticket avec toutes les informations légales.",
     kTexte, "", kRetour},
    {"Label1", 6, Kind::label, 1500, 5220, 8400, 375, "Journée à imprimer, cliquez sur le calendrier pour changer la date.",
     kTexte, "", kRetour},
    {"MonthView1", 0, Kind::calendar, 1500, 5640, 4500, 3000},
    {"Label11", 0, Kind::label, 6300, 6600, 3600, 600, "", kDate, "", {.alignment = ui::vbCenter}},
    {"Image1", 0, Kind::image, 240, 240, 1095, 1095, "", {}, "", {.stretch = true}},
    {"Image2", 0, Kind::image, 10200, 120, 1200, 9195, "", {}, "", {.stretch = true}},
    {"bt_prog", 0, Kind::image, 6300, 7800, 1095, 1095, "", {}, "", kFace},
    {"bt_prog", 1, Kind::image, 7500, 7800, 1095, 1095, "", {}, "", kFace},
    {"bt_prog", 2, Kind::image, 8700, 7800, 1095, 1095, "", {}, "", kFace},
    {"im_prog", 0, Kind::image, 6600, 7890, 495, 495, "", {}, "", kFace},
    {"im_prog", 1, Kind::image, 7800, 7890, 495, 495, "", {}, "", kFace},
    {"im_prog", 2, Kind::image, 9000, 7890, 495, 495, "", {}, "", kFace},
    {"li_prog", 0, Kind::label, 6330, 8490, 1035, 255, "", kLegende, "", kLegendeBouton},
    {"li_prog", 1, Kind::label, 7530, 8490, 1035, 255, "", kLegende, "", kLegendeBouton},
    {"li_prog", 2, Kind::label, 8730, 8490, 1035, 255, "", kLegende, "", kLegendeBouton},
};

// Brings a calendar day to the same text form that load writes, since the caption is handed on as
// the day itself.
std::string format(ui::CalendarDate d) { return dates::format(dates::Date{d.year, d.month, d.day}); }

}  // namespace

ch_imp::ch_imp() : Form("ch_imp") {
  set_border_style(0);
  set_width(11640);
  set_height(9555);
  apply(kControls);
  MonthView1.on_date_click = [this](ui::CalendarDate d) { Label11.set_caption(format(d)); };
  Label11.on_click = [this] { saisie_date(); };
  bt_prog.on_click = [this](int i) { bouton(i); };
  // The caption lies on top of the button face, so both need the handler for a click on the text
  // to count.
  li_prog.on_click = [this](int i) { bouton(i); };
}

void ch_imp::load() {
  X_CAIS_22::place_cadre_habillage(*this);
  FORM31::centre_fenetre(*this);
  gesecra::applique_couleurs(*this);
  // The leading 000, 001 and 002 are the indexes that bouton receives on a click, so the two must
  // change together.
  bouton_prog::affiche_bouton_prog(*this, "000:129:Annuler");
  bouton_prog::affiche_bouton_prog(*this, "001:000:Edition");
  bouton_prog::affiche_bouton_prog(*this, "002:099:Imprimer");
  Image1.set_picture(images::charge_image("kq_img_057.gif"));
  Image2.set_picture(images::charge_image("kq_img_142.gif"));
  Image2.set_height(9195);
  // The clock is read once, so the calendar and the label cannot show different days around
  // midnight.
  const dates::Date auj = dates::now().date;
  MonthView1.set_value({auj.year, auj.month, auj.day});
  Label11.set_caption(dates::format(auj));
  // A proposal made only of blanks counts as none. Only the label takes the proposed day; the
  // calendar stays on today.
  if (!txt::trim(g.date_proposee).empty()) Label11.set_caption(DATE2000::normalise_date(g.date_proposee));
}

void ch_imp::saisie_date() {
  boite_message::message("Entrez la date au format jj-mm-aaaa ?", 10129);
  // Reply 2 drops the typed text, which then goes through the same check as bad input. The day
  // shown before is replaced in both cases, not kept.
  std::string date = DATE2000::normalise_date(g.msg_reponse == 2 ? "" : g.msg_texte);
  if (DATE2000::verifie_date(date) == 0) date = dates::today();
  Label11.set_caption(date);
}

void ch_imp::bouton(int i) {
  if (i == 0) {
    // The empty text is what marks a cancel: g.date_etat and g.msg_reponse keep whatever they held
    // before.
    g.texte_travail.clear();
    unload();
    return;
  }
  if (i == 2) {
    boite_message::message("Confirmez l'impression du récapitulatif au format A4 ?", 4);
    // Any reply but 6 leaves the screen open with nothing handed over, so another day or button
    // can still be chosen.
    if (g.msg_reponse != 6) return;
  }
  g.texte_travail = "OK";
  g.date_etat = Label11.caption();
  // The global that carried the answer to the question now carries the result, so this must follow
  // the test above: for button 2 it goes from 6 to 1.
  g.msg_reponse = i == 2 ? 1 : 0;
  unload();
}
