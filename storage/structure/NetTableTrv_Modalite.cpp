#include "storage/structure/NetTableTrv_Modalite.h"

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/NetBaseMonoFichier.h"
#include "foundation/LectureNonAlignee.h"
#include "platform/Chaines.h"
#include "services/interfaces/ServiceTrv_Modalite.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/administrative-import/TableTrv_ModaliteGEP.h"

MK_COPIES_STOCKEES(TypeNetModalite, TypeModalite);
MK_COPIES_STOCKEES_LECTURE(TypeNetModaliteQELAvant20_0_0, TypeModalite);

MK_DEFINIR_CLASSE(TNetModalite, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetModaliteQELAvant20_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxModalite, TGestionnaireArticlesInitiauxTarvik, nullptr)

namespace NetTableTrv_Modalite {

TypeOrigineCreationModalite OrigineDeCode(const Chaine& ACode) {
  if (ACode.empty()) return OCMod_Vide;
  // The older bases wrote the built-in code this way whatever the language.
  if (AnsiSameText(ACode, u"CG")) return OCMod_Pre_CG;
  return OCMod_Utilisateur;
}

}  // namespace NetTableTrv_Modalite

namespace {

TXiModaliteGEP* NetTableTrv_ModaliteGEP(TNetXiTrv* ANetXi) {
  return static_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv())->XiModaliteGEP();
}

// The built-in modality of that origin: found, else created with that code
// unless the server's copy is read; 0 when neither.
uint32_t NetTableTrv_ModalitePredefinie(TBaseXiTrv* ABase, bool AServeur, TypeOrigineCreationModalite AOrigine,
                                        const Chaine& ACode) {
  TXiModalite* table = ABase->XiModalite();
  uint32_t numero = 0;
  try {
    numero = table->NumeroModaliteDOrigine(AOrigine);
    if (numero == 0 && !AServeur) {
      IPtr<IServiceModalite> service;
      ServiceTrv_Modalite::ServiceModalite(ABase->Services(), service);
      service->Creer(0, AOrigine, ACode, Chaine(), numero);
    }
  } catch (const Exception&) {
    // A refused creation leaves the row out; the manager never raises.
    numero = table->NumeroModaliteDOrigine(AOrigine);
  }
  return numero;
}

}  // namespace

void TNetModalite::ConvertirDepuisNet(const TypeNetModalite& ANet, TypeModalite& AArticle, IPtr<IResultat>& AErreur,
                                      uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = static_cast<TypeOrigineCreationModalite>(ValeurEnumerationStockee(
      this, AErreur, static_cast<uint8_t>(ANet.OrigineCreation), static_cast<uint8_t>(OCMod_Pre_CG) + 1,
      u"OrigineCreation"));
  AArticle.NumeroModaliteGEP =
      IdentVersNumero(NetTableTrv_ModaliteGEP(this), ANet.IdentModaliteGEP, false, 0, false, AErreur, GetXi());
}

void TNetModalite::ConvertirVersNet(const TypeModalite& AArticle, TypeNetModalite& ANet, IPtr<IResultat>& AErreur,
                                    uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentModaliteGEP =
      NumeroVersIdent(NetTableTrv_ModaliteGEP(this), AArticle.NumeroModaliteGEP, false, 0, false, AErreur, GetXi());
}

void TNetModaliteQELAvant20_0_0::ConvertirDepuisNet(const TypeNetModaliteQELAvant20_0_0& ANet,
                                                    TypeModalite& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  const auto* octets = reinterpret_cast<const uint8_t*>(&ANet);
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Code =
      LireNonAligne<TypeChaineCourte2>(octets + offsetof(TypeNetModaliteQELAvant20_0_0, Code)).EnChaine();
  AArticle.Libelle =
      LireNonAligne<TypeChaineCourte15>(octets + offsetof(TypeNetModaliteQELAvant20_0_0, Libelle)).EnChaine();
  AArticle.NumeroModaliteGEP =
      IdentVersNumero(NetTableTrv_ModaliteGEP(this), ANet.IdentModaliteGEP, false, 0, false, AErreur, GetXi());
  AArticle.OrigineCreation = NetTableTrv_Modalite::OrigineDeCode(AArticle.Code);
}

void TGestionnaireArticlesInitiauxModalite::InitialiserArticlesSpeciaux(bool AServeur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  if (base == nullptr || base->XiModalite() == nullptr) return;
  const uint32_t numero = NetTableTrv_ModalitePredefinie(base, AServeur, OCMod_Vide, Chaine());
  base->XiModalite()->SetNumeroModaliteVide(numero);
}

void TGestionnaireArticlesInitiauxModalite::InitialiserArticlesPredefinis(bool AServeur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  if (base == nullptr || base->XiModalite() == nullptr) return;
  const uint32_t numero =
      NetTableTrv_ModalitePredefinie(base, AServeur, OCMod_Pre_CG, LoadResString(rsStockageModaliteCG));
  base->XiModalite()->SetNumeroModaliteCG(numero);
}

TNetXi* TInstanciateurModalite::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = (Produit(ANetBase) == PMK_QEL && VersionInferieure(ANetBase, {20}))
                                 ? ClasseNetXi<TNetModaliteQELAvant20_0_0>()
                                 : ClasseNetXi<TNetModalite>();
  TNetXi* netXi =
      EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe, TXiModalite::StaticClass(),
                                  u"MODALITE", VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiModalite::StaticClass(),
                         new TGestionnaireArticlesInitiauxModalite(ANetBase->GetBaseXi()));
  return netXi;
}
