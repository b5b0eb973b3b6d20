// The business checks of resource absences, their reasons, replacement
// requests and availabilities, over a generated school base given the
// faulty rows of each case: the report and repair under 13, word for word,
// then nothing found under 12.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/Domaine.h"
#include "foundation/Erreur.h"
#include "services/interfaces/ServiceTrv_Disponibilite.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/school-life/TableTrv_AbsenceRessource.h"
#include "tables/timetable/TableTrv_AnnulationCours.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_Disponibilite.h"
#include "tables/timetable/TableTrv_InfosDemandeRemplacement.h"
#include "tables/school-life/TableTrv_MotifAbsenceRessource.h"
#include "verification/VerificationsTrv_Disponibilites.h"
#include "verification/DeclarationsVerification.h"
#include "verification/FabriqueVerificateurBaseVlm.h"
#include "verification/tests/BaseScolaireVerificationEssai.h"
#include "verification/tests/BaseVerificationEssai.h"

namespace VerificationsTrv_DisponibilitesTest {

namespace {

using namespace BaseScolaireVerificationEssai;

class Disponibilites : public TEssaiBaseScolaire {
 protected:
  // A teacher of the base other than the built-in empty one.
  uint32_t Professeur(int32_t ARang = 0) const {
    TDynArray<uint32_t> numeros;
    Base()->XiProfesseur()->GetNumerosArticles(numeros);
    const uint32_t vide = Base()->XiProfesseur()->GetNumeroProfesseurVide();
    for (int32_t i = 0; i < numeros.Length(); ++i)
      if (numeros[i] != vide && ARang-- == 0) return numeros[i];
    return 0;
  }
  const TypeDomaine& DomaineAnnee() const {
    return Base()->ParametresAnnee()->GetDomaineFrequence(TypeFrequencePlace::H);
  }
  uint32_t NonPlace() const { return static_cast<uint32_t>(Base()->ParametresGrille()->GetPlacesParSemaine()); }

  // A sound hard unavailability of a teacher, places 2 to 4, every week of
  // the year.
  TypeDisponibilite Disponibilite() const {
    TypeDisponibilite disponibilite{};
    disponibilite.GenreArticle = GA_Professeur;
    disponibilite.NumeroArticle = Professeur();
    disponibilite.PlaceDebut = 2;
    disponibilite.PlaceFin = 4;
    disponibilite.GenreDisponibilite = GD_IndisponibiliteDure;
    disponibilite.DomaineDisponibilite = DomaineAnnee();
    return disponibilite;
  }
  uint32_t Creer(TypeDisponibilite ADisponibilite) {
    return CreerSansControle(Base()->XiDisponibilite(), &ADisponibilite);
  }
};

const char* const cSuppression = "\r\nSuppression article effectuée";
const char* const cModification = "\r\nModification article effectuée";

}  // namespace

// An absence ending before it starts is deleted; one place is enough.
TEST_F(Disponibilites, PlacesDesAbsencesDeRessources) {
  struct TCas {
    uint32_t Debut, Fin;
    bool Faute;
  };
  const std::vector<TCas> cas{{10, 5, true}, {7, 7, false}, {3, 8, false}, {1, 0, true}};
  TDynArray<uint32_t> professeurs;
  for (const TCas& c : cas) {
    SetUp();
    TypeAbsenceRessource absence{};
    absence.PlaceDebut = c.Debut;
    absence.PlaceFin = c.Fin;
    absence.GenreRessource = TypeGenreRessource::Professeur;
    absence.NumeroRessource = Professeur();
    const uint32_t numero = CreerSansControle(Base()->XiAbsenceRessource(), &absence);
    const std::string attendu =
        c.Faute ? Remplacer("Place début > place fin pour absence (Table TXiAbsenceRessource ArticleNumero {0})",
                            {numero}) +
                      cSuppression
                : "";
    EXPECT_EQ(Corriger(u"TVerificateurAbsenceRessource"), attendu) << c.Debut << " " << c.Fin;
    EXPECT_EQ(Base()->XiAbsenceRessource()->ArticleExiste(numero), !c.Faute);
    EXPECT_EQ(Detecter(u"TVerificateurAbsenceRessource"), "");
  }
}

// A reason that gives classes a status and none to their parts or to groups:
// both take the class's; any other set of statuses passes.
TEST_F(Disponibilites, StatutsDesMotifsDAbsence) {
  using S = TypeStatutMotif;
  struct TCas {
    S Classe, Groupe, Partie;
    bool Faute;
    S GroupeApres, PartieApres;
  };
  const std::vector<TCas> cas{
      {S::Administratif, S::SMAucun, S::Personnel, true, S::Administratif, S::Administratif},
      {S::Personnel, S::Personnel, S::SMAucun, true, S::Personnel, S::Personnel},
      {S::Accompagnateur, S::SMAucun, S::SMAucun, true, S::Accompagnateur, S::Accompagnateur},
      {S::SMAucun, S::SMAucun, S::SMAucun, false, S::SMAucun, S::SMAucun},
      {S::SMAucun, S::Personnel, S::SMAucun, false, S::Personnel, S::SMAucun},
      {S::Administratif, S::Personnel, S::Accompagnateur, false, S::Personnel, S::Accompagnateur},
  };
  int32_t rang = 0;
  for (const TCas& c : cas) {
    SetUp();
    TypeMotifAbsenceRessource motif{};
    motif.OrigineCreation = OCMAR_Utilisateur;
    motif.Libelle = u"Motif d'essai " + IntToStr(++rang);
    motif.StatutMotif[static_cast<size_t>(TypeGenreRessource::Classe)] = c.Classe;
    motif.StatutMotif[static_cast<size_t>(TypeGenreRessource::Groupe)] = c.Groupe;
    motif.StatutMotif[static_cast<size_t>(TypeGenreRessource::PartieDivision)] = c.Partie;
    motif.StatutMotif[static_cast<size_t>(TypeGenreRessource::Salle)] = S::Personnel;
    const uint32_t numero = CreerSansControle(Base()->XiMotifAbsenceRessource(), &motif);
    const std::string attendu =
        c.Faute ? Remplacer("StatutMotif de partie ou de groupe manquant pour le MotifAbsenceRessource numéro {0}",
                            {numero}) +
                      cModification
                : "";
    EXPECT_EQ(Corriger(u"TVerificateurMotifAbsenceRessource"), attendu) << rang;
    TypeMotifAbsenceRessource apres;
    Base()->XiMotifAbsenceRessource()->LireArticle(numero, apres);
    EXPECT_EQ(apres.StatutMotif[static_cast<size_t>(TypeGenreRessource::Groupe)], c.GroupeApres) << rang;
    EXPECT_EQ(apres.StatutMotif[static_cast<size_t>(TypeGenreRessource::PartieDivision)], c.PartieApres) << rang;
    EXPECT_EQ(apres.StatutMotif[static_cast<size_t>(TypeGenreRessource::Classe)], c.Classe) << rang;
    EXPECT_EQ(apres.StatutMotif[static_cast<size_t>(TypeGenreRessource::Salle)], S::Personnel) << rang;
    EXPECT_EQ(Detecter(u"TVerificateurMotifAbsenceRessource"), "");
  }
}

// The one-off correction of the reasons runs the status check alone and
// reports under the parent error.
TEST_F(Disponibilites, CorrectionPonctuelleDesStatutsDeMotifs) {
  TypeMotifAbsenceRessource motif{};
  motif.OrigineCreation = OCMAR_Utilisateur;
  motif.Libelle = u"Motif ponctuel";
  motif.StatutMotif[static_cast<size_t>(TypeGenreRessource::Classe)] = TypeStatutMotif::Administratif;
  const uint32_t numero = CreerSansControle(Base()->XiMotifAbsenceRessource(), &motif);
  IPtr<IErreur> mere;
  VerificateurTrv_MotifAbsenceRessource::VerifierStatutMotifClasseDeMotifAbsence(Base(), mere);
  ASSERT_TRUE(mere);
  std::string texte = Utf8V(mere->GetMessage());
  const IResultats tous = mere->GetTousLesResultats();
  for (int32_t i = 0; i < tous.Length(); ++i) texte += "\n" + Utf8V(tous[i]->GetMessage());
  EXPECT_NE(texte.find(Remplacer("StatutMotif de partie ou de groupe manquant pour le MotifAbsenceRessource numéro {0}",
                                 {numero})),
            std::string::npos)
      << texte;
  TypeMotifAbsenceRessource apres;
  Base()->XiMotifAbsenceRessource()->LireArticle(numero, apres);
  EXPECT_EQ(apres.StatutMotif[static_cast<size_t>(TypeGenreRessource::Groupe)], TypeStatutMotif::Administratif);
  EXPECT_EQ(apres.StatutMotif[static_cast<size_t>(TypeGenreRessource::PartieDivision)], TypeStatutMotif::Administratif);
  EXPECT_EQ(Detecter(u"TVerificateurMotifAbsenceRessource"), "");
}

// The week of a replacement request lies in weeks 1 to 52 that its
// cancellation cancels; a missing cancellation cancels none.
TEST_F(Disponibilites, SemainesDesDemandesDeRemplacement) {
  TDynArray<uint32_t> annulations;
  Base()->XiAnnulationCours()->GetNumerosArticles(annulations);
  ASSERT_GT(annulations.Length(), 0);
  const uint32_t annulation = annulations[0];
  TypeDomaine domaine;
  Base()->XiAnnulationCours()->GetDomaineAnnulation(annulation, domaine);
  uint32_t dedans = 0, dehors = 0;
  for (uint32_t semaine = 52; semaine >= 1; --semaine) (domaine.Contient(semaine) ? dedans : dehors) = semaine;
  ASSERT_NE(dedans, 0u);
  ASSERT_NE(dehors, 0u);
  struct TCas {
    uint32_t Annulation, Semaine;
    bool Faute;
  };
  const std::vector<TCas> cas{{annulation, dedans, false}, {annulation, dehors, true}, {annulation, 53, true},
                              {annulation, 60, true},      {annulation, 0, true},      {0x0FFFFFF0u, dedans, true}};
  for (const TCas& c : cas) {
    SetUp();
    TypeInfosDemandeRemplacement demande{};
    demande.NumeroAnnulation = c.Annulation;
    demande.SemaineRemplacement = c.Semaine;
    demande.NumeroProfesseur = Professeur();
    const uint32_t numero = CreerSansControle(Base()->XiInfosDemandeRemplacement(), &demande);
    const std::string attendu =
        c.Faute ? Remplacer(
                      "Semaine de demande de remplacement hors domaine d'annulation du cours ! (Table "
                      "TXiInfosDemandeRemplacement ArticleNumero {0})",
                      {numero}) +
                      cSuppression
                : "";
    EXPECT_EQ(Corriger(u"TVerificateurInfosDemandeRemplacement"), attendu) << c.Semaine;
    EXPECT_EQ(Base()->XiInfosDemandeRemplacement()->ArticleExiste(numero), !c.Faute);
    EXPECT_EQ(Detecter(u"TVerificateurInfosDemandeRemplacement"), "");
  }
}

// The availability checks in their order: each case's first fault is
// reported and corrected (deleted, or its weeks cut to 1 to 52 and tested
// again).
TEST_F(Disponibilites, ControlesDesDisponibilites) {
  struct TCas {
    const char* Nom;
    void (*Abimer)(TypeDisponibilite&, uint32_t ANonPlace, const TypeDomaine& AAnnee);
    std::string Attendu;  // "{0}": the availability's number
    bool Reste;
  };
  const std::string suppression = cSuppression, modification = cModification;
  const std::vector<TCas> cas{
      {"saine", [](TypeDisponibilite&, uint32_t, const TypeDomaine&) {}, "", true},
      {"genre d'article",
       [](TypeDisponibilite& A, uint32_t, const TypeDomaine&) {
         A.GenreArticle = static_cast<TypeGenreArticleDispo>(4);
       },
       "GenreArticle incorrect pour la disponibilité numéro {0}" + suppression, false},
      {"genre de disponibilité",
       [](TypeDisponibilite& A, uint32_t, const TypeDomaine&) {
         A.GenreDisponibilite = static_cast<TypeGenreDisponibilite>(5);
       },
       "GenreDisponibilite incorrect pour la disponibilité numéro {0}" + suppression, false},
      {"début non placé", [](TypeDisponibilite& A, uint32_t N, const TypeDomaine&) { A.PlaceDebut = N; },
       "PlaceDebut incorrect pour la disponibilité numéro {0}" + suppression, false},
      {"dernière place",
       [](TypeDisponibilite& A, uint32_t N, const TypeDomaine&) {
         A.PlaceDebut = N - 1;
         A.PlaceFin = N - 1;
       },
       "", true},
      {"fin non placée", [](TypeDisponibilite& A, uint32_t N, const TypeDomaine&) { A.PlaceFin = N; },
       "PlaceFin incorrect pour la disponibilité numéro {0}" + suppression, false},
      {"fin avant début",
       [](TypeDisponibilite& A, uint32_t, const TypeDomaine&) {
         A.PlaceDebut = 5;
         A.PlaceFin = 3;
       },
       "PlaceDebut > PlaceFin pour la disponibilité numéro {0}" + suppression, false},
      {"semaine 53 seule",
       [](TypeDisponibilite& A, uint32_t, const TypeDomaine&) {
         A.DomaineDisponibilite = TypeDomaine::DepuisImage(1ull << 53);
       },
       "DomaineDisponibilite plus grand que domaine plein pour la disponibilité numéro {0}" + modification +
           "\r\nDomaineDisponibilite incorrect pour la disponibilité numéro {0}" + suppression,
       false},
      {"bit 0 en plus",
       [](TypeDisponibilite& A, uint32_t, const TypeDomaine& AAnnee) {
         A.DomaineDisponibilite = TypeDomaine::DepuisImage(AAnnee.Image() | 1ull | (1ull << 63));
       },
       "DomaineDisponibilite plus grand que domaine plein pour la disponibilité numéro {0}" + modification, true},
      {"aucune semaine",
       [](TypeDisponibilite& A, uint32_t, const TypeDomaine&) { A.DomaineDisponibilite = DomaineVide; },
       "DomaineDisponibilite incorrect pour la disponibilité numéro {0}" + suppression, false},
  };
  for (const TCas& c : cas) {
    SetUp();
    TypeDisponibilite disponibilite = Disponibilite();
    c.Abimer(disponibilite, NonPlace(), DomaineAnnee());
    const uint32_t numero = Creer(disponibilite);
    EXPECT_EQ(Corriger(u"TVerificateurDisponibilite"), Remplacer(c.Attendu, {numero})) << c.Nom;
    ASSERT_EQ(Base()->XiDisponibilite()->ArticleExiste(numero), c.Reste) << c.Nom;
    if (c.Reste) {
      TypeDisponibilite apres;
      Base()->XiDisponibilite()->LireArticle(numero, apres);
      EXPECT_EQ(apres.DomaineDisponibilite.Image(), disponibilite.DomaineDisponibilite.Image() & DomaineComplet.Image())
          << c.Nom;
    }
    EXPECT_EQ(Detecter(u"TVerificateurDisponibilite"), "") << c.Nom;
  }
}

// An availability of a child course goes; one of its father stays.
TEST_F(Disponibilites, DisponibilitesDeCoursFils) {
  TDynArray<uint32_t> cours;
  Base()->XiCours()->GetNumerosArticles(cours);
  ASSERT_GT(cours.Length(), 0);
  TypeCours fils;
  Base()->XiCours()->LireArticle(cours[0], fils);
  fils.Parente = CoursFils;
  fils.NumeroCoursPere = cours[0];
  const uint32_t numeroFils = CreerSansControle(Base()->XiCours(), &fils);
  ASSERT_TRUE(Base()->XiCours()->EstCoursFils(numeroFils));
  TypeDisponibilite disponibilite = Disponibilite();
  disponibilite.GenreArticle = GA_Cours;
  disponibilite.NumeroArticle = numeroFils;
  const uint32_t deFils = Creer(disponibilite);
  disponibilite.NumeroArticle = cours[0];
  const uint32_t dePere = Creer(disponibilite);
  EXPECT_EQ(Corriger(u"TVerificateurDisponibilite"),
            Remplacer("Il existe des disponibilités affectées à un cours fils : Disponibilité numéro {0}", {deFils}) +
                cSuppression);
  EXPECT_FALSE(Base()->XiDisponibilite()->ArticleExiste(deFils));
  EXPECT_TRUE(Base()->XiDisponibilite()->ArticleExiste(dePere));
  EXPECT_EQ(Detecter(u"TVerificateurDisponibilite"), "");
}

// Two availabilities of one article, kind, places and weeks (1 to 52): the
// test of the first finds the second, which the correction deletes through
// the availability service; the first then passes. Any difference of
// article, kind, place or valid week keeps both.
TEST_F(Disponibilites, DoublonsDeDisponibilites) {
  struct TCas {
    const char* Nom;
    void (*Varier)(TypeDisponibilite&, uint32_t AAutreProfesseur);
    bool Doublon;
  };
  const std::vector<TCas> cas{
      {"identiques", [](TypeDisponibilite&, uint32_t) {}, true},
      {"semaine 53 en plus",
       [](TypeDisponibilite& A, uint32_t) {
         A.DomaineDisponibilite = TypeDomaine::DepuisImage(A.DomaineDisponibilite.Image() | (1ull << 53));
       },
       true},
      {"autre genre", [](TypeDisponibilite& A, uint32_t) { A.GenreDisponibilite = GD_Voeu; }, false},
      {"autre début", [](TypeDisponibilite& A, uint32_t) { A.PlaceDebut = 1; }, false},
      {"autre fin", [](TypeDisponibilite& A, uint32_t) { A.PlaceFin = 5; }, false},
      {"autres semaines",
       [](TypeDisponibilite& A, uint32_t) {
         A.DomaineDisponibilite = TypeDomaine::DepuisImage(A.DomaineDisponibilite.Image() &
                                                           ~(1ull << A.DomaineDisponibilite.PremiereSemaine()));
       },
       false},
      {"autre professeur", [](TypeDisponibilite& A, uint32_t AAutre) { A.NumeroArticle = AAutre; }, false},
  };
  for (const TCas& c : cas) {
    SetUp();
    const uint32_t premiere = Creer(Disponibilite());
    TypeDisponibilite autre = Disponibilite();
    c.Varier(autre, Professeur(1));
    const uint32_t seconde = Creer(autre);
    ASSERT_LT(premiere, seconde) << c.Nom;
    const std::string attendu = c.Doublon ? Remplacer(
                                                "Il existe des doublons pour la disponibilité numéro {0}\r\n"
                                                "Correction doublons pour la disponibilité numéro {0}",
                                                {premiere})
                                          : "";
    const std::string rapport = Corriger(u"TVerificateurDisponibilite");
    EXPECT_EQ(rapport, attendu) << c.Nom;
    EXPECT_TRUE(Base()->XiDisponibilite()->ArticleExiste(premiere)) << c.Nom;
    EXPECT_EQ(Base()->XiDisponibilite()->ArticleExiste(seconde), !c.Doublon) << c.Nom;
    EXPECT_EQ(Detecter(u"TVerificateurDisponibilite"), "") << c.Nom;
  }
}

// The availability service refusing (here: absent from the base's list),
// the duplicates stay: the first correction's account is the same, the
// second stops the article's checks and reports the refused deletion of the
// article itself; the verification goes on with the next availability.
TEST_F(Disponibilites, DoublonsQuandLeServiceRefuse) {
  const uint32_t premiere = Creer(Disponibilite());
  const uint32_t seconde = Creer(Disponibilite());
  Base()->Services()->SetProxy(IServiceDisponibilite::IID, nullptr);
  const std::string modele =
      "Il existe des doublons pour la disponibilité numéro {0}\r\n"
      "Correction doublons pour la disponibilité numéro {0}\r\n"
      "Il existe des doublons pour la disponibilité numéro {0}\r\n"
      "Suppression impossible de la disponibilité numéro {0}";
  EXPECT_EQ(Corriger(u"TVerificateurDisponibilite"),
            Remplacer(modele, {premiere}) + "\r\n" + Remplacer(modele, {seconde}));
  EXPECT_TRUE(Base()->XiDisponibilite()->ArticleExiste(premiere));
  EXPECT_TRUE(Base()->XiDisponibilite()->ArticleExiste(seconde));
  EXPECT_FALSE(ServiceTrv_Disponibilite::SupprimerDisponibilite(Base()->Services(), seconde));
  EXPECT_FALSE(ServiceTrv_Disponibilite::SupprimerDisponibilites(Base()->Services(), TCardinalDynArray(&seconde, 1)));
}

// The deletion with its message, through the service that is there.
TEST_F(Disponibilites, SuppressionAvecMessage) {
  const uint32_t numero = Creer(Disponibilite());
  IPtr<IErreur> erreur;
  VerificateurTrv_Disponibilite::SupprimerDisponibiliteAvecMessage(Base()->Services(), numero, erreur);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(Utf8V(erreur->GetMessage()), Remplacer("Suppression de la disponibilité numéro {0}", {numero}));
  EXPECT_FALSE(Base()->XiDisponibilite()->ArticleExiste(numero));
  VerificateurTrv_Disponibilite::SupprimerDisponibiliteAvecMessage(Base()->Services(), numero, erreur);
  EXPECT_EQ(Utf8V(erreur->GetMessage()), Remplacer("Suppression impossible de la disponibilité numéro {0}", {numero}));
}

// The program's declarations give the verifiers of these tables their
// checks in the order of their rules (the relaxations' and memberships'
// included, and the rooms' name by the shape of keys free of blanks).
TEST(DeclarationsDisponibilitesConseilsSalles, ChecksDansLOrdre) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> attendus{
      {"TVerificateurAbsenceRessource", {"TVerificateurDatesDAbsenceRessource"}},
      {"TVerificateurMotifAbsenceRessource", {"TVerificateurStatutMotifDeMotifAbsence"}},
      {"TVerificateurRelationAbsenceRessourceProf", {}},
      {"TVerificateurInfosDemandeRemplacement", {"TVerificateurSemaineInfosDemandeRemplacement"}},
      {"TVerificateurDisponibilite",
       {"TVerificateurGenreArticleDeDisponibilite", "TVerificateurGenreDisponibiliteDeDisponibilite",
        "TVerificateurPlaceDebutDeDisponibilite", "TVerificateurPlaceFinDeDisponibilite",
        "TVerificateurPlacesDebutEtFinDeDisponibilite", "TVerificateurDomaineInf52Disponibilite",
        "TVerificateurDomaineDisponibilite", "TVerificateurDoublonDisponibilite",
        "TVerificateurDisponibiliteCoursFils"}},
      {"TVerificateurConvocationConseil",
       {"TVerificateurGenreParticipantDeConvocationConseil", "TVerificateurConvocationDePersonnell"}},
      {"TVerificateurIndisponibiliteConseil",
       {"TVerificateurPlacesDeIndisponibiliteConseil", "TVerificateurDoublonIndisponibiliteConseil"}},
      {"TVerificateurIndisponibiliteParticipantConseil",
       {"TVerificateurGenreParticipantDeIndisponibiliteParticipantConseil",
        "TVerificateurPlacesDeIndisponibiliteParticipantConseil",
        "TVerificateurDoublonIndisponibiliteParticipantConseil"}},
      {"TVerificateurRencontre", {"TVerificateurPlaceDeRencontreSiPlace", "TVerificateurPlaceDeRencontreSiNonPlace"}},
      {"TVerificateurDisponibiliteRencontre", {"TVerificateurGenreElementDeDisponibiliteRencontre"}},
      {"TVerificateurTrajetSite", {"TVerificateurSiteAEtBDeTrajetSite"}},
      {"TVerificateurContrainteMatiereClasse",
       {"TVerificateurSymetriqueDeContrainteMatiereClasse", "TVerificateurContrainteMatiereClasseMaxHeuresNull",
        "TVerificateurContrainteMatiereClasseAucuneSuccessionImposee"}},
      {"TVerificateurContraintesClasse", {"TVerificateurUnSeulReferencementDeContraintesClasse"}},
      {"TVerificateurContraintesProfesseur", {"TVerificateurUnSeulReferencementDeContraintesProfesseur"}},
      {"TVerificateurRelationSalles", {"TVerificateurNombreOccurencesGroupeDeRelationSalles"}},
      {"TVerificateurPrioriteRessourceGroupeDeSalles",
       {"TVerificateurValiditeGroupeDeSallesDePrioriteRessourceGroupeDeSalles"}},
      {"TVerificateurSalle", {"TVerificateurClesUniquesSansTrimDeSalle CleSansEspaces"}},
      {"TVerificateurRelationAssouplissementMatiereRessource",
       {"TVerificateurRessourceVideDeRelationAssouplissementMatiereRessource",
        "TVerificateurMatiereVideDeRelationAssouplissementMatiereRessource"}},
      {"TVerificateurRelationRessourceEleve",
       {"TVerificateurCoherenceDateRelationRessource", "TVerificateurDoublonsRelationRessource"}},
  };
  const std::unique_ptr<TDeclarationsVerification> declarations =
      TDeclarationsVerification::Lire(TexteDeclarationsVerificateursBase());
  for (const auto& [verificateur, classes] : attendus) {
    std::vector<std::string> declarees;
    bool trouve = false;
    for (const TDeclarationVerificateur& declaration : declarations->Verificateurs()) {
      if (declaration.Completion || Utf8V(declaration.Nom) != verificateur) continue;
      trouve = true;
      for (const TDeclarationVerification& verification : declaration.Verifications) {
        EXPECT_FALSE(verification.DeTable) << verificateur;
        declarees.push_back(Utf8V(verification.Classe) +
                            (verification.Forme.empty() ? "" : " " + Utf8V(verification.Forme)));
      }
    }
    EXPECT_TRUE(trouve) << verificateur;
    EXPECT_EQ(declarees, classes) << verificateur;
  }
}

}  // namespace VerificationsTrv_DisponibilitesTest
