/*
 * Hands control to another program and waits for its answer through a mailbox key. load marks the
 * key and arms Timer1, which launches the program once and arms Timer2, which polls the key until
 * it is blank or the time runs out. Closing the window ends the wait without stopping the program.
 */
#include "till/day_closure/attrep.h"

#include <array>
#include <vector>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/maintenance/Module5.h"
#include "common/stores/demande_parametrage.h"
#include "common/stores/Module1.h"
#include "common/stores/inter_logg.h"
#include "platform/sys/sys.h"
#include "platform/ui/host.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr std::array<ControlDef, 4> ecran = {{
    {"Label1", 0, Kind::label, 240, 240, 5520, 900,
     "Veuillez patienter pendant le paramétrage, la caisse reprend dès qu'il est terminé.", {"Arial", 11, true}},
    {"Image2", 0, Kind::image, 2520, 1260, 960, 960},
    {"Timer1", 0, Kind::timer, 0, 0, 0, 0, "", {}, "", {.enabled = false, .interval = attrep::depart_ms}},
    {"Timer2", 0, Kind::timer, 0, 0, 0, 0, "", {}, "", {.enabled = false, .interval = attrep::intervalle_ms}},
}};

int delai_s() {
  const double v = txt::val(Module1::lit_reglage_local(attrep::cle_delai));
  return v >= 1 ? static_cast<int>(v) : attrep::delai_par_defaut_s;
}

}  // namespace

attrep::attrep() : ui::Form("attrep") {
  Timer1.on_timer = [this] { Timer1_Timer(); };
  Timer2.on_timer = [this] { Timer2_Timer(); };
  Image2.on_click = [this] { unload(); };
}

void attrep::load() {
  set_caption("Paramétrage en cours");
  move(left(), top(), 6000, 2700);
  apply(ecran);
  gesecra::centre_premier_plan(*this);
  Image2.set_picture(images::icone_bouton(129));
  programme_ = txt::trim(g.titre_dialogue);
  jeton_ = g.jeton_parametrage;
  // The token is moved out of the shared state so that a later request cannot pick it up.
  g.jeton_parametrage.clear();
  debut_ms_ = ui::host().now_ms();
  // Written before the program starts; a later write could overwrite its blanking and the wait
  // would run to the limit.
  inter_logg::ecrit_message(cle_attente, "AUTO");
  Timer1.set_enabled(true);
}

void attrep::Timer1_Timer() {
  // Stopped first so that the launch happens once.
  Timer1.set_enabled(false);
  // The settings program serves only the request whose token it is given, in its environment.
  std::vector<std::string> environnement;
  if (!jeton_.empty()) environnement.push_back(demande_parametrage::environnement_jeton(jeton_));
  if (!Module5::demarreur_arguments()(programme_, environnement)) {
    // Nobody will blank the key: the wait ends here.
    inter_logg::ecrit_message(cle_attente, "");
    boite_message::message("Le programme « " + programme_ + " » n'a pas pu être démarré, le paramétrage n'est pas fait." +
                           g.crlf + sys::error());
    unload();
    return;
  }
  Timer2.set_enabled(true);
}

void attrep::Timer2_Timer() {
  if (txt::trim(inter_logg::lit_message(cle_attente)).empty()) {
    unload();
    return;
  }
  if (ui::host().now_ms() - debut_ms_ < 1000LL * delai_s()) return;
  // Stopped before the message so that no further poll can raise it again.
  Timer2.set_enabled(false);
  boite_message::message("Le programme « " + programme_ + " » n'a pas terminé le paramétrage après " +
                         std::to_string(delai_s()) + " secondes : l'installation continue sans l'attendre.");
  unload();
}
