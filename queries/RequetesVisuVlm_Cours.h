#pragma once
// TRequetesVisuCours: the start or end time and the duration of a course as
// the pages show them, from the timetable labels and the grid. The tables,
// blocks and queries are the base object's (not owned). Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "platform/Texte.h"

class TXiCours;
class TXiRelationCoursRessource;
class TParametresLibelle;
class TParametresGrille;
class TRequetesVisuClasse;
class TRequetesVisuGroupe;
class TRequetesMatiere;

class TRequetesVisuCours : public TRequetesVisu {
  MK_CLASSE(TRequetesVisuCours);

 public:
  TRequetesVisuCours(TXiCours* ACours, TXiRelationCoursRessource* ARelationsCoursRessource,
                     TParametresLibelle* AParametresLibelle, TParametresGrille* AParametresGrille,
                     TRequetesVisuClasse* ARequetesVisuClasse, TRequetesVisuGroupe* ARequetesVisuGroupe,
                     TRequetesMatiere* ARequetesMatiere);

  // Empty unless the course exists and is placed (Impose or Pose; a child
  // course answers its father's state). Without AFin the start label of its
  // first slot, with it the end label of its last slot.
  Chaine HeureCours(uint32_t ANumeroCours, bool AFin) const;
  // The grid's place length times the course's Duree, in the program-wide
  // duration form; empty when the course does not exist.
  Chaine DureeCours(uint32_t ANumeroCours) const;

 private:
  TXiCours* FCours;
  TXiRelationCoursRessource* FRelationsCoursRessource;
  TParametresLibelle* FParametresLibelle;
  TParametresGrille* FParametresGrille;
  TRequetesVisuClasse* FRequetesVisuClasse;
  TRequetesVisuGroupe* FRequetesVisuGroupe;
  TRequetesMatiere* FRequetesMatiere;
};
