// The switch store "switch63.wdo" of the data folder: 500 two-character switches in one
// 1024-byte record, loaded whole into memory, read and changed there. A save writes only the
// switches changed in this process since it last read or wrote the file, over the file as it is
// then (read again under its lock): what another program saved meanwhile stays. The switches not
// changed here follow another program's save at their next reading.
#pragma once

#include <string>

#include "common/base/rec.h"

struct enr_switchs : rec::Record<enr_switchs, 1024> {
  std::string entete;   // "#INIT#", mm-dd-yyyy, hh:mm:ss
  std::string switchs;  // switch n at characters 2n + 1 and 2n + 2
  static constexpr auto layout() {
    return rec::layout(rec::raw(&enr_switchs::entete, 24), rec::raw(&enr_switchs::switchs, 1000));
  }
};
static_assert(enr_switchs::layout().size() == 1024);

namespace m_switchi {

inline constexpr const char* nom_fichier_switchs = "switch63.wdo";
inline constexpr int nombre_switchs = 500;

// Opens the store and leaves it open; creates record 1 when the file is new (switch 44 at 1),
// rewrites only a lost header when the switches are there (reported by signale_reparation).
bool ouvre_switchs();
// Loads the 500 switches into memory from the file, then closes it.
bool charge_switchs();
// Switch n (0 to 499) from memory; 0 for a blank switch or a number out of range. When another
// program saved the file since this one last read it (looked at every quarter second at most),
// the switches not changed here are read from it first.
int lit_switch(int n);
// Sets switch n in memory to the first two characters of v as a whole number ("1 ", "12",
// "-1"), over another program's save read first: a value decided here is written by the next
// sauve_switchs even when this program last read it so. A screen writes what it showed through
// Lus instead.
void ecrit_switch(int n, double v);
// Writes the switches changed in memory into the file under its lock, keeping its header and the
// other switches as the file holds them, takes those into memory, then closes it.
bool sauve_switchs();
// The 1000-character memory copy.
const std::string& switchs();

// The switches as a screen read them when it opened (taken at the start of its load). Its end
// writes through it: a switch the screen leaves at the number it read keeps what the store holds,
// which another program may have saved since; one it changed is written.
class Lus {
 public:
  Lus() : copie_(switchs()) {}
  void ecrit_switch(int n, double v) const;

 private:
  std::string copie_;
};

}  // namespace m_switchi
