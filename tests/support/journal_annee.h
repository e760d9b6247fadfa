// A long sales journal for the benchmarks, written in large blocks: its count, then line k of
// `n` dated day (k - 1) / par_jour after 01-01-2024 and filled by `remplit`, then a blank
// extension of the same length.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "common/base/dates.h"
#include "common/base/recfile.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/journal_records.h"

namespace testsupport {

inline void ecrit_journal_annee(const std::string& dossier, long n, long par_jour,
                                const std::function<void(long k, enr_journal_ventes& l)>& remplit) {
  const int fd = ::open((dossier + CAISSE::nom_journal).c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
  enr_journal_ventes tete;
  tete.num_ticket = static_cast<int32_t>(n);
  std::string bloc = tete.encode();
  for (long k = 1; k <= n; ++k) {
    enr_journal_ventes l;
    l.date = dates::format(dates::add_days({2024, 1, 1}, (k - 1) / par_jour));
    remplit(k, l);
    bloc += l.encode();
    if (bloc.size() > (1 << 22) || k == n) {
      if (::write(fd, bloc.data(), bloc.size()) != static_cast<ssize_t>(bloc.size())) break;
      bloc.clear();
    }
  }
  ::close(fd);
  recfile::File c;
  c.open(dossier + CAISSE::nom_complement, enr_journal_ventes_ext::size);
  enr_journal_ventes_ext blanc;
  blanc.write(c, n + 1);
}

}  // namespace testsupport
