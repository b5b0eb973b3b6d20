#pragma once
// Stored form of the public holidays (JOURFERIE, file ".JFE"): a first and a
// last day and a label. The current record is written field by field; the
// timetable product below 20 kept no label; grades bases below 20 kept it in
// a short string and grades bases below 11 in a byte string of an aligned
// record read raw (the two grades formats convert nothing for a deletion
// command). Once the holidays are read, except from the timetable format,
// the cached week domains of the base are recomputed: the closed weeks
// depend on the holidays.
// Layouts and examples: storage/timetable/format-calendrier.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/timetable/TableTrv_JourFerie.h"

class TNetBase;

// Current record, 24 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetJourFerie(CHAMP)                 \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)       \
  CHAMP(TDateTime, DateDebut, &TypeInfo_TDateTime, Copie) \
  CHAMP(TDateTime, DateFin, &TypeInfo_TDateTime, Copie)   \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetJourFerie, 24);

// Timetable product below 20, 20 bytes: no label.
#define MK_CHAMPS_TypeNetJourFerieQeLAvantTarvik(CHAMP)   \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)       \
  CHAMP(TDateTime, DateDebut, &TypeInfo_TDateTime, Copie) \
  CHAMP(TDateTime, DateFin, &TypeInfo_TDateTime, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetJourFerieQeLAvantTarvik, 20);
// Grades product from 11 to below 20, 182 bytes.
#define MK_CHAMPS_TypeNetJourFerieVLMAvantTarvik(CHAMP)   \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)       \
  CHAMP(TDateTime, DateDebut, &TypeInfo_TDateTime, Copie) \
  CHAMP(TDateTime, DateFin, &TypeInfo_TDateTime, Copie)   \
  CHAMP(TypeChaineCourte80, Libelle, &TypeInfo_TypeChaineCourte80, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetJourFerieVLMAvantTarvik, 182);

// Grades product below 11: an aligned record of 112 bytes, read raw. The
// label is a byte string of 88 bytes (a length byte, then at most 87
// characters of code page 1252); bytes 4 to 7 only align DateDebut.
#define MK_CHAMPS_TypeNetJourFerieVLMAvant11_0_0(CHAMP)   \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)       \
  CHAMP(TDateTime, DateDebut, &TypeInfo_TDateTime, Copie) \
  CHAMP(TDateTime, DateFin, &TypeInfo_TDateTime, Copie)   \
  CHAMP(uint8_t[88], Libelle, &TypeInfo_Octets88, Main)
MK_ENREGISTREMENT_STOCKE_BRUT(TypeNetJourFerieVLMAvant11_0_0, 112);
static_assert(sizeof(TypeNetJourFerieVLMAvant11_0_0) == 112 &&
              offsetof(TypeNetJourFerieVLMAvant11_0_0, DateDebut) == 8 &&
              offsetof(TypeNetJourFerieVLMAvant11_0_0, DateFin) == 16 &&
              offsetof(TypeNetJourFerieVLMAvant11_0_0, Libelle) == 24);

namespace NetTableTrv_JourFerie {
// Marks the week domains of the base of ANetXi for recomputation (nothing
// when the base object has no domain queries).
void InvaliderDomaines(TNetXi* ANetXi);
}  // namespace NetTableTrv_JourFerie

class TNetJourFerie : public TNetXiTrvCopie<TypeJourFerie, TypeNetJourFerie, &TypeInfo_TypeNetJourFerie> {
  MK_CLASSE(TNetJourFerie);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
  // Then the week domains are recomputed.
  void ApresLecture(IPtr<IResultat>& AErreur) override;
};

// The label is left empty; the week domains are left alone after reading.
class TNetJourFerieQELAvantTarvik : public TNetXiTrvTypeAncien<TypeJourFerie, TypeNetJourFerieQeLAvantTarvik,
                                                               &TypeInfo_TypeNetJourFerieQeLAvantTarvik> {
  MK_CLASSE(TNetJourFerieQELAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetJourFerieQeLAvantTarvik& ANet, TypeJourFerie& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetJourFerieVLMAvantTarvik : public TNetXiTrvTypeAncien<TypeJourFerie, TypeNetJourFerieVLMAvantTarvik,
                                                               &TypeInfo_TypeNetJourFerieVLMAvantTarvik> {
  MK_CLASSE(TNetJourFerieVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetJourFerieVLMAvantTarvik& ANet, TypeJourFerie& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ApresLecture(IPtr<IResultat>& AErreur) override;
};

class TNetJourFerieVLMAvant11_0_0 : public TNetXiTrvTypeAncien<TypeJourFerie, TypeNetJourFerieVLMAvant11_0_0,
                                                               &TypeInfo_TypeNetJourFerieVLMAvant11_0_0> {
  MK_CLASSE(TNetJourFerieVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetJourFerieVLMAvant11_0_0& ANet, TypeJourFerie& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ApresLecture(IPtr<IResultat>& AErreur) override;
};

class TInstanciateurJourFerie {
 public:
  // JOURFERIE, stored from 20.0.0.0 in the integrated base and in every
  // base of the other products: the timetable product below 20 and the
  // grades product below 11 and below 20 read their older records.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
