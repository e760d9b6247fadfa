// The miscellaneous parameters screen: the tab each opener asks for, the stored forms of its six
// pages written by "Fin", the events key of the command table, the slip test print, a value
// refused before anything is written and stores that refuse writes.
#include "common/datafiles/bbignote.h"
#include "common/datafiles/datafile_records.h"
#include "common/framework/bbignote_commandes.h"
#include "common/framework/gesecra.h"
#include "common/peripherals/icc.h"
#include "common/printers/choix_printer.h"
#include "common/stores/Module1.h"
#include "common/stores/libelles_garantie.h"
#include "platform/print/printer.h"
#include "settings/parametres/paradi100.h"
#include "settings/parametres/paradi100_regles.h"
#include "tests/settings/fixture.h"
#include "tests/support/blancs.h"
#include "tests/support/images.h"

namespace {

namespace regles = paradi100_regles;

using testsupport::blancs;
std::string param_paradi(int n) { return CAIS_INI::lit_parametre(n); }
// The text comes back at its full width of 2000 characters, so comparisons must pad what they
// expect or trim what they read.
std::string memo(int n) { return bbignote::lit_edition(n).texte; }

// The row is compared whole, blanks between the colons included; changing the spacing here makes
// touches_evenements miss the key.
constexpr const char* kLigneEvenementsTest =
    "181:Evenements          :     :     :/EVENEMNN/  :Gestion d'evenements";

// The tests share one screen object and work in a cycle: ouvre loads it from the stores, the
// driver clicks and types, "Fin" writes and unloads, and fin_et_relit loads it again. What the
// stores hold is read directly between two steps, so a value is checked both as stored and as
// shown.
class Paradi100 : public Quarnet {
 protected:
  // The editions and command table files are closed after the base set-up and again before the
  // base tear-down, so that no file opened for one test serves the next.
  void SetUp() override {
    Quarnet::SetUp();
    bbignote::ferme_fichiers();
    bbignote::ferme_commandes_programmables();
  }
  void TearDown() override {
    if (ui::the<paradi100>().loaded()) ui::the<paradi100>().unload();
    bbignote::ferme_fichiers();
    bbignote::ferme_commandes_programmables();
    Quarnet::TearDown();
  }
  // The screen loaded as an opener shows it (without waiting), on `onglet`.
  paradi100& ouvre(int onglet = 0) {
    paradi100& p = ui::the<paradi100>();
    if (p.loaded()) p.unload();
    // The tab has to be set before load_form, which uses it to choose the page in front.
    g.rg_onglet = static_cast<int16_t>(onglet);
    p.load_form();
    return p;
  }
  // "Fin" of page i, then the screen loaded again from the stores.
  paradi100& fin_et_relit(int page = 0) {
    // The button index is that of the tab whose "Fin" is pressed. The screen returned is on tab 0
    // and is the same object as before, so older references now see the reloaded fields.
    ui::Driver(ui::the<paradi100>()).click("bt_prog", page);
    EXPECT_FALSE(ui::the<paradi100>().loaded());
    return ouvre();
  }
  bool oui(const paradi100& p, int i) {
    return testsupport::meme_image(p.oui[i].picture(), ressources().oui[1].picture());
  }
  // The rows of the command table's keys 0 to 70 that carry the events command.
  int touches_evenements() {
    // The table is closed first so that the direct reading below finds what was written to the
    // file.
    bbignote::ferme_commandes_programmables();
    recfile::File f(donnees.file(bbignote::nom_commandes_programmables), enr_article::size);
    int n = 0;
    // Rows count from 1 and keys from 0: key 9 is in row 10, and key 70 in row 71.
    for (int i = 1; i <= 71; ++i) {
      const std::string r = txt::rtrim(enr_article::read(f, i).zone_infos);
      // A row holding the command in any other form fails the test instead of going uncounted. A
      // search that finds nothing gives 0.
      if (r == kLigneEvenementsTest) ++n;
      else EXPECT_EQ(txt::instr(r, "/EVENEMNN/"), 0) << r;
    }
    return n;
  }
};

TEST_F(Paradi100, EachOpenerGetsItsTabAndASecondShowingOpensTheFirst) {
  struct Cas {
    const char* requete;
    int onglet;
  };
  for (const Cas& c : {Cas{"2266|CLIS2000=5", 5}, Cas{"2266|CLIS2000=1", 1}, Cas{"2266", 0}}) {
    SCOPED_TRACE(c.requete);
    // The value -9 means that the screen was not shown, as onglet_devant itself gives -1 when no
    // tab is in front.
    int vu = -9;
    host->respond("paradi100", [&vu](ui::Driver& d) {
      vu = ui::the<paradi100>().onglet_devant();
      // The button pressed is the one of the tab in front, so the end button of tabs 0, 1 and 5 is
      // tried in turn.
      d.click("bt_prog", vu);
    });
    // The hub and the end request of the round before are cleared; otherwise the check on
    // fin_programme could pass on an old request.
    if (ui::the<quarn1>().loaded()) ui::the<quarn1>().unload();
    fin_programme::reinitialise();
    lance(c.requete);
    EXPECT_EQ(vu, c.onglet);
    EXPECT_TRUE(fin_programme::demande());
    // The tab asked for is used up by the showing. If it stayed, the next opener that names none
    // would land on it.
    EXPECT_EQ(g.rg_onglet, 0);
  }

  // The hub's specific options with dry-cleaning on: "Pressing", the band in its colour.
  ui::the<quarn1>().unload();
  fin_programme::reinitialise();
  m_switchi::ecrit_switch(98, 1);
  // Switch 98 is saved as well as set, so it holds even if the switches are read again at the
  // start. With it on, tile 7 opens this screen on tab 3 and not the parmod menu.
  m_switchi::sauve_switchs();
  lance("0");  // the hub handed over by the till
  ASSERT_TRUE(hub());
  ui::Colour bande = 0;
  int vu = -9;
  host->respond("paradi100", [&](ui::Driver& d) {
    vu = ui::the<paradi100>().onglet_devant();
    bande = ui::the<paradi100>().Label11.back_colour();
    d.click("li_prog", 3);
  });
  ui::the<quarn1>().tuile(7);
  EXPECT_EQ(vu, 3);
  EXPECT_EQ(bande, ui::rgb(255, 255, 128));
  EXPECT_TRUE(hub());
  // Shown again in the same run without a tab asked for.
  host->respond("paradi100", [&](ui::Driver& d) {
    vu = ui::the<paradi100>().onglet_devant();
    d.click("bt_prog", 0);
  });
  CAISSE::montre_ecran_enregistre("paradi100");
  EXPECT_EQ(vu, 0);

  // A click on a tab's caption brings it in front; a number outside the tabs selects none.
  paradi100& p = ouvre(9);
  EXPECT_EQ(p.onglet_devant(), -1);
  ui::Driver(p).click("nomlab", 4);
  EXPECT_EQ(p.onglet_devant(), 4);
  EXPECT_EQ(p.Label11.back_colour(), ui::rgb(255, 128, 255));
}

TEST_F(Paradi100, ArticleZonesAreStoredAsSetCriteriaWithTheirPrintFlagsAndListText) {
  paradi100& p = ouvre();
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(p.Text1[i].text(), "Critère " + std::to_string(i + 1));
    EXPECT_EQ(p.Text2[i].text(), "Critère " + std::to_string(i + 1));
  }
  EXPECT_EQ(p.Text77.text(), " (#ALPHA#)");
  // No exchange keys: the two default lines.
  EXPECT_EQ(p.Text7[0].text(), "Ticket d'échange");
  EXPECT_EQ(p.Text7[1].text(), "ou de garantie");
  EXPECT_EQ(p.Text7[2].text(), "");
  // Options 1 and 3 are the first and third characters of record 76, hence "10100"; option 17 is
  // written to record 1959.
  ui::Driver(p).click("oui", 1).click("oui", 3).click("oui", 17);
  EXPECT_TRUE(oui(p, 1));
  EXPECT_FALSE(oui(p, 2));
  EXPECT_EQ(param_paradi(76), blancs(20)) << "nothing is written before Fin";
  p.Text1[1].set_text("  Couleur ");
  p.Text2[1].set_text(" La couleur du tissu");
  // A list text of blanks only is stored as blanks, without the "#I#" mark, and is read back as
  // the default.
  p.Text77.set_text("   ");
  paradi100& q = fin_et_relit();
  for (int i = 1; i <= 5; ++i) {
    SCOPED_TRACE(i);
    const std::string t = memo(i);
    const std::string libelle = i == 2 ? "Couleur" : "Critère " + std::to_string(i);
    const std::string aide = i == 2 ? "La couleur du tissu" : libelle;
    // The mark and 17 blanks fill characters 1 to 20, the label takes 21 to 40, and after 59
    // blanks the help text starts at character 100. Criteria left untouched are stored too, with
    // the default label shown.
    EXPECT_EQ(t, txt::pad_right("#I#" + blancs(17) + txt::pad_right(libelle, 20) + blancs(59) + aide, 2000));
  }
  EXPECT_EQ(param_paradi(76), "10100" + blancs(15));
  EXPECT_EQ(param_paradi(1959), "1" + blancs(19));
  EXPECT_EQ(memo(72), blancs(2000));
  EXPECT_EQ(q.Text1[1].text(), "Couleur");
  EXPECT_TRUE(oui(q, 3));
  // The default list text, saved unchanged, loses its leading blank.
  EXPECT_EQ(q.Text77.text(), " (#ALPHA#)");
  paradi100& r = fin_et_relit();
  // This second "Fin" changes nothing on screen, yet the text is trimmed and marked. From then on
  // it is a set value and no longer the default.
  EXPECT_EQ(txt::rtrim(memo(72)), "#I#(#ALPHA#)");
  EXPECT_EQ(r.Text77.text(), "(#ALPHA#)");
}

TEST_F(Paradi100, ExchangeLinesGoToBothKeysAndComeBackWithLineFour) {
  paradi100& p = ouvre();
  const char* lignes[] = {"Ticket d'échange", "ou de garantie", "", "Merci", "A bientot", ""};
  for (int k = 0; k < 6; ++k) p.Text7[k].set_text(lignes[k]);
  paradi100& q = fin_et_relit();
  const std::string un = Module1::lit_reglage_brut("LIBCADGAR1");
  EXPECT_EQ(un, txt::pad_right("#I# Ticket d'échange", 34) + txt::pad_right("ou de garantie", 60) +
                    txt::pad_right("Merci", 12));
  EXPECT_EQ(Module1::lit_reglage_brut("LIBCADGAR2"), txt::pad_right(blancs(18) + "A bientot", 106));
  for (int k = 0; k < 6; ++k) EXPECT_EQ(q.Text7[k].text(), lignes[k]) << k;
  // The one text both slips read: lines 4 and 5 apart.
  const auto relues = fic_libelles_garantie::lignes(fic_libelles_garantie::lit());
  // The lines may be absent, so this is checked before they are dereferenced.
  ASSERT_TRUE(relues);
  EXPECT_EQ((*relues)[3], "Merci");
  EXPECT_EQ((*relues)[4], "A bientot");
}

TEST_F(Paradi100, TheEventsModeGivesAndTakesItsKeyAndAFullTableIsTold) {
  paradi100& p = ouvre(2);
  // Option 22 is the events mode; it is kept in parameter 3010 and also needs a key in the command
  // table.
  ui::Driver(p).click("oui", 22);
  fin_et_relit();
  EXPECT_EQ(param_paradi(3010), "1" + blancs(19));
  EXPECT_EQ(touches_evenements(), 1);
  // Saved again: no second key.
  fin_et_relit();
  EXPECT_EQ(touches_evenements(), 1);
  // Off: every key with the command is blanked, also one placed by hand.
  {
    // The braces close this file before the screen is opened again on the same table.
    recfile::File f(donnees.file(bbignote::nom_commandes_programmables), enr_article::size);
    enr_article r = enr_article::read(f, 10);
    r.zone_infos = kLigneEvenementsTest;
    ASSERT_TRUE(r.write(f, 10));
  }
  // Two keys carry the command at this point, the one the screen placed and the one in row 10.
  // Turning the mode off must blank both.
  paradi100& q = ouvre();
  EXPECT_TRUE(oui(q, 22));
  ui::Driver(q).click("oui", 22);
  fin_et_relit();
  EXPECT_EQ(param_paradi(3010), "0" + blancs(19));
  EXPECT_EQ(touches_evenements(), 0);

  // A table without a blank key: told, and the other settings saved all the same.
  {
    recfile::File f(donnees.file(bbignote::nom_commandes_programmables), enr_article::size);
    // Rows 1 to 71 get a command of their own, so no key is left blank for the events command to
    // go to.
    for (int i = 1; i <= 71; ++i) {
      enr_article r = enr_article::read(f, i);
      r.zone_infos = "100:Autre " + std::to_string(i) + "             :     :     :/F" + std::to_string(i) + "/       :x";
      ASSERT_TRUE(r.write(f, i));
    }
  }
  paradi100& s = ouvre();
  ui::Driver(s).click("oui", 22).click("oui", 11);
  s.Text8[0].set_text("Estimation");
  fin_et_relit();
  // The count covers the whole test, so it also proves that the earlier saves gave no message.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Créez la touche de cette option avec les boutons programmables !");
  EXPECT_EQ(touches_evenements(), 0);
  EXPECT_EQ(txt::trim(param_paradi(2367)), "Estimation");
  // The switches are read again from the disk, to see that option 11 was saved and not just set in
  // memory.
  m_switchi::charge_switchs();
  EXPECT_EQ(m_switchi::lit_switch(129), 1);
}

TEST_F(Paradi100, TradeModeValuesLoadAndSaveInTheirStoredForms) {
  // Values outside what the lists offer come first: "7" notes are shown as 1, and hour "23" as
  // "00", since the list holds 12 entries.
  CAIS_INI::ecrit_parametre(1946, "7");
  CAIS_INI::ecrit_parametre(1294, "23");
  // Parameters 105 and 145 are the name and rate of family F, the sixth entry of Combo3, so index
  // 5. The rate "5.5" is shown with two decimals and the decimal separator in use.
  CAIS_INI::ecrit_parametre(105, "Alimentation");
  CAIS_INI::ecrit_parametre(145, "5.5");
  // The limit is shown rounded to a whole amount: 249.6 becomes 250.
  CAIS_INI::ecrit_parametre(3013, "#I#249.6");
  paradi100& p = ouvre();
  EXPECT_EQ(p.Combo2.text(), "1");
  EXPECT_EQ(p.Combo1.text(), "00");
  EXPECT_EQ(p.Combo1.list_count(), 12);
  EXPECT_EQ(p.Combo1.style(), 2) << "an hour is picked, never typed";
  EXPECT_EQ(p.Combo6.list_count(), 16);
  EXPECT_EQ(p.Combo6.list(15), "Imprimante série port 15");
  EXPECT_EQ(p.Text9.text(), "250");
  EXPECT_EQ(p.Text8[0].text(), "Devis");
  EXPECT_EQ(p.Text8[1].text(), "Devis");
  EXPECT_EQ(p.Text8[2].text(), "");
  EXPECT_EQ(p.Text4.text(), "Autoliquidation de la TVA par le preneur Art 283-2 du CGI");
  EXPECT_EQ(p.Text5.text(), "Exonération de TVA, article 262-ter 1 du Code général des impôts");
  EXPECT_EQ(p.Combo3.list(5), "F : " + txt::pad_right("Alimentation", 20) + " - Tva: 5" +
                                  gesecra::separateur_decimal() + "50 %");
  // A missing exempt family is shown as T and stored only once the user picks one.
  EXPECT_EQ(txt::rtrim(param_paradi(1947)), "");
  // Entries count from A at 0, which puts T at 19.
  EXPECT_EQ(p.Combo3.list_index(), 19);
  // Leaving without "Fin" writes nothing, so the defaults on display stay out of the stores.
  p.unload();
  EXPECT_EQ(txt::rtrim(param_paradi(1947)), "");
  EXPECT_EQ(Module1::lit_reglage("TXLIQUIDTVA"), "");

  struct Cas {
    const char* billets;
    const char* billets_stockes;
    const char* limite;
    const char* limite_stockee;
  };
  // Typed "5" falls back to "1", while "0" and "3" are kept. The limit accepts a comma and
  // surrounding blanks, and is stored after "#I#" with a point and no trailing zero: "12,50" gives
  // "#I#12.5".
  for (const Cas& c : {Cas{"5", "1", "150", "#I#150"}, Cas{"0", "0", "12,50", "#I#12.5"}, Cas{"3", "3", " 80.25 ", "#I#80.25"}}) {
    SCOPED_TRACE(c.billets);
    paradi100& q = ouvre();
    q.Combo2.set_text(c.billets);
    q.Text9.set_text(c.limite);
    // The indexes are turned into stored forms: entry 7 is hour "07", entry 2 is family C, entry 3
    // is port 3, and entry 1 of Combo111 sets switch 53 to 1.
    q.Combo1.set_list_index(7);
    q.Combo3.set_list_index(2);
    q.Combo6.set_list_index(3);
    q.Combo111.set_list_index(1);
    fin_et_relit();
    EXPECT_EQ(txt::rtrim(param_paradi(1946)), c.billets_stockes);
    EXPECT_EQ(txt::rtrim(param_paradi(3013)), c.limite_stockee);
    EXPECT_EQ(txt::rtrim(param_paradi(1294)), "07");
    EXPECT_EQ(txt::rtrim(param_paradi(1947)), "#I#C");
    EXPECT_EQ(txt::rtrim(CAISSE::lit_parametre_local(111)), "3");
    EXPECT_EQ(m_switchi::lit_switch(53), 1);
    // Defaults shown are stored as shown.
    EXPECT_EQ(Module1::lit_reglage("TXLIQUIDTVA"), "Autoliquidation de la TVA par le preneur Art 283-2 du CGI");
    EXPECT_EQ(txt::rtrim(param_paradi(2368)), "Devis");
  }

  // Values no list shows leave no choice, and no choice leaves the store as it was.
  CAIS_INI::ecrit_parametre(1947, "#I#Z");
  CAISSE::ecrit_parametre_local(111, "16");
  m_switchi::ecrit_switch(53, 4);
  paradi100& r = ouvre();
  EXPECT_EQ(r.Combo3.list_index(), -1);
  EXPECT_EQ(r.Combo6.list_index(), -1);
  EXPECT_EQ(r.Combo111.list_index(), -1);
  fin_et_relit();
  EXPECT_EQ(txt::rtrim(param_paradi(1947)), "#I#Z");
  EXPECT_EQ(txt::rtrim(CAISSE::lit_parametre_local(111)), "16");
  EXPECT_EQ(m_switchi::lit_switch(53), 4);
}

TEST_F(Paradi100, AnAmountTheTillCannotReadIsRefusedBeforeAnythingIsWritten) {
  paradi100& p = ouvre();
  // A valid change is made beside the bad amount, to show that the refusal holds back the whole
  // save and not only the limit.
  ui::Driver(p).click("oui", 6);
  p.Text9.set_text("abc");
  const std::string avant = testsupport::read_all(donnees.file("w_cai020.wdo"));
  ui::Driver(p).click("bt_prog", 0);
  EXPECT_TRUE(p.loaded());
  // The screen was opened on tab 0; the refusal brings forward tab 2, so the user sees the amount
  // to correct.
  EXPECT_EQ(p.onglet_devant(), 2);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "La limite de montant « abc » n'est pas un nombre : tapez un montant, par exemple 150 ou "
                         "150,50. Rien n'a été enregistré.");
  EXPECT_EQ(testsupport::read_all(donnees.file("w_cai020.wdo")), avant);
  // Switches are kept apart from the parameter file, so they need a check of their own, made on
  // what the disk holds.
  m_switchi::charge_switchs();
  EXPECT_EQ(m_switchi::lit_switch(15), 0);
  // Corrected, it goes through with the rest.
  p.Text9.set_text("150");
  fin_et_relit();
  EXPECT_EQ(txt::rtrim(param_paradi(3013)), "#I#150");
  EXPECT_EQ(m_switchi::lit_switch(15), 1);
}

TEST_F(Paradi100, DryCleaningLayoutGetsItsDefaultOnceAndTheSlotRecordItsColumns) {
  paradi100& p = ouvre(3);
  // The edition is read before any "Fin": loading the screen is enough to store the default
  // layout.
  const enr_memo_long m = bbignote::lit_edition(71);
  EXPECT_EQ(m.texte, txt::pad_right(bbignote::modele_depot_pressing(), 2000));
  EXPECT_EQ(txt::left(m.texte, 16), "#I#{CADRE:900}\r\n");
  EXPECT_EQ(m.nombre_2, 50);
  EXPECT_EQ(txt::left(m.zone_fin, 1), "1");
  // The text shown starts at character 4, after the "#I#" mark, which the user does not see.
  EXPECT_EQ(p.Text3.text(), txt::mid(bbignote::modele_depot_pressing(), 4));
  EXPECT_EQ(p.Combo4.text(), "50 mm");
  EXPECT_EQ(p.Combo5.text(), "1");
  EXPECT_EQ(p.List1.list_count(), 25);
  EXPECT_EQ(p.List1.list(24), "{EMPLA}    : Emplacement/Convoyeur");

  // A document label keeps the kitchen flag of its character 20.
  CAIS_INI::ecrit_parametre(1290, "Exemplaire client  1");
  paradi100& q = ouvre(3);
  EXPECT_EQ(q.Text42[0].text(), "Exemplaire client");
  ui::Driver(q).click("oui", 24).click("oui", 12).click("oui", 14);
  q.Text10.set_text("999");
  q.Text6.set_text("10");
  q.Text3.set_text("  ");
  q.Text42[1].set_text("Atelier");
  q.Combo4.set_text("80 mm");
  q.Combo5.set_text("7");
  paradi100& r = fin_et_relit(3);
  // The states of options 24 and 25 fill the first two columns, each followed by a colon. After
  // six blanks the number starts at character 11, and the record is filled up to 20.
  EXPECT_EQ(param_paradi(3022), "1:0:" + blancs(6) + "999" + blancs(7));
  EXPECT_EQ(param_paradi(1290), "Exemplaire client  1");
  EXPECT_EQ(param_paradi(1291), txt::pad_right("Atelier", 20));
  EXPECT_EQ(txt::rtrim(param_paradi(1953)), "10");
  // The "7" typed in Combo5 is no accepted number of copies and is stored as "1".
  EXPECT_EQ(txt::rtrim(param_paradi(1954)), "1");
  EXPECT_EQ(m_switchi::lit_switch(98), 1);
  const enr_memo_long n = bbignote::lit_edition(71);
  // The mark alone tells a template emptied by the user from one not yet set. Without it, the next
  // load would put the default back.
  EXPECT_EQ(n.texte, txt::pad_right("#I#", 2000)) << "an emptied template stays empty";
  EXPECT_EQ(n.nombre_2, 80);
  EXPECT_EQ(txt::left(n.zone_fin, 1), "1");
  EXPECT_EQ(r.Text3.text(), "");
  EXPECT_EQ(r.Text10.text(), "999");
  EXPECT_TRUE(oui(r, 24));
  EXPECT_FALSE(oui(r, 25));
}

TEST_F(Paradi100, StoredFormsOfTypedNumbers) {
  struct Cas {
    const char* saisi;
    int exemplaires;
    int32_t largeur;
    const char* entier;
  };
  // Copies of 0, 3 and 5 are kept, while 7, 10 and -2 become 1. Text after a number is dropped, so
  // "80 mm" is 80, and text with no number counts as 0. A number too large stops at 2147483647
  // instead of wrapping round.
  const Cas cas[] = {
      {"7", 1, 7, "7"},   {"-2", 1, -2, "-2"}, {"0", 0, 0, "0"},       {"5", 5, 5, "5"},
      {"3", 3, 3, "3"},   {"80 mm", 1, 80, "80"}, {"58", 1, 58, "58"}, {"abc", 0, 0, "0"},
      {"10", 1, 10, "10"}, {"99999999999", 1, 2147483647, "2147483647"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.saisi);
    EXPECT_EQ(regles::exemplaires(c.saisi), c.exemplaires);
    EXPECT_EQ(regles::largeur_ticket(c.saisi), c.largeur);
    EXPECT_EQ(regles::entier(c.saisi), c.entier);
  }
  // An empty number is written as "0", so its column is not left blank.
  EXPECT_EQ(regles::parametre_emplacement(false, true, ""), "0:1:" + blancs(6) + "0" + blancs(9));
  // No value is returned for unreadable amounts, which is different from a limit of zero; "1.2.3"
  // is refused whole and not read as 1.2.
  EXPECT_EQ(regles::montant_limite("abc"), std::nullopt);
  EXPECT_EQ(regles::montant_limite("1.2.3"), std::nullopt);
  // The label is cut at 19 characters, not 20, because the last place belongs to the flag. The old
  // record "x" has no character 20, so a blank goes there.
  EXPECT_EQ(regles::libelle_document("Libellé de vingt-cinq car", "x"), "Libellé de vingt-ci ");
}

TEST_F(Paradi100, TheTestPrintWritesTheLayoutAndSlotRecordOnlyAndEndsQuietlyOnFailure) {
  testsupport::TempDir pdf;
  print::ensure_application();
  print::set_pdf_folder(pdf.path());
  ASSERT_TRUE(print::select(print::kPdfPrinter));
  // Recording keeps the texts drawn, so the print can be checked without reading the PDF.
  print::current().set_recording(true);
  g.imprimante_redir_8 = -1;
  paradi100& p = ouvre(3);
  ui::Driver(p).click("oui", 12).click("oui", 25);
  p.Combo4.set_text("80 mm");
  p.Text10.set_text("12");
  // This box and option 12 are changed so that the checks below can show what the test print
  // leaves unsaved: parameter 1953 and the switch file.
  p.Text6.set_text("9");
  const std::string switchs = testsupport::read_all(donnees.file("switch63.wdo"));
  ui::Driver(p).click("bt_prog", 8);
  EXPECT_TRUE(p.loaded());
  EXPECT_EQ(bbignote::lit_edition(71).nombre_2, 80);
  EXPECT_EQ(param_paradi(3022), "0:1:" + blancs(6) + "12" + blancs(8));
  EXPECT_EQ(txt::rtrim(param_paradi(1953)), "");
  EXPECT_EQ(testsupport::read_all(donnees.file("switch63.wdo")), switchs);
  std::string imprime;
  // The bar after each text keeps two neighbouring pieces from joining into a match that was not
  // printed.
  for (const auto& x : print::current().recorded())
    if (x.kind == print::Drawn::Kind::text) imprime += x.text + "|";
  EXPECT_NE(imprime.find("124785"), std::string::npos) << imprime;
  EXPECT_NE(imprime.find("15025"), std::string::npos) << imprime;
  EXPECT_NE(imprime.find("Commentaire démo"), std::string::npos) << imprime;

  // A printer that cannot print: no message, the screen stays.
  testsupport::write_all(pdf.file("pas_un_dossier"), "x");
  print::set_pdf_folder(pdf.file("pas_un_dossier"));
  ui::Driver(p).click("bt_prog", 8);
  // No message has been given since the start of the test, so the print that worked was silent as
  // well.
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(p.loaded());
  // The printer outlives this test, so recording is turned off again for those that follow.
  print::current().set_recording(false);
}

TEST_F(Paradi100, StoresThatRefuseWritesAreToldAndTheScreenCloses) {
  paradi100& p = ouvre();
  // The parameter file refuses writes only around this click, so the loading has been done
  // normally.
  parametres_pleins([&p] { ui::Driver(p).click("bt_prog", 4); });
  EXPECT_FALSE(p.loaded());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(txt::starts_with(
      messages[0], "Ces réglages n'ont pas pu être enregistrés et gardent leur valeur précédente : paramètre n° 76, "))
      << messages[0];
  // The punctuation is part of each search: the comma keeps a number from matching inside a longer
  // one, and the full stop after 3022 shows that it closes the list.
  for (const char* n : {"n° 76,", "n° 3013,", "n° 1294,", "n° 3010,", "n° 3022."})
    EXPECT_NE(messages[0].find(n), std::string::npos) << n;
  EXPECT_EQ(p.non_enregistres().size(), 16u);  // the exemption family, not changed, is not written
}

TEST_F(Paradi100, TheDesignerIsShownAgainWhileItAsksToComeBack) {
  int fois = 0;
  remplace("ggbillet", [&fois] {
    ++fois;
    g.texte_travail = fois == 1 ? "#RETOUR#" : "";
  });
  paradi100& p = ouvre(1);
  ui::Driver(p).click("li_prog", 7);
  // Two entries for one click: the screen showed the designer again by itself, then stopped once
  // the request was gone.
  EXPECT_EQ(montres, (std::vector<std::string>{"ggbillet", "ggbillet"}));
  EXPECT_TRUE(g.texte_travail.empty());
}

}  // namespace
