// The business checks of council convocations and unavailabilities, parent
// meetings and their availabilities, and site journeys, over a generated
// school base given the rows of each case: the report and repair under 13,
// word for word, then nothing found under 12.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "services/interfaces/ServiceTrv_IndisponibiliteConseil.h"
#include "services/interfaces/ServiceTrv_IndisponibiliteParticipantConseil.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/meetings/TableTrv_ConseilDeClasse.h"
#include "tables/meetings/TableTrv_ConvocationConseil.h"
#include "tables/meetings/TableTrv_DisponibiliteRencontre.h"
#include "tables/meetings/TableTrv_IndisponibiliteConseil.h"
#include "tables/meetings/TableTrv_IndisponibiliteParticipantConseil.h"
#include "tables/meetings/TableTrv_Rencontre.h"
#include "tables/meetings/TableTrv_SessionConseil.h"
#include "tables/meetings/TableTrv_SessionRencontre.h"
#include "tables/timetable/TableTrv_Site.h"
#include "tables/timetable/TableTrv_TrajetSite.h"
#include "verification/VerificationsTrv_ConseilsReunions.h"
#include "verification/tests/BaseScolaireVerificationEssai.h"

namespace VerificationsTrv_ConseilsReunionsTest {

namespace {

using namespace BaseScolaireVerificationEssai;

using TPlages = std::vector<std::pair<uint32_t, uint32_t>>;

const char* const cSuppression = "\r\nSuppression article effectuée";
const char* const cModification = "\r\nModification article effectuée";

class ConseilsReunions : public TEssaiBaseScolaire {
 protected:
  // A council session of APlaces places and a council in it.
  uint32_t Session(uint32_t APlaces) {
    TypeSessionConseil session{};
    session.Libelle = u"Session d'essai " + IntToStr(++FSessions);
    session.PlacesDansSession = APlaces;
    return CreerSansControle(Base()->XiSessionConseil(), &session);
  }
  uint32_t Conseil(uint32_t ASession) {
    TypeConseilDeClasse conseil{};
    conseil.NumeroSession = ASession;
    // A council has a course of its own (unique in the table).
    conseil.NumeroCours = 0x30000000u + ++FConseils;
    const uint32_t numero = CreerSansControle(Base()->XiConseilDeClasse(), &conseil);
    EXPECT_NE(numero, 0u);
    return numero;
  }
  uint32_t IndisponibiliteConseil(uint32_t AConseil, uint32_t ADebut, uint32_t AFin) {
    TypeIndisponibiliteConseil indisponibilite{};
    indisponibilite.NumeroConseil = AConseil;
    indisponibilite.PlaceDebut = ADebut;
    indisponibilite.PlaceFin = AFin;
    return CreerSansControle(Base()->XiIndisponibiliteConseil(), &indisponibilite);
  }
  uint32_t IndisponibiliteParticipant(uint32_t ASession, uint32_t ADebut, uint32_t AFin, uint32_t AProfesseur,
                                      TypeParticipantConseil AGenre = PC_Professeur) {
    TypeIndisponibiliteParticipantConseil indisponibilite{};
    indisponibilite.NumeroSession = ASession;
    indisponibilite.PlaceDebut = ADebut;
    indisponibilite.PlaceFin = AFin;
    indisponibilite.GenreParticipant = AGenre;
    indisponibilite.NumeroParticipant = AProfesseur;
    return CreerSansControle(Base()->XiIndisponibiliteParticipantConseil(), &indisponibilite);
  }
  TPlages PlacesConseil(uint32_t AConseil) {
    TCardinalDynArray numeros;
    Base()->XiIndisponibiliteConseil()->NumerosIndisponibilitesDeConseil(AConseil, numeros);
    TPlages plages;
    for (int32_t i = 0; i < numeros.Length(); ++i) {
      TypeIndisponibiliteConseil ligne;
      Base()->XiIndisponibiliteConseil()->LireArticle(numeros[i], ligne);
      plages.emplace_back(ligne.PlaceDebut, ligne.PlaceFin);
    }
    return plages;
  }
  TPlages PlacesParticipant(uint32_t ASession, uint32_t AProfesseur) {
    const TypeListeCardinal numeros =
        Base()->XiIndisponibiliteParticipantConseil()->NumerosIndisponibilitesDeParticipant(AProfesseur, PC_Professeur,
                                                                                            ASession);
    TPlages plages;
    for (int32_t i = 0; i < numeros.Count(); ++i) {
      TypeIndisponibiliteParticipantConseil ligne;
      Base()->XiIndisponibiliteParticipantConseil()->LireArticle(numeros.Element(i), ligne);
      plages.emplace_back(ligne.PlaceDebut, ligne.PlaceFin);
    }
    return plages;
  }
  uint32_t Professeur(int32_t ARang) {
    const uint32_t vide = Base()->XiProfesseur()->GetNumeroProfesseurVide();
    const uint32_t premier = ArticleDeRang(Base()->XiProfesseur(), ARang);
    return premier != vide ? premier : ArticleDeRang(Base()->XiProfesseur(), ARang + 1);
  }

  int32_t FSessions = 0;
  uint32_t FConseils = 0;
};

}  // namespace

// A convocation of a kind outside the enumeration goes, and so does a staff
// member convened as other staff who presides the council; the president's
// own convocation and other staff who do not preside stay.
TEST_F(ConseilsReunions, Convocations) {
  const uint32_t conseil = Conseil(Session(20));
  const uint32_t personnel = ArticleDeRang(Base()->XiPersonnel());
  ASSERT_NE(personnel, 0u);
  auto convoquer = [&](TypeGenreConvocationConseil AGenre, uint32_t APersonne) {
    TypeConvocationConseil convocation{};
    convocation.NumeroConseil = conseil;
    convocation.GenreConvoque = AGenre;
    convocation.NumeroConvoque = APersonne;
    return CreerSansControle(Base()->XiConvocationConseil(), &convocation);
  };
  const uint32_t president = convoquer(GCC_President, personnel);
  const uint32_t aussiPresident = convoquer(GCC_AutrePersonnel, personnel);
  const uint32_t autre = convoquer(GCC_AutrePersonnel, personnel + 1000);
  const uint32_t horsGenre = convoquer(static_cast<TypeGenreConvocationConseil>(4), personnel + 2000);
  const uint32_t eleve = convoquer(GCC_Eleve, personnel);
  EXPECT_EQ(Corriger(u"TVerificateurConvocationConseil"),
            Remplacer("Un personnel a ete ajoute dans le conseil en tant que president et en tant que "
                      "autrepersonnel{0}" +
                          std::string(cSuppression) +
                          "\r\nGenreConvoque incorrect pour le ConvocationConseil numéro {1}" + cSuppression,
                      {aussiPresident, horsGenre}));
  for (const uint32_t reste : {president, autre, eleve})
    EXPECT_TRUE(Base()->XiConvocationConseil()->ArticleExiste(reste)) << reste;
  EXPECT_FALSE(Base()->XiConvocationConseil()->ArticleExiste(aussiPresident));
  EXPECT_FALSE(Base()->XiConvocationConseil()->ArticleExiste(horsGenre));
  EXPECT_EQ(Detecter(u"TVerificateurConvocationConseil"), "");
}

// In a session of 20 places (0 to 19), a council's unavailability that runs
// past the end is cut to it; one that starts beyond it or ends before it
// starts is written back unchanged, fails again and goes.
TEST_F(ConseilsReunions, PlacesDesIndisponibilitesDeConseil) {
  struct TCas {
    uint32_t Debut, Fin;
    std::string Attendu;
    TPlages Apres;
  };
  const std::string faute = "Débordement de session dans indisponibiliteConseil numéro {0}";
  const std::vector<TCas> cas{
      {18, 25, faute + cModification, {{18, 19}}},
      {0, 19, "", {{0, 19}}},
      {19, 20, faute + cModification, {{19, 19}}},
      {21, 25, faute + cModification + "\r\n" + faute + cSuppression, {}},
      {20, 20, faute + cModification + "\r\n" + faute + cSuppression, {}},
      {6, 3, faute + cModification + "\r\n" + faute + cSuppression, {}},
  };
  for (const TCas& c : cas) {
    SetUp();
    const uint32_t conseil = Conseil(Session(20));
    const uint32_t numero = IndisponibiliteConseil(conseil, c.Debut, c.Fin);
    EXPECT_EQ(Corriger(u"TVerificateurIndisponibiliteConseil"), Remplacer(c.Attendu, {numero})) << c.Debut;
    EXPECT_EQ(PlacesConseil(conseil), c.Apres) << c.Debut;
    EXPECT_EQ(Detecter(u"TVerificateurIndisponibiliteConseil"), "") << c.Debut;
  }
  // A council whose session is gone has no place at all.
  SetUp();
  const uint32_t orphelin = Conseil(0x0FFFFFF0u);
  const uint32_t numero = IndisponibiliteConseil(orphelin, 0, 0);
  EXPECT_EQ(Corriger(u"TVerificateurIndisponibiliteConseil"),
            Remplacer(faute + cModification + "\r\n" + faute + cSuppression, {numero}));
}

// Unavailabilities of one council that meet are merged into the first
// tested, the meeting followed until nothing more joins, whatever the
// order of the walk; ones that only touch without sharing a place, or that
// belong to another council, are left.
TEST_F(ConseilsReunions, DoublonsDIndisponibilitesDeConseil) {
  struct TCas {
    const char* Nom;
    TPlages Plages;     // in creation order; the first is tested first
    size_t Fusionnees;  // how many after the first join it
    TPlages Apres;      // by increasing PlaceFin
  };
  const std::vector<TCas> cas{
      {"[2, 4] [4, 6] [8, 9]", {{2, 4}, {4, 6}, {8, 9}}, 1, {{2, 6}, {8, 9}}},
      {"[2, 3] [4, 5]", {{2, 3}, {4, 5}}, 0, {{2, 3}, {4, 5}}},
      {"en chaîne", {{2, 4}, {6, 9}, {4, 10}}, 2, {{2, 10}}},
      {"incluse", {{3, 4}, {1, 12}}, 1, {{1, 12}}},
  };
  for (const TCas& c : cas) {
    SetUp();
    const uint32_t conseil = Conseil(Session(20));
    const uint32_t autreConseil = Conseil(Session(20));
    std::vector<uint32_t> numeros;
    for (const auto& [debut, fin] : c.Plages) numeros.push_back(IndisponibiliteConseil(conseil, debut, fin));
    const uint32_t ailleurs = IndisponibiliteConseil(autreConseil, 0, 19);
    const std::string attendu = c.Fusionnees == 0
                                    ? ""
                                    : Remplacer(
                                          "Il y a des doublons dans l'indisponibiliteConseil numéro {0}\r\n"
                                          "Suppression des doublons pour l'indisponibilitéConseil numéro {0}",
                                          {numeros[0]});
    EXPECT_EQ(Corriger(u"TVerificateurIndisponibiliteConseil"), attendu) << c.Nom;
    EXPECT_EQ(PlacesConseil(conseil), c.Apres) << c.Nom;
    EXPECT_TRUE(Base()->XiIndisponibiliteConseil()->ArticleExiste(numeros[0])) << c.Nom;
    EXPECT_EQ(PlacesConseil(autreConseil), (TPlages{{0, 19}})) << c.Nom;
    EXPECT_TRUE(Base()->XiIndisponibiliteConseil()->ArticleExiste(ailleurs)) << c.Nom;
    EXPECT_EQ(Detecter(u"TVerificateurIndisponibiliteConseil"), "") << c.Nom;
  }
}

// The unavailability services refusing (absent from the base's list), the
// merge account is given all the same; the second correction stops the
// article's checks without a word, and the next article does the same.
TEST_F(ConseilsReunions, DoublonsQuandLesServicesRefusent) {
  const uint32_t conseil = Conseil(Session(20));
  const uint32_t premiere = IndisponibiliteConseil(conseil, 2, 4);
  const uint32_t seconde = IndisponibiliteConseil(conseil, 4, 6);
  Base()->Services()->SetProxy(IServiceIndisponibiliteConseil::IID, nullptr);
  const std::string modele =
      "Il y a des doublons dans l'indisponibiliteConseil numéro {0}\r\n"
      "Suppression des doublons pour l'indisponibilitéConseil numéro {0}\r\n"
      "Il y a des doublons dans l'indisponibiliteConseil numéro {0}";
  EXPECT_EQ(Corriger(u"TVerificateurIndisponibiliteConseil"),
            Remplacer(modele, {premiere}) + "\r\n" + Remplacer(modele, {seconde}));
  EXPECT_EQ(PlacesConseil(conseil), (TPlages{{2, 4}, {4, 6}}));
  EXPECT_FALSE(
      ServiceTrv_IndisponibiliteConseil::ModifierPlacesIndisponibiliteConseil(Base()->Services(), premiere, 2, 6));
  EXPECT_FALSE(ServiceTrv_IndisponibiliteConseil::SupprimerIndisponibilitesConseil(Base()->Services(),
                                                                                   TCardinalDynArray(&seconde, 1)));
}

// A participant's unavailabilities: the kind in its enumeration, the places
// within the row's session, the overlapping ones of the same participant in
// the same session merged (another participant's, or another session's,
// stay).
TEST_F(ConseilsReunions, IndisponibilitesDeParticipants) {
  const uint32_t session = Session(20);
  const uint32_t autreSession = Session(20);
  const uint32_t professeur = Professeur(0), autreProfesseur = Professeur(1);
  const uint32_t horsGenre =
      IndisponibiliteParticipant(session, 1, 2, professeur, static_cast<TypeParticipantConseil>(4));
  const uint32_t debordement = IndisponibiliteParticipant(session, 18, 25, professeur);
  const uint32_t premiere = IndisponibiliteParticipant(session, 2, 4, professeur);
  const uint32_t seconde = IndisponibiliteParticipant(session, 4, 6, professeur);
  const uint32_t troisieme = IndisponibiliteParticipant(session, 8, 9, professeur);
  const uint32_t autre = IndisponibiliteParticipant(session, 3, 5, autreProfesseur);
  const uint32_t ailleurs = IndisponibiliteParticipant(autreSession, 3, 5, professeur);
  EXPECT_EQ(
      Corriger(u"TVerificateurIndisponibiliteParticipantConseil"),
      Remplacer("GenreParticipant incorrect pour le IndisponibiliteParticipantConseil numéro {0}" +
                    std::string(cSuppression) +
                    "\r\nDébordement de session dans IndisponibiliteParticipantConseil numéro {1}" + cModification +
                    "\r\nIl y a des doublons dans l'indisponibiliteParticipantConseil numéro {2}"
                    "\r\nSuppression des doublons pour l'indisponibilitéParticipantConseil numéro {2}",
                {horsGenre, debordement, premiere}));
  EXPECT_FALSE(Base()->XiIndisponibiliteParticipantConseil()->ArticleExiste(horsGenre));
  EXPECT_FALSE(Base()->XiIndisponibiliteParticipantConseil()->ArticleExiste(seconde));
  for (const uint32_t reste : {debordement, premiere, troisieme, autre, ailleurs})
    EXPECT_TRUE(Base()->XiIndisponibiliteParticipantConseil()->ArticleExiste(reste)) << reste;
  EXPECT_EQ(PlacesParticipant(session, professeur), (TPlages{{18, 19}, {2, 6}, {8, 9}}));
  EXPECT_EQ(PlacesParticipant(session, autreProfesseur), (TPlages{{3, 5}}));
  EXPECT_EQ(PlacesParticipant(autreSession, professeur), (TPlages{{3, 5}}));
  EXPECT_EQ(Detecter(u"TVerificateurIndisponibiliteParticipantConseil"), "");
}

// A placed meeting must lie within the day and end within the hour it
// starts in (else it is made not placed); a meeting not placed has the place
// 1440.
TEST_F(ConseilsReunions, PlacesDesRencontres) {
  struct TCas {
    TypeEtatCours Etat;
    uint32_t Place, Duree;
    const char* Attendu;
    TypeEtatCours EtatApres;
    uint32_t PlaceApres;
  };
  const char* const placee = "Place incorrecte pour la rencontre placée numéro {0}\r\nModification article effectuée";
  const char* const nonPlacee =
      "Place incorrecte pour la rencontre non placée numéro {0}\r\nModification article effectuée";
  using E = TypeEtatCours;
  const std::vector<TCas> cas{
      {E::Pose, 590, 15, placee, E::APoser, 1440},    // 9:50 to 10:05
      {E::Pose, 600, 60, "", E::Pose, 600},           // 10:00 to 11:00
      {E::Impose, 615, 45, "", E::Impose, 615},       // 10:15 to 11:00
      {E::Impose, 615, 46, placee, E::APoser, 1440},  // one minute past 11:00
      {E::Pose, 1430, 20, placee, E::APoser, 1440},   // past midnight
      {E::Pose, 1440, 0, placee, E::APoser, 1440},
      {E::APoser, 0, 15, nonPlacee, E::APoser, 1440},
      {E::EnEchec, 700, 15, nonPlacee, E::EnEchec, 1440},
      {E::EnEchec, 1440, 15, "", E::EnEchec, 1440},
  };
  const uint32_t sessionRencontre = ArticleDeRang(Base()->XiSessionRencontre());
  ASSERT_NE(sessionRencontre, 0u);
  for (const TCas& c : cas) {
    SetUp();
    TypeRencontre rencontre{};
    rencontre.NumeroSessionRencontre = sessionRencontre;
    rencontre.NumeroProfesseur = Professeur(0);
    rencontre.Etat = c.Etat;
    rencontre.Place = c.Place;
    rencontre.Duree = c.Duree;
    rencontre.MeilleurePlace = TXiRencontre::cPlaceAucune;
    const uint32_t numero = CreerSansControle(Base()->XiRencontre(), &rencontre);
    EXPECT_EQ(Corriger(u"TVerificateurRencontre"), Remplacer(c.Attendu, {numero})) << c.Place << " " << c.Duree;
    TypeRencontre apres;
    Base()->XiRencontre()->LireArticle(numero, apres);
    EXPECT_EQ(apres.Etat, c.EtatApres) << c.Place;
    EXPECT_EQ(apres.Place, c.PlaceApres) << c.Place;
    EXPECT_EQ(apres.Duree, c.Duree) << c.Place;
    EXPECT_EQ(Detecter(u"TVerificateurRencontre"), "") << c.Place;
  }
}

// Meeting availabilities: the kind of element in its enumeration. Journeys:
// from one site to another.
TEST_F(ConseilsReunions, DisponibilitesDeRencontresEtTrajets) {
  const uint32_t sessionRencontre = ArticleDeRang(Base()->XiSessionRencontre());
  auto disponibilite = [&](TypeGenreRencontre AGenre) {
    TypeDisponibiliteRencontre ligne{};
    ligne.NumeroSessionRencontre = sessionRencontre;
    ligne.GenreElement = AGenre;
    ligne.NumeroElement = sessionRencontre;
    return CreerSansControle(Base()->XiDisponibiliteRencontre(), &ligne);
  };
  const uint32_t horsGenre = disponibilite(static_cast<TypeGenreRencontre>(5));
  const uint32_t deRencontre = disponibilite(GR_Rencontre);
  const uint32_t deSession = disponibilite(GR_Session);
  EXPECT_EQ(Corriger(u"TVerificateurDisponibiliteRencontre"),
            Remplacer("GenreElement incorrect pour la DisponibilitéRencontre numéro {0}" + std::string(cSuppression),
                      {horsGenre}));
  EXPECT_TRUE(Base()->XiDisponibiliteRencontre()->ArticleExiste(deRencontre));
  EXPECT_TRUE(Base()->XiDisponibiliteRencontre()->ArticleExiste(deSession));
  EXPECT_EQ(Detecter(u"TVerificateurDisponibiliteRencontre"), "");

  const uint32_t site = ArticleDeRang(Base()->XiSite());
  auto trajet = [&](uint32_t AArrivee) {
    TypeTrajetSite ligne{};
    ligne.NumeroSiteA = site;
    ligne.NumeroSiteB = AArrivee;
    return CreerSansControle(Base()->XiTrajetSite(), &ligne);
  };
  const uint32_t surPlace = trajet(site);
  const uint32_t ailleurs = trajet(site + 1000);
  EXPECT_EQ(Corriger(u"TVerificateurTrajetSite"),
            Remplacer("NumeroSiteA et NumeroSiteB identiques (Table TXiTrajetSite ArticleNumero {0})" +
                          std::string(cSuppression),
                      {surPlace}));
  EXPECT_TRUE(Base()->XiTrajetSite()->ArticleExiste(ailleurs));
  EXPECT_EQ(Detecter(u"TVerificateurTrajetSite"), "");
}

}  // namespace VerificationsTrv_ConseilsReunionsTest
