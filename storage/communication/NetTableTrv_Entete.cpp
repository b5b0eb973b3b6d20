#include "storage/communication/NetTableTrv_Entete.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/Ressources.h"
#include "services/interfaces/ServiceTrv_Entete.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "tables/common/CleIndex.h"
#include "tables/communication/TableTrv_Entete.h"

MK_DEFINIR_CLASSE(TNetEntete, TNetEnteteCP, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxEntete, TGestionnaireArticlesInitiauxTarvik, nullptr)

void TGestionnaireArticlesInitiauxEntete::InitialiserArticlesPredefinis(bool AServeur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiEntete* table = base->XiEntete();
  if (table == nullptr) return;
  uint32_t numero = NumeroDeCle(table->FIndexOrigineCreation, {static_cast<uint8_t>(OCE_Pre_Principal)});
  if (numero == 0 && !AServeur) {
    try {
      TypeEnteteCP entete;
      table->InitialiserArticle(entete);
      entete.OrigineCreation = OCE_Pre_Principal;
      entete.Libelle = LoadResString(rsStockageEntetePrincipale);
      IPtr<IServiceEntete> service;
      ServiceTrv_Entete::ServiceEntete(base->Services(), service);
      service->CreerSurModele(entete, numero);
    } catch (...) {
      // A manager never stops a read: the base simply has no main header.
      numero = 0;
    }
  }
  table->SetNumeroEntetePrincipal(numero);
}

TNetXi* TInstanciateurEntete::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  if (ANetBase == nullptr) return nullptr;
  const TypeNumerosVersion existence({20, 0, 0, 0});
  TNetXi* netXi = EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), ClasseNetXi<TNetEntete>(),
                                              TXiEntete::StaticClass(), u"ENTETE", existence);
  DeclarerGestionnaire(ANetBase, TXiEntete::StaticClass(),
                       new TGestionnaireArticlesInitiauxEntete(ANetBase->GetBaseXi()));
  return netXi;
}
