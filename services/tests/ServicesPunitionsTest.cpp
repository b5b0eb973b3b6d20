// The punishments' service on the discipline fixture, with the program's
// incident-file and file-element services beside it and a recording double
// of the scheduled executions' service (whose action writes and deletes
// the execution rows as that service would): a course exclusion's subject,
// requester and length taken from the pupil's timetable, the nature's
// templates, the first execution of every punishment and the file its
// object requires, the rollback of a failed creation, the exclusion place
// moved with the request date, a detention's minutes carried to its single
// execution, the requesters' subject, the file kept in step with the
// incident object, the depersonalisation undone whole, the deletion and its
// cascades, and the one-field and array changes.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/Duree.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ResultatOperationTableau.h"
#include "platform/DateHeure.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_ProgrammationPunition.h"
#include "services/interfaces/ServiceTrv_Punition.h"
#include "services/interfaces/TypesServices.h"
#include "services/school-life/ImplServiceTrv_Punition.h"
#include "services/tests/DisciplineEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/school-life/TableTrv_Dossier.h"
#include "tables/school-life/TableTrv_ElementDossier.h"
#include "tables/communication/TableTrv_LettreType.h"
#include "tables/school-life/TableTrv_ObjetDossier.h"
#include "tables/school-life/TableTrv_ProgrammationPunition.h"
#include "tables/school-life/TableTrv_Punition.h"

namespace ServicesPunitionsTest {

using DoublesServicesEssai::Methode;
using DoublesServicesEssai::Tableau;
using LignesEssai::Changer;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

class Punitions : public TDisciplineEssai {
 protected:
  void SetUp() override {
    TDisciplineEssai::SetUp();
    CreerService<TServicePunition>(B.Liste(), &Base(), B.NetBase());
    S = ServicesInvocables::Service<IServicePunition>(B.Liste());
    TypeLettreTypeCP lettre{};
    lettre.Libelle = u"Autre lettre";
    AutreLettre = LigneBrute(*Base().XiLettreType(), lettre);
    TypeObjetDossier objet{};
    objet.GenreCategorieDossier = CD_Comportement;
    objet.Libelle = u"Vol";
    objet.DossierObligatoire = Boolean(true);
    AutreObjetAvecDossier = LigneBrute(*Base().XiObjetDossier(), objet);
    D.Simuler(DescriptionServiceProgrammationPunition, [this](int32_t ASlot, void* const* A) {
      const TDescriptionService& d = DescriptionServiceProgrammationPunition;
      TXiProgrammationPunition& table = Programmations();
      if (Methode(d, ASlot, u"Creer")) {
        TypeProgrammationPunition programmation;
        table.InitialiserArticle(programmation);
        programmation.NumeroPunition = ArgumentService<uint32_t>(A, 0);
        ArgumentService<uint32_t>(A, 1) = table.Creer(programmation);
      } else if (Methode(d, ASlot, u"ModifierDureeExecution")) {
        Changer(table, ArgumentService<uint32_t>(A, 0),
                [&](TypeProgrammationPunition& P) { P.DureeExecution = ArgumentService<TypeDuree>(A, 1); });
      } else if (Methode(d, ASlot, u"SupprimerTableau")) {
        for (const uint32_t numero : Tableau(A, 1)) table.Supprimer(numero);
      }
    });
  }
  void TearDown() override {
    S.reset();
    TDisciplineEssai::TearDown();
  }

  TXiPunition& Table() const { return *Base().XiPunition(); }
  TXiProgrammationPunition& Programmations() const { return *Base().XiProgrammationPunition(); }
  TXiElementDossier& Elements() const { return *Base().XiElementDossier(); }

  TypePunition Modele(uint32_t ANature) const {
    TypePunition punition{};
    Table().InitialiserArticle(punition);
    punition.NumeroEleve = Eleve;
    punition.NumeroNaturePunition = ANature;
    punition.DateDemande = Lundi(20);
    return punition;
  }
  uint32_t Creer(TypePunition APunition, bool AAffecterDureeSelonCours = false) {
    uint32_t cree = 0;
    S->CreerSurModele(APunition, AAffecterDureeSelonCours, Prof1, cree);
    return cree;
  }
  uint32_t Creer(uint32_t ANature) { return Creer(Modele(ANature)); }
  TypePunition LireP(uint32_t ANumero) const { return Lire(Table(), ANumero); }
  std::vector<uint32_t> ProgrammationsDe(uint32_t APunition) const {
    return Numeros(Programmations().NumerosProgrammationsDePunition(APunition));
  }
  std::vector<uint32_t> ElementsDe(uint32_t APunition) const {
    return Numeros(Elements().NumerosElementsDElement(APunition, GE_Punition));
  }
  uint32_t DossierDe(uint32_t APunition) const {
    const std::vector<uint32_t> elements = ElementsDe(APunition);
    return elements.size() == 1 ? Lire(Elements(), elements[0]).NumeroDossier : 0;
  }
  // A file of the object made straight in the table, with one element per
  // punishment.
  uint32_t Dossier(uint32_t AObjet, std::initializer_list<uint32_t> APunitions) {
    TypeDossier dossier{};
    Base().XiDossier()->InitialiserArticle(dossier);
    dossier.GenreCategorieDossier = CD_Comportement;
    dossier.NumeroEleve = Eleve;
    dossier.NumeroObjetDossier = AObjet;
    dossier.DateDossier = Lundi(20);
    const uint32_t numero = LigneBrute(*Base().XiDossier(), dossier);
    for (const uint32_t punition : APunitions) {
      TypeElementDossier element{};
      element.NumeroDossier = numero;
      element.GenreElement = GE_Punition;
      element.NumeroElement = punition;
      LigneBrute(Elements(), element);
    }
    return numero;
  }
  std::string Etat() const {
    return TBaseServicesEssai::Etat(
        {&Table(), &Programmations(), Base().XiDossier(), &Elements()});
  }

  IPtr<IServicePunition> S;
  uint32_t AutreLettre = 0, AutreObjetAvecDossier = 0;
};

// ---------------------------------------------------------------- creation

// A course exclusion asked with the course's values takes the subject and
// teacher of the pupil's course at the place and its places still to come;
// no course there, or another nature, or not asked: as described.
TEST_F(Punitions, CreerSurModeleSelonLeCours) {
  struct Cas {
    const char* nom;
    bool exclusion;
    bool affecter;
    uint32_t tranche;  // on Monday of week 20
    bool avecCours;    // expected: the course's subject and teacher
    uint32_t duree;    // expected
  };
  const Cas cas[] = {
      {"fin du cours", true, true, 2, true, 1},
      {"debut du cours", true, true, 1, true, 2},
      {"sans cours", true, true, 5, false, 1},
      {"autre nature", false, true, 2, false, 7},
      {"non demande", true, false, 2, false, 7},
  };
  for (const Cas& c : cas) {
    TypePunition modele = Modele(c.exclusion ? NatureExclusionCours : NatureDevoir);
    modele.PlaceExclusion = Place(Lundi(20), c.tranche);
    modele.NumeroPersonnelDemandeur = Personnel;
    modele.NumeroProfesseurDemandeur = Prof2;
    modele.NumeroMatiere = Maths;
    modele.DureePunition = 7;
    const TypePunition p = LireP(Creer(modele, c.affecter));
    const bool garde = !c.exclusion || !c.affecter;
    EXPECT_EQ(p.NumeroMatiere, c.avecCours ? Francais : garde ? Maths : 0u) << c.nom;
    EXPECT_EQ(p.NumeroProfesseurDemandeur, c.avecCours ? Prof1 : garde ? Prof2 : 0u) << c.nom;
    EXPECT_EQ(p.NumeroPersonnelDemandeur, garde ? Personnel : 0u) << c.nom;
    EXPECT_EQ(p.DureePunition, c.duree) << c.nom;
  }
}

// A child course's place counts from its father's: the exclusion's length
// runs to the end of the child where the pupil is, on the grid.
TEST_F(Punitions, CreerSurModeleSelonUnCoursFils) {
  TBaseXiTrv& b = Base();
  // Wednesday, weekly places 20 to 25: a father of 6 places, its 2-place
  // child at its relative place 2 (grid places 22 and 23).
  const uint32_t numeroPere = Cours(2 * cPlacesParJour, 6, Histoire);
  Changer(*b.XiCours(), numeroPere, [](TypeCours& ACours) { ACours.Parente = CoursPere; });
  const uint32_t numeroFils = Cours(2, 2, Histoire, numeroPere);
  RessourcesDeCours(numeroFils, Histoire, Prof2);
  TypeCours fils;
  b.XiCours()->LireArticle(numeroFils, fils);
  ASSERT_EQ(b.XiCours()->PlaceReelle(fils), 2 * cPlacesParJour + 2);
  const struct {
    uint32_t tranche;  // on Wednesday of week 20
    uint32_t duree;
  } cas[] = {{2, 2}, {3, 1}};
  for (const auto& c : cas) {
    TypePunition modele = Modele(NatureExclusionCours);
    modele.PlaceExclusion = Place(Lundi(20) + 2, c.tranche);
    modele.DureePunition = 7;
    const TypePunition p = LireP(Creer(modele, true));
    EXPECT_EQ(p.NumeroProfesseurDemandeur, Prof2) << c.tranche;
    EXPECT_EQ(p.DureePunition, c.duree) << c.tranche;
  }
}

// A record without templates gets the nature's; the caller's record is left
// as it was; templates given are kept.
TEST_F(Punitions, CreerSurModeleModelesDeLaNature) {
  TypePunition modele = Modele(NatureExclusionCours);
  modele.PlaceExclusion = Place(Lundi(20), 2);
  const TypePunition avant = modele;
  uint32_t cree = 0;
  S->CreerSurModele(modele, true, Prof1, cree);
  EXPECT_EQ(LireP(cree).NumeroLettreType, LettrePunition);
  EXPECT_EQ(LireP(cree).NumeroSMSType, SMSPunition);
  EXPECT_EQ(modele.NumeroLettreType, 0u);
  EXPECT_EQ(modele.NumeroSMSType, 0u);
  EXPECT_EQ(modele.Ident, avant.Ident);
  EXPECT_EQ(modele.NumeroMatiere, avant.NumeroMatiere);
  EXPECT_EQ(modele.DureePunition, avant.DureePunition);

  modele.NumeroLettreType = AutreLettre;
  EXPECT_EQ(LireP(Creer(modele)).NumeroLettreType, AutreLettre);
  EXPECT_EQ(LireP(Creer(NatureDevoir)).NumeroLettreType, 0u);
}

// Every punishment gets exactly one execution, of the table's defaults;
// the file only when its object requires one, opened by the teacher given.
TEST_F(Punitions, CreerSurModeleProgrammationEtDossier) {
  TypePunition modele = Modele(NatureRetenue);
  modele.NumeroObjetDossier = ObjetAvecDossier;
  const uint32_t avecDossier = Creer(modele);
  modele.NumeroObjetDossier = ObjetSansDossier;
  const uint32_t sansDossier = Creer(modele);
  const uint32_t sansObjet = Creer(NatureDevoir);
  for (const uint32_t p : {avecDossier, sansDossier, sansObjet}) {
    const std::vector<uint32_t> programmations = ProgrammationsDe(p);
    ASSERT_EQ(programmations.size(), 1u) << p;
    TypeProgrammationPunition attendue;
    Programmations().InitialiserArticle(attendue);
    const TypeProgrammationPunition lue = Lire(Programmations(), programmations[0]);
    EXPECT_EQ(lue.DateExecution, attendue.DateExecution);
    EXPECT_EQ(lue.PlaceExecution, attendue.PlaceExecution);
    EXPECT_EQ(lue.NumeroLieuDossier, 0u);
    EXPECT_EQ(lue.NumeroPersonnelSurveillant, 0u);
    EXPECT_EQ(lue.NumeroProfesseurSurveillant, 0u);
    EXPECT_EQ(lue.Etat, attendue.Etat);
  }
  const uint32_t dossier = DossierDe(avecDossier);
  ASSERT_NE(dossier, 0u);
  EXPECT_EQ(Lire(*Base().XiDossier(), dossier).NumeroObjetDossier, ObjetAvecDossier);
  EXPECT_EQ(Lire(*Base().XiDossier(), dossier).NumeroProfesseur, Prof1);
  EXPECT_TRUE(ElementsDe(sansDossier).empty());
  EXPECT_TRUE(ElementsDe(sansObjet).empty());
}

// A record with a broken reference is refused before anything is made; an
// execution that cannot be made takes back the punishment and its file.
TEST_F(Punitions, CreerSurModeleRefusOuAnnulation) {
  const std::string avant = Etat();
  TypePunition modele = Modele(NatureRetenue);
  modele.NumeroEleve = 999;
  uint32_t cree = 77;
  EXPECT_THROW(S->CreerSurModele(modele, false, 0, cree), EExceptionReferencementInvalide);
  EXPECT_EQ(cree, 77u);
  EXPECT_EQ(D.NombreAppels(), 0);

  modele = Modele(NatureRetenue);
  modele.NumeroObjetDossier = ObjetAvecDossier;
  D.EchouerAuAppel(1, [] { throw Exception(u"refusée"); });
  EXPECT_THROW(S->CreerSurModele(modele, false, 0, cree), Exception);
  EXPECT_EQ(cree, 77u);
  EXPECT_EQ(Etat(), avant);
}

// ---------------------------------------------------------------- places, date and length

// The exclusion keeps its slot of the day on the new date (place 23, on a
// date whose first place is 40, becomes 43) and takes the course's values
// there again; so does a new place.
TEST_F(Punitions, ModifierDateDemandeEtPlaceExclusion) {
  TypePunition modele = Modele(NatureExclusionCours);
  modele.PlaceExclusion = 23;
  modele.NumeroProfesseurDemandeur = Prof2;
  modele.DureePunition = 5;
  const uint32_t p = Creer(modele);
  const TDateTime vendredi = EncodeDate(2025, 9, 5);
  ASSERT_EQ(Place(vendredi, 0), 40u);
  S->ModifierDateDemande(p, vendredi);
  EXPECT_EQ(LireP(p).PlaceExclusion, 43u);
  EXPECT_EQ(LireP(p).DateDemande, vendredi);
  EXPECT_EQ(LireP(p).NumeroProfesseurDemandeur, 0u);
  EXPECT_EQ(LireP(p).DureePunition, 1u);

  S->ModifierPlaceExclusion(p, Place(Lundi(20), 1));
  EXPECT_EQ(LireP(p).NumeroProfesseurDemandeur, Prof1);
  EXPECT_EQ(LireP(p).NumeroMatiere, Francais);
  EXPECT_EQ(LireP(p).DureePunition, 2u);
  // Monday of another week, the same slot: the same course.
  S->ModifierDateDemande(p, Lundi(22) + 0.4);
  EXPECT_EQ(LireP(p).PlaceExclusion, Place(Lundi(22), 1));
  EXPECT_EQ(LireP(p).DureePunition, 2u);

  EXPECT_THROW(S->ModifierDateDemande(999, vendredi), EExceptionArticleInexistant);
}

// A detention done in one execution gives it its length in minutes; a
// detention in several executions, one with two, or another kind, does
// not touch them.
TEST_F(Punitions, ModifierDureeSuitLaProgrammationUnique) {
  struct Cas {
    const char* nom;
    uint32_t nature;
    bool multiple;
    bool deuxiemeProgrammation;
    bool suivie;
  };
  const Cas cas[] = {
      {"retenue", 0, false, false, true},
      {"retenue multiple", 0, true, false, false},
      {"deux programmations", 0, false, true, false},
      {"devoir", 1, false, false, false},
  };
  for (const Cas& c : cas) {
    TypePunition modele = Modele(c.nature == 0 ? NatureRetenue : NatureDevoir);
    modele.RetenueMultiple = Boolean(c.multiple);
    const uint32_t p = Creer(modele);
    if (c.deuxiemeProgrammation) {
      TypeProgrammationPunition autre;
      Programmations().InitialiserArticle(autre);
      autre.NumeroPunition = p;
      autre.DateExecution = Lundi(21);
      ASSERT_NE(Programmations().Creer(autre), 0u);
    }
    S->ModifierDuree(p, 90);
    EXPECT_EQ(LireP(p).DureePunition, 90u) << c.nom;
    for (const uint32_t programmation : ProgrammationsDe(p)) {
      const TypeDuree duree = Lire(Programmations(), programmation).DureeExecution;
      if (c.suivie)
        EXPECT_EQ(duree.EnUnites(24 * 60), 90) << c.nom;
      else
        EXPECT_NE(duree.EnUnites(24 * 60), 90) << c.nom;
    }
  }
}

// A failing execution change takes the punishment's length back.
TEST_F(Punitions, ModifierDureeAnnuleSiLaProgrammationRefuse) {
  const uint32_t p = Creer(NatureRetenue);
  D.EchouerAuAppel(D.NombreAppels() + 1, [] { throw Exception(u"refusée"); });
  EXPECT_THROW(S->ModifierDuree(p, 90), Exception);
  EXPECT_EQ(LireP(p).DureePunition, Modele(NatureRetenue).DureePunition);
}

// ---------------------------------------------------------------- requesters

// Both requesters written; a course exclusion's subject follows the
// requesting teacher stored before the call: the course's when he teaches
// it, else none; another kind keeps its own.
TEST_F(Punitions, ModifierDemandeurs) {
  struct Cas {
    const char* nom;
    uint32_t nature;
    uint32_t professeurAvant;
    uint32_t matiereAttendue;
  };
  const Cas cas[] = {
      {"professeur du cours", 0, 1, 1},
      {"autre professeur", 0, 2, 0},
      {"sans professeur", 0, 0, 2},
      {"devoir", 1, 1, 2},
  };
  for (const Cas& c : cas) {
    TypePunition modele = Modele(c.nature == 0 ? NatureExclusionCours : NatureDevoir);
    modele.PlaceExclusion = Place(Lundi(20), 2);
    modele.NumeroProfesseurDemandeur = c.professeurAvant == 1 ? Prof1 : c.professeurAvant == 2 ? Prof2 : 0;
    modele.NumeroMatiere = Maths;
    const uint32_t p = Creer(modele);
    S->ModifierDemandeurs(p, Personnel, 0);
    const TypePunition lue = LireP(p);
    EXPECT_EQ(lue.NumeroPersonnelDemandeur, Personnel) << c.nom;
    EXPECT_EQ(lue.NumeroProfesseurDemandeur, 0u) << c.nom;
    EXPECT_EQ(lue.NumeroMatiere, c.matiereAttendue == 1 ? Francais : c.matiereAttendue == 2 ? Maths : 0u) << c.nom;
  }
  const uint32_t p = Creer(NatureDevoir);
  const TypePunition avant = LireP(p);
  EXPECT_THROW(S->ModifierDemandeurs(p, 999, 0), EExceptionArticleInexistant);
  EXPECT_THROW(S->ModifierDemandeurs(p, 0, 999), EExceptionArticleInexistant);
  EXPECT_THROW(S->ModifierDemandeurs(999, 0, 0), EExceptionArticleInexistant);
  EXPECT_EQ(LireP(p).NumeroPersonnelDemandeur, avant.NumeroPersonnelDemandeur);
}

// ---------------------------------------------------------------- incident object

// To an object that requires a file: a punishment in none gets one, the
// files that had the old object take the new one. To one that does not:
// the punishment's file goes when it was its only element, else only its
// element.
TEST_F(Punitions, ModifierObjetDossierTientLeDossier) {
  const uint32_t seule = Creer(NatureDevoir);
  S->ModifierObjetDossier(seule, ObjetAvecDossier, Prof2);
  const uint32_t dossier = DossierDe(seule);
  ASSERT_NE(dossier, 0u);
  EXPECT_EQ(Lire(*Base().XiDossier(), dossier).NumeroProfesseur, Prof2);
  EXPECT_EQ(LireP(seule).NumeroObjetDossier, ObjetAvecDossier);

  S->ModifierObjetDossier(seule, AutreObjetAvecDossier, 0);
  EXPECT_EQ(DossierDe(seule), dossier);
  EXPECT_EQ(Lire(*Base().XiDossier(), dossier).NumeroObjetDossier, AutreObjetAvecDossier);

  S->ModifierObjetDossier(seule, ObjetSansDossier, 0);
  EXPECT_TRUE(ElementsDe(seule).empty());
  EXPECT_FALSE(Base().XiDossier()->ArticleExiste(dossier));
  EXPECT_TRUE(Table().ArticleExiste(seule));

  TypePunition modele = Modele(NatureDevoir);
  modele.NumeroObjetDossier = ObjetAvecDossier;
  const uint32_t a = Creer(modele);
  const uint32_t b = Creer(NatureDevoir);
  Base().XiElementDossier()->Supprimer(ElementsDe(a)[0]);
  const uint32_t partage = Dossier(ObjetAvecDossier, {a, b});
  S->ModifierObjetDossier(a, 0, 0);
  EXPECT_TRUE(ElementsDe(a).empty());
  EXPECT_TRUE(Base().XiDossier()->ArticleExiste(partage));
  EXPECT_EQ(ElementsDe(b).size(), 1u);
}

// An object that does not exist is refused and nothing changes.
TEST_F(Punitions, ModifierObjetDossierInexistant) {
  const uint32_t p = Creer(NatureDevoir);
  const std::string avant = Etat();
  EXPECT_THROW(S->ModifierObjetDossier(p, 999, 0), EExceptionArticleInexistant);
  EXPECT_THROW(S->ModifierObjetDossier(999, ObjetAvecDossier, 0), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
}

// ---------------------------------------------------------------- depersonalisation and deletion

// Each punishment leaves its pupil and its files (a file opened for it
// alone goes); a missing punishment undoes the whole array and raises,
// whatever the option.
TEST_F(Punitions, DepersonnaliserTableau) {
  TypePunition modele = Modele(NatureDevoir);
  modele.NumeroObjetDossier = ObjetAvecDossier;
  const uint32_t p = Creer(modele);
  const uint32_t dossier = DossierDe(p);
  ASSERT_NE(dossier, 0u);
  for (const TypeOptionOperationTableau option :
       {OOT_AnnulerSiErreur, OOT_ContinuerSiErreur, OOT_ContinuerSiErreurRetourSucces}) {
    const std::string avant = Etat();
    const std::vector<uint32_t> tableau{p, 999};
    EXPECT_THROW(S->DepersonnaliserTableau(tableau, option), EExceptionArticleInexistant) << int(option);
    EXPECT_EQ(Etat(), avant) << int(option);
  }
  const std::vector<uint32_t> tableau{p};
  S->DepersonnaliserTableau(tableau, OOT_ContinuerSiErreur);
  EXPECT_EQ(LireP(p).NumeroEleve, 0u);
  EXPECT_TRUE(ElementsDe(p).empty());
  EXPECT_FALSE(Base().XiDossier()->ArticleExiste(dossier));
}

// The executions, the elements and the file opened for the punishment
// alone go with it; a failing cascade takes everything back.
TEST_F(Punitions, Supprimer) {
  TypePunition modele = Modele(NatureRetenue);
  modele.NumeroObjetDossier = ObjetAvecDossier;
  const uint32_t p = Creer(modele);
  const uint32_t programmation = ProgrammationsDe(p)[0];
  const uint32_t dossier = DossierDe(p);
  const std::string avant = Etat();
  D.EchouerAuAppel(D.NombreAppels() + 1, [] { throw Exception(u"refusée"); });
  EXPECT_THROW(S->Supprimer(p), Exception);
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(D.Journal().back(),
            "IServiceProgrammationPunition.SupprimerTableau([" + N(programmation) + "],0)");

  D.EchouerAuAppel(0, {});
  S->Supprimer(p);
  EXPECT_FALSE(Table().ArticleExiste(p));
  EXPECT_FALSE(Programmations().ArticleExiste(programmation));
  EXPECT_FALSE(Base().XiDossier()->ArticleExiste(dossier));
  EXPECT_EQ(Elements().NbArticles(), 0u);
  EXPECT_THROW(S->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(S->Supprimer(p), EExceptionArticleInexistant);
}

// Every punishment, ascending; each counted.
TEST_F(Punitions, SupprimerToutes) {
  Creer(NatureRetenue);
  Creer(NatureDevoir);
  const IPtr<IResultat> resultat = S->SupprimerToutes(OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 2);
  EXPECT_EQ(Table().NbArticles(), 0u);
  EXPECT_EQ(Programmations().NbArticles(), 0u);
}

// ---------------------------------------------------------------- one-field changes

// Each one-field change writes its field alone; a missing punishment
// raises.
TEST_F(Punitions, ModificationsDUnChamp) {
  struct Cas {
    const char* nom;
    std::function<void(IServicePunition&, uint32_t)> appel;
    std::function<bool(const TypePunition&)> ecrit;
  };
  const Cas cas[] = {
      {"nature", [this](IServicePunition& I, uint32_t P) { I.ModifierNature(P, NatureRetenue); },
       [this](const TypePunition& P) { return P.NumeroNaturePunition == NatureRetenue; }},
      {"lettre", [this](IServicePunition& I, uint32_t P) { I.ModifierLettreType(P, AutreLettre); },
       [this](const TypePunition& P) { return P.NumeroLettreType == AutreLettre; }},
      {"sms", [this](IServicePunition& I, uint32_t P) { I.ModifierSMSType(P, SMSPunition); },
       [this](const TypePunition& P) { return P.NumeroSMSType == SMSPunition; }},
      {"place et duree", [](IServicePunition& I, uint32_t P) { I.ModifierPlaceEtDureeExclusion(P, 12, 4); },
       [](const TypePunition& P) { return P.PlaceExclusion == 12 && P.DureePunition == 4; }},
      {"commentaire", [](IServicePunition& I, uint32_t P) { I.ModifierCommentaireDemande(P, u"C"); },
       [](const TypePunition& P) { return P.CommentaireDemande == u"C"; }},
      {"circonstance", [](IServicePunition& I, uint32_t P) { I.ModifierCirconstance(P, u"K"); },
       [](const TypePunition& P) { return P.Circonstance == u"K"; }},
      {"retenue multiple", [](IServicePunition& I, uint32_t P) { I.ModifierRetenueMultiple(P, true); },
       [](const TypePunition& P) { return bool(P.RetenueMultiple); }},
      {"lettre envoyee", [](IServicePunition& I, uint32_t P) { I.ModifierEtatLettreEnvoyee(P, true); },
       [](const TypePunition& P) { return bool(P.LettreEnvoyee); }},
      {"sms envoye", [](IServicePunition& I, uint32_t P) { I.ModifierEtatSMSEnvoye(P, true); },
       [](const TypePunition& P) { return bool(P.SMSEnvoye); }},
  };
  for (const Cas& c : cas) {
    TypePunition modele = Modele(NatureDevoir);
    modele.DureePunition = 3;
    const uint32_t p = Creer(modele);
    TypePunition attendu = LireP(p);
    c.appel(*S, p);
    const TypePunition lu = LireP(p);
    EXPECT_TRUE(c.ecrit(lu)) << c.nom;
    EXPECT_FALSE(c.ecrit(attendu)) << c.nom;
    EXPECT_EQ(lu.NumeroEleve, attendu.NumeroEleve) << c.nom;
    EXPECT_EQ(lu.DateDemande, attendu.DateDemande) << c.nom;
    EXPECT_THROW(c.appel(*S, 999), EExceptionArticleInexistant) << c.nom;
  }
}

// The whole-row change keeps the stored ident and writes the rest.
TEST_F(Punitions, ModifierRemplaceLaLigne) {
  const uint32_t p = Creer(NatureDevoir);
  TypePunition nouvelle = Modele(NatureRetenue);
  nouvelle.Ident = 12345;
  nouvelle.Circonstance = u"Nouvelle";
  S->Modifier(p, nouvelle);
  EXPECT_EQ(nouvelle.Ident, LireP(p).Ident);
  EXPECT_EQ(LireP(p).NumeroNaturePunition, NatureRetenue);
  EXPECT_EQ(LireP(p).Circonstance, u"Nouvelle");
  EXPECT_THROW(S->Modifier(999, nouvelle), EExceptionArticleInexistant);
}

// The array changes: each element done counted, a missing one listed as
// failed.
TEST_F(Punitions, ModificationsEnTableau) {
  using TAppel = std::function<IPtr<IResultat>(IServicePunition&, const std::vector<uint32_t>&)>;
  struct Cas {
    const char* nom;
    TAppel appel;
    std::function<bool(const TypePunition&)> ecrit;
  };
  const Cas cas[] = {
      {"lettre",
       [this](IServicePunition& I, const std::vector<uint32_t>& T) {
         return I.ModifierLettreTypeTableau(T, AutreLettre, OOT_ContinuerSiErreur);
       },
       [this](const TypePunition& P) { return P.NumeroLettreType == AutreLettre; }},
      {"sms",
       [this](IServicePunition& I, const std::vector<uint32_t>& T) {
         return I.ModifierSMSTypeTableau(T, SMSPunition, OOT_ContinuerSiErreur);
       },
       [this](const TypePunition& P) { return P.NumeroSMSType == SMSPunition; }},
      {"lettre envoyee",
       [](IServicePunition& I, const std::vector<uint32_t>& T) {
         return I.ModifierEtatLettreEnvoyeeDuTableau(T, true, OOT_ContinuerSiErreur);
       },
       [](const TypePunition& P) { return bool(P.LettreEnvoyee); }},
      {"sms envoye",
       [](IServicePunition& I, const std::vector<uint32_t>& T) {
         return I.ModifierEtatSMSEnvoyeDuTableau(T, true, OOT_ContinuerSiErreur);
       },
       [](const TypePunition& P) { return bool(P.SMSEnvoye); }},
  };
  for (const Cas& c : cas) {
    const uint32_t a = Creer(NatureDevoir);
    const uint32_t b = Creer(NatureDevoir);
    const IPtr<IResultat> resultat = c.appel(*S, {a, 999, b});
    ASSERT_TRUE(Partiel(resultat)) << c.nom;
    EXPECT_EQ(Partiel(resultat)->NombreReussites(), 2) << c.nom;
    EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), std::vector<uint32_t>{999}) << c.nom;
    EXPECT_TRUE(c.ecrit(LireP(a))) << c.nom;
    EXPECT_TRUE(c.ecrit(LireP(b))) << c.nom;
  }
}

}  // namespace ServicesPunitionsTest
