#pragma once
// Stored form of the links between the base's subjects and the imported
// subjects (RELATIONMATIEREMATIEREGEP, in the base's main file): both
// subjects are required, the imported code and matricule copied. Bases below
// 20 kept the two texts in short strings (read only); a stored length above
// the capacity is reported in the row's errors and read as an empty text.
// Layouts and examples: storage/administrative-import/format-relations-import-administratif.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/administrative-import/TableTrv_RelationMatiereMatiereGEP.h"

class TNetBase;

// Current record, 20 bytes as stored (each text counts 4).
struct TypeNetRelationMatiereMatiereGEP {
  uint32_t Ident;
  uint32_t IdentMatiere;
  uint32_t IdentMatiereGEP;
  Chaine CodeMatiereGEP;
  Chaine MatriculeMatiereGEP;
};
MK_TYPEINFO_RECORD(TypeNetRelationMatiereMatiereGEP,
                   MK_CHAMP(TypeNetRelationMatiereMatiereGEP, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationMatiereMatiereGEP, IdentMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationMatiereMatiereGEP, IdentMatiereGEP, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationMatiereMatiereGEP, CodeMatiereGEP, &TypeInfo_String),
                   MK_CHAMP(TypeNetRelationMatiereMatiereGEP, MatriculeMatiereGEP, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetRelationMatiereMatiereGEP) == 20);

#pragma pack(push, 1)
// Every product below 20, 40 bytes.
struct TypeNetRelationMatiereMatiereGEPTrvAvant20_0_0 {
  uint32_t Ident;
  uint32_t IdentMatiere;
  uint32_t IdentMatiereGEP;
  TypeChaineCourte6 CodeMatiereGEP;
  TypeChaineCourte6 MatriculeMatiereGEP;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationMatiereMatiereGEPTrvAvant20_0_0) == 40 &&
              offsetof(TypeNetRelationMatiereMatiereGEPTrvAvant20_0_0, IdentMatiere) == 4 &&
              offsetof(TypeNetRelationMatiereMatiereGEPTrvAvant20_0_0, IdentMatiereGEP) == 8 &&
              offsetof(TypeNetRelationMatiereMatiereGEPTrvAvant20_0_0, CodeMatiereGEP) == 12 &&
              offsetof(TypeNetRelationMatiereMatiereGEPTrvAvant20_0_0, MatriculeMatiereGEP) == 26);
MK_TYPEINFO_RECORD(TypeNetRelationMatiereMatiereGEPTrvAvant20_0_0,
                   MK_CHAMP(TypeNetRelationMatiereMatiereGEPTrvAvant20_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationMatiereMatiereGEPTrvAvant20_0_0, IdentMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationMatiereMatiereGEPTrvAvant20_0_0, IdentMatiereGEP, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationMatiereMatiereGEPTrvAvant20_0_0, CodeMatiereGEP,
                            &TypeInfo_TypeChaineCourte6),
                   MK_CHAMP(TypeNetRelationMatiereMatiereGEPTrvAvant20_0_0, MatriculeMatiereGEP,
                            &TypeInfo_TypeChaineCourte6));

class TNetRelationMatiereMatiereGEP
    : public TNetXiTrvType<TypeRelationMatiereMatiereGEP, TypeNetRelationMatiereMatiereGEP,
                           &TypeInfo_TypeNetRelationMatiereMatiereGEP> {
  MK_CLASSE(TNetRelationMatiereMatiereGEP);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationMatiereMatiereGEP& ANet, TypeRelationMatiereMatiereGEP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationMatiereMatiereGEP& AArticle, TypeNetRelationMatiereMatiereGEP& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TNetRelationMatiereMatiereGEPTrvAvant20_0_0
    : public TNetXiTrvTypeAncien<TypeRelationMatiereMatiereGEP, TypeNetRelationMatiereMatiereGEPTrvAvant20_0_0,
                                 &TypeInfo_TypeNetRelationMatiereMatiereGEPTrvAvant20_0_0> {
  MK_CLASSE(TNetRelationMatiereMatiereGEPTrvAvant20_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationMatiereMatiereGEPTrvAvant20_0_0& ANet,
                          TypeRelationMatiereMatiereGEP& AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurRelationMatiereMatiereGEP {
 public:
  // Stored from 20.0.0.0 in the integrated base, from 12.0.0.0 in the
  // grades product and in every version of the timetable product; below 20
  // every product read the short-string record.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
