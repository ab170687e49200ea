#pragma once

#include <functional>

class QWidget;

namespace ui {

// The whole program: the application, the window wqmain2 (whose construction opens the database and fills
// the lists), centred on the screen and shown, then the event loop until the window is closed.
// beforeShow, when given, receives the window just before it is shown.
int RunHgflange(int argc, char* argv[], const std::function<void(QWidget& window)>& beforeShow = {});

}  // namespace ui
