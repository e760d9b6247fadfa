// The rights editor: the list of criteria, the toggles, and what "Valider" writes.
#include <sys/resource.h>

#include <csignal>

#include "common/base/recfile.h"
#include "tests/support/tempdir.h"
#include "common/users/codes.h"
#include "common/users/deta_u.h"
#include "fixture.h"

namespace {

class DetaU : public UsersTest {
 protected:
  std::vector<int> questions;
  std::vector<std::string> messages;  // the plain messages shown
  int reponse_question = 6;

  void SetUp() override {
    UsersTest::SetUp();
    host->respond("form97", [this](ui::Driver& d) {
      questions.push_back(g.msg_reponse);
      if (g.msg_reponse != 4) {
        messages.push_back(g.msg_texte);
        d.key(ui::vbKeyReturn);
        return;
      }
      d.click("bt_prog", reponse_question == 6 ? 6 : 4);
    }, -1);
    set(214, "MARIE");
    g.utilisateur_courant = 2;
    g.droits_utilisateur = "courant";
  }

  // Opens the editor on user u, lets `act` work on it, then presses "Valider".
  void edite(int u, std::function<void(deta_u&, ui::Driver&)> act = nullptr) {
    g.compteur_travail = u;
    host->respond("deta_u", [act](ui::Driver& d) {
      auto& f = static_cast<deta_u&>(d.form());
      if (act) act(f, d);
      d.click("bt_prog", 0);
    });
    ui::the<deta_u>().show_modal();
  }
  static int rangee_du_droit(deta_u& f, int n) {
    for (int r = 1; r <= 99; ++r)
      if (f.g1.text_matrix(r, 4) == std::to_string(n)) return r;
    return -1;
  }
  // The parameter file as it is on disk.
  std::string read_all_params() const { return testsupport::read_all(data.file("w_cai020.wdo")); }
  static long entrees_index() {
    auto& f = X_CAIS_22::fichier_index();
    return f.count() == 0 ? 0 : recfile::get_i32(f.read(1), X_CAIS_22::offset_nb_entrees);
  }
};

TEST_F(DetaU, ListOfCriteriaUnderFourHeadings) {
  edite(5, [](deta_u& f, ui::Driver&) {
    EXPECT_EQ(f.Text1.text(), "MARIE");
    EXPECT_EQ(f.Text2.text(), "");
    EXPECT_EQ(f.g1.text_matrix(0, 1), "Module ou procédure");
    std::vector<int> entetes, criteres;
    for (int r = 1; r <= 99; ++r) {
      if (f.g1.text_matrix(r, 1).empty()) continue;
      if (f.g1.text_matrix(r, 4).empty()) {
        entetes.push_back(r);
        EXPECT_EQ(f.g1.cell_back_colour(r, 1), 12640511);
      } else {
        criteres.push_back(r);
      }
    }
    EXPECT_EQ(entetes, (std::vector<int>{2, 10, 19, 26}));
    std::vector<int> attendu;
    for (auto [a, b] : {std::pair{4, 8}, {12, 17}, {21, 24}, {28, 33}})
      for (int r = a; r <= b; ++r) attendu.push_back(r);
    EXPECT_EQ(criteres, attendu);
    EXPECT_EQ(f.g1.text_matrix(4, 1), "Accès à la boite à outils");
    EXPECT_EQ(f.g1.text_matrix(17, 4), "21");
    EXPECT_EQ(f.g1.text_matrix(33, 4), "17");
    // A heading, a blank row and the header change nothing.
    for (int r : {0, 1, 2, 9, 10, 34}) {
      std::string avant = f.g1.text_matrix(r, 3);
      f.g1.click_cell(r, 2);
      EXPECT_EQ(f.g1.text_matrix(r, 3), avant) << r;
    }
  });
  EXPECT_EQ(param(254), p20(""));
}

TEST_F(DetaU, RightsKeepWhatTheScreenDoesNotShow) {
  set(254, "10 7X");
  set(904, "0ABCDEFGHIJKLMNOPQRS");
  set(944, "abcdefghijklmnopqrst");
  edite(5, [](deta_u& f, ui::Driver&) {
    EXPECT_EQ(f.g1.text_matrix(rangee_du_droit(f, 1), 3), "1");
    EXPECT_EQ(f.g1.text_matrix(rangee_du_droit(f, 3), 3), "0");  // a blank reads 0
    EXPECT_EQ(f.g1.text_matrix(rangee_du_droit(f, 4), 3), "7");
    EXPECT_NE(f.g1.cell_picture(rangee_du_droit(f, 1), 0), nullptr);
    f.g1.click_cell(rangee_du_droit(f, 4), 1);   // 7 -> 0
    f.g1.click_cell(rangee_du_droit(f, 2), 0);   // 0 -> 1
    f.g1.click_cell(rangee_du_droit(f, 21), 1);  // 0 -> 1 -> 0
    f.g1.click_cell(rangee_du_droit(f, 21), 1);
    EXPECT_EQ(f.g1.text_matrix(rangee_du_droit(f, 2), 3), "1");
  });
  // Right 3 (blank) and 5 ("X") untouched; 4 toggled to "0"; 22 to 60 as they were.
  EXPECT_EQ(param(254), p20("11 0X"));
  EXPECT_EQ(param(904), "0ABCDEFGHIJKLMNOPQRS");
  EXPECT_EQ(param(944), "abcdefghijklmnopqrst");
  // User 5 is not the current user: the rights in force stay those of user 2.
  EXPECT_EQ(g.droits_utilisateur, "courant");

  edite(2, [](deta_u& f, ui::Driver&) { f.g1.click_cell(rangee_du_droit(f, 6), 1); });
  EXPECT_EQ(g.droits_utilisateur, p20("     1") + std::string(40, ' '));
}

TEST_F(DetaU, CodeField) {
  // No code, field left empty: "E" and 19 blanks.
  set(234, "");
  edite(5, [](deta_u& f, ui::Driver& d) {
    d.focus("Text2").type("1a2-");
    EXPECT_EQ(f.Text2.text(), "12");  // digits only
    f.Text2.set_text("");
  });
  EXPECT_EQ(param(234), p20("E"));

  // A typed code of nine digits: hashed, its first eight accepted.
  edite(5, [](deta_u&, ui::Driver& d) { d.focus("Text2").type("123456789"); });
  const std::string hache = param(234);
  EXPECT_TRUE(codes::a_un_code(hache));
  EXPECT_EQ(hache.find("1234"), std::string::npos);
  EXPECT_TRUE(codes::verifie_code_utilisateur(5, "12345678"));

  // Field left empty: the code stays as it was.
  edite(5, [](deta_u& f, ui::Driver&) { EXPECT_EQ(f.Text2.text(), ""); });
  EXPECT_EQ(param(234), hache);

  // Erasure refused, then confirmed: only the confirmed one removes the code at "Valider".
  reponse_question = 7;
  edite(5, [](deta_u&, ui::Driver& d) { d.click("li_prog", 1); });
  EXPECT_EQ(param(234), hache);
  reponse_question = 6;
  edite(5, [hache](deta_u&, ui::Driver& d) {
    d.click("bt_prog", 1);
    EXPECT_EQ(param(234), hache);  // nothing written before "Valider"
  });
  EXPECT_EQ(param(234), p20("E"));
  EXPECT_EQ(questions, (std::vector<int>{4, 4}));
}

TEST_F(DetaU, NameBadgeAndColour) {
  set(1980, "01234567890123456789");
  g.couleurs_utilisateurs = param(1980);
  g.noms_utilisateurs[5] = "avant";
  const long avant = entrees_index();
  edite(5, [](deta_u& f, ui::Driver&) {
    EXPECT_EQ(f.bt_coul.count(), 11);
    EXPECT_EQ(f.bt_coul[9].left(), 3390 + 5400);
    f.Text1.set_text("  Marie-Jo  ");
    f.Text3.set_text(" 123456789 ");
    f.bt_coul.on_click(3);
    f.bt_coul.on_click(10);  // the preview changes nothing
  });
  EXPECT_EQ(param(214), p20("Marie-Jo"));
  EXPECT_EQ(g.noms_utilisateurs[5], p20("Marie-Jo"));
  EXPECT_EQ(param(754), p20(codes::empreinte_badge("123456789")));
  EXPECT_EQ(param(1980), "01233567890123456789");
  EXPECT_EQ(g.compteur_travail, 5);
  EXPECT_EQ(entrees_index(), avant + 1);
  EXPECT_EQ(X_CAIS_22::cherche_cle("A123456789"), -1);
  EXPECT_EQ(X_CAIS_22::cherche_cle("A" + codes::empreinte_badge("123456789")), 5);
  EXPECT_EQ(g.fiche_index.type, X_CAIS_22::type_badge_utilisateur);

  // Saved again with the same badge: no second entry.
  edite(5);
  EXPECT_EQ(entrees_index(), avant + 1);
  EXPECT_EQ(param(1980), "01233567890123456789");
}

}  // namespace

namespace {

// "Valider" refused: a badge longer than its record, another user's badge (recorded or printed);
// the message says why, the screen stays open and nothing of the user changes.
TEST_F(DetaU, BadgesTooLongOrAnotherUsersAreRefused) {
  set(752, codes::empreinte_badge("123456789", true));
  const std::string imprime6 = codes::code_badge_imprime(6);
  ASSERT_FALSE(imprime6.empty());
  struct Cas {
    std::string badge, debut;
  };
  const Cas cas[] = {{"123456789012345678901", "Le badge saisi compte 21 caractères"},
                     {"123456789", "Ce badge est déjà celui de l'utilisateur 03 (JEANNE)"},
                     {imprime6, "Ce badge est déjà celui de l'utilisateur 06"}};
  set(212, "JEANNE");
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.badge);
    messages.clear();
    g.compteur_travail = 5;
    host->respond("deta_u", [&](ui::Driver& d) {
      auto& f = static_cast<deta_u&>(d.form());
      f.Text1.set_text("AUTRE NOM");
      f.Text3.set_text(c.badge);
      d.click("bt_prog", 0);
      EXPECT_TRUE(f.loaded());
      f.Text3.set_text("");
      f.Text1.set_text("MARIE");
      d.click("bt_prog", 0);
    });
    ui::the<deta_u>().show_modal();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind(c.debut, 0), 0u) << messages[0];
    EXPECT_NE(messages[0].find("L'utilisateur n'est pas modifié."), std::string::npos);
  }
  EXPECT_EQ(param(214), p20("MARIE"));
  EXPECT_EQ(param(754), p20(""));
  // A badge of exactly 20 characters is stored whole.
  edite(5, [](deta_u& f, ui::Driver&) { f.Text3.set_text("12345678901234567890"); });
  EXPECT_EQ(param(754), p20(codes::empreinte_badge("12345678901234567890")));
}

// A badge recorded in the editor is in neither the parameter file nor the key index in clear; the
// editor never shows it back; a badge typed over its placeholder replaces it and the old one
// stops; the field emptied erases it.
TEST_F(DetaU, ABadgeIsKeptOnlyAsItsFingerprintAndNeverShownBack) {
  const auto index_brut = [] { return testsupport::read_all(recfile::resolve(fichier_donnees(X_CAIS_22::nom_index))); };
  edite(5, [](deta_u& f, ui::Driver&) { f.Text3.set_text("BADGE-0042-JULIE"); });
  EXPECT_EQ(read_all_params().find("BADGE-0042"), std::string::npos);
  EXPECT_EQ(txt::ucase(index_brut()).find("BADGE-0042"), std::string::npos);
  EXPECT_EQ(codes::utilisateur_du_badge("BADGE-0042-JULIE"), 5);
  const std::string enregistre = param(754);
  const long entrees = entrees_index();

  // Shown as a placeholder; saved unchanged, the badge stays as it was.
  edite(5, [](deta_u& f, ui::Driver&) { EXPECT_EQ(f.Text3.text(), "Badge enregistré"); });
  EXPECT_EQ(param(754), enregistre);
  EXPECT_EQ(entrees_index(), entrees);
  EXPECT_EQ(codes::utilisateur_du_badge("Badge enregistré"), 0);

  // Typed or scanned over the placeholder: the new badge replaces it.
  edite(5, [](deta_u&, ui::Driver& d) { d.focus("Text3").type("NOUVEAU-77"); });
  EXPECT_EQ(param(754), p20(codes::empreinte_badge("NOUVEAU-77")));
  EXPECT_EQ(codes::utilisateur_du_badge("NOUVEAU-77"), 5);
  EXPECT_EQ(codes::utilisateur_du_badge("BADGE-0042-JULIE"), 0);
  EXPECT_EQ(txt::ucase(index_brut()).find("NOUVEAU-77"), std::string::npos);

  edite(5, [](deta_u& f, ui::Driver&) { f.Text3.set_text(""); });
  EXPECT_EQ(param(754), p20(""));
  EXPECT_EQ(codes::utilisateur_du_badge("NOUVEAU-77"), 0);
  edite(5, [](deta_u& f, ui::Driver&) { EXPECT_EQ(f.Text3.text(), ""); });
}

// A save is journalled with the user and what changed; the code is never written in clear.
TEST_F(DetaU, EachSaveIsJournalled) {
  edite(5, [](deta_u& f, ui::Driver& d) {
    f.g1.click_cell(rangee_du_droit(f, 21), 1);
    d.focus("Text2").type("4321");
    f.Text3.set_text("987654321");
  });
  edite(5, [](deta_u& f, ui::Driver& d) {
    d.click("bt_prog", 1);
    f.Text1.set_text("MARIE-JO");
  });
  edite(5);
  EXPECT_EQ(evenements(), (std::vector<std::string>{"C7Utilisateur 05 (MARIE) enregistré : droits, code défini, badge",
                                                    "C7Utilisateur 05 (MARIE-JO) enregistré : nom, code effacé",
                                                    "C7Utilisateur 05 (MARIE-JO) enregistré : aucun changement"}));
}

// A write that fails part-way (the file may not grow past its size): the records already written
// are put back, the user is as before, the message says so and the screen stays open.
TEST_F(DetaU, AFailingWriteLeavesTheUserAsBefore) {
  set(254, "1111");
  const long taille = static_cast<long>(read_all_params().size());
  ASSERT_EQ(taille, 254 * 20);  // rights 21 to 60 (records 905, 945) lie past the end
  auto utilisateur_5 = [] {
    std::vector<std::string> v;
    for (int n : {214, 234, 254, 754, 905, 945, 1980}) v.push_back(param(n));
    return v;
  };
  const std::vector<std::string> avant = utilisateur_5();
  const auto ancien_signal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit ancienne{};
  getrlimit(RLIMIT_FSIZE, &ancienne);
  bool ouvert_apres_echec = false;
  g.compteur_travail = 5;
  host->respond("deta_u", [&](ui::Driver& d) {
    auto& f = static_cast<deta_u&>(d.form());
    f.Text1.set_text("NOUVEAU");
    d.focus("Text2").type("777");
    f.g1.click_cell(rangee_du_droit(f, 1), 1);
    rlimit limite = ancienne;
    limite.rlim_cur = static_cast<rlim_t>(taille);
    setrlimit(RLIMIT_FSIZE, &limite);
    d.click("bt_prog", 0);
    setrlimit(RLIMIT_FSIZE, &ancienne);
    ouvert_apres_echec = f.loaded();
    EXPECT_EQ(utilisateur_5(), avant) << "nothing half-written";
    d.click("bt_prog", 0);  // the disk has room again: saved
  });
  ui::the<deta_u>().show_modal();
  std::signal(SIGXFSZ, ancien_signal);
  EXPECT_TRUE(ouvert_apres_echec);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind("L'utilisateur 05 n'a pas pu être enregistré", 0), 0u) << messages[0];
  EXPECT_NE(messages[0].find("il reste tel qu'il était"), std::string::npos);
  EXPECT_EQ(param(214), p20("NOUVEAU"));
  EXPECT_EQ(param(254), p20("0111"));
  EXPECT_TRUE(codes::verifie_code_utilisateur(5, "777"));
}

}  // namespace
