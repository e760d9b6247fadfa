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

// The same box when it may also ask for a text: while `saisies` holds answers and the entry zone
// `Text2` shows, the next one is typed and validated, or `annule` cancels the entry; a question
// (`g.msg_reponse` 4) gets the button `reponse` holds when it shows; anything else gets Enter.
inline void repond_messages_et_saisies(ui::Headless& host, std::vector<std::string>& messages,
                                       std::deque<std::string>& saisies, const std::string& annule,
                                       const int& reponse) {
  host.respond("form97", [&messages, &saisies, annule, &reponse](ui::Driver& d) {
    messages.push_back(g.msg_texte);
    if (!saisies.empty() && d.visible("Text2")) {
      const std::string s = saisies.front();
      saisies.pop_front();
      if (s == annule) {
        d.click("bt_prog", 5);
        return;
      }
      d.control("Text2").set_text(s);
      d.click("bt_prog", 6);
      return;
    }
    if (g.msg_reponse == 4) {
      d.click("bt_prog", reponse);
      return;
    }
    d.key(ui::vbKeyReturn);
  }, -1);
}

}  // namespace testsupport
