#pragma once
// The program's standard input read line by line on the main loop: each
// whole line (without its line feed or carriage return) goes to ALigne, the
// end of the input to AFin. For programs driven by a script, such as the
// simulated main server of the tests. Main thread.
#include <functional>
#include <string>

void LireLignesEntreeStandard(std::function<void(const std::string&)> ALigne, std::function<void()> AFin);
