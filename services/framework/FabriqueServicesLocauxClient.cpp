#include "services/framework/FabriqueServicesLocauxClient.h"

#include <utility>

#include "base/BaseXiVlm.h"
#include "foundation/DictionnaireExtensions.h"
#include "link/InvocationService.h"
#include "services/communication/ImplServiceVlm_FichierExterne.h"
#include "services/people/ImplServiceTrv_InspecteurPedagogique.h"
#include "services/structure/ImplServiceTrv_Discipline.h"
#include "services/structure/ImplServiceTrv_Etablissement.h"
#include "services/structure/ImplServiceTrv_Ville.h"
#include "services/timetable/ImplServiceTrv_AnnulationCours.h"
#include "services/timetable/ImplServiceTrv_Cours.h"

namespace ServicesLocauxClient {

namespace {

template <class T>
void Creer(TListeProxiesServicesInvocables* AListe, IInterlocuteur*, TBaseXiVlm* ABase, TNetBase* ANetBase) {
  CreerService<T>(AListe, ABase, ANetBase);
}

void CreerAPICours(TListeProxiesServicesInvocables* AListe, IInterlocuteur* AInterlocuteur, TBaseXiVlm* ABase,
                   TNetBase* ANetBase) {
  CreerService<TAPICoursNormal>(AListe, OrdreIdentifiantConnexion::DemanderIdentifiantConnexion(AInterlocuteur),
                                ANetBase, ABase);
}

}  // namespace

const std::vector<TServiceLocalClient>& ServicesClient() {
  static const std::vector<TServiceLocalClient> services = {
      {u"TAPICoursNormal", &CreerAPICours},
      {u"TServiceAnnulationCours", &Creer<TServiceAnnulationCours>},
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
                                                              IInterlocuteur* AInterlocuteur, TBaseXiVlm* ABase,
                                                              TNetBase* ANetBase, bool AServeurHttp) {
  const auto creer = [&](const std::vector<ServicesLocauxClient::TServiceLocalClient>& AServices) {
    for (const ServicesLocauxClient::TServiceLocalClient& service : AServices)
      if (service.Creer != nullptr) service.Creer(AListe, AInterlocuteur, ABase, ANetBase);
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
