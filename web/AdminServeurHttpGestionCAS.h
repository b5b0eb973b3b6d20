#pragma once
// The console's CAS port: reads and changes the parameters of the sign-on
// through a CAS server (the record the ENT settings hold, completed each
// time it is read or stored, saved at once), and the identification
// settings kept in the published base: the export of the product's
// identifiers and the establishment's UAI number, changed through the main
// server's services. Without ENT settings registered nothing happens and
// the parameters read empty; the operations on the base fail, as SOAP
// faults, while no base is loaded. One instance per SOAP call; main thread
// only.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/Soap.h"
#include "web/TypesAdminServeurHttp.h"

// Same order as TypeModePremiereConnexionCas.
enum TypeModePremiereConnexionCasSvcW : uint8_t {
  MPC_ChercherParIdentite,
  MPC_ChercherParIdProduit,
  MPC_DoubleAuth,
  MPC_RefuserAcces,
};
MK_TYPEINFO_ENUMERATION(TypeModePremiereConnexionCasSvcW, u"MPC_ChercherParIdentite", u"MPC_ChercherParIdProduit",
                        u"MPC_DoubleAuth", u"MPC_RefuserAcces");

// Same order as TypeAttributUtilisateurCas.
enum TypeAttributUtilisateurCASSvcW : uint8_t {
  AUC_Login,
  AUC_Categories,
  AUC_Nom,
  AUC_Prenom,
  AUC_DateNaissance,
  AUC_CodePostal,
  AUC_IdProduit,
};
MK_TYPEINFO_ENUMERATION(TypeAttributUtilisateurCASSvcW, u"AUC_Login", u"AUC_Categories", u"AUC_Nom", u"AUC_Prenom",
                        u"AUC_DateNaissance", u"AUC_CodePostal", u"AUC_IdProduit");

enum TypeDestExportCasIdProduitSvcW : uint8_t { DEC_Aucun, DEC_Kosmos };
MK_TYPEINFO_ENUMERATION(TypeDestExportCasIdProduitSvcW, u"DEC_Aucun", u"DEC_Kosmos");

// The category values (separated by ";") standing for the users of a space.
struct TCorrespEspaceCategories {
  TypeGenreEspaceSvcW Espace = GE_Espace_Commun;
  Chaine Categories;
};
MK_TYPEINFO_RECORD(TCorrespEspaceCategories, MK_CHAMP(TCorrespEspaceCategories, Espace, &TypeInfo_TypeGenreEspaceSvcW),
                   MK_CHAMP(TCorrespEspaceCategories, Categories, &TypeInfo_String));
using TArrayOfCorrespEspaceCategories = std::vector<TCorrespEspaceCategories>;
MK_TYPEINFO_TABLEAU_DYNAMIQUE(TArrayOfCorrespEspaceCategories, &TypeInfo_TCorrespEspaceCategories);

struct TAttributCAS {
  TypeAttributUtilisateurCASSvcW Genre = AUC_Login;
  Chaine Nom;
};
MK_TYPEINFO_RECORD(TAttributCAS, MK_CHAMP(TAttributCAS, Genre, &TypeInfo_TypeAttributUtilisateurCASSvcW),
                   MK_CHAMP(TAttributCAS, Nom, &TypeInfo_String));
using TArrayOfAttributCAS = std::vector<TAttributCAS>;
MK_TYPEINFO_TABLEAU_DYNAMIQUE(TArrayOfAttributCAS, &TypeInfo_TAttributCAS);

struct TInfoExportCasIdProduit {
  TypeDestExportCasIdProduitSvcW Destinataire = DEC_Aucun;
  Chaine CodeRapprochement;
  Chaine UrlExport;
  Boolean ExportAutoActif;
};
MK_TYPEINFO_RECORD(TInfoExportCasIdProduit,
                   MK_CHAMP(TInfoExportCasIdProduit, Destinataire, &TypeInfo_TypeDestExportCasIdProduitSvcW),
                   MK_CHAMP(TInfoExportCasIdProduit, CodeRapprochement, &TypeInfo_String),
                   MK_CHAMP(TInfoExportCasIdProduit, UrlExport, &TypeInfo_String),
                   MK_CHAMP(TInfoExportCasIdProduit, ExportAutoActif, &TypeInfo_Boolean));

struct TParametresCAS {
  Boolean ActivationCAS;
  Chaine URLServeurCAS;
  Chaine URLAuthentificationCAS;
  Chaine URLValidationCAS;
  Chaine URLClientCAS;
  Boolean AccesDirectAuxEspaces;
  Chaine URLAccesDirect;
  Boolean ActivationLogs;
  TArrayOfCorrespEspaceCategories CorrespondancesEspacesCategories;
  TArrayOfAttributCAS AttributsCAS;
  Boolean UtiliserAttributLogin;
  TypeModePremiereConnexionCasSvcW ModePremiereConnexion = MPC_ChercherParIdentite;
};
MK_TYPEINFO_RECORD(TParametresCAS, MK_CHAMP(TParametresCAS, ActivationCAS, &TypeInfo_Boolean),
                   MK_CHAMP(TParametresCAS, URLServeurCAS, &TypeInfo_String),
                   MK_CHAMP(TParametresCAS, URLAuthentificationCAS, &TypeInfo_String),
                   MK_CHAMP(TParametresCAS, URLValidationCAS, &TypeInfo_String),
                   MK_CHAMP(TParametresCAS, URLClientCAS, &TypeInfo_String),
                   MK_CHAMP(TParametresCAS, AccesDirectAuxEspaces, &TypeInfo_Boolean),
                   MK_CHAMP(TParametresCAS, URLAccesDirect, &TypeInfo_String),
                   MK_CHAMP(TParametresCAS, ActivationLogs, &TypeInfo_Boolean),
                   MK_CHAMP(TParametresCAS, CorrespondancesEspacesCategories,
                            &TypeInfo_TArrayOfCorrespEspaceCategories),
                   MK_CHAMP(TParametresCAS, AttributsCAS, &TypeInfo_TArrayOfAttributCAS),
                   MK_CHAMP(TParametresCAS, UtiliserAttributLogin, &TypeInfo_Boolean),
                   MK_CHAMP(TParametresCAS, ModePremiereConnexion, &TypeInfo_TypeModePremiereConnexionCasSvcW));

class IJvAdminServeurHttpGestionCAS {
 public:
  static constexpr TGUID IID = "{5E898F9B-6DD4-4B83-AA69-37B34991942A}"_guid;
  static constexpr const char16_t* cNomPort = u"urn:JvSvcAdminServeurHttp-PortGestionCAS";
  static const TInterfaceSoap& Description();

  virtual ~IJvAdminServeurHttpGestionCAS() = default;
  // The completed parameters; the login and validation URLs for the
  // service path "/", the service pattern ending with "/**", six
  // correspondences in profile order, seven attributes in their order.
  virtual TParametresCAS GetParametresCAS() = 0;
  virtual TInfoExportCasIdProduit GetInfoExportCasIdProduit() = 0;
  // The UAI number of the base's main establishment.
  virtual Chaine GetNumeroEtablissement() = 0;
  // The attribute names, the category lists of the spaces received (a space
  // without a profile of its own stands for the pupils), the mode and the
  // login-attribute flag are stored in the parameters; then the UAI number
  // and the export settings go to the base through the main server.
  virtual void SaisieParametresIdentificationUtilisateurs(
      const TArrayOfAttributCAS& AAttributsCAS, const TArrayOfCorrespEspaceCategories& ACorrespondancesEspacesCategories,
      const TInfoExportCasIdProduit& AInfosExport, TypeModePremiereConnexionCasSvcW AModePremiereConnexion,
      const Chaine& ANumeroEtablissement, bool AUtiliserAttributLogin) = 0;
  // Each stores the parameters only when the value changes. URLs keep the
  // characters a URL may hold; port 0 is refused.
  virtual void SetActivationCAS(bool AActivation) = 0;
  virtual void SetURLServeurCAS(const Chaine& AURL) = 0;
  virtual void SetAccesDirectAuxEspaces(bool AAccesDirect) = 0;
  virtual void SetHttps(bool AHttps) = 0;
  virtual void SetPort(uint16_t APort) = 0;
  virtual void SetURLPubliqueViramelNet(const Chaine& AURL) = 0;
};

class TJvAdminServeurHttpGestionCAS : public TInvocableSoap, public IJvAdminServeurHttpGestionCAS {
 public:
  static std::unique_ptr<TInvocableSoap> Creer();
  void Invoquer(int32_t AOperation, void* const* AArguments, void* AResultat) override;

  TParametresCAS GetParametresCAS() override;
  TInfoExportCasIdProduit GetInfoExportCasIdProduit() override;
  Chaine GetNumeroEtablissement() override;
  void SaisieParametresIdentificationUtilisateurs(const TArrayOfAttributCAS& AAttributsCAS,
                                                  const TArrayOfCorrespEspaceCategories& ACorrespondancesEspacesCategories,
                                                  const TInfoExportCasIdProduit& AInfosExport,
                                                  TypeModePremiereConnexionCasSvcW AModePremiereConnexion,
                                                  const Chaine& ANumeroEtablissement,
                                                  bool AUtiliserAttributLogin) override;
  void SetActivationCAS(bool AActivation) override;
  void SetURLServeurCAS(const Chaine& AURL) override;
  void SetAccesDirectAuxEspaces(bool AAccesDirect) override;
  void SetHttps(bool AHttps) override;
  void SetPort(uint16_t APort) override;
  void SetURLPubliqueViramelNet(const Chaine& AURL) override;
};

// The interface under its port name with AOptions, its implementing class,
// and its enumerations, records and arrays (TypeGenreEspaceSvcW included)
// in the console's namespace.
void EnregistrerPortGestionCAS(TRegistreSoap& ARegistre, const TOptionsInvocationSoap& AOptions);
