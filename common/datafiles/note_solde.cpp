#include "common/datafiles/note_solde.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "platform/sys/sys.h"

namespace note_solde {

std::string solde(const enr_fiche& fiche) { return txt::trim(lit_sous_champ(fiche.zone_compte, compte_fiche::solde)); }

bool ecrit(const std::string& chemin, const Note& n) {
  return sys::replace_file_synced(chemin, std::to_string(n.client) + "|" + std::to_string(n.ticket) + "|" +
                                              std::to_string(n.ligne) + "|" + n.avant + "|" + n.apres + "|\r\n");
}

std::optional<Note> lit(const std::string& chemin) {
  std::ifstream in(chemin, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string texte((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::vector<std::string> champs = txt::split(texte, "|");
  if (champs.size() < 5) return Note{};
  return Note{static_cast<int32_t>(txt::val(champs[0])), static_cast<int32_t>(txt::val(champs[1])),
              static_cast<long>(txt::val(champs[2])), champs[3], champs[4]};
}

void efface(const std::string& chemin) {
  std::error_code ec;
  std::filesystem::remove(chemin, ec);
}

Remise remet(const std::string& chemin, const Note& n, bool publie) {
  const std::string voulu = txt::trim(publie ? n.apres : n.avant);
  const std::string autre = txt::trim(publie ? n.avant : n.apres);
  Remise r = Remise::changee;
  const GES_CLI::Modification m = GES_CLI::modifie_fiche_client(n.client, [&](enr_fiche& f) {
    const std::string s = solde(f);
    if (s == voulu) r = Remise::deja;
    if (s != autre) return false;
    r = Remise::faite;
    ecrit_sous_champ(f.zone_compte, compte_fiche::solde, voulu);
    return true;
  });
  if (m == GES_CLI::Modification::echec) return Remise::echec;
  efface(chemin);
  return r;
}

}  // namespace note_solde
