/*
 * Lets the cashier pick a report day and an output, then starts the report whose icon is clicked.
 * Each way of picking a day ends in regle_date, which stores it in the g.date_* globals; the
 * reports started here receive no arguments, so those globals and the banner must be set first.
 * load puts today there, so a day is set from the opening on. Dialogs hand their answers back
 * through g.texte_travail and g.msg_reponse, which have to be read before another dialog runs. Two
 * captions also hold state: label118 the output, Label4 the key of the last closure.
 */
#include "till/day_closure/surtick.h"

#include <algorithm>
#include <cctype>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/dialogs/DATE2000.h"
#include "common/dialogs/ch_date.h"
#include "common/dialogs/ch_perio.h"
#include "common/documents/gratuits.h"
#include "common/documents/rapport_jour.h"
#include "common/documents/recap_periode.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/framework/mod_infobiul.h"
#include "common/integrity/Modclclry.h"
#include "common/stores/CAIS_INI.h"
#include "common/tillservices/CAISSE_services.h"
#include "common/users/CAISSE_images.h"
#include "common/users/CAISSE_utilisateur.h"
#include "till/day_closure/infotxt.h"

namespace {

using ui::Kind;

// regle_date writes this parameter when told to remember the day, and grid row 3 reads it back.
constexpr int p_derniere_edition = 1986;
constexpr int p_derniere_cloture = 5;
const std::string familles = "ABCDEFGHIJKLMNOPQRST";

constexpr ui::FontDef kTitreSurtick{"Arial", 14.25, true};
constexpr ui::FontDef kTexteSurtick{"Arial", 11.25, true};
constexpr ui::FontDef kLegendeSurtick{"Arial", 8.25, true};
constexpr ui::Style kFaceSurtick{.visible = false, .stretch = true};
constexpr ui::Style kLegendeBoutonSurtick{.visible = false, .alignment = ui::vbCenter, .transparent = true};
constexpr ui::Style kCentre{.alignment = ui::vbCenter, .word_wrap = true};

// Names and indexes must match those the header's members are bound with. label118 and Label4
// start hidden and serve as storage: ecran() reads the first, grid row 4 the second.
constexpr ui::ControlDef kControlsSurtick[] = {
    {"Label1", 1, Kind::label, 240, 120, 14400, 435, "Impressions de fin de journée au format Ticket", kTitreSurtick, "",
     kCentre},
    {"Label1", 2, Kind::label, 240, 720, 4500, 375, "1  Choisir la période", kTexteSurtick},
    {"Label1", 3, Kind::label, 5040, 720, 4500, 375, "2  Envoyer sur", kTexteSurtick},
    {"Label1", 4, Kind::label, 9840, 720, 4800, 660, "3  Choisir une des éditions en cliquant sur l'icône", kTexteSurtick},
    {"g1", 0, Kind::grid, 240, 1200, 4500, 3300},
    {"Image2", 0, Kind::image, 240, 4680, 900, 900, "", {}, "", {.stretch = true}},
    {"Label1", 0, Kind::label, 1260, 4680, 3480, 1035, "", kTexteSurtick, "", kCentre},
    {"Image6", 0, Kind::image, 6600, 1200, 1200, 1200, "", {}, "", {.stretch = true}},
    {"Label6", 0, Kind::label, 5040, 2520, 4320, 375, "Imprimante", kTexteSurtick, "", kCentre},
    {"Label1", 5, Kind::label, 5040, 2940, 4320, 375, "Cliquezsur l'icône pour modifier", kLegendeSurtick, "", kCentre},
    {"label118", 0, Kind::label, 5040, 3360, 600, 255, "0", kLegendeSurtick, "", {.visible = false}},
    {"Image8", 0, Kind::image, 9840, 1200, 1200, 1200, "", {}, "", {.stretch = true,
     .tooltip = "Contrôle du C.A. en cours de journée"}},
    {"Image7", 0, Kind::image, 11280, 1200, 1200, 1200, "", {}, "", {.stretch = true,
     .tooltip = "Impression finale de la journée avec clôture de la caisse."}},
    {"Image10", 0, Kind::image, 12720, 1200, 1200, 1200, "", {}, "", {.stretch = true,
     .tooltip = "Récapitulatif des données sur la période demandée"}},
    // The captions of the X and the Z under their icons.
    {"legende_edition", 0, Kind::label, 9720, 2430, 1440, 450, "Impression du 'X'", kLegendeSurtick, "", kCentre},
    {"legende_edition", 1, Kind::label, 11160, 2430, 1440, 450, "Impression du 'Z'", kLegendeSurtick, "", kCentre},
    {"Image5", 0, Kind::image, 9840, 3000, 1200, 1200, "", {}, "", {.stretch = true,
     .tooltip = "Récapitulatif des 'Offerts' sur la période demandée"}},
    {"Label3", 0, Kind::label, 5040, 4680, 4320, 1335, "", kTexteSurtick, "", {.word_wrap = true}},
    {"Shape1", 0, Kind::shape, 9480, 4680, 360, 360},
    {"Label4", 0, Kind::label, 5040, 6060, 1500, 255, "", kLegendeSurtick, "", {.visible = false}},
    {"Label5", 0, Kind::label, 5040, 6360, 9600, 615,
     "C'est votre première clôture en version 10, cliquez ici avant d'effectuer votre 'X' ou votre 'Z'", kTexteSurtick, "",
     {.visible = false, .fore = ui::rgb(192, 0, 0), .word_wrap = true}},
    {"siginter", 0, Kind::image, 0, 0, 0, 0, "", {}, "", {.visible = false}},
    {"bt_prog", 0, Kind::image, 13560, 7320, 1095, 1095, "", {}, "", kFaceSurtick},
    {"bt_prog", 1, Kind::image, 12360, 7320, 1095, 1095, "", {}, "", kFaceSurtick},
    {"bt_prog", 2, Kind::image, 11160, 7320, 1095, 1095, "", {}, "", kFaceSurtick},
    {"im_prog", 0, Kind::image, 13860, 7410, 495, 495, "", {}, "", kFaceSurtick},
    {"im_prog", 1, Kind::image, 12660, 7410, 495, 495, "", {}, "", kFaceSurtick},
    {"im_prog", 2, Kind::image, 11460, 7410, 495, 495, "", {}, "", kFaceSurtick},
    {"li_prog", 0, Kind::label, 13590, 8010, 1035, 255, "", kLegendeSurtick, "", kLegendeBoutonSurtick},
    {"li_prog", 1, Kind::label, 12390, 8010, 1035, 255, "", kLegendeSurtick, "", kLegendeBoutonSurtick},
    {"li_prog", 2, Kind::label, 11190, 8010, 1035, 255, "", kLegendeSurtick, "", kLegendeBoutonSurtick},
};

constexpr const char* jours[] = {"lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche"};

// A date that does not parse gives an empty name, so the caption of the day keeps its three lines
// with the middle one blank.
std::string jour_semaine(const std::string& date) {
  dates::Date d;
  if (!dates::parse(date, d)) return "";
  // The list starts on Monday, hence the shift: 1 gives (1 + 6) % 7 = 0, "lundi", and 0 gives 6,
  // "dimanche".
  return jours[(dates::weekday(d) + 6) % 7];
}

pic::Picture image(int n) { return images::charge_image(images::nom_image_numerotee(n)); }
pic::Picture image(const char* nom) { return images::charge_image(nom); }

dates::Date aujourdhui() { return dates::now().date; }

}  // namespace

surtick::surtick() : Form("surtick") {
  set_caption("Editions de Caisse");
  set_key_preview(true);  // Escape closes the screen whatever has the focus (its grid)
  set_width(14985);
  set_height(8910);
  apply(kControlsSurtick);
  g1.on_click = [this] { choisit_ligne(g1.row()); };
  Label1[0].on_click = [this] { select_bt(0); };
  Image2[0].on_click = [this] { select_bt(0); };
  Image8.on_click = [this] { edite_x(); };
  Image10.on_click = [this] { edite_recapitulatif(); };
  Image5.on_click = [this] { edite_offerts(); };
  Image6.on_click = [this] { bascule_sortie(); };
  Image7.on_click = [this] { Image7_Click(); };
  legende_edition.on_click = [this](int i) {
    if (i == 0) edite_x();
    else Image7_Click();
  };
  // Shared by the button faces and their captions, so both arrays must keep the same index for the
  // same action.
  auto bouton = [this](int i) {
    if (i == 0) {
      ferme();
    } else if (i == 1) {
      // Set before show_modal, which returns only once the dialog is closed.
      g.texte_travail = "997";
      ui::the<infotxt>().show_modal();
    } else if (i == 2) {
      valide_ajuste();
    }
  };
  bt_prog.on_click = bouton;
  li_prog.on_click = bouton;
}

void surtick::load() {
  gesecra::plein_ecran(*this);
  gesecra::applique_couleurs(*this);
  Image6.set_picture(image("kq_img_008.gif"));
  Image8.set_picture(image("kq_img_146.gif"));
  Image7.set_picture(image("kq_img_147.gif"));
  Image10.set_picture(image("kq_img_149.gif"));
  Image5.set_picture(image("kq_img_030.gif"));
  Image2[0].set_picture(image("kq_img_049.gif"));
  bouton_prog::affiche_bouton_prog(*this, "000:108:Fin");
  label118.set_caption("0");
  Label6.set_caption("Imprimante");

  affiche_cloture();

  g1.set_rows(5);
  g1.set_cols(2);
  g1.set_fixed_rows(0);
  g1.set_fixed_cols(0);
  g1.set_col_width(1, 645);
  // The text column takes what the picture column leaves: 4500 - 645 - 60 = 3795 at the designed
  // width, and never less than 0.
  g1.set_col_width(0, std::max(0, g1.width() - 645 - 60));
  g1.set_col_alignment(0, ui::flexAlignCenterCenter);
  // The row order is the one choisit_ligne switches on, and the pictures run in parallel: moving a
  // row means changing both arrays and the switch.
  constexpr const char* lignes[] = {"Hier", "Aujourd'hui", "Autre Date", "Dernière Edition", "Prochaine Clôture"};
  constexpr int pictures[] = {41, 22, 23, 76, 40};
  for (int r = 0; r < 5; ++r) {
    g1.set_text_matrix(r, 0, lignes[r]);
    g1.set_cell_picture(r, 1, image(pictures[r]));
  }

  // Not remembered: opening the screen must not overwrite the last choice, which "Dernière
  // Edition" would then no longer find.
  regle_date(dates::format(aujourdhui()), "Aujourd'hui :", false);
}

void surtick::form_key_press(int& key_ascii) {
  if (key_ascii == 27) ferme();
}

void surtick::ferme() { unload(); }

// Looks for the last closure in the hidden value first, then in parameter 5, then settles for
// none. Every path fills Label4, because prochaine_cloture compares the journal's days with it.
void surtick::affiche_cloture() {
  const std::string crlf = "\r\n";
  std::string slot;
  // A failed read counts as an empty value, so the screen still opens and the next source is
  // tried.
  try {
    slot = Modclclry::lit_valeur_cachee(17, 5, 35);
  } catch (...) {
    slot.clear();
  }
  std::string p5;
  try {
    p5 = CAIS_INI::lit_parametre(p_derniere_cloture);
  } catch (...) {
    p5.clear();
  }
  Shape1.set_visible(false);
  if (txt::left(slot, 3) == "---") {
    // Positions count from 1: the date fills 4 to 13, after the dashes. Past the bar come two
    // digits for the user and five characters for the time, so "|0714:32" gives user 7 and
    // "14:32".
    const std::string date = txt::mid(slot, 4, 10);
    Label4.set_caption(dates::key(date));
    std::string texte = "Dernière clôture 'Z' : " + crlf + " le : " + date + crlf;
    const int barre = txt::instr(slot, "|");
    const std::string num = barre > 0 ? txt::mid(slot, barre + 1, 2) : "";
    const std::string heure = barre > 0 ? txt::mid(slot, barre + 3, 5) : "";
    texte += "à : " + heure;
    const bool chiffres = num.size() == 2 && std::isdigit(static_cast<unsigned char>(num[0])) &&
                          std::isdigit(static_cast<unsigned char>(num[1]));
    // Both characters are checked as digits first, so stoi cannot throw; -1 stands for no usable
    // number. Outside 0 to 20 the name is left out rather than read from the table.
    const int u = chiffres ? std::stoi(num) : -1;
    if (u >= 0 && u <= 20) texte += crlf + "Par : " + txt::trim(g.noms_utilisateurs[u]);
    Label3.set_caption(texte);
    dates::Date d;
    if (dates::parse(date, d)) {
      // Counted in whole days, so month ends need no care. 0 or 1 day is green, 2 to 4 orange, 5
      // or more red: a closure of 1 March seen on 4 March has age 3, orange. If the date does not
      // parse, the mark stays hidden.
      const long age = dates::day_number(aujourdhui()) - dates::day_number(d);
      const ui::Colour c = age < 2 ? ui::rgb(128, 255, 128) : age < 5 ? ui::rgb(255, 192, 128) : ui::rgb(255, 0, 0);
      Shape1.set_fill_style(0);
      Shape1.set_fill_colour(c);
      Shape1.set_visible(true);
    }
    return;
  }
  if (!txt::trim(p5).empty()) {
    Label4.set_caption(dates::key(txt::left(p5, 10)));
    Label3.set_caption("Dernière clôture le " + txt::left(p5, 10) + crlf + "(Ancienne version)");
  } else {
    // An old date in place of a closure, so that the days after 1 January 2000 count as still to
    // be closed in prochaine_cloture.
    Label4.set_caption(dates::key("01-01-2000"));
    Label3.set_caption("Aucunes clotures" + crlf + "Enregistrées");
  }
  // Reached only when the hidden value holds no closure, as the branch above returns: these two
  // buttons and the notice belong to a first closure.
  bouton_prog::affiche_bouton_prog(*this, "001:111:Cloture");
  bouton_prog::affiche_bouton_prog(*this, "002:115:Ajuste");
  Label5.set_visible(true);
}

// Sets the day and both ends of the period together, so a period left by a recap is replaced by
// the single day. The date is normalised first, and the globals, the caption and the parameter all
// receive that same text.
void surtick::regle_date(const std::string& date, const std::string& titre, bool memorise) {
  const std::string jour = DATE2000::normalise_date(date);
  g.date_etat = jour;
  g.date_debut_etat = jour;
  g.date_fin_etat = jour;
  Label1[0].set_caption(titre + "\r\n" + jour_semaine(jour) + "\r\n" + jour);
  if (memorise) CAIS_INI::ecrit_parametre(p_derniere_edition, jour);
}

void surtick::choisit_ligne(int ligne) {
  const dates::Date auj = aujourdhui();
  switch (ligne) {
    case 0:
      regle_date(dates::format(dates::add_days(auj, -1)), "Hier :", true);
      break;
    case 1:
      regle_date(dates::format(auj), "Aujour'hui :", true);
      break;
    case 2:
      select_bt(0);
      break;
    case 3: {
      // Only the first ten characters are the date; a blank parameter falls back to today. Nothing
      // is written back, since the value has just come from there.
      const std::string p = txt::left(CAIS_INI::lit_parametre(p_derniere_edition), 10);
      regle_date(txt::trim(p).empty() ? dates::format(auj) : p, "Date sélectionnée :", false);
      break;
    }
    case 4: {
      const std::string jour = prochaine_cloture(Label4.caption());
      // When no day is found the current report day stays as it was, also for cloture_aveugle,
      // which calls this row and then reads g.date_etat.
      if (!jour.empty()) regle_date(jour, "Date Sélectionnée :", true);
      break;
    }
    default:
      break;
  }
}

// Walks the journal backwards and keeps the smallest key between the two limits. With a closure on
// 20240305, today 20240309 and lines on the 8th and the 6th, it keeps the 8th, then replaces it by
// the 6th. A journal that cannot be opened gives "", like a search without result.
std::string surtick::prochaine_cloture(const std::string& cle_cloture) {
  if (!CAISSE::fichier_journal().is_open() && !CAISSE::ouvre_journal()) return "";
  const long n = CAISSE::nombre_lignes_journal();
  const std::string cle_auj = dates::key(aujourdhui());
  // Starting from today's key makes the strict comparison below exclude today itself.
  std::string meilleure = cle_auj;
  std::string trouve;
  recfile::File& f = CAISSE::fichier_journal();
  // Line i is read from record i + 1. With 12000 lines the loop goes from 12000 down to 7000,
  // which bounds the time spent on a long journal.
  for (long i = n; i >= std::max(1L, n - 5000); --i) {
    const enr_journal_ventes l = enr_journal_ventes::read(f, i + 1);
    const std::string cle = dates::key(l.date);
    // Keys are compared as text, which follows the calendar only when they have the full eight
    // digits.
    if (cle.size() != 8) continue;
    if (cle > cle_cloture && cle < meilleure) {
      meilleure = cle;
      trouve = l.date;
    }
  }
  return trouve;
}

void surtick::select_bt(int) {
  g.date_proposee = g.date_etat;
  ui::the<ch_date>().show_modal();
  const std::string choix = g.texte_travail;
  // An empty answer leaves the report day and the parameter untouched.
  if (txt::trim(choix).empty()) return;
  // Keys are compared because day-first dates do not sort as text: "02-01-2025" would come before
  // "31-12-2024". Today itself is accepted.
  if (dates::key(choix) > dates::key(aujourdhui())) {
    g.msg_icone = 57;
    boite_message::message("Choix de date supérieure à la date du jour impossible ");
    return;
  }
  regle_date(choix, "Date Sélectionnée :", true);
}

void surtick::signal_no(int droit) {
  CAISSE::affiche_signe_interdit(*this);
  CAISSE::attend_deux_secondes();
  siginter.set_visible(false);
  boite_message::message(CAISSE::texte_refus(droit));
}

// The caption of label118 is what ecran() tests, so it must change along with the visible text and
// picture.
void surtick::bascule_sortie() {
  if (label118.caption() == "0") {
    label118.set_caption("1");
    Label6.set_caption("Ecran");
    Image6.set_picture(image("kq_img_148.gif"));
  } else {
    label118.set_caption("0");
    Label6.set_caption("Imprimante");
    Image6.set_picture(image("kq_img_008.gif"));
  }
}

// Any answer other than 6 counts as a refusal.
bool surtick::confirme(const std::string& question) {
  boite_message::message(question, 4);
  return g.msg_reponse == 6;
}

void surtick::imprime(const std::string& bandeau, void (*rapport)()) {
  // A named local on purpose: it lives until the report has returned, whereas an unnamed temporary
  // would be destroyed before the report starts.
  const IMP_LIST::SortieRapport sortie(ecran(), familles);
  g.ligne_titre_etat = bandeau;
  rapport();
}

void surtick::edite_x() {
  // Paper needs the full X right; the screen also opens to the view-only one.
  const bool droit4 = CAISSE::droit_utilisateur(4) != 0;
  const bool droit5 = CAISSE::droit_utilisateur(5) != 0;
  if (ecran() ? !(droit4 || droit5) : !droit5) {
    // On screen both rights are missing at this point, and 4 is the one logged and named; on paper
    // it is 5.
    const int droit = ecran() ? 4 : 5;
    CAISSE::journalise_refus(droit, "Edition du 'X'");
    signal_no(droit);
    return;
  }
  if (!confirme("ON|Confirmez l'impression du 'X' pour la date du " + g.date_etat + " ?")) return;
  const std::string heure = txt::left(dates::hour_minute(dates::now()), 5);
  // imprime takes a plain function pointer, so this lambda cannot capture anything; the report
  // gets its day from the globals. A non-empty result is shown as a problem after the run.
  imprime("!  'X' à " + heure + " le " + g.date_etat + "  !", [] {
    if (const std::string illisible = IMP_LIST::edite_rapport_jour(); !illisible.empty())
      mod_infobiul::affiche_probleme(illisible, "1");
  });
}

// One path for both recaps, differing in texts and report function. Right 5 is required whatever
// the output, unlike the X.
void surtick::recap(bool offerts) {
  if (!CAISSE::droit_ou_refus(5, offerts ? "Edition des offerts" : "Récapitulatif par période")) {
    signal_no(5);
    return;
  }
  ui::the<ch_perio>().show_modal();
  const std::string periode = g.texte_travail;
  if (txt::trim(periode).empty()) return;
  // The chooser returns both dates joined without a separator, ten characters each:
  // "01-03-202431-03-2024" splits into 01-03-2024 and 31-03-2024.
  const std::string debut = txt::mid(periode, 1, 10);
  const std::string fin = txt::mid(periode, 11, 10);
  // g.date_etat is left alone, so the X keeps its own day. These two keep the period even after a
  // refusal, until regle_date sets them again.
  g.date_debut_etat = debut;
  g.date_fin_etat = fin;
  const std::string question = offerts ? "ON|Confirmez l'impression des offerts du " + debut + " au " + fin + " ?"
                                       : "ON|Confirmez l'impression du recapitulatif du " + debut + " au " + fin + " ?";
  if (!confirme(question)) return;
  imprime("* du " + debut + " au " + fin + " *", offerts ? IMP_LIST::edite_gratuits : IMP_LIST::edite_recap_periode);
}

void surtick::edite_recapitulatif() { recap(false); }
void surtick::edite_offerts() { recap(true); }
