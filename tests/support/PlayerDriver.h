// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QPoint>
#include <Qt>

class ClickLabel;
class PictureBox;
class ProgressShape;
class QLabel;
class QMenu;
class QObject;
class QPushButton;
class QTimer;
class QWidget;
class frmAbout;
class frmMain;

// Reaches the player window's and the About dialog's controls by their names and works them as
// a person would, with mouse events on their windows: the one place the suites look them up.
class PlayerDriver
{
public:
    explicit PlayerDriver(frmMain &window);

    frmMain &window() const { return m_window; }
    QTimer *timer() const;
    QMenu *menu() const;
    QLabel *lengthLabel() const;
    ProgressShape *progress() const;
    PictureBox *frame(int index) const;
    PictureBox *banner() const;
    PictureBox *play() const;
    PictureBox *pause() const;
    PictureBox *stop() const;
    // Any control of the main window by its name, for tables of cases that name them.
    QWidget *control(const QString &name) const;
    // The frames on screen, in order; one at any time.
    QList<PictureBox *> visibleFrames() const;
    QList<frmAbout *> dialogs() const;
    // The one dialog open, if any.
    frmAbout *about() const;

    // Any label of the About dialog by its name, for tables of cases that name them.
    static QLabel *aboutLabel(const frmAbout &about, const QString &name);
    static ClickLabel *webLink(const frmAbout &about);
    static ClickLabel *mailLink(const frmAbout &about);
    static QPushButton *okButton(const frmAbout &about);

    // A press and release at the centre of a control, sent to the window it is in.
    void click(QWidget *control, Qt::MouseButton button = Qt::LeftButton) const;
    // A right click on the picture; true when the menu opened.
    bool rightClickPicture(QPoint where = {100, 80}) const;
    // The right click, then the left click on the menu's one item: the dialog it shows, if
    // exactly one is open afterwards.
    frmAbout *openAbout() const;

private:
    template<typename T> static T *child(const QObject &parent, const QString &name);

    frmMain &m_window;
};
