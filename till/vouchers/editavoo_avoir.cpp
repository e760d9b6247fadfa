#include "till/vouchers/editavoo_avoir.h"

#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/integrity/Modclclry.h"
#include "common/keypads/calculatrice.h"
#include "common/tillservices/CAISSE_services.h"
#include "till/payment/numero_annule.h"

namespace editavoo_avoir {

namespace {

std::string montant_editavoo(double v) { return formate_montant(v, g.format_montant); }

std::string cle_editavoo(const enr_journal_ventes& l) { return txt::left(l.date, 10) + txt::zeros(l.num_ticket, 8); }

// What a credited line does to its article, read before anything is written.
struct ArticleCredite {
  int32_t numero = 0;      // 0: no article, no stock change
  std::string mode;        // stock mode: "0", "1" no stock followed, "2" multi-stock
  bool billet = false;     // sold as admission tickets
  enr_article fiche;
};

ArticleCredite article_editavoo(const enr_journal_ventes& l) {
  ArticleCredite a;
  if (txt::trim(l.reference).empty()) return a;
  const int32_t n = GES_ART::cherche_article(txt::trim(l.reference));
  if (n < 1 || !gesart::ouvre_fichier_articles() || !gesart::article_complet(n)) return a;
  a.numero = n;
  a.fiche = enr_article::read(gesart::fichier_articles(), n + 1);
  a.mode = lit_sous_champ(a.fiche.zone_infos, infos_article::mode_stock);
  recfile::File& ext = gesart::fichier_articles_ext();
  a.billet = n + 1 <= ext.count() &&
             txt::mid(enr_article_ext::read(ext, n + 1).zone_complement, 121, 8) == "#BILLET#";
  return a;
}

// Seals line w and writes it with its blank extension record.
bool ecrit_editavoo(CAISSE::EcritureJournal& ecriture, long w, const enr_journal_ventes& l, std::string& erreur) {
  CAISSE::vide_complement();
  enr_journal_ventes_ext ext = g.enr_csis;
  ext.sceau = Modclclry::sceau_ligne(l, ext, w);
  if (ext.sceau.empty()) {
    erreur = "La clé de protection est illisible (" + Modclclry::erreur() + ") : l'avoir n'est pas écrit.";
    return false;
  }
  if (!ecriture.ecrit_ligne(w, l) || !ecriture.ecrit_complement(w, ext)) {
    erreur = ecriture.erreur();
    return false;
  }
  return true;
}

// The goods of a credited line back in stock; what could not be done is added to `manques`.
void rend_stock_editavoo(const ArticleCredite& a, const enr_journal_ventes& l, std::vector<std::string>& manques) {
  const double q = l.quantite;
  const std::string ref = txt::trim(a.fiche.reference);
  if (a.mode != "1") {
    if (!GES_ART::sortie_stock(a.numero, -q)) manques.push_back("stock non rendu, article " + ref);
    if (a.billet) {
      enr_mouvement_stock m = CAISSE::mouvement_du_poste(a.fiche.reference, -std::round(q), a.fiche.prix_vente, "00000",
                                                         txt::zeros(g.num_poste, 2) + ":(ANNU)");
      m.poste_ou_suivant = 0;
      m.utilisateur_mouvement = static_cast<int16_t>(g.utilisateur_fichier);
      if (GES_ART::nom_fichier_billets(a.fiche.reference).empty())
        manques.push_back("billets non suivis, référence refusée " + ref);
      else if (GES_ART::ajoute_mouvement_billets(a.fiche.reference, m) < 0)
        manques.push_back("mouvement de billets non écrit, article " + ref);
    }
  }
  if (const int p = txt::instr(l.marques, "#_"); a.mode == "2" && p > 0) {
    g.emplacement_stock = txt::mid(l.marques, p + 2, 6);
    if (!GES_ART::ajoute_stock_multi(q, a.numero))
      manques.push_back("stock de l'emplacement " + txt::trim(g.emplacement_stock) + " non rendu, article " + ref);
  }
}

// False when the customer's card could not be written.
bool client_editavoo(int32_t client, double credit, double points) {
  if (client < 1 || client > GES_CLI::nombre_clients()) return true;
  return GES_CLI::modifie_fiche_client(client, [&](enr_fiche& f) {
    std::string& c = f.zone_compte;
    c = txt::pad_right(c, 126);
    if (points != 0) {
      const long reste = std::lround(txt::val(lit_sous_champ(c, compte_fiche::points_client)) + points);
      ecrit_sous_champ(c, compte_fiche::points_client, (reste >= 0 ? " " : "") + std::to_string(reste));
    }
    for (const sous_champ z : {compte_fiche::cumul_achats, compte_fiche::cumul_fidelite})
      ecrit_sous_champ(c, z, montant_editavoo(txt::val(lit_sous_champ(c, z)) + credit));
    const long visites = std::max(0L, std::lround(txt::val(txt::mid(f.zone_longue, 2, 2))) - 1);
    f.zone_longue = txt::pad_right(f.zone_longue, 280);
    ecrit_sous_champ(f.zone_longue, longue_fiche::compteur_visites, "#" + txt::zeros(visites, 2) + "#");
    return true;
  }) != GES_CLI::Modification::echec;
}

// A line's share of the cap: lines of the same article, label and kind are counted together,
// on the ticket as on its credit notes (a credit line keeps them).
std::string identite_editavoo(const enr_journal_ventes& l) {
  return txt::trim(l.reference) + "|" + txt::left(txt::pad_right(l.libelle, 40), 20) + "|" + txt::trim(l.code);
}

// What a line weighs in the cap: its quantity, or 1 for a line without one.
double unites_editavoo(const enr_journal_ventes& l) { return l.quantite != 0 ? std::fabs(l.quantite) : 1.0; }

std::string refus_editavoo(const enr_journal_ventes& l) {
  return "La ligne « " + txt::rtrim(txt::left(l.libelle, 20)) +
         " » a déjà été créditée : un avoir ne peut pas rendre plus que la quantité vendue.";
}

// The lines of the ticket whose total line `fin` is journal line `total`, that line last.
std::vector<enr_journal_ventes> lignes_ticket_editavoo(const CAISSE::EcritureJournal& e, long total,
                                                       const enr_journal_ventes& fin) {
  std::vector<enr_journal_ventes> t{fin};
  const std::string cle = cle_editavoo(fin);
  for (long k = total - 1; k >= 1; --k) {
    enr_journal_ventes l = e.lit_ligne(k);
    if (cle_editavoo(l) != cle) break;
    t.insert(t.begin(), std::move(l));
  }
  return t;
}

// True when `l` is the ticket's line `v` as a total credit note writes it again.
bool ligne_inversee_editavoo(const enr_journal_ventes& l, const enr_journal_ventes& v) {
  const bool total = txt::left(v.type, 1) == "T";
  return l.type == v.type && txt::trim(l.reference) == txt::trim(v.reference) &&
         txt::trim(l.code) == txt::trim(v.code) && std::fabs(l.montant + v.montant) < 0.005 &&
         (total ? l.quantite == v.quantite : l.quantite == -v.quantite);
}

constexpr std::string_view kEtiquetteAvoirTotal = "~X=AVT~";

// The numbers of the total credit notes of ticket `fin` that the event journal names: credit
// notes written before their total line named their ticket.
std::set<int32_t> numeros_avoirs_totaux_editavoo(const enr_journal_ventes& fin) {
  std::set<int32_t> numeros;
  if (!Modclclry::ouvre_journal_evenements()) return numeros;
  const std::string cherche = "Facture N°: " + txt::zeros(fin.num_ticket, 5) + " du " + txt::left(fin.date, 10) +
                              " sur Avoir Total N°: ";
  const long n = Modclclry::nombre_entrees_journal();
  for (long k = 1; k <= n; ++k) {
    const std::string e = Modclclry::lit_entree_journal(std::to_string(k));
    if (const int p = txt::instr(e, cherche); p > 0 && txt::left(e, 2) == "B2")
      numeros.insert(static_cast<int32_t>(std::lround(txt::val(txt::mid(e, p + txt::len(cherche), 8)))));
  }
  return numeros;
}

// The total credit note of `ticket` that starts at journal line k: its lines, or none. A total
// credit note is the ticket written again, line for line, reversed, alone under another key; its
// total line's companion names the ticket it credits (etiquette_avoir_total), or, written before
// it did, its "B2" event does (`totaux`, read once when first needed).
std::vector<enr_journal_ventes> avoir_total_editavoo(const CAISSE::EcritureJournal& e, long k,
                                                     const std::vector<enr_journal_ventes>& ticket,
                                                     std::optional<std::set<int32_t>>& totaux) {
  const long taille = static_cast<long>(ticket.size());
  const long fin = k + taille - 1;
  if (fin > e.nombre_lignes()) return {};
  std::vector<enr_journal_ventes> bloc;
  std::string cle;
  for (long i = 0; i < taille; ++i) {
    enr_journal_ventes l = e.lit_ligne(k + i);
    if (i == 0) cle = cle_editavoo(l);
    if (cle_editavoo(l) != cle || cle == cle_editavoo(ticket.back()) || !ligne_inversee_editavoo(l, ticket[i]))
      return {};
    bloc.push_back(std::move(l));
  }
  if (fin < e.nombre_lignes() && cle_editavoo(e.lit_ligne(fin + 1)) == cle) return {};
  if (k > 1 && cle_editavoo(e.lit_ligne(k - 1)) == cle) return {};
  const std::string texte = e.lit_complement(fin).texte;
  if (const size_t p = texte.find(kEtiquetteAvoirTotal); p != std::string::npos)
    return texte.compare(p, kEtiquetteAvoirTotal.size() + 19,
                         std::string(kEtiquetteAvoirTotal) + cle_editavoo(ticket.back()) + "~") == 0
               ? bloc
               : std::vector<enr_journal_ventes>{};
  if (!totaux) totaux = numeros_avoirs_totaux_editavoo(ticket.back());
  return totaux->count(bloc.back().num_ticket) ? bloc : std::vector<enr_journal_ventes>{};
}

// The earlier credit notes of the ticket whose total line `fin` is journal line `total`, each a
// block after the ticket under one document number, the last of its lines its total line: a
// partial one, after its header "Avoir:<number> du <dd-mm>" (left out), and a total one, the
// ticket's lines written again reversed. Read from the journal alone, under the caller's lock:
// the "B2" event is a trace, read only for credit notes older than their tag.
std::vector<std::vector<enr_journal_ventes>> avoirs_du_ticket_editavoo(const CAISSE::EcritureJournal& e, long total,
                                                                       const enr_journal_ventes& fin,
                                                                       bool* avoir_total = nullptr) {
  const long n = e.nombre_lignes();
  const std::string entete = "Avoir:" + std::to_string(fin.num_ticket) + " du " + txt::left(fin.date, 5);
  const std::vector<enr_journal_ventes> ticket = lignes_ticket_editavoo(e, total, fin);
  std::optional<std::set<int32_t>> totaux;
  std::vector<std::vector<enr_journal_ventes>> blocs;
  for (long k = total + 1; k <= n; ++k) {
    const enr_journal_ventes h = e.lit_ligne(k);
    if (!ticket.empty() && ligne_inversee_editavoo(h, ticket.front())) {
      if (std::vector<enr_journal_ventes> bloc = avoir_total_editavoo(e, k, ticket, totaux); !bloc.empty()) {
        if (avoir_total) *avoir_total = true;
        k += static_cast<long>(bloc.size()) - 1;
        blocs.push_back(std::move(bloc));
        continue;
      }
    }
    if (txt::trim(h.code) != "A" || txt::rtrim(h.libelle) != entete) continue;
    const std::string cle = cle_editavoo(h);
    std::vector<enr_journal_ventes> bloc;
    long j = k + 1;
    for (; j <= n; ++j) {
      enr_journal_ventes l = e.lit_ligne(j);
      if (cle_editavoo(l) != cle) break;
      bloc.push_back(std::move(l));
    }
    if (!bloc.empty()) blocs.push_back(std::move(bloc));
    k = j - 1;
  }
  return blocs;
}

// Their credit lines, the total lines left out.
std::vector<enr_journal_ventes> credits_anterieurs_editavoo(const CAISSE::EcritureJournal& e, long total,
                                                            const enr_journal_ventes& fin) {
  std::vector<enr_journal_ventes> lignes;
  for (const auto& bloc : avoirs_du_ticket_editavoo(e, total, fin)) lignes.insert(lignes.end(), bloc.begin(), bloc.end() - 1);
  return lignes;
}

// The quantity credited on each line, this credit note's and the earlier ones', within what the
// ticket sold, whose lines end at line `total` with key `cle`. "" when it holds, else the refusal.
std::string plafond_editavoo(const CAISSE::EcritureJournal& e, long total, const std::string& cle,
                             const std::vector<enr_journal_ventes>& anterieurs,
                             const std::vector<std::pair<enr_journal_ventes, ArticleCredite>>& credites) {
  std::map<std::string, double> vendu;
  for (long k = total - 1; k >= 1; --k) {
    const enr_journal_ventes l = e.lit_ligne(k);
    if (cle_editavoo(l) != cle) break;
    vendu[identite_editavoo(l)] += unites_editavoo(l);
  }
  std::map<std::string, double> credite;
  for (const enr_journal_ventes& l : anterieurs) credite[identite_editavoo(l)] += unites_editavoo(l);
  for (const auto& [l, a] : credites) {
    const std::string id = identite_editavoo(l);
    credite[id] += unites_editavoo(l);
    if (credite[id] > vendu[id] + 1e-6) return refus_editavoo(l);
  }
  return "";
}

// The amount of credited lines that earned points by amount: every line but those of articles
// without stock followed (mode "1").
bool compte_points_montant_editavoo(const ArticleCredite& a) { return a.numero == 0 || a.mode != "1"; }

// Tells what could not follow a counted credit note, in the event journal (or the day log when
// that journal cannot be written either).
void note_manque_editavoo(int32_t numero, const std::string& manque) {
  const std::string texte = "Avoir N°: " + txt::zeros(numero, 5) + " : " + manque;
  if (!Modclclry::journalise_evenement("B2" + texte)) CAISSE::ecrit_journal_jour(texte);
}

// A credit note numbered but not written: its number is voided with its event, a void that cannot
// be written told.
Resultat& annule_numero_editavoo(Resultat& r) {
  if (const std::string a = numero_annule::annule_ou_dit(r.numero, numero_annule::raison_avoir); !a.empty())
    r.erreur += " " + a;
  r.numero = 0;
  return r;
}

}  // namespace

std::string etiquette_avoir_total(const std::string& texte, const enr_journal_ventes& total) {
  const std::string etiquette = std::string(kEtiquetteAvoirTotal) + cle_editavoo(total) + "~";
  const std::string t = txt::rtrim(texte);
  if (t.size() + 1 + etiquette.size() > 332) return texte;
  return t.empty() ? etiquette : t + " " + etiquette;
}

Repris repris_par_avoirs(const CAISSE::EcritureJournal& ecriture, long total) {
  Repris r;
  if (total < 1 || total > ecriture.nombre_lignes()) return r;
  for (const auto& bloc : avoirs_du_ticket_editavoo(ecriture, total, ecriture.lit_ligne(total), &r.entier)) {
    const enr_journal_ventes& t = bloc.back();
    r.montant += t.montant;
    if (const int p = txt::instr(t.marques, "#PTS"); p > 0) r.points += txt::val(txt::mid(t.marques, p + 4));
  }
  return r;
}

std::string refus_avoir_total(const CAISSE::EcritureJournal& ecriture, long total) {
  if (total < 1 || total > ecriture.nombre_lignes()) return "";
  const auto blocs = avoirs_du_ticket_editavoo(ecriture, total, ecriture.lit_ligne(total));
  return blocs.empty() ? "" : refus_editavoo(blocs.front().front());
}

std::string refus_avoir_d_avoir(const CAISSE::EcritureJournal& ecriture, long total) {
  if (total < 1 || total > ecriture.nombre_lignes()) return "";
  const enr_journal_ventes fin = ecriture.lit_ligne(total);
  const std::vector<enr_journal_ventes> ticket = lignes_ticket_editavoo(ecriture, total, fin);
  // A partial credit note opens on its header, a line of no amount.
  const enr_journal_ventes& tete = ticket.front();
  if (ticket.size() > 1 && txt::trim(tete.code) == "A" && txt::left(tete.libelle, 6) == "Avoir:" &&
      std::fabs(tete.montant) < 0.005)
    return kRefusAvoirDAvoir;
  if (ecriture.lit_complement(total).texte.find(kEtiquetteAvoirTotal) != std::string::npos) return kRefusAvoirDAvoir;
  // A total credit note written before its total line named its ticket: its "B2" event names it
  // by number and amount.
  if (!Modclclry::ouvre_journal_evenements()) return "";
  const std::string cherche = " sur Avoir Total N°: " + txt::zeros(fin.num_ticket, 5) +
                              " pour un Montant de : " + montant_editavoo(fin.montant) + " ";
  const long n = Modclclry::nombre_entrees_journal();
  for (long k = 1; k <= n; ++k) {
    const std::string e = Modclclry::lit_entree_journal(std::to_string(k));
    if (txt::left(e, 2) == "B2" && txt::instr(e, cherche) > 0) return kRefusAvoirDAvoir;
  }
  return "";
}

std::string texte_montant(const std::string& libelle, double montant, char signe) {
  const std::string texte = txt::pad_right(libelle, 40);
  const std::string chiffres = montant_editavoo(std::fabs(montant));
  const std::string huit = chiffres.size() >= 8 ? chiffres.substr(chiffres.size() - 8) : std::string(8 - chiffres.size(), ' ') + chiffres;
  return txt::left(texte, 20) + std::string(1, signe) + huit + txt::mid(texte, 30);
}

std::string marques_total(const std::string& marques, double points) {
  std::string m = marques;
  if (const int p = txt::instr(m, "#PTS"); p > 0) {
    const int blanc = txt::instr(m, " ", p);
    const size_t fin = blanc > 0 ? static_cast<size_t>(blanc - 1) : m.size();
    for (size_t i = static_cast<size_t>(p - 1); i < fin; ++i) m[i] = ' ';
  }
  if (points != 0) m = txt::trim(m) + " #PTS" + formate_montant(points, "0");
  return m;
}

Resultat genere(long total, const std::string& numero_ticket, const std::string& date_ticket,
                const std::vector<LigneCreditee>& lignes) {
  Resultat r;
  const std::string date = CAISSE::date_commerciale();
  const std::string heure = dates::hour_minute(dates::now());
  double credit = 0;
  for (const LigneCreditee& c : lignes) credit -= c.montant;

  std::vector<std::pair<enr_journal_ventes, ArticleCredite>> credites;
  enr_journal_ventes fin;
  double points = 0;
  {
    CAISSE::EcritureJournal ecriture;
    if (!ecriture.ok()) {
      r.erreur = ecriture.erreur();
      return r;
    }
    const long n = ecriture.nombre_lignes();
    if (total < 1 || total > n) {
      r.erreur = "Ligne " + std::to_string(total) + " absente du journal des ventes.";
      return r;
    }
    fin = ecriture.lit_ligne(total);
    if (std::string refus = refus_avoir_d_avoir(ecriture, total); !refus.empty()) {
      r.erreur = std::move(refus);
      return r;
    }
    const std::string cle = cle_editavoo(fin);
    for (const LigneCreditee& c : lignes) {
      // Only lines of this very ticket are credited.
      if (c.ligne < 1 || c.ligne >= total) {
        r.erreur = "La ligne " + std::to_string(c.ligne) + " n'appartient pas au ticket.";
        return r;
      }
      const enr_journal_ventes l = ecriture.lit_ligne(c.ligne);
      if (cle_editavoo(l) != cle) {
        r.erreur = "La ligne " + std::to_string(c.ligne) + " n'appartient pas au ticket.";
        return r;
      }
      // The articles are only read here: the points are known before the first write.
      ArticleCredite a = article_editavoo(l);
      if (a.numero > 0 && a.mode != "1") points -= static_cast<double>(a.fiche.points_fidelite) * l.quantite;
      credites.emplace_back(l, std::move(a));
    }
    const std::vector<enr_journal_ventes> anterieurs = credits_anterieurs_editavoo(ecriture, total, fin);
    if (const std::string refus = plafond_editavoo(ecriture, total, cle, anterieurs, credites); !refus.empty()) {
      r.erreur = refus;
      return r;
    }
    // The points the ticket earned by amount that the credited amount takes back: what the ticket
    // kept before this credit note earned, less what it keeps after it.
    double avant = fin.montant;
    for (const enr_journal_ventes& l : anterieurs)
      if (compte_points_montant_editavoo(article_editavoo(l))) avant += l.montant;
    double apres = avant;
    for (size_t i = 0; i < credites.size(); ++i)
      if (compte_points_montant_editavoo(credites[i].second)) apres -= lignes[i].montant;
    points -= CAISSE::points_par_montant(avant) - CAISSE::points_par_montant(apres);

    const long nombre = static_cast<long>(credites.size()) + 2;
    const long premiere = ecriture.reserve_lignes(nombre);
    if (premiere < 1) {
      r.erreur = ecriture.erreur();
      return r;
    }
    // The number once the lines are had: a journal that cannot take them uses up no number.
    const int32_t numero = numero_annule::numero_document(r.erreur);
    if (numero < 1) return r;
    r.numero = numero;
    r.date = date;

    long w = premiere;

    enr_journal_ventes entete;
    entete.date = date;
    entete.heure = txt::left(heure, 5);
    entete.libelle = "Avoir:" + std::to_string(std::lround(txt::val(numero_ticket))) + " du " + txt::left(date_ticket, 5);
    entete.code = "A";
    entete.type = "L";
    entete.num_ticket = r.numero;
    // Its marks as every line's: this operator and post, the ticket's customer, no deliverer.
    entete.marques =
        CAISSE::marques_ligne(txt::left(fin.type, 1) == "T" ? static_cast<int32_t>(std::lround(fin.quantite)) : 0) +
        ":  :";
    if (!ecrit_editavoo(ecriture, w, entete, r.erreur)) return annule_numero_editavoo(r);

    for (size_t i = 0; i < credites.size(); ++i) {
      enr_journal_ventes a = credites[i].first;
      const std::string texte = txt::pad_right(a.libelle, 40);
      a.num_ticket = r.numero;
      a.date = date;
      a.heure = txt::left(heure, 5);
      if (txt::left(a.type, 1) != "T") a.quantite = -a.quantite;
      a.montant = -lignes[i].montant;
      a.libelle = texte_montant(texte, a.montant, txt::mid(texte, 21, 1) == "+" ? '-' : '+');
      if (!ecrit_editavoo(ecriture, ++w, a, r.erreur)) return annule_numero_editavoo(r);
    }

    enr_journal_ventes t = fin;
    t.num_ticket = r.numero;
    t.date = date;
    t.heure = txt::left(heure, 5);
    if (txt::left(t.type, 1) != "T") t.quantite = -t.quantite;
    t.montant = credit;
    t.libelle = texte_montant(t.libelle, credit, credit >= 0 ? '+' : '-');
    t.marques = txt::left(marques_total(t.marques, points), 56);
    if (!ecrit_editavoo(ecriture, ++w, t, r.erreur)) return annule_numero_editavoo(r);
    if (!ecriture.termine()) {
      r.erreur = ecriture.erreur();
      return annule_numero_editavoo(r);
    }
    r.premiere = premiere;
    r.derniere = w;
  }
  numero_annule::document_journalise(r.numero);
  r.lignes = static_cast<long>(credites.size());
  r.ok = true;

  std::vector<std::string>& manques = r.avertissements;
  for (const auto& [l, a] : credites)
    if (a.numero > 0) rend_stock_editavoo(a, l, manques);
  if (!Modclclry::journalise_evenement("B2Facture N°: " + txt::zeros(std::lround(txt::val(numero_ticket)), 5) + " du " +
                                       txt::left(date_ticket, 10) + " sur Avoir Partiel N°: " + txt::zeros(r.numero, 5) +
                                       " pour un Montant de : " + montant_editavoo(credit) + " " + g.devise_libelle))
    manques.push_back("événement de l'avoir non écrit (" + Modclclry::erreur() + ")");
  if (txt::left(fin.type, 1) == "T" && !client_editavoo(static_cast<int32_t>(std::lround(fin.quantite)), credit, points))
    manques.push_back("points et compteurs du client non mis à jour");
  for (const std::string& m : manques) note_manque_editavoo(r.numero, m);
  return r;
}

}  // namespace editavoo_avoir
