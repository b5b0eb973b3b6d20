#pragma once
// Stored form of the date spans of the internship sessions (DATESSESSION, in
// the base's main file from 20.0.0.0 in every product): the session, the
// first and the last day. Layout: storage/meetings/format-cours-disponibilites.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/meetings/TableTrv_DatesSession.h"

class TNetBase;

// 24 bytes.
#define MK_CHAMPS_TypeNetDatesSession(CHAMP)              \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)       \
  CHAMP(uint32_t, IdentSession, &TypeInfo_Cardinal, Main) \
  CHAMP(TDateTime, DateDebut, &TypeInfo_TDateTime, Copie) \
  CHAMP(TDateTime, DateFin, &TypeInfo_TDateTime, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetDatesSession, 24);

// The session is required both ways.
class TNetDatesSession : public TNetXiTrvType<TypeDatesSession, TypeNetDatesSession, &TypeInfo_TypeNetDatesSession> {
  MK_CLASSE(TNetDatesSession);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetDatesSession& ANet, TypeDatesSession& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeDatesSession& AArticle, TypeNetDatesSession& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurDatesSession {
 public:
  static TNetXi* Instancier(TNetBase* ANetBase);
};
