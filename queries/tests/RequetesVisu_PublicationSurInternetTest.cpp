// The labels of the kinds of web space.
#include "queries/RequetesVisu_PublicationSurInternet.h"

#include <gtest/gtest.h>

#include "shell/GestionnaireTraductionHttp.h"

namespace RequetesVisu_PublicationSurInternetTest {

namespace {

TEST(RequetesVisu_PublicationSurInternet, LibelleEspace) {
  TRequetesVisuPublicationSurInternet visu;
  EXPECT_EQ(visu.LibelleEspace(Espace_Professeur), u"Espace Professeurs");
  EXPECT_EQ(visu.LibelleEspace(Espace_Parent), u"Espace Parents");
  EXPECT_EQ(visu.LibelleEspace(Espace_Eleve), u"Espace Élèves");
  EXPECT_EQ(visu.LibelleEspace(Espace_Entreprise), u"Espace Entreprises");
  EXPECT_EQ(visu.LibelleEspace(Espace_Academie), u"Espace Académie");
  EXPECT_EQ(visu.LibelleEspace(Espace_Etablissement), u"Espace Vie scolaire");
  for (TypeGenreEspace genre : {Espace_Commun, Mobile_Eleve, Mobile_Parent, Mobile_Professeur, Mobile_Commun,
                                Administration_Inutilise, Administration_Serveur, Administration_ServeurHttp})
    EXPECT_EQ(visu.LibelleEspace(genre), u"") << static_cast<int>(genre);
}

}  // namespace

}  // namespace RequetesVisu_PublicationSurInternetTest
