/*
 * Hands the whole run, exit status included, to TScriptRunner::Main.
 */
#include "TScriptRunner.h"

int main(int argc, char** argv) { return TScriptRunner::Main(argc, argv); }
