#pragma once
// Stored form of the pupils' exemptions from a subject (DISPENSE, file
// ".DIS"). The current record is written field by field; the grades
// product below 20 kept the comment in a short string, below 11 in an
// aligned raw record with a single-byte short string (read only). Layouts:
// storage/school-life/format-dispenses-dossiers-medicaux-ects.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/school-life/TableTrv_Dispense.h"

class TNetBase;

// Current record, 32 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetDispense(CHAMP)                     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)       \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)      \
  CHAMP(uint32_t, IdentMatiere, &TypeInfo_Cardinal, Main)    \
  CHAMP(TDateTime, DateDebut, &TypeInfo_TDateTime, Ecriture) \
  CHAMP(TDateTime, DateFin, &TypeInfo_TDateTime, Ecriture)   \
  CHAMP(Chaine, Commentaire, &TypeInfo_String, Ecriture)
MK_ENREGISTREMENT_STOCKE(TypeNetDispense, 32);

// Grades product below 20, 110 bytes.
#define MK_CHAMPS_TypeNetDispenseVlmAvantTarvik(CHAMP)    \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)        \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)   \
  CHAMP(uint32_t, IdentMatiere, &TypeInfo_Cardinal, Main) \
  CHAMP(TDateTime, DateDebut, &TypeInfo_TDateTime, Main)  \
  CHAMP(TDateTime, DateFin, &TypeInfo_TDateTime, Main)    \
  CHAMP(TypeChaineCourte40, Commentaire, &TypeInfo_TypeChaineCourte40, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetDispenseVlmAvantTarvik, 110);
// Grades product below 11 (read raw), 80 bytes, aligned as written.
#define MK_CHAMPS_TypeNetDispenseVLMAvant11_0_0(CHAMP)                               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                   \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)                              \
  CHAMP(uint32_t, IdentMatiere, &TypeInfo_Cardinal, Main)                            \
  CHAMP(uint8_t[4], Bourrage1, &TypeInfo_Octets4, Aucune)                            \
  CHAMP(TDateTime, DateDebut, &TypeInfo_TDateTime, Main)                             \
  CHAMP(TDateTime, DateFin, &TypeInfo_TDateTime, Main)                               \
  CHAMP(TypeChaineCourte40Ansi, Commentaire, &TypeInfo_TypeChaineCourte40Ansi, Main) \
  CHAMP(uint8_t[7], Bourrage2, &TypeInfo_Octets7, Aucune)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetDispenseVLMAvant11_0_0, 80);

// The pupil and the subject required; nothing converted for a deletion
// command, either way.
class TNetDispense : public TNetXiTrvType<TypeDispense, TypeNetDispense, &TypeInfo_TypeNetDispense> {
  MK_CLASSE(TNetDispense);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetDispense& ANet, TypeDispense& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeDispense& AArticle, TypeNetDispense& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetDispenseVlmAvantTarvik
    : public TNetXiTrvTypeAncien<TypeDispense, TypeNetDispenseVlmAvantTarvik, &TypeInfo_TypeNetDispenseVlmAvantTarvik> {
  MK_CLASSE(TNetDispenseVlmAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetDispenseVlmAvantTarvik& ANet, TypeDispense& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetDispenseVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeDispense, TypeNetDispenseVLMAvant11_0_0, &TypeInfo_TypeNetDispenseVLMAvant11_0_0> {
  MK_CLASSE(TNetDispenseVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetDispenseVLMAvant11_0_0& ANet, TypeDispense& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TInstanciateurDispense {
 public:
  // ".DIS", stored from 20.0.0.0 in the integrated base and in the
  // timetable product, in every version of the others.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
