// Record layouts declared once: the fields of a record in file order with their widths, from
// which the size check, encode() and decode() follow. Fields are packed without gaps; a span the
// code does not use is declared as a raw field so that it is kept as it was read.
//
//   struct enr_exemple : rec::Record<enr_exemple, 32> {
//     std::string cle;
//     int32_t nombre = 0;
//     std::string reste;
//     static constexpr auto layout() {
//       return rec::layout(rec::text(&enr_exemple::cle, 24), rec::i32(&enr_exemple::nombre),
//                          rec::raw(&enr_exemple::reste, 4));
//     }
//   };
//   static_assert(enr_exemple::layout().size() == 32);
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "common/base/recfile.h"

namespace rec {

namespace detail {
// Field `f` of `r` stored at `off` of `o`, which grows with blanks to hold it.
template <class F, class R>
void put_stored(const F& f, std::string& o, int off, const R& r) {
  if (off < 0) return;
  if (o.size() < static_cast<size_t>(off + f.width)) o.resize(static_cast<size_t>(off + f.width), ' ');
  f.store(o.data() + off, r);
}
}  // namespace detail

// Text: UTF-8 in memory, Windows-1252 blank-padded on disk.
template <class R>
struct Text {
  std::string R::*m;
  int width;
  void put(std::string& o, int off, const R& r) const { detail::put_stored(*this, o, off, r); }
  void store(char* o, const R& r) const { recfile::store_text(o, static_cast<size_t>(width), r.*m); }
  void get(std::string_view b, int off, R& r) const { recfile::get_text(r.*m, b, off, width); }
};

// Raw bytes kept as they are (binary areas, spans the code does not interpret).
template <class R>
struct Raw {
  std::string R::*m;
  int width;
  void put(std::string& o, int off, const R& r) const { detail::put_stored(*this, o, off, r); }
  void store(char* o, const R& r) const {
    const std::string& v = r.*m;
    const size_t n = std::min(v.size(), static_cast<size_t>(width));
    v.copy(o, n);
    std::fill(o + n, o + width, ' ');
  }
  void get(std::string_view b, int off, R& r) const { r.*m = std::string(b.substr(off, width)); }
};

// A number's bytes, little-endian.
template <class T>
void store_number(char* o, T v) {
  if constexpr (std::is_same_v<T, int16_t>) {
    recfile::store_le<2>(o, static_cast<uint16_t>(v));
  } else if constexpr (std::is_same_v<T, int32_t>) {
    recfile::store_le<4>(o, static_cast<uint32_t>(v));
  } else if constexpr (std::is_same_v<T, float>) {
    uint32_t u;
    std::memcpy(&u, &v, 4);
    recfile::store_le<4>(o, u);
  } else {
    uint64_t u;
    std::memcpy(&u, &v, 8);
    recfile::store_le<8>(o, u);
  }
}

template <class R, class T, int W>
struct Num {
  T R::*m;
  static constexpr int width = W;
  void put(std::string& o, int off, const R& r) const { detail::put_stored(*this, o, off, r); }
  void store(char* o, const R& r) const { store_number(o, r.*m); }
  void get(std::string_view b, int off, R& r) const {
    if constexpr (std::is_same_v<T, int16_t>) r.*m = recfile::get_i16(b, off);
    else if constexpr (std::is_same_v<T, int32_t>) r.*m = recfile::get_i32(b, off);
    else if constexpr (std::is_same_v<T, float>) r.*m = recfile::get_f32(b, off);
    else r.*m = recfile::get_f64(b, off);
  }
};

// N texts of `each` characters in a row (switch tables, label columns).
template <class R, size_t N>
struct TextArray {
  std::array<std::string, N> R::*m;
  int each;
  int width;
  void put(std::string& o, int off, const R& r) const { detail::put_stored(*this, o, off, r); }
  void store(char* o, const R& r) const {
    for (size_t i = 0; i < N; ++i)
      recfile::store_text(o + i * static_cast<size_t>(each), static_cast<size_t>(each), (r.*m)[i]);
  }
  void get(std::string_view b, int off, R& r) const {
    for (size_t i = 0; i < N; ++i) (r.*m)[i] = recfile::get_text(b, off + int(i) * each, each);
  }
};

// N numbers in a row.
template <class R, class T, size_t N, int W>
struct NumArray {
  std::array<T, N> R::*m;
  static constexpr int width = int(N) * W;
  void put(std::string& o, int off, const R& r) const { detail::put_stored(*this, o, off, r); }
  void store(char* o, const R& r) const {
    for (size_t i = 0; i < N; ++i) store_number(o + i * W, (r.*m)[i]);
  }
  void get(std::string_view b, int off, R& r) const {
    for (size_t i = 0; i < N; ++i) {
      int at = off + int(i) * W;
      if constexpr (std::is_same_v<T, int16_t>) (r.*m)[i] = recfile::get_i16(b, at);
      else if constexpr (std::is_same_v<T, int32_t>) (r.*m)[i] = recfile::get_i32(b, at);
      else if constexpr (std::is_same_v<T, float>) (r.*m)[i] = recfile::get_f32(b, at);
      else (r.*m)[i] = recfile::get_f64(b, at);
    }
  }
};

template <class R> constexpr Text<R> text(std::string R::*m, int width) { return {m, width}; }
template <class R> constexpr Raw<R> raw(std::string R::*m, int width) { return {m, width}; }
template <class R> constexpr Num<R, int16_t, 2> i16(int16_t R::*m) { return {m}; }
template <class R> constexpr Num<R, int32_t, 4> i32(int32_t R::*m) { return {m}; }
template <class R> constexpr Num<R, float, 4> f32(float R::*m) { return {m}; }
template <class R> constexpr Num<R, double, 8> f64(double R::*m) { return {m}; }
template <class R, size_t N>
constexpr TextArray<R, N> texts(std::array<std::string, N> R::*m, int each) {
  return {m, each, int(N) * each};
}
template <class R, size_t N> constexpr NumArray<R, int16_t, N, 2> i16s(std::array<int16_t, N> R::*m) { return {m}; }
template <class R, size_t N> constexpr NumArray<R, int32_t, N, 4> i32s(std::array<int32_t, N> R::*m) { return {m}; }
template <class R, size_t N> constexpr NumArray<R, float, N, 4> f32s(std::array<float, N> R::*m) { return {m}; }
template <class R, size_t N> constexpr NumArray<R, double, N, 8> f64s(std::array<double, N> R::*m) { return {m}; }

template <class... F>
struct Layout {
  std::tuple<F...> fields;

  constexpr int size() const {
    return std::apply([](const auto&... f) { return (0 + ... + f.width); }, fields);
  }

  // Offset of field `index` (declaration order), for tests and raw patches.
  constexpr int offset(size_t index) const {
    int off = 0;
    size_t i = 0;
    std::apply([&](const auto&... f) { ((i++ < index ? off += f.width : 0), ...); }, fields);
    return off;
  }

  template <class R>
  std::string encode(const R& r) const {
    std::string out(static_cast<size_t>(size()), ' ');
    encode_to(r, out.data());
    return out;
  }

  // Every byte of the record at `o`, which holds size() bytes.
  template <class R>
  void encode_to(const R& r, char* o) const {
    int off = 0;
    std::apply([&](const auto&... f) { ((f.store(o + off, r), off += f.width), ...); }, fields);
  }

  template <class R>
  void decode(std::string_view bytes, R& r) const {
    // A short record reads as zero bytes past its end; a whole one is read where it lies.
    std::string court;
    if (bytes.size() < static_cast<size_t>(size())) {
      court.assign(bytes);
      court.resize(size(), '\0');
      bytes = court;
    }
    const std::string_view b = bytes;
    int off = 0;
    std::apply([&](const auto&... f) { ((f.get(b, off, r), off += f.width), ...); }, fields);
  }
};

template <class... F>
constexpr Layout<F...> layout(F... f) {
  return Layout<F...>{std::tuple<F...>(f...)};
}

// One field of a record image, found by its member in R's layout: get() reads it, put() writes
// it and leaves every other byte as it was (a header count, a flag patched in place).
//
//   int32_t n = rec::get(tete, &enr_journal_ventes::num_ticket);
//   rec::put(tete, &enr_journal_ventes::num_ticket, n + 1);
namespace detail {

template <class F, class M>
constexpr bool same_member(const F& f, M m) {
  if constexpr (std::is_same_v<decltype(f.m), M>)
    return f.m == m;
  else
    return false;
}

// Calls `action(field, offset)` for the field of `m` in R's layout.
template <class R, class M, class A>
void with_field(M m, A&& action) {
  constexpr auto lay = R::layout();
  int off = 0;
  bool found = false;
  std::apply(
      [&](const auto&... f) {
        ((!found && same_member(f, m) ? (action(f, off), found = true) : false, off += f.width), ...);
      },
      lay.fields);
}

}  // namespace detail

template <class R, class T>
T get(std::string_view bytes, T R::*m) {
  R r;
  detail::with_field<R>(m, [&](const auto& f, int off) {
    if (bytes.size() < static_cast<size_t>(off + f.width)) {
      std::string b(bytes);
      b.resize(static_cast<size_t>(off + f.width), '\0');
      f.get(b, off, r);
    } else {
      f.get(bytes, off, r);
    }
  });
  return r.*m;
}

template <class R, class T, class V>
void put(std::string& bytes, T R::*m, const V& value) {
  R r;
  r.*m = value;
  detail::with_field<R>(m, [&](const auto& f, int off) {
    if (bytes.size() < static_cast<size_t>(off + f.width)) bytes.resize(static_cast<size_t>(off + f.width), ' ');
    f.put(bytes, off, r);
  });
}

// The bytes of the field of `m` as stored, without a copy (scans over many records compare them in
// place); shorter or empty when `bytes` stops inside the field.
template <class R, class T>
std::string_view span(std::string_view bytes, T R::*m) {
  std::string_view out;
  detail::with_field<R>(m, [&](const auto& f, int off) {
    if (static_cast<size_t>(off) < bytes.size())
      out = bytes.substr(static_cast<size_t>(off), static_cast<size_t>(f.width));
  });
  return out;
}

// Exchanges the fields of R's layout between `a` and `b`, each text keeping its storage: cheaper
// than three moves of the whole record.
template <class R>
void echange(R& a, R& b) {
  std::apply([&](const auto&... f) { (std::swap(a.*(f.m), b.*(f.m)), ...); }, R::layout().fields);
}

// Offset of the field of `m` in R's layout (-1 when R declares no such field).
template <class R, class T>
constexpr int offset_of(T R::*m) {
  int off = 0, found = -1;
  std::apply(
      [&](const auto&... f) { ((found < 0 && detail::same_member(f, m) ? found = off : 0, off += f.width), ...); },
      R::layout().fields);
  return found;
}

// Width of the field of `m` in R's layout (0 when R declares no such field).
template <class R, class T>
constexpr int width_of(T R::*m) {
  int found = 0;
  std::apply([&](const auto&... f) { ((found == 0 && detail::same_member(f, m) ? found = f.width : 0), ...); },
             R::layout().fields);
  return found;
}

// The same bytes as span(bytes, M), the field's place found when compiling: for the loops that
// read many fields of many records.
template <auto M>
std::string_view span(std::string_view bytes) {
  constexpr int debut = offset_of(M);
  constexpr int largeur = width_of(M);
  static_assert(debut >= 0 && largeur > 0, "no such field in the record's layout");
  if (static_cast<size_t>(debut) >= bytes.size()) return {};
  return bytes.substr(static_cast<size_t>(debut), static_cast<size_t>(largeur));
}

// Base of a record struct R of N bytes that declares `static constexpr auto layout()`.
template <class R, int N>
struct Record {
  static constexpr int size = N;

  std::string encode() const {
    static_assert(R::layout().size() == N, "record layout does not add up to its size");
    return R::layout().encode(static_cast<const R&>(*this));
  }
  // The same bytes in place of `out`'s bytes `at` to `at` + N, `out` grown to hold them: a buffer
  // kept from one record to the next allocates nothing.
  void encode_to(std::string& out, size_t at) const {
    static_assert(R::layout().size() == N, "record layout does not add up to its size");
    if (out.size() < at + N) out.resize(at + N);
    R::layout().encode_to(static_cast<const R&>(*this), out.data() + at);
  }
  static R decode(std::string_view bytes) {
    static_assert(R::layout().size() == N, "record layout does not add up to its size");
    R r;
    R::layout().decode(bytes, r);
    return r;
  }
  // Reads record n of an open file.
  static R read(const recfile::File& f, long n) { return decode(f.read(n)); }
  bool write(recfile::File& f, long n) const { return f.write(n, encode()); }
};

}  // namespace rec
