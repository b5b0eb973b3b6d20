#include "link/CommunicationIp.h"

#include "foundation/TraceSimple.h"
#include "link/CodesOrdreReseau.h"
#include "link/TraceReseau.h"
#include "platform/Format.h"

MK_DEFINIR_CLASSE(TCommunicationIp, TObject, nullptr)

namespace {

// The component in the trace lines: its address.
uint64_t IdentTrace(const void* AComposant) { return reinterpret_cast<uintptr_t>(AComposant); }

}  // namespace

TCommunicationIp::TCommunicationIp() {
  EnregistrerOrdre(cOrdreDemanderHost, TypeTraitementOrdre(this, &TCommunicationIp::TraiterDemandeHost));
  EnregistrerOrdre(cOrdreEnvoyerHost, TypeTraitementOrdre(this, &TCommunicationIp::TraiterEnvoiHost));
  EnregistrerOrdre(cOrdreDeconnexion, TypeTraitementOrdre(this, &TCommunicationIp::TraiterDeconnexion));
}

TCommunicationIp::~TCommunicationIp() = default;

void TCommunicationIp::DelierEvenements() {
  SurMauvaisFormatEchangeDonnees = {};
  SurRequeteActivation = {};
  SurRequeteDesactivation = {};
  SurActivation = {};
  SurDesactivation = {};
  SurRequeteConnexion = {};
  SurConnexionPerdue = {};
  SurRemplirHostClient = {};
  SurReceptionHostServeur = {};
  SurReceptionOrdreReseau = {};
  SurReceptionReponseOrdreReseau = {};
}

Chaine TCommunicationIp::NomProtocole() const { return NomDefinitionProtocole(FProtocole); }

void TCommunicationIp::EnregistrerOrdre(uint32_t AOrdreId, const Chaine& ANom, uint32_t ATailleMin,
                                        uint32_t ATailleMax, TypeTraitementOrdre ATraitementOrdre) {
  FOrdres.EnregistrerOrdre(AOrdreId, ANom, ATailleMin, ATailleMax, ATraitementOrdre);
}

void TCommunicationIp::EnregistrerOrdre(const TypeDeclarationOrdreReseau& ADeclaration,
                                        TypeTraitementOrdre ATraitementOrdre) {
  FOrdres.EnregistrerOrdre(ADeclaration, ATraitementOrdre);
}

bool TCommunicationIp::Activer(bool AForce) {
  if (FActif) return false;
  TTraceSimple::FormatterEtTracer(cNomTraceReseau, u"TCommunicationIp(%x %s).Activer () --->",
                                  {IdentTrace(this), NomProtocole()}, 1);
  TTraceSimple::Indenter(cNomTraceReseau);
  // The trace's indentation comes back whatever happens.
  struct TDesindenter {
    ~TDesindenter() { TTraceSimple::Desindenter(cNomTraceReseau); }
  } desindenter;
  if (AForce || !SurRequeteActivation || SurRequeteActivation(this)) FActif = ActiverCommunication();
  if (FActif && SurActivation) SurActivation(this);
  TTraceSimple::FormatterEtTracer(cNomTraceReseau, u"TCommunicationIp(%x %s).Activer () <---",
                                  {IdentTrace(this), NomProtocole()}, 1);
  return FActif;
}

bool TCommunicationIp::Desactiver(TypeModeDeconnexionApplicatif ACause, bool AForce) {
  if (!FActif) return false;
  TTraceSimple::FormatterEtTracer(cNomTraceReseau, u"TCommunicationIp(%x %s).Desactiver () --->",
                                  {IdentTrace(this), NomProtocole()}, 1);
  if (AForce || !SurRequeteDesactivation || SurRequeteDesactivation(this)) FActif = !DesactiverCommunication(ACause);
  if (!FActif && SurDesactivation) SurDesactivation(this);
  TTraceSimple::FormatterEtTracer(cNomTraceReseau, u"TCommunicationIp(%x %s).Desactiver () <---",
                                  {IdentTrace(this), NomProtocole()}, 1);
  return !FActif;
}

bool TCommunicationIp::ActiverCommunication() {
  FActif = true;
  TTraceSimple::FormatterEtTracer(cNomTraceReseau, u"TCommunicationIp(%x %s).ActiverCommunication () !",
                                  {IdentTrace(this), NomProtocole()}, 1);
  return true;
}

bool TCommunicationIp::DesactiverCommunication(TypeModeDeconnexionApplicatif ACause) {
  // The transport's own deactivation closes its sockets once what is queued
  // (this message included) has left: nothing waits here.
  if (ACause != MDA_Aucun) EnvoyerDeconnexion(InfosEchangeParDefaut(), ACause, 0);
  FActif = false;
  TTraceSimple::FormatterEtTracer(cNomTraceReseau, u"TCommunicationIp(%x %s).DesactiverCommunication () !",
                                  {IdentTrace(this), NomProtocole()}, 1);
  return true;
}

TypeInfosEchange TCommunicationIp::InfosEchangeParDefaut() const {
  TypeInfosEchange infos;
  infos.IdentConnexion = 0;
  infos.Genre = GE_TousConnectes;
  return infos;
}

bool TCommunicationIp::EnvoyerDonnees(const TypeInfosEchange&, const TypeOctets&) { return false; }

bool TCommunicationIp::EnvoyerMessage(const TypeInfosEchange& ADestination, const TypeOctets& AMessage) {
  TypeOctets trame;
  if (!TrameReseau::ConstruireTrame(AMessage.data(), AMessage.size(), trame)) return false;
  return EnvoyerDonnees(ADestination, trame);
}

bool TCommunicationIp::EnvoyerOrdre(const TypeInfosEchange& ADestination, uint32_t AOrdreId, uint8_t AVersion) {
  return EnvoyerOrdre(ADestination, AOrdreId, nullptr, 0, AVersion);
}

bool TCommunicationIp::EnvoyerOrdre(const TypeInfosEchange& ADestination, uint32_t AOrdreId, const void* AParametre,
                                    uint32_t ATaille, uint8_t AVersion) {
  TTraceSimple::FormatterEtTracer(cNomTraceReseau, u"TCommunicationIp(%x, %s/#%d).EnvoyerOrdre (Ordre : %s)",
                                  {IdentTrace(this), NomProtocole(), ADestination.IdentConnexion, NomOrdre(AOrdreId)},
                                  9);
  return EnvoyerMessage(ADestination,
                        TrameReseau::ConstruireMessage(ADestination, AOrdreId, AParametre, ATaille, AVersion));
}

bool TCommunicationIp::EnvoyerOrdreReseau(const TypeInfosEchange& ADestination, const Chaine& ANomClasse,
                                          int32_t AAutorisationsSpeciales, int32_t AIdentifiantInterlocuteur,
                                          const void* ADonnees, uint32_t ATaille) {
  TTraceSimple::FormatterEtTracer(
      cNomTraceReseau, u"TCommunicationIp(%x, %s/#%d).EnvoyerOrdreReseau (OrdreReseau : %s)",
      {IdentTrace(this), NomProtocole(), ADestination.IdentConnexion, ANomClasse}, 9);
  TypeEnvoiOrdreReseau envoi;
  envoi.InfosEchange = ADestination;
  envoi.NomClasse = ANomClasse;
  envoi.AutorisationsSpeciales = AAutorisationsSpeciales;
  envoi.IdentifiantInterlocuteur = AIdentifiantInterlocuteur;
  const TypeOctets enveloppe = TrameReseau::ConstruireEnvoiOrdreReseau(envoi, ADonnees, ATaille);
  return EnvoyerMessage(ADestination, TrameReseau::ConstruireMessage(ADestination, CM_ENVOYER_OrdreReseau,
                                                                     enveloppe.data(),
                                                                     static_cast<uint32_t>(enveloppe.size())));
}

bool TCommunicationIp::RepondreOrdreReseau(const TypeInfosEchange& ADestination, const Chaine& ANomClasse,
                                           const void* ADonnees, uint32_t ATaille) {
  TTraceSimple::FormatterEtTracer(
      cNomTraceReseau, u"TCommunicationIp(%x, %s/#%d).RepondreOrdreReseau (OrdreReseau : %s)",
      {IdentTrace(this), NomProtocole(), ADestination.IdentConnexion, ANomClasse}, 9);
  TypeReponseOrdreReseau reponse;
  reponse.NomClasse = ANomClasse;
  const TypeOctets enveloppe = TrameReseau::ConstruireReponseOrdreReseau(reponse, ADonnees, ATaille);
  return EnvoyerMessage(ADestination, TrameReseau::ConstruireMessage(ADestination, CM_REPONDRE_OrdreReseau,
                                                                     enveloppe.data(),
                                                                     static_cast<uint32_t>(enveloppe.size())));
}

bool TCommunicationIp::DemanderHost(const TypeInfosEchange& ADestination) {
  return EnvoyerOrdre(ADestination, CM_DEMANDER_HOST);
}

bool TCommunicationIp::EnvoyerHost(const TypeInfosEchange& ADestination, const TypeEnvoiHostClient& AHost) {
  const TypeOctets octets = EnregistrementsCommunication::EcrireEnvoiHostClient(AHost);
  return EnvoyerOrdre(ADestination, CM_ENVOYER_HOST, octets.data(), static_cast<uint32_t>(octets.size()));
}

bool TCommunicationIp::EnvoyerHostClient(const TypeInfosEchange& ADestination) {
  TypeEnvoiHostClient host;
  if (SurRemplirHostClient) SurRemplirHostClient(this, ADestination.IdentConnexion, host);
  return EnvoyerHost(ADestination, host);
}

bool TCommunicationIp::EnvoyerDeconnexion(const TypeInfosEchange& ADestination,
                                          TypeModeDeconnexionApplicatif ACause, TDateTime ADate) {
  TypeDeconnexionApplicatif deconnexion;
  deconnexion.Cause = ACause;
  deconnexion.Param = ADate;
  const TypeOctets octets = EnregistrementsCommunication::EcrireDeconnexionApplicatif(deconnexion);
  return EnvoyerOrdre(ADestination, CM_DECONNEXION, octets.data(), static_cast<uint32_t>(octets.size()));
}

TypeEnvoiHostServeur TCommunicationIp::ConvertirHostServeur(const uint8_t* AParametre, uint32_t ATaille) {
  return EnregistrementsCommunication::ConvertirHostServeur(AParametre, ATaille);
}

bool TCommunicationIp::ReceptionHostServeur(int32_t AIdentConnexion, const TSockAddrIn&,
                                            const TypeEnvoiHostServeur& AHost) {
  if (!SurReceptionHostServeur) return true;
  return SurReceptionHostServeur(this, AIdentConnexion, AHost);
}

TypeIssueReception TCommunicationIp::TraiterDonneesRecues(
    TBufferDynamique& AFile, const TSockAddrIn& AAdresseDistant, const Chaine& ANomDistant,
    const ReceptionMessages::TLectureParametresReception& AReception) {
  return ReceptionMessages::TraiterDonneesRecues(*this, FOrdres, ParametresReception, AFile, AAdresseDistant,
                                                 ANomDistant, AReception);
}

TypeIssueReception TCommunicationIp::TraiterDonneesRecues(TBufferDynamique& AFile,
                                                          const TSockAddrIn& AAdresseDistant,
                                                          const Chaine& ANomDistant,
                                                          const TypeParametresChiffrement& AReception) {
  return ReceptionMessages::TraiterDonneesRecues(*this, FOrdres, ParametresReception, AFile, AAdresseDistant,
                                                 ANomDistant, AReception);
}

void TCommunicationIp::SignalerMauvaisFormat(const TSockAddrIn& AAdresseDistant, const Chaine& ANomDistant,
                                             const Chaine& ARaison) {
  if (SurMauvaisFormatEchangeDonnees) SurMauvaisFormatEchangeDonnees(AAdresseDistant, ANomDistant, ARaison);
}

void TCommunicationIp::AvantTraitementOrdre(const TSockAddrIn&, const TypeInfosEchange&, uint32_t) {}

bool TCommunicationIp::TraiterEnvoiHost(const TSockAddrIn&, const TypeInfosEchange&, uint32_t, const uint8_t*,
                                        uint32_t) {
  return true;
}

bool TCommunicationIp::TraiterDeconnexion(const TSockAddrIn&, const TypeInfosEchange&, uint32_t, const uint8_t*,
                                          uint32_t) {
  return false;
}

bool TCommunicationIp::TraiterDemandeHost(const TSockAddrIn&, const TypeInfosEchange&, uint32_t, const uint8_t*,
                                          uint32_t) {
  return true;
}

bool TCommunicationIp::OrdreReseauAutorise(int32_t, const Chaine&, int32_t, int32_t) { return true; }

void TCommunicationIp::RefuserOrdreReseau(const TypeInfosEchange&, const uint8_t*, uint32_t) {}

void TCommunicationIp::TransmettreOrdreRecu(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange,
                                            const uint8_t* AParametre, uint32_t ATaille) {
  TypeEnvoiOrdreReseau envoi;
  const uint8_t* donnees = nullptr;
  uint32_t tailleDonnees = 0;
  TrameReseau::LireEnvoiOrdreReseau(AParametre, ATaille, envoi, donnees, tailleDonnees);
  if (envoi.Version > 1) return;
  if (!OrdreReseauAutorise(AInfosEchange.IdentConnexion, envoi.NomClasse, envoi.AutorisationsSpeciales,
                           envoi.IdentifiantInterlocuteur)) {
    RefuserOrdreReseau(AInfosEchange, donnees, tailleDonnees);
    return;
  }
  if (SurReceptionOrdreReseau)
    SurReceptionOrdreReseau(this, AAdresseDistant, AInfosEchange, envoi.NomClasse, envoi.AutorisationsSpeciales,
                            envoi.IdentifiantInterlocuteur, donnees, tailleDonnees);
}

void TCommunicationIp::TransmettreReponseRecue(const TypeInfosEchange& AInfosEchange, const uint8_t* AParametre,
                                               uint32_t ATaille) {
  TypeReponseOrdreReseau reponse;
  const uint8_t* donnees = nullptr;
  uint32_t tailleDonnees = 0;
  TrameReseau::LireReponseOrdreReseau(AParametre, ATaille, reponse, donnees, tailleDonnees);
  if (SurReceptionReponseOrdreReseau) SurReceptionReponseOrdreReseau(AInfosEchange, reponse, donnees, tailleDonnees);
}
