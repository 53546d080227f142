// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "WindowWatch.h"

#include "ForeignDestroy.h"
#include "Startup.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <cstdlib>

WindowWatch::WindowWatch(QWidget &window)
    : m_window(&window)
{
    if (QWindow *handle = window.windowHandle()) {
        m_shown = handle->isExposed();
        handle->installEventFilter(this);
    }
    QCoreApplication::instance()->installNativeEventFilter(this);
    m_firstShow.setSingleShot(true);
    connect(&m_firstShow, &QTimer::timeout, this, [this] {
        if (!m_shown)
            end("the main window was never shown on the screen");
    });
    if (!m_shown)
        m_firstShow.start(kFirstShowTimeout);
    m_destroyed.setSingleShot(true);
    connect(&m_destroyed, &QTimer::timeout, this,
            [this] { end("the main window was destroyed by another program"); });
}

WindowWatch::~WindowWatch()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
}

bool WindowWatch::eventFilter(QObject *watched, QEvent *event)
{
    // On screen, or minimised by the window manager as it took the window (a session that
    // starts programs iconic): either way the desktop has it and can bring it back.
    if (!m_shown
        && (event->type() == QEvent::Expose || event->type() == QEvent::WindowStateChange)) {
        if (auto *handle = qobject_cast<QWindow *>(watched);
            handle && (handle->isExposed() || handle->windowState() == Qt::WindowMinimized)) {
            m_shown = true;
            m_firstShow.stop();
        }
    }
    return QObject::eventFilter(watched, event);
}

bool WindowWatch::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    // An X server that is ending (mutter's XWayland, as mutter goes) destroys the windows of
    // the clients it still holds, a few milliseconds before it closes their connections: the
    // end waits that long, and the lost connection is told of instead, as such.
    const QWindow *handle = m_window ? m_window->windowHandle() : nullptr;
    if (handle && ForeignDestroy::destroys(eventType, message, *handle) && !m_destroyed.isActive())
        m_destroyed.start(kDestroyedGrace);
    return false;
}

void WindowWatch::end(const char *why)
{
    if (m_ended)
        return;
    m_ended = true;
    Startup::reportError(QStringLiteral("%1; ending").arg(QLatin1String(why)));
    QCoreApplication::exit(EXIT_FAILURE);
}
