#include "storage/timetable/NetTableTrv_RelationCoursServiceGEP.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/administrative-import/TableTrv_ServiceGEP.h"
#include "tables/timetable/TableTrv_Cours.h"

MK_COPIES_STOCKEES(TypeNetRelationCoursServiceGEP, TypeRelationCoursServiceGEP);

MK_DEFINIR_CLASSE(TNetRelationCoursServiceGEP, TNetXiTrv, nullptr)

namespace NetTableTrv_RelationCoursServiceGEPInterne {

TXiClientServeur_* Cours(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiCours()) : nullptr;
}

TXiClientServeur_* ServiceGEP(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiServiceGEP()) : nullptr;
}

// Every stored format reads the same way.
void Lire(TNetXiTrv* ANetXi, const TypeNetRelationCoursServiceGEP& ANet, TypeRelationCoursServiceGEP& AArticle,
          IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle.NumeroCoursQel =
      IdentVersNumero(Cours(ANetXi), ANet.IdentCoursQel, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroServiceGEP =
      IdentVersNumero(ServiceGEP(ANetXi), ANet.IdentServiceGEP, true, 0, false, AErreur, ANetXi->GetXi());
}

}  // namespace NetTableTrv_RelationCoursServiceGEPInterne

void TNetRelationCoursServiceGEP::ConvertirDepuisNet(const TypeNetRelationCoursServiceGEP& ANet,
                                                     TypeRelationCoursServiceGEP& AArticle, IPtr<IResultat>& AErreur,
                                                     uint8_t AGenre) {
  NetTableTrv_RelationCoursServiceGEPInterne::Lire(this, ANet, AArticle, AErreur, AGenre);
}

void TNetRelationCoursServiceGEP::ConvertirVersNet(const TypeRelationCoursServiceGEP& AArticle,
                                                   TypeNetRelationCoursServiceGEP& ANet, IPtr<IResultat>& AErreur,
                                                   uint32_t, uint8_t) {
  using namespace NetTableTrv_RelationCoursServiceGEPInterne;
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentCoursQel = NumeroVersIdent(Cours(this), AArticle.NumeroCoursQel, true, 0, false, AErreur, GetXi());
  ANet.IdentServiceGEP = NumeroVersIdent(ServiceGEP(this), AArticle.NumeroServiceGEP, true, 0, false, AErreur, GetXi());
}

TNetXi* TInstanciateurRelationCoursServiceGEP::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = ClasseNetXi<TNetRelationCoursServiceGEP>();
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe,
                                     TXiRelationCoursServiceGEP::StaticClass(), u"RELATIONCOURSSERVICEGEP",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
