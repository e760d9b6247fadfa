/*
 * Fills a settings screen from the till's stores and writes it back. One compile-time table
 * describes the controls and the constructor applies it. load() then reads the switches, the three
 * special articles (created when missing), the families and the validity into those controls.
 * sauve_don() takes the reverse path and depends on what load() left in articles_ and lus_, so it
 * must run after it. Clicks go through bouton(), which saves before it closes or reloads.
 */
#include "till/vouchers/ticketr.h"

#include <array>
#include <cmath>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "common/vouchers/places_boutons.h"

namespace {

using ui::ControlDef;
using ui::Kind;
using etapes::etape;

struct ArticleTicketr {
  const char* reference;
  const char* nom;
};
// The position in this table is the k used everywhere else: articles_, Code, Text1, Combo1 and the
// static functions. Reordering the rows changes which article a caller gets.
constexpr ArticleTicketr kArticlesTicketr[3] = {
    {"8888880000004", "Avoir"}, {"8888880000005", "Remise carte de paiement"}, {"8888880000006", "Trop perçu"}};
// The switch of each option, in the order of Check1.
constexpr int kSwitchsTicketr[3] = {3, 55, 134};
constexpr int kParametreValiditeTicketr = 2361;

constexpr ui::FontDef kTexteTicketr{"Arial", 9.75, true};
constexpr ui::FontDef kTitreTicketr{"Arial", 14, true};
constexpr ui::Style kAideTicketr{.transparent = true, .word_wrap = true};

// The size is the sum of the entries written below, 37 in all, and must follow any control added
// or removed. One entry too many stops compilation, because the table is built as a constant; one
// too few leaves a blank definition at the end for apply().
constexpr auto kControlsTicketr = [] {
  std::array<ControlDef, 1 + 8 + 3 * 3 + 3 * 3 + 2 + 2 + 2 * 3> t{};
  size_t i = 0;
  t[i++] = {"Label1", 0, Kind::label, 240, 120, 11000, 420, "Gestion des Avoirs et des trop-perçus", kTitreTicketr};
  t[i++] = {"Label2", 0, Kind::label, 240, 600, 11000, 600,
            "Le mode avoir permet de stocker provisoirement une somme perçue en trop que ca soit par un paiement "
            "supérieure ou un retour d'article. Cette somme pourra être déduite sur le du prochain ticket du client.",
            kTexteTicketr, "", kAideTicketr};
  t[i++] = {"Label2", 1, Kind::label, 240, 1260, 11000, 420,
            "Le trop perçu permet d'encaisser une somme supérieure au ticket dû. (Exemple :  ticket restaurant non "
            "remboursable)",
            kTexteTicketr, "", kAideTicketr};
  t[i++] = {"Label2", 2, Kind::label, 240, 1740, 11000, 420,
            "Merci de vérifier auprès de votre comptable dans quelle famille et à quel taux de tva doivent être "
            "enregistrés les avoirs.",
            kTexteTicketr, "", kAideTicketr};
  t[i++] = {"Label2", 3, Kind::label, 240, 2280, 2400, 255, " Code ", kTexteTicketr};
  t[i++] = {"Label2", 4, Kind::label, 2760, 2280, 4800, 255, " Libellé", kTexteTicketr};
  t[i++] = {"Label2", 5, Kind::label, 7680, 2280, 3600, 255, " Code famille", kTexteTicketr};
  for (int k = 0; k < 3; ++k) {
    const int y = 2580 + 420 * k;
    t[i++] = {"Code", k, Kind::label, 240, y, 2400, 315, "", kTexteTicketr, "", {.border_style = 1}};
    t[i++] = {"Text1", k, Kind::text_box, 2760, y, 4800, 315, "", kTexteTicketr, "", {.max_length = 40}};
    t[i++] = {"Combo1", k, Kind::combo_box, 7680, y, 3600, 315, "", kTexteTicketr};
  }
  constexpr const char* options[3] = {
      "Remplace la touche Cheque par Ticket restaurant (Restauration rapide)",
      "Imprime un ticket avoir avec un code barre",
      "Active le lecture des tickets restaurants dans le mode multi-règlement",
  };
  // The check box stays invisible and only holds the value; the picture laid over it is what the
  // user sees and clicks.
  for (int k = 0; k < 3; ++k) {
    const int y = 3960 + 420 * k;
    t[i++] = {"Check1", k, Kind::check_box, 240, y, 200, 200, "", {}, "", {.visible = false}};
    t[i++] = {"oui", k, Kind::image, 240, y - 30, 360, 360, "", {}, "", {.stretch = true}};
    // Captions 6, 7 and 8 fall here, between the column headings (3 to 5) and captions 9 to 11
    // below.
    t[i++] = {"Label2", 6 + k, Kind::label, 720, y, 10500, 255, options[k], kTexteTicketr, "", {.transparent = true}};
  }
  t[i++] = {"Label2", 9, Kind::label, 240, 5340, 6600, 255,
            " Centrage du code barre - La largeur de mon ticket est d'environ ", kTexteTicketr};
  t[i++] = {"Label2", 10, Kind::label, 240, 5760, 6600, 255,
            " Nb de jours de validité de l'avoir au dela duquel il sera refusé", kTexteTicketr};
  t[i++] = {"Option1", 0, Kind::option_button, 6960, 5340, 1500, 255, "80 mm  /", kTexteTicketr};
  t[i++] = {"Option1", 1, Kind::option_button, 8520, 5340, 1500, 255, "60 mm", kTexteTicketr};
  t[i++] = {"Text2", 0, Kind::text_box, 6960, 5730, 900, 315, "", kTexteTicketr, "",
            {.alignment = ui::vbRightJustify, .max_length = 5}};
  t[i++] = {"Label2", 11, Kind::label, 2520, 6420, 5400, 600,
            "Cliquez sur 'Paramet' pour modifier les taux de tva des familles ", kTexteTicketr, "", kAideTicketr};
  for (const auto& d : places_boutons::place(0, 9960, 6240)) t[i++] = d;
  for (const auto& d : places_boutons::place(1, 1200, 6240)) t[i++] = d;
  return t;
}();

}  // namespace

const char* ticketr::reference_speciale(int k) { return kArticlesTicketr[k].reference; }

// Made once when missing: no stock followed, a service rather than goods.
int32_t ticketr::article_special(int k) {
  return GES_ART::cree_article_special(kArticlesTicketr[k].reference, kArticlesTicketr[k].nom, "T", '1', '0');
}

ticketr::ticketr() : Form("ticketr") {
  set_caption("Form3");
  set_width(11700);
  set_height(7800);
  apply(kControlsTicketr);
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  // A click flips the hidden check box and redraws the pictures; nothing is stored until
  // sauve_don().
  oui.on_click = [this](int i) {
    if (!Check1.exists(i)) return;
    Check1[i].set_value(Check1[i].value() == 0 ? 1 : 0);
    analyse_oui();
  };
}

long ticketr::validite(const std::string& texte) {
  const double v = txt::val(texte);
  // The range is tested before the decimals are dropped: 45.7 gives 45, but 900.5 gives 30 and so
  // does 0.9.
  return v < 1 || v > 900 ? 30 : static_cast<long>(std::trunc(v));
}

// Runs again after "Param.", so each step must be repeatable on controls that are already filled.
void ticketr::load() {
  lus_ = m_switchi::Lus();
  etape([&] {
    gesecra::place_cadre_fin(*this);
    gesecra::centre_premier_plan(*this);
    gesecra::applique_couleurs(*this);
    bouton_prog::affiche_bouton_prog(*this, "000:124:Valider");
    bouton_prog::affiche_bouton_prog(*this, "001:146:Param.");
  });
  etape([&] {
    for (int k = 0; k < 3; ++k) {
      // Cleared first, or a second load would list the families twice.
      Combo1[k].clear();
      // Twenty families, A to T, named by parameters 100 to 119: f = 2 gives "C : " and parameter
      // 102. sauve_don() reads the family back from the first letter of the entry, so the letter
      // must stay in front.
      for (int f = 0; f < 20; ++f)
        Combo1[k].add_item(std::string(1, static_cast<char>('A' + f)) + " : " + CAIS_INI::lit_parametre(100 + f));
    }
  });
  etape([&] {
    gesart::ouvre_fichier_articles();
    recfile::File& fichier = gesart::fichier_articles();
    for (int k = 0; k < 3; ++k) {
      articles_[k] = article_special(k);
      // Without an article number the row shows its reference only, and sauve_don() skips it.
      if (articles_[k] < 1) {
        Code[k].set_caption(kArticlesTicketr[k].reference);
        continue;
      }
      // Records sit one past the article number: article 12 is read at record 13.
      const enr_article a = enr_article::read(fichier, articles_[k] + 1);
      Code[k].set_caption(a.reference);
      Text1[k].set_text(txt::trim(a.designation));
      // "C" gives 2, the third entry of the list. An empty code is taken as a space, which gives a
      // negative index and so no selection.
      const int famille = static_cast<unsigned char>(txt::left(a.code_famille, 1).empty() ? ' ' : a.code_famille[0]) - 'A';
      if (famille >= 0 && famille < 20) Combo1[k].pick(famille);
      else Combo1[k].set_text("");
    }
  });
  etape([&] {
    for (int k = 0; k < 3; ++k) Check1[k].set_value(m_switchi::lit_switch(kSwitchsTicketr[k]) == 1 ? 1 : 0);
    const bool soixante = m_switchi::lit_switch(53) != 0;
    Option1[0].set_value(!soixante);
    Option1[1].set_value(soixante);
  });
  etape([&] { Text2.set_text(std::to_string(validite(CAIS_INI::lit_parametre(kParametreValiditeTicketr)))); });
  // Comes last because the pictures follow the check box values set above.
  etape([&] { analyse_oui(); });
}

void ticketr::analyse_oui() {
  Check1.each([&](ui::CheckBox& c) {
    if (oui.exists(c.index())) oui[c.index()].set_picture(ressources().oui[c.value() ? 1 : 0].picture());
  });
}

// A failed write does not stop the others: each failure adds its name to erreurs, and a single
// message lists them at the end.
void ticketr::sauve_don() {
  std::string erreurs;
  for (int k = 0; k < 3; ++k) {
    if (articles_[k] < 1) continue;
    const std::string nom = Text1[k].text();
    const std::string choix = Combo1[k].text();
    // Keeps the letter of an entry such as "C : ..."; a row with no family chosen is saved under
    // "A".
    const std::string famille = choix.empty() || choix[0] == ' ' ? "A" : txt::left(choix, 1);
    const bool ecrit = GES_ART::enregistre_article(articles_[k], [&](enr_article& a, enr_article_ext&) {
      // The name is cut or padded with blanks to exactly 40 characters; load() trims them off
      // again.
      a.designation = txt::pad_right(txt::left(nom, 40), 40);
      a.code_famille = famille;
    });
    if (!ecrit) erreurs += " " + std::string(kArticlesTicketr[k].reference);
  }
  lus_.ecrit_switch(53, Option1[1].value() ? 1 : 0);
  for (int k = 0; k < 3; ++k) lus_.ecrit_switch(kSwitchsTicketr[k], Check1[k].value() ? 1 : 0);
  if (!m_switchi::sauve_switchs()) erreurs += " (options)";
  // Passes through validite() again, so a typed 0 is stored as 30.
  if (!CAIS_INI::ecrit_parametre(kParametreValiditeTicketr, std::to_string(validite(Text2.text()))))
    erreurs += " (validité)";
  if (!erreurs.empty()) boite_message::message("Les réglages n'ont pas tous pu être enregistrés :" + erreurs);
}

void ticketr::bouton(int i) {
  switch (i) {
    case 0:
      sauve_don();
      unload();
      break;
    case 1:
      // Must come before load(), which refills the controls from the stores and would drop unsaved
      // entries.
      sauve_don();
      CAISSE::montre_ecran_enregistre("Form16");
      load();
      break;
    default: break;
  }
}
