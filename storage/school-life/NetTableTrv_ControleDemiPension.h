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
#include "storage/common/ChampsStockes.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/school-life/TableTrv_ControleDemiPension.h"

class TNetBase;

#define MK_CHAMPS_TypeNetControleDemiPension(CHAMP)                                                                   \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)                                                                \
  CHAMP(TDateTime, Date, &TypeInfo_TDateTime, Ecriture)                                                               \
  CHAMP(TDateTime, Heure, &TypeInfo_TDateTime, Ecriture)                                                              \
  CHAMP(TypeTableauBooleanGenreRepasEleve, Verrouille, &TypeInfo_TypeTableauBooleanGenreRepasEleve, Main)             \
  CHAMP(TypeTableauCardinalGenreRepasEleve, NombreInscrits, &TypeInfo_TypeTableauCardinalGenreRepasEleve, Main)       \
  CHAMP(TypeTableauCardinalGenreRepasEleve, NombreAbsentsPrevus, &TypeInfo_TypeTableauCardinalGenreRepasEleve, Main)  \
  CHAMP(TypeTableauCardinalGenreRepasEleve, NombreRepasAPreparer, &TypeInfo_TypeTableauCardinalGenreRepasEleve, Main) \
  CHAMP(TypeTableauCardinalGenreRepasEleve, NombreRepasAPreparerSup, &TypeInfo_TypeTableauCardinalGenreRepasEleve,    \
        Main)                                                                                                         \
  CHAMP(TypeTableauCardinalGenreRepasEleve, NombreRepasServis, &TypeInfo_TypeTableauCardinalGenreRepasEleve, Main)    \
  CHAMP(TypeTableauCardinalGenreRepasEleve, NombreRepasServisSup, &TypeInfo_TypeTableauCardinalGenreRepasEleve, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetControleDemiPension, 70);
// Grades product below 11 (read raw), 80 bytes with the padding of its
// aligned layout.
#define MK_CHAMPS_TypeNetControleDemiPensionVLMAvant11_0_0(CHAMP)                                                     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                                                    \
  CHAMP(uint8_t[4], Bourrage1, &TypeInfo_Octets4, Aucune)                                                             \
  CHAMP(TDateTime, Date, &TypeInfo_TDateTime, Main)                                                                   \
  CHAMP(TDateTime, Heure, &TypeInfo_TDateTime, Main)                                                                  \
  CHAMP(TypeTableauBooleanGenreRepasEleve, Verrouille, &TypeInfo_TypeTableauBooleanGenreRepasEleve, Main)             \
  CHAMP(uint8_t[2], Bourrage2, &TypeInfo_Octets2, Aucune)                                                             \
  CHAMP(TypeTableauCardinalGenreRepasEleve, NombreInscrits, &TypeInfo_TypeTableauCardinalGenreRepasEleve, Main)       \
  CHAMP(TypeTableauCardinalGenreRepasEleve, NombreAbsentsPrevus, &TypeInfo_TypeTableauCardinalGenreRepasEleve, Main)  \
  CHAMP(TypeTableauCardinalGenreRepasEleve, NombreRepasAPreparer, &TypeInfo_TypeTableauCardinalGenreRepasEleve, Main) \
  CHAMP(TypeTableauCardinalGenreRepasEleve, NombreRepasAPreparerSup, &TypeInfo_TypeTableauCardinalGenreRepasEleve,    \
        Main)                                                                                                         \
  CHAMP(TypeTableauCardinalGenreRepasEleve, NombreRepasServis, &TypeInfo_TypeTableauCardinalGenreRepasEleve, Main)    \
  CHAMP(TypeTableauCardinalGenreRepasEleve, NombreRepasServisSup, &TypeInfo_TypeTableauCardinalGenreRepasEleve, Main) \
  CHAMP(uint8_t[4], Bourrage3, &TypeInfo_Octets4, Aucune)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetControleDemiPensionVLMAvant11_0_0, 80);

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
