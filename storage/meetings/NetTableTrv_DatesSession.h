#pragma once
// Stored form of the date spans of the internship sessions (DATESSESSION, in
// the base's main file from 20.0.0.0 in every product): the session, the
// first and the last day. Layout: storage/meetings/format-cours-disponibilites.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/meetings/TableTrv_DatesSession.h"

class TNetBase;

#pragma pack(push, 1)
// 24 bytes.
struct TypeNetDatesSession {
  uint32_t Ident;
  uint32_t IdentSession;
  TDateTime DateDebut;
  TDateTime DateFin;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetDatesSession) == 24 && offsetof(TypeNetDatesSession, DateDebut) == 8 &&
              offsetof(TypeNetDatesSession, DateFin) == 16);
MK_TYPEINFO_RECORD(TypeNetDatesSession, MK_CHAMP(TypeNetDatesSession, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDatesSession, IdentSession, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDatesSession, DateDebut, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetDatesSession, DateFin, &TypeInfo_TDateTime));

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
