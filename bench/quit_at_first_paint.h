#pragma once

class QWidget;

// Ends the event loop once the window has painted its first frame: the quit is queued from the window's
// first paint event, so the whole frame, children included, is painted and flushed before the loop stops.
void QuitAtFirstPaint(QWidget& window);
