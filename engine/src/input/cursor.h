// The pointer's mode over the window (input/cursor.cpp).
#pragma once

// True while the cursor is disabled (hidden, locked, motion reported as deltas)
bool CursorIsDisabled(void);

// Back to a visible, free, default-shaped cursor (the window opened or closed).
void CursorReset(void);
