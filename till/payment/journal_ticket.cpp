#include "till/payment/journal_ticket.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "common/datafiles/journal_records.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/gesart.h"
#include "common/datafiles/mm_ficajo.h"
#include "common/integrity/Modclclry.h"
#include "common/keypads/calculatrice.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "common/tillservices/CAISSE_services.h"
#include "till/sale_entry/ligne_ticket.h"

namespace journal_ticket {

namespace {

// The kind code of columns 31 to 33 without the start of a tag that follows a single family
// letter there ("S #V01" gives "S"): the record's code field holds the code alone.
std::string code_sans_tag(const std::string& code) {
  const size_t p = code.find(" #");
  return p == std::string::npos ? code : code.substr(0, p);
}

// The characters of `ligne` from the tag at `p` up to and including the next "|" (to the end
// when there is none).
std::string jusqu_a_barre(const std::string& ligne, int p) {
  const int fin = txt::instr(ligne, "|", p);
  return fin == 0 ? txt::mid(ligne, p) : txt::mid(ligne, p, fin - p + 1);
}

// `details` grows at the end of its trimmed text and never passes 56 characters.
void ajoute_detail(enr_journal_ventes& l, const std::string& tag) {
  l.marques = txt::left(txt::rtrim(l.marques) + tag, 56);
}

void remplace_detail(enr_journal_ventes& l, int debut, const std::string& texte) {
  std::string d = txt::pad_right(l.marques, 56);
  l.marques = txt::left(d, debut - 1) + texte + txt::mid(d, debut + txt::len(texte));
}

enr_journal_ventes ligne_reservee(const std::string& date, const std::string& heure, int32_t client) {
  enr_journal_ventes l;
  l.date = date;
  l.heure = heure;
  l.type = "L";
  l.marques = CAISSE::marques_ligne(client);
  return l;
}

// The loyalty settings read once per ticket.
struct ReglesFidelite {
  std::string exclusions;             // parameter 1915: "N" at a tax letter's place
  std::array<double, 20> taux_cagnotte{};  // parameters 4000-4019, percent
  bool cagnotte = false;              // switch 198

  static ReglesFidelite lues() {
    ReglesFidelite r;
    r.exclusions = CAIS_INI::lit_parametre(1915);
    r.cagnotte = m_switchi::lit_switch(198) != 0;
    if (r.cagnotte)
      for (int k = 1; k <= 20; ++k) r.taux_cagnotte[k - 1] = txt::val(txt::left(CAIS_INI::lit_parametre(3999 + k), 9));
    return r;
  }
};

// Whole points, a half going to the even neighbour.
int32_t points_arrondis(double points) { return static_cast<int32_t>(std::nearbyint(points)); }

struct Ecriture {
  const Ticket& t;
  const EcritNote& ecrit_note;
  CAISSE::EcritureJournal& span;
  Resultat& r;
  std::string repartition;
  std::string reference_cheque;
  bool avec_note;
  double montant_remis;
  bool premier_total = true;
  std::string erreur{};  // what failed before the span was asked
  ReglesFidelite regles = ReglesFidelite::lues();
  double points = 0;

  // Steps 5 to 12 of one kept line, into line n reserved blank.
  bool ecrit(long n, const std::string& ligne, const std::string& type, enr_journal_ventes l, bool derniere) {
    enr_journal_ventes_ext ext;
    ext.sceau = "#OK#";
    if (const int p = txt::instr(ligne, "~"); p > 0) ext.texte = txt::trim(txt::mid(ligne, p));
    const int p_detail = txt::instr(ligne, "{{{");
    const std::string detail = p_detail > 0 ? txt::mid(ligne, p_detail + 3) : "";

    l.num_ticket = t.numero;
    l.libelle = ligne;
    l.montant = ligne_ticket::montant_ligne(ligne);
    l.code = txt::pad_right(code_sans_tag(ligne_ticket::code_ligne(ligne)), 3);
    l.type = type;
    const bool total = type == "T";
    if (!total && l.montant != 0) {
      int indice = static_cast<unsigned char>(l.code[0]) - 64;
      if (indice < 1 || indice > 20) indice = 1;
      l.taux_tva = static_cast<float>(g.tab_taux_tva[indice - 1]);
      if (txt::mid(regles.exclusions, indice, 1) != "N") r.montant_fidelite += l.montant;
      if (regles.cagnotte) r.cagnotte += l.montant * regles.taux_cagnotte[indice - 1] / 100;
    }
    if (total && premier_total && t.credit_refuse) {
      l.code = "#M#";
      l.libelle = txt::left(txt::pad_right(ligne, 30), 30) + "#M#" + txt::mid(ligne, 34);
    }
    etiquettes(n, ligne, detail, total, l, ext);
    if (l.montant != 0 && txt::instr(ligne, "#PTS") > 0)
      points = points_arrondis(l.quantite * ligne_ticket::nombre_apres(ligne, "#PTS") + points);
    if (total) etiquettes_total(l, ext);
    if (derniere && t.client != 0)
      ext.texte = txt::rtrim(ext.texte) + " ~X=PTS~" + std::to_string(t.points_client) + "/" +
                  std::to_string(points_arrondis(points)) + "~";
    r.points = points_arrondis(points);

    ext.sceau = Modclclry::sceau_ligne(l, ext, n);
    // Without the folder's secret no line is written: an unsealed sale would pass every check.
    if (ext.sceau.empty()) {
      erreur = "la clé de protection est illisible (" + Modclclry::erreur() + ")";
      return false;
    }
    if (!span.ecrit_ligne(n, l)) return false;
    r.derniere = n;
    if (!span.ecrit_complement(n, ext)) return false;
    if (total && premier_total && ecrit_note) ecrit_note(l);
    if (total) {
      avec_note = false;
      premier_total = false;
    }
    return true;
  }

  void etiquettes(long n, const std::string& ligne, const std::string& detail, bool total,
                  enr_journal_ventes& l, enr_journal_ventes_ext& ext) {
    if (const int p = txt::instr(ligne, "#V"); p > 0) {
      remplace_detail(l, 1, txt::pad_right(txt::mid(ligne, p + 2, 2), 2));
      if (r.vendeur.empty()) r.vendeur = txt::mid(ligne, p + 2, 2);
    }
    remplace_detail(l, 12, ":" + txt::pad_right(txt::left(t.preneur, 2), 2) + ":");
    if (total && !txt::trim(repartition).empty()) {
      const long annexe = mm_ficajo::ajoute_annexe_reglement("Caisse", static_cast<int32_t>(n),
                                                             txt::left(repartition, 200));
      if (annexe > 0) l.detail_reglement = mm_ficajo::lien_annexe(annexe);
      repartition.clear();
    }
    if (libelle_reglement_credit(ligne)) r.reglement_credit = true;
    l.quantite = static_cast<float>(ligne_ticket::nombre_apres(ligne, "#Q"));
    l.prix_unitaire = ligne_ticket::nombre_apres(ligne, "#U");
    if (const int p = txt::instr(ligne, "#_"); p > 0)
      ajoute_detail(l, " " + txt::mid(txt::pad_right(ligne, txt::len(ligne) + 8), p, 8) + "_");
    if (const int p = txt::instr(ligne, "#é"); p > 0) ajoute_detail(l, " " + txt::mid(ligne, p, 9));
    for (const char* tag : {"#&", "#à"})
      if (const int p = txt::instr(ligne, tag); p > 0) ajoute_detail(l, " " + jusqu_a_barre(ligne, p));
    if (const int p = txt::instr(ligne, "#>"); p > 0)
      ajoute_detail(l, "~X=RII~" + formate_montant(txt::val(txt::mid(ligne, p + 2)), g.format_montant) + "~");
    if (const int p = txt::instr(ligne, "#K"); p > 0 && m_switchi::lit_switch(203) != 0) {
      const std::vector<std::string> morceaux = txt::split(jusqu_a_barre(ligne, p + 2), "*");
      std::string styles;
      for (size_t i = 0; i + 1 < morceaux.size(); ++i) styles += " ~P~-" + morceaux[i] + "~";
      if (!styles.empty()) ext.texte = txt::trim(ext.texte + " " + styles);
    }
    if (const int p = txt::instr(ligne, "\\&"); p > 0) ajoute_detail(l, " " + jusqu_a_barre(ligne, p));
    if (txt::instr(ligne, "-NOIMP-") > 0) ajoute_detail(l, " #µ");
    if (const std::string ref = ligne_ticket::reference(ligne); !ref.empty()) {
      l.reference = ref;
      if (!detail.empty()) {
        const long annexe = mm_ficajo::ajoute_annexe_ligne(l.reference, static_cast<int32_t>(n),
                                                           txt::left(detail, 200));
        if (annexe > 0) l.lien = static_cast<int32_t>(annexe);
      }
    }
  }

  void etiquettes_total(enr_journal_ventes& l, enr_journal_ventes_ext& ext) {
    l.prix_unitaire = t.total_remises;
    l.quantite = static_cast<float>(t.client);
    // Points by amount and the kitty count once per ticket, on its first total record.
    if (premier_total) points = points_arrondis(CAISSE::points_par_montant(l.montant) + points);
    ajoute_detail(l, "#PTS" + std::to_string(points_arrondis(points)));
    if (t.avec_code_reglement) l.lien = t.client;
    if (!txt::trim(t.zones_analytiques).empty())
      ajoute_detail(l, " #;" + txt::left(txt::pad_right(t.zones_analytiques, 6), 6) + ";");
    if (avec_note) ajoute_detail(l, " §");
    if (!txt::trim(t.table).empty()) ajoute_detail(l, t.table);
    if (!reference_cheque.empty()) {
      ajoute_detail(l, " #<" + reference_cheque + "# ");
      reference_cheque.clear();
    }
    if (!txt::trim(t.code_postal).empty())
      ajoute_detail(l, " #\\" + txt::left(txt::pad_right(t.code_postal, 5), 5) + "|");
    if (montant_remis != 0) {
      ext.texte = txt::rtrim(ext.texte) + " ~X=RDM~" + formate_montant(montant_remis, g.format_montant) + "~";
      montant_remis = 0;
    }
    if (r.montant_fidelite != 0)
      ext.texte = txt::rtrim(ext.texte) + " ~X=CUF~" + formate_montant(r.montant_fidelite, g.format_montant) + "~";
    if (premier_total && t.client != 0 && r.cagnotte != 0)
      ext.texte = txt::rtrim(ext.texte) + " ~X=CAG~" + formate_montant(r.cagnotte, g.format_montant) + "|" +
                  formate_montant(t.cagnotte_client, g.format_montant) + "|~";
  }
};

}  // namespace

Ticket depuis_globaux(int32_t numero, std::vector<std::string> lignes, bool credit_refuse) {
  Ticket t;
  t.numero = numero;
  t.lignes = std::move(lignes);
  t.client = g.rang_client_ticket;
  t.avec_code_reglement = !txt::trim(g.code_reglement_ticket).empty();
  t.repartition = g.repartition_reglement;
  t.credit_refuse = credit_refuse;
  t.preneur = g.preneur_commande;
  t.zones_analytiques = g.zones_analytiques;
  t.avec_note = !txt::trim(g.note_ticket).empty();
  // A ticket served at a table keeps it on its total line, whichever way the table was chosen
  // (the plan, or the question of switch 15): the receipts, the split screen and the reports
  // read it there.
  t.table = g.table_courante;
  t.montant_remis = g.montant_remis;
  t.total_remises = g.total_remises;
  if (t.client != 0) {
    const enr_fiche fiche = GES_CLI::lit_fiche_client(t.client);
    t.cagnotte_client = txt::val(lit_sous_champ(fiche.zone_longue, longue_fiche::cagnotte));
    t.points_client = static_cast<int64_t>(txt::val(lit_sous_champ(fiche.zone_compte, compte_fiche::points_client)));
  }
  return t;
}

Resultat ecrit_ticket(const Ticket& t, const EcritNote& ecrit_note) {
  Resultat r;
  std::vector<std::pair<const std::string*, std::string>> gardees;  // line and its kind
  std::string type = "L";
  for (const std::string& ligne : t.lignes) {
    if (!ligne_ticket::ligne_journalisee(ligne)) continue;
    if (ligne_ticket::separateur_total(ligne)) {
      type = "T";
      continue;
    }
    gardees.emplace_back(&ligne, type);
  }
  // A ticket without a sold line (its total alone) leaves nothing in the journal.
  if (std::none_of(gardees.begin(), gardees.end(), [](const auto& g) { return g.second == "L"; })) {
    r.ok = true;
    return r;
  }
  // A ticket without number beside a damaged protected store is not journalled: it is numbered
  // once the store is restored.
  if (t.numero < 1) {
    if (const std::string d = Modclclry::dommage_magasin(); !d.empty()) {
      r.erreur = "le ticket n'a pas de numéro, le magasin protégé (" + std::string(Modclclry::nom_magasin_cache) +
                 ") est endommagé : " + d + ".";
      return r;
    }
  }
  // What a damaged article file sold cannot be trusted: nothing is journalled until it is restored.
  if (const std::string d = gesart::dommage_articles(); !d.empty()) {
    r.erreur = "le fichier des articles (" + std::string(gesart::nom_articles) + ") est endommagé : " + d + ".";
    return r;
  }

  CAISSE::EcritureJournal span;
  if (!span.ok()) {
    r.erreur = span.erreur();
    return r;
  }
  // The ticket's lines follow the count; they are published together by termine(), once all
  // are written, so that a validation cut short leaves no line counted.
  const long k = static_cast<long>(gardees.size());
  long avant = -1;
  for (long i = 0; i < k; ++i) {
    const long n = span.reserve_ligne();
    if (n < 1) {
      r.erreur = span.erreur();
      return r;
    }
    if (i == 0) avant = n - 1;
  }
  const std::string date = CAISSE::date_commerciale();
  const std::string heure = dates::hour_minute(dates::now());
  if (!span.date_ouverte(date)) {
    r.erreur = span.erreur();
    r.jour_clos = true;
    return r;
  }
  const enr_journal_ventes vierge = ligne_reservee(date, heure, t.client);
  r.premiere = avant + 1;

  Ecriture e{t, ecrit_note, span, r, t.repartition, txt::trim(t.reference_cheque), t.avec_note, t.montant_remis};
  for (long i = 0; i < k; ++i)
    if (!e.ecrit(avant + 1 + i, *gardees[i].first, gardees[i].second, vierge, i == k - 1)) {
      r.erreur = e.erreur.empty() ? span.erreur() : e.erreur;
      r.jour_clos = span.jour_clos();
      r.derniere = 0;
      return r;
    }
  if (!span.termine()) {
    r.erreur = span.erreur();
    r.derniere = 0;
    return r;
  }
  r.ok = true;
  return r;
}

}  // namespace journal_ticket
