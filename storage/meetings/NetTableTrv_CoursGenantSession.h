#pragma once
// Stored form of the courses that a council session hinders
// (COURSGENANTSESSION, in the base's main file from 20.0.0.0 in the
// integrated base and the grades product, in every version of the timetable
// product): the session, the course and its priority; the timetable product
// below 16 kept only whether the course had to go.
// Layout: storage/meetings/format-cours-disponibilites.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/meetings/TableTrv_CoursGenantSession.h"

class TNetBase;

#pragma pack(push, 1)
// 13 bytes.
struct TypeNetCoursGenantSession {
  uint32_t Ident;
  uint32_t IdentSession;
  uint32_t IdentCours;
  TypePrioriteCoursGenant Priorite;
};
// Timetable product below 16, 13 bytes.
struct TypeNetCoursGenantSessionQELAvant1600 {
  uint32_t Ident;
  uint32_t IdentSession;
  uint32_t IdentCours;
  Boolean EstGenant;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetCoursGenantSession) == 13 && offsetof(TypeNetCoursGenantSession, Priorite) == 12);
static_assert(sizeof(TypeNetCoursGenantSessionQELAvant1600) == 13 &&
              offsetof(TypeNetCoursGenantSessionQELAvant1600, EstGenant) == 12);
MK_TYPEINFO_RECORD(TypeNetCoursGenantSession, MK_CHAMP(TypeNetCoursGenantSession, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCoursGenantSession, IdentSession, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCoursGenantSession, IdentCours, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCoursGenantSession, Priorite, &TypeInfo_TypePrioriteCoursGenant));
MK_TYPEINFO_RECORD(TypeNetCoursGenantSessionQELAvant1600,
                   MK_CHAMP(TypeNetCoursGenantSessionQELAvant1600, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCoursGenantSessionQELAvant1600, IdentSession, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCoursGenantSessionQELAvant1600, IdentCours, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCoursGenantSessionQELAvant1600, EstGenant, &TypeInfo_Boolean));

// The session and the course are required both ways; a priority beyond the
// enumeration is reported and read as the first one.
class TNetCoursGenantSession
    : public TNetXiTrvType<TypeCoursGenantSession, TypeNetCoursGenantSession, &TypeInfo_TypeNetCoursGenantSession> {
  MK_CLASSE(TNetCoursGenantSession);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetCoursGenantSession& ANet, TypeCoursGenantSession& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeCoursGenantSession& AArticle, TypeNetCoursGenantSession& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

// A hindering course was compulsory, any other not compulsory.
class TNetCoursGenantSessionQELAvant1600
    : public TNetXiTrvTypeAncien<TypeCoursGenantSession, TypeNetCoursGenantSessionQELAvant1600,
                                 &TypeInfo_TypeNetCoursGenantSessionQELAvant1600> {
  MK_CLASSE(TNetCoursGenantSessionQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetCoursGenantSessionQELAvant1600& ANet, TypeCoursGenantSession& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurCoursGenantSession {
 public:
  static TNetXi* Instancier(TNetBase* ANetBase);
};
