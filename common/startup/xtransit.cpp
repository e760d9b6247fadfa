/*
 * Drives the transition screen in three stages. Loading records the date and dresses the form
 * through guarded steps, a timer fired once then rebuilds the day index from the whole sales
 * journal, and the button saves the switch and closes the form. The stored date doubles as the
 * mark of a first pass, so a repeated pass leaves the event journal alone. Progress shows in the
 * two status pictures, and a stage that reports a failure keeps the form usable.
 */
#include "common/base/etape.h"
#include "common/startup/xtransit.h"

#include <filesystem>
#include <unordered_map>
#include <vector>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/index_jour.h"
#include "common/framework/Module8.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/integrity/Modclclry.h"
#include "common/peripherals/icc.h"
#include "common/startup/demarrage.h"
#include "common/startup/sell_version.h"
#include "common/stores/m_switchi.h"
#include "common/tillservices/CAISSE_services.h"

namespace {

using ui::Kind;

constexpr const char* tag_date = "#-Dat-#";
// The 12 characters are the 7 of the tag plus a day number of 5 digits: day 43101 is stored as
// "#-Dat-#43101".
constexpr int enregistrement_date = 21, colonne_date = 7, longueur_date = 12;
constexpr int switch_transition = 21;
constexpr const char* evenement_fin = "M9Validation Version 10.2 (Normes 2018)";
constexpr int icone_en_attente = 68, icone_faite = 67;

constexpr const char* texte_annonce =
    "Votre logiciel transite en version 10 respectant les nouvelles normes fiscales applicables au 1er Janvier "
    "2018. Consultez la documentation disponible avec le lien ci-dessous ou qui sera disponible au format pdf sur "
    "votre bureau.";
constexpr const char* texte_attention =
    "ATTENTION : Le module de caisse ayant été modifié pour une clôture obligatoire, lors de votre première "
    "clôture de caisse, veuillez suivre la procédure qui vous sera indiquée. Une documentation est disponible "
    "avec le lien ci-dessous et sur votre bureau.";

constexpr ui::FontDef kEtapeXtransit{"Arial", 14.25, true};
constexpr ui::Style kFaceXtransit{.visible = false, .stretch = true};
constexpr ui::Style kLegendeXtransit{.visible = false, .alignment = ui::vbCenter, .transparent = true};

// The names match those the members of the form are declared with, and the number after a name is
// the index in its control array: p11(0) and p11(1) stand beside the Label11 of the same index.
// The three button controls start hidden.
constexpr ui::ControlDef kControls[] = {
    {"Image3", 0, Kind::image, 240, 240, 1935, 1335, "", {}, "", {.stretch = true}},
    {"Label5", 0, Kind::label, 2400, 480, 8400, 615, "", {"Arial", 20.25, true}, "", {.transparent = true}},
    {"Label1", 0, Kind::label, 11280, 240, 3600, 375, " Date de transition", {"Arial", 12, true}, "",
     {.transparent = true}},
    {"Label2", 0, Kind::label, 11280, 660, 3600, 495, "", {"Arial", 18, true}, "",
     {.alignment = ui::vbCenter, .border_style = 1}},
    {"Label3", 0, Kind::label, 480, 2040, 14400, 1335, texte_annonce, {"Arial", 14.25}, "",
     {.transparent = true, .word_wrap = true}},
    {"Label11", 0, Kind::label, 480, 3720, 12000, 495, " Enregistrement de la date de transition", kEtapeXtransit, "",
     {.border_style = 1}},
    {"p11", 0, Kind::picture_box, 12600, 3660, 615, 615, "", {}, ""},
    {"Label11", 1, Kind::label, 480, 4440, 12000, 495, " Indexation des écritures", kEtapeXtransit, "",
     {.border_style = 1}},
    {"p11", 1, Kind::picture_box, 12600, 4380, 615, 615, "", {}, ""},
    {"Label10", 0, Kind::label, 480, 5400, 14400, 1575, texte_attention, {"Arial", 14.25, true}, "",
     {.fore = ui::rgb(192, 0, 0), .transparent = true, .word_wrap = true}},
    {"Image2", 0, Kind::image, 480, 8880, 1215, 1215, "", {}, "", {.stretch = true}},
    {"Label4", 0, Kind::label, 1920, 9240, 9000, 495,
     "Cliquez pour consulter les modifications apportées et les nouvelles obligations à respecter ",
     {"Arial", 12, true, false, true}, "", {.transparent = true}},
    {"bt_prog", 0, Kind::image, 13800, 9360, 1095, 1095, "", {}, "", kFaceXtransit},
    {"im_prog", 0, Kind::image, 14100, 9450, 495, 495, "", {}, "", kFaceXtransit},
    {"li_prog", 0, Kind::label, 13830, 10050, 1065, 255, "", {"Arial", 9.75, true}, "", kLegendeXtransit},
    {"Timer1", 0, Kind::timer, 0, 0, 0, 0},
};

// A step of the loading that fails is skipped; the next one runs.
using etapes::etape;

// One date of the day table: its first line and the latest line seen so far.
struct Jour {
  std::string date;
  long premiere = 0;
  long derniere = 0;
};

// The day's text in the index: the date, ":", the first line from character 12 and the last
// from character 20, blank-padded to 30 characters.
std::string texte_jour(const Jour& j) {
  return txt::pad_right(txt::pad_right(j.date + ":" + std::to_string(j.premiere), 19) + std::to_string(j.derniere),
                        30);
}

// The days of the journal's lines 1 to n in order of first appearance; false with the reason
// when the journal cannot be read whole.
bool lit_jours(std::vector<Jour>& jours, std::string& erreur) {
  if (!CAISSE::ouvre_journal(false)) {
    erreur = CAISSE::erreur_journal();
    return false;
  }
  const recfile::File& f = CAISSE::fichier_journal();
  const long n = CAISSE::nombre_lignes_journal();
  // Line i is kept in record i + 1, so n lines need n + 1 records. If 100 lines are announced and
  // the file has 95 records, the message says 94. An empty journal (n = 0) passes when its first
  // record exists, and gives no day.
  if (n < 0 || n + 1 > f.count()) {
    erreur = "le journal des ventes annonce " + std::to_string(n) + " lignes et n'en contient que " +
             std::to_string(f.count() > 0 ? f.count() - 1 : 0);
    return false;
  }
  // Position of each date in `jours`. The vector keeps the order of first appearance, which the
  // map alone would lose.
  std::unordered_map<std::string, size_t> index;
  // Left open on return: reindex_jours restarts it for the writing and closes it on success and
  // failure alike.
  Module8::ouvre_barre_progression_simple(n);
  for (long i = 1; i <= n; ++i) {
    Module8::avance_barre_progression_simple();
    const std::string date = txt::left(enr_journal_ventes::read(f, i + 1).date, 10);
    auto [it, nouveau] = index.try_emplace(date, jours.size());
    if (nouveau) jours.push_back({date, i, i});
    jours[it->second].derniere = i;
  }
  return true;
}

}  // namespace

xtransit::xtransit() : Form("xtransit") {
  set_caption("Transition Version 3");
  set_border_style(0);
  apply(kControls);
  bt_prog.on_click = [this](int i) {
    if (i == 0) termine();
  };
  // Takes the handler assigned just above, so it must stay after it; a click on the legend then
  // ends the form as the picture does.
  li_prog.on_click = bt_prog.on_click;
  Image2.on_click = [] {
    const CAISSE::Lancement r = CAISSE::ouvre_aide_en_ligne("transit");
    if (!r.ok) demarrage::message(0, r.message);
  };
  Timer1.on_timer = [this] {
    // Stopped before the work starts: with the interval left at 1000 the whole journal would be
    // indexed again and again.
    Timer1.set_interval(0);
    reindex_jours();
  };
}

std::string xtransit::date_transition() {
  // An absent or foreign value gives "", which load() takes as the sign of a first pass.
  const std::string v = Modclclry::lit_valeur_cachee(enregistrement_date, colonne_date, longueur_date);
  if (!txt::starts_with(v, tag_date)) return "";
  // The digits start at character 8, just after the 7 characters of the tag.
  return dates::format(dates::from_day_number(static_cast<long>(txt::val(txt::mid(v, 8, 5)))));
}

void xtransit::load() {
  etape([&] { gesecra::plein_ecran(*this); });
  // Both steps show as waiting before any work is done.
  etape_faite(0, false);
  etape_faite(1, false);
  // The old event journal goes with the first pass only: a later pass keeps what was logged.
  etape([&] {
    // Leaves this step only; the rest of the loading still runs.
    if (!date_transition().empty()) return;
    std::error_code ec;
    // Removed before the date is written: a run stopped between the two finds no date next time
    // and does both again. With `ec`, a file system error does not throw.
    std::filesystem::remove(recfile::resolve(fichier_donnees(Modclclry::nom_journal_evenements)), ec);
    const long jour = dates::day_number(dates::now().date);
    Modclclry::ecrit_valeur_cachee(enregistrement_date, colonne_date, longueur_date,
                                   tag_date + txt::pad_left(std::to_string(jour), 5, '0'));
  });
  // Read back from the store, so the label shows what was really recorded.
  etape([&] { Label2.set_caption(date_transition()); });
  // Edition 5 reads entry 5 + 11 * 1 = 16.
  etape([&] { Label5.set_caption(g.textes_edition.at(sell_version::indice_texte(g.indice_edition, 1))); });
  etape([&] { bouton_prog::affiche_bouton_prog(*this, "000:128:Suite"); });
  etape([&] { Image3.set_picture(images::charge_image("kq_img_024.gif")); });
  etape([&] { Image2.set_picture(images::charge_image("kq_img_116.gif")); });
  etape_faite(0, true);
  // Started last: the delay lets the form appear before the long read of the journal, which runs
  // inside the timer's handler.
  Timer1.set_interval(1000);
  ui::do_events();
}

// The number is not called `etape` here because that name would hide the function called in the
// body.
void xtransit::etape_faite(int etape_numero, bool faite) {
  etape([&] {
    p11[etape_numero].set_picture(ressources().p11[faite ? icone_faite : icone_en_attente].picture());
  });
}

// The days are all gathered before the first one is written, so a journal that cannot be read
// leaves the index untouched.
void xtransit::reindex_jours() {
  std::vector<Jour> jours;
  std::string erreur;
  bool ok = lit_jours(jours, erreur);
  if (ok) {
    Module8::ouvre_barre_progression_simple(static_cast<long>(jours.size()));
    for (const Jour& j : jours) {
      if (!index_jour::note_jour(j.date, static_cast<int32_t>(j.premiere), static_cast<int32_t>(j.derniere),
                                 texte_jour(j))) {
        erreur = "l'index des journées \"" + std::string(index_jour::nom_index_jours) +
                 "\" n'a pas pu être écrit (" + index_jour::erreur() + ")";
        ok = false;
        // Days already noted stay in the index; the second picture stays on waiting.
        break;
      }
      Module8::avance_barre_progression_simple();
    }
  }
  Module8::ferme_barre_progression();
  if (!ok) {
    demarrage::message(0, "L'indexation des écritures n'a pas pu être faite : " + erreur + ".");
    return;
  }
  etape_faite(1, true);
}

// The end event is logged only once the switches are saved. When the save fails the form closes
// all the same, and the next pass finds the date recorded and keeps the event journal.
void xtransit::termine() {
  m_switchi::ecrit_switch(switch_transition, 3);
  if (!m_switchi::sauve_switchs()) {
    demarrage::message(0, "La fin de la transition n'a pas pu être enregistrée dans le fichier des switchs : "
                          "elle sera reprise au prochain démarrage.");
    unload();
    return;
  }
  Modclclry::journalise_evenement(evenement_fin);
  unload();
}
