// The relation services of the next-year forecast and of the curriculum
// offer on a small school base, each real, with recording doubles of the
// services they hand the mirrored fields to (the forecast services, the
// subject-MEF relations, the forecast structures, the option-establishment
// rows) doing to the rows what those services promise, then the same
// cascades against the registry's own services. The forecast tree's
// father flags and fathers, the subject-MEF pairs' mothers, the structure
// that goes with its last link, the speciality option that takes its host
// establishments first, the checks of the plain modifiers, the arrays
// without success count, and the rollback of every change whose callee
// fails.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_RelationMatiereMEF.h"
#include "services/interfaces/ServiceTrv_RelationOptionEtablissement.h"
#include "services/interfaces/ServiceTrv_ServicePrevisionnel.h"
#include "services/interfaces/ServiceTrv_StructurePRV.h"
#include "services/forecast/ImplServiceTrv_RelationRelationsMatiereMEF.h"
#include "services/forecast/ImplServiceTrv_RelationServicePrevisionnelMatiereMEF.h"
#include "services/forecast/ImplServiceTrv_RelationServicesPrevisionnels.h"
#include "services/forecast/ImplServiceTrv_RelationSpecialiteEtablissement.h"
#include "services/forecast/ImplServiceTrv_RelationSpecialiteOption.h"
#include "services/forecast/ImplServiceTrv_RelationStructureMatiereMEF.h"
#include "services/forecast/ImplServiceTrv_RelationStructureServiceClassePrev.h"
#include "services/framework/ServicesLocauxExistants.h"
#include "services/tests/CalendriersEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/forecast/TableTrv_Option.h"
#include "tables/forecast/TableTrv_RelationMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationDisciplineStructurePRV.h"
#include "tables/forecast/TableTrv_RelationOptionEtablissement.h"
#include "tables/forecast/TableTrv_RelationRelationsMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationServicesPrevisionnels.h"
#include "tables/forecast/TableTrv_RelationSpecialiteEtablissement.h"
#include "tables/forecast/TableTrv_RelationSpecialiteOption.h"
#include "tables/forecast/TableTrv_RelationStructureMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationStructureServiceClassePrev.h"
#include "tables/forecast/TableTrv_ServicePrevisionnel.h"
#include "tables/forecast/TableTrv_Specialite.h"
#include "tables/forecast/TableTrv_StructureClassePrev.h"
#include "tables/forecast/TableTrv_StructurePRV.h"

namespace ServicesRelationsPrevisionnelTest {

using CalendriersEssai::N;
using DoublesServicesEssai::Tableau;
using LignesEssai::Changer;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;
using V = std::vector<std::string>;
using VN = std::vector<uint32_t>;

const std::string cPere = "IServiceServicePrevisionnel.ModifierPere(";
const std::string cMere = "IServiceRelationMatiereMEF.ModifierRelationMere(";

class RelationsPrevisionnel : public ::testing::Test, public TCalendriersEssai {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    for (const TDescriptionService* description :
         {&DescriptionServiceServicePrevisionnel, &DescriptionServiceRelationMatiereMEF,
          &DescriptionServiceStructurePRV, &DescriptionServiceRelationOptionEtablissement})
      Simuler(*description);
    Agir("IServiceServicePrevisionnel.ModifierPere", [this](void* const* A) {
      Changer(Services(), ArgumentService<uint32_t>(A, 0), [&](TypeServicePrevisionnel& S) {
        S.EstPere = ArgumentService<bool>(A, 1);
        S.NumeroServicePere = ArgumentService<uint32_t>(A, 2);
      });
    });
    Agir("IServiceRelationMatiereMEF.ModifierRelationMere", [this](void* const* A) {
      Changer(*Base().XiRelationMatiereMEF(), ArgumentService<uint32_t>(A, 0),
              [&](TypeRelationMatiereMEF& R) { R.NumeroRelationMere = ArgumentService<uint32_t>(A, 1); });
    });
    // The structure's cascade takes its links, then the structure goes.
    Agir("IServiceStructurePRV.Supprimer", [this](void* const* A) {
      const uint32_t structure = ArgumentService<uint32_t>(A, 0);
      const TypeListeCardinal liens = LiensStructure().NumerosRelationsDeStructure(structure);
      for (int32_t i = 0; i < liens.Count(); ++i) LiensStructure().Supprimer(liens.Element(i));
      Base().XiStructurePRV()->Supprimer(structure);
    });
    Agir("IServiceRelationOptionEtablissement.SupprimerTableau", [this](void* const* A) {
      for (const uint32_t ligne : Tableau(A, 1)) Base().XiRelationOptionEtablissement()->Supprimer(ligne);
    });
    CreerService<TServiceRelationServicesPrevisionnels>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationServicePrevisionnelMatiereMEF>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationRelationsMatiereMEF>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationStructureMatiereMEF>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationStructureServiceClassePrev>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationSpecialiteEtablissement>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationSpecialiteOption>(B.Liste(), &B.Base(), B.NetBase());
    Arbre = ServicesInvocables::Service<IServiceRelationServicesPrevisionnels>(B.Liste());
    ServicesMEF = ServicesInvocables::Service<IServiceRelationServicePrevisionnelMatiereMEF>(B.Liste());
    Paires = ServicesInvocables::Service<IServiceRelationRelationsMatiereMEF>(B.Liste());
    Structures = ServicesInvocables::Service<IServiceRelationStructureMatiereMEF>(B.Liste());
    StructuresClasses = ServicesInvocables::Service<IServiceRelationStructureServiceClassePrev>(B.Liste());
    Accueils = ServicesInvocables::Service<IServiceRelationSpecialiteEtablissement>(B.Liste());
    Options = ServicesInvocables::Service<IServiceRelationSpecialiteOption>(B.Liste());
  }
  void TearDown() override {
    Arbre.reset();
    ServicesMEF.reset();
    Paires.reset();
    Structures.reset();
    StructuresClasses.reset();
    Accueils.reset();
    Options.reset();
  }

  TXiServicePrevisionnel& Services() const { return *Base().XiServicePrevisionnel(); }
  TXiRelationServicesPrevisionnels& LiensArbre() const { return *Base().XiRelationServicesPrevisionnels(); }
  TXiRelationStructureMatiereMEF& LiensStructure() const { return *Base().XiRelationStructureMatiereMEF(); }
  std::string Etat() const {
    return TBaseServicesEssai::Etat(
        {&Services(), &LiensArbre(), Base().XiRelationMatiereMEF(), Base().XiRelationRelationsMatiereMEF(),
         Base().XiStructurePRV(), &LiensStructure(), Base().XiRelationSpecialiteOption(),
         Base().XiRelationOptionEtablissement()});
  }

  uint32_t Service(bool AEstPere = false, uint32_t APere = 0) const {
    TypeServicePrevisionnel service{};
    service.EstPere = AEstPere;
    service.NumeroServicePere = APere;
    return LigneBrute(Services(), service);
  }
  // A service that names itself as its father, as every root does once in
  // the tree.
  uint32_t Racine() const {
    const uint32_t racine = Service(true);
    Changer(Services(), racine, [&](TypeServicePrevisionnel& S) { S.NumeroServicePere = racine; });
    return racine;
  }
  uint32_t RelationMEF() const {
    const uint32_t relation = LigneBrute(*Base().XiRelationMatiereMEF(), TypeRelationMatiereMEF{});
    Changer(*Base().XiRelationMatiereMEF(), relation,
            [&](TypeRelationMatiereMEF& R) { R.NumeroRelationMere = relation; });
    return relation;
  }
  // Each one of its own duration: the table's key refuses two alike.
  uint32_t Structure() {
    TypeStructurePRV structure{};
    structure.DureeMEF = TypeDuree::DepuisReel(++FDistinctes);
    return LigneBrute(*Base().XiStructurePRV(), structure);
  }
  uint32_t LienStructure(uint32_t AStructure, uint32_t ARelation) const {
    return LigneBrute(LiensStructure(), TypeRelationStructureMatiereMEF{0, AStructure, ARelation});
  }
  uint32_t Specialite() const { return LigneBrute(*Base().XiSpecialite(), TypeSpecialite{}); }
  uint32_t Option() {
    TypeOption option{};
    option.Option1 = IntToStr(++FDistinctes);
    return LigneBrute(*Base().XiOption(), option);
  }
  uint32_t Etablissement() const { return LigneBrute(*Base().XiEtablissement(), TypeEtablissement{}); }

  bool EstPere(uint32_t AService) const { return Lire(Services(), AService).EstPere; }
  uint32_t PereDe(uint32_t AService) const { return Lire(Services(), AService).NumeroServicePere; }
  uint32_t MereDe(uint32_t ARelation) const {
    return Lire(*Base().XiRelationMatiereMEF(), ARelation).NumeroRelationMere;
  }

  // The doubles' calls from the rank ADebut of the journal on.
  V AppelsDepuis(size_t ADebut) const {
    return V(D.Journal().begin() + static_cast<std::ptrdiff_t>(ADebut), D.Journal().end());
  }

  // The next call of the doubles fails: the call raises "refusé" and every
  // row is as it was.
  void VerifierAnnulation(const std::function<void()>& AAppel, int32_t ARang = 1) {
    const std::string avant = Etat();
    D.EchouerAuAppel(D.NombreAppels() + ARang, [] { throw Exception(u"refusé"); });
    EXPECT_EQ(MessageDe(AAppel), u"refusé");
    D.EchouerAuAppel(0, {});
    EXPECT_EQ(Etat(), avant);
  }

  IPtr<IServiceRelationServicesPrevisionnels> Arbre;
  IPtr<IServiceRelationServicePrevisionnelMatiereMEF> ServicesMEF;
  IPtr<IServiceRelationRelationsMatiereMEF> Paires;
  IPtr<IServiceRelationStructureMatiereMEF> Structures;
  IPtr<IServiceRelationStructureServiceClassePrev> StructuresClasses;
  IPtr<IServiceRelationSpecialiteEtablissement> Accueils;
  IPtr<IServiceRelationSpecialiteOption> Options;

 private:
  int32_t FDistinctes = 0;
};

// ---- The forecast services' tree

TEST_F(RelationsPrevisionnel, LierUnServiceLeFaitPereEnGardantSaPlaceEtYAccrocheLeFils) {
  struct TCas {
    const char* Nom;
    bool PereDejaAccroche;  // the father hangs under a grandfather already
    bool FilsEstPere;       // the son is a father himself
    bool SurModele;
  };
  for (const TCas& c : {TCas{"racine", false, false, false}, TCas{"sous un grand-père", true, true, false},
                        TCas{"sur modèle", true, false, true}}) {
    SCOPED_TRACE(c.Nom);
    const uint32_t grandPere = Racine();
    const uint32_t pere = c.PereDejaAccroche ? Service(false, grandPere) : Service();
    const uint32_t fils = Service(c.FilsEstPere);
    const size_t debut = D.Journal().size();
    uint32_t lien = 0;
    if (c.SurModele) {
      TypeRelationServicesPrevisionnels modele{0, pere, fils};
      Arbre->CreerSurModele(modele, lien);
    } else {
      Arbre->Creer(pere, fils, lien);
    }
    const uint32_t attendu = c.PereDejaAccroche ? grandPere : pere;
    EXPECT_EQ(AppelsDepuis(debut),
              (V{cPere + N(pere) + ",1," + N(attendu) + ")",
                 cPere + N(fils) + "," + (c.FilsEstPere ? "1" : "0") + "," + N(pere) + ")"}));
    const TypeRelationServicesPrevisionnels ligne = Lire(LiensArbre(), lien);
    EXPECT_EQ(ligne.NumeroServicePere, pere);
    EXPECT_EQ(ligne.NumeroServiceFils, fils);
    EXPECT_TRUE(EstPere(pere));
    EXPECT_EQ(PereDe(pere), attendu);
    EXPECT_EQ(EstPere(fils), c.FilsEstPere);
    EXPECT_EQ(PereDe(fils), pere);
  }
}

TEST_F(RelationsPrevisionnel, UnLienQuiNePeutSeFaireNeChangeRien) {
  const uint32_t pere = Service();
  const uint32_t fils = Service();
  uint32_t lien = 0;
  // Either call of the forecast services failing undoes the link and the
  // father's change.
  VerifierAnnulation([&] { Arbre->Creer(pere, fils, lien); }, 1);
  VerifierAnnulation([&] { Arbre->Creer(pere, fils, lien); }, 2);
  const std::string avant = Etat();
  const size_t appels = D.Journal().size();
  EXPECT_THROW(Arbre->Creer(999, fils, lien), Exception);
  EXPECT_THROW(Arbre->Creer(pere, 999, lien), Exception);
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(D.Journal().size(), appels);
}

TEST_F(RelationsPrevisionnel, DelierUnFilsEnFaitSaPropreRacine) {
  const uint32_t pere = Racine();
  const uint32_t fils = Service();
  uint32_t lien = 0;
  Arbre->Creer(pere, fils, lien);
  const size_t debut = D.Journal().size();

  VerifierAnnulation([&] { Arbre->Supprimer(lien); });
  Arbre->Supprimer(lien);
  EXPECT_EQ(AppelsDepuis(debut + 1),
            (V{cPere + N(fils) + ",1," + N(fils) + ")"}));
  EXPECT_FALSE(LiensArbre().ArticleExiste(lien));
  EXPECT_TRUE(EstPere(fils));
  EXPECT_EQ(PereDe(fils), fils);
  EXPECT_TRUE(EstPere(pere));

  const size_t apres = D.Journal().size();
  EXPECT_THROW(Arbre->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(Arbre->Supprimer(lien), EExceptionArticleInexistant);
  EXPECT_EQ(D.Journal().size(), apres);
}

TEST_F(RelationsPrevisionnel, LeTableauDesLiensNeCompteRien) {
  const uint32_t pere = Racine();
  const uint32_t a = Service();
  const uint32_t b = Service();
  uint32_t lienA = 0;
  uint32_t lienB = 0;
  Arbre->Creer(pere, a, lienA);
  Arbre->Creer(pere, b, lienB);
  const IPtr<IResultatOperationTableau> partiel = Partiel(Arbre->SupprimerTableau({lienA, 999, lienB}, OOT_ContinuerSiErreur));
  ASSERT_NE(partiel, nullptr);
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (VN{999}));
  EXPECT_EQ(LiensArbre().NbArticles(), 0u);
  EXPECT_EQ(PereDe(a), a);
  EXPECT_EQ(PereDe(b), b);
}

// ---- Forecast services and subject-MEF relations

TEST_F(RelationsPrevisionnel, LesModificateursDUnLienServiceMEFVerifientLaCible) {
  const uint32_t service = Service();
  const uint32_t autreService = Service();
  const uint32_t relation = RelationMEF();
  const uint32_t autreRelation = RelationMEF();
  uint32_t lien = 0;
  ServicesMEF->Creer(service, relation, lien);
  TXiRelationServicePrevisionnelMatiereMEF& liens = *Base().XiRelationServicePrevisionnelMatiereMEF();
  EXPECT_EQ(Lire(liens, lien).NumeroServicePrev, service);
  EXPECT_EQ(Lire(liens, lien).NumeroRelationMatiereMEF, relation);

  for (const uint32_t absent : {0u, 999u}) {
    EXPECT_THROW(ServicesMEF->ModifierServicePrev(lien, absent), EExceptionArticleInexistant) << absent;
    EXPECT_THROW(ServicesMEF->ModifierRelationMatiereMEF(lien, absent), EExceptionArticleInexistant) << absent;
  }
  EXPECT_THROW(ServicesMEF->ModifierServicePrev(999, autreService), EExceptionArticleInexistant);
  ServicesMEF->ModifierServicePrev(lien, autreService);
  ServicesMEF->ModifierRelationMatiereMEF(lien, autreRelation);
  EXPECT_EQ(Lire(liens, lien).NumeroServicePrev, autreService);
  EXPECT_EQ(Lire(liens, lien).NumeroRelationMatiereMEF, autreRelation);

  const IPtr<IResultatOperationTableau> partiel = Partiel(ServicesMEF->SupprimerTableau({lien, 0}, OOT_ContinuerSiErreur));
  ASSERT_NE(partiel, nullptr);
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (VN{0}));
  EXPECT_FALSE(liens.ArticleExiste(lien));
  EXPECT_TRUE(D.Journal().empty());
}

// ---- Subject-MEF pairs

TEST_F(RelationsPrevisionnel, UnePaireDonneLaMereALaFilleEtSaSuppressionLaLuiReprend) {
  const uint32_t mere = RelationMEF();
  const uint32_t fille = RelationMEF();
  uint32_t paire = 0;
  VerifierAnnulation([&] { Paires->Creer(mere, fille, paire); }, 2);
  const size_t debut = D.Journal().size();
  Paires->Creer(mere, fille, paire);
  EXPECT_EQ(AppelsDepuis(debut),
            (V{cMere + N(mere) + "," + N(mere) + ")", cMere + N(fille) + "," + N(mere) + ")"}));
  EXPECT_EQ(MereDe(fille), mere);
  EXPECT_EQ(MereDe(mere), mere);

  VerifierAnnulation([&] { Paires->Supprimer(paire); });
  Paires->Supprimer(paire);
  EXPECT_EQ(D.Journal().back(), cMere + N(fille) + "," + N(fille) + ")");
  EXPECT_FALSE(Base().XiRelationRelationsMatiereMEF()->ArticleExiste(paire));
  EXPECT_EQ(MereDe(fille), fille);
  EXPECT_EQ(MereDe(mere), mere);
  EXPECT_THROW(Paires->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(Paires->Supprimer(paire), EExceptionArticleInexistant);
}

// ---- Forecast structures

TEST_F(RelationsPrevisionnel, DetacherLeDernierLienDUneStructureSupprimeLaStructure) {
  const uint32_t structure = Structure();
  const uint32_t a = LienStructure(structure, RelationMEF());
  const uint32_t b = LienStructure(structure, RelationMEF());

  // One of two links: the link alone goes.
  Structures->DetacherStructure(a);
  EXPECT_TRUE(D.Journal().empty());
  EXPECT_FALSE(LiensStructure().ArticleExiste(a));
  EXPECT_TRUE(Base().XiStructurePRV()->ArticleExiste(structure));

  // The last one: the structure's service deletes the structure, and its
  // link with it.
  Structures->DetacherStructure(b);
  EXPECT_EQ(D.Journal(), (V{"IServiceStructurePRV.Supprimer(" + N(structure) + ")"}));
  EXPECT_FALSE(LiensStructure().ArticleExiste(b));
  EXPECT_FALSE(Base().XiStructurePRV()->ArticleExiste(structure));

  EXPECT_THROW(Structures->DetacherStructure(b), EExceptionArticleInexistant);
  EXPECT_THROW(Structures->DetacherStructure(0), EExceptionArticleInexistant);
}

TEST_F(RelationsPrevisionnel, LeTableauDesDetachementsVideLaStructureSansCompter) {
  const uint32_t structure = Structure();
  const uint32_t seule = Structure();
  const uint32_t a = LienStructure(structure, RelationMEF());
  const uint32_t b = LienStructure(structure, RelationMEF());
  const uint32_t c = LienStructure(seule, RelationMEF());
  const IPtr<IResultat> resultat = Structures->DetacherStructuresTableau({a, 999, b, c}, OOT_ContinuerSiErreur);
  const IPtr<IResultatOperationTableau> partiel = Partiel(resultat);
  ASSERT_NE(partiel, nullptr);
  EXPECT_EQ(resultat->GetMessage(), u"Erreur(s) lors de la modification d'un tableau d'articles");
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (VN{999}));
  EXPECT_EQ(D.Journal(), (V{"IServiceStructurePRV.Supprimer(" + N(structure) + ")",
                            "IServiceStructurePRV.Supprimer(" + N(seule) + ")"}));
  EXPECT_EQ(LiensStructure().NbArticles(), 0u);
  EXPECT_EQ(Base().XiStructurePRV()->NbArticles(), 0u);
}

TEST_F(RelationsPrevisionnel, LesModificateursDUnLienDeStructureVerifientLaCible) {
  const uint32_t structure = Structure();
  const uint32_t autre = Structure();
  const uint32_t relation = RelationMEF();
  const uint32_t autreRelation = RelationMEF();
  uint32_t lien = 0;
  Structures->Creer(structure, relation, lien);
  EXPECT_EQ(Lire(LiensStructure(), lien).NumeroStructure, structure);
  EXPECT_EQ(Lire(LiensStructure(), lien).NumeroRelationMatiereMEF, relation);
  for (const uint32_t absent : {0u, 999u}) {
    EXPECT_THROW(Structures->ModifierStructure(lien, absent), EExceptionArticleInexistant) << absent;
    EXPECT_THROW(Structures->ModifierRelationMatiereMEF(lien, absent), EExceptionArticleInexistant) << absent;
  }
  Structures->ModifierStructure(lien, autre);
  Structures->ModifierRelationMatiereMEF(lien, autreRelation);
  EXPECT_EQ(Lire(LiensStructure(), lien).NumeroStructure, autre);
  EXPECT_EQ(Lire(LiensStructure(), lien).NumeroRelationMatiereMEF, autreRelation);
  EXPECT_EQ(Structures->SupprimerTableau({lien}, OOT_ContinuerSiErreur).get(), nullptr);
  EXPECT_FALSE(LiensStructure().ArticleExiste(lien));
  EXPECT_TRUE(Base().XiStructurePRV()->ArticleExiste(autre));
}

TEST_F(RelationsPrevisionnel, LesServicesDesStructuresDeClasses) {
  const uint32_t structure = LigneBrute(*Base().XiStructureClassePrev(), TypeStructureClassePrev{});
  const uint32_t service = Service();
  TXiRelationStructureServiceClassePrev& liens = *Base().XiRelationStructureServiceClassePrev();
  uint32_t lien = 0;
  StructuresClasses->Creer(structure, service, lien);
  EXPECT_EQ(Lire(liens, lien).NumeroStructure, structure);
  EXPECT_EQ(Lire(liens, lien).NumeroService, service);
  TypeRelationStructureServiceClassePrev modele{0, structure, Service()};
  uint32_t autre = 0;
  StructuresClasses->CreerSurModele(modele, autre);
  EXPECT_EQ(liens.NumeroRelation(structure, modele.NumeroService), autre);
  EXPECT_THROW(StructuresClasses->Creer(structure, 999, lien), Exception);
  StructuresClasses->Supprimer(lien);
  EXPECT_FALSE(liens.ArticleExiste(lien));
  EXPECT_THROW(StructuresClasses->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_EQ(Partiel(StructuresClasses->SupprimerTableau({autre, lien}, OOT_ContinuerSiErreur))->NombreReussites(), 0);
  EXPECT_EQ(liens.NbArticles(), 0u);
}

// ---- Specialities

TEST_F(RelationsPrevisionnel, LesCreationsDUneSpecialiteVerifientSesDeuxCotes) {
  const uint32_t specialite = Specialite();
  const uint32_t option = Option();
  const uint32_t etablissement = Etablissement();
  uint32_t numero = 0;
  const std::string avant = Etat() + TBaseServicesEssai::Etat({Base().XiRelationSpecialiteEtablissement()});
  for (const uint32_t absent : {0u, 999u}) {
    EXPECT_THROW(Options->Creer(absent, specialite, numero), EExceptionArticleInexistant) << absent;
    EXPECT_THROW(Options->Creer(option, absent, numero), EExceptionArticleInexistant) << absent;
    EXPECT_THROW(Accueils->Creer(absent, etablissement, numero), EExceptionArticleInexistant) << absent;
    EXPECT_THROW(Accueils->Creer(specialite, absent, numero), EExceptionArticleInexistant) << absent;
  }
  EXPECT_EQ(Etat() + TBaseServicesEssai::Etat({Base().XiRelationSpecialiteEtablissement()}), avant);

  Options->Creer(option, specialite, numero);
  EXPECT_EQ(Lire(*Base().XiRelationSpecialiteOption(), numero).NumeroOption, option);
  EXPECT_EQ(Lire(*Base().XiRelationSpecialiteOption(), numero).NumeroSpecialite, specialite);
  Accueils->Creer(specialite, etablissement, numero);
  TXiRelationSpecialiteEtablissement& accueils = *Base().XiRelationSpecialiteEtablissement();
  EXPECT_EQ(Lire(accueils, numero).NumeroSpecialite, specialite);
  EXPECT_EQ(Lire(accueils, numero).NumeroEtablissement, etablissement);
  Accueils->Supprimer(numero);
  EXPECT_FALSE(accueils.ArticleExiste(numero));
  EXPECT_THROW(Accueils->Supprimer(numero), EExceptionArticleInexistant);
  EXPECT_TRUE(D.Journal().empty());
}

TEST_F(RelationsPrevisionnel, LOptionDUneSpecialiteEmporteDAbordSesEtablissements) {
  const uint32_t option = Option();
  const uint32_t specialite = Specialite();
  uint32_t relation = 0;
  uint32_t sansEtablissement = 0;
  Options->Creer(option, specialite, relation);
  Options->Creer(Option(), specialite, sansEtablissement);
  TXiRelationOptionEtablissement& lignes = *Base().XiRelationOptionEtablissement();
  const uint32_t l1 = LigneBrute(lignes, TypeRelationOptionEtablissement{0, relation, Etablissement()});
  const uint32_t l2 = LigneBrute(lignes, TypeRelationOptionEtablissement{0, relation, Etablissement()});
  TCardinalDynArray attendues;
  lignes.NumerosRelationsDeRelationSpecialiteOption(relation, attendues);

  VerifierAnnulation([&] { Options->Supprimer(relation); });
  const size_t debut = D.Journal().size();
  Options->Supprimer(relation);
  EXPECT_EQ(AppelsDepuis(debut),
            (V{"IServiceRelationOptionEtablissement.SupprimerTableau(" +
               DoublesServicesEssai::Liste(Numeros(attendues)) + "," + N(static_cast<uint32_t>(OOT_AnnulerSiErreur)) + ")"}));
  EXPECT_EQ(Numeros(attendues).size(), 2u);
  EXPECT_FALSE(lignes.ArticleExiste(l1));
  EXPECT_FALSE(lignes.ArticleExiste(l2));
  EXPECT_FALSE(Base().XiRelationSpecialiteOption()->ArticleExiste(relation));

  // Without rows of its own, nothing is asked of their service.
  Options->Supprimer(sansEtablissement);
  EXPECT_EQ(D.Journal().size(), debut + 1);
  EXPECT_FALSE(Base().XiRelationSpecialiteOption()->ArticleExiste(sansEtablissement));
  EXPECT_THROW(Options->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(Options->Supprimer(relation), EExceptionArticleInexistant);
}

// ---- The same cascades against the registry's own services

// The tree's links mark the fathers and sons through the forecast
// services themselves, and the last link of a forecast structure takes the
// structure with its discipline rows: the rows at both ends agree.
TEST_F(RelationsPrevisionnel, AvecLesServicesDuRegistreLArbreEtLesStructuresRestentCoherents) {
  ServicesLocauxExistants::Creer(B.Liste(), &B.Base(), B.NetBase());
  Arbre = ServicesInvocables::Service<IServiceRelationServicesPrevisionnels>(B.Liste());
  Structures = ServicesInvocables::Service<IServiceRelationStructureMatiereMEF>(B.Liste());

  const uint32_t grandPere = Racine();
  const uint32_t pere = Service(false, grandPere);
  const uint32_t fils = Service();
  uint32_t lien = 0;
  Arbre->Creer(pere, fils, lien);
  EXPECT_TRUE(EstPere(pere));
  EXPECT_EQ(PereDe(pere), grandPere);
  EXPECT_FALSE(EstPere(fils));
  EXPECT_EQ(PereDe(fils), pere);
  EXPECT_EQ(Lire(LiensArbre(), lien).NumeroServicePere, pere);
  Arbre->Supprimer(lien);
  EXPECT_FALSE(LiensArbre().ArticleExiste(lien));
  EXPECT_TRUE(EstPere(fils));
  EXPECT_EQ(PereDe(fils), fils);

  const uint32_t structure = Structure();
  const uint32_t a = LienStructure(structure, RelationMEF());
  const uint32_t b = LienStructure(structure, RelationMEF());
  TypeRelationDisciplineStructurePRV discipline{};
  discipline.NumeroStructure = structure;
  discipline.IndiceStructure = 1;
  const uint32_t ligneDiscipline = LigneBrute(*Base().XiRelationDisciplineStructurePRV(), discipline);
  Structures->DetacherStructure(a);
  EXPECT_TRUE(Base().XiStructurePRV()->ArticleExiste(structure));
  EXPECT_TRUE(Base().XiRelationDisciplineStructurePRV()->ArticleExiste(ligneDiscipline));
  Structures->DetacherStructure(b);
  EXPECT_FALSE(Base().XiStructurePRV()->ArticleExiste(structure));
  EXPECT_FALSE(LiensStructure().ArticleExiste(b));
  EXPECT_FALSE(Base().XiRelationDisciplineStructurePRV()->ArticleExiste(ligneDiscipline));
  EXPECT_EQ(D.Journal(), V{});
}

}  // namespace ServicesRelationsPrevisionnelTest
