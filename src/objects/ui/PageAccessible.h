#pragma once
// Screen readers see the page's painted labels as its surface's children:
// static text named by the label's text, where the label lies. Installed once
// by the first surface made.
void InstallPageAccessible();
