// The function-bar commands of the sales screen: the command code of a function key (its tag)
// names the action, dialog or companion program to run; unknown codes go to the module
// dispatchers. The first bar's nine buttons act by their index and the till's mode.
#include <string>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/datafile_records.h"
#include "common/framework/form97.h"
#include "common/stores/CAISSE.h"
#include "common/stores/m_switchi.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/sys/sys.h"
#include "till/held_tickets/ecran_modules.h"
#include "till/held_tickets/fidelite_immediate.h"
#include "till/sales_screen/multiccc.h"
#include "till/payment/reglement.h"
#include "till/sale_entry/vente.h"
#include "till/sales_screen/formcais1.h"
#include "till/ticket/courant.h"

namespace {

using boite_message::message;

}  // namespace

formcais1::Voisins& formcais1::voisins() {
  static Voisins v{
      fidelite_immediate::verifie_si_fidelite_immediate,
      [] { reglement::suites().multi_regl(); },
      [] { return ui::the<formcais1>().ajoute_liste_pressing(); },
      [] { ui::the<formcais1>().imprime_pressing_auto(); },
      [] { return ui::the<formcais1>().ajoute_liste_commande(); },
      [] { ui::the<formcais1>().fin_de_commande(); },
      ecran_modules::annulation_commande_annulation,
      [] { reglement::suites().imprime_spool_cuisine(); },
      [] { ui::the<formcais1>().appel_liste_commandes(); },
      [] { ui::the<formcais1>().apelle_autres_modules(); },
      [] { ui::the<formcais1>().apelle_autres_modules_libres(); },
      [] { ui::the<formcais1>().change_util_rapide(); },
      [] {
        if (auto& a = vente::relais().affiche_remise) a();
      },
      [] {},  // customer detach: the payment's customer step
      [] {
        if (auto& v = vente::relais().valide_le_client) v();
      },
      [] {},  // customer choice: the customer step
      [] { ui::the<formcais1>().imprime_ticket_prov(); },
      [] { ui::the<formcais1>().imprime_x_caisse(); },
      [] {},  // ticket note: the notes step
      [] { ui::the<formcais1>().appel_agenda(); },
      [] { ui::the<formcais1>().appel_abon(); },
      [] { ui::the<formcais1>().appel_ephemeride(); },
      [] { ui::the<formcais1>().appel_evenement(); },
      [] { ui::the<formcais1>().appel_menu_devis(); },
      [] { ui::the<formcais1>().ouvre_tic_pressing(); },
      [] {},  // deposits list: the dry-cleaning step
      [] { ui::the<formcais1>().recupere_ticket_attente(); },
      [] {},  // closure backup request: the day closure step
      [] {},  // detailed till monitor: the day closure step
      // A help address not set, or a browser that cannot start, is told rather than nothing done.
      [] {
        const CAISSE::Lancement r = CAISSE::ouvre_aide_en_ligne(g.texte_travail);
        if (!r.ok) message(r.message);
      },
      [] {},  // customer picker: the customer step
      [] {},  // restaurant tables: the restaurant step
      [] {},  // discount buttons: the line comments step
      [] {},  // order line details: the line comments step
      [] { multiccc::affiche_multiccc(ui::the<formcais1>()); },
      // Article index rebuild: the maintenance step. It clears the request it was given, as
      // the rebuild screen does, so that no later message shows it as its hint.
      [] {
        g.champ_recherche.clear();
        return true;
      },
      // A companion outside the system, maybe absent: the till goes on either way.
      [](const std::string& programme, bool) { return sys::start_program(programme, {}, g.chemin_programme) > 0; },
  };
  return v;
}

// ---- Function keys ------------------------------------------------------------------------------

void formcais1::bt_prog2_DblClick() { message("Merci de ne pas cliquer deux fois sur les boutons !"); }

void formcais1::bt_prog2_Click(int i) {
  plusieurs_cartes = 0;
  Voisins& v = voisins();
  std::string code = bt_prog2.exists(i) ? txt::trim(bt_prog2[i].tag()) : "";
  if (i == 70 && code.empty()) code = "/NVLISTIK/";
  const std::string cle = lj_prog2.exists(i) ? txt::trim(lj_prog2[i].caption()) : "";
  const bool serveur = g.num_poste == 0;
  auto menu_stock = [this](const char* choix) {
    g.texte_travail = choix;
    menu_articles_stock();
  };

  if (code == "/REMGEN  /") {
    const double valeur = txt::val(txt::left(cle, txt::len(cle) - 1));
    if (valeur == 100) {
      ticket::courant().marque_gratuit(!ticket::courant().gratuit());
    } else {
      g.remise_client = valeur;
      v.affiche_remise();
    }
  } else if (code == "/CHTICONN/") {
    lab_no_ticket_Click();
  } else if (code == "/APLPLAPP/") {
    v.gere_tables_resto();
  } else if (code == "/TICPRROV/") {
    v.imprime_ticket_prov();
  } else if (code == "/ANUCIOSS/") {
    cuisino.set_caption("Cuisine NON");
    montre_marque(cuisino, !cuisino.visible());
  } else if (code == "/NIMPTIKC/" || code == "/NVDERTIC/") {
    imprime_ticket_sans_reglement();
  } else if (code == "/TMONIT1/" && serveur) {
    if (affiche_ticket_en_cours() != 0) return;
    if (CAISSE::ouvre_fichier_local()) CAISSE::ecrit_parametre_local(195, "#MONICA#");
    v.lance_programme("tolv04", false);
  } else if (code == "/TMONIT2/" && serveur) {
    if (affiche_ticket_en_cours() != 0) return;
    v.monica2();
  } else if (code == "/TXTPPRG/") {
    for (unsigned char c : cle) {
      if (c <= 32) continue;
      int k = c;
      form_key_press(k);
    }
  } else if (code == "/CHGUTILA/") {
    g.texte_travail = cle;
    v.change_util_rapide();
  } else if (code == "/FCREGCA0/" || code == "/FCREGCA1/" || code == "/FCREGCA2/" || code == "/FCREGCA3/") {
    bt_regl_Click(code[8] - '0');
  } else if (code == "/TEAMVIE/") {
    message("Confirmez le lancement de la télémaintenance, si vous êtes en ligne avec un technicien ?", 4);
    if (g.msg_reponse == 6) v.lance_programme("tolv08", true);
  } else if (code == "/TCHFONCC/") {
    select_fonction();
  } else if (code == "/SORTFINE/") {
    quitte_caisse();
  } else if (code == "/ATTMISE/") {
    met_en_attente();
  } else if (code == "/ATTRECP/") {
    rappelle_ticket_attente();
  } else if (code == "/NVDEMFAC/") {
    bascule_mode_facture();
  } else if (code == "/NVACLIEN/") {
    v.choisit_client();
  } else if (code == "/NVLSFACT/") {
    choisit_article_liste();
  } else if (code == "/NVMEARTI/") {
    menu_stock("");
  } else if (code == "/STO-ENT/") {
    menu_stock("#JRAPP*7");
  } else if (code == "/STO-SOR/") {
    menu_stock("#JRAPP*6");
  } else if (code == "/STO-SRR/") {
    menu_stock("#JRAPP*5");
  } else if (code == "/STO-ERR/") {
    menu_stock("#JRAPP*3");
  } else if (code == "/NVEDIXZZ/") {
    v.imprime_x_caisse();
  } else if (code == "/NVCLICRE/") {
    Command3D2_Click(4);
  } else if (code == "/NVCLIREG/") {
    Image3_Click();
  } else if (code == "/NVOUTILS/") {
    ouvre_boite_outils();
  } else if (code == "/NVCOMMNN/") {
    v.saisie_note_99();
  } else if (code == "/NVAGENDA/") {
    v.appel_agenda();
  } else if (code == "/NVSAUVEG/") {
    lance_sauvegarde();
  } else if (code == "/NVEDICAI/") {
    consulte_x_jour();
  } else if (code == "/NVOUVTIR/") {
    ouvre_tiroir();
  } else if (code == "/NVCHUTIL/") {
    change_utilisateur();
  } else if (code == "/NVREEMIS/") {
    ouvre_gestion_remises();
  } else if (code == "/NVLISTIK/") {
    g.texte_travail = "\\DERNTIC\\";
    v.apelle_autres_modules();
  } else if (code == "/ETABONMM/") {
    v.appel_abon();
  } else if (code == "/EPHEMERI/") {
    v.appel_ephemeride();
  } else if (code == "/SVCLEAU/") {
    if (affiche_ticket_en_cours() != 0) return;
    v.demande_sauvegarde_cloture();
  } else if (code == "/EVENEMNN/") {
    v.appel_evenement();
  } else if (code == "/NVAIDLIG/") {
    g.texte_travail = "00001";
    v.aide_en_ligne();
  } else if (code == "/MODITARR/") {
    const std::string nom = li_prog2.exists(i) ? li_prog2[i].caption() : "";
    const int position = txt::instr(g.liste_tarifs, "#" + txt::pad_right(txt::left(nom, 11), 11));
    if (position == 0) return;
    g.valeur_travail = position;
    g.texte_travail = "#CHHTT44";
    chtarif_Click();
  } else if (code == "/RECHCLI/") {
    choisit_client_recherche();
  } else if (code == "/ANNUCLI/") {
    v.annule_le_client();
  } else {
    g.texte_travail = code;
    if (txt::starts_with(code, "=")) v.apelle_autres_modules_libres();
    else v.apelle_autres_modules();
  }
}

// "/RECHCLI/": the customer picker; its answer holds the customer number from character 82.
void formcais1::choisit_client_recherche() {
  g.texte_travail = "#ACC#DIR#145#";
  voisins().lit_cli();
  const std::string reponse = g.texte_travail;
  if (txt::trim(reponse).empty()) return;
  const auto n = static_cast<int32_t>(txt::val(txt::mid(reponse, 82)));
  // A number outside the file selects nothing rather than a record past its end.
  if (n < 1 || n > GES_CLI::nombre_clients()) return;
  g.nb_clients = n;
  vente::attache_client(n);
}

// ---- First bar ----------------------------------------------------------------------------------

void formcais1::bt_prog_Click(int index) {
  Voisins& v = voisins();
  const bool location = g.mode_location == 1;
  const bool attente = m_switchi::lit_switch(201) != 0;
  switch (index) {
    case 0:
      if (location) appel_carnet_loca();
      else v.appel_menu_devis();
      break;
    case 1:
      if (attente) met_en_attente();
      else if (location) appel_loca_carn();
      else v.ouvre_tic_pressing();
      break;
    case 2:
      if (attente) {
        rappelle_ticket_attente();
      } else if (location) {
        appel_loca_rese();
      } else {
        // The collection hands a ticket over: none may be in progress.
        if (affiche_ticket_en_cours() == -1) break;
        g.texte_travail.clear();
        v.pressing();
        if (g.texte_travail == "OK-TRANS") v.recupere_ticket_attente();
        ticket::courant().signale_attente(false);
      }
      break;
    case 3: v.gere_bouton_remises(); break;
    case 4: Image4_Click(); break;
    case 5: v.choisit_client(); break;
    case 6: imprime_ticket_sans_reglement(); break;
    case 7: v.gere_tables_resto(); break;
    case 8:
      if (m_switchi::lit_switch(208) != 0 && g.mode_ecran_large == 0) {
        g.decalage_page_touches = g.decalage_page_touches == 0 ? 24 : 0;
        vente::charge_mt();
      } else if (m_switchi::lit_switch(204) != 0) {
        v.imprime_ticket_prov();
      } else {
        v.detail_ligne_commande();
      }
      break;
    default: break;
  }
}
