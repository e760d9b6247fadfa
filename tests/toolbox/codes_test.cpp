// Module codes set before the toolbox is shown: each opens its screen with its hand-over (or
// says it is not available yet), the code is blanked and the sales screen comes back.
#include "common/base/text.h"
#include "common/stores/inter_logg.h"
#include "fixture.h"

namespace {

class Codes : public Outils {
 protected:
  // The sales screen that comes back prepares the folder: once here, as its first run.
  void SetUp() override {
    Outils::SetUp();
    ouvre(true);
    g.preparation_faite = -1;
  }

  // Shows the toolbox with the code, as the sales screen's route does.
  void route(const std::string& code) {
    montres.clear();
    messages.clear();
    f.unload();
    g.code_module_outils = code;
    g.total_ticket = 3;
    outils.unload();
    outils.show();
  }
  void sales_screen_back() {
    EXPECT_TRUE(g.code_module_outils.empty());
    EXPECT_EQ(g.total_ticket, 0);
    EXPECT_FALSE(outils.visible());
    EXPECT_TRUE(f.loaded() && f.visible());
    host->advance(500);
    EXPECT_FALSE(outils.loaded());
  }
};

TEST_F(Codes, EachCodeOpensItsScreenWithItsHandOver) {
  struct Cas {
    const char* code;
    const char* saisie;  // typed into an input box; "" answers yes to a question
    std::vector<std::string> attendus;
  };
  const Cas cas[] = {
      {"/MODIF/", "", {"listic||04-03-2024|0"}},
      {"/ETADT/", "", {"form59||#AUTOJOUR#|0"}},
      {"/ETARA/", "", {"pointrapide|||0"}},
      {"/STAPROG/", "", {"statmm|||0"}},
      {"/STATHORR/", "", {"qzistat|||4589"}},
      {"/RECHFFA/", "Dupont", {"lisfac14_recherche|Dupont||0"}},
      {"/LISTFFA/", "", {"lisfac14|||0"}},
      {"/ACCART/", "", {"Form5|||0", "reindex|||0"}},
      {"/CREARAPP/", "", {"sairapart|||0", "reindex|||0"}},
      {"/ARTILIST/", "", {"form29|||0"}},
      {"/COULPPP/", "", {"esthetic|||0"}},
      {"/ALERSTO/", "", {"form29|#ALERTART#||0"}},
      {"/CDFOURNN/", "", {"comfou|||0"}},
      {"/REDEVAA/", "", {"comfou|||5656"}},
      {"/RRMISC/", "", {"remch|||0"}},
      {"/EXPECCC/", "", {"contoool||Export_ecritures.txt|0"}},
      {"/EXPECJJ/", "", {"contoool_jour||Export_ecritures.txt|0"}},
      {"/EXPECOM/", "", {"ccompta|||0"}},
  };
  for (const auto& c : menu_outils::codes())
    if (!c.ecran.empty()) enregistre(std::string(c.ecran));
  enregistre("reindex");
  host->respond("ch_date", [](ui::Driver& d) {
    g.texte_travail = "04-03-2024";
    d.form().unload();
  }, -1);
  std::string saisie;
  reponse = [&](ui::Driver& d) {
    if (d.visible("Text2")) d.control("Text2").set_text(saisie);
    d.key(ui::vbKeyReturn);
  };
  for (const Cas& c : cas) {
    saisie = c.saisie;
    g.texte_travail.clear();
    g.titre_dialogue.clear();
    g.mode_appel = 0;
    route(c.code);
    EXPECT_EQ(montres, c.attendus) << c.code;
    sales_screen_back();
  }
  // Every row of the table is covered.
  EXPECT_EQ(std::size(cas) + 3, menu_outils::codes().size());
}

TEST_F(Codes, QuestionsAnsweredNoOpenNothing) {
  for (const char* e : {"listic", "lisfac14_recherche", "contoool"}) enregistre(e);
  reponse = [](ui::Driver& d) { d.key(ui::vbKeyEscape); };
  route("/EXPECCC/");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte, "ON|Ce module vous permet d'exporter toutes les ecritures de la caisse dans un fichier "
                               "texte ou excel, voulez vous continuer ?");
  EXPECT_TRUE(montres.empty());
  sales_screen_back();
  // No particular day: the whole list.
  g.titre_dialogue = "ancien";
  route("/MODIF/");
  EXPECT_EQ(messages[0].texte, "ON|Voulez vous rechercher un jour particulier ?");
  EXPECT_EQ(montres, std::vector<std::string>{"listic|||0"});
  sales_screen_back();
  // No customer name: nothing.
  route("/RECHFFA/");
  EXPECT_EQ(messages[0].texte, "Entrez une partie du nom du client recherché ?");
  EXPECT_TRUE(montres.empty());
  sales_screen_back();
}

TEST_F(Codes, SettingsRequestsUnbuiltScreensAndUnknownCodes) {
  for (const auto& [code, requete] : {std::pair{"/CAVEN/", "4915"}, {"/PROTCH/", "6061"}, {"/CACOMP/", "4918"}}) {
    route(code);
    EXPECT_EQ(txt::trim(inter_logg::lit_message("GRAPH:BOUT")), requete) << code;
    sales_screen_back();
  }
  // Not built yet: said in French, then the sales screen.
  route("/ETARA/");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte, "Ce module n'est pas encore disponible dans cette version.");
  sales_screen_back();
  // Codes are compared exactly: nothing at all.
  enregistre("form59");
  for (const char* code : {"/etadt/", "/XYZ/", "\\DERNTIC\\"}) {
    route(code);
    EXPECT_TRUE(messages.empty()) << code;
    EXPECT_TRUE(montres.empty()) << code;
    sales_screen_back();
  }
}

}  // namespace

namespace {

TEST_F(Codes, LatestTicketsReprintTheTicketChosenInTheList) {
  int reimpressions = 0;
  host->respond("reedit", [&](ui::Driver& d) {
    ++reimpressions;
    g.texte_travail.clear();  // the reprint chooser closed: nothing printed here
    d.form().unload();
  }, -1);
  std::string choisi;
  CAISSE::enregistre_ecran("listic", [&] {
    montres.push_back("listic|" + g.texte_travail);
    g.date_document = choisi;
  });
  for (const std::string& date : {std::string(""), std::string("05-03-2024")}) {
    choisi = date;
    route("\\DERNTIC\\");
    EXPECT_EQ(montres, std::vector<std::string>{"listic|#REEDIT#"});
    EXPECT_EQ(reimpressions, date.empty() ? 0 : 1) << date;
    sales_screen_back();
  }
  CAISSE::enregistre_ecran("listic", nullptr);
}

}  // namespace
