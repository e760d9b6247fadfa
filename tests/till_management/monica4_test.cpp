// The till monitor by payment mode: its columns from the payment modes, the post rows, the
// figures of single and multiple payments, what counts nowhere or on the server, "Cumuls", a
// period without ticket, a new period and the export.
#include "till/till_management/monica4.h"

#include <functional>

#include "common/base/text.h"
#include "common/posts/ges_ress.h"
#include "tests/till_management/journal_caisse.h"

namespace {

// The monitor fills its grid on opening, so a test prepares the journal and the posts first, then
// reads the cells from inside `moniteur`. Row 1 is the server, row n + 1 is post n, and "Cumuls"
// adds them up at `rangee_cumuls`. Columns 2 and 3 hold the ticket count and total, followed by a
// count and an amount for each payment column.
class Monica4 : public JournalCaisse {
 protected:
  std::string jour;
  void SetUp() override {
    JournalCaisse::SetUp();
    // No clock is fixed here: the monitor opens on today, so the tickets have to carry today's
    // date to be counted.
    jour = dates::today();
    // Modes 1 to 3 and nine "DIV": four columns of payments.
    recfile::File& f = CAISSE::fichier_modes_reglement();
    // Nine records with the same code give a single "DIV" column.
    for (long r = 5; r <= 13; ++r) ASSERT_TRUE(f.write(r, txt::pad_right("DIV:Divers", 80)));
  }
  void TearDown() override {
    ges_ress::ferme_postes_reseau();
    JournalCaisse::TearDown();
  }
  // A ticket total of post `poste`.
  Ligne ticket(const std::string& code, double montant, int poste, const std::string& detail = "") {
    Ligne t = total(jour, code, montant, 1, "10:00", 0, detail);
    // The post is the third and fourth digit: post 3 gives "0103:000001".
    t.l.marques = "01" + txt::zeros(poste, 2) + ":000001";
    return t;
  }
  void moniteur(const std::function<void(monica4&, ui::Driver&)>& geste) {
    host->respond("monica4", [&](ui::Driver& d) {
      geste(ui::the<monica4>(), d);
      d.click("bt_prog", 0);
    });
    ui::the<monica4>().show_modal();
    EXPECT_EQ(host->pending_responders("monica4"), 0);
  }
  // Columns 0 to the last of a row, joined by "|".
  static std::string rangee(const monica4& m, int r) {
    std::string l;
    for (int c = 0; c < m.g1.cols(); ++c) l += (c ? "|" : "") + m.g1.text_matrix(r, c);
    return l;
  }
};

TEST_F(Monica4, ColonnesEtPostes) {
  journal({});
  ASSERT_TRUE(ges_ress::ouvre_postes_reseau());
  enr_fiche caisse2 = ges_ress::lit_poste(2);
  caisse2.nom = "Comptoir";
  ASSERT_TRUE(ges_ress::ecrit_poste(2, caisse2));
  ges_ress::ferme_postes_reseau();
  moniteur([&](monica4& m, ui::Driver&) {
    EXPECT_EQ(m.caption(), "Moniteur de Caisse par Modes de règlements");
    EXPECT_EQ(m.Text1.text(), jour);
    EXPECT_EQ(m.Text2.text(), jour);
    EXPECT_EQ(rangee(m, 0), "N°|Poste|Ticket|Total|Nb|CB |Nb|CHQ|Nb|ESP|Nb|DIV");
    EXPECT_EQ(rangee(m, 1), "00|Serveur||||||||||");
    EXPECT_EQ(rangee(m, 2), "1|Poste N° 01||||||||||");
    EXPECT_EQ(rangee(m, 3), "2|Comptoir||||||||||");
    EXPECT_EQ(rangee(m, 17), "16|Poste N° 16||||||||||");
    // A period without ticket: every figure blank, "Cumuls" too.
    EXPECT_EQ(rangee(m, monica4::rangee_cumuls), "|Cumuls||||||||||");
  });
}

TEST_F(Monica4, ReglementsParPoste) {
  struct Cas {
    const char* nom;
    std::vector<Ligne> lignes;
    int rangee;
    std::string attendu;  // columns 2 to 11 of the row
  };
  Ligne mauvais_jour = ticket("CB ", 10, 1);
  mauvais_jour.l.date = "01-01-2001";
  Ligne vente = ticket("CB ", 10, 1);
  vente.l.type = "L";
  // The 32.50 splits into 12.50 and 20.00 but counts as one ticket. An empty detail sends the
  // whole 7.50 to "ESP". "MCA" has no column, so its 9.00 shows in the ticket count and total
  // alone. Post 17 has no row and falls to the server, row 1, while post 16 still has its own, row
  // 17. Cash movements, other days, sold lines and "ACH" totals count nowhere.
  const Cas cas[] = {
      {"plusieurs modes", {ticket("#M#", 32.5, 3, "CB 12.50|ESP20.00|")}, 4, "1|32.50|1|12.50|||1|20.00||"},
      {"détail vide", {ticket("#M#", 7.5, 3)}, 4, "1|7.50|||||1|7.50||"},
      {"un mode", {ticket("CHQ", 15, 1), ticket("CHQ", 5, 1)}, 2, "2|20.00|||2|20.00||||"},
      {"mode sans colonne", {ticket("MCA", 9, 2)}, 3, "1|9.00||||||||"},
      {"divers", {ticket("DIV", 4, 2)}, 3, "1|4.00|||||||1|4.00"},
      {"poste au-delà de 16", {ticket("ESP", 3, 17)}, 1, "1|3.00|||||1|3.00||"},
      {"ignorés", {ticket("SCA", 50, 1), mauvais_jour, vente}, 2, "|||||||||"},
      {"paiement d'un déposant", {ticket("ACH", 25, 1)}, 2, "|||||||||"},
      {"poste 16", {ticket("ESP", 2, 16)}, 17, "1|2.00|||||1|2.00||"},
  };
  for (const Cas& c : cas) {
    journal(c.lignes);
    moniteur([&](monica4& m, ui::Driver&) {
      std::string figures;
      for (int col = 2; col < 12; ++col) figures += (col > 2 ? "|" : "") + m.g1.text_matrix(c.rangee, col);
      EXPECT_EQ(figures, c.attendu) << c.nom;
      // A single post: "Cumuls" repeats its figures.
      std::string cumuls;
      for (int col = 2; col < 12; ++col)
        cumuls += (col > 2 ? "|" : "") + m.g1.text_matrix(monica4::rangee_cumuls, col);
      EXPECT_EQ(cumuls, c.attendu) << c.nom;
      // The ticket count must be blank on the other rows, which catches a ticket booked to a
      // second post as well.
      for (int r = 1; r < monica4::rangee_cumuls; ++r)
        if (r != c.rangee) {
          EXPECT_EQ(m.g1.text_matrix(r, 2), "") << c.nom << " rangée " << r;
        }
    });
  }
}

TEST_F(Monica4, CumulsDesPostesEtNouvellePeriode) {
  Ligne hier = ticket("CB ", 100, 4);
  hier.l.date = dates::format(dates::add_days(dates::now().date, -1));
  // Today gives 10.25 + 20.00 = 30.25 over two tickets, with "CB " at 10.25 + 5.00 = 15.25. Taking
  // in yesterday adds 100.00 to both, giving 130.25 and 115.25 over three.
  journal({ticket("CB ", 10.25, 1), ticket("#M#", 20, 2, "CB 5.00|CHQ15.00|"), hier});
  const std::string periode = hier.l.date + jour;
  host->respond("ch_perio", [&](ui::Driver& d) {
    g.texte_travail = periode;
    d.form().unload();
  });
  moniteur([&](monica4& m, ui::Driver& d) {
    EXPECT_EQ(rangee(m, monica4::rangee_cumuls), "|Cumuls|2|30.25|2|15.25|1|15.00||||");
    // Choosing a period recomputes the figures at once, with no further click.
    d.click("Label8");
    EXPECT_EQ(m.Text1.text(), hier.l.date);
    EXPECT_EQ(rangee(m, monica4::rangee_cumuls), "|Cumuls|3|130.25|3|115.25|1|15.00||||");
    EXPECT_EQ(rangee(m, 5), "4|Poste N° 04|1|100.00|1|100.00||||||");
  });
}

TEST_F(Monica4, ExportDesRangeesRemplies) {
  journal({ticket("ESP", 3, 1)});
  const std::string chemin = dossier.file("Caisse_Reglements.txt");
  host->respond("Form7", [&](ui::Driver& d) {
    EXPECT_EQ(g.format_export_ref, "REF_VT_MINA4");
    EXPECT_EQ(g.titre_dialogue, "Caisse_Reglements.txt");
    // The dialog answers through the globals, one of which also carried its proposal, so the
    // format reference is checked before it is overwritten.
    g.msg_texte = chemin;
    g.format_export_ref = txt::pad_right("#P#; 0", 20);
    d.form().unload();
  });
  host->respond("editxt", [](ui::Driver& d) { d.form().unload(); });
  moniteur([&](monica4&, ui::Driver& d) { d.click("bt_prog", 1); });
  ASSERT_FALSE(messages.empty());
  // The server, sixteen posts and "Cumuls" make 18: posts without figures are exported too, and
  // the heading is not counted.
  EXPECT_EQ(messages.back(), "18 lignes exportées !");
}

}  // namespace
