#include "storage/structure/NetTableTrv_AnneePrecedente.h"

#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"

MK_DEFINIR_CLASSE(TNetAnneePrecedente, TNetXiTrv, nullptr)

void TNetAnneePrecedente::ConvertirDepuisNet(const TypeNetAnneePrecedente& ANet, TypeAnneePrecedente& AArticle,
                                             IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle.Libelle = ANet.Libelle;
  AArticle.PremiereDate = ANet.PremiereDate;
  AArticle.DerniereDate = ANet.DerniereDate;
}

void TNetAnneePrecedente::ConvertirVersNet(const TypeAnneePrecedente& AArticle, TypeNetAnneePrecedente& ANet,
                                           IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  ANet.Ident = AArticle.Ident;
  ANet.Libelle = AArticle.Libelle;
  ANet.PremiereDate = AArticle.PremiereDate;
  ANet.DerniereDate = AArticle.DerniereDate;
}

TNetXi* TInstanciateurAnneePrecedente::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), ClasseNetXi<TNetAnneePrecedente>(),
                                     TXiAnneePrecedente::StaticClass(), u"ANNEEPRECEDENTE",
                                     TypeNumerosVersion({20, 0, 0, 0}));
}
