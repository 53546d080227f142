// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "X11Probe.h"

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr quint32 kIconicState = 3;
constexpr quint32 kFromPager = 2;

template<typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

template<typename T> Reply<T> reply(T *value)
{
    return Reply<T>(value, &std::free);
}

} // namespace

X11Probe::X11Probe()
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    m_connection = connection;
    m_root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

X11Probe::~X11Probe()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

quint32 X11Probe::atom(const char *name) const
{
    const auto answer = reply(xcb_intern_atom_reply(
        m_connection,
        xcb_intern_atom(m_connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return answer ? answer->atom : 0;
}

QList<quint32> X11Probe::values(Window window, const char *property) const
{
    const auto answer
        = reply(xcb_get_property_reply(m_connection,
                                       xcb_get_property(m_connection, 0, window, atom(property),
                                                        XCB_GET_PROPERTY_TYPE_ANY, 0, 4096),
                                       nullptr));
    QList<quint32> result;
    if (!answer || answer->format != 32)
        return result;
    const auto *data = static_cast<const quint32 *>(xcb_get_property_value(answer.get()));
    const int count = xcb_get_property_value_length(answer.get()) / 4;
    for (int i = 0; i < count; ++i)
        result << data[i];
    return result;
}

QStringList X11Probe::atomNames(Window window, const char *property) const
{
    QStringList names;
    for (quint32 value : values(window, property)) {
        const auto answer = reply(
            xcb_get_atom_name_reply(m_connection, xcb_get_atom_name(m_connection, value), nullptr));
        if (answer)
            names << QString::fromLatin1(xcb_get_atom_name_name(answer.get()),
                                         xcb_get_atom_name_name_length(answer.get()));
    }
    return names;
}

quint32 X11Probe::wmState(Window window) const
{
    return values(window, "WM_STATE").value(0, 0);
}

QRect X11Probe::clientGeometry(Window window) const
{
    const auto geometry = reply(
        xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
    const auto origin = reply(xcb_translate_coordinates_reply(
        m_connection, xcb_translate_coordinates(m_connection, window, m_root, 0, 0), nullptr));
    if (!geometry || !origin)
        return {};
    return {origin->dst_x, origin->dst_y, geometry->width, geometry->height};
}

QRect X11Probe::frameGeometry(Window window) const
{
    // left, right, top, bottom
    const QList<quint32> extents = values(window, "_NET_FRAME_EXTENTS");
    if (extents.size() != 4)
        return {};
    return clientGeometry(window).adjusted(-int(extents[0]), -int(extents[2]), int(extents[1]),
                                           int(extents[3]));
}

QRect X11Probe::workArea() const
{
    const QList<quint32> area = values(m_root, "_NET_WORKAREA");
    if (area.size() >= 4)
        return {int(area[0]), int(area[1]), int(area[2]), int(area[3])};
    // KWin sets none while nothing reserves a side of the screen: the whole root is the area.
    const auto root = reply(
        xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, m_root), nullptr));
    return root ? QRect(0, 0, root->width, root->height) : QRect();
}

X11Probe::Window X11Probe::clientNamed(const QString &instance) const
{
    for (quint32 window : values(m_root, "_NET_CLIENT_LIST")) {
        const auto answer = reply(xcb_get_property_reply(
            m_connection,
            xcb_get_property(m_connection, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256),
            nullptr));
        if (!answer)
            continue;
        // WM_CLASS is the instance name, a NUL, the class name.
        const char *text = static_cast<const char *>(xcb_get_property_value(answer.get()));
        const int length = xcb_get_property_value_length(answer.get());
        if (QString::fromLatin1(text, qstrnlen(text, length)) == instance)
            return window;
    }
    return 0;
}

void X11Probe::sendToRoot(Window window, const char *message, std::array<quint32, 2> data) const
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom(message);
    event.data.data32[0] = data[0];
    event.data.data32[1] = data[1];
    xcb_send_event(m_connection, 0, m_root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(m_connection);
}

void X11Probe::iconify(Window window) const
{
    sendToRoot(window, "WM_CHANGE_STATE", {kIconicState, 0});
}

void X11Probe::close(Window window) const
{
    // Sent as a task bar would: a pager's request, which the window manager does not question.
    sendToRoot(window, "_NET_CLOSE_WINDOW", {XCB_CURRENT_TIME, kFromPager});
}

void X11Probe::unmap(Window window) const
{
    xcb_unmap_window(m_connection, window);
    xcb_flush(m_connection);
}
