#pragma once
// The settings the console's settings ports forward to, registered as the
// program registers them, over a parameter file of the test's own: the
// parameter file itself, the publication manager, the ENT settings, the
// rich-client connection settings and a blacklist; with a SOAP registry
// holding the four settings ports, which the tests call with request
// envelopes as the console sends them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "foundation/DictionnaireExtensions.h"
#include "foundation/Soap.h"
#include "http/BlackListServeurHttp.h"
#include "platform/Texte.h"
#include "shell/ParametresServeurHttp.h"
#include "shell/tests/DossierEssaiConfiguration.h"
#include "web/AdminGestionPublicationServeurHttp.h"
#include "web/AdminServeurExposerConfigurationServeur.h"
#include "web/AdminServeurHttpGestionCAS.h"
#include "web/AdminServeurHttpGestionSecurite.h"
#include "web/AdminServeurHttpPublicationENT.h"
#include "web/ParametresENT.h"
#include "web/ServicesEchangeWeb.h"
#include "web/tests/NavigateurSessionsEssai.h"
#include "web/tests/PersistanceEssai.h"

class ReglagesConsoleEssai : public ::testing::Test {
 protected:
  static constexpr const char* kFichier = "programme/Serveur.xcfg";

  void SetUp() override {
    Persistance = IPtr<TPersistanceEssai>(new TPersistanceEssai(Dossier.CheminU(kFichier), false));
    const IPtr<IPersistanceParametresApplicatif> persistance(Persistance.get());
    TSingletonDictionnaireExtensions::AjouterExtension(IPersistanceParametresApplicatif::IID, persistance);
    TypeContextePublicationServeurHttp contexte;
    contexte.Persistance = persistance;
    Publication = IPtr<TAdminGestionPublicationServeurHttp>(new TAdminGestionPublicationServeurHttp(contexte));
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionPublicationServeurHttp::IID,
                                                       IPtr<IGestionPublicationServeurHttp>(Publication.get()));
    ENT = IPtr<TParametresENT>(new TParametresENT(persistance));
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionParametresENT::IID,
                                                       IPtr<IGestionParametresENT>(ENT.get()));
    ClientRiche = IPtr<TParametresConnexionClientRiche>(new TParametresConnexionClientRiche(persistance));
    TSingletonDictionnaireExtensions::AjouterExtension(IParametresConnexionClientRiche::IID,
                                                       IPtr<IParametresConnexionClientRiche>(ClientRiche.get()));
    ServicesEchangeWeb().BlackList = &BlackList;
    const TOptionsInvocationSoap options;
    EnregistrerPortPublicationENT(Registre, options);
    EnregistrerPortGestionCAS(Registre, options);
    EnregistrerPortGestionSecurite(Registre, options);
    EnregistrerPortConfigurationServeur(Registre, options);
  }

  void TearDown() override {
    ServicesEchangeWeb() = TServicesEchangeWeb();
    for (const TGUID& guid : {IParametresConnexionClientRiche::IID, IGestionParametresENT::IID,
                              IGestionPublicationServeurHttp::IID, IPersistanceParametresApplicatif::IID})
      TSingletonDictionnaireExtensions::SupprimerExtension(guid);
  }

  // The answer of the port's operation to a request whose operation element
  // holds AParametres (elements typed as SOAP::Lite types them).
  std::string Appeler(const char16_t* APort, const std::string& AOperation, const std::string& AParametres = "") {
    const std::string port = VersUtf8(APort);
    const std::string requete =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<soap:Envelope xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
        " xmlns:soapenc=\"http://schemas.xmlsoap.org/soap/encoding/\""
        " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\""
        " soap:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\""
        " xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
        "<" + AOperation + " xmlns=\"" + port + "\">" + AParametres + "</" + AOperation +
        "></soap:Body></soap:Envelope>";
    return Registre.Executer(DepuisUtf8(port + "#" + AOperation), requete);
  }

  // The same through the calling side's envelope of operation AOperation of
  // AInterface, its answer read into AResultat (which may be null).
  void AppelerType(const TInterfaceSoap& AInterface, int32_t AOperation, void* const* AArguments, void* AResultat) {
    const std::string requete = Registre.EnveloppeAppel(AInterface, AOperation, AArguments);
    const std::string action =
        VersUtf8(NomPort(AInterface)) + "#" + VersUtf8(AInterface.Operations[AOperation].Nom);
    const std::string reponse = Registre.Executer(DepuisUtf8(action), requete);
    Registre.LireReponse(AInterface, AOperation, reponse, AResultat);
  }

  // The faultstring of a fault answer, its entities read; empty for any
  // other answer.
  static std::string Faute(const std::string& AReponse) {
    const size_t debut = AReponse.find("<faultstring>");
    if (debut == std::string::npos) return std::string();
    const size_t fin = AReponse.find("</faultstring>", debut);
    std::string texte = AReponse.substr(debut + 13, fin - debut - 13);
    for (const auto& [entite, caractere] : {std::pair<std::string, std::string>{"&lt;", "<"}, {"&gt;", ">"},
                                           {"&quot;", "\""}, {"&apos;", "'"}, {"&#39;", "'"}, {"&amp;", "&"}})
      for (size_t i = texte.find(entite); i != std::string::npos; i = texte.find(entite, i + 1))
        texte.replace(i, entite.size(), caractere);
    return texte;
  }

  static std::string Texte(const char* ANom, const std::string& AValeur) {
    return std::string("<") + ANom + " xsi:type=\"xsd:string\">" + AValeur + "</" + ANom + ">";
  }
  static std::string Booleen(const char* ANom, bool AValeur) {
    return std::string("<") + ANom + " xsi:type=\"xsd:boolean\">" + (AValeur ? "true" : "false") + "</" + ANom + ">";
  }
  static std::string Entier(const char* ANom, int64_t AValeur) {
    return std::string("<") + ANom + " xsi:type=\"xsd:int\">" + std::to_string(AValeur) + "</" + ANom + ">";
  }

  std::string Fichier() const { return Dossier.Lire(kFichier); }
  int Enregistrements() const { return Persistance->Enregistrements; }

  DossierEssaiConfiguration Dossier;
  IPtr<TPersistanceEssai> Persistance;
  IPtr<TAdminGestionPublicationServeurHttp> Publication;
  IPtr<TParametresENT> ENT;
  IPtr<TParametresConnexionClientRiche> ClientRiche;
  TBlackListNavigateurEssai BlackList;
  TRegistreSoap Registre;

 private:
  static Chaine NomPort(const TInterfaceSoap& AInterface) {
    if (AInterface.Guid == IJvAdminServeurHttpGestionCAS::IID) return IJvAdminServeurHttpGestionCAS::cNomPort;
    if (AInterface.Guid == IJvAdminServeurHttpPublicationENT::IID) return IJvAdminServeurHttpPublicationENT::cNomPort;
    if (AInterface.Guid == IJvAdminServeurHttpGestionSecurite::IID) return IJvAdminServeurHttpGestionSecurite::cNomPort;
    return IJvAdminServeurHttpConfigurationServeur::cNomPort;
  }
};
