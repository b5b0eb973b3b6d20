#include "storage/ServiceTrv_MotifAbsenceRessource.h"

#include "datacore/ListeProxiesServicesInvocables.h"
#include "platform/ErreursClasses.h"

IPtr<IResultat> IServiceMotifAbsenceRessource::SupprimerTableau(TOpenArray<uint32_t>, TypeOptionOperationTableau) {
  LeverErreurAbstraite();
}

namespace ServiceTrv_MotifAbsenceRessource {

void ServiceMotifAbsenceRessource(TListeProxiesServicesInvocables* AListe,
                                  IPtr<IServiceMotifAbsenceRessource>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceMotifAbsenceRessource>(AListe);
}

}  // namespace ServiceTrv_MotifAbsenceRessource
