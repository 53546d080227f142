// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "ScreenWatch.h"

#include "Probes.h"

#ifdef KAVARDASHKA_HAVE_XCB_DAMAGE

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>

#include <cstdlib>

namespace {

// How often the watching thread looks at its stop flag while no report comes.
constexpr int kPollMs = 20;

} // namespace

ScreenWatch::ScreenWatch()
{
    m_connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(m_connection)) {
        m_error = QStringLiteral("cannot reach the X server");
        return;
    }
    const xcb_query_extension_reply_t *extension
        = xcb_get_extension_data(m_connection, &xcb_damage_id);
    if (!extension || !extension->present) {
        m_error = QStringLiteral("the X server has no DAMAGE extension");
        return;
    }
    m_firstEvent = extension->first_event;
    // The extension answers nothing until its version has been asked.
    std::free(xcb_damage_query_version_reply(
        m_connection, xcb_damage_query_version(m_connection, 1, 1), nullptr));
}

ScreenWatch::~ScreenWatch()
{
    stop();
    if (m_connection)
        xcb_disconnect(m_connection);
}

bool ScreenWatch::watch(std::uint32_t window)
{
    if (!m_error.isEmpty())
        return false;
    m_damage = xcb_generate_id(m_connection);
    const xcb_void_cookie_t cookie = xcb_damage_create_checked(
        m_connection, m_damage, window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    // A round trip: when it is back, the server has the damage object.
    if (xcb_generic_error_t *failure = xcb_request_check(m_connection, cookie)) {
        m_error = QStringLiteral("DAMAGE refused window 0x%1").arg(window, 0, 16);
        std::free(failure);
        return false;
    }
    m_thread = std::thread([this] { run(); });
    return true;
}

std::vector<std::int64_t> ScreenWatch::stop()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    return m_reportsNs;
}

void ScreenWatch::run()
{
    pollfd connection{xcb_get_file_descriptor(m_connection), POLLIN, 0};
    while (!m_stop && !xcb_connection_has_error(m_connection)) {
        poll(&connection, 1, kPollMs);
        // Every report already queued arrived by now; the first of a burst is the one that counts.
        const std::int64_t now = Probes::nowNs();
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            if ((event->response_type & 0x7F) == m_firstEvent + XCB_DAMAGE_NOTIFY)
                m_reportsNs.push_back(now);
            std::free(event);
        }
    }
}

#else

ScreenWatch::ScreenWatch()
    : m_error(QStringLiteral("built without libxcb-damage (bash tools/setup --bench)"))
{
}

ScreenWatch::~ScreenWatch() = default;

bool ScreenWatch::watch(std::uint32_t)
{
    return false;
}

std::vector<std::int64_t> ScreenWatch::stop()
{
    return m_reportsNs;
}

void ScreenWatch::run() { }

#endif
