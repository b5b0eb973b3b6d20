#include "link/InvocationService.h"

#include "datacore/ComportementCS.h"
#include "datacore/InterlocuteurOrdres.h"
#include "foundation/ContexteSerialisation.h"
#include "foundation/Formatter.h"
#include "foundation/OutilsSerialisation.h"
#include "foundation/ParametresTypes.h"
#include "link/GestionDonneesAnnexesBaseXi.h"
#include "link/ProxyServiceInvocable.h"
#include "platform/Exceptions.h"

MK_TYPEINFO_INTERFACE(IProxyServiceInvocable);
MK_TYPEINFO_TABLEAU_DYNAMIQUE(TypeTableauProxies, &TypeInfo_IProxyServiceInvocable);
MK_TYPEINFO_INTERFACE(IGestionDonneesAnnexes);

MK_DEFINIR_SERIALIZABLE(TOrdreInvocationService, TRequeteReseau)
MK_DEFINIR_SERIALIZABLE(TOrdreIdentifiantConnexion, TCommandeReseau,
                        TInfoProprietePubliee{u"IdentifiantConnexion", &TypeInfo_Cardinal, 1})
MK_DEFINIR_CLASSE(TNetInvocateurService, TObjetInterfacable, nullptr)
MK_DEFINIR_CLASSE(TServiceGestionProxies, TObjetInterfacable, nullptr)

namespace {

void EcrireOctets(IFormatter* AFormatter, const TypeOctetsService& AOctets) {
  const auto taille = static_cast<int32_t>(AOctets.size());
  if (AFormatter->WriteLongInt(taille) <= 0 ||
      (taille != 0 && AFormatter->WriteBuffer(AOctets.data(), taille) != taille))
    throw EWriteError(u"Erreur d'écriture dans le flux");
}

void LireOctets(IFormatter* AFormatter, TypeOctetsService& AOctets) {
  int32_t taille = 0;
  ExigerLecture(AFormatter->ReadLongInt(taille));
  VerifierNombreElementsLu(AFormatter, taille, 1);
  AOctets.assign(static_cast<size_t>(taille), 0);
  if (taille != 0) ExigerLecture(AFormatter->ReadBuffer(AOctets.data(), taille) == taille ? taille : 0);
}

void EcrireGUID(IFormatter* AFormatter, const TGUID& AGuid) {
  if (AFormatter->WriteGUID(AGuid) <= 0) throw EWriteError(u"Erreur d'écriture dans le flux");
}

}  // namespace

// ---------------------------------------------------- TOrdreInvocationService

void TOrdreInvocationService::EcrireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TRequeteReseau::EcrireRequete(AFormatter, AFormat);
  EcrireGUID(AFormatter, FListeDistante);
  EcrireGUID(AFormatter, FService);
  if (AFormatter->WriteLongInt(FPositionMethode) <= 0) throw EWriteError(u"Erreur d'écriture dans le flux");
  EcrireOctets(AFormatter, FParametres);
  EcrireOctets(AFormatter, FDonneesAnnexes);
}

void TOrdreInvocationService::LireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TRequeteReseau::LireRequete(AFormatter, AFormat);
  ExigerLecture(AFormatter->ReadGUID(FListeDistante));
  ExigerLecture(AFormatter->ReadGUID(FService));
  ExigerLecture(AFormatter->ReadLongInt(FPositionMethode));
  LireOctets(AFormatter, FParametres);
  LireOctets(AFormatter, FDonneesAnnexes);
}

void TOrdreInvocationService::EcrireReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TRequeteReseau::EcrireReponse(AFormatter, AFormat);
  EcrireOctets(AFormatter, FResultat);
}

void TOrdreInvocationService::LireReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TRequeteReseau::LireReponse(AFormatter, AFormat);
  LireOctets(AFormatter, FResultat);
}

void TOrdreInvocationService::Traiter(IPtr<IResultat>& AResultat) {
  AResultat.reset();
  IPtr<IInterlocuteurOrdres> interlocuteur = InterfaceComme<IInterlocuteurOrdres>(FInterlocuteur);
  TListeProxiesServicesInvocables* liste = interlocuteur->ListeProxiesParIdentifiant(FListeDistante);
  if (liste == nullptr) throw Exception(Format(u"Service non recensé %s", {GUIDToString(FService)}));
  IPtr<IContexteSerialisation> contexte = FormesOrdre::Contexte(FInterlocuteur.get());
  liste->InvoquerViaProxy(FService, FPositionMethode, contexte.get(), FParametres, FDonneesAnnexes, FResultat);
}

// ------------------------------------------------------ TNetInvocateurService

TNetInvocateurService::TNetInvocateurService(IInterlocuteur* AInterlocuteur, const TGUID& AListeDistante,
                                             int32_t ATypesClient)
    : TObjetInterfacable(true),
      FInterlocuteur(AInterlocuteur),
      FListeDistante(AListeDistante),
      FTypesClient(ATypesClient) {}

bool TNetInvocateurService::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TNetInvocateurService, IInvocateurService>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TNetInvocateurService::GetContexteSerialisation(IPtr<IContexteSerialisation>& AContexte) {
  AContexte = FormesOrdre::Contexte(FInterlocuteur.get());
}

void TNetInvocateurService::SetGestionDonneesAnnexes(IGestionDonneesAnnexes* AGestion) {
  FGestionDonneesAnnexes = IPtr<IGestionDonneesAnnexes>(AGestion);
}

void TNetInvocateurService::InvoquerService(const TGUID& AService, int32_t APosition,
                                            const TypeOctetsService& AParametres, int32_t AOptions,
                                            TypeOctetsService& AResultat) {
  AResultat.clear();
  TOrdreInvocationService ordre(FInterlocuteur.get());
  ordre.FListeDistante = FListeDistante;
  ordre.FService = AService;
  ordre.FPositionMethode = APosition;
  ordre.FParametres = AParametres;
  if (FGestionDonneesAnnexes) FGestionDonneesAnnexes->GetDonneesAnnexes(ordre.FDonneesAnnexes);
  IPtr<IResultat> resultat;
  ordre.Envoyer(TComportementSynchrone::Classe(), FAutorisationsSpeciales | AOptions, resultat);
  // The call's own outcome travels in its reply bytes (or as the peer's
  // exception): a result here is the send's, and an error means the call
  // never ran. Empty reply bytes are no success.
  if (resultat && resultat->EstErreur()) resultat->Lever();
  AResultat = std::move(ordre.FResultat);
}

IPtr<IInvocateurService> NetInvocateurService::CreerInvocateur(IInterlocuteur* AInterlocuteur,
                                                               const TGUID& AListeDistante, int32_t ATypesClient) {
  return IPtr<IInvocateurService>(new TNetInvocateurService(AInterlocuteur, AListeDistante, ATypesClient));
}

IPtr<IInvocateurService> NetInvocateurService::CreerInvocateurListeParDefaut(IInterlocuteur* AInterlocuteur,
                                                                             int32_t ATypesClient) {
  return CreerInvocateur(AInterlocuteur, TGUID{}, ATypesClient);
}

// ----------------------------------------------------- IServiceGestionProxies

namespace {

const TDescriptionParametre cParametresRecupererProxies[] = {
    {u"ATypeDeClient", &TypeInfo_Cardinal},
    {u"ATableauProxies", &TypeInfo_TypeTableauProxies, DrapeauParametre::Out},
    {u"AGestion", &TypeInfo_IGestionDonneesAnnexes, DrapeauParametre::Out},
};
const TDescriptionMethode cMethodesGestionProxies[] = {
    {u"RecupererProxies", cParametresRecupererProxies, 3},
};

class TStubServiceGestionProxies final : public TStubService, public IServiceGestionProxies {
 public:
  using TStubService::TStubService;
  void* InterfaceService() override {
    IServiceGestionProxies* service = this;
    service->_AddRef();
    return service;
  }
  void RecupererProxies(uint32_t ATypeDeClient, TypeTableauProxies& ATableauProxies,
                        IPtr<IGestionDonneesAnnexes>& AGestion) override {
    void* arguments[] = {&ATypeDeClient, &ATableauProxies, &AGestion};
    Appeler(0, arguments);
  }
};

void DispatcherServiceGestionProxies(IInterface* AImplementation, int32_t ASlot, void* const* AArguments) {
  IPtr<IServiceGestionProxies> service = InterfaceComme<IServiceGestionProxies>(AImplementation);
  switch (ASlot) {
    case 0:
      service->RecupererProxies(ArgumentService<uint32_t>(AArguments, 0),
                                ArgumentService<TypeTableauProxies>(AArguments, 1),
                                ArgumentService<IPtr<IGestionDonneesAnnexes>>(AArguments, 2));
      return;
    default:
      throw Exception(Format(u"L'indice de méthode %d est invalide", {ASlot + 3}));
  }
}

}  // namespace

const TDescriptionService DescriptionServiceGestionProxies{
    u"IServiceGestionProxies",
    IServiceGestionProxies::IID,
    cMethodesGestionProxies,
    1,
    &DispatcherServiceGestionProxies,
    [](IAppelService* AAppel, IInterface* AConteneur) -> TStubService* {
      return new TStubServiceGestionProxies(AAppel, AConteneur);
    }};

TServiceGestionProxies::TServiceGestionProxies(TListeProxiesServicesInvocables* AListe)
    : TObjetInterfacable(true), FListe(AListe) {}

bool TServiceGestionProxies::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceGestionProxies, IServiceGestionProxies>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TServiceGestionProxies::RecupererProxies(uint32_t ATypeDeClient, TypeTableauProxies& ATableauProxies,
                                              IPtr<IGestionDonneesAnnexes>& AGestion) {
  ATableauProxies = FListe->TableauProxies(static_cast<int32_t>(ATypeDeClient));
  AGestion = FListe->GestionDonneesAnnexes();
}

void TServiceGestionProxies::Enregistrer(TListeProxiesServicesInvocables* AListe) {
  IPtr<TProxyAutoServiceInvocable> proxy(new TProxyAutoServiceInvocable(DescriptionServiceGestionProxies));
  IPtr<IInterface> service(static_cast<IServiceGestionProxies*>(new TServiceGestionProxies(AListe)));
  proxy->SetImplementation(service.get());
  AListe->SetProxy(IServiceGestionProxies::IID, static_cast<IProxyServiceInvocable*>(proxy.get()));
}

void ServiceGestionProxies::RecupererProxies(TListeProxiesServicesInvocables* AListe,
                                             IInvocateurService* AInvocateur) {
  IPtr<TProxyAutoServiceInvocable> proxy(new TProxyAutoServiceInvocable(DescriptionServiceGestionProxies));
  proxy->SetInvocateur(AInvocateur);
  IPtr<IServiceGestionProxies> service = InterfaceComme<IServiceGestionProxies>(
      static_cast<IProxyServiceInvocable*>(proxy.get()));
  TypeTableauProxies proxies;
  IPtr<IGestionDonneesAnnexes> gestion;
  service->RecupererProxies(static_cast<uint32_t>(AInvocateur->GetTypesClient()), proxies, gestion);
  for (const IPtr<IProxyServiceInvocable>& recu : proxies) {
    if (!recu) continue;
    recu->SetInvocateur(AInvocateur);
    TGUID guid;
    recu->GetService(guid);
    AListe->SetProxy(guid, recu.get());
  }
  AInvocateur->SetGestionDonneesAnnexes(gestion.get());
}

// ------------------------------------------------- TOrdreIdentifiantConnexion

bool TOrdreIdentifiantConnexion::EstParametreRequete(int32_t, TypeClasseFormatSerialisation&) { return false; }

bool TOrdreIdentifiantConnexion::EstParametreReponse(int32_t APosition, TypeClasseFormatSerialisation&) {
  return APosition == 0 || APosition == 1;
}

void TOrdreIdentifiantConnexion::Traiter(IPtr<IResultat>& AResultat) {
  AResultat.reset();
  SetIdentifiantConnexion(static_cast<uint32_t>(ConnexionEmetteur()));
}

uint32_t OrdreIdentifiantConnexion::DemanderIdentifiantConnexion(IInterlocuteur* AInterlocuteur) {
  TOrdreIdentifiantConnexion ordre(AInterlocuteur);
  IPtr<IResultat> resultat;
  ordre.Envoyer(TComportementSynchrone::Classe(), 0, resultat);
  return ordre.IdentifiantConnexion();
}

void DeclarerInvocationServices() {
  ProxiesServices::DeclarerClassesProxies();
  TOrdreInvocationService::GetMetaInfoClasse();
  TOrdreIdentifiantConnexion::GetMetaInfoClasse();
  TGestionDonneesAnnexesBaseXi::GetMetaInfoClasse();
  DeclarerDescriptionService(DescriptionServiceGestionProxies);
}
