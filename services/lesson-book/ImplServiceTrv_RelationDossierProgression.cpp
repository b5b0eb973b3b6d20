#include "services/lesson-book/ImplServiceTrv_RelationDossierProgression.h"

#include <cstddef>
#include <vector>

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/lesson-book/OrdreFreres.h"
#include "tables/lesson-book/TableTrv_RelationDossierProgression.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationDossierProgression, IServiceRelationDossierProgression,
                         DescriptionServiceRelationDossierProgression, cMasqueClientsTrvEtVlm)

TXiRelationDossierProgression& TServiceRelationDossierProgression::Xi() const {
  return *BaseTrv().XiRelationDossierProgression();
}

void TServiceRelationDossierProgression::Creer(uint32_t ANumeroPere, uint32_t ANumeroFils, uint32_t& ANumeroCree) {
  const int32_t ordre = Xi().DernierOrdreDeFils(ANumeroPere) + 1;
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationDossierProgression& ARelation) {
    ARelation.NumeroPere = ANumeroPere;
    ARelation.NumeroFils = ANumeroFils;
    ARelation.Ordre = ordre;
  });
}

void TServiceRelationDossierProgression::ModifierOrdre(uint32_t ANumeroRelationDossierProgression, int32_t AOrdre,
                                                       bool AGestionContinuiteOrdre) {
  DansTransaction([&] {
    TServicesBase::VerifierArticleModifiable(&Xi(), ANumeroRelationDossierProgression);
    TypeRelationDossierProgression relation;
    Xi().LireArticle(ANumeroRelationDossierProgression, relation);
    if (AOrdre == relation.Ordre) return;
    if (!AGestionContinuiteOrdre) {
      relation.Ordre = AOrdre;
      Ecriture(Xi(), ANumeroRelationDossierProgression, relation);
      return;
    }
    const TCardinalDynArray freres = Xi().NumerosRelationsDePere(relation.NumeroPere);
    if (freres.Length() <= 1) {
      ModifierOrdre(ANumeroRelationDossierProgression, 1, false);
      return;
    }
    const std::vector<uint32_t> sequence = FreresApresDeplacement(freres, ANumeroRelationDossierProgression, AOrdre);
    for (size_t i = 0; i < sequence.size(); ++i) ModifierOrdre(sequence[i], static_cast<int32_t>(i + 1), false);
  });
}

void TServiceRelationDossierProgression::FermerTrou(uint32_t APere, int32_t AOrdre) {
  for (const uint32_t frere : Xi().NumerosRelationsDePereDepuisOrdre(APere, AOrdre))
    ModifierOrdre(frere, Xi().OrdreDeRelation(frere) - 1, false);
}

void TServiceRelationDossierProgression::ChangerNumeroPere(uint32_t ANumeroRelationDossierProgression,
                                                           uint32_t ANouveauNumeroPere) {
  DansTransaction([&] {
    TServicesBase::VerifierArticleModifiable(&Xi(), ANumeroRelationDossierProgression);
    TypeRelationDossierProgression relation;
    Xi().LireArticle(ANumeroRelationDossierProgression, relation);
    const uint32_t ancienPere = relation.NumeroPere;
    const int32_t ancienOrdre = relation.Ordre;
    // A folder under itself or under one of its own descendants would make
    // a cycle: the move is ignored.
    if (ANouveauNumeroPere == relation.NumeroFils || ANouveauNumeroPere == ancienPere ||
        Xi().EstDescendant(ANouveauNumeroPere, relation.NumeroFils))
      return;
    relation.NumeroPere = ANouveauNumeroPere;
    relation.Ordre = Xi().DernierOrdreDeFils(ANouveauNumeroPere) + 1;
    Ecriture(Xi(), ANumeroRelationDossierProgression, relation);
    FermerTrou(ancienPere, ancienOrdre);
  });
}

void TServiceRelationDossierProgression::EchangerOrdre(uint32_t ANumeroRelationSource, uint32_t ANumeroRelationTarget) {
  DansTransaction([&] {
    TServicesBase::VerifierArticleModifiable(&Xi(), ANumeroRelationSource);
    TServicesBase::VerifierArticleModifiable(&Xi(), ANumeroRelationTarget);
    TypeRelationDossierProgression source;
    TypeRelationDossierProgression cible;
    Xi().LireArticle(ANumeroRelationSource, source);
    Xi().LireArticle(ANumeroRelationTarget, cible);
    if (source.NumeroPere != cible.NumeroPere) return;
    const int32_t ordreSource = source.Ordre;
    source.Ordre = cible.Ordre;
    cible.Ordre = ordreSource;
    Ecriture(Xi(), ANumeroRelationSource, source);
    Ecriture(Xi(), ANumeroRelationTarget, cible);
  });
}

void TServiceRelationDossierProgression::Supprimer(uint32_t ANumeroRelationDossierProgression) {
  DansTransaction([&] {
    TServicesBase::VerifierArticleSupprimable(&Xi(), ANumeroRelationDossierProgression);
    const TypeRelationDossierProgression relation = RecordDe(Xi(), ANumeroRelationDossierProgression);
    Suppression(Xi(), ANumeroRelationDossierProgression, Controle::Aucun);
    FermerTrou(relation.NumeroPere, relation.Ordre);
  });
}

IPtr<IResultat> TServiceRelationDossierProgression::SupprimerTableau(
    TOpenArray<uint32_t> ATableauRelationsDossierProgression, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauRelationsDossierProgression,
                          AOption, [&](uint32_t ANumero) { Supprimer(ANumero); });
}
