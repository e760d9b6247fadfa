// The planning print: 31 days of the board on a landscape page, its heading, tints, bands,
// icons and legend, a second page past eighteen employees, and the board written back.
#include <algorithm>

#include "tests/staff_planning/fixture.h"
#include "tests/support/imprimantes_choisies.h"


namespace {

using Impression = Planning;

const print::Drawn* texte(const std::string& t, int page = 1) {
  for (const print::Drawn& d : print::current().recorded())
    if (d.kind == print::Drawn::Kind::text && d.text == t && d.page == page) return &d;
  return nullptr;
}

int compte(print::Drawn::Kind k, double x1, double y1) {
  int n = 0;
  for (const print::Drawn& d : print::current().recorded())
    if (d.kind == k && d.x1 == x1 && d.y1 == y1) ++n;
  return n;
}

TEST_F(Impression, ThePageShowsThirtyOneDaysFromTheMonthOfTheFirstDayInView) {
  planning([](gperso&) {});
  geperso0::ferme_fichiers_planning();
  recfile::File(donnees.file("W_pepar9.wdo"), 20).write(20, "1");
  jour(2, 79, [](enr_planning_personnel& j) { j.statut = 4; });  // 19 March
  imprimante();
  reponses = {"", "#NON#"};
  planning([this](gperso& p) {
    p.g1.set_left_col(gperso::colonne_jour(77));  // 17 March in view first
    p.bouton(3);
    EXPECT_EQ(messages.at(0), "ON|Confirmez l'impression du planning ?");
    EXPECT_EQ(print::current().orientation(), print::Orientation::portrait);
    // "Non": nothing more.
    const size_t avant = print::current().recorded().size();
    p.bouton(3);
    EXPECT_EQ(print::current().recorded().size(), avant);
  });
  const std::vector<print::Drawn>& r = print::current().recorded();
  ASSERT_FALSE(r.empty());
  EXPECT_TRUE(std::all_of(r.begin(), r.end(), [](const print::Drawn& d) {
    return d.orientation == print::Orientation::landscape && d.page == 1 && d.document == 1;
  }));
  ASSERT_TRUE(texte("Planning"));
  ASSERT_TRUE(texte("Du 01/03/2024 au 31/03/2024"));
  bool bande = false;
  for (const print::Drawn& d : r)
    if (d.kind == print::Drawn::Kind::box && d.x1 == 1950 && d.y1 == 1200 && d.x2 == 15915 && d.y2 == 1770 && d.filled)
      bande = d.colour == 0xC0FFFF;
  EXPECT_TRUE(bande);
  // Day k = 12 is 12 March: its month letter "M", a Tuesday "M", the number centred on 1715 + 450k.
  const print::Drawn* douze = nullptr;
  for (const print::Drawn& d : r)
    if (d.kind == print::Drawn::Kind::text && d.text == "12" && d.y1 == 1490) douze = &d;
  ASSERT_TRUE(douze);
  EXPECT_NEAR((douze->x1 + douze->x2) / 2, 1715 + 450 * 12, 1);
  EXPECT_EQ(compte(print::Drawn::Kind::text, 1675 + 450 * 12, 850), 1);
  // 3 March, a Sunday (k = 3), tinted in colour 4 over the day area; 5 March not.
  bool dimanche = false, mardi = false;
  for (const print::Drawn& d : r) {
    if (d.kind != print::Drawn::Kind::box || !d.filled || d.y1 != 1770 || d.y2 != 10260) continue;
    if (d.x1 == 1500 + 450 * 3) dimanche = d.colour == 0xFFFFC0;
    if (d.x1 == 1500 + 450 * 5) mardi = true;
  }
  EXPECT_TRUE(dimanche);
  EXPECT_FALSE(mardi);
  // Bands: "MARTIN Paul " then "DUPONT Jean " on two lines; the sickness icon of 19 March.
  const double y1 = 1770 + 470;
  ASSERT_TRUE(texte("DUPONT"));
  EXPECT_EQ(texte("DUPONT")->x1, 125);
  EXPECT_EQ(texte("DUPONT")->y1, y1 + 20);
  EXPECT_EQ(texte("Jean")->y1, y1 + 210);
  EXPECT_EQ(compte(print::Drawn::Kind::picture, 1500 + 450 * 19, y1 + 5), 1);
  // Legend: statuses 1 to 8.
  for (int s = 1; s <= 8; ++s) {
    const double x = 100 + 2000 * (s - 1);
    EXPECT_EQ(compte(print::Drawn::Kind::picture, x, 10400), 1) << s;
    ASSERT_TRUE(texte(geperso0::libelle_statut(s))) << s;
    EXPECT_EQ(texte(geperso0::libelle_statut(s))->x1, x + 400);
    EXPECT_EQ(texte(geperso0::libelle_statut(s))->y1, 10420);
  }
}

TEST_F(Impression, WithoutTheMonthOptionALateDayPrintsTheLastDaysAndTheBoardIsWrittenBack) {
  imprimante();
  planning([](gperso& p) {
    p.Option1[1].user_click();
    p.g1.set_text_matrix(4, gperso::colonne_jour(340), "6.50");
    p.g1.set_left_col(gperso::colonne_jour(350));
    EXPECT_EQ(p.premier_jour_imprime(), 336);
    p.bouton(3);
    // Reloaded from the files.
    EXPECT_EQ(p.g1.text_matrix(4, gperso::colonne_jour(340)), "6.50");
  });
  EXPECT_TRUE(texte("Du 01/12/2024 au 31/12/2024"));
  EXPECT_EQ(txt::trim(recfile::get_text(enregistrement("W_pers64.W24", 1024, 1140), 6, 6)), "6.50");
  // The hours modes show no icon.
  for (const print::Drawn& d : print::current().recorded()) {
    if (d.kind == print::Drawn::Kind::picture) {
      EXPECT_EQ(d.y1, 10400);
    }
  }
}

TEST_F(Impression, EmployeesPastTheEighteenthGoOnASecondPageAndBlankNamesTakeNoBand) {
  for (int k = 1; k <= 20; ++k) CAIS_INI::ecrit_parametre(209 + k, k == 5 ? "" : "SALARIE" + std::to_string(k));
  imprimante();
  planning([](gperso& p) { p.bouton(3); });
  EXPECT_TRUE(texte("Page N° 001", 1));
  EXPECT_TRUE(texte("Page N° 002", 2));
  EXPECT_TRUE(texte("Planning", 2));
  // 19 names: bands 0 to 17 on page 1, the 19th (employee 20) in band 0 of page 2.
  ASSERT_TRUE(texte("SALARIE19", 1));
  EXPECT_EQ(texte("SALARIE19", 1)->y1, 1770 + 470 * 17 + 20);
  ASSERT_TRUE(texte("SALARIE20", 2));
  EXPECT_EQ(texte("SALARIE20", 2)->y1, 1770 + 20);
  for (int page : {1, 2}) EXPECT_TRUE(texte(geperso0::libelle_statut(1), page)) << page;
  for (const print::Drawn& d : print::current().recorded()) {
    if (d.y1 < 10400) {
      EXPECT_LE(d.y2, 10400) << d.text;
    }
  }
}

TEST_F(Impression, ABoardWithoutNamesPrintsTheLegendAlone) {
  for (int k = 1; k <= 20; ++k) CAIS_INI::ecrit_parametre(209 + k, "");
  imprimante();
  planning([](gperso& p) { p.bouton(3); });
  EXPECT_FALSE(texte("Planning"));
  EXPECT_TRUE(texte(geperso0::libelle_statut(8)));
  for (const print::Drawn& d : print::current().recorded()) EXPECT_GE(d.y1, 10400);
}

// The planning goes to the post's A4 printer, whatever the ticket printer is, and the ticket
// printer is current again afterwards.
TEST_F(Impression, ThePlanningGoesToTheA4PrinterAlone) {
  testsupport::ImprimantesChoisies choisies;
  imprimante();
  g.liste_imprimantes = {"Ticket", print::kPdfPrinter};
  g.nb_imprimantes = 2;
  g.imprimante_redir_1 = 0;
  g.imprimante_redir_2 = 1;
  reponses = {"", "#NON#"};
  planning([](gperso& p) { p.bouton(3); });
  EXPECT_EQ(choisies.noms, (std::vector<std::string>{print::kPdfPrinter, "Ticket"}));
  EXPECT_EQ(messages, std::vector<std::string>{"ON|Confirmez l'impression du planning ?"});
}

}  // namespace
