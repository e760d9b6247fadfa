// The kitchen print spool of the sales screen: text files "*.txz" that another program drops
// in the program folder, printed one per tick of Timer3 and deleted.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/peripherals/ges_usb.h"
#include "common/printers/choix_printer.h"
#include "common/stores/m_switchi.h"
#include "common/printers/Module2222.h"
#include "till/sales_screen/formcais1.h"

namespace formcais1_spool {

namespace {

constexpr int intervalle_spool = 5000;
constexpr int switch_spool_cuisine = 112;
constexpr int switch_cuisine_courante = 196;
// A file written less than this long ago may still be growing: it waits for a later tick.
constexpr auto age_minimum_spool = std::chrono::seconds(2);

// A file of the folder that can be taken now: a regular file itself (no link), not changed
// in the last seconds.
bool pret_spool(const std::filesystem::path& chemin) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(chemin, ec))) return false;
  const auto quand = std::filesystem::last_write_time(chemin, ec);
  if (ec) return false;
  return std::filesystem::file_time_type::clock::now() - quand >= age_minimum_spool;
}

// The file's lines, each kept as text only: control characters are dropped (a tab becomes a
// blank) so that a file cannot drive the printer or open the drawer. Nothing when the file
// cannot be read.
std::optional<std::vector<std::string>> lit_spool(const std::filesystem::path& chemin) {
  recfile::note_lecture(chemin.string());
  std::ifstream f(chemin, std::ios::binary);
  if (!f) return std::nullopt;
  std::string contenu((std::istreambuf_iterator<char>(f)), {});
  if (f.bad()) return std::nullopt;
  std::vector<std::string> lignes;
  if (contenu.empty()) return lignes;
  if (contenu.back() == '\n') contenu.pop_back();
  for (const std::string& l : txt::split(contenu, "\n")) {
    std::string propre;
    for (char c : cp1252::utf8_or_decode(l)) {
      const auto u = static_cast<unsigned char>(c);
      if (c == '\t') propre += ' ';
      else if (u >= 32 && u != 127) propre += c;
    }
    lignes.push_back(propre);
  }
  return lignes;
}

bool imprime_recu_spool(const std::vector<std::string>& lignes) {
  const std::string marge(size_t(std::max<int>(0, g.marge_ticket)), ' ');
  ges_usb::debut_impression();
  for (const std::string& l : lignes) ges_usb::imprime_ligne(marge + l);
  return ges_usb::fin_impression();
}

bool imprime_cuisine_spool(const std::vector<std::string>& lignes) {
  const bool courante = m_switchi::lit_switch(switch_cuisine_courante) != 0 && g.imprimante_redir_4 != -1;
  if (courante) choix_printer::selectionne_position(g.imprimante_redir_4);
  Module2222::ouvre_imprimante_cuisine(Module2222::cuisine_1);
  for (const std::string& l : lignes) {
    g.texte_travail = l;
    Module2222::imprime_ligne_cuisine();
  }
  const bool ok = Module2222::termine_impression_cuisine();
  if (courante) choix_printer::selectionne_imprimante(choix_printer::imprimante_defaut_windows());
  return ok;
}

}  // namespace

}  // namespace formcais1_spool

void formcais1::Timer3_Timer() {
  namespace sp = formcais1_spool;
  if (g.total_ticket != 0) return;
  File1.set_pattern("*.txz");
  File1.set_path(g.chemin_programme);
  File1.refresh();
  std::filesystem::path chemin;
  for (int i = 0; i < File1.list_count() && chemin.empty(); ++i) {
    const std::filesystem::path c = std::filesystem::path(g.chemin_programme) / File1.list(i);
    if (sp::pret_spool(c)) chemin = c;
  }
  if (chemin.empty()) return;

  Timer3.set_interval(0);
  bool imprime = false;
  if (const auto lignes = sp::lit_spool(chemin)) {
    imprime = m_switchi::lit_switch(sp::switch_spool_cuisine) != 0 ? sp::imprime_cuisine_spool(*lignes)
                                                                   : sp::imprime_recu_spool(*lignes);
  }
  std::error_code ec;
  if (imprime) {
    std::filesystem::remove(chemin, ec);
  } else {
    // Kept aside under another name, so that the next files still print and nothing is lost.
    std::filesystem::rename(chemin, chemin.string() + ".err", ec);
  }
  Timer3.set_interval(sp::intervalle_spool);
}
