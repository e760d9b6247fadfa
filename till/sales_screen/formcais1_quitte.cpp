// Leaving the till from its sales screen: held tickets first, an open ticket refused, the
// version history, the exit dialog, the per-post version record, the update reminder, the
// power-cut journal's compaction and, once a day on the server, the automatic backup.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "common/base/etape.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/framework/form97.h"
#include "common/posts/fin_programme.h"
#include "common/posts/historique_versions.h"
#include "common/posts/sortilog.h"
#include "common/session/CAISSE_session.h"
#include "common/startup/CAISSE_demarrage.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "till/sales_screen/formcais1.h"

namespace {

constexpr const char* kDemandeSauvegarde = "Vaultra.ini";
constexpr int kVersionPoste = 2600;
constexpr int kIndexFactures = 1400;
constexpr int kDerniereSauvegarde = 2300;
constexpr int kSansSauvegardeAuto = 40;  // per-post record: "#NAS#"

using etapes::etape;

using boite_message::message;

// True when the exit ends the program; false when the till goes on.
bool dialogue_sortie(formcais1& f) {
  for (;;) {
    // Closed without a choice, the dialog keeps the till open.
    g.texte_travail = "#NSS#";
    ui::the<sortilog>().show_modal();
    const std::string r = g.texte_travail;
    if (r == "#NSS#") {
      g.texte_travail.clear();
      return false;
    }
    if (r == "#SAV#") {
      f.lance_sauvegarde();
      return false;
    }
    if (r == "#EDZ#") {
      f.consulte_x_jour();
      continue;
    }
    return true;
  }
}

std::string dossier_donnees() {
  if (!g.chemin_donnees.empty()) return g.chemin_donnees;
  std::error_code ec;
  return std::filesystem::current_path(ec).string() + "/";
}

bool ecrit_demande_sauvegarde() {
  std::ofstream out(recfile::resolve(fichier_programme(kDemandeSauvegarde)), std::ios::binary | std::ios::trunc);
  out << "#DIR#" << dossier_donnees() << "\r\n";
  out.close();
  return static_cast<bool>(out);
}

void ferme_fichiers() {
  etape([] {
    if (auto& ferme = CAISSE::services_session().ferme_fichiers) ferme();
  });
}

}  // namespace

// The automatic backup of the day, started from the server once a day. Record 2300 is written
// before the tool starts so that other posts leaving meanwhile start none; a start that fails
// puts it back, so that the next exit tries again.
void formcais1::sauvegarde_quotidienne() {
  std::string r40;
  etape([&] {
    CAISSE::ouvre_fichier_local();
    r40 = CAISSE::lit_parametre_local(kSansSauvegardeAuto);
  });
  if (g.mode_programmeur == -1) r40 = "#NAS#";
  if (txt::trim(r40) == "#NAS#" || g.num_poste != 0) return;
  const std::string avant = CAIS_INI::lit_parametre(kDerniereSauvegarde);
  const std::string aujourdhui = dates::today();
  if (txt::left(avant, 10) == aujourdhui) return;
  if (!CAIS_INI::ecrit_parametre(kDerniereSauvegarde, aujourdhui)) return;
  ferme_fichiers();
  auto& lance = formcais1::voisins_actions().lance_sauvegarde_quotidienne;
  const bool demarre = ecrit_demande_sauvegarde() && lance && lance();
  if (demarre) return;
  etape([&] { CAIS_INI::ecrit_parametre(kDerniereSauvegarde, avant); });
  message("La sauvegarde automatique du jour n'a pas pu être démarrée (programme tolv07) : elle sera "
          "proposée de nouveau à la prochaine sortie de la caisse.");
}

// The window's close box (Alt+F4) asks the exit the "Sortie" key asks. Confirmed, this very unload
// ends the screen: the program's own unload of it is refused while this one runs, and a close
// refused here would be asked again as the program ends, opening the exit dialog once more.
void formcais1::query_unload(int& cancel, int mode) {
  if (mode != ui::vbFormControlMenu) return;
  quitte_caisse();
  cancel = fin_programme::demande() ? 0 : 1;
}

void formcais1::quitte_caisse() {
  etape([] { CAISSE::verifie_tables_attente(); });
  const int en_attente = static_cast<int>(txt::val(txt::left(g.texte_travail, 3)));
  if (en_attente > 0 && m_switchi::lit_switch(99) == 0 && m_switchi::lit_switch(166) == 0) {
    message("ON|Attention, vous avez " + std::to_string(en_attente) +
                " tickets (ou tables) en attente, vous devrez obligatoirement les imprimer avant de cloturer "
                "votre caisse, voulez vous les valider maintenant ?",
            4);
    if (g.msg_reponse == 6) {
      rappelle_ticket_attente();
      return;
    }
  }
  if (g.total_ticket != 0 || g.ticket_vide != -1) {
    message("Vous avez un ticket en cours, vous devez le valider, si c'est une erreur, validez le ticket par "
            "un mode de reglement et ensuite générez un avoir ");
    return;
  }
  etape([] { historique_versions::note_version(g.banniere_version); });
  if (!dialogue_sortie(*this)) return;

  const int poste = g.num_poste < 0 || g.num_poste > 20 ? 20 : g.num_poste;
  etape([&] {
    CAIS_INI::ecrit_parametre(kVersionPoste + poste, txt::zeros(poste, 2) + ":" + txt::mid(g.banniere_version, 8));
  });
  if (g.num_poste == 0 && txt::val(CAIS_INI::lit_parametre(kIndexFactures)) != 0)
    etape([] {
      if (auto& r = voisins_actions().reconstruit_index_factures) r();
    });
  // Both need their files, which the day's backup closes.
  etape([] {
    if (auto& c = voisins_actions().compacte_journal_coupure) c();
  });
  etape([] { historique_versions::rappel_mise_a_jour(); });
  etape([] { sauvegarde_quotidienne(); });
  fin_programme::termine();
}
