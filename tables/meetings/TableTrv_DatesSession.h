#pragma once
// The spans of dates of an internship session (several per session). The
// table checks neither order nor overlap of the spans. No restriction.
// Main thread only.
#include <cstdint>

#include "platform/DateHeure.h"
#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TXiSessionDeStage;

struct TypeDatesSession {
  uint32_t Ident;
  uint32_t NumeroSession;
  TDateTime DateDebut;  // first day of the span
  TDateTime DateFin;    // last day of the span
};
MK_TYPEINFO_RECORD(TypeDatesSession, MK_CHAMP(TypeDatesSession, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeDatesSession, NumeroSession, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeDatesSession, DateDebut, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeDatesSession, DateFin, &TypeInfo_TDateTime));
MK_DECLARER_ARTICLE(TypeDatesSession);

class TXiDatesSession_Base : public TXiClientServeur<TypeDatesSession> {
  MK_CLASSE(TXiDatesSession_Base);

 public:
  explicit TXiDatesSession_Base(TXiSessionDeStage* ASessions);

  void DeclarerReferences() override;

  // The spans of a session, by first day (ties by number).
  TCardinalDynArray NumerosDatesDeSession(uint32_t ANumeroSession);

  TXiSessionDeStage* FSessions;
  TIndexComparaison<TypeDatesSession>* FIndexSessionDebut;
};

class TXiDatesSession : public TXiDatesSession_Base {
  MK_CLASSE(TXiDatesSession);

 public:
  explicit TXiDatesSession(TXiSessionDeStage* ASessions);
};
