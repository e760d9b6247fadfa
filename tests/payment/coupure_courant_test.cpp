// Sales and their validation cut by a power failure at each of their writes: at the restart (a
// boot of another name) every ticket of the journal is whole, every number given is journalled,
// voided or open in the power-cut journal, and the ticket being rung up comes back with every line
// shown before the cut.
#include <gtest/gtest.h>
#include <sys/mman.h>

#include <filesystem>
#include <map>
#include <set>

#include "common/base/recfile.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/anneau_journal.h"
#include "common/datafiles/journal_records.h"
#include "common/integrity/Modclclry.h"
#include "common/stores/CAIS_INI.h"
#include "platform/ui/headless.h"
#include "tests/payment/lignes.h"
#include "tests/support/arret_ecriture.h"
#include "tests/support/evenements.h"
#include "tests/support/tempdir.h"
#include "till/held_tickets/coupure.h"
#include "till/held_tickets/secoupure.h"
#include "till/payment/reglement.h"
#include "till/sale_entry/vente.h"
#include "till/sales_screen/branche_ecran_vente.h"
#include "till/sales_screen/formcais1.h"
#include "till/ticket/courant.h"

namespace {

namespace fs = std::filesystem;

// What the child had shown when the power went: a page shared over the fork.
struct Montre {
  int32_t numero = 0;  // the ticket on the screen, 0 none
  int lignes = 0;      // its lines shown
};

class CoupureCourant : public ::testing::Test {
 protected:
  lignes::Dossier d;
  ui::HeadlessScope host;
  formcais1& f = ui::the<formcais1>();
  reglement::Suites suites_avant = reglement::suites();
  formcais1::Services services_avant = formcais1::services();
  Montre* montre = nullptr;
  std::map<std::string, std::string> depart;  // both folders' files before the work

  void SetUp() override {
    branche_ecran_vente();
    host->respond(
        "form97", [](ui::Driver& m) { m.key(ui::vbKeyReturn); }, -1);
    reglement::suites().imprime_ticket_generic = [] {};
    formcais1::services().calcule_totaux = [] {};
    formcais1::services().affiche_afficheur = [] {};
    vente::relais() = vente::relais_par_defaut();
    f.garde_validation = 0;
    CAIS_INI::ecrit_parametre(9, "41");
    g.valeur_param_20 = -1;
    ticket::courant().vide_lignes();
    f.initialise_ticket();
    void* p = ::mmap(nullptr, sizeof(Montre), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(p, MAP_FAILED);
    montre = new (p) Montre;
    for (const std::string& dossier : {d.donnees.path(), d.programme.path()})
      for (const auto& e : fs::directory_iterator(dossier))
        if (e.is_regular_file()) depart[e.path().string()] = testsupport::read_all(e.path().string());
  }
  void TearDown() override {
    anneau_journal::regle_demarrage("");
    reglement::suites() = suites_avant;
    formcais1::services() = services_avant;
    vente::relais() = vente::relais_par_defaut();
    f.unload();
    ::munmap(montre, sizeof(Montre));
  }

  // Both folders as they were before the work, in place (the pair keeps its identity).
  void recommence() {
    CAISSE::fichier_journal().close();
    CAISSE::fichier_complement().close();
    anneau_journal::regle_demarrage("");
    for (const std::string& dossier : {d.donnees.path(), d.programme.path()})
      for (const auto& e : fs::directory_iterator(dossier))
        if (e.is_regular_file() && !depart.count(e.path().string())) fs::remove(e.path());
    for (const auto& [chemin, octets] : depart) testsupport::write_all(chemin, octets);
    *montre = Montre{};
    ticket::courant().vide_lignes();
    f.initialise_ticket();
  }

  void sonne(const std::string& libelle) {
    vente::ajoute_ligne_ticket_1_2(lignes::article(libelle, "1.20", "B", "5449000000996"));
    ++montre->lignes;
  }
  void ouvre() {
    f.ouvre_ticket();
    *montre = Montre{g.numero_ticket, 0};
  }
  void valide() {
    ticket::courant().ajoute_ligne(lignes::separateur());
    ticket::courant().ajoute_ligne(lignes::total("3.60", "ESP"));
    g.total_ticket = 3.6;
    g.code_reglement_ticket = "ESP";
    g.nb_taux_presents = 1;
    g.taux_presents[1] = 20;
    g.cumul_tva_base[1] = 3.0;
    g.cumul_tva_taxe[1] = 0.6;
    f.valide_ticket();
    *montre = Montre{};
  }

  // Three sales of one line each, the screen made ready for the next ticket after each.
  void trois_ventes() {
    for (const char* libelle : {"Coca 33cl", "Eau 50cl", "Jus 25cl"}) {
      ouvre();
      sonne(libelle);
      valide();
      ticket::courant().vide_lignes();
      f.initialise_ticket();
    }
  }

  // The restart after the cut, on another boot: the journal opened (the ring replayed), then the
  // files checked.
  // `dits`: numbers the start told may be missing (a ring lost), accounted for as such.
  // `trou`: the start told a hole of lost lines, which the walk steps over.
  void verifie_redemarrage(long point, const std::set<int32_t>& dits = {}, bool trou = false) {
    anneau_journal::regle_demarrage("après la coupure " + std::to_string(point));
    ASSERT_TRUE(CAISSE::ouvre_journal()) << CAISSE::erreur_journal();
    // Every ticket of the journal whole: its lines, then its total, a number used once.
    recfile::File& j = CAISSE::fichier_journal();
    const long lignes = CAISSE::nombre_lignes_journal();
    std::set<int32_t> journalises;
    for (long n = 1; n <= lignes;) {
      const enr_journal_ventes premiere = enr_journal_ventes::read(j, n + 1);
      if (trou && txt::trim(premiere.type).empty()) {
        ++n;
        continue;
      }
      ASSERT_TRUE(journalises.insert(premiere.num_ticket).second) << "ticket " << premiere.num_ticket << " en deux";
      long k = n;
      enr_journal_ventes l = premiere;
      while (l.type == "L" && k < lignes) {
        l = enr_journal_ventes::read(j, ++k + 1);
        ASSERT_EQ(l.num_ticket, premiere.num_ticket) << "ligne " << k;
      }
      ASSERT_EQ(l.type, "T") << "ticket " << premiere.num_ticket << " sans total, ligne " << k;
      n = k + 1;
    }
    CAISSE::fichier_journal().close();
    CAISSE::fichier_complement().close();
    // Every number given: journalled, voided, or open in the power-cut journal.
    std::set<int32_t> traces = journalises;
    for (const std::string& e : testsupport::messages_evenements("G5")) {
      const auto p = e.find("Ticket n° ");
      if (p != std::string::npos) traces.insert(static_cast<int32_t>(txt::val(e.substr(p + 11))));
    }
    const auto dernier = static_cast<int32_t>(txt::val(txt::mid(Modclclry::lit_valeur_cachee(9, 2, 8), 3)));
    for (int32_t n = 42; n <= dernier; ++n) {
      if (traces.count(n) || dits.count(n)) continue;
      EXPECT_EQ(secoupure::etat_ticket(secoupure::numero_coupure(n)), " ")
          << "le ticket n° " << n << " n'est nulle part";
    }
    // The ticket on the screen comes back with every line shown.
    if (montre->numero > 0 && !journalises.count(montre->numero)) {
      const std::vector<std::string> repris = coupure::ticket_recupere(secoupure::numero_coupure(montre->numero));
      int articles = 0;
      for (const std::string& l : repris) articles += l.find("#R5449000000996") != std::string::npos ? 1 : 0;
      EXPECT_GE(articles, montre->lignes) << "ticket n° " << montre->numero;
    }
  }
};

TEST_F(CoupureCourant, ACutAtAnyWriteOfASaleLosesNeitherItsTicketNorItsNumber) {
  const auto travail = [&] {
    ouvre();
    for (const char* libelle : {"Coca 33cl", "Eau 50cl", "Jus 25cl"}) sonne(libelle);
    valide();
    ouvre();
    sonne("Coca 33cl");
    sonne("Eau 50cl");
  };
  for (const testsupport::Coupure mode : {testsupport::Coupure::perd, testsupport::Coupure::dechire}) {
    SCOPED_TRACE(mode == testsupport::Coupure::perd ? "écritures perdues" : "écriture déchirée");
    EXPECT_GT(testsupport::coupe_a_chaque_ecriture([&] { recommence(); }, travail,
                                                   [&](long k) { verifie_redemarrage(k); }, mode),
              0);
  }
}

// A power cut at any write of three sales and a fourth being rung up, then the ring deleted: the
// restart tells the numbers that may be missing, and every number given is journalled, voided,
// open in the power-cut journal or among them.
TEST_F(CoupureCourant, ARingDeletedAfterACutIsToldWithTheNumbersItMayHaveHeld) {
  const auto travail = [&] {
    trois_ventes();
    ouvre();
    sonne("Coca 33cl");
  };
  long dites = 0;
  EXPECT_GT(testsupport::coupe_a_chaque_ecriture(
                [&] { recommence(); }, travail,
                [&](long k) {
                  fs::remove(d.donnees.file(anneau_journal::nom_anneau));
                  d.avertissements.clear();
                  anneau_journal::regle_demarrage("après la coupure " + std::to_string(k));
                  {
                    // What the first lock of the restarted till does.
                    ASSERT_TRUE(CAISSE::ouvre_journal()) << CAISSE::erreur_journal();
                    CAISSE::EcritureJournal span;
                    ASSERT_TRUE(span.ok()) << span.erreur();
                    ASSERT_GE(span.rejoue_anneau(), 0) << span.erreur();
                  }
                  std::set<int32_t> dits;
                  for (const std::string& a : d.avertissements) {
                    const std::string cle = "sont les n° ";
                    const auto p = a.find(cle);
                    if (p == std::string::npos) continue;
                    ++dites;
                    const std::string suite = a.substr(p + cle.size());
                    const auto premier = static_cast<int32_t>(txt::val(suite));
                    const auto a_p = suite.find(" à ");
                    const auto dernier = a_p != std::string::npos && a_p < suite.find(' ') + 1
                                             ? static_cast<int32_t>(txt::val(suite.substr(a_p + 4)))
                                             : premier;
                    for (int32_t n = premier; n <= dernier; ++n) dits.insert(n);
                  }
                  verifie_redemarrage(k, dits);
                },
                testsupport::Coupure::perd),
            0);
  EXPECT_GT(dites, 0) << "some cut lost tickets of the ring";
}

// A power cut at any write of three sales, then the first of two pending slots of the ring emptied:
// the restart writes the second back, tells the hole with the ticket number it held, and every
// number given is journalled, voided, open in the power-cut journal or that one.
TEST_F(CoupureCourant, ASlotEmptiedAfterACutIsToldAndTheSlotAfterItComesBack) {
  const auto travail = [&] { trois_ventes(); };
  const auto case_entiere = [](const std::string& anneau, int k) {
    const size_t o = static_cast<size_t>((anneau_journal::cases_entete + k) * anneau_journal::taille_case);
    return anneau.size() > o + 12 && anneau.compare(o + 8, 4, "ANTI") == 0;
  };
  long trous = 0;
  EXPECT_GT(
      testsupport::coupe_a_chaque_ecriture(
          [&] { recommence(); }, travail,
          [&](long k) {
            const std::string chemin = d.donnees.file(anneau_journal::nom_anneau);
            std::string anneau = fs::exists(chemin) ? testsupport::read_all(chemin) : std::string();
            const std::string journal = testsupport::read_all(d.donnees.file("W_CAI028.WDO"));
            // The second ticket's slot (the ring's first) and the third's whole, the pair on
            // disk holding neither: the first of them is emptied.
            const auto premiere = [&](int c) {
              return recfile::get_i32(anneau, (anneau_journal::cases_entete + c) * anneau_journal::taille_case + 48);
            };
            const bool vide = case_entiere(anneau, 1) && case_entiere(anneau, 2) && journal.size() >= 192 &&
                              recfile::get_i32(journal, 118) < premiere(1);
            if (vide) {
              anneau.replace(static_cast<size_t>((anneau_journal::cases_entete + 1) * anneau_journal::taille_case),
                             anneau_journal::taille_case, std::string(anneau_journal::taille_case, '\0'));
              testsupport::write_all(chemin, anneau);
            }
            d.avertissements.clear();
            anneau_journal::regle_demarrage("après la coupure " + std::to_string(k));
            ASSERT_TRUE(CAISSE::ouvre_journal()) << CAISSE::erreur_journal();
            std::set<int32_t> dits;
            bool trou = false;
            for (const std::string& a : d.avertissements) {
              const auto p = a.find("(tickets n° ");
              if (a.find("a perdu un ticket") == std::string::npos) continue;
              trou = true;
              if (p != std::string::npos) dits.insert(static_cast<int32_t>(txt::val(a.substr(p + 13))));
              EXPECT_NE(a.find("sont repris dans le journal : n° "), std::string::npos) << a;
            }
            EXPECT_EQ(trou, vide) << k;
            trous += trou ? 1 : 0;
            verifie_redemarrage(k, dits, trou);
          },
          testsupport::Coupure::perd),
      0);
  EXPECT_GT(trous, 0) << "some cut left two pending slots";
}

}  // namespace
