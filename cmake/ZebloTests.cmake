include(GoogleTest)

# Seconds a test may take; the sanitizers make the windows' largest cases several times slower.
if(ZEBLO_SANITIZE)
  set(ZEBLO_TEST_TIMEOUT 600)
else()
  set(ZEBLO_TEST_TIMEOUT 120)
endif()

# Tests find the source tree (fixtures) and the built programs through these macros.
function(zeblo_test_paths target)
  target_compile_definitions(${target} PRIVATE ZEBLO_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    ZEBLO_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
endfunction()

# A GoogleTest executable from every *.cpp of a folder; each test case becomes a CTest test
# with the given label and a time limit.
function(zeblo_gtest name label folder)
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main GTest::gmock)
  set_target_properties(${name} PROPERTIES BUILD_RPATH "$<TARGET_FILE_DIR:zeblo_engine>")
  zeblo_test_paths(${name})
  zeblo_warnings(${name})
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    TEST_PREFIX "${label}."
    PROPERTIES LABELS ${label} TIMEOUT ${ZEBLO_TEST_TIMEOUT})
endfunction()

# One QtTest executable per tst_*.cpp of a folder, run on Qt's offscreen platform.
function(zeblo_qtest label folder)
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/tst_*.cpp)
  file(GLOB support CONFIGURE_DEPENDS ${folder}/support/*.cpp ${folder}/support/*.h)
  foreach(source IN LISTS sources)
    get_filename_component(base ${source} NAME_WE)
    set(name ${label}_${base})
    add_executable(${name} ${source} ${support})
    target_link_libraries(${name} PRIVATE ${ARGN} Qt6::Test)
    set_target_properties(${name} PROPERTIES AUTOMOC ON BUILD_RPATH "$<TARGET_FILE_DIR:zeblo_engine>")
    zeblo_test_paths(${name})
    zeblo_warnings(${name})
    add_test(NAME ${label}.${base} COMMAND ${name})
    set_tests_properties(${label}.${base} PROPERTIES LABELS ${label} TIMEOUT ${ZEBLO_TEST_TIMEOUT}
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endforeach()
endfunction()
