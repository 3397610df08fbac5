/*
 * Starts the client as a debug build, which accepts --console.
 */
#include "app/Client.h"

int main(int argc, char** argv) {
    return RunClient(argc, argv, BuildKind::Debug);
}
