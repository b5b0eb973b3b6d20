#include "storage/bases/DeclarationsStockage.h"

#include "datacore/CommandeArticle.h"
#include "datacore/ResultatsBase.h"
#include "foundation/DeclarationsFondation.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_PilierDeCompetence.h"
#include "storage/common/ArrayOfObject.h"
#include "tables/settings/ParametresTrv_CompteurIdentBaseDOrigine.h"
#include "tables/communication/ResultatFichierExterne.h"

void DeclarerStockage() {
  ServiceTrv_PilierDeCompetence::DeclarerExceptions();
  DeclarerArrayOfObject();
  DeclarerServicesInterfaces();
}

void DeclarerAvantBase() {
  DeclarerFondation();
  DeclarerResultatsBase();
  DeclarerCommandesModification();
  DeclarerResultatFichierExterne();
  DeclarerCompteurIdentBaseDOrigine();
  DeclarerStockage();
}
