// The deletion of teachers: the cascade's calls in their order over a
// teacher that every step finds rows for (the array calls with their
// options, the one-by-one calls per row, no call for a step without rows), a
// refusal at any call undoing everything, the default teacher refused before
// anything changes, the poles he coordinated handed to the default teacher,
// a progression he shared losing only his link while his own goes, the
// history kept under a historical teacher only when there is history, the
// absences and late arrivals he recorded kept without him, and the deletion
// of every teacher that reports the default teacher among its failures.
//
// The services of the cascade are recording doubles whose action does to
// the rows what the real service promises (so that the teacher's row can
// go); the built services whose effect the tests check (pupils' absences,
// late arrivals, yearly and evaluation history) are the real ones where the
// tests say so. The historical teachers' service is a double that creates
// the row.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ResultatOperationTableau.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_AbsenceEleve.h"
#include "services/interfaces/ServiceTrv_AbsenceRessource.h"
#include "services/interfaces/ServiceTrv_AppreciationGenerique.h"
#include "services/interfaces/ServiceTrv_BasesProfesseurs.h"
#include "services/interfaces/ServiceTrv_Classe.h"
#include "services/interfaces/ServiceTrv_Correspondance.h"
#include "services/interfaces/ServiceTrv_Disponibilite.h"
#include "services/interfaces/ServiceTrv_DisponibiliteRencontre.h"
#include "services/interfaces/ServiceTrv_DocumentJoint.h"
#include "services/interfaces/ServiceTrv_Dossier.h"
#include "services/interfaces/ServiceTrv_Evaluation.h"
#include "services/interfaces/ServiceTrv_EvaluationHistorique.h"
#include "services/interfaces/ServiceTrv_FamilleGenerique.h"
#include "services/interfaces/ServiceTrv_Historique.h"
#include "services/interfaces/ServiceTrv_IndisponibiliteParticipantConseil.h"
#include "services/interfaces/ServiceTrv_InfosDemandeRemplacement.h"
#include "services/interfaces/ServiceTrv_InternetEvenement.h"
#include "services/interfaces/ServiceTrv_InternetInfosDiverses.h"
#include "services/interfaces/ServiceTrv_InternetRelationActualitePublic.h"
#include "services/interfaces/ServiceTrv_InternetRelationEvenementPublic.h"
#include "services/interfaces/ServiceTrv_LettreEnvoyee.h"
#include "services/interfaces/ServiceTrv_ModeleTravailAFaire.h"
#include "services/interfaces/ServiceTrv_ModificationRessource.h"
#include "services/interfaces/ServiceTrv_Photos.h"
#include "services/interfaces/ServiceTrv_PoleDisciplinaire.h"
#include "services/interfaces/ServiceTrv_PrecisionDroit.h"
#include "services/interfaces/ServiceTrv_PrefsOptim.h"
#include "services/interfaces/ServiceTrv_PrioriteRessourceGroupeDeSalles.h"
#include "services/interfaces/ServiceTrv_Professeur.h"
#include "services/interfaces/ServiceTrv_ProfesseurHistorique.h"
#include "services/interfaces/ServiceTrv_ProfesseurPrevisionnel.h"
#include "services/interfaces/ServiceTrv_ProgrammationPunition.h"
#include "services/interfaces/ServiceTrv_Progression.h"
#include "services/interfaces/ServiceTrv_Publication.h"
#include "services/interfaces/ServiceTrv_Punition.h"
#include "services/interfaces/ServiceTrv_RelationAbsenceRessourceProf.h"
#include "services/interfaces/ServiceTrv_RelationEleveCompetence.h"
#include "services/interfaces/ServiceTrv_RelationEleveSousItem.h"
#include "services/interfaces/ServiceTrv_RelationFamille.h"
#include "services/interfaces/ServiceTrv_RelationPersonnelRessource.h"
#include "services/interfaces/ServiceTrv_RelationProfAHE.h"
#include "services/interfaces/ServiceTrv_RelationProfMatiere.h"
#include "services/interfaces/ServiceTrv_RelationProfMetaMatiere.h"
#include "services/interfaces/ServiceTrv_RelationProfNiveau.h"
#include "services/interfaces/ServiceTrv_RelationProfPoleDisciplinaire.h"
#include "services/interfaces/ServiceTrv_RelationProfesseurProfesseurGEP.h"
#include "services/interfaces/ServiceTrv_RelationProfsIncompatibles.h"
#include "services/interfaces/ServiceTrv_RelationProgressionProfesseur.h"
#include "services/interfaces/ServiceTrv_RelationRemplacantMatiere.h"
#include "services/interfaces/ServiceTrv_RelationSessionRencontreProfSalle.h"
#include "services/interfaces/ServiceTrv_RelationStageProfesseur.h"
#include "services/interfaces/ServiceTrv_Rencontre.h"
#include "services/interfaces/ServiceTrv_ReportPunition.h"
#include "services/interfaces/ServiceTrv_Retard.h"
#include "services/interfaces/ServiceTrv_SMSEnvoye.h"
#include "services/interfaces/ServiceTrv_Service.h"
#include "services/interfaces/ServiceTrv_Simulation.h"
#include "services/interfaces/ServiceTrv_StatsUtilisateurInternet.h"
#include "services/interfaces/ServiceTrv_Violation.h"
#include "services/interfaces/ServiceVlm_RelationCoursRessource.h"
#include "services/marks/ImplServiceTrv_EvaluationHistorique.h"
#include "services/marks/ImplServiceTrv_Historique.h"
#include "services/people/ImplServiceTrv_Professeur.h"
#include "services/school-life/ImplServiceTrv_AbsenceEleve.h"
#include "services/school-life/ImplServiceTrv_Retard.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/CascadesSuppressionEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_BasesProfesseurs.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_ContraintesProfesseur.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/timetable/TableTrv_Correspondance.h"
#include "tables/communication/TableTrv_InternetEvenement.h"
#include "tables/communication/TableTrv_InternetInfosDiverses.h"
#include "tables/communication/TableTrv_InternetRelationActualitePublic.h"
#include "tables/communication/TableTrv_InternetRelationEvenementPublic.h"
#include "tables/people/TableTrv_PrecisionDroit.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/communication/TableTrv_Publication.h"
#include "tables/people/TableTrv_RelationPersonnelRessource.h"
#include "tables/administrative-import/TableTrv_RelationProfesseurProfesseurGEP.h"
#include "tables/communication/TableTrv_StatsUtilisateurInternet.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/school-life/TableTrv_AbsenceRessource.h"
#include "tables/marks/TableTrv_AppreciationGenerique.h"
#include "tables/timetable/TableTrv_Disponibilite.h"
#include "tables/meetings/TableTrv_DisponibiliteRencontre.h"
#include "tables/lesson-book/TableTrv_DocumentJoint.h"
#include "tables/school-life/TableTrv_Dossier.h"
#include "tables/marks/TableTrv_Evaluation.h"
#include "tables/marks/TableTrv_EvaluationHistorique.h"
#include "tables/structure/TableTrv_FamilleGenerique.h"
#include "tables/marks/TableTrv_Historique.h"
#include "tables/meetings/TableTrv_IndisponibiliteParticipantConseil.h"
#include "tables/timetable/TableTrv_InfosDemandeRemplacement.h"
#include "tables/lesson-book/TableTrv_ModeleTravailAFaire.h"
#include "tables/timetable/TableTrv_ModificationRessource.h"
#include "tables/structure/TableTrv_PoleDisciplinaire.h"
#include "tables/timetable/TableTrv_PrefsOptim.h"
#include "tables/timetable/TableTrv_PrioriteRessourceGroupeDeSalles.h"
#include "tables/people/TableTrv_ProfesseurHistorique.h"
#include "tables/forecast/TableTrv_ProfesseurPrevisionnel.h"
#include "tables/school-life/TableTrv_ProgrammationPunition.h"
#include "tables/lesson-book/TableTrv_Progression.h"
#include "tables/school-life/TableTrv_Punition.h"
#include "tables/school-life/TableTrv_RelationAbsenceRessourceProf.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/marks/TableTrv_RelationEleveCompetence.h"
#include "tables/marks/TableTrv_RelationEleveSousItem.h"
#include "tables/timetable/TableTrv_RelationFamille.h"
#include "tables/people/TableTrv_RelationProfAHE.h"
#include "tables/people/TableTrv_RelationProfMatiere.h"
#include "tables/marks/TableTrv_RelationProfMetaMatiere.h"
#include "tables/people/TableTrv_RelationProfNiveau.h"
#include "tables/people/TableTrv_RelationProfPoleDisciplinaire.h"
#include "tables/timetable/TableTrv_RelationProfsIncompatibles.h"
#include "tables/lesson-book/TableTrv_RelationProgressionProfesseur.h"
#include "tables/people/TableTrv_RelationRemplacantMatiere.h"
#include "tables/meetings/TableTrv_RelationSessionRencontreProfSalle.h"
#include "tables/internships/TableTrv_RelationStageProfesseur.h"
#include "tables/meetings/TableTrv_Rencontre.h"
#include "tables/school-life/TableTrv_ReportPunition.h"
#include "tables/school-life/TableTrv_Retard.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/marks/TableTrv_Simulation.h"
#include "tables/timetable/TableTrv_Violation.h"

namespace ServicesProfesseurSuppressionTest {

using LignesEssai::Changer;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Partiel;

using V = std::vector<std::string>;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }
std::string L(std::initializer_list<uint32_t> ANumeros) { return DoublesServicesEssai::Liste(ANumeros); }

using CascadesSuppressionEssai::Brute;

// The base with the teachers' service and every service its deletion calls
// as a double whose action deletes the rows handed to a deletion, or does
// what the test gives for the method ("IServiceX.Methode").
class ProfesseursSuppression : public ::testing::Test {
 protected:
  using TAction = CascadesSuppressionEssai::TDoublesCascade::TAction;

  void SetUp() override {
    DeclarerServicesInterfaces();
    TBaseXiTrv& base = Base();
    C.Simuler({
        {&DescriptionServiceAbsenceRessource, base.XiAbsenceRessource()},
        {&DescriptionServiceClasse, base.XiClasse()},
        {&DescriptionServiceDisponibilite, base.XiDisponibilite()},
        {&DescriptionServiceIndisponibiliteParticipantConseil, base.XiIndisponibiliteParticipantConseil()},
        {&DescriptionServiceRelationFamille, base.XiRelationFamille()},
        {&DescriptionServiceProfesseurPrevisionnel, base.XiProfesseurPrevisionnel()},
        {&DescriptionServiceRelationCoursRessource, base.XiRelationCoursRessource()},
        {&DescriptionServiceRelationProfAHE, base.XiRelationProfAHE()},
        {&DescriptionServiceRelationProfNiveau, base.XiRelationProfNiveau()},
        {&DescriptionServiceRelationProfMatiere, base.XiRelationProfMatiere()},
        {&DescriptionServiceRelationProfsIncompatibles, base.XiRelationProfsIncompatibles()},
        {&DescriptionServiceRelationRemplacantMatiere, base.XiRelationRemplacantMatiere()},
        {&DescriptionServiceDisponibiliteRencontre, base.XiDisponibiliteRencontre()},
        {&DescriptionServiceRencontre, base.XiRencontre()},
        {&DescriptionServiceRelationSessionRencontreProfSalle, base.XiRelationSessionRencontreProfSalle()},
        {&DescriptionServiceViolation, base.XiViolation()},
        {&DescriptionServiceRelationProfesseurProfesseurGEP, base.XiRelationProfesseurProfesseurGEP()},
        {&DescriptionServiceRelationProfPoleDisciplinaire, base.XiRelationProfPoleDisciplinaire()},
        {&DescriptionServicePoleDisciplinaire, base.XiPoleDisciplinaire()},
        {&DescriptionServiceModificationRessource, base.XiModificationRessource()},
        {&DescriptionServicePublication, base.XiPublication()},
        {&DescriptionServiceDossier, base.XiDossier()},
        {&DescriptionServicePrioriteRessourceGroupeDeSalles, base.XiPrioriteRessourceGroupeDeSalles()},
        {&DescriptionServicePrefsOptim, base.XiPrefsOptim()},
        {&DescriptionServiceRelationAbsenceRessourceProf, base.XiRelationAbsenceRessourceProf()},
        {&DescriptionServiceRelationPersonnelRessource, base.XiRelationPersonnelRessource()},
        {&DescriptionServiceStatsUtilisateurInternet, base.XiStatsUtilisateurInternet()},
        {&DescriptionServiceService, base.XiService()},
        {&DescriptionServiceBasesProfesseurs, base.XiBasesProfesseurs()},
        {&DescriptionServiceCorrespondance, base.XiCorrespondance()},
        {&DescriptionServicePunition, base.XiPunition()},
        {&DescriptionServiceProgrammationPunition, base.XiProgrammationPunition()},
        {&DescriptionServiceReportPunition, base.XiReportPunition()},
        {&DescriptionServiceInternetRelationActualitePublic, base.XiInternetRelationActualitePublic()},
        {&DescriptionServiceInternetRelationEvenementPublic, base.XiInternetRelationEvenementPublic()},
        {&DescriptionServiceAbsenceEleve, base.XiAbsenceEleve()},
        {&DescriptionServiceDocumentJoint, base.XiDocumentJoint()},
        {&DescriptionServiceModeleTravailAFaire, base.XiModeleTravailAFaire()},
        {&DescriptionServiceProgression, base.XiProgression()},
        {&DescriptionServiceRelationProgressionProfesseur, base.XiRelationProgressionProfesseur()},
        {&DescriptionServiceRelationProfMetaMatiere, base.XiRelationProfMetaMatiere()},
        {&DescriptionServiceRelationStageProfesseur, base.XiRelationStageProfesseur()},
        {&DescriptionServiceRetard, base.XiRetard()},
        {&DescriptionServiceAppreciationGenerique, base.XiAppreciationGenerique()},
        {&DescriptionServiceFamilleGenerique, base.XiFamilleGenerique()},
        {&DescriptionServiceSimulation, base.XiSimulation()},
        {&DescriptionServicePhotos, nullptr},
        {&DescriptionServiceProfesseurHistorique, base.XiProfesseurHistorique()},
        {&DescriptionServiceHistorique, base.XiHistorique()},
        {&DescriptionServiceEvaluationHistorique, base.XiEvaluationHistorique()},
        {&DescriptionServiceLettreEnvoyee, nullptr},
        {&DescriptionServiceSMSEnvoye, nullptr},
        {&DescriptionServiceRelationEleveCompetence, base.XiRelationEleveCompetence()},
        {&DescriptionServiceRelationEleveSousItem, base.XiRelationEleveSousItem()},
        {&DescriptionServiceEvaluation, base.XiEvaluation()},
        {&DescriptionServiceInternetEvenement, base.XiInternetEvenement()},
        {&DescriptionServicePrecisionDroit, base.XiPrecisionDroit()},
        {&DescriptionServiceInfosDemandeRemplacement, base.XiInfosDemandeRemplacement()},
        {&DescriptionServiceInternetInfosDiverses, base.XiInternetInfosDiverses()},
    });
    Actions();
    CreerService<TServiceProfesseur>(B.Liste(), &B.Base(), B.NetBase());
    Service = ServicesInvocables::Service<IServiceProfesseur>(B.Liste());

    ParDefaut = Professeur(u"DEFAUT");
    Professeurs().SetNumeroProfesseurVide(ParDefaut);
    P = Professeur(u"MARTIN");
    Civilite = LignesEssai::CreerLigne<TypeCivilite>(*Base().XiCivilite(), [](TypeCivilite& C) { C.Nom = u"M."; });
    Changer<TypeProfesseur>(Professeurs(), P, [&](TypeProfesseur& R) {
      R.Prenom = u"Paul";
      R.NumeroCivilite = Civilite;
      R.NumeroCoordonnees = B.CreerCoordonnees(u"martin@ecole.fr");
      R.NumeroAuthentifiantCAS = B.CreerAuthentifiant(u"martin.cas");
    });
    Lui = Lire(Professeurs(), P);
    Q = Professeur(u"DURAND");
  }
  void TearDown() override { Service.reset(); }

  // What the real services do to the rows, for the changes the deletion
  // asks of them.
  void Actions() {
    TBaseXiTrv& base = Base();
    C.ActionsCommunes(base);
    Agir("IServiceClasse.ModifierProfPrincipal2Tableau", [&base](void* const* A) {
      for (const uint32_t c : OuvertService<uint32_t>(A, 1))
        Changer<TypeClasse>(*base.XiClasse(), c,
                            [&](TypeClasse& R) { R.NumeroProfPrincipal2 = ArgumentService<uint32_t>(A, 2); });
    });
    Agir("IServiceClasse.ModifierProfPrincipalTableau", [&base](void* const* A) {
      for (const uint32_t c : OuvertService<uint32_t>(A, 1))
        Changer<TypeClasse>(*base.XiClasse(), c,
                            [&](TypeClasse& R) { R.NumeroProfPrincipal = ArgumentService<uint32_t>(A, 2); });
    });
    Agir("IServiceProfesseurPrevisionnel.ModifierProfSouhaiteTableau", [&base](void* const* A) {
      for (const uint32_t e : OuvertService<uint32_t>(A, 1))
        Changer<TypeProfesseurPrevisionnel>(*base.XiProfesseurPrevisionnel(), e, [&](TypeProfesseurPrevisionnel& R) {
          R.NumeroProfSouhaite = ArgumentService<uint32_t>(A, 2);
        });
    });
    Agir("IServiceProfesseurPrevisionnel.ModifierProfProposeTableau", [&base](void* const* A) {
      for (const uint32_t e : OuvertService<uint32_t>(A, 1))
        Changer<TypeProfesseurPrevisionnel>(*base.XiProfesseurPrevisionnel(), e, [&](TypeProfesseurPrevisionnel& R) {
          R.NumeroProfPropose = ArgumentService<uint32_t>(A, 2);
        });
    });
    Agir("IServicePoleDisciplinaire.ModifierCoordinateurTableau", [&base](void* const* A) {
      for (const uint32_t p : OuvertService<uint32_t>(A, 1))
        Changer<TypePoleDisciplinaire>(*base.XiPoleDisciplinaire(), p, [&](TypePoleDisciplinaire& R) {
          R.NumeroCoordinateur = ArgumentService<uint32_t>(A, 2);
        });
    });
    Agir("IServiceDossier.ModifierProfesseur", [&base](void* const* A) {
      Changer<TypeDossier>(*base.XiDossier(), ArgumentService<uint32_t>(A, 0),
                           [&](TypeDossier& R) { R.NumeroProfesseur = ArgumentService<uint32_t>(A, 1); });
    });
    Agir("IServiceAbsenceEleve.Modifier", [&base](void* const* A) {
      ASSERT_TRUE(
          base.XiAbsenceEleve()->Modifier(ArgumentService<uint32_t>(A, 0), ArgumentService<TypeAbsenceEleve>(A, 1)));
    });
    Agir("IServiceRetard.Modifier", [&base](void* const* A) {
      ASSERT_TRUE(base.XiRetard()->Modifier(ArgumentService<uint32_t>(A, 0), ArgumentService<TypeRetard>(A, 1)));
    });
    // A progression goes with its teachers' links.
    Agir("IServiceProgression.SupprimerTableau", [&base](void* const* A) {
      TXiRelationProgressionProfesseur& liens = *base.XiRelationProgressionProfesseur();
      for (const uint32_t g : OuvertService<uint32_t>(A, 1)) {
        for (const uint32_t r : liens.NumerosRelationsDeProgression(g)) ASSERT_TRUE(liens.Supprimer(r));
        ASSERT_TRUE(base.XiProgression()->Supprimer(g));
      }
    });
    Agir("IServiceProfesseurHistorique.Creer", [&base](void* const* A) {
      ArgumentService<uint32_t>(A, 3) = LignesEssai::CreerLigne<TypeProfesseurHistorique>(
          *base.XiProfesseurHistorique(), [&](TypeProfesseurHistorique& R) {
            R.Nom = ArgumentService<Chaine>(A, 0);
            R.Prenom = ArgumentService<Chaine>(A, 1);
            R.NumeroCivilite = ArgumentService<uint32_t>(A, 2);
          });
    });
    Agir("IServiceHistorique.ModifierNumeroProfesseur", [&base](void* const* A) {
      Changer<TypeHistorique>(*base.XiHistorique(), ArgumentService<uint32_t>(A, 0), [&](TypeHistorique& R) {
        R.GenreProfesseurHistorique = ArgumentService<TypeGenreProfesseurHistorique>(A, 1);
        R.NumeroProfesseur = ArgumentService<uint32_t>(A, 2);
      });
    });
    Agir("IServiceEvaluationHistorique.ModifierSurModele", [&base](void* const* A) {
      ASSERT_TRUE(base.XiEvaluationHistorique()->Modifier(ArgumentService<uint32_t>(A, 0),
                                                          ArgumentService<TypeEvaluationHistorique>(A, 1)));
    });
  }

  void Agir(const std::string& AMethode, TAction AAction) { C.Agir(AMethode, std::move(AAction)); }

  // A teacher with his constraints and his own, ENT and grade-book
  // credentials; the teachers share the first one's profile, status and
  // preferred subject.
  uint32_t Professeur(const Chaine& ANom) {
    if (FPremier == 0) return FPremier = B.CreerProfesseur(ANom);
    TypeProfesseur professeur = Lire(Professeurs(), FPremier);
    professeur.Nom = ANom;
    professeur.NumeroAuthentifiant = B.CreerAuthentifiant(ANom + u".prof");
    professeur.NumeroAuthentifiantENT = B.CreerAuthentifiant(ANom + u".ent");
    professeur.NumeroAuthentifiantTessarin = B.CreerAuthentifiant(ANom + u".carnet");
    professeur.NumeroContraintes =
        LignesEssai::CreerLigne<TypeContraintesProfesseur>(*Base().XiContraintesProfesseur(), [](auto&) {});
    return Professeurs().Creer(professeur);
  }

  // The real services of the pupils' absences, the late arrivals and the
  // yearly and evaluation history in place of their doubles.
  void ServicesReels() {
    CreerService<TServiceAbsenceEleve>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRetard>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceHistorique>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceEvaluationHistorique>(B.Liste(), &B.Base(), B.NetBase());
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiProfesseur& Professeurs() const { return *Base().XiProfesseur(); }
  uint32_t HistoriqueUnique() const {
    EXPECT_EQ(Base().XiProfesseurHistorique()->NbArticles(), 1);
    const TDynArray<uint32_t> numeros = NumerosArticles(*Base().XiProfesseurHistorique());
    return numeros.Length() == 1 ? numeros[0] : 0;
  }
  // The calls journaled since rank ADebut.
  V JournalDepuis(size_t ADebut) const {
    return V(D.Journal().begin() + static_cast<std::ptrdiff_t>(ADebut), D.Journal().end());
  }

  // The teacher's own rows are gone, the other teacher's stay.
  void VerifierParti() const {
    VerifierSesLignesParties();
    const TypeProfesseur autre = Lire(Professeurs(), Q);
    EXPECT_TRUE(Base().XiContraintesProfesseur()->ArticleExiste(autre.NumeroContraintes));
    EXPECT_TRUE(Base().XiAuthentifiant()->ArticleExiste(autre.NumeroAuthentifiant));
  }
  void VerifierSesLignesParties() const {
    EXPECT_FALSE(Professeurs().ArticleExiste(P));
    EXPECT_FALSE(Base().XiContraintesProfesseur()->ArticleExiste(Lui.NumeroContraintes));
    EXPECT_FALSE(Base().XiCoordonnees()->ArticleExiste(Lui.NumeroCoordonnees));
    for (const uint32_t a : {Lui.NumeroAuthentifiant, Lui.NumeroAuthentifiantCAS, Lui.NumeroAuthentifiantENT,
                             Lui.NumeroAuthentifiantTessarin})
      EXPECT_FALSE(Base().XiAuthentifiant()->ArticleExiste(a)) << a;
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  CascadesSuppressionEssai::TDoublesCascade C{D};
  IPtr<IServiceProfesseur> Service;
  uint32_t ParDefaut = 0, P = 0, Q = 0, Civilite = 0;
  TypeProfesseur Lui{};

 private:
  uint32_t FPremier = 0;
};

// ---- the cascade in its order

// A teacher named by a row of every table the deletion visits.
class CascadeProfesseur : public ProfesseursSuppression {
 protected:
  void SetUp() override {
    ProfesseursSuppression::SetUp();
    TBaseXiTrv& b = Base();
    const uint32_t p = P;
    AbsenceRessource = Brute<TypeAbsenceRessource>(*b.XiAbsenceRessource(), [&](auto& R) {
      R.GenreRessource = TypeGenreRessource::Professeur;
      R.NumeroRessource = p;
    });
    ClassePrincipal = Brute<TypeClasse>(*b.XiClasse(), [&](auto& R) {
      R.Nom = u"3A";
      R.NumeroProfPrincipal = p;
    });
    ClassePrincipal2 = Brute<TypeClasse>(*b.XiClasse(), [&](auto& R) {
      R.Nom = u"3B";
      R.NumeroProfPrincipal2 = p;
    });
    Disponibilite = Brute<TypeDisponibilite>(*b.XiDisponibilite(), [&](auto& R) {
      R.GenreArticle = GA_Professeur;
      R.NumeroArticle = p;
    });
    Indisponibilite =
        Brute<TypeIndisponibiliteParticipantConseil>(*b.XiIndisponibiliteParticipantConseil(), [&](auto& R) {
          R.GenreParticipant = PC_Professeur;
          R.NumeroParticipant = p;
        });
    Famille = Brute<TypeRelationFamille>(*b.XiRelationFamille(), [&](auto& R) {
      R.GenreFamilleElement = FAM_Professeur;
      R.NumeroElement = p;
    });
    Souhaite =
        Brute<TypeProfesseurPrevisionnel>(*b.XiProfesseurPrevisionnel(), [&](auto& R) { R.NumeroProfSouhaite = p; });
    Propose =
        Brute<TypeProfesseurPrevisionnel>(*b.XiProfesseurPrevisionnel(), [&](auto& R) { R.NumeroProfPropose = p; });
    CoursRessource = Brute<TypeRelationCoursRessource>(*b.XiRelationCoursRessource(), [&](auto& R) {
      R.GenreRessource = TypeGenreRessource::Professeur;
      R.NumeroRessource = p;
    });
    AHE = Brute<TypeRelationProfAHE>(*b.XiRelationProfAHE(), [&](auto& R) { R.NumeroProfesseur = p; });
    Niveau = Brute<TypeRelationProfNiveau>(*b.XiRelationProfNiveau(), [&](auto& R) { R.NumeroProf = p; });
    Matiere = Brute<TypeRelationProfMatiere>(*b.XiRelationProfMatiere(), [&](auto& R) { R.NumeroProf = p; });
    const auto incompatibles = [&](uint32_t AProf1, uint32_t AProf2) {
      return Brute<TypeRelationProfsIncompatibles>(*b.XiRelationProfsIncompatibles(), [&](auto& R) {
        R.NumeroProf1 = AProf1;
        R.NumeroProf2 = AProf2;
      });
    };
    AvecAutre = incompatibles(p, Q);
    AvecLuiMeme = incompatibles(p, p);
    AutreAvecLui = incompatibles(Q, p);
    Remplacant = Brute<TypeRelationRemplacantMatiere>(*b.XiRelationRemplacantMatiere(),
                                                      [&](auto& R) { R.NumeroRemplacant = p; });
    DispoRencontre = Brute<TypeDisponibiliteRencontre>(*b.XiDisponibiliteRencontre(), [&](auto& R) {
      R.GenreElement = GR_Professeur;
      R.NumeroElement = p;
    });
    Rencontre = Brute<TypeRencontre>(*b.XiRencontre(), [&](auto& R) { R.NumeroProfesseur = p; });
    SalleRencontre = Brute<TypeRelationSessionRencontreProfSalle>(*b.XiRelationSessionRencontreProfSalle(),
                                                                  [&](auto& R) { R.NumeroProfesseur = p; });
    Violation = Brute<TypeViolation>(*b.XiViolation(), [&](auto& R) {
      R.FIdentite.FGenreRessource = TypeGenreRessource::Professeur;
      R.FIdentite.FNumeroRessource = p;
    });
    GEP = Brute<TypeRelationProfesseurProfesseurGEP>(*b.XiRelationProfesseurProfesseurGEP(),
                                                     [&](auto& R) { R.NumeroProfesseur = p; });
    const uint32_t poleMembre =
        Brute<TypePoleDisciplinaire>(*b.XiPoleDisciplinaire(), [](auto& R) { R.Libelle = u"Sciences"; });
    Membre = Brute<TypeRelationProfPoleDisciplinaire>(*b.XiRelationProfPoleDisciplinaire(), [&](auto& R) {
      R.NumeroProf = p;
      R.NumeroPole = poleMembre;
    });
    Pole = Brute<TypePoleDisciplinaire>(*b.XiPoleDisciplinaire(), [&](auto& R) {
      R.Libelle = u"Lettres";
      R.NumeroCoordinateur = p;
    });
    Modification = Brute<TypeModificationRessource>(*b.XiModificationRessource(), [&](auto& R) {
      R.GenreRessourceEx = ProfesseurEx;
      R.NumeroRessource = p;
    });
    Publication = Brute<TypePublication>(*b.XiPublication(), [&](auto& R) {
      R.GenreRessourceEx = ProfesseurEx;
      R.NumeroRessource = p;
    });
    Dossier = Brute<TypeDossier>(*b.XiDossier(), [&](auto& R) { R.NumeroProfesseur = p; });
    Priorite = Brute<TypePrioriteRessourceGroupeDeSalles>(*b.XiPrioriteRessourceGroupeDeSalles(), [&](auto& R) {
      R.GenreRessource = TypeGenreRessource::Professeur;
      R.NumeroRessource = p;
    });
    Prefs = Brute<TypePrefsOptim>(*b.XiPrefsOptim(), [&](auto& R) {
      R.GenreRessource = TypeGenreRessource::Professeur;
      R.NumeroRessource = p;
    });
    AbsenceProf = Brute<TypeRelationAbsenceRessourceProf>(*b.XiRelationAbsenceRessourceProf(),
                                                          [&](auto& R) { R.NumeroProf = p; });
    Personnel = Brute<TypeRelationPersonnelRessource>(*b.XiRelationPersonnelRessource(), [&](auto& R) {
      R.GenreRessource = TypeGenreRessource::Professeur;
      R.NumeroRessource = p;
    });
    const auto stats = [&](TypeGenreEspace AEspace) {
      return Brute<TypeStatsUtilisateurInternet>(*b.XiStatsUtilisateurInternet(), [&](auto& R) {
        R.Espace = AEspace;
        R.NumeroUtilisateur = p;
      });
    };
    StatsEspace = stats(Espace_Professeur);
    StatsMobile = stats(Mobile_Professeur);
    ServiceNotation = Brute<TypeService>(*b.XiService(), [&](auto& R) { R.NumeroProfesseur = p; });
    BaseProf = Brute<TypeBasesProfesseurs>(*b.XiBasesProfesseurs(), [&](auto& R) { R.NumeroProfesseur = p; });
    Correspondance = Brute<TypeCorrespondance>(*b.XiCorrespondance(), [&](auto& R) {
      R.Genre = ProfQeL;
      R.IdentVLM = Lui.Ident;
    });
    Punition = Brute<TypePunition>(*b.XiPunition(), [&](auto& R) { R.NumeroProfesseurDemandeur = p; });
    Programmation = Brute<TypeProgrammationPunition>(*b.XiProgrammationPunition(),
                                                     [&](auto& R) { R.NumeroProfesseurSurveillant = p; });
    Report = Brute<TypeReportPunition>(*b.XiReportPunition(), [&](auto& R) { R.NumeroProfesseurSurveillant = p; });
    Actualite = Brute<TypeInternetRelationActualitePublic>(*b.XiInternetRelationActualitePublic(), [&](auto& R) {
      R.GenrePublic = InternetPublic_Professeur;
      R.NumeroPublic = p;
    });
    Evenement = Brute<TypeInternetRelationEvenementPublic>(*b.XiInternetRelationEvenementPublic(), [&](auto& R) {
      R.GenrePublic = InternetPublic_Professeur;
      R.NumeroPublic = p;
    });
    AbsenceEleve = Brute<TypeAbsenceEleve>(*b.XiAbsenceEleve(), [&](auto& R) { R.NumeroProfesseur = p; });
    Document = Brute<TypeDocumentJoint>(*b.XiDocumentJoint(), [&](auto& R) { R.NumeroProfesseur = p; });
    Modele = Brute<TypeModeleTravailAFaire>(*b.XiModeleTravailAFaire(), [&](auto& R) { R.NumeroProfesseur = p; });
    const auto lien = [&](uint32_t AProgression, uint32_t AProfesseur) {
      return Brute<TypeRelationProgressionProfesseur>(*b.XiRelationProgressionProfesseur(), [&](auto& R) {
        R.NumeroProgression = AProgression;
        R.NumeroProfesseur = AProfesseur;
      });
    };
    ProgressionPropre = Brute<TypeProgression>(*b.XiProgression(), [](auto& R) { R.Titre = u"Sienne"; });
    ProgressionPartagee = Brute<TypeProgression>(*b.XiProgression(), [](auto& R) { R.Titre = u"Partagée"; });
    lien(ProgressionPropre, p);
    LienPartage = lien(ProgressionPartagee, p);
    LienAutre = lien(ProgressionPartagee, Q);
    MetaMatiere =
        Brute<TypeRelationProfMetaMatiere>(*b.XiRelationProfMetaMatiere(), [&](auto& R) { R.NumeroProfesseur = p; });
    Stage =
        Brute<TypeRelationStageProfesseur>(*b.XiRelationStageProfesseur(), [&](auto& R) { R.NumeroProfesseur = p; });
    Retard = Brute<TypeRetard>(*b.XiRetard(), [&](auto& R) { R.NumeroProfesseur = p; });
    Appreciation =
        Brute<TypeAppreciationGenerique>(*b.XiAppreciationGenerique(), [&](auto& R) { R.NumeroProfesseur = p; });
    FamilleGenerique = Brute<TypeFamilleGenerique>(*b.XiFamilleGenerique(), [&](auto& R) { R.NumeroProfesseur = p; });
    Simulation = Brute<TypeSimulation>(*b.XiSimulation(), [&](auto& R) { R.NumeroProfesseur = p; });
    Historique = Brute<TypeHistorique>(*b.XiHistorique(), [&](auto& R) {
      R.Annee = 2020;
      R.GenreProfesseurHistorique = PH_Professeur;
      R.NumeroProfesseur = p;
    });
    EvaluationHistorique = Brute<TypeEvaluationHistorique>(*b.XiEvaluationHistorique(), [&](auto& R) {
      R.GenreIndividu = tGI_Professeur;
      R.NumeroIndividu = p;
    });
    Competence = Brute<TypeRelationEleveCompetence>(*b.XiRelationEleveCompetence(), [&](auto& R) {
      R.GenreIndividu = tGI_Professeur;
      R.NumeroIndividu = p;
    });
    SousItem = Brute<TypeRelationEleveSousItem>(*b.XiRelationEleveSousItem(), [&](auto& R) {
      R.GenreIndividu = tGI_Professeur;
      R.NumeroIndividu = p;
    });
    Evaluation = Brute<TypeEvaluation>(*b.XiEvaluation(), [&](auto& R) {
      R.GenreIndividu = tGI_Professeur;
      R.NumeroIndividu = p;
    });
    EvenementWeb = Brute<TypeInternetEvenement>(*b.XiInternetEvenement(), [&](auto& R) {
      R.GenreIndividu = tGI_Professeur;
      R.NumeroIndividu = p;
    });
    Precision = Brute<TypePrecisionDroit>(*b.XiPrecisionDroit(), [&](auto& R) {
      R.Pour.Genre = GPDP_Professeur;
      R.Pour.NumeroPour = p;
    });
    Demande =
        Brute<TypeInfosDemandeRemplacement>(*b.XiInfosDemandeRemplacement(), [&](auto& R) { R.NumeroProfesseur = p; });
    InfosDiverses = Brute<TypeInternetInfosDiverses>(*b.XiInternetInfosDiverses(), [&](auto& R) {
      R.GenreIndividu = tGI_Professeur;
      R.NumeroIndividu = p;
    });
  }

  // The calls of the deletion of P, in their order; H: the historical
  // teacher it makes.
  V Cascade(uint32_t AHistorique) const {
    const std::string p = N(P);
    TypeAbsenceEleve absence = Lire(*Base().XiAbsenceEleve(), AbsenceEleve);
    absence.NumeroProfesseur = 0;
    TypeRetard retard = Lire(*Base().XiRetard(), Retard);
    retard.NumeroProfesseur = 0;
    TypeEvaluationHistorique evaluation = Lire(*Base().XiEvaluationHistorique(), EvaluationHistorique);
    evaluation.GenreIndividu = tGI_ProfesseurHistorique;
    evaluation.NumeroIndividu = AHistorique;
    return V{
        "IServiceAbsenceRessource.SupprimerTableau(" + L({AbsenceRessource}) + ",0)",
        "IServiceClasse.ModifierProfPrincipal2Tableau(" + L({ClassePrincipal2}) + ",0,0)",
        "IServiceClasse.ModifierProfPrincipalTableau(" + L({ClassePrincipal}) + ",0,0)",
        "IServiceDisponibilite.SupprimerTableau(" + L({Disponibilite}) + ",0)",
        "IServiceIndisponibiliteParticipantConseil.SupprimerTableau(" + L({Indisponibilite}) + ",0)",
        "IServiceRelationFamille.SupprimerTableau(" + L({Famille}) + ",0)",
        "IServiceProfesseurPrevisionnel.ModifierProfSouhaiteTableau(" + L({Souhaite}) + ",0,0)",
        "IServiceProfesseurPrevisionnel.ModifierProfProposeTableau(" + L({Propose}) + ",0,0)",
        "IServiceRelationCoursRessource.SupprimerTableau(" + L({CoursRessource}) + ",1)",
        "IServiceRelationProfAHE.SupprimerTableau(" + L({AHE}) + ",0)",
        "IServiceRelationProfNiveau.SupprimerTableau(" + L({Niveau}) + ",0)",
        "IServiceRelationProfMatiere.SupprimerTableau(" + L({Matiere}) + ",0)",
        // His pair with himself once, though he is both its teachers.
        "IServiceRelationProfsIncompatibles.SupprimerTableau(" + L({AvecLuiMeme, AvecAutre, AutreAvecLui}) + ",0)",
        "IServiceRelationRemplacantMatiere.SupprimerTableau(" + L({Remplacant}) + ",0)",
        "IServiceDisponibiliteRencontre.SupprimerTableau(" + L({DispoRencontre}) + ",0)",
        "IServiceRencontre.SupprimerTableau(" + L({Rencontre}) + ",0)",
        "IServiceRelationSessionRencontreProfSalle.SupprimerTableau(" + L({SalleRencontre}) + ",0)",
        "IServiceViolation.Supprimer(" + N(Violation) + ")",
        "IServiceRelationProfesseurProfesseurGEP.SupprimerTableau(" + L({GEP}) + ",0)",
        "IServiceRelationProfPoleDisciplinaire.SupprimerTableau(" + L({Membre}) + ",0)",
        "IServicePoleDisciplinaire.ModifierCoordinateurTableau(" + L({Pole}) + "," + N(ParDefaut) + ",0)",
        "IServiceModificationRessource.SupprimerTableau(" + L({Modification}) + ",0)",
        "IServicePublication.SupprimerTableau(" + L({Publication}) + ",0)",
        "IServiceDossier.ModifierProfesseur(" + N(Dossier) + ",0)",
        "IServicePrioriteRessourceGroupeDeSalles.SupprimerTableau(" + L({Priorite}) + ",0)",
        "IServicePrefsOptim.SupprimerTableau(" + L({Prefs}) + ",0)",
        "IServiceRelationAbsenceRessourceProf.SupprimerTableau(" + L({AbsenceProf}) + ",0)",
        "IServiceRelationPersonnelRessource.SupprimerTableau(" + L({Personnel}) + ",0)",
        "IServiceStatsUtilisateurInternet.Supprimer(" + N(StatsEspace) + ")",
        "IServiceStatsUtilisateurInternet.Supprimer(" + N(StatsMobile) + ")",
        "IServiceService.SupprimerTableau(" + L({ServiceNotation}) + ",1)",
        "IServiceBasesProfesseurs.SupprimerTableauInfosBaseProf(" + L({BaseProf}) + ",0)",
        "IServiceCorrespondance.SupprimerTableau(" + L({Correspondance}) + ",0)",
        "IServicePunition.ModifierDemandeurs(" + N(Punition) + ",0,0)",
        "IServiceProgrammationPunition.ModifierSurveillantsTableau(" + L({Programmation}) + ",0,0,1)",
        "IServiceReportPunition.ModifierSurveillantsTableau(" + L({Report}) + ",0,0,1)",
        "IServiceInternetRelationActualitePublic.SupprimerTableau(" + L({Actualite}) + ",0)",
        "IServiceInternetRelationEvenementPublic.SupprimerTableau(" + L({Evenement}) + ",0)",
        "IServiceAbsenceEleve.Modifier(" + N(AbsenceEleve) + "," +
            TDoublesServices::Valeur(&absence, &TypeInfo_TypeAbsenceEleve) + ")",
        "IServiceDocumentJoint.SupprimerTableau(" + L({Document}) + ",1,1,0)",
        "IServiceModeleTravailAFaire.SupprimerTableau(" + L({Modele}) + ",0)",
        "IServiceProgression.SupprimerTableau(" + L({ProgressionPropre}) + ",1,0)",
        "IServiceRelationProgressionProfesseur.SupprimerTableau(" + L({LienPartage}) + ",0)",
        "IServiceRelationProfMetaMatiere.SupprimerTableau(" + L({MetaMatiere}) + ",1)",
        "IServiceRelationStageProfesseur.SupprimerTableau(" + L({Stage}) + ",0)",
        "IServiceRetard.Modifier(" + N(Retard) + "," + TDoublesServices::Valeur(&retard, &TypeInfo_TypeRetard) + ")",
        "IServiceAppreciationGenerique.SupprimerTableau(" + L({Appreciation}) + ",0)",
        "IServiceFamilleGenerique.Supprimer(" + N(FamilleGenerique) + ")",
        "IServiceSimulation.SupprimerTableau(" + L({Simulation}) + ",0)",
        "IServicePhotos.SupprimerPhoto(" + N(PHOTO_Professeur) + "," + p + ")",
        "IServiceProfesseurHistorique.Creer(\"MARTIN\",\"Paul\"," + N(Civilite) + ")",
        "IServiceHistorique.ModifierNumeroProfesseur(" + N(Historique) + "," + N(PH_ProfesseurHistorique) + "," +
            N(AHistorique) + ")",
        "IServiceEvaluationHistorique.ModifierSurModele(" + N(EvaluationHistorique) + "," +
            TDoublesServices::Valeur(&evaluation, &TypeInfo_TypeEvaluationHistorique) + ")",
        "IServiceLettreEnvoyee.GererSuppressionCibleOuDestinataire(" + N(GIM_Professeur) + "," + p + ")",
        "IServiceSMSEnvoye.GererSuppressionCibleOuDestinataire(" + N(GIM_Professeur) + "," + p + ")",
        "IServiceRelationEleveCompetence.ModifierIndividuTableau(" + L({Competence}) + "," + N(tGI_Administratif) +
            ",0,1)",
        "IServiceRelationEleveSousItem.ModifierIndividuTableau(" + L({SousItem}) + "," + N(tGI_Administratif) + ",0,1)",
        "IServiceEvaluation.SupprimerTableau(" + L({Evaluation}) + ",1)",
        "IServiceInternetEvenement.ModifierIndividu(" + N(EvenementWeb) + "," + N(tGI_Administratif) + ",0)",
        "IServicePrecisionDroit.SupprimerTableau(" + L({Precision}) + ",0)",
        "IServiceInfosDemandeRemplacement.SupprimerTableau(" + L({Demande}) + ",1)",
        "IServiceInternetInfosDiverses.ModifierNumeroIndividu(" + N(InfosDiverses) + "," + N(tGI_Administratif) + ",0)",
    };
  }

  uint32_t AbsenceRessource = 0, ClassePrincipal = 0, ClassePrincipal2 = 0, Disponibilite = 0, Indisponibilite = 0,
           Famille = 0, Souhaite = 0, Propose = 0, CoursRessource = 0, AHE = 0, Niveau = 0, Matiere = 0, AvecAutre = 0,
           AvecLuiMeme = 0, AutreAvecLui = 0, Remplacant = 0, DispoRencontre = 0, Rencontre = 0, SalleRencontre = 0,
           Violation = 0, GEP = 0, Membre = 0, Pole = 0, Modification = 0, Publication = 0, Dossier = 0, Priorite = 0,
           Prefs = 0, AbsenceProf = 0, Personnel = 0, StatsEspace = 0, StatsMobile = 0, ServiceNotation = 0,
           BaseProf = 0, Correspondance = 0, Punition = 0, Programmation = 0, Report = 0, Actualite = 0, Evenement = 0,
           AbsenceEleve = 0, Document = 0, Modele = 0, ProgressionPropre = 0, ProgressionPartagee = 0, LienPartage = 0,
           LienAutre = 0, MetaMatiere = 0, Stage = 0, Retard = 0, Appreciation = 0, FamilleGenerique = 0,
           Simulation = 0, Historique = 0, EvaluationHistorique = 0, Competence = 0, SousItem = 0, Evaluation = 0,
           EvenementWeb = 0, Precision = 0, Demande = 0, InfosDiverses = 0;
};

TEST_F(CascadeProfesseur, AppelsDansLOrdreDesEtapes) {
  Service->Supprimer(P);

  const uint32_t historique = HistoriqueUnique();
  ASSERT_NE(historique, 0u);
  const V journal = D.Journal();
  const V attendu = Cascade(historique);
  CascadesSuppressionEssai::VerifierJournal(journal, attendu);
  VerifierParti();
  const TypeProfesseurHistorique lui = Lire(*Base().XiProfesseurHistorique(), historique);
  EXPECT_EQ(lui.Nom, u"MARTIN");
  EXPECT_EQ(lui.Prenom, u"Paul");
  EXPECT_EQ(lui.NumeroCivilite, Civilite);
  // The shared progression keeps its other teacher.
  EXPECT_TRUE(Base().XiProgression()->ArticleExiste(ProgressionPartagee));
  EXPECT_TRUE(Base().XiRelationProgressionProfesseur()->ArticleExiste(LienAutre));
  EXPECT_FALSE(Base().XiProgression()->ArticleExiste(ProgressionPropre));
  EXPECT_THROW(Service->Supprimer(P), EExceptionArticleInexistant);
}

// Each call of the cascade refused in turn: the refusal reaches the caller
// and every table is as before, until the deletion makes fewer calls than
// the rank refused and goes through.
TEST_F(CascadeProfesseur, UnRefusAChaqueAppelAnnuleTout) {
  const size_t appels = Cascade(0).size();
  size_t k = 0;
  CascadesSuppressionEssai::RefuserChaqueAppel(D, B, [&] { Service->Supprimer(P); }, k);
  if (HasFatalFailure()) return;
  EXPECT_EQ(k, appels + 1);
  VerifierParti();
}

// A row that the cascade leaves (a double that deletes nothing) blocks the
// final deletion, and nothing of the cascade remains.
TEST_F(CascadeProfesseur, UneLigneRestanteBloqueTout) {
  Agir("IServiceRelationProfMatiere.SupprimerTableau", [](void* const*) {});
  const std::string avant = B.EtatComplet();
  EXPECT_THROW(Service->Supprimer(P), EExceptionReferencementArticleSurSuppression);
  EXPECT_EQ(B.EtatComplet(), avant);
}

// ---- with the real services where the rows must stay consistent

TEST_F(ProfesseursSuppression, ProfesseurParDefautEtAbsentRefusesSansRienChanger) {
  ServicesReels();
  const std::string avant = B.EtatComplet();
  try {
    Service->Supprimer(ParDefaut);
    ADD_FAILURE() << "le professeur par défaut a été supprimé";
  } catch (const EResultat& e) {
    EXPECT_EQ(e.Message(), u"Le traitement n'est pas autorisé sur un article par défaut");
  }
  EXPECT_THROW(Service->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(Service->Supprimer(P + 100), EExceptionArticleInexistant);
  EXPECT_EQ(B.EtatComplet(), avant);
  EXPECT_EQ(D.NombreAppels(), 0);
}

// A step without rows calls nobody, and a teacher without history leaves
// no historical teacher.
TEST_F(ProfesseursSuppression, SansHistoireNiLignesNiAppelDeCascade) {
  ServicesReels();
  Service->Supprimer(P);
  VerifierParti();
  EXPECT_EQ(D.Journal(), (V{"IServicePhotos.SupprimerPhoto(" + N(PHOTO_Professeur) + "," + N(P) + ")",
                            "IServiceLettreEnvoyee.GererSuppressionCibleOuDestinataire(0," + N(P) + ")",
                            "IServiceSMSEnvoye.GererSuppressionCibleOuDestinataire(0," + N(P) + ")"}));
  EXPECT_EQ(Base().XiProfesseurHistorique()->NbArticles(), 0);
}

TEST_F(ProfesseursSuppression, PoleCoordonneConfieAuProfesseurParDefaut) {
  TXiPoleDisciplinaire& poles = *Base().XiPoleDisciplinaire();
  const uint32_t sien = Brute<TypePoleDisciplinaire>(poles, [&](auto& R) {
    R.Libelle = u"Lettres";
    R.NumeroCoordinateur = P;
  });
  const uint32_t autre = Brute<TypePoleDisciplinaire>(poles, [&](auto& R) {
    R.Libelle = u"Sciences";
    R.NumeroCoordinateur = Q;
  });
  Service->Supprimer(P);
  EXPECT_EQ(Lire(poles, sien).NumeroCoordinateur, ParDefaut);
  EXPECT_EQ(Lire(poles, autre).NumeroCoordinateur, Q);
  EXPECT_TRUE(Professeurs().ArticleExiste(ParDefaut));
}

// With only evaluation histories: a historical teacher of his name, civility
// included, takes those of his evaluation histories, and nothing else moves.
TEST_F(ProfesseursSuppression, SeulesSesEvaluationsHistoriquesPassentAuProfesseurHistorique) {
  ServicesReels();
  TXiEvaluationHistorique& evaluations = *Base().XiEvaluationHistorique();
  const auto evaluation = [&](TypeGenreIndividu AGenre, uint32_t ANumero) {
    return Brute<TypeEvaluationHistorique>(evaluations, [&](auto& R) {
      R.IdentifiantGUID.D1 = static_cast<uint32_t>(evaluations.NbArticles()) + 1;
      R.GenreIndividu = AGenre;
      R.NumeroIndividu = ANumero;
    });
  };
  const uint32_t e1 = evaluation(tGI_Professeur, P);
  const uint32_t e2 = evaluation(tGI_Professeur, P);
  const uint32_t autre = evaluation(tGI_Professeur, Q);
  const uint32_t historiqueAutre = Brute<TypeHistorique>(*Base().XiHistorique(), [&](auto& R) {
    R.Annee = 2021;
    R.GenreProfesseurHistorique = PH_Professeur;
    R.NumeroProfesseur = Q;
  });

  Service->Supprimer(P);

  const uint32_t historique = HistoriqueUnique();
  ASSERT_NE(historique, 0u);
  for (const uint32_t e : {e1, e2}) {
    EXPECT_EQ(Lire(evaluations, e).GenreIndividu, tGI_ProfesseurHistorique) << e;
    EXPECT_EQ(Lire(evaluations, e).NumeroIndividu, historique) << e;
  }
  EXPECT_EQ(Lire(evaluations, autre).GenreIndividu, tGI_Professeur);
  EXPECT_EQ(Lire(evaluations, autre).NumeroIndividu, Q);
  EXPECT_EQ(Lire(*Base().XiHistorique(), historiqueAutre).NumeroProfesseur, Q);
  EXPECT_EQ(Lire(*Base().XiProfesseurHistorique(), historique).Nom, u"MARTIN");
  VerifierParti();
}

TEST_F(ProfesseursSuppression, SonHistoireAnnuellePasseAuProfesseurHistorique) {
  ServicesReels();
  const uint32_t h = Brute<TypeHistorique>(*Base().XiHistorique(), [&](auto& R) {
    R.Annee = 2019;
    R.GenreProfesseurHistorique = PH_Professeur;
    R.NumeroProfesseur = P;
  });
  Service->Supprimer(P);
  const uint32_t historique = HistoriqueUnique();
  EXPECT_EQ(Lire(*Base().XiHistorique(), h).GenreProfesseurHistorique, PH_ProfesseurHistorique);
  EXPECT_EQ(Lire(*Base().XiHistorique(), h).NumeroProfesseur, historique);
  VerifierParti();
}

// The absences and late arrivals he recorded keep their rows, recorded by
// nobody; the other teacher's keep him.
TEST_F(ProfesseursSuppression, AbsencesEtRetardsGardesSansLui) {
  ServicesReels();
  TXiAbsenceEleve& absences = *Base().XiAbsenceEleve();
  TXiRetard& retards = *Base().XiRetard();
  const uint32_t absence = Brute<TypeAbsenceEleve>(absences, [&](auto& R) {
    R.NumeroProfesseur = P;
    R.PlaceDebut = 7;
  });
  const uint32_t absenceAutre = Brute<TypeAbsenceEleve>(absences, [&](auto& R) { R.NumeroProfesseur = Q; });
  const uint32_t retard = Brute<TypeRetard>(retards, [&](auto& R) {
    R.NumeroProfesseur = P;
    R.Duree = 12;
  });
  Service->Supprimer(P);
  ASSERT_TRUE(absences.ArticleExiste(absence));
  EXPECT_EQ(Lire(absences, absence).NumeroProfesseur, 0u);
  EXPECT_EQ(Lire(absences, absence).PlaceDebut, 7u);
  EXPECT_EQ(Lire(absences, absenceAutre).NumeroProfesseur, Q);
  ASSERT_TRUE(retards.ArticleExiste(retard));
  EXPECT_EQ(Lire(retards, retard).NumeroProfesseur, 0u);
  EXPECT_EQ(Lire(retards, retard).Duree, 12u);
  VerifierParti();
}

// ---- the array forms

TEST_F(ProfesseursSuppression, TousSaufLeProfesseurParDefaut) {
  ServicesReels();
  const IPtr<IResultat> resultat = Service->SupprimerTous(OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(resultat->GetMessage(), u"Erreur(s) lors de la suppression d'un tableau d'articles");
  EXPECT_EQ(ResultatsServicesEssai::Numeros(Partiel(resultat)->NumerosEnErreur()), std::vector<uint32_t>{ParDefaut});
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 2);
  EXPECT_EQ(NumerosArticles(Professeurs()).Length(), 1);
  EXPECT_TRUE(Professeurs().ArticleExiste(ParDefaut));
  VerifierSesLignesParties();
  EXPECT_FALSE(Professeurs().ArticleExiste(Q));
}

TEST_F(ProfesseursSuppression, TableauSArreteAuPremierRefus) {
  ServicesReels();
  const std::string avant = B.EtatComplet();
  // Under the first option the refusal of the default teacher stops the
  // array before the teacher after it.
  EXPECT_THROW(Service->SupprimerTableau({ParDefaut, P}, OOT_AnnulerSiErreur), EResultat);
  EXPECT_EQ(B.EtatComplet(), avant);
  const IPtr<IResultat> resultat = Service->SupprimerTableau({P, P + 100}, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 1);
  EXPECT_EQ(ResultatsServicesEssai::Numeros(Partiel(resultat)->NumerosEnErreur()), std::vector<uint32_t>{P + 100});
  VerifierParti();
}

}  // namespace ServicesProfesseurSuppressionTest
