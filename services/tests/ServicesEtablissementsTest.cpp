// The establishments' services on a small school base: the establishments
// (guarded registration and the local-only integrity question, creation
// without the model's contact details, the one-field setters, the contact
// details through the contact-details service, created with the table's
// defaults for an establishment without any, the e-mail permission flag,
// the deletion's cascade in its order, in one transaction, history rows
// only while alive); the establishments of the base (an existing national
// number linked, an empty one always a new establishment, the principal one
// kept); the kinds (built-in ones refused, a user kind's establishments
// moved to the empty kind); the operations journal (the model's four
// fields, the deletions and their partial results).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ResultatOperationTableau.h"
#include "link/ProxyServiceInvocable.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Coordonnees.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_Historique.h"
#include "services/interfaces/ServiceTrv_OrientationEleve.h"
#include "services/interfaces/ServiceTrv_RelationEtablissementLV1.h"
#include "services/interfaces/ServiceTrv_RelationOptionEtablissement.h"
#include "services/interfaces/ServiceTrv_RelationOrientationEtablissement.h"
#include "services/interfaces/ServiceTrv_RelationSpecialiteEtablissement.h"
#include "services/people/ImplServiceTrv_Coordonnees.h"
#include "services/structure/ImplServiceTrv_Etablissement.h"
#include "services/structure/ImplServiceTrv_EtablissementBase.h"
#include "services/structure/ImplServiceTrv_GenreEtablissement.h"
#include "services/structure/ImplServiceTrv_InformationBase.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/structure/TableTrv_Departement.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/communication/TableTrv_Entete.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/structure/TableTrv_GenreEtablissement.h"
#include "tables/structure/TableTrv_InformationBase.h"
#include "tables/structure/TableTrv_Pays.h"
#include "tables/structure/TableTrv_Ville.h"
#include "tables/marks/TableTrv_Historique.h"
#include "tables/forecast/TableTrv_LV1.h"
#include "tables/forecast/TableTrv_Option.h"
#include "tables/forecast/TableTrv_Orientation.h"
#include "tables/forecast/TableTrv_OrientationEleve.h"
#include "tables/forecast/TableTrv_RelationEtablissementLV1.h"
#include "tables/forecast/TableTrv_RelationOptionEtablissement.h"
#include "tables/forecast/TableTrv_RelationOrientationEtablissement.h"
#include "tables/forecast/TableTrv_RelationSpecialiteEtablissement.h"
#include "tables/forecast/TableTrv_RelationSpecialiteOption.h"
#include "tables/forecast/TableTrv_Specialite.h"

namespace ServicesEtablissementsTest {

using namespace ResultatsServicesEssai;
using LignesEssai::CreerLigne;
using LignesEssai::Lire;

template <class T>
std::string Texte(const T& ARecord, const TTypeInfo& AType) {
  return TDoublesServices::Valeur(&ARecord, &AType);
}

std::string Texte(const TypeCoordonnees& ARecord) { return Texte(ARecord, TypeInfo_TypeCoordonnees); }

class Etablissements : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceEtablissement>(B.Liste(), &B.Base(), B.NetBase());
    ServiceTrv_Etablissement::ServiceEtablissement(B.Liste(), Service);
  }
  void TearDown() override { Service.reset(); }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiEtablissement& Xi() const { return *Base().XiEtablissement(); }
  TXiCoordonnees& XiCoordonnees() const { return *Base().XiCoordonnees(); }
  TypeEtablissement Etablissement(uint32_t ANumero) const { return Lire(Xi(), ANumero); }
  TypeCoordonnees Coordonnees(uint32_t ANumero) const { return Lire(XiCoordonnees(), ANumero); }
  TypeCoordonnees Defauts() const {
    TypeCoordonnees defauts;
    XiCoordonnees().InitialiserArticle(defauts);
    return defauts;
  }
  uint32_t CreerEtablissement(const Chaine& ANom, uint32_t ACoordonnees = 0, const Chaine& ARNE = Chaine()) {
    return CreerLigne<TypeEtablissement>(Xi(), [&](TypeEtablissement& E) {
      E.Nom = ANom;
      E.NumeroCoordonnees = ACoordonnees;
      E.NumeroRNE = ARNE;
    });
  }
  // A second pupil like AModele (the fixture's pupil brings rows that are
  // made once).
  uint32_t CreerEleveComme(uint32_t AModele, const Chaine& ANom) {
    TypeEleve eleve = Lire(*Base().XiEleve(), AModele);
    eleve.Nom = ANom;
    eleve.NumeroAuthentifiant = B.CreerAuthentifiant(ANom + u".eleve");
    eleve.NumeroAuthentifiantENT = B.CreerAuthentifiant(ANom + u".ent");
    eleve.NumeroCoordonnees = 0;
    eleve.NumeroDernierEtablissement = 0;
    return Base().XiEleve()->Creer(eleve);
  }
  void DefinirDernierEtablissement(uint32_t AEleve, uint32_t AEtablissement) {
    TypeEleve eleve = Lire(*Base().XiEleve(), AEleve);
    eleve.NumeroDernierEtablissement = AEtablissement;
    ASSERT_TRUE(Base().XiEleve()->Modifier(AEleve, eleve));
  }
  // A relation of the establishment with a speciality's option (made for
  // it), and with a first language (made for it).
  uint32_t CreerRelationOption(uint32_t AEtablissement) {
    TBaseXiTrv& base = Base();
    const Chaine suffixe = DepuisUtf8(std::to_string(AEtablissement));
    const uint32_t orientation = CreerLigne<TypeOrientation>(
        *base.XiOrientation(), [&](TypeOrientation& O) { O.Libelle = u"Orientation " + suffixe; });
    const uint32_t specialite = CreerLigne<TypeSpecialite>(*base.XiSpecialite(), [&](TypeSpecialite& S) {
      S.Libelle = u"Spécialité " + suffixe;
      S.NumeroOrientation = orientation;
    });
    const uint32_t option =
        CreerLigne<TypeOption>(*base.XiOption(), [&](TypeOption& O) { O.Option1 = u"Option " + suffixe; });
    const uint32_t relation = CreerLigne<TypeRelationSpecialiteOption>(*base.XiRelationSpecialiteOption(),
                                                                       [&](TypeRelationSpecialiteOption& R) {
                                                                         R.NumeroSpecialite = specialite;
                                                                         R.NumeroOption = option;
                                                                       });
    return CreerLigne<TypeRelationOptionEtablissement>(*base.XiRelationOptionEtablissement(),
                                                       [&](TypeRelationOptionEtablissement& R) {
                                                         R.NumeroRelationSpecialiteOption = relation;
                                                         R.NumeroEtablissement = AEtablissement;
                                                       });
  }
  uint32_t CreerRelationLV1(uint32_t AEtablissement) {
    TBaseXiTrv& base = Base();
    const uint32_t langue = CreerLigne<TypeLV1>(
        *base.XiLV1(), [&](TypeLV1& L) { L.Libelle = u"Langue " + DepuisUtf8(std::to_string(AEtablissement)); });
    return CreerLigne<TypeRelationEtablissementLV1>(*base.XiRelationEtablissementLV1(),
                                                    [&](TypeRelationEtablissementLV1& R) {
                                                      R.NumeroEtablissement = AEtablissement;
                                                      R.NumeroLV1 = langue;
                                                    });
  }
  // The main letter head, which a base establishment's row requires.
  void CreerEntetePrincipale() {
    TXiEntete& entetes = *Base().XiEntete();
    if (entetes.NumeroEntetePrincipal() != 0) return;
    TypeEnteteCP entete;
    entetes.InitialiserArticle(entete);
    entete.Libelle = u"Principal";
    entete.OrigineCreation = OCE_Pre_Principal;
    entetes.SetNumeroEntetePrincipal(entetes.Creer(entete));
  }
  uint32_t CreerEtablissementBase(uint32_t AEtablissement) {
    CreerEntetePrincipale();
    return CreerLigne<TypeEtablissementBase>(*Base().XiEtablissementBase(), [&](TypeEtablissementBase& E) {
      E.Rang = Et_Secondaire;
      E.NumeroEtablissement = AEtablissement;
    });
  }

  // A pupil (the first one brings the rows every pupil needs, made once).
  uint32_t CreerEleve(const Chaine& ANom) {
    if (FPremierEleve == 0) return FPremierEleve = B.CreerEleve(ANom, 0);
    return CreerEleveComme(FPremierEleve, ANom);
  }
  // The pupil the history rows name (a history row names one).
  uint32_t EleveHistorique() {
    if (FEleveHistorique == 0) FEleveHistorique = CreerEleve(u"Historique");
    return FEleveHistorique;
  }
  uint32_t CreerHistorique(uint32_t AAnnee, uint32_t AEtablissement, uint32_t APere) {
    TXiHistorique& table = *Base().XiHistorique();
    const uint32_t eleve = EleveHistorique();
    const uint32_t numero = CreerLigne<TypeHistorique>(table, [&](TypeHistorique& H) {
      H.Annee = AAnnee;
      H.NumeroEleve = eleve;
      H.EstPere = APere == 0;
      H.IdentHistoriquePere = APere == 0 ? 0 : table.GetIdentDeNumero(APere);
      H.NumeroEtablissement = AEtablissement;
    });
    if (APere == 0) {
      TypeHistorique pere = Lire(table, numero);
      pere.IdentHistoriquePere = pere.Ident;
      table.Modifier(numero, pere);
    }
    return numero;
  }

  TBaseServicesEssai B;
  TDoublesServices Doubles{B.Liste()};
  IPtr<IServiceEtablissement> Service;
  uint32_t FPremierEleve = 0;
  uint32_t FEleveHistorique = 0;
};

// ---- registration

TEST_F(Etablissements, GardeEtIntegriteLocale) {
  const IPtr<IProxyServiceInvocable> proxy =
      Supports<IProxyServiceInvocable>(B.Liste()->Proxy(IServiceEtablissement::IID).get());
  ASSERT_TRUE(proxy);
  EXPECT_EQ(proxy->GetTypesClient(), 10);
  auto* service = dynamic_cast<TServiceEtablissement*>(Service.get());
  ASSERT_NE(service, nullptr);
  const IPtr<IProxyServiceInvocable> integrite =
      Supports<IProxyServiceInvocable>(B.Liste()->Proxy(IServiceIntegriteEtablissement::IID).get());
  ASSERT_TRUE(integrite);
  EXPECT_EQ(integrite->GetTypesClient(), static_cast<int32_t>(0x80000000u));
  // Never announced, whatever kind of client asks.
  for (const int32_t genre : {2, 8, 16, 0x7FFFFFFF})
    for (const IPtr<IProxyServiceInvocable>& annonce : B.Liste()->TableauProxies(genre)) {
      TGUID guid{};
      annonce->GetService(guid);
      EXPECT_FALSE(guid == IServiceIntegriteEtablissement::IID) << genre;
    }
  IPtr<IServiceIntegriteEtablissement> locale;
  ServiceTrv_IntegriteEtablissement::ServiceIntegriteEtablissement(B.Liste(), locale);
  EXPECT_EQ(locale.get(), static_cast<IServiceIntegriteEtablissement*>(service));
  // A remote caller is refused.
  TypeOctetsService reponse;
  EXPECT_EQ(MessageDe([&] { integrite->Invoquer(0, nullptr, {}, reponse); }),
            u"L'invocation à distance n'est pas autorisée pour ce type de service");

  // On a list that already serves the interface (a main server's proxy),
  // that one stays; the integrity question is still answered here.
  TBaseServicesEssai autre;
  TDoublesServices anterieur(autre.Liste());
  anterieur.Simuler(DescriptionServiceEtablissement);
  const IPtr<IProxyServiceInvocable> avant =
      Supports<IProxyServiceInvocable>(autre.Liste()->Proxy(IServiceEtablissement::IID).get());
  CreerService<TServiceEtablissement>(autre.Liste(), &autre.Base(), autre.NetBase());
  EXPECT_EQ(Supports<IProxyServiceInvocable>(autre.Liste()->Proxy(IServiceEtablissement::IID).get()).get(),
            avant.get());
  IPtr<IServiceEtablissement> principal;
  ServiceTrv_Etablissement::ServiceEtablissement(autre.Liste(), principal);
  EXPECT_EQ(dynamic_cast<TServiceEtablissement*>(principal.get()), nullptr);
  IPtr<IServiceIntegriteEtablissement> integriteAutre;
  ServiceTrv_IntegriteEtablissement::ServiceIntegriteEtablissement(autre.Liste(), integriteAutre);
  EXPECT_NE(dynamic_cast<TServiceEtablissement*>(integriteAutre.get()), nullptr);
}

// ---- creation and the one-field setters

TEST_F(Etablissements, CreationsSansLesCoordonneesDuModele) {
  const uint32_t coordonnees = B.CreerCoordonnees(u"autre@exemple.fr");
  const uint32_t proprietaire = CreerEtablissement(u"Propriétaire", coordonnees);
  TypeEtablissement modele = Etablissement(proprietaire);
  modele.Nom = u"Collège Jean Moulin";
  modele.NumeroRNE = u"0350001A";
  modele.Statut = SE_Prive;
  const int32_t fiches = XiCoordonnees().NbArticles();
  uint32_t numero = 0;
  Service->CreerSurModele(modele, numero);
  ASSERT_TRUE(Xi().ArticleExiste(numero));
  // The caller's record is the one created: its own ident, no details.
  EXPECT_EQ(modele.NumeroCoordonnees, 0u);
  EXPECT_EQ(Texte(Etablissement(numero), TypeInfo_TypeEtablissement), Texte(modele, TypeInfo_TypeEtablissement));
  EXPECT_EQ(XiCoordonnees().NbArticles(), fiches);
  EXPECT_EQ(Etablissement(proprietaire).NumeroCoordonnees, coordonnees);

  TypeUtilisationsEtablissement usages;
  usages.Inclure(UE_Accueil);
  uint32_t cree = 0;
  Service->Creer(u"Lycée Chateaubriand", u"0350002B", usages, cree);
  TypeEtablissement attendu;
  Xi().InitialiserArticle(attendu);
  attendu.Ident = Etablissement(cree).Ident;
  attendu.Nom = u"Lycée Chateaubriand";
  attendu.NumeroRNE = u"0350002B";
  attendu.Utilisation = usages;
  EXPECT_EQ(Texte(Etablissement(cree), TypeInfo_TypeEtablissement), Texte(attendu, TypeInfo_TypeEtablissement));

  // A national number already held: the table refuses, nothing is created.
  const std::string avant = B.EtatComplet();
  EXPECT_THROW(Service->Creer(u"Doublon", u"0350002B", usages, cree), Exception);
  EXPECT_EQ(B.EtatComplet(), avant);
}

TEST_F(Etablissements, ChaqueSetterChangeSonSeulChamp) {
  const uint32_t genre = CreerLigne<TypeGenreEtablissement>(*Base().XiGenreEtablissement(),
                                                            [](TypeGenreEtablissement& G) { G.Libelle = u"EREA"; });
  TypeUtilisationsEtablissement usages;
  usages.Inclure(UE_VSprof);
  struct TCas {
    const char* Nom;
    std::function<void(IServiceEtablissement&, uint32_t)> Appel;
    std::function<void(TypeEtablissement&)> Attendu;
  };
  const std::vector<TCas> cas = {
      {"Nom", [](auto& S, uint32_t N) { S.ModifierNom(N, u"Nouveau"); }, [](auto& E) { E.Nom = u"Nouveau"; }},
      {"Abreviation", [](auto& S, uint32_t N) { S.ModifierAbreviation(N, u"CJM"); },
       [](auto& E) { E.Abreviation = u"CJM"; }},
      {"Sigle", [](auto& S, uint32_t N) { S.ModifierSigle(N, u"CLG"); }, [](auto& E) { E.Sigle = u"CLG"; }},
      {"Genre", [&](auto& S, uint32_t N) { S.ModifierGenreEtablissement(N, genre); },
       [&](auto& E) { E.NumeroGenreEtablissement = genre; }},
      {"Academie", [](auto& S, uint32_t N) { S.ModifierAcademie(N, u"Rennes"); },
       [](auto& E) { E.Academie = u"Rennes"; }},
      {"Statut", [](auto& S, uint32_t N) { S.ModifierStatut(N, SE_Prive); }, [](auto& E) { E.Statut = SE_Prive; }},
      {"Utilisation", [&](auto& S, uint32_t N) { S.ModifierUtilisation(N, usages); },
       [&](auto& E) { E.Utilisation = usages; }},
      {"NumeroRNE", [](auto& S, uint32_t N) { S.ModifierNumeroRNE(N, u"0350009Z"); },
       [](auto& E) { E.NumeroRNE = u"0350009Z"; }},
  };
  const uint32_t numero = CreerEtablissement(u"Ancien", 0, u"0350003C");
  for (const TCas& c : cas) {
    TypeEtablissement attendu = Etablissement(numero);
    c.Appel(*Service, numero);
    c.Attendu(attendu);
    EXPECT_EQ(Texte(Etablissement(numero), TypeInfo_TypeEtablissement), Texte(attendu, TypeInfo_TypeEtablissement))
        << c.Nom;
    // A number without row changes nothing.
    const std::string avant = B.EtatComplet();
    EXPECT_THROW(c.Appel(*Service, Xi().NbArticles() + 50), EExceptionArticleInexistant) << c.Nom;
    EXPECT_EQ(B.EtatComplet(), avant) << c.Nom;
  }
  // A kind that designates no row: the table refuses the write.
  const std::string avant = B.EtatComplet();
  EXPECT_THROW(Service->ModifierGenreEtablissement(numero, genre + 50), Exception);
  EXPECT_EQ(B.EtatComplet(), avant);
}

TEST_F(Etablissements, ModifierSurModeleGardeIdentEtCoordonnees) {
  const uint32_t coordonnees = B.CreerCoordonnees(u"a@exemple.fr");
  const uint32_t numero = CreerEtablissement(u"Avant", coordonnees);
  const TypeEtablissement stocke = Etablissement(numero);
  TypeEtablissement modele = stocke;
  modele.Ident = stocke.Ident + 40;
  modele.NumeroCoordonnees = 0;
  modele.Nom = u"Après";
  modele.Sigle = u"LP";
  Service->ModifierSurModele(numero, modele);
  TypeEtablissement attendu = modele;
  attendu.Ident = stocke.Ident;
  attendu.NumeroCoordonnees = coordonnees;
  EXPECT_EQ(Texte(Etablissement(numero), TypeInfo_TypeEtablissement), Texte(attendu, TypeInfo_TypeEtablissement));

  const std::string avant = B.EtatComplet();
  EXPECT_THROW(Service->ModifierSurModele(Xi().NbArticles() + 50, modele), EExceptionArticleInexistant);
  EXPECT_EQ(B.EtatComplet(), avant);
}

// ---- contact details, through the real contact-details service

TEST_F(Etablissements, CoordonneesCreeesOuModifiees) {
  CreerService<TServiceCoordonnees>(B.Liste(), &B.Base(), B.NetBase());
  const uint32_t ville = CreerLigne<TypeVille>(*Base().XiVille(), [](TypeVille& V) { V.Libelle = u"Rennes"; });
  const uint32_t departement = CreerLigne<TypeDepartement>(*Base().XiDepartement(), [](TypeDepartement& D) {
    D.Code = u"035";
    D.Libelle = u"Ille-et-Vilaine";
  });
  const uint32_t pays = CreerLigne<TypePays>(*Base().XiPays(), [](TypePays& P) {
    P.Code = u"100";
    P.Nom = u"France";
  });
  const TypeTelephonePortable portable{Chaine(), u"0611223344"};
  struct TCas {
    const char* Nom;
    std::function<void(IServiceEtablissement&, uint32_t)> Appel;
    std::function<void(TypeCoordonnees&)> Attendu;
  };
  const std::vector<TCas> cas = {
      {"Adresse1", [](auto& S, uint32_t N) { S.ModifierAdresse1(N, u"A1"); }, [](auto& C) { C.Adresse1 = u"A1"; }},
      {"Adresse2", [](auto& S, uint32_t N) { S.ModifierAdresse2(N, u"A2"); }, [](auto& C) { C.Adresse2 = u"A2"; }},
      {"Adresse3", [](auto& S, uint32_t N) { S.ModifierAdresse3(N, u"A3"); }, [](auto& C) { C.Adresse3 = u"A3"; }},
      {"Adresse4", [](auto& S, uint32_t N) { S.ModifierAdresse4(N, u"A4"); }, [](auto& C) { C.Adresse4 = u"A4"; }},
      {"CodePostal", [](auto& S, uint32_t N) { S.ModifierCodePostal(N, u"35000"); },
       [](auto& C) { C.CodePostal = u"35000"; }},
      {"Ville", [&](auto& S, uint32_t N) { S.ModifierVille(N, ville); }, [&](auto& C) { C.NumeroVille = ville; }},
      {"Departement", [&](auto& S, uint32_t N) { S.ModifierDepartement(N, departement); },
       [&](auto& C) { C.NumeroDepartement = departement; }},
      {"Pays", [&](auto& S, uint32_t N) { S.ModifierPays(N, pays); }, [&](auto& C) { C.NumeroPays = pays; }},
      {"TelSecretariat", [](auto& S, uint32_t N) { S.ModifierTelSecretariat(N, u"0299"); },
       [](auto& C) { C.TelephoneFixe = u"0299"; }},
      {"TelScolarite", [](auto& S, uint32_t N) { S.ModifierTelScolarite(N, u"0611223344"); },
       [&](auto& C) { C.TelephonePortable = portable; }},
      {"Fax", [](auto& S, uint32_t N) { S.ModifierFax(N, u"0298"); }, [](auto& C) { C.AutreTelephone = u"0298"; }},
      {"SiteInternet", [](auto& S, uint32_t N) { S.ModifierSiteInternet(N, u"www.exemple.fr"); },
       [](auto& C) { C.SiteInternet = u"www.exemple.fr"; }},
  };
  for (const TCas& c : cas) {
    // Without details: a record of the table's defaults holding only the
    // value, linked.
    const uint32_t sans = CreerEtablissement(Chaine(u"Sans ") + DepuisUtf8(c.Nom));
    const int32_t fiches = XiCoordonnees().NbArticles();
    c.Appel(*Service, sans);
    const uint32_t creee = Etablissement(sans).NumeroCoordonnees;
    ASSERT_TRUE(XiCoordonnees().ArticleExiste(creee)) << c.Nom;
    EXPECT_EQ(XiCoordonnees().NbArticles(), fiches + 1) << c.Nom;
    TypeCoordonnees attendu = Defauts();
    c.Attendu(attendu);
    attendu.Ident = Coordonnees(creee).Ident;
    EXPECT_EQ(Texte(Coordonnees(creee)), Texte(attendu)) << c.Nom;

    // With details: that field of them changes, nothing is created.
    const uint32_t existantes = B.CreerCoordonnees(u"deja@exemple.fr");
    const uint32_t avec = CreerEtablissement(Chaine(u"Avec ") + DepuisUtf8(c.Nom), existantes);
    TypeCoordonnees modifiees = Coordonnees(existantes);
    c.Appel(*Service, avec);
    c.Attendu(modifiees);
    EXPECT_EQ(Texte(Coordonnees(existantes)), Texte(modifiees)) << c.Nom;
    EXPECT_EQ(Etablissement(avec).NumeroCoordonnees, existantes) << c.Nom;
    EXPECT_EQ(XiCoordonnees().NbArticles(), fiches + 2) << c.Nom;
  }
}

TEST_F(Etablissements, ModifierCoordonneesGardeLesDefautsDesAutresChamps) {
  CreerService<TServiceCoordonnees>(B.Liste(), &B.Base(), B.NetBase());
  TypeCoordonneesEtablissement source;
  source.Adresse1 = u"1 place de la Mairie";
  source.CodePostal = u"35000";
  source.TelSecretariat = u"0299000000";
  source.TelScolarite = u"0299000001";
  source.Fax = u"0299000002";
  source.SiteInternet = u"college.exemple.fr";
  source.EMail = u"secretariat@exemple.fr";
  TypeCoordonnees attendu = Defauts();
  attendu.Adresse1 = source.Adresse1;
  attendu.CodePostal = source.CodePostal;
  attendu.TelephoneFixe = source.TelSecretariat;
  attendu.TelephonePortable.Numero = source.TelScolarite;
  attendu.AutreTelephone = source.Fax;
  attendu.SiteInternet = source.SiteInternet;
  attendu.Email = source.EMail;

  const uint32_t sans = CreerEtablissement(u"Sans");
  Service->ModifierCoordonnees(sans, source);
  const uint32_t creee = Etablissement(sans).NumeroCoordonnees;
  ASSERT_NE(creee, 0u);
  attendu.Ident = Coordonnees(creee).Ident;
  EXPECT_EQ(Texte(Coordonnees(creee)), Texte(attendu));

  // Existing details with fields the establishment's layout does not carry:
  // they go back to the defaults.
  const uint32_t existantes = B.CreerCoordonnees(u"ancienne@exemple.fr");
  TypeCoordonnees fiche = Coordonnees(existantes);
  fiche.Adresse2 = u"Bâtiment B";
  fiche.AdressePrivee = true;
  fiche.TelephonePortable.Indicatif = u"+33";
  ASSERT_TRUE(XiCoordonnees().Modifier(existantes, fiche));
  const uint32_t avec = CreerEtablissement(u"Avec", existantes);
  Service->ModifierCoordonnees(avec, source);
  attendu.Ident = fiche.Ident;
  EXPECT_EQ(Texte(Coordonnees(existantes)), Texte(attendu));
  EXPECT_EQ(Etablissement(avec).NumeroCoordonnees, existantes);

  // A town that designates no row: refused, nothing created nor linked.
  const uint32_t autre = CreerEtablissement(u"Autre");
  source.NumeroVille = 77;
  const std::string avant = B.EtatComplet();
  EXPECT_THROW(Service->ModifierCoordonnees(autre, source), Exception);
  EXPECT_EQ(B.EtatComplet(), avant);
  EXPECT_EQ(Etablissement(autre).NumeroCoordonnees, 0u);
}

// The contact-details service as a recording double whose creation makes
// the row and answers its number.
class EtablissementsDoubleCoordonnees : public Etablissements {
 protected:
  void SetUp() override {
    Etablissements::SetUp();
    Doubles.Simuler(DescriptionServiceCoordonnees, [this](int32_t ASlot, void* const* AArguments) {
      if (Chaine(DescriptionServiceCoordonnees.Methodes[ASlot].Nom) != u"CreerSurModele") return;
      ArgumentService<uint32_t>(AArguments, 1) = XiCoordonnees().Creer(ArgumentService<TypeCoordonnees>(AArguments, 0));
    });
  }
};

TEST_F(EtablissementsDoubleCoordonnees, ModifierEmailDrapeauDeCorrection) {
  // Existing details: the flag is True whatever the caller said.
  const uint32_t existantes = B.CreerCoordonnees(u"avant@exemple.fr");
  const uint32_t avec = CreerEtablissement(u"Avec", existantes);
  for (const bool drapeau : {false, true}) {
    const int32_t appels = Doubles.NombreAppels();
    Service->ModifierEmail(avec, u"apres@exemple.fr", drapeau);
    ASSERT_EQ(Doubles.NombreAppels(), appels + 1) << drapeau;
    EXPECT_EQ(Doubles.Journal().back(),
              "IServiceCoordonnees.ModifierEmail(" + std::to_string(existantes) + ",\"apres@exemple.fr\",1)");
  }

  // None: empty details created first, then the address with the caller's
  // flag, then linked.
  for (const bool drapeau : {false, true}) {
    const uint32_t sans = CreerEtablissement(drapeau ? u"Sans vrai" : u"Sans faux");
    const size_t appels = Doubles.Journal().size();
    Service->ModifierEmail(sans, u"nouveau@exemple.fr", drapeau);
    const uint32_t creee = Etablissement(sans).NumeroCoordonnees;
    ASSERT_TRUE(XiCoordonnees().ArticleExiste(creee));
    TypeCoordonnees vide = Defauts();
    const std::vector<std::string> journal(Doubles.Journal().begin() + static_cast<std::ptrdiff_t>(appels),
                                           Doubles.Journal().end());
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "IServiceCoordonnees.CreerSurModele(" + Texte(vide) + ")",
                           "IServiceCoordonnees.ModifierEmail(" + std::to_string(creee) + ",\"nouveau@exemple.fr\"," +
                               (drapeau ? "1" : "0") + ")",
                       }));
  }
}

TEST_F(EtablissementsDoubleCoordonnees, EchecDuServiceDesCoordonneesNeLaisseRien) {
  const uint32_t sans = CreerEtablissement(u"Sans");
  // The creation made the record; the refused address rolls it back with
  // the link.
  Doubles.EchouerAuAppel(2, [] { throw Exception(u"adresse refusée"); });
  const std::string avant = B.EtatComplet();
  EXPECT_EQ(MessageDe([&] { Service->ModifierEmail(sans, u"x@exemple.fr", true); }), u"adresse refusée");
  EXPECT_EQ(B.EtatComplet(), avant);
  EXPECT_EQ(Doubles.NombreAppels(), 2);
}

// ---- deletion

// Each dependent service a recording double that does what the real one
// does to the rows.
class SuppressionEtablissement : public Etablissements {
 protected:
  void SetUp() override {
    Etablissements::SetUp();
    TBaseXiTrv& base = Base();
    const auto supprimer = [](TXiClientServeur_* ATable) {
      return
          [ATable](int32_t, void* const* AArguments) { ATable->Supprimer(ArgumentService<uint32_t>(AArguments, 0)); };
    };
    // A method with a result has it first among its arguments.
    const auto supprimerTableau = [](TXiClientServeur_* ATable) {
      return [ATable](int32_t, void* const* AArguments) {
        for (const uint32_t numero : OuvertService<uint32_t>(AArguments, 1)) ATable->Supprimer(numero);
      };
    };
    Doubles.Simuler(DescriptionServiceCoordonnees, [this](int32_t, void* const* AArguments) {
      // The real service detaches the establishment before deleting.
      const uint32_t numero = ArgumentService<uint32_t>(AArguments, 0);
      for (uint32_t e = 1; e <= static_cast<uint32_t>(Xi().NbArticles()) + 10; ++e)
        if (Xi().ArticleExiste(e) && Etablissement(e).NumeroCoordonnees == numero) {
          TypeEtablissement record = Etablissement(e);
          record.NumeroCoordonnees = 0;
          Xi().Modifier(e, record);
        }
      XiCoordonnees().Supprimer(numero);
    });
    Doubles.Simuler(DescriptionServiceRelationOrientationEtablissement,
                    supprimer(base.XiRelationOrientationEtablissement()));
    Doubles.Simuler(DescriptionServiceRelationSpecialiteEtablissement,
                    supprimer(base.XiRelationSpecialiteEtablissement()));
    Doubles.Simuler(DescriptionServiceRelationOptionEtablissement,
                    supprimerTableau(base.XiRelationOptionEtablissement()));
    Doubles.Simuler(DescriptionServiceRelationEtablissementLV1, supprimerTableau(base.XiRelationEtablissementLV1()));
    Doubles.Simuler(DescriptionServiceOrientationEleve, [&base](int32_t, void* const* AArguments) {
      base.XiOrientationEleve()->Modifier(ArgumentService<uint32_t>(AArguments, 0),
                                          ArgumentService<TypeOrientationEleve>(AArguments, 1));
    });
    Doubles.Simuler(DescriptionServiceEleve, [&base](int32_t, void* const* AArguments) {
      const uint32_t numero = ArgumentService<uint32_t>(AArguments, 0);
      TypeEleve eleve = Lire(*base.XiEleve(), numero);
      eleve.NumeroDernierEtablissement = ArgumentService<uint32_t>(AArguments, 1);
      base.XiEleve()->Modifier(numero, eleve);
    });
    // A summary row's deletion takes its detail rows.
    Doubles.Simuler(DescriptionServiceHistorique, [&base](int32_t, void* const* AArguments) {
      TXiHistorique& table = *base.XiHistorique();
      const uint32_t numero = ArgumentService<uint32_t>(AArguments, 0);
      if (Lire(table, numero).EstPere) {
        TCardinalDynArray details;
        table.NumerosDetailsHistorique(numero, details);
        for (const uint32_t detail : details)
          if (detail != numero) table.Supprimer(detail);
      }
      table.Supprimer(numero);
    });

    // The establishment and every kind of row that refers to it.
    Fiche = B.CreerCoordonnees(u"college@exemple.fr");
    Numero = CreerEtablissement(u"Collège", Fiche);
    Autre = CreerEtablissement(u"Autre");
    for (const Chaine& libelle : {Chaine(u"2nde GT"), Chaine(u"CAP")}) {
      const uint32_t orientation =
          CreerLigne<TypeOrientation>(*base.XiOrientation(), [&](TypeOrientation& O) { O.Libelle = libelle; });
      Orientations.push_back(CreerLigne<TypeRelationOrientationEtablissement>(
          *base.XiRelationOrientationEtablissement(), [&](TypeRelationOrientationEtablissement& R) {
            R.NumeroOrientation = orientation;
            R.NumeroEtablissement = Numero;
          }));
    }
    const uint32_t specialite = CreerLigne<TypeSpecialite>(*base.XiSpecialite(), [&](TypeSpecialite& S) {
      S.Libelle = u"Générale";
      S.NumeroOrientation = base.XiOrientation()->NumeroDeLibelle(u"2nde GT");
    });
    Specialite = CreerLigne<TypeRelationSpecialiteEtablissement>(*base.XiRelationSpecialiteEtablissement(),
                                                                 [&](TypeRelationSpecialiteEtablissement& R) {
                                                                   R.NumeroSpecialite = specialite;
                                                                   R.NumeroEtablissement = Numero;
                                                                 });
    Option = CreerRelationOption(Numero);
    LV1 = CreerRelationLV1(Numero);
    Eleves.push_back(CreerEleve(u"Durand"));
    Eleves.push_back(CreerEleve(u"Martin"));
    for (const uint32_t eleve : Eleves) DefinirDernierEtablissement(eleve, Numero);
    EleveAutre = CreerEleve(u"Petit");
    DefinirDernierEtablissement(EleveAutre, Autre);
    Voeu = CreerLigne<TypeOrientationEleve>(*base.XiOrientationEleve(), [&](TypeOrientationEleve& O) {
      O.NumeroEleve = Eleves[0];
      O.NumeroEtablissement = Numero;
      O.Commentaire = u"premier voeu";
    });
    Pere = CreerHistorique(2019, Numero, 0);
    Detail = CreerHistorique(2020, Numero, Pere);
    Seul = CreerHistorique(2021, Numero, 0);
    HistoriqueAutre = CreerHistorique(2022, Autre, 0);
  }

  std::vector<std::string> JournalAttendu() const {
    const auto n = [](uint32_t A) { return std::to_string(A); };
    TypeOrientationEleve voeu = Lire(*Base().XiOrientationEleve(), Voeu);
    voeu.NumeroEtablissement = 0;
    return {
        "IServiceCoordonnees.Supprimer(" + n(Fiche) + ")",
        "IServiceRelationOrientationEtablissement.Supprimer(" + n(Orientations[0]) + ")",
        "IServiceRelationOrientationEtablissement.Supprimer(" + n(Orientations[1]) + ")",
        "IServiceRelationSpecialiteEtablissement.Supprimer(" + n(Specialite) + ")",
        "IServiceRelationOptionEtablissement.SupprimerTableau([" + n(Option) + "],0)",
        "IServiceRelationEtablissementLV1.SupprimerTableau([" + n(LV1) + "],0)",
        "IServiceOrientationEleve.Modifier(" + n(Voeu) + "," + Texte(voeu, TypeInfo_TypeOrientationEleve) + ")",
        "IServiceEleve.ModifierDernierEtablissement(" + n(Eleves[0]) + ",0)",
        "IServiceEleve.ModifierDernierEtablissement(" + n(Eleves[1]) + ",0)",
        // The detail row went with its summary row: no call for it.
        "IServiceHistorique.Supprimer(" + n(Pere) + ")",
        "IServiceHistorique.Supprimer(" + n(Seul) + ")",
    };
  }

  uint32_t Fiche = 0, Numero = 0, Autre = 0, Specialite = 0, Option = 0, LV1 = 0, Voeu = 0;
  uint32_t Pere = 0, Detail = 0, Seul = 0, HistoriqueAutre = 0, EleveAutre = 0;
  std::vector<uint32_t> Orientations, Eleves;
};

TEST_F(SuppressionEtablissement, DixEtapesDansLOrdre) {
  const std::vector<std::string> attendu = JournalAttendu();
  Service->Supprimer(Numero);
  EXPECT_EQ(Doubles.Journal(), attendu);
  TBaseXiTrv& base = Base();
  EXPECT_FALSE(Xi().ArticleExiste(Numero));
  EXPECT_FALSE(XiCoordonnees().ArticleExiste(Fiche));
  for (const uint32_t h : {Pere, Detail, Seul}) EXPECT_FALSE(base.XiHistorique()->ArticleExiste(h)) << h;
  EXPECT_EQ(base.XiRelationOrientationEtablissement()->NbArticles(), 0);
  EXPECT_EQ(base.XiRelationSpecialiteEtablissement()->NbArticles(), 0);
  EXPECT_EQ(base.XiRelationOptionEtablissement()->NbArticles(), 0);
  EXPECT_EQ(base.XiRelationEtablissementLV1()->NbArticles(), 0);
  EXPECT_EQ(Lire(*base.XiOrientationEleve(), Voeu).NumeroEtablissement, 0u);
  for (const uint32_t eleve : Eleves) EXPECT_EQ(Lire(*base.XiEleve(), eleve).NumeroDernierEtablissement, 0u);
  // The other establishment's rows stay.
  EXPECT_TRUE(Xi().ArticleExiste(Autre));
  EXPECT_TRUE(base.XiHistorique()->ArticleExiste(HistoriqueAutre));
  EXPECT_EQ(Lire(*base.XiEleve(), EleveAutre).NumeroDernierEtablissement, Autre);
}

TEST_F(SuppressionEtablissement, UnEchecAChaqueEtapeAnnuleTout) {
  const size_t etapes = JournalAttendu().size();
  const std::string avant = B.EtatComplet();
  for (size_t k = 1; k <= etapes; ++k) {
    Doubles.EchouerAuAppel(static_cast<int32_t>(Doubles.NombreAppels() + k),
                           [] { throw Exception(u"refusé par le service"); });
    EXPECT_EQ(MessageDe([&] { Service->Supprimer(Numero); }), u"refusé par le service") << k;
    EXPECT_EQ(B.EtatComplet(), avant) << k;
  }
  Doubles.EchouerAuAppel(0, nullptr);
  Service->Supprimer(Numero);
  EXPECT_FALSE(Xi().ArticleExiste(Numero));
}

TEST_F(SuppressionEtablissement, SansDependanceAucunAppelEtNumeroSansLigne) {
  const uint32_t seul = CreerEtablissement(u"Isolé");
  Service->Supprimer(seul);
  EXPECT_FALSE(Xi().ArticleExiste(seul));
  EXPECT_EQ(Doubles.NombreAppels(), 0);

  const std::string avant = B.EtatComplet();
  for (const uint32_t mort : {0u, seul, static_cast<uint32_t>(Xi().NbArticles()) + 50})
    EXPECT_THROW(Service->Supprimer(mort), EExceptionArticleInexistant) << mort;
  EXPECT_EQ(B.EtatComplet(), avant);
  EXPECT_EQ(Doubles.NombreAppels(), 0);
}

TEST_F(SuppressionEtablissement, EtablissementDeLaBaseBloqueLaSuppressionFinale) {
  const uint32_t deLaBase = CreerEtablissementBase(Numero);
  ASSERT_NE(deLaBase, 0u);
  const std::string avant = B.EtatComplet();
  // The whole cascade runs, then the final deletion is refused and undone.
  EXPECT_THROW(Service->Supprimer(Numero), EExceptionReferencementArticleSurSuppression);
  EXPECT_EQ(Doubles.Journal(), JournalAttendu());
  EXPECT_EQ(B.EtatComplet(), avant);
}

TEST_F(Etablissements, EstSupprimable) {
  IPtr<IServiceIntegriteEtablissement> integrite;
  ServiceTrv_IntegriteEtablissement::ServiceIntegriteEtablissement(B.Liste(), integrite);
  struct TCas {
    const char* Nom;
    std::function<void(uint32_t)> Referencer;
    bool ParEleves;
    bool Resultat;
  };
  const std::vector<TCas> cas = {
      {"libre", [](uint32_t) {}, false, true},
      {"eleve", [&](uint32_t N) { DefinirDernierEtablissement(CreerEleve(u"Eleve"), N); }, true, true},
      {"historique", [&](uint32_t N) { CreerHistorique(2018, N, 0); }, true, true},
      {"etablissement de la base", [&](uint32_t N) { CreerEtablissementBase(N); }, false, false},
      {"relation d'option", [&](uint32_t N) { CreerRelationOption(N); }, false, false},
      {"relation de langue", [&](uint32_t N) { CreerRelationLV1(N); }, false, false},
  };
  for (const TCas& c : cas) {
    const uint32_t numero = CreerEtablissement(DepuisUtf8(c.Nom));
    c.Referencer(numero);
    bool parEleves = !c.ParEleves;
    EXPECT_EQ(integrite->EstSupprimable(numero, parEleves), c.Resultat) << c.Nom;
    EXPECT_EQ(parEleves, c.ParEleves) << c.Nom;
  }
  bool parEleves = false;
  for (const uint32_t mort : {0u, static_cast<uint32_t>(Xi().NbArticles()) + 50})
    EXPECT_THROW(integrite->EstSupprimable(mort, parEleves), EExceptionArticleInexistant) << mort;
}

// ---- the establishments of the base

class EtablissementsBase : public Etablissements {
 protected:
  void SetUp() override {
    Etablissements::SetUp();
    CreerEntetePrincipale();
    CreerService<TServiceEtablissementBase>(B.Liste(), &B.Base(), B.NetBase());
    ServiceTrv_EtablissementBase::ServiceEtablissementBase(B.Liste(), ServiceBase);
  }
  void TearDown() override {
    ServiceBase.reset();
    Etablissements::TearDown();
  }
  TXiEtablissementBase& XiBase() const { return *Base().XiEtablissementBase(); }
  TypeEtablissementBase LireBase(uint32_t ANumero) const { return Lire(XiBase(), ANumero); }

  IPtr<IServiceEtablissementBase> ServiceBase;
};

TEST_F(EtablissementsBase, CreerLieOuCreeLEtablissement) {
  const uint32_t existant = CreerEtablissement(u"Existant", 0, u"0350010K");
  const uint32_t sansRNE = CreerEtablissement(u"Sans numéro");
  ASSERT_NE(sansRNE, 0u);

  // An existing national number: linked, nothing created.
  int32_t etablissements = Xi().NbArticles();
  uint32_t principal = 0;
  ServiceBase->Creer(Et_Principal, u"Autre nom", u"0350010K", principal);
  EXPECT_EQ(LireBase(principal).NumeroEtablissement, existant);
  EXPECT_EQ(LireBase(principal).Rang, Et_Principal);
  EXPECT_EQ(Xi().NbArticles(), etablissements);
  EXPECT_EQ(Etablissement(existant).Nom, u"Existant");

  // An unknown one, then an empty one (even with an establishment of no
  // number in the table): a new establishment each time, no usage.
  for (const Chaine& rne : {Chaine(u"0350011L"), Chaine()}) {
    uint32_t secondaire = 0;
    ServiceBase->Creer(Et_Secondaire, u"Annexe", rne, secondaire);
    const uint32_t cree = LireBase(secondaire).NumeroEtablissement;
    EXPECT_EQ(Xi().NbArticles(), ++etablissements);
    EXPECT_NE(cree, existant);
    EXPECT_NE(cree, sansRNE);
    EXPECT_EQ(Etablissement(cree).Nom, u"Annexe");
    EXPECT_EQ(Etablissement(cree).NumeroRNE, rne);
    EXPECT_EQ(Etablissement(cree).Utilisation, TypeUtilisationsEtablissement());
    EXPECT_EQ(Etablissement(cree).NumeroCoordonnees, 0u);
  }

  // A second principal one: the table refuses it, and the new establishment
  // goes with it.
  const std::string avant = B.EtatComplet();
  uint32_t refuse = 0;
  EXPECT_THROW(ServiceBase->Creer(Et_Principal, u"Deuxième", u"0350012M", refuse), Exception);
  EXPECT_EQ(B.EtatComplet(), avant);
}

TEST_F(EtablissementsBase, LePrincipalNeSeSupprimePas) {
  uint32_t principal = 0, secondaire = 0;
  ServiceBase->Creer(Et_Principal, u"Lycée", u"0350020A", principal);
  ServiceBase->Creer(Et_Secondaire, u"Annexe", u"0350021B", secondaire);
  const int32_t etablissements = Xi().NbArticles();
  const std::string avant = B.EtatComplet();
  try {
    ServiceBase->Supprimer(principal);
    ADD_FAILURE() << "aucune exception";
  } catch (EResultat& e) {
    EXPECT_EQ(e.Message(), u"Le traitement n'est pas autorisé sur un article par défaut");
  }
  EXPECT_EQ(B.EtatComplet(), avant);
  EXPECT_THROW(ServiceBase->Supprimer(secondaire + 50), EExceptionArticleInexistant);
  ServiceBase->Supprimer(secondaire);
  EXPECT_FALSE(XiBase().ArticleExiste(secondaire));
  // The establishment stays: no cascade.
  EXPECT_EQ(Xi().NbArticles(), etablissements);
}

TEST_F(EtablissementsBase, SettersEtFormesTableau) {
  uint32_t principal = 0, secondaire = 0;
  ServiceBase->Creer(Et_Principal, u"Lycée", u"0350030A", principal);
  ServiceBase->Creer(Et_Secondaire, u"Annexe", u"0350031B", secondaire);
  const uint32_t autre = CreerEtablissement(u"Autre");
  const TDateTime date = 45000.5;
  // A second letter head.
  TypeEnteteCP modele;
  Base().XiEntete()->InitialiserArticle(modele);
  modele.Libelle = u"Annexe";
  const uint32_t entete = Base().XiEntete()->Creer(modele);
  struct TCas {
    const char* Nom;
    std::function<void(IServiceEtablissementBase&, uint32_t)> Appel;
    std::function<void(TypeEtablissementBase&)> Attendu;
  };
  const std::vector<TCas> cas = {
      {"Sensible", [](auto& S, uint32_t N) { S.ModifierSensible(N, true); }, [](auto& E) { E.Sensible = true; }},
      {"NumeroRNESconet", [](auto& S, uint32_t N) { S.ModifierNumeroRNESconet(N, u"0350099Z"); },
       [](auto& E) { E.NumeroRNESconet = u"0350099Z"; }},
      {"DateFichiersSconet", [&](auto& S, uint32_t N) { S.ModifierDateFichiersSconet(N, date); },
       [&](auto& E) { E.DateFichiersSconet = date; }},
      {"AnneeScolaireSconet", [](auto& S, uint32_t N) { S.ModifierAnneeScolaireSconet(N, 2025); },
       [](auto& E) { E.AnneeScolaireSconet = 2025; }},
      {"OrigineConstruction", [](auto& S, uint32_t N) { S.ModifierOrigineConstruction(N, OC_STSWEB); },
       [](auto& E) { E.OrigineConstruction = OC_STSWEB; }},
      {"CheminExportViraMel", [](auto& S, uint32_t N) { S.ModifierCheminExportViraMel(N, u"/exports/vm"); },
       [](auto& E) { E.CheminExportationViramel = u"/exports/vm"; }},
      {"NumeroHebergement", [](auto& S, uint32_t N) { S.ModifierNumeroHebergement(N, u"H42"); },
       [](auto& E) { E.NumeroHebergement = u"H42"; }},
      {"CheminExportSocleEnt", [](auto& S, uint32_t N) { S.ModifierCheminExportSocleEnt(N, u"/exports/ent"); },
       [](auto& E) { E.CheminExportationSocleEnt = u"/exports/ent"; }},
      {"Etablissement", [&](auto& S, uint32_t N) { S.ModifierEtablissement(N, autre); },
       [&](auto& E) { E.NumeroEtablissement = autre; }},
      {"EnteteParDefaut", [&](auto& S, uint32_t N) { S.ModifierEnteteParDefaut(N, entete); },
       [&](auto& E) { E.NumeroEnteteParDefaut = entete; }},
  };
  for (const TCas& c : cas) {
    TypeEtablissementBase attendu = LireBase(secondaire);
    c.Appel(*ServiceBase, secondaire);
    c.Attendu(attendu);
    EXPECT_EQ(Texte(LireBase(secondaire), TypeInfo_TypeEtablissementBase),
              Texte(attendu, TypeInfo_TypeEtablissementBase))
        << c.Nom;
    EXPECT_THROW(c.Appel(*ServiceBase, secondaire + 50), EExceptionArticleInexistant) << c.Nom;
  }
  // A second principal rank: the table refuses the write.
  const std::string avant = B.EtatComplet();
  EXPECT_THROW(ServiceBase->ModifierRang(secondaire, Et_Principal), Exception);
  EXPECT_EQ(B.EtatComplet(), avant);

  // The array forms: each element, the failures recorded under the option.
  const uint32_t mort = secondaire + 50;
  IPtr<IResultat> resultat =
      ServiceBase->ModifierOrigineConstructionTableau({principal, mort, secondaire}, OC_GEP, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), std::vector<uint32_t>{mort});
  EXPECT_EQ(LireBase(principal).OrigineConstruction, OC_GEP);
  EXPECT_EQ(LireBase(secondaire).OrigineConstruction, OC_GEP);
  EXPECT_EQ(ServiceBase->ModifierEnteteParDefautTableau({principal, secondaire}, entete, OOT_AnnulerSiErreur).get(),
            nullptr);
  EXPECT_EQ(LireBase(principal).NumeroEnteteParDefaut, entete);
  EXPECT_THROW(ServiceBase->ModifierEnteteParDefautTableau({mort}, entete, OOT_AnnulerSiErreur), EResultat);
  resultat =
      ServiceBase->ModifierEnteteParDefautTableau({principal, secondaire}, entete, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 2);
}

// ---- the kinds

class GenresEtablissement : public Etablissements {
 protected:
  void SetUp() override {
    Etablissements::SetUp();
    CreerService<TServiceGenreEtablissement>(B.Liste(), &B.Base(), B.NetBase());
    ServiceTrv_GenreEtablissement::ServiceGenreEtablissement(B.Liste(), ServiceGenre);
    // The built-in kinds, as the kinds' initial-articles manager makes them.
    for (const TypeOrigineCreationGenreEtablissement origine : {OCGE_Vide, OCGE_Pre_College, OCGE_Pre_Lycee})
      Predefinis.push_back(CreerLigne<TypeGenreEtablissement>(XiGenre(), [&](TypeGenreEtablissement& G) {
        G.OrigineCreation = origine;
        G.Libelle = TXiGenreEtablissement::LibelleDeOrigine(origine);
      }));
    XiGenre().SetNumeroGenreVide(Predefinis[0]);
  }
  void TearDown() override {
    ServiceGenre.reset();
    Etablissements::TearDown();
  }
  TXiGenreEtablissement& XiGenre() const { return *Base().XiGenreEtablissement(); }
  uint32_t GenreDe(uint32_t AEtablissement) const { return Etablissement(AEtablissement).NumeroGenreEtablissement; }

  IPtr<IServiceGenreEtablissement> ServiceGenre;
  std::vector<uint32_t> Predefinis;
};

TEST_F(GenresEtablissement, CreationsEtLibelle) {
  TypeGenreEtablissement modele;
  XiGenre().InitialiserArticle(modele);
  modele.Libelle = u"EREA";
  uint32_t surModele = 0;
  ServiceGenre->CreerSurModele(modele, surModele);
  EXPECT_EQ(Texte(Lire(XiGenre(), surModele), TypeInfo_TypeGenreEtablissement),
            Texte(modele, TypeInfo_TypeGenreEtablissement));
  uint32_t cree = 0;
  ServiceGenre->Creer(u"LP", cree);
  EXPECT_EQ(Lire(XiGenre(), cree).Libelle, u"LP");
  EXPECT_EQ(Lire(XiGenre(), cree).OrigineCreation, OCGE_Utilisateur);
  ServiceGenre->ModifierLibelle(cree, u"Lycée professionnel");
  EXPECT_EQ(Lire(XiGenre(), cree).Libelle, u"Lycée professionnel");

  // The built-in kinds may not be renamed.
  const std::string avant = B.EtatComplet();
  for (const uint32_t predefini : Predefinis) {
    EXPECT_EQ(MessageDe([&] { ServiceGenre->ModifierLibelle(predefini, u"Autre"); }),
              u"Le traitement n'est pas autorisé sur un article par défaut")
        << predefini;
    EXPECT_THROW(ServiceGenre->Supprimer(predefini), EResultat) << predefini;
  }
  EXPECT_THROW(ServiceGenre->ModifierLibelle(cree + 50, u"X"), EExceptionArticleInexistant);
  EXPECT_EQ(B.EtatComplet(), avant);
}

TEST_F(GenresEtablissement, SupprimerDeplaceVersLeGenreVide) {
  uint32_t genre = 0, garde = 0;
  ServiceGenre->Creer(u"EREA", genre);
  ServiceGenre->Creer(u"LP", garde);
  std::vector<uint32_t> du;
  for (const Chaine& nom : {Chaine(u"Un"), Chaine(u"Deux")}) {
    du.push_back(CreerEtablissement(nom));
    Service->ModifierGenreEtablissement(du.back(), genre);
  }
  const uint32_t autre = CreerEtablissement(u"Autre");
  Service->ModifierGenreEtablissement(autre, garde);

  ServiceGenre->Supprimer(genre);
  EXPECT_FALSE(XiGenre().ArticleExiste(genre));
  for (const uint32_t e : du) EXPECT_EQ(GenreDe(e), Predefinis[0]) << e;
  EXPECT_EQ(GenreDe(autre), garde);
  EXPECT_THROW(ServiceGenre->Supprimer(genre), EExceptionArticleInexistant);
}

TEST_F(GenresEtablissement, UnDeplacementRefuseLaisseToutEnPlace) {
  uint32_t genre = 0;
  ServiceGenre->Creer(u"EREA", genre);
  std::vector<uint32_t> du;
  for (const Chaine& nom : {Chaine(u"Un"), Chaine(u"Deux")}) {
    du.push_back(CreerEtablissement(nom));
    Service->ModifierGenreEtablissement(du.back(), genre);
  }
  // The establishments' service a double that moves the first and refuses
  // the second.
  Doubles.Simuler(DescriptionServiceEtablissement, [this](int32_t, void* const* AArguments) {
    const uint32_t numero = ArgumentService<uint32_t>(AArguments, 0);
    TypeEtablissement e = Etablissement(numero);
    e.NumeroGenreEtablissement = ArgumentService<uint32_t>(AArguments, 1);
    Xi().Modifier(numero, e);
  });
  Doubles.EchouerAuAppel(2, [] { throw Exception(u"refusé"); });
  const std::string avant = B.EtatComplet();
  EXPECT_EQ(MessageDe([&] { ServiceGenre->Supprimer(genre); }), u"refusé");
  EXPECT_EQ(B.EtatComplet(), avant);
  const std::string vide = std::to_string(Predefinis[0]);
  EXPECT_EQ(Doubles.Journal(),
            (std::vector<std::string>{
                "IServiceEtablissement.ModifierGenreEtablissement(" + std::to_string(du[0]) + "," + vide + ")",
                "IServiceEtablissement.ModifierGenreEtablissement(" + std::to_string(du[1]) + "," + vide + ")"}));
}

// ---- the operations journal

class InformationsBase : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceInformationBase>(B.Liste(), &B.Base(), B.NetBase());
    ServiceTrv_InformationBase::ServiceInformationBase(B.Liste(), Service);
  }
  void TearDown() override { Service.reset(); }
  TXiInformationBase& Xi() const { return *B.Base().XiInformationBase(); }
  std::string TexteLigne(uint32_t ANumero) const { return Texte(Lire(Xi(), ANumero), TypeInfo_TypeInformationBase); }
  uint32_t Creer(TypeInfoBaseOperation AOperation) {
    uint32_t numero = 0;
    Service->Creer(AOperation, numero);
    return numero;
  }

  TBaseServicesEssai B;
  IPtr<IServiceInformationBase> Service;
};

TEST_F(InformationsBase, CreerSurModeleEtCreer) {
  TypeInformationBase modele;
  Xi().InitialiserArticle(modele);
  modele.Date = 40000.25;
  modele.Operation = static_cast<TypeInfoBaseOperation>(3);
  modele.ResultatOperation = IBR_Echec;
  modele.ComplementInfo = u"import interrompu";
  modele.ApplicationInfo.Version.NomApplication = u"Autre application";
  modele.BaseInfo.NomApplication = u"Base d'origine";

  // Really on the model: the record as given.
  uint32_t numero = 0;
  Service->CreerSurModele(modele, true, numero);
  TypeInformationBase attendu = modele;
  attendu.Ident = Lire(Xi(), numero).Ident;
  EXPECT_EQ(TexteLigne(numero), Texte(attendu, TypeInfo_TypeInformationBase));

  // Not really: the defaults (now, this application) and only the four
  // fields.
  Service->CreerSurModele(modele, false, numero);
  const TypeInformationBase cree = Lire(Xi(), numero);
  TypeInformationBase defauts;
  Xi().InitialiserArticle(defauts);
  EXPECT_EQ(cree.Operation, modele.Operation);
  EXPECT_EQ(cree.ResultatOperation, IBR_Echec);
  EXPECT_EQ(cree.ComplementInfo, modele.ComplementInfo);
  EXPECT_EQ(Texte(cree.BaseInfo, TypeInfo_TypeInfoBaseVersion), Texte(modele.BaseInfo, TypeInfo_TypeInfoBaseVersion));
  EXPECT_EQ(Texte(cree.ApplicationInfo, TypeInfo_TypeInfoBaseApplication),
            Texte(defauts.ApplicationInfo, TypeInfo_TypeInfoBaseApplication));
  EXPECT_NE(cree.Date, modele.Date);
  EXPECT_GE(cree.Date, defauts.Date - 1.0);

  const uint32_t simple = Creer(static_cast<TypeInfoBaseOperation>(5));
  EXPECT_EQ(Lire(Xi(), simple).Operation, static_cast<TypeInfoBaseOperation>(5));
  EXPECT_EQ(Lire(Xi(), simple).ResultatOperation, IBR_Ok);
  Service->ModifierResultatOperation(simple, IBR_Echec);
  EXPECT_EQ(Lire(Xi(), simple).ResultatOperation, IBR_Echec);
  EXPECT_THROW(Service->ModifierResultatOperation(simple + 50, IBR_Ok), EExceptionArticleInexistant);
}

TEST_F(InformationsBase, SuppressionsEtResultatsPartiels) {
  // An empty journal: nil under the first two options, a partial result of
  // no success under the third.
  EXPECT_EQ(Service->SupprimerToutes(OOT_AnnulerSiErreur).get(), nullptr);
  EXPECT_EQ(Service->SupprimerToutes(OOT_ContinuerSiErreur).get(), nullptr);
  IPtr<IResultat> resultat = Service->SupprimerToutes(OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 0);

  const std::vector<uint32_t> lignes = {Creer(static_cast<TypeInfoBaseOperation>(1)),
                                        Creer(static_cast<TypeInfoBaseOperation>(2)),
                                        Creer(static_cast<TypeInfoBaseOperation>(3))};
  EXPECT_THROW(Service->Supprimer(lignes[2] + 50), EExceptionArticleInexistant);
  Service->Supprimer(lignes[0]);
  EXPECT_FALSE(Xi().ArticleExiste(lignes[0]));
  resultat = Service->SupprimerTableau({lignes[0], lignes[1]}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), std::vector<uint32_t>{lignes[0]});
  EXPECT_FALSE(Xi().ArticleExiste(lignes[1]));
  EXPECT_THROW(Service->SupprimerTableau({lignes[0]}, OOT_AnnulerSiErreur), EResultat);

  const uint32_t derniere = Creer(static_cast<TypeInfoBaseOperation>(4));
  resultat = Service->SupprimerToutes(OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 2);
  EXPECT_FALSE(Xi().ArticleExiste(derniere));
  EXPECT_EQ(Xi().NbArticles(), 0);
}

}  // namespace ServicesEtablissementsTest
