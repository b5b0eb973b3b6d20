#include "services/framework/FabriqueServicesLocauxClient.h"

#include <utility>

#include "base/BaseXiVlm.h"
#include "foundation/DictionnaireExtensions.h"
#include "services/s16-structure/ImplServiceTrv_Discipline.h"
#include "services/s16-structure/ImplServiceTrv_Etablissement.h"
#include "services/s16-structure/ImplServiceTrv_InspecteurPedagogique.h"
#include "services/s16-structure/ImplServiceTrv_Ville.h"
#include "services/s17-school-life/ImplServiceVlm_FichierExterne.h"

namespace ServicesLocauxClient {

namespace {

template <class T>
void Creer(TListeProxiesServicesInvocables* AListe, TBaseXiVlm* ABase, TNetBase* ANetBase) {
  CreerService<T>(AListe, ABase, ANetBase);
}

}  // namespace

const std::vector<TServiceLocalClient>& ServicesClient() {
  // The course services are still to come.
  static const std::vector<TServiceLocalClient> services = {
      {u"TAPICoursNormal", nullptr},
      {u"TServiceAnnulationCours", nullptr},
      {u"TServiceEtablissement", &Creer<TServiceEtablissement>},
      {u"TServiceDiscipline", &Creer<TServiceDiscipline>},
      {u"TServiceInspecteurPedagogique", &Creer<TServiceInspecteurPedagogique>},
      {u"TServiceVille", &Creer<TServiceVille>},
  };
  return services;
}

const std::vector<TServiceLocalClient>& ServicesServeurHttp() {
  static const std::vector<TServiceLocalClient> services = {
      {u"TServiceFichierExterneVlm", &Creer<TServiceFichierExterneVlm>},
  };
  return services;
}

}  // namespace ServicesLocauxClient

TFabriqueServicesLocauxClient::TFabriqueServicesLocauxClient()
    : TFabriqueServicesLocauxClient(ServicesLocauxClient::ServicesClient(),
                                    ServicesLocauxClient::ServicesServeurHttp()) {}

TFabriqueServicesLocauxClient::TFabriqueServicesLocauxClient(
    std::vector<ServicesLocauxClient::TServiceLocalClient> AClient,
    std::vector<ServicesLocauxClient::TServiceLocalClient> AServeurHttp)
    : TObjetInterfacable(true), FClient(std::move(AClient)), FServeurHttp(std::move(AServeurHttp)) {}

void TFabriqueServicesLocauxClient::EnregistrerServicesLocaux(TListeProxiesServicesInvocables* AListe,
                                                              TBaseXiVlm* ABase, TNetBase* ANetBase,
                                                              bool AServeurHttp) {
  const auto creer = [&](const std::vector<ServicesLocauxClient::TServiceLocalClient>& AServices) {
    for (const ServicesLocauxClient::TServiceLocalClient& service : AServices)
      if (service.Creer != nullptr) service.Creer(AListe, ABase, ANetBase);
  };
  creer(FClient);
  if (AServeurHttp) creer(FServeurHttp);
}

void TFabriqueServicesLocauxClient::Enregistrer() {
  TSingletonDictionnaireExtensions::AjouterExtension(
      IFabriqueServicesLocauxClient::IID,
      IPtr<IInterface>(static_cast<IFabriqueServicesLocauxClient*>(new TFabriqueServicesLocauxClient())));
}

void TFabriqueServicesLocauxClient::Retirer() {
  TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueServicesLocauxClient::IID);
}

bool TFabriqueServicesLocauxClient::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TFabriqueServicesLocauxClient, IFabriqueServicesLocauxClient>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}
