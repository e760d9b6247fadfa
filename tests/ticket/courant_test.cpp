/*
 * Checks that a Courant holds what its setters are given and tells its subscribers which
 * Changement took place. The case tables pair a lambda acting on a new Courant with the state
 * expected afterwards, so no case affects the next. Ecoute subscribes when built, collects the
 * notices in order and unsubscribes when destroyed. Comparing its whole list catches missing,
 * extra and misordered notices alike.
 */
#include "till/ticket/courant.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using ticket::Changement;
using ticket::Courant;
using ticket::Etat;

// What a subscriber was told, in order.
struct Ecoute {
  // The callback holds this, so the object must stay at its address while subscribed. recu is
  // declared before jeton_ and so is built before the subscription that fills it.
  explicit Ecoute(Courant& t) : t_(t), jeton_(t.abonne([this](Changement c) { recu.push_back(c); })) {}
  // Uses t_, so an Ecoute is declared after its Courant: locals are destroyed in reverse order and
  // the ticket is still alive here.
  ~Ecoute() { t_.desabonne(jeton_); }
  std::vector<Changement> recu;

 private:
  Courant& t_;
  int jeton_;
};

// The date is read as the first ten characters of the caption and the number as the five that
// follow eight more. That is why the order caption gives "Saisie de " as its date and five spaces
// as its number.
TEST(TicketCourant, LegendesEtNumero) {
  struct Cas {
    const char* quoi;
    std::function<void(Courant&)> fait;
    std::string legende;
    int32_t numero;
    std::string date, numero_texte;
    // Held apart from the ticket number: the order case expects 57 here and 0 in numero.
    long compteur;
  };
  const std::vector<Cas> cas = {
      {"date seule", [](Courant& t) { t.montre_date("15-03-2026"); }, "15-03-2026", 0, "15-03-2026", "", 0},
      {"numéroté", [](Courant& t) { t.numerote("15-03-2026", 42); }, "15-03-2026 - N° : 00042", 42, "15-03-2026",
       "00042", 0},
      {"saisie de commande", [](Courant& t) { t.saisie_commande(57); }, "Saisie de Commande                     57", 0,
       "Saisie de ", "     ", 57},
      {"reprise d'un ticket gardé", [](Courant& t) { t.reprend_legende("05-03-2024 - N° : 00012"); },
       "05-03-2024 - N° : 00012", 12, "05-03-2024", "00012", 0},
      {"renuméroté, la fin gardée",
       [](Courant& t) {
         // Only the five digits change: 00000 becomes 00043 and " Table 4" stays behind them.
         t.reprend_legende("15-03-2024 - N° : 00000 Table 4");
         t.renumerote(43);
       },
       "15-03-2024 - N° : 00043 Table 4", 43, "15-03-2024", "00043", 0},
      {"renuméroté depuis une légende courte",
       [](Courant& t) {
         // The caption is ten characters long here, so renumerote fills the eight missing ones
         // with spaces before writing 00007.
         t.montre_date("15-03-2024");
         t.renumerote(7);
       },
       "15-03-2024        00007", 7, "15-03-2024", "00007", 0},
  };
  for (const Cas& c : cas) {
    Courant t;
    c.fait(t);
    EXPECT_EQ(t.legende(), c.legende) << c.quoi;
    EXPECT_EQ(t.numero(), c.numero) << c.quoi;
    EXPECT_EQ(t.date(), c.date) << c.quoi;
    EXPECT_EQ(t.numero_texte(), c.numero_texte) << c.quoi;
    EXPECT_EQ(t.compteur_commande(), c.compteur) << c.quoi;
  }
  // 99999 fills the five digits with no leading zero.
  EXPECT_EQ(ticket::legende_numero("01-01-2027", 99999), "01-01-2027 - N° : 99999");
}

TEST(TicketCourant, LignesEtRappel) {
  Courant t;
  Ecoute e(t);
  t.ajoute_ligne("Pain");
  t.ajoute_ligne("Lait");
  t.remplace_ligne(0, "Pain complet");
  EXPECT_EQ(t.lignes(), (std::vector<std::string>{"Pain complet", "Lait"}));
  EXPECT_EQ(t.ligne(1), "Lait");
  // Reading outside the lines gives "", while changing or removing a line there throws.
  EXPECT_EQ(t.ligne(2), "");
  EXPECT_EQ(t.ligne(-1), "");
  EXPECT_THROW(t.remplace_ligne(2, "x"), std::out_of_range);
  EXPECT_THROW(t.retire_ligne(-1), std::out_of_range);
  t.retire_ligne(0);
  EXPECT_EQ(t.nombre_lignes(), 1);
  t.remplace_rappel({"#numti:15-03-2024 - N° : 00042", "#okpli:"});
  t.ajoute_rappel("Pain");
  EXPECT_EQ(t.rappel().size(), 3U);
  // Emptying the lines leaves the work list a recall reads afterwards.
  t.vide_lignes();
  EXPECT_EQ(t.nombre_lignes(), 0);
  EXPECT_EQ(t.rappel().size(), 3U);
  t.vide_rappel();
  EXPECT_TRUE(t.rappel().empty());
  // Eight notices: two additions, a replacement and a removal of lines, two changes of the work
  // list, then one for each emptying. The two calls that threw sent none.
  EXPECT_EQ(e.recu,
            (std::vector<Changement>{Changement::lignes, Changement::lignes, Changement::lignes, Changement::lignes,
                                     Changement::rappel, Changement::rappel, Changement::lignes, Changement::rappel}));
}

TEST(TicketCourant, ClientTableReglementsEtEtats) {
  Courant t;
  Ecoute e(t);
  EXPECT_EQ(t.etat(), Etat::ferme);
  t.passe(Etat::ouvert);
  t.passe(Etat::ouvert);  // no change, no notice
  t.attache_client(12, "Dupont");
  t.choisit_table("#N004 02");
  t.ajoute_reglement("ESP", 10.5);
  // Each real change of state is told, so this step and the next add one etat notice each.
  t.passe(Etat::en_validation);
  t.passe(Etat::echoue);
  EXPECT_EQ(t.rang_client(), 12);
  EXPECT_EQ(t.nom_client(), "Dupont");
  EXPECT_EQ(t.table(), "#N004 02");
  ASSERT_EQ(t.reglements().size(), 1U);
  EXPECT_EQ(t.reglements()[0].code, "ESP");
  t.vide_reglements();
  EXPECT_TRUE(t.reglements().empty());
  // Eight calls give seven notices: the repeated passe sends none, and attache_client sends a
  // single one for both rank and name.
  EXPECT_EQ(e.recu,
            (std::vector<Changement>{Changement::etat, Changement::client, Changement::table, Changement::reglements,
                                     Changement::etat, Changement::etat, Changement::reglements}));
}

TEST(TicketCourant, DesabonnementPendantLAvis) {
  Courant t;
  int appels = 0;
  int jeton = 0;
  // The token is known only once abonne has returned, so the lambda captures the variable by
  // reference and reads it when the notice comes.
  jeton = t.abonne([&](Changement) {
    ++appels;
    t.desabonne(jeton);
  });
  Ecoute e(t);
  t.ajoute_ligne("a");
  t.ajoute_ligne("b");
  EXPECT_EQ(appels, 1);
  // A subscriber leaving in the middle of a notice must not make another miss it: this one
  // receives both "a" and "b", the first having left during "a".
  EXPECT_EQ(e.recu.size(), 2U);
}

// Each amount and mark the screen shows is held and told on its own.
TEST(TicketCourant, MontantsEtMarques) {
  struct Cas {
    const char* quoi;
    std::function<void(Courant&)> fait;
    Changement changement;
    std::function<bool(const Courant&)> tenu;
  };
  const std::vector<Cas> cas = {
      {"montants",
       [](Courant& t) {
         // The amounts are kept as text, leading spaces included, while total() gives the number
         // 12.5.
         t.montre_montants({"12.50", "3.00", "6.00", "    12.50"});
       },
       Changement::montants,
       [](const Courant& t) {
         return t.montants().total == "12.50" && t.montants().affiche == "3.00" && t.montants().devise == "6.00" &&
                t.montants().grand == "    12.50" && t.total() == 12.5;
       }},
      {"facture", [](Courant& t) { t.demande_facture(true); }, Changement::facture,
       [](const Courant& t) { return t.facture(); }},
      {"attente", [](Courant& t) { t.signale_attente(true); }, Changement::attente,
       [](const Courant& t) { return t.attente(); }},
      {"gratuit", [](Courant& t) { t.marque_gratuit(true); }, Changement::gratuit,
       [](const Courant& t) { return t.gratuit(); }},
      {"carte pleine", [](Courant& t) { t.marque_carte(true, "( 5 % )"); }, Changement::carte,
       [](const Courant& t) { return t.carte_pleine() && t.texte_carte() == "( 5 % )"; }},
      {"carte retirée, son texte gardé",
       [](Courant& t) {
         t.marque_carte(true, "2.00 €");
         t.retire_carte();
       },
       Changement::carte, [](const Courant& t) { return !t.carte_pleine() && t.texte_carte() == "2.00 €"; }},
      {"remise", [](Courant& t) { t.marque_remise("Remise:10%"); }, Changement::remise,
       [](const Courant& t) { return t.remise() == "Remise:10%"; }},
      {"papier avancé de deux lignes",
       [](Courant& t) {
         // pose_papier without a count starts the rise at 0 and each avance_papier adds one, hence
         // 2; the paper keeps only the last text given.
         t.pose_papier("  \r\n");
         t.avance_papier("Pain\r\n");
         t.avance_papier("Lait\r\n");
       },
       Changement::papier, [](const Courant& t) { return t.papier() == "Lait\r\n" && t.montee_papier() == 2; }},
      {"papier remis comme gardé", [](Courant& t) { t.pose_papier("Pain\r\n", 5); }, Changement::papier,
       [](const Courant& t) { return t.papier() == "Pain\r\n" && t.montee_papier() == 5; }},
      {"papier vidé", [](Courant& t) { t.pose_papier(" "); }, Changement::papier,
       [](const Courant& t) { return t.papier() == " " && t.montee_papier() == 0; }},
  };
  for (const Cas& c : cas) {
    Courant t;
    Ecoute e(t);
    c.fait(t);
    EXPECT_TRUE(c.tenu(t)) << c.quoi;
    // Stops here when nothing was told, since back() on an empty vector is undefined.
    ASSERT_FALSE(e.recu.empty()) << c.quoi;
    // Some cases make several calls, so only the last notice is compared.
    EXPECT_EQ(e.recu.back(), c.changement) << c.quoi;
  }
  // No amount shown yet: nothing is due.
  EXPECT_EQ(Courant().total(), 0);
}

}  // namespace
