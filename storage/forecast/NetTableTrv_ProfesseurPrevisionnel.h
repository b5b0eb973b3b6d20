#pragma once
// Stored form of the forecast teachers of a subject alignment
// (PROFESSEURPREVISIONNEL, in the base's main file): 33 packed bytes, the
// same layout in every product; the timetable product below 16 stored "no
// discipline" as the discipline with an empty name.
// Layouts and examples: storage/marks/format-services.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/forecast/TableTrv_ProfesseurPrevisionnel.h"

class TNetBase;

#pragma pack(push, 1)
struct TypeNetProfesseurPrevisionnel {
  uint32_t Ident;
  uint32_t IdentAlignementMatiere;
  uint32_t IdentProfSouhaite;
  uint32_t IdentProfPropose;
  uint32_t IdentDiscipline;
  Boolean ProfDeLaDiscipline;
  TypeDuree Duree;
  uint8_t EtatService;
  uint8_t CauseEchec;
  Boolean EstRattache;
  Boolean Desactive;
};
#pragma pack(pop)
using TypeNetProfesseurPrevisionnelQELAvant1600 = TypeNetProfesseurPrevisionnel;
static_assert(sizeof(TypeNetProfesseurPrevisionnel) == 33 &&
              offsetof(TypeNetProfesseurPrevisionnel, ProfDeLaDiscipline) == 20 &&
              offsetof(TypeNetProfesseurPrevisionnel, Duree) == 21 &&
              offsetof(TypeNetProfesseurPrevisionnel, EtatService) == 29 &&
              offsetof(TypeNetProfesseurPrevisionnel, Desactive) == 32);
MK_TYPEINFO_RECORD(TypeNetProfesseurPrevisionnel, MK_CHAMP(TypeNetProfesseurPrevisionnel, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurPrevisionnel, IdentAlignementMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurPrevisionnel, IdentProfSouhaite, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurPrevisionnel, IdentProfPropose, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurPrevisionnel, IdentDiscipline, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurPrevisionnel, ProfDeLaDiscipline, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetProfesseurPrevisionnel, Duree, &TypeInfo_TypeDuree),
                   MK_CHAMP(TypeNetProfesseurPrevisionnel, EtatService, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetProfesseurPrevisionnel, CauseEchec, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetProfesseurPrevisionnel, EstRattache, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetProfesseurPrevisionnel, Desactive, &TypeInfo_Boolean));

// Every reference is optional. An unknown state or failure cause is
// reported and read as the enumeration's first value.
class TNetProfesseurPrevisionnel : public TNetXiTrvType<TypeProfesseurPrevisionnel, TypeNetProfesseurPrevisionnel,
                                                        &TypeInfo_TypeNetProfesseurPrevisionnel> {
  MK_CLASSE(TNetProfesseurPrevisionnel);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetProfesseurPrevisionnel& ANet, TypeProfesseurPrevisionnel& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeProfesseurPrevisionnel& AArticle, TypeNetProfesseurPrevisionnel& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

// The discipline with an empty name reads as none.
class TNetProfesseurPrevisionnelQELAvant1600
    : public TNetXiTrvTypeAncien<TypeProfesseurPrevisionnel, TypeNetProfesseurPrevisionnelQELAvant1600,
                                 &TypeInfo_TypeNetProfesseurPrevisionnel> {
  MK_CLASSE(TNetProfesseurPrevisionnelQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetProfesseurPrevisionnelQELAvant1600& ANet, TypeProfesseurPrevisionnel& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurProfesseurPrevisionnel {
 public:
  // In the main file; stored from 20.0.0.0 in the integrated base and the
  // grades product, in every version of the timetable product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
