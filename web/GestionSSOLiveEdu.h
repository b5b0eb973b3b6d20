#pragma once
// Sign-on to the outside mail and identity service of the schools (LiveEdu):
// from a web space, a user opens the service's mail, storage or office
// without logging in again. The program asks the service's credential
// interface (SOAP "GetSLT") for a short-lived sign-in ticket for the user's
// Live ID, authenticating itself with the school's client certificate, and
// gives the browser the sign-in URL carrying the ticket.
//
// The ticket is fetched on a worker thread (TThreadLiveEdu, one per request,
// gone after one exchange); its result reaches the main thread through the
// main loop, where SurUrlConnexion writes the data object. The worker reads
// only its own copies of the settings and its request object.
//
// The endpoints, the store of client certificates (a folder, see
// platform/MagasinCertificats.h; the machine's store "MY" by default) and the authorities trusted for the
// service's server are settings (TypeParametresSSOLiveEdu), read from the
// parameter file's group "PARAMETRESLIVEEDU" with the service's published
// addresses as defaults. The service's own settings (active, site ID,
// certificate thumbprint, domain) come from the main server (IInfosLiveEdu).
#include <cstdint>
#include <string>

#include "foundation/ObjetInterfacable.h"
#include "platform/RequetesHttp.h"
#include "platform/Texte.h"
#include "tables/communication/InfosLiveEdu.h"

class IPersistanceParametresApplicatif;

enum TypeUrlLive : uint8_t { UL_Outlook, UL_SkyDrive, UL_OfficeLive };

struct TypeParametresSSOLiveEdu {
  // The credential interface's sign-in-ticket endpoint (HTTPS, its path
  // "/pksecure/PPSACredentialPK.srf"); "?id=<site ID>" is added.
  Chaine UrlTicket = u"https://ppsacredential.live.com/pksecure/PPSACredentialPK.srf";
  // The sign-in endpoint (HTTPS, path "/ppsecure/post.srf").
  Chaine UrlConnexion = u"https://login.live.com/ppsecure/post.srf";
  // The three targets.
  Chaine UrlOutlook = u"https://mail.live.com/";
  Chaine UrlSkyDrive = u"http://skydrive.live.com/home.aspx?provision=1";
  Chaine UrlOfficeLive = u"http://workspace.officelive.com/";
  // The certificate store's folder; empty: the machine's store "MY" of the
  // HTTP configuration (http/AdminConfigHttp.h).
  Chaine DossierCertificats;
  // A PEM file of the authorities trusted for the credential interface's
  // server; empty: the system's.
  Chaine FichierAutorites;
};

namespace ParametresSSOLiveEdu {
// The settings of the parameter file (group "PARAMETRESLIVEEDU", one element
// per field: UrlTicket, UrlConnexion, UrlOutlook, UrlSkyDrive, UrlOfficeLive,
// DossierCertificats, FichierAutorites), the defaults for what it lacks.
TypeParametresSSOLiveEdu Lire(IPersistanceParametresApplicatif* APersistance);
}  // namespace ParametresSSOLiveEdu

// The credential interface's namespaces.
inline constexpr char16_t cNamespaceApiLiveEdu[] =
    u"http://schemas.microsoft.com/Passport/SoapServices/CredentialServiceAPI/V1";
inline constexpr char16_t cNamespaceEnteteLiveEdu[] = u"http://schemas.microsoft.com/Passport/SoapServices/SOAPHeader";
inline constexpr char16_t cNamespaceSiteLiveEdu[] = u"http://schemas.microsoft.com/Passport/SiteToken";

// One request for a sign-in URL.
class IInfosDemandeUrlConnexion : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{3F0A8C55-0B6D-4E1B-9B8E-6C0E1F2A7D41}"_guid;
  virtual Chaine GetURL() = 0;
  virtual void SetURL(const Chaine& AURL) = 0;
  virtual Chaine GetErreur() = 0;
  virtual void SetErreur(const Chaine& AErreur) = 0;
  virtual TObject* GetObjet() = 0;

 protected:
  ~IInfosDemandeUrlConnexion() = default;
};

class TInfosDemandeUrlConnexion : public TObjetInterfacable, public IInfosDemandeUrlConnexion {
  MK_CLASSE(TInfosDemandeUrlConnexion);

 public:
  // Self-freeing; frees AObjet on destruction when it owns it.
  TInfosDemandeUrlConnexion(TObject* AObjet, bool APossede);
  ~TInfosDemandeUrlConnexion() override;

  // The worker thread writes the URL and the error before its result is
  // posted to the main thread, which reads them afterwards.
  Chaine GetURL() override { return FURL; }
  void SetURL(const Chaine& AURL) override { FURL = AURL; }
  Chaine GetErreur() override { return FErreur; }
  void SetErreur(const Chaine& AErreur) override { FErreur = AErreur; }
  TObject* GetObjet() override { return FObjet; }
  // The data object freed by its owner (main thread): nothing is written
  // to it afterwards.
  void OublierObjet() { FObjet = nullptr; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  Chaine FURL;
  Chaine FErreur;
  TObject* FObjet;
  bool FPossede;
};

// The data object of a web request "LiveEdu": the user's Live ID and, once
// known, the sign-in URL. Main thread only.
class TObjetLiveEdu : public TObject {
  MK_CLASSE(TObjetLiveEdu);

 public:
  explicit TObjetLiveEdu(const Chaine& AWindowsLiveID) : FWindowsLiveID(AWindowsLiveID) {}
  ~TObjetLiveEdu() override;

  Chaine FURL;
  Chaine FWindowsLiveID;
  // Why the last request gave no URL (never shown to the user).
  Chaine FErreur;
  // The pending request, told when this object goes.
  IPtr<TInfosDemandeUrlConnexion> FDemande;
};

class IGestionSSOLiveEdu : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{B2C7F0E4-6A51-4C8D-A3E9-1D5F7B0C9E22}"_guid;
  // Starts the request of a sign-in URL for ADonnees (a TObjetLiveEdu).
  virtual void DemanderUrlConnexion(TypeUrlLive AType, TObject* ADonnees, bool APossede) = 0;
  // The request's end, on the main thread.
  virtual void SurUrlConnexion(const IPtr<IInfosDemandeUrlConnexion>& AInfos) = 0;

 protected:
  ~IGestionSSOLiveEdu() = default;
};

namespace I_GestionSSOLiveEdu {
IPtr<IGestionSSOLiveEdu> GestionSSOLiveEdu();
}  // namespace I_GestionSSOLiveEdu
namespace I_InfosLiveEdu {
IPtr<IInfosLiveEdu> InfosLiveEdu();
}  // namespace I_InfosLiveEdu

class TGestionSSOLiveEdu : public TObjetInterfacable, public IGestionSSOLiveEdu {
  MK_CLASSE(TGestionSSOLiveEdu);

 public:
  TGestionSSOLiveEdu() : TObjetInterfacable(true) {}

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};

class TGestionSSOLiveEduServeurHttp : public TGestionSSOLiveEdu {
  MK_CLASSE(TGestionSSOLiveEduServeurHttp);

 public:
  // AInfos: the service's settings (may be nil: the registered ones are
  // read at each request).
  TGestionSSOLiveEduServeurHttp(const IPtr<IInfosLiveEdu>& AInfos, const TypeParametresSSOLiveEdu& AParametres);

  void DemanderUrlConnexion(TypeUrlLive AType, TObject* ADonnees, bool APossede) override;
  void SurUrlConnexion(const IPtr<IInfosDemandeUrlConnexion>& AInfos) override;

  // The threads started and not yet ended (tests).
  static int32_t ThreadsEnCours();

 private:
  TypeInfosLiveEdu Infos() const;

  IPtr<IInfosLiveEdu> FInfos;
  TypeParametresSSOLiveEdu FParametres;
};

// The exchange itself, for the worker thread (and the tests).
namespace EchangeLiveEdu {

// The client certificate of the store folder ADossier (platform/
// MagasinCertificats.h) with its key: the one of thumbprint AEmpreinte
// (hexadecimal, blanks and colons left out), else the first whose subject's
// simple name contains ADomaine (no case; no search when ADomaine is empty).
bool ChercherCertificat(const Chaine& ADossier, ChaineVue AEmpreinte, ChaineVue ADomaine,
                        TCertificatClientHttp& ACertificat);
// The SOAP request of a sign-in ticket.
std::string RequeteGetSLT(const Chaine& ASiteID, const Chaine& ALiveID, const Chaine& ALCID);
// The ticket of an answer; raises Exception with the SOAP fault's XML, or
// the whole answer, when it holds none.
Chaine LireTicket(const std::string& AReponse);
// The sign-in URL; raises "Type non connu" for another kind.
Chaine UrlConnexion(const TypeParametresSSOLiveEdu& AParametres, TypeUrlLive AType, const Chaine& ASiteID,
                    const Chaine& ATicket);
// The ticket of the credential interface (blocking); raises Exception
// ("Certificat Live@Edu introuvable", the answer of a status other than
// 200, a transport failure).
Chaine DemanderTicket(const TypeParametresSSOLiveEdu& AParametres, const TypeInfosLiveEdu& AInfos,
                      const Chaine& ALiveID, const Chaine& ALCID);

}  // namespace EchangeLiveEdu
