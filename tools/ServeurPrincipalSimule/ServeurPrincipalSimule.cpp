#include "tools/ServeurPrincipalSimule/ServeurPrincipalSimule.h"

#include <arpa/inet.h>

#include <csignal>
#include <cstring>
#include <sstream>
#include <vector>

#include "datacore/OrdreReseau.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/InformationApplication.h"
#include "foundation/MetaInfo.h"
#include "foundation/OutilsSerialisation.h"
#include "link/CodesOrdreReseau.h"
#include "link/CommandeTransfererLogHier.h"
#include "link/IPAddress.h"
#include "link/Interlocuteur.h"
#include "link/InvocationService.h"
#include "link/OrdreDeclencherException.h"
#include "platform/BoucleMessages.h"
#include "platform/Conversions.h"
#include "platform/Flux.h"
#include "platform/Guid.h"
#include "platform/RessourcesPlateforme.h"

namespace {

std::string Utf8(const Chaine& ATexte) { return VersUtf8(ATexte); }

// "<IPv4>:<port>" into an address (network order) and a port.
bool LirePoint(const std::string& ATexte, uint32_t& AAdresse, uint16_t& APort) {
  const size_t deuxPoints = ATexte.rfind(':');
  if (deuxPoints == std::string::npos) return false;
  const std::optional<TIPAddress> adresse = TIPAddress::Parse(DepuisUtf8(ATexte.substr(0, deuxPoints)));
  int32_t port = 0;
  if (!adresse || !TryStrToInt(DepuisUtf8(ATexte.substr(deuxPoints + 1)), port) || port < 0 || port > 0xFFFF)
    return false;
  AAdresse = static_cast<uint32_t>(adresse->GetAddressBytes());
  APort = static_cast<uint16_t>(port);
  return true;
}

// A socket object is freed from the main loop, never inside its own event.
template <class T>
void LibererPlusTardSimule(std::unique_ptr<T> AObjet) {
  std::shared_ptr<T> partage(std::move(AObjet));
  PosterSurThreadPrincipal([partage] {});
}

std::string DetailsHostClient(const uint8_t* AParametre, uint32_t ATaille) {
  const TypeEnvoiHostClient host = EnregistrementsCommunication::LireEnvoiHostClient(AParametre, ATaille);
  std::ostringstream details;
  details << " genre=" << static_cast<int>(host.Genre) << " host=" << Utf8(host.Host.EnChaine())
          << " version=" << Utf8(host.Version.NomApplication.EnChaine()) << "/" << host.Version.NoVersion << "."
          << host.Version.NoSousVersion << "." << host.Version.NoRelease << "." << host.Version.NoSousRelease;
  return details.str();
}

// Hexadecimal text into bytes; false on an odd length or a bad digit.
bool DepuisHexaSimule(const std::string& AHexa, TypeOctets& AOctets) {
  if (AHexa.size() % 2 != 0) return false;
  AOctets.clear();
  for (size_t i = 0; i < AHexa.size(); i += 2) {
    const std::string paire = AHexa.substr(i, 2);
    if (paire.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return false;
    AOctets.push_back(static_cast<uint8_t>(std::stoul(paire, nullptr, 16)));
  }
  return true;
}

std::string DetailsDeconnexion(const uint8_t* AParametre, uint32_t ATaille) {
  TypeDeconnexionApplicatif deconnexion;
  if (!EnregistrementsCommunication::LireDeconnexionApplicatif(AParametre, ATaille, deconnexion)) return {};
  return " cause=" + std::to_string(deconnexion.Cause);
}

}  // namespace

// ---------------------------------------------------------------------------

TConnexionSimulee::TConnexionSimulee() {
  Files[0] = new TBufferDynamique(512);
  Files[1] = new TBufferDynamique(512);
}

TConnexionSimulee::~TConnexionSimulee() {
  Files[0]->ReleaseRef();
  Files[1]->ReleaseRef();
}

TServeurTcpSimule::TServeurTcpSimule(TServeurPrincipalSimule& AServeur) : FServeur(AServeur) {
  FEcoute.OnAcceptation = [this](std::unique_ptr<TSocketClientTcp> ASocket) { SurAcceptation(std::move(ASocket)); };
  SurReceptionOrdreReseau = TSurReceptionOrdreReseau(this, &TServeurTcpSimule::OrdreReseauRecu);
  SurReceptionReponseOrdreReseau = TSurReceptionReponseOrdreReseau(this, &TServeurTcpSimule::ReponseRecue);
}

bool TServeurTcpSimule::OrdreReseauAutorise(int32_t, const Chaine&, int32_t, int32_t) { return true; }

std::vector<int32_t> TServeurTcpSimule::Connexions() const {
  std::vector<int32_t> identifiants;
  for (const auto& [ident, connexion] : FConnexions) identifiants.push_back(ident);
  return identifiants;
}

void TServeurTcpSimule::ReponseRecue(const TypeInfosEchange&, const TypeReponseOrdreReseau& AReponse,
                                     const uint8_t* ADonnees, uint32_t ATaille) {
  std::string ligne = "RECU tcp " + std::to_string(FConnexionCourante) + " " + Utf8(NomOrdre(CM_REPONDRE_OrdreReseau)) +
                      " " + std::to_string(ATaille) + " classe=" + Utf8(AReponse.NomClasse);
  if (AReponse.NomClasse == TOrdreDeclencherException::StaticClass()->Nom) {
    try {
      IPtr<IInterface> objet;
      FormesOrdre::Lire(ADonnees, ATaille, TFSModeReponse::Classe(), nullptr, objet);
      if (const auto* ordre = dynamic_cast<TOrdreDeclencherException*>(objet.get()))
        if (const EExceptionSerialisable* exception = ordre->GetException())
          ligne += " exception=" + Utf8(exception->ClassName()) + " message=" + Utf8(exception->Message());
      AbandonnerObjetLu(objet);
    } catch (const Exception& e) {
      ligne += " illisible=" + Utf8(e.Message());
    }
  }
  FServeur.Ecrire(ligne);
}

TServeurTcpSimule::~TServeurTcpSimule() {
  FEcoute.OnAcceptation = nullptr;
  if (Actif()) Desactiver(MDA_Aucun, true);
}

TypeInfosEchange TServeurTcpSimule::Toutes() {
  TypeInfosEchange infos;
  infos.Genre = GE_TousConnectes;
  return infos;
}

bool TServeurTcpSimule::ActiverCommunication() {
  uint32_t adresse = 0;
  uint16_t port = 0;
  if (!LirePoint(Utf8(AdresseLocale) + ":" + Utf8(PortLocal), adresse, port)) return false;
  FEcoute.Ouvrir(adresse, port);
  FSocketCree = true;
  return TCommunicationIp::ActiverCommunication();
}

bool TServeurTcpSimule::DesactiverCommunication(TypeModeDeconnexionApplicatif ACause) {
  TCommunicationTcp::DesactiverCommunication(ACause);
  FEcoute.Fermer();
  FermerConnexions();
  return true;
}

void TServeurTcpSimule::FermerConnexions() {
  std::vector<TCustomSocketTcp*> sockets;
  for (const auto& [ident, connexion] : FConnexions) sockets.push_back(connexion->Socket.get());
  // Each closing removes its connection (SurDeconnexionSocket).
  for (TCustomSocketTcp* socket : sockets) socket->Fermer();
}

void TServeurTcpSimule::SurAcceptation(std::unique_ptr<TSocketClientTcp> ASocket) {
  auto connexion = std::make_unique<TConnexionSimulee>();
  connexion->Ident = FProchainIdent++;
  connexion->Adresse = ASocket->AdresseDistante();
  connexion->Socket = std::move(ASocket);
  LierSocket(connexion->Socket.get());
  const int32_t ident = connexion->Ident;
  FConnexions.emplace(ident, std::move(connexion));
  FServeur.Ecrire("CONNEXION tcp " + std::to_string(ident));
  // What a main server tells each newcomer unasked: the number it goes by,
  // then its own record.
  if (FServeur.Automatique) {
    FServeur.EnvoyerIdentConnexion(ident, ident);
    FServeur.EnvoyerHost(TServeurPrincipalSimule::Destination(ident));
  }
}

TConnexionSimulee* TServeurTcpSimule::ParSocket(TCustomSocketTcp* ASocket) const {
  for (const auto& [ident, connexion] : FConnexions)
    if (connexion->Socket.get() == ASocket) return connexion.get();
  return nullptr;
}

TConnexionSimulee* TServeurTcpSimule::ConnexionParIdent(int32_t AIdent) const {
  const auto trouve = FConnexions.find(AIdent);
  return trouve != FConnexions.end() ? trouve->second.get() : nullptr;
}

TConnexionSimulee* TServeurTcpSimule::ParAdresse(const TSockAddrIn& AAdresse) const {
  for (const auto& [ident, connexion] : FConnexions)
    if (std::memcmp(&connexion->Adresse, &AAdresse, sizeof(TSockAddrIn)) == 0) return connexion.get();
  return nullptr;
}

void TServeurTcpSimule::ParametresCanal(TCustomSocketTcp* ASocket, TypeCanal ACanal, Chaine& ANomDistant,
                                        TBufferDynamique*& AFile, TypeParametresChiffrement& AParametres) {
  ANomDistant.clear();
  TConnexionSimulee* connexion = ParSocket(ASocket);
  AFile = connexion != nullptr ? connexion->Files[ACanal] : nullptr;
  if (connexion != nullptr) AParametres = ACanal == CanalEmission ? connexion->Emission : connexion->Reception;
}

bool TServeurTcpSimule::EnvoyerDonnees(const TypeInfosEchange& ADestination, const TypeOctets& ATrame) {
  std::vector<TConnexionSimulee*> destinataires;
  for (const auto& [ident, connexion] : FConnexions)
    if (ADestination.Genre == GE_TousConnectes ||
        (ADestination.Genre == GE_Unique && ident == ADestination.IdentConnexion))
      destinataires.push_back(connexion.get());
  bool envoye = false;
  for (TConnexionSimulee* connexion : destinataires) {
    const TypeOctets trame = ChiffrementTrame::PreparerTrameEmission(ATrame, connexion->Emission);
    envoye = EnvoyerTampon(connexion->Socket.get(), trame.data(), static_cast<int32_t>(trame.size())) || envoye;
  }
  return envoye;
}

void TServeurTcpSimule::SurDeconnexionSocket(TCustomSocketTcp* ASocket) {
  for (auto i = FConnexions.begin(); i != FConnexions.end(); ++i) {
    if (i->second->Socket.get() != ASocket) continue;
    FServeur.Ecrire("DECONNEXION tcp " + std::to_string(i->first));
    std::unique_ptr<TConnexionSimulee> connexion = std::move(i->second);
    FConnexions.erase(i);
    LibererPlusTardSimule(std::move(connexion));
    return;
  }
}

void TServeurTcpSimule::FermerSurErreur(TCustomSocketTcp* ASocket) {
  if (ASocket != nullptr && ASocket->HandleValide()) ASocket->Fermer();
}

void TServeurTcpSimule::SignalerMauvaisFormat(const TSockAddrIn& AAdresseDistant, const Chaine&,
                                              const Chaine& ARaison) {
  const TConnexionSimulee* connexion = ParAdresse(AAdresseDistant);
  FServeur.Ecrire("MAUVAIS tcp " + std::to_string(connexion ? connexion->Ident : 0) + " " + Utf8(ARaison));
}

void TServeurTcpSimule::AvantTraitementOrdre(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange&,
                                             uint32_t AOrdreId) {
  const TConnexionSimulee* connexion = ParAdresse(AAdresseDistant);
  FConnexionCourante = connexion ? connexion->Ident : 0;
  // Code 0 reaches no handler: the keep-alive is printed here.
  if (AOrdreId != CodeMaintienConnexion) return;
  FServeur.Ecrire("RECU tcp " + std::to_string(connexion ? connexion->Ident : 0) + " 0 0");
}

bool TServeurTcpSimule::TraiterDemandeHost(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange&,
                                           uint32_t AOrdreId, const uint8_t*, uint32_t ATaille) {
  const TConnexionSimulee* connexion = ParAdresse(AAdresseDistant);
  if (connexion == nullptr) return true;
  const int32_t ident = connexion->Ident;
  FServeur.Ecrire("RECU tcp " + std::to_string(ident) + " " + Utf8(NomOrdre(AOrdreId)) + " " + std::to_string(ATaille));
  FServeur.EnvoyerHost(TServeurPrincipalSimule::Destination(ident));
  return true;
}

bool TServeurTcpSimule::TraiterEnvoiHost(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange&, uint32_t AOrdreId,
                                         const uint8_t* AParametre, uint32_t ATaille) {
  const TConnexionSimulee* connexion = ParAdresse(AAdresseDistant);
  FServeur.Ecrire("RECU tcp " + std::to_string(connexion ? connexion->Ident : 0) + " " + Utf8(NomOrdre(AOrdreId)) +
                  " " + std::to_string(ATaille) + DetailsHostClient(AParametre, ATaille));
  return true;
}

bool TServeurTcpSimule::TraiterDeconnexion(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange&,
                                           uint32_t AOrdreId, const uint8_t* AParametre, uint32_t ATaille) {
  const TConnexionSimulee* connexion = ParAdresse(AAdresseDistant);
  FServeur.Ecrire("RECU tcp " + std::to_string(connexion ? connexion->Ident : 0) + " " + Utf8(NomOrdre(AOrdreId)) +
                  " " + std::to_string(ATaille) + DetailsDeconnexion(AParametre, ATaille));
  return false;
}

void TServeurTcpSimule::OrdreReseauRecu(TObject*, const TSockAddrIn& AAdresseDistant, const TypeInfosEchange&,
                                        const Chaine& ANomClasse, int32_t AAutorisationsSpeciales,
                                        int32_t AIdentifiantInterlocuteur, const uint8_t* ADonnees, uint32_t ATaille) {
  const TConnexionSimulee* connexion = ParAdresse(AAdresseDistant);
  const int32_t ident = connexion ? connexion->Ident : 0;
  FServeur.Ecrire("RECU tcp " + std::to_string(ident) + " " + Utf8(NomOrdre(CM_ENVOYER_OrdreReseau)) + " " +
                  std::to_string(ATaille) + " classe=" + Utf8(ANomClasse) +
                  " autorisations=" + std::to_string(AAutorisationsSpeciales) +
                  " interlocuteur=" + std::to_string(AIdentifiantInterlocuteur));
  FServeur.ExecuterOrdre(ident, ANomClasse, AIdentifiantInterlocuteur, ADonnees, ATaille);
}

// ---------------------------------------------------------------------------

TClientUdpSimule::TClientUdpSimule() {
  Files[0] = new TBufferDynamique(512);
  Files[1] = new TBufferDynamique(512);
}

TClientUdpSimule::~TClientUdpSimule() {
  Files[0]->ReleaseRef();
  Files[1]->ReleaseRef();
}

TServeurUdpSimule::TServeurUdpSimule(TServeurPrincipalSimule& AServeur) : FServeur(AServeur) {
  EnregistrerOrdre(CodeDemandePresence, u"CM_DEMANDE_PRESENCE", TailleDemandePresence, TailleDemandePresence,
                   TypeTraitementOrdre(this, &TServeurUdpSimule::TraiterDemandePresence));
}

TClientUdpSimule* TServeurUdpSimule::ParAdresse(const TSockAddrIn& AAdresse) const {
  for (const auto& [ident, client] : FClients)
    if (std::memcmp(&client->Adresse, &AAdresse, sizeof(TSockAddrIn)) == 0) return client.get();
  return nullptr;
}

bool TServeurUdpSimule::TrouverOuCreerServeur(const TSockAddrIn& AAdresseDistant, uint8_t ACanal,
                                              TBufferDynamique*& AFile, TypeParametresChiffrement& AParametres) {
  TClientUdpSimule* client = ParAdresse(AAdresseDistant);
  if (client == nullptr) {
    auto nouveau = std::make_unique<TClientUdpSimule>();
    nouveau->Ident = FProchainIdent++;
    nouveau->Adresse = AAdresseDistant;
    client = nouveau.get();
    FClients.emplace(client->Ident, std::move(nouveau));
  }
  AFile = client->Files[ACanal == 0 ? 0 : 1];
  AParametres = ACanal == 0 ? FEmission : FReception;
  return true;
}

bool TServeurUdpSimule::EnvoyerDonnees(const TypeInfosEchange& ADestination, const TypeOctets& ATrame) {
  bool envoye = false;
  for (const auto& [ident, client] : FClients) {
    if (ADestination.Genre != GE_TousConnectes &&
        !(ADestination.Genre == GE_Unique && ident == ADestination.IdentConnexion))
      continue;
    EnvoyerDatagramme(client->Adresse.sin_addr, ntohs(client->Adresse.sin_port), ATrame);
    envoye = true;
  }
  return envoye;
}

void TServeurUdpSimule::SignalerMauvaisFormat(const TSockAddrIn& AAdresseDistant, const Chaine&,
                                              const Chaine& ARaison) {
  const TClientUdpSimule* client = ParAdresse(AAdresseDistant);
  FServeur.Ecrire("MAUVAIS udp " + std::to_string(client ? client->Ident : 0) + " " + Utf8(ARaison));
}

bool TServeurUdpSimule::TraiterDemandePresence(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange&,
                                               uint32_t AOrdreId, const uint8_t* AParametre, uint32_t ATaille) {
  const TClientUdpSimule* client = ParAdresse(AAdresseDistant);
  if (client == nullptr) return true;
  TypeDemandePresence demande;
  EnregistrementsCommunication::LireDemandePresence(AParametre, ATaille, demande);
  const int32_t ident = client->Ident;
  FServeur.Ecrire("RECU udp " + std::to_string(ident) + " " + Utf8(NomOrdre(AOrdreId)) + " " + std::to_string(ATaille) +
                  " genre=" + std::to_string(static_cast<int>(demande.GenreApplication)) +
                  " nom=" + Utf8(demande.NomApplication.EnChaine()));
  EnvoyerOrdre(InfosServeur(ident), CM_SIGNALER_PRESENCE);
  return true;
}

bool TServeurUdpSimule::TraiterDemandeHost(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange&,
                                           uint32_t AOrdreId, const uint8_t*, uint32_t ATaille) {
  const TClientUdpSimule* client = ParAdresse(AAdresseDistant);
  if (client == nullptr) return true;
  const int32_t ident = client->Ident;
  FServeur.Ecrire("RECU udp " + std::to_string(ident) + " " + Utf8(NomOrdre(AOrdreId)) + " " + std::to_string(ATaille));
  const TypeOctets record = EnregistrementsCommunication::EcrireEnvoiHostServeur(FServeur.HostServeur());
  EnvoyerOrdre(InfosServeur(ident), CM_ENVOYER_HOST, record.data(), static_cast<uint32_t>(record.size()));
  return true;
}

bool TServeurUdpSimule::TraiterEnvoiHost(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange&, uint32_t AOrdreId,
                                         const uint8_t* AParametre, uint32_t ATaille) {
  const TClientUdpSimule* client = ParAdresse(AAdresseDistant);
  FServeur.Ecrire("RECU udp " + std::to_string(client ? client->Ident : 0) + " " + Utf8(NomOrdre(AOrdreId)) + " " +
                  std::to_string(ATaille) + DetailsHostClient(AParametre, ATaille));
  return true;
}

bool TServeurUdpSimule::TraiterDeconnexion(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange&,
                                           uint32_t AOrdreId, const uint8_t* AParametre, uint32_t ATaille) {
  const TClientUdpSimule* client = ParAdresse(AAdresseDistant);
  FServeur.Ecrire("RECU udp " + std::to_string(client ? client->Ident : 0) + " " + Utf8(NomOrdre(AOrdreId)) + " " +
                  std::to_string(ATaille) + DetailsDeconnexion(AParametre, ATaille));
  return false;
}

// ---------------------------------------------------------------------------

TInterlocuteurSimuleAvecListe::TInterlocuteurSimuleAvecListe(int32_t AIdentifiant)
    : TInterlocuteurClientUnique(AIdentifiant, nullptr, 1, 0) {
  FListeProxies = std::make_unique<TListeProxiesServicesInvocables>(TGUID{});
}

TServeurPrincipalSimule::TServeurPrincipalSimule(std::function<void(const std::string&)> ASortie)
    : FSortie(std::move(ASortie)), FTcp(*this), FUdp(*this) {
  auto* principal = new TInterlocuteurSimuleAvecListe(1);
  FInterlocuteurs[0] = IPtr<IInterlocuteur>(static_cast<IInterlocuteurOrdres*>(principal));
  // The users base's interlocutor offers its own list as the school base's
  // does: a client's server interlocutors each fetch one.
  auto* utilisateurs = new TInterlocuteurSimuleAvecListe(8);
  FInterlocuteurs[1] = IPtr<IInterlocuteur>(static_cast<IInterlocuteurOrdres*>(utilisateurs));
  FServices = std::make_unique<TServicesServeurSimule>(
      principal->ListeProxies(), [this](const std::string& ALigne) { Ecrire(ALigne); },
      [this](const Chaine& AClasse, const std::vector<uint8_t>& AOctets) {
        // The changes of the server's base go to every client.
        for (int32_t connexion : FTcp.Connexions())
          FTcp.EnvoyerOrdreReseau(Destination(connexion), AClasse, 0, 1, AOctets.data(),
                                  static_cast<uint32_t>(AOctets.size()));
      });
  principal->AjouterListeProxies(&FServices->ListeBasesClientes());
  FServices->OffrirListes(utilisateurs->ListeProxies());
  utilisateurs->AjouterListeProxies(&FServices->ListeBasesClientes());
  // Its interlocutors read and write with the names of its base's tables.
  for (const IPtr<IInterlocuteur>& interlocuteur : FInterlocuteurs)
    interlocuteur->SetContexteSerialisation(FServices->ContexteSerialisation());
}

TServeurPrincipalSimule::~TServeurPrincipalSimule() {
  for (const IPtr<IInterlocuteur>& interlocuteur : FInterlocuteurs)
    InterfaceComme<IInterlocuteurOrdres>(interlocuteur)->RetirerListeProxies(&FServices->ListeBasesClientes());
  for (const IPtr<IInterlocuteur>& interlocuteur : FInterlocuteurs) interlocuteur->SetContexteSerialisation(nullptr);
  FServices.reset();
}

void TServeurPrincipalSimule::SuivreContexteServices() {
  for (const IPtr<IInterlocuteur>& interlocuteur : FInterlocuteurs)
    interlocuteur->SetContexteSerialisation(FServices->ContexteSerialisation());
}

TListeProxiesServicesInvocables* TServeurPrincipalSimule::ListePropre() {
  return InterfaceComme<IInterlocuteurOrdres>(FInterlocuteurs[0])->ListeProxies();
}

TListeProxiesServicesInvocables* TServeurPrincipalSimule::ListeUtilisateurs() {
  return InterfaceComme<IInterlocuteurOrdres>(FInterlocuteurs[1])->ListeProxies();
}

TListeProxiesServicesInvocables* TServeurPrincipalSimule::ListeBasesClientes() {
  return &FServices->ListeBasesClientes();
}

TypeInfosEchange TServeurPrincipalSimule::Destination(int32_t AConnexion) {
  TypeInfosEchange destination;
  destination.IdentConnexion = AConnexion;
  destination.Genre = GE_Unique;
  return destination;
}

void TServeurPrincipalSimule::Repondre(int32_t AConnexion, const Chaine& ANomClasse, TypeOctets ADonnees) {
  if (FRetenir) {
    FReponsesRetenues.push_back({AConnexion, ANomClasse, std::move(ADonnees)});
    return;
  }
  FTcp.RepondreOrdreReseau(Destination(AConnexion), ANomClasse, ADonnees.data(),
                           static_cast<uint32_t>(ADonnees.size()));
}

void TServeurPrincipalSimule::CompterOrdreDuChargement(const Chaine& ANomClasse) {
  if (FRangMort == 0 && FRangRetenue == 0) return;
  if (FOrdresDepuisFlux == 0 && ANomClasse != u"TCommandeDemanderInfosFlux") return;
  ++FOrdresDepuisFlux;
  if (FRangRetenue != 0 && FOrdresDepuisFlux == FRangRetenue) {
    // From this order on nothing is answered: its sender waits.
    FRangRetenue = 0;
    FRetenir = true;
    Ecrire("RETENU " + std::to_string(FOrdresDepuisFlux) + " classe=" + Utf8(ANomClasse));
  }
  if (FRangMort == 0 || FOrdresDepuisFlux < FRangMort) return;
  Ecrire("MORT " + std::to_string(FOrdresDepuisFlux) + " classe=" + Utf8(ANomClasse));
  // As a crash ends a main server: nothing answered, nothing closed in
  // order; the system closes its sockets.
  std::raise(SIGKILL);
}

void TServeurPrincipalSimule::ExecuterOrdre(int32_t AConnexion, const Chaine& ANomClasse,
                                            int32_t AIdentifiantInterlocuteur, const uint8_t* ADonnees,
                                            uint32_t ATaille) {
  CompterOrdreDuChargement(ANomClasse);
  IInterlocuteur* interlocuteur = nullptr;
  for (const IPtr<IInterlocuteur>& candidat : FInterlocuteurs)
    if (candidat->Identifiant() == AIdentifiantInterlocuteur) interlocuteur = candidat.get();
  if (interlocuteur == nullptr) {
    Ecrire("IGNORE tcp " + std::to_string(AConnexion) + " classe=" + Utf8(ANomClasse) +
           " interlocuteur=" + std::to_string(AIdentifiantInterlocuteur));
    return;
  }
  IPtr<IInterface> objet;
  TOrdreReseau* ordre = nullptr;
  try {
    FormesOrdre::Lire(ADonnees, ATaille, TFSModeRequete::Classe(), interlocuteur, objet);
    ordre = dynamic_cast<TOrdreReseau*>(objet.get());
    if (ordre == nullptr) throw EReadError(LoadResString(rsErreurLectureFlux));
    ordre->SetInterlocuteur(interlocuteur);
    ordre->SetConnexionEmetteur(AConnexion);
    IPtr<IResultat> resultat;
    ordre->TraiterLocalement(resultat);
    if (ordre->ReponseAttendue())
      Repondre(AConnexion, ordre->ClassName(), FormesOrdre::Ecrire(ordre, TFSModeReponse::Classe()));
  } catch (const Exception& e) {
    Ecrire("ERREUR ordre " + Utf8(e.Message()));
    // An order that could not be read is answered too: its sender may wait.
    if (ordre == nullptr || ordre->ReponseAttendue()) {
      TOrdreDeclencherException exception(e, interlocuteur);
      Repondre(AConnexion, exception.ClassName(), FormesOrdre::Ecrire(&exception, TFSModeReponse::Classe()));
    }
  }
  AbandonnerObjetLu(objet);
}

bool TServeurPrincipalSimule::ExecuterCommandeOrdres(const std::vector<std::string>& AArguments,
                                                     std::string& AReponse) {
  const std::string& commande = AArguments[0];
  const auto entier = [&](size_t ARang, int32_t& AValeur) {
    return AArguments.size() > ARang && TryStrToInt(DepuisUtf8(AArguments[ARang]), AValeur);
  };
  const std::vector<int32_t> connexions = FTcp.Connexions();
  const auto envoyerATous = [&](TOrdreReseau* AOrdre, int32_t AInterlocuteur) {
    const TypeOctets octets = FormesOrdre::Ecrire(AOrdre, TFSModeRequete::Classe());
    for (int32_t connexion : connexions)
      FTcp.EnvoyerOrdreReseau(Destination(connexion), AOrdre->ClassName(), 0, AInterlocuteur, octets.data(),
                              static_cast<uint32_t>(octets.size()));
  };
  if (FServices->ExecuterCommande(AArguments, AReponse)) return true;
  if (commande == "retenir" && AArguments.size() == 1) {
    FRetenir = true;
    AReponse = "OK";
    return true;
  }
  if (commande == "mourir" || commande == "retenir") {
    int32_t rang = 0;
    if (!entier(1, rang) || rang < 1) {
      AReponse = "ERREUR rang invalide";
      return true;
    }
    (commande == "mourir" ? FRangMort : FRangRetenue) = rang;
    FOrdresDepuisFlux = 0;
    AReponse = "OK";
    return true;
  }
  if (commande == "liberer") {
    FRetenir = false;
    std::deque<TReponseRetenue> reponses;
    reponses.swap(FReponsesRetenues);
    for (TReponseRetenue& reponse : reponses)
      Repondre(reponse.Connexion, reponse.NomClasse, std::move(reponse.Donnees));
    AReponse = "OK";
    return true;
  }
  const bool commandeTcp = commande == "repondre" || commande == "identifier" || commande == "debutrequete" ||
                           commande == "finrequete" || commande == "traitementlong" || commande == "reponseutil" ||
                           commande == "reponsetraitementlong" || commande == "message" || commande == "envoyer" ||
                           commande == "notifier" || commande == "transfererloghier" || commande == "invoquer";
  if (!commandeTcp) return false;
  if (connexions.empty()) {
    AReponse = "ERREUR aucune connexion TCP";
    return true;
  }
  AReponse = "OK";
  if (commande == "repondre") {
    TypeOctets octets;
    if (AArguments.size() != 3 || !DepuisHexaSimule(AArguments[2], octets)) {
      AReponse = "ERREUR repondre <classe> <hexa>";
      return true;
    }
    // Sent at once, even while the replies of orders are held back.
    for (int32_t connexion : connexions)
      FTcp.RepondreOrdreReseau(Destination(connexion), DepuisUtf8(AArguments[1]), octets.data(),
                               static_cast<uint32_t>(octets.size()));
  } else if (commande == "identifier") {
    int32_t valeur = 0;
    const bool donnee = entier(1, valeur);
    for (int32_t connexion : connexions) EnvoyerIdentConnexion(connexion, donnee ? valeur : connexion);
  } else if (commande == "debutrequete" || commande == "finrequete") {
    for (int32_t connexion : connexions)
      FTcp.EnvoyerOrdre(Destination(connexion), commande == "debutrequete" ? CM_DEBUT_REQUETE : CM_FIN_REQUETE);
  } else if (commande == "traitementlong") {
    int32_t actif = 0;
    if (!entier(1, actif)) {
      AReponse = "ERREUR traitementlong <0|1> [texte]";
      return true;
    }
    TypeEtatTraitementLong etat;
    etat.Active = actif != 0;
    if (AArguments.size() > 2) etat.InfosDemandeur = DepuisUtf8(AArguments[2]);
    const TypeOctets octets = EnregistrementsCommunication::EcrireEtatTraitementLong(etat);
    for (int32_t connexion : connexions)
      FTcp.EnvoyerOrdre(Destination(connexion), CM_TRAITEMENT_LONG_MODIFIE, octets.data(),
                        static_cast<uint32_t>(octets.size()));
  } else if (commande == "reponseutil") {
    int32_t code = 0, valeur = 0;
    if (!entier(1, code) || !entier(2, valeur)) {
      AReponse = "ERREUR reponseutil <code> <valeur>";
      return true;
    }
    uint8_t charge[5] = {static_cast<uint8_t>(code)};
    OctetsReseau::EcrireEntier(charge + 1, valeur);
    for (int32_t connexion : connexions)
      FTcp.EnvoyerOrdre(Destination(connexion), CM_REPONDRE_ORDRE_UTIL, charge, sizeof(charge));
  } else if (commande == "reponsetraitementlong") {
    int32_t octet = 0;
    if (!entier(1, octet)) {
      AReponse = "ERREUR reponsetraitementlong <octet>";
      return true;
    }
    const uint8_t charge = static_cast<uint8_t>(octet);
    for (int32_t connexion : connexions)
      FTcp.EnvoyerOrdre(Destination(connexion), CM_REPONDRE_TRAITEMENT_LONG, &charge, 1);
  } else if (commande == "message") {
    std::string texte;
    for (size_t i = 1; i < AArguments.size(); ++i) texte += (i > 1 ? " " : "") + AArguments[i];
    TypeMessageStr message;
    message.Msg = DepuisUtf8(texte);
    const TypeOctets octets = EnregistrementsCommunication::EcrireMessageStr(message);
    for (int32_t connexion : connexions)
      FTcp.EnvoyerOrdre(Destination(connexion), CM_ENVOYER_MESSAGE, octets.data(),
                        static_cast<uint32_t>(octets.size()));
  } else if (commande == "envoyer") {
    int32_t interlocuteur = 0, reponse = 0;
    if (AArguments.size() != 4 || !entier(1, interlocuteur) || !entier(3, reponse)) {
      AReponse = "ERREUR envoyer <interlocuteur> <classe> <0|1>";
      return true;
    }
    IPtr<IMetaInfo> metaInfo;
    {
      TVerrouMetaInfo verrou;
      TSingletonMetaInfo::GetMetaInfoParNom(DepuisUtf8(AArguments[2]), metaInfo);
    }
    const IPtr<IInstanciateur> instanciateur = Supports<IInstanciateur>(metaInfo);
    std::unique_ptr<TObject> objet(instanciateur ? instanciateur->Instancier() : nullptr);
    auto* ordre = dynamic_cast<TOrdreReseau*>(objet.get());
    if (ordre == nullptr) {
      AReponse = "ERREUR classe d'ordre inconnue : " + AArguments[2];
      return true;
    }
    ordre->SetReponseAttendue(reponse != 0);
    envoyerATous(ordre, interlocuteur);
  } else if (commande == "invoquer") {
    // A call of a client's service, as the main server makes one: the reply
    // (or the exception order) is written as every reply is.
    int32_t interlocuteur = 0, position = 0;
    TGUID liste{}, service{};
    if (AArguments.size() != 5 || !entier(1, interlocuteur) || !TryStringToGUID(DepuisUtf8(AArguments[2]), liste) ||
        !TryStringToGUID(DepuisUtf8(AArguments[3]), service) || !entier(4, position)) {
      AReponse = "ERREUR invoquer <interlocuteur> <liste> <service> <position>";
      return true;
    }
    TOrdreInvocationService ordre;
    ordre.FListeDistante = liste;
    ordre.FService = service;
    ordre.FPositionMethode = position;
    ordre.SetReponseAttendue(true);
    envoyerATous(&ordre, interlocuteur);
  } else if (commande == "transfererloghier") {
    if (AArguments.size() != 2) {
      AReponse = "ERREUR transfererloghier <dossier>";
      return true;
    }
    TCommandeTransfererLogHier ordre(false);
    ordre.Repertoire = DepuisUtf8(AArguments[1]);
    envoyerATous(&ordre, 1);
  } else if (commande == "notifier") {
    // Written by hand, as the main server writes them: the batch's class,
    // no reply awaited, the count, each command as an object in its request
    // form.
    TMemoryStream flux;
    TBinaryFormatter formatter(nullptr, true, &flux, false, nullptr);
    formatter.WriteString(u"TNOTIFICATIONSRESEAU");
    formatter.WriteByte(0);
    formatter.WriteInteger(static_cast<int32_t>(AArguments.size() - 1));
    for (size_t i = 1; i < AArguments.size(); ++i) {
      std::vector<std::string> champs;
      std::istringstream morceaux(AArguments[i]);
      for (std::string champ; std::getline(morceaux, champ, ':');) champs.push_back(champ);
      TypeOctets octets;
      int32_t genre = 0;
      if (champs.size() == 4 && champs[0] == "MA" && TryStrToInt(DepuisUtf8(champs[2]), genre) &&
          DepuisHexaSimule(champs[3], octets)) {
        formatter.WriteString(u"TCOMMANDEMODIFICATIONARTICLE");
        formatter.WriteByte(0);
        formatter.WriteString(DepuisUtf8(champs[1]));
        formatter.WriteInteger(genre);
        formatter.WriteInteger(static_cast<int32_t>(octets.size()));
      } else if (champs.size() == 3 && champs[0] == "MP" && DepuisHexaSimule(champs[2], octets)) {
        formatter.WriteString(u"TCOMMANDEMODIFICATIONPARAMETREBASE");
        formatter.WriteByte(0);
        formatter.WriteString(DepuisUtf8(champs[1]));
      } else {
        AReponse = "ERREUR notifier MA:<donnee>:<genre>:<hexa> | MP:<donnee>:<hexa>";
        return true;
      }
      if (!octets.empty()) formatter.WriteBuffer(octets.data(), static_cast<int32_t>(octets.size()));
    }
    const TypeOctets octets = flux.Octets();
    for (int32_t connexion : connexions)
      FTcp.EnvoyerOrdreReseau(Destination(connexion), u"TNotificationsReseau", 0, 1, octets.data(),
                              static_cast<uint32_t>(octets.size()));
  }
  return true;
}

void TServeurPrincipalSimule::EnvoyerIdentConnexion(int32_t AConnexion, int32_t AValeur) {
  // Parent 0, then the value.
  uint8_t charge[8] = {};
  OctetsReseau::EcrireEntier(charge + 4, AValeur);
  FTcp.EnvoyerOrdre(Destination(AConnexion), CM_ENVOYER_IDENT_CONNEXION, charge, sizeof(charge));
}

bool TServeurPrincipalSimule::EnvoyerHost(const TypeInfosEchange& ADestination) {
  const TypeOctets record = EnregistrementsCommunication::EcrireEnvoiHostServeur(HostServeur());
  return FTcp.EnvoyerOrdre(ADestination, CM_ENVOYER_HOST, record.data(), static_cast<uint32_t>(record.size()));
}

bool TServeurPrincipalSimule::Demarrer(const std::string& ATcp, const std::string& AUdp, std::string& AErreur) {
  for (const auto& [point, composant] :
       {std::pair<const std::string*, TCommunicationIp*>{&ATcp, &FTcp}, {&AUdp, &FUdp}}) {
    const size_t deuxPoints = point->rfind(':');
    uint32_t adresse = 0;
    uint16_t port = 0;
    if (!LirePoint(*point, adresse, port)) {
      AErreur = "adresse invalide : " + *point;
      return false;
    }
    composant->AdresseLocale = DepuisUtf8(point->substr(0, deuxPoints));
    composant->PortLocal = DepuisUtf8(point->substr(deuxPoints + 1));
    composant->GenreApplication = GP_Serveur;
    try {
      if (!composant->Activer(true)) {
        AErreur = "activation impossible : " + *point;
        return false;
      }
    } catch (const Exception& e) {
      AErreur = Utf8(e.Message());
      return false;
    }
  }
  return true;
}

void TServeurPrincipalSimule::Arreter() {
  FTcp.Desactiver(MDA_Aucun, true);
  FUdp.Desactiver(MDA_Aucun, true);
}

TypeEnvoiHostServeur TServeurPrincipalSimule::HostServeur() const {
  TypeEnvoiHostServeur host;
  host.NomFichier = u"BaseSimulee.vdb";
  host.Host = u"ServeurSimule";
  host.PortTCP = FTcp.Port();
  // The program's own version numbers, which it takes without a word,
  // under the server's own name.
  host.VersionBase.DepuisTypeVersion(VersionProgramme());
  host.VersionBase.NomApplication = u"ServeurPrincipalSimule";
  host.IdentProfilServeur = 7;
  host.IdentifiantBase = FIdentifiantBase;
  if (AjusterHost) AjusterHost(host);
  return host;
}

std::string TServeurPrincipalSimule::Executer(const std::string& ALigne) {
  std::istringstream mots(ALigne);
  std::vector<std::string> arguments;
  for (std::string mot; mots >> mot;) arguments.push_back(mot);
  if (arguments.empty()) return "ERREUR commande vide";
  const std::string& commande = arguments[0];
  const auto cause = [&](size_t ARang, uint8_t& ACause) {
    int32_t valeur = MDA_DeconnexionParAdministrateur;
    if (arguments.size() > ARang && (!TryStrToInt(DepuisUtf8(arguments[ARang]), valeur) || valeur < 0 || valeur > 255))
      return false;
    ACause = static_cast<uint8_t>(valeur);
    return true;
  };
  try {
    if (commande == "quitter") {
      FFini = true;
      return "OK";
    }
    std::string reponse;
    if (ExecuterCommandeOrdres(arguments, reponse)) return reponse;
    if (commande == "udp" && arguments.size() >= 2 && arguments[1] == "deconnecter") {
      uint8_t valeur = 0;
      if (!cause(2, valeur)) return "ERREUR cause invalide";
      TypeInfosEchange tous;
      tous.Genre = GE_TousConnectes;
      if (FUdp.NombreClients() == 0 ||
          !FUdp.EnvoyerDeconnexion(tous, static_cast<TypeModeDeconnexionApplicatif>(valeur), 0))
        return "ERREUR aucun client UDP";
      return "OK";
    }
    if (FTcp.NombreConnexions() == 0 && (commande == "deconnecter" || commande == "demanderhost" ||
                                         commande == "envoyerhost" || commande == "maintien" || commande == "fermer"))
      return "ERREUR aucune connexion TCP";
    if (commande == "deconnecter") {
      uint8_t valeur = 0;
      if (!cause(1, valeur)) return "ERREUR cause invalide";
      return FTcp.EnvoyerDeconnexion(TServeurTcpSimule::Toutes(), static_cast<TypeModeDeconnexionApplicatif>(valeur), 0)
                 ? "OK"
                 : "ERREUR envoi impossible";
    }
    if (commande == "demanderhost")
      return FTcp.DemanderHost(TServeurTcpSimule::Toutes()) ? "OK" : "ERREUR envoi impossible";
    if (commande == "envoyerhost") return EnvoyerHost(TServeurTcpSimule::Toutes()) ? "OK" : "ERREUR envoi impossible";
    if (commande == "maintien")
      return FTcp.EnvoyerOrdre(TServeurTcpSimule::Toutes(), CodeMaintienConnexion) ? "OK" : "ERREUR envoi impossible";
    if (commande == "fermer") {
      FTcp.FermerConnexions();
      return "OK";
    }
    for (const auto& supplementaire : CommandesSupplementaires)
      if (supplementaire(arguments, reponse)) return reponse;
  } catch (const Exception& e) {
    return "ERREUR " + Utf8(e.Message());
  }
  return "ERREUR commande inconnue : " + ALigne;
}
