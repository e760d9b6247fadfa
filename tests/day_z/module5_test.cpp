// Backup requests through "Qzi-Zip.ini" and the mailbox, their bounded wait, and the procedure log.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/stores/Module1.h"
#include "common/stores/inter_logg.h"
#include "tests/day_z/fixture.h"

namespace {

class Module5Test : public ClotureTest {
 protected:
  std::string ini() { return testsupport::read_all(prog.file("Qzi-Zip.ini")); }
};

// The settings file is written through the manual backup's rule, and checked.
TEST_F(Module5Test, ReglagesEcritsEtVerifies) {
  std::string dossier = data.path();
  while (dossier.back() == '/') dossier.pop_back();
  Module5::pause() = [](int) { inter_logg::ecrit_message("SAVAUT56", ""); };
  Module5::demande_sauvegarde_cloture();
  EXPECT_EQ(ini(), dossier + "\r\n\r\n#L#brelun_caisse.exe\r\n");  // missing: three lines

  // A file that cannot be replaced: told, no key raised, no tool started.
  std::filesystem::remove(prog.file("Qzi-Zip.ini"));
  std::filesystem::create_directory(prog.file("Qzi-Zip.ini"));
  lances.clear();
  host->respond("form97", [](ui::Driver& d) {
    EXPECT_TRUE(g.msg_texte.starts_with("La sauvegarde n'a pas pu être préparée : le fichier Qzi-Zip.ini n'a pas "
                                        "pu être écrit."))
        << g.msg_texte;
    d.form().unload();
  });
  EXPECT_FALSE(Module5::demande_sauvegarde_auto());
  EXPECT_TRUE(lances.empty());
  EXPECT_EQ(txt::trim(inter_logg::lit_message("SAVAUT55")), "");
  EXPECT_EQ(host->pending_responders("form97"), 0);
}

TEST_F(Module5Test, DemandeApresClotureAttendQueLaCleSoitEffacee) {
  testsupport::write_all(prog.file("Qzi-Zip.ini"), "ancien\r\nE:\r\n\r\n");
  int pauses = 0;
  Module5::pause() = [&](int ms) {
    EXPECT_EQ(ms, 3000);
    EXPECT_EQ(txt::trim(inter_logg::lit_message("SAVAUT56")), "AUTO");
    if (++pauses == 2) inter_logg::ecrit_message("SAVAUT56", "");
  };
  // Switch 72 stops the automatic request only.
  m_switchi::ecrit_switch(72, 1);
  EXPECT_TRUE(Module5::demande_sauvegarde_auto());  // skipped: counts as made
  EXPECT_TRUE(lances.empty());
  Module5::demande_sauvegarde_cloture();
  EXPECT_EQ(pauses, 2);
  EXPECT_EQ(lances, std::vector<std::string>{"tolv07"});
  std::string dossier = data.path();
  while (dossier.back() == '/') dossier.pop_back();
  EXPECT_EQ(ini(), dossier + "\r\nE:\r\n#L#brelun_caisse.exe\r\n");
}

TEST_F(Module5Test, AttenteBorneeEtOutilAbsent) {
  ASSERT_TRUE(Module1::ecrit_reglage_local("DELAI_SAUV_MAX", "9"));
  ASSERT_TRUE(Module1::ecrit_reglage_local("OUTIL_SAUV_ZIP", "qzizip"));
  int pauses = 0;
  Module5::pause() = [&](int) { ++pauses; };
  repond("La sauvegarde n'est pas terminée après 9 secondes : le logiciel continue sans l'attendre. Vérifiez "
         "votre sauvegarde.");
  Module5::demande_sauvegarde_cloture();
  EXPECT_EQ(pauses, 3);
  EXPECT_EQ(lances, std::vector<std::string>{"qzizip"});

  // A tool that does not start: told, the request withdrawn, no wait.
  Module5::demarreur() = [](const std::string&) { return false; };
  host->respond("form97", [](ui::Driver& d) {
    EXPECT_EQ(txt::left(g.msg_texte, 42), "L'outil de sauvegarde « qzizip » n'a pas p");
    d.form().unload();
  });
  pauses = 0;
  EXPECT_FALSE(Module5::demande_sauvegarde_auto());
  EXPECT_EQ(pauses, 0);
  EXPECT_EQ(txt::trim(inter_logg::lit_message("SAVAUT55")), "");
  EXPECT_EQ(host->pending_responders("form97"), 0);
}

// The automatic request answers whether the backup was made: cleared by the tool, or not
// finished within the bound.
TEST_F(Module5Test, DemandeAutomatiqueDitSiLaSauvegardeEstFaite) {
  ASSERT_TRUE(Module1::ecrit_reglage_local("DELAI_SAUV_MAX", "6"));
  bool efface = true;
  Module5::pause() = [&](int) {
    if (efface) inter_logg::ecrit_message("SAVAUT55", "");
  };
  EXPECT_TRUE(Module5::demande_sauvegarde_auto());
  efface = false;
  repond("La sauvegarde n'est pas terminée après 6 secondes : le logiciel continue sans l'attendre. Vérifiez "
         "votre sauvegarde.");
  EXPECT_FALSE(Module5::demande_sauvegarde_auto());
  EXPECT_EQ(txt::trim(inter_logg::lit_message("SAVAUT55")), "");  // withdrawn past the bound

  // A run the tool marks failed ends the wait at once.
  int pauses = 0;
  Module5::pause() = [&](int) {
    ++pauses;
    inter_logg::ecrit_message("SAVAUT55", "ECHEC");
  };
  repond("La sauvegarde a échoué (clé ou disque de sauvegarde plein ou absent, dossier introuvable) : le détail est "
         "dans le fichier Vaultra.txt. Vérifiez votre sauvegarde.");
  EXPECT_FALSE(Module5::demande_sauvegarde_auto());
  EXPECT_EQ(pauses, 1);
  EXPECT_EQ(txt::trim(inter_logg::lit_message("SAVAUT55")), "");
}

TEST_F(Module5Test, JournalDesProcedures) {
  horloge(7, 18, 42);
  ASSERT_TRUE(Module5::journalise_procedure("Purge"));
  ASSERT_TRUE(Module5::journalise_procedure("Réindexation"));
  EXPECT_EQ(testsupport::read_all(prog.file("w_evn20.wdo")),
            "070324 18:42 Util: 03 - Purge\r\n070324 18:42 Util: 03 - R\xE9indexation\r\n");
  EXPECT_EQ(testsupport::read_all(data.file("w_proc88.txt")),
            "070324 18:42 Util/Poste 03/02 - Purge\r\n070324 18:42 Util/Poste 03/02 - R\xE9indexation\r\n");
}

}  // namespace
