// A screen shown by name that this version does not have: what the person reads, and the
// program's hook that tells it (CAISSE::montre_ecran_enregistre calls it for such a name).
#pragma once

#include <functional>
#include <string>

namespace CAISSE {

inline constexpr const char* texte_module_indisponible = "Ce module n'est pas encore disponible dans cette version.";

// Left empty, a name nobody registered is skipped without a word.
std::function<void(const std::string& nom)>& ecran_absent();

}  // namespace CAISSE
