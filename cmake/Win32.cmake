# Cross build (MinGW-w64 i686): the Win32 backend, the installer executable and the
# Windows side of the tests, run under Wine through CMAKE_CROSSCOMPILING_EMULATOR.
set(VELTO_WIN32_LIBS comctl32 comdlg32 winspool gdi32 user32 shell32 ole32 oleaut32 uuid advapi32)
add_link_options(-static -static-libgcc -static-libstdc++)
add_compile_definitions(WINVER=0x0501 _WIN32_WINNT=0x0501 _WIN32_IE=0x0600 NOMINMAX)

file(GLOB WIN32_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/win32/*.cpp)
list(FILTER WIN32_SOURCES EXCLUDE REGEX ".*/winmain\\.cpp$")
add_library(platform_win32 STATIC ${WIN32_SOURCES})
velto_target_defaults(platform_win32)
target_link_libraries(platform_win32 PUBLIC ${VELTO_WIN32_LIBS})

add_library(velto_logic STATIC ${VELTO_LOGIC_SOURCES})
velto_target_defaults(velto_logic)
target_link_libraries(velto_logic PUBLIC platform_win32)

# The installer: one static GUI executable with its pictures compiled in.
file(GLOB RC_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/*.rc)
add_executable(Setup WIN32 ${CMAKE_SOURCE_DIR}/platform/win32/winmain.cpp ${RC_SOURCES})
velto_target_defaults(Setup)
target_link_libraries(Setup PRIVATE velto_logic)
set_target_properties(Setup PROPERTIES OUTPUT_NAME Setup SUFFIX .exe)

# GoogleTest from Debian's source package, built with the cross compiler.
set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

file(GLOB CONFORMANCE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/conformance/*.cpp)
add_executable(conformance_win32 ${CONFORMANCE_SOURCES})
velto_target_defaults(conformance_win32)
target_compile_definitions(conformance_win32 PRIVATE VELTO_BACKEND_WIN32=1)
target_link_libraries(conformance_win32 PRIVATE platform_win32 gtest gtest_main)
add_test(NAME conformance.win32 COMMAND conformance_win32 --gtest_brief=1)

# Windows-only checks of the logic on the real system (message boxes, helpers, toolkit).
file(GLOB WIN_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/win32/*.cpp)
if(WIN_TEST_SOURCES)
  add_executable(win32_tests ${WIN_TEST_SOURCES})
  velto_target_defaults(win32_tests)
  target_link_libraries(win32_tests PRIVATE velto_logic gtest gtest_main)
  add_test(NAME win32 COMMAND win32_tests --gtest_brief=1)
endif()

# Timing harnesses run under Wine by hand (see tests/bench).
file(GLOB WIN_BENCH_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/bench/win32_*.cpp)
if(WIN_BENCH_SOURCES)
  add_executable(win32_bench ${WIN_BENCH_SOURCES})
  velto_target_defaults(win32_bench)
  target_link_libraries(win32_bench PRIVATE velto_logic)
endif()

# End-to-end runs of the shipped executable under Wine on a virtual screen.
file(GLOB E2E_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/e2e/test_*.sh)
foreach(script ${E2E_SCRIPTS})
  get_filename_component(name ${script} NAME_WE)
  string(REGEX REPLACE "^test_" "" name ${name})
  add_test(NAME e2e.${name} COMMAND bash ${script} $<TARGET_FILE:Setup>)
  set_tests_properties(e2e.${name} PROPERTIES RESOURCE_LOCK wine_display TIMEOUT 300)
endforeach()
