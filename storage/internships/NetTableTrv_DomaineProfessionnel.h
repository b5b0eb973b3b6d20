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
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/internships/TableTrv_DomaineProfessionnel.h"

class TNetBase;

// Current record, 8 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetDomaineProfessionnel(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)  \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetDomaineProfessionnel, 8);

// The single-byte short string of capacity 47 of the grades product below
// 11 (48 bytes), read as text only.
inline constexpr TChampTypeInfo TypeNetDomaineProfessionnelVLMAvant11_0_0_Libelle_ChampsTypeInfo[] = {
    MK_CHAMP(TypeChaineCourteNAnsi<47>, FLongueur, &TypeInfo_Byte),
    MK_CHAMP(TypeChaineCourteNAnsi<47>, FCaracteres,
             &TypeInfo_CaracteresAnsi47)};
inline constexpr TTypeInfo TypeInfo_TypeNetDomaineProfessionnelVLMAvant11_0_0_Libelle =
    TypeInfoRecord<TypeChaineCourteNAnsi<47>>(u"TypeChaineCourte47Ansi",
                                              TypeNetDomaineProfessionnelVLMAvant11_0_0_Libelle_ChampsTypeInfo);

// Every product below 20, 96 bytes.
#define MK_CHAMPS_TypeNetDomaineProfessionnelTrvAvant2000(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)              \
  CHAMP(TypeChaineCourte45, Libelle, &TypeInfo_TypeChaineCourte45, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetDomaineProfessionnelTrvAvant2000, 96);
// Grades product below 11, 52 bytes.
#define MK_CHAMPS_TypeNetDomaineProfessionnelVLMAvant11_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                \
  CHAMP(TypeChaineCourteNAnsi<47>, Libelle, &TypeInfo_TypeNetDomaineProfessionnelVLMAvant11_0_0_Libelle, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetDomaineProfessionnelVLMAvant11_0_0, 52);

class TNetDomaineProfessionnel : public TNetXiTrvCopie<TypeDomaineProfessionnel, TypeNetDomaineProfessionnel,
                                                       &TypeInfo_TypeNetDomaineProfessionnel> {
  MK_CLASSE(TNetDomaineProfessionnel);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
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
    : public TNetXiTrvCopieAncien<TypeDomaineProfessionnel, TypeNetDomaineProfessionnelVLMAvant11_0_0,
                                  &TypeInfo_TypeNetDomaineProfessionnelVLMAvant11_0_0> {
  MK_CLASSE(TNetDomaineProfessionnelVLMAvant11_0_0);

 public:
  using TNetXiTrvCopieAncien::TNetXiTrvCopieAncien;
};

class TInstanciateurDomaineProfessionnel {
 public:
  // Stored from 20.0.0.0 in the integrated base, 16.0.0.0 in the timetable
  // product, 10.0.0.0 in the grades product, in every version of the
  // others; the grades product below 11, and any product below 20, read
  // their older records.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
