// The hourly statistics: the frame at opening and exit, the hour and family of each counted
// line, the lines left out, the print, the export and today's analysis.
#include "settings/sales_statistics/form269.h"

#include "common/base/text.h"
#include "settings/sales_statistics/form9.h"
#include "tests/sales_statistics/fixture.h"

namespace {

class Horaires : public StatistiquesVentes {
 protected:
  // Shows the screen, runs `geste` on it, then closes it with "Fin".
  void ecran(const std::function<void(form269&, ui::Driver&)>& geste) {
    host->respond("form269", [&](ui::Driver& d) {
      geste(ui::the<form269>(), d);
      d.click("bt_prog", 0);
    });
    ui::the<form269>().show_modal();
    EXPECT_EQ(host->pending_responders("form269"), 0);
  }
  static void analyse(form269& f, const std::string& debut, const std::string& fin) {
    f.Text1.set_text(debut);
    f.Text2.set_text(fin);
    f.analyse_horaires();
  }
  // The cells of rows 1 to 25, columns 1 to 21, that are not blank: "row,col=text".
  static std::vector<std::string> remplies(const form269& f) {
    std::vector<std::string> out;
    for (int r = 1; r <= form269::rangee_cumul; ++r)
      for (int c = 1; c < form269::colonnes; ++c)
        if (!f.g1.text_matrix(r, c).empty()) out.push_back(std::to_string(r) + "," + std::to_string(c) + "=" + f.g1.text_matrix(r, c));
    return out;
  }
  // The same two lines of 12.50 on 14-05-2024.
  void deux_lignes(const std::string& heure, const std::string& code, const std::string& type = "L",
                   const std::string& libelle = "Article") {
    ecrit_journal({ligne("14-05-2024", heure, 12.5, code, "", 1, type, libelle),
                   ligne("14-05-2024", heure, 12.5, code, "", 1, type, libelle)});
  }
};

// Rows 1 to 24 and "Cumul" after an analysis: `somme` in one hour and family cell, its row's
// total and its column's cumul; every other total "0.00". Row 0: nothing counted.
std::vector<std::string> zeros_sauf(int rangee, int colonne, const std::string& somme) {
  std::vector<std::string> v;
  for (int r = 1; r <= 24; ++r) {
    if (r == rangee) v.push_back(std::to_string(r) + "," + std::to_string(colonne) + "=" + somme);
    v.push_back(std::to_string(r) + ",21=" + (r == rangee ? somme : "0.00"));
  }
  for (int c = 1; c <= 20; ++c) v.push_back("25," + std::to_string(c) + "=" + (c == colonne ? somme : "0.00"));
  v.push_back("25,21=" + (rangee ? somme : "0.00"));
  return v;
}

TEST_F(Horaires, OpensOnTheKeptPeriodAndKeepsItAtExit) {
  CAIS_INI::ecrit_parametre(40, "01-05-202431-05-2024");
  deux_lignes("23:59", "B");
  host->respond("form269", [](ui::Driver& d) {
    form269& f = ui::the<form269>();
    EXPECT_EQ(f.Text1.text(), "01-05-2024");
    EXPECT_EQ(f.Text2.text(), "31-05-2024");
    EXPECT_TRUE(remplies(f).empty());
    EXPECT_EQ(f.g1.text_matrix(0, 0), "Heure");
    EXPECT_EQ(f.g1.text_matrix(24, 0), "23 H");
    EXPECT_EQ(f.g1.text_matrix(25, 0), "Cumul");
    EXPECT_EQ(f.Combo1.text(), "8");
    EXPECT_EQ(f.g1.font().size, 8);
    EXPECT_EQ(f.souris_clic.left(), f.bt_prog[3].left() - 100);
    f.Combo1.set_list_index(6);
    EXPECT_EQ(f.g1.font().size, 11);
    // The caption does what its button does: the analysis, the hint gone.
    d.click("li_prog", 3);
    EXPECT_LT(f.souris_clic.left(), 0);
    EXPECT_EQ(f.g1.text_matrix(24, 2), "25.00");
    EXPECT_TRUE(f.g1.redraw());
    f.Text1.set_text("02-05-2024");
    d.key(ui::vbKeyEscape);
  });
  ui::the<form269>().show_modal();
  EXPECT_EQ(CAIS_INI::lit_parametre(40), "02-05-202431-05-2024");

  // The hit parade opens on that period; Escape does nothing there.
  host->respond("form9", [](ui::Driver& d) {
    EXPECT_EQ(d.text("Text1"), "02-05-2024");
    d.key(ui::vbKeyEscape);
    EXPECT_TRUE(d.form().loaded());
    d.click("bt_prog", 0);
  });
  ui::the<form9>().show_modal();
  EXPECT_EQ(host->pending_responders("form9"), 0);

  ecran([](form269& f, ui::Driver&) {
    EXPECT_EQ(f.Combo1.text(), "8");
    EXPECT_EQ(f.g1.font().size, 8);
  });
}

TEST_F(Horaires, EachLineInItsHourAndFamily) {
  struct Cas {
    const char* heure;
    const char* code;
    const char* type;
    const char* libelle;
    int rangee;   // 0: counted nowhere
    int colonne;
  };
  const Cas cas[] = {
      {"23:59", "B  ", "L", "Article", 24, 2}, {"00:00", "B", "L", "Article", 1, 2},
      {"09:30", "T", "L", "Article", 10, 20},  {"12:00", "1", "L", "Article", 13, 1},
      {"12:00", " ", "L", "Article", 13, 1},   {"12:00", "U", "L", "Article", 13, 1},
      {"23:59", "B", "T", "Article", 0, 0},    {"23:59", "SCA", "L", "Article", 0, 0},
      {"23:59", "B", "L", "(Regl:ESP", 0, 0},  {"24:10", "B", "L", "Article", 1, 2},
      {"ab:00", "B", "L", "Article", 0, 0},
  };
  ecran([&](form269& f, ui::Driver&) {
    for (const Cas& c : cas) {
      SCOPED_TRACE(std::string(c.heure) + " " + c.code + " " + c.type + " " + c.libelle);
      deux_lignes(c.heure, c.code, c.type, c.libelle);
      analyse(f, "14-05-2024", "14-05-2024");
      EXPECT_EQ(remplies(f), zeros_sauf(c.rangee, c.colonne, "25.00"));
    }
    // Bounds included, a day outside or a reversed period counts nothing.
    deux_lignes("10:15", "A");
    for (auto [debut, fin, somme] : {std::tuple{"13-05-2024", "14-05-2024", "25.00"},
                                     {"15-05-2024", "31-05-2024", ""}, {"14-05-2024", "13-05-2024", ""}}) {
      analyse(f, debut, fin);
      EXPECT_EQ(remplies(f), zeros_sauf(*somme ? 11 : 0, 1, *somme ? somme : "0.00")) << debut;
    }
  });
}

// A ticket begun at 09:59 counts whole at 9 o'clock, the hour the quick sales point gives it, in
// the row named "09 H".
TEST_F(Horaires, ATicketCountsInTheHourOfItsFirstLine) {
  ecrit_journal({ligne("14-05-2024", "09:59", 4, "A"), ligne("14-05-2024", "10:01", 6, "B"),
                 ligne("14-05-2024", "10:01", 10, "ESP", "", 1, "T"), ligne("14-05-2024", "10:05", 3, "A"),
                 ligne("14-05-2024", "10:05", 3, "ESP", "", 1, "T"),
                 // Begun at 23:59 and ended at 00:01: whole at 23 o'clock; 24:05 is 0 o'clock of its day.
                 ligne("14-05-2024", "23:59", 4, "A"), ligne("14-05-2024", "00:01", 6, "A"),
                 ligne("14-05-2024", "00:01", 10, "ESP", "", 1, "T"), ligne("14-05-2024", "24:05", 3, "A"),
                 ligne("14-05-2024", "24:05", 3, "ESP", "", 1, "T")});
  ecran([&](form269& f, ui::Driver&) {
    analyse(f, "14-05-2024", "14-05-2024");
    EXPECT_EQ(f.g1.text_matrix(24, 1), "10.00");
    EXPECT_EQ(f.g1.text_matrix(1, 1), "3.00");
    EXPECT_EQ(f.g1.text_matrix(10, 0), "09 H");
    EXPECT_EQ(f.g1.text_matrix(10, 1), "4.00");
    EXPECT_EQ(f.g1.text_matrix(10, 2), "6.00");
    EXPECT_EQ(f.g1.text_matrix(11, 0), "10 H");
    EXPECT_EQ(f.g1.text_matrix(11, 1), "3.00");
    EXPECT_EQ(f.g1.text_matrix(11, 2), "");
  });
}

TEST_F(Horaires, PrintExportAndToday) {
  CAIS_INI::ecrit_parametre(100, "Boissons");
  CAIS_INI::charge_familles();
  ecrit_journal({ligne("14-05-2024", "10:15", 7.5, "A"), ligne("14-05-2024", "10:15", 7.5, "ESP", "", 1, "T"),
                 ligne("01-05-2024", "18:00", 2, "C")});
  testsupport::TempDir sortie;
  ecran([&](form269& f, ui::Driver& d) {
    EXPECT_EQ(f.g1.text_matrix(0, 1), "Boissons");
    EXPECT_EQ(f.g1.cell_font(0, 1)->size, 7);
    // "Date": both boxes today, the analysis at once.
    d.click("bt_prog", 4);
    EXPECT_EQ(f.Text1.text(), "14-05-2024");
    EXPECT_EQ(f.Text2.text(), "14-05-2024");
    EXPECT_EQ(f.g1.text_matrix(11, 1), "7.50");
    EXPECT_EQ(f.g1.text_matrix(19, 3), "");

    analyse(f, "01-05-2024", "31-05-2024");
    print::current().set_recording(true);
    d.click("bt_prog", 1);
    ASSERT_EQ(messages.back(), "Confirmez l'impression du tableau ?");
    std::vector<std::string> heures;
    double fin_total = 0;
    bool titre = false, sous_titre = false;
    for (const print::Drawn& t : textes()) {
      titre |= t.text == "Statistique Horaires";
      sous_titre |= t.text == "Analyse du 01-05-2024 au 31-05-2024";
      if (t.text.ends_with(" H") || t.text == "Cumul") heures.push_back(t.text);
      if (t.text == "7.50" && t.x1 > 10000) fin_total = t.x2;
    }
    EXPECT_TRUE(titre);
    EXPECT_TRUE(sous_titre);
    ASSERT_EQ(heures.size(), 25u);
    EXPECT_EQ(heures.front(), "00 H");
    EXPECT_EQ(heures.back(), "Cumul");
    // The total column is right-aligned: its amounts end 35 twips before the line's end.
    EXPECT_NEAR(fin_total, g.imp_x_colonnes[form269::colonnes + 1] - 35, 2);
    print::current().set_recording(false);

    exporte_vers(sortie.path());
    d.click("bt_prog", 2);
  });
  const std::string texte = testsupport::read_all(sortie.file("export_horaires.txt"));
  const std::string premiere = texte.substr(0, texte.find("\r\n"));
  EXPECT_EQ(premiere, "00 H;" + std::string(20, ';') + "0.00;");
  EXPECT_NE(texte.find("\r\n10 H;7.50;" + std::string(19, ';') + "7.50;\r\n"), std::string::npos) << texte;
  EXPECT_NE(texte.find("\r\nCumul;7.50;0.00;2.00;"), std::string::npos) << texte;
  EXPECT_EQ(messages.back(), "25 lignes exportées !");
  EXPECT_EQ(propose, "Export_horaires.txt");
}

}  // namespace
