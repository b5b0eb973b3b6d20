#pragma once
// Stored form of the sub-subjects (SOUSMATIERE, file ".SSM"), each belonging
// to a parent subject, which is required. The current record is written
// field by field; the grades product below 20 kept older records, read
// only; below 11 a record also carries the grade book's "deleted by the
// client" flag. Layouts and examples: storage/structure/format-matieres.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/structure/TableTrv_SousMatiere.h"

class TNetBase;

// Current record, 12 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetSousMatiere(CHAMP)                   \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)           \
  CHAMP(uint32_t, IdentMatiereMere, &TypeInfo_Cardinal, Main) \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetSousMatiere, 12);

#pragma pack(push, 1)
// Grades product from 11 to below 20, 50 bytes.
#define MK_CHAMPS_TypeNetSousMatiereVLMAvantTarvik(CHAMP)     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)           \
  CHAMP(uint32_t, IdentMatiereMere, &TypeInfo_Cardinal, Main) \
  CHAMP(TypeChaineCourte20, Libelle, &TypeInfo_TypeChaineCourte20, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetSousMatiereVLMAvantTarvik, 50);
#pragma pack(pop)
// Grades product below 11 (aligned record read raw, its two last bytes
// only aligning it), 32 bytes.
#define MK_CHAMPS_TypeNetSousMatiereVLMAvant11_0_0(CHAMP)                         \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                               \
  CHAMP(uint32_t, IdentMatiereMere, &TypeInfo_Cardinal, Main)                     \
  CHAMP(TypeChaineCourte20Ansi, Libelle, &TypeInfo_TypeChaineCourte20Ansi, Copie) \
  CHAMP(Boolean, SuppressionClient, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE_BRUT(TypeNetSousMatiereVLMAvant11_0_0, 32);

// The parent subject is required both ways: an ident (or number) 0, or one
// that no subject holds, is a conversion error and leaves 0.
class TNetSousMatiere : public TNetXiTrvType<TypeSousMatiere, TypeNetSousMatiere, &TypeInfo_TypeNetSousMatiere> {
  MK_CLASSE(TNetSousMatiere);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetSousMatiere& ANet, TypeSousMatiere& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeSousMatiere& AArticle, TypeNetSousMatiere& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetSousMatiereVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeSousMatiere, TypeNetSousMatiereVLMAvantTarvik,
                                 &TypeInfo_TypeNetSousMatiereVLMAvantTarvik> {
  MK_CLASSE(TNetSousMatiereVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetSousMatiereVLMAvantTarvik& ANet, TypeSousMatiere& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetSousMatiereVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeSousMatiere, TypeNetSousMatiereVLMAvant11_0_0,
                                 &TypeInfo_TypeNetSousMatiereVLMAvant11_0_0> {
  MK_CLASSE(TNetSousMatiereVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetSousMatiereVLMAvant11_0_0& ANet, TypeSousMatiere& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  // In a teacher's grade-book base, a sub-subject stored as deleted by the
  // client is recorded among the grade book's deleted articles (which keep
  // only those the base of origin knew); other bases ignore the flag.
  bool LitArticleParArticle() const override { return true; }
  void ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero, IPtr<IResultat>& AErreur,
                           void* AArticle) override;
};

class TInstanciateurSousMatiere {
 public:
  // SOUSMATIERE, stored from 20.0.0.0 in the integrated base and the
  // timetable product and in every version of the grades product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
