#pragma once
// The input service of the simulated main server: the list it offers for its
// client bases holds IServiceSaisieClientLeger, which writes each input
// it executes
//   SAISIE <signed XML of the input, on one line> flux=<id>:<size>,...
// (flux= empty when the input carries no document) and answers as scripted:
// "saisie succes|annulation|erreur|critique" makes every later input answer
// that result (success at start), "saisie exception" makes it raise, and
// "saisie delai <ms>" makes it wait that long before answering.
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Interface.h"

class TServeurPrincipalSimule;
class TServiceSaisieSimule;

class TSaisiesSimulees {
 public:
  explicit TSaisiesSimulees(TServeurPrincipalSimule& AServeur);
  ~TSaisiesSimulees();
  TSaisiesSimulees(const TSaisiesSimulees&) = delete;
  TSaisiesSimulees& operator=(const TSaisiesSimulees&) = delete;

  // The script's commands; true when the command is one of them.
  bool Executer(const std::vector<std::string>& AArguments, std::string& AReponse);

 private:
  IPtr<TServiceSaisieSimule> FService;
};
