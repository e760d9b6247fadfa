// The deletion of the card's customer: allowed to right 18 for a customer never used in a sale,
// confirmed by typing the yes word, journalled, its codes retired and the count trimmed.
#include "till/customer_file/ccli.h"

#include <fstream>

#include "common/base/cp1252.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/GES_CLI.h"
#include "common/framework/form97.h"
#include "common/setup/traducc.h"
#include "common/users/CAISSE_utilisateur.h"
#include "till/customer_file/codes_carte.h"

namespace {

bool deja_utilise_efface(const enr_fiche& f) { return txt::val(lit_sous_champ(f.zone_compte, compte_fiche::nb_visites)) != 0; }

void refus_utilise_efface() {
  boite_message::message(traducc::traduit(58, "Annulation impossible, ce client a déja été utilisé dans la caisse !"));
}

// Under the file's lock: the count drops past the deleted customers at its end. The new count,
// or -1 when the file could not be read or written (told).
int32_t reduit_compte_efface() {
  recfile::File& clients = GES_CLI::fichier_clients();
  auto verrou = clients.lock();
  if (!verrou.owns()) {
    boite_message::message("Le fichier clients est occupé par un autre poste : le nombre de clients n'a pas été réduit.");
    return -1;
  }
  std::string entete = clients.read(1);
  const int32_t compte = rec::get(entete, &enr_fiche::nb_fiches);
  int32_t d = compte;
  while (d >= 1 && GES_CLI::fiche_supprimee(enr_fiche::read(clients, d + 1))) --d;
  if (d == compte) return d;
  rec::put(entete, &enr_fiche::nb_fiches, d);
  if (!clients.write(1, entete) || !clients.flush()) {
    boite_message::message("Erreur d'écriture du fichier clients : " + clients.error());
    return -1;
  }
  return d;
}

// The deletion's line at the end of the event file "w_evn20.wdo" of the program folder, CR LF
// ended, stamped "ddmmyy hh:nn". False when it could not be written.
bool journalise_efface(const std::string& texte) {
  const dates::DateTime t = dates::now();
  const std::string d = dates::format(t.date);  // dd-mm-yyyy
  std::ofstream out(recfile::resolve(fichier_programme("w_evn20.wdo")), std::ios::binary | std::ios::app);
  out << cp1252::encode(d.substr(0, 2) + d.substr(3, 2) + d.substr(8, 2) + " " + dates::hour_minute(t) + texte) << "\r\n";
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

void ccli::efface_fiche() {
  if (!CAISSE::droit_ou_refus(18, "Suppression de fiche client")) {
    boite_message::message("Vous n'avez pas l'autorisation pour ce module !");
    return;
  }
  const int32_t n = g.nb_clients;
  if (n < 1) return;
  // The card is read again: what was typed on it is dropped.
  g.fiche_client = GES_CLI::lit_fiche_client(n);
  if (deja_utilise_efface(g.fiche_client)) {
    refus_utilise_efface();
    return;
  }
  const std::string& oui = traducc::mot_oui();
  g.msg_reponse = 1129;
  g.msg_texte = "ON|" + traducc::traduit(59, "Confirmez l'effacement de la fiche ") + g.crlf + "'" +
                txt::trim(g.fiche_client.nom) + "'" + g.crlf +
                traducc::traduit(60, "attention cet effacement est définitif, tapez ") + "'" + oui + "'" +
                traducc::traduit(61, "pour confirmer ?") + "|" + traducc::mot_non();
  ui::the<form97>().show_modal();
  if (g.msg_reponse == 2 || txt::ucase(txt::trim(g.msg_texte)) != txt::ucase(oui)) return;

  // Only the name changes, in the record as it stands now; a sale made meanwhile on another
  // post forbids the deletion.
  bool utilise = false;
  enr_fiche apres;
  const auto fait = GES_CLI::modifie_fiche_client(n, [&](enr_fiche& f) {
    if (deja_utilise_efface(f)) {
      utilise = true;
      return false;
    }
    f.nom = txt::left("(NUL)" + f.nom, 40);
    return true;
  }, &apres);
  if (utilise) refus_utilise_efface();
  if (fait != GES_CLI::Modification::ecrite) return;
  g.fiche_client = apres;

  if (!journalise_efface(" - Effacement client -  " + txt::pad_right(txt::left(apres.code, 15), 15) +
                         txt::pad_right(txt::left(apres.nom, 40), 40) + " Util : " + txt::zeros(g.utilisateur_fichier, 2)))
    boite_message::message("Le client est effacé, mais le journal des événements « w_evn20.wdo » n'a pas pu être écrit.");
  g.remise_client = 0;
  g.client_selectionne = 0;
  g.nom_client_selectionne.clear();
  // Its card and customer code no longer lead to it, even once its number is given again.
  std::string erreur;
  if (!codes_carte::retire_cles_client(n, erreur)) boite_message::message(erreur);
  const int32_t d = reduit_compte_efface();
  if (d >= 0) {
    g.nb_fiches_clients = d;
    g.nb_clients = d;
  }
  unload();
}
