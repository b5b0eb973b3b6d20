#pragma once
// Stored form of the acts of the infirmary (ACTEMEDICAL, file ".ACM"). The
// current record is written field by field; every product below 20 kept the
// label in a wide short string, and the grades product below 11 in a
// single-byte one, both read only.
// Layouts and examples: storage/school-life/format-infirmerie-personnel-previsionnel.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/school-life/TableTrv_ActeMedical.h"

class TNetBase;

// Current record, 8 bytes as stored (the text counts 4).
struct TypeNetActeMedical {
  uint32_t Ident;
  Chaine Libelle;
};
MK_TYPEINFO_RECORD(TypeNetActeMedical, MK_CHAMP(TypeNetActeMedical, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetActeMedical, Libelle, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetActeMedical) == 8);

#pragma pack(push, 1)
// Every product below 20, 86 bytes.
struct TypeNetActeMedicalTrvAvant20_0_0 {
  uint32_t Ident;
  TypeChaineCourte40 Libelle;
};
// Grades product below 11, 48 bytes.
struct TypeNetActeMedicalVLMAvant11_0_0 {
  uint32_t Ident;
  TypeChaineCourteNAnsi<43> Libelle;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetActeMedicalTrvAvant20_0_0) == 86 &&
              offsetof(TypeNetActeMedicalTrvAvant20_0_0, Libelle) == 4);
static_assert(sizeof(TypeNetActeMedicalVLMAvant11_0_0) == 48 &&
              offsetof(TypeNetActeMedicalVLMAvant11_0_0, Libelle) == 4);
MK_TYPEINFO_RECORD(TypeNetActeMedicalTrvAvant20_0_0,
                   MK_CHAMP(TypeNetActeMedicalTrvAvant20_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetActeMedicalTrvAvant20_0_0, Libelle, &TypeInfo_TypeChaineCourte40));
MK_TYPEINFO_RECORD(TypeNetActeMedicalVLMAvant11_0_0,
                   MK_CHAMP(TypeNetActeMedicalVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetActeMedicalVLMAvant11_0_0, Libelle,
                            &TypeInfo_ChaineCourteAnsiStockee43));

class TNetActeMedical : public TNetXiTrvType<TypeActeMedical, TypeNetActeMedical, &TypeInfo_TypeNetActeMedical> {
  MK_CLASSE(TNetActeMedical);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetActeMedical& ANet, TypeActeMedical& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeActeMedical& AArticle, TypeNetActeMedical& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetActeMedicalTrvAvant20_0_0 : public TNetXiTrvTypeAncien<TypeActeMedical, TypeNetActeMedicalTrvAvant20_0_0,
                                                                 &TypeInfo_TypeNetActeMedicalTrvAvant20_0_0> {
  MK_CLASSE(TNetActeMedicalTrvAvant20_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetActeMedicalTrvAvant20_0_0& ANet, TypeActeMedical& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetActeMedicalVLMAvant11_0_0 : public TNetXiTrvTypeAncien<TypeActeMedical, TypeNetActeMedicalVLMAvant11_0_0,
                                                                 &TypeInfo_TypeNetActeMedicalVLMAvant11_0_0> {
  MK_CLASSE(TNetActeMedicalVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetActeMedicalVLMAvant11_0_0& ANet, TypeActeMedical& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurActeMedical {
 public:
  // Stored from 20.0.0.0 in the integrated base, 16.0.0.0 in the timetable
  // product, 10.0.0.0 in the grades product, in every version of the
  // others: the grades product below 11 reads the single-byte record, any
  // product below 20 the wide short string.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
