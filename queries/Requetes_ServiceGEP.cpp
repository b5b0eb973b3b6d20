#include "queries/Requetes_ServiceGEP.h"

#include "tables/administrative-import/TableTrv_GroupeGEP.h"
#include "tables/timetable/TableTrv_RelationCoursServiceGEP.h"
#include "tables/administrative-import/TableTrv_ServiceGEP.h"

MK_DEFINIR_CLASSE(TRequetesServiceGEP, TRequetesXi, nullptr)

TRequetesServiceGEP::TRequetesServiceGEP(TXiRelationCoursServiceGEP* ARelationsCoursServiceGEP,
                                         TXiServiceGEP* AServicesGEP, TXiGroupeGEP* AGroupesGEP)
    : FRelationsCoursServiceGEP(ARelationsCoursServiceGEP), FServicesGEP(AServicesGEP), FGroupesGEP(AGroupesGEP) {}

void TRequetesServiceGEP::NomGroupeGEPDeCours(uint32_t ANumeroCours, Chaine& ANom) const {
  ANom.clear();
  const TypeListeCardinal liens = FRelationsCoursServiceGEP->NumerosRelationsDeCours(ANumeroCours);
  for (int32_t i = 0; i < liens.Count(); ++i) {
    const uint32_t numeroService = RecordDe(*FRelationsCoursServiceGEP, liens.Element(i)).NumeroServiceGEP;
    const TypeServiceGEP* service = RecordSiExiste(*FServicesGEP, numeroService);
    if (service == nullptr || !EstServiceDeGroupeGEP(*service)) continue;
    const TypeGroupeGEP* groupe = RecordSiExiste(*FGroupesGEP, service->NumeroGroupe);
    if (groupe != nullptr) ANom = groupe->Nom;
    return;
  }
}
