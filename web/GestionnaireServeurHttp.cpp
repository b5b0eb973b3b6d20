#include "web/GestionnaireServeurHttp.h"

#include "foundation/LoginCrypte.h"
#include "foundation/MotDePasseCrypte.h"
#include "foundation/Soap.h"
#include "http/InvocateurSoapHttp.h"
#include "http/MkHttpServer.h"
#include "link/FicheNetClient.h"
#include "link/InformationsConnexion.h"
#include "platform/Format.h"
#include "shell/CustomJournal.h"
#include "shell/I_GestionParametresENT.h"
#include "web/GettersServeurHttp.h"
#include "web/RessourcesWeb.h"
#include "web/SvcWConnexion.h"
#include "web/VlmWebService.h"
#include "web/WebServiceAuthentification.h"

MK_DEFINIR_CLASSE(TGestionnaireServeurHttp, TObjetInterfacable, nullptr)

TGestionnaireServeurHttp::TGestionnaireServeurHttp()
    : TObjetInterfacable(true),
      FDialogueMotDePasse(std::make_unique<TDlgVerificationMDP>(LoadResString(rsWebCaptionConnexion))),
      FRegistre(std::make_unique<TRegistreSoap>()) {
  FDialogueMotDePasse->SetGestion(this);
  Chaine adresses;
  Chaine port;
  if (const IPtr<IGestionParametresENT> ent = GestionParametresENT()) {
    adresses = ent->GetIPsAutoriseesSansCAS();
    port = ent->GetPortPriveWebService();
  }
  FServiceWeb = std::make_unique<TVlmWebService>(
      std::make_unique<TMkHttpServer>(), nullptr, Chaine(), u"SvcWDocumentWSDL", TVlmSvcWConnexion::Classe(),
      adresses, port, std::make_unique<TInvocateurSoapHttp>(*FRegistre));
}

// The service goes before the registry its invoker reads.
TGestionnaireServeurHttp::~TGestionnaireServeurHttp() {
  FDialogueMotDePasse.reset();
  FServiceWeb.reset();
}

bool TGestionnaireServeurHttp::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TGestionnaireServeurHttp, IGestionServeurHttp, IGestionVerificationMDPReseau>(this, AIID,
                                                                                                         AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TGestionnaireServeurHttp::SetEtat(uint8_t AEtat) {
  if (AEtat != FEtat) {
    TCustomJournal::EcrireDansJournal(
        u"Application",
        Format(LoadResString(rsWebChangementEtat), {EtatServeurHttpEnTexte(FEtat), EtatServeurHttpEnTexte(AEtat)}));
    FEtat = AEtat;
  }
  if (AEtat == EPS_LoginSaisi && FDialogueMotDePasse) FDialogueMotDePasse->InterdireSaisie();
}

void TGestionnaireServeurHttp::LibererDialogueMotDePasse() { FDialogueMotDePasse.reset(); }

void TGestionnaireServeurHttp::AfficherDialogueMotDePasse(bool AVisible, bool ASaisieAutorisee) {
  if (!FDialogueMotDePasse) return;
  if (!AVisible) {
    FDialogueMotDePasse->Masquer();
  } else {
    FDialogueMotDePasse->Afficher();
  }
  if (!ASaisieAutorisee) FDialogueMotDePasse->InterdireSaisie();
}

void TGestionnaireServeurHttp::ArreterServiceWeb() { FServiceWeb->ArreterServeur(); }

void TGestionnaireServeurHttp::SetAuthentificationServiceWeb(const Chaine& AIdentifiant,
                                                             const TypeMotDePasseCrypte& AMotDePasse) {
  FServiceWeb->SetAuthentification(std::make_unique<TWebServiceAuthentification>(
      AIdentifiant, TypeAuthentification::AuthDigest, cRealmServiceWebENT, AMotDePasse));
}

void TGestionnaireServeurHttp::IdentiteParDefaut(Chaine& ATitre, Chaine& ACompte, bool& ACompteModifiable) {
  ATitre.clear();
  // The reserved account the state machine logs in under, as a service
  // does with its stored password.
  ACompte = u"SPR";
  ACompteModifiable = false;
}

void TGestionnaireServeurHttp::ValiderSaisie(const Chaine& ACompte, const Chaine& AMotDePasse) {
  if (const IPtr<IInformationsConnexion> infos = I_InformationsConnexion::InformationsConnexion()) {
    TypeLoginCrypte login{};
    login.SetLogin(u"INV");
    infos->SetLogin(login);
    TypeMotDePasseCrypte motDePasse{};
    motDePasse.SetMotDePasse(u"");
    infos->SetMotDePasse(motDePasse);
    TypeLoginCrypte loginEtendu{};
    loginEtendu.SetLogin(ACompte);
    infos->SetLoginEtendu(loginEtendu);
    TypeMotDePasseCrypte motDePasseEtendu{};
    motDePasseEtendu.SetMotDePasse(AMotDePasse);
    infos->SetMotDePasseEtendu(motDePasseEtendu);
  }
  SetEtat(EPS_LoginSaisi);
  if (TFicheNetClient* fiche = FicheNetClient::Instance()) fiche->LoginSaisi();
}

void TGestionnaireServeurHttp::AnnulerSaisie() {
  SetEtat(EPS_DeconnecteDuServeur);
  if (TFicheNetClient* fiche = FicheNetClient::Instance()) fiche->SaisieLoginAbandonnee();
}
