#pragma once
// TRequetesEmploiDuTempsJV: from one lesson of a teacher, the previous or the
// next lesson of the same subject with the same pupils (teachers, groups,
// classes and class parts alike, rooms aside), for the lesson book and
// homework pages. Weeks are school weeks from 1. Nothing raises; the date 0
// means that no lesson was found. The tables, block and queries are the base
// object's (not owned). Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "platform/DateHeure.h"

class TXiCours;
class TXiRelationCoursRessource;
class TXiGroupe;
class TParametresAnnee;
class TRequetesCoursDeRessource;
class TRequetesPlaces;
class TRequetesSubstituts;

class TRequetesEmploiDuTempsJV : public TRequetesXi {
  MK_CLASSE(TRequetesEmploiDuTempsJV);

 public:
  TRequetesEmploiDuTempsJV(TXiCours* ACours, TXiRelationCoursRessource* ARelationsCoursRessource, TXiGroupe* AGroupes,
                           TParametresAnnee* AParametresAnnee, TRequetesCoursDeRessource* ARequetesCoursDeRessource,
                           TRequetesPlaces* ARequetesPlaces, TRequetesSubstituts* ARequetesSubstituts);

  // The day of the teacher's previous lesson before course ACours of week
  // ASemaine (the same day allowed with AMemeJour; lessons changed that week
  // by any cause kept only with ASansFiltre), with its course and week.
  TDateTime SeancePrecedente(uint32_t AProfesseur, int32_t ASemaine, uint32_t ACours, bool AMemeJour,
                             bool ASansFiltre, uint32_t& ACoursTrouve, int32_t& ASemaineTrouvee);
  // The same forward.
  TDateTime SeanceSuivante(uint32_t AProfesseur, int32_t ASemaine, uint32_t ACours, bool AMemeJour, bool ASansFiltre,
                           uint32_t& ACoursTrouve, int32_t& ASemaineTrouvee);
  TDateTime DateSeanceSuivante(uint32_t AProfesseur, int32_t ASemaine, uint32_t ACours, bool AMemeJour,
                               bool ASansFiltre);
  // The day of the teacher's lesson of course ACours in week ASemaine: the
  // course placed (Impose or Pose) and holding the week, the teacher linked
  // to it that week, its real place on an open place of that week; 0
  // otherwise (a child course whose father is missing included).
  TDateTime DateCoursDeProfesseur(uint32_t AProfesseur, int32_t ASemaine, uint32_t ACours);

 private:
  TDateTime ChercherSeance(bool ASuivante, uint32_t AProfesseur, int32_t ASemaine, uint32_t ACours, bool AMemeJour,
                           bool ASansFiltre, uint32_t& ACoursTrouve, int32_t& ASemaineTrouvee);

  TXiCours* FCours;
  TXiRelationCoursRessource* FRelationsCoursRessource;
  TXiGroupe* FGroupes;
  TParametresAnnee* FParametresAnnee;
  TRequetesCoursDeRessource* FRequetesCoursDeRessource;
  TRequetesPlaces* FRequetesPlaces;
  TRequetesSubstituts* FRequetesSubstituts;
};
