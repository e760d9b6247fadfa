// Every way the till opens a ticket, on a day the Z of another post has closed: each is refused
// before the ticket opens, with the message a restarted post gives, and takes nothing (no ticket
// number, no deposit number, no held or table file). The openers are listed from the code too:
// every function of the till that opens the ticket asks the ticket model first.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "common/integrity/Modclclry.h"
#include "common/session/postes_actifs.h"
#include "common/stores/CAIS_INI.h"
#include "common/startup/CAISSE_demarrage.h"
#include "tests/held_tickets/fixture.h"
#include "tests/support/tempdir.h"
#include "till/held_tickets/attente.h"
#include "till/sales_screen/touches_rapides.h"

namespace {

class JourClos : public EcranCaisse {
 protected:
  void SetUp() override {
    EcranCaisse::SetUp();
    g.depot_pressing_ouvert = 0;
    g.mode_commande = 0;
    g.option_switch_36 = 1;  // an order opens without its customer dialog
    g.longueur_code = 8;     // shorter entries are free amounts
  }
  void TearDown() override {
    g.depot_pressing_ouvert = 0;
    g.mode_commande = 0;
    g.option_switch_36 = 0;
    g.jour_cloture = 0;
    EcranCaisse::TearDown();
  }
  static void clos(bool oui) {
    ASSERT_TRUE(Modclclry::ecrit_valeur_cachee(17, 5, 35, oui ? "---15-12-2026100.00 |0218:40" : ""));
  }
  void tape(const std::string& texte) {
    for (char c : texte) f.traite_touche_saisie(c == '.' ? 11 : c - '0');
    f.traite_touche_saisie(10);
  }
};

TEST_F(JourClos, ChaqueOuvertureDeTicketEstRefuseeAvantDOuvrir) {
  struct Ouvreur {
    const char* nom;
    std::function<void()> prepare;  // on the open day
    std::function<void()> ouvre;    // on the closed day
    std::function<void()> rien_pris;
  };
  std::string attente;
  const std::vector<Ouvreur> ouvreurs = {
      {"un code saisi", {}, [&] { tape("12"); }, {}},
      {"une touche rapide",
       [&] {
         g.famille_touches = "a";
         ASSERT_TRUE(CAISSE::ouvre_touches_famille());
         enr_article r;
         r.reference = "4.5";
         ASSERT_TRUE(r.write(CAISSE::fichier_touches_famille(), 2));
       },
       [&] { vente::btrap_Click(0); },
       {}},
      {"un règlement de crédit",
       {},
       [&] {
         g.saisie = "20";
         f.Command3D2_Click(5);
       },
       [&] { EXPECT_EQ(g.saisie, ""); }},
      {"un ticket en attente rappelé",
       [&] {
         tape("7");
         f.ajoute_liste_attente();
         f.vide_ticket();
         for (const auto& e : std::filesystem::directory_iterator(d.donnees.path()))
           if (e.path().extension() == ".wta") attente = e.path().filename().string();
         ASSERT_FALSE(attente.empty());
       },
       [&] {
         ASSERT_EQ(attente::rappelle_fichier(attente).etat, attente::Rappel::restaure);
         f.recupere_ticket_attente();
       },
       [&] { EXPECT_TRUE(std::filesystem::exists(d.fichier(attente))) << attente; }},
      {"une table rappelée",
       [&] {
         testsupport::write_all(d.fichier("W_AT_012.xxx"),
                                "#numti:15-12-2026 - N° : 00000\r\n#total:6.00\r\n#okpli:Ok pour les lignes\r\n" +
                                    cp1252::encode(lignes::article("Pain", "6.00", "A", "PAIN")) + "\r\n");
       },
       [&] {
         g.texte_travail = "012";
         f.recupere_resto();
       },
       [&] { EXPECT_TRUE(std::filesystem::exists(d.fichier("W_AT_012.xxx"))); }},
      {"une commande", {}, [&] { f.ouvre_commande(); }, [&] { EXPECT_EQ(g.mode_commande, 0); }},
      {"un dépôt de pressing", [&] { CAIS_INI::ecrit_parametre(1951, "41"); }, [&] { f.ouvre_tic_pressing(); },
       [&] {
         EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(1951)), "41");
         EXPECT_EQ(g.depot_pressing_ouvert, 0);
       }},
      {"une réservation", {}, [&] { f.appel_carnet_loca(); }, {}},
      {"une réservation d'article", {}, [&] { f.appel_loca_rese(); }, {}},
      {"un devis transformé en ticket",
       {},
       [&] {
         ticket::courant().remplace_rappel(std::vector<std::string>{"#total:6.00", "#okpli:Ok pour les lignes",
                                                                    lignes::article("Pain", "6.00", "A", "PAIN")});
         ticket::courant().signale_attente(true);
         f.recupere_ticket_attente();
       },
       {}},
  };
  const std::string refus = postes_actifs::message_jour_clos("15-12-2026");
  for (const Ouvreur& o : ouvreurs) {
    SCOPED_TRACE(o.nom);
    clos(false);
    f.vide_ticket();
    if (o.prepare) o.prepare();
    ASSERT_EQ(ticket::courant().etat(), ticket::Etat::ferme);
    clos(true);
    messages.clear();
    g.jour_cloture = 0;
    o.ouvre();
    EXPECT_EQ(messages, std::vector<std::string>{refus});
    EXPECT_EQ(g.jour_cloture, -1);
    EXPECT_EQ(ticket::courant().etat(), ticket::Etat::ferme);
    EXPECT_EQ(ticket::courant().nombre_lignes(), 0);
    EXPECT_EQ(ticket::courant().numero(), 0);
    EXPECT_TRUE(ticket::courant().rappel().empty());
    if (o.rien_pris) o.rien_pris();
    f.vide_ticket();
  }
  clos(false);
}

// The functions of the till that open the ticket (state "ouvert"), found in the sources: each asks
// the ticket model's check itself, or is reached only through an opener that asked it.
TEST(OuverturesDuTicket, ChaqueOuvreurDemandeLeControleDuModele) {
  const char* sources = std::getenv("CAISSE_SOURCE_DIR");
  if (sources == nullptr) GTEST_SKIP() << "CAISSE_SOURCE_DIR absent";
  const std::filesystem::path racine = std::filesystem::path(sources) / "till";
  // Reached only after the check: an order recalled or changed from its list (commad), the
  // ticket in progress given back after a correction, a power cut or from a booking screen
  // (whose openers ask it).
  const std::set<std::string> apres_controle = {"reprend_commande", "modification_commande", "recupere_en_correction"};
  const std::regex definition(R"(^[A-Za-z_][\w:<>,\s\*&]*\b(\w+)\s*\([^;]*\)\s*(const\s*)?\{\s*$)");
  std::set<std::string> ouvreurs;
  for (const auto& e : std::filesystem::recursive_directory_iterator(racine)) {
    if (e.path().extension() != ".cpp" || e.path().parent_path().filename() == "ticket") continue;
    std::ifstream in(e.path());
    std::string ligne, fonction;
    bool controle = false;
    bool ouvre = false;
    auto fin = [&] {
      if (ouvre && !controle && !apres_controle.count(fonction))
        ADD_FAILURE() << e.path().filename().string() << " : " << fonction
                      << " ouvre le ticket sans ticket::courant().ouvre() ni peut_ouvrir()";
      if (ouvre) ouvreurs.insert(fonction);
      controle = ouvre = false;
    };
    while (std::getline(in, ligne)) {
      std::smatch m;
      if (std::regex_match(ligne, m, definition)) {
        fin();
        fonction = m[1];
      }
      if (ligne.find("passe(ticket::Etat::ouvert)") != std::string::npos ||
          ligne.find("ticket::courant().ouvre()") != std::string::npos)
        ouvre = true;
      if (ligne.find("ticket::courant().ouvre()") != std::string::npos ||
          ligne.find("ticket::courant().peut_ouvrir()") != std::string::npos)
        controle = true;
    }
    fin();
  }
  // The openers the table above drives, and the order recall its list's screen guards.
  for (const char* f : {"ouverture_ticket", "ouvre_commande", "debute_reglement_credit", "ouvre_tic_pressing",
                        "imprime_pressing_auto", "recupere_ticket_attente", "recupere_resto"})
    EXPECT_TRUE(ouvreurs.count(f)) << f;
}

}  // namespace
