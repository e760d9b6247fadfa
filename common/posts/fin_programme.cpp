#include "common/posts/fin_programme.h"

#include "common/base/globals.h"
#include "common/framework/form97.h"
#include "common/posts/ges_ress.h"
#include "common/posts/modures.h"
#include "common/session/CAISSE_session.h"
#include "platform/sys/sys.h"

namespace fin_programme {

namespace {

bool fin_demandee = false;

}  // namespace

bool lance(const std::string& programme, const std::string& message_echec) {
  if (sys::start_program(programme, {}, g.chemin_programme) >= 0) return true;
  boite_message::message(message_echec + g.crlf + sys::error());
  return false;
}

void termine() {
  fin_demandee = true;
  ges_ress::ferme_postes_reseau();
  modures::ferme_postes_moniteur();
  try {
    if (auto& ferme = CAISSE::services_session().ferme_fichiers) ferme();
  } catch (...) {
    // The program ends all the same.
  }
  if (auto& a = action()) a();
}

std::function<void()>& action() {
  static std::function<void()> a;
  return a;
}

bool demande() { return fin_demandee; }
void reinitialise() { fin_demandee = false; }

}  // namespace fin_programme
