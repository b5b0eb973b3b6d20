// The class councils on the real path: the simulated main server serves a
// generated base with the program's council services (--services-base) and
// a council session made by its own command, whose president is a staff
// member of the base. Through the published base's proxies the program
// creates the councils of 6A and 6B with their courses and teams, which come
// back from the server; makes their teachers obligatory after the placement
// diagnosis, which unplaces a council a teacher meets in the other one and
// leaves no temporary link behind; convokes the president to a council and
// is refused when it convokes him again as other staff. Every time both
// copies agree and every reference holds.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "foundation/Domaine.h"
#include "foundation/TypesUtiles.h"
#include "platform/BoucleMessages.h"
#include "queries/Requetes_EquipePedagogique.h"
#include "services/interfaces/ServiceTrv_ConseilDeClasse.h"
#include "services/interfaces/ServiceTrv_ConvocationConseil.h"
#include "services/interfaces/ServiceTrv_CoursConseilDeClasse.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/meetings/TableTrv_ConseilDeClasse.h"
#include "tables/meetings/TableTrv_ConvocationConseil.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/meetings/TableTrv_SessionConseil.h"

namespace ConseilsServeurSimuleTest {

using CopiesServeurSimule::Debutant;
using ResultatsServicesEssai::MessageDe;
using TLignes = std::vector<std::string>;
using namespace std::chrono_literals;

class ConseilsServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  void SetUp() override {
    ServicesServeurSimuleEssai::SetUp();
    if (HasFatalFailure()) return;
    // The session and its president, made by the server and sent to the
    // clients.
    TLignes lignes;
    ASSERT_EQ(FCopies.Commander("sessionconseil", lignes), "OK");
    lignes = LignesServeur();
    const TLignes cree = Debutant(lignes, "SESSIONCONSEIL ");
    ASSERT_EQ(cree.size(), 1u) << ::testing::PrintToString(lignes);
    const size_t president = cree[0].find(" president=");
    ASSERT_NE(president, std::string::npos) << cree[0];
    FIdentSession = static_cast<uint32_t>(std::stoul(cree[0].substr(15, president - 15)));
    FIdentPresident = static_cast<uint32_t>(std::stoul(cree[0].substr(president + 11)));
    ASSERT_TRUE(TraiterMessagesJusqua(
        [&] {
          Session = FBase->XiSessionConseil()->GetNumeroDIdent(FIdentSession);
          President = FBase->XiPersonnel()->GetNumeroDIdent(FIdentPresident);
          return Session != 0 && President != 0 && Personnel(President).PresidentConseil;
        },
        20s));
  }

  TypePersonnel Personnel(uint32_t ANumero) const {
    TypePersonnel ligne;
    FBase->XiPersonnel()->LireArticle(ANumero, ligne);
    return ligne;
  }

  // The councils of the session for the classes, created through the proxy
  // with each class's whole team; the councils it answers.
  TCardinalDynArray CreerConseils(std::initializer_list<uint32_t> AClasses) {
    TCardinalDynArray crees;
    const TCardinalDynArray classes = TableauCardinaux(AClasses);
    const Chaine message = MessageDe([&] {
      const IPtr<IResultat> resultat = Service<IServiceConseilDeClasse>()->NouveauxParClasseTableau(
          Session, classes, {}, 0, true, false, crees, OOT_ContinuerSiErreur);
      EXPECT_EQ(resultat.get(), nullptr);
    });
    EXPECT_EQ(message, u"(aucune exception)");
    return crees;
  }

  TypeConseilDeClasse Conseil(uint32_t ANumero) const {
    TypeConseilDeClasse ligne;
    FBase->XiConseilDeClasse()->LireArticle(ANumero, ligne);
    return ligne;
  }
  TypeCours CoursDe(uint32_t AConseil) const {
    TypeCours ligne;
    FBase->XiCours()->LireArticle(Conseil(AConseil).NumeroCours, ligne);
    return ligne;
  }
  // The links of the council's course of that genre, by resource.
  std::map<uint32_t, TypeRelationCoursRessource> Liens(uint32_t AConseil, TypeGenreRessource AGenre) const {
    std::map<uint32_t, TypeRelationCoursRessource> liens;
    TXiRelationCoursRessource& table = *FBase->XiRelationCoursRessource();
    const TypeListeCardinal numeros = table.NumerosRelationsDeCoursEtGenre(Conseil(AConseil).NumeroCours, AGenre);
    for (int32_t i = 0; i < numeros.Count(); ++i) {
      TypeRelationCoursRessource lien;
      table.LireArticle(numeros.Element(i), lien);
      liens[lien.NumeroRessource] = lien;
    }
    return liens;
  }
  bool EstPrincipal(uint32_t AClasse, uint32_t AProfesseur) const {
    TypeClasse ligne;
    FBase->XiClasse()->LireArticle(AClasse, ligne);
    return AProfesseur != 0 && (ligne.NumeroProfPrincipal == AProfesseur || ligne.NumeroProfPrincipal2 == AProfesseur);
  }
  static std::vector<uint32_t> Vecteur(const TCardinalDynArray& ATableau) {
    return std::vector<uint32_t>(ATableau.begin(), ATableau.end());
  }
  static TypeDiagnosticsConseil TousDiagnostics() {
    return {DConseil,     DConseilVerrouille, DConseilObligatoire, DIndisponible,
            DConseilProf, DCoursGenant,       DConseilAutre};
  }

  uint32_t FIdentSession = 0;
  uint32_t FIdentPresident = 0;
  // Their numbers in the client's copy.
  uint32_t Session = 0;
  uint32_t President = 0;
};

TEST_F(ConseilsServeurSimule, SessionDansLAnneeScolaireAvecSonPresident) {
  TypeSessionConseil session;
  FBase->XiSessionConseil()->LireArticle(Session, session);
  const TParametresAnnee& annee = *FBase->ParametresAnnee();
  EXPECT_GE(session.DateDebut, annee.GetPremiereDate());
  EXPECT_LE(session.DateFin, annee.GetDerniereDate());
  EXPECT_LT(session.DateDebut, session.DateFin);
  EXPECT_GT(session.PlacesParSequence, 0u);
  EXPECT_GT(session.DureeParJour, 0u);
  EXPECT_GT(session.JoursDansSession, 0u);
  EXPECT_EQ(session.PlacesDansSession, session.JoursDansSession * session.DureeParJour);
  EXPECT_GT(session.DureeParDefaut, 0u);
  EXPECT_LE(session.DureeParDefaut, session.DureeParJour);
  EXPECT_EQ(session.NbMaxConseils, 2u);
  EXPECT_TRUE(session.ProfsObligatoiresSurAjoutConseil);
  EXPECT_NE(session.NumeroPeriodeNotation, 0u);
  EXPECT_TRUE(Personnel(President).PresidentConseil);
  EXPECT_NE(Classe(u"6A"), 0u);
  EXPECT_NE(Classe(u"6B"), 0u);
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

TEST_F(ConseilsServeurSimule, PresidentConvoqueCommeAutrePersonnelRefuse) {
  const TCardinalDynArray crees = CreerConseils({Classe(u"6A")});
  ASSERT_EQ(crees.Length(), 1);
  const uint32_t conseil = crees[0];
  TXiConvocationConseil& convocations = *FBase->XiConvocationConseil();
  uint32_t president = 0;
  Service<IServiceConvocationConseil>()->Creer(conseil, GCC_President, President, president);
  ASSERT_NE(president, 0u);
  TypeConvocationConseil ligne;
  convocations.LireArticle(president, ligne);
  EXPECT_EQ(ligne.GenreConvoque, GCC_President);
  EXPECT_EQ(ligne.NumeroConvoque, President);
  EXPECT_TRUE(ligne.EstObligatoire);
  const uint32_t avant = convocations.NbArticles();
  LignesServeur();

  uint32_t autre = 0;
  EXPECT_EQ(
      MessageDe([&] { Service<IServiceConvocationConseil>()->Creer(conseil, GCC_AutrePersonnel, President, autre); }),
      u"Modification impossible");
  EXPECT_EQ(autre, 0u);
  const TLignes lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE IServiceConvocationConseil.Creer ").size(), 1u)
      << ::testing::PrintToString(lignes);
  EXPECT_TRUE(Debutant(lignes, "NOTIFICATION MA:").empty()) << ::testing::PrintToString(lignes);
  EXPECT_EQ(convocations.NbArticles(), avant);
  EXPECT_EQ(convocations.NumerosConvocationsDe(President, GCC_AutrePersonnel).Count(), 0);

  // The president stays obligatory; made obligatory again with the
  // diagnosis of an unplaced council, nothing is unplaced.
  TCardinalDynArray depositionnes;
  IPtr<IResultat> resultat;
  EXPECT_EQ(MessageDe([&] {
              resultat = Service<IServiceConseilDeClasse>()->SetObligatoireTableauPersonnelsDansTableau(
                  {President}, {conseil}, false, {}, false, depositionnes, OOT_ContinuerSiErreur);
            }),
            u"(aucune exception)");
  EXPECT_EQ(resultat.get(), nullptr);
  convocations.LireArticle(president, ligne);
  EXPECT_TRUE(ligne.EstObligatoire);
  EXPECT_EQ(MessageDe([&] {
              resultat = Service<IServiceConseilDeClasse>()->SetObligatoireTableauPersonnelsDansTableau(
                  {President}, {conseil}, true, TousDiagnostics(), true, depositionnes, OOT_ContinuerSiErreur);
            }),
            u"(aucune exception)");
  EXPECT_EQ(resultat.get(), nullptr);
  EXPECT_EQ(depositionnes.Length(), 0);
  EXPECT_TRUE(LignesAReferencesInvalides().empty());
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

TEST_F(ConseilsServeurSimule, ConseilsDe6AEt6BParLeProxy) {
  const uint32_t classes[] = {Classe(u"6A"), Classe(u"6B")};
  TypeSessionConseil session;
  FBase->XiSessionConseil()->LireArticle(Session, session);
  LignesServeur();
  const TCardinalDynArray crees = CreerConseils({classes[0], classes[1]});
  ASSERT_EQ(crees.Length(), 2);
  const TLignes lignes = LignesServeur();
  const TLignes appels = Debutant(lignes, "SERVICE IServiceConseilDeClasse.");
  ASSERT_EQ(appels.size(), 1u) << ::testing::PrintToString(lignes);
  EXPECT_EQ(appels[0].rfind("SERVICE IServiceConseilDeClasse.NouveauxParClasseTableau ", 0), 0u) << appels[0];
  for (int32_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const uint32_t conseil = crees[i];
    ASSERT_TRUE(FBase->XiConseilDeClasse()->ArticleExiste(conseil));
    const TypeConseilDeClasse ligne = Conseil(conseil);
    EXPECT_EQ(ligne.NumeroSession, Session);
    TypeClasse classe;
    FBase->XiClasse()->LireArticle(classes[i], classe);
    EXPECT_EQ(ligne.CouleurConseil, classe.Couleur);
    const TypeCours cours = CoursDe(conseil);
    EXPECT_EQ(cours.StatutCours, TypeStatutCours::ConseilDeClasse);
    EXPECT_EQ(cours.Place, 65535u);
    EXPECT_EQ(cours.Duree, session.DureeParDefaut);
    EXPECT_EQ(cours.Etat, TypeEtatCours::APoser);
    // Its rows came back from the server: the council and its course.
    EXPECT_TRUE(Notifie(lignes, FBase->XiConseilDeClasse(), 0, ligne.Ident));
    EXPECT_TRUE(Notifie(lignes, FBase->XiCours(), 0, cours.Ident));
    // The class, obligatory; the whole team, obligatory as the session asks.
    const auto liensClasse = Liens(conseil, TypeGenreRessource::Classe);
    ASSERT_EQ(liensClasse.size(), 1u);
    EXPECT_EQ(liensClasse.begin()->first, classes[i]);
    EXPECT_TRUE(liensClasse.begin()->second.RessourceObligatoire);
    TypeEnsembleCardinal equipe;
    FBase->RequetesEquipePedagogique()->EquipeDeRessource(TypeGenreRessource::Classe, classes[i], DomaineComplet, true,
                                                          false, false, false, nullptr, equipe);
    const auto liensProfs = Liens(conseil, TypeGenreRessource::Professeur);
    EXPECT_FALSE(liensProfs.empty());
    for (int32_t p = 0; p < equipe.Count(); ++p)
      EXPECT_EQ(liensProfs.count(equipe.Element(p)), 1u) << equipe.Element(p);
    for (const auto& [professeur, lien] : liensProfs) {
      EXPECT_TRUE(lien.RessourceObligatoire) << professeur;
      EXPECT_TRUE(Notifie(lignes, FBase->XiRelationCoursRessource(), 0, lien.Ident)) << professeur;
    }
  }
  EXPECT_TRUE(LignesAReferencesInvalides().empty()) << ::testing::PrintToString(LignesAReferencesInvalides());
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

TEST_F(ConseilsServeurSimule, ProfesseursRendusObligatoiresAvecLeDiagnostic) {
  const uint32_t classes[] = {Classe(u"6A"), Classe(u"6B")};
  const TCardinalDynArray conseils = CreerConseils({classes[0], classes[1]});
  ASSERT_EQ(conseils.Length(), 2);
  TypeEnsembleCardinal professeurs;
  for (const uint32_t conseil : conseils)
    for (const auto& [professeur, lien] : Liens(conseil, TypeGenreRessource::Professeur))
      professeurs.Ajouter(professeur);
  ASSERT_GT(professeurs.Count(), 0);
  const TCardinalDynArray tous = professeurs.VersTableau();
  // Both councils at the first place of the session.
  const auto placer = [&] {
    for (const uint32_t conseil : conseils)
      Service<IServiceCoursConseilDeClasse>()->ModifieEtatPlaceEtDuree(Conseil(conseil).NumeroCours,
                                                                       TypeEtatCours::Pose, 0, CoursDe(conseil).Duree);
  };
  placer();
  const uint32_t liensAvant = FBase->XiRelationCoursRessource()->NbArticles();

  // Not obligatory: the principal teachers stay so.
  TCardinalDynArray depositionnes;
  IPtr<IResultat> resultat;
  EXPECT_EQ(MessageDe([&] {
              resultat = Service<IServiceConseilDeClasse>()->SetObligatoireTableauProfsDansTableau(
                  tous, conseils, false, {}, false, depositionnes, OOT_ContinuerSiErreur);
            }),
            u"(aucune exception)");
  EXPECT_EQ(resultat.get(), nullptr);
  EXPECT_EQ(depositionnes.Length(), 0);
  for (int32_t i = 0; i < 2; ++i)
    for (const auto& [professeur, lien] : Liens(conseils[i], TypeGenreRessource::Professeur))
      EXPECT_EQ(lien.RessourceObligatoire, EstPrincipal(classes[i], professeur)) << i << " " << professeur;
  LignesServeur();

  // Obligatory with the diagnosis, unplacing allowed: a teacher of both
  // councils (the generated base has some) meets the other one at 6A's
  // place, which is unplaced.
  bool partage = false;
  const auto liens6B = Liens(conseils[1], TypeGenreRessource::Professeur);
  for (const auto& [professeur, lien] : Liens(conseils[0], TypeGenreRessource::Professeur))
    partage = partage || liens6B.count(professeur) != 0;
  EXPECT_EQ(MessageDe([&] {
              resultat = Service<IServiceConseilDeClasse>()->SetObligatoireTableauProfsDansTableau(
                  tous, conseils, true, TousDiagnostics(), true, depositionnes, OOT_ContinuerSiErreur);
            }),
            u"(aucune exception)");
  EXPECT_EQ(resultat.get(), nullptr);
  ASSERT_TRUE(partage);
  EXPECT_EQ(Vecteur(depositionnes), std::vector<uint32_t>{conseils[0]});
  EXPECT_EQ(CoursDe(conseils[0]).Place, 65535u);
  EXPECT_EQ(CoursDe(conseils[0]).Etat, TypeEtatCours::APoser);
  EXPECT_EQ(CoursDe(conseils[1]).Place, 0u);
  for (int32_t i = 0; i < 2; ++i)
    for (const auto& [professeur, lien] : Liens(conseils[i], TypeGenreRessource::Professeur))
      EXPECT_TRUE(lien.RessourceObligatoire) << i << " " << professeur;
  // No temporary link stays, on either side, and none went to the clients.
  EXPECT_EQ(FBase->XiRelationCoursRessource()->NbArticles(), liensAvant);
  TLignes lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE IServiceConseilDeClasse.SetObligatoireTableauProfsDansTableau ").size(), 1u)
      << ::testing::PrintToString(lignes);
  EXPECT_FALSE(Notifie(lignes, FBase->XiRelationCoursRessource(), 0, 4294967295u));
  for (const std::string& ligne : Debutant(lignes, "NOTIFICATION "))
    EXPECT_EQ(ligne.find(":4294967"), std::string::npos) << ligne;
  EXPECT_TRUE(LignesAReferencesInvalides().empty()) << ::testing::PrintToString(LignesAReferencesInvalides());
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});

  // A teacher of 6A alone added to 6B, both placed again: obligatory there,
  // he meets 6A and 6B is unplaced.
  uint32_t seul = 0;
  for (const auto& [professeur, lien] : Liens(conseils[0], TypeGenreRessource::Professeur))
    if (seul == 0 && Liens(conseils[1], TypeGenreRessource::Professeur).count(professeur) == 0) seul = professeur;
  ASSERT_NE(seul, 0u);
  placer();
  EXPECT_EQ(MessageDe([&] {
              resultat =
                  Service<IServiceConseilDeClasse>()->RendreObligatoireEnLAjoutantSiNecessaireProfesseurDansTableau(
                      {conseils[1]}, seul, true, TousDiagnostics(), depositionnes, OOT_ContinuerSiErreur);
            }),
            u"(aucune exception)");
  EXPECT_EQ(resultat.get(), nullptr);
  EXPECT_EQ(Vecteur(depositionnes), std::vector<uint32_t>{conseils[1]});
  EXPECT_EQ(CoursDe(conseils[1]).Place, 65535u);
  EXPECT_EQ(CoursDe(conseils[0]).Place, 0u);
  const auto ajoute = Liens(conseils[1], TypeGenreRessource::Professeur);
  ASSERT_EQ(ajoute.count(seul), 1u);
  EXPECT_TRUE(ajoute.at(seul).RessourceObligatoire);
  EXPECT_EQ(FBase->XiRelationCoursRessource()->NbArticles(), liensAvant + 1);
  EXPECT_TRUE(LignesAReferencesInvalides().empty()) << ::testing::PrintToString(LignesAReferencesInvalides());
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

}  // namespace ConseilsServeurSimuleTest
