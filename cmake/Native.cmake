# Native build (Linux g++): all logic against the simulated machine, and the tests.
find_package(GTest REQUIRED)

file(GLOB SIM_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/sim/*.cpp ${CMAKE_SOURCE_DIR}/platform/sim/controls/*.cpp)
add_library(platform_sim STATIC ${SIM_SOURCES})
velto_target_defaults(platform_sim)
# The simulated program's compiled-in pictures are those of its resource script.
target_compile_definitions(platform_sim PRIVATE VELTO_RESOURCE_SCRIPT="${CMAKE_SOURCE_DIR}/resources/pictures.rc")

add_library(velto_logic STATIC ${VELTO_LOGIC_SOURCES})
velto_target_defaults(velto_logic)
target_link_libraries(velto_logic PUBLIC platform_sim)

file(GLOB UNIT_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/unit/*.cpp)
if(UNIT_TEST_SOURCES)
  add_executable(unit_tests ${UNIT_TEST_SOURCES})
  velto_target_defaults(unit_tests)
  target_link_libraries(unit_tests PRIVATE velto_logic GTest::gtest GTest::gtest_main)
  add_test(NAME unit COMMAND unit_tests --gtest_brief=1)
endif()

file(GLOB CONFORMANCE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/conformance/*.cpp)
add_executable(conformance_sim ${CONFORMANCE_SOURCES})
velto_target_defaults(conformance_sim)
target_compile_definitions(conformance_sim PRIVATE VELTO_BACKEND_SIM=1)
target_link_libraries(conformance_sim PRIVATE platform_sim GTest::gtest GTest::gtest_main)
add_test(NAME conformance.sim COMMAND conformance_sim --gtest_brief=1)

# Benchmarks (not tests): built when Google Benchmark is present.
find_package(benchmark QUIET)
file(GLOB BENCH_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/bench/native_*.cpp)
if(benchmark_FOUND AND BENCH_SOURCES)
  add_executable(native_bench ${BENCH_SOURCES})
  velto_target_defaults(native_bench)
  target_link_libraries(native_bench PRIVATE velto_logic benchmark::benchmark benchmark::benchmark_main)
endif()

# The installation engine against cp -r (a plain harness, run by hand).
add_executable(install_bench ${CMAKE_SOURCE_DIR}/tests/bench/install_native.cpp)
velto_target_defaults(install_bench)
target_link_libraries(install_bench PRIVATE velto_logic)
