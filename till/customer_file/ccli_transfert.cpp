// The customer card's transfer files: the tagged file that the order dialog and the customer
// history read back, and the card file that one card writes and another imports. Both are
// Windows-1252 text with CR LF line ends; their places are settings of the post.
#include "till/customer_file/ccli.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/customers/fiche_client.h"
#include "common/datafiles/lignes_texte.h"
#include "common/framework/form97.h"
#include "common/setup/traducc.h"
#include "common/stores/Module1.h"
#include "platform/sys/sys.h"

namespace {

constexpr const char* cle_fichier_transfert = "FICHIER_TRANSFERT_CLIENT";
constexpr const char* defaut_fichier_transfert = "dorirove/qz-export-2.txt";
constexpr const char* cle_fichier_export = "FICHIER_EXPORT_FICHE";

// The file named by the post's setting `cle`: a relative name lies under the program folder.
std::string chemin_reglage_transfert(const char* cle, const char* defaut) {
  std::string nom = txt::trim(Module1::lit_reglage_local(cle));
  if (nom.empty()) nom = defaut;
  return nom.front() == '/' ? nom : fichier_programme(nom);
}

// The lines, CR LF ended, replace the file whole or not at all; a failure is told.
void ecrit_lignes_transfert(const std::string& chemin, const std::vector<std::string>& lignes) {
  std::string texte;
  for (const std::string& l : lignes) texte += cp1252::encode(l) + "\r\n";
  std::error_code e;
  const std::filesystem::path dossier = std::filesystem::path(chemin).parent_path();
  if (!dossier.empty()) std::filesystem::create_directories(dossier, e);
  if (!sys::replace_file_synced(chemin, texte))
    boite_message::message("Le fichier « " + chemin + " » n'a pas pu être écrit : " + sys::error());
}

}  // namespace

std::string fiche_client::chemin_transfert() { return chemin_reglage_transfert(cle_fichier_transfert, defaut_fichier_transfert); }

std::optional<std::vector<std::string>> fiche_client::lit_transfert() {
  return lignes_texte::lit_echange(fiche_client::chemin_transfert());
}

void ccli::ecrit_transfert() {
  ecrit_lignes_transfert(fiche_client::chemin_transfert(),
                         {"#NOM1#" + Text1.text(), "#ADR1#" + Text2.text(), "#ADR2#" + Text3.text(),
                          "#VIL1#" + Text4.text(), "#PAY1#" + Text18.text(), "#TEL1#" + Text5.text(),
                          "#COD1#" + Text7.text()});
}

void ccli::ecrit_fiche_export() {
  ecrit_lignes_transfert(chemin_reglage_transfert(cle_fichier_export, "export.txt"),
                         {"9", Text1.text(), Text2.text(), Text3.text(), Text4.text(), Text5.text(), "", "", "", "", ""});
}

void ccli::importe_fiche_export() {
  const std::optional<std::vector<std::string>> lignes =
      lignes_texte::lit_echange(chemin_reglage_transfert(cle_fichier_export, "export.txt"));
  if (!lignes) {
    boite_message::message(traducc::traduit(56, "Export non trouvé !"));
    return;
  }
  const auto ligne = [&](size_t k) { return k <= lignes->size() ? (*lignes)[k - 1] : std::string(); };
  boite_message::message(traducc::traduit(55, "Confirmez l'importation, cette fiche sera remplacée par ") + ligne(2) + " ?", 4);
  if (g.msg_reponse != 6) return;
  Text1.set_text(txt::trim(ligne(2)));
  Text2.set_text(txt::trim(ligne(3)));
  Text3.set_text(txt::trim(ligne(4)));
  Text4.set_text(txt::trim(ligne(5)));
  Text5.set_text(txt::trim(ligne(6)));
}
