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
#include "storage/common/ChampsStockes.h"
#include "tables/meetings/TableTrv_CoursGenantSession.h"

class TNetBase;

// 13 bytes.
#define MK_CHAMPS_TypeNetCoursGenantSession(CHAMP)        \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)       \
  CHAMP(uint32_t, IdentSession, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentCours, &TypeInfo_Cardinal, Main)   \
  CHAMP(TypePrioriteCoursGenant, Priorite, &TypeInfo_TypePrioriteCoursGenant, Ecriture)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetCoursGenantSession, 13);
// Timetable product below 16, 13 bytes.
#define MK_CHAMPS_TypeNetCoursGenantSessionQELAvant1600(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)            \
  CHAMP(uint32_t, IdentSession, &TypeInfo_Cardinal, Main)      \
  CHAMP(uint32_t, IdentCours, &TypeInfo_Cardinal, Main)        \
  CHAMP(Boolean, EstGenant, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetCoursGenantSessionQELAvant1600, 13);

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
