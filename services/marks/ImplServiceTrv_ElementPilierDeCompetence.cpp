#include "services/marks/ImplServiceTrv_ElementPilierDeCompetence.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Competence.h"
#include "services/interfaces/ServiceTrv_RelationEleveElementPilier.h"
#include "tables/marks/TableTrv_Competence.h"
#include "tables/marks/TableTrv_ElementPilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationEleveElementPilier.h"

MK_DEFINIR_CADRE_SERVICE(TServiceElementPilierDeCompetence, IServiceElementPilierDeCompetence,
                         DescriptionServiceElementPilierDeCompetence, cMasqueClientsTrvEtVlm)

TXiElementPilierDeCompetence& TServiceElementPilierDeCompetence::Xi() const {
  return *BaseTrv().XiElementPilierDeCompetence();
}

void TServiceElementPilierDeCompetence::CreerSurModele(TypeElementPilierDeCompetence& AElementPilierDeCompetence,
                                                       uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AElementPilierDeCompetence);
}

void TServiceElementPilierDeCompetence::Creer(uint32_t ANumeroPilierDeCompetence, uint32_t ANumeroPalier,
                                              int32_t AOrdre, const Chaine& ALibelle, const Chaine& ACodeReference,
                                              bool ADepuisXML, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeElementPilierDeCompetence& AElement) {
    AElement.NumeroPilierDeCompetence = ANumeroPilierDeCompetence;
    AElement.NumeroPalier = ANumeroPalier;
    AElement.Ordre = AOrdre;
    AElement.Libelle = ALibelle;
    AElement.CodeReference = ACodeReference;
    AElement.DepuisXML = ADepuisXML;
  });
}

void TServiceElementPilierDeCompetence::EchangerOrdre(uint32_t ANumeroElementPilierA, uint32_t ANumeroElementPilierB) {
  DansTransaction([&] { EchangeDOrdres(Xi(), ANumeroElementPilierA, ANumeroElementPilierB); });
}

void TServiceElementPilierDeCompetence::Supprimer(uint32_t ANumeroElementPilierDeCompetence) {
  Verifier(&Xi(), ANumeroElementPilierDeCompetence, Controle::Supprimable);
  DansTransaction([&] {
    Service<IServiceCompetence>()->SupprimerTableau(
        BaseTrv().XiCompetence()->NumerosCompetencesDElement(ANumeroElementPilierDeCompetence), OOT_AnnulerSiErreur);
    Service<IServiceRelationEleveElementPilier>()->SupprimerTableau(
        BaseTrv()
            .XiRelationEleveElementPilier()
            ->NumerosRelationsDElement(ANumeroElementPilierDeCompetence)
            .VersTableau(),
        OOT_AnnulerSiErreur);
    TypeElementPilierDeCompetence element;
    Xi().LireArticle(ANumeroElementPilierDeCompetence, element);
    Suppression(Xi(), ANumeroElementPilierDeCompetence, Controle::Aucun);
    Renumeroter(element.NumeroPilierDeCompetence, element.NumeroPalier);
  });
}

void TServiceElementPilierDeCompetence::Renumeroter(uint32_t ANumeroPilier, uint32_t ANumeroPalier) {
  const TCardinalDynArray elements = Xi().NumerosElements(ANumeroPilier, ANumeroPalier);
  int32_t ordre = 0;
  for (const uint32_t numero : elements) {
    TypeElementPilierDeCompetence element;
    Xi().LireArticle(numero, element);
    element.Ordre = ++ordre;
    Ecriture(Xi(), numero, element);
  }
}

IPtr<IResultat> TServiceElementPilierDeCompetence::SupprimerTableau(
    TOpenArray<uint32_t> ATableauElementsPilierDeCompetence, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauElementsPilierDeCompetence,
                          AOption, [&](uint32_t ANumero) { Supprimer(ANumero); });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_ElementPilierDeCompetence_Operations.inc"
