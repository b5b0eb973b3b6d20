#pragma once
// Stored form of the kinship links between a pupil and a guardian
// (LIENPARENTE, file ".LPA"). The current record is written field by field;
// bases below 20 kept short strings, and grades bases below 11 an aligned
// record of single-byte strings read as raw bytes. Older forms are read
// only. Layouts: storage/people/format-responsables.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/Type_ChaineCourte10.h"
#include "storage/common/Type_ChaineCourte3.h"
#include "tables/people/TableTrv_LienParente.h"

class TNetBase;

// Current record, 16 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetLienParente(CHAMP)            \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)    \
  CHAMP(Chaine, LibelleLong, &TypeInfo_String, Copie)  \
  CHAMP(Chaine, LibelleCourt, &TypeInfo_String, Copie) \
  CHAMP(Chaine, CodeSconet, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetLienParente, 16);

// Every product below 20, 112 bytes.
#define MK_CHAMPS_TypeNetLienParenteTrvAvant2000(CHAMP)                       \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                           \
  CHAMP(TypeChaineCourte40, LibelleLong, &TypeInfo_TypeChaineCourte40, Main)  \
  CHAMP(TypeChaineCourte10, LibelleCourt, &TypeInfo_TypeChaineCourte10, Main) \
  CHAMP(TypeChaineCourte1, CodeSconet, &TypeInfo_TypeChaineCourte1, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetLienParenteTrvAvant2000, 112);
// Grades product below 11 (read raw), 60 bytes, no padding.
#define MK_CHAMPS_TypeNetLienParenteVLMAvant11_0_0(CHAMP)                              \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                    \
  CHAMP(TypeChaineCourte40Ansi, LibelleLong, &TypeInfo_TypeChaineCourte40Ansi, Copie)  \
  CHAMP(TypeChaineCourte10Ansi, LibelleCourt, &TypeInfo_TypeChaineCourte10Ansi, Copie) \
  CHAMP(TypeChaineCourte3Ansi, CodeSconet, &TypeInfo_TypeChaineCourte3Ansi, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetLienParenteVLMAvant11_0_0, 60);

class TNetLienParente : public TNetXiTrvCopie<TypeLienParente, TypeNetLienParente, &TypeInfo_TypeNetLienParente> {
  MK_CLASSE(TNetLienParente);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
};

class TNetLienParenteTrvAvant2000 : public TNetXiTrvTypeAncien<TypeLienParente, TypeNetLienParenteTrvAvant2000,
                                                               &TypeInfo_TypeNetLienParenteTrvAvant2000> {
  MK_CLASSE(TNetLienParenteTrvAvant2000);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetLienParenteTrvAvant2000& ANet, TypeLienParente& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetLienParenteVLMAvant11_0_0 : public TNetXiTrvCopieAncien<TypeLienParente, TypeNetLienParenteVLMAvant11_0_0,
                                                                  &TypeInfo_TypeNetLienParenteVLMAvant11_0_0> {
  MK_CLASSE(TNetLienParenteVLMAvant11_0_0);

 public:
  using TNetXiTrvCopieAncien::TNetXiTrvCopieAncien;
};

class TInstanciateurLienParente {
 public:
  // LIENPARENTE, stored from 20.0.0.0 in the integrated base, from 14.0.0.0
  // in the timetable product and from 10.0.0.0 in the grades product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
