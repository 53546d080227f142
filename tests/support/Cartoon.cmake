# SPDX-FileCopyrightText: 2026 Kavardashka developers
# SPDX-License-Identifier: MIT
# The cartoon as the tests expect to see it, typed out here by hand and apart from the program's
# own files (assets/frames.conf, player/), so that a slip there fails a test instead of moving
# the expectation along with it. The suites read it as Timetable.h, the scripts as the
# KAVARDASHKA_EXPECT_ variables that kavardashka_expect_cartoon() gives each test. When the
# cartoon changes on purpose, it changes here too.
include_guard(GLOBAL)

# The tick from which each picture is shown: the first at rest, the last one ends the cartoon.
set(KAVARDASHKA_EXPECT_SHOW_AT
    0 50 151 155 160 165 170 175 180 185 190 195 200 205 210 215 286 290 295 300 305
    314 316 318 334 336 338 340 342 344 346 348 427 431 435 439 443 447 451 455 459)
set(KAVARDASHKA_EXPECT_TICK_MS 20) # the timer's period
set(KAVARDASHKA_EXPECT_TICKS_PER_SECOND 20) # the ticks the label counts as one second
set(KAVARDASHKA_EXPECT_FULL_TWIPS 3350) # the bar's width at the last tick
set(KAVARDASHKA_EXPECT_LABEL_TOTAL 00:23) # the label's fixed total, after the slash
set(KAVARDASHKA_EXPECT_FRAME_WIDTH 224) # each picture's size in pixels at 1x
set(KAVARDASHKA_EXPECT_FRAME_HEIGHT 163)

list(LENGTH KAVARDASHKA_EXPECT_SHOW_AT KAVARDASHKA_EXPECT_FRAME_COUNT)
list(GET KAVARDASHKA_EXPECT_SHOW_AT -1 KAVARDASHKA_EXPECT_TOTAL_TICKS)
list(JOIN KAVARDASHKA_EXPECT_SHOW_AT ", " KAVARDASHKA_EXPECT_SHOW_AT_LIST)

if(NOT KAVARDASHKA_EXPECT_FRAME_COUNT EQUAL KAVARDASHKA_FRAME_COUNT)
    message(WARNING "assets/frames.conf gives ${KAVARDASHKA_FRAME_COUNT} frames and the tests "
        "expect ${KAVARDASHKA_EXPECT_FRAME_COUNT}: if the cartoon changed on purpose, give "
        "every frame its show-at tick in tests/support/Cartoon.cmake as well")
endif()
if(NOT "${KAVARDASHKA_EXPECT_FRAME_WIDTH}x${KAVARDASHKA_EXPECT_FRAME_HEIGHT}" STREQUAL
        "${KAVARDASHKA_FRAME_WIDTH}x${KAVARDASHKA_FRAME_HEIGHT}")
    message(WARNING "assets/frames.conf gives frames of "
        "${KAVARDASHKA_FRAME_WIDTH}x${KAVARDASHKA_FRAME_HEIGHT} pixels and the tests expect "
        "${KAVARDASHKA_EXPECT_FRAME_WIDTH}x${KAVARDASHKA_EXPECT_FRAME_HEIGHT}: if the pictures "
        "changed size on purpose, change tests/support/Cartoon.cmake as well")
endif()

# Every test of the calling folder gets the numbers in its environment.
function(kavardashka_expect_cartoon)
    list(JOIN KAVARDASHKA_EXPECT_SHOW_AT " " show_at)
    get_property(tests DIRECTORY PROPERTY TESTS)
    if(tests)
        set_property(TEST ${tests} APPEND PROPERTY ENVIRONMENT
            "KAVARDASHKA_EXPECT_SHOW_AT=${show_at}"
            "KAVARDASHKA_EXPECT_FRAME_COUNT=${KAVARDASHKA_EXPECT_FRAME_COUNT}"
            "KAVARDASHKA_EXPECT_TOTAL_TICKS=${KAVARDASHKA_EXPECT_TOTAL_TICKS}"
            "KAVARDASHKA_EXPECT_TICK_MS=${KAVARDASHKA_EXPECT_TICK_MS}"
            "KAVARDASHKA_EXPECT_TICKS_PER_SECOND=${KAVARDASHKA_EXPECT_TICKS_PER_SECOND}"
            "KAVARDASHKA_EXPECT_FULL_TWIPS=${KAVARDASHKA_EXPECT_FULL_TWIPS}"
            "KAVARDASHKA_EXPECT_LABEL_TOTAL=${KAVARDASHKA_EXPECT_LABEL_TOTAL}")
    endif()
endfunction()
