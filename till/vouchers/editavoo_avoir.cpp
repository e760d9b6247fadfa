#include "till/vouchers/editavoo_avoir.h"

#include <cmath>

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

void rend_stock_editavoo(const ArticleCredite& a, const enr_journal_ventes& l) {
  const double q = l.quantite;
  if (a.mode != "1") {
    GES_ART::sortie_stock(a.numero, -q);
    if (a.billet) {
      enr_mouvement_stock m = CAISSE::mouvement_du_poste(a.fiche.reference, -std::round(q), a.fiche.prix_vente, "00000",
                                                         txt::zeros(g.num_poste, 2) + ":(ANNU)");
      m.poste_ou_suivant = 0;
      m.utilisateur_mouvement = static_cast<int16_t>(g.utilisateur_fichier);
      if (GES_ART::nom_fichier_billets(a.fiche.reference).empty())
        CAISSE::ecrit_journal_jour("Avoir: billets non suivis, ref. refusee " + txt::trim(a.fiche.reference));
      else if (GES_ART::ajoute_mouvement_billets(a.fiche.reference, m) < 0)
        CAISSE::ecrit_journal_jour("Avoir: mouvement billets non ecrit " + txt::trim(a.fiche.reference));
    }
  }
  if (const int p = txt::instr(l.marques, "#_"); a.mode == "2" && p > 0) {
    g.emplacement_stock = txt::mid(l.marques, p + 2, 6);
    GES_ART::ajoute_stock_multi(q, a.numero);
  }
}

void client_editavoo(int32_t client, double credit, double points) {
  if (client < 1 || client > GES_CLI::nombre_clients()) return;
  GES_CLI::modifie_fiche_client(client, [&](enr_fiche& f) {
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
  });
}

}  // namespace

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

    const long numero = Modclclry::numero_document_suivant();
    if (numero < 1) {
      r.erreur = Modclclry::erreur();
      return r;
    }
    r.numero = static_cast<int32_t>(numero);
    r.date = date;

    const long nombre = static_cast<long>(credites.size()) + 2;
    long premiere = 0;
    for (long i = 0; i < nombre; ++i) {
      const long w = ecriture.reserve_ligne();
      if (w < 1) {
        r.erreur = ecriture.erreur();
        return r;
      }
      if (i == 0) premiere = w;
    }
    long w = premiere;

    enr_journal_ventes entete;
    entete.date = date;
    entete.heure = txt::left(heure, 5);
    entete.libelle = "Avoir:" + std::to_string(std::lround(txt::val(numero_ticket))) + " du " + txt::left(date_ticket, 5);
    entete.code = "A";
    entete.type = "L";
    entete.num_ticket = r.numero;
    if (!ecrit_editavoo(ecriture, w, entete, r.erreur)) return r;

    for (size_t i = 0; i < credites.size(); ++i) {
      enr_journal_ventes a = credites[i].first;
      const std::string texte = txt::pad_right(a.libelle, 40);
      a.num_ticket = r.numero;
      a.date = date;
      a.heure = txt::left(heure, 5);
      if (txt::left(a.type, 1) != "T") a.quantite = -a.quantite;
      a.montant = -lignes[i].montant;
      a.libelle = texte_montant(texte, a.montant, txt::mid(texte, 21, 1) == "+" ? '-' : '+');
      if (!ecrit_editavoo(ecriture, ++w, a, r.erreur)) return r;
    }

    enr_journal_ventes t = fin;
    t.num_ticket = r.numero;
    t.date = date;
    t.heure = txt::left(heure, 5);
    if (txt::left(t.type, 1) != "T") t.quantite = -t.quantite;
    t.montant = credit;
    t.libelle = texte_montant(t.libelle, credit, credit >= 0 ? '+' : '-');
    t.marques = txt::left(marques_total(t.marques, points), 56);
    if (!ecrit_editavoo(ecriture, ++w, t, r.erreur)) return r;
    if (!ecriture.termine()) {
      r.erreur = ecriture.erreur();
      return r;
    }
    r.premiere = premiere;
    r.derniere = w;
  }
  r.lignes = static_cast<long>(credites.size());
  r.ok = true;

  for (const auto& [l, a] : credites)
    if (a.numero > 0) rend_stock_editavoo(a, l);
  Modclclry::journalise_evenement("B2Facture N°: " + txt::zeros(std::lround(txt::val(numero_ticket)), 5) + " du " +
                                  txt::left(date_ticket, 10) + " sur Avoir Partiel N°: " + txt::zeros(r.numero, 5) +
                                  " pour un Montant de : " + montant_editavoo(credit) + " " + g.devise_libelle);
  if (txt::left(fin.type, 1) == "T") client_editavoo(static_cast<int32_t>(std::lround(fin.quantite)), credit, points);
  return r;
}

}  // namespace editavoo_avoir
