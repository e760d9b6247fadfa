// The graphic documents' fixture: the documents' folders and journal, the PDF printer as the
// "IMP_DEF_FACT" printer, a recorder of what it drew, VAT rates for families A (20 %) and B
// (5.5 %), and the request of ticket 42 of 05-01-2025.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/documents/entete_document.h"
#include "common/printers/choix_printer.h"
#include "platform/print/printer.h"
#include "tests/documents/fixture.h"
#include "till/graphic_printing/ticketgraf.h"

class GraphiqueTest : public DocumentsTest {
 protected:
  testsupport::TempDir pdf;

  void SetUp() override {
    DocumentsTest::SetUp();
    imprimante_page(pdf.path());
    ASSERT_TRUE(print::set_pdf_paper("80x297mm"));
    g.liste_imprimantes = {"Autre", print::kPdfPrinter};
    g.imprimante_redir_1 = 1;
    choix_printer::plateforme_reelle();
    g.tab_taux_tva[0] = 20;
    g.tab_taux_tva[1] = 5.5;
    g.date_document = "05-01-2025";
    g.num_ticket_document = 42;
    Modclclry::prepare_cle(true);
    ASSERT_TRUE(CAISSE::ouvre_journal());
    print::current().set_recording(true);
  }
  void TearDown() override {
    print::current().set_recording(false);
    print::set_pdf_paper("A4");
    choix_printer::plateforme_reelle();
    GESENTE::fichier_entete_graphique().close();
    DocumentsTest::TearDown();
  }

  static const std::vector<print::Drawn>& marques() { return print::current().recorded(); }
  // The documents drawn since the recording started, the last one ended.
  static int documents() {
    int n = 0;
    for (const auto& m : marques()) n = std::max(n, m.document);
    return print::current().sent() ? n : -1;
  }
  // The texts drawn, trailing blanks removed, in order.
  std::vector<std::string> textes() const {
    std::vector<std::string> out;
    for (const auto& m : marques())
      if (m.kind == print::Drawn::Kind::text) out.push_back(txt::rtrim(m.text));
    return out;
  }
  // The first text drawn that starts with `debut` (trailing blanks ignored); fails the test
  // when there is none.
  print::Drawn texte(const std::string& debut, int rang = 0) const {
    for (const auto& m : marques())
      if (m.kind == print::Drawn::Kind::text && txt::starts_with(m.text, debut) && rang-- == 0) return m;
    ADD_FAILURE() << "pas de texte « " << debut << " »";
    return {};
  }
  // The text drawn that ends at X fin (its `rang`-th such text).
  print::Drawn texte_fin(const std::string& t, double fin, int rang = 0) const {
    for (const auto& m : marques())
      if (m.kind == print::Drawn::Kind::text && txt::rtrim(m.text) == t && std::abs(m.x2 - fin) < 0.01 && rang-- == 0)
        return m;
    ADD_FAILURE() << "pas de texte « " << t << " » finissant à " << fin;
    return {};
  }
  bool a_texte(const std::string& debut) const {
    return std::any_of(marques().begin(), marques().end(), [&](const print::Drawn& m) {
      return m.kind == print::Drawn::Kind::text && txt::starts_with(m.text, debut);
    });
  }
  int nombre(print::Drawn::Kind k) const {
    return static_cast<int>(std::count_if(marques().begin(), marques().end(), [k](const auto& m) { return m.kind == k; }));
  }
  // A header or footer line of "W_FE1032.WDO".
  static void ligne_entete(long r, const std::string& texte, float taille = 9, int32_t gras = 0) {
    ASSERT_TRUE(GESENTE::ouvre_entete_graphique());
    enr_entete_document e = enr_entete_document::read(GESENTE::fichier_entete_graphique(), r);
    e.texte = texte;
    e.taille = taille;
    e.gras = gras;
    e.police = "Arial";
    ASSERT_TRUE(e.write(GESENTE::fichier_entete_graphique(), r));
  }
  enr_journal_ventes_ext complement(long n) const {
    recfile::File f(data.file("W_CSIS28.WDO"), 384);
    return enr_journal_ventes_ext::read(f, n + 1);
  }
  enr_journal_ventes journal(long n) const {
    recfile::File f(data.file("W_CAI028.WDO"), 192);
    return enr_journal_ventes::read(f, n + 1);
  }
};

inline double arrondi_twips(double v) { return std::round(v); }
