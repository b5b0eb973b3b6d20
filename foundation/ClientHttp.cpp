#include "foundation/ClientHttp.h"

#include "platform/Environnement.h"

MK_DEFINIR_CLASSE(TSingletonSessionWinHttp, TClasseFinalisable, nullptr)
MK_DEFINIR_CLASSE(TClientHttp, TObject, nullptr)
MK_DEFINIR_CLASSE(TRequeteHttp, TObject, nullptr)

namespace {

TSessionHttp* gSessionSynchrone = nullptr;
TSessionHttp* gSessionAsynchrone = nullptr;
bool gFinalisationHttpEnregistree = false;

// The program's file name without its folder and extension.
Chaine AgentUtilisateur() { return NomExecutableSansExtension(); }

}  // namespace

TSessionHttp* TSingletonSessionWinHttp::GetSession(bool AAsynchrone) {
  TSessionHttp*& session = AAsynchrone ? gSessionAsynchrone : gSessionSynchrone;
  if (session == nullptr) {
    session = OuvrirSessionHttp(AgentUtilisateur(), AAsynchrone);
    if (session == nullptr) throw EExceptionWinhttp(DerniereErreurHttp());
    if (!gFinalisationHttpEnregistree) {
      gFinalisationHttpEnregistree = true;
      EnregistrerFinalisation<TSingletonSessionWinHttp>();
    }
  }
  return session;
}

void TSingletonSessionWinHttp::Finaliser() {
  TSessionHttp* synchrone = gSessionSynchrone;
  TSessionHttp* asynchrone = gSessionAsynchrone;
  gSessionSynchrone = nullptr;
  gSessionAsynchrone = nullptr;
  gFinalisationHttpEnregistree = false;
  FermerSessionHttp(synchrone);
  FermerSessionHttp(asynchrone);
}

TClientHttp::TClientHttp(const IPtr<IAttenteRetourAsynchrone>& AAttente, int32_t APort, const Chaine& AServeur)
    : FAttente(AAttente) {
  if (APort < 0 || APort > 65535) throw EExceptionWinhttp(kErreurHttpParametreIncorrect);
  FConnexion = ConnecterHttp(TSingletonSessionWinHttp::GetSession(static_cast<bool>(AAttente)), AServeur,
                             static_cast<uint16_t>(APort));
  if (FConnexion == nullptr) throw EExceptionWinhttp(DerniereErreurHttp());
}

TClientHttp::~TClientHttp() { FermerConnexionHttp(FConnexion); }

TRequeteHttp::TRequeteHttp(TClientHttp* AClientHttp, bool ASecurise, const Chaine& AChemin, const Chaine& AVerbe)
    : FAttente(AClientHttp->Attente()) {
  FRequete = OuvrirRequeteHttp(AClientHttp->Connexion(), AVerbe, AChemin, ASecurise);
  if (FRequete == nullptr) throw EExceptionWinhttp(DerniereErreurHttp());
}

TRequeteHttp::~TRequeteHttp() { FermerRequeteHttp(FRequete); }

void TRequeteHttp::Executer(const std::vector<uint8_t>& ACorps, const Chaine& AEntetes) {
  FReponse.clear();
  if (!EnvoyerRequeteHttp(FRequete, ACorps.data(), ACorps.size(), AEntetes, this))
    throw EExceptionWinhttp(DerniereErreurHttp());
  if (!FAttente) return;
  try {
    for (;;) {
      bool traitee;
      bool erreur;
      TResultatAsynchroneHttp code;
      {
        std::lock_guard<std::mutex> verrou(FSectionCritique);
        traitee = FTraitee;
        erreur = FErreur;
        code = FCodeErreur;
      }
      if (traitee) return;
      if (erreur) throw EExceptionWinhttp(code.dwError);
      FAttente->Attendre();
    }
  } catch (...) {
    // The exchange stops before the exception leaves: its thread must not
    // outlive the wait that was following it.
    FermerRequeteHttp(FRequete);
    FRequete = nullptr;
    throw;
  }
}

Chaine TRequeteHttp::EnTete(int32_t AInfo) {
  constexpr size_t kCapacite = 500;
  Chaine valeur;
  if (AInfo < 0 || !LireEnteteHttp(FRequete, static_cast<uint32_t>(AInfo), valeur, kCapacite)) return Chaine();
  return valeur;
}

void TRequeteHttp::AjouterCertificatClient(const TCertificatClientHttp* APtrCertif) {
  if (APtrCertif != nullptr) DefinirCertificatClientHttp(FRequete, *APtrCertif);
}

void TRequeteHttp::DonneesRecues(const uint8_t* AOctets, size_t ATaille) {
  FReponse.insert(FReponse.end(), AOctets, AOctets + ATaille);
}

void TRequeteHttp::EchangeTermine() noexcept {
  {
    std::lock_guard<std::mutex> verrou(FSectionCritique);
    FTraitee = true;
  }
  if (FAttente) FAttente->Signaler();
}

void TRequeteHttp::EchangeEchoue(const TResultatAsynchroneHttp& AResultat) noexcept {
  {
    std::lock_guard<std::mutex> verrou(FSectionCritique);
    FErreur = true;
    FCodeErreur = AResultat;
  }
  if (FAttente) FAttente->Signaler();
}
