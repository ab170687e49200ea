#include "ui/run_hgflange.h"

int main(int argc, char* argv[]) { return ui::RunHgflange(argc, argv); }
