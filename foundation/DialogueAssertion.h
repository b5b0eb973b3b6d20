#pragma once
// What the program offers when an assertion fails in a development setting.
//
// The desktop program this server descends from showed a task-modal message
// box (break into the debugger, continue, ignore this assertion for good)
// while every other thread of the process was suspended. This server runs on
// Linux, as a service, with neither: there is no desktop session to show a
// box in (and no task-modal box at all), and Linux has no call that suspends
// another thread of the process (only a tracer can stop threads). So the
// failed assertion is recorded instead, with the location its text carries:
// on the default traceur and on the standard error stream (which the service
// manager keeps in the system journal), and the answer is always "continue".
// Callable from any thread; concurrent calls are written one after the other.
#include <cstdint>
#include <vector>

#include "foundation/ClasseFinalisable.h"
#include "platform/Texte.h"

class DialogueAssertion : public TClasseNonInstanciable {
 public:
  // The system identifiers of this process's threads, the calling thread
  // included only when AInclureCourant.
  static std::vector<uint32_t> ListerThreads(bool AInclureCourant);

  // Records ATitre and ATexte and answers 0 (continue); 1 (break into the
  // debugger) and 2 (ignore always, after confirming with
  // ATexteIgnorerToujours) are choices that no one can make here.
  static int32_t ProposerDebogage(const Chaine& ATitre, const Chaine& ATexte,
                                  const Chaine& ATexteIgnorerToujours);
};
