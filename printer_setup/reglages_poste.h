// Unit reglages_poste: the file that holds this post's receipt-printer and drawer settings for
// the printer tool, as g.canal_peripheriques names it (20 the parameter file "w_cai020.wdo", 120
// the post's "w_perifx.wdo").
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace printer_setup::reglages_poste {

// Record n (20 characters) of that file.
std::string lit(int n);
// Stores `texte` cut or blank-padded to 20 characters as record n; "w_perifx.wdo" is opened
// when it is not yet. False when the write failed.
bool ecrit(int n, std::string_view texte);
// The same record in the parameter file and in "w_perifx.wdo", in that order.
bool ecrit_les_deux(int n, std::string_view texte);

// The name of the file that `ecrit` writes on this post.
const char* nom_fichier();
// Opens that file (and the parameter file the page also reads): "" when both open, else the
// French reason a page that shows these settings gives instead of blank fields.
std::string ouvre();

// The writes of one save: each one checked, the failed ones kept by file, so that the message
// says which settings were not saved.
class Enregistrement {
 public:
  // Record n of this post's printer settings file (`ecrit`).
  void ecrit(int n, std::string_view texte);
  // Record n of the parameter file, whatever the post.
  void ecrit_parametre(int n, std::string_view texte);
  // The switch store saved (the switches changed in memory before).
  void sauve_switchs();
  bool ok() const { return echecs_.empty(); }
  // "<quoi> n'ont pas pu être enregistrés : fiches 27, 97 de w_cai020.wdo ; ..." with the advice.
  std::string message(std::string_view quoi) const;
  // The message shown through the message box when a write failed; ok().
  bool signale(std::string_view quoi) const;

 private:
  void note(bool ok, const std::string& fichier, int n);
  struct Echec {
    std::string fichier;
    std::vector<int> fiches;
  };
  std::vector<Echec> echecs_;
};

}  // namespace printer_setup::reglages_poste
