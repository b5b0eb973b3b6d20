#pragma once
// Running another program, waiting for it or not: the arguments are handed
// over as they are (no shell), so that no argument is ever read as a command.
// Used for the calls to the service manager (systemctl) and to start the
// setup program of an update.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Texte.h"

struct TResultatExecution {
  // The exit code; -1 when the program could not be started or was killed.
  int CodeSortie = -1;
  // What the program wrote on its standard output (UTF-8 bytes).
  std::string Sortie;
};

// Runs AArguments[0] (searched in PATH when it holds no "/") with the other
// arguments and waits for it to end. False, with the system's reason in
// GetLastError(), when it could not be started; the standard error is left to
// the caller's own.
bool ExecuterProgramme(const std::vector<Chaine>& AArguments, TResultatExecution& AResultat);

// Starts AArguments[0] (a path, never searched in PATH) with the other
// arguments and does not wait for it; APid receives its process number. False,
// with the system's reason in GetLastError(), when it could not be started.
bool LancerProgramme(const std::vector<Chaine>& AArguments, int32_t& APid);

// Waits at most ADelai for the child APid (from LancerProgramme) to end and
// reaps it: true when it ended in time. Past the delay it is left to run and
// reaped in the background once it ends (RecolterEnArrierePlan).
bool AttendreProgramme(int32_t APid, std::chrono::milliseconds ADelai);

// Reaps the child APid in the background once it ends, whenever that is: a
// child nobody waits for no longer stays a zombie until the program ends.
void RecolterEnArrierePlan(int32_t APid);

// Gives the file's owner the right to run it (mode 0700). False, with the
// system's reason in GetLastError(), on failure.
bool RendreExecutable(ChaineVue AFichier);
