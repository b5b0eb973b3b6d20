#pragma once
// Stored form of the countries (PAYS, file ".PAY"). The current record is
// written field by field; bases below 20 kept a record of short strings,
// and the grades product below 11 one of single-byte strings, read only.
// Layouts and examples: storage/structure/format-pays-villes.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/Type_ChaineCourte3.h"
#include "tables/structure/TableTrv_Pays.h"

class TNetBase;

// Current record, 16 bytes as stored (each text counts 4).
struct TypeNetPays {
  uint32_t Ident;
  Chaine Code;
  Chaine Nom;
  Chaine Nationalite;
};
MK_TYPEINFO_RECORD(TypeNetPays, MK_CHAMP(TypeNetPays, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPays, Code, &TypeInfo_String), MK_CHAMP(TypeNetPays, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeNetPays, Nationalite, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetPays) == 16);

#pragma pack(push, 1)
// Every product below 20 (but the grades product below 11), 136 bytes.
struct TypeNetPaysTrvAvant2000 {
  uint32_t Ident;
  TypeChaineCourte3 Code;
  TypeChaineCourte30 Nom;
  TypeChaineCourte30 Nationalite;
};
// Grades product below 11 (read raw), 72 bytes; its fields need no
// alignment, so the packed layout is the aligned one.
struct TypeNetPaysVLMAvant11_0_0 {
  uint32_t Ident;
  TypeChaineCourte3Ansi Code;
  TypeChaineCourte30Ansi Nom;
  TypeChaineCourte32Ansi Nationalite;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetPaysTrvAvant2000) == 136 && offsetof(TypeNetPaysTrvAvant2000, Nom) == 12 &&
              offsetof(TypeNetPaysTrvAvant2000, Nationalite) == 74);
static_assert(sizeof(TypeNetPaysVLMAvant11_0_0) == 72 && offsetof(TypeNetPaysVLMAvant11_0_0, Code) == 4 &&
              offsetof(TypeNetPaysVLMAvant11_0_0, Nom) == 8 && offsetof(TypeNetPaysVLMAvant11_0_0, Nationalite) == 39);
MK_TYPEINFO_RECORD(TypeNetPaysTrvAvant2000, MK_CHAMP(TypeNetPaysTrvAvant2000, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPaysTrvAvant2000, Code, &TypeInfo_TypeChaineCourte3),
                   MK_CHAMP(TypeNetPaysTrvAvant2000, Nom, &TypeInfo_TypeChaineCourte30),
                   MK_CHAMP(TypeNetPaysTrvAvant2000, Nationalite, &TypeInfo_TypeChaineCourte30));
MK_TYPEINFO_RECORD(TypeNetPaysVLMAvant11_0_0, MK_CHAMP(TypeNetPaysVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPaysVLMAvant11_0_0, Code, &TypeInfo_TypeChaineCourte3Ansi),
                   MK_CHAMP(TypeNetPaysVLMAvant11_0_0, Nom, &TypeInfo_TypeChaineCourte30Ansi),
                   MK_CHAMP(TypeNetPaysVLMAvant11_0_0, Nationalite, &TypeInfo_TypeChaineCourte32Ansi));

class TNetPays : public TNetXiTrvType<TypePays, TypeNetPays, &TypeInfo_TypeNetPays> {
  MK_CLASSE(TNetPays);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetPays& ANet, TypePays& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypePays& AArticle, TypeNetPays& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
};

class TNetPaysTrvAvant2000
    : public TNetXiTrvTypeAncien<TypePays, TypeNetPaysTrvAvant2000, &TypeInfo_TypeNetPaysTrvAvant2000> {
  MK_CLASSE(TNetPaysTrvAvant2000);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetPaysTrvAvant2000& ANet, TypePays& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetPaysVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypePays, TypeNetPaysVLMAvant11_0_0, &TypeInfo_TypeNetPaysVLMAvant11_0_0> {
  MK_CLASSE(TNetPaysVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetPaysVLMAvant11_0_0& ANet, TypePays& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TInstanciateurPays {
 public:
  // PAYS, stored from 20.0.0.0 in the integrated base and in every version
  // of the other products: the grades product below 11 reads the
  // single-byte record, any product below 20 the short-string one.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
