// A real X screen for the whole-program tests: an Xvfb server of its own (its frame buffer kept
// in a file, so the test sees the pixels a person would see), a window manager on it, xdotool
// for the keys and clicks, and the program's plan of its windows (CAISSE_PLAN_FENETRES) to find
// where each control stands.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <utility>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/programme.h"
#include "tests/support/tempdir.h"

namespace e2e {

// A place on the screen, in pixels.
struct Zone {
  int x = 0, y = 0, l = 0, h = 0;
  int centre_x() const { return x + l / 2; }
  int centre_y() const { return y + h / 2; }
};

// One line of the program's plan: a window, a control it shows, or a grid cell in view.
struct ElementPlan {
  std::string genre;   // "fenetre", "controle" or "cellule"
  std::string ecran;   // the screen's name
  std::string nom;     // the window's caption, or the control's name ("bt_prog(6)")
  int ligne = -1, colonne = -1;
  Zone zone;
  std::string texte;   // what the control or cell shows
};

// The plan file as the program last wrote it.
inline std::vector<ElementPlan> lit_plan(const std::string& chemin) {
  std::vector<ElementPlan> plan;
  std::ifstream in(chemin, std::ios::binary);
  std::string ligne;
  while (std::getline(in, ligne)) {
    std::vector<std::string> champs;
    std::stringstream s(ligne);
    std::string c;
    while (std::getline(s, c, '\t')) champs.push_back(c);
    if (champs.size() < 3) continue;
    ElementPlan e;
    e.genre = champs[0];
    e.ecran = champs[1];
    e.nom = champs[2];
    size_t i = 3;
    try {
      if (e.genre == "cellule" || e.genre == "item") {
        if (champs.size() < 9) continue;
        e.ligne = std::stoi(champs[i++]);
        e.colonne = std::stoi(champs[i++]);
      } else if (champs.size() < 7) {
        continue;
      }
      e.zone = {std::stoi(champs[i]), std::stoi(champs[i + 1]), std::stoi(champs[i + 2]), std::stoi(champs[i + 3])};
    } catch (...) {
      continue;
    }
    i += 4;
    if (i < champs.size()) e.texte = champs[i];
    plan.push_back(e);
  }
  return plan;
}

// What the plan shows out of place on a screen of that size: a window or a control beyond its
// edges, a window other than the first (the program's main one) not centred on that one, a picture
// shown as the generic stand-in, and the pairs of controls of `apart` (screen, control, control)
// drawn over each other. One line each; a point-sized helper is left out.
inline std::string hors_de_place(const std::vector<ElementPlan>& plan, const Zone& ecran,
                                 const std::vector<std::array<std::string, 3>>& apart = {}) {
  std::string out;
  auto dedans = [&](const Zone& z) {
    return z.x >= ecran.x && z.y >= ecran.y && z.x + z.l <= ecran.x + ecran.l && z.y + z.h <= ecran.y + ecran.h;
  };
  std::optional<Zone> principale;
  for (const ElementPlan& e : plan) {
    // A point-sized helper (a picture box of a pixel) is nothing a person sees.
    if (e.genre == "cellule" || e.genre == "item" || (e.zone.l <= 2 && e.zone.h <= 2)) continue;
    if (e.genre == "remplacee") {
      out += "image de remplacement " + e.ecran + " " + e.nom + " (" + e.texte + ")\n";
      continue;
    }
    if (!dedans(e.zone)) out += e.genre + " " + e.ecran + " " + e.nom + " hors de l'écran\n";
    if (e.genre != "fenetre") continue;
    if (principale && (std::abs(e.zone.centre_x() - principale->centre_x()) > 2 ||
                       std::abs(e.zone.centre_y() - principale->centre_y()) > 2))
      out += "fenêtre " + e.ecran + " non centrée\n";
    if (!principale) principale = e.zone;
  }
  auto zone = [&](const std::string& ecran_nom, const std::string& nom) -> std::optional<Zone> {
    for (const ElementPlan& e : plan)
      if (e.genre == "controle" && e.ecran == ecran_nom && e.nom == nom) return e.zone;
    return std::nullopt;
  };
  for (const auto& [ecran_nom, a, b] : apart) {
    const auto za = zone(ecran_nom, a), zb = zone(ecran_nom, b);
    if (za && zb && za->x < zb->x + zb->l && zb->x < za->x + za->l && za->y < zb->y + zb->h && zb->y < za->y + za->h)
      out += ecran_nom + " : " + a + " sur " + b + "\n";
  }
  return out;
}

// The labels of a screen whose text, wrapped as drawn, the program found cut (more lines than the
// label holds, or a word wider than it): one line each.
inline std::string coupees(const std::vector<ElementPlan>& plan, const std::string& ecran) {
  std::string out;
  for (const ElementPlan& e : plan)
    if (e.genre == "coupee" && e.ecran == ecran) out += ecran + " " + e.nom + " coupé : « " + e.texte + " »\n";
  return out;
}

// The plan without the blinking pointer hints ("souris_clic") that screens park out of their
// window until they point at a button.
inline std::vector<ElementPlan> plan_vu(const std::string& chemin) {
  std::vector<ElementPlan> out;
  for (const ElementPlan& e : lit_plan(chemin))
    if (!(e.nom == "souris_clic" && e.zone.x < 0 && e.zone.y < 0)) out.push_back(e);
  return out;
}

// The screens whose windows the plan shows, in its order.
inline std::vector<std::string> fenetres(const std::string& chemin) {
  std::vector<std::string> out;
  for (const ElementPlan& e : lit_plan(chemin))
    if (e.genre == "fenetre") out.push_back(e.ecran);
  return out;
}

// Waits until `condition` holds, at most `limite`; true when it held. The limit is generous: on
// two loaded cores a window or a file may take seconds, and only a fault waits it out.
inline bool attend_que(const std::function<bool()>& condition,
                       std::chrono::milliseconds limite = std::chrono::seconds(30)) {
  const auto fin = std::chrono::steady_clock::now() + limite_du_build(limite);
  while (std::chrono::steady_clock::now() < fin) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return condition();
}

// Waits until `valeur` has stayed the same for `calme`, at most `limite`; true when it did. For
// what ends without a sign of its own: a screen redrawn after a click (the program's plan of its
// windows is written again at each change), a receipt coming out on a serial line.
inline bool attend_stable(const std::function<std::string()>& valeur,
                          std::chrono::milliseconds calme = std::chrono::milliseconds(250),
                          std::chrono::milliseconds limite = std::chrono::seconds(15)) {
  using horloge = std::chrono::steady_clock;
  const auto fin = horloge::now() + limite_du_build(limite);
  std::string avant = valeur();
  auto depuis = horloge::now();
  while (horloge::now() < fin) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::string maintenant = valeur();
    if (maintenant != avant) {
      avant = std::move(maintenant);
      depuis = horloge::now();
    } else if (horloge::now() - depuis >= calme) {
      return true;
    }
  }
  return false;
}

// The limit of a wait on the X server itself (its start, the window manager's, a window given
// the keyboard), and of each xdotool command.
constexpr std::chrono::seconds limite_x{60};

class EcranX {
 public:
  static constexpr int largeur = 1280, hauteur = 1024;

  EcranX() = default;
  // A screen of another size than the usual one.
  EcranX(int l, int h) : largeur_(l), hauteur_(h) {}
  ~EcranX() { arrete(); }

  int largeur_ecran() const { return largeur_; }
  int hauteur_ecran() const { return hauteur_; }

  // Starts Xvfb, of the size given here or else the one constructed with (and openbox when
  // `gestionnaire`); false when a piece is missing on this machine.
  bool ouvre(const std::string& dossier_image, bool gestionnaire = true, int l = 0, int h = 0) {
    if (l > 0 && h > 0) largeur_ = l, hauteur_ = h;
    if (!commande("command -v Xvfb") || !commande("command -v xdotool")) return false;
    if (gestionnaire && !commande("command -v openbox")) return false;
    image_ = dossier_image + "/Xvfb_screen0";
    std::filesystem::create_directories(dossier_image);
    for (int n = 90 + getpid() % 50; n < 190 && serveur_ < 0; ++n) {
      if (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)) ||
          std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock"))
        continue;
      ecran_ = ":" + std::to_string(n);
      const std::string taille = std::to_string(largeur_) + "x" + std::to_string(hauteur_) + "x24";
      serveur_ = fork();
      if (serveur_ == 0) {
        if (!freopen("/dev/null", "w", stderr)) _exit(127);
        execlp("Xvfb", "Xvfb", ecran_.c_str(), "-screen", "0", taille.c_str(), "-fbdir", dossier_image.c_str(),
               "-nolisten", "tcp", static_cast<char*>(nullptr));
        _exit(127);
      }
      // Ready once it answers; a server that ended (its display taken meanwhile) leaves the next
      // number to try.
      bool fini = false;
      const bool pret = attend_que(
          [&] {
            fini = waitpid(serveur_, nullptr, WNOHANG) == serveur_;
            // Our server's frame buffer in our folder tells it from another test's on the same number.
            return fini || (std::filesystem::exists(image_) && std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)) &&
                            commande(sur_ecran("xdotool getdisplaygeometry")));
          },
          limite_x);
      if (fini) {
        serveur_ = -1;
        continue;
      }
      if (!pret) return false;
    }
    if (serveur_ < 0) return false;
    if (!gestionnaire) return true;
    // Openbox names itself on the screen early in its start, before it manages the windows it is
    // asked to show: a window mapped in between may never be shown, and the keys sent to it go
    // nowhere. It runs its start-up command once it manages them.
    const std::string demarre = dossier_image + "/gestionnaire_demarre";
    std::filesystem::remove(demarre);
    gestionnaire_ = fork();
    if (gestionnaire_ == 0) {
      setenv("DISPLAY", ecran_.c_str(), 1);
      if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(127);
      const std::string signale = "touch '" + demarre + "'";
      execlp("openbox", "openbox", "--sm-disable", "--startup", signale.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    attend_que(
        [&] {
          if (waitpid(gestionnaire_, nullptr, WNOHANG) == gestionnaire_) gestionnaire_ = -1;
          return gestionnaire_ < 0 || std::filesystem::exists(demarre);
        },
        limite_x);
    return gestionnaire_ > 0 && std::filesystem::exists(demarre);
  }

  void arrete() {
    for (pid_t* p : {&gestionnaire_, &serveur_})
      if (*p > 0) {
        kill(*p, SIGCONT);  // a window manager a test holds still ends too
        kill(*p, SIGTERM);
        waitpid(*p, nullptr, 0);
        *p = -1;
      }
  }

  const std::string& nom() const { return ecran_; }
  // The window manager's process (-1 when none runs).
  pid_t gestionnaire() const { return gestionnaire_; }
  // The whole screen, as opened.
  Zone taille() const { return {0, 0, largeur_, hauteur_}; }

  // xdotool on this screen (stopped, and false, past its time limit).
  bool xdotool(const std::string& arguments) const {
    return commande(sur_ecran("timeout " + std::to_string(limite_x.count()) + " xdotool " + arguments));
  }

  // The shown window whose name starts with `titre` given the keyboard: activated through the
  // window manager when one runs, and focused directly when the keyboard is not there yet (a
  // manager slowed down by the load may leave the activation pending); true once it has it.
  bool donne_clavier(const std::string& titre, std::chrono::milliseconds limite = limite_x) const {
    const std::string fenetre = "search --onlyvisible --name '^" + titre + "' ";
    auto a_le_clavier = [&] {
      return sortie_de("xdotool getwindowfocus -f getwindowname").rfind(titre, 0) == 0 ||
             (gestionnaire_ > 0 && sortie_de("xdotool getactivewindow getwindowname").rfind(titre, 0) == 0);
    };
    return attend_que(
        [&] {
          if (gestionnaire_ > 0) xdotool(fenetre + "windowactivate");
          if (a_le_clavier()) return true;
          xdotool(fenetre + "windowfocus");
          return a_le_clavier();
        },
        limite);
  }

  // A window the window manager manages: its X id, its name and its place.
  struct FenetreX {
    unsigned long id = 0;
    std::string nom;
    Zone zone;
  };
  // The windows the window manager manages, from the bottom of its stack to the top.
  std::vector<FenetreX> fenetres_empilees() const {
    std::vector<FenetreX> out;
    const std::string pile = sortie_de("xprop -root _NET_CLIENT_LIST_STACKING");
    for (size_t i = pile.find("0x"); i != std::string::npos; i = pile.find("0x", i + 2)) {
      FenetreX f;
      f.id = std::stoul(pile.substr(i), nullptr, 16);
      const std::string n = std::to_string(f.id);
      std::stringstream lignes(sortie_de("xdotool getwindowname " + n + " getwindowgeometry --shell " + n));
      std::getline(lignes, f.nom);
      for (std::string l; std::getline(lignes, l);) {
        const size_t egal = l.find('=');
        if (egal == std::string::npos) continue;
        const std::string cle = l.substr(0, egal);
        const int v = std::atoi(l.c_str() + egal + 1);
        if (cle == "X")
          f.zone.x = v;
        else if (cle == "Y")
          f.zone.y = v;
        else if (cle == "WIDTH")
          f.zone.l = v;
        else if (cle == "HEIGHT")
          f.zone.h = v;
      }
      out.push_back(f);
    }
    return out;
  }

  // Waits, at most `limite`, until the shown window whose name starts with `titre` has the
  // keyboard, given it by the window manager or the program (this test gives it nothing).
  bool attend_clavier(const std::string& titre, std::chrono::milliseconds limite = std::chrono::seconds(10)) const {
    return attend_que(
        [&] {
          return sortie_de("xdotool getwindowfocus getwindowname").rfind(titre, 0) == 0 ||
                 (gestionnaire_ > 0 && sortie_de("xdotool getactivewindow getwindowname").rfind(titre, 0) == 0);
        },
        limite);
  }

  // The window of this X id given the keyboard, as `donne_clavier` does; true once it has it.
  bool donne_clavier_a(unsigned long id, std::chrono::milliseconds limite) const {
    const std::string n = std::to_string(id);
    auto a_le_clavier = [&] {
      return sortie_de("xdotool getwindowfocus") == n + "\n" ||
             (gestionnaire_ > 0 && sortie_de("xdotool getactivewindow") == n + "\n");
    };
    return attend_que(
        [&] {
          if (gestionnaire_ > 0) xdotool("windowactivate " + n);
          if (a_le_clavier()) return true;
          xdotool("windowfocus " + n);
          return a_le_clavier();
        },
        limite);
  }

  // What a command run on this screen writes (stopped past the time limit of xdotool's).
  // What the command writes; `reussi`, when given, tells whether it ended with status 0.
  std::string sortie_de(const std::string& c, bool* reussi = nullptr) const {
    std::string out;
    int statut = -1;
    if (FILE* p =
            popen((sur_ecran("timeout " + std::to_string(limite_x.count()) + " " + c) + " 2>/dev/null").c_str(), "r")) {
      char buf[256];
      while (fgets(buf, sizeof buf, p)) out += buf;
      statut = pclose(p);
    }
    if (reussi) *reussi = statut == 0;
    return out;
  }

  // The names of the windows shown with a name, one a line. A window that goes while they are
  // read ends the reading short (xdotool stops at the window it can no longer name, and writes
  // none): it is read again, a few times (none shown at all fails the same way).
  std::string fenetres_visibles() const {
    std::string out;
    for (int essai = 0; essai < 4; ++essai) {
      bool reussi = false;
      out = sortie_de("xdotool search --onlyvisible --name '.' getwindowname %@", &reussi);
      if (reussi) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return out;
  }

  // Where the keyboard is: the window that holds it, and whether it is the one keys sent now are
  // meant for. That is the window a person sees on top and types into: the keyboard is on a
  // shown window, the window manager's active one, the topmost of the shown windows that take
  // the keyboard (a notice that takes none stands over it without taking the keys); and, once
  // the program started on this screen writes a plan of its windows, on a window that plan
  // shows, every window of the plan being shown on the screen too (a window the program just
  // opened or closed is on its way through the window manager: keys sent meanwhile go to the one
  // it replaces). `etat`: what was seen, for the message when it never holds.
  bool clavier_en_place(std::string& etat) const {
    const std::string focus = identifiant(sortie_de("xdotool getwindowfocus"));
    const std::string nom_focus = focus.empty() ? "" : premiere_ligne(sortie_de("xdotool getwindowname " + focus));
    etat = "clavier : " + (focus.empty() ? std::string("aucune fenêtre") : "« " + nom_focus + " » (" + focus + ")");
    // The root (the keyboard given to no window) has no name.
    if (focus.empty() || nom_focus.empty() || !montree(focus)) return false;
    if (gestionnaire_ > 0) {
      std::istringstream racine(sortie_de("xprop -root _NET_ACTIVE_WINDOW _NET_CLIENT_LIST_STACKING"));
      std::string active, pile;
      std::getline(racine, active);
      std::getline(racine, pile);
      const std::vector<std::string> ids = identifiants(pile);
      const std::vector<std::string> actives = identifiants(active);
      etat += ", active : " + (actives.empty() ? std::string("aucune") : actives[0]);
      if (actives.empty() || actives[0] != focus) return false;
      for (auto f = ids.rbegin(); f != ids.rend(); ++f) {
        if (!montree(*f) || sortie_de("xprop -id " + *f + " WM_HINTS").find("focus: False") != std::string::npos)
          continue;
        etat += ", en haut : " + *f;
        if (*f != focus) return false;
        break;
      }
    }
    const auto plan = plans_des_ecrans().find(ecran_);
    if (plan == plans_des_ecrans().end()) return true;
    std::vector<std::string> titres;
    for (const ElementPlan& e : lit_plan(plan->second))
      if (e.genre == "fenetre") titres.push_back(ascii(e.nom));
    const std::string vues = fenetres_visibles();
    etat += "\nfenêtres du plan :";
    for (const std::string& t : titres) etat += " « " + t + " »";
    etat += "\nfenêtres à l'écran :\n" + vues;
    if (titres.empty()) return true;
    std::vector<std::string> montrees;
    std::istringstream lignes(vues);
    for (std::string l; std::getline(lignes, l);) montrees.push_back(ascii(l));
    for (const std::string& t : titres)
      if (!t.empty() && std::find(montrees.begin(), montrees.end(), t) == montrees.end()) return false;
    // A window of no caption is named after the program: any may be it.
    return std::any_of(titres.begin(), titres.end(),
                       [&](const std::string& t) { return t.empty() || t == ascii(nom_focus); });
  }

  // xdotool's `key` or `type` (its `arguments`) once the keyboard is on the window they are meant
  // for (clavier_en_place), waited for at most `limite`. Every key sent to the screen goes
  // through here: sent before, they would go to the window the manager has not yet taken the
  // keyboard from. False, with the reason as the test's failure, when it never is.
  bool frappe(const std::string& arguments, std::chrono::milliseconds limite = std::chrono::seconds(30)) const {
    std::string etat;
    if (!attend_que([&] { return clavier_en_place(etat); }, limite)) {
      ADD_FAILURE() << "« " << arguments << " » : le clavier n'est pas sur la fenêtre du dessus\n" << etat;
      return false;
    }
    return xdotool(arguments);
  }

  // A click (or a double click) at this point of the screen.
  bool clique(int x, int y, int fois = 1) const {
    return xdotool("mousemove " + std::to_string(x) + " " + std::to_string(y) + " sleep 0.1 click --repeat " +
                   std::to_string(fois) + " --delay 80 1");
  }
  bool tape(const std::string& texte) const {
    std::string protege;
    for (char c : texte) protege += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return frappe("type --delay 40 '" + protege + "'");
  }
  bool touche(const std::string& touches) const { return frappe("key --delay 80 " + touches); }

  // A copy of what the screen shows, kept as the test's artefact: "<nom>.xwd" in the folder that
  // CAISSE_ECRANS_TESTS names, else in "ecrans" of the working folder.
  void garde_image(const std::string& nom) const {
    const char* v = std::getenv("CAISSE_ECRANS_TESTS");
    const std::filesystem::path dossier =
        v && *v ? std::filesystem::path(v) : std::filesystem::current_path() / "ecrans";
    std::error_code ec;
    std::filesystem::create_directories(dossier, ec);
    std::filesystem::copy_file(image_, dossier / (nom + ".xwd"), std::filesystem::copy_options::overwrite_existing, ec);
  }

  // The pixels shown in a zone, as 0xRRGGBB, read from the server's frame buffer. Only the
  // header and the zone's rows are read: the waits read the screen at each try.
  std::vector<uint32_t> pixels(const Zone& z) const {
    std::vector<uint32_t> out;
    std::ifstream in(image_, std::ios::binary);
    // An XWD file: its header's fields are big-endian words; the colour map follows it.
    std::array<unsigned char, 80> e{};
    if (!in.read(reinterpret_cast<char*>(e.data()), std::streamsize(e.size()))) return out;
    auto u32 = [&](size_t o) {
      return uint32_t(e[o]) << 24 | uint32_t(e[o + 1]) << 16 | uint32_t(e[o + 2]) << 8 | uint32_t(e[o + 3]);
    };
    const uint32_t entete = u32(0), l = u32(16), h = u32(20), ordre = u32(28), bits = u32(44), par_ligne = u32(48),
                   couleurs = u32(76);
    if (bits != 32 || l == 0) return out;
    const size_t debut = entete + size_t(couleurs) * 12;
    const int64_t de_x = std::max<int64_t>(z.x, 0), a_x = std::min<int64_t>(int64_t(z.x) + z.l, l);
    if (de_x >= a_x) return out;
    std::vector<unsigned char> rangee(size_t(a_x - de_x) * 4);
    for (int y = z.y; y < z.y + z.h; ++y) {
      if (y < 0 || uint32_t(y) >= h) continue;
      in.clear();
      in.seekg(std::streamoff(debut + size_t(y) * par_ligne + size_t(de_x) * 4));
      in.read(reinterpret_cast<char*>(rangee.data()), std::streamsize(rangee.size()));
      // A frame buffer cut short gives the pixels it holds.
      const size_t lus = size_t(std::max<std::streamsize>(in.gcount(), 0)) / 4;
      for (size_t i = 0; i < lus; ++i) {
        uint32_t v = 0;
        for (int k = 0; k < 4; ++k) v |= uint32_t(rangee[i * 4 + size_t(k)]) << (ordre == 0 ? 8 * k : 8 * (3 - k));
        out.push_back(v & 0xFFFFFF);
      }
    }
    return out;
  }

  // What the screen shows, written to `chemin` as a PNG picture; false when it cannot be.
  bool photo(const std::string& chemin) const {
    const std::vector<uint32_t> p = pixels({0, 0, largeur_, hauteur_});
    if (p.size() != size_t(largeur_) * size_t(hauteur_)) return false;
    std::string brut;  // each row: filter 0, then its RGB bytes
    brut.reserve(size_t(hauteur_) * (size_t(largeur_) * 3 + 1));
    for (int y = 0; y < hauteur_; ++y) {
      brut += '\0';
      for (int x = 0; x < largeur_; ++x) {
        const uint32_t v = p[size_t(y) * size_t(largeur_) + size_t(x)];
        brut += {char(v >> 16 & 0xFF), char(v >> 8 & 0xFF), char(v & 0xFF)};
      }
    }
    uLongf taille = compressBound(uLong(brut.size()));
    std::string z(taille, '\0');
    if (compress2(reinterpret_cast<Bytef*>(z.data()), &taille, reinterpret_cast<const Bytef*>(brut.data()),
                  uLong(brut.size()), 6) != Z_OK)
      return false;
    z.resize(taille);
    auto u32 = [](uint32_t v) {
      return std::string{char(v >> 24), char(v >> 16 & 0xFF), char(v >> 8 & 0xFF), char(v & 0xFF)};
    };
    auto bloc = [&](const std::string& type, const std::string& donnees) {
      const std::string t = type + donnees;
      return u32(uint32_t(donnees.size())) + t +
             u32(uint32_t(crc32(0, reinterpret_cast<const Bytef*>(t.data()), uInt(t.size()))));
    };
    std::ofstream out(chemin, std::ios::binary);
    out << std::string("\x89PNG\r\n\x1a\n", 8)
        << bloc("IHDR", u32(uint32_t(largeur_)) + u32(uint32_t(hauteur_)) + std::string{8, 2, 0, 0, 0})
        << bloc("IDAT", z) << bloc("IEND", "");
    return bool(out);
  }

  static bool commande(const std::string& c) { return std::system((c + " >/dev/null 2>&1").c_str()) == 0; }

 private:
  std::string sur_ecran(const std::string& c) const { return "DISPLAY=" + ecran_ + " " + c; }

  static std::string premiere_ligne(const std::string& t) { return t.substr(0, t.find('\n')); }
  // The X ids a line of xprop or xdotool shows (hexadecimal or decimal), in decimal.
  static std::vector<std::string> identifiants(const std::string& ligne) {
    std::vector<std::string> out;
    const size_t debut = ligne.find('#');
    std::istringstream mots(ligne.substr(debut == std::string::npos ? 0 : debut + 1));
    for (std::string m; mots >> m;) {
      while (!m.empty() && m.back() == ',') m.pop_back();
      char* fin = nullptr;
      const unsigned long id = std::strtoul(m.c_str(), &fin, 0);
      if (id != 0 && fin && *fin == '\0') out.push_back(std::to_string(id));
    }
    return out;
  }
  static std::string identifiant(const std::string& sortie) {
    const std::vector<std::string> ids = identifiants(premiere_ligne(sortie));
    return ids.empty() ? "" : ids[0];
  }
  // Whether the window of this X id is mapped and shown (its parents too).
  bool montree(const std::string& id) const {
    return sortie_de("xwininfo -id " + id).find("Map State: IsViewable") != std::string::npos;
  }
  // A caption as compared between the plan and the X screen: its ASCII characters only (the
  // tools that read it may spell the others their own way).
  static std::string ascii(const std::string& t) {
    std::string out;
    for (char c : t)
      if (static_cast<unsigned char>(c) < 0x80) out += c;
    return out;
  }

  int largeur_ = largeur, hauteur_ = hauteur;
  pid_t serveur_ = -1, gestionnaire_ = -1;
  std::string ecran_, image_;
};

// What the plan file holds now, as a whole.
inline std::string plan_brut(const std::string& chemin) { return testsupport::read_all(chemin); }

// The plan's text without the blinking pointer hints (see plan_vu): what changes only when the
// screens do.
inline std::string plan_fixe(const std::string& chemin) {
  std::istringstream in(plan_brut(chemin));
  std::string out;
  for (std::string l; std::getline(in, l);)
    if (l.find("\tsouris_clic\t") == std::string::npos) out += l + "\n";
  return out;
}

// After a key or a click: waits until the plan differs from `avant` (what it held before), at
// most `limite`, then until two readings agree (at most 3 s more), the window drawn at its place.
// True when the plan changed.
inline bool attend_nouveau_plan(const std::string& chemin, const std::string& avant,
                                std::chrono::milliseconds limite = std::chrono::seconds(3)) {
  if (!attend_que([&] { return plan_brut(chemin) != avant; }, limite)) return false;
  std::string vu;
  attend_que(
      [&] {
        const std::string p = plan_brut(chemin);
        const bool stable = p == vu;
        vu = p;
        return stable;
      },
      std::chrono::seconds(3));
  return true;
}

// The name of the window a click at (px, py) on `x` goes to: the topmost of the windows the
// window manager manages that holds the point ("" when none does).
inline std::string fenetre_sous(const EcranX& x, int px, int py) {
  const std::vector<EcranX::FenetreX> pile = x.fenetres_empilees();
  for (auto f = pile.rbegin(); f != pile.rend(); ++f)
    if (px >= f->zone.x && py >= f->zone.y && px < f->zone.x + f->zone.l && py < f->zone.y + f->zone.h) return f->nom;
  return "";
}

}  // namespace e2e
