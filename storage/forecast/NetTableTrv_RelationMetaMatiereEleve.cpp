#include "storage/forecast/NetTableTrv_RelationMetaMatiereEleve.h"

#include "base/BaseXiTrv.h"
#include "platform/ErreursClasses.h"
#include "services/interfaces/ServiceTrv_RelationMetaMatiereEleve.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/forecast/NetTableTrv_RelationMatiereEleve.h"
#include "storage/common/TraductionReferences.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/marks/TableTrv_RelationExamenScolaireMetaMatiere.h"

MK_COPIES_STOCKEES(TypeNetRelationMetaMatiereEleve, TypeRelationMetaMatiereEleve);

MK_DEFINIR_CLASSE(TNetRelationMetaMatiereEleve, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationMetaMatiereEleveVLMAvantTarvik, TNetXiTrv, nullptr)

namespace {

void NetTableTrvRelationMetaMatiereEleveDepuisNet(TNetXiTrv* ANetXi, const TypeNetRelationMetaMatiereEleve& ANet,
                                                  TypeRelationMetaMatiereEleve& AArticle, IPtr<IResultat>& AErreur) {
  AErreur.reset();
  auto* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  AArticle.Ident = ANet.Ident;
  AArticle.NumeroMetaMatiere =
      IdentVersNumero(base->XiMetaMatiere(), ANet.IdentMetaMatiere, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroEleve = IdentVersNumero(base->XiEleve(), ANet.IdentEleve, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroMatiere =
      IdentVersNumero(base->XiMatiere(), ANet.IdentMatiere, false, 0, false, AErreur, ANetXi->GetXi());
}

}  // namespace

void TNetRelationMetaMatiereEleve::ConvertirDepuisNet(const TypeNetRelationMetaMatiereEleve& ANet,
                                                      TypeRelationMetaMatiereEleve& AArticle,
                                                      IPtr<IResultat>& AErreur, uint8_t) {
  NetTableTrvRelationMetaMatiereEleveDepuisNet(this, ANet, AArticle, AErreur);
}

void TNetRelationMetaMatiereEleve::ConvertirVersNet(const TypeRelationMetaMatiereEleve& AArticle,
                                                    TypeNetRelationMetaMatiereEleve& ANet, IPtr<IResultat>& AErreur,
                                                    uint32_t, uint8_t) {
  AErreur.reset();
  auto* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentMetaMatiere =
      NumeroVersIdent(base->XiMetaMatiere(), AArticle.NumeroMetaMatiere, true, 0, false, AErreur, GetXi());
  ANet.IdentEleve = NumeroVersIdent(base->XiEleve(), AArticle.NumeroEleve, true, 0, false, AErreur, GetXi());
  ANet.IdentMatiere = NumeroVersIdent(base->XiMatiere(), AArticle.NumeroMatiere, false, 0, false, AErreur, GetXi());
}

void TNetRelationMetaMatiereEleveVLMAvantTarvik::ConvertirDepuisNet(
    const TypeNetRelationMetaMatiereEleveVLMAvantTarvik& ANet, TypeRelationMetaMatiereEleve& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  NetTableTrvRelationMetaMatiereEleveDepuisNet(this, ANet, AArticle, AErreur);
  if (AArticle.NumeroEleve == 0) NetTableTrv_RelationMatiereEleve::RegleHistoriqueEleve(this, ANet.IdentEleve, AErreur);
}

TNetXi* TInstanciateurRelationMetaMatiereEleve::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationMetaMatiereEleve>(),
                    {FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetRelationMetaMatiereEleveVLMAvantTarvik>())});
  return Enregistrer(ANetBase, classe, TXiRelationMetaMatiereEleve::StaticClass(), u"RELATIONMETAMATIEREELEVE",
                     u".ZZX", VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {11, 0, 0, 0}));
}

void CreerRelationsMetaMatiereElevesDExamens(TBaseXiTrv* ABaseXi) {
  if (ABaseXi == nullptr || ABaseXi->XiMatiere() == nullptr || ABaseXi->XiEleve() == nullptr ||
      ABaseXi->XiRelationExamenScolaireMetaMatiere() == nullptr)
    return;
  TXiMatiere* matieres = ABaseXi->XiMatiere();
  TXiRelationExamenScolaireMetaMatiere* epreuves = ABaseXi->XiRelationExamenScolaireMetaMatiere();
  IPtr<IServiceRelationMetaMatiereEleve> service;
  TDynArray<uint32_t> numerosMatieres;
  matieres->GetNumerosArticles(numerosMatieres);
  for (uint32_t numeroMatiere : numerosMatieres) {
    TypeMatiere matiere;
    if (!matieres->TryLireArticle(numeroMatiere, matiere) || matiere.NumeroMetaMatiere == 0) continue;
    TCardinalDynArray numerosEpreuves;
    epreuves->NumerosRelationsDeMetaMatiere(matiere.NumeroMetaMatiere, numerosEpreuves);
    for (uint32_t numeroEpreuve : numerosEpreuves) {
      TypeRelationExamenScolaireMetaMatiere epreuve;
      if (!epreuves->TryLireArticle(numeroEpreuve, epreuve)) continue;
      const TCardinalDynArray eleves = ABaseXi->XiEleve()->GetElevesDExamenScolaire(epreuve.NumeroExamenScolaire)
                                           .VersTableau();
      if (!service) ServiceTrv_RelationMetaMatiereEleve::ServiceRelationMetaMatiereEleve(ABaseXi->Services(), service);
      service->CreerTableauPourTableauEleve(eleves, matiere.NumeroMetaMatiere, numeroMatiere, OOT_ContinuerSiErreur);
    }
  }
}
