#pragma once
// A program started with pipes on its standard input and output, its output
// read line by line on the main loop, and ended by its process number. The
// tests drive the simulated main server through it.
//
// Main thread only.
#include <chrono>
#include <deque>
#include <memory>
#include <string>
#include <vector>

class TProcessusEnfant {
 public:
  TProcessusEnfant();
  // Ends the program when it still runs.
  ~TProcessusEnfant();
  TProcessusEnfant(const TProcessusEnfant&) = delete;
  TProcessusEnfant& operator=(const TProcessusEnfant&) = delete;

  // Starts AArguments[0] (a path) with the other arguments, as they are (no
  // shell); its standard error is this program's. False when it cannot be
  // started.
  bool Lancer(const std::vector<std::string>& AArguments);
  int Pid() const { return FPid; }

  // Writes ALigne and a line feed on the program's input.
  bool EcrireLigne(const std::string& ALigne);
  // Runs the main loop until a whole line has come (taken without its line
  // feed) or ADelai has passed; false then, or when the output ended.
  bool LireLigne(std::string& ALigne, std::chrono::milliseconds ADelai);
  // Lines already come and not yet taken.
  size_t LignesEnAttente() const;

  // Sends the end signal to the process number and waits for it (killing
  // it after a few seconds); answers the exit code, -1 when killed.
  int Terminer();

 private:
  struct TEtat;
  static void LireSortie(const std::shared_ptr<TEtat>& AEtat);
  std::shared_ptr<TEtat> FEtat;
  int FPid = -1;
};
