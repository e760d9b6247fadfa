#include "common/stores/dossiers.h"

#include "common/base/text.h"

namespace dossiers {

std::string dossier_natif(std::string_view lu) {
  std::string d = txt::replace(txt::trim(lu), "\\", "/");
  if (!d.empty() && d.back() != '/') d += '/';
  return d;
}

bool forme_windows(std::string_view lu) { return lu.find('\\') != std::string_view::npos; }

std::string dossier_comme_lu(std::string_view natif, std::string_view modele) {
  if (forme_windows(modele)) return txt::replace(natif, "/", "\\");
  return std::string(natif);
}

}  // namespace dossiers
