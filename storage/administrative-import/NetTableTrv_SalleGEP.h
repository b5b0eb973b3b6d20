#pragma once
// Stored form of the rooms of the administrative import (SALLEGEP, in the
// base's single file). The current record is written field by field; every
// base below 20, whatever its product, kept a raw record with a short
// string, read only. No reference, no default row.
// Layouts: storage/timetable/format-salles-sites-zones.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/administrative-import/TableTrv_SalleGEP.h"

class TNetBase;

// Current record, 9 bytes as stored (the text counts 4).
struct TypeNetSalleGEP {
  uint32_t Ident;
  Chaine Nom;
  Boolean Traite;
};
MK_TYPEINFO_RECORD(TypeNetSalleGEP, MK_CHAMP(TypeNetSalleGEP, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSalleGEP, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeNetSalleGEP, Traite, &TypeInfo_Boolean));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetSalleGEP) == 9);

#pragma pack(push, 1)
// Every product below 20, 37 bytes.
struct TypeNetSalleGEPTrvAvant20_0_0 {
  uint32_t Ident;
  TypeChaineCourte15 Nom;
  Boolean Traite;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetSalleGEPTrvAvant20_0_0) == 37 && offsetof(TypeNetSalleGEPTrvAvant20_0_0, Nom) == 4 &&
              offsetof(TypeNetSalleGEPTrvAvant20_0_0, Traite) == 36);
MK_TYPEINFO_RECORD(TypeNetSalleGEPTrvAvant20_0_0, MK_CHAMP(TypeNetSalleGEPTrvAvant20_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSalleGEPTrvAvant20_0_0, Nom, &TypeInfo_TypeChaineCourte15),
                   MK_CHAMP(TypeNetSalleGEPTrvAvant20_0_0, Traite, &TypeInfo_Boolean));

// Every field copied both ways.
class TNetSalleGEP : public TNetXiTrvType<TypeSalleGEP, TypeNetSalleGEP, &TypeInfo_TypeNetSalleGEP> {
  MK_CLASSE(TNetSalleGEP);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetSalleGEP& ANet, TypeSalleGEP& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeSalleGEP& AArticle, TypeNetSalleGEP& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

// Every field copied, the name from its short string.
class TNetSalleGEPTrvAvant20_0_0
    : public TNetXiTrvTypeAncien<TypeSalleGEP, TypeNetSalleGEPTrvAvant20_0_0,
                                 &TypeInfo_TypeNetSalleGEPTrvAvant20_0_0> {
  MK_CLASSE(TNetSalleGEPTrvAvant20_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetSalleGEPTrvAvant20_0_0& ANet, TypeSalleGEP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurSalleGEP {
 public:
  // SALLEGEP in the single file, stored from 20.0.0.0 in the integrated
  // base, from 12.0.0.0 in the grades product and in every version of the
  // others; every base below 20 reads the older record.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
