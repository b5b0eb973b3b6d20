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
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/marks/TableTrv_SurMatiere.h"

class TNetBase;

// Current record, 8 bytes as stored (the text counts 4).
struct TypeNetSurMatiere {
  uint32_t Ident;
  Chaine Libelle;
};
MK_TYPEINFO_RECORD(TypeNetSurMatiere, MK_CHAMP(TypeNetSurMatiere, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSurMatiere, Libelle, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetSurMatiere) == 8);

#pragma pack(push, 1)
// Every product below 20, 30 bytes.
struct TypeNetSurMatiereTrvAvant20_0_0 {
  uint32_t Ident;
  TypeChaineCourte12 Libelle;
};
// Grades product below 11 (read raw), 20 bytes.
struct TypeNetSurMatiereVLMAvant11_0_0 {
  uint32_t Ident;
  TypeChaineCourteNAnsi<15> Libelle;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetSurMatiereTrvAvant20_0_0) == 30 && offsetof(TypeNetSurMatiereTrvAvant20_0_0, Libelle) == 4);
static_assert(sizeof(TypeNetSurMatiereVLMAvant11_0_0) == 20 && offsetof(TypeNetSurMatiereVLMAvant11_0_0, Libelle) == 4);
MK_TYPEINFO_RECORD(TypeNetSurMatiereTrvAvant20_0_0,
                   MK_CHAMP(TypeNetSurMatiereTrvAvant20_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSurMatiereTrvAvant20_0_0, Libelle, &TypeInfo_TypeChaineCourte12));
MK_TYPEINFO_RECORD(TypeNetSurMatiereVLMAvant11_0_0,
                   MK_CHAMP(TypeNetSurMatiereVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSurMatiereVLMAvant11_0_0, Libelle,
                            &TypeInfo_ChaineCourteAnsiStockee15));

class TNetSurMatiere : public TNetXiTrvType<TypeSurMatiere, TypeNetSurMatiere, &TypeInfo_TypeNetSurMatiere> {
  MK_CLASSE(TNetSurMatiere);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetSurMatiere& ANet, TypeSurMatiere& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeSurMatiere& AArticle, TypeNetSurMatiere& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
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

class TNetSurMatiereVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeSurMatiere, TypeNetSurMatiereVLMAvant11_0_0,
                                 &TypeInfo_TypeNetSurMatiereVLMAvant11_0_0> {
  MK_CLASSE(TNetSurMatiereVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetSurMatiereVLMAvant11_0_0& ANet, TypeSurMatiere& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurSurMatiere {
 public:
  // SURMATIERE, stored from 20.0.0.0 in the integrated base, from 16.0.0.0
  // in the timetable product and in every version of the grades product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
