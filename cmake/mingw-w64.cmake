# SPDX-FileCopyrightText: 2026 Kavardashka developers
# SPDX-License-Identifier: MIT

# Cross-builds kavardashka.exe for 64-bit Windows with mingw-w64, against the static Qt for
# Windows that tools/windows-toolchain builds, and runs its tests under Wine:
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KAVARDASHKA_MINGW x86_64-w64-mingw32)
# The posix thread model: its C++ library has std::mutex and std::thread, the win32 one has not.
set(CMAKE_C_COMPILER ${KAVARDASHKA_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KAVARDASHKA_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${KAVARDASHKA_MINGW}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${KAVARDASHKA_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C++ runtime and winpthreads go inside the program, so that it needs only system DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# tools/windows-toolchain uses this file for building Qt itself, when there is no Qt to find yet.
if(DEFINED ENV{KAVARDASHKA_BUILDING_QT})
    return()
endif()

if(NOT KAVARDASHKA_WINDOWS_QT)
    if(DEFINED ENV{KAVARDASHKA_CACHE})
        set(KAVARDASHKA_WINDOWS_QT $ENV{KAVARDASHKA_CACHE}/qt6-windows)
    elseif(DEFINED ENV{XDG_CACHE_HOME})
        set(KAVARDASHKA_WINDOWS_QT $ENV{XDG_CACHE_HOME}/kavardashka/qt6-windows)
    else()
        set(KAVARDASHKA_WINDOWS_QT $ENV{HOME}/.cache/kavardashka/qt6-windows)
    endif()
endif()
if(NOT EXISTS ${KAVARDASHKA_WINDOWS_QT}/lib/cmake/Qt6/Qt6Config.cmake)
    message(FATAL_ERROR "No Qt for Windows in ${KAVARDASHKA_WINDOWS_QT}: "
                        "bash tools/windows-toolchain builds it")
endif()
list(PREPEND CMAKE_FIND_ROOT_PATH ${KAVARDASHKA_WINDOWS_QT})
list(PREPEND CMAKE_PREFIX_PATH ${KAVARDASHKA_WINDOWS_QT})
# moc, rcc and uic come from the machine's own Qt of the same version.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

# CTest runs every test program through Wine, each in an X server and Wine prefix of its own.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/wine-run)
