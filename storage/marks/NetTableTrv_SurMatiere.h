#pragma once
// Stored form of the subject groupings (SURMATIERE, file ".SRM"): plain
// labels. The current record is written field by field; bases below 20 of
// every product kept the label in a short string, and the grades product
// below 11 in a single-byte one, read only. Layouts and examples:
// storage/structure/format-matieres.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/marks/TableTrv_SurMatiere.h"

class TNetBase;

// Current record, 8 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetSurMatiere(CHAMP)          \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie) \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetSurMatiere, 8);

// Every product below 20, 30 bytes.
#define MK_CHAMPS_TypeNetSurMatiereTrvAvant20_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)      \
  CHAMP(TypeChaineCourte12, Libelle, &TypeInfo_TypeChaineCourte12, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetSurMatiereTrvAvant20_0_0, 30);
// Grades product below 11 (read raw), 20 bytes.
#define MK_CHAMPS_TypeNetSurMatiereVLMAvant11_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)      \
  CHAMP(TypeChaineCourteNAnsi<15>, Libelle, &TypeInfo_ChaineCourteAnsiStockee15, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetSurMatiereVLMAvant11_0_0, 20);

class TNetSurMatiere : public TNetXiTrvCopie<TypeSurMatiere, TypeNetSurMatiere, &TypeInfo_TypeNetSurMatiere> {
  MK_CLASSE(TNetSurMatiere);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
};

class TNetSurMatiereTrvAvant20_0_0
    : public TNetXiTrvTypeAncien<TypeSurMatiere, TypeNetSurMatiereTrvAvant20_0_0,
                                 &TypeInfo_TypeNetSurMatiereTrvAvant20_0_0> {
  MK_CLASSE(TNetSurMatiereTrvAvant20_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetSurMatiereTrvAvant20_0_0& ANet, TypeSurMatiere& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetSurMatiereVLMAvant11_0_0 : public TNetXiTrvCopieAncien<TypeSurMatiere, TypeNetSurMatiereVLMAvant11_0_0,
                                                                 &TypeInfo_TypeNetSurMatiereVLMAvant11_0_0> {
  MK_CLASSE(TNetSurMatiereVLMAvant11_0_0);

 public:
  using TNetXiTrvCopieAncien::TNetXiTrvCopieAncien;
};

class TInstanciateurSurMatiere {
 public:
  // SURMATIERE, stored from 20.0.0.0 in the integrated base, from 16.0.0.0
  // in the timetable product and in every version of the grades product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
