#include "link/CommunicationTcpClient.h"

#include "foundation/TraceSimple.h"
#include "link/CodesOrdreReseau.h"
#include "link/ExceptionsReseau.h"
#include "link/IPAddress.h"
#include "link/RessourcesLien.h"
#include "link/TraceReseau.h"
#include "platform/BoucleMessages.h"
#include "platform/Format.h"
#include "shell/I_JournalEvenements.h"
#include "shell/RessourcesShell.h"

MK_DEFINIR_CLASSE(TCommunicationTcpClient, TCommunicationTcp, nullptr)

namespace {

uint64_t IdentTraceTcp(const void* AComposant) { return reinterpret_cast<uintptr_t>(AComposant); }

// A socket object is freed from the main loop, never inside one of its own
// events: an activation may run from a handler of the socket it replaces.
void LibererPlusTard(std::unique_ptr<TCustomSocketTcp> ASocket) {
  if (!ASocket) return;
  std::shared_ptr<TCustomSocketTcp> partage(std::move(ASocket));
  PosterSurThreadPrincipal([partage] {});
}

}  // namespace

TCommunicationTcpClient::TCommunicationTcpClient()
    : FFileEmission(new TBufferDynamique(512)), FFileReception(new TBufferDynamique(512)) {
  FServeurSocket.OnAcceptation = [this](std::unique_ptr<TSocketClientTcp> ASocket) {
    SurAcceptation(std::move(ASocket));
  };
}

TCommunicationTcpClient::~TCommunicationTcpClient() {
  DelierEvenementsTcp();
  if (Actif()) Desactiver(MDA_Aucun, true);
  FServeurSocket.OnAcceptation = nullptr;
  FSocketAccepte.reset();
  FSocket.reset();
  FFileEmission->ReleaseRef();
  FFileReception->ReleaseRef();
}

uint16_t TCommunicationTcpClient::PortEcoute() const { return FServeurSocket.Port(); }

void TCommunicationTcpClient::LireParametresChiffrement(TypeParametresChiffrement& AEmission,
                                                        TypeParametresChiffrement& AReception) const {
  AEmission = FEmission;
  AReception = FReception;
}

void TCommunicationTcpClient::EcrireParametresChiffrement(const TypeParametresChiffrement& AEmission,
                                                          const TypeParametresChiffrement& AReception) {
  FEmission = AEmission;
  FReception = AReception;
}

TCustomSocketTcp* TCommunicationTcpClient::SocketCourant() const {
  return ModeConnexionTcp == 1 ? FSocketAccepte.get() : FSocket.get();
}

TypeInfosEchange TCommunicationTcpClient::InfosEchangeParDefaut() const {
  TypeInfosEchange infos;
  infos.IdentConnexion = IdentConnexion;
  infos.Genre = GE_Unique;
  return infos;
}

void TCommunicationTcpClient::ParametresCanal(TCustomSocketTcp*, TypeCanal ACanal, Chaine& ANomDistant,
                                              TBufferDynamique*& AFile, TypeParametresChiffrement& AParametres) {
  ANomDistant.clear();
  AFile = ACanal == CanalEmission ? FFileEmission : FFileReception;
  AParametres = ACanal == CanalEmission ? FEmission : FReception;
}

bool TCommunicationTcpClient::ActiverCommunication() {
  TTraceSimple::FormatterEtTracer(
      cNomTraceReseau,
      u"TCommunicationTcpClient(%x).ActiverCommunication (port serveur = \"%s\", adresse serveur = \"%s\") --->",
      {IdentTraceTcp(this), PortServeur, AdresseServeur}, 2);
  LibererPlusTard(std::move(FSocket));
  LibererPlusTard(std::move(FSocketAccepte));
  FSocket = CreerSocket();
  FSocketCree = true;
  FConnecteEnTcp = false;
  FFermetureSurErreur = false;
  LierSocket(FSocket.get());
  IdentConnexion = 0;
  try {
    if (ModeConnexionTcp == 1) {
      uint16_t port = 0;
      if (!ConvertirPortReseau(PortLocal, "tcp", port)) throw EConversionPortImpossible(PortLocal);
      const std::optional<TIPAddress> locale = TIPAddress::Parse(AdresseLocale);
      FServeurSocket.Ouvrir(static_cast<uint32_t>((locale ? *locale : TIPAddress::Any()).GetAddressBytes()), port);
      FHoteDistant.clear();
      TTraceSimple::FormatterEtTracer(
          cNomTraceReseau,
          u"TCommunicationTcp(%x).ActiverCommunication (port local = \"%s\", adresse locale = \"%s\") --->",
          {IdentTraceTcp(this), PortLocal, AdresseLocale}, 2);
      return TCommunicationIp::ActiverCommunication();
    }
    if (ModeConnexionTcp == 0) {
      uint16_t port = 0;
      if (!ConvertirPortReseau(PortServeur, "tcp", port)) throw EConversionPortImpossible(PortServeur);
      const std::optional<TIPAddress> adresse = TIPAddress::Parse(AdresseServeur);
      if (adresse) {
        FHoteDistant = adresse->ToString();
        FSocket->OuvrirAdresse(static_cast<uint32_t>(adresse->GetAddressBytes()), port);
      } else {
        FHoteDistant = AdresseServeur;
        FSocket->OuvrirHote(VersAnsi(AdresseServeur), port);
      }
      return TCommunicationIp::ActiverCommunication();
    }
  } catch (const Exception& e) {
    TTraceSimple::FormatterEtTracer(cNomTraceReseau, u"TCommunicationTcpClient(%x).ActiverCommunication : %s",
                                    {IdentTraceTcp(this), e.Message()}, 2);
    FServeurSocket.Fermer();
    return false;
  }
  return false;
}

bool TCommunicationTcpClient::DesactiverCommunication(TypeModeDeconnexionApplicatif ACause) {
  TTraceSimple::FormatterEtTracer(cNomTraceReseau, u"TCommunicationTcpClient(%x).DesactiverCommunication () --->",
                                  {IdentTraceTcp(this)}, 2);
  // The base step queues CM_DECONNEXION when there is a cause; the ordered
  // closing below sends it before the socket closes.
  TCommunicationTcp::DesactiverCommunication(ACause);
  FermerSocket(FFermetureSurErreur);
  FServeurSocket.Fermer();
  LibererPlusTard(std::move(FSocketAccepte));
  // Nothing of this connection may reach the next one.
  FFileEmission->Clear();
  FFileReception->Clear();
  FEmission = TypeParametresChiffrement();
  FReception = TypeParametresChiffrement();
  return true;
}

void TCommunicationTcpClient::FermerSocket(bool AImmediat) {
  TCustomSocketTcp* socket = SocketCourant();
  if (socket == nullptr || !socket->HandleValide()) return;
  if (AImmediat || !socket->Connecte()) {
    socket->Fermer();
    return;
  }
  std::vector<uint8_t> restant(static_cast<size_t>(FFileEmission->GetSize()));
  if (!restant.empty()) FFileEmission->Get(restant.data(), static_cast<int32_t>(restant.size()));
  FFileEmission->Clear();
  socket->FermerApresEnvoi(std::move(restant));
}

void TCommunicationTcpClient::SurAcceptation(std::unique_ptr<TSocketClientTcp> ASocket) {
  // Only the first connection is the link; another one would mix its bytes
  // into the same reception queue, so it is closed at once.
  if (!Actif() || ModeConnexionTcp != 1 || FSocketAccepte) return;
  FSocketAccepte = std::move(ASocket);
  LierSocket(FSocketAccepte.get());
  SurConnexionSocket(FSocketAccepte.get());
}

void TCommunicationTcpClient::SurConnexionSocket(TCustomSocketTcp* ASocket) {
  TTraceSimple::Tracer(cNomTraceReseau, u"TCommunicationTcpClient.ConnexionSocket() --->", 2);
  FConnecteEnTcp = true;
  if (SurConnexion) SurConnexion(this, IdentConnexion, 0);
  TCommunicationTcp::SurConnexionSocket(ASocket);
}

void TCommunicationTcpClient::SurDeconnexionSocket(TCustomSocketTcp*) {
  TTraceSimple::Tracer(cNomTraceReseau, u"TCommunicationTcpClient.DeconnexionSocket() --->", 2);
  FConnecteEnTcp = false;
  if (Actif()) Desactiver(MDA_Aucun, true);
  if (SurDeconnexion) SurDeconnexion(this, IdentConnexion, 0);
}

void TCommunicationTcpClient::SocketNonConnecte(TCustomSocketTcp*, int32_t ATaille) {
  const IPtr<IJournauxEvenements> journaux = GetJournauxEvenements();
  if (!journaux) return;
  journaux->AjouterEvenement(LoadResString(ConstJournalEvenements_RS_IdBase),
                             LoadResString(I_JournalEvenements_RS_PrioriteWarning),
                             Format(LoadResString(rsLienMessageNonEnvoye), {ATaille, FHoteDistant}), Chaine(), 1);
}

void TCommunicationTcpClient::FermerSurErreur(TCustomSocketTcp*) {
  FFermetureSurErreur = true;
  // Forced: a stream out of step cannot be kept, whatever the request event
  // would answer.
  Desactiver(MDA_Aucun, true);
}

void TCommunicationTcpClient::SurTimerInactivite() { EnvoyerOrdre(InfosEchangeParDefaut(), CodeMaintienConnexion); }

void TCommunicationTcpClient::SignalerMauvaisFormat(const TSockAddrIn& AAdresseDistant, const Chaine& ANomDistant,
                                                    const Chaine& ARaison) {
  Desactiver(MDA_Aucun, false);
  TCommunicationTcp::SignalerMauvaisFormat(AAdresseDistant, ANomDistant, ARaison);
}

bool TCommunicationTcpClient::EnvoyerDonnees(const TypeInfosEchange& ADestination, const TypeOctets& ATrame) {
  if (ADestination.Genre != GE_Unique) return false;
  const TypeOctets trame = ChiffrementTrame::PreparerTrameEmission(ATrame, FEmission);
  return EnvoyerTampon(SocketCourant(), trame.data(), static_cast<int32_t>(trame.size()));
}

bool TCommunicationTcpClient::TraiterEnvoiHost(const TSockAddrIn& AAdresseDistant,
                                               const TypeInfosEchange& AInfosEchange, uint32_t,
                                               const uint8_t* AParametre, uint32_t ATaille) {
  return ReceptionHostServeur(AInfosEchange.IdentConnexion, AAdresseDistant, ConvertirHostServeur(AParametre, ATaille));
}

bool TCommunicationTcpClient::TraiterDemandeHost(const TSockAddrIn&, const TypeInfosEchange&, uint32_t,
                                                 const uint8_t*, uint32_t) {
  EnvoyerHostClient(InfosEchangeParDefaut());
  return true;
}
