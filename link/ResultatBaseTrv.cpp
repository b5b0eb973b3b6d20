#include "link/ResultatBaseTrv.h"

#include "link/RessourcesLien.h"

MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TResultatCourrierModeleOriginalInexistant, TResultatBase,
                                       new TResultatCourrierModeleOriginalInexistant())
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TResultatErreurFichierCourrier, TResultatBase,
                                       new TResultatErreurFichierCourrier())
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TResultatErreurLogiqueMetier, TResultatBase, new TResultatErreurLogiqueMetier())
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TResultatBaseCreationConseilsTableauPartielle, TResultatOperationTableau,
                                       new TResultatBaseCreationConseilsTableauPartielle())
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TResultatBaseCreationTableauPartielleAPartirEleve, TResultatOperationTableau,
                                       new TResultatBaseCreationTableauPartielleAPartirEleve())

Chaine TResultatCourrierModeleOriginalInexistant::GetMessage() {
  return LoadResString(rsLienCourrierFichierOriginalInexistant);
}

Chaine TResultatErreurFichierCourrier::GetMessage() { return LoadResString(rsLienCourrierFichierCourrier); }

Chaine TResultatErreurLogiqueMetier::GetMessage() { return LoadResString(rsLienErreurLogiqueMetier); }

Chaine TResultatBaseCreationConseilsTableauPartielle::GetMessage() {
  return LoadResString(rsLienCreationConseilsTableauPartielle);
}

Chaine TResultatBaseCreationTableauPartielleAPartirEleve::GetMessage() {
  return LoadResString(rsLienCreationTableauPartielleAPartirEleve);
}

void DeclarerResultatsBaseTrv() {
  TResultatCourrierModeleOriginalInexistant::GetMetaInfoClasse();
  TResultatErreurFichierCourrier::GetMetaInfoClasse();
  TResultatErreurLogiqueMetier::GetMetaInfoClasse();
  TResultatBaseCreationConseilsTableauPartielle::GetMetaInfoClasse();
  TResultatBaseCreationTableauPartielleAPartirEleve::GetMetaInfoClasse();
}
