#include "tables/reference/Type_EtatAttestation.h"

#include "tables/reference/RessourcesTablesReference.h"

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
