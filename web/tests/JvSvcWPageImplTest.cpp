#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "foundation/ChiffreurAES128.h"
#include "foundation/MotDePasseCrypte.h"
#include "foundation/Soap.h"
#include "http/InvocateurSoapHttp.h"
#include "http/MkHttpServer.h"
#include "http/tests/ServeurTraitementsEssai.h"
#include "platform/Texte.h"
#include "platform/tests/DossierSourcesEssai.h"
#include "shell/tests/ProgrammeEssai.h"
#include "web/CryptageInternet.h"
#include "web/JvSvcWPage.h"
#include "web/JvSvcWPageImpl.h"
#include "web/SvcWConnexion.h"
#include "web/VlmHttpEnt.h"
#include "web/VlmWebService.h"
#include "web/WebServiceAuthentification.h"
#include "web/tests/EcoleENTEssai.h"
#include "web/tests/ParametresENTEssai.h"

namespace JvSvcWPageImplTest {

namespace {

// The scrambled field keeps 12 characters at most.
const Chaine kMotDePasse = u"Sécret.9";
const Chaine kAleas = u"AbCdEfGhIjKlMnOp";

std::string U8(ChaineVue ATexte) { return VersUtf8(ATexte); }

// The partner's side: the identifier interleaved with its random text and
// enciphered under the shared password, and the answer read back.
Chaine Chiffrer(const Chaine& AIdentifiant, const Chaine& AMotDePasse = kMotDePasse, const Chaine& AAleas = kAleas) {
  TChiffreurAES128 chiffreur(AMotDePasse, TChiffreurAES128::ModeECB);
  return TCryptageInternet::FluxCrypteStringWebService(MelangerAvecCle(AIdentifiant, AAleas), chiffreur);
}

struct TReponse {
  Chaine Page;
  Chaine Aleas;
};

// The service echoes as many random characters as the identifier carried
// (16 at most), cycling through them: ALongueurAleas.
TReponse Dechiffrer(const Chaine& AReponse, size_t ALongueurAleas = 16) {
  TChiffreurAES128 chiffreur(kMotDePasse, TChiffreurAES128::ModeECB);
  TReponse reponse;
  EXPECT_TRUE(DemelerEtVerifierCle(TCryptageInternet::FluxDecrypteStringWebService(AReponse, chiffreur),
                                   static_cast<int32_t>(ALongueurAleas), reponse.Page, reponse.Aleas));
  return reponse;
}

// The partner's random characters an identifier carries.
Chaine AleasLus(const Chaine& AIdentifiant) { return kAleas.substr(0, std::min(AIdentifiant.size(), kAleas.size())); }

// The school of the token tests, with the web service's password and the
// public address "host/dir" on port 81.
struct TServiceEssai {
  TServiceEssai() {
    TypeMotDePasseCrypte motDePasse;
    motDePasse.SetMotDePasseBrut(kMotDePasse);
    Ent.Parametres->SetMotDePasseWebService(motDePasse);
    Ent.Parametres->SetAdressePubliqueEspaces(u"host/dir");
    Ent.Parametres->SetPortPublicEspaces(u"81");
  }
  TEcoleENTEssai Ecole;
  TParametresENTEssai Ent;
  IJvSvcWPageImpl Service;
};

// The token number of a frameset page; 0 for any other page.
uint32_t JetonDeLaPage(const Chaine& APage) {
  const Chaine debut = u"<frame name=\"ConnexionENT&&";
  const size_t position = APage.find(debut);
  if (position == Chaine::npos) return 0;
  return static_cast<uint32_t>(std::stoul(U8(APage.substr(position + debut.size()))));
}

using TOperation = Chaine (IJvSvcWPageImpl::*)(const Chaine&, const TParametresMarquageXITI&);

// The service as the program publishes it for the partners: its own
// listener on a free port of 127.0.0.1, the program's SOAP layer over the
// registered first-page interface; the HTTP credentials are not what these
// tests are about, none is asked.
struct TServiceEnEcoute : TServiceEssai {
  TServiceEnEcoute() {
    std::ifstream wsdl(DossierSourcesEssai() + "/wwwroot/ServiceWeb/SVCWDOCUMENTWSDL",
                       std::ios::binary);
    Programme.Ecrire("ressources/RCDATA/SVCWDOCUMENTWSDL", std::string(std::istreambuf_iterator<char>(wsdl), {}));
    DeclarerJvSvcWPage(Registre);
    auto serveur = std::make_unique<TMkHttpServer>();
    serveur->Addr = u"127.0.0.1";
    Service = std::make_unique<TVlmWebService>(std::move(serveur),
                                               std::make_unique<TWebServiceAuthentification>(
                                                   u"partenaire", TypeAuthentification::AuthAucune,
                                                   u"Web Services Viramel", TypeMotDePasseCrypte()),
                                               u"", u"SvcWDocumentWSDL",
                                               TVlmSvcWConnexion::Classe(), u"127.0.0.1", u"0",
                                               std::make_unique<TInvocateurSoapHttp>(Registre));
    Service->SetActif(true);
    Service->DemarrerServeur();
  }
  // The partner's POST of the pupils' operation with that identifier: the
  // answer's body.
  std::string AppelerEleve(Chaine AIdentifiant) {
    TParametresMarquageXITI marquage;
    void* arguments[] = {&AIdentifiant, &marquage};
    const std::string corps =
        Registre.EnveloppeAppel(IJvSvcWPage, OperationJvSvcWPage_GetPremierePageEleve, arguments);
    return EchangerAvecServeurEssai(Service->ServeurHttp().PortEcoute(),
                                    "POST /IJvSvcWPage HTTP/1.1\r\nHost: ent\r\nSOAPAction: "
                                    "\"urn:JvSvcWDonnees-PortPage#GetPremierePageEleve\"\r\nContent-Length: " +
                                        std::to_string(corps.size()) + "\r\n\r\n" + corps)
        .Corps;
  }
  ProgrammeEssai Programme;
  TRegistreSoap Registre;
  std::unique_ptr<TVlmWebService> Service;
};

}  // namespace

TEST(JvSvcWPageImpl, PremierePageAvecJetonPourChaqueGenre) {
  TServiceEssai e;
  struct Cas {
    const char* Nom;
    TOperation Operation;
    const char16_t* Identifiant;
    uint32_t Utilisateur;
    bool (*EstDuGenre)(uint32_t);
    const char* Espace;
  };
  const Cas cas[] = {
      {"professeur", &IJvSvcWPageImpl::GetPremierePageProfesseur, u"NUM1", e.Ecole.P, VlmHttpEnt::EstJetonProfesseur,
       "professeur"},
      {"parent", &IJvSvcWPageImpl::GetPremierePageParent, u"Martin%Paul%INE2", e.Ecole.C,
       VlmHttpEnt::EstJetonResponsable, "parent"},
      {"eleve", &IJvSvcWPageImpl::GetPremierePageEleve, u"INE1", e.Ecole.E1, VlmHttpEnt::EstJetonEleve, "eleve"},
  };
  for (const Cas& c : cas) {
    const Chaine aleas = AleasLus(c.Identifiant);
    const TReponse reponse =
        Dechiffrer((e.Service.*c.Operation)(Chiffrer(c.Identifiant), TParametresMarquageXITI{}), aleas.size());
    // The answer echoes the partner's random text.
    EXPECT_EQ(reponse.Aleas, aleas) << c.Nom;
    const uint32_t jeton = JetonDeLaPage(reponse.Page);
    ASSERT_NE(jeton, 0u) << c.Nom << " " << U8(reponse.Page);
    EXPECT_TRUE(VlmHttpEnt::JetonValide(jeton)) << c.Nom;
    EXPECT_TRUE(c.EstDuGenre(jeton)) << c.Nom;
    EXPECT_EQ(VlmHttpEnt::UtilisateurDuJeton(jeton), c.Utilisateur) << c.Nom;
    const std::string texte = "ConnexionENT&&" + std::to_string(jeton) + "__" + U8(VlmHttpEnt::TexteDuJeton(jeton));
    EXPECT_NE(U8(reponse.Page).find("  <frame name=\"" + texte + "\" src=\"http://host:81/dir/espaceent\""),
              std::string::npos)
        << c.Nom;
    EXPECT_NE(U8(reponse.Page).find("src=\"http://host:81/dir/connexionent?espace=" + std::string(c.Espace) + "\""),
              std::string::npos)
        << c.Nom;
  }
}

TEST(JvSvcWPageImpl, MarquageCopieOuVide) {
  TServiceEssai e;
  TParametresMarquageXITI marquage;
  marquage.ID_COLLECTIVITE = 1;
  marquage.ID_PROJET = 2;
  marquage.ID_ETAB = 3;
  marquage.ID_PLATEFORME = 4;
  marquage.ID_PERSO = u"perso";
  marquage.ID_PROFIL = 6;
  const uint32_t jeton = JetonDeLaPage(Dechiffrer(e.Service.GetPremierePageEleve(Chiffrer(u"INE1"), marquage), 4).Page);
  const TypeMarquageXiti lu = VlmHttpEnt::MarquageDuJeton(jeton);
  EXPECT_EQ(lu.ID_COLLECTIVITE, 1);
  EXPECT_EQ(lu.ID_PROJET, 2);
  EXPECT_EQ(lu.ID_ETAB, 3);
  EXPECT_EQ(lu.ID_PLATEFORME, 4);
  EXPECT_EQ(lu.ID_PERSO, u"perso");
  EXPECT_EQ(lu.ID_PROFIL, 6);
  // An absent marking arrives empty.
  const uint32_t sans =
      JetonDeLaPage(Dechiffrer(e.Service.GetPremierePageEleve(Chiffrer(u"INE1"), TParametresMarquageXITI{}), 4).Page);
  ASSERT_NE(sans, 0u);
  EXPECT_FALSE(VlmHttpEnt::MarquageComplet(VlmHttpEnt::MarquageDuJeton(sans)));
  EXPECT_EQ(VlmHttpEnt::MarquageDuJeton(sans).ID_PERSO, u"");
  EXPECT_EQ(VlmHttpEnt::MarquageDuJeton(sans).ID_COLLECTIVITE, 0);
}

TEST(JvSvcWPageImpl, PagesDErreur) {
  TServiceEssai e;
  const std::string pasDePublication =
      "<HTML><BODY>Erreur pas de publication. <BR>Connexion impossible.</BODY></HTML>";
  // An unknown user: the kind's identification error page.
  EXPECT_EQ(U8(Dechiffrer(e.Service.GetPremierePageEleve(Chiffrer(u"INCONNU"), {}), 7).Page),
            "<HTML><BODY>Erreur Identifiant Eleve. <BR>Connexion impossible.</BODY></HTML>");
  // The parents unpublished: refused even for a known parent, while the
  // teachers still get their page.
  e.Ent.Parametres->SetPublierRessource(RessourceENT_Parents, false);
  EXPECT_EQ(U8(Dechiffrer(e.Service.GetPremierePageParent(Chiffrer(u"Martin%Paul%INE2"), {})).Page), pasDePublication);
  EXPECT_NE(JetonDeLaPage(Dechiffrer(e.Service.GetPremierePageProfesseur(Chiffrer(u"NUM1"), {}), 4).Page), 0u);
  EXPECT_EQ(VlmHttpEnt::NombreJetons(), 1u);
  // A random part that does not repeat itself after its 16 characters.
  Chaine casse = MelangerAvecCle(u"NUM1NUM1NUM1NUM1NUM1", kAleas);
  casse[33] = u'*';
  TChiffreurAES128 chiffreur(kMotDePasse, TChiffreurAES128::ModeECB);
  const TReponse aleas =
      Dechiffrer(e.Service.GetPremierePageProfesseur(TCryptageInternet::FluxCrypteStringWebService(casse, chiffreur), {}));
  EXPECT_EQ(U8(aleas.Page), "<HTML><BODY>Erreur dans les aleas. <BR>Connexion impossible.</BODY></HTML>");
  EXPECT_EQ(aleas.Aleas, kAleas);
}

TEST(JvSvcWPageImpl, IdentifiantPlusLongQueLesAleas) {
  TServiceEssai e;
  // "Martin%Paul%INE2" has 16 characters; one more needs the random text to
  // start again from its first character.
  const Chaine identifiant = u"Martin%Paul%INE2%";
  const TReponse bon = Dechiffrer(e.Service.GetPremierePageParent(Chiffrer(identifiant), {}));
  EXPECT_NE(JetonDeLaPage(bon.Page), 0u) << U8(bon.Page);
  EXPECT_EQ(bon.Aleas, kAleas);
  // The 17th random character differs from the first: refused.
  Chaine melange = MelangerAvecCle(identifiant, kAleas);
  melange.back() = u'*';
  TChiffreurAES128 chiffreur(kMotDePasse, TChiffreurAES128::ModeECB);
  const TReponse mauvais =
      Dechiffrer(e.Service.GetPremierePageParent(TCryptageInternet::FluxCrypteStringWebService(melange, chiffreur), {}));
  EXPECT_EQ(U8(mauvais.Page), "<HTML><BODY>Erreur dans les aleas. <BR>Connexion impossible.</BODY></HTML>");
}

TEST(JvSvcWPageImpl, AutreMotDePasse) {
  TServiceEssai e;
  // Enciphered under another password, the identifier reads as nothing:
  // the kind's error page, with a random text of the service's own.
  const TReponse reponse = Dechiffrer(e.Service.GetPremierePageEleve(Chiffrer(u"INE1", u"autre"), {}));
  EXPECT_EQ(U8(reponse.Page), "<HTML><BODY>Erreur Identifiant Eleve. <BR>Connexion impossible.</BODY></HTML>");
  EXPECT_EQ(reponse.Aleas.size(), 16u);
  EXPECT_NE(reponse.Aleas, kAleas);
  EXPECT_EQ(VlmHttpEnt::NombreJetons(), 0u);
  // The answer itself is read with the service's password only.
  TChiffreurAES128 autre(u"autre", TChiffreurAES128::ModeECB);
  EXPECT_EQ(TCryptageInternet::TryFluxDecrypteStringWebService(
                e.Service.GetPremierePageEleve(Chiffrer(u"INE1"), {}), autre),
            u"");
}

// An identifier the partner could not have enciphered (empty, too short
// for its header, or whose length field is no number) reads as nothing,
// like one under another password: through the service's listener, the
// pupils' identification error page enciphered with a fresh random text,
// never a fault that repeats what was sent.
TEST(JvSvcWPageImpl, IdentifiantIndechiffrableParLeServiceEnEcoute) {
  TServiceEnEcoute e;
  const Chaine empreinte(32, u'a');
  const struct {
    const char* Nom;
    Chaine Identifiant;
  } cas[] = {
      {"vide", u""},
      {"un octet", Chaine(1, u'\x01')},
      {"longueur sans chiffres", empreinte + u"0000$00008" + u"QUJD"},
      {"en-tete seul", empreinte + u"0000$0000"},
  };
  for (const auto& c : cas) {
    const std::string reponse = e.AppelerEleve(c.Identifiant);
    EXPECT_EQ(reponse.find("Fault"), std::string::npos) << c.Nom << " " << reponse;
    EXPECT_EQ(reponse.find("0000$"), std::string::npos) << c.Nom << " " << reponse;
    Chaine resultat;
    try {
      e.Registre.LireReponse(IJvSvcWPage, OperationJvSvcWPage_GetPremierePageEleve, reponse, &resultat);
    } catch (const Exception& E) {
      ADD_FAILURE() << c.Nom << " " << U8(E.Message());
      continue;
    }
    const TReponse page = Dechiffrer(resultat);
    EXPECT_EQ(U8(page.Page), "<HTML><BODY>Erreur Identifiant Eleve. <BR>Connexion impossible.</BODY></HTML>") << c.Nom;
    EXPECT_EQ(page.Aleas.size(), 16u) << c.Nom;
  }
  EXPECT_EQ(VlmHttpEnt::NombreJetons(), 0u);
  // A partner's identifier still opens the space by the same way.
  Chaine resultat;
  e.Registre.LireReponse(IJvSvcWPage, OperationJvSvcWPage_GetPremierePageEleve, e.AppelerEleve(Chiffrer(u"INE1")),
                         &resultat);
  EXPECT_NE(JetonDeLaPage(Dechiffrer(resultat, 4).Page), 0u);
}

TEST(JvSvcWPageImpl, InvoquerParIndice) {
  TServiceEssai e;
  const Chaine identifiant = Chiffrer(u"NUM1");
  TParametresMarquageXITI marquage;
  void* arguments[] = {const_cast<Chaine*>(&identifiant), &marquage};
  Chaine resultat;
  e.Service.Invoquer(OperationJvSvcWPage_GetPremierePageProfesseur, arguments, &resultat);
  const uint32_t jeton = JetonDeLaPage(Dechiffrer(resultat, 4).Page);
  EXPECT_TRUE(VlmHttpEnt::EstJetonProfesseur(jeton));
  e.Service.Invoquer(OperationJvSvcWPage_GetPremierePageEleve, arguments, &resultat);
  EXPECT_EQ(U8(Dechiffrer(resultat, 4).Page),
            "<HTML><BODY>Erreur Identifiant Eleve. <BR>Connexion impossible.</BODY></HTML>");
  EXPECT_THROW(e.Service.Invoquer(3, arguments, &resultat), Exception);
}

TEST(JvSvcWPageImpl, SansParametresENT) {
  TEcoleENTEssai ecole;
  IJvSvcWPageImpl service;
  EXPECT_THROW(service.GetPremierePageEleve(Chiffrer(u"INE1"), {}), Exception);
}

}  // namespace JvSvcWPageImplTest
