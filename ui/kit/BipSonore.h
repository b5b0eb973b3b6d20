#pragma once
// The system beep that goes with a refused input (an invalid or duplicate
// entry), before the box that says why. Tests put a function of their own in
// its place (FixerBip) to see that it sounded. Main thread only.
#include <functional>

// Sounds the beep (the display's bell; nothing without windows).
void Bip();
// ABip in place of the display's bell until cleared with an empty function.
void FixerBip(std::function<void()> ABip);
