// The incident files, their victims, witnesses and places on the test base,
// with the real element service beside the file service and recording
// doubles of the punishments', sanctions', communications', scheduled and
// postponed punishments' and internship follow-ups' services (the deletions
// and the place changes written into the tables as those services would):
// the file opened for a punishment or a sanction (other kinds refused), the
// one-field and whole-row changes, the publication carried to the elements
// and its failures journaled, the deletion that takes the events only this
// file kept (and its rollback), the purge of the old behaviour files under
// a fixed clock, and the deletions of actors and places that clear every
// reference to them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "datacore/ExceptionsXi.h"
#include "domain/tests/ServicesDomaineEssai.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ResultatOperationTableau.h"
#include "foundation/XiClientServeurBase.h"
#include "link/ResultatsServices.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "queries/Requetes_Places.h"
#include "services/interfaces/ServiceTrv_ActeurDossier.h"
#include "services/interfaces/ServiceTrv_Communication.h"
#include "services/interfaces/ServiceTrv_Dossier.h"
#include "services/interfaces/ServiceTrv_ElementDossier.h"
#include "services/interfaces/ServiceTrv_LieuDossier.h"
#include "services/interfaces/ServiceTrv_ProgrammationPunition.h"
#include "services/interfaces/ServiceTrv_Punition.h"
#include "services/interfaces/ServiceTrv_ReportPunition.h"
#include "services/interfaces/ServiceTrv_Sanction.h"
#include "services/interfaces/ServiceTrv_SuiviStage.h"
#include "services/interfaces/TypesServices.h"
#include "services/school-life/ImplServiceTrv_ActeurDossier.h"
#include "services/school-life/ImplServiceTrv_Dossier.h"
#include "services/school-life/ImplServiceTrv_ElementDossier.h"
#include "services/school-life/ImplServiceTrv_LieuDossier.h"
#include "services/tests/DossiersEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/school-life/TableTrv_ActeurDossier.h"
#include "tables/school-life/TableTrv_Dispense.h"
#include "tables/school-life/TableTrv_LieuDossier.h"
#include "tables/school-life/TableTrv_ProgrammationPunition.h"
#include "tables/school-life/TableTrv_ReportPunition.h"
#include "tables/school-life/TableTrv_Retard.h"
#include "tables/internships/TableTrv_Stage.h"
#include "tables/internships/TableTrv_SuiviStage.h"

namespace ServicesDossierTest {

using LignesEssai::Changer;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

class DossiersVieScolaire : public TDossiersEssai {
 protected:
  void SetUp() override {
    TDossiersEssai::SetUp();
    CreerService<TServiceDossier>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceElementDossier>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceActeurDossier>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceLieuDossier>(B.Liste(), &B.Base(), B.NetBase());
    S = ServicesInvocables::Service<IServiceDossier>(B.Liste());
    // The events' deletions delete their rows, as their services would.
    SimulerSuppression(DescriptionServicePunition, *Base().XiPunition());
    SimulerSuppression(DescriptionServiceSanction, *Base().XiSanction());
    SimulerSuppression(DescriptionServiceCommunication, *Base().XiCommunication());
    // The place changes write the place.
    D.Simuler(DescriptionServiceProgrammationPunition, [this](int32_t ASlot, void* const* A) {
      if (DoublesServicesEssai::Methode(DescriptionServiceProgrammationPunition, ASlot, u"ModifierLieu"))
        Changer(*Base().XiProgrammationPunition(), ArgumentService<uint32_t>(A, 0),
                [&](TypeProgrammationPunition& P) { P.NumeroLieuDossier = ArgumentService<uint32_t>(A, 1); });
    });
    D.Simuler(DescriptionServiceReportPunition, [this](int32_t ASlot, void* const* A) {
      if (DoublesServicesEssai::Methode(DescriptionServiceReportPunition, ASlot, u"ModifierLieu"))
        Changer(*Base().XiReportPunition(), ArgumentService<uint32_t>(A, 0),
                [&](TypeReportPunition& R) { R.NumeroLieuDossier = ArgumentService<uint32_t>(A, 1); });
    });
    D.Simuler(DescriptionServiceSuiviStage, [this](int32_t ASlot, void* const* A) {
      if (DoublesServicesEssai::Methode(DescriptionServiceSuiviStage, ASlot, u"ModifierLieuDossier"))
        Changer(*Base().XiSuiviStage(), ArgumentService<uint32_t>(A, 0),
                [&](TypeSuiviStage& S) { S.NumeroLieuDossier = ArgumentService<uint32_t>(A, 1); });
    });
    Comportement = Objet(CD_Comportement);
    Obligatoire = Objet(CD_Comportement, true);
    Sante = Objet(CD_Sante);
  }
  void TearDown() override {
    LibererHorloge();
    S.reset();
  }

  template <class T>
  void SimulerSuppression(const TDescriptionService& ADescription, TXiClientServeur<T>& ATable) {
    const TDescriptionService* description = &ADescription;
    TXiClientServeur<T>* table = &ATable;
    D.Simuler(ADescription, [description, table](int32_t ASlot, void* const* A) {
      if (DoublesServicesEssai::Methode(*description, ASlot, u"SupprimerTableau"))
        for (const uint32_t numero : OuvertService<uint32_t>(A, 1)) table->Supprimer(numero);
    });
  }
  std::string Etat() const {
    return TBaseServicesEssai::Etat({&Dossiers(), &Elements(), Base().XiPunition(), Base().XiSanction(),
                                     Base().XiCommunication(), Base().XiAbsenceEleve()});
  }
  // An internship follow-up at the place (its internship a raw row).
  uint32_t SuiviStage(uint32_t ALieu) {
    TypeSuiviStage suivi{};
    suivi.NumeroStage = LigneBrute(*Base().XiStage(), TypeStage{});
    suivi.NumeroObjetDossier = Comportement;
    suivi.NumeroLieuDossier = ALieu;
    return LigneBrute(*Base().XiSuiviStage(), suivi);
  }
  std::vector<uint32_t> ElementsDe(uint32_t ADossier) { return Numeros(Elements().NumerosElementsDeDossier(ADossier)); }

  IPtr<IServiceDossier> S;
  uint32_t Comportement = 0;
  uint32_t Obligatoire = 0;
  uint32_t Sante = 0;
};

// ---------------------------------------------------------------- creation

TEST_F(DossiersVieScolaire, CreerPourUnePunitionPrendSonPropreObjet) {
  const uint32_t punition = Punition(Obligatoire, 46010.5);
  const uint32_t professeur = B.CreerProfesseur(u"MARTIN");
  uint32_t cree = 0;
  // The object given must exist, but the file takes the punishment's.
  S->CreerPourElementDeGenre(GE_Punition, punition, Sante, professeur, cree);
  const TypeDossier dossier = Lire(Dossiers(), cree);
  EXPECT_EQ(dossier.GenreCategorieDossier, CD_Comportement);
  EXPECT_EQ(dossier.NumeroObjetDossier, Obligatoire);
  EXPECT_EQ(dossier.NumeroEleve, Eleve);
  EXPECT_EQ(dossier.DateDossier, 46010.5);
  EXPECT_EQ(dossier.NumeroProfesseur, professeur);
  EXPECT_TRUE(dossier.Deploye);
  EXPECT_FALSE(dossier.PublicationWeb);
  ASSERT_EQ(ElementsDe(cree).size(), 1u);
  const TypeElementDossier element = Lire(Elements(), ElementsDe(cree)[0]);
  EXPECT_EQ(element.GenreElement, GE_Punition);
  EXPECT_EQ(element.NumeroElement, punition);
  EXPECT_FALSE(element.PublicationWeb);
}

TEST_F(DossiersVieScolaire, CreerPourUneSanctionPrendLaCategorieDeLObjetDonne) {
  const uint32_t sanction = Sanction(Comportement, 46020);
  uint32_t cree = 0;
  S->CreerPourElementDeGenre(GE_Sanction, sanction, Sante, 0, cree);
  const TypeDossier dossier = Lire(Dossiers(), cree);
  EXPECT_EQ(dossier.GenreCategorieDossier, CD_Sante);
  EXPECT_EQ(dossier.NumeroObjetDossier, Sante);
  EXPECT_EQ(dossier.NumeroEleve, Eleve);
  EXPECT_EQ(dossier.DateDossier, 46020.0);
  EXPECT_EQ(dossier.NumeroProfesseur, 0u);
  EXPECT_TRUE(dossier.Deploye);
  ASSERT_EQ(ElementsDe(cree).size(), 1u);
  EXPECT_FALSE(Lire(Elements(), ElementsDe(cree)[0]).PublicationWeb);
}

// An absence, a lateness, an exemption or a communication gets a file as a
// sanction does: the given object and its category, the event's pupil and
// day, expanded, with the teacher given, and its element, not published.
TEST_F(DossiersVieScolaire, CreerPourUnAutreGenreDonneUnDossierDeLEvenement) {
  const uint32_t professeur = B.CreerProfesseur(u"MARTIN");
  const uint32_t absence = Absence();
  TypeRetard retard{};
  retard.NumeroEleve = Eleve;
  retard.Place = 25;
  TypeDispense dispense{};
  dispense.NumeroEleve = Eleve;
  dispense.DateDebut = 46050;
  TypeCommunication communication{};
  communication.NumeroEleve = Eleve;
  communication.Date = 46060.5;
  const TRequetesPlaces& places = *Base().RequetesPlaces();
  const struct {
    TypeGenreElementDossier Genre;
    uint32_t Element;
    TDateTime Date;
  } cas[] = {
      {GE_Absence, absence, places.DateDePlace(Lire(*Base().XiAbsenceEleve(), absence).PlaceDebut)},
      {GE_Retard, LigneBrute(*Base().XiRetard(), retard), places.DateDePlace(25)},
      {GE_Dispense, LigneBrute(*Base().XiDispense(), dispense), 46050},
      {GE_Communication, LigneBrute(*Base().XiCommunication(), communication), 46060.5},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.Genre));
    uint32_t cree = 0;
    S->CreerPourElementDeGenre(c.Genre, c.Element, Sante, professeur, cree);
    ASSERT_NE(cree, 0u);
    const TypeDossier dossier = Lire(Dossiers(), cree);
    EXPECT_EQ(dossier.GenreCategorieDossier, CD_Sante);
    EXPECT_EQ(dossier.NumeroObjetDossier, Sante);
    EXPECT_EQ(dossier.NumeroEleve, Eleve);
    EXPECT_EQ(dossier.DateDossier, c.Date);
    EXPECT_EQ(dossier.NumeroProfesseur, professeur);
    EXPECT_TRUE(dossier.Deploye);
    EXPECT_FALSE(dossier.PublicationWeb);
    ASSERT_EQ(ElementsDe(cree).size(), 1u);
    const TypeElementDossier element = Lire(Elements(), ElementsDe(cree)[0]);
    EXPECT_EQ(element.GenreElement, c.Genre);
    EXPECT_EQ(element.NumeroElement, c.Element);
    EXPECT_FALSE(element.PublicationWeb);
  }
}

TEST_F(DossiersVieScolaire, CreerPourElementDeGenreRefusSansRienCreer) {
  const uint32_t punition = Punition(Obligatoire);
  const uint32_t sanction = Sanction(Comportement);
  const uint32_t absence = Absence();
  const uint32_t communication = Communication();
  struct Cas {
    const char* Nom;
    TypeGenreElementDossier Genre;
    uint32_t Element;
    uint32_t Objet;
  };
  // An incident object is required whatever the kind, and the event named
  // must exist in its kind's table.
  const Cas cas[] = {
      {"punition, objet 0", GE_Punition, punition, 0},
      {"punition, objet absent", GE_Punition, punition, Sante + 100},
      {"punition 0", GE_Punition, 0, Comportement},
      {"punition absente", GE_Punition, punition + 100, Comportement},
      {"sanction, objet 0", GE_Sanction, sanction, 0},
      {"sanction absente", GE_Sanction, sanction + 100, Comportement},
      {"absence, objet 0", GE_Absence, absence, 0},
      {"absence absente", GE_Absence, absence + 100, Comportement},
      {"absence 0", GE_Absence, 0, Comportement},
      {"retard absent", GE_Retard, 1, Comportement},
      {"dispense absente", GE_Dispense, 1, Comportement},
      {"communication absente", GE_Communication, communication + 100, Comportement},
  };
  const std::string avant = Etat();
  for (const Cas& c : cas) {
    uint32_t cree = 0;
    EXPECT_THROW(S->CreerPourElementDeGenre(c.Genre, c.Element, c.Objet, 0, cree), EExceptionArticleInexistant)
        << c.Nom;
    EXPECT_EQ(Etat(), avant) << c.Nom;
  }
}

TEST_F(DossiersVieScolaire, CreerPourElementDeGenreAnnuleSiLElementEchoue) {
  const uint32_t punition = Punition(Obligatoire);
  // The element's creation refused: the file goes back.
  D.Simuler(DescriptionServiceElementDossier);
  D.EchouerAuAppel(1, [] { throw EArgumentInvalide(u"refusé"); });
  const std::string avant = Etat();
  uint32_t cree = 0;
  EXPECT_THROW(S->CreerPourElementDeGenre(GE_Punition, punition, Comportement, 0, cree), EArgumentInvalide);
  EXPECT_EQ(Etat(), avant);
}

// ---------------------------------------------------------------- changes

TEST_F(DossiersVieScolaire, ModificationsDUnChamp) {
  const uint32_t dossier = Dossier(Comportement);
  TypeActeurDossier acteur{};
  acteur.Nom = u"Témoin";
  const uint32_t temoin = LigneBrute(*Base().XiActeurDossier(), acteur);
  const uint32_t lieu =
      LigneBrute(*Base().XiLieuDossier(), TypeLieuDossier{0, OCLD_Utilisateur, LD_VieScolaire, u"Cour"});
  const uint32_t professeur = B.CreerProfesseur(u"MARTIN");
  S->ModifierObjetDossier(dossier, Sante);
  S->ModifierProfesseur(dossier, professeur);
  S->ModifierLieu(dossier, lieu);
  S->ModifierVictime(dossier, temoin);
  S->ModifierTemoin(dossier, temoin);
  S->ModifierDeploye(dossier, false);
  TypeDossier lu = Lire(Dossiers(), dossier);
  EXPECT_EQ(lu.NumeroObjetDossier, Sante);
  EXPECT_EQ(lu.NumeroProfesseur, professeur);
  EXPECT_EQ(lu.NumeroLieuDossier, lieu);
  EXPECT_EQ(lu.NumeroVictime, temoin);
  EXPECT_EQ(lu.NumeroTemoin, temoin);
  EXPECT_FALSE(lu.Deploye);
  // 0 clears a reference; a missing row is refused by the table.
  S->ModifierLieu(dossier, 0);
  EXPECT_EQ(Lire(Dossiers(), dossier).NumeroLieuDossier, 0u);
  EXPECT_THROW(S->ModifierLieu(dossier, lieu + 100), Exception);
  EXPECT_THROW(S->ModifierPersonnel(dossier + 100, 0), EExceptionArticleInexistant);
  EXPECT_THROW(S->ModifierDeploye(0, true), EExceptionArticleInexistant);
}

TEST_F(DossiersVieScolaire, ModifierGardeLIdentStocke) {
  const uint32_t dossier = Dossier(Comportement);
  TypeDossier nouveau = Lire(Dossiers(), dossier);
  const uint32_t ident = nouveau.Ident;
  nouveau.Ident = ident + 500;
  nouveau.Commentaire = u"Revu";
  S->Modifier(dossier, nouveau);
  EXPECT_EQ(nouveau.Ident, ident);
  EXPECT_EQ(Lire(Dossiers(), dossier).Commentaire, u"Revu");
}

TEST_F(DossiersVieScolaire, ObjetEnTableauSansTransaction) {
  const uint32_t d1 = Dossier(Comportement);
  const uint32_t d2 = Dossier(Comportement);
  EXPECT_THROW(S->ModifierObjetDossierTableau({d1, d2 + 100, d2}, Sante, OOT_AnnulerSiErreur), EResultat);
  // The first one stays changed: no transaction around the array.
  EXPECT_EQ(Lire(Dossiers(), d1).NumeroObjetDossier, Sante);
  EXPECT_EQ(Lire(Dossiers(), d2).NumeroObjetDossier, Comportement);
}

TEST_F(DossiersVieScolaire, DeployeEnTableauDansUneTransaction) {
  const uint32_t d1 = Dossier(Comportement);
  const uint32_t d2 = Dossier(Comportement);
  EXPECT_THROW(S->ModifierDeployeTableau({d1, d2 + 100, d2}, false, OOT_AnnulerSiErreur), EResultat);
  // The whole array undone.
  EXPECT_TRUE(Lire(Dossiers(), d1).Deploye);
  EXPECT_TRUE(Lire(Dossiers(), d2).Deploye);
  const IPtr<IResultat> resultat = S->ModifierDeployeTableau({d1, d2 + 100, d2}, false, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), std::vector<uint32_t>{d2 + 100});
  EXPECT_FALSE(Lire(Dossiers(), d1).Deploye);
  EXPECT_FALSE(Lire(Dossiers(), d2).Deploye);
  EXPECT_FALSE(S->ModifierDeployeTableau({}, true, OOT_AnnulerSiErreur));
}

// ---------------------------------------------------------------- publication

TEST_F(DossiersVieScolaire, PublierAvecOuSansLesElements) {
  const uint32_t dossier = Dossier(Comportement);
  const uint32_t e1 = Element(dossier, GE_Absence, Absence());
  const uint32_t e2 = Element(dossier, GE_Communication, Communication());
  S->ModifierPublicationWeb(dossier, true, false);
  EXPECT_TRUE(Lire(Dossiers(), dossier).PublicationWeb);
  EXPECT_FALSE(Lire(Elements(), e1).PublicationWeb);
  S->ModifierPublicationWeb(dossier, false, false);
  S->ModifierPublicationWeb(dossier, true, true);
  EXPECT_TRUE(Lire(Dossiers(), dossier).PublicationWeb);
  EXPECT_TRUE(Lire(Elements(), e1).PublicationWeb);
  EXPECT_TRUE(Lire(Elements(), e2).PublicationWeb);
  S->ModifierPublicationWeb(dossier, false, true);
  EXPECT_FALSE(Lire(Dossiers(), dossier).PublicationWeb);
  EXPECT_FALSE(Lire(Elements(), e1).PublicationWeb);
  // Through an element: the file is published, its other element not;
  // unpublishing the element leaves the file published.
  ServicesInvocables::Service<IServiceElementDossier>(B.Liste())->ModifierPublicationWeb(e1, true);
  EXPECT_TRUE(Lire(Dossiers(), dossier).PublicationWeb);
  EXPECT_FALSE(Lire(Elements(), e2).PublicationWeb);
  ServicesInvocables::Service<IServiceElementDossier>(B.Liste())->ModifierPublicationWeb(e1, false);
  EXPECT_TRUE(Lire(Dossiers(), dossier).PublicationWeb);
  EXPECT_THROW(S->ModifierPublicationWeb(0, true, true), EExceptionArticleInexistant);
}

TEST_F(DossiersVieScolaire, PublicationDesElementsEchoueeJournalisee) {
  TJournauxDomaineInscrits journaux;
  const uint32_t dossier = Dossier(Comportement);
  const uint32_t e1 = Element(dossier, GE_Absence, Absence());
  const uint32_t e2 = Element(dossier, GE_Absence, Absence());
  const uint32_t e3 = Element(dossier, GE_Absence, Absence());
  // The elements' service refuses the second element.
  TDoublesServices elements(B.Liste());
  elements.Simuler(DescriptionServiceElementDossier, [this, e2](int32_t ASlot, void* const* A) {
    if (!DoublesServicesEssai::Methode(DescriptionServiceElementDossier, ASlot, u"ModifierPublicationWebTableau"))
      return;
    IPtr<IResultat> partiel;
    ResultatBase::CreerResultatModificationTableauPartielle(false, partiel);
    const IPtr<IEditionResultatOperationTableau> edition = InterfaceComme<IEditionResultatOperationTableau>(partiel);
    edition->SetTable(IPtr<IXiClientServeurBase>(static_cast<IXiClientServeurBase*>(&Elements())));
    for (const uint32_t numero : OuvertService<uint32_t>(A, 1)) {
      if (numero == e2) {
        EArgumentInvalide refus(u"élément refusé");
        edition->AjouterException(refus, numero, true);
        continue;
      }
      Changer(Elements(), numero, [&](TypeElementDossier& E) { E.PublicationWeb = ArgumentService<Boolean>(A, 2); });
      edition->AjouterReussite();
    }
    ArgumentService<IPtr<IResultat>>(A, 0) = partiel;
  });
  S->ModifierPublicationWeb(dossier, true, true);
  // The file and the other elements published all the same.
  EXPECT_TRUE(Lire(Dossiers(), dossier).PublicationWeb);
  EXPECT_TRUE(Lire(Elements(), e1).PublicationWeb);
  EXPECT_FALSE(Lire(Elements(), e2).PublicationWeb);
  EXPECT_TRUE(Lire(Elements(), e3).PublicationWeb);
  ASSERT_EQ(journaux.Lignes().size(), 1u) << ::testing::PrintToString(journaux.Lignes());
  const std::string ligne = journaux.Lignes()[0];
  EXPECT_NE(ligne.find("l'élément (ident " + N(Lire(Elements(), e2).Ident) + ")"), std::string::npos) << ligne;
  EXPECT_NE(ligne.find("dossier (ident " + N(Lire(Dossiers(), dossier).Ident) + ")"), std::string::npos) << ligne;
  EXPECT_NE(ligne.find("élément refusé"), std::string::npos) << ligne;
}

// ---------------------------------------------------------------- deletion

TEST_F(DossiersVieScolaire, SupprimerEmporteLesEvenementsQueSeulCeDossierGardait) {
  struct Cas {
    const char* Nom;
    TypeGenreElementDossier Genre;
    bool ObjetObligatoire;
    bool SecondDossier;
    bool EvenementSupprime;
  };
  const Cas cas[] = {
      {"punition, dossier obligatoire", GE_Punition, true, false, true},
      {"punition, dossier obligatoire, second dossier", GE_Punition, true, true, false},
      {"punition, dossier facultatif", GE_Punition, false, false, false},
      {"sanction", GE_Sanction, false, false, true},
      {"sanction, second dossier", GE_Sanction, false, true, false},
      {"communication", GE_Communication, false, false, true},
      {"absence", GE_Absence, false, false, false},
  };
  for (const Cas& c : cas) {
    const uint32_t objet = c.ObjetObligatoire ? Obligatoire : Comportement;
    uint32_t evenement = 0;
    TXiClientServeur_* table = nullptr;
    switch (c.Genre) {
      case GE_Punition: evenement = Punition(objet), table = Base().XiPunition(); break;
      case GE_Sanction: evenement = Sanction(objet), table = Base().XiSanction(); break;
      case GE_Communication: evenement = Communication(), table = Base().XiCommunication(); break;
      default: evenement = Absence(), table = Base().XiAbsenceEleve(); break;
    }
    const uint32_t dossier = Dossier(objet);
    const uint32_t element = Element(dossier, c.Genre, evenement);
    const uint32_t autre = c.SecondDossier ? Dossier(objet) : 0;
    const uint32_t elementAutre = c.SecondDossier ? Element(autre, c.Genre, evenement) : 0;
    S->Supprimer(dossier);
    EXPECT_FALSE(Dossiers().ArticleExiste(dossier)) << c.Nom;
    EXPECT_FALSE(Elements().ArticleExiste(element)) << c.Nom;
    EXPECT_EQ(table->ArticleExiste(evenement), !c.EvenementSupprime) << c.Nom;
    if (c.SecondDossier) EXPECT_TRUE(Elements().ArticleExiste(elementAutre)) << c.Nom;
  }
  EXPECT_THROW(S->Supprimer(0), EExceptionArticleInexistant);
}

TEST_F(DossiersVieScolaire, SupprimerAppelleLesServicesDansLOrdre) {
  const uint32_t dossier = Dossier(Obligatoire);
  const uint32_t absence = Absence();
  const uint32_t punition = Punition(Obligatoire);
  const uint32_t sanction = Sanction(Comportement);
  const uint32_t communication = Communication();
  const uint32_t e1 = Element(dossier, GE_Absence, absence);
  const uint32_t e2 = Element(dossier, GE_Punition, punition);
  const uint32_t e3 = Element(dossier, GE_Sanction, sanction);
  const uint32_t e4 = Element(dossier, GE_Communication, communication);
  S->Supprimer(dossier);
  EXPECT_EQ(D.Journal(),
            (std::vector<std::string>{"IServicePunition.SupprimerTableau([" + N(punition) + "],0)",
                                      "IServiceSanction.SupprimerTableau([" + N(sanction) + "],0)",
                                      "IServiceCommunication.SupprimerTableau([" + N(communication) + "],0)"}));
  for (const uint32_t e : {e1, e2, e3, e4}) EXPECT_FALSE(Elements().ArticleExiste(e));
  EXPECT_TRUE(Base().XiAbsenceEleve()->ArticleExiste(absence));
}

TEST_F(DossiersVieScolaire, SupprimerAnnuleToutSiUnEvenementResiste) {
  const uint32_t dossier = Dossier(Obligatoire);
  Element(dossier, GE_Punition, Punition(Obligatoire));
  Element(dossier, GE_Sanction, Sanction(Comportement));
  Element(dossier, GE_Absence, Absence());
  const std::string avant = Etat();
  // The sanctions' deletion (second call) refuses.
  D.EchouerAuAppel(2, [] { throw EArgumentInvalide(u"refusé"); });
  EXPECT_THROW(S->Supprimer(dossier), EArgumentInvalide);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(DossiersVieScolaire, SupprimerTableauSelonLOption) {
  const uint32_t d1 = Dossier(Comportement);
  const uint32_t d2 = Dossier(Comportement);
  const IPtr<IResultat> resultat = S->SupprimerTableau({d1, 0, d2}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 2);
  EXPECT_EQ(Dossiers().NbArticles(), 0u);
}

// ---------------------------------------------------------------- purge

TEST_F(DossiersVieScolaire, PurgeDesDossiersDeComportementDePlusDUnAn) {
  struct Cas {
    const char* Nom;
    TDateTime Aujourdhui;
    TDateTime DateDossier;
    TypeGenreCategorieDossier Categorie;
    bool Supprime;
  };
  const Cas cas[] = {
      {"douze mois pile", EncodeDate(2026, 12, 18), EncodeDate(2025, 12, 18), CD_Comportement, false},
      {"douze mois pile, l'après-midi", EncodeDate(2026, 12, 18) + 0.7, EncodeDate(2025, 12, 18) + 0.6, CD_Comportement,
       false},
      {"un jour de plus", EncodeDate(2026, 12, 18), EncodeDate(2025, 12, 17), CD_Comportement, true},
      {"santé, bien plus vieux", EncodeDate(2026, 12, 18), EncodeDate(2020, 1, 1), CD_Sante, false},
      {"divers", EncodeDate(2026, 12, 18), EncodeDate(2024, 1, 1), CD_Divers, false},
      {"29 février, le 28 février suivant", EncodeDate(2025, 2, 28), EncodeDate(2024, 2, 29), CD_Comportement, false},
      {"29 février, le 1er mars suivant", EncodeDate(2025, 3, 1), EncodeDate(2024, 2, 29), CD_Comportement, true},
  };
  for (const Cas& c : cas) {
    FixerHorloge(c.Aujourdhui);
    const uint32_t dossier = Dossier(c.Categorie == CD_Comportement ? Comportement : Sante, c.Categorie, c.DateDossier);
    Element(dossier, GE_Absence, Absence());
    S->SupprimerDossiersComportementDePlusDUnAn();
    EXPECT_EQ(Dossiers().ArticleExiste(dossier), !c.Supprime) << c.Nom;
    if (Dossiers().ArticleExiste(dossier)) S->Supprimer(dossier);
  }
}

TEST_F(DossiersVieScolaire, PurgeContinueEtJournaliseLesEchecs) {
  TJournauxDomaineInscrits journaux;
  FixerHorloge(EncodeDate(2026, 12, 18));
  const uint32_t d1 = Dossier(Obligatoire, CD_Comportement, EncodeDate(2024, 9, 1));
  const uint32_t d2 = Dossier(Obligatoire, CD_Comportement, EncodeDate(2024, 9, 2));
  const uint32_t d3 = Dossier(Obligatoire, CD_Comportement, EncodeDate(2024, 9, 3));
  Element(d2, GE_Punition, Punition(Obligatoire));
  // The punishments' service refuses: the second file stays.
  D.EchouerAuAppel(1, [] { throw EArgumentInvalide(u"punition gardée"); });
  S->SupprimerDossiersComportementDePlusDUnAn();
  EXPECT_FALSE(Dossiers().ArticleExiste(d1));
  EXPECT_TRUE(Dossiers().ArticleExiste(d2));
  EXPECT_FALSE(Dossiers().ArticleExiste(d3));
  ASSERT_EQ(journaux.Lignes().size(), 1u) << ::testing::PrintToString(journaux.Lignes());
  EXPECT_NE(journaux.Lignes()[0].find("le dossier (ident " + N(Lire(Dossiers(), d2).Ident) + ")"), std::string::npos)
      << journaux.Lignes()[0];
  EXPECT_NE(journaux.Lignes()[0].find("punition gardée"), std::string::npos) << journaux.Lignes()[0];
}

// ---------------------------------------------------------------- actors and places

TEST_F(DossiersVieScolaire, SupprimerUnActeurLeRetireDesDossiers) {
  const IPtr<IServiceActeurDossier> acteurs = ServicesInvocables::Service<IServiceActeurDossier>(B.Liste());
  TypeActeurDossier acteur{};
  acteur.OrigineCreation = OCAD_Expl_LEleve;
  acteur.Nom = u"L'élève";
  uint32_t numero = 0;
  acteurs->Creer(acteur, numero);
  const uint32_t d1 = Dossier(Comportement);
  const uint32_t d2 = Dossier(Comportement);
  S->ModifierVictime(d1, numero);
  S->ModifierTemoin(d2, numero);
  S->ModifierVictime(d2, numero);
  // A built-in actor is renamed and deleted like the others.
  acteur.Nom = u"L'élève lui-même";
  acteurs->Modifier(numero, acteur);
  EXPECT_EQ(Lire(*Base().XiActeurDossier(), numero).Nom, u"L'élève lui-même");
  acteurs->Supprimer(numero);
  EXPECT_FALSE(Base().XiActeurDossier()->ArticleExiste(numero));
  for (const uint32_t d : {d1, d2}) {
    EXPECT_EQ(Lire(Dossiers(), d).NumeroVictime, 0u);
    EXPECT_EQ(Lire(Dossiers(), d).NumeroTemoin, 0u);
  }
  EXPECT_THROW(acteurs->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_FALSE(acteurs->SupprimerTableau({}, OOT_ContinuerSiErreur));
}

TEST_F(DossiersVieScolaire, SupprimerUnLieuLeRetireDePartout) {
  const IPtr<IServiceLieuDossier> lieux = ServicesInvocables::Service<IServiceLieuDossier>(B.Liste());
  uint32_t lieu = 0;
  lieux->Creer(LD_VieScolaire, u"Gymnase", lieu);
  TypeLieuDossier cree = Lire(*Base().XiLieuDossier(), lieu);
  EXPECT_EQ(cree.OrigineCreation, OCLD_Utilisateur);
  EXPECT_EQ(cree.GenreLieu, LD_VieScolaire);
  lieux->ModifierNom(lieu, u"Grand gymnase");
  EXPECT_EQ(Lire(*Base().XiLieuDossier(), lieu).Nom, u"Grand gymnase");
  const uint32_t dossier = Dossier(Comportement);
  S->ModifierLieu(dossier, lieu);
  TypeProgrammationPunition programmation{};
  programmation.NumeroPunition = Punition(Comportement);
  programmation.NumeroLieuDossier = lieu;
  const uint32_t p = LigneBrute(*Base().XiProgrammationPunition(), programmation);
  TypeReportPunition report{};
  report.NumeroLieuDossier = lieu;
  const uint32_t r = LigneBrute(*Base().XiReportPunition(), report);
  const uint32_t s = SuiviStage(lieu);
  lieux->Supprimer(lieu);
  EXPECT_FALSE(Base().XiLieuDossier()->ArticleExiste(lieu));
  EXPECT_EQ(Lire(Dossiers(), dossier).NumeroLieuDossier, 0u);
  EXPECT_EQ(Lire(*Base().XiProgrammationPunition(), p).NumeroLieuDossier, 0u);
  EXPECT_EQ(Lire(*Base().XiReportPunition(), r).NumeroLieuDossier, 0u);
  EXPECT_EQ(Lire(*Base().XiSuiviStage(), s).NumeroLieuDossier, 0u);
  EXPECT_EQ(D.Journal(), (std::vector<std::string>{"IServiceProgrammationPunition.ModifierLieu(" + N(p) + ",0)",
                                                   "IServiceReportPunition.ModifierLieu(" + N(r) + ",0)",
                                                   "IServiceSuiviStage.ModifierLieuDossier(" + N(s) + ",0)"}));
  EXPECT_THROW(lieux->Supprimer(lieu), EExceptionArticleInexistant);
}

TEST_F(DossiersVieScolaire, SupprimerUnLieuAnnuleSiUnSuiviResiste) {
  const IPtr<IServiceLieuDossier> lieux = ServicesInvocables::Service<IServiceLieuDossier>(B.Liste());
  uint32_t lieu = 0;
  lieux->Creer(LD_Stage, u"Entreprise", lieu);
  const uint32_t dossier = Dossier(Comportement);
  S->ModifierLieu(dossier, lieu);
  SuiviStage(lieu);
  D.EchouerAuAppel(1, [] { throw EArgumentInvalide(u"refusé"); });
  EXPECT_THROW(lieux->Supprimer(lieu), EArgumentInvalide);
  EXPECT_TRUE(Base().XiLieuDossier()->ArticleExiste(lieu));
  EXPECT_EQ(Lire(Dossiers(), dossier).NumeroLieuDossier, lieu);
}

}  // namespace ServicesDossierTest
