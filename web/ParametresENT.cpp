#include "web/ParametresENT.h"

#include "foundation/XMLUtils.h"
#include "platform/Chaines.h"
#include "platform/Exceptions.h"
#include "shell/CustomJournal.h"
#include "web/ListeAdresses.h"
#include "web/NoeudsParametres.h"
#include "web/VlmHttpBlackListServeurHttp.h"

MK_DEFINIR_CLASSE(TParametresENT, TObjetInterfacable, nullptr)

namespace NP = NoeudsParametres;

namespace {

const Chaine kGroupeENT = u"PARAMETRESENT";
const Chaine kAvecCas = u"AVECCAS";
const Chaine kSansCas = u"SANSCAS";
const Chaine kIPENT = u"IP";
const Chaine kEspaceNomsIdentifiantsCAS = u"ESPACENOMSIDENTIFIANTSCAS";
constexpr const char16_t* kPublierRessource[] = {u"PUBLIERPROFESSEURWS", u"PUBLIERPARENTWS", u"PUBLIERELEVEWS"};
constexpr const char16_t* kTypeIdentifiantRessource[] = {u"TYPEIDENTIFIANTPROFESSEUR", u"TYPEIDENTIFIANTRESPONSABLE",
                                                         u"TYPEIDENTIFIANTELEVE"};
// The CAS manager's journals, which the settings switch.
constexpr const char16_t* kJournauxCAS[] = {u"EvenementCAS", u"FederationIdentite_CAS"};

uint32_t LireCardinal(const IDOMNode& ANoeud, ChaineVue AChemin, uint32_t ADefaut) {
  const int64_t valeur = NP::LireNombre(ANoeud, AChemin, ADefaut);
  return valeur >= 0 && valeur <= 0xFFFFFFFF ? static_cast<uint32_t>(valeur) : ADefaut;
}

// A damaged password reads as the empty one: the administrator enters it
// again rather than the server refusing to start.
void LireMotDePasse(const IDOMNode& ANoeud, ChaineVue AChemin, TypeMotDePasseCrypte& AValeur) {
  Chaine hexa;
  if (!NP::LireTexte(ANoeud, AChemin, hexa)) return;
  try {
    AValeur.DepuisHexa(hexa);
  } catch (const EConvertError&) {
    AValeur.SetMotDePasseBrut(u"");
  }
}

// An empty namespace would let the answers' unqualified elements pass for
// the exchanges' own: it stands for the default.
Chaine EspaceNomsOuDefaut(const Chaine& AValeur) {
  const Chaine valeur = Trim(AValeur);
  return valeur.empty() ? Chaine(cEspaceNomsEchangesIdentifiantsCASParDefaut) : valeur;
}

}  // namespace

TParametresENT::TParametresENT(const IPtr<IPersistanceParametresApplicatif>& APersistance)
    : TObjetInterfacable(true), FPersistance(APersistance) {
  FMotDePasseCAS.SetMotDePasseBrut(u"");
  FMotDePasseWebService.SetMotDePasseBrut(u"");
  Charger();
}

bool TParametresENT::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TParametresENT, IGestionParametresENT>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TParametresENT::Charger() {
  if (!FPersistance) return;
  IDOMElement groupe;
  int32_t version = 0;
  bool recupere = false;
  if (!FPersistance->LireNoeud(kGroupeENT, groupe, version, recupere)) return;
  if (version == 1 || version == 2) {
    const IDOMNode avec = NP::Noeud(groupe, kAvecCas);
    FActivationCAS = NP::LireBooleen(avec, u"ACTIVATION", false);
    FAccesDirectAuxEspaces = NP::LireBooleen(avec, u"ACCESDIRECTAUXESPACES", true);
    FActivationLogCAS = NP::LireBooleen(avec, u"ACTIVATIONLOG", true);
    FLogEchecUniquement = NP::LireBooleen(avec, u"LOGECHECUNIQUEMENT", false);
    LireMotDePasse(avec, u"MOTDEPASSE", FMotDePasseCAS);
    FDesactivationCryptage = NP::LireBooleen(avec, u"DESACTIVATIONCRYPTAGE", false);
    FIPsAutoriseesCAS.clear();
    if (const IDOMNode ips = NP::Noeud(avec, u"IPSAUTORISEES"))
      for (const IDOMNode& ip : ips.Enfants())
        if (ip.EstElement() && ip.NomNoeud() == kIPENT) FIPsAutoriseesCAS.push_back(XMLUtils::TexteDuNoeud(ip));
    ListeAdresses::Trier(FIPsAutoriseesCAS);
    Chaine espaceNoms;
    NP::LireTexte(avec, kEspaceNomsIdentifiantsCAS, espaceNoms);
    FEspaceNomsEchangesIdentifiantsCAS = EspaceNomsOuDefaut(espaceNoms);
    const IDOMNode sans = NP::Noeud(groupe, kSansCas);
    FActivationSansCAS = NP::LireBooleen(sans, u"ACTIVATION", false);
    NP::LireTexte(sans, u"WEBSERVICE/ADRESSEPRIVE/PORT", FPortPriveWebService);
    NP::LireTexte(sans, u"PRODUIT/ADRESSEPUBLIQUE/IP", FAdressePubliqueEspaces);
    NP::LireTexte(sans, u"PRODUIT/ADRESSEPUBLIQUE/PORT", FPortPublicEspaces);
    NP::LireTexte(sans, u"WEBSERVICE/ADRESSEPUBLIQUE/IP", FAdressePubliqueWebService);
    NP::LireTexte(sans, u"WEBSERVICE/ADRESSEPUBLIQUE/PORT", FPortPublicWebService);
    NP::LireTexte(sans, u"IPSAUTORISEES", FIPsAutoriseesSansCAS);
    FLogTotalWebService = NP::LireBooleen(sans, u"LOGTOTALWS", false);
    LireMotDePasse(sans, u"MOTDEPASSE", FMotDePasseWebService);
    NP::LireTexte(sans, u"LOGIN", FLoginWebService);
    for (int32_t i = 0; i < cNombreRessources; ++i) {
      FPublierRessource[i] = NP::LireBooleen(sans, kPublierRessource[i], true);
      FTypeIdentifiantRessource[i] = LireCardinal(sans, kTypeIdentifiantRessource[i], 0);
    }
    if (version == 2 && avec) Type_ParamAuthCas::LireXml(FParamAuthCas, avec);
  }
  SignalerAdressesProxyCAS();
  // A group carried over from an earlier version is written in this one.
  if (recupere) Enregistrer();
}

void TParametresENT::Enregistrer() {
  if (FPersistance) {
    IDOMElement groupe;
    FPersistance->NoeudAEcrire(kGroupeENT, cVersion, groupe, true);
    const IDOMNode avec = NP::Ajouter(groupe, kAvecCas);
    NP::EcrireBooleen(avec, u"ACTIVATION", FActivationCAS);
    NP::EcrireBooleen(avec, u"ACCESDIRECTAUXESPACES", FAccesDirectAuxEspaces);
    NP::EcrireBooleen(avec, u"DESACTIVATIONCRYPTAGE", FDesactivationCryptage);
    NP::EcrireBooleen(avec, u"ACTIVATIONLOG", FActivationLogCAS);
    NP::EcrireBooleen(avec, u"LOGECHECUNIQUEMENT", FLogEchecUniquement);
    NP::Ecrire(avec, u"MOTDEPASSE", FMotDePasseCAS.EnHexa());
    const IDOMNode ips = NP::Ajouter(avec, u"IPSAUTORISEES");
    for (const Chaine& ip : FIPsAutoriseesCAS) NP::Ecrire(ips, kIPENT, ip);
    NP::Ecrire(avec, kEspaceNomsIdentifiantsCAS, FEspaceNomsEchangesIdentifiantsCAS);
    Type_ParamAuthCas::EcrireXml(FParamAuthCas, avec);

    const IDOMNode sans = NP::Ajouter(groupe, kSansCas);
    NP::EcrireBooleen(sans, u"ACTIVATION", FActivationSansCAS);
    const IDOMNode webService = NP::Ajouter(sans, u"WEBSERVICE");
    NP::Ecrire(NP::Ajouter(webService, u"ADRESSEPRIVE"), u"PORT", FPortPriveWebService);
    const IDOMNode publiqueWebService = NP::Ajouter(webService, u"ADRESSEPUBLIQUE");
    NP::Ecrire(publiqueWebService, kIPENT, FAdressePubliqueWebService);
    NP::Ecrire(publiqueWebService, u"PORT", FPortPublicWebService);
    const IDOMNode publiqueProduit = NP::Ajouter(NP::Ajouter(sans, u"PRODUIT"), u"ADRESSEPUBLIQUE");
    NP::Ecrire(publiqueProduit, kIPENT, FAdressePubliqueEspaces);
    NP::Ecrire(publiqueProduit, u"PORT", FPortPublicEspaces);
    NP::Ecrire(sans, u"IPSAUTORISEES", FIPsAutoriseesSansCAS);
    NP::EcrireBooleen(sans, u"LOGTOTALWS", FLogTotalWebService);
    NP::Ecrire(sans, u"MOTDEPASSE", FMotDePasseWebService.EnHexa());
    NP::Ecrire(sans, u"LOGIN", FLoginWebService);
    for (int32_t i = 0; i < cNombreRessources; ++i) {
      NP::EcrireBooleen(sans, kPublierRessource[i], FPublierRessource[i]);
      NP::EcrireNombre(sans, kTypeIdentifiantRessource[i], FTypeIdentifiantRessource[i]);
    }
    FPersistance->Enregistrer();
  }
  SignalerAdressesProxyCAS();
}

void TParametresENT::SignalerAdressesProxyCAS() {
  if (TVlmHttpBlackListServeurHttp* blacklist = BlackListServeurHttpVlm()) blacklist->LireAdressesProxyCAsAutorisees();
}

void TParametresENT::AppliquerEtatJournauxCAS() {
  const bool actif = FActivationCAS && FActivationLogCAS;
  for (const char16_t* nom : kJournauxCAS)
    if (TCustomJournal* journal = TCustomJournal::GetJournalParNom(nom)) journal->SetActif(actif);
}

void TParametresENT::SetActivationCAS(bool AValeur) {
  FActivationCAS = AValeur;
  AppliquerEtatJournauxCAS();
  Enregistrer();
}

void TParametresENT::SetAccesDirectAuxEspaces(bool AValeur) {
  FAccesDirectAuxEspaces = AValeur;
  Enregistrer();
}

void TParametresENT::SetActivationLogCAS(bool AValeur) {
  FActivationLogCAS = AValeur;
  AppliquerEtatJournauxCAS();
  Enregistrer();
}

void TParametresENT::SetLogEchecUniquement(bool AValeur) {
  FLogEchecUniquement = AValeur;
  Enregistrer();
}

void TParametresENT::SetMotDePasseCAS(const TypeMotDePasseCrypte& AValeur) {
  FMotDePasseCAS = AValeur;
  Enregistrer();
}

void TParametresENT::SetDesactivationCryptage(bool AValeur) {
  FDesactivationCryptage = AValeur;
  Enregistrer();
}

int32_t TParametresENT::AjouterIPAutoriseeCAS(const Chaine& AAdresse) {
  const int32_t position = ListeAdresses::Ajouter(FIPsAutoriseesCAS, AAdresse);
  if (position >= 0) Enregistrer();
  return position;
}

void TParametresENT::SupprimerIPAutoriseeCAS(const Chaine& AAdresse) {
  if (ListeAdresses::Supprimer(FIPsAutoriseesCAS, AAdresse)) Enregistrer();
}

int32_t TParametresENT::ModifierIPAutoriseeCAS(const Chaine& AAncienne, const Chaine& ANouvelle) {
  const int32_t position = ListeAdresses::Modifier(FIPsAutoriseesCAS, AAncienne, ANouvelle);
  if (position >= 0) Enregistrer();
  return position;
}

bool TParametresENT::AvecMotDePasseCAS() { return !FMotDePasseCAS.GetMotDePasse().empty(); }

void TParametresENT::GetParamAuthCas(TypeParamAuthCas& AParametres) {
  AParametres = FParamAuthCas;
  Type_ParamAuthCas::CompleterParametres(AParametres, cBaseUrlCas);
}

void TParametresENT::SetParamAuthCas(const TypeParamAuthCas& AValeur) {
  FParamAuthCas = AValeur;
  Type_ParamAuthCas::CompleterParametres(FParamAuthCas, cBaseUrlCas);
  Enregistrer();
}

void TParametresENT::SetEspaceNomsEchangesIdentifiantsCAS(const Chaine& AValeur) {
  FEspaceNomsEchangesIdentifiantsCAS = EspaceNomsOuDefaut(AValeur);
  Enregistrer();
}

void TParametresENT::SetActivationSansCAS(bool AValeur) {
  FActivationSansCAS = AValeur;
  Enregistrer();
}

void TParametresENT::SetPortPriveWebService(const Chaine& AValeur) {
  FPortPriveWebService = AValeur;
  Enregistrer();
}

void TParametresENT::SetAdressePubliqueEspaces(const Chaine& AValeur) {
  FAdressePubliqueEspaces = AValeur;
  Enregistrer();
}

void TParametresENT::SetPortPublicEspaces(const Chaine& AValeur) {
  FPortPublicEspaces = AValeur;
  Enregistrer();
}

void TParametresENT::SetAdressePubliqueWebService(const Chaine& AValeur) {
  FAdressePubliqueWebService = AValeur;
  Enregistrer();
}

void TParametresENT::SetPortPublicWebService(const Chaine& AValeur) {
  FPortPublicWebService = AValeur;
  Enregistrer();
}

void TParametresENT::SetIPsAutoriseesSansCAS(const Chaine& AValeur) {
  FIPsAutoriseesSansCAS = AValeur;
  Enregistrer();
}

void TParametresENT::SetLogTotalWebService(bool AValeur) {
  FLogTotalWebService = AValeur;
  Enregistrer();
}

void TParametresENT::SetMotDePasseWebService(const TypeMotDePasseCrypte& AValeur) {
  FMotDePasseWebService = AValeur;
  Enregistrer();
}

void TParametresENT::SetLoginWebService(const Chaine& AValeur) {
  FLoginWebService = AValeur;
  Enregistrer();
}

bool TParametresENT::GetPublierRessource(TypeRessourceENT ARessource) {
  return ARessource < cNombreRessources && FPublierRessource[ARessource];
}

void TParametresENT::SetPublierRessource(TypeRessourceENT ARessource, bool AValeur) {
  if (ARessource >= cNombreRessources) return;
  FPublierRessource[ARessource] = AValeur;
  Enregistrer();
}

uint32_t TParametresENT::GetTypeIdentifiantRessource(TypeRessourceENT ARessource) {
  return ARessource < cNombreRessources ? FTypeIdentifiantRessource[ARessource] : 0;
}

void TParametresENT::SetTypeIdentifiantRessource(TypeRessourceENT ARessource, uint32_t AValeur) {
  if (ARessource >= cNombreRessources) return;
  FTypeIdentifiantRessource[ARessource] = AValeur;
  Enregistrer();
}

bool TParametresENT::AvecMotDePasseWebService() { return !FMotDePasseWebService.GetMotDePasse().empty(); }

bool TParametresENT::AvecAuthentificationWebService() {
  return AvecMotDePasseWebService() && !FLoginWebService.empty();
}
