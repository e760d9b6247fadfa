// Brelun_Caisse, the till program: its program folder is the current folder; the hidden Form1
// runs the start-up and ends on the sales screen or on a stop.
//
// CAISSE_DONNEES_DEFAUT names the data folder that a first use creates. CAISSE_SANS_ECRAN=1
// runs the start-up under the headless host (tests, batch checks): every message is written to
// standard error and answered as Enter would, and the program ends once the sales screen is
// prepared. Exit status 0 when the sales screen was reached, 1 after a stop.
//
// CAISSE_TOUCHES (headless runs only, for whole-program tests) names a text file of keys played
// on the prepared sales screen before the program ends, one a line: "texte <characters>" types
// them, "touche <Enter|Esc|Back|F1..F12>" presses a key, "ctrl <key>" the same with Ctrl,
// "attente <ms>" moves the virtual clock (timers fire), "port <COMn> <device>" maps a serial port
// to a device path, "fenetre <form> texte|touche|ctrl ..." keeps that key for the next modal
// showing of the form (played on it before its default answer), "ecran" writes the lines of the
// ticket list to standard error as "[ticket] <line>", "clic <control> [index]" clicks a control,
// "theme" writes switch 90 and the colour theme in memory as "[theme] <switch> <text colours 1-9>
// | <background colours 1-9>". The "fenetre" lines at the head of the file are kept before the
// start-up, for the first-run assistant's pages. A shop never sets it: without the headless host
// it is not read.
#include <QApplication>
#include <QTimer>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "common/base/globals.h"
#include "common/stores/m_switchi.h"
#include "common/startup/demarrage.h"
#include "platform/serial/serial.h"
#include "platform/ui/headless.h"
#include "platform/ui/qt/qt_host.h"
#include "till/sales_screen/formcais1.h"
#include "till/startup/Form1.h"
#include "till/startup/branchements.h"
#include "till/toolbox/form2.h"
#include "common/posts/fin_programme.h"

namespace {

bool variable_active(const char* nom) {
  const char* v = std::getenv(nom);
  return v && *v && std::string(v) != "0";
}

int code_touche(const std::string& nom) {
  if (nom == "Enter") return ui::vbKeyReturn;
  if (nom == "Esc") return ui::vbKeyEscape;
  if (nom == "Back") return ui::vbKeyBack;
  if (nom.size() >= 2 && nom[0] == 'F') {
    const int n = std::atoi(nom.c_str() + 1);
    if (n >= 1 && n <= 12) return ui::vbKeyF1 + n - 1;
  }
  return -1;
}

// Splits "verbe reste" at the first blank.
std::pair<std::string, std::string> coupe(const std::string& ligne) {
  const auto blanc = ligne.find(' ');
  return {ligne.substr(0, blanc), blanc == std::string::npos ? "" : ligne.substr(blanc + 1)};
}

// A "texte", "touche", "ctrl", "clic" or "theme" line.
bool est_touche(const std::string& ligne) {
  const auto [verbe, reste] = coupe(ligne);
  return verbe == "texte" || verbe == "theme" || (verbe == "clic" && !reste.empty()) ||
         ((verbe == "touche" || verbe == "ctrl") && code_touche(reste) >= 0);
}

void ecrit_theme() {
  std::cerr << "[theme] " << m_switchi::lit_switch(90);
  for (int i = 1; i <= 9; ++i) std::cerr << " " << g.theme_couleur_texte[i];
  std::cerr << " |";
  for (int i = 1; i <= 9; ++i) std::cerr << " " << g.theme_couleur_fond[i];
  std::cerr << "\n";
}

void joue_touche(ui::Driver& d, const std::string& ligne) {
  const auto [verbe, reste] = coupe(ligne);
  if (verbe == "texte") {
    d.type(reste);
  } else if (verbe == "theme") {
    ecrit_theme();
  } else if (verbe == "clic") {
    const auto [controle, indice] = coupe(reste);
    d.click(controle, std::atoi(indice.c_str()));
  } else {
    d.key(code_touche(reste), verbe == "ctrl" ? ui::vbCtrlMask : 0);
  }
}

// Keys kept for the next modal showing of a form, by form name.
std::map<std::string, std::vector<std::string>>& touches_en_attente() {
  static std::map<std::string, std::vector<std::string>> t;
  return t;
}

// Answers every showing of the form: the keys kept for it first, then, while it is still open,
// its default button.
void repond(ui::Headless& hote, const std::string& nom, std::function<void(ui::Driver&)> defaut) {
  hote.respond(nom, [nom, defaut](ui::Driver& d) {
    std::cerr << "[" << d.form().name() << "] " << (d.form().modal_hidden() ? "(cachée) " : "")
              << d.form().visible_text() << "\n";
    const std::vector<std::string> touches = std::exchange(touches_en_attente()[nom], {});
    for (const std::string& t : touches)
      if (d.form().loaded()) joue_touche(d, t);
    if (d.form().loaded()) defaut(d);
  }, -1);
}

// The forms the start-up and a sale may show, each answered as its default button would.
void reponses_sans_ecran(ui::Headless& hote) {
  repond(hote, "form97", [](ui::Driver& d) { d.key(ui::vbKeyReturn); });
  repond(hote, "infotxt", [](ui::Driver& d) { d.click("Command1"); });
  // The connection screen's cancel and the transition's "Suite".
  repond(hote, "gesress", [](ui::Driver& d) { d.click("bt_prog", 1); });
  repond(hote, "xtransit", [](ui::Driver& d) { d.click("bt_prog", 0); });
  // The change-due window: Enter validates.
  repond(hote, "Form14", [](ui::Driver& d) { d.key(ui::vbKeyReturn); });
  // The assistant's welcome page: "Suite".
  repond(hote, "bienvenu010", [](ui::Driver& d) { d.click("bt_prog", 0); });
  // The first run's colour scheme: the validation picture, "Standard Windows" kept.
  repond(hote, "init_1001", [](ui::Driver& d) { d.click("Image2"); });
  // The general configuration page closes itself in the assistant (400 ms).
  repond(hote, "config1", [](ui::Driver& d) { d.wait(400); });
  // The base set-up of a new data folder: the first style of the first category, "Valider"
  // (the confirmation is answered by Enter, yes).
  repond(hote, "init_00", [](ui::Driver& d) {
    d.click_cell("g1", 0, 0);
    if (d.form().loaded()) d.click("bt_prog", 0);
  });
  // The wait for the settings program runs on the virtual clock until it closes.
  repond(hote, "attrep", [](ui::Driver& d) {
    for (int i = 0; i < 10000 && d.form().loaded(); ++i) d.wait(500);
  });
  // The currencies and VAT screen of the first run: its preset falls due, then "Suite".
  repond(hote, "Form16", [](ui::Driver& d) {
    d.wait(300);
    if (d.form().loaded()) d.click("bt_prog", 0);
  });
}

// The non-blank lines of the key file; nothing when it cannot be read (said on standard error).
std::optional<std::vector<std::string>> lignes_touches(const std::string& chemin) {
  std::ifstream fichier(chemin);
  if (!fichier) {
    std::cerr << "[touches] fichier illisible : " << chemin << "\n";
    return std::nullopt;
  }
  std::vector<std::string> lignes;
  std::string ligne;
  while (std::getline(fichier, ligne)) {
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    if (!ligne.empty()) lignes.push_back(ligne);
  }
  return lignes;
}

// Keeps a "fenetre" line's key for the next modal showing of its form; false for another line.
bool garde_touche_fenetre(ui::Headless& hote, const std::string& ligne) {
  const auto [verbe, reste] = coupe(ligne);
  const auto [forme, touche] = coupe(reste);
  if (verbe != "fenetre" || !est_touche(touche)) return false;
  touches_en_attente()[forme].push_back(touche);
  if (hote.pending_responders(forme) == 0) repond(hote, forme, [](ui::Driver& d) { d.key(ui::vbKeyReturn); });
  return true;
}

// Keeps the "fenetre" lines at the head of the file before the start-up; returns how many.
size_t garde_fenetres_de_tete(ui::Headless& hote, const std::vector<std::string>& lignes) {
  size_t n = 0;
  while (n < lignes.size() && garde_touche_fenetre(hote, lignes[n])) ++n;
  return n;
}

// Plays the key file on the sales screen from line `debut`; a line it does not know stops the
// play with status 1.
bool joue_touches(ui::Headless& hote, const std::vector<std::string>& lignes, size_t debut) {
  ui::Driver ecran(ui::the<formcais1>());
  for (size_t n = debut; n < lignes.size(); ++n) {
    const std::string& ligne = lignes[n];
    const auto [verbe, reste] = coupe(ligne);
    if (!ui::the<formcais1>().loaded()) break;
    if (garde_touche_fenetre(hote, ligne)) continue;
    if (est_touche(ligne)) {
      joue_touche(ecran, ligne);
    } else if (verbe == "ecran") {
      const ui::ListBox& liste = ui::the<formcais1>().ticket;
      for (int i = 0; i < liste.list_count(); ++i) std::cerr << "[ticket] " << liste.list(i) << "\n";
    } else if (verbe == "attente") {
      hote.advance(std::atoi(reste.c_str()));
    } else if (verbe == "port" && reste.find(' ') != std::string::npos) {
      serial::set_device(reste.substr(0, reste.find(' ')), reste.substr(reste.find(' ') + 1));
    } else {
      std::cerr << "[touches] ligne inconnue : " << ligne << "\n";
      return false;
    }
  }
  return true;
}

int demarre_sans_ecran() {
  ui::Headless hote;
  ui::set_host(&hote);
  reponses_sans_ecran(hote);
  std::optional<std::vector<std::string>> touches;
  size_t debut = 0;
  if (const char* chemin = std::getenv("CAISSE_TOUCHES"); chemin && *chemin) {
    touches = lignes_touches(chemin);
    if (!touches) {
      ui::set_host(nullptr);
      return 1;
    }
    debut = garde_fenetres_de_tete(hote, *touches);
  }
  Form1& depart = ui::the<Form1>();
  depart.load_form();
  bool pret = !depart.arrete() && ui::the<formcais1>().loaded();
  if (pret) std::cerr << "[formcais1] prête\n";
  if (pret && touches) pret = joue_touches(hote, *touches, debut);
  demarrage::ferme_fichiers();
  ui::set_host(nullptr);
  return pret ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::error_code ec;
  std::string dossier = std::filesystem::current_path(ec).string();
  if (!dossier.empty() && dossier.back() != '/') dossier += '/';
  g.chemin_programme = dossier;
  if (const char* defaut = std::getenv("CAISSE_DONNEES_DEFAUT")) demarrage::dossier_donnees_defaut() = defaut;
  demarrage::branche_services();
  // Screens that hand the till over (folder change, backup, update check) end it this way.
  fin_programme::action() = [] {
    if (ui::the<formcais1>().loaded()) ui::the<formcais1>().unload();
  };

  if (variable_active("CAISSE_SANS_ECRAN")) return demarre_sans_ecran();

  QApplication app(argc, argv);
  // Qt takes the user's locale for the C library too; the program's number texts keep the point.
  std::setlocale(LC_NUMERIC, "C");
  app.setQuitOnLastWindowClosed(false);
  ui::QtHost hote;
  ui::set_host(&hote);

  Form1& depart = ui::the<Form1>();
  depart.load_form();
  int statut = 1;
  if (!depart.arrete()) {
    // The program ends with its sales screen (other windows, such as the customer's, follow it),
    // unless the tools menu opened on a closed day is still in use, or when a screen asked it to.
    QTimer veille;
    QObject::connect(&veille, &QTimer::timeout, [&app] {
      const bool ecran_vente = ui::the<formcais1>().loaded();
      const bool outils = ui::the<form2>().loaded();
      if (fin_programme::demande() || (!ecran_vente && !outils)) app.quit();
    });
    veille.start(200);
    statut = app.exec();
  }
  demarrage::ferme_fichiers();
  ui::set_host(nullptr);
  return statut;
}
