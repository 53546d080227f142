#pragma once

#include "PlaybackEngine.h"
#include "PlaybackView.h"
#include "FrameSchedule.h"

#include <QWidget>

#include <array>

class PictureBox;
class ProgressShape;
class QLabel;
class QTimer;

// The player window: the cartoon, the banner, the progress bar, the transport buttons and the
// time label. It owns the engine and is the view that the engine drives.
class frmMain : public QWidget, private PlaybackView
{
    Q_OBJECT

public:
    explicit frmMain(QWidget *parent = nullptr);

    const PlaybackEngine &engine() const { return m_engine; }

private:
    using Command = void (PlaybackEngine::*)();

    void createControls();
    void connectTransport(PictureBox *button, Command command);

    void imgTransport_MouseDown(PictureBox *button);
    void imgTransport_MouseUp(PictureBox *button, QPointF position, Command command);
    void tmrTimer_Timer();

    void showFrame(int frame) override;
    void hideFrame(int frame) override;
    void setLengthText(const std::string &text) override;
    void setProgressWidth(float twips) override;
    void setTimerEnabled(bool enabled) override;

    std::array<PictureBox *, FrameSchedule::kFrameCount> imgMult{};
    PictureBox *imgTralvik = nullptr;
    ProgressShape *shpProgress = nullptr;
    PictureBox *imgPlay = nullptr;
    PictureBox *imgPause = nullptr;
    PictureBox *imgStop = nullptr;
    QLabel *lblLength = nullptr;
    QTimer *tmrTimer = nullptr;
    PlaybackEngine m_engine{*this};
};
