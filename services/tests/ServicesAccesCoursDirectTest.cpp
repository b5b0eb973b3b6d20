// The low-level course operations on a small school base whose dependent
// services are recording doubles (those whose effect a test looks at do it
// on the tables): a new course its own father or a child with its link,
// consecutive course identifiers, the distribution made Personnalise, the
// labels of the weeks removed, the deletion's dependants in their order and
// all kept when one refuses, the father's links, the "conseil"
// announcements, the touch of a course after a change of its resources and
// the cancellations a resource's absence put on the course.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/I_BaseTrans.h"
#include "datacore/PublisherBaseXi.h"
#include "foundation/Publisher.h"
#include "platform/DateHeure.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_AnnulationCours_Direct.h"
#include "services/interfaces/ServiceTrv_CahierDeTexte.h"
#include "services/interfaces/ServiceTrv_CoursGenantSession.h"
#include "services/interfaces/ServiceTrv_Disponibilite.h"
#include "services/interfaces/ServiceTrv_PrecisionDroit.h"
#include "services/interfaces/ServiceTrv_RelationCoursEtiquette.h"
#include "services/interfaces/ServiceTrv_RelationCoursServiceGEP.h"
#include "services/interfaces/ServiceTrv_RelationCoursSubstitut.h"
#include "services/interfaces/ServiceTrv_SaisiePrecision.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/timetable/ImplServiceTrv_AccesCoursDirect.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/people/TableTrv_PrecisionDroit.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/school-life/TableTrv_AbsenceRessource.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/timetable/TableTrv_AnnulationCours.h"
#include "tables/lesson-book/TableTrv_CahierDeTexte.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_Disponibilite.h"
#include "tables/timetable/TableTrv_EtiquetteCours.h"
#include "tables/structure/TableTrv_Modalite.h"
#include "tables/timetable/TableTrv_Ponderation.h"
#include "tables/timetable/TableTrv_RelationCours.h"
#include "tables/timetable/TableTrv_RelationCoursEtiquette.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/timetable/TableTrv_RelationCoursSubstitut.h"
#include "tables/timetable/TableTrv_RelationViolationCours.h"
#include "tables/timetable/TableTrv_SaisiePrecision.h"
#include "tables/timetable/TableTrv_Site.h"

namespace ServicesAccesCoursDirectTest {

using DoublesServicesEssai::Tableau;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using V = std::vector<std::string>;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }
// The weeks as the journal prints a week set: "{[1,2,3],0}".
std::string S(const TypeDomaine& ADomaine) { return TDoublesServices::Valeur(&ADomaine, &TypeInfo_TypeDomaine); }
TypeDomaine Semaines(uint8_t ADebut, uint8_t AFin) {
  TypeDomaine domaine;
  domaine.InclurePlage(ADebut, AFin);
  return domaine;
}

// The class is never registered on its own: the product's course service
// registers the interface, as this one does.
class TAccesCoursEnregistre final : public TServiceAccesCoursDirect {
 public:
  using TServiceAccesCoursDirect::TServiceAccesCoursDirect;
  void EnregistrerProxies() override { EnregistrerAuto(DescriptionServiceCours_DirectBasNiveau, cMasqueClientsVlm); }
};

// The announcements received under "API", "conseil": the path below it and
// the course's status from the record handed along.
class TAbonneConseil {
 public:
  void Recevoir(TPublisher*, TOpenArray<Chaine> ASuffixe, void* AData) {
    std::string texte;
    for (const Chaine& element : ASuffixe) texte += (texte.empty() ? "" : "/") + VersUtf8(element);
    if (AData != nullptr) texte += " statut " + N(static_cast<const TypeCours*>(AData)->StatutCours);
    Recus.push_back(texte);
  }
  V Recus;
};

class AccesCours : public ::testing::Test {
 protected:
  using TAction = std::function<void(void* const*)>;

  void SetUp() override {
    DeclarerServicesInterfaces();
    for (const TDescriptionService* description : {
             &DescriptionServiceRelationCoursEtiquette,
             &DescriptionServiceRelationCoursServiceGEP,
             &DescriptionServiceCoursGenantSession,
             &DescriptionServiceDisponibilite,
             &DescriptionServiceAnnulationCoursDirect,
             &DescriptionServiceCahierDeTexte,
             &DescriptionServiceRelationCoursSubstitut,
             &DescriptionServicePrecisionDroit,
             &DescriptionServiceSaisiePrecision,
         })
      D.Simuler(*description, [this, description](int32_t ASlot, void* const* AArguments) {
        const std::string nom =
            VersUtf8(Chaine(description->Nom)) + "." + VersUtf8(Chaine(description->Methodes[ASlot].Nom));
        const auto action = FActions.find(nom);
        if (action != FActions.end()) action->second(AArguments);
      });
    // The labels go for real: a rollback must bring them back.
    Agir("IServiceRelationCoursEtiquette.SupprimerTableau", [this](void* const* A) {
      for (const uint32_t lien : Tableau(A, 1)) ASSERT_TRUE(Base().XiRelationCoursEtiquette()->Supprimer(lien));
    });
    CreerService<TAccesCoursEnregistre>(B.Liste(), &B.Base(), B.NetBase());
    Service = ServicesInvocables::Service<IServiceCours_DirectBasNiveau>(B.Liste());
    Matiere = LigneBrute(*Base().XiMatiere(), TypeMatiere{});
    Ponderation = LigneBrute(*Base().XiPonderation(), TypePonderation{});
    Alternance = LigneBrute(*Base().XiAlternance(), TypeAlternance{});
    Modalite = LigneBrute(*Base().XiModalite(), TypeModalite{});
    FixerHorloge(cMaintenant);
  }
  void TearDown() override {
    LibererHorloge();
    Service.reset();
  }

  void Agir(const std::string& AMethode, TAction AAction) { FActions[AMethode] = std::move(AAction); }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiCours& Cours() const { return *Base().XiCours(); }
  TXiRelationCours& Liens() const { return *Base().XiRelationCours(); }

  // A simple normal course of the fixture's subject, weighting, alternation
  // and modality, over weeks 1 to 10.
  TypeCours Modele() const {
    TypeCours cours;
    Cours().InitialiserArticle(cours);
    cours.NumeroMatiere = Matiere;
    cours.NumeroPonderation = Ponderation;
    cours.NumeroAlternance = Alternance;
    cours.NumeroModalite = Modalite;
    cours.StatutCours = EnseignementNormal;
    cours.Parente = CoursSimple;
    cours.Duree = 2;
    cours.DomaineCours.InclurePlage(1, 10);
    cours.DomainePotentiel.InclurePlage(1, 10);
    return cours;
  }
  uint32_t CreerCours(TypeCours ACours) { return Service->DoCreerCours(ACours, false); }
  uint32_t CreerCours() { return CreerCours(Modele()); }
  // A father and one child of it, through the service.
  void CreerFamille(uint32_t& APere, uint32_t& AFils) {
    TypeCours pere = Modele();
    pere.Parente = CoursPere;
    APere = CreerCours(pere);
    TypeCours fils = Modele();
    fils.Parente = CoursFils;
    fils.NumeroCoursPere = APere;
    AFils = CreerCours(fils);
  }
  // A plain teacher row: the links only check that it exists.
  uint32_t CreerProfesseur() { return LigneBrute(*Base().XiProfesseur(), TypeProfesseur{}); }
  TypeRelationCoursRessource Relation(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                                      uint8_t ADebut = 1, uint8_t AFin = 10) const {
    TypeRelationCoursRessource relation;
    Base().XiRelationCoursRessource()->InitialiserArticle(relation);
    relation.NumeroCours = ACours;
    relation.GenreRessource = AGenre;
    relation.NumeroRessource = ARessource;
    relation.NumeroMatiere = Matiere;
    relation.NumeroAlternance = Alternance;
    relation.DomaineRelation = Semaines(ADebut, AFin);
    return relation;
  }
  uint32_t Etiqueter(uint32_t ACours, uint32_t ASemaine) {
    if (Etiquette == 0) Etiquette = LigneBrute(*Base().XiEtiquetteCours(), TypeEtiquetteCours{});
    return LigneBrute(*Base().XiRelationCoursEtiquette(), TypeRelationCoursEtiquette{0, ACours, Etiquette, ASemaine});
  }
  std::string Etat() const {
    return TBaseServicesEssai::Etat({Base().XiCours(), Base().XiRelationCours(), Base().XiRelationCoursRessource(),
                                     Base().XiRelationCoursEtiquette()});
  }

  static constexpr TDateTime cMaintenant = 46000.5;
  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceCours_DirectBasNiveau> Service;
  uint32_t Matiere = 0;
  uint32_t Ponderation = 0;
  uint32_t Alternance = 0;
  uint32_t Modalite = 0;
  uint32_t Etiquette = 0;

 private:
  std::map<std::string, TAction> FActions;
};

// ---- Creation

TEST_F(AccesCours, UnCoursSimpleEstSonProprePere) {
  TypeCours cours = Modele();
  const uint32_t numero = Service->DoCreerCours(cours, false);
  ASSERT_NE(numero, 0u);
  EXPECT_EQ(cours.NumeroCoursPere, numero);
  EXPECT_EQ(Lire(Cours(), numero).NumeroCoursPere, numero);
  EXPECT_EQ(cours.Ident, Lire(Cours(), numero).Ident);
  EXPECT_EQ(Liens().NbArticles(), 0u);
}

TEST_F(AccesCours, UnFilsFaitUnLienPereFils) {
  uint32_t pere = 0;
  uint32_t fils = 0;
  CreerFamille(pere, fils);
  ASSERT_EQ(Liens().NbArticles(), 1u);
  const TypeRelationCours lien = Lire(Liens(), Liens().NumeroRelationDeCoursFils(fils));
  EXPECT_EQ(lien.NumeroCoursPere, pere);
  EXPECT_EQ(lien.NumeroCoursFils, fils);
  EXPECT_EQ(Lire(Cours(), fils).NumeroCoursPere, pere);
  EXPECT_EQ(Lire(Cours(), pere).NumeroCoursPere, pere);
}

TEST_F(AccesCours, IdentifiantsConsecutifs) {
  TypeCours premier = Modele();
  TypeCours second = Modele();
  Service->DoCreerCours(premier, false);
  Service->DoCreerCours(second, false);
  EXPECT_NE(premier.IdentifiantCours, 0u);
  EXPECT_EQ(second.IdentifiantCours, premier.IdentifiantCours + 1);
  // A given identifier is kept.
  TypeCours donne = Modele();
  donne.IdentifiantCours = 500;
  Service->DoCreerCours(donne, false);
  EXPECT_EQ(donne.IdentifiantCours, 500u);
}

TEST_F(AccesCours, InsertionBruteGardeLIdentDuRecord) {
  TypeCours cours = Modele();
  cours.Ident = 9000;
  const uint32_t numero = Service->DoCreerCours(cours, true);
  EXPECT_EQ(Lire(Cours(), numero).Ident, 9000u);
  EXPECT_EQ(Lire(Cours(), numero).NumeroCoursPere, numero);
  TypeCours fils = Modele();
  fils.Ident = 9001;
  fils.Parente = CoursFils;
  fils.NumeroCoursPere = numero;
  const uint32_t numeroFils = Service->DoCreerCours(fils, true);
  EXPECT_EQ(Lire(Cours(), numeroFils).Ident, 9001u);
  EXPECT_EQ(Liens().NumeroCoursPere(numeroFils), numero);
  fils.Ident = 9002;
  fils.NumeroCoursPere = numero;
  const uint32_t secondFils = Service->DoCreerCours(fils, true);
  EXPECT_EQ(Liens().NumeroCoursPere(secondFils), numero);
  EXPECT_EQ(Liens().NbArticles(), 2u);
}

// Each reference of the record is checked before anything is written.
TEST_F(AccesCours, ReferencesInvalidesRefuseesSansRienEcrire) {
  const std::vector<std::function<void(TypeCours&)>> cas = {
      [](TypeCours& C) { C.NumeroLibelle = 77; },    [](TypeCours& C) { C.NumeroMatiere = 0; },
      [](TypeCours& C) { C.NumeroSite = 77; },       [](TypeCours& C) { C.NumeroPonderation = 0; },
      [](TypeCours& C) { C.NumeroAlternance = 77; }, [](TypeCours& C) { C.NumeroModalite = 0; },
      [](TypeCours& C) { C.NumeroCalendrier = 77; }, [](TypeCours& C) { C.NumeroCoursPere = 77; },
  };
  const std::string avant = Etat();
  const uint32_t identifiants = Cours().IdentifiantCoursMax();
  for (size_t i = 0; i < cas.size(); ++i) {
    TypeCours cours = Modele();
    cas[i](cours);
    EXPECT_EQ(MessageDe([&] { Service->DoCreerCours(cours, false); }), u"Article inexistant") << i;
  }
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(Cours().IdentifiantCoursMax(), identifiants);
}

// A child whose father link the table refuses leaves no course behind.
TEST_F(AccesCours, FilsSansPereNeLaissePasDeCours) {
  TypeCours fils = Modele();
  fils.Parente = CoursFils;
  fils.NumeroCoursPere = 0;
  const std::string avant = Etat();
  EXPECT_THROW(Service->DoCreerCours(fils, false), Exception);
  EXPECT_EQ(Etat(), avant);
}

// ---- Modification

TEST_F(AccesCours, RepartitionPersonnaliseeSurChangementDuPere) {
  struct TCas {
    const char* Nom;
    std::function<void(TypeCours&)> Changement;
    TypeModeRepartition Attendu;
  };
  TypeSite ligneSite{};
  ligneSite.Nom = u"Annexe";
  const uint32_t site = LigneBrute(*Base().XiSite(), ligneSite);
  const uint32_t autrePonderation = LigneBrute(*Base().XiPonderation(), TypePonderation{0, 1, 2, false});
  ASSERT_NE(site, 0u);
  ASSERT_NE(autrePonderation, 0u);
  const TCas cas[] = {
      {"duree", [](TypeCours& C) { C.Duree = 3; }, TypeModeRepartition::Personnalise},
      {"site", [&](TypeCours& C) { C.NumeroSite = site; }, TypeModeRepartition::Simple},
      {"periode", [](TypeCours& C) { C.Periode = C.Periode == SemaineQ ? SemaineAB : SemaineQ; },
       TypeModeRepartition::Personnalise},
      {"ponderation", [&](TypeCours& C) { C.NumeroPonderation = autrePonderation; }, TypeModeRepartition::Personnalise},
      {"domaine potentiel", [](TypeCours& C) { C.DomainePotentiel.Inclure(20); }, TypeModeRepartition::Personnalise},
      // Weeks beyond the year's are no change.
      {"semaine 54", [](TypeCours& C) { C.DomainePotentiel.Inclure(54); }, TypeModeRepartition::Simple},
  };
  for (const TCas& c : cas) {
    uint32_t pere = 0;
    uint32_t fils = 0;
    CreerFamille(pere, fils);
    TypeCours record = Lire(Cours(), pere);
    record.ModeRepartitionReel = TypeModeRepartition::Simple;
    ASSERT_TRUE(Cours().Modifier(pere, record));
    c.Changement(record);
    Service->DoModifierCours(pere, record);
    EXPECT_EQ(Lire(Cours(), pere).ModeRepartitionReel, c.Attendu) << c.Nom;
    EXPECT_EQ(record.ModeRepartitionReel, c.Attendu) << c.Nom;
  }
}

TEST_F(AccesCours, ModificationHorodateEtGardeLeCours) {
  const uint32_t cours = CreerCours();
  TypeCours record = Lire(Cours(), cours);
  record.IdentifiantCours = 0;
  Service->DoModifierCours(cours, record);
  const TypeCours lu = Lire(Cours(), cours);
  EXPECT_EQ(lu.DerniereModif, cMaintenant);
  EXPECT_EQ(lu.IdentifiantCours, Cours().IdentifiantCoursMax());
  EXPECT_EQ(record.DerniereModif, cMaintenant);
}

TEST_F(AccesCours, UnFilsDevenuSimplePerdSonLienEtDevientSonPere) {
  uint32_t pere = 0;
  uint32_t fils = 0;
  CreerFamille(pere, fils);
  const uint32_t autre = CreerCours();
  TXiRelationViolationCours& violations = *Base().XiRelationViolationCours();
  TypeRelationViolationCours violation{};
  violation.FNumeroCours = fils;
  violation.FNumeroCoursPere = pere;
  const uint32_t directe = LigneBrute(violations, violation);
  violation = {};
  violation.FNumeroCours = autre;
  violation.FNumeroCoursPere = autre;
  violation.FContribution.FNumeroCompliceEsclave = fils;
  violation.FContribution.FNumeroPereDeCompliceEsclave = pere;
  const uint32_t complice = LigneBrute(violations, violation);
  TypeCours record = Lire(Cours(), fils);
  record.Parente = CoursSimple;
  Service->DoModifierCours(fils, record);
  EXPECT_EQ(Liens().NbArticles(), 0u);
  EXPECT_EQ(Lire(Cours(), fils).NumeroCoursPere, fils);
  EXPECT_EQ(record.NumeroCoursPere, fils);
  EXPECT_EQ(Lire(violations, directe).FNumeroCoursPere, fils);
  EXPECT_EQ(Lire(violations, complice).FContribution.FNumeroPereDeCompliceEsclave, fils);
  EXPECT_EQ(Lire(violations, complice).FNumeroCoursPere, autre);
}

TEST_F(AccesCours, SemainesEnleveesPerdentLeursEtiquettes) {
  const uint32_t cours = CreerCours();
  const uint32_t autre = CreerCours();
  std::map<uint32_t, uint32_t> liens;
  for (const uint32_t semaine : {4u, 5u, 6u, 7u}) liens[semaine] = Etiqueter(cours, semaine);
  const uint32_t lienAutre = Etiqueter(autre, 5);
  TypeCours record = Lire(Cours(), cours);
  record.DomaineCours = record.DomaineCours - TypeDomaine::DepuisImage((1ull << 5) | (1ull << 6));
  record.DomaineCours.Inclure(12);
  Service->DoModifierCours(cours, record);
  EXPECT_EQ(D.Journal(),
            (V{"IServiceRelationCoursEtiquette.AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine(" + N(cours) +
                   "," + S(Semaines(1, 10)) + "," + S(record.DomaineCours) + ")",
               "IServiceRelationCoursEtiquette.SupprimerTableau([" + N(liens[5]) + "," + N(liens[6]) + "],0)"}));
  TXiRelationCoursEtiquette& etiquettes = *Base().XiRelationCoursEtiquette();
  EXPECT_TRUE(etiquettes.ArticleExiste(liens[4]));
  EXPECT_TRUE(etiquettes.ArticleExiste(liens[7]));
  EXPECT_FALSE(etiquettes.ArticleExiste(liens[5]));
  EXPECT_FALSE(etiquettes.ArticleExiste(liens[6]));
  EXPECT_TRUE(etiquettes.ArticleExiste(lienAutre));
}

TEST_F(AccesCours, CoursManquant) {
  TypeCours record = Modele();
  const Chaine attendu = u"Référence TXiCours 99 invalide lors de : accès cours";
  EXPECT_EQ(MessageDe([&] { Service->DoModifierCours(99, record); }), attendu);
  EXPECT_EQ(MessageDe([&] { Service->DoSupprimerCours(99, false); }), attendu);
  TypeRelationCoursRessource relation = Relation(99, TypeGenreRessource::Professeur, CreerProfesseur());
  EXPECT_EQ(MessageDe([&] { Service->DoCreerRelationCoursRessource(relation); }), u"Article inexistant");
  EXPECT_EQ(MessageDe([&] { Service->DoSupprimerRelationCoursRessource(99); }), u"Article inexistant");
}

// ---- Deletion

TEST_F(AccesCours, SuppressionDesDependancesDansLOrdre) {
  const uint32_t cours = CreerCours();
  const uint32_t professeur = CreerProfesseur();
  TypeRelationCoursRessource relation = Relation(cours, TypeGenreRessource::Professeur, professeur);
  const uint32_t lien = Service->DoCreerRelationCoursRessource(relation);
  const uint32_t etiquette = Etiqueter(cours, 3);
  TypeDisponibilite disponibilite{};
  disponibilite.GenreArticle = GA_Cours;
  disponibilite.NumeroArticle = cours;
  const uint32_t dispo = LigneBrute(*Base().XiDisponibilite(), disponibilite);
  const uint32_t annulation =
      LigneBrute(*Base().XiAnnulationCours(), TypeAnnulationCours{0, cours, cacManuelle, 0, TypeDomaine{}});
  TypeCahierDeTexte cahier{};
  cahier.NumeroCours = cours;
  const uint32_t cdt = LigneBrute(*Base().XiCahierDeTexte(), cahier);
  const uint32_t substitut = CreerCours();
  const uint32_t substitution =
      LigneBrute(*Base().XiRelationCoursSubstitut(), TypeRelationCoursSubstitut{0, cours, substitut, TypeDomaine{}});
  TypePrecisionDroit precision{};
  precision.Sur.Genre = GPDS_Cours;
  precision.Sur.NumeroSur = cours;
  const uint32_t droit = LigneBrute(*Base().XiPrecisionDroit(), precision);
  // The doubles take their rows away, as the real services would.
  Agir("IServiceDisponibilite.SupprimerTableau", [&](void* const*) { Base().XiDisponibilite()->Supprimer(dispo); });
  Agir("IServiceAnnulationCoursDirect.SupprimerTableau",
       [&](void* const*) { Base().XiAnnulationCours()->Supprimer(annulation); });
  Agir("IServiceCahierDeTexte.SupprimerTableau", [&](void* const*) { Base().XiCahierDeTexte()->Supprimer(cdt); });
  Agir("IServiceRelationCoursSubstitut.Supprimer",
       [&](void* const*) { Base().XiRelationCoursSubstitut()->Supprimer(substitution); });
  Agir("IServicePrecisionDroit.SupprimerTableau", [&](void* const*) { Base().XiPrecisionDroit()->Supprimer(droit); });
  Service->DoSupprimerCours(cours, false);
  EXPECT_EQ(D.Journal(), (V{
                             "IServiceRelationCoursEtiquette.SupprimerTableau([" + N(etiquette) + "],0)",
                             "IServiceDisponibilite.SupprimerTableau([" + N(dispo) + "],0)",
                             "IServiceAnnulationCoursDirect.SupprimerTableau([" + N(annulation) + "],0)",
                             "IServiceCahierDeTexte.SupprimerTableau([" + N(cdt) + "],1,0)",
                             "IServiceRelationCoursSubstitut.Supprimer(" + N(substitution) + ")",
                             "IServicePrecisionDroit.SupprimerTableau([" + N(droit) + "],0)",
                         }));
  EXPECT_FALSE(Cours().ArticleExiste(cours));
  EXPECT_FALSE(Base().XiRelationCoursRessource()->ArticleExiste(lien));
}

// A substitute course loses the links in which it is the substitute; a
// council course none.
TEST_F(AccesCours, LiensDeSubstitutionSelonLeStatut) {
  const uint32_t normal = CreerCours();
  TypeCours modele = Modele();
  modele.StatutCours = EnseignementRemplacement;
  const uint32_t remplacement = CreerCours(modele);
  modele.StatutCours = ConseilDeClasse;
  const uint32_t conseil = CreerCours(modele);
  TXiRelationCoursSubstitut& substitutions = *Base().XiRelationCoursSubstitut();
  const uint32_t lien = LigneBrute(substitutions, TypeRelationCoursSubstitut{0, normal, remplacement, TypeDomaine{}});
  LigneBrute(substitutions, TypeRelationCoursSubstitut{0, normal, conseil, TypeDomaine{}});
  Agir("IServiceRelationCoursSubstitut.Supprimer",
       [&](void* const* A) { ASSERT_TRUE(substitutions.Supprimer(ArgumentService<uint32_t>(A, 0))); });
  EXPECT_THROW(Service->DoSupprimerCours(conseil, false), Exception);
  EXPECT_EQ(D.Journal(), V{});
  Service->DoSupprimerCours(remplacement, false);
  EXPECT_EQ(D.Journal(), V{"IServiceRelationCoursSubstitut.Supprimer(" + N(lien) + ")"});
}

TEST_F(AccesCours, CahierDeTexteRefuseToutResteEnPlace) {
  const uint32_t cours = CreerCours();
  TypeRelationCoursRessource relation = Relation(cours, TypeGenreRessource::Professeur, CreerProfesseur());
  Service->DoCreerRelationCoursRessource(relation);
  Etiqueter(cours, 2);
  Etiqueter(cours, 3);
  TypeCahierDeTexte cahier{};
  cahier.NumeroCours = cours;
  LigneBrute(*Base().XiCahierDeTexte(), cahier);
  Agir("IServiceCahierDeTexte.SupprimerTableau", [](void* const*) { throw Exception(u"fichier verrouillé"); });
  const std::string avant = Etat();
  EXPECT_EQ(MessageDe([&] { Service->DoSupprimerCours(cours, false); }), u"fichier verrouillé");
  EXPECT_EQ(Etat(), avant);
}

// The father's links are those that name it as the father: a link of
// another family whose number is the child's is left alone.
TEST_F(AccesCours, SuppressionDUnPereEnleveSesLiensSeulement) {
  uint32_t autrePere = 0;
  uint32_t autreFils = 0;
  CreerFamille(autrePere, autreFils);
  const uint32_t lienAutre = Liens().NumeroRelationDeCoursFils(autreFils);
  uint32_t pere = 0;
  uint32_t fils = 0;
  CreerFamille(pere, fils);
  // While its child names it, the father stays: the table refuses, and
  // everything is as before.
  const std::string avant = Etat();
  EXPECT_THROW(Service->DoSupprimerCours(pere, false), Exception);
  EXPECT_EQ(Etat(), avant);
  // A child that no longer names its father (as a row inserted as given may
  // leave it) keeps its link until the father goes.
  TypeCours record = Lire(Cours(), fils);
  record.NumeroCoursPere = fils;
  ASSERT_TRUE(Cours().Modifier(fils, record));
  Service->DoSupprimerCours(pere, false);
  EXPECT_FALSE(Cours().ArticleExiste(pere));
  EXPECT_EQ(Liens().NumeroRelationDeCoursFils(fils), 0u);
  EXPECT_TRUE(Liens().ArticleExiste(lienAutre));
  EXPECT_EQ(Liens().NbArticles(), 1u);
}

TEST_F(AccesCours, SuppressionDUnFilsEnleveSonLien) {
  uint32_t pere = 0;
  uint32_t fils = 0;
  CreerFamille(pere, fils);
  Service->DoSupprimerCours(fils, false);
  EXPECT_FALSE(Cours().ArticleExiste(fils));
  EXPECT_EQ(Liens().NbArticles(), 0u);
  Service->DoSupprimerCours(pere, false);
  EXPECT_EQ(Cours().NbArticles(), 0u);
}

// ---- Announcements

TEST_F(AccesCours, ConseilAnnonceDeuxFoisParOperation) {
  TAbonneConseil abonne;
  TPublisher& publisher = *Base().Publisher();
  ASSERT_TRUE(publisher.Abonner(TPublisherStd::EvenementApi(u"conseil", cNotifGenerique, 0),
                                TypeCallbackNotification(&abonne, &TAbonneConseil::Recevoir)));
  for (const TypeStatutCours statut : {EnseignementNormal, ConseilDeClasse}) {
    abonne.Recus.clear();
    TypeCours record = Modele();
    record.StatutCours = statut;
    const uint32_t cours = Service->DoCreerCours(record, false);
    record = Lire(Cours(), cours);
    Service->DoModifierCours(cours, record);
    Service->DoSupprimerCours(cours, false);
    const std::string s = " statut " + N(statut);
    if (statut == ConseilDeClasse)
      EXPECT_EQ(abonne.Recus, (V{"AvantCreation" + s, "ApresCreation/" + N(cours) + s,
                                 "AvantModification/" + N(cours) + s, "ApresModification/" + N(cours) + s,
                                 "AvantSuppression/" + N(cours) + s, "ApresSuppression/" + N(cours) + s}));
    else
      EXPECT_EQ(abonne.Recus, V{});
  }
}

// A trial run announces nothing.
TEST_F(AccesCours, ConseilMuetEnSimulation) {
  TAbonneConseil abonne;
  TPublisher& publisher = *Base().Publisher();
  ASSERT_TRUE(publisher.Abonner(TPublisherStd::EvenementApi(u"conseil", cNotifGenerique, 0),
                                TypeCallbackNotification(&abonne, &TAbonneConseil::Recevoir)));
  IPtr<ITransactionBase> simulation;
  Base().DebuterTransaction(true, simulation);
  ASSERT_TRUE(Base().EnSimulation());
  TypeCours record = Modele();
  record.StatutCours = ConseilDeClasse;
  const uint32_t cours = Service->DoCreerCours(record, false);
  Service->DoSupprimerCours(cours, false);
  simulation->Annuler();
  EXPECT_EQ(abonne.Recus, V{});
}

// ---- Course-resource links

TEST_F(AccesCours, CreationDUnLienToucheLeCours) {
  uint32_t pere = 0;
  uint32_t fils = 0;
  CreerFamille(pere, fils);
  const uint32_t simple = CreerCours();
  const uint32_t professeur = CreerProfesseur();
  const TDateTime plusTard = cMaintenant + 1;
  FixerHorloge(plusTard);
  TypeRelationCoursRessource relation = Relation(simple, TypeGenreRessource::Professeur, professeur);
  const uint32_t lien = Service->DoCreerRelationCoursRessource(relation);
  EXPECT_EQ(relation.Ident, Lire(*Base().XiRelationCoursRessource(), lien).Ident);
  EXPECT_EQ(Lire(Cours(), simple).DerniereModif, plusTard);
  // A father's own teacher, which its child does not take, sets its flag;
  // the father alone is stamped.
  relation = Relation(pere, TypeGenreRessource::Professeur, professeur);
  Service->DoCreerRelationCoursRessource(relation);
  EXPECT_TRUE(Lire(Cours(), pere).InfosCours.Contient(0));
  EXPECT_EQ(Lire(Cours(), pere).DerniereModif, plusTard);
  EXPECT_NE(Lire(Cours(), fils).DerniereModif, plusTard);
  // Once the child takes it too, the flag goes; both are stamped.
  FixerHorloge(plusTard + 1);
  relation = Relation(fils, TypeGenreRessource::Professeur, professeur);
  Service->DoCreerRelationCoursRessource(relation);
  EXPECT_FALSE(Lire(Cours(), pere).InfosCours.Contient(0));
  EXPECT_EQ(Lire(Cours(), pere).DerniereModif, plusTard + 1);
  EXPECT_EQ(Lire(Cours(), fils).DerniereModif, plusTard + 1);
}

TEST_F(AccesCours, ReferencesDUnLienVerifiees) {
  const uint32_t cours = CreerCours();
  const uint32_t professeur = CreerProfesseur();
  const std::vector<std::function<void(TypeRelationCoursRessource&)>> cas = {
      [](TypeRelationCoursRessource& R) { R.NumeroCours = 0; },
      [](TypeRelationCoursRessource& R) { R.NumeroRessource = 0; },
      [](TypeRelationCoursRessource& R) { R.GenreRessource = TypeGenreRessource::Salle; },
      [](TypeRelationCoursRessource& R) { R.NumeroMatiere = 0; },
      [](TypeRelationCoursRessource& R) { R.NumeroPonderation = 77; },
      [](TypeRelationCoursRessource& R) { R.NumeroAlternance = 0; },
  };
  const std::string avant = Etat();
  for (size_t i = 0; i < cas.size(); ++i) {
    TypeRelationCoursRessource relation = Relation(cours, TypeGenreRessource::Professeur, professeur);
    cas[i](relation);
    EXPECT_EQ(MessageDe([&] { Service->DoCreerRelationCoursRessource(relation); }), u"Article inexistant") << i;
  }
  EXPECT_EQ(Etat(), avant);
}

TEST_F(AccesCours, ModificationDUnLien) {
  const uint32_t cours = CreerCours();
  const uint32_t professeur = CreerProfesseur();
  TypeRelationCoursRessource relation = Relation(cours, TypeGenreRessource::Professeur, professeur);
  const uint32_t lien = Service->DoCreerRelationCoursRessource(relation);
  FixerHorloge(cMaintenant + 2);
  relation.DomaineRelation.Inclure(30);
  Service->DoModifierRelationCoursRessource(lien, relation);
  EXPECT_TRUE(Lire(*Base().XiRelationCoursRessource(), lien).DomaineRelation.Contient(30));
  EXPECT_EQ(Lire(Cours(), cours).DerniereModif, cMaintenant + 2);
}

// The teacher's absence cancelled the course on weeks 3 and 12; the link
// covered weeks 1 to 10: those weeks leave the absence's cancellation. The
// other causes' and other teachers' cancellations stay out of it.
TEST_F(AccesCours, SuppressionDUnLienRetireSesSemainesDesAnnulationsDeLAbsence) {
  const uint32_t cours = CreerCours();
  const uint32_t professeur = CreerProfesseur();
  const uint32_t autreProfesseur = CreerProfesseur();
  TypeRelationCoursRessource relation = Relation(cours, TypeGenreRessource::Professeur, professeur);
  const uint32_t lien = Service->DoCreerRelationCoursRessource(relation);
  TypeAbsenceRessource absence{};
  absence.GenreRessource = TypeGenreRessource::Professeur;
  absence.NumeroRessource = professeur;
  const uint32_t absenceProf = LigneBrute(*Base().XiAbsenceRessource(), absence);
  absence.NumeroRessource = autreProfesseur;
  const uint32_t absenceAutre = LigneBrute(*Base().XiAbsenceRessource(), absence);
  TypeDomaine semaines;
  semaines.Inclure(3);
  semaines.Inclure(12);
  TXiAnnulationCours& annulations = *Base().XiAnnulationCours();
  const uint32_t parAbsence = LigneBrute(annulations, TypeAnnulationCours{0, cours, cacAbsence, absenceProf, semaines});
  LigneBrute(annulations, TypeAnnulationCours{0, cours, cacAbsence, absenceAutre, semaines});
  LigneBrute(annulations, TypeAnnulationCours{0, cours, cacManuelle, 0, semaines});
  TypeSaisiePrecision saisie{};
  saisie.NumeroRelationCoursRessource = lien;
  const uint32_t precision = LigneBrute(*Base().XiSaisiePrecision(), saisie);
  Agir("IServiceSaisiePrecision.SupprimerTableau",
       [&](void* const*) { ASSERT_TRUE(Base().XiSaisiePrecision()->Supprimer(precision)); });
  Service->DoSupprimerRelationCoursRessource(lien);
  EXPECT_EQ(D.Journal(), (V{"IServiceSaisiePrecision.SupprimerTableau([" + N(precision) + "],0)",
                            "IServiceAnnulationCoursDirect.ModifierDomaineTableau([" + N(parAbsence) + "]," +
                                S(Semaines(1, 10)) + "," + S(DomaineVide) + ",0)"}));
  EXPECT_FALSE(Base().XiRelationCoursRessource()->ArticleExiste(lien));
}

// The last part of a class in the course takes the class's absence along;
// while another part of the class stays, the class's cancellations stay.
TEST_F(AccesCours, DernierePartieDUneClasse) {
  const uint32_t cours = CreerCours();
  TypeClasse classe{};
  const uint32_t numeroClasse = LigneBrute(*Base().XiClasse(), classe);
  TypePartieDeClasse partie{};
  partie.NumeroClasse = numeroClasse;
  partie.Nom = u"A";
  const uint32_t partie1 = LigneBrute(*Base().XiPartieDeClasse(), partie);
  partie.Nom = u"B";
  const uint32_t partie2 = LigneBrute(*Base().XiPartieDeClasse(), partie);
  TypeRelationCoursRessource relation = Relation(cours, TypeGenreRessource::PartieDivision, partie1);
  const uint32_t lien1 = Service->DoCreerRelationCoursRessource(relation);
  relation = Relation(cours, TypeGenreRessource::PartieDivision, partie2);
  const uint32_t lien2 = Service->DoCreerRelationCoursRessource(relation);
  TypeAbsenceRessource absence{};
  absence.GenreRessource = TypeGenreRessource::Classe;
  absence.NumeroRessource = numeroClasse;
  const uint32_t absenceClasse = LigneBrute(*Base().XiAbsenceRessource(), absence);
  TypeDomaine semaines;
  semaines.Inclure(4);
  const uint32_t annulation =
      LigneBrute(*Base().XiAnnulationCours(), TypeAnnulationCours{0, cours, cacAbsence, absenceClasse, semaines});
  Service->DoSupprimerRelationCoursRessource(lien1);
  EXPECT_EQ(D.Journal(), V{});
  Service->DoSupprimerRelationCoursRessource(lien2);
  EXPECT_EQ(D.Journal(), V{"IServiceAnnulationCoursDirect.ModifierDomaineTableau([" + N(annulation) + "]," +
                           S(Semaines(1, 10)) + "," + S(DomaineVide) + ",0)"});
}

// A refused cancellation change leaves the link and its precisions.
TEST_F(AccesCours, SuppressionDUnLienAnnuleeSurRefus) {
  const uint32_t cours = CreerCours();
  const uint32_t professeur = CreerProfesseur();
  TypeRelationCoursRessource relation = Relation(cours, TypeGenreRessource::Professeur, professeur);
  const uint32_t lien = Service->DoCreerRelationCoursRessource(relation);
  TypeAbsenceRessource absence{};
  absence.GenreRessource = TypeGenreRessource::Professeur;
  absence.NumeroRessource = professeur;
  const uint32_t numeroAbsence = LigneBrute(*Base().XiAbsenceRessource(), absence);
  TypeDomaine semaines;
  semaines.Inclure(2);
  LigneBrute(*Base().XiAnnulationCours(), TypeAnnulationCours{0, cours, cacAbsence, numeroAbsence, semaines});
  TypeSaisiePrecision saisie{};
  saisie.NumeroRelationCoursRessource = lien;
  const uint32_t precision = LigneBrute(*Base().XiSaisiePrecision(), saisie);
  Agir("IServiceSaisiePrecision.SupprimerTableau",
       [&](void* const*) { ASSERT_TRUE(Base().XiSaisiePrecision()->Supprimer(precision)); });
  Agir("IServiceAnnulationCoursDirect.ModifierDomaineTableau",
       [](void* const*) { throw Exception(u"annulation refusée"); });
  const std::string avant = Etat();
  EXPECT_EQ(MessageDe([&] { Service->DoSupprimerRelationCoursRessource(lien); }), u"annulation refusée");
  EXPECT_EQ(Etat(), avant);
  EXPECT_TRUE(Base().XiSaisiePrecision()->ArticleExiste(precision));
}

}  // namespace ServicesAccesCoursDirectTest
