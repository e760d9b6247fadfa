/*
 * Gives each maintenance test a clean till and reads back what the program left on disk. SetUp
 * resets the globals and sets folders and clock before the parameters are opened; TearDown closes
 * the files and undoes the clock and bin folder, which outlive the test. The readers cut
 * fixed-length records straight from the file's bytes, so they check the stored layout itself.
 */
#include "tests/maintenance/fixture.h"

#include "common/base/cp1252.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/customers/Module6.h"
#include "common/datafiles/bbignote.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "platform/print/printer.h"
#include "platform/sys/sys.h"

void StyleTest::SetUp() {
  print::ensure_application();
  g = Globals{};
  g.chemin_donnees = data.path();
  g.chemin_programme = program.path();
  sys::set_bin_folder(bin.path());
  // A fixed time makes the date stamps written into new files predictable.
  dates::set_clock([] { return dates::DateTime{{2024, 3, 5}, 9, 8, 7}; });
  ASSERT_TRUE(CAIS_INI::ouvre_parametres());
  m_switchi::charge_switchs();
}

void StyleTest::TearDown() {
  bbignote::ferme_fichiers();
  Module6::ferme_zones_adresse();
  CAIS_INI::ferme_parametres();
  CAISSE::ferme_fichier_local();
  dates::set_clock(nullptr);
  sys::set_bin_folder("");
}

void StyleTest::ecrit_styles(const std::vector<std::string>& lignes, const std::string& dossier) {
  std::string t;
  for (const auto& l : lignes) t += cp1252::encode(l) + "\r\n";
  testsupport::write_all((dossier.empty() ? program.path() : dossier) + "stylepar.txt", t);
}

std::string StyleTest::parametre(int n) const {
  // Parameters count from 1, 20 bytes each: number 300 starts at byte 5980. A file too short to
  // hold it gives "".
  const std::string f = testsupport::read_all(data.file("w_cai020.wdo"));
  return cp1252::decode(f.size() >= static_cast<size_t>(n) * 20 ? f.substr((n - 1) * 20, 20) : "");
}

int StyleTest::switch_fichier(int n) const {
  const std::string f = testsupport::read_all(data.file("switch63.wdo"));
  return static_cast<int>(txt::val(f.substr(24 + 2 * n, 2)));
}

std::string StyleTest::memo(int n) const {
  const std::string f = testsupport::read_all(data.file("wdecot61.wdo"));
  // Records of 2048 bytes with the text from byte 24: memo 2 starts at 2072.
  return cp1252::decode(f.substr((n - 1) * 2048 + 24, 2000));
}

std::string StyleTest::zone_texte(int n) const {
  const std::string f = testsupport::read_all(data.file("W_PADMIN.WDO"));
  return cp1252::decode(f.substr((n - 1) * 128, 71));
}

int StyleTest::zone_nombre(int n) const {
  const std::string f = testsupport::read_all(data.file("W_PADMIN.WDO"));
  return recfile::get_i32(f.substr((n - 1) * 128, 128), 72);
}

std::string vingt(const std::string& prefixe) {
  std::string t;
  // The bar goes before each item but the first, so none trails: "a" gives "a1|a2" and so on to
  // "a20".
  for (int i = 1; i <= 20; ++i) t += (i > 1 ? "|" : "") + prefixe + std::to_string(i);
  return t;
}
