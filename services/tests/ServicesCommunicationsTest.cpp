// The communications with the families, their media and the timetabling
// product's correspondences on a small school base.
// - Communications: whole rows as given, the letter sent and SMS template
//   checked (0 detaches), the staff member; the deletion that takes the
//   incident-file elements naming the communication, undone whole when one
//   fails; the emptying.
// - Media: the built-in ones refuse the changes of label and code and the
//   deletion; a deletion detaches the medium from the communications
//   (through their service) and from the follow-ups' sending and answer
//   media, undone whole when a follow-up refuses.
// - Correspondences: creation, the table's refusal of a second equal one,
//   the deletions.
// The elements' and the follow-ups' services are recording doubles that
// change their rows as those services do; one test runs the program's own
// elements' service.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ExceptionResultat.h"
#include "platform/DateHeure.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Communication.h"
#include "services/interfaces/ServiceTrv_Correspondance.h"
#include "services/interfaces/ServiceTrv_ElementDossier.h"
#include "services/interfaces/ServiceTrv_Media.h"
#include "services/interfaces/ServiceTrv_SuiviAbsenceRetard.h"
#include "services/interfaces/TypesServices.h"
#include "services/school-life/ImplServiceTrv_Communication.h"
#include "services/school-life/ImplServiceTrv_ElementDossier.h"
#include "services/school-life/ImplServiceTrv_Media.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/timetable/ImplServiceTrv_Correspondance.h"
#include "tables/timetable/TableTrv_Correspondance.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/school-life/TableTrv_Communication.h"
#include "tables/school-life/TableTrv_Dossier.h"
#include "tables/school-life/TableTrv_ElementDossier.h"
#include "tables/communication/TableTrv_LettreEnvoyee.h"
#include "tables/school-life/TableTrv_Media.h"
#include "tables/school-life/TableTrv_ObjetDossier.h"
#include "tables/communication/TableTrv_SMSType.h"
#include "tables/school-life/TableTrv_SuiviAbsenceRetard.h"

namespace ServicesCommunicationsTest {

using DoublesServicesEssai::Liste;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;

const Chaine cArticleParDefaut = u"Le traitement n'est pas autorisé sur un article par défaut";

class Communications : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceCommunication>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceMedia>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceCorrespondance>(B.Liste(), &B.Base(), B.NetBase());
    S = ServicesInvocables::Service<IServiceCommunication>(B.Liste());
    M = ServicesInvocables::Service<IServiceMedia>(B.Liste());
    C = ServicesInvocables::Service<IServiceCorrespondance>(B.Liste());
    D.Simuler(DescriptionServiceElementDossier, [this](int32_t ASlot, void* const* A) {
      if (!DoublesServicesEssai::Methode(DescriptionServiceElementDossier, ASlot, u"SupprimerTableau")) return;
      for (const uint32_t element : DoublesServicesEssai::Tableau(A, 1)) {
        if (element == ElementRefuse) throw Exception(u"élément refusé");
        Elements().Supprimer(element);
      }
    });
    D.Simuler(DescriptionServiceSuiviAbsenceRetard, [this](int32_t ASlot, void* const* A) {
      const bool envoi = DoublesServicesEssai::Methode(DescriptionServiceSuiviAbsenceRetard, ASlot, u"ModifierMedia");
      const bool reponse =
          DoublesServicesEssai::Methode(DescriptionServiceSuiviAbsenceRetard, ASlot, u"ModifierMediaDeReponse");
      if (!envoi && !reponse) return;
      LignesEssai::Changer(Suivis(), ArgumentService<uint32_t>(A, 0), [&](TypeSuiviAbsenceRetard& ASuivi) {
        (envoi ? ASuivi.Envoi : ASuivi.Reponse).NumeroMedia = ArgumentService<uint32_t>(A, 1);
      });
    });
    Eleve = B.CreerEleve(u"DUPONT", 0);
    TypeObjetDossier objet{};
    objet.Libelle = u"Entretien";
    Objet = LigneBrute(*Base().XiObjetDossier(), objet);
    TypePersonnel personnel{};
    personnel.Nom = u"CPE";
    Personnel = LigneBrute(*Base().XiPersonnel(), personnel);
    TypeMedia telephone{};
    telephone.OrigineCreation = OCM_Pre_Telephone;
    telephone.Libelle = u"Téléphone";
    telephone.Envoi = true;
    Telephone = LigneBrute(*Base().XiMedia(), telephone);
  }
  void TearDown() override {
    S.reset();
    M.reset();
    C.reset();
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiCommunication& Xi() const { return *Base().XiCommunication(); }
  TXiElementDossier& Elements() const { return *Base().XiElementDossier(); }
  TXiSuiviAbsenceRetard& Suivis() const { return *Base().XiSuiviAbsenceRetard(); }
  TXiMedia& Medias() const { return *Base().XiMedia(); }
  std::string Etat() const {
    return TBaseServicesEssai::Etat({&Xi(), &Medias(), Base().XiDossier(), &Elements(), &Suivis()});
  }

  uint32_t Communication(uint32_t AMedia) {
    TypeCommunication communication{};
    communication.NumeroEleve = Eleve;
    communication.Date = EncodeDate(2026, 3, 2);
    communication.NumeroMedia = AMedia;
    communication.Interlocuteur = u"la mère";
    uint32_t numero = 0;
    S->Creer(communication, numero);
    return numero;
  }
  // A file of the pupil holding the communication as its element; the
  // element.
  uint32_t DansUnDossier(uint32_t ACommunication) {
    TypeDossier dossier{};
    dossier.NumeroEleve = Eleve;
    dossier.NumeroObjetDossier = Objet;
    TypeElementDossier element{};
    element.NumeroDossier = LigneBrute(*Base().XiDossier(), dossier);
    element.GenreElement = GE_Communication;
    element.NumeroElement = ACommunication;
    return LigneBrute(Elements(), element);
  }
  uint32_t Media(const Chaine& ALibelle) {
    uint32_t numero = 0;
    M->Creer(u"M", ALibelle, false, numero);
    return numero;
  }
  // A follow-up of a lateness-free absence of the pupil, sent and answered
  // through the given media.
  uint32_t Suivi(uint32_t AEnvoi, uint32_t AReponse) {
    TypeAbsenceEleve absence{};
    absence.NumeroEleve = Eleve;
    TypeSuiviAbsenceRetard suivi{};
    suivi.GenreAbsenceRetard = GAR_Absence;
    suivi.NumeroElement = LigneBrute(*Base().XiAbsenceEleve(), absence);
    suivi.Envoi.NumeroMedia = AEnvoi;
    suivi.Reponse.NumeroMedia = AReponse;
    return LigneBrute(Suivis(), suivi);
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceCommunication> S;
  IPtr<IServiceMedia> M;
  IPtr<IServiceCorrespondance> C;
  uint32_t Eleve = 0;
  uint32_t Objet = 0;
  uint32_t Personnel = 0;
  uint32_t Telephone = 0;
  uint32_t ElementRefuse = 0;
};

TEST_F(Communications, LignesEntieresCommeDonnees) {
  const uint32_t c = Communication(Telephone);
  ASSERT_NE(c, 0u);
  TypeCommunication stockee = Lire(Xi(), c);
  EXPECT_EQ(stockee.NumeroEleve, Eleve);
  EXPECT_EQ(stockee.NumeroMedia, Telephone);
  EXPECT_EQ(stockee.Interlocuteur, u"la mère");

  // The whole row replaces the stored one, whose Ident the caller's record
  // receives.
  TypeCommunication nouvelle = stockee;
  nouvelle.Ident = stockee.Ident + 100;
  nouvelle.Commentaire = u"rappeler";
  S->Modifier(c, nouvelle);
  EXPECT_EQ(nouvelle.Ident, stockee.Ident);
  EXPECT_EQ(Lire(Xi(), c).Commentaire, u"rappeler");
  EXPECT_THROW(S->Modifier(c + 1, nouvelle), EExceptionArticleInexistant);

  // A pupil 0 is refused by the table: nothing created.
  const std::string avant = Etat();
  TypeCommunication sansEleve{};
  uint32_t numero = 0;
  EXPECT_ANY_THROW(S->Creer(sansEleve, numero));
  EXPECT_EQ(Etat(), avant);
}

TEST_F(Communications, LettreSMSEtPersonnel) {
  const uint32_t c = Communication(0);
  const uint32_t lettre = LigneBrute(*Base().XiLettreEnvoyee(), TypeLettreEnvoyeeCP{});
  const uint32_t supprimee = LigneBrute(*Base().XiLettreEnvoyee(), TypeLettreEnvoyeeCP{});
  ASSERT_TRUE(Base().XiLettreEnvoyee()->Supprimer(supprimee));
  TypeSMSTypeCP modele{};
  modele.Libelle = u"Absence";
  const uint32_t sms = LigneBrute(*Base().XiSMSType(), modele);

  S->ModifierLettreEnvoyee(c, lettre);
  EXPECT_EQ(Lire(Xi(), c).NumeroLettreEnvoyee, lettre);
  // A deleted letter raises and changes nothing; 0 detaches.
  EXPECT_THROW(S->ModifierLettreEnvoyee(c, supprimee), EExceptionArticleInexistant);
  EXPECT_EQ(Lire(Xi(), c).NumeroLettreEnvoyee, lettre);
  S->ModifierLettreEnvoyee(c, 0);
  EXPECT_EQ(Lire(Xi(), c).NumeroLettreEnvoyee, 0u);

  S->ModifierSMSType(c, sms);
  EXPECT_EQ(Lire(Xi(), c).NumeroSMSType, sms);
  EXPECT_THROW(S->ModifierSMSType(c, sms + 1), EExceptionArticleInexistant);
  S->ModifierSMSType(c, 0);
  EXPECT_EQ(Lire(Xi(), c).NumeroSMSType, 0u);

  S->ModifierPersonnel(c, Personnel);
  EXPECT_EQ(Lire(Xi(), c).NumeroPersonnel, Personnel);

  // A communication of no row: nothing to change.
  for (const uint32_t numero : {0u, c + 1}) {
    EXPECT_THROW(S->ModifierLettreEnvoyee(numero, lettre), EExceptionArticleInexistant);
    EXPECT_THROW(S->ModifierSMSType(numero, 0), EExceptionArticleInexistant);
    EXPECT_THROW(S->ModifierPersonnel(numero, Personnel), EExceptionArticleInexistant);
  }
}

TEST_F(Communications, SuppressionAvecSesElementsOuRienDuTout) {
  const uint32_t c = Communication(Telephone);
  const uint32_t e1 = DansUnDossier(c);
  const uint32_t e2 = DansUnDossier(c);
  const uint32_t autre = Communication(0);
  const uint32_t e3 = DansUnDossier(autre);

  // The second element refused: the first comes back, the communication
  // stays.
  ElementRefuse = e2;
  const std::string avant = Etat();
  EXPECT_EQ(MessageDe([&] { S->Supprimer(c); }), u"élément refusé");
  EXPECT_EQ(Etat(), avant);

  ElementRefuse = 0;
  S->Supprimer(c);
  EXPECT_FALSE(Xi().ArticleExiste(c));
  EXPECT_FALSE(Elements().ArticleExiste(e1));
  EXPECT_FALSE(Elements().ArticleExiste(e2));
  EXPECT_TRUE(Elements().ArticleExiste(e3));
  EXPECT_EQ(Base().XiDossier()->NbArticles(), 3u);
  EXPECT_EQ(D.Journal().back(), "IServiceElementDossier.SupprimerTableau(" + Liste({e1, e2}) + ",0)");
  EXPECT_THROW(S->Supprimer(c), EExceptionArticleInexistant);
  EXPECT_THROW(S->Supprimer(0), EExceptionArticleInexistant);
}

TEST_F(Communications, SuppressionParLeServiceDesElements) {
  CreerService<TServiceElementDossier>(B.Liste(), &B.Base(), B.NetBase());
  const uint32_t c = Communication(Telephone);
  DansUnDossier(c);
  DansUnDossier(c);
  const uint32_t autre = Communication(0);
  const uint32_t garde = DansUnDossier(autre);
  S->Supprimer(c);
  EXPECT_FALSE(Xi().ArticleExiste(c));
  EXPECT_EQ(Elements().NbArticles(), 1u);
  EXPECT_TRUE(Elements().ArticleExiste(garde));
  EXPECT_EQ(Base().XiDossier()->NbArticles(), 3u);
  EXPECT_EQ(D.NombreAppels(), 0);
}

TEST_F(Communications, SuppressionDUnTableauEtDeToutes) {
  const uint32_t a = Communication(0);
  const uint32_t b = Communication(0);
  ElementRefuse = DansUnDossier(b);
  const uint32_t c = Communication(0);
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(S->SupprimerTableau({a, b, c}, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), std::vector<uint32_t>{b});
  EXPECT_EQ(Numeros(Xi().NumerosCommunicationsDEleve(Eleve)), std::vector<uint32_t>{b});

  // Every row, in the table's order: the refused one reported.
  Communication(0);
  const IPtr<IResultatOperationTableau> toutes = Partiel(S->SupprimerToutes(OOT_ContinuerSiErreur));
  ASSERT_TRUE(toutes);
  EXPECT_EQ(toutes->NombreReussites(), 1);
  EXPECT_EQ(Numeros(toutes->NumerosEnErreur()), std::vector<uint32_t>{b});
  ElementRefuse = 0;
  EXPECT_EQ(S->SupprimerToutes(OOT_ContinuerSiErreur), nullptr);
  EXPECT_EQ(Xi().NbArticles(), 0u);
}

TEST_F(Communications, MediasPredefinisProteges) {
  const uint32_t m = Media(u"Courrier du collège");
  const TypeMedia media = Lire(Medias(), m);
  EXPECT_EQ(media.OrigineCreation, OCM_Utilisateur);
  EXPECT_EQ(media.Code, u"M");
  EXPECT_FALSE(media.Envoi);
  M->ModifierLibelle(m, u"Courrier");
  M->ModifierCode(m, u"C");
  EXPECT_EQ(Lire(Medias(), m).Libelle, u"Courrier");
  EXPECT_EQ(Lire(Medias(), m).Code, u"C");

  const std::string avant = Etat();
  EXPECT_EQ(MessageDe([&] { M->ModifierLibelle(Telephone, u"Tél."); }), cArticleParDefaut);
  EXPECT_EQ(MessageDe([&] { M->ModifierCode(Telephone, u"T"); }), cArticleParDefaut);
  EXPECT_EQ(MessageDe([&] { M->Supprimer(Telephone); }), cArticleParDefaut);
  EXPECT_THROW(M->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(M->ModifierLibelle(m + 10, u"x"), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(D.NombreAppels(), 0);
}

TEST_F(Communications, SuppressionDUnMediaLeDetacheDePartout) {
  const uint32_t m = Media(u"Messagerie");
  const uint32_t autre = Media(u"Visite");
  const uint32_t c = Communication(m);
  const uint32_t sansMedia = Communication(autre);
  // Sent and answered through the medium, sent only, answered only.
  const uint32_t lesDeux = Suivi(m, m);
  const uint32_t envoi = Suivi(m, autre);
  const uint32_t reponse = Suivi(0, m);

  // The last follow-up call refused: everything back as it was.
  const std::string avant = Etat();
  D.EchouerAuAppel(4, [] { throw Exception(u"suivi refusé"); });
  EXPECT_EQ(MessageDe([&] { M->Supprimer(m); }), u"suivi refusé");
  EXPECT_EQ(Etat(), avant);
  D.EchouerAuAppel(0, {});

  const int32_t appels = D.NombreAppels();
  M->Supprimer(m);
  EXPECT_FALSE(Medias().ArticleExiste(m));
  EXPECT_EQ(Lire(Xi(), c).NumeroMedia, 0u);
  EXPECT_EQ(Lire(Xi(), c).Interlocuteur, u"la mère");
  EXPECT_EQ(Lire(Xi(), sansMedia).NumeroMedia, autre);
  EXPECT_EQ(Lire(Suivis(), lesDeux).Envoi.NumeroMedia, 0u);
  EXPECT_EQ(Lire(Suivis(), lesDeux).Reponse.NumeroMedia, 0u);
  EXPECT_EQ(Lire(Suivis(), envoi).Envoi.NumeroMedia, 0u);
  EXPECT_EQ(Lire(Suivis(), envoi).Reponse.NumeroMedia, autre);
  EXPECT_EQ(Lire(Suivis(), reponse).Reponse.NumeroMedia, 0u);
  const std::vector<std::string> journal(D.Journal().begin() + appels, D.Journal().end());
  const auto n = [](uint32_t ANumero) { return std::to_string(ANumero); };
  EXPECT_EQ(journal, (std::vector<std::string>{
                         "IServiceSuiviAbsenceRetard.ModifierMedia(" + n(lesDeux) + ",0)",
                         "IServiceSuiviAbsenceRetard.ModifierMedia(" + n(envoi) + ",0)",
                         "IServiceSuiviAbsenceRetard.ModifierMediaDeReponse(" + n(lesDeux) + ",0)",
                         "IServiceSuiviAbsenceRetard.ModifierMediaDeReponse(" + n(reponse) + ",0)",
                     }));
}

TEST_F(Communications, Correspondances) {
  TypeMatiere matiere;
  Base().XiMatiere()->InitialiserArticle(matiere);
  matiere.Code = u"MATH";
  matiere.Libelle = u"Mathématiques";
  const uint32_t identMatiere = Base().XiMatiere()->GetIdentDeNumero(Base().XiMatiere()->Creer(matiere));
  TXiCorrespondance& correspondances = *Base().XiCorrespondance();

  uint32_t a = 0;
  C->Creer(identMatiere, u"MATHS", u"Maths", MatiereQeL, a);
  const TypeCorrespondance lue = Lire(correspondances, a);
  EXPECT_EQ(lue.IdentVLM, identMatiere);
  EXPECT_EQ(lue.Libelle1QeL, u"MATHS");
  EXPECT_EQ(lue.Libelle2QeL, u"Maths");
  EXPECT_EQ(lue.Genre, MatiereQeL);
  uint32_t b = 0;
  C->Creer(identMatiere, u"MATHS", u"Maths 2", MatiereQeL, b);

  // The same two labels and kind again: refused, nothing created.
  uint32_t refusee = 0;
  EXPECT_ANY_THROW(C->Creer(identMatiere, u"MATHS", u"Maths", MatiereQeL, refusee));
  EXPECT_EQ(correspondances.NbArticles(), 2u);

  C->Supprimer(a);
  EXPECT_FALSE(correspondances.ArticleExiste(a));
  EXPECT_THROW(C->Supprimer(a), EExceptionArticleInexistant);
  EXPECT_THROW(C->Supprimer(0), EExceptionArticleInexistant);
  const IPtr<IResultatOperationTableau> partiel = Partiel(C->SupprimerTableau({a, b}, OOT_ContinuerSiErreur));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 1);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), std::vector<uint32_t>{a});
  EXPECT_EQ(correspondances.NbArticles(), 0u);
}

}  // namespace ServicesCommunicationsTest
