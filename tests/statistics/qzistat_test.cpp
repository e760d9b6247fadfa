// The turnover charts: the series read from the journal (what a ticket counts for, the averages
// over distinct days and months), the pie, the 3D bars and the hourly curve as drawn on the
// screen's surface, and the screen's modes, period and commands.
#include "till/statistics/qzistat.h"

#include <functional>
#include <string>
#include <vector>

#include "common/base/text.h"
#include "common/printers/choix_printer.h"
#include "common/framework/infoobulle.h"
#include "platform/print/printer.h"
#include "tests/support/pdf.h"
#include "tests/day_closure/dossier_jour.h"
#include "tests/support/journee_genres.h"
#include "common/reports/graphes_stat.h"
#include "till/statistics/series_stat.h"

namespace {

using Drawn = ui::PictureBox::Drawn;

void calendrier_qzistat() {
  // Nine filler characters put month m at character 10 * m of a string read from 1: January at 10,
  // December at 120. A name that is not exactly 10 wide would shift those that follow.
  g.mois_noms = "xxxxxxxxx";
  for (const char* m : {"Janvier", "Février", "Mars", "Avril", "Mai", "Juin", "juillet", "Aout", "Septembre", "Octobre",
                        "Novembre", "Décembre"})
    g.mois_noms += txt::pad_right(m, 10);
  // Same layout with 7 filler characters and names of 8: day j starts at 8 * j, with 1 for Sunday
  // and 7 for Saturday, the numbering the weekday series use.
  g.noms_jours = "xxxxxxx";
  for (const char* j : {"Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi"})
    g.noms_jours += txt::pad_right(j, 8);
}

class Qzistat : public DossierJour {
 protected:
  bool annule = false;              // the next message boxes are cancelled
  std::vector<int> modes_message;    // the mode each message box was shown in

  void SetUp() override {
    // The mode is read while the box is up, along with its text, and annule is looked at for each
    // box, so a test can switch from cancelling to accepting halfway through.
    host->respond("form97", [this](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      modes_message.push_back(g.msg_reponse);
      d.key(annule ? ui::vbKeyEscape : ui::vbKeyReturn);
    }, -1);
    DossierJour::SetUp();
    calendrier_qzistat();
    // A fixed clock makes "today" Wednesday 13 March 2024, a day without lines in journal_mars.
    // Tests that need another weekday set their own clock after this one.
    dates::set_clock([] { return dates::DateTime{{2024, 3, 13}, 9, 30, 0}; });
  }

  static enr_journal_ventes L(const std::string& date, const std::string& code, double montant,
                              const std::string& heure = "10:00") {
    enr_journal_ventes l = ligne(date, code, montant);
    l.heure = heure;
    return l;
  }
  // The record that closes a ticket: its code is the means of payment and its amount the total.
  // The averages by day and month read these totals, while the family and hourly series add up the
  // sold lines.
  static enr_journal_ventes T(const std::string& date, const std::string& code, double montant) {
    return ligne(date, code, montant, "", 1, "", "T");
  }
  // A blank code and an amount of 0: the line adds nothing to a family sum, and its label tells
  // that 10.00 of the ticket went on credit.
  static enr_journal_ventes credit(const std::string& date) {
    enr_journal_ventes l = ligne(date, "   ", 0);
    l.libelle = "(Regl:CREDIT:10.00";
    return l;
  }
  // March 2023 and 2024: a ticket put on credit, two Mondays written before a Tuesday, a cash
  // movement, a ticket of 0, kind codes outside the families, February out of the period.
  void journal_mars() {
    // The order matters: 11 March stands before 5 March, so the two Mondays follow each other and
    // a count of days based on a change of weekday would see one Monday instead of two.
    ecrit_journal(dossier.path(), {
        L("15-03-2023", "A", 100), T("15-03-2023", "ESP", 100),
        L("01-02-2024", "A", 100), T("01-02-2024", "ESP", 100),
        L("04-03-2024", "A", 10), credit("04-03-2024"), T("04-03-2024", "CRE", 10),
        L("04-03-2024", "A", 10), T("04-03-2024", "ESP", 10),
        L("11-03-2024", "B", 30), T("11-03-2024", "CB ", 30),
        L("05-03-2024", "A", 20), L("05-03-2024", "Z", 7), L("05-03-2024", "1", 3), T("05-03-2024", "CB ", 30),
        T("11-03-2024", "SCA", 50),
        L("12-03-2024", "C", 5), L("12-03-2024", "A", -5), T("12-03-2024", "CHQ", 0),
    });
  }

  // Shows the screen in `mode`, runs `geste`, then closes it with "Fin".
  void ecran(int mode, const std::function<void(qzistat&, ui::Driver&)>& geste = {}) {
    g.mode_appel = mode;
    // Recording is switched on before the screen is shown, so the chart drawn while it opens can
    // be checked too.
    ui::the<qzistat>().l.set_recording(true);
    host->respond("qzistat", [&](ui::Driver& d) {
      // The default gesture is an empty std::function, and calling one throws; tests that look
      // just at the globals left behind pass none.
      if (geste) geste(ui::the<qzistat>(), d);
      d.click("bt_prog", 0);
    });
    ui::the<qzistat>().show_modal();
    EXPECT_EQ(host->pending_responders("qzistat"), 0);
  }
  // What the surface shows since it was last cleared.
  static std::vector<Drawn> dessin(const qzistat& q) {
    // The record keeps earlier drawings as well. Starting after the last clear leaves the chart
    // now visible; with no clear at all, the whole record is returned.
    const auto& r = q.l.recorded();
    size_t debut = 0;
    for (size_t i = 0; i < r.size(); ++i)
      if (r[i].kind == Drawn::Kind::clear) debut = i + 1;
    return {r.begin() + static_cast<long>(debut), r.end()};
  }
  static std::vector<Drawn> de_type(const std::vector<Drawn>& d, Drawn::Kind k) {
    std::vector<Drawn> v;
    for (const Drawn& x : d)
      if (x.kind == k) v.push_back(x);
    return v;
  }
  // The pointer leads into the caller's vector, which has to outlive it. When a text was drawn
  // several times, the first one is returned, and null means it was not drawn.
  static const Drawn* texte(const std::vector<Drawn>& d, const std::string& t) {
    for (const Drawn& x : d)
      if (x.kind == Drawn::Kind::text && x.text == t) return &x;
    return nullptr;
  }
  // The bars read their values from index 1, unlike the pie, whose families start at index 0. The
  // zero fill removes what a previous chart left beyond the new values.
  static void valeurs(std::initializer_list<double> v) {
    g.tab_valeurs_stat.fill(0);
    int i = 1;
    for (double x : v) g.tab_valeurs_stat[static_cast<size_t>(i++)] = x;
    g.nb_valeurs_stat = static_cast<int>(v.size());
  }
};

// ---- Series

TEST_F(Qzistat, CeQuUnTicketCompteDansChaqueSerie) {
  journal_mars();
  using series_stat::Repartition;
  const auto semaine = series_stat::moyennes(Repartition::jour_semaine, "20240301", "20240331");
  // Monday 4 March counts 10, not 20, because its credit ticket is left out; Monday 11 March
  // counts 30, without the cash movement of 50. The mean is (10 + 30) / 2 = 20.
  EXPECT_DOUBLE_EQ(semaine[2], 20);  // two Mondays, 10 and 30, a week apart: their mean
  // 5 March gives 30. The ticket of 0 on 12 March, also a Tuesday, does not count as a day, or the
  // mean would fall to 15.
  EXPECT_DOUBLE_EQ(semaine[3], 30);
  for (int j : {1, 4, 5, 6, 7}) EXPECT_EQ(semaine[static_cast<size_t>(j)], 0) << j;
  const auto jours = series_stat::moyennes(Repartition::jour_mois, "20240301", "20240331");
  EXPECT_DOUBLE_EQ(jours[4], 10);
  EXPECT_DOUBLE_EQ(jours[5], 30);
  EXPECT_DOUBLE_EQ(jours[11], 30);
  EXPECT_EQ(jours[12], 0);  // a total of 0
  // March 2023 and March 2024: two months.
  const auto mois = series_stat::moyennes(Repartition::mois, "20230101", "20241231");
  // March 2023 has 100 and March 2024 has 10 + 30 + 30 = 70, so the mean is 85. February has sales
  // in one year only and is divided by 1, not by the two years of the period.
  EXPECT_DOUBLE_EQ(mois[3], (100 + 70) / 2.0);
  EXPECT_DOUBLE_EQ(mois[2], 100);

  // Line sums, so the credited 10 counts here: the lines of March 2024 come to 80 where the
  // tickets gave 70. Family C sold in one March and is divided by 1; an empty letter matches no
  // line.
  const struct {
    const char* lettre;
    double mars;
  } familles[] = {{"A", (100 + 10 + 10 + 20 - 5) / 2.0}, {"C", 5}, {"*", (100 + 80) / 2.0}, {"", 0}};
  for (const auto& f : familles)
    EXPECT_DOUBLE_EQ(series_stat::moyennes_famille(f.lettre, "20230101", "20241231")[3], f.mars) << f.lettre;

  const auto parts = series_stat::repartition_familles("20240301", "20240331");
  // The split sends unknown codes to family A, giving 45, whereas the average for letter A above
  // takes the A lines alone, 35 for March 2024.
  EXPECT_DOUBLE_EQ(parts[0], 10 + 10 + 20 + 7 + 3 - 5);  // "Z", "1" and a blank go to A
  EXPECT_DOUBLE_EQ(parts[1], 30);
  EXPECT_DOUBLE_EQ(parts[2], 5);
}

// The day of every kind of line (a Tuesday): the averages count the sale's and the credit note's
// tickets by their totals, not the settlement's nor the payout's; the family, monthly and hourly
// series sum the sold lines, the payout's 25.00 paid out to a depositor left out.
TEST_F(Qzistat, JourneeDeChaqueGenreDeLigne) {
  ecrit_journal(dossier.path(), journee_genres::lignes());
  using series_stat::Repartition;
  EXPECT_DOUBLE_EQ(series_stat::moyennes(Repartition::jour_semaine, "20240501", "20240531")[3], 27);
  EXPECT_DOUBLE_EQ(series_stat::moyennes(Repartition::mois, "20240101", "20241231")[5], 27);
  EXPECT_DOUBLE_EQ(series_stat::moyennes_famille("*", "20240101", "20241231")[5], 27);
  EXPECT_DOUBLE_EQ(series_stat::moyennes_famille("A", "20240101", "20241231")[5], -5);
  const auto parts = series_stat::repartition_familles("20240501", "20240531");
  EXPECT_DOUBLE_EQ(parts[0], -5);
  EXPECT_DOUBLE_EQ(parts[1], 32);
  const auto tranches = series_stat::horaire("20240501", "20240531", 8);
  // A slice is ten minutes, numbered from midnight: 60 is 10:00, 63 is 10:30, 66 is 11:00 and 69
  // is 11:30. The 12 and the 15 add up to the 27 of the averages.
  for (const auto& [tranche, montant] : {std::pair{60, 12.0}, {63, 0.0}, {66, 0.0}, {69, 15.0}})
    EXPECT_DOUBLE_EQ(tranches[tranche], montant) << tranche;
}

TEST_F(Qzistat, TranchesHorairesDesTicketsDeLaPeriode) {
  // A line dated after the period and timed 12:00, placed inside a ticket begun on 4 March at
  // 00:05. It must count in slice 0, with the rest of its ticket.
  enr_journal_ventes apres = L("01-04-2024", "A", 4, "12:00");
  ecrit_journal(dossier.path(), {
      L("04-03-2024", "A", 12, "00:05"), L("04-03-2024", "A", 8, "23:55"), apres, T("04-03-2024", "ESP", 24),
      L("05-03-2024", "A", 6, "09:05"), L("05-03-2024", "A", 1, "09:59"), T("05-03-2024", "ESP", 7),
      L("29-02-2024", "A", 50, "10:00"), T("29-02-2024", "ESP", 50),
      L("11-03-2024", "A", 3, "10:00"),  // the last ticket, cut before its total
  });
  // A ticket counts whole in the ten minutes of its first line, whatever the times and dates
  // of its later records.
  const auto lundis = series_stat::horaire("20240301", "20240331", 2);
  EXPECT_DOUBLE_EQ(lundis[0], 12 + 8 + 4);
  EXPECT_EQ(lundis[143], 0);
  EXPECT_EQ(lundis[72], 0);
  // The last ticket has no total record and still counts. The 50 sold on 29 February in the same
  // slice stays out, being before the period.
  EXPECT_DOUBLE_EQ(lundis[60], 3);
  EXPECT_EQ(lundis[54], 0);  // Tuesday
  const auto tous = series_stat::horaire("20240301", "20240331", 8);
  // Both lines land in slice 54, the one of 09:05; the line of 09:59 would fall in slice 59 if its
  // own time were used.
  EXPECT_DOUBLE_EQ(tous[54], 6 + 1);
  EXPECT_EQ(tous[59], 0);
  EXPECT_DOUBLE_EQ(tous[60], 3);
  EXPECT_EQ(series_stat::horaire("20240331", "20240301", 8)[0], 0);  // from after to
}

// ---- Drawings

TEST_F(Qzistat, EchelleDesBarres) {
  // The top is the leading digit raised by one: 3456 gives 4000 and 950 gives 1000. 99.6 is taken
  // as 100 first and so gives 200. 7210 gets 8 steps of 1000, where 6120 gets 10 steps of 700.
  const struct {
    double plus_grand;
    int haut, graduations;
    std::string premier, dernier;
  } cas[] = {{3456, 4000, 10, "400", "4000"}, {7210, 8000, 8, "1000", "8000"}, {950, 1000, 10, "100", "1000"},
             {6120, 7000, 10, "700", "7000"}, {99.6, 200, 10, "20", "200"},       {0, 1, 10, "0", "0"},
             {5, 6, 10, "0.6", "6.0"}};
  for (const auto& c : cas) {
    const graphes_stat::Echelle e = graphes_stat::echelle(c.plus_grand);
    EXPECT_EQ(e.haut, c.haut) << c.plus_grand;
    EXPECT_EQ(e.graduations, c.graduations) << c.plus_grand;
    EXPECT_EQ(e.libelle(1), c.premier) << c.plus_grand;
    EXPECT_EQ(e.libelle(e.graduations), c.dernier) << c.plus_grand;
  }
}

TEST_F(Qzistat, CamembertDesFamilles) {
  ecran(1, [](qzistat& q, ui::Driver&) {
    q.l.set_recording(true);
    g.tab_valeurs_stat.fill(0);
    g.tab_valeurs_stat[0] = 10;  // family A
    g.tab_valeurs_stat[1] = 30;  // family B
    g.tab_libelles_stat[0] = "Boissons";
    g.tab_libelles_stat[1] = "Epicerie";
    // 20 is the number of families handed in, zeros included. The drawing drops the zeros, sorts
    // by amount and writes the count kept back into the same global, hence the 2 expected below.
    g.nb_valeurs_stat = 20;
    g.titre_stat = "Période";
    q.affiche_camemberts();
    const auto d = dessin(q);
    EXPECT_EQ(g.nb_valeurs_stat, 2);
    EXPECT_DOUBLE_EQ(g.cumul_stat, 40);
    const auto disques = de_type(d, Drawn::Kind::circle);
    ASSERT_EQ(disques.size(), 1u);
    // The grey disc has the radius of the pie and sits 150 to the right and 300 below its centre,
    // so it shows as a shadow; the sectors are drawn around 5200, 5200.
    EXPECT_EQ(std::tuple(disques[0].x1, disques[0].y1, disques[0].x2, disques[0].fill),
              std::tuple(5350, 5500, 2500, ui::rgb(192, 192, 192)));
    const auto secteurs = de_type(d, Drawn::Kind::sector);
    ASSERT_EQ(secteurs.size(), 2u);
    EXPECT_EQ(std::tuple(secteurs[0].x1, secteurs[0].y1, secteurs[0].x2), std::tuple(5200, 5200, 2500));
    EXPECT_DOUBLE_EQ(secteurs[0].start, 0.00005);
    // Family B comes first with 30 of 40, three quarters of a turn: 0.75 * 6.2831852 = 4.712389.
    // The last sector ends on the full turn itself, so no gap is left by rounding.
    EXPECT_NEAR(secteurs[0].end, 0.00005 + 4.712389, 1e-6);
    EXPECT_DOUBLE_EQ(secteurs[1].end, 6.2831852);
    EXPECT_EQ(secteurs[0].fill, ui::rgb(255, 192, 192));
    EXPECT_EQ(secteurs[1].fill, ui::rgb(192, 255, 255));
    const auto boites = de_type(d, Drawn::Kind::box);
    ASSERT_EQ(boites.size(), 2u);
    EXPECT_EQ(std::tuple(boites[0].x1, boites[0].y1, boites[0].x2, boites[0].y2), std::tuple(10200, 700, 10500, 900));
    EXPECT_EQ(boites[1].y1, 1000);
    const struct {
      const char* t;
      int y, fin;
    } legendes[] = {{"75.00 %", 700, 13700}, {"25.00 %", 1000, 13700}, {"30", 700, 10000}, {"10", 1000, 10000}};
    // For a text, x2 is its right edge: amounts and shares are aligned on the right, at 10000 and
    // 13700, and rows go down by 300 from 700.
    for (const auto& l : legendes) {
      const Drawn* t = texte(d, l.t);
      ASSERT_NE(t, nullptr) << l.t;
      EXPECT_EQ(std::pair(t->y1, t->x2), std::pair(l.y, l.fin)) << l.t;
    }
    ASSERT_NE(texte(d, "Epicerie"), nullptr);
    EXPECT_EQ(std::pair(texte(d, "Epicerie")->x1, texte(d, "Epicerie")->y1), std::pair(10700, 700));

    // Equal amounts keep the family order; amounts that cancel out draw no sector.
    for (const auto& [a, b, secteurs_vus, gardees] :
         {std::tuple(20.0, 20.0, size_t{2}, 2), std::tuple(20.0, -20.0, size_t{0}, 2), std::tuple(0.0, 0.0, size_t{0}, 0)}) {
      // The arrays are sorted and compacted in place by each call, so values, labels and count
      // have to be set again before the next one.
      g.tab_valeurs_stat.fill(0);
      g.tab_valeurs_stat[0] = a;
      g.tab_valeurs_stat[1] = b;
      g.tab_libelles_stat[0] = "Boissons";
      g.tab_libelles_stat[1] = "Epicerie";
      g.nb_valeurs_stat = 20;
      q.affiche_camemberts();
      const auto e = dessin(q);
      EXPECT_EQ(de_type(e, Drawn::Kind::sector).size(), secteurs_vus) << a << " " << b;
      EXPECT_EQ(g.nb_valeurs_stat, gardees) << a << " " << b;
      if (gardees > 0) {
        // The result counts from 1 although the families went in from 0, so "Boissons", first in
        // and equal or larger, is found at index 1.
        EXPECT_EQ(g.tab_libelles_stat[1], "Boissons") << a << " " << b;
      }
      EXPECT_EQ(de_type(e, Drawn::Kind::circle).size(), 1u);
      // With 20 and -20 the total is 0 and no share can be worked out: both items stay in the
      // legend, but no percentage is written.
      EXPECT_EQ(texte(e, "0.00 %"), nullptr);
    }
  });
}

TEST_F(Qzistat, BarresEnRelief) {
  ecran(25451, [](qzistat& q, ui::Driver&) {
    q.l.set_recording(true);
    valeurs({1728, 3456, 0, -500, 0, 0, 0});
    g.devise_libelle = "EUR";
    q.affiche_barres_3d();
    const auto d = dessin(q);
    EXPECT_EQ(g.graphique.echelle_max, 4000);
    EXPECT_EQ(g.graphique.pas_echelle, 400);
    // For the bars cumul_stat holds the largest value, the one that sets the scale, and
    // montant_travail the sum; the pie uses cumul_stat for its total.
    EXPECT_DOUBLE_EQ(g.cumul_stat, 3456);
    EXPECT_DOUBLE_EQ(g.montant_travail, 1728 + 3456 - 500);
    // The back plane, then the first bar's rearmost layer and its front face.
    const auto boites = de_type(d, Drawn::Kind::box);
    EXPECT_EQ(std::tuple(boites[0].x1, boites[0].y1, boites[0].x2, boites[0].y2), std::tuple(2500, 7000, 13500, 2000));
    // The bar starts 45 to the right of the origin, and its height is the share of the scale times
    // 5000: 1728 / 4000 * 5000 = 2160.
    EXPECT_EQ(std::tuple(boites[1].x1, boites[1].y1, boites[1].y2, boites[1].fill),
              std::tuple(2545, 7000, 7000 - 2160, graphes_stat::cyan));
    // Box 0 is the back plane. A bar has 21 layers, 30 apart over a depth of 600, with two boxes
    // each, so boxes 1 to 42 belong to item 1 and box 42 is on its front face.
    const Drawn& face = boites[2 * 21];  // j = 0 after 600, 570 ... 30
    EXPECT_EQ(std::tuple(face.x1, face.y1, face.y2), std::tuple(2545 - 600, 7600, 7600 - 2160));
    // Items of 0 draw their 42 boxes like the others, so item 4 starts at box 1 + 3 * 42 = 127.
    // Its height is -500 / 4000 * 5000 = -625.
    const Drawn& negative = boites[1 + 3 * 42];  // item 4's rearmost layer
    EXPECT_EQ(negative.y2, 7000 + 625);  // drawn downwards
    const struct {
      const char* t;
      int y;
    } textes[] = {{"Dimanche", 8290}, {"Lundi", 7690}, {"1728 EUR", 8560}, {"3456 EUR", 7960}, {"400", 7100}};
    for (const auto& t : textes) {
      ASSERT_NE(texte(d, t.t), nullptr) << t.t;
      EXPECT_EQ(texte(d, t.t)->y1, t.y) << t.t;
    }
    EXPECT_EQ(texte(d, "0 EUR"), nullptr);
    EXPECT_EQ(texte(d, "C.A. moyen par jour")->y1, 800);

    // Depth 500: the layers stop 20 twips short of the front plane.
    g.graphique.profondeur_x = 500;
    valeurs({0});
    q.affiche_barres_3d();
    const auto plates = de_type(dessin(q), Drawn::Kind::box);
    // Layers go from 500 down by 30 as long as they stay above 0: 500, 470 ... 20, which makes 17
    // with two boxes each, plus the back plane.
    EXPECT_EQ(plates.size(), 1u + 2 * 17);
    EXPECT_EQ(plates.back().y1, 7600 - 20);
    // The pointer leads into a temporary drawing, which lives until the end of the full
    // expression, long enough to read y1. The first "0" found is the lowest graduation, at 7600 -
    // 5000 / 10 = 7100.
    EXPECT_EQ(texte(dessin(q), "0")->y1, 7100);  // every label of an empty scale reads "0"
  });
}

// The hourly chart opens on today's weekday, a Tuesday here.
TEST_F(Qzistat, LaCourbeHoraireOuvreSurLeJourDAujourdhui) {
  dates::set_clock([] { return dates::DateTime{{2024, 3, 12}, 9, 30, 0}; });
  // The stored period is two dates of 10 characters put end to end, from then to, with no
  // separator.
  CAIS_INI::ecrit_parametre(qzistat::parametre_periode, "01-03-202431-03-2024");
  ecran(4589, [](qzistat& q, ui::Driver&) {
    EXPECT_EQ(txt::trim(q.Combo1.text()), "Mardi");
    EXPECT_NE(texte(dessin(q), "C.A. horaire du 01-03-2024 au 31-03-2024 (Mardi)"), nullptr);
  });
}

TEST_F(Qzistat, CourbeHoraire) {
  dates::set_clock([] { return dates::DateTime{{2024, 3, 4}, 9, 30, 0}; });  // a Monday
  ecrit_journal(dossier.path(), {L("04-03-2024", "A", 999.6, "00:05"), T("04-03-2024", "ESP", 999.6),
                                 L("04-03-2024", "A", 50, "23:55"), T("04-03-2024", "ESP", 50)});
  CAIS_INI::ecrit_parametre(qzistat::parametre_periode, "01-03-202431-03-2024");
  ecran(4589, [](qzistat& q, ui::Driver& d) {
    EXPECT_TRUE(d.visible("Combo1"));
    EXPECT_TRUE(d.visible("Text1"));
    const auto dessine = dessin(q);
    // Here montant_travail is the largest slice, not the sum: the 50 sold at 23:55 is not added.
    EXPECT_DOUBLE_EQ(g.montant_travail, 999.6);
    const Drawn* titre = texte(dessine, "C.A. horaire du 01-03-2024 au 31-03-2024 (Lundi)");
    ASSERT_NE(titre, nullptr);
    EXPECT_EQ(titre->y1, 700);
    EXPECT_EQ(titre->x1 + titre->x2, 2 * 7500);
    ASSERT_NE(texte(dessine, "2000"), nullptr);  // the top of the scale
    const auto lignes = de_type(dessine, Drawn::Kind::line);
    std::vector<Drawn> rouges, vertes;
    for (const Drawn& l : lignes) {
      if (l.colour == ui::rgb(255, 0, 0)) rouges.push_back(l);
      if (l.colour == ui::rgb(0, 255, 0)) vertes.push_back(l);
    }
    ASSERT_EQ(vertes.size(), 1u);
    EXPECT_EQ(std::tuple(vertes[0].x1, vertes[0].x2, vertes[0].draw_width), std::tuple(500, 500, 3));
    // One segment for each of the 144 slices, and a last one that brings the curve back to the
    // base line at 8000.
    ASSERT_EQ(rouges.size(), 145u);
    // Slice i sits at x = 500 + 100 * i. The height is 60 units for each percent of the scale:
    // 999.6 of 2000 is 49.98 %, so y = 8000 - 2998.8, drawn at 5001.
    EXPECT_EQ(std::pair(rouges[0].x2, rouges[0].y2), std::pair(500, 5001));
    EXPECT_EQ(rouges[143].x2, 14800);
    EXPECT_EQ(std::pair(rouges[144].x2, rouges[144].y2), std::pair(14900, 8000));
    const auto boites = de_type(dessine, Drawn::Kind::box);
    ASSERT_EQ(boites.size(), 1u);
    EXPECT_EQ(std::tuple(boites[0].x1, boites[0].y1, boites[0].x2, boites[0].y2, boites[0].fill),
              std::tuple(3000, 600, 12000, 1100, ui::rgb(255, 224, 192)));

    // "Tous les jours" charts again.
    q.Combo1.set_list_index(7);
    EXPECT_NE(texte(dessin(q), "C.A. horaire du 01-03-2024 au 31-03-2024 (Tous les jours)"), nullptr);
  });
}

// ---- Screen

TEST_F(Qzistat, GeometrieEtTitresDesMoyennes) {
  const struct {
    int mode;
    int colonnes, pas, profondeur, taille;
    const char* titre;
    const char* premier;
    const char* dernier;
  } cas[] = {{25451, 7, 1571, 600, 10, "C.A. moyen par jour", "Dimanche", "Samedi"},
             {25452, 31, 355, 500, 8, "C.A. moyen par jour du mois", "01", "31"},
             {25453, 12, 917, 500, 11, "C.A. moyen mois", "Janvier", "Décembre"}};
  // The checks run once the screen has closed: the layout and the titles stay in the globals after
  // "Fin".
  for (const auto& c : cas) {
    ecran(c.mode);
    const enr_graphique& q = g.graphique;
    // The column step is the width of 11000 shared out and rounded to the nearest: 11000 / 7 =
    // 1571, 11000 / 31 = 355, 11000 / 12 = 917.
    EXPECT_EQ(std::tuple(q.nb_colonnes, q.pas_colonne, q.profondeur_x, q.taille_libelles),
              std::tuple(c.colonnes, c.pas, c.profondeur, c.taille))
        << c.mode;
    EXPECT_EQ(std::tuple(q.x_origine, q.largeur, q.y_origine, q.hauteur, q.profondeur_y, q.marge_barre, q.couleur_grille,
                         q.avec_valeurs, q.avec_total),
              std::tuple(2500, 11000, 7000, 5000, 600, 45, ui::rgb(224, 224, 224), 1, 0))
        << c.mode;
    EXPECT_EQ(g.titre_stat, c.titre);
    EXPECT_EQ(g.tab_libelles_stat[1], c.premier);
    EXPECT_EQ(g.tab_libelles_stat[static_cast<size_t>(c.colonnes)], c.dernier);
  }
  // The months were the last case, so index 7 is July, spelled with the small letter it has in the
  // calendar string: labels are copied as they stand.
  EXPECT_EQ(g.tab_libelles_stat[7], "juillet");
}

TEST_F(Qzistat, ModesEtRequetes) {
  journal_mars();
  CAIS_INI::ecrit_parametre(qzistat::parametre_periode, "01-03-202431-03-2024");
  // "#CH#C": family C's lines; "Fin" blanks the request, and "Par mois" then charts every ticket.
  g.titre_dialogue = "#CH#C";
  ecran(25453, [](qzistat&, ui::Driver&) { EXPECT_DOUBLE_EQ(g.tab_valeurs_stat[3], 5); });
  EXPECT_EQ(g.titre_dialogue, "");
  EXPECT_EQ(g.montant_travail, 0);
  // The same mode and period without a request give 70, the tickets of March 2024 less the credit
  // one. A request left over from the previous opening would give 5 again.
  ecran(25453, [](qzistat&, ui::Driver&) { EXPECT_DOUBLE_EQ(g.tab_valeurs_stat[3], 70); });

  // A click on the weekday list recomputes nothing outside the hourly mode.
  ecran(25451, [](qzistat& q, ui::Driver&) {
    const size_t avant = q.l.recorded().size();
    q.Combo1.set_list_index(3);
    EXPECT_EQ(q.l.recorded().size(), avant);
  });

  // The turnover by family over the period, then "#AUTOJOUR#": today.
  g.titre_dialogue = "#AUTOJOUR#";
  ecran(4590, [](qzistat& q, ui::Driver& d) {
    EXPECT_EQ(g.titre_dialogue, "");
    EXPECT_EQ(d.text("Text1"), "13-03-2024");
    EXPECT_EQ(g.titre_stat, "Période du 13-03-2024 au 13-03-2024");
    // Nothing was sold on the 13th, so no family is kept, and an empty day still opens the screen
    // normally.
    EXPECT_EQ(g.nb_valeurs_stat, 0);
    EXPECT_FALSE(d.visible("Combo1"));
    (void)q;
  });
  // The request for today changes the boxes of this opening only; the stored period has to come
  // out as it went in.
  EXPECT_EQ(CAIS_INI::lit_parametre(qzistat::parametre_periode), "01-03-202431-03-2024");
}

TEST_F(Qzistat, PeriodeDateEtEchap) {
  journal_mars();
  // Parameter 40 blank: blank boxes, today's series.
  host->respond("ch_perio", [](ui::Driver& d) { d.click("bt_prog", 1); });
  ecran(4590, [](qzistat& q, ui::Driver& d) {
    EXPECT_EQ(txt::trim(d.text("Text1")), "");
    // The boxes stay blank but the series still needs limits: today is used, in year, month, day
    // order.
    EXPECT_EQ(g.cle_debut_periode, "20240313");
    d.click("Label8");  // cancelled: nothing changes
    EXPECT_EQ(txt::trim(d.text("Text1")), "");
    q.Text1.set_text("01-03-2024");
    q.Text2.set_text("31-03-2024");
    d.click("bt_prog", 2);  // "Date"
    EXPECT_EQ(std::pair(d.text("Text1"), d.text("Text2")), std::pair(std::string("13-03-2024"), std::string("13-03-2024")));
    // The list counts from 0 and the weekdays from 1, so Wednesday, day 4, is row 3.
    EXPECT_EQ(q.Combo1.list_index(), 3);  // a Wednesday
  });
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(qzistat::parametre_periode)), "");

  g.titre_dialogue = "#CH#*";
  g.mode_appel = 25453;
  // Shown without the helper ecran, which would close with "Fin"; Escape has to blank the request
  // as well.
  host->respond("qzistat", [](ui::Driver& d) { d.key(ui::vbKeyEscape); });
  ui::the<qzistat>().show_modal();
  EXPECT_FALSE(ui::the<qzistat>().loaded());
  EXPECT_EQ(g.titre_dialogue, "");
}

TEST_F(Qzistat, ImprimerDemandeConfirmation) {
  std::vector<std::string> choisies;
  // Stands in for the system's change of printer: it notes the names asked for and accepts them.
  // The lambda refers to a local vector, so the real platform must be put back before the test
  // returns.
  choix_printer::plateforme().rend_courante = [&](const std::string& nom) {
    choisies.push_back(nom);
    return true;
  };
  g.liste_imprimantes = {"Ticket", "A4"};
  ecran(25451, [this, &choisies](qzistat&, ui::Driver& d) {
    // With no second printer set, the confirmed print below leaves the current printer alone,
    // which is why choisies is still empty after it.
    g.imprimante_redir_2 = -1;
    annule = true;
    d.click("bt_prog", 1);
    EXPECT_EQ(g.impression_stat, "NON");
    annule = false;
    d.click("li_prog", 1);
    EXPECT_EQ(g.impression_stat, "");  // the bars took the print over
    EXPECT_TRUE(choisies.empty());
    g.imprimante_redir_1 = 0;
    // Both settings are rows of liste_imprimantes: 1 is "A4", made current for the print, and 0 is
    // "Ticket", made current again afterwards. The final check relies on that order.
    g.imprimante_redir_2 = 1;
    d.click("bt_prog", 1);
  });
  choix_printer::plateforme_reelle();
  EXPECT_EQ(messages, std::vector<std::string>(3, "Confirmez l'impression ?"));
  EXPECT_EQ(modes_message, std::vector<int>(3, 4));
  EXPECT_EQ(choisies, (std::vector<std::string>{"A4", "Ticket"}));
}


// ---- Printed charts, read on the recording PDF printer

class QzistatPage : public Qzistat {
 protected:
  using Trace = print::Drawn;

  void SetUp() override {
    Qzistat::SetUp();
    print::ensure_application();
    print::set_pdf_folder(dossier.path());
    ASSERT_TRUE(print::select(print::kPdfPrinter));
    // Recording is what page() reads. It comes after the selection because it applies to the
    // printer that is current at that moment.
    print::current().set_recording(true);
  }
  void TearDown() override {
    print::current().set_recording(false);
    // The printer outlives the test, so its orientation and recording are put back here along with
    // the platform hooks; a test stopped halfway would otherwise pass its settings on to the next.
    print::current().set_orientation(print::Orientation::portrait);
    choix_printer::plateforme_reelle();
    Qzistat::TearDown();
  }
  // The things of the last document, after checking it is one ended landscape page.
  static std::vector<Trace> page() {
    const auto& r = print::current().recorded();
    EXPECT_FALSE(r.empty());
    // back() on an empty vector is undefined, so a print that recorded nothing ends here, after
    // the failed EXPECT has reported it.
    if (r.empty()) return {};
    std::vector<Trace> v;
    for (const Trace& t : r)
      if (t.document == r.back().document) v.push_back(t);
    for (const Trace& t : v) EXPECT_EQ(std::pair(t.page, t.orientation), std::pair(1, print::Orientation::landscape));
    EXPECT_TRUE(print::current().sent());
    // Printing turns the page to landscape and must turn it back once the document has been sent.
    EXPECT_EQ(print::current().orientation(), print::Orientation::portrait);
    return v;
  }
  static std::vector<Trace> de_sorte(const std::vector<Trace>& v, Trace::Kind k) {
    std::vector<Trace> out;
    for (const Trace& t : v)
      if (t.kind == k) out.push_back(t);
    return out;
  }
  static const Trace* ecrit(const std::vector<Trace>& v, const std::string& texte) {
    for (const Trace& t : v)
      if (t.kind == Trace::Kind::text && t.text == texte) return &t;
    return nullptr;
  }
  static std::string bulle() {
    infoobulle& b = ui::the<infoobulle>();
    return b.loaded() && b.visible() ? b.Label1.caption() : "";
  }
  // Families A, B, C... with these amounts, as the family series leaves them.
  static void familles(std::initializer_list<double> v) {
    g.tab_valeurs_stat.fill(0);
    size_t i = 0;
    for (double x : v) {
      // Index 0 is family A, the layout the pie reads. The label comes from the position and not
      // from the amount, so a label that no longer goes with its value after sorting is noticed.
      g.tab_valeurs_stat[i] = x;
      g.tab_libelles_stat[i] = std::string("Famille ") + static_cast<char>('A' + i);
      ++i;
    }
    g.nb_valeurs_stat = 20;
    g.titre_stat = "Période";
  }
};

TEST_F(QzistatPage, CamembertImprime) {
  ecran(4590, [](qzistat& q, ui::Driver&) {
    familles({10, 1234.56, 0, 30});
    q.imprime_camemberts();
    auto v = page();
    const Trace* titre = ecrit(v, "Période");
    ASSERT_NE(titre, nullptr);
    // x1 + x2 is twice the middle of the text, so the title is centred on 5200, the centre of the
    // pie and not of the page.
    EXPECT_EQ(std::tuple(titre->y1, titre->x1 + titre->x2, titre->font, titre->size),
              std::tuple(500.0, 10400.0, std::string("Arial"), 16.0));
    const auto disques = de_sorte(v, Trace::Kind::circle);
    ASSERT_EQ(disques.size(), 1u);
    EXPECT_EQ(std::tuple(disques[0].x1, disques[0].y1, disques[0].x2, disques[0].colour, disques[0].fill),
              std::tuple(5350.0, 5350.0, 2500.0, ui::rgb(192, 192, 192), ui::rgb(192, 192, 192)));
    const auto secteurs = de_sorte(v, Trace::Kind::sector);
    ASSERT_EQ(secteurs.size(), 3u);
    EXPECT_EQ(std::tuple(secteurs[0].x1, secteurs[0].y1, secteurs[0].colour, secteurs[0].fill),
              std::tuple(5200.0, 5200.0, 1, ui::rgb(255, 192, 192)));  // the largest takes colour 1
    EXPECT_DOUBLE_EQ(secteurs[2].end, 6.2831852);
    const auto boites = de_sorte(v, Trace::Kind::box);
    ASSERT_EQ(boites.size(), 3u);
    EXPECT_EQ(std::tuple(boites[0].x1, boites[0].y1, boites[0].x2, boites[0].y2, boites[0].filled),
              std::tuple(10200.0, 700.0, 10500.0, 900.0, true));
    // Amounts in the legend are rounded to whole units: 1234.56 is written 1235.
    const Trace* montant = ecrit(v, "1235");
    ASSERT_NE(montant, nullptr);
    EXPECT_EQ(std::tuple(montant->x2, montant->y1, montant->size), std::tuple(10000.0, 700.0, 9.0));
    ASSERT_NE(ecrit(v, "Famille B"), nullptr);
    EXPECT_EQ(ecrit(v, "Famille B")->x1, 10700);
    ASSERT_NE(ecrit(v, "0.78 %"), nullptr);  // 10 of 1274.56, third row
    EXPECT_EQ(std::pair(ecrit(v, "0.78 %")->x2, ecrit(v, "0.78 %")->y1), std::pair(14700.0, 1300.0));
    EXPECT_EQ(g.nb_valeurs_stat, 3);
    EXPECT_DOUBLE_EQ(g.cumul_stat, 1274.56);
    EXPECT_EQ(g.tab_libelles_stat[1], "Famille B");

    const struct {
      std::vector<double> valeurs;
      size_t secteurs;
      std::vector<std::string> textes;
    } cas[] = {
        {{5}, 1, {"100.00 %", "5"}},
        {{1, 1, 1}, 3, {"33.33 %"}},
        {{-10, 30}, 2, {"150.00 %", "-50.00 %"}},  // the negative item after the positive one
        {{0, 0}, 0, {"Période"}},
        {{10, -10}, 0, {"10", "-10"}},              // amounts that cancel out: no share
    };
    for (const auto& c : cas) {
      g.tab_valeurs_stat.fill(0);
      for (size_t i = 0; i < c.valeurs.size(); ++i) g.tab_valeurs_stat[i] = c.valeurs[i];
      g.nb_valeurs_stat = 20;
      q.imprime_camemberts();
      v = page();
      EXPECT_EQ(de_sorte(v, Trace::Kind::sector).size(), c.secteurs) << c.valeurs.size();
      for (const std::string& t : c.textes) EXPECT_NE(ecrit(v, t), nullptr) << t;
      if (c.textes.size() == 1 && c.textes[0] == "Période") {
        EXPECT_EQ(v.size(), 2u);  // title and disc
      }
    }

    // 20 families: the last legend row ends at 6600.
    g.nb_valeurs_stat = 20;
    // Decreasing amounts, none of them 0, keep the 20 rows. The last starts at 700 + 19 * 300 =
    // 6400 and its box is 200 high.
    for (size_t i = 0; i < 20; ++i) g.tab_valeurs_stat[i] = 100.0 - static_cast<double>(i);
    q.imprime_camemberts();
    EXPECT_EQ(de_sorte(page(), Trace::Kind::box).back().y2, 6600);
  });
}

TEST_F(QzistatPage, BarresEtLignesImprimees) {
  CAIS_INI::ecrit_parametre(qzistat::parametre_periode, "01-03-202431-03-2024");
  ecran(25451, [](qzistat& q, ui::Driver&) {
    g.devise_libelle = "EUR";
    const struct {
      double plus_grand;
      int graduations;
      std::string premier, dernier;
    } echelles[] = {{7120, 8, "1000", "8000"}, {6120, 10, "700", "7000"}, {99.6, 10, "20", "200"}};
    for (const auto& e : echelles) {
      valeurs({e.plus_grand, 0, 0, 0, 0, 0, 0});
      q.imprime_barres_3D();
      const auto v = page();
      EXPECT_EQ(g.graphique.nb_graduations, e.graduations);
      ASSERT_NE(ecrit(v, e.premier), nullptr) << e.plus_grand;
      ASSERT_NE(ecrit(v, e.dernier), nullptr) << e.plus_grand;
      // The scale is written along the front plane: base at 7600, top 5000 higher. Its labels end
      // 100 to the left of the front edge, itself moved 600 left by the depth.
      EXPECT_EQ(ecrit(v, e.dernier)->y1, 7600 - 5000);
      EXPECT_EQ(ecrit(v, e.premier)->x2, 2500 - 600 - 100);
      EXPECT_EQ(ecrit(v, "0"), nullptr);  // the base line has no label
    }
    valeurs({1000, 0, 0, 0, 0, 0, 0});
    q.imprime_barres_3D();
    auto v = page();
    std::vector<Trace> cyan;
    for (const Trace& t : de_sorte(v, Trace::Kind::box))
      if (t.filled && t.colour == graphes_stat::cyan) cyan.push_back(t);
    // 21 layers for each of the 7 days, those at 0 included. Testing both the fill and the colour
    // leaves out the outlines and the back plane.
    EXPECT_EQ(cyan.size(), 7u * 21);
    EXPECT_EQ(std::pair(cyan[20].x1, cyan[20].y1), std::pair(2545.0 - 600, 7600.0));
    const struct {
      const char* texte;
      double y;
    } places[] = {{"Dimanche", 8290}, {"1000 EUR", 8560}, {"Lundi", 7690}};
    for (const auto& p : places) {
      ASSERT_NE(ecrit(v, p.texte), nullptr) << p.texte;
      EXPECT_EQ(ecrit(v, p.texte)->y1, p.y) << p.texte;
    }
    EXPECT_EQ(ecrit(v, "0 EUR"), nullptr);
    const Trace* titre = ecrit(v, "C.A. moyen par jour du 01-03-2024 au 31-03-2024");
    ASSERT_NE(titre, nullptr);
    EXPECT_EQ(titre->y1, 800);
    // page() has just checked that the printer is back in portrait, so the page width has to be
    // read in landscape, the orientation the title was centred in, and the printer is then turned
    // back.
    print::current().set_orientation(print::Orientation::landscape);
    EXPECT_NEAR(titre->x1 + titre->x2, print::current().page_width(), 1);
    print::current().set_orientation(print::Orientation::portrait);
    for (const Trace& t : de_sorte(v, Trace::Kind::text)) EXPECT_FALSE(txt::starts_with(t.text, "Total")) << t.text;

    g.graphique.profondeur_x = 500;
    q.imprime_barres_3D();
    size_t couches = 0;
    // The condition is a bool added as 0 or 1, which counts the filled cyan layers.
    for (const Trace& t : de_sorte(page(), Trace::Kind::box)) couches += t.filled && t.colour == graphes_stat::cyan;
    EXPECT_EQ(couches, 7u * 17);

    // The ribbon: every 15 twips, grey first, then alternating; item 1 level.
    g.graphique.profondeur_x = 600;
    valeurs({1000, 2000, 0, 0, 0, 0, 0});
    g.titre_stat = "C.A. moyen par jour";
    q.imprime_lignes_3D();
    v = page();
    std::vector<Trace> traits;
    // Ribbon segments are told apart from the other lines by their width, exactly one column step
    // for 7 days.
    for (const Trace& t : de_sorte(v, Trace::Kind::line))
      if (t.x2 - t.x1 == 1571)
        traits.push_back(t);
    // A depth of 600 in steps of 15 gives 41 strips for each item, both ends counted.
    ASSERT_EQ(traits.size(), 7u * 41);
    EXPECT_EQ(traits[0].colour, graphes_stat::gris_clair);
    EXPECT_EQ(traits[1].colour, graphes_stat::cyan);
    // 41 is odd: item 1 starts and ends on grey, so item 2 starts on cyan. A colour reset for each
    // item would give grey here.
    EXPECT_EQ(traits[41].colour, graphes_stat::cyan);  // the colour carries on across items
    EXPECT_EQ(traits[0].y1, traits[0].y2);
    // The strips come forward by moving left: the last one starts 600 to the left of the first.
    EXPECT_EQ(std::pair(traits[0].x1, traits[40].x1), std::pair(2500.0, 1900.0));
    const struct {
      const char* texte;
      double y;
    } lignes[] = {{"Dimanche", 8090}, {"1000", 8290}, {"Lundi", 7690}, {"2000", 7890}};
    for (const auto& p : lignes) {
      ASSERT_NE(ecrit(v, p.texte), nullptr) << p.texte;
      EXPECT_EQ(ecrit(v, p.texte)->y1, p.y) << p.texte;
    }
    EXPECT_NE(ecrit(v, "C.A. moyen par jour"), nullptr);
  });
}

TEST_F(QzistatPage, CourbeHoraireImprimee) {
  dates::set_clock([] { return dates::DateTime{{2024, 3, 4}, 9, 30, 0}; });  // a Monday
  ecrit_journal(dossier.path(), {
                                    L("04-03-2024", "A", 3000, "09:05"), T("04-03-2024", "ESP", 3000),
                                    L("04-03-2024", "A", 456.78, "09:59"), T("04-03-2024", "ESP", 456.78),
                                    L("04-03-2024", "A", 1, "00:05"), T("04-03-2024", "ESP", 1),
                                    L("05-03-2024", "A", 9999, "10:00"), T("05-03-2024", "ESP", 9999),  // a Tuesday
                                });
  CAIS_INI::ecrit_parametre(qzistat::parametre_periode, "01-03-202431-03-2024");
  ecran(4589, [](qzistat& q, ui::Driver&) {
    q.imprime_moyenne_jour();
    auto v = page();
    EXPECT_DOUBLE_EQ(g.montant_travail, 3000);
    std::vector<Trace> rouges, vertes;
    for (const Trace& t : de_sorte(v, Trace::Kind::line)) {
      if (t.colour == ui::rgb(255, 0, 0)) rouges.push_back(t);
      if (t.colour == ui::rgb(0, 255, 0)) vertes.push_back(t);
    }
    ASSERT_EQ(vertes.size(), 1u);
    EXPECT_EQ(std::pair(vertes[0].x2, vertes[0].draw_width), std::pair(500.0, 5));
    ASSERT_EQ(rouges.size(), 145u);
    // Slice 54 is 09:00 to 09:09, at x = 500 + 54 * 100. The sale of 09:59 is a ticket of its own
    // and so falls in slice 59.
    EXPECT_EQ(rouges[54].x2, 5900);
    EXPECT_NEAR(rouges[54].y2, 8000 - 60 * 75.0, 1e-6);  // 3000 of a top of 4000
    EXPECT_NEAR(rouges[59].y2, 8000 - 60 * (100 * 456.78 / 4000), 1e-6);
    EXPECT_EQ(rouges[0].draw_width, 5);
    // The curve is drawn with a width of 5, which has to go back to 1 or later lines on this
    // printer would come out thick.
    EXPECT_EQ(print::current().draw_width(), 1);
    for (const char* t : {"0", "400", "4000", "00", "24"}) EXPECT_NE(ecrit(v, t), nullptr) << t;
    EXPECT_EQ(std::pair(ecrit(v, "24")->x1, ecrit(v, "24")->y1), std::pair(600.0 * 24 + 100, 8150.0));
    const Trace* titre = ecrit(v, "C.A. horaire du 01-03-2024 au 31-03-2024 (Lundi)");
    ASSERT_NE(titre, nullptr);
    EXPECT_EQ(std::pair(titre->y1, titre->x1 + titre->x2), std::pair(700.0, 15000.0));
    const auto boites = de_sorte(v, Trace::Kind::box);
    ASSERT_EQ(boites.size(), 1u);
    EXPECT_EQ(std::tuple(boites[0].x1, boites[0].y2, boites[0].colour, boites[0].filled),
              std::tuple(3000.0, 1100.0, ui::rgb(255, 224, 192), true));
    EXPECT_EQ(g.impression_stat, "NON");  // the hourly print leaves the flag alone

    // "Tous les jours" takes the Tuesday; a from date after the to date takes nothing.
    q.Combo1.set_list_index(7);
    q.imprime_moyenne_jour();
    // The largest slice again: 9999 on Tuesday at 10:00 replaces Monday's 3000.
    EXPECT_DOUBLE_EQ(g.montant_travail, 9999);
    q.Text1.set_text("31-03-2024");
    q.Text2.set_text("01-03-2024");
    q.imprime_moyenne_jour();
    v = page();
    EXPECT_DOUBLE_EQ(g.montant_travail, 0);
    EXPECT_NE(ecrit(v, "1"), nullptr);  // a scale top of 1
    for (const Trace& t : de_sorte(v, Trace::Kind::line)) {
      if (t.colour == ui::rgb(255, 0, 0)) {
        // With no sales the scale top is 1, so the heights divide by something other than 0 and
        // the curve lies flat on the base line.
        EXPECT_EQ(t.y2, 8000);
      }
    }
  });
}

TEST_F(QzistatPage, ImprimerSurLImprimanteA4) {
  std::vector<std::string> choisies;
  choix_printer::plateforme().rend_courante = [&](const std::string& nom) {
    choisies.push_back(nom);
    // Refusing "Ticket" keeps the PDF printer current after the print, so the output file can
    // still be read from it below.
    return nom == print::kPdfPrinter && print::select(nom);
  };
  g.liste_imprimantes = {"Ticket", print::kPdfPrinter};
  g.imprimante_redir_1 = 0;
  g.imprimante_redir_2 = 1;
  journal_mars();
  CAIS_INI::ecrit_parametre(qzistat::parametre_periode, "01-03-202431-03-2024");
  for (int mode : {25451, 4589, 4590}) {
    choisies.clear();
    ecran(mode, [](qzistat&, ui::Driver& d) { d.click("bt_prog", 1); });
    EXPECT_EQ(choisies, (std::vector<std::string>{print::kPdfPrinter, "Ticket"})) << mode;
    const std::string pdf = print::current().output_file();
    EXPECT_EQ(testsupport::pdf_pages(pdf), 1) << mode;
    const auto tailles = testsupport::pdf_page_sizes(pdf);
    ASSERT_EQ(tailles.size(), 1u);
    // Wider than high: the landscape setting reached the file itself, not just the recording.
    EXPECT_GT(tailles[0].first, tailles[0].second) << mode;
  }

  // A print that cannot come out is told, and the screen goes on in portrait.
  print::set_pdf_folder(dossier.file("absent/dossier"));
  // The folder does not exist, so the document cannot be written. The failure is read from the
  // info bubble, and "Fin" must still close the screen afterwards.
  ecran(25451, [](qzistat&, ui::Driver& d) {
    d.click("bt_prog", 1);
    EXPECT_NE(bulle().find("PDF"), std::string::npos) << bulle();
    EXPECT_EQ(print::current().orientation(), print::Orientation::portrait);
  });
}

}  // namespace
