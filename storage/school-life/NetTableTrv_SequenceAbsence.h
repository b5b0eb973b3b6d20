#pragma once
// Stored form of the absence-recording slots (SEQUENCEABSENCE, file ".SAB"):
// a code, start and end times with their texts, and the part of the day.
// The current record is written field by field; grades bases below 20 kept
// short strings and no origin, grades bases below 11 an aligned record of
// byte strings read raw. The old formats recover the origin of the ten
// usual slots from their codes, and convert nothing for a deletion command.
// A base whose table is empty once read receives the ten usual slots, M1 to
// M5 in the morning and S0 to S4 in the afternoon.
// Layouts and examples: storage/timetable/format-creneaux-journee.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/school-life/TableTrv_SequenceAbsence.h"

class TNetBase;

// Current record, 34 bytes as stored (each text counts 4).
struct TypeNetSequenceAbsence {
  uint32_t Ident;
  TypeOrigineCreationSequenceAbsence OrigineCreation;
  Chaine CodeSequence;
  TDateTime HeureDebutSequence;
  TDateTime HeureFinSequence;
  Chaine ChaineHeureDebut;
  Chaine ChaineHeureFin;
  TypeGenreSequence GenreSequence;
};
MK_TYPEINFO_RECORD(TypeNetSequenceAbsence, MK_CHAMP(TypeNetSequenceAbsence, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSequenceAbsence, OrigineCreation, &TypeInfo_TypeOrigineCreationSequenceAbsence),
                   MK_CHAMP(TypeNetSequenceAbsence, CodeSequence, &TypeInfo_String),
                   MK_CHAMP(TypeNetSequenceAbsence, HeureDebutSequence, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetSequenceAbsence, HeureFinSequence, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetSequenceAbsence, ChaineHeureDebut, &TypeInfo_String),
                   MK_CHAMP(TypeNetSequenceAbsence, ChaineHeureFin, &TypeInfo_String),
                   MK_CHAMP(TypeNetSequenceAbsence, GenreSequence, &TypeInfo_TypeGenreSequence));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetSequenceAbsence) == 34);

#pragma pack(push, 1)
// Grades product from 11 to below 20, 51 bytes.
struct TypeNetSequenceAbsenceVLMAvantTarvik {
  uint32_t Ident;
  TypeChaineCourte2 CodeSequence;
  TDateTime HeureDebutSequence;
  TDateTime HeureFinSequence;
  TypeChaineCourte5 ChaineHeureDebut;
  TypeChaineCourte5 ChaineHeureFin;
  TypeGenreSequence GenreSequence;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetSequenceAbsenceVLMAvantTarvik) == 51 &&
              offsetof(TypeNetSequenceAbsenceVLMAvantTarvik, HeureDebutSequence) == 10 &&
              offsetof(TypeNetSequenceAbsenceVLMAvantTarvik, ChaineHeureDebut) == 26 &&
              offsetof(TypeNetSequenceAbsenceVLMAvantTarvik, GenreSequence) == 50);
MK_TYPEINFO_RECORD(TypeNetSequenceAbsenceVLMAvantTarvik,
                   MK_CHAMP(TypeNetSequenceAbsenceVLMAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSequenceAbsenceVLMAvantTarvik, CodeSequence, &TypeInfo_TypeChaineCourte2),
                   MK_CHAMP(TypeNetSequenceAbsenceVLMAvantTarvik, HeureDebutSequence, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetSequenceAbsenceVLMAvantTarvik, HeureFinSequence, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetSequenceAbsenceVLMAvantTarvik, ChaineHeureDebut, &TypeInfo_TypeChaineCourte5),
                   MK_CHAMP(TypeNetSequenceAbsenceVLMAvantTarvik, ChaineHeureFin, &TypeInfo_TypeChaineCourte5),
                   MK_CHAMP(TypeNetSequenceAbsenceVLMAvantTarvik, GenreSequence, &TypeInfo_TypeGenreSequence));

// Grades product below 11: an aligned record of 40 bytes, read raw. The
// texts are byte strings (a length byte, then characters of code page
// 1252): the code at most 2, the times at most 5. Bytes 7 and 37 to 39 only
// align the fields.
struct TypeNetSequenceAbsenceVLMAvant11_0_0 {
  uint32_t Ident;
  uint8_t CodeSequence[3];
  TDateTime HeureDebutSequence;
  TDateTime HeureFinSequence;
  uint8_t ChaineHeureDebut[6];
  uint8_t ChaineHeureFin[6];
  TypeGenreSequence GenreSequence;
};
static_assert(sizeof(TypeNetSequenceAbsenceVLMAvant11_0_0) == 40 &&
              offsetof(TypeNetSequenceAbsenceVLMAvant11_0_0, CodeSequence) == 4 &&
              offsetof(TypeNetSequenceAbsenceVLMAvant11_0_0, HeureDebutSequence) == 8 &&
              offsetof(TypeNetSequenceAbsenceVLMAvant11_0_0, HeureFinSequence) == 16 &&
              offsetof(TypeNetSequenceAbsenceVLMAvant11_0_0, ChaineHeureDebut) == 24 &&
              offsetof(TypeNetSequenceAbsenceVLMAvant11_0_0, ChaineHeureFin) == 30 &&
              offsetof(TypeNetSequenceAbsenceVLMAvant11_0_0, GenreSequence) == 36);
MK_TYPEINFO_RECORD(TypeNetSequenceAbsenceVLMAvant11_0_0,
                   MK_CHAMP(TypeNetSequenceAbsenceVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSequenceAbsenceVLMAvant11_0_0, CodeSequence,
                            &TypeInfo_Octets3),
                   MK_CHAMP(TypeNetSequenceAbsenceVLMAvant11_0_0, HeureDebutSequence, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetSequenceAbsenceVLMAvant11_0_0, HeureFinSequence, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetSequenceAbsenceVLMAvant11_0_0, ChaineHeureDebut,
                            &TypeInfo_Octets6),
                   MK_CHAMP(TypeNetSequenceAbsenceVLMAvant11_0_0, ChaineHeureFin,
                            &TypeInfo_Octets6),
                   MK_CHAMP(TypeNetSequenceAbsenceVLMAvant11_0_0, GenreSequence, &TypeInfo_TypeGenreSequence));

class TNetSequenceAbsence
    : public TNetXiTrvType<TypeSequenceAbsence, TypeNetSequenceAbsence, &TypeInfo_TypeNetSequenceAbsence> {
  MK_CLASSE(TNetSequenceAbsence);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  // An origin or a genre beyond its enumeration reads as the first value,
  // reported.
  void ConvertirDepuisNet(const TypeNetSequenceAbsence& ANet, TypeSequenceAbsence& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeSequenceAbsence& AArticle, TypeNetSequenceAbsence& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

// The origin from the code (TXiSequenceAbsence::OrigineCreationDeCode).
class TNetSequenceAbsenceVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeSequenceAbsence, TypeNetSequenceAbsenceVLMAvantTarvik,
                                 &TypeInfo_TypeNetSequenceAbsenceVLMAvantTarvik> {
  MK_CLASSE(TNetSequenceAbsenceVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetSequenceAbsenceVLMAvantTarvik& ANet, TypeSequenceAbsence& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The origin from the code, as above.
class TNetSequenceAbsenceVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeSequenceAbsence, TypeNetSequenceAbsenceVLMAvant11_0_0,
                                 &TypeInfo_TypeNetSequenceAbsenceVLMAvant11_0_0> {
  MK_CLASSE(TNetSequenceAbsenceVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetSequenceAbsenceVLMAvant11_0_0& ANet, TypeSequenceAbsence& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The ten usual slots, created through the slots' service only when the
// table held no row at all once read; a slot of that code already there is
// kept. Creation failures are swallowed.
class TGestionnaireArticlesInitiauxSequenceAbsence : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxSequenceAbsence);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesParDefaut(uint32_t ANbArticles) override;
};

class TInstanciateurSequenceAbsence {
 public:
  // SEQUENCEABSENCE, stored from 20.0.0.0 in the integrated base and in the
  // timetable product, and in every grades base: grades bases below 11 and
  // below 20 read their older records. Declares the default-row manager
  // whatever the registration gives.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
