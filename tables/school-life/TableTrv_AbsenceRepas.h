#pragma once
// Pupils' absences from the canteen's meals: one row per pupil and day holds
// the state of the absence from lunch and from dinner (announced, observed,
// validated), its settlement, and the letter and SMS to send. Followed up
// like pupils' absences. No row is refused modification or deletion. Main
// thread only.
#include <array>
#include <cstdint>

#include "platform/DateHeure.h"
#include "platform/Ensemble.h"
#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/people/TableTrv_RegimeEleve.h"

class TXiEleve;
class TXiLettreType;
class TXiSMSType;

enum TypeEtatAbsenceRepas : uint8_t { EAR_Prevue, EAR_Effective, EAR_Validee };
MK_TYPEINFO_ENUMERATION(TypeEtatAbsenceRepas, u"EAR_Prevue", u"EAR_Effective", u"EAR_Validee");

// One byte: bit value 1 announced, 2 observed, 4 validated.
using TypeSetEtatAbsenceRepas = TEnsemble<TypeEtatAbsenceRepas, EAR_Prevue, EAR_Validee>;
MK_TYPEINFO_ENSEMBLE(TypeSetEtatAbsenceRepas, &TypeInfo_TypeEtatAbsenceRepas);
static_assert(sizeof(TypeSetEtatAbsenceRepas) == 1);

// How a call changes one state of a meal: toggled, removed, added.
enum TypeGenreActionEtatAbsenceRepas : uint8_t { tGEAR_Change, tGEAR_Enleve, tGEAR_Ajoute };
MK_TYPEINFO_ENUMERATION(TypeGenreActionEtatAbsenceRepas, u"tGEAR_Change", u"tGEAR_Enleve", u"tGEAR_Ajoute");

// The state of the absence per meal kind (TypeGenreRepasEleve): lunch, dinner.
using TypeGenreAbsenceRepas = std::array<TypeSetEtatAbsenceRepas, 2>;
MK_TYPEINFO_TABLEAU_STATIQUE(TypeGenreAbsenceRepas, &TypeInfo_TypeSetEtatAbsenceRepas, &TypeInfo_TypeGenreRepasEleve);
static_assert(sizeof(TypeGenreAbsenceRepas) == 2);

struct TypeAbsenceRepas {
  uint32_t Ident;
  uint32_t NumeroEleve;  // TXiEleve, never 0
  TDateTime DateRepas;   // the day of the meals
  TypeGenreAbsenceRepas GenreAbsenceRepas;
  Boolean Reglee;
  uint32_t NumeroLettreType;  // TXiLettreType, 0 for none
  TDateTime DateEcheance;
  Boolean EnvoyerLettre;
  uint32_t NumeroSMSType;  // TXiSMSType, 0 for none
  Boolean EnvoyerSMS;
};
MK_TYPEINFO_RECORD(TypeAbsenceRepas, MK_CHAMP(TypeAbsenceRepas, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAbsenceRepas, NumeroEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAbsenceRepas, DateRepas, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeAbsenceRepas, GenreAbsenceRepas, &TypeInfo_TypeGenreAbsenceRepas),
                   MK_CHAMP(TypeAbsenceRepas, Reglee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAbsenceRepas, NumeroLettreType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAbsenceRepas, DateEcheance, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeAbsenceRepas, EnvoyerLettre, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAbsenceRepas, NumeroSMSType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAbsenceRepas, EnvoyerSMS, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeAbsenceRepas);

class TXiAbsenceRepas_Base : public TXiClientServeur<TypeAbsenceRepas> {
  MK_CLASSE(TXiAbsenceRepas_Base);

 public:
  TXiAbsenceRepas_Base(TXiEleve* AEleves, TXiLettreType* ALettresTypes, TXiSMSType* ASMSTypes);

  // The pupil (0 not allowed); the templates (0 allowed).
  void DeclarerReferences() override;

  TXiEleve* FEleves;
  TXiLettreType* FLettresTypes;
  TXiSMSType* FSMSTypes;
  TIndexComparaison<TypeAbsenceRepas>* FIndexEleveDate;   // 1, unique
  TIndexComparaison<TypeAbsenceRepas>* FIndexDate;        // 2
  TIndexComparaison<TypeAbsenceRepas>* FIndexLettreType;  // 3
  TIndexComparaison<TypeAbsenceRepas>* FIndexSMSType;     // 4
};

class TXiAbsenceRepas : public TXiAbsenceRepas_Base {
  MK_CLASSE(TXiAbsenceRepas);

 public:
  TXiAbsenceRepas(TXiEleve* AEleves, TXiLettreType* ALettresTypes, TXiSMSType* ASMSTypes);

  // The pupil's row whose DateRepas equals ADate exactly (time included),
  // 0 when none.
  uint32_t NumeroAbsenceRepasDEleveALaDate(uint32_t ANumeroEleve, TDateTime ADate);
  // The pupil's rows by ascending DateRepas.
  TCardinalDynArray NumerosAbsencesRepasDEleve(uint32_t ANumeroEleve);
  // The rows of a template, by ascending article number.
  TCardinalDynArray NumerosAbsencesRepasDeLettreType(uint32_t ANumero);
  TCardinalDynArray NumerosAbsencesRepasDeSMSType(uint32_t ANumero);
  // The pupil has a row at ADate whose state for that meal holds EAR_Prevue.
  bool EstAbsencePrevueAuRepas(uint32_t ANumeroEleve, TypeGenreRepasEleve AGenreRepas, TDateTime ADate);
  // The row exists and its lunch (dinner) state holds EAR_Prevue.
  bool EstPrevueMidi(uint32_t ANumero);
  bool EstPrevueSoir(uint32_t ANumero);
  // The row exists and its lunch or dinner state holds EAR_Validee.
  bool EstAbsenceValidee(uint32_t ANumero);
  // The pupil's rows from ADate on (DateRepas order) announced for lunch or
  // dinner.
  TCardinalDynArray NumerosAbsencesPrevuesDEleveDepuis(uint32_t ANumeroEleve, TDateTime ADate);
  // The same, announced for the meal AGenreRepas.
  TCardinalDynArray NumerosAbsencesPrevuesDEleveDepuisPourRepas(uint32_t ANumeroEleve, TypeGenreRepasEleve AGenreRepas,
                                                                TDateTime ADate);
};
