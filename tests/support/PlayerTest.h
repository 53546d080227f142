// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include "PlayerDriver.h"
#include "TickGate.h"
#include "frmMain.h"

#include <QObject>

#include <memory>

// What a suite of the player window sets up for each case: a fresh main window, the driver that
// works it and, unless the suite wants the real timer, a gate that holds its ticks. A suite
// derives from this, calls openPlayer() from init() and closePlayer() from cleanup().
class PlayerTest : public QObject
{
    Q_OBJECT

protected:
    enum class Ticks { Gated, Free };
    enum class Wait { Exposed, Active };
    // Under a real X server, once a case has failed the rest are skipped, so that a broken
    // build reports in seconds rather than after every case has waited out its bounds.
    enum class AfterFailure { RunTheRest, SkipTheRest };

    struct Options
    {
        Ticks ticks = Ticks::Gated;
        Wait wait = Wait::Exposed;
        int timeoutMs = 5000;
        AfterFailure afterFailure = AfterFailure::RunTheRest;
    };

    // Makes and shows the window and waits for it; false when the case cannot go on: it failed
    // because the window never showed, or was skipped because an earlier one failed and the
    // suite asked for that.
    bool openPlayer(const Options &options);
    bool openPlayer() { return openPlayer(Options{}); }
    void closePlayer();

    std::unique_ptr<frmMain> m_window;
    std::unique_ptr<PlayerDriver> m_driver;
    std::unique_ptr<TickGate> m_gate;

private:
    bool m_failedBefore = false;
    AfterFailure m_afterFailure = AfterFailure::RunTheRest;
};
