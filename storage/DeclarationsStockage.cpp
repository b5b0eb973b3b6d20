#include "storage/DeclarationsStockage.h"

#include "datacore/CommandeArticle.h"
#include "datacore/ResultatsBase.h"
#include "foundation/DeclarationsFondation.h"
#include "services/interfaces/DescriptionService.h"
#include "services/interfaces/ServiceTrv_PilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_Responsable.h"
#include "storage/ArrayOfObject.h"
#include "tables/reference/ParametresTrv_CompteurIdentBaseDOrigine.h"
#include "tables/reference/ResultatFichierExterne.h"

void DeclarerStockage() {
  ServiceTrv_PilierDeCompetence::DeclarerExceptions();
  DeclarerArrayOfObject();
  DeclarerDescriptionService(DescriptionServiceResponsable);
}

void DeclarerAvantBase() {
  DeclarerFondation();
  DeclarerResultatsBase();
  DeclarerCommandesModification();
  DeclarerResultatFichierExterne();
  DeclarerCompteurIdentBaseDOrigine();
  DeclarerStockage();
}
