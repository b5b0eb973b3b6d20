#pragma once
// Stored form of the daily count of canteen meals (CONTROLEDEMIPENSION, file
// ".CDP"): a packed record of 70 bytes whose lock flags and six counters are
// pairs indexed by the kind of meal (midday, evening); the grades product
// below 11 kept the aligned in-memory layout, 80 bytes (read only). Every
// field is copied.
// Layouts and examples: storage/forecast/format-conseils-avis-communications.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "platform/DateHeure.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/school-life/TableTrv_ControleDemiPension.h"

class TNetBase;

#pragma pack(push, 1)
struct TypeNetControleDemiPension {
  uint32_t Ident;
  TDateTime Date;
  TDateTime Heure;
  TypeTableauBooleanGenreRepasEleve Verrouille;
  TypeTableauCardinalGenreRepasEleve NombreInscrits;
  TypeTableauCardinalGenreRepasEleve NombreAbsentsPrevus;
  TypeTableauCardinalGenreRepasEleve NombreRepasAPreparer;
  TypeTableauCardinalGenreRepasEleve NombreRepasAPreparerSup;
  TypeTableauCardinalGenreRepasEleve NombreRepasServis;
  TypeTableauCardinalGenreRepasEleve NombreRepasServisSup;
};
// Grades product below 11 (read raw), 80 bytes with the padding of its
// aligned layout.
struct TypeNetControleDemiPensionVLMAvant11_0_0 {
  uint32_t Ident;
  uint8_t Bourrage1[4];
  TDateTime Date;
  TDateTime Heure;
  TypeTableauBooleanGenreRepasEleve Verrouille;
  uint8_t Bourrage2[2];
  TypeTableauCardinalGenreRepasEleve NombreInscrits;
  TypeTableauCardinalGenreRepasEleve NombreAbsentsPrevus;
  TypeTableauCardinalGenreRepasEleve NombreRepasAPreparer;
  TypeTableauCardinalGenreRepasEleve NombreRepasAPreparerSup;
  TypeTableauCardinalGenreRepasEleve NombreRepasServis;
  TypeTableauCardinalGenreRepasEleve NombreRepasServisSup;
  uint8_t Bourrage3[4];
};
#pragma pack(pop)
static_assert(sizeof(TypeNetControleDemiPension) == 70 && offsetof(TypeNetControleDemiPension, Verrouille) == 20 &&
              offsetof(TypeNetControleDemiPension, NombreInscrits) == 22 &&
              offsetof(TypeNetControleDemiPension, NombreRepasServisSup) == 62);
static_assert(sizeof(TypeNetControleDemiPensionVLMAvant11_0_0) == 80 &&
              offsetof(TypeNetControleDemiPensionVLMAvant11_0_0, Date) == 8 &&
              offsetof(TypeNetControleDemiPensionVLMAvant11_0_0, Verrouille) == 24 &&
              offsetof(TypeNetControleDemiPensionVLMAvant11_0_0, NombreInscrits) == 28 &&
              offsetof(TypeNetControleDemiPensionVLMAvant11_0_0, NombreRepasServisSup) == 68);
MK_TYPEINFO_RECORD(
    TypeNetControleDemiPension, MK_CHAMP(TypeNetControleDemiPension, Ident, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetControleDemiPension, Date, &TypeInfo_TDateTime),
    MK_CHAMP(TypeNetControleDemiPension, Heure, &TypeInfo_TDateTime),
    MK_CHAMP(TypeNetControleDemiPension, Verrouille, &TypeInfo_TypeTableauBooleanGenreRepasEleve),
    MK_CHAMP(TypeNetControleDemiPension, NombreInscrits, &TypeInfo_TypeTableauCardinalGenreRepasEleve),
    MK_CHAMP(TypeNetControleDemiPension, NombreAbsentsPrevus, &TypeInfo_TypeTableauCardinalGenreRepasEleve),
    MK_CHAMP(TypeNetControleDemiPension, NombreRepasAPreparer, &TypeInfo_TypeTableauCardinalGenreRepasEleve),
    MK_CHAMP(TypeNetControleDemiPension, NombreRepasAPreparerSup, &TypeInfo_TypeTableauCardinalGenreRepasEleve),
    MK_CHAMP(TypeNetControleDemiPension, NombreRepasServis, &TypeInfo_TypeTableauCardinalGenreRepasEleve),
    MK_CHAMP(TypeNetControleDemiPension, NombreRepasServisSup, &TypeInfo_TypeTableauCardinalGenreRepasEleve));
MK_TYPEINFO_RECORD(
    TypeNetControleDemiPensionVLMAvant11_0_0,
    MK_CHAMP(TypeNetControleDemiPensionVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetControleDemiPensionVLMAvant11_0_0, Bourrage1, &TypeInfo_Octets4),
    MK_CHAMP(TypeNetControleDemiPensionVLMAvant11_0_0, Date, &TypeInfo_TDateTime),
    MK_CHAMP(TypeNetControleDemiPensionVLMAvant11_0_0, Heure, &TypeInfo_TDateTime),
    MK_CHAMP(TypeNetControleDemiPensionVLMAvant11_0_0, Verrouille, &TypeInfo_TypeTableauBooleanGenreRepasEleve),
    MK_CHAMP(TypeNetControleDemiPensionVLMAvant11_0_0, Bourrage2, &TypeInfo_Octets2),
    MK_CHAMP(TypeNetControleDemiPensionVLMAvant11_0_0, NombreInscrits, &TypeInfo_TypeTableauCardinalGenreRepasEleve),
    MK_CHAMP(TypeNetControleDemiPensionVLMAvant11_0_0, NombreAbsentsPrevus,
             &TypeInfo_TypeTableauCardinalGenreRepasEleve),
    MK_CHAMP(TypeNetControleDemiPensionVLMAvant11_0_0, NombreRepasAPreparer,
             &TypeInfo_TypeTableauCardinalGenreRepasEleve),
    MK_CHAMP(TypeNetControleDemiPensionVLMAvant11_0_0, NombreRepasAPreparerSup,
             &TypeInfo_TypeTableauCardinalGenreRepasEleve),
    MK_CHAMP(TypeNetControleDemiPensionVLMAvant11_0_0, NombreRepasServis, &TypeInfo_TypeTableauCardinalGenreRepasEleve),
    MK_CHAMP(TypeNetControleDemiPensionVLMAvant11_0_0, NombreRepasServisSup,
             &TypeInfo_TypeTableauCardinalGenreRepasEleve),
    MK_CHAMP(TypeNetControleDemiPensionVLMAvant11_0_0, Bourrage3, &TypeInfo_Octets4));

class TNetControleDemiPension
    : public TNetXiTrvType<TypeControleDemiPension, TypeNetControleDemiPension, &TypeInfo_TypeNetControleDemiPension> {
  MK_CLASSE(TNetControleDemiPension);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetControleDemiPension& ANet, TypeControleDemiPension& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeControleDemiPension& AArticle, TypeNetControleDemiPension& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TNetControleDemiPensionVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeControleDemiPension, TypeNetControleDemiPensionVLMAvant11_0_0,
                                 &TypeInfo_TypeNetControleDemiPensionVLMAvant11_0_0> {
  MK_CLASSE(TNetControleDemiPensionVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetControleDemiPensionVLMAvant11_0_0& ANet, TypeControleDemiPension& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurControleDemiPension {
 public:
  // Stored from 20.0.0.0 in the integrated base, 16.0.0.0 in the timetable
  // product, 10.0.0.0 in the grades product, in every version of the
  // others; the grades product below 11 reads the older record.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
