// A piece of work stopped at each of its write points in turn: a child process is killed
// (SIGKILL) just before its k-th write, truncation, flush, rename, link or unlink of a file, for
// k = 1 to the number of such calls one whole run makes; or the power is cut there: each file
// then loses what the child wrote to it since its last flush (fsync, fdatasync), as a disk
// does, the page cache gone. Linking this unit puts its counting
// versions of those calls in front of the C library's for the whole test program; they count
// only inside the children it starts.
#pragma once

#include <functional>
#include <string>

namespace testsupport {

// Runs `travail` whole in a child to count its write points, then once per point k in a child
// killed before that point, each run after `prepare` and followed by `verifie(k)`; stops at the
// first fatal failure. Answers the number of points (-1 when the counting run failed).
long tue_a_chaque_ecriture(const std::function<void()>& prepare, const std::function<void()>& travail,
                           const std::function<void(long)>& verifie);

enum class Coupure {
  perd,     // every write not flushed is lost
  dechire,  // of each file's writes not flushed, the first half reached the disk and the next one
            // up to a 512-byte sector boundary (a torn write)
};

// As tue_a_chaque_ecriture(), the power cut at each point instead of the process killed: the
// files are left as the disk held them. Names (creation, rename, unlink) count as on the disk
// at once.
long coupe_a_chaque_ecriture(const std::function<void()>& prepare, const std::function<void()>& travail,
                             const std::function<void(long)>& verifie, Coupure mode);

// For a child that runs its own work (several posts at once): from now on its write points are
// counted (0), or it is killed before its k-th (k > 0); -1 stops the counting.
void arme_arret_ecriture(long k);
// The write points counted since the last arming.
long points_ecriture();

// The next read of this process at byte `position` of a file named `nom` (its path's last part)
// first runs `entre_temps`, once: another post's work met between two reads of one operation.
void avant_lecture(const std::string& nom, long position, std::function<void()> entre_temps);

}  // namespace testsupport
