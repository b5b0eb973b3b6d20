#pragma once
// Stored form of the disciplines of the administrative import
// (DISCIPLINEGEP, in the base's main file). The current record is written
// field by field; every product below 20 kept the texts in wide short
// strings, and the timetable product below 16 added a processed flag that
// is no longer read. Old formats are read only. Layouts and examples:
// storage/structure/format-documents-disciplines.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/administrative-import/TableTrv_DisciplineGEP.h"

class TNetBase;

// Current record, 12 bytes as stored (each text counts 4).
struct TypeNetDisciplineGEP {
  uint32_t Ident;
  Chaine Nom;
  Chaine Libelle;
};
MK_TYPEINFO_RECORD(TypeNetDisciplineGEP, MK_CHAMP(TypeNetDisciplineGEP, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDisciplineGEP, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeNetDisciplineGEP, Libelle, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetDisciplineGEP) == 12);

#pragma pack(push, 1)
// Every product below 20, 38 bytes.
struct TypeNetDisciplineGEPTrvAvant2000 {
  uint32_t Ident;
  TypeChaineCourte5 Nom;
  TypeChaineCourte10 Libelle;
};
// Timetable product below 16, 39 bytes.
struct TypeNetDisciplineGEPQELAvant1600 {
  uint32_t Ident;
  TypeChaineCourte5 Nom;
  TypeChaineCourte10 Libelle;
  Boolean Traite;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetDisciplineGEPTrvAvant2000) == 38 && offsetof(TypeNetDisciplineGEPTrvAvant2000, Nom) == 4 &&
              offsetof(TypeNetDisciplineGEPTrvAvant2000, Libelle) == 16);
static_assert(sizeof(TypeNetDisciplineGEPQELAvant1600) == 39 &&
              offsetof(TypeNetDisciplineGEPQELAvant1600, Libelle) == 16 &&
              offsetof(TypeNetDisciplineGEPQELAvant1600, Traite) == 38);
MK_TYPEINFO_RECORD(TypeNetDisciplineGEPTrvAvant2000,
                   MK_CHAMP(TypeNetDisciplineGEPTrvAvant2000, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDisciplineGEPTrvAvant2000, Nom, &TypeInfo_TypeChaineCourte5),
                   MK_CHAMP(TypeNetDisciplineGEPTrvAvant2000, Libelle, &TypeInfo_TypeChaineCourte10));
MK_TYPEINFO_RECORD(TypeNetDisciplineGEPQELAvant1600,
                   MK_CHAMP(TypeNetDisciplineGEPQELAvant1600, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDisciplineGEPQELAvant1600, Nom, &TypeInfo_TypeChaineCourte5),
                   MK_CHAMP(TypeNetDisciplineGEPQELAvant1600, Libelle, &TypeInfo_TypeChaineCourte10),
                   MK_CHAMP(TypeNetDisciplineGEPQELAvant1600, Traite, &TypeInfo_Boolean));

class TNetDisciplineGEP
    : public TNetXiTrvType<TypeDisciplineGEP, TypeNetDisciplineGEP, &TypeInfo_TypeNetDisciplineGEP> {
  MK_CLASSE(TNetDisciplineGEP);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetDisciplineGEP& ANet, TypeDisciplineGEP& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeDisciplineGEP& AArticle, TypeNetDisciplineGEP& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetDisciplineGEPTrvAvant2000 : public TNetXiTrvTypeAncien<TypeDisciplineGEP, TypeNetDisciplineGEPTrvAvant2000,
                                                                 &TypeInfo_TypeNetDisciplineGEPTrvAvant2000> {
  MK_CLASSE(TNetDisciplineGEPTrvAvant2000);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetDisciplineGEPTrvAvant2000& ANet, TypeDisciplineGEP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetDisciplineGEPQELAvant1600 : public TNetXiTrvTypeAncien<TypeDisciplineGEP, TypeNetDisciplineGEPQELAvant1600,
                                                                 &TypeInfo_TypeNetDisciplineGEPQELAvant1600> {
  MK_CLASSE(TNetDisciplineGEPQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetDisciplineGEPQELAvant1600& ANet, TypeDisciplineGEP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurDisciplineGEP {
 public:
  // In the main file; stored from 20.0.0.0 in the integrated base, from
  // 12.0.0.0 in the grades product, in every version of the others; the
  // timetable product below 16, and any product below 20, read their older
  // records.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
