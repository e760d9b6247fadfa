/*
 * Asks an outside backup tool for a backup and waits for its answer, and writes the procedure log.
 * The two backup requests share demande(), which talks to the tool through one mailbox key: raised
 * before the start, polled during the wait, blanked when the request is given up. Starting and
 * pausing go through replaceable functions, so the whole exchange can run without a real tool or
 * real time. The log keeps its last failure in `derniere_erreur`.
 */
#include "common/maintenance/Module5.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "common/base/cp1252.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/framework/form97.h"
#include "common/posts/sauvegar.h"
#include "common/stores/Module1.h"
#include "common/stores/inter_logg.h"
#include "common/stores/m_switchi.h"
#include "platform/sys/sys.h"
#include "platform/ui/host.h"

namespace Module5 {

namespace {

std::string derniere_erreur;

// The error_code form does not throw when the working folder cannot be read; the result is then
// empty.
std::string dossier_courant() {
  if (!g.chemin_programme.empty()) return g.chemin_programme;
  std::error_code ec;
  return std::filesystem::current_path(ec).string();
}

// A missing, unreadable or below 1 setting gives the default of 900 seconds; "90" gives 90 and
// "1.9" gives 1.
int delai_max_s() {
  const double v = txt::val(Module1::lit_reglage_local(cle_delai));
  return v >= 1 ? static_cast<int>(v) : delai_par_defaut_s;
}

std::string nom_outil() {
  const std::string v = txt::trim(Module1::lit_reglage_local(cle_outil));
  return v.empty() ? outil_par_defaut : v;
}

bool demande(const char* cle) {
  if (!sauvegar::ecrit_reglages(g.chemin_donnees.empty() ? dossier_courant() : g.chemin_donnees)) {
    boite_message::message(std::string("La sauvegarde n'a pas pu être préparée : le fichier ") + nom_reglages +
                           " n'a pas pu être écrit." + g.crlf + sys::error());
    return false;
  }
  // Raised before the tool starts, so that the request is already there when it looks, and an
  // emptied key can only mean an answer.
  inter_logg::ecrit_message(cle, "AUTO");
  ui::do_events();
  const std::string outil = nom_outil();
  if (!demarreur()(outil)) {
    // Nobody will serve the request: it must not start a backup at some later moment.
    inter_logg::ecrit_message(cle, "");
    boite_message::message("L'outil de sauvegarde « " + outil + " » n'a pas pu être démarré, la sauvegarde n'est pas faite." +
            g.crlf + sys::error());
    return false;
  }
  const long long limite_ms = 1000LL * delai_max_s();
  // `attendu` adds up the pauses asked for, not measured time. The key is read before the bound is
  // tested, so it gets a last look after the final pause. With a bound of 10 seconds the pauses
  // bring it to 3000, 6000, 9000 and 12000, and only then does the wait end.
  for (long long attendu = 0;;) {
    const std::string etat = txt::trim(inter_logg::lit_message(cle));
    if (etat.empty()) return true;
    if (etat != "AUTO") {
      // The tool marked its run failed: no use waiting further.
      inter_logg::ecrit_message(cle, "");
      boite_message::message("La sauvegarde a échoué (clé ou disque de sauvegarde plein ou absent, dossier "
                             "introuvable) : le détail est dans le fichier Vaultra.txt. Vérifiez votre sauvegarde.");
      return false;
    }
    if (attendu >= limite_ms) break;
    pause()(intervalle_ms);
    attendu += intervalle_ms;
  }
  // Withdrawn, so that a tool that ends later starts no wait of a next request.
  inter_logg::ecrit_message(cle, "");
  boite_message::message("La sauvegarde n'est pas terminée après " + std::to_string(limite_ms / 1000) +
          " secondes : le logiciel continue sans l'attendre. Vérifiez votre sauvegarde.");
  return false;
}

bool ajoute_ligne(const std::string& chemin, const std::string& ligne) {
  // Binary mode keeps the CR LF exactly as written below, and append mode creates a missing file.
  std::ofstream out(recfile::resolve(chemin), std::ios::binary | std::ios::app);
  out << cp1252::encode(ligne) << "\r\n";
  // Closed before the test, because a full disk may show only when the buffered text is flushed.
  out.close();
  if (!out) {
    derniere_erreur = "Le journal des procédures « " + chemin + " » n'a pas pu être écrit.";
    return false;
  }
  return true;
}

// The pieces at 0, 3 and 8 of dd-mm-yyyy are day, month and the year's last two digits. One
// reading of the clock serves date and time, so midnight cannot fall between them.
std::string horodatage() {
  const dates::DateTime t = dates::now();
  const std::string d = dates::format(t.date);  // dd-mm-yyyy
  return d.substr(0, 2) + d.substr(3, 2) + d.substr(8, 2) + " " + dates::hour_minute(t);
}

}  // namespace

bool demande_sauvegarde_auto() {
  const std::string dossier = txt::lcase(dossier_courant());
  // Skipped on purpose: counts as made.
  if (txt::instr(dossier, "\\vb6") > 0 || txt::instr(dossier, "/vb6") > 0) return true;
  if (m_switchi::lit_switch(72) != 0) return true;
  return demande(cle_sauvegarde_auto);
}

// The result is dropped, since demande() has already told the user of a failure. Neither the
// folder test nor switch 72 applies here.
void demande_sauvegarde_cloture() { demande(cle_sauvegarde_cloture); }

bool& poste_dans_procedures() {
  static bool avec_poste = true;
  return avec_poste;
}

bool journalise_procedure(const std::string& texte) {
  derniere_erreur.clear();
  const std::string u = txt::zeros(g.utilisateur_fichier, 2);
  const std::string poste = poste_dans_procedures() ? txt::zeros(g.num_poste, 2) : "  ";
  bool ok = ajoute_ligne(fichier_programme("w_evn20.wdo"), horodatage() + " Util: " + u + " - " + texte);
  // The call stands before `&& ok` so that the second log is written even when the first failed.
  // If both fail, erreur() names this one.
  ok = ajoute_ligne(fichier_donnees("w_proc88.txt"), horodatage() + " Util/Poste " + u + "/" + poste + " - " + texte) && ok;
  return ok;
}

const std::string& erreur() { return derniere_erreur; }

std::function<bool(const std::string&)>& demarreur() {
  static std::function<bool(const std::string&)> f = [](const std::string& programme) {
    return sys::start_program(programme, {}, g.chemin_programme) >= 0;
  };
  return f;
}

std::function<bool(const std::string&, const std::vector<std::string>&)>& demarreur_arguments() {
  static std::function<bool(const std::string&, const std::vector<std::string>&)> f =
      [](const std::string& programme, const std::vector<std::string>& environnement) {
        // Looked up at each call, so a starter put into demarreur() later is used here too.
        if (environnement.empty()) return demarreur()(programme);
        return sys::start_program(programme, {}, g.chemin_programme, environnement) >= 0;
      };
  return f;
}

std::function<void(int)>& pause() {
  static std::function<void(int)> f = [](int ms) {
    // Ends by the host's clock or the real one, whichever passes first.
    const long long debut = ui::host().now_ms();
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (ui::host().now_ms() - debut < ms && std::chrono::steady_clock::now() < fin) {
      ui::do_events();
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  };
  return f;
}

}  // namespace Module5
