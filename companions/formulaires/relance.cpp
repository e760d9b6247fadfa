#include "companions/formulaires/relance.h"

#include <chrono>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>

#include "common/base/cp1252.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "platform/sys/sys.h"

namespace relance {

namespace {

// Line 3, its "#L#" taken off; "" when there is none.
std::string ligne_programme(const std::string& dossier_programme) {
  recfile::note_lecture(dossier_programme + nom_reglages);
  std::ifstream in(recfile::resolve(dossier_programme + nom_reglages), std::ios::binary);
  std::string ligne, troisieme;
  for (int n = 1; n <= 3 && std::getline(in, ligne); ++n) {
    // Binary mode keeps the CR of a CR LF; left on, it would hide a final ".exe" from `programme`.
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    if (n == 3) troisieme = cp1252::utf8_or_decode(ligne);
  }
  if (std::string_view(troisieme).starts_with("#L#")) troisieme.erase(0, 3);
  return troisieme;
}

}  // namespace

std::string programme(const std::string& dossier_programme) {
  // Held in a named string because `nom` is only a view into it. A line holding just "#L#" is
  // empty by now and gives the default as well.
  const std::string ligne = ligne_programme(dossier_programme);
  std::string_view nom = ligne;
  if (nom.empty()) return programme_defaut;
  // A name copied from a Windows post ends in ".exe"; a path or arguments match no name below.
  if (nom.size() > 4 && txt::iequals(nom.substr(nom.size() - 4), ".exe")) nom.remove_suffix(4);
  // The launcher itself is never restarted: it would start itself again every two seconds.
  if (txt::iequals(nom, "qzilien")) return "";
  // The list's own spelling is returned, so "QUARNET.EXE" gives "Quarnet".
  for (const char* p : programmes_suite)
    if (txt::iequals(nom, p)) return p;
  return "";
}

std::string texte_deja_ouvert(const std::string& programme) {
  if (programme == programme_defaut) return "La caisse est déjà ouverte";
  return "Le programme « " + programme + " » est déjà ouvert";
}

bool demarre(const std::string& dossier_programme, std::string* refus) {
  const std::string p = programme(dossier_programme);
  if (p.empty()) return false;
  // The lock is tested before each pause, so a free program starts at once; a held one is tested
  // 51 times, from 0 to 5000 ms, with 50 pauses between.
  for (int attendu = 0; sys::instance_running(dossier_programme, p); attendu += pas_attente_ms) {
    if (attendu >= delai_fin_ms) {
      // The one place that fills `refus`: a caller that finds it empty after false knows that no
      // name matched or that the start itself failed.
      if (refus) *refus = texte_deja_ouvert(p);
      return false;
    }
    pause()(pas_attente_ms);
  }
  return demarreur()(p, dossier_programme);
}

// The static is returned by reference, so a function assigned to it serves all later waits.
std::function<void(int)>& pause() {
  static std::function<void(int)> f = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
  return f;
}

std::function<bool(const std::string&, const std::string&)>& demarreur() {
  static std::function<bool(const std::string&, const std::string&)> f = [](const std::string& p,
                                                                          const std::string& dossier) {
    return sys::start_program(p, {}, dossier) >= 0;
  };
  return f;
}

}  // namespace relance
