/*
 * Joins the program's name to the version the build defines, if any.
 */
#include "core/Version.h"

#ifndef SEKTORIX_VERSION
#define SEKTORIX_VERSION "unknown"
#endif

std::string VersionText() { return std::string("Sektorix ") + SEKTORIX_VERSION; }
