#include "services/marks/ImplServiceTrv_RelationPeriodeNotationEleve.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/marks/TableTrv_Mention.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationEleve.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationPeriodeNotationEleve, IServiceRelationPeriodeNotationEleve,
                         DescriptionServiceRelationPeriodeNotationEleve, cMasqueClientsTrvEtVlm)

TXiRelationPeriodeNotationEleve& TServiceRelationPeriodeNotationEleve::Xi() const {
  return *BaseTrv().XiRelationPeriodeNotationEleve();
}

void TServiceRelationPeriodeNotationEleve::CreerSurModele(
    TypeRelationPeriodeNotationEleve& ARelationPeriodeNotationEleve, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ARelationPeriodeNotationEleve);
}

void TServiceRelationPeriodeNotationEleve::Creer(uint32_t ANumeroEleve, uint32_t ANumeroPeriodeNotation,
                                                 uint32_t ANumeroMention, uint32_t& ANumeroCree) {
  TBaseXiTrv& base = BaseTrv();
  base.XiEleve()->VerifierArticleExiste(ANumeroEleve, false);
  base.XiPeriodeNotation()->VerifierArticleExiste(ANumeroPeriodeNotation, false);
  base.XiMention()->VerifierArticleExiste(ANumeroMention, false);
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationPeriodeNotationEleve& ARelation) {
    ARelation.NumeroEleve = ANumeroEleve;
    ARelation.NumeroPeriodeNotation = ANumeroPeriodeNotation;
    ARelation.NumeroMention = ANumeroMention;
  });
}

void TServiceRelationPeriodeNotationEleve::ModifierPeriodeNotation(uint32_t ANumeroRelationPeriodeNotationEleve,
                                                                   uint32_t ANumeroPeriodeNotation) {
  BaseTrv().XiPeriodeNotation()->VerifierArticleExiste(ANumeroPeriodeNotation, false);
  ModificationChampSansControle(Xi(), ANumeroRelationPeriodeNotationEleve,
                                &TypeRelationPeriodeNotationEleve::NumeroPeriodeNotation, ANumeroPeriodeNotation);
}

void TServiceRelationPeriodeNotationEleve::ModifierMention(uint32_t ANumeroRelationPeriodeNotationEleve,
                                                           uint32_t ANumeroMention) {
  BaseTrv().XiMention()->VerifierArticleExiste(ANumeroMention, false);
  ModificationChampSansControle(Xi(), ANumeroRelationPeriodeNotationEleve,
                                &TypeRelationPeriodeNotationEleve::NumeroMention, ANumeroMention);
}

void TServiceRelationPeriodeNotationEleve::Supprimer(uint32_t ANumeroRelationPeriodeNotationEleve) {
  Suppression(Xi(), ANumeroRelationPeriodeNotationEleve, Controle::Existence);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationEleve_Operations.inc"
