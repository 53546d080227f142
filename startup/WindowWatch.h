// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>

class QWidget;

// Ends the program when its main window can no longer be seen, which would otherwise leave the
// process waiting in exec() with nothing on screen: another X client destroyed the window, or
// it was never shown at all. One line on stderr says which, and exec() returns 1.
class WindowWatch : public QObject, private QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    // Watch from just after window.show().
    explicit WindowWatch(QWidget &window);
    ~WindowWatch() override;

    // How long a window may take from show() to its first exposure on screen.
    static constexpr std::chrono::seconds kFirstShowTimeout{10};
    // How long a main window destroyed under the program waits to be told of as such: an X
    // server that is ending closes the connection well within it, and that is what was lost.
    static constexpr std::chrono::seconds kDestroyedGrace{1};

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;
    void end(const char *why);

    QPointer<QWidget> m_window;
    QTimer m_firstShow;
    QTimer m_destroyed;
    bool m_shown = false;
    bool m_ended = false;
};
