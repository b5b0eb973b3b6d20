#pragma once
// TRequetesPrevisionnels: what the forecast checkers and services ask of the
// forecast tables: durations and compositions of forecast courses, their
// teachers, classes and levels, head-counts against the MEFs, the PRV
// structure a subject-MEF relation calls for, whether class structures may
// be grouped, and the least-used palette colour of a level's alignments.
//
// Durations are TypeDuree values; a genre of duration is the class (0),
// split (1) or reduced (2) duration. Numbers that designate no row give 0,
// False, a zero duration or an empty list; nothing raises. The tables and
// the grid settings are the base object's (not owned). Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "foundation/Duree.h"
#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"
#include "tables/forecast/Type_GenreDureePrev.h"
#include "tables/forecast/Type_ListeCompositionCoursPrev.h"

class TXiCoursPrevisionnel;
class TXiPonderation;
class TXiServicePrevisionnel;
class TXiProfesseurPrevisionnel;
class TXiRelationProfesseurPrevisionnel;
class TXiAlignementMatierePrevisionnel;
class TXiClassePrev;
class TXiRelationClassePrevMEF;
class TXiRelationServicePrevisionnelMatiereMEF;
class TXiRelationMatiereMEF;
class TXiMEF;
class TXiStructurePRV;
class TXiDiscipline;
class TXiProfesseur;
class TXiMatiere;
class TXiStructureClassePrev;
class TXiRelationStructureServiceClassePrev;
class TXiAlignementPrevisionnel;
class TXiRelationStructureMatiereMEF;
class TParametresGrille;
struct TypeCoursPrevisionnel;
struct TypeServicePrevisionnel;

class TRequetesPrevisionnels : public TRequetesXi {
  MK_CLASSE(TRequetesPrevisionnels);

 public:
  // The palette of alignment colours (0x00BBGGRR), in the order in which a
  // free colour is chosen.
  static constexpr int32_t cNombreCouleursPalette = 30;
  static const int32_t CouleursPalette[cNombreCouleursPalette];

  TRequetesPrevisionnels(
      TXiCoursPrevisionnel* ACoursPrevisionnels, TXiPonderation* APonderations,
      TXiServicePrevisionnel* AServicesPrevisionnels, TXiProfesseurPrevisionnel* AProfesseursPrevisionnels,
      TXiRelationProfesseurPrevisionnel* ARelationsProfesseurPrevisionnel,
      TXiAlignementMatierePrevisionnel* AAlignementsMatierePrevisionnel, TXiClassePrev* AClassesPrev,
      TXiRelationClassePrevMEF* ARelationsClassePrevMEF,
      TXiRelationServicePrevisionnelMatiereMEF* ARelationsServicePrevisionnelMatiereMEF,
      TXiRelationMatiereMEF* ARelationsMatiereMEF, TXiMEF* AMEFs, TXiStructurePRV* AStructuresPRV,
      TXiDiscipline* ADisciplines, TXiProfesseur* AProfesseurs, TXiMatiere* AMatieres,
      TXiStructureClassePrev* AStructuresClassePrev,
      TXiRelationStructureServiceClassePrev* ARelationsStructureServiceClassePrev,
      TXiAlignementPrevisionnel* AAlignementsPrevisionnels,
      TXiRelationStructureMatiereMEF* ARelationsStructureMatiereMEF, TParametresGrille* AParametresGrille);

  // ---- Durations of forecast courses
  // The sum over the compositions with courses of DureeCours x NombreCours,
  // halved one week in two, doubled for a split class; with APonderee,
  // multiplied by the coefficient of the course's weighting when that
  // weighting exists.
  void DureeDeCompositions(const TypeCoursPrevisionnel& ACours, bool APonderee, TypeDuree& ADuree) const;
  // Zero for a course that does not exist.
  void DureeCoursPrevisionnel(uint32_t ANumeroCours, bool APonderee, TypeDuree& ADuree) const;
  // Cuts a weekly duration into courses whose durations are multiples of
  // the grid's sequence duration (one course of the whole duration when the
  // grid has no sequence duration); empty for a duration not above 0.
  void CompositionsDeDuree(const TypeDuree& ADuree, bool ADedoublement,
                           TypeListeCompositionCoursPrev& ACompositions) const;

  // ---- Courses, teachers, levels and disciplines
  uint32_t CoursPrevisionnelDAlignementMatiere(uint32_t ANumeroAlignementMatiere) const;
  uint32_t CoursPrevisionnelDeProfesseurPrevisionnel(uint32_t ANumeroProfesseurPrevisionnel) const;
  uint32_t CoursPrevisionnelDuService(uint32_t ANumeroServicePrev) const;
  // The teacher entries of every subject alignment of the course's
  // alignment; empty for a course without alignment.
  void ProfesseursPrevisionnelsDeCours(uint32_t ANumeroCours, TypeEnsembleCardinal& AProfesseurs) const;
  // The teacher's discipline; without teacher, the discipline that the
  // subjects of the subject alignment's services share; 0 unless that
  // discipline exists.
  uint32_t DisciplineDeProfesseurOuDAlignement(uint32_t ANumeroProfesseur, uint32_t ANumeroAlignementMatiere) const;
  void ClassesPrevDAlignementMatiere(uint32_t ANumeroAlignementMatiere, TypeListeCardinal& AClassesPrev) const;
  // For an entry without subject alignment, the classes of its descendants.
  void ClassesPrevDeProfesseurPrevisionnel(uint32_t ANumeroProfesseurPrevisionnel,
                                           TypeEnsembleCardinal& AClassesPrev) const;
  void NiveauxDeProfesseurPrevisionnel(uint32_t ANumeroProfesseurPrevisionnel, TypeEnsembleCardinal& ANiveaux) const;
  bool ProfesseurSouhaiteAuNiveau(uint32_t ANumeroProfesseur, uint32_t ANumeroNiveau) const;
  // The level shared by the forecast classes of the alignment's services:
  // 0 without services or when two differ; 0xFFFFFFFF when no service or
  // class of them can be read.
  uint32_t NiveauDuServicePrevisionnel(uint32_t ANumeroAlignementPrev) const;
  // The subject shared by the existing alignments of AAlignements[0..
  // ADernier]; the reserved blank subject when they differ or none exists.
  uint32_t MatiereCommuneDesAlignements(const TypeListeCardinal& AAlignements, int32_t ADernier) const;
  // The first palette colour least used by the alignments of the level.
  int32_t CouleurLibrePourNiveau(uint32_t ANumeroNiveau) const;

  // ---- Head-counts and MEF
  uint32_t EffectifDesMEFDuService(uint32_t ANumeroServicePrev) const;
  bool EffectifServiceConformeAuxMEF(uint32_t ANumeroServicePrev) const;
  void ServicesConformesAuxMEFDeClassePrev(uint32_t ANumeroClassePrev, TypeEnsembleCardinal& AServices) const;
  void ServicesPeresAEffectifDeClassePrev(uint32_t ANumeroClassePrev, TypeEnsembleCardinal& AServices) const;
  // The PRV structure that the relation calls for with that genre of
  // duration; False (AStructure 0) when there is none.
  bool StructurePRVDeRelationMatiereMEF(uint32_t ANumeroRelation, TypeGenreDureePrev AGenreDuree,
                                        uint32_t& AStructure) const;
  bool StructureAMEFDuNiveau(uint32_t ANumeroStructurePRV) const;

  // ---- Grouping of class structures
  // Every service of AServices[0..ADernier] exists with a forecast class and
  // matches the first on the duration of the genre, the subject, the
  // modality, the weighting and the level of its class.
  bool ServicesRegroupables(const TypeListeCardinal& AServices, int32_t ADernier,
                            TypeGenreDureePrev AGenreDuree) const;
  bool StructuresClassePrevRegroupables(uint32_t ANumeroStructureA, uint32_t ANumeroStructureB) const;
  bool StructuresRegroupables(const TypeListeCardinal& AStructures, int32_t ADernier) const;
  bool StructureAPlusieursServices(uint32_t ANumeroStructure) const;

 private:
  static TypeDuree DureeDeGenre(const TypeServicePrevisionnel& AService, TypeGenreDureePrev AGenreDuree);

  TXiCoursPrevisionnel* FCoursPrevisionnels;
  TXiPonderation* FPonderations;
  TXiServicePrevisionnel* FServicesPrevisionnels;
  TXiProfesseurPrevisionnel* FProfesseursPrevisionnels;
  TXiRelationProfesseurPrevisionnel* FRelationsProfesseurPrevisionnel;
  TXiAlignementMatierePrevisionnel* FAlignementsMatierePrevisionnel;
  TXiClassePrev* FClassesPrev;
  TXiRelationClassePrevMEF* FRelationsClassePrevMEF;
  TXiRelationServicePrevisionnelMatiereMEF* FRelationsServicePrevisionnelMatiereMEF;
  TXiRelationMatiereMEF* FRelationsMatiereMEF;
  TXiMEF* FMEFs;
  TXiStructurePRV* FStructuresPRV;
  TXiDiscipline* FDisciplines;
  TXiProfesseur* FProfesseurs;
  TXiMatiere* FMatieres;
  TXiStructureClassePrev* FStructuresClassePrev;
  TXiRelationStructureServiceClassePrev* FRelationsStructureServiceClassePrev;
  TXiAlignementPrevisionnel* FAlignementsPrevisionnels;
  TXiRelationStructureMatiereMEF* FRelationsStructureMatiereMEF;
  TParametresGrille* FParametresGrille;
};
