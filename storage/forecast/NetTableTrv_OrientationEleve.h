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
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/forecast/TableTrv_OrientationEleve.h"

class TNetBase;

// Current record, 39 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetOrientationEleve(CHAMP)                                          \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)                                    \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)                                   \
  CHAMP(TypeGenreOrientation, GenreOrientation, &TypeInfo_TypeGenreOrientation, Ecriture) \
  CHAMP(uint32_t, Ordre, &TypeInfo_Cardinal, Ecriture)                                    \
  CHAMP(uint32_t, IdentOrientation, &TypeInfo_Cardinal, Main)                             \
  CHAMP(uint32_t, IdentSpecialite, &TypeInfo_Cardinal, Main)                              \
  CHAMP(uint32_t, IdentEtablissement, &TypeInfo_Cardinal, Main)                           \
  CHAMP(uint32_t, IdentOption, &TypeInfo_Cardinal, Main)                                  \
  CHAMP(Chaine, Commentaire, &TypeInfo_String, Ecriture)                                  \
  CHAMP(uint32_t, IdentZone, &TypeInfo_Cardinal, Main)                                    \
  CHAMP(TypeAvisOrientation, AvisConseil, &TypeInfo_TypeAvisOrientation, Ecriture)        \
  CHAMP(TypeOrigineSaisieOrientation, OrigineSaisie, &TypeInfo_TypeOrigineSaisieOrientation, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetOrientationEleve, 39);

// The grades product 11 to below 20 (both forms alike), 39 bytes.
#define MK_CHAMPS_TypeNetOrientationEleveVlmAvantTarvik(CHAMP)                        \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                    \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)                               \
  CHAMP(TypeGenreOrientation, GenreOrientation, &TypeInfo_TypeGenreOrientation, Main) \
  CHAMP(uint32_t, Ordre, &TypeInfo_Cardinal, Main)                                    \
  CHAMP(uint32_t, IdentOrientation, &TypeInfo_Cardinal, Main)                         \
  CHAMP(uint32_t, IdentSpecialite, &TypeInfo_Cardinal, Main)                          \
  CHAMP(uint32_t, IdentEtablissement, &TypeInfo_Cardinal, Main)                       \
  CHAMP(uint32_t, IdentOption, &TypeInfo_Cardinal, Main)                              \
  CHAMP(uint32_t, IdentCommentaireOrientation, &TypeInfo_Cardinal, Main)              \
  CHAMP(uint32_t, IdentZone, &TypeInfo_Cardinal, Main)                                \
  CHAMP(TypeAvisOrientation, AvisConseil, &TypeInfo_TypeAvisOrientation, Main)        \
  CHAMP(TypeOrigineSaisieOrientation, OrigineSaisie, &TypeInfo_TypeOrigineSaisieOrientation, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetOrientationEleveVlmAvantTarvik, 39);
using TypeNetOrientationEleveVLMAvant12_0_0 = TypeNetOrientationEleveVlmAvantTarvik;
// The grades product below 11, an aligned record of 48 bytes read raw.
#define MK_CHAMPS_TypeNetOrientationEleveVLMAvant11_0_0(CHAMP)                                         \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                                     \
  CHAMP(Boolean, SuppressionClient, &TypeInfo_Boolean, Main) /* deleted in the teacher's grade book */ \
  CHAMP(uint8_t[3], Bourrage1, &TypeInfo_Octets3, Aucune)                                              \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)                                                \
  CHAMP(TypeGenreOrientation, GenreOrientation, &TypeInfo_TypeGenreOrientation, Main)                  \
  CHAMP(uint8_t[3], Bourrage2, &TypeInfo_Octets3, Aucune)                                              \
  CHAMP(uint32_t, Ordre, &TypeInfo_Cardinal, Main)                                                     \
  CHAMP(uint32_t, IdentOrientation, &TypeInfo_Cardinal, Main)                                          \
  CHAMP(uint32_t, IdentSpecialite, &TypeInfo_Cardinal, Main)                                           \
  CHAMP(uint32_t, IdentEtablissement, &TypeInfo_Cardinal, Main)                                        \
  CHAMP(uint32_t, IdentOption, &TypeInfo_Cardinal, Main)                                               \
  CHAMP(uint32_t, IdentCommentaireOrientation, &TypeInfo_Cardinal, Main)                               \
  CHAMP(uint32_t, IdentZone, &TypeInfo_Cardinal, Main)                                                 \
  CHAMP(TypeAvisOrientation, AvisConseil, &TypeInfo_TypeAvisOrientation, Main)                         \
  CHAMP(TypeOrigineSaisieOrientation, OrigineSaisie, &TypeInfo_TypeOrigineSaisieOrientation, Main)     \
  CHAMP(uint8_t[2], Bourrage3, &TypeInfo_Octets2, Aucune)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetOrientationEleveVLMAvant11_0_0, 48);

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
  bool LitArticleParArticle() const override { return true; }
  void ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero, IPtr<IResultat>& AErreur, void* AArticle) override;
};

class TInstanciateurOrientationEleve {
 public:
  // ORIENTATIONELEVE, file ".ORE", stored from 20.0.0.0 in the integrated
  // base and the timetable product, in every version of the others.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
