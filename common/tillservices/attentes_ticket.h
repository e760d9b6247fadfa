// Unit attentes_ticket: marks that wait for a ticket's payment (a booking's invoicing, a
// dry-cleaning item's cashing or return), kept one line each in a file of the post's program
// folder beside the power-cut journal, so that a ticket given back after a power cut still
// carries them. Each kind of mark has its own file and its own line format.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace attentes_ticket {

// What becomes, at the power-cut check, of a mark whose ticket is `ticket`: applied (the sales
// journal holds the ticket), kept (the ticket is open or held) or forgotten (voided or gone).
enum class Suite { encaisser, attendre, oublier };
using SuiteTicket = std::function<Suite(int32_t)>;

class Fichier {
 public:
  // `nom` the file's name in the program folder; `quoi` what its lines are ("des réservations
  // facturées") and `verifier` what to check when some cannot be read, for its messages.
  // `donnees`: the file is in the data folder instead (marks that go with a held ticket).
  Fichier(std::string nom, std::string quoi, std::string verifier, bool donnees = false);
  const std::string& nom() const { return nom_; }
  std::string chemin() const;
  // Writes the lines whole in one step; the file is removed when there is none. False, with a
  // French text in `erreur`, when it cannot be written or removed.
  bool ecrit(const std::vector<std::string>& lignes, std::string& erreur) const;
  // Passes each line of the file to `prend`, which answers false for one it cannot read. When
  // some cannot be read, `sain` is false, the file is copied beside (name + ".abime") and
  // `erreur` tells so. False when that copy could not be made, or when the file is there but cannot
  // be read (not sain): the file must then be left as it is for someone to look at.
  bool lit(const std::function<bool(const std::string&)>& prend, bool& sain, std::string& erreur) const;

 private:
  std::string nom_, quoi_, verifier_;
  bool donnees_ = false;
};

}  // namespace attentes_ticket
