// The closing side of the till reports screen: the Z with its closure records, the duplicate Z,
// the blind closure and the float adjustment.
#include <cmath>
#include <optional>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/dialogs/doubleoui.h"
#include "common/documents/GESENTE.h"
#include "common/documents/rapport_jour.h"
#include "common/framework/form97.h"
#include "common/integrity/Modclclry.h"
#include "common/maintenance/Module5.h"
#include "common/posts/fin_programme.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/m_switchi.h"
#include "common/tillservices/CAISSE_services.h"
#include "common/users/CAISSE_utilisateur.h"
#include "till/day_closure/clotcaiss.h"
#include "till/day_closure/cloture_jour.h"
#include "till/day_closure/surtick.h"
#include "till/journals/autres_caisses.h"

namespace {

const std::string familles_z = std::string("ABCDEFGHIJKLMNOPQRST") + " \"";
constexpr const char* lanceur = "qzilien";

std::string heure() { return dates::hour_minute(dates::now()); }

std::string cle(const std::string& date) { return CAISSE::date_aaaammjj(date); }

void ferme_fichiers() {
  try {
    if (auto& f = CAISSE::services_session().ferme_fichiers) f();
  } catch (...) {
    // The till ends all the same.
  }
}

// The checks of `clotcaiss` for g.date_etat; the closure text, "" when cancelled.
std::string controle() {
  g.texte_travail.clear();
  ui::the<clotcaiss>().show_modal();
  return g.texte_travail;
}

// The day closed already: true, the duplicate Z asked for (g.duplicata_z), when the cashier wants it.
bool demande_duplicata() {
  boite_message::message("ON|Cette journée a déja été clôturée, voulez vous imprimer un duplicata du 'Z' ?", 4);
  if (g.msg_reponse != 6) return false;
  g.duplicata_z = -1;
  return true;
}

}  // namespace

void surtick::informe(const std::string& texte, int icone) {
  g.msg_icone = static_cast<int16_t>(icone);
  boite_message::message(texte);
}

void surtick::fin_par_lanceur() {
  ferme_fichiers();
  // The till ends all the same; a launcher that cannot start is said first.
  if (!Module5::demarreur()(lanceur))
    boite_message::message("Le lanceur qzilien n'a pas pu être démarré : relancez le logiciel vous-même.");
  fin_programme::termine();
}

long surtick::enregistre_cloture(std::string& marque, controle_cloture::Bilan b) {
  const std::string date = txt::mid(marque, 4, 10);
  const std::string signature = txt::mid(marque, txt::instr(marque, "|"));
  std::string erreur;
  // A ticket paid on another post since the checks is counted by checks made again (or refused as
  // the checks would have refused it); a post that
  // pays one at every new count leaves the day open after a few.
  for (int essai = 0; essai < 3; ++essai) {
    // The action log keeps every closure beside the ones the checks found fault with.
    const std::string evenement = std::string(cloture_jour::code_evenement_z) + "Clôture 'Z' du " + date + " à " +
                                  heure() + " : lignes " +
                                  std::to_string(b.premiere_ligne != 0 ? b.premiere_ligne : b.premiere) + " à " +
                                  std::to_string(b.derniere) + " du journal";
    // The checks' refusals, asked again under the journal's lock: what waits on the posts may have
    // changed since the screen showed them, without a line added.
    const auto refus = [&b] { return controle_cloture::refus(b, controle_cloture::attente()).premier(); };
    switch (cloture_jour::enregistre(marque, b.premiere, b.derniere, evenement, refus, erreur)) {
      case cloture_jour::Enregistrement::fait:
        if (!erreur.empty())
          informe("La clôture est enregistrée, mais " + erreur + " : le prochain démarrage du logiciel l'achèvera.");
        return b.derniere;
      case cloture_jour::Enregistrement::deja_close:
        // Another post closed the day meanwhile: its Z is the original.
        if (g.cloture_aveugle == -1) {
          informe("Cette journée a déja été clôturée !");
          return 0;
        }
        return demande_duplicata() ? -1 : 0;
      case cloture_jour::Enregistrement::lignes_ajoutees:
        // The lines since the checks meet the checks' own refusals (asked again at the recording).
        b = controle_cloture::analyse(date);
        marque = cloture_jour::resultat_controle(date, b.solde()) + signature;
        continue;
      case cloture_jour::Enregistrement::refusee:
      case cloture_jour::Enregistrement::non_ecrite:
        informe("La clôture n'est pas enregistrée : " + erreur + g.crlf + "Recommencez le 'Z'.");
        return 0;
      case cloture_jour::Enregistrement::ligne_differente:
        informe(
            "La cloture n' pas pu être enregistrée, relancez votre logiciel et réessayez, si le problème "
            "persiste, contactez votre revendeur !");
        fin_par_lanceur();
        return 0;
      case cloture_jour::Enregistrement::echec:
        informe("La clôture n'a pas pu être entièrement enregistrée : " + erreur + g.crlf +
                "Relancez votre logiciel et vérifiez la date de dernière clôture.");
        fin_par_lanceur();
        return 0;
    }
  }
  informe(
      "La clôture n'est pas enregistrée : des tickets de la journée sont encore enregistrés par d'autres "
      "postes." +
      g.crlf + "Recommencez le 'Z'.");
  return 0;
}

bool surtick::imprime_z(std::string marque, bool copie_texte) {
  long derniere = 0;
  if (!marque.empty()) {
    derniere = enregistre_cloture(marque, clotcaiss::resultat());
    // Closed by another post meanwhile: the duplicate of its Z.
    if (derniere < 0) {
      marque.clear();
      derniere = 0;
    } else if (derniere == 0) {
      g.ticket_virtuelle = 0;
      g.cloture_aveugle = 0;
      return false;
    }
  }
  g.lettres_familles = familles_z;
  g.ligne_titre_etat = "!  'Z' à " + heure() + " le " + g.date_etat + "  !";
  if (copie_texte) g.texte_travail = "#RONBFMXDQAT#";
  const std::string illisible = IMP_LIST::edite_rapport_jour(derniere);
  g.lettres_familles.clear();
  // The closure stands: what could not be read is printed again by a duplicate.
  if (!marque.empty() && !illisible.empty())
    informe("Le 'Z' imprimé est incomplet : " + illisible +
            " La journée est clôturée : imprimez un duplicata du "
            "'Z' quand le dossier de données répond.");
  return true;
}

void surtick::Image7_Click() {
  if (CAISSE::droit_utilisateur(6) == 0) {
    if (CAISSE::droit_utilisateur(21) == 1) {
      cloture_aveugle();
    } else {
      CAISSE::journalise_refus(6, "Clôture 'Z'");
      signal_no(6);
    }
    return;
  }
  g.duplicata_z = 0;
  // A closure a stopped post left half-made is finished or put back before the day is read.
  if (const std::string r = cloture_jour::reprend_cloture(); !r.empty()) {
    informe(r);
    return;
  }
  const std::string derniere = cloture_jour::derniere_cloture();
  if (!derniere.empty() && cle(g.date_etat) <= cle(derniere)) {
    if (!demande_duplicata()) return;
  }
  if (cle(g.date_etat) > cle(dates::today())) {
    g.duplicata_z = 0;
    informe("Vous ne pouvez pas clôturer une date supérieure à la date du jour !", 57);
    return;
  }
  const bool copie_texte = ecran();
  if (copie_texte) {
    informe("Le 'Z' ne peut pas être virtuel, vous devez imprimer le document et le garder pour votre comptabilité !, "
            "un fichier texte sera généré sur votre bureau et vous pourrez l'imprimer à partir d'un autre "
            "ordinateur.");
    g.ticket_virtuelle = -1;
  }
  std::string marque;
  if (g.duplicata_z == 0) {
    const std::string resultat = controle();
    if (txt::trim(resultat).empty()) {
      g.ticket_virtuelle = 0;
      return;
    }
    marque = cloture_jour::marque_cloture(resultat, g.utilisateur_fichier, heure());
  }
  if (!imprime_z(marque, copie_texte)) return;
  GESENTE::ouvre_tiroir_caisse(g.ticket_virtuelle != -1);  // after the Z on paper
  g.ticket_virtuelle = 0;
  g.duplicata_z = 0;
  ferme_fichiers();
  if (m_switchi::lit_switch(200) != 0) Module5::demande_sauvegarde_cloture();
  fin_par_lanceur();
}

void surtick::cloture_aveugle() {
  if (!CAISSE::droit_ou_refus(21, "Clôture aveugle")) {
    signal_no(21);
    return;
  }
  choisit_ligne(4);
  g.cloture_aveugle = -1;
  g.duplicata_z = 0;
  const std::string derniere = cloture_jour::derniere_cloture();
  if (!derniere.empty() && cle(g.date_etat) <= cle(derniere)) {
    g.cloture_aveugle = 0;
    informe("Cette journée a déja été clôturée !");
    return;
  }
  g.ticket_virtuelle = -1;
  const std::string resultat = controle();
  if (txt::trim(resultat).empty()) {
    g.ticket_virtuelle = 0;
    g.cloture_aveugle = 0;
    return;
  }
  const std::string marque = cloture_jour::marque_cloture(resultat, g.utilisateur_fichier, heure());
  if (!imprime_z(marque, false)) return;
  g.ticket_virtuelle = 0;
  g.cloture_aveugle = 0;
  g.duplicata_z = 0;
  ferme_fichiers();
  if (m_switchi::lit_switch(200) != 0) Module5::demande_sauvegarde_cloture();
  fin_programme::termine();
}

void surtick::valide_ajuste() {
  // The adjustment writes a cash line: the cash-movement right and open days only.
  if (!CAISSE::droit_ou_refus(2, "Ajustement de caisse")) {
    signal_no(2);
    return;
  }
  const std::string date = g.date_etat;
  if (cloture_jour::date_cloturee(date)) {
    informe("Cloture interdite sur cette date !");
    return;
  }
  if (cle(date) > cle(dates::today())) {
    informe("Vous ne pouvez pas choisir une date supérieure à la date du jour !");
    return;
  }
  boite_message::message("Entrez le fond de caisse disponible le " + date +
                             ", pour régulariser votre caisse espèce. " + g.crlf + g.crlf +
                             "Vérifiez bien que la date correspond, aprés la validation cette écriture ne pourra plus "
                             "être effacée et sera enregistrée dans le livre des procédures ?",
                         129);
  const std::string saisi = txt::trim(g.msg_texte);
  if (saisi.empty()) return;
  const std::optional<double> lu = txt::nombre_saisi(saisi);
  if (!lu) {
    boite_message::message("Le fond de caisse « " + saisi + " » n'est pas un montant : rien n'est enregistré.", 0);
    return;
  }
  const int decimales = CAISSE::decimales_format(g.format_montant);
  const double fond = money::round(*lu, decimales);
  g.msg_texte = "Vérifiez que la date correspond au prochain 'Z' que vous allez valider !" + g.crlf + g.crlf +
                "Confirmez le fond de caisse de :" + g.crlf + g.crlf + money::text(fond, decimales) + " " +
                g.devise_libelle + " le " + date + " au matin ?";
  ui::the<doubleoui>().show_modal();
  if (g.msg_texte != "OUI") return;
  autres_caisses::Mouvement m;
  m.date = date;
  m.heure = heure();
  m.texte = "Régul-Caisse-V10";
  m.montant = fond;
  m.genre = autres_caisses::genre_caisse;
  if (autres_caisses::ajoute_ligne_caisse(m) < 1) {
    informe("Le fond de caisse n'a pas pu être enregistré : " + autres_caisses::erreur());
    return;
  }
  informe("Fond de caisse enregistré, vous pouvez ressortir votre 'X' !");
}
