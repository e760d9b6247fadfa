// The program, data and bin folders of a post for the tests of the post and folder screens:
// the parameter file open, a fixed clock, fake programs in the bin folder that note their start,
// and the message box answered from a queue (Enter when the queue is empty), its texts noted.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "common/base/dates.h"
#include "platform/picture/picture.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"

class PostesTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A program of the bin folder that writes its name into the start log and ends.
  void faux_programme(const std::string& nom);
  // Waits (at most 5 s) for `fois` starts of `nom` in the start log; true when they came.
  bool lance(const std::string& nom, int fois = 1);
  // The names in the start log now, without waiting.
  std::vector<std::string> lances() const;

  // The next message box is answered by `f` (after its text is noted).
  void reponse(std::function<void(ui::Driver&)> f) { reponses_.push_back(std::move(f)); }
  // Answers with a typed value and "Valider", or with "Annuler".
  void reponse_saisie(const std::string& valeur);
  void reponse_annuler();
  void reponse_oui();
  void reponse_non();

  static void jour(int annee, int mois, int j, int h = 10, int m = 0);

  testsupport::TempDir programme, donnees, bin, journal;
  ui::HeadlessScope host;
  std::vector<std::string> messages;  // g.msg_texte of each message box shown

 private:
  std::deque<std::function<void(ui::Driver&)>> reponses_;
};

bool meme_image(const pic::Picture* a, const pic::Picture& b);
