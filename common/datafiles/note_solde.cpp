/*
 * Records one balance move as a single line of text and later settles it on the customer's card.
 * remet chooses which of the two noted balances must stand, remet_solde adds the accessors of the
 * balance field, and remet_fiche compares and changes the card inside
 * GES_CLI::modifie_fiche_client.
 */
#include "common/datafiles/note_solde.h"

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "common/base/text.h"
#include "common/base/recfile.h"
#include "common/datafiles/GES_CLI.h"
#include "platform/sys/sys.h"

namespace note_solde {

std::string solde(const enr_fiche& fiche) { return txt::trim(lit_sous_champ(fiche.zone_compte, compte_fiche::solde)); }

// The bar after apres keeps the line end out of that field when lit splits the text. The balances
// are written unescaped, so they must hold no bar themselves.
bool ecrit(const std::string& chemin, const Note& n) {
  return sys::replace_file_synced(chemin, std::to_string(n.client) + "|" + std::to_string(n.ticket) + "|" +
                                              std::to_string(n.ligne) + "|" + n.avant + "|" + n.apres + "|\r\n");
}

std::optional<Note> lit(const std::string& chemin) {
  recfile::note_lecture(chemin);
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

Remise remet_fiche(int32_t client, const std::function<std::string(const enr_fiche&)>& lit,
                   const std::function<void(enr_fiche&, const std::string&)>& ecrit, const std::string& voulu,
                   const std::string& autre) {
  Remise r = Remise::changee;
  const GES_CLI::Modification m = GES_CLI::modifie_fiche_client(client, [&](enr_fiche& f) {
    const std::string s = txt::trim(lit(f));
    // With voulu "10.00" and autre "12.50", a card at 10.00 gives deja, one at 12.50 is changed
    // and gives faite, and one at 11.00 stays changee.
    if (s == txt::trim(voulu)) r = Remise::deja;
    if (s != txt::trim(autre)) return false;
    r = Remise::faite;
    ecrit(f, voulu);
    return true;
  });
  // r already says faite before the card is written, so a failed write must override it.
  return m == GES_CLI::Modification::echec ? Remise::echec : r;
}

Remise remet_solde(int32_t client, const std::string& voulu, const std::string& autre) {
  return remet_fiche(
      client, solde,
      [](enr_fiche& f, const std::string& v) { ecrit_sous_champ(f.zone_compte, compte_fiche::solde, v); }, voulu,
      autre);
}

Remise remet(const std::string& chemin, const Note& n, bool publie) {
  const Remise r = publie ? remet_solde(n.client, n.apres, n.avant) : remet_solde(n.client, n.avant, n.apres);
  // The note also goes on changee: the balance has moved on and neither noted value applies any
  // more.
  if (r != Remise::echec) efface(chemin);
  return r;
}

}  // namespace note_solde
