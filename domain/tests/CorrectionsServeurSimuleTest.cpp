// The corrections after loading and the default orientations against the
// simulated main server: each change is made in the server's base, row by
// row of the same ident (numbers differ between the two sides), and comes
// back to the client base before the call returns. The server's journal
// and its rows are read after each step.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "datacore/ListeNetBases.h"
#include "datacore/NetBase.h"
#include "datacore/NetXi.h"
#include "domain/CorrectionsApresChargement.h"
#include "domain/ServiceTrv_Professeur.h"
#include "domain/VlmImportOrientations.h"
#include "domain/tests/DomaineEssai.h"
#include "foundation/DisqueVolumeInformations.h"
#include "foundation/MotDePasseCrypte.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "link/tests/ConnexionServeurSimule.h"
#include "platform/Encodage.h"
#include "platform/Environnement.h"
#include "tables/users/BaseXiUtilisateurs.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/communication/TableTrv_InternetRelationRepasAliment.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/users/TableUTI_Utilisateur.h"
#include "tables/lesson-book/TableTrv_CahierDeTexte.h"
#include "tables/school-life/TableTrv_Nature.h"
#include "tables/forecast/TableTrv_Option.h"
#include "tables/forecast/TableTrv_Orientation.h"
#include "tables/forecast/TableTrv_RelationEtablissementLV1.h"
#include "tables/forecast/TableTrv_RelationOrientationEtablissement.h"
#include "tables/forecast/TableTrv_RelationOrientationNiveau.h"
#include "tables/forecast/TableTrv_RelationSpecialiteOption.h"
#include "tables/forecast/TableTrv_Specialite.h"
#include "tools/ServeurPrincipalSimule/CorrectionsSimulees.h"
#include "tools/ServeurPrincipalSimule/ServicesSimules.h"

namespace CorrectionsServeurSimuleTest {

using V = std::vector<std::string>;

TypeVersion Version(std::initializer_list<uint8_t> ANumeros) {
  return Type_ProduitMorvaneKelsa::CreerVersion(TOpenArray<uint8_t>(ANumeros));
}

class CorrectionsServeurSimule : public ::testing::Test {
 protected:
  void SetUp() override {
    FNetBase = ListeNetBases::ListeNetBases()->GetNetBase(0);
    FConnexion.ConnecterBaseCliente(FNetBase, FBase.Base);
    ASSERT_EQ(FConnexion.Serveur.Commande("corrections preparer"), "OK");
    CorrectionsSimulees::CreerLignes(*FBase.Base, false);
    FBase->XiProfesseur()->SetNumeroProfesseurVide(FBase->XiProfesseur()->GetNumeroDIdent(9001));
  }
  void TearDown() override {
    FNetBase->TerminerOperation(onb_ConversionDonnees);
    FConnexion.DeconnecterBaseCliente(FNetBase);
  }

  // The stored name of the table.
  std::string Nom(TXiClientServeur_* ATable) {
    for (int32_t i = 0; i < FNetBase->NbNetXi(); ++i)
      if (FNetBase->GetNetXi(i)->GetXi() == ATable) return VersUtf8(FNetBase->GetNetXi(i)->GetNom());
    ADD_FAILURE() << "table sans stockage";
    return std::string();
  }
  // The server's lines since the last reading, up to its idents of the
  // table; those idents are put in AIdents.
  V Journal(TXiClientServeur_* ATable, std::string& AIdents) {
    const std::string nom = Nom(ATable);
    V lignes;
    if (FConnexion.Serveur.Commande("idents " + nom) != "OK") return {"(commande refusée)"};
    for (std::string ligne = FConnexion.Serveur.AttendreLigne(""); !ligne.empty();
         ligne = FConnexion.Serveur.AttendreLigne("")) {
      if (ligne.rfind("IDENTS " + nom, 0) == 0) {
        AIdents = ligne.substr(std::min(ligne.size(), nom.size() + 8));
        return lignes;
      }
      lignes.push_back(ligne);
    }
    ADD_FAILURE() << "pas d'idents de " << nom;
    return lignes;
  }
  // The server's lines of its table services since the last reading.
  V Services(TXiClientServeur_* ATable) {
    std::string idents;
    V services;
    for (const std::string& ligne : Journal(ATable, idents))
      if (ligne.rfind("SERVICE ", 0) == 0) services.push_back(ligne);
    return services;
  }
  // Whether the row of that ident is in the table here and there.
  bool Ici(TXiClientServeur_* ATable, uint32_t AIdent) { return ATable->GetNumeroDIdent(AIdent) != 0; }
  bool LaBas(TXiClientServeur_* ATable, uint32_t AIdent) {
    std::string idents;
    Journal(ATable, idents);
    const std::string cherche = " " + std::to_string(AIdent) + " ";
    return (" " + idents + " ").find(cherche) != std::string::npos;
  }

  ConnexionServeurSimule::TConnexionServeurSimule FConnexion;
  TBaseCouranteEssai FBase{0, true};
  TNetBase* FNetBase = nullptr;
};

// The lesson-book, first-language, orientation-establishment and
// speciality-option corrections send nothing outside a conversion; during
// one, each row without its reference goes there, then here.
TEST_F(CorrectionsServeurSimule, CorrectionsDeConversionSeulement) {
  const struct {
    const char* Nom;
    void (*Corriger)();
    TXiClientServeur_* Table;
    uint32_t Ident;
    const char* Service;
  } cas[] = {
      {"cahier de textes", &TraitementsTrv_CahierDeTexte::CorrigerApresChargement, FBase->XiCahierDeTexte(), 9001,
       "SERVICE IServiceCahierDeTexte.SupprimerTableau 9001"},
      {"LV1", &TraitementsTrv_RelationEtablissementLV1::CorrigerApresChargement, FBase->XiRelationEtablissementLV1(),
       9001, "SERVICE IServiceRelationEtablissementLV1.Supprimer 9001"},
      {"orientation-établissement", &TraitementsTrv_RelationOrientationEtablissement::CorrigerApresChargement,
       FBase->XiRelationOrientationEtablissement(), 1, "SERVICE IServiceRelationOrientationEtablissement.Supprimer 1"},
      {"spécialité-option", &TraitementsTrv_RelationSpecialiteOption::CorrigerApresChargement,
       FBase->XiRelationSpecialiteOption(), 1, "SERVICE IServiceRelationSpecialiteOption.Supprimer 1"},
  };
  for (const auto& c : cas) {
    c.Corriger();
    EXPECT_EQ(Services(c.Table), V{}) << c.Nom;
    EXPECT_TRUE(Ici(c.Table, c.Ident)) << c.Nom;
    EXPECT_TRUE(LaBas(c.Table, c.Ident)) << c.Nom;
  }
  FNetBase->DebuterOperation(onb_ConversionDonnees);
  for (const auto& c : cas) {
    c.Corriger();
    EXPECT_EQ(Services(c.Table), V{c.Service}) << c.Nom;
    EXPECT_FALSE(Ici(c.Table, c.Ident)) << c.Nom;
    EXPECT_FALSE(LaBas(c.Table, c.Ident)) << c.Nom;
  }
}

// Meal-food relations with a 0 number go below 10.0.0.8 only: the four
// numbers are compared, a missing one counting lower.
TEST_F(CorrectionsServeurSimule, RelationsRepasAlimentSelonLaVersion) {
  TXiClientServeur_* relations = FBase->XiInternetRelationRepasAliment();
  for (const auto& garde : {Version({10, 0, 0, 8}), Version({10, 0, 0, 9}), Version({10, 1}), Version({21})}) {
    TraitementsTrv_InternetRelationRepasAliment::CorrigerApresChargement(garde);
    EXPECT_EQ(Services(relations), V{});
  }
  EXPECT_TRUE(Ici(relations, 1));
  EXPECT_TRUE(LaBas(relations, 1));
  TraitementsTrv_InternetRelationRepasAliment::CorrigerApresChargement(Version({10}));
  EXPECT_EQ(Services(relations), V{"SERVICE IServiceInternetRelationRepasAliment.Supprimer 1"});
  EXPECT_FALSE(Ici(relations, 1));
  EXPECT_FALSE(LaBas(relations, 1));
}

// Orphan credentials and contact details go below 12 only; a credential or
// a contact-details row some teacher refers to stays on both sides.
TEST_F(CorrectionsServeurSimule, FichesOrphelines) {
  TXiClientServeur_* authentifiants = FBase->XiAuthentifiant();
  TXiClientServeur_* coordonnees = FBase->XiCoordonnees();
  for (const auto& garde : {Version({12}), Version({12, 0, 0, 1}), Version({13})}) {
    CorrectionsApresChargement::SupprimerFichesOrphelines(garde);
    EXPECT_EQ(Services(authentifiants), V{});
  }
  CorrectionsApresChargement::SupprimerFichesOrphelines(Version({11, 9, 9, 9}));
  const V services = Services(authentifiants);
  const auto rang = [&](const std::string& ALigne) {
    return std::find(services.begin(), services.end(), ALigne) - services.begin();
  };
  EXPECT_LT(rang("SERVICE IServiceAuthentifiant.Supprimer 9001"), rang("SERVICE IServiceCoordonnees.Supprimer 9001"));
  EXPECT_LT(rang("SERVICE IServiceCoordonnees.Supprimer 9001"), static_cast<std::ptrdiff_t>(services.size()));
  for (const std::string& ligne : services) {
    EXPECT_EQ(ligne.find(" 9002"), std::string::npos) << ligne;
    EXPECT_EQ(ligne.find(" 9003"), std::string::npos) << ligne;
  }
  EXPECT_FALSE(Ici(authentifiants, 9001));
  EXPECT_FALSE(LaBas(authentifiants, 9001));
  EXPECT_FALSE(Ici(coordonnees, 9001));
  EXPECT_FALSE(LaBas(coordonnees, 9001));
  for (uint32_t ident : {9002u, 9003u}) {
    EXPECT_TRUE(Ici(authentifiants, ident)) << ident;
    EXPECT_TRUE(LaBas(authentifiants, ident)) << ident;
  }
  EXPECT_TRUE(Ici(coordonnees, 9002));
  EXPECT_TRUE(LaBas(coordonnees, 9002));
}

// The whole entry: without a current user the placeholder teacher's
// grade-book password stays; with one whose password differs, it takes
// that password there and the change comes back here; a second run then
// finds them equal and sends nothing.
TEST_F(CorrectionsServeurSimule, MotDePasseDuProfesseurBidon) {
  TUtilisateurConnecteEssai utilisateurs;
  const uint32_t numero = utilisateurs.Utilisateur(41, u"admin", 0);
  utilisateurs.SetMotDePasse(numero, u"secret");
  TXiUtilisateur* table = utilisateurs.Base->Utilisateurs();
  TXiClientServeur_* authentifiants = FBase->XiAuthentifiant();
  const auto motDePasseBidon = [&] {
    TypeAuthentifiant authentifiant;
    FBase->XiAuthentifiant()->LireArticle(FBase->XiAuthentifiant()->GetNumeroDIdent(9003), authentifiant);
    return VersUtf8(authentifiant.MotDePasse.GetMotDePasse());
  };
  const auto modifications = [&] {
    V lignes;
    std::string idents;
    for (const std::string& ligne : Journal(authentifiants, idents))
      if (ligne.rfind("SERVICE IServiceProfesseur", 0) == 0 || ligne.rfind("NOTIFICATION", 0) == 0)
        lignes.push_back(ligne);
    return lignes;
  };
  // The password, then the hide flag: two writes of the credential.
  const std::string notification =
      "NOTIFICATION MA:" + Nom(authentifiants) + ":1:9003 MA:" + Nom(authentifiants) + ":1:9003";

  table->GestionCourant()->Acceder(0);
  CorrectionsApresChargement::Executer(Version({21, 0, 0, 0}), FNetBase, nullptr);
  EXPECT_EQ(modifications(), V{});
  EXPECT_EQ(motDePasseBidon(), "ANCIEN");

  table->GestionCourant()->Acceder(numero);
  CorrectionsApresChargement::Executer(Version({21, 0, 0, 0}), FNetBase, nullptr);
  EXPECT_EQ(modifications(), (V{"SERVICE IServiceProfesseur.ModifierMotDePasseTessarin 9001", notification}));
  EXPECT_EQ(motDePasseBidon(), "SECRET");

  CorrectionsApresChargement::CorrigerMotDePasseProfesseurBidon();
  EXPECT_EQ(modifications(), V{});

  // A teacher without a grade-book credential is refused there: False
  // here, nothing changed.
  TypeMotDePasseCrypte motDePasse;
  motDePasse.SetMotDePasse(u"autre");
  EXPECT_FALSE(ServiceTrv_Professeur::ModifierMotDePasseTessarin(FBase->XiProfesseur()->GetNumeroDIdent(9002),
                                                                 motDePasse, false));
  std::string idents;
  const V journal = Journal(authentifiants, idents);
  for (const char* ligne :
       {"SERVICE IServiceProfesseur.ModifierMotDePasseTessarin 9002", "ERREUR ordre Modification impossible"})
    EXPECT_NE(std::find(journal.begin(), journal.end(), ligne), journal.end()) << ligne;
  for (const std::string& ligne : journal) EXPECT_NE(ligne.rfind("NOTIFICATION", 0), 0u) << ligne;
  EXPECT_EQ(motDePasseBidon(), "SECRET");
}

// "Orientations.xml" in the program's folder, loaded into the client base:
// every row is created there and comes back here; the level that exists is
// found by its label; an orientation under two levels is created once and
// linked to both; one speciality label under two orientations makes two;
// an option of the same three labels is reused, only its link is made.
// Then a file with a missing attribute stops at it: what was created stays.
class CorrectionsServeurSimuleOrientations : public CorrectionsServeurSimule {
 protected:
  void SetUp() override {
    CorrectionsServeurSimule::SetUp();
    FRepertoire = VersUtf8(RepertoireTemporaireSysteme()) + "mk_orientations_serveur/";
    std::filesystem::create_directories(FRepertoire);
    DisqueVolumeInformations::FixerRepertoireApplication(DepuisUtf8(FRepertoire));
  }
  void TearDown() override {
    DisqueVolumeInformations::FixerRepertoireApplication(Chaine());
    std::filesystem::remove_all(FRepertoire);
    CorrectionsServeurSimule::TearDown();
  }
  void Charger(const std::string& AContenu) {
    std::ofstream(FRepertoire + "Orientations.xml") << AContenu;
    VlmImportOrientations::ChargerOrientationsParDefaut(FBase.Base);
  }
  // The ident of the only row whose field holds the value, 0 when there is
  // none (or more than one).
  template <class T, class TChamp>
  uint32_t Ident(TXiClientServeur<T>& ATable, TChamp T::*AChamp, const TChamp& AValeur) {
    TDynArray<uint32_t> numeros;
    ATable.GetNumerosArticles(numeros);
    uint32_t trouve = 0, nombre = 0;
    for (uint32_t numero : numeros) {
      T record;
      ATable.LireArticle(numero, record);
      if (record.*AChamp == AValeur) {
        trouve = record.Ident;
        ++nombre;
      }
    }
    return nombre == 1 ? trouve : 0;
  }
  std::string FRepertoire;
};

TEST_F(CorrectionsServeurSimuleOrientations, CreationsLaBasPuisIci) {
  Charger(
      "<ORIENTATIONS VERSION=\"1\">"
      "<NIVEAU Libelle=\"3EME\"><ORIENTATION Libelle=\"2GT\" Cycle=\"l\" Nature=\"Voie\">"
      "<SPECIALITE Libelle=\"Générale\"><OPTION Libelle=\"Latin\" Libelle2=\"L2\" Libelle3=\"L3\"/></SPECIALITE>"
      "</ORIENTATION></NIVEAU>"
      "<NIVEAU Libelle=\"2NDE\"><ORIENTATION Libelle=\"2GT\" Cycle=\"l\" Nature=\"Voie\">"
      "<SPECIALITE Libelle=\"Générale\"><OPTION Libelle=\"Latin\" Libelle2=\"L2\" Libelle3=\"L3\"/></SPECIALITE>"
      "</ORIENTATION><ORIENTATION Libelle=\"CAP\" Cycle=\"X\" Nature=\"Voie\">"
      "<SPECIALITE Libelle=\"Générale\"><OPTION Libelle=\"Latin\" Libelle2=\"L2\" Libelle3=\"L3\"/></SPECIALITE>"
      "</ORIENTATION></NIVEAU></ORIENTATIONS>");
  TBaseXiTrvEssai& b = *FBase.Base;
  const uint32_t gt = Ident(*b.XiOrientation(), &TypeOrientation::Libelle, Chaine(u"2GT"));
  const uint32_t cap = Ident(*b.XiOrientation(), &TypeOrientation::Libelle, Chaine(u"CAP"));
  const uint32_t seconde = Ident(*b.XiNiveau(), &TypeNiveau::Libelle, Chaine(u"2NDE"));
  const uint32_t voie = Ident(*b.XiNature(), &TypeNature::Libelle, Chaine(u"Voie"));
  const uint32_t latin = Ident(*b.XiOption(), &TypeOption::Option1, Chaine(u"Latin"));
  ASSERT_NE(gt * cap * seconde * voie * latin, 0u) << ::testing::PrintToString(Services(b.XiOrientation()));
  uint32_t specialiteGT = 0, specialiteCAP = 0;
  TDynArray<uint32_t> numeros;
  b.XiSpecialite()->GetNumerosArticles(numeros);
  ASSERT_EQ(numeros.Length(), 2);
  for (uint32_t numero : numeros) {
    TypeSpecialite specialite;
    b.XiSpecialite()->LireArticle(numero, specialite);
    (b.XiOrientation()->GetIdentDeNumero(specialite.NumeroOrientation) == gt ? specialiteGT : specialiteCAP) =
        specialite.Ident;
  }
  const auto s = [](uint32_t AIdent) { return std::to_string(AIdent); };
  // The program's own services name the rows their numbered parameters
  // name (a speciality its orientation), and the creations of orientations
  // and options have none.
  const V attendu{
      "SERVICE IServiceOrientation.Creer",
      "SERVICE IServiceSpecialite.Creer " + s(gt),
      "SERVICE IServiceOption.Creer",
      "SERVICE IServiceRelationSpecialiteOption.Creer " + s(latin) + " " + s(specialiteGT),
      "SERVICE IServiceNature.Creer",
      "SERVICE IServiceRelationOrientationNiveau.Creer " + s(gt) + " 9001 " + s(voie),
      "SERVICE IServiceNiveau.Creer",
      "SERVICE IServiceRelationOrientationNiveau.Creer " + s(gt) + " " + s(seconde) + " " + s(voie),
      "SERVICE IServiceOrientation.Creer",
      "SERVICE IServiceSpecialite.Creer " + s(cap),
      "SERVICE IServiceRelationSpecialiteOption.Creer " + s(latin) + " " + s(specialiteCAP),
      "SERVICE IServiceRelationOrientationNiveau.Creer " + s(cap) + " " + s(seconde) + " " + s(voie),
  };
  EXPECT_EQ(Services(b.XiOrientation()), attendu);
  // The cycles as the server stored them.
  TypeOrientation orientation;
  b.XiOrientation()->LireArticle(b.XiOrientation()->GetNumeroDIdent(gt), orientation);
  EXPECT_EQ(orientation.Cycle, CycleLong);
  b.XiOrientation()->LireArticle(b.XiOrientation()->GetNumeroDIdent(cap), orientation);
  EXPECT_EQ(orientation.Cycle, CycleIndetermine);
  EXPECT_TRUE(LaBas(b.XiOrientation(), gt));
  EXPECT_TRUE(LaBas(b.XiRelationOrientationNiveau(), b.XiRelationOrientationNiveau()->DernierIdent()));

  // The nature is missing: the level and the orientation stay, no link.
  Charger("<ORIENTATIONS><NIVEAU Libelle=\"1ERE\"><ORIENTATION Libelle=\"1G\" Cycle=\"C\"/></NIVEAU></ORIENTATIONS>");
  EXPECT_EQ(Services(b.XiOrientation()), (V{"SERVICE IServiceNiveau.Creer", "SERVICE IServiceOrientation.Creer"}));
  const uint32_t g = Ident(*b.XiOrientation(), &TypeOrientation::Libelle, Chaine(u"1G"));
  EXPECT_NE(g, 0u);
  EXPECT_TRUE(LaBas(b.XiOrientation(), g));
  EXPECT_NE(Ident(*b.XiNiveau(), &TypeNiveau::Libelle, Chaine(u"1ERE")), 0u);
}

// An empty "ORIENTATIONS" asks nothing of the server.
TEST_F(CorrectionsServeurSimuleOrientations, FichierVide) {
  Charger("<ORIENTATIONS VERSION=\"1\"/>");
  EXPECT_EQ(Services(FBase->XiOrientation()), V{});
}

}  // namespace CorrectionsServeurSimuleTest
