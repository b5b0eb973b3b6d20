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
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/structure/TableTrv_MEF.h"

class TNetBase;

// The translator that redirects the idents of dropped duplicate modules.
inline constexpr char16_t cNetMEFTranslateurClePrimaire[] = u"MEFVlmAvant12_GestionClePrimaire";

// Current record, 41 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetMEF(CHAMP)                                \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)             \
  CHAMP(Chaine, Matricule, &TypeInfo_String, Ecriture)             \
  CHAMP(Chaine, Code, &TypeInfo_String, Ecriture)                  \
  CHAMP(Chaine, Code2, &TypeInfo_String, Ecriture)                 \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Ecriture)               \
  CHAMP(Chaine, LibelleLong, &TypeInfo_String, Ecriture)           \
  CHAMP(uint32_t, IdentNiveau, &TypeInfo_Cardinal, Main)           \
  CHAMP(uint32_t, IdentMEFGEP, &TypeInfo_Cardinal, Main)           \
  CHAMP(uint32_t, EffectifParClasse, &TypeInfo_Cardinal, Ecriture) \
  CHAMP(uint32_t, EffectifMEF, &TypeInfo_Cardinal, Ecriture)       \
  CHAMP(Boolean, CreationManuelle, &TypeInfo_Boolean, Ecriture)
MK_ENREGISTREMENT_STOCKE(TypeNetMEF, 41);

// Timetable product below 20, 167 bytes.
#define MK_CHAMPS_TypeNetMEFQELAvant2000(CHAMP)                              \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                          \
  CHAMP(TypeChaineCourte11, Matricule, &TypeInfo_TypeChaineCourte11, Main)   \
  CHAMP(TypeChaineCourte6, Code, &TypeInfo_TypeChaineCourte6, Main)          \
  CHAMP(TypeChaineCourte5, Code2, &TypeInfo_TypeChaineCourte5, Main)         \
  CHAMP(TypeChaineCourte6, Libelle, &TypeInfo_TypeChaineCourte6, Main)       \
  CHAMP(TypeChaineCourte40, LibelleLong, &TypeInfo_TypeChaineCourte40, Main) \
  CHAMP(uint32_t, IdentNiveau, &TypeInfo_Cardinal, Main)                     \
  CHAMP(uint32_t, IdentMEFGEP, &TypeInfo_Cardinal, Main)                     \
  CHAMP(uint32_t, EffectifParClasse, &TypeInfo_Cardinal, Copie)              \
  CHAMP(uint32_t, EffectifMEF, &TypeInfo_Cardinal, Copie)                    \
  CHAMP(Boolean, CreationManuelle, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetMEFQELAvant2000, 167);
// Grades product 11, 138 bytes.
#define MK_CHAMPS_TypeNetMEFVLMAvant12_0_0(CHAMP)                            \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                          \
  CHAMP(TypeChaineCourte6, Code, &TypeInfo_TypeChaineCourte6, Main)          \
  CHAMP(TypeChaineCourte6, Code2, &TypeInfo_TypeChaineCourte6, Main)         \
  CHAMP(TypeChaineCourte40, LibelleLong, &TypeInfo_TypeChaineCourte40, Main) \
  CHAMP(TypeChaineCourte11, Matricule, &TypeInfo_TypeChaineCourte11, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetMEFVLMAvant12_0_0, 138);
// Grades product from 10.0.1 to 11, 72 bytes: single-byte strings of
// capacity 6, 6, 40 and 12 (a length byte then the characters).
#define MK_CHAMPS_TypeNetMEFVLMAvant11_0_0(CHAMP)       \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)     \
  CHAMP(uint8_t[7], Code, &TypeInfo_Octets7, Main)      \
  CHAMP(uint8_t[7], Code2, &TypeInfo_Octets7, Main)     \
  CHAMP(uint8_t[41], Libelle, &TypeInfo_Octets41, Main) \
  CHAMP(uint8_t[13], Matricule, &TypeInfo_Octets13, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetMEFVLMAvant11_0_0, 72);
// Grades product below 10.0.1, 60 bytes: the label is a single-byte string
// in a 42-byte field.
#define MK_CHAMPS_TypeNetMEFVLMAvant10_0_1(CHAMP)   \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie) \
  CHAMP(uint8_t[7], Code, &TypeInfo_Octets7, Main)  \
  CHAMP(uint8_t[7], Code2, &TypeInfo_Octets7, Main) \
  CHAMP(uint8_t[42], Libelle, &TypeInfo_Octets42, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetMEFVLMAvant10_0_1, 60);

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
