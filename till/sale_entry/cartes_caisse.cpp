// Vouchers, gift cards, prepaid cards and passage cards of "w_bkd154.wdo" scanned at the till:
// the scan checks and asks, then the action left pending runs once the ticket is open, so that
// its lines belong to the ticket. Validations and recharges go to the card log.
#include <cstdio>
#include <functional>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/datafile_records.h"
#include "common/framework/form97.h"
#include "common/framework/mod_infobiul.h"
#include "common/keypads/calculatrice.h"
#include "common/stores/m_switchi.h"
#include "common/tillservices/CAISSE_services.h"
#include "common/vouchers/boncadomod.h"
#include "till/loyalty/ch_uti_bons.h"
#include "till/loyalty/detacartep.h"
#include "till/payment/client_ticket.h"
#include "till/payment/paiement_carte.h"
#include "till/sale_entry/codes_caisse.h"
#include "till/sale_entry/reserves_ticket.h"
#include "till/sale_entry/vente.h"
#include "till/ticket/courant.h"
#include "till/ticket/ecran_vente.h"

namespace vente {

namespace {

using boite_message::message;

// Turns a scanned card or voucher code into one pending action, then carries that action out on
// the card and the ticket. bon_ou_carte looks for the code, examine_carte refuses, asks or deducts
// a single use, and what must sell something is left as a tagged text for action_carte, which
// takes it once. Card changes go through modifie_carte, which reads the record again under the
// lock and leaves the result in g.bon. Recharge amounts travel between the two stages in
// g.tab_valeurs_stat, so nothing may overwrite them in between. Articles are looked up before a
// card is changed, because a card already written cannot be matched by a line whose article is
// missing.
constexpr const char* kArticleBonusCartes = "8888880000005";
constexpr const char* kCrlfCartes = "\r\n";
// The cards journal takes the layout of the sales journal's extension; record 1 counts its lines
// in zone_6.
constexpr int kCompteJournalCartes = rec::offset_of(&enr_journal_ventes_ext::zone_6);
constexpr int kLongueurJournalCartes = enr_journal_ventes_ext::size;

std::string mot_cartes(const enr_bon& b) { return b.style_avoir == 1 ? "ce bon" : "cette carte"; }
std::string tag_cartes(const enr_bon& b) { return lit_sous_champ(b.zone_bon, zone_bon::module); }
std::string infos_cartes(const enr_bon& b, int debut, int n) { return txt::mid(b.zone_bon, debut, n); }
std::string montant_cartes(double v) { return formate_montant(v, g.format_montant) + " " + g.devise_libelle; }
// "000000.00": the amount on 9 characters with its leading zeros.
std::string montant_journal_cartes(double v) {
  // The width is a minimum and counts the point: 12.5 gives "000012.50", and 1234567 takes ten
  // characters and shifts what follows it in the log line.
  char texte[32];
  std::snprintf(texte, sizeof texte, "%09.2f", v);
  return texte;
}
std::string numero_ticket_cartes() {
  ecran_vente::numero_ticket();  // a card's movement binds to the ticket: numbered now if it is not
  return ticket::courant().numero_texte();
}

// Called where the examination ends on an expired or spent card, or after a single use, because
// examine_carte may have attached the card's customer at its start.
void annule_client_cartes() { ecran_vente::fait(ecran_vente::ecran().annule_le_client); }

// Card `index` read again, changed and written back under the file's lock; g.bon receives it.
// False with the French reason shown (`refus` when `change` declines): the card is then unchanged.
bool modifie_carte(int32_t index, const std::function<bool(enr_bon&)>& change,
                   const std::function<std::string()>& refus = nullptr) {
  recfile::File& f = boncadomod::fichier_bons();
  std::string erreur;
  {
    const recfile::File::Lock verrou = f.lock();
    if (!verrou.owns()) {
      // `change` receives the record as it is now under the lock, not the copy read at the scan,
      // so a use made meanwhile on another post is not overwritten.
      erreur = "Le fichier des cartes est occupé par un autre poste, réessayez !";
    } else if (enr_bon b = enr_bon::read(f, index + 1); !change(b)) {
      erreur = refus ? refus() : "";
    } else {
      if (b.write(f, index + 1) && f.flush()) {
        // g.bon is replaced only once the record is written and flushed, so after a true result it
        // matches the file.
        g.bon = b;
        return true;
      }
      erreur = "La carte n'a pas pu être enregistrée : " + f.error();
    }
  }
  // Shown after the block that holds the lock, so that other posts are not kept waiting while the
  // cashier reads. An empty reason shows nothing.
  if (!erreur.empty()) message(erreur);
  return false;
}

// The articles a validation or recharge will sell, looked up before anything is written: the
// card's article, and the free-credit article when there is a free credit.
bool articles_presents_cartes(const enr_bon& b, bool bonus) {
  const std::string reference = txt::trim(infos_cartes(b, 1, 15));
  if (reference.empty() || GES_ART::cherche_article(reference) <= 0) {
    message("L'article \"" + reference + "\" de " + mot_cartes(b) + " n'existe pas : " + mot_cartes(b) +
            " n'est ni validée ni créditée.");
    return false;
  }
  if (bonus && GES_ART::cherche_article(kArticleBonusCartes) <= 0) {
    message(std::string("L'article \"") + kArticleBonusCartes + "\" du crédit offert n'existe pas : " +
            mot_cartes(b) + " n'est ni validée ni créditée.");
    return false;
  }
  return true;
}

// Sells the article found at `prix` (0 sells at a price of zero).
bool vend_a_prix_cartes(const std::string& reference, double prix) {
  const int32_t n = GES_ART::cherche_article(reference);
  if (n <= 0) return false;
  g.rang_article = n;
  // Zero is passed as -999999 to stand for a real price of zero; other prices, negative ones
  // included, pass unchanged.
  g.prix_impose = prix == 0 ? -999999 : prix;
  vend_article();
  return true;
}

// Writes the tag, then the index: card 12 to recharge gives "#RC#12#RECRED%", padded to 50
// characters. The cut at 15 can shorten the ending of a long index's text, which action_carte does
// not test. There is one slot, so a later call replaces an earlier one.
void action_cartes(const std::string& tag, int32_t index) {
  std::string& a = action_carte_en_attente();
  a = txt::left(tag + std::to_string(index) + (tag == "#RC#" ? "#RECRED%" : ""), 15);
  a = txt::pad_right(a, 50);
}

// One examined card; true when the analysis ends.
bool examine_carte(int32_t index, const enr_bon& b) {
  const ecran_vente::Ecran& e = ecran_vente::ecran();
  if (b.numero_client != 0) {
    ticket::courant().attache_client(b.numero_client);
    client_ticket::client_par_carte = true;
    if (relais().valide_le_client) relais().valide_le_client();
  }
  g.num_bon = index;
  const std::string mot = mot_cartes(b);
  const std::string tag = tag_cartes(b);

  // The comparison is strict, so a card still works on its last day.
  if (dates::key(dates::now().date) > CAISSE::date_aaaammjj(b.date_echeance)) {
    message("Date limite dépassée, " + mot + " est valable jusqu'au " + b.date_echeance);
    annule_client_cartes();
    return true;
  }
  // Must come before the general test on remaining uses, which would also catch this card but
  // could not tell when it was spent. The amount, day and ticket shown are those action_carte
  // wrote into the card's text at its use.
  if (tag == "#CC#" && b.utilisations_restantes <= 0) {
    message("Le crédit de ce bon cadeau de " + txt::trim(infos_cartes(b, 40, 10)) + kCrlfCartes +
            "à deja été utilisé le " + txt::trim(infos_cartes(b, 50, 10)) + kCrlfCartes + "Ticket " +
            txt::trim(infos_cartes(b, 61, 25)));
    annule_client_cartes();
    return true;
  }
  if (b.utilisations_restantes <= 0) {
    message("Le crédit de " + mot + " est épuisé ");
    if (b.etat != 0 && b.style_avoir == 0) {
      g.texte_travail = "#VISUBB";
      ui::the<ch_uti_bons>().show_modal();
    }
    annule_client_cartes();
    return true;
  }
  // -99 is the state action_carte gives a card whose whole amount was deducted. It is tested here
  // for a card that still shows uses left.
  if (b.etat == -99) {
    message("Utilisation Impossible, " + mot + " a déja été validé et épuisé !");
    annule_client_cartes();
    return true;
  }
  if (b.etat != 0 && tag == "#CC#") {
    message("Voulez vous utiliser cette carte cadeau d'un montant de  " + std::string(kCrlfCartes) +
                montant_cartes(b.solde) + kCrlfCartes + "attention une carte utilisée ne peut être annulée ?",
            4);
    // Any reply but 6 ends the examination with no action left, so the card keeps its amount.
    if (g.msg_reponse != 6) return true;
    action_cartes("#CC#", index);
  }
  if (b.etat != 0 && tag == "#CP#") {
    if (!articles_presents_cartes(b, false)) return true;
    g.texte_travail = "@@NOCRED";
    // The screen answers through this slot, so it is emptied first: an old "#OKCREDC#" would
    // otherwise pass for a confirmation.
    g.tab_libelles_stat[1].clear();
    ui::the<detacartep>().show_modal();
    if (g.tab_libelles_stat[1] != "#OKCREDC#") return true;
    g.tab_libelles_stat[1].clear();
    // The free credit is known only after the screen, hence a second check that now includes its
    // article. The amounts stay in g.tab_valeurs_stat for action_carte.
    if (g.tab_valeurs_stat[2] != 0 && !articles_presents_cartes(b, true)) return true;
    action_cartes("#RC#", index);
  }
  // State 0 is a card not validated yet. Every refusal below returns before an action is left, so
  // the card can be scanned again.
  if (b.etat == 0) {
    if (infos_cartes(b, 101, 1) == "1" && g.rang_client_ticket == 0) {
      g.msg_icone = 116;
      message("Vous devez choisir ou créer un compte client avant de valider ce type de carte !");
      return true;
    }
    if (tag == "#CP#" && m_switchi::lit_switch(114) == 0) return true;
    if (!articles_presents_cartes(b, b.credit_cadeau != 0)) return true;
    // Once the cashier has chosen "Plusieurs", the hook answers true and the following cards skip
    // the confirmation, though not the checks above.
    if (!(e.plusieurs_cartes && e.plusieurs_cartes())) {
      const std::string montant = montant_cartes(b.solde);
      const std::string credite = montant_cartes(b.solde + b.credit_cadeau);
      message("Confirmez la validation de " + mot + " ?" + kCrlfCartes + kCrlfCartes +
                  "Une validation ne peut plus être annulée et le montant de " + mot + " (" + montant +
                  ") sera facturé et le crédit de " + credite + " sera crédité sur " + mot + "." + kCrlfCartes +
                  kCrlfCartes +
                  "Si vous avez plusieurs cartes à valider, cliquez sur 'plusieurs' pour éviter la confirmation à "
                  "chaque carte." +
                  "#MKM#124:Valider>0|165:Plusieurs>1|",
              -4);
      if (g.msg_reponse != 6) return true;
      if (g.msg_texte == "1" && e.choisit_plusieurs_cartes) e.choisit_plusieurs_cartes();
    }
    std::string erreur;
    // The log line comes before the action: if it cannot be written, no action is left and the
    // card stays unvalidated.
    if (!ajoute_journal_cartes(b.code, b.solde, b.credit_cadeau, erreur)) {
      message("Le journal des cartes ne peut pas être écrit (" + erreur + ") : " + mot + " n'est pas validée.");
      return true;
    }
    action_cartes("#VA#", index);
  }
  // A voucher's action replaces whatever was left above, since only one can wait.
  if (b.style_avoir == 1) action_cartes("#BA#", index);

  const std::string pendante = txt::left(action_carte_en_attente(), 4);
  // What remains is a validated card that is neither being recharged nor used as a gift card: one
  // use is taken off here, from 10 to 9 for example, and no action is left, so nothing is sold.
  if (b.etat != 0 && b.style_avoir == 0 && pendante != "#RC#" && pendante != "#CC#") {
    if (GES_ART::cherche_article(infos_cartes(b, 1, 15)) <= 0) return true;
    // The answer has a fixed form: "OK" first, then at character 4 "I" to print the use. The
    // default prints nothing and serves cards with "1" at character 99, which skip the screen.
    std::string reponse = "OK:N";
    if (infos_cartes(b, 99, 1) == "1") {
      mod_infobiul::affiche_bulle("Utilisation de ce billet enregistrée", "8");
    } else {
      g.texte_travail.clear();
      ui::the<ch_uti_bons>().show_modal();
      reponse = g.texte_travail;
      if (txt::trim(reponse).empty()) return true;
    }
    if (!modifie_carte(index, [](enr_bon& c) {
          c.utilisations_restantes -= 1;
          return true;
        }))
      return true;
    boncadomod::trace_mouvement("Utilisation", "carte", b.code, 0);
    if (txt::left(reponse, 2) == "OK" && txt::mid(reponse, 4, 1) == "I" && e.imprime_utilisation_bcdo)
      e.imprime_utilisation_bcdo();
    annule_client_cartes();
    return true;
  }
  return false;
}

}  // namespace

std::string& action_carte_en_attente() {
  static std::string a(50, ' ');
  return a;
}

bool ajoute_journal_cartes(const std::string& code_carte, double credit, double bonus, std::string& erreur) {
  recfile::File f;
  if (!f.open(fichier_donnees(nom_journal_cartes), kLongueurJournalCartes)) {
    erreur = f.error();
    return false;
  }
  const dates::DateTime t = dates::now();
  std::string texte = dates::format(t.date) + " " + dates::hour_minute(t) + " |Ticket:" + numero_ticket_cartes() +
                      " |Util:" + txt::zeros(g.utilisateur_fichier, 2) + " |Poste:" + txt::zeros(g.num_poste, 2) +
                      "|Cli:" + txt::zeros(g.rang_client_ticket, 6) + " |Carte:" +
                      txt::left(txt::pad_right(code_carte, 15), 15) +
                      " |Crédit:" + montant_journal_cartes(credit) + " |Bonus:" + montant_journal_cartes(bonus);
  enr_journal_ventes_ext entree;
  entree.texte = texte;
  // The append also raises the line count kept in record 1. The flush makes true mean that the
  // line was handed to the disk.
  if (f.append_counted(kCompteJournalCartes, entree.encode()) <= 0 || !f.flush()) {
    erreur = f.error();
    return false;
  }
  return true;
}

bool bon_ou_carte() {
  g.num_bon = 0;
  // Wiped at the start of each scan, so that an action left by an earlier card cannot run for this
  // code.
  action_carte_en_attente().assign(50, ' ');
  if (!boncadomod::ouvre_bons_cadeaux()) {
    message("Le fichier des bons et cartes ne peut pas être ouvert : " + boncadomod::fichier_bons().error());
    return true;
  }
  const std::string code = txt::trim(g.saisie);
  for (int32_t i = 1; i <= g.nb_bons; ++i) {
    const enr_bon b = enr_bon::read(boncadomod::fichier_bons(), i + 1);
    // Several records may bear the same code; the search goes on to the next one until an
    // examination ends it.
    if (txt::trim(b.code) != code) continue;
    g.bon = b;
    if (examine_carte(i, b)) return true;
  }
  // False means either that no card has this code or that a card was accepted and its action
  // waits; the pending text tells the two apart.
  return false;
}

bool action_carte() {
  const std::string a = action_carte_en_attente();
  // Emptied before anything is done, so the action runs at most once, whichever return is taken
  // below.
  action_carte_en_attente().assign(50, ' ');
  const std::string tag = txt::left(a, 4);
  if (tag != "#VA#" && tag != "#RC#" && tag != "#CC#" && tag != "#BA#") return false;
  const auto index = static_cast<int32_t>(txt::val(txt::mid(a, 5)));
  if (index < 1 || index > g.nb_bons) return false;
  // Read without the lock, this copy only gives the article, the validity and the free credit to
  // expect; balances are changed on the record modifie_carte reads again.
  const enr_bon lue = enr_bon::read(boncadomod::fichier_bons(), index + 1);
  const std::string article = txt::trim(infos_cartes(lue, 1, 15));
  const std::string aujourdhui = dates::today();
  const std::string fin = dates::format(dates::add_days(dates::now().date, lue.jours_validite));

  if (tag == "#VA#") {
    if (!articles_presents_cartes(lue, lue.credit_cadeau != 0)) return true;
    g.remise_client = 0;
    if (relais().affiche_remise) relais().affiche_remise();
    const bool ok = modifie_carte(index, [&](enr_bon& c) {
      c.etat = 1;
      c.numero_client = static_cast<int16_t>(g.rang_client_ticket);
      // A prepaid card gets its free credit in its balance: 50 with 5 offered becomes 55, also
      // kept as the initial credit.
      if (tag_cartes(c) == "#CP#") {
        c.solde = money::round(c.solde + c.credit_cadeau, CAISSE::decimales_format(g.format_montant));
        c.credit_initial = c.solde;
      }
      c.date_emission = aujourdhui;
      c.date_echeance = fin;
      return true;
    });
    if (!ok) return true;
    const enr_bon b = g.bon;
    boncadomod::trace_mouvement("Validation", boncadomod::sorte_bon(b), b.code, b.solde);
    // For that card the ticket shows 55 for the card's article, then -5 for the free credit, so
    // the customer pays 50.
    vend_a_prix_cartes(article, b.solde);
    if (b.credit_cadeau != 0) vend_a_prix_cartes(kArticleBonusCartes, -b.credit_cadeau);
    return true;
  }
  if (tag == "#RC#") {
    // Taken and cleared at once, so that a recharge that stops below leaves no amounts for the
    // next card.
    const double paye = g.tab_valeurs_stat[1], bonus = g.tab_valeurs_stat[2], credite = g.tab_valeurs_stat[3];
    g.tab_valeurs_stat[1] = g.tab_valeurs_stat[2] = g.tab_valeurs_stat[3] = 0;
    g.tab_libelles_stat[1].clear();
    if (!articles_presents_cartes(lue, bonus != 0)) return true;
    g.remise_client = 0;
    if (relais().affiche_remise) relais().affiche_remise();
    const bool ok = modifie_carte(index, [&](enr_bon& c) {
      c.etat = 1;
      c.solde = money::round(c.solde + credite, CAISSE::decimales_format(g.format_montant));
      return true;
    });
    if (!ok) return true;
    const enr_bon b = g.bon;
    boncadomod::trace_mouvement("Recharge", boncadomod::sorte_bon(b), b.code, credite);
    vend_a_prix_cartes(article, credite);
    if (bonus != 0) vend_a_prix_cartes(kArticleBonusCartes, -bonus);
    paiement_carte::Debit carte;
    carte.code = b.code;
    carte.client = b.numero_client;
    std::string erreur;
    // The amount is negative because the movement adds credit instead of spending it. From here on
    // the card is already credited, so a failure is reported without undoing the recharge.
    if (!paiement_carte::ecrit_mouvement(carte, -credite, numero_ticket_cartes(), erreur, "CR"))
      message("La recharge est enregistrée sur la carte mais son mouvement n'a pas pu être écrit : " + erreur);
    if (!ajoute_journal_cartes(b.code, paye, bonus, erreur))
      message("La recharge est enregistrée sur la carte mais le journal des cartes n'a pas pu être écrit : " + erreur);
    return true;
  }
  // "#CC#" gift card, "#BA#" voucher: the whole amount deducted once.
  if (GES_ART::cherche_article(article) <= 0) return false;
  const bool cadeau = tag == "#CC#";
  const std::string legende = ticket::courant().legende();
  // The card is the ticket's once its line is on it; a sale that adds no line gives it back.
  reserves_ticket::Reserve r;
  r.sorte = reserves_ticket::Sorte::bon;
  r.index = index;
  r.code = txt::trim(lue.code);
  bool annonce = false;
  const bool ok = modifie_carte(
      index,
      [&](enr_bon& c) {
        r.avant = c;  // the card as it stood under the lock, before its use
        r.montant = c.solde;
        // Noted before the card is spent: a till stopped before the ticket's end gives it back.
        annonce = reserves_ticket::annonce(r);
        // Without the note the card must not be spent; returning false leaves the record unwritten
        // and shows the reason from refus_annonce.
        if (!annonce) return false;
        // Has to come before the balance is set to zero, since the amount kept for a later refusal
        // message is read from it.
        if (cadeau) {
          ecrit_sous_champ(c.zone_bon, {40, 10}, montant_cartes(c.solde));
          ecrit_sous_champ(c.zone_bon, {50, 25}, legende);
        }
        c.utilisations_restantes -= 1;
        c.solde = 0;
        c.etat = -99;
        return true;
      },
      reserves_ticket::refus_annonce);
  // The note is withdrawn only if it was made: a busy file fails before it, a failed write after
  // it.
  if (!ok) {
    if (annonce) reserves_ticket::abandonne(r);
    return true;
  }
  const double montant = r.montant;
  const int avant = reserves_ticket::nombre_lignes_ticket();
  // The card's amount enters the ticket as a negative line: a card of 50 takes 50 off the total.
  vend_a_prix_cartes(article, -montant);
  // Comparing line counts is how a sale that added nothing is noticed; the card is then given back
  // and no use is traced.
  if (reserves_ticket::nombre_lignes_ticket() <= avant) {
    reserves_ticket::rend(r);
    return true;
  }
  r.ligne = reserves_ticket::ligne_ticket(avant);
  boncadomod::trace_mouvement("Utilisation", boncadomod::sorte_bon(lue), r.code, montant);
  reserves_ticket::note(std::move(r));
  return true;
}

}  // namespace vente
