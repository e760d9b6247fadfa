// The CAISSE routines of the start-up, sell_version and the late-closure check, each on its
// own: family quick keys and their repair, held tickets, button pictures, edition.
#include <filesystem>

#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/framework/images.h"
#include "common/integrity/Modclclry.h"
#include "common/stores/Module1.h"
#include "common/startup/CAISSE_demarrage.h"
#include "common/startup/ggpoin.h"
#include "common/startup/sell_version.h"
#include "common/users/CAISSE_images.h"
#include "fixture.h"

namespace {

namespace fs = std::filesystem;
using testsupport::read_all;
using testsupport::write_all;

// Adds opened parameters to the Demarrage fixture, so a test can call a single routine without
// running demarre() first.
class Routines : public Demarrage {
 protected:
  void SetUp() override {
    Demarrage::SetUp();
    // After the base SetUp, which prepares the folders; the tests below write and read parameters
    // straight away.
    CAIS_INI::ouvre_parametres();
  }
  // The family's letter sits in the file's name: 'c' gives w_caic48.wdo. The letters run from a to
  // t, twenty files.
  std::string fichier_touches(char l) { return donnees.file(std::string("w_cai") + l + "48.wdo"); }
};

TEST_F(Routines, FamilyKeyRepairZeroesPricesAndKeepsExistingKeys) {
  // Family "c" holds its 201 records but lost its header: its keys and colours stay.
  enr_article touche;
  touche.reference = "CAFE";
  touche.prix_achat = 9.5;
  // In a key record this field holds the colour: the 7 comes back at offset 222 below.
  touche.no_memo_notes = 7;
  {
    // The block closes the file before the repair opens it by itself.
    recfile::File f(fichier_touches('c'), 256);
    // Record 1 gets a key as well, so the place of the header holds "CAFE" and no #INIT# mark.
    for (long r = 1; r <= 201; ++r) f.write(r, touche.encode());
  }
  ggpoin::repare_touches_famille();

  EXPECT_EQ(param(2017), p20("#OK#03-05-2024"));
  for (char l = 'a'; l <= 't'; ++l) {
    const std::string f = read_all(fichier_touches(l));
    ASSERT_EQ(f.size(), 201u * 256) << l;
    // Fifteen characters are read: six of mark and nine of date, so the last digit of the year
    // falls outside the comparison.
    EXPECT_TRUE(txt::starts_with(recfile::get_text(f, 0, 15), "#INIT#03-05-202")) << l;
    // Record 1 is the header; the keys start at record 2, byte 256, and end with record 201.
    for (long r = 2; r <= 201; ++r) {
      const std::string_view k(f.data() + (r - 1) * 256, 256);
      ASSERT_EQ(recfile::get_f64(k, 55), 0.0) << l << r;
      ASSERT_EQ(recfile::get_i32(k, 222), l == 'c' ? 7 : 0) << l << r;
      ASSERT_EQ(txt::trim(recfile::get_text(k, 0, 15)), l == 'c' ? "CAFE" : "") << l << r;
    }
  }
  // Twenty files went through the repair, yet a single entry is told: files made new do not add to
  // the list.
  EXPECT_EQ(reparations.size(), 1u);

  // A blank key of a new file carries the default colour.
  fs::remove(fichier_touches('d'));
  g.couleur_touches_defaut = 3;
  g.famille_touches = "d";
  ASSERT_TRUE(CAISSE::ouvre_touches_famille());
  // The last record is read to see that the fill reaches the end of the file. Offset 222 is where
  // the repaired files held 7 or 0.
  EXPECT_EQ(recfile::get_i32(CAISSE::fichier_touches_famille().read(201), 222), 3);
  EXPECT_EQ(recfile::get_text(CAISSE::fichier_touches_famille().read(2), 103, 2), "  ");
}

TEST_F(Routines, HeldTicketsAreCountedAndOnlyOldIncompleteOnesDeleted) {
  // Makes a held ticket whose text starts with its number of lines, padded to 512 characters, or
  // an empty file when lignes is "". The date is set back after the write, since writing would
  // renew it.
  auto ticket = [&](const std::string& nom, const std::string& lignes, int minutes) {
    const std::string chemin = donnees.file(nom);
    write_all(chemin, lignes.empty() ? "" : txt::pad_right(lignes, 512));
    fs::last_write_time(chemin, fs::file_time_type::clock::now() - std::chrono::minutes(minutes));
    return chemin;
  };
  // Two tickets have lines (3 and 12) and are counted whatever the case of their names. Empty or
  // "0" ones are incomplete: deleted at 11 minutes, kept at 2, as another post may still be
  // writing them, and left out of the count.
  ticket("T1.wta", "3", 60);
  ticket("t2.WTA", "12", 0);
  const auto vide_ancien = ticket("vide.wta", "", 11);
  const auto zero_ancien = ticket("zero.wta", "0", 11);
  const auto vide_frais = ticket("frais.wta", "", 2);
  CAISSE::verifie_tables_attente();
  EXPECT_EQ(g.texte_travail, "2");
  EXPECT_FALSE(fs::exists(vide_ancien));
  EXPECT_FALSE(fs::exists(zero_ancien));
  EXPECT_TRUE(fs::exists(vide_frais));
  EXPECT_TRUE(vus.empty());

  // Held tables are other files than held tickets, and these do raise a warning. The capital name
  // must count too, hence 3.
  for (const char* t : {"w_at_1.xxx", "w_at_2.xxx", "W_AT_3.XXX"}) write_all(donnees.file(t), "x");
  Module1::ecrit_reglage(CAISSE::cle_adresse_support, "aide@exemple.fr");
  CAISSE::verifie_tables_attente();
  ASSERT_EQ(vus.size(), 1u);
  EXPECT_EQ(vus[0].texte, CAISSE::message_tables_attente(3, "aide@exemple.fr"));
  // The comparison above uses the routine's own message builder; these literal pieces check the
  // builder itself.
  EXPECT_TRUE(txt::starts_with(vus[0].texte, "ATTENTION ! vous avez des 3 table(s) en attente"));
  EXPECT_GT(txt::instr(vus[0].texte, "e-mail à  aide@exemple.fr  pour"), 0);
  // No support address set: the warning says nothing of an e-mail.
  EXPECT_EQ(CAISSE::message_tables_attente(2, "   "),
            "ATTENTION ! vous avez des 2 table(s) en attente, vous devez cloturer les tables dans la journée ou elles "
            "sont ouvertes.");

  // The three table files are still there: programmer mode alone silences the warning.
  g.mode_programmeur = -1;
  vus.clear();
  CAISSE::verifie_tables_attente();
  EXPECT_TRUE(vus.empty());
}

TEST_F(Routines, StartUpRemindsOfHeldTicketsUnlessSwitch166) {
  write_all(donnees.file("a.wta"), txt::pad_right("2", 512));
  ASSERT_TRUE(demarre());
  ASSERT_EQ(vus.size(), 1u);
  EXPECT_TRUE(vus[0].image_clignotante);  // picture 57
  EXPECT_TRUE(txt::starts_with(vus[0].texte, "Attention vous avez des tickets en attente"));

  // The switch is saved before the files are closed, because the second start has to find it on
  // disk. The ticket stays in place, so the silence comes from the switch.
  m_switchi::ecrit_switch(166, 1);
  m_switchi::sauve_switchs();
  demarrage::ferme_fichiers();
  ASSERT_TRUE(demarre());
  EXPECT_TRUE(vus.empty());
}

TEST_F(Routines, ButtonPictureGroupsOfParameter8) {
  pic::Picture p(4, 4, 0x0000FF);
  for (int n = 0; n < 30; ++n) p.save_jpeg(prog.file("ww_bt_000_" + txt::pad_left(std::to_string(n), 2, '0') + ".jpg"));
  images_ressources::vide();
  // Three-character slots, one for ten pictures: "#B#" loads 0 to 9, the blank slot skips 10 to
  // 19, "#D#" loads 20 to 29.
  CAIS_INI::ecrit_parametre(8, "#B#   #D#");
  CAISSE::charge_images_boutons();
  for (int n = 0; n < 30; ++n) EXPECT_EQ(images_ressources::a_image("bt_coul", n), n < 10 || n >= 20) << n;
  EXPECT_EQ(CAISSE::couleur_palette(7), 255);
}

// The logo's parameter names a picture of the data folder: any other name gives no logo.
TEST_F(Routines, DocumentLogoOnlyFromAPictureOfTheDataFolder) {
  // The widths tell the pictures apart: 6 for the good logo, 5 for the decoys, 9 for the one
  // placed before a case.
  pic::Picture(6, 3, 0x00FF00).save_png(donnees.file("flogo.png"));
  fs::create_directory(donnees.file("sous"));
  pic::Picture(5, 5, 0x0000FF).save_png(donnees.file("sous/flogo.png"));
  const fs::path dehors = fs::path(donnees.path()).parent_path() / "lg42.png";
  pic::Picture(5, 5, 0x0000FF).save_png(dehors.string());
  write_all(donnees.file("faux.png"), "pas une image");
  CAIS_INI::ecrit_parametre(2630, "#I#1");
  // Four numbers of five digits: 00570, 00570, 02280, 01140. The third is read back as
  // logo_document[3], slot 0 holding the 1 of parameter 2630.
  CAIS_INI::ecrit_parametre(2632, "00570005700228001140");
  struct Cas {
    std::string nom;
    int largeur;  // 0: no logo
  } cas[] = {{"flogo.png", 6}, {"../lg42.png", 0}, {"sous/flogo.png", 0}, {"sous\\flogo.png", 0},
             {"C:flogo.png", 0}, {"faux.png", 0}, {"absent.png", 0}};
  for (const auto& c : cas) {
    // A logo is already in place, so a width of 0 proves that a refused name clears it rather than
    // leaving the old one.
    images_ressources::place("logof", 0, pic::Picture(9, 9, 0));
    CAIS_INI::ecrit_parametre(2631, c.nom);
    CAISSE::charge_logo_ticket();
    EXPECT_EQ(images_ressources::image("logof").width(), c.largeur) << c.nom;
  }
  fs::remove(dehors);
  // The last case gave no logo, yet the switch and the measures are still loaded.
  EXPECT_EQ(g.logo_document[0], 1);
  EXPECT_EQ(g.logo_document[3], 2280);
}

TEST_F(Routines, EditionRecordAndResellerFiles) {
  // What the record holds, whether the reseller's files are there, then the index and record
  // expected. "#INTY#3" gives index 0 without being rewritten, while "#INTY#0" beside the
  // reseller's files becomes 9. The reseller case stays last: the checks after the loop read what
  // it loaded.
  struct Cas {
    const char* enregistrement;
    bool revendeur;
    int indice;
    const char* apres;
    bool signale = false;  // a record without its mark: copied beside and told before it is set
  } cas[] = {
      {"", false, 0, "#INTY#0"},        {"\x9c\x01zq#INT", false, 0, "#INTY#0", true},
      {"#INTY#3", false, 0, "#INTY#3"}, {"#INTY#5", false, 5, "#INTY#5"},
      {"#INTY#0", true, 9, "#INTY#9"},
  };
  g.chemin_donnees.clear();  // read before the data folder is known: the program folder's file
  const std::string liste = "R42|Caisse Revendeur|Revendeur SA|www.rev.example|cmd|maj|1|2|Texte|75000 Paris";
  for (const auto& c : cas) {
    fs::remove(prog.file("w_impti4.dlx"));
    recfile::File(prog.file("W_Kq4123.WDO"), 20).write(1, c.enregistrement);
    if (c.revendeur) {
      write_all(prog.file("w_impti4.dlx"), "logo");
      ASSERT_TRUE(sell_version::ecrit_textes_revendeur(prog.file("w_impti1.dlx"), liste));
    }
    // A value no case expects, so an index left unset would show.
    g.indice_edition = -1;
    reparations.clear();
    // Taken before the call, which rewrites a damaged record; the copy must hold these bytes.
    const std::string avant = read_all(prog.file("W_Kq4123.WDO"));
    sell_version::charge_marque();
    EXPECT_EQ(g.indice_edition, c.indice) << c.enregistrement;
    ASSERT_EQ(reparations.size(), c.signale ? 1u : 0u) << c.enregistrement;
    if (c.signale) {
      EXPECT_NE(reparations[0].find("W_Kq4123.WDO est endommagé"), std::string::npos) << reparations[0];
      const size_t copie = reparations[0].find("Copie : ");
      ASSERT_NE(copie, std::string::npos) << reparations[0];
      // "Copie : " is 8 characters long, and the path runs up to the next ". ". The space matters:
      // the dot of an extension must not end the path.
      const std::string chemin = reparations[0].substr(copie + 8, reparations[0].find(". ", copie) - copie - 8);
      EXPECT_EQ(read_all(chemin), avant);
    }
    EXPECT_EQ(recfile::get_text(read_all(prog.file("W_Kq4123.WDO")), 0, 20), p20(c.apres)) << c.enregistrement;
  }
  using sell_version::indice_texte;
  EXPECT_EQ(g.numero_revendeur, "R42");
  EXPECT_EQ(g.textes_edition[indice_texte(9, 1)], "Caisse Revendeur");
  // The slots do not follow the list's order: its tenth field lands in slot 3 and its fourth in
  // slot 9.
  EXPECT_EQ(g.textes_edition[indice_texte(9, 3)], "75000 Paris");
  EXPECT_EQ(g.textes_edition[indice_texte(9, 9)], "www.rev.example");
  EXPECT_EQ(g.textes_edition[indice_texte(0, 1)], "Brelun Caisse");
  // Each reseller text record, as written, reads back through its layout to the same bytes.
  const std::string textes = read_all(prog.file("w_impti1.dlx"));
  for (int i = 1; i <= 10; ++i) {
    // The texts are one record in seven, of 80 bytes: i = 1 reads record 7 at byte 480, i = 10
    // record 70 at byte 5520.
    const std::string r = textes.substr((i * 7 - 1) * 80, 80);
    EXPECT_EQ(enr_texte_revendeur::decode(r).encode(), r) << i;
  }
  // The reseller logo became the message picture's file, with its date.
  EXPECT_EQ(read_all(prog.file("kq_img_024.gif")), "logo");
  EXPECT_EQ(fs::last_write_time(prog.file("kq_img_024.gif")), fs::last_write_time(prog.file("w_impti4.dlx")));
}

TEST_F(Routines, LateClosureReminder) {
  // Sales on three days after the last closed day (none recorded: 01-01-2000 counts).
  auto vend = [](const std::vector<std::string>& jours) {
    CAISSE::EcritureJournal e;
    ASSERT_TRUE(e.ok()) << e.erreur();
    for (const auto& j : jours) {
      const long n = e.reserve_ligne();
      enr_journal_ventes l;
      l.date = j;
      l.type = "L";
      e.ecrit_ligne(n, l);
      enr_journal_ventes_ext x;
      x.sceau = "#OK#";
      e.ecrit_complement(n, x);
    }
    ASSERT_TRUE(e.termine());
  };
  // The last closed day is kept in this store, so it is opened before the first check.
  Modclclry::ouvre_magasin_cache();
  // Three lines of one date make a single late day.
  vend({"05-03-2024", "05-03-2024", "05-03-2024"});
  g.clotures_en_retard = 0;
  ui::the<Form1>().verifie_dern_clott();
  EXPECT_EQ(vus_de("infotxt"), 0);  // one late day only
  EXPECT_EQ(g.clotures_en_retard, 0);

  // A second date makes two late days, and the reminder comes, though this older day was written
  // after the newer one.
  vend({"01-03-2024"});
  ui::the<Form1>().verifie_dern_clott();
  ASSERT_EQ(vus_de("infotxt"), 1);
  EXPECT_EQ(vus[0].texte, "998");
  EXPECT_EQ(g.clotures_en_retard, -1);

  // Closed the day before yesterday: no scan at all.
  g.clotures_en_retard = 0;
  vus.clear();
  // The closed day follows a three-character lead. The sales above are still in the journal, so
  // the silence comes from this date.
  Modclclry::ecrit_valeur_cachee(17, 5, 35, "---03-03-2024");
  ui::the<Form1>().verifie_dern_clott();
  EXPECT_TRUE(vus.empty());
}

}  // namespace
