#pragma once
// Test stand-ins for the progressions, their folders and elements, the
// elements of the lesson-book entries, the documents of the elements and
// the homework models: the lesson-book stand-ins (courses, teachers with
// subjects and levels, contents, homework, entries, documents), then these
// tables in the school base's order, with the kinds of element associated
// with the contents and homework tables and every reference declared. The
// forbidden values are declared only when a test asks (as after a base is
// read). Helpers create rows through the client/server creation.
#include <cstdint>
#include <memory>

#include "tables/lesson-book/TableTrv_DossierProgression.h"
#include "tables/lesson-book/TableTrv_ModeleTravailAFaire.h"
#include "tables/lesson-book/TableTrv_Progression.h"
#include "tables/lesson-book/TableTrv_RelationCahierDeTexteElement.h"
#include "tables/lesson-book/TableTrv_RelationDocumentJointTAF.h"
#include "tables/lesson-book/TableTrv_RelationDossierProgression.h"
#include "tables/lesson-book/TableTrv_RelationDossierProgressionElement.h"
#include "tables/lesson-book/TableTrv_RelationProgressionProfesseur.h"
#include "tables/teaching/tests/CahierDeTexteEssai.h"

struct TProgressionsEssai : TCahierDeTexteEssai {
  TProgressionsEssai();
  ~TProgressionsEssai();

  // What the storage layer does once a base is read: the forbidden values
  // of these tables.
  void DeclarerValeursInterdites();

  // Plain rows of the subjects and levels.
  uint32_t CreerMatiere(const char16_t* ACode);
  uint32_t CreerNiveau(const char16_t* ALibelle);

  uint32_t CreerProgression(const char16_t* ATitre, uint32_t ANiveau, uint32_t AMatiere);
  uint32_t CreerDossier(uint32_t AProgression, int32_t AOrdre, const char16_t* ATitre = u"");
  uint32_t CreerRelationDossier(uint32_t APere, uint32_t AFils, int32_t AOrdre);
  uint32_t CreerElementDossier(uint32_t ADossier, TypeGenreElementCDT AGenre, uint32_t AElement, int32_t AOrdre);
  uint32_t CreerRelationProfesseur(uint32_t AProgression, uint32_t AProfesseur);
  uint32_t CreerElementCahier(uint32_t ACahier, TypeGenreElementCDT AGenre, uint32_t AElement, int32_t AOrdre,
                              uint32_t ARelationDossier = 0);
  uint32_t CreerDocumentElement(uint32_t ADocument, TypeGenreElementCDT AGenre, uint32_t AElement);
  uint32_t CreerModele(uint32_t AProfesseur, const char16_t* ALibelle,
                       TypeOrigineCreationModeleTravailAFaire AOrigine = OCMTAF_Utilisateur);

  std::unique_ptr<TXiProgression> Progressions;
  std::unique_ptr<TXiDossierProgression> Dossiers;
  std::unique_ptr<TXiRelationDossierProgression> RelationsDossier;
  std::unique_ptr<TXiRelationDossierProgressionElement> ElementsDossier;
  std::unique_ptr<TXiRelationProgressionProfesseur> ProfesseursProgression;
  std::unique_ptr<TXiRelationCahierDeTexteElement> ElementsCahier;
  std::unique_ptr<TXiRelationDocumentJointTAF> DocumentsElement;
  std::unique_ptr<TXiModeleTravailAFaire> Modeles;
};
