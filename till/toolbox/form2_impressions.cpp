// The toolbox's waiting prints: the "*.wtt" receipts that other programs left in the program
// folder, each printed as one receipt, deleted once the user says they came out right.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/framework/form97.h"
#include "common/peripherals/ges_usb.h"
#include "till/toolbox/form2.h"

namespace {

using boite_message::message;

std::vector<std::filesystem::path> documents_en_attente() {
  std::vector<std::filesystem::path> r;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(g.chemin_programme, ec))
    if (e.is_regular_file(ec) && txt::lcase(e.path().extension().string()) == ".wtt") r.push_back(e.path());
  std::sort(r.begin(), r.end());
  return r;
}

// A line as another program wrote it: UTF-8 kept, Windows-1252 read.
std::string ligne_lue(std::string l) {
  if (!l.empty() && l.back() == '\r') l.pop_back();
  return cp1252::utf8_or_decode(l);
}

void imprime(const std::filesystem::path& p) {
  recfile::note_lecture(p.string());
  std::ifstream in(p, std::ios::binary);
  ges_usb::debut_impression();
  for (std::string l; std::getline(in, l);) ges_usb::imprime_ligne(ligne_lue(l));
  ges_usb::fin_impression();
}

}  // namespace

void form2::impressions_attente() {
  const auto documents = documents_en_attente();
  if (documents.empty()) {
    message("Vous n'avez pas de document ticket en attente d'impression !");
    return;
  }
  message("Vous avez " + std::to_string(documents.size()) +
              " Document(s) tickets en attente, voulez vous les imprimer maintenant ?",
          4);
  if (g.msg_reponse != 6) return;
  for (const auto& p : documents) imprime(p);
  message("Les documents sont ils imprimés correctement ?", 4);
  if (g.msg_reponse != 6) return;
  std::error_code ec;
  for (const auto& p : documents_en_attente())
    if (!std::filesystem::remove(p, ec)) message("Le document " + p.filename().string() + " n'a pas pu être effacé.");
}
