#pragma once
// TRequetesEquipePedagogique: the teaching team of a class, group, class part
// or pupil: the teachers who teach it and, on request, the subjects they
// teach it with their weekly durations. TListeCoursProfDomaine is the working
// record of the weeks already counted per course and teacher, so that a
// course reached through several tied resources counts each week once.
// The tables, block and queries are the base object's (not owned); nothing
// raises. Main thread only.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "datacore/RequetesXi.h"
#include "foundation/Domaine.h"
#include "foundation/TypeEnsemble.h"
#include "tables/common/Type_GenreRessource.h"

class TXiProfesseur;
class TXiClasse;
class TXiPartieDeClasse;
class TXiRelationCoursRessource;
class TXiRelationRessourceEleve;
class TXiService;
class TParametresAnnee;
class TRequetesCours;
class TRequetesEleveVlm;
class TRequetesRessource;
class TRequetesCoursDeRessource;
class TListeMatiereDureeParRessource;

// Teacher number -> the weeks recorded for him.
using TDicProfDomaine = std::unordered_map<uint32_t, TypeDomaine>;

// Per course, per teacher, the weeks already counted. Plain object owned by
// its creator; the list owns its per-course dictionaries.
class TListeCoursProfDomaine {
 public:
  TListeCoursProfDomaine();
  ~TListeCoursProfDomaine();
  TListeCoursProfDomaine(const TListeCoursProfDomaine&) = delete;
  TListeCoursProfDomaine& operator=(const TListeCoursProfDomaine&) = delete;

  void Vider();
  // Unites ADomaine (weeks 1 to 52) into the weeks of the teacher for the
  // course.
  void AjouterUnDomaineAuProfPourLeCours(uint32_t ACours, uint32_t AProf, const TypeDomaine& ADomaine);
  // The recorded weeks, empty when none.
  TypeDomaine DomainePourLeProfesseurEtLeCours(uint32_t ACours, uint32_t AProf) const;

 private:
  std::unordered_map<uint32_t, std::unique_ptr<TDicProfDomaine>> FListeCours;
};

class TRequetesEquipePedagogique : public TRequetesXi {
  MK_CLASSE(TRequetesEquipePedagogique);

 public:
  TRequetesEquipePedagogique(TXiProfesseur* AProfesseurs, TXiClasse* AClasses, TXiPartieDeClasse* APartiesDeClasse,
                             TXiRelationCoursRessource* ARelationsCoursRessource,
                             TXiRelationRessourceEleve* ARelationsRessourceEleve, TXiService* AServices,
                             TParametresAnnee* AParametresAnnee, TRequetesCours* ARequetesCours,
                             TRequetesEleveVlm* ARequetesEleve, TRequetesRessource* ARequetesRessource,
                             TRequetesCoursDeRessource* ARequetesCoursDeRessource);

  // The teachers of the resource's courses within ADomaine (through its
  // tied resources), of its marks services and, with AAvecProfsPrincipaux,
  // the principal teachers of a class or of a part's class. With
  // AAvecMatieres and AMatieres, each teacher's subjects for the resource
  // are added to AMatieres with their weekly durations.
  void EquipeDeRessource(TypeGenreRessource AGenre, uint32_t ANumero, const TypeDomaine& ADomaine,
                         bool AAvecProfsPrincipaux, bool AAvecContenants, bool AAvecComposants, bool AAvecMatieres,
                         TListeMatiereDureeParRessource* AMatieres, TypeEnsembleCardinal& AProfesseurs);
  // The union of the teams of the pupil's groups, classes and class parts
  // over the dates of ADomaine, each within the weeks the pupil is in it.
  void EquipeDEleve(uint32_t AEleve, const TypeDomaine& ADomaine, bool AAvecProfsPrincipaux, bool AAvecMatieres,
                    int32_t AFiltre, TListeMatiereDureeParRessource* AMatieres, TypeEnsembleCardinal& AProfesseurs);

 private:
  void AjouterProfesseursDeService(uint32_t AService, TypeEnsembleCardinal& AProfesseurs);

  TXiProfesseur* FProfesseurs;
  TXiClasse* FClasses;
  TXiPartieDeClasse* FPartiesDeClasse;
  TXiRelationCoursRessource* FRelationsCoursRessource;
  TXiRelationRessourceEleve* FRelationsRessourceEleve;
  TXiService* FServices;
  TParametresAnnee* FParametresAnnee;
  TRequetesCours* FRequetesCours;
  TRequetesEleveVlm* FRequetesEleve;
  TRequetesRessource* FRequetesRessource;
  TRequetesCoursDeRessource* FRequetesCoursDeRessource;
};
