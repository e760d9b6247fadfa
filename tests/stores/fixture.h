// A data folder and a program folder of their own for each test, a fixed clock, and the
// repair reports collected instead of printed.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/tempdir.h"

class Dossiers : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::string donnees(const std::string& nom) const;
  std::string programme(const std::string& nom) const;
  // The contents of the copies made beside the file `nom` of the data or program folder.
  std::vector<std::string> copies_beside(const std::string& nom) const;

  testsupport::TempDir dir_;
  std::vector<std::string> reparations_;
};
