// The sales history of one article: the rows of its journal lines (quantity, unit price,
// ticket, customer, seller, payment), the separator and "Cumuls", the limit of rows, the months
// read through the journal index, a ticket cut before its total, and the export.
#include "till/statistics/histoart.h"

#include <algorithm>
#include <fstream>
#include <functional>

#include "common/base/text.h"
#include "platform/print/printer.h"
#include "common/documents/GES_FACT.h"
#include "tests/till_management/journal_caisse.h"

namespace {

// Checks the one-article sales history by writing a journal, opening the screen as a modal window
// and comparing its grid cell by cell. SetUp creates the article "BAG" and leaves its number, the
// March 2024 period and a seller's name where the screen looks for them. The `historique` helper
// runs a test's action while the window is open and then closes it, so the expectations on the
// grid belong inside that action. Journal lines come from `baguette`, and a total line closes the
// ticket and gives its customer and payment.
class Histoart : public JournalCaisse {
 protected:
  void SetUp() override {
    JournalCaisse::SetUp();
    ASSERT_TRUE(gesart::ouvre_fichier_articles());
    const int32_t n = GES_ART::cree_article("BAG");
    ASSERT_GT(n, 0);
    // Article n is stored in record n + 1, so its number is shifted by one both for the reading
    // and for the writing back.
    enr_article a = enr_article::read(gesart::fichier_articles(), n + 1);
    // The spaces around the name are there to show that the caption is trimmed.
    a.designation = "  Baguette tradition ";
    ASSERT_TRUE(a.write(gesart::fichier_articles(), n + 1));
    g.no_article = n;
    // Parameter 40 holds the period as two dates of 10 characters placed end to end, start then
    // end.
    CAIS_INI::ecrit_parametre(40, "01-03-202431-03-2024");
    CAIS_INI::ecrit_parametre(212, "Paul");
    ASSERT_TRUE(GES_CLI::ouvre_clients());
  }
  void historique(const std::function<void(histoart&, ui::Driver&)>& geste) {
    // The responder is registered first because show_modal does not return until the window is
    // closed. The count of pending responders afterwards proves that the window opened; without
    // it, expectations that never ran would pass unnoticed.
    host->respond("histoart", [&](ui::Driver& d) {
      geste(ui::the<histoart>(), d);
      d.click("bt_prog", 0);
    });
    ui::the<histoart>().show_modal();
    EXPECT_EQ(host->pending_responders("histoart"), 0);
  }
  // A separator cell: dashes only, at most `n`, as many as its column shows.
  static bool rule(const std::string& t, size_t n) {
    return !t.empty() && t.size() <= n && t.find_first_not_of('-') == std::string::npos;
  }
  static std::string rangee(const histoart& h, int r) {
    std::string l;
    for (int c = 0; c < 9; ++c) l += (c ? "|" : "") + h.g1.text_matrix(r, c);
    return l;
  }
  // A sold line of "BAG" by user `vendeur` on ticket `ticket`.
  static Ligne baguette(const std::string& date, double quantite, double montant, int ticket = 12,
                        const std::string& vendeur = "03") {
    Ligne l = vente(date, "10:15", "B", montant, "BAG", quantite);
    l.l.num_ticket = ticket;
    // The line's marks begin with the seller's two digits, from which the seller column is filled.
    l.l.marques = vendeur + "01:000001";
    return l;
  }
};

TEST_F(Histoart, RangeesSeparateurEtCumuls) {
  // "BAGUETTE" starts with "BAG" but is another article: a match on the beginning of the reference
  // would bring its 99.00 into the rows and the totals.
  Ligne autre = vente("05-03-2024", "10:15", "B", 99, "BAGUETTE", 1);
  // The lines of 29-02 and 01-04 fall one day outside each end of the period, while the one of
  // 31-03 shows that the end date is included.
  journal({baguette("05-03-2024", -2, -10), autre, total("05-03-2024", "CB ", -10, 12),
           baguette("06-03-2024", 0, 3.2, 13, "00"), total("06-03-2024", "#M#", 3.2, 13, "11:00", 1),
           baguette("29-02-2024", 1, 1), baguette("01-04-2024", 1, 1), baguette("31-03-2024", 3, 4.5, 14, "99"),
           total("31-03-2024", "CHQ", 4.5, 14)});
  historique([&](histoart& h, ui::Driver&) {
    EXPECT_EQ(h.caption(), "Historique : Baguette tradition");
    EXPECT_EQ(h.Text1.text(), "01-03-2024");
    EXPECT_EQ(h.Text2.text(), "31-03-2024");
    EXPECT_EQ(rangee(h, 0), "Date|Heure|N°|Client|Nb|Unit|Total|Vendeur|Règl");
    // The unit price is the amount divided by the quantity: -10 / -2 gives 5.00, positive even on
    // a return. The name keeps its 20-character padding, 4 letters and 16 spaces.
    EXPECT_EQ(rangee(h, 1), "05-03-2024|10:15|00012|Vente comptoir|-2.00|5.00|-10.00|03:Paul" +
                                std::string(16, ' ') + "|CB ");
    // A quantity of 0 is shown and added up as 1, which makes the unit price the full 3.20. Seller
    // 00 gets a number without a name.
    EXPECT_EQ(rangee(h, 2), "06-03-2024|10:15|00013|Clients Divers|1.00|3.20|3.20|00:|#M#");
    // Seller 99 leaves the cell empty, without even a number.
    EXPECT_EQ(rangee(h, 3), "31-03-2024|10:15|00014|Vente comptoir|3.00|1.50|4.50||CHQ");
    EXPECT_TRUE(rule(h.g1.text_matrix(4, 0), 50));
    EXPECT_TRUE(rule(h.g1.text_matrix(4, 3), 150));
    EXPECT_GT(h.g1.text_matrix(4, 3).size(), h.g1.text_matrix(4, 0).size());
    // The totals follow the signs: -2 + 1 + 3 = 2.00 for the quantity and -10 + 3.20 + 4.50 =
    // -2.30 for the amount.
    EXPECT_EQ(rangee(h, 5), "Cumuls||||2.00||-2.30||");
    for (int c = 0; c < 9; ++c) EXPECT_EQ(h.g1.cell_back_colour(5, c), ui::rgb(255, 224, 192)) << c;
    EXPECT_EQ(h.g1.rows(), 50);
    EXPECT_TRUE(messages.empty());
  });
}

TEST_F(Histoart, SansLigneEtTicketInacheve) {
  journal({});
  historique([&](histoart& h, ui::Driver&) {
    EXPECT_TRUE(rule(h.g1.text_matrix(1, 0), 50));
    EXPECT_EQ(rangee(h, 2), "Cumuls||||0.00||0.00||");
    EXPECT_EQ(h.g1.rows(), 50);
  });
  // The last ticket was cut before its total: no customer, no payment.
  journal({baguette("05-03-2024", 1, 2)});
  historique([&](histoart& h, ui::Driver&) {
    EXPECT_EQ(rangee(h, 1), "05-03-2024|10:15|00012||1.00|2.00|2.00|03:Paul" + std::string(16, ' ') + "|");
  });
}

TEST_F(Histoart, LimiteDesRangees) {
  struct Cas {
    int lignes;
    bool message;
  };
  // The totals of 4999.00 at one unit a line show that the limit is 4999 rows. At the limit there
  // is no message; one line more gives the message, and that line is left out of both rows and
  // totals.
  for (const Cas& c : {Cas{histoart::rangees_max, false}, Cas{histoart::rangees_max + 1, true}}) {
    // The list of messages lasts through the loop, so the count has to start from nothing in each
    // case.
    messages.clear();
    std::vector<Ligne> l(static_cast<size_t>(c.lignes), baguette("10-03-2024", 1, 1));
    l.push_back(total("10-03-2024", "ESP", 1, 12));
    journal(l);
    historique([&](histoart& h, ui::Driver&) {
      EXPECT_EQ(messages.size(), c.message ? 1u : 0u) << c.lignes;
      if (c.message) {
        EXPECT_EQ(messages[0], histoart::trop_de_donnees);
      }
      // The three rows beyond the limit are the header, the separator and "Cumuls".
      EXPECT_EQ(h.g1.rows(), histoart::rangees_max + 3) << c.lignes;
      EXPECT_EQ(h.g1.text_matrix(histoart::rangees_max, 0), "10-03-2024");
      EXPECT_EQ(rangee(h, histoart::rangees_max + 2), "Cumuls||||4999.00||4999.00||");
    });
  }
}

// With the monthly index on, a line stored among another month's lines is not read.
TEST_F(Histoart, MoisDeLIndex) {
  journal({baguette("05-03-2024", 1, 7), total("05-03-2024", "ESP", 7, 12), baguette("05-02-2024", 1, 1),
           total("05-02-2024", "ESP", 1, 13), baguette("06-03-2024", 1, 2), total("06-03-2024", "ESP", 2, 14)});
  {
    recfile::File index(dossier.file(GES_FACT::nom_index_factures), enr_index_cle::size);
    // Record 1 counts the months; each month: its key, first and last line.
    auto mois = [&](long r, const std::string& cle, int32_t premiere, int32_t derniere) {
      enr_index_cle e;
      e.cle = cle;
      e.numero = premiere;
      e.type = derniere;
      ASSERT_TRUE(e.write(index, r));
    };
    mois(1, "#INIT#", 2, 0);
    mois(2, "02-2024", 1, 4);
    mois(3, "03-2024", 5, 6);
  }
  struct Cas {
    int16_t index;
    std::string premiere;
  };
  for (const Cas& c : {Cas{0, "05-03-2024"}, Cas{1, "06-03-2024"}}) {
    g.index_factures = c.index;
    historique([&](histoart& h, ui::Driver&) { EXPECT_EQ(h.g1.text_matrix(1, 0), c.premiere) << c.index; });
  }
}

TEST_F(Histoart, ExportDixChamps) {
  journal({baguette("05-03-2024", 1, 2), total("05-03-2024", "ESP", 2, 12)});
  const std::string chemin = dossier.file("Histo_ventes.txt");
  host->respond("Form7", [&](ui::Driver& d) {
    EXPECT_EQ(g.format_export_ref, "REF_EXP_TAB_VTT");
    EXPECT_EQ(g.titre_dialogue, "Histo_ventes.txt");
    // The responder plays the user of the export dialog: the chosen path goes back through
    // msg_texte and the format through format_export_ref, both set before the window closes.
    g.msg_texte = chemin;
    g.format_export_ref = txt::pad_right("#P#; 0", 20);
    d.form().unload();
  });
  host->respond("editxt", [](ui::Driver& d) { d.form().unload(); });
  historique([&](histoart&, ui::Driver& d) { d.click("bt_prog", 2); });
  // One sale gives three exported lines, as the separator and the "Cumuls" row are counted too.
  EXPECT_EQ(messages, std::vector<std::string>{"3 lignes exportées !"});
  std::ifstream in(chemin, std::ios::binary);
  std::string premiere;
  std::getline(in, premiere);
  // A tenth, empty field follows the nine columns, and each field ends with a semicolon. The
  // seller's name loses its padding here. The file is read in binary, so the carriage return stays
  // at the end of the line.
  EXPECT_EQ(premiere, "05-03-2024;10:15;00012;Vente comptoir;1.00;2.00;2.00;03:Paul;ESP;;\r");
}

TEST_F(Histoart, ImpressionDesNeufColonnes) {
  journal({baguette("05-03-2024", 1, 2), total("05-03-2024", "ESP", 2, 12)});
  testsupport::TempDir sortie;
  print::ensure_application();
  // The PDF folder and the recording are state of the shared printer: both are put back after the
  // printing, so that later tests do not inherit them.
  print::set_pdf_folder(sortie.path());
  ASSERT_TRUE(print::select(print::kPdfPrinter));
  print::current().set_recording(true);
  historique([&](histoart&, ui::Driver& d) { d.click("bt_prog", 1); });
  std::vector<std::string> textes;
  for (const print::Drawn& x : print::current().recorded())
    if (x.kind == print::Drawn::Kind::text) textes.push_back(x.text);
  print::current().set_recording(false);
  print::set_pdf_folder("");
  EXPECT_EQ(messages, std::vector<std::string>{"Confirmez l'impression du tableau ?"});
  auto imprime = [&](const std::string& t) { return std::find(textes.begin(), textes.end(), t) != textes.end(); };
  for (const char* t : {"Historique Ventes Articles", "Du : 01-03-2024 au 31-03-2024", "Règl", "ESP", "Cumuls"})
    EXPECT_TRUE(imprime(t)) << t;
}

}  // namespace
