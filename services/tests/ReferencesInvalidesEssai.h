#pragma once
// The rows of a base whose references do not all hold (a number of a row
// that is not there), for the tests that check a change left the base
// whole.
#include <cstdint>
#include <vector>

#include "datacore/NetBase.h"
#include "datacore/NetXi.h"
#include "datacore/Referencement.h"
#include "datacore/XiClientServeur.h"
#include "platform/TableauDynamique.h"

// AVoir(table, row number) for each such row of the stored tables of
// ANetBase, table by table.
template <class TVoir>
void PourChaqueLigneAReferencesInvalides(TNetBase& ANetBase, TVoir&& AVoir) {
  for (int32_t i = 0; i < ANetBase.NbNetXi(); ++i) {
    auto* table = dynamic_cast<TXiClientServeur_*>(ANetBase.GetNetXi(i)->GetXi());
    if (table == nullptr) continue;
    TDynArray<uint32_t> numeros;
    table->GetNumerosArticles(numeros);
    for (const uint32_t numero : numeros) {
      std::vector<TReferencement*> invalides;
      table->ReferencesInvalides(table->RecordDeNumero(numero), invalides);
      if (!invalides.empty()) AVoir(*table, numero);
    }
  }
}
