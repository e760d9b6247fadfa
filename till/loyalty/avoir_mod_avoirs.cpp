// Credit notes and the customer created with its card code.
#include "till/loyalty/avoir_mod.h"

#include <string>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/datafile_records.h"
#include "common/documents/CBEAN13.h"
#include "common/framework/form97.h"

namespace avoir_mod {

namespace {

// A blank customer numbered `n`: its code, every text blank, every number 0.
enr_fiche fiche_vierge_avoirs(int32_t n, int32_t compte_lu) {
  enr_fiche f;
  f.code = txt::zeros(n, 4);
  f.nb_fiches = compte_lu;  // the count field of a customer record is left as it was
  f.zone_compte = std::string(126, ' ');
  f.bloc_notes = std::string(250, ' ');
  f.zone_identite = std::string(62, ' ');
  f.zone_longue = std::string(280, ' ');
  return f;
}

// Twelve digits completed with the EAN-13 check digit.
std::string ean13_avoirs(std::string douze) {
  CBEAN13::calcule_ean13(douze);
  return g.texte_travail;
}

}  // namespace

std::string code_carte_automatique(int32_t client) {
  const std::string garde = g.texte_travail;
  std::string code = ean13_avoirs("887000" + txt::zeros(client, 6));
  g.texte_travail = garde;
  return code;
}

bool cree_numero_avoir(std::string_view) { return false; }
void imprime_avoir() {}

bool cree_code_carte_client() {
  recfile::File& clients = GES_CLI::fichier_clients();
  if (!clients.is_open()) {
    boite_message::message("Ouverture impossible du fichier clients : " + clients.error());
    return false;
  }
  recfile::File& index = X_CAIS_22::fichier_index();
  if (!index.is_open()) {
    boite_message::message("Ouverture impossible de l'index des codes : " + index.error());
    return false;
  }
  // The count, the new record and its index entries under the lock: two posts creating at the
  // same moment get two numbers.
  auto verrou = clients.lock();
  if (!verrou.owns()) {
    boite_message::message("Le fichier clients est occupé par un autre poste, réessayez dans un instant.");
    return false;
  }
  std::string entete = clients.read(1);
  const int32_t n = recfile::get_i32(entete, CAISSE::offset_nb_fiches) + 1;
  const enr_fiche lue = enr_fiche::read(clients, n + 1);
  enr_fiche f = fiche_vierge_avoirs(n, lue.nb_fiches);

  const std::string carte =
      txt::trim(g.champ_recherche).empty() ? code_carte_automatique(n) : g.champ_recherche;
  ecrit_sous_champ(f.zone_longue, longue_fiche::code_barre, carte);

  enr_index_cle c;
  c.cle = "C" + txt::pad_right(f.code, 15);
  c.numero = n;
  c.type = X_CAIS_22::type_code_client;
  // The record and its index entries first, the count that publishes them last: a failure
  // leaves no counted customer half made.
  if (!f.write(clients, n + 1) ||
      !GES_ART::ajoute_cle_index(carte, std::to_string(n), std::to_string(X_CAIS_22::type_carte_client)) ||
      index.append_counted(X_CAIS_22::offset_nb_entrees, c.encode()) < 1) {
    boite_message::message("Erreur d'écriture du fichier clients ou de l'index des codes : " +
                           (index.error().empty() ? clients.error() : index.error()));
    return false;
  }
  recfile::put_i32(entete, CAISSE::offset_nb_fiches, n);
  if (!clients.write(1, entete) || !clients.flush()) {
    boite_message::message("Erreur d'écriture du fichier clients : " + clients.error());
    return false;
  }
  g.nb_clients = n;
  g.nb_fiches_clients = n;
  g.fiche_client = f;
  g.champ_recherche.clear();
  return true;
}

}  // namespace avoir_mod
