#include "link/CommunicationTcp.h"

#include <algorithm>

#include "datacore/OrdreReseau.h"
#include "foundation/OutilsSerialisation.h"
#include "foundation/TraceSimple.h"
#include "link/CodesOrdreReseau.h"
#include "link/Interlocuteur.h"
#include "link/OrdreDeclencherException.h"
#include "link/RessourcesLien.h"
#include "link/TraceReseau.h"
#include "platform/Format.h"
#include "shell/I_JournalEvenements.h"
#include "shell/RessourcesShell.h"

MK_DEFINIR_CLASSE(TCommunicationTcp, TCommunicationIp, nullptr)

namespace {

// The socket as the byte queues see it.
class TSocketFluxTcp final : public ISocketFlux {
 public:
  explicit TSocketFluxTcp(TCustomSocketTcp& ASocket) : FSocket(ASocket) {}
  int32_t ReceiveLength() override { return FSocket.ReceiveLength(); }
  int32_t ReceiveBuf(void* ABuf, int32_t ACount) override { return FSocket.ReceiveBuf(ABuf, ACount); }
  int32_t SendBuf(const void* ABuf, int32_t ACount) override { return FSocket.SendBuf(ABuf, ACount); }

 private:
  TCustomSocketTcp& FSocket;
};

// Holds a count on a queue for the time of an event.
class TReferenceFile {
 public:
  explicit TReferenceFile(TBufferDynamique* AFile) : FFile(AFile) {
    if (FFile != nullptr) FFile->AddRef();
  }
  ~TReferenceFile() {
    if (FFile != nullptr) FFile->ReleaseRef();
  }
  TReferenceFile(const TReferenceFile&) = delete;
  TReferenceFile& operator=(const TReferenceFile&) = delete;

 private:
  TBufferDynamique* FFile;
};

constexpr int32_t kTaillePieceEnvoi = 1024;

}  // namespace

TCommunicationTcp::TCommunicationTcp() : FTimerMaintien(cDelaiMaintienConnexion, [this] { SurTimerInactivite(); }) {
  SetProtocole(TCP);
  EnregistrerOrdre(cOrdreEnvoyerOrdreReseau, TypeTraitementOrdre(this, &TCommunicationTcp::TraiterOrdreRecu));
  EnregistrerOrdre(cOrdreRepondreOrdreReseau, TypeTraitementOrdre(this, &TCommunicationTcp::TraiterReponseRecue));
}

TCommunicationTcp::~TCommunicationTcp() = default;

void TCommunicationTcp::DelierEvenementsTcp() {
  DelierEvenements();
  OnDeconnexionApplicatif = {};
  SurErreurSocket = {};
  SurConnexion = {};
  SurDeconnexion = {};
  SurIdentConnexion = {};
}

void TCommunicationTcp::SetKeepSocketTcpAlive(bool AValeur) {
  FKeepSocketTcpAlive = AValeur;
  if (!AValeur) FTimerMaintien.SetActif(false);
}

void TCommunicationTcp::SuspendreMaintien() { FTimerMaintien.SetActif(false); }

void TCommunicationTcp::ReprendreMaintien() {
  if (FKeepSocketTcpAlive) FTimerMaintien.SetActif(true);
}

void TCommunicationTcp::SurTimerInactivite() {}

std::unique_ptr<TCustomSocketTcp> TCommunicationTcp::CreerSocket() { return std::make_unique<TSocketClientTcp>(); }

void TCommunicationTcp::LibererSocket() {
  FSocket.reset();
  FSocketCree = false;
}

Chaine TCommunicationTcp::HoteDistant() const { return AdresseServeur; }

void TCommunicationTcp::LierSocket(TCustomSocketTcp* ASocket) {
  ASocket->OnLecture = [this](TCustomSocketTcp* AS) { SurLectureSocket(AS); };
  ASocket->OnEcriture = [this](TCustomSocketTcp* AS) { SurEcritureSocket(AS); };
  ASocket->OnConnexion = [this](TCustomSocketTcp* AS) { SurConnexionSocket(AS); };
  ASocket->OnDeconnexion = [this](TCustomSocketTcp* AS) { SurDeconnexionSocket(AS); };
  ASocket->OnErreur = [this](TCustomSocketTcp* AS, TErrorEvent AGenre, int32_t ACode) {
    SurErreurSocketParDefaut(AS, AGenre, ACode);
  };
}

void TCommunicationTcp::SurConnexionSocket(TCustomSocketTcp*) {
  FCodeErreur = 0;
  ReprendreMaintien();
}

void TCommunicationTcp::SurDeconnexionSocket(TCustomSocketTcp*) {}

void TCommunicationTcp::SocketNonConnecte(TCustomSocketTcp*, int32_t) {}

void TCommunicationTcp::ErreurLecture(TCustomSocketTcp* ASocket, const Exception&) { FermerSurErreur(ASocket); }

void TCommunicationTcp::FermerSurErreur(TCustomSocketTcp*) {}

void TCommunicationTcp::SurLectureSocket(TCustomSocketTcp* ASocket) {
  // The channel's settings are taken again for each frame: a handler may
  // change the mode (the authentication reply enciphers the link, a logout
  // makes it plain), and the frames behind it in this arrival follow it.
  const auto receptionCourante = [this, ASocket] {
    Chaine nomCanal;
    TBufferDynamique* fileCanal = nullptr;
    TypeParametresChiffrement parametres;
    ParametresCanal(ASocket, CanalReception, nomCanal, fileCanal, parametres);
    return parametres;
  };
  Chaine nom;
  TBufferDynamique* file = nullptr;
  TypeParametresChiffrement reception;
  ParametresCanal(ASocket, CanalReception, nom, file, reception);
  if (file == nullptr) return;
  TReferenceFile reference(file);
  try {
    TSocketFluxTcp flux(*ASocket);
    file->LireSocket(flux);
    const TSockAddrIn adresse = ASocket->AdresseDistante();
    if (TraiterDonneesRecues(*file, adresse, nom, receptionCourante) == IR_Rupture) FermerSurErreur(ASocket);
  } catch (const Exception& e) {
    ErreurLecture(ASocket, e);
  }
}

void TCommunicationTcp::SurEcritureSocket(TCustomSocketTcp* ASocket) {
  SuspendreMaintien();
  Chaine nom;
  TBufferDynamique* file = nullptr;
  TypeParametresChiffrement emission;
  ParametresCanal(ASocket, CanalEmission, nom, file, emission);
  if (file == nullptr) return;
  TReferenceFile reference(file);
  try {
    TSocketFluxTcp flux(*ASocket);
    file->EcrireSocket(flux);
  } catch (const Exception&) {
    // Part of a frame may have left: the peer could not find the next one.
    FermerSurErreur(ASocket);
    return;
  }
  ReprendreMaintien();
}

bool TCommunicationTcp::EnvoyerTampon(TCustomSocketTcp* ASocket, const uint8_t* AOctets, int32_t ATaille) {
  SuspendreMaintien();
  Chaine nom;
  TBufferDynamique* file = nullptr;
  TypeParametresChiffrement emission;
  ParametresCanal(ASocket, CanalEmission, nom, file, emission);
  if (ASocket == nullptr || file == nullptr || !ASocket->HandleValide() || !ASocket->Connecte()) {
    SocketNonConnecte(ASocket, ATaille);
    ReprendreMaintien();
    return false;
  }
  bool depasse = false;
  {
    TReferenceFile reference(file);
    int32_t envoyes = 0;
    try {
      if (file->EstVide()) {
        while (envoyes < ATaille) {
          const int32_t piece = std::min(kTaillePieceEnvoi, ATaille - envoyes);
          const int32_t ecrits = ASocket->SendBuf(AOctets + envoyes, piece);
          // The socket would block: the rest waits for the write event.
          if (ecrits < 0) break;
          envoyes += ecrits;
          if (ecrits < piece) break;
        }
      } else {
        // Bytes already wait: they leave first, the new ones go behind.
        SurEcritureSocket(ASocket);
      }
    } catch (const Exception&) {
      // Part of the frame may have left: the peer could not find the next
      // one, so the link closes.
      FermerSurErreur(ASocket);
      return false;
    }
    if (envoyes < ATaille) {
      if (!ASocket->Connecte()) return false;
      file->Put(AOctets + envoyes, ATaille - envoyes);
      depasse = file->GetSize() > cTailleMaxFileEmission;
    }
  }
  if (depasse) {
    FermerSurErreur(ASocket);
    return false;
  }
  ReprendreMaintien();
  return true;
}

void TCommunicationTcp::SurErreurSocketParDefaut(TCustomSocketTcp* ASocket, TErrorEvent AGenre, int32_t ACode) {
  if (!FSocketCree) return;
  FCodeErreur = ACode;
  FErreurEvenement = AGenre;
  if (SurErreurSocket) {
    SurErreurSocket(this, ASocket, AGenre, ACode);
    return;
  }
  // A send error is handled by the send itself.
  if (AGenre != eeSend && ASocket->HandleValide()) ASocket->Fermer();
  const TResourceString* genre = &rsLienErreurInconnue;
  switch (AGenre) {
    case eeGeneral: genre = &rsLienErreurGenerale; break;
    case eeSend: genre = &rsLienErreurEnvoi; break;
    case eeReceive: genre = &rsLienErreurLecture; break;
    case eeConnect: genre = &rsLienConnexionImpossible; break;
    case eeDisconnect: genre = &rsLienErreurFermetureConnexion; break;
    case eeAccept: genre = &rsLienProblemeAcceptationConnexion; break;
    case eeLookup: break;
  }
  if (AGenre == eeDisconnect) return;
  const IPtr<IJournauxEvenements> journaux = GetJournauxEvenements();
  if (!journaux) return;
  const Chaine texte = Format(LoadResString(RS_ErreurReseauFormat), {LoadResString(*genre), HoteDistant()}) +
                       u"\r\n" + LoadResString(rsLienVerifierParametresCommunication);
  journaux->AjouterEvenement(LoadResString(ConstJournalEvenements_RS_IdBase),
                             LoadResString(I_JournalEvenements_RS_PrioriteErreur), texte, Chaine(), 1);
}

bool TCommunicationTcp::OrdreReseauAutorise(int32_t, const Chaine&, int32_t, int32_t) { return false; }

void TCommunicationTcp::RefuserOrdreReseau(const TypeInfosEchange& AInfosEchange, const uint8_t* ADonnees,
                                           uint32_t ATaille) {
  bool reponseAttendue = true;
  try {
    IPtr<IInterface> objet;
    FormesOrdre::Lire(ADonnees, ATaille, TFSModeRequete::Classe(), nullptr, objet);
    if (const auto* ordre = dynamic_cast<TOrdreReseau*>(objet.get())) reponseAttendue = ordre->ReponseAttendue();
    AbandonnerObjetLu(objet);
  } catch (const Exception&) {
    // An order that cannot be read is answered all the same: its sender
    // may be waiting.
  }
  if (!reponseAttendue) return;
  const IPtr<TInterlocuteurClientUnique> contexte(new TInterlocuteurClientUnique(0, nullptr, 1, 0));
  TOrdreDeclencherException reponse(EExceptionSerialisable(LoadResString(rsLienReponseForceeNonAutorisee)),
                                    contexte.get());
  TypeInfosEchange destination;
  destination.IdentConnexion = AInfosEchange.IdentConnexion;
  destination.Genre = GE_Unique;
  const std::vector<uint8_t> octets = FormesOrdre::Ecrire(&reponse, TFSModeReponse::Classe());
  RepondreOrdreReseau(destination, reponse.ClassName(), octets.data(), static_cast<uint32_t>(octets.size()));
}

bool TCommunicationTcp::TraiterOrdreRecu(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange,
                                         uint32_t, const uint8_t* AParametre, uint32_t ATaille) {
  TransmettreOrdreRecu(AAdresseDistant, AInfosEchange, AParametre, ATaille);
  return true;
}

bool TCommunicationTcp::TraiterReponseRecue(const TSockAddrIn&, const TypeInfosEchange& AInfosEchange, uint32_t,
                                            const uint8_t* AParametre, uint32_t ATaille) {
  TransmettreReponseRecue(AInfosEchange, AParametre, ATaille);
  return true;
}

bool TCommunicationTcp::TraiterDeconnexion(const TSockAddrIn&, const TypeInfosEchange& AInfosEchange, uint32_t,
                                           const uint8_t* AParametre, uint32_t ATaille) {
  TypeDeconnexionApplicatif deconnexion;
  if (EnregistrementsCommunication::LireDeconnexionApplicatif(AParametre, ATaille, deconnexion) &&
      OnDeconnexionApplicatif)
    OnDeconnexionApplicatif(this, AInfosEchange.IdentConnexion,
                            static_cast<TypeModeDeconnexionApplicatif>(deconnexion.Cause), deconnexion.Param);
  return false;
}

bool TCommunicationTcp::DesactiverCommunication(TypeModeDeconnexionApplicatif ACause) {
  TTraceSimple::FormatterEtTracer(cNomTraceReseau, u"TCommunicationTcp(%x).DesactiverCommunication (mode = %d) --->",
                                  {static_cast<uint64_t>(reinterpret_cast<uintptr_t>(this)), static_cast<int>(ACause)},
                                  2);
  const bool resultat = TCommunicationIp::DesactiverCommunication(ACause);
  FTimerMaintien.SetActif(false);
  return resultat;
}
