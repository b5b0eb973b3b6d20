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
#include "storage/common/ChampsStockes.h"
#include "tables/forecast/TableTrv_ProfesseurPrevisionnel.h"

class TNetBase;

#define MK_CHAMPS_TypeNetProfesseurPrevisionnel(CHAMP)              \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)              \
  CHAMP(uint32_t, IdentAlignementMatiere, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentProfSouhaite, &TypeInfo_Cardinal, Main)      \
  CHAMP(uint32_t, IdentProfPropose, &TypeInfo_Cardinal, Main)       \
  CHAMP(uint32_t, IdentDiscipline, &TypeInfo_Cardinal, Main)        \
  CHAMP(Boolean, ProfDeLaDiscipline, &TypeInfo_Boolean, Ecriture)   \
  CHAMP(TypeDuree, Duree, &TypeInfo_TypeDuree, Main)                \
  CHAMP(uint8_t, EtatService, &TypeInfo_Byte, Main)                 \
  CHAMP(uint8_t, CauseEchec, &TypeInfo_Byte, Main)                  \
  CHAMP(Boolean, EstRattache, &TypeInfo_Boolean, Ecriture)          \
  CHAMP(Boolean, Desactive, &TypeInfo_Boolean, Ecriture)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetProfesseurPrevisionnel, 33);
using TypeNetProfesseurPrevisionnelQELAvant1600 = TypeNetProfesseurPrevisionnel;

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
