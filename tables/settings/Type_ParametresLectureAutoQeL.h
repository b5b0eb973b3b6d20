#pragma once
// The settings of the automatic reading of the timetables that the
// timetabling product generates: how often and when, from which folder, the
// generation dates last read, the warnings met, the next planned reading and
// which product the timetable comes from. Sets travel as their bit images
// (element ordinal n is bit n).
#include <array>
#include <cstdint>

#include "foundation/ClasseFinalisable.h"
#include "platform/Boolean.h"
#include "platform/DateHeure.h"
#include "platform/Ensemble.h"
#include "platform/Texte.h"
#include "platform/TypeInfo.h"

enum TypeFrequenceDActivation : uint8_t { FA_Aucune, FA_Jour, FA_NHeure, FA_Permanente };
MK_TYPEINFO_ENUMERATION(TypeFrequenceDActivation, u"FA_Aucune", u"FA_Jour", u"FA_NHeure", u"FA_Permanente");

enum TypeImportAutomatique : uint8_t { TI_QEL, TI_GK };
MK_TYPEINFO_ENUMERATION(TypeImportAutomatique, u"TI_QEL", u"TI_GK");

enum TypeMessageAlerteImportAutoQeL : uint8_t {
  MessageIA_NbrProf,
  MessageIA_AnneePrecedente,
  MessageIA_PremierLundi,
  MessageIA_JoursOuvres,
  MessageIA_Correspondance,
  MessageIA_LibellesHeure,
  MessageIA_ParametresGrille,
  MessageIA_DemiJournee,
  MessageIA_PasDeDBF,
  MessageIA_PasDeCours,
  MessageIA_ChgtClasse,
  MessageIA_PbCahierDeTextes,
  MessageIA_Autre2,
  MessageIA_PremierJourSemaine
};
MK_TYPEINFO_ENUMERATION(TypeMessageAlerteImportAutoQeL, u"MessageIA_NbrProf", u"MessageIA_AnneePrecedente",
                        u"MessageIA_PremierLundi", u"MessageIA_JoursOuvres", u"MessageIA_Correspondance",
                        u"MessageIA_LibellesHeure", u"MessageIA_ParametresGrille", u"MessageIA_DemiJournee",
                        u"MessageIA_PasDeDBF", u"MessageIA_PasDeCours", u"MessageIA_ChgtClasse",
                        u"MessageIA_PbCahierDeTextes", u"MessageIA_Autre2", u"MessageIA_PremierJourSemaine");
// Two bytes.
using TypeEnsembleMessagesDAlerte =
    TEnsemble<TypeMessageAlerteImportAutoQeL, MessageIA_NbrProf, MessageIA_PremierJourSemaine>;
MK_TYPEINFO_ENSEMBLE(TypeEnsembleMessagesDAlerte, &TypeInfo_TypeMessageAlerteImportAutoQeL);
static_assert(sizeof(TypeEnsembleMessagesDAlerte) == 2);

// The generation dates of the timetable files last read.
inline constexpr int32_t cNbDatesGenerationQeL = 8;
using TypeDatesGenerationQeL = std::array<TDateTime, cNbDatesGenerationQeL>;
MK_TYPEINFO_TABLEAU_STATIQUE(TypeDatesGenerationQeL, &TypeInfo_TDateTime, nullptr);

struct TypeParametresLectureAutoQeL {
  TypeFrequenceDActivation FrequenceDActivation = FA_Aucune;
  TDateTime HeureImport = 0;
  uint32_t IntervalleDImport = 0;
  Chaine RepertoireDeLecture;
  TypeDatesGenerationQeL DateGenerationQeL{};
  TypeEnsembleMessagesDAlerte MessagesDAlerte;
  TDateTime DateTimeProchainImportAutoQeL = 0;
  TypeImportAutomatique ImportAutomatiqueDe = TI_QEL;
  Boolean IgnorerGAEV;
};
MK_TYPEINFO_RECORD(TypeParametresLectureAutoQeL,
                   MK_CHAMP(TypeParametresLectureAutoQeL, FrequenceDActivation, &TypeInfo_TypeFrequenceDActivation),
                   MK_CHAMP(TypeParametresLectureAutoQeL, HeureImport, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeParametresLectureAutoQeL, IntervalleDImport, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeParametresLectureAutoQeL, RepertoireDeLecture, &TypeInfo_String),
                   MK_CHAMP(TypeParametresLectureAutoQeL, DateGenerationQeL, &TypeInfo_TypeDatesGenerationQeL),
                   MK_CHAMP(TypeParametresLectureAutoQeL, MessagesDAlerte, &TypeInfo_TypeEnsembleMessagesDAlerte),
                   MK_CHAMP(TypeParametresLectureAutoQeL, DateTimeProchainImportAutoQeL, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeParametresLectureAutoQeL, ImportAutomatiqueDe, &TypeInfo_TypeImportAutomatique),
                   MK_CHAMP(TypeParametresLectureAutoQeL, IgnorerGAEV, &TypeInfo_Boolean));

// The set as its two-byte image (bits above 13 dropped on the way back).
class TMethodesEnsembleMessagesDAlerteImportAutoQel : public TClasseNonInstanciable {
  MK_CLASSE(TMethodesEnsembleMessagesDAlerteImportAutoQel);

 public:
  static uint32_t EnsembleEnCardinal(const TypeEnsembleMessagesDAlerte& AEnsemble);
  static TypeEnsembleMessagesDAlerte CardinalEnEnsemble(uint32_t AValeur);
};
