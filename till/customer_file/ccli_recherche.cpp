// The customer card's ways to another customer (the picker, a scanned card or badge) and the
// correction of the customer's loyalty total.
#include "till/customer_file/ccli.h"

#include <optional>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/dialogs/doubleoui.h"
#include "common/framework/form97.h"
#include "common/integrity/Modclclry.h"
#include "common/keypads/calculatrice.h"
#include "common/session/CAISSE_session.h"
#include "common/setup/traducc.h"
#include "common/tillservices/CAISSE_services.h"
#include "common/users/CAISSE_utilisateur.h"
#include "till/customer_file/codes_carte.h"

void ccli::recherche_client() {
  // The card on show is saved before the picker can change the current customer; if the save is
  // refused, the picker does not open.
  if (!enregistre_fiche()) return;
  g.titre_dialogue = traducc::traduit(57, "Liste des clients");
  g.choix_client_caisse = 0;
  // Emptied so that a text left by an earlier dialog cannot be taken for a choice when the picker
  // closes without one.
  g.texte_travail.clear();
  CAISSE::montre_ecran_enregistre("lit_cli");
  if (!txt::trim(g.texte_travail).empty()) {
    // The picker's answer comes back as one line of text whose record number starts at character
    // 82. A number below 1 leaves g.nb_clients as it was, and the current customer is then
    // displayed again.
    const auto n = static_cast<int32_t>(txt::val(txt::mid(g.texte_travail, 82)));
    if (n >= 1) g.nb_clients = n;
  }
  affiche_fiche();
}

// Enter in the scan box: the card or badge read there brings its customer onto the card.
void ccli::scanne_code(int& key_ascii) {
  if (key_ascii != ui::vbKeyReturn) return;
  // Enter is consumed here; other keys went through untouched at the test above.
  key_ascii = 0;
  const std::string code = txt::trim(Text14.text());
  // The box is emptied before the lookup, so the next scan starts from an empty box whether or not
  // this code is found.
  Text14.set_text("");
  if (code.empty()) return;
  const codes_carte::Scan s = codes_carte::client_scanne(code);
  // Tested before the customer number, because a request for the picker also comes with client 0
  // and would otherwise be reported as a card not found.
  if (s.recherche) {
    recherche_client();
    return;
  }
  if (s.client < 1) {
    boite_message::message(traducc::traduit(64, "Carte non trouvée !"));
    return;
  }
  // The save must come before g.nb_clients moves to the scanned customer; a refused save leaves
  // the present card on screen.
  if (!enregistre_fiche()) return;
  g.nb_clients = s.client;
  affiche_fiche();
}

void ccli::corrige_fidelite() {
  if (!CAISSE::droit_ou_refus(8, "Correction de la fidélité du client")) {
    boite_message::message("Vous n'êtes pas autorisé à modifier la fidélité !");
    return;
  }
  // The record number is taken once, so the total read, the total confirmed and the record written
  // all concern the same customer.
  const int32_t n = g.nb_clients;
  // The old total is read from the file rather than from the card in memory, so the user corrects
  // the stored value.
  const std::string stocke = txt::pad_right(lit_sous_champ(GES_CLI::lit_fiche_client(n).zone_compte,
                                                            compte_fiche::cumul_fidelite), 10);
  g.msg_reponse = 129;
  g.msg_texte = "Entrez le nouveau cumul fidélié, une écriture sera faite dans le livre des évenements ?|" + stocke;
  ui::the<form97>().show_modal();
  // Reply 2 is "cancel"; the typed text is looked at after this test.
  if (g.msg_reponse == 2) return;
  const std::optional<double> saisi = txt::nombre_saisi(g.msg_texte);
  if (!saisi) {
    boite_message::message("Le cumul fidélité « " + txt::trim(g.msg_texte) +
                           " » n'est pas un nombre : la fidélité du client n'est pas modifiée.");
    return;
  }
  const std::string nouveau = formate_montant(*saisi, g.format_montant);
  g.msg_texte = "Confirmez l'attribution d'une fidélité de " + nouveau + " à la place de " + txt::trim(stocke) + " ?";
  ui::the<doubleoui>().show_modal();
  // Anything but the exact text "OUI" abandons the correction, with nothing written yet.
  if (g.msg_texte != "OUI") return;
  // Only the total changes, in the record as it stands now: a sale of another post meanwhile stays.
  enr_fiche apres;
  const auto fait = GES_CLI::modifie_fiche_client(n, [&](enr_fiche& f) {
    ecrit_sous_champ(f.zone_compte, compte_fiche::cumul_fidelite, txt::pad_right(nouveau, 10));
    return true;
  }, &apres);
  // With any other outcome the screen, the card in memory and the event book stay as they were.
  if (fait != GES_CLI::Modification::ecrite) return;
  // The card in memory receives the same ten-character value as the file, so the two agree on the
  // total.
  ecrit_sous_champ(g.fiche_client.zone_compte, compte_fiche::cumul_fidelite, txt::pad_right(nouveau, 10));
  Label40.set_caption(txt::trim(nouveau));
  // The event is written after the record, with the name as it stood in the record just changed.
  // If this fails the new total remains, which is why the message says so.
  if (!Modclclry::journalise_evenement("H2Change fidelité " + txt::trim(stocke) + ">" + nouveau + " " +
                                       txt::trim(apres.nom)))
    boite_message::message("Le cumul fidélité est modifié mais le livre des événements n'a pas pu être écrit.");
}
