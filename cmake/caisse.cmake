# Helpers that every folder's CMakeLists.txt uses.
#
#   caisse_library(<name> SOURCES ... [DEPS ...])   static library, includes from the repo root
#   caisse_test(<name> SOURCES ... [DEPS ...])      GoogleTest program registered with CTest
#   caisse_program(<name> SOURCES ... [DEPS ...])   a deliverable program in the bin folder
#   caisse_bench(<name> SOURCES ... [DEPS ...])     Google Benchmark program, not run by tests
#
# Libraries may depend on each other both ways; CMake repeats static libraries in cycles.
#
# Build speed: every target compiles its sources in unity batches (CAISSE_UNITY_BUILD, batch
# size in the top CMakeLists.txt) and reuses one precompiled header of the standard headers
# (cmake/pch/std.h; the tests' adds GoogleTest). Both hosts below are compiled once; a reused
# header needs the same flags everywhere, hence -fPIC on every target (Qt asks for it anyway).

add_compile_options(-fPIC -Winvalid-pch)
if(CAISSE_UNITY_BUILD)
  # A unity batch includes its sources, so GCC takes a test fixture in an anonymous namespace
  # for one declared in a header; it is not.
  add_compile_options(-Wno-subobject-linkage)
endif()

# Test programs compile their own sources (GoogleTest cases, fixtures) at a lighter optimisation:
# close to half the compile time of the whole build goes to them, and the code they test is the
# libraries', built as the programs are. The tests' precompiled header is built the same way.
set(CAISSE_TEST_OPTIMISATION "-O1" CACHE STRING "Optimisation of the test programs' own sources")

if(CAISSE_PCH)
  add_library(caisse_pch STATIC ${CMAKE_SOURCE_DIR}/cmake/pch/host.cpp)
  target_precompile_headers(caisse_pch PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch/std.h)
  add_library(caisse_pch_test STATIC ${CMAKE_SOURCE_DIR}/cmake/pch/host.cpp)
  target_link_libraries(caisse_pch_test PRIVATE GTest::gtest)
  target_precompile_headers(caisse_pch_test PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch/test.h)
  target_compile_options(caisse_pch_test PRIVATE ${CAISSE_TEST_OPTIMISATION})
endif()

# Test and benchmark programs link without debugging information: each would otherwise carry a
# full copy of every library's (over 100 MB a program, most of the build folder and of the link
# time); GoogleTest reports its failures by file and line anyway. Turn the option on to debug one.
option(CAISSE_TEST_DEBUG_INFO "Keep debugging information in test and benchmark programs" OFF)
function(caisse_link_lean name)
  if(NOT CAISSE_TEST_DEBUG_INFO)
    target_link_options(${name} PRIVATE -Wl,--strip-debug)
  endif()
endfunction()

# Gives a target the precompiled header of its kind (std or test).
function(caisse_precompiled name kind)
  if(CAISSE_PCH)
    target_precompile_headers(${name} REUSE_FROM caisse_pch${kind})
  endif()
endfunction()

function(caisse_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  caisse_precompiled(${name} "")
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  if(A_DEPS)
    target_link_libraries(${name} PUBLIC ${A_DEPS})
  endif()
endfunction()

function(caisse_test name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  caisse_precompiled(${name} _test)
  target_compile_options(${name} PRIVATE ${CAISSE_TEST_OPTIMISATION})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${A_DEPS} caisse_testsupport GTest::gtest GTest::gtest_main)
  caisse_link_lean(${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;CAISSE_BIN_DIR=${CMAKE_BINARY_DIR}/bin;CAISSE_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
    TIMEOUT 300)
  # The whole-program tests take the longest (a minute or more on two cores): CTest starts them
  # first, so that a fresh build folder, which has no timings yet, does not end on one of them.
  if(CMAKE_CURRENT_SOURCE_DIR MATCHES "/e2e$")
    set_tests_properties(${name} PROPERTIES COST 100)
  endif()
endfunction()

function(caisse_program name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  caisse_precompiled(${name} "")
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${A_DEPS})
endfunction()

function(caisse_bench name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  caisse_precompiled(${name} "")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${A_DEPS} benchmark::benchmark caisse_bench_objectifs)
  caisse_link_lean(${name})
endfunction()

# The include lines of the headers and sources below the given roots whose included name matches
# `pattern`, as "file: lines" entries appended to the list `out`.
function(caisse_includes_matching out pattern)
  set(found ${${out}})
  foreach(root ${ARGN})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${root}/*.h ${CMAKE_SOURCE_DIR}/${root}/*.cpp)
    foreach(f ${files})
      file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*${pattern}")
      if(lines)
        file(RELATIVE_PATH r ${CMAKE_SOURCE_DIR} ${f})
        list(APPEND found "${r}: ${lines}")
      endif()
    endforeach()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# The direct links of the targets of the folders whose path matches `from` to a library of ours
# whose folder matches `to`, as "target links library" entries appended to the list `out`.
function(caisse_links_matching out from to)
  set(found ${${out}})
  get_property(subdirs DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY SUBDIRECTORIES)
  list(FILTER subdirs INCLUDE REGEX "${from}")
  foreach(d ${subdirs})
    get_property(targets DIRECTORY ${d} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(t ${targets})
      get_target_property(links ${t} LINK_LIBRARIES)
      foreach(l ${links})
        if(TARGET ${l})
          get_target_property(imported ${l} IMPORTED)
          get_target_property(home ${l} SOURCE_DIR)
          if(NOT imported AND home MATCHES "${to}")
            list(APPEND found "${t} links ${l}")
          endif()
        endif()
      endforeach()
    endforeach()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# The layers: common/ is shared by every program, so nothing under it may include a header of
# a program's folder (till/, settings/, apps/...) nor link a library built there; the programs
# reach down through hooks, never the other way. Checked at every configure, so a stray include
# or link stops the build before it compiles.
function(caisse_check_common_layer)
  set(programs till settings printer_setup backup companions apps)
  list(JOIN programs "|" alternatives)
  caisse_includes_matching(faults "[\"<](${alternatives})/" common)
  caisse_links_matching(faults "^${CMAKE_SOURCE_DIR}/common/" "^${CMAKE_SOURCE_DIR}/(${alternatives})(/|$)")
  if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "common/ must not depend on a program's folder:\n  ${text}")
  endif()
endfunction()

# Qt is known to platform/ alone (and the programs' main()): a screen or unit that includes a Qt
# header stops the configure step.
function(caisse_check_qt_layer)
  caisse_includes_matching(faults "<Q[A-Za-z]*>" common till settings printer_setup backup companions)
  if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "Only platform/ may include Qt:\n  ${text}")
  endif()
endfunction()

# The settings program and the printer tool show screens of their own and the shared units of
# common/: neither may include a header of the sales screen, the sale entry, the payment or the
# held tickets, nor link one of their libraries, even through another library. Checked at every
# configure, with the chain of libraries that brings a forbidden one in.
function(caisse_check_shared_programs)
  set(programs Quarnet qzi_serie)
  set(sources settings printer_setup apps/Quarnet apps/qzi_serie)
  set(forbidden till/sales_screen till/sale_entry till/payment till/held_tickets)
  list(JOIN forbidden "|" alternatives)
  set(faults "")
  foreach(root ${sources})
    if(EXISTS ${CMAKE_SOURCE_DIR}/${root})
      caisse_includes_matching(faults "[\"<](${alternatives})/" ${root})
    endif()
  endforeach()
  foreach(program ${programs})
    if(NOT TARGET ${program})
      continue()
    endif()
    # Breadth first over the link graph, each library reached once with the chain that led to it.
    set(queue ${program})
    set(seen ${program})
    set(chain_${program} ${program})
    while(queue)
      list(POP_FRONT queue t)
      get_target_property(links ${t} LINK_LIBRARIES)
      get_target_property(interface ${t} INTERFACE_LINK_LIBRARIES)
      foreach(l ${links} ${interface})
        if(NOT TARGET ${l} OR l IN_LIST seen)
          continue()
        endif()
        get_target_property(imported ${l} IMPORTED)
        if(imported)
          continue()
        endif()
        list(APPEND seen ${l})
        set(chain_${l} ${chain_${t}} ${l})
        get_target_property(home ${l} SOURCE_DIR)
        if(home MATCHES "^${CMAKE_SOURCE_DIR}/(${alternatives})(/|$)")
          list(JOIN chain_${l} " -> " text)
          list(APPEND faults "${program} links ${l} (${text})")
        else()
          list(APPEND queue ${l})
        endif()
      endforeach()
    endwhile()
  endforeach()
  if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "The settings program and the printer tool must not depend on the sales screen, "
                        "the sale entry, the payment or the held tickets:\n  ${text}")
  endif()
endfunction()

# Files outside the sales screen and the start-up that still include its header: each reads or
# writes the ticket being rung up through the screen's controls (its list `ticket`, the caption
# of `Label1`, the hidden list `List1`, the paper image, the amount display, the customer's and
# the held ticket's marks), or defines a screen method that does. A file leaves the list once it
# takes the ticket from its model; empty, the rule below holds for every till folder.
set(CAISSE_ECRAN_VENTE_PERMIS
  # A held, ordered or corrected ticket read into `List1`, the lines of `ticket` read back.
  till/held_tickets/attente.cpp
  till/held_tickets/commad.cpp
  till/held_tickets/ecran_modules.cpp
  till/held_tickets/edit_com.cpp
  till/held_tickets/rapatt.cpp
  till/sales_companions/rapattnn.cpp
  till/quotes_pressing/devis_transfert.cpp
  till/restaurant/gere_tables.cpp
  # The number in `Label1`, the lines of `ticket`, the paper image and the amount display.
  till/sale_entry/cartes_caisse.cpp
  till/sale_entry/cuisine_vente.cpp
  till/sale_entry/reserves_ticket.cpp
  till/sale_entry/styles_ligne.cpp
  till/sale_entry/ticket_ecran.cpp
  till/sale_entry/vente.cpp
  # The marks of the ticket's customer: account, discount, loyalty card.
  till/sale_entry/fidelite_caisse.cpp
)

# The till's folders talk one way: the sales screen and the start-up may include any other till
# folder, no other folder includes a header of the sales screen (the files of the list above
# excepted) nor links its library unless one of its files is in the list, and
# till/ticket includes common/ alone. Checked at every configure, each fault with the include line
# and, when the sales screen includes that folder back, the loop it makes.
function(caisse_check_till_folders)
  set(faults "")
  set(open_folders "")
  file(GLOB folders LIST_DIRECTORIES true RELATIVE ${CMAKE_SOURCE_DIR}/till ${CMAKE_SOURCE_DIR}/till/*)
  foreach(folder ${folders})
    if(folder STREQUAL "sales_screen" OR folder STREQUAL "startup" OR NOT IS_DIRECTORY ${CMAKE_SOURCE_DIR}/till/${folder})
      continue()
    endif()
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/till/${folder}/*.h ${CMAKE_SOURCE_DIR}/till/${folder}/*.cpp)
    set(back "")
    caisse_includes_matching(back "[\"<]till/${folder}/" till/sales_screen)
    foreach(f ${files})
      file(RELATIVE_PATH r ${CMAKE_SOURCE_DIR} ${f})
      file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]+[\">]")
      foreach(line ${lines})
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*" "\\1" included "${line}")
        if(folder STREQUAL "ticket" AND included MATCHES "^(till|platform|settings|printer_setup|backup|companions|apps)/"
           AND NOT included MATCHES "^till/ticket/")
          list(APPEND faults "${r}: ${line} (till/ticket includes common/ alone)")
        endif()
        if(NOT included MATCHES "^till/sales_screen/")
          continue()
        endif()
        if(r IN_LIST CAISSE_ECRAN_VENTE_PERMIS)
          list(APPEND open_folders ${folder})
          continue()
        endif()
        set(loop "")
        if(back)
          set(loop " (till/${folder} -> till/sales_screen -> till/${folder})")
        endif()
        list(APPEND faults "${r}: ${line}${loop}")
      endforeach()
    endforeach()
  endforeach()
  set(closed ${folders})
  list(REMOVE_ITEM closed sales_screen startup ${open_folders})
  if(closed)
    list(JOIN closed "|" names)
    caisse_links_matching(faults "^${CMAKE_SOURCE_DIR}/till/(${names})(/|$)" "^${CMAKE_SOURCE_DIR}/till/sales_screen$")
  endif()
  if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "Only the sales screen and the start-up may depend on the sales screen, and till/ticket on "
                        "common/ alone:\n  ${text}")
  endif()
endfunction()
