// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "LabelFloor.h"

#include "Placement.h"
#include "PlaybackEngine.h"
#include "UiFont.h"

#include <QLabel>

LabelFloor::LabelFloor(int ticks)
    : m_ticks(std::min(ticks, int{PlaybackEngine::kTotalTicks}))
{
    setFixedSize(Placement::Main::kClient.pixels().size());
    setWindowTitle(QStringLiteral("label floor"));
    m_texts = {QString::fromLatin1(PlaybackEngine::kStartLengthText)};
    for (int tick = 1; tick <= PlaybackEngine::kTotalTicks; ++tick)
        m_texts.push_back(QString::fromStdString(PlaybackEngine::lengthText(tick)));
    m_label = new QLabel(m_texts.front(), this);
    m_label->setFont(UiFont::font(UiFont::Weight::Regular));
    m_label->setGeometry(Placement::Main::kLength.pixels());
    m_label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(PlaybackEngine::kTickIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &LabelFloor::tick);
}

void LabelFloor::tick()
{
    const int before = m_tick++;
    if (m_texts[static_cast<std::size_t>(m_tick)] != m_texts[static_cast<std::size_t>(before)])
        m_label->setText(m_texts[static_cast<std::size_t>(m_tick)]);
    if (m_tick >= m_ticks) {
        m_timer.stop();
        emit finished();
    }
}
