// The appointment book link: the users handed over in "lien_agenda.txt" and the start of
// `tolv01` (a stand-in script here); the information labels' font through change_afficc.
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "common/base/text.h"
#include "fixture.h"
#include "platform/sys/sys.h"

namespace {

std::string contenu(const std::string& chemin) {
  std::ifstream in(chemin, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class Agenda : public EcranVente {
 protected:
  testsupport::TempDir bin;

  void SetUp() override {
    EcranVente::SetUp();
    sys::set_bin_folder(bin.path());
  }
  void TearDown() override {
    sys::set_bin_folder("");
    EcranVente::TearDown();
  }
  // A stand-in agenda: one line in "lance.txt" of its current folder per start.
  void installe_tolv01() {
    testsupport::write_all(bin.file("tolv01"), "#!/bin/sh\necho lance >> lance.txt\n");
    ASSERT_EQ(chmod(bin.file("tolv01").c_str(), 0755), 0);
  }
  std::string attend_lancements(size_t n) {
    std::string t;
    for (int i = 0; i < 300 && txt::len(t) < static_cast<int>(n * 6); ++i) {
      usleep(10000);
      t = contenu(prog.file("lance.txt"));
    }
    return t;
  }
};

TEST_F(Agenda, NamedUsersAreHandedOverAndTheAgendaStartsEachTime) {
  installe_tolv01();
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(210, "Alice"));
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(212, "Hélène Durand"));
  ouvre(false);
  f.appel_agenda();
  EXPECT_EQ(contenu(prog.file("lien_agenda.txt")),
            "01 : Alice" + std::string(15, ' ') + "\r\n03 : H\xe9l\xe8ne Durand" + std::string(7, ' ') + "\r\n");
  EXPECT_EQ(attend_lancements(1), "lance\n");

  // A second start rewrites the file from the names as they are now and starts it again.
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(210, "   "));
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(212, ""));
  f.appel_agenda();
  EXPECT_EQ(contenu(prog.file("lien_agenda.txt")), "");
  EXPECT_EQ(attend_lancements(2), "lance\nlance\n");
  EXPECT_TRUE(messages.empty());
}

TEST_F(Agenda, AnAgendaThatIsNotInstalledIsToldSoAndNothingIsWritten) {
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(210, "Alice"));
  ouvre(false);
  f.appel_agenda();
  EXPECT_FALSE(std::ifstream(prog.file("lien_agenda.txt")).good());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte,
            "Le carnet de rendez-vous (tolv01) n'est pas installé : il ne fait pas partie de cette caisse.");
}

TEST_F(Agenda, AnAgendaThatCannotStartIsTold) {
  // There, but it cannot start: its interpreter is missing.
  testsupport::write_all(bin.file("tolv01"), "#!/chemin/absent/sh\n");
  ASSERT_EQ(chmod(bin.file("tolv01").c_str(), 0755), 0);
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(210, "Alice"));
  ouvre(false);
  f.appel_agenda();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].texte.find("tolv01"), std::string::npos) << messages[0].texte;
}

TEST_F(EcranVente, InformationLabelsTakeTheFontOfParameter2031) {
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(2031, "#T#2"));
  g.texte_travail = "#JRAPP*1";
  ouvre(false);
  EXPECT_EQ(g.texte_travail, "#JRAPP*1");  // the loading leaves the work text as it found it
  for (ui::Control* c : std::initializer_list<ui::Control*>{&f.Label5, &f.Label10, &f.Label11, &f.Label9, &f.ppu2,
                                                             &f.Label16, &f.devise2, &f.Label6, &f.Label6_inv,
                                                             &f.sig_fidelite, &f.sig_fidelite1}) {
    EXPECT_EQ(c->font().name, "Arial") << c->name();
    EXPECT_TRUE(c->font().bold) << c->name();
    EXPECT_DOUBLE_EQ(c->font().size, 13) << c->name();
  }
  // change_afficc takes the three work values as they stand.
  g.texte_travail = "Courier New";
  g.compteur_travail = 0;
  g.entier_travail = 9;
  f.change_afficc(f.Label5);
  EXPECT_EQ(f.Label5.font().name, "Courier New");
  EXPECT_FALSE(f.Label5.font().bold);
  EXPECT_DOUBLE_EQ(f.Label5.font().size, 9);
}

}  // namespace
