// The sales screen's held tickets, table tickets and correction hand-over: the ticket in
// progress written as tagged text (to a held-ticket file, a table file or the hand-over list of
// `icc`) and rebuilt from it with its number kept.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/GES_CLI.h"
#include "common/display/HOR_MES.h"
#include "common/framework/clavv.h"
#include "common/framework/form97.h"
#include "common/integrity/Modclclry.h"
#include "common/keypads/calculatrice.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/m_switchi.h"
#include "common/tillservices/CAISSE_services.h"
#include "common/users/CAISSE_utilisateur.h"
#include "till/held_tickets/attente.h"
#include "till/sales_screen/formcais1_lecture.h"
#include "till/held_tickets/secoupure.h"
#include "till/sale_entry/reserves_ticket.h"
#include "till/payment/ouverture_ticket.h"
#include "till/sale_entry/vente.h"
#include "till/sales_screen/formcais1.h"
#include "till/ticket/courant.h"
#include "till/ticket/ecran_vente.h"

namespace {

using boite_message::message;
using formcais1_lecture::lit_texte_ticket;
using formcais1_lecture::lignes_de;
using formcais1_lecture::reprend_client;
using formcais1_lecture::affiche_total;
using etapes::etape;

// The power-cut journal is off while the lines come back (they are in it already), and on again
// whatever happens.
struct CoupureSuspendue {
  CoupureSuspendue() { g.suspend_coupure = 1; }
  ~CoupureSuspendue() { g.suspend_coupure = 0; }
};

void ajoute_taux_lu(const std::string& valeur) {
  if (g.nb_taux_presents >= static_cast<int>(g.taux_presents.size()) - 1) return;
  const int i = ++g.nb_taux_presents;
  g.taux_presents[i] = txt::val(txt::mid(valeur, 1, 10));
  g.cumul_tva_base[i] = txt::val(txt::mid(valeur, 11, 10));
  g.cumul_tva_taxe[i] = txt::val(txt::mid(valeur, 21, 10));
}

// A table ticket started on the plan has no number yet: it takes the next document number, and
// its lines go to the power-cut journal from here on under a header of their own. The header
// names the table the bill came from (its "#mmres:" line): a cut before its file carries the
// number gives the bill back unnumbered, and the next start voids the number by that table.
void numerote_ticket_table(const std::vector<std::string>& lignes) {
  g.suspend_coupure = 0;
  std::string table = g.table_courante;
  for (const std::string& l : lignes)
    if (txt::starts_with(l, "#mmres:")) table = txt::mid(l, 8);
  // Held ("A") until the recall is done: a cut before leaves the table's file to be given back.
  // The header entry reaches the disk before the number is taken for good: a cut in between leaves
  // an entry of a number not given, never a number given and found nowhere.
  std::string probleme;
  g.numero_ticket = static_cast<int32_t>(Modclclry::numero_document_suivant([&](long n) {
    ticket::courant().renumerote(static_cast<int32_t>(n));
    probleme = ouverture_ticket::probleme_etape("1057", [&] {
      secoupure::ajoute_ligne_coupure(secoupure::numero_coupure(static_cast<int32_t>(n)), "E",
                                      ouverture_ticket::texte_entete_coupure(ticket::courant().legende(),
                                                                             g.utilisateur_fichier, g.num_poste, table),
                                      "A");
    });
  }));
  ticket::courant().renumerote(g.numero_ticket);
  if (!probleme.empty()) etapes::etape([&] { boite_message::message(probleme); });
}

// A hold that could not be written leaves the ticket on the screen, told, and the callers stop
// as they do on a cancelled name.
void attente_impossible(const std::string& erreur) {
  message("Le ticket n'a pas pu être mis en attente : " + erreur + g.crlf + "Il reste à l'écran.");
  g.msg_texte = attente::annulation;
}

// The ticket written to a file of this post, held in the power-cut journal, then its file given
// its name and the screen emptied: a cut before the mark leaves the ticket to the power-cut
// recovery, a cut after it leaves the file that the next start publishes. A file or a mark that
// could not be written leaves the ticket on the screen; so does an exclusive name another post
// took first, told by `si_pris` when given.
void met_de_cote(formcais1& f, const std::string& nom, const std::string& octets, bool exclusif,
                 const std::function<std::string(int)>& nom_suivant, const std::string& si_pris = {}) {
  std::string erreur;
  const std::string prepare = attente::prepare(nom, octets, erreur);
  if (prepare.empty()) {
    attente_impossible(erreur);
    return;
  }
  try {
    secoupure::marque_attente(g.numero_ticket);
  } catch (const std::exception& e) {
    erreur = e.what();
  }
  if (erreur.empty() && attente::publie_prepare(prepare, nom, exclusif, erreur, nom_suivant, true).empty() && erreur.empty())
    erreur = "le fichier n'a pas pu être nommé";
  if (!erreur.empty()) {
    // Back in progress before its file goes: a cut in between leaves a file the next start drops.
    etape([] { secoupure::marque_rappel(g.numero_ticket); });
    std::error_code ec;
    std::filesystem::remove(prepare, ec);
    if (exclusif && !si_pris.empty() && recfile::exists_at_least(recfile::resolve(fichier_donnees(nom)), 0)) {
      message(si_pris);
      g.msg_texte = attente::annulation;
      return;
    }
    attente_impossible(erreur);
    return;
  }
  ticket::courant().passe(ticket::Etat::en_attente);
  // What it took (coupons, cards, pot, account moves) waits with it in the note.
  reserves_ticket::tient();
  f.raz_donnees_ticket();
  f.vide_ticket();
}

// The recalled ticket in the power-cut journal of this post (written there when it was held on
// another post), marked back in progress, then its taken file deleted.
void reprend_dans_coupure(const std::vector<std::string>& texte) {
  const std::string marque = attente::note_du_rappel();
  std::vector<std::string> lignes;
  bool dans_lignes = false;
  for (const std::string& l : texte) {
    if (dans_lignes) lignes.push_back(l);
    dans_lignes |= txt::left(l, 6) == "#okpli";
  }
  // A table ticket numbered here: its taken file carries the number before the mark.
  const std::string legende = attente::legende_de(texte);
  const bool renumerote =
      legende != ticket::courant().legende() && attente::renumerote_rappel(legende, ticket::courant().legende());
  try {
    if (g.numero_ticket != 0)
      secoupure::inscrit_ticket_absent(
          secoupure::numero_coupure(g.numero_ticket),
          ouverture_ticket::texte_entete_coupure(ticket::courant().legende(), g.utilisateur_fichier, g.num_poste,
                                                 g.table_courante),
          lignes);
    secoupure::marque_rappel(g.numero_ticket);
  } catch (const std::exception& e) {
    message(std::string("Le ticket est repris mais le journal de coupure n'a pas pu être écrit : ") + e.what() + g.crlf +
            "Validez-le ou remettez-le en attente sans arrêter la caisse.");
  }
  attente::termine_rappel(renumerote ? ticket::courant().legende() : legende);
  // Held on this post, what it took is its own again: kept when it is journalled, given back
  // when it is cancelled.
  reserves_ticket::reprend_ticket_rappele(g.numero_ticket, marque);
}

dates::DateTime plus_secondes(const dates::DateTime& t, int n) {
  const long total = t.hour * 3600L + t.minute * 60L + t.second + n;
  dates::DateTime r = t;
  r.date = dates::add_days(t.date, total / 86400);
  r.hour = static_cast<int>(total % 86400 / 3600);
  r.minute = static_cast<int>(total % 3600 / 60);
  r.second = static_cast<int>(total % 60);
  return r;
}

}  // namespace

namespace formcais1_lecture {

namespace {

// An order's customer tag: added to the delivery block of an order taken to the till, put back
// into its order zone (cut to its width) for a reopened order. False for any other text.
bool lit_zone_commande(const std::string& tag, const std::string& valeur, Commande commande) {
  enr_fiche& fiche = g.fiche_facture;
  struct Zone {
    const char* tag;
    std::string* zone;
    int largeur;
    bool livraison;  // part of the delivery block
  };
  const Zone zones[] = {{"#nom  ", &fiche.nom, 40, true},          {"#adres", &fiche.adresse_1, 40, true},
                        {"#adre2", &fiche.adresse_2, 40, true},    {"#ville", &fiche.adresse_3, 40, true},
                        {"#telep", &fiche.telephone, 15, true},    {"#refer", &fiche.zone_06, 30, true},
                        {"#livra", &fiche.remise, 18, false}};
  for (const Zone& z : zones) {
    if (tag != z.tag) continue;
    if (commande == Commande::modification) *z.zone = txt::left(valeur, z.largeur);
    else if (z.livraison) g.bloc_livraison += valeur + "|";
    else return false;  // the delivery moment of an order taken to the till stays a line
    return true;
  }
  return false;
}

// A line of an order taken to the till leaves the stock: the quantity after "#Q" (0 without)
// of the article after "#R" (up to its first blank), dated today; an article not in the index
// is left alone.
void sort_du_stock_commande(const std::string& ligne) {
  const int r = txt::instr(ligne, "#R");
  if (r == 0) return;
  const std::string reste = txt::mid(ligne, r + 2);
  const std::string reference = reste.substr(0, reste.find(' '));
  if (reference.empty()) return;
  const int32_t n = GES_ART::cherche_article(reference);
  if (n <= 0) return;
  const int q = txt::instr(ligne, "#Q");
  const double quantite = q > 0 ? txt::val(txt::mid(ligne, q + 2)) : 0;
  if (!GES_ART::sortie_stock(n, quantite, &enr_article::date_sortie))
    message("Le stock de l'article « " + reference +
                " » n'a pas pu être mis à jour : le fichier des articles ne peut pas être écrit.",
            0);
}

}  // namespace

void lit_texte_ticket(formcais1& f, const std::vector<std::string>& lignes, const LectureTexte& lecture) {
  bool dans_lignes = false;
  for (const std::string& ligne : lignes) {
    const std::string tag = txt::left(ligne, 6);
    const std::string valeur = txt::mid(ligne, 8);
    if (tag == "#total") {
      g.total_ticket = txt::val(valeur);
    } else if (tag == "#utili") {
      g.utilisateur_courant = static_cast<int>(txt::val(valeur));
    } else if (tag == "#carte") {
      ticket::courant().attache_client(static_cast<int32_t>(txt::val(valeur)));
    } else if (tag == "#numti" && lecture.numero) {
      ticket::courant().reprend_legende(valeur);
      g.numero_ticket = ticket::courant().numero();
      if (lecture.numero_neuf && g.numero_ticket == 0) numerote_ticket_table(lignes);
    } else if (tag == "#rectv") {
      ajoute_taux_lu(valeur);
    } else if (tag == "#mmres") {
      ticket::courant().choisit_table(valeur);
    } else if (tag == "#gabon") {
      g.zones_analytiques = valeur;
    } else if (lecture.note && tag == "#noten") {
      g.note_ticket = txt::trim(valeur);
    } else if (lecture.reference && tag == "#refco") {
      g.reference_commande = valeur;
    } else if (tag == "#okpli") {
      g.garde_numero = -1;
      ticket::courant().vide_lignes();
      f.ouvre_ticket();
      dans_lignes = true;
    } else if (lecture.commande != Commande::aucune && lit_zone_commande(tag, valeur, lecture.commande)) {
      // an order's customer zone, read
    } else {
      if (dans_lignes && lecture.commande == Commande::reprise) etape([&] { sort_du_stock_commande(ligne); });
      // The line is on the screen before anything can fail: a failure only loses its echo.
      etape([&] { vente::ajoute_ligne_ticket_1_2(ligne); });
    }
  }
}

std::vector<std::string> lignes_de(const ui::ListBox& liste) {
  std::vector<std::string> v;
  for (int i = 0; i < liste.list_count(); ++i) v.push_back(liste.list(i));
  return v;
}

// The ticket's customer back on the screen: name, account label, discount (a held ticket only,
// with switch 50) and loyalty check. False without a customer.
bool reprend_client(formcais1& f, bool avec_remise) {
  if (g.rang_client_ticket == 0) return false;
  etape([&] {
    if (!GES_CLI::ouvre_clients() || GES_CLI::fichier_clients().count() < g.rang_client_ticket + 1) return;
    g.fiche_client = enr_fiche::read(GES_CLI::fichier_clients(), g.rang_client_ticket + 1);
    ticket::courant().attache_client(g.rang_client_ticket, txt::trim(g.fiche_client.nom));
    f.Label10.set_caption(g.nom_client_ticket);
    f.Label7.set_caption("CPT:" + txt::zeros(g.rang_client_ticket, 5));
    f.Label7.set_visible(true);
    if (!avec_remise) return;
    const double remise = txt::val(g.fiche_client.remise);
    if (remise != 0 && m_switchi::lit_switch(50) != 0) g.remise_client = remise;
    if (auto& a = vente::relais().affiche_remise) a();
  });
  etape([] {
    if (auto& v = formcais1::services().verifie_fidelite) v();
  });
  return true;
}

void affiche_total() {
  g.montant_affiche = formate_montant(g.total_ticket, g.format_montant);
  etape([] { formcais1::services().affiche_afficheur(); });
}

}  // namespace formcais1_lecture


// ---- Held tickets -------------------------------------------------------------------------------

void formcais1::ajoute_liste_attente() {
  const bool carte = !g.carte_passe_ticket.empty();
  const bool nomme = !carte && g.nb_multi_utilisateurs == 0;
  // A seller's or card's ticket is parked whenever it is open, so that lines summing to 0 are
  // not lost under the next one; a named hold needs a total.
  if (g.total_ticket == 0 && (nomme || g.ticket_vide == -1)) return;
  // A held ticket carries its number: taken now when it has none yet, before its text is made.
  ecran_vente::numero_ticket();

  std::string nom_fichier;
  std::string nom;
  dates::DateTime maintenant = dates::now();
  if (carte) {
    if (!attente::code_carte_valide(g.carte_passe_ticket)) {
      attente_impossible("le code de la carte ne peut nommer un fichier (lettres et chiffres seulement)");
      return;
    }
    nom_fichier = "A_Mtp-" + g.carte_passe_ticket + ".wta";
  } else if (!nomme) {
    nom_fichier = attente::nom_fichier_vendeur(g.utilisateur_fichier);
  } else {
    const std::string propose = attente::nom_propose(maintenant, g.table_courante, g.nom_attente_rappele,
                                                     Label10.caption(), libattend.caption());
    g.nom_attente_rappele.clear();
    if (!txt::trim(libattend.caption()).empty()) libattend.set_caption("");
    const std::string question = attente::question_nom + propose;
    if (g.mode_tactile != 0) {
      g.msg_texte = question;
      g.msg_reponse = 129;
      ui::the<clavv>().show_modal();
    } else {
      message(question, 129);
    }
    if (txt::trim(g.msg_texte).empty()) {
      g.msg_texte = attente::annulation;
      return;
    }
    nom = attente::nettoie_nom(g.msg_texte);
    maintenant = dates::now();
    nom_fichier = attente::nom_fichier_date(maintenant);
  }

  const std::vector<std::string> lignes =
      attente::texte_ticket(ticket::courant().legende(), ticket::courant().lignes(), attente::Forme::attente);
  const auto seconde_suivante = [maintenant](int n) { return attente::nom_fichier_date(plus_secondes(maintenant, n)); };
  met_de_cote(*this, nom_fichier, attente::image_fichier_attente(lignes, nom, reserves_ticket::marque_tenue()), nomme,
              nomme ? seconde_suivante : std::function<std::string(int)>());
}

void formcais1::recupere_ticket_attente() {
  if (affiche_ticket_en_cours() != 0) return;
  if (!ticket::courant().attente()) return;
  // A closed day: the held ticket goes back to its file, a quote stays a quote.
  if (!ticket::courant().peut_ouvrir()) {
    ticket::courant().vide_rappel();
    attente::rend_rappel();
    ticket::courant().signale_attente(false);
    return;
  }
  g.nb_taux_presents = 0;
  const std::vector<std::string> texte = ticket::courant().rappel();
  {
    CoupureSuspendue suspendue;
    g.ticket_vide = 0;
    ticket::courant().passe(ticket::Etat::ouvert);
    lit_texte_ticket(*this, texte, {});
    ticket::courant().vide_rappel();
    if (!reprend_client(*this, true)) Label10.set_caption("");
  }
  reprend_dans_coupure(texte);
  affiche_total();
  ticket::courant().signale_attente(false);
}

// ---- Correction of the ticket in progress -----------------------------------------------------

void formcais1::lance_correction_ticket() {
  if (!CAISSE::droit_ou_refus(3, "Correction de ticket")) {
    signal_no();
    return;
  }
  g.texte_travail.clear();
  trans_en_correction();
  CAISSE::montre_ecran_enregistre("editick");
  if (g.texte_travail == "OK") recupere_en_correction();
}

void formcais1::trans_en_correction() {
  if (g.total_ticket == 0) return;
  ui::ListBox& remise = ressources().List1;
  remise.clear();
  for (const std::string& l :
       attente::texte_ticket(ticket::courant().legende(), ticket::courant().lignes(), attente::Forme::correction))
    remise.add_item(l);
  g.texte_travail.clear();
}

void formcais1::recupere_en_correction() {
  g.nb_taux_presents = 0;
  g.ticket_vide = 0;
  ticket::courant().passe(ticket::Etat::ouvert);
  {
    CoupureSuspendue suspendue;
    lit_texte_ticket(*this, lignes_de(ressources().List1), {.note = false, .reference = true});
  }
  reprend_client(*this, false);
  affiche_total();
  if (g.afficheur_actif != 0) {
    etape([this] {
      g.afficheur_ligne_1 = "Total TTC à Payer";
      g.afficheur_ligne_2 = g.montant_affiche + " " + g.devise_nom;
      HOR_MES::affiche_afficheur(g.afficheur_ligne_1, g.afficheur_ligne_2, MSCommaff);
    });
  }
}

// ---- Restaurant tables --------------------------------------------------------------------------

void formcais1::ajoute_attente_resto() {
  const std::string table = attente::numero_table(g.texte_travail);
  if (g.journal_tables_resto != 0) etape([&] { CAISSE::ecrit_journal_jour(table + " - Mise en Attente sur le Plan"); });
  // A held ticket carries its number: taken now when it has none yet, so that its caption names
  // it alone. A table holds one ticket: its file is replaced by the same ticket only.
  ecran_vente::numero_ticket();
  const std::string nom = attente::nom_fichier_table(table);
  // Seen free before its file is read: a table free then is claimed, so that of two posts
  // holding on it at once the second keeps its ticket.
  const bool libre = !recfile::exists_at_least(recfile::resolve(fichier_donnees(nom)), 0);
  const std::string sur_table = attente::legende_fichier_table(nom);
  const auto deja_pris = [&](const std::string& legende) {
    return "La table " + table + " a déjà un ticket en attente" + (legende.empty() ? "" : " (" + legende + ")") + "." +
           g.crlf + "Ce ticket reste à l'écran : choisissez une autre table.";
  };
  if (!sur_table.empty() && sur_table != ticket::courant().legende()) {
    message(deja_pris(sur_table));
    g.msg_texte = attente::annulation;
    return;
  }
  if (attente::table_ouverte_ailleurs(table)) {
    message("La table " + attente::numero_table(table) + " est ouverte sur un autre poste." + g.crlf +
            "Ce ticket reste à l'écran : choisissez une autre table.");
    g.msg_texte = attente::annulation;
    return;
  }
  if (const std::string refus = attente::prend_table(table, attente::Prise::depot); !refus.empty()) {
    message(refus + g.crlf + "Ce ticket reste à l'écran : choisissez une autre table.");
    g.msg_texte = attente::annulation;
    return;
  }
  const std::vector<std::string> lignes =
      attente::texte_ticket(ticket::courant().legende(), ticket::courant().lignes(), attente::Forme::table);
  met_de_cote(*this, nom, attente::image_fichier_table(lignes), libre, nullptr, deja_pris(""));
  // Its file marks the table now; a ticket kept on screen keeps only a table of its own.
  if (!txt::starts_with(g.table_courante, "#N" + attente::numero_table(table))) attente::libere_table(table);
}

void formcais1::recupere_resto() {
  ticket::courant().vide_rappel();
  if (!ticket::courant().peut_ouvrir()) return;
  const std::string table = attente::numero_table(g.texte_travail);
  if (g.journal_tables_resto != 0) etape([&] { CAISSE::ecrit_journal_jour(table + " - Rappel table en caisse"); });
  // Claimed before its file is taken: of two posts recalling it, or one recalling it while the
  // other opens it, the second is told and takes nothing; the table then stays taken on the
  // other posts' plans while its ticket is here.
  if (const std::string refus = attente::prend_table(table, attente::Prise::rappel); !refus.empty()) {
    message(refus);
    return;
  }
  std::vector<std::string> lignes;
  if (!attente::lit_fichier_table(attente::nom_fichier_table(table), lignes)) {
    attente::libere_table(table);
    return;
  }
  ticket::courant().remplace_rappel(lignes);
  g.nb_taux_presents = 0;
  {
    CoupureSuspendue suspendue;
    g.ticket_vide = 0;
    ticket::courant().passe(ticket::Etat::ouvert);
    lit_texte_ticket(*this, lignes, {.numero_neuf = true});
  }
  reprend_dans_coupure(lignes);
  if (!reprend_client(*this, false)) Label10.set_caption("");
  affiche_total();
  ticket::courant().signale_attente(false);
  etape([this] {
    CAISSE::affiche_table(inforesto, inforesto1);
    CAISSE::affiche_table_client(inforesto, inforesto1, Label10, Label10.caption());
  });
}
