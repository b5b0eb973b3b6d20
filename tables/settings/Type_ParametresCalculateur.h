#pragma once
// The timetable calculator's options (kept and sent, never interpreted here)
// and the default settings of the distribution country: grid cut, option
// weights, year and term lengths, teachers' quota, free half-days, phone
// prefix. The distribution country is IBP_FRANCE for the whole run.
#include <array>
#include <cstdint>

#include "foundation/Duree.h"
#include "platform/Boolean.h"
#include "platform/Ensemble.h"
#include "platform/Texte.h"
#include "platform/TypeInfo.h"
#include "tables/common/MethodesSetOf.h"
#include "tables/settings/TypeValeursParDefautGrille.h"
#include "tables/common/Type_InformationBase.h"
#include "tables/common/Type_JoursSemaine.h"

enum class TypeGenreOption : uint8_t {
  Esthetique,
  Regroupement,
  TrouProf,
  TrouClasse,
  DemiHeureStupide,
  JourneeLibre,
  VoeuRessource,
  VoeuCours,
  RegroupementMatiere,
  CoursImpair,
  TrouQuinzaine
};
MK_TYPEINFO_ENUMERATION(TypeGenreOption, u"Esthetique", u"Regroupement", u"TrouProf", u"TrouClasse",
                        u"DemiHeureStupide", u"JourneeLibre", u"VoeuRessource", u"VoeuCours",
                        u"RegroupementMatiere", u"CoursImpair", u"TrouQuinzaine");

// The weight of each option, indexed by the ordinal of TypeGenreOption.
using TypeOptions = std::array<int32_t, 11>;
MK_TYPEINFO_TABLEAU_STATIQUE(TypeOptions, &TypeInfo_Integer, &TypeInfo_TypeGenreOption);

enum TypeOptionCalculQuinzaines : uint8_t {
  oqRepartirQuinzaineMemeMatiere,
  oqMaxHoraireMatiereStrictChaqueQuinzaine,
  oqMaxHoraireProfStrictChaqueQuinzaine,
  oqMaxHoraireClasseStrictChaqueQuinzaine
};
MK_TYPEINFO_ENUMERATION(TypeOptionCalculQuinzaines, u"oqRepartirQuinzaineMemeMatiere",
                        u"oqMaxHoraireMatiereStrictChaqueQuinzaine", u"oqMaxHoraireProfStrictChaqueQuinzaine",
                        u"oqMaxHoraireClasseStrictChaqueQuinzaine");
using TypeOptionsCalculQuinzaines =
    TEnsemble<TypeOptionCalculQuinzaines, oqRepartirQuinzaineMemeMatiere, oqMaxHoraireClasseStrictChaqueQuinzaine>;
MK_TYPEINFO_ENSEMBLE(TypeOptionsCalculQuinzaines, &TypeInfo_TypeOptionCalculQuinzaines);

// The elements of TypeRegroupementRencontre: meetings grouped by teachers or
// by parents.
enum TypeElementRegroupementRencontre : uint8_t { rrProfs, rrResponsables };
MK_TYPEINFO_ENUMERATION(TypeElementRegroupementRencontre, u"rrProfs", u"rrResponsables");
using TypeRegroupementRencontre = TEnsemble<TypeElementRegroupementRencontre, rrProfs, rrResponsables>;
MK_TYPEINFO_ENSEMBLE(TypeRegroupementRencontre, &TypeInfo_TypeElementRegroupementRencontre);

enum TypeGenreAssouplissement : uint8_t {
  aspMaxHoraireProf,
  aspMaxHoraireClasse,
  aspPlageLibreGarantie,
  aspDemiJourneesTravailleesProf,
  aspDemiJourneesTravailleesClasse,
  aspSuccessionMatiere,
  aspMatieresIncompatiblesJournees,
  aspMaxHoraireMatiereAB,
  aspPoidsPedagogiqueJournee,
  aspJoursEcourtesGarantisProf,
  aspJoursEcourtesGarantisClasse
};
MK_TYPEINFO_ENUMERATION(TypeGenreAssouplissement, u"aspMaxHoraireProf", u"aspMaxHoraireClasse",
                        u"aspPlageLibreGarantie", u"aspDemiJourneesTravailleesProf",
                        u"aspDemiJourneesTravailleesClasse", u"aspSuccessionMatiere",
                        u"aspMatieresIncompatiblesJournees", u"aspMaxHoraireMatiereAB",
                        u"aspPoidsPedagogiqueJournee", u"aspJoursEcourtesGarantisProf",
                        u"aspJoursEcourtesGarantisClasse");

enum TypeChoixOptim : uint8_t { tcoDJLibres, tcoTrous, tcoIsoles, tcoAucun };
MK_TYPEINFO_ENUMERATION(TypeChoixOptim, u"tcoDJLibres", u"tcoTrous", u"tcoIsoles", u"tcoAucun");

enum TypeTypeOptim : uint8_t { ttoProfs, ttoClasses };
MK_TYPEINFO_ENUMERATION(TypeTypeOptim, u"ttoProfs", u"ttoClasses");

// The optimisation choices in priority order.
using TypeListePrioOptim = std::array<TypeChoixOptim, 3>;
MK_TYPEINFO_TABLEAU_STATIQUE(TypeListePrioOptim, &TypeInfo_TypeChoixOptim, nullptr);

// The option weights that apply while the course-spreading choice is in
// state EtatCoche.
struct TypeOptionsSecondairesEtalementCours {
  int32_t Regroupement = 0;
  int32_t JourneeLibre = 0;
  Boolean EtatCoche;
};
MK_TYPEINFO_RECORD(TypeOptionsSecondairesEtalementCours,
                   MK_CHAMP(TypeOptionsSecondairesEtalementCours, Regroupement, &TypeInfo_Integer),
                   MK_CHAMP(TypeOptionsSecondairesEtalementCours, JourneeLibre, &TypeInfo_Integer),
                   MK_CHAMP(TypeOptionsSecondairesEtalementCours, EtatCoche, &TypeInfo_Boolean));

// The default settings of the distribution country.
struct TypeParametresSelonPays {
  // Places per sequence and sequences per day of a new grid.
  uint32_t PlacesParSequenceDef = 0;
  uint32_t SequencesParJourDef = 0;
  // Calculator: group courses around the canteen period.
  Boolean RegrouperAutourDemiPensionDef;
  // Statistics: count the gaps around the canteen period.
  Boolean CompterTrousAutourDPProfDef;
  Boolean CompterTrousAutourDPClasseDef;
  // Calculator: spread courses over the week.
  Boolean EtalerCoursSurSemaineDef;
  TypeOptions OptionsCalculDef{};
  // Length of a pupil's national number.
  int32_t TailleNumeroNationalEleve = 0;
  // Weekly quota of a new teacher.
  TypeDuree QuotiteProfesseurParDefautDef;
  int32_t NombreSemainesParDefaut = 0;
  // Free half-days of a new grid.
  TypeDemiJoursLibres JoursLibresDef{};
  Boolean VerrouillageActifDef;
  // Weeks of the first and second terms and of the first half-year.
  int32_t NbSemainesT1 = 0;
  int32_t NbSemainesT2 = 0;
  int32_t NbSemainesS1 = 0;
  // International dialling prefix of new phone numbers.
  Chaine IndicatifTelephoniqueDef;
  TypeOptionsSecondairesEtalementCours OptionsSecondairesEtalementCours;
};
MK_TYPEINFO_RECORD(
    TypeParametresSelonPays, MK_CHAMP(TypeParametresSelonPays, PlacesParSequenceDef, &TypeInfo_Cardinal),
    MK_CHAMP(TypeParametresSelonPays, SequencesParJourDef, &TypeInfo_Cardinal),
    MK_CHAMP(TypeParametresSelonPays, RegrouperAutourDemiPensionDef, &TypeInfo_Boolean),
    MK_CHAMP(TypeParametresSelonPays, CompterTrousAutourDPProfDef, &TypeInfo_Boolean),
    MK_CHAMP(TypeParametresSelonPays, CompterTrousAutourDPClasseDef, &TypeInfo_Boolean),
    MK_CHAMP(TypeParametresSelonPays, EtalerCoursSurSemaineDef, &TypeInfo_Boolean),
    MK_CHAMP(TypeParametresSelonPays, OptionsCalculDef, &TypeInfo_TypeOptions),
    MK_CHAMP(TypeParametresSelonPays, TailleNumeroNationalEleve, &TypeInfo_Integer),
    MK_CHAMP(TypeParametresSelonPays, QuotiteProfesseurParDefautDef, &TypeInfo_TypeDuree),
    MK_CHAMP(TypeParametresSelonPays, NombreSemainesParDefaut, &TypeInfo_Integer),
    MK_CHAMP(TypeParametresSelonPays, JoursLibresDef, &TypeInfo_TypeDemiJoursLibres),
    MK_CHAMP(TypeParametresSelonPays, VerrouillageActifDef, &TypeInfo_Boolean),
    MK_CHAMP(TypeParametresSelonPays, NbSemainesT1, &TypeInfo_Integer),
    MK_CHAMP(TypeParametresSelonPays, NbSemainesT2, &TypeInfo_Integer),
    MK_CHAMP(TypeParametresSelonPays, NbSemainesS1, &TypeInfo_Integer),
    MK_CHAMP(TypeParametresSelonPays, IndicatifTelephoniqueDef, &TypeInfo_String),
    MK_CHAMP(TypeParametresSelonPays, OptionsSecondairesEtalementCours,
             &TypeInfo_TypeOptionsSecondairesEtalementCours));

// Bit images masked to the enumerations' elements (0F and 03).
class TMethodesOptionsCalculQuinzaines
    : public TMethodesSetOf<TypeOptionsCalculQuinzaines, &TypeInfo_TypeOptionsCalculQuinzaines> {};
class TMethodesRegroupementRencontre
    : public TMethodesSetOf<TypeRegroupementRencontre, &TypeInfo_TypeRegroupementRencontre> {};

// IBP_FRANCE.
TypeInfoBasePaysDistribution GetPaysDistribution();
// "fr": the language parameter of the maker's web links and of the updates.
Chaine GetCodePaysDistribution();
// AParametres emptied, then set to the defaults of the distribution country.
void InitialiserParametresSelonPays(TypeParametresSelonPays& AParametres);
// Ranks 0 to 5 open and 6 closed, first day 2 (Monday), the country's places
// per sequence and sequences per day, sequences of one hour.
void InitialiserValeursParDefautGrille(TypeValeursParDefautGrille& AValeurs);
