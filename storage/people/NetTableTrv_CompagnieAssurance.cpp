#include "storage/people/NetTableTrv_CompagnieAssurance.h"

#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"

MK_DEFINIR_CLASSE(TNetCompagnieAssurance, TNetXiTrv, nullptr)

void TNetCompagnieAssurance::ConvertirDepuisNet(const TypeNetCompagnieAssurance& ANet, TypeCompagnieAssurance& AArticle,
                                                IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle.Nom = ANet.Nom;
}

void TNetCompagnieAssurance::ConvertirVersNet(const TypeCompagnieAssurance& AArticle, TypeNetCompagnieAssurance& ANet,
                                              IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  ANet.Ident = AArticle.Ident;
  ANet.Nom = AArticle.Nom;
}

TNetXi* TInstanciateurCompagnieAssurance::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  if (ANetBase == nullptr) return nullptr;
  return EnregistrerFichierPrincipal(TranstyperObjet<TNetBaseMonoFichier>(ANetBase),
                                     ClasseNetXi<TNetCompagnieAssurance>(), TXiCompagnieAssurance::StaticClass(),
                                     u"COMPAGNIEASSURANCE", {20, 0, 0, 0});
}
