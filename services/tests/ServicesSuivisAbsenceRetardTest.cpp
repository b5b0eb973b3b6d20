// The follow-ups of absences and latenesses on a small school base: the
// creation and whole-row change (the stored Ident kept), each change of one
// field touching that field alone, the letter template checked before the
// row is read and the SMS template left to the table's reference check,
// the deletion without cascade, the array forms that count their
// successes, and the domain's wrappers over the service on the current
// base.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/ExceptionsXi.h"
#include "domain/ServiceTrv_SuiviAbsenceRetard.h"
#include "foundation/BaseCourante.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ResultatOperationTableau.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_SuiviAbsenceRetard.h"
#include "services/school-life/ImplServiceTrv_SuiviAbsenceRetard.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/communication/TableTrv_LettreType.h"
#include "tables/school-life/TableTrv_Media.h"
#include "tables/school-life/TableTrv_Retard.h"
#include "tables/communication/TableTrv_SMSType.h"
#include "tables/school-life/TableTrv_SuiviAbsenceRetard.h"

namespace ServicesSuivisAbsenceRetardTest {

using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;
using S = IServiceSuiviAbsenceRetard;
using T = TypeSuiviAbsenceRetard;

// Tuesday 13 January 2026, 16:30: dates keep their time.
constexpr TDateTime cEnvoi = 46035.6875;
constexpr TDateTime cReponse = 46036.375;

class Suivis : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceSuiviAbsenceRetard>(B.Liste(), &Base(), B.NetBase());
    Service = ServicesInvocables::Service<IServiceSuiviAbsenceRetard>(B.Liste());
    Eleve = B.CreerEleve(u"DUPONT", 0);
    Media1 = Media(u"Courrier");
    Media2 = Media(u"Téléphone");
    Personnel1 = Personnel(u"CPE");
    Personnel2 = Personnel(u"SURVEILLANT");
    TypeLettreTypeCP lettre{};
    lettre.Libelle = u"Convocation";
    Lettre = LigneBrute(*Base().XiLettreType(), lettre);
    TypeSMSTypeCP sms{};
    sms.Libelle = u"Absence";
    sms.Texte = u"Votre enfant est absent";
    SMS = LigneBrute(*Base().XiSMSType(), sms);
    TypeAbsenceEleve absence{};
    absence.NumeroEleve = Eleve;
    Absence = LigneBrute(*Base().XiAbsenceEleve(), absence);
  }
  void TearDown() override { Service.reset(); }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiSuiviAbsenceRetard& Xi() const { return *Base().XiSuiviAbsenceRetard(); }
  std::string Etat() const { return TBaseServicesEssai::Etat({&Xi()}); }

  uint32_t Media(const Chaine& ALibelle) {
    TypeMedia media{};
    media.Libelle = ALibelle;
    return LigneBrute(*Base().XiMedia(), media);
  }
  uint32_t Personnel(const Chaine& ANom) {
    TypePersonnel personnel{};
    personnel.Nom = ANom;
    return LigneBrute(*Base().XiPersonnel(), personnel);
  }
  // A follow-up of the absence sent by letter through the first medium by
  // the first staff member, answered by telephone; the comment tells the
  // rows of the element apart.
  T Modele(const Chaine& ACommentaire) const {
    T suivi{};
    suivi.GenreAbsenceRetard = GAR_Absence;
    suivi.NumeroElement = Absence;
    suivi.NumeroLettreType = Lettre;
    suivi.Commentaire = ACommentaire;
    suivi.Envoi = TypeEchange{Media1, Personnel1, cEnvoi, u"la mère"};
    suivi.Reponse = TypeEchange{Media2, Personnel1, cReponse, u"le père"};
    return suivi;
  }
  uint32_t Suivi(const Chaine& ACommentaire) { return LigneBrute(Xi(), Modele(ACommentaire)); }
  static std::string Texte(const T& ASuivi) {
    return TDoublesServices::Valeur(&ASuivi, &TypeInfo_TypeSuiviAbsenceRetard);
  }

  TBaseServicesEssai B;
  IPtr<IServiceSuiviAbsenceRetard> Service;
  uint32_t Eleve = 0, Absence = 0;
  uint32_t Media1 = 0, Media2 = 0, Personnel1 = 0, Personnel2 = 0, Lettre = 0, SMS = 0;
};

TEST_F(Suivis, CreationEtRemplacementGardentLIdent) {
  T suivi = Modele(u"premier appel");
  suivi.Ident = 9999;
  uint32_t cree = 0;
  Service->Creer(suivi, cree);
  ASSERT_NE(cree, 0u);
  const T stocke = Lire(Xi(), cree);
  EXPECT_NE(stocke.Ident, 9999u);
  EXPECT_EQ(suivi.Ident, stocke.Ident);
  T attendu = Modele(u"premier appel");
  attendu.Ident = stocke.Ident;
  EXPECT_EQ(Texte(stocke), Texte(attendu));

  T remplacant = Modele(u"rappel");
  remplacant.GenreAbsenceRetard = GAR_Retard;
  TypeRetard retard{};
  retard.NumeroEleve = Eleve;
  remplacant.NumeroElement = LigneBrute(*Base().XiRetard(), retard);
  remplacant.Ident = stocke.Ident + 40;
  Service->Modifier(cree, remplacant);
  EXPECT_EQ(remplacant.Ident, stocke.Ident);
  EXPECT_EQ(Texte(Lire(Xi(), cree)), Texte(remplacant));

  // A row of no element, a missing row: refused, nothing written.
  const std::string avant = Etat();
  T orphelin = Modele(u"orphelin");
  orphelin.NumeroElement = Absence + 50;
  EXPECT_THROW(Service->Creer(orphelin, cree), EExceptionReferencementInvalide);
  EXPECT_THROW(Service->Modifier(cree, orphelin), EExceptionReferencementInvalide);
  T autre = Modele(u"autre");
  EXPECT_THROW(Service->Modifier(cree + 50, autre), EExceptionArticleInexistant);
  EXPECT_THROW(Service->Modifier(0, autre), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
}

// Each change of one field, on a row of the model: that field and no other.
TEST_F(Suivis, ChaqueModificationNeToucheQueSonChamp) {
  struct TCas {
    const char* Nom;
    std::function<void(S&, uint32_t)> Appel;
    std::function<void(T&)> Effet;
  };
  const TDateTime autreDate = 46040.25;
  const TCas cas[] = {
      {"ModifierMedia", [&](S& s, uint32_t n) { s.ModifierMedia(n, Media2); },
       [&](T& t) { t.Envoi.NumeroMedia = Media2; }},
      {"ModifierMedia 0", [&](S& s, uint32_t n) { s.ModifierMedia(n, 0); }, [&](T& t) { t.Envoi.NumeroMedia = 0; }},
      {"ModifierPersonnel", [&](S& s, uint32_t n) { s.ModifierPersonnel(n, Personnel2); },
       [&](T& t) { t.Envoi.NumeroPersonnel = Personnel2; }},
      {"ModifierDate", [&](S& s, uint32_t n) { s.ModifierDate(n, autreDate); },
       [&](T& t) { t.Envoi.Date = autreDate; }},
      {"ModifierInterlocuteur", [&](S& s, uint32_t n) { s.ModifierInterlocuteur(n, u"la tante"); },
       [&](T& t) { t.Envoi.Interlocuteur = u"la tante"; }},
      {"ModifierMediaDeReponse", [&](S& s, uint32_t n) { s.ModifierMediaDeReponse(n, Media1); },
       [&](T& t) { t.Reponse.NumeroMedia = Media1; }},
      {"ModifierPersonnelDeReponse", [&](S& s, uint32_t n) { s.ModifierPersonnelDeReponse(n, Personnel2); },
       [&](T& t) { t.Reponse.NumeroPersonnel = Personnel2; }},
      {"ModifierDateReponse", [&](S& s, uint32_t n) { s.ModifierDateReponse(n, autreDate); },
       [&](T& t) { t.Reponse.Date = autreDate; }},
      {"ModifierInterlocuteurReponse", [&](S& s, uint32_t n) { s.ModifierInterlocuteurReponse(n, u"le frère"); },
       [&](T& t) { t.Reponse.Interlocuteur = u"le frère"; }},
      {"ModifierCommentaire", [&](S& s, uint32_t n) { s.ModifierCommentaire(n, u"sans réponse"); },
       [&](T& t) { t.Commentaire = u"sans réponse"; }},
      {"ModifierDeploiement", [&](S& s, uint32_t n) { s.ModifierDeploiement(n, true); },
       [&](T& t) { t.Deploye = true; }},
      {"ModifierPublicationWeb", [&](S& s, uint32_t n) { s.ModifierPublicationWeb(n, true); },
       [&](T& t) { t.PublicationWeb = true; }},
      {"ModifierLettreType 0", [&](S& s, uint32_t n) { s.ModifierLettreType(n, 0); },
       [&](T& t) { t.NumeroLettreType = 0; }},
      {"ModifierSMSType", [&](S& s, uint32_t n) { s.ModifierSMSType(n, SMS); }, [&](T& t) { t.NumeroSMSType = SMS; }},
  };
  int32_t rang = 0;
  for (const TCas& c : cas) {
    const uint32_t n = Suivi(u"cas " + IntToStr(++rang));
    T attendu = Lire(Xi(), n);
    c.Appel(*Service, n);
    c.Effet(attendu);
    EXPECT_EQ(Texte(Lire(Xi(), n)), Texte(attendu)) << c.Nom;
    // A number of no row: read first, nothing written.
    const std::string avant = Etat();
    EXPECT_THROW(c.Appel(*Service, n + 100), EExceptionArticleInexistant) << c.Nom;
    EXPECT_THROW(c.Appel(*Service, 0), EExceptionArticleInexistant) << c.Nom;
    EXPECT_EQ(Etat(), avant) << c.Nom;
  }
}

TEST_F(Suivis, ModelesEtReferencesRefusesSansRienEcrire) {
  const uint32_t n = Suivi(u"premier");
  Service->ModifierSMSType(n, SMS);
  Service->ModifierLettreType(n, 0);
  EXPECT_EQ(Lire(Xi(), n).NumeroLettreType, 0u);
  Service->ModifierLettreType(n, Lettre);
  EXPECT_EQ(Lire(Xi(), n).NumeroLettreType, Lettre);
  const std::string avant = Etat();
  // The letter template is checked before the row is read; the SMS
  // template and the media are the table's reference checks.
  EXPECT_THROW(Service->ModifierLettreType(n, Lettre + 50), EExceptionArticleInexistant);
  EXPECT_THROW(Service->ModifierSMSType(n, SMS + 50), EExceptionReferencementInvalide);
  EXPECT_THROW(Service->ModifierMedia(n, Media2 + 50), EExceptionReferencementInvalide);
  EXPECT_THROW(Service->ModifierPersonnelDeReponse(n, Personnel2 + 50), EExceptionReferencementInvalide);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(Suivis, SuppressionSansCascade) {
  const uint32_t a = Suivi(u"a");
  const uint32_t b = Suivi(u"b");
  Service->Supprimer(a);
  EXPECT_FALSE(Xi().ArticleExiste(a));
  EXPECT_TRUE(Xi().ArticleExiste(b));
  EXPECT_TRUE(Base().XiAbsenceEleve()->ArticleExiste(Absence));
  const std::string avant = Etat();
  EXPECT_THROW(Service->Supprimer(a), EExceptionArticleInexistant);
  EXPECT_THROW(Service->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(Suivis, SuppressionsEnTableauCompteLesSucces) {
  const uint32_t a = Suivi(u"a");
  const uint32_t b = Suivi(u"b");
  const uint32_t c = Suivi(u"c");
  const uint32_t absent = c + 50;

  // An existing follow-up and a number of no row, going on after errors:
  // the first deleted, one success and one failure.
  IPtr<IResultatOperationTableau> partiel =
      Partiel(Service->SupprimerTableau(std::vector<uint32_t>{a, absent}, OOT_ContinuerSiErreur));
  ASSERT_TRUE(partiel);
  EXPECT_FALSE(Xi().ArticleExiste(a));
  EXPECT_EQ(partiel->NombreReussites(), 1);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), std::vector<uint32_t>{absent});
  EXPECT_EQ(partiel->GetMessage(), u"Erreur(s) lors de la suppression d'un tableau d'articles");

  // Stopping at the first error: the element before it done, the one
  // after it left.
  EXPECT_THROW(Service->SupprimerTableau(std::vector<uint32_t>{b, absent, c}, OOT_AnnulerSiErreur), EResultat);
  EXPECT_FALSE(Xi().ArticleExiste(b));
  EXPECT_TRUE(Xi().ArticleExiste(c));

  EXPECT_FALSE(Service->SupprimerTableau(std::vector<uint32_t>{}, OOT_ContinuerSiErreur));
  partiel = Partiel(Service->SupprimerTableau(std::vector<uint32_t>{c}, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 1);
  EXPECT_EQ(partiel->NombreErreurs(), 0);
  EXPECT_EQ(Xi().NbArticles(), 0u);
}

TEST_F(Suivis, ModelesEnTableauCompteLesSucces) {
  const uint32_t a = Suivi(u"a");
  const uint32_t b = Suivi(u"b");
  const uint32_t absent = b + 50;
  Service->ModifierLettreType(a, 0);
  Service->ModifierLettreType(b, 0);

  IPtr<IResultatOperationTableau> partiel =
      Partiel(Service->ModifierLettreTypeTableau(std::vector<uint32_t>{a, absent, b}, Lettre, OOT_ContinuerSiErreur));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), std::vector<uint32_t>{absent});
  EXPECT_EQ(partiel->GetMessage(), u"Erreur(s) lors de la modification d'un tableau d'articles");
  EXPECT_EQ(Lire(Xi(), a).NumeroLettreType, Lettre);
  EXPECT_EQ(Lire(Xi(), b).NumeroLettreType, Lettre);

  partiel =
      Partiel(Service->ModifierSMSTypeTableau(std::vector<uint32_t>{a, b}, SMS, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(Lire(Xi(), a).NumeroSMSType, SMS);
  EXPECT_EQ(Lire(Xi(), b).NumeroSMSType, SMS);
  EXPECT_FALSE(Service->ModifierSMSTypeTableau(std::vector<uint32_t>{a, b}, 0, OOT_ContinuerSiErreur));
  EXPECT_EQ(Lire(Xi(), b).NumeroSMSType, 0u);

  // A letter template of no row fails every element; stopping at the first.
  const std::string avant = Etat();
  partiel =
      Partiel(Service->ModifierLettreTypeTableau(std::vector<uint32_t>{a, b}, Lettre + 50, OOT_ContinuerSiErreur));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (std::vector<uint32_t>{a, b}));
  EXPECT_THROW(Service->ModifierSMSTypeTableau(std::vector<uint32_t>{absent, a}, SMS, OOT_AnnulerSiErreur), EResultat);
  EXPECT_EQ(Etat(), avant);
}

// ---------------------------------------------------------------- the domain's wrappers

// The test base made the current one, as the program's own base is.
class SuivisCourants : public Suivis {
 protected:
  void SetUp() override {
    Suivis::SetUp();
    FAnciennesBases = BaseXiVlm::BasesXiVlm();
    BaseXiVlm::BasesXiVlm().assign(1, &B.Base());
    FAncienneBase = Stockage::BaseCourante;
    Stockage::ChangerBaseCourante(0);
  }
  void TearDown() override {
    Stockage::ChangerBaseCourante(FAncienneBase);
    BaseXiVlm::BasesXiVlm() = FAnciennesBases;
    Suivis::TearDown();
  }

  std::vector<TBaseXiVlm*> FAnciennesBases;
  int32_t FAncienneBase = 0;
};

TEST_F(SuivisCourants, LesEnveloppesDuDomaineAppellentLeService) {
  T suivi = Modele(u"par le domaine");
  ASSERT_TRUE(ServiceTrv_SuiviAbsenceRetard::CreerEtAcceder(suivi));
  const uint32_t cree = Xi().GestionCourant()->NumeroArticleCourant();
  ASSERT_NE(cree, 0u);
  EXPECT_EQ(Xi().GestionCourant()->Contenu.Commentaire, u"par le domaine");
  EXPECT_EQ(suivi.Ident, Lire(Xi(), cree).Ident);

  const uint32_t autre = Suivi(u"autre");
  EXPECT_TRUE(ServiceTrv_SuiviAbsenceRetard::SupprimerCourant());
  EXPECT_FALSE(Xi().ArticleExiste(cree));
  EXPECT_TRUE(ServiceTrv_SuiviAbsenceRetard::Supprimer(autre));
  EXPECT_EQ(Xi().NbArticles(), 0u);
  // The refusal of the service is the wrapper's False.
  EXPECT_FALSE(ServiceTrv_SuiviAbsenceRetard::Supprimer(0));
  EXPECT_FALSE(ServiceTrv_SuiviAbsenceRetard::Supprimer(autre));
  T orphelin = Modele(u"orphelin");
  orphelin.NumeroElement = Absence + 50;
  EXPECT_FALSE(ServiceTrv_SuiviAbsenceRetard::CreerEtAcceder(orphelin));
  EXPECT_EQ(Xi().NbArticles(), 0u);
}

}  // namespace ServicesSuivisAbsenceRetardTest
