#include "storage/forecast/NetTableTrv_RelationServicesPrevisionnels.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/Exceptions.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/forecast/TableTrv_ServicePrevisionnel.h"

MK_COPIES_STOCKEES(TypeNetRelationServicesPrevisionnels, TypeRelationServicesPrevisionnels);

MK_DEFINIR_CLASSE(TNetRelationServicesPrevisionnels_Base, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationServicesPrevisionnels, TNetRelationServicesPrevisionnels_Base, nullptr)

namespace {

TXiClientServeur_* NetTableTrv_RelationServicesPrevisionnelsServices(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiServicePrevisionnel()) : nullptr;
}

}  // namespace

void TNetRelationServicesPrevisionnels::ConvertirDepuisNet(const TypeNetRelationServicesPrevisionnels& ANet,
                                                           TypeRelationServicesPrevisionnels& AArticle,
                                                           IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroServicePere = IdentVersNumero(NetTableTrv_RelationServicesPrevisionnelsServices(this),
                                               ANet.IdentServicePere, true, 0, false, AErreur, GetXi());
  AArticle.NumeroServiceFils = IdentVersNumero(NetTableTrv_RelationServicesPrevisionnelsServices(this),
                                               ANet.IdentServiceFils, true, 0, false, AErreur, GetXi());
}

void TNetRelationServicesPrevisionnels::ConvertirVersNet(const TypeRelationServicesPrevisionnels& AArticle,
                                                         TypeNetRelationServicesPrevisionnels& ANet,
                                                         IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentServicePere = NumeroVersIdent(NetTableTrv_RelationServicesPrevisionnelsServices(this),
                                          AArticle.NumeroServicePere, true, 0, false, AErreur, GetXi());
  ANet.IdentServiceFils = NumeroVersIdent(NetTableTrv_RelationServicesPrevisionnelsServices(this),
                                          AArticle.NumeroServiceFils, true, 0, false, AErreur, GetXi());
}

TNetXi* TInstanciateurRelationServicesPrevisionnels::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase),
                                     ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationServicesPrevisionnels>(), {}),
                                     TXiRelationServicesPrevisionnels::StaticClass(), u"RELATIONSERVICESPREVISIONNELS",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}

void TNetRelationServicesPrevisionnels_Base::ApresLectureArticle(void*, uint32_t ANumero, IPtr<IResultat>& AErreur,
                                                                 void*) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  if (base == nullptr || ANumero == 0) return;
  TypeRelationServicesPrevisionnels lien;
  if (!base->XiRelationServicesPrevisionnels()->TryLireArticle(ANumero, lien)) return;
  TXiServicePrevisionnel* services = base->XiServicePrevisionnel();
  TypeServicePrevisionnel fils;
  // A link whose son is missing changes nothing.
  if (!services->TryLireArticle(lien.NumeroServiceFils, fils)) return;
  fils.NumeroServicePere = lien.NumeroServicePere;
  TypeServicePrevisionnel pere;
  if (fils.NombreDeFils > 0)
    fils.EstPere = true;
  else if (services->TryLireArticle(lien.NumeroServicePere, pere))
    fils.EstPere = pere.EstRegroupement;
  else
    fils.EstPere = false;
  try {
    services->Modifier(lien.NumeroServiceFils, fils);
  } catch (const Exception& e) {
    // The row stays as read; the refusal is reported.
    AjouterErreurConversionLecture(AErreur, e.Message());
  }
}
