#include "web/AdminServeurExposerSurveillanceServeur.h"

#include <memory>
#include <vector>

#include "datacore/ListeNetBases.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/I_InformationApplication.h"
#include "foundation/XMLUtils.h"
#include "http/ServicesApplicationServeurHttp.h"
#include "link/MkClient.h"
#include "link/NetUser.h"
#include "platform/DocumentXml.h"
#include "platform/MemoireProcessus.h"
#include "platform/TypeInfo.h"
#include "shell/IncidentsConfiguration.h"
#include "web/AdminGestionPublicationServeurHttp.h"
#include "web/BufferSaisieClientLeger.h"
#include "web/ClientCas.h"
#include "web/JvAdminServeurHttpPublication.h"
#include "web/ServeurHttpViramel.h"
#include "web/ServicesEchangeWeb.h"
#include "web/ThreadSaisieClientLeger.h"

namespace {

constexpr TOperationSoap kOperations[] = {{u"GetInformations", nullptr, 0, &TypeInfo_String}};

void Ajouter(const IDOMNode& ARacine, const Chaine& ANom, const Chaine& ATexte) {
  IDOMElement element;
  XMLUtils::AjouterElement(ARacine, ANom, ATexte, element);
}

void AjouterEntier(const IDOMNode& ARacine, const Chaine& ANom, int64_t AValeur) {
  IDOMElement element;
  XMLUtils::AjouterElementEntier(ARacine, ANom, AValeur, element);
}

void AjouterBooleen(const IDOMNode& ARacine, const Chaine& ANom, bool AValeur) {
  IDOMElement element;
  XMLUtils::AjouterElementBooleen(ARacine, ANom, AValeur, element);
}

Chaine Version() {
  TypeVersion version;
  if (const auto information = I_InformationApplication::InformationApplication()) information->GetVersion(version);
  return Type_ProduitMorvaneKelsa::NumerosVersionEnChaine(version, u".", 0);
}

bool ConnecteAuServeur() {
  TMkClient* client = NetUser::GetClientDonnees();
  return client != nullptr && client->ConnecteEnTcp();
}

bool SitePublie(IGestionPublicationServeurHttp* AGestion) {
  if (AGestion == nullptr || !AGestion->GetPublicationActive()) return false;
  const auto* gestion = dynamic_cast<TAdminGestionPublicationServeurHttp*>(AGestion);
  return gestion != nullptr && gestion->ServeurHttp() != nullptr && gestion->ServeurHttp()->Actif;
}

}  // namespace

const TInterfaceSoap IJvAdminServeurHttpSurveillanceServeur::Description = {
    u"IJvAdminServeurHttpSurveillanceServeur", "{9E4A7D13-2C68-4B0F-A5E1-3F7C90B2D648}"_guid, kOperations,
    static_cast<int32_t>(std::size(kOperations))};

Chaine TAdminServeurExposerSurveillanceServeur::GetInformations() {
  const TDocumentXml document = TDocumentXml::Creer();
  document.DefinirDeclaration(u"1.0", u"UTF-8");
  const IDOMElement racine = document.CreerElement(u"ROOT");
  document.SetElementDocument(racine);
  try {
    const auto gestion = GetExtensionTypee<IGestionPublicationServeurHttp>();
    Ajouter(racine, u"VERSION", Version());
    AjouterEntier(racine, u"TAILLEPROCESSUS", static_cast<int64_t>(TMemory::ProcessMemory()));
    AjouterBooleen(racine, u"CONNECTEAUSERVEUR", ConnecteAuServeur());
    AjouterBooleen(racine, u"BASECHARGEE", ListeNetBases::NetBaseChargee(0));
    const auto& modeExclusif = ServicesEchangeWeb().ModeExclusifWeb;
    AjouterBooleen(racine, u"MODEEXCLUSIF", modeExclusif && modeExclusif());
    AjouterBooleen(racine, u"SITEPUBLIE", SitePublie(gestion.get()));
    THttpBufferSaisieClientLeger* saisies = TSaisieClientLeger::Buffer();
    AjouterEntier(racine, u"NOMBRESAISIEENATTENTE", saisies != nullptr ? saisies->GetNombreRequetes() : 0);
    const auto connectes = UtilisateursConnectesParEspace();
    int64_t total = 0;
    for (const TypeGenreEspace genre : cEspacesServeurHttp) total += connectes[genre];
    AjouterEntier(racine, u"NOMBRECLIENTLEGERCONNECTES", total);
    if (TClientCas* clientCas = gestion ? gestion->GetClientCas() : nullptr)
      Ajouter(racine, u"CLIENTCAS", clientCas->ErreurServeur());
    // What the settings files met (a parameter file taken back from its
    // backup or lost, a save that failed): one child per incident.
    const std::vector<Chaine> incidents = IncidentsConfiguration::Liste();
    if (!incidents.empty()) {
      IDOMElement liste;
      XMLUtils::AjouterElement(racine, u"INCIDENTSCONFIGURATION", Chaine(), liste);
      for (const Chaine& incident : incidents) Ajouter(liste, u"INCIDENT", incident);
    }
  } catch (const std::exception& E) {
    Ajouter(racine, u"EXCEPTION", MessageException(E));
  }
  return document.Xml();
}

void TAdminServeurExposerSurveillanceServeur::Invoquer(int32_t AOperation, void* const*, void* AResultat) {
  if (AOperation == 0) *static_cast<Chaine*>(AResultat) = GetInformations();
}

void EnregistrerPortSurveillanceServeur(TRegistreSoap& ARegistre, const TOptionsInvocationSoap& AOptions) {
  const TInterfaceSoap& description = IJvAdminServeurHttpSurveillanceServeur::Description;
  ARegistre.EnregistrerInterface(description, u"urn:JvSvcAdminServeurHttp-PortSurveillanceServeur", AOptions);
  ARegistre.EnregistrerClasse(description, []() -> std::unique_ptr<TInvocableSoap> {
    return std::make_unique<TAdminServeurExposerSurveillanceServeur>();
  });
}
