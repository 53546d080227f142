// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QPoint>
#include <Qt>

class PictureBox;
class ProgressShape;
class QLabel;
class QMenu;
class QTimer;
class frmAbout;
class frmMain;

// Reaches the player window's controls by their names and works them as a person would, with
// mouse events on the window: the one place the suites look the controls up.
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
    QList<frmAbout *> dialogs() const;

    // A press and release at the centre of a control of the main window.
    void click(PictureBox *control, Qt::MouseButton button = Qt::LeftButton) const;
    // A right click on the picture; true when the menu opened.
    bool rightClickPicture(QPoint where = {100, 80}) const;
    // The right click, then the left click on the menu's one item: the dialog it shows, if
    // exactly one is open afterwards.
    frmAbout *openAbout() const;

private:
    template<typename T> T *child(const QString &name) const;

    frmMain &m_window;
};
