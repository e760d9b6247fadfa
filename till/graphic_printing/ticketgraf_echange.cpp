// The graphic exchange and guarantee ticket: the ticket's articles without any amount.
#include <algorithm>
#include <tuple>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/bbignote.h"
#include "common/datafiles/gesart.h"
#include "common/documents/GES_FACT.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/libelles_garantie.h"
#include "common/stores/m_switchi.h"
#include "platform/print/printer.h"
#include "till/graphic_printing/code_cle.h"
#include "till/graphic_printing/page_graphique.h"
#include "till/graphic_printing/ticketgraf.h"

namespace ticketgraf {

namespace {

using page::taille;
using page::texte_a;

bool option_echange(int n) { return m_switchi::lit_switch(n) != 0; }

// The title lines: the shop's six from "LIBCADGAR1" and "LIBCADGAR2" when they start with
// "#I#" (blank ones left out), else the two default lines.
std::vector<std::string> titre_echange() {
  const auto six = fic_libelles_garantie::lignes(fic_libelles_garantie::lit());
  if (!six) return {"Ticket d'échange", "ou de garantie"};
  std::vector<std::string> lignes;
  for (const std::string& l : *six)
    if (!l.empty()) lignes.push_back(l);
  // When all the shop's lines are blank the list is empty, and the caller still draws its box, 200
  // high, with no text in it.
  return lignes;
}

// What one journal line prints, gathered in full before any drawing, so that an article read that
// fails leaves nothing half drawn and g.y_graphique unmoved.
struct ArticleEchange {
  std::string nom;
  std::string reference;  // the "( Ref : ... )" line, "" for a line without article
  std::vector<std::string> notes;
};

ArticleEchange article_echange(const enr_journal_ventes& l) {
  ArticleEchange a;
  a.nom = txt::left(l.libelle, 20);
  const int32_t r = GES_ART::cherche_article(l.reference);
  // Without an article the journal's own label, cut to 20 characters, stays as the name, with no
  // reference and no notes.
  if (r <= 0) return a;
  recfile::File& articles = gesart::fichier_articles();
  if (!articles.is_open()) gesart::ouvre_fichier_articles();
  const enr_article fiche = enr_article::read(articles, r + 1);
  a.nom = txt::trim(fiche.designation);
  a.reference = "( Ref : " + txt::trim(fiche.reference);
  // The second code sits in characters 85 to 99 of the zone: "1234" and "AB12" give "( Ref : 1234
  // - AB12 )", a blank zone gives "( Ref : 1234 )".
  const std::string alpha = txt::trim(txt::mid(fiche.zone_infos, 85, 15));
  if (!alpha.empty()) a.reference += " - " + alpha;
  a.reference += " )";
  if (fiche.no_memo_notes == 0) return a;
  // The notes are a step of their own: if they cannot be read, the article still prints with its
  // name and reference.
  etapes::etape([&] {
    if (!bbignote::ouvre_notes_articles()) return;
    const std::string texte = enr_memo_long::read(bbignote::fichier_notes_articles(), fiche.no_memo_notes + 1).texte;
    for (int j = 1; j <= 5; ++j) {
      // The memo holds five notes of 40 characters end to end: j = 1 starts at character 1, j = 2
      // at 41, j = 5 at 161.
      const std::string n = txt::trim(txt::mid(texte, 40 * j - 39, 40));
      if (!n.empty()) a.notes.push_back(n);
    }
  });
  return a;
}

// The room for the reference is taken even when there is none. Notes move down after printing and
// details before it, so a detail stands clear of the last note. An article with two notes and no
// detail takes 250 + 200 + 400 + 220 = 1070.
void imprime_article_echange(const enr_journal_ventes& l, const std::string& balises, double largeur) {
  const ArticleEchange a = article_echange(l);
  taille(11);
  texte_a(marge_gauche, page::coupe_a_largeur(a.nom, largeur));
  print::Printer& p = page::imprimante();
  taille(9);
  p.set_font_italic(true);
  g.y_graphique += 250;
  if (!a.reference.empty()) texte_a(marge_gauche, a.reference);
  g.y_graphique += 200;
  for (const std::string& n : a.notes) {
    texte_a(marge_gauche, n);
    g.y_graphique += 200;
  }
  p.set_font_italic(false);
  for (const std::string& d : GES_FACT::segments_texte(balises, "~P~", false)) {
    // Details that carry a price are left out, since this ticket shows no amount.
    if (GES_FACT::detail_de_prix(d)) continue;
    g.y_graphique += 200;
    texte_a(marge_gauche, d);
  }
  g.y_graphique += 220;
}

}  // namespace

void imprime_ticket_echange() {
  page::rend_courante_imprimante_tickets();
  long premiere = 0, derniere = 0;
  // A journal that does not open leaves both numbers at 0 and so ends like an absent ticket,
  // before any page is begun.
  if (CAISSE::ouvre_journal()) std::tie(premiere, derniere) = GES_FACT::lignes_du_ticket(false);
  if (derniere == 0) {
    GES_FACT::signale_ticket_absent();
    g.date_document.clear();
    g.num_ticket_document = 0;
    return;
  }

  imprime_entete_graphique();
  // Taken after the header, which may have made another printer current.
  print::Printer& p = page::imprimante();
  etapes::etape([&] {
    p.set_font_name("Arial");
    taille(11);
    g.y_graphique = page::y_imprimante() + 250;
    p.set_draw_width(3);
    g.y_graphique += 180;
    const std::vector<std::string> titre = titre_echange();
    const double n = static_cast<double>(titre.size());
    // Drawn before the lines move g.y_graphique: for two lines it runs from 100 above the first to
    // 500 below it.
    p.box(marge_gauche, g.y_graphique - 100, bord_droit, g.y_graphique + 200 * n + 100, p.fore_colour());
    taille(10);
    for (const std::string& l : titre) {
      page::texte_centre(l);
      g.y_graphique += 200;
    }
    g.y_graphique += 250;
  });

  const enr_journal_ventes total = enr_journal_ventes::read(CAISSE::fichier_journal(), derniere + 1);
  // Keeps the last of the ticket's lines read, for the operator's code below; the total line
  // serves when the loop finds none.
  enr_journal_ventes lue = total;
  etapes::etape([&] {
    taille(10);
    texte_a(marge_gauche, txt::left(total.date, 10) + "  -  " + txt::left(total.heure, 5));
    page::texte_fin(bord_droit, "N° : " + txt::right(txt::zeros(total.num_ticket, 6), 5));
    g.y_graphique += 320;
    page::regle();
    g.y_graphique += 150;
    // With both switches set, names are cut to 2600 - 500 - 600 = 1500.
    const double largeur = 2600 - (option_echange(153) ? 500 : 0) - (option_echange(155) ? 600 : 0);
    // Lines another post wrote between the ticket's own belong to other tickets.
    for (long i = premiere; i < derniere; ++i) {
      const enr_journal_ventes l = enr_journal_ventes::read(CAISSE::fichier_journal(), i + 1);
      if (!GES_FACT::ligne_du_ticket(l)) continue;
      lue = l;
      const std::string balises = enr_journal_ventes_ext::read(CAISSE::fichier_complement(), i + 1).texte;
      etapes::etape([&] { imprime_article_echange(l, balises, largeur); });
    }
    g.y_graphique += 100;
    page::regle();
    g.y_graphique += 100;
  });
  etapes::etape([&] {
    if (!option_echange(7)) return;
    // The first two characters of the marks are the operator's number: "03" prints as 03 with the
    // text of parameter 212.
    const int u = static_cast<int>(txt::val(txt::left(lue.marques, 2)));
    texte_a(marge_gauche, "Code : " + txt::zeros(u, 2) + " - " + txt::trim(CAIS_INI::lit_parametre(209 + u)));
    trace_separateur();
  });
  g.libelle_sans_detail.clear();
  etapes::etape([] { imprime_pied_graphique(); });
  etapes::etape([&] {
    // Has to come before the document is ended, which sends the page.
    if (option_echange(161)) code_cle::dessine(derniere);
  });
  termine_document_graphique();
  g.date_document.clear();
  g.num_ticket_document = 0;
}

}  // namespace ticketgraf
