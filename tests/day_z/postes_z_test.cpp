// One closed day for every post of the shop: the Z of the server post with a ticket open on
// post 2 (another process on the same data folder) is refused, naming it; once that ticket is
// recorded the Z passes and counts it, and post 2 then sells nothing more on the closed day.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "common/base/money.h"
#include "common/session/postes_actifs.h"
#include "common/stores/m_switchi.h"
#include "common/tillservices/CAISSE_services.h"
#include "tests/day_z/fixture.h"
#include "tests/support/tempdir.h"
#include "till/day_closure/clotcaiss.h"
#include "till/day_closure/controle_cloture.h"
#include "till/day_closure/surtick.h"
#include "till/sales_screen/branche_ecran_vente.h"
#include "till/sales_screen/formcais1.h"
#include "till/ticket/courant.h"

namespace {

// One byte each way between the two posts, each wait bounded.
class Canal {
 public:
  Canal() {
    EXPECT_EQ(::pipe(vers_fils_), 0);
    EXPECT_EQ(::pipe(vers_pere_), 0);
  }
  void au_fils(char c) { EXPECT_EQ(::write(vers_fils_[1], &c, 1), 1); }
  void au_pere(char c) { EXPECT_EQ(::write(vers_pere_[1], &c, 1), 1); }
  static char attend(int fd) {
    for (int i = 0; i < 3000; ++i) {
      char c = 0;
      if (::read(fd, &c, 1) == 1) return c;
      ::usleep(10000);
    }
    return 0;
  }
  char du_pere() { return attend(vers_fils_[0]); }
  char du_fils() { return attend(vers_pere_[0]); }
  void non_bloquant() {
    for (int fd : {vers_fils_[0], vers_pere_[0]}) ::fcntl(fd, F_SETFL, O_NONBLOCK);
  }

 private:
  int vers_fils_[2]{};
  int vers_pere_[2]{};
};

// A free amount typed on the sales screen and Enter: a line on family A of an open ticket.
void tape(const std::string& montant) {
  formcais1& f = ui::the<formcais1>();
  for (char c : montant) f.traite_touche_saisie(c == '.' ? 11 : c - '0');
  f.traite_touche_saisie(10);
}

class PostesZTest : public ClotureTest {
 protected:
  void SetUp() override {
    ClotureTest::SetUp();
    branche_ecran_vente();
    g.codes_touches_reglement = "CB :CHQ:ESP:";
    g.longueur_code = 8;  // shorter entries are free amounts
    g.num_poste = 0;
    horloge(5, 18, 42);
  }
  void TearDown() override {
    ticket::courant().vide_lignes();
    ui::the<formcais1>().unload();
    ClotureTest::TearDown();
  }
  // The Z of 05-03-2024 asked on the till reports screen, which is then left.
  void z_du_5_mars() {
    host->respond("surtick", [&](ui::Driver& d) {
      g.date_etat = "05-03-2024";
      d.click("Image7");
      d.click("bt_prog", 0);
    });
    ui::the<surtick>().show_modal();
  }
  void z_refuse(const std::string& attendu) {
    host->respond("clotcaiss", [&](ui::Driver& d) {
      d.wait(500);
      auto& c = ui::the<clotcaiss>();
      EXPECT_EQ(c.g1.text_matrix(2, 8), "68");
      EXPECT_NE(c.g1.text_matrix(2, 2).find(attendu), std::string::npos) << c.g1.text_matrix(2, 2);
      repond("Clôture impossible, corrigez les lignes avec des croix rouges ");
      d.click("bt_prog", 0);
      d.click("bt_prog", 1);
    });
    z_du_5_mars();
  }
  void z_passe(long tickets) {
    host->respond("clotcaiss", [=, this](ui::Driver& d) {
      d.wait(500);
      EXPECT_EQ(ui::the<clotcaiss>().g1.text_matrix(1, 1), std::to_string(tickets));
      EXPECT_EQ(ui::the<clotcaiss>().g1.text_matrix(2, 8), "67");
      confirme_double();
      d.click("bt_prog", 0);
    });
    z_du_5_mars();
  }
};

// Post 2's part: a ticket open, recorded when told, then the refusals after the Z.
int poste_2(Canal& canal, ui::Headless& host, const std::string& programme) {
  g.num_poste = 2;
  g.chemin_programme = programme;  // its own power-cut journal
  formcais1& f = ui::the<formcais1>();
  tape("4.25");
  canal.au_pere('o');
  if (canal.du_pere() != 'v') return 2;
  f.Command3D2_Click(2);
  canal.au_pere('d');
  if (canal.du_pere() != 'z') return 3;
  CAISSE::ouvre_journal();
  const long avant = CAISSE::nombre_lignes_journal();
  std::vector<std::string> textes;
  host.respond("form97", [&](ui::Driver& d) {
    textes.push_back(g.msg_texte);
    d.form().unload();
  }, -1);
  tape("1");
  f.Command3D2_Click(2);
  CAISSE::ouvre_journal();
  const std::string attendu = "La caisse a été clôturée à la date du 05-03-2024, vous ne pouvez plus utiliser votre "
                              "caisse avant le lendemain.";
  if (textes.empty() || textes.front() != attendu) return 4;
  if (CAISSE::nombre_lignes_journal() != avant) return 5;
  return ::testing::Test::HasFailure() ? 6 : 0;
}

TEST_F(PostesZTest, ZRefuseTantQuUnPosteAUnTicketOuvertPuisJourClosPartout) {
  ASSERT_EQ(lignes_journal(), 0);
  tape("40");
  ui::the<formcais1>().Command3D2_Click(2);
  const long une_vente = lignes_journal();
  ASSERT_GT(une_vente, 0);
  EXPECT_TRUE(postes_actifs::tickets_ouverts().empty());

  testsupport::TempDir programme_2;
  Canal canal;
  canal.non_bloquant();
  const pid_t fils = ::fork();
  ASSERT_GE(fils, 0);
  if (fils == 0) ::_exit(poste_2(canal, *host, programme_2.path()));

  ASSERT_EQ(canal.du_fils(), 'o');
  const std::vector<postes_actifs::TicketOuvert> ouverts = postes_actifs::tickets_ouverts();
  ASSERT_EQ(ouverts.size(), 1u);
  EXPECT_EQ(ouverts[0].poste, 2);
  z_refuse("Ticket ouvert sur poste 02 (ticket " + txt::zeros(ouverts[0].ticket, 5) + ")");
  EXPECT_EQ(txt::trim(slot()), "");
  EXPECT_TRUE(lances.empty());

  canal.au_fils('v');
  ASSERT_EQ(canal.du_fils(), 'd');
  const long deux_ventes = lignes_journal();
  EXPECT_EQ(deux_ventes, 2 * une_vente);
  EXPECT_TRUE(postes_actifs::tickets_ouverts().empty());
  z_passe(2);
  ASSERT_EQ(txt::left(slot(), 13), "---05-03-2024");

  canal.au_fils('z');
  int etat = -1;
  ASSERT_EQ(::waitpid(fils, &etat, 0), fils);
  ASSERT_TRUE(WIFEXITED(etat));
  EXPECT_EQ(WEXITSTATUS(etat), 0);
  EXPECT_EQ(lignes_journal(), deux_ventes);
  EXPECT_TRUE(postes_actifs::tickets_ouverts().empty());
}

// The Z of another post written between the opening of a ticket and its payment: nothing is
// recorded on the closed day and the ticket stays on the screen.
TEST_F(PostesZTest, ValidationRefuseeApresLeZDUnAutrePoste) {
  tape("12");
  const long avant = lignes_journal();
  ASSERT_GT(g.numero_ticket, 0);
  ASSERT_TRUE(Modclclry::ecrit_valeur_cachee(17, 5, 35, "---05-03-2024122.50 |0018:40"));
  repond(postes_actifs::message_jour_clos("05-03-2024"));
  ui::the<formcais1>().Command3D2_Click(2);
  EXPECT_EQ(host->pending_responders("form97"), 0);
  EXPECT_EQ(lignes_journal(), avant);
  EXPECT_GT(g.numero_ticket, 0);
  EXPECT_GT(ui::the<formcais1>().ticket.list_count(), 0);
}

// Post 2's part while the Z runs: a ticket of 4.25 open on the screen, its marker gone as for a
// ticket opened once the checks had looked, paid when told; 'p' paid, 'r' refused with the
// closed-day message (`textes`, the message boxes shown) and left on the screen with its number,
// 'x' anything else.
int poste_qui_paie(Canal& canal, const std::string& programme, const std::string& jour,
                   std::vector<std::string>& textes) {
  g.num_poste = 2;
  g.chemin_programme = programme;
  formcais1& f = ui::the<formcais1>();
  tape("4.25");
  std::remove(fichier_donnees(postes_actifs::nom_marque(2)).c_str());
  canal.au_pere('o');
  if (canal.du_pere() != 'v') return 2;
  CAISSE::ouvre_journal();
  const long avant = CAISSE::nombre_lignes_journal();
  const int32_t numero = ticket::courant().numero();
  textes.clear();
  f.Command3D2_Click(2);
  CAISSE::ouvre_journal();
  if (CAISSE::nombre_lignes_journal() > avant) {
    canal.au_pere('p');
    return 0;
  }
  const bool refuse = textes == std::vector<std::string>{postes_actifs::message_jour_clos(jour)} &&
                      f.ticket.list_count() > 0 && ticket::courant().numero() == numero && numero > 0;
  canal.au_pere(refuse ? 'r' : 'x');
  return 0;
}

// A ticket paid on post 2 at each moment of the Z of post 0 is in that Z or refused: no ticket of
// the closed day follows the last line the closure covers, and the closure's balance is that of
// the lines up to it.
TEST_F(PostesZTest, UnTicketPayePendantLeZEstDansCeZOuRefuse) {
  struct Moment {
    const char* nom;
    bool ecran, aveugle, deux_copies;
    std::string forme;  // the screen shown when post 2 pays
    int rang;           // which showing of it
    bool dans_le_z;
  };
  const Moment moments[] = {
      {"après les contrôles", false, false, false, "doubleoui", 0, true},
      {"pendant le 'Z' à l'écran", true, false, false, "ticv", 0, false},
      {"pendant l'attente de la clôture aveugle", false, true, false, "form97", 0, false},
      {"pendant la seconde copie", true, false, true, "ticv", 1, false},
  };
  // The screens of every Z below, answered alike; at the moment's screen post 2 pays.
  const Moment* courant = nullptr;
  Canal* canal = nullptr;
  char reponse = 0;
  int vus = 0;
  std::vector<std::string> textes;
  auto moment = [&](const std::string& forme) {
    if (courant == nullptr || forme != courant->forme || vus++ != courant->rang) return;
    canal->au_fils('v');
    reponse = canal->du_fils();
  };
  host->respond(
      "form97",
      [&](ui::Driver& d) {
        textes.push_back(g.msg_texte);
        if (g.msg_texte == "Clôture terminée :") moment("form97");
        g.msg_reponse = 6;
        d.form().unload();
      },
      -1);
  host->respond(
      "ticv",
      [&](ui::Driver& v) {
        moment("ticv");
        v.click("Image1");
      },
      -1);
  host->respond(
      "clotcaiss",
      [&](ui::Driver& d) {
        d.wait(500);
        host->respond("doubleoui", [&](ui::Driver& o) {
          moment("doubleoui");
          g.msg_texte = "OUI";
          o.form().unload();
        });
        d.click("bt_prog", 0);
      },
      -1);

  int jour = 4;
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.nom);
    ++jour;
    horloge(jour, 18, 42);
    const std::string date = txt::zeros(jour, 2) + "-03-2024";
    fin_programme::reinitialise();
    g.droits_utilisateur = std::string(60, '1');
    m_switchi::ecrit_switch(193, m.deux_copies ? 1 : 0);
    courant = nullptr;
    tape("40");
    ui::the<formcais1>().Command3D2_Click(2);

    testsupport::TempDir programme_2;
    Canal c;
    c.non_bloquant();
    const pid_t fils = ::fork();
    ASSERT_GE(fils, 0);
    if (fils == 0) ::_exit(poste_qui_paie(c, programme_2.path(), date, textes));
    ASSERT_EQ(c.du_fils(), 'o');

    courant = &m;
    canal = &c;
    reponse = 0;
    vus = 0;
    if (m.aveugle) droits({21});
    host->respond("surtick", [&](ui::Driver& d) {
      g.date_etat = date;
      if (m.ecran) d.click("Image6");
      d.click("Image7");
      if (d.form().loaded()) d.click("bt_prog", 0);
    });
    ui::the<surtick>().show_modal();
    courant = nullptr;

    int etat = -1;
    ASSERT_EQ(::waitpid(fils, &etat, 0), fils);
    EXPECT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0) << etat;
    EXPECT_EQ(reponse, m.dans_le_z ? 'p' : 'r');
    ASSERT_EQ(txt::mid(slot(), 4, 10), date);
    const long couverte = recfile::get_i32(jour_indexe(date), 336);
    for (long k = couverte + 1; k <= lignes_journal(); ++k)
      EXPECT_FALSE(ligne(k).type == "T" && ligne(k).date == date) << "ligne " << k << " hors du 'Z'";
    const controle_cloture::Bilan b = controle_cloture::analyse(date);
    EXPECT_EQ(b.derniere, couverte);
    const std::string solde = money::text(b.solde(), CAISSE::decimales_format(g.format_montant)) + " ";
    EXPECT_EQ(txt::left(slot(), txt::instr(slot(), "|") - 1), "---" + date + solde);
    EXPECT_EQ(b.tickets, m.dans_le_z ? 2 : 1);
  }
}

}  // namespace
