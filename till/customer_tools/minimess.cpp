#include "till/customer_tools/minimess.h"

#include <array>
#include <functional>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/bbignote.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/peripherals/icc.h"
#include "common/stores/CAIS_INI.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr int longueur_message_minimess = 900;
constexpr int colonne_message_minimess = 50;
constexpr int kIconeEffaceMinimess = 133;

constexpr ui::Style note_minimess{.transparent = true, .word_wrap = true};
constexpr ui::Style cache_minimess{.visible = false};

#define BOUTON_MINIMESS(i, x, y)                                                                              \
  ControlDef{"bt_prog", i, Kind::image, x, y, 1095, 1095},                                                   \
      ControlDef{"im_prog", i, Kind::image, x + 300, y + 90, 495, 495},                                      \
      ControlDef{"li_prog", i, Kind::label, x + 30, y + 690, 1035, 255, "", {"Arial", 9.75, true}, "",        \
                 {.alignment = ui::vbCenter, .transparent = true}}

constexpr auto ecran_minimess = std::to_array<ControlDef>({
    {"Label2", 0, Kind::label, 360, 240, 8400, 300, "Pas d'ancien message", {"Arial", 9.75, true}, "", note_minimess},
    {"Label3", 0, Kind::label, 360, 560, 8400, 300, "", {"Arial", 9.75, true}, "", note_minimess},
    {"Text1", 0, Kind::text_box, 360, 900, 8400, 2200, "", {"Arial", 11}, "",
     {.border_style = 1, .multi_line = true, .scroll_bars = 2, .max_length = longueur_message_minimess}},
    {"Image4", 0, Kind::image, 360, 3220, 360, 360, "", {}, "", {.visible = false, .stretch = true}},
    {"Label7", 0, Kind::label, 840, 3260, 5200, 300, "", {"Arial", 9.75, true}, "", note_minimess},
    {"Frame1", 0, Kind::frame, 360, 3660, 4740, 720, "Répétition", {"Arial", 9, true}, "", cache_minimess},
    {"Check1", 0, Kind::check_box, 480, 3960, 300, 300, "", {}, "", cache_minimess},
    {"oui", 0, Kind::image, 480, 3960, 420, 300, "", {}, "", {.visible = false, .stretch = true}},
    {"Label4", 0, Kind::label, 1020, 3960, 3960, 300, "Répéter le message à chaque passage du client ",
     {"Arial", 9}, "", {.visible = false, .transparent = true}},
    {"Image3", 0, Kind::image, 5280, 3600, 720, 720, "", {}, "", {.visible = false, .stretch = true}},
    {"Label5", 0, Kind::label, 360, 3250, 5800, 300, "Signale que le message a été lu", {"Arial", 9.75, true}, "",
     {.visible = false, .transparent = true, .word_wrap = true}},
    {"Label6", 0, Kind::label, 360, 3650, 5800, 600, "Ne pas effacer le message pour qu'il soit représenté ",
     {"Arial", 9.75}, "", note_minimess},
    BOUTON_MINIMESS(0, 6420, 3250),
    BOUTON_MINIMESS(1, 7680, 3250),
});

#undef BOUTON_MINIMESS

long enregistrement_minimess() { return static_cast<long>(g.nb_clients) + 1; }

// The text of a message record, at least up to the end of the message columns.
std::string texte_minimess(const std::string& t) {
  return txt::pad_right(t, std::max(txt::len(t), colonne_message_minimess + longueur_message_minimess));
}

// `w` with characters `debut` to `debut + valeur - 1` replaced.
std::string place_minimess(const std::string& w, int debut, const std::string& valeur) {
  return txt::left(w, debut - 1) + valeur + txt::mid(w, debut + txt::len(valeur));
}

std::string nom_utilisateur_minimess(std::string_view numero) {
  return txt::trim(CAIS_INI::lit_parametre(209 + static_cast<int>(txt::val(numero))));
}

std::string aujourdhui_minimess() { return txt::replace(dates::format(dates::now().date), "-", "/"); }

}  // namespace

minimess::minimess() : ui::Form("minimess") {
  set_key_preview(true);
  auto bouton = [this](int i) {
    if (i == 0) valide_message();
    else if (i == 1) cree_message();
  };
  bt_prog.on_click = bouton;
  im_prog.on_click = bouton;
  li_prog.on_click = bouton;
  Image3.on_click = [this] { efface_message(); };
  oui.on_click = [this](int) {
    Check1[0].set_value(Check1[0].value() ? 0 : 1);
    affiche_oui();
    w_ = place_minimess(w_, 12, Check1[0].value() ? "1" : "0");
    repetition_ = true;
  };
}

bool minimess::carte() const { return g.mode_appel == 1; }

void minimess::load() {
  move(left(), top(), 9120, 5000);
  apply(ecran_minimess);
  set_caption("Form3");
  cree_ = repetition_ = false;
  etapes::etape([this] { gesecra::place_cadre_fin(*this); });
  etapes::etape([this] { gesecra::centre_premier_plan(*this); });
  etapes::etape([this] { gesecra::applique_couleurs(*this); });
  if (!bbignote::fichier_messages_clients().is_open()) bbignote::ouvre_messages_clients();
  const bool c = carte();
  for (std::string_view b : {std::string_view("000:124:Valider"), c ? std::string_view("001:131:Créer")
                                                                     : std::string_view("001:129:Annuler")})
    etapes::etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  for (ui::Control* x : {static_cast<ui::Control*>(&Image3), static_cast<ui::Control*>(&Frame1),
                         static_cast<ui::Control*>(&oui[0]), static_cast<ui::Control*>(&Label4),
                         static_cast<ui::Control*>(&Image4), static_cast<ui::Control*>(&Label7)})
    x->set_visible(c);
  Label5.set_visible(!c);
  Text1.set_locked(true);
  if (c) {
    Label6.move(360, 4440, 5800, 300);
    Label6.set_caption("Cliquer sur Créer pour créer ou réactiver un message ");
    Text1.set_tooltip("Cliquez sur créer pour créer ou modifier le message");
    etapes::etape([this] { Image3.set_picture(images::icone_bouton(kIconeEffaceMinimess)); });
  } else {
    Label6.move(360, 3650, 5800, 600);
  }
  const long n = enregistrement_minimess();
  recfile::File& messages = bbignote::fichier_messages_clients();
  std::string w;
  if (n >= 2 && messages.is_open() && n <= messages.count()) w = enr_memo_long::read(messages, n).texte;
  w_ = texte_minimess(w);
  if (!txt::trim(txt::left(w_, 10)).empty())
    Label2.set_caption("Dernier message saisi par " + nom_utilisateur_minimess(txt::mid(w_, 14, 2)) + " le " +
                       txt::left(w_, 10) + ".");
  if (!txt::trim(txt::mid(w_, 20, 10)).empty())
    Label3.set_caption("Message délivré au client le " + txt::trim(txt::mid(w_, 20, 10)) + " par " +
                       nom_utilisateur_minimess(txt::mid(w_, 17, 2)) + ".");
  Text1.set_text(txt::trim(txt::mid(w_, colonne_message_minimess, longueur_message_minimess)));
  Check1[0].set_value(txt::mid(w_, 12, 1) == "1" ? 1 : 0);
  affiche_oui();
  if (c) test_eligible();
}

void minimess::affiche_oui() { oui[0].set_picture(ressources().oui[Check1[0].value() ? 1 : 0].picture()); }

void minimess::test_eligible() {
  const bool pret = txt::mid(w_, 31, 1) == "1";
  Label7.set_caption(pret ? "Ce message est prêt à être diffusé " : "Ce message a déja été diffusé ");
  Label7.set_fore_colour(pret ? ui::rgb(0, 0xC0, 0) : ui::rgb(255, 0, 0));
  Image4.set_picture(ressources().bt_ok[pret ? 1 : 0].picture());
}

bool minimess::ecrit(const std::function<void(std::string&)>& change) {
  const long n = enregistrement_minimess();
  recfile::File& messages = bbignote::fichier_messages_clients();
  if (n < 2 || !messages.is_open()) {
    boite_message::message("Le fichier des messages clients ne peut pas être ouvert.");
    return false;
  }
  // Re-read under the lock: the other end (card or till) of another post may have changed it.
  recfile::File::Lock verrou = messages.lock();
  if (!verrou.owns()) {
    boite_message::message("Le fichier des messages clients est occupé par un autre poste, réessayez.");
    return false;
  }
  enr_memo_long m = n <= messages.count() ? enr_memo_long::read(messages, n) : enr_memo_long{};
  std::string w = texte_minimess(m.texte);
  change(w);
  m.texte = w;
  if (!m.write(messages, n)) {
    boite_message::message("Le message n'a pas pu être enregistré : " + messages.error());
    return false;
  }
  return true;
}

void minimess::valide_message() {
  const std::string texte = txt::pad_right(txt::trim(Text1.text()), longueur_message_minimess);
  const bool c = carte();
  const bool ok = ecrit([&](std::string& w) {
    if (c) {
      if (cree_) {
        w = place_minimess(w, 1, txt::left(w_, 10));
        w = place_minimess(w, 14, txt::mid(w_, 14, 2));
        w = place_minimess(w, 20, std::string(10, ' '));
        w = place_minimess(w, 31, "1");
      }
      if (repetition_) w = place_minimess(w, 12, txt::mid(w_, 12, 1));
    } else {
      w = place_minimess(w, 17, txt::zeros(g.utilisateur_fichier, 2));
      w = place_minimess(w, 20, aujourdhui_minimess());
      if (txt::mid(w, 12, 1) != "1") w = place_minimess(w, 31, "0");
    }
    w = place_minimess(w, colonne_message_minimess, texte);
  });
  if (!ok) return;
  if (c) ressources().provi.set_caption("OK");
  unload();
}

void minimess::cree_message() {
  if (!carte()) {
    annule_message();
    return;
  }
  Text1.set_locked(false);
  if (!txt::trim(Text1.text()).empty()) {
    boite_message::message("Voulez vous effacer le dernier message ?", 4);
    if (g.msg_reponse == 6) Text1.set_text("");
  }
  etapes::etape([this] { Text1.set_focus(); });
  w_ = place_minimess(w_, 1, aujourdhui_minimess());
  w_ = place_minimess(w_, 14, txt::zeros(g.utilisateur_fichier, 2));
  w_ = place_minimess(w_, 31, "1");
  w_ = place_minimess(w_, 20, std::string(10, ' '));
  cree_ = true;
  Label3.set_caption("");
  test_eligible();
}

void minimess::annule_message() {
  g.texte_travail.clear();
  unload();
}

void minimess::efface_message() {
  if (!carte()) return;
  boite_message::message("ON|Voulez vous effacer le message ?", 4);
  if (g.msg_reponse != 6) return;
  const bool ok = ecrit([](std::string& w) {
    w = place_minimess(w, 31, "0");
    w = place_minimess(w, colonne_message_minimess, std::string(longueur_message_minimess, ' '));
  });
  if (ok) unload();
}

void minimess::form_key_down(int& key_code, int shift) {
  (void)shift;
  if (key_code == ui::vbKeyEscape) {
    key_code = 0;
    annule_message();
  }
}
