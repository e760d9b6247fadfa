// The oracle of the rights, which does not read the rights table: a route to screens followed in
// a child process by a user holding no right, every screen it opens worked as a user would (each
// control clicked, Enter and the function keys pressed, the message boxes answered with Enter and
// the technical password's question with a wrong one), and every file of the folders compared
// byte for byte before and after. The child is killed after a time limit (a screen waiting on
// something this walk never gives); what it wrote until then counts.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <QThreadPool>

#include "common/base/globals.h"
#include "common/integrity/Modclclry.h"
#include "platform/ui/headless.h"
#include "platform/ui/keys.h"
#include "tests/support/evenements.h"

namespace testsupport {

// Every file under the folders, by path: its bytes, size and time of last change.
struct Fichier {
  std::string octets;
  std::uintmax_t taille = 0;
  std::filesystem::file_time_type temps;
};
using Photo = std::map<std::string, Fichier>;

inline std::string lit_octets(const std::filesystem::path& chemin) {
  std::ifstream in(chemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The folders' files; with `octets` false, their sizes and times alone.
inline Photo photographie(const std::vector<std::filesystem::path>& dossiers, bool octets = true) {
  Photo p;
  for (const std::filesystem::path& d : dossiers) {
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(d, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      if (!it->is_regular_file()) continue;
      Fichier& f = p[it->path().string()];
      f.taille = it->file_size(ec);
      f.temps = it->last_write_time(ec);
      if (octets) f.octets = lit_octets(it->path());
    }
  }
  return p;
}

// The texts the next entry boxes of the message box get, in order, before the wrong technical
// password: a quantity or a price a screen asks on its way to its write.
inline std::deque<std::string>& textes_a_taper() {
  static std::deque<std::string> t;
  return t;
}

// The message boxes answered by their text rather than by Enter (a choice among a menu's buttons
// on a screen's way to its write): the first entry whose text the box's holds answers it.
using ReponsesBoites = std::vector<std::pair<std::string, std::function<void(ui::Driver&)>>>;
inline ReponsesBoites& reponses_aux_boites() {
  static ReponsesBoites r;
  return r;
}

// Works a modal screen as a user would; the screens it opens in turn are worked the same way, two
// deep at most (beyond, they are closed unused).
inline void travaille_ecran(ui::Driver& d) {
  static int profondeur = 0;
  ui::Form& f = d.form();
  struct Niveau {
    Niveau() { ++profondeur; }
    ~Niveau() { --profondeur; }
  } niveau;
  if (f.name() == "form97") {
    // The message box: one named by its text gets its answer; the technical password asked gets a
    // wrong one; any other question, Enter.
    try {
      const ReponsesBoites& reponses = reponses_aux_boites();
      const auto r = std::find_if(reponses.begin(), reponses.end(),
                                  [](const auto& p) { return g.msg_texte.find(p.first) != std::string::npos; });
      if (r != reponses.end()) {
        r->second(d);
        if (f.loaded()) f.unload();
        return;
      }
      std::deque<std::string>& textes = textes_a_taper();
      if (d.visible("Text2")) {
        d.control("Text2").set_text(textes.empty() ? "Faux1234" : textes.front());
        if (!textes.empty()) textes.pop_front();
      }
      d.key(ui::vbKeyReturn);
    } catch (...) {}
  } else if (profondeur <= 3) {
    const std::vector<ui::Control*> controles = f.controls();
    for (ui::Control* c : controles) {
      if (!f.loaded()) break;
      if (c->kind() == ui::Kind::timer) continue;
      try {
        d.click(c->name(), c->index());
      } catch (...) {
        // Hidden, disabled, or a dialog this walk does not answer.
      }
    }
    for (int k : {ui::vbKeyReturn, ui::vbKeyF1 + 1, ui::vbKeyF1 + 9, ui::vbKeyF12}) {
      if (!f.loaded()) break;
      try {
        d.key(k);
      } catch (...) {}
    }
  }
  if (f.loaded()) f.unload();
}

// What a user types and validates on a screen to reach its write (an article's code and a quantity,
// a price), before the screen is worked as any other.
using Saisies = std::map<std::string, std::function<void(ui::Driver&)>>;

// Every screen of `noms` answered by travaille_ecran, as often as it shows; those of `saisies` get
// their entries first.
inline void repond_a_tout(ui::Headless& host, const std::vector<std::string>& noms, const Saisies& saisies = {}) {
  for (const std::string& n : noms) {
    const auto s = saisies.find(n);
    if (s == saisies.end()) {
      host.respond(n, travaille_ecran, -1);
      continue;
    }
    host.respond(
        n,
        [saisie = s->second](ui::Driver& d) {
          try {
            saisie(d);
          } catch (...) {}
          travaille_ecran(d);
        },
        -1);
  }
}

struct Essai {
  std::string route;
  std::set<std::string> ecrits;  // the files changed, created or removed, by name
  std::set<std::string> crees;   // those of them created
  std::set<std::string> vides;   // those created empty (a store opened for the first time)
  std::set<std::string> records_suivis;  // those changed that are record files told record by record
  // Of the record files named, the records changed or added.
  std::map<std::string, std::set<long>> enregistrements;
  bool arrete = false;  // killed at the time limit
  // A refusal ("C6") journalled by the route; killed before it could tell, any write of the event
  // journal counts as one.
  bool refus = false;
};

// What a route wrote, on one line ("" when nothing): " name" a file changed, " +name" one created
// (" +name(0)" empty), " [name n a-b …]" the records changed in a record file.
inline std::string ecrits_de(const Essai& e) {
  std::string ecrits;
  for (const std::string& f : e.ecrits) ecrits += (e.crees.count(f) ? " +" : " ") + f + (e.vides.count(f) ? "(0)" : "");
  for (const auto& [fichier, numeros] : e.enregistrements) {
    ecrits += " [" + fichier;
    // Runs of records as "first-last".
    for (auto it = numeros.begin(); it != numeros.end();) {
      long fin = *it;
      auto suivant = std::next(it);
      while (suivant != numeros.end() && *suivant == fin + 1) fin = *suivant++;
      ecrits += " " + std::to_string(*it) + (fin != *it ? "-" + std::to_string(fin) : "");
      it = suivant;
    }
    ecrits += "]";
  }
  return ecrits;
}

// The writes a user holding no right may make, each listed with its reason: a file made where
// there was none (a store a screen reads, made at its first opening; `routes` the only routes that
// may make it, none for any), a record of a record file written (a screen's remembered choice).
struct Creation {
  std::string motif;  // the file's name, a regular expression
  std::set<std::string> routes;
  std::string raison;
};
struct Enregistrements {
  std::string fichier;
  long premier, dernier;
  std::string raison;
};
struct Permis {
  std::map<std::string, std::string> fichiers;  // changed freely: the event journal, a hand-over
  std::vector<Creation> creations;
  std::vector<Enregistrements> enregistrements;

  // The writes of `e` that no line allows.
  std::vector<std::string> hors_liste(const Essai& e) const {
    std::vector<std::string> r;
    for (const std::string& f : e.ecrits) {
      if (fichiers.count(f) || e.vides.count(f)) continue;
      if (e.crees.count(f)) {
        const bool permise = std::any_of(creations.begin(), creations.end(), [&](const Creation& c) {
          return std::regex_match(f, std::regex(c.motif)) && (c.routes.empty() || c.routes.count(e.route));
        });
        if (!permise) r.push_back("+" + f);
        continue;
      }
      const auto n = e.enregistrements.find(f);
      if (n == e.enregistrements.end()) {
        // A record file told record by record whose records hold what they held (blank ones lengthened).
        if (!e.records_suivis.count(f)) r.push_back(f);
        continue;
      }
      for (long k : n->second) {
        const bool permis = std::any_of(enregistrements.begin(), enregistrements.end(), [&](const Enregistrements& p) {
          return p.fichier == f && k >= p.premier && k <= p.dernier;
        });
        if (!permis) r.push_back(f + " " + std::to_string(k));
      }
    }
    return r;
  }
};

// The folders photographed once; each route is followed from them, compared with them byte for
// byte (a file whose size and time are unchanged is not read again), and they are put back.
// The exit status of a route's child that journalled a refusal.
inline constexpr int kSortieRefus = 10;

class Oracle {
 public:
  // `longueurs`: the record files whose changed records are told, with their record length (a
  // record blank before, or past the file's former end, is told as any other once it holds a value).
  explicit Oracle(std::vector<std::filesystem::path> dossiers, std::map<std::string, int> longueurs = {})
      : dossiers_(std::move(dossiers)), longueurs_(std::move(longueurs)), reference_(photographie(dossiers_)) {}

  // Follows `suit` in a child process, the user's rights set to `droits` there first (none unless told).
  Essai essaie(const std::string& route, const std::function<void()>& suit, std::chrono::milliseconds limite,
               const std::string& droits = std::string(60, '0')) {
    Essai e;
    e.route = route;
    // Nothing buffered is written twice by the child.
    std::fflush(nullptr);
    // Qt fills a large picture on its thread pool; a child has none of the parent's threads, so
    // a pool that kept idle threads would wait on them for ever: the child starts with an empty one.
    QThreadPool::globalInstance()->waitForDone();
    const pid_t pid = fork();
    if (pid == 0) {
      // The child's own messages (unanswered dialogs) are no part of the test's output.
      if (std::freopen("/dev/null", "w", stderr) == nullptr || std::freopen("/dev/null", "w", stdout) == nullptr)
        _exit(3);
      g.droits_utilisateur = droits;
      // Of the events a route journals (a store's first making among them), its refusals.
      const size_t refus_avant = messages_evenements("C6").size();
      try {
        suit();
      } catch (...) {}
      _exit(messages_evenements("C6").size() > refus_avant ? kSortieRefus : 0);
    }
    const auto fin = std::chrono::steady_clock::now() + limite;
    int statut = 0;
    while (waitpid(pid, &statut, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > fin) {
        kill(pid, SIGKILL);
        waitpid(pid, &statut, 0);
        e.arrete = true;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    compare_et_remet(e);
    e.refus = e.arrete ? e.ecrits.count(Modclclry::nom_journal_evenements) != 0
                       : WIFEXITED(statut) && WEXITSTATUS(statut) == kSortieRefus;
    return e;
  }

 private:
  void compare_et_remet(Essai& e) {
    std::set<std::string>& ecrits = e.ecrits;
    std::set<std::string>& crees = e.crees;
    const auto nom = [](const std::string& chemin) { return std::filesystem::path(chemin).filename().string(); };
    const Photo maintenant = photographie(dossiers_, false);
    for (const auto& [chemin, f] : maintenant) {
      auto it = reference_.find(chemin);
      std::error_code ec;
      if (it == reference_.end()) {
        ecrits.insert(nom(chemin));
        crees.insert(nom(chemin));
        if (f.taille == 0) e.vides.insert(nom(chemin));
        std::filesystem::remove(chemin, ec);
        continue;
      }
      if (it->second.taille == f.taille && it->second.temps == f.temps) continue;
      if (const std::string octets = lit_octets(chemin); octets != it->second.octets) {
        ecrits.insert(nom(chemin));
        if (auto l = longueurs_.find(nom(chemin)); l != longueurs_.end()) {
          e.records_suivis.insert(nom(chemin));
          const size_t n = std::max(octets.size(), it->second.octets.size());
          const std::string& avant = it->second.octets;
          const auto longueur = static_cast<size_t>(l->second);
          for (size_t k = 0; k < n; k += longueur) {
            const std::string_view ancien = k < avant.size() ? std::string_view(avant).substr(k, longueur) : "";
            const std::string_view neuf = k < octets.size() ? std::string_view(octets).substr(k, longueur) : "";
            // A file lengthened to be read gets blank records: no value written there.
            const auto blanc = [](std::string_view r) {
              return r.find_first_not_of(std::string_view(" \0", 2)) == r.npos;
            };
            if (ancien != neuf && !(blanc(ancien) && blanc(neuf)))
              e.enregistrements[l->first].insert(static_cast<long>(k / longueur) + 1);
          }
        }
        std::ofstream(chemin, std::ios::binary | std::ios::trunc) << it->second.octets;
      }
      it->second.taille = std::filesystem::file_size(chemin, ec);
      it->second.temps = std::filesystem::last_write_time(chemin, ec);
    }
    for (auto& [chemin, f] : reference_) {
      if (maintenant.count(chemin)) continue;
      ecrits.insert(nom(chemin));
      std::ofstream(chemin, std::ios::binary) << f.octets;
      std::error_code ec;
      f.taille = std::filesystem::file_size(chemin, ec);
      f.temps = std::filesystem::last_write_time(chemin, ec);
    }
  }

  std::vector<std::filesystem::path> dossiers_;
  std::map<std::string, int> longueurs_;
  Photo reference_;
};

}  // namespace testsupport
