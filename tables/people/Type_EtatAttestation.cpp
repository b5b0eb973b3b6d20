#include "tables/people/Type_EtatAttestation.h"

#include "tables/common/RessourcesTablesReference.h"

Chaine StrEtatAttestation(TypeEtatAttestation AEtat) {
  switch (AEtat) {
    case ATT_Delivree:
      return LoadResString(rsEtatAttestationDelivree);
    case ATT_NonDelivree:
      return LoadResString(rsEtatAttestationNonDelivree);
    default:
      // ATT_NonRempli, and any byte read from outside.
      return LoadResString(rsEtatAttestationNonRenseigne);
  }
}
