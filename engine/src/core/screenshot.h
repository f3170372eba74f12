// Screenshots and screen recordings (core/screenshot.cpp).
#pragma once

// F12 was pressed: with Control as the only modifier it starts or stops a GIF recording,
// otherwise it saves "screenshot<NNN>.png". One counter numbers both kinds of file.
void ScreenshotHotkey(bool controlOnly);

// EndDrawing's hook, after the batch is flushed and before the swap: while recording, every
// 10th frame is captured and the blinking "RECORDING" indicator is drawn (after the capture).
void ScreenRecordingFrame(void);

// Drops a recording in progress without writing it (the window is closing).
void ScreenRecordingDiscard(void);
