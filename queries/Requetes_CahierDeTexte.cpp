#include "queries/Requetes_CahierDeTexte.h"

#include <algorithm>

#include "queries/Requetes_Places.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/lesson-book/TableTrv_CahierDeTexte.h"
#include "tables/lesson-book/TableTrv_CategorieCahierDeTexte.h"
#include "tables/lesson-book/TableTrv_ContenuDeCours.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/lesson-book/TableTrv_DossierProgression.h"
#include "tables/lesson-book/TableTrv_RelationDocumentJointTAF.h"
#include "tables/lesson-book/TableTrv_RelationDossierProgression.h"
#include "tables/lesson-book/TableTrv_RelationDossierProgressionElement.h"

MK_DEFINIR_CLASSE(TRequetesCahierDeTexte, TRequetesXi, nullptr)

namespace {

// The course's real place (open place within the week) and duration, when
// the course and, for a child, its father exist.
bool CahierDeTexteLireCours(const TXiCours& ACours, uint32_t ANumero, uint32_t& APlace, uint32_t& ADuree) {
  const TypeCours* cours = RecordSiExiste(ACours, ANumero);
  if (cours == nullptr) return false;
  if (cours->Parente == CoursFils && !ACours.ArticleExiste(cours->NumeroCoursPere)) return false;
  APlace = ACours.PlaceReelle(*cours);
  ADuree = cours->Duree;
  return true;
}

}  // namespace

TRequetesCahierDeTexte::TRequetesCahierDeTexte(
    TXiCahierDeTexte* ACahiersDeTexte, TXiContenuDeCours* AContenusDeCours,
    TXiCategorieCahierDeTexte* ACategoriesCahierDeTexte, TXiTravailAFaire* ATravauxAFaire,
    TXiRelationCahierDeTexteElement* ARelationsCahierDeTexteElement, TXiDocumentJoint* ADocumentsJoints,
    TXiRelationDocumentJointTAF* ARelationsDocumentJointTAF, TXiVisaCahierDeTexte* AVisasCahierDeTexte,
    TXiCours* ACours, TXiRelationCoursRessource* ARelationsCoursRessource,
    TXiRelationDossierProgressionElement* ARelationsDossierProgressionElement, TXiProgression* AProgressions,
    TXiDossierProgression* ADossiersProgression, TXiRelationDossierProgression* ARelationsDossierProgression,
    TXiRelationProgressionProfesseur* ARelationsProgressionProfesseur,
    TParametresConfiguration* AParametresConfiguration, TRequetesSubstituts* ARequetesSubstituts,
    TRequetesPlaces* ARequetesPlaces)
    : FCahiersDeTexte(ACahiersDeTexte),
      FContenusDeCours(AContenusDeCours),
      FCategoriesCahierDeTexte(ACategoriesCahierDeTexte),
      FTravauxAFaire(ATravauxAFaire),
      FRelationsCahierDeTexteElement(ARelationsCahierDeTexteElement),
      FDocumentsJoints(ADocumentsJoints),
      FRelationsDocumentJointTAF(ARelationsDocumentJointTAF),
      FVisasCahierDeTexte(AVisasCahierDeTexte),
      FCours(ACours),
      FRelationsCoursRessource(ARelationsCoursRessource),
      FRelationsDossierProgressionElement(ARelationsDossierProgressionElement),
      FProgressions(AProgressions),
      FDossiersProgression(ADossiersProgression),
      FRelationsDossierProgression(ARelationsDossierProgression),
      FRelationsProgressionProfesseur(ARelationsProgressionProfesseur),
      FParametresConfiguration(AParametresConfiguration),
      FRequetesSubstituts(ARequetesSubstituts),
      FRequetesPlaces(ARequetesPlaces) {}

bool TRequetesCahierDeTexte::CategorieSupprimable(uint32_t ACategorie) {
  return FCategoriesCahierDeTexte->EstSupprimable(ACategorie) &&
         FContenusDeCours->NumerosContenusDeCategorie(ACategorie).Count() == 0;
}

TDateTime TRequetesCahierDeTexte::DateCahierDeTexte(uint32_t ACahierDeTexte) {
  const TypeCahierDeTexte* cahier = RecordSiExiste(*FCahiersDeTexte, ACahierDeTexte);
  if (cahier == nullptr || cahier->NumeroCours == 0) return 0;
  uint32_t place = 0, duree = 0;
  if (!CahierDeTexteLireCours(*FCours, cahier->NumeroCours, place, duree)) return 0;
  // An entry without weeks has no lesson to date.
  const uint32_t semaine = cahier->Domaine.PremiereSemaine();
  if (semaine == 0) return 0;
  return FRequetesPlaces->DateDePlace(FRequetesPlaces->PlaceDeSemaine(place, int32_t(semaine)));
}

bool TRequetesCahierDeTexte::EstCahierDeTexteAccessible(uint32_t ACahierDeTexte) {
  const TypeCahierDeTexte* cahier = RecordSiExiste(*FCahiersDeTexte, ACahierDeTexte);
  if (cahier == nullptr) return false;
  uint32_t place = 0, duree = 0;
  if (!CahierDeTexteLireCours(*FCours, cahier->NumeroCours, place, duree)) return false;
  if (cahier->Publie) return true;
  const uint32_t semaine = cahier->Domaine.PremiereSemaine();
  if (semaine == 0) return false;
  // The lesson is over at the end of the slot of its last place.
  const uint32_t derniere = place + std::max<uint32_t>(duree, 1) - 1;
  const TDateTime fin = FRequetesPlaces->DateHeureDePlace(FRequetesPlaces->PlaceDeSemaine(derniere, int32_t(semaine)),
                                                          true);
  return Now() >= fin;
}

bool TRequetesCahierDeTexte::EstCahierDeTexteAccessibleSemaine(uint32_t ACours, int32_t ASemaine) {
  if (ASemaine < 1 || ASemaine > 55) return false;
  TypeDomaine domaine;
  domaine.Inclure(uint8_t(ASemaine));
  return EstCahierDeTexteAccessible(FCahiersDeTexte->NumeroCahierDeTexte(ACours, domaine));
}

uint32_t TRequetesCahierDeTexte::ProgressionDeDocumentJoint(uint32_t ARelationDocumentJoint) {
  const TypeRelationDocumentJointTAF* relation = RecordSiExiste(*FRelationsDocumentJointTAF, ARelationDocumentJoint);
  if (relation == nullptr) return 0;
  return FRelationsDossierProgressionElement->NumeroProgressionDElement(relation->NumeroElementCDT,
                                                                        relation->GenreElementCDT);
}

Chaine TRequetesCahierDeTexte::TitreContenu(uint32_t AContenu, int32_t AMode) {
  const TypeContenuDeCours* contenu = RecordSiExiste(*FContenusDeCours, AContenu);
  if (contenu == nullptr) return {};
  Chaine titre = contenu->Titre;
  if (AMode == 0) return titre;
  const uint32_t numeroDossier =
      FRelationsDossierProgressionElement->NumeroDossierDElement(AContenu, tGECDT_ContenuDeCours);
  const TypeDossierProgression* dossier = RecordSiExiste(*FDossiersProgression, numeroDossier);
  if (dossier == nullptr) return titre;
  if (!dossier->Titre.empty()) titre = dossier->Titre + u" : " + titre;
  if (AMode == 1) return titre;
  const TypeDossierProgression* pere =
      RecordSiExiste(*FDossiersProgression, FRelationsDossierProgression->NumeroPere(numeroDossier));
  if (pere != nullptr && !pere->Titre.empty()) titre = pere->Titre + u" - " + titre;
  return titre;
}
