/*
 * Builds the texts that open a ticket, keeps the scrolling paper image of the sales screen and
 * turns a failing step into a message. The paper header takes its shop lines from stored
 * parameters and is returned as a list, which its builder neither prints nor stores. Only
 * ajoute_papier changes shared state here: the image and the working text in `g`, and the current
 * ticket. The two step runners share one path, etape_signalee showing what probleme_etape returns.
 */
#include "till/payment/ouverture_ticket.h"

#include <cmath>
#include <exception>
#include <system_error>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/form97.h"
#include "common/stores/CAIS_INI.h"
#include "till/ticket/ecran_vente.h"
#include "till/ticket/courant.h"

namespace ouverture_ticket {

std::string ligne_boutique(std::string_view texte, std::string_view suite) {
  if (txt::trim(texte).empty()) return {};
  const std::string ligne = txt::trim(txt::pad_right(texte, 20) + txt::left(txt::pad_right(suite, 10), 10));
  // Example: 21 characters give h = 4.5, and 6.5 rounds to 6 blanks; 29 characters give h = 0.5,
  // brought to 0, so the line keeps 2 blanks.
  double h = (30 - txt::len(ligne)) / 2.0;
  if (h < 1) h = 0;
  const int blancs = static_cast<int>(std::nearbyint(h + 2));  // halves to the even number
  return std::string(static_cast<size_t>(blancs), ' ') + ligne;
}

std::string ligne_numero_papier(int32_t numero, const std::string& date) {
  return " " + date + "   Ticket N° : " + txt::zeros(numero, 5);
}

std::vector<std::string> entete_papier(int32_t numero, const std::string& date) {
  std::vector<std::string> lignes;
  for (int i = 0; i <= 4; ++i) {
    std::string l = ligne_boutique(CAIS_INI::lit_parametre(300 + 2 * i), CAIS_INI::lit_parametre(301 + 2 * i));
    if (!l.empty()) lignes.push_back(l);
  }
  lignes.push_back(std::string(31, '-'));
  lignes.push_back(ligne_numero_papier(numero, date));
  lignes.push_back(std::string(31, '-'));
  return lignes;
}

std::string texte_entete_coupure(const std::string& legende, int utilisateur, int poste,
                                 const std::string& table) {
  return legende + ": #U:" + txt::zeros(utilisateur, 2) + " #P:" + txt::zeros(poste, 2) + " #R:" + table;
}

void ajoute_papier(std::string_view texte) {
  const std::string ligne = txt::left(texte, 31);
  std::string& papier = g.ligne_papier;
  const size_t fin = papier.find("\r\n");
  // One line goes for each line added, so the image keeps its height; an image without a line end
  // is replaced whole.
  papier = (fin == std::string::npos ? std::string() : papier.substr(fin + 2)) + ligne + "\r\n";
  g.texte_travail = ligne;
  ticket::courant().avance_papier(papier);
}

std::string texte_sans_coupure(const std::string& raison) {
  return "Aucun nouveau ticket ne peut être numéroté tant que le journal de coupure ne peut pas être écrit (" + raison +
         ") : libérez de la place sur le disque du poste, puis reprenez la vente.";
}

std::string probleme_etape(const char* code, const std::function<void()>& etape) {
  std::string texte;
  int numero = 0;
  try {
    etape();
    return {};
  } catch (const std::system_error& e) {
    // system_error derives from std::exception: its handler must stay first, or the error number
    // would be lost to the fixed 5 below.
    numero = e.code().value();
    texte = e.what();
  } catch (const std::exception& e) {
    numero = 5;
    texte = e.what();
  }
  return ecran_vente::texte_probleme(code, numero, texte);
}

void etape_signalee(const char* code, const std::function<void()>& etape) {
  const std::string probleme = probleme_etape(code, etape);
  if (!probleme.empty()) etapes::etape([&] { boite_message::message(probleme); });
}

}  // namespace ouverture_ticket
