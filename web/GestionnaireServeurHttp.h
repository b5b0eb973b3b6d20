#pragma once
// TGestionnaireServeurHttp: the server-state manager of the program's HTTP
// side, which the link reaches through IGestionServeurHttp. It keeps the
// state of the connection process (TypeEtatServeurHttp) and writes each
// change of it to the application journal ("Application"); it owns the
// password dialog through which the administrator gives the reserved
// account's password, and answers that dialog (IGestionVerificationMDPReseau):
// a validated entry goes to the connection information and the data module
// logs in with it.
//
// Made once at start, it also makes the ENT partners' web service
// (IJvSvcWPage over the SOAP layer, on a server of its own): no
// credentials, the description "SvcWDocumentWSDL", the program's
// connections, the allowed addresses and the private port of the ENT
// settings. The service stays inactive and silent until publication starts
// it; the link gives it its Digest credentials when the users base arrives
// or changes; the program's stop stops it.
//
// Owns the SOAP registry, the web service and (until freed) the dialog.
// Main thread only.
#include <cstdint>
#include <memory>

#include "foundation/ObjetInterfacable.h"
#include "link/ServeurHttpLien.h"
#include "web/Fiche_VerificationMDP.h"

class TRegistreSoap;
class TVlmWebService;

// The realm of the web service's Digest challenge.
inline constexpr char16_t cRealmServiceWebENT[] = u"Web Services Viramel";

class TGestionnaireServeurHttp : public TObjetInterfacable,
                                 public IGestionVerificationMDPReseau,
                                 public IGestionServeurHttp {
  MK_CLASSE(TGestionnaireServeurHttp);

 public:
  TGestionnaireServeurHttp();
  ~TGestionnaireServeurHttp() override;

  TVlmWebService* ServiceWeb() const { return FServiceWeb.get(); }
  // The password dialog; nil once freed.
  TDlgVerificationMDP* DialogueMotDePasse() const { return FDialogueMotDePasse.get(); }
  // The SOAP registry of the web service's calls; the application declares
  // the first-page interface in it at its start (DeclarerJvSvcWPage).
  TRegistreSoap& Registre() { return *FRegistre; }

  // IGestionServeurHttp.
  uint8_t GetEtat() override { return FEtat; }
  // A change of state journalled with the names of both states ("???" for
  // a value outside them); the same state again writes nothing. The login
  // entered disables the dialog's input.
  void SetEtat(uint8_t AEtat) override;
  TVlmWebService* GetServiceWeb() override { return FServiceWeb.get(); }
  void LibererDialogueMotDePasse() override;
  // Shown: the account asked again, the password emptied, the input
  // allowed or forbidden as asked; hidden. Nothing once freed.
  void AfficherDialogueMotDePasse(bool AVisible, bool ASaisieAutorisee) override;
  bool ServiceWebExiste() override { return FServiceWeb != nullptr; }
  void ArreterServiceWeb() override;
  // A new Digest authentication (realm "Web Services Viramel") in place of
  // the previous one.
  void SetAuthentificationServiceWeb(const Chaine& AIdentifiant, const TypeMotDePasseCrypte& AMotDePasse) override;

  // IGestionVerificationMDPReseau.
  // No caption of its own, the reserved account "SPR", not editable.
  void IdentiteParDefaut(Chaine& ATitre, Chaine& ACompte, bool& ACompteModifiable) override;
  // The connection information gets the guest login "INV" with the empty
  // password, and the account and password entered as the extended ones
  // (all scrambled); the state becomes the login entered and the data
  // module logs in. The password is never journalled.
  void ValiderSaisie(const Chaine& ACompte, const Chaine& AMotDePasse) override;
  // The state back to disconnected, and the connection dropped.
  void AnnulerSaisie() override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  uint8_t FEtat = EPS_DeconnecteDuServeur;
  std::unique_ptr<TDlgVerificationMDP> FDialogueMotDePasse;
  std::unique_ptr<TRegistreSoap> FRegistre;
  std::unique_ptr<TVlmWebService> FServiceWeb;
};
