#include "till/sales_screen/branche_ecran_vente.h"

#include <string>

#include "common/base/text.h"
#include "common/framework/bouton_prog.h"
#include "common/users/CAISSE_utilisateur.h"
#include "till/sales_screen/formcais1.h"
#include "till/ticket/ecran_vente.h"

void branche_ecran_vente() {
  auto& e = ecran_vente::ecran();
  e.montre = [] { ui::the<formcais1>().show(); };
  e.sauvegarde_quotidienne = formcais1::sauvegarde_quotidienne;
  e.programme_touches = [] { ui::the<formcais1>().programme_touches(); };
  e.signal_no = [] { ui::the<formcais1>().signal_no(); };
  e.affiche_nom_attente = [](const std::string& nom) { ui::the<formcais1>().libattend.set_caption(nom); };
  e.affiche_ticket_en_cours = [] { return ui::the<formcais1>().affiche_ticket_en_cours(); };
  e.affiche_afficheur = [] {
    if (auto& a = formcais1::services().affiche_afficheur) a();
  };
  e.affiche_nom_utilisateur = [] { ui::the<formcais1>().affiche_nom_utilisateur(); };
  e.annule_le_client = [] {
    if (auto& a = formcais1::voisins().annule_le_client) a();
  };
  e.rappelle_ticket_attente = [] { ui::the<formcais1>().rappelle_ticket_attente(); };
  e.appel_liste_commandes = [] {
    if (auto& a = formcais1::voisins().appel_liste_commandes) a();
  };
  e.rappelle_ticket_journal = [] { ui::the<formcais1>().Image23_Click(); };
  e.calcule_totaux = [] {
    if (auto& c = formcais1::services().calcule_totaux) c();
  };
  e.marque_produit_gratuit = [](bool visible) {
    ui::Label& marque = ui::the<formcais1>().prdgratuit;
    if (visible) {
      marque.set_caption("Produit GRATUIT");
      formcais1::montre_marque(marque, true);
    } else {
      marque.set_visible(false);
    }
  };
  e.produit_gratuit = [] { return ui::the<formcais1>().prdgratuit.visible(); };
  e.exige_droit = [](int n, const std::string& module) { return CAISSE::exige_droit(ui::the<formcais1>(), n, module); };
  e.prend_marque_cuisine = [] {
    ui::Label& marque = ui::the<formcais1>().cuisino;
    const bool montree = marque.visible();
    marque.set_visible(false);
    return montree;
  };
  e.prend_composant_menu = [] {
    formcais1& f = ui::the<formcais1>();
    if (f.composant_menu != -1) return false;
    f.composant_menu = 0;
    return true;
  };
  e.reprise_depot = [] { return ui::the<formcais1>().reprise_depot != 0; };
  e.recupere_en_correction = [] { ui::the<formcais1>().recupere_en_correction(); };
  e.affiche_touche_fonction = [](const std::string& rangee) {
    bouton_prog::affiche_touche_fonction(ui::the<formcais1>(), rangee);
  };
  e.cache_touche_fonction = [](const std::string& numero) {
    bouton_prog::cache_touche_fonction(ui::the<formcais1>(), numero);
  };
  e.affiche_heure = [](const std::string& heure) { ui::the<formcais1>().Label1date.set_caption(heure); };
  e.passe_devant = [] { ui::the<formcais1>().zorder(0); };
  e.valide_paiement_par_carte = [] { ui::the<formcais1>().valide_paiement_par_carte(); };
  e.total_affiche = [] { return txt::val(ui::the<formcais1>().ppu2.caption()); };
}
