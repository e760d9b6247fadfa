// Preloaded into GCC while it compiles (CMakeLists.txt, CAISSE_COMPILE_ENV): GCC takes the memory
// of its collected heap from mmap in chunks of 2 MiB and never asks for huge pages. Where the
// kernel gives transparent huge pages only to memory that asks for them (its "madvise" mode), each
// such chunk asks here: the compiler then takes a fault and a TLB entry for 2 MiB instead of for
// 4 KiB. Where the kernel gives them to all memory, or to none, the request changes nothing; the
// objects compiled are the same bytes either way.
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstddef>

namespace {
constexpr size_t kPageEnorme = size_t{1} << 21;
}  // namespace

// The system call itself, as the C library's mmap makes it, then the request.

extern "C" void* mmap(void* adresse, size_t longueur, int protection, int options, int fd, off_t decalage) {
  const long n = ::syscall(SYS_mmap, adresse, longueur, protection, options, fd, decalage);
  void* r = reinterpret_cast<void*>(n);
  if (r != MAP_FAILED && (options & MAP_ANONYMOUS) != 0 && longueur >= kPageEnorme)
    ::madvise(r, longueur, MADV_HUGEPAGE);
  return r;
}
