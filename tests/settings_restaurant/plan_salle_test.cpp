// The room-plan editors: the records a save writes, deletion and renumbering, millimetres,
// caption offsets and font sizes, the questions that replace the plan, the graphic plan and the
// first-run route that writes the standard plan.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "common/base/recfile.h"
#include "common/framework/images.h"
#include "common/restaurant/plan_mod.h"
#include "settings/restaurant/gesplan.h"
#include "settings/restaurant/gesplan2.h"
#include "settings/restaurant/plan_salle.h"
#include "tests/settings/fixture.h"

namespace {

// These tests check the plan file byte by byte. Record 1 holds the number of objects at offset
// 102, and object n is in record n + 1, so table 11 of the standard plan is read from record 12.
class PlanSalle : public Quarnet {
 protected:
  std::string fichier() const { return donnees.file(plan_mod::nom_plan_salle); }
  // A separate handle is opened for each read, so the result is what the file holds and not what
  // an editor has in memory.
  std::string enregistrement(long n) const {
    recfile::File f(fichier(), enr_plan_table::size);
    return f.read(n);
  }
  // The fields sit at offsets such as 102 or 138 that are not aligned for their type, so the bytes
  // are copied out instead of being read through a cast pointer.
  static int32_t entier(const std::string& r, size_t at) {
    int32_t v;
    std::memcpy(&v, r.data() + at, 4);
    return v;
  }
  static double reel(const std::string& r, size_t at) {
    double v;
    std::memcpy(&v, r.data() + at, 8);
    return v;
  }
  static float simple(const std::string& r, size_t at) {
    float v;
    std::memcpy(&v, r.data() + at, 4);
    return v;
  }
  // Only the caption and the left edge vary, which is enough to recognise an object after a save;
  // the shape keeps its default, 0.
  static plan_salle::Objet objet(const std::string& libelle, int gauche) {
    plan_salle::Objet o;
    o.libelle = libelle;
    o.gauche = gauche;
    o.haut = 600;
    o.largeur = o.hauteur = 1000;
    return o;
  }
  template <class E>
  E& ouvre() {
    // The plan is read while the form loads, so a test must have written its plan before calling
    // this.
    E& e = ui::the<E>();
    if (e.loaded()) e.unload();
    e.load_form();
    return e;
  }
  void TearDown() override {
    // The editors go first, then the plan file they work on is closed. g.plan_fond is global and
    // is set by opening the graphic editor, so it is put back to 0 for the next test.
    for (ui::Form* f : {static_cast<ui::Form*>(&ui::the<gesplan>()), static_cast<ui::Form*>(&ui::the<gesplan2>())})
      if (f->loaded()) f->unload();
    plan_mod::fichier_plan_salle().close();
    g.plan_fond = 0;
    Quarnet::TearDown();
  }
};

TEST_F(PlanSalle, TheStandardPlanSavedUntouchedKeepsItsRecords) {
  ASSERT_TRUE(plan_mod::cree_plan_standard());
  plan_mod::fichier_plan_salle().close();
  gesplan& e = ouvre<gesplan>();
  ASSERT_EQ(e.nombre_objets(), 50);
  e.enregistre_et_quitte();
  EXPECT_FALSE(e.loaded());
  // The last object is therefore in record 51, read at the end of this test.
  EXPECT_EQ(entier(enregistrement(1), 102), 50);
  const std::string t = enregistrement(12);  // table 11
  // The caption starts at offset 15. The leading line break is part of the stored text and pushes
  // the number one line down.
  EXPECT_EQ(t.substr(15, 3), "\n11");
  EXPECT_EQ(reel(t, 70), 18);
  EXPECT_EQ(simple(t, 78), 0);
  EXPECT_EQ(entier(t, 102), 128);
  EXPECT_EQ(entier(t, 130), 1);
  EXPECT_EQ(entier(t, 138), 300);
  EXPECT_EQ(entier(t, 142), 2000);
  // 1142 twips show as 20 mm, and 20 mm typed back give 1134. Finding 1142 here proves that a
  // plain save does not pass the sizes through the millimetre panel.
  EXPECT_EQ(entier(t, 146), 1142);
  EXPECT_EQ(entier(t, 150), 1142);
  EXPECT_EQ(t.substr(159, 5), "arial");
  const std::string derniere = enregistrement(51);
  EXPECT_EQ(entier(derniere, 138), 13800);
  EXPECT_EQ(entier(derniere, 142), 6500);
}

TEST_F(PlanSalle, DeletedObjectsAreDroppedAndTheRestRenumbered) {
  std::vector<plan_salle::Objet> cinq;
  for (int k = 1; k <= 5; ++k) cinq.push_back(objet("0" + std::to_string(k), 1000 * k));
  ASSERT_TRUE(plan_salle::sauve(cinq));
  // Records 5 and 6 hold objects 4 and 5 before the deletions. They are kept to show that a
  // shorter plan leaves the records past its end as they were.
  const std::string avant5 = enregistrement(5), avant6 = enregistrement(6);
  gesplan& e = ouvre<gesplan>();
  ASSERT_EQ(e.nombre_objets(), 5);
  e.selectionne(2);
  reponses = {""};  // yes
  e.supprime_objet();
  // Deleting only hides the object for now. The numbers do not move before the save, which is why
  // the fourth object is still selected as 4 below.
  EXPECT_FALSE(e.tabb[2].visible());
  // A caption typed "SUPRR" is dropped too.
  e.selectionne(4);
  e.charge_detail();
  e.Text1[4].set_text("SUPRR");
  e.applique_detail();
  e.enregistre_et_quitte();
  // The survivors 01, 03 and 05 move up into records 2 to 4, and the count of 3 marks where the
  // plan ends.
  EXPECT_EQ(entier(enregistrement(1), 102), 3);
  EXPECT_EQ(enregistrement(2).substr(15, 2), "01");
  EXPECT_EQ(enregistrement(3).substr(15, 2), "03");
  EXPECT_EQ(enregistrement(4).substr(15, 2), "05");
  EXPECT_EQ(entier(enregistrement(4), 138), 5000);
  EXPECT_EQ(enregistrement(5), avant5);
  EXPECT_EQ(enregistrement(6), avant6);
}

TEST_F(PlanSalle, AFailedSaveIsToldAndKeepsTheEditorOpen) {
  ASSERT_TRUE(plan_salle::sauve({objet("07", 500)}));
  gesplan& e = ouvre<gesplan>();
  // Another post holds the plan file for the whole wait.
  recfile::File autre(fichier(), enr_plan_table::size);
  // The lock lasts until the end of the test, so the save cannot get the file however long it
  // waits.
  const recfile::File::Lock tenu = autre.lock();
  ASSERT_TRUE(tenu.owns());
  e.enregistre_et_quitte();
  // The editor stays loaded, so the edits are still there for another try.
  EXPECT_TRUE(e.loaded());
  ASSERT_FALSE(messages.empty());
  EXPECT_NE(messages.back().find("n'a pas pu être enregistré"), std::string::npos) << messages.back();
}

TEST_F(PlanSalle, LengthsCaptionOffsetsAndFontSizes) {
  // One millimetre counts as 56.7 twips: 425 / 56.7 is 7.496 and shows as 7.
  for (const auto& [twips, mm] : std::vector<std::pair<int, std::string>>{{1142, "20"}, {1200, "21"}, {425, "7"}})
    EXPECT_EQ(plan_salle::mm_affiche(twips), mm) << twips;
  // The product is cut, not rounded: 21 x 56.7 is 1190.7 and gives 1190. Text that is no number
  // gives 0.
  for (const auto& [mm, twips] : std::vector<std::pair<std::string, int>>{
           {"20", 1134}, {"21", 1190}, {"123", 6974}, {"7.5", 425}, {"abc", 0}, {"", 0}})
    EXPECT_EQ(plan_salle::twips_saisis(mm), twips) << mm;
  // Each step down puts a line break in front of the caption and each step up takes one away; with
  // none left the caption stays as it is.
  const std::string bas2 = plan_salle::decale_libelle(plan_salle::decale_libelle("05", true), true);
  EXPECT_EQ(bas2, "\n\n05");
  EXPECT_EQ(plan_salle::decale_libelle(bas2, false), "\n05");
  EXPECT_EQ(plan_salle::decale_libelle("05", false), "05");
  // Three results are told apart: a size, -1 for a size that is refused, and no value when nothing
  // was typed. 9.6 is rounded to 10 and accepted although 9 is refused.
  for (const auto& [saisi, taille] : std::vector<std::pair<std::string, std::optional<int>>>{
           {"9", -1}, {"25", -1}, {"9.6", 10}, {"12", 12}, {"", std::nullopt}, {"  ", std::nullopt}})
    EXPECT_EQ(plan_salle::taille_police_saisie(saisi), taille) << saisi;
}

TEST_F(PlanSalle, TheClassicPanelPaletteAndFontSizeForAll) {
  ASSERT_TRUE(plan_mod::cree_plan_standard());
  plan_mod::fichier_plan_salle().close();
  gesplan& e = ouvre<gesplan>();
  e.selectionne(1);
  e.charge_detail();
  EXPECT_EQ(e.Text1[0].text(), "20");
  // Applying the panel converts what it shows, even if nobody typed in it: 1142 twips were shown
  // as 20, and 20 x 56.7 makes the width 1134.
  e.applique_detail();
  EXPECT_EQ(e.tabb[1].width(), 1134);
  e.corrige_position();
  EXPECT_EQ(e.tabb[1].left(), 1134);
  EXPECT_EQ(e.tabb[1].top(), 1134);
  // The caption is a control of its own and has to follow its table.
  EXPECT_EQ(e.nmpp[1].top(), 1134);

  // Twenty steps are more than the palette has: the offset stops at 11 one way and at 0 the other.
  for (int k = 0; k < 20; ++k) e.palette(true);
  EXPECT_EQ(e.decalage_palette(), 11);
  for (int k = 0; k < 20; ++k) e.palette(false);
  EXPECT_EQ(e.decalage_palette(), 0);

  for (const char* mauvaise : {"9", "25"}) {
    messages.clear();
    reponses = {mauvaise};
    e.change_police_tables();
    EXPECT_EQ(messages.back(), "Mauvaise taille !");
  }
  // The first answer is the size; the second, empty, is the yes to the question that follows.
  reponses = {"12", ""};
  e.change_police_tables();
  EXPECT_EQ(e.nmpp[50].font().size, 12);
  // The template too: an object created afterwards takes 12 points.
  reponses = {"07"};
  e.cree_depuis_palette(2);
  EXPECT_EQ(e.nombre_objets(), 51);
  EXPECT_EQ(e.nmpp[51].font().size, 12);
  EXPECT_EQ(e.nmpp[51].caption(), "07");
  // The palette position that was used becomes the shape of the new object.
  EXPECT_EQ(e.objet(51).forme, 2);
  EXPECT_EQ(e.objet(51).gauche, 500);
}

TEST_F(PlanSalle, ThePlanHoldsAtMostTwoHundredObjects) {
  gesplan& e = ouvre<gesplan>();
  // cree_objet returns the number of the new object, counted from 1, or 0 when the plan is full.
  for (int k = 1; k <= plan_salle::objets_max; ++k) ASSERT_EQ(e.cree_objet(0, std::to_string(k)), k);
  messages.clear();
  EXPECT_EQ(e.cree_objet(0, "201"), 0);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("200 objets"), std::string::npos);
  // A full plan must also fit in the file, not just in the editor.
  e.enregistre_et_quitte();
  EXPECT_EQ(entier(enregistrement(1), 102), 200);
}

TEST_F(PlanSalle, OnlyATypedOuiErasesOrReplacesThePlan) {
  std::vector<plan_salle::Objet> deux = {objet("01", 500), objet("02", 2000)};
  // Neither another word nor a cancelled prompt counts as consent.
  for (const char* refus : {"NON", "AUTRE", "\x1b"}) {
    ASSERT_TRUE(plan_salle::sauve(deux));
    const std::string avant = testsupport::read_all(fichier());
    // Both questions get the same refusal: round 0 asks to erase the plan, round 1 to replace it
    // by the standard one.
    for (int question = 0; question < 2; ++question) {
      gesplan& e = ouvre<gesplan>();
      reponses = {refus};
      question == 0 ? e.efface_plan() : e.demande_plan_standard();
      EXPECT_TRUE(e.loaded()) << refus;
      EXPECT_EQ(g.texte_travail, "");
      e.unload();
      // The whole file is compared, so a rewrite that kept the count but changed a record would be
      // noticed.
      EXPECT_EQ(testsupport::read_all(fichier()), avant) << refus;
    }
  }
  gesplan& e = ouvre<gesplan>();
  reponses = {"OUI"};
  e.efface_plan();
  EXPECT_FALSE(e.loaded());
  // An accepted answer closes the editor and leaves this text for the code that continues
  // afterwards; a refusal leaves it empty.
  EXPECT_EQ(g.texte_travail, "RETOUR:FPLA");
  EXPECT_FALSE(std::filesystem::exists(fichier()));
  // Erasing removes the file itself. The editor takes a missing file as an empty plan, and saving
  // that creates the file again with a count of 0.
  gesplan& vide = ouvre<gesplan>();
  EXPECT_EQ(vide.nombre_objets(), 0);
  vide.enregistre_et_quitte();
  EXPECT_EQ(entier(enregistrement(1), 102), 0);

  gesplan& s = ouvre<gesplan>();
  reponses = {"OUI"};
  s.demande_plan_standard();
  EXPECT_EQ(g.texte_travail, "RETOUR:FPLA");
  EXPECT_EQ(entier(enregistrement(1), 102), 50);
}

TEST_F(PlanSalle, TheGraphicPlanShowsItsPictureAndOutlines) {
  ASSERT_TRUE(plan_salle::sauve({objet("01", 500), objet("02", 2000)}));
  ASSERT_TRUE(images::image_ressource("Image29").save_jpeg(prog.file("plantable_00.jpg")));
  // The graphic plan needs both the picture in the program folder and this mark in the parameter.
  // The second half of the test blanks the mark alone, and the picture is no longer shown.
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(gesplan2::parametre_plan_graphique, "#G#"));
  gesplan2& e = ouvre<gesplan2>();
  EXPECT_EQ(g.plan_fond, 1);
  EXPECT_TRUE(e.fondplan.visible());
  EXPECT_FALSE(e.fondplan.picture().empty());
  EXPECT_EQ(e.fondplan.left(), 120);
  EXPECT_EQ(e.fondplan.top(), 240);
  EXPECT_EQ(e.nmpp[1].border_style(), 1);
  EXPECT_EQ(e.nmpp[2].border_style(), 1);
  EXPECT_EQ(e.Label15.caption(), "Activé");
  EXPECT_EQ(e.Label15.back_colour(), 12648384);

  ASSERT_TRUE(CAIS_INI::ecrit_parametre(gesplan2::parametre_plan_graphique, " "));
  gesplan2& sans = ouvre<gesplan2>();
  EXPECT_EQ(g.plan_fond, 0);
  EXPECT_FALSE(sans.fondplan.visible());
  EXPECT_EQ(sans.nmpp[1].border_style(), 0);
  EXPECT_EQ(sans.Label15.caption(), "Désactivé");
  EXPECT_EQ(sans.Label15.back_colour(), 12632319);
}

TEST_F(PlanSalle, TheGraphicSwitchSavesTheEditsThenWritesTheChoice) {
  ASSERT_TRUE(plan_salle::sauve({objet("01", 500)}));
  for (const bool confirme : {true, false}) {
    gesplan2& e = ouvre<gesplan2>();
    e.selectionne(1);
    // The move is not saved by hand. Finding it in the file afterwards shows that the switch saves
    // the plan itself, whatever the answer is.
    e.tabb[1].set_left(confirme ? 3000 : 4000);
    host->respond("doubleoui", [confirme](ui::Driver& d) {
      g.msg_texte = confirme ? "OUI" : "";
      d.form().unload();
    });
    e.bascule_plan_graphique();
    EXPECT_FALSE(e.loaded());
    EXPECT_EQ(g.texte_travail, "RETOUR:FPLA");
    // The refusal comes in the second round, when the mark is already stored, so it does more than
    // leave the parameter alone: it blanks it.
    EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(gesplan2::parametre_plan_graphique)), confirme ? "#G#" : "");
    EXPECT_EQ(entier(enregistrement(2), 138), confirme ? 3000 : 4000);
  }
}

// A table number that is no number is told and kept out of the plan, in both editors and on
// each way of typing it; a blank caption is an object that is no table.
TEST_F(PlanSalle, TableNumbersThatAreNoNumberAreRefused) {
  // Leading line breaks only place the caption and are ignored. "1234" is made of digits but is
  // too long, and a sign is not accepted.
  for (const auto& [libelle, bon] : std::initializer_list<std::pair<const char*, bool>>{
           {"12", true}, {"", true}, {"\n\n7", true}, {"AB", false}, {"1234", false}, {"1A", false}, {"-5", false}})
    EXPECT_EQ(plan_salle::numero_table_valide(libelle), bon) << libelle;

  ASSERT_TRUE(plan_salle::sauve({objet("01", 500), objet("02", 2000)}));
  {
    gesplan& e = ouvre<gesplan>();
    messages.clear();
    reponses = {"AB"};
    e.cree_depuis_palette(2);
    EXPECT_EQ(e.nombre_objets(), 2);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1], plan_salle::message_numero_table);
    e.selectionne(1);
    e.charge_detail();
    e.Text1[4].set_text("AB");
    e.applique_detail();
    EXPECT_EQ(e.nmpp[1].caption(), "01");
    // The panel field goes back to the caption of the object, so it does not keep showing a number
    // the plan refused.
    EXPECT_EQ(e.Text1[4].text(), "01");
    EXPECT_EQ(messages.back(), plan_salle::message_numero_table);
    e.unload();
  }
  gesplan2& e = ouvre<gesplan2>();
  e.selectionne(2);
  e.charge_detail();
  messages.clear();
  reponses = {"AB"};
  e.saisit_valeur(4);
  EXPECT_EQ(e.nmpp[2].caption(), "02");
  EXPECT_EQ(messages.back(), plan_salle::message_numero_table);
  e.ouvre_dialogue(false);
  e.clic_forme(4);
  e.Text1.set_text("X1");
  // In the dialog the number is checked when the button is pressed; the refused object is not
  // created.
  e.bt_prog_Click(10);
  EXPECT_EQ(e.nombre_objets(), 2);
  EXPECT_EQ(messages.back(), plan_salle::message_numero_table);
}

TEST_F(PlanSalle, TheGraphicPanelTakesPromptsAndBars) {
  ASSERT_TRUE(plan_salle::sauve({objet("01", 500), objet("02", 2000)}));
  gesplan2& e = ouvre<gesplan2>();
  e.selectionne(1);
  e.charge_detail();
  reponses = {"1234"};
  e.saisit_valeur(0);
  // The entry is cut to three characters, and 123 mm x 56.7 gives the 6974 twips below.
  EXPECT_EQ(e.textb[0].caption(), "123");
  EXPECT_EQ(e.tabb[1].width(), 6974);
  reponses = {"7.5"};
  e.saisit_valeur(0);
  EXPECT_EQ(e.tabb[1].width(), 425);
  // Reloading the panel computes the value from the object: 425 twips show as 7, although 7.5 was
  // typed.
  e.charge_detail();
  EXPECT_EQ(e.textb[0].caption(), "7");
  // A cancelled prompt keeps the value.
  reponses = {"\x1b"};
  e.saisit_valeur(0);
  EXPECT_EQ(e.tabb[1].width(), 425);
  e.HSwid.set_value(1200);
  EXPECT_EQ(e.textb[0].caption(), "21");
  // The bar works in twips but ends on whole millimetres: 1200 shows as 21 mm, which is applied as
  // 1190.
  EXPECT_EQ(e.tabb[1].width(), 1190);
  EXPECT_EQ(e.nmpp[1].width(), 1190);

  // A table number typed for object 2 changes object 2 only.
  e.selectionne(2);
  e.charge_detail();
  reponses = {"12"};
  e.saisit_valeur(4);
  EXPECT_EQ(e.nmpp[2].caption(), "12");
  EXPECT_EQ(e.nmpp[1].caption(), "01");

  // Created with shape 4 while object 2 is selected: object 2 keeps its shape.
  e.ouvre_dialogue(false);
  e.clic_forme(4);
  e.Text1.set_text("14");
  e.bt_prog_Click(10);
  EXPECT_FALSE(e.Frame2.visible());
  ASSERT_EQ(e.nombre_objets(), 3);
  EXPECT_EQ(e.selection(), 3);
  EXPECT_EQ(e.objet(3).forme, 4);
  EXPECT_EQ(e.objet(2).forme, 0);
  EXPECT_EQ(e.nmpp[3].caption(), "14");
  // A later object without a shape click takes the last chosen; a new editor starts at 15.
  e.ouvre_dialogue(true);
  e.clic_forme(7);
  EXPECT_EQ(e.objet(3).forme, 7);
  e.enregistre_et_quitte();
  gesplan2& f = ouvre<gesplan2>();
  // No shape is clicked and no number is typed here, so object 4 takes whatever shape the freshly
  // loaded editor starts with.
  f.bt_prog_Click(9);
  f.bt_prog_Click(10);
  EXPECT_EQ(f.objet(4).forme, 15);
}

TEST_F(PlanSalle, TheFirstRunRouteWritesTheStandardPlanOnlyOverAnEmptyPlan) {
  remplace("quarn6");
  lance("1012");
  EXPECT_EQ(montres, std::vector<std::string>{"quarn6"});
  EXPECT_EQ(entier(enregistrement(1), 102), 50);

  // The first launch leaves its form loaded and the end-of-program state set; both are cleared so
  // that a second launch can run in the same process.
  ui::the<quarn1>().unload();
  fin_programme::reinitialise();
  montres.clear();
  ASSERT_TRUE(plan_salle::sauve({objet("01", 500), objet("02", 2000)}));
  const std::string avant = testsupport::read_all(fichier());
  lance("1012");
  EXPECT_EQ(montres, std::vector<std::string>{"quarn6"});
  // The route still goes on to the same form, but a plan of two objects is enough to keep the file
  // unchanged.
  EXPECT_EQ(testsupport::read_all(fichier()), avant);
}

}  // namespace
