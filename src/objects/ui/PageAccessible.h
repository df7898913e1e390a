#pragma once
// Screen readers see the page's painted objects as its surface's children:
// pictures and lines as graphics named by their kind and number, labels as
// static text named by their text, each where it lies. Installed once
// by the first surface made.
void InstallPageAccessible();
