// The service of codes, technical passwords, badges and developer mode, against the records
// as the files hold them.
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/framework/form97.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/Module1.h"
#include "common/users/codes.h"
#include "fixture.h"
#include "tests/support/tempdir.h"

namespace {

class Codes : public UsersTest {};

bool sans_blanc(const std::string& s) { return s.find(' ') == std::string::npos; }

TEST_F(Codes, UserCodeIsStoredHashedInTheRecordFormAndComparedWhole) {
  ASSERT_TRUE(codes::ecrit_code_utilisateur(3, "123456789"));
  const std::string r = param(232);
  EXPECT_EQ(txt::len(r), 20);
  EXPECT_EQ(txt::left(r, 1), "U");
  EXPECT_TRUE(sans_blanc(txt::mid(r, 2, 19)));  // salt 2-9 and hash 10-20, no blank
  EXPECT_EQ(r.find("1234"), std::string::npos) << r;
  EXPECT_TRUE(codes::a_un_code(r));
  EXPECT_TRUE(codes::utilisateur_a_un_code(3));

  struct Cas {
    const char* tape;
    bool accepte;
  } cas[] = {{"12345678", true}, {" 12345678 ", true}, {"123456789", true}, {"12345679", false},
             {"1234567", false}, {"", false},          {"        ", false}};
  for (auto& c : cas) EXPECT_EQ(codes::verifie_code_utilisateur(3, c.tape), c.accepte) << c.tape;
  EXPECT_EQ(param(232), r);  // checking never rewrites a hashed record

  // The same code twice gives two records (own salt each), both valid.
  ASSERT_TRUE(codes::ecrit_code_utilisateur(4, "12345678"));
  EXPECT_NE(param(233), r);
  EXPECT_TRUE(codes::verifie_code_utilisateur(4, "12345678"));
  // Letters compare in upper case, as the chooser types them.
  ASSERT_TRUE(codes::ecrit_code_utilisateur(5, "ab12"));
  EXPECT_TRUE(codes::verifie_code_utilisateur(5, "AB12"));
}

TEST_F(Codes, NoCodeAndBlankCodes) {
  ASSERT_TRUE(codes::ecrit_code_utilisateur(2, "   "));
  EXPECT_EQ(param(231), p20("E"));
  EXPECT_FALSE(codes::utilisateur_a_un_code(2));
  EXPECT_FALSE(codes::verifie_code_utilisateur(2, ""));
  // "Has a code": "U" and characters 10 to 17 not blank.
  struct Cas {
    const char* r;
    bool code;
  } cas[] = {{"E", false}, {"", false}, {"U", false}, {"UXXXXXXXX", false}, {"X        1234", false},
             {"U        1234", true}, {"UXXXXXXXX       9", true}};
  for (auto& c : cas) EXPECT_EQ(codes::a_un_code(p20(c.r)), c.code) << c.r;
  EXPECT_FALSE(codes::ecrit_code_utilisateur(0, "12"));
  EXPECT_FALSE(codes::ecrit_code_utilisateur(21, "12"));
}

TEST_F(Codes, OldClearRecordIsComparedOnceThenRewrittenHashed) {
  set(236, "U        4321");
  EXPECT_TRUE(codes::utilisateur_a_un_code(7));
  EXPECT_FALSE(codes::verifie_code_utilisateur(7, "4322"));
  EXPECT_EQ(param(236), p20("U        4321"));  // a wrong code leaves it
  EXPECT_TRUE(codes::verifie_code_utilisateur(7, "4321"));
  EXPECT_EQ(param(236).find("4321"), std::string::npos);
  EXPECT_TRUE(sans_blanc(txt::mid(param(236), 2, 8)));
  EXPECT_TRUE(codes::verifie_code_utilisateur(7, "4321"));
}

TEST_F(Codes, DefaultTechnicalPasswordsAreAnInstallationSettingKeptHashed) {
  // No setting: no technical password at all.
  EXPECT_EQ(codes::charge_mots_passe_techniques(), "");
  EXPECT_FALSE(codes::est_mot_passe_technique("31415926"));

  ASSERT_TRUE(codes::installe_mots_passe_defaut("|31415926|27182818|16180339|"));
  const std::string stocke = Module1::lit_reglage_local(codes::cle_mots_passe_defaut);
  for (const char* clair : {"31415926", "27182818", "16180339"}) EXPECT_EQ(stocke.find(clair), std::string::npos);
  codes::charge_mots_passe_techniques();
  EXPECT_EQ(g.mots_passe_techniques, stocke);

  struct Cas {
    const char* tape;
    bool accepte;
  } cas[] = {{"31415926", true},  {"27182818", true}, {" 16180339 ", true}, {"31415926|27182818", false},
             {"|31415926|", false}, {"3141592", false}, {"314159260", false}, {"", false}, {"|", false}};
  for (auto& c : cas) EXPECT_EQ(codes::est_mot_passe_technique(c.tape), c.accepte) << c.tape;
}

TEST_F(Codes, ShopPasswordOfParameter1993ReplacesTheDefaults) {
  ASSERT_TRUE(codes::installe_mots_passe_defaut("31415926|27182818"));
  set(1993, "#P#4455");  // an old folder: the password in clear
  codes::charge_mots_passe_techniques();
  const std::string r = param(1993);
  EXPECT_EQ(txt::left(r, 3), "#P#");
  EXPECT_TRUE(sans_blanc(txt::mid(r, 4)));
  EXPECT_EQ(r.find("4455"), std::string::npos);
  EXPECT_TRUE(codes::est_mot_passe_technique("4455"));
  EXPECT_FALSE(codes::est_mot_passe_technique("31415926"));
  EXPECT_TRUE(codes::hache_mot_passe_1993());
  EXPECT_EQ(param(1993), r);  // already hashed: left alone

  // The expert menu's change: the new one from the next loading only.
  ASSERT_TRUE(codes::ecrit_mot_passe_technique("8888"));
  EXPECT_TRUE(codes::est_mot_passe_technique("4455"));
  codes::charge_mots_passe_techniques();
  EXPECT_TRUE(codes::est_mot_passe_technique("8888"));
  EXPECT_FALSE(codes::est_mot_passe_technique("4455"));
  EXPECT_FALSE(codes::ecrit_mot_passe_technique("  "));

  // "#P#" and blanks: the shop chose none, and the defaults no longer count either.
  set(1993, "#P#");
  EXPECT_EQ(codes::charge_mots_passe_techniques(), "");
}

// A technical password with lower-case letters, from the installation, the expert menu or a
// preset, works the same whichever case it is typed in, in the tools menu's question as in the
// operator choice: every writer and every question compare it upper-cased.
TEST_F(Codes, TechnicalPasswordsAreComparedTheSameWayEverywhere) {
  ASSERT_TRUE(codes::installe_mots_passe_defaut("|Secret42|"));
  codes::charge_mots_passe_techniques();
  std::string tape;
  host->respond("form97", [&](ui::Driver& d) {
    d.type(tape);
    d.key(ui::vbKeyReturn);
  }, -1);
  for (const char* t : {"Secret42", "SECRET42", "secret42"}) {
    tape = t;
    EXPECT_TRUE(codes::demande_mot_passe_technique()) << t;  // the tools menu's question
    EXPECT_TRUE(codes::est_mot_passe_technique(t)) << t;     // the chooser and the quick change
  }
  tape = "secret4";
  EXPECT_FALSE(codes::demande_mot_passe_technique());
  for (const std::string& ecrit : {std::string("#P#MotBoutik"), std::string()}) {
    if (ecrit.empty()) ASSERT_TRUE(codes::ecrit_mot_passe_technique("MotBoutik"));
    else ASSERT_TRUE(codes::ecrit_preset_code(1993, p20(ecrit)));
    codes::charge_mots_passe_techniques();
    EXPECT_TRUE(codes::est_mot_passe_technique("motboutik"));
    EXPECT_TRUE(codes::est_mot_passe_technique("MOTBOUTIK"));
  }
}

// The first run's choice of the installation's own technical password: typed twice, at least 8
// characters, or generated and shown once; an older post's installed list then opens nothing.
TEST_F(Codes, FirstRunChoosesTheInstallationsOwnTechnicalPassword) {
  struct Cas {
    const char* nom;
    std::vector<std::string> reponses;  // one per box shown, "\x1b" for Escape
    std::string mot;                    // the password in force after ("" when generated)
    size_t boites;
  } cas[] = {
      {"twice", {"motdepasse1", "MotDePasse1"}, "MOTDEPASSE1", 2},
      {"too short, then different, then right",
       {"court", "", "bonmotpasse", "autre", "", "bonmotpasse", "bonmotpasse"}, "BONMOTPASSE", 7},
      {"left empty: generated", {"", ""}, "", 2},
      {"cancelled: generated", {"\x1b", ""}, "", 2},
  };
  const std::vector<std::string>* reponses = nullptr;
  std::vector<std::string> textes;
  host->respond("form97", [&](ui::Driver& d) {
    textes.push_back(ui::the<form97>().text1.caption());
    const std::string r = reponses && textes.size() <= reponses->size() ? (*reponses)[textes.size() - 1] : "";
    if (r == "\x1b") {
      d.key(ui::vbKeyEscape);
      return;
    }
    d.type(r);
    d.key(ui::vbKeyReturn);
  }, -1);
  const std::string annonce = "Le mot de passe technique de cette installation est : ";
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    set(1993, "");
    ASSERT_TRUE(codes::installe_mots_passe_defaut("31415926"));  // an older post's list
    reponses = &c.reponses;
    textes.clear();
    ASSERT_TRUE(codes::choisit_mot_passe_technique());
    ASSERT_EQ(textes.size(), c.boites);
    std::string mot = c.mot;
    if (mot.empty()) {
      ASSERT_EQ(textes.back().rfind(annonce, 0), 0u) << textes.back();
      mot = textes.back().substr(annonce.size(), 10);
      EXPECT_EQ(mot.find_first_not_of("23456789ABCDEFGHJKLMNPQRSTUVWXYZ"), std::string::npos) << mot;
    } else {
      for (auto& t : textes) EXPECT_EQ(t.find(annonce), std::string::npos);
    }
    EXPECT_TRUE(codes::mot_passe_technique_enregistre());
    EXPECT_EQ(param(1993).find(mot), std::string::npos);
    EXPECT_EQ(g.msg_texte.find(mot), std::string::npos);
    EXPECT_TRUE(codes::est_mot_passe_technique(mot));
    EXPECT_FALSE(codes::est_mot_passe_technique("31415926"));
  }
  // A preset password (cinibase.txt) is kept: nothing is asked.
  ASSERT_TRUE(codes::ecrit_mot_passe_technique("PRESET123"));
  textes.clear();
  ASSERT_TRUE(codes::choisit_mot_passe_technique());
  EXPECT_TRUE(textes.empty());
  EXPECT_TRUE(codes::est_mot_passe_technique("preset123"));
  // Two draws differ.
  EXPECT_NE(codes::mot_passe_technique_genere(), codes::mot_passe_technique_genere());
}

TEST_F(Codes, PresetsOfCodesNeverReachTheFileInClear) {
  ASSERT_TRUE(codes::installe_mots_passe_defaut("11111111"));
  EXPECT_TRUE(codes::ecrit_preset_code(1993, p20("#P#777")));
  EXPECT_TRUE(codes::ecrit_preset_code(231, p20("U        4321")));
  EXPECT_TRUE(codes::ecrit_preset_code(232, p20("E")));
  EXPECT_FALSE(codes::ecrit_preset_code(233, p20("4321")));
  EXPECT_FALSE(codes::ecrit_preset_code(1993, p20("777")));
  EXPECT_FALSE(codes::ecrit_preset_code(250, p20("U        4321")));
  EXPECT_EQ(param(1993).find("777"), std::string::npos);
  EXPECT_EQ(param(231).find("4321"), std::string::npos);
  EXPECT_EQ(param(232), p20("E"));
  EXPECT_EQ(param(233), p20(""));
  codes::charge_mots_passe_techniques();
  EXPECT_TRUE(codes::est_mot_passe_technique("777"));
  EXPECT_TRUE(codes::verifie_code_utilisateur(2, "4321"));
  // A record hashed elsewhere is copied as it is.
  const std::string hache = param(231);
  EXPECT_TRUE(codes::ecrit_preset_code(240, hache));
  EXPECT_TRUE(codes::verifie_code_utilisateur(11, "4321"));
}

TEST_F(Codes, RecordedAndPrintedBadges) {
  set(752, "123456789");
  EXPECT_EQ(codes::utilisateur_du_badge("123456789"), 3);
  EXPECT_EQ(codes::utilisateur_du_badge(" 123456789 "), 3);
  EXPECT_EQ(codes::utilisateur_du_badge("12345678"), 0);
  EXPECT_EQ(codes::utilisateur_du_badge(""), 0);
  EXPECT_TRUE(codes::badge_enregistre(3, "123456789"));
  EXPECT_FALSE(codes::badge_enregistre(4, "123456789"));

  const std::string b6 = codes::code_badge_imprime(6);
  ASSERT_EQ(b6.size(), 13u);
  EXPECT_EQ(b6.substr(0, 6), "889000");
  EXPECT_NE(b6.substr(6, 4), "0000");
  EXPECT_EQ(b6.substr(10, 2), "05");
  int somme = 0;
  for (int i = 0; i < 13; ++i) somme += (b6[size_t(i)] - '0') * (i % 2 ? 3 : 1);
  EXPECT_EQ(somme % 10, 0) << "EAN-13 check digit of " << b6;
  EXPECT_EQ(codes::utilisateur_du_badge(b6), 6);
  // The check belongs to the user: user 6's check with "06" in characters 11 and 12 is no one's.
  EXPECT_EQ(codes::utilisateur_du_badge(b6.substr(0, 10) + "06" + b6.substr(12)), 0);
  EXPECT_EQ(codes::utilisateur_du_badge("8890000000054"), 0);
  EXPECT_EQ(codes::utilisateur_du_badge(b6.substr(0, 10) + "25" + b6.substr(12)), 0);
  EXPECT_EQ(codes::code_badge_imprime(0), "");
  EXPECT_EQ(codes::code_badge_imprime(21), "");

  set(755, "8890000000054");  // the bare code recorded as user 6's badge
  EXPECT_EQ(codes::utilisateur_du_badge("8890000000054"), 6);

  // Another data folder has its own secret: the printed badge means nothing there.
  testsupport::TempDir autre;
  CAIS_INI::ferme_parametres();
  g.chemin_donnees = autre.path();
  CAIS_INI::ouvre_parametres();
  EXPECT_EQ(codes::utilisateur_du_badge(b6), 0);
}

// A folder of an older version keeps its badges in clear: the first read puts the fingerprint in
// their place, once, with an event, asks the key index's rebuild, and the badge keeps working.
TEST_F(Codes, AClearBadgeOfAnOlderFolderIsConvertedOnFirstReadAndStillRecognised) {
  set(752, "123456789");
  set(760, "BADGE 11");
  set(X_CAIS_22::parametre_index_construit, "#NOU1#01-01-2026");
  const std::vector<std::string> avant = evenements();
  codes::convertit_badges();
  for (const auto& [n, clair] : {std::pair{752, "123456789"}, std::pair{760, "BADGE 11"}}) {
    SCOPED_TRACE(n);
    const std::string e = codes::empreinte_badge(clair);
    ASSERT_TRUE(codes::est_empreinte_badge(e)) << e;
    EXPECT_EQ(param(n), p20(e));
  }
  const std::string fichier =
      testsupport::read_all(recfile::resolve(fichier_donnees(CAIS_INI::nom_fichier_parametres)));
  EXPECT_EQ(fichier.find("123456789"), std::string::npos);
  EXPECT_EQ(fichier.find("BADGE 11"), std::string::npos);
  EXPECT_EQ(txt::trim(param(X_CAIS_22::parametre_index_construit)), "");
  const std::vector<std::string> apres = evenements();
  const std::vector<std::string> nouveaux(apres.begin() + static_cast<long>(avant.size()), apres.end());
  EXPECT_EQ(nouveaux, (std::vector<std::string>{
                          "C7Badge de l'utilisateur 03 converti en empreinte (il n'est plus gardé en clair)",
                          "C7Badge de l'utilisateur 11 converti en empreinte (il n'est plus gardé en clair)"}));
  // Read again: nothing more to convert.
  codes::convertit_badges();
  EXPECT_EQ(evenements().size(), avant.size() + 2);
  EXPECT_EQ(codes::utilisateur_du_badge(" 123456789 "), 3);
  EXPECT_EQ(codes::utilisateur_du_badge("BADGE 11"), 11);
  EXPECT_TRUE(codes::badge_enregistre(3, "123456789"));
  EXPECT_FALSE(codes::badge_enregistre(3, codes::empreinte_badge("123456789")));  // the stored text opens nothing
  EXPECT_EQ(codes::utilisateur_du_badge(param(752)), 0);
}

TEST_F(Codes, DeveloperModeIsOffUntilATechnicalPasswordSwitchesItOn) {
  ASSERT_TRUE(codes::installe_mots_passe_defaut("31415926"));
  codes::charge_mots_passe_techniques();
  EXPECT_FALSE(codes::mode_programmeur_enregistre());

  EXPECT_FALSE(codes::active_mode_programmeur("1234"));
  EXPECT_FALSE(codes::active_mode_programmeur(""));
  EXPECT_FALSE(codes::mode_programmeur_enregistre());
  EXPECT_EQ(g.mode_programmeur, 0);

  g.num_poste = 2;
  ASSERT_TRUE(codes::active_mode_programmeur("31415926"));
  EXPECT_EQ(g.mode_programmeur, -1);
  EXPECT_TRUE(codes::mode_programmeur_enregistre());
  auto ev = evenements();
  ASSERT_FALSE(ev.empty());
  EXPECT_EQ(ev.back(), "C5Activation du mode programmeur du poste : 02");

  // The seal is tied to the post and to the data folder's secret; a hand edit reads off.
  const std::string v = Module1::lit_reglage_local(codes::cle_mode_programmeur);
  g.num_poste = 3;
  EXPECT_FALSE(codes::mode_programmeur_enregistre());
  g.num_poste = 2;
  // The last character of the seal changed: never the one it already holds.
  const std::string derniere = txt::right(v, 1) == "x" ? "y" : "x";
  for (const std::string& edite : {std::string("1"), std::string("1:"), std::string("1:AAAAAAAAAA"),
                                   "1:" + txt::mid(v, 3, 9) + derniere}) {
    Module1::ecrit_reglage_local(codes::cle_mode_programmeur, edite);
    EXPECT_FALSE(codes::mode_programmeur_enregistre()) << edite;
  }
  Module1::ecrit_reglage_local(codes::cle_mode_programmeur, v);
  EXPECT_TRUE(codes::mode_programmeur_enregistre());
  ASSERT_TRUE(codes::desactive_mode_programmeur());
  EXPECT_FALSE(codes::mode_programmeur_enregistre());
  EXPECT_EQ(g.mode_programmeur, 0);

  // An unreadable store reads off.
  Module1::ecrit_reglage_local(codes::cle_mode_programmeur, v);
  g.chemin_programme = prog.path() + "absent/";
  EXPECT_FALSE(codes::mode_programmeur_enregistre());
}

}  // namespace
