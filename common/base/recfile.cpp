#include "common/base/recfile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/text.h"

namespace recfile {

namespace {

bool ascii_iequal(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x < 0x80 && y < 0x80) {
      if (std::tolower(x) != std::tolower(y)) return false;
    } else if (x != y) {
      return txt::iequals(a, b);
    }
  }
  return true;
}

std::string errno_text() { return std::strerror(errno); }

// The openers' journal CAISSE_JOURNAL_OUVERTURES names, nullptr when none.
const char* journal_ouvertures() {
  static const char* const journal = std::getenv("CAISSE_JOURNAL_OUVERTURES");
  return journal && *journal ? journal : nullptr;
}

// CAISSE_JOURNAL_OUVERTURES names a file where each opening of a record file of the data folder
// or of the program folder appends the folder ("D", "P", "DP" when they are one), the file's name,
// its record length and the program's name, a line written in one go (several programs may write it
// at once): the whole-program tests compare them with the shop's table of files. A start's judging
// of a file writes the same line, its folder's letters after `genre` "J".
void note_ouverture(const std::string& path, int record_length, const char* genre = "") {
  const char* const journal = journal_ouvertures();
  if (!journal) return;
  const size_t slash = path.find_last_of('/');
  auto sans_barre = [](std::string d) {
    while (d.size() > 1 && d.back() == '/') d.pop_back();
    return d;
  };
  const std::string dossier = sans_barre(slash == std::string::npos ? "." : path.substr(0, slash + 1));
  const std::string role = std::string(dossier == sans_barre(g.chemin_donnees) ? "D" : "") +
                           (dossier == sans_barre(g.chemin_programme.empty() ? "." : g.chemin_programme) ? "P" : "");
  if (role.empty()) return;
  const int fd = ::open(journal, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return;
  const std::string ligne = genre + role + "\t" + path.substr(slash + 1) + "\t" + std::to_string(record_length) + "\t" +
                            program_invocation_short_name + "\n";
  // Straight to the kernel: the tests that stop a process at each of its writes, or cut its power
  // there, count and tear the writes that go through the C library, and this line is none of the
  // program's data.
  [[maybe_unused]] const long n = ::syscall(SYS_write, fd, ligne.data(), ligne.size());
  ::close(fd);
}

}  // namespace

std::string join(std::string_view folder, std::string_view name) {
  if (folder.empty()) return std::string(name);
  while (!name.empty() && name.front() == '/') name.remove_prefix(1);
  std::string out;
  out.reserve(folder.size() + 1 + name.size());
  out += folder;
  if (out.back() != '/') out += '/';
  out += name;
  return out;
}

std::string resolve(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) == 0) return path;
  size_t slash = path.rfind('/');
  std::string dir = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  DIR* d = ::opendir(dir.c_str());
  if (!d) return path;
  std::string found;
  while (dirent* e = ::readdir(d)) {
    if (ascii_iequal(e->d_name, name)) {
      found = e->d_name;
      break;
    }
  }
  ::closedir(d);
  if (found.empty()) return path;
  return slash == std::string::npos ? found : path.substr(0, slash + 1) + found;
}

// Without the openers' journal the path is not even resolved: a reader's note costs nothing then.
void note_lecture(const std::string& path) {
  if (journal_ouvertures()) note_ouverture(resolve(path), 0);
}

void note_jugement(const std::string& path) {
  if (journal_ouvertures()) note_ouverture(resolve(path), 0, "J");
}

namespace {

std::vector<std::string>& declares() {
  static std::vector<std::string> noms;
  return noms;
}

}  // namespace

Declaration::Declaration(std::initializer_list<const char*> noms) {
  for (const char* nom : noms)
    if (std::none_of(declares().begin(), declares().end(),
                     [nom](const std::string& d) { return ascii_iequal(d, nom); }))
      declares().push_back(nom);
}

std::vector<std::string> fichiers_declares() { return declares(); }

bool exists_at_least(const std::string& path, long bytes) {
  struct stat st;
  if (::stat(resolve(path).c_str(), &st) != 0) return false;
  return S_ISREG(st.st_mode) && st.st_size >= bytes;
}

File::~File() { close(); }

File::File(File&& o) noexcept
    : fd_(o.fd_),
      reclen_(o.reclen_),
      path_(std::move(o.path_)),
      error_(std::move(o.error_)),
      read_failed_(o.read_failed_),
      identity_known_(o.identity_known_),
      identity_(o.identity_) {
  o.fd_ = -1;
  o.identity_known_ = false;
}

File& File::operator=(File&& o) noexcept {
  if (this != &o) {
    close();
    fd_ = o.fd_;
    reclen_ = o.reclen_;
    path_ = std::move(o.path_);
    error_ = std::move(o.error_);
    read_failed_ = o.read_failed_;
    identity_known_ = o.identity_known_;
    identity_ = o.identity_;
    o.fd_ = -1;
    o.identity_known_ = false;
  }
  return *this;
}

bool File::open(const std::string& path, int record_length, unsigned create_mode) {
  close();
  error_.clear();
  read_failed_ = false;
  reclen_ = record_length;
  path_ = resolve(path);
  note_ouverture(path_, record_length);
  fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, create_mode);
  if (fd_ < 0) {
    error_ = "Impossible d'ouvrir le fichier " + path_ + " : " + errno_text();
    return false;
  }
  return true;
}

void File::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  identity_known_ = false;
  identity_ = Identity{};
}

long File::size_bytes() const {
  if (fd_ < 0) return 0;
  // The size alone: a file whose times were read since its last write has them set again, finely,
  // by the next one, which then marks its inode for the next flush to write too.
  struct statx sx {};
  if (::statx(fd_, "", AT_EMPTY_PATH, STATX_SIZE, &sx) == 0) return static_cast<long>(sx.stx_size);
  struct stat st;
  if (errno != ENOSYS || ::fstat(fd_, &st) != 0) return 0;
  return static_cast<long>(st.st_size);
}

bool File::identity_of(int fd, Identity& id) {
  id = Identity{};
  struct statx sx {};
  if (::statx(fd, "", AT_EMPTY_PATH, STATX_INO | STATX_BTIME, &sx) == 0) {
    id.dev_major = sx.stx_dev_major;
    id.dev_minor = sx.stx_dev_minor;
    id.ino = sx.stx_ino;
    id.has_birth = (sx.stx_mask & STATX_BTIME) != 0;
    id.birth_sec = id.has_birth ? sx.stx_btime.tv_sec : 0;
    id.birth_nsec = id.has_birth ? sx.stx_btime.tv_nsec : 0;
    return true;
  }
  if (errno != ENOSYS) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0) return false;
  id.dev_major = major(st.st_dev);
  id.dev_minor = minor(st.st_dev);
  id.ino = st.st_ino;
  return true;
}

bool File::same_file(const Identity& a, const Identity& b) {
  return a.dev_major == b.dev_major && a.dev_minor == b.dev_minor && a.ino == b.ino &&
         (!a.has_birth || !b.has_birth || (a.birth_sec == b.birth_sec && a.birth_nsec == b.birth_nsec));
}

const File::Identity& File::identity() const {
  if (identity_known_ || fd_ < 0) return identity_;
  Identity id;
  if (identity_of(fd_, id)) {
    identity_ = id;
    identity_known_ = true;
  }
  return identity_;
}

bool File::still_at_path(long* size) const {
  if (fd_ < 0) return false;
  const Identity& ouvert = identity();
  if (!identity_known_) return false;
  // The path asked of the file server, not of this post's cache: a file replaced on another post
  // is seen at once.
  struct statx nomme {};
  if (::statx(AT_FDCWD, path_.c_str(), AT_STATX_FORCE_SYNC, STATX_INO | STATX_SIZE, &nomme) == 0) {
    if (size) *size = static_cast<long>(nomme.stx_size);
    return ouvert.dev_major == nomme.stx_dev_major && ouvert.dev_minor == nomme.stx_dev_minor &&
           ouvert.ino == nomme.stx_ino;
  }
  if (errno != ENOSYS) return false;
  struct stat st {};
  if (::stat(path_.c_str(), &st) != 0) return false;
  if (size) *size = static_cast<long>(st.st_size);
  return makedev(ouvert.dev_major, ouvert.dev_minor) == st.st_dev && ouvert.ino == st.st_ino;
}

long File::count() const { return reclen_ > 0 ? size_bytes() / reclen_ : 0; }

std::string File::read(long n) const { return read_records(n, 1); }

std::string File::read_records(long n, long count) const {
  std::string buf(static_cast<size_t>(reclen_) * static_cast<size_t>(std::max(0L, count)), '\0');
  if (fd_ < 0 || n < 1) return buf;
  off_t at = static_cast<off_t>(n - 1) * reclen_;
  size_t done = 0;
  bool failed = false;
  while (done < buf.size()) {
    ssize_t r = ::pread(fd_, buf.data() + done, buf.size() - done, at + done);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) {
      fail_read("enregistrement " + std::to_string(n) + " : " + errno_text());
      failed = true;
      break;
    }
    if (r == 0) {
      // The end of the file, unless the file says it holds more: a read cut short.
      struct stat st;
      if (::fstat(fd_, &st) == 0 && st.st_size > at + static_cast<off_t>(done)) {
        fail_read("enregistrement " + std::to_string(n) + " lu en partie (" + std::to_string(done) + " octets sur " +
                    std::to_string(buf.size()) + ")");
        failed = true;
      }
      break;
    }
    done += static_cast<size_t>(r);
  }
  if (failed) buf.assign(buf.size(), '\0');
  return buf;
}

void File::fail_read(const std::string& what) const {
  read_failed_ = true;
  error_ = "Lecture impossible du fichier " + path_ + " (" + what + ")";
}

bool File::write(long n, std::string_view bytes) {
  // A whole record is written as it lies.
  if (bytes.size() == static_cast<size_t>(reclen_)) return write_records(n, bytes);
  std::string rec(bytes.substr(0, static_cast<size_t>(reclen_)));
  rec.resize(static_cast<size_t>(reclen_), ' ');
  return write_records(n, rec);
}

bool File::write_records(long n, std::string_view records) {
  // A failed read gave zeros, not the data: nothing computed from it is written.
  if (read_failed_) return false;
  if (fd_ < 0 || n < 1 || (reclen_ > 0 && records.size() % static_cast<size_t>(reclen_) != 0)) {
    error_ = "Écriture impossible dans " + path_;
    return false;
  }
  return write_at(static_cast<off_t>(n - 1) * reclen_, records);
}

bool File::write_at(off_t at, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t w = ::pwrite(fd_, bytes.data() + done, bytes.size() - done, at + static_cast<off_t>(done));
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      error_ = "Écriture impossible dans " + path_ + " : " + errno_text();
      return false;
    }
    done += static_cast<size_t>(w);
  }
  return true;
}

long File::append_counted(int count_offset, std::string_view item) {
  Lock l = lock();
  if (!l.owns()) return -1;
  return append_counted_held(count_offset, item);
}

long File::append_counted_held(int count_offset, std::string_view item) {
  std::string head = read(1);
  if (read_failed_) return -1;
  long n = get_i32(head, count_offset) + 1L;
  put_i32(head, count_offset, static_cast<int32_t>(n));
  // The item first: stopped before the count, it is not counted and the next append takes its place.
  if (!write(n + 1, item)) return -1;
  if (!write(1, head)) return -1;
  return n;
}

bool File::truncate(long records) {
  if (fd_ < 0 || read_failed_) return false;
  return ::ftruncate(fd_, static_cast<off_t>(records) * reclen_) == 0;
}

bool File::flush() {
  if (fd_ < 0) return false;
  // The data and the size that reaching it needs; the times are not waited for.
  if (::fdatasync(fd_) != 0) {
    error_ = "Écriture sur disque impossible pour " + path_ + " : " + errno_text();
    return false;
  }
  return true;
}

namespace {

// The one byte that every post locks for a record file: far past any data, so that a file server
// enforcing byte-range locks (SMB) never refuses a read or write of the records themselves.
constexpr off_t lock_byte = off_t{1} << 40;

// A lock of the open file description (not of the process): two handles of one program exclude
// each other as two posts do, closing another handle of the file keeps it, and the network file
// systems (NFS 4, SMB 3) hold it on the server. `type` is F_WRLCK, F_RDLCK or F_UNLCK.
int set_lock(int fd, short type) {
  struct flock l{};
  l.l_type = type;
  l.l_whence = SEEK_SET;
  l.l_start = lock_byte;
  l.l_len = 1;
  return ::fcntl(fd, F_OFD_SETLK, &l);
}

// Takes the lock on `fd`, retrying with growing pauses until `timeout_ms` has passed.
// 0 when taken, else the errno (EWOULDBLOCK once the time ran out).
int wait_lock(int fd, short type, int timeout_ms) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  auto pause = std::chrono::microseconds(50);
  while (true) {
    if (set_lock(fd, type) == 0) return 0;
    if (errno != EAGAIN && errno != EACCES && errno != EINTR) return errno;
    if (std::chrono::steady_clock::now() >= deadline) return EWOULDBLOCK;
    std::this_thread::sleep_for(pause);
    if (pause < std::chrono::milliseconds(5)) pause *= 2;
  }
}

}  // namespace

File::Lock& File::Lock::operator=(Lock&& o) noexcept {
  if (this != &o) {
    if (fd_ >= 0) set_lock(fd_, F_UNLCK);
    fd_ = o.fd_;
    o.fd_ = -1;
  }
  return *this;
}

File::Lock::~Lock() {
  if (fd_ >= 0) set_lock(fd_, F_UNLCK);
}

File::Lock File::lock(int timeout_ms) {
  if (fd_ < 0) {
    error_ = "Fichier non ouvert : " + path_;
    return Lock();
  }
  const int err = wait_lock(fd_, F_WRLCK, timeout_ms);
  if (err == 0) {
    // A span of its own reads everything again: an earlier failed read no longer stands.
    read_failed_ = false;
    return Lock(fd_);
  }
  if (err == EWOULDBLOCK) {
    error_ = "Le fichier " + path_ + " est occupé par un autre poste ; réessayez.";
  } else {
    error_ = "Verrouillage impossible de " + path_ + " : " + std::strerror(err);
  }
  return Lock();
}

bool flush_together(const std::vector<std::string>& paths) {
  std::vector<int> fds;
  bool ok = true;
  for (const std::string& p : paths) {
    const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
      ok = false;
    else
      fds.push_back(fd);
  }
  std::vector<char> flushed(fds.size(), 0);
  std::vector<std::thread> threads;
  threads.reserve(fds.size());
  for (size_t i = 0; i < fds.size(); ++i)
    threads.emplace_back([&flushed, &fds, i] { flushed[i] = ::fdatasync(fds[i]) == 0; });
  for (std::thread& t : threads) t.join();
  for (size_t i = 0; i < fds.size(); ++i) {
    ok = ok && flushed[i];
    ::close(fds[i]);
  }
  return ok;
}

std::string unshared_locks(const std::string& path) {
  // A path not there yet is judged by the nearest folder above it that is.
  std::string there = path;
  struct stat st {};
  while (::stat(there.c_str(), &st) != 0) {
    while (there.size() > 1 && there.back() == '/') there.pop_back();
    const size_t slash = there.find_last_of('/');
    if (slash == std::string::npos) return "";
    there = slash == 0 ? "/" : there.substr(0, slash);
  }
  const bool folder = S_ISDIR(st.st_mode);
  while (folder && there.size() > 1 && there.back() == '/') there.pop_back();
  constexpr long fuse_magic = 0x65735546;
  struct statfs fs{};
  if (::statfs(there.c_str(), &fs) == 0 && static_cast<long>(fs.f_type) == fuse_magic)
    return "système de fichiers FUSE (sshfs ou autre), dont les verrous restent sur chaque poste";
  // Opened as it stands, never made, and only locked: the check leaves the folder as it found it.
  // A folder is tried through a file without a name in it, gone at its close (where the file
  // system makes none, only its kind was judged).
  const int first =
      folder ? ::open(there.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600) : ::open(there.c_str(), O_RDWR | O_CLOEXEC);
  const int second = first < 0 ? -1
                               : ::open(folder ? ("/proc/self/fd/" + std::to_string(first)).c_str() : there.c_str(),
                                        O_RDWR | O_CLOEXEC);
  std::string why;
  if (second >= 0 && set_lock(first, F_WRLCK) == 0) {
    if (set_lock(second, F_WRLCK) == 0)
      why = "un verrou tenu a été accordé une seconde fois : ce système de fichiers ne partage pas les verrous";
    set_lock(first, F_UNLCK);
  }
  for (int fd : {second, first})
    if (fd >= 0) ::close(fd);
  return why;
}

SharedReader::~SharedReader() {
  if (fd_ >= 0) ::close(fd_);  // closing drops the lock
}

SharedReader::Result SharedReader::open(const std::string& path, int timeout_ms) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) {
    errno_ = errno;
    return errno_ == ENOENT || errno_ == ENOTDIR ? Result::missing
           : errno_ == EACCES || errno_ == EPERM ? Result::locked
                                                 : Result::failed;
  }
  errno_ = wait_lock(fd_, F_RDLCK, timeout_ms);
  if (errno_ == 0) return Result::done;
  ::close(fd_);
  fd_ = -1;
  return errno_ == EWOULDBLOCK ? Result::locked : Result::failed;
}

long SharedReader::read(char* out, size_t n) {
  while (true) {
    const ssize_t r = ::read(fd_, out, n);
    if (r >= 0) return static_cast<long>(r);
    if (errno == EINTR) continue;
    errno_ = errno;
    return -1;
  }
}

bool SharedReader::read_all(std::string& out) {
  out.clear();
  struct stat st{};
  if (::fstat(fd_, &st) == 0 && st.st_size > 0) out.reserve(static_cast<size_t>(st.st_size));
  char buf[65536];
  while (true) {
    const long r = read(buf, sizeof buf);
    if (r < 0) return false;
    if (r == 0) return true;
    out.append(buf, static_cast<size_t>(r));
  }
}

bool matches_pattern(std::string_view name, std::string_view pattern) {
  if (pattern == "*.*") return true;
  const std::u32string n = txt::to_u32(txt::ucase(name)), p = txt::to_u32(txt::ucase(pattern));
  // Classic wildcard walk: remember the last "*" and where it resumed in the name.
  size_t i = 0, j = 0, star = std::u32string::npos, resume = 0;
  while (i < n.size()) {
    if (j < p.size() && (p[j] == U'?' || p[j] == n[i])) {
      ++i;
      ++j;
    } else if (j < p.size() && p[j] == U'*') {
      star = j++;
      resume = i;
    } else if (star != std::u32string::npos) {
      j = star + 1;
      i = ++resume;
    } else {
      return false;
    }
  }
  while (j < p.size() && p[j] == U'*') ++j;
  return j == p.size();
}

int16_t get_i16(std::string_view rec, int offset) {
  if (offset < 0 || static_cast<size_t>(offset) + 2 > rec.size()) return 0;
  uint16_t v = static_cast<uint8_t>(rec[offset]) | (static_cast<uint8_t>(rec[offset + 1]) << 8);
  return static_cast<int16_t>(v);
}

int32_t get_i32(std::string_view rec, int offset) {
  if (offset < 0 || static_cast<size_t>(offset) + 4 > rec.size()) return 0;
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(rec[offset + i]);
  return static_cast<int32_t>(v);
}

float get_f32(std::string_view rec, int offset) {
  uint32_t u = static_cast<uint32_t>(get_i32(rec, offset));
  float f;
  std::memcpy(&f, &u, 4);
  return f;
}

double get_f64(std::string_view rec, int offset) {
  if (offset < 0 || static_cast<size_t>(offset) + 8 > rec.size()) return 0;
  uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(rec[offset + i]);
  double d;
  std::memcpy(&d, &v, 8);
  return d;
}

namespace {
template <size_t B>
void put_le(std::string& rec, int offset, uint64_t v) {
  if (offset < 0) return;
  if (rec.size() < static_cast<size_t>(offset) + B) rec.resize(static_cast<size_t>(offset) + B, ' ');
  store_le<B>(rec.data() + offset, v);
}
}  // namespace

void put_i16(std::string& rec, int offset, int16_t v) { put_le<2>(rec, offset, static_cast<uint16_t>(v)); }
void put_i32(std::string& rec, int offset, int32_t v) { put_le<4>(rec, offset, static_cast<uint32_t>(v)); }
void put_f32(std::string& rec, int offset, float v) {
  uint32_t u;
  std::memcpy(&u, &v, 4);
  put_le<4>(rec, offset, u);
}
void put_f64(std::string& rec, int offset, double v) {
  uint64_t u;
  std::memcpy(&u, &v, 8);
  put_le<8>(rec, offset, u);
}

void put_text(std::string& rec, int offset, int width, std::string_view utf8) {
  if (offset < 0 || width <= 0) return;
  if (rec.size() < static_cast<size_t>(offset + width)) rec.resize(offset + width, ' ');
  store_text(rec.data() + offset, static_cast<size_t>(width), utf8);
}

void store_text(char* champ, size_t width, std::string_view utf8) {
  // Plain ASCII is the same bytes in the code page: copied in place, cut or padded with blanks.
  // The bytes kept tell: each ASCII character is one byte in both codes, so a text that is ASCII
  // up to the cut is cut to the same bytes whatever follows. They are copied eight at a time as
  // they are tested.
  size_t n = std::min(utf8.size(), width);
  const char* texte = utf8.data();
  uint64_t hauts = 0;
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t w;
    std::memcpy(&w, texte + i, 8);
    std::memcpy(champ + i, &w, 8);
    hauts |= w;
  }
  for (; i < n; ++i) {
    champ[i] = texte[i];
    hauts |= static_cast<unsigned char>(texte[i]);
  }
  if ((hauts & 0x8080808080808080ULL) != 0) {
    const std::string b = cp1252::encode(utf8);
    n = std::min(b.size(), width);
    std::memcpy(champ, b.data(), n);
  }
  std::memset(champ + n, ' ', width - n);
}

std::string get_text(std::string_view rec, int offset, int width) {
  if (offset < 0 || width <= 0 || static_cast<size_t>(offset) >= rec.size()) return {};
  const std::string_view champ = rec.substr(offset, width);
  if (champ.find('\0') == std::string_view::npos) return cp1252::decode(champ);
  std::string b(champ);
  std::replace(b.begin(), b.end(), '\0', ' ');
  return cp1252::decode(b);
}

void get_text(std::string& out, std::string_view rec, int offset, int width) {
  if (offset < 0 || width <= 0 || static_cast<size_t>(offset) >= rec.size()) {
    out.clear();
    return;
  }
  const std::string_view champ = rec.substr(offset, width);
  if (!cp1252::ascii(champ)) {
    out = get_text(rec, offset, width);
    return;
  }
  out.assign(champ);
  if (champ.find('\0') != std::string_view::npos) std::replace(out.begin(), out.end(), '\0', ' ');
}

}  // namespace recfile
