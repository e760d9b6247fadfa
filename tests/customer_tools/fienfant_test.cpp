// The tracking-list screen over a fresh data folder: the striped grid of a customer's lines,
// lines created, filled, cut, deleted, the type rules of the fields and the date chooser, the
// zone set-up and its saving, and a customer position 0 refused.
#include "till/customer_tools/fienfant.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAIS_INI_fichiers.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/journal_records.h"
#include "common/datafiles/listes_enfants.h"
#include "common/peripherals/icc.h"
#include "common/stores/CAIS_INI.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"
#include "tests/support/images.h"

namespace {

// Record length in bytes of the lists file, used to cut single records out of its raw contents.
constexpr int kEnrFienfant = 384;

using testsupport::meme_image;

// Fixture giving each test its own data folder with six customers, a fixed clock and a scripted
// message box. Checks read both the form and the raw file, so a test sees what was really saved.
// Unless a test changes it, the screen opens on customer 5 and list 2.
class Fienfant : public ::testing::Test {
 protected:
  void SetUp() override {
    g = Globals{};
    g.chemin_donnees = donnees.path();
    g.chemin_programme = donnees.path();
    g.format_montant = "0.00";
    dates::set_clock([] { return dates::DateTime{{2026, 12, 17}, 10, 0, 0}; });
    // Closed first so that the parameters are opened again in the folder just set.
    CAIS_INI::ferme_parametres();
    ASSERT_TRUE(CAIS_INI::ouvre_parametres());
    GES_CLI::fichier_clients().close();
    {
      // The block ends the life of this file object before a screen opens the same file.
      recfile::File f(donnees.file("W_CAI038.WDO"), enr_fiche::size);
      enr_fiche tete;
      tete.nb_fiches = 6;
      ASSERT_TRUE(tete.write(f, 1));
      for (int n = 1; n <= 6; ++n) {
        enr_fiche c;
        c.code = txt::zeros(n, 4);
        // Leading and inner blanks are there on purpose: the title must drop the first ones and
        // keep the others, "Martin   Julie 5".
        c.nom = "  Martin   Julie " + std::to_string(n);
        ASSERT_TRUE(c.write(f, n + 1));
      }
    }
    // The message box: each showing takes the next answer (button clicked, text typed first).
    host->respond("form97", [this](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      // With no scripted answer left, the box is accepted: button 1 for a plain notice, button 6
      // for a question. A test needs to queue answers only to refuse or to type a text.
      Reponse r = reponses.empty() ? Reponse{g.msg_reponse == 0 ? 1 : 6, ""} : reponses.front();
      if (!reponses.empty()) reponses.pop_front();
      if (!r.texte.empty()) d.control("Text2").set_text(r.texte);
      d.click("bt_prog", r.bouton);
    }, -1);
    g.nb_clients = 5;
    g.numero_liste = 2;
  }
  void TearDown() override {
    // The form goes first, while the files it works on are still open.
    ui::the<fienfant>().unload();
    GES_CLI::fichier_clients().close();
    CAIS_INI::ferme_parametres();
    dates::set_clock(nullptr);
  }

  // Zone templates of list 2 written straight into their slots.
  void zones(const std::vector<listes_enfants::Zone>& z) { ASSERT_TRUE(listes_enfants::enregistre_modeles(2, z)); }
  // Shows the screen; `pilote` drives it and must close it.
  void ouvre(const std::function<void(fienfant&, ui::Driver&)>& pilote) {
    host->respond("fienfant", [&](ui::Driver& d) { pilote(ui::the<fienfant>(), d); });
    ui::the<fienfant>().show_modal();
    // A responder still pending would mean the screen never opened and that none of the checks in
    // `pilote` ran.
    EXPECT_EQ(host->pending_responders("fienfant"), 0);
  }
  // Read again from disk at each call, so a check made while the screen is open sees what has been
  // written so far.
  std::string fichier() const { return testsupport::read_all(donnees.file("wenfo77d.wdo")); }
  // Records count from 1: record 101 starts at byte 100 × 384 = 38400.
  std::string enr(long n) const { return fichier().substr(static_cast<size_t>(n - 1) * kEnrFienfant, kEnrFienfant); }
  // Number of the customer's first line, from which the others are chained; 0 means there are
  // none.
  int32_t premiere_ligne(int client) const { return GES_CLI::lit_fiche_client(client).rang_listes; }

  struct Reponse {
    int bouton;  // 1 Valider (notice), 6 Valider/Oui, 4 Annuler (confirmation), 5 Annuler (input)
    std::string texte;
  };
  testsupport::TempDir donnees;
  ui::HeadlessScope host;
  std::vector<std::string> messages;
  std::deque<Reponse> reponses;
};

TEST_F(Fienfant, LinesAreCreatedFilledAndDeleted) {
  // Width, type, alignment, font size, name and choices of each zone. The size of 4 is below the
  // smallest accepted and is there to test the fallback to 12 points.
  zones({{3000, 'T', 'G', 9, "Prénom", {"Fille", "Garcon"}},
         {2000, 'T', 'G', 4, "Remarque", {}},
         {2000, 'C', 'D', 14, "Age", {}}});
  ouvre([&](fienfant& f, ui::Driver& d) {
    EXPECT_EQ(d.caption("Label15"), "Martin   Julie 5");
    ASSERT_EQ(f.g1.rows(), 18);
    EXPECT_EQ(f.g1.text_matrix(0, 0), "Prénom");
    EXPECT_EQ(f.g1.text_matrix(0, 2), "Age");
    EXPECT_EQ(f.g1.col_width(0), 3000);
    // The last column ignores its own 2000 and takes what the first two, 3000 + 2000, leave of the
    // grid less 280.
    EXPECT_EQ(f.g1.col_width(2), f.g1.width() - 280 - 5000);
    EXPECT_FALSE(d.visible("Frame3"));

    d.click("bt_prog", 2);  // Créer
    EXPECT_EQ(premiere_ligne(5), 1);
    // Column 9 holds the line number. While it is being filled in, the new line stands in the last
    // row; after "Valider" it is found in row 1.
    EXPECT_EQ(f.g1.text_matrix(17, 9), "1");
    EXPECT_TRUE(d.visible("Frame3"));
    EXPECT_EQ(f.Combo3[0].list_count(), 2);
    // Three zones are defined, so the fourth field must stay hidden.
    EXPECT_FALSE(d.visible("Combo3", 3));
    d.control("Combo3", 0).set_text("Fille");
    d.control("Combo3", 2).set_text("12");
    d.click("bt_prog", 3);  // Valider
    // Line n is stored in record 100 + n. A field left empty is not written, and the number in
    // front of each value keeps "12" attached to zone 3.
    EXPECT_EQ(txt::trim(enr(101).substr(0, 332)), "|01:Fille|03:12");
    EXPECT_FALSE(d.visible("Frame3"));
    EXPECT_EQ(f.g1.text_matrix(1, 0), "Fille");
    EXPECT_EQ(f.g1.text_matrix(1, 2), "12");
    EXPECT_EQ(f.g1.cell_font(1, 2)->size, 14);

    // A second line, too long: told, and its first 332 characters kept.
    d.click("bt_prog", 2);
    EXPECT_EQ(recfile::get_i32(enr(101), 348), 2);
    // With its "|02:" prefix this makes 334 characters, two more than the record's text holds, so
    // 328 of the 330 are kept.
    d.control("Combo3", 1).set_text(std::string(330, 'x'));
    d.click("bt_prog", 3);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0],
              "Il y a trop de données sur cette lignes certaines données ne pourront pas être enregistrées (Max 300 "
              "caractères au total par ligne)");
    EXPECT_EQ(enr(102).substr(0, 332), "|02:" + std::string(328, 'x'));
    EXPECT_EQ(f.g1.cell_font(2, 1)->size, 12);  // a size under 6 is drawn at 12 points

    // Effacer declined leaves the line, confirmed marks it deleted and takes it off the grid.
    d.click_cell("g1", 1, 1);
    EXPECT_EQ(d.text("Combo3", 0), "Fille");
    // Only the refusal is scripted; the second click on "Effacer" finds the queue empty and gets
    // the default yes.
    reponses = {{4, ""}};
    d.click("bt_prog", 5);
    EXPECT_TRUE(d.visible("Frame3"));
    EXPECT_EQ(txt::trim(enr(101).substr(356, 27)), "");
    d.click("bt_prog", 5);
    EXPECT_EQ(messages.back(), "Confirmez l'annulation de cette ligne ?");
    // The record stays in the file with a deletion mark in its seal, and the second line moves up
    // to row 1 of the grid.
    EXPECT_EQ(txt::trim(enr(101).substr(356, 27)), "(NUL)");
    EXPECT_EQ(f.g1.text_matrix(1, 9), "2");
    EXPECT_EQ(txt::trim(f.g1.text_matrix(2, 9)), "");

    // Créer then Annuler leaves an empty line; a click on an empty row opens nothing.
    d.click("bt_prog", 2);
    d.click("bt_prog", 4);
    EXPECT_EQ(f.g1.text_matrix(2, 9), "3");
    d.click_cell("g1", 5, 0);
    EXPECT_FALSE(d.visible("Frame3"));
    d.click("bt_prog", 0);
  });
  // The counter covers each line ever created: the deleted one and the one left empty are both
  // included.
  EXPECT_EQ(recfile::get_i32(enr(1), 352), 3);
}

TEST_F(Fienfant, RowsAreStripedAndOtherListsAndDeletedLinesLeftOut) {
  // The grid has at least 18 rows; beyond that it needs a heading, the lines and one spare row. So
  // 16 lines still fit in 18 rows, and 17 need 19.
  const struct {
    int lignes, rangs;
  } cas[] = {{0, 18}, {16, 18}, {17, 19}, {30, 32}};
  // If the two stripe pictures were equal, the check on alternating rows would pass whatever was
  // drawn.
  ASSERT_FALSE(meme_image(ressources().lisbar[3].picture(), ressources().lisbar[4].picture()));
  int donnees_creees = 0;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.lignes);
    // Gives customers 1, 2, 3 and 1 again. The reuse does no harm because the first case adds no
    // line to customer 1.
    g.nb_clients = 1 + c.lignes % 5;
    for (int i = 0; i < c.lignes; ++i) {
      ASSERT_GT(listes_enfants::cree_ligne(g.nb_clients, 2), 0);
      // Between them, a line of another list and a deleted line.
      ASSERT_GT(listes_enfants::cree_ligne(g.nb_clients, 1), 0);
      const int32_t supprimee = listes_enfants::cree_ligne(g.nb_clients, 2);
      ASSERT_TRUE(listes_enfants::supprime_ligne(supprimee));
      donnees_creees += 3;
    }
    ouvre([&](fienfant& f, ui::Driver& d) {
      EXPECT_EQ(f.g1.rows(), c.rangs);
      for (int r = 1; r < f.g1.rows(); ++r) {
        // A filled column 9 marks a real line, so it must be empty exactly from the row after the
        // last line.
        EXPECT_EQ(txt::trim(f.g1.text_matrix(r, 9)).empty(), r > c.lignes) << r;
        const pic::Picture* p = f.g1.cell_picture(r, 0);
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(meme_image(*p, ressources().lisbar[r % 2 == 0 ? 3 : 4].picture())) << r;
        EXPECT_EQ(f.g1.cell_picture_alignment(r, 2), ui::flexAlignLeftBottom);
      }
      d.click("bt_prog", 0);
    });
  }
  // Three records were created per displayed line, 3 × (16 + 17 + 30) = 189, and those of the
  // other list and the deleted ones count too.
  EXPECT_EQ(recfile::get_i32(enr(1), 352), donnees_creees);
}

TEST_F(Fienfant, LeavingAFieldAppliesItsTypeAndTheDateChooserReplacesOnlyAChosenDay) {
  zones({{2000, 'M', 'G', 9, "Nom", {}},
         {2000, 'C', 'G', 9, "Nombre", {}},
         {2000, 'N', 'G', 9, "Montant", {}},
         {9000, 'D', 'G', 9, "Date", {}},
         {2000, 'T', 'G', 9, "Note", {}}});
  // M puts the text in capitals, C rounds to a whole number, with point or comma accepted and 12,5
  // going up to 13, and N formats with two decimals. Input that is no number becomes zero, while a
  // D field keeps text that is no date. The "|" is replaced because it separates the fields in the
  // stored line.
  const struct {
    int zone;
    const char* tape;
    const char* apres;
  } cas[] = {
      {0, " dupont é ", "DUPONT É"}, {1, "12.7", "13"},     {1, "12,5", "13"}, {1, "", "0"},
      {2, "3,456", "3.46"},          {2, "abc", "0.00"},    {3, "demain", "demain"},
      {4, " a|b ", "a/b"},
  };
  ouvre([&](fienfant& f, ui::Driver& d) {
    d.click("bt_prog", 2);
    for (const auto& c : cas) {
      SCOPED_TRACE(c.tape);
      d.focus("Combo3", c.zone);
      d.control("Combo3", c.zone).set_text(c.tape);
      // The rule is applied when the field loses the focus, so the focus must go to a different
      // field; field 0 therefore moves to 1.
      d.focus("Combo3", c.zone == 0 ? 1 : 0);
      EXPECT_EQ(d.text("Combo3", c.zone), c.apres);
    }
    // The chooser's picture goes with date fields: absent beside the amount, present beside the
    // date.
    EXPECT_FALSE(d.visible("Image2", 2));
    ASSERT_TRUE(d.visible("Image2", 3));
    EXPECT_EQ(f.Combo3[3].width(), 7725);
    // The first pass returns no date. The second pass is offered "demain" again, which proves that
    // the field was left alone.
    for (const char* jour : {"", "24-12-2026"}) {
      host->respond("ch_date", [&](ui::Driver& dd) {
        EXPECT_EQ(g.date_proposee, "demain");
        g.texte_travail = jour;
        dd.form().unload();
      });
      d.click("Image2", 3);
    }
    EXPECT_EQ(d.text("Combo3", 3), "24-12-2026");
    d.click("bt_prog", 0);
  });
}

TEST_F(Fienfant, ACustomerAtPositionZeroIsRefused) {
  g.nb_clients = 0;
  ui::the<fienfant>().show_modal();
  EXPECT_EQ(messages, std::vector<std::string>{"Aucun client sélectionné !"});
  EXPECT_FALSE(ui::the<fienfant>().loaded());
  EXPECT_EQ(GES_CLI::lit_fiche_client(1).rang_listes, 0);
  // Customer n is in record n + 1, so position 0 would point at the head of the file; it must not
  // have received a link.
  EXPECT_EQ(recfile::get_i32(GES_CLI::fichier_clients().read(1), 282), 0);
}

TEST_F(Fienfant, SetUpChangesTheZonesAndSavesThemWithFin) {
  // Opening creates the file if needed, so that the snapshot taken next is that of a file with no
  // saved zones.
  ASSERT_TRUE(CAIS_INI::ouvre_zones_enfants());
  const std::string vierge = fichier();
  ouvre([&](fienfant& f, ui::Driver& d) {
    ASSERT_EQ(f.g1.text_matrix(0, 0), "Date");
    EXPECT_EQ(f.g1.text_matrix(0, 1), "Commentaire");
    d.click("bt_prog", 1);  // Outils
    EXPECT_TRUE(d.visible("Frame1"));
    EXPECT_EQ(f.g2.text_matrix(2, 0), "Texte");
    EXPECT_EQ(f.g2.text_matrix(3, 0), "Gauche");
    EXPECT_EQ(f.g2.text_matrix(5, 0), "09");
    // Entering the set-up must not write anything: the defaults stay in memory until "Fin".
    EXPECT_EQ(fichier(), vierge);

    d.click("bt_prog", 8);  // two zones left: nothing, not even a question
    EXPECT_TRUE(messages.empty());
    d.click("bt_prog", 9);  // a third zone takes 1500 twips from zone 1
    EXPECT_EQ(d.caption("Label2"), "3");
    // Zone 1 goes from 2000 to 500, so the total width does not change.
    EXPECT_EQ(txt::left(g.zones_enfants[0], 5), "00500");
    EXPECT_EQ(g.zones_enfants[2], listes_enfants::modele_nouvelle_zone());
    EXPECT_EQ(txt::trim(g.zones_enfants[2]), "01500:T:G:XXXXXXXX:(Nouveau)");
    // Brings the zones from three to the maximum of eight; the click after the loop is the one
    // refused.
    for (int i = 0; i < 5; ++i) d.click("bt_prog", 9);
    d.click("bt_prog", 9);  // a ninth zone: refused
    EXPECT_EQ(g.zones_enfants.size(), 8u);
    // Each removal asks for confirmation, and five of them bring the eight zones back to three.
    reponses = {{6, ""}, {6, ""}, {6, ""}, {6, ""}, {6, ""}};
    for (int i = 0; i < 5; ++i) d.click("bt_prog", 8);
    EXPECT_EQ(g.zones_enfants.size(), 3u);

    // Zone 2's detail: widths by steps, a blank name refused, choices typed and one cancelled.
    d.click_cell("g2", 1, 1);
    EXPECT_TRUE(d.visible("Frame2"));
    EXPECT_EQ(d.caption("Label13"), "00500");  // the fourth zone took 1500 from it
    // A big step is 500, but a width never goes below 200: from 500 the first click stops at 200
    // and the second changes nothing.
    d.click("Label14", 1);                     // "--"
    EXPECT_EQ(d.caption("Label13"), "00200");
    d.click("Label14", 1);
    EXPECT_EQ(d.caption("Label13"), "00200");
    EXPECT_EQ(txt::left(g.zones_enfants[1], 5), "00200");
    // The three zones share 14855 twips. Zone 2 grows from 200 by 27 steps of 500 to 13700,
    // leaving 655 for zone 3; one more step would take zone 3 below the minimum, so the remaining
    // clicks do nothing.
    for (int i = 0; i < 40; ++i) d.click("Label14", 3);  // "++" stops before zone 3 drops under 200
    EXPECT_GE(f.g2.col_width(2), listes_enfants::largeur_min);
    EXPECT_LT(f.g2.col_width(2), listes_enfants::largeur_min + 500);
    // 23 steps of 500 bring 13700 down to 2200, and two small steps of 100 end at 2000.
    for (int i = 0; i < 23; ++i) d.click("Label14", 1);
    for (int i = 0; i < 2; ++i) d.click("Label14", 0);
    EXPECT_EQ(d.caption("Label13"), "02000");
    // Three choices are typed, then the third row is clicked again and cancelled. The "|" in
    // "Gar|con" becomes "/" because it separates the choices in the stored text.
    reponses = {{6, "Fille"}, {6, "Gar|con"}, {6, "Autre"}, {5, ""}};
    for (int r = 0; r < 4; ++r) d.click_cell("g3", r < 3 ? r : 2, 0);
    EXPECT_EQ(f.g3.text_matrix(2, 0), "");  // "Annuler" empties the choice
    f.Combo1.pick(5);                         // L - Liste
    // A name made of blanks counts as empty: the detail stays open until a real one is given.
    d.control("Text1").set_text("  ");
    d.click("bt_prog", 6);
    EXPECT_EQ(messages.back(), "Entrez le nom de la colonne !");
    EXPECT_TRUE(d.visible("Frame2"));
    d.control("Text1").set_text("Sexe");
    d.click("bt_prog", 6);
    EXPECT_FALSE(d.visible("Frame2"));
    EXPECT_EQ(f.g2.text_matrix(2, 1), "Liste");
    EXPECT_EQ(f.g2.text_matrix(4, 1), "Fille|Gar/con|");

    d.click("bt_prog", 7);  // Fin: saved, back on the data view of the new zones
    EXPECT_FALSE(d.visible("Frame1"));
    EXPECT_EQ(f.g1.text_matrix(0, 1), "Sexe");
    EXPECT_EQ(f.g1.text_matrix(0, 2), "(Nouveau)");
    d.click("bt_prog", 0);
  });
  // The zones of list 2 start at record 31 and those of list 3 at record 41. Width, type,
  // alignment and size come first, then the name from the 19th character on.
  EXPECT_EQ(txt::left(enr(31), 23), "00500:T:G:09XXXXXX:Date");
  EXPECT_EQ(txt::left(enr(32), 23), "02000:L:G:09XXXXXX:Sexe");
  EXPECT_EQ(enr(32).substr(99, 15), "Fille|Gar/con| ");
  // The seal repeats the zone's name; an empty seal marks a slot as unused, as checked for record
  // 34 below.
  EXPECT_EQ(txt::trim(enr(32).substr(356, 27)), "Sexe");
  EXPECT_EQ(txt::trim(enr(33).substr(356, 27)), "(Nouveau)");
  // 14855 less 500 and 2000 leaves 12355.
  EXPECT_EQ(txt::left(enr(33), 19), "12355:T:G:00XXXXXX:");  // the last zone saves the rest of the width
  EXPECT_EQ(txt::trim(enr(34).substr(356, 27)), "");
}

TEST_F(Fienfant, SetUpModeOpensOnTheSetUpAndFinSavesAndCloses) {
  // This value makes the form open directly on the set-up, and "Fin" then closes it, where it
  // otherwise returns to the data view.
  g.titre_dialogue = "#MODSPROG#";
  g.nb_clients = 1;
  // Used slots 1 and 3 load as zones 1 and 2 and are saved back to slots 1 and 2.
  {
    // Lets the program create the file before the two slots are written directly into it.
    CAIS_INI::ouvre_zones_enfants();
    recfile::File f(donnees.file("wenfo77d.wdo"), kEnrFienfant);
    // Slot 2 is left empty on purpose, to show that loading skips the gap.
    for (long n : {31L, 33L}) {
      enr_journal_ventes_ext r;
      r.texte = listes_enfants::ecrit_modele({3000, 'T', 'G', 9, n == 31 ? "Un" : "Trois", {}});
      r.sceau = n == 31 ? "Un" : "Trois";
      ASSERT_TRUE(r.write(f, n));
    }
  }
  ouvre([&](fienfant& f, ui::Driver& d) {
    EXPECT_TRUE(d.visible("Frame1"));
    EXPECT_EQ(d.caption("Label15"), "Martin   Julie 1");
    EXPECT_EQ(f.g2.text_matrix(1, 1), "Trois");
    d.click("bt_prog", 7);
  });
  EXPECT_FALSE(ui::the<fienfant>().loaded());
  EXPECT_EQ(txt::trim(enr(31).substr(356, 27)), "Un");
  EXPECT_EQ(txt::trim(enr(32).substr(356, 27)), "Trois");
  // The zones moved up when saved, so the slot "Trois" came from must be cleared, or it would load
  // a second time.
  EXPECT_EQ(txt::trim(enr(33).substr(356, 27)), "");
  EXPECT_EQ(fichier().size(), 101u * kEnrFienfant);  // no line written

  // A list on its two defaults is written by the first "Fin", unchanged.
  g.numero_liste = 3;
  // The set-up mode is still on, so "Fin" also closes the form here.
  ouvre([&](fienfant&, ui::Driver& d) { d.click("bt_prog", 7); });
  EXPECT_EQ(txt::left(enr(41), 23), "02000:T:G:09XXXXXX:Date");
  EXPECT_EQ(txt::trim(enr(41).substr(356, 27)), "Date");
  // The last zone gets the remaining width: 14855 less the 2000 of "Date".
  EXPECT_EQ(txt::left(enr(42), 30), "12855:T:G:09XXXXXX:Commentaire");
  EXPECT_EQ(txt::trim(enr(42).substr(356, 27)), "Commentaire");
}

}  // namespace
