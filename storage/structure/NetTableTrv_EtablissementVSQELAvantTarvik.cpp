#include "storage/structure/NetTableTrv_EtablissementVSQELAvantTarvik.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "services/interfaces/ServiceTrv_Etablissement.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "tables/structure/TableTrv_Etablissement.h"

MK_COPIES_STOCKEES_LECTURE(TypeNetEtablissementVSQELAvant1600, TypeEtablissementQELLu);

MK_DEFINIR_CLASSE(TNetEtablissementVSQELAvant1600, TNetXiTrv, nullptr)

namespace {
constexpr char16_t kNetTableTrvEtablissementVSConvertisseur[] = u"SuppressionEtablissementVSAvantTarvik";
}  // namespace

void TNetEtablissementVSQELAvant1600::ConvertirDepuisNet(const TypeNetEtablissementVSQELAvant1600& ANet,
                                                         TypeEtablissementQELLu& AArticle, IPtr<IResultat>& AErreur,
                                                         uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  try {
    auto* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
    IPtr<IServiceEtablissement> service;
    ServiceTrv_Etablissement::ServiceEtablissement(base->Services(), service);
    TypeUtilisationsEtablissement utilisation;
    utilisation.Inclure(UE_VSprof);
    uint32_t numero = 0;
    service->Creer(TypeChaineCourte100(ANet.Nom).EnChaine(), Chaine(), utilisation, numero);
    TypeEtablissement etablissement;
    base->XiEtablissement()->LireArticle(numero, etablissement);
    ConvertisseursNetXiTrv::AjouterTranslation(this, kNetTableTrvEtablissementVSConvertisseur, ANet.Ident,
                                               etablissement.Ident);
  } catch (const Exception&) {
    // The teachers who served there are read without that establishment.
  }
}

TNetXi* TInstanciateurEtablissementVSQELAvantTarvik::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, nullptr, {FormatAncien(PMK_QEL, {16}, ClasseNetXi<TNetEtablissementVSQELAvant1600>())});
  if (classe == nullptr) return nullptr;
  TNetXi* netXi = EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe, nullptr,
                                              u"ETABLISSEMENTVSQELAVANTTARVIK", {});
  if (netXi != nullptr) ConvertisseursNetXiTrv::AjouterTranslateurCardinal(netXi, kNetTableTrvEtablissementVSConvertisseur);
  return netXi;
}
