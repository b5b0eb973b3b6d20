#include "queries/RequetesVisu_Service.h"

#include "platform/Format.h"
#include "queries/RessourcesRequetes.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/structure/TableTrv_SousMatiere.h"

MK_DEFINIR_CLASSE(TRequetesVisuService, TRequetesVisu, nullptr)

TRequetesVisuService::TRequetesVisuService(TXiService* AServices, TXiMatiere* AMatieres,
                                           TXiSousMatiere* ASousMatieres, TXiClasse* AClasses, TXiGroupe* AGroupes)
    : FServices(AServices),
      FMatieres(AMatieres),
      FSousMatieres(ASousMatieres),
      FClasses(AClasses),
      FGroupes(AGroupes) {}

Chaine TRequetesVisuService::LibelleService(uint32_t ANumeroService) const {
  const TypeService* service = RecordSiExiste(*FServices, ANumeroService);
  if (service == nullptr) return Chaine();
  if (service->GenreService == GS_Matiere) return FMatieres->GetLibelle(service->NumeroMatiere);
  const TypeSousMatiere* sousMatiere = RecordSiExiste(*FSousMatieres, service->NumeroMatiere);
  return sousMatiere != nullptr ? sousMatiere->Libelle : Chaine();
}

Chaine TRequetesVisuService::LibelleCompletService(uint32_t ANumeroService) const {
  const TypeService* service = RecordSiExiste(*FServices, ANumeroService);
  if (service == nullptr) return Chaine();
  const TResourceString& format = service->GenreService == GS_Matiere ? rsServiceDeMatiere : rsServiceDeSousMatiere;
  Chaine libelle = Format(LoadResString(format), {LibelleService(ANumeroService)});
  if (service->NumeroClasse != 0) {
    const TypeClasse* classe = RecordSiExiste(*FClasses, service->NumeroClasse);
    libelle += u" > " + (classe != nullptr ? classe->Nom : Chaine());
  }
  if (service->NumeroGroupe != 0) {
    const TypeGroupe* groupe = RecordSiExiste(*FGroupes, service->NumeroGroupe);
    libelle += u" > " + (groupe != nullptr ? groupe->NomVIRAMEL : Chaine());
  }
  return libelle;
}
