#pragma once

class QQuickWindow;

namespace platform {

// For start-up measurements: when CANDLE_FIRST_FRAME_PROBE is set, prints
// "first-frame <unix time in ns>" once the window has shown its first frame,
// then quits the application after the number of milliseconds the variable holds
// (so resident memory can be read once the app has settled).
void installFirstFrameProbe(QQuickWindow *window);

} // namespace platform
