// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

// What the playback engine asks of whatever shows the cartoon. The engine only ever talks to
// this, so it knows nothing of widgets and a test can stand in for the window.
class PlaybackView
{
public:
    virtual ~PlaybackView() = default;

    virtual void showFrame(int frame) = 0;
    virtual void hideFrame(int frame) = 0;
    virtual void setLengthText(const std::string &text) = 0;
    virtual void setProgressWidth(float twips) = 0;
    virtual void setTimerEnabled(bool enabled) = 0;

protected:
    PlaybackView() = default;
    PlaybackView(const PlaybackView &) = default;
    PlaybackView &operator=(const PlaybackView &) = default;
};
