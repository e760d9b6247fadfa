/*
 * Connects the table of steps held by ecran_vente::ecran() to the sales form, so that other till
 * units can drive the screen without knowing its class. Most entries look the form up when they
 * are called and forward to one of its methods; others set its controls directly. Some go through
 * the form's optional hooks and do nothing while the hook is empty. State such as the kitchen
 * mark, the menu component flag and the kept validation stays in the form, and the entries read or
 * change it there.
 */
#include "till/sales_screen/branche_ecran_vente.h"

#include <exception>
#include <functional>
#include <string>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/images.h"
#include "common/peripherals/icc.h"
#include "common/tillservices/CAISSE_services.h"
#include "common/users/CAISSE_utilisateur.h"
#include "till/payment/numero_annule.h"
#include "till/payment/ouverture_ticket.h"
#include "till/sales_screen/formcais1.h"
#include "till/ticket/courant.h"
#include "till/ticket/ecran_vente.h"

namespace {

// A picture that cannot be read leaves the mark without it.
template <class F>
void passe_si_echec(F&& f) {
  // Only exceptions derived from std::exception are absorbed. Each caller wraps the picture alone,
  // so the statements after it still run and the control is shown.
  try {
    f();
  } catch (const std::exception&) {}
}

}  // namespace

// The steps must be filled in before a unit calls them. The lambdas capture nothing: they hold no
// pointer to a form or a hook, and find both at the time of the call.
void branche_ecran_vente() {
  auto& e = ecran_vente::ecran();
  // This handler lives outside the table: a refused ticket opening is reported through the
  // ordinary message box.
  ticket::refus_ouverture() = [](const std::string& texte) { boite_message::message(texte); };
  e.montre = [] { ui::the<formcais1>().show(); };
  e.sauvegarde_quotidienne = formcais1::sauvegarde_quotidienne;
  e.programme_touches = [] { ui::the<formcais1>().programme_touches(); };
  e.signal_no = [] { ui::the<formcais1>().signal_no(); };
  e.affiche_nom_attente = [](const std::string& nom) { ui::the<formcais1>().libattend.set_caption(nom); };
  e.affiche_ticket_en_cours = [] { return ui::the<formcais1>().affiche_ticket_en_cours(); };
  // The hook is tested at each call, not copied here, so one installed or replaced after this
  // function has run is still used.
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
  e.exige_droit = [](int n, const std::string& module) { return CAISSE::exige_droit(ui::the<formcais1>(), n, module); };
  // Reads and clears in one step. The label's visibility is itself the flag, so a second call
  // returns false until the mark is shown again.
  e.prend_marque_cuisine = [] {
    ui::Label& marque = ui::the<formcais1>().cuisino;
    const bool montree = marque.visible();
    marque.set_visible(false);
    return montree;
  };
  // Only -1 counts as a pending request. It is set to 0 as it is taken, so one request gives true
  // once.
  e.prend_composant_menu = [] {
    formcais1& f = ui::the<formcais1>();
    if (f.composant_menu != -1) return false;
    f.composant_menu = 0;
    return true;
  };
  e.reprise_depot = [] { return ui::the<formcais1>().reprise_depot != 0; };
  e.recupere_en_correction = [] { ui::the<formcais1>().recupere_en_correction(); };
  e.ajoute_papier = [](const std::string& ligne) { ouverture_ticket::ajoute_papier(ligne); };
  e.ouvre_boite_outils = [] { ui::the<formcais1>().ouvre_boite_outils(); };
  e.ouvre_gestion_remises = [] { ui::the<formcais1>().ouvre_gestion_remises(); };
  e.imprime_ticket_sans_reglement = [] { ui::the<formcais1>().imprime_ticket_sans_reglement(); };
  e.ouvre_commande = [] { ui::the<formcais1>().ouvre_commande(); };
  // Empty points blank the caption and hide the picture, while the label itself keeps its
  // visibility. Other values, "0" included, show both.
  e.affiche_points_fidelite = [](const std::string& points) {
    formcais1& f = ui::the<formcais1>();
    f.Label11.set_caption(points);
    if (points.empty()) {
      f.Image3.set_visible(false);
      return;
    }
    f.Label11.set_visible(true);
    f.Image3.set_visible(true);
  };
  e.plusieurs_cartes = [] { return ui::the<formcais1>().plusieurs_cartes != 0; };
  // Any value other than 0 reads as true in plusieurs_cartes above; -1 is the one stored here.
  e.choisit_plusieurs_cartes = [] { ui::the<formcais1>().plusieurs_cartes = -1; };
  e.imprime_utilisation_bcdo = [] {
    if (auto& i = formcais1::voisins().imprime_utilisation_bcdo) i();
  };
  e.transfert_multi_passe = [] {
    if (auto& t = formcais1::voisins_actions().transfert_multi_passe) t();
  };
  e.ouvre_ticket = [] { ui::the<formcais1>().ouvre_ticket(); };
  e.saisie_au_reglement = [] { return ui::the<formcais1>().saisie_au_reglement != 0; };
  e.efface_quantite = [] { ui::the<formcais1>().contro11.set_caption(""); };
  e.imprime_spool_cuisine = [] {
    if (auto& s = formcais1::voisins().imprime_spool_cuisine) s();
  };
  e.ajoute_attente_resto = [] { ui::the<formcais1>().ajoute_attente_resto(); };
  e.ajoute_liste_attente = [] { ui::the<formcais1>().ajoute_liste_attente(); };
  e.recupere_resto = [] { ui::the<formcais1>().recupere_resto(); };
  e.ligne_total_ticket = [](int32_t numero, const std::string& date) {
    return formcais1::ligne_total_ticket(numero, date);
  };
  e.modifie_reglement_ticket = [] {
    if (auto& m = formcais1::voisins().modifie_reglement_ticket) m();
  };
  // Goes through the same click handler as the keys F1 to F6, which pass it indexes 0 to 5.
  e.touche_reglement = [](int index) { ui::the<formcais1>().Command3D2_Click(index); };
  e.demande_numero_table = [] {
    if (auto& d = formcais1::voisins().demande_numero_table) d();
  };
  e.affiche_table = [] {
    formcais1& f = ui::the<formcais1>();
    CAISSE::affiche_table(f.inforesto, f.inforesto1);
  };
  // Label10 is also where montre_client writes the customer's name, so the two steps share that
  // caption.
  e.affiche_table_client = [](const std::string& carte) {
    formcais1& f = ui::the<formcais1>();
    CAISSE::affiche_table_client(f.inforesto, f.inforesto1, f.Label10, carte);
  };
  e.affiche_touche_fonction = [](const std::string& rangee) {
    bouton_prog::affiche_touche_fonction(ui::the<formcais1>(), rangee);
  };
  e.cache_touche_fonction = [](const std::string& numero) {
    bouton_prog::cache_touche_fonction(ui::the<formcais1>(), numero);
  };
  e.affiche_heure = [](const std::string& heure) { ui::the<formcais1>().Label1date.set_caption(heure); };
  e.passe_devant = [] { ui::the<formcais1>().zorder(0); };
  e.valide_paiement_par_carte = [] { ui::the<formcais1>().valide_paiement_par_carte(); };
  // Only 99 reads as true; garde_validation below stores either 99 or 0 in the same field.
  e.validation_gardee = [] { return ui::the<formcais1>().garde_validation == 99; };
  e.garde_validation = [](bool levee) { ui::the<formcais1>().garde_validation = levee ? 99 : 0; };
  e.cre_numero_ticket = [] { ui::the<formcais1>().cre_numero_ticket(); };
  // The text is passed by reference all the way, so a change made by the form reaches the caller's
  // string.
  e.ajoute_ticket_texte = [](std::string& texte) { ui::the<formcais1>().ajoute_ticket_texte(texte); };
  e.raz_donnees_ticket = [] { ui::the<formcais1>().raz_donnees_ticket(); };
  e.vide_ticket = [] { ui::the<formcais1>().vide_ticket(); };
  // The number is handed to numero_annule first, while the ticket still has it; only then are the
  // global number zeroed and the ticket emptied.
  e.abandonne_ticket_vide = [] {
    numero_annule::annule(ticket::courant().numero(), numero_annule::raison_vide);
    g.numero_ticket = 0;
    ui::the<formcais1>().vide_ticket();
  };
  e.arme_relance_reglement = [] { ui::the<formcais1>().Timer1.set_interval(1000); };
  e.montre_client = [](const std::string& nom, const std::string& compte, bool bandeau) {
    formcais1& f = ui::the<formcais1>();
    f.Label10.set_caption(nom);
    f.Label7.set_caption(compte);
    f.Label7.set_visible(true);
    // Without the banner only the two labels change, and a banner already on screen stays as it
    // was.
    if (!bandeau) return;
    f.Label18.set_caption(txt::trim(nom));
    passe_si_echec([&] { f.Image4.set_picture(ressources().p11[103].picture()); });
    f.afff_nom.set_visible(true);
    f.afff_nom.zorder(0);
  };
  e.montre_solde_client = [](const std::string& texte) {
    formcais1& f = ui::the<formcais1>();
    f.afficafet.set_caption(texte);
    // Read back from the first label, so both show the same text.
    f.Label21.set_caption(f.afficafet.caption());
  };
  // An amount of "3.50" gives "Cagnotte: 3.50", and an empty one blanks the label. Without `cadre`
  // the step ends there, and neither the frame nor its timer is touched.
  e.montre_cagnotte_client = [](const std::string& montant, bool cadre) {
    formcais1& f = ui::the<formcais1>();
    f.afficafet1.set_caption(montant.empty() ? "" : "Cagnotte: " + montant);
    if (!cadre) return;
    passe_si_echec([&] { f.Image2.load_picture(recfile::resolve(fichier_programme("kq_img_092.gif"))); });
    f.Label20.set_caption("Cagnotte:\n" + montant);
    // Placed relative to the ticket list at each call, so the frame follows the list if it has
    // moved.
    f.Frame1.set_left(f.ticket2.left() + 600);
    // The controls are of different classes; the casts give the braced list the single element
    // type the loop needs.
    for (ui::Control* c : {static_cast<ui::Control*>(&f.Frame1), static_cast<ui::Control*>(&f.Image2),
                           static_cast<ui::Control*>(&f.Label20)})
      c->set_visible(true);
    f.Frame1.zorder(0);
    f.Timer5.set_interval(5000);
  };
  e.montre_anniversaire_client = [](const std::string& avis) {
    formcais1& f = ui::the<formcais1>();
    // Hidden and cleared before the test, so that an empty notice also removes the one left by the
    // previous customer.
    f.sig_cado.set_visible(false);
    f.sig_cado.set_tooltip("");
    if (avis.empty()) return;
    f.sig_cado.set_tooltip(avis);
    passe_si_echec([&] { f.sig_cado.set_picture(images::image_ressource("sig_cado")); });
    f.sig_cado.set_visible(true);
  };
  // Undoes what the customer steps put on screen and takes the card off the current ticket.
  // Label10, Label11 and the balance labels are only blanked, not hidden, so a later caption shows
  // again without their visibility being set.
  e.efface_client = [] {
    formcais1& f = ui::the<formcais1>();
    f.sig_cado.set_tooltip("");
    for (ui::Control* c : {static_cast<ui::Control*>(&f.sig_cado), static_cast<ui::Control*>(&f.afff_nom),
                           static_cast<ui::Control*>(&f.Label7), static_cast<ui::Control*>(&f.Image3)})
      c->set_visible(false);
    ticket::courant().retire_carte();
    for (ui::Label* l : {&f.Label7, &f.Label10, &f.Label11, &f.afficafet, &f.afficafet1, &f.Label21})
      l->set_caption("");
  };
  e.verifie_fidelite = [] {
    if (auto& v = formcais1::services().verifie_fidelite) v();
  };
  e.lit_cli = [] {
    if (auto& l = formcais1::voisins().lit_cli) l();
  };
}
