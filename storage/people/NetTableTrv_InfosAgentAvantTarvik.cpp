#include "storage/people/NetTableTrv_InfosAgentAvantTarvik.h"

#include "base/BaseXiTrv.h"
#include "platform/ErreursClasses.h"
#include "services/interfaces/ServiceTrv_Coordonnees.h"
#include "storage/common/ConvertisseurVilleDepartement.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/structure/TableTrv_Pays.h"

MK_COPIES_STOCKEES_LECTURE(TypeNetInfosAgentVLMAvant11_0_0, TypeInfosAgentAvantTarvik);
MK_COPIES_STOCKEES_LECTURE(TypeNetInfosAgentAvant12_0_0, TypeInfosAgentAvantTarvik);

MK_DEFINIR_CLASSE(TXiInfosAgentAvantTarvik, TXiClientServeur<TypeInfosAgentAvantTarvik>, nullptr)
MK_DEFINIR_CLASSE(TNetInfosAgentVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetInfosAgentVLMAvant12_0_0, TNetXiTrv, nullptr)

TypeEnsembleExpediteurMail EnsembleExpediteurMailDeOctet(uint8_t AOctet) {
  TypeEnsembleExpediteurMail ensemble;
  for (int i = TypeEnsembleExpediteurMail::kMin; i <= TypeEnsembleExpediteurMail::kMax; ++i)
    if ((AOctet >> i) & 1u) ensemble.Inclure(static_cast<TypeExpediteurMail>(i));
  return ensemble;
}

namespace {

constexpr char16_t kNetTableTrvInfosAgentCoordonnees[] = u"InfosAgentEnCoordonnees";
constexpr char16_t kNetTableTrvInfosAgentVilles[] = u"VilleDepartementAvantTarvik";

// The agent's coordinates, whatever the row holds, created through
// IServiceCoordonnees (errors propagate: the reading of the base stops);
// the translation old details ident -> coordinates ident recorded.
void NetTableTrvInfosAgentCoordonnees(TNetXiTrv* ANetXi, const TypeInfosAgentAvantTarvik& AArticle) {
  auto* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  TypeCoordonnees coordonnees;
  base->XiCoordonnees()->InitialiserArticle(coordonnees);
  coordonnees.Adresse1 = AArticle.Adresse1;
  coordonnees.Adresse2 = AArticle.Adresse2;
  coordonnees.Adresse3 = AArticle.Adresse3;
  coordonnees.Adresse4 = AArticle.Adresse4;
  coordonnees.CodePostal = AArticle.CodePostal;
  if (auto* villes = dynamic_cast<TConvertisseurVilleDepartement*>(
          ConvertisseursNetXiTrv::Convertisseur(ANetXi, kNetTableTrvInfosAgentVilles)))
    villes->ConvertirDepuisLibelles(Chaine(), AArticle.Ville, coordonnees.NumeroDepartement, coordonnees.NumeroVille);
  coordonnees.NumeroPays = AArticle.NumeroPays;
  coordonnees.TelephoneFixe = AArticle.NumTelFixe;
  coordonnees.TelephonePortable = AArticle.NumTelPort;
  coordonnees.SMSAutorise = AArticle.SMSAutorise;
  coordonnees.Email = AArticle.Email;
  coordonnees.EmailAutorise = !AArticle.Email.empty();
  IPtr<IServiceCoordonnees> service;
  ServiceTrv_Coordonnees::ServiceCoordonnees(base->Services(), service);
  uint32_t numero = 0;
  service->CreerSurModele(coordonnees, numero);
  TypeCoordonnees creees;
  base->XiCoordonnees()->LireArticle(numero, creees);
  ConvertisseursNetXiTrv::AjouterTranslation(ANetXi, kNetTableTrvInfosAgentCoordonnees, AArticle.Ident, creees.Ident);
}

}  // namespace

void TNetInfosAgentVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetInfosAgentVLMAvant11_0_0& ANet,
                                                      TypeInfosAgentAvantTarvik& AArticle, IPtr<IResultat>& AErreur,
                                                      uint8_t) {
  AErreur.reset();
  auto* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroPays = IdentVersNumero(base->XiPays(), ANet.IdentPays, false, 0, false, AErreur, GetXi());
  AArticle.NumTelPort.Indicatif = ANet.NumTelPort.Indicatif.EnChaine();
  AArticle.NumTelPort.Numero = ANet.NumTelPort.Numero.EnChaine();
  AArticle.EmailAutorise = ANet.EMailAutorise;
  AArticle.ExpediteursAutorises = EnsembleExpediteurMailDeOctet(ANet.ExpediteursAutorises);
  AArticle.Login.DepuisAncienFormat({ANet.Login, static_cast<int32_t>(sizeof(ANet.Login))});
  AArticle.LoginCAS.SetLogin(Chaine());
  AArticle.MotDePasseInternet.DepuisAncienFormat(
      {ANet.MotDePasseInternet, static_cast<int32_t>(sizeof(ANet.MotDePasseInternet))}, false);
  NetTableTrvInfosAgentCoordonnees(this, AArticle);
}

void TNetInfosAgentVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetInfosAgentAvant12_0_0& ANet,
                                                      TypeInfosAgentAvantTarvik& AArticle, IPtr<IResultat>& AErreur,
                                                      uint8_t) {
  AErreur.reset();
  auto* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Adresse1 = TypeChaineCourte32(ANet.Adresse1).EnChaine();
  AArticle.Adresse2 = TypeChaineCourte32(ANet.Adresse2).EnChaine();
  AArticle.Adresse3 = TypeChaineCourte32(ANet.Adresse3).EnChaine();
  AArticle.Adresse4 = TypeChaineCourte32(ANet.Adresse4).EnChaine();
  AArticle.CodePostal = TypeChaineCourte10(ANet.CodePostal).EnChaine();
  AArticle.Ville = TypeChaineCourte32(ANet.Ville).EnChaine();
  AArticle.NumeroPays = IdentVersNumero(base->XiPays(), ANet.IdentPays, false, 0, false, AErreur, GetXi());
  AArticle.NumTelFixe = TypeChaineCourte20(ANet.NumTelFixe).EnChaine();
  const TypeNetTelephonePortableAvant12 portable = ANet.NumTelPort;
  AArticle.NumTelPort.Indicatif = portable.Indicatif.EnChaine();
  AArticle.NumTelPort.Numero = portable.Numero.EnChaine();
  AArticle.Email = TypeChaineCourte60(ANet.Email).EnChaine();
  AArticle.EmailAutorise = ANet.EMailAutorise;
  AArticle.ExpediteursAutorises = EnsembleExpediteurMailDeOctet(ANet.ExpediteursAutorises);
  NetTableTrvInfosAgentCoordonnees(this, AArticle);
}

TNetXi* TInstanciateurInfosAgentAvantTarvik::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  TNetXiClass classe = nullptr;
  if (ANetBase != nullptr && VersionInferieure(ANetBase, {11}))
    classe = ClasseNetXi<TNetInfosAgentVLMAvant11_0_0>();
  else if (ANetBase != nullptr && VersionInferieure(ANetBase, {12}))
    classe = ClasseNetXi<TNetInfosAgentVLMAvant12_0_0>();
  if (classe == nullptr) return nullptr;
  TableTemporaire(ANetBase, TXiInfosAgentAvantTarvik::StaticClass(),
                  []() -> TXiClientServeur_* { return new TXiInfosAgentAvantTarvik(); });
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiInfosAgentAvantTarvik::StaticClass(), u"INFOSAGENT", u".IFA",
                              {9, 0, 0, 0});
  if (netXi == nullptr) return nullptr;
  if (ConvertisseursNetXiTrv::Convertisseur(netXi, kNetTableTrvInfosAgentCoordonnees) == nullptr)
    ConvertisseursNetXiTrv::AjouterTranslateurCardinal(netXi, kNetTableTrvInfosAgentCoordonnees);
  if (ConvertisseursNetXiTrv::Convertisseur(netXi, kNetTableTrvInfosAgentVilles) == nullptr)
    ConvertisseursNetXiTrv::AjouterTranslateur(netXi, kNetTableTrvInfosAgentVilles,
                                               new TConvertisseurVilleDepartement(BaseXiTrv(ANetBase)));
  return netXi;
}
