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
struct TypeNetFamilleGenerique {
  uint32_t Ident;
  uint8_t Genre;  // TypeGenreFamilleGenerique
  Chaine Libelle;
  uint32_t IdentProfesseur;
};
MK_TYPEINFO_RECORD(TypeNetFamilleGenerique, MK_CHAMP(TypeNetFamilleGenerique, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetFamilleGenerique, Genre, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetFamilleGenerique, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeNetFamilleGenerique, IdentProfesseur, &TypeInfo_Cardinal));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetFamilleGenerique) == 13);

#pragma pack(push, 1)
// Grades product below 20 (from 11), 111 bytes.
struct TypeNetFamilleGeneriqueVLMAvantTarvik {
  uint32_t Ident;
  uint8_t Genre;  // TypeGenreFamilleGenerique
  TypeChaineCourte50 Libelle;
  uint32_t IdentProfesseur;
};
// Grades product below 11 (read raw), 64 bytes, aligned.
struct TypeNetFamilleGeneriqueVLMAvant11_0_0 {
  uint32_t Ident;
  Boolean SuppressionClient;
  uint8_t Genre;  // TypeGenreFamilleGenerique
  TypeNetFamilleGeneriqueChaineCourte53Ansi Libelle;
  uint32_t IdentProfesseur;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetFamilleGeneriqueVLMAvantTarvik) == 111 &&
              offsetof(TypeNetFamilleGeneriqueVLMAvantTarvik, Libelle) == 5 &&
              offsetof(TypeNetFamilleGeneriqueVLMAvantTarvik, IdentProfesseur) == 107);
static_assert(sizeof(TypeNetFamilleGeneriqueVLMAvant11_0_0) == 64 &&
              offsetof(TypeNetFamilleGeneriqueVLMAvant11_0_0, Genre) == 5 &&
              offsetof(TypeNetFamilleGeneriqueVLMAvant11_0_0, Libelle) == 6 &&
              offsetof(TypeNetFamilleGeneriqueVLMAvant11_0_0, IdentProfesseur) == 60);
MK_TYPEINFO_RECORD(TypeNetFamilleGeneriqueVLMAvantTarvik,
                   MK_CHAMP(TypeNetFamilleGeneriqueVLMAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetFamilleGeneriqueVLMAvantTarvik, Genre, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetFamilleGeneriqueVLMAvantTarvik, Libelle, &TypeInfo_TypeChaineCourte50),
                   MK_CHAMP(TypeNetFamilleGeneriqueVLMAvantTarvik, IdentProfesseur, &TypeInfo_Cardinal));
MK_TYPEINFO_RECORD(TypeNetFamilleGeneriqueVLMAvant11_0_0,
                   MK_CHAMP(TypeNetFamilleGeneriqueVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetFamilleGeneriqueVLMAvant11_0_0, SuppressionClient, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetFamilleGeneriqueVLMAvant11_0_0, Genre, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetFamilleGeneriqueVLMAvant11_0_0, Libelle,
                            &TypeInfo_TypeNetFamilleGeneriqueChaineCourte53Ansi),
                   MK_CHAMP(TypeNetFamilleGeneriqueVLMAvant11_0_0, IdentProfesseur, &TypeInfo_Cardinal));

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
