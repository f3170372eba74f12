// Screenshots and screen recordings (core/screenshot.cpp).
#pragma once

// F12 was pressed: with Control as the only modifier it starts or stops a GIF recording,
// otherwise it saves "screenshot<NNN>.png". One counter numbers both kinds of file; a number
// whose file is already there (from an earlier run) is passed over, so nothing is overwritten.
void ScreenshotHotkey(bool controlOnly);

// EndDrawing's hook, after the batch is flushed and before the swap: while recording, every
// 10th frame is captured and the blinking "RECORDING" indicator is drawn (after the capture).
void ScreenRecordingFrame(void);

// The window is closing: a recording in progress is finished, so its file is a complete GIF.
void ScreenRecordingClose(void);
