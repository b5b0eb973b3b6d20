#include "link/CommunicationUdp.h"

#include <arpa/inet.h>
#include <netdb.h>

#include <algorithm>
#include <cerrno>

#include "foundation/TraceSimple.h"
#include "link/CodesOrdreReseau.h"
#include "link/ExceptionsReseau.h"
#include "link/IPAddress.h"
#include "link/TraceReseau.h"
#include "platform/AdressesIPv4.h"

MK_DEFINIR_CLASSE(TCommunicationUdp, TCommunicationIp, nullptr)

namespace {

// Holds a count on a queue while a datagram is decoded from it: a handler
// may remove its server.
class TReferenceFileUdp {
 public:
  explicit TReferenceFileUdp(TBufferDynamique* AFile) : FFile(AFile) { FFile->AddRef(); }
  ~TReferenceFileUdp() { FFile->ReleaseRef(); }
  TReferenceFileUdp(const TReferenceFileUdp&) = delete;
  TReferenceFileUdp& operator=(const TReferenceFileUdp&) = delete;

 private:
  TBufferDynamique* FFile;
};

}  // namespace

TCommunicationUdp::TCommunicationUdp() {
  SetProtocole(UDP);
  EnregistrerOrdre(cOrdreEnvoyerOrdreReseau, TypeTraitementOrdre(this, &TCommunicationUdp::TraiterOrdreRecu));
  EnregistrerOrdre(cOrdreRepondreOrdreReseau, TypeTraitementOrdre(this, &TCommunicationUdp::TraiterReponseRecue));
  FSocket.OnDonneesDisponibles = [this](TSocketUdp*) { SurDonneesDisponibles(); };
  FSocket.OnErreur = [this](TSocketUdp*, int32_t ACode) { ErreurSocket(ACode); };
}

TCommunicationUdp::~TCommunicationUdp() {
  if (Actif()) {
    DelierEvenements();
    Desactiver(MDA_Aucun, true);
  }
  FSocket.OnDonneesDisponibles = nullptr;
  FSocket.OnErreur = nullptr;
}

TypeInfosEchange TCommunicationUdp::InfosServeur(int32_t AIdentConnexion) {
  TypeInfosEchange infos;
  infos.IdentConnexion = AIdentConnexion;
  infos.Genre = GE_Unique;
  return infos;
}

bool TCommunicationUdp::ActiverCommunication() {
  TTraceSimple::FormatterEtTracer(
      cNomTraceReseau, u"TCommunicationUdp(%x).ActiverCommunication (port local = \"%s\", adresse locale = \"%s\") --->",
      {static_cast<uint64_t>(reinterpret_cast<uintptr_t>(this)), PortLocal, AdresseLocale}, 1);
  uint16_t port = 0;
  if (!ConvertirPortReseau(PortLocal, "udp", port)) ErreurSocket(EAI_NONAME);
  const std::optional<TIPAddress> locale = TIPAddress::Parse(AdresseLocale);
  // A refused bind raises from the socket's error event.
  if (!FSocket.Ouvrir(static_cast<uint32_t>((locale ? *locale : TIPAddress::Any()).GetAddressBytes()), port))
    return false;
  FAdressesLocales = AdressesIPv4Locales();
  const bool actif = TCommunicationIp::ActiverCommunication();
  FSocket.AutoriserDiffusion();
  return actif;
}

bool TCommunicationUdp::DesactiverCommunication(TypeModeDeconnexionApplicatif ACause) {
  TTraceSimple::FormatterEtTracer(cNomTraceReseau, u"TCommunicationUdp(%x).DesactiverCommunication () --->",
                                  {static_cast<uint64_t>(reinterpret_cast<uintptr_t>(this))}, 1);
  // A datagram leaves at once: nothing to flush before closing.
  TCommunicationIp::DesactiverCommunication(ACause);
  FSocket.Fermer();
  return true;
}

bool TCommunicationUdp::AccepterDatagrammes() const { return false; }

bool TCommunicationUdp::TrouverOuCreerServeur(const TSockAddrIn&, uint8_t, TBufferDynamique*&,
                                              TypeParametresChiffrement&) {
  return false;
}

void TCommunicationUdp::SurDonneesDisponibles() {
  std::vector<uint8_t> datagramme(cTailleMaxDatagramme);
  TSockAddrIn expediteur;
  const int32_t taille = FSocket.RecevoirDe(datagramme.data(), cTailleMaxDatagramme, expediteur);
  // Its own broadcast, come back on its own port.
  if (ntohs(expediteur.sin_port) == FSocket.PortLocal() &&
      std::find(FAdressesLocales.begin(), FAdressesLocales.end(), expediteur.sin_addr) != FAdressesLocales.end())
    return;
  if (!AccepterDatagrammes() || taille <= 0) return;
  TBufferDynamique* file = nullptr;
  TypeParametresChiffrement reception;
  if (!TrouverOuCreerServeur(expediteur, 1, file, reception) || file == nullptr) return;
  TReferenceFileUdp reference(file);
  file->Put(datagramme.data(), taille);
  TraiterDonneesRecues(*file, expediteur, Chaine(), reception);
}

void TCommunicationUdp::ErreurSocket(int32_t ACode) {
  if (ACode == EAGAIN || ACode == EWOULDBLOCK) return;
  if (ACode == EADDRINUSE) {
    uint16_t port = 0;
    ConvertirPortReseau(PortLocal, "udp", port);
    throw EActivationImpossible(UDP, port);
  }
  if (ACode == EAI_NONAME) throw EConversionPortImpossible(PortLocal);
  throw EErreurReseau(ACode, AdresseLocale);
}

void TCommunicationUdp::EnvoyerDatagramme(uint32_t AAdresse, uint16_t APort, const TypeOctets& ATrame) {
  const TypeOctets trame = ChiffrementTrame::PreparerTrameEmission(ATrame, FEmission);
  try {
    FSocket.EnvoyerVers(AAdresse, APort, trame.data(), static_cast<int32_t>(trame.size()));
  } catch (const ESocketError& e) {
    ErreurSocket(e.Code());
  }
}

bool TCommunicationUdp::TraiterOrdreRecu(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange,
                                         uint32_t, const uint8_t* AParametre, uint32_t ATaille) {
  TransmettreOrdreRecu(AAdresseDistant, AInfosEchange, AParametre, ATaille);
  return true;
}

bool TCommunicationUdp::TraiterReponseRecue(const TSockAddrIn&, const TypeInfosEchange& AInfosEchange, uint32_t,
                                            const uint8_t* AParametre, uint32_t ATaille) {
  TransmettreReponseRecue(AInfosEchange, AParametre, ATaille);
  return true;
}
