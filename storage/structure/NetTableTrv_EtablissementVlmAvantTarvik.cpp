#include "storage/structure/NetTableTrv_EtablissementVlmAvantTarvik.h"

#include "base/BaseXiTrv.h"
#include "foundation/LectureNonAlignee.h"
#include "storage/common/ConvertisseurVilleDepartement.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/structure/NetTableTrv_EtablissementAccueil.h"

MK_DEFINIR_CLASSE(TNetEtablissementVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetEtablissementVlmAvantTarvik, TNetXiTrv, nullptr)

namespace {

constexpr char16_t kNetTableTrvEtablissementVlmVilles[] = u"VilleDepartementAvantTarvik";
constexpr char16_t kNetTableTrvEtablissementVlmTranslateur[] = u"SuppressionEtablissementEleveAvantTarvik";

}  // namespace

void TNetEtablissementVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetEtablissementVLMAvant11_0_0& ANet,
                                                         TypeEtablissement&, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_EtablissementAccueil::TypeEtablissementAncien ancien;
  ancien.Ident = ANet.Ident;
  ancien.Code = ChaineCourte::ChaineCourteAnsiEnChaine(ANet.Code, 8);
  ancien.Sigle = ChaineCourte::ChaineCourteAnsiEnChaine(ANet.Sigle, 6);
  ancien.Nom = ChaineCourte::ChaineCourteAnsiEnChaine(ANet.Nom, 30);
  ancien.LibelleVille = ChaineCourte::ChaineCourteAnsiEnChaine(ANet.Lieu, 30);
  ancien.Utilisation = UE_Eleve;
  NetTableTrv_EtablissementAccueil::FusionnerEtablissement(this, ancien, kNetTableTrvEtablissementVlmTranslateur);
}

void TNetEtablissementVlmAvantTarvik::ConvertirDepuisNet(const TypeNetEtablissementVlmAvantTarvik& ANet,
                                                         TypeEtablissement&, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  const auto* octets = reinterpret_cast<const uint8_t*>(&ANet);
  NetTableTrv_EtablissementAccueil::TypeEtablissementAncien ancien;
  ancien.Ident = ANet.Ident;
  ancien.Code =
      LireNonAligne<TypeChaineCourte8>(octets + offsetof(TypeNetEtablissementVlmAvantTarvik, Code)).EnChaine();
  ancien.Sigle =
      LireNonAligne<TypeChaineCourte6>(octets + offsetof(TypeNetEtablissementVlmAvantTarvik, Sigle)).EnChaine();
  ancien.Nom = LireNonAligne<TypeChaineCourte30>(octets + offsetof(TypeNetEtablissementVlmAvantTarvik, Nom)).EnChaine();
  ancien.LibelleVille =
      LireNonAligne<TypeChaineCourte30>(octets + offsetof(TypeNetEtablissementVlmAvantTarvik, Lieu)).EnChaine();
  ancien.Utilisation = UE_Eleve;
  NetTableTrv_EtablissementAccueil::FusionnerEtablissement(this, ancien, kNetTableTrvEtablissementVlmTranslateur);
}

TNetXi* TInstanciateurEtablissementVlmAvantTarvik::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  // The thresholds hold for every product kind.
  TNetXiClass classe = nullptr;
  if (VersionInferieure(ANetBase, {11}))
    classe = ClasseNetXi<TNetEtablissementVLMAvant11_0_0>();
  else if (VersionInferieure(ANetBase, {12}))
    classe = ClasseNetXi<TNetEtablissementVlmAvantTarvik>();
  if (classe == nullptr) return nullptr;
  TNetXi* netXi = Enregistrer(ANetBase, classe, nullptr, u"ETABLISSEMENTVLMAVANTTARVIK", u".ETA", {});
  if (netXi == nullptr) return nullptr;
  ConvertisseursNetXiTrv::AjouterTranslateurCardinal(netXi, kNetTableTrvEtablissementVlmTranslateur);
  if (ConvertisseursNetXiTrv::Convertisseur(netXi, kNetTableTrvEtablissementVlmVilles) == nullptr)
    ConvertisseursNetXiTrv::AjouterTranslateur(netXi, kNetTableTrvEtablissementVlmVilles,
                                               new TConvertisseurVilleDepartement(BaseXiTrv(ANetBase)));
  return netXi;
}
