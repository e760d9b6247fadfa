// The till's own barcodes read back at the till, and the consignment items "XDP".
#include "till/sale_entry/codes_caisse.h"

#include "common/articles/depocc.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/documents/CBEAN13.h"
#include "common/datafiles/datafile_records.h"
#include "common/framework/form97.h"
#include "common/stores/m_switchi.h"
#include "till/sale_entry/vente.h"
#include "till/ticket/ecran_vente.h"

namespace vente {

namespace {

bool prefixe_codes_caisse(const std::string& prefixe) {
  return !txt::trim(prefixe).empty() && txt::starts_with(g.saisie + "    ", prefixe);
}

}  // namespace

bool etiquette_rayon() {
  // An article label of a short numeric reference, read back from its padded code when the code
  // itself is nobody's key.
  if (const std::vector<std::string> references = CBEAN13::references_etiquette(g.saisie);
      !references.empty() && GES_ART::cherche_article(g.saisie) <= 0) {
    for (const std::string& r : references)
      if (GES_ART::cherche_article_seul(r) > 0) {
        g.saisie = "X" + r;
        return false;
      }
  }
  if (m_switchi::lit_switch(179) == 0 || !prefixe_codes_caisse(g.prefixe_cb_2050)) return false;
  // The label carries the reference written on 8 digits after the 4-digit prefix.
  g.saisie = "X" + txt::str(txt::val(txt::mid(g.saisie, 5, 8)));
  return false;
}

bool ticket_attente() {
  if (!prefixe_codes_caisse(g.prefixe_cb_2060)) return false;
  g.texte_travail = "#TW#" + txt::mid(g.saisie, 6, 7);
  ecran_vente::fait(ecran_vente::ecran().rappelle_ticket_attente);
  return true;
}

bool commande_code() {
  if (txt::len(g.saisie) != 13 || !prefixe_codes_caisse(g.prefixe_cb_commande)) return false;
  if (ecran_vente::ticket_en_cours()) return true;
  g.titre_dialogue = "#RECH#" + g.saisie;
  g.saisie.clear();
  ecran_vente::fait(ecran_vente::ecran().appel_liste_commandes);
  return true;
}

bool ticket_code() {
  if (txt::len(g.saisie) != 13 || !prefixe_codes_caisse(g.prefixe_cb_2040)) return false;
  if (ecran_vente::ticket_en_cours()) return true;
  g.titre_dialogue = "#HAPPTIC#" + txt::mid(g.saisie, 5, 8);
  g.saisie.clear();
  ecran_vente::fait(ecran_vente::ecran().rappelle_ticket_journal);
  return true;
}

bool depot_vente() {
  if (!depocc::ouvre_depot_vente()) {
    boite_message::message("Le fichier des articles en dépôt-vente ne peut pas être ouvert : " +
                           depocc::fichier_depot_vente().error());
    return true;
  }
  // The till's own rule: "XDP" in upper case, whatever the consignment mode.
  const int32_t k = depocc::cherche_code_rapide(g.saisie);
  if (k < 1) return true;
  g.rang_depot = k;
  if (relais().valide_vente_depot) relais().valide_vente_depot();
  return true;
}

}  // namespace vente
