#pragma once
// The instant at which a planned operation runs.
#include "platform/DateHeure.h"

class TUtilitaireDate {
 public:
  TUtilitaireDate() = delete;
  // The program clock's current date and time when AHeure is plus or minus
  // infinity ("run now"), else AHeure.
  static TDateTime DateTimeExecution(TDateTime AHeure);
};
