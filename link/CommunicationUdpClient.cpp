#include "link/CommunicationUdpClient.h"

#include <arpa/inet.h>

#include "foundation/TraceSimple.h"
#include "link/CodesOrdreReseau.h"
#include "link/IPAddress.h"
#include "link/TraceReseau.h"

MK_DEFINIR_CLASSE(TCommunicationUdpClient, TCommunicationUdp, nullptr)

TCommunicationUdpClient::TCommunicationUdpClient()
    : FTimerPresence(cPeriodePresence, [this] { DiffuserPresence(); }),
      FServeurs(std::make_unique<TXiServeurPresent>()) {
  EnregistrerOrdre(cOrdreSignalerPresence,
                   TypeTraitementOrdre(this, &TCommunicationUdpClient::TraiterSignalerPresence));
}

TCommunicationUdpClient::~TCommunicationUdpClient() {
  DelierEvenements();
  SurChangementServeursPresents = {};
  if (Actif()) Desactiver(MDA_Aucun, true);
  FTimerPresence.SetActif(false);
}

void TCommunicationUdpClient::ChangementServeursPresents() {
  if (SurChangementServeursPresents) SurChangementServeursPresents(this);
}

bool TCommunicationUdpClient::ActiverCommunication() {
  TTraceSimple::FormatterEtTracer(
      cNomTraceReseau,
      u"TCommunicationUdpClient(%x).ActiverCommunication (port serveur = \"%s\", adresse serveur = \"%s\") --->",
      {static_cast<uint64_t>(reinterpret_cast<uintptr_t>(this)), PortServeur, AdresseServeur}, 1);
  NouvelleListe();
  if (!TCommunicationUdp::ActiverCommunication()) return false;
  FTimerPresence.SetActif(true);
  DiffuserPresence();
  return true;
}

bool TCommunicationUdpClient::DesactiverCommunication(TypeModeDeconnexionApplicatif ACause) {
  FTimerPresence.SetActif(false);
  TCommunicationUdp::DesactiverCommunication(ACause);
  ViderServeurs();
  return true;
}

void TCommunicationUdpClient::DiffuserPresence() {
  TypeDemandePresence demande;
  demande.GenreApplication = GenreApplication;
  demande.NomApplication = NomApplication;
  const TypeOctets octets = EnregistrementsCommunication::EcrireDemandePresence(demande);
  TypeInfosEchange diffusion;
  diffusion.Genre = GE_Diffusion;
  EnvoyerOrdre(diffusion, CodeDemandePresence, octets.data(), static_cast<uint32_t>(octets.size()));
}

bool TCommunicationUdpClient::EnvoyerDonnees(const TypeInfosEchange& ADestination, const TypeOctets& ATrame) {
  switch (ADestination.Genre) {
    case GE_TousConnectes: {
      const std::vector<int32_t> idents = FServeurs->IdentsParAdresse();
      for (int32_t ident : idents)
        if (const TypeServeurIP* serveur = FServeurs->TrouverParIdent(ident))
          EnvoyerDatagramme(serveur->Adresse.sin_addr, ntohs(serveur->Adresse.sin_port), ATrame);
      return !idents.empty();
    }
    case GE_Unique: {
      const TypeServeurIP* serveur = FServeurs->TrouverParIdent(ADestination.IdentConnexion);
      if (serveur == nullptr) return false;
      EnvoyerDatagramme(serveur->Adresse.sin_addr, ntohs(serveur->Adresse.sin_port), ATrame);
      return true;
    }
    case GE_Diffusion: {
      const std::optional<TIPAddress> adresse = TIPAddress::Parse(AdresseDiffusion);
      uint16_t port = 0;
      if (!adresse || !ConvertirPortReseau(PortServeur, "udp", port)) return false;
      EnvoyerDatagramme(static_cast<uint32_t>(adresse->GetAddressBytes()), port, ATrame);
      return true;
    }
    default:
      return false;
  }
}

bool TCommunicationUdpClient::TrouverOuCreerServeur(const TSockAddrIn& AAdresseDistant, uint8_t ACanal,
                                                    TBufferDynamique*& AFile, TypeParametresChiffrement& AParametres) {
  TypeServeurIP* serveur = FServeurs->TrouverParAdresse(AAdresseDistant);
  if (serveur != nullptr) {
    // 20 s from now.
    serveur->TimerInactivite->SetActif(false);
    serveur->TimerInactivite->SetActif(true);
  } else {
    if (FServeurs->NbArticles() >= NombreMaxServeursPresents) return false;
    if (SurRequeteConnexion && !SurRequeteConnexion(this, AAdresseDistant)) return false;
    auto nouveau = std::make_unique<TypeServeurIP>();
    nouveau->Adresse = AAdresseDistant;
    nouveau->IdentConnexion = FProchainIdent;
    const int32_t ident = FProchainIdent;
    nouveau->TimerInactivite =
        std::make_unique<TMinuterie>(cDelaiInactivite, [this, ident] { SupprimerServeurParIdent(ident); });
    nouveau->TimerInactivite->Tag = ident;
    nouveau->TimerInactivite->SetActif(true);
    if (!FServeurs->Ajouter(std::move(nouveau))) return false;
    ++FProchainIdent;
    serveur = FServeurs->TrouverParIdent(ident);
    ChangementServeursPresents();
    // The event may have removed it.
    serveur = FServeurs->TrouverParIdent(ident);
    if (serveur == nullptr) return false;
  }
  AFile = serveur->BuffersCommunication[ACanal == 0 ? 0 : 1];
  AParametres = ACanal == 0 ? FEmission : FReception;
  return true;
}

bool TCommunicationUdpClient::TraiterSignalerPresence(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange&,
                                                      uint32_t, const uint8_t*, uint32_t) {
  if (const TypeServeurIP* serveur = FServeurs->TrouverParAdresse(AAdresseDistant))
    DemanderHost(InfosServeur(serveur->IdentConnexion));
  return true;
}

bool TCommunicationUdpClient::TraiterEnvoiHost(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange&,
                                               uint32_t, const uint8_t* AParametre, uint32_t ATaille) {
  TypeServeurIP* serveur = FServeurs->TrouverParAdresse(AAdresseDistant);
  if (serveur == nullptr) return true;
  const TypeEnvoiHostServeur host = ConvertirHostServeur(AParametre, ATaille);
  serveur->Fichier = host.NomFichier;
  serveur->IdentifiantBase = host.IdentifiantBase;
  // Cut to 30 characters.
  std::memcpy(serveur->Host.FCaracteres, host.Host.FCaracteres, sizeof(serveur->Host.FCaracteres));
  serveur->Host.FLongueur = std::min<uint8_t>(host.Host.FLongueur, 30);
  serveur->VersionBase = host.VersionBase;
  serveur->PortTCPEcoute = host.PortTCP;
  serveur->Visible = true;
  const int32_t ident = serveur->IdentConnexion;
  const bool resultat = ReceptionHostServeur(ident, AAdresseDistant, host);
  ChangementServeursPresents();
  return resultat;
}

bool TCommunicationUdpClient::TraiterDemandeHost(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange&,
                                                 uint32_t, const uint8_t*, uint32_t) {
  if (const TypeServeurIP* serveur = FServeurs->TrouverParAdresse(AAdresseDistant))
    EnvoyerHostClient(InfosServeur(serveur->IdentConnexion));
  return true;
}

bool TCommunicationUdpClient::TraiterDeconnexion(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange&,
                                                 uint32_t, const uint8_t*, uint32_t) {
  if (const TypeServeurIP* serveur = FServeurs->TrouverParAdresse(AAdresseDistant))
    SupprimerServeur(serveur->IdentConnexion, true);
  return false;
}

void TCommunicationUdpClient::SupprimerServeur(int32_t AIdentConnexion, bool ANotifier) {
  if (FServeurs->TrouverParIdent(AIdentConnexion) == nullptr) return;
  if (SurConnexionPerdue) SurConnexionPerdue(AIdentConnexion, 0);
  FServeurs->Supprimer(AIdentConnexion);
  if (ANotifier) ChangementServeursPresents();
}

void TCommunicationUdpClient::SupprimerServeurParIdent(int32_t AIdentConnexion) {
  SupprimerServeur(AIdentConnexion, true);
}

void TCommunicationUdpClient::ViderServeurs() {
  for (const int32_t ident : FServeurs->IdentsParAdresse()) SupprimerServeur(ident, false);
  ChangementServeursPresents();
}

void TCommunicationUdpClient::NouvelleListe() {
  for (const int32_t ident : FServeurs->IdentsParAdresse()) SupprimerServeur(ident, false);
  FServeurs = std::make_unique<TXiServeurPresent>();
  ChangementServeursPresents();
}
