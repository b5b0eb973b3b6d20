#include "web/AdminServeurHttpGestionSecurite.h"

#include <iterator>

#include "http/BlackListServeurHttp.h"
#include "http/FiltreFailleXSS.h"
#include "http/ServicesApplicationServeurHttp.h"
#include "platform/Format.h"
#include "web/GettersServeurHttp.h"
#include "web/PortsAdminServeurHttp.h"
#include "web/ServicesEchangeWeb.h"

namespace {

using PortsAdminServeurHttp::Argument;

const TParametreSoap kSecuriteTentatives[] = {{u"ANbrTentatives", &TypeInfo_Cardinal}};
const TParametreSoap kSecuriteDuree[] = {{u"ADuree", &TypeInfo_Cardinal}};
const TParametreSoap kSecuriteQuarantaine[] = {{u"AQuarantaine", &TypeInfo_Boolean}};
const TParametreSoap kSecuriteConserver[] = {{u"AConserver", &TypeInfo_Boolean}};
const TParametreSoap kSecuriteAdresse[] = {{u"AIPAdresse", &TypeInfo_String}};
const TParametreSoap kSecuriteModification[] = {{u"AIPAdresseOrg", &TypeInfo_String},
                                        {u"AIPAdresseModifiee", &TypeInfo_String}};

const TOperationSoap kSecuriteOperations[] = {
    {u"GetInfosSecurite", nullptr, 0, &TypeInfo_TInfosGestionSecurite},
    {u"SetNbrTentativesAvantBlacklist", kSecuriteTentatives, 1, nullptr},
    {u"SetDureeQuarantaineIPSuspecte", kSecuriteDuree, 1, nullptr},
    {u"SetQuarantaineIPSuspecte", kSecuriteQuarantaine, 1, nullptr},
    {u"SetQuarantaineProxySuspect", kSecuriteQuarantaine, 1, nullptr},
    {u"SetConserverFichierSaisie", kSecuriteConserver, 1, nullptr},
    {u"AjouterIPAdressePrivilegiee", kSecuriteAdresse, 1, nullptr},
    {u"SupprimerIPAdressePrivilegiee", kSecuriteAdresse, 1, nullptr},
    {u"ModifierIPAdressePrivilegiee", kSecuriteModification, 2, nullptr},
    {u"EffacerBlackList", nullptr, 0, nullptr},
};

const TInterfaceSoap kSecuriteInterface{u"IJvAdminServeurHttpGestionSecurite", IJvAdminServeurHttpGestionSecurite::IID,
                                kSecuriteOperations, static_cast<int32_t>(std::size(kSecuriteOperations))};

// The address as the privileged list keeps it; one that keeps nothing
// would be an entry no client ever matches.
Chaine AdresseFiltreeSecurite(const Chaine& AAdresse) {
  Chaine filtree = TFiltreFailleXSS::FiltrerAdresseIP(AAdresse);
  if (filtree.empty()) PortsAdminServeurHttp::Refuser(Format(LoadResString(rsAdminAdresseVide), {AAdresse}));
  return filtree;
}

}  // namespace

const TInterfaceSoap& IJvAdminServeurHttpGestionSecurite::Description() { return kSecuriteInterface; }

std::unique_ptr<TInvocableSoap> TJvAdminServeurHttpGestionSecurite::Creer() {
  return std::make_unique<TJvAdminServeurHttpGestionSecurite>();
}

void TJvAdminServeurHttpGestionSecurite::Invoquer(int32_t AOperation, void* const* AArguments, void* AResultat) {
  switch (AOperation) {
    case 0: PortsAdminServeurHttp::Resultat<TInfosGestionSecurite>(AResultat) = GetInfosSecurite(); break;
    case 1: SetNbrTentativesAvantBlacklist(Argument<uint32_t>(AArguments, 0)); break;
    case 2: SetDureeQuarantaineIPSuspecte(Argument<uint32_t>(AArguments, 0)); break;
    case 3: SetQuarantaineIPSuspecte(Argument<Boolean>(AArguments, 0)); break;
    case 4: SetQuarantaineProxySuspect(Argument<Boolean>(AArguments, 0)); break;
    case 5: SetConserverFichierSaisie(Argument<Boolean>(AArguments, 0)); break;
    case 6: AjouterIPAdressePrivilegiee(Argument<Chaine>(AArguments, 0)); break;
    case 7: SupprimerIPAdressePrivilegiee(Argument<Chaine>(AArguments, 0)); break;
    case 8: ModifierIPAdressePrivilegiee(Argument<Chaine>(AArguments, 0), Argument<Chaine>(AArguments, 1)); break;
    case 9: EffacerBlackList(); break;
    default: throw EAssertionFailed(u"TJvAdminServeurHttpGestionSecurite: opération inconnue");
  }
}

TInfosGestionSecurite TJvAdminServeurHttpGestionSecurite::GetInfosSecurite() {
  TInfosGestionSecurite infos;
  IPtr<IGestionPublicationServeurHttp> publication = GestionPublicationServeurHttp();
  if (!publication) return infos;
  infos.NbrTentativesAvantBlacklist = static_cast<uint32_t>(publication->GetNbrTentativesAvantBlacklist());
  infos.DureeQuarantaine = static_cast<uint32_t>(publication->GetDureeQuarantaineIPSuspecte());
  infos.QuarantaineIPSuspecte = publication->GetQuarantaineIPSuspecte();
  infos.QuarantaineProxySuspect = publication->GetQuarantaineProxySuspect();
  infos.ConserverFichierSaisie = publication->GetConserverFichierSaisie();
  infos.ListeIPAdressesPrivilegiees = publication->ListeIPAdressesPrivilegiees();
  return infos;
}

void TJvAdminServeurHttpGestionSecurite::SetNbrTentativesAvantBlacklist(uint32_t ANbrTentatives) {
  const int32_t tentatives = PortsAdminServeurHttp::EntierPositif(ANbrTentatives);
  if (IPtr<IGestionPublicationServeurHttp> publication = GestionPublicationServeurHttp())
    publication->SetNbrTentativesAvantBlacklist(tentatives);
}

void TJvAdminServeurHttpGestionSecurite::SetDureeQuarantaineIPSuspecte(uint32_t ADuree) {
  const int32_t duree = PortsAdminServeurHttp::EntierPositif(ADuree);
  if (IPtr<IGestionPublicationServeurHttp> publication = GestionPublicationServeurHttp())
    publication->SetDureeQuarantaineIPSuspecte(duree);
}

void TJvAdminServeurHttpGestionSecurite::SetQuarantaineIPSuspecte(bool AQuarantaine) {
  if (IPtr<IGestionPublicationServeurHttp> publication = GestionPublicationServeurHttp())
    publication->SetQuarantaineIPSuspecte(AQuarantaine);
}

void TJvAdminServeurHttpGestionSecurite::SetQuarantaineProxySuspect(bool AQuarantaine) {
  if (IPtr<IGestionPublicationServeurHttp> publication = GestionPublicationServeurHttp())
    publication->SetQuarantaineProxySuspect(AQuarantaine);
}

void TJvAdminServeurHttpGestionSecurite::SetConserverFichierSaisie(bool AConserver) {
  if (IPtr<IGestionPublicationServeurHttp> publication = GestionPublicationServeurHttp())
    publication->SetConserverFichierSaisie(AConserver);
}

void TJvAdminServeurHttpGestionSecurite::AjouterIPAdressePrivilegiee(const Chaine& AIPAdresse) {
  const Chaine adresse = AdresseFiltreeSecurite(AIPAdresse);
  if (IPtr<IGestionPublicationServeurHttp> publication = GestionPublicationServeurHttp())
    publication->AjouterIPAdressePrivilegiee(adresse);
}

void TJvAdminServeurHttpGestionSecurite::SupprimerIPAdressePrivilegiee(const Chaine& AIPAdresse) {
  if (IPtr<IGestionPublicationServeurHttp> publication = GestionPublicationServeurHttp())
    publication->SupprimerIPAdressePrivilegiee(AIPAdresse);
}

void TJvAdminServeurHttpGestionSecurite::ModifierIPAdressePrivilegiee(const Chaine& AIPAdresseOrg,
                                                                      const Chaine& AIPAdresseModifiee) {
  const Chaine nouvelle = AdresseFiltreeSecurite(AIPAdresseModifiee);
  if (IPtr<IGestionPublicationServeurHttp> publication = GestionPublicationServeurHttp())
    publication->ModifierIPAdressePrivilegiee(AIPAdresseOrg, nouvelle);
}

void TJvAdminServeurHttpGestionSecurite::EffacerBlackList() {
  if (TBlackListServeurHttp* blacklist = ServicesEchangeWeb().BlackList) blacklist->EffacerLaBlacklist();
}

void EnregistrerPortGestionSecurite(TRegistreSoap& ARegistre, const TOptionsInvocationSoap& AOptions) {
  ARegistre.EnregistrerInterface(kSecuriteInterface, IJvAdminServeurHttpGestionSecurite::cNomPort, AOptions);
  ARegistre.EnregistrerClasse(kSecuriteInterface, &TJvAdminServeurHttpGestionSecurite::Creer);
  ARegistre.EnregistrerType(&TypeInfo_TArrayOfStringSvcW, cEspaceNomsTypesAdminServeurHttp);
  ARegistre.EnregistrerType(&TypeInfo_TInfosGestionSecurite, cEspaceNomsTypesAdminServeurHttp);
}
