#include "till/vouchers/boncadoimp.h"

#include <algorithm>
#include <cmath>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/gesart.h"
#include "common/documents/GES_FACT.h"
#include "common/framework/form97.h"
#include "common/keypads/calculatrice.h"
#include "common/peripherals/ges_usb.h"
#include "common/stores/m_switchi.h"
#include "till/vouchers/boncadomod.h"
#include "till/vouchers/crecado_modele.h"

namespace boncadoimp {

namespace {

std::string octets(std::initializer_list<int> codes) {
  std::string s;
  for (int c : codes) s.push_back(static_cast<char>(c));
  return s;
}

std::string marge_boncadoimp() { return std::string(static_cast<size_t>(std::max<int>(0, g.marge_ticket)), ' '); }

// A boxed line: "* " + the 28 characters left in g.texte_travail + " *".
void ligne_encadree_boncadoimp(bool centre) {
  if (centre) boncadomod::centre_28();
  else boncadomod::cadre_28();
  ges_usb::imprime_ligne(marge_boncadoimp() + "* " + g.texte_travail + " *");
}

// The 30-character condition lines of the kind's article; none when the article is missing.
std::vector<std::string> conditions_boncadoimp(const std::string& reference) {
  const int32_t n = GES_ART::cherche_article(txt::trim(reference));
  if (n < 1) {
    boite_message::message("Fiche bon : " + txt::trim(g.type_bon.reference) + " pas trouvée !");
    return {};
  }
  const enr_article_ext ext = enr_article_ext::read(gesart::fichier_articles_ext(), n + 1);
  std::vector<std::string> lignes;
  for (sous_champ c : {complement_article::critere_1, complement_article::critere_2, complement_article::critere_3,
                       complement_article::critere_4, complement_article::critere_5})
    lignes.push_back(lit_sous_champ(ext.zone_complement, c));
  return lignes;
}

// A counter column rewritten with its new value followed by blanks.
}  // namespace

void imprime_code_barre_bon(std::string& code) {
  const std::string marge(static_cast<size_t>(std::max<int>(0, g.marge_ticket)), ' ');
  const ges_usb::Canal canal = ges_usb::canal();
  if (canal != ges_usb::Canal::serie && canal != ges_usb::Canal::usb) {
    ges_usb::imprime_ligne(marge + code);
    return;
  }
  const int points = m_switchi::lit_switch(53) != 0 ? 25 : 48;
  ges_usb::envoie_brut(octets({0x1d, 'L', points, 0}) + octets({0x1d, 'h', 80}) + octets({0x1d, 'w', 3}) +
                       octets({0x1d, 'k', 2}) + code + octets({0}));
  ges_usb::imprime_ligne(marge + code);
  ges_usb::envoie_brut(octets({0x1d, 'L', 0, 0}));
}

void imprime_bon_graphique(std::string& champs, std::string& code, std::string& numero_dessin) {
  crecado::rend_billet(numero_dessin, code, &champs);
}

void imprime_bon_cadeau() {
  if (!boncadomod::ouvre_bons_cadeaux()) return;
  g.bon = enr_bon::read(boncadomod::fichier_bons(), g.num_bon + 1);
  const std::vector<std::string> conditions =
      conditions_boncadoimp(lit_sous_champ(g.bon.zone_bon, zone_bon::reference_type));
  const std::string bordure = marge_boncadoimp() + std::string(32, '*');
  ges_usb::debut_impression();
  GES_FACT::imprime_entete_ticket();
  ges_usb::imprime_ligne(bordure);
  g.texte_travail = txt::trim(g.bon.nom);
  ligne_encadree_boncadoimp(true);
  ges_usb::imprime_ligne(bordure);
  for (const std::string& c : conditions) {
    if (txt::trim(c).empty()) continue;
    g.texte_travail = txt::trim(c);
    ligne_encadree_boncadoimp(true);
  }
  ges_usb::imprime_ligne(bordure);
  g.texte_travail = "Montant du Bon : " + formate_montant(g.bon.solde, g.format_montant) + " " + g.devise_libelle;
  ligne_encadree_boncadoimp(false);
  g.texte_travail = "Utilisable en  : " + formate_montant(g.bon.utilisations_restantes, "0") + " fois";
  ligne_encadree_boncadoimp(false);
  g.texte_travail = "Avant le       : " + g.bon.date_echeance;
  ligne_encadree_boncadoimp(false);
  ges_usb::imprime_ligne(bordure);
  std::string code = txt::trim(g.bon.code);
  g.texte_travail = code;
  imprime_code_barre_bon(code);
  ges_usb::fin_impression();
}

}  // namespace boncadoimp
