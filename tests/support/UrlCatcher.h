// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include "OpenLink.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

// While it lives, it stands in for the desktop's opener: each link that would have been opened
// lands in urls(), with the window it was handed in windows().
class UrlCatcher
{
public:
    UrlCatcher()
        : m_previous(setLinkOpener([this](QWidget *window, const QString &target) {
              m_urls << target;
              m_windows << window;
          }))
    {
    }
    ~UrlCatcher() { setLinkOpener(m_previous); }
    UrlCatcher(const UrlCatcher &) = delete;
    UrlCatcher &operator=(const UrlCatcher &) = delete;

    const QStringList &urls() const { return m_urls; }
    const QList<QPointer<QWidget>> &windows() const { return m_windows; }
    void clear()
    {
        m_urls.clear();
        m_windows.clear();
    }

private:
    LinkOpener m_previous;
    QStringList m_urls;
    QList<QPointer<QWidget>> m_windows;
};
