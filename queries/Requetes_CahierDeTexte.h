#pragma once
// TRequetesCahierDeTexte: the lesson-book questions of the pages and
// services: the date of an entry's lesson, whether an entry may be shown
// (published, or its lesson is over), whether a content category may be
// deleted, the progression of an attached document and the title of a
// lesson content with its folders.
//
// The tables, block and queries are the base object's (not owned). Nothing
// is cached. Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "platform/DateHeure.h"
#include "platform/Texte.h"

class TXiCahierDeTexte;
class TXiContenuDeCours;
class TXiCategorieCahierDeTexte;
class TXiTravailAFaire;
class TXiRelationCahierDeTexteElement;
class TXiDocumentJoint;
class TXiRelationDocumentJointTAF;
class TXiVisaCahierDeTexte;
class TXiCours;
class TXiRelationCoursRessource;
class TXiRelationDossierProgressionElement;
class TXiProgression;
class TXiDossierProgression;
class TXiRelationDossierProgression;
class TXiRelationProgressionProfesseur;
class TParametresConfiguration;
class TRequetesSubstituts;
class TRequetesPlaces;

class TRequetesCahierDeTexte : public TRequetesXi {
  MK_CLASSE(TRequetesCahierDeTexte);

 public:
  TRequetesCahierDeTexte(TXiCahierDeTexte* ACahiersDeTexte, TXiContenuDeCours* AContenusDeCours,
                         TXiCategorieCahierDeTexte* ACategoriesCahierDeTexte, TXiTravailAFaire* ATravauxAFaire,
                         TXiRelationCahierDeTexteElement* ARelationsCahierDeTexteElement,
                         TXiDocumentJoint* ADocumentsJoints, TXiRelationDocumentJointTAF* ARelationsDocumentJointTAF,
                         TXiVisaCahierDeTexte* AVisasCahierDeTexte, TXiCours* ACours,
                         TXiRelationCoursRessource* ARelationsCoursRessource,
                         TXiRelationDossierProgressionElement* ARelationsDossierProgressionElement,
                         TXiProgression* AProgressions, TXiDossierProgression* ADossiersProgression,
                         TXiRelationDossierProgression* ARelationsDossierProgression,
                         TXiRelationProgressionProfesseur* ARelationsProgressionProfesseur,
                         TParametresConfiguration* AParametresConfiguration,
                         TRequetesSubstituts* ARequetesSubstituts, TRequetesPlaces* ARequetesPlaces);

  // The category table lets it go and no lesson content uses it.
  bool CategorieSupprimable(uint32_t ACategorie);
  // The day of the entry's lesson (its course's real place in the first
  // week of the entry); 0 when the entry or its course does not exist.
  TDateTime DateCahierDeTexte(uint32_t ACahierDeTexte);
  // The entry is published, or its lesson (first week of the entry) is
  // over; False when the entry or its course does not exist.
  bool EstCahierDeTexteAccessible(uint32_t ACahierDeTexte);
  // The same for the course's entry of that single week.
  bool EstCahierDeTexteAccessibleSemaine(uint32_t ACours, int32_t ASemaine);
  // The progression of the folder holding the relation's element; 0 when
  // none.
  uint32_t ProgressionDeDocumentJoint(uint32_t ARelationDocumentJoint);
  // The content's title; mode 1 puts its folder's title first ("folder :
  // title"), mode 2 also the folder's parent's ("parent - folder : title").
  Chaine TitreContenu(uint32_t AContenu, int32_t AMode);

 private:
  TXiCahierDeTexte* FCahiersDeTexte;
  TXiContenuDeCours* FContenusDeCours;
  TXiCategorieCahierDeTexte* FCategoriesCahierDeTexte;
  TXiTravailAFaire* FTravauxAFaire;
  TXiRelationCahierDeTexteElement* FRelationsCahierDeTexteElement;
  TXiDocumentJoint* FDocumentsJoints;
  TXiRelationDocumentJointTAF* FRelationsDocumentJointTAF;
  TXiVisaCahierDeTexte* FVisasCahierDeTexte;
  TXiCours* FCours;
  TXiRelationCoursRessource* FRelationsCoursRessource;
  TXiRelationDossierProgressionElement* FRelationsDossierProgressionElement;
  TXiProgression* FProgressions;
  TXiDossierProgression* FDossiersProgression;
  TXiRelationDossierProgression* FRelationsDossierProgression;
  TXiRelationProgressionProfesseur* FRelationsProgressionProfesseur;
  TParametresConfiguration* FParametresConfiguration;
  TRequetesSubstituts* FRequetesSubstituts;
  TRequetesPlaces* FRequetesPlaces;
};
