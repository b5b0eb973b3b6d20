// The availabilities on the real path: the simulated main server serves a
// generated base with the program's local services, the client's copy calls
// them through the published base's proxies. ESSAI.PROF's availabilities
// are added there (his number travels as the genre and his ident), come back
// by article commands before each reply, and both copies agree. The year
// change without kept periods then runs there whole and comes back: no row
// of a kind overlaps another.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "services/interfaces/ServiceTrv_Disponibilite.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/timetable/TableTrv_Disponibilite.h"

namespace DisponibilitesServeurSimuleTest {

using CopiesServeurSimule::Debutant;

class DisponibilitesServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  // The teacher whose login is ALogin in the client's copy; 0 when none.
  uint32_t ProfesseurDeLogin(ChaineVue ALogin) const {
    for (const uint32_t numero : *FBase->XiProfesseur()) {
      TypeProfesseur professeur;
      TypeAuthentifiant authentifiant;
      if (FBase->XiProfesseur()->TryLireArticle(numero, professeur) &&
          FBase->XiAuthentifiant()->TryLireArticle(professeur.NumeroAuthentifiant, authentifiant) &&
          authentifiant.Login.GetLogin() == ALogin)
        return numero;
    }
    return 0;
  }
  // Each teacher's rows per kind as (place, kind) -> count of rows holding
  // it, in the client's copy.
  std::map<std::tuple<uint32_t, int, uint32_t>, int> PlacesDesProfesseurs() const {
    std::map<std::tuple<uint32_t, int, uint32_t>, int> places;
    TXiDisponibilite& table = *FBase->XiDisponibilite();
    for (const uint32_t numero : table) {
      TypeDisponibilite ligne;
      if (!table.TryLireArticle(numero, ligne) || ligne.GenreArticle != GA_Professeur) continue;
      if (ligne.DomaineDisponibilite.NombreSemaines() == 0) continue;
      for (uint32_t p = ligne.PlaceDebut; p <= ligne.PlaceFin; ++p)
        ++places[{ligne.NumeroArticle, int(ligne.GenreDisponibilite), p}];
    }
    return places;
  }
  IPtr<IServiceDisponibilite> Service() const { return ServicesInvocables::Service<IServiceDisponibilite>(FListe); }
};

TEST_F(DisponibilitesServeurSimule, AjoutsParLeProxyPuisChangementDAnneeSansPeriodes) {
  const uint32_t prof = ProfesseurDeLogin(u"ESSAI.PROF");
  ASSERT_NE(prof, 0u);
  const uint32_t autre = Professeur() != prof ? Professeur() : 0;
  TypeDomaine toutes = DomaineComplet;
  LignesServeur();

  Service()->AjouterArticleNumero(GA_Professeur, prof, GD_Voeu, 2, 5, toutes);
  Service()->AjouterArticleNumero(GA_Professeur, prof, GD_IndisponibiliteDure, 3, 4, toutes);
  if (autre != 0) Service()->AjouterArticleNumero(GA_Professeur, autre, GD_IndisponibiliteSouple, 7, 9, toutes);
  std::vector<std::string> lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE ").size(), autre != 0 ? 3u : 2u) << ::testing::PrintToString(lignes);
  EXPECT_FALSE(Debutant(lignes, "NOTIFICATION MA:").empty()) << ::testing::PrintToString(lignes);
  // The rows came back on the client's copy, on its own number of the
  // teacher.
  const auto avant = PlacesDesProfesseurs();
  for (const auto& [cle, attendu] :
       std::map<std::tuple<uint32_t, int, uint32_t>, int>{{{prof, GD_Voeu, 2}, 1},
                                                          {{prof, GD_IndisponibiliteDure, 3}, 1},
                                                          {{prof, GD_IndisponibiliteDure, 4}, 1},
                                                          {{prof, GD_Voeu, 5}, 1}})
    EXPECT_EQ(avant.count(cle) ? avant.at(cle) : 0, attendu) << std::get<2>(cle);
  EXPECT_EQ(avant.count({prof, GD_Voeu, 3}), 0u);
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});

  // The year change without kept periods, over the year's fortnights. Its
  // rebuild follows the grids of the fortnights the year defines, and the
  // generated base defines none: what matters here is that the whole call
  // runs there, comes back, and leaves no place held twice by one kind
  // (the rebuilt rows themselves are checked in-process).
  const TParametresAnnee& annee = *FBase->ParametresAnnee();
  const TypeDomainesFrequences frequences{annee.GetDomaineFrequence(TypeFrequencePlace::H),
                                          annee.GetDomaineFrequence(TypeFrequencePlace::QZ1),
                                          annee.GetDomaineFrequence(TypeFrequencePlace::QZ2)};
  Service()->MAJDisposRessourcesSurChangementAnneeScolaire(false, toutes, toutes, 52, 52, frequences);
  lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "),
            std::vector<std::string>{"SERVICE IServiceDisponibilite.MAJDisposRessourcesSurChangementAnneeScolaire"});
  for (const auto& [cle, nombre] : PlacesDesProfesseurs())
    EXPECT_EQ(nombre, 1) << "teacher " << std::get<0>(cle) << " kind " << std::get<1>(cle) << " place "
                         << std::get<2>(cle);
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

}  // namespace DisponibilitesServeurSimuleTest
