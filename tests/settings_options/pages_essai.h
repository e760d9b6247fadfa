// What the option page tests share: what an option picture shows, and a page opened afresh.
#pragma once

#include <string>

#include "platform/ui/ui.h"
#include "settings/options/ica.h"
#include "settings/options/page_options.h"
#include "tests/support/images.h"

namespace pages_essai {

// What picture i shows: "Oui", "Non" or "" (nothing).
inline std::string montre(const page_options& p, int i) {
  const pic::Picture& v = p.sww[i].picture();
  if (v.empty()) return "";
  if (testsupport::meme_image(v, images_options().oui[1].picture())) return "Oui";
  if (testsupport::meme_image(v, images_options().oui[0].picture())) return "Non";
  return "?";
}

// The page loaded again, its reads run anew.
template <class P>
P& ouvre() {
  P& p = ui::the<P>();
  if (p.loaded()) p.unload();
  p.load_form();
  return p;
}

}  // namespace pages_essai
