#include "services/lesson-book/ImplServiceTrv_RelationCahierDeTexteElement.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/lesson-book/TableTrv_RelationCahierDeTexteElement.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationCahierDeTexteElement, IServiceRelationCahierDeTexteElement,
                         DescriptionServiceRelationCahierDeTexteElement, cMasqueClientsTrvEtVlm)

TXiRelationCahierDeTexteElement& TServiceRelationCahierDeTexteElement::Xi() const {
  return *BaseTrv().XiRelationCahierDeTexteElement();
}

void TServiceRelationCahierDeTexteElement::CreerSurModele(TypeRelationCahierDeTexteElement& ARelationCahierDeTexteElement,
                                                          uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ARelationCahierDeTexteElement);
}

void TServiceRelationCahierDeTexteElement::Creer(uint32_t ANumeroCahierDeTexte, TypeGenreElementCDT AGenreElementCDT,
                                                 uint32_t ANumeroElementCDT, uint32_t& ANumeroCree) {
  // An entry without element of the kind answers -1: its first one is at 0.
  const int32_t ordre = Xi().DernierOrdre(ANumeroCahierDeTexte, AGenreElementCDT) + 1;
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationCahierDeTexteElement& ARelation) {
    ARelation.NumeroCahierDeTexte = ANumeroCahierDeTexte;
    ARelation.GenreElementCDT = AGenreElementCDT;
    ARelation.NumeroElementCDT = ANumeroElementCDT;
    ARelation.Ordre = ordre;
  });
}

void TServiceRelationCahierDeTexteElement::CreerDeProgression(uint32_t ANumeroCahierDeTexte,
                                                              TypeGenreElementCDT AGenreElementCDT,
                                                              uint32_t ANumeroElementCDT,
                                                              uint32_t ANumeroRelationDossierProgressionElement,
                                                              uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationCahierDeTexteElement& ARelation) {
    ARelation.NumeroCahierDeTexte = ANumeroCahierDeTexte;
    ARelation.GenreElementCDT = AGenreElementCDT;
    ARelation.NumeroElementCDT = ANumeroElementCDT;
    ARelation.NumeroRelationDossierProgressionElement = ANumeroRelationDossierProgressionElement;
  });
}

void TServiceRelationCahierDeTexteElement::ModifierRelationDossierProgressionElement(
    uint32_t ANumeroRelationCahierDeTexteElement, uint32_t ANumeroRelationDossierProgressionElement) {
  ModificationChamp(Xi(), ANumeroRelationCahierDeTexteElement,
                    &TypeRelationCahierDeTexteElement::NumeroRelationDossierProgressionElement,
                    ANumeroRelationDossierProgressionElement);
}

void TServiceRelationCahierDeTexteElement::Supprimer(uint32_t ANumeroRelationCahierDeTexteElement) {
  Suppression(Xi(), ANumeroRelationCahierDeTexteElement, Controle::Supprimable);
}

IPtr<IResultat> TServiceRelationCahierDeTexteElement::SupprimerTableau(
    TOpenArray<uint32_t> ATableauRelationsCahierDeTexteElement, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauRelationsCahierDeTexteElement,
                          AOption, [&](uint32_t ANumero) { Supprimer(ANumero); });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_RelationCahierDeTexteElement_Operations.inc"
