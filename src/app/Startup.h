#pragma once
// The program's entry: the command line, then the start-up sequence that
// creates every window once and runs the message loop.
int SektorixMain(int argc, char** argv);
