#pragma once
// Stored form of the departments (DEPARTEMENT, file ".DEP"). The current
// record is written field by field. Every product below 20 kept the texts
// in wide short strings; the grades product below 12 called the code its
// number and did not normalise it (wide short strings from 11, single-byte
// ones below), so its codes go through TXiDepartement::FormaterCode. Old
// formats are read only. Layouts and examples:
// storage/structure/format-documents-disciplines.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/Type_ChaineCourte2.h"
#include "tables/structure/TableTrv_Departement.h"

class TNetBase;

// Current record, 12 bytes as stored (each text counts 4).
struct TypeNetDepartement {
  uint32_t Ident;
  Chaine Code;
  Chaine Libelle;
};
MK_TYPEINFO_RECORD(TypeNetDepartement, MK_CHAMP(TypeNetDepartement, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDepartement, Code, &TypeInfo_String),
                   MK_CHAMP(TypeNetDepartement, Libelle, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetDepartement) == 12);

#pragma pack(push, 1)
// Every product below 20, 74 bytes.
struct TypeNetDepartementTrvAvant2000 {
  uint32_t Ident;
  TypeChaineCourte3 Code;
  TypeChaineCourte30 Libelle;
};
// Grades product from 11 to below 12, 72 bytes.
struct TypeNetDepartementVLMAvantTarvik {
  uint32_t Ident;
  TypeChaineCourte2 Numero;
  TypeChaineCourte30 Libelle;
};
// Grades product below 11, 40 bytes.
struct TypeNetDepartementVLMAvant11_0_0 {
  uint32_t Ident;
  TypeChaineCourte2Ansi Numero;
  TypeChaineCourte32Ansi Libelle;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetDepartementTrvAvant2000) == 74 && offsetof(TypeNetDepartementTrvAvant2000, Code) == 4 &&
              offsetof(TypeNetDepartementTrvAvant2000, Libelle) == 12);
static_assert(sizeof(TypeNetDepartementVLMAvantTarvik) == 72 &&
              offsetof(TypeNetDepartementVLMAvantTarvik, Numero) == 4 &&
              offsetof(TypeNetDepartementVLMAvantTarvik, Libelle) == 10);
static_assert(sizeof(TypeNetDepartementVLMAvant11_0_0) == 40 &&
              offsetof(TypeNetDepartementVLMAvant11_0_0, Numero) == 4 &&
              offsetof(TypeNetDepartementVLMAvant11_0_0, Libelle) == 7);
MK_TYPEINFO_RECORD(TypeNetDepartementTrvAvant2000, MK_CHAMP(TypeNetDepartementTrvAvant2000, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDepartementTrvAvant2000, Code, &TypeInfo_TypeChaineCourte3),
                   MK_CHAMP(TypeNetDepartementTrvAvant2000, Libelle, &TypeInfo_TypeChaineCourte30));
MK_TYPEINFO_RECORD(TypeNetDepartementVLMAvantTarvik,
                   MK_CHAMP(TypeNetDepartementVLMAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDepartementVLMAvantTarvik, Numero, &TypeInfo_TypeChaineCourte2),
                   MK_CHAMP(TypeNetDepartementVLMAvantTarvik, Libelle, &TypeInfo_TypeChaineCourte30));
MK_TYPEINFO_RECORD(TypeNetDepartementVLMAvant11_0_0,
                   MK_CHAMP(TypeNetDepartementVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDepartementVLMAvant11_0_0, Numero, &TypeInfo_TypeChaineCourte2Ansi),
                   MK_CHAMP(TypeNetDepartementVLMAvant11_0_0, Libelle, &TypeInfo_TypeChaineCourte32Ansi));

class TNetDepartement : public TNetXiTrvType<TypeDepartement, TypeNetDepartement, &TypeInfo_TypeNetDepartement> {
  MK_CLASSE(TNetDepartement);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetDepartement& ANet, TypeDepartement& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeDepartement& AArticle, TypeNetDepartement& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

// The stored code is kept as it is.
class TNetDepartementTrvAvant2000 : public TNetXiTrvTypeAncien<TypeDepartement, TypeNetDepartementTrvAvant2000,
                                                               &TypeInfo_TypeNetDepartementTrvAvant2000> {
  MK_CLASSE(TNetDepartementTrvAvant2000);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetDepartementTrvAvant2000& ANet, TypeDepartement& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetDepartementVLMAvantTarvik : public TNetXiTrvTypeAncien<TypeDepartement, TypeNetDepartementVLMAvantTarvik,
                                                                 &TypeInfo_TypeNetDepartementVLMAvantTarvik> {
  MK_CLASSE(TNetDepartementVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetDepartementVLMAvantTarvik& ANet, TypeDepartement& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetDepartementVLMAvant11_0_0 : public TNetXiTrvTypeAncien<TypeDepartement, TypeNetDepartementVLMAvant11_0_0,
                                                                 &TypeInfo_TypeNetDepartementVLMAvant11_0_0> {
  MK_CLASSE(TNetDepartementVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetDepartementVLMAvant11_0_0& ANet, TypeDepartement& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurDepartement {
 public:
  // Stored from 20.0.0.0 in the integrated base, 16.0.0.0 in the timetable
  // product, in every version of the others; the grades product below 11
  // and below 12, and any product below 20, read their older records.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
