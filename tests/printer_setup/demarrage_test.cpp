// The tool's start: the request of record 195, the post and its settings file, the data folder
// of "wfichdir.wdo", the notices, the way from the menu to the settings form and the end.
#include "tests/printer_setup/fixture.h"

#include <filesystem>

#include "common/framework/form97.h"
#include "common/stores/dossiers.h"
#include "platform/print/printer.h"
#include "common/peripherals/ges_usb.h"
#include "common/peripherals/icc.h"
#include "printer_setup/Module1.h"
#include "common/session/CAISSE_session.h"
#include "tests/support/lignes_droits.h"

namespace outil_test {
namespace {

using printer_setup::outil::fini;

// Every page the tool registers has its line in the rights table.
TEST_F(OutilTest, ChaquePageEnregistreeASaLigneDeDroits) {
  // Comparing with an empty list, rather than testing a flag, makes a failure print the names of
  // the pages lacking a line.
  EXPECT_EQ(testsupport::ecrans_sans_ligne(CAISSE::ecrans_enregistres(), droits_ecrans::Programme::qzi_serie),
            std::vector<std::string>{});
}

TEST_F(OutilTest, LaDemandeOuvreSaPageUneFoisPuisLOutilSeTermine) {
  struct Cas {
    std::string demande;
    std::vector<std::string> pages;
    bool fin;
  };
  // Spaces around a request are ignored but its case is not: "#tirind#" is treated like no request
  // and leads through selimp4 to the menu. "#BALANCE#" opens no page here and still ends the tool.
  const Cas cas[] = {
      {"  #TIRIND#", {"tirrro"}, true},
      {"#ETIQUE#", {"etiqqq"}, true},
      {"#tirind#", {"selimp4"}, false},
      {"#BALANCE#", {}, true},
      {"", {"selimp4"}, false},
  };
  host->respond("tirrro", [](ui::Driver& d) { d.click("bt_prog", 0); }, -1);
  host->respond("etiqqq", [](ui::Driver& d) { d.click("Image2"); }, -1);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.demande);
    // The forms and the tool's state outlive one case, so both are wound up and restarted before
    // the next request is written.
    printer_setup::outil::termine();
    printer_setup::outil::recommence();
    // The log of modal pages grows over the whole loop; remembering its length lets each case
    // compare only the pages it opened.
    const size_t avant = host->modal_log().size();
    demande(c.demande);
    const bool menu = demarre();
    EXPECT_EQ(menu, !c.fin);
    EXPECT_EQ(fini(), c.fin);
    EXPECT_EQ(std::vector<std::string>(host->modal_log().begin() + long(avant), host->modal_log().end()), c.pages);
    // The request is wiped to 20 spaces once handled, so the next start does not run it again.
    if (c.fin) EXPECT_EQ(local(195), std::string(20, ' '));
    else EXPECT_TRUE(ui::the<printer_setup::menuimp>().visible());
  }
}

// The exception from the page must not escape demarre: the start returns false, the tool is
// finished, and the request is gone, so a broken page is not reopened at each start.
TEST_F(OutilTest, UnePageDeDemandeQuiEchoueLaisseLaDemandeEffacee) {
  host->respond("tirrro", [](ui::Driver&) { throw std::runtime_error("page en panne"); });
  demande("#TIRIND#");
  EXPECT_FALSE(demarre());
  EXPECT_EQ(local(195), std::string(20, ' '));
  EXPECT_TRUE(fini());
}

TEST_F(OutilTest, LePostePrincipalEnregistreDansLeFichierDeParametres) {
  // An empty number and one that is not numeric both mean the main post.
  for (const char* poste : {"", "abc"}) {
    SCOPED_TRACE(poste);
    printer_setup::outil::termine();
    printer_setup::outil::recommence();
    ::Module1::ecrit_reglage_local("NUM_POSTE", poste);
    ASSERT_TRUE(demarre());
    EXPECT_EQ(ui::the<printer_setup::menuimp>().Label14.caption(), "Poste principal ou Serveur");
    ui::Driver(ui::the<printer_setup::menuimp>()).click("bt_prog", 2);
    printer_setup::Form1& f = ui::the<printer_setup::Form1>();
    EXPECT_EQ(f.Label7.caption(), "Poste principal ou Serveur");
    f.Text111.set_text("3");
    boutons = {};
    ui::Driver(f).click("bt_prog", 2);
    // The main post writes its margin to the shared parameter file and must not create the file
    // kept for network posts.
    EXPECT_EQ(parametre(19), p20("3"));
    EXPECT_FALSE(std::filesystem::exists(prog.file("w_perifx.wdo")));
  }
}

TEST_F(OutilTest, UnPosteReseauFaitSonFichierVierge) {
  // Fills the shared record 27, so that a copy into the post's new file would be noticed below.
  ecrit_parametre(27, "027:064:   :   :   :");
  ::Module1::ecrit_reglage_local("NUM_POSTE", "3");
  ASSERT_TRUE(demarre());
  EXPECT_EQ(ui::the<printer_setup::menuimp>().Label14.caption(), "Caisse Réseau : 3");
  // 40000 bytes are 2000 records of 20.
  EXPECT_EQ(std::filesystem::file_size(prog.file("w_perifx.wdo")), 40000u);
  const std::string r1 = perif(1);
  EXPECT_EQ(r1.substr(0, 6), "#INIT#");
  // The date follows the six characters of "#INIT#" as two digits, dash, two digits, dash, which
  // puts the dashes at 8 and 11. Only these are checked because the date itself changes with the
  // day.
  EXPECT_EQ(r1[8], '-');
  EXPECT_EQ(r1[11], '-');
  EXPECT_EQ(perif(27), std::string(20, ' '));  // nothing copied from the parameter file

  ui::Driver(ui::the<printer_setup::menuimp>()).click("bt_prog", 2);
  printer_setup::Form1& f = ui::the<printer_setup::Form1>();
  EXPECT_EQ(f.Label7.caption(), "Caisse Réseau : 3");
  f.Text111.set_text("4");
  f.Option1[3].set_value(true);
  ui::Driver(f).click("bt_prog", 2);
  EXPECT_EQ(perif(19), p20("4"));
  // The same setting must stay blank in the shared file, or one post would change the main post's
  // margin.
  EXPECT_EQ(parametre(19), std::string(20, ' '));
  // Exit: save, serial printer, a ticket at each sale.
  boutons = {kValider, kValider, kValider};
  ui::Driver(f).click("bt_prog", 0);
  EXPECT_EQ(perif(70), p20("01 3"));
  EXPECT_EQ(perif(81), p20("0"));
  // Not everything goes to the post's own file: record 20 lands in the shared parameters, while
  // the port of record 70 stays out of them.
  EXPECT_EQ(parametre(20), p20("-1"));
  EXPECT_EQ(parametre(70), std::string(20, ' '));
  EXPECT_TRUE(fini());
}

TEST_F(OutilTest, LeDossierDeDonneesDeWfichdirRecoitLesReglages) {
  // The line end after the path must be dropped on reading, or the folder compared below would not
  // match.
  testsupport::write_all(prog.file("wfichdir.wdo"), data.path() + "\r\n");
  g.chemin_donnees = dossiers::dossier_donnees(g.chemin_programme);
  ASSERT_EQ(g.chemin_donnees, data.path());
  printer_setup::Form1& f = expert();  // selimp4's "Suite" saved the switches
  ui::Driver(f).click("bt_prog", 2);
  // The settings and the switches must both follow the data folder; the two checks after these
  // make sure no second copy is left in the program folder.
  EXPECT_TRUE(std::filesystem::exists(data.file("w_cai020.wdo")));
  EXPECT_TRUE(std::filesystem::exists(data.file("switch63.wdo")));
  EXPECT_FALSE(std::filesystem::exists(prog.file("w_cai020.wdo")));
  EXPECT_FALSE(std::filesystem::exists(prog.file("switch63.wdo")));
}

TEST_F(OutilTest, SuiteRemetLeSwitch160) {
  m_switchi::charge_switchs();
  m_switchi::ecrit_switch(160, 2);
  m_switchi::sauve_switchs();
  ASSERT_TRUE(demarre());
  // Loads the switches again from the file, so the check proves that the 0 was saved and not
  // merely set in memory.
  m_switchi::charge_switchs();
  EXPECT_EQ(m_switchi::lit_switch(160), 0);
}

// A Windows printer confirmed on the first page ends the tool: the start menu does not come back
// under it.
TEST_F(OutilTest, UneImprimanteWindowsConfirmeeTermineLOutil) {
  print::set_pdf_folder(prog.path());
  // The printer list of this run, built again with the PDF printer in it.
  ressources().CbPrinters.clear();
  windows = [](ui::Driver& d) {
    auto& p = ui::the<printer_setup::selimp4>();
    // The printer is looked up by name because its place in the list depends on the printers
    // installed on the machine.
    for (int i = 0; i < p.combo4.list_count(); ++i)
      if (p.combo4.list(i) == print::kPdfPrinter) p.combo4.set_list_index(i);
    d.click("bt_prog", 1);
    // Button 1 may already have closed the page after the confirmed test print, so button 0 is
    // pressed only if it is still loaded.
    if (p.loaded()) d.click("bt_prog", 0);
  };
  boutons = {kValider};
  EXPECT_FALSE(demarre());
  EXPECT_EQ(messages, std::vector<std::string>{"ON|Le ticket s'est-il imprimé ?"});
  EXPECT_TRUE(printer_setup::outil::fini());
  EXPECT_FALSE(ui::the<printer_setup::menuimp>().visible());
  EXPECT_EQ(Module1::lit_reglage_local("IMP_DEF_FACT"), print::kPdfPrinter);
  // The list is shared with later tests; emptying it keeps the PDF printer from staying in it.
  ressources().CbPrinters.clear();
}

// The menu's buttons, "Fin" in the corner among them, stand inside the skin frame (480 twips).
TEST_F(OutilTest, LesBoutonsDuMenuRestentDansSonCadre) {
  ASSERT_TRUE(demarre());
  const printer_setup::menuimp& m = ui::the<printer_setup::menuimp>();
  for (int i = 0; i < 4; ++i) {
    EXPECT_LE(m.bt_prog[i].left() + m.bt_prog[i].width(), m.width() - 480) << i;
    EXPECT_LE(m.bt_prog[i].top() + m.bt_prog[i].height(), m.height() - 480) << i;
  }
}

TEST_F(OutilTest, LesAvisParGenre) {
  // Reads the caption at each call, since the same window is reused for each notice.
  auto bulle = [] { return ui::the<infoobulle>().Label1.caption(); };
  // A text that is not blank is shown as it is, whatever the kind; the blank ones below take their
  // wording from the kind.
  printer_setup::Module1::signale_probleme("Texte libre", "1");
  EXPECT_EQ(bulle(), "Texte libre");
  printer_setup::Module1::signale_probleme(" ", "3");
  EXPECT_EQ(bulle(), "Probleme d'impression sur l'imprimante ticket vérifiez les parametres (N° Port,...) !");
  // A kind without wording of its own, such as "9", falls back to the ticket printer's notice of
  // kind "3".
  printer_setup::Module1::signale_probleme(" ", "9");
  EXPECT_EQ(bulle(), "Probleme d'impression sur l'imprimante ticket vérifiez les parametres (N° Port,...) !");
  EXPECT_TRUE(ui::the<infoobulle>().visible());
  printer_setup::Module1::signale_probleme(" ", "4");
  EXPECT_EQ(bulle(), "Probleme d'ouverture du tiroir, vérifiez les parametres (N° Port,...) !");
  // Kind "0" shows nothing and hides the window, which the USB notice further down must bring
  // back.
  printer_setup::Module1::signale_probleme(" ", "0");
  EXPECT_FALSE(ui::the<infoobulle>().visible());
  // The USB writer's notice takes the tool's route.
  usbport::set_device("");
  ges_usb::ecrit_usb("x");
  EXPECT_EQ(bulle(), "Problème avec l'imprimante ticket usb, vérifiez qu'elle est en allumée !");
  EXPECT_TRUE(ui::the<infoobulle>().visible());
}

TEST_F(OutilTest, LeSiteDuSupportSansAdresseEstDitEnFrancais) {
  printer_setup::Form1& f = expert();
  ui::Driver(f).click("Label7");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_FALSE(messages[0].empty());
  // A failure to open the site costs the user one message and leaves the form open.
  EXPECT_TRUE(f.loaded());
}

TEST_F(OutilTest, ExpertDechargeLeMenuEtFinTermineLOutil) {
  printer_setup::Form1& f = expert();
  EXPECT_FALSE(ui::the<printer_setup::menuimp>().loaded());
  EXPECT_TRUE(f.visible());
  // Both questions asked on leaving are refused, and the tool must end all the same.
  boutons = {kAnnuler, kAnnuler};
  ui::Driver(f).click("bt_prog", 0);
  EXPECT_TRUE(fini());
  EXPECT_FALSE(f.loaded());
  EXPECT_FALSE(ui::the<printer_setup::menuimp>().loaded());
}

TEST_F(OutilTest, FinDuMenuEtPortsSerie) {
  host->respond("Param_seriel", [](ui::Driver& d) { d.click("bt_prog", 0); });
  ASSERT_TRUE(demarre());
  ui::Driver(ui::the<printer_setup::menuimp>()).click("Label15");
  EXPECT_EQ(host->modal_log().back(), "Param_seriel");
  // The serial ports page is modal over the menu, so the menu is still loaded when it closes;
  // button 0 then ends the tool.
  EXPECT_TRUE(ui::the<printer_setup::menuimp>().loaded());
  ui::Driver(ui::the<printer_setup::menuimp>()).click("bt_prog", 0);
  EXPECT_TRUE(fini());
}

TEST_F(OutilTest, LaBoiteDeMessageSansThemeDeCouleurs) {
  m_switchi::charge_switchs();
  m_switchi::ecrit_switch(90, 1);
  // Every entry of both palettes gets the same colour, so a themed box would show red whichever
  // entry it used.
  g.theme_couleur_fond.fill(ui::rgb(255, 0, 0));
  g.theme_couleur_texte.fill(ui::rgb(0, 255, 0));
  g.msg_reponse = 0;
  g.msg_texte = "Essai";
  form97& boite = ui::the<form97>();
  boite.load_form();
  EXPECT_NE(boite.Text2.back_colour(), ui::rgb(255, 0, 0));
  boite.unload();
}

}  // namespace
}  // namespace outil_test
