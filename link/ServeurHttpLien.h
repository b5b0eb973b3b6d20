#pragma once
// What the link's client data module and the web server's state machine ask
// of the HTTP side of the program, which sits above the link: each is an
// object registered in the extension registry under the interface's GUID,
// and nothing is asked when none is registered. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/Texte.h"

struct TypeMotDePasseCrypte;
class TVlmWebService;

// The states of the program's connection process, as the server-state
// manager keeps and journals them (one byte).
enum TypeEtatServeurHttp : uint8_t {
  EPS_DeconnecteDuServeur,
  EPS_EnRechercheServeurs,
  EPS_ServeurSelectionne,
  EPS_EnCoursDeConnexion,
  EPS_ConnecteAuServeur,
  EPS_ConnexionPrete,
  EPS_EnCoursDeSaisieDuLogin,
  EPS_LoginSaisi,
  EPS_EnCoursDeLogin,
  EPS_Logue,
  EPS_EnCoursDeChargementBase,
  EPS_BaseChargee,
  EPS_EnAttenteDesImagesCategorie,
  EPS_PublierBase,
  EPS_EnEdition,
};

// The server-state manager of the HTTP side: the state of the connection
// process, the password dialog, and the SOAP web-service server.
class IGestionServeurHttp : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{D8C2EC2F-7207-4092-B5B1-BFB06C1F2D3C}"_guid;
  // The state of the connection process (TypeEtatServeurHttp's values).
  virtual uint8_t GetEtat() = 0;
  // A new state: journalled as a change of state when it differs from the
  // current one.
  virtual void SetEtat(uint8_t AEtat) = 0;
  // The web-service server; nil when there is none.
  virtual TVlmWebService* GetServiceWeb() = 0;
  // Frees the password dialog (at the program's stop).
  virtual void LibererDialogueMotDePasse() = 0;
  // The state machine shows (the account asked again, the password
  // emptied) or hides the password dialog, and allows or forbids its input.
  virtual void AfficherDialogueMotDePasse(bool AVisible, bool ASaisieAutorisee) = 0;
  // Whether the web-service server exists.
  virtual bool ServiceWebExiste() = 0;
  // Stops the web-service server's listening.
  virtual void ArreterServiceWeb() = 0;
  // The web service's Digest authentication for this identifier and
  // password, in place of the previous one.
  virtual void SetAuthentificationServiceWeb(const Chaine& AIdentifiant, const TypeMotDePasseCrypte& AMotDePasse) = 0;

 protected:
  ~IGestionServeurHttp() = default;
};

// The publication of the web spaces, as the link drives it.
class IControlePublicationServeurHttp : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{A9C14E62-7D3B-4F05-8E21-C6B05F9A3D78}"_guid;
  // Starts the publication.
  virtual void Publier() = 0;
  // Frees the sign-on servers and, with AArreter, stops the web-space
  // server.
  virtual void FermerServeurs(bool AArreter) = 0;
  // Once a base is loaded: outside service mode and without ARechargement,
  // publishes when the settings ask for automatic publication, otherwise
  // stops it.
  virtual void PublierAutomatique(bool ARechargement) = 0;
  // Whether the publication runs.
  virtual bool PublicationActive() = 0;

 protected:
  ~IControlePublicationServeurHttp() = default;
};

// The state of the registered server-state manager set to AEtat; nothing
// when none is registered.
void DefinirEtatServeurHttp(TypeEtatServeurHttp AEtat);
