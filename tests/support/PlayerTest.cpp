// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "PlayerTest.h"

#include <QTest>

bool PlayerTest::openPlayer(const Options &options)
{
    m_afterFailure = options.afterFailure;
    if (m_failedBefore && m_afterFailure == AfterFailure::SkipTheRest) {
        QTest::qSkip("an earlier case failed; fix that first", __FILE__, __LINE__);
        return false;
    }
    m_window = std::make_unique<frmMain>();
    m_driver = std::make_unique<PlayerDriver>(*m_window);
    if (options.ticks == Ticks::Gated)
        m_gate = std::make_unique<TickGate>(m_driver->timer());
    m_window->show();
    if (options.wait == Wait::Active) {
        m_window->activateWindow();
        return QTest::qVerify(QTest::qWaitForWindowActive(m_window.get(), options.timeoutMs),
                              "qWaitForWindowActive", "the player window never became active",
                              __FILE__, __LINE__);
    }
    return QTest::qVerify(QTest::qWaitForWindowExposed(m_window.get(), options.timeoutMs),
                          "qWaitForWindowExposed", "the player window was never exposed", __FILE__,
                          __LINE__);
}

void PlayerTest::closePlayer()
{
    if (QTest::currentTestFailed())
        m_failedBefore = true;
    m_gate.reset();
    m_driver.reset();
    m_window.reset();
}
