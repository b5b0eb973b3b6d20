#include "pages/tests/EspaceServeurSimuleEssai.h"

#include "base/BaseXiVlm.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/NetBase.h"
#include "domain/VlmGlobales.h"
#include "http/BlackListServeurHttp.h"
#include "link/ProxiesBaseCliente.h"
#include "pages/DeclarationsPages.h"
#include "pages/tests/PagesEssai.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "shell/OptionsProduits.h"
#include "tools/GenerateurBaseScolaire/GenerateurBaseScolaire.h"
#include "web/CryptageInternet.h"
#include "web/GestionnaireRequetesHttp.h"
#include "web/SessionUtilisateurXMLVlm.h"

EspaceServeurSimuleEssai::EspaceServeurSimuleEssai() = default;
EspaceServeurSimuleEssai::~EspaceServeurSimuleEssai() = default;

void EspaceServeurSimuleEssai::SetUp() {
  FCopies.Ouvrir(5, true);
  if (HasFatalFailure()) return;
  FBase = FCopies.Base;
  FListe = new TProxiesServicesDistantsServeurHttpVLM(FCopies.Connexion.Interlocuteur.get(), FBase, FCopies.NetBase);
  FCopies.NetBase->SetProxiesClients(FListe);
  DeclarerPages();
  AppelerSurLaBase([&] { FRegistre = std::make_unique<TGestionnaireRequetesHttp>(FBase, nullptr, false); });
  FBase->AttacherObjet(TGestionnaireRequetesHttp::StaticClass(), FRegistre.get());
}

void EspaceServeurSimuleEssai::TearDown() {
  FSession.reset();
  if (FBase != nullptr && FRegistre) FBase->AttacherObjet(TGestionnaireRequetesHttp::StaticClass(), nullptr);
  FRegistre.reset();
  FCopies.Fermer();
}

void EspaceServeurSimuleEssai::AppelerSurLaBase(const std::function<void()>& AAction) {
  const TypeOptionsApplicationServeurHttp options = GOptionsApplicationServeurHttp;
  FixerHorloge(PagesEssai::InstantEssai());
  GOptionsApplicationServeurHttp = cOptionsApplicationServeurHttpDefaut;
  GOptionsApplicationServeurHttp.ChiffrementNumeroRessource = false;
  VlmGlobales::Etat() = TypeEtatVlm();
  VlmGlobales::ProfesseurCourant() = TypeProfesseurCourantVlm();
  VlmGlobales::SurInitialisationBase(0);
  AAction();
  VlmGlobales::Etat() = TypeEtatVlm();
  VlmGlobales::ProfesseurCourant() = TypeProfesseurCourantVlm();
  GOptionsApplicationServeurHttp = options;
  LibererHorloge();
}

IXMLDocument EspaceServeurSimuleEssai::Executer(const Chaine& AFonction, const Chaine& AXml) {
  if (Authentifie()) PagesEssai::EnregistrerRequeteEspace(FCas, FEspace, AFonction, AXml);
  Chaine texte;
  AppelerSurLaBase([&] {
    typeEvenementAccesSurSite evenement = E_A_AccesSurPagePublique;
    TypeHttpErreurRequete erreur = HttpErreurRequete_Aucune;
    FSession->Execute(
        evenement, AFonction, texte, [](const Chaine& AChemin, uint32_t) { return AChemin; }, erreur, Chaine(), false,
        Chaine(), AXml);
  });
  if (texte.empty()) return IXMLDocument();
  IXMLDocument document = TDocumentXml::Creer();
  document.ChargerXml(texte);
  return document;
}

IXMLDocument EspaceServeurSimuleEssai::Page(const Chaine& AFonction, uint32_t AOnglet, const Chaine& AContenu) {
  return Executer(AFonction, u"<" + AFonction + u"><_Signature_><Onglet G=\"" + UIntToStr(AOnglet) +
                                 u"\"/></_Signature_>" + AContenu + u"</" + AFonction + u">");
}

IXMLDocument EspaceServeurSimuleEssai::Connecter(ChaineVue ALogin, TypeGenreEspace AEspace) {
  const GenerateurBaseScolaire::TCompteEssai* compte = nullptr;
  for (const GenerateurBaseScolaire::TCompteEssai& c : GenerateurBaseScolaire::ComptesEssai())
    if (Chaine(c.Login) == ALogin) compte = &c;
  if (compte == nullptr) return IXMLDocument();
  FCas = compte->Cas;
  FEspace = AEspace;
  TGestionnaireRequetesHttp* registre = FRegistre.get();
  FSession = std::make_unique<Objet_SessionutilisateurXML>(u"12", u"CleDeSession1234", u"ChallengeABCDEFG",
                                                           [registre]() { return registre; });
  Executer(u"FonctionParametres", u"<FonctionParametres><Espace G=\"" + IntToStr(AEspace) + u"\"/></FonctionParametres>");
  const IXMLDocument identification =
      Executer(u"Identification",
               u"<Identification><Identifiant T=\"3\">" + Chaine(compte->Login) + u"</Identifiant></Identification>");
  Chaine crypte;
  if (identification) {
    const IXMLNode challenge = identification.ElementDocument().SelectionnerNoeud(u"Challenge");
    if (challenge) challenge.LireAttribut(u"L", crypte);
  }
  const Chaine cle = AnsiLowerCase(Chaine(compte->MotDePasse));
  const Chaine texte = TCryptageInternet::TryFluxDecrypteString(crypte, cle);
  const Chaine avant = texte.substr(0, texte.find(u"__"));
  Chaine challenge;
  for (size_t i = 0; i < avant.size(); i += 2) challenge += avant[i];
  return Executer(u"Authentification", u"<Authentification><Challenge T=\"3\">" +
                                           TCryptageInternet::FluxCrypteString(challenge, cle) +
                                           u"</Challenge></Authentification>");
}

bool EspaceServeurSimuleEssai::Authentifie() const { return FSession && FSession->EstAuthentifie(); }
