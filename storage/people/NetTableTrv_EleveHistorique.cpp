#include "storage/people/NetTableTrv_EleveHistorique.h"

#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"

MK_DEFINIR_CLASSE(TNetEleveHistorique, TNetXiTrv, nullptr)

void TNetEleveHistorique::ConvertirDepuisNet(const TypeNetEleveHistorique& ANet, TypeEleveHistorique& AArticle,
                                             IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle.Nom = ANet.Nom;
  AArticle.Prenom = ANet.Prenom;
  AArticle.DateDeNaissance = ANet.DateDeNaissance;
  AArticle.NumeroNational = ANet.NumeroNational;
}

void TNetEleveHistorique::ConvertirVersNet(const TypeEleveHistorique& AArticle, TypeNetEleveHistorique& ANet,
                                           IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  ANet.Ident = AArticle.Ident;
  ANet.Nom = AArticle.Nom;
  ANet.Prenom = AArticle.Prenom;
  ANet.DateDeNaissance = AArticle.DateDeNaissance;
  ANet.NumeroNational = AArticle.NumeroNational;
}

TNetXi* TInstanciateurEleveHistorique::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  return EnregistrerFichierPrincipal(TranstyperObjet<TNetBaseMonoFichier>(ANetBase), ClasseNetXi<TNetEleveHistorique>(),
                                     TXiEleveHistorique::StaticClass(), u"ELEVEHISTORIQUE",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {12, 0, 0, 0}));
}
