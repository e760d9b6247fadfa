// The printer redirection screen: its role lists and tiles, the choices stored on confirmation,
// the activation switch, the test pages, and the preparation page's settings and test tickets.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/infoobulle.h"
#include "common/peripherals/icc.h"
#include "common/printers/choix_printer.h"
#include "common/printers/redirimp.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/Module1.h"
#include "common/stores/m_switchi.h"
#include "platform/print/printer.h"
#include "tests/printers/fixture.h"
#include "tests/support/pdf.h"

namespace {

class Redirection : public PrintersTest {
 protected:
  // Opens the screen; `act` runs on it, then the menu's "Fin" saves and closes it.
  void run(std::function<void(redirimp&, ui::Driver&)> act) {
    host->respond("redirimp", [act](ui::Driver& d) {
      act(static_cast<redirimp&>(d.form()), d);
      d.click("bt_prog", 1);
    });
    ui::the<redirimp>().show_modal();
  }
  static bool shows(const ui::Image& i, int p11) { return testsupport::meme_image(i.picture(), ressources().p11[p11].picture()); }
  static bool ticked(const ui::Image& i) { return testsupport::meme_image(i.picture(), ressources().oui[1].picture()); }
};

// The printed lines, trimmed, each run of blanks as one (pdftotext does not keep them).
std::string collapse(std::string_view s) {
  std::string out;
  for (char c : txt::trim(s))
    if (c != ' ' || out.empty() || out.back() != ' ') out += c;
  return out;
}
std::vector<std::string> text_lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);)
    if (!txt::trim(txt::replace(l, "\f", "")).empty()) out.push_back(collapse(txt::replace(l, "\f", "")));
  return out;
}

TEST_F(Redirection, RoleListsTilesAndConfirmedChoices) {
  install({"Caisse", "Cuisine", "Fichier PDF"}, "Caisse");
  set_redirection("1");
  set_role("IMP_FORM_A4", "Cuisine");
  choix_printer::charge_roles_imprimantes();

  answer(*host, "Toutes les impressions seront dirigées vers l'imprimante 'Fichier PDF', confirmez ?", 6);
  answer(*host, "Toutes les impressions seront dirigées vers l'imprimante 'Caisse', confirmez ?", 4);
  answer(*host, "Confirmez l'annulation de la redirection ?", 6);
  run([](redirimp& f, ui::Driver& d) {
    for (int r = 0; r < 7; ++r) {
      EXPECT_EQ(f.liste_role(r).list_count(), 4);
      EXPECT_EQ(f.liste_role(r).list(0), "( Imprimante par défaut de windows )");
      EXPECT_EQ(f.liste_role(r).list_index(), r == 1 ? 2 : 0) << r;
    }
    EXPECT_EQ(d.caption("Label_nom_defaut"), "Caisse");
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(shows(f.etat[k], k == 1 ? 67 : 68)) << k;

    d.click("Image_tuile", 0);
    EXPECT_EQ(f.page(), 1);
    EXPECT_TRUE(d.visible("combo1"));
    EXPECT_FALSE(d.visible("combo2"));
    f.combo1.set_list_index(3);  // "Fichier PDF", confirmed
    EXPECT_EQ(Module1::lit_reglage_local("IMP_DEF_FACT"), "Fichier PDF");
    EXPECT_EQ(g.imprimante_redir_1, 2);
    f.combo1.set_list_index(1);  // "Caisse", declined: nothing stored, the list goes back
    EXPECT_EQ(Module1::lit_reglage_local("IMP_DEF_FACT"), "Fichier PDF");
    EXPECT_EQ(g.imprimante_redir_1, 2);
    EXPECT_EQ(f.combo1.list_index(), 3);
    d.click("li_prog", 2);
    EXPECT_EQ(f.page(), 0);
    EXPECT_TRUE(shows(f.etat[0], 67));

    d.click("Label_tuile", 1);
    f.combo2.set_list_index(0);  // back to the default printer, confirmed
    EXPECT_EQ(g.imprimante_redir_2, -1);
    EXPECT_EQ(Module1::lit_reglage_local("IMP_FORM_A4"), "");
    d.click("bt_prog", 3);
    EXPECT_TRUE(shows(f.etat[1], 68));
  });
  // Saving resolves again: the main ticket printer is current.
  EXPECT_EQ(g.imprimante_redir_1, 2);
  EXPECT_EQ(current(), "Fichier PDF");
}

TEST_F(Redirection, TheActivationSwitchSavesAndResolvesAtOnce) {
  install({"Caisse", "Cuisine"});
  set_redirection("0");
  set_role("IMP_DEF_FACT", "Cuisine");
  choix_printer::charge_roles_imprimantes();
  run([this](redirimp& f, ui::Driver& d) {
    EXPECT_FALSE(ticked(f.coche[0]));
    EXPECT_TRUE(shows(f.etat[0], 68));
    d.click("coche", 0);
    EXPECT_EQ(CAISSE::lit_parametre_local(99), txt::pad_right("1", 20));
    EXPECT_EQ(g.imprimante_redir_1, 1);
    EXPECT_EQ(current(), "Cuisine");
    EXPECT_TRUE(ticked(f.coche[0]));
    EXPECT_TRUE(shows(f.etat[0], 67));
    EXPECT_EQ(f.combo1.list_index(), 0);  // the lists keep their selection
    EXPECT_EQ(f.page(), 0);
    d.click("coche", 0);
    EXPECT_EQ(CAISSE::lit_parametre_local(99), txt::pad_right("0", 20));
    EXPECT_EQ(g.imprimante_redir_1, -1);
  });
}

TEST_F(Redirection, TesterPrintsOnTheRolesPrinterThenReturnsToTheMainOne) {
  install({"Caisse", "Fichier PDF"}, "Caisse");
  set_redirection("1");
  set_role("IMP_DEF_FACT", "Caisse");
  set_role("IMP_FORM_A4", "Fichier PDF");
  choix_printer::charge_roles_imprimantes();
  run([this](redirimp&, ui::Driver& d) {
    d.click("Image_tuile", 1);
    made_current.clear();
    d.click("li_prog", 10);
    EXPECT_EQ(made_current, (std::vector<std::string>{"Fichier PDF", "Caisse"}));
    EXPECT_EQ(text_lines(last_pdf_text()),
              (std::vector<std::string>{std::string(40, '-'), "Test Impression", std::string(40, '-')}));
    d.click("bt_prog", 3);

    // The label role has no printer: the page goes to the current printer.
    d.click("Image_tuile", 2);
    made_current.clear();
    const int before = pdf_count();
    d.click("bt_prog", 9);
    EXPECT_EQ(pdf_count(), before + 1);
    EXPECT_EQ(made_current, std::vector<std::string>{"Caisse"});

    // A test page that cannot be printed says so.
    print::set_pdf_folder(pdf.file("absent"));
    d.click("bt_prog", 9);
    print::set_pdf_folder(pdf.path());
    infoobulle& b = ui::the<infoobulle>();
    ASSERT_TRUE(b.loaded() && b.visible());
    EXPECT_NE(b.Label1.caption().find("Impossible d'écrire le fichier PDF"), std::string::npos)
        << b.Label1.caption();
    b.unload();
    g.bulle_compte = 0;
    d.click("bt_prog", 4);
  });
}

TEST_F(Redirection, PreparationPageStoresItsSettings) {
  g.tab_noms_taux[19] = "Boissons T";
  CAIS_INI::ecrit_parametre(3004, "000");
  run([](redirimp& f, ui::Driver& d) {
    // A new post: the default options at the first opening.
    EXPECT_EQ(CAISSE::lit_parametre_local(214), txt::pad_right("#I#8  :  1:1", 20));
    EXPECT_EQ(f.Combo_taille.text(), "8");
    EXPECT_EQ(f.Combo_avant.text(), "");
    EXPECT_EQ(f.Combo_apres.text(), "1");
    EXPECT_TRUE(ticked(f.coche[1]));
    EXPECT_FALSE(ticked(f.coche[3]));
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(d.text("Text_nom", k), "Préparation N°" + std::to_string(k));
    EXPECT_EQ(f.Grille.text_matrix(19, 0), "Boissons T");
    EXPECT_EQ(f.Grille.top_row(), 0);  // family A's row in view

    d.click("Label_tuile", 4);
    EXPECT_EQ(f.page(), 5);
    f.Grille.click_cell(19, 3);
    EXPECT_EQ(txt::mid(g.routage_familles, 20, 1), "2");
    ASSERT_NE(f.Grille.cell_picture(19, 3), nullptr);
    EXPECT_FALSE(f.Grille.cell_picture(19, 3)->empty());
    EXPECT_TRUE(f.Grille.cell_picture(19, 1)->empty());
    f.Grille.click_cell(18, 0);  // the family column routes nothing
    EXPECT_EQ(g.routage_familles, std::string(19, '0') + "2");

    f.Text_nom[1].set_text("Cuisine chaude du rez-de-chaussée, côté salle");  // 45 characters
    f.Text_nom[2].set_text("Bar du fond");
    f.Combo_copies[2].pick(2);
    f.Combo_action[2].pick(1);
    f.Combo_taille.pick(6);  // "12"
    d.click("coche", 4);
    d.click("bt_prog", 6);
  });
  EXPECT_EQ(Module1::lit_reglage_local("IMP_DIRCUIII"), std::string(19, '0') + "2");
  EXPECT_EQ(CAIS_INI::lit_parametre(2380), "Cuisine chaude du re");
  EXPECT_EQ(CAIS_INI::lit_parametre(2383), "z-de-chaussée, côté ");
  EXPECT_EQ(CAIS_INI::lit_parametre(2381), txt::pad_right("Bar du fond", 20));
  EXPECT_EQ(CAIS_INI::lit_parametre(2384), std::string(20, ' '));
  EXPECT_EQ(txt::left(CAIS_INI::lit_parametre(3004), 3), "020");
  EXPECT_EQ(CAISSE::lit_parametre_local(214), txt::pad_right("#I#12   01 1 0", 20));
  m_switchi::charge_switchs();
  EXPECT_EQ(m_switchi::lit_switch(214), 1);
  EXPECT_EQ(m_switchi::lit_switch(213), 0);
  EXPECT_EQ(m_switchi::lit_switch(196), 1);
  EXPECT_EQ(m_switchi::lit_switch(197), 0);
}

// The settings program saves switches while the screen is open: its "Fin" writes only what the
// user changed on it, and the till, reading its switches meanwhile, takes the others' in.
TEST_F(Redirection, FinKeepsTheSwitchesAnotherProgramSavedWhileTheScreenWasOpen) {
  m_switchi::ecrit_switch(196, 0);
  m_switchi::ecrit_switch(197, 0);
  m_switchi::ecrit_switch(79, 0);
  ASSERT_TRUE(m_switchi::sauve_switchs());
  run([](redirimp&, ui::Driver& d) {
    const pid_t autre = fork();
    if (autre == 0) {
      bool ok = m_switchi::charge_switchs();
      m_switchi::ecrit_switch(79, 1);
      m_switchi::ecrit_switch(196, 1);
      ok = m_switchi::sauve_switchs() && ok;
      _exit(ok ? 0 : 1);
    }
    int status = 0;
    waitpid(autre, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(m_switchi::lit_switch(196), 1);  // read at use, as the till does
    d.click("Label_tuile", 4);
    d.click("coche", 5);  // the user's own change
    d.click("bt_prog", 6);
  });
  m_switchi::charge_switchs();
  EXPECT_EQ(m_switchi::lit_switch(79), 1);
  EXPECT_EQ(m_switchi::lit_switch(196), 1) << "the screen wrote back the switch it showed at opening";
  EXPECT_EQ(m_switchi::lit_switch(197), 1);
}

TEST_F(Redirection, PreparationTestTickets) {
  install({"Caisse", "Fichier PDF"});
  set_redirection("1");
  set_role("IMP_DEF_FACT", "Caisse");
  set_role("IMP_CUIS_AUT", "Fichier PDF");
  CAISSE::ecrit_parametre_local(214, "#I#8    11 1 0");  // plain text, bold, one line fed
  choix_printer::charge_roles_imprimantes();
  run([this](redirimp&, ui::Driver& d) {
    d.click("Label_tuile", 4);
    made_current.clear();
    d.click("Image_test", 1);
    EXPECT_EQ(made_current, (std::vector<std::string>{"Fichier PDF", "Caisse"}));
    EXPECT_EQ(g.format_bon_cuisine, txt::pad_right("#I#8    11 1 0", 20));
    const std::string rule(32, '-');
    EXPECT_EQ(text_lines(last_pdf_text()),
              (std::vector<std::string>{rule, collapse(" Ticket   PREPARATION  10:00"), rule, "Imprimante Préparation N° : 1", rule,
                                        "Ligne test N° 1", "Ligne test N° 2", "Ligne test N° 3", "Ligne test N° 4",
                                        "Ligne test N° 5", rule, "."}));

    // Printer 2 has no printer of its own: nothing prints.
    const int before = pdf_count();
    d.click("Label_test_num", 2);
    EXPECT_EQ(pdf_count(), before);

    // The graphic layout starts with the preparation header.
    d.click("coche", 3);
    d.click("Label_test_num", 1);
    const std::string graphic = last_pdf_text();
    EXPECT_NE(graphic.find("Préparation N°1"), std::string::npos);
    EXPECT_NE(graphic.find("Ticket :00001"), std::string::npos);
    EXPECT_NE(graphic.find("N° Table:"), std::string::npos);
    EXPECT_NE(graphic.find("001"), std::string::npos);
    EXPECT_NE(graphic.find("Ligne test N° 5"), std::string::npos);
    // "Ecriture en gras" on, then off: the test lines are drawn wider in bold.
    const auto largeur_ligne = [] {
      for (const testsupport::PdfWord& w : testsupport::pdf_words(print::current().output_file(), 1))
        if (w.text == "Ligne") return w.x_max - w.x_min;
      return 0.0;
    };
    const double grasse = largeur_ligne();
    d.click("coche", 1);
    d.click("Label_test_num", 1);
    EXPECT_GT(grasse, largeur_ligne() + 0.5);
    d.click("bt_prog", 6);
  });
}

}  // namespace
