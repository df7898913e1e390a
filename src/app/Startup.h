#pragma once
// The program's entry: the command line, then the start-up sequence that
// creates every window once and runs the message loop.
class Shell;

int SektorixMain(int argc, char** argv);

// Every window once, in the fixed order, into the shell (its services set
// already): each window may read those made before it while it is being
// created.
void CreateWindows(Shell& shell);
// Deletes what CreateWindows made.
void DestroyWindows(Shell& shell);
