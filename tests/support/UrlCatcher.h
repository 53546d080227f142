// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

// Set as the handler of a URL scheme, it stands in for the desktop's browser or mail program:
// what would have been opened lands in urls().
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    const QStringList &urls() const { return m_urls; }
    void clear() { m_urls.clear(); }

public slots:
    void handle(const QUrl &url) { m_urls << url.toString(); }

private:
    QStringList m_urls;
};
