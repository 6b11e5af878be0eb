# Cross build (MinGW-w64 i686): the Win32 backend, the installer executable and the
# Windows side of the tests, run under Wine through CMAKE_CROSSCOMPILING_EMULATOR.
set(VELTO_WIN32_LIBS comctl32 comdlg32 winspool gdi32 user32 shell32 ole32 oleaut32 uuid advapi32)
add_link_options(-static -static-libgcc -static-libstdc++)
# Setup.exe is read from a CD at start: its code is optimised for size (it waits on the user and the
# disk, never on the processor), and each function and datum gets its own section, so that the
# linker leaves out what the program never reaches.
add_compile_options(-Os -ffunction-sections -fdata-sections)
# Test executables run under Wine in the build tree's own prefix.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh --root ${CMAKE_BINARY_DIR}/wine)
add_compile_definitions(WINVER=0x0501 _WIN32_WINNT=0x0501 _WIN32_IE=0x0600 NOMINMAX)

file(GLOB WIN32_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/win32/*.cpp ${CMAKE_SOURCE_DIR}/platform/win32/controls/*.cpp)
list(FILTER WIN32_SOURCES EXCLUDE REGEX ".*/winmain\\.cpp$")
add_library(platform_win32 STATIC ${WIN32_SOURCES})
velto_target_defaults(platform_win32)
target_link_libraries(platform_win32 PUBLIC ${VELTO_WIN32_LIBS})

add_library(velto_logic STATIC ${VELTO_LOGIC_SOURCES})
velto_target_defaults(velto_logic)
target_link_libraries(velto_logic PUBLIC platform_win32)

# The installer: one static GUI executable with its pictures, manifest, icon and version compiled in.
file(GLOB RC_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/*.rc)
set(MANIFEST_RC ${CMAKE_SOURCE_DIR}/resources/manifest.rc)
file(GLOB PICTURE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/pictures/*)
# windres reads these files itself: rebuild the resources when one changes.
set_property(SOURCE ${MANIFEST_RC} APPEND PROPERTY OBJECT_DEPENDS ${CMAKE_SOURCE_DIR}/resources/Setup.manifest)
set_property(SOURCE ${RC_SOURCES} APPEND PROPERTY OBJECT_DEPENDS ${PICTURE_FILES})
add_executable(Setup WIN32 ${CMAKE_SOURCE_DIR}/platform/win32/winmain.cpp ${RC_SOURCES})
velto_target_defaults(Setup)
target_link_libraries(Setup PRIVATE velto_logic)
target_link_options(Setup PRIVATE -Wl,--gc-sections)
set_target_properties(Setup PROPERTIES OUTPUT_NAME Setup SUFFIX .exe)
# Setup.exe is read from a CD at start: it ships without its debug information, which stays beside
# it in Setup.debug for the analysis of a crash (the executable names it, with a checksum, in its
# .gnu_debuglink section; gdb and addr2line follow it). The test programs keep their symbols.
add_custom_command(TARGET Setup POST_BUILD
  COMMAND ${CMAKE_OBJCOPY} --only-keep-debug Setup.exe Setup.debug
  COMMAND ${CMAKE_STRIP} --strip-all Setup.exe
  COMMAND ${CMAKE_OBJCOPY} --add-gnu-debuglink=Setup.debug Setup.exe
  WORKING_DIRECTORY $<TARGET_FILE_DIR:Setup>
  BYPRODUCTS ${CMAKE_BINARY_DIR}/Setup.debug
  VERBATIM)

# GoogleTest from Debian's source package, built with the cross compiler.
set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

file(GLOB CONFORMANCE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/conformance/*.cpp)
# The Windows-side tests carry the installer's manifest, so they run with the same common controls.
add_executable(conformance_win32 ${CONFORMANCE_SOURCES} ${MANIFEST_RC})
velto_target_defaults(conformance_win32)
target_compile_definitions(conformance_win32 PRIVATE VELTO_BACKEND_WIN32=1)
target_link_libraries(conformance_win32 PRIVATE platform_win32 gtest gtest_main)
add_test(NAME conformance.win32 COMMAND conformance_win32 --gtest_brief=1)

# Windows-only checks of the logic on the real system (message boxes, helpers, toolkit).
file(GLOB WIN_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/win32/*.cpp)
if(WIN_TEST_SOURCES)
  add_executable(win32_tests ${WIN_TEST_SOURCES} ${MANIFEST_RC})
  velto_target_defaults(win32_tests)
  target_link_libraries(win32_tests PRIVATE velto_logic gtest gtest_main)
  add_test(NAME win32 COMMAND win32_tests --gtest_brief=1)
endif()

# Timing harnesses run under Wine by hand (see tests/bench), one program each:
# tests/bench/win32_region.cpp gives win32_region_bench.exe.
file(GLOB WIN_BENCH_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/bench/win32_*.cpp)
foreach(src ${WIN_BENCH_SOURCES})
  get_filename_component(n ${src} NAME_WE)
  add_executable(${n}_bench ${src})
  velto_target_defaults(${n}_bench)
  target_link_libraries(${n}_bench PRIVATE velto_logic)
endforeach()

# End-to-end runs of the shipped executable under Wine on a virtual screen, with small helper
# programs of their own (tests/e2e/*.cpp).
file(GLOB E2E_TOOL_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/e2e/*.cpp)
foreach(src ${E2E_TOOL_SOURCES})
  get_filename_component(n ${src} NAME_WE)
  add_executable(e2e_${n} ${src})
  velto_target_defaults(e2e_${n})
  target_link_libraries(e2e_${n} PRIVATE ${VELTO_WIN32_LIBS} version)
  set_target_properties(e2e_${n} PROPERTIES OUTPUT_NAME ${n} RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/e2e-tools)
endforeach()
file(GLOB E2E_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/e2e/test_*.sh)
foreach(script ${E2E_SCRIPTS})
  get_filename_component(name ${script} NAME_WE)
  string(REGEX REPLACE "^test_" "" name ${name})
  add_test(NAME e2e.${name} COMMAND bash ${script} ${CMAKE_BINARY_DIR})
  set_tests_properties(e2e.${name} PROPERTIES RESOURCE_LOCK wine_display TIMEOUT 300)
endforeach()
# Thirty program runs, one for each damaged medium.
if(TARGET e2e_hold_file)
  set_tests_properties(e2e.damaged_media PROPERTIES TIMEOUT 900)
endif()

# Stand-in programs placed on the sample medium where the real third-party installers would be.
file(GLOB STANDIN_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/standins/*.cpp)
set(STANDIN_TARGETS)
foreach(src ${STANDIN_SOURCES})
  get_filename_component(n ${src} NAME_WE)
  add_executable(standin_${n} WIN32 ${src})
  velto_target_defaults(standin_${n})
  target_link_libraries(standin_${n} PRIVATE user32 gdi32)
  set_target_properties(standin_${n} PROPERTIES OUTPUT_NAME ${n} RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/standins)
  list(APPEND STANDIN_TARGETS standin_${n})
endforeach()

# The sample medium as a CD holds it: medium/ with Setup.exe at its root and the stand-ins in place.
set(MEDIUM_DIR ${CMAKE_BINARY_DIR}/medium)
set(MEDIUM_COMMANDS
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${MEDIUM_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/medium ${MEDIUM_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:Setup> ${MEDIUM_DIR}/Setup.exe)
if(TARGET standin_dotnetfx)
  list(APPEND MEDIUM_COMMANDS COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:standin_dotnetfx>
       "${MEDIUM_DIR}/Utility/Microsoft .NET Framework 1.1/dotnetfx.exe")
endif()
if(TARGET standin_NCFSetup)
  list(APPEND MEDIUM_COMMANDS COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:standin_NCFSetup>
       "${MEDIUM_DIR}/WM_SUPPORT/CF 1.0 SP3/NCFSetup.exe")
endif()
# Each product's program is the demonstration stand-in under the program name the catalogue gives
# (key exe), in the product's folder (key dir): the folder its installation data copies it from.
if(TARGET standin_VeltoDemo)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/medium/Inst.ini)
  file(STRINGS ${CMAKE_SOURCE_DIR}/medium/Inst.ini CATALOGUE_LINES)
  set(product_dir "")
  foreach(line IN LISTS CATALOGUE_LINES)
    string(STRIP "${line}" line)
    if(line MATCHES "^\\[")
      set(product_dir "")
    elseif(line MATCHES "^dir=(.+)$")
      set(product_dir "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^exe=(.+)$" AND NOT product_dir STREQUAL "")
      list(APPEND MEDIUM_COMMANDS COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:standin_VeltoDemo>
           "${MEDIUM_DIR}/${product_dir}/${CMAKE_MATCH_1}")
    endif()
  endforeach()
endif()
file(GLOB_RECURSE MEDIUM_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/medium/*)
add_custom_command(OUTPUT ${MEDIUM_DIR}/.assembled
  ${MEDIUM_COMMANDS}
  COMMAND ${CMAKE_COMMAND} -E touch ${MEDIUM_DIR}/.assembled
  DEPENDS Setup ${STANDIN_TARGETS} ${MEDIUM_FILES}
  COMMENT "Assembling the sample medium")
add_custom_target(medium ALL DEPENDS ${MEDIUM_DIR}/.assembled)

# The installation engine against a bare CopyFileA loop (run by hand under Wine).
add_executable(install_win32_bench ${CMAKE_SOURCE_DIR}/tests/bench/install_win32.cpp)
velto_target_defaults(install_win32_bench)
target_link_libraries(install_win32_bench PRIVATE velto_logic)

# A test program that opens the installation window (and through an update the overwrite prompt)
# on a filled installation state, for the end-to-end tests of the two windows: Setup.exe itself has
# no test-only switch.
add_executable(e2e_install_window WIN32 ${CMAKE_SOURCE_DIR}/tests/e2e/windows/install_window.cpp ${RC_SOURCES})
velto_target_defaults(e2e_install_window)
target_link_libraries(e2e_install_window PRIVATE velto_logic)
set_target_properties(e2e_install_window PROPERTIES OUTPUT_NAME install_window RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/e2e-tools)
