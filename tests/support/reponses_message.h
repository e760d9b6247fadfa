// Answers every showing of the message box `form97` under the headless host: its text is kept
// in `messages`, then it is answered with the next button of `boutons` (6 "Oui"/"Valider",
// 4 "Non"/"Annuler"), or with Enter when none is left.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "common/base/globals.h"
#include "platform/ui/headless.h"

namespace testsupport {

inline void repond_messages(ui::Headless& host, std::vector<std::string>& messages, std::deque<int>& boutons) {
  host.respond("form97", [&messages, &boutons](ui::Driver& d) {
    messages.push_back(g.msg_texte);
    if (boutons.empty()) {
      d.key(ui::vbKeyReturn);
      return;
    }
    const int b = boutons.front();
    boutons.pop_front();
    d.click("bt_prog", b);
  }, -1);
}

}  // namespace testsupport
