// The power-cut check of the sales screen: at its first opening in a run, the power-cut journal
// "W_seco99se.wdo" is searched for tickets left open. An open ticket found in the sales journal
// was recorded and is marked "V"; those not found are offered back one after the other in number
// order: each is announced, rebuilt into the hand-over list `icc.List1`, shown in `editick` and put
// back on the sales screen under its number; the next one once it is validated. One without a
// sold line is not offered: its number is voided ("abandonné après coupure"). A held ticket ("A") keeps its entries while a held-ticket or table
// file of the data folder carries its "#numti:" caption, else it is marked "V". The journal is
// deleted only when nothing is left unfinished.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/session/postes_actifs.h"

namespace coupure {

inline constexpr const char* message_recuperation_debut = "Il semble que le logiciel n'a pas pu enregistrer le ticket, ";
inline constexpr const char* message_recuperation_fin =
    ", la récupération a eu lieu, merci de vérifier et valider ce ticket !";

// The hand-over list of the ticket `numero` ("00042") rebuilt from the journal: "#numti:",
// "#utili:", "#carte:" (the card attached now), "#total:", one "#rectv:" per rate, the marker,
// then the ticket's lines in journal order, without the screen's own lines (totals separator,
// "Total à règler"), which are no sale. Total and rates count the lines the correction
// screen counts ("{NO}", "(" and separator lines are carried, not summed); a family letter
// outside "A" to "T" counts as "A".
std::vector<std::string> ticket_recupere(const std::string& numero);
// Fills `icc.List1` with ticket_recupere(numero).
void recupere_coupure(const std::string& numero);

// True when the sales journal holds a line of ticket `numero`: every line of a journal of 1100
// lines or fewer is looked at, only the last 1000 of a longer one. False when it cannot be opened.
bool ticket_enregistre(int32_t numero);
// Ticket `numero`, taken out of the sales journal by the repair of its torn total line: its
// entries of this post's power-cut journal open again, so that the next start offers it back like
// an interrupted ticket, under its number. The French text that tells what becomes of it.
std::string offre_ticket_retire(int32_t numero);
// True when a held-ticket file "*.wta" or a table ticket "W_AT_*.xxx" of the data folder carries
// the line "#numti:" + `legende`.
bool ticket_en_attente(const std::string& legende);

// The check itself, run once per run of the program (`icc.label_coupure` then holds its time).
// `marque` is this post's open-ticket marker as the start found it: a ticket it names that is
// nowhere (neither journalled, voided, held nor in the power-cut journal, which was deleted or
// emptied meanwhile) is told and its number voided.
void verifie_si_coupure(const postes_actifs::TicketOuvert& marque = {});
// Offers the next interrupted ticket found by the check, if any (the sales screen calls it once
// the ticket on screen is validated).
void offre_ticket_suivant();

}  // namespace coupure
