// The list of issued invoices: the month list, a month's listing with its row count, 1000-row
// cap, total and numbering-break marks, the search through every month's file, the choice of a
// row, the view of the ticket behind an invoice and the print's title.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/datafiles/CAISSE_stock.h"
#include "platform/print/printer.h"
#include "tests/day_z/fixture.h"
#include "till/journals/lisfac14.h"

namespace {

// One invoice as a test describes it; unset members give a 10.00 invoice of 10 March 2024 for
// DUPONT. A non-zero `numero` is listed in place of the ticket number, while choosing the row
// still yields the ticket: {42, ..., 500} is listed as 00500 but sets ticket 42.
struct Facture {
  int32_t ticket;
  std::string date = "10-03-2024";
  std::string nom = "DUPONT";
  std::string montant = "10.00";
  int32_t numero = 0;  // override
};

class Lisfac14Test : public ClotureTest {
 protected:
  testsupport::TempDir pdf;

  void SetUp() override {
    ClotureTest::SetUp();
    // The screen opens on the clock's month without any selection, so tests that write "0324" and
    // list it at once depend on this date.
    horloge(20, 10, 0);  // March 2024
    g.recherche_factures.clear();
  }
  void TearDown() override {
    // The folder is a member that disappears with the fixture, so the global print setting must
    // not keep pointing to it for the next test.
    print::set_pdf_folder("");
    CAISSE::ferme_factures_periode();
    ClotureTest::TearDown();
  }
  // The invoice file of `mmyy`, invoices in creation order.
  void ecrit_factures(const std::string& mmyy, const std::vector<Facture>& factures) {
    // Record 1 is the header, whose `nb_fiches` carries the invoice count. Invoices follow from
    // record 2 in creation order, so three invoices fill records 2 to 4.
    recfile::File f(data.file(CAISSE::nom_factures_periode(mmyy)), enr_fiche::size);
    enr_fiche entete;
    entete.nom = "#INIT#03-01-2024";
    entete.nb_fiches = static_cast<int32_t>(factures.size());
    entete.write(f, 1);
    int32_t k = 1;
    for (const Facture& x : factures) {
      enr_fiche e;
      e.nom = x.nom;
      e.adresse_1 = "1 rue Haute";
      e.adresse_3 = "75001 PARIS";
      // Invoices reuse the `enr_fiche` layout, so several fields don't hold what they are called:
      // `telephone` is the amount, `credit_max` the date, `nb_fiches` the ticket number here (a
      // count in the header) and `rang_zones_perso` the overriding number.
      e.telephone = x.montant;
      e.credit_max = x.date;
      e.nb_fiches = x.ticket;
      e.rang_zones_perso = x.numero;
      e.write(f, ++k);
    }
  }
  // Consecutive ticket numbers from `premier`, each invoice worth the default 10.00, so the
  // expected total is ten times the number listed.
  static std::vector<Facture> suite(int n, int32_t premier = 1) {
    std::vector<Facture> v;
    for (int i = 0; i < n; ++i) v.push_back({premier + i});
    return v;
  }
  // Shows the screen, runs `action`; closes it with "Fin" when still open.
  void sur_ecran(const std::function<void(lisfac14&, ui::Driver&)>& action) {
    // The responder has to be registered before `show_modal`, which runs it and returns once the
    // screen is closed. The `loaded()` test covers actions that close the screen themselves, such
    // as choosing a row or pressing Escape.
    host->respond("lisfac14", [&](ui::Driver& d) {
      action(ui::the<lisfac14>(), d);
      if (ui::the<lisfac14>().loaded()) d.click("bt_prog", 0);
    });
    ui::the<lisfac14>().show_modal();
  }
  static int lignes_listees(const lisfac14& s) {
    int n = 0;
    // Row 0 is the heading; a row counts as listed when its first column isn't blank, because the
    // grid is padded with empty rows.
    for (int r = 1; r < s.g1.rows(); ++r) n += !txt::trim(s.g1.text_matrix(r, 0)).empty();
    return n;
  }
};

// The first entry is the given month itself, so the 120th lies 119 months back: March 2024 leads
// to April 2014. Each entry is the month's name padded to 50 characters, then the four-digit mmyy.
TEST(Lisfac14Mois, CentVingtMoisEnArriere) {
  const std::vector<std::string> v = lisfac14::liste_mois(3, 2024);
  ASSERT_EQ(v.size(), 120u);
  for (const std::string& e : v) EXPECT_EQ(txt::len(e), 54) << e;
  EXPECT_EQ(v.front(), txt::pad_right("Mars 2024", 50) + "0324");
  EXPECT_EQ(v[1], txt::pad_right("Février 2024", 50) + "0224");
  EXPECT_EQ(v[3], txt::pad_right("Décembre 2023", 50) + "1223");
  EXPECT_EQ(v.back(), txt::pad_right("Avril 2014", 50) + "0414");
}

TEST_F(Lisfac14Test, MoisListeLignesEtTotal) {
  struct Cas {
    int factures;
    int lignes_grille;
    int listees;
    const char* total;
  };
  // The grid never has fewer than 23 rows; over 1000 invoices only the last 1000 count.
  const Cas cas[] = {{0, 23, 0, "0.00"}, {5, 23, 5, "50.00"}, {23, 24, 23, "230.00"}, {1005, 1001, 1000, "10000.00"}};
  // The row count is the heading plus the listed invoices, with 23 as minimum: 5 invoices give 23,
  // 23 give 24, and 1005 give 1000 + 1. The total covers listed rows only, hence 10000.00 and not
  // 10050.00. Counts rise from case to case, so each rewrite of the month's file covers the
  // previous invoices.
  for (const Cas& c : cas) {
    ecrit_factures("0324", suite(c.factures));
    sur_ecran([&](lisfac14& s, ui::Driver&) {
      EXPECT_EQ(s.List3.list_count(), 120);
      EXPECT_EQ(s.g1.rows(), c.lignes_grille) << c.factures;
      EXPECT_EQ(lignes_listees(s), c.listees) << c.factures;
      EXPECT_EQ(s.Label3.caption(), c.total) << c.factures;
      if (c.factures > 0) {
        // Row 1 is the last invoice created, its number padded to five digits: 1005 shows as
        // 01005.
        EXPECT_EQ(s.g1.text_matrix(1, 2), txt::zeros(c.factures, 5));
      }
    });
  }
  // The last listed of 1005 is invoice 6.
  sur_ecran([&](lisfac14& s, ui::Driver&) { EXPECT_EQ(s.g1.text_matrix(1000, 5), "6"); });
}

// A list only reads: a month without its file lists nothing and makes no file.
TEST_F(Lisfac14Test, MoisSansFichierNeCreeRien) {
  sur_ecran([&](lisfac14& s, ui::Driver& d) {
    const int i = 1;  // February 2024
    s.List3.set_list_index(i);
    d.dbl_click("List3");
    EXPECT_EQ(s.Label2.caption(), "0224");
    EXPECT_EQ(s.g1.rows(), 23);
    EXPECT_EQ(lignes_listees(s), 0);
  });
  std::error_code ec;
  EXPECT_FALSE(std::filesystem::exists(recfile::resolve(data.file("W_FX0224.wdo")), ec));
}

TEST_F(Lisfac14Test, FichierQuiAnnoncePlusQuIlNeContient) {
  ecrit_factures("0324", suite(2));
  const std::string chemin = data.file(CAISSE::nom_factures_periode("0324"));
  {
    // The inner block destroys the file object before the bytes are read back below. The snapshot
    // is taken after the header has been altered, so the final comparison shows that listing
    // doesn't correct the wrong count.
    recfile::File f(chemin, enr_fiche::size);
    enr_fiche entete = enr_fiche::read(f, 1);
    entete.nb_fiches = 5;
    entete.write(f, 1);
  }
  const std::string avant = testsupport::read_all(chemin);
  std::string message;
  host->respond("form97", [&](ui::Driver& f) {
    message = g.msg_texte;
    f.form().unload();
  });
  sur_ecran([&](lisfac14& s, ui::Driver&) { EXPECT_EQ(lignes_listees(s), 2); });
  EXPECT_TRUE(txt::starts_with(
      message, "Le fichier W_FX0324.wdo est endommagé : il annonce 5 factures et n'en contient que 2. Il est conservé"))
      << message;
  EXPECT_EQ(testsupport::read_all(chemin), avant);
}

// The star goes on the higher number of a gap, judged against the row below: 120 is followed by
// 118 and is marked, 121 and 118 are not. The last row, 117, has nothing to be compared with and
// stays unmarked.
TEST_F(Lisfac14Test, MarquesDeRupture) {
  // Created in this order, listed from the last: 121, 120, 118, 117.
  ecrit_factures("0324", {{117}, {118}, {120}, {121}});
  sur_ecran([&](lisfac14& s, ui::Driver&) {
    EXPECT_EQ(s.g1.text_matrix(1, 2), "00121");
    EXPECT_EQ(s.g1.text_matrix(2, 2), "00120 *");
    EXPECT_EQ(s.g1.text_matrix(3, 2), "00118");
    EXPECT_EQ(s.g1.text_matrix(4, 2), "00117");
  });
}

TEST_F(Lisfac14Test, Recherche) {
  ecrit_factures("0224", {{1234, "12-02-2024", "MARTIN"}, {77, "13-02-2024", "DURAND"}});
  ecrit_factures("0324", {{5, "01-03-2024", "DUPONT"}});
  ecrit_factures("1223", {{9, "02-12-2023", "LEROY"}});
  // A copy kept beside a damaged file is not a month's file.
  std::filesystem::copy_file(data.file("W_FX0324.wdo"), data.file("W_FX0324.wdo.endommage-20240301"));
  struct Cas {
    const char* fragment;
    std::vector<std::string> numeros;
  };
  const Cas cas[] = {
      {"1234", {"01234"}},
      {"001234", {"01234"}},
      {"dur", {"00077"}},
      {"*", {"00005", "00077", "01234", "00009"}},  // newest month first, last invoice first
  };
  for (const Cas& c : cas) {
    // "001234" finds 01234 although it isn't part of that text, so leading zeros don't count, and
    // "dur" finds DURAND whatever the case. With "*", a second 00005 would reveal that the copied
    // file had been read.
    sur_ecran([&](lisfac14& s, ui::Driver& d) {
      host->respond("form97", [&](ui::Driver& f) {
        EXPECT_EQ(g.msg_texte, "Entrez une partie du nom du client recherché, un montant, ou numéro de facture ?");
        g.msg_texte = c.fragment;
        f.form().unload();
      });
      d.click("bt_prog", 1);
      std::vector<std::string> vus;
      // Only the five digits are kept, since a break mark may follow them.
      for (int r = 1; r <= lignes_listees(s); ++r) vus.push_back(txt::left(s.g1.text_matrix(r, 2), 5));
      EXPECT_EQ(vus, c.numeros) << c.fragment;
    });
  }
}

TEST_F(Lisfac14Test, ChoixEtFin) {
  ecrit_factures("0324", {{41}, {42, "11-03-2024", "DUPONT", "12.00", 500}});
  sur_ecran([&](lisfac14& s, ui::Driver& d) {
    EXPECT_EQ(s.g1.text_matrix(1, 2), "00500 *");
    // A double click in column 1 chooses the invoice and closes the screen; the ticket view test
    // uses column 4, which leaves it open.
    s.g1.click_cell(1, 1);
    d.dbl_click("g1");
    EXPECT_FALSE(s.loaded());
  });
  EXPECT_EQ(g.date_document, "11-03-2024");
  EXPECT_EQ(g.num_ticket_document, 42);
  sur_ecran([&](lisfac14& s, ui::Driver& d) {
    s.g1.click_cell(5, 1);  // an empty row
    d.dbl_click("g1");
    EXPECT_TRUE(s.loaded());
  });
  // The choice made in the first pass, ticket 42, must be gone after a pass that ends with "Fin".
  EXPECT_EQ(g.date_document, "");
  EXPECT_EQ(g.num_ticket_document, 0);
}

TEST_F(Lisfac14Test, EscapeClosesAsFinDoes) {
  ecrit_factures("0324", {{41}});
  sur_ecran([](lisfac14& s, ui::Driver& d) {
    d.key(ui::vbKeyEscape);
    EXPECT_FALSE(s.loaded());
  });
  EXPECT_EQ(g.num_ticket_document, 0);
}

TEST_F(Lisfac14Test, VueDuTicketDeLaFacture) {
  ecrit_journal({le(vente(41, "Autre", "A", 3), "11-03-2024"), le(total(41, "ESP", 3), "11-03-2024"),
                 le(vente(42, "Café", "A", 12.5), "11-03-2024"), le(vente(42, "Thé", "A", 7.5), "11-03-2024"),
                 le(total(42, "#M#", 20, "CB 12.50|ESP7.50|"), "11-03-2024")});
  // The last created is listed first, so row 1 is ticket 42 and row 2 is ticket 43. Ticket 41 in
  // the journal checks that only the requested ticket's lines are shown.
  ecrit_factures("0324", {{43, "11-03-2024"}, {42, "11-03-2024", "DUPONT", "20.00", 500}});
  std::vector<std::string> vues;
  host->respond("ticv", [&](ui::Driver& t) {
    const ui::ListBox& l = ressources().listvirt;
    // The lines are copied while the view is open and compared after the screen has closed. The
    // payment text "CB 12.50|ESP7.50|" yields one line per part: a three-character means of
    // payment, then its amount.
    for (int i = 0; i < l.list_count(); ++i) vues.push_back(l.list(i));
    t.form().unload();
  });
  sur_ecran([&](lisfac14& s, ui::Driver& d) {
    s.g1.click_cell(1, 4);
    d.dbl_click("g1");
    EXPECT_TRUE(s.loaded());
    // Invoice 43's ticket is not in the journal.
    repond("Facture non trouvée !", 0);
    s.g1.click_cell(2, 4);
    d.dbl_click("g1");
  });
  const std::string regle(31, '-');
  const std::vector<std::string> attendu = {
      regle, "Date : 11-03-2024      N° 00042", regle, "DUPONT", "1 rue Haute", "", "75001 PARIS", regle,
      txt::pad_right(vente(42, "Café", "A", 12.5).l.libelle, 32), txt::pad_right(vente(42, "Thé", "A", 7.5).l.libelle, 32),
      std::string(23, ' ') + std::string(10, '-'), txt::left(total(42, "#M#", 20).l.libelle, 30), "",
      "     12.50 règlés par CB ", "      7.50 règlés par ESP"};
  EXPECT_EQ(vues, attendu);
  // An unused responder would remain pending, so zero proves that the "not found" box really
  // appeared.
  EXPECT_EQ(host->pending_responders("form97"), 0);
}

TEST_F(Lisfac14Test, ImpressionDuMois) {
  ecrit_factures("0324", suite(3));
  print::set_pdf_folder(pdf.path());
  ASSERT_TRUE(print::select(print::kPdfPrinter));
  sur_ecran([&](lisfac14&, ui::Driver& d) {
    // The answer must be in place before the click, which opens the confirmation; 6 accepts it.
    // The title then carries the month and the listed total, 3 × 10.00.
    repond("Confirmez l'impression du tableau ?", 6);
    d.click("bt_prog", 3);
  });
  EXPECT_EQ(g.titre_etat, "Mars 2024            - Total: 30.00");
  EXPECT_EQ(g.imp_nb_colonnes, 4);
  EXPECT_EQ(g.sous_titre_etat, "");
}

}  // namespace
