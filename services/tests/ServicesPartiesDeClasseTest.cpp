// The services of the class parts and of the partitions on a small school
// base. The services they call (the links between parts, the group
// components, the memberships, the timetable rows of a resource, the
// precision entries, the course links) are recording doubles that do to
// their tables what the real ones would; the partition service is the real
// one, except where a test reads what the parts service asks of it. Checked:
// the ties of a new part, the generation values refused before any change,
// the colours of a class's partitions, the cascade of a part's deletion in
// its order (undone whole wherever it fails), the last part taking its
// partition, the refused and forced switches to variable-size groups and the
// turning of a part into a class.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "datacore/HookXi.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ExceptionResultat.h"
#include "link/ResultatsServices.h"
#include "platform/Conversions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_AbsenceRessource.h"
#include "services/interfaces/ServiceTrv_ModificationRessource.h"
#include "services/interfaces/ServiceTrv_PartieDeClasse.h"
#include "services/interfaces/ServiceTrv_Partition.h"
#include "services/interfaces/ServiceTrv_Publication.h"
#include "services/interfaces/ServiceTrv_RelationCoursServiceGEP.h"
#include "services/interfaces/ServiceTrv_RelationGroupeComposante.h"
#include "services/interfaces/ServiceTrv_RelationPartiesDeClasse.h"
#include "services/interfaces/ServiceTrv_RelationPersonnelRessource.h"
#include "services/interfaces/ServiceTrv_RessourceCours_Direct.h"
#include "services/interfaces/ServiceTrv_SaisiePrecision.h"
#include "services/interfaces/ServiceTrv_Violation.h"
#include "services/interfaces/ServiceVlm_RelationRessourceEleve.h"
#include "services/structure/EGACoule.h"
#include "services/structure/ImplServiceTrv_PartieDeClasse.h"
#include "services/structure/ImplServiceTrv_Partition.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/settings/ParametresTrv_Configuration.h"
#include "tables/structure/TableTrv_Calendrier.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_ContraintesClasse.h"
#include "tables/administrative-import/TableTrv_DivisionGEP.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/structure/TableTrv_Partition.h"
#include "tables/communication/TableTrv_Publication.h"
#include "tables/structure/TableTrv_RelationGroupeComposante.h"
#include "tables/people/TableTrv_RelationPersonnelRessource.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/school-life/TableTrv_AbsenceRessource.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_ModificationRessource.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/structure/TableTrv_RelationPartiesDeClasse.h"
#include "tables/timetable/TableTrv_SaisiePrecision.h"
#include "tables/timetable/TableTrv_Violation.h"

namespace ServicesPartiesDeClasseTest {

using DoublesServicesEssai::Tableau;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Partiel;
using V = std::vector<std::string>;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

constexpr TColor cViolet = 0x800080;
constexpr TColor cBleuPale = 0xFFFF80;
constexpr TColor cSansCouleur = 0x123456;

// ---- the doubles' actions: what the called service would do to the rows

using DoublesServicesEssai::Effets;
using DoublesServicesEssai::TEffet;

// The rows of the array at AIndice deleted.
TEffet SuppressionTableau(TXiClientServeur_* ATable, int32_t AIndice = 1) {
  return [=](void* const* A) {
    for (const uint32_t numero : Tableau(A, AIndice)) ASSERT_TRUE(ATable->Supprimer(numero));
  };
}

// The row of the first argument deleted.
TEffet Suppression(TXiClientServeur_* ATable) {
  return [=](void* const* A) { ASSERT_TRUE(ATable->Supprimer(ArgumentService<uint32_t>(A, 0))); };
}

// Every write of a partition refused for the one partition named.
class TRefusCouleur final : public THookXi {
 public:
  TRefusCouleur(TXiPartition* APartitions, uint32_t APartition) : THookXi(APartitions), FPartition(APartition) {}
  bool AvantModification(uint32_t ANumero, const void*, const void*) override { return ANumero != FPartition; }
  THookXi* DebutTransaction() override { return nullptr; }
  void RollbackTransaction(THookXi*) override {}
  void CommitTransaction(THookXi*) override {}

 private:
  uint32_t FPartition;
};

class PartiesDeClasse : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    B.CreerLignesRequisesClasse();
    CreerService<TServicePartieDeClasse>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServicePartition>(B.Liste(), &B.Base(), B.NetBase());
    Parties = ServicesInvocables::Service<IServicePartieDeClasse>(B.Liste());
    Partitions = ServicesInvocables::Service<IServicePartition>(B.Liste());
    SimulerAppeles();
  }
  void TearDown() override {
    Parties.reset();
    Partitions.reset();
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  std::string Etat() const { return B.EtatComplet(); }
  V Journal() const { return D.Journal(); }

  void SimulerAppeles() {
    TBaseXiTrv& b = Base();
    const auto simuler = [&](const TDescriptionService& ADescription, std::vector<std::pair<Chaine, TEffet>> AEffets) {
      D.Simuler(ADescription, Effets(ADescription, std::move(AEffets)));
    };
    simuler(DescriptionServiceRelationPartiesDeClasse,
            {{u"SupprimerTableau", SuppressionTableau(b.XiRelationPartiesDeClasse())}});
    simuler(DescriptionServiceRelationGroupeComposante,
            {{u"SupprimerTableau", SuppressionTableau(b.XiRelationGroupeComposante())},
             {u"Supprimer", Suppression(b.XiRelationGroupeComposante())},
             {u"Creer", [&b](void* const* A) {
                TypeRelationGroupeComposante composante{};
                composante.NumeroGroupe = ArgumentService<uint32_t>(A, 0);
                composante.NumeroComposante = ArgumentService<uint32_t>(A, 1);
                composante.GenreComposante = ArgumentService<TypeGenreRessource>(A, 2);
                ArgumentService<uint32_t>(A, 3) = LigneBrute(*b.XiRelationGroupeComposante(), composante);
              }}});
    simuler(DescriptionServiceRelationRessourceEleve,
            {{u"SupprimerTableau", SuppressionTableau(b.XiRelationRessourceEleve())}});
    simuler(DescriptionServiceViolation, {{u"Supprimer", Suppression(b.XiViolation())}});
    simuler(DescriptionServiceModificationRessource,
            {{u"SupprimerTableau", SuppressionTableau(b.XiModificationRessource())}});
    simuler(DescriptionServicePublication, {{u"SupprimerTableau", SuppressionTableau(b.XiPublication())}});
    simuler(DescriptionServiceAbsenceRessource, {{u"SupprimerTableau", SuppressionTableau(b.XiAbsenceRessource())}});
    simuler(DescriptionServiceRelationPersonnelRessource,
            {{u"SupprimerTableau", SuppressionTableau(b.XiRelationPersonnelRessource())}});
    simuler(DescriptionServiceSaisiePrecision, {{u"ModifierPartitionTableau", [&b](void* const* A) {
                                                  for (const uint32_t n : Tableau(A, 1)) {
                                                    TypeSaisiePrecision p = Lire(*b.XiSaisiePrecision(), n);
                                                    p.NumeroPartitionImposee = ArgumentService<uint32_t>(A, 2);
                                                    ASSERT_TRUE(b.XiSaisiePrecision()->Modifier(n, p));
                                                  }
                                                }}});
    simuler(DescriptionServiceRelationCoursServiceGEP, {});
    simuler(DescriptionServiceRessourceCoursDirect,
            {{u"ModifierSurModele", [&b](void* const* A) {
                TypeRelationCoursRessource lien = ArgumentService<TypeRelationCoursRessource>(A, 1);
                ASSERT_TRUE(b.XiRelationCoursRessource()->Modifier(ArgumentService<uint32_t>(A, 0), lien));
              }}});
  }

  // The partition service replaced by a double, which records what the
  // parts service asks of it.
  void SimulerPartitions() {
    Partitions.reset();
    D.Simuler(DescriptionServicePartition);
  }

  // ---- rows
  uint32_t Classe(const char16_t* ANom) {
    TypeClasse classe{};
    classe.Nom = ANom;
    return LigneBrute(*Base().XiClasse(), classe);
  }
  uint32_t Partition(uint32_t AClasse, const char16_t* ANom, bool AGaev = false) {
    TypePartition partition{};
    partition.Nom = ANom;
    partition.NumeroClasse = AClasse;
    partition.CouleurParties = cSansCouleur;
    partition.Gaev = AGaev;
    return LigneBrute(*Base().XiPartition(), partition);
  }
  uint32_t Partie(uint32_t AClasse, uint32_t APartition, const char16_t* ANom) {
    TypePartieDeClasse partie{};
    partie.Nom = ANom;
    partie.NumeroClasse = AClasse;
    partie.NumeroPartition = APartition;
    return LigneBrute(*Base().XiPartieDeClasse(), partie);
  }
  uint32_t Lien(uint32_t APartie1, uint32_t APartie2, bool AObligatoire) {
    TypeRelationPartiesDeClasse lien{};
    lien.NumeroPartie1 = APartie1;
    lien.NumeroPartie2 = APartie2;
    lien.Obligatoire = AObligatoire;
    return LigneBrute(*Base().XiRelationPartiesDeClasse(), lien);
  }
  uint32_t Groupe(const char16_t* ANom) {
    TypeGroupe groupe{};
    groupe.NomQEL = ANom;
    return LigneBrute(*Base().XiGroupe(), groupe);
  }
  uint32_t Composante(uint32_t AGroupe, TypeGenreRessource AGenre, uint32_t ANumero) {
    TypeRelationGroupeComposante composante{};
    composante.NumeroGroupe = AGroupe;
    composante.GenreComposante = AGenre;
    composante.NumeroComposante = ANumero;
    return LigneBrute(*Base().XiRelationGroupeComposante(), composante);
  }
  uint32_t Matiere(const char16_t* ALibelle) {
    TypeMatiere matiere{};
    matiere.Libelle = ALibelle;
    return LigneBrute(*Base().XiMatiere(), matiere);
  }

  TColor Couleur(uint32_t APartition) { return Lire(*Base().XiPartition(), APartition).CouleurParties; }
  uint32_t Creer(const char16_t* ANom, uint32_t AClasse, uint32_t APartition, bool ARelations) {
    uint32_t numero = 0;
    Parties->Creer(ANom, AClasse, APartition, ARelations, numero);
    return numero;
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServicePartieDeClasse> Parties;
  IPtr<IServicePartition> Partitions;
};

// ---- registration

// Both are announced to the clients of kinds 2 and 8, each proxy serving the
// service object itself.
TEST_F(PartiesDeClasse, LesDeuxServicesSontAnnoncesAvecLeMasque10) {
  const std::pair<TGUID, IInterface*> services[] = {{IServicePartieDeClasse::IID, Parties.get()},
                                                    {IServicePartition::IID, Partitions.get()}};
  for (const auto& [guid, objet] : services) {
    const IPtr<IProxyServiceInvocable> proxy = InterfaceComme<IProxyServiceInvocable>(B.Liste()->Proxy(guid));
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->GetTypesClient(), 10);
    IPtr<IInterface> implementation;
    proxy->GetImplementation(implementation);
    EXPECT_EQ(implementation.get(), objet);
  }
}

// ---- creation

TEST_F(PartiesDeClasse, CreerSansRelationsNeLieRienEtLaPremierePartieColoreLaClasse) {
  const uint32_t classe = Classe(u"4A");
  const uint32_t demi = Partition(classe, u"Demi-groupes");
  const uint32_t options = Partition(classe, u"Options");
  Partie(classe, options, u"Latin");

  const uint32_t g1 = Creer(u"G1", classe, demi, false);

  const TypePartieDeClasse partie = Lire(*Base().XiPartieDeClasse(), g1);
  EXPECT_EQ(partie.Nom, u"G1");
  EXPECT_EQ(partie.NumeroClasse, classe);
  EXPECT_EQ(partie.NumeroPartition, demi);
  EXPECT_TRUE(Journal().empty());
  EXPECT_EQ(Base().XiRelationPartiesDeClasse()->NbArticles(), 0u);
  // The class's partitions with parts, in ascending order, are coloured.
  EXPECT_EQ(Couleur(demi), cViolet);
  EXPECT_EQ(Couleur(options), cBleuPale);

  // A second part of the partition leaves the colours alone.
  Partitions->ModifierCouleurParties(demi, cSansCouleur);
  Creer(u"G2", classe, demi, false);
  EXPECT_EQ(Couleur(demi), cSansCouleur);
}

TEST_F(PartiesDeClasse, CreerSurModeleColoreSansLier) {
  const uint32_t classe = Classe(u"4A");
  const uint32_t demi = Partition(classe, u"Demi-groupes");
  const uint32_t gaev = Partition(classe, u"Niveaux", true);
  Partie(classe, gaev, u"N1");
  TypePartieDeClasse modele{};
  Base().XiPartieDeClasse()->InitialiserArticle(modele);
  modele.Nom = u"G1";
  modele.NumeroClasse = classe;
  modele.NumeroPartition = demi;
  uint32_t numero = 0;
  Parties->CreerSurModele(modele, numero);
  EXPECT_EQ(Lire(*Base().XiPartieDeClasse(), numero).Nom, u"G1");
  EXPECT_EQ(Couleur(demi), cViolet);
  EXPECT_TRUE(Journal().empty());
}

TEST_F(PartiesDeClasse, UneNouvellePartieEstLieeAuxPartiesDesAutresPartitions) {
  const uint32_t classe = Classe(u"4A");
  const uint32_t autreClasse = Classe(u"4B");
  const uint32_t demi = Partition(classe, u"Demi-groupes");
  const uint32_t options = Partition(classe, u"Options");
  const uint32_t niveaux = Partition(classe, u"Niveaux", true);
  const uint32_t g1 = Partie(classe, demi, u"G1");
  const uint32_t latin = Partie(classe, options, u"Latin");
  const uint32_t grec = Partie(classe, options, u"Grec");
  const uint32_t n1 = Partie(classe, niveaux, u"N1");
  Partie(autreClasse, Partition(autreClasse, u"Demi-groupes"), u"G1");

  // Beside an ordinary partition: the variable-size groups parts
  // mandatorily, first, the others optionally; never a sister.
  const uint32_t g2 = Creer(u"G2", classe, demi, true);
  EXPECT_EQ(Journal(), (V{"IServiceRelationPartiesDeClasse.LierLaPartieAuxParties(" + N(g2) + ",[" + N(n1) + "],1,1)",
                          "IServiceRelationPartiesDeClasse.LierLaPartieAuxParties(" + N(g2) + ",[" + N(latin) + "," +
                              N(grec) + "],0,1)"}));

  // In a variable-size groups partition: every other part mandatorily.
  const uint32_t n2 = Creer(u"N2", classe, niveaux, true);
  EXPECT_EQ(Journal().back(), "IServiceRelationPartiesDeClasse.LierLaPartieAuxParties(" + N(n2) + ",[" + N(g1) + "," +
                                  N(latin) + "," + N(grec) + "," + N(g2) + "],1,1)");
  EXPECT_EQ(Journal().size(), 3u);
}

TEST_F(PartiesDeClasse, CreerParGenerationAutoVerifieLaValeurAvantToutChangement) {
  const uint32_t classe = Classe(u"4A");
  const uint32_t options = Partition(classe, u"Options");
  const uint32_t demi = Partition(classe, u"Demi-groupes");
  const uint32_t latin = Partie(classe, options, u"Latin");
  const uint32_t maths = Matiere(u"Maths");
  struct Cas {
    TypeGenreGenerationAutomatiquePartie Genre;
    uint32_t Valeur;
    bool Acceptee;
  };
  const Cas cas[] = {
      {GAPAucun, 0, true},          {GAPAucun, 1, false},          {GAPAutre, 0, true},
      {GAPAutre, 2, false},         {GAPMatiere, maths, true},     {GAPMatiere, 0, false},
      {GAPMatiere, 999, false},     {GAPDedoublement, 1, true},    {GAPDedoublement, 2, true},
      {GAPDedoublement, 0, false},  {GAPDedoublement, 3, false},   {GAPFillesGarcons, 2, true},
      {GAPFillesGarcons, 3, false}, {GAPUnTiersDeuxTiers, 0, false}, {GAPUnTiersDeuxTiers, 1, false},
      {GAPUnTiersDeuxTiers, 2, false},
  };
  int rang = 0;
  for (const Cas& c : cas) {
    const std::string nom = "P" + std::to_string(++rang);
    const std::string contexte = nom + " genre " + std::to_string(c.Genre) + " valeur " + std::to_string(c.Valeur);
    const std::string avant = Etat();
    const size_t appels = Journal().size();
    uint32_t numero = 0;
    const auto creer = [&] {
      Parties->CreerParGenerationAuto(DepuisUtf8(nom), classe, demi, c.Genre, c.Valeur, numero);
    };
    if (!c.Acceptee) {
      EXPECT_THROW(creer(), EArgumentInvalide) << contexte;
      EXPECT_EQ(MessageDe(creer), u"valeur génération invalide") << contexte;
      EXPECT_EQ(Etat(), avant) << contexte;
      EXPECT_EQ(Journal().size(), appels) << contexte;
      continue;
    }
    creer();
    const TypePartieDeClasse partie = Lire(*Base().XiPartieDeClasse(), numero);
    EXPECT_EQ(partie.GenerationAutomatique, c.Genre) << contexte;
    EXPECT_EQ(partie.ValeurGeneration, c.Valeur) << contexte;
    // Always tied, here to the one part of the other partition.
    EXPECT_EQ(Journal().back(),
              "IServiceRelationPartiesDeClasse.LierLaPartieAuxParties(" + N(numero) + ",[" + N(latin) + "],0,1)")
        << contexte;
  }
}

// ---- changes

TEST_F(PartiesDeClasse, ModifierGenerationAutomatiqueSaufMatiere) {
  const uint32_t classe = Classe(u"4A");
  const uint32_t partie = Partie(classe, Partition(classe, u"Demi-groupes"), u"G1");
  const uint32_t maths = Matiere(u"Maths");
  struct Cas {
    TypeGenreGenerationAutomatiquePartie Genre;
    uint32_t Valeur;
    TypeGenreGenerationAutomatiquePartie GenreApres;
    uint32_t ValeurApres;
  };
  const Cas cas[] = {
      {GAPDedoublement, 2, GAPDedoublement, 2},
      // The subject rule is ModifierGenerationAutomatiqueMatiere's alone.
      {GAPMatiere, maths, GAPDedoublement, 2},
      // No check of the value here.
      {GAPAutre, 7, GAPAutre, 7},
  };
  for (const Cas& c : cas) {
    Parties->ModifierGenerationAutomatique(partie, c.Genre, c.Valeur);
    const TypePartieDeClasse lue = Lire(*Base().XiPartieDeClasse(), partie);
    EXPECT_EQ(lue.GenerationAutomatique, c.GenreApres) << c.Genre;
    EXPECT_EQ(lue.ValeurGeneration, c.ValeurApres) << c.Genre;
  }

  Parties->ModifierGenerationAutomatiqueMatiere(partie, maths);
  EXPECT_EQ(Lire(*Base().XiPartieDeClasse(), partie).GenerationAutomatique, GAPMatiere);
  EXPECT_EQ(Lire(*Base().XiPartieDeClasse(), partie).ValeurGeneration, maths);
  const std::string avant = Etat();
  EXPECT_THROW(Parties->ModifierGenerationAutomatiqueMatiere(partie, 0), EExceptionArticleInexistant);
  EXPECT_THROW(Parties->ModifierGenerationAutomatiqueMatiere(partie, 999), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(PartiesDeClasse, ModifierDivisionGEPPrendNomEtEffectif) {
  const uint32_t classe = Classe(u"4A");
  const uint32_t demi = Partition(classe, u"Demi-groupes");
  TypeDivisionGEP d{};
  d.Nom = u"4A g1";
  d.Effectif = 14;
  const uint32_t division = LigneBrute(*Base().XiDivisionGEP(), d);
  struct Cas {
    uint32_t EffectifAvant;
    uint32_t Division;
    uint32_t EffectifApres;
    const char16_t* Nom;
  };
  const Cas cas[] = {
      {0, division, 14, u"4A g1"},
      {9, division, 9, u"4A g1"},
      {9, 0, 9, u""},
  };
  int rang = 0;
  for (const Cas& c : cas) {
    const uint32_t partie = Partie(classe, demi, DepuisUtf8("G" + std::to_string(++rang)).c_str());
    LignesEssai::Changer(*Base().XiPartieDeClasse(), partie, [&](TypePartieDeClasse& P) {
      P.Effectif = c.EffectifAvant;
      P.NomDivisionGEP = u"ancien";
    });
    Parties->ModifierDivisionGEP(partie, c.Division);
    const TypePartieDeClasse lue = Lire(*Base().XiPartieDeClasse(), partie);
    EXPECT_EQ(lue.NumeroDivisionGEP, c.Division) << rang;
    EXPECT_EQ(lue.Effectif, c.EffectifApres) << rang;
    EXPECT_EQ(lue.NomDivisionGEP, c.Nom) << rang;
  }
  const uint32_t partie = Partie(classe, demi, u"G9");
  EXPECT_THROW(Parties->ModifierDivisionGEP(partie, 999), EExceptionArticleInexistant);
}

TEST_F(PartiesDeClasse, ModificateursGardesEtTableauSansComptage) {
  const uint32_t classe = Classe(u"4A");
  const uint32_t demi = Partition(classe, u"Demi-groupes");
  const uint32_t g1 = Partie(classe, demi, u"G1");
  const uint32_t g2 = Partie(classe, demi, u"G2");
  const uint32_t vide = Partie(Base().XiClasse()->GetNumeroClasseVide(), 0, u"");
  Base().XiPartieDeClasse()->SetNumeroPartieDeClasseVide(vide);

  Parties->ModifierNom(g1, u"Groupe 1");
  Parties->ModifierHorsEnseignement(g1, true);
  Parties->ModifierNomDivisionGEP(g1, u"4A g1");
  const TypePartieDeClasse lue = Lire(*Base().XiPartieDeClasse(), g1);
  EXPECT_EQ(lue.Nom, u"Groupe 1");
  EXPECT_TRUE(lue.HorsEnseignement);
  EXPECT_EQ(lue.NomDivisionGEP, u"4A g1");
  EXPECT_EQ(MessageDe([&] { Parties->ModifierNom(vide, u"x"); }),
            u"Le traitement n'est pas autorisé sur un article par défaut");

  const IPtr<IResultat> resultat =
      Parties->ModifierEffectifTableau(TDynArray<uint32_t>{g1, vide, g2}, 12, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 0);
  EXPECT_EQ(ResultatsServicesEssai::Numeros(Partiel(resultat)->NumerosEnErreur()), std::vector<uint32_t>{vide});
  EXPECT_EQ(Lire(*Base().XiPartieDeClasse(), g1).Effectif, 12u);
  EXPECT_EQ(Lire(*Base().XiPartieDeClasse(), g2).Effectif, 12u);
}

// ---- colours

TEST_F(PartiesDeClasse, CouleursAlterneesDesPartitionsAvecParties) {
  const uint32_t classe = Classe(u"4A");
  const uint32_t p1 = Partition(classe, u"C");
  const uint32_t sansParties = Partition(classe, u"B");
  const uint32_t p2 = Partition(classe, u"A");
  const uint32_t p3 = Partition(classe, u"D");
  for (const uint32_t p : {p1, p2, p3}) Partie(classe, p, u"G1");
  const uint32_t autre = Classe(u"4B");
  const uint32_t p4 = Partition(autre, u"A");
  Partie(autre, p4, u"G1");

  Partitions->MettreAJourCouleurDeClasse(classe);
  EXPECT_EQ(Couleur(p1), cViolet);
  EXPECT_EQ(Couleur(p2), cBleuPale);
  EXPECT_EQ(Couleur(p3), cViolet);
  EXPECT_EQ(Couleur(sansParties), cSansCouleur);
  EXPECT_EQ(Couleur(p4), cSansCouleur);
  EXPECT_EQ(CouleursEGA[5], cViolet);
  EXPECT_EQ(CouleursEGA[11], cBleuPale);

  // A partition that refuses its colour does not take its turn.
  for (const uint32_t p : {p1, p2, p3}) Partitions->ModifierCouleurParties(p, cSansCouleur);
  Base().XiPartition()->AjouterHook(new TRefusCouleur(Base().XiPartition(), p2));
  Partitions->MettreAJourCouleurDeClasse(classe);
  EXPECT_EQ(Couleur(p1), cViolet);
  EXPECT_EQ(Couleur(p2), cSansCouleur);
  EXPECT_EQ(Couleur(p3), cBleuPale);

  EXPECT_THROW(Partitions->MettreAJourCouleurDeClasse(0), EExceptionArticleInexistant);
}

TEST_F(PartiesDeClasse, RenommerUnePartitionAvecPartiesRecoloreLaClasse) {
  const uint32_t classe = Classe(u"4A");
  const uint32_t vide = Partition(classe, u"Vide");
  const uint32_t pleine = Partition(classe, u"Pleine");
  Partie(classe, pleine, u"G1");
  Partitions->ModifierNom(vide, u"Encore vide");
  EXPECT_EQ(Couleur(pleine), cSansCouleur);
  Partitions->ModifierNom(pleine, u"Demi-groupes");
  EXPECT_EQ(Lire(*Base().XiPartition(), pleine).Nom, u"Demi-groupes");
  EXPECT_EQ(Couleur(pleine), cViolet);
}

// A partition of a class that exists is made from the table's defaults;
// one named for no class (0 or a number of no row) is refused as a missing
// class before anything is made.
TEST_F(PartiesDeClasse, CreerUnePartitionDemandeUneClasseExistante) {
  const uint32_t classe = Classe(u"4A");
  uint32_t cree = 0;
  Partitions->Creer(u"Demi-groupes", classe, GAPDedoublement, true, cree);
  ASSERT_NE(cree, 0u);
  const TypePartition faite = Lire(*Base().XiPartition(), cree);
  EXPECT_EQ(faite.Nom, u"Demi-groupes");
  EXPECT_EQ(faite.NumeroClasse, classe);
  EXPECT_EQ(faite.GenerationAutomatique, GAPDedoublement);
  EXPECT_TRUE(faite.Gaev);

  const std::string avant = Etat();
  for (const uint32_t absente : {0u, classe + 100}) {
    uint32_t refusee = 0;
    EXPECT_EQ(MessageDe([&] { Partitions->Creer(u"Options", absente, GAPAucun, false, refusee); }),
              u"Article inexistant")
        << absente;
  }
  EXPECT_EQ(Etat(), avant);
}

// ---- deletion

struct PartieAvecLignes {
  uint32_t Classe, Partition, Partie, Soeur, Autre;
  uint32_t Composante, Appartenance, Lien1, Lien2, Violation, Modification, Publication, Absence, Personnel;
};

class SuppressionPartie : public PartiesDeClasse {
 protected:
  // A part named by a row of every table the deletion clears; a sister and
  // a part of another partition besides.
  PartieAvecLignes Lignes(bool ASoeur) {
    PartieAvecLignes l{};
    l.Classe = Classe(u"4A");
    l.Partition = Partition(l.Classe, u"Demi-groupes");
    l.Partie = Partie(l.Classe, l.Partition, u"G1");
    if (ASoeur) l.Soeur = Partie(l.Classe, l.Partition, u"G2");
    l.Autre = Partie(l.Classe, Partition(l.Classe, u"Options"), u"Latin");
    const TypeGenreRessource genre = TypeGenreRessource::PartieDivision;
    l.Composante = Composante(Groupe(u"Latinistes"), genre, l.Partie);
    TypeRelationRessourceEleve appartenance{};
    appartenance.GenreRessource = genre;
    appartenance.NumeroRessource = l.Partie;
    l.Appartenance = LigneBrute(*Base().XiRelationRessourceEleve(), appartenance);
    l.Lien1 = Lien(l.Partie, l.Autre, false);
    l.Lien2 = Lien(l.Autre, l.Partie, false);
    TypeViolation violation{};
    violation.FIdentite.FGenreRessource = genre;
    violation.FIdentite.FNumeroRessource = l.Partie;
    l.Violation = LigneBrute(*Base().XiViolation(), violation);
    TypeModificationRessource modification{};
    modification.GenreRessourceEx = PartieEx;
    modification.NumeroRessource = l.Partie;
    l.Modification = LigneBrute(*Base().XiModificationRessource(), modification);
    TypePublication publication{};
    publication.GenreRessourceEx = PartieEx;
    publication.NumeroRessource = l.Partie;
    l.Publication = LigneBrute(*Base().XiPublication(), publication);
    TypeAbsenceRessource absence{};
    absence.GenreRessource = genre;
    absence.NumeroRessource = l.Partie;
    l.Absence = LigneBrute(*Base().XiAbsenceRessource(), absence);
    TypeRelationPersonnelRessource personnel{};
    personnel.GenreRessource = genre;
    personnel.NumeroRessource = l.Partie;
    l.Personnel = LigneBrute(*Base().XiRelationPersonnelRessource(), personnel);
    return l;
  }
  static V Cascade(const PartieAvecLignes& l, const std::string& AGestionParEleve) {
    return {"IServiceRelationGroupeComposante.SupprimerTableau([" + N(l.Composante) + "],0)",
            "IServiceRelationRessourceEleve.SupprimerTableau([" + N(l.Appartenance) + "]," + AGestionParEleve + ",1,1,0)",
            "IServiceRelationPartiesDeClasse.SupprimerTableau([" + N(l.Lien1) + "," + N(l.Lien2) + "],0)",
            "IServiceViolation.Supprimer(" + N(l.Violation) + ")",
            "IServiceModificationRessource.SupprimerTableau([" + N(l.Modification) + "],0)",
            "IServicePublication.SupprimerTableau([" + N(l.Publication) + "],0)",
            "IServiceAbsenceRessource.SupprimerTableau([" + N(l.Absence) + "],0)",
            "IServiceRelationPersonnelRessource.SupprimerTableau([" + N(l.Personnel) + "],0)"};
  }
};

TEST_F(SuppressionPartie, CascadeDansSonOrdrePuisLaPartitionDeLaDernierePartie) {
  const PartieAvecLignes l = Lignes(false);
  SimulerPartitions();
  Base().ParametresConfiguration()->SetGestionParEleves(true);

  Parties->Supprimer(l.Partie, false);

  V attendu = Cascade(l, "0");
  // The partition's own deletion takes the base's per-pupil setting.
  attendu.push_back("IServicePartition.MettreAJourCouleurDeClasse(" + N(l.Classe) + ")");
  attendu.push_back("IServicePartition.Supprimer(" + N(l.Partition) + ",1)");
  EXPECT_EQ(Journal(), attendu);
  EXPECT_FALSE(Base().XiPartieDeClasse()->ArticleExiste(l.Partie));
  EXPECT_TRUE(Base().XiPartieDeClasse()->ArticleExiste(l.Autre));
}

TEST_F(SuppressionPartie, UnEchecAChaqueEtapeDefaitTout) {
  const PartieAvecLignes l = Lignes(false);
  SimulerPartitions();
  const std::string avant = Etat();
  // Eight steps of the cascade, then the two calls for the partition.
  for (int32_t etape = 1; etape <= 10; ++etape) {
    SCOPED_TRACE(etape);
    D.EchouerAuAppel(D.NombreAppels() + etape, [] { throw Exception(u"refusé"); });
    EXPECT_EQ(MessageDe([&] { Parties->Supprimer(l.Partie, true); }), u"refusé");
    EXPECT_EQ(Etat(), avant);
  }
  D.EchouerAuAppel(0, {});
  Parties->Supprimer(l.Partie, true);
  EXPECT_FALSE(Base().XiPartieDeClasse()->ArticleExiste(l.Partie));
}

TEST_F(SuppressionPartie, LaDernierePartieEmporteSaPartition) {
  const PartieAvecLignes l = Lignes(true);
  TypeSaisiePrecision precision{};
  precision.NumeroPartitionImposee = l.Partition;
  const uint32_t saisie = LigneBrute(*Base().XiSaisiePrecision(), precision);

  Parties->Supprimer(l.Soeur, false);
  EXPECT_TRUE(Base().XiPartition()->ArticleExiste(l.Partition));
  Parties->Supprimer(l.Partie, false);
  EXPECT_FALSE(Base().XiPartition()->ArticleExiste(l.Partition));
  EXPECT_EQ(Journal().back(), "IServiceSaisiePrecision.ModifierPartitionTableau([" + N(saisie) + "],0,0)");
  EXPECT_EQ(Lire(*Base().XiSaisiePrecision(), saisie).NumeroPartitionImposee, 0u);
}

// Old bases hold parts outside any partition: there is no partition to
// recolour or delete (partition 0 would be refused, undoing the deletion).
TEST_F(SuppressionPartie, UnePartieHorsPartitionSeSupprime) {
  const uint32_t classe = Classe(u"4A");
  const uint32_t seule = Partie(classe, 0, u"Ancienne");
  Parties->Supprimer(seule, true);
  EXPECT_FALSE(Base().XiPartieDeClasse()->ArticleExiste(seule));
  EXPECT_TRUE(Journal().empty());
}

TEST_F(SuppressionPartie, LaSuppressionDUnePartitionEmporteSesParties) {
  const PartieAvecLignes l = Lignes(true);
  TypeSaisiePrecision precision{};
  precision.NumeroPartitionImposee = l.Partition;
  const uint32_t saisie = LigneBrute(*Base().XiSaisiePrecision(), precision);

  Partitions->Supprimer(l.Partition, true);

  EXPECT_FALSE(Base().XiPartition()->ArticleExiste(l.Partition));
  EXPECT_FALSE(Base().XiPartieDeClasse()->ArticleExiste(l.Partie));
  EXPECT_FALSE(Base().XiPartieDeClasse()->ArticleExiste(l.Soeur));
  EXPECT_TRUE(Base().XiPartieDeClasse()->ArticleExiste(l.Autre));
  V attendu = Cascade(l, "1");
  // The last part deleted the partition, freeing its precision entry; the
  // partition's own step then finds none.
  attendu.push_back("IServiceSaisiePrecision.ModifierPartitionTableau([" + N(saisie) + "],0,0)");
  EXPECT_EQ(Journal(), attendu);
  EXPECT_THROW(Partitions->Supprimer(0, true), EExceptionArticleInexistant);
}

TEST_F(SuppressionPartie, TableauxSansComptage) {
  const uint32_t classe = Classe(u"4A");
  const uint32_t p1 = Partition(classe, u"A");
  const uint32_t p2 = Partition(classe, u"B");
  const IPtr<IResultat> resultat =
      Partitions->SupprimerTableau(TDynArray<uint32_t>{p1, p2}, false, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 0);
  EXPECT_EQ(Base().XiPartition()->NbArticles(), 0u);

  const uint32_t p3 = Partition(classe, u"C");
  const uint32_t g1 = Partie(classe, p3, u"G1");
  const uint32_t g2 = Partie(classe, p3, u"G2");
  const IPtr<IResultat> parties =
      Parties->SupprimerTableau(TDynArray<uint32_t>{g1, g2}, false, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Partiel(parties));
  EXPECT_EQ(Partiel(parties)->NombreReussites(), 0);
  EXPECT_FALSE(Base().XiPartition()->ArticleExiste(p3));
}

// ---- variable-size groups

class GroupesAEffectifVariable : public PartiesDeClasse {
 protected:
  // Class 4A: partitions A (parts A1, A2, linked) and D (part D1); class 4B:
  // partition B (part B1). A group holds A1 and B1, so switching A draws B
  // in.
  void SetUp() override {
    PartiesDeClasse::SetUp();
    Classe4A = Classe(u"4A");
    Classe4B = Classe(u"4B");
    A = Partition(Classe4A, u"A");
    DPartition = Partition(Classe4A, u"D");
    BPartition = Partition(Classe4B, u"B");
    A1 = Partie(Classe4A, A, u"A1");
    A2 = Partie(Classe4A, A, u"A2");
    D1 = Partie(Classe4A, DPartition, u"D1");
    B1 = Partie(Classe4B, BPartition, u"B1");
    LienA1A2 = Lien(A1, A2, false);
    LienA2A1 = Lien(A2, A1, false);
    const uint32_t groupe = Groupe(u"Mixte");
    Composante(groupe, TypeGenreRessource::PartieDivision, A1);
    Composante(groupe, TypeGenreRessource::PartieDivision, B1);
  }
  bool Gaev(uint32_t APartition) { return Lire(*Base().XiPartition(), APartition).Gaev; }

  uint32_t Classe4A = 0, Classe4B = 0, A = 0, DPartition = 0, BPartition = 0;
  uint32_t A1 = 0, A2 = 0, D1 = 0, B1 = 0, LienA1A2 = 0, LienA2A1 = 0;
};

TEST_F(GroupesAEffectifVariable, AffecterSansForcerEstRefuseQuandLeChangementSEtend) {
  const std::string avant = Etat();
  const Chaine message = MessageDe([&] { Partitions->AffecterGAEVTableau(TDynArray<uint32_t>{A}, false); });
  EXPECT_EQ(message, u"Modification impossible");
  EXPECT_EQ(Etat(), avant);
  EXPECT_TRUE(Journal().empty());
}

TEST_F(GroupesAEffectifVariable, AffecterEnForcantBasculeLesDeuxPartitions) {
  Partitions->AffecterGAEVTableau(TDynArray<uint32_t>{A}, true);
  EXPECT_TRUE(Gaev(A));
  EXPECT_TRUE(Gaev(BPartition));
  EXPECT_FALSE(Gaev(DPartition));
  // Per partition in ascending order, per part: the ties to the class's
  // other partitions, then the links within its own partition deleted.
  EXPECT_EQ(Journal(),
            (V{"IServiceRelationPartiesDeClasse.LierLaPartieAuxParties(" + N(A1) + ",[" + N(D1) + "],1,1)",
               "IServiceRelationPartiesDeClasse.SupprimerTableau([" + N(LienA1A2) + "," + N(LienA2A1) + "],0)",
               "IServiceRelationPartiesDeClasse.LierLaPartieAuxParties(" + N(A2) + ",[" + N(D1) + "],1,1)"}));
  EXPECT_EQ(Base().XiRelationPartiesDeClasse()->NbArticles(), 0u);
}

TEST_F(GroupesAEffectifVariable, AffecterUnePartitionGenereeEstImpossibleMemeEnForcant) {
  LignesEssai::Changer(*Base().XiPartieDeClasse(), D1, [](TypePartieDeClasse& P) {
    P.GenerationAutomatique = GAPDedoublement;
    P.ValeurGeneration = 1;
  });
  const std::string avant = Etat();
  EXPECT_EQ(MessageDe([&] { Partitions->AffecterGAEVTableau(TDynArray<uint32_t>{DPartition}, true); }),
            u"Modification impossible");
  EXPECT_EQ(Etat(), avant);
}

TEST_F(GroupesAEffectifVariable, EnleverRendLesLiensFacultatifs) {
  // B is drawn in through the group: both are asked for, so nothing needs
  // forcing.
  Partitions->AffecterGAEVTableau(TDynArray<uint32_t>{A}, true);
  const uint32_t lienA1D1 = Lien(A1, D1, true);
  const uint32_t lienD1A1 = Lien(D1, A1, true);
  const uint32_t lienA2D1 = Lien(A2, D1, true);
  const size_t appels = Journal().size();

  Partitions->EnleverGAEVTableau(TDynArray<uint32_t>{A, BPartition}, false);

  EXPECT_FALSE(Gaev(A));
  EXPECT_FALSE(Gaev(BPartition));
  const V tout = Journal();
  const V journal(tout.begin() + static_cast<std::ptrdiff_t>(appels), tout.end());
  EXPECT_EQ(journal,
            (V{"IServiceRelationPartiesDeClasse.ModifierObligatoireTableau([" + N(lienA1D1) + "," + N(lienD1A1) +
                   "],0,0)",
               "IServiceRelationPartiesDeClasse.ModifierObligatoireTableau([" + N(lienA2D1) + "],0,0)"}));
}

// ---- a part turned into a class

TEST_F(PartiesDeClasse, TransformerEnClasseJournalDOr) {
  const uint32_t classe = Classe(u"4A");
  const uint32_t demi = Partition(classe, u"Demi-groupes");
  const uint32_t partie = Partie(classe, demi, u"4A G1");
  LignesEssai::Changer(*Base().XiPartieDeClasse(), partie, [](TypePartieDeClasse& P) {
    P.Effectif = 13;
    P.NomDivisionGEP = u"4A g1";
  });
  const uint32_t groupe = Groupe(u"Latinistes");
  const uint32_t composante = Composante(groupe, TypeGenreRessource::PartieDivision, partie);
  TypeCalendrier second{};
  second.Rang = 2;
  LigneBrute(*Base().XiCalendrier(), second);
  TypeCalendrier premier{};
  premier.Rang = 1;
  const uint32_t calendrier = LigneBrute(*Base().XiCalendrier(), premier);
  TypeAlternance alternance{};
  TypeRelationCoursRessource lien{};
  lien.NumeroCours = LigneBrute(*Base().XiCours(), TypeCours{});
  lien.NumeroAlternance = LigneBrute(*Base().XiAlternance(), alternance);
  lien.NumeroMatiere = Matiere(u"Latin");
  lien.GenreRessource = TypeGenreRessource::PartieDivision;
  lien.NumeroRessource = partie;
  lien.DomaineRelation = DomaineComplet;
  const uint32_t numeroLien = LigneBrute(*Base().XiRelationCoursRessource(), lien);
  SimulerPartitions();
  const uint32_t classesAvant = Base().XiClasse()->NbArticles();

  uint32_t nouvelle = 0;
  Parties->TransformerEnClasse(partie, nouvelle);

  ASSERT_NE(nouvelle, 0u);
  EXPECT_EQ(Base().XiClasse()->NbArticles(), classesAvant + 1);
  const TypeClasse creee = Lire(*Base().XiClasse(), nouvelle);
  EXPECT_EQ(creee.Nom, u"4A G1");
  EXPECT_EQ(creee.Effectif, 13u);
  EXPECT_EQ(creee.NomDivisionGEP, u"4A g1");
  EXPECT_TRUE(creee.EstExtrait);
  EXPECT_EQ(creee.NumeroCalendrier, calendrier);
  EXPECT_TRUE(Base().XiContraintesClasse()->ArticleExiste(creee.NumeroContraintes));
  EXPECT_FALSE(Base().XiPartieDeClasse()->ArticleExiste(partie));

  TypeRelationCoursRessource reecrit = lien;
  reecrit.Ident = Lire(*Base().XiRelationCoursRessource(), numeroLien).Ident;
  reecrit.GenreRessource = TypeGenreRessource::Classe;
  reecrit.NumeroRessource = nouvelle;
  EXPECT_EQ(Lire(*Base().XiRelationCoursRessource(), numeroLien).NumeroRessource, nouvelle);
  EXPECT_EQ(Base().XiRelationGroupeComposante()->GetRelationsDeComposante(nouvelle, TypeGenreRessource::Classe).Count(),
            1);
  EXPECT_EQ(Journal(),
            (V{"IServiceRelationCoursServiceGEP.SupprimerCorrespondancesRessourcesLieesA(3," + N(partie) + ",0,0)",
               "IServiceRelationGroupeComposante.Supprimer(" + N(composante) + ")",
               "IServiceRelationGroupeComposante.Creer(" + N(groupe) + "," + N(nouvelle) + ",2)",
               "IServiceRessourceCoursDirect.ModifierSurModele(" + N(numeroLien) + "," +
                   TDoublesServices::Valeur(&reecrit, &TypeInfo_TypeRelationCoursRessource) + ")",
               "IServicePartition.MettreAJourCouleurDeClasse(" + N(classe) + ")",
               "IServicePartition.Supprimer(" + N(demi) + ",0)"}));
}

TEST_F(PartiesDeClasse, TransformerEnClasseRefuseAvantToutChangement) {
  const uint32_t vide = Partie(Base().XiClasse()->GetNumeroClasseVide(), 0, u"");
  Base().XiPartieDeClasse()->SetNumeroPartieDeClasseVide(vide);
  const std::string avant = Etat();
  uint32_t nouvelle = 0;
  EXPECT_THROW(Parties->TransformerEnClasse(0, nouvelle), EExceptionArticleInexistant);
  EXPECT_EQ(MessageDe([&] { Parties->TransformerEnClasse(vide, nouvelle); }),
            u"Le traitement n'est pas autorisé sur un article par défaut");
  EXPECT_EQ(Etat(), avant);
  EXPECT_TRUE(Journal().empty());
}

}  // namespace ServicesPartiesDeClasseTest
