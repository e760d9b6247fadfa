#include "till/customer_tools/minimess.h"

#include <array>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/bbignote.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/peripherals/icc.h"
#include "common/stores/CAIS_INI.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr int longueur_message_minimess = 900;
constexpr int colonne_message_minimess = 50;

constexpr ui::Style note_minimess{.transparent = true, .word_wrap = true};

#define BOUTON_MINIMESS(i, x, y)                                                                              \
  ControlDef{"bt_prog", i, Kind::image, x, y, 1095, 1095},                                                   \
      ControlDef{"im_prog", i, Kind::image, x + 300, y + 90, 495, 495},                                      \
      ControlDef{"li_prog", i, Kind::label, x + 30, y + 690, 1035, 255, "", {"Arial", 9.75, true}, "",        \
                 {.alignment = ui::vbCenter, .transparent = true}}

constexpr auto ecran_minimess = std::to_array<ControlDef>({
    {"Label2", 0, Kind::label, 360, 300, 8400, 300, "Pas d'ancien message", {"Arial", 9.75, true}, "",
     note_minimess},
    {"Text1", 0, Kind::text_box, 360, 700, 8400, 2400, "", {"Arial", 11}, "",
     {.border_style = 1, .multi_line = true, .scroll_bars = 2, .max_length = longueur_message_minimess}},
    {"Label5", 0, Kind::label, 360, 3250, 5800, 300, "Signale que le message a été lu", {"Arial", 9.75, true}, "",
     note_minimess},
    {"Label6", 0, Kind::label, 360, 3650, 5800, 600, "Ne pas effacer le message pour qu'il soit représenté ",
     {"Arial", 9.75}, "", note_minimess},
    BOUTON_MINIMESS(0, 6420, 3250),
    BOUTON_MINIMESS(1, 7680, 3250),
});

#undef BOUTON_MINIMESS

// From the customer card (call mode 1) the card's customer, else the ticket's.
long enregistrement_minimess() {
  return static_cast<long>(g.mode_appel == 1 ? g.nb_clients : g.rang_client_ticket) + 1;
}

// The text of a message record, at least up to the end of the message columns.
std::string texte_minimess(const enr_memo_long& m) {
  return txt::pad_right(m.texte, std::max(txt::len(m.texte), colonne_message_minimess + longueur_message_minimess));
}

std::string nom_utilisateur_minimess(std::string_view numero) {
  return txt::trim(CAIS_INI::lit_parametre(209 + static_cast<int>(txt::val(numero))));
}

}  // namespace

minimess::minimess() : ui::Form("minimess") {
  set_key_preview(true);
  auto bouton = [this](int i) {
    if (i == 0) valide_message();
    else if (i == 1) annule_message();
  };
  bt_prog.on_click = bouton;
  im_prog.on_click = bouton;
  li_prog.on_click = bouton;
}

void minimess::load() {
  move(left(), top(), 9120, 4900);
  apply(ecran_minimess);
  set_caption("Form3");
  etapes::etape([this] { gesecra::place_cadre_fin(*this); });
  etapes::etape([this] { gesecra::centre_premier_plan(*this); });
  etapes::etape([this] { gesecra::applique_couleurs(*this); });
  for (std::string_view b : {"000:124:Valider", "001:129:Annuler"})
    etapes::etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  std::string w;
  const long n = enregistrement_minimess();
  recfile::File& messages = bbignote::fichier_messages_clients();
  if (n >= 2 && messages.is_open() && n <= messages.count()) w = enr_memo_long::read(messages, n).texte;
  if (!txt::trim(txt::left(w, 10)).empty())
    Label2.set_caption("Dernier message saisi par " + nom_utilisateur_minimess(txt::mid(w, 14, 2)) + " le " +
                       txt::left(w, 10) + ".");
  Text1.set_text(txt::trim(txt::mid(w, colonne_message_minimess, longueur_message_minimess)));
  Text1.set_focus();
}

void minimess::valide_message() {
  const long n = enregistrement_minimess();
  recfile::File& messages = bbignote::fichier_messages_clients();
  if (n < 2 || !messages.is_open()) {
    boite_message::message("Le fichier des messages clients ne peut pas être ouvert.");
    return;
  }
  // Re-read under the lock: the customer card of another post may have changed the record.
  recfile::File::Lock verrou = messages.lock();
  if (!verrou.owns()) {
    boite_message::message("Le fichier des messages clients est occupé par un autre poste, réessayez.");
    return;
  }
  enr_memo_long m = n <= messages.count() ? enr_memo_long::read(messages, n) : enr_memo_long{};
  std::string w = texte_minimess(m);
  const std::string aujourdhui = txt::replace(dates::format(dates::now().date), "-", "/");
  w = txt::left(w, 16) + txt::zeros(g.utilisateur_fichier, 2) + txt::mid(w, 19, 1) + aujourdhui + txt::mid(w, 30);
  if (txt::mid(w, 12, 1) != "1") w = txt::left(w, 30) + "0" + txt::mid(w, 32);
  w = txt::left(w, colonne_message_minimess - 1) +
      txt::pad_right(txt::trim(Text1.text()), longueur_message_minimess) +
      txt::mid(w, colonne_message_minimess + longueur_message_minimess);
  m.texte = w;
  if (!m.write(messages, n)) {
    boite_message::message("Le message n'a pas pu être enregistré : " + messages.error());
    return;
  }
  ressources().provi.set_caption("OK");
  unload();
}

void minimess::annule_message() {
  g.texte_travail.clear();
  unload();
}

void minimess::form_key_down(int& key_code, int shift) {
  (void)shift;
  if (key_code == ui::vbKeyEscape) {
    key_code = 0;
    annule_message();
  }
}
