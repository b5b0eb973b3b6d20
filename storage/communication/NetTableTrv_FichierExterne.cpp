#include "storage/communication/NetTableTrv_FichierExterne.h"

#include "datacore/NetBase.h"
#include "storage/common/InstanciateurNetXiTrv.h"

MK_DEFINIR_CLASSE(TNetFichierExterne, TNetFichierExterneCP, nullptr)

TNetXi* TInstanciateurFichierExterne::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = Produit(ANetBase) == PMK_VIRAMEL && VersionInferieure(ANetBase, {12})
                                 ? ClasseNetXi<TNetFichierExterneVLMAvant12_0_0>()
                                 : ClasseNetXi<TNetFichierExterne>();
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiFichierExterne::StaticClass(), u"FICHIEREXTERNE", u".SFX",
                              VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {11, 0, 0, 0}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiFichierExterne::StaticClass(),
                         new TGestionnaireArticlesInitiauxFichiersExternes(ANetBase->GetBaseXi(),
                                                                           ANetBase->GetNomBase()));
  return netXi;
}
