/*
 * Does the file work behind the supplier order and royalty screen, without touching its controls.
 * A search reads the article file or the sales journal into Entree records, sorted by a text key;
 * other functions turn one article and its entry into eight cell texts, which are later exported
 * or printed. Amounts pass between these steps as formatted text and are read back with txt::val,
 * so totals are built from the rounded figures on display. In the files read here record 1 is a
 * header, and number k is found in record k + 1.
 */
#include "till/article_tools/commande_fournisseur.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>
#include <utility>

#include "common/base/cp1252.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/gesart.h"
#include "common/documents/HOR_MES.h"
#include "common/documents/IMP_LIST.h"
#include "common/framework/liste_tactile.h"
#include "common/keypads/calculatrice.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/print/printer.h"
#include "platform/sys/sys.h"

namespace commande_fournisseur {

namespace {

std::string montant(double v) { return formate_montant(v, g.format_montant); }

// The amount text, or "" unless it reads as a number above zero.
std::string positif(double v) {
  // The test is made on the formatted text, so a value that rounds to zero disappears too: with a
  // two-decimal format, 0.004 gives "".
  const std::string t = montant(v);
  return txt::val(t) > 0 ? t : "";
}

std::string reference_affichee(const enr_article& a, bool code_alpha) {
  const std::string alpha = txt::trim(lit_sous_champ(a.zone_infos, infos_article::code_alpha));
  return code_alpha && !alpha.empty() ? alpha : a.reference;
}

recfile::File& articles() {
  if (!gesart::fichier_articles().is_open()) gesart::ouvre_fichier_articles();
  return gesart::fichier_articles();
}

// The articles counted in record 1 that the file holds.
int32_t nombre_articles(recfile::File& f) {
  // The header's count is capped by what the file really holds: a count of 500 in a file of 301
  // records gives 300. An empty file has no header to read and gives 0.
  if (f.count() < 1) return 0;
  return std::min<int32_t>(enr_article::read(f, 1).nb_fiches, static_cast<int32_t>(f.count() - 1));
}

// "000000.00": the minimum as the work list writes it.
std::string six_deux(double v) {
  char s[32];
  // 12.5 becomes "000012.50". The leading zeros let amounts of this width sort as text in the same
  // order as their values.
  std::snprintf(s, sizeof s, "%09.2f", money::round(v, 2));
  return s;
}

std::string zone(const FormatExport& f, const std::string& v) { return format_export::champ(f, v); }

}  // namespace

// Besides returning the trimmed fields, this leaves the raw record in g.fiche_fournisseur, which
// imprime() relies on. On a bad number or an unreadable file the result is blank and the global
// keeps its former content.
Fournisseur lit_fournisseur(int32_t n) {
  Fournisseur fou;
  if (n < 1 || !GES_CLI::ouvre_fournisseurs()) return fou;
  recfile::File& f = GES_CLI::fichier_fournisseurs();
  if (n + 1 > f.count()) return fou;
  g.fiche_fournisseur = enr_fiche::read(f, n + 1);
  const enr_fiche& e = g.fiche_fournisseur;
  fou.numero = n;
  // Kept at exactly 40 characters, the form in which an article names its supplier; ligne_export()
  // trims it again.
  fou.nom = txt::pad_right(txt::left(e.nom, 40), 40);
  fou.adresse_1 = txt::trim(e.adresse_1);
  fou.adresse_2 = txt::trim(e.adresse_2);
  fou.ville = txt::trim(e.adresse_3);
  fou.compte = txt::trim(txt::left(e.zone_longue, 20));
  fou.contact = txt::trim(txt::left(e.zone_compte, 40));
  return fou;
}

// Articles are tied to a supplier by name, not by number, and both sides must match over the full
// 40 characters. The two other fields restrict the result to one type of record and leave out
// stock mode "1".
bool article_du_fournisseur(const enr_article& a, const std::string& nom) {
  return lit_sous_champ(a.zone_infos, infos_article::fournisseur) == txt::pad_right(txt::left(nom, 40), 40) &&
         lit_sous_champ(a.zone_infos, infos_article::type_fiche) == "1" &&
         lit_sous_champ(a.zone_infos, infos_article::mode_stock) != "1";
}

// The key is always 15 characters, so whatever is appended starts at the same place and decides
// the order between equal keys. Designations that differ only after the 15th character count as
// equal here.
std::string cle(const enr_article& a, Tri tri, bool code_alpha) {
  const std::string c = tri == par_designation ? a.designation : reference_affichee(a, code_alpha);
  return txt::pad_right(txt::left(c, 15), 15);
}

// Sorts light lines that carry the original index, then moves the entries into that order. Each
// index comes back once, so no entry is moved from twice.
void trie(std::vector<Entree>& entrees) {
  std::vector<liste_tactile::Ligne> l;
  l.reserve(entrees.size());
  for (size_t i = 0; i < entrees.size(); ++i) l.push_back({entrees[i].texte, static_cast<int32_t>(i)});
  liste_tactile::trie(l);
  std::vector<Entree> triees;
  triees.reserve(entrees.size());
  for (const auto& x : l) triees.push_back(std::move(entrees[size_t(x.numero)]));
  entrees = std::move(triees);
}

std::vector<Entree> articles_a_commander(const std::string& nom, Selection s, Tri t, bool code_alpha,
                                         const Progression& p) {
  std::vector<Entree> v;
  recfile::File& f = articles();
  const int32_t n = nombre_articles(f);
  if (p.ouvre) p.ouvre(n);
  for (int32_t k = 1; k <= n; ++k) {
    const enr_article a = enr_article::read(f, k + 1);
    // Advanced before the filters, so that the bar reaches the announced count even when few
    // articles match.
    if (p.avance) p.avance();
    if (txt::starts_with(a.designation, "(NUL)") || !article_du_fournisseur(a, nom)) continue;
    const double mini = txt::val(lit_sous_champ(a.zone_infos, infos_article::stock_mini));
    // A stock equal to the minimum is not a shortage. The cast matters with decimals: 0.7 as a
    // double lies slightly above 0.7 as a float, and would look short against a stock held as a
    // float.
    if (s == rupture && !(static_cast<float>(mini) > a.stock)) continue;
    // Stores the article number k, not the record number; the minimum travels in valeur and the
    // amount is unused in this kind of list.
    v.push_back({cle(a, t, code_alpha) + ":" + six_deux(mini), k, money::round(mini, 2), 0});
  }
  trie(v);
  return v;
}

// Adds up the journal's sale lines per reference, in the order in which the references are first
// met. It returns false only if the journal cannot be opened, before the progress bar is started.
bool ventes_periode(const std::string& du, const std::string& au, std::vector<TotalPeriode>& totaux,
                    std::string& erreur, const Progression& p) {
  totaux.clear();
  if (!CAISSE::ouvre_journal()) {
    erreur = CAISSE::erreur_journal();
    return false;
  }
  recfile::File& j = CAISSE::fichier_journal();
  const long n = std::min<long>(CAISSE::nombre_lignes_journal(), static_cast<long>(j.count()) - 1);
  if (p.ouvre) p.ouvre(n);
  const int decimales = CAISSE::decimales_format(g.format_montant);
  // Maps a reference to its index in totaux. An index stays valid when the vector grows, where a
  // pointer would not.
  std::unordered_map<std::string, size_t> rang;
  for (long k = 1; k <= n; ++k) {
    const enr_journal_ventes l = enr_journal_ventes::read(j, k + 1);
    if (p.avance) p.avance();
    // Negative quantities pass this test and reduce the totals of their reference.
    if (l.type != "L" || txt::trim(l.reference).empty() || l.quantite == 0) continue;
    const std::string jour = CAISSE::date_aaaammjj(l.date);
    // Both ends are included; comparing as text works because the year comes first, then month and
    // day.
    if (jour < du || jour > au) continue;
    // "A" gives 0 and "T" gives 19. An empty code or another character falls back on family 0,
    // which keeps the index within the rate table.
    int famille = l.code.empty() ? 0 : static_cast<unsigned char>(l.code[0]) - 65;
    if (famille < 0 || famille > 19) famille = 0;
    // Takes the tax out line by line and rounds before adding: 120 at a rate of 20 gives 120 / 1.2
    // = 100.
    const double ht = money::round(l.montant / (1 + g.tab_taux_tva[size_t(famille)] / 100), decimales);
    const std::string ref = txt::pad_right(txt::left(l.reference, 15), 15);
    // emplace keeps an existing index. For a new reference it stores the present size, which is
    // the very place the next push_back fills.
    auto [it, nouveau] = rang.emplace(ref, totaux.size());
    if (nouveau) totaux.push_back({ref, 0, 0});
    TotalPeriode& t = totaux[it->second];
    t.quantite = money::round(t.quantite + l.quantite, 2);
    t.montant = money::round(t.montant + ht, decimales);
  }
  return true;
}

std::vector<Entree> entrees_periode(const std::vector<TotalPeriode>& totaux, const std::string& nom, Tri t,
                                    bool code_alpha) {
  std::vector<Entree> v;
  recfile::File& f = articles();
  for (const TotalPeriode& p : totaux) {
    const int32_t k = GES_ART::cherche_article_seul(p.reference);
    // A reference sold in the period but no longer found among the articles is dropped from the
    // list.
    if (k < 1 || k + 1 > f.count()) continue;
    const enr_article a = enr_article::read(f, k + 1);
    if (!article_du_fournisseur(a, nom)) continue;
    const std::string valeurs = ":" + txt::pad_right(money::text(p.quantite, 2), 9) + ":" +
                                txt::pad_right(montant(p.montant), 9) + " ";
    v.push_back({cle(a, t, code_alpha) + valeurs, k, p.quantite, p.montant});
  }
  trie(v);
  return v;
}

Cellules ligne_commande(const enr_article& a, double v, bool code_alpha) {
  Cellules c;
  c[0] = txt::pad_right(txt::left(reference_affichee(a, code_alpha), 15), 15);
  c[1] = txt::pad_right(txt::left(a.designation, 40), 40);
  const std::string stock = montant(a.stock);
  c[2] = txt::val(stock) == 0 ? "" : stock;
  c[3] = money::text(v, 2);
  // The accepted quantity starts equal to the proposal. A minimum of 10 with 4 in stock proposes
  // 6, a stock of -2 proposes 12, and a stock of 10 or more leaves both cells blank.
  c[4] = c[5] = positif(v - a.stock);
  c[6] = montant(a.prix_achat);
  c[7] = total_ligne(c[6], c[5]);
  return c;
}

std::string quantite_tapee(const std::string& reponse) {
  const auto n = txt::nombre_saisi(reponse);
  // An answer that is not a number becomes a formatted zero, not a blank.
  return montant(n ? *n : 0);
}

std::string total_ligne(const std::string& prix, const std::string& quantite) {
  return montant(txt::val(prix) * txt::val(quantite));
}

Cellules ligne_redevance(const enr_article& a, const enr_article_ext& e, double q, double t, bool code_alpha,
                         bool redevances, bool commissions) {
  Cellules c;
  c[0] = reference_affichee(a, code_alpha);
  c[1] = txt::pad_right(txt::left(a.designation, 40), 40);
  c[2] = txt::val(montant(q)) == 0 ? "" : montant(q);
  // A switched-off part leaves its cells empty, and they count as zero in the total. With both on,
  // a royalty of 0.50 on 10 pieces gives 5, a turnover of 200 at 5 % gives 10, and the line total
  // is 15.
  if (redevances) {
    const double r = txt::val(txt::trim(lit_sous_champ(e.zone_complement, complement_article::redevance_montant)));
    c[3] = montant(r * q);
  }
  if (commissions) {
    c[4] = positif(t);
    const std::string taux = txt::trim(lit_sous_champ(e.zone_complement, complement_article::redevance_pct));
    const double p = txt::val(taux);
    c[5] = p > 0 ? taux : "";
    c[6] = positif(p * t / 100);
  }
  c[7] = montant(txt::val(c[3]) + txt::val(c[6]));
  return c;
}

// The closing space is part of the result and goes with the caption onto the printed page.
std::string texte_total(const std::vector<std::string>& colonne) {
  double s = 0;
  for (const std::string& v : colonne) s += txt::val(v);
  return montant(s) + " ";
}

// Must name the zones in the same order and under the same conditions as ligne_export(), or the
// titles no longer stand over their values.
std::string ligne_titres(const FormatExport& f, ZonesExport z) {
  std::string l = zone(f, "Fournisseur") + zone(f, "N° Compte") + zone(f, "Ref") + zone(f, "Désignation");
  if (z.mini_dispo) l += zone(f, "Dispo") + zone(f, "Mini");
  l += zone(f, "Quantité");
  if (z.prix_total) l += zone(f, "Px Unit") + zone(f, "Total H.T.");
  return l;
}

std::string ligne_export(const FormatExport& f, ZonesExport z, const Fournisseur& fou, const Cellules& c) {
  std::string l = zone(f, txt::trim(fou.nom)) + zone(f, fou.compte) + zone(f, c[0]) + zone(f, c[1]);
  if (z.mini_dispo) l += zone(f, c[2]) + zone(f, c[3]);
  // Exports the accepted quantity; the proposal in c[4] is not written.
  l += zone(f, c[5]);
  if (z.prix_total) l += zone(f, c[6]) + zone(f, c[7]);
  return l;
}

bool ecrit_export(const std::string& chemin, const FormatExport& f, ZonesExport z, const Fournisseur& fou,
                  const std::vector<Cellules>& lignes) {
  // The text is built whole in memory and written in one call. Without rows, the file holds the
  // title line or nothing.
  std::string texte;
  if (f.titres) texte += cp1252::encode(ligne_titres(f, z)) + "\r\n";
  for (const Cellules& c : lignes) texte += cp1252::encode(ligne_export(f, z, fou, c)) + "\r\n";
  return sys::replace_file_synced(chemin, texte);
}

bool imprime(const Feuille& f, std::string& erreur) {
  // The continuation pages are headed by the supplier record last read.
  lit_fournisseur(f.fournisseur.numero);
  // Prints on whichever printer is current, so the caller selects it beforehand.
  print::Printer& p = print::current();
  HOR_MES::imprime_entete_document();

  p.set_font_name("Arial");
  p.set_font_bold(false);
  p.set_font_italic(false);
  p.set_font_underline(false);
  p.set_font_size(11);
  const Fournisseur& fou = f.fournisseur;
  IMP_LIST::ecrit(p, 6000, 2500, fou.nom);
  IMP_LIST::ecrit(p, 6000, 2800, fou.adresse_1);
  IMP_LIST::ecrit(p, 6000, 3100, fou.adresse_2);
  IMP_LIST::ecrit(p, 6000, 3400, fou.ville);
  p.set_font_size(10);
  const std::pair<const char*, std::string> infos[] = {
      {"Date ", dates::today()}, {"N° Compte", fou.compte}, {"Contact", fou.contact}};
  double y = 2800;
  for (const auto& [libelle, valeur] : infos) {
    IMP_LIST::ecrit(p, 100, y, libelle);
    IMP_LIST::ecrit(p, 1200, y, ": " + valeur);
    y += 300;
  }

  const int n = static_cast<int>(f.colonnes.size());
  // The list printer takes its layout from globals: entries 1 to n hold the x position padded to
  // 10 characters and then the title, as in "2200      Désignation", and entry n + 1 marks the
  // right edge. They must be filled before the column headings are printed.
  g.colonnes_impression[0] = "1" + std::string(18, ' ');
  for (int i = 1; i <= n; ++i)
    g.colonnes_impression[i] = txt::pad_right(std::to_string(f.colonnes[size_t(i - 1)].x), 10) + f.colonnes[size_t(i - 1)].titre;
  g.colonnes_impression[n + 1] = txt::pad_right(std::to_string(f.bord_droit), 10) + "fin ligne";
  g.imp_nb_colonnes = n;
  g.imp_y_entete_colonnes = 4000;
  g.imp_y_bas_page = 14000;
  g.imp_hauteur_ligne = 300;
  g.imp_taille_police = 11;
  g.imp_sans_totaux = -1;
  g.imp_num_page = 1;
  IMP_LIST::imprime_entetes_colonnes();

  bool ok = true;
  for (const auto& ligne : f.lignes) {
    // A row with fewer cells than columns is accepted and leaves its last columns empty.
    for (int c = 1; c <= n && c <= static_cast<int>(ligne.size()); ++c) {
      g.imp_colonne = c;
      g.imp_alignement = f.colonnes[size_t(c - 1)].alignement;
      g.imp_largeur_colonne = g.tab_imp_valeurs[size_t(c)];
      g.texte_travail = ligne[size_t(c - 1)];
      IMP_LIST::imprime_cellule();
    }
    // Called after each row; false ends the loop, and the document is then aborted instead of
    // being closed with a total and signature line.
    if (!IMP_LIST::imprime_entete_suite()) {
      ok = false;
      break;
    }
  }
  if (ok) {
    p.set_font_name("Arial");
    p.set_font_size(10);
    IMP_LIST::ecrit_jusqua(p, 11000, 14100, f.total);
    IMP_LIST::ecrit(p, 8600, 14100, "Total H.T. :");
    IMP_LIST::ecrit(p, 100, 14350, "Date ");
    IMP_LIST::ecrit(p, 6000, 14350, "Signature");
    ok = p.end_doc();
  } else {
    p.abort_doc();
  }
  // The printer's text may be empty, in which case comfou shows a message of its own.
  if (!ok) erreur = p.error();
  // Reset after success and failure alike, so that these settings do not carry over into the next
  // list printed through the same globals.
  g.sous_titre_etat.clear();
  g.imp_sans_totaux = 0;
  g.imp_taille_police = 0;
  g.imp_hauteur_ligne = 0;
  return ok;
}

}  // namespace commande_fournisseur
