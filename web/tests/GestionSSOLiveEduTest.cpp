// The sign-on to the outside mail service: the texts of the exchange (the
// SOAP request, the sign-in URL, the answers read), the store of client
// certificates, and the whole exchange against the credential interface's
// double (tools/DoubleGetSLT, HTTPS demanding a client certificate, the
// certificates made by openssl for the test), polled from the main loop as
// the deferred request "LiveEdu" does; with the service inactive, no thread
// starts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "foundation/DictionnaireExtensions.h"
#include "pages/VlmRequeteHttpLiveEdu.h"
#include "platform/BoucleMessages.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/DocumentXml.h"
#include "platform/Exceptions.h"
#include "platform/MagasinCertificats.h"
#include "platform/ProcessusEnfant.h"
#include "platform/tests/DossierSourcesEssai.h"
#include "web/GestionSSOLiveEdu.h"
#include "web/GestionnaireRequetesHttp.h"
#include "web/HttpRessource.h"
#include "web/tests/EcoleConnexionEssai.h"
#include "base/tests/BaseXiTrvEssai.h"
#include "domain/tests/DomaineEssai.h"
#include "tables/communication/TableCP_LiveEdu.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/reference/tests/LignesEssai.h"

namespace GestionSSOLiveEduTest {

namespace fs = std::filesystem;

std::string Lire(const fs::path& AChemin) {
  std::ifstream fichier(AChemin, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(fichier)), std::istreambuf_iterator<char>());
}

// A test authority, the double's server certificate for 127.0.0.1 and two
// client certificates (the school's, and one of another domain), each with
// its key in one file of the store folder.
class TPki {
 public:
  TPki() {
    Dossier = fs::temp_directory_path() / ("liveedu-essai-" + std::to_string(::getpid()));
    fs::remove_all(Dossier);
    fs::create_directories(Dossier);
    const std::string d = Dossier.string();
    const std::string commandes =
        "cd '" + d + "' && " +
        "openssl req -x509 -newkey rsa:2048 -nodes -keyout ca.key -out ca.pem -days 2 -subj '/CN=Autorite Essai' && "
        "openssl req -newkey rsa:2048 -nodes -keyout srv.key -out srv.csr -subj '/CN=127.0.0.1' && "
        "printf 'subjectAltName=IP:127.0.0.1\\n' > srv.ext && "
        "openssl x509 -req -in srv.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out srv.pem -days 2 "
        "-extfile srv.ext && "
        "openssl req -newkey rsa:2048 -nodes -keyout cli.key -out cli.csr -subj '/CN=college.example.fr/O=College' && "
        "openssl x509 -req -in cli.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out cli.pem -days 2 && "
        "openssl req -newkey rsa:2048 -nodes -keyout aut.key -out aut.csr -subj '/CN=autre.example.org' && "
        "openssl x509 -req -in aut.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out aut.pem -days 2 && "
        "openssl req -newkey rsa:2048 -nodes -keyout nu.key -out nu.csr -subj '/CN=nu.college.example.fr' && "
        "openssl x509 -req -in nu.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out nu.pem -days 2";
    Pret = std::system(("(" + commandes + ") >/dev/null 2>&1").c_str()) == 0;
    if (!Pret) return;
    // The store: the school's certificate and another with their keys, and
    // one of the school's domain without its key.
    TMagasinCertificats magasin(Chemin("magasin/"));
    EmpreinteCollege =
        EmpreinteEnHexa(magasin.ImporterPem(Lire(Dossier / "cli.pem"), Lire(Dossier / "cli.key")).Empreinte);
    EmpreinteAutre =
        EmpreinteEnHexa(magasin.ImporterPem(Lire(Dossier / "aut.pem"), Lire(Dossier / "aut.key")).Empreinte);
    EmpreinteSansCle = EmpreinteEnHexa(magasin.ImporterCertificat(Lire(Dossier / "nu.pem")).Empreinte);
  }
  ~TPki() {
    std::error_code erreur;
    fs::remove_all(Dossier, erreur);
  }
  Chaine Chemin(const char* ANom) const { return DepuisUtf8((Dossier / ANom).string()); }

  fs::path Dossier;
  bool Pret = false;
  Chaine EmpreinteCollege;
  Chaine EmpreinteAutre;
  Chaine EmpreinteSansCle;
};

TPki& Pki() {
  static TPki pki;
  return pki;
}

std::string DossierSources() {
  return DossierSourcesEssai();
}

// The double on a free port, ended with the test.
class TDouble {
 public:
  bool Demarrer(const std::string& ASite = "SITE-ESSAI") {
    const TPki& pki = Pki();
    if (!FProcessus.Lancer({"/usr/bin/python3", DossierSources() + "/tools/DoubleGetSLT/double_getslt.py",
                            "--certificat", (pki.Dossier / "srv.pem").string(), "--cle",
                            (pki.Dossier / "srv.key").string(), "--autorite", (pki.Dossier / "ca.pem").string(),
                            "--site", ASite}))
      return false;
    std::string ligne;
    if (!FProcessus.LireLigne(ligne, std::chrono::seconds(20)) || ligne.rfind("PORT ", 0) != 0) return false;
    Port = std::stoi(ligne.substr(5));
    return true;
  }
  // The next call's record line.
  std::string Appel() {
    std::string ligne;
    while (FProcessus.LireLigne(ligne, std::chrono::seconds(10)))
      if (ligne.rfind("APPEL ", 0) == 0) return ligne;
    return std::string();
  }
  int Port = 0;

 private:
  TProcessusEnfant FProcessus;
};

TypeParametresSSOLiveEdu Parametres(int APort) {
  TypeParametresSSOLiveEdu parametres;
  parametres.UrlTicket = u"https://127.0.0.1:" + UIntToStr(static_cast<uint32_t>(APort)) +
                         u"/pksecure/PPSACredentialPK.srf";
  parametres.UrlConnexion = u"https://connexion.example.net/ppsecure/post.srf";
  parametres.UrlOutlook = u"https://courrier.example.net/";
  parametres.UrlSkyDrive = u"http://stockage.example.net/home.aspx?provision=1";
  parametres.UrlOfficeLive = u"http://bureau.example.net/";
  parametres.DossierCertificats = Pki().Chemin("magasin/");
  parametres.FichierAutorites = Pki().Chemin("ca.pem");
  return parametres;
}

// The service's settings registered for the object's life.
class TInfosInscrites {
 public:
  explicit TInfosInscrites(bool AActif, const Chaine& AEmpreinte = Pki().EmpreinteCollege) {
    Infos = IPtr<TInfosLiveEdu>(new TInfosLiveEdu());
    TypeInfosLiveEdu infos;
    infos.Actif = AActif;
    infos.CodeSiteID = u"SITE-ESSAI";
    infos.EmpreinteCertificat = AEmpreinte;
    infos.NomDomaine = u"college.example.fr";
    Infos->SetInfos(infos);
    TSingletonDictionnaireExtensions::AjouterExtension(IInfosLiveEdu::IID, IPtr<IInterface>(Infos->CommeInterface()));
  }
  ~TInfosInscrites() { TSingletonDictionnaireExtensions::SupprimerExtension(IInfosLiveEdu::IID); }
  IPtr<TInfosLiveEdu> Infos;
};

// Asks the URL for AObjet and runs the main loop until the thread ended.
bool Demander(TGestionSSOLiveEduServeurHttp& AGestion, TypeUrlLive AType, TObjetLiveEdu& AObjet) {
  AGestion.DemanderUrlConnexion(AType, &AObjet, false);
  return TraiterMessagesJusqua([] { return TGestionSSOLiveEduServeurHttp::ThreadsEnCours() == 0; },
                               std::chrono::seconds(60));
}

TEST(EchangeLiveEdu, RequeteGetSLTEchappeLesValeurs) {
  const std::string requete =
      EchangeLiveEdu::RequeteGetSLT(u"S\"1", u"jean<&>@college.example.fr", u"1036");
  EXPECT_EQ(requete.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<soap:Envelope ", 0), 0u);
  EXPECT_NE(requete.find("<bstrID>jean&lt;&amp;&gt;@college.example.fr</bstrID>"), std::string::npos);
  EXPECT_NE(requete.find("id=\"S&quot;1\""), std::string::npos);
  EXPECT_NE(requete.find("<s:lcid>1036</s:lcid>\r\n<s:authorizationLicence>\r\n</s:authorizationLicence>\r\n"),
            std::string::npos);
  EXPECT_NE(requete.find("<pit>PASSID_SIGNINNAME</pit>"), std::string::npos);
  EXPECT_NE(requete.find("<LoginSeconds>5</LoginSeconds>"), std::string::npos);
  // The request parses, its Live ID read back whole.
  const IXMLDocument document = TDocumentXml::Creer();
  document.ChargerOctets(requete);
  EXPECT_EQ(document.Noeud().SelectionnerNoeud(u"//*[local-name()='bstrID']").Texte(),
            u"jean<&>@college.example.fr");
}

TEST(EchangeLiveEdu, UrlDeConnexionSelonLaCible) {
  const TypeParametresSSOLiveEdu parametres = Parametres(1);
  const struct {
    TypeUrlLive Type;
    const char16_t* Attendue;
  } cas[] = {
      {UL_Outlook,
       u"https://connexion.example.net/ppsecure/post.srf?wa=wsignin1.0&rpsnv=11&rver=5.5.4177.0&wp=MBI_SSL"
       u"&wreply=https%3A%2F%2Fcourrier.example.net%2F&id=SITE%261&slt=t%2Bk%3D%26x"},
      {UL_SkyDrive,
       u"https://connexion.example.net/ppsecure/post.srf?wa=wsignin1.0&rpsnv=11&rver=5.5.4177.0&wp=MBI"
       u"&wreply=http%3A%2F%2Fstockage.example.net%2Fhome.aspx%3Fprovision%3D1&id=SITE%261&slt=t%2Bk%3D%26x"},
      {UL_OfficeLive,
       u"https://connexion.example.net/ppsecure/post.srf?wa=wsignin1.0&rpsnv=11&rver=5.5.4177.0&wp=MBI"
       u"&wreply=http%3A%2F%2Fbureau.example.net%2F&id=SITE%261&slt=t%2Bk%3D%26x"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(EchangeLiveEdu::UrlConnexion(parametres, c.Type, u"SITE&1", u"t+k=&x"), c.Attendue);
  try {
    EchangeLiveEdu::UrlConnexion(parametres, static_cast<TypeUrlLive>(7), u"S", u"T");
    ADD_FAILURE() << "un genre inconnu donne une URL";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Type non connu");
  }
}

TEST(EchangeLiveEdu, LectureDesReponses) {
  EXPECT_EQ(EchangeLiveEdu::LireTicket(
                "  <?xml version=\"1.0\"?><e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body>"
                "<r xmlns=\"http://schemas.microsoft.com/Passport/SoapServices/CredentialServiceAPI/V1\">"
                "<SLT>abc</SLT></r></e:Body></e:Envelope>\r\n"),
            u"abc");
  const struct {
    const char* Reponse;
    const char16_t* Message;
  } erreurs[] = {
      // A fault: its XML text.
      {"<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><soap:Fault>"
       "<faultstring>non</faultstring></soap:Fault></soap:Body></soap:Envelope>",
       u"<soap:Fault><faultstring>non</faultstring></soap:Fault>"},
      // A ticket of another namespace is no ticket; without a fault, the
      // whole answer.
      {"<a><SLT>abc</SLT></a>", u"<a><SLT>abc</SLT></a>"},
      // Not XML.
      {" pas du XML ", u"pas du XML"},
  };
  for (const auto& e : erreurs) {
    try {
      EchangeLiveEdu::LireTicket(e.Reponse);
      ADD_FAILURE() << e.Reponse;
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message(), e.Message) << e.Reponse;
    }
  }
}

TEST(EchangeLiveEdu, CertificatParEmpreintePuisParSujet) {
  const TPki& pki = Pki();
  ASSERT_TRUE(pki.Pret);
  ASSERT_EQ(pki.EmpreinteCollege.size(), 40u);
  const Chaine magasin = pki.Chemin("magasin");
  TCertificatClientHttp certificat;
  // By thumbprint, written as the system's dialogs show it.
  Chaine empreinte;
  for (size_t i = 0; i < pki.EmpreinteCollege.size(); i += 2)
    empreinte += LowerCase(pki.EmpreinteCollege.substr(i, 2)) + u" ";
  ASSERT_TRUE(EchangeLiveEdu::ChercherCertificat(magasin, empreinte, u"", certificat));
  EXPECT_EQ(certificat.CertificatPem, Lire(pki.Dossier / "cli.pem"));
  EXPECT_NE(certificat.ClePriveePem.find("PRIVATE KEY"), std::string::npos);
  // The thumbprint of none: by subject.
  ASSERT_TRUE(EchangeLiveEdu::ChercherCertificat(magasin, u"00", u"AUTRE.example.org", certificat));
  EXPECT_EQ(certificat.CertificatPem, Lire(pki.Dossier / "aut.pem"));
  // Neither; a certificate without its key is never taken.
  EXPECT_FALSE(EchangeLiveEdu::ChercherCertificat(magasin, u"00", u"", certificat));
  EXPECT_FALSE(EchangeLiveEdu::ChercherCertificat(magasin, pki.EmpreinteSansCle, u"", certificat));
  EXPECT_FALSE(EchangeLiveEdu::ChercherCertificat(magasin, u"", u"nu.college", certificat));
  EXPECT_FALSE(EchangeLiveEdu::ChercherCertificat(magasin, u"", u"inconnu.example", certificat));
  EXPECT_FALSE(EchangeLiveEdu::ChercherCertificat(pki.Chemin("absent"), pki.EmpreinteCollege, u"", certificat));
}

TEST(GestionSSOLiveEdu, UrlObtenueDuDouble) {
  ASSERT_TRUE(Pki().Pret);
  TDouble service;
  ASSERT_TRUE(service.Demarrer());
  TInfosInscrites inscrites(true);
  IPtr<TGestionSSOLiveEduServeurHttp> gestion(
      new TGestionSSOLiveEduServeurHttp(IPtr<IInfosLiveEdu>(), Parametres(service.Port)));

  TObjetLiveEdu courrier(u"jean.dupont@college.example.fr");
  ASSERT_TRUE(Demander(*gestion, UL_Outlook, courrier));
  EXPECT_EQ(courrier.FErreur, u"");
  EXPECT_EQ(courrier.FURL,
            u"https://connexion.example.net/ppsecure/post.srf?wa=wsignin1.0&rpsnv=11&rver=5.5.4177.0&wp=MBI_SSL"
            u"&wreply=https%3A%2F%2Fcourrier.example.net%2F&id=SITE-ESSAI&slt=ticket-1-jean.dupont");
  const std::string appel = service.Appel();
  EXPECT_NE(appel.find("\"liveid\": \"jean.dupont@college.example.fr\""), std::string::npos) << appel;
  EXPECT_NE(appel.find("\"sujet\": \"commonName=college.example.fr"), std::string::npos) << appel;
  EXPECT_NE(appel.find("\"site\": \"SITE-ESSAI\""), std::string::npos) << appel;
  EXPECT_NE(appel.find("\"lcid\": \"1036\""), std::string::npos) << appel;
  EXPECT_NE(appel.find("\"soapaction\": \"\\\"#GetSLT\\\"\""), std::string::npos) << appel;

  // Kind 2: an HTTP target, the policy "MBI".
  TObjetLiveEdu bureau(u"jean.dupont@college.example.fr");
  ASSERT_TRUE(Demander(*gestion, UL_OfficeLive, bureau));
  EXPECT_EQ(bureau.FURL,
            u"https://connexion.example.net/ppsecure/post.srf?wa=wsignin1.0&rpsnv=11&rver=5.5.4177.0&wp=MBI"
            u"&wreply=http%3A%2F%2Fbureau.example.net%2F&id=SITE-ESSAI&slt=ticket-2-jean.dupont");
}

TEST(GestionSSOLiveEdu, EchecsSansUrl) {
  ASSERT_TRUE(Pki().Pret);
  TDouble service;
  ASSERT_TRUE(service.Demarrer());
  IPtr<TGestionSSOLiveEduServeurHttp> gestion(
      new TGestionSSOLiveEduServeurHttp(IPtr<IInfosLiveEdu>(), Parametres(service.Port)));
  {
    // No account: the empty Live ID, and the service's fault as the error.
    TInfosInscrites inscrites(true);
    TObjetLiveEdu objet(u"");
    ASSERT_TRUE(Demander(*gestion, UL_Outlook, objet));
    EXPECT_EQ(objet.FURL, u"");
    EXPECT_NE(objet.FErreur.find(u"Fault"), Chaine::npos) << VersUtf8(objet.FErreur);
    EXPECT_NE(objet.FErreur.find(u"Compte inconnu"), Chaine::npos) << VersUtf8(objet.FErreur);
  }
  {
    // A status other than 200: its text.
    TInfosInscrites inscrites(true);
    TObjetLiveEdu objet(u"erreur500@college.example.fr");
    ASSERT_TRUE(Demander(*gestion, UL_Outlook, objet));
    EXPECT_EQ(objet.FURL, u"");
    EXPECT_EQ(objet.FErreur, u"Erreur interne");
  }
  {
    // A thumbprint of none and a Live ID without "@": no subject search.
    TInfosInscrites inscrites(true, u"0000");
    TObjetLiveEdu objet(u"college.example.fr");
    ASSERT_TRUE(Demander(*gestion, UL_Outlook, objet));
    EXPECT_EQ(objet.FErreur, u"Certificat Live@Edu introuvable");
  }
  {
    // The same with "@": found by the subject holding the domain.
    TInfosInscrites inscrites(true, u"0000");
    TObjetLiveEdu objet(u"marie@college.example.fr");
    ASSERT_TRUE(Demander(*gestion, UL_Outlook, objet));
    EXPECT_EQ(objet.FErreur, u"");
    EXPECT_NE(objet.FURL.find(u"&slt=ticket-"), Chaine::npos);
  }
  {
    // The service's server is verified: an authority that did not sign it
    // ends the exchange.
    TInfosInscrites inscrites(true);
    TypeParametresSSOLiveEdu parametres = Parametres(service.Port);
    parametres.FichierAutorites = Pki().Chemin("aut.pem");
    IPtr<TGestionSSOLiveEduServeurHttp> mefiant(new TGestionSSOLiveEduServeurHttp(IPtr<IInfosLiveEdu>(), parametres));
    TObjetLiveEdu objet(u"jean@college.example.fr");
    ASSERT_TRUE(Demander(*mefiant, UL_Outlook, objet));
    EXPECT_EQ(objet.FURL, u"");
    EXPECT_NE(objet.FErreur, u"");
  }
}

TEST(GestionSSOLiveEdu, DonneesLibereesAvantLaFin) {
  ASSERT_TRUE(Pki().Pret);
  TDouble service;
  ASSERT_TRUE(service.Demarrer());
  TInfosInscrites inscrites(true);
  IPtr<TGestionSSOLiveEduServeurHttp> gestion(
      new TGestionSSOLiveEduServeurHttp(IPtr<IInfosLiveEdu>(), Parametres(service.Port)));
  // The request frame frees its data object while the thread still runs:
  // the result finds nothing to write to.
  auto objet = std::make_unique<TObjetLiveEdu>(u"jean@college.example.fr");
  gestion->DemanderUrlConnexion(UL_Outlook, objet.get(), false);
  objet.reset();
  EXPECT_TRUE(TraiterMessagesJusqua([] { return TGestionSSOLiveEduServeurHttp::ThreadsEnCours() == 0; },
                                    std::chrono::seconds(60)));
}

TEST(RequeteHttpLiveEdu, InactifAucunThread) {
  const IPtr<TGestionSSOLiveEduServeurHttp> gestion(
      new TGestionSSOLiveEduServeurHttp(IPtr<IInfosLiveEdu>(), TypeParametresSSOLiveEdu()));
  TSingletonDictionnaireExtensions::AjouterExtension(
      IGestionSSOLiveEdu::IID, IPtr<IInterface>(static_cast<IGestionSSOLiveEdu*>(gestion.get())));
  {
    TInfosInscrites inscrites(false);
    IPtr<TRequeteHttpLiveEdu> requete(new TRequeteHttpLiveEdu(nullptr, nullptr, nullptr));
    const IXMLDocument reponse = TDocumentXml::Creer();
    reponse.SetElementDocument(reponse.CreerElement(u"LiveEdu"));
    const IXMLDocument demande = TDocumentXml::Creer();
    demande.ChargerXml(u"<LiveEdu><GenreLiveEdu T=\"1\">0</GenreLiveEdu></LiveEdu>");
    TypeParametresHttpConsultation parametres;
    parametres.Noeud = reponse.ElementDocument();
    parametres.NoeudParametres = demande.ElementDocument();
    std::unique_ptr<TObject> enCours;
    requete->LancerTraitement(parametres, enCours);
    ASSERT_TRUE(enCours);
    EXPECT_EQ(TGestionSSOLiveEduServeurHttp::ThreadsEnCours(), 0);
    EXPECT_FALSE(requete->TraitementTermine(parametres, *enCours));
    EXPECT_FALSE(parametres.Noeud.AEnfants());
  }
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSSOLiveEdu::IID);
}

// The deferred request over the small school: started, then polled until
// "UrlEmail" carries the URL of the pupil's Live ID (his account's e-mail
// address) for the target "GenreLiveEdu".
TEST(RequeteHttpLiveEdu, InterrogeeJusquaUrlEmail) {
  ASSERT_TRUE(Pki().Pret);
  TDouble service;
  ASSERT_TRUE(service.Demarrer());
  TEcoleConnexionEssai ecole;
  TInfosInscrites inscrites(true);
  const IPtr<TGestionSSOLiveEduServeurHttp> gestion(
      new TGestionSSOLiveEduServeurHttp(IPtr<IInfosLiveEdu>(), Parametres(service.Port)));
  TSingletonDictionnaireExtensions::AjouterExtension(
      IGestionSSOLiveEdu::IID, IPtr<IInterface>(static_cast<IGestionSSOLiveEdu*>(gestion.get())));
  TypeLiveEdu compte{};
  compte.Email = u"zola@college.example.fr";
  const uint32_t numeroCompte = CreerLigne(*ecole.B->XiLiveEdu(), compte);
  TypeEleve eleve;
  ASSERT_TRUE(ecole.B->XiEleve()->TryLireArticle(ecole.Eleve, eleve));
  eleve.NumeroLiveEdu = numeroCompte;
  ecole.B->XiEleve()->ModifierArticle(ecole.Eleve, eleve);

  IPtr<TRequeteHttpLiveEdu> requete(new TRequeteHttpLiveEdu(
      ecole.B.Base, ecole.Registre()->Utilitaires(), ecole.Registre()->XmlDonnee()));
  const auto appeler = [&](const Chaine& ADemande) {
    const IXMLDocument reponse = TDocumentXml::Creer();
    reponse.SetElementDocument(reponse.CreerElement(u"LiveEdu"));
    const IXMLDocument demande = TDocumentXml::Creer();
    demande.ChargerXml(ADemande);
    TypeParametresHttpConsultation parametres;
    parametres.Noeud = reponse.ElementDocument();
    parametres.NoeudParametres = demande.ElementDocument();
    parametres.GenreEspace = Espace_Eleve;
    parametres.GenreUtilisateur = HttpRessource_Eleve;
    parametres.NumeroUtilisateur = ecole.Eleve;
    requete->Traiter(parametres);
    return reponse.ElementDocument();
  };
  const IXMLNode debut = appeler(u"<LiveEdu><GenreLiveEdu T=\"1\">1</GenreLiveEdu></LiveEdu>");
  const Chaine identifiant = debut.SelectionnerNoeud(u"IDRequeteEnCours").Texte();
  ASSERT_FALSE(identifiant.empty());
  EXPECT_FALSE(debut.SelectionnerNoeud(u"UrlEmail"));
  const Chaine suite = u"<LiveEdu><IDRequeteEnCours T=\"3\">" + identifiant + u"</IDRequeteEnCours></LiveEdu>";
  Chaine url;
  TraiterMessagesJusqua(
      [&] {
        const IXMLNode reponse = appeler(suite);
        if (const IXMLNode noeud = reponse.SelectionnerNoeud(u"UrlEmail")) url = noeud.Texte();
        return !url.empty();
      },
      std::chrono::seconds(60));
  EXPECT_EQ(url,
            u"https://connexion.example.net/ppsecure/post.srf?wa=wsignin1.0&rpsnv=11&rver=5.5.4177.0&wp=MBI"
            u"&wreply=http%3A%2F%2Fstockage.example.net%2Fhome.aspx%3Fprovision%3D1&id=SITE-ESSAI&slt=ticket-1-zola");
  EXPECT_NE(service.Appel().find("\"liveid\": \"zola@college.example.fr\""), std::string::npos);
  // Done: the identifier is forgotten.
  EXPECT_EQ(requete->NombreTraitementsEnCours(), 0u);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSSOLiveEdu::IID);
}

}  // namespace GestionSSOLiveEduTest
