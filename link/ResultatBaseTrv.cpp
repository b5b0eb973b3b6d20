#include "link/ResultatBaseTrv.h"

#include "link/RessourcesLien.h"

MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TResultatCourrierModeleOriginalInexistant, TResultatBase,
                                       new TResultatCourrierModeleOriginalInexistant())
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TResultatErreurFichierCourrier, TResultatBase,
                                       new TResultatErreurFichierCourrier())
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TResultatErreurLogiqueMetier, TResultatBase, new TResultatErreurLogiqueMetier())
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TResultatBaseCreationConseilsTableauPartielle, TResultatOperationTableau,
                                       new TResultatBaseCreationConseilsTableauPartielle())

Chaine TResultatCourrierModeleOriginalInexistant::GetMessage() {
  return LoadResString(rsLienCourrierFichierOriginalInexistant);
}

Chaine TResultatErreurFichierCourrier::GetMessage() { return LoadResString(rsLienCourrierFichierCourrier); }

Chaine TResultatErreurLogiqueMetier::GetMessage() { return LoadResString(rsLienErreurLogiqueMetier); }

Chaine TResultatBaseCreationConseilsTableauPartielle::GetMessage() {
  return LoadResString(rsLienCreationConseilsTableauPartielle);
}

void DeclarerResultatsBaseTrv() {
  TResultatCourrierModeleOriginalInexistant::GetMetaInfoClasse();
  TResultatErreurFichierCourrier::GetMetaInfoClasse();
  TResultatErreurLogiqueMetier::GetMetaInfoClasse();
  TResultatBaseCreationConseilsTableauPartielle::GetMetaInfoClasse();
}
