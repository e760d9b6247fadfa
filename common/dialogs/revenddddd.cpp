/*
 * Maps shell folder numbers to the user's folders and picks a destination for exports by trying
 * the desktop, then the account's home, then the program folder.
 */
#include "common/dialogs/revenddddd.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "common/base/globals.h"
#include "platform/sys/pictures_folder.h"
#include "platform/sys/sys.h"

namespace revenddddd {

std::string dossier_special(int numero) {
  switch (numero) {
    case dossier_bureau: return sys::special_folder(sys::SpecialFolder::desktop);
    case dossier_documents: return sys::special_folder(sys::SpecialFolder::documents);
    case dossier_images: return sys::pictures_folder();
    case dossier_profil: return sys::profile_folder();
    default: return "";
  }
}

std::string dossier_export() {
  std::string d = dossier_special(dossier_bureau);
  // A desktop of "/" counts as none. The home folder is then taken from the account's password
  // entry, under the same test, before the program folder is used.
  if (!d.empty() && d != "/") return d;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && std::string(pw->pw_dir) != "/") return pw->pw_dir;
  std::string p = g.chemin_programme;
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  return p;
}

std::string dossier_telechargements() { return sys::downloads_folder(); }

}  // namespace revenddddd
