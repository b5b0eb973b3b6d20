#include "queries/RequetesVisu_CahierDeTexte.h"

MK_DEFINIR_CLASSE(TRequetesVisuCahierDeTexte, TRequetesXi, nullptr)

TRequetesVisuCahierDeTexte::TRequetesVisuCahierDeTexte(
    TXiCahierDeTexte* ACahiersDeTexte, TXiCategorieCahierDeTexte* ACategoriesCahierDeTexte,
    TXiContenuDeCours* AContenusDeCours, TXiTravailAFaire* ATravauxAFaire,
    TXiModeleTravailAFaire* AModelesTravailAFaire, TXiRelationCahierDeTexteElement* ARelationsCahierDeTexteElement,
    TXiVisaCahierDeTexte* AVisasCahierDeTexte, TXiDocumentJoint* ADocumentsJoints, TXiProgression* AProgressions,
    TXiDossierProgression* ADossiersProgression, TXiCours* ACours, TXiPersonnel* APersonnels,
    TRequetesPlaces* ARequetesPlaces, TRequetesVisuPersonnel* ARequetesVisuPersonnel,
    TRequetesVisuInspecteurPedagogique* ARequetesVisuInspecteurPedagogique)
    : FCahiersDeTexte(ACahiersDeTexte),
      FCategoriesCahierDeTexte(ACategoriesCahierDeTexte),
      FContenusDeCours(AContenusDeCours),
      FTravauxAFaire(ATravauxAFaire),
      FModelesTravailAFaire(AModelesTravailAFaire),
      FRelationsCahierDeTexteElement(ARelationsCahierDeTexteElement),
      FVisasCahierDeTexte(AVisasCahierDeTexte),
      FDocumentsJoints(ADocumentsJoints),
      FProgressions(AProgressions),
      FDossiersProgression(ADossiersProgression),
      FCours(ACours),
      FPersonnels(APersonnels),
      FRequetesPlaces(ARequetesPlaces),
      FRequetesVisuPersonnel(ARequetesVisuPersonnel),
      FRequetesVisuInspecteurPedagogique(ARequetesVisuInspecteurPedagogique) {}
