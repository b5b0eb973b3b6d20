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
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/school-life/TableTrv_AbsenceRessource.h"

class TNetBase;

// Current record, 25 bytes as stored (the memo counts 4); the kind is its
// enumeration's byte.
#define MK_CHAMPS_TypeNetAbsenceRessource(CHAMP)            \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)      \
  CHAMP(uint32_t, PlaceDebut, &TypeInfo_Cardinal, Ecriture) \
  CHAMP(uint32_t, PlaceFin, &TypeInfo_Cardinal, Ecriture)   \
  CHAMP(uint32_t, IdentMotif, &TypeInfo_Cardinal, Main)     \
  CHAMP(uint8_t, GenreRessource, &TypeInfo_Byte, Main)      \
  CHAMP(uint32_t, IdentRessource, &TypeInfo_Cardinal, Main) \
  CHAMP(Chaine, MemoAbsence, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetAbsenceRessource, 25);

// Timetable product below 16, 21 bytes.
#define MK_CHAMPS_TypeNetAbsenceQELAvant1600(CHAMP)     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)      \
  CHAMP(uint32_t, PlaceDebut, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, PlaceFin, &TypeInfo_Cardinal, Main)   \
  CHAMP(uint32_t, IdentMotif, &TypeInfo_Cardinal, Main) \
  CHAMP(uint8_t, GenreRessource, &TypeInfo_Byte, Main)  \
  CHAMP(uint32_t, IdentRessource, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetAbsenceQELAvant1600, 21);
// Grades product below 20 (and below 11), teachers only, 20 bytes.
#define MK_CHAMPS_TypeNetVLMAbsenceRessourceAvantTarvik(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)            \
  CHAMP(uint32_t, PlaceDebut, &TypeInfo_Cardinal, Copie)       \
  CHAMP(uint32_t, PlaceFin, &TypeInfo_Cardinal, Copie)         \
  CHAMP(uint32_t, IdentMotif, &TypeInfo_Cardinal, Main)        \
  CHAMP(uint32_t, IdentProfesseur, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetVLMAbsenceRessourceAvantTarvik, 20);
using TypeNetAbsenceProfesseurVLMAvant11_0_0 = TypeNetVLMAbsenceRessourceAvantTarvik;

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
