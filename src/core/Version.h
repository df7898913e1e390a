#pragma once
// The program's name and version as the About box and --version show them.
#include <string>

std::string VersionText();  // "Sektorix 0.1.0"
