// Credit notes and the customer created with its card code.
#include "till/loyalty/avoir_mod_avoirs.h"

#include <string>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/datafile_records.h"
#include "common/documents/CBEAN13.h"
#include "common/documents/GES_FACT.h"
#include "common/framework/form97.h"
#include "common/keypads/calculatrice.h"
#include "common/peripherals/ges_usb.h"
#include "common/stores/CAIS_INI.h"
#include "common/vouchers/boncadomod.h"
#include "till/look_and_setup/Module8.h"
#include "till/vouchers/boncadoimp.h"

namespace avoir_mod {

namespace {

// The credit note last created, for its slip; blank when the creation failed.
enr_article avoir_cree_avoirs;

// Header of the credit-note file: the count at 105 (nb_fiches), the last number at 109.
constexpr int32_t kDernierNumeroAvoirs = 99900;
// The details of a credit note: the special article "Avoir" and the validity "yyyymmdd".
constexpr const char* kArticleAvoirAvoirs = "8888880000004";
constexpr sous_champ kArticleAvoirs{1, 13};
constexpr sous_champ kValiditeAvoirs{20, 8};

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

// "988888", the number on five digits, the last digit of the year, the check digit.
std::string code_avoir_avoirs(int32_t numero, int annee) {
  return complete_ean13("988888" + txt::zeros(numero, 5) + std::to_string(annee % 10));
}

}  // namespace

bool cree_numero_avoir(std::string_view montant) {
  avoir_cree_avoirs = enr_article{};
  if (!Module8::ouvre_numeros_avoirs()) {
    boite_message::message("Ouverture impossible du fichier des avoirs : " + Module8::fichier_avoirs().error());
    return false;
  }
  recfile::File& f = Module8::fichier_avoirs();
  // From the header read to the note written: two posts never share a number or a record.
  auto verrou = f.lock();
  if (!verrou.owns()) {
    boite_message::message("Le fichier des avoirs est occupé par un autre poste, réessayez dans un instant.");
    return false;
  }
  enr_article entete = enr_article::read(f, 1);
  entete.nb_fiches += 1;
  entete.zone_109 = entete.zone_109 + 1 > kDernierNumeroAvoirs ? 0 : entete.zone_109 + 1;

  const int32_t jours = static_cast<int32_t>(txt::val(CAIS_INI::lit_parametre(2361)));
  const dates::Date aujourd_hui = dates::now().date;
  const dates::Date validite = dates::add_days(aujourd_hui, jours);
  const double valeur = txt::val(montant);

  enr_article a;
  a.reference = code_avoir_avoirs(entete.zone_109, aujourd_hui.year);
  a.designation = "AVOIR";
  a.prix_achat = valeur;
  a.prix_vente = valeur;
  a.stock = 1;  // uses left; the redemption sets 0
  a.date_entree = dates::format(aujourd_hui);
  a.date_sortie = dates::format(validite);
  a.code_famille.clear();
  a.zone_109 = jours;
  a.zone_infos = std::string(101, ' ');
  ecrit_sous_champ(a.zone_infos, kArticleAvoirs, kArticleAvoirAvoirs);
  ecrit_sous_champ(a.zone_infos, kValiditeAvoirs, dates::key(validite));
  a.no_memo_notes = 1;

  // The note first, then the header that counts it.
  if (!a.write(f, entete.nb_fiches + 1) || !entete.write(f, 1) || !f.flush()) {
    boite_message::message("Erreur d'écriture du fichier des avoirs : " + f.error());
    return false;
  }
  g.nb_avoirs = entete.nb_fiches;
  avoir_cree_avoirs = a;
  boncadomod::trace_mouvement("Emission", "avoir", a.reference, a.prix_vente);
  return true;
}

void imprime_avoir() {
  const enr_article& a = avoir_cree_avoirs;
  if (txt::trim(a.reference).empty()) return;  // no note was recorded: no slip
  const std::string garde = g.texte_travail;
  const std::string marge(static_cast<size_t>(std::max<int>(0, g.marge_ticket)), ' ');
  const std::string bordure = marge + std::string(32, '*');
  auto ligne = [&](const std::string& texte, void (*cadre)()) {
    g.texte_travail = texte;
    cadre();
    ges_usb::imprime_ligne(marge + "* " + g.texte_travail + " *");
  };
  ges_usb::debut_impression();
  GES_FACT::imprime_entete_ticket();
  ges_usb::imprime_ligne(bordure);
  ligne("AVOIR à déduire", boncadomod::centre_28);
  ges_usb::imprime_ligne(bordure);
  ligne("Montant  : " + formate_montant(a.prix_vente, g.format_montant) + " " + txt::trim(g.devise_nom),
        boncadomod::cadre_28);
  ligne("Validité : " + a.date_sortie, boncadomod::cadre_28);
  ges_usb::imprime_ligne(bordure);
  std::string code = txt::trim(a.reference);
  boncadoimp::imprime_code_barre_bon(code);
  ges_usb::fin_impression();
  g.texte_travail = garde;
}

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
  const int32_t n = rec::get(entete, &enr_fiche::nb_fiches) + 1;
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
  rec::put(entete, &enr_fiche::nb_fiches, n);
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
