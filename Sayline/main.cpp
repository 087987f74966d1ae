/*
 * Hands the process arguments to SaylineApp::main and returns its exit code.
 */
#include "Sayline/Shell/SaylineApp.h"

int main(int argc, char** argv) { return sayline::SaylineApp::main(argc, argv); }
