// The barcode screens on the settings program's fixture: the family chooser and the double
// confirmation answered as a test asks, and the data folder's files read back byte for byte.
#pragma once

#include <deque>
#include <string>

#include "common/base/recfile.h"
#include "settings/codes_barres/cretcpo.h"
#include "settings/codes_barres/paradi_cbar.h"
#include "settings/codes_barres/regles_codes_barres.h"
#include "tests/settings/fixture.h"

class CodesBarres : public Quarnet {
 protected:
  // The chooser's answers in order: a family index, "*" for "Tous", "" for "Annuler".
  std::deque<std::string> familles;
  // The double confirmation: true confirms both boxes then "Valider".
  bool confirme_tout = true;

  void SetUp() override {
    Quarnet::SetUp();
    host->respond("ch_fam", [this](ui::Driver& d) {
      const std::string f = familles.empty() ? "" : familles.front();
      if (!familles.empty()) familles.pop_front();
      if (f == "*") d.click("bt_prog", 0);
      else if (f.empty()) d.click("bt_prog", 1);
      else d.click("bt_fam", std::stoi(f));
    }, -1);
    host->respond("doubleoui", [this](ui::Driver& d) {
      if (confirme_tout) d.click("zone", 0).click("zone", 1).click("bt_prog", 0);
      else d.click("bt_prog", 1);
    }, -1);
  }
  void TearDown() override {
    for (ui::Form* f : {static_cast<ui::Form*>(&ui::the<paradi_cbar>()), static_cast<ui::Form*>(&ui::the<cretcpo>())})
      if (f->loaded()) f->unload();
    Quarnet::TearDown();
  }
  paradi_cbar& ouvre_cbar() {
    paradi_cbar& p = ui::the<paradi_cbar>();
    if (p.loaded()) p.unload();
    p.load_form();
    return p;
  }
  cretcpo& ouvre_cretcpo() {
    cretcpo& c = ui::the<cretcpo>();
    if (c.loaded()) c.unload();
    c.load_form();
    return c;
  }
  // Record n of a data-folder file of `longueur`-byte records, as bytes.
  std::string enregistrement(const std::string& nom, int longueur, long n) {
    recfile::File f(recfile::resolve(donnees.file(nom)), longueur);
    return f.read(n);
  }
  static std::string blancs(int n) { return std::string(static_cast<size_t>(n), ' '); }
  static std::string param(int n) { return CAIS_INI::lit_parametre(n); }
};
