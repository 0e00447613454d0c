# Warnings are errors everywhere in our own code.
add_library(quor_warnings INTERFACE)
target_compile_options(quor_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
# GCC 12 reports bounds and initialisation warnings inside the standard library's inlined string code at
# some optimisation levels that are not faults of ours; they would fail one preset and not the others.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(quor_warnings INTERFACE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread -Wno-maybe-uninitialized)
endif()

# Adds a library made of every source below DIR (recursively).
# quor_library(NAME DIR [DEPS ...])
function(quor_library name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()  # a topic that has no code yet
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PRIVATE quor_warnings PUBLIC ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()

# Adds one GoogleTest program made of every *_test.cpp below DIR.
# quor_tests(NAME DIR [DEPS ...])
function(quor_tests name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*_test.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE quor_warnings GTest::gtest GTest::gtest_main ${ARGN})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;QUOR_CONTENT_DIR=${PROJECT_BINARY_DIR}/content")
endfunction()
