#pragma once
// A hook of a table of ordered rows (levels, competence pillars) that notes
// every write of it as "row:order", each checked when it is asked for: no
// other row of the table may hold the order it writes (the services swap
// orders through a parked one). The table owns it.
#include <cstdint>
#include <string>
#include <vector>

#include "datacore/HookXi.h"
#include "datacore/XiClientServeurType.h"
#include "platform/TableauDynamique.h"
#include "services/tests/LignesEssai.h"

template <class T>
class TEcrituresOrdre final : public THookXi {
 public:
  explicit TEcrituresOrdre(TXiClientServeur<T>* ATable) : THookXi(ATable), FTable(ATable) {}
  bool AvantModification(uint32_t ANumero, const void*, const void* ANouveau) override {
    const int32_t ordre = static_cast<const T*>(ANouveau)->Ordre;
    Ecritures.push_back(std::to_string(ANumero) + ":" + std::to_string(ordre));
    TDynArray<uint32_t> numeros;
    FTable->GetNumerosArticles(numeros);
    for (const uint32_t autre : numeros)
      if (autre != ANumero && LignesEssai::Lire(*FTable, autre).Ordre == ordre)
        Doublons.push_back(std::to_string(ANumero) + " et " + std::to_string(autre) + " à l'ordre " +
                           std::to_string(ordre));
    return true;
  }
  THookXi* DebutTransaction() override { return nullptr; }
  void RollbackTransaction(THookXi*) override {}
  void CommitTransaction(THookXi*) override {}

  std::vector<std::string> Ecritures;
  std::vector<std::string> Doublons;

 private:
  TXiClientServeur<T>* FTable;
};
