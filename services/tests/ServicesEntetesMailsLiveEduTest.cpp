// The letter headers, the mail templates and the LiveEdu account records on
// a small school base: the registrations (a common class created alone
// registers its common interface for every kind of client, the school
// subclass only its own with mask 10); the headers' indexed changes out of
// range (nothing, not even a check), the deletion moving the
// establishments to the principal header (the plain one touching none), the
// principal header refused, the logo emptied without its flag; the mail
// templates marked as the school base product's, their enumerations
// checked, a named one refused deletion; the LiveEdu records' password
// stored upper-cased and scrambled, the two reports keeping the other
// fields, the state left by the address change, and no password in a
// failing call's message, trace or journal.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ResultatOperationTableau.h"
#include "foundation/TraceSimple.h"
#include "link/ProxyServiceInvocable.h"
#include "link/TraceReseau.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "services/communication/ImplServiceCP_Entete.h"
#include "services/communication/ImplServiceCP_LiveEdu.h"
#include "services/communication/ImplServiceCP_MailType.h"
#include "services/communication/ImplServiceTrv_Entete.h"
#include "services/communication/ImplServiceTrv_MailType.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceCP_Entete.h"
#include "services/interfaces/ServiceCP_LiveEdu.h"
#include "services/interfaces/ServiceCP_MailType.h"
#include "services/interfaces/ServiceTrv_Entete.h"
#include "services/interfaces/ServiceTrv_MailType.h"
#include "services/structure/ImplServiceTrv_EtablissementBase.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "shell/I_JournalEvenements.h"
#include "shell/tests/JournauxEvenementsEssai.h"
#include "tables/communication/TableCP_LiveEdu.h"
#include "tables/communication/TableTrv_Entete.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/communication/TableTrv_MailType.h"

// A row of another table naming a mail template.
struct TypeRenvoiMailTypeEssai {
  uint32_t Ident;
  uint32_t NumeroMailType;
};
MK_TYPEINFO_RECORD(TypeRenvoiMailTypeEssai, MK_CHAMP(TypeRenvoiMailTypeEssai, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRenvoiMailTypeEssai, NumeroMailType, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRenvoiMailTypeEssai);

namespace ServicesEntetesMailsLiveEduTest {

using namespace ResultatsServicesEssai;
using LignesEssai::CreerLigne;
using LignesEssai::Lire;

// ---- registrations

// The proxy registered under the GUID: its mask and whether its
// implementation is AObjet.
std::string Etat(TListeProxiesServicesInvocables* AListe, const TGUID& AGuid, IInterface* AObjet) {
  if (!AListe->ProxyRecense(AGuid)) return "absent";
  const IPtr<IProxyServiceInvocable> proxy = Supports<IProxyServiceInvocable>(AListe->Proxy(AGuid).get());
  IPtr<IInterface> implementation;
  proxy->GetImplementation(implementation);
  return std::to_string(proxy->GetTypesClient()) + (implementation.get() == AObjet ? " objet" : " autre");
}

struct TCasInscription {
  const char* Nom;
  std::function<IInterface*(TBaseServicesEssai&)> Creer;
  TGUID Commune;
  TGUID Ecole;  // the common one again when the service has no subclass
  std::vector<std::string> Attendu;
};

TEST(EntetesMailsLiveEdu, InscriptionsCommunesEtEcole) {
  DeclarerServicesInterfaces();
  const std::vector<TCasInscription> cas = {
      {"en-têtes, classe commune seule",
       [](TBaseServicesEssai& B) {
         return CreerService<TServiceEnteteCP>(B.Liste(), &B.Base(), B.NetBase())->CommeInterface();
       },
       IServiceEnteteCP::IID,
       IServiceEntete::IID,
       {"-1 objet", "absent"}},
      {"en-têtes de l'école",
       [](TBaseServicesEssai& B) {
         return CreerService<TServiceEntete>(B.Liste(), &B.Base(), B.NetBase())->CommeInterface();
       },
       IServiceEnteteCP::IID,
       IServiceEntete::IID,
       {"absent", "10 objet"}},
      {"mails types, classe commune seule",
       [](TBaseServicesEssai& B) {
         return CreerService<TServiceMailTypeCP>(B.Liste(), &B.Base(), B.NetBase())->CommeInterface();
       },
       IServiceMailTypeCP::IID,
       IServiceMailType::IID,
       {"-1 objet", "absent"}},
      {"mails types de l'école",
       [](TBaseServicesEssai& B) {
         return CreerService<TServiceMailType>(B.Liste(), &B.Base(), B.NetBase())->CommeInterface();
       },
       IServiceMailTypeCP::IID,
       IServiceMailType::IID,
       {"absent", "10 objet"}},
      {"comptes LiveEdu",
       [](TBaseServicesEssai& B) {
         return CreerService<TServiceLiveEdu>(B.Liste(), &B.Base(), B.NetBase())->CommeInterface();
       },
       IServiceLiveEdu::IID,
       IServiceLiveEdu::IID,
       {"-1 objet", "-1 objet"}},
  };
  for (const TCasInscription& c : cas) {
    TBaseServicesEssai B;
    IInterface* objet = c.Creer(B);
    EXPECT_EQ((std::vector<std::string>{Etat(B.Liste(), c.Commune, objet), Etat(B.Liste(), c.Ecole, objet)}), c.Attendu)
        << c.Nom;
  }
}

// ---- headers

class Entetes : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    TypeEnteteCP principal;
    Xi().InitialiserArticle(principal);
    principal.Libelle = u"Principal";
    principal.OrigineCreation = OCE_Pre_Principal;
    Principal = Xi().Creer(principal);
    Xi().SetNumeroEntetePrincipal(Principal);
    CreerService<TServiceEtablissementBase>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceEntete>(B.Liste(), &B.Base(), B.NetBase());
    ServiceTrv_Entete::ServiceEntete(B.Liste(), Service);
    Service->Creer(u"Courrier", Entete);
  }
  void TearDown() override { Service.reset(); }

  TXiEntete& Xi() const { return *B.Base().XiEntete(); }
  TypeEnteteCP LireEntete(uint32_t ANumero) const { return Lire(Xi(), ANumero); }
  std::string EtatEntetes() const { return TBaseServicesEssai::Etat({&Xi()}); }
  uint32_t EtablissementBase(const Chaine& ANom, TypeRangEtablissement ARang, uint32_t AEntete) {
    const uint32_t etablissement =
        CreerLigne<TypeEtablissement>(*B.Base().XiEtablissement(), [&](TypeEtablissement& E) { E.Nom = ANom; });
    const uint32_t numero =
        CreerLigne<TypeEtablissementBase>(*B.Base().XiEtablissementBase(), [&](TypeEtablissementBase& E) {
          E.Rang = ARang;
          E.NumeroEtablissement = etablissement;
          E.NumeroEnteteParDefaut = AEntete;
        });
    EXPECT_NE(numero, 0u);
    return numero;
  }
  uint32_t EnteteDe(uint32_t AEtablissementBase) const {
    return Lire(*B.Base().XiEtablissementBase(), AEtablissementBase).NumeroEnteteParDefaut;
  }

  TBaseServicesEssai B;
  IPtr<IServiceEntete> Service;
  uint32_t Principal = 0;
  uint32_t Entete = 0;
};

TEST_F(Entetes, CreationDepuisLesDefautsEtChangementsIndexes) {
  TypeEnteteCP attendu;
  Xi().InitialiserArticle(attendu);
  attendu.Libelle = u"Courrier";
  TypeEnteteCP lu = LireEntete(Entete);
  attendu.Ident = lu.Ident;
  EXPECT_EQ(TDoublesServices::Valeur(&lu, &TypeInfo_TypeEnteteCP),
            TDoublesServices::Valeur(&attendu, &TypeInfo_TypeEnteteCP));

  Service->ModifierTexte(Entete, 5, u"Ligne cinq");
  Service->ModifierPolice(Entete, 2, u"Arial");
  Service->ModifierHeight(Entete, 1, 14);
  Service->ModifierStyle(Entete, 3, 7);
  Service->ModifierCouleur(Entete, 4, -5);
  Service->ModifierAutorisationTexte(Entete, 2, false);
  lu = LireEntete(Entete);
  EXPECT_EQ(lu.Texte[4], u"Ligne cinq");
  EXPECT_EQ(lu.Police[1], u"Arial");
  EXPECT_EQ(lu.Height[0], 14);
  EXPECT_EQ(lu.Style[2], 7);
  EXPECT_EQ(lu.Couleur[3], -5);
  EXPECT_FALSE(lu.AutorisationTexte[1]);

  // Outside the range: nothing at all, not even the check of the number.
  const std::string avant = EtatEntetes();
  const uint32_t mort = 999;
  for (const uint32_t numero : {Entete, mort, 0u}) {
    EXPECT_NO_THROW(Service->ModifierPolice(numero, 3, u"Courier")) << numero;
    EXPECT_NO_THROW(Service->ModifierTexte(numero, 0, u"Zéro")) << numero;
    EXPECT_NO_THROW(Service->ModifierTexte(numero, 6, u"Six")) << numero;
    EXPECT_NO_THROW(Service->ModifierAutorisationTexte(numero, 0, false)) << numero;
    EXPECT_NO_THROW(Service->ModifierHeight(numero, 6, 1)) << numero;
    EXPECT_NO_THROW(Service->ModifierStyle(numero, 0, 1)) << numero;
    EXPECT_NO_THROW(Service->ModifierCouleur(numero, 6, 1)) << numero;
  }
  EXPECT_EQ(EtatEntetes(), avant);
  // In range, the number is checked.
  EXPECT_THROW(Service->ModifierPolice(mort, 1, u"Courier"), EExceptionArticleInexistant);
}

TEST_F(Entetes, LogoSupprimeGardeSonAffichageEtModeleGardeLIdent) {
  for (const bool afficher : {true, false}) {
    Service->ModifierLogo(Entete, TByteDynArray{1, 2, 3});
    Service->ModifierAfficherLeLogo(Entete, afficher);
    EXPECT_EQ(LireEntete(Entete).Logo, (std::vector<uint8_t>{1, 2, 3}));
    Service->SupprimerLogo(Entete);
    EXPECT_TRUE(LireEntete(Entete).Logo.empty()) << afficher;
    EXPECT_EQ(static_cast<bool>(LireEntete(Entete).AfficherLeLogo), afficher);
  }

  TypeEnteteCP modele = LireEntete(Principal);
  const uint32_t identPrincipal = modele.Ident;
  const uint32_t identEntete = LireEntete(Entete).Ident;
  modele.OrigineCreation = OCE_Utilisateur;
  modele.Libelle = u"Remplacé";
  Service->ModifierSurModele(Entete, modele);
  EXPECT_EQ(modele.Ident, identEntete);
  EXPECT_EQ(LireEntete(Entete).Ident, identEntete);
  EXPECT_EQ(LireEntete(Entete).Libelle, u"Remplacé");
  EXPECT_NE(identPrincipal, identEntete);

  // The label stays unique.
  uint32_t second = 0;
  EXPECT_ANY_THROW(Service->Creer(u"Remplacé", second));
  EXPECT_ANY_THROW(Service->ModifierLibelle(Principal, u"Remplacé"));
  EXPECT_EQ(LireEntete(Principal).Libelle, u"Principal");
}

TEST_F(Entetes, SuppressionDonneLEntetePrincipaleAuxEtablissements) {
  const uint32_t principal = EtablissementBase(u"Lycée", Et_Principal, Entete);
  const uint32_t secondaire = EtablissementBase(u"Annexe", Et_Secondaire, Entete);
  const uint32_t autre = EtablissementBase(u"Autre", Et_Secondaire, Principal);

  // The plain deletion touches no establishment: the table refuses.
  EXPECT_ANY_THROW(Service->_Supprimer(Entete));
  EXPECT_TRUE(Xi().ArticleExiste(Entete));
  EXPECT_EQ(EnteteDe(principal), Entete);

  Service->Supprimer(Entete);
  EXPECT_FALSE(Xi().ArticleExiste(Entete));
  EXPECT_EQ(EnteteDe(principal), Principal);
  EXPECT_EQ(EnteteDe(secondaire), Principal);
  EXPECT_EQ(EnteteDe(autre), Principal);

  // An unused header goes by either deletion, no establishment touched.
  uint32_t libre = 0;
  Service->Creer(u"Libre", libre);
  const std::string etablissements = TBaseServicesEssai::Etat({B.Base().XiEtablissementBase()});
  Service->_Supprimer(libre);
  EXPECT_FALSE(Xi().ArticleExiste(libre));
  EXPECT_EQ(TBaseServicesEssai::Etat({B.Base().XiEtablissementBase()}), etablissements);
}

TEST_F(Entetes, LEntetePrincipaleRefuseLaSuppression) {
  EtablissementBase(u"Lycée", Et_Principal, Principal);
  const std::string avant = B.EtatComplet();
  for (const auto& supprimer : std::vector<std::function<void()>>{[&] { Service->Supprimer(Principal); },
                                                                  [&] { Service->_Supprimer(Principal); }})
    EXPECT_EQ(VersUtf8(MessageDe(supprimer)), "Le traitement n'est pas autorisé sur un article par défaut");
  EXPECT_EQ(B.EtatComplet(), avant);
  EXPECT_THROW(Service->Supprimer(0), EExceptionArticleInexistant);

  // In an array, with the other header going on.
  const IPtr<IResultat> resultat = Service->SupprimerTableau({Principal, Entete}, OOT_ContinuerSiErreur);
  const IPtr<IResultatOperationTableau> partiel = Partiel(resultat);
  ASSERT_TRUE(partiel);
  EXPECT_TRUE(resultat->EstErreur());
  EXPECT_TRUE(Xi().ArticleExiste(Principal));
  EXPECT_FALSE(Xi().ArticleExiste(Entete));
  uint32_t troisieme = 0;
  Service->Creer(u"Troisième", troisieme);
  EXPECT_THROW(Service->_SupprimerTableau({troisieme, Principal}, OOT_AnnulerSiErreur), EResultat);
  EXPECT_FALSE(Xi().ArticleExiste(troisieme));
  EXPECT_EQ(Service->_SupprimerTableau({}, OOT_AnnulerSiErreur).get(), nullptr);
}

// ---- mail templates

class MailsTypes : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceMailType>(B.Liste(), &B.Base(), B.NetBase());
    ServiceTrv_MailType::ServiceMailType(B.Liste(), Service);
  }
  void TearDown() override { Service.reset(); }
  TXiMailType& Xi() const { return *B.Base().XiMailType(); }
  TypeMailTypeCP LireMail(uint32_t ANumero) const { return Lire(Xi(), ANumero); }
  static uint8_t Octet(const TypeProduitsMessage& AProduits) { return AProduits.FOctets[0]; }

  TBaseServicesEssai B;
  IPtr<IServiceMailType> Service;
};

TEST_F(MailsTypes, CreerEtModifierMarquentLeProduitBaseScolaire) {
  uint32_t numero = 0;
  EXPECT_EQ(Service
                ->Creer(OCMT_Utilisateur, CMM_FicheConseils, u"Convocation", u"Conseil", u"Bonjour",
                        TypeOptionsVisibiliteMessage{OVM_Client, OVM_HTTP}, numero)
                .get(),
            nullptr);
  TypeMailTypeCP lu = LireMail(numero);
  EXPECT_EQ(lu._OrigineCreation, 0);
  EXPECT_EQ(lu._Categorie, 2);
  EXPECT_EQ(lu.Libelle, u"Convocation");
  EXPECT_EQ(lu.Objet, u"Conseil");
  EXPECT_EQ(lu.Texte, u"Bonjour");
  EXPECT_EQ(Octet(lu.ProduitsUtilisateurs), 2);
  EXPECT_EQ(lu._OptionsVisibilite, 0x0Au);

  // A template the main server made for other products comes back to the
  // school base product alone.
  LignesEssai::Changer(Xi(), numero, [](TypeMailTypeCP& M) { M.ProduitsUtilisateurs.FOctets[0] = 0x1C; });
  EXPECT_EQ(Service
                ->Modifier(numero, OCMT_Utilisateur, CMM_Divers, u"Relance", u"Objet", u"Texte",
                           TypeOptionsVisibiliteMessage{OVM_VS})
                .get(),
            nullptr);
  lu = LireMail(numero);
  EXPECT_EQ(Octet(lu.ProduitsUtilisateurs), 2);
  EXPECT_EQ(lu._Categorie, 3);
  EXPECT_EQ(lu.Libelle, u"Relance");
  EXPECT_EQ(lu._OptionsVisibilite, 0x20u);

  EXPECT_EQ(Service->ModifierLibelle(numero, u"Rappel").get(), nullptr);
  EXPECT_EQ(Service->ModifierObjet(numero, u"Sujet").get(), nullptr);
  EXPECT_EQ(Service->ModifierTexte(numero, u"Corps").get(), nullptr);
  lu = LireMail(numero);
  EXPECT_EQ(lu.Libelle + u"/" + lu.Objet + u"/" + lu.Texte, u"Rappel/Sujet/Corps");
  EXPECT_EQ(Octet(lu.ProduitsUtilisateurs), 2);
}

TEST_F(MailsTypes, EnumerationHorsTypeEtModeleNommeRefuses) {
  uint32_t numero = 0;
  Service->Creer(OCMT_Utilisateur, CMM_FicheCours, u"Cours", u"", u"", {}, numero);
  const std::string avant = TBaseServicesEssai::Etat({&Xi()});
  uint32_t autre = 0;
  EXPECT_THROW(Service->Creer(OCMT_Utilisateur, static_cast<TypeCategorieModeleMail>(4), u"Hors", u"", u"", {}, autre),
               ERangeError);
  EXPECT_THROW(Service->Creer(static_cast<TypeOrigineCreationMailType>(1), CMM_Divers, u"Hors", u"", u"", {}, autre),
               ERangeError);
  EXPECT_THROW(
      Service->Modifier(numero, OCMT_Utilisateur, static_cast<TypeCategorieModeleMail>(9), u"Hors", u"", u"", {}),
      ERangeError);
  EXPECT_EQ(TBaseServicesEssai::Etat({&Xi()}), avant);
  EXPECT_THROW(Service->ModifierLibelle(999, u"X"), EExceptionArticleInexistant);

  {
    TXiClientServeur<TypeRenvoiMailTypeEssai> renvois;
    renvois.DeclarerReference(u"NumeroMailType", &Xi(), false);
    TypeRenvoiMailTypeEssai renvoi{0, numero};
    const uint32_t ligne = renvois.Creer(renvoi);
    EXPECT_THROW(Service->Supprimer(numero), EExceptionReferencementArticleSurSuppression);
    EXPECT_TRUE(Xi().ArticleExiste(numero));
    renvois.Supprimer(ligne);
  }
  EXPECT_EQ(Service->Supprimer(numero).get(), nullptr);
  EXPECT_FALSE(Xi().ArticleExiste(numero));
  EXPECT_THROW(Service->Supprimer(numero), EExceptionArticleInexistant);
}

// ---- LiveEdu account records

class EnregistrementsLiveEdu : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceLiveEdu>(B.Liste(), &B.Base(), B.NetBase());
    ServiceCP_LiveEdu::ServiceLiveEdu(B.Liste(), Service);
  }
  void TearDown() override { Service.reset(); }
  TXiLiveEdu& Xi() const { return *B.Base().XiLiveEdu(); }
  TypeLiveEdu LireCompte(uint32_t ANumero) const { return Lire(Xi(), ANumero); }

  TBaseServicesEssai B;
  IPtr<IServiceLiveEdu> Service;
};

TEST_F(EnregistrementsLiveEdu, MotDePasseMajusculeEtBrouille) {
  uint32_t numero = 0;
  Service->Creer(u"eleve@exemple.fr", u"secret", numero);
  TypeLiveEdu lu = LireCompte(numero);
  EXPECT_EQ(lu.Email, u"eleve@exemple.fr");
  EXPECT_EQ(lu.Etat, ELE_DemandeCreation);
  EXPECT_TRUE(lu.Synchronise);
  EXPECT_EQ(lu.MotDePasse.GetMotDePasse(), u"SECRET");
  const std::string octets(reinterpret_cast<const char*>(lu.MotDePasse.FValeurCryptee),
                           sizeof(lu.MotDePasse.FValeurCryptee));
  EXPECT_EQ(octets.find("SECRET"), std::string::npos);
  EXPECT_EQ(octets.find("secret"), std::string::npos);

  EXPECT_EQ(Service->ModifierMotDePasse(numero, u"autre").get(), nullptr);
  EXPECT_EQ(LireCompte(numero).MotDePasse.GetMotDePasse(), u"AUTRE");
  EXPECT_EQ(LireCompte(numero).Etat, ELE_DemandeCreation);
}

TEST_F(EnregistrementsLiveEdu, RapportsDeCreationEtChangementDAdresse) {
  uint32_t numero = 0;
  Service->Creer(u"prof@exemple.fr", u"mdp", numero);
  EXPECT_EQ(Service->ModifierSurSuccesCreation(numero, u"{GUID-1}").get(), nullptr);
  EXPECT_EQ(LireCompte(numero).Etat, ELE_Normal);
  EXPECT_EQ(Service->ModifierSurEchecCreation(numero, u"Adresse refusée").get(), nullptr);
  TypeLiveEdu lu = LireCompte(numero);
  EXPECT_EQ(lu.Etat, ELE_EchecCreation);
  EXPECT_EQ(lu.Details, u"Adresse refusée");
  EXPECT_EQ(lu.Guid, u"{GUID-1}");
  EXPECT_EQ(lu.Email, u"prof@exemple.fr");

  // The address changes, the failed state stays.
  EXPECT_EQ(Service->ModifierEmail(numero, u"prof2@exemple.fr").get(), nullptr);
  lu = LireCompte(numero);
  EXPECT_EQ(lu.Email, u"prof2@exemple.fr");
  EXPECT_EQ(lu.Etat, ELE_EchecCreation);

  // A success keeps the details of the failure.
  Service->ModifierSurSuccesCreation(numero, u"{GUID-2}");
  lu = LireCompte(numero);
  EXPECT_EQ(lu.Etat, ELE_Normal);
  EXPECT_EQ(lu.Guid, u"{GUID-2}");
  EXPECT_EQ(lu.Details, u"Adresse refusée");
  EXPECT_EQ(lu.Email, u"prof2@exemple.fr");

  const std::string avant = TBaseServicesEssai::Etat({&Xi()});
  for (const uint32_t mort : {0u, 999u}) {
    EXPECT_THROW(Service->ModifierSurSuccesCreation(mort, u"G"), EExceptionArticleInexistant);
    EXPECT_THROW(Service->ModifierEmail(mort, u"x@y"), EExceptionArticleInexistant);
  }
  EXPECT_EQ(TBaseServicesEssai::Etat({&Xi()}), avant);
}

// The traces the program writes, active at every level while the calls
// run, then read back; the journal events kept in memory.
class TTemoinsEssai {
 public:
  TTemoinsEssai() {
    for (const char16_t* nom : {u"DebugME", cNomTraceReseau}) {
      TTraceSimple* trace = TTraceSimple::Trouver(nom);
      if (trace == nullptr) {
        const std::string fichier = ::testing::TempDir() + "liveedu_" + VersUtf8(Chaine(nom)) + ".log";
        FPropres.push_back(std::make_unique<TTraceSimple>(nom, false, 9, false, DepuisUtf8(fichier)));
        trace = FPropres.back().get();
      }
      trace->Effacer();
      trace->Activer(9);
      FTraces.push_back(trace);
    }
  }
  // Everything the traces and the journal hold; the traces inactive and
  // emptied.
  std::string Lire() {
    std::string texte;
    for (TTraceSimple* trace : FTraces) {
      trace->Desactiver();
      std::ifstream lecture(VersUtf8(trace->GetNomFichier()));
      texte += std::string((std::istreambuf_iterator<char>(lecture)), std::istreambuf_iterator<char>());
      trace->Effacer();
    }
    for (const TEvenementEssai& e : FJournaux.Evenements())
      texte += VersUtf8(e.Categorie + u" " + e.Description + u" " + e.Detail) + "\n";
    return texte;
  }

 private:
  std::vector<std::unique_ptr<TTraceSimple>> FPropres;
  std::vector<TTraceSimple*> FTraces;
  TJournauxEvenementsRemplaces FJournaux;
};

TEST_F(EnregistrementsLiveEdu, AucunMotDePasseDansLesMessagesTracesEtJournaux) {
  uint32_t numero = 0;
  Service->Creer(u"perso@exemple.fr", u"Initial-7", numero);
  const std::string secret = "Qz81-Secret";
  std::string textes;
  {
    TTemoinsEssai temoins;
    for (const uint32_t mort : {0u, 999u})
      textes += VersUtf8(MessageDe([&] { Service->ModifierMotDePasse(mort, DepuisUtf8(secret)); })) + "\n";
    // A call that goes through, traced as the others.
    EXPECT_EQ(Service->ModifierMotDePasse(numero, DepuisUtf8(secret)).get(), nullptr);
    textes += temoins.Lire();
  }
  EXPECT_EQ(LireCompte(numero).MotDePasse.GetMotDePasse(), u"QZ81-SECRET");
  EXPECT_FALSE(textes.empty());
  for (const std::string& forme : {secret, std::string("QZ81-SECRET")})
    EXPECT_EQ(textes.find(forme), std::string::npos) << textes;
}

}  // namespace ServicesEntetesMailsLiveEduTest
