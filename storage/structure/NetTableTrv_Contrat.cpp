#include "storage/structure/NetTableTrv_Contrat.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "services/interfaces/ServiceTrv_Contrat.h"
#include "storage/common/InstanciateurNetXiTrv.h"

MK_COPIES_STOCKEES(TypeNetContrat, TypeContrat);
MK_COPIES_STOCKEES_LECTURE(TypeNetContratTrvAvant2000, TypeContrat);

MK_DEFINIR_CLASSE(TNetContrat, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetContratTrvAvant2000, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxContrat, TGestionnaireArticlesInitiauxTarvik, nullptr)

void TNetContratTrvAvant2000::ConvertirDepuisNet(const TypeNetContratTrvAvant2000& ANet, TypeContrat& AArticle,
                                                 IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  const TypeChaineCourte1 code = ANet.Code;
  const TypeChaineCourte2 codeGestion = ANet.CodeGestion;
  const TypeChaineCourte10 labelCourt = ANet.LabelCourt;
  const TypeChaineCourte40 labelLong = ANet.LabelLong;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Code = code.EnChaine();
  AArticle.CodeGestion = codeGestion.EnChaine();
  AArticle.LabelCourt = labelCourt.EnChaine();
  AArticle.LabelLong = labelLong.EnChaine();
}

void TGestionnaireArticlesInitiauxContrat::InitialiserArticlesSpeciaux(bool AServeur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiContrat* table = base != nullptr ? base->XiContrat() : nullptr;
  if (table == nullptr) return;
  uint32_t numero = 0;
  try {
    numero = table->NumeroContratDeCode(Chaine());
    if (numero == 0 && !AServeur) {
      IPtr<IServiceContrat> service;
      ServiceTrv_Contrat::ServiceContrat(base->Services(), service);
      service->Creer(Chaine(), numero);
    }
  } catch (...) {
    // Without its empty contract the table is still usable: none is recorded.
    numero = 0;
  }
  ArticleInitialTraite(AServeur, numero);
  table->SetNumeroContratVide(numero);
}

TNetXi* TInstanciateurContrat::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  if (ANetBase == nullptr) return nullptr;
  const TNetXiClass classe =
      VersionInferieure(ANetBase, {20}) ? ClasseNetXi<TNetContratTrvAvant2000>() : ClasseNetXi<TNetContrat>();
  TNetXi* netXi =
      EnregistrerFichierPrincipal(TranstyperObjet<TNetBaseMonoFichier>(ANetBase), classe, TXiContrat::StaticClass(),
                                  u"CONTRAT", VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {12, 0, 0, 0}));
  if (BaseXiTrv(ANetBase) != nullptr)
    DeclarerGestionnaire(ANetBase, TXiContrat::StaticClass(),
                         new TGestionnaireArticlesInitiauxContrat(BaseXiTrv(ANetBase)));
  return netXi;
}
