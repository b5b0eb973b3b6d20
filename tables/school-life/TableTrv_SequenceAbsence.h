#pragma once
// The time slots of the day in which absences are entered: a code (unique),
// start and end times with their texts ("08H00"), and the part of the day.
// Ten slots are built in (M1 to M5, S0 to S4), each held by at most one row.
// Main thread only.
#include <cstdint>

#include "platform/DateHeure.h"
#include "tables/common/ModeleTableTrv.h"

enum TypeOrigineCreationSequenceAbsence : uint8_t {
  OCSA_Utilisateur,
  OCSA_Expl_M1,
  OCSA_Expl_M2,
  OCSA_Expl_M3,
  OCSA_Expl_M4,
  OCSA_Expl_M5,
  OCSA_Expl_S0,
  OCSA_Expl_S1,
  OCSA_Expl_S2,
  OCSA_Expl_S3,
  OCSA_Expl_S4
};
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationSequenceAbsence, u"OCSA_Utilisateur", u"OCSA_Expl_M1", u"OCSA_Expl_M2",
                        u"OCSA_Expl_M3", u"OCSA_Expl_M4", u"OCSA_Expl_M5", u"OCSA_Expl_S0", u"OCSA_Expl_S1",
                        u"OCSA_Expl_S2", u"OCSA_Expl_S3", u"OCSA_Expl_S4");

// The part of the day of a slot.
enum TypeGenreSequence : uint8_t { SeqMatin, SeqRepas, SeqSoir, SeqNuit };
MK_TYPEINFO_ENUMERATION(TypeGenreSequence, u"SeqMatin", u"SeqRepas", u"SeqSoir", u"SeqNuit");

struct TypeSequenceAbsence {
  uint32_t Ident;
  TypeOrigineCreationSequenceAbsence OrigineCreation;
  Chaine CodeSequence;
  TDateTime HeureDebutSequence;
  TDateTime HeureFinSequence;
  Chaine ChaineHeureDebut;
  Chaine ChaineHeureFin;
  TypeGenreSequence GenreSequence;
};
MK_TYPEINFO_RECORD(TypeSequenceAbsence, MK_CHAMP(TypeSequenceAbsence, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSequenceAbsence, OrigineCreation, &TypeInfo_TypeOrigineCreationSequenceAbsence),
                   MK_CHAMP(TypeSequenceAbsence, CodeSequence, &TypeInfo_String),
                   MK_CHAMP(TypeSequenceAbsence, HeureDebutSequence, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeSequenceAbsence, HeureFinSequence, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeSequenceAbsence, ChaineHeureDebut, &TypeInfo_String),
                   MK_CHAMP(TypeSequenceAbsence, ChaineHeureFin, &TypeInfo_String),
                   MK_CHAMP(TypeSequenceAbsence, GenreSequence, &TypeInfo_TypeGenreSequence));
MK_DECLARER_ARTICLE(TypeSequenceAbsence);

class TXiSequenceAbsence_Base : public TXiClientServeur<TypeSequenceAbsence> {
  MK_CLASSE(TXiSequenceAbsence_Base);

 public:
  TXiSequenceAbsence_Base();

  // Class of a record in index 5: unique for a built-in origin, out otherwise.
  virtual TypeModeIndexation FiltreIndexConditionnel(const TypeSequenceAbsence& AArticle) = 0;

  TIndexComparaison<TypeSequenceAbsence>* FIndexCodeSequence;      // 1, unique
  TIndexComparaison<TypeSequenceAbsence>* FIndexGenreHeureDebut;   // 2
  TIndexComparaison<TypeSequenceAbsence>* FIndexChaineHeureDebut;  // 3
  TIndexComparaison<TypeSequenceAbsence>* FIndexChaineHeureFin;    // 4
  TIndexComparaison<TypeSequenceAbsence>* FIndexOrigineCreation;   // 5, conditional
};

class TXiSequenceAbsence : public TXiSequenceAbsence_Base {
  MK_CLASSE(TXiSequenceAbsence);

 public:
  TXiSequenceAbsence();

  TypeModeIndexation FiltreIndexConditionnel(const TypeSequenceAbsence& AArticle) override;

  // The character between hours and minutes in the hour texts, read from the
  // row of smallest number when its start text has the form "08H00"; ":"
  // otherwise (and for an empty table).
  Chaine SeparateurHeure();
  // The built-in origin of a code (trimmed, compared without regard to case
  // with "M1" to "M5" and "S0" to "S4"); OCSA_Utilisateur when none. For
  // stored rows of old formats, which have no origin.
  static TypeOrigineCreationSequenceAbsence OrigineCreationDeCode(const Chaine& ACode);
};
