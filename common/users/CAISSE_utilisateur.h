// Unit CAISSE, the current user and its rights: making a user current, confirming the
// remembered user at each preparation (the chooser opens once per run for a user with a code)
// and the check of one right.
#pragma once

#include <functional>
#include <string>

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

// The plain notice of the system (one OK button) used by the rights check; by default the
// message box, with the caller's message-box globals kept. Tests replace it.
extern std::function<void(const std::string&)> message_systeme;

}  // namespace CAISSE
