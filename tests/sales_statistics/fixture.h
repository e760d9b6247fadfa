// The sales statistics screens over a fresh data folder: the headless host, the parameter
// file, the family rates, a journal written line by line, and the message boxes answered in
// order ("#NON#" the cancel button, else the text typed in the entry when it shows, then
// Enter).
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/gesart.h"
#include "common/datafiles/journal_records.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "platform/print/printer.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"

class StatistiquesVentes : public ::testing::Test {
 protected:
  testsupport::TempDir dossier, pdf;
  ui::HeadlessScope host;
  std::vector<std::string> messages;
  std::deque<std::string> reponses;
  std::string propose;  // the file name the export chooser proposed
  std::vector<std::string> entrees;  // the entry's text as each box showed, "" without entry

  void SetUp() override {
    g = Globals{};
    g.chemin_programme = dossier.path();
    g.chemin_donnees = dossier.path();
    g.format_montant = "0.00";
    ASSERT_TRUE(CAIS_INI::ouvre_parametres());
    m_switchi::ouvre_switchs();
    m_switchi::charge_switchs();
    CAIS_INI::charge_familles();
    dates::set_clock([] { return dates::DateTime{{2024, 5, 14}, 10, 0, 0}; });
    print::ensure_application();
    print::set_pdf_folder(pdf.path());
    print::select(print::kPdfPrinter);
    host->respond("form97", [this](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      entrees.push_back(d.visible("Text2") ? d.text("Text2") : "");
      const std::string r = reponses.empty() ? "" : reponses.front();
      if (!reponses.empty()) reponses.pop_front();
      if (r == "#NON#") {
        d.click("bt_prog", 4);
        return;
      }
      if (d.visible("Text2")) d.control("Text2").set_text(r);
      d.key(ui::vbKeyReturn);
    }, -1);
  }
  void TearDown() override {
    gesart::ferme_fichier_articles();
    X_CAIS_22::ferme_index();
    print::set_pdf_folder("");
    dates::set_clock(nullptr);
    CAIS_INI::ferme_parametres();
    CAISSE::ferme_fichier_local();
  }

  static enr_journal_ventes ligne(const std::string& date, const std::string& heure, double montant,
                                  const std::string& code = "A", const std::string& reference = "",
                                  double quantite = 1, const std::string& type = "L",
                                  const std::string& libelle = "Article") {
    enr_journal_ventes l;
    l.date = date;
    l.heure = heure;
    l.reference = reference;
    l.libelle = libelle;
    l.quantite = static_cast<float>(quantite);
    l.montant = montant;
    l.code = code;
    l.type = type;
    return l;
  }
  // Each article line closed by a zero total of its day unless a total of that day follows: a
  // ticket counts on the day of its first line, so lines meant for their own days end theirs.
  static std::vector<enr_journal_ventes> chacune_son_ticket(const std::vector<enr_journal_ventes>& lignes) {
    std::vector<enr_journal_ventes> out;
    for (size_t i = 0; i < lignes.size(); ++i) {
      out.push_back(lignes[i]);
      const bool suivie = i + 1 < lignes.size() && lignes[i + 1].type == "T" && lignes[i + 1].date == lignes[i].date;
      if (lignes[i].type != "T" && !suivie) out.push_back(ligne(lignes[i].date, lignes[i].heure, 0, "ESP", "", 0, "T", ""));
    }
    return out;
  }
  void ecrit_journal(const std::vector<enr_journal_ventes>& lignes) {
    recfile::File f;
    ASSERT_TRUE(f.open(dossier.file(CAISSE::nom_journal), enr_journal_ventes::size));
    enr_journal_ventes tete;
    tete.num_ticket = static_cast<int32_t>(lignes.size());
    ASSERT_TRUE(tete.write(f, 1));
    for (size_t i = 0; i < lignes.size(); ++i) ASSERT_TRUE(lignes[i].write(f, static_cast<long>(i) + 2));
  }
  // An article of the article file and the key index.
  void article(const std::string& ref, const std::string& nom, const std::string& famille, double achat) {
    ASSERT_TRUE(gesart::ouvre_fichier_articles());
    const int32_t n = GES_ART::cree_article(ref);
    ASSERT_GT(n, 0);
    enr_article a = enr_article::read(gesart::fichier_articles(), n + 1);
    a.designation = nom;
    a.code_famille = famille;
    a.prix_achat = achat;
    ASSERT_TRUE(a.write(gesart::fichier_articles(), n + 1));
  }
  // Answers the export chooser: folder `sortie`, semicolons, no quotes, no header row; closes
  // the viewer.
  void exporte_vers(const std::string& sortie) {
    host->respond("Form7", [this, sortie](ui::Driver& c) {
      propose = c.text("Text2");
      static_cast<ui::TextBox&>(c.control("Text1")).set_text(sortie);
      static_cast<ui::ComboBox&>(c.control("Combo1")).pick(2);
      if (static_cast<ui::CheckBox&>(c.control("Check1")).value() == ui::vbChecked) c.click("oui", 0);
      if (static_cast<ui::CheckBox&>(c.control("Check2")).value() == ui::vbChecked) c.click("oui", 1);
      c.click("bt_prog", 1);
    });
    host->respond("editxt", [](ui::Driver& c) { c.key(ui::vbKeyEscape); });
  }
  // The recording printer's texts of the last document.
  static std::vector<print::Drawn> textes() {
    std::vector<print::Drawn> t;
    for (const print::Drawn& d : print::current().recorded())
      if (d.kind == print::Drawn::Kind::text) t.push_back(d);
    return t;
  }
};
