// The program's wiring: the session preparation's and the start-up's entries, the resource
// pictures and the integrity module's warnings go to the units of this program.
#include "till/startup/branchements.h"

#include <functional>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/sortie_echap.h"
#include "common/peripherals/ports_serie.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/gesart.h"
#include "common/framework/Module8.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/clavv.h"
#include "common/framework/genprogg.h"
#include "common/framework/form97.h"
#include "common/tillservices/CAISSE_services.h"
#include "common/dialogs/selfict.h"
#include "common/display/gesaff.h"
#include "common/documents/GES_FACT.h"
#include "common/documents/facture_page.h"
#include "common/customers/Module6.h"
#include "till/customer_accounts/comptcli.h"
#include "common/customers/edicli2.h"
#include "common/customers/edicli3.h"
#include "till/customer_accounts/ducli.h"
#include "till/customer_accounts/histocli.h"
#include "common/documents/form95.h"
#include "common/framework/images_ressources.h"
#include "common/integrity/Modclclry.h"
#include "common/peripherals/Form12.h"
#include "common/peripherals/TIROIR.h"
#include "common/peripherals/tm6000.h"
#include "common/peripherals/aide_inst.h"
#include "common/peripherals/demande_cheque.h"
#include "common/printers/choix_printer.h"
#include "common/printers/gesimpr.h"
#include "common/printers/redirimp.h"
#include "common/stores/m_switchi.h"
#include "common/stores/reparation.h"
#include "common/posts/lisdoss.h"
#include "common/posts/listpr.h"
#include "common/posts/mmaj.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "common/session/ecran_absent.h"
#include "common/stores/CAIS_INI.h"
#include "common/startup/CAISSE_demarrage.h"
#include "common/startup/demarrage.h"
#include "common/startup/gesress.h"
#include "common/startup/sell_version.h"
#include "common/users/CAISSE_utilisateur.h"
#include "common/users/codes.h"
#include "common/users/droits_ecrans.h"
#include "common/users/utilisateurs.h"
#include "platform/ui/controls.h"
#include "till/article_catalogue/artico.h"
#include "till/article_catalogue/creartico.h"
#include "till/article_catalogue/ficateg.h"
#include "till/article_catalogue/edicb.h"
#include "till/article_catalogue/ins_logo.h"
#include "common/articles/modiutarffi.h"
#include "common/articles/lit_art.h"
#include "till/article_catalogue/tarspe.h"
#include "till/article_file/Form5.h"
#include "common/articles/Form6.h"
#include "till/article_tools/ch_arti.h"
#include "common/articles/ch_fam.h"
#include "till/article_tools/ch_utils2.h"
#include "till/article_tools/change_typ.h"
#include "till/article_tools/chmodar.h"
#include "till/article_tools/detamouv.h"
#include "common/articles/billlettgg.h"
#include "till/article_tools/entsto.h"
#include "common/articles/lisar2.h"
#include "till/article_tools/crirap.h"
#include "till/article_tools/edicbchoix.h"
#include "common/articles/depocc.h"
#include "till/article_tools/etiqrapid.h"
#include "till/article_tools/saiassist.h"
#include "till/article_tools/sairapart.h"
#include "till/article_tools/fidepot.h"
#include "till/article_tools/form29.h"
#include "till/statistics/ini_tt.h"
#include "till/statistics/parame.h"
#include "till/article_tools/imporexpor.h"
#include "till/article_tools/gesplaq.h"
#include "till/article_tools/lisart2.h"
#include "till/article_tools/menufor.h"
#include "till/article_tools/comfou.h"
#include "common/articles/lit_fou.h"
#include "till/article_tools/mouvstk.h"
#include "till/article_tools/multiss.h"
#include "till/article_tools/sortis.h"
#include "till/article_tools/sorties_rapides.h"
#include "till/day_closure/anavent.h"
#include "common/restaurant/styyl.h"
#include "till/look_and_setup/exptcc.h"
#include "till/look_and_setup/quarnsi.h"
#include "till/look_and_setup/raprap.h"
#include "common/maintenance/Module5.h"
#include "till/graphic_printing/form95g.h"
#include "till/graphic_printing/ticketgraf.h"
#include "till/day_closure/surtick.h"
#include "common/reports/ch_mois.h"
#include "till/journals/lisfac14.h"
#include "till/journals/listic.h"
#include "till/journals/reglement_ticket.h"
#include "till/journals/sorticais.h"
#include "till/rentals/locadetail.h"
#include "till/quotes_pressing/depocli.h"
#include "till/sale_entry/clav_num.h"
#include "common/maintenance/bible.h"
#include "till/maintenance/paradi.h"
#include "common/maintenance/sel_typr.h"
#include "till/services/etabon.h"
#include "till/till_management/gescais.h"
#include "till/till_management/pointrapide.h"
#include "till/services/etaprese.h"
#include "till/services/fichinfo.h"
#include "till/services/histophotos.h"
#include "till/services/Module11.h"
#include "till/services/prestati.h"
#include "till/services/smsann.h"
#include "till/till_management/remch.h"
#include "till/quotes_pressing/devis01.h"
#include "till/quotes_pressing/devismenu.h"
#include "till/quotes_pressing/pressing.h"
#include "till/sales_companions/ch_numtab.h"
#include "common/datafiles/bbignote.h"
#include "till/maintenance/init_00.h"
#include "till/maintenance/menuexp.h"
#include "common/articles/reindex.h"
#include "till/maintenance/verif_i.h"
#include "till/look_and_setup/bienvenu010.h"
#include "till/look_and_setup/init_1001.h"
#include "till/look_and_setup/esthetic.h"
#include "till/look_and_setup/ggcoul.h"
#include "till/look_and_setup/ges_touc.h"
#include "till/look_and_setup/detabout.h"
#include "common/setup/bienvenu015.h"
#include "till/look_and_setup/bienvenue16.h"
#include "till/look_and_setup/menu_aidd.h"
#include "common/setup/traducc.h"
#include "till/maintenance/style_base.h"
#include "till/day_closure/attrep.h"
#include "till/day_closure/calcfondcais.h"
#include "till/day_closure/monica2.h"
#include "till/statistics/qzistat.h"
#include "common/framework/images.h"
#include "till/sale_entry/gesnote.h"
#include "till/sale_entry/lit_cli.h"
#include "till/till_management/form59.h"
#include "till/till_management/contoool.h"
#include "till/till_management/monica4.h"
#include "till/statistics/histoart.h"
#include "till/statistics/statmm.h"
#include "till/statistics/listic2.h"
#include "till/sale_entry/saipas.h"
#include "till/sales_screen/touches_rapides.h"
#include "till/sale_entry/vente.h"
#include "till/sale_entry/suite_vente.h"
#include "common/users/ch_utils.h"
#include "till/loyalty/Module7.h"
#include "till/loyalty/avoir_mod_avoirs.h"
#include "till/vouchers/ch_mon.h"
#include "till/vouchers/editavoo.h"
#include "till/vouchers/ticketr.h"
#include "till/payment/Form11.h"
#include "till/payment/fidelite_ticket.h"
#include "till/payment/client_ticket.h"
#include "till/payment/multi_regl.h"
#include "till/restaurant/gere_tables.h"
#include "till/restaurant/plaat.h"
#include "till/restaurant/plant.h"
#include "till/payment/reglement.h"
#include "till/loyalty/chremb.h"
#include "till/loyalty/detacartep.h"
#include "till/loyalty/gescred.h"
#include "till/loyalty/edimultii.h"
#include "till/loyalty/etabons.h"
#include "till/loyalty/etacredit.h"
#include "till/loyalty/multipas.h"
#include "till/loyalty/multuuu.h"
#include "till/loyalty/ptscado.h"
#include "till/loyalty/selgabo.h"
#include "till/sales_companions/deta_zones.h"
#include "till/sales_screen/branche_ecran_vente.h"
#include "till/sales_screen/clavier.h"
#include "till/sales_screen/formcais1.h"
#include "till/toolbox/Form16.h"
#include "common/vouchers/bonctypf.h"
#include "till/toolbox/config1.h"
#include "till/customer_tools/cclicom.h"
#include "till/customer_tools/cclipres.h"
#include "till/customer_tools/minimess.h"
#include "till/customer_tools/fienfant.h"
#include "till/customer_file/ccli.h"
#include "till/rentals/evenemm.h"
#include "till/rentals/locationn.h"
#include "till/rentals/recacon.h"
#include "till/rentals/recaconrecap.h"
#include "till/customer_tools/cclifa.h"
#include "till/customer_tools/edicli.h"
#include "common/orders/comman_enc.h"
#include "till/held_tickets/commad.h"
#include "till/held_tickets/edit_com.h"
#include "till/sales_screen/formcais1_commande.h"
#include "till/held_tickets/editick.h"
#include "till/held_tickets/rapatt.h"
#include "till/held_tickets/secoupure.h"
#include "till/sales_companions/rapattnn.h"
#include "till/sales_companions/sepatic.h"
#include "till/sales_companions/vente_depot.h"
#include "till/article_file/gesetic.h"
#include "till/customer_file/edicbcli.h"
#include "till/vouchers/crecado.h"
#include "till/vouchers/edibons.h"
#include "till/accounting_export/ccompta.h"
#include "till/ticket/courant.h"

namespace demarrage {

namespace {

// A screen that the settings program shows: its name asks the program for request `code`
// through the mailbox, a start that fails is told.
std::function<void()> demande_parametrage(const char* code) {
  return [code] {
    const CAISSE::Lancement l = CAISSE::lance_parametrage(code);
    if (!l.ok) boite_message::message(l.message);
  };
}

// A picture loaded for the resource window goes into its control when the window has one.
void vers_icc(const std::string& controle, int index, const pic::Picture& image) {
  if (auto* c = dynamic_cast<ui::PictureBox*>(ressources().find(controle, index))) c->set_picture(image);
}

}  // namespace

void branche_services() {
  // Escape leaves every screen by its own way out; the sales screen takes the key itself.
  sortie_echap::installe();
  ports_serie::branche();
  branche_ecran_vente();
  // Each screen that declares a right asks it at its door, whatever route shows it.
  droits_ecrans::installe(droits_ecrans::Programme::caisse);
  auto& s = CAISSE::services_session();
  s.ferme_fichiers = ferme_fichiers;
  s.ouvre_index_cles = [] { X_CAIS_22::ouvre_index(); };
  s.ouvre_fichier_articles = [] { gesart::ouvre_fichier_articles(); };
  s.ouvre_editions = [] { bbignote::ouvre_editions(); };
  s.texte_memo = [](int n) { return bbignote::lit_edition(n).texte; };
  s.ecrit_memo = [](int n, const std::string& texte, int nombre_2, const std::string& fin) {
    enr_memo_long memo = bbignote::lit_edition(n);
    memo.texte = texte;
    memo.nombre_2 = nombre_2;
    memo.zone_fin = fin;
    bbignote::ecrit_edition(n, memo);
  };
  s.met_a_jour_module_fidelite = Module7::met_a_jour_module_fidelite;
  s.ouvre_touches_famille = [] { CAISSE::ouvre_touches_famille(); };
  s.charge_tarifs_speciaux = [] {
    std::string alerte;
    modiutarffi::charge_tarifs_speciaux(CAIS_INI::lit_parametre(207), &alerte);
    if (!alerte.empty()) boite_message::message(alerte);
  };
  s.ouvre_clients = [] { GES_CLI::ouvre_clients(); };
  s.ouvre_messages_clients = [] { bbignote::ouvre_messages_clients(); };
  s.nom_programme = [] { return g.textes_edition[sell_version::indice_texte(g.indice_edition, 1)]; };
  s.banniere_version = [] { return g.banniere_version; };
  s.charge_images_boutons = CAISSE::charge_images_boutons;
  s.confirme_utilisateur = CAISSE::confirme_utilisateur;
  s.ecrit_preset_code = codes::ecrit_preset_code;
  s.choisit_mot_passe_technique = codes::choisit_mot_passe_technique;
  // The session's page chain (first-run assistant) passes over a page of a later version.
  s.montre_modal = [](const std::string& nom) {
    if (CAISSE::ecran_enregistre(nom)) CAISSE::montre_ecran_enregistre(nom);
  };
  utilisateurs::raccorde_session();
  s.charge_parametres_peripheriques = [] { TIROIR::charge_parametres_peripheriques(); };
  s.affiche_devise_second_ecran = gesaff::affiche_devise;

  auto& d = services();
  d.prepare_second_ecran = gesaff::ouvre_second_ecran;
  d.charge_roles_imprimantes = choix_printer::charge_roles_imprimantes;
  d.applique_habillage = bouton_prog::applique_habillage;
  form97::choix_imprimante = gesimpr::ouvre;
  GES_FACT::ticket_graphique() = ticketgraf::imprime_ticket_graphique;
  GES_FACT::ticket_echange_graphique() = ticketgraf::imprime_ticket_echange;
  GES_FACT::dialogue_client_facture() = [] { ui::the<cclifa>().show_modal(); };
  // The analytic zones of a new ticket (switch 116).
  reglement::suites().choisit_zones_analytiques = [] { ui::the<selgabo>().show_modal(); };
  // A ticket paid on the customer's account, and how a sum owed to a customer is paid out.
  reglement::suites().gescred = [] { ui::the<gescred>().show_modal(); };
  CAISSE::enregistre_ecran("chremb", [] { ui::the<chremb>().show_modal(); });
  CAISSE::enregistre_ecran("ccompta", [] { ui::the<ccompta>().show_modal(); });
  // The voucher report: its actions log the procedure and ask for a backup first.
  etabons::journal_procedure() = Module5::journalise_procedure;
  etabons::sauvegarde() = Module5::demande_sauvegarde_auto;
  CAISSE::enregistre_ecran("etabons", [] { ui::the<etabons>().show_modal(); }, "Etat des Bons et Cartes",
                           CAISSE::GroupeMenu::bons_cartes);
  CAISSE::enregistre_ecran("etacredit", [] { ui::the<etacredit>().show_modal(); }, "Controle des recrédits de cartes",
                           CAISSE::GroupeMenu::bons_cartes);
  images_ressources::destination = vers_icc;
  // The customer data lines of A4 invoices read the customers' free zones.
  GES_FACT::zone_adresse_client() = [](int32_t lien, int zone) {
    Module6::ouvre_fiches_adresse();
    Module6::ouvre_zones_adresse();
    return Module6::zone_client(lien, zone);
  };

  CAISSE::enregistre_ecran("form97", [] { ui::the<form97>().show_modal(); });
  // A screen of a later version shown by name tells the person so, never its internal name.
  CAISSE::ecran_absent() = [](const std::string&) { boite_message::message(CAISSE::texte_module_indisponible); };
  // The on-screen keyboard, shown by name by the article card's touch search.
  CAISSE::enregistre_ecran("clavv", [] { ui::the<clavv>().show_modal(); });
  // The free menu's composition window, opened by the sale of a free menu.
  CAISSE::enregistre_ecran("menufor", [] { ui::the<menufor>().show_modal(); });
  // The first run's base set-up and its wait for the settings program.
  CAISSE::enregistre_ecran("init_00", [] { ui::the<init_00>().show_modal(); });
  // The assistant's welcome page and the first run's colour scheme choice.
  CAISSE::enregistre_ecran("bienvenu010", [] { ui::the<bienvenu010>().show_modal(); });
  CAISSE::enregistre_ecran("init_1001", [] { ui::the<init_1001>().show_modal(); });
  CAISSE::enregistre_ecran("bienvenu015", [] { ui::the<bienvenu015>().show_modal(); });
  // The till's look and the post's colour theme.
  CAISSE::enregistre_ecran("esthetic", [] { ui::the<esthetic>().show_modal(); });
  CAISSE::enregistre_ecran("ggcoul", [] { ui::the<ggcoul>().show_modal(); });
  // The quick-key editor of manual distribution, opened by the tools menu's "Touches".
  CAISSE::enregistre_ecran("ges_touc", [] { ui::the<ges_touc>().show_modal(); });
  // The detail of one key, shown by the editor's placing of keys.
  CAISSE::enregistre_ecran("detabout", [] { ui::the<detabout>().show_modal(); });
  // The tools entry "Parametrage Entête": the graphic ticket's lines and logo when the graphic
  // ticket is on (switch 160), the receipt printer's header, footer and logo otherwise.
  CAISSE::enregistre_ecran("form95g", [] {
    if (m_switchi::lit_switch(160) != 0) {
      ui::the<form95g>().show_modal();
    } else {
      CAISSE::montre_ecran_enregistre("Form12");
    }
  });
  // The first run's head and foot lines of tickets and invoices.
  CAISSE::enregistre_ecran("bienvenue16", [] { ui::the<bienvenue16>().show_modal(); });
  CAISSE::enregistre_ecran("attrep", [] { ui::the<attrep>().show_modal(); });
  CAISSE::enregistre_ecran("editick", [] { ui::the<editick>().show_modal(); });
  CAISSE::enregistre_ecran("rapatt", [] { ui::the<rapatt>().show_modal(); });
  CAISSE::enregistre_ecran("rapattnn", [] { ui::the<rapattnn>().show_modal(); });
  // The keys of the people sharing the till, and the pass card's record.
  CAISSE::enregistre_ecran("multuuu", [] { ui::the<multuuu>().show_modal(); });
  CAISSE::enregistre_ecran("multipas", [] { ui::the<multipas>().show_modal(); });
  // The pass cards' label sheets, from the tools menu.
  CAISSE::enregistre_ecran("edimultii", [] { ui::the<edimultii>().show_modal(); });
  // The rental card and the work order of a service, opened by the sale of such articles.
  CAISSE::enregistre_ecran("locadetail", [] { ui::the<locadetail>().show_modal(); });
  CAISSE::enregistre_ecran("prestati", [] { ui::the<prestati>().show_modal(); });
  CAISSE::enregistre_ecran("devismenu", [] { ui::the<devismenu>().show_modal(); });
  CAISSE::enregistre_ecran("devis01", [] { ui::the<devis01>().show_modal(); });
  CAISSE::enregistre_ecran("pressing", [] { ui::the<pressing>().show_modal(); });
  formcais1::voisins().pressing = [] {
    g.lignes_pressing_vues.clear();
    ui::the<pressing>().show_modal();
  };
  CAISSE::enregistre_ecran("etaprese", [] { ui::the<etaprese>().show_modal(); });
  CAISSE::enregistre_ecran("etabon", [] { ui::the<etabon>().show_modal(); });
  CAISSE::enregistre_ecran("smsann", [] { ui::the<smsann>().show_modal(); });
  // The information page of the day (sales screen's "/EPHEMERI/") and the customer card's album.
  CAISSE::enregistre_ecran("fichinfo", [] { ui::the<fichinfo>().show_modal(); });
  CAISSE::enregistre_ecran("histophotos", [] { ui::the<histophotos>().show_modal(); });
  // The split of a recorded ticket: g.titre_dialogue = date + ":" + number.
  CAISSE::enregistre_ecran("sepatic", [] { ui::the<sepatic>().show_modal(); });
  // The graphic voucher designer, opened by a kind's settings with its hand-over.
  CAISSE::enregistre_ecran("crecado", [] { ui::the<fenetres::crecado>().show_modal(); });
  CAISSE::enregistre_ecran("commad", [] { ui::the<commad>().show_modal(); });
  // The table and covers of the ticket: at the opening with switch 15, on a click of the
  // table shown, and from the table command, which keeps the table on 10 characters.
  CAISSE::enregistre_ecran("ch_numtab", [] { ui::the<ch_numtab>().show_modal(); });
  formcais1::voisins().demande_numero_table = [] {
    formcais1& f = ui::the<formcais1>();
    CAISSE::demande_numero_table(ui::the<ch_numtab>(), f.inforesto, f.inforesto1);
  };
  // The tables command (first-bar button 7, "/APLPLAPP/"): the table plan, or the planning
  // board with switch 73.
  formcais1::voisins().gere_tables_resto = gere_tables::gere_tables_resto;
  CAISSE::enregistre_ecran("plant", [] { ui::the<plant>().show_modal(); });
  CAISSE::enregistre_ecran("plaat", [] { ui::the<plaat>().show_modal(); });
  // Customer orders: the list of orders in progress answers the sales screen (taken to the
  // till or reopened), the correction screen, and the customer dialog of an order.
  formcais1::voisins().appel_liste_commandes = [] { ui::the<formcais1>().appel_liste_commandes(); };
  CAISSE::enregistre_ecran("edit_com", [] { ui::the<edit_com>().show_modal(); });
  CAISSE::enregistre_ecran("cclicom", [] { ui::the<cclicom>().show_modal(); });
  formcais1_commande::saisie_client_commande() = [] { ui::the<cclicom>().show_modal(); };
  // The customer of a dry-cleaning deposit, and the message of the customer put on the ticket.
  CAISSE::enregistre_ecran("cclipres", [] { ui::the<cclipres>().show_modal(); });
  cclipres::ticket_a_copier() = [] {
    std::vector<std::string> lignes;
    for (int i = 0; i < ticket::courant().nombre_lignes(); ++i) lignes.push_back(ticket::courant().ligne(i));
    return lignes;
  };
  CAISSE::enregistre_ecran("minimess", [] { ui::the<minimess>().show_modal(); });
  // The customer card, and the screens it opens for its customer: data lists, rentals, its history
  // (and from there the detail of a card).
  CAISSE::enregistre_ecran("ccli", [] { ui::the<ccli>().show_modal(); });
  CAISSE::enregistre_ecran("comptcli", [] { ui::the<comptcli>().show_modal(); });
  CAISSE::enregistre_ecran("histocli", [] { ui::the<histocli>().show_modal(); });
  CAISSE::enregistre_ecran("detacartep", [] { ui::the<detacartep>().show_modal(); });
  // The credits follow-up of all customers, from the toolbox.
  CAISSE::enregistre_ecran("ducli", [] { ui::the<ducli>().show_modal(); }, "Du clients (Suivi des crédits)",
                           CAISSE::GroupeMenu::clients);
  // The payment-mode chooser; the money of one mode over a period (after the chooser) and the
  // quick sales point of a day, from the toolbox's fixed entries.
  CAISSE::enregistre_ecran("sel_typr", [] { ui::the<sel_typr>().show_modal(); });
  // The parameter lists editor (g.type_liste), or the purge copies with g.mode_appel 11166.
  CAISSE::enregistre_ecran("paradi", [] { ui::the<paradi>().show_modal(); });
  CAISSE::enregistre_ecran("gescais", [] { ui::the<gescais>().show_modal(); });
  CAISSE::enregistre_ecran("pointrapide", [] { ui::the<pointrapide>().show_modal(); });
  CAISSE::enregistre_ecran("fienfant", [] { ui::the<fienfant>().show_modal(); });
  CAISSE::enregistre_ecran("locationn", [] { ui::the<locationn>().show_modal(); });
  CAISSE::enregistre_ecran("recacon", [] { ui::the<recacon>().show_modal(); });
  CAISSE::enregistre_ecran("recaconrecap", [] { ui::the<recaconrecap>().show_modal(); });
  CAISSE::enregistre_ecran("evenemm", [] { ui::the<evenemm>().show_modal(); });
  // The label format editor (shown by name by the label screens) and the customer barcode cards.
  CAISSE::enregistre_ecran("gesetic", [] { ui::the<gesetic>().show_modal(); });
  CAISSE::enregistre_ecran("edicbcli", [] { ui::the<edicbcli>().show_modal(); });
  // The selection of customers in the address file and the condition dialog of its rows.
  CAISSE::enregistre_ecran("edicli2", [] { ui::the<edicli2>().show_modal(); }, "Sélection dans le Fichier Adresses",
                           CAISSE::GroupeMenu::clients);
  CAISSE::enregistre_ecran("edicli3", [] { ui::the<edicli3>().show_modal(); });
  // The address file edition: listing, labels and export of the selection, from the toolbox.
  CAISSE::enregistre_ecran("edicli", [] { ui::the<edicli>().show_modal(); }, "Exportation - Impression - Etiquettes",
                           CAISSE::GroupeMenu::clients);
  // Every open order line, with its export; the settings program's request 5860 shows it.
  CAISSE::enregistre_ecran("comman_enc", [] { ui::the<comman_enc>().show_modal(); });
  style_base::voisins().place_image_article = [](int i, const std::string& fichier) {
    images_ressources::place("ica", i, images::charge_image(fichier));
  };
  // The business style's "#X#" line: the preset family keys.
  CAISSE::enregistre_ecran("quarnsi", [] { ui::the<quarnsi>().show_modal(); });
  Modclclry::regle_avertissement([](const std::string& texte) { message(0, texte); });
  // The numbers this post's power-cut journal holds count for the rebuild of the number store.
  Modclclry::regle_numeros_hors_journal(secoupure::plus_haut_numero);
  // Damaged or repaired store files are told to the cashier the same way.
  regle_signale_reparation([](const std::string& texte) { message(0, texte); });
  // Ticket notes (sale entry): written at validation, edited from the function bar; the code
  // keypad for the operator chooser.
  reglement::suites().lit_ecrit_note = gesnote::lit_ecrit_note;
  // The cheque printer after a cheque ticket (its total in g.montant_travail) and on Ctrl+T.
  reglement::suites().tm6000 = [] { ui::the<tm6000>().show_modal(); };
  formcais1::voisins().saisie_note_99 = [] { ui::the<formcais1>().saisie_note_99(); };
  vente::relais().menu_libre = [] { ui::the<formcais1>().ajoute_article_menu_libre(); };
  ch_utils::saisie_code = saipas::demande_code;
  // The customer picker: the customer-category quick keys, the direct search of the function
  // bar and the payment window's "Client" (a customer screen of its own: no Créer, no flag).
  CAISSE::enregistre_ecran("lit_cli", [] { ui::the<lit_cli>().show_modal(); });
  formcais1::voisins().lit_cli = [] { ui::the<lit_cli>().show_modal(); };
  // The ticket's customer: pick, attach, detach and the global discount label.
  demarrage::services().charge_offres_fidelite = Module7::charge_offres_fidelite;
  demarrage::services().envoie_sms_anniversaires = Module11::envoie_sms_anniversaires;
  // The points and gifts window: from the sales screen for the ticket's customer, and by name
  // for the customer card (which sets g.mode_appel and the customer itself).
  CAISSE::enregistre_ecran("ptscado", [] { ui::the<ptscado>().show_modal(); });
  client_ticket::cadeau_points = [] {
    g.mode_appel = 0;
    ui::the<ptscado>().show_modal();
  };
  // The help menu of the sales screen's help picture.
  CAISSE::enregistre_ecran("menu_aidd", [] { ui::the<menu_aidd>().show_modal(); });
  // The help menu's procedures tile.
  CAISSE::enregistre_ecran("bible", [] { ui::the<bible>().show_modal(); });
  // The event sounds are set in the settings program, asked through the mailbox.
  CAISSE::enregistre_ecran("quarnon", demande_parametrage("5925"), "Gestion des sons", CAISSE::GroupeMenu::configuration);
  demarrage::services().ouvre_table_langue = [](int langue) { traducc::ouvre_table_langue(langue); };
  demarrage::services().charge_mots_usuels = traducc::charge_mots_usuels;
  // The progress window, shown once without waiting at width 0.
  demarrage::services().prepare_barre_progression = Module8::prepare_barre_progression;
  formcais1::voisins().imprime_utilisation_bcdo = fidelite_ticket::imprime_utilisation_bcdo;
  formcais1::voisins().choisit_client = client_ticket::choisit_client;
  formcais1::voisins().valide_le_client = client_ticket::valide_le_client;
  formcais1::voisins().annule_le_client = client_ticket::annule_le_client;
  formcais1::voisins().affiche_remise = client_ticket::affiche_remise;
  vente::relais().valide_le_client = client_ticket::valide_le_client;
  vente::relais().affiche_remise = client_ticket::affiche_remise;
  vente::relais().annul_remise_auto = [] { ui::the<formcais1>().annul_remise_auto(); };
  // Consignment articles: the sale of a scanned one, and the article list's answer above 1000000.
  vente::relais().valide_vente_depot = vente_depot::valide_vente_depot;
  vente::voisins_touches().reference_depot = depocc::reference_depot;
  // The consignment article's card (g.rang_depot), for the consignment screen.
  CAISSE::enregistre_ecran("fidepot", [] { ui::the<fidepot>().show_modal(); });
  // The depositors' accounts, from the customer card and from the sales screen.
  CAISSE::enregistre_ecran("depocli", [] { ui::the<depocli>().show_modal(); });
  // The article and stock menu with its article information and special-zone search.
  CAISSE::enregistre_ecran("chmodar", [] { ui::the<chmodar>().show_modal(); });
  // Quick stock exits from the article and stock menu.
  formcais1::voisins_actions().sorti_stock_rap = sorties_rapides::sorti_stock_rap;
  formcais1::voisins_actions().sorti_rap_barre = sorties_rapides::sorti_rap_barre;
  // The detail chooser of multi-stock articles: the sale ("VEN:"), the quick exits ("SAS").
  CAISSE::enregistre_ecran("multiss", [] { ui::the<multiss>().show_modal(); });
  vente::dialogues_vente().emplacements = [] { ui::the<multiss>().show_modal(); };
  // The cooking styles of the last line, and the components of a composed article.
  vente::dialogues_vente().styles = [] { ui::the<styyl>().show_modal(); };
  vente::dialogues_vente().composants = lisart2::choisit;
  // The photo of a pass card (and of the article and customer cards).
  CAISSE::enregistre_ecran("ins_logo", [] { ui::the<ins_logo>().show_modal(); });
  // The barcode labels of a selection of articles, from the toolbox.
  CAISSE::enregistre_ecran("edicb", edicb::ouvre, "Edition de Codes Barres sélectionnés",
                           CAISSE::GroupeMenu::articles_stock);
  // First-bar buttons 3 (discounts, print now or a new order) and 8 (line comment or detail).
  formcais1::voisins().gere_bouton_remises = vente::gere_bouton_remises;
  formcais1::voisins().detail_ligne_commande = vente::detail_ligne_commande;
  // The special zones of a sold line, opened from the customer history.
  CAISSE::enregistre_ecran("deta_zones", [] { ui::the<deta_zones>().show_modal(); });
  // Quick keys: each key dressed from its record; a macro key plays its key string.
  vente::voisins_touches().verifie_taille_bout = [](const std::string& i) { ui::the<formcais1>().verifie_taille_bout(i); };
  vente::voisins_touches().decode_touches_fonctions = [] { ui::the<formcais1>().decode_touches_fonctions(); };
  // A letter key sells on its family (the typed amount, or the article chosen in the list).
  vente::voisins_touches().vend_article_liste = reglement::vend_article_liste;
  // The discounts window of the function bar's "Remise".
  CAISSE::enregistre_ecran("Form11", [] { ui::the<Form11>().show_modal(); }, "Gestion des Remises");
  // The kinds of voucher and card, with their settings and the automatic purchase voucher.
  CAISSE::enregistre_ecran("bonctypf", [] { ui::the<bonctypf>().show_modal(); }, "Création des Bons / Cartes",
                           CAISSE::GroupeMenu::bons_cartes);
  // Sheets of new vouchers or cards of one kind, printed with their barcodes.
  CAISSE::enregistre_ecran("edibons", [] { ui::the<fenetres::edibons>().show_modal(); }, "Impression des Bons / Cartes",
                           CAISSE::GroupeMenu::bons_cartes);
  multi_regl::lit_cli = [] {
    g.texte_travail.clear();
    g.choix_client_caisse = 0;
    ui::the<lit_cli>().show_modal();
    return txt::trim(g.texte_travail).empty() ? std::string() : g.texte_travail;
  };
  // The change due after a cash payment: the sales screen's payment keys.
  reglement::suites().calcule_rendu_monnaie = [] { return ui::the<formcais1>().calcule_rendu_monnaie(); };
  // Cash movements and the closure's backup request, from the sales screen's actions.
  CAISSE::enregistre_ecran("sorticais", [] { ui::the<sorticais>().show_modal(); });
  // The month chooser of the tools menu, the monthly tables and the orders screens.
  CAISSE::enregistre_ecran("ch_mois", [] { ui::the<ch_mois>().show_modal(); });
  // The issued invoices of a month, and those found by the toolbox's search of a customer's name
  // (the fragment in g.texte_travail); a chosen invoice is printed again.
  CAISSE::enregistre_ecran("lisfac14", lisfac14::liste_du_mois, "Liste des Factures éditées",
                           CAISSE::GroupeMenu::ventes_journaux);
  CAISSE::enregistre_ecran("lisfac14_recherche", lisfac14::recherche_par_nom);
  // The sales list with its sellers and delivery persons.
  CAISSE::enregistre_ecran("anavent", [] { ui::the<anavent>().show_modal(); }, "Attribution des Livraisons",
                           CAISSE::GroupeMenu::ventes_journaux);
  anavent::modifie_reglement_ticket = [] { X_CAIS_22::modifie_reglement_ticket(); };
  CAISSE::enregistre_ecran("listic", [] { ui::the<listic>().show_modal(); });
  // The cheque remittance slips, reached from the toolbox's fixed entry and its code "/RRMISC/".
  CAISSE::enregistre_ecran("remch", [] { ui::the<remch>().show_modal(); });
  // The detailed sales report: the tools menu's entry, the command "/ETADT/", the favourite
  // "#DETAIL#" and the customer card's follow-up.
  CAISSE::enregistre_ecran("form59", [] { ui::the<form59>().show_modal(); });
  // The journal entries export: a period then the file chooser (the tools menu's entry and
  // "/EXPECCC/"), or a day exported to the remembered file ("/EXPECJJ/").
  // They open no window of their own: the door is asked for their line by name.
  CAISSE::enregistre_ecran("contoool", [] {
    if (droits_ecrans::entree_nom_autorisee("contoool")) contoool::exporte_periode();
  });
  CAISSE::enregistre_ecran("contoool_jour", [] {
    if (droits_ecrans::entree_nom_autorisee("contoool_jour")) contoool::exporte_jour();
  });
  // The purge copies list exports a copy through the journal entries export.
  paradi::exporte_historique = [](const std::string& periode) {
    std::string demande = periode;
    contoool::exporte_historique(demande);
  };
  // The sales history of the article on the article card.
  CAISSE::enregistre_ecran("histoart", [] { ui::the<histoart>().show_modal(); });
  // The programmable monthly tables of the tools menu.
  CAISSE::enregistre_ecran("statmm", [] { ui::the<statmm>().show_modal(); });
  // The ticket control lists, in the mode the toolbox hands over (g.mode_appel 9999 or 9998).
  CAISSE::enregistre_ecran("listic2", [] { ui::the<listic2>().show_modal(); });
  // Screens of the tools menu, by caption and group.
  using CAISSE::GroupeMenu;
  CAISSE::enregistre_ecran("mmaj", [] { ui::the<mmaj>().show_modal(); });
  CAISSE::enregistre_ecran("surtick", [] { ui::the<surtick>().show_modal(); }, "Editions de Caisse",
                           GroupeMenu::clotures);
  // The toolbox's header set-up when switch 160 (graphic ticket) is off.
  CAISSE::enregistre_ecran("Form12", [] { ui::the<Form12>().show_modal(); }, "Parametrage de l'imprimante ticket",
                           GroupeMenu::configuration);
  CAISSE::enregistre_ecran("redirimp", [] { ui::the<redirimp>().show_modal(); }, "Redirection d'imprimantes",
                           GroupeMenu::configuration);
  CAISSE::enregistre_ecran("listpr", [] { ui::the<listpr>().show_modal(); }, "Gestion des Postes Réseau",
                           GroupeMenu::configuration);
  CAISSE::enregistre_ecran("gesress", [] { ui::the<gesress>().show_modal(); },
                           "Connexion du poste au serveur de Caisse", GroupeMenu::configuration);
  CAISSE::enregistre_ecran("lisdoss", [] { ui::the<lisdoss>().show_modal(); }, "Liste des Dossiers",
                           GroupeMenu::maintenance);
  // Also the first-run assistant's page, by its name.
  CAISSE::enregistre_ecran("Form16", [] { ui::the<Form16>().show_modal(); },
                           "Configuration des Monnaies et des taux de TVA", GroupeMenu::configuration);
  // Also the first-run assistant's page, by its name.
  CAISSE::enregistre_ecran("config1", [] { ui::the<config1>().show_modal(); }, "Configuration Générale",
                           GroupeMenu::configuration);
  // Opened from the general configuration page.
  CAISSE::enregistre_ecran("form95", [] { ui::the<form95>().show_modal(); },
                           "Paramètrage de l'entête des documents A4/B5", GroupeMenu::configuration);
  // The peripherals set-up help: the first run's last page and an entry of the tools menu; its
  // cheque companion starts as the validation starts it.
  CAISSE::enregistre_ecran("aide_inst", [] { ui::the<aide_inst>().show_modal(); },
                           "Aide à l'installation des Périphériques", GroupeMenu::configuration);
  // The favourites set-up, for the toolbox's favourite-editing mode.
  CAISSE::enregistre_ecran("genprogg", [] { ui::the<fenetres::genprogg>().show_modal(); });
  demande_cheque::lanceur() = [](const std::string& chemin) {
    const auto& lance = reglement::suites().lance_cheque;
    return lance && lance(chemin);
  };
  sorticais::clavier_numerique = [] { ui::the<clav_num>().show_modal(); };
  formcais1::voisins().demande_sauvegarde_cloture = Module5::demande_sauvegarde_cloture;
  // The till monitor: an entry of the tools menu, and the sales screen's command on the server.
  CAISSE::enregistre_ecran("monica2", [] { ui::the<monica2>().show_modal(); }, "Moniteur de caisse Détaillé",
                           GroupeMenu::rapports_statistiques);
  formcais1::voisins().monica2 = [] { ui::the<monica2>().show_modal(); };
  CAISSE::enregistre_ecran("monica4", [] { ui::the<monica4>().show_modal(); }, "Caisses Règlements",
                           GroupeMenu::rapports_statistiques);
  // The turnover charts: the tools menu's chart entries and "/STATHORR/" set the mode first.
  CAISSE::enregistre_ecran("qzistat", [] { ui::the<qzistat>().show_modal(); });
  CAISSE::enregistre_ecran("calcfondcais", [] { ui::the<calcfondcais>().show_modal(); }, "Calcul du fond de caisse",
                           GroupeMenu::ventes_journaux);
  // The sales by category is shown by the settings program, asked through the mailbox.
  CAISSE::enregistre_ecran("form49", demande_parametrage("4927"), "Etat des ventes par Catégories",
                           GroupeMenu::rapports_statistiques);
  // The settings program's hub: the request "0" serves nothing, so the hub shows.
  CAISSE::enregistre_ecran("quarn1", demande_parametrage("0"));
  // The article card, opened by the toolbox; the key index rebuild after it (and at start-up).
  CAISSE::enregistre_ecran("Form5", [] { ui::the<Form5>().show_modal(); });
  // The article card's test ticket as a page on the tickets' printer, and its kitchen style chooser.
  Form5::impression_billet().page = [] { billlettgg::imprime_billet(); };
  CAISSE::enregistre_ecran("styyl", [] { ui::the<styyl>().show_modal(); });
  // The quick-key distribution mode, asked by the article card's "Rapide" and the toolbox.
  CAISSE::enregistre_ecran("exptcc", [] { ui::the<exptcc>().show_modal(); });
  CAISSE::enregistre_ecran("raprap", [] { ui::the<raprap>().show_modal(); });
  // The article card's labels: quick barcode labels, or shelf labels with the programmable format.
  CAISSE::enregistre_ecran("etiqrapid", [] { ui::the<etiqrapid>().show_modal(); });
  CAISSE::enregistre_ecran("gesplaq", [] { ui::the<gesplaq>().show_modal(); }, "Gestion des Etiquettes Articles",
                           CAISSE::GroupeMenu::articles_stock);
  CAISSE::enregistre_ecran("reindex", [] { ui::the<reindex>().show_modal(); });
  // The quick entry of articles and services, and the standard articles of the business style.
  CAISSE::enregistre_ecran("sairapart", [] { ui::the<sairapart>().show_modal(); });
  CAISSE::enregistre_ecran("saiassist", [] { ui::the<saiassist>().show_modal(); });
  formcais1::voisins().reindex = [] {
    reindex::index_ecrit() = false;
    ui::the<reindex>().show_modal();
    return reindex::index_ecrit();
  };
  // The file checks of the toolbox's maintenance group (server post).
  CAISSE::enregistre_ecran("verif_i", [] { ui::the<verif_i>().show_modal(); });
  CAISSE::enregistre_ecran("menuexp", [] { ui::the<menuexp>().show_modal(); });
  // The article card's neighbours: categories, card type, article grid, stock movements.
  CAISSE::enregistre_ecran("ficateg", [] { ui::the<ficateg>().show_modal(); });
  // The toolbox's composed codes: the chooser, then the composed-article editor.
  CAISSE::enregistre_ecran("creartico", [] { ui::the<creartico>().show_modal(); });
  CAISSE::enregistre_ecran("artico", [] { ui::the<artico>().show_modal(); });
  CAISSE::enregistre_ecran("change_typ", [] { ui::the<change_typ>().show_modal(); });
  CAISSE::enregistre_ecran("ch_arti", [] { ui::the<ch_arti>().show_modal(); });
  // The article picker (sales screen, article card, stock exits) and the family chooser.
  CAISSE::enregistre_ecran("lit_art", [] { ui::the<lit_art>().show_modal(); });
  CAISSE::enregistre_ecran("ch_fam", [] { ui::the<ch_fam>().show_modal(); });
  CAISSE::enregistre_ecran("lisar2", [] { ui::the<lisar2>().show_modal(); });
  // The article grid's zone values, and the article selection of the label screens.
  CAISSE::enregistre_ecran("crirap", [] { ui::the<crirap>().show_modal(); });
  CAISSE::enregistre_ecran("edicbchoix", [] { ui::the<edicbchoix>().show_modal(); });
  CAISSE::enregistre_ecran("form29", [] { ui::the<form29>().show_modal(); });
  CAISSE::enregistre_ecran("parame", [] { ui::the<parame>().show_modal(); });
  CAISSE::enregistre_ecran("ini_tt", [] { ui::the<ini_tt>().show_modal(); });
  CAISSE::enregistre_ecran("imporexpor", [] { ui::the<imporexpor>().show_modal(); }, "Imports / Exports",
                           CAISSE::GroupeMenu::articles_stock);
  CAISSE::enregistre_ecran("detamouv", [] { ui::the<detamouv>().show_modal(); });
  // The card's stock exit asks its reason and quantity; the inventories list is shown by name
  // by the inventory menu, not from a till menu.
  CAISSE::enregistre_ecran("sortis", [] { ui::the<sortis>().show_modal(); });
  CAISSE::enregistre_ecran("mouvstk", [] { ui::the<mouvstk>().show_modal(); });
  // Goods receipts: the tools menu, the article and stock menu (choice 3), "=ACCRECPP/".
  CAISSE::enregistre_ecran("entsto", [] { ui::the<entsto>().show_modal(); }, "Réception de Marchandises",
                           CAISSE::GroupeMenu::articles_stock);
  CAISSE::enregistre_ecran("lit_fou", [] { ui::the<lit_fou>().show_modal(); });
  CAISSE::enregistre_ecran("comfou", [] { ui::the<comfou>().show_modal(); });
  CAISSE::enregistre_ecran("selfict", [] { ui::the<selfict>().show_modal(); });
  CAISSE::enregistre_ecran("Form6", [] { ui::the<Form6>().show_modal(); });
  CAISSE::enregistre_ecran("tarspe", [] { ui::the<tarspe>().show_modal(); });
  // Credit notes and overpayments: their settings in the tools menu, the numbered credit note of
  // the overpayment choice.
  CAISSE::enregistre_ecran("ticketr", [] { ui::the<ticketr>().show_modal(); }, "Gestion des Avoirs / trop percu",
                           GroupeMenu::clients);
  CAISSE::enregistre_ecran("editavoo", [] { ui::the<editavoo>().show_modal(); });
  // The users list, behind right 20 or the technical password.
  CAISSE::enregistre_ecran("ch_utils2", ch_utils2::ouvre, "Gestion des Utilisateurs", GroupeMenu::configuration);
  ch_mon::avoir_numerote() = [](const std::string& montant) {
    if (!avoir_mod::cree_numero_avoir(montant)) return false;
    avoir_mod::imprime_avoir();
    return true;
  };
}

}  // namespace demarrage
