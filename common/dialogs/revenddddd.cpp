#include "common/dialogs/revenddddd.h"

#include <cstdlib>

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

std::string dossier_telechargements() { return sys::downloads_folder(); }

}  // namespace revenddddd
