#pragma once
// TRequetesSessionDeStage: the date ranges of an internship session. Main
// thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "foundation/ListeIntervalDatetime.h"

class TXiSessionDeStage;
class TXiDatesSession;
class TParametresAnnee;

class TRequetesSessionDeStage : public TRequetesXi {
  MK_CLASSE(TRequetesSessionDeStage);

 public:
  TRequetesSessionDeStage(TXiSessionDeStage* ASessionsDeStage, TXiDatesSession* ADatesSession,
                          TParametresAnnee* AAnnee);

  // The session's ranges in the order in which the dates table lists them
  // (by start); empty for a session without range.
  void DatesDeSession(uint32_t ASession, TIntervalDatetimeDynArray& ADates);

 private:
  TXiSessionDeStage* FSessionsDeStage;
  TXiDatesSession* FDatesSession;
  TParametresAnnee* FAnnee;
};
