#include "services/lesson-book/ImplServiceTrv_RelationDocumentJointTAF.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_ContenuDeCours.h"
#include "services/interfaces/ServiceTrv_TravailAFaire.h"
#include "tables/lesson-book/TableTrv_ContenuDeCours.h"
#include "tables/lesson-book/TableTrv_RelationDocumentJointTAF.h"
#include "tables/lesson-book/TableTrv_TravailAFaire.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationDocumentJointTAF, IServiceRelationDocumentJointTAF,
                         DescriptionServiceRelationDocumentJointTAF, cMasqueClientsTrvEtVlm)

TXiRelationDocumentJointTAF& TServiceRelationDocumentJointTAF::Xi() const {
  return *BaseTrv().XiRelationDocumentJointTAF();
}

void TServiceRelationDocumentJointTAF::Creer(uint32_t ANumeroDocumentJoint, TypeGenreElementCDT AGenreElementCDT,
                                             uint32_t ANumeroElementCDT, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationDocumentJointTAF& ARelation) {
    ARelation.NumeroDocumentJoint = ANumeroDocumentJoint;
    ARelation.GenreElementCDT = AGenreElementCDT;
    ARelation.NumeroElementCDT = ANumeroElementCDT;
  });
}

void TServiceRelationDocumentJointTAF::Modifier(uint32_t ANumeroRelationDocumentJointTAF,
                                                TypeRelationDocumentJointTAF& ARelationDocumentJointTAF) {
  RemplacementSurModele(Xi(), ANumeroRelationDocumentJointTAF, ARelationDocumentJointTAF);
}

void TServiceRelationDocumentJointTAF::SupprimerElementVide(TypeGenreElementCDT AGenre, uint32_t AElement) {
  TBaseXiTrv& base = BaseTrv();
  if (Xi().NumerosRelationsDElement(AElement, AGenre).Length() > 0) return;
  if (AGenre == tGECDT_TravailAFaire) {
    const TypeTravailAFaire* travail = RecordSiExiste(*base.XiTravailAFaire(), AElement);
    if (travail != nullptr && travail->Libelle.empty() && travail->Titre.empty())
      Service<IServiceTravailAFaire>()->Supprimer(AElement, false);
  } else {
    const TypeContenuDeCours* contenu = RecordSiExiste(*base.XiContenuDeCours(), AElement);
    if (contenu != nullptr && contenu->NumeroCategorie == 0 && contenu->Titre.empty() && contenu->Libelle.empty())
      Service<IServiceContenuDeCours>()->Supprimer(AElement, false);
  }
}

void TServiceRelationDocumentJointTAF::Supprimer(uint32_t ANumeroRelationDocumentJointTAF, bool ASuppressionElementCDT) {
  if (ANumeroRelationDocumentJointTAF == 0) return;
  Xi().VerifierArticleExiste(ANumeroRelationDocumentJointTAF, false);
  const TypeRelationDocumentJointTAF relation = RecordDe(Xi(), ANumeroRelationDocumentJointTAF);
  Suppression(Xi(), ANumeroRelationDocumentJointTAF, Controle::Aucun);
  if (ASuppressionElementCDT) SupprimerElementVide(relation.GenreElementCDT, relation.NumeroElementCDT);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_RelationDocumentJointTAF_Operations.inc"
