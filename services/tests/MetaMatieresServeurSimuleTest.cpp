// The subject groups on the real path: the simulated main server serves a
// generated base with the program's subject and subject-group services
// (--services-base). Two user groups made through the published base's
// proxy, a third one given a subject: SupprimerInutilisees through the
// proxy deletes on the server exactly the user groups that nothing names,
// keeps the built-in and the used ones, leaves no row with a reference it
// did not already have wrong, and both copies agree.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "datacore/NetXi.h"
#include "datacore/XiClientServeur.h"
#include "foundation/ResultatOperationTableau.h"
#include "services/interfaces/ServiceTrv_Matiere.h"
#include "services/interfaces/ServiceTrv_MetaMatiere.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_MetaMatiere.h"

namespace MetaMatieresServeurSimuleTest {

using CopiesServeurSimule::Debutant;
using TLignes = std::vector<std::string>;
using ResultatsServicesEssai::Partiel;

class MetaMatieresServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  // The idents of the subject groups, split into the user groups that no
  // row names and the others.
  void Groupes(std::set<uint32_t>& AInutilisees, std::set<uint32_t>& AAutres) const {
    TXiMetaMatiere& groupes = *FBase->XiMetaMatiere();
    TDynArray<uint32_t> numeros;
    groupes.GetNumerosArticles(numeros);
    AInutilisees.clear();
    AAutres.clear();
    for (const uint32_t numero : numeros) {
      TypeMetaMatiere groupe;
      groupes.LireArticle(numero, groupe);
      if (groupe.OrigineCreation == OCMM_Utilisateur && !groupes.EstReference(numero))
        AInutilisees.insert(groupe.Ident);
      else
        AAutres.insert(groupe.Ident);
    }
  }
};

TEST_F(MetaMatieresServeurSimule, SupprimerInutiliseesNeGardeQueCeQuiSert) {
  TXiMetaMatiere& groupes = *FBase->XiMetaMatiere();
  TXiMatiere& matieres = *FBase->XiMatiere();
  uint32_t vide1 = 0;
  uint32_t vide2 = 0;
  uint32_t donnee = 0;
  Service<IServiceMetaMatiere>()->Creer(u"Groupe essai 1", u"", 0, vide1);
  Service<IServiceMetaMatiere>()->Creer(u"Groupe essai 2", u"Sans matière", 0, vide2);
  Service<IServiceMetaMatiere>()->Creer(u"Groupe essai 3", u"", 0, donnee);
  ASSERT_TRUE(groupes.ArticleExiste(vide1));
  ASSERT_TRUE(groupes.ArticleExiste(vide2));
  ASSERT_TRUE(groupes.ArticleExiste(donnee));
  // A subject of the base moved into the third group.
  TDynArray<uint32_t> numerosMatieres;
  matieres.GetNumerosArticles(numerosMatieres);
  uint32_t matiere = 0;
  for (const uint32_t numero : numerosMatieres)
    if (matiere == 0 && numero != matieres.GetNumeroMatiereVide() && matieres.EstModifiable(numero)) matiere = numero;
  ASSERT_NE(matiere, 0u);
  Service<IServiceMatiere>()->ModifierMetaMatiere(matiere, donnee);
  TypeMatiere ligneMatiere;
  matieres.LireArticle(matiere, ligneMatiere);
  ASSERT_EQ(ligneMatiere.NumeroMetaMatiere, donnee);

  std::set<uint32_t> inutilisees;
  std::set<uint32_t> autres;
  Groupes(inutilisees, autres);
  const uint32_t identVide1 = groupes.GetIdentDeNumero(vide1);
  const uint32_t identVide2 = groupes.GetIdentDeNumero(vide2);
  const uint32_t identDonnee = groupes.GetIdentDeNumero(donnee);
  EXPECT_TRUE(inutilisees.count(identVide1) != 0 && inutilisees.count(identVide2) != 0);
  EXPECT_TRUE(autres.count(identDonnee) != 0);
  // The base has built-in and used groups of its own.
  bool parDefaut = false;
  for (const uint32_t ident : autres) {
    TypeMetaMatiere groupe;
    groupes.LireArticle(groupes.GetNumeroDIdent(ident), groupe);
    parDefaut = parDefaut || groupe.OrigineCreation != OCMM_Utilisateur;
  }
  EXPECT_TRUE(parDefaut);
  const std::set<std::string> invalidesAvant = LignesAReferencesInvalides();
  LignesServeur();

  const IPtr<IResultat> resultat =
      Service<IServiceMetaMatiere>()->SupprimerInutilisees(OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Partiel(resultat)->NombreErreurs(), 0);
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), static_cast<int32_t>(inutilisees.size()));

  // Exactly the unused user groups are gone.
  std::set<uint32_t> restes;
  TDynArray<uint32_t> numeros;
  groupes.GetNumerosArticles(numeros);
  for (const uint32_t numero : numeros) restes.insert(groupes.GetIdentDeNumero(numero));
  EXPECT_EQ(restes, autres);
  matieres.LireArticle(matiere, ligneMatiere);
  EXPECT_EQ(ligneMatiere.NumeroMetaMatiere, donnee);

  const TLignes lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE IServiceMetaMatiere."),
            TLignes{"SERVICE IServiceMetaMatiere.SupprimerInutilisees"});
  // Each deletion asks the program's service of the pupils' links to
  // delete theirs, none here: no double is called, and each group's
  // deletion is sent.
  EXPECT_EQ(Debutant(lignes, "DOUBLE "), TLignes{}) << ::testing::PrintToString(lignes);
  EXPECT_TRUE(TousNotifies(lignes, &groupes, GMA_Suppression, inutilisees)) << ::testing::PrintToString(lignes);
  EXPECT_FALSE(Debutant(lignes, "NOTIFICATION MA:").empty());
  // No row lost a reference on the way.
  for (const std::string& ligne : LignesAReferencesInvalides()) EXPECT_TRUE(invalidesAvant.count(ligne) != 0) << ligne;
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});

  // Nothing left to delete: nil.
  EXPECT_EQ(Service<IServiceMetaMatiere>()->SupprimerInutilisees(OOT_ContinuerSiErreur), nullptr);
}

}  // namespace MetaMatieresServeurSimuleTest
