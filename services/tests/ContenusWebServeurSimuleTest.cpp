// The web spaces' contents on the real path: the simulated main server
// serves a generated base with the program's news, publics and categories
// services (--services-base) and keeps the external files under a folder of
// its own (--fichiers); the client's copy gets the published base's remote
// list, where those services are the main server's. A news item of today
// for 6A, its audience and its class set, is made there by idents, each
// change back by "MA" before its reply; a category's picture made there is
// an external file of kind 6 named after the category's ident, in the
// server's folder. Afterwards both copies agree and no reference is broken.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "services/interfaces/ServiceTrv_InternetCategorie.h"
#include "services/interfaces/ServiceTrv_InternetInfosDiverses.h"
#include "services/interfaces/ServiceTrv_InternetRelationActualitePublic.h"
#include "services/tests/DossiersFichiersExternesEssai.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/communication/TableCP_FichierExterne.h"
#include "tables/communication/TableTrv_InternetCategorie.h"
#include "tables/communication/TableTrv_InternetInfosDiverses.h"
#include "tables/communication/TableTrv_InternetRelationActualitePublic.h"
#include "tools/GenerateurBaseScolaire/LignesEssai.h"

namespace ContenusWebServeurSimuleTest {

using CopiesServeurSimule::Debutant;
using TLignes = std::vector<std::string>;

class ContenusWebServeurSimule : public ServicesServeurSimuleFichiersEssai {
 protected:
  // The category of that name in the client's copy; 0 when none is.
  uint32_t Categorie(const Chaine& ANom) const {
    return GenerateurBaseScolaire::ChercherLigneEssai<TXiInternetCategorie, TypeInternetCategorie>(
        *FBase->XiInternetCategorie(), [&](const TypeInternetCategorie& C) { return C.Nom == ANom; });
  }
  static std::string Ident(TXiClientServeur_& ATable, uint32_t ANumero) {
    return std::to_string(ATable.GetIdentDeNumero(ANumero));
  }
};

TEST_F(ContenusWebServeurSimule, ActualiteDuJourPour6AFaiteSurLeServeur) {
  const uint32_t categorie = Categorie(u"Vie de l'établissement");
  const uint32_t classe = Classe(u"6A");
  const uint32_t professeur = Professeur();
  ASSERT_NE(categorie, 0u);
  ASSERT_NE(classe, 0u);
  ASSERT_NE(professeur, 0u);
  TXiInternetInfosDiverses& actualites = *FBase->XiInternetInfosDiverses();
  TXiInternetRelationActualitePublic& publics = *FBase->XiInternetRelationActualitePublic();
  const uint32_t actualitesAvant = actualites.NbArticles();
  const uint32_t publicsAvant = publics.NbArticles();
  LignesServeur();

  // The item, written by a teacher, published from today for a month.
  const TDateTime aujourdhui = std::floor(Now());
  uint32_t numero = 0;
  Service<IServiceInternetInfosDiverses>()->Creer(
      categorie, 0, u"Élection des délégués", u"", u"La vie scolaire", TypeGenreReponseInternetInfosDiverses::Aucune,
      aujourdhui, aujourdhui, aujourdhui + 30, true, u"<p>Les élections ont lieu jeudi.</p>", 0, tGI_Professeur,
      professeur, numero);
  ASSERT_NE(numero, 0u);
  TLignes serveur = LignesServeur();
  // Run on the server, the category by its ident, no list of choices.
  EXPECT_EQ(Debutant(serveur, "SERVICE "),
            TLignes{"SERVICE IServiceInternetInfosDiverses.Creer " + Ident(*FBase->XiInternetCategorie(), categorie) +
                    " 0"});
  EXPECT_TRUE(Notifie(serveur, &actualites, 0, actualites.GetIdentDeNumero(numero))) << ::testing::PrintToString(serveur);
  TypeInternetInfosDiverses actualite;
  actualites.LireArticle(numero, actualite);
  EXPECT_EQ(VersUtf8(actualite.Titre), "Élection des délégués");
  EXPECT_EQ(actualite.NumeroCategorie, categorie);
  EXPECT_EQ(actualite.GenreIndividu, tGI_Professeur);
  EXPECT_EQ(actualite.NumeroIndividu, professeur);
  EXPECT_EQ(actualite.DateDePublicationDebut, aujourdhui);
  EXPECT_EQ(actualite.DateDePublicationFin, aujourdhui + 30);
  EXPECT_TRUE(actualite.InfoPubliee);
  // A new item is shown to no one yet.
  EXPECT_EQ(actualite.ListePublics, TypeListeInternetPublics{});

  // Its audience: the pupils and their families.
  Service<IServiceInternetInfosDiverses>()->ModifierListePublics(
      numero, TypeListeInternetPublics{InternetPublic_Eleve, InternetPublic_Parent});
  serveur = LignesServeur();
  EXPECT_EQ(Debutant(serveur, "SERVICE "),
            TLignes{"SERVICE IServiceInternetInfosDiverses.ModifierListePublics " + Ident(actualites, numero)});
  EXPECT_TRUE(Notifie(serveur, &actualites, 1, actualites.GetIdentDeNumero(numero))) << ::testing::PrintToString(serveur);
  actualites.LireArticle(numero, actualite);
  EXPECT_EQ(actualite.ListePublics, (TypeListeInternetPublics{InternetPublic_Eleve, InternetPublic_Parent}));

  // Its class: 6A.
  uint32_t relation = 0;
  Service<IServiceInternetRelationActualitePublic>()->AjouterPublicAActualite(InternetPublic_Classe, classe, numero,
                                                                               relation);
  ASSERT_NE(relation, 0u);
  serveur = LignesServeur();
  EXPECT_EQ(Debutant(serveur, "SERVICE "),
            TLignes{"SERVICE IServiceInternetRelationActualitePublic.AjouterPublicAActualite " +
                    Ident(actualites, numero)});
  EXPECT_TRUE(Notifie(serveur, &publics, 0, publics.GetIdentDeNumero(relation))) << ::testing::PrintToString(serveur);
  TypeInternetRelationActualitePublic lien;
  publics.LireArticle(relation, lien);
  EXPECT_EQ(lien.NumeroInternetActualite, numero);
  EXPECT_EQ(lien.GenrePublic, InternetPublic_Classe);
  EXPECT_EQ(lien.NumeroPublic, classe);
  EXPECT_FALSE(lien.ActualiteLu);

  EXPECT_EQ(actualites.NbArticles(), actualitesAvant + 1);
  EXPECT_EQ(publics.NbArticles(), publicsAvant + 1);
  EXPECT_TRUE(LignesAReferencesInvalides().empty()) << ::testing::PrintToString(LignesAReferencesInvalides());
  EXPECT_EQ(ComparerCopies(), TLignes{"COMPARAISON egales"});
}

TEST_F(ContenusWebServeurSimule, ImageDeCategorieFichierDeGenre6SurLeServeur) {
  TXiInternetCategorie& categories = *FBase->XiInternetCategorie();
  const uint32_t fichiersAvant = FichiersDeGenre(6);
  LignesServeur();
  uint32_t categorie = 0;
  Service<IServiceInternetCategorie>()->Creer(u"Sorties scolaires", false, true, categorie);
  ASSERT_NE(categorie, 0u);
  TLignes serveur = LignesServeur();
  EXPECT_EQ(Debutant(serveur, "SERVICE "), TLignes{"SERVICE IServiceInternetCategorie.Creer"});
  EXPECT_TRUE(Notifie(serveur, &categories, 0, categories.GetIdentDeNumero(categorie)))
      << ::testing::PrintToString(serveur);

  const std::string image = "\xFF\xD8\xFF\xE0 image de la sortie";
  Service<IServiceInternetCategorie>()->CreerImage(categorie, FluxEssai(image).get());
  serveur = LignesServeur();
  EXPECT_EQ(Debutant(serveur, "SERVICE "), TLignes{"SERVICE IServiceInternetCategorie.CreerImage " +
                                                   Ident(categories, categorie)});
  TypeInternetCategorie ligne;
  categories.LireArticle(categorie, ligne);
  ASSERT_NE(ligne.NumeroFichierExterne, 0u);
  TypeFichierExterne fichier;
  FBase->XiFichierExterne()->LireArticle(ligne.NumeroFichierExterne, fichier);
  const std::string nom = Ident(categories, categorie) + ".jpg";
  EXPECT_EQ(fichier.Genre, 6u);
  EXPECT_EQ(VersUtf8(fichier.CheminRelatif), nom);
  EXPECT_EQ(fichier.Taille, static_cast<int64_t>(image.size()));
  EXPECT_EQ(FichiersDeGenre(6), fichiersAvant + 1);
  // The file row and the category's link to it came back before the reply.
  EXPECT_TRUE(Notifie(serveur, FBase->XiFichierExterne(), 0, fichier.Ident)) << ::testing::PrintToString(serveur);
  EXPECT_TRUE(Notifie(serveur, &categories, 1, ligne.Ident)) << ::testing::PrintToString(serveur);
  // Stored on the server, in the folder of the categories' pictures.
  const std::set<std::string> fichiers = FichiersServeur();
  ASSERT_EQ(fichiers.size(), 1u) << ::testing::PrintToString(fichiers);
  const std::string& chemin = *fichiers.begin();
  EXPECT_EQ(chemin.rfind("InternetCategorie/", 0), 0u) << chemin;
  EXPECT_EQ(chemin.substr(chemin.rfind('/') + 1), nom) << chemin;
  EXPECT_EQ(LireFichierEssai(FFichiers / chemin), image);

  EXPECT_TRUE(LignesAReferencesInvalides().empty()) << ::testing::PrintToString(LignesAReferencesInvalides());
  EXPECT_EQ(ComparerCopies(), TLignes{"COMPARAISON egales"});
}

}  // namespace ContenusWebServeurSimuleTest
