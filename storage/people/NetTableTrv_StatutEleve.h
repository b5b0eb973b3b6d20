#pragma once
// Stored form of the pupils' statuses (STATUTELEVE, file ".STE"). The
// current record is written field by field; every base below 20 kept a raw
// record with short strings, and the grades product below 11 an aligned one
// with single-byte strings; both read only. No reference, no default row.
// Layouts: storage/people/format-statuts.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/Type_ChaineCourte10.h"
#include "storage/common/Type_ChaineCourte3.h"
#include "tables/people/TableTrv_StatutEleve.h"

class TNetBase;

// Current record, 16 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetStatutEleve(CHAMP)            \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)    \
  CHAMP(Chaine, LibelleLong, &TypeInfo_String, Copie)  \
  CHAMP(Chaine, LibelleCourt, &TypeInfo_String, Copie) \
  CHAMP(Chaine, CodeSconet, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetStatutEleve, 16);

// Every product below 20, 114 bytes.
#define MK_CHAMPS_TypeNetStatutEleveTrvAvant20_0_0(CHAMP)                     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                           \
  CHAMP(TypeChaineCourte40, LibelleLong, &TypeInfo_TypeChaineCourte40, Main)  \
  CHAMP(TypeChaineCourte10, LibelleCourt, &TypeInfo_TypeChaineCourte10, Main) \
  CHAMP(TypeChaineCourte2, CodeSconet, &TypeInfo_TypeChaineCourte2, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetStatutEleveTrvAvant20_0_0, 114);
// Grades product below 11 (aligned, read raw), 60 bytes.
#define MK_CHAMPS_TypeNetStatutEleveVLMAvantTarvik(CHAMP)                              \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                    \
  CHAMP(TypeChaineCourte40Ansi, LibelleLong, &TypeInfo_TypeChaineCourte40Ansi, Copie)  \
  CHAMP(TypeChaineCourte10Ansi, LibelleCourt, &TypeInfo_TypeChaineCourte10Ansi, Copie) \
  CHAMP(TypeChaineCourte3Ansi, CodeSconet, &TypeInfo_TypeChaineCourte3Ansi, Copie)
MK_ENREGISTREMENT_STOCKE_BRUT(TypeNetStatutEleveVLMAvantTarvik, 60);
static_assert(sizeof(TypeNetStatutEleveVLMAvantTarvik) == 60 &&
              offsetof(TypeNetStatutEleveVLMAvantTarvik, LibelleLong) == 4 &&
              offsetof(TypeNetStatutEleveVLMAvantTarvik, LibelleCourt) == 45 &&
              offsetof(TypeNetStatutEleveVLMAvantTarvik, CodeSconet) == 56);

// Every field copied both ways.
class TNetStatutEleve : public TNetXiTrvCopie<TypeStatutEleve, TypeNetStatutEleve, &TypeInfo_TypeNetStatutEleve> {
  MK_CLASSE(TNetStatutEleve);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
};

// Every field copied from its short string.
class TNetStatutEleveTrvAvant20_0_0
    : public TNetXiTrvTypeAncien<TypeStatutEleve, TypeNetStatutEleveTrvAvant20_0_0,
                                 &TypeInfo_TypeNetStatutEleveTrvAvant20_0_0> {
  MK_CLASSE(TNetStatutEleveTrvAvant20_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetStatutEleveTrvAvant20_0_0& ANet, TypeStatutEleve& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// Every field copied from its single-byte string (system code page).
class TNetStatutEleveAvantTarvik : public TNetXiTrvCopieAncien<TypeStatutEleve, TypeNetStatutEleveVLMAvantTarvik,
                                                               &TypeInfo_TypeNetStatutEleveVLMAvantTarvik> {
  MK_CLASSE(TNetStatutEleveAvantTarvik);

 public:
  using TNetXiTrvCopieAncien::TNetXiTrvCopieAncien;
};

class TInstanciateurStatutEleve {
 public:
  // STATUTELEVE (".STE"), stored from 20.0.0.0 in the integrated base, from
  // 10.0.0.0 in the grades product and in every version of the others; the
  // grades product below 11, then every base below 20, read their older
  // records. No default-row manager.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
