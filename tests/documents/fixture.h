// The peripherals' fixture (its own folders, the headless host, a file playing the USB printer,
// a pseudo-terminal on "COM3") with a sales journal written through the journal's span and a
// receipt read back line by line from the USB printer.
#pragma once

#include <string>
#include <vector>

#include "common/base/cp1252.h"
#include "common/base/dates.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/gesart.h"
#include "common/datafiles/mm_ficajo.h"
#include "common/integrity/Modclclry.h"
#include "tests/peripherals/fixture.h"

class DocumentsTest : public PeripheriquesTest {
 protected:
  void SetUp() override {
    PeripheriquesTest::SetUp();
    X_CAIS_22::ferme_index();
    gesart::ferme_fichier_articles();
    dates::set_clock([] { return dates::DateTime{{2025, 1, 5}, 14, 32, 0}; });
    // A direct printer on USB that sends nothing but the lines.
    g.ticket_usb = -1;
    g.ticket_escpos = -1;
    g.ticket_sequences_style = {"\x1b" "E\x01", "\x1b" "E", "\x1b-1", "\x1b-0"};
    g.ticket_sequences_style[1].push_back('\0');
    g.format_montant = "0.00";
    g.devise_libelle = "€";
    g.libelle_taxe = "Tva";
  }
  void TearDown() override {
    CAISSE::fichier_journal().close();
    CAISSE::fichier_complement().close();
    GES_CLI::fichier_clients().close();
    X_CAIS_22::ferme_index();
    gesart::ferme_fichier_articles();
    dates::set_clock(nullptr);
    PeripheriquesTest::TearDown();
  }

  // An article of the file under that reference and name (the receipts read its name there).
  static int32_t article_nomme(const std::string& reference, const std::string& nom) {
    const int32_t n = GES_ART::cree_article(reference);
    EXPECT_GT(n, 0);
    renomme_article(n, nom);
    return n;
  }
  static void renomme_article(int32_t n, const std::string& nom) {
    EXPECT_TRUE(GES_ART::enregistre_article(n, [&](enr_article& a, enr_article_ext&) { a.designation = nom; }));
  }

  // The lines the USB printer received since the last call, without their line feeds.
  std::vector<std::string> lignes_recues() {
    std::string s = cp1252::decode(recu_usb());
    std::vector<std::string> out;
    size_t debut = 0;
    for (size_t p; (p = s.find('\n', debut)) != std::string::npos; debut = p + 1)
      out.push_back(s.substr(debut, p - debut));
    if (debut < s.size()) out.push_back(s.substr(debut));
    return out;
  }
};

// One journal line to write, with its extension text.
struct LigneJournal {
  enr_journal_ventes l;
  std::string texte;
};

// A sale line: the label as the sale writes it (text in columns 1 to 21, amount from 22).
inline LigneJournal vente(int32_t ticket, const std::string& nom, const std::string& famille, double montant,
                          const std::string& marques = "", const std::string& texte = "",
                          const std::string& reference = "REF") {
  LigneJournal j;
  j.l.date = "05-01-2025";
  j.l.heure = "14:32";
  j.l.num_ticket = ticket;
  char m[32];
  std::snprintf(m, sizeof m, "%.2f", montant);
  j.l.libelle = txt::pad_right(nom, 21) + txt::pad_left(m, 10);
  j.l.code = famille;
  j.l.type = "L";
  j.l.montant = montant;
  j.l.quantite = 1;
  j.l.reference = reference;
  j.l.marques = marques;
  j.texte = texte;
  return j;
}

inline LigneJournal total(int32_t ticket, const std::string& code, double montant, const std::string& detail = "",
                          const std::string& marques = "", const std::string& texte = "") {
  LigneJournal j = vente(ticket, "Total à régler", code, montant, marques, texte, "");
  j.l.type = "T";
  j.l.quantite = 0;
  j.l.detail_reglement = detail;
  return j;
}

// Writes the lines in one span of the journal open on channels 8 and 118, sealed as the till
// seals them; returns the last line written (0 on failure).
inline long ecrit_journal(const std::vector<LigneJournal>& lignes) {
  CAISSE::EcritureJournal span;
  if (!span.ok()) return 0;
  long n = 0;
  for (const auto& j : lignes) {
    n = span.reserve_ligne();
    if (!span.ecrit_ligne(n, j.l)) return 0;
    enr_journal_ventes_ext e;
    e.texte = j.texte;
    e.sceau = Modclclry::sceau_ligne(j.l, e, n);
    if (!span.ecrit_complement(n, e)) return 0;
  }
  return span.termine() ? n : 0;
}
