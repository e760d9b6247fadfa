// The mailing screens in a test: the settings program's folders and message answers, a customer
// file of 60 cards (card 12 "DURAND", 57 "MARTIN", 60 the last) and the recording printer.
#pragma once

#include <string>

#include "common/datafiles/GES_CLI.h"
#include "platform/print/printer.h"
#include "settings/mailings/formulaire_mailing.h"
#include "common/customers/Module6.h"
#include "tests/settings/fixture.h"
#include "tests/support/tempdir.h"

class Mailing : public Quarnet {
 protected:
  void SetUp() override {
    Quarnet::SetUp();
    g.format_montant = "0.00";
    ASSERT_TRUE(GES_CLI::ouvre_clients());
    for (int n = 1; n <= 60; ++n) {
      enr_fiche f;
      f.code = txt::zeros(n, 4);
      f.nom = n == 12 ? "DURAND" : n == 57 ? "MARTIN" : "CLIENT " + std::to_string(n);
      f.adresse_1 = "3 rue des Lilas";
      f.adresse_2 = "Bât. B";
      f.adresse_3 = "75001 PARIS";
      f.telephone = "0102030405";
      f.zone_compte = colonnes({"-12.00", "01-01-2024", "4", "120.00", "", "", "33.00"}) + txt::pad_right("M.", 15);
      f.rang_zones_perso = n == 57 ? 1 : 0;
      ASSERT_TRUE(f.write(GES_CLI::fichier_clients(), n + 1));
    }
    enr_fiche tete = enr_fiche::read(GES_CLI::fichier_clients(), 1);
    tete.nb_fiches = 60;
    ASSERT_TRUE(tete.write(GES_CLI::fichier_clients(), 1));
    // Customer 57's free zone 1, the e-mail of a new address file.
    ASSERT_TRUE(Module6::ouvre_zones_adresse());
    ASSERT_TRUE(Module6::ouvre_fiches_adresse());
    enr_adresse a;
    a.texte = "{01}martin@exemple.fr{{";
    ASSERT_TRUE(Module6::ecrit_fiche_adresse(2, a));
    ASSERT_TRUE(print::select(print::kPdfPrinter));
    print::set_pdf_folder(sorties.path());
    print::current().set_recording(true);
  }
  void TearDown() override {
    print::current().abort_doc();
    print::current().set_recording(false);
    Module6::ferme_zones_adresse();
    Module6::ferme_fiches_adresse();
    Quarnet::TearDown();
  }

  static std::string colonnes(std::initializer_list<const char*> valeurs) {
    std::string r;
    for (const char* v : valeurs) r += txt::pad_right(v, 10);
    return r;
  }
  std::string fichier(const std::string& nom) { return testsupport::read_all(donnees.file(nom)); }
  void ecrit(const std::string& nom, const std::string& texte) { testsupport::write_all(donnees.file(nom), texte); }

  // The texts printed, in order, each with its page.
  std::vector<print::Drawn> textes() const {
    std::vector<print::Drawn> r;
    for (const print::Drawn& d : print::current().recorded())
      if (d.kind == print::Drawn::Kind::text) r.push_back(d);
    return r;
  }
};
