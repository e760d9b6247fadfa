# Helpers that every folder's CMakeLists.txt uses.
#
#   caisse_library(<name> SOURCES ... [DEPS ...])   static library, includes from the repo root
#   caisse_test(<name> SOURCES ... [DEPS ...])      GoogleTest program registered with CTest
#   caisse_test_program(<program>)                  the folder's caisse_test calls share one program
#   caisse_program(<name> SOURCES ... [DEPS ...])   a deliverable program in the bin folder
#   caisse_bench(<name> SOURCES ... [DEPS ...])     Google Benchmark program, not run by tests
#
# Libraries may depend on each other both ways; CMake repeats static libraries in cycles.
#
# Build speed: every target compiles its sources as one unity unit (CAISSE_UNITY_BUILD, the top
# CMakeLists.txt) and reuses one precompiled header of the standard headers
# (cmake/pch/std.h; the tests' adds GoogleTest). Both hosts below are compiled once; a reused
# header needs the same flags everywhere, hence -fPIC on every target (Qt asks for it anyway).

add_compile_options(-fPIC -Winvalid-pch)
if(CAISSE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # A unity batch includes its sources, so GCC takes a test fixture in an anonymous namespace
  # for one declared in a header; it is not.
  add_compile_options(-Wno-subobject-linkage)
endif()

# Test programs compile their own sources (GoogleTest cases, fixtures) without optimisation:
# close to half the compile time of the whole build goes to them, and the code they test is the
# libraries', built as the programs are. The tests' precompiled header is built the same way.
set(CAISSE_TEST_OPTIMISATION "-O0" CACHE STRING "Optimisation of the test programs' own sources")

# The test programs' own sources, and the tests' precompiled header with them, compile with
# clang++ (CAISSE_TEST_CXX; empty: the project's compiler): unoptimised, clang takes about a third
# less CPU and half the memory of GCC on these units, while GCC -Og builds the libraries and the
# programs faster than clang. CMake knows one C++ compiler a project: cmake/test_cxx, the test
# targets' compiler launcher, puts clang++ in place of GCC in their commands. The two compilers
# meet at the link as any two do on this system: one standard library (libstdc++), one C++ ABI
# (Itanium), the inline functions of our headers compiled from the same source; neither contracts
# floating-point operations into FMA at the x86-64 baseline. Off under the sanitizers: GCC's and
# clang's sanitizer runtimes do not mix in one program (that build picks one compiler for all).
set(caisse_test_cxx_defaut "")
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT CAISSE_SANITIZERS)
  find_program(CAISSE_CLANGXX clang++)
  if(CAISSE_CLANGXX)
    set(caisse_test_cxx_defaut ${CAISSE_CLANGXX})
  endif()
endif()
set(CAISSE_TEST_CXX "${caisse_test_cxx_defaut}" CACHE STRING
    "Compiler of the test programs' own sources when the project's is GCC (empty: GCC)")
set(CAISSE_TEST_LAUNCHER "")
if(CAISSE_TEST_CXX)
  if(CAISSE_SANITIZERS OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    message(STATUS "CAISSE_TEST_CXX is left aside: the tests compile with ${CMAKE_CXX_COMPILER}")
  else()
    set(CAISSE_TEST_LAUNCHER env ${CAISSE_CLANG_ENV} ${CMAKE_SOURCE_DIR}/cmake/test_cxx
        ${CAISSE_TEST_CXX} ${CMAKE_CXX_COMPILER} ${CMAKE_CXX_COMPILER_LAUNCHER})
  endif()
endif()
# Gives a test program, or the tests' precompiled header, its compiler.
function(caisse_test_compiler name)
  if(CAISSE_TEST_LAUNCHER)
    set_property(TARGET ${name} PROPERTY CXX_COMPILER_LAUNCHER ${CAISSE_TEST_LAUNCHER})
  endif()
endfunction()

if(CAISSE_PCH)
  add_library(caisse_pch STATIC ${CMAKE_SOURCE_DIR}/cmake/pch/host.cpp)
  target_precompile_headers(caisse_pch PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch/std.h)
  add_library(caisse_pch_test STATIC ${CMAKE_SOURCE_DIR}/cmake/pch/host.cpp)
  target_link_libraries(caisse_pch_test PRIVATE GTest::gtest)
  target_precompile_headers(caisse_pch_test PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch/test.h)
  target_compile_options(caisse_pch_test PRIVATE ${CAISSE_TEST_OPTIMISATION})
  caisse_test_compiler(caisse_pch_test)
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

# The compile and link settings of a test program.
function(caisse_test_settings name)
  caisse_precompiled(${name} _test)
  caisse_test_compiler(${name})
  target_compile_options(${name} PRIVATE ${CAISSE_TEST_OPTIMISATION})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  caisse_link_lean(${name})
endfunction()

# One test program for a folder's tests: after caisse_test_program(<program>), each caisse_test of
# the folder adds its sources and libraries to <program>, compiled in the same unity unit and
# linked once, and keeps its CTest entry under its own name. The entry runs <program> in a process
# of its own on the tests defined in its own sources alone (tests/support/principal.cpp), so what
# it tests does not change. A target of the entry's name builds the program: add_dependencies on
# that name still names what the entry needs; compile definitions go on <program>.
# Folders of related tests may share one program: the first creates it, the others join it.
# A folder whose tests must not share a program (hooks set by a linked library, a fixture name
# used twice) keeps one program per caisse_test: it does not call this.
function(caisse_test_program program)
  if(NOT TARGET ${program})
    add_executable(${program})
    caisse_test_settings(${program})
    target_link_libraries(${program} PRIVATE caisse_testsupport GTest::gtest caisse_test_main)
  endif()
  set_property(DIRECTORY PROPERTY CAISSE_TEST_PROGRAM ${program})
endfunction()

# What the folder named with add_dependencies on an entry (the programs it starts, a preloaded
# library) is built with the program, which the entry runs.
function(caisse_test_entry_needs name program)
  get_property(needs TARGET ${name} PROPERTY MANUALLY_ADDED_DEPENDENCIES)
  list(REMOVE_ITEM needs ${program})
  if(needs)
    add_dependencies(${program} ${needs})
  endif()
endfunction()

# Where the entries' journals of the record files they open go (tests/e2e empties it first and
# checks it last), and an entry's journal there, with the fixture that does both.
set(CAISSE_OUVERTURES_DOSSIER ${CMAKE_BINARY_DIR}/tests/e2e/ouvertures)
function(caisse_journal_ouvertures name)
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT
               "CAISSE_JOURNAL_OUVERTURES=${CAISSE_OUVERTURES_DOSSIER}/${name}.txt")
  set_property(TEST ${name} APPEND PROPERTY FIXTURES_REQUIRED ouvertures_e2e)
endfunction()

function(caisse_test name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  get_property(program DIRECTORY PROPERTY CAISSE_TEST_PROGRAM)
  if(program)
    target_sources(${program} PRIVATE ${A_SOURCES})
    target_link_libraries(${program} PRIVATE ${A_DEPS})
    set(files "")
    foreach(s ${A_SOURCES})
      if(s MATCHES "\\.cpp$")
        get_filename_component(path ${s} ABSOLUTE)
        file(RELATIVE_PATH path ${CMAKE_SOURCE_DIR} ${path})
        list(APPEND files ${path})
      endif()
    endforeach()
    list(JOIN files ":" files)
    add_custom_target(${name})
    add_dependencies(${name} ${program})
    # A deferred call reads its arguments when it runs: they are written into it now.
    cmake_language(EVAL CODE "cmake_language(DEFER CALL caisse_test_entry_needs [[${name}]] [[${program}]])")
    add_test(NAME ${name} COMMAND ${program})
    set(environment ";CAISSE_TESTS_DE=${files}")
  else()
    add_executable(${name} ${A_SOURCES})
    caisse_test_settings(${name})
    target_link_libraries(${name} PRIVATE ${A_DEPS} caisse_testsupport GTest::gtest GTest::gtest_main)
    add_test(NAME ${name} COMMAND ${name})
    set(environment "")
  endif()
  # Unoptimised and instrumented, the sanitizer build runs the programs three to five times slower.
  # The whole-program tests' waits grow by the same factor (tests/e2e/programme.h).
  set(limite 300)
  if(CAISSE_SANITIZERS)
    set(limite 1200)
    set(environment "${environment};CAISSE_FACTEUR_ATTENTE=4")
  endif()
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;CAISSE_BIN_DIR=${CMAKE_BINARY_DIR}/bin;CAISSE_SOURCE_DIR=${CMAKE_SOURCE_DIR}${environment}"
    TIMEOUT ${limite})
  # Every entry's openers note the record files it opens in the shop's folders, one journal per
  # entry (CAISSE_JOURNAL_OUVERTURES): test_e2e_ouvertures (tests/e2e), run once they have, fails on
  # any file outside the shop's table. The whole-program tests' folder sets its own entries.
  if(NOT CMAKE_CURRENT_SOURCE_DIR MATCHES "/e2e$")
    caisse_journal_ouvertures(${name})
  endif()
  # The whole-program tests take the longest (a minute or more on two cores): CTest starts them
  # first, so that a fresh build folder, which has no timings yet, does not end on one of them.
  if(CMAKE_CURRENT_SOURCE_DIR MATCHES "/e2e$")
    set_tests_properties(${name} PROPERTIES COST 100)
  endif()
endfunction()

function(caisse_program name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  # The shop's programs, each main() in apps/<program>: the whole-program tests take them from here
  # (CAISSE_PROGRAMMES), not from a list of their own.
  if(CMAKE_CURRENT_SOURCE_DIR MATCHES "/apps/[^/]+$")
    set_property(GLOBAL APPEND PROPERTY CAISSE_PROGRAMMES ${name})
  endif()
  caisse_precompiled(${name} "")
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${A_DEPS})
endfunction()

# Every benchmark program: tools/bench and CI build them together (`--target benchmarks`).
add_custom_target(benchmarks)

function(caisse_bench name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  caisse_precompiled(${name} "")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${A_DEPS} benchmark::benchmark caisse_bench_objectifs)
  caisse_link_lean(${name})
  add_dependencies(benchmarks ${name})
  if(NOT CAISSE_BENCHMARKS)
    set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL TRUE)
  endif()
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

# The till's folders talk one way: the sales screen and the start-up may include any other till
# folder, no other folder includes a header of the sales screen nor links its library (the units
# take the ticket from its model, till/ticket/courant.h, and reach the screen through the table of
# till/ticket/ecran_vente.h), and till/ticket includes common/ alone. Checked at every configure, each fault with the include line
# and, when the sales screen includes that folder back, the loop it makes.
function(caisse_check_till_folders)
  set(faults "")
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
        set(loop "")
        if(back)
          set(loop " (till/${folder} -> till/sales_screen -> till/${folder})")
        endif()
        list(APPEND faults "${r}: ${line}${loop}")
      endforeach()
    endforeach()
  endforeach()
  set(closed ${folders})
  list(REMOVE_ITEM closed sales_screen startup)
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
