/*
 * Walks through the customer records once, compares the day and month that open each birth date
 * with today's, and puts one message per match in the sending queue. Successes and failures are
 * only counted on the way; what the operator is told and the value returned are decided from the
 * two counts at the end.
 */
#include "till/services/Module11.h"

#include <string>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/framework/form97.h"
#include "till/services/smsmod002.h"

namespace Module11 {

namespace {

constexpr int kMemoAnniversaire = 100;

}  // namespace

bool envoie_sms_anniversaires() {
  const std::string texte = smsmod002::texte_memo(kMemoAnniversaire);
  const dates::Date j = dates::now().date;
  const std::string jour = txt::zeros(j.day, 2), mois = txt::zeros(j.month, 2);
  const int32_t clients = GES_CLI::nombre_clients();
  int envoyes = 0, echoues = 0;
  for (int32_t k = 1; k <= clients; ++k) {
    const enr_fiche f = GES_CLI::lit_fiche_client(k);
    const std::string naissance = txt::left(f.zone_identite, 10);
    if (GES_CLI::fiche_supprimee(f) || txt::trim(f.nom).empty() || txt::trim(naissance).empty() ||
        txt::trim(f.telephone).empty())
      continue;
    const std::string jm = txt::left(naissance, 5);
    // On 7 March the text must read 07-03 or 07/03; 7/3/1980 does not match, and 29 February comes
    // round only in leap years.
    if (jm != jour + "-" + mois && jm != jour + "/" + mois) continue;
    const std::string numero = smsmod002::chiffres(txt::trim(f.telephone));
    // Passed over in silence, counted neither as queued nor as failed.
    if (numero.size() != 10) continue;
    if (smsmod002::ajoute_sms(smsmod002::corps_sms(smsmod002::sms_anniversaire(numero, texte)))) ++envoyes;
    else ++echoues;
  }
  // Only a total failure gives false: after a partial one, a second run would queue again the
  // messages that went through.
  if (envoyes == 0 && echoues > 0) {
    boite_message::message("Les " + std::to_string(echoues) +
                           " SMS d'anniversaire du jour n'ont pas pu être mis dans la file d'envoi (dossier « " +
                           smsmod002::dossier_sms() + " ») : ils seront repris au prochain démarrage.");
    return false;
  }
  if (envoyes > 0) {
    std::string t = std::to_string(envoyes) + " sms envoyés pour les anniversaires !";
    if (echoues > 0) t += g.crlf + std::to_string(echoues) + " n'ont pas pu être mis dans la file d'envoi.";
    boite_message::message(t);
  }
  return true;
}

}  // namespace Module11
