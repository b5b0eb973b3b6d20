// The publics and the documents of the web's news items and agenda events
// on the test base: a public's number checked in the table its genre
// selects (0 passing without lookup), the arrays of members with their
// partial results, the read flag of the news items, the whole-row
// modification and the deletions of the document relations, and the
// tables' own refusals the services leave to them.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "datacore/Referencement.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/DeclarationsFondation.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/FormatsSerialisation.h"
#include "link/ProxyServiceInvocable.h"
#include "link/SerialisateursArticle.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "services/communication/ImplServiceTrv_InternetRelationActualiteDocJointEtablissement.h"
#include "services/communication/ImplServiceTrv_InternetRelationActualitePublic.h"
#include "services/communication/ImplServiceTrv_InternetRelationEvenementDocJointEtablissement.h"
#include "services/communication/ImplServiceTrv_InternetRelationEvenementPublic.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_InternetRelationActualiteDocJointEtablissement.h"
#include "services/interfaces/ServiceTrv_InternetRelationActualitePublic.h"
#include "services/interfaces/ServiceTrv_InternetRelationEvenementDocJointEtablissement.h"
#include "services/interfaces/ServiceTrv_InternetRelationEvenementPublic.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/communication/TableTrv_DocJointEtablissement.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/communication/TableTrv_InternetEvenement.h"
#include "tables/communication/TableTrv_InternetInfosDiverses.h"
#include "tables/communication/TableTrv_InternetRelationActualiteDocJointEtablissement.h"
#include "tables/communication/TableTrv_InternetRelationActualitePublic.h"
#include "tables/communication/TableTrv_InternetRelationEvenementDocJointEtablissement.h"
#include "tables/communication/TableTrv_InternetRelationEvenementPublic.h"

namespace ServicesInternetPublicsTest {

using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;

const Chaine cInexistant = u"Article inexistant";

class PublicsInternet : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerFondation();
    DeclarerServicesInterfaces();
    CreerService<TServiceInternetRelationActualitePublic>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceInternetRelationEvenementPublic>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceInternetRelationActualiteDocJointEtablissement>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceInternetRelationEvenementDocJointEtablissement>(B.Liste(), &B.Base(), B.NetBase());
    ServiceTrv_InternetRelationActualitePublic::ServiceInternetRelationActualitePublic(B.Liste(), Actualites);
    ServiceTrv_InternetRelationEvenementPublic::ServiceInternetRelationEvenementPublic(B.Liste(), Evenements);
  }
  void TearDown() override {
    Actualites.reset();
    Evenements.reset();
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiInternetRelationActualitePublic& PublicsActualites() const { return *Base().XiInternetRelationActualitePublic(); }
  TXiInternetRelationEvenementPublic& PublicsEvenements() const { return *Base().XiInternetRelationEvenementPublic(); }

  uint32_t Actualite(const Chaine& ATitre) {
    TypeInternetInfosDiverses info{};
    info.Titre = ATitre;
    return LigneBrute(*Base().XiInternetInfosDiverses(), info);
  }
  uint32_t Evenement(const Chaine& ATitre) {
    TypeInternetEvenement evenement{};
    evenement.Titre = ATitre;
    return LigneBrute(*Base().XiInternetEvenement(), evenement);
  }
  uint32_t Eleve(const Chaine& ANom) { return B.CreerEleve(ANom, 0); }

  // Every public relation of the event: "genre:number".
  std::vector<std::string> PublicsDEvenement(uint32_t AEvenement) const {
    std::vector<std::string> publics;
    for (const uint32_t numero : Numeros(NumerosArticles(PublicsEvenements()))) {
      const TypeInternetRelationEvenementPublic relation = Lire(PublicsEvenements(), numero);
      if (relation.NumeroInternetEvenement == AEvenement)
        publics.push_back(std::to_string(relation.GenrePublic) + ":" + std::to_string(relation.NumeroPublic));
    }
    return publics;
  }

  TBaseServicesEssai B;
  IPtr<IServiceInternetRelationActualitePublic> Actualites;
  IPtr<IServiceInternetRelationEvenementPublic> Evenements;
};

TEST_F(PublicsInternet, NouveauPublicDActualiteNonLuJusquAModifierActualiteLu) {
  const uint32_t actualite = Actualite(u"Sortie");
  const uint32_t eleve = Eleve(u"ADAM");
  uint32_t relation = 0;
  Actualites->AjouterPublicAActualite(InternetPublic_Eleve, eleve, actualite, relation);
  ASSERT_NE(relation, 0u);
  TypeInternetRelationActualitePublic lu = Lire(PublicsActualites(), relation);
  EXPECT_EQ(lu.GenrePublic, InternetPublic_Eleve);
  EXPECT_EQ(lu.NumeroPublic, eleve);
  EXPECT_EQ(lu.NumeroInternetActualite, actualite);
  EXPECT_FALSE(lu.ActualiteLu);
  EXPECT_FALSE(PublicsActualites().EstActualiteLue(actualite, InternetPublic_Eleve, eleve));

  Actualites->ModifierActualiteLu(relation, true);
  EXPECT_TRUE(PublicsActualites().EstActualiteLue(actualite, InternetPublic_Eleve, eleve));
  Actualites->ModifierActualiteLu(relation, false);
  EXPECT_FALSE(Lire(PublicsActualites(), relation).ActualiteLu);
  EXPECT_EQ(MessageDe([&] { Actualites->ModifierActualiteLu(relation + 1, true); }), cInexistant);

  // The model's own flag is kept by the creation as given.
  TypeInternetRelationActualitePublic modele{};
  modele.NumeroInternetActualite = actualite;
  modele.GenrePublic = InternetPublic_Eleve;
  modele.NumeroPublic = Eleve(u"BRUN");
  modele.ActualiteLu = true;
  uint32_t copie = 0;
  Actualites->CreerSurModele(modele, copie);
  EXPECT_TRUE(Lire(PublicsActualites(), copie).ActualiteLu);
}

// A class of number 0 names no class: the service lets it pass without a
// lookup, and only the table, which keeps its members non-null while it is
// not reading a base, refuses it.
TEST_F(PublicsInternet, ClasseDeNumeroZeroSansRechercheDeClasse) {
  const uint32_t actualite = Actualite(u"Rentrée");
  const uint32_t evenement = Evenement(u"Réunion");
  uint32_t relation = 0;
  EXPECT_THROW(Actualites->AjouterPublicAActualite(InternetPublic_Classe, 0, actualite, relation),
               EExceptionReferencementInvalide);
  EXPECT_THROW(Evenements->AjouterPublicAEvenement(InternetPublic_Classe, 0, evenement, relation),
               EExceptionReferencementInvalide);
  EXPECT_EQ(PublicsActualites().NbArticles() + PublicsEvenements().NbArticles(), 0u);
  // A class that does not exist is refused by the service itself.
  EXPECT_EQ(MessageDe([&] { Actualites->AjouterPublicAActualite(InternetPublic_Classe, 999, actualite, relation); }),
            cInexistant);

  PublicsActualites().SetToleranceReferencesNulles(true);
  PublicsEvenements().SetToleranceReferencesNulles(true);
  Actualites->AjouterPublicAActualite(InternetPublic_Classe, 0, actualite, relation);
  const TypeInternetRelationActualitePublic lu = Lire(PublicsActualites(), relation);
  EXPECT_EQ(lu.GenrePublic, InternetPublic_Classe);
  EXPECT_EQ(lu.NumeroPublic, 0u);
  EXPECT_EQ(lu.NumeroInternetActualite, actualite);
  Evenements->AjouterPublicAEvenement(InternetPublic_Classe, 0, evenement, relation);
  EXPECT_EQ(PublicsDEvenement(evenement), (std::vector<std::string>{"0:0"}));
}

// Each genre's number is a row of the genre's own table.
TEST_F(PublicsInternet, NumeroSansLigneDansLaTableDuGenre) {
  const uint32_t actualite = Actualite(u"Menu");
  const uint32_t evenement = Evenement(u"Conseil");
  for (int genre = InternetPublic_Classe; genre <= InternetPublic_Personnel; ++genre) {
    const auto g = static_cast<TypeGenreInternetPublic>(genre);
    TXiClientServeur_* table = InternetPublics::TableDuPublic(Base(), g);
    ASSERT_NE(table, nullptr) << genre;
    const uint32_t absent = table->PlusGrandNumero() + 50;
    uint32_t relation = 0;
    EXPECT_EQ(MessageDe([&] { Actualites->AjouterPublicAActualite(g, absent, actualite, relation); }), cInexistant)
        << genre;
    EXPECT_EQ(MessageDe([&] { Evenements->AjouterPublicAEvenement(g, absent, evenement, relation); }), cInexistant)
        << genre;
  }
  EXPECT_EQ(InternetPublics::TableDuPublic(Base(), InternetPublic_Classe), Base().XiClasse());
  EXPECT_EQ(InternetPublics::TableDuPublic(Base(), InternetPublic_Eleve), Base().XiEleve());
  // A genre outside the enumeration selects no table: every number is
  // refused, 0 included.
  uint32_t relation = 0;
  const auto horsGenre = static_cast<TypeGenreInternetPublic>(8);
  EXPECT_EQ(MessageDe([&] { Actualites->AjouterPublicAActualite(horsGenre, 0, actualite, relation); }), cInexistant);
  EXPECT_EQ(MessageDe([&] { Evenements->AjouterPublicAEvenement(horsGenre, 0, evenement, relation); }), cInexistant);

  // The item and the event: 0 and an absent one refused.
  const uint32_t eleve = Eleve(u"CARON");
  for (const uint32_t absent : {0u, actualite + 10}) {
    EXPECT_EQ(MessageDe([&] { Actualites->AjouterPublicAActualite(InternetPublic_Eleve, eleve, absent, relation); }),
              cInexistant);
  }
  for (const uint32_t absent : {0u, evenement + 10}) {
    EXPECT_EQ(MessageDe([&] { Evenements->AjouterPublicAEvenement(InternetPublic_Eleve, eleve, absent, relation); }),
              cInexistant);
  }
  EXPECT_EQ(PublicsActualites().NbArticles() + PublicsEvenements().NbArticles(), 0u);
}

TEST_F(PublicsInternet, UnMembreUneFoisParActualiteEtParEvenement) {
  const uint32_t actualite = Actualite(u"Bal");
  const uint32_t evenement = Evenement(u"Bal");
  const uint32_t eleve = Eleve(u"DUVAL");
  uint32_t relation = 0;
  Actualites->AjouterPublicAActualite(InternetPublic_Eleve, eleve, actualite, relation);
  Evenements->AjouterPublicAEvenement(InternetPublic_Eleve, eleve, evenement, relation);
  EXPECT_THROW(Actualites->AjouterPublicAActualite(InternetPublic_Eleve, eleve, actualite, relation),
               EExceptionCreationImpossible);
  EXPECT_THROW(Evenements->AjouterPublicAEvenement(InternetPublic_Eleve, eleve, evenement, relation),
               EExceptionCreationImpossible);
  EXPECT_EQ(PublicsActualites().NbArticles(), 1u);
  EXPECT_EQ(PublicsEvenements().NbArticles(), 1u);
  // The same number in another genre is another member.
  const uint32_t professeur = B.CreerProfesseur(u"EVRARD");
  Evenements->AjouterPublicAEvenement(InternetPublic_Professeur, professeur, evenement, relation);
  EXPECT_EQ(PublicsDEvenement(evenement).size(), 2u);
}

TEST_F(PublicsInternet, ElevesAjoutesAUnEvenementQuiTientDejaLeSecond) {
  const uint32_t evenement = Evenement(u"Sortie");
  const uint32_t p1 = Eleve(u"FABRE");
  const uint32_t p2 = Eleve(u"GIRARD");
  const uint32_t p3 = Eleve(u"HENRY");
  uint32_t relation = 0;
  Evenements->AjouterPublicAEvenement(InternetPublic_Eleve, p2, evenement, relation);

  const std::vector<uint32_t> eleves{p1, p2, p3};
  const IPtr<IResultatOperationTableau> partiel = Partiel(
      Evenements->AjouterTableauPublicsAEvenement(InternetPublic_Eleve, eleves, evenement, OOT_ContinuerSiErreur));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->GetMessage(), u"Erreur(s) lors de la création d'un tableau d'articles");
  EXPECT_TRUE(partiel->EstErreur());
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), std::vector<uint32_t>{p2});
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(partiel->NombreResultats(), 1);
  const std::string e = std::to_string(InternetPublic_Eleve) + ":";
  EXPECT_EQ(PublicsDEvenement(evenement),
            (std::vector<std::string>{e + std::to_string(p2), e + std::to_string(p1), e + std::to_string(p3)}));
}

// No transaction: under OOT_AnnulerSiErreur the first failure raises, and
// the members added before it stay.
TEST_F(PublicsInternet, TableauInterrompuGardeLesMembresDejaAjoutes) {
  const uint32_t actualite = Actualite(u"Examens");
  const uint32_t p1 = Eleve(u"ISNARD");
  const uint32_t p3 = Eleve(u"JOLY");
  const std::vector<uint32_t> eleves{p1, p3 + 40, p3};
  try {
    Actualites->AjouterTableauPublicsAActualite(InternetPublic_Eleve, eleves, actualite, OOT_AnnulerSiErreur);
    ADD_FAILURE() << "aucune exception";
  } catch (EResultat& e) {
    const IPtr<IResultatOperationTableau> partiel = Partiel(e.GetResultat());
    ASSERT_TRUE(partiel);
    EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), std::vector<uint32_t>{p3 + 40});
  }
  EXPECT_EQ(PublicsActualites().NbArticles(), 1u);
  EXPECT_NE(PublicsActualites().NumeroRelation(actualite, InternetPublic_Eleve, p1), 0u);

  // Every member added: nil, or the partial result of three successes.
  EXPECT_FALSE(
      Actualites->AjouterTableauPublicsAActualite(InternetPublic_Eleve, {p3}, actualite, OOT_ContinuerSiErreur));
  const uint32_t p4 = Eleve(u"KLEIN");
  const uint32_t p5 = Eleve(u"LEROY");
  const uint32_t p6 = Eleve(u"MOREL");
  const IPtr<IResultatOperationTableau> partiel = Partiel(Actualites->AjouterTableauPublicsAActualite(
      InternetPublic_Eleve, {p4, p5, p6}, actualite, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(partiel);
  EXPECT_FALSE(partiel->EstErreur());
  EXPECT_EQ(partiel->NombreReussites(), 3);
  EXPECT_EQ(PublicsActualites().NbArticles(), 5u);
}

// The failed members travel as their own rows' idents: the partial result
// is bound to the table of the genre, which holds them.
TEST_F(PublicsInternet, MembresEnErreurEcritsParLeursIdents) {
  const uint32_t evenement = Evenement(u"Voyage");
  std::vector<uint32_t> eleves;
  for (const char16_t* nom : {u"NOEL", u"OLIVIER", u"PERRIN", u"QUENTIN", u"ROUX"}) eleves.push_back(Eleve(nom));
  const uint32_t dernier = eleves.back();
  uint32_t relation = 0;
  Evenements->AjouterPublicAEvenement(InternetPublic_Eleve, dernier, evenement, relation);
  // The only relation row is number 1: the pupil in error has none of his
  // number there.
  ASSERT_EQ(PublicsEvenements().NbArticles(), 1u);
  ASSERT_GT(dernier, 1u);
  const IPtr<IResultat> resultat =
      Evenements->AjouterTableauPublicsAEvenement(InternetPublic_Eleve, {dernier}, evenement, OOT_ContinuerSiErreur);
  ASSERT_TRUE(resultat);

  TBytesStream flux;
  TBinaryFormatter formatter(nullptr, true, &flux, false, nullptr);
  ASSERT_NO_THROW(formatter.WriteObject(static_cast<IInterface*>(resultat.get()), TFSComplet::Classe()));
  const std::vector<uint8_t> octets = flux.Bytes();
  ASSERT_GE(octets.size(), 12u);
  // The end of the result: one number in error, its ident, no cancellation.
  const uint32_t ident = Lire(*Base().XiEleve(), dernier).Ident;
  const auto mot = [&](size_t APosition) {
    return static_cast<uint32_t>(octets[APosition]) | static_cast<uint32_t>(octets[APosition + 1]) << 8 |
           static_cast<uint32_t>(octets[APosition + 2]) << 16 | static_cast<uint32_t>(octets[APosition + 3]) << 24;
  };
  const size_t fin = octets.size();
  EXPECT_EQ(mot(fin - 12), 1u);
  EXPECT_EQ(mot(fin - 8), ident);
  EXPECT_EQ(mot(fin - 4), 0u);
}

TEST_F(PublicsInternet, SuppressionsDesPublics) {
  const uint32_t actualite = Actualite(u"Fête");
  const uint32_t evenement = Evenement(u"Fête");
  const uint32_t p1 = Eleve(u"SIMON");
  const uint32_t p2 = Eleve(u"THOMAS");
  uint32_t a1 = 0, a2 = 0, e1 = 0, e2 = 0;
  Actualites->AjouterPublicAActualite(InternetPublic_Eleve, p1, actualite, a1);
  Actualites->AjouterPublicAActualite(InternetPublic_Eleve, p2, actualite, a2);
  Evenements->AjouterPublicAEvenement(InternetPublic_Eleve, p1, evenement, e1);
  Evenements->AjouterPublicAEvenement(InternetPublic_Eleve, p2, evenement, e2);
  for (const uint32_t absent : {0u, 9u}) {
    EXPECT_EQ(MessageDe([&] { Actualites->Supprimer(absent); }), cInexistant);
    EXPECT_EQ(MessageDe([&] { Evenements->Supprimer(absent); }), cInexistant);
  }
  Actualites->Supprimer(a1);
  EXPECT_FALSE(PublicsActualites().ArticleExiste(a1));
  EXPECT_TRUE(PublicsActualites().ArticleExiste(a2));

  const IPtr<IResultatOperationTableau> partiel =
      Partiel(Evenements->SupprimerTableau({e1, 9, e2}, OOT_ContinuerSiErreur));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->GetMessage(), u"Erreur(s) lors de la suppression d'un tableau d'articles");
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), std::vector<uint32_t>{9});
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(PublicsEvenements().NbArticles(), 0u);
  EXPECT_FALSE(Actualites->SupprimerTableau({a2}, OOT_AnnulerSiErreur));
  EXPECT_EQ(PublicsActualites().NbArticles(), 0u);
}

// A remote call carries a member as the ident of his row in the table the
// base gives his genre: the translation's tables are the base's, in the
// order of the genres.
TEST_F(PublicsInternet, MembresTraduitsParLaTableDeLeurGenre) {
  std::vector<TXiClientServeur_*> associees;
  Base().AssocParGenreValeurEtTable()->TablesDeGenre(&TypeInfo_TypeGenreInternetPublic, associees);
  ASSERT_EQ(associees.size(), 8u);
  const struct {
    const TDescriptionService& Description;
    int32_t Slot;
    const char16_t* Chemin;
  } cas[] = {
      {DescriptionServiceInternetRelationActualitePublic, 1, u"ANumeroPublic"},
      {DescriptionServiceInternetRelationActualitePublic, 2, u"ATableauPublics.Elements"},
      {DescriptionServiceInternetRelationEvenementPublic, 1, u"ANumeroPublic"},
      {DescriptionServiceInternetRelationEvenementPublic, 2, u"ATableauPublics.Elements"},
  };
  for (const auto& c : cas) {
    const std::vector<IPtr<TInfoMethodeServiceInvocable>> table =
        ProxiesServices::ConstruireTable(c.Description, &Base());
    const Chaine chemin = c.Chemin;
    const size_t point = chemin.find(u'.');
    TInfoParametreServiceInvocable* parametre = table[c.Slot + 3]->ParametreParNom(chemin.substr(0, point));
    ASSERT_NE(parametre, nullptr) << c.Slot;
    if (point != Chaine::npos) parametre = parametre->GetSousParametre(chemin.substr(point + 1));
    ASSERT_NE(parametre, nullptr) << c.Slot;
    auto* parGenre = dynamic_cast<TSerialisateurNumeroEtGenreArticle*>(parametre->GetSerialisateur());
    ASSERT_NE(parGenre, nullptr) << c.Slot;
    EXPECT_EQ(parGenre->FTables, associees) << c.Slot;
  }
}

// ---- The document relations, news items' and events', alike.

// What the checks need of each of the two services: its table and the
// item the relation points to.
struct TDocumentsActualites {
  using TRelation = TypeInternetRelationActualiteDocJointEtablissement;
  using IService = IServiceInternetRelationActualiteDocJointEtablissement;
  static TXiInternetRelationActualiteDocJointEtablissement& Table(TBaseXiTrv& ABase) {
    return *ABase.XiInternetRelationActualiteDocJointEtablissement();
  }
  static uint32_t& Element(TRelation& ARelation) { return ARelation.NumeroInternetActualite; }
  static uint32_t NouvelElement(TBaseXiTrv& ABase, const Chaine& ATitre) {
    TypeInternetInfosDiverses info{};
    info.Titre = ATitre;
    return LigneBrute(*ABase.XiInternetInfosDiverses(), info);
  }
};

struct TDocumentsEvenements {
  using TRelation = TypeInternetRelationEvenementDocJointEtablissement;
  using IService = IServiceInternetRelationEvenementDocJointEtablissement;
  static TXiInternetRelationEvenementDocJointEtablissement& Table(TBaseXiTrv& ABase) {
    return *ABase.XiInternetRelationEvenementDocJointEtablissement();
  }
  static uint32_t& Element(TRelation& ARelation) { return ARelation.NumeroInternetEvenement; }
  static uint32_t NouvelElement(TBaseXiTrv& ABase, const Chaine& ATitre) {
    TypeInternetEvenement evenement{};
    evenement.Titre = ATitre;
    return LigneBrute(*ABase.XiInternetEvenement(), evenement);
  }
};

template <class T>
class DocumentsInternet : public PublicsInternet {
 protected:
  void SetUp() override {
    PublicsInternet::SetUp();
    Service = ServicesInvocables::Service<typename T::IService>(B.Liste());
  }
  void TearDown() override {
    Service.reset();
    PublicsInternet::TearDown();
  }
  uint32_t Document(const Chaine& ALibelle) {
    TypeDocJointEtablissement document{};
    document.LienExterne.NatureDocument = DJ_URL;
    document.LienExterne.LibellePublie = ALibelle;
    document.LienExterne.AdressePhysique = u"https://exemple.fr/" + ALibelle;
    return LigneBrute(*Base().XiDocJointEtablissement(), document);
  }
  auto& Table() const { return T::Table(Base()); }

  IPtr<typename T::IService> Service;
};

using TypesDocuments = ::testing::Types<TDocumentsActualites, TDocumentsEvenements>;
TYPED_TEST_SUITE(DocumentsInternet, TypesDocuments);

TYPED_TEST(DocumentsInternet, CreerLaisseLesReferencesALaTable) {
  const uint32_t document = this->Document(u"plan.pdf");
  const uint32_t element = TypeParam::NouvelElement(this->Base(), u"Portes ouvertes");
  uint32_t relation = 0;
  this->Service->Creer(document, element, relation);
  ASSERT_NE(relation, 0u);
  typename TypeParam::TRelation lue = Lire(this->Table(), relation);
  EXPECT_EQ(lue.NumeroDocJointEtablissement, document);
  EXPECT_EQ(TypeParam::Element(lue), element);
  // The same link again: the table has no key against it.
  uint32_t seconde = 0;
  this->Service->Creer(document, element, seconde);
  EXPECT_NE(seconde, relation);

  // The service checks nothing itself: a missing or null document or item
  // is the table's reference refusal, not a missing article.
  for (const auto& [d, e] :
       {std::pair<uint32_t, uint32_t>{0, element}, {document + 5, element}, {document, 0}, {document, element + 5}}) {
    EXPECT_THROW(this->Service->Creer(d, e, seconde), EExceptionReferencementInvalide) << d << " " << e;
  }
  EXPECT_EQ(this->Table().NbArticles(), 2u);

  typename TypeParam::TRelation modele{};
  modele.NumeroDocJointEtablissement = document;
  TypeParam::Element(modele) = element;
  this->Service->CreerSurModele(modele, seconde);
  EXPECT_EQ(this->Table().NbArticles(), 3u);
  TypeParam::Element(modele) = element + 5;
  EXPECT_THROW(this->Service->CreerSurModele(modele, seconde), EExceptionReferencementInvalide);
}

TYPED_TEST(DocumentsInternet, ModifierGardeLIdentStocke) {
  const uint32_t premier = this->Document(u"menu.pdf");
  const uint32_t second = this->Document(u"horaires.pdf");
  const uint32_t element = TypeParam::NouvelElement(this->Base(), u"Cantine");
  uint32_t relation = 0;
  this->Service->Creer(premier, element, relation);
  const uint32_t ident = Lire(this->Table(), relation).Ident;

  typename TypeParam::TRelation remplacement = Lire(this->Table(), relation);
  remplacement.Ident = ident + 50;
  remplacement.NumeroDocJointEtablissement = second;
  this->Service->Modifier(relation, remplacement);
  typename TypeParam::TRelation lue = Lire(this->Table(), relation);
  EXPECT_EQ(lue.Ident, ident);
  EXPECT_EQ(lue.NumeroDocJointEtablissement, second);
  EXPECT_EQ(TypeParam::Element(lue), element);
  // The row written is a copy: the caller's record keeps its own ident.
  EXPECT_EQ(remplacement.Ident, ident + 50);

  for (const uint32_t absent : {0u, relation + 1}) {
    EXPECT_EQ(MessageDe([&] { this->Service->Modifier(absent, remplacement); }), cInexistant);
  }
  // The table checks the references of the new record.
  remplacement.NumeroDocJointEtablissement = second + 5;
  EXPECT_THROW(this->Service->Modifier(relation, remplacement), EExceptionReferencementInvalide);
  EXPECT_EQ(Lire(this->Table(), relation).NumeroDocJointEtablissement, second);
}

TYPED_TEST(DocumentsInternet, Suppressions) {
  const uint32_t document = this->Document(u"reglement.pdf");
  const uint32_t element = TypeParam::NouvelElement(this->Base(), u"Règlement");
  uint32_t r1 = 0, r2 = 0, r3 = 0;
  this->Service->Creer(document, element, r1);
  this->Service->Creer(document, element, r2);
  this->Service->Creer(document, element, r3);
  for (const uint32_t absent : {0u, r3 + 1}) {
    EXPECT_EQ(MessageDe([&] { this->Service->Supprimer(absent); }), cInexistant);
  }
  this->Service->Supprimer(r1);
  EXPECT_FALSE(this->Table().ArticleExiste(r1));

  const IPtr<IResultatOperationTableau> partiel =
      Partiel(this->Service->SupprimerTableau({r2, r1, r3}, OOT_ContinuerSiErreur));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), std::vector<uint32_t>{r1});
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(this->Table().NbArticles(), 0u);
  // The document and the item stay.
  EXPECT_TRUE(this->Base().XiDocJointEtablissement()->ArticleExiste(document));
}

}  // namespace ServicesInternetPublicsTest
