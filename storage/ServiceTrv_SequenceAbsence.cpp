#include "storage/ServiceTrv_SequenceAbsence.h"

#include "datacore/ListeProxiesServicesInvocables.h"
#include "platform/ErreursClasses.h"

IPtr<IResultat> IServiceSequenceAbsence::SupprimerTableau(TOpenArray<uint32_t>, TypeOptionOperationTableau) {
  LeverErreurAbstraite();
}

IPtr<IResultat> IServiceSequenceAbsence::SupprimerToutes(TypeOptionOperationTableau) { LeverErreurAbstraite(); }

namespace ServiceTrv_SequenceAbsence {

void ServiceSequenceAbsence(TListeProxiesServicesInvocables* AListe, IPtr<IServiceSequenceAbsence>& AService) {
  AService.reset();
  AService = ServicesInvocables::Service<IServiceSequenceAbsence>(AListe);
}

}  // namespace ServiceTrv_SequenceAbsence
