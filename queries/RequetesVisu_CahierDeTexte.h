#pragma once
// TRequetesVisuCahierDeTexte: holds, for the domain layer that builds the
// lesson-book texts, the lesson-book tables and the display queries of
// staff and inspectors. It answers nothing itself. The tables and queries
// are the base object's (not owned).
#include "datacore/RequetesXi.h"

class TXiCahierDeTexte;
class TXiCategorieCahierDeTexte;
class TXiContenuDeCours;
class TXiTravailAFaire;
class TXiModeleTravailAFaire;
class TXiRelationCahierDeTexteElement;
class TXiVisaCahierDeTexte;
class TXiDocumentJoint;
class TXiProgression;
class TXiDossierProgression;
class TXiCours;
class TXiPersonnel;
class TRequetesPlaces;
class TRequetesVisuPersonnel;
class TRequetesVisuInspecteurPedagogique;

class TRequetesVisuCahierDeTexte : public TRequetesXi {
  MK_CLASSE(TRequetesVisuCahierDeTexte);

 public:
  TRequetesVisuCahierDeTexte(TXiCahierDeTexte* ACahiersDeTexte, TXiCategorieCahierDeTexte* ACategoriesCahierDeTexte,
                             TXiContenuDeCours* AContenusDeCours, TXiTravailAFaire* ATravauxAFaire,
                             TXiModeleTravailAFaire* AModelesTravailAFaire,
                             TXiRelationCahierDeTexteElement* ARelationsCahierDeTexteElement,
                             TXiVisaCahierDeTexte* AVisasCahierDeTexte, TXiDocumentJoint* ADocumentsJoints,
                             TXiProgression* AProgressions, TXiDossierProgression* ADossiersProgression,
                             TXiCours* ACours, TXiPersonnel* APersonnels, TRequetesPlaces* ARequetesPlaces,
                             TRequetesVisuPersonnel* ARequetesVisuPersonnel,
                             TRequetesVisuInspecteurPedagogique* ARequetesVisuInspecteurPedagogique);

  TXiCahierDeTexte* FCahiersDeTexte;
  TXiCategorieCahierDeTexte* FCategoriesCahierDeTexte;
  TXiContenuDeCours* FContenusDeCours;
  TXiTravailAFaire* FTravauxAFaire;
  TXiModeleTravailAFaire* FModelesTravailAFaire;
  TXiRelationCahierDeTexteElement* FRelationsCahierDeTexteElement;
  TXiVisaCahierDeTexte* FVisasCahierDeTexte;
  TXiDocumentJoint* FDocumentsJoints;
  TXiProgression* FProgressions;
  TXiDossierProgression* FDossiersProgression;
  TXiCours* FCours;
  TXiPersonnel* FPersonnels;
  TRequetesPlaces* FRequetesPlaces;
  TRequetesVisuPersonnel* FRequetesVisuPersonnel;
  TRequetesVisuInspecteurPedagogique* FRequetesVisuInspecteurPedagogique;
};
