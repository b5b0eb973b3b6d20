// The class service's timetable constraints, calendar, level and marking
// kind on a small school base whose other services are recording doubles;
// the pupil/service rows', appreciations' and orientation rows' doubles do
// what the real services promise, so that a remap is read back from the
// tables (and a failure part-way is seen to leave them as they were).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "foundation/ResultatOperationTableau.h"
#include "link/MessagesAvecDelai.h"
#include "platform/Texte.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Appreciation.h"
#include "services/interfaces/ServiceTrv_AppreciationAnnuelle.h"
#include "services/interfaces/ServiceTrv_Classe.h"
#include "services/interfaces/ServiceTrv_Cours.h"
#include "services/interfaces/ServiceTrv_Disponibilite.h"
#include "services/interfaces/ServiceTrv_Groupe.h"
#include "services/interfaces/ServiceTrv_Historique.h"
#include "services/interfaces/ServiceTrv_OrientationEleve.h"
#include "services/interfaces/ServiceTrv_RelationDevoirService.h"
#include "services/interfaces/ServiceTrv_RelationEleveService.h"
#include "services/interfaces/ServiceTrv_RelationNiveauMetaMatiere.h"
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationClasse.h"
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationService.h"
#include "services/interfaces/ServiceTrv_RelationProfMetaMatiere.h"
#include "services/structure/ImplServiceTrv_Classe.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/structure/TableTrv_Calendrier.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_ContraintesClasse.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/marks/TableTrv_Appreciation.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/forecast/TableTrv_OrientationEleve.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/marks/TableTrv_RelationEleveService.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"
#include "tables/marks/TableTrv_Service.h"

namespace ServicesClasseReglagesTest {

using LignesEssai::CreerLigne;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;
using V = std::vector<std::string>;
using G = TypeGenreNotation;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

// The constraint fields a test looks at, in one line.
std::string Texte(const TypeContraintesClasse& C) {
  std::string jours;
  for (uint8_t j = 0; j <= 6; ++j)
    if (C.JoursConcernesDemiPension.Contient(j)) jours += std::to_string(j);
  return "demi=" + N(C.TravailEnDemiJournee) + " jour=" + N(C.MaxHeuresParJour) + " matin=" +
         N(C.MaxHeuresMatin) + " am=" + N(C.MaxHeuresApresMidi) + " matins=" + N(C.MaxMatinsTravailles) +
         " ams=" + N(C.MaxApresMidisTravailles) + " jtot=" + N(C.JoursEcourtesAuPlusTotGarantis) + " htot=" +
         N(C.NombreHeuresEcourteesAuPlusTot) + " jtard=" + N(C.JoursEcourtesAuPlusTardGarantis) + " htard=" +
         N(C.NombreHeuresEcourteesAuPlusTard) + " cantine=" + jours;
}

class ClasseReglages : public ::testing::Test {
 protected:
  using TAction = std::function<void(void* const*)>;

  void SetUp() override {
    DeclarerServicesInterfaces();
    MKMessagesAvecDelai::DefinirPause(std::chrono::milliseconds(0));
    for (const TDescriptionService* description : {
             &DescriptionServiceDisponibilite,
             &DescriptionServiceCours,
             &DescriptionServiceGroupe,
             &DescriptionServiceHistorique,
             &DescriptionServiceAppreciationAnnuelle,
             &DescriptionServiceOrientationEleve,
             &DescriptionServiceRelationDevoirService,
             &DescriptionServiceRelationEleveService,
             &DescriptionServiceAppreciation,
             &DescriptionServiceRelationPeriodeNotationClasse,
             &DescriptionServiceRelationPeriodeNotationService,
             &DescriptionServiceRelationNiveauMetaMatiere,
             &DescriptionServiceRelationProfMetaMatiere,
         })
      D.Simuler(*description, [this, description](int32_t ASlot, void* const* AArguments) {
        const std::string nom =
            VersUtf8(Chaine(description->Nom)) + "." + VersUtf8(Chaine(description->Methodes[ASlot].Nom));
        const auto action = FActions.find(nom);
        if (action != FActions.end()) action->second(AArguments);
      });
    ImiterLignesDesEleves();
    CreerService<TServiceClasse>(B.Liste(), &B.Base(), B.NetBase());
    Service = ServicesInvocables::Service<IServiceClasse>(B.Liste());

    // Ten places a day, five open days.
    TParametresGrille& grille = *Base().ParametresGrille();
    grille.SetPlacesParSequence(1);
    grille.SetSequencesParJour(10);
    grille.SetJoursOuvres(TypeDrapeauxJours{true, true, true, true, true, false, false});
    ASSERT_EQ(grille.GetPlacesParJour(), 10u);
    ASSERT_EQ(grille.GetNombreJoursOuvres(), 5);

    Classe = CreerClasse(u"6A", true);
  }
  void TearDown() override { Service.reset(); }

  void Agir(const std::string& AMethode, TAction AAction) { FActions[AMethode] = std::move(AAction); }

  // The pupil/service rows, appreciations and orientation rows change as
  // their services would change them.
  void ImiterLignesDesEleves() {
    Agir("IServiceRelationEleveService.Creer", [this](void* const* A) {
      ArgumentService<uint32_t>(A, 3) =
          CreerLigne<TypeRelationEleveService>(*Base().XiRelationEleveService(), [&](TypeRelationEleveService& R) {
            R.NumeroEleve = ArgumentService<uint32_t>(A, 0);
            R.NumeroRelationPeriodeNotationService = ArgumentService<uint32_t>(A, 1);
            R.Bonus = ArgumentService<TypeNote>(A, 2);
          });
      ASSERT_NE(ArgumentService<uint32_t>(A, 3), 0u);
    });
    Agir("IServiceRelationEleveService.ModifierRelationPeriodeNotationService", [this](void* const* A) {
      LignesEssai::Changer(*Base().XiRelationEleveService(), ArgumentService<uint32_t>(A, 0),
                           [&](TypeRelationEleveService& R) {
                             R.NumeroRelationPeriodeNotationService = ArgumentService<uint32_t>(A, 1);
                           });
    });
    Agir("IServiceRelationEleveService.Supprimer",
         [this](void* const* A) { ASSERT_TRUE(Base().XiRelationEleveService()->Supprimer(ArgumentService<uint32_t>(A, 0))); });
    Agir("IServiceAppreciation.Modifier", [this](void* const* A) {
      ASSERT_TRUE(Base().XiAppreciation()->Modifier(ArgumentService<uint32_t>(A, 0),
                                                    ArgumentService<TypeAppreciation>(A, 1)));
    });
    Agir("IServiceAppreciation.Supprimer",
         [this](void* const* A) { ASSERT_TRUE(Base().XiAppreciation()->Supprimer(ArgumentService<uint32_t>(A, 0))); });
    Agir("IServiceOrientationEleve.Supprimer", [this](void* const* A) {
      ASSERT_TRUE(Base().XiOrientationEleve()->Supprimer(ArgumentService<uint32_t>(A, 0)));
    });
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiClasse& Classes() const { return *Base().XiClasse(); }
  TXiContraintesClasse& Contraintes() const { return *Base().XiContraintesClasse(); }

  uint32_t CreerClasse(const Chaine& ANom, bool AAvecContraintes, uint32_t ANiveau = 0) {
    TypeClasse classe{};
    classe.Nom = ANom;
    classe.NumeroNiveau = ANiveau;
    classe.Visible = true;
    classe.GenreNotation = G::Trimestrielle;
    if (AAvecContraintes) {
      TypeContraintesClasse contraintes;
      Contraintes().InitialiserArticle(contraintes);
      classe.NumeroContraintes = Contraintes().Creer(contraintes);
    }
    return LigneBrute(Classes(), classe);
  }
  TypeClasse LireClasse(uint32_t ANumero) const { return Lire(Classes(), ANumero); }
  TypeContraintesClasse ContraintesDe(uint32_t AClasse) const {
    return Lire(Contraintes(), LireClasse(AClasse).NumeroContraintes);
  }
  void FixerContraintes(uint32_t AClasse, const std::function<void(TypeContraintesClasse&)>& AChangement) {
    LignesEssai::Changer(Contraintes(), LireClasse(AClasse).NumeroContraintes, AChangement);
  }

  uint32_t CreerEleveDansClasse(const Chaine& ANom, uint32_t AClasse) {
    const uint32_t eleve = B.CreerEleve(ANom, 0);
    EXPECT_NE(eleve, 0u);
    EXPECT_NE(CreerLigne<TypeRelationRessourceEleve>(*Base().XiRelationRessourceEleve(),
                                                     [&](TypeRelationRessourceEleve& R) {
                                                       R.NumeroEleve = eleve;
                                                       R.GenreRessource = TypeGenreRessource::Classe;
                                                       R.NumeroRessource = AClasse;
                                                       R.DateDebut = Base().ParametresAnnee()->GetPremiereDate();
                                                       R.DateFin = Base().ParametresAnnee()->GetDerniereDate();
                                                     }),
              0u);
    return eleve;
  }

  V Journal() const { return D.Journal(); }
  // The journal's lines of one interface.
  V JournalDe(const std::string& AInterface) const {
    V lignes;
    for (const std::string& ligne : D.Journal())
      if (ligne.starts_with(AInterface + ".")) lignes.push_back(ligne);
    return lignes;
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceClasse> Service;
  uint32_t Classe = 0;

 private:
  std::map<std::string, TAction> FActions;
};

// ---- Timetable constraints

TEST_F(ClasseReglages, ContraintesBorneesSelonLaJourneeEtLaGrille) {
  struct Cas {
    const char* Nom;
    std::function<void(TypeContraintesClasse&)> Avant;
    std::function<void(IServiceClasse&, uint32_t)> Operation;
    std::function<void(TypeContraintesClasse&)> Attendu;
  };
  const Cas cas[] = {
      {"jour 0 garde matin et après-midi",
       [](TypeContraintesClasse& C) { C.MaxHeuresParJour = 6, C.MaxHeuresMatin = 5, C.MaxHeuresApresMidi = 6; },
       [](IServiceClasse& S, uint32_t N) { S.ModifierMaxHeuresParJour(N, 0); },
       [](TypeContraintesClasse& C) { C.MaxHeuresParJour = 0; }},
      {"jour 4 abaisse un matin de 5",
       [](TypeContraintesClasse& C) { C.MaxHeuresMatin = 5, C.MaxHeuresApresMidi = 3; },
       [](IServiceClasse& S, uint32_t N) { S.ModifierMaxHeuresParJour(N, 4); },
       [](TypeContraintesClasse& C) { C.MaxHeuresParJour = 4, C.MaxHeuresMatin = 4; }},
      {"matin 6 sous un jour de 5", [](TypeContraintesClasse& C) { C.MaxHeuresParJour = 5; },
       [](IServiceClasse& S, uint32_t N) { S.ModifierMaxHeuresMatin(N, 6); },
       [](TypeContraintesClasse& C) { C.MaxHeuresMatin = 5; }},
      {"matin 6 sans limite du jour", [](TypeContraintesClasse& C) { C.MaxHeuresParJour = 0; },
       [](IServiceClasse& S, uint32_t N) { S.ModifierMaxHeuresMatin(N, 6); },
       [](TypeContraintesClasse& C) { C.MaxHeuresMatin = 6; }},
      {"après-midi 7 sous un jour de 5", [](TypeContraintesClasse& C) { C.MaxHeuresParJour = 5; },
       [](IServiceClasse& S, uint32_t N) { S.ModifierMaxHeuresApresMidi(N, 7); },
       [](TypeContraintesClasse& C) { C.MaxHeuresApresMidi = 5; }},
      {"matins écourtés de 10 places sur 10", {},
       [](IServiceClasse& S, uint32_t N) { S.ModifierHeuresEcourteesMatin(N, 10); },
       [](TypeContraintesClasse& C) { C.NombreHeuresEcourteesAuPlusTot = 9; }},
      {"matins écourtés de 9 places sur 10", {},
       [](IServiceClasse& S, uint32_t N) { S.ModifierHeuresEcourteesMatin(N, 9); },
       [](TypeContraintesClasse& C) { C.NombreHeuresEcourteesAuPlusTot = 9; }},
      {"après-midi écourtés de 12 places sur 10", {},
       [](IServiceClasse& S, uint32_t N) { S.ModifierHeuresEcourteesApresMidi(N, 12); },
       [](TypeContraintesClasse& C) { C.NombreHeuresEcourteesAuPlusTard = 9; }},
      {"7 après-midi écourtés sur 5 jours", {},
       [](IServiceClasse& S, uint32_t N) { S.ModifierJoursEcourtesApresMidi(N, 7); },
       [](TypeContraintesClasse& C) { C.JoursEcourtesAuPlusTardGarantis = 5; }},
      {"4 matins écourtés sur 5 jours", {},
       [](IServiceClasse& S, uint32_t N) { S.ModifierJoursEcourtesMatin(N, 4); },
       [](TypeContraintesClasse& C) { C.JoursEcourtesAuPlusTotGarantis = 4; }},
      {"demi-journées, matins et après-midi travaillés", {},
       [](IServiceClasse& S, uint32_t N) {
         S.ModifierTravailEnDemiJournee(N, true);
         S.ModifierMaxMatinsTravailles(N, 3);
         S.ModifierMaxApresMidisTravailles(N, 2);
       },
       [](TypeContraintesClasse& C) { C.TravailEnDemiJournee = true, C.MaxMatinsTravailles = 3, C.MaxApresMidisTravailles = 2; }},
      {"jours de cantine remplacés, ajoutés, retirés",
       [](TypeContraintesClasse& C) { C.JoursConcernesDemiPension = TypeJoursSemaine{0}; },
       [](IServiceClasse& S, uint32_t N) {
         S.ModifierJoursConcernesDemiPension(N, TypeJoursSemaine{1, 2});
         S.AjouterOuRetirerJoursDansJoursConcernesDemiPension(N, TypeJoursSemaine{3, 4}, true);
         S.AjouterOuRetirerJoursDansJoursConcernesDemiPension(N, TypeJoursSemaine{2, 5}, false);
       },
       [](TypeContraintesClasse& C) { C.JoursConcernesDemiPension = TypeJoursSemaine{1, 3, 4}; }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t classe = CreerClasse(DepuisUtf8(c.Nom), true);
    ASSERT_NE(classe, 0u);
    if (c.Avant) FixerContraintes(classe, c.Avant);
    TypeContraintesClasse attendu = ContraintesDe(classe);
    c.Attendu(attendu);
    c.Operation(*Service, classe);
    EXPECT_EQ(Texte(ContraintesDe(classe)), Texte(attendu));
  }
  EXPECT_EQ(Journal(), V{});
}

TEST_F(ClasseReglages, ContraintesRefuseesSansRienEcrire) {
  const uint32_t sansContraintes = CreerClasse(u"Sans", false);
  const uint32_t vide = CreerClasse(u"", true);
  Classes().SetNumeroClasseVide(vide);
  const std::string avant = TBaseServicesEssai::Etat({&Classes(), &Contraintes()});
  // A class without its constraints row, a missing class, the built-in
  // empty class (which the canteen days still follow).
  EXPECT_EQ(MessageDe([&] { Service->ModifierMaxMatinsTravailles(sansContraintes, 3); }), u"Modification impossible");
  EXPECT_EQ(MessageDe([&] { Service->AjouterOuRetirerJoursDansJoursConcernesDemiPension(sansContraintes, TypeJoursSemaine{1}, true); }),
            u"Modification impossible");
  EXPECT_NE(MessageDe([&] { Service->ModifierMaxMatinsTravailles(9999, 3); }), u"(aucune exception)");
  EXPECT_EQ(MessageDe([&] { Service->ModifierMaxMatinsTravailles(vide, 3); }),
            u"Le traitement n'est pas autorisé sur un article par défaut");
  EXPECT_EQ(TBaseServicesEssai::Etat({&Classes(), &Contraintes()}), avant);
  Service->AjouterOuRetirerJoursDansJoursConcernesDemiPension(vide, TypeJoursSemaine{6}, true);
  EXPECT_TRUE(ContraintesDe(vide).JoursConcernesDemiPension.Contient(6));

  // The array form goes on past the failing class and counts no success.
  const IPtr<IResultat> resultat = Service->ModifierMaxMatinsTravaillesTableau(
      std::vector<uint32_t>{sansContraintes, Classe}, 4, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), std::vector<uint32_t>{sansContraintes});
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 0);
  EXPECT_EQ(ContraintesDe(Classe).MaxMatinsTravailles, 4u);
}

TEST_F(ClasseReglages, ContraintesInitialesEtReinitialisation) {
  TypeContraintesClasse defaut;
  Contraintes().InitialiserArticle(defaut);
  const auto changer = [](TypeContraintesClasse& C) {
    C.TravailEnDemiJournee = true;
    C.MaxHeuresParJour = 7;
    C.MaxHeuresMatin = 4;
    C.MaxHeuresApresMidi = 3;
    C.MaxMatinsTravailles = 2;
    C.MaxApresMidisTravailles = 1;
    C.JoursEcourtesAuPlusTotGarantis = 3;
    C.NombreHeuresEcourteesAuPlusTot = 2;
    C.JoursEcourtesAuPlusTardGarantis = 4;
    C.NombreHeuresEcourteesAuPlusTard = 5;
    C.JoursConcernesDemiPension = TypeJoursSemaine{6};
  };
  FixerContraintes(Classe, changer);
  const uint32_t sansContraintes = CreerClasse(u"Sans", false);

  const IPtr<IResultat> resultat = Service->ReInitialiserContraintesTableau(
      std::vector<uint32_t>{sansContraintes, Classe}, OOT_ContinuerSiErreur);
  // Everything back to the defaults but the shortened mornings' places and
  // the canteen days.
  TypeContraintesClasse attendu = defaut;
  attendu.NombreHeuresEcourteesAuPlusTot = 2;
  attendu.JoursConcernesDemiPension = TypeJoursSemaine{6};
  EXPECT_EQ(Texte(ContraintesDe(Classe)), Texte(attendu));
  // The class without constraints failed at the first step only, and the
  // overall result says so.
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_TRUE(resultat->EstErreur());
  EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), std::vector<uint32_t>{sansContraintes});
  EXPECT_EQ(D.Journal(), V{});

  // A new row of the defaults; the former one stays in its table.
  const uint32_t ancienne = LireClasse(Classe).NumeroContraintes;
  Service->AffecterContraintesInitiales(Classe);
  const uint32_t nouvelle = LireClasse(Classe).NumeroContraintes;
  EXPECT_NE(nouvelle, ancienne);
  EXPECT_TRUE(Contraintes().ArticleExiste(ancienne));
  EXPECT_EQ(Texte(ContraintesDe(Classe)), Texte(defaut));
  Service->AffecterContraintesInitiales(sansContraintes);
  EXPECT_NE(LireClasse(sansContraintes).NumeroContraintes, 0u);
}

// ---- Calendar

TEST_F(ClasseReglages, CalendrierSansLesCoursFils) {
  const uint32_t calendrier = CreerLigne<TypeCalendrier>(*Base().XiCalendrier(), [](TypeCalendrier& C) { C.Libelle = u"Cal"; });
  ASSERT_NE(calendrier, 0u);
  std::vector<uint32_t> cours;
  for (const TypeParenteCours parente : {CoursSimple, CoursFils, CoursPere}) {
    TypeCours record{};
    record.Parente = parente;
    record.StatutCours = EnseignementNormal;
    record.DomaineCours = DomaineComplet;
    cours.push_back(LigneBrute(*Base().XiCours(), record));
    TypeRelationCoursRessource lien{};
    lien.NumeroCours = cours.back();
    lien.GenreRessource = TypeGenreRessource::Classe;
    lien.NumeroRessource = Classe;
    lien.DomaineRelation = DomaineComplet;
    ASSERT_NE(LigneBrute(*Base().XiRelationCoursRessource(), lien), 0u);
  }
  Service->ModifierCalendrier(Classe, calendrier);
  EXPECT_EQ(LireClasse(Classe).NumeroCalendrier, calendrier);
  EXPECT_EQ(Journal(), (V{"IServiceDisponibilite.SupprimerTableau([],0)",
                          "IServiceCours.ModifierCalendrier([" + N(cours[0]) + "," + N(cours[2]) + "]," +
                              N(calendrier) + ")"}));

  // A refusal of the availabilities undoes the class's change; a missing
  // calendar is refused before anything.
  D.EchouerAuAppel(3, [] { throw Exception(u"refusé"); });
  EXPECT_EQ(MessageDe([&] { Service->ModifierCalendrier(Classe, 0); }), u"refusé");
  EXPECT_EQ(LireClasse(Classe).NumeroCalendrier, calendrier);
  EXPECT_NE(MessageDe([&] { Service->ModifierCalendrier(Classe, 9999); }), u"(aucune exception)");
  EXPECT_EQ(D.NombreAppels(), 3);
}

// ---- Level

TEST_F(ClasseReglages, NiveauCourantNeChangeRienEtNouveauNiveauSuivi) {
  const uint32_t niveau = CreerLigne<TypeNiveau>(*Base().XiNiveau(), [](TypeNiveau& N) { N.Libelle = u"6"; });
  const uint32_t autre = CreerLigne<TypeNiveau>(*Base().XiNiveau(), [](TypeNiveau& N) { N.Libelle = u"5"; });
  ASSERT_NE(autre, 0u);
  Classe = CreerClasse(u"6B", true, niveau);
  const uint32_t eleve = CreerEleveDansClasse(u"Alice", Classe);
  const uint32_t orientation = CreerLigne<TypeOrientationEleve>(*Base().XiOrientationEleve(), [&](TypeOrientationEleve& O) {
    O.NumeroEleve = eleve;
    O.GenreOrientation = CO_DemandeFamilleT3;
  });
  ASSERT_NE(orientation, 0u);

  const std::string avant = B.EtatComplet();
  for (const bool groupes : {false, true}) {
    Service->ModifierNiveau(Classe, niveau, groupes);
    EXPECT_EQ(B.EtatComplet(), avant);
    EXPECT_EQ(Journal(), V{});
  }
  EXPECT_NE(MessageDe([&] { Service->ModifierNiveau(Classe, 9999, false); }), u"(aucune exception)");
  EXPECT_EQ(B.EtatComplet(), avant);

  // The pupils' orientation rows go; with the flag, the class's groups of
  // the former level follow it, the others keep theirs.
  std::vector<uint32_t> groupes;
  for (const uint32_t n : {niveau, autre}) {
    TypeGroupe groupe{};
    groupe.NumeroNiveau = n;
    groupe.NomQEL = groupe.NomVIRAMEL = u"G" + DepuisUtf8(N(n));
    groupes.push_back(LigneBrute(*Base().XiGroupe(), groupe));
    ASSERT_NE(groupes.back(), 0u);
    ASSERT_NE(CreerLigne<TypeRelationRessourceEleve>(*Base().XiRelationRessourceEleve(), [&](TypeRelationRessourceEleve& R) {
                R.NumeroEleve = eleve;
                R.GenreRessource = TypeGenreRessource::Groupe;
                R.NumeroRessource = groupes.back();
                R.DateDebut = Base().ParametresAnnee()->GetPremiereDate();
                R.DateFin = Base().ParametresAnnee()->GetDerniereDate();
              }),
              0u);
  }
  Service->ModifierNiveau(Classe, autre, true);
  EXPECT_EQ(LireClasse(Classe).NumeroNiveau, autre);
  EXPECT_EQ(Journal(), (V{"IServiceOrientationEleve.Supprimer(" + N(orientation) + ")",
                          "IServiceGroupe.ModifierNiveau(" + N(groupes[0]) + "," + N(autre) + ")"}));
}

// ---- Marking kind

// The predefined periods and, for each, a service of the class tied to it.
class GenreNotationClasse : public ClasseReglages {
 protected:
  void SetUp() override {
    ClasseReglages::SetUp();
    for (uint8_t genre = pnTrimestre1; genre <= pnAnnuelle; ++genre) {
      const uint32_t numero =
          B.CreerPeriodePredefinie(static_cast<TypeGenrePeriodeNotation>(genre), DepuisUtf8(cNoms[genre]));
      ASSERT_NE(numero, 0u);
      Periodes[cNoms[genre]] = numero;
      Noms[numero] = cNoms[genre];
    }
  }

  // A subject service of the class with its relation to each period.
  uint32_t CreerService() {
    TypeService service{};
    service.GenreService = GS_Matiere;
    service.NumeroClasse = Classe;
    // The key of a service holds its subject: one each.
    service.NumeroMatiere = ++FDerniereMatiere;
    const uint32_t numero = LigneBrute(*Base().XiService(), service);
    EXPECT_NE(numero, 0u);
    for (const auto& [nom, periode] : Periodes) {
      TypeRelationPeriodeNotationService relation{};
      relation.NumeroService = numero;
      relation.NumeroPeriodeNotation = periode;
      Relations[{numero, nom}] = LigneBrute(*Base().XiRelationPeriodeNotationService(), relation);
      EXPECT_NE((Relations[{numero, nom}]), 0u) << nom;
    }
    return numero;
  }

  // The pupil's rows as "service.period.bonus", sorted.
  std::vector<std::string> LignesEleve(uint32_t AEleve) {
    std::vector<std::string> lignes;
    const TypeListeCardinal numeros = Base().XiRelationEleveService()->NumerosRelationsDEleve(AEleve);
    for (int32_t i = 0; i < numeros.Count(); ++i) {
      const TypeRelationEleveService r = Lire(*Base().XiRelationEleveService(), numeros.Element(i));
      const TypeRelationPeriodeNotationService ps =
          Lire(*Base().XiRelationPeriodeNotationService(), r.NumeroRelationPeriodeNotationService);
      lignes.push_back(Service_(ps.NumeroService) + "." + Noms[ps.NumeroPeriodeNotation] + "." + N(r.Bonus));
    }
    std::sort(lignes.begin(), lignes.end());
    return lignes;
  }
  std::vector<std::string> AppreciationsEleve(uint32_t AEleve) {
    std::vector<std::string> lignes;
    TCardinalDynArray numeros;
    Base().XiAppreciation()->NumerosAppreciationsDEleve(AEleve, numeros);
    for (const uint32_t numero : numeros) {
      const TypeAppreciation a = Lire(*Base().XiAppreciation(), numero);
      lignes.push_back(Service_(a.NumeroService) + "." + Noms[a.NumeroPeriodeNotation] + "." + VersUtf8(a.Intitule));
    }
    std::sort(lignes.begin(), lignes.end());
    return lignes;
  }
  std::vector<std::string> OrientationsEleve(uint32_t AEleve) {
    std::vector<std::string> lignes;
    TCardinalDynArray numeros;
    Base().XiOrientationEleve()->NumerosOrientationsDEleve(AEleve, numeros);
    for (const uint32_t numero : numeros)
      lignes.push_back(N(Lire(*Base().XiOrientationEleve(), numero).GenreOrientation));
    std::sort(lignes.begin(), lignes.end());
    return lignes;
  }
  std::string Service_(uint32_t AService) {
    const auto position = std::find(Services.begin(), Services.end(), AService);
    return "s" + N(static_cast<uint32_t>(position - Services.begin()) + 1);
  }

  static constexpr const char* cNoms[] = {"T1", "T2", "T3", "S1", "S2", "A"};
  std::map<std::string, uint32_t> Periodes;
  std::map<uint32_t, std::string> Noms;
  std::map<std::pair<uint32_t, std::string>, uint32_t> Relations;
  std::vector<uint32_t> Services;
  uint32_t FDerniereMatiere = 1000;
};

TEST_F(GenreNotationClasse, LignesDesElevesRemappees) {
  struct Ligne {
    const char* Periode;
    TypeNote Bonus;
  };
  struct Appreciation {
    int Service;  // from 1
    const char* Periode;
    const char* Intitule;
  };
  struct Cas {
    const char* Nom;
    G Genre;
    std::vector<Ligne> Lignes;  // one service each, s1, s2...
    std::vector<Appreciation> Appreciations;
    std::vector<std::string> LignesAttendues;
    std::vector<std::string> AppreciationsAttendues;
    std::vector<std::string> OrientationsAttendues;
  };
  const std::string t2 = N(CO_DemandeFamilleT2), t3 = N(CO_DemandeFamilleT3), avis = N(CO_AvisConseil);
  const Cas cas[] = {
      {"semestres vers trimestres", G::Trimestrielle,
       {{"S1", 1}, {"S2", 2}, {"A", 3}, {"T1", 4}},
       {{1, "S1", "a"}, {1, "T1", "b"}, {2, "S2", "c"}, {3, "A", "d"}},
       {"s1.T1.1", "s2.T2.2", "s2.T3.2", "s3.T1.3", "s3.T2.3", "s3.T3.3", "s4.T1.4"},
       // The T1 appreciation in the way of the S1 one gives way.
       {"s1.T1.a", "s2.T2.c", "s3.T1.d"},
       {avis, t2, t3}},
      {"trimestres vers semestres", G::Semestrielle,
       {{"T1", 1}, {"T2", 2}, {"T3", 3}, {"A", 4}},
       {{1, "T1", "a"}, {2, "T2", "b"}, {3, "T3", "c"}, {4, "A", "d"}},
       {"s1.S1.1", "s2.S2.2", "s4.S1.4", "s4.S2.4"},
       {"s1.S1.a", "s2.S2.b", "s3.T3.c", "s4.S1.d"},
       {avis, t2, t3}},
      {"vers l'année", G::Annuelle,
       {{"T1", 1}, {"T2", 2}, {"T3", 3}, {"S1", 4}, {"S2", 5}},
       {{1, "T1", "a"}, {2, "T2", "b"}, {3, "T3", "c"}, {4, "S1", "d"}},
       {"s1.A.1", "s4.A.4"},
       {"s1.A.a", "s2.T2.b", "s3.T3.c", "s4.A.d"},
       {t3}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t eleve = CreerEleveDansClasse(DepuisUtf8(c.Nom), Classe);
    Services.clear();
    for (size_t i = 0; i < std::max(c.Lignes.size(), c.Appreciations.size()); ++i) Services.push_back(CreerService());
    for (size_t i = 0; i < c.Lignes.size(); ++i)
      ASSERT_NE(CreerLigne<TypeRelationEleveService>(*Base().XiRelationEleveService(), [&](TypeRelationEleveService& R) {
                  R.NumeroEleve = eleve;
                  R.NumeroRelationPeriodeNotationService = Relations[{Services[i], c.Lignes[i].Periode}];
                  R.Bonus = c.Lignes[i].Bonus;
                }),
                0u);
    for (const Appreciation& a : c.Appreciations)
      ASSERT_NE(CreerLigne<TypeAppreciation>(*Base().XiAppreciation(), [&](TypeAppreciation& A) {
                  A.NumeroEleve = eleve;
                  A.NumeroClasse = Classe;
                  A.NumeroService = Services[a.Service - 1];
                  A.NumeroPeriodeNotation = Periodes[a.Periode];
                  A.Rang = 1;
                  A.Intitule = DepuisUtf8(a.Intitule);
                }),
                0u);
    for (const TypeGenreOrientation genre : {CO_DemandeFamilleT2, CO_DemandeFamilleT3, CO_AvisConseil})
      ASSERT_NE(CreerLigne<TypeOrientationEleve>(*Base().XiOrientationEleve(), [&](TypeOrientationEleve& O) {
                  O.NumeroEleve = eleve;
                  O.GenreOrientation = genre;
                }),
                0u);

    Service->ModifierGenreNotation(Classe, c.Genre);
    EXPECT_EQ(LireClasse(Classe).GenreNotation, c.Genre);
    EXPECT_EQ(LignesEleve(eleve), c.LignesAttendues);
    EXPECT_EQ(AppreciationsEleve(eleve), c.AppreciationsAttendues);
    std::vector<std::string> orientations = c.OrientationsAttendues;
    std::sort(orientations.begin(), orientations.end());
    EXPECT_EQ(OrientationsEleve(eleve), orientations);

    // This case's pupil leaves the class for the next one.
    TDynArray<uint32_t> appartenances;
    Base().XiRelationRessourceEleve()->GetNumerosArticles(appartenances);
    for (const uint32_t numero : appartenances) Base().XiRelationRessourceEleve()->Supprimer(numero);
  }
}

TEST_F(GenreNotationClasse, EchecEnCoursDeRemappageNeLaisseRien) {
  const uint32_t eleve = CreerEleveDansClasse(u"Alice", Classe);
  for (const char* periode : {"S1", "S2", "A"}) {
    Services.push_back(CreerService());
    ASSERT_NE(CreerLigne<TypeRelationEleveService>(*Base().XiRelationEleveService(), [&](TypeRelationEleveService& R) {
                R.NumeroEleve = eleve;
                R.NumeroRelationPeriodeNotationService = Relations[{Services.back(), periode}];
                R.Bonus = 7;
              }),
              0u);
  }
  const std::string avant = B.EtatComplet();
  // The second row's T3 is added, then the third row's move is refused.
  D.EchouerAuAppel(4, [] { throw Exception(u"refusé"); });
  EXPECT_EQ(MessageDe([&] { Service->ModifierGenreNotation(Classe, G::Trimestrielle); }), u"refusé");
  EXPECT_EQ(JournalDe("IServiceRelationEleveService").size(), 4u);
  EXPECT_EQ(B.EtatComplet(), avant);
  EXPECT_EQ(LignesEleve(eleve), (V{"s1.S1.7", "s2.S2.7", "s3.A.7"}));
}

TEST_F(GenreNotationClasse, PeriodesDeLaClasseGroupesEtArrondis) {
  std::vector<uint32_t> liens;
  for (const uint32_t periode : {0u, Periodes["T1"], Periodes["S1"], Periodes["A"]}) {
    TypeRelationPeriodeNotationClasse lien{};
    lien.NumeroClasse = Classe;
    lien.NumeroPeriodeNotation = periode;
    liens.push_back(LigneBrute(*Base().XiRelationPeriodeNotationClasse(), lien));
  }
  Services.push_back(CreerService());
  TypeRelationPeriodeNotationService annee{};
  annee.NumeroService = Services[0];
  const uint32_t relationAnnee = LigneBrute(*Base().XiRelationPeriodeNotationService(), annee);
  const uint32_t groupe = LigneBrute(*Base().XiGroupe(), TypeGroupe{});
  const uint32_t eleve = CreerEleveDansClasse(u"Alice", Classe);
  ASSERT_NE(CreerLigne<TypeRelationRessourceEleve>(*Base().XiRelationRessourceEleve(), [&](TypeRelationRessourceEleve& R) {
              R.NumeroEleve = eleve;
              R.GenreRessource = TypeGenreRessource::Groupe;
              R.NumeroRessource = groupe;
              R.DateDebut = Base().ParametresAnnee()->GetPremiereDate();
              R.DateFin = Base().ParametresAnnee()->GetDerniereDate();
            }),
            0u);
  const std::string standard = N(Base().XiBulletin()->NumeroBulletinParDefaut());
  const auto bulletin = [&](uint32_t ALien) {
    return "IServiceRelationPeriodeNotationClasse.ModifierBulletin(" + N(ALien) + "," + standard + ")";
  };
  const auto arrondi = [&](uint32_t ALien) { return "IServiceRelationPeriodeNotationClasse.ModifierArrondi(" + N(ALien) + ",0)"; };

  Service->ModifierGenreNotation(Classe, G::Trimestrielle);
  EXPECT_EQ(Journal(), (V{"IServiceGroupe.ActualiserGenreNotation(" + N(groupe) + ")", bulletin(liens[2]), bulletin(liens[3])}));

  const size_t avant = Journal().size();
  Service->ModifierGenreNotation(Classe, G::Annuelle);
  EXPECT_EQ(V(D.Journal().begin() + static_cast<std::ptrdiff_t>(avant), D.Journal().end()),
            (V{"IServiceGroupe.ActualiserGenreNotation(" + N(groupe) + ")", bulletin(liens[1]), bulletin(liens[2]),
               arrondi(liens[0]), arrondi(liens[1]), arrondi(liens[2]), arrondi(liens[3]),
               "IServiceRelationPeriodeNotationService.ModifierArrondi(" + N(relationAnnee) + ",0)"}));
}

}  // namespace ServicesClasseReglagesTest
