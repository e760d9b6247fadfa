// `qzi_sei2` "Imprimante Cuisine": the independent kitchen printer's settings, kept in
// "w_imprc5.wdo" of the program folder (made with 1001 records when new), tried with a test
// ticket on the kitchen port `MSCuisine` of the resource form, preset for an Epson-compatible
// serial printer; "Fin" saves, asks whether the post uses an independent kitchen printer (record
// 25 of "WFICH142.WDO") and gives the settings form back.
#pragma once

#include <string>

#include "common/base/recfile.h"
#include "printer_setup/FormeReglages.h"

namespace printer_setup {

class qzi_sei2 : public FormeReglages {
 public:
  qzi_sei2();

  ui::Label Label7{*this, "Label7"};  // title
  ui::Button Command3{*this, "Command3"};

  static constexpr const char* nom_fichier = "w_imprc5.wdo";
  static constexpr int fiches = 1001;

  // "Imprimer": the test ticket on the kitchen port.
  void imprime_test_cuisine();
  // The Epson-compatible preset: fills its fields, leaves the others.
  void Command3_Click();
  // Saves the fields into "w_imprc5.wdo"; false (said in French) when the file cannot be written.
  bool enregistre_parametres();
  // "Fin": save, the question, record 25, then the settings form again. A file that cannot be
  // written is told and the page stays.
  void quitte_parametrage();
  // Opens "WFICH142.WDO" for record 25 (initialised when new).
  static bool ouvre_ind_poste();

 protected:
  void load() override;

 private:
  void bouton(int i);
  recfile::File fichier_;
};

}  // namespace printer_setup
