#pragma once
// Reading a secret from the terminal: while a TEchoTerminalMasque lives,
// what is typed on the standard input is not echoed when that input is a
// terminal; the echo comes back when it ends. Nothing changes when the
// input is a pipe or a file.
class TEchoTerminalMasque {
 public:
  TEchoTerminalMasque();
  ~TEchoTerminalMasque();
  TEchoTerminalMasque(const TEchoTerminalMasque&) = delete;
  TEchoTerminalMasque& operator=(const TEchoTerminalMasque&) = delete;

 private:
  bool FMasque = false;
  unsigned FModeLocal = 0;
};

// The standard input is a terminal.
bool EntreeStandardEstTerminal();
// The standard output is a terminal (not a file, a pipe, or the socket of
// the system's journal that a service writes to).
bool SortieStandardEstTerminal();
