// Services, subscriptions, rentals, dry-cleaning items and admission tickets at the till.
//
// Counters shared by the posts (deposit item number, automatic place, subscription count,
// admission numbers and their log count) are read and written back under a lock, so two posts
// never take the same value.
#include "till/sale_entry/annexes_vente.h"

#include <cmath>
#include <optional>
#include <stdexcept>

#include "common/articles/billlettgg.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/dialogs/ch_date.h"
#include "common/framework/form97.h"
#include "common/keypads/calculatrice.h"
#include "common/orders/pressing_module.h"
#include "common/peripherals/logoimp.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "till/rentals/locamodu.h"
#include "till/sale_entry/suite_vente.h"
#include "till/sale_entry/vente_interne.h"
#include "till/services/verifpassa.h"
#include "till/ticket/ecran_vente.h"

namespace vente {

namespace {

using boite_message::message;

// Carries out the sale steps of article kinds that touch other files or screens besides the
// ticket. branche_annexes_vente hooks the steps into a Relais; each step works on the sale in
// progress and on the shared state in g, and a false result ends the sale. Subscriptions take two
// calls: abonnement only asks and keeps the answer in the sale, and enregistre_abonnement writes
// it later. Numbers come from counters raised under a file lock, and that lock is released before
// printing or asking anything, so a number once taken stays taken if a later step fails.
constexpr int kParametreNumeroPressing = 1952;
constexpr int kParametreEmplacements = 3022;
constexpr int kParametreDernierEmplacement = 3023;
constexpr int kMaxEtiquettesAnnexes = 50;
constexpr sous_champ kDernierBilletAnnexes{91, 10};
constexpr sous_champ kMarqueBilletAnnexes{121, 8};

// Positions count from 1 and are read from the extension held in g.fiche_note, which may be older
// than the file. It serves to recognise the article kind, not to take numbers.
std::string ext_annexes(int debut, int longueur) { return txt::mid(g.fiche_note.zone_complement, debut, longueur); }

// A counter parameter raised by one under the parameter file's lock; `suivant` makes the new
// value from the old one. Throws with the file's French message when it cannot be taken.
long leve_compteur_annexes(int parametre, const std::function<long(long)>& suivant) {
  // Filled inside the callback, so the value returned is exactly the one stored under the lock and
  // not a second read. With "41" stored and a plain increment, "42" is written and 42 returned.
  long valeur = 0;
  if (!CAIS_INI::leve_parametre(parametre, [&](const std::string& actuel) {
        valeur = suivant(static_cast<long>(txt::val(actuel)));
        return std::to_string(valeur);
      }))
    throw std::runtime_error(CAIS_INI::erreur_parametres());
  return valeur;
}

// The rental's customer zone (key and characters 1-75 of its text) from another rental.
void copie_client_location(enr_memo_court& vers, const enr_memo_court& de) {
  // Only the key, name and telephone are copied; the other fields of `vers` stay as they are. The
  // same function therefore serves both to put a customer on a rental and to take it off again.
  vers.cle = de.cle;
  for (const sous_champ z : {locamodu::zone::nom, locamodu::zone::telephone})
    locamodu::ecrit_zone(vers, z, locamodu::lit_zone(de, z));
}

// Rewrites rental record n + 1 under the file's lock with what `change` makes of it.
bool change_location(int32_t n, const std::function<void(enr_memo_court&)>& change) {
  recfile::File& f = locamodu::fichier_location();
  auto verrou = f.lock();
  if (!verrou.owns()) return false;
  // Rental n lives in record n + 1. It is read after the lock is held, so that `change` works on
  // what another post last wrote. False can also mean that the write failed after `change` ran, so
  // whatever `change` captured must then be dropped.
  enr_memo_court l = enr_memo_court::read(f, n + 1);
  change(l);
  return l.write(f, n + 1);
}

}  // namespace

ImpressionsVente impressions_vente_par_defaut() {
  ImpressionsVente i;
  i.billet_recu = logoimp::imprime_billets;
  i.billet_page = [] { billlettgg::imprime_billet(); };
  i.etiquettes_pressing = pressing_module::imprime_modele_pressing;
  return i;
}

ImpressionsVente& impressions_vente() {
  // Built once at the first call and handed out by reference, so a printer replaced by a caller
  // stays replaced for later sales.
  static ImpressionsVente i = impressions_vente_par_defaut();
  return i;
}

void branche_annexes_vente(Relais& r) {
  r.prestation = prestation;
  r.abonnement = abonnement;
  r.enregistre_abonnement = enregistre_abonnement;
  r.location = location;
  r.depot_pressing = depot_pressing;
  r.billets = billets;
}

// ---- Services and subscriptions ---------------------------------------------------------------

bool prestation(VenteEnCours& v) {
  // A leftover answer must not stand for the screen's.
  g.texte_travail.clear();
  CAISSE::montre_ecran_enregistre("prestati");
  if (g.texte_travail == "#ANNU88#") {
    g.texte_travail.clear();
    return false;
  }
  // The marker takes four characters, so the number starts at the fifth: "{FF}123" becomes
  // "#é123". Other answers leave v.texte_services alone and the sale goes on.
  if (txt::starts_with(g.texte_travail, "{FF}")) v.texte_services = "#é" + txt::mid(g.texte_travail, 5);
  return true;
}

bool abonnement(VenteEnCours& v) {
  if (g.rang_client_ticket == 0) {
    message("Vous devez sélectionner un client avant d'enregistrer un abonnement !", 0);
    return false;
  }
  // Emptied before the date screen so that an older text cannot pass for a date, and again after
  // reading so that the date does not reach a later step. An empty answer gives up without a
  // message.
  g.texte_travail.clear();
  ui::the<ch_date>().show_modal();
  const std::string jusqua = txt::trim(g.texte_travail);
  g.texte_travail.clear();
  if (jusqua.empty()) return false;
  dates::Date fin;
  if (!dates::parse(jusqua, fin)) {
    message("La date de fin d'abonnement n'est pas une date valide !", 0);
    return false;
  }
  const double prix = g.fiche_article.prix_vente;
  message("#A#Enregistrement de l'abonnememt :" + g.crlf + g.crlf + "- " + txt::trim(g.fiche_article.designation) +
              g.crlf + "- Client : " + txt::trim(g.fiche_client.nom) + g.crlf + "- Jusqu'au : " + jusqua + g.crlf +
              "Montant : " + formate_montant(prix, g.format_montant) + " " + g.devise_libelle + g.crlf + g.crlf +
              "Confirmez ?",
          4);
  if (g.msg_reponse != 6) return false;
  // A day number other than zero is the sign that a subscription is waiting for
  // enregistre_abonnement. The price goes with it, so the amount written is the one the cashier
  // confirmed.
  v.fin_abonnement = dates::day_number(fin);
  v.montant_abonnement = prix;
  return true;
}

bool enregistre_abonnement(VenteEnCours& v) {
  if (v.fin_abonnement == 0) return true;
  enr_presence a;
  a.code_client = verifpassa::code_six(g.fiche_client.code);
  a.debut = verifpassa::maintenant();
  a.fin = static_cast<double>(v.fin_abonnement);
  a.reference = g.fiche_article.reference;
  a.montant = v.montant_abonnement;
  a.rang_client = g.rang_client_ticket;
  a.utilisateur = static_cast<int16_t>(g.utilisateur_fichier);
  a.designation = txt::left(txt::pad_right(g.fiche_article.designation, 30), 30);
  // Cleared before the write, once its value is in the record: a second call then returns at once
  // and cannot append the subscription twice, even when this write throws.
  v.fin_abonnement = 0;
  const bool ouvert = verifpassa::ouvre_passages();
  // A file that did not open gives -1 and so meets the same error as a failed append. The file is
  // closed before the throw, which would otherwise skip the closing.
  const long n = ouvert ? verifpassa::fichier_abonnements().append_counted(verifpassa::offset_nombre_passages, a.encode()) : -1;
  verifpassa::ferme_passages();
  if (n < 0) throw std::runtime_error("L'abonnement n'a pas pu être enregistré dans le fichier des abonnements");
  return true;
}

// ---- Rentals ----------------------------------------------------------------------------------

bool location(VenteEnCours&) {
  g.article_trouve = g.rang_article;
  g.texte_travail = "LOC";
  bool ajoutee = false;
  // `ajoutee` tells whether this call created the rental, and the cancel branch below depends on
  // it: a new rental is marked, while one that already existed gets its former customer back.
  const int32_t n = locamodu::trouve_location_en_cours(&ajoutee);
  if (n < 0) {
    // The rental file told why; without a rental there is nothing to sell.
    g.texte_travail.clear();
    return false;
  }
  g.num_location = n;
  // Holds a value only when the customer zone was really overwritten. It is copied inside the
  // locked change, just before the overwrite, so it is the file's latest state and not an earlier
  // read.
  std::optional<enr_memo_court> avant;
  if (g.rang_client_ticket != 0) {
    const enr_fiche& c = g.fiche_client;
    const bool ecrit = change_location(n, [&](enr_memo_court& l) {
      avant = l;
      l.cle = c.code;
      enr_memo_court client;
      client.cle = c.code;
      locamodu::ecrit_zone(client, locamodu::zone::nom, txt::trim(c.nom) + " " + txt::trim(c.adresse_3));
      locamodu::ecrit_zone(client, locamodu::zone::telephone, txt::trim(c.telephone));
      copie_client_location(l, client);
    });
    // With nothing written there is nothing to undo, so the copy is dropped. The sale goes on
    // without the customer on the rental.
    if (!ecrit) {
      avant.reset();
      message("Le client n'a pas pu être écrit sur la location !", 0);
    }
  }
  g.texte_travail = "LOC";
  CAISSE::montre_ecran_enregistre("locadetail");
  if (g.texte_travail != "#Annuler#") {
    // What the card sells waits for this ticket, kept on disk before the line is in the power-cut
    // journal; a ticket that cannot be numbered now is bound at the payment key, which numbers it.
    if (g.texte_travail.empty() && g.prix_impose > 0)
      if (const int32_t ticket = ecran_vente::numero_ticket(); ticket > 0) locamodu::lie_ticket(ticket);
    return true;
  }

  // The sale ends: the rental goes back to what it was before this sale.
  g.texte_travail.clear();
  // A rental that was found, on a ticket without a customer, was not touched above and is left
  // alone. For the others the record is read again, and only the mark or the customer zone
  // changes, not the rest of the record.
  if (ajoutee || avant) {
    const bool remis = change_location(n, [&](enr_memo_court& l) {
      if (ajoutee) l.zone_253 = "A";
      else copie_client_location(l, *avant);
    });
    if (!remis) message("La location n'a pas pu être remise dans son état précédent !", 0);
  }
  return false;
}

// ---- Dry-cleaning items -----------------------------------------------------------------------

bool depot_pressing(VenteEnCours& v) {
  g.commentaire_ligne.clear();
  std::string commentaire;
  if (m_switchi::lit_switch(97) == 1) commentaire = demande_texte("Consignes/Commentaires ?");

  // The number is stored before the cashier is asked about places and tags, so the other posts do
  // not wait for the lock during those answers.
  std::string texte = std::to_string(leve_compteur_annexes(kParametreNumeroPressing, [](long n) { return n + 1; }));
  const std::string emplacements = CAIS_INI::lit_parametre(kParametreEmplacements);
  // In this parameter, character 1 at "1" turns places on, character 3 at "1" makes them
  // automatic, and the number of places starts at character 11.
  if (txt::mid(emplacements, 1, 1) == "1") {
    if (txt::mid(emplacements, 3, 1) == "1") {
      const long nombre = static_cast<long>(txt::val(txt::mid(emplacements, 11)));
      // Places go round: with 50 places, 49 is followed by 50 and 50 by 1.
      const long place = leve_compteur_annexes(kParametreDernierEmplacement, [nombre](long n) {
        return n + 1 > nombre ? 1 : n + 1;
      });
      texte += " - Emp.: " + std::to_string(place);
    } else if (const std::string place = demande_texte("Entrez la référence de l'emplacement ?"); !place.empty()) {
      texte += " - Emp.: " + place;
    }
  }

  long etiquettes = 1;
  if (txt::left(v.unite, 7) == "Dépôt M") {
    etiquettes = static_cast<long>(txt::val(demande_texte("Entrez le nombre de billets (Max 50) ?|1")));
    // An answer outside 1 to 50 falls back to a single tag: 60 gives 1, not 50.
    if (etiquettes < 1 || etiquettes > kMaxEtiquettesAnnexes) etiquettes = 1;
    // The count is pushed into the first 20 characters and what overflows is cut, so the text from
    // character 21 keeps its column. Three tags add "3-" and drop the last two of those 20
    // characters.
    if (etiquettes != 1)
      g.ligne_en_cours = txt::left(std::to_string(etiquettes) + "-" + g.ligne_en_cours, 20) + txt::mid(g.ligne_en_cours, 21);
  }
  // A tag that does not print is told; the item keeps its number and its line.
  interne::pas("1051", [&] {
    if (auto& imprime = impressions_vente().etiquettes_pressing)
      imprime(g.numero_depot_pressing, texte, commentaire, std::to_string(etiquettes));
  });

  if (!commentaire.empty()) g.ligne_en_cours += "#W " + commentaire + "|";
  v.texte_depot = texte;
  ajoute_ligne_ticket_1_2(" > N° : " + texte + std::string(30, ' ') + "{NO}");
  return true;
}

// ---- Admission tickets ------------------------------------------------------------------------

std::string numero_billet(int annee, int mois, long n) {
  // '@' comes just before 'A', so month 1 gives 'A' and month 3 gives 'C'. The month must be 1 to
  // 12 for a letter.
  return txt::zeros(annee % 100, 2) + std::string(1, static_cast<char>('@' + mois)) + txt::zeros(n, 5);
}

bool billets(VenteEnCours& v) {
  if (ext_annexes(121, 8) != "#BILLET#") return true;
  const std::string reference = g.fiche_article.reference;
  // Checked before the counter moves, so that no number is used up for an article whose sales
  // cannot be logged.
  if (GES_ART::nom_fichier_billets(reference).empty())
    throw std::runtime_error("La référence de ce billet ne peut pas nommer son fichier de suivi");
  // Only whole units get a ticket: 2.7 gives two. Below 1, returns included, no ticket is numbered
  // or printed, but the log entry is still made.
  const long unites = v.quantite >= 1 ? static_cast<long>(std::floor(v.quantite)) : 0;

  // The numbers of every unit at once, under the extension file's lock, from the record as
  // another post may have left it.
  long premier = 0;
  enr_article_ext e;
  {
    recfile::File& fe = gesart::fichier_articles_ext();
    auto verrou = fe.lock();
    if (!verrou.owns()) throw std::runtime_error("Le fichier des articles est occupé : aucun billet n'a été numéroté");
    e = enr_article_ext::read(fe, g.rang_article + 1);
    // The file keeps the last number used. With 41 stored and three units, the first ticket is 42
    // and 44 is written back; with no unit, 41 is written again.
    premier = static_cast<long>(txt::val(lit_sous_champ(e.zone_complement, kDernierBilletAnnexes))) + 1;
    ecrit_sous_champ(e.zone_complement, kDernierBilletAnnexes, std::to_string(premier - 1 + unites));
    if (!e.write(fe, g.rang_article + 1)) throw std::runtime_error("Le numéro des billets n'a pas pu être écrit");
  }

  // One moment serves the log entry and every ticket, so the month letter cannot change between
  // them around midnight.
  const dates::DateTime m = dates::now();
  interne::pas("1051", [&] {
    enr_mouvement_stock entree;
    entree.date_mouvement = dates::format(m.date);
    entree.heure_mouvement = dates::hour_minute(m);
    entree.reference_article = reference;
    entree.emplacement = "00000 ";
    entree.quantite_mouvement = static_cast<float>(std::nearbyint(v.quantite));
    entree.prix_mouvement = v.prix_standard;
    entree.poste_ou_suivant = static_cast<int32_t>(premier);
    entree.utilisateur_mouvement = static_cast<int16_t>(g.utilisateur_fichier);
    entree.motif = std::to_string(g.num_poste);
    if (GES_ART::ajoute_mouvement_billets(reference, entree) < 0)
      throw std::runtime_error("La vente de billets n'a pas pu être inscrite dans leur fichier de suivi");
  });

  const std::string lignes = txt::trim(lit_sous_champ(e.zone_complement, complement_article::critere_1)) + "|" +
                             txt::trim(lit_sous_champ(e.zone_complement, complement_article::critere_2)) + "|" +
                             txt::trim(lit_sous_champ(e.zone_complement, complement_article::critere_3)) + "|";
  const bool vestiaire = txt::mid(e.zone_complement, 201, 9) == "Vestiaire";
  const ImpressionsVente& imp = impressions_vente();
  const auto& imprime = m_switchi::lit_switch(86) == 0 ? imp.billet_recu : imp.billet_page;
  for (long k = 0; k < unites; ++k)
    interne::pas("1051", [&] {
      g.texte_travail = (vestiaire ? "#2#" : "#*#") + lignes + numero_billet(m.date.year, m.date.month, premier + k) + "|";
      if (imprime) imprime();
    });
  // The copy in memory takes the record just written, so that it holds the new last number.
  g.fiche_note = e;
  return true;
}

}  // namespace vente
