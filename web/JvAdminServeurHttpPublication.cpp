#include "web/JvAdminServeurHttpPublication.h"

#include <array>
#include <memory>

#include "foundation/DictionnaireExtensions.h"
#include "http/ServicesApplicationServeurHttp.h"
#include "shell/GestionnaireTraductionHttp.h"
#include "shell/I_GestionParametresENT.h"
#include "web/AdminGestionPublicationServeurHttp.h"
#include "web/AnalyseRequeteXML.h"
#include "web/InstallClientRiche.h"
#include "web/RessourcesAdminServeurHttp.h"
#include "web/ServicesEchangeWeb.h"

namespace {

constexpr TParametreSoap kParametresPort[] = {{u"APort", &TypeInfo_String}};
constexpr TParametreSoap kParametresAutoPublication[] = {{u"AAutoPublication", &TypeInfo_Boolean}};
constexpr TParametreSoap kParametresCompression[] = {{u"ACompressionHttp", &TypeInfo_Boolean}};
constexpr TParametreSoap kParametresHistorique[] = {{u"AHistoriqueAccessible", &TypeInfo_Boolean}};
constexpr TParametreSoap kParametresPublicationEspace[] = {{u"AGenreEspace", &TypeInfo_TypeGenreEspaceSvcW},
                                                           {u"APublication", &TypeInfo_Boolean}};

enum TOperationPublication : int32_t {
  opArreter,
  opPublier,
  opGetInfosPublication,
  opSetPortPriveEspaces,
  opSetAutoPublication,
  opSetCompressionHttp,
  opSetHistoriqueAccessible,
  opSetPublicationEspace,
  opGetURLInstallJVClient,
};

constexpr TOperationSoap kOperationsPublication[] = {
    {u"Arreter", nullptr, 0, nullptr},
    {u"Publier", nullptr, 0, nullptr},
    {u"GetInfosPublication", nullptr, 0, &TypeInfo_TInfosPublicationHttp},
    {u"SetPortPriveEspaces", kParametresPort, 1, nullptr},
    {u"SetAutoPublication", kParametresAutoPublication, 1, nullptr},
    {u"SetCompressionHttp", kParametresCompression, 1, nullptr},
    {u"SetHistoriqueAccessible", kParametresHistorique, 1, nullptr},
    {u"SetPublicationEspace", kParametresPublicationEspace, 2, nullptr},
    {u"GetURLInstallJVClient", nullptr, 0, &TypeInfo_String},
};

IPtr<IGestionPublicationServeurHttp> Gestion() { return GetExtensionTypee<IGestionPublicationServeurHttp>(); }

bool Valeur(void* const* AArguments, int32_t AIndex) { return *static_cast<const Boolean*>(AArguments[AIndex]); }

}  // namespace

const std::array<TypeGenreEspace, 10> cEspacesServeurHttp = {
    Espace_Commun,   Espace_Professeur, Espace_Parent, Espace_Eleve,      Espace_Entreprise,
    Espace_Academie, Mobile_Eleve,      Mobile_Parent, Mobile_Professeur, Espace_Etablissement,
};

std::array<uint32_t, 14> UtilisateursConnectesParEspace() {
  std::array<uint32_t, 14> connectes{};
  if (Objet_AnalyseRequeteXML* sessions = ServicesEchangeWeb().AnalyseRequeteXML)
    sessions->ObtenirListeUtilisateursConnectesParEspace(connectes);
  return connectes;
}

const TInterfaceSoap IJvAdminServeurHttpPublicationServeur::Description = {
    u"IJvAdminServeurHttpPublicationServeur", "{5B0E2C47-8D13-4A6F-9C25-7E41B3D09A86}"_guid, kOperationsPublication,
    static_cast<int32_t>(std::size(kOperationsPublication))};

void TJvAdminServeurHttpPublication::Arreter() {
  if (const auto gestion = Gestion()) gestion->Arreter();
}

void TJvAdminServeurHttpPublication::Publier() {
  if (const auto gestion = Gestion()) gestion->Publier();
}

TInfosPublicationHttp TJvAdminServeurHttpPublication::GetInfosPublication() {
  TInfosPublicationHttp infos;
  const auto gestion = Gestion();
  if (!gestion) return infos;
  infos.Port = gestion->GetPort();
  if (const auto ent = GetExtensionTypee<IGestionParametresENT>()) {
    infos.AdressePubliqueEspaces = ent->GetAdressePubliqueEspaces();
    infos.PortPublicEspaces = ent->GetPortPublicEspaces();
  }
  infos.AutoPublication = gestion->GetPublicationAutomatique();
  infos.CompressionHttp = gestion->GetCompression();
  infos.HistoriqueAccessible = gestion->GetAccesSupport();
  const std::array<uint32_t, 14> connectes = UtilisateursConnectesParEspace();
  // The four kinds the server does not publish stay empty.
  infos.Espaces.resize(static_cast<size_t>(gestion->NombreGenresEspaces()));
  size_t i = 0;
  for (const TypeGenreEspace genre : cEspacesServeurHttp) {
    if (i >= infos.Espaces.size()) break;
    TEspaceSvcW& espace = infos.Espaces[i++];
    espace.Genre = static_cast<TypeGenreEspaceSvcW>(genre);
    espace.Url = gestion->NomPageEspace(genre);
    espace.Autorise = true;
    espace.Publie = gestion->EspacePublie(genre);
    espace.NbUtilisateursConnectes = connectes[genre];
  }
  return infos;
}

void TJvAdminServeurHttpPublication::SetPortPriveEspaces(const Chaine& APort) {
  const auto gestion = Gestion();
  if (!gestion) return;
  if (gestion->GetPublicationActive())
    throw ExceptionPublicationServeurHttp(LoadResString(rsConsoleSitePublie),
                                          LoadResString(rsConsoleModificationImpossible));
  gestion->SetPort(APort);
}

void TJvAdminServeurHttpPublication::SetAutoPublication(bool AAutoPublication) {
  if (const auto gestion = Gestion()) gestion->SetPublicationAutomatique(AAutoPublication);
}

void TJvAdminServeurHttpPublication::SetCompressionHttp(bool ACompressionHttp) {
  if (const auto gestion = Gestion()) gestion->SetCompression(ACompressionHttp);
}

void TJvAdminServeurHttpPublication::SetHistoriqueAccessible(bool AHistoriqueAccessible) {
  if (const auto gestion = Gestion()) gestion->SetAccesSupport(AHistoriqueAccessible);
}

void TJvAdminServeurHttpPublication::SetPublicationEspace(TypeGenreEspaceSvcW AGenreEspace, bool APublication) {
  const auto genre = static_cast<uint8_t>(AGenreEspace);
  if (const auto gestion = Gestion())
    gestion->SetEspacePublie(genre >= 1 && genre <= 13 ? static_cast<TypeGenreEspace>(genre) : Espace_Commun,
                             APublication);
}

Chaine TJvAdminServeurHttpPublication::GetURLInstallJVClient() { return NomFichierInstallClientRiche(); }

void TJvAdminServeurHttpPublication::Invoquer(int32_t AOperation, void* const* AArguments, void* AResultat) {
  switch (static_cast<TOperationPublication>(AOperation)) {
    case opArreter: Arreter(); break;
    case opPublier: Publier(); break;
    case opGetInfosPublication: *static_cast<TInfosPublicationHttp*>(AResultat) = GetInfosPublication(); break;
    case opSetPortPriveEspaces: SetPortPriveEspaces(*static_cast<const Chaine*>(AArguments[0])); break;
    case opSetAutoPublication: SetAutoPublication(Valeur(AArguments, 0)); break;
    case opSetCompressionHttp: SetCompressionHttp(Valeur(AArguments, 0)); break;
    case opSetHistoriqueAccessible: SetHistoriqueAccessible(Valeur(AArguments, 0)); break;
    case opSetPublicationEspace:
      SetPublicationEspace(*static_cast<const TypeGenreEspaceSvcW*>(AArguments[0]), Valeur(AArguments, 1));
      break;
    case opGetURLInstallJVClient: *static_cast<Chaine*>(AResultat) = GetURLInstallJVClient(); break;
  }
}

void EnregistrerPortPublicationServeur(TRegistreSoap& ARegistre, const TOptionsInvocationSoap& AOptions) {
  const TInterfaceSoap& description = IJvAdminServeurHttpPublicationServeur::Description;
  ARegistre.EnregistrerInterface(description, u"urn:JvSvcAdminServeurHttp-PortPublicationServeur", AOptions);
  ARegistre.EnregistrerClasse(description, []() -> std::unique_ptr<TInvocableSoap> {
    return std::make_unique<TJvAdminServeurHttpPublication>();
  });
  // TEspaceSvcW is registered with the state port, which the console
  // registers first.
  for (const TTypeInfo* type :
       {&TypeInfo_TypeGenreEspaceSvcW, &TypeInfo_TArrayOfEspaceSvcW, &TypeInfo_TInfosPublicationHttp})
    ARegistre.EnregistrerType(type, cEspaceNomsTypesAdminServeurHttp);
}
