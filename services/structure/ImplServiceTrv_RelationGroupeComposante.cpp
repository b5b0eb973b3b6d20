#include "services/structure/ImplServiceTrv_RelationGroupeComposante.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Groupe.h"
#include "tables/structure/TableTrv_RelationGroupeComposante.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationGroupeComposante, IServiceRelationGroupeComposante,
                         DescriptionServiceRelationGroupeComposante, cMasqueClientsTrvEtVlm)

TXiRelationGroupeComposante& TServiceRelationGroupeComposante::Xi() const {
  return *BaseTrv().XiRelationGroupeComposante();
}

void TServiceRelationGroupeComposante::MettreAJourGroupe(uint32_t ANumeroGroupe) const {
  Service<IServiceGroupe>()->MettreAJourContratSiNecessaire(ANumeroGroupe);
}

void TServiceRelationGroupeComposante::Creer(uint32_t ANumeroGroupe, uint32_t ANumeroComposante,
                                             TypeGenreRessource AGenreComposante, uint32_t& ANumeroCree) {
  TypeRelationGroupeComposante relation;
  Xi().InitialiserArticle(relation);
  relation.NumeroGroupe = ANumeroGroupe;
  relation.NumeroComposante = ANumeroComposante;
  relation.GenreComposante = AGenreComposante;
  DansTransaction([&] {
    ANumeroCree = Creation(Xi(), relation);
    MettreAJourGroupe(ANumeroGroupe);
  });
}

void TServiceRelationGroupeComposante::ModifierNumeroComposante(uint32_t ANumeroRelationGroupeComposante,
                                                                uint32_t ANumeroComposante,
                                                                TypeGenreRessource AGenreComposante) {
  // A kind without a table (a value no caller should send) is refused as an
  // absent article rather than dereferenced.
  TXi::VerifierArticleExiste(BaseTrv().GetTableDeGenreRessource(AGenreComposante), ANumeroComposante, true);
  ModificationSansControle(Xi(), ANumeroRelationGroupeComposante, [&](TypeRelationGroupeComposante& ARelation) {
    ARelation.NumeroComposante = ANumeroComposante;
    ARelation.GenreComposante = AGenreComposante;
  });
}

void TServiceRelationGroupeComposante::Supprimer(uint32_t ANumeroRelationGroupeComposante) {
  Xi().VerifierArticleExiste(ANumeroRelationGroupeComposante, false);
  TypeRelationGroupeComposante relation;
  Xi().LireArticle(ANumeroRelationGroupeComposante, relation);
  DansTransaction([&] {
    if (!Xi().Supprimer(ANumeroRelationGroupeComposante)) LeverResultatArticleParDefaut(&Xi());
    MettreAJourGroupe(relation.NumeroGroupe);
  });
}

IPtr<IResultat> TServiceRelationGroupeComposante::SupprimerTableau(
    TOpenArray<uint32_t> ATableauRelationsGroupeComposante, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::SansSucces, Xi(), ATableauRelationsGroupeComposante,
                          AOption, [&](uint32_t ANumero) { Supprimer(ANumero); });
}
