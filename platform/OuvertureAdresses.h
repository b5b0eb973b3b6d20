#pragma once
// Opening a web address, a "mailto:" address or a file with the desktop's
// opener, as a click on a link does: "xdg-open" is started with the address
// as its one argument (no shell: nothing in the address is ever read as a
// command) and is not waited for, so that a desktop whose opener runs the
// browser itself does not hold the window up. The screens' links and
// buttons call OuvrirAdresse; a test puts an opener of its own in its place
// (FixerOuvreurAdresses) and sees the addresses asked for. Any thread.
#include <functional>
#include <string>

// What opens an address (UTF-8); false when it could not be started.
using TOuvreurAdresses = std::function<bool(const std::string& AUrl)>;

// Hands AUrl to the opener in place. False when it could not be started,
// and without starting anything for an empty address or one that starts
// with "-", which the opener would take for one of its options.
bool OuvrirAdresse(const std::string& AUrl);
// AOuvreur in place of xdg-open until cleared with an empty function.
void FixerOuvreurAdresses(TOuvreurAdresses AOuvreur);
// The default opener: "xdg-open" (searched in PATH) started with AUrl and
// collected once it ends; false when it could not be started.
bool OuvrirAvecXdgOpen(const std::string& AUrl);
