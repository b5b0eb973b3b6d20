#pragma once
// The switches of the process's command line. A switch is an argument "-Nom"
// or "/Nom"; an argument exactly "--" ends what the program reads itself: it
// and every argument after it (handed to debugging tools) are hidden from
// ParamCount, ParamStr, IemeParametreEst and ValeurParam, and given by
// ParamsDbg. Main thread only.
#include <cstdint>
#include <vector>

#include "platform/Texte.h"

class TCmdLine {
 public:
  TCmdLine() = delete;

  // The number of arguments before "--" (all of them when there is none),
  // the program's path not counted; computed once.
  static int32_t ParamCount();
  // The argument at APosition (0 is the program's path); empty beyond ParamCount.
  static Chaine ParamStr(int32_t APosition);
  // True when the argument at APosition is "-" or "/" followed by ANomSwitch,
  // letter case counting.
  static bool IemeParametreEst(int32_t APosition, const Chaine& ANomSwitch);
  // The first ANomSwitch from position 0 to ParamCount: AValeur becomes the
  // argument after it (empty when there is none before "--") and the answer
  // is true. AValeur is left alone when the switch is absent.
  static bool ValeurParam(const Chaine& ANomSwitch, Chaine& AValeur);
  // The arguments after "--", in order.
  static std::vector<Chaine> ParamsDbg();

  // Replaces the process's arguments (the program's path first) and forgets
  // the cached count: for main, before anything reads the command line, and
  // for tests.
  static void DefinirArguments(std::vector<Chaine> AArguments);

 private:
  static int32_t FParamCount;
};
