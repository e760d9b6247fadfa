#include "till/customer_accounts/historique_client.h"

#include <cmath>

#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/enr_bon.h"
#include "common/vouchers/boncadomod.h"

namespace historique_client {

namespace {

constexpr const char* kTicketChangeHistorique =
    "Ce ticket n'est plus attribué à ce client, un autre poste l'a modifié : relancez l'historique.";
constexpr const char* kCarteChangeeHistorique =
    "Cette carte a été modifiée par un autre poste entre-temps : lisez-la à nouveau.";

}  // namespace

int32_t client_du_ticket(const enr_journal_ventes& total) {
  return static_cast<int32_t>(std::lround(total.quantite));
}

double nombre_apres(std::string_view texte, std::string_view tag) {
  const size_t p = texte.find(tag);
  if (p == std::string_view::npos) return 0;
  return txt::val(texte.substr(p + tag.size()));
}

Dissociation dissocie_ticket(long p, int32_t client) {
  Dissociation d;
  CAISSE::EcritureJournal e;
  if (!e.ok()) {
    d.erreur = e.erreur();
    return d;
  }
  if (p < 1 || p > e.nombre_lignes()) {
    d.erreur = "Ligne " + std::to_string(p) + " absente du journal des ventes.";
    return d;
  }
  d.total = e.lit_ligne(p);
  if (txt::left(d.total.type, 1) != "T" || client_du_ticket(d.total) != client) {
    d.erreur = kTicketChangeHistorique;
    return d;
  }
  d.points = nombre_apres(d.total.marques, "#PTS");
  d.fidelite = nombre_apres(e.lit_complement(p).texte, "~X=CUF~");
  enr_journal_ventes l = d.total;
  l.quantite = 0;
  if (!e.ecrit_ligne(p, l) || !e.termine()) {
    d.erreur = e.erreur();
    return d;
  }
  d.ok = true;
  return d;
}

std::string code_carte(std::string_view lecture) { return txt::left(txt::pad_right(lecture, 15), 15); }

bool attribue_carte(long i, std::string_view code, int32_t client, std::string& erreur) {
  if (client < 1 || client > plus_grande_fiche_carte) {
    erreur = texte_fiche_trop_grande;
    return false;
  }
  recfile::File& f = boncadomod::fichier_bons();
  const recfile::File::Lock verrou = f.lock();
  if (!verrou.owns()) {
    erreur = "Le fichier des cartes est occupé par un autre poste, réessayez !";
    return false;
  }
  enr_bon b = enr_bon::read(f, i + 1);
  if (code_carte(b.code) != code_carte(code) || b.numero_client != 0) {
    erreur = kCarteChangeeHistorique;
    return false;
  }
  b.numero_client = static_cast<int16_t>(client);
  if (!b.write(f, i + 1) || !f.flush()) {
    erreur = "La carte n'a pas pu être enregistrée : " + f.error();
    return false;
  }
  return true;
}

}  // namespace historique_client
