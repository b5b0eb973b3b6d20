#pragma once
// Stored form of the generic families (FAMILLEGENERIQUE, file ".FGN"): a
// teacher's lists of labels by kind. The current record is written field by
// field; the grades product below 20 kept records with short strings, read
// only, and in a teacher's grade-book base below 11 a family deleted in the
// grade book is recorded among the deleted articles and still loaded. A
// deletion command carries no data. Layouts: storage/structure/format-familles.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/structure/TableTrv_FamilleGenerique.h"

class TNetBase;

// The single-byte short string of capacity 53 (54 bytes).
using TypeNetFamilleGeneriqueChaineCourte53Ansi = TypeChaineCourteNAnsi<53>;
static_assert(sizeof(TypeNetFamilleGeneriqueChaineCourte53Ansi) == 54);
inline constexpr TChampTypeInfo TypeNetFamilleGeneriqueChaineCourte53Ansi_ChampsTypeInfo[] = {
    MK_CHAMP(TypeNetFamilleGeneriqueChaineCourte53Ansi, FLongueur, &TypeInfo_Byte),
    MK_CHAMP(TypeNetFamilleGeneriqueChaineCourte53Ansi, FCaracteres,
             &TypeInfo_CaracteresAnsi53)};
inline constexpr TTypeInfo TypeInfo_TypeNetFamilleGeneriqueChaineCourte53Ansi =
    TypeInfoRecord<TypeNetFamilleGeneriqueChaineCourte53Ansi>(
        u"TypeChaineCourte53Ansi", TypeNetFamilleGeneriqueChaineCourte53Ansi_ChampsTypeInfo);

// Current record, 13 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetFamilleGenerique(CHAMP)                              \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)                        \
  CHAMP(uint8_t, Genre, &TypeInfo_Byte, Main) /* TypeGenreFamilleGenerique */ \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Ecriture)                          \
  CHAMP(uint32_t, IdentProfesseur, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetFamilleGenerique, 13);

// Grades product below 20 (from 11), 111 bytes.
#define MK_CHAMPS_TypeNetFamilleGeneriqueVLMAvantTarvik(CHAMP)                \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                            \
  CHAMP(uint8_t, Genre, &TypeInfo_Byte, Main) /* TypeGenreFamilleGenerique */ \
  CHAMP(TypeChaineCourte50, Libelle, &TypeInfo_TypeChaineCourte50, Main)      \
  CHAMP(uint32_t, IdentProfesseur, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetFamilleGeneriqueVLMAvantTarvik, 111);
// Grades product below 11 (read raw), 64 bytes, aligned.
#define MK_CHAMPS_TypeNetFamilleGeneriqueVLMAvant11_0_0(CHAMP)                                                         \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                                                     \
  CHAMP(Boolean, SuppressionClient, &TypeInfo_Boolean, Main)                                                           \
  CHAMP(uint8_t, Genre, &TypeInfo_Byte, Main) /* TypeGenreFamilleGenerique */                                          \
  CHAMP(TypeNetFamilleGeneriqueChaineCourte53Ansi, Libelle, &TypeInfo_TypeNetFamilleGeneriqueChaineCourte53Ansi, Main) \
  CHAMP(uint32_t, IdentProfesseur, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetFamilleGeneriqueVLMAvant11_0_0, 64);

// References: the teacher optional. An unknown stored kind is read as the
// first kind and reported.
class TNetFamilleGenerique
    : public TNetXiTrvType<TypeFamilleGenerique, TypeNetFamilleGenerique, &TypeInfo_TypeNetFamilleGenerique> {
  MK_CLASSE(TNetFamilleGenerique);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetFamilleGenerique& ANet, TypeFamilleGenerique& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeFamilleGenerique& AArticle, TypeNetFamilleGenerique& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetFamilleGeneriqueVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeFamilleGenerique, TypeNetFamilleGeneriqueVLMAvantTarvik,
                                 &TypeInfo_TypeNetFamilleGeneriqueVLMAvantTarvik> {
  MK_CLASSE(TNetFamilleGeneriqueVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetFamilleGeneriqueVLMAvantTarvik& ANet, TypeFamilleGenerique& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetFamilleGeneriqueVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeFamilleGenerique, TypeNetFamilleGeneriqueVLMAvant11_0_0,
                                 &TypeInfo_TypeNetFamilleGeneriqueVLMAvant11_0_0> {
  MK_CLASSE(TNetFamilleGeneriqueVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetFamilleGeneriqueVLMAvant11_0_0& ANet, TypeFamilleGenerique& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  // Grade-book deletions (see the unit's comment).
  bool LitArticleParArticle() const override { return true; }
  void ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero, IPtr<IResultat>& AErreur,
                           void* AArticle) override;
};

class TInstanciateurFamilleGenerique {
 public:
  // FAMILLEGENERIQUE, stored from 20.0.0.0 in the integrated base and in the
  // timetable product, in every version of the grades product (older
  // records below 20).
  static TNetXi* Instancier(TNetBase* ANetBase);
};
