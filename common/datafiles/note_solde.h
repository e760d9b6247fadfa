// A customer's balance moved ahead of the journal line that accounts for it (a credit sale, a
// credit settlement, a mass invoice): the move is noted in a small file beside the data, forced
// to disk before the balance is written and deleted once the line is published or the move taken
// back, so that a program stopped in between is put right at its next start.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "common/datafiles/datafile_records.h"

namespace note_solde {

struct Note {
  int32_t client = 0;  // 0 in a note that cannot be read
  int32_t ticket = 0;
  long ligne = 0;            // the journal line about to hold the move; 0 when not known yet
  std::string avant, apres;  // the balance field before and after the move
};

// The balance field of a card, trimmed.
std::string solde(const enr_fiche& fiche);

// Replaced whole and flushed: a stop while writing leaves no torn note.
bool ecrit(const std::string& chemin, const Note& n);
// Nothing when there is no note; a note with client 0 when it cannot be read.
std::optional<Note> lit(const std::string& chemin);
void efface(const std::string& chemin);

enum class Remise {
  faite,    // the balance set back to what the journal calls for
  deja,     // the balance was already what the journal calls for
  changee,  // another post moved it since: left as it is
  echec,    // the customer file could not be written: told, the note is kept
};
// Under the customer file's lock, the part of card `client` that `lit` reads is set to `voulu`
// (by `ecrit`) when it still shows `autre` (both compared trimmed): `deja` when it shows `voulu`,
// `changee` when it shows something else, `echec` when the file cannot be written (told).
Remise remet_fiche(int32_t client, const std::function<std::string(const enr_fiche&)>& lit,
                   const std::function<void(enr_fiche&, const std::string&)>& ecrit, const std::string& voulu,
                   const std::string& autre);
// The same for the balance field.
Remise remet_solde(int32_t client, const std::string& voulu, const std::string& autre);

// Under the customer file's lock, the balance of the noted customer is set to `apres` when the
// journal holds the move (`publie`), else to `avant`, when it still shows the other one. The note
// is deleted unless the file could not be written.
Remise remet(const std::string& chemin, const Note& n, bool publie);

}  // namespace note_solde
