#include "web/JvAdminServeurHttpEtatServeurHttp.h"

#include <memory>

#include "foundation/DictionnaireExtensions.h"
#include "foundation/I_InformationApplicationJV.h"
#include "foundation/InformationApplication.h"
#include "http/ServicesApplicationServeurHttp.h"
#include "link/FicheNetClient.h"
#include "link/MkClient.h"
#include "link/NetUser.h"
#include "web/AdminGestionPublicationServeurHttp.h"
#include "web/BufferSaisieClientLeger.h"
#include "web/ServeurHttpViramel.h"
#include "web/ThreadSaisieClientLeger.h"
#include "web/TypesAdminServeurHttp.h"

namespace {

enum TOperationEtatServeurHttp : int32_t { opGetInfosEtatServeurHttp, opGetNbrSaisiesEnAttente, opGetInfosVersion };

constexpr TOperationSoap kOperationsEtatServeurHttp[] = {
    {u"GetInfosEtatServeurHttp", nullptr, 0, &TypeInfo_TInfosEtatServeurHttp},
    {u"GetNbrSaisiesEnAttente", nullptr, 0, &TypeInfo_Cardinal},
    {u"GetInfosVersion", nullptr, 0, &TypeInfo_TInfosVersion},
};

constexpr char16_t kEspaceNomsPortEtatServeurHttp[] = u"urn:JvSvcAdminServeurHttp-PortEtatServeurHttp";

}  // namespace

const TInterfaceSoap IJvAdminServeurHttpEtatServeurHttp::Description = {
    u"IJvAdminServeurHttpEtatServeurHttp", "{E0C27D8C-8AD3-D0CB-5123-E45DB7EA6853}"_guid, kOperationsEtatServeurHttp,
    static_cast<int32_t>(std::size(kOperationsEtatServeurHttp))};

void TJvAdminServeurEtatServeurHttp::Trouver() {
  if (FTrouves) return;
  FTrouves = true;
  const auto gestion = GetExtensionTypee<IGestionPublicationServeurHttp>();
  if (const auto* publication = dynamic_cast<TAdminGestionPublicationServeurHttp*>(gestion.get()))
    FServeurHttp = publication->ServeurHttp();
  FClient = FicheNetClient::Instance();
}

TInfosEtatServeurHttp TJvAdminServeurEtatServeurHttp::GetInfosEtatServeurHttp() {
  Trouver();
  TInfosEtatServeurHttp infos;
  const auto gestion = GetExtensionTypee<IGestionPublicationServeurHttp>();
  infos.Actif = FServeurHttp != nullptr && FServeurHttp->Actif && gestion && gestion->GetPublicationActive();
  TMkClientDonnees* client = FClient != nullptr ? FClient->Client() : nullptr;
  infos.ConnecteAuServeur = client != nullptr && client->ConnecteEnTcp();
  infos.ModeExclusif = FClient != nullptr && FClient->ModeExclusif() != 0;
  if (infos.ConnecteAuServeur) infos.NomBaseChargee = NetUser::GetNomBaseChargee();
  return infos;
}

uint32_t TJvAdminServeurEtatServeurHttp::GetNbrSaisiesEnAttente() {
  THttpBufferSaisieClientLeger* saisies = TSaisieClientLeger::Buffer();
  return saisies != nullptr ? saisies->GetNombreRequetes() : 0;
}

TInfosVersion TJvAdminServeurEtatServeurHttp::GetInfosVersion() {
  const TypeVersion version = VersionProgramme();
  TInfosVersion infos;
  uint32_t* numeros[] = {&infos.NoVersion, &infos.NoSousVersion, &infos.NoRelease, &infos.NoSousRelease};
  for (int32_t i = 0; i < 4 && i < static_cast<int32_t>(version.Numeros.Length()); ++i)
    *numeros[i] = version.Numeros[i];
  if (const auto information = GetExtensionTypee<IInformationApplicationJV>())
    information->GetMillesimeVersion(version, infos.Millesime);
  return infos;
}

void TJvAdminServeurEtatServeurHttp::Invoquer(int32_t AOperation, void* const*, void* AResultat) {
  switch (static_cast<TOperationEtatServeurHttp>(AOperation)) {
    case opGetInfosEtatServeurHttp:
      *static_cast<TInfosEtatServeurHttp*>(AResultat) = GetInfosEtatServeurHttp();
      break;
    case opGetNbrSaisiesEnAttente: *static_cast<uint32_t*>(AResultat) = GetNbrSaisiesEnAttente(); break;
    case opGetInfosVersion: *static_cast<TInfosVersion*>(AResultat) = GetInfosVersion(); break;
  }
}

void EnregistrerPortEtatServeurHttp(TRegistreSoap& ARegistre, const TOptionsInvocationSoap& AOptions) {
  for (const TTypeInfo* type : {&TypeInfo_TInfosEtatServeurHttp, &TypeInfo_TEspaceSvcW, &TypeInfo_TInfosVersion})
    ARegistre.EnregistrerType(type, cEspaceNomsTypesAdminServeurHttp);
  const TInterfaceSoap& description = IJvAdminServeurHttpEtatServeurHttp::Description;
  ARegistre.EnregistrerInterface(description, kEspaceNomsPortEtatServeurHttp, AOptions);
  ARegistre.EnregistrerClasse(description, []() -> std::unique_ptr<TInvocableSoap> {
    return std::make_unique<TJvAdminServeurEtatServeurHttp>();
  });
}
