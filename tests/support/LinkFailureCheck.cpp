// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "LinkFailureCheck.h"

#include "ClickLabel.h"
#include "PictureBox.h"
#include "PlayerDriver.h"
#include "frmAbout.h"
#include "frmMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

namespace {

// Far below how long a hanging opener sleeps: a click that waits for it cannot pass.
constexpr int kClickBoundMs = 2000;
constexpr int kRounds = 3;
constexpr int kTicksAfter = 5;
constexpr int kTicksTimeoutMs = 5000;

} // namespace

LinkFailureCheck::LinkFailureCheck(const PlayerDriver &driver, frmAbout &about)
    : m_driver(driver),
      m_about(&about),
      m_links{driver.banner(), PlayerDriver::webLink(about), PlayerDriver::mailLink(about)},
      m_visibleBefore(visibleTopLevels())
{
}

int LinkFailureCheck::clicks() const
{
    return kRounds * static_cast<int>(m_links.size());
}

QString LinkFailureCheck::clickEachLink() const
{
    if (m_visibleBefore.size() != 2)
        return QStringLiteral("%1 windows on screen before the clicks, not the player and its "
                              "dialog")
            .arg(m_visibleBefore.size());
    QElapsedTimer clock;
    for (int round = 0; round < kRounds; ++round) {
        for (QWidget *link : m_links) {
            clock.start();
            m_driver.click(link);
            if (clock.elapsed() >= kClickBoundMs)
                return QStringLiteral("a click on %1 took %2 ms")
                    .arg(link->objectName())
                    .arg(clock.elapsed());
        }
    }
    return {};
}

QString LinkFailureCheck::nothingStopped() const
{
    // The event loop still runs: the real timer keeps ticking.
    const PlaybackEngine &engine = m_driver.window().engine();
    const std::int32_t tick = engine.tickCount();
    if (!QTest::qWaitFor([&] { return engine.tickCount() >= tick + kTicksAfter; }, kTicksTimeoutMs))
        return QStringLiteral("the cartoon stopped at tick %1").arg(engine.tickCount());
    if (!m_about || !m_about->isVisible())
        return QStringLiteral("the About dialog closed");
    if (m_driver.dialogs().size() != 1)
        return QStringLiteral("%1 About dialogs").arg(m_driver.dialogs().size());
    if (visibleTopLevels() != m_visibleBefore)
        return QStringLiteral("%1 windows on screen after the clicks, %2 before")
            .arg(visibleTopLevels().size())
            .arg(m_visibleBefore.size());
    return {};
}

QList<QWidget *> LinkFailureCheck::visibleTopLevels()
{
    QList<QWidget *> visible;
    for (QWidget *widget : QApplication::topLevelWidgets())
        // A tooltip may come up while the pointer rests on a link.
        if (widget->isVisible() && qstrcmp(widget->metaObject()->className(), "QTipLabel") != 0)
            visible << widget;
    return visible;
}
