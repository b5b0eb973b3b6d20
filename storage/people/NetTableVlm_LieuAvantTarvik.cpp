#include "storage/people/NetTableVlm_LieuAvantTarvik.h"

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "platform/ErreursClasses.h"
#include "services/interfaces/ServiceTrv_Ville.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/structure/TableTrv_Departement.h"
#include "tables/structure/TableTrv_Pays.h"
#include "tables/structure/TableTrv_Ville.h"

MK_DEFINIR_CLASSE(TXiLieu, TXiClientServeur<TypeLieu>, nullptr)
MK_DEFINIR_CLASSE(TNetLieuVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetLieuVLMAvant12_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetLieuVlmAvantTarvik, TNetXiTrv, nullptr)

TXiLieu::TXiLieu(TBaseXiTrv* ABaseXiTrv, TXiDepartement* ADepartements, TXiPays* APays)
    : FDepartements(ADepartements), FPays(APays), FBaseXiTrv(ABaseXiTrv) {
  FIndexLibelle = DeclarerIndex(true, {u"Libelle"});
}

void TXiLieu::DeclarerReferences() {
  TXiClientServeur<TypeLieu>::DeclarerReferences();
  DeclarerReference(u"NumeroDepartement", FDepartements, true);
  DeclarerReference(u"NumeroPays", FPays, true);
}

void TXiLieu::VilleEtPays(uint32_t AIdentLieu, uint32_t& ANumeroPays, uint32_t& ANumeroVille) {
  ANumeroPays = 0;
  ANumeroVille = 0;
  const uint32_t numero = AIdentLieu == 0 ? 0 : GetNumeroDIdent(AIdentLieu);
  TypeLieu lieu;
  if (numero == 0 || !TryLireArticle(numero, lieu)) return;
  ANumeroPays = lieu.NumeroPays;
  const auto connue = FVilles.find(numero);
  if (connue != FVilles.end()) {
    ANumeroVille = connue->second;
    return;
  }
  TBaseXiTrv* base = FBaseXiTrv;
  TXiVille* villes = base != nullptr ? base->XiVille() : nullptr;
  if (villes != nullptr) ANumeroVille = villes->ChercherVille(lieu.Libelle, lieu.NumeroDepartement);
  if (ANumeroVille == 0 && base != nullptr) {
    try {
      IPtr<IServiceVille> service;
      ServiceTrv_Ville::ServiceVille(base->Services(), service);
      service->Creer(lieu.Libelle, lieu.NumeroDepartement, ANumeroVille);
    } catch (const Exception&) {
      // The pupil is read without birth town.
      ANumeroVille = 0;
    }
  }
  FVilles[numero] = ANumeroVille;
}

namespace {

void NetTableVlmLieuCopier(TNetXiTrv* ANetXi, uint32_t AIdent, uint32_t AIdentDepartement, uint32_t AIdentPays,
                           const Chaine& ALibelle, const Chaine& ACodeCommuneInsee, TypeLieu& AArticle,
                           IPtr<IResultat>& AErreur) {
  auto* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  AArticle.Ident = AIdent;
  AArticle.NumeroDepartement =
      IdentVersNumero(base->XiDepartement(), AIdentDepartement, false, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroPays = IdentVersNumero(base->XiPays(), AIdentPays, false, 0, false, AErreur, ANetXi->GetXi());
  AArticle.Libelle = ALibelle;
  AArticle.CodeCommuneInsee = ACodeCommuneInsee;
}

}  // namespace

void TNetLieuVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetLieuVLMAvant11_0_0& ANet, TypeLieu& AArticle,
                                                IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  const TypeChaineCourte30Ansi libelle = ANet.Libelle;
  const TypeChaineCourteNAnsi<8> code = ANet.CodeCommuneInsee;
  NetTableVlmLieuCopier(this, ANet.Ident, ANet.IdentDepartement, ANet.IdentPays, libelle.EnChaine(), code.EnChaine(),
                        AArticle, AErreur);
}

void TNetLieuVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetLieuVLMAvant12_0_0& ANet, TypeLieu& AArticle,
                                                IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  const TypeChaineCourte30 libelle = ANet.Libelle;
  const TypeChaineCourte5 code = ANet.CodeCommuneInsee;
  NetTableVlmLieuCopier(this, ANet.Ident, ANet.IdentDepartement, ANet.IdentPays, libelle.EnChaine(), code.EnChaine(),
                        AArticle, AErreur);
}

void TNetLieuVlmAvantTarvik::ConvertirDepuisNet(const TypeNetLieuVlmAvantTarvik& ANet, TypeLieu& AArticle,
                                                IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableVlmLieuCopier(this, ANet.Ident, ANet.IdentDepartement, ANet.IdentPays, ANet.Libelle, ANet.CodeCommuneInsee,
                        AArticle, AErreur);
}

TNetXi* TInstanciateurLieuVlmAvantTarvik::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, nullptr,
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetLieuVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetLieuVLMAvant12_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetLieuVlmAvantTarvik>())});
  if (classe == nullptr) return nullptr;
  TableTemporaire(ANetBase, TXiLieu::StaticClass(), [ANetBase]() -> TXiClientServeur_* {
    TBaseXiTrv* base = BaseXiTrv(ANetBase);
    return new TXiLieu(base, base->XiDepartement(), base->XiPays());
  });
  return Enregistrer(ANetBase, classe, TXiLieu::StaticClass(), u"LIEUVLMAVANTTARVIK", u".LIE",
                     VersionExistence(ANetBase, {}, {}, {}));
}
