/*
 * Writes the reverse of a recorded ticket at the end of the sales journal, then takes back what
 * the ticket had changed elsewhere. genere() works in two stages: within one journal session it
 * finds the ticket's lines, checks for refusals, reserves room, takes a document number and has
 * ecrit_avoir() write the sealed copies; once that session has ended, stock, event log and
 * customer records follow. The second stage runs only when the first succeeded, and it works from
 * the original lines, not the reversed ones. genere_avoir() adds the confirmation and the offer to
 * print.
 */
#include "till/journals/avoir_ticket.h"

#include <cmath>
#include <vector>

#include "common/datafiles/journal_records.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/datafiles/mm_ficajo.h"
#include "common/dialogs/doubleoui.h"
#include "common/documents/GES_FACT.h"
#include "common/framework/form97.h"
#include "common/integrity/Modclclry.h"
#include "common/keypads/calculatrice.h"
#include "till/payment/journal_ticket.h"
#include "till/payment/numero_annule.h"
#include "till/vouchers/editavoo_avoir.h"

namespace avoir_ticket {

namespace {

// Sub-fields of the customer's account zone and long zone that a credit note takes back.
constexpr sous_champ nombre_tickets_avoir{21, 10};
// Each pair is a start counted from 1 and a length: {31, 10} covers characters 31 to 40. A value
// written there is padded to its full width, 10 for the amounts, so that no digit of a longer
// former value stays behind.
constexpr sous_champ achats_avoir{31, 10};
constexpr sous_champ dernier_ticket_avoir{51, 10};
constexpr sous_champ visites_avoir{1, 4};

std::string montant_avoir(double v) { return formate_montant(v, g.format_montant); }
std::string montant_zone_avoir(double v) { return txt::pad_right(montant_avoir(v), 10); }

// The date is part of the key, so the same ticket number on another day does not count as the same
// ticket.
std::string cle_avoir(const enr_journal_ventes& l) { return txt::left(l.date, 10) + txt::zeros(l.num_ticket, 8); }


// The goods of a sale line back in stock, under the article file's lock.
void rend_stock(const enr_journal_ventes& l) {
  if (txt::trim(l.reference).empty() || l.quantite == 0) return;
  const int32_t n = GES_ART::cherche_article(txt::trim(l.reference));
  if (n < 1 || !gesart::ouvre_fichier_articles()) return;
  recfile::File& f = gesart::fichier_articles();
  std::string mode;
  {
    // The article is read, changed and written under one lock, so that a sale on another post
    // between the read and the write is not lost. With a quantity of 3, a stock of 10 becomes 13
    // and cumulated issues of 50 become 47; a returned item, with a negative quantity, goes the
    // other way.
    const recfile::File::Lock verrou = f.lock();
    if (!verrou.owns() || !gesart::article_complet(n)) return;
    enr_article a = enr_article::read(f, n + 1);
    mode = lit_sous_champ(a.zone_infos, infos_article::mode_stock);
    // In mode "1" the article is left untouched.
    if (mode == "1") return;
    a.stock += l.quantite;
    a.cumul_sorties -= l.quantite;
    if (!a.write(f, n + 1)) return;
  }
  // Done after the lock's block has ended. In mode "2" the six characters after "#_" name the
  // location, passed through g.emplacement_stock, which must be set before the call.
  if (const int p = txt::instr(l.marques, "#_"); mode == "2" && p > 0) {
    g.emplacement_stock = txt::mid(l.marques, p + 2, 6);
    GES_ART::ajoute_stock_multi(l.quantite, n);
  }
}

}  // namespace

double montant_fidelite(long k, double montant) {
  CAISSE::ouvre_journal();
  const std::string texte = enr_journal_ventes_ext::read(CAISSE::fichier_complement(), k + 1).texte;
  const int p = txt::instr(texte, "~X=CUF~");
  // The tag is 7 characters long, so the amount starts at p + 7.
  return p > 0 ? txt::val(txt::mid(texte, p + 7)) : montant;
}

std::string reglement_inverse(const std::string& texte) {
  std::string r;
  int debut = 1;
  // Only entries closed by "|" are taken. The first three characters are the payment mode and the
  // rest is the amount, so "ESP7.50|" splits into "ESP" and 7.50.
  for (int barre = txt::instr(texte, "|"); barre > 0; barre = txt::instr(texte, "|", debut)) {
    const std::string entree = txt::mid(texte, debut, barre - debut);
    debut = barre + 1;
    r += txt::pad_right(txt::left(entree, 3), 3) + montant_avoir(-txt::val(txt::mid(entree, 4))) + "|";
  }
  return r;
}

enr_journal_ventes ligne_inversee(const enr_journal_ventes& l, int32_t numero, const std::string& date,
                                  const std::string& heure, double& points) {
  enr_journal_ventes a = l;
  a.num_ticket = numero;
  a.date = date;
  a.heure = txt::left(heure, 5);
  // A total line keeps its quantity because it holds a customer number there, which genere() reads
  // back from it.
  if (txt::left(l.type, 1) != "T") a.quantite = -l.quantite;
  a.montant = -l.montant;
  std::string texte = txt::pad_right(l.libelle, 40);
  // The padding to 40 guarantees that character 21 exists. A "+" there becomes "-", and whatever
  // else it holds becomes "+".
  texte = txt::left(texte, 20) + (txt::mid(texte, 21, 1) == "+" ? "-" : "+") + txt::mid(texte, 22);
  a.libelle = texte;

  std::string m = l.marques;
  if (const int p = txt::instr(m, "#PTS"); p > 0) {
    // The points are added as the original line has them, before the flip: "#PTS12" adds 12 and
    // becomes "#PTS-12", while "#PTS-12" adds -12 and becomes "#PTS12".
    points += txt::val(txt::mid(m, p + 4));
    // The sign flips: a "-" is inserted after the tag, or the one already there goes.
    m = txt::mid(m, p + 4, 1) == "-" ? txt::left(m, p + 3) + txt::mid(m, p + 5)
                                     : txt::left(m, p + 3) + "-" + txt::mid(m, p + 4);
  }
  if (const int p = txt::instr(m, "#N"); p > 0) {
    // The number starts after "#N" and three more characters, which are kept as they are: "#N",
    // three characters and "4 " come out with "-4 " at the end. A tag with nothing behind it is
    // left alone.
    const int debut = p + 5;
    const int blanc = txt::instr(m, " ", debut);
    const std::string couverts = blanc > 0 ? txt::mid(m, debut, blanc - debut) : txt::mid(m, debut);
    if (!txt::trim(couverts).empty()) {
      const long n = std::lround(txt::val(couverts));
      m = txt::left(m, debut - 1) + std::to_string(-n) + " " + (blanc > 0 ? txt::mid(m, blanc + 1) : "");
    }
  }
  // An inserted minus sign can lengthen the text, so it is cut back to 56 characters.
  a.marques = txt::left(m, 56);
  return a;
}

namespace {

// What ecrit_avoir() tells genere(). The flag and the points count only when erreur is empty,
// since an early return leaves them covering part of the ticket.
struct Ecrites {
  std::string erreur;  // French; "" when the credit note is whole in the journal
  bool reglement_credit = false;
  double points = 0;
};

// The reversed lines and their sealed extensions written in the lines reserved from
// `premiere`, then the count that publishes them.
Ecrites ecrit_avoir(CAISSE::EcritureJournal& ecriture, const std::vector<std::pair<long, enr_journal_ventes>>& ticket,
                    int32_t numero, const std::string& date, const std::string& heure, long premiere) {
  Ecrites r;
  for (size_t i = 0; i < ticket.size(); ++i) {
    const auto& [j, l] = ticket[i];
    if (genre_sur_compte(genre_ligne(l))) r.reglement_credit = true;
    enr_journal_ventes a = ligne_inversee(l, numero, date, heure, r.points);
    // Copies keep the order of the ticket, so its total line comes last: three lines reserved from
    // 501 go to 501, 502 and 503.
    const long w = premiere + static_cast<long>(i);
    if (txt::left(a.type, 1) == "T" && txt::pad_right(a.code, 3) == "#M#") {
      // The reversed split is in the annex before the line that links to it.
      const long e = mm_ficajo::ajoute_annexe_reglement("Caisse", static_cast<int32_t>(w),
                                                        reglement_inverse(CAISSE::texte_reglement(l)));
      if (e < 1) {
        r.erreur = mm_ficajo::erreur();
        return r;
      }
      // Replaces the link copied from the original line, which would lead to the payments before
      // reversal.
      a.detail_reglement = mm_ficajo::lien_annexe(e);
    }
    enr_journal_ventes_ext ext = ecriture.lit_complement(j);
    // The day-closure tags belong to the ticket's day.
    ext.texte = Modclclry::sans_etiquettes_cloture(ext.texte);
    // The total line names the ticket it credits: the journal alone tells it is credited.
    if (i + 1 == ticket.size()) ext.texte = editavoo_avoir::etiquette_avoir_total(ext.texte, l);
    // The seal comes last because it is computed from the finished line, its extension and its new
    // position w; a change to a or ext after this point would no longer match it.
    ext.sceau = Modclclry::sceau_ligne(a, ext, w);
    if (ext.sceau.empty()) {
      r.erreur = "La clé de protection est illisible (" + Modclclry::erreur() + ") : l'avoir n'est pas écrit.";
      return r;
    }
    if (!ecriture.ecrit_ligne(w, a) || !ecriture.ecrit_complement(w, ext)) {
      r.erreur = ecriture.erreur();
      return r;
    }
  }
  if (!ecriture.termine()) r.erreur = ecriture.erreur();
  return r;
}

}  // namespace

Avoir genere(long k) {
  Avoir r;
  const std::string date = CAISSE::date_commerciale();
  const std::string heure = dates::hour_minute(dates::now());

  std::vector<std::pair<long, enr_journal_ventes>> ticket;
  enr_journal_ventes total;
  long premiere_reservee = 0;
  bool reglement_credit = false;
  double points = 0;
  {
    CAISSE::EcritureJournal ecriture;
    if (!ecriture.ok()) {
      r.erreur = ecriture.erreur();
      return r;
    }
    if (k < 1 || k > ecriture.nombre_lignes()) {
      r.erreur = "Ligne " + std::to_string(k) + " absente du journal des ventes.";
      return r;
    }
    total = ecriture.lit_ligne(k);
    if (txt::left(total.type, 1) != "T") {
      r.erreur = "La ligne " + std::to_string(k) + " du journal n'est pas un total de ticket.";
      return r;
    }
    // The ticket's lines are the lines of its key just before its total line.
    const std::string cle = cle_avoir(total);
    long f = k;
    while (f > 1 && cle_avoir(ecriture.lit_ligne(f - 1)) == cle) --f;
    for (long j = f; j <= k; ++j) ticket.emplace_back(j, ecriture.lit_ligne(j));
    // A ticket is credited once in all: a credit note of it, total or partial, already took it;
    // and a credit note is not credited.
    if (std::string refus = editavoo_avoir::refus_avoir_d_avoir(ecriture, k); !refus.empty()) {
      r.erreur = std::move(refus);
      return r;
    }
    if (const std::string refus = editavoo_avoir::refus_avoir_total(ecriture, k); !refus.empty()) {
      r.erreur = refus;
      return r;
    }
    premiere_reservee = ecriture.reserve_lignes(static_cast<long>(ticket.size()));
    if (premiere_reservee < 1) {
      r.erreur = ecriture.erreur();
      return r;
    }
    // The number once the lines are had: a journal that cannot take them uses up no number.
    const int32_t numero = numero_annule::numero_document(r.erreur);
    if (numero < 1) return r;
    // Set before the writing because the failure branch below needs it to void the number; it goes
    // back to 0 there, so a caller never sees a number for a credit note that failed.
    r.numero = numero;
    r.date = date;
    const Ecrites ecrites = ecrit_avoir(ecriture, ticket, r.numero, date, heure, premiere_reservee);
    if (!ecrites.erreur.empty()) {
      // A number taken leaves an account of itself; one whose void cannot be written is told.
      const std::string annulation = numero_annule::annule_ou_dit(r.numero, numero_annule::raison_avoir);
      r.erreur = ecrites.erreur + (annulation.empty() ? "" : " " + annulation);
      r.numero = 0;
      return r;
    }
    reglement_credit = ecrites.reglement_credit;
    points = ecrites.points;
  }
  // From here on the credit note stands in the journal, and the outcome of the steps below does
  // not change r.ok.
  numero_annule::document_journalise(r.numero);
  r.lignes = static_cast<long>(ticket.size());
  r.premiere = premiere_reservee;
  r.derniere = premiere_reservee + r.lignes - 1;
  r.ok = true;

  for (const auto& [j, l] : ticket)
    if (txt::left(l.type, 1) != "T") rend_stock(l);

  Modclclry::journalise_evenement("B2Facture N°: " + txt::zeros(total.num_ticket, 5) + " du " +
                                  txt::left(total.date, 10) + " sur Avoir Total N°: " + txt::zeros(r.numero, 5) +
                                  " pour un Montant de : " + montant_avoir(-total.montant) + " " + g.devise_libelle);

  const double t = total.montant;
  // The customer number sits in the quantity of the total line, and its sign is ignored; 0 means
  // no customer. The counters are left alone when a line of the ticket was a settlement on
  // account.
  const auto client = static_cast<int32_t>(std::lround(std::fabs(total.quantite)));
  if (!reglement_credit && client != 0) {
    const double fidelite = montant_fidelite(k, t);
    GES_CLI::modifie_fiche_client(client, [&](enr_fiche& f) {
      std::string& c = f.zone_compte;
      c = txt::pad_right(c, 126);
      if (points > 0) {
        // The balance is written with a leading blank in place of a plus sign: 120 points less 20
        // give " 100", padded to 8 characters.
        const long reste = std::lround(txt::val(lit_sous_champ(c, compte_fiche::points_client)) - points);
        ecrit_sous_champ(c, compte_fiche::points_client,
                         txt::pad_right((reste >= 0 ? " " : "") + std::to_string(reste), 8));
      }
      const long tickets = std::lround(txt::val(lit_sous_champ(c, nombre_tickets_avoir))) - 1;
      ecrit_sous_champ(c, nombre_tickets_avoir, txt::pad_right(std::to_string(tickets), 10));
      ecrit_sous_champ(c, achats_avoir, montant_zone_avoir(txt::val(lit_sous_champ(c, achats_avoir)) - t));
      ecrit_sous_champ(c, dernier_ticket_avoir, montant_zone_avoir(-t));
      ecrit_sous_champ(c, compte_fiche::cumul_fidelite,
                       montant_zone_avoir(txt::val(lit_sous_champ(c, compte_fiche::cumul_fidelite)) - fidelite));
      const std::string visites = lit_sous_champ(f.zone_longue, visites_avoir);
      // The visit count is held as two digits between "#" signs, so "#05#" becomes "#04#". A field
      // that does not start with "#" is not a counter and is left as it is.
      if (txt::left(visites, 1) == "#") {
        f.zone_longue = txt::pad_right(f.zone_longue, 280);
        ecrit_sous_champ(f.zone_longue, visites_avoir,
                         "#" + txt::zeros(std::lround(txt::val(txt::mid(visites, 2, 2))) - 1, 2) + "#");
      }
      return true;
    });
  }
  if (total.lien != 0) {
    // The linked account moves in opposite directions: with a ticket of 30 and a balance of 100, a
    // total of kind "CRE" gives 70, and a settlement on account gives 130. When both hold, "CRE"
    // decides.
    const bool credit = txt::pad_right(total.code, 3) == "CRE";
    if (credit || reglement_credit)
      GES_CLI::modifie_fiche_client(total.lien, [&](enr_fiche& f) {
        const double solde = txt::val(lit_sous_champ(f.zone_compte, compte_fiche::solde)) + (credit ? -t : t);
        ecrit_sous_champ(f.zone_compte, compte_fiche::solde, montant_zone_avoir(solde));
        return true;
      });
  }
  return r;
}

void genere_avoir(long k, const std::string& date, const std::string& numero) {
  // g.msg_texte takes the question to the dialog and brings the answer back; anything other than
  // "OUI" ends here, before genere() has run.
  g.msg_texte = "Confirmez la génération d'un avoir pour le ticket N° " + numero + " du " + date + " ?";
  ui::the<doubleoui>().show_modal();
  if (g.msg_texte != "OUI") return;
  const Avoir a = genere(k);
  if (!a.ok) {
    boite_message::message("L'avoir n'a pas été généré : " + a.erreur);
    return;
  }
  g.num_ticket_document = a.numero;
  g.date_document = a.date;
  // The total line is left out of the number of lines told.
  boite_message::message(std::to_string(a.lignes - 1) + " lignes générée(s), voulez vous imprimer l'avoir ?", 4);
  if (g.msg_reponse == 6) GES_FACT::imprime_ticket();
  g.date_document.clear();
}

}  // namespace avoir_ticket
