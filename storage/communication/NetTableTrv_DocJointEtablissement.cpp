#include "storage/communication/NetTableTrv_DocJointEtablissement.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/communication/TableCP_FichierExterne.h"

MK_COPIES_STOCKEES(TypeNetDocJointEtablissement, TypeDocJointEtablissement);

MK_DEFINIR_CLASSE(TNetDocJointEtablissement, TNetXiTrv, nullptr)

namespace NetTableTrv_DocJointEtablissement {

namespace {

TXiClientServeur_* FichiersExternes(TNetXiTrv* ANetXi) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv());
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiFichierExterne()) : nullptr;
}

}  // namespace

void LienExterneDepuisNet(TNetXiTrv* ANetXi, const TypeNetLienExterne& ANet, TypeLienExterne& ALien,
                          IPtr<IResultat>& AErreur) {
  ALien.NatureDocument = static_cast<TypeNatureLienExterne>(ValeurEnumerationStockee(
      ANetXi, AErreur, static_cast<uint8_t>(ANet.NatureDocument & 0xFF), DJ_Fichier + 1, u"NatureDocument"));
  ALien.LibellePublie = ANet.LibellePublie;
  ALien.AdressePhysique = ANet.AdressePhysique;
  ALien.NumeroFichierExterne =
      IdentVersNumero(FichiersExternes(ANetXi), ANet.IdentFichierExterne, false, 0, false, AErreur, ANetXi->GetXi());
}

void LienExterneVersNet(TNetXiTrv* ANetXi, const TypeLienExterne& ALien, TypeNetLienExterne& ANet,
                        IPtr<IResultat>& AErreur) {
  ANet.NatureDocument = static_cast<uint16_t>(ALien.NatureDocument);
  ANet.LibellePublie = ALien.LibellePublie;
  ANet.AdressePhysique = ALien.AdressePhysique;
  ANet.IdentFichierExterne =
      NumeroVersIdent(FichiersExternes(ANetXi), ALien.NumeroFichierExterne, false, 0, false, AErreur, ANetXi->GetXi());
}

}  // namespace NetTableTrv_DocJointEtablissement

void TNetDocJointEtablissement::ConvertirDepuisNet(const TypeNetDocJointEtablissement& ANet,
                                                   TypeDocJointEtablissement& AArticle, IPtr<IResultat>& AErreur,
                                                   uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  NetTableTrv_DocJointEtablissement::LienExterneDepuisNet(this, ANet.LienExterne, AArticle.LienExterne, AErreur);
}

void TNetDocJointEtablissement::ConvertirVersNet(const TypeDocJointEtablissement& AArticle,
                                                 TypeNetDocJointEtablissement& ANet, IPtr<IResultat>& AErreur, uint32_t,
                                                 uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  NetTableTrv_DocJointEtablissement::LienExterneVersNet(this, AArticle.LienExterne, ANet.LienExterne, AErreur);
}

TNetXi* TInstanciateurDocJointEtablissement::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase),
                                     ClasseNetXi<TNetDocJointEtablissement>(), TXiDocJointEtablissement::StaticClass(),
                                     u"DOCJOINTETABLISSEMENT",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {12, 0, 0, 0}));
}
