// Unit CAISSE, the current user and its rights: making a user current, confirming the
// remembered user at each preparation (the chooser opens once per run for a user with a code)
// and the check of one right.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/ui/form.h"

namespace CAISSE {

// Makes g.utilisateur_courant (1 to 20, otherwise 1) current: records it for this post
// (per-post record 9 on a network post, parameter 206 otherwise) and loads its name into
// g.nom_utilisateur and its 60 rights into g.droits_utilisateur.
void change_utilisateur();
// Confirms the remembered current user at a preparation; a user with a code is asked for
// through the operator chooser (mode 742) once per run.
void confirme_utilisateur();

// Right n (1 to 60) of the current user: the digit of character n of g.droits_utilisateur,
// 0 for a blank, a non-digit or n outside the string. In developer mode a 0 becomes 1 after the
// notice "Deblocage Mode_prog". Developer mode never opens a closed day: closed-day guards do
// not go through this check.
int droit_utilisateur(int n);

// The refusal of right n told to the user: "Vous n'avez pas l'autorisation d'accéder à ce module !",
// then on its own line "Droit n : " and the right's label on the rights editor.
std::string texte_refus(int n);
// The refusal of a screen that asks the technical password whatever the rights.
std::string texte_refus_mot_passe_technique();

// The refusal of right n to the current user for `module`, in the event journal: "C6Droit n
// refusé à l'utilisateur uu : " + `module`. Every refusal of a right is written so.
void journalise_refus(int n, const std::string& module);
// Right n of the current user, without a password asked: false, the refusal journalled, when
// the user lacks it (the caller gives its refusal sign).
bool droit_ou_refus(int n, const std::string& module);

// Right n of the current user, else a technical password asked in the message box, whose forcing
// is journalled "C5Forcage d'autorisation : " + `module`. False, after the refusal is journalled
// ("C6") and told, when neither: the guarded screen does not open.
bool autorise(int n, const std::string& module);

// The same guard for a screen that says no itself (tools-menu entries, a refund article): the
// right, else the technical password (forcing journalled "C5"); otherwise the refusal sign on
// `ecran`, the refusal naming the right (texte_refus) and the event "C6" with the right, the user
// and `module`.
bool exige_droit(ui::Form& ecran, int n, const std::string& module);

// The technical password asked whatever the current user's rights (a repair that rewrites the
// sales journal): its forcing journalled "C5"; otherwise the refusal sign on `ecran`, the refusal
// naming the technical password and the event "C6" naming the user and `module`.
bool exige_mot_passe_technique(ui::Form& ecran, const std::string& module);

// A program started without the till's hand-over (the settings program by hand) asks who is
// there: the code of a user holding right n, who becomes current, or the technical password
// (forcing journalled "C5"). A wrong code is refused as in the chooser ("C6", "Code incorrect")
// and asked again, three times at most. False when cancelled or refused: nothing opens.
bool identifie_pour_droit(ui::Form& ecran, int n, const std::string& module);

// The code typed for user u (on the keypad of `ecran`): true when it is u's code, or a technical
// password, whose forcing is journalled ("C5"). Otherwise, an empty or wrong code included, the
// refusal is shown on `ecran` (refuse_acces) and journalled "C6" with u's number. A user without a
// code takes the technical password alone.
bool accepte_code(ui::Form& ecran, int u, std::string_view tape);
// Whether choosing user u as the current user asks a code: its own when it has one; for a user
// without a code, once the shop uses codes (a user has one), the technical password when u holds
// a right the current user lacks (becoming a stronger user); none otherwise, nor before any user
// is current (the start's choice).
bool choix_demande_code(int u);
// The refusal of a code or a badge: the access-refused sign in front of `ecran` and the message
// "Code incorrect". The caller writes its event.
void refuse_acces(ui::Form& ecran);
// A scanned badge refused (lit_badge journalled it): the sign and "Code incorrect".
void refuse_badge(ui::Form& ecran);

// The brake on badges, so that the few thousand keys of the printed badges cannot be tried in
// turn: every refused badge is journalled "C6" and counted; from the fourth refusal the next badge
// is read only after a wait that grows by 5 seconds with each refusal (a minute at most), and a
// badge shown during the wait is refused unread. An accepted badge leaves the count as it is (a
// good badge between wrong ones would otherwise clear it); a quarter of an hour without a refusal
// forgets it. The count is kept per post in the record g.num_poste + 1 of nom_frein_badges, so
// that a restart finds it; the waits follow the wall clock, then the host's clock.
inline constexpr int badges_refuses_sans_attente = 3;
inline constexpr const char* nom_frein_badges = "W_badg23.WDO";
// The wait before the next badge is read, in milliseconds (0: it is read now).
long long attente_badge_ms();
// The user a badge makes current once read by `lit` (0 for none): the brake asked first, the
// refusal journalled and counted, the acceptance ending the count.
int lit_badge(const std::function<int()>& lit);

// The plain notice of the system (one OK button) used by the rights check; by default the
// message box, with the caller's message-box globals kept. Tests replace it.
extern std::function<void(const std::string&)> message_systeme;

}  // namespace CAISSE
