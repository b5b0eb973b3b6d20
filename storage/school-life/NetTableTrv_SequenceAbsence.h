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
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/school-life/TableTrv_SequenceAbsence.h"

class TNetBase;

// Current record, 34 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetSequenceAbsence(CHAMP)                                                                      \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                                  \
  CHAMP(TypeOrigineCreationSequenceAbsence, OrigineCreation, &TypeInfo_TypeOrigineCreationSequenceAbsence, Ecriture) \
  CHAMP(Chaine, CodeSequence, &TypeInfo_String, Copie)                                                               \
  CHAMP(TDateTime, HeureDebutSequence, &TypeInfo_TDateTime, Copie)                                                   \
  CHAMP(TDateTime, HeureFinSequence, &TypeInfo_TDateTime, Copie)                                                     \
  CHAMP(Chaine, ChaineHeureDebut, &TypeInfo_String, Copie)                                                           \
  CHAMP(Chaine, ChaineHeureFin, &TypeInfo_String, Copie)                                                             \
  CHAMP(TypeGenreSequence, GenreSequence, &TypeInfo_TypeGenreSequence, Ecriture)
MK_ENREGISTREMENT_STOCKE(TypeNetSequenceAbsence, 34);

// Grades product from 11 to below 20, 51 bytes.
#define MK_CHAMPS_TypeNetSequenceAbsenceVLMAvantTarvik(CHAMP)                    \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                              \
  CHAMP(TypeChaineCourte2, CodeSequence, &TypeInfo_TypeChaineCourte2, Copie)     \
  CHAMP(TDateTime, HeureDebutSequence, &TypeInfo_TDateTime, Copie)               \
  CHAMP(TDateTime, HeureFinSequence, &TypeInfo_TDateTime, Copie)                 \
  CHAMP(TypeChaineCourte5, ChaineHeureDebut, &TypeInfo_TypeChaineCourte5, Copie) \
  CHAMP(TypeChaineCourte5, ChaineHeureFin, &TypeInfo_TypeChaineCourte5, Copie)   \
  CHAMP(TypeGenreSequence, GenreSequence, &TypeInfo_TypeGenreSequence, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetSequenceAbsenceVLMAvantTarvik, 51);

// Grades product below 11: an aligned record of 40 bytes, read raw. The
// texts are byte strings (a length byte, then characters of code page
// 1252): the code at most 2, the times at most 5. Bytes 7 and 37 to 39 only
// align the fields.
#define MK_CHAMPS_TypeNetSequenceAbsenceVLMAvant11_0_0(CHAMP)      \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                \
  CHAMP(uint8_t[3], CodeSequence, &TypeInfo_Octets3, Main)         \
  CHAMP(TDateTime, HeureDebutSequence, &TypeInfo_TDateTime, Copie) \
  CHAMP(TDateTime, HeureFinSequence, &TypeInfo_TDateTime, Copie)   \
  CHAMP(uint8_t[6], ChaineHeureDebut, &TypeInfo_Octets6, Main)     \
  CHAMP(uint8_t[6], ChaineHeureFin, &TypeInfo_Octets6, Main)       \
  CHAMP(TypeGenreSequence, GenreSequence, &TypeInfo_TypeGenreSequence, Main)
MK_ENREGISTREMENT_STOCKE_BRUT(TypeNetSequenceAbsenceVLMAvant11_0_0, 40);
static_assert(sizeof(TypeNetSequenceAbsenceVLMAvant11_0_0) == 40 &&
              offsetof(TypeNetSequenceAbsenceVLMAvant11_0_0, CodeSequence) == 4 &&
              offsetof(TypeNetSequenceAbsenceVLMAvant11_0_0, HeureDebutSequence) == 8 &&
              offsetof(TypeNetSequenceAbsenceVLMAvant11_0_0, HeureFinSequence) == 16 &&
              offsetof(TypeNetSequenceAbsenceVLMAvant11_0_0, ChaineHeureDebut) == 24 &&
              offsetof(TypeNetSequenceAbsenceVLMAvant11_0_0, ChaineHeureFin) == 30 &&
              offsetof(TypeNetSequenceAbsenceVLMAvant11_0_0, GenreSequence) == 36);

class TNetSequenceAbsence
    : public TNetXiTrvCopie<TypeSequenceAbsence, TypeNetSequenceAbsence, &TypeInfo_TypeNetSequenceAbsence> {
  MK_CLASSE(TNetSequenceAbsence);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
  // An origin or a genre beyond its enumeration reads as the first value,
  // reported.
  void ConvertirDepuisNet(const TypeNetSequenceAbsence& ANet, TypeSequenceAbsence& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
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
