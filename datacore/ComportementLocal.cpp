#include "datacore/ComportementLocal.h"

#include "datacore/CommandeModification.h"

void TComportementLocal::Executer(TCommandeModification* ACommande, IPtr<IResultat>& AResultat) {
  AResultat.reset();
  if (ACommande != nullptr) ACommande->Executer(AResultat);
}
