// The one service for secrets of the users: the users' codes (parameters 230 to 249), the
// technical passwords (parameter 1993, chosen at the first run, and the hashed list an older
// installation left in the post's settings), the users' badges (kept as keyed fingerprints)
// and the per-post developer mode. Screens and units of every subsystem ask it; nothing else
// reads or writes these records' secret parts.
//
// No code is ever stored in clear. A user's code record keeps its 20-character form: "U", a
// salt in characters 2 to 9 and, in characters 10 to 20, a PBKDF2-HMAC-SHA256 hash of the code
// (so "U" with characters 10 to 17 not blank still means "has a code"); "E" and 19 blanks for no
// code. Parameter 1993 keeps its tag "#P#" and holds one hashed entry (a salt and a hash) in
// characters 4 to 20. `g.mots_passe_techniques` holds the hashed entries in force, each between
// "|" signs; a typed text is compared with each whole entry, never by a substring test.
#pragma once

#include <string>
#include <string_view>

namespace codes {

// ---- Users' codes (record 229 + u) ----

// The code as the till compares it: upper case, trimmed, blank-padded and cut to 8 characters.
std::string code_normalise(std::string_view code);
// The record of a code: "U", salt, hash (20 characters); "E" and 19 blanks when the code is
// blank once normalised.
std::string enregistrement_code(std::string_view code);
// "U" in character 1 and characters 10 to 17 not blank.
bool a_un_code(std::string_view enregistrement);
bool utilisateur_a_un_code(int u);

// Writes user u's code record from a code typed in clear (blank: "E" and 19 blanks). False
// when u is outside 1 to 20 or the file cannot be written. The session's preset hook and the
// rights editor store codes through it.
bool ecrit_code_utilisateur(int u, std::string_view code);
// "E" and 19 blanks into record 229 + u.
bool efface_code_utilisateur(int u);

// True when `code` (normalised) is user u's code. A record still in the old clear form (blank
// salt) is compared in clear once and, when it matches, rewritten hashed.
bool verifie_code_utilisateur(int u, std::string_view code);

// ---- Technical passwords ----

// Installation setting of the per-post store "WFICP_IA.WDO": the default technical passwords,
// hashed entries between "|" signs.
inline constexpr const char* cle_mots_passe_defaut = "MOTS_PASSE_TECHNIQUES";

// Rewrites an old parameter 1993 holding a password in clear ("#P#" + up to 10 characters)
// as its hashed form. True when 1993 now holds no clear password (nothing to do included).
bool hache_mot_passe_1993();
// The list in force, also left in g.mots_passe_techniques: the hashed entry of parameter 1993
// when it carries "#P#" (an old clear one is hashed first), otherwise the installation's
// default list (empty when the installation set none or it is damaged). The start-up calls it.
// A sound 1993 that no event tells of is journalled (evenement_mot_passe_en_place).
std::string charge_mots_passe_techniques();
// A technical password as every writer stores it and every question compares it: trimmed and
// upper-cased, as the operator choice takes a typed code.
std::string mot_technique_normalise(std::string_view texte);
// True when `texte`, normalised, is not empty, holds no "|" and is one whole entry of
// g.mots_passe_techniques. Every question of a technical password goes through it.
bool est_mot_passe_technique(std::string_view texte);
// Asks for a technical password in the message box, the entry hidden, and keeps nothing of what
// was typed: true when the box was validated with one of the passwords in force.
bool demande_mot_passe_technique();
// The shop's own technical password (expert menu): "#P#" + its hashed entry into parameter
// 1993. False for a blank password or a write error. The list in force is unchanged until
// charge_mots_passe_techniques runs again (next start).
bool ecrit_mot_passe_technique(std::string_view mot);
// True when parameter 1993 holds the shop's own technical password (a hashed entry).
bool mot_passe_technique_enregistre();
// The events that tell the folder holds its own technical password: chosen at the first run,
// changed in the expert menu ("C8").
inline constexpr const char* evenement_mot_passe_choisi = "C8Choix du mot de passe technique de l'installation";
inline constexpr const char* evenement_mot_passe_modifie = "C8Modification du mot de passe technique";
// A folder whose own password was set before these events were written gets this one at its
// first start with a sound parameter 1993, so that blanking 1993 there is damage too.
inline constexpr const char* evenement_mot_passe_en_place =
    "C8Mot de passe technique de l'installation déjà enregistré";
// True when the event journal tells this folder holds its own technical password (one of the
// three events above).
bool mot_passe_technique_journalise();
// The event of a technical password found blank or damaged.
inline constexpr const char* code_mot_passe_endommage = "C9";
// Why parameter 1993 is damaged, "" when it is not: blank, or not a hashed entry, while the
// event journal tells this folder had its own technical password, or while its sales journal
// holds sales (an event journal deleted or emptied tells nothing then). No password is then taken
// from it (neither its text nor the installation's shared list) and none is asked at the start:
// a user holding right 13 chooses a new one in the expert menu.
std::string dommage_mot_passe_technique();
// A technical password drawn at random: 10 capitals and digits, none that reads like another
// (no 0, O, 1, I); "" when no random bytes can be had.
std::string mot_passe_technique_genere();
// The first run's choice of this installation's technical password, unless parameter 1993
// already holds one (a preset): typed twice, hidden, at least 8 characters; or, when the entry
// is left empty or cancelled, a generated one shown once. Stored hashed into 1993 and put in
// force. False when it could not be stored (said in the message box).
bool choisit_mot_passe_technique();
inline constexpr int longueur_min_mot_passe_technique = 8;
// Why `mot` (normalised) cannot become the technical password, "" when it can: fewer than 8
// characters, or the list's separator "|". Every writer of a chosen password asks it.
std::string refus_mot_passe_technique(std::string_view mot);
// The second entry of a chosen password, and the refusal of two entries that differ.
inline constexpr const char* texte_seconde_saisie_technique =
    "Tapez une seconde fois le mot de passe technique pour le confirmer :";
inline constexpr const char* texte_saisies_techniques_differentes =
    "Les deux saisies du mot de passe technique diffèrent : recommencez.";

// Installation: stores the default list given in clear ("|p1|p2|p3|" or "p1|p2|p3") hashed under
// cle_mots_passe_defaut. False when the list holds no password or cannot be written.
bool installe_mots_passe_defaut(std::string_view liste);
// The list given in clear as hashed entries between "|" signs ("" when it holds no password or
// no salt can be had), and the install of such a list (its well-formed entries) for this post.
std::string liste_hachee(std::string_view liste);
bool installe_liste_hachee(std::string_view liste_entrees);

// The session's preset hook: a preset of parameter 1993 ("#P#" + password) or of a user's code
// record ("U" with the code in characters 10 to 17, or an already hashed record) stored without
// clear text. False when the value has neither form or cannot be written.
bool ecrit_preset_code(int numero, const std::string& valeur);

// ---- Badges ----

// A badge is kept only as its fingerprint, in parameter 749 + u and as the key of its kind-6
// entry of the key index: "#B#" and ten capitals and digits keyed by the data folder's secret, so
// that neither file tells a badge to whoever reads it. A badge is at most 20 characters.
inline constexpr const char* tag_badge = "#B#";
inline constexpr int longueur_max_badge = 20;
// Shown in the users' editor for a recorded badge, which is never shown back.
inline constexpr const char* texte_badge_enregistre = "Badge enregistré";
// The fingerprint of a typed or scanned badge (trimmed); "" when blank, longer than 20
// characters or when no secret can be had. With `creer`, a missing secret is created (recording
// a badge); a scan never creates one.
std::string empreinte_badge(std::string_view code, bool creer = false);
bool est_empreinte_badge(std::string_view texte);
// The fingerprint user u's badge is kept as, "" when none. A badge an older version kept in clear
// is replaced by its fingerprint on this first read, with a "C7" event; until it can be written
// it is kept as it is.
std::string badge_stocke(int u);
// The start's first read of every user's badge: when one is still in clear, the key index's
// rebuild is asked (its clear key leaves the index), then each is converted.
void convertit_badges();

// The user whose badge this scanned code is, 0 when none: first the badge recorded in
// 749 + u (its fingerprint equal to the scanned code's), then a printed badge: "889000",
// the keyed check of its user in characters 7 to 10, the user number minus 1 in characters 11
// and 12. A bare "8890000000nn" is no one's badge.
int utilisateur_du_badge(std::string_view code);
// True when the trimmed code is the badge recorded for user u (the key index's kind-6 entries
// are checked against it, so a replaced badge stops working).
bool badge_enregistre(int u, std::string_view code);
// The printed badge of user u: EAN-13 of "889000", the keyed check, u - 1 on two digits and
// the check digit. "" when u is outside 1 to 20 or no data-folder secret can be had.
std::string code_badge_imprime(int u);

// ---- Developer mode ----

// Per-post setting of "WFICP_IA.WDO": "1" or "0" and a seal under the data folder's secret.
inline constexpr const char* cle_mode_programmeur = "MODE_PROGRAMMEUR";

// True only when this post's setting is on and its seal checks. A missing, hand-edited or
// unreadable setting reads off. The start-up sets g.mode_programmeur (-1 or 0) from it.
bool mode_programmeur_enregistre();
// Switches developer mode on for this post when `mot` is a technical password: writes the
// sealed setting, logs a "C5" event and sets g.mode_programmeur to -1. False otherwise.
bool active_mode_programmeur(std::string_view mot);
// Switches it off for this post (g.mode_programmeur 0). False on a write error.
bool desactive_mode_programmeur();

}  // namespace codes
