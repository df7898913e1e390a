// The command-line program without its windows, built from the model,
// editor and platform libraries alone: that it links proves the headless
// commands need no window code, and the headless end-to-end scripts run it
// as they run the real program.
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessCommands.h"

int main(int argc, char** argv) {
  const CommandLine cl = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (cl.Action == CommandAction::Run) {
    std::fputs("sektorix: this build has no windows\n", stderr);
    return 2;
  }
  return RunHeadlessCommand(cl, argv[0]);
}
