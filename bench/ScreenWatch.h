// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

struct xcb_connection_t;

// Watches another process's window through the X server's DAMAGE extension: the moment each
// report that the window's pixels changed reaches this process, on the machine-wide clock.
// It is the screen as any other program sees it, not the toolkit's idea of a finished paint.
class ScreenWatch
{
public:
    // Connects to the X server that $DISPLAY names.
    ScreenWatch();
    ~ScreenWatch();
    ScreenWatch(const ScreenWatch &) = delete;
    ScreenWatch &operator=(const ScreenWatch &) = delete;

    // Why nothing can be watched, or empty.
    QString error() const { return m_error; }

    // Starts watching `window`; once it returns, the server reports every change to it.
    bool watch(std::uint32_t window);

    // Stops and returns when each report arrived, in nanoseconds.
    std::vector<std::int64_t> stop();

private:
    void run();

    QString m_error;
    xcb_connection_t *m_connection = nullptr;
    std::uint8_t m_firstEvent = 0;
    std::uint32_t m_damage = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    std::vector<std::int64_t> m_reportsNs;
};
