// A shop's day through the real till in real windows: the program started on an X screen of its
// own, the controls found by the program's plan of its windows, clicked and typed as a person
// does; before each click every window and control is checked inside the screen and every dialog
// centred, and the screen is kept as an artefact.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/journal_records.h"
#include "tests/e2e/dossier_vente.h"
#include "tests/e2e/ecran_x.h"
#include "tests/e2e/plan_x.h"

namespace e2e {

class JourneeX : public VenteComplete {
 protected:
  SessionX session;
  EcranX& x = session.x;
  pid_t& pid = session.pid;
  const std::string plan = base.file("plan.txt");
  std::string prefixe = "journee_";  // the kept screenshots' names begin so
  int images = 0;
  PlanX vue{x, plan, erreurs};  // what the program's plan of its windows shows

  // The till started in real windows, its home folder the test's (where the PDF printer writes).
  void lance_caisse(std::map<std::string, std::string> variables = {}) {
    variables["DISPLAY"] = x.nom();
    variables["QT_QPA_PLATFORM"] = "xcb";
    variables["CAISSE_PLAN_FENETRES"] = plan;
    variables["HOME"] = base.path();
    pid = e2e::lance(prog, variables, erreurs);
  }
  std::vector<std::string> fenetres() const { return vue.fenetres(); }
  bool seul(const std::string& ecran) const { return fenetres() == std::vector<std::string>{ecran}; }
  bool montre(const std::string& ecran) const { return vue.montre(ecran); }
  std::optional<ElementPlan> element(const std::string& ecran, const std::string& nom, int ligne = -1,
                                     int colonne = -1) const {
    return vue.element(ecran, nom, ligne, colonne);
  }
  std::string texte(const std::string& ecran, const std::string& nom) const { return vue.texte(ecran, nom); }
  // Whether each click first checks the windows' layout (not on screens the test only passes by).
  bool verifie_disposition = true;
  // The screen as it is now: kept, and checked in place.
  void controle(const std::string& quoi) {
    // A window just shown may still be on its way to its place (the window manager places a
    // dialog before the program moves it): a fault is one that stays.
    if (verifie_disposition)
      attend_que([&] { return hors_de_place(lit_plan(plan), x.taille()).empty(); }, std::chrono::seconds(5));
    x.garde_image(prefixe + std::to_string(++images) + "_" + quoi);
    if (verifie_disposition) {
      EXPECT_EQ(hors_de_place(lit_plan(plan), x.taille()), "") << quoi;
    }
  }
  // A click on a control or a grid cell once it is in view.
  void clique(const std::string& ecran, const std::string& nom, int ligne = -1, int colonne = -1, int fois = 1) {
    // A printed document's notice stands a few seconds over whatever is shown: a person waits
    // for it to go before clicking under it.
    if (ecran != "infoobulle") attend_que([&] { return !montre("infoobulle"); }, std::chrono::seconds(20));
    // The screens drawn after what was done last (a click on a window still being filled may go
    // to a control that moves).
    calme(std::chrono::milliseconds(150), std::chrono::seconds(3));
    controle(ecran);
    std::optional<ElementPlan> e;
    ASSERT_TRUE(attend_que([&] { return (e = element(ecran, nom, ligne, colonne)).has_value(); }))
        << ecran << " " << nom << " " << ligne << " " << colonne << "\n"
        << read_all(erreurs);
    ASSERT_TRUE(x.clique(e->zone.centre_x(), e->zone.centre_y(), fois));
  }
  // A click on the control that shows this caption.
  void clique_libelle(const std::string& ecran, const std::string& libelle) {
    std::optional<ElementPlan> e;
    ASSERT_TRUE(attend_que([&] {
      for (const ElementPlan& c : lit_plan(plan))
        if (c.genre == "controle" && c.ecran == ecran && txt::trim(c.texte) == libelle) return (e = c).has_value();
      return false;
    })) << ecran
        << " \"" << libelle << "\"\n"
        << read_all(erreurs);
    ASSERT_NO_FATAL_FAILURE(clique(ecran, e->nom));
  }
  // A click on the grid cell of this screen that shows this text.
  void clique_cellule(const std::string& ecran, const std::string& libelle, int fois = 1) {
    std::optional<ElementPlan> e;
    ASSERT_TRUE(attend_que([&] {
      for (const ElementPlan& c : lit_plan(plan))
        if (c.genre == "cellule" && c.ecran == ecran && txt::trim(c.texte) == libelle) return (e = c).has_value();
      return false;
    })) << ecran
        << " \"" << libelle << "\"\n"
        << read_all(erreurs);
    ASSERT_NO_FATAL_FAILURE(clique(ecran, e->nom, e->ligne, e->colonne, fois));
  }
  // Answers the message box that asks `question` (a part of it) by its button, the answer
  // typed first when given.
  void repond(const std::string& question, const std::string& bouton, const std::string& saisie = "") {
    ASSERT_TRUE(attend_que([&] { return texte("form97", "text1").find(question) != std::string::npos; }))
        << question << "\n"
        << texte("form97", "text1") << read_all(erreurs);
    if (!saisie.empty()) {
      ASSERT_TRUE(x.touche("ctrl+a"));
      ASSERT_TRUE(x.tape(saisie));
      ASSERT_TRUE(attend_que([&] { return texte("form97", "Text2") == saisie; })) << texte("form97", "Text2");
    }
    ASSERT_NO_FATAL_FAILURE(clique_libelle("form97", bouton));
    ASSERT_TRUE(attend_que([&] { return texte("form97", "text1").find(question) == std::string::npos; }))
        << question;
  }
  // Whether the screens are still: the plan of the windows, written again at each change,
  // unchanged for `duree` (waited for at most `limite`).
  bool calme(std::chrono::milliseconds duree = std::chrono::milliseconds(250),
             std::chrono::milliseconds limite = std::chrono::seconds(15)) const {
    return attend_stable([&] { return plan_fixe(plan); }, duree, limite);
  }
  // After an act whose sign is a change of the screens: waits until they differ from `avant`
  // (plan_fixe before the act), at most `limite`, then until they are still. True when they changed.
  bool change(const std::string& avant, std::chrono::milliseconds limite = std::chrono::seconds(15)) const {
    if (!attend_que([&] { return plan_fixe(plan) != avant; }, limite)) return false;
    calme();
    return true;
  }
  // Waits until the window of `ecran` has the keyboard, given it by the program or the window
  // manager: keys typed then reach it.
  bool a_le_clavier(const std::string& ecran) const {
    std::string titre;
    attend_que([&] {
      for (const ElementPlan& e : lit_plan(plan))
        if (e.genre == "fenetre" && e.ecran == ecran) titre = e.nom;
      return !titre.empty();
    });
    return !titre.empty() && x.attend_clavier(titre);
  }
  // The window of `ecran` ready for a person's next act: shown, given the keyboard (a window
  // closed over it is gone from the X screen, the input back to this one), the screens still.
  void pret(const std::string& ecran) {
    ASSERT_TRUE(attend_que([&] { return montre(ecran); })) << ecran << "\n" << read_all(erreurs);
    ASSERT_TRUE(a_le_clavier(ecran)) << ecran << " n'a pas le clavier\n" << x.fenetres_visibles();
    calme();
  }
  // Once the plan no longer shows a window: waits until the X screen no longer shows it either
  // (by its caption `titre`), then until the screens are still; what was under it is on top.
  void disparue(const std::string& titre) {
    ASSERT_TRUE(attend_que([&] {
      std::istringstream vues(x.fenetres_visibles());
      for (std::string l; std::getline(vues, l);)
        if (l == titre) return false;
      return true;
    })) << titre
        << " reste à l'écran\n"
        << x.fenetres_visibles();
    calme();
  }
  // The sales screen made the active window, so that keys reach it.
  void active_vente() { x.donne_clavier("Brelun Caisse"); }
  // A key of the sales screen that opens a window: that window in place, kept as an artefact.
  void ouvre(const std::string& touche, const std::string& ecran) {
    calme();  // what was done last drawn: a key sent while the till is still at it may be lost
    active_vente();
    ASSERT_TRUE(x.touche(touche));
    ASSERT_TRUE(attend_que([&] { return montre(ecran); })) << touche << " n'ouvre pas " << ecran << "\n"
                                                            << read_all(erreurs);
    calme();
    controle(ecran);
  }
  // The lit green segments of the sales screen's amount display, in pixels of the screen.
  size_t segments_allumes() const {
    const auto e = element("formcais1", "affiledd");
    size_t verts = 0;
    if (!e) return verts;
    // Inside its green frame, which is drawn whatever the display shows.
    const Zone dedans{e->zone.x + 4, e->zone.y + 4, e->zone.l - 8, e->zone.h - 8};
    for (uint32_t p : x.pixels(dedans)) {
      const int r = p >> 16 & 255, v = p >> 8 & 255, b = p & 255;
      verts += v > 170 && r < 180 && b < 180 && v > r + 40;
    }
    return verts;
  }
  // The lines of the sales screen's ticket list as the screen shows them.
  std::vector<std::string> lignes_ecran() const {
    std::vector<std::string> v;
    for (const ElementPlan& e : lit_plan(plan))
      if (e.genre == "item" && e.ecran == "formcais1" && e.nom == "ticket") v.push_back(e.texte);
    return v;
  }
  // Once the ticket list shows a line holding `attendu`: each shown line that carries a tag or
  // marker of the line format, "" when none does.
  std::string tags_a_l_ecran(const std::string& attendu) const {
    if (!attend_que([&] {
          for (const std::string& l : lignes_ecran())
            if (l.find(attendu) != std::string::npos) return true;
          return false;
        }))
      return "aucune ligne « " + attendu + " » dans la liste du ticket";
    std::string brutes;
    for (const std::string& l : lignes_ecran())
      if (l.find_first_of("#~{|") != std::string::npos) brutes += "\"" + l + "\"\n";
    return brutes;
  }
  // The PDF files printed so far, and the first one printed since `avant`, once written whole.
  std::vector<std::string> pdfs() const {
    std::vector<std::string> v;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(e2e::dossier_documents(base.path()), ec))
      if (e.path().extension() == ".pdf") v.push_back(e.path().string());
    return v;
  }
  std::string nouveau_pdf(const std::vector<std::string>& avant) const {
    std::string nouveau;
    e2e::attend_que([&] {
      for (const std::string& p : pdfs())
        if (std::find(avant.begin(), avant.end(), p) == avant.end() && read_all(p).find("%%EOF") != std::string::npos)
          nouveau = p;
      return !nouveau.empty();
    });
    return nouveau;
  }
  // The sales journal's lines past its header, once it holds at least `au_moins`.
  std::vector<enr_journal_ventes> journal(size_t au_moins) const {
    std::vector<enr_journal_ventes> lignes;
    attend_que([&] {
      recfile::File j(recfile::resolve(donnees + "W_CAI028.WDO"), 192);
      return j.is_open() && j.count() >= static_cast<long>(au_moins) + 1;
    });
    recfile::File j(recfile::resolve(donnees + "W_CAI028.WDO"), 192);
    for (long i = 2; j.is_open() && i <= j.count(); ++i) lignes.push_back(enr_journal_ventes::decode(j.read(i)));
    return lignes;
  }
};

}  // namespace e2e
