#pragma once
// TRequetesGroupe: what a group's pupils tell about it: the classes they come
// from, the levels and marking kinds of those classes, and the staff members
// linked to the group through them. The product's class (TRequetesGroupeVlm)
// answers the class/group crossings and is the only one ever created. Sets
// are sorted and without repeats; nothing raises. The tables, block and
// queries are the base object's (not owned). Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "foundation/Domaine.h"
#include "foundation/TypeEnsemble.h"
#include "platform/DateHeure.h"
#include "tables/structure/Type_GenreNotation.h"
#include "tables/common/Type_GenreRessource.h"

class TXiClasse;
class TXiGroupe;
class TXiNiveau;
class TXiPartieDeClasse;
class TXiRelationGroupeComposante;
class TXiRelationPersonnelRessource;
class TParametresAnnee;
class TRequetesEleveVlm;

// The marking kinds found among a group's classes, one bit per kind.
using TypeEnsembleGenresNotation = uint8_t;

class TRequetesGroupe : public TRequetesXi {
  MK_CLASSE(TRequetesGroupe);

 public:
  TRequetesGroupe(TXiClasse* AClasses, TXiGroupe* AGroupes, TXiNiveau* ANiveaux, TXiPartieDeClasse* APartiesDeClasse,
                  TXiRelationGroupeComposante* ARelationsGroupeComposante,
                  TXiRelationPersonnelRessource* ARelationsPersonnelRessource, TParametresAnnee* AParametresAnnee,
                  TRequetesEleveVlm* ARequetesEleve);

  // ---- Answers of the product
  // The classes of the group's pupils while they are in the group.
  virtual void ClassesDesElevesDeGroupe(uint32_t AGroupe, TypeEnsembleCardinal& AClasses, TDateTime ADebut,
                                        TDateTime AFin) = 0;
  // The groups of the class's pupils while they are in the class.
  virtual void GroupesDesElevesDeClasse(uint32_t AClasse, TypeEnsembleCardinal& AGroupes, TDateTime ADebut,
                                        TDateTime AFin) = 0;
  // How the group's pupils are spread over its parts, when the product
  // knows it: AReparti, ACoherent, the weeks concerned and the resource that
  // the spreading follows.
  virtual bool InfosRepartition(uint32_t AGroupe, bool& AReparti, bool& ACoherent, TypeDomaine& ADomaine,
                                TypeGenreRessourceEtNumero& ARessource) = 0;
  virtual bool GroupeValide(uint32_t AGroupe) = 0;

  // ---- Over the year
  void ClassesDesElevesDeGroupeSurAnnee(uint32_t AGroupe, TypeEnsembleCardinal& AClasses);
  void GroupesDesElevesDeClasseSurAnnee(uint32_t AClasse, TypeEnsembleCardinal& AGroupes);
  // Both numbers non-zero and the group is one of the class's pupils' groups
  // over the year.
  bool GroupeConcerneClasse(uint32_t AGroupe, uint32_t AClasse);

  // ---- Levels and marking kinds of the group's classes
  void NiveauxDeGroupe(uint32_t AGroupe, TypeEnsembleCardinal& ANiveaux, TDateTime ADebut, TDateTime AFin);
  void NiveauxDeGroupeSurAnnee(uint32_t AGroupe, TypeEnsembleCardinal& ANiveaux);
  // The only level, 0 when there are none or several.
  uint32_t NiveauDeGroupe(uint32_t AGroupe, TDateTime ADebut, TDateTime AFin);
  // Bit n for the kind of value n.
  TypeEnsembleGenresNotation GenresNotationDeGroupe(uint32_t AGroupe, TDateTime ADebut, TDateTime AFin);
  // Aucun when none; Multiple when Multiple or several kinds; else the kind.
  TypeGenreNotation GenreNotationDeGroupe(uint32_t AGroupe, TDateTime ADebut, TDateTime AFin);
  TypeGenreNotation GenreNotationDeGroupeSurAnnee(uint32_t AGroupe);
  // One class of the group's pupils over the year is linked to the staff
  // member.
  bool GroupeLieAPersonnel(uint32_t APersonnel, uint32_t AGroupe);

 protected:
  TXiClasse* FClasses;
  TXiGroupe* FGroupes;
  TXiNiveau* FNiveaux;
  TXiPartieDeClasse* FPartiesDeClasse;
  TXiRelationGroupeComposante* FRelationsGroupeComposante;
  TXiRelationPersonnelRessource* FRelationsPersonnelRessource;
  TParametresAnnee* FParametresAnnee;
  TRequetesEleveVlm* FRequetesEleve;
};
