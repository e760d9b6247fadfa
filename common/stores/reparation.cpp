/*
 * Reports damaged and repaired store files and keeps a copy of the bytes about to be lost.
 * signale_dommage copies the file through copie_a_cote, then passes a French line to
 * signale_reparation, which notes it in the alarm journal before handing it to the destination in
 * force. That destination is one static function shared by the whole process, empty until
 * regle_signale_reparation sets it.
 */
#include "common/stores/reparation.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"

namespace {
// Built at the first call, so it can be set or used even during another source's static
// initialisation. Empty means standard error.
std::function<void(const std::string&)>& destination() {
  static std::function<void(const std::string&)> d;
  return d;
}

std::string horodatage() {
  const dates::DateTime t = dates::now();
  char b[32];
  std::snprintf(b, sizeof b, "%04d%02d%02d%02d%02d%02d", t.date.year, t.date.month, t.date.day, t.hour, t.minute,
                t.second);
  return b;
}

// The bytes of the file at `chemin` from `debut`; false when it cannot be read.
bool lit_depuis(const std::string& chemin, long debut, std::string& octets) {
  // A `debut` at the very end of the file is no failure: it gives empty bytes and true.
  std::ifstream in(chemin, std::ios::binary);
  if (!in || !in.seekg(debut)) return false;
  octets.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// A copy made beside the file earlier with these very bytes.
std::string copie_existante(const std::string& chemin, long debut, const std::string& suffixe) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path p(chemin);
  const std::string prefixe = p.filename().string() + "." + suffixe + "-";
  const auto taille = fs::file_size(p, ec);
  // Must come before the subtraction below: both sizes are unsigned, so a `debut` past the end
  // would wrap to a huge number.
  if (ec || taille < static_cast<uintmax_t>(debut)) return {};
  std::string octets;
  bool lu = false;
  for (const auto& e : fs::directory_iterator(p.parent_path().empty() ? fs::path(".") : p.parent_path(), ec)) {
    if (e.path().filename().string().rfind(prefixe, 0) != 0) continue;
    std::error_code ec_copie;
    // Sizes are compared first, so that only a copy of the right length is read.
    if (fs::file_size(e.path(), ec_copie) != taille - static_cast<uintmax_t>(debut) || ec_copie) continue;
    // The source is read once, at the first candidate of the right size.
    if (!lu && !(lu = lit_depuis(chemin, debut, octets))) return {};
    std::string copie;
    if (lit_depuis(e.path().string(), 0, copie) && copie == octets) return e.path().string();
  }
  return {};
}

}  // namespace

void signale_reparation(const std::string& texte) {
  // Noted first, so the journal has the line even while a destination such as a message box waits
  // for the user.
  reparation::note_alarme(texte);
  if (destination()) destination()(texte);
  else std::cerr << texte << std::endl;
}

void regle_signale_reparation(std::function<void(const std::string&)> d) { destination() = std::move(d); }

namespace reparation {

void note_alarme(std::string_view texte) {
  // The variable is read once per process; a later change to it has no effect.
  static const char* const journal = std::getenv("CAISSE_JOURNAL_ALARMES");
  if (!journal || !*journal) return;
  // O_APPEND puts the write at the current end of the file, so programs sharing the journal do not
  // overwrite each other's lines.
  const int fd = ::open(journal, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return;
  std::string ligne(texte);
  // One report stays one line, whatever line breaks its text holds.
  std::replace(ligne.begin(), ligne.end(), '\n', ' ');
  ligne += '\n';
  [[maybe_unused]] const ssize_t n = ::write(fd, ligne.data(), ligne.size());
  ::close(fd);
}

long lignes_journal_ventes() {
  const std::string chemin = recfile::resolve(fichier_donnees(nom_journal_ventes));
  // Tested before the open, so that an absent journal answers 0 without being opened.
  if (!recfile::exists_at_least(chemin, longueur_ligne_journal)) return 0;
  recfile::File journal;
  if (!journal.open(chemin, longueur_ligne_journal)) return -1;
  const std::string tete = journal.read(1);
  return journal.read_failed() ? -1 : rec::get(tete, &enr_journal_ventes::num_ticket);
}

std::string copie_a_cote(const std::string& chemin, long debut, const std::string& suffixe) {
  if (std::string deja = copie_existante(chemin, debut, suffixe); !deja.empty()) return deja;
  std::FILE* in = std::fopen(chemin.c_str(), "rb");
  if (!in) return {};
  // A copy never replaces an earlier one.
  std::string copie = chemin + "." + suffixe + "-" + horodatage();
  // The "x" makes fopen fail when the name is taken. A second copy within the same second then
  // tries "-2", and so on up to "-99".
  std::FILE* out = std::fopen(copie.c_str(), "wbx");
  for (int i = 2; !out && i < 100; ++i) {
    copie = chemin + "." + suffixe + "-" + horodatage() + "-" + std::to_string(i);
    out = std::fopen(copie.c_str(), "wbx");
  }
  bool ok = out != nullptr && std::fseek(in, debut, SEEK_SET) == 0;
  char b[65536];
  size_t n = 0;
  while (ok && (n = std::fread(b, 1, sizeof b, in)) > 0) ok = std::fwrite(b, 1, n, out) == n;
  std::fclose(in);
  if (out) {
    // fflush hands the bytes to the system and fsync puts them on the disk, before the path is
    // given as a good copy.
    ok = std::fflush(out) == 0 && ::fsync(fileno(out)) == 0 && ok;
    std::fclose(out);
  }
  return ok ? copie : std::string();
}

bool tient_quelque_chose(std::string_view octets) {
  // The length 2 is needed: built from the bare literal, the view would stop at the leading NUL
  // and be empty, and NUL bytes would count as content.
  return octets.find_first_not_of(std::string_view("\0 ", 2)) != std::string_view::npos;
}

void signale_dommage(const std::string& chemin, const std::string& nom, const std::string& raison,
                     const std::string& consequence) {
  const std::string copie = copie_a_cote(chemin, 0, "endommage");
  signale_reparation("Le fichier " + nom + " est endommagé : " + raison + "." +
                     (copie.empty() ? " (copie impossible)" : " Copie : " + copie + ".") + " " + consequence);
}

}  // namespace reparation
