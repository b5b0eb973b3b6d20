#include "platform/EchoTerminal.h"

#include <termios.h>
#include <unistd.h>

TEchoTerminalMasque::TEchoTerminalMasque() {
  termios mode{};
  if (::isatty(STDIN_FILENO) == 0 || ::tcgetattr(STDIN_FILENO, &mode) != 0) return;
  FModeLocal = mode.c_lflag;
  // The line stays editable (canonical mode); only its echo goes, the new
  // line too (the caller writes it).
  mode.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHOE | ECHOK | ECHONL);
  FMasque = ::tcsetattr(STDIN_FILENO, TCSANOW, &mode) == 0;
}

TEchoTerminalMasque::~TEchoTerminalMasque() {
  if (!FMasque) return;
  termios mode{};
  if (::tcgetattr(STDIN_FILENO, &mode) != 0) return;
  mode.c_lflag = static_cast<tcflag_t>(FModeLocal);
  ::tcsetattr(STDIN_FILENO, TCSANOW, &mode);
}

bool EntreeStandardEstTerminal() { return ::isatty(STDIN_FILENO) != 0; }

bool SortieStandardEstTerminal() { return ::isatty(STDOUT_FILENO) != 0; }
