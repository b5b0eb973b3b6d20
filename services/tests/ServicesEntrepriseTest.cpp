// The companies' service on a small school base, with the real contact
// records' service and recording doubles for the services not built here
// (deleting or creating the rows they are asked to, as the real ones
// would): the creations and the replacement, the contact fields and the
// record the first one creates, the checks of every setter, the references
// that must be live, the trades, the head office, and the deletion's
// cascade in its order with its rollback.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ResultatOperationTableau.h"
#include "link/ProxyServiceInvocable.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Coordonnees.h"
#include "services/interfaces/ServiceTrv_Entreprise.h"
#include "services/interfaces/ServiceTrv_LettreEnvoyee.h"
#include "services/interfaces/ServiceTrv_MaitreDeStage.h"
#include "services/interfaces/ServiceTrv_OffreDeStage.h"
#include "services/interfaces/ServiceTrv_RelationEntrepriseMetier.h"
#include "services/interfaces/ServiceTrv_SMSEnvoye.h"
#include "services/interfaces/ServiceTrv_SiegeSocial.h"
#include "services/interfaces/ServiceTrv_Stage.h"
#include "services/internships/ImplServiceTrv_Entreprise.h"
#include "services/people/ImplServiceTrv_Coordonnees.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/people/TableTrv_CompagnieAssurance.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/structure/TableTrv_Pays.h"
#include "tables/structure/TableTrv_Ville.h"
#include "tables/internships/TableTrv_DomaineProfessionnel.h"
#include "tables/internships/TableTrv_Entreprise.h"
#include "tables/internships/TableTrv_FonctionEntreprise.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"
#include "tables/internships/TableTrv_Metier.h"
#include "tables/internships/TableTrv_OffreDeStage.h"
#include "tables/internships/TableTrv_RelationEntrepriseMetier.h"
#include "tables/internships/TableTrv_SiegeSocial.h"
#include "tables/internships/TableTrv_Stage.h"

namespace ServicesEntrepriseTest {

using DoublesServicesEssai::Methode;
using DoublesServicesEssai::Tableau;
using LignesEssai::Changer;
using LignesEssai::CreerLigne;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;
using V = std::vector<std::string>;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

constexpr uint32_t cAbsente = 9999;

class Entreprises : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    TBaseXiTrv& base = Base();
    // The deletions of the offers, internships and masters remove their
    // rows; the trade links are deleted and created in their table.
    const auto supprimerTableau = [](const TDescriptionService& ADescription, TXiClientServeur_* ATable) {
      return [&ADescription, ATable](int32_t ASlot, void* const* A) {
        if (!Methode(ADescription, ASlot, u"SupprimerTableau")) return;
        for (const uint32_t n : Tableau(A, 1)) ASSERT_TRUE(ATable->Supprimer(n));
      };
    };
    D.Simuler(DescriptionServiceOffreDeStage, supprimerTableau(DescriptionServiceOffreDeStage, base.XiOffreDeStage()));
    D.Simuler(DescriptionServiceStage, supprimerTableau(DescriptionServiceStage, base.XiStage()));
    D.Simuler(DescriptionServiceMaitreDeStage,
              supprimerTableau(DescriptionServiceMaitreDeStage, base.XiMaitreDeStage()));
    TXiRelationEntrepriseMetier* liens = base.XiRelationEntrepriseMetier();
    D.Simuler(DescriptionServiceRelationEntrepriseMetier, [liens](int32_t ASlot, void* const* A) {
      if (Methode(DescriptionServiceRelationEntrepriseMetier, ASlot, u"SupprimerTableau")) {
        for (const uint32_t n : Tableau(A, 1)) ASSERT_TRUE(liens->Supprimer(n));
      } else if (Methode(DescriptionServiceRelationEntrepriseMetier, ASlot, u"Creer")) {
        ArgumentService<uint32_t>(A, 2) =
            CreerLigne<TypeRelationEntrepriseMetier>(*liens, [&](TypeRelationEntrepriseMetier& R) {
              R.NumeroEntreprise = ArgumentService<uint32_t>(A, 0);
              R.NumeroMetier = ArgumentService<uint32_t>(A, 1);
            });
      }
    });
    D.Simuler(DescriptionServiceSiegeSocial);
    D.Simuler(DescriptionServiceLettreEnvoyee);
    D.Simuler(DescriptionServiceSMSEnvoye);
    CreerService<TServiceCoordonnees>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceEntreprise>(B.Liste(), &B.Base(), B.NetBase());
    Service = ServicesInvocables::Service<IServiceEntreprise>(B.Liste());
  }
  void TearDown() override { Service.reset(); }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiEntreprise& Xi() const { return *Base().XiEntreprise(); }
  TXiCoordonnees& Coordonnees() const { return *Base().XiCoordonnees(); }

  uint32_t Entreprise(const Chaine& ARaisonSociale) {
    const uint32_t n = CreerLigne<TypeEntreprise>(Xi(), [&](TypeEntreprise& E) { E.RaisonSociale = ARaisonSociale; });
    EXPECT_NE(n, 0u);
    return n;
  }
  uint32_t Ville(const Chaine& ALibelle) {
    return CreerLigne<TypeVille>(*Base().XiVille(), [&](TypeVille& V) { V.Libelle = ALibelle; });
  }
  // A record printed as the doubles print values.
  static std::string Texte(const TypeCoordonnees& ACoordonnees) {
    return TDoublesServices::Valeur(&ACoordonnees, &TypeInfo_TypeCoordonnees);
  }
  static std::string Texte(const TypeEntreprise& AEntreprise) {
    return TDoublesServices::Valeur(&AEntreprise, &TypeInfo_TypeEntreprise);
  }
  std::string Etat() const {
    TBaseXiTrv& base = Base();
    return TBaseServicesEssai::Etat({&Xi(), &Coordonnees(), base.XiOffreDeStage(), base.XiStage(),
                                     base.XiMaitreDeStage(), base.XiRelationEntrepriseMetier(), base.XiSiegeSocial()});
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceEntreprise> Service;
};

TEST_F(Entreprises, CreationsEtRemplacement) {
  uint32_t creee = 0;
  Service->Creer(u"Boulangerie Martin", creee);
  TypeEntreprise attendue;
  Xi().InitialiserArticle(attendue);
  attendue.RaisonSociale = u"Boulangerie Martin";
  TypeEntreprise stockee = Lire(Xi(), creee);
  attendue.Ident = stockee.Ident;
  EXPECT_EQ(Texte(stockee), Texte(attendue));
  EXPECT_TRUE(stockee.EstExtrait);

  TypeEntreprise modele{};
  modele.RaisonSociale = u"Garage Petit";
  modele.NoSIRET = u"12345678900011";
  modele.Hebergement = true;
  uint32_t seconde = 0;
  Service->CreerSurModele(modele, seconde);
  EXPECT_EQ(Lire(Xi(), seconde).NoSIRET, u"12345678900011");
  EXPECT_FALSE(Lire(Xi(), seconde).EstExtrait);

  // The replacement keeps the stored Ident, which the caller's record
  // receives.
  TypeEntreprise remplacement{};
  remplacement.RaisonSociale = u"Garage Petit et fils";
  Service->Modifier(seconde, remplacement);
  EXPECT_EQ(remplacement.Ident, Lire(Xi(), seconde).Ident);
  EXPECT_EQ(Lire(Xi(), seconde).RaisonSociale, u"Garage Petit et fils");
  EXPECT_EQ(Lire(Xi(), seconde).NoSIRET, u"");
  const std::string avant = Etat();
  EXPECT_THROW(Service->Modifier(cAbsente, remplacement), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
  EXPECT_TRUE(D.Journal().empty());
}

// Each contact setter: on a company without contact record, a record of the
// contact table's defaults holding the one value, linked to the company; on
// a company with one, that record changed in place.
TEST_F(Entreprises, ChampsDeCoordonnees) {
  const uint32_t ville = Ville(u"Rennes");
  const uint32_t pays = CreerLigne<TypePays>(*Base().XiPays(), [](TypePays& P) { P.Nom = u"Belgique"; });
  ASSERT_NE(ville, 0u);
  ASSERT_NE(pays, 0u);
  struct Cas {
    const char* Nom;
    std::function<void(IServiceEntreprise&, uint32_t)> Appel;
    std::function<void(TypeCoordonnees&)> Valeur;
  };
  const TypeTelephonePortable mobile{u"+32", u"0470123456"};
  const Cas cas[] = {
      {"Adresse1", [](IServiceEntreprise& S, uint32_t E) { S.ModifierAdresse1(E, u"1 rue Haute"); },
       [](TypeCoordonnees& C) { C.Adresse1 = u"1 rue Haute"; }},
      {"Adresse2", [](IServiceEntreprise& S, uint32_t E) { S.ModifierAdresse2(E, u"Bâtiment B"); },
       [](TypeCoordonnees& C) { C.Adresse2 = u"Bâtiment B"; }},
      {"Adresse3", [](IServiceEntreprise& S, uint32_t E) { S.ModifierAdresse3(E, u"ZA Nord"); },
       [](TypeCoordonnees& C) { C.Adresse3 = u"ZA Nord"; }},
      {"Adresse4", [](IServiceEntreprise& S, uint32_t E) { S.ModifierAdresse4(E, u"BP 12"); },
       [](TypeCoordonnees& C) { C.Adresse4 = u"BP 12"; }},
      {"CodePostal", [](IServiceEntreprise& S, uint32_t E) { S.ModifierCodePostal(E, u"35000"); },
       [](TypeCoordonnees& C) { C.CodePostal = u"35000"; }},
      {"Ville", [ville](IServiceEntreprise& S, uint32_t E) { S.ModifierVille(E, ville); },
       [ville](TypeCoordonnees& C) { C.NumeroVille = ville; }},
      {"Pays", [pays](IServiceEntreprise& S, uint32_t E) { S.ModifierPays(E, pays); },
       [pays](TypeCoordonnees& C) { C.NumeroPays = pays; }},
      {"TelFixe", [](IServiceEntreprise& S, uint32_t E) { S.ModifierTelFixe(E, u"0299000000"); },
       [](TypeCoordonnees& C) { C.TelephoneFixe = u"0299000000"; }},
      {"TelMobile", [&](IServiceEntreprise& S, uint32_t E) { S.ModifierTelMobile(E, mobile); },
       [&](TypeCoordonnees& C) { C.TelephonePortable = mobile; }},
      // A company's fax is its record's other telephone.
      {"Fax", [](IServiceEntreprise& S, uint32_t E) { S.ModifierFax(E, u"0299000001"); },
       [](TypeCoordonnees& C) { C.AutreTelephone = u"0299000001"; }},
  };
  for (const Cas& c : cas) {
    const uint32_t sans = Entreprise(Chaine(u"Sans ") + DepuisUtf8(c.Nom));
    c.Appel(*Service, sans);
    const uint32_t creee = Lire(Xi(), sans).NumeroCoordonnees;
    ASSERT_TRUE(Coordonnees().ArticleExiste(creee)) << c.Nom;
    TypeCoordonnees attendue;
    Coordonnees().InitialiserArticle(attendue);
    c.Valeur(attendue);
    attendue.Ident = Lire(Coordonnees(), creee).Ident;
    EXPECT_EQ(Texte(Lire(Coordonnees(), creee)), Texte(attendue)) << c.Nom;

    // A second contact change (the first address line) goes to that
    // record.
    c.Appel(*Service, sans);
    Service->ModifierAdresse1(sans, u"2 rue Basse");
    EXPECT_EQ(Lire(Xi(), sans).NumeroCoordonnees, creee) << c.Nom;
    attendue.Adresse1 = u"2 rue Basse";
    EXPECT_EQ(Texte(Lire(Coordonnees(), creee)), Texte(attendue)) << c.Nom;

    // An existing record of other values: changed in place, nothing else.
    const uint32_t avec = Entreprise(Chaine(u"Avec ") + DepuisUtf8(c.Nom));
    const uint32_t fiche = CreerLigne<TypeCoordonnees>(Coordonnees(), [](TypeCoordonnees& C) {
      C.Adresse2 = u"ancienne";
      C.SiteInternet = u"www.exemple.fr";
    });
    Changer<TypeEntreprise>(Xi(), avec, [&](TypeEntreprise& E) { E.NumeroCoordonnees = fiche; });
    TypeCoordonnees changee = Lire(Coordonnees(), fiche);
    c.Valeur(changee);
    c.Appel(*Service, avec);
    EXPECT_EQ(Lire(Xi(), avec).NumeroCoordonnees, fiche) << c.Nom;
    EXPECT_EQ(Texte(Lire(Coordonnees(), fiche)), Texte(changee)) << c.Nom;

    // A missing company raises, the mobile number's setter included, and
    // nothing is created.
    const std::string avant = Etat();
    EXPECT_THROW(c.Appel(*Service, cAbsente), EExceptionArticleInexistant) << c.Nom;
    EXPECT_THROW(c.Appel(*Service, 0), EExceptionArticleInexistant) << c.Nom;
    EXPECT_EQ(Etat(), avant) << c.Nom;
  }
  EXPECT_TRUE(D.Journal().empty());
}

TEST_F(Entreprises, EMailAvecLaPermissionParDefaut) {
  // A new record holds the address alone.
  const uint32_t sans = Entreprise(u"Sans");
  Service->ModifierEMail(sans, u"contact@exemple.fr");
  TypeCoordonnees attendue;
  Coordonnees().InitialiserArticle(attendue);
  attendue.Email = u"contact@exemple.fr";
  const TypeCoordonnees creee = Lire(Coordonnees(), Lire(Xi(), sans).NumeroCoordonnees);
  attendue.Ident = creee.Ident;
  EXPECT_EQ(Texte(creee), Texte(attendue));

  // On an existing record the permission follows the address: granted with
  // a first address, withdrawn with none.
  const uint32_t avec = Entreprise(u"Avec");
  const uint32_t fiche = CreerLigne<TypeCoordonnees>(Coordonnees(), [](TypeCoordonnees&) {});
  Changer<TypeEntreprise>(Xi(), avec, [&](TypeEntreprise& E) { E.NumeroCoordonnees = fiche; });
  ASSERT_FALSE(Lire(Coordonnees(), fiche).EmailAutorise);
  Service->ModifierEMail(avec, u"rh@exemple.fr");
  EXPECT_EQ(Lire(Coordonnees(), fiche).Email, u"rh@exemple.fr");
  EXPECT_TRUE(Lire(Coordonnees(), fiche).EmailAutorise);
  Service->ModifierEMail(avec, u"");
  EXPECT_FALSE(Lire(Coordonnees(), fiche).EmailAutorise);
  EXPECT_THROW(Service->ModifierEMail(cAbsente, u"x@exemple.fr"), EExceptionArticleInexistant);
}

TEST_F(Entreprises, UnRefusDuContactNeLaisseRien) {
  const uint32_t entreprise = Entreprise(u"Sans");
  const std::string avant = Etat();
  // The town does not exist: the new record is refused, the company keeps
  // no record.
  EXPECT_THROW(Service->ModifierVille(entreprise, cAbsente), EExceptionReferencementInvalide);
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(Lire(Xi(), entreprise).NumeroCoordonnees, 0u);

  // A contact service that creates the record but answers a number the
  // company may not hold: the company's write is refused, and the record
  // created on the way goes with the rest.
  TXiCoordonnees* table = &Coordonnees();
  D.Simuler(DescriptionServiceCoordonnees, [table](int32_t ASlot, void* const* A) {
    if (!Methode(DescriptionServiceCoordonnees, ASlot, u"CreerSurModele")) return;
    ASSERT_NE(table->Creer(ArgumentService<TypeCoordonnees>(A, 0)), 0u);
    ArgumentService<uint32_t>(A, 1) = cAbsente;
  });
  EXPECT_THROW(Service->ModifierCodePostal(entreprise, u"35000"), EExceptionReferencementInvalide);
  EXPECT_EQ(D.Journal().size(), 1u);
  EXPECT_EQ(Etat(), avant);
}

// The company's own text fields: set, and refused on a missing company
// (the checked ones and the others alike).
TEST_F(Entreprises, ChampsDeLEntreprise) {
  struct Cas {
    const char* Nom;
    std::function<void(IServiceEntreprise&, uint32_t, const Chaine&)> Appel;
    Chaine TypeEntreprise::*Champ;
  };
  const Cas cas[] = {
      {"NomResponsable", [](IServiceEntreprise& S, uint32_t E, const Chaine& T) { S.ModifierNomResponsable(E, T); },
       &TypeEntreprise::NomResponsable},
      {"PrenomResponsable",
       [](IServiceEntreprise& S, uint32_t E, const Chaine& T) { S.ModifierPrenomResponsable(E, T); },
       &TypeEntreprise::PrenomResponsable},
      {"TelFixeResponsable",
       [](IServiceEntreprise& S, uint32_t E, const Chaine& T) { S.ModifierTelFixeResponsable(E, T); },
       &TypeEntreprise::TelephoneFixeResponsable},
      {"FaxResponsable", [](IServiceEntreprise& S, uint32_t E, const Chaine& T) { S.ModifierFaxResponsable(E, T); },
       &TypeEntreprise::FaxResponsable},
      {"RaisonSociale", [](IServiceEntreprise& S, uint32_t E, const Chaine& T) { S.ModifierRaisonSociale(E, T); },
       &TypeEntreprise::RaisonSociale},
      {"EmailResponsable", [](IServiceEntreprise& S, uint32_t E, const Chaine& T) { S.ModifierEmailResponsable(E, T); },
       &TypeEntreprise::EmailResponsable},
      {"NoSIRET", [](IServiceEntreprise& S, uint32_t E, const Chaine& T) { S.ModifierNoSIRET(E, T); },
       &TypeEntreprise::NoSIRET},
      {"NoAPE", [](IServiceEntreprise& S, uint32_t E, const Chaine& T) { S.ModifierNoAPE(E, T); },
       &TypeEntreprise::NoAPE},
      {"NoURSSAF", [](IServiceEntreprise& S, uint32_t E, const Chaine& T) { S.ModifierNoURSSAF(E, T); },
       &TypeEntreprise::NoURSSAF},
      {"PoliceAssurance", [](IServiceEntreprise& S, uint32_t E, const Chaine& T) { S.ModifierPoliceAssurance(E, T); },
       &TypeEntreprise::PoliceAssurance},
      {"Commentaire", [](IServiceEntreprise& S, uint32_t E, const Chaine& T) { S.ModifierCommentaire(E, T); },
       &TypeEntreprise::Commentaire},
  };
  const uint32_t entreprise = Entreprise(u"Scierie");
  for (const Cas& c : cas) {
    const Chaine valeur = Chaine(u"valeur ") + DepuisUtf8(c.Nom);
    TypeEntreprise attendue = Lire(Xi(), entreprise);
    attendue.*c.Champ = valeur;
    c.Appel(*Service, entreprise, valeur);
    EXPECT_EQ(Texte(Lire(Xi(), entreprise)), Texte(attendue)) << c.Nom;
    const std::string avant = Etat();
    EXPECT_THROW(c.Appel(*Service, cAbsente, valeur), EExceptionArticleInexistant) << c.Nom;
    EXPECT_THROW(c.Appel(*Service, 0, valeur), EExceptionArticleInexistant) << c.Nom;
    EXPECT_EQ(Etat(), avant) << c.Nom;
  }
  EXPECT_TRUE(D.Journal().empty());
}

TEST_F(Entreprises, HebergementEtMobileDuResponsable) {
  const uint32_t entreprise = Entreprise(u"Hôtel");
  Changer<TypeEntreprise>(Xi(), entreprise, [](TypeEntreprise& E) {
    E.TelephoneMobileResponsable = {u"+33", u"0600000000"};
  });
  // Only the number changes; the prefix stays.
  Service->ModifierTelephoneMobileResponsable(entreprise, u"0611111111");
  EXPECT_EQ(Lire(Xi(), entreprise).TelephoneMobileResponsable.Indicatif, u"+33");
  EXPECT_EQ(Lire(Xi(), entreprise).TelephoneMobileResponsable.Numero, u"0611111111");
  // The mobile of the person in charge is the company's, not the record's.
  EXPECT_EQ(Lire(Xi(), entreprise).NumeroCoordonnees, 0u);

  Service->ModifierHebergement(entreprise, true);
  EXPECT_TRUE(Lire(Xi(), entreprise).Hebergement);
  Service->InverserHebergement(entreprise);
  EXPECT_FALSE(Lire(Xi(), entreprise).Hebergement);
  Service->InverserHebergement(entreprise);
  EXPECT_TRUE(Lire(Xi(), entreprise).Hebergement);

  const std::string avant = Etat();
  EXPECT_THROW(Service->InverserHebergement(cAbsente), EExceptionArticleInexistant);
  EXPECT_THROW(Service->ModifierHebergement(cAbsente, false), EExceptionArticleInexistant);
  EXPECT_THROW(Service->ModifierTelephoneMobileResponsable(cAbsente, u"06"), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
}

// A domain, title, function or head office must be live, or 0.
TEST_F(Entreprises, ReferencesVivantesOuZero) {
  TBaseXiTrv& base = Base();
  struct Cas {
    const char* Nom;
    std::function<void(IServiceEntreprise&, uint32_t, uint32_t)> Appel;
    uint32_t TypeEntreprise::*Champ;
    uint32_t Vivante;
  };
  const Cas cas[] = {
      {"DomaineProfessionnel",
       [](IServiceEntreprise& S, uint32_t E, uint32_t R) { S.ModifierDomaineProfessionnel(E, R); },
       &TypeEntreprise::NumeroDomaineProfessionnel,
       CreerLigne<TypeDomaineProfessionnel>(*base.XiDomaineProfessionnel(),
                                            [](TypeDomaineProfessionnel& D) { D.Libelle = u"Commerce"; })},
      {"CiviliteResponsable",
       [](IServiceEntreprise& S, uint32_t E, uint32_t R) { S.ModifierCiviliteResponsable(E, R); },
       &TypeEntreprise::NumeroCiviliteResponsable,
       CreerLigne<TypeCivilite>(*base.XiCivilite(), [](TypeCivilite& C) { C.Nom = u"Mme"; })},
      {"FonctionResponsable",
       [](IServiceEntreprise& S, uint32_t E, uint32_t R) { S.ModifierFonctionResponsable(E, R); },
       &TypeEntreprise::NumeroFonctionResponsable,
       CreerLigne<TypeFonctionEntreprise>(*base.XiFonctionEntreprise(),
                                          [](TypeFonctionEntreprise& F) { F.Nom = u"Gérant"; })},
      {"SiegeSocial", [](IServiceEntreprise& S, uint32_t E, uint32_t R) { S.ModifierSiegeSocial(E, R); },
       &TypeEntreprise::NumeroSiegeSocial,
       CreerLigne<TypeSiegeSocial>(*base.XiSiegeSocial(), [](TypeSiegeSocial& S) { S.Nom = u"Siège"; })},
  };
  const uint32_t entreprise = Entreprise(u"Épicerie");
  for (const Cas& c : cas) {
    ASSERT_NE(c.Vivante, 0u) << c.Nom;
    c.Appel(*Service, entreprise, c.Vivante);
    EXPECT_EQ(Lire(Xi(), entreprise).*c.Champ, c.Vivante) << c.Nom;
    const std::string avant = Etat();
    EXPECT_THROW(c.Appel(*Service, entreprise, cAbsente), EExceptionArticleInexistant) << c.Nom;
    EXPECT_THROW(c.Appel(*Service, cAbsente, c.Vivante), EExceptionArticleInexistant) << c.Nom;
    EXPECT_EQ(Etat(), avant) << c.Nom;
    c.Appel(*Service, entreprise, 0);
    EXPECT_EQ(Lire(Xi(), entreprise).*c.Champ, 0u) << c.Nom;
  }
}

// Any number reaches the write, where the table's reference decides.
TEST_F(Entreprises, CompagnieAssuranceJugeeParLaTable) {
  const uint32_t assureur = CreerLigne<TypeCompagnieAssurance>(*Base().XiCompagnieAssurance(),
                                                               [](TypeCompagnieAssurance& C) { C.Nom = u"Mutuelle"; });
  const uint32_t entreprise = Entreprise(u"Ferme");
  Service->ModifierCompagnieAssurance(entreprise, assureur);
  EXPECT_EQ(Lire(Xi(), entreprise).NumeroCompagnieAssurance, assureur);
  const std::string avant = Etat();
  EXPECT_THROW(Service->ModifierCompagnieAssurance(entreprise, cAbsente), EExceptionReferencementInvalide);
  EXPECT_THROW(Service->ModifierCompagnieAssurance(cAbsente, assureur), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
  Service->ModifierCompagnieAssurance(entreprise, 0);
  EXPECT_EQ(Lire(Xi(), entreprise).NumeroCompagnieAssurance, 0u);
}

TEST_F(Entreprises, MetiersRemplacesParLaListe) {
  TXiMetier& metiers = *Base().XiMetier();
  std::vector<uint32_t> m;
  for (const char16_t* libelle : {u"m1", u"m2", u"m3", u"m4", u"m5"})
    m.push_back(CreerLigne<TypeMetier>(metiers, [&](TypeMetier& M) { M.Libelle = libelle; }));
  const uint32_t entreprise = Entreprise(u"Atelier");
  const uint32_t autre = Entreprise(u"Autre");
  TXiRelationEntrepriseMetier& liens = *Base().XiRelationEntrepriseMetier();
  const auto lien = [&](uint32_t AEntreprise, uint32_t AMetier) {
    return CreerLigne<TypeRelationEntrepriseMetier>(liens, [&](TypeRelationEntrepriseMetier& R) {
      R.NumeroEntreprise = AEntreprise;
      R.NumeroMetier = AMetier;
    });
  };
  const uint32_t l1 = lien(entreprise, m[0]);
  const uint32_t l3 = lien(entreprise, m[2]);
  const uint32_t l4 = lien(autre, m[3]);

  // Trades 3, 0 and 5: the old links deleted together, one link per trade
  // but the 0.
  Service->ModifierMetiers(entreprise, {m[2], 0, m[4]});
  EXPECT_EQ(D.Journal(), (V{"IServiceRelationEntrepriseMetier.SupprimerTableau([" + N(l1) + "," + N(l3) + "],0)",
                            "IServiceRelationEntrepriseMetier.Creer(" + N(entreprise) + "," + N(m[2]) + ")",
                            "IServiceRelationEntrepriseMetier.Creer(" + N(entreprise) + "," + N(m[4]) + ")"}));
  TCardinalDynArray restants;
  liens.NumerosRelationsDEntreprise(entreprise, restants);
  std::vector<uint32_t> metiersLies;
  for (const uint32_t r : restants) metiersLies.push_back(Lire(liens, r).NumeroMetier);
  EXPECT_EQ(metiersLies, (std::vector<uint32_t>{m[2], m[4]}));
  EXPECT_TRUE(liens.ArticleExiste(l4));

  // A refused link undoes the whole change.
  const std::string avant = Etat();
  D.EchouerAuAppel(D.NombreAppels() + 3, [] { throw Exception(u"refusé"); });
  EXPECT_EQ(MessageDe([&] { Service->ModifierMetiers(entreprise, {m[0], m[1]}); }), u"refusé");
  EXPECT_EQ(Etat(), avant);
  D.EchouerAuAppel(0, {});
  const std::string rejete = Etat();
  EXPECT_THROW(Service->ModifierMetiers(cAbsente, {m[0]}), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), rejete);
}

TEST_F(Entreprises, UnMetierCiteDeuxFoisEstDemandeDeuxFois) {
  // The links' service alone decides what a second link to one trade
  // becomes.
  D.Simuler(DescriptionServiceRelationEntrepriseMetier);
  const uint32_t metier = CreerLigne<TypeMetier>(*Base().XiMetier(), [](TypeMetier& M) { M.Libelle = u"m"; });
  const uint32_t entreprise = Entreprise(u"Atelier");
  Service->ModifierMetiers(entreprise, {metier, metier});
  EXPECT_EQ(D.Journal(), (V{"IServiceRelationEntrepriseMetier.SupprimerTableau([],0)",
                            "IServiceRelationEntrepriseMetier.Creer(" + N(entreprise) + "," + N(metier) + ")",
                            "IServiceRelationEntrepriseMetier.Creer(" + N(entreprise) + "," + N(metier) + ")"}));
}

TEST_F(Entreprises, SiegeSocialSeulementQuandIlExiste) {
  const uint32_t entreprise = Entreprise(u"Filiale");
  TypeCoordonnees coordonnees;
  Coordonnees().InitialiserArticle(coordonnees);
  coordonnees.Adresse1 = u"Tour A";
  TypeSiegeSocial siege{};
  siege.Nom = u"Groupe";
  // Without head office: nothing changes, nothing is asked, nothing raised.
  const std::string avant = Etat();
  Service->ModifierCoordonneesSiegeSocial(entreprise, coordonnees);
  Service->ModifierSiegeSocialSurModele(entreprise, siege);
  EXPECT_EQ(Etat(), avant);
  EXPECT_TRUE(D.Journal().empty());
  EXPECT_THROW(Service->ModifierCoordonneesSiegeSocial(cAbsente, coordonnees), EExceptionArticleInexistant);
  EXPECT_THROW(Service->ModifierSiegeSocialSurModele(cAbsente, siege), EExceptionArticleInexistant);

  // With one: handed to the head offices' service.
  const uint32_t numeroSiege =
      CreerLigne<TypeSiegeSocial>(*Base().XiSiegeSocial(), [](TypeSiegeSocial& S) { S.Nom = u"Groupe"; });
  Service->ModifierSiegeSocial(entreprise, numeroSiege);
  Service->ModifierCoordonneesSiegeSocial(entreprise, coordonnees);
  Service->ModifierSiegeSocialSurModele(entreprise, siege);
  EXPECT_EQ(D.Journal(), (V{"IServiceSiegeSocial.ModifierCoordonnees(" + N(numeroSiege) + "," +
                                TDoublesServices::Valeur(&coordonnees, &TypeInfo_TypeCoordonnees) + ")",
                            "IServiceSiegeSocial.ModifierSurModele(" + N(numeroSiege) + "," +
                                TDoublesServices::Valeur(&siege, &TypeInfo_TypeSiegeSocial) + ")"}));
}

TEST_F(Entreprises, SuppressionDansLOrdreEtAnnulation) {
  TBaseXiTrv& base = Base();
  const uint32_t entreprise = Entreprise(u"Menuiserie");
  const uint32_t autre = Entreprise(u"Voisine");
  const uint32_t fiche = CreerLigne<TypeCoordonnees>(Coordonnees(), [](TypeCoordonnees& C) { C.Adresse1 = u"ici"; });
  const uint32_t siege =
      CreerLigne<TypeSiegeSocial>(*base.XiSiegeSocial(), [](TypeSiegeSocial& S) { S.Nom = u"Holding"; });
  Changer<TypeEntreprise>(Xi(), entreprise, [&](TypeEntreprise& E) {
    E.NumeroCoordonnees = fiche;
    E.NumeroSiegeSocial = siege;
  });
  TypeOffreDeStage offre{};
  offre.NumeroEntreprise = entreprise;
  const uint32_t o = LigneBrute(*base.XiOffreDeStage(), offre);
  TypeStage stage{};
  stage.NumeroEntreprise = entreprise;
  const uint32_t s = LigneBrute(*base.XiStage(), stage);
  stage.NumeroEntreprise = autre;
  const uint32_t stageAutre = LigneBrute(*base.XiStage(), stage);
  TypeMaitreDeStage maitre{};
  maitre.NumeroEntreprise = entreprise;
  maitre.Nom = u"DUPONT";
  const uint32_t m1 = LigneBrute(*base.XiMaitreDeStage(), maitre);
  maitre.Nom = u"DURAND";
  const uint32_t m2 = LigneBrute(*base.XiMaitreDeStage(), maitre);
  const uint32_t metier = CreerLigne<TypeMetier>(*base.XiMetier(), [](TypeMetier& M) { M.Libelle = u"Bois"; });
  const uint32_t l = CreerLigne<TypeRelationEntrepriseMetier>(*base.XiRelationEntrepriseMetier(),
                                                              [&](TypeRelationEntrepriseMetier& R) {
                                                                R.NumeroEntreprise = entreprise;
                                                                R.NumeroMetier = metier;
                                                              });
  for (const uint32_t n : {o, s, stageAutre, m1, m2, l}) ASSERT_NE(n, 0u);

  // Each of the six calls refused in turn leaves everything as it was.
  const std::string avant = Etat();
  for (int32_t appel = 1; appel <= 6; ++appel) {
    D.EchouerAuAppel(D.NombreAppels() + appel, [] { throw Exception(u"refusé"); });
    EXPECT_EQ(MessageDe([&] { Service->Supprimer(entreprise); }), u"refusé") << appel;
    EXPECT_EQ(Etat(), avant) << appel;
  }
  D.EchouerAuAppel(0, {});
  const size_t depuis = D.Journal().size();

  Service->Supprimer(entreprise);
  const V journal(D.Journal().begin() + static_cast<std::ptrdiff_t>(depuis), D.Journal().end());
  // The person in charge's genre is the seventh of the messages' genres.
  EXPECT_EQ(journal, (V{
                         "IServiceOffreDeStage.SupprimerTableau([" + N(o) + "],0)",
                         "IServiceStage.SupprimerTableau([" + N(s) + "],0)",
                         "IServiceMaitreDeStage.SupprimerTableau([" + N(m1) + "," + N(m2) + "],0)",
                         "IServiceRelationEntrepriseMetier.SupprimerTableau([" + N(l) + "],0)",
                         "IServiceLettreEnvoyee.GererSuppressionCibleOuDestinataire(6," + N(entreprise) + ")",
                         "IServiceSMSEnvoye.GererSuppressionCibleOuDestinataire(6," + N(entreprise) + ")",
                     }));
  EXPECT_FALSE(Xi().ArticleExiste(entreprise));
  EXPECT_FALSE(Coordonnees().ArticleExiste(fiche));
  EXPECT_TRUE(base.XiSiegeSocial()->ArticleExiste(siege));
  EXPECT_TRUE(Xi().ArticleExiste(autre));
  EXPECT_TRUE(base.XiStage()->ArticleExiste(stageAutre));
}

TEST_F(Entreprises, SuppressionsRefuseesOuEnTableau) {
  EXPECT_THROW(Service->Supprimer(cAbsente), EExceptionArticleInexistant);
  EXPECT_THROW(Service->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_TRUE(D.Journal().empty());

  // Without contact record, none is asked for.
  const uint32_t fiches = Coordonnees().NbArticles();
  const uint32_t a = Entreprise(u"A");
  const uint32_t b = Entreprise(u"B");
  const IPtr<IResultat> resultat = Service->SupprimerTableau({a, cAbsente, b}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), (std::vector<uint32_t>{cAbsente}));
  EXPECT_FALSE(Xi().ArticleExiste(a));
  EXPECT_FALSE(Xi().ArticleExiste(b));
  EXPECT_EQ(Service->SupprimerTableau({}, OOT_AnnulerSiErreur), nullptr);
  EXPECT_EQ(Coordonnees().NbArticles(), fiches);
}

}  // namespace ServicesEntrepriseTest
