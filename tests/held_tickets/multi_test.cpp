// Several tickets on one till: a touch on the multi-user panel parks the seller's open ticket in
// the seller's file and brings back the chosen seller's; a pass card does the same under the
// card's file; a seller with a code and a card code that cannot name a file change nothing.
#include <filesystem>

#include "common/integrity/Modclclry.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "common/users/CAISSE_utilisateur.h"
#include "common/users/codes.h"
#include "common/users/utilisateurs.h"
#include "fixture.h"
#include "till/held_tickets/attente.h"
#include "till/held_tickets/secoupure.h"
#include "till/sales_screen/multiccc.h"
#include "till/ticket/courant.h"

namespace {

using testsupport::read_all;

const std::string kJambonMulti = lignes::article("Jambon", "12.00", "B", "JAMBON");
const std::string kRemboursementMulti = lignes::article("Jambon", "-12.00", "B", "JAMBON");

class Multi : public EcranCaisse {
 protected:
  formcais1::Services services_avant = formcais1::services();
  std::string titulaire = "DUPONT";  // the pass-card screen's answer

  void SetUp() override {
    EcranCaisse::SetUp();
    vente::relais().second_ecran = [](const std::string&) {};
    formcais1::services() = {[] {}, [] {}, [] {}, [] {}, [] {}};
    CAISSE::enregistre_ecran("multipas", [this] { g.texte_travail = titulaire; });
    g.droits_utilisateur = std::string(60, '1');
    ticket::courant().vide_rappel();
    ticket::courant().signale_attente(false);
    f.libattend.set_caption("");
    f.Label10.set_caption("");
    g.utilisateur_courant = 1;
    CAISSE::change_utilisateur();
  }
  void TearDown() override {
    CAISSE::enregistre_ecran("multipas", nullptr);
    formcais1::services() = services_avant;
    g.nb_multi_utilisateurs = 0;
    g.carte_passe_ticket.clear();
    g.carte_passe_courante.clear();
    EcranCaisse::TearDown();
  }

  // Ticket `numero` on screen with the lines given and their total.
  void ticket(int numero, const std::vector<std::string>& lignes_ticket, double total) {
    g.numero_ticket = numero;
    ticket::courant().reprend_legende("15-12-2026 - N° : " + txt::zeros(numero, 5));
    secoupure::ajoute_ligne_coupure(txt::zeros(numero, 5), "E", "entete");
    g.ticket_vide = 0;
    for (const std::string& l : lignes_ticket) ticket::courant().ajoute_ligne(l);
    g.total_ticket = total;
  }
  std::vector<std::string> liste(const ui::ListBox& l) const {
    std::vector<std::string> v;
    for (int i = 0; i < l.list_count(); ++i) v.push_back(l.list(i));
    return v;
  }
  std::vector<int> remplissages(int n) const {
    std::vector<int> v;
    for (int i = 1; i <= n; ++i) v.push_back(f.Shape1[i].fill_style());
    return v;
  }
  bool existe(const std::string& nom) const { return std::filesystem::exists(d.fichier(nom)); }
  // x of a touch in place `i` of `n`.
  static double place(int i, int n) { return (i - 0.5) * 8200.0 / n; }
};

TEST_F(Multi, APanelTouchParksTheTicketAndBringsItBack) {
  g.nb_multi_utilisateurs = 4;
  multiccc::affiche_multiccc(f);
  ticket(123, {kJambonMulti}, 12);

  multiccc::multiccca_MouseUp(f, place(4, 4));
  const std::string o = read_all(d.fichier("A_Vd-01.wta"));
  ASSERT_GE(o.size(), 512u);
  EXPECT_EQ(o.size() % 512, 0u);
  EXPECT_EQ(txt::val(o.substr(0, 10)), static_cast<double>(o.size() / 512));
  EXPECT_TRUE(f.Image24[1].visible());
  EXPECT_EQ(g.utilisateur_fichier, 4);
  EXPECT_EQ(f.Label5.caption(), g.nom_utilisateur);
  EXPECT_EQ(remplissages(4), (std::vector<int>{7, 7, 7, 0}));
  EXPECT_EQ(f.ticket.list_count(), 0);
  EXPECT_EQ(g.ticket_vide, -1);
  EXPECT_EQ(g.total_ticket, 0);

  // Seller 4 has nothing open: nothing is parked for it, and seller 1's ticket comes back.
  multiccc::multiccca_MouseUp(f, place(1, 4));
  EXPECT_EQ(g.utilisateur_fichier, 1);
  EXPECT_FALSE(existe("A_Vd-01.wta"));
  EXPECT_FALSE(existe("A_Vd-04.wta"));
  EXPECT_FALSE(f.Image24[1].visible());
  EXPECT_EQ(remplissages(4), (std::vector<int>{0, 7, 7, 7}));
  EXPECT_EQ(g.numero_ticket, 123);
  EXPECT_EQ(txt::mid(f.Label1.caption(), 19, 5), "00123");
  EXPECT_EQ(liste(f.ticket), std::vector<std::string>{txt::trim(kJambonMulti)});
  EXPECT_EQ(g.total_ticket, 12);
  EXPECT_FALSE(f.sig_attente.visible());
  EXPECT_TRUE(messages.empty());
}

TEST_F(Multi, LinesSummingToZeroAreParkedNotLoadedOver) {
  g.nb_multi_utilisateurs = 2;
  // Seller 2 left a 12.00 ticket; seller 1 has a sale and its refund on screen.
  ticket(7, {kJambonMulti}, 12);
  g.utilisateur_courant = 2;
  CAISSE::change_utilisateur();
  f.ajoute_liste_attente();
  ASSERT_TRUE(existe("A_Vd-02.wta"));
  g.utilisateur_courant = 1;
  CAISSE::change_utilisateur();
  ticket(8, {kJambonMulti, kRemboursementMulti}, 0);

  g.multi_utilisateur_choisi = 2;
  f.transfert_multi_utilisateur();
  EXPECT_TRUE(existe("A_Vd-01.wta"));
  EXPECT_FALSE(existe("A_Vd-02.wta"));
  EXPECT_EQ(g.numero_ticket, 7);
  EXPECT_EQ(liste(f.ticket), std::vector<std::string>{txt::trim(kJambonMulti)});

  g.multi_utilisateur_choisi = 1;
  f.transfert_multi_utilisateur();
  EXPECT_EQ(g.numero_ticket, 8);
  EXPECT_EQ(liste(f.ticket), (std::vector<std::string>{txt::trim(kJambonMulti), txt::trim(kRemboursementMulti)}));
  EXPECT_EQ(g.total_ticket, 0);
  EXPECT_TRUE(existe("A_Vd-02.wta"));
  EXPECT_FALSE(existe("A_Vd-01.wta"));
  EXPECT_TRUE(messages.empty());
}

TEST_F(Multi, ARefusedOrFailedSwitchChangesNothing) {
  g.nb_multi_utilisateurs = 4;
  multiccc::affiche_multiccc(f);
  ASSERT_TRUE(codes::ecrit_code_utilisateur(3, "ABC"));
  ticket(123, {kJambonMulti}, 12);

  multiccc::multiccca_MouseUp(f, place(3, 4));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0],
            "Vous ne pouvez pas sélectionner un utilisateur avec un mot de passe sur le multi-utilisateur rapide !");
  EXPECT_EQ(remplissages(4), (std::vector<int>{7, 7, 7, 7}));
  EXPECT_EQ(g.utilisateur_fichier, 1);
  EXPECT_EQ(liste(f.ticket), std::vector<std::string>{kJambonMulti});
  EXPECT_EQ(g.total_ticket, 12);
  EXPECT_FALSE(existe("A_Vd-01.wta"));
  EXPECT_FALSE(f.Image24[1].visible());

  // A hold that cannot be written: said, and the ticket stays with its seller; seller 2's parked
  // ticket is not taken.
  messages.clear();
  std::filesystem::create_directory(d.fichier("A_Vd-01.wta"));
  testsupport::write_all(d.fichier("A_Vd-02.wta"), txt::pad_right("3", 510) + "\r\n");
  multiccc::multiccca_MouseUp(f, place(2, 4));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind("Le ticket n'a pas pu être mis en attente : ", 0), 0u);
  EXPECT_EQ(g.utilisateur_fichier, 1);
  EXPECT_EQ(remplissages(4), (std::vector<int>{0, 7, 7, 7}));
  EXPECT_EQ(liste(f.ticket), std::vector<std::string>{kJambonMulti});
  EXPECT_EQ(g.total_ticket, 12);
  EXPECT_EQ(read_all(d.fichier("A_Vd-02.wta")).size(), 512u);
}

TEST_F(Multi, PassCardsSwapTheirTickets) {
  g.vente_en_attente_rapide = 1;
  g.carte_passe_ticket = "9000000000015";
  ticket(123, {kJambonMulti}, 12);

  // Another card: card 001's ticket parked, the new card current on an empty ticket.
  g.carte_passe_courante = "9000000000023";
  f.transfert_multi_passe();
  EXPECT_TRUE(existe("A_Mtp-9000000000015.wta"));
  EXPECT_EQ(g.carte_passe_ticket, "9000000000023");
  EXPECT_EQ(f.Label18.caption(), "DUPONT");
  EXPECT_TRUE(f.afff_nom.visible());
  EXPECT_EQ(f.ticket.list_count(), 0);

  // Back to card 001: its ticket returns and its file goes.
  titulaire = "MARTIN";
  g.carte_passe_courante = "9000000000015";
  f.transfert_multi_passe();
  EXPECT_FALSE(existe("A_Mtp-9000000000015.wta"));
  EXPECT_FALSE(existe("A_Mtp-9000000000023.wta"));
  EXPECT_EQ(f.Label18.caption(), "MARTIN");
  EXPECT_EQ(g.numero_ticket, 123);
  EXPECT_EQ(liste(f.ticket), std::vector<std::string>{txt::trim(kJambonMulti)});

  // A code that cannot name a file: told, ticket and files unchanged.
  for (const std::string code : {"90000/0000015", "..\\000000001", ""}) {
    messages.clear();
    g.carte_passe_courante = code;
    f.transfert_multi_passe();
    EXPECT_EQ(messages.size(), 1u) << code;
    EXPECT_EQ(g.carte_passe_ticket, "9000000000015") << code;
    EXPECT_EQ(f.ticket.list_count(), 1) << code;
    EXPECT_FALSE(existe("A_Mtp-9000000000015.wta")) << code;
  }

  // No name from the pass-card screen: the card is current, nothing comes back.
  messages.clear();
  titulaire = "";
  g.carte_passe_courante = "9000000000031";
  f.transfert_multi_passe();
  EXPECT_TRUE(existe("A_Mtp-9000000000015.wta"));
  EXPECT_EQ(g.carte_passe_ticket, "9000000000031");
  EXPECT_EQ(f.ticket.list_count(), 0);

  // Card number "000": the current card is forgotten.
  titulaire = "DUPONT";
  g.carte_passe_courante = "9000000000015";
  f.transfert_multi_passe();
  EXPECT_EQ(f.ticket.list_count(), 1);
  g.carte_passe_courante = "9000000000008";
  f.transfert_multi_passe();
  EXPECT_TRUE(existe("A_Mtp-9000000000015.wta"));
  EXPECT_EQ(g.carte_passe_ticket, "");
  EXPECT_EQ(g.carte_passe_courante, "");
  EXPECT_EQ(f.ticket.list_count(), 0);
  EXPECT_TRUE(messages.empty());
}

// The user button of the function bar: the user its number names, after that user's code typed
// in any case or a technical password (journalled "C5"); a wrong or empty code shows the refusal
// sign with "Code incorrect" and is journalled "C6"; a text that names no user is refused with
// its message and asks no code. The ticket on screen is never touched.
TEST_F(Multi, QuickUserChangeAfterTheUsersCode) {
  ASSERT_TRUE(codes::ecrit_code_utilisateur(5, "ABC"));
  ASSERT_TRUE(codes::installe_mots_passe_defaut("|SECRET42|"));
  codes::charge_mots_passe_techniques();
  ticket(123, {kJambonMulti}, 12);
  struct Cas {
    std::string bouton, tape;
    int utilisateur;
    bool interdit;
    std::string message;
  };
  const std::string inconnu = "Ce bouton ne désigne aucun utilisateur de 01 à 20 : « ";
  const Cas cas[] = {{"05 Cinq", "", 1, true, "Code incorrect"},
                     {"05 Cinq", "abd", 1, true, "Code incorrect"},
                     {"05 Cinq", "|SECRET42|", 1, true, "Code incorrect"},
                     {"05 Cinq", "SECRET4", 1, true, "Code incorrect"},
                     {"00", "abc", 1, false, inconnu + "00 » !"},
                     {"21 Vingt et un", "abc", 1, false, inconnu + "21 Vingt et un » !"},
                     {"Paul", "abc", 1, false, inconnu + "Paul » !"},
                     {"0512", "abc", 1, false, inconnu + "0512 » !"},
                     {"05 Cinq", "abc", 5, false, ""},
                     {"05 Cinq", "secret42", 5, false, ""}};
  int claviers = 0;
  std::string tape;
  host->respond("saipas", [&](ui::Driver& m) {
    ++claviers;
    m.control("Text2").set_text(tape);
    m.click("li_prog", 0);
  }, -1);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.bouton + " / " + c.tape);
    g.utilisateur_courant = 1;
    CAISSE::change_utilisateur();
    f.siginter.set_visible(false);
    messages.clear();
    claviers = 0;
    tape = c.tape;
    g.texte_travail = c.bouton;
    f.change_util_rapide();
    EXPECT_EQ(g.utilisateur_fichier, c.utilisateur);
    EXPECT_EQ(f.siginter.visible(), c.interdit);
    EXPECT_EQ(claviers, c.message.rfind(inconnu, 0) == 0 ? 0 : 1);
    EXPECT_EQ(messages, c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
    EXPECT_EQ(f.Label5.caption(), g.nom_utilisateur);
    EXPECT_EQ(liste(f.ticket), std::vector<std::string>{kJambonMulti});
  }
  std::vector<std::string> c56;
  ASSERT_TRUE(Modclclry::ouvre_journal_evenements());
  for (long k = 1; k <= Modclclry::nombre_entrees_journal(); ++k) {
    const std::string e = Modclclry::lit_entree_journal(std::to_string(k));
    if (txt::left(e, 2) == "C5" || txt::left(e, 2) == "C6") c56.push_back(txt::left(e, 2) + txt::mid(e, 15));
  }
  const std::string refus = "C6Code refusé pour l'utilisateur : 05";
  EXPECT_EQ(c56, (std::vector<std::string>{refus, refus, refus, refus, "C5Forcage mot de passe de l'utilisateur : 05"}));

  // A user without a code: no keypad.
  claviers = 0;
  messages.clear();
  g.texte_travail = "02 Deux";
  f.change_util_rapide();
  EXPECT_EQ(claviers, 0);
  EXPECT_EQ(g.utilisateur_fichier, 2);
  EXPECT_TRUE(messages.empty());

  // A user without a code who holds a right the current user lacks, the shop using codes: not
  // without the technical password.
  CAIS_INI::ecrit_parametre(utilisateurs::p_droits_1 + 3, std::string(20, '1'));
  g.utilisateur_courant = 2;
  CAISSE::change_utilisateur();
  claviers = 0;
  tape = "";
  g.texte_travail = "03 Trois";
  f.change_util_rapide();
  EXPECT_EQ(claviers, 1);
  EXPECT_EQ(g.utilisateur_fichier, 2);
  tape = "secret42";
  f.change_util_rapide();
  EXPECT_EQ(g.utilisateur_fichier, 3);
}

// A scanned pass card reaches the swap; switch 23 on, or a shorter code, does not.
TEST_F(Multi, ThePassCardScanSwapsTickets) {
  g.vente_en_attente_rapide = 1;
  int swaps = 0;
  auto& v = formcais1::voisins_actions();
  const auto avant = v.transfert_multi_passe;
  v.transfert_multi_passe = [&] { ++swaps; };
  g.saisie = "9000000000015";
  EXPECT_TRUE(vente::relais().carte_passe());
  EXPECT_EQ(g.carte_passe_courante, "9000000000015");
  EXPECT_EQ(swaps, 1);
  for (const auto& [code, switch23] : {std::pair<std::string, int>{"9000000000015", 1}, {"9000000001", 0},
                                       {"9100000000015", 0}}) {
    m_switchi::ecrit_switch(23, switch23);
    g.saisie = code;
    EXPECT_FALSE(vente::relais().carte_passe()) << code;
  }
  m_switchi::ecrit_switch(23, 0);
  EXPECT_EQ(swaps, 1);
  v.transfert_multi_passe = avant;
}

// The hold key in the quick modes: a hold that fails is said once, and no chooser is shown.
TEST_F(Multi, AFailedHoldIsToldOnceAndSwapsNothing) {
  g.nb_multi_utilisateurs = 4;
  g.multi_utilisateur = 1;
  multiccc::affiche_multiccc(f);
  ticket(123, {kJambonMulti}, 12);
  std::filesystem::create_directory(d.fichier("A_Vd-01.wta"));
  bool choix = false;
  CAISSE::enregistre_ecran("multuuu", [&] { choix = true; });
  f.met_en_attente();
  CAISSE::enregistre_ecran("multuuu", nullptr);
  g.multi_utilisateur = 0;
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_FALSE(choix);
  EXPECT_EQ(g.utilisateur_fichier, 1);
  EXPECT_EQ(liste(f.ticket), std::vector<std::string>{kJambonMulti});
}

}  // namespace
