// The ticketing coherence check: the ticketing articles listed, the ticket files and the journal
// counted into their rows, the coherence figure and its colour, the day view and its totals, a
// period change, a reference that cannot name a file, the print, the export and the exit.
#include "settings/sales_statistics/formbi49.h"

#include <filesystem>

#include "common/base/text.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/reparation.h"
#include "tests/sales_statistics/fixture.h"

namespace {

constexpr ui::Colour kRougeFormbi49Test = ui::rgb(255, 192, 192);
constexpr ui::Colour kVertFormbi49Test = ui::rgb(192, 255, 192);
constexpr ui::Colour kOrangeFormbi49Test = ui::rgb(255, 192, 128);

class ControleBilletterie : public StatistiquesVentes {
 protected:
  void SetUp() override {
    StatistiquesVentes::SetUp();
    CAIS_INI::ecrit_parametre(40, "14-05-202414-05-2024");
  }
  // Shows the screen, runs `geste` on it, then closes it with "Fin".
  void ecran(const std::function<void(formbi49&, ui::Driver&)>& geste) {
    host->respond("formbi49", [&](ui::Driver& d) {
      geste(ui::the<formbi49>(), d);
      d.click("bt_prog", 0);
    });
    ui::the<formbi49>().show_modal();
    EXPECT_EQ(host->pending_responders("formbi49"), 0);
  }
  // An article; a ticketing one carries "#BILLET#" at characters 121-128 of its extension.
  int32_t article_billet(const std::string& ref, const std::string& nom, bool billet = true) {
    article(ref, nom, "C", 0);
    const int32_t n = gesart::fichier_articles().count() - 1;
    enr_article a = enr_article::read(gesart::fichier_articles(), n + 1);
    a.zone_infos = txt::pad_right("", 69) + "Spectacle";
    EXPECT_TRUE(a.write(gesart::fichier_articles(), n + 1));
    enr_article_ext e = enr_article_ext::read(gesart::fichier_articles_ext(), n + 1);
    e.zone_complement = txt::pad_right("", 120) + (billet ? "#BILLET#" : "");
    EXPECT_TRUE(e.write(gesart::fichier_articles_ext(), n + 1));
    return n;
  }
  // The ticket file of `ref`: its count in record 1, then the movements.
  void billets(const std::string& ref, const std::vector<enr_mouvement_stock>& mouvements) {
    recfile::File f;
    ASSERT_TRUE(f.open(dossier.file("B_" + ref + ".wd3"), enr_mouvement_stock::size));
    enr_mouvement_stock tete;
    tete.poste_ou_suivant = static_cast<int32_t>(mouvements.size());
    ASSERT_TRUE(tete.write(f, 1));
    for (size_t i = 0; i < mouvements.size(); ++i) ASSERT_TRUE(mouvements[i].write(f, static_cast<long>(i) + 2));
  }
  static enr_mouvement_stock mouvement(const std::string& date, float quantite, int32_t numero) {
    enr_mouvement_stock m;
    m.date_mouvement = date;
    m.quantite_mouvement = quantite;
    m.poste_ou_suivant = numero;
    if (numero == 0) m.motif = "01:(ANNU)";
    return m;
  }
  // The article picker, answering as `reponse` says.
  static void picker(std::function<void()> reponse) {
    CAISSE::enregistre_ecran("lit_art", [reponse] { reponse(); });
  }
  static std::vector<std::string> comptes(const formbi49& f, int r) {
    std::vector<std::string> v;
    for (int c = 4; c < formbi49::colonnes; ++c) v.push_back(f.g1.text_matrix(r, c));
    return v;
  }
};

TEST_F(ControleBilletterie, EveryTicketingArticleCountedAndChecked) {
  article_billet("TICKET1", " Concert ");
  article_billet("PAIN", "Pain", false);
  article_billet("TICKET2", "Visite");
  article_billet("X..Y", "Musée");
  billets("TICKET1", {mouvement("14-05-2024", 3, 123), mouvement("14-05-2024", -3, 0),
                      mouvement("13-05-2024", 5, 100)});
  ecrit_journal(chacune_son_ticket({
      // A total line with the reference never counts; a credit note goes to its own column.
      ligne("14-05-2024", "10:00", 10, "C", "TICKET1", 2), ligne("14-05-2024", "10:00", 10, "C", "TICKET1", 4, "T"),
      ligne("14-05-2024", "10:00", -5, "C", "TICKET2", -1), ligne("15-05-2024", "10:00", 5, "C", "TICKET2", 1),
      ligne("14-05-2024", "10:00", 5, "C", "X..Y", 1),
  }));
  ecran([&](formbi49& f, ui::Driver& d) {
    // Opened on every ticketing article, without counts.
    EXPECT_EQ(f.Label2.caption(), "TOUS");
    EXPECT_EQ(f.g1.text_matrix(1, 0), "TICKET1        ");
    EXPECT_EQ(f.g1.text_matrix(1, 1), "Concert");
    EXPECT_EQ(f.g1.text_matrix(1, 2), "C");
    EXPECT_EQ(f.g1.text_matrix(1, 3), "Spectacle      ");
    EXPECT_EQ(f.g1.text_matrix(2, 1), "Visite");
    EXPECT_EQ(f.g1.text_matrix(3, 1), "Musée");
    EXPECT_EQ(f.g1.text_matrix(4, 1), "");
    EXPECT_EQ(comptes(f, 1), std::vector<std::string>(7, ""));
    EXPECT_EQ(f.g1.text_matrix(0, 8), "Contôle de cohérence");

    d.click("bt_prog", 3);
    EXPECT_EQ(comptes(f, 1), (std::vector<std::string>{"3", "-3", "2", "", "-3", "000123", "000125"}));
    EXPECT_EQ(f.g1.cell_back_colour(1, 8), kRougeFormbi49Test);
    // No ticket file yet: an empty one now exists, and nothing is to hand back.
    EXPECT_EQ(comptes(f, 2), (std::vector<std::string>{"", "", "", "-1", "-1", "", ""}));
    EXPECT_TRUE(std::filesystem::exists(dossier.file("B_TICKET2.wd3")));
    // A reference that cannot name a file of the data folder: no file read, no coherence.
    EXPECT_EQ(comptes(f, 3), (std::vector<std::string>{"", "", "1", "", "", "", ""}));
    EXPECT_EQ(f.g1.cell_back_colour(3, 8), -1);
    // The totals of columns 4 to 6 only, one blank row below the articles.
    EXPECT_EQ(f.g1.text_matrix(5, 1), "  Cumul :");
    EXPECT_EQ(comptes(f, 5), (std::vector<std::string>{"3", "-3", "3", "", "", "", ""}));
    EXPECT_EQ(f.g1.cell_back_colour(5, 0), kOrangeFormbi49Test);

    // Printed and validated: nothing to hand back.
    billets("TICKET1", {mouvement("14-05-2024", 3, 123)});
    ecrit_journal({ligne("14-05-2024", "10:00", 10, "C", "TICKET1", 3)});
    d.click("bt_prog", 3);
    EXPECT_EQ(comptes(f, 1), (std::vector<std::string>{"3", "", "3", "", "", "000123", "000125"}));
    EXPECT_EQ(f.g1.cell_back_colour(1, 8), kVertFormbi49Test);
  });
}

TEST_F(ControleBilletterie, DayViewOfOneArticle) {
  article_billet("TICKET1", "Concert");
  const int32_t visite = article_billet("TICKET2", "Visite");
  billets("TICKET2", {mouvement("14-05-2024", 3, 7), mouvement("19-05-2024", 2, 10), mouvement("20-05-2024", 4, 12)});
  ecrit_journal({ligne("14-05-2024", "10:00", 10, "C", "TICKET2", 3), ligne("14-05-2024", "10:00", 10, "C", "TICKET1", 3)});
  int choix = 0;
  picker([&] {
    EXPECT_EQ(g.texte_travail, "#B#");
    g.texte_travail = choix++ == 0 ? txt::pad_right("TICKET2 Visite", 80) + ":" + std::to_string(visite)
                                   : std::string(85, ' ');
  });
  host->respond("ch_perio", [](ui::Driver& c) {
    g.texte_travail = "01-05-202431-05-2024";
    c.form().unload();
  });
  ecran([&](formbi49& f, ui::Driver& d) {
    f.Text1.set_text("10-05-2024");
    f.Text2.set_text("19-05-2024");
    d.click("bt_prog", 5);
    EXPECT_EQ(f.Label2.caption(), "TICKET2        ");
    EXPECT_EQ(f.g1.rows(), 35);
    EXPECT_EQ(f.g1.text_matrix(0, 2), "Jour");
    EXPECT_EQ(f.g1.text_matrix(0, 3), "Date");
    EXPECT_EQ(f.g1.text_matrix(1, 3), "10-05-2024");
    EXPECT_EQ(f.g1.text_matrix(10, 3), "19-05-2024");
    EXPECT_EQ(f.g1.text_matrix(11, 3), "");
    EXPECT_EQ(f.g1.text_matrix(2, 2), "Sam");
    EXPECT_EQ(f.g1.cell_back_colour(2, 2), ui::rgb(255, 224, 192));
    EXPECT_EQ(f.g1.text_matrix(3, 2), "Dim");
    EXPECT_EQ(f.g1.cell_back_colour(3, 2), kOrangeFormbi49Test);
    EXPECT_EQ(f.g1.text_matrix(4, 2), "Lun");
    EXPECT_EQ(f.g1.text_matrix(4, 0), "-");
    EXPECT_EQ(f.g1.text_matrix(4, 1), "Visite");

    d.click("bt_prog", 3);
    EXPECT_EQ(comptes(f, 5), (std::vector<std::string>{"3", "", "3", "", "", "000007", "000009"}));
    EXPECT_EQ(comptes(f, 10), (std::vector<std::string>{"2", "", "", "", "", "000010", "000011"}));
    EXPECT_EQ(f.g1.cell_back_colour(1, 8), kVertFormbi49Test);
    EXPECT_EQ(f.g1.text_matrix(12, 1), "  Cumul :");
    EXPECT_EQ(comptes(f, 12), (std::vector<std::string>{"5", "0", "3", "", "", "", ""}));

    // The picker left without a choice keeps the article; a period change clears the counts.
    d.click("bt_prog", 5);
    EXPECT_EQ(f.Label2.caption(), "TICKET2        ");
    d.click("Label7");
    EXPECT_EQ(f.Text1.text(), "01-05-2024");
    EXPECT_EQ(f.g1.rows(), 33);
    EXPECT_EQ(comptes(f, 14), std::vector<std::string>(7, ""));
    d.click("bt_prog", 3);
    EXPECT_EQ(f.g1.rows(), 34);
    EXPECT_EQ(f.g1.text_matrix(33, 1), "  Cumul :");
    EXPECT_EQ(f.g1.text_matrix(33, 4), "9");

    // Back to every article.
    d.click("bt_prog", 4);
    EXPECT_EQ(f.Label2.caption(), "TOUS");
    EXPECT_EQ(f.g1.text_matrix(2, 1), "Visite");
  });
}

// A ticket file that counts more records than it holds is reported, counted as far as it goes
// and left as it is.
TEST_F(ControleBilletterie, ADamagedTicketFileIsReported) {
  article_billet("TICKET1", "Concert");
  billets("TICKET1", {mouvement("14-05-2024", 3, 123), mouvement("14-05-2024", 2, 126)});
  {
    recfile::File f;
    ASSERT_TRUE(f.open(dossier.file("B_TICKET1.wd3"), enr_mouvement_stock::size));
    enr_mouvement_stock tete;
    tete.poste_ou_suivant = 5;
    ASSERT_TRUE(tete.write(f, 1));
  }
  const std::string avant = testsupport::read_all(dossier.file("B_TICKET1.wd3"));
  std::vector<std::string> signales;
  regle_signale_reparation([&](const std::string& t) { signales.push_back(t); });
  ecran([&](formbi49& f, ui::Driver& d) {
    d.click("bt_prog", 3);
    EXPECT_EQ(comptes(f, 1), (std::vector<std::string>{"5", "", "", "", "", "000123", "000127"}));
  });
  regle_signale_reparation(nullptr);
  ASSERT_EQ(signales.size(), 1u);
  EXPECT_NE(signales[0].find("Le fichier B_TICKET1.wd3 est endommagé : il annonce 5 mouvements et n'en contient que 2"),
            std::string::npos)
      << signales[0];
  EXPECT_EQ(testsupport::read_all(dossier.file("B_TICKET1.wd3")), avant);
}

TEST_F(ControleBilletterie, NoTicketingArticle) {
  article_billet("PAIN", "Pain", false);
  ecrit_journal({ligne("14-05-2024", "10:00", 10, "C", "PAIN", 3)});
  picker([] { g.texte_travail = std::string(85, ' '); });
  ecran([](formbi49& f, ui::Driver& d) {
    d.click("bt_prog", 3);
    EXPECT_EQ(f.g1.text_matrix(1, 1), "");
    EXPECT_EQ(f.g1.text_matrix(2, 1), "");
    // An empty day view counts nothing and has no totals.
    d.click("bt_prog", 5);
    d.click("bt_prog", 3);
    for (int r = 1; r < f.g1.rows(); ++r) EXPECT_EQ(f.g1.text_matrix(r, 1), "") << r;
  });
}

TEST_F(ControleBilletterie, PrintExportAndExit) {
  article_billet("TICKET1", "Concert");
  billets("TICKET1", {mouvement("14-05-2024", 3, 1)});
  testsupport::TempDir sortie;
  ecran([&](formbi49&, ui::Driver& d) {
    d.click("bt_prog", 3);
    print::current().set_recording(true);
    d.click("bt_prog", 2);
    ASSERT_EQ(messages.back(), "Confirmez l'impression du tableau ?");
    bool titre = false, sous_titre = false;
    for (const print::Drawn& t : textes()) {
      titre |= t.text == "Controle Billetterie";
      sous_titre |= t.text == "Analyse du 14-05-2024 au 14-05-2024";
    }
    EXPECT_TRUE(titre);
    EXPECT_TRUE(sous_titre);
    print::current().set_recording(false);
    exporte_vers(sortie.path());
    d.click("bt_prog", 1);
  });
  EXPECT_EQ(propose, "Controle_billetterie.txt");
  // The article and the totals, not the blank row between them.
  EXPECT_EQ(messages.back(), "2 lignes exportées !");
  const std::string texte = testsupport::read_all(sortie.file("controle_billetterie.txt"));
  EXPECT_NE(texte.find("Cumul :;;;3;0;0;"), std::string::npos) << texte;

  host->respond("formbi49", [](ui::Driver& d) {
    ui::the<formbi49>().Text1.set_text("01-05-2024");
    d.key(ui::vbKeyEscape);
  });
  ui::the<formbi49>().show_modal();
  EXPECT_EQ(CAIS_INI::lit_parametre(40), "01-05-202414-05-2024");
}

}  // namespace
