#include "settings/shell/branchements_quarnet.h"

#include "common/dialogs/ch_date.h"
#include "common/dialogs/ch_perio.h"
#include "common/framework/form97.h"
#include "common/integrity/Modclclry.h"
#include "common/session/CAISSE_session.h"
#include "common/session/ecran_absent.h"
#include "common/startup/demarrage.h"
#include "common/stores/reparation.h"
#include "platform/ui/ui.h"
#include "settings/commun/quarn100.h"
#include "settings/loyalty/gerefidel.h"
#include "settings/options/quarn3.h"
#include "settings/options/quarn4.h"
#include "settings/options/quarn7.h"
#include "till/article_catalogue/lit_art.h"
#include "till/day_closure/Module5.h"
#include "till/day_closure/form49.h"
#include "till/held_tickets/comman_enc.h"
#include "till/journals/ch_mois.h"
#include "till/vouchers/bonctypf.h"
#include "till/vouchers/edibons.h"

namespace quarnet {

void branche_services() {
  CAISSE::services_session().ferme_fichiers = [] {
    quarn100::fichier_inventaire().close();
    demarrage::ferme_fichiers();
  };
  // A screen of a later version tells the person so; the route then goes on.
  CAISSE::ecran_absent() = [](const std::string&) { boite_message::message(CAISSE::texte_module_indisponible); };
  Modclclry::regle_avertissement([](const std::string& texte) { boite_message::message(texte); });
  regle_signale_reparation([](const std::string& texte) { boite_message::message(texte); });
  Module5::poste_dans_procedures() = false;

  CAISSE::enregistre_ecran("form97", [] { ui::the<form97>().show_modal(); });
  CAISSE::enregistre_ecran("ch_date", [] { ui::the<ch_date>().show_modal(); });
  CAISSE::enregistre_ecran("ch_perio", [] { ui::the<ch_perio>().show_modal(); });
  CAISSE::enregistre_ecran("ch_mois", [] { ui::the<ch_mois>().show_modal(); });
  // Requests 4927, 5860, 51471 and 51472.
  CAISSE::enregistre_ecran("form49", [] { ui::the<form49>().show_modal(); });
  CAISSE::enregistre_ecran("comman_enc", [] { ui::the<comman_enc>().show_modal(); });
  CAISSE::enregistre_ecran("bonctypf", [] { ui::the<bonctypf>().show_modal(); });
  CAISSE::enregistre_ecran("edibons", [] { ui::the<fenetres::edibons>().show_modal(); });
  // Option pages: 1013 and the hub's "Affichage et fonctionnement de la caisse" and "Tickets".
  CAISSE::enregistre_ecran("quarn7", [] { ui::the<quarn7>().show_modal(); });
  CAISSE::enregistre_ecran("quarn3", [] { ui::the<quarn3>().show_modal(); });
  CAISSE::enregistre_ecran("quarn4", [] { ui::the<quarn4>().show_modal(); });
  // Request 256, and the article picker of its gift card.
  CAISSE::enregistre_ecran("gerefidel", [] { ui::the<gerefidel>().show_modal(); });
  CAISSE::enregistre_ecran("lit_art", [] { ui::the<lit_art>().show_modal(); });
}

}  // namespace quarnet
