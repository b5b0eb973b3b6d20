#pragma once
// The update check: asks the update-information service (a SOAP call over
// HTTPS, the server's certificate always verified) whether a version of this
// program exists, decides whether it is to be installed and, when the
// settings allow it, downloads its setup program into a private folder,
// checks its detached Ed25519 signature against the key of the settings,
// and starts it; the caller then ends the program so that the setup can
// replace it.
//
// There is no update screen: what it would show goes to the event journal,
// and its two clicks ("download", then "install") are the setting
// InstallationAutorisee, off by default. The link to the details page is
// journaled as text, never opened.
//
// Main thread only. The download runs inside the call.
#include <cstdint>
#include <string>

#include "foundation/ClasseFinalisable.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "platform/Ensemble.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"

enum TypeMajOptionRecherche : uint8_t { MajOR_VersionSuperieure, MajOR_VersionExacte };
using TypeMajOptionsRecherche = TEnsemble<TypeMajOptionRecherche, MajOR_VersionSuperieure, MajOR_VersionExacte>;

MK_EXCEPTION(EExceptionControleVersion, Exception);
MK_EXCEPTION(EExceptionControleVersionNonProduite, Exception);
MK_EXCEPTION(EExceptionMauvaiseConnection, Exception);
MK_EXCEPTION(EExceptionCreationXmlDemande, Exception);
MK_EXCEPTION(EExceptionReceptionXml, Exception);
MK_EXCEPTION(EExceptionEchecTelech, Exception);

// The settings of the update check: the group "PARAMETRESMISEAJOUR" of the
// parameter file, each child element overriding the program-wide values
// GParametresMiseAJour (which start as the defaults below).
struct TypeParametresMiseAJour {
  // The service's address ("https://host/soapInfos.php"); empty: no check.
  Chaine UrlServiceWeb;
  // What proves to the service that the caller is one of its programs.
  Chaine MagicKey = u"Vq7Rk2Xm9Tz4Lp8Hc3Nw6Jd1Fb5Gs0Ya";
  // The certificate authorities (PEM) trusted for the service and the
  // download; empty: the system's.
  Chaine FichierAutorites;
  // Download and start the setup program of an offered version.
  bool InstallationAutorisee = false;
  // The maker's Ed25519 public key (PEM, or 64 hexadecimal digits); empty:
  // no setup program is ever started.
  Chaine CleSignature;
  // Largest setup program accepted, in bytes.
  int64_t TailleMaxTelechargement = 256 * 1024 * 1024;
};
extern TypeParametresMiseAJour GParametresMiseAJour;
// GParametresMiseAJour with what the parameter file's group holds.
TypeParametresMiseAJour LireParametresMiseAJour();

// The record of the question and of the answer of the service.
struct TDemandeInfos {
  Chaine Demande;
};
struct TReponseInfos {
  Chaine Reponse;
};

// The download progress: bytes done × 100 / bytes expected, rounded; 0 when
// nothing is expected.
class TStatutProgressionCallBack {
 public:
  static int32_t Pourcentage(int64_t AFait, int64_t AAttendu);
};

// One update check.
class TMAJAuto : public TObject {
  MK_CLASSE(TMAJAuto);

 public:
  TMAJAuto(bool ALancement, TypeMajOptionsRecherche AOptions, const TypeVersion& AVersion);
  TMAJAuto(const TMAJAuto&) = delete;
  TMAJAuto& operator=(const TMAJAuto&) = delete;

  // The question document's XML text.
  Chaine DemandeXml() const;
  // Asks the service and fills the FSW fields from its answer.
  void DemanderUrlMaj();
  // Reads the answer document (already out of its SOAP envelope).
  void LireReponseXml(const Chaine& AReponse);
  // Whether the offered version is to be installed over the program's own
  // (raises EExceptionControleVersionNonProduite for a version the service
  // does not know as produced).
  bool EstAInstaller() const;
  static bool EstAInstaller(const TypeVersion& AVersionProgramme, const TypeVersion& AVersionProposee,
                            TypeMajOptionsRecherche AOptions, const Chaine& AComposant, const Chaine& AProduit);
  bool TelechargeLaVersion();
  bool LancerLInstallation();
  bool MettreAJour();

  const Chaine& UrlServiceWeb() const { return FUrlServiceWeb; }
  const Chaine& SWUrlMAJ() const { return FSWUrlMAJ; }
  const Chaine& SWUrlDetailMAJ() const { return FSWUrlDetailMAJ; }
  const Chaine& SWVersionCommerciale() const { return FSWVersionCommerciale; }
  const Chaine& SWDateMAJ() const { return FSWDateMAJ; }
  const TypeVersion& SWVersion() const { return FSWVersion; }
  const Chaine& NomExecutable() const { return FNomExecutable; }

 private:
  void SupprimerTelechargement();

  TypeParametresMiseAJour FParametres;
  Chaine FUrlServiceWeb;
  TypeVersion FVersion;
  Chaine FSWUrlDetailMAJ;
  Chaine FSWUrlMAJ;
  Chaine FSWVersionCommerciale;
  Chaine FSWDateMAJ;
  TypeVersion FSWVersion;
  Chaine FNomExecutable;
  Chaine FDossierTelechargement;
  TypeMajOptionsRecherche FOptionsRecherche;
  bool FLancement = false;
  bool FTelechargementOK = false;
};

class TMajLogicielSW : public TClasseNonInstanciable {
  MK_CLASSE(TMajLogicielSW);

 public:
  // The option majautoserviceweb.urltestactive.
  static bool EnTest();
  // The service's host resolves and the system has a route to it.
  static bool InternetConnected();
  // The message of a failed exchange with the update service at AUrl, with
  // ADetail (may be empty) after it: not connected to the Internet (this
  // machine has no route beyond itself, or none to the service), the name
  // unknown to the DNS server, the service's error when it answered, the
  // service unavailable otherwise.
  static Chaine DiagnosticConnexion(const Chaine& AUrl, bool ALeSiteARepondu, const Chaine& ADetail);
  // True when a setup program was started: the caller then ends the program.
  static bool MAJAuto(bool AAutorisation, bool ALancement, TypeMajOptionsRecherche AOptions,
                      const TypeVersion& AVersion);
};
