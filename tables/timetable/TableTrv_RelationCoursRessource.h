#pragma once
// The resources of the courses: one row per link of a course with a teacher,
// group, class, class part or room (the kind chooses, through the base's
// association of TypeGenreRessource values, the table of NumeroRessource),
// with the weeks in which the resource takes part in the course, the
// resource's subject (the empty subject when it is the course's), its
// weighting, its alternation and the name of the group it forms in the
// course. A resource may be linked more than once to one course. Every
// timetable question that starts from a resource or from a course goes
// through this table. The table refuses no change of its own and keeps no
// state. Main thread only.
//
// A link is "in the weeks" ADomaine when its DomaineRelation and ADomaine have
// a week in common among weeks 1 to 52. Lists are in the order of the index
// read (equal keys by article number); sets are ascending without repetition.
#include <cstdint>

#include "foundation/Domaine.h"
#include "foundation/ListeNumerosEtDomaines.h"
#include "foundation/Type_PlaceEtDuree.h"
#include "foundation/TypeEnsemble.h"
#include "platform/Ensemble.h"
#include "tables/common/ListeGenreRessourceEtNumero.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/common/Type_GenreRessource.h"
#include "tables/timetable/Type_StatutCours.h"

class TXiAlternance;
class TXiClasse;
class TXiCours;
class TXiGroupe;
class TXiMatiere;
class TXiPartieDeClasse;
class TXiPonderation;
class TXiProfesseur;
class TXiSalle;

// Declared with the courses (TableTrv_Cours.h): CoursSimple, CoursPere,
// CoursFils.
enum TypeParenteCours : uint8_t;

// The course kinds a search keeps, and the father/child relations it leaves
// out: one byte each.
using TypeEnsembleStatutsCours = TEnsemble<TypeStatutCours, EnseignementNormal, EnseignementPermanence>;
using TypeEnsembleParentesCours = TEnsemble<TypeParenteCours, 0, 2>;
static_assert(sizeof(TypeEnsembleStatutsCours) == 1 && sizeof(TypeEnsembleParentesCours) == 1);

inline constexpr int32_t cNbGenresRessource = 5;

// One set, or one list, of article numbers per kind of resource.
struct TypeEnsemblesParGenreRessource {
  TypeEnsembleCardinal Ensembles[cNbGenresRessource];

  TypeEnsembleCardinal& operator[](TypeGenreRessource AGenre) { return Ensembles[static_cast<uint8_t>(AGenre)]; }
  const TypeEnsembleCardinal& operator[](TypeGenreRessource AGenre) const {
    return Ensembles[static_cast<uint8_t>(AGenre)];
  }
};

struct TypeListesParGenreRessource {
  TypeListeCardinal Listes[cNbGenresRessource];

  TypeListeCardinal& operator[](TypeGenreRessource AGenre) { return Listes[static_cast<uint8_t>(AGenre)]; }
  const TypeListeCardinal& operator[](TypeGenreRessource AGenre) const {
    return Listes[static_cast<uint8_t>(AGenre)];
  }
};

void ViderEnsemblesParGenre(TypeEnsemblesParGenreRessource& AEnsembles);
void ViderListesParGenre(TypeListesParGenreRessource& AListes);
// Each A[g] becomes A[g] minus B[g].
void RetirerEnsemblesParGenre(TypeEnsemblesParGenreRessource& A, const TypeEnsemblesParGenreRessource& B);

struct TypeRelationCoursRessource {
  uint32_t Ident;
  uint32_t NumeroCours;  // never 0
  // In the table of GenreRessource; never 0.
  uint32_t NumeroRessource;
  TypeGenreRessource GenreRessource;
  // The group the resource forms in the course, may be empty.
  Chaine NomGroupe;
  // The weeks in which the resource takes part in the course.
  TypeDomaine DomaineRelation;
  uint32_t NumeroAlternance;   // never 0
  uint32_t NumeroPonderation;  // 0 for none
  // The empty subject when it is the course's.
  uint32_t NumeroMatiere;
  Boolean RessourceObligatoire;
};
MK_TYPEINFO_RECORD(TypeRelationCoursRessource, MK_CHAMP(TypeRelationCoursRessource, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationCoursRessource, NumeroCours, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationCoursRessource, NumeroRessource, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationCoursRessource, GenreRessource, &TypeInfo_TypeGenreRessource),
                   MK_CHAMP(TypeRelationCoursRessource, NomGroupe, &TypeInfo_String),
                   MK_CHAMP(TypeRelationCoursRessource, DomaineRelation, &TypeInfo_TypeDomaine),
                   MK_CHAMP(TypeRelationCoursRessource, NumeroAlternance, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationCoursRessource, NumeroPonderation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationCoursRessource, NumeroMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationCoursRessource, RessourceObligatoire, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeRelationCoursRessource);

class TXiRelationCoursRessource_Base : public TXiClientServeur<TypeRelationCoursRessource> {
  MK_CLASSE(TXiRelationCoursRessource_Base);

 public:
  // AAlternances, ACours, AMatieres and ASalles must not be null: new links
  // and the finders read them.
  TXiRelationCoursRessource_Base(TXiAlternance* AAlternances, TXiClasse* AClasses, TXiCours* ACours,
                                 TXiGroupe* AGroupes, TXiMatiere* AMatieres, TXiPartieDeClasse* APartiesDeClasse,
                                 TXiPonderation* APonderations, TXiProfesseur* AProfesseurs, TXiSalle* ASalles);

  // NumeroRessource refers, by GenreRessource, to the table the base
  // associates with the value.
  void DeclarerReferences() override;

  TXiAlternance* FAlternances;
  TXiClasse* FClasses;
  TXiCours* FCours;
  TXiGroupe* FGroupes;
  TXiMatiere* FMatieres;
  TXiPartieDeClasse* FPartiesDeClasse;
  TXiPonderation* FPonderations;
  TXiProfesseur* FProfesseurs;
  TXiSalle* FSalles;
  // All non-unique.
  TIndexComparaison<TypeRelationCoursRessource>* FIndexRessourceCours;  // Genre, Ressource, Cours
  TIndexComparaison<TypeRelationCoursRessource>* FIndexCoursRessource;  // Cours, Genre, Ressource
  TIndexComparaison<TypeRelationCoursRessource>* FIndexGenreMatiere;    // Genre, Matiere
  TIndexComparaison<TypeRelationCoursRessource>* FIndexNomGroupe;
  TIndexComparaison<TypeRelationCoursRessource>* FIndexAlternance;
  TIndexComparaison<TypeRelationCoursRessource>* FIndexMatiere;
  TIndexComparaison<TypeRelationCoursRessource>* FIndexPonderation;
};

class TXiRelationCoursRessource : public TXiRelationCoursRessource_Base {
  MK_CLASSE(TXiRelationCoursRessource);

 public:
  TXiRelationCoursRessource(TXiAlternance* AAlternances, TXiClasse* AClasses, TXiCours* ACours, TXiGroupe* AGroupes,
                            TXiMatiere* AMatieres, TXiPartieDeClasse* APartiesDeClasse, TXiPonderation* APonderations,
                            TXiProfesseur* AProfesseurs, TXiSalle* ASalles);

  // A teacher link in every valid week, required, with the OCA_Vide
  // alternation and the empty subject; no course, no resource, no weighting.
  void InitialiserArticle(TypeRelationCoursRessource& AArticle) override;
  using TXiRelationCoursRessource_Base::InitialiserArticle;

  // ---- Links of a course
  TypeListeCardinal NumerosRelationsDeCours(uint32_t ACours);
  TypeListeCardinal NumerosRelationsDeCoursDansDomaine(uint32_t ACours, const TypeDomaine& ADomaine);
  TypeListeCardinal NumerosRelationsDeCoursEtGenre(uint32_t ACours, TypeGenreRessource AGenre);
  TypeListeCardinal NumerosRelationsDeCoursEtGenreDansDomaine(uint32_t ACours, TypeGenreRessource AGenre,
                                                              const TypeDomaine& ADomaine);
  TypeListeCardinal NumerosRelationsCoursRessource(uint32_t ACours, TypeGenreRessource AGenre,
                                                   uint32_t ANumeroRessource);
  TypeListeCardinal NumerosRelationsCoursRessourceDansDomaine(uint32_t ACours, TypeGenreRessource AGenre,
                                                              uint32_t ANumeroRessource, const TypeDomaine& ADomaine);
  // The first of them, 0 when none.
  uint32_t NumeroRelationCoursRessource(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ANumeroRessource);
  // The course's links that share a non-empty NomGroupe with another of its
  // links; True when there is any.
  bool RelationsANomGroupeCommun(uint32_t ACours, TypeEnsembleCardinal& ARelations);

  // ---- Resources of a course
  // Every week.
  TypeEnsembleCardinal NumerosRessourcesDeCours(uint32_t ACours, TypeGenreRessource AGenre);
  TypeEnsembleCardinal NumerosProfesseursDeCours(uint32_t ACours);
  // The lowest-numbered class, respectively group, of the course; 0 when none.
  uint32_t PremiereClasseDeCours(uint32_t ACours);
  uint32_t PremierGroupeDeCours(uint32_t ACours);
  // The name of the lowest-numbered room of the course, empty when none.
  Chaine NomPremiereSalleDeCours(uint32_t ACours);
  TypeEnsembleCardinal NumerosRessourcesDeCoursDansDomaine(uint32_t ACours, TypeGenreRessource AGenre,
                                                           const TypeDomaine& ADomaine);
  int32_t NbRessourcesDeCoursDansDomaine(uint32_t ACours, TypeGenreRessource AGenre, const TypeDomaine& ADomaine);
  // The resources of the course's links in the weeks, kind by kind.
  void RessourcesDeCoursDansDomaineParGenre(uint32_t ACours, const TypeDomaine& ADomaine,
                                            TypeEnsemblesParGenreRessource& AEnsembles);
  // The same, a link entering also when ATousDomaines, or when its weeks are
  // empty and AAvecDomaineVide.
  void EnsemblesRessourcesDeCours(uint32_t ACours, const TypeDomaine& ADomaine, bool ATousDomaines,
                                  bool AAvecDomaineVide, TypeEnsemblesParGenreRessource& AEnsembles);
  // The (kind, number) of the links selected by the same rule, in link order;
  // a pair already listed is listed again only when AAvecDoublons.
  void ListeRessourcesDeCours(uint32_t ACours, bool ATousDomaines, bool AAvecDomaineVide, bool AAvecDoublons,
                              const TypeDomaine& ADomaine, TypeListeGenreRessourceEtNumero& AListe);
  // The NomGroupe of the course's only teacher link in the weeks; empty when
  // the course has none or several.
  Chaine NomGroupeDeCours(uint32_t ACours, const TypeDomaine& ADomaine);
  // The weeks of ADomaine in which the resource takes part in the course.
  TypeDomaine DomaineDeRessourceDansCours(TypeGenreRessource AGenre, uint32_t ANumeroRessource, uint32_t ACours,
                                          const TypeDomaine& ADomaine);
  // The teacher link's own subject, or else the course's. The link and its
  // course must exist (EExceptionArticleInexistant).
  uint32_t MatiereDeRelation(uint32_t ARelation);
  // 0 when the link does not exist.
  uint32_t NumeroCoursDeRelation(uint32_t ARelation);
  // The link of the same resource to ACours with the same rank among that
  // resource's links to ACours as ARelation among the resource's links to its
  // own course; 0 when there is none. EExceptionArticleInexistant when
  // ARelation does not exist.
  uint32_t RelationHomologueDansCours(uint32_t ARelation, uint32_t ACours);

  // ---- Links and courses of a resource
  TypeListeCardinal NumerosRelationsDeRessource(uint32_t ANumeroRessource, TypeGenreRessource AGenre);
  TypeListeCardinal NumerosRelationsDAlternance(uint32_t AAlternance);
  // The resource's links in the weeks (every link when ATousDomaines) whose
  // course has a status in AStatuts. EExceptionArticleInexistant when such a
  // link's course does not exist.
  TypeListeCardinal NumerosRelationsDeRessourceFiltrees(TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                                        TypeEnsembleStatutsCours AStatuts, const TypeDomaine& ADomaine,
                                                        bool ATousDomaines);
  // The courses of the resource's links in the weeks (every link when
  // ATousDomaines) that exist, have a status in AStatuts and a relation
  // outside AParentesExclues.
  TypeEnsembleCardinal NumerosCoursDeRessourceFiltres(TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                                      TypeEnsembleStatutsCours AStatuts, const TypeDomaine& ADomaine,
                                                      TypeEnsembleParentesCours AParentesExclues, bool ATousDomaines);
  // Every week.
  TypeEnsembleCardinal NumerosCoursDeRessource(uint32_t ANumeroRessource, TypeGenreRessource AGenre);
  TypeEnsembleCardinal NumerosCoursDeProfesseur(uint32_t ANumero);
  TypeEnsembleCardinal NumerosCoursDeGroupe(uint32_t ANumero);
  TypeEnsembleCardinal NumerosCoursDeClasse(uint32_t ANumero);
  // The first class, respectively group, of each of the teacher's courses.
  TypeEnsembleCardinal NumerosClassesDeProfesseur(uint32_t AProfesseur);
  TypeEnsembleCardinal NumerosGroupesDeProfesseur(uint32_t AProfesseur);
  // MatiereDeRelation of the teacher's links selected as in
  // NumerosRelationsDeRessourceFiltrees.
  TypeEnsembleCardinal NumerosMatieresDeProfesseur(uint32_t AProfesseur, TypeEnsembleStatutsCours AStatuts,
                                                   const TypeDomaine& ADomaine, bool ATousDomaines);
  // The courses of those links whose subject is AMatiere and whose first
  // class (group) is AClasse (AGroupe); empty when a number is 0.
  TypeEnsembleCardinal NumerosCoursDeProfesseurMatiereEtClasse(uint32_t AProfesseur, uint32_t AMatiere,
                                                               uint32_t AClasse, TypeEnsembleStatutsCours AStatuts,
                                                               const TypeDomaine& ADomaine, bool ATousDomaines);
  TypeEnsembleCardinal NumerosCoursDeProfesseurMatiereEtGroupe(uint32_t AProfesseur, uint32_t AMatiere,
                                                               uint32_t AGroupe, TypeEnsembleStatutsCours AStatuts,
                                                               const TypeDomaine& ADomaine, bool ATousDomaines);
  // One (course, link weeks, 0) per link selected in the weeks, emptied first.
  void CoursEtDomainesDeRessource(TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                  TypeEnsembleStatutsCours AStatuts, const TypeDomaine& ADomaine,
                                  TypeListeNumerosEtDomaines& AListe);
  // The resource's courses, neither fathers nor missing, that overlap the
  // places of APlaceEtDuree in weeks common to it, the course and the link.
  TypeEnsembleCardinal NumerosCoursDeRessourceSurPlace(TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                                       TypeEnsembleStatutsCours AStatuts,
                                                       const TypePlaceEtDuree& APlaceEtDuree);

 private:
  const TypeRelationCoursRessource& Relation(uint32_t ANumero) const;
  TypeListeCardinal RelationsDansDomaine(const TypeListeCardinal& ARelations, const TypeDomaine& ADomaine) const;
  // The link enters the "resources of a course" selections.
  bool RelationRetenue(const TypeRelationCoursRessource& ARelation, const TypeDomaine& ADomaine, bool ATousDomaines,
                       bool AAvecDomaineVide) const;
  uint32_t PremiereRessourceDeCours(uint32_t ACours, TypeGenreRessource AGenre);
  TypeEnsembleCardinal CoursDeProfesseurMatiereEtPremiere(uint32_t AProfesseur, uint32_t AMatiere,
                                                          uint32_t APremiere, TypeGenreRessource AGenrePremiere,
                                                          TypeEnsembleStatutsCours AStatuts,
                                                          const TypeDomaine& ADomaine, bool ATousDomaines);
};
