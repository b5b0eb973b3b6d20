#include "storage/internships/NetTableTrv_Metier.h"

#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"

MK_DEFINIR_CLASSE(TNetMetier, TNetXiTrv, nullptr)

void TNetMetier::ConvertirDepuisNet(const TypeNetMetier& ANet, TypeMetier& AArticle, IPtr<IResultat>& AErreur,
                                    uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle.Libelle = ANet.Libelle;
}

void TNetMetier::ConvertirVersNet(const TypeMetier& AArticle, TypeNetMetier& ANet, IPtr<IResultat>& AErreur, uint32_t,
                                  uint8_t) {
  AErreur.reset();
  ANet.Ident = AArticle.Ident;
  ANet.Libelle = AArticle.Libelle;
}

TNetXi* TInstanciateurMetier::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  static constexpr uint8_t kVersionExistence[] = {20, 0, 0, 0};
  return EnregistrerFichierPrincipal(TranstyperObjet<TNetBaseMonoFichier>(ANetBase), ClasseNetXi<TNetMetier>(),
                                     TXiMetier::StaticClass(), u"METIER", TOpenArray<uint8_t>(kVersionExistence, 4));
}
