// The printers a document makes current, kept in order: the PDF printer is really selected,
// any other name is taken as made current. The printing layer's own functions come back at the
// end of the scope.
#pragma once

#include <string>
#include <vector>

#include "common/printers/choix_printer.h"
#include "platform/print/printer.h"

namespace testsupport {

class ImprimantesChoisies {
 public:
  ImprimantesChoisies() {
    choix_printer::plateforme().rend_courante = [this](const std::string& nom) {
      noms.push_back(nom);
      return nom == print::kPdfPrinter ? print::select(nom) : true;
    };
  }
  ~ImprimantesChoisies() { choix_printer::plateforme_reelle(); }
  ImprimantesChoisies(const ImprimantesChoisies&) = delete;
  ImprimantesChoisies& operator=(const ImprimantesChoisies&) = delete;

  std::vector<std::string> noms;
};

}  // namespace testsupport
