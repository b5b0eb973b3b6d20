#pragma once
// Stored form of the absences of a resource over a span of places
// (ABSENCERESSOURCE, file ".ABP"), from 20 in the integrated base and in
// every version of the other products. The resource is a row of the table
// of its kind. The timetable product below 16 kept the record without its
// memo; the grades product below 20 kept teachers' absences only (the same
// 20-byte record below 11 and below 20); all read only.
// Layouts: storage/school-life/format-absences.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/school-life/TableTrv_AbsenceRessource.h"

class TNetBase;

// Current record, 25 bytes as stored (the memo counts 4); the kind is its
// enumeration's byte.
struct TypeNetAbsenceRessource {
  uint32_t Ident;
  uint32_t PlaceDebut;
  uint32_t PlaceFin;
  uint32_t IdentMotif;
  uint8_t GenreRessource;
  uint32_t IdentRessource;
  Chaine MemoAbsence;
};
MK_TYPEINFO_RECORD(TypeNetAbsenceRessource, MK_CHAMP(TypeNetAbsenceRessource, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAbsenceRessource, PlaceDebut, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAbsenceRessource, PlaceFin, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAbsenceRessource, IdentMotif, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAbsenceRessource, GenreRessource, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetAbsenceRessource, IdentRessource, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAbsenceRessource, MemoAbsence, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetAbsenceRessource) == 25);

#pragma pack(push, 1)
// Timetable product below 16, 21 bytes.
struct TypeNetAbsenceQELAvant1600 {
  uint32_t Ident;
  uint32_t PlaceDebut;
  uint32_t PlaceFin;
  uint32_t IdentMotif;
  uint8_t GenreRessource;
  uint32_t IdentRessource;
};
// Grades product below 20 (and below 11), teachers only, 20 bytes.
struct TypeNetVLMAbsenceRessourceAvantTarvik {
  uint32_t Ident;
  uint32_t PlaceDebut;
  uint32_t PlaceFin;
  uint32_t IdentMotif;
  uint32_t IdentProfesseur;
};
#pragma pack(pop)
using TypeNetAbsenceProfesseurVLMAvant11_0_0 = TypeNetVLMAbsenceRessourceAvantTarvik;
static_assert(sizeof(TypeNetAbsenceQELAvant1600) == 21 && offsetof(TypeNetAbsenceQELAvant1600, GenreRessource) == 16 &&
              offsetof(TypeNetAbsenceQELAvant1600, IdentRessource) == 17);
static_assert(sizeof(TypeNetVLMAbsenceRessourceAvantTarvik) == 20 &&
              offsetof(TypeNetVLMAbsenceRessourceAvantTarvik, IdentProfesseur) == 16);
MK_TYPEINFO_RECORD(TypeNetAbsenceQELAvant1600, MK_CHAMP(TypeNetAbsenceQELAvant1600, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAbsenceQELAvant1600, PlaceDebut, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAbsenceQELAvant1600, PlaceFin, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAbsenceQELAvant1600, IdentMotif, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAbsenceQELAvant1600, GenreRessource, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetAbsenceQELAvant1600, IdentRessource, &TypeInfo_Cardinal));
MK_TYPEINFO_RECORD(TypeNetVLMAbsenceRessourceAvantTarvik,
                   MK_CHAMP(TypeNetVLMAbsenceRessourceAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetVLMAbsenceRessourceAvantTarvik, PlaceDebut, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetVLMAbsenceRessourceAvantTarvik, PlaceFin, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetVLMAbsenceRessourceAvantTarvik, IdentMotif, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetVLMAbsenceRessourceAvantTarvik, IdentProfesseur, &TypeInfo_Cardinal));

// The reason and the resource (through the table of its kind) required; a
// kind beyond the five resource kinds gives no resource and the error
// "Ressource inexistante", both ways.
class TNetAbsenceRessource
    : public TNetXiTrvType<TypeAbsenceRessource, TypeNetAbsenceRessource, &TypeInfo_TypeNetAbsenceRessource> {
  MK_CLASSE(TNetAbsenceRessource);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetAbsenceRessource& ANet, TypeAbsenceRessource& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeAbsenceRessource& AArticle, TypeNetAbsenceRessource& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

// As the current format; the memo stays empty.
class TNetAbsenceQELAvant1600
    : public TNetXiTrvTypeAncien<TypeAbsenceRessource, TypeNetAbsenceQELAvant1600,
                                 &TypeInfo_TypeNetAbsenceQELAvant1600> {
  MK_CLASSE(TNetAbsenceQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetAbsenceQELAvant1600& ANet, TypeAbsenceRessource& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// A teacher's absence (required); a reason missing or not found becomes
// the built-in reason "other" (OCMAR_Pre_Autres).
class TNetVlmAbsenceRessourceAvantTarvik
    : public TNetXiTrvTypeAncien<TypeAbsenceRessource, TypeNetVLMAbsenceRessourceAvantTarvik,
                                 &TypeInfo_TypeNetVLMAbsenceRessourceAvantTarvik> {
  MK_CLASSE(TNetVlmAbsenceRessourceAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetVLMAbsenceRessourceAvantTarvik& ANet, TypeAbsenceRessource& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The same record below 11.
class TNetAbsenceProfesseurVLMAvant11_0_0 : public TNetVlmAbsenceRessourceAvantTarvik {
  MK_CLASSE(TNetAbsenceProfesseurVLMAvant11_0_0);

 public:
  using TNetVlmAbsenceRessourceAvantTarvik::TNetVlmAbsenceRessourceAvantTarvik;
};

class TInstanciateurAbsenceRessource {
 public:
  static TNetXi* Instancier(TNetBase* ANetBase);
};
