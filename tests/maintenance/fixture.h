// A new data folder for the base set-up's tests: data, program and bin folders, the parameter
// file and the switches open, the headless host, a fixed clock; "stylepar.txt" written from
// lines (Windows-1252, CR LF).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"

class StyleTest : public ::testing::Test {
 public:
  void SetUp() override;
  void TearDown() override;

  void ecrit_styles(const std::vector<std::string>& lignes, const std::string& dossier = "");
  std::string parametre(int n) const;
  int switch_fichier(int n) const;
  // The text of record n of the editions memo file, from the file.
  std::string memo(int n) const;
  // Record n of the address zones, from the file: its text and its count.
  std::string zone_texte(int n) const;
  int zone_nombre(int n) const;

  testsupport::TempDir data;
  testsupport::TempDir program;
  testsupport::TempDir bin;
  ui::HeadlessScope host;
};

// Twenty texts joined by "|".
std::string vingt(const std::string& prefixe);
