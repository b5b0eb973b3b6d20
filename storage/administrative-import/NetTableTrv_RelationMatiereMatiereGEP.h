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
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/administrative-import/TableTrv_RelationMatiereMatiereGEP.h"

class TNetBase;

// Current record, 20 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetRelationMatiereMatiereGEP(CHAMP)    \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)          \
  CHAMP(uint32_t, IdentMatiere, &TypeInfo_Cardinal, Main)    \
  CHAMP(uint32_t, IdentMatiereGEP, &TypeInfo_Cardinal, Main) \
  CHAMP(Chaine, CodeMatiereGEP, &TypeInfo_String, Copie)     \
  CHAMP(Chaine, MatriculeMatiereGEP, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetRelationMatiereMatiereGEP, 20);

// Every product below 20, 40 bytes.
#define MK_CHAMPS_TypeNetRelationMatiereMatiereGEPTrvAvant20_0_0(CHAMP)       \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                            \
  CHAMP(uint32_t, IdentMatiere, &TypeInfo_Cardinal, Main)                     \
  CHAMP(uint32_t, IdentMatiereGEP, &TypeInfo_Cardinal, Main)                  \
  CHAMP(TypeChaineCourte6, CodeMatiereGEP, &TypeInfo_TypeChaineCourte6, Main) \
  CHAMP(TypeChaineCourte6, MatriculeMatiereGEP, &TypeInfo_TypeChaineCourte6, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationMatiereMatiereGEPTrvAvant20_0_0, 40);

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
