// Archives written by Python's zipfile, for the tests that read what other tools write.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/tempdir.h"

namespace zip_essai {

// An archive of the given (name, content) entries, dated 25/04/2017 18:37:42; a name ending in
// "/" is a folder; "\1" in a name becomes a NUL byte.
inline void archive_python(const std::string& chemin, const std::vector<std::pair<std::string, std::string>>& entrees) {
  std::string liste;
  for (const auto& [nom, contenu] : entrees) liste += nom + '\t' + contenu + '\n';
  testsupport::write_all(chemin + ".txt", liste);
  testsupport::write_all(chemin + ".py",
                         "import sys,zipfile\n"
                         "with zipfile.ZipFile(sys.argv[1],'w',zipfile.ZIP_DEFLATED) as z:\n"
                         "  for l in open(sys.argv[1]+'.txt',encoding='utf-8').read().split('\\n'):\n"
                         "    if not l: continue\n"
                         "    n,c=l.split('\\t')\n"
                         "    z.writestr(zipfile.ZipInfo(n,(2017,4,25,18,37,42)),c)\n");
  ASSERT_EQ(std::system(("python3 '" + chemin + ".py' '" + chemin + "'").c_str()), 0);
  std::string octets = testsupport::read_all(chemin);
  bool nuls = false;
  for (const auto& e : entrees) {
    if (e.first.find('\1') == std::string::npos) continue;
    nuls = true;
    std::string nul = e.first;
    std::replace(nul.begin(), nul.end(), '\1', '\0');
    for (size_t p = octets.find(e.first); p != std::string::npos; p = octets.find(e.first, p + 1))
      octets.replace(p, nul.size(), nul);  // in the local and the central header
  }
  if (nuls) testsupport::write_all(chemin, octets);
}

}  // namespace zip_essai
