#pragma once
// The administrative details of the teachers in old timetable bases
// (INFOSPROFESSEUR, in the base's main file), below 16 only. The table has
// no in-memory table any more: each stored row completes its teacher (maiden
// name, grade, assignment, dates), his coordinates and his credential,
// through IServiceProfesseur. Nothing is inserted and nothing is ever
// written. The grades product's old table of the same name is another
// mapping (storage/people/NetTableTrv_InfosProfesseurVlmAvantTarvik.h): each is
// registered for its own product only.
// Layouts: storage/structure/format-etablissements-anciens.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "foundation/LoginCrypte.h"
#include "foundation/MotDePasseCrypte.h"
#include "platform/DateHeure.h"
#include "storage/common/ChampsStockes.h"

class TNetBase;

// What a teacher detail's conversion works on: the record has no in-memory
// table, so its conversion fills nothing.
struct TypeInfosProfesseurQELLu {
  uint32_t Ident;
};

// Timetable product below 16, 588 bytes.
#define MK_CHAMPS_TypeNetInfosProfesseurQELAvant1600(CHAMP)                             \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                     \
  CHAMP(uint32_t, IdentProfesseur, &TypeInfo_Cardinal, Main)                            \
  CHAMP(TypeChaineCourte30, NomJeuneFille, &TypeInfo_TypeChaineCourte30, Main)          \
  CHAMP(TypeChaineCourte32, Adresse1, &TypeInfo_TypeChaineCourte32, Main)               \
  CHAMP(TypeChaineCourte32, Adresse2, &TypeInfo_TypeChaineCourte32, Main)               \
  CHAMP(TypeChaineCourte32, Adresse3, &TypeInfo_TypeChaineCourte32, Main)               \
  CHAMP(TypeChaineCourte32, Adresse4, &TypeInfo_TypeChaineCourte32, Main)               \
  CHAMP(TypeChaineCourte5, CodePostal, &TypeInfo_TypeChaineCourte5, Main)               \
  CHAMP(uint32_t, IdentVille, &TypeInfo_Cardinal, Main)                                 \
  CHAMP(uint32_t, IdentPays, &TypeInfo_Cardinal, Main)                                  \
  CHAMP(TypeChaineCourte20, NumeroTel1, &TypeInfo_TypeChaineCourte20, Main)             \
  CHAMP(TypeChaineCourte20, NumeroTel2, &TypeInfo_TypeChaineCourte20, Main)             \
  CHAMP(uint32_t, IdentGrade, &TypeInfo_Cardinal, Main)                                 \
  CHAMP(uint32_t, EchelonGrade, &TypeInfo_Cardinal, Main)                               \
  CHAMP(uint32_t, IdentModaliteAffectation, &TypeInfo_Cardinal, Main)                   \
  CHAMP(uint32_t, IdentModaliteService, &TypeInfo_Cardinal, Main)                       \
  CHAMP(uint32_t, IdentFonctionProf, &TypeInfo_Cardinal, Main)                          \
  CHAMP(uint32_t, IdentNatureSupport, &TypeInfo_Cardinal, Main)                         \
  CHAMP(uint32_t, IdentDisciplineRecrut, &TypeInfo_Cardinal, Main)                      \
  CHAMP(uint8_t, Support, &TypeInfo_Byte, Main) /* TypeSupport */                       \
  CHAMP(TDateTime, DateGrade, &TypeInfo_TDateTime, Main)                                \
  CHAMP(TDateTime, DateAffectation, &TypeInfo_TDateTime, Main)                          \
  CHAMP(TDateTime, DateInspection, &TypeInfo_TDateTime, Main)                           \
  CHAMP(TypeLoginCrypte, Login, &TypeInfo_TypeLoginCrypte, Main)                        \
  CHAMP(TypeMotDePasseCrypte, MotDePasseInternet, &TypeInfo_TypeMotDePasseCrypte, Main) \
  CHAMP(Boolean, MasquerMDPInternet, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetInfosProfesseurQELAvant1600, 588);

// Below 16: the references translated (teacher and recruitment discipline
// required, the discipline without name counting as none), then, with
// every error swallowed, the teacher rewritten through IServiceProfesseur
// with his details, his coordinates when the record holds an address, and
// his credential (the stored login when it is free for him, else one made
// from his names).
class TNetInfosProfesseurQELAvant1600
    : public TNetXiTrvTypeAncien<TypeInfosProfesseurQELLu, TypeNetInfosProfesseurQELAvant1600,
                                 &TypeInfo_TypeNetInfosProfesseurQELAvant1600> {
  MK_CLASSE(TNetInfosProfesseurQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetInfosProfesseurQELAvant1600& ANet, TypeInfosProfesseurQELLu& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurInfosProfesseurQELAvantTarvik {
 public:
  // Timetable bases below 16 only, in the base's main file.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
