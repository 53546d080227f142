// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include "FrameSchedule.h"
#include "PlaybackEngine.h"
#include "PlaybackView.h"

#include <QPointer>
#include <QWidget>

#include <array>

class FrameStack;
class Notice;
class PictureBox;
class ProgressShape;
class TransportButton;
class frmAbout;
class QAction;
class QLabel;
class QMenu;
class QTimer;

// The player window: the cartoon, the banner, the progress bar, the transport buttons and the
// time label. It owns the engine and is the view that the engine drives.
class frmMain : public QWidget, private PlaybackView
{
    Q_OBJECT

public:
    explicit frmMain(QWidget *parent = nullptr);

    const PlaybackEngine &engine() const { return m_engine; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using Command = void (PlaybackEngine::*)();

    void createControls();
    void finishStart();
    void connectTransport(TransportButton *button, Command command);
    // Decodes the frame the cartoon shows next.
    void decodeAhead(int frame);

    // Shared by imgPlay, imgPause and imgStop, each with the engine's command it carries out.
    void transport_MouseDown(TransportButton *button);
    void transport_MouseUp(TransportButton *button, QPointF position, Command command);
    void tmrTimer_Timer();
    void imgMult_MouseUp(Qt::MouseButton button, QPointF position, PictureBox *frame);
    void miAbout_Click();
    void imgTralvik_Click();
    void popUpMenuAtPicture();
    // Tells a screen reader what the cartoon is doing, whenever that changes.
    void tellState();

    void showFrame(int frame) override;
    void hideFrame(int frame) override;
    void setLengthText(const std::string &text) override;
    void setProgressWidth(float twips) override;
    void setTimerEnabled(bool enabled) override;

    FrameStack *m_picture = nullptr;
    std::array<PictureBox *, FrameSchedule::kFrameCount> imgMult{};
    PictureBox *imgTralvik = nullptr;
    ProgressShape *shpProgress = nullptr;
    TransportButton *imgPlay = nullptr;
    TransportButton *imgPause = nullptr;
    TransportButton *imgStop = nullptr;
    QLabel *lblLength = nullptr;
    Notice *m_stateNotice = nullptr;
    QTimer *tmrTimer = nullptr;
    QMenu *mnuPopup = nullptr;
    QAction *miAbout = nullptr;
    QPointer<frmAbout> m_about;
    // The frame to decode on the next tick, the one after the frame last shown, and the one
    // decoded ahead. No tick both changes the picture and decodes: the timetable never changes
    // it on two ticks in a row.
    int m_frameToDecode = 1;
    int m_decodedAhead = -1;
    bool m_firstPainted = false;
    QString m_toldState;
    PlaybackEngine m_engine{*this};
};
