// The towns' and departments' services on a small school base: the towns'
// registration (guarded main interface, local-only integrity interface),
// the refusal of an empty name at creation only, the field setters, the
// deletion that clears every row referring to the town in one transaction
// (its call log, each array call made even when empty, a failure at any
// step undoing everything), the nine counts of the integrity interface; the
// departments' code normalised at creation only, the row's Ident copied
// into the caller's record, the deletion that merges each town into its
// namesake without department or leaves it without department, and the
// array deletion's partial result.
//
// The pupils', import pupils' and teachers' services are recording doubles
// whose action does what the real service would to the row. The contact
// details' services are the real ones where the outcome is checked, and
// doubles where the call log of the whole cascade is.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ResultatOperationTableau.h"
#include "foundation/SerialisateurParametreTableau.h"
#include "link/ProxyServiceInvocable.h"
#include "link/ResultatsServices.h"
#include "platform/Exceptions.h"
#include "services/administrative-import/ImplServiceTrv_CoordonneesMemoire.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Coordonnees.h"
#include "services/interfaces/ServiceTrv_CoordonneesMemoire.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_EleveGEP_Direct.h"
#include "services/interfaces/ServiceTrv_Professeur.h"
#include "services/people/ImplServiceTrv_Coordonnees.h"
#include "services/structure/ImplServiceTrv_Departement.h"
#include "services/structure/ImplServiceTrv_Ville.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/administrative-import/TableTrv_CoordonneesMemoire.h"
#include "tables/structure/TableTrv_Departement.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/administrative-import/TableTrv_EleveGEP.h"
#include "tables/communication/TableTrv_Entete.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_RegimeSortie.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/structure/TableTrv_Ville.h"

namespace ServicesVillesTest {

using DoublesServicesEssai::Tableau;
using DoublesServicesEssai::Liste;
using namespace ResultatsServicesEssai;
using LignesEssai::Changer;
using LignesEssai::CreerLigne;
using LignesEssai::Lire;

// The journal with the whole records of the import pupils left out (their
// number kept): the record's effect is checked on the row.
std::vector<std::string> Abrege(const std::vector<std::string>& AJournal) {
  std::vector<std::string> abrege;
  const std::string gep = "IServiceEleveGEPDirect.ModifierSurModele(";
  for (const std::string& ligne : AJournal)
    abrege.push_back(ligne.rfind(gep, 0) == 0 ? ligne.substr(0, ligne.find(',')) + ",...)" : ligne);
  return abrege;
}

// The action of a double: when AMethode is called with (array, value,
// option), each row of the array gets the value as the real service would
// set it.
template <class T>
TDoublesServices::TAction PoserSurTableau(const TDescriptionService& ADescription, const char16_t* AMethode,
                                          TXiClientServeur<T>* ATable, void (*APoser)(T&, uint32_t)) {
  return [&ADescription, AMethode, ATable, APoser](int32_t ASlot, void* const* AArguments) {
    if (Chaine(ADescription.Methodes[ASlot].Nom) != AMethode) return;
    const uint32_t valeur = ArgumentService<uint32_t>(AArguments, 2);
    for (const uint32_t numero : Tableau(AArguments, 1)) {
      T record = Lire(*ATable, numero);
      APoser(record, valeur);
      ATable->Modifier(numero, record);
    }
  };
}

class VillesEssai : public ::testing::Test {
 protected:
  void SetUp() override { DeclarerServicesInterfaces(); }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiVille& TableVilles() const { return *Base().XiVille(); }
  TXiDepartement& TableDepartements() const { return *Base().XiDepartement(); }
  TXiCoordonnees& Coordonnees() const { return *Base().XiCoordonnees(); }

  // ---- rows
  uint32_t Ville(const Chaine& ALibelle, uint32_t ADepartement = 0) {
    return CreerLigne<TypeVille>(TableVilles(), [&](TypeVille& V) {
      V.Libelle = ALibelle;
      V.NumeroDepartement = ADepartement;
    });
  }
  uint32_t Departement(const Chaine& ACode, const Chaine& ALibelle) {
    return CreerLigne<TypeDepartement>(TableDepartements(), [&](TypeDepartement& D) {
      D.Code = ACode;
      D.Libelle = ALibelle;
    });
  }
  uint32_t FicheCoordonnees(uint32_t AVille, uint32_t ADepartement = 0) {
    return CreerLigne<TypeCoordonnees>(Coordonnees(), [&](TypeCoordonnees& C) {
      C.NumeroVille = AVille;
      C.NumeroDepartement = ADepartement;
    });
  }
  uint32_t FicheMemoire(uint32_t AVille) {
    return CreerLigne<TypeCoordonnees>(*Base().XiCoordonneesMemoire(),
                                       [&](TypeCoordonnees& C) { C.NumeroVille = AVille; });
  }
  // A pupil born in the town, with the given contact record.
  uint32_t EleveNe(const Chaine& ANom, uint32_t AVilleNaissance, uint32_t ACoordonnees = 0) {
    // The first pupil brings the rows a pupil needs, made once; the others
    // are made like it.
    if (PremierEleve == 0) {
      PremierEleve = B.CreerEleve(ANom, ACoordonnees);
      Changer<TypeEleve>(*Base().XiEleve(), PremierEleve,
                         [&](TypeEleve& E) { E.InfoNaissance.NumeroVilleNaissance = AVilleNaissance; });
      return PremierEleve;
    }
    TypeEleve eleve = Lire(*Base().XiEleve(), PremierEleve);
    eleve.Nom = ANom;
    eleve.NumeroAuthentifiant = B.CreerAuthentifiant(ANom + u".eleve");
    eleve.NumeroAuthentifiantENT = B.CreerAuthentifiant(ANom + u".ent");
    eleve.NumeroCoordonnees = ACoordonnees;
    eleve.InfoNaissance.NumeroVilleNaissance = AVilleNaissance;
    return Base().XiEleve()->Creer(eleve);
  }
  uint32_t EleveGEPNe(const Chaine& ANom, uint32_t AVilleNaissance) {
    if (EtablissementBase == 0) {
      const uint32_t entete = CreerLigne<TypeEnteteCP>(*Base().XiEntete(), [](auto&) {});
      const uint32_t etablissement =
          CreerLigne<TypeEtablissement>(*Base().XiEtablissement(), [](TypeEtablissement& E) { E.Nom = u"Base"; });
      EtablissementBase = CreerLigne<TypeEtablissementBase>(*Base().XiEtablissementBase(), [&](auto& E) {
        E.Rang = Et_Secondaire;
        E.NumeroEnteteParDefaut = entete;
        E.NumeroEtablissement = etablissement;
      });
      RegimeSortie = CreerLigne<TypeRegimeSortie>(*Base().XiRegimeSortie(), [](auto& R) { R.Code = u"GEP"; });
    }
    return CreerLigne<TypeEleveGEP>(*Base().XiEleveGEP(), [&](TypeEleveGEP& E) {
      E.Nom = ANom;
      E.InfoNaissance.NumeroVilleNaissance = AVilleNaissance;
      E.InfoAnneeEnCours.NumeroRegimeSortie = RegimeSortie;
      E.NumeroEtablissementBase = EtablissementBase;
    });
  }
  uint32_t ProfesseurNe(const Chaine& ANom, uint32_t AVilleNaissance, uint32_t ACoordonnees = 0) {
    // As the pupils: the first teacher's rows serve the others.
    if (PremierProfesseur == 0) {
      PremierProfesseur = B.CreerProfesseur(ANom);
      Changer<TypeProfesseur>(*Base().XiProfesseur(), PremierProfesseur, [&](TypeProfesseur& P) {
        P.NumeroVilleNaissance = AVilleNaissance;
        P.NumeroCoordonnees = ACoordonnees;
      });
      return PremierProfesseur;
    }
    TypeProfesseur professeur = Lire(*Base().XiProfesseur(), PremierProfesseur);
    professeur.Nom = ANom;
    professeur.NumeroAuthentifiant = B.CreerAuthentifiant(ANom + u".prof");
    professeur.NumeroAuthentifiantENT = B.CreerAuthentifiant(ANom + u".ent");
    professeur.NumeroAuthentifiantTessarin = B.CreerAuthentifiant(ANom + u".carnet");
    professeur.NumeroVilleNaissance = AVilleNaissance;
    professeur.NumeroCoordonnees = ACoordonnees;
    return Base().XiProfesseur()->Creer(professeur);
  }
  uint32_t Responsable(const Chaine& ANom, uint32_t ACoordonnees) {
    return CreerLigne<TypeResponsable>(*Base().XiResponsable(), [&](TypeResponsable& R) {
      R.Nom = ANom;
      R.NumeroAuthentifiant = B.CreerAuthentifiant(ANom + u".resp");
      R.NumeroAuthentifiantENT = B.CreerAuthentifiant(ANom + u".resp.ent");
      R.NumeroCoordonnees = ACoordonnees;
    });
  }
  uint32_t Personnel(const Chaine& ANom, uint32_t ACoordonnees) {
    return CreerLigne<TypePersonnel>(*Base().XiPersonnel(), [&](TypePersonnel& P) {
      P.Nom = ANom;
      P.NumeroAuthentifiant = B.CreerAuthentifiant(ANom + u".perso");
      P.NumeroAuthentifiantENT = B.CreerAuthentifiant(ANom + u".perso.ent");
      P.NumeroCoordonnees = ACoordonnees;
    });
  }
  uint32_t Inspecteur(const Chaine& ANom, uint32_t ACoordonnees) {
    return CreerLigne<TypeInspecteurPedagogique>(*Base().XiInspecteurPedagogique(), [&](TypeInspecteurPedagogique& I) {
      I.Nom = ANom;
      I.NumeroAuthentifiant = B.CreerAuthentifiant(ANom + u".ipr");
      I.NumeroAuthentifiantENT = B.CreerAuthentifiant(ANom + u".ipr.ent");
      I.NumeroCoordonnees = ACoordonnees;
    });
  }
  uint32_t Etablissement(const Chaine& ANom, uint32_t ACoordonnees) {
    return CreerLigne<TypeEtablissement>(*Base().XiEtablissement(), [&](TypeEtablissement& E) {
      E.Nom = ANom;
      E.NumeroCoordonnees = ACoordonnees;
    });
  }

  // ---- services
  // The real contact details' services on the list.
  void VraiesCoordonnees() {
    CreerService<TServiceCoordonnees>(B.Liste(), &Base(), B.NetBase());
    CreerService<TServiceCoordonneesMemoire>(B.Liste(), &Base(), B.NetBase());
  }
  // Doubles of the people's services (and, with ACoordonnees, of the
  // contact details' services) that act as the real ones on the rows.
  std::unique_ptr<TDoublesServices> Doubles(bool ACoordonnees) {
    auto doubles = std::make_unique<TDoublesServices>(B.Liste());
    // The lambdas outlive this call: they keep the base object by pointer.
    TBaseXiTrv* base = &Base();
    doubles->Simuler(
        DescriptionServiceEleve,
        PoserSurTableau<TypeEleve>(DescriptionServiceEleve, u"ModifierVilleNaissanceTableau", base->XiEleve(),
                                   [](TypeEleve& E, uint32_t V) { E.InfoNaissance.NumeroVilleNaissance = V; }));
    doubles->Simuler(DescriptionServiceEleveGEPDirect, [base](int32_t, void* const* AArguments) {
      TypeEleveGEP record = ArgumentService<TypeEleveGEP>(AArguments, 1);
      base->XiEleveGEP()->Modifier(ArgumentService<uint32_t>(AArguments, 0), record);
    });
    doubles->Simuler(DescriptionServiceProfesseur,
                     PoserSurTableau<TypeProfesseur>(
                         DescriptionServiceProfesseur, u"ModifierVilleNaissanceTableau", base->XiProfesseur(),
                         [](TypeProfesseur& P, uint32_t V) { P.NumeroVilleNaissance = V; }));
    if (ACoordonnees) {
      doubles->Simuler(DescriptionServiceCoordonnees, [base](int32_t ASlot, void* const* AArguments) {
        PoserSurTableau<TypeCoordonnees>(DescriptionServiceCoordonnees, u"ModifierNumeroVilleTableau",
                                         base->XiCoordonnees(),
                                         [](TypeCoordonnees& C, uint32_t V) { C.NumeroVille = V; })(ASlot, AArguments);
        PoserSurTableau<TypeCoordonnees>(
            DescriptionServiceCoordonnees, u"ModifierNumeroDepartementTableau", base->XiCoordonnees(),
            [](TypeCoordonnees& C, uint32_t V) { C.NumeroDepartement = V; })(ASlot, AArguments);
      });
      doubles->Simuler(DescriptionServiceCoordonneesMemoire,
                       PoserSurTableau<TypeCoordonnees>(DescriptionServiceCoordonneesMemoire,
                                                        u"ModifierVilleTableauMemoire", base->XiCoordonneesMemoire(),
                                                        [](TypeCoordonnees& C, uint32_t V) { C.NumeroVille = V; }));
    }
    return doubles;
  }

  TBaseServicesEssai B;
  uint32_t PremierEleve = 0;
  uint32_t PremierProfesseur = 0;
  uint32_t EtablissementBase = 0;
  uint32_t RegimeSortie = 0;
};

// ======== towns

class Villes : public VillesEssai {
 protected:
  void SetUp() override {
    VillesEssai::SetUp();
    Implementation = CreerService<TServiceVille>(B.Liste(), &Base(), B.NetBase());
    ServiceTrv_Ville::ServiceVille(B.Liste(), Service);
    ServiceTrv_Ville::ServiceIntegriteVille(B.Liste(), Integrite);
  }
  void TearDown() override {
    Service.reset();
    Integrite.reset();
  }
  uint32_t SansLigne() const { return TableVilles().PlusGrandNumero() + 100; }

  // The nine counts, then whether the town may go, as one line.
  std::string Comptes(uint32_t AVille) {
    uint32_t n[9] = {};
    const bool supprimable = Integrite->CompterReferences(AVille, n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7], n[8]);
    std::string texte;
    for (const uint32_t c : n) texte += std::to_string(c) + " ";
    return texte + (supprimable ? "supprimable" : "non");
  }

  TServiceVille* Implementation = nullptr;
  IPtr<IServiceVille> Service;
  IPtr<IServiceIntegriteVille> Integrite;
};

TEST_F(Villes, EnregistrementGardeEtIntegriteLocale) {
  // Nothing was registered: the main interface is the service's, mask 10.
  const IPtr<IProxyServiceInvocable> principal =
      Supports<IProxyServiceInvocable>(B.Liste()->Proxy(IServiceVille::IID).get());
  ASSERT_TRUE(principal);
  EXPECT_EQ(principal->GetTypesClient(), cMasqueClientsTrvEtVlm);
  EXPECT_EQ(Service.get(), static_cast<IServiceVille*>(Implementation));
  // The integrity interface: the same object, under a local-only proxy that
  // no announcement contains and that refuses a remote call.
  EXPECT_EQ(Integrite.get(), static_cast<IServiceIntegriteVille*>(Implementation));
  const IPtr<IProxyServiceInvocable> integrite =
      Supports<IProxyServiceInvocable>(B.Liste()->Proxy(IServiceIntegriteVille::IID).get());
  ASSERT_TRUE(integrite);
  EXPECT_TRUE(dynamic_cast<TProxyServiceLocal*>(integrite.get()));
  EXPECT_EQ(integrite->GetTypesClient(), cMasqueServiceLocal);
  EXPECT_EQ(B.Liste()->TableauProxies(8).size(), 1u);
  TypeOctetsService reponse;
  EXPECT_EQ(MessageDe([&] { integrite->Invoquer(3, nullptr, {}, reponse); }),
            u"L'invocation à distance n'est pas autorisée pour ce type de service");
  EXPECT_TRUE(reponse.empty());
}

TEST_F(Villes, UnProxyDejaLaResteEtLIntegriteEstQuandMemeEnregistree) {
  TBaseServicesEssai autre;
  TDoublesServices doubles(autre.Liste());
  doubles.Simuler(DescriptionServiceVille);
  const IPtr<IInterface> avant = autre.Liste()->Proxy(IServiceVille::IID);
  TServiceVille* service = CreerService<TServiceVille>(autre.Liste(), &autre.Base(), autre.NetBase());
  EXPECT_EQ(autre.Liste()->Proxy(IServiceVille::IID).get(), avant.get());
  IPtr<IServiceVille> ville;
  ServiceTrv_Ville::ServiceVille(autre.Liste(), ville);
  ville->Supprimer(4);
  EXPECT_EQ(doubles.Journal(), std::vector<std::string>{"IServiceVille.Supprimer(4)"});
  IPtr<IServiceIntegriteVille> integrite;
  ServiceTrv_Ville::ServiceIntegriteVille(autre.Liste(), integrite);
  EXPECT_EQ(integrite.get(), static_cast<IServiceIntegriteVille*>(service));
}

TEST_F(Villes, CreerRefuseUnNomVideEtAccepteDesBlancs) {
  const uint32_t departement = Departement(u"029", u"Finistère");
  const std::string avant = B.EtatComplet();
  const std::vector<std::pair<const char*, std::function<void()>>> refus = {
      {"Creer",
       [&] {
         uint32_t cree = 0;
         Service->Creer(u"", departement, cree);
       }},
      {"CreerSurModele",
       [&] {
         TypeVille ville{0, u"", departement, u"29019"};
         uint32_t cree = 0;
         Service->CreerSurModele(ville, cree);
       }},
  };
  for (const auto& [nom, appel] : refus) {
    try {
      appel();
      ADD_FAILURE() << nom << ": aucune exception";
    } catch (EResultat& e) {
      EXPECT_EQ(e.Message(), u"Modification impossible") << nom;
      EXPECT_TRUE(dynamic_cast<TResultatBaseModificationElementImpossible*>(e.GetResultat().get())) << nom;
    }
    EXPECT_EQ(B.EtatComplet(), avant) << nom;
  }

  // Blanks are a name.
  uint32_t blancs = 0;
  Service->Creer(u"  ", departement, blancs);
  ASSERT_NE(blancs, 0u);
  EXPECT_EQ(Lire(TableVilles(), blancs).Libelle, u"  ");
  EXPECT_EQ(Lire(TableVilles(), blancs).NumeroDepartement, departement);
  EXPECT_EQ(Lire(TableVilles(), blancs).CodeCommuneInsee, u"");

  // The model is created as given.
  TypeVille modele{0, u"Brest", departement, u"29019"};
  uint32_t cree = 0;
  Service->CreerSurModele(modele, cree);
  ASSERT_NE(cree, 0u);
  const TypeVille stockee = Lire(TableVilles(), cree);
  EXPECT_EQ(stockee.Ident, modele.Ident);
  EXPECT_EQ(stockee.Libelle, u"Brest");
  EXPECT_EQ(stockee.NumeroDepartement, departement);
  EXPECT_EQ(stockee.CodeCommuneInsee, u"29019");

  // The table's own refusals: a department without row, the same name twice
  // in one department. Nothing is created.
  const std::string apres = B.EtatComplet();
  EXPECT_THROW(Service->Creer(u"Quimper", departement + 50, cree), Exception);
  EXPECT_THROW(Service->Creer(u"Brest", departement, cree), Exception);
  EXPECT_EQ(B.EtatComplet(), apres);
}

TEST_F(Villes, LesChangementsDeChampNeVerifientQueLExistence) {
  const uint32_t departement = Departement(u"056", u"Morbihan");
  const uint32_t ville = Ville(u"Vannes");
  Service->ModifierLibelle(ville, u"");
  EXPECT_EQ(Lire(TableVilles(), ville).Libelle, u"");
  Service->ModifierDepartement(ville, departement);
  EXPECT_EQ(Lire(TableVilles(), ville).NumeroDepartement, departement);
  Service->ModifierCodeCommuneInsee(ville, u"56260");
  const TypeVille lue = Lire(TableVilles(), ville);
  EXPECT_EQ(lue.Libelle, u"");
  EXPECT_EQ(lue.NumeroDepartement, departement);
  EXPECT_EQ(lue.CodeCommuneInsee, u"56260");

  const std::string avant = B.EtatComplet();
  for (const uint32_t mort : {0u, SansLigne()}) {
    EXPECT_THROW(Service->ModifierLibelle(mort, u"X"), EExceptionArticleInexistant) << mort;
    EXPECT_THROW(Service->ModifierDepartement(mort, 0), EExceptionArticleInexistant) << mort;
    EXPECT_THROW(Service->ModifierCodeCommuneInsee(mort, u"1"), EExceptionArticleInexistant) << mort;
  }
  // A department without row: the table refuses the reference.
  EXPECT_THROW(Service->ModifierDepartement(ville, departement + 50), Exception);
  EXPECT_EQ(B.EtatComplet(), avant);
}

// A town that every kind of row refers to, and one of another town.
struct TReferences {
  uint32_t Ville, Autre;
  std::vector<uint32_t> FichesVille, Memoires;
  uint32_t Eleve, EleveGEP, Professeur;
};

class VillesReferences : public Villes {
 protected:
  TReferences Creer() {
    TReferences r;
    r.Ville = Ville(u"Lorient");
    r.Autre = Ville(u"Lanester");
    r.FichesVille = {FicheCoordonnees(r.Ville), FicheCoordonnees(r.Ville)};
    FicheCoordonnees(r.Autre);
    r.Memoires = {FicheMemoire(r.Ville)};
    FicheMemoire(r.Autre);
    r.Eleve = EleveNe(u"LE GALL", r.Ville);
    EleveNe(u"LE BRIS", r.Autre);
    r.EleveGEP = EleveGEPNe(u"TANGUY", r.Ville);
    r.Professeur = ProfesseurNe(u"MORVAN", r.Ville);
    return r;
  }
};

TEST_F(VillesReferences, SupprimerAppelleChaqueServiceDansLOrdre) {
  const TReferences r = Creer();
  auto doubles = Doubles(true);
  Service->Supprimer(r.Ville);
  EXPECT_EQ(Abrege(doubles->Journal()),
            (std::vector<std::string>{
                "IServiceCoordonnees.ModifierNumeroVilleTableau(" + Liste(r.FichesVille) + ",0,0)",
                "IServiceCoordonneesMemoire.ModifierVilleTableauMemoire(" + Liste(r.Memoires) + ",0,0)",
                "IServiceEleve.ModifierVilleNaissanceTableau([" + std::to_string(r.Eleve) + "],0,0)",
                "IServiceEleveGEPDirect.ModifierSurModele(" + std::to_string(r.EleveGEP) + ",...)",
                "IServiceProfesseur.ModifierVilleNaissanceTableau([" + std::to_string(r.Professeur) + "],0,0)",
            }));
  EXPECT_FALSE(TableVilles().ArticleExiste(r.Ville));
  EXPECT_TRUE(TableVilles().ArticleExiste(r.Autre));
  // The import pupil's record went back whole, only its birth town cleared.
  const TypeEleveGEP gep = Lire(*Base().XiEleveGEP(), r.EleveGEP);
  EXPECT_EQ(gep.InfoNaissance.NumeroVilleNaissance, 0u);
  EXPECT_EQ(gep.Nom, u"TANGUY");
  EXPECT_EQ(gep.NumeroEtablissementBase, EtablissementBase);

  // A town nothing refers to: every array call is still made, empty.
  const uint32_t seule = Ville(u"Ploemeur");
  doubles = Doubles(true);
  Service->Supprimer(seule);
  EXPECT_EQ(doubles->Journal(), (std::vector<std::string>{
                                    "IServiceCoordonnees.ModifierNumeroVilleTableau([],0,0)",
                                    "IServiceCoordonneesMemoire.ModifierVilleTableauMemoire([],0,0)",
                                    "IServiceEleve.ModifierVilleNaissanceTableau([],0,0)",
                                    "IServiceProfesseur.ModifierVilleNaissanceTableau([],0,0)",
                                }));
  EXPECT_FALSE(TableVilles().ArticleExiste(seule));

  // A town without row: nothing is called.
  doubles = Doubles(true);
  for (const uint32_t mort : {0u, seule, SansLigne()})
    EXPECT_THROW(Service->Supprimer(mort), EExceptionArticleInexistant) << mort;
  EXPECT_TRUE(doubles->Journal().empty());
}

TEST_F(VillesReferences, SupprimerAvecLesVraisServicesDeCoordonnees) {
  const TReferences r = Creer();
  VraiesCoordonnees();
  auto doubles = Doubles(false);
  Service->Supprimer(r.Ville);
  EXPECT_FALSE(TableVilles().ArticleExiste(r.Ville));
  for (const uint32_t fiche : r.FichesVille) EXPECT_EQ(Lire(Coordonnees(), fiche).NumeroVille, 0u);
  for (const uint32_t fiche : r.Memoires) EXPECT_EQ(Lire(*Base().XiCoordonneesMemoire(), fiche).NumeroVille, 0u);
  EXPECT_EQ(Lire(*Base().XiEleve(), r.Eleve).InfoNaissance.NumeroVilleNaissance, 0u);
  EXPECT_EQ(Lire(*Base().XiProfesseur(), r.Professeur).NumeroVilleNaissance, 0u);
  // The other town's rows are untouched.
  EXPECT_EQ(Base().XiEleve()->GetElevesDeVilleNaissance(r.Autre).Count(), 1);
  EXPECT_EQ(NbArticlesDeCle(Coordonnees().FIndexVille, {r.Autre}), 1);
}

TEST_F(VillesReferences, UnEchecAChaqueEtapeDefaitTout) {
  const TReferences r = Creer();
  const std::string avant = B.EtatComplet();
  for (int32_t etape = 1; etape <= 5; ++etape) {
    auto doubles = Doubles(true);
    doubles->EchouerAuAppel(etape, [] { throw Exception(u"refusé"); });
    EXPECT_EQ(MessageDe([&] { Service->Supprimer(r.Ville); }), u"refusé") << etape;
    EXPECT_EQ(doubles->NombreAppels(), etape);
    EXPECT_EQ(B.EtatComplet(), avant) << etape;
  }
  // A service that leaves its rows as they were: the table refuses the
  // deletion, and the other services' changes are undone.
  VraiesCoordonnees();
  auto autres = Doubles(false);
  TDoublesServices muets(B.Liste());
  muets.Simuler(DescriptionServiceProfesseur);
  EXPECT_THROW(Service->Supprimer(r.Ville), EExceptionReferencementArticleSurSuppression);
  EXPECT_EQ(muets.NombreAppels(), 1);
  EXPECT_EQ(B.EtatComplet(), avant);
}

TEST_F(Villes, CompterReferencesDonneLesNeufComptes) {
  const uint32_t ville = Ville(u"Quimperlé");
  const uint32_t autre = Ville(u"Concarneau");
  const uint32_t fiche = FicheCoordonnees(ville);
  const uint32_t ailleurs = FicheCoordonnees(autre);
  // 1. Two pupils born there (one of them living elsewhere).
  EleveNe(u"KERGOAT", ville);
  EleveNe(u"LE ROUX", ville, ailleurs);
  // 2. One import pupil born there, one elsewhere.
  EleveGEPNe(u"HASCOET", ville);
  EleveGEPNe(u"CORRE", autre);
  // 3. Three memory records there.
  for (int i = 0; i < 3; ++i) FicheMemoire(ville);
  FicheMemoire(autre);
  // 4. One pupil living there.
  EleveNe(u"PRIGENT", 0, fiche);
  // 5. Two guardians.
  Responsable(u"GUILLOU", FicheCoordonnees(ville));
  Responsable(u"CLOAREC", FicheCoordonnees(ville));
  // 6. Three teachers, two of them on one record: teachers are counted.
  const uint32_t partagee = FicheCoordonnees(ville);
  ProfesseurNe(u"JEZEQUEL", 0, partagee);
  ProfesseurNe(u"QUERE", 0, partagee);
  ProfesseurNe(u"NEDELEC", 0, FicheCoordonnees(ville));
  // A teacher born there but living elsewhere counts with no one.
  ProfesseurNe(u"LE DUFF", ville, FicheCoordonnees(autre));
  // 7. One staff member.
  Personnel(u"BOTHOREL", FicheCoordonnees(ville));
  // 8. Two inspectors on one record: inspectors are counted.
  const uint32_t inspection = FicheCoordonnees(ville);
  Inspecteur(u"RIOU", inspection);
  Inspecteur(u"PAUGAM", inspection);
  // 9. Four establishments, and one elsewhere.
  for (const char16_t* nom : {u"Collège A", u"Collège B", u"Lycée C", u"Lycée D"})
    Etablissement(nom, FicheCoordonnees(ville));
  Etablissement(u"Lycée E", FicheCoordonnees(autre));

  const uint32_t sansReference = Ville(u"Bannalec");
  const std::string avant = B.EtatComplet();
  EXPECT_EQ(Comptes(ville), "2 1 3 1 2 3 1 2 4 supprimable");
  EXPECT_EQ(Comptes(sansReference), "0 0 0 0 0 0 0 0 0 supprimable");
  // Counting changes nothing.
  EXPECT_EQ(B.EtatComplet(), avant);
  // A town without row has no counts.
  for (const uint32_t mort : {0u, SansLigne()}) EXPECT_THROW(Comptes(mort), EExceptionArticleInexistant) << mort;
}

// ======== departments

class Departements : public VillesEssai {
 protected:
  void SetUp() override {
    VillesEssai::SetUp();
    CreerService<TServiceDepartement>(B.Liste(), &Base(), B.NetBase());
    ServiceTrv_Departement::ServiceDepartement(B.Liste(), Service);
  }
  void TearDown() override { Service.reset(); }
  uint32_t SansLigne() const { return TableDepartements().PlusGrandNumero() + 100; }
  TypeDepartement LireDepartement(uint32_t ANumero) const { return Lire(TableDepartements(), ANumero); }

  IPtr<IServiceDepartement> Service;
};

TEST_F(Departements, EnregistrementSimpleQuiRemplace) {
  const IPtr<IProxyServiceInvocable> proxy =
      Supports<IProxyServiceInvocable>(B.Liste()->Proxy(IServiceDepartement::IID).get());
  ASSERT_TRUE(proxy);
  EXPECT_EQ(proxy->GetTypesClient(), cMasqueClientsTrvEtVlm);
  EXPECT_TRUE(dynamic_cast<TServiceDepartement*>(Service.get()));

  // A proxy registered earlier gives way.
  TBaseServicesEssai autre;
  TDoublesServices doubles(autre.Liste());
  doubles.Simuler(DescriptionServiceDepartement);
  CreerService<TServiceDepartement>(autre.Liste(), &autre.Base(), autre.NetBase());
  IPtr<IServiceDepartement> service;
  ServiceTrv_Departement::ServiceDepartement(autre.Liste(), service);
  EXPECT_TRUE(dynamic_cast<TServiceDepartement*>(service.get()));
}

TEST_F(Departements, LeCodeEstNormaliseALaCreationSeulement) {
  struct TCas {
    const char16_t* Code;
    const char16_t* Stocke;
  };
  const TCas cas[] = {{u"5", u"005"}, {u" 75 ", u"075"}, {u"2a", u"2A"}, {u"971", u"971"}, {u"", u""}};
  for (const TCas& c : cas) {
    uint32_t cree = 0;
    Service->Creer(c.Code, u"Nom", cree);
    EXPECT_EQ(LireDepartement(cree).Code, c.Stocke) << VersUtf8(c.Code);
    EXPECT_EQ(LireDepartement(cree).Libelle, u"Nom");
    TableDepartements().Supprimer(cree);
  }

  // The model's code changes in the caller's record too.
  TypeDepartement modele{0, u"5", u"Hautes-Alpes"};
  uint32_t cree = 0;
  Service->CreerSurModele(modele, cree);
  EXPECT_EQ(modele.Code, u"005");
  EXPECT_EQ(LireDepartement(cree).Code, u"005");
  EXPECT_EQ(LireDepartement(cree).Libelle, u"Hautes-Alpes");
  EXPECT_EQ(LireDepartement(cree).Ident, modele.Ident);

  // The changes store the code as given.
  Service->ModifierCode(cree, u"5");
  EXPECT_EQ(LireDepartement(cree).Code, u"5");
  Service->ModifierLibelle(cree, u"");
  EXPECT_EQ(LireDepartement(cree).Libelle, u"");

  // "5" normalised is "005", which the row above no longer holds: created.
  // Once more, the table's unique index refuses, and nothing is created.
  Service->Creer(u"5", u"Hautes-Alpes", cree);
  EXPECT_EQ(LireDepartement(cree).Code, u"005");
  const std::string avant = B.EtatComplet();
  EXPECT_NE(MessageDe([&] { Service->Creer(u" 5", u"Doublon", cree); }).find(u"création de l'article impossible"),
            Chaine::npos);
  EXPECT_EQ(B.EtatComplet(), avant);
}

TEST_F(Departements, ModifierCopieLIdentDeLaLigne) {
  const uint32_t numero = Departement(u"022", u"Côtes-du-Nord");
  const uint32_t ident = LireDepartement(numero).Ident;
  TypeDepartement modele{ident + 40, u"22", u"Côtes-d'Armor"};
  Service->Modifier(numero, modele);
  EXPECT_EQ(modele.Ident, ident);
  const TypeDepartement lu = LireDepartement(numero);
  EXPECT_EQ(lu.Ident, ident);
  EXPECT_EQ(lu.Code, u"22");
  EXPECT_EQ(lu.Libelle, u"Côtes-d'Armor");

  const std::string avant = B.EtatComplet();
  for (const uint32_t mort : {0u, SansLigne()}) {
    TypeDepartement autre{0, u"1", u"Ain"};
    EXPECT_THROW(Service->Modifier(mort, autre), EExceptionArticleInexistant) << mort;
    EXPECT_EQ(autre.Ident, 0u);
    EXPECT_THROW(Service->ModifierCode(mort, u"1"), EExceptionArticleInexistant) << mort;
    EXPECT_THROW(Service->ModifierLibelle(mort, u"Ain"), EExceptionArticleInexistant) << mort;
    EXPECT_THROW(Service->Supprimer(mort), EExceptionArticleInexistant) << mort;
  }
  EXPECT_EQ(B.EtatComplet(), avant);
}

// A department with three towns: one whose namesake without department
// exists and that rows refer to, one without namesake, one whose namesake
// exists and that nothing refers to; contact details that name the
// department.
struct TFusion {
  uint32_t Departement;
  uint32_t Fusionnee, Homonyme, Seule, Vide, HomonymeVide;
  uint32_t Fiche, FicheSeule, FicheDepartement, Memoire;
  uint32_t Eleve, EleveGEP;
};

class DepartementsFusion : public Departements {
 protected:
  TFusion Creer(bool AProfesseur) {
    TFusion f;
    f.Departement = Departement(u"035", u"Ille-et-Vilaine");
    f.Fusionnee = Ville(u"Saint-Malo", f.Departement);
    f.Homonyme = Ville(u"Saint-Malo");
    f.Seule = Ville(u"Dinard", f.Departement);
    f.Vide = Ville(u"Rennes", f.Departement);
    f.HomonymeVide = Ville(u"Rennes");
    f.Fiche = FicheCoordonnees(f.Fusionnee, f.Departement);
    f.FicheSeule = FicheCoordonnees(f.Seule);
    f.FicheDepartement = FicheCoordonnees(0, f.Departement);
    f.Memoire = FicheMemoire(f.Fusionnee);
    f.Eleve = EleveNe(u"LEMOINE", f.Fusionnee);
    f.EleveGEP = EleveGEPNe(u"LEBRETON", f.Fusionnee);
    if (AProfesseur) Professeur = ProfesseurNe(u"HAMON", f.Fusionnee);
    return f;
  }
  uint32_t Professeur = 0;
};

TEST_F(DepartementsFusion, SupprimerFusionneOuDetacheChaqueVille) {
  const TFusion f = Creer(true);
  CreerService<TServiceVille>(B.Liste(), &Base(), B.NetBase());
  VraiesCoordonnees();
  auto doubles = Doubles(false);
  Service->Supprimer(f.Departement);

  EXPECT_FALSE(TableDepartements().ArticleExiste(f.Departement));
  // The town with a namesake: its rows moved there, then deleted.
  EXPECT_FALSE(TableVilles().ArticleExiste(f.Fusionnee));
  EXPECT_EQ(Lire(Coordonnees(), f.Fiche).NumeroVille, f.Homonyme);
  EXPECT_EQ(Lire(*Base().XiCoordonneesMemoire(), f.Memoire).NumeroVille, f.Homonyme);
  EXPECT_EQ(Lire(*Base().XiEleve(), f.Eleve).InfoNaissance.NumeroVilleNaissance, f.Homonyme);
  EXPECT_EQ(Lire(*Base().XiEleveGEP(), f.EleveGEP).InfoNaissance.NumeroVilleNaissance, f.Homonyme);
  // The teachers' birth town is not moved: the town's deletion clears it.
  EXPECT_EQ(Lire(*Base().XiProfesseur(), Professeur).NumeroVilleNaissance, 0u);
  // The town without namesake stays, without department, its rows too.
  ASSERT_TRUE(TableVilles().ArticleExiste(f.Seule));
  EXPECT_EQ(Lire(TableVilles(), f.Seule).NumeroDepartement, 0u);
  EXPECT_EQ(Lire(Coordonnees(), f.FicheSeule).NumeroVille, f.Seule);
  // The unused town with a namesake goes; the namesakes stay.
  EXPECT_FALSE(TableVilles().ArticleExiste(f.Vide));
  EXPECT_TRUE(TableVilles().ArticleExiste(f.Homonyme));
  EXPECT_TRUE(TableVilles().ArticleExiste(f.HomonymeVide));
  // The contact details that named the department have none.
  EXPECT_EQ(Lire(Coordonnees(), f.FicheDepartement).NumeroDepartement, 0u);
  EXPECT_EQ(Lire(Coordonnees(), f.Fiche).NumeroDepartement, 0u);

  // The people's services, in the order of the towns: the moves, then the
  // deletions' clearings.
  EXPECT_EQ(Abrege(doubles->Journal()),
            (std::vector<std::string>{
                "IServiceEleve.ModifierVilleNaissanceTableau([" + std::to_string(f.Eleve) + "]," +
                    std::to_string(f.Homonyme) + ",0)",
                "IServiceEleveGEPDirect.ModifierSurModele(" + std::to_string(f.EleveGEP) + ",...)",
                "IServiceEleve.ModifierVilleNaissanceTableau([],0,0)",
                "IServiceProfesseur.ModifierVilleNaissanceTableau([" + std::to_string(Professeur) + "],0,0)",
                "IServiceEleve.ModifierVilleNaissanceTableau([],0,0)",
                "IServiceProfesseur.ModifierVilleNaissanceTableau([],0,0)",
            }));
}

TEST_F(DepartementsFusion, SupprimerAppelleChaqueServiceDansLOrdre) {
  const TFusion f = Creer(false);
  auto doubles = Doubles(true);
  TBaseXiTrv& base = Base();
  doubles->Simuler(DescriptionServiceVille, [&base](int32_t ASlot, void* const* AArguments) {
    const Chaine methode = DescriptionServiceVille.Methodes[ASlot].Nom;
    const uint32_t ville = ArgumentService<uint32_t>(AArguments, 0);
    if (methode == u"Supprimer") base.XiVille()->Supprimer(ville);
    if (methode == u"ModifierDepartement")
      Changer<TypeVille>(*base.XiVille(), ville,
                         [&](TypeVille& V) { V.NumeroDepartement = ArgumentService<uint32_t>(AArguments, 1); });
  });
  Service->Supprimer(f.Departement);
  const std::string h = std::to_string(f.Homonyme);
  EXPECT_EQ(
      Abrege(doubles->Journal()),
      (std::vector<std::string>{
          "IServiceCoordonnees.ModifierNumeroVilleTableau([" + std::to_string(f.Fiche) + "]," + h + ",0)",
          "IServiceEleve.ModifierVilleNaissanceTableau([" + std::to_string(f.Eleve) + "]," + h + ",0)",
          "IServiceEleveGEPDirect.ModifierSurModele(" + std::to_string(f.EleveGEP) + ",...)",
          "IServiceCoordonneesMemoire.ModifierVilleTableauMemoire([" + std::to_string(f.Memoire) + "]," + h + ",0)",
          "IServiceVille.Supprimer(" + std::to_string(f.Fusionnee) + ")",
          "IServiceVille.ModifierDepartement(" + std::to_string(f.Seule) + ",0)",
          "IServiceVille.Supprimer(" + std::to_string(f.Vide) + ")",
          "IServiceCoordonnees.ModifierNumeroDepartementTableau(" + Liste({f.Fiche, f.FicheDepartement}) + ",0,0)",
      }));
  EXPECT_FALSE(TableDepartements().ArticleExiste(f.Departement));
}

TEST_F(DepartementsFusion, UnEchecDefaitToutMemeLesVillesSupprimees) {
  const TFusion f = Creer(true);
  CreerService<TServiceVille>(B.Liste(), &Base(), B.NetBase());
  VraiesCoordonnees();
  const std::string avant = B.EtatComplet();
  // The six calls of the people's services (see above); the last one comes
  // after two towns were deleted and one detached.
  for (int32_t etape = 1; etape <= 6; ++etape) {
    auto doubles = Doubles(false);
    doubles->EchouerAuAppel(etape, [] { throw Exception(u"refusé"); });
    EXPECT_EQ(MessageDe([&] { Service->Supprimer(f.Departement); }), u"refusé") << etape;
    EXPECT_EQ(doubles->NombreAppels(), etape);
    EXPECT_EQ(B.EtatComplet(), avant) << etape;
  }
}

TEST_F(Departements, SupprimerTableauEtSonResultatPartiel) {
  VraiesCoordonnees();
  CreerService<TServiceVille>(B.Liste(), &Base(), B.NetBase());
  std::vector<uint32_t> lignes = {Departement(u"001", u"Ain"), SansLigne(), Departement(u"002", u"Aisne")};
  const IPtr<IResultat> resultat = Service->SupprimerTableau(lignes, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_TRUE(resultat->EstErreur());
  EXPECT_EQ(resultat->GetMessage(), u"Erreur(s) lors de la suppression d'un tableau d'articles");
  EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), std::vector<uint32_t>{lignes[1]});
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 2);
  EXPECT_FALSE(TableDepartements().ArticleExiste(lignes[0]));
  EXPECT_FALSE(TableDepartements().ArticleExiste(lignes[2]));

  // Cancel: the first failure raises, the earlier ones stay done.
  lignes = {Departement(u"003", u"Allier"), SansLigne(), Departement(u"004", u"Alpes")};
  EXPECT_EQ(MessageDe([&] { Service->SupprimerTableau(lignes, OOT_AnnulerSiErreur); }),
            u"Erreur(s) lors de la suppression d'un tableau d'articles");
  EXPECT_FALSE(TableDepartements().ArticleExiste(lignes[0]));
  EXPECT_TRUE(TableDepartements().ArticleExiste(lignes[2]));

  // All done: nil, or the successes under the third option.
  EXPECT_FALSE(Service->SupprimerTableau(std::vector<uint32_t>{lignes[2]}, OOT_ContinuerSiErreur));
  EXPECT_FALSE(Service->SupprimerTableau({}, OOT_AnnulerSiErreur));
  const IPtr<IResultat> vide = Service->SupprimerTableau({}, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Partiel(vide));
  EXPECT_EQ(Partiel(vide)->NombreReussites(), 0);
}

}  // namespace ServicesVillesTest
