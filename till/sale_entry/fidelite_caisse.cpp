// The loyalty state of a customer on the sales screen: its points, the gift offer that takes
// points off its card, and the stamp card.
#include <string>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/framework/form97.h"
#include "common/keypads/calculatrice.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "till/sale_entry/vente.h"
#include "till/ticket/ecran_vente.h"
#include "till/ticket/courant.h"

namespace vente {

namespace {

using boite_message::message;

void affiche_points(const std::string& points) {
  ecran_vente::fait(ecran_vente::ecran().affiche_points_fidelite, points);
}

double points_de(const enr_fiche& fiche) { return txt::val(lit_sous_champ(fiche.zone_compte, compte_fiche::points_client)); }

// What the deduction came to once the card was read again under the file's lock.
enum class Decompte { fait, insuffisant, impossible };

// Takes `retrait` points off card `client` as it stands now in the file, characters 86-93 only;
// refused when the card no longer holds them. The card in memory gets the points the file holds.
Decompte decompte_points(enr_fiche& carte, int32_t client, double retrait) {
  double reste = 0;
  bool couvert = false;
  const auto fait = GES_CLI::modifie_fiche_client(client, [&](enr_fiche& fiche) {
    const double actuels = points_de(fiche);
    couvert = retrait <= actuels;
    reste = couvert ? actuels - retrait : actuels;
    if (couvert) ecrit_sous_champ(fiche.zone_compte, compte_fiche::points_client, formate_montant(reste, "0"));
    return couvert;
  });
  if (fait == GES_CLI::Modification::absente) {
    message("Cette fiche client n'est plus dans le fichier des clients, aucun point n'a été décompté !");
    return Decompte::impossible;
  }
  if (fait == GES_CLI::Modification::echec) return Decompte::impossible;
  ecrit_sous_champ(carte.zone_compte, compte_fiche::points_client, formate_montant(reste, "0"));
  // The ticket's own card in memory follows when it is the card looked up.
  if (&carte != &g.fiche_client && client == g.rang_client_ticket)
    ecrit_sous_champ(g.fiche_client.zone_compte, compte_fiche::points_client, formate_montant(reste, "0"));
  return couvert ? Decompte::fait : Decompte::insuffisant;
}

// The gift offer: asked again until the cashier declines it or a deduction is written.
void offre_cadeau(enr_fiche& carte, int32_t client) {
  while (true) {
    const std::string points = txt::trim(lit_sous_champ(carte.zone_compte, compte_fiche::points_client));
    message("ON|Ce client possède " + points +
                " Points, Voulez-vous décompter des points pour offrir un cadeau ?",
            4);
    if (g.msg_reponse != 6) return;
    message("Entrez le nb de points à décompter ou annuler ?|" + points, 1129);
    const double retrait = txt::nombre_saisi(txt::trim(g.msg_texte)).value_or(0);
    if (retrait == 0) continue;
    if (retrait < 0 || retrait > txt::val(points)) {
      message("Valeur incorrecte !");
      continue;
    }
    const Decompte d = decompte_points(carte, client, retrait);
    affiche_points(txt::trim(lit_sous_champ(carte.zone_compte, compte_fiche::points_client)));
    if (d == Decompte::insuffisant) {
      message("Valeur incorrecte !");
      continue;
    }
    return;
  }
}

// Switch 27: the "FIDELITE" sign once the card's boxes are all ticked, with the loyalty rate or
// the value it gives.
void carte_tampons(const enr_fiche& carte) {
  const std::string regles = g.regles_fidelite;
  const double cases = txt::val(txt::mid(carte.zone_longue, 2, 2));
  const bool pleine = cases >= 5 * txt::val(txt::mid(regles, 1, 1));
  const std::string taux = txt::mid(regles, 9);
  std::string texte;
  if (txt::mid(regles, 7, 1) != "0") {
    const double base = txt::val(lit_sous_champ(carte.zone_compte, compte_fiche::cumul_fidelite));
    texte = formate_montant(txt::val(taux) * base / 100, g.format_montant) + " " + g.devise_libelle;
  } else {
    texte = "( " + txt::trim(taux) + " % )";
  }
  ticket::courant().marque_carte(pleine, texte);
}

}  // namespace

void verifie_fidelite() {
  const bool recherche = g.client_fidelite > 0;
  const int32_t client = recherche ? g.client_fidelite : g.rang_client_ticket;
  g.client_fidelite = 0;
  // A card looked up is read into its own record: the ticket's card stays as it is.
  enr_fiche lue;
  if (recherche) lue = GES_CLI::lit_fiche_client(client);
  enr_fiche& carte = recherche ? lue : g.fiche_client;
  affiche_points("");
  const double points = points_de(carte);
  if (points != 0) {
    affiche_points(txt::trim(lit_sous_champ(carte.zone_compte, compte_fiche::points_client)));
    // Without a customer number there is no card to take the points from.
    if (client > 0 && txt::val(CAIS_INI::lit_parametre(1957)) > 0 && points >= g.seuil_fidelite)
      offre_cadeau(carte, client);
  }
  if (m_switchi::lit_switch(27) == 1) carte_tampons(carte);
}

}  // namespace vente
