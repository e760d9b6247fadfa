# Runs the configure-time check of the settings program and the printer tool on small trees laid
# out as the suite's: one tree per case, configured in the build folder; a case passes when the
# configure step stops with the expected lines, or succeeds when none is expected.
#   cmake -DCAISSE_SOURCE_DIR=<repo> -DWORK_DIR=<scratch folder> -P programmes_partages.cmake

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/configure_arbre.cmake)

# Each case: name | DEPS of settings_shell | DEPS of printer_setup | DEPS of till_day_closure |
# include line of settings/shell/shell.cpp | include line of printer_setup/outil.cpp | expected
# lines of the configure output, ";" apart ("" when the configure must succeed).
set(cases
  "propre|till_day_closure common_base|common_base|common_base|#include \"till/day_closure/cloture.h\"||"
  "lien_direct|common_base|till_payment|common_base|||qzi_serie links till_payment \\(qzi_serie -> printer_setup -> till_payment\\)"
  "lien_par_un_autre|till_day_closure|common_base|till_sales_screen|||Quarnet links till_sales_screen \\(Quarnet -> settings_shell -> till_day_closure -> till_sales_screen\\)"
  "inclusion|common_base|common_base|common_base|#include \"till/held_tickets/attente.h\"|#include <till/sale_entry/vente.h>|settings/shell/shell.cpp: #include \"till/held_tickets/attente.h\";printer_setup/outil.cpp: #include <till/sale_entry/vente.h>")

set(failed "")
foreach(c ${cases})
  champs_cas("${c}" 7 f)
  list(GET f 0 name)
  list(GET f 1 deps_settings)
  list(GET f 2 deps_printer)
  list(GET f 3 deps_closure)
  list(GET f 4 include_settings)
  list(GET f 5 include_printer)
  list(SUBLIST f 6 -1 expected)
  set(src ${WORK_DIR}/${name}/src)
  file(REMOVE_RECURSE ${WORK_DIR}/${name})
  file(WRITE ${src}/CMakeLists.txt
    "cmake_minimum_required(VERSION 3.25)\nproject(arbre LANGUAGES CXX)\nset(CAISSE_PCH OFF)\n"
    "include(${CAISSE_SOURCE_DIR}/cmake/caisse.cmake)\n"
    "foreach(d common/base till/sales_screen till/payment till/held_tickets till/sale_entry till/day_closure "
    "settings/shell printer_setup apps/Quarnet apps/qzi_serie)\n  add_subdirectory(\${d})\nendforeach()\n"
    "caisse_check_shared_programs()\n")
  foreach(lib base sales_screen payment held_tickets sale_entry)
    set(dir till/${lib})
    set(target till_${lib})
    if(lib STREQUAL "base")
      set(dir common/base)
      set(target common_base)
    endif()
    file(WRITE ${src}/${dir}/unite.cpp "int ${lib}() { return 0; }\n")
    file(WRITE ${src}/${dir}/CMakeLists.txt "caisse_library(${target} SOURCES unite.cpp)\n")
  endforeach()
  file(WRITE ${src}/till/day_closure/cloture.h "#pragma once\n")
  file(WRITE ${src}/till/day_closure/cloture.cpp "int cloture() { return 0; }\n")
  file(WRITE ${src}/till/day_closure/CMakeLists.txt "caisse_library(till_day_closure SOURCES cloture.cpp DEPS ${deps_closure})\n")
  file(WRITE ${src}/settings/shell/shell.cpp "${include_settings}\nint shell() { return 0; }\n")
  file(WRITE ${src}/settings/shell/CMakeLists.txt "caisse_library(settings_shell SOURCES shell.cpp DEPS ${deps_settings})\n")
  file(WRITE ${src}/printer_setup/outil.cpp "${include_printer}\nint outil() { return 0; }\n")
  file(WRITE ${src}/printer_setup/CMakeLists.txt "caisse_library(printer_setup SOURCES outil.cpp DEPS ${deps_printer})\n")
  file(WRITE ${src}/apps/Quarnet/main.cpp "int main() { return 0; }\n")
  file(WRITE ${src}/apps/Quarnet/CMakeLists.txt "caisse_program(Quarnet SOURCES main.cpp DEPS settings_shell)\n")
  file(WRITE ${src}/apps/qzi_serie/main.cpp "int main() { return 0; }\n")
  file(WRITE ${src}/apps/qzi_serie/CMakeLists.txt "caisse_program(qzi_serie SOURCES main.cpp DEPS printer_setup)\n")
  configure_arbre(${name} ${src} ${WORK_DIR}/${name}/build "${expected}" failed)
endforeach()
if(failed)
  list(JOIN failed "\n" text)
  message(FATAL_ERROR "${text}")
endif()
