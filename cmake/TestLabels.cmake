# SPDX-FileCopyrightText: 2026 Kavardashka developers
# SPDX-License-Identifier: MIT
# Every test is labelled by what it needs, so that one kind runs alone (ctest -L unit):
#   unit       offscreen or plain, no server of any kind: the whole set in seconds
#   soak       offscreen too, but long by design (thousands of rounds)
#   x11        an X server of its own (Xvfb), some with a window manager on it
#   wayland    nested Wayland compositors (weston, sway) in an Xvfb of their own
#   atspi      an accessibility bus and registry of its own
#   orca       the screen reader Orca itself, speaking to a silent sound device
#   wine       the Windows program under Wine
#   bench      the benchmark's smoke runs
#   packaging  the package, the desktop files and the Windows sources, checked with their tools
#   format     the C++ files against .clang-format
#   docs       the links and tree paths of the README and docs/
include_guard(GLOBAL)

function(kavardashka_label label)
    set_property(TEST ${ARGN} APPEND PROPERTY LABELS ${label})
endfunction()

# Called at the end of a folder that adds tests: one left without a label is an error.
function(kavardashka_require_labels)
    get_property(tests DIRECTORY PROPERTY TESTS)
    foreach(test IN LISTS tests)
        get_property(labels TEST ${test} PROPERTY LABELS)
        if(NOT labels)
            message(FATAL_ERROR "test ${test} has no label: give it what it needs, as "
                "cmake/TestLabels.cmake lists them (kavardashka_label)")
        endif()
    endforeach()
endfunction()
