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
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/school-life/TableTrv_Dispense.h"

class TNetBase;

// Current record, 32 bytes as stored (the text counts 4).
struct TypeNetDispense {
  uint32_t Ident;
  uint32_t IdentEleve;
  uint32_t IdentMatiere;
  TDateTime DateDebut;
  TDateTime DateFin;
  Chaine Commentaire;
};
MK_TYPEINFO_RECORD(TypeNetDispense, MK_CHAMP(TypeNetDispense, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDispense, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDispense, IdentMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDispense, DateDebut, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetDispense, DateFin, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetDispense, Commentaire, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetDispense) == 32);

#pragma pack(push, 1)
// Grades product below 20, 110 bytes.
struct TypeNetDispenseVlmAvantTarvik {
  uint32_t Ident;
  uint32_t IdentEleve;
  uint32_t IdentMatiere;
  TDateTime DateDebut;
  TDateTime DateFin;
  TypeChaineCourte40 Commentaire;
};
// Grades product below 11 (read raw), 80 bytes, aligned as written.
struct TypeNetDispenseVLMAvant11_0_0 {
  uint32_t Ident;
  uint32_t IdentEleve;
  uint32_t IdentMatiere;
  uint8_t Bourrage1[4];
  TDateTime DateDebut;
  TDateTime DateFin;
  TypeChaineCourte40Ansi Commentaire;
  uint8_t Bourrage2[7];
};
#pragma pack(pop)
static_assert(sizeof(TypeNetDispenseVlmAvantTarvik) == 110 &&
              offsetof(TypeNetDispenseVlmAvantTarvik, Commentaire) == 28);
static_assert(sizeof(TypeNetDispenseVLMAvant11_0_0) == 80 && offsetof(TypeNetDispenseVLMAvant11_0_0, DateDebut) == 16 &&
              offsetof(TypeNetDispenseVLMAvant11_0_0, Commentaire) == 32);
MK_TYPEINFO_RECORD(TypeNetDispenseVlmAvantTarvik, MK_CHAMP(TypeNetDispenseVlmAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDispenseVlmAvantTarvik, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDispenseVlmAvantTarvik, IdentMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDispenseVlmAvantTarvik, DateDebut, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetDispenseVlmAvantTarvik, DateFin, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetDispenseVlmAvantTarvik, Commentaire, &TypeInfo_TypeChaineCourte40));
MK_TYPEINFO_RECORD(TypeNetDispenseVLMAvant11_0_0, MK_CHAMP(TypeNetDispenseVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDispenseVLMAvant11_0_0, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDispenseVLMAvant11_0_0, IdentMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDispenseVLMAvant11_0_0, Bourrage1, &TypeInfo_Octets4),
                   MK_CHAMP(TypeNetDispenseVLMAvant11_0_0, DateDebut, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetDispenseVLMAvant11_0_0, DateFin, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetDispenseVLMAvant11_0_0, Commentaire, &TypeInfo_TypeChaineCourte40Ansi),
                   MK_CHAMP(TypeNetDispenseVLMAvant11_0_0, Bourrage2, &TypeInfo_Octets7));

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
