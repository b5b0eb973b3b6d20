#include "queries/Requetes_SessionDeStage.h"

#include <vector>

#include "tables/meetings/TableTrv_DatesSession.h"

MK_DEFINIR_CLASSE(TRequetesSessionDeStage, TRequetesXi, nullptr)

TRequetesSessionDeStage::TRequetesSessionDeStage(TXiSessionDeStage* ASessionsDeStage, TXiDatesSession* ADatesSession,
                                                 TParametresAnnee* AAnnee)
    : FSessionsDeStage(ASessionsDeStage), FDatesSession(ADatesSession), FAnnee(AAnnee) {}

void TRequetesSessionDeStage::DatesDeSession(uint32_t ASession, TIntervalDatetimeDynArray& ADates) {
  std::vector<TypeIntervalDatetime> dates;
  for (uint32_t numero : FDatesSession->NumerosDatesDeSession(ASession)) {
    const TypeDatesSession& record = RecordDe(*FDatesSession, numero);
    dates.push_back(TypeIntervalDatetime::Create(record.DateDebut, record.DateFin));
  }
  ADates = TIntervalDatetimeDynArray(dates.data(), static_cast<int32_t>(dates.size()));
}
