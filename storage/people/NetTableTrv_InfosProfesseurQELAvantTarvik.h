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

class TNetBase;

// What a teacher detail's conversion works on: the record has no in-memory
// table, so its conversion fills nothing.
struct TypeInfosProfesseurQELLu {
  uint32_t Ident;
};

#pragma pack(push, 1)
// Timetable product below 16, 588 bytes.
struct TypeNetInfosProfesseurQELAvant1600 {
  uint32_t Ident;
  uint32_t IdentProfesseur;
  TypeChaineCourte30 NomJeuneFille;
  TypeChaineCourte32 Adresse1;
  TypeChaineCourte32 Adresse2;
  TypeChaineCourte32 Adresse3;
  TypeChaineCourte32 Adresse4;
  TypeChaineCourte5 CodePostal;
  uint32_t IdentVille;
  uint32_t IdentPays;
  TypeChaineCourte20 NumeroTel1;
  TypeChaineCourte20 NumeroTel2;
  uint32_t IdentGrade;
  uint32_t EchelonGrade;
  uint32_t IdentModaliteAffectation;
  uint32_t IdentModaliteService;
  uint32_t IdentFonctionProf;
  uint32_t IdentNatureSupport;
  uint32_t IdentDisciplineRecrut;
  uint8_t Support;  // TypeSupport
  TDateTime DateGrade;
  TDateTime DateAffectation;
  TDateTime DateInspection;
  TypeLoginCrypte Login;
  TypeMotDePasseCrypte MotDePasseInternet;
  Boolean MasquerMDPInternet;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetInfosProfesseurQELAvant1600) == 588 &&
              offsetof(TypeNetInfosProfesseurQELAvant1600, NomJeuneFille) == 8 &&
              offsetof(TypeNetInfosProfesseurQELAvant1600, Adresse1) == 70 &&
              offsetof(TypeNetInfosProfesseurQELAvant1600, Adresse4) == 268 &&
              offsetof(TypeNetInfosProfesseurQELAvant1600, CodePostal) == 334 &&
              offsetof(TypeNetInfosProfesseurQELAvant1600, IdentVille) == 346 &&
              offsetof(TypeNetInfosProfesseurQELAvant1600, IdentPays) == 350 &&
              offsetof(TypeNetInfosProfesseurQELAvant1600, NumeroTel1) == 354 &&
              offsetof(TypeNetInfosProfesseurQELAvant1600, NumeroTel2) == 396 &&
              offsetof(TypeNetInfosProfesseurQELAvant1600, IdentGrade) == 438 &&
              offsetof(TypeNetInfosProfesseurQELAvant1600, IdentDisciplineRecrut) == 462 &&
              offsetof(TypeNetInfosProfesseurQELAvant1600, Support) == 466 &&
              offsetof(TypeNetInfosProfesseurQELAvant1600, DateGrade) == 467 &&
              offsetof(TypeNetInfosProfesseurQELAvant1600, DateAffectation) == 475 &&
              offsetof(TypeNetInfosProfesseurQELAvant1600, DateInspection) == 483 &&
              offsetof(TypeNetInfosProfesseurQELAvant1600, Login) == 491 &&
              offsetof(TypeNetInfosProfesseurQELAvant1600, MotDePasseInternet) == 559 &&
              offsetof(TypeNetInfosProfesseurQELAvant1600, MasquerMDPInternet) == 587);
MK_TYPEINFO_RECORD(
    TypeNetInfosProfesseurQELAvant1600, MK_CHAMP(TypeNetInfosProfesseurQELAvant1600, Ident, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetInfosProfesseurQELAvant1600, IdentProfesseur, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetInfosProfesseurQELAvant1600, NomJeuneFille, &TypeInfo_TypeChaineCourte30),
    MK_CHAMP(TypeNetInfosProfesseurQELAvant1600, Adresse1, &TypeInfo_TypeChaineCourte32),
    MK_CHAMP(TypeNetInfosProfesseurQELAvant1600, Adresse2, &TypeInfo_TypeChaineCourte32),
    MK_CHAMP(TypeNetInfosProfesseurQELAvant1600, Adresse3, &TypeInfo_TypeChaineCourte32),
    MK_CHAMP(TypeNetInfosProfesseurQELAvant1600, Adresse4, &TypeInfo_TypeChaineCourte32),
    MK_CHAMP(TypeNetInfosProfesseurQELAvant1600, CodePostal, &TypeInfo_TypeChaineCourte5),
    MK_CHAMP(TypeNetInfosProfesseurQELAvant1600, IdentVille, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetInfosProfesseurQELAvant1600, IdentPays, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetInfosProfesseurQELAvant1600, NumeroTel1, &TypeInfo_TypeChaineCourte20),
    MK_CHAMP(TypeNetInfosProfesseurQELAvant1600, NumeroTel2, &TypeInfo_TypeChaineCourte20),
    MK_CHAMP(TypeNetInfosProfesseurQELAvant1600, IdentGrade, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetInfosProfesseurQELAvant1600, EchelonGrade, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetInfosProfesseurQELAvant1600, IdentModaliteAffectation, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetInfosProfesseurQELAvant1600, IdentModaliteService, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetInfosProfesseurQELAvant1600, IdentFonctionProf, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetInfosProfesseurQELAvant1600, IdentNatureSupport, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetInfosProfesseurQELAvant1600, IdentDisciplineRecrut, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetInfosProfesseurQELAvant1600, Support, &TypeInfo_Byte),
    MK_CHAMP(TypeNetInfosProfesseurQELAvant1600, DateGrade, &TypeInfo_TDateTime),
    MK_CHAMP(TypeNetInfosProfesseurQELAvant1600, DateAffectation, &TypeInfo_TDateTime),
    MK_CHAMP(TypeNetInfosProfesseurQELAvant1600, DateInspection, &TypeInfo_TDateTime),
    MK_CHAMP(TypeNetInfosProfesseurQELAvant1600, Login, &TypeInfo_TypeLoginCrypte),
    MK_CHAMP(TypeNetInfosProfesseurQELAvant1600, MotDePasseInternet, &TypeInfo_TypeMotDePasseCrypte),
    MK_CHAMP(TypeNetInfosProfesseurQELAvant1600, MasquerMDPInternet, &TypeInfo_Boolean));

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
