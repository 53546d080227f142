// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QPointer>
#include <QString>

class PlayerDriver;
class QWidget;
class frmAbout;

// What a desktop that cannot open links must leave alone, for the suites that break it in their
// platform's own way: every click on the banner and the About links comes back at once, the
// cartoon keeps playing, the dialog stays open and nothing new comes up. Each check returns what
// went wrong, or nothing.
class LinkFailureCheck
{
public:
    // Made with the cartoon playing and the About dialog open.
    LinkFailureCheck(const PlayerDriver &driver, frmAbout &about);

    // How many links the clicks hand on, for the suites to count at their opener.
    int clicks() const;
    QString clickEachLink() const;
    QString nothingStopped() const;

private:
    static QList<QWidget *> visibleTopLevels();

    const PlayerDriver &m_driver;
    QPointer<frmAbout> m_about;
    QList<QWidget *> m_links;
    QList<QWidget *> m_visibleBefore;
};
