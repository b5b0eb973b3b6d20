#pragma once
// Stored form of the teaching disciplines (DISCIPLINE, file ".DSP"), each
// optionally tied to a discipline of the administrative import. The current
// record is written field by field; every product below 20 kept the texts in
// wide short strings; the grades product below 12 had no tie to the import
// (wide short strings from 11, single-byte ones below). Old formats are
// read only. Layouts and examples: storage/structure/format-documents-disciplines.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "storage/common/Type_ChaineCourte8.h"
#include "tables/structure/TableTrv_Discipline.h"

class TNetBase;

// Current record, 16 bytes as stored (each text counts 4).
struct TypeNetDiscipline {
  uint32_t Ident;
  Chaine Nom;
  uint32_t IdentDisciplineGEP;
  Chaine Libelle;
};
MK_TYPEINFO_RECORD(TypeNetDiscipline, MK_CHAMP(TypeNetDiscipline, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDiscipline, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeNetDiscipline, IdentDisciplineGEP, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDiscipline, Libelle, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetDiscipline) == 16);

#pragma pack(push, 1)
// Every product below 20, 58 bytes.
struct TypeNetDisciplineTrvAvant2000 {
  uint32_t Ident;
  TypeChaineCourte8 Nom;
  uint32_t IdentDisciplineGEP;
  TypeChaineCourte15 Libelle;
};
// Grades product from 11 to below 12, 54 bytes.
struct TypeNetDisciplineVLMAvant12_0_0 {
  uint32_t Ident;
  TypeChaineCourte8 Code;
  TypeChaineCourte15 Libelle;
};
// Grades product below 11, 32 bytes.
struct TypeNetDisciplineVLMAvant11_0_0 {
  uint32_t Ident;
  TypeChaineCourte8Ansi Code;
  TypeChaineCourteNAnsi<18> Libelle;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetDisciplineTrvAvant2000) == 58 && offsetof(TypeNetDisciplineTrvAvant2000, Nom) == 4 &&
              offsetof(TypeNetDisciplineTrvAvant2000, IdentDisciplineGEP) == 22 &&
              offsetof(TypeNetDisciplineTrvAvant2000, Libelle) == 26);
static_assert(sizeof(TypeNetDisciplineVLMAvant12_0_0) == 54 && offsetof(TypeNetDisciplineVLMAvant12_0_0, Code) == 4 &&
              offsetof(TypeNetDisciplineVLMAvant12_0_0, Libelle) == 22);
static_assert(sizeof(TypeNetDisciplineVLMAvant11_0_0) == 32 && offsetof(TypeNetDisciplineVLMAvant11_0_0, Code) == 4 &&
              offsetof(TypeNetDisciplineVLMAvant11_0_0, Libelle) == 13);
MK_TYPEINFO_RECORD(TypeNetDisciplineTrvAvant2000, MK_CHAMP(TypeNetDisciplineTrvAvant2000, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDisciplineTrvAvant2000, Nom, &TypeInfo_TypeChaineCourte8),
                   MK_CHAMP(TypeNetDisciplineTrvAvant2000, IdentDisciplineGEP, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDisciplineTrvAvant2000, Libelle, &TypeInfo_TypeChaineCourte15));
MK_TYPEINFO_RECORD(TypeNetDisciplineVLMAvant12_0_0,
                   MK_CHAMP(TypeNetDisciplineVLMAvant12_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDisciplineVLMAvant12_0_0, Code, &TypeInfo_TypeChaineCourte8),
                   MK_CHAMP(TypeNetDisciplineVLMAvant12_0_0, Libelle, &TypeInfo_TypeChaineCourte15));
MK_TYPEINFO_RECORD(TypeNetDisciplineVLMAvant11_0_0,
                   MK_CHAMP(TypeNetDisciplineVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDisciplineVLMAvant11_0_0, Code, &TypeInfo_TypeChaineCourte8Ansi),
                   MK_CHAMP(TypeNetDisciplineVLMAvant11_0_0, Libelle,
                            &TypeInfo_ChaineCourteAnsiStockee18));

// The discipline of the import is an optional reference, both ways.
class TNetDiscipline : public TNetXiTrvType<TypeDiscipline, TypeNetDiscipline, &TypeInfo_TypeNetDiscipline> {
  MK_CLASSE(TNetDiscipline);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetDiscipline& ANet, TypeDiscipline& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeDiscipline& AArticle, TypeNetDiscipline& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetDisciplineTrvAvant2000 : public TNetXiTrvTypeAncien<TypeDiscipline, TypeNetDisciplineTrvAvant2000,
                                                              &TypeInfo_TypeNetDisciplineTrvAvant2000> {
  MK_CLASSE(TNetDisciplineTrvAvant2000);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetDisciplineTrvAvant2000& ANet, TypeDiscipline& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// The code becomes the name; the discipline of the import keeps its default.
class TNetDisciplineVLMAvant12_0_0 : public TNetXiTrvTypeAncien<TypeDiscipline, TypeNetDisciplineVLMAvant12_0_0,
                                                                &TypeInfo_TypeNetDisciplineVLMAvant12_0_0> {
  MK_CLASSE(TNetDisciplineVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetDisciplineVLMAvant12_0_0& ANet, TypeDiscipline& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The code becomes the name; the discipline of the import keeps its default.
class TNetDisciplineVLMAvant11_0_0 : public TNetXiTrvTypeAncien<TypeDiscipline, TypeNetDisciplineVLMAvant11_0_0,
                                                                &TypeInfo_TypeNetDisciplineVLMAvant11_0_0> {
  MK_CLASSE(TNetDisciplineVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetDisciplineVLMAvant11_0_0& ANet, TypeDiscipline& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurDiscipline {
 public:
  // Stored from 20.0.0.0 in the integrated base, 9.0.0.0 in the grades
  // product, in every version of the others; the grades product below 11
  // and below 12, and any product below 20, read their older records.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
