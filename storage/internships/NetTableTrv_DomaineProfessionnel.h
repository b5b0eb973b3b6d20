#pragma once
// Stored form of the professional domains (DOMAINEPROFESSIONNEL, file
// ".DOP"). The current record is written field by field; every product
// below 20 kept the label in a wide short string, and the grades product
// below 11 in a single-byte one, both read only. Layouts and examples:
// storage/structure/format-documents-disciplines.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/internships/TableTrv_DomaineProfessionnel.h"

class TNetBase;

// Current record, 8 bytes as stored (the text counts 4).
struct TypeNetDomaineProfessionnel {
  uint32_t Ident;
  Chaine Libelle;
};
MK_TYPEINFO_RECORD(TypeNetDomaineProfessionnel, MK_CHAMP(TypeNetDomaineProfessionnel, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDomaineProfessionnel, Libelle, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetDomaineProfessionnel) == 8);

// The single-byte short string of capacity 47 of the grades product below
// 11 (48 bytes), read as text only.
inline constexpr TChampTypeInfo TypeNetDomaineProfessionnelVLMAvant11_0_0_Libelle_ChampsTypeInfo[] = {
    MK_CHAMP(TypeChaineCourteNAnsi<47>, FLongueur, &TypeInfo_Byte),
    MK_CHAMP(TypeChaineCourteNAnsi<47>, FCaracteres,
             &TypeInfo_CaracteresAnsi47)};
inline constexpr TTypeInfo TypeInfo_TypeNetDomaineProfessionnelVLMAvant11_0_0_Libelle =
    TypeInfoRecord<TypeChaineCourteNAnsi<47>>(u"TypeChaineCourte47Ansi",
                                              TypeNetDomaineProfessionnelVLMAvant11_0_0_Libelle_ChampsTypeInfo);

#pragma pack(push, 1)
// Every product below 20, 96 bytes.
struct TypeNetDomaineProfessionnelTrvAvant2000 {
  uint32_t Ident;
  TypeChaineCourte45 Libelle;
};
// Grades product below 11, 52 bytes.
struct TypeNetDomaineProfessionnelVLMAvant11_0_0 {
  uint32_t Ident;
  TypeChaineCourteNAnsi<47> Libelle;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetDomaineProfessionnelTrvAvant2000) == 96 &&
              offsetof(TypeNetDomaineProfessionnelTrvAvant2000, Libelle) == 4);
static_assert(sizeof(TypeNetDomaineProfessionnelVLMAvant11_0_0) == 52 &&
              offsetof(TypeNetDomaineProfessionnelVLMAvant11_0_0, Libelle) == 4);
MK_TYPEINFO_RECORD(TypeNetDomaineProfessionnelTrvAvant2000,
                   MK_CHAMP(TypeNetDomaineProfessionnelTrvAvant2000, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDomaineProfessionnelTrvAvant2000, Libelle, &TypeInfo_TypeChaineCourte45));
MK_TYPEINFO_RECORD(TypeNetDomaineProfessionnelVLMAvant11_0_0,
                   MK_CHAMP(TypeNetDomaineProfessionnelVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDomaineProfessionnelVLMAvant11_0_0, Libelle,
                            &TypeInfo_TypeNetDomaineProfessionnelVLMAvant11_0_0_Libelle));

class TNetDomaineProfessionnel : public TNetXiTrvType<TypeDomaineProfessionnel, TypeNetDomaineProfessionnel,
                                                      &TypeInfo_TypeNetDomaineProfessionnel> {
  MK_CLASSE(TNetDomaineProfessionnel);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetDomaineProfessionnel& ANet, TypeDomaineProfessionnel& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeDomaineProfessionnel& AArticle, TypeNetDomaineProfessionnel& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TNetDomaineProfessionnelTrvAvant2000
    : public TNetXiTrvTypeAncien<TypeDomaineProfessionnel, TypeNetDomaineProfessionnelTrvAvant2000,
                                 &TypeInfo_TypeNetDomaineProfessionnelTrvAvant2000> {
  MK_CLASSE(TNetDomaineProfessionnelTrvAvant2000);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetDomaineProfessionnelTrvAvant2000& ANet, TypeDomaineProfessionnel& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetDomaineProfessionnelVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeDomaineProfessionnel, TypeNetDomaineProfessionnelVLMAvant11_0_0,
                                 &TypeInfo_TypeNetDomaineProfessionnelVLMAvant11_0_0> {
  MK_CLASSE(TNetDomaineProfessionnelVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetDomaineProfessionnelVLMAvant11_0_0& ANet, TypeDomaineProfessionnel& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurDomaineProfessionnel {
 public:
  // Stored from 20.0.0.0 in the integrated base, 16.0.0.0 in the timetable
  // product, 10.0.0.0 in the grades product, in every version of the
  // others; the grades product below 11, and any product below 20, read
  // their older records.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
