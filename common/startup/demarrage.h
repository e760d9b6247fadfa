// The till's start-up, shared parts: the version, what the start-up asks of subsystems that
// come in later steps (each entry wired once by the program; an empty entry is skipped like a
// step that failed), the message box call, the default data folder of a first use and the
// closing of every file.
#pragma once

#include <functional>
#include <string>
#include <string_view>

// The resource pictures, placed by the start-up.
#include "common/framework/images_ressources.h"

namespace demarrage {

inline constexpr const char* nom_programme = "Brelun_Caisse";
inline constexpr const char* annee_version = "2018";
// Raised from "V10.202" when the record-file lock became a byte-range lock: a post of data version
// "V10.2" still locks with flock, which other posts' locks do not meet, and the data version
// stamped on the folder makes it refuse the folder.
inline constexpr const char* numero_version = "V10.300";
// The first data version whose start stamps a new folder and logs its validation event.
inline constexpr const char* version_donnees_validee = "V10.2";
// "2018 V10.300".
std::string banniere();
// The data version: the first five characters of the version number, "V10.3".
std::string version_donnees();

struct ServicesDemarrage {
  // traducc: the language table (nothing for language 0) and the common words.
  std::function<void(int)> ouvre_table_langue;
  std::function<void()> charge_mots_usuels;
  // choix_printer.charge_roles_imprimantes.
  std::function<void()> charge_roles_imprimantes;
  // The progress window barret, shown modeless with width 0.
  std::function<void()> prepare_barre_progression;
  // bouton_prog.applique_habillage.
  std::function<void()> applique_habillage;
  // The customer second screen: gesaff.place_second_ecran, affig placed right of the primary
  // screen with the currency label, the promotions loaded and the first one shown.
  std::function<void()> prepare_second_ecran;
  // Module11.envoie_sms_anniversaires: true when the day's birthday messages are done (queued,
  // or none due), false when they were due and none could be queued (the day is not stamped, so
  // a later start sends them).
  std::function<bool()> envoie_sms_anniversaires;
  // Module7.charge_offres_fidelite.
  std::function<void()> charge_offres_fidelite;
};

ServicesDemarrage& services();

// The folder that a first use makes the data folder when "wfichdir.wdo" does not exist yet;
// "" keeps the program folder as data folder.
std::string& dossier_donnees_defaut();

// Shows form97 with mode, text and blinking picture; returns g.msg_reponse.
int message(int mode, const std::string& texte, int icone = 0);

// Closes every file of the program that the start-up and the preparation open.
void ferme_fichiers();

}  // namespace demarrage
