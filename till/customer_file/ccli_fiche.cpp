// The customer card's record: shown from the file, saved back into the record as it stands now.
#include "till/customer_file/ccli.h"

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/customers/Module6.h"
#include "common/customers/fiche_client.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/GES_CLI.h"
#include "common/framework/form97.h"
#include "common/keypads/calculatrice.h"
#include "common/stores/m_switchi.h"

namespace {

constexpr int32_t rang_zones_maximum_ccli = 400000;

bool rang_zones_valide_ccli(int32_t r) { return r >= 1 && r <= rang_zones_maximum_ccli; }

// The fields the card saves, as one text to compare: the balance, statistics and points that
// sales keep are left out.
std::string empreinte_ccli(const enr_fiche& fiche) {
  const fiche_client::ChampsCarte c = fiche_client::champs_de(fiche);
  std::string t;
  for (const std::string* z : {&c.nom, &c.adresse_1, &c.adresse_2, &c.adresse_3, &c.telephone, &c.credit_max,
                               &c.categorie, &c.remise, &c.date_naissance, &c.pays, &c.numero_tva, &c.bloc_notes,
                               &c.titre, &c.tarif_auto, &c.code_barre})
    t += *z + '\x1f';
  return t + (c.exclu_fidelite ? "1" : "0");
}

}  // namespace

void ccli::affiche_fiche() {
  const int32_t n = g.nb_clients;
  if (n < 1) return;
  g.fiche_client = GES_CLI::lit_fiche_client(n);
  const enr_fiche& f = g.fiche_client;
  Label100.set_caption("N° " + txt::trim(fiche_client::code_client(f, n)));
  const fiche_client::ChampsCarte c = fiche_client::champs_de(f);
  champs_lus_ = empreinte_ccli(f);
  client_lu_ = n;
  Text1.set_text(c.nom);
  Text2.set_text(c.adresse_1);
  Text3.set_text(c.adresse_2);
  Text4.set_text(c.adresse_3);
  Text5.set_text(c.telephone);
  Text6.set_text(c.credit_max);
  Text7.set_text(c.categorie);
  Text8.set_text(c.remise);
  Text9.set_text(txt::trim(txt::mid(f.zone_compte, 11, 10)));
  Text10.set_text(txt::trim(txt::mid(f.zone_compte, 21, 10)));
  Text11.set_text(txt::trim(txt::mid(f.zone_compte, 31, 10)));
  Text12.set_text(txt::trim(txt::mid(f.zone_compte, 41, 10)));
  Text13.set_text(txt::trim(txt::mid(f.zone_compte, 51, 10)));
  Label40.set_caption(txt::trim(txt::mid(f.zone_compte, 61, 10)));
  Text17.set_text(c.date_naissance);
  Text18.set_text(c.pays);
  Text19.set_text(c.numero_tva);
  Combo11.set_text(c.titre);
  Label30.set_caption(c.code_barre);
  Label39.set_caption(c.exclu_fidelite ? "1" : "0");
  test_fidelite();
  Text15.set_text(c.bloc_notes);
  Combo3.set_text(c.tarif_auto);
  analyse_credit();
  etapes::etape([this] { lie_zones_perso(); });
  if (m_switchi::lit_switch(198) != 0) {
    Label13.set_caption(" Cagnotte");
    Label33.set_caption(formate_montant(txt::val(txt::mid(g.fiche_client.zone_longue, 21, 8)), g.format_montant) + " ");
  }
  etapes::etape([this] { decod_admin(); });
  if (g.mode_commande == -1) {
    Text1.set_sel_start(0);
    Text1.set_sel_length(txt::len(Text1.text()));
    Text14.set_tab_index(60);
  }
  if (Frame2.visible()) modephoto();
  bloque_zones(g.fiche_client.etat != 0 ? 1 : 0);
  etapes::etape([this] {
    if (visible()) Text14.set_focus();
  });
}

// Each customer owns one values record of "W_FADMIN.WDO"; a customer without one gets it now and
// its record keeps the link at once, whatever else is on the card.
void ccli::lie_zones_perso() {
  rang_zones_ = g.fiche_client.rang_zones_perso;
  if (rang_zones_valide_ccli(rang_zones_)) return;
  const long r = Module6::ajoute_fiche_adresse(g.fiche_client.nb_fiches);
  if (r < 1) return;
  int32_t lien = static_cast<int32_t>(r);
  GES_CLI::modifie_fiche_client(g.nb_clients, [&](enr_fiche& fiche) {
    // Another post linked this customer meanwhile: its link stands.
    if (rang_zones_valide_ccli(fiche.rang_zones_perso)) {
      lien = fiche.rang_zones_perso;
      return false;
    }
    fiche.rang_zones_perso = lien;
    return true;
  });
  g.fiche_client.rang_zones_perso = lien;
  rang_zones_ = lien;
}

bool ccli::enregistre_fiche() {
  verifie_nom();
  if (zone_en_cours_ != 0) {
    valide_zonenc();
    zone_en_cours_ = 0;
  }
  const int32_t n = g.nb_clients;
  if (n <= 0) return true;
  if (m_switchi::lit_switch(210) == 1) formate_telephone();
  fiche_client::ChampsCarte c;
  c.nom = Text1.text();
  c.adresse_1 = Text2.text();
  c.adresse_2 = Text3.text();
  c.adresse_3 = Text4.text();
  c.telephone = Text5.text();
  c.credit_max = Text6.text();
  c.categorie = Text7.text();
  c.remise = Text8.text();
  c.date_naissance = Text17.text();
  c.pays = Text18.text();
  c.numero_tva = Text19.text();
  c.bloc_notes = Text15.text();
  c.titre = Combo11.text();
  c.exclu_fidelite = Label39.caption() == "1";
  c.tarif_auto = Combo3.text();
  c.code_barre = Label30.caption();
  // Only the card's own fields go into the record as it stands now: a sale written meanwhile on
  // another post keeps its balance, statistics and points.
  std::string code_avant;
  enr_fiche apres;
  bool change_ailleurs = false;
  const auto fait = GES_CLI::modifie_fiche_client(n, [&](enr_fiche& fiche) {
    change_ailleurs = client_lu_ == n && empreinte_ccli(fiche) != champs_lus_;
    if (change_ailleurs) return false;
    g.fiche_client_origine = fiche;
    code_avant = txt::mid(fiche.zone_longue, 76, 15);
    fiche_client::reporte_champs(fiche, c, n);
    return true;
  }, &apres);
  if (fait == GES_CLI::Modification::echec) return false;
  if (change_ailleurs) {
    boite_message::message("La fiche du client « " + txt::trim(c.nom) +
                               " » a été modifiée sur un autre poste depuis son ouverture : vos modifications ne sont "
                               "pas enregistrées. Voulez-vous recharger la fiche (vos modifications seront perdues) ?",
                           4);
    if (g.msg_reponse == 6) affiche_fiche();
    return false;
  }
  if (fait != GES_CLI::Modification::ecrite) return true;
  champs_lus_ = empreinte_ccli(apres);
  g.fiche_client = apres;
  const std::string code = txt::mid(apres.zone_longue, 76, 15);
  // A blank code (a badge given back) is no key: it would be indexed as "A" alone.
  if (code != code_avant && !txt::trim(code).empty()) GES_ART::ajoute_cle_index(code, std::to_string(n), "1");
  enregistre_iff();
  return true;
}
