// Unit ouverture_ticket: the texts of a ticket's opening and numbering (the number caption, the
// paper-ticket header, the power-cut header entry), the paper image of the sales screen and the
// report of a failing step.
#pragma once

#include <functional>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ouverture_ticket {

// A shop line of the header from parameters 300 + 2i (20 characters) and 301 + 2i (its first
// 10): trimmed, then centred by h + 2 blanks, h = (30 - length) / 2 (0 below 1), halves to the
// even number. Empty when the first parameter is blank.
std::string ligne_boutique(std::string_view texte, std::string_view suite);
// The number line of the paper header: " dd-mm-yyyy   Ticket N° : 00042".
std::string ligne_numero_papier(int32_t numero, const std::string& date);
// The paper header of ticket `numero`: up to five shop lines, 31 "-", the number line, 31 "-".
std::vector<std::string> entete_papier(int32_t numero, const std::string& date);
// The text of the power-cut header entry: the caption, ": #U:" user, " #P:" station, " #R:" table.
std::string texte_entete_coupure(const std::string& legende, int utilisateur, int poste,
                                 const std::string& table);

// Appends the first 31 characters of `texte` to the paper image g.ligne_papier (its first line
// goes), leaves them in g.texte_travail and hands the image, one line up, to the ticket.
void ajoute_papier(std::string_view texte);

// Why a ticket gets no number while the power-cut journal cannot take its header entry.
std::string texte_sans_coupure(const std::string& raison);

// Runs one step of an operation of the ticket's life; a failure is told as
// "Problème (mod" + code + ")" in the message box and the operation goes on.
void etape_signalee(const char* code, const std::function<void()>& etape);
// The same step, its failure's text returned ("" when it went through) for the caller to tell
// once it holds no lock.
std::string probleme_etape(const char* code, const std::function<void()>& etape);

}  // namespace ouverture_ticket
