#include "storage/administrative-import/NetTableTrv_ConstanteGEP.h"

#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"

MK_DEFINIR_CLASSE(TNetConstanteGEP, TNetXiTrv, nullptr)

void TNetConstanteGEP::ConvertirDepuisNet(const TypeNetConstanteGEP& ANet, TypeConstanteGEP& AArticle,
                                          IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle.NombreSemainesAnnuelles = ANet.NombreSemainesAnnuelles;
  AArticle.DebutSequenceRepas = ANet.DebutSequenceRepas;
  AArticle.DureeSequenceRepas = ANet.DureeSequenceRepas;
  AArticle.SequenceEtDuree = ANet.SequenceEtDuree;
}

void TNetConstanteGEP::ConvertirVersNet(const TypeConstanteGEP& AArticle, TypeNetConstanteGEP& ANet,
                                        IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  ANet.Ident = AArticle.Ident;
  ANet.NombreSemainesAnnuelles = AArticle.NombreSemainesAnnuelles;
  ANet.DebutSequenceRepas = AArticle.DebutSequenceRepas;
  ANet.DureeSequenceRepas = AArticle.DureeSequenceRepas;
  ANet.SequenceEtDuree = AArticle.SequenceEtDuree;
}

TNetXi* TInstanciateurConstanteGEP::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), ClasseNetXi<TNetConstanteGEP>(),
                                     TXiConstanteGEP::StaticClass(), u"CONSTANTEGEP",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {12, 0, 0, 0}));
}
