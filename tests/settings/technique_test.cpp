// The technical settings of the settings program: casstech's loading and saving, its pause,
// fonts and personal pictures, the raw editors of records and keys, the printer status page,
// and the access through the tools screen.
#include "common/framework/gesecra.h"
#include "common/integrity/Modclclry.h"
#include "common/peripherals/TIROIR.h"
#include "common/stores/Module1.h"
#include "common/users/codes.h"
#include "settings/imports/quarn8.h"
#include "settings/technique/casstech.h"
#include "settings/technique/editeurs_reglages.h"
#include "settings/technique/statutimp.h"
#include "tests/settings/fixture.h"

#include <filesystem>

namespace {

// Runs the technical screens against a throwaway store, with a known font list in place of the
// printer's. Screens come from ui::the, which hands back the same instance each time, so a test
// must start from a reload and leave the screens unloaded. The helpers compare what is stored, not
// what a control shows: records are read with their padding, and switches after a reload.
class Technique : public Quarnet {
 protected:
  void SetUp() override {
    Quarnet::SetUp();
    // Must be set before casstech loads, since its font lists are filled at loading. The third
    // name has 27 characters and is there to be left out.
    casstech::polices = [] {
      return std::vector<std::string>{"Arial", "DejaVu Sans", "Une police au nom trop long", "Courier New"};
    };
  }
  // The font hook and the post number outlive a screen, so they are reset here. With NUM_POSTE
  // left at 3, the next status page would open as a network post instead of the server.
  void TearDown() override {
    // The casts give the three screens one common pointer type; without them the braced list has
    // no single element type and the loop does not compile.
    for (ui::Form* f : {static_cast<ui::Form*>(&ui::the<casstech>()), static_cast<ui::Form*>(&ui::the<statutimp>()),
                        static_cast<ui::Form*>(&ui::the<quarn8>())})
      if (f->loaded()) f->unload();
    casstech::polices = nullptr;
    Module1::ecrit_reglage_local("NUM_POSTE", "");
    Quarnet::TearDown();
  }
  // Unloads first, so that the screen reads its settings again instead of showing what an earlier
  // opening left in its controls.
  casstech& ouvre() {
    casstech& c = ui::the<casstech>();
    if (c.loaded()) c.unload();
    c.load_form();
    return c;
  }
  // Reloads like ouvre. A reference taken before stays good, because the object is the same; the
  // network post test relies on it.
  statutimp& statut() {
    statutimp& s = ui::the<statutimp>();
    if (s.loaded()) s.unload();
    s.load_form();
    return s;
  }
  // Gives the record as stored, trailing blanks included, so expected values go through pad.
  static std::string p(int n) { return CAIS_INI::lit_parametre(n); }
  // Pads to the 20 characters of a record: "4" becomes "4" and 19 spaces.
  static std::string pad(const std::string& s) { return txt::pad_right(s, 20); }
  // Reloads the switches before reading. A value changed in memory but not saved is dropped by the
  // reload, so what comes back was really stored.
  static int switch_stocke(int n) {
    m_switchi::charge_switchs();
    return m_switchi::lit_switch(n);
  }
  // Copies the rows so that one comparison covers their number, order and text.
  std::vector<std::string> liste(const ui::ListBox& l) const {
    std::vector<std::string> r;
    for (int i = 0; i < l.list_count(); ++i) r.push_back(l.list(i));
    return r;
  }
};

TEST_F(Technique, FirstOpeningTagsTheSizesAndLoadsTheSettings) {
  // The four values sit on the edges of a tick box: -1 ticks by its absolute value, 2 does not
  // tick, and 12 is a pause shown as a number.
  m_switchi::ecrit_switch(123, -1);
  m_switchi::ecrit_switch(126, 12);
  m_switchi::ecrit_switch(107, 1);
  m_switchi::ecrit_switch(187, 2);
  CAIS_INI::ecrit_parametre(1400, "1");
  casstech& c = ouvre();
  EXPECT_EQ(c.caption(), "Réglages Techniques");
  EXPECT_EQ(c.width(), gesecra::largeur_ecran);
  // Written at the opening, whatever follows.
  EXPECT_EQ(p(2038), pad("#I#36"));
  EXPECT_EQ(p(2013), pad("#I#72"));
  // Closed without "Fin", so the two tags read next can only come from the opening.
  c.unload();
  EXPECT_EQ(p(2038), pad("#I#36"));
  EXPECT_EQ(p(2013), pad("#I#72"));

  c.load_form();
  EXPECT_EQ(c.List1.list_count(), 3) << "a second opening lists the fonts once";
  EXPECT_EQ(c.List3.list_count(), 19);
  EXPECT_EQ(c.Check1.value(), 1);  // absolute value 1
  EXPECT_EQ(c.Label2.caption(), "12");
  EXPECT_EQ(c.Check2.value(), 1);
  EXPECT_EQ(c.Check3.value(), 1);
  EXPECT_EQ(c.Check7.value(), 0);  // 2 is not 1
  EXPECT_FALSE(c.List2.visible());
  EXPECT_FALSE(c.List6.visible());
  EXPECT_FALSE(c.Frame1.visible());

  // "Fin": every setting of the screen, the switches through the store.
  c.Check1.set_value(0);
  c.Check2.set_value(0);
  c.Check7.set_value(1);
  // Button 3 is the main "Fin": it stores the settings, then closes the screen.
  c.bt_prog.on_click(3);
  EXPECT_FALSE(c.loaded());
  EXPECT_EQ(switch_stocke(123), 0);
  // Switches 126 and 107 were not touched on the screen and come back as 12 and 1, while 123 goes
  // from -1 to 0 and 187 from 2 to 1.
  EXPECT_EQ(switch_stocke(126), 12);
  EXPECT_EQ(switch_stocke(107), 1);
  EXPECT_EQ(switch_stocke(187), 1);
  // Record 1400 follows Check2: "1" ticked it at the opening, and unticking it stores "0".
  EXPECT_EQ(p(1400), pad("0"));
  EXPECT_EQ(p(2013), pad("#I#72"));
  // No font was stored or picked in this test; "Fin" still writes a name, Arial, for the display
  // and for the printer.
  EXPECT_EQ(p(2014), pad("Arial"));
  EXPECT_EQ(p(2038), pad("#I#36"));
  EXPECT_EQ(p(2039), pad("Arial"));
}

// A write that fails is told, and the screen or the frame stays with what was chosen.
TEST_F(Technique, WhatCannotBeWrittenStaysOnTheScreen) {
  casstech& c = ouvre();
  c.Check2.set_value(1);
  c.Command6.on_click();
  c.Check9.set_value(1);
  // The file has to be closed before its folder moves. An open handle would go on writing to the
  // moved file and nothing would fail.
  CAIS_INI::ferme_parametres();
  // Drops the last character of the path, its separator, so that "_absent" is added to the
  // folder's own name.
  const std::string dossier = txt::left(donnees.path(), txt::len(donnees.path()) - 1);
  std::filesystem::rename(dossier, dossier + "_absent");
  // The frame's "Fin" comes first, then the screen's. Each fails on its own and tells it once,
  // hence two messages.
  c.bt_prog.on_click(7);
  c.bt_prog.on_click(3);
  // The folder is put back before the checks: a failed ASSERT leaves the test at once and would
  // otherwise leave the folder under the wrong name.
  std::filesystem::rename(dossier + "_absent", dossier);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], casstech::message_non_enregistre);
  EXPECT_TRUE(c.Frame1.visible());
  EXPECT_TRUE(c.loaded());
  EXPECT_EQ(c.Check2.value(), 1);

  // The same two clicks, with nothing entered again, now succeed. The count staying at 2 shows
  // that no new failure was told, and the stored values are those chosen before it.
  c.bt_prog.on_click(7);
  c.bt_prog.on_click(3);
  EXPECT_EQ(messages.size(), 2u);
  EXPECT_FALSE(c.loaded());
  EXPECT_EQ(p(1400), pad("1"));
  EXPECT_EQ(txt::left(p(3008), 3), "#P#");
}

TEST_F(Technique, PauseKeepsZeroToFortyNineAndChangesTheSwitchOnlyAtFin) {
  m_switchi::ecrit_switch(126, 5);
  // Needed because switch_stocke reloads: without this save the 5 would exist in memory only and
  // be lost at the first check.
  m_switchi::sauve_switchs();
  // What is typed, what the field shows then, and whether the answer is refused with a message.
  struct Cas {
    const char* tape;
    const char* montre;
    bool refuse;
  } cas[] = {
      {"49", "49", false}, {"50", "49", true}, {"99", "49", true},   {"-1", "49", true}, {"ABC", "49", true},
      {"7.5", "49", true}, {"7", "7", false},  {"\x1b", "7", false}, {"", "0", false}};  // "Annuler" keeps the value
                                                                                         // shown; an emptied entry is
                                                                                         // no pause
  casstech& c = ouvre();
  // The screen stays open from one case to the next, so the order matters. "50" shows 49 because
  // the case before entered it, and "Annuler" shows 7 for the same reason.
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.tape);
    messages.clear();
    reponses = {k.tape};
    c.Label2.on_click();
    ASSERT_EQ(messages.size(), k.refuse ? 2u : 1u);
    // Only the 50 characters up to the bar are compared. After the bar comes the value offered,
    // which changes from case to case.
    EXPECT_EQ(txt::left(messages[0], 50), "Entrez la temporisation a ajouter entre 1 et 49 ?|");
    if (k.refuse)
      EXPECT_EQ(messages[1], std::string("« ") + k.tape +
                                 " » n'est pas une temporisation : entrez un nombre entier de 0 à 49. La "
                                 "temporisation reste à " +
                                 k.montre + ".");
    EXPECT_EQ(c.Label2.caption(), k.montre);
    // The stored pause is still 5 after each entry, accepted or not; the caption alone has moved.
    EXPECT_EQ(switch_stocke(126), 5);
  }
  reponses = {"33"};
  c.Label2.on_click();
  // The last case emptied the entry, so the question now offers 0.
  EXPECT_EQ(messages.back(), "Entrez la temporisation a ajouter entre 1 et 49 ?|0");
  c.bt_prog.on_click(3);
  EXPECT_EQ(switch_stocke(126), 33);
}

TEST_F(Technique, FontListsSamplesAndWhatFinStores) {
  CAIS_INI::ecrit_parametre(2013, "#I#72");
  // The leading blank and the small letters are deliberate: the name must still be matched with
  // "DejaVu Sans" in the list.
  CAIS_INI::ecrit_parametre(2014, " dejavu sans");
  CAIS_INI::ecrit_parametre(2038, "#I#70");
  CAIS_INI::ecrit_parametre(2039, "Police Absente");
  casstech& c = ouvre();
  const std::vector<std::string> polices = {"Arial", "DejaVu Sans", "Courier New"};
  // The 27-character name is missing from both lists: it would not fit a 20-character record and
  // could not be found again once cut.
  EXPECT_EQ(liste(c.List1), polices);
  EXPECT_EQ(liste(c.List5), polices);
  // From 24 to 96, 19 sizes fit a step of 4: (96 - 24) / 4 + 1 = 19. So 72 is in the list and 70
  // is not.
  ASSERT_EQ(c.List3.list_count(), 19);
  EXPECT_EQ(c.List3.list(0), "24");
  EXPECT_EQ(c.List3.list(18), "96");
  EXPECT_EQ(liste(c.List4), liste(c.List3));

  // Stored display font and size: selected, and the sample takes them.
  EXPECT_EQ(c.List1.list_index(), 1);
  EXPECT_EQ(c.affiledd.font().name, "DejaVu Sans");
  EXPECT_EQ(c.List3.list(c.List3.list_index()), "72");
  EXPECT_EQ(c.affiledd.font().size, 72);
  // A size off the list and a font the printer lacks select nothing.
  EXPECT_EQ(c.List4.list_index(), -1);
  // The sample follows the stored size even when the list has no row for it, whereas an absent
  // font leaves the sample in Arial.
  EXPECT_EQ(c.Label17.font().size, 70);
  EXPECT_EQ(c.List5.list_index(), -1);
  EXPECT_EQ(c.Label17.font().name, "Arial");

  // A click changes its sample at once.
  c.List1.set_list_index(2);
  EXPECT_EQ(c.affiledd.font().name, "Courier New");
  c.List3.set_list_index(0);
  EXPECT_EQ(c.affiledd.font().size, 24);
  EXPECT_EQ(c.Label17.font().size, 70);

  c.bt_prog.on_click(3);
  EXPECT_EQ(p(2013), pad("#I#24"));
  EXPECT_EQ(p(2014), pad("Courier New"));
  // With no row selected in List4 the stored 70 is kept; an empty selection must not be written as
  // a blank or as a first size.
  EXPECT_EQ(p(2038), pad("#I#70"));
  // The stored name stays: no other was picked.
  EXPECT_EQ(p(2039), pad("Police Absente"));
}

TEST_F(Technique, PersonalPicturesAreSavedByTheFramesOwnFin) {
  casstech& c = ouvre();
  c.Command6.on_click();
  EXPECT_TRUE(c.Frame1.visible());
  EXPECT_EQ(c.Check9.value(), 0);
  c.Check9.set_value(1);
  c.Check8[0].set_value(1);
  c.Check8[2].set_value(1);
  c.bt_prog.on_click(7);
  EXPECT_FALSE(c.Frame1.visible());
  // Record 3008 is a three-character tag, then one digit for each of the nine Check8 boxes, then 8
  // blanks: 3 + 9 + 8 = 20. Boxes 0 and 2 ticked give 101000000.
  EXPECT_EQ(p(3008), "#P#101000000" + std::string(8, ' '));

  c.Command6.on_click();
  EXPECT_EQ(c.Check9.value(), 1);
  EXPECT_EQ(c.Check8[2].value(), 1);
  EXPECT_EQ(c.Check8[1].value(), 0);
  // Unticking Check9 turns the tag into three blanks and leaves the digits alone. Adding box 8
  // sets the ninth digit: 101000001.
  c.Check9.set_value(0);
  c.Check8[8].set_value(1);
  // The caption beside the button, li_prog, does the same as the button of that index.
  c.li_prog.on_click(7);
  EXPECT_EQ(p(3008), "   101000001" + std::string(8, ' '));

  // Ticked, then the screen left by its main "Fin": 3008 unchanged.
  c.Command6.on_click();
  c.Check8[4].set_value(1);
  c.bt_prog.on_click(3);
  EXPECT_EQ(p(3008), "   101000001" + std::string(8, ' '));
}

TEST_F(Technique, ParameterEditorNumbersAndEnds) {
  CAIS_INI::ecrit_parametre(18, "dix-huit");
  CAIS_INI::ecrit_parametre(4999, "ancien");
  ui::ListBox& l = ouvre().List2;
  // Answers go in pairs, number then value. Number 55 leads to record 18: its old text is offered,
  // the new one goes there, and 55 itself stays blank. Three pairs and the closing 5000 make the
  // seven messages.
  reponses = {"55", "NOUVEAU18", "4999", "V4999", "20", "\x1b", "5000"};
  editeurs_reglages::edite_parametres(l);
  ASSERT_EQ(messages.size(), 7u);
  EXPECT_EQ(messages[0], editeurs_reglages::question_numero);
  EXPECT_EQ(messages[1], editeurs_reglages::question_valeur + pad("dix-huit"));
  EXPECT_EQ(messages[3], editeurs_reglages::question_valeur + pad("ancien"));
  EXPECT_EQ(p(18), pad("NOUVEAU18"));
  EXPECT_EQ(p(55), pad(""));
  EXPECT_EQ(p(4999), pad("V4999"));
  EXPECT_EQ(p(20), pad(""));  // cancelled: kept

  // Each of these ends the editor at once.
  for (const char* fin : {"5000", "0", "", "mot", "\x1b", "-3"}) {
    SCOPED_TRACE(fin);
    messages.clear();
    // The second answer is a trap: if the number did not end the editor, another question would be
    // asked and the count would pass 1.
    reponses = {fin, "ne doit pas servir"};
    editeurs_reglages::edite_parametres(l);
    EXPECT_EQ(messages.size(), 1u);
  }
  // The list stays hidden as long as only numbers are edited; 8889 is what fills and shows it.
  EXPECT_FALSE(l.visible());

  // A write that fails is told.
  CAIS_INI::ferme_parametres();
  const std::string dossier = txt::left(donnees.path(), txt::len(donnees.path()) - 1);
  std::filesystem::rename(dossier, dossier + "_absent");
  messages.clear();
  // The editor goes on after a failed write: number, value, failure message, number again make
  // four messages, and the empty number ends it.
  reponses = {"20", "perdu", "", ""};
  editeurs_reglages::edite_parametres(l);
  std::filesystem::rename(dossier + "_absent", dossier);
  ASSERT_EQ(messages.size(), 4u);
  EXPECT_EQ(messages[2], editeurs_reglages::message_ecriture);
}

TEST_F(Technique, SecretRecordsAreMaskedAndNotEdited) {
  CAIS_INI::ecrit_parametre(2, "deux");
  CAIS_INI::ecrit_parametre(750, "BADGE750");
  CAIS_INI::ecrit_parametre(5001, "dernier");
  ASSERT_TRUE(codes::ecrit_code_utilisateur(2, "1234"));
  // Kept as stored, whatever its form, to show later that the refused edit left it alone.
  const std::string code = p(231);
  casstech& c = ouvre();
  // 1993 is not written in this test and is refused all the same: secrecy goes by the record's
  // number, not by its content.
  for (const char* n : {"750", "231", "1993"}) {
    SCOPED_TRACE(n);
    messages.clear();
    reponses = {n, "", ""};
    editeurs_reglages::edite_parametres(c.List2);
    // Number, refusal, then the number again. No value question comes between, so the old content
    // is not shown.
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[1], editeurs_reglages::message_secret);
  }
  EXPECT_EQ(p(750), pad("BADGE750"));
  EXPECT_EQ(p(231), code);

  messages.clear();
  // 8889 fills the list and ends the editor, leaving the second answer unused.
  reponses = {"8889", "ne doit pas servir"};
  editeurs_reglages::edite_parametres(c.List2);
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_TRUE(c.List2.visible());
  // The list runs from record 2 to record 5001, so a row is the record number less 2: 750 is at
  // 748, 231 at 229.
  ASSERT_EQ(c.List2.list_count(), 5000);
  EXPECT_EQ(c.List2.list(0), "0002 : " + pad("deux"));
  EXPECT_EQ(c.List2.list(4999), "5001 : " + pad("dernier"));
  EXPECT_EQ(c.List2.list(748), "0750 : " + std::string(20, '*'));
  EXPECT_EQ(c.List2.list(229), "0231 : " + std::string(20, '*'));
  // A blank secret record shows stars too, so the list does not tell whether it is filled. Record
  // 772, not secret, shows its blanks.
  EXPECT_EQ(c.List2.list(1991), "1993 : " + std::string(20, '*'));
  EXPECT_EQ(c.List2.list(770), "0772 : " + pad(""));
}

TEST_F(Technique, PerPostEditorEditsTwoToFiveHundred) {
  casstech& c = ouvre();
  // Both ends of the range are edited, 2 and 500, then 501 ends the editor: two pairs and one
  // number make five messages.
  reponses = {"2", "deux", "500", "cinq cents", "501"};
  editeurs_reglages::edite_parametres_poste(c.List2);
  EXPECT_EQ(messages.size(), 5u);
  EXPECT_EQ(CAISSE::lit_parametre_local(2), pad("deux"));
  EXPECT_EQ(CAISSE::lit_parametre_local(500), pad("cinq cents"));
  for (const char* fin : {"1", "501", "8888"}) {
    SCOPED_TRACE(fin);
    messages.clear();
    reponses = {fin, "ne doit pas servir"};
    editeurs_reglages::edite_parametres_poste(c.List2);
    EXPECT_EQ(messages.size(), 1u);
  }
  reponses = {"8889"};
  editeurs_reglages::edite_parametres_poste(c.List2);
  // Unlike the general list, this one starts at record 1, so a row is the number less 1. Record 1
  // is listed although typing 1 ends the editor.
  ASSERT_EQ(c.List2.list_count(), 500);
  EXPECT_EQ(txt::left(c.List2.list(0), 13), "0001 : #INIT#");
  EXPECT_EQ(c.List2.list(499), "0500 : " + pad("cinq cents"));
}

TEST_F(Technique, KeyEditorsCreateListAndCutKeys) {
  // The same script runs on the post's keys and on the general ones; lit reads from whichever
  // store is being edited.
  for (const bool locaux : {true, false}) {
    SCOPED_TRACE(locaux ? "poste" : "générales");
    const auto lit = [locaux](const std::string& k) {
      return locaux ? Module1::lit_reglage_local(k) : Module1::lit_reglage(k);
    };
    ASSERT_TRUE(locaux ? Module1::ecrit_reglage_local("PREMIERE", "un") : Module1::ecrit_reglage("PREMIERE", "un"));
    casstech& c = ouvre();
    messages.clear();
    // With the "Q" added the name reaches 30 characters. Only the first 25 count, up to the
    // underscore before XYZW.
    const std::string longue = "CLE_DE_TRENTE_CARACTERES_XYZW";  // 29
    // Gives eight messages: key, creation refused, key, value, key, creation accepted by the empty
    // answer, value, and a last key question whose empty answer ends the editor.
    reponses = {"ABSENTE", "#NON#",         // refused: back to the key question
                "PREMIERE", "deux",          // an existing key is changed
                longue + "Q", "", "valeur",  // created under its first 25 characters
                ""};
    editeurs_reglages::edite_cles(locaux, c.List6);
    ASSERT_EQ(messages.size(), 8u);
    EXPECT_EQ(messages[0], editeurs_reglages::question_cle);
    EXPECT_EQ(messages[1], "ON|La clé 'ABSENTE' n'existe pas voulez-vous la créer ?");
    EXPECT_EQ(messages[2], editeurs_reglages::question_cle);
    EXPECT_EQ(messages[3], "Entrez la valeur de la clé 'PREMIERE' ?|un");
    // A refused creation leaves no value behind.
    EXPECT_EQ(lit("ABSENTE"), "");
    EXPECT_EQ(lit("PREMIERE"), "deux");
    EXPECT_EQ(lit(txt::left(longue, 25)), "valeur");

    // 4560 lists the keys, with or without blanks around it. The list is cleared before each round
    // so that rows of the first cannot satisfy the second.
    for (const char* tape : {" 4560 ", "4560"}) {
      c.List6.clear();
      reponses = {tape};
      editeurs_reglages::edite_cles(locaux, c.List6);
      EXPECT_TRUE(c.List6.visible());
      // A lower bound only, as the store may hold other keys; the first and last rows are the ones
      // checked. A row is 25 characters of key, " - ", then 106 of value.
      ASSERT_GE(c.List6.list_count(), 2);
      EXPECT_EQ(c.List6.list(0), txt::pad_right("PREMIERE", 25) + " - " + txt::pad_right("deux", 106));
      // The new key comes last.
      EXPECT_EQ(c.List6.list(c.List6.list_count() - 1),
                txt::left(longue, 25) + " - " + txt::pad_right("valeur", 106));
    }
    c.unload();
  }
}

TEST_F(Technique, StatusPageOfTheServerAndOfANetworkPost) {
  CAIS_INI::ecrit_parametre(22, "4");
  // Positions 1-2 say whether the serial port is used and position 4 is its number, so "1  2"
  // reads as -1 and port 2 in row 1.
  CAIS_INI::ecrit_parametre(70, "1  2");
  statutimp& s = statut();
  EXPECT_EQ(s.caption(), "Statut imprimante principale");
  EXPECT_EQ(s.Label2.caption(), "Poste Principal / Serveur");
  const char* titres[] = {"Fic", "N°", "Donnée", "Valeur", "Information"};
  for (int c = 0; c < 5; ++c) EXPECT_EQ(s.g1.text_matrix(0, c), titres[c]);
  EXPECT_EQ(s.g1.col_width(0), 700);
  EXPECT_EQ(s.g1.col_width(1), 700);
  EXPECT_EQ(s.g1.col_width(2), 4000);
  EXPECT_EQ(s.g1.col_width(3), 2900);
  // The last column takes what is left: 8300 is the sum of the other four, 700 + 700 + 4000 +
  // 2900.
  EXPECT_EQ(s.g1.col_width(4), s.g1.width() - 280 - 8300);
  const char* numeros[] = {"70", "81", "22", "19", "190", "140", "700", "24", "160", "196"};
  // The first column names where the value lives; "SW" marks the two rows that are switches rather
  // than records.
  const char* fichiers[] = {"20", "20", "20", "20", "142", "142", "20", "20", "SW", "SW"};
  for (int r = 1; r <= 10; ++r) {
    EXPECT_EQ(s.g1.text_matrix(r, 0), fichiers[r - 1]) << r;
    EXPECT_EQ(s.g1.text_matrix(r, 1), numeros[r - 1]) << r;
  }
  EXPECT_EQ(s.g1.text_matrix(3, 3), pad("4"));
  EXPECT_EQ(s.g1.text_matrix(3, 4), "Nb de lignes - nbls% = 4");
  EXPECT_EQ(s.g1.text_matrix(1, 4),
            "(1-2) Utilise port série imprimante, (4) = N° de port\r\nok_imp_caisse% = -1 /  N° de port série 2");
  EXPECT_EQ(s.g1.cell_font(3, 3)->name, "Courier New");
  EXPECT_NE(s.g1.cell_picture(3, 3), nullptr);
  EXPECT_EQ(s.g1.text_matrix(9, 4), "Ticket graphique = Non");

  // Post 3: its own peripherals file, made at the first opening from the parameter file.
  s.unload();
  // The post number is changed while the page is closed, because the page settles which post it
  // shows when it loads.
  ASSERT_TRUE(Module1::ecrit_reglage_local("NUM_POSTE", "3"));
  // The file must be absent here, otherwise finding it later would not prove that the opening made
  // it.
  ASSERT_FALSE(std::filesystem::exists(prog.file(TIROIR::nom_fichier_peripheriques)));
  statut();
  EXPECT_TRUE(std::filesystem::exists(prog.file(TIROIR::nom_fichier_peripheriques)));
  EXPECT_EQ(s.Label2.caption(), "Poste réseau N° 3");
  // These six rows move from file 20 to 120, while row 5 still reads 142.
  for (int r : {1, 2, 3, 4, 7, 8}) EXPECT_EQ(s.g1.text_matrix(r, 0), "120") << r;
  EXPECT_EQ(s.g1.text_matrix(5, 0), "142");
  // The 4 comes from the parameter file, copied when the post's own file was made.
  EXPECT_EQ(s.g1.text_matrix(3, 3), pad("4"));
  // A change goes to the post's file, not to the parameter file.
  s.g1.set_row(3);
  reponses = {"6"};
  s.g1.on_dbl_click();
  EXPECT_EQ(s.g1.text_matrix(3, 3), pad("6"));
  EXPECT_EQ(p(22), pad("4"));
}

TEST_F(Technique, StatusPageDoubleClickEditsRecordsAndSwitches) {
  CAIS_INI::ecrit_parametre(22, "4");
  statutimp& s = statut();
  // Row 3 emptied: "Non" keeps the record and the grid, "Annuler" too, "Oui" blanks it.
  s.g1.set_row(3);
  // An empty value asks for a confirmation, and "#NON#" is the answer no.
  reponses = {"", "#NON#"};
  s.g1.on_dbl_click();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], "Entrez la valeur 'Nb de ligne fin de ticket', attention de respecter le format ?|" + pad("4"));
  EXPECT_EQ(messages[1], "ON|Confirmez vous la remise à zero de la valeur ?");
  EXPECT_EQ(p(22), pad("4"));
  // A marker put in the cell by hand: had "Annuler" redrawn the row, the stored value would have
  // replaced it.
  s.g1.set_text_matrix(3, 3, "inchangée");
  reponses = {"\x1b"};
  s.g1.on_dbl_click();
  EXPECT_EQ(s.g1.text_matrix(3, 3), "inchangée");
  EXPECT_EQ(p(22), pad("4"));
  // The first empty answer is the value, the second accepts the confirmation.
  reponses = {"", ""};
  s.g1.on_dbl_click();
  EXPECT_EQ(p(22), pad(""));
  EXPECT_EQ(s.g1.text_matrix(3, 3), pad(""));

  // Row 9, switch 160.
  struct Cas {
    const char* tape;
    const char* stocke;
    const char* information;
  } cas[] = {{"1", "1 ", "Ticket graphique = Oui"},
             {"0", "0 ", "Ticket graphique = Non"},
             {"123", "12", "Ticket graphique = Non"},
             {"\x1b", "12", "Ticket graphique = Non"}};
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.tape);
    messages.clear();
    s.g1.set_row(9);
    reponses = {k.tape};
    s.g1.on_dbl_click();
    ASSERT_EQ(messages.size(), 1u);
    const std::string question = "Entrez la valeur 'Ticket en mode Graphique' Switch N° 160 ?|";
    EXPECT_EQ(txt::left(messages[0], txt::len(question)), question);
    m_switchi::charge_switchs();
    // Switches are stored two characters each, number n at 2 * n: 160 is at 320. "123" is cut to
    // "12", which is not 1, so the page says "Non".
    EXPECT_EQ(m_switchi::switchs().substr(320, 2), k.stocke);
    EXPECT_EQ(s.g1.text_matrix(9, 4), k.information);
  }

  // Below row 10: nothing asked.
  messages.clear();
  s.g1.set_row(12);
  s.g1.on_dbl_click();
  EXPECT_TRUE(messages.empty());
  s.Image3.on_click();
  EXPECT_FALSE(s.loaded());
}

TEST_F(Technique, TechnicalAccessNeedsTheDoubleConfirmationThenThePassword) {
  ASSERT_TRUE(codes::ecrit_mot_passe_technique("4242"));
  codes::charge_mots_passe_techniques();
  // Opening casstech only adds its name to montres, so the test can tell whether access was given
  // without running the screen.
  remplace("casstech");
  quarn8& q = ui::the<quarn8>();
  q.load_form();
  const auto confirme = [this](bool oui) {
    // Plays the double confirmation by leaving its answer in g.msg_texte and closing the window.
    // It is registered again before each click.
    host->respond("doubleoui", [oui](ui::Driver& d) {
      g.msg_texte = oui ? "OUI" : "";
      d.form().unload();
    });
  };
  ASSERT_TRUE(Modclclry::ouvre_journal_evenements());
  // Taken before the first attempt, so the later avant + 1 also shows that a declined confirmation
  // logs nothing.
  const long avant = Modclclry::nombre_entrees_journal();

  confirme(false);
  q.Image8.on_click();
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(montres.empty());

  confirme(true);
  reponses = {"1111"};
  q.Image8.on_click();
  EXPECT_TRUE(montres.empty());
  // The password question, then the refusal.
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1], "Vous n'avez pas l'autorisation d'accéder au module technique !");
  ASSERT_TRUE(Modclclry::ouvre_journal_evenements());
  EXPECT_EQ(Modclclry::nombre_entrees_journal(), avant + 1);
  EXPECT_EQ(txt::left(Modclclry::lit_entree_journal("0"), 2), "M1");

  confirme(true);
  reponses = {"4242"};
  // The caption Label8 opens the same access as the picture Image8.
  q.Label8.on_click();
  EXPECT_EQ(montres, std::vector<std::string>{"casstech"});
  EXPECT_TRUE(g.msg_texte.empty()) << "the password is not kept";
}

// From the hub: "Outils", the technical access, casstech, then its "Statut".
TEST_F(Technique, TheHubReachesTheTechnicalSettingsAndTheStatusPage) {
  ASSERT_TRUE(codes::ecrit_mot_passe_technique("4242"));
  lance("0");
  ASSERT_TRUE(hub());
  codes::charge_mots_passe_techniques();
  // Set from inside the responder, as the page is closed again by the time the checks run. It
  // stays false if the page never appears.
  bool statut_vu = false;
  // Nothing runs yet: the responders wait for the click on the hub, then nest. Image8 returns only
  // after the confirmation, the password and casstech are done, and Image1 is clicked after that.
  host->respond("quarn8", [](ui::Driver& d) {
    d.click("Image8");
    d.click("Image1");
  });
  host->respond("doubleoui", [](ui::Driver& d) {
    g.msg_texte = "OUI";
    d.form().unload();
  });
  reponses = {"4242"};
  host->respond("casstech", [](ui::Driver& d) {
    // Button 1 opens the status page, whose responder runs to its end before button 3 closes
    // casstech.
    d.click("bt_prog", 1);
    d.click("bt_prog", 3);
  });
  host->respond("statutimp", [&statut_vu](ui::Driver& d) {
    statut_vu = d.caption("Label2") == "Poste Principal / Serveur";
    // Escape leaves the status page as its close picture does.
    d.key(ui::vbKeyEscape);
  });
  ui::the<quarn1>().bt_prog.on_click(1);
  EXPECT_TRUE(statut_vu);
  // None left waiting proves that both screens were really shown and driven.
  EXPECT_EQ(host->pending_responders("casstech"), 0);
  EXPECT_EQ(host->pending_responders("quarn8"), 0);
}

}  // namespace
