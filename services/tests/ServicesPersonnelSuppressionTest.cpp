// The deletion of staff members: the cascade's calls in their order over a
// member that every step finds rows for (the array calls with their options,
// the one-by-one calls per row, no call for a step without rows), a refusal
// at any call undoing everything, his president convocations looked for
// only when he may preside, and his own contact row and credentials gone
// with him while those of others stay.
//
// The services of the cascade are recording doubles whose action does to
// the rows what the real service promises, so that the member's row can go.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Communication.h"
#include "services/interfaces/ServiceTrv_ConvocationConseil.h"
#include "services/interfaces/ServiceTrv_Dossier.h"
#include "services/interfaces/ServiceTrv_Evaluation.h"
#include "services/interfaces/ServiceTrv_EvaluationHistorique.h"
#include "services/interfaces/ServiceTrv_IndisponibiliteParticipantConseil.h"
#include "services/interfaces/ServiceTrv_InternetEvenement.h"
#include "services/interfaces/ServiceTrv_InternetInfosDiverses.h"
#include "services/interfaces/ServiceTrv_InternetRelationActualitePublic.h"
#include "services/interfaces/ServiceTrv_InternetRelationEvenementPublic.h"
#include "services/interfaces/ServiceTrv_LettreEnvoyee.h"
#include "services/interfaces/ServiceTrv_ModificationRessource.h"
#include "services/interfaces/ServiceTrv_Personnel.h"
#include "services/interfaces/ServiceTrv_ProgrammationPunition.h"
#include "services/interfaces/ServiceTrv_Publication.h"
#include "services/interfaces/ServiceTrv_Punition.h"
#include "services/interfaces/ServiceTrv_RelationEleveCompetence.h"
#include "services/interfaces/ServiceTrv_RelationEleveSousItem.h"
#include "services/interfaces/ServiceTrv_RelationPersonnelRessource.h"
#include "services/interfaces/ServiceTrv_ReportPunition.h"
#include "services/interfaces/ServiceTrv_SMSEnvoye.h"
#include "services/interfaces/ServiceTrv_Sanction.h"
#include "services/interfaces/ServiceTrv_StatsUtilisateurInternet.h"
#include "services/interfaces/ServiceTrv_SuiviAbsenceRetard.h"
#include "services/interfaces/ServiceTrv_VisaCahierDeTexte.h"
#include "services/people/ImplServiceTrv_Personnel.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/CascadesSuppressionEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/communication/TableTrv_InternetEvenement.h"
#include "tables/communication/TableTrv_InternetInfosDiverses.h"
#include "tables/communication/TableTrv_InternetRelationActualitePublic.h"
#include "tables/communication/TableTrv_InternetRelationEvenementPublic.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/communication/TableTrv_Publication.h"
#include "tables/people/TableTrv_RelationPersonnelRessource.h"
#include "tables/communication/TableTrv_StatsUtilisateurInternet.h"
#include "tables/school-life/TableTrv_Communication.h"
#include "tables/meetings/TableTrv_ConseilDeClasse.h"
#include "tables/meetings/TableTrv_ConvocationConseil.h"
#include "tables/school-life/TableTrv_Dossier.h"
#include "tables/marks/TableTrv_Evaluation.h"
#include "tables/marks/TableTrv_EvaluationHistorique.h"
#include "tables/meetings/TableTrv_IndisponibiliteParticipantConseil.h"
#include "tables/timetable/TableTrv_ModificationRessource.h"
#include "tables/school-life/TableTrv_ProgrammationPunition.h"
#include "tables/school-life/TableTrv_Punition.h"
#include "tables/marks/TableTrv_RelationEleveCompetence.h"
#include "tables/marks/TableTrv_RelationEleveSousItem.h"
#include "tables/school-life/TableTrv_ReportPunition.h"
#include "tables/school-life/TableTrv_Sanction.h"
#include "tables/school-life/TableTrv_SuiviAbsenceRetard.h"
#include "tables/lesson-book/TableTrv_VisaCahierDeTexte.h"
#include "tables/communication/Type_GenreIndividuMessage.h"

namespace ServicesPersonnelSuppressionTest {

using LignesEssai::Changer;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;

using V = std::vector<std::string>;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }
std::string L(std::initializer_list<uint32_t> ANumeros) { return DoublesServicesEssai::Liste(ANumeros); }

using CascadesSuppressionEssai::Brute;

// The base with the staff service and every service its deletion calls as
// a double whose action deletes the rows handed to a deletion, or does what
// the real service does for the method ("IServiceX.Methode").
class PersonnelsSuppression : public ::testing::Test {
 protected:
  using TAction = CascadesSuppressionEssai::TDoublesCascade::TAction;

  void SetUp() override {
    DeclarerServicesInterfaces();
    TBaseXiTrv& base = Base();
    C.Simuler({
        {&DescriptionServiceConvocationConseil, base.XiConvocationConseil()},
        {&DescriptionServiceIndisponibiliteParticipantConseil, base.XiIndisponibiliteParticipantConseil()},
        {&DescriptionServiceStatsUtilisateurInternet, base.XiStatsUtilisateurInternet()},
        {&DescriptionServiceVisaCahierDeTexte, base.XiVisaCahierDeTexte()},
        {&DescriptionServiceCommunication, base.XiCommunication()},
        {&DescriptionServiceDossier, base.XiDossier()},
        {&DescriptionServiceProgrammationPunition, base.XiProgrammationPunition()},
        {&DescriptionServicePunition, base.XiPunition()},
        {&DescriptionServiceReportPunition, base.XiReportPunition()},
        {&DescriptionServiceSanction, base.XiSanction()},
        {&DescriptionServiceSuiviAbsenceRetard, base.XiSuiviAbsenceRetard()},
        {&DescriptionServiceRelationPersonnelRessource, base.XiRelationPersonnelRessource()},
        {&DescriptionServicePublication, base.XiPublication()},
        {&DescriptionServiceInternetRelationEvenementPublic, base.XiInternetRelationEvenementPublic()},
        {&DescriptionServiceInternetRelationActualitePublic, base.XiInternetRelationActualitePublic()},
        {&DescriptionServiceModificationRessource, base.XiModificationRessource()},
        {&DescriptionServiceLettreEnvoyee, nullptr},
        {&DescriptionServiceSMSEnvoye, nullptr},
        {&DescriptionServiceRelationEleveCompetence, base.XiRelationEleveCompetence()},
        {&DescriptionServiceRelationEleveSousItem, base.XiRelationEleveSousItem()},
        {&DescriptionServiceEvaluation, base.XiEvaluation()},
        {&DescriptionServiceEvaluationHistorique, base.XiEvaluationHistorique()},
        {&DescriptionServiceInternetEvenement, base.XiInternetEvenement()},
        {&DescriptionServiceInternetInfosDiverses, base.XiInternetInfosDiverses()},
    });
    Actions();
    CreerService<TServicePersonnel>(B.Liste(), &B.Base(), B.NetBase());
    Service = ServicesInvocables::Service<IServicePersonnel>(B.Liste());

    P = Membre(u"MARTIN");
    Changer<TypePersonnel>(Personnels(), P, [&](TypePersonnel& R) {
      R.PresidentConseil = true;
      R.NumeroCoordonnees = B.CreerCoordonnees(u"martin@ecole.fr");
      R.NumeroAuthentifiantCAS = B.CreerAuthentifiant(u"martin.cas");
    });
    Lui = Lire(Personnels(), P);
    Q = Membre(u"DURAND");
    Conseil = Brute<TypeConseilDeClasse>(*base.XiConseilDeClasse(), [](auto&) {});
  }
  void TearDown() override { Service.reset(); }

  void Actions() {
    TBaseXiTrv& base = Base();
    C.ActionsCommunes(base);
    Agir("IServiceCommunication.ModifierPersonnel", [&base](void* const* A) {
      Changer<TypeCommunication>(*base.XiCommunication(), ArgumentService<uint32_t>(A, 0),
                                 [&](TypeCommunication& R) { R.NumeroPersonnel = ArgumentService<uint32_t>(A, 1); });
    });
    Agir("IServiceDossier.ModifierPersonnel", [&base](void* const* A) {
      Changer<TypeDossier>(*base.XiDossier(), ArgumentService<uint32_t>(A, 0),
                           [&](TypeDossier& R) { R.NumeroPersonnel = ArgumentService<uint32_t>(A, 1); });
    });
    Agir("IServiceSanction.ModifierPersonnel", [&base](void* const* A) {
      Changer<TypeSanction>(*base.XiSanction(), ArgumentService<uint32_t>(A, 0),
                            [&](TypeSanction& R) { R.NumeroPersonnel = ArgumentService<uint32_t>(A, 1); });
    });
    // The follow-ups name absences this base does not hold: written as
    // stored, without the table's reference checks.
    const auto suivi = [&base](void* const* A, TypeEchange TypeSuiviAbsenceRetard::*AEchange) {
      TXiSuiviAbsenceRetard& suivis = *base.XiSuiviAbsenceRetard();
      TypeSuiviAbsenceRetard record = Lire(suivis, ArgumentService<uint32_t>(A, 0));
      (record.*AEchange).NumeroPersonnel = ArgumentService<uint32_t>(A, 1);
      ASSERT_TRUE(suivis.ModifierArticle(ArgumentService<uint32_t>(A, 0), record));
    };
    Agir("IServiceSuiviAbsenceRetard.ModifierPersonnel",
         [suivi](void* const* A) { suivi(A, &TypeSuiviAbsenceRetard::Envoi); });
    Agir("IServiceSuiviAbsenceRetard.ModifierPersonnelDeReponse",
         [suivi](void* const* A) { suivi(A, &TypeSuiviAbsenceRetard::Reponse); });
  }

  void Agir(const std::string& AMethode, TAction AAction) { C.Agir(AMethode, std::move(AAction)); }

  // A member with his own and workspace credentials.
  uint32_t Membre(const Chaine& ANom) {
    TypePersonnel personnel;
    Personnels().InitialiserArticle(personnel);
    personnel.Nom = ANom;
    personnel.NumeroAuthentifiant = B.CreerAuthentifiant(ANom + u".propre");
    personnel.NumeroAuthentifiantENT = B.CreerAuthentifiant(ANom + u".ent");
    const uint32_t numero = Personnels().Creer(personnel);
    EXPECT_NE(numero, 0u);
    return numero;
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiPersonnel& Personnels() const { return *Base().XiPersonnel(); }

  // The member's own rows are gone, the other member's stay.
  void VerifierParti() const {
    EXPECT_FALSE(Personnels().ArticleExiste(P));
    EXPECT_FALSE(Base().XiCoordonnees()->ArticleExiste(Lui.NumeroCoordonnees));
    for (const uint32_t a : {Lui.NumeroAuthentifiant, Lui.NumeroAuthentifiantENT, Lui.NumeroAuthentifiantCAS})
      EXPECT_FALSE(Base().XiAuthentifiant()->ArticleExiste(a)) << a;
    const TypePersonnel autre = Lire(Personnels(), Q);
    EXPECT_TRUE(Base().XiAuthentifiant()->ArticleExiste(autre.NumeroAuthentifiant));
    EXPECT_TRUE(Base().XiAuthentifiant()->ArticleExiste(autre.NumeroAuthentifiantENT));
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  CascadesSuppressionEssai::TDoublesCascade C{D};
  IPtr<IServicePersonnel> Service;
  uint32_t P = 0, Q = 0, Conseil = 0;
  TypePersonnel Lui{};
};

// ---- the cascade in its order

// A member named by a row of every table the deletion visits.
class CascadePersonnel : public PersonnelsSuppression {
 protected:
  void SetUp() override {
    PersonnelsSuppression::SetUp();
    TBaseXiTrv& b = Base();
    const uint32_t p = P;
    const auto convocation = [&](TypeGenreConvocationConseil AGenre) {
      return Brute<TypeConvocationConseil>(*b.XiConvocationConseil(), [&](auto& R) {
        R.NumeroConseil = Conseil;
        R.GenreConvoque = AGenre;
        R.NumeroConvoque = p;
      });
    };
    Presidence = convocation(GCC_President);
    AutreConvocation = convocation(GCC_AutrePersonnel);
    Indisponibilite =
        Brute<TypeIndisponibiliteParticipantConseil>(*b.XiIndisponibiliteParticipantConseil(), [&](auto& R) {
          R.GenreParticipant = PC_Personnel;
          R.NumeroParticipant = p;
        });
    Stats = Brute<TypeStatsUtilisateurInternet>(*b.XiStatsUtilisateurInternet(), [&](auto& R) {
      R.Espace = Espace_Etablissement;
      R.NumeroUtilisateur = p;
    });
    Visa = Brute<TypeVisaCahierDeTexte>(*b.XiVisaCahierDeTexte(), [&](auto& R) {
      R.GenreIndividu = tGI_Personnel;
      R.NumeroIndividu = p;
    });
    Communication = Brute<TypeCommunication>(*b.XiCommunication(), [&](auto& R) { R.NumeroPersonnel = p; });
    Dossier = Brute<TypeDossier>(*b.XiDossier(), [&](auto& R) { R.NumeroPersonnel = p; });
    Programmation = Brute<TypeProgrammationPunition>(*b.XiProgrammationPunition(),
                                                     [&](auto& R) { R.NumeroPersonnelSurveillant = p; });
    Punition = Brute<TypePunition>(*b.XiPunition(), [&](auto& R) { R.NumeroPersonnelDemandeur = p; });
    Report = Brute<TypeReportPunition>(*b.XiReportPunition(), [&](auto& R) { R.NumeroPersonnelSurveillant = p; });
    Sanction = Brute<TypeSanction>(*b.XiSanction(), [&](auto& R) { R.NumeroPersonnel = p; });
    SuiviEnvoi = Brute<TypeSuiviAbsenceRetard>(*b.XiSuiviAbsenceRetard(), [&](auto& R) {
      R.NumeroElement = 1;
      R.Envoi.NumeroPersonnel = p;
    });
    SuiviReponse = Brute<TypeSuiviAbsenceRetard>(*b.XiSuiviAbsenceRetard(), [&](auto& R) {
      R.NumeroElement = 2;
      R.Reponse.NumeroPersonnel = p;
    });
    Ressource = Brute<TypeRelationPersonnelRessource>(*b.XiRelationPersonnelRessource(), [&](auto& R) {
      R.NumeroPersonnel = p;
      R.GenreRessource = TypeGenreRessource::Classe;
    });
    Publication = Brute<TypePublication>(*b.XiPublication(), [&](auto& R) {
      R.GenreRessourceEx = PersonnelEx;
      R.NumeroRessource = p;
    });
    Evenement = Brute<TypeInternetRelationEvenementPublic>(*b.XiInternetRelationEvenementPublic(), [&](auto& R) {
      R.GenrePublic = InternetPublic_Personnel;
      R.NumeroPublic = p;
    });
    Actualite = Brute<TypeInternetRelationActualitePublic>(*b.XiInternetRelationActualitePublic(), [&](auto& R) {
      R.GenrePublic = InternetPublic_Personnel;
      R.NumeroPublic = p;
    });
    Modification = Brute<TypeModificationRessource>(*b.XiModificationRessource(), [&](auto& R) {
      R.GenreRessourceEx = PersonnelEx;
      R.NumeroRessource = p;
    });
    Competence = Brute<TypeRelationEleveCompetence>(*b.XiRelationEleveCompetence(), [&](auto& R) {
      R.GenreIndividu = tGI_Personnel;
      R.NumeroIndividu = p;
    });
    SousItem = Brute<TypeRelationEleveSousItem>(*b.XiRelationEleveSousItem(), [&](auto& R) {
      R.GenreIndividu = tGI_Personnel;
      R.NumeroIndividu = p;
    });
    Evaluation = Brute<TypeEvaluation>(*b.XiEvaluation(), [&](auto& R) {
      R.GenreIndividu = tGI_Personnel;
      R.NumeroIndividu = p;
    });
    EvaluationHistorique = Brute<TypeEvaluationHistorique>(*b.XiEvaluationHistorique(), [&](auto& R) {
      R.GenreIndividu = tGI_Personnel;
      R.NumeroIndividu = p;
    });
    EvenementWeb = Brute<TypeInternetEvenement>(*b.XiInternetEvenement(), [&](auto& R) {
      R.GenreIndividu = tGI_Personnel;
      R.NumeroIndividu = p;
    });
    InfosDiverses = Brute<TypeInternetInfosDiverses>(*b.XiInternetInfosDiverses(), [&](auto& R) {
      R.GenreIndividu = tGI_Personnel;
      R.NumeroIndividu = p;
    });
  }

  // The calls of the deletion of P, in their order; without his president
  // convocations when he may not preside.
  V Cascade(bool APresident) const {
    const std::string p = N(P);
    V appels;
    if (APresident) appels.push_back("IServiceConvocationConseil.SupprimerTableau(" + L({Presidence}) + ",0)");
    const V suite = {
        "IServiceConvocationConseil.SupprimerTableau(" + L({AutreConvocation}) + ",0)",
        "IServiceIndisponibiliteParticipantConseil.SupprimerTableau(" + L({Indisponibilite}) + ",0)",
        "IServiceStatsUtilisateurInternet.Supprimer(" + N(Stats) + ")",
        "IServiceVisaCahierDeTexte.SupprimerTableau(" + L({Visa}) + ",1)",
        "IServiceCommunication.ModifierPersonnel(" + N(Communication) + ",0)",
        "IServiceDossier.ModifierPersonnel(" + N(Dossier) + ",0)",
        "IServiceProgrammationPunition.ModifierSurveillantsTableau(" + L({Programmation}) + ",0,0,0)",
        "IServicePunition.ModifierDemandeurs(" + N(Punition) + ",0,0)",
        "IServiceReportPunition.ModifierSurveillantsTableau(" + L({Report}) + ",0,0,0)",
        "IServiceSanction.ModifierPersonnel(" + N(Sanction) + ",0)",
        "IServiceSuiviAbsenceRetard.ModifierPersonnel(" + N(SuiviEnvoi) + ",0)",
        "IServiceSuiviAbsenceRetard.ModifierPersonnelDeReponse(" + N(SuiviReponse) + ",0)",
        "IServiceRelationPersonnelRessource.SupprimerTableau(" + L({Ressource}) + ",0)",
        "IServicePublication.SupprimerTableau(" + L({Publication}) + ",0)",
        "IServiceInternetRelationEvenementPublic.SupprimerTableau(" + L({Evenement}) + ",0)",
        "IServiceInternetRelationActualitePublic.SupprimerTableau(" + L({Actualite}) + ",0)",
        "IServiceModificationRessource.SupprimerTableau(" + L({Modification}) + ",0)",
        "IServiceLettreEnvoyee.GererSuppressionCibleOuDestinataire(" + N(GIM_Personnel) + "," + p + ")",
        "IServiceSMSEnvoye.GererSuppressionCibleOuDestinataire(" + N(GIM_Personnel) + "," + p + ")",
        "IServiceRelationEleveCompetence.ModifierIndividuTableau(" + L({Competence}) + "," + N(tGI_Administratif) +
            ",0,1)",
        "IServiceRelationEleveSousItem.ModifierIndividuTableau(" + L({SousItem}) + "," + N(tGI_Administratif) + ",0,1)",
        "IServiceEvaluation.SupprimerTableau(" + L({Evaluation}) + ",1)",
        "IServiceEvaluationHistorique.SupprimerTableau(" + L({EvaluationHistorique}) + ",1)",
        "IServiceInternetEvenement.ModifierIndividu(" + N(EvenementWeb) + "," + N(tGI_Administratif) + ",0)",
        "IServiceInternetInfosDiverses.ModifierNumeroIndividu(" + N(InfosDiverses) + "," + N(tGI_Administratif) + ",0)",
    };
    appels.insert(appels.end(), suite.begin(), suite.end());
    return appels;
  }

  uint32_t Presidence = 0, AutreConvocation = 0, Indisponibilite = 0, Stats = 0, Visa = 0, Communication = 0,
           Dossier = 0, Programmation = 0, Punition = 0, Report = 0, Sanction = 0, SuiviEnvoi = 0, SuiviReponse = 0,
           Ressource = 0, Publication = 0, Evenement = 0, Actualite = 0, Modification = 0, Competence = 0, SousItem = 0,
           Evaluation = 0, EvaluationHistorique = 0, EvenementWeb = 0, InfosDiverses = 0;
};

TEST_F(CascadePersonnel, AppelsDansLOrdreDesEtapes) {
  Service->Supprimer(P);
  const V journal = D.Journal();
  const V attendu = Cascade(true);
  CascadesSuppressionEssai::VerifierJournal(journal, attendu);
  VerifierParti();
  // What he recorded or supervised stays, without him.
  EXPECT_EQ(Lire(*Base().XiCommunication(), Communication).NumeroPersonnel, 0u);
  EXPECT_EQ(Lire(*Base().XiSanction(), Sanction).NumeroPersonnel, 0u);
  EXPECT_EQ(Lire(*Base().XiSuiviAbsenceRetard(), SuiviReponse).Reponse.NumeroPersonnel, 0u);
  EXPECT_THROW(Service->Supprimer(P), EExceptionArticleInexistant);
}

// One who may not preside: his president convocations are not looked for
// (the president convocation left to him then keeps his row: the deletion
// is refused by the table, and undone).
TEST_F(CascadePersonnel, SansDroitDePresiderSeulesLesAutresConvocations) {
  Changer<TypePersonnel>(Personnels(), P, [](TypePersonnel& R) { R.PresidentConseil = false; });
  const std::string avant = B.EtatComplet();
  EXPECT_NE(MessageDe([&] { Service->Supprimer(P); }), u"(aucune exception)");
  EXPECT_EQ(D.Journal(), Cascade(false));
  EXPECT_EQ(B.EtatComplet(), avant);

  ASSERT_TRUE(Base().XiConvocationConseil()->Supprimer(Presidence));
  Service->Supprimer(P);
  VerifierParti();
}

// Each call of the cascade refused in turn: the refusal reaches the caller
// and every table is as before, until the deletion makes fewer calls than
// the rank refused and goes through.
TEST_F(CascadePersonnel, UnRefusAChaqueAppelAnnuleTout) {
  const size_t appels = Cascade(true).size();
  size_t k = 0;
  CascadesSuppressionEssai::RefuserChaqueAppel(D, B, [&] { Service->Supprimer(P); }, k);
  if (HasFatalFailure()) return;
  EXPECT_EQ(k, appels + 1);
  VerifierParti();
}

// ---- without referring rows

TEST_F(PersonnelsSuppression, SansLignesQuiLeNommentAucunAppelDeCascade) {
  Service->Supprimer(P);
  // The letters and SMS sent are always asked.
  EXPECT_EQ(D.Journal(),
            (V{"IServiceLettreEnvoyee.GererSuppressionCibleOuDestinataire(" + N(GIM_Personnel) + "," + N(P) + ")",
               "IServiceSMSEnvoye.GererSuppressionCibleOuDestinataire(" + N(GIM_Personnel) + "," + N(P) + ")"}));
  VerifierParti();
  EXPECT_THROW(Service->Supprimer(0), EExceptionArticleInexistant);
}

TEST_F(PersonnelsSuppression, TableauDeSuppressions) {
  const IPtr<IResultat> r =
      Service->SupprimerTableau(std::vector<uint32_t>{P, 9999, Q}, OOT_ContinuerSiErreurRetourSucces);
  const IPtr<IResultatOperationTableau> partiel = ResultatsServicesEssai::Partiel(r);
  ASSERT_NE(partiel, nullptr);
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(ResultatsServicesEssai::Numeros(partiel->NumerosEnErreur()), (std::vector<uint32_t>{9999}));
  EXPECT_FALSE(Personnels().ArticleExiste(P));
  EXPECT_FALSE(Personnels().ArticleExiste(Q));
}

}  // namespace ServicesPersonnelSuppressionTest
