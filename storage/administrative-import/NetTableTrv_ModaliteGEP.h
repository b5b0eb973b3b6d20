#pragma once
// Stored form of the modalities of the administrative file (MODALITEGEP, in
// the base's main file): no reference; below 20 the code was a short
// string. The stored order of the two flags is Traite then CoEns.
// Layouts and examples: storage/structure/format-mef-modalites.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/administrative-import/TableTrv_ModaliteGEP.h"

class TNetBase;

// Current record, 10 bytes as stored (the text counts 4).
struct TypeNetModaliteGEP {
  uint32_t Ident;
  Chaine Code;
  Boolean Traite;
  Boolean CoEns;
};
MK_TYPEINFO_RECORD(TypeNetModaliteGEP, MK_CHAMP(TypeNetModaliteGEP, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetModaliteGEP, Code, &TypeInfo_String),
                   MK_CHAMP(TypeNetModaliteGEP, Traite, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetModaliteGEP, CoEns, &TypeInfo_Boolean));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetModaliteGEP) == 10);

#pragma pack(push, 1)
// Every product below 20, 12 bytes.
struct TypeNetModaliteGEPTrvAvant2000 {
  uint32_t Ident;
  TypeChaineCourte2 Code;
  Boolean Traite;
  Boolean CoEns;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetModaliteGEPTrvAvant2000) == 12 && offsetof(TypeNetModaliteGEPTrvAvant2000, Traite) == 10 &&
              offsetof(TypeNetModaliteGEPTrvAvant2000, CoEns) == 11);
MK_TYPEINFO_RECORD(TypeNetModaliteGEPTrvAvant2000,
                   MK_CHAMP(TypeNetModaliteGEPTrvAvant2000, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetModaliteGEPTrvAvant2000, Code, &TypeInfo_TypeChaineCourte2),
                   MK_CHAMP(TypeNetModaliteGEPTrvAvant2000, Traite, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetModaliteGEPTrvAvant2000, CoEns, &TypeInfo_Boolean));

class TNetModaliteGEP : public TNetXiTrvType<TypeModaliteGEP, TypeNetModaliteGEP, &TypeInfo_TypeNetModaliteGEP> {
  MK_CLASSE(TNetModaliteGEP);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetModaliteGEP& ANet, TypeModaliteGEP& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeModaliteGEP& AArticle, TypeNetModaliteGEP& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetModaliteGEPTrvAvant2000 : public TNetXiTrvTypeAncien<TypeModaliteGEP, TypeNetModaliteGEPTrvAvant2000,
                                                               &TypeInfo_TypeNetModaliteGEPTrvAvant2000> {
  MK_CLASSE(TNetModaliteGEPTrvAvant2000);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetModaliteGEPTrvAvant2000& ANet, TypeModaliteGEP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurModaliteGEP {
 public:
  // MODALITEGEP, in the main file: from 20.0.0.0 in the integrated base,
  // from 12.0.0.0 in the grades product, in every version of the timetable
  // one.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
