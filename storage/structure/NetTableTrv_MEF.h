#pragma once
// Stored form of the training modules (MEF, file ".MEF"). The current record
// is written field by field and refers to the level and the administrative
// module by ident. The grades product below 12 kept three older records
// (single-byte strings below 11): their modules carry no label nor counts,
// and a module that repeats the codes of one read before it is dropped, its
// ident redirected to the first one through the translator
// "MEFVlmAvant12_GestionClePrimaire" (the old readers of the links to
// modules translate through it).
// Layouts and examples: storage/structure/format-mef-modalites.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/structure/TableTrv_MEF.h"

class TNetBase;

// The translator that redirects the idents of dropped duplicate modules.
inline constexpr char16_t cNetMEFTranslateurClePrimaire[] = u"MEFVlmAvant12_GestionClePrimaire";

// Current record, 41 bytes as stored (each text counts 4).
struct TypeNetMEF {
  uint32_t Ident;
  Chaine Matricule;
  Chaine Code;
  Chaine Code2;
  Chaine Libelle;
  Chaine LibelleLong;
  uint32_t IdentNiveau;
  uint32_t IdentMEFGEP;
  uint32_t EffectifParClasse;
  uint32_t EffectifMEF;
  Boolean CreationManuelle;
};
MK_TYPEINFO_RECORD(TypeNetMEF, MK_CHAMP(TypeNetMEF, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMEF, Matricule, &TypeInfo_String), MK_CHAMP(TypeNetMEF, Code, &TypeInfo_String),
                   MK_CHAMP(TypeNetMEF, Code2, &TypeInfo_String), MK_CHAMP(TypeNetMEF, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeNetMEF, LibelleLong, &TypeInfo_String),
                   MK_CHAMP(TypeNetMEF, IdentNiveau, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMEF, IdentMEFGEP, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMEF, EffectifParClasse, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMEF, EffectifMEF, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMEF, CreationManuelle, &TypeInfo_Boolean));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetMEF) == 41);

#pragma pack(push, 1)
// Timetable product below 20, 167 bytes.
struct TypeNetMEFQELAvant2000 {
  uint32_t Ident;
  TypeChaineCourte11 Matricule;
  TypeChaineCourte6 Code;
  TypeChaineCourte5 Code2;
  TypeChaineCourte6 Libelle;
  TypeChaineCourte40 LibelleLong;
  uint32_t IdentNiveau;
  uint32_t IdentMEFGEP;
  uint32_t EffectifParClasse;
  uint32_t EffectifMEF;
  Boolean CreationManuelle;
};
// Grades product 11, 138 bytes.
struct TypeNetMEFVLMAvant12_0_0 {
  uint32_t Ident;
  TypeChaineCourte6 Code;
  TypeChaineCourte6 Code2;
  TypeChaineCourte40 LibelleLong;
  TypeChaineCourte11 Matricule;
};
// Grades product from 10.0.1 to 11, 72 bytes: single-byte strings of
// capacity 6, 6, 40 and 12 (a length byte then the characters).
struct TypeNetMEFVLMAvant11_0_0 {
  uint32_t Ident;
  uint8_t Code[7];
  uint8_t Code2[7];
  uint8_t Libelle[41];
  uint8_t Matricule[13];
};
// Grades product below 10.0.1, 60 bytes: the label is a single-byte string
// in a 42-byte field.
struct TypeNetMEFVLMAvant10_0_1 {
  uint32_t Ident;
  uint8_t Code[7];
  uint8_t Code2[7];
  uint8_t Libelle[42];
};
#pragma pack(pop)
static_assert(sizeof(TypeNetMEFQELAvant2000) == 167 && offsetof(TypeNetMEFQELAvant2000, Code) == 28 &&
              offsetof(TypeNetMEFQELAvant2000, LibelleLong) == 68 &&
              offsetof(TypeNetMEFQELAvant2000, IdentNiveau) == 150 &&
              offsetof(TypeNetMEFQELAvant2000, CreationManuelle) == 166);
static_assert(sizeof(TypeNetMEFVLMAvant12_0_0) == 138 && offsetof(TypeNetMEFVLMAvant12_0_0, LibelleLong) == 32 &&
              offsetof(TypeNetMEFVLMAvant12_0_0, Matricule) == 114);
static_assert(sizeof(TypeNetMEFVLMAvant11_0_0) == 72 && offsetof(TypeNetMEFVLMAvant11_0_0, Matricule) == 59);
static_assert(sizeof(TypeNetMEFVLMAvant10_0_1) == 60 && offsetof(TypeNetMEFVLMAvant10_0_1, Libelle) == 18);

MK_TYPEINFO_RECORD(TypeNetMEFQELAvant2000, MK_CHAMP(TypeNetMEFQELAvant2000, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMEFQELAvant2000, Matricule, &TypeInfo_TypeChaineCourte11),
                   MK_CHAMP(TypeNetMEFQELAvant2000, Code, &TypeInfo_TypeChaineCourte6),
                   MK_CHAMP(TypeNetMEFQELAvant2000, Code2, &TypeInfo_TypeChaineCourte5),
                   MK_CHAMP(TypeNetMEFQELAvant2000, Libelle, &TypeInfo_TypeChaineCourte6),
                   MK_CHAMP(TypeNetMEFQELAvant2000, LibelleLong, &TypeInfo_TypeChaineCourte40),
                   MK_CHAMP(TypeNetMEFQELAvant2000, IdentNiveau, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMEFQELAvant2000, IdentMEFGEP, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMEFQELAvant2000, EffectifParClasse, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMEFQELAvant2000, EffectifMEF, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMEFQELAvant2000, CreationManuelle, &TypeInfo_Boolean));
MK_TYPEINFO_RECORD(TypeNetMEFVLMAvant12_0_0, MK_CHAMP(TypeNetMEFVLMAvant12_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMEFVLMAvant12_0_0, Code, &TypeInfo_TypeChaineCourte6),
                   MK_CHAMP(TypeNetMEFVLMAvant12_0_0, Code2, &TypeInfo_TypeChaineCourte6),
                   MK_CHAMP(TypeNetMEFVLMAvant12_0_0, LibelleLong, &TypeInfo_TypeChaineCourte40),
                   MK_CHAMP(TypeNetMEFVLMAvant12_0_0, Matricule, &TypeInfo_TypeChaineCourte11));
MK_TYPEINFO_RECORD(TypeNetMEFVLMAvant11_0_0, MK_CHAMP(TypeNetMEFVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMEFVLMAvant11_0_0, Code, &TypeInfo_Octets7),
                   MK_CHAMP(TypeNetMEFVLMAvant11_0_0, Code2, &TypeInfo_Octets7),
                   MK_CHAMP(TypeNetMEFVLMAvant11_0_0, Libelle, &TypeInfo_Octets41),
                   MK_CHAMP(TypeNetMEFVLMAvant11_0_0, Matricule, &TypeInfo_Octets13));
MK_TYPEINFO_RECORD(TypeNetMEFVLMAvant10_0_1, MK_CHAMP(TypeNetMEFVLMAvant10_0_1, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMEFVLMAvant10_0_1, Code, &TypeInfo_Octets7),
                   MK_CHAMP(TypeNetMEFVLMAvant10_0_1, Code2, &TypeInfo_Octets7),
                   MK_CHAMP(TypeNetMEFVLMAvant10_0_1, Libelle, &TypeInfo_Octets42));

// The level and the administrative module are optional references, by
// ident (0 for none; an unknown ident is a conversion error and reads 0).
class TNetMEF : public TNetXiTrvType<TypeMEF, TypeNetMEF, &TypeInfo_TypeNetMEF> {
  MK_CLASSE(TNetMEF);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetMEF& ANet, TypeMEF& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeMEF& AArticle, TypeNetMEF& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
};

// The current record of a grades base from 12 to 19: its class counts are
// not kept (EffectifMEF reads 0). Never written: writing raises the
// abstract-operation error.
class TNetMEFVLMAvant2000 : public TNetXiTrvType<TypeMEF, TypeNetMEF, &TypeInfo_TypeNetMEF> {
  MK_CLASSE(TNetMEFVLMAvant2000);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetMEF& ANet, TypeMEF& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeMEF& AArticle, TypeNetMEF& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
  void ArticleVersStocke(const void*, void*, IPtr<IResultat>&, uint32_t, uint8_t) override;
};

class TNetMEFQELAvant2000
    : public TNetXiTrvTypeAncien<TypeMEF, TypeNetMEFQELAvant2000, &TypeInfo_TypeNetMEFQELAvant2000> {
  MK_CLASSE(TNetMEFQELAvant2000);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetMEFQELAvant2000& ANet, TypeMEF& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// The three older grades records: a duplicate of codes is dropped (see
// above).
class TNetMEFVLMAvant12_0_0
    : public TNetXiTrvTypeAncien<TypeMEF, TypeNetMEFVLMAvant12_0_0, &TypeInfo_TypeNetMEFVLMAvant12_0_0> {
  MK_CLASSE(TNetMEFVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetMEFVLMAvant12_0_0& ANet, TypeMEF& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// A deletion command converts nothing.
class TNetMEFVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeMEF, TypeNetMEFVLMAvant11_0_0, &TypeInfo_TypeNetMEFVLMAvant11_0_0> {
  MK_CLASSE(TNetMEFVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetMEFVLMAvant11_0_0& ANet, TypeMEF& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetMEFVLMAvant10_0_1
    : public TNetXiTrvTypeAncien<TypeMEF, TypeNetMEFVLMAvant10_0_1, &TypeInfo_TypeNetMEFVLMAvant10_0_1> {
  MK_CLASSE(TNetMEFVLMAvant10_0_1);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetMEFVLMAvant10_0_1& ANet, TypeMEF& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TInstanciateurMEF {
 public:
  // MEF, file ".MEF", stored from 20.0.0.0 in the integrated base only (the
  // other products' records are read from their older files). A grades base
  // below 12 also gets the translator of dropped duplicates.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
