// Fixed-length record files: records addressed by number from 1, whole-record reads and writes,
// an advisory lock for appends shared between posts, names matched case-insensitively inside
// their folder (a folder copied from a Windows post mixes cases).
#pragma once

#include <sys/types.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace recfile {

// The path of an existing file whose last component matches `path`'s without regard to case;
// `path` itself when it exists as given or when nothing matches (a new file takes the given
// spelling).
std::string resolve(const std::string& path);

// The first-use rule of the openers: the file exists and holds at least `bytes` bytes.
bool exists_at_least(const std::string& path, long bytes);
// The reading of the shop's file at `path` by a reader that does not open it as a File (a text,
// a note), written to the openers' journal as File::open writes an opening (record length 0):
// each such reader of a file of the data or program folder calls it, so that the file is checked
// against the shop's table of files like any other.
void note_lecture(const std::string& path);

// The shop's files a program's own code opens as Files (an opening may write them), declared by
// the unit that opens them, directly or through a shared opener it calls, once, at static
// initialisation, under a name of its own (a library compiles as one unit):
//   const recfile::Declaration fichiers_menuimp{TIROIR::nom_fichier_peripheriques};
// A program's own library is linked into it alone, so the files declared in a program are those
// its code opens; a program whose start judges what it writes, not the whole table, judges these
// (fichiers_magasin::controle_declares). The shared units of common/ declare nothing: each is
// linked into every program, whether it calls them or not.
class Declaration {
 public:
  Declaration(std::initializer_list<const char*> noms);
};
// The names declared in this program, each once (without regard to case), in the order met.
std::vector<std::string> fichiers_declares();
// A start's judging of the shop's file at `path`, written to the openers' journal as an opening is,
// its folder's letters after a "J": the tests compare what a program opens with what it judged.
void note_jugement(const std::string& path);

// Joins a folder and a file name with exactly one separator.
std::string join(std::string_view folder, std::string_view name);

// A file name against a pattern of "*" (any run) and "?" (one character), without regard to
// case, as a folder search matches it; "*.*" matches every name, with or without a dot.
bool matches_pattern(std::string_view name, std::string_view pattern);

class File {
 public:
  File() = default;
  File(const std::string& path, int record_length) { open(path, record_length); }
  ~File();
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  File(File&& o) noexcept;
  File& operator=(File&& o) noexcept;

  // Opens for reading and writing, creating the file when absent. False, with error(), when
  // the file cannot be opened. `create_mode` applies to a new file only.
  bool open(const std::string& path, int record_length, unsigned create_mode = 0666);
  void close();
  bool is_open() const { return fd_ >= 0; }

  const std::string& path() const { return path_; }
  int record_length() const { return reclen_; }
  const std::string& error() const { return error_; }

  long size_bytes() const;
  // True while the open file is still the one its path names: a file replaced whole by a rename
  // (sys::replace_file_synced) leaves earlier openers on the old one. With `size`, the size of
  // the file found there, read by the same call.
  bool still_at_path(long* size = nullptr) const;
  // The open file's own device, inode and birth time (birth time 0 where the file system keeps
  // none), asked once per opening: a file's identity never changes while it is open. All 0 when
  // it is not open or cannot be asked.
  struct Identity {
    unsigned dev_major = 0, dev_minor = 0;
    unsigned long long ino = 0;
    bool has_birth = false;
    long long birth_sec = 0;
    unsigned birth_nsec = 0;
  };
  const Identity& identity() const;
  // The identity of the open file `fd`, as identity() asks it; false when it cannot be asked.
  static bool identity_of(int fd, Identity& id);
  // True when `a` and `b` name one file (device, inode, and birth time where both have one).
  static bool same_file(const Identity& a, const Identity& b);
  // Whole records in the file.
  long count() const;

  // Record n (from 1) as bytes, always record_length() long; zero bytes past the end. A read that
  // fails or stops short of the file's end is never taken for data: read_failed() and error()
  // (naming the file) tell it, and this File writes nothing until it is opened or locked again.
  std::string read(long n) const;
  // Records n to n + count - 1 in one read, on the same terms: a reader of many records in turn.
  std::string read_records(long n, long count) const;
  bool read_failed() const { return read_failed_; }
  // Writes record n, cut or blank-padded to the record length. False on a write error.
  bool write(long n, std::string_view bytes);
  // Records n onwards in one write: `records` holds whole records one after the other (a
  // rewriter of many records in turn). False on a write error or a size that is not whole records.
  bool write_records(long n, std::string_view records);

  // Counted append: under the file's lock, reads the int32 count at `count_offset` of record 1,
  // raises it, writes `item` as record count + 1, then record 1 with the count. Returns the new
  // count, or -1 when the lock or a write failed (error() tells).
  long append_counted(int count_offset, std::string_view item);
  // The same, for a caller that already holds lock() over a wider span (a search, then the
  // append it decides).
  long append_counted_held(int count_offset, std::string_view item);

  // Cuts the file to `records` records.
  bool truncate(long records);
  // Forces the file's content to disk (journals do it before a ticket is called done).
  bool flush();

  // Exclusive advisory lock of the file, shared between handles, processes and posts (a byte-range
  // lock past the data, which network file servers enforce without refusing reads), for a span
  // such as "search, then append". Waits at most `timeout_ms`; owns() tells if it was taken.
  class Lock {
   public:
    Lock() = default;
    Lock(Lock&& o) noexcept : fd_(o.fd_) { o.fd_ = -1; }
    Lock& operator=(Lock&& o) noexcept;
    ~Lock();
    bool owns() const { return fd_ >= 0; }

   private:
    friend class File;
    explicit Lock(int fd) : fd_(fd) {}
    int fd_ = -1;
  };
  Lock lock(int timeout_ms = 10000);

 private:
  int fd_ = -1;
  int reclen_ = 0;
  std::string path_;
  mutable std::string error_;
  mutable bool read_failed_ = false;
  mutable bool identity_known_ = false;
  mutable Identity identity_;

  void fail_read(const std::string& what) const;
  bool write_at(off_t at, std::string_view bytes);
};

// Forces the files at `paths` to disk, their flushes overlapping (the file system commits them
// together, so the whole waits about one flush); false when one could not be opened or flushed.
bool flush_together(const std::vector<std::string>& paths);

// Why File::lock on the file at `path` would not keep other posts out, or "" when it does: its
// folder sits on a file system known to keep locks on each machine (FUSE, sshfs), or a second
// handle of this program was granted the lock that a first one holds. Never waits: a lock held
// elsewhere, which refuses the first handle, proves that it is shared. `path` may be a folder (tried
// through a file without a name, which leaves no trace), or not there yet: the nearest folder
// above it that is stands for it. Makes and writes nothing that stays.
std::string unshared_locks(const std::string& path);

// A file read by another program while record files may be appended on other posts: opened
// read-only under a shared lock of File::lock's kind, which waits for an append's exclusive lock
// (File::lock) to end, at most `timeout_ms`.
class SharedReader {
 public:
  enum class Result { done, missing, locked, failed };
  SharedReader() = default;
  ~SharedReader();
  SharedReader(const SharedReader&) = delete;
  SharedReader& operator=(const SharedReader&) = delete;

  Result open(const std::string& path, int timeout_ms = 10000);
  // Up to `n` bytes from the current position; 0 at the end; -1 on a read error (error()).
  long read(char* out, size_t n);
  // The whole rest of the file.
  bool read_all(std::string& out);
  // errno of the last failure.
  int error() const { return errno_; }

 private:
  int fd_ = -1;
  int errno_ = 0;
};

// Little-endian numbers inside a record image.
int16_t get_i16(std::string_view rec, int offset);
int32_t get_i32(std::string_view rec, int offset);
float get_f32(std::string_view rec, int offset);
double get_f64(std::string_view rec, int offset);
void put_i16(std::string& rec, int offset, int16_t v);
void put_i32(std::string& rec, int offset, int32_t v);
void put_f32(std::string& rec, int offset, float v);
void put_f64(std::string& rec, int offset, double v);

// A text field: UTF-8 in, Windows-1252 out, cut or blank-padded to `width` bytes.
void put_text(std::string& rec, int offset, int width, std::string_view utf8);
// The same into the `width` bytes at `champ`, which the caller holds (a record being encoded).
void store_text(char* champ, size_t width, std::string_view utf8);
// The `B` low bytes of `v` at `champ`, the least significant first.
template <size_t B>
inline void store_le(char* champ, uint64_t v) {
  static_assert(B <= sizeof v);
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(champ, &v, B);
  } else {
    for (size_t i = 0; i < B; ++i) champ[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  }
}
// A text field back to UTF-8, blanks kept; zero bytes read as blanks.
std::string get_text(std::string_view rec, int offset, int width);
// The same into `out`, whose storage a record decoded again in place keeps.
void get_text(std::string& out, std::string_view rec, int offset, int width);

}  // namespace recfile
