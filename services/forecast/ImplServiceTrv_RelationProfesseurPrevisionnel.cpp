#include "services/forecast/ImplServiceTrv_RelationProfesseurPrevisionnel.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_ProfesseurPrevisionnel.h"
#include "tables/forecast/TableTrv_ProfesseurPrevisionnel.h"
#include "tables/forecast/TableTrv_RelationProfesseurPrevisionnel.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationProfesseurPrevisionnel, IServiceRelationProfesseurPrevisionnel,
                         DescriptionServiceRelationProfesseurPrevisionnel, cMasqueClientsTrvEtVlm)

TXiRelationProfesseurPrevisionnel& TServiceRelationProfesseurPrevisionnel::Xi() const {
  return *BaseTrv().XiRelationProfesseurPrevisionnel();
}

void TServiceRelationProfesseurPrevisionnel::Creer(uint32_t ANumeroPere, uint32_t ANumeroFils, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationProfesseurPrevisionnel& ARelation) {
    ARelation.NumeroPere = ANumeroPere;
    ARelation.NumeroFils = ANumeroFils;
  });
}

void TServiceRelationProfesseurPrevisionnel::Supprimer(uint32_t ANumeroRelationProfesseurPrevisionnel,
                                                       bool ASupprimerProfPereSiBesoin) {
  Xi().VerifierArticleExiste(ANumeroRelationProfesseurPrevisionnel, false);
  TypeRelationProfesseurPrevisionnel relation;
  Xi().LireArticle(ANumeroRelationProfesseurPrevisionnel, relation);
  const uint32_t pere = relation.NumeroPere;
  DansTransaction([&] {
    Suppression(Xi(), ANumeroRelationProfesseurPrevisionnel, Controle::Aucun);
    TypeProfesseurPrevisionnel record;
    if (!BaseTrv().XiProfesseurPrevisionnel()->TryLireArticle(pere, record)) return;
    const TCardinalDynArray restants = Xi().NumerosDescendants(pere);
    const IPtr<IServiceProfesseurPrevisionnel> entrees = Service<IServiceProfesseurPrevisionnel>();
    if (restants.Length() == 0) {
      if (ASupprimerProfPereSiBesoin) entrees->Supprimer(pere);
      return;
    }
    record.Duree = TypeDuree{};
    for (const uint32_t entree : restants) {
      TypeProfesseurPrevisionnel membre;
      BaseTrv().XiProfesseurPrevisionnel()->LireArticle(entree, membre);
      record.Duree = TypeDuree::Additionner(record.Duree, membre.Duree);
    }
    record.NumeroProfPropose = 0;
    TXiProfesseurPrevisionnel::ReinitialiserRepartition(record);
    entrees->ModifierSurModele(pere, record);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_RelationProfesseurPrevisionnel_Operations.inc"
