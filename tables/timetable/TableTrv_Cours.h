#pragma once
// The courses: the timetable of the school base. One row per course (a
// lesson, a class-council slot, a replacement, a cancelled lesson, a study
// period) with its place and duration on the year's grid of places, its
// weeks, its subject, site, weighting, alternation, modality, calendar and
// label, its father/child relation and its placement state. A child course's
// Place is relative to its father's. The table refuses no change of its own
// (the reference checks apply). Beside its rows it keeps the highest course
// identifier given so far, which neither rollbacks nor emptying reset.
// Main thread only.
#include <cstdint>

#include "foundation/Domaine.h"
#include "foundation/Type_PlaceEtDuree.h"
#include "platform/DateHeure.h"
#include "platform/Ensemble.h"
#include "platform/TableauDynamique.h"
#include "tables/common/LongSet.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/types/Type_ModaliteDElection.h"
#include "tables/timetable/Type_GenrePeriode.h"
#include "tables/timetable/Type_StatutCours.h"

class TXiAlternance;
class TXiCalendrier;
class TXiLibelleCours;
class TXiMatiere;
class TXiModalite;
class TXiPonderation;
class TXiSite;

enum TypeParenteCours : uint8_t { CoursSimple, CoursPere, CoursFils };
MK_TYPEINFO_ENUMERATION(TypeParenteCours, u"CoursSimple", u"CoursPere", u"CoursFils");

// Placement state. Scoped: the value names are common words.
enum class TypeEtatCours : uint8_t { EnEchec, Impose, Pose, APoser };
MK_TYPEINFO_ENUMERATION(TypeEtatCours, u"EnEchec", u"Impose", u"Pose", u"APoser");

enum class TypeRaisonEchec : uint8_t {
  Indetermine,
  DomaineCloture,
  PasDePlace,
  PlageTropPetite,
  TropCoursMM,
  TropDureeCoursMM,
  PlageAvecInterclasse,
  PasDePlaceAvecPlagesLibres,
  PlageAvecDP,
  AucuneSolution,
  QuinzaineCoursFilsIncompatibleDomaine,
  PasEnEchec
};
MK_TYPEINFO_ENUMERATION(TypeRaisonEchec, u"Indetermine", u"DomaineCloture", u"PasDePlace", u"PlageTropPetite",
                        u"TropCoursMM", u"TropDureeCoursMM", u"PlageAvecInterclasse", u"PasDePlaceAvecPlagesLibres",
                        u"PlageAvecDP", u"AucuneSolution", u"QuinzaineCoursFilsIncompatibleDomaine", u"PasEnEchec");

enum class TypeModeRepartition : uint8_t {
  Aucun,
  Simple,
  Alterne,
  SimpleQ,
  AlterneQ,
  Personnalise,
  QUnProf,
  AUnProf,
  SimplePermutable,
  QuinzainesClasses
};
MK_TYPEINFO_ENUMERATION(TypeModeRepartition, u"Aucun", u"Simple", u"Alterne", u"SimpleQ", u"AlterneQ",
                        u"Personnalise", u"QUnProf", u"AUnProf", u"SimplePermutable", u"QuinzainesClasses");

enum TypeStatusExportationViraMel : uint8_t {
  SJV_ExporterNotation,
  SJV_ExporterQEL,
  SJV_NonExporte,
  SJV_ExporterSeulementNotation
};
MK_TYPEINFO_ENUMERATION(TypeStatusExportationViraMel, u"SJV_ExporterNotation", u"SJV_ExporterQEL", u"SJV_NonExporte",
                        u"SJV_ExporterSeulementNotation");

enum TypeStatutExportationSTSWEB : uint8_t { SESTS_ManuelAutoriserExportAPriori, SESTS_ManuelNonExporter };
MK_TYPEINFO_ENUMERATION(TypeStatutExportationSTSWEB, u"SESTS_ManuelAutoriserExportAPriori",
                        u"SESTS_ManuelNonExporter");

enum TypeImpMonoBloc : uint8_t { TISC_Regroupement, TISC_Groupes, TISC_Parties };
MK_TYPEINFO_ENUMERATION(TypeImpMonoBloc, u"TISC_Regroupement", u"TISC_Groupes", u"TISC_Parties");
using TypeImpsMonoBloc = TEnsemble<TypeImpMonoBloc, TISC_Regroupement, TISC_Parties>;
MK_TYPEINFO_ENSEMBLE(TypeImpsMonoBloc, &TypeInfo_TypeImpMonoBloc);

enum TypeImpSeancesProfs : uint8_t { TISP_Aucun, TISP_Classes, TISP_Parties, TISP_Groupes };
MK_TYPEINFO_ENUMERATION(TypeImpSeancesProfs, u"TISP_Aucun", u"TISP_Classes", u"TISP_Parties", u"TISP_Groupes");

// The fortnight weeks. Scoped: S1 and S2 are too short for namespace scope.
enum class TypeSemaineFrequence : uint8_t { S1, S2 };
MK_TYPEINFO_ENUMERATION(TypeSemaineFrequence, u"S1", u"S2");
using TypeChoixSemaine = TEnsemble<TypeSemaineFrequence, 0, 1>;
MK_TYPEINFO_ENSEMBLE(TypeChoixSemaine, &TypeInfo_TypeSemaineFrequence);

enum TypeHomogeneite : uint8_t { hHomogeneOccupation, hHomogeneMatiere, hHomogeneSite, hHomogene };
MK_TYPEINFO_ENUMERATION(TypeHomogeneite, u"hHomogeneOccupation", u"hHomogeneMatiere", u"hHomogeneSite",
                        u"hHomogene");
using TypeHomogeneiteCours = TEnsemble<TypeHomogeneite, hHomogeneOccupation, hHomogene>;
MK_TYPEINFO_ENSEMBLE(TypeHomogeneiteCours, &TypeInfo_TypeHomogeneite);

// Flags 0 to 15 of a course, two bytes.
using TypeIntervalleInfosCours = uint8_t;
inline constexpr TTypeInfo TypeInfo_TypeIntervalleInfosCours{.Kind = tkInteger,
                                                             .Nom = u"TypeIntervalleInfosCours",
                                                             .Taille = 1,
                                                             .TypeOrdinal = otUByte,
                                                             .Min = 0,
                                                             .Max = 15};
using TypeInfosCours = TEnsemble<TypeIntervalleInfosCours, 0, 15>;
MK_TYPEINFO_ENSEMBLE(TypeInfosCours, &TypeInfo_TypeIntervalleInfosCours);

static_assert(sizeof(TypeImpsMonoBloc) == 1 && sizeof(TypeChoixSemaine) == 1 && sizeof(TypeHomogeneiteCours) == 1 &&
              sizeof(TypeInfosCours) == 2);

// The fields of a course that ChampsModifies found different: bit n in byte
// n div 8 at position n mod 8 (five bytes). The numbering is read by the
// course services (bits 4, 6, 9, 23 and 24 among others).
using TypeChampsModifiesCours = TEnsemble<uint8_t, 0, 39>;
static_assert(sizeof(TypeChampsModifiesCours) == 5);
enum TypeChampCours : uint8_t {
  ccIdent = 0,
  ccStatutCours = 1,
  ccChoixSemaine = 2,
  ccDomaineCours = 3,
  ccDomainePotentiel = 4,
  ccPlace = 5,
  ccDuree = 6,
  ccNumeroLibelle = 7,
  ccEtat = 8,
  ccPeriode = 9,
  ccRaisonEchec = 10,
  ccModeRepartition = 11,
  ccModeRepartitionReel = 12,
  ccParente = 13,
  ccIdentifiantCours = 14,
  ccModaliteDElection = 15,
  ccAvecInterClasse = 16,
  ccInfosCours = 17,
  ccDerniereModif = 18,
  ccFractionnable = 19,
  ccNumeroMatiere = 20,
  // Bit 21 is never set.
  ccNumeroSite = 22,
  ccNumeroPonderation = 23,
  ccNumeroAlternance = 24,
  ccNumeroModalite = 25,
  ccNumeroCalendrier = 26,
  ccCoursFilsVolatiles = 27,
  ccStatusExportationViraMel = 28,
  ccCoEnseignement = 29,
  ccPersonnaliseForce = 30,
  ccImpressionMonoBloc = 31,
  ccImpressionSeancesProfs = 32,
  ccVerrouJaune = 33
};

struct TypeCours {
  uint32_t Ident;
  TypeStatutCours StatutCours;
  // First place on the year's grid; relative to the father's for a child.
  uint32_t Place;
  uint32_t Duree;  // in places
  TypeGenrePeriode Periode;
  TypeDomaine DomaineCours;
  TypeDomaine DomainePotentiel;
  TypeParenteCours Parente;
  uint32_t NumeroCoursPere;  // 0 for none
  Boolean DansDomaine;
  TypeChoixSemaine ChoixSemaine;
  int32_t ValeurTri1;
  int32_t ValeurTri2;
  uint32_t AnciennePlace;
  uint32_t NumeroLibelle;  // 0 for none
  Boolean EstExtrait;
  TypeEtatCours Etat;
  TypeSmallSet Familles;
  TypeRaisonEchec RaisonEchec;
  uint32_t NumeroServiceEVS;
  TypeModeRepartition ModeRepartition;
  TypeModeRepartition ModeRepartitionReel;
  TypeHomogeneiteCours Homogeneite;
  uint32_t IdentifiantCours;
  TypeModaliteDElection ModaliteDElection;
  Boolean AvecInterClasse;
  TypeInfosCours InfosCours;
  TDateTime DerniereModif;
  Boolean Fractionnable;
  uint32_t NumeroMatiere;
  uint32_t NumeroSite;  // 0 for none
  uint32_t NumeroPonderation;
  uint32_t NumeroAlternance;
  uint32_t NumeroModalite;
  uint32_t NumeroCalendrier;  // 0 for none
  Boolean AlternanceAutomatique;
  Boolean CoursFilsVolatiles;
  TypeStatusExportationViraMel StatusExportationViraMel;
  TypeStatutExportationSTSWEB StatutExportationSTSWEB;
  Boolean CoEnseignement;
  Boolean PersonnaliseForce;
  TypeImpsMonoBloc ImpressionMonoBloc;
  TypeImpSeancesProfs ImpressionSeancesProfs;
  Boolean VerrouJaune;
  uint32_t IdentQeL;
  TypeDomaine DomaineAppel;
  TypeDomaine DomaineAppelSaisieProf;
};
MK_TYPEINFO_RECORD(TypeCours, MK_CHAMP(TypeCours, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCours, StatutCours, &TypeInfo_TypeStatutCours),
                   MK_CHAMP(TypeCours, Place, &TypeInfo_Cardinal), MK_CHAMP(TypeCours, Duree, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCours, Periode, &TypeInfo_TypeGenrePeriode),
                   MK_CHAMP(TypeCours, DomaineCours, &TypeInfo_TypeDomaine),
                   MK_CHAMP(TypeCours, DomainePotentiel, &TypeInfo_TypeDomaine),
                   MK_CHAMP(TypeCours, Parente, &TypeInfo_TypeParenteCours),
                   MK_CHAMP(TypeCours, NumeroCoursPere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCours, DansDomaine, &TypeInfo_Boolean),
                   MK_CHAMP(TypeCours, ChoixSemaine, &TypeInfo_TypeChoixSemaine),
                   MK_CHAMP(TypeCours, ValeurTri1, &TypeInfo_Integer),
                   MK_CHAMP(TypeCours, ValeurTri2, &TypeInfo_Integer),
                   MK_CHAMP(TypeCours, AnciennePlace, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCours, NumeroLibelle, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCours, EstExtrait, &TypeInfo_Boolean),
                   MK_CHAMP(TypeCours, Etat, &TypeInfo_TypeEtatCours),
                   MK_CHAMP(TypeCours, Familles, &TypeInfo_TypeSmallSet),
                   MK_CHAMP(TypeCours, RaisonEchec, &TypeInfo_TypeRaisonEchec),
                   MK_CHAMP(TypeCours, NumeroServiceEVS, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCours, ModeRepartition, &TypeInfo_TypeModeRepartition),
                   MK_CHAMP(TypeCours, ModeRepartitionReel, &TypeInfo_TypeModeRepartition),
                   MK_CHAMP(TypeCours, Homogeneite, &TypeInfo_TypeHomogeneiteCours),
                   MK_CHAMP(TypeCours, IdentifiantCours, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCours, ModaliteDElection, &TypeInfo_TypeModaliteDElection),
                   MK_CHAMP(TypeCours, AvecInterClasse, &TypeInfo_Boolean),
                   MK_CHAMP(TypeCours, InfosCours, &TypeInfo_TypeInfosCours),
                   MK_CHAMP(TypeCours, DerniereModif, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeCours, Fractionnable, &TypeInfo_Boolean),
                   MK_CHAMP(TypeCours, NumeroMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCours, NumeroSite, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCours, NumeroPonderation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCours, NumeroAlternance, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCours, NumeroModalite, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCours, NumeroCalendrier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCours, AlternanceAutomatique, &TypeInfo_Boolean),
                   MK_CHAMP(TypeCours, CoursFilsVolatiles, &TypeInfo_Boolean),
                   MK_CHAMP(TypeCours, StatusExportationViraMel, &TypeInfo_TypeStatusExportationViraMel),
                   MK_CHAMP(TypeCours, StatutExportationSTSWEB, &TypeInfo_TypeStatutExportationSTSWEB),
                   MK_CHAMP(TypeCours, CoEnseignement, &TypeInfo_Boolean),
                   MK_CHAMP(TypeCours, PersonnaliseForce, &TypeInfo_Boolean),
                   MK_CHAMP(TypeCours, ImpressionMonoBloc, &TypeInfo_TypeImpsMonoBloc),
                   MK_CHAMP(TypeCours, ImpressionSeancesProfs, &TypeInfo_TypeImpSeancesProfs),
                   MK_CHAMP(TypeCours, VerrouJaune, &TypeInfo_Boolean),
                   MK_CHAMP(TypeCours, IdentQeL, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCours, DomaineAppel, &TypeInfo_TypeDomaine),
                   MK_CHAMP(TypeCours, DomaineAppelSaisieProf, &TypeInfo_TypeDomaine));
MK_DECLARER_ARTICLE(TypeCours);

class TXiCours_Base : public TXiClientServeur<TypeCours> {
  MK_CLASSE(TXiCours_Base);

 public:
  // The seven tables must exist (not null): new courses read the first ones'
  // built-in rows and every reference names one of them.
  TXiCours_Base(TXiAlternance* AAlternances, TXiCalendrier* ACalendriers, TXiLibelleCours* ALibellesCours,
                TXiMatiere* AMatieres, TXiModalite* AModalites, TXiPonderation* APonderations, TXiSite* ASites);

  void DeclarerReferences() override;

  // The courses naming that row of the referenced table, in index order.
  TDynArray<uint32_t> NumerosCoursDAlternance(uint32_t ANumeroAlternance);
  TDynArray<uint32_t> NumerosCoursDeCalendrier(uint32_t ANumeroCalendrier);
  TDynArray<uint32_t> NumerosCoursDeLibelle(uint32_t ANumeroLibelle);
  TDynArray<uint32_t> NumerosCoursDeModalite(uint32_t ANumeroModalite);
  TDynArray<uint32_t> NumerosCoursDePonderation(uint32_t ANumeroPonderation);
  TDynArray<uint32_t> NumerosCoursDeSite(uint32_t ANumeroSite);
  // The courses of a subject, by decreasing place.
  TDynArray<uint32_t> NumerosCoursDeMatiere(uint32_t ANumeroMatiere);
  // EnseignementNormal when the course does not exist.
  TypeStatutCours GetStatutCours(uint32_t ANumero) const;
  // A normal simple course in co-teaching.
  static bool EstCoursSimpleEnCoEnseignement(const TypeCours& ARecord);
  // The normal child courses of a course, in index order.
  TDynArray<uint32_t> NumerosCoursFils(uint32_t ANumero);
  // The place on the grid: a child's father's place, plus the child's own
  // when the father is placed (Impose or Pose). Raises
  // EExceptionArticleInexistant when a child's father does not exist.
  uint32_t PlaceReelle(const TypeCours& ARecord) const;
  // Raise EExceptionArticleInexistant when the course does not exist.
  uint32_t PlaceReelleDeCours(uint32_t ANumero) const;
  uint32_t NumeroCoursPereDe(uint32_t ANumero) const;
  // The father's record; EExceptionArticleInexistant when the course or its
  // father does not exist (NumeroCoursPere 0 included).
  void LireCoursPere(uint32_t ANumero, TypeCours& ARecord) const;

  TXiAlternance* FAlternances;
  TXiCalendrier* FCalendriers;
  TXiLibelleCours* FLibellesCours;
  TXiMatiere* FMatieres;
  TXiModalite* FModalites;
  TXiPonderation* FPonderations;
  TXiSite* FSites;
  TIndexComparaison<TypeCours>* FIndexMatierePlace;                    // 1
  TIndexComparaison<TypeCours>* FIndexPlaceMatiere;                    // 2
  TIndexComparaison<TypeCours>* FIndexIdentQeL;                        // 3
  TIndexComparaison<TypeCours>* FIndexMatierePlaceDecroissante;        // 4
  TIndexComparaison<TypeCours>* FIndexStatutPlace;                     // 5
  TIndexComparaison<TypeCours>* FIndexStatutEtat;                      // 6
  TIndexComparaison<TypeCours>* FIndexStatutTri;                       // 7
  TIndexComparaison<TypeCours>* FIndexServiceEVS;                      // 8
  TIndexComparaison<TypeCours>* FIndexStatutParentePere;               // 9
  TIndexComparaison<TypeCours>* FIndexStatutParenteEtat;               // 10
  TIndexComparaison<TypeCours>* FIndexStatutValeursTri;                // 11
  TIndexComparaison<TypeCours>* FIndexIdentifiantCours;                // 12
  TIndexComparaison<TypeCours>* FIndexAlternance;                      // 13
  TIndexComparaison<TypeCours>* FIndexCalendrier;                      // 14
  TIndexComparaison<TypeCours>* FIndexCoursPere;                       // 15
  TIndexComparaison<TypeCours>* FIndexLibelle;                         // 16
  TIndexComparaison<TypeCours>* FIndexModalite;                        // 17
  TIndexComparaison<TypeCours>* FIndexPonderation;                     // 18
  TIndexComparaison<TypeCours>* FIndexSite;                            // 19
};

class TXiCours : public TXiCours_Base {
  MK_CLASSE(TXiCours);

 public:
  TXiCours(TXiAlternance* AAlternances, TXiCalendrier* ACalendriers, TXiLibelleCours* ALibellesCours,
           TXiMatiere* AMatieres, TXiModalite* AModalites, TXiPonderation* APonderations, TXiSite* ASites);

  // The empty subject, the default weighting, the OCA_Vide alternation and
  // the modality "CG"; exported to the grades product and to STSWEB.
  void InitialiserArticle(TypeCours& AArticle) override;
  using TXiCours_Base::InitialiserArticle;

  // The real place, duration, week kind and weeks; 0, 0, SemaineAB and no
  // week for a course that does not exist.
  void GetPlaceEtDuree(uint32_t ANumero, TypePlaceEtDuree& APlaceEtDuree) const;
  // The identifier counter: incremented, raised to a stored identifier.
  uint32_t NouvelIdentifiantCours();
  void SignalerIdentifiantCours(uint32_t AIdentifiant);
  uint32_t IdentifiantCoursMax() const { return FIdentifiantCoursMax; }
  TDynArray<uint32_t> NumerosCoursDIdentifiant(uint32_t AIdentifiant);
  // The first course of the identifier index at the course's identifier
  // carries it. EExceptionArticleInexistant when the course does not exist.
  bool EstIdentifiantCoursIndexe(uint32_t ANumero);
  // Every normal course, in the order of the placement-state index.
  TDynArray<uint32_t> NumerosCoursNormaux();
  // The empty set when the course does not exist.
  void GetDomaineCours(uint32_t ANumero, TypeDomaine& ADomaine) const;
  bool EstCoursPere(uint32_t ANumero) const;
  bool EstCoursFils(uint32_t ANumero) const;
  // The fields (TypeChampCours bits) that differ; weeks compared on weeks 1
  // to 52.
  static void ChampsModifies(const TypeCours& AAncien, const TypeCours& ANouveau, TypeChampsModifiesCours& AChamps);
  // A child answers its top father's state; EnEchec when the course (or a
  // father) does not exist.
  TypeEtatCours GetEtatCours(uint32_t ANumero) const;
  // The sibling children overlapping a child course, ascending.
  TDynArray<uint32_t> NumerosCoursFilsChevauchants(uint32_t ANumero);
  // Courses of that status that are not child courses.
  int32_t NbCoursDeStatutHorsFils(TypeStatutCours AStatut);
  // A placed normal course, not a father, that takes place in every valid
  // week of ADomaine.
  bool EstAnnulableSurDomaine(uint32_t ANumero, const TypeDomaine& ADomaine) const;
  // 0 when the course does not exist.
  uint32_t NumeroMatiereDeCours(uint32_t ANumero) const;

 private:
  uint32_t FIdentifiantCoursMax = 0;
};
