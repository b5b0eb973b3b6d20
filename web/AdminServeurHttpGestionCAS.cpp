#include "web/AdminServeurHttpGestionCAS.h"

#include <iterator>

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "http/FiltreFailleXSS.h"
#include "platform/Format.h"
#include "queries/Requetes_EtablissementBase.h"
#include "services/interfaces/ServiceTrv_Etablissement.h"
#include "services/interfaces/ServiceTrv_ParametresTachesAuto.h"
#include "shell/I_GestionParametresENT.h"
#include "tables/settings/ParametresTrv_TachesAuto.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "web/ParamAuthCas.h"
#include "web/PortsAdminServeurHttp.h"

namespace {

using PortsAdminServeurHttp::Argument;

const TParametreSoap kCASSaisie[] = {
    {u"AAttributsCAS", &TypeInfo_TArrayOfAttributCAS},
    {u"ACorrespondancesEspacesCategories", &TypeInfo_TArrayOfCorrespEspaceCategories},
    {u"AInfosExport", &TypeInfo_TInfoExportCasIdProduit},
    {u"AModePremiereConnexion", &TypeInfo_TypeModePremiereConnexionCasSvcW},
    {u"ANumeroEtablissement", &TypeInfo_String},
    {u"AUtiliserAttributLogin", &TypeInfo_Boolean},
};
const TParametreSoap kCASActivation[] = {{u"AActivation", &TypeInfo_Boolean}};
const TParametreSoap kCASURL[] = {{u"AURL", &TypeInfo_String}};
const TParametreSoap kCASAccesDirect[] = {{u"AAccesDirect", &TypeInfo_Boolean}};
const TParametreSoap kCASHttps[] = {{u"AHttps", &TypeInfo_Boolean}};
const TParametreSoap kCASPort[] = {{u"APort", &TypeInfo_Word}};

const TOperationSoap kCASOperations[] = {
    {u"GetParametresCAS", nullptr, 0, &TypeInfo_TParametresCAS},
    {u"GetInfoExportCasIdProduit", nullptr, 0, &TypeInfo_TInfoExportCasIdProduit},
    {u"GetNumeroEtablissement", nullptr, 0, &TypeInfo_String},
    {u"SaisieParametresIdentificationUtilisateurs", kCASSaisie, static_cast<int32_t>(std::size(kCASSaisie)), nullptr},
    {u"SetActivationCAS", kCASActivation, 1, nullptr},
    {u"SetURLServeurCAS", kCASURL, 1, nullptr},
    {u"SetAccesDirectAuxEspaces", kCASAccesDirect, 1, nullptr},
    {u"SetHttps", kCASHttps, 1, nullptr},
    {u"SetPort", kCASPort, 1, nullptr},
    {u"SetURLPubliqueViramelNet", kCASURL, 1, nullptr},
};

const TInterfaceSoap kCASInterface{u"IJvAdminServeurHttpGestionCAS", IJvAdminServeurHttpGestionCAS::IID, kCASOperations,
                                static_cast<int32_t>(std::size(kCASOperations))};

// The space of each profile, in profile order.
constexpr TypeGenreEspaceSvcW kCASEspacesProfils[cNombreProfilsCas] = {
    GE_Espace_Professeur, GE_Espace_Eleve, GE_Espace_Parent, GE_Espace_Entreprise, GE_Espace_Academie,
    GE_Espace_Etablissement,
};

TypeProfilUtilisateurCas ProfilEspaceCAS(TypeGenreEspaceSvcW AEspace) {
  for (int profil = 0; profil < cNombreProfilsCas; ++profil)
    if (kCASEspacesProfils[profil] == AEspace) return static_cast<TypeProfilUtilisateurCas>(profil);
  return pucEleves;
}

TypeAttributUtilisateurCas AttributCasCAS(TypeAttributUtilisateurCASSvcW AGenre) {
  return AGenre <= AUC_IdProduit ? static_cast<TypeAttributUtilisateurCas>(AGenre) : aucLogin;
}

TypeModePremiereConnexionCas ModeCasCAS(TypeModePremiereConnexionCasSvcW AMode) {
  return AMode <= MPC_RefuserAcces ? static_cast<TypeModePremiereConnexionCas>(AMode) : mpcChercherParIdentite;
}

// Reads the current parameters, lets AModifier change them, and stores them
// when it says it did.
template <class TModification>
void ModifierParametresCAS(TModification&& AModifier) {
  IPtr<IGestionParametresENT> ent = GestionParametresENT();
  if (!ent) return;
  TypeParamAuthCas parametres;
  ent->GetParamAuthCas(parametres);
  if (AModifier(parametres)) ent->SetParamAuthCas(parametres);
}

template <class T>
bool ChangerCAS(T& AChamp, const T& AValeur) {
  if (AChamp == AValeur) return false;
  AChamp = AValeur;
  return true;
}

// The published school base; the operations on it fail without one.
TBaseXiTrv& BasePublieeCAS() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiTrvPubliee();
  if (base == nullptr) throw Exception(LoadResString(rsAdminAucuneBase));
  return *base;
}

}  // namespace

const TInterfaceSoap& IJvAdminServeurHttpGestionCAS::Description() { return kCASInterface; }

std::unique_ptr<TInvocableSoap> TJvAdminServeurHttpGestionCAS::Creer() {
  return std::make_unique<TJvAdminServeurHttpGestionCAS>();
}

void TJvAdminServeurHttpGestionCAS::Invoquer(int32_t AOperation, void* const* AArguments, void* AResultat) {
  using PortsAdminServeurHttp::Resultat;
  switch (AOperation) {
    case 0: Resultat<TParametresCAS>(AResultat) = GetParametresCAS(); break;
    case 1: Resultat<TInfoExportCasIdProduit>(AResultat) = GetInfoExportCasIdProduit(); break;
    case 2: Resultat<Chaine>(AResultat) = GetNumeroEtablissement(); break;
    case 3:
      SaisieParametresIdentificationUtilisateurs(
          Argument<TArrayOfAttributCAS>(AArguments, 0), Argument<TArrayOfCorrespEspaceCategories>(AArguments, 1),
          Argument<TInfoExportCasIdProduit>(AArguments, 2), Argument<TypeModePremiereConnexionCasSvcW>(AArguments, 3),
          Argument<Chaine>(AArguments, 4), Argument<Boolean>(AArguments, 5));
      break;
    case 4: SetActivationCAS(Argument<Boolean>(AArguments, 0)); break;
    case 5: SetURLServeurCAS(Argument<Chaine>(AArguments, 0)); break;
    case 6: SetAccesDirectAuxEspaces(Argument<Boolean>(AArguments, 0)); break;
    case 7: SetHttps(Argument<Boolean>(AArguments, 0)); break;
    case 8: SetPort(Argument<uint16_t>(AArguments, 0)); break;
    case 9: SetURLPubliqueViramelNet(Argument<Chaine>(AArguments, 0)); break;
    default: throw EAssertionFailed(u"TJvAdminServeurHttpGestionCAS: opération inconnue");
  }
}

TParametresCAS TJvAdminServeurHttpGestionCAS::GetParametresCAS() {
  TParametresCAS resultat;
  IPtr<IGestionParametresENT> ent = GestionParametresENT();
  if (!ent) return resultat;
  TypeParamAuthCas p;
  ent->GetParamAuthCas(p);
  resultat.ActivationCAS = p.ActiverAuth;
  resultat.URLServeurCAS = p.UrlServeurCas;
  resultat.URLAuthentificationCAS = Type_ParamAuthCas::URLAuthentificationCAS(p, u"/");
  resultat.URLValidationCAS = Type_ParamAuthCas::URLValidationCAS(p, u"/");
  resultat.URLClientCAS = Type_ParamAuthCas::URLClientCAS(p);
  resultat.AccesDirectAuxEspaces = p.LoginDirect;
  resultat.URLAccesDirect = Type_ParamAuthCas::URLAccesDirect(p);
  resultat.ActivationLogs = ent->GetActivationLogCAS();
  for (int profil = 0; profil < cNombreProfilsCas; ++profil)
    resultat.CorrespondancesEspacesCategories.push_back(
        {kCASEspacesProfils[profil], Type_ParamAuthCas::FiltreEnTexte(p.FiltresCategories[profil])});
  for (int attribut = 0; attribut < cNombreAttributsCas; ++attribut)
    resultat.AttributsCAS.push_back({static_cast<TypeAttributUtilisateurCASSvcW>(attribut), p.NomsAttributs[attribut]});
  resultat.UtiliserAttributLogin = p.UtiliserAttributLogin;
  resultat.ModePremiereConnexion = static_cast<TypeModePremiereConnexionCasSvcW>(p.ModePremiereConnexion);
  return resultat;
}

TInfoExportCasIdProduit TJvAdminServeurHttpGestionCAS::GetInfoExportCasIdProduit() {
  TParametresTachesAuto* parametres = BasePublieeCAS().ParametresTachesAuto();
  if (parametres == nullptr) throw Exception(LoadResString(rsAdminAucuneBase));
  const TypeInfoExportCasIdProduit& stocke = parametres->GetInfoExportCasIdProduit();
  TInfoExportCasIdProduit infos;
  infos.Destinataire = stocke.Destinataire == DEIP_Kosmos ? DEC_Kosmos : DEC_Aucun;
  infos.CodeRapprochement = stocke.CodeRapprochement;
  infos.UrlExport = stocke.UrlExport;
  infos.ExportAutoActif = stocke.ExportAutoActif;
  return infos;
}

Chaine TJvAdminServeurHttpGestionCAS::GetNumeroEtablissement() {
  Chaine numero;
  if (TRequetesEtablissementBase* requetes = BasePublieeCAS().RequetesEtablissementBase())
    requetes->NumeroRNEPrincipal(numero);
  return numero;
}

void TJvAdminServeurHttpGestionCAS::SaisieParametresIdentificationUtilisateurs(
    const TArrayOfAttributCAS& AAttributsCAS, const TArrayOfCorrespEspaceCategories& ACorrespondancesEspacesCategories,
    const TInfoExportCasIdProduit& AInfosExport, TypeModePremiereConnexionCasSvcW AModePremiereConnexion,
    const Chaine& ANumeroEtablissement, bool AUtiliserAttributLogin) {
  // Everything the base's part needs is found before the parameters change,
  // so that a missing base or service refuses the whole entry.
  TBaseXiTrv& base = BasePublieeCAS();
  TRequetesEtablissementBase* requetes = base.RequetesEtablissementBase();
  TXiEtablissementBase* etablissementsBase = base.XiEtablissementBase();
  if (requetes == nullptr || etablissementsBase == nullptr) throw Exception(LoadResString(rsAdminAucuneBase));
  const uint32_t etablissement = requetes->EtablissementDeBase(etablissementsBase->GetEtablissementPrincipal());
  if (etablissement == 0) throw Exception(LoadResString(rsAdminEtablissementPrincipalAbsent));
  IPtr<IServiceEtablissement> serviceEtablissement;
  ServiceTrv_Etablissement::ServiceEtablissement(base.Services(), serviceEtablissement);
  IPtr<IServiceParametresTachesAuto> serviceTachesAuto;
  ServiceTrv_ParametresTachesAuto::ServiceParametresTachesAuto(base.Services(), serviceTachesAuto);

  ModifierParametresCAS([&](TypeParamAuthCas& p) {
    for (const TAttributCAS& attribut : AAttributsCAS) p.NomsAttributs[AttributCasCAS(attribut.Genre)] = attribut.Nom;
    for (const TCorrespEspaceCategories& correspondance : ACorrespondancesEspacesCategories)
      p.FiltresCategories[ProfilEspaceCAS(correspondance.Espace)] =
          Type_ParamAuthCas::TexteEnFiltre(correspondance.Categories);
    p.ModePremiereConnexion = ModeCasCAS(AModePremiereConnexion);
    p.UtiliserAttributLogin = AUtiliserAttributLogin;
    return true;
  });

  serviceEtablissement->ModifierNumeroRNE(etablissement, ANumeroEtablissement);
  TypeInfoExportCasIdProduit export_;
  export_.RechercheParIdProduit = AModePremiereConnexion == MPC_ChercherParIdProduit;
  export_.Destinataire = AInfosExport.Destinataire == DEC_Kosmos ? DEIP_Kosmos : DEIP_Aucun;
  export_.CodeRapprochement = AInfosExport.CodeRapprochement;
  export_.UrlExport = AInfosExport.UrlExport;
  export_.ExportAutoActif = AInfosExport.ExportAutoActif;
  serviceTachesAuto->ModifierInfoExportCasIdProduit(export_);
}

void TJvAdminServeurHttpGestionCAS::SetActivationCAS(bool AActivation) {
  ModifierParametresCAS([&](TypeParamAuthCas& p) { return ChangerCAS(p.ActiverAuth, AActivation); });
}

void TJvAdminServeurHttpGestionCAS::SetURLServeurCAS(const Chaine& AURL) {
  const Chaine url = TFiltreFailleXSS::FiltrerURL(AURL);
  ModifierParametresCAS([&](TypeParamAuthCas& p) { return ChangerCAS(p.UrlServeurCas, url); });
}

void TJvAdminServeurHttpGestionCAS::SetAccesDirectAuxEspaces(bool AAccesDirect) {
  ModifierParametresCAS([&](TypeParamAuthCas& p) { return ChangerCAS(p.LoginDirect, AAccesDirect); });
}

void TJvAdminServeurHttpGestionCAS::SetHttps(bool AHttps) {
  ModifierParametresCAS([&](TypeParamAuthCas& p) { return ChangerCAS(p.Https, AHttps); });
}

void TJvAdminServeurHttpGestionCAS::SetPort(uint16_t APort) {
  // No listener listens on port 0: the sign-on would stop at its next start.
  if (APort == 0) PortsAdminServeurHttp::Refuser(Format(LoadResString(rsAdminPortIncorrect), {Chaine(u"0")}));
  ModifierParametresCAS([&](TypeParamAuthCas& p) { return ChangerCAS(p.PortIp, APort); });
}

void TJvAdminServeurHttpGestionCAS::SetURLPubliqueViramelNet(const Chaine& AURL) {
  const Chaine url = TFiltreFailleXSS::FiltrerURL(AURL);
  ModifierParametresCAS([&](TypeParamAuthCas& p) { return ChangerCAS(p.UrlPublique, url); });
}

void EnregistrerPortGestionCAS(TRegistreSoap& ARegistre, const TOptionsInvocationSoap& AOptions) {
  ARegistre.EnregistrerInterface(kCASInterface, IJvAdminServeurHttpGestionCAS::cNomPort, AOptions);
  ARegistre.EnregistrerClasse(kCASInterface, &TJvAdminServeurHttpGestionCAS::Creer);
  for (const TTypeInfo* type :
       {&TypeInfo_TypeGenreEspaceSvcW, &TypeInfo_TypeModePremiereConnexionCasSvcW,
        &TypeInfo_TypeAttributUtilisateurCASSvcW, &TypeInfo_TypeDestExportCasIdProduitSvcW,
        &TypeInfo_TCorrespEspaceCategories, &TypeInfo_TArrayOfCorrespEspaceCategories, &TypeInfo_TAttributCAS,
        &TypeInfo_TArrayOfAttributCAS, &TypeInfo_TInfoExportCasIdProduit, &TypeInfo_TParametresCAS})
    ARegistre.EnregistrerType(type, cEspaceNomsTypesAdminServeurHttp);
}
