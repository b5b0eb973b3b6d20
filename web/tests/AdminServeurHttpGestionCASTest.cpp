#include "web/AdminServeurHttpGestionCAS.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "services/interfaces/ServiceTrv_Etablissement.h"
#include "services/interfaces/ServiceTrv_ParametresTachesAuto.h"
#include "tables/settings/ParametresTrv_TachesAuto.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/reference/tests/LignesEssai.h"
#include "web/ParamAuthCas.h"
#include "web/tests/ReglagesConsoleEssai.h"

namespace AdminServeurHttpGestionCASTest {

namespace {

constexpr const char16_t* kPort = IJvAdminServeurHttpGestionCAS::cNomPort;

// The main server's establishments service: records the UAI numbers asked
// for, or refuses.
class TServiceEtablissementEssai : public TObjetInterfacable, public IServiceEtablissement {
 public:
  TServiceEtablissementEssai() : TObjetInterfacable(true) {}
  void ModifierNumeroRNE(uint32_t ANumeroEtablissement, const Chaine& ANumeroRNE) override {
    if (Refuser) throw Exception(u"Numéro UAI refusé par le serveur");
    Appels.push_back({ANumeroEtablissement, ANumeroRNE});
  }
  std::vector<std::pair<uint32_t, Chaine>> Appels;
  bool Refuser = false;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceEtablissementEssai, IServiceEtablissement>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

class TServiceTachesAutoEssai : public TObjetInterfacable, public IServiceParametresTachesAuto {
 public:
  TServiceTachesAutoEssai() : TObjetInterfacable(true) {}
  void ModifierInfoExportCasIdProduit(const TypeInfoExportCasIdProduit& AInfo) override { Appels.push_back(AInfo); }
  std::vector<TypeInfoExportCasIdProduit> Appels;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceTachesAutoEssai, IServiceParametresTachesAuto>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

class GestionCAS : public ReglagesConsoleEssai {
 protected:
  void TearDown() override {
    BaseXiVlm::BaseXiTrvPubliee() = nullptr;
    if (Base) Base->SetServices(nullptr);
    ReglagesConsoleEssai::TearDown();
  }

  // The published base, whose main establishment carries the UAI number
  // "0370001A", and the two services of the main server.
  void PublierBase() {
    Base = NouvelleBaseXiTrvEssai(0);
    TypeEtablissement etablissement{};
    etablissement.Nom = u"Collège Balzac";
    etablissement.NumeroRNE = u"0370001A";
    Etablissement = CreerLigne(*Base->XiEtablissement(), etablissement);
    TypeEtablissementBase principal{};
    principal.Rang = Et_Principal;
    principal.NumeroEtablissement = Etablissement;
    CreerLigne(*Base->XiEtablissementBase(), principal);
    Services.SetProxy(IServiceEtablissement::IID, static_cast<IServiceEtablissement*>(ServiceEtablissement.get()));
    Services.SetProxy(IServiceParametresTachesAuto::IID,
                      static_cast<IServiceParametresTachesAuto*>(ServiceTachesAuto.get()));
    Base->SetServices(&Services);
    BaseXiVlm::BaseXiTrvPubliee() = Base.get();
  }

  TParametresCAS Parametres() {
    TParametresCAS parametres;
    AppelerType(IJvAdminServeurHttpGestionCAS::Description(), 0, nullptr, &parametres);
    return parametres;
  }
  TypeParamAuthCas Stockes() {
    TypeParamAuthCas parametres;
    ENT->GetParamAuthCas(parametres);
    return parametres;
  }

  // SaisieParametresIdentificationUtilisateurs through the calling side's
  // envelope; the answer's fault, empty when none.
  std::string Saisir(TArrayOfAttributCAS AAttributs, TArrayOfCorrespEspaceCategories ACorrespondances,
                     TInfoExportCasIdProduit AExport, TypeModePremiereConnexionCasSvcW AMode, Chaine AUAI,
                     Boolean AAttributLogin) {
    void* arguments[] = {&AAttributs, &ACorrespondances, &AExport, &AMode, &AUAI, &AAttributLogin};
    const std::string requete = Registre.EnveloppeAppel(IJvAdminServeurHttpGestionCAS::Description(), 3, arguments);
    return Faute(Registre.Executer(Chaine(kPort) + u"#SaisieParametresIdentificationUtilisateurs", requete));
  }

  std::unique_ptr<TBaseXiTrvEssai> Base;
  uint32_t Etablissement = 0;
  TListeProxiesServicesInvocables Services;
  IPtr<TServiceEtablissementEssai> ServiceEtablissement{new TServiceEtablissementEssai};
  IPtr<TServiceTachesAutoEssai> ServiceTachesAuto{new TServiceTachesAutoEssai};
};

bool FinitPar(const Chaine& ATexte, const Chaine& AFin) {
  return ATexte.size() >= AFin.size() && ATexte.compare(ATexte.size() - AFin.size(), AFin.size(), AFin) == 0;
}

}  // namespace

TEST_F(GestionCAS, ParametresDUneInstallationNeuve) {
  const TParametresCAS p = Parametres();
  EXPECT_FALSE(p.ActivationCAS);
  EXPECT_EQ(p.URLServeurCAS, u"");
  // No CAS server yet: no login or validation URL.
  EXPECT_EQ(p.URLAuthentificationCAS, u"");
  EXPECT_EQ(p.URLValidationCAS, u"");
  EXPECT_TRUE(FinitPar(p.URLClientCAS, u"/viramel.net/cas/**")) << VersUtf8(p.URLClientCAS);
  EXPECT_EQ(p.URLClientCAS.rfind(u"https://", 0), 0u) << VersUtf8(p.URLClientCAS);
  EXPECT_FALSE(p.AccesDirectAuxEspaces);
  EXPECT_TRUE(FinitPar(p.URLAccesDirect, u"/?login=true")) << VersUtf8(p.URLAccesDirect);
  EXPECT_TRUE(p.ActivationLogs);
  const TypeGenreEspaceSvcW espaces[] = {GE_Espace_Professeur, GE_Espace_Eleve,    GE_Espace_Parent,
                                         GE_Espace_Entreprise, GE_Espace_Academie, GE_Espace_Etablissement};
  const char16_t* categories[] = {u"National_3", u"National_1", u"National_2",
                                  u"",           u"National_7", u"National_4;National_5;National_6"};
  ASSERT_EQ(p.CorrespondancesEspacesCategories.size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(p.CorrespondancesEspacesCategories[i].Espace, espaces[i]) << i;
    EXPECT_EQ(p.CorrespondancesEspacesCategories[i].Categories, categories[i]) << i;
  }
  const char16_t* noms[] = {u"login", u"categories", u"nom", u"prenom", u"dateNaissance", u"codePostal", u"idViramel"};
  ASSERT_EQ(p.AttributsCAS.size(), 7u);
  for (size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(p.AttributsCAS[i].Genre, static_cast<TypeAttributUtilisateurCASSvcW>(i));
    EXPECT_EQ(p.AttributsCAS[i].Nom, noms[i]);
  }
  EXPECT_FALSE(p.UtiliserAttributLogin);
  EXPECT_EQ(p.ModePremiereConnexion, MPC_ChercherParIdentite);
}

TEST_F(GestionCAS, ReglageEnregistreSeulementQuandIlChange) {
  struct Cas {
    const char* operation;
    std::string parametre;
    bool enregistre;
  };
  const Cas cas[] = {
      {"SetPort", Entier("APort", 443), false},
      {"SetPort", Entier("APort", 8443), true},
      {"SetPort", Entier("APort", 8443), false},
      {"SetHttps", Booleen("AHttps", true), false},
      {"SetHttps", Booleen("AHttps", false), true},
      {"SetActivationCAS", Booleen("AActivation", false), false},
      {"SetActivationCAS", Booleen("AActivation", true), true},
      {"SetAccesDirectAuxEspaces", Booleen("AAccesDirect", true), true},
      {"SetURLServeurCAS", Texte("AURL", "https://cas.example.org/cas&lt;x&gt; "), true},
      {"SetURLServeurCAS", Texte("AURL", "https://cas.example.org/casx"), false},
      {"SetURLPubliqueViramelNet", Texte("AURL", "http://ecole.example.org"), true},
      {"SetURLPubliqueViramelNet", Texte("AURL", "http://ecole.example.org"), false},
  };
  for (const Cas& c : cas) {
    const int avant = Enregistrements();
    const std::string reponse = Appeler(kPort, c.operation, c.parametre);
    EXPECT_EQ(Faute(reponse), "") << c.operation << reponse;
    EXPECT_EQ(Enregistrements(), avant + (c.enregistre ? 1 : 0)) << c.operation << " " << c.parametre;
  }
  const TypeParamAuthCas stockes = Stockes();
  EXPECT_EQ(stockes.PortIp, 8443);
  EXPECT_FALSE(stockes.Https);
  EXPECT_TRUE(stockes.ActiverAuth);
  EXPECT_TRUE(stockes.LoginDirect);
  EXPECT_EQ(stockes.UrlServeurCas, u"https://cas.example.org/casx");
  EXPECT_NE(Fichier().find("<PortIp>8443</PortIp>"), std::string::npos) << Fichier();
  const TParametresCAS p = Parametres();
  EXPECT_TRUE(p.ActivationCAS);
  EXPECT_EQ(p.URLClientCAS, u"http://ecole.example.org:8443/viramel.net/cas/**");
  // The service path of the console's URLs is "/".
  EXPECT_EQ(p.URLAuthentificationCAS, Type_ParamAuthCas::URLAuthentificationCAS(stockes, u"/"));
  EXPECT_EQ(p.URLAuthentificationCAS.rfind(u"https://cas.example.org/casx/login?service=http", 0), 0u);
  EXPECT_EQ(p.URLValidationCAS, Type_ParamAuthCas::URLValidationCAS(stockes, u"/"));
  EXPECT_EQ(p.URLValidationCAS.rfind(u"https://cas.example.org/casx/samlValidate?TARGET=http", 0), 0u);
  EXPECT_EQ(p.URLAccesDirect, u"http://ecole.example.org/?login=true");
}

TEST_F(GestionCAS, PortZeroRefuse) {
  const int avant = Enregistrements();
  const std::string reponse = Appeler(kPort, "SetPort", Entier("APort", 0));
  EXPECT_EQ(Faute(reponse), "Port incorrect : \"0\" (un nombre de 1 à 65535 est attendu).");
  EXPECT_NE(reponse.find("SOAP-ENV:Client"), std::string::npos) << reponse;
  EXPECT_EQ(Enregistrements(), avant);
  EXPECT_EQ(Stockes().PortIp, 443);
}

TEST_F(GestionCAS, SaisieSansBaseRefuseeSansRienChanger) {
  const int avant = Enregistrements();
  const std::string faute = Saisir({{AUC_Nom, u"sn"}}, {{GE_Espace_Professeur, u"Prof"}}, {}, MPC_DoubleAuth,
                                   u"0370002B", true);
  EXPECT_EQ(faute, "Aucune base n'est chargée.");
  EXPECT_EQ(Enregistrements(), avant);
  EXPECT_EQ(Stockes().NomsAttributs[aucNom], u"nom");
  EXPECT_NE(Faute(Appeler(kPort, "GetNumeroEtablissement")), "");
  EXPECT_NE(Faute(Appeler(kPort, "GetInfoExportCasIdProduit")), "");
}

TEST_F(GestionCAS, SaisieDesParametresDIdentification) {
  PublierBase();
  const int avant = Enregistrements();
  TInfoExportCasIdProduit exportation;
  exportation.Destinataire = DEC_Kosmos;
  exportation.CodeRapprochement = u"RAPPROCHEMENT";
  exportation.UrlExport = u"https://export.example.org/";
  exportation.ExportAutoActif = true;
  const std::string faute = Saisir(
      {{AUC_Nom, u"sn"}, {AUC_Login, u"uid"}},
      {{GE_Espace_Professeur, u" National_3;;National_3 ; National_9"}, {GE_Espace_Commun, u"Eleve;Apprenti"}},
      exportation, MPC_ChercherParIdProduit, u"0370002B", true);
  EXPECT_EQ(faute, "");
  EXPECT_EQ(Enregistrements(), avant + 1);
  const TypeParamAuthCas p = Stockes();
  EXPECT_EQ(p.NomsAttributs[aucNom], u"sn");
  EXPECT_EQ(p.NomsAttributs[aucLogin], u"uid");
  EXPECT_EQ(p.NomsAttributs[aucPrenom], u"prenom");
  EXPECT_EQ(p.FiltresCategories[pucProfesseurs], (std::vector<Chaine>{u"National_3", u"National_9"}));
  // The common space stands for the pupils.
  EXPECT_EQ(p.FiltresCategories[pucEleves], (std::vector<Chaine>{u"Apprenti", u"Eleve"}));
  EXPECT_EQ(p.FiltresCategories[pucParents], (std::vector<Chaine>{u"National_2"}));
  EXPECT_EQ(p.ModePremiereConnexion, mpcChercherParIdProduit);
  EXPECT_TRUE(p.UtiliserAttributLogin);
  ASSERT_EQ(ServiceEtablissement->Appels.size(), 1u);
  EXPECT_EQ(ServiceEtablissement->Appels[0].first, Etablissement);
  EXPECT_EQ(ServiceEtablissement->Appels[0].second, u"0370002B");
  ASSERT_EQ(ServiceTachesAuto->Appels.size(), 1u);
  const TypeInfoExportCasIdProduit& envoye = ServiceTachesAuto->Appels[0];
  EXPECT_TRUE(envoye.RechercheParIdProduit);
  EXPECT_EQ(envoye.Destinataire, DEIP_Kosmos);
  EXPECT_EQ(envoye.CodeRapprochement, u"RAPPROCHEMENT");
  EXPECT_EQ(envoye.UrlExport, u"https://export.example.org/");
  EXPECT_TRUE(envoye.ExportAutoActif);

  EXPECT_EQ(Saisir({}, {}, {}, MPC_RefuserAcces, u"", false), "");
  ASSERT_EQ(ServiceTachesAuto->Appels.size(), 2u);
  EXPECT_FALSE(ServiceTachesAuto->Appels[1].RechercheParIdProduit);
  EXPECT_EQ(ServiceTachesAuto->Appels[1].Destinataire, DEIP_Aucun);
  EXPECT_EQ(Stockes().ModePremiereConnexion, mpcRefuserAcces);
}

TEST_F(GestionCAS, ValeursHorsDesEnumerations) {
  PublierBase();
  TJvAdminServeurHttpGestionCAS port;
  port.SaisieParametresIdentificationUtilisateurs({{static_cast<TypeAttributUtilisateurCASSvcW>(200), u"uid"}},
                                                  {{static_cast<TypeGenreEspaceSvcW>(200), u"Autre"}}, {},
                                                  static_cast<TypeModePremiereConnexionCasSvcW>(9), u"", false);
  const TypeParamAuthCas p = Stockes();
  // An attribute kind outside the range stands for the login, a space for
  // the pupils, a mode for the search by identity.
  EXPECT_EQ(p.NomsAttributs[aucLogin], u"uid");
  EXPECT_EQ(p.FiltresCategories[pucEleves], (std::vector<Chaine>{u"Autre"}));
  EXPECT_EQ(p.ModePremiereConnexion, mpcChercherParIdentite);
}

TEST_F(GestionCAS, RefusDuServeurPrincipalRenduEnFaute) {
  PublierBase();
  ServiceEtablissement->Refuser = true;
  EXPECT_EQ(Saisir({}, {}, {}, MPC_ChercherParIdentite, u"0370002B", false), "Numéro UAI refusé par le serveur");
  EXPECT_TRUE(ServiceTachesAuto->Appels.empty());
}

TEST_F(GestionCAS, LectureDeLaBase) {
  PublierBase();
  TypeInfoExportCasIdProduit stocke;
  stocke.Destinataire = DEIP_Kosmos;
  stocke.CodeRapprochement = u"CODE";
  stocke.UrlExport = u"https://export.example.org/";
  stocke.ExportAutoActif = true;
  Base->ParametresTachesAuto()->SetInfoExportCasIdProduit(stocke);
  TInfoExportCasIdProduit lu;
  AppelerType(IJvAdminServeurHttpGestionCAS::Description(), 1, nullptr, &lu);
  EXPECT_EQ(lu.Destinataire, DEC_Kosmos);
  EXPECT_EQ(lu.CodeRapprochement, u"CODE");
  EXPECT_EQ(lu.UrlExport, u"https://export.example.org/");
  EXPECT_TRUE(lu.ExportAutoActif);
  Chaine uai;
  AppelerType(IJvAdminServeurHttpGestionCAS::Description(), 2, nullptr, &uai);
  EXPECT_EQ(uai, u"0370001A");
}

}  // namespace AdminServeurHttpGestionCASTest
