#include "storage/marks/NetTableTrv_AvisChefDEtablissement.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "services/interfaces/ServiceTrv_AvisChefDEtablissement.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/common/CleIndex.h"

MK_COPIES_STOCKEES(TypeNetAvisChefDEtablissement, TypeAvisChefDEtablissement);

MK_DEFINIR_CLASSE(TNetAvisChefDEtablissement, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxAvisChefDEtablissement, TGestionnaireArticlesInitiauxTarvik, nullptr)

void TNetAvisChefDEtablissement::ConvertirDepuisNet(const TypeNetAvisChefDEtablissement& ANet,
                                                    TypeAvisChefDEtablissement& AArticle, IPtr<IResultat>& AErreur,
                                                    uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = static_cast<TypeOrigineCreationAvisChefDEtablissement>(ValeurEnumerationStockee(
      this, AErreur, ANet.OrigineCreation, cNombreOriginesAvisChefDEtablissement, u"OrigineCreation"));
}

void TNetAvisChefDEtablissement::ConvertirVersNet(const TypeAvisChefDEtablissement& AArticle,
                                                  TypeNetAvisChefDEtablissement& ANet, IPtr<IResultat>& AErreur,
                                                  uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.OrigineCreation = static_cast<uint8_t>(AArticle.OrigineCreation);
}

void TGestionnaireArticlesInitiauxAvisChefDEtablissement::InitialiserArticlesPredefinis(bool AServeur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiAvisChefDEtablissement* table = base->XiAvisChefDEtablissement();
  if (table == nullptr) return;
  for (uint8_t origine = OCACDE_TresFavorable; origine <= OCACDE_Defavorable; ++origine) {
    uint32_t numero = 0;
    try {
      TypeAvisChefDEtablissement avis{};
      avis.OrigineCreation = static_cast<TypeOrigineCreationAvisChefDEtablissement>(origine);
      numero = NumeroDeCle(table->FIndexOrigineCreation, {avis.OrigineCreation});
      if (numero == 0) {
        avis.Libelle = LoadResString(*LibellesAvisChefDEtablissement[origine]);
        avis.Ordre = static_cast<int32_t>(table->NbArticles()) + 1;
        avis.Actif = true;
        numero = NumeroDeCle(table->FIndexLibelle, {avis.Libelle});
        if (numero == 0 && !AServeur) {
          IPtr<IServiceAvisChefDEtablissement> service;
          ServiceTrv_AvisChefDEtablissement::ServiceAvisChefDEtablissement(base->Services(), service);
          service->CreerSurModele(avis, numero);
        }
      }
    } catch (const Exception&) {
      // A built-in opinion the service refuses is simply absent.
      numero = 0;
    }
    try {
      ArticleInitialTraite(AServeur, numero);
    } catch (...) {
      // A manager never raises.
    }
    if (numero != 0) table->ProtegerAvis(numero);
  }
}

TNetXi* TInstanciateurAvisChefDEtablissement::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  // Bases kept in one file per table cannot hold it.
  TNetXi* netXi = EnregistrerFichierPrincipal(
      dynamic_cast<TNetBaseMonoFichier*>(ANetBase), ClasseNetXi<TNetAvisChefDEtablissement>(),
      TXiAvisChefDEtablissement::StaticClass(), u"AVISCHEFDETABLISSEMENT", TypeNumerosVersion({21, 0, 0, 0}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiAvisChefDEtablissement::StaticClass(),
                         new TGestionnaireArticlesInitiauxAvisChefDEtablissement(ANetBase->GetBaseXi()));
  return netXi;
}
