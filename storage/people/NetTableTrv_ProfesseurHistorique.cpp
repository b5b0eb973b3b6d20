#include "storage/people/NetTableTrv_ProfesseurHistorique.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/people/TableTrv_Civilite.h"

MK_COPIES_STOCKEES(TypeNetProfesseurHistorique, TypeProfesseurHistorique);

MK_DEFINIR_CLASSE(TNetProfesseurHistorique, TNetXiTrv, nullptr)

namespace {

TXiClientServeur_* NetTableTrv_ProfesseurHistoriqueCivilites(TNetXiTrv* ANetXi) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv());
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiCivilite()) : nullptr;
}

}  // namespace

void TNetProfesseurHistorique::ConvertirDepuisNet(const TypeNetProfesseurHistorique& ANet,
                                                  TypeProfesseurHistorique& AArticle, IPtr<IResultat>& AErreur,
                                                  uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroCivilite = IdentVersNumero(NetTableTrv_ProfesseurHistoriqueCivilites(this), ANet.IdentCivilite,
                                            false, 0, false, AErreur, GetXi());
}

void TNetProfesseurHistorique::ConvertirVersNet(const TypeProfesseurHistorique& AArticle,
                                                TypeNetProfesseurHistorique& ANet, IPtr<IResultat>& AErreur,
                                                uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentCivilite = NumeroVersIdent(NetTableTrv_ProfesseurHistoriqueCivilites(this), AArticle.NumeroCivilite,
                                       false, 0, false, AErreur, GetXi());
}

TNetXi* TInstanciateurProfesseurHistorique::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase),
                                     ClasseNetXi<TNetProfesseurHistorique>(), TXiProfesseurHistorique::StaticClass(),
                                     u"PROFESSEURHISTORIQUE",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {12, 0, 0, 0}));
}
