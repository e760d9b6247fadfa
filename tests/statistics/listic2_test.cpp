// The ticket control lists: the tickets of a period one row each (customer, counter labels,
// invoice names of the month, payments), the sold lines grouped by reference or family, the
// summary block by payment mode with its counts and card passages, the grid's final size, the
// options kept in parameter 1964, and the export.
#include "till/statistics/listic2.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>

#include "common/base/text.h"
#include "platform/print/printer.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/vouchers/avoir_mod.h"
#include "common/vouchers/boncadomod.h"
#include "tests/till_management/journal_caisse.h"

namespace {

// Checks the ticket control lists by composing a journal, opening the modal screen in one of its
// two modes and comparing the grid's rows and layout. `controle` sets the mode, runs the test's
// action while the window is open and closes it with "Fin"; `periode` changes the dates and starts
// the analysis again. In detail mode a row is a ticket, in grouped mode a reference or a family,
// and both end with a summary by payment mode. Customers, invoices and articles are written by
// helpers that follow the record layouts of those files, where entry n is in record n + 1.
class ControleTickets : public JournalCaisse {
 protected:
  void SetUp() override {
    JournalCaisse::SetUp();
    // The screen proposes the current day as its period, so this date decides which lines are
    // listed when a test sets no period.
    dates::set_clock([] { return dates::DateTime{{2024, 3, 5}, 10, 20, 0}; });
  }
  // Opens the screen in `mode`; `geste` acts on it before "Fin".
  void controle(int mode, const std::function<void(listic2&, ui::Driver&)>& geste) {
    // The mode passes through a global read by the screen, so it must be set before the window
    // opens.
    g.mode_appel = mode;
    host->respond("listic2", [&](ui::Driver& d) {
      geste(ui::the<listic2>(), d);
      d.click("bt_prog", 0);
    });
    ui::the<listic2>().show_modal();
    EXPECT_EQ(host->pending_responders("listic2"), 0);
  }
  // Sets the period and runs the analysis again.
  static void periode(listic2& f, ui::Driver& d, const std::string& debut, const std::string& fin) {
    f.Text1.set_text(debut);
    f.Text2.set_text(fin);
    d.click("bt_prog", 3);
  }
  // `colonnes` limits the comparison to the first columns, for rows whose last cells a test leaves
  // aside.
  static std::string rangee(const listic2& f, int r, int colonnes = 5) {
    std::string l;
    for (int c = 0; c < colonnes; ++c) l += (c ? "|" : "") + f.g1.text_matrix(r, c);
    return l;
  }
  static Ligne article_vendu(const std::string& date, const std::string& texte, double montant,
                             const std::string& reference = "", double quantite = 1, const std::string& famille = "B") {
    Ligne l = vente(date, "10:00", famille, montant, reference, quantite);
    l.l.libelle = texte;
    return l;
  }
  static Ligne ticket(const std::string& date, const std::string& genre, double montant, int32_t numero,
                      float client = 0, const std::string& reglements = "") {
    return total(date, genre, montant, numero, "10:00", client, reglements);
  }
  // The month's invoices (mmyy), each {name, town, date, ticket}.
  void factures(const std::string& mmyy, const std::vector<std::array<std::string, 4>>& liste) {
    // A month's invoices are in a file of their own, made of customer-type records: record 1
    // counts them in nb_fiches, and in the following ones the same field holds the ticket number
    // and credit_max the date and time.
    ASSERT_TRUE(CAISSE::ouvre_factures_periode(mmyy));
    recfile::File& f = CAISSE::fichier_factures_periode();
    enr_fiche tete;
    tete.nb_fiches = static_cast<int32_t>(liste.size());
    ASSERT_TRUE(tete.write(f, 1));
    for (size_t k = 0; k < liste.size(); ++k) {
      enr_fiche x;
      x.nom = liste[k][0];
      x.adresse_3 = liste[k][1];
      x.credit_max = liste[k][2] + " 10:00";
      x.nb_fiches = static_cast<int32_t>(txt::val(liste[k][3]));
      ASSERT_TRUE(x.write(f, static_cast<long>(k) + 2));
    }
    CAISSE::ferme_factures_periode();
  }
  void client_ville(long n, const std::string& nom, const std::string& ville) {
    // The base helper writes the customer with a name; the record is then read again and
    // completed, which keeps the fields already set.
    client(n, nom);
    enr_fiche f = enr_fiche::read(GES_CLI::fichier_clients(), n + 1);
    f.adresse_3 = ville;
    ASSERT_TRUE(f.write(GES_CLI::fichier_clients(), n + 1));
  }
  void nomme_article(const std::string& reference, const std::string& nom) {
    article(reference, "1");
    const int32_t n = GES_ART::cherche_article(reference);
    ASSERT_GT(n, 0);
    enr_article a = enr_article::read(gesart::fichier_articles(), n + 1);
    a.designation = nom;
    ASSERT_TRUE(a.write(gesart::fichier_articles(), n + 1));
  }
};

TEST_F(ControleTickets, ChaqueTicketAvecSonClientSaFactureEtSesReglements) {
  client_ville(2, "Durand", "75001 Paris");
  // Split payments are written as a three-letter code directly followed by the amount, each closed
  // by a bar. The row shows these two parts instead of the ticket's own type.
  Ligne paye = ticket("05-03-2024", "#M#", 20, 12, 0, "CB 12.50|ESP7.50|");
  // The reference shown is the text between "#<" and the next "#", here ABC; the rest of the marks
  // is ignored.
  paye.l.marques = "0301#<ABC#suite";
  const Ligne x20 = article_vendu("05-03-2024", std::string(40, 'x'), 1);
  // Labels are trimmed and cut to 20 characters, hence "Pain de campagne ext". The cash line
  // "Fond" inside ticket 12 must not appear in its detail. Ticket 14, of February, lies between
  // March tickets and stays third in the list: rows follow the journal, not the dates. Ticket 17
  // is past the end of the period.
  journal({article_vendu("05-03-2024", "Pain de campagne extra long", 5), article_vendu("05-03-2024", " Croissant", 5),
           article_vendu("05-03-2024", "Eclair", 10), paye, caisse("05-03-2024", "Fond", 100),
           article_vendu("05-03-2024", "Tarte", 5), ticket("05-03-2024", "ESP", 5, 13, -2.0F),
           article_vendu("10-02-2024", "Tarte", 5), ticket("10-02-2024", "CHQ", 5, 14, 2),
           x20, article_vendu("05-03-2024", std::string(13, 'y'), 0), ticket("05-03-2024", "ESP", 0, 15),
           x20, article_vendu("05-03-2024", std::string(14, 'y'), 1), ticket("05-03-2024", "CRE", 2, 16), article_vendu("06-03-2024", "Après", 9),
           ticket("06-03-2024", "ESP", 9, 17)});
  // Three invoices carry ticket number 13, but "Autre" has another date. Of the two that match
  // both date and number, the later record, "Bernard", is the one shown.
  factures("0324", {{"Martin", "13000 Marseille", "05-03-2024", "13"}, {"Autre", "", "04-03-2024", "13"},
                    {"Bernard", "69000 Lyon", "05-03-2024", "13"}});
  // This invoice matches ticket 14, yet the row names Durand: a positive customer number on the
  // ticket comes before the invoice's name.
  factures("0224", {{"Février", "33000 Bordeaux", "10-02-2024", "14"}});
  controle(listic2::mode_detail, [&](listic2& f, ui::Driver& d) {
    EXPECT_EQ(f.caption(), "Tickets du 05-03-2024 au 05-03-2024");
    periode(f, d, "01-02-2024", "05-03-2024");
    EXPECT_EQ(f.caption(), "Tickets du 01-02-2024 au 05-03-2024");
    EXPECT_EQ(rangee(f, 0), "Date|N°|Détail|Montant|Regl");
    EXPECT_EQ(rangee(f, 1), "05-03-2024|00012|Comptoir : Pain de campagne ext / Croissant / Eclair / |20.00 |"
                            "CB :12.50/ESP:7.50 - Ref:ABC");
    EXPECT_EQ(rangee(f, 2), "05-03-2024|00013|Nom : Bernard 69000 Lyon|5.00 |ESP:5.00");
    EXPECT_EQ(rangee(f, 3), "10-02-2024|00014|Nom : Durand 75001 Paris|5.00 |CHQ:5.00");
    const std::string x = "Comptoir : " + std::string(20, 'x') + " / ";
    // The length is 11 for "Comptoir : ", 20 + 3 for the first label and 13 + 3 for the second, 50
    // in all; the next row has one letter more.
    EXPECT_EQ(rangee(f, 4), "05-03-2024|00015|" + x + std::string(13, 'y') + " / |0.00 |ESP:0.00");
    EXPECT_EQ(rangee(f, 5), "05-03-2024|00016|" + x + std::string(14, 'y') + " / |2.00 |CRE:2.00");
    EXPECT_EQ(f.Label1.caption(), "5");
    // 51 characters and more in a smaller font, 50 in the grid's own.
    EXPECT_EQ(f.g1.cell_font(5, 2)->size, 11);
    EXPECT_FALSE(f.g1.cell_font(4, 2).has_value());
    EXPECT_EQ(f.g1.cell_font(1, 4)->size, 10);
    // The summary: payment modes in order of first appearance, a 0 payment not counted.
    EXPECT_EQ(rangee(f, 6), "||||");
    EXPECT_EQ(rangee(f, 7), "Mode|Nombre|Mode de règlement|Total|");
    EXPECT_EQ(f.g1.cell_back_colour(7, 0), listic2::couleur_entete);
    EXPECT_EQ(rangee(f, 8), "CB |1|Total : Carte Bleue|12.50 |");
    // Cash adds the 7.50 part of ticket 12 to the 5.00 of ticket 13. Ticket 15, paid 0, leaves the
    // number at 2.
    EXPECT_EQ(rangee(f, 9), "ESP|2|Total : Espèces|12.50 |");
    EXPECT_EQ(rangee(f, 10), "CHQ|1|Total : Chèque|5.00 |");
    // A code without a known name is shown as itself after "Total : ".
    EXPECT_EQ(rangee(f, 11), "CRE|1|Total : CRE|2.00 |");
    EXPECT_EQ(f.g1.cell_font(8, 0)->size, 12);
    // 12.50 + 12.50 + 5.00 + 2.00 = 32.00.
    EXPECT_EQ(rangee(f, 13), "||Montant Total|32.00 |");
    EXPECT_EQ(f.g1.cell_back_colour(13, 4), listic2::couleur_entete);
  });
  // The listing reads the invoices without making a month's file.
  EXPECT_FALSE(std::filesystem::exists(dossier.file(CAISSE::nom_factures_periode("0124"))));
}

TEST_F(ControleTickets, BilanSansTicketComptesCochesEtPassagesDeCartes) {
  ASSERT_TRUE(boncadomod::ouvre_bons_cadeaux());
  enr_article tete, abonn;
  // Record 1 of the voucher types holds their number; the one type declared, ABONN0001, gives the
  // card passages a name.
  tete.nb_fiches = 1;
  abonn.reference = "ABONN0001";
  abonn.designation = "Abonnement piscine";
  ASSERT_TRUE(tete.write(boncadomod::fichier_types_bons(), 1));
  ASSERT_TRUE(abonn.write(boncadomod::fichier_types_bons(), 2));
  std::string erreur;
  // Three passages fall on the day and one on the next, so the counts below must stop at 3.
  for (const char* date : {"05-03-2024", "05-03-2024", "05-03-2024", "06-03-2024"}) {
    enr_mouvement_stock m = avoir_mod::mouvement_carte("ABONN0001", "", 0, 0, "");
    m.date_mouvement = date;
    ASSERT_TRUE(avoir_mod::ajoute_mouvement(m, erreur)) << erreur;
  }
  journal({article_vendu("06-03-2024", "Hors période", 3, "REF"), ticket("06-03-2024", "ESP", 3, 1)});
  // The four characters are the four ticks, in the order of the count rows checked below.
  CAIS_INI::ecrit_parametre(listic2::parametre_options, "1111");
  controle(listic2::mode_detail, [&](listic2& f, ui::Driver&) {
    // The only ticket is of the next day. The summary is still built, with its header, a zero
    // total and the counts at zero, and the card passages are listed although no ticket is.
    EXPECT_EQ(f.Label1.caption(), "0");
    EXPECT_EQ(rangee(f, 2), "Mode|Nombre|Mode de règlement|Total|");
    EXPECT_EQ(rangee(f, 4), "||Montant Total|0.00 |");
    const char* comptes[] = {"Nb de tickets", "Nb de tickets Payants", "Nb de lignes", "Nb d'Articles avec références"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(rangee(f, 6 + i), std::string("||") + comptes[i] + "|0.00 |") << i;
    // Passages are grouped under the first five characters of the card's reference, and the name
    // comes from the voucher type.
    EXPECT_EQ(rangee(f, 11), "ABONN||Abonnement piscine|3.00|");
    EXPECT_EQ(rangee(f, 12), "||Nb de passages des cartes d'abonnements  |3.00|");
    for (int c = 0; c < 8; ++c) EXPECT_EQ(f.g1.cell_back_colour(12, c), listic2::couleur_cartes) << c;
  });
  // The month without invoices is read without its file being made.
  EXPECT_FALSE(std::filesystem::exists(dossier.file(CAISSE::nom_factures_periode("0324"))));
  // The counts of the ticked options only, in the amount format.
  journal({article_vendu("05-03-2024", "A", 3, "REF"), article_vendu("05-03-2024", "B", 3),
           ticket("05-03-2024", "ESP", 6, 1), ticket("05-03-2024", "ESP", 0, 2)});
  // With the second and fourth options ticked, two count rows remain, one under the other without
  // a gap. The ticket of 0 is not a paying one, and of the two articles sold one has a reference,
  // so both counts are 1.
  CAIS_INI::ecrit_parametre(listic2::parametre_options, "0101");
  controle(listic2::mode_regroupe, [&](listic2& f, ui::Driver&) {
    EXPECT_EQ(rangee(f, 7), "||Montant Total|6.00 |");
    EXPECT_EQ(rangee(f, 9), "||Nb de tickets Payants|1.00 |");
    EXPECT_EQ(rangee(f, 10), "||Nb d'Articles avec références|1.00 |");
    EXPECT_EQ(rangee(f, 11), "||||");
    EXPECT_EQ(rangee(f, 12), "ABONN||Abonnement piscine|3.00|");
  });
}

TEST_F(ControleTickets, TailleFinaleDeLaGrille) {
  struct Cas {
    int tickets;
    int rangees, haut;
  };
  // The block ends at row tickets + 6 (header, one mode, blank, total, blank).
  for (const Cas c : {Cas{24, 35, 1}, Cas{34, 42, 13}}) {
    std::vector<Ligne> l;
    for (int k = 1; k <= c.tickets; ++k) l.push_back(ticket("05-03-2024", "ESP", 1, k));
    journal(l);
    controle(listic2::mode_detail, [&](listic2& f, ui::Driver&) {
      // With 24 tickets the block ends at row 30, and the grid has 35 rows and is not scrolled.
      // With 34 it ends at row 40, and the grid has 42 rows with row 13 at the top.
      EXPECT_EQ(f.g1.rows(), c.rangees) << c.tickets;
      EXPECT_EQ(f.g1.top_row(), c.haut) << c.tickets;
      EXPECT_EQ(f.g1.text_matrix(c.tickets + 5, 2), "Montant Total");
    });
  }
}

TEST_F(ControleTickets, CodeBlancReparEnDivEtVingtCinqModes) {
  recfile::File& modes = CAISSE::fichier_modes_reglement();
  // The payment mode in record 3 is given a blank code. Opening the list must treat it as DIV, and
  // the last check of the test shows that the repair is written to the file, not just displayed.
  std::string rec = modes.read(3);
  recfile::put_text(rec, 0, 20, "   :Bon d'achat");
  ASSERT_TRUE(modes.write(3, rec));
  std::vector<Ligne> l = {ticket("05-03-2024", "DIV", 4, 1)};
  // Codes Z00 to Z24 are paid 1 to 25, which makes 325, and 329 with the 4 of DIV. With DIV at row
  // 3, the last code falls on row 28, so no mode is dropped or merged.
  for (int k = 0; k < 25; ++k) l.push_back(ticket("05-03-2024", "Z" + txt::zeros(k, 2), k + 1, k + 2));
  journal(l);
  controle(listic2::mode_regroupe, [&](listic2& f, ui::Driver&) {
    EXPECT_EQ(rangee(f, 3), "DIV|1|Total : Bon d'achat|4.00 |");
    EXPECT_EQ(rangee(f, 28), "Z24|1|Total : Z24|25.00 |");
    EXPECT_EQ(rangee(f, 30), "||Montant Total|329.00 |");
  });
  EXPECT_EQ(txt::left(CAISSE::fichier_modes_reglement().read(3), 15), "DIV:Bon d'achat");
}

TEST_F(ControleTickets, ArticlesRegroupesParReferenceOuFamille) {
  nomme_article("REF1", "  Pain complet ");
  // This format applies to the payment summary: 4 + 1236.06 + 5 = 1245.06 shows as 1245. The
  // article rows keep their two decimals.
  g.format_montant = "0";
  // References group with case respected, so "ref1" and "REF1" are two rows, and lines without a
  // reference go to their family. The sale of the day before is left out although it has the
  // reference REF1.
  journal({article_vendu("05-03-2024", "Zèbre", 3, "REF1", 1), article_vendu("05-03-2024", "Baguette", 1, "", 3),
           ticket("05-03-2024", "ESP", 4, 1), article_vendu("05-03-2024", "Autre", 2.5, "REF1", 2),
           article_vendu("05-03-2024", "Croissant", 1, "", 2), article_vendu("05-03-2024", "Retour", -3, "REF1", -1),
           article_vendu("05-03-2024", "Ancien", 1, "ref1", 1),
           article_vendu("05-03-2024", "Gros", 1234.56, "GROS", 1234.56),
           article_vendu("05-03-2024", "Gros", 1, "GROS", 1), article_vendu("04-03-2024", "Veille", 1, "REF1", 1),
           ticket("05-03-2024", "ESP", 1236.06, 2),
           // A customer's credit settlement is no article sold: no row of its own.
           article_vendu("05-03-2024", "(Regl:CREDIT:5.00)", 0, "", 1, " "), ticket("05-03-2024", "ESP", 5, 3)});
  controle(listic2::mode_regroupe, [&](listic2& f, ui::Driver&) {
    EXPECT_EQ(rangee(f, 0), "Référence|Nb|Libellé|Montant|");
    // The rows are in the order of the label of each group's first line: Ancien, Baguette, Gros,
    // Zèbre. Sorting by reference would have put GROS first.
    EXPECT_EQ(rangee(f, 1, 2), "ref1           |1.00 ");
    EXPECT_EQ(f.g1.text_matrix(1, 3), "1.00 ");
    // A family counts its lines, not their quantities: two lines sold by 3 and by 2 give 2.00.
    EXPECT_EQ(rangee(f, 2, 4), "- Famille : B  |2.00 |- Famille : B  |2.00 ");
    EXPECT_EQ(rangee(f, 3, 4), "GROS           |1235.56 |GROS           |1235.56 ");
    // The return is deducted: 1 + 2 - 1 = 2.00 for the quantity and 3 + 2.50 - 3 = 2.50 for the
    // amount. The article file's trimmed name replaces the labels of the journal.
    EXPECT_EQ(rangee(f, 4, 4), "REF1           |2.00 |Pain complet|2.50 ");
    EXPECT_EQ(rangee(f, 5), "||||");
    EXPECT_EQ(rangee(f, 6, 4), "Mode|Nombre|Mode de règlement|Total");
    EXPECT_EQ(rangee(f, 7, 4), "ESP|3|Total : Espèces|1245 ");
  });
}

TEST_F(ControleTickets, DeuxMilleReferencesGardentChacuneLeurRangee) {
  std::vector<Ligne> l;
  // Labels run opposite to references: R0000 has L1999 and R1999 has L0000. Sorted by label, R1999
  // is therefore first and R0000 last. The large amounts and quantities check that long numbers
  // come out whole.
  for (int k = 0; k < 2000; ++k)
    l.push_back(article_vendu("05-03-2024", "L" + txt::zeros(1999 - k, 4), 10000000, "R" + txt::zeros(k, 4), 1000000));
  journal(l);
  controle(listic2::mode_regroupe, [&](listic2& f, ui::Driver&) {
    EXPECT_EQ(rangee(f, 1, 4), "R1999          |1000000.00 |R1999          |10000000.00 ");
    EXPECT_EQ(rangee(f, 2000, 4), "R0000          |1000000.00 |R0000          |10000000.00 ");
    // The 2000 groups fill rows 1 to 2000 and row 2001 is blank, so the payment header lands on
    // 2002.
    EXPECT_EQ(f.g1.text_matrix(2002, 0), "Mode");
  });
}

TEST_F(ControleTickets, OptionsGardeesDansLeParametreMemeSansAnalyse) {
  // An empty parameter must open with the four options unticked.
  CAIS_INI::ecrit_parametre(listic2::parametre_options, "");
  journal({ticket("05-03-2024", "ESP", 1, 1)});
  // These three globals are filled beforehand to prove that the screen leaves them empty or at
  // zero once closed.
  g.texte_travail = "x";
  g.num_ticket_document = 9;
  g.date_document = "05-03-2024";
  controle(listic2::mode_detail, [&](listic2& f, ui::Driver& d) {
    EXPECT_EQ(f.Text1.text(), "05-03-2024");
    EXPECT_EQ(f.Text2.text(), "05-03-2024");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(f.Check1[i].value(), ui::vbUnchecked) << i;
    // A click on the label ticks its box, as a click on the box would.
    d.click("Label3", 0);
    d.click("Label3", 2);
    f.Text1.set_text("06-03-2024");
    // Nothing changes before "Annalyse".
    EXPECT_EQ(f.g1.text_matrix(1, 1), "00001");
    EXPECT_EQ(f.g1.text_matrix(6, 2), "Montant Total");
    EXPECT_EQ(f.g1.text_matrix(8, 2), "");
  });
  // The ticks are saved on closing even though the analysis was not run again after the change.
  EXPECT_EQ(CAIS_INI::lit_parametre(listic2::parametre_options).substr(0, 4), "1010");
  EXPECT_EQ(g.texte_travail, "");
  EXPECT_EQ(g.num_ticket_document, 0);
  EXPECT_EQ(g.date_document, "");
  // Four characters belong to the options. What follows them, here XYZ, must survive the saving,
  // as must the ticks not touched.
  CAIS_INI::ecrit_parametre(listic2::parametre_options, "1111XYZ");
  g.mode_appel = listic2::mode_detail;
  host->respond("listic2", [&](ui::Driver& d) {
    d.click("Label3", 1);
    // Key 27 is Escape: this way out saves the options just as "Fin" does. The responder is
    // written by hand because `controle` would click "Fin" on top of it.
    d.key(27);
  });
  ui::the<listic2>().show_modal();
  EXPECT_EQ(host->pending_responders("listic2"), 0);
  EXPECT_EQ(txt::rtrim(CAIS_INI::lit_parametre(listic2::parametre_options)), "1011XYZ");
}

TEST_F(ControleTickets, ExportTitreParLaLegende) {
  journal({ticket("05-03-2024", "ESP", 2, 12)});
  const std::string chemin = dossier.file("Controle_factures.txt");
  host->respond("Form7", [&](ui::Driver& d) {
    EXPECT_EQ(g.format_export_ref, "REF_CONTROLE_FACT");
    EXPECT_EQ(g.titre_dialogue, "Controle_factures.txt");
    // The path and the format are handed back through the globals before the dialog closes, which
    // is how the export receives the user's choice.
    g.msg_texte = chemin;
    g.format_export_ref = txt::pad_right("#P#; 0", 20);
    d.form().unload();
  });
  host->respond("editxt", [](ui::Driver& d) { d.form().unload(); });
  controle(listic2::mode_detail, [&](listic2&, ui::Driver& d) { d.click("bt_prog", 1); });
  std::ifstream in(chemin, std::ios::binary);
  std::string titre, blanc, premiere;
  std::getline(in, titre);
  std::getline(in, blanc);
  std::getline(in, premiere);
  // The window's caption comes first in the file, followed by a line holding one space, and the
  // ticket rows start on the third line without column headings before them.
  EXPECT_EQ(titre, "Tickets du 05-03-2024 au 05-03-2024\r");
  EXPECT_EQ(blanc, " \r");
  // Cells lose their trailing space on export: "Comptoir : " becomes "Comptoir :" and "2.00 "
  // becomes "2.00".
  EXPECT_EQ(premiere, "05-03-2024;00012;Comptoir :;2.00;ESP:2.00;\r");
}

TEST_F(ControleTickets, ImpressionPuisListeReconstruite) {
  journal({ticket("05-03-2024", "ESP", 2, 12)});
  testsupport::TempDir sortie;
  print::ensure_application();
  print::set_pdf_folder(sortie.path());
  ASSERT_TRUE(print::select(print::kPdfPrinter));
  print::current().set_recording(true);
  controle(listic2::mode_detail, [&](listic2& f, ui::Driver& d) {
    d.click("bt_prog", 2);
    // The grid is read after the printing and must show the same row and the same total as the
    // list did before it.
    EXPECT_EQ(rangee(f, 1), "05-03-2024|00012|Comptoir : |2.00 |ESP:2.00");
    EXPECT_EQ(f.g1.text_matrix(6, 2), "Montant Total");
  });
  std::vector<std::string> textes;
  for (const print::Drawn& x : print::current().recorded())
    if (x.kind == print::Drawn::Kind::text) textes.push_back(x.text);
  // The recorded texts are copied out before the recording is switched off, and the shared printer
  // gets its default folder back.
  print::current().set_recording(false);
  print::set_pdf_folder("");
  auto imprime = [&](const std::string& t) { return std::find(textes.begin(), textes.end(), t) != textes.end(); };
  for (const char* t : {"Contrôle Factures", "Montant", "00012", "ESP:2.00"}) EXPECT_TRUE(imprime(t)) << t;
  EXPECT_EQ(messages, std::vector<std::string>{"Confirmez l'impression du tableau ?"});
}

}  // namespace
