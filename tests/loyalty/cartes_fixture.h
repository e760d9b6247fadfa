// The card files of a data folder for the card screens' tests: cards, kinds, customers and
// movements written as the till writes them, and the message boxes answered in turn.
#pragma once

#include <string>
#include <vector>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/enr_bon.h"
#include "common/vouchers/avoir_mod.h"
#include "common/vouchers/boncadomod.h"
#include "tests/dialogs/fixture.h"

class CartesTest : public DialogsTest {
 protected:
  std::vector<std::string> messages;  // every text shown by form97 or doubleoui, in order

  void SetUp() override {
    DialogsTest::SetUp();
    g.format_montant = "0.00";
    g.utilisateur_courant = 1;
    g.num_poste = 0;
    ASSERT_TRUE(boncadomod::ouvre_bons_cadeaux());
  }
  void TearDown() override {
    avoir_mod::fichier_cartes_paiement().close();
    DialogsTest::TearDown();
  }

  static enr_bon nouvelle_carte(const std::string& code, const std::string& genre, int16_t client, double solde) {
    enr_bon b;
    b.code = code;
    b.nom = "Carte " + genre;
    b.solde = solde;
    b.date_emission = "01-12-2026";
    b.date_echeance = "31-12-2027";
    b.zone_bon = std::string(101, ' ');
    ecrit_sous_champ(b.zone_bon, zone_bon::module, genre);
    b.etat = 1;
    b.numero_client = client;
    return b;
  }
  // Card k (record k + 1), the header count raised to k when below.
  static void ecrit_carte(int32_t k, const enr_bon& b) { ecrit_fiche(boncadomod::fichier_bons(), k, b.encode()); }
  static void ecrit_type(int32_t k, const enr_type_bon& t) {
    ecrit_fiche(boncadomod::fichier_types_bons(), k, t.encode());
  }
  static enr_bon lit_carte(int32_t k) { return enr_bon::read(boncadomod::fichier_bons(), k + 1); }
  static void ecrit_client(int32_t n, const std::string& nom, const std::string& code = "0007") {
    ASSERT_TRUE(GES_CLI::ouvre_clients());
    enr_fiche f;
    f.code = code;
    f.nom = nom;
    ASSERT_TRUE(f.write(GES_CLI::fichier_clients(), n + 1));
  }
  // A movement appended through the one append.
  static void mouvement(const std::string& code, const std::string& nature, double montant, int32_t client,
                        const std::string& ticket) {
    std::string erreur;
    ASSERT_TRUE(avoir_mod::ajoute_mouvement(avoir_mod::mouvement_carte(code, nature, montant, client, ticket), erreur))
        << erreur;
  }
  static std::string fichier_mouvements() {
    recfile::File f(fichier_donnees(avoir_mod::nom_cartes_paiement), 64);
    std::string out;
    for (long k = 1; k <= f.count(); ++k) out += f.read(k);
    return out;
  }
  // Answers the next message boxes in turn: a text typed over the proposed one then Valider, ""
  // for yes or Valider (the proposed text kept), "<vide>" for an emptied field, "NON" for no or
  // Annuler.
  void repond(const std::vector<std::string>& reponses) {
    for (const std::string& r : reponses)
      host->respond("form97", [this, r](ui::Driver& d) {
        messages.push_back(g.msg_texte);
        if (r == "NON") {
          d.key(ui::vbKeyEscape);
          return;
        }
        if (!r.empty()) {
          d.control("Text2").set_text("");
          if (r != "<vide>") d.type(r);
        }
        d.key(ui::vbKeyReturn);
      });
  }
  void double_confirmation(bool oui) {
    answer_double_oui(*host, messages, oui);
  }

 private:
  static void ecrit_fiche(recfile::File& f, int32_t k, const std::string& image) {
    ASSERT_TRUE(f.write(k + 1, image));
    std::string entete = f.read(1);
    const int position = 105;  // the count of record 1, in the article layout of both files
    if (recfile::get_i32(entete, position) < k) recfile::put_i32(entete, position, k);
    ASSERT_TRUE(f.write(1, entete));
    g.nb_bons = enr_bon::read(boncadomod::fichier_bons(), 1).nb_fiches;
  }
};
