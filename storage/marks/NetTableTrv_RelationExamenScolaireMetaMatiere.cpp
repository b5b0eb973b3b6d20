#include "storage/marks/NetTableTrv_RelationExamenScolaireMetaMatiere.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBase.h"
#include "platform/ErreursClasses.h"
#include "services/interfaces/ServiceTrv_RelationExamenScolaireMetaMatiere.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/structure/TableTrv_ExamenScolaire.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/marks/UtilitaireTrv_DefinitionBrevet.h"

MK_COPIES_STOCKEES(TypeNetRelationExamenScolaireMetaMatiere, TypeRelationExamenScolaireMetaMatiere);

MK_DEFINIR_CLASSE(TNetRelationExamenScolaireMetaMatiere, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationExamenScolaireMetaMatiereVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationExamenScolaireMetaMatiereVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxRelationExamenScolaireMetaMatiere, TGestionnaireArticlesInitiauxTarvik,
                  nullptr)

namespace {

// Every form but the paper code, which each gives in its own way.
void NetTableTrvRelationExamenScolaireMetaMatiereDepuisNet(TNetXiTrv* ANetXi, uint32_t AIdent,
                                                           uint32_t AIdentExamenScolaire, uint32_t AIdentMetaMatiere,
                                                           uint32_t AOrdre, uint16_t ACoefficient, Boolean AFacultatif,
                                                           Boolean ANonCalculee,
                                                           TypeRelationExamenScolaireMetaMatiere& AArticle,
                                                           IPtr<IResultat>& AErreur) {
  AErreur.reset();
  auto* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  AArticle.Ident = AIdent;
  AArticle.Ordre = AOrdre;
  AArticle.Coefficient = ACoefficient;
  AArticle.Facultatif = AFacultatif;
  AArticle.NonCalculee = ANonCalculee;
  AArticle.NumeroExamenScolaire =
      IdentVersNumero(base->XiExamenScolaire(), AIdentExamenScolaire, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroMetaMatiere =
      IdentVersNumero(base->XiMetaMatiere(), AIdentMetaMatiere, true, 0, false, AErreur, ANetXi->GetXi());
}

}  // namespace

void TNetRelationExamenScolaireMetaMatiere::ConvertirDepuisNet(const TypeNetRelationExamenScolaireMetaMatiere& ANet,
                                                               TypeRelationExamenScolaireMetaMatiere& AArticle,
                                                               IPtr<IResultat>& AErreur, uint8_t) {
  NetTableTrvRelationExamenScolaireMetaMatiereDepuisNet(this, ANet.Ident, ANet.IdentExamenScolaire,
                                                        ANet.IdentMetaMatiere, ANet.Ordre, ANet.Coefficient,
                                                        ANet.Facultatif, ANet.NonCalculee, AArticle, AErreur);
  CopierChampsDepuisNet(ANet, AArticle);
}

void TNetRelationExamenScolaireMetaMatiere::ConvertirVersNet(const TypeRelationExamenScolaireMetaMatiere& AArticle,
                                                             TypeNetRelationExamenScolaireMetaMatiere& ANet,
                                                             IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  auto* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentExamenScolaire =
      NumeroVersIdent(base->XiExamenScolaire(), AArticle.NumeroExamenScolaire, true, 0, false, AErreur, GetXi());
  ANet.IdentMetaMatiere =
      NumeroVersIdent(base->XiMetaMatiere(), AArticle.NumeroMetaMatiere, true, 0, false, AErreur, GetXi());
}

void TNetRelationExamenScolaireMetaMatiereVLMAvantTarvik::ConvertirDepuisNet(
    const TypeNetRelationExamenScolaireMetaMatiereVLMAvantTarvik& ANet,
    TypeRelationExamenScolaireMetaMatiere& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  NetTableTrvRelationExamenScolaireMetaMatiereDepuisNet(this, ANet.Ident, ANet.IdentExamenScolaire,
                                                        ANet.IdentMetaMatiere, ANet.Ordre, ANet.Coefficient,
                                                        ANet.Facultatif, ANet.NonCalculee, AArticle, AErreur);
  AArticle.CodeEpreuve = Type_ChaineCourte3::EnChaine(ANet.CodeEpreuve);
}

void TNetRelationExamenScolaireMetaMatiereVLMAvant11_0_0::ConvertirDepuisNet(
    const TypeNetRelationExamenScolaireMetaMatiereVLMAvant11_0_0& ANet,
    TypeRelationExamenScolaireMetaMatiere& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  NetTableTrvRelationExamenScolaireMetaMatiereDepuisNet(this, ANet.Ident, ANet.IdentExamenScolaire,
                                                        ANet.IdentMetaMatiere, ANet.Ordre, ANet.Coefficient,
                                                        ANet.Facultatif, ANet.NonCalculee, AArticle, AErreur);
  AArticle.CodeEpreuve = Type_ChaineCourte3::EnChaine(ANet.CodeEpreuve);
}

void TGestionnaireArticlesInitiauxRelationExamenScolaireMetaMatiere::InitialiserArticlesPredefinis(bool AServeur) {
  if (AServeur) return;
  TBaseXiTrv* base = GetBaseXiTrv();
  if (base == nullptr || base->XiExamenScolaire() == nullptr || base->XiMetaMatiere() == nullptr) return;
  TypeTableauEpreuveBrevet definitions;
  TUtilitaireDefinitionBrevet::InitialiserEpreuvesBrevets(definitions);
  for (int m = OCMM_Pre_Francais; m <= OCMM_Pre_NiveauA2EnLangueRegionale; ++m) {
    for (int e = OCES_Pre_BrevetSCLV2_LATIN; e <= OCES_Pre_BrevetSCDPRO_HISTOIRE_DES_ARTS; ++e) {
      try {
        const uint32_t numeroExamen =
            base->XiExamenScolaire()->NumeroExamenDeOrigine(static_cast<TypeOrigineCreationExamenScolaire>(e));
        const uint32_t numeroMetaMatiere =
            base->XiMetaMatiere()->NumeroMetaMatiereDOrigine(static_cast<TypeOrigineCreationMetaMatiere>(m));
        if (numeroExamen == 0 || numeroMetaMatiere == 0) continue;
        const TypeDonneesEpreuve& definition = definitions(static_cast<TypeEnumereMetaMatiereBrevet>(m - 1),
                                                           static_cast<TypeBrevet>(e - 1));
        if (definition.Code.empty()) continue;
        IPtr<IServiceRelationExamenScolaireMetaMatiere> service;
        ServiceTrv_RelationExamenScolaireMetaMatiere::ServiceRelationExamenScolaireMetaMatiere(base->Services(),
                                                                                               service);
        uint32_t numero = 0;
        service->AjouterMetaMatiereALExamenScolaire(numeroMetaMatiere, numeroExamen, definition.Ordre, definition.Code,
                                                    definition.Coefficient, definition.NonCalculee,
                                                    definition.Facultatif || definition.DansSocle, numero);
      } catch (...) {
        // The paper is not created (it exists already, or it is refused);
        // the next pair is taken.
      }
    }
  }
}

TNetXi* TInstanciateurRelationExamenScolaireMetaMatiere::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = ChoisirClasse(
      ANetBase, ClasseNetXi<TNetRelationExamenScolaireMetaMatiere>(),
      {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetRelationExamenScolaireMetaMatiereVLMAvant11_0_0>()),
       FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetRelationExamenScolaireMetaMatiereVLMAvantTarvik>())});
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiRelationExamenScolaireMetaMatiere::StaticClass(),
                              u"RELATIONEXAMENSCOLAIREMETAMATIERE", u".REM",
                              VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiRelationExamenScolaireMetaMatiere::StaticClass(),
                         new TGestionnaireArticlesInitiauxRelationExamenScolaireMetaMatiere(ANetBase->GetBaseXi()));
  return netXi;
}
