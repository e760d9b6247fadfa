// The label format editor: what a slot shows and what "Valider" stores, the built-in sizes, the
// personal formats with their delete mode, and the two test prints.
#include "till/article_file/gesetic.h"

#include <filesystem>

#include "common/articles/format_etiquettes.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/vouchers/edibons_planche.h"
#include "tests/article_file/etiquettes_fixture.h"

namespace {

namespace fe = format_etiquettes;

class Gesetic : public DossierEtiquettes {
 protected:
  gesetic& f = ui::the<gesetic>();

  // Opens the editor on `slot`, runs `actions` on it, then leaves it open for the caller to
  // close by "Valider" (inside actions) or closes it by Escape-like unload.
  void ouvre(int slot, const std::function<void(gesetic&)>& actions) {
    g.decalage_format_etiquettes = slot;
    host->respond("gesetic", [&](ui::Driver&) {
      actions(f);
      if (f.loaded()) f.unload();
    });
    f.show_modal();
  }
  static std::array<std::string, 10> champs(const gesetic& e) {
    return {e.Combo1.text(), e.Combo2.text(), e.Text1.text(), e.Text2.text(), e.Text3.text(),
            e.Text4.text(),  e.Text5.text(),  e.Text6.text(), e.Text7.text(), e.Text8.text()};
  }
  static std::string parametre(int n) { return CAIS_INI::lit_parametre(n); }
};

TEST_F(Gesetic, NeverValidatedSlotShowsDefaultsAndOnlyValiderWrites) {
  std::array<std::string, 10> vus;
  int tailles = 0;
  std::string premiere, derniere;
  ouvre(0, [&](gesetic& e) {
    vus = champs(e);
    tailles = e.Combo2.list_count();
    premiere = e.Combo2.list(0);
    derniere = e.Combo2.list(tailles - 1);
    e.Text1.set_text("99");  // closed without "Valider": nothing stored
  });
  // Rows and columns are as many default labels as the printable page holds (A4: 5 rows of 14 mm
  // from 37 mm down, 4 columns of 37 mm from 14 mm across), never a sheet that passes the page.
  EXPECT_EQ(vus, (std::array<std::string, 10>{"Arial", "7", "37", "37", "14", "5", "37", "14", "5", "4"}));
  EXPECT_EQ(tailles, 19);
  EXPECT_EQ(premiere, "7.00");
  EXPECT_EQ(derniere, "16.00");
  for (int k = 0; k < 10; ++k) EXPECT_EQ(parametre(1500 + k), std::string(20, ' ')) << k;
}

TEST_F(Gesetic, NeverValidatedSlotFitsTheDefaultLabelsToThePaper) {
  struct Cas {
    const char* papier;
    print::Orientation orientation;
    const char* lignes;
    const char* colonnes;
  } cas[] = {
      {"A5", print::Orientation::portrait, "3", "3"},
      {"A4", print::Orientation::landscape, "3", "6"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.papier);
    ASSERT_TRUE(print::set_pdf_paper(c.papier));
    print::current().set_orientation(c.orientation);
    std::array<std::string, 10> vus;
    ouvre(0, [&](gesetic& e) {
      vus = champs(e);
      e.bt_prog[0].user_click();
    });
    EXPECT_EQ(vus[fe::lignes], c.lignes);
    EXPECT_EQ(vus[fe::colonnes], c.colonnes);
    EXPECT_EQ(fe::planche_slot(0).par_page(), std::stoi(c.lignes) * std::stoi(c.colonnes));
    for (int k = 0; k < 10; ++k) ASSERT_TRUE(CAIS_INI::ecrit_parametre(1500 + k, ""));
  }
  print::current().set_orientation(print::Orientation::portrait);
  ASSERT_TRUE(print::set_pdf_paper("A4"));
}

TEST_F(Gesetic, PresetValidatedOnEachSlot) {
  const std::array<std::string, 10> attendus = {"##Arial", "##5", "##10.7", "##0", "##21.2",
                                                "##0",     "##38.1", "##9.7", "##13", "##5"};
  for (int slot : {0, 30}) {
    SCOPED_TRACE(slot);
    ouvre(slot, [](gesetic& e) {
      e.Command1[0].user_click();
      e.bt_prog[0].user_click();  // Valider closes
    });
    for (int k = 0; k < 10; ++k) EXPECT_EQ(parametre(1500 + slot + k), txt::pad_right(attendus[k], 20)) << k;
  }
  // Slot 30 was written after slot 0: slot 0 keeps its values; both read back.
  EXPECT_EQ(fe::valeur(0, fe::lignes), 13);
  EXPECT_EQ(fe::planche_slot(30).colonnes, 5);

  std::array<std::string, 10> espaces;
  ouvre(0, [&](gesetic& e) {
    e.Command1[4].user_click();
    espaces = champs(e);
  });
  EXPECT_EQ(espaces[fe::lignes], "8");
  EXPECT_EQ(espaces[fe::colonnes], "3");
  EXPECT_EQ(parametre(1508), txt::pad_right("##13", 20));  // closed without "Valider"
}

// The card prints of a new folder take the 10-card preset; a validated format is theirs, even
// one without rows.
TEST_F(Gesetic, CardsOfANewFolderTakeTheTenCardPreset) {
  const fe::Planche neuve = fe::planche_cartes(0);
  EXPECT_DOUBLE_EQ(neuve.largeur, 85 * fe::twips_par_mm);
  EXPECT_DOUBLE_EQ(neuve.hauteur, 54 * fe::twips_par_mm);
  EXPECT_DOUBLE_EQ(neuve.gauche, 14 * fe::twips_par_mm);
  EXPECT_EQ(neuve.lignes, 5);
  EXPECT_EQ(neuve.colonnes, 2);
  EXPECT_EQ(fe::planche_slot(0).par_page(), 0) << "the other label prints keep their own reading";
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(1508, "##0"));
  EXPECT_EQ(fe::planche_cartes(0).lignes, 0);
}

// Each document keeps its own format: 21 labels chosen for the articles and the addresses leave
// the cards on theirs, which their own editing slot changes.
TEST_F(Gesetic, CardsKeepTheirOwnFormatWhateverTheOtherLabelsChose) {
  const std::array<std::string, 10> vingt_et_une = {"Arial", "9", "14", "", "38.1", "", "63.5", "7", "7", "3"};
  for (int slot : {fe::slot_articles, fe::slot_adresses}) ASSERT_TRUE(fe::ecrit(slot, vingt_et_une, false));
  for (int slot : {fe::slot_articles, fe::slot_adresses}) {
    g.decalage_format_etiquettes = slot;  // the editor last opened for another document
    const fe::Planche cartes = edibons_planche::planche_courante();
    EXPECT_EQ(cartes.par_page(), 10) << slot;
    EXPECT_DOUBLE_EQ(cartes.largeur, 85 * fe::twips_par_mm) << slot;
    EXPECT_DOUBLE_EQ(cartes.hauteur, 54 * fe::twips_par_mm) << slot;
  }
  ouvre(fe::slot_cartes, [](gesetic& e) {
    e.Command1[0].user_click();
    e.bt_prog[0].user_click();
  });
  EXPECT_EQ(edibons_planche::planche_courante().par_page(), 65);
  EXPECT_EQ(fe::planche_slot(fe::slot_articles).par_page(), 21);
  EXPECT_EQ(fe::planche_slot(fe::slot_adresses).par_page(), 21);
}

TEST_F(Gesetic, LandscapeMarkAndRollSizes) {
  ouvre(0, [](gesetic& e) {
    e.Combo2.set_text("9");
    e.Check1.set_value(ui::vbChecked);
    e.bt_prog[0].user_click();
  });
  EXPECT_EQ(parametre(1501), "##9" + std::string(6, ' ') + "|P|" + std::string(8, ' '));

  std::array<std::string, 10> avant, entree0, rouleau;
  int coche = 0;
  ouvre(0, [&](gesetic& e) {
    coche = e.Check1.value();
    e.Text2.set_text("3");
    avant = champs(e);
    e.Combo3.set_list_index(0);
    entree0 = champs(e);
    e.Combo3.set_list_index(7);
    rouleau = champs(e);
  });
  EXPECT_EQ(coche, ui::vbChecked);
  EXPECT_EQ(avant[fe::taille], "9");
  EXPECT_EQ(entree0, avant);
  EXPECT_EQ(rouleau, (std::array<std::string, 10>{"Arial", "9", "5", "0", "39", "0", "54", "2", "1", "1"}));
}

TEST_F(Gesetic, PersonalFormatsSaveLoadAndDelete) {
  testsupport::write_all(programme.file("savetiq.txt"), "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\nCourier\r\n");
  std::vector<std::string> liste;
  std::array<std::string, 10> charges, remis, sans_fichier;
  int pointeur = -1, pointeur_apres = -1;
  repond({"Planche A4", "", "non", "oui"});
  ouvre(0, [&](gesetic& e) {
    e.Command1[0].user_click();
    e.bt_prog[5].user_click();  // Copie
    for (int i = 0; i < e.List1.list_count(); ++i) liste.push_back(e.List1.list(i));
    e.Combo3.set_list_index(7);
    e.List1.set_list_index(0);
    e.List1.on_dbl_click();
    charges = champs(e);

    e.bt_prog[4].user_click();  // Effacer: delete mode, "savetiq.txt" loaded
    pointeur = e.mouse_pointer();
    remis = champs(e);
    e.List1.set_list_index(0);
    e.List1.on_dbl_click();  // "non": kept, the mode ends
    pointeur_apres = e.mouse_pointer();
    e.bt_prog[4].user_click();
    e.List1.set_list_index(0);
    e.List1.on_dbl_click();  // "oui": deleted
    liste.push_back(std::to_string(e.List1.list_count()));
    std::filesystem::remove(programme.file("savetiq.txt"));
    e.bt_prog[4].user_click();
    sans_fichier = champs(e);
  });
  EXPECT_FALSE(std::filesystem::exists(donnees.file("Planche_a4.we9")));  // deleted at the end
  ASSERT_EQ(messages.size(), 4u);
  EXPECT_EQ(messages[0], "Entrez un nom pour ce format ?|Format_perso");
  EXPECT_EQ(messages[1], "Configuration sauvegardée !");
  EXPECT_EQ(messages[2], "ON|Confirmez l'effacement du format planche_a4 ?");
  EXPECT_EQ(liste, (std::vector<std::string>{"planche_a4", "0"}));
  // The ten fields of the preset come back, not the roll chosen in between.
  EXPECT_EQ(charges, (std::array<std::string, 10>{"Arial", "5", "10.7", "0", "21.2", "0", "38.1", "9.7", "13", "5"}));
  EXPECT_EQ(pointeur, 14);
  EXPECT_EQ(pointeur_apres, ui::vbDefault);
  EXPECT_EQ(remis, (std::array<std::string, 10>{"Courier", "9", "1", "2", "3", "4", "5", "6", "7", "8"}));
  EXPECT_EQ(sans_fichier, (std::array<std::string, 10>{}));
  for (int k = 0; k < 10; ++k) EXPECT_EQ(parametre(1500 + k), std::string(20, ' '));
}

TEST_F(Gesetic, CopyFileLayout) {
  repond({"Planche A4", ""});
  ouvre(0, [](gesetic& e) {
    e.Command1[0].user_click();
    e.bt_prog[5].user_click();
  });
  EXPECT_EQ(testsupport::read_all(donnees.file("Planche_a4.we9")),
            "10.7\r\n0\r\n21.2\r\n0\r\n38.1\r\n9.7\r\n13\r\n5\r\n5\r\nArial\r\n");
}

TEST_F(Gesetic, TestPrints) {
  ouvre(0, [](gesetic& e) {
    e.Command1[0].user_click();
    e.bt_prog[1].user_click();  // Imprimer: the outlines on one page
  });
  const auto cadres = dessins(print::Drawn::Kind::box);
  ASSERT_EQ(cadres.size(), 65u);
  EXPECT_NEAR(cadres[0].x1, 9.7 * 56.7, 1e-6);
  EXPECT_NEAR(cadres[0].y1, 10.7 * 56.7, 1e-6);
  EXPECT_NEAR(cadres[64].x2, (9.7 + 5 * 38.1) * 56.7, 1e-6);
  EXPECT_NEAR(cadres[64].y2, (10.7 + 13 * 21.2) * 56.7, 1e-6);
  EXPECT_EQ(cadres[64].page, 1);

  for (bool paysage : {false, true}) {
    print::current().set_recording(true);
    print::Orientation pendant = print::Orientation::portrait;
    ouvre(0, [&](gesetic& e) {
      e.Command1[0].user_click();
      e.Check1.set_value(paysage ? ui::vbChecked : ui::vbUnchecked);
      e.bt_prog[2].user_click();  // Edition
    });
    const auto textes = dessins(print::Drawn::Kind::text);
    ASSERT_EQ(textes.size(), 65u);
    EXPECT_EQ(textes[6].text, paysage ? "Paysage 38 x 21" : "Portrait 38 x 21");
    EXPECT_NEAR(textes[6].x1, (9.7 + 38.1) * 56.7 + 30, 1e-6);  // row 2, column 2
    EXPECT_NEAR(textes[6].y1, (10.7 + 21.2) * 56.7 + 30, 1e-6);
    pendant = textes[6].orientation;
    EXPECT_EQ(pendant, paysage ? print::Orientation::landscape : print::Orientation::portrait);
    EXPECT_EQ(print::current().orientation(), print::Orientation::portrait);
  }
}

}  // namespace
