// The parameter lists: the file's bytes (first entry, seeded reason lists, deleted entries), the
// list editor on a grid list and on a plain list, and the list and export of the purge copies.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/journal_records.h"
#include "common/framework/form97.h"
#include "common/maintenance/W_PARADI.h"
#include "platform/ui/headless.h"
#include "platform/ui/pointers.h"
#include "tests/support/tempdir.h"
#include "till/maintenance/paradi.h"

namespace {

using Geste = std::function<void(paradi&, ui::Driver&)>;

class ListesParametres : public ::testing::Test {
 protected:
  testsupport::TempDir dossier;
  ui::HeadlessScope host;
  std::vector<std::string> messages;
  std::deque<std::function<void(ui::Driver&)>> reponses;

  void SetUp() override {
    g = Globals{};
    g.chemin_programme = dossier.path();
    g.chemin_donnees = dossier.path();
    host->respond("form97", [this](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      if (reponses.empty()) return d.key(ui::vbKeyReturn), void();
      const auto r = reponses.front();
      reponses.pop_front();
      r(d);
    }, -1);
  }
  void TearDown() override {
    W_PARADI::fichier_listes_parametres().close();
    CAISSE::fichier_journal().close();
    ui::set_screen_pointer(ui::vbDefault);
    paradi::exporte_historique = nullptr;
  }

  std::string octets() const {
    std::ifstream in(dossier.file(W_PARADI::nom_listes_parametres), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static void ajoute(int32_t liste, const std::vector<std::string>& textes) {
    ASSERT_TRUE(W_PARADI::ouvre_listes_parametres());
    for (const std::string& t : textes) ASSERT_GT(W_PARADI::ajoute_entree(liste, t), 0);
  }
  // Shows the editor on list `liste` with the value `valeur` held, runs `geste`; the answer.
  std::string edite(int32_t liste, const std::string& valeur, const Geste& geste, const std::string& titre = "Taille") {
    g.type_liste = liste;
    g.titre_dialogue = titre;
    g.aide_liste = "Choisissez";
    g.cle_recherche_liste = "001:030:" + txt::pad_right(valeur, 30);
    g.texte_travail = "avant";
    host->respond("paradi", [&](ui::Driver& d) { geste(ui::the<paradi>(), d); });
    ui::the<paradi>().show_modal();
    EXPECT_EQ(host->pending_responders("paradi"), 0);
    return g.texte_travail;
  }
  // Answers of the message box.
  static std::function<void(ui::Driver&)> saisit(const std::string& texte) {
    return [texte](ui::Driver& d) {
      d.control("Text2").set_text(texte);
      d.key(ui::vbKeyReturn);
    };
  }
  static std::function<void(ui::Driver&)> oui() { return [](ui::Driver& d) { d.click("bt_prog", 6); }; }
  static std::function<void(ui::Driver&)> non() { return [](ui::Driver& d) { d.click("bt_prog", 4); }; }
  static enr_liste_parametres entree(long k) {
    W_PARADI::ouvre_listes_parametres();
    return W_PARADI::lit_entree(k);
  }
};

// A missing file: the first entry writes the count 1 into record 1, then the entry at record 2.
TEST_F(ListesParametres, FirstEntryOfAMissingFile) {
  ASSERT_TRUE(W_PARADI::ouvre_listes_parametres());
  EXPECT_TRUE(W_PARADI::textes_liste(24).empty());
  EXPECT_EQ(W_PARADI::ajoute_entree(24, "XL"), 1);
  const std::string b = octets();
  ASSERT_EQ(b.size(), 256u);
  EXPECT_EQ(recfile::get_i32(b, 72), 1);
  EXPECT_EQ(b.substr(128, 71), txt::pad_right("XL", 71));
  EXPECT_EQ(recfile::get_i32(b, 128 + 72), 24);
  EXPECT_EQ(recfile::get_i32(b, 128 + 76), 0);
  EXPECT_EQ(b.substr(128 + 80, 48), std::string(48, ' '));
}

// The seeded reason lists: four entries written, a fifth counted and never written; each list
// reads its own entries in file order, deleted entries and the unwritten one in none.
TEST_F(ListesParametres, SeededReasonListsAndInterleavedKinds) {
  ASSERT_TRUE(W_PARADI::ouvre_listes_parametres());
  ASSERT_TRUE(W_PARADI::seme_raisons(W_PARADI::liste_raisons_sortie));
  std::string b = octets();
  ASSERT_EQ(b.size(), 640u);
  EXPECT_EQ(recfile::get_i32(b, 72), 5);
  const std::string sortie[] = {"Rebus", "Casse", "P\xe9rim\xe9", "Vol"};  // Windows-1252
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(b.substr(128 * (i + 1), 71), sortie[i] + std::string(71 - sortie[i].size(), ' ')) << i;
    EXPECT_EQ(recfile::get_i32(b, 128 * (i + 1) + 72), 50144) << i;
  }
  // A list that has entries is not seeded again.
  ASSERT_TRUE(W_PARADI::seme_raisons(W_PARADI::liste_raisons_sortie));
  EXPECT_EQ(W_PARADI::nombre_entrees(), 5);

  ASSERT_GT(W_PARADI::ajoute_entree(8412, "Apport"), 0);
  ASSERT_TRUE(W_PARADI::seme_raisons(W_PARADI::liste_raisons_entree));
  ASSERT_GT(W_PARADI::ajoute_entree(W_PARADI::liste_raisons_sortie, "Don"), 0);
  ASSERT_TRUE(W_PARADI::efface_entree(2, true));
  EXPECT_EQ(W_PARADI::nombre_entrees(), 12);
  auto trim = [](std::vector<std::string> v) {
    for (std::string& t : v) t = txt::trim(t);
    return v;
  };
  EXPECT_EQ(trim(W_PARADI::textes_liste(50144)), (std::vector<std::string>{"Rebus", "Périmé", "Vol", "Don"}));
  EXPECT_EQ(trim(W_PARADI::textes_liste(50148)), (std::vector<std::string>{"", "", "Livraison", "Recept"}));
  EXPECT_EQ(trim(W_PARADI::textes_liste(8412)), (std::vector<std::string>{"Apport"}));
  EXPECT_EQ(txt::trim(W_PARADI::lit_entree(2).texte), "(NUL)Casse");
  EXPECT_EQ(W_PARADI::lit_entree(2).numero_liste, 0);
}

// Kind 24 with the value "XL" held, twice in the list: the later one is highlighted and chosen.
TEST_F(ListesParametres, ChoosingInTheGrid) {
  ajoute(24, {"S", "XL", "M"});
  ajoute(23, {"Rouge"});
  ajoute(24, {"XL"});
  struct Cas {
    const char* nom;
    Geste geste;
    std::string attendu;
  };
  const std::vector<Cas> cas = {
      {"Valider", [](paradi&, ui::Driver& d) { d.click("bt_prog", 0); }, "XL"},
      {"Entrée", [](paradi&, ui::Driver& d) { d.key(ui::vbKeyReturn); }, "XL"},
      {"double clic", [](paradi& f, ui::Driver& d) { f.g1.set_row(1); d.dbl_click("g1"); },
       txt::pad_right("S", 71)},
      {"Annuler", [](paradi&, ui::Driver& d) { d.click("li_prog", 1); }, ""},
      {"Échap", [](paradi&, ui::Driver& d) { d.key(ui::vbKeyEscape); }, ""},
      {"ligne vide", [](paradi&, ui::Driver& d) { d.click_cell("g1", 10, 0).click("bt_prog", 0); }, ""},
      {"double clic vide", [](paradi& f, ui::Driver& d) {
         f.g1.set_row(10);
         d.dbl_click("g1");
         EXPECT_TRUE(f.loaded());
         d.click("bt_prog", 0);
       }, ""},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(edite(24, "XL", [&](paradi& f, ui::Driver& d) {
                EXPECT_EQ(f.g1.text_matrix(0, 0), "Taille");
                EXPECT_EQ(f.g1.text_matrix(4, 0), "XL");
                EXPECT_EQ(f.g1.cell_back_colour(4, 0), 0xC0FFFF);
                EXPECT_NE(f.g1.cell_back_colour(2, 0), 0xC0FFFF);
                c.geste(f, d);
              }),
              c.attendu)
        << c.nom;
  }
  // A value not in the list: nothing highlighted, nothing chosen.
  EXPECT_EQ(edite(24, "XXL", [](paradi& f, ui::Driver& d) {
              for (int r = 1; r <= 4; ++r) EXPECT_NE(f.g1.cell_back_colour(r, 0), 0xC0FFFF) << r;
              d.click("bt_prog", 0);
            }),
            "");
}

// Lists 125 to 127 show their own name whatever title came, and leave it as the title.
TEST_F(ListesParametres, EventListsShowTheirName) {
  ajoute(126, {"Concert"});
  EXPECT_EQ(edite(126, "Concert", [](paradi& f, ui::Driver& d) {
              EXPECT_EQ(f.Label1.caption(), "Type d'Evenements");
              EXPECT_EQ(f.g1.text_matrix(0, 0), "Code");
              d.click("bt_prog", 0);
            }, "Autre titre"),
            "Concert");
  EXPECT_EQ(g.titre_dialogue, "Type d'Evenements");
}

// "Créer": the prompt names the list; the answer is cut to the column's slice; an empty answer
// leaves a blank entry of the list. Every entry has its row, past the hundredth too.
TEST_F(ListesParametres, CreatingEntries) {
  std::vector<std::string> cent;
  for (int i = 1; i <= 100; ++i) cent.push_back("T" + std::to_string(i));
  ajoute(24, cent);
  reponses = {saisit(std::string(45, 'A')), saisit("")};
  edite(24, "", [](paradi& f, ui::Driver& d) {
    d.click("bt_prog", 2);
    d.click("bt_prog", 2);
    EXPECT_GE(f.g1.rows(), 103);
    EXPECT_EQ(f.g1.text_matrix(101, 0), std::string(40, 'A'));
    d.key(ui::vbKeyEscape);
  });
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], "Créez ou modifiez le Code pour : Taille ?|");
  EXPECT_EQ(entree(101).texte, txt::pad_right(std::string(40, 'A'), 71));
  EXPECT_EQ(entree(101).numero_liste, 24);
  EXPECT_EQ(entree(102).texte, std::string(71, ' '));
  EXPECT_EQ(entree(102).numero_liste, 24);
  EXPECT_EQ(W_PARADI::nombre_entrees(), 102);
  // The 101st entry can be chosen.
  EXPECT_EQ(edite(24, std::string(30, 'A'), [](paradi&, ui::Driver& d) { d.click("bt_prog", 0); }),
            std::string(40, 'A'));
}

// "Corriger" then a click: the value offered is the current one; the answer padded to the slice.
TEST_F(ListesParametres, CorrectingAnEntry) {
  ajoute(24, {"XL"});
  reponses = {saisit("XXL")};
  edite(24, "", [](paradi& f, ui::Driver& d) {
    d.click("bt_prog", 3);
    EXPECT_EQ(ui::screen_pointer(), ui::vbSizePointer);
    d.click_cell("g1", 1, 0);
    EXPECT_EQ(ui::screen_pointer(), ui::vbDefault);
    EXPECT_EQ(f.g1.text_matrix(1, 0), "XXL");
    d.key(ui::vbKeyEscape);
  });
  EXPECT_EQ(messages, (std::vector<std::string>{"Créez ou modifiez le Code pour : Taille ?|XL"}));
  EXPECT_EQ(entree(1).texte, txt::pad_right("XXL", 71));
}

// "Effacer" then a click: declined, the deletion stays pending; confirmed, "(NUL)" + the text cut
// to 71 and kind 0. A second click within half a second is ignored and clears what was pending.
TEST_F(ListesParametres, DeletingAnEntry) {
  const std::string long_texte = std::string(69, 'L') + "XY";
  ajoute(24, {"XL", long_texte});
  reponses = {non(), oui()};
  edite(24, "", [](paradi& f, ui::Driver& d) {
    d.click("bt_prog", 4);
    EXPECT_EQ(ui::screen_pointer(), ui::vbArrowQuestion);
    d.click_cell("g1", 1, 0);
    EXPECT_EQ(ui::screen_pointer(), ui::vbArrowQuestion);
    d.wait(600).click_cell("g1", 2, 0);
    EXPECT_EQ(ui::screen_pointer(), ui::vbDefault);
    EXPECT_EQ(f.g1.text_matrix(1, 0), "XL");
    EXPECT_EQ(f.g1.text_matrix(2, 0), "");
    // Pending again, the second click comes too soon: no question, nothing pending.
    d.click("bt_prog", 4).click_cell("g1", 1, 0);
    EXPECT_EQ(ui::screen_pointer(), ui::vbDefault);
    d.key(ui::vbKeyEscape);
  });
  EXPECT_EQ(messages, (std::vector<std::string>(2, "Confirmez l'effacement de la ligne ?")));
  EXPECT_EQ(entree(1).numero_liste, 24);
  EXPECT_EQ(entree(2).numero_liste, 0);
  EXPECT_EQ(entree(2).texte, "(NUL)" + std::string(66, 'L'));
}

// A list without columns: 50 characters, a blank and the entry number; a double click answers
// the 50 trimmed, or with a deletion pending takes the entry out unasked.
TEST_F(ListesParametres, PlainList) {
  ajoute(24, {"XL"});
  ajoute(4242, {std::string(55, 'P'), "Deux"});
  EXPECT_EQ(edite(4242, "", [](paradi& f, ui::Driver& d) {
              EXPECT_FALSE(f.g1.visible());
              ASSERT_EQ(f.List1.list_count(), 2);
              EXPECT_EQ(f.List1.list(0), std::string(50, 'P') + " 2");
              EXPECT_EQ(f.List1.list(1), txt::pad_right("Deux", 50) + " 3");
              d.click("bt_prog", 4);
              f.List1.set_list_index(1);
              d.dbl_click("List1");
              EXPECT_EQ(f.List1.list_count(), 1);
              EXPECT_EQ(ui::screen_pointer(), ui::vbDefault);
              f.List1.set_list_index(0);
              d.dbl_click("List1");
            }),
            std::string(50, 'P'));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(entree(3).numero_liste, 0);
  EXPECT_EQ(entree(3).texte, txt::pad_right("Deux", 71));
  // Valider answers the whole text of the selected line's entry, trimmed.
  EXPECT_EQ(edite(4242, "", [](paradi&, ui::Driver& d) { d.click("bt_prog", 0); }), std::string(55, 'P'));
}

// ---- The purge copies ---------------------------------------------------------------------------

class CopiesPurge : public ListesParametres {
 protected:
  // A copy of the journal of `lignes` lines, the first and the last with their ticket and date.
  void copie(const std::string& nom, int lignes, int32_t premier, const std::string& du, int32_t dernier,
             const std::string& au) {
    recfile::File f(dossier.file(nom), enr_journal_ventes::size);
    enr_journal_ventes tete;
    tete.num_ticket = lignes;
    ASSERT_TRUE(tete.write(f, 1));
    for (int k = 1; k <= lignes; ++k) {
      enr_journal_ventes l;
      l.date = k == lignes ? au : du;
      l.num_ticket = k == lignes ? dernier : premier;
      l.type = "L";
      ASSERT_TRUE(l.write(f, k + 1));
    }
  }
  std::vector<std::string> liste(const Geste& geste = {}) {
    std::vector<std::string> lignes;
    g.mode_appel = paradi::mode_purges;
    host->respond("paradi", [&](ui::Driver& d) {
      paradi& f = ui::the<paradi>();
      for (int i = 0; i < f.List2.list_count(); ++i) lignes.push_back(f.List2.list(i));
      if (geste) geste(f, d);
      d.click("bt_prog", 0);
    });
    ui::the<paradi>().show_modal();
    EXPECT_EQ(g.mode_appel, 0);
    return lignes;
  }
};

TEST_F(CopiesPurge, OneLineACopyInDayOrder) {
  EXPECT_EQ(liste(), std::vector<std::string>{});
  copie("W_a45000a.wza", 130, 1, "01-03-2023", 42, "14-03-2023");
  copie("w_A44990A.WZA", 2, 7, "01-02-2023", 8, "02-02-2023");
  std::ofstream(dossier.file("W_a45010a.wza")) << "abc";
  std::ofstream(dossier.file("W_b45011a.wza")) << "autre";
  EXPECT_EQ(liste(),
            (std::vector<std::string>{
                "Purge aprés tests le 05-03-2023 - du Ticket N° 00007 du 01-02-2023 au Ticket N° 00008 du "
                "02-02-2023 = 2 lignes",
                "Purge aprés tests le 15-03-2023 - du Ticket N° 00001 du 01-03-2023 au Ticket N° 00042 du "
                "14-03-2023 = 130 lignes",
                "Purge aprés tests le 25-03-2023 - du Ticket N° 00000 du  au Ticket N° 00000 du  = 0 lignes"}));
}

// A double click asks, then exports the copy's lines through the history export, on channel 8.
TEST_F(CopiesPurge, ExportOfACopy) {
  copie("W_a45000a.wza", 130, 1, "01-03-2023", 42, "14-03-2023");
  std::vector<std::string> exports;
  paradi::exporte_historique = [&](const std::string& periode) {
    exports.push_back(periode + " " + g.format_export_ref + " " + g.titre_dialogue + " " +
                      std::to_string(CAISSE::nombre_lignes_journal()));
  };
  reponses = {non(), oui()};
  liste([&](paradi& f, ui::Driver& d) {
    f.List2.set_list_index(0);
    d.dbl_click("List2");
    EXPECT_TRUE(exports.empty());
    d.dbl_click("List2");
  });
  EXPECT_EQ(messages, std::vector<std::string>(
                          2, "ON|Confirmez l'exportation des ecritures avant la purge du 15-03-2023 ?"));
  EXPECT_EQ(exports, std::vector<std::string>{"HISTOH REF_EXP_PURGE Ecriture_purge_15-03-2023.txt 130"});
  EXPECT_FALSE(CAISSE::fichier_journal().is_open());
}

}  // namespace
