#include "services/s17-school-life/Aux_DossiersIncidents.h"

#include <vector>

#include "base/BaseXiTrv.h"
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Dossier.h"
#include "services/interfaces/ServiceTrv_ElementDossier.h"
#include "tables/teaching/TableTrv_ElementDossier.h"

namespace DossiersIncidents {

void RetirerDesDossiers(const TServiceLocal& AService, uint32_t AElement, TypeGenreElementDossier AGenre) {
  TXiElementDossier& elements = *AService.BaseTrv().XiElementDossier();
  const TCardinalDynArray numeros = elements.NumerosElementsDElement(AElement, AGenre);
  if (numeros.Length() == 0) return;
  // Taken before the elements go: afterwards no file has an only element.
  std::vector<uint32_t> dossiers;
  for (const uint32_t element : numeros)
    if (elements.EstSeulElementDeSonDossier(element)) {
      TypeElementDossier ligne;
      elements.LireArticle(element, ligne);
      dossiers.push_back(ligne.NumeroDossier);
    }
  AService.Service<IServiceElementDossier>()->SupprimerTableau(numeros, OOT_AnnulerSiErreur);
  if (!dossiers.empty()) AService.Service<IServiceDossier>()->SupprimerTableau(dossiers, OOT_AnnulerSiErreur);
}

}  // namespace DossiersIncidents
