/*
 * Plays a text script of keys and clicks on the forms of a headless run. prepare reads the script
 * and joue plays it line by line on the current screen, handing verbs it does not know to the
 * calling program. Lines for modal windows are queued by form name in a map that lasts as long as
 * the process, and the responders set by repond take them from it when such a window shows.
 */
#include "common/startup/script_touches.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/stores/m_switchi.h"
#include "platform/serial/serial.h"
#include "platform/ui/controls.h"

namespace script_touches {

namespace {

// Gives -1 for an unknown name, which est_touche uses to reject the line. "F12" gives vbKeyF1 +
// 11, "F13" gives -1.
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

// A "texte", "touche", "ctrl", "alt", "clic", "double", "choix", "cellule" or "theme" line.
bool est_touche(const std::string& ligne) {
  const auto [verbe, reste] = coupe(ligne);
  // "double" names a control; "double <number>" is left to the program's own verbs (a row).
  const bool controle = !reste.empty() && std::isdigit(static_cast<unsigned char>(reste[0])) == 0;
  // Whatever is refused here falls through to the other verbs of joue. "attente" is left out on
  // purpose: joue advances the host for it, while a queued one waits through the form's driver.
  return verbe == "texte" || verbe == "theme" ||
         ((verbe == "clic" || verbe == "choix" || verbe == "cellule") && !reste.empty()) ||
         (verbe == "double" && controle) ||
         ((verbe == "touche" || verbe == "ctrl" || verbe == "alt") && code_touche(reste) >= 0);
}

void ecrit_theme() {
  std::cerr << "[theme] " << m_switchi::lit_switch(90);
  for (int i = 1; i <= 9; ++i) std::cerr << " " << g.theme_couleur_texte[i];
  std::cerr << " |";
  for (int i = 1; i <= 9; ++i) std::cerr << " " << g.theme_couleur_fond[i];
  std::cerr << "\n";
}

// Expects a line accepted by est_touche, or an "attente" line; the last branch takes every other
// verb as a key and does not check its code.
void joue_touche(ui::Driver& d, const std::string& ligne) {
  const auto [verbe, reste] = coupe(ligne);
  if (verbe == "texte") {
    d.type(reste);
  } else if (verbe == "theme") {
    ecrit_theme();
  } else if (verbe == "clic") {
    const auto [controle, indice] = coupe(reste);
    // A missing index reads as 0: "clic bt_prog 1" clicks element 1, "clic Command1" element 0.
    d.click(controle, std::atoi(indice.c_str()));
  } else if (verbe == "double") {
    const auto [controle, indice] = coupe(reste);
    d.dbl_click(controle, std::atoi(indice.c_str()));
  } else if (verbe == "cellule") {
    const auto [grille, position] = coupe(reste);
    // "cellule grille 3 2" is cut twice: grid "grille", then row 3 and column 2.
    const auto [rang, colonne] = coupe(position);
    d.click_cell(grille, std::atoi(rang.c_str()), std::atoi(colonne.c_str()));
  } else if (verbe == "choix") {
    // The item of that text chosen in a list, then the list clicked as a finger would.
    const auto [controle, texte] = coupe(reste);
    // The text is all that follows the control's name, spaces included. When several items match,
    // the last one stays selected; a control that is not a list box is just clicked.
    if (auto* liste = dynamic_cast<ui::ListBox*>(&d.control(controle))) {
      for (int i = 0; i < liste->list_count(); ++i)
        if (txt::trim(liste->list(i)) == texte) liste->set_list_index(i);
    }
    d.click(controle);
  } else if (verbe == "attente") {
    d.wait(std::atoi(reste.c_str()));
  } else {
    d.key(code_touche(reste), verbe == "ctrl" ? ui::vbCtrlMask : verbe == "alt" ? ui::vbAltMask : 0);
  }
}

// Keys kept for the next modal showing of a form, by form name.
std::map<std::string, std::vector<std::string>>& touches_en_attente() {
  static std::map<std::string, std::vector<std::string>> t;
  return t;
}

// Keeps a "fenetre" line's key for the next modal showing of its form; false for another line.
bool garde_touche_fenetre(ui::Headless& hote, const std::string& ligne) {
  // "fenetre gesress touche Enter" queues "touche Enter" under "gesress".
  const auto [verbe, reste] = coupe(ligne);
  const auto [forme, touche] = coupe(reste);
  if (verbe != "fenetre" || !(est_touche(touche) || coupe(touche).first == "attente")) return false;
  touches_en_attente()[forme].push_back(touche);
  // A responder is added only if the form has none waiting, so one set by the program with its own
  // default is kept. The one added here presses Enter once its keys are used up.
  if (hote.pending_responders(forme) == 0) repond(hote, forme, [](ui::Driver& d) { d.key(ui::vbKeyReturn); });
  return true;
}

}  // namespace

// Unset, empty and "0" count as off; any other text, even "non", counts as on.
bool variable_active(const char* nom) {
  const char* v = std::getenv(nom);
  return v && *v && std::string(v) != "0";
}

// Cuts at the first space only, so "a b c" gives "a" and "b c", and a second cut can split the
// rest. Without a space the whole line comes first and the second part is empty.
std::pair<std::string, std::string> coupe(const std::string& ligne) {
  const auto blanc = ligne.find(' ');
  return {ligne.substr(0, blanc), blanc == std::string::npos ? "" : ligne.substr(blanc + 1)};
}

void repond(ui::Headless& hote, const std::string& nom, std::function<void(ui::Driver&)> defaut) {
  hote.respond(nom, [nom, defaut](ui::Driver& d) {
    std::cerr << "[" << d.form().name() << "] " << (d.form().modal_hidden() ? "(cachée) " : "")
              << d.form().visible_text() << "\n";
    // The keys are played while the form stays open; those left when it closes wait for its
    // next showing (a confirmation asked twice).
    std::vector<std::string>& touches = touches_en_attente()[nom];
    while (!touches.empty() && d.form().loaded()) {
      const std::string t = touches.front();
      // Removed before it is played: the key may show the same form again, whose responder reads
      // this same queue and would play it twice.
      touches.erase(touches.begin());
      joue_touche(d, t);
    }
    // The default answer is for a form its keys left open; one already closed needs none.
    if (d.form().loaded()) defaut(d);
  }, -1);
}

// Three results: with no script named, `lignes` stays unset and joue succeeds at once; an
// unreadable file clears `lisible`; otherwise the lines are kept. The "fenetre" lines at the head
// of the script are queued here and `debut` moves past them, so they already serve windows shown
// before joue is called.
Script prepare(ui::Headless& hote) {
  Script s;
  const char* chemin = std::getenv("CAISSE_TOUCHES");
  if (!chemin || !*chemin) return s;
  std::ifstream fichier(chemin);
  if (!fichier) {
    std::cerr << "[touches] fichier illisible : " << chemin << "\n";
    s.lisible = false;
    return s;
  }
  std::vector<std::string> lignes;
  std::string ligne;
  while (std::getline(fichier, ligne)) {
    // Lets a script with Windows line ends play the same on any platform; blank lines are dropped.
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    if (!ligne.empty()) lignes.push_back(ligne);
  }
  while (s.debut < lignes.size() && garde_touche_fenetre(hote, lignes[s.debut])) ++s.debut;
  s.lignes = std::move(lignes);
  return s;
}

// Plays on one fixed form, and stops once it is no longer loaded.
bool joue(ui::Headless& hote, ui::Form& ecran, const Script& script, const VerbePropre& propre) {
  return joue(hote, [&ecran]() -> ui::Form* { return ecran.loaded() ? &ecran : nullptr; }, script, propre);
}

bool joue(ui::Headless& hote, const std::function<ui::Form*()>& ecran, const Script& script,
          const VerbePropre& propre) {
  if (!script.lignes) return true;
  const std::vector<std::string>& lignes = *script.lignes;
  for (size_t n = script.debut; n < lignes.size(); ++n) {
    const std::string& ligne = lignes[n];
    const auto [verbe, reste] = coupe(ligne);
    // Asked again for each line, since the previous one may have closed or changed the screen.
    // With no screen left the rest is dropped, and the play still counts as a success.
    ui::Form* courant = ecran();
    if (!courant) break;
    ui::Driver d(*courant);
    if (garde_touche_fenetre(hote, ligne)) continue;
    // Common keys are tried before the program's own verbs, so such a verb is reached only by a
    // line est_touche refuses, as "double 3".
    if (est_touche(ligne)) {
      joue_touche(d, ligne);
    } else if (verbe == "attente") {
      hote.advance(std::atoi(reste.c_str()));
    } else if (verbe == "port" && reste.find(' ') != std::string::npos) {
      // The first word after "port" is the first argument and all the rest, spaces included, the
      // second.
      serial::set_device(reste.substr(0, reste.find(' ')), reste.substr(reste.find(' ') + 1));
    } else if (!(propre && propre(verbe, reste))) {
      // An unknown line stops the script at once, so that later keys are not played on a screen in
      // an unexpected state.
      std::cerr << "[touches] ligne inconnue : " << ligne << "\n";
      return false;
    }
  }
  return true;
}

}  // namespace script_touches
