// Letterloom's entry point: the framework starts and hands over to the application object.

#include "framework/win_app.h"

int main(int argc, char** argv) {
    return AfxWinMain(argc, argv);
}
