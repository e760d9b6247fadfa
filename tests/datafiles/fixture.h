// A fresh data folder per test, a fixed clock, and every file of the units closed again.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/support/tempdir.h"

class DonneesTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::string fichier(const std::string& nom) const { return dir.file(nom); }
  // Record n (from 1) of a file of `longueur`-byte records, as bytes.
  std::string record(const std::string& nom, int longueur, long n) const;
  long taille(const std::string& nom) const;

  testsupport::TempDir dir;
};
