// Loading of `reglages_ticket`: decoding of the stored values, the post's peripherals file and
// the per-port settings files.
#include <sys/stat.h>

#include <functional>
#include <map>

#include "common/base/dates.h"
#include "common/base/recfile.h"
#include "common/peripherals/TIROIR.h"
#include "common/stores/reparation.h"
#include "fixture.h"

namespace {

// Each test stores parameters, runs the loader and looks at the fields of g or at the record files
// it leaves on disk. Stored values stay from one charge to the next within a test, so a later call
// only has to name what changes, and has to blank what must no longer count.
class Reglages : public PeripheriquesTest {
 protected:
  // The first map goes to the shared parameters and the second to those of the post. Both are
  // written before the single load, so the loader sees them together.
  void charge(const std::map<int, std::string>& parametres, const std::map<int, std::string>& locaux = {}) {
    for (auto& [n, v] : parametres) CAIS_INI::ecrit_parametre(n, v);
    for (auto& [n, v] : locaux) CAISSE::ecrit_parametre_local(n, v);
    TIROIR::charge_parametres_peripheriques();
  }
  // Reads one record of 20 characters straight from the file, without going through the loader.
  // Records count from 1, and the padding blanks are kept.
  static std::string fiche(const std::string& chemin, int n) {
    recfile::File f(chemin, 20);
    return recfile::get_text(f.read(n), 0, 20);
  }
};

const std::string init_neuf("\x1b@\x1bM\x01\x1bw\x01");

TEST_F(Reglages, ByteSequencesFromCells) {
  // A sequence is read in cells of three digits, with colons between them in 27 and 24 and none in
  // 97 and 98. In "027:300:064" the 300 is skipped and its neighbours stay, giving 1B 40. The
  // drawer has one cell per parameter: blank 703 and 300 in 705 are skipped, but "0" in 704 is a
  // real zero byte, hence the explicit length of 4.
  struct Cas {
    std::map<int, std::string> p;
    std::function<std::string()> valeur;
    std::string attendu;
  } cas[] = {
      {{{27, "027:064:   :   :   :"}, {97, "027077001"}, {98, "027119001"}},
       [] { return g.ticket_sequence_init; }, init_neuf},
      // Leading blanks of 97 vanish: its cells move left.
      {{{27, ""}, {97, "   027077001"}, {98, ""}}, [] { return g.ticket_sequence_init; }, "\x1bM\x01"},
      // A cell above 255 is not a byte.
      {{{27, "027:300:064:   :   :"}, {97, "027999001"}, {98, ""}},
       [] { return g.ticket_sequence_init; }, "\x1b@\x1b\x01"},
      {{{24, "029:086:001:   :   :"}}, [] { return g.ticket_sequence_coupe; }, "\x1dV\x01"},
      {{{701, "27"}, {702, "112"}, {703, ""}, {704, "0"}, {705, "300"}, {706, "25"}},
       [] { return g.tiroir_sequence; }, std::string("\x1bp\0\x19", 4)},
  };
  for (auto& c : cas) {
    // Nothing is reset between cases, so each one sets every parameter that feeds the sequence it
    // reads.
    charge(c.p);
    EXPECT_EQ(c.valeur(), c.attendu) << c.p.begin()->second;
  }
  // A byte above 127 is held as its Windows-1252 character ("€" for 128).
  charge({{24, "128:   :   :   :   :"}});
  EXPECT_EQ(g.ticket_sequence_coupe, "€");
}

TEST_F(Reglages, NumbersFlagsAndCoercions) {
  charge({{70, "01 03"}, {99, " 4800,e,7,1 "}, {19, "-3"}, {22, "-2"}, {84, "2"}, {90, ".x"}, {1958, "#A#"},
          {41, "abc"}, {700, "1"}},
         {{190, "1"}});
  EXPECT_EQ(g.ticket_serie, -1);
  EXPECT_EQ(g.ticket_port_com, 3);
  EXPECT_EQ(g.ticket_parametres_serie, "4800,e,7,1");
  // Both -3 for the margin and -2 for the feeds end up as 0: negative values are not kept.
  EXPECT_EQ(g.marge_ticket, 0);
  EXPECT_EQ(g.ticket_sauts_avant_coupe, 0);
  EXPECT_EQ(g.ticket_mode_accents, 2);
  // Only the first character of ".x" is taken.
  EXPECT_EQ(g.ticket_caractere_fin, ".");
  EXPECT_EQ(g.ticket_garder_port_ouvert, -1);
  EXPECT_EQ(g.ticket_table_accents, "abc" + std::string(17, ' '));
  EXPECT_EQ(g.tiroir_mode, 1);
  EXPECT_EQ(g.tiroir_independant, 1);
  // A serial printer is enough for this flag; USB is off here.
  EXPECT_EQ(g.ticket_escpos, -1);
  EXPECT_EQ(g.ticket_usb, 0);

  // The post's own port wins over parameters 70 and 99.
  charge({}, {{77, "#I#1:9600,n,8,1"}});
  // The value "#I#1:9600,n,8,1" carries the port number before the colon and the line settings
  // after it.
  EXPECT_EQ(g.ticket_port_com, 1);
  EXPECT_EQ(g.ticket_parametres_serie, "9600,n,8,1");

  // The post's parameter 77 is blanked too. Left in place it would still win over the empty 70,
  // and the serial channel would stay on.
  charge({{70, ""}, {81, "-1"}, {22, "6"}, {19, "4"}}, {{77, ""}});
  EXPECT_EQ(g.ticket_serie, 0);
  EXPECT_EQ(g.ticket_usb, -1);
  EXPECT_EQ(g.ticket_sauts_avant_coupe, 6);
  EXPECT_EQ(g.marge_ticket, 4);
}

TEST_F(Reglages, PagePrinterFontOfParameter697) {
  // The size is read up to the colon and falls back to 9 when it is out of range, as 30, 6 and the
  // run-together 121 are. The bold flag stands in the eleventh place, so "12        1" loses its
  // size but still gives bold.
  struct Cas {
    std::string p697;
    float taille;
    int gras;
  } cas[] = {
      {"9        :1", 9, 1},
      {"14       :0", 14, 0},
      {"30", 9, 0},
      {"12        1", 9, 1},  // no ":" to end the size: 12 and 1 read as 121
      {"", 9, 0},
      {"6", 9, 0},
  };
  for (auto& c : cas) {
    charge({{697, c.p697}});
    EXPECT_EQ(g.ticket_taille_police, c.taille) << c.p697;
    EXPECT_EQ(g.ticket_gras, c.gras) << c.p697;
  }
}

TEST_F(Reglages, StyleSequencesOnlyForEscPosPrinters) {
  charge({{81, "-1"}, {691, "027069001"}, {692, "027069000"}, {693, "027052"}, {694, ""}});
  EXPECT_EQ(g.ticket_sequences_style[0], "\x1b" "E\x01");
  // The sequence ends with a zero byte, so the expected string needs its length of 3 spelled out.
  EXPECT_EQ(g.ticket_sequences_style[1], std::string("\x1b" "E\0", 3));
  EXPECT_EQ(g.ticket_sequences_style[2], "\x1b" "4");
  EXPECT_EQ(g.ticket_sequences_style[3], "");
  // With no USB or serial printer the style parameters are not read: the new 027045001 is ignored
  // and the sequence loaded earlier stays in place.
  charge({{81, "0"}, {691, "027045001"}});
  EXPECT_EQ(g.ticket_escpos, 0);
  EXPECT_EQ(g.ticket_sequences_style[0], "\x1b" "E\x01");
}

TEST_F(Reglages, NetworkedPostCreatesItsPeripheralsFile) {
  // The clock is fixed because the file's header holds the creation date, written month first: 7
  // March 2024 becomes 03-07-2024.
  dates::set_clock([] { return dates::DateTime{{2024, 3, 7}, 10, 0, 0}; });
  std::map<int, std::string> partages = {{81, "-1"}, {27, "027:064:   :   :   :"}, {97, "027077001"}, {98, "027119001"},
                                         {70, "01 02"}, {99, "9600,n,8,1"}, {697, "10       :1"}, {691, "027069001"},
                                         {692, "027069000"}, {693, "1"}, {694, "2"}, {24, "029:086:001:   :   :"},
                                         {41, "xyz"}, {84, "1"}, {22, "4"}, {19, "2"}, {700, "1"}, {701, "27"},
                                         {711, "9"}, {712, "z"}, {90, "."}, {1958, "#A#"}};
  // A post number other than 0 makes the loader use the post's own file, which it creates here
  // from the shared parameters.
  g.num_poste = 2;
  charge(partages);
  dates::set_clock(nullptr);

  const std::string chemin = prog.file(TIROIR::nom_fichier_peripheriques);
  struct stat st {};
  ASSERT_EQ(::stat(chemin.c_str(), &st), 0);
  // The file is made at full length at once: 2000 records of 20 bytes, 40000 in all.
  EXPECT_EQ(st.st_size, 2000 * 20);
  EXPECT_EQ(fiche(chemin, 1), "#INIT#03-07-2024    ");
  for (auto& [n, v] : partages) {
    // Parameters 90 and 1958 are not copied into the file. Their records stay blank, which is why
    // the end character is a blank and the port is not kept open below, although the shared values
    // say otherwise.
    const std::string attendu = n == 90 || n == 1958 ? "" : v;
    EXPECT_EQ(fiche(chemin, n), txt::pad_right(attendu, 20)) << n;
  }
  EXPECT_EQ(fiche(chemin, 2000), std::string(20, ' '));
  EXPECT_EQ(g.ticket_sequence_init, init_neuf);
  EXPECT_EQ(g.ticket_caractere_fin, " ");
  EXPECT_EQ(g.ticket_garder_port_ouvert, 0);
  EXPECT_EQ(g.ticket_sauts_avant_coupe, 4);

  // From now on the post reads its own file.
  charge({{22, "9"}});
  EXPECT_EQ(g.ticket_sauts_avant_coupe, 4);
  g.num_poste = 0;
  charge({});
  // Back on post 0 the shared value 9 written above is read, which shows that it was stored and
  // merely not used by post 2.
  EXPECT_EQ(g.ticket_sauts_avant_coupe, 9);
}

TEST_F(Reglages, PeripheralsFileThatLostItsHeaderKeepsItsSettings) {
  std::vector<std::string> signales;
  regle_signale_reparation([&](const std::string& t) { signales.push_back(t); });
  {
    recfile::File f(prog.file("W_PERIFX.WDO"), 20);
    // Record 1 no longer begins with the header mark, while record 22 still holds a good value.
    // Writing record 2000 gives the file its full length.
    f.write(1, "abîmé");
    f.write(22, "3");
    f.write(2000, "");
  }
  // The shared value differs from the file's 3, so the result tells whether the file was kept or
  // filled again from the shared parameters.
  CAIS_INI::ecrit_parametre(22, "8");
  g.num_poste = 1;
  TIROIR::charge_parametres_peripheriques();
  // The callback refers to the local vector, so it is removed before that goes out of scope.
  regle_signale_reparation(nullptr);
  EXPECT_EQ(g.ticket_sauts_avant_coupe, 3);
  ASSERT_EQ(signales.size(), 1u);
  EXPECT_NE(signales[0].find("w_perifx.wdo"), std::string::npos);
  // The header is written anew in place, with the other records left alone.
  EXPECT_TRUE(txt::starts_with(fiche(prog.file("W_PERIFX.WDO"), 1), "#INIT#"));
}

TEST_F(Reglages, PortSettingsFileIsCreatedOnce) {
  ASSERT_TRUE(TIROIR::ouvre_fichier_port_serie(3));
  TIROIR::ferme_fichier_port_serie();
  const std::string chemin = prog.file("Souvprt3.wdo");
  const std::string octets = testsupport::read_all(chemin);
  ASSERT_EQ(octets.size(), 200u * 20);
  // Records 1 and 2, each padded to 20: the default line settings, then a name that ends with the
  // port number. The other 198 are blank.
  EXPECT_EQ(octets.substr(0, 40), "9600,n,8,1          Imp S\xE9rie : 3       ");
  EXPECT_EQ(octets.find_first_not_of(' ', 40), std::string::npos);

  {
    recfile::File f(chemin, 20);
    f.write(1, "19200,n,8,1");
  }
  ASSERT_TRUE(TIROIR::ouvre_fichier_port_serie(3));
  // The second opening finds the file and leaves it as it is; creating it again would bring back
  // 9600.
  EXPECT_EQ(txt::trim(TIROIR::lit_fichier_port_serie(1)), "19200,n,8,1");
  TIROIR::ferme_fichier_port_serie();
}

}  // namespace
