// The assessments' links with their services and the pupils' coefficient
// sets, both services real on a small school base. The marks' and the
// assessments' services are recording doubles (a mark's deletion deletes
// its row). Checked: the refusals before any change, the main and second
// periods never equal, the periods given over an array of services, the
// link's destruction against its deletion (which takes the marks of the
// pupils in the service's class on the assessment's date and recomputes
// the average, undone whole when a step fails), and the set-or-clear of a
// pupil's coefficient set, one pupil or many (failed pupils reported as
// pupils).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ResultatOperationTableau.h"
#include "link/ResultatsServices.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Devoir.h"
#include "services/interfaces/ServiceTrv_NoteDEleve.h"
#include "services/interfaces/ServiceTrv_RelationDevoirService.h"
#include "services/interfaces/ServiceTrv_RelationEleveJeuCoefficient.h"
#include "services/marks/ImplServiceTrv_RelationDevoirService.h"
#include "services/marks/ImplServiceTrv_RelationEleveJeuCoefficient.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/marks/TableTrv_JeuCoefficient.h"
#include "tables/marks/TableTrv_NoteDEleve.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationDevoirService.h"
#include "tables/marks/TableTrv_RelationEleveJeuCoefficient.h"
#include "tables/marks/TableTrv_Service.h"

namespace ServicesRelationsDevoirJeuCoefficientTest {

using DoublesServicesEssai::Methode;
using LignesEssai::CreerLigne;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;
using V = std::vector<std::string>;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

// The rows both services need: classes, pupils placed in them for stretches
// of the year, grading periods. The marks' double deletes the mark it is
// given; the assessments' double records only.
class BaseNotes : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    D.Simuler(DescriptionServiceNoteDEleve, [this](int32_t ASlot, void* const* A) {
      if (Methode(DescriptionServiceNoteDEleve, ASlot, u"Supprimer"))
        ASSERT_TRUE(Base().XiNoteDEleve()->Supprimer(ArgumentService<uint32_t>(A, 0)));
    });
    D.Simuler(DescriptionServiceDevoir);
    for (const char16_t* libelle : {u"T1", u"T2", u"T3"}) {
      TypePeriodeNotation periode{};
      periode.Libelle = libelle;
      Periodes.push_back(LigneBrute(*Base().XiPeriodeNotation(), periode));
    }
    Classe6A = Classe(u"6A");
    Classe6B = Classe(u"6B");
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TDateTime Debut() const { return Base().ParametresAnnee()->GetPremiereDate(); }
  TDateTime Fin() const { return Base().ParametresAnnee()->GetDerniereDate(); }
  // A number no row of the table holds.
  static uint32_t Absent(const TXiClientServeur_& ATable) { return ATable.PlusGrandNumero() + 50; }

  uint32_t Classe(const Chaine& ANom) const {
    TypeClasse classe{};
    classe.Nom = ANom;
    return LigneBrute(*Base().XiClasse(), classe);
  }
  // The pupil in the class from ADebut to AFin.
  void Placer(uint32_t AEleve, uint32_t AClasse, TDateTime ADebut, TDateTime AFin) const {
    TypeRelationRessourceEleve relation{};
    relation.GenreRessource = TypeGenreRessource::Classe;
    relation.NumeroRessource = AClasse;
    relation.NumeroEleve = AEleve;
    relation.DateDebut = ADebut;
    relation.DateFin = AFin;
    LigneBrute(*Base().XiRelationRessourceEleve(), relation);
  }
  uint32_t Eleve(const Chaine& ANom, uint32_t AClasse) {
    const uint32_t eleve = B.CreerEleve(ANom, 0);
    if (AClasse != 0) Placer(eleve, AClasse, Debut(), Fin());
    return eleve;
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  std::vector<uint32_t> Periodes;
  uint32_t Classe6A = 0;
  uint32_t Classe6B = 0;
};

// ---- The assessments' links

class LiensDevoirService : public BaseNotes {
 protected:
  void SetUp() override {
    BaseNotes::SetUp();
    CreerService<TServiceRelationDevoirService>(B.Liste(), &B.Base(), B.NetBase());
    S = ServicesInvocables::Service<IServiceRelationDevoirService>(B.Liste());
    ServiceClasse = Service(Classe6A, 0);
    ServiceGroupe = Service(0, 7);
    AutreService = Service(Classe6B, 0);
    Devoir = DevoirDe(ServiceClasse);
  }
  void TearDown() override { S.reset(); }

  TXiRelationDevoirService& Liens() const { return *Base().XiRelationDevoirService(); }
  TXiNoteDEleve& Notes() const { return *Base().XiNoteDEleve(); }
  std::string Etat() const { return TBaseServicesEssai::Etat({&Liens(), &Notes()}); }

  // A service of the class, or of a group (class 0).
  uint32_t Service(uint32_t AClasse, uint32_t AGroupe) {
    TypeService service{};
    service.GenreService = GS_Matiere;
    service.NumeroClasse = AClasse;
    service.NumeroGroupe = AGroupe;
    service.NumeroMatiere = ++FMatiere;
    return LigneBrute(*Base().XiService(), service);
  }
  TDateTime DateDevoir() const { return Debut() + 40; }
  uint32_t DevoirDe(uint32_t AService) const {
    return CreerLigne<TypeDevoir>(*Base().XiDevoir(), [&](TypeDevoir& A) {
      A.NumeroService = AService;
      A.DateDevoir = DateDevoir();
    });
  }
  uint32_t Lien(uint32_t ADevoir, uint32_t AService, uint32_t APrincipale, uint32_t ASecondaire) const {
    return LigneBrute(Liens(), TypeRelationDevoirService{0, ADevoir, AService, APrincipale, ASecondaire});
  }
  uint32_t Note(uint32_t ADevoir, uint32_t AEleve) const {
    TypeNoteDEleve note{};
    note.NumeroDevoir = ADevoir;
    note.NumeroEleve = AEleve;
    note.Note = 1200;
    return LigneBrute(Notes(), note);
  }
  std::pair<uint32_t, uint32_t> PeriodesDe(uint32_t ALien) const {
    const TypeRelationDevoirService lien = Lire(Liens(), ALien);
    return {lien.NumeroPeriodeNotationPrincipale, lien.NumeroPeriodeNotationSecondaire};
  }

  IPtr<IServiceRelationDevoirService> S;
  uint32_t ServiceClasse = 0;
  uint32_t ServiceGroupe = 0;
  uint32_t AutreService = 0;
  uint32_t Devoir = 0;

 private:
  uint32_t FMatiere = 0;
};

TEST_F(LiensDevoirService, AffecterCreeLeLienOuRefuseUnArticleAbsent) {
  const uint32_t t1 = Periodes[0];
  const uint32_t t2 = Periodes[1];
  struct Cas {
    const char* Nom;
    uint32_t Devoir, Service, Principale, Secondaire;
  };
  const uint32_t devoirAbsent = Absent(*Base().XiDevoir());
  const uint32_t serviceAbsent = Absent(*Base().XiService());
  const uint32_t periodeAbsente = Absent(*Base().XiPeriodeNotation());
  const Cas refus[] = {
      {"devoir 0", 0, ServiceClasse, t1, 0},
      {"devoir absent", devoirAbsent, ServiceClasse, t1, 0},
      {"service 0", Devoir, 0, t1, 0},
      {"service absent", Devoir, serviceAbsent, t1, 0},
      {"période principale 0", Devoir, ServiceClasse, 0, t2},
      {"période principale absente", Devoir, ServiceClasse, periodeAbsente, 0},
      {"seconde période absente", Devoir, ServiceClasse, t1, periodeAbsente},
  };
  const std::string avant = Etat();
  for (const Cas& c : refus) {
    SCOPED_TRACE(c.Nom);
    uint32_t cree = 0;
    EXPECT_THROW(S->AffecterDevoirAuService(c.Devoir, c.Service, c.Principale, c.Secondaire, cree),
                 EExceptionArticleInexistant);
    EXPECT_EQ(Etat(), avant);
  }
  uint32_t sansSeconde = 0;
  S->AffecterDevoirAuService(Devoir, ServiceClasse, t2, 0, sansSeconde);
  uint32_t avecSeconde = 0;
  S->AffecterDevoirAuService(Devoir, AutreService, t1, t2, avecSeconde);
  EXPECT_EQ(Liens().NumeroRelation(Devoir, ServiceClasse), sansSeconde);
  EXPECT_EQ(PeriodesDe(sansSeconde), std::make_pair(t2, 0u));
  EXPECT_EQ(Liens().NumeroRelation(Devoir, AutreService), avecSeconde);
  EXPECT_EQ(PeriodesDe(avecSeconde), std::make_pair(t1, t2));
  EXPECT_EQ(D.NombreAppels(), 0);
}

// The main period set to the second clears the second; the second set to
// the main changes nothing.
TEST_F(LiensDevoirService, PeriodesPrincipaleEtSecondaireJamaisEgales) {
  const uint32_t t1 = Periodes[0];
  const uint32_t t2 = Periodes[1];
  const uint32_t t3 = Periodes[2];
  struct Cas {
    const char* Nom;
    bool Principale;  // else the second period
    uint32_t Periode;
    uint32_t PrincipaleApres, SecondaireApres;
  };
  const Cas cas[] = {
      {"principale := seconde", true, t2, t2, 0},
      {"principale := autre", true, t3, t3, t2},
      {"principale := elle-même", true, t1, t1, t2},
      {"seconde := principale", false, t1, t1, t2},
      {"seconde := autre", false, t3, t1, t3},
      {"seconde := aucune", false, 0, t1, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t lien = Lien(DevoirDe(ServiceClasse), ServiceClasse, t1, t2);
    if (c.Principale)
      S->ModifierPeriodePrincipale(lien, c.Periode);
    else
      S->ModifierPeriodeSecondaire(lien, c.Periode);
    EXPECT_EQ(PeriodesDe(lien), std::make_pair(c.PrincipaleApres, c.SecondaireApres));
  }
  const uint32_t lien = Lien(Devoir, ServiceClasse, t1, t2);
  const uint32_t absente = Absent(*Base().XiPeriodeNotation());
  const std::string avant = Etat();
  EXPECT_THROW(S->ModifierPeriodePrincipale(lien, 0), EExceptionArticleInexistant);
  EXPECT_THROW(S->ModifierPeriodePrincipale(lien, absente), EExceptionArticleInexistant);
  EXPECT_THROW(S->ModifierPeriodeSecondaire(lien, absente), EExceptionArticleInexistant);
  EXPECT_THROW(S->ModifierPeriodePrincipale(Absent(Liens()), t3), EExceptionArticleInexistant);
  EXPECT_THROW(S->ModifierPeriodeSecondaire(Absent(Liens()), t3), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(LiensDevoirService, ModifierGardeLIdentEtModifierServiceVerifieLeService) {
  const uint32_t lien = Lien(Devoir, ServiceClasse, Periodes[0], 0);
  const uint32_t ident = Lire(Liens(), lien).Ident;
  TypeRelationDevoirService modele{ident + 100, Devoir, AutreService, Periodes[1], Periodes[2]};
  S->Modifier(lien, modele);
  EXPECT_EQ(modele.Ident, ident);
  const TypeRelationDevoirService lu = Lire(Liens(), lien);
  EXPECT_EQ(lu.Ident, ident);
  EXPECT_EQ(lu.NumeroService, AutreService);
  EXPECT_EQ(PeriodesDe(lien), std::make_pair(Periodes[1], Periodes[2]));

  S->ModifierService(lien, ServiceGroupe);
  EXPECT_EQ(Lire(Liens(), lien).NumeroService, ServiceGroupe);
  const std::string avant = Etat();
  EXPECT_THROW(S->ModifierService(lien, 0), EExceptionArticleInexistant);
  EXPECT_THROW(S->ModifierService(lien, Absent(*Base().XiService())), EExceptionArticleInexistant);
  EXPECT_THROW(S->ModifierService(Absent(Liens()), ServiceClasse), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
}

// Each service with a link takes the periods at its own position; a service
// without a link is passed over; successes are not counted.
TEST_F(LiensDevoirService, PeriodesDuDevoirPourUnTableauDeServices) {
  const uint32_t t1 = Periodes[0];
  const uint32_t t2 = Periodes[1];
  const uint32_t t3 = Periodes[2];
  const uint32_t lienClasse = Lien(Devoir, ServiceClasse, t1, 0);
  const uint32_t lienAutre = Lien(Devoir, AutreService, t1, t2);
  const std::vector<uint32_t> services{ServiceClasse, ServiceGroupe, AutreService};
  EXPECT_FALSE(S->ModifierPeriodesDuDevoirNumeroPourTableau(services, Devoir, {t2, t1, t2}, {t3, t1, t2},
                                                            OOT_ContinuerSiErreur));
  EXPECT_EQ(PeriodesDe(lienClasse), std::make_pair(t2, t3));
  // The main period first: it clears the second, which the second period
  // given cannot set again to the main one.
  EXPECT_EQ(PeriodesDe(lienAutre), std::make_pair(t2, 0u));

  const IPtr<IResultatOperationTableau> partiel = Partiel(S->ModifierPeriodesDuDevoirNumeroPourTableau(
      services, Devoir, {t1, t1, t3}, {0, 0, t1}, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(partiel);
  EXPECT_FALSE(partiel->EstErreur());
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_EQ(PeriodesDe(lienClasse), std::make_pair(t1, 0u));
  EXPECT_EQ(PeriodesDe(lienAutre), std::make_pair(t3, t1));

  EXPECT_FALSE(S->ModifierPeriodesDuDevoirNumeroPourTableau({}, Devoir, {}, {}, OOT_ContinuerSiErreur));
  EXPECT_EQ(D.NombreAppels(), 0);
}

TEST_F(LiensDevoirService, PeriodesDuDevoirEnErreurOuIncompletes) {
  const uint32_t t1 = Periodes[0];
  const uint32_t t2 = Periodes[1];
  const uint32_t lienClasse = Lien(Devoir, ServiceClasse, t1, 0);
  const uint32_t lienAutre = Lien(Devoir, AutreService, t1, 0);
  const uint32_t absente = Absent(*Base().XiPeriodeNotation());
  const std::vector<uint32_t> services{ServiceClasse, AutreService};

  // The first link's main period is missing: reported against the link.
  const IPtr<IResultatOperationTableau> partiel = Partiel(S->ModifierPeriodesDuDevoirNumeroPourTableau(
      services, Devoir, {absente, t2}, {0, 0}, OOT_ContinuerSiErreur));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), std::vector<uint32_t>{lienClasse});
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_EQ(PeriodesDe(lienClasse), std::make_pair(t1, 0u));
  EXPECT_EQ(PeriodesDe(lienAutre), std::make_pair(t2, 0u));

  // Under OOT_AnnulerSiErreur the links after the failing one are not tried.
  EXPECT_THROW(S->ModifierPeriodesDuDevoirNumeroPourTableau(services, Devoir, {absente, t1}, {0, 0},
                                                            OOT_AnnulerSiErreur),
               EResultat);
  EXPECT_EQ(PeriodesDe(lienAutre), std::make_pair(t2, 0u));

  // Period arrays shorter than the services': refused before any change.
  const std::string avant = Etat();
  EXPECT_EQ(MessageDe([&] {
              S->ModifierPeriodesDuDevoirNumeroPourTableau(services, Devoir, {t2}, {0, 0}, OOT_ContinuerSiErreur);
            }),
            LoadResString(rsRelationDevoirServicePeriodesIncompletes));
  EXPECT_THROW(
      S->ModifierPeriodesDuDevoirNumeroPourTableau(services, Devoir, {t2, t2}, {0}, OOT_ContinuerSiErreur),
      EArgumentInvalide);
  EXPECT_EQ(Etat(), avant);
}

// A class's pupils: ALPHA in 6A all year, BETA in 6B all year, GAMMA in 6B
// until the assessment then in 6A, DELTA in 6A from the assessment's day.
class SuppressionLienDevoir : public LiensDevoirService {
 protected:
  void SetUp() override {
    LiensDevoirService::SetUp();
    Alpha = Eleve(u"ALPHA", Classe6A);
    Beta = Eleve(u"BETA", Classe6B);
    Gamma = Eleve(u"GAMMA", 0);
    Placer(Gamma, Classe6B, Debut(), DateDevoir());
    Placer(Gamma, Classe6A, DateDevoir() + 1, Fin());
    Delta = Eleve(u"DELTA", 0);
    Placer(Delta, Classe6A, DateDevoir(), Fin());
    for (const uint32_t eleve : {Alpha, Beta, Gamma, Delta}) Marques.push_back(Note(Devoir, eleve));
    LienClasse = Lien(Devoir, ServiceClasse, Periodes[0], 0);
  }

  uint32_t Alpha = 0, Beta = 0, Gamma = 0, Delta = 0;
  std::vector<uint32_t> Marques;
  uint32_t LienClasse = 0;
};

TEST_F(SuppressionLienDevoir, DetruireNeSupprimeQueLeLien) {
  S->Detruire(LienClasse);
  EXPECT_FALSE(Liens().ArticleExiste(LienClasse));
  EXPECT_EQ(Notes().NbArticles(), 4u);
  EXPECT_EQ(D.NombreAppels(), 0);
  EXPECT_THROW(S->Detruire(LienClasse), EExceptionArticleInexistant);
  EXPECT_THROW(S->Detruire(0), EExceptionArticleInexistant);
}

// Only the marks of the pupils in the service's class on the assessment's
// day go, each without recomputation; then the average once.
TEST_F(SuppressionLienDevoir, SupprimerPrendLesNotesDeLaClasseALaDateDuDevoir) {
  S->Supprimer(LienClasse);
  EXPECT_FALSE(Liens().ArticleExiste(LienClasse));
  EXPECT_EQ(D.Journal(), (V{"IServiceNoteDEleve.Supprimer(" + N(Marques[0]) + ",0)",
                            "IServiceNoteDEleve.Supprimer(" + N(Marques[3]) + ",0)",
                            "IServiceDevoir.CalculerMoyenneEtEcartType(" + N(Devoir) + ")"}));
  EXPECT_EQ(Numeros(Notes().NumerosElevesDeDevoir(Devoir).VersTableau()), (std::vector<uint32_t>{Beta, Gamma}));
}

// A group's service names no class: the link goes alone, no recomputation.
// So does a class's link to an assessment without marks, which still
// recomputes the average.
TEST_F(SuppressionLienDevoir, SupprimerPourUnGroupeOuSansNotes) {
  const uint32_t lienGroupe = Lien(Devoir, ServiceGroupe, Periodes[0], 0);
  S->Supprimer(lienGroupe);
  EXPECT_FALSE(Liens().ArticleExiste(lienGroupe));
  EXPECT_EQ(Notes().NbArticles(), 4u);
  EXPECT_EQ(D.NombreAppels(), 0);

  const uint32_t sansNotes = DevoirDe(ServiceClasse);
  const uint32_t lien = Lien(sansNotes, ServiceClasse, Periodes[0], 0);
  S->Supprimer(lien);
  EXPECT_FALSE(Liens().ArticleExiste(lien));
  EXPECT_EQ(D.Journal(), V{"IServiceDevoir.CalculerMoyenneEtEcartType(" + N(sansNotes) + ")"});
}

// A mark's deletion or the recomputation refused: the link and every mark
// are back.
TEST_F(SuppressionLienDevoir, UnRefusAnnuleToutLeLienEtSesNotes) {
  const std::string avant = Etat();
  for (int32_t rang = 1; rang <= 3; ++rang) {
    SCOPED_TRACE(rang);
    D.EchouerAuAppel(D.NombreAppels() + rang, [] { throw EArgumentInvalide(u"refusé"); });
    EXPECT_EQ(MessageDe([&] { S->Supprimer(LienClasse); }), u"refusé");
    EXPECT_EQ(Etat(), avant);
  }
  D.EchouerAuAppel(0, {});
  const int32_t appels = D.NombreAppels();
  EXPECT_THROW(S->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(S->Supprimer(Absent(Liens())), EExceptionArticleInexistant);
  EXPECT_EQ(D.NombreAppels(), appels);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(SuppressionLienDevoir, SupprimerTableauCompteLesSucces) {
  const uint32_t lienGroupe = Lien(Devoir, ServiceGroupe, Periodes[0], 0);
  const uint32_t absent = Absent(Liens());
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(S->SupprimerTableau({lienGroupe, absent, LienClasse}, OOT_ContinuerSiErreur));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), std::vector<uint32_t>{absent});
  EXPECT_EQ(Liens().NbArticles(), 0u);
  EXPECT_EQ(Notes().NbArticles(), 2u);
}

// ---- The pupils' coefficient sets

class JeuxCoefficientEleves : public BaseNotes {
 protected:
  void SetUp() override {
    BaseNotes::SetUp();
    CreerService<TServiceRelationEleveJeuCoefficient>(B.Liste(), &B.Base(), B.NetBase());
    S = ServicesInvocables::Service<IServiceRelationEleveJeuCoefficient>(B.Liste());
    JeuA = Jeu(u"A");
    JeuB = Jeu(u"B");
    T1 = Periodes[0];
    T2 = Periodes[1];
    for (const char16_t* nom : {u"ALPHA", u"BETA", u"GAMMA"}) Eleves.push_back(Eleve(nom, Classe6A));
  }
  void TearDown() override { S.reset(); }

  TXiRelationEleveJeuCoefficient& Liens() const { return *Base().XiRelationEleveJeuCoefficient(); }
  std::string Etat() const { return TBaseServicesEssai::Etat({&Liens()}); }

  uint32_t Jeu(const Chaine& ALibelle) const {
    TypeJeuCoefficient jeu{};
    jeu.NumeroClasse = Classe6A;
    jeu.NumeroPeriodeNotation = Periodes[0];
    jeu.Libelle = ALibelle;
    return LigneBrute(*Base().XiJeuCoefficient(), jeu);
  }
  uint32_t Lien(uint32_t AEleve, uint32_t AJeu, uint32_t APeriode) const {
    return LigneBrute(Liens(), TypeRelationEleveJeuCoefficient{0, AEleve, AJeu, APeriode});
  }
  // The pupil's set for the period; 0 when he has no link.
  uint32_t JeuDe(uint32_t AEleve, uint32_t APeriode) const {
    const uint32_t lien = Liens().NumeroRelation(AEleve, APeriode);
    return lien == 0 ? 0 : Lire(Liens(), lien).NumeroJeuCoefficient;
  }
  // The idents that the partial result carries for its failed elements, as
  // it travels.
  static std::vector<uint32_t> IdentsEnErreurTransmis(const IPtr<IResultatOperationTableau>& AResultat) {
    TBytesStream flux;
    TBinaryFormatter formatter(nullptr, true, &flux, false, nullptr);
    formatter.WriteObject(static_cast<IInterface*>(AResultat.get()), TFSComplet::Classe());
    const std::vector<uint8_t> octets = flux.Bytes();
    const auto mot = [&](size_t APosition) {
      return static_cast<uint32_t>(octets[APosition]) | static_cast<uint32_t>(octets[APosition + 1]) << 8 |
             static_cast<uint32_t>(octets[APosition + 2]) << 16 | static_cast<uint32_t>(octets[APosition + 3]) << 24;
    };
    // The end: the failed count, their idents, the cancelled count (none).
    const size_t nombre = static_cast<size_t>(AResultat->NumerosEnErreur().Length());
    const size_t debut = octets.size() - 4 * (nombre + 1);
    EXPECT_EQ(mot(debut - 4), nombre);
    EXPECT_EQ(mot(octets.size() - 4), 0u);
    std::vector<uint32_t> idents;
    for (size_t i = 0; i < nombre; ++i) idents.push_back(mot(debut + 4 * i));
    return idents;
  }

  IPtr<IServiceRelationEleveJeuCoefficient> S;
  std::vector<uint32_t> Eleves;
  uint32_t JeuA = 0, JeuB = 0, T1 = 0, T2 = 0;
};

TEST_F(JeuxCoefficientEleves, CreerVerifieEleveJeuEtPeriode) {
  const uint32_t eleve = Eleves[0];
  struct Cas {
    const char* Nom;
    uint32_t Eleve, Jeu, Periode;
  };
  const Cas refus[] = {
      {"élève 0", 0, JeuA, T1},
      {"élève absent", Absent(*Base().XiEleve()), JeuA, T1},
      {"jeu 0", eleve, 0, T1},
      {"jeu absent", eleve, Absent(*Base().XiJeuCoefficient()), T1},
      {"période 0", eleve, JeuA, 0},
      {"période absente", eleve, JeuA, Absent(*Base().XiPeriodeNotation())},
  };
  for (const Cas& c : refus) {
    SCOPED_TRACE(c.Nom);
    uint32_t cree = 0;
    EXPECT_THROW(S->Creer(c.Eleve, c.Jeu, c.Periode, cree), EExceptionArticleInexistant);
    EXPECT_EQ(Liens().NbArticles(), 0u);
  }
  uint32_t cree = 0;
  S->Creer(eleve, JeuA, T2, cree);
  const TypeRelationEleveJeuCoefficient lien = Lire(Liens(), cree);
  EXPECT_EQ(lien.NumeroEleve, eleve);
  EXPECT_EQ(lien.NumeroJeuCoefficient, JeuA);
  EXPECT_EQ(lien.NumeroPeriodeNotation, T2);

  const uint32_t ident = lien.Ident;
  TypeRelationEleveJeuCoefficient modele{0, eleve, JeuB, T1};
  S->Modifier(cree, modele);
  EXPECT_EQ(modele.Ident, ident);
  EXPECT_EQ(Lire(Liens(), cree).Ident, ident);
  EXPECT_EQ(JeuDe(eleve, T1), JeuB);
  EXPECT_EQ(D.NombreAppels(), 0);
}

// Created when the pupil has no link for the period, deleted for set 0,
// else rewritten in place; the pupil's other periods are left alone.
TEST_F(JeuxCoefficientEleves, ModifierJeuCoefficientEleve) {
  const uint32_t eleve = Eleves[1];
  const uint32_t autrePeriode = Lien(eleve, JeuB, T2);

  S->ModifierJeuCoefficientEleve(eleve, JeuA, T1);
  const uint32_t lien = Liens().NumeroRelation(eleve, T1);
  ASSERT_NE(lien, 0u);
  EXPECT_EQ(JeuDe(eleve, T1), JeuA);
  const uint32_t ident = Lire(Liens(), lien).Ident;

  S->ModifierJeuCoefficientEleve(eleve, JeuB, T1);
  EXPECT_EQ(Liens().NumeroRelation(eleve, T1), lien);
  EXPECT_EQ(Lire(Liens(), lien).Ident, ident);
  EXPECT_EQ(JeuDe(eleve, T1), JeuB);

  // A missing set is refused as missing, without a change.
  const std::string avant = Etat();
  EXPECT_THROW(S->ModifierJeuCoefficientEleve(eleve, Absent(*Base().XiJeuCoefficient()), T1),
               EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);

  S->ModifierJeuCoefficientEleve(eleve, 0, T1);
  EXPECT_FALSE(Liens().ArticleExiste(lien));
  EXPECT_EQ(Liens().NumeroRelation(eleve, T1), 0u);
  EXPECT_EQ(Lire(Liens(), autrePeriode).NumeroJeuCoefficient, JeuB);

  // Set 0 for a pupil without a link goes to the creation, which refuses it.
  const std::string sansLien = Etat();
  EXPECT_THROW(S->ModifierJeuCoefficientEleve(eleve, 0, T1), EExceptionArticleInexistant);
  EXPECT_THROW(S->ModifierJeuCoefficientEleve(Absent(*Base().XiEleve()), JeuA, T1), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), sansLien);
}

// Set 0 over three pupils of whom only the second has a set: his link
// goes, the two others fail and are reported as pupils, by their idents.
TEST_F(JeuxCoefficientEleves, TableauDElevesRapporteLesElevesEnErreur) {
  // Links of other pupils first, their idents unlike their numbers, so
  // that the failed pupils' numbers are also numbers of links of other
  // idents: pupils reported in the links' table would travel as those.
  for (int32_t i = 0; i < 20; ++i) Liens().NouvelIdent();
  for (int32_t i = 0; i < 8; ++i) Lien(Eleve(u"E" + Chaine(1, static_cast<char16_t>(u'0' + i)), 0), JeuA, T2);
  for (const uint32_t eleve : {Eleves[0], Eleves[2]}) {
    ASSERT_TRUE(Liens().ArticleExiste(eleve));
    ASSERT_NE(Lire(Liens(), eleve).Ident, Lire(*Base().XiEleve(), eleve).Ident);
  }
  const uint32_t lienBeta = Lien(Eleves[1], JeuA, T1);
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(S->ModifierJeuCoefficientTableauEleves(Eleves, 0, T1, OOT_ContinuerSiErreur));
  ASSERT_TRUE(partiel);
  EXPECT_FALSE(Liens().ArticleExiste(lienBeta));
  EXPECT_EQ(partiel->NombreReussites(), 1);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (std::vector<uint32_t>{Eleves[0], Eleves[2]}));
  EXPECT_EQ(IdentsEnErreurTransmis(partiel), (std::vector<uint32_t>{Lire(*Base().XiEleve(), Eleves[0]).Ident,
                                                                    Lire(*Base().XiEleve(), Eleves[2]).Ident}));

  // Under OOT_AnnulerSiErreur the first failure stops the loop.
  const uint32_t lienGamma = Lien(Eleves[2], JeuA, T1);
  EXPECT_THROW(S->ModifierJeuCoefficientTableauEleves(Eleves, 0, T1, OOT_AnnulerSiErreur), EResultat);
  EXPECT_TRUE(Liens().ArticleExiste(lienGamma));

  // A set for every pupil: all counted.
  const IPtr<IResultatOperationTableau> tous =
      Partiel(S->ModifierJeuCoefficientTableauEleves(Eleves, JeuB, T1, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(tous);
  EXPECT_FALSE(tous->EstErreur());
  EXPECT_EQ(tous->NombreReussites(), 3);
  for (const uint32_t eleve : Eleves) EXPECT_EQ(JeuDe(eleve, T1), JeuB);
}

TEST_F(JeuxCoefficientEleves, SupprimerEtSupprimerTableau) {
  const uint32_t l1 = Lien(Eleves[0], JeuA, T1);
  const uint32_t l2 = Lien(Eleves[1], JeuA, T1);
  EXPECT_THROW(S->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(S->Supprimer(Absent(Liens())), EExceptionArticleInexistant);
  S->Supprimer(l1);
  EXPECT_FALSE(Liens().ArticleExiste(l1));
  const uint32_t absent = Absent(Liens());
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(S->SupprimerTableau({absent, l2}, OOT_ContinuerSiErreur));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 1);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), std::vector<uint32_t>{absent});
  EXPECT_EQ(Liens().NbArticles(), 0u);
}

}  // namespace ServicesRelationsDevoirJeuCoefficientTest
