// The program's own start-up, ending at its first painted frame: ui::RunHgflange exactly as main calls it,
// with the window watched for its first paint.
#include "bench/quit_at_first_paint.h"
#include "ui/run_hgflange.h"

int main(int argc, char* argv[]) { return ui::RunHgflange(argc, argv, QuitAtFirstPaint); }
