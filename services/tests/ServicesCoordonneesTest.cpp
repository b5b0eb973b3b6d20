// The contact records' services and the former pupils' service on a small
// school base: the field setters and their checks, the e-mail permission
// that follows the address, the dialling codes replaced over every record,
// an owner's move from one record to another, the deletion that detaches
// the owners (the person services being recording doubles whose action
// detaches the row) in one transaction, the array forms and their partial
// results; the records kept apart, whose service only a local caller
// reaches; the former pupils' creations and deletions.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "datacore/ResultatsBase.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ResultatOperationTableau.h"
#include "link/ProxyServiceInvocable.h"
#include "platform/Exceptions.h"
#include "services/administrative-import/ImplServiceTrv_CoordonneesMemoire.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_Personnel.h"
#include "services/interfaces/ServiceTrv_Professeur.h"
#include "services/interfaces/ServiceTrv_Responsable.h"
#include "services/people/ImplServiceTrv_Coordonnees.h"
#include "services/people/ImplServiceTrv_EleveHistorique.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/administrative-import/TableTrv_CoordonneesMemoire.h"
#include "tables/structure/TableTrv_Departement.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_Pays.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/structure/TableTrv_Ville.h"
#include "tables/people/TableTrv_EleveHistorique.h"

namespace ServicesCoordonneesTest {

using namespace ResultatsServicesEssai;
using LignesEssai::CreerLigne;

// The record printed as the doubles' journal prints values.
std::string Texte(const TypeCoordonnees& ARecord) {
  return TDoublesServices::Valeur(&ARecord, &TypeInfo_TypeCoordonnees);
}

// The action of a person service's double: the person named by the first
// argument of AMethode loses its contact record, as the real service does.
template <class T>
TDoublesServices::TAction Detacher(const TDescriptionService& ADescription, TXiClientServeur<T>* ATable,
                                   const char16_t* AMethode) {
  return [&ADescription, ATable, AMethode](int32_t ASlot, void* const* AArguments) {
    if (Chaine(ADescription.Methodes[ASlot].Nom) != AMethode) return;
    const uint32_t numero = ArgumentService<uint32_t>(AArguments, 0);
    T record;
    ATable->LireArticle(numero, record);
    record.NumeroCoordonnees = 0;
    ATable->Modifier(numero, record);
  };
}

// ---- the contact records

class Coordonnees : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceCoordonnees>(B.Liste(), &B.Base(), B.NetBase());
    ServiceTrv_Coordonnees::ServiceCoordonnees(B.Liste(), Service);
    TBaseXiTrv& base = B.Base();
    Doubles.Simuler(DescriptionServicePersonnel,
                    Detacher(DescriptionServicePersonnel, base.XiPersonnel(), u"ModifierReferenceCoordonnees"));
    Doubles.Simuler(DescriptionServiceEleve, Detacher(DescriptionServiceEleve, base.XiEleve(), u"ModifierCoordonnees"));
    Doubles.Simuler(DescriptionServiceResponsable,
                    Detacher(DescriptionServiceResponsable, base.XiResponsable(), u"ModifierCoordonnees"));
    Doubles.Simuler(DescriptionServiceProfesseur,
                    Detacher(DescriptionServiceProfesseur, base.XiProfesseur(), u"ModifierNumeroCoordonnees"));
    Ville = CreerLigne<TypeVille>(*base.XiVille(), [](TypeVille& V) { V.Libelle = u"Rennes"; });
    Departement = CreerLigne<TypeDepartement>(*base.XiDepartement(), [](TypeDepartement& D) {
      D.Code = u"035";
      D.Libelle = u"Ille-et-Vilaine";
    });
    Pays = CreerLigne<TypePays>(*base.XiPays(), [](TypePays& P) {
      P.Code = u"100";
      P.Nom = u"France";
    });
  }
  void TearDown() override { Service.reset(); }

  TXiCoordonnees& Xi() const { return *B.Base().XiCoordonnees(); }
  TypeCoordonnees Lire(uint32_t ANumero) const {
    TypeCoordonnees coordonnees;
    Xi().LireArticle(ANumero, coordonnees);
    return coordonnees;
  }
  uint32_t SansLigne() const { return Xi().NbArticles() + 100; }

  // Owners of each kind.
  uint32_t CreerEtablissement(const Chaine& ANom, uint32_t ACoordonnees) {
    return CreerLigne<TypeEtablissement>(*B.Base().XiEtablissement(), [&](TypeEtablissement& E) {
      E.Nom = ANom;
      E.NumeroCoordonnees = ACoordonnees;
    });
  }
  uint32_t CreerPersonnel(const Chaine& ANom, uint32_t ACoordonnees) {
    return CreerLigne<TypePersonnel>(*B.Base().XiPersonnel(), [&](TypePersonnel& P) {
      P.Nom = ANom;
      P.NumeroAuthentifiant = B.CreerAuthentifiant(ANom + u".perso");
      P.NumeroAuthentifiantENT = B.CreerAuthentifiant(ANom + u".perso.ent");
      P.NumeroCoordonnees = ACoordonnees;
    });
  }
  uint32_t CreerResponsable(const Chaine& ANom, uint32_t ACoordonnees) {
    return CreerLigne<TypeResponsable>(*B.Base().XiResponsable(), [&](TypeResponsable& R) {
      R.Nom = ANom;
      R.NumeroAuthentifiant = B.CreerAuthentifiant(ANom + u".resp");
      R.NumeroAuthentifiantENT = B.CreerAuthentifiant(ANom + u".resp.ent");
      R.NumeroCoordonnees = ACoordonnees;
    });
  }
  uint32_t CreerProfesseur(const Chaine& ANom, uint32_t ACoordonnees) {
    const uint32_t professeur = B.CreerProfesseur(ANom);
    TypeProfesseur record;
    B.Base().XiProfesseur()->LireArticle(professeur, record);
    record.NumeroCoordonnees = ACoordonnees;
    B.Base().XiProfesseur()->Modifier(professeur, record);
    return professeur;
  }
  // A second pupil like AModele (the fixture's pupil brings rows that are
  // made once), under another name and with the given record.
  uint32_t CreerEleveComme(uint32_t AModele, const Chaine& ANom, uint32_t ACoordonnees) {
    TypeEleve eleve;
    B.Base().XiEleve()->LireArticle(AModele, eleve);
    eleve.Nom = ANom;
    eleve.NumeroAuthentifiant = B.CreerAuthentifiant(ANom + u".eleve");
    eleve.NumeroAuthentifiantENT = B.CreerAuthentifiant(ANom + u".ent");
    eleve.NumeroCoordonnees = ACoordonnees;
    return B.Base().XiEleve()->Creer(eleve);
  }
  template <class T>
  uint32_t CoordonneesDe(TXiClientServeur<T>* ATable, uint32_t ANumero) const {
    T record;
    ATable->LireArticle(ANumero, record);
    return record.NumeroCoordonnees;
  }

  TBaseServicesEssai B;
  TDoublesServices Doubles{B.Liste()};
  IPtr<IServiceCoordonnees> Service;
  uint32_t Ville = 0;
  uint32_t Departement = 0;
  uint32_t Pays = 0;
};

TEST_F(Coordonnees, EnregistreSousSonGuidAvecLeMasque10) {
  const IPtr<IProxyServiceInvocable> proxy =
      Supports<IProxyServiceInvocable>(B.Liste()->Proxy(IServiceCoordonnees::IID).get());
  ASSERT_TRUE(proxy);
  EXPECT_EQ(proxy->GetTypesClient(), 10);
  EXPECT_TRUE(dynamic_cast<TServiceCoordonnees*>(Service.get()));
}

TEST_F(Coordonnees, CreerSurModeleEtVilleInexistante) {
  TypeCoordonnees modele;
  Xi().InitialiserArticle(modele);
  modele.Adresse1 = u"1 rue de la Paix";
  modele.NumeroVille = Ville;
  uint32_t numero = 0;
  Service->CreerSurModele(modele, numero);
  ASSERT_NE(numero, 0u);
  EXPECT_NE(modele.Ident, 0u);
  EXPECT_EQ(Texte(Lire(numero)), Texte(modele));

  // A town that designates no row: the table refuses, nothing is created.
  const std::string avant = B.EtatComplet();
  modele.NumeroVille = Ville + 50;
  EXPECT_THROW(Service->CreerSurModele(modele, numero), Exception);
  EXPECT_EQ(B.EtatComplet(), avant);
}

TEST_F(Coordonnees, ModifierSurModeleGardeLIdentEtRefuseUnNumeroSansLigne) {
  const uint32_t numero = B.CreerCoordonnees(u"a@exemple.fr");
  const uint32_t ident = Lire(numero).Ident;
  TypeCoordonnees modele = Lire(numero);
  modele.Ident = ident + 77;
  modele.Adresse2 = u"Bâtiment B";
  modele.NumeroPays = Pays;
  Service->ModifierSurModele(numero, modele);
  TypeCoordonnees attendu = modele;
  attendu.Ident = ident;
  EXPECT_EQ(Texte(Lire(numero)), Texte(attendu));
  // The caller's record is left as given.
  EXPECT_EQ(modele.Ident, ident + 77);

  const std::string avant = B.EtatComplet();
  for (const uint32_t mort : {0u, SansLigne()})
    EXPECT_THROW(Service->ModifierSurModele(mort, modele), EExceptionArticleInexistant) << mort;
  EXPECT_EQ(B.EtatComplet(), avant);
}

TEST_F(Coordonnees, ChaqueSetterChangeSonSeulChamp) {
  struct TCas {
    const char* Nom;
    std::function<void(IServiceCoordonnees&, uint32_t)> Appel;
    std::function<void(TypeCoordonnees&)> Attendu;
  };
  const TypeTelephonePortable portable{u"+33", u"0611223344"};
  const std::vector<TCas> cas = {
      {"Adresse1", [](auto& S, uint32_t N) { S.ModifierAdresse1(N, u"A1"); }, [](auto& C) { C.Adresse1 = u"A1"; }},
      {"Adresse2", [](auto& S, uint32_t N) { S.ModifierAdresse2(N, u"A2"); }, [](auto& C) { C.Adresse2 = u"A2"; }},
      {"Adresse3", [](auto& S, uint32_t N) { S.ModifierAdresse3(N, u"A3"); }, [](auto& C) { C.Adresse3 = u"A3"; }},
      {"Adresse4", [](auto& S, uint32_t N) { S.ModifierAdresse4(N, u"A4"); }, [](auto& C) { C.Adresse4 = u"A4"; }},
      {"CodePostal", [](auto& S, uint32_t N) { S.ModifierCodePostal(N, u"35000"); },
       [](auto& C) { C.CodePostal = u"35000"; }},
      {"NumeroVille", [&](auto& S, uint32_t N) { S.ModifierNumeroVille(N, Ville); },
       [&](auto& C) { C.NumeroVille = Ville; }},
      {"NumeroDepartement", [&](auto& S, uint32_t N) { S.ModifierNumeroDepartement(N, Departement); },
       [&](auto& C) { C.NumeroDepartement = Departement; }},
      {"NumeroPays", [&](auto& S, uint32_t N) { S.ModifierNumeroPays(N, Pays); },
       [&](auto& C) { C.NumeroPays = Pays; }},
      {"AdressePrivee", [](auto& S, uint32_t N) { S.ModifierAdressePrivee(N, true); },
       [](auto& C) { C.AdressePrivee = true; }},
      {"TelephoneFixe", [](auto& S, uint32_t N) { S.ModifierTelephoneFixe(N, u"0299"); },
       [](auto& C) { C.TelephoneFixe = u"0299"; }},
      {"TelephonePortable", [&](auto& S, uint32_t N) { S.ModifierTelephonePortable(N, portable); },
       [&](auto& C) { C.TelephonePortable = portable; }},
      {"SMSAutorise", [](auto& S, uint32_t N) { S.ModifierSMSAutorise(N, true); },
       [](auto& C) { C.SMSAutorise = true; }},
      {"AutreTelephone", [](auto& S, uint32_t N) { S.ModifierAutreTelephone(N, u"0700"); },
       [](auto& C) { C.AutreTelephone = u"0700"; }},
      {"EmailAutorise", [](auto& S, uint32_t N) { S.ModifierEmailAutorise(N, true); },
       [](auto& C) { C.EmailAutorise = true; }},
      {"CourrierPapierAutorise", [](auto& S, uint32_t N) { S.ModifierCourrierPapierAutorise(N, false); },
       [](auto& C) { C.CourrierPapierAutorise = false; }},
      {"SiteInternet", [](auto& S, uint32_t N) { S.ModifierSiteInternet(N, u"https://exemple.fr"); },
       [](auto& C) { C.SiteInternet = u"https://exemple.fr"; }},
  };
  for (const TCas& c : cas) {
    const uint32_t numero = B.CreerCoordonnees(u"");
    TypeCoordonnees attendu = Lire(numero);
    c.Appel(*Service, numero);
    c.Attendu(attendu);
    EXPECT_EQ(Texte(Lire(numero)), Texte(attendu)) << c.Nom;
    // A number without row: the check refuses before anything is written.
    const std::string avant = B.EtatComplet();
    EXPECT_THROW(c.Appel(*Service, 0), EExceptionArticleInexistant) << c.Nom;
    EXPECT_THROW(c.Appel(*Service, SansLigne()), EExceptionArticleInexistant) << c.Nom;
    EXPECT_EQ(B.EtatComplet(), avant) << c.Nom;
  }
}

TEST_F(Coordonnees, UneReferenceSansLigneEstRefuseeParLaTable) {
  const uint32_t numero = B.CreerCoordonnees(u"");
  const std::string avant = B.EtatComplet();
  EXPECT_THROW(Service->ModifierNumeroVille(numero, Ville + 50), Exception);
  EXPECT_THROW(Service->ModifierNumeroDepartement(numero, Departement + 50), Exception);
  EXPECT_THROW(Service->ModifierNumeroPays(numero, Pays + 50), Exception);
  EXPECT_EQ(B.EtatComplet(), avant);
  // 0 clears the reference.
  Service->ModifierNumeroVille(numero, Ville);
  Service->ModifierNumeroVille(numero, 0);
  EXPECT_EQ(Lire(numero).NumeroVille, 0u);
}

TEST_F(Coordonnees, ModifierEmailEtLaPermissionQuiSuitLAdresse) {
  struct TCas {
    const char* Ancien;
    bool AutoriseAvant;
    const char* Nouveau;
    bool Correction;
    bool AutoriseApres;
  };
  const TCas cas[] = {
      // With the correction: an address where there was none allows...
      {"", false, "eleve@exemple.fr", true, true},
      // ...none where there was one forbids...
      {"eleve@exemple.fr", true, "", true, false},
      // ...one for another keeps the permission as it was.
      {"eleve@exemple.fr", false, "autre@exemple.fr", true, false},
      {"eleve@exemple.fr", true, "autre@exemple.fr", true, true},
      // None for none: nothing to send to.
      {"", true, "", true, false},
      // Without the correction the permission stays.
      {"", false, "eleve@exemple.fr", false, false},
      {"eleve@exemple.fr", true, "", false, true},
  };
  for (const TCas& c : cas) {
    const uint32_t numero = B.CreerCoordonnees(DepuisUtf8(c.Ancien));
    Service->ModifierEmailAutorise(numero, c.AutoriseAvant);
    TypeCoordonnees attendu = Lire(numero);
    Service->ModifierEmail(numero, DepuisUtf8(c.Nouveau), c.Correction);
    attendu.Email = DepuisUtf8(c.Nouveau);
    attendu.EmailAutorise = c.AutoriseApres;
    EXPECT_EQ(Texte(Lire(numero)), Texte(attendu)) << c.Ancien << " -> " << c.Nouveau << " " << c.Correction;
  }
  EXPECT_THROW(Service->ModifierEmail(SansLigne(), u"x@exemple.fr", true), EExceptionArticleInexistant);
}

TEST_F(Coordonnees, MettreAJourIndicatifsTelephoniqueSansEgardALaCasse) {
  const char16_t* indicatifs[] = {u"+590GP", u"+590gp", u"+33", u""};
  std::vector<uint32_t> numeros;
  for (const char16_t* indicatif : indicatifs) {
    const uint32_t numero = B.CreerCoordonnees(u"");
    Service->ModifierTelephonePortable(numero, TypeTelephonePortable{indicatif, u"0690112233"});
    numeros.push_back(numero);
  }
  const IPtr<IResultat> resultat =
      Service->MettreAJourIndicatifsTelephonique(u"+590Gp", u"+590", OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_FALSE(resultat->EstErreur());
  // Every record counts as done, the others left as they were.
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), static_cast<int32_t>(numeros.size()));
  const std::vector<std::u16string> attendus = {u"+590", u"+590", u"+33", u""};
  for (size_t i = 0; i < numeros.size(); ++i) {
    EXPECT_EQ(Lire(numeros[i]).TelephonePortable.Indicatif, attendus[i]) << i;
    EXPECT_EQ(Lire(numeros[i]).TelephonePortable.Numero, u"0690112233") << i;
  }
  // Nothing failed: no result under the other options.
  EXPECT_FALSE(Service->MettreAJourIndicatifsTelephonique(u"+33", u"+0033", OOT_ContinuerSiErreur));
  EXPECT_EQ(Lire(numeros[2]).TelephonePortable.Indicatif, u"+0033");
  EXPECT_FALSE(Service->MettreAJourIndicatifsTelephonique(u"+44", u"+0044", OOT_AnnulerSiErreur));
}

TEST_F(Coordonnees, FaireSurChangementVersLeMemeNeFaitRien) {
  const uint32_t adresse = B.CreerCoordonnees(u"a@exemple.fr");
  B.CreerEleve(u"DUPONT", adresse);
  const std::string avant = B.EtatComplet();
  Service->FaireSurChangement(adresse, adresse, true);
  Service->FaireSurChangement(0, 0, true);
  EXPECT_EQ(B.EtatComplet(), avant);
  EXPECT_TRUE(Doubles.Journal().empty());
}

TEST_F(Coordonnees, FaireSurChangementVersUneFichePossedeeEstRefuse) {
  const uint32_t ancienne = B.CreerCoordonnees(u"a@exemple.fr");
  const uint32_t possedee = B.CreerCoordonnees(u"b@exemple.fr");
  B.CreerEleve(u"DUPONT", ancienne);
  CreerEtablissement(u"Collège", possedee);
  const std::string avant = B.EtatComplet();
  try {
    Service->FaireSurChangement(ancienne, possedee, true);
    FAIL() << "aucune exception";
  } catch (EResultat& e) {
    EXPECT_EQ(e.Message(), u"Modification impossible");
    EXPECT_TRUE(dynamic_cast<TResultatBaseModificationImpossible*>(e.GetResultat().get()));
  }
  EXPECT_EQ(B.EtatComplet(), avant);
  EXPECT_TRUE(Doubles.Journal().empty());
}

TEST_F(Coordonnees, FaireSurChangementSupprimeLAncienneSurDemande) {
  const uint32_t ancienne = B.CreerCoordonnees(u"a@exemple.fr");
  const uint32_t libre = B.CreerCoordonnees(u"b@exemple.fr");
  const uint32_t eleve = B.CreerEleve(u"DUPONT", ancienne);

  // Without the deletion nothing changes.
  const std::string avant = B.EtatComplet();
  Service->FaireSurChangement(ancienne, libre, false);
  EXPECT_EQ(B.EtatComplet(), avant);

  // With it, the old record goes, its owner detached first; a number
  // without row as the new one is no owner.
  Service->FaireSurChangement(ancienne, SansLigne(), true);
  EXPECT_FALSE(Xi().ArticleExiste(ancienne));
  EXPECT_TRUE(Xi().ArticleExiste(libre));
  EXPECT_EQ(CoordonneesDe(B.Base().XiEleve(), eleve), 0u);
  EXPECT_EQ(Doubles.Journal(), (std::vector<std::string>{"IServiceEleve.ModifierCoordonnees(" +
                                                         std::to_string(eleve) + ",0,0)"}));
  // An old number without row: nothing to delete.
  Service->FaireSurChangement(ancienne, libre, true);
  EXPECT_TRUE(Xi().ArticleExiste(libre));
  EXPECT_EQ(Doubles.NombreAppels(), 1);
}

TEST_F(Coordonnees, SupprimerLaFicheDUnEleveLeDetachePuisLaSupprime) {
  const uint32_t adresse = B.CreerCoordonnees(u"a@exemple.fr");
  const uint32_t eleve = B.CreerEleve(u"DUPONT", adresse);
  Service->Supprimer(adresse);
  EXPECT_EQ(Doubles.Journal(), (std::vector<std::string>{"IServiceEleve.ModifierCoordonnees(" +
                                                         std::to_string(eleve) + ",0,0)"}));
  EXPECT_FALSE(Xi().ArticleExiste(adresse));
  EXPECT_EQ(CoordonneesDe(B.Base().XiEleve(), eleve), 0u);
}

TEST_F(Coordonnees, SupprimerSansProprietaireNAppelePersonne) {
  const uint32_t adresse = B.CreerCoordonnees(u"");
  Service->Supprimer(adresse);
  EXPECT_FALSE(Xi().ArticleExiste(adresse));
  EXPECT_TRUE(Doubles.Journal().empty());
  EXPECT_THROW(Service->Supprimer(adresse), EExceptionArticleInexistant);
  EXPECT_THROW(Service->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_TRUE(Doubles.Journal().empty());
}

TEST_F(Coordonnees, SupprimerVisiteLesProprietairesDansLOrdre) {
  // One record that every kind of owner points to.
  const uint32_t adresse = B.CreerCoordonnees(u"a@exemple.fr");
  const uint32_t etablissement = CreerEtablissement(u"Collège", adresse);
  const uint32_t professeur = CreerProfesseur(u"MARTIN", adresse);
  const uint32_t responsable = CreerResponsable(u"BERNARD", adresse);
  const uint32_t eleve = B.CreerEleve(u"DUPONT", adresse);
  const uint32_t personnel = CreerPersonnel(u"PETIT", adresse);

  Service->Supprimer(adresse);
  // The establishment directly in its table, then the people's services.
  EXPECT_EQ(Doubles.Journal(),
            (std::vector<std::string>{
                "IServicePersonnel.ModifierReferenceCoordonnees(" + std::to_string(personnel) + ",0,0)",
                "IServiceEleve.ModifierCoordonnees(" + std::to_string(eleve) + ",0,0)",
                "IServiceResponsable.ModifierCoordonnees(" + std::to_string(responsable) + ",0,0)",
                "IServiceProfesseur.ModifierNumeroCoordonnees(" + std::to_string(professeur) + ",0,0)",
            }));
  EXPECT_EQ(CoordonneesDe(B.Base().XiEtablissement(), etablissement), 0u);
  EXPECT_FALSE(Xi().ArticleExiste(adresse));
}

TEST_F(Coordonnees, DeuxProprietairesDUnGenreFontToutAnnuler) {
  const uint32_t adresse = B.CreerCoordonnees(u"a@exemple.fr");
  const uint32_t etablissement = CreerEtablissement(u"Collège", adresse);
  const uint32_t premier = B.CreerEleve(u"DUPONT", adresse);
  CreerEleveComme(premier, u"DURAND", adresse);
  const std::string avant = B.EtatComplet();

  EXPECT_THROW(Service->Supprimer(adresse), EExceptionReferencementArticleSurSuppression);
  // Only the first pupil was detached, and the establishment: both undone.
  EXPECT_EQ(Doubles.Journal(), (std::vector<std::string>{"IServiceEleve.ModifierCoordonnees(" +
                                                         std::to_string(premier) + ",0,0)"}));
  EXPECT_EQ(B.EtatComplet(), avant);
  EXPECT_EQ(CoordonneesDe(B.Base().XiEtablissement(), etablissement), adresse);
}

TEST_F(Coordonnees, UnServiceDePersonneQuiRefuseFaitToutAnnuler) {
  const uint32_t adresse = B.CreerCoordonnees(u"a@exemple.fr");
  CreerEtablissement(u"Collège", adresse);
  CreerPersonnel(u"PETIT", adresse);
  B.CreerEleve(u"DUPONT", adresse);
  const std::string avant = B.EtatComplet();
  Doubles.EchouerAuAppel(2, [] { throw Exception(u"refusé"); });
  EXPECT_EQ(MessageDe([&] { Service->Supprimer(adresse); }), u"refusé");
  EXPECT_EQ(Doubles.NombreAppels(), 2);
  EXPECT_EQ(B.EtatComplet(), avant);
}

TEST_F(Coordonnees, FormesTableauEtLeursResultatsPartiels) {
  struct TCas {
    const char* Nom;
    GenreTableau Genre;
    std::function<IPtr<IResultat>(IServiceCoordonnees&, TOpenArray<uint32_t>, TypeOptionOperationTableau)> Appel;
    // Whether the row ANumero shows the operation done.
    std::function<bool(uint32_t)> Fait;
  };
  const std::vector<TCas> cas = {
      {"ville", GenreTableau::Modification,
       [&](auto& S, auto T, auto O) { return S.ModifierNumeroVilleTableau(T, Ville, O); },
       [&](uint32_t N) { return Lire(N).NumeroVille == Ville; }},
      {"departement", GenreTableau::Modification,
       [&](auto& S, auto T, auto O) { return S.ModifierNumeroDepartementTableau(T, Departement, O); },
       [&](uint32_t N) { return Lire(N).NumeroDepartement == Departement; }},
      {"pays", GenreTableau::Modification,
       [&](auto& S, auto T, auto O) { return S.ModifierNumeroPaysTableau(T, Pays, O); },
       [&](uint32_t N) { return Lire(N).NumeroPays == Pays; }},
      {"suppression", GenreTableau::Suppression,
       [&](auto& S, auto T, auto O) { return S.SupprimerTableau(T, O); },
       [&](uint32_t N) { return !Xi().ArticleExiste(N); }},
  };
  const Chaine messages[] = {u"Erreur(s) lors de la suppression d'un tableau d'articles",
                             u"Erreur(s) lors de la modification d'un tableau d'articles"};
  for (const TCas& c : cas) {
    const Chaine message = messages[c.Genre == GenreTableau::Suppression ? 0 : 1];
    // Continue: the others done, the number without row reported.
    std::vector<uint32_t> lignes = {B.CreerCoordonnees(u""), SansLigne(), B.CreerCoordonnees(u"")};
    const IPtr<IResultat> resultat = c.Appel(*Service, lignes, OOT_ContinuerSiErreur);
    ASSERT_TRUE(Partiel(resultat)) << c.Nom;
    EXPECT_TRUE(resultat->EstErreur()) << c.Nom;
    EXPECT_EQ(resultat->GetMessage(), message) << c.Nom;
    EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), std::vector<uint32_t>{lignes[1]}) << c.Nom;
    EXPECT_EQ(Partiel(resultat)->NombreReussites(), 2) << c.Nom;
    EXPECT_TRUE(c.Fait(lignes[0]) && c.Fait(lignes[2])) << c.Nom;

    // Cancel: the first failure raises, the earlier ones stay done.
    lignes = {B.CreerCoordonnees(u""), SansLigne(), B.CreerCoordonnees(u"")};
    EXPECT_EQ(MessageDe([&] { c.Appel(*Service, lignes, OOT_AnnulerSiErreur); }), message) << c.Nom;
    EXPECT_TRUE(c.Fait(lignes[0])) << c.Nom;
    EXPECT_FALSE(c.Fait(lignes[2])) << c.Nom;

    // Empty arrays.
    EXPECT_FALSE(c.Appel(*Service, {}, OOT_AnnulerSiErreur)) << c.Nom;
    EXPECT_FALSE(c.Appel(*Service, {}, OOT_ContinuerSiErreur)) << c.Nom;
    const IPtr<IResultat> vide = c.Appel(*Service, {}, OOT_ContinuerSiErreurRetourSucces);
    ASSERT_TRUE(Partiel(vide)) << c.Nom;
    EXPECT_EQ(Partiel(vide)->NombreReussites(), 0) << c.Nom;
  }
}

TEST_F(Coordonnees, SupprimerTableauDeFichesPossedees) {
  const uint32_t libre = B.CreerCoordonnees(u"");
  const uint32_t eleve = B.CreerCoordonnees(u"");
  const uint32_t partagee = B.CreerCoordonnees(u"");
  const uint32_t premier = B.CreerEleve(u"DUPONT", eleve);
  CreerEleveComme(premier, u"DURAND", partagee);
  CreerEleveComme(premier, u"MOREAU", partagee);
  const IPtr<IResultat> resultat =
      Service->SupprimerTableau(std::vector<uint32_t>{libre, partagee, eleve}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), std::vector<uint32_t>{partagee});
  EXPECT_FALSE(Xi().ArticleExiste(libre));
  EXPECT_FALSE(Xi().ArticleExiste(eleve));
  // The shared record's deletion was undone whole.
  EXPECT_TRUE(Xi().ArticleExiste(partagee));
  EXPECT_EQ(B.Base().XiEleve()->GetElevesDeCoordonnees(partagee).Count(), 2);
  EXPECT_EQ(CoordonneesDe(B.Base().XiEleve(), premier), 0u);
}

// ---- the records kept apart

class CoordonneesMemoire : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    Implementation = CreerService<TServiceCoordonneesMemoire>(B.Liste(), &B.Base(), B.NetBase());
    ServiceTrv_CoordonneesMemoire::ServiceCoordonneesMemoire(B.Liste(), Service);
    Ville = CreerLigne<TypeVille>(*B.Base().XiVille(), [](TypeVille& V) { V.Libelle = u"Brest"; });
    Pays = CreerLigne<TypePays>(*B.Base().XiPays(), [](TypePays& P) {
      P.Code = u"100";
      P.Nom = u"France";
    });
  }
  void TearDown() override { Service.reset(); }

  TXiCoordonneesMemoire& Xi() const { return *B.Base().XiCoordonneesMemoire(); }
  TypeCoordonnees Lire(uint32_t ANumero) const {
    TypeCoordonnees coordonnees;
    Xi().LireArticle(ANumero, coordonnees);
    return coordonnees;
  }
  uint32_t Creer(const Chaine& AAdresse1) {
    TypeCoordonnees modele;
    Xi().InitialiserArticle(modele);
    modele.Adresse1 = AAdresse1;
    uint32_t numero = 0;
    Service->CreerMemoireSurModele(modele, numero);
    return numero;
  }
  uint32_t SansLigne() const { return Xi().NbArticles() + 100; }

  TBaseServicesEssai B;
  TServiceCoordonneesMemoire* Implementation = nullptr;
  IPtr<IServiceCoordonneesMemoire> Service;
  uint32_t Ville = 0;
  uint32_t Pays = 0;
};

TEST_F(CoordonneesMemoire, LocalSeulementUnAppelDistantEstRefuse) {
  // Locally the list hands out the service itself...
  EXPECT_EQ(Service.get(), static_cast<IServiceCoordonneesMemoire*>(Implementation));
  // ...under a local-only proxy that no announcement contains...
  const IPtr<IProxyServiceInvocable> proxy =
      Supports<IProxyServiceInvocable>(B.Liste()->Proxy(IServiceCoordonneesMemoire::IID).get());
  ASSERT_TRUE(proxy);
  EXPECT_TRUE(dynamic_cast<TProxyServiceLocal*>(proxy.get()));
  EXPECT_EQ(proxy->GetTypesClient(), cMasqueServiceLocal);
  EXPECT_TRUE(B.Liste()->TableauProxies(8).empty());
  EXPECT_TRUE(B.Liste()->TableauProxies(0x7FFFFFFF).empty());
  // ...and a remote call is refused before anything runs.
  const std::string avant = B.EtatComplet();
  TypeOctetsService reponse;
  EXPECT_EQ(MessageDe([&] { proxy->Invoquer(3 + 6, nullptr, {}, reponse); }),
            u"L'invocation à distance n'est pas autorisée pour ce type de service");
  EXPECT_TRUE(reponse.empty());
  EXPECT_EQ(B.EtatComplet(), avant);
}

TEST_F(CoordonneesMemoire, CreationRemplacementEtChamps) {
  const uint32_t numero = Creer(u"1 place du Marché");
  ASSERT_NE(numero, 0u);
  const uint32_t ident = Lire(numero).Ident;
  TypeCoordonnees modele = Lire(numero);
  modele.Ident = ident + 5;
  modele.Adresse1 = u"2 place du Marché";
  Service->ModifierMemoireSurModele(numero, modele);
  EXPECT_EQ(Lire(numero).Ident, ident);
  EXPECT_EQ(Lire(numero).Adresse1, u"2 place du Marché");

  Service->ModifierVilleMemoire(numero, Ville);
  Service->ModifierPaysMemoire(numero, Pays);
  EXPECT_EQ(Lire(numero).NumeroVille, Ville);
  EXPECT_EQ(Lire(numero).NumeroPays, Pays);

  // Numbers without row and references without row change nothing.
  const std::string avant = B.EtatComplet();
  for (const uint32_t mort : {0u, SansLigne()}) {
    EXPECT_THROW(Service->ModifierMemoireSurModele(mort, modele), EExceptionArticleInexistant) << mort;
    EXPECT_THROW(Service->ModifierVilleMemoire(mort, Ville), EExceptionArticleInexistant) << mort;
    EXPECT_THROW(Service->ModifierPaysMemoire(mort, Pays), EExceptionArticleInexistant) << mort;
    EXPECT_THROW(Service->SupprimerMemoire(mort), EExceptionArticleInexistant) << mort;
  }
  EXPECT_THROW(Service->ModifierVilleMemoire(numero, Ville + 50), Exception);
  EXPECT_THROW(Service->ModifierPaysMemoire(numero, Pays + 50), Exception);
  TypeCoordonnees villeMorte;
  Xi().InitialiserArticle(villeMorte);
  villeMorte.NumeroVille = Ville + 50;
  uint32_t cree = 0;
  EXPECT_THROW(Service->CreerMemoireSurModele(villeMorte, cree), Exception);
  EXPECT_EQ(B.EtatComplet(), avant);

  Service->SupprimerMemoire(numero);
  EXPECT_FALSE(Xi().ArticleExiste(numero));
}

TEST_F(CoordonneesMemoire, FormesTableau) {
  std::vector<uint32_t> lignes = {Creer(u"A"), SansLigne(), Creer(u"B")};
  IPtr<IResultat> resultat = Service->ModifierVilleTableauMemoire(lignes, Ville, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), std::vector<uint32_t>{lignes[1]});
  EXPECT_EQ(Lire(lignes[0]).NumeroVille, Ville);
  EXPECT_EQ(Lire(lignes[2]).NumeroVille, Ville);

  resultat = Service->ModifierPaysTableauMemoire(lignes, Pays, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 2);
  EXPECT_EQ(Lire(lignes[2]).NumeroPays, Pays);

  EXPECT_EQ(MessageDe([&] { Service->SupprimerTableauMemoire(lignes, OOT_AnnulerSiErreur); }),
            u"Erreur(s) lors de la suppression d'un tableau d'articles");
  EXPECT_FALSE(Xi().ArticleExiste(lignes[0]));
  EXPECT_TRUE(Xi().ArticleExiste(lignes[2]));
  EXPECT_FALSE(Service->SupprimerTableauMemoire(std::vector<uint32_t>{lignes[2]}, OOT_ContinuerSiErreur));
  EXPECT_FALSE(Xi().ArticleExiste(lignes[2]));
}

// ---- former pupils

class ElevesHistoriques : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceEleveHistorique>(B.Liste(), &B.Base(), B.NetBase());
    ServiceTrv_EleveHistorique::ServiceEleveHistorique(B.Liste(), Service);
  }
  void TearDown() override { Service.reset(); }

  TXiEleveHistorique& Xi() const { return *B.Base().XiEleveHistorique(); }
  uint32_t Creer(const Chaine& ANom, const Chaine& APrenom, TDateTime ANaissance, const Chaine& ANumeroNational) {
    uint32_t numero = 0;
    Service->Creer(ANom, APrenom, ANaissance, ANumeroNational, numero);
    return numero;
  }

  TBaseServicesEssai B;
  IPtr<IServiceEleveHistorique> Service;
};

TEST_F(ElevesHistoriques, CreerGardeLIdentiteTelleQuelle) {
  const IPtr<IProxyServiceInvocable> proxy =
      Supports<IProxyServiceInvocable>(B.Liste()->Proxy(IServiceEleveHistorique::IID).get());
  ASSERT_TRUE(proxy);
  EXPECT_EQ(proxy->GetTypesClient(), 10);

  const uint32_t numero = Creer(u" Dupont ", u"Léa", 39500.0, u"");
  ASSERT_NE(numero, 0u);
  TypeEleveHistorique lu;
  Xi().LireArticle(numero, lu);
  EXPECT_NE(lu.Ident, 0u);
  EXPECT_EQ(lu.Nom, u" Dupont ");
  EXPECT_EQ(lu.Prenom, u"Léa");
  EXPECT_EQ(lu.DateDeNaissance, 39500.0);
  EXPECT_TRUE(lu.NumeroNational.empty());
  // A second empty national number is accepted too.
  EXPECT_NE(Creer(u"Martin", u"Léo", 39600.0, u""), 0u);
}

TEST_F(ElevesHistoriques, LaCleUniqueRefuseUnDoublon) {
  Creer(u"Dupont", u"Léa", 39500.0, u"123456789AB");
  const std::string avant = B.EtatComplet();
  uint32_t numero = 0;
  EXPECT_THROW(Service->Creer(u"Dupont", u"Léa", 39500.0, u"987654321CD", numero), Exception);
  EXPECT_EQ(B.EtatComplet(), avant);
  // Another date of birth is another pupil.
  EXPECT_NE(Creer(u"Dupont", u"Léa", 39501.0, u""), 0u);
}

TEST_F(ElevesHistoriques, SupprimerEtSupprimerTableau) {
  const uint32_t a = Creer(u"A", u"a", 39000.0, u"");
  const uint32_t b = Creer(u"B", u"b", 39000.0, u"");
  const uint32_t mort = b + 100;
  const IPtr<IResultat> resultat =
      Service->SupprimerTableau(std::vector<uint32_t>{a, mort, b}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_TRUE(resultat->EstErreur());
  EXPECT_EQ(resultat->GetMessage(), u"Erreur(s) lors de la suppression d'un tableau d'articles");
  EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), std::vector<uint32_t>{mort});
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 2);
  EXPECT_FALSE(Xi().ArticleExiste(a));
  EXPECT_FALSE(Xi().ArticleExiste(b));

  const uint32_t c = Creer(u"C", u"c", 39000.0, u"");
  EXPECT_THROW(Service->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(Service->Supprimer(mort), EExceptionArticleInexistant);
  Service->Supprimer(c);
  EXPECT_FALSE(Xi().ArticleExiste(c));
}

}  // namespace ServicesCoordonneesTest
