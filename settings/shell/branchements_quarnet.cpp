#include "settings/shell/branchements_quarnet.h"

#include "common/dialogs/ch_date.h"
#include "common/dialogs/ch_perio.h"
#include "common/framework/form97.h"
#include "common/integrity/Modclclry.h"
#include "common/peripherals/ports_serie.h"
#include "common/session/CAISSE_session.h"
#include "common/session/ecran_absent.h"
#include "common/startup/demarrage.h"
#include "common/stores/reparation.h"
#include "common/users/droits_ecrans.h"
#include "platform/ui/ui.h"
#include "settings/boutons_images/remplacebout.h"
#include "settings/boutons_images/techni01.h"
#include "settings/codes_barres/cretcpo.h"
#include "settings/codes_barres/paradi_cbar.h"
#include "settings/commun/quarn100.h"
#include "common/framework/sortie_echap.h"
#include "settings/options/quarn2.h"
#include "settings/options/quarn21.h"
#include "settings/loyalty/gerefidel.h"
#include "settings/options/quarn3.h"
#include "settings/options/quarn4.h"
#include "settings/options/quarn41.h"
#include "settings/options/quarn48.h"
#include "settings/options/quarn5.h"
#include "settings/buttons/selgabon.h"
#include "settings/commun/quarn100.h"
#include "settings/options/parmod.h"
#include "settings/options/quarn211.h"
#include "settings/options/quarn3.h"
#include "settings/options/quarn4.h"
#include "settings/options/quarn55.h"
#include "settings/options/quarn7.h"
#include "settings/imports/CCFOU.h"
#include "settings/imports/Form15.h"
#include "settings/imports/Form25.h"
#include "settings/imports/modmulti.h"
#include "settings/imports/multitari.h"
#include "settings/imports/purgart1.h"
#include "settings/imports/quarn8.h"
#include "settings/imports/uti001.h"
#include "settings/mailings/maiill2.h"
#include "settings/sales_statistics/form269.h"
#include "settings/sales_statistics/form9.h"
#include "settings/sales_statistics/sstat2.h"
#include "settings/statistiques/budget.h"
#include "settings/sales_statistics/form69.h"
#include "settings/sales_statistics/formbi49.h"
#include "settings/sales_statistics/statjour.h"
#include "settings/statistiques/statvend.h"
#include "settings/statistiques/recacli.h"
#include "settings/statistiques/statcli.h"
#include "settings/statistiques/sttmoy.h"
#include "settings/statistiques/visu_ann_cde.h"
#include "settings/stock/form149.h"
#include "settings/stock/form19.h"
#include "settings/stock/menu_invv.h"
#include "settings/stock/stclass.h"
#include "settings/stock/stock_expp.h"
#include "common/articles/Form6.h"
#include "settings/staff_planning/conffmmoi.h"
#include "settings/staff_planning/conffonc.h"
#include "settings/staff_planning/gescaisclo.h"
#include "settings/technique/casstech.h"
#include "settings/shell/cre_bible.h"
#include "settings/shell/quarnon.h"
#include "settings/staff_planning/gperso.h"
#include "settings/staff_planning/gperso2.h"
#include "settings/parametres/paradi100.h"
#include "settings/restaurant/gesplan.h"
#include "settings/restaurant/gesplan2.h"
#include "settings/restaurant/paradiw.h"
#include "settings/restaurant/plan_salle.h"
#include "settings/restaurant/quarn6.h"
#include "settings/shell/quarn1_routes.h"
#include "settings/touches_fonction/modi_rrr.h"
#include "settings/touches_fonction/tc_prog.h"
#include "settings/tickets/edibons.h"
#include "settings/tickets/ggbillet.h"
#include "common/articles/lit_art.h"
#include "common/articles/lit_fou.h"
#include "common/articles/ch_fam.h"
#include "common/articles/lisar2.h"
#include "common/maintenance/Module5.h"
#include "common/customers/edicli2.h"
#include "common/reports/form49.h"
#include "common/orders/comman_enc.h"
#include "common/reports/ch_mois.h"
#include "common/maintenance/sel_typr.h"
#include "common/restaurant/styyl.h"
#include "common/vouchers/bonctypf.h"

namespace quarnet {

void branche_services() {
  ports_serie::branche();
  CAISSE::services_session().ferme_fichiers = [] {
    quarn100::fichier_inventaire().close();
    demarrage::ferme_fichiers();
  };
  // A screen of a later version tells the person so; the route then goes on.
  CAISSE::ecran_absent() = [](const std::string&) { boite_message::message(CAISSE::texte_module_indisponible); };
  Modclclry::regle_avertissement([](const std::string& texte) { boite_message::message(texte); });
  regle_signale_reparation([](const std::string& texte) { boite_message::message(texte); });
  Module5::poste_dans_procedures() = false;
  // Escape leaves every screen by its own way out.
  sortie_echap::installe();
  // Each screen that declares a right asks it at its door, whatever route shows it.
  droits_ecrans::installe(droits_ecrans::Programme::quarnet);

  CAISSE::enregistre_ecran("form97", [] { ui::the<form97>().show_modal(); });
  CAISSE::enregistre_ecran("ch_date", [] { ui::the<ch_date>().show_modal(); });
  CAISSE::enregistre_ecran("ch_perio", [] { ui::the<ch_perio>().show_modal(); });
  CAISSE::enregistre_ecran("ch_mois", [] { ui::the<ch_mois>().show_modal(); });
  // The hub's "Outils" and the technical settings behind it.
  CAISSE::enregistre_ecran("quarn8", [] { ui::the<quarn8>().show_modal(); });
  CAISSE::enregistre_ecran("casstech", [] { ui::the<casstech>().show_modal(); });
  // The tools' shop-export conversion; the article import of request 4920 and the option pages.
  CAISSE::enregistre_ecran("uti001", [] { ui::the<uti001>().show_modal(); });
  CAISSE::enregistre_ecran("Form15", [] { ui::the<Form15>().show_modal(); });
  // Request 4919: the supplier file, and its supplier picker.
  CAISSE::enregistre_ecran("CCFOU", [] { ui::the<CCFOU>().show_modal(); });
  CAISSE::enregistre_ecran("lit_fou", [] { ui::the<lit_fou>().show_modal(); });
  // Request 4921: the customer import.
  CAISSE::enregistre_ecran("Form25", [] { ui::the<Form25>().show_modal(); });
  CAISSE::enregistre_ecran("remplacebout", [] { ui::the<remplacebout>().show_modal(); });
  // Request 1: the personal button pictures.
  CAISSE::enregistre_ecran("techni01", [] { ui::the<techni01>().show_modal(); });
  // Requests 4927, 5860 and 51471.
  CAISSE::enregistre_ecran("form49", [] { ui::the<form49>().show_modal(); });
  CAISSE::enregistre_ecran("comman_enc", [] { ui::the<comman_enc>().show_modal(); });
  CAISSE::enregistre_ecran("bonctypf", [] { ui::the<bonctypf>().show_modal(); });
  CAISSE::enregistre_ecran("edibons", [] { ui::the<tickets::edibons>().show_modal(); });
  // Option pages: 1013 and the hub's "Affichage et fonctionnement de la caisse" and "Tickets".
  CAISSE::enregistre_ecran("quarn7", [] { ui::the<quarn7>().show_modal(); });
  CAISSE::enregistre_ecran("quarn3", [] { ui::the<quarn3>().show_modal(); });
  CAISSE::enregistre_ecran("quarn4", [] { ui::the<quarn4>().show_modal(); });
  // The hub's "Comptes Clients, Crédits,...", "Touches et claviers", "Factures", "Edition des 'X'
  // et 'Z'" and "Gestion des Utilisateurs".
  CAISSE::enregistre_ecran("quarn2", [] { ui::the<quarn2>().show_modal(); });
  CAISSE::enregistre_ecran("quarn5", [] { ui::the<quarn5>().show_modal(); });
  CAISSE::enregistre_ecran("quarn41", [] { ui::the<quarn41>().show_modal(); });
  CAISSE::enregistre_ecran("quarn48", [] { ui::the<quarn48>().show_modal(); });
  CAISSE::enregistre_ecran("quarn21", [] { ui::the<quarn21>().show_modal(); });
  // The hub's "Cree Bible", and request 5925.
  CAISSE::enregistre_ecran("cre_bible", [] { ui::the<cre_bible>().show_modal(); });
  CAISSE::enregistre_ecran("quarnon", [] { ui::the<quarnon>().show_modal(); });
  // Requests 4914 and 4912: the barcode settings and the macro keys.
  CAISSE::enregistre_ecran("paradi_cbar", [] { ui::the<paradi_cbar>().show_modal(); });
  CAISSE::enregistre_ecran("cretcpo", [] { ui::the<cretcpo>().show_modal(); });
  // Request 2266 (the tab in g.rg_onglet) and the hub's specific options with switch 98.
  CAISSE::enregistre_ecran("paradi100", [] { ui::the<paradi100>().show_modal(); });
  // The function keys (request 6061 and the hub's "Boutons") and the payment keys (2259), whose
  // payment modes come from the chooser in its settings form.
  CAISSE::enregistre_ecran("tc_prog", [] { ui::the<touches_fonction::tc_prog>().show_modal(); });
  CAISSE::enregistre_ecran("modi_rrr", [] { ui::the<touches_fonction::modi_rrr>().show_modal(); });
  CAISSE::enregistre_ecran("sel_typr", [] {
    sel_typr::version_reglages = true;
    ui::the<sel_typr>().show_modal();
  });
  // The hub's "Articles Stocks" and specific-options tile; the menu's preparation tickets, their
  // components editor and the analytic buttons.
  CAISSE::enregistre_ecran("quarn55", [] { ui::the<quarn55>().show_modal(); });
  CAISSE::enregistre_ecran("parmod", [] { ui::the<parmod>().show_modal(); });
  CAISSE::enregistre_ecran("quarn211", [] { ui::the<quarn211>().show_modal(); });
  CAISSE::enregistre_ecran("selgabon", [] { ui::the<selgabon>().show_modal(); });
  CAISSE::enregistre_ecran("styyl", [] { ui::the<styyl>().show_modal(); });
  // The room-plan editors: request 211 and the restaurant kit's "Tables".
  // Request 1012 writes the standard plan only over a plan without objects.
  CAISSE::enregistre_ecran("gesplan", [] { ui::the<gesplan>().show_modal(); });
  CAISSE::enregistre_ecran("gesplan2", [] { ui::the<gesplan2>().show_modal(); });
  // The restaurant kit page: request 1012 and code 2 of the specific options.
  CAISSE::enregistre_ecran("quarn6", [] { ui::the<quarn6>().show_modal(); });
  // The orders, deliveries, Multi-Pass and tablet settings: request 2256 (its tab in
  // g.rg_onglet) and codes 5 and 9 of the specific options.
  CAISSE::enregistre_ecran("paradiw", [] { ui::the<paradiw>().show_modal(); });
  quarn1_routes::cree_plan_standard() = [] {
    if (plan_salle::cree_standard_si_vide()) return true;
    boite_message::message("Le plan de salle standard n'a pas pu être créé : " + plan_salle::erreur() + ".");
    return false;
  };
  // Request 49, shown again while it leaves "#RETOUR#".
  CAISSE::enregistre_ecran("ggbillet", [] { ui::the<tickets::ggbillet>().show_modal(); });
  // Request 256, and the article picker of its gift card.
  CAISSE::enregistre_ecran("gerefidel", [] { ui::the<gerefidel>().show_modal(); });
  CAISSE::enregistre_ecran("lit_art", [] { ui::the<lit_art>().show_modal(); });
  // Requests 10 and 11: the mailing print, and the customer selection behind its "Recherc.".
  CAISSE::enregistre_ecran("maiill2", [] { ui::the<maiill2>().show_modal(); });
  CAISSE::enregistre_ecran("edicli2", [] { ui::the<edicli2>().show_modal(); });
  CAISSE::enregistre_ecran("recacli", [] { ui::the<recacli>().show_modal(); });
  // Requests 3169 and 4913: the average basket and the financial analysis.
  CAISSE::enregistre_ecran("sttmoy", [] { ui::the<sttmoy>().show_modal(); });
  CAISSE::enregistre_ecran("budget", [] { ui::the<budget>().show_modal(); });
  // Requests 4916 and 4917: the customer statistics, by customer or by postal code.
  CAISSE::enregistre_ecran("statcli", [] { ui::the<statcli>().show_modal(); });
  CAISSE::enregistre_ecran("visu_ann_cde", [] { ui::the<visu_ann_cde>().show_modal(); });
  // Requests 4923, 4924 and 4918: the hourly statistics, the sales hit parade and the turnover
  // comparisons.
  CAISSE::enregistre_ecran("form269", [] { ui::the<form269>().show_modal(); });
  CAISSE::enregistre_ecran("form9", [] { ui::the<form9>().show_modal(); });
  // Request 8112: the stock of the day, in the inventory screen.
  CAISSE::enregistre_ecran("form19", [] { ui::the<form19>().show_modal(); });
  // Request 8111: the inventory menu, and the inventories list behind its "Liste".
  CAISSE::enregistre_ecran("menu_invv", [] { ui::the<menu_invv>().show_modal(); });
  CAISSE::enregistre_ecran("Form6", [] { ui::the<Form6>().show_modal(); });
  CAISSE::enregistre_ecran("sstat2", [] { ui::the<sstat2>().show_modal(); });
  // Request 5928 and the hub's "Personel": the staff planning.
  CAISSE::enregistre_ecran("gperso", [] { ui::the<gperso>().show_modal(); });
  CAISSE::enregistre_ecran("gperso2", [] { ui::the<gperso2>().show_modal(); });
  // Request 19: the purge of articles; 4928: the tariff codes.
  CAISSE::enregistre_ecran("purgart1", [] { ui::the<purgart1>().show_modal(); });
  CAISSE::enregistre_ecran("multitari", [] { ui::the<multitari>().show_modal(); });
  // 6321: the tariff prices of the selection, its article list and family chooser.
  CAISSE::enregistre_ecran("modmulti", [] { ui::the<modmulti>().show_modal(); });
  CAISSE::enregistre_ecran("lisar2", [] { ui::the<lisar2>().show_modal(); });
  CAISSE::enregistre_ecran("ch_fam", [] { ui::the<ch_fam>().show_modal(); });
  // Requests 4724, 5954, 5444 and 5445: the protected journals, read only.
  CAISSE::enregistre_ecran("conffonc", [] { ui::the<conffonc>().show_modal(); });
  CAISSE::enregistre_ecran("gescaisclo", [] { ui::the<gescaisclo>().show_modal(); });
  CAISSE::enregistre_ecran("conffmmoi", [] { ui::the<conffmmoi>().show_modal(); });
  CAISSE::enregistre_ecran("form149", [] { ui::the<form149>().show_modal(); });
  // Request 4925 and the menu's "Stock" and "Variat".
  CAISSE::enregistre_ecran("stclass", [] { ui::the<stclass>().show_modal(); });
  // Request 62114: the day comparison.
  CAISSE::enregistre_ecran("statjour", [] { ui::the<statjour>().show_modal(); });
  // Request 4926: the deliveries recap.
  CAISSE::enregistre_ecran("form69", [] { ui::the<form69>().show_modal(); });
  // Request 3258: the ticketing coherence check.
  CAISSE::enregistre_ecran("formbi49", [] { ui::the<formbi49>().show_modal(); });
  // Request 4915, after its month chooser: the seller statistics.
  CAISSE::enregistre_ecran("statvend", [] { ui::the<statvend>().show_modal(); });
  // Request 4929: the remote-stock export.
  CAISSE::enregistre_ecran("stock_expp", [] { ui::the<stock_expp>().show_modal(); });
}

}  // namespace quarnet
