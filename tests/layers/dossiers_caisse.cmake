# Runs the configure-time check of the till's folders on small trees laid out as the suite's: one
# tree per case, configured in the build folder.
#   cmake -DCAISSE_SOURCE_DIR=<repo> -DWORK_DIR=<scratch folder> -P dossiers_caisse.cmake

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/configure_arbre.cmake)

# Each case: name | include line of till/held_tickets/attente.cpp | DEPS of till_held_tickets |
# include line of till/ticket/modele.cpp | expected lines of the configure output, ";" apart ("" when the configure must succeed). In every tree the
# sales screen includes the held tickets, and the start-up includes the sales screen.
set(cases
  "propre|#include \"till/held_tickets/secoupure.h\"|common_base|#include \"common/base/texte.h\"|"
  "inclusion|#include \"till/sales_screen/formcais1.h\"|common_base||till/held_tickets/attente.cpp: #include \"till/sales_screen/formcais1.h\" \\(till/held_tickets -> till/sales_screen -> till/held_tickets\\)"
  "lien|#include <string>|till_sales_screen||till_held_tickets links till_sales_screen"
  "modele|#include <string>|common_base|#include \"till/held_tickets/attente.h\"|till/ticket/modele.cpp: #include \"till/held_tickets/attente.h\" \\(till/ticket includes common/ alone\\)")

set(failed "")
foreach(c ${cases})
  champs_cas("${c}" 5 f)
  list(GET f 0 name)
  list(GET f 1 include_held)
  list(GET f 2 deps_held)
  list(GET f 3 include_ticket)
  list(SUBLIST f 4 -1 expected)
  set(src ${WORK_DIR}/${name}/src)
  file(REMOVE_RECURSE ${WORK_DIR}/${name})
  file(WRITE ${src}/CMakeLists.txt
    "cmake_minimum_required(VERSION 3.25)\nproject(arbre LANGUAGES CXX)\nset(CAISSE_PCH OFF)\n"
    "include(${CAISSE_SOURCE_DIR}/cmake/caisse.cmake)\n"
    "foreach(d common/base till/sales_screen till/held_tickets till/startup till/ticket)\n"
    "  add_subdirectory(\${d})\nendforeach()\n"
    "caisse_check_till_folders()\n")
  file(WRITE ${src}/common/base/texte.cpp "int texte() { return 0; }\n")
  file(WRITE ${src}/common/base/CMakeLists.txt "caisse_library(common_base SOURCES texte.cpp)\n")
  file(WRITE ${src}/till/sales_screen/formcais1.cpp "#include \"till/held_tickets/attente.h\"\nint ecran() { return 0; }\n")
  file(WRITE ${src}/till/sales_screen/CMakeLists.txt
    "caisse_library(till_sales_screen SOURCES formcais1.cpp DEPS till_held_tickets)\n")
  file(WRITE ${src}/till/held_tickets/attente.h "#pragma once\n")
  file(WRITE ${src}/till/held_tickets/attente.cpp "${include_held}\nint attente() { return 0; }\n")
  file(WRITE ${src}/till/held_tickets/CMakeLists.txt
    "caisse_library(till_held_tickets SOURCES attente.cpp DEPS ${deps_held})\n")
  file(WRITE ${src}/till/startup/Form1.cpp "#include \"till/sales_screen/formcais1.h\"\nint depart() { return 0; }\n")
  file(WRITE ${src}/till/startup/CMakeLists.txt
    "caisse_library(till_startup SOURCES Form1.cpp DEPS till_sales_screen)\n")
  file(WRITE ${src}/till/ticket/modele.cpp "${include_ticket}\nint modele() { return 0; }\n")
  file(WRITE ${src}/till/ticket/CMakeLists.txt "caisse_library(till_ticket SOURCES modele.cpp DEPS common_base)\n")
  configure_arbre(${name} ${src} ${WORK_DIR}/${name}/build "${expected}" failed)
endforeach()
if(failed)
  list(JOIN failed "\n" text)
  message(FATAL_ERROR "${text}")
endif()
