#pragma once
// Stored form of the kinds of additional staff hours (AHE, in the base's
// main file). The current record is written field by field; every product
// below 20 kept the texts in wide short strings (120 packed bytes), read
// only. Layouts and examples:
// storage/school-life/format-infirmerie-personnel-previsionnel.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/people/TableTrv_AHE.h"

class TNetBase;

// Current record, 18 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetAHE(CHAMP)                            \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)            \
  CHAMP(Chaine, Code, &TypeInfo_String, Copie)                 \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)              \
  CHAMP(Chaine, LibelleLong, &TypeInfo_String, Copie)          \
  CHAMP(TypeGenreAHE, Genre, &TypeInfo_TypeGenreAHE, Ecriture) \
  CHAMP(Boolean, DepuisGEP, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetAHE, 18);

// Every product below 20, 120 bytes.
#define MK_CHAMPS_TypeNetAHETRVAvant20_0_0(CHAMP)                            \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                          \
  CHAMP(TypeChaineCourte4, Code, &TypeInfo_TypeChaineCourte4, Main)          \
  CHAMP(TypeChaineCourte10, Libelle, &TypeInfo_TypeChaineCourte10, Main)     \
  CHAMP(TypeChaineCourte40, LibelleLong, &TypeInfo_TypeChaineCourte40, Main) \
  CHAMP(TypeGenreAHE, Genre, &TypeInfo_TypeGenreAHE, Main)                   \
  CHAMP(Boolean, DepuisGEP, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetAHETRVAvant20_0_0, 120);

// A genre beyond the known ones is reported and read as Etablissement.
class TNetAHE : public TNetXiTrvCopie<TypeAHE, TypeNetAHE, &TypeInfo_TypeNetAHE> {
  MK_CLASSE(TNetAHE);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
  void ConvertirDepuisNet(const TypeNetAHE& ANet, TypeAHE& AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetAHETRVAvant20_0_0
    : public TNetXiTrvTypeAncien<TypeAHE, TypeNetAHETRVAvant20_0_0, &TypeInfo_TypeNetAHETRVAvant20_0_0> {
  MK_CLASSE(TNetAHETRVAvant20_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetAHETRVAvant20_0_0& ANet, TypeAHE& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TInstanciateurAHE {
 public:
  // In the main file; stored from 20.0.0.0 in the integrated base, from
  // 12.0.0.0 in the grades product, in every version of the others; any
  // product below 20 reads the older record.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
