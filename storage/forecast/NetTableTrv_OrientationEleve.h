#pragma once
// Stored form of the pupils' orientation rows (ORIENTATIONELEVE, file
// ".ORE"): the pupil (required), the stage and rank, the orientation,
// speciality, establishment, option combination and zone (optional), the
// comment and the council's opinion. Where the row was entered is not kept
// (written as 0, not read). The grades product below 20 kept the comment in
// a table of its own and, below 12, the establishment as an old host
// establishment, replaced through "SuppressionEtablissementAccueilAvantTarvik".
// Layouts and examples: storage/forecast/format-orientation.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/forecast/TableTrv_OrientationEleve.h"

class TNetBase;

// Current record, 39 bytes as stored (the text counts 4).
struct TypeNetOrientationEleve {
  uint32_t Ident;
  uint32_t IdentEleve;
  TypeGenreOrientation GenreOrientation;
  uint32_t Ordre;
  uint32_t IdentOrientation;
  uint32_t IdentSpecialite;
  uint32_t IdentEtablissement;
  uint32_t IdentOption;
  Chaine Commentaire;
  uint32_t IdentZone;
  TypeAvisOrientation AvisConseil;
  TypeOrigineSaisieOrientation OrigineSaisie;
};
MK_TYPEINFO_RECORD(TypeNetOrientationEleve, MK_CHAMP(TypeNetOrientationEleve, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetOrientationEleve, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetOrientationEleve, GenreOrientation, &TypeInfo_TypeGenreOrientation),
                   MK_CHAMP(TypeNetOrientationEleve, Ordre, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetOrientationEleve, IdentOrientation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetOrientationEleve, IdentSpecialite, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetOrientationEleve, IdentEtablissement, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetOrientationEleve, IdentOption, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetOrientationEleve, Commentaire, &TypeInfo_String),
                   MK_CHAMP(TypeNetOrientationEleve, IdentZone, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetOrientationEleve, AvisConseil, &TypeInfo_TypeAvisOrientation),
                   MK_CHAMP(TypeNetOrientationEleve, OrigineSaisie, &TypeInfo_TypeOrigineSaisieOrientation));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetOrientationEleve) == 39);

#pragma pack(push, 1)
// The grades product 11 to below 20 (both forms alike), 39 bytes.
struct TypeNetOrientationEleveVlmAvantTarvik {
  uint32_t Ident;
  uint32_t IdentEleve;
  TypeGenreOrientation GenreOrientation;
  uint32_t Ordre;
  uint32_t IdentOrientation;
  uint32_t IdentSpecialite;
  uint32_t IdentEtablissement;
  uint32_t IdentOption;
  uint32_t IdentCommentaireOrientation;
  uint32_t IdentZone;
  TypeAvisOrientation AvisConseil;
  TypeOrigineSaisieOrientation OrigineSaisie;
};
using TypeNetOrientationEleveVLMAvant12_0_0 = TypeNetOrientationEleveVlmAvantTarvik;
// The grades product below 11, an aligned record of 48 bytes read raw.
struct TypeNetOrientationEleveVLMAvant11_0_0 {
  uint32_t Ident;
  Boolean SuppressionClient;  // deleted in the teacher's grade book
  uint8_t Bourrage1[3];
  uint32_t IdentEleve;
  TypeGenreOrientation GenreOrientation;
  uint8_t Bourrage2[3];
  uint32_t Ordre;
  uint32_t IdentOrientation;
  uint32_t IdentSpecialite;
  uint32_t IdentEtablissement;
  uint32_t IdentOption;
  uint32_t IdentCommentaireOrientation;
  uint32_t IdentZone;
  TypeAvisOrientation AvisConseil;
  TypeOrigineSaisieOrientation OrigineSaisie;
  uint8_t Bourrage3[2];
};
#pragma pack(pop)
static_assert(sizeof(TypeNetOrientationEleveVlmAvantTarvik) == 39 &&
              offsetof(TypeNetOrientationEleveVlmAvantTarvik, IdentCommentaireOrientation) == 29 &&
              offsetof(TypeNetOrientationEleveVlmAvantTarvik, AvisConseil) == 37);
static_assert(sizeof(TypeNetOrientationEleveVLMAvant11_0_0) == 48 &&
              offsetof(TypeNetOrientationEleveVLMAvant11_0_0, IdentEleve) == 8 &&
              offsetof(TypeNetOrientationEleveVLMAvant11_0_0, GenreOrientation) == 12 &&
              offsetof(TypeNetOrientationEleveVLMAvant11_0_0, Ordre) == 16 &&
              offsetof(TypeNetOrientationEleveVLMAvant11_0_0, IdentCommentaireOrientation) == 36 &&
              offsetof(TypeNetOrientationEleveVLMAvant11_0_0, IdentZone) == 40 &&
              offsetof(TypeNetOrientationEleveVLMAvant11_0_0, AvisConseil) == 44 &&
              offsetof(TypeNetOrientationEleveVLMAvant11_0_0, OrigineSaisie) == 45);
MK_TYPEINFO_RECORD(TypeNetOrientationEleveVlmAvantTarvik,
                   MK_CHAMP(TypeNetOrientationEleveVlmAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetOrientationEleveVlmAvantTarvik, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetOrientationEleveVlmAvantTarvik, GenreOrientation, &TypeInfo_TypeGenreOrientation),
                   MK_CHAMP(TypeNetOrientationEleveVlmAvantTarvik, Ordre, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetOrientationEleveVlmAvantTarvik, IdentOrientation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetOrientationEleveVlmAvantTarvik, IdentSpecialite, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetOrientationEleveVlmAvantTarvik, IdentEtablissement, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetOrientationEleveVlmAvantTarvik, IdentOption, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetOrientationEleveVlmAvantTarvik, IdentCommentaireOrientation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetOrientationEleveVlmAvantTarvik, IdentZone, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetOrientationEleveVlmAvantTarvik, AvisConseil, &TypeInfo_TypeAvisOrientation),
                   MK_CHAMP(TypeNetOrientationEleveVlmAvantTarvik, OrigineSaisie,
                            &TypeInfo_TypeOrigineSaisieOrientation));
MK_TYPEINFO_RECORD(TypeNetOrientationEleveVLMAvant11_0_0,
                   MK_CHAMP(TypeNetOrientationEleveVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetOrientationEleveVLMAvant11_0_0, SuppressionClient, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetOrientationEleveVLMAvant11_0_0, Bourrage1,
                            &TypeInfo_Octets3),
                   MK_CHAMP(TypeNetOrientationEleveVLMAvant11_0_0, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetOrientationEleveVLMAvant11_0_0, GenreOrientation, &TypeInfo_TypeGenreOrientation),
                   MK_CHAMP(TypeNetOrientationEleveVLMAvant11_0_0, Bourrage2,
                            &TypeInfo_Octets3),
                   MK_CHAMP(TypeNetOrientationEleveVLMAvant11_0_0, Ordre, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetOrientationEleveVLMAvant11_0_0, IdentOrientation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetOrientationEleveVLMAvant11_0_0, IdentSpecialite, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetOrientationEleveVLMAvant11_0_0, IdentEtablissement, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetOrientationEleveVLMAvant11_0_0, IdentOption, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetOrientationEleveVLMAvant11_0_0, IdentCommentaireOrientation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetOrientationEleveVLMAvant11_0_0, IdentZone, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetOrientationEleveVLMAvant11_0_0, AvisConseil, &TypeInfo_TypeAvisOrientation),
                   MK_CHAMP(TypeNetOrientationEleveVLMAvant11_0_0, OrigineSaisie,
                            &TypeInfo_TypeOrigineSaisieOrientation),
                   MK_CHAMP(TypeNetOrientationEleveVLMAvant11_0_0, Bourrage3,
                            &TypeInfo_Octets2));

// A deletion command converts nothing, either way. A stage or an opinion
// beyond its enumeration is reported and read as the first value.
class TNetOrientationEleve
    : public TNetXiTrvType<TypeOrientationEleve, TypeNetOrientationEleve, &TypeInfo_TypeNetOrientationEleve> {
  MK_CLASSE(TNetOrientationEleve);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetOrientationEleve& ANet, TypeOrientationEleve& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeOrientationEleve& AArticle, TypeNetOrientationEleve& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

// Read only: the comment from the old comments table, the establishment as
// stored.
class TNetOrientationEleveVlmAvantTarvik
    : public TNetXiTrvTypeAncien<TypeOrientationEleve, TypeNetOrientationEleveVlmAvantTarvik,
                                 &TypeInfo_TypeNetOrientationEleveVlmAvantTarvik> {
  MK_CLASSE(TNetOrientationEleveVlmAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetOrientationEleveVlmAvantTarvik& ANet, TypeOrientationEleve& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// As the form below 20, the establishment replaced first (an old host
// establishment the translator does not know gives none, without error).
class TNetOrientationEleveVLMAvant12_0_0 : public TNetOrientationEleveVlmAvantTarvik {
  MK_CLASSE(TNetOrientationEleveVLMAvant12_0_0);

 public:
  using TNetOrientationEleveVlmAvantTarvik::TNetOrientationEleveVlmAvantTarvik;
  void ConvertirDepuisNet(const TypeNetOrientationEleveVlmAvantTarvik& ANet, TypeOrientationEleve& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// As the form of version 11; a deletion command converts nothing. In a
// teacher's grade-book base, a row its grade book deleted is reported to the
// deleted rows of the import once it is created.
class TNetOrientationEleveVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeOrientationEleve, TypeNetOrientationEleveVLMAvant11_0_0,
                                 &TypeInfo_TypeNetOrientationEleveVLMAvant11_0_0> {
  MK_CLASSE(TNetOrientationEleveVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetOrientationEleveVLMAvant11_0_0& ANet, TypeOrientationEleve& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero, IPtr<IResultat>& AErreur, void* AArticle) override;
};

class TInstanciateurOrientationEleve {
 public:
  // ORIENTATIONELEVE, file ".ORE", stored from 20.0.0.0 in the integrated
  // base and the timetable product, in every version of the others.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
