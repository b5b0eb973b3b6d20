// The categories of the web spaces' news and their pictures, on the test
// base with the real external-file service in a program folder of its own:
// a picture stored as "<ident>.jpg" of kind 6 and read back, a second one
// that collides with the first, a rewritten picture, the removals with and
// without the file and without the external-file service, the deletion of a
// category with its news items (the news service a recording double that
// deletes the rows it is asked for, then the real services of the items,
// their answers and relations), and the registrations beside a main
// server's proxy.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/FluxSerialisable.h"
#include "link/ProxyServiceInvocable.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "services/communication/ImplServiceCP_FichierExterne.h"
#include "services/communication/ImplServiceTrv_InternetCategorie.h"
#include "services/communication/ImplServiceTrv_InternetInfosDiverses.h"
#include "services/communication/ImplServiceTrv_InternetRelationActualiteDocJointEtablissement.h"
#include "services/communication/ImplServiceTrv_InternetRelationActualitePublic.h"
#include "services/communication/ImplServiceTrv_InternetReponseQuest.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceCP_FichierExterne.h"
#include "services/interfaces/ServiceTrv_InternetCategorie.h"
#include "services/interfaces/ServiceTrv_InternetInfosDiverses.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DossiersFichiersExternesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/EssaiFichiersExternes.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/communication/TableCP_FichierExterne.h"
#include "tables/communication/TableTrv_DocJointEtablissement.h"
#include "tables/communication/TableTrv_InternetCategorie.h"
#include "tables/communication/TableTrv_InternetInfosDiverses.h"
#include "tables/communication/TableTrv_InternetRelationActualiteDocJointEtablissement.h"
#include "tables/communication/TableTrv_InternetRelationActualitePublic.h"
#include "tables/communication/TableTrv_InternetReponseQuest.h"

namespace ServicesInternetCategoriesTest {

namespace fs = std::filesystem;
using DoublesServicesEssai::Methode;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;

const Chaine cInexistant = u"Article inexistant";

class Categories : public TEssaiFichiersExternes {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(PreparerFichiersExternes("/tmp/mk-categories-XXXXXX", {{6, u"InternetCategorie", {}}}));
    // The news service deletes the item with its answers and relations.
    D->Simuler(DescriptionServiceInternetInfosDiverses, [this](int32_t ASlot, void* const* A) {
      if (Methode(DescriptionServiceInternetInfosDiverses, ASlot, u"Supprimer"))
        SupprimerActualite(*static_cast<const uint32_t*>(A[0]));
    });
    CreerService<TServiceFichierExterne>(B->Liste(), &Base(), B->NetBase());
    CreerService<TServiceInternetCategorie>(B->Liste(), &Base(), B->NetBase());
    S = ServicesInvocables::Service<IServiceInternetCategorie>(B->Liste());
    Serveur = ServicesInvocables::Service<IServiceInternetCategorieServeur>(B->Liste());
    // The category of ident 12 names its picture.
    TypeInternetCategorie categorie;
    Categories_().InitialiserArticle(categorie);
    categorie.Nom = u"Sorties";
    categorie.Ident = 12;
    Categorie = Categories_().CreerArticle(categorie);
    ASSERT_NE(Categorie, 0u);
  }
  void TearDown() override {
    S = nullptr;
    Serveur = nullptr;
    LibererFichiersExternes();
  }

  void SupprimerActualite(uint32_t AActualite) {
    for (const uint32_t n : NumerosArticles(*Base().XiInternetReponseQuest()))
      if (Lire(*Base().XiInternetReponseQuest(), n).NumeroInternetInfosDiverses == AActualite)
        Base().XiInternetReponseQuest()->Supprimer(n);
    for (const uint32_t n : NumerosArticles(*Base().XiInternetRelationActualitePublic()))
      if (Lire(*Base().XiInternetRelationActualitePublic(), n).NumeroInternetActualite == AActualite)
        Base().XiInternetRelationActualitePublic()->Supprimer(n);
    for (const uint32_t n : NumerosArticles(*Base().XiInternetRelationActualiteDocJointEtablissement()))
      if (Lire(*Base().XiInternetRelationActualiteDocJointEtablissement(), n).NumeroInternetActualite == AActualite)
        Base().XiInternetRelationActualiteDocJointEtablissement()->Supprimer(n);
    Base().XiInternetInfosDiverses()->Supprimer(AActualite);
  }

  TXiInternetCategorie& Categories_() const { return *Base().XiInternetCategorie(); }
  TXiFichierExterne& Fichiers() const { return *Base().XiFichierExterne(); }
  TypeInternetCategorie Categorie_(uint32_t ANumero) const { return Lire(Categories_(), ANumero); }
  uint32_t Image(uint32_t ANumero) const { return Categorie_(ANumero).NumeroFichierExterne; }
  fs::path Racine() const { return Programme / "InternetCategorie"; }
  std::string Etat() const {
    return TBaseServicesEssai::Etat({&Categories_(), &Fichiers(), Base().XiInternetInfosDiverses(),
                                     Base().XiInternetReponseQuest(), Base().XiInternetRelationActualitePublic(),
                                     Base().XiInternetRelationActualiteDocJointEtablissement()});
  }

  void CreerImage(uint32_t ANumero, const std::string& AOctets) {
    auto flux = FluxEssai(AOctets);
    S->CreerImage(ANumero, flux.get());
  }
  // A news item of the category, with its answers and relations.
  uint32_t Actualite(const Chaine& ATitre, uint32_t ACategorie) {
    TypeInternetInfosDiverses info{};
    info.Titre = ATitre;
    info.NumeroCategorie = ACategorie;
    const uint32_t numero = LigneBrute(*Base().XiInternetInfosDiverses(), info);
    for (uint32_t eleve : {1u, 2u}) {
      TypeInternetReponseQuest reponse{};
      reponse.NumeroInternetInfosDiverses = numero;
      reponse.NumeroEleve = eleve;
      LigneBrute(*Base().XiInternetReponseQuest(), reponse);
    }
    TypeInternetRelationActualitePublic public_{};
    public_.NumeroInternetActualite = numero;
    public_.GenrePublic = InternetPublic_Eleve;
    public_.NumeroPublic = 1;
    LigneBrute(*Base().XiInternetRelationActualitePublic(), public_);
    TypeInternetRelationActualiteDocJointEtablissement document{};
    document.NumeroInternetActualite = numero;
    document.NumeroDocJointEtablissement = 1;
    LigneBrute(*Base().XiInternetRelationActualiteDocJointEtablissement(), document);
    return numero;
  }

  IPtr<IServiceInternetCategorie> S;
  IPtr<IServiceInternetCategorieServeur> Serveur;
  uint32_t Categorie = 0;
};

TEST_F(Categories, CreationEtChamps) {
  uint32_t numero = 0;
  S->Creer(u"Concerts", true, false, numero);
  TypeInternetCategorie categorie = Categorie_(numero);
  EXPECT_EQ(categorie.Nom, u"Concerts");
  EXPECT_TRUE(categorie.AvecReponse);
  EXPECT_FALSE(categorie.Publiee);
  EXPECT_EQ(categorie.OrigineCreation, OCIC_Utilisateur);
  EXPECT_EQ(categorie.NumeroFichierExterne, 0u);

  S->ModifierNom(numero, u"Concerts du lycée");
  S->ModifierPubliee(numero, true);
  categorie = Categorie_(numero);
  EXPECT_EQ(categorie.Nom, u"Concerts du lycée");
  EXPECT_TRUE(categorie.Publiee);

  // A whole record, origin included.
  TypeInternetCategorie modele{};
  modele.Nom = u"Divers";
  modele.OrigineCreation = OCIC_Pre_Divers;
  S->CreerSurModele(modele, numero);
  EXPECT_EQ(Categorie_(numero).OrigineCreation, OCIC_Pre_Divers);
  EXPECT_EQ(Categorie_(numero).Nom, u"Divers");

  const std::string avant = Etat();
  EXPECT_EQ(MessageDe([&] { S->ModifierNom(999, u"x"); }), cInexistant);
  EXPECT_EQ(MessageDe([&] { S->ModifierPubliee(0, true); }), cInexistant);
  // The name is unique.
  EXPECT_EQ(MessageDe([&] { S->ModifierNom(numero, u"Sorties"); }), u"Erreur : modification de l'article impossible");
  EXPECT_EQ(Etat(), avant);
}

TEST_F(Categories, ImageNommeeDApresLIdentEtLue) {
  CreerImage(Categorie, "JPEG une");
  const uint32_t fichier = Image(Categorie);
  ASSERT_NE(fichier, 0u);
  const TypeFichierExterne ligne = Lire(Fichiers(), fichier);
  EXPECT_EQ(ligne.Genre, 6u);
  EXPECT_EQ(ligne.CheminRelatif, u"12.jpg");
  EXPECT_EQ(ligne.Taille, 8);
  EXPECT_EQ(LireFichierEssai(Racine() / "12.jpg"), "JPEG une");

  TFluxSerialisable* flux = nullptr;
  EXPECT_EQ(Serveur->LireImage(Categorie, flux), nullptr);
  ASSERT_NE(flux, nullptr);
  EXPECT_EQ(flux->GetPosition(), 0);
  EXPECT_EQ(ContenuFluxEssai(flux), "JPEG une");

  // A second picture collides with the first's row: nothing changes.
  const std::string avant = Etat();
  EXPECT_EQ(
      MessageDe([&] { CreerImage(Categorie, "JPEG deux"); }).rfind(u"Erreur : création de l'article impossible", 0),
      0u);
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(LireFichierEssai(Racine() / "12.jpg"), "JPEG une");

  EXPECT_EQ(MessageDe([&] { CreerImage(999, "x"); }), cInexistant);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(Categories, LectureRefuseeSansImageOuFichierChange) {
  TFluxSerialisable* flux = nullptr;
  EXPECT_EQ(MessageDe([&] { Serveur->LireImage(999, flux); }), cInexistant);
  EXPECT_EQ(flux, nullptr);
  // Without a picture, the external files have no row to read.
  EXPECT_EQ(MessageDe([&] { Serveur->LireImage(Categorie, flux); }), u"L'article n'existe pas dans la base");
  EXPECT_EQ(flux, nullptr);

  CreerImage(Categorie, "JPEG");
  std::ofstream(Racine() / "12.jpg", std::ios::binary | std::ios::trunc) << "GIF8";
  EXPECT_EQ(MessageDe([&] { Serveur->LireImage(Categorie, flux); }),
            u"Le fichier physique est desynchronisé des informations de la base");
  EXPECT_EQ(flux, nullptr);
}

TEST_F(Categories, ImageModifieeGardeSonNumero) {
  CreerImage(Categorie, "ancienne");
  const uint32_t fichier = Image(Categorie);
  const std::string checksum = VersUtf8(Lire(Fichiers(), fichier).Checksum);
  auto flux = FluxEssai("nouvelle image");
  S->ModifierImage(Categorie, flux.get());
  EXPECT_EQ(Image(Categorie), fichier);
  const TypeFichierExterne ligne = Lire(Fichiers(), fichier);
  EXPECT_EQ(ligne.CheminRelatif, u"12.jpg");
  EXPECT_EQ(ligne.Taille, 14);
  EXPECT_NE(VersUtf8(ligne.Checksum), checksum);
  EXPECT_EQ(LireFichierEssai(Racine() / "12.jpg"), "nouvelle image");
  TFluxSerialisable* lu = nullptr;
  Serveur->LireImage(Categorie, lu);
  EXPECT_EQ(ContenuFluxEssai(lu), "nouvelle image");

  // A category without picture has no file to rewrite.
  uint32_t autre = 0;
  S->Creer(u"Sans image", false, true, autre);
  const std::string avant = Etat();
  flux = FluxEssai("x");
  EXPECT_EQ(MessageDe([&] { S->ModifierImage(autre, flux.get()); }), u"Article Inexistant");
  EXPECT_EQ(MessageDe([&] { S->ModifierImage(999, flux.get()); }), cInexistant);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(Categories, SuppressionDeLImage) {
  const struct {
    const char* nom;
    bool fichierSupprime;
  } cas[] = {{"ligne seule", false}, {"ligne et fichier", true}};
  for (const auto& c : cas) {
    CreerImage(Categorie, "image");
    const uint32_t fichier = Image(Categorie);
    S->SupprimerImage(Categorie, c.fichierSupprime);
    EXPECT_EQ(Image(Categorie), 0u) << c.nom;
    EXPECT_FALSE(Fichiers().ArticleExiste(fichier)) << c.nom;
    EXPECT_EQ(fs::exists(Racine() / "12.jpg"), !c.fichierSupprime) << c.nom;
    fs::remove(Racine() / "12.jpg");
  }

  // Without a picture, or without a category: nothing, and no refusal.
  const std::string avant = Etat();
  for (const bool fichierSupprime : {false, true}) {
    S->SupprimerImage(Categorie, fichierSupprime);
    S->SupprimerImage(999, fichierSupprime);
    S->SupprimerImage(0, fichierSupprime);
  }
  EXPECT_EQ(Etat(), avant);
}

TEST_F(Categories, SansServiceDeFichiersExternesLImageNEstQueDetachee) {
  CreerImage(Categorie, "image");
  const uint32_t fichier = Image(Categorie);
  B->Liste()->SetProxy(IServiceFichierExterne::IID, nullptr);
  ASSERT_FALSE(B->Liste()->ProxyRecense(IServiceFichierExterne::IID));
  S->SupprimerImage(Categorie, true);
  EXPECT_EQ(Image(Categorie), 0u);
  EXPECT_TRUE(Fichiers().ArticleExiste(fichier));
  EXPECT_EQ(LireFichierEssai(Racine() / "12.jpg"), "image");
}

TEST_F(Categories, LectureDeToutesLesImagesLaisseLeFlux) {
  CreerImage(Categorie, "image");
  auto flux = FluxEssai("contenu");
  flux->SetPosition(3);
  const std::string avant = Etat();
  S->LireToutesImages(flux.get());
  S->LireToutesImages(nullptr);
  EXPECT_EQ(flux->GetPosition(), 3);
  EXPECT_EQ(flux->GetSize(), 7);
  EXPECT_EQ(ContenuFluxEssai(flux.release()), "contenu");
  EXPECT_EQ(Etat(), avant);
}

TEST_F(Categories, SuppressionAvecSesActualitesEtSonImage) {
  const uint32_t a = Actualite(u"Sortie au musée", Categorie);
  const uint32_t b = Actualite(u"Sortie au théâtre", Categorie);
  uint32_t autre = 0;
  S->Creer(u"Sports", false, true, autre);
  const uint32_t gardee = Actualite(u"Tournoi", autre);
  CreerImage(Categorie, "image");
  const uint32_t fichier = Image(Categorie);

  S->Supprimer(Categorie);
  EXPECT_EQ(D->Journal(), (std::vector<std::string>{
                              "IServiceInternetInfosDiverses.Supprimer(" + std::to_string(a) + ")",
                              "IServiceInternetInfosDiverses.Supprimer(" + std::to_string(b) + ")",
                          }));
  EXPECT_FALSE(Categories_().ArticleExiste(Categorie));
  EXPECT_FALSE(Fichiers().ArticleExiste(fichier));
  EXPECT_FALSE(fs::exists(Racine() / "12.jpg"));
  // The other category keeps its item, with its answers and relations.
  EXPECT_TRUE(Categories_().ArticleExiste(autre));
  EXPECT_EQ(Base().XiInternetInfosDiverses()->NbArticles(), 1u);
  EXPECT_TRUE(Base().XiInternetInfosDiverses()->ArticleExiste(gardee));
  EXPECT_EQ(Base().XiInternetReponseQuest()->NbArticles(), 2u);
  EXPECT_EQ(Base().XiInternetRelationActualitePublic()->NbArticles(), 1u);
  EXPECT_EQ(Base().XiInternetRelationActualiteDocJointEtablissement()->NbArticles(), 1u);

  EXPECT_EQ(MessageDe([&] { S->Supprimer(Categorie); }), cInexistant);
  EXPECT_EQ(MessageDe([&] { S->Supprimer(0); }), cInexistant);
  EXPECT_EQ(D->NombreAppels(), 2);
}

TEST_F(Categories, SuppressionRefuseeParUneActualiteRienNeChange) {
  Actualite(u"Sortie au musée", Categorie);
  Actualite(u"Sortie au théâtre", Categorie);
  CreerImage(Categorie, "image");
  const std::string avant = Etat();
  D->EchouerAuAppel(2, [] { throw Exception(u"refusé"); });
  EXPECT_EQ(MessageDe([&] { S->Supprimer(Categorie); }), u"refusé");
  // The first item's deletion is undone with the rest.
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(LireFichierEssai(Racine() / "12.jpg"), "image");
}

TEST_F(Categories, SuppressionSansActualiteNiImage) {
  uint32_t numero = 0;
  S->Creer(u"Vide", false, false, numero);
  S->Supprimer(numero);
  EXPECT_FALSE(Categories_().ArticleExiste(numero));
  EXPECT_TRUE(D->Journal().empty());
}

TEST_F(Categories, Inscriptions) {
  const IPtr<IProxyServiceInvocable> serveur =
      Supports<IProxyServiceInvocable>(B->Liste()->Proxy(IServiceInternetCategorieServeur::IID).get());
  ASSERT_TRUE(serveur);
  EXPECT_EQ(serveur->GetTypesClient(), 8);
  EXPECT_EQ(DescriptionServiceInternetCategorieServeur.Methodes[0].Options, 12);
  const IPtr<IProxyServiceInvocable> service =
      Supports<IProxyServiceInvocable>(B->Liste()->Proxy(IServiceInternetCategorie::IID).get());
  ASSERT_TRUE(service);
  EXPECT_EQ(service->GetTypesClient(), 10);

  // A list that holds the main server's category service keeps it; the
  // pictures are read from this program's files all the same.
  CreerImage(Categorie, "image locale");
  TDoublesServices principal(B->Liste());
  principal.Simuler(DescriptionServiceInternetCategorie);
  principal.Simuler(DescriptionServiceInternetCategorieServeur);
  CreerService<TServiceInternetCategorie>(B->Liste(), &Base(), B->NetBase());
  ServicesInvocables::Service<IServiceInternetCategorie>(B->Liste())->ModifierNom(3, u"x");
  EXPECT_EQ(principal.Journal(), (std::vector<std::string>{"IServiceInternetCategorie.ModifierNom(3,\"x\")"}));
  TFluxSerialisable* flux = nullptr;
  EXPECT_EQ(ServicesInvocables::Service<IServiceInternetCategorieServeur>(B->Liste())->LireImage(Categorie, flux),
            nullptr);
  EXPECT_EQ(ContenuFluxEssai(flux), "image locale");
  EXPECT_EQ(principal.NombreAppels(), 1);
}

// The items' own services in place of the double: each item goes with its
// answers and its relations, through their services.
class CategoriesEtActualites : public Categories {
 protected:
  void SetUp() override {
    Categories::SetUp();
    CreerService<TServiceInternetInfosDiverses>(B->Liste(), &Base(), B->NetBase());
    CreerService<TServiceInternetReponseQuest>(B->Liste(), &Base(), B->NetBase());
    CreerService<TServiceInternetRelationActualitePublic>(B->Liste(), &Base(), B->NetBase());
    CreerService<TServiceInternetRelationActualiteDocJointEtablissement>(B->Liste(), &Base(), B->NetBase());
  }
};

TEST_F(CategoriesEtActualites, SuppressionParLesServicesDesActualites) {
  TypeDocJointEtablissement plan{};
  plan.LienExterne.LibellePublie = u"plan.pdf";
  const uint32_t document = LigneBrute(*Base().XiDocJointEtablissement(), plan);
  Actualite(u"Sortie au musée", Categorie);
  Actualite(u"Sortie au théâtre", Categorie);
  uint32_t autre = 0;
  S->Creer(u"Sports", false, true, autre);
  const uint32_t gardee = Actualite(u"Tournoi", autre);
  CreerImage(Categorie, "image");
  const uint32_t fichier = Image(Categorie);
  ASSERT_EQ(Base().XiInternetReponseQuest()->NbArticles(), 6u);

  S->Supprimer(Categorie);
  EXPECT_FALSE(Categories_().ArticleExiste(Categorie));
  EXPECT_FALSE(Fichiers().ArticleExiste(fichier));
  EXPECT_FALSE(fs::exists(Racine() / "12.jpg"));
  // Only the other category's item is left, with its answers and relations.
  EXPECT_EQ(Base().XiInternetInfosDiverses()->NbArticles(), 1u);
  EXPECT_TRUE(Base().XiInternetInfosDiverses()->ArticleExiste(gardee));
  EXPECT_EQ(Base().XiInternetReponseQuest()->NbArticles(), 2u);
  EXPECT_EQ(Base().XiInternetRelationActualitePublic()->NbArticles(), 1u);
  EXPECT_EQ(Base().XiInternetRelationActualiteDocJointEtablissement()->NbArticles(), 1u);
  // The establishment's document stays.
  EXPECT_TRUE(Base().XiDocJointEtablissement()->ArticleExiste(document));
  EXPECT_TRUE(D->Journal().empty());
}

}  // namespace ServicesInternetCategoriesTest
