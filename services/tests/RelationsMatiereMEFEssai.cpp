#include "services/tests/RelationsMatiereMEFEssai.h"

#include <gtest/gtest.h>

#include "base/BaseXiTrv.h"
#include "foundation/ResultatOperationTableau.h"
#include "link/ServicesBase.h"
#include "platform/Texte.h"
#include "queries/Requetes_Previsionnels.h"
#include "services/forecast/ImplServiceTrv_RelationMatiereMEF.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_RelationDisciplineStructurePRV.h"
#include "services/interfaces/ServiceTrv_RelationRelationsMatiereMEF.h"
#include "services/interfaces/ServiceTrv_RelationServicePrevisionnelMatiereMEF.h"
#include "services/interfaces/ServiceTrv_RelationStructureMatiereMEF.h"
#include "services/interfaces/ServiceTrv_ServicePrevisionnel.h"
#include "services/interfaces/ServiceTrv_StructureClassePrev.h"
#include "services/interfaces/ServiceTrv_StructurePRV.h"
#include "services/interfaces/TypesServices.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/structure/TableTrv_MEF.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/forecast/TableTrv_ClassePrev.h"
#include "tables/timetable/TableTrv_Ponderation.h"
#include "tables/forecast/TableTrv_RelationClassePrevMEF.h"
#include "tables/forecast/TableTrv_RelationRelationsMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationStructureMatiereMEF.h"
#include "tables/forecast/TableTrv_StructurePRV.h"

using LignesEssai::Changer;
using LignesEssai::CreerLigne;
using LignesEssai::Lire;

namespace RelationsMatiereMEFEssai {

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

}  // namespace RelationsMatiereMEFEssai

TRelationsMatiereMEFEssai::TRelationsMatiereMEFEssai() {
  DeclarerServicesInterfaces();
  TBaseXiTrv& x = Base();
  Ponderation = CreerLigne<TypePonderation>(*x.XiPonderation(), [](TypePonderation& P) {
    P.Numerateur = 1;
    P.Denominateur = 1;
  });
  x.XiPonderation()->SetNumeroPonderationParDefaut(Ponderation);
  Niveau = CreerLigne<TypeNiveau>(*x.XiNiveau(), [](TypeNiveau& N) { N.Libelle = u"Seconde"; });
  Discipline = CreerLigne<TypeDiscipline>(*x.XiDiscipline(), [](TypeDiscipline& D) { D.Nom = u"L1300"; });
  Matiere = CreerLigne<TypeMatiere>(*x.XiMatiere(), [this](TypeMatiere& M) {
    M.Libelle = u"Mathématiques";
    M.Code = u"MATHS";
    M.NumeroDiscipline = Discipline;
    M.EffectifParGroupe = 12;
  });
  MEF = CreerLigne<TypeMEF>(*x.XiMEF(), [this](TypeMEF& M) {
    M.Code = u"2GT";
    M.NumeroNiveau = Niveau;
    M.EffectifMEF = 25;
  });
  Classe1 = ClasseDeMEF(MEF);
  Classe2 = ClasseDeMEF(MEF);
  for (const uint32_t n : {Ponderation, Niveau, Discipline, Matiere, MEF, Classe1, Classe2}) EXPECT_NE(n, 0u);

  for (const TDescriptionService* description :
       {&DescriptionServiceRelationRelationsMatiereMEF, &DescriptionServiceRelationServicePrevisionnelMatiereMEF,
        &DescriptionServiceRelationStructureMatiereMEF, &DescriptionServiceServicePrevisionnel,
        &DescriptionServiceStructurePRV, &DescriptionServiceStructureClassePrev,
        &DescriptionServiceRelationDisciplineStructurePRV})
    Simuler(*description);
  ImiterServices();
  CreerService<TServiceRelationMatiereMEF>(B.Liste(), &B.Base(), B.NetBase());
  Service = ServicesInvocables::Service<IServiceRelationMatiereMEF>(B.Liste());
}

TRelationsMatiereMEFEssai::~TRelationsMatiereMEFEssai() { Service.reset(); }

TXiRelationMatiereMEF& TRelationsMatiereMEFEssai::Relations() const { return *Base().XiRelationMatiereMEF(); }

TXiRelationServicePrevisionnelMatiereMEF& TRelationsMatiereMEFEssai::Liens() const {
  return *Base().XiRelationServicePrevisionnelMatiereMEF();
}

TXiRelationStructureMatiereMEF& TRelationsMatiereMEFEssai::LiensStructures() const {
  return *Base().XiRelationStructureMatiereMEF();
}

std::vector<std::string> TRelationsMatiereMEFEssai::Journal() const {
  const std::vector<std::string>& journal = D.Journal();
  return {journal.begin() + static_cast<std::ptrdiff_t>(FMarque), journal.end()};
}

void TRelationsMatiereMEFEssai::Marquer() { FMarque = D.Journal().size(); }

// What the callees do to the rows the link service reads back.
void TRelationsMatiereMEFEssai::ImiterServices() {
  TBaseXiTrv& x = Base();
  Agir("IServiceRelationRelationsMatiereMEF.Creer", [&x](void* const* A) {
    ArgumentService<uint32_t>(A, 2) = CreerLigne<TypeRelationRelationsMatiereMEF>(
        *x.XiRelationRelationsMatiereMEF(), [&](TypeRelationRelationsMatiereMEF& P) {
          P.NumeroRelationMere = ArgumentService<uint32_t>(A, 0);
          P.NumeroRelationFille = ArgumentService<uint32_t>(A, 1);
        });
  });
  Agir("IServiceRelationRelationsMatiereMEF.Supprimer",
       [this](void* const* A) { SupprimerPaire(ArgumentService<uint32_t>(A, 0)); });
  Agir("IServiceRelationRelationsMatiereMEF.SupprimerTableau", [this](void* const* A) {
    for (const uint32_t paire : OuvertService<uint32_t>(A, 1)) SupprimerPaire(paire);
  });

  Agir("IServiceRelationServicePrevisionnelMatiereMEF.Creer", [this](void* const* A) {
    ArgumentService<uint32_t>(A, 2) = LienService(ArgumentService<uint32_t>(A, 0), ArgumentService<uint32_t>(A, 1));
  });
  Agir("IServiceRelationServicePrevisionnelMatiereMEF.ModifierRelationMatiereMEF", [this](void* const* A) {
    Changer(Liens(), ArgumentService<uint32_t>(A, 0), [&](TypeRelationServicePrevisionnelMatiereMEF& L) {
      L.NumeroRelationMatiereMEF = ArgumentService<uint32_t>(A, 1);
    });
  });
  Agir("IServiceRelationServicePrevisionnelMatiereMEF.Supprimer",
       [this](void* const* A) { ASSERT_TRUE(Liens().Supprimer(ArgumentService<uint32_t>(A, 0))); });

  Agir("IServiceRelationStructureMatiereMEF.Creer", [this](void* const* A) {
    ArgumentService<uint32_t>(A, 2) =
        LienStructure(ArgumentService<uint32_t>(A, 0), ArgumentService<uint32_t>(A, 1));
  });
  Agir("IServiceRelationStructureMatiereMEF.ModifierRelationMatiereMEF", [this](void* const* A) {
    Changer(LiensStructures(), ArgumentService<uint32_t>(A, 0), [&](TypeRelationStructureMatiereMEF& L) {
      L.NumeroRelationMatiereMEF = ArgumentService<uint32_t>(A, 1);
    });
  });
  Agir("IServiceRelationStructureMatiereMEF.ModifierStructure", [this](void* const* A) {
    Changer(LiensStructures(), ArgumentService<uint32_t>(A, 0),
            [&](TypeRelationStructureMatiereMEF& L) { L.NumeroStructure = ArgumentService<uint32_t>(A, 1); });
  });
  Agir("IServiceRelationStructureMatiereMEF.Supprimer",
       [this](void* const* A) { ASSERT_TRUE(LiensStructures().Supprimer(ArgumentService<uint32_t>(A, 0))); });
  // A structure's last link takes the structure with it.
  Agir("IServiceRelationStructureMatiereMEF.DetacherStructuresTableau", [this](void* const* A) {
    for (const uint32_t lien : OuvertService<uint32_t>(A, 1)) {
      const uint32_t structure = Lire(LiensStructures(), lien).NumeroStructure;
      if (LiensStructures().EstStructureAUneRelation(structure))
        SupprimerStructure(structure);
      else
        ASSERT_TRUE(LiensStructures().Supprimer(lien));
    }
  });

  Agir("IServiceServicePrevisionnel.CreerSurModele", [&x](void* const* A) {
    TypeServicePrevisionnel service = ArgumentService<TypeServicePrevisionnel>(A, 0);
    ArgumentService<uint32_t>(A, 1) = x.XiServicePrevisionnel()->Creer(service);
  });
  Agir("IServiceServicePrevisionnel.CreerSelonRelationMatiereMEFPourClassePrev", [this](void* const* A) {
    ArgumentService<uint32_t>(A, 3) = ServiceDeLien(ArgumentService<uint32_t>(A, 0), ArgumentService<uint32_t>(A, 1));
  });
  Agir("IServiceServicePrevisionnel.Supprimer",
       [this](void* const* A) { SupprimerServicePrevisionnel(ArgumentService<uint32_t>(A, 0)); });
  Agir("IServiceServicePrevisionnel.SupprimerTableau", [this](void* const* A) {
    for (const uint32_t service : OuvertService<uint32_t>(A, 1)) SupprimerServicePrevisionnel(service);
  });
  Agir("IServiceServicePrevisionnel.ModifierMatiere", [&x](void* const* A) {
    Changer(*x.XiServicePrevisionnel(), ArgumentService<uint32_t>(A, 0),
            [&](TypeServicePrevisionnel& S) { S.NumeroMatiere = ArgumentService<uint32_t>(A, 1); });
  });

  Agir("IServiceStructurePRV.CreerDeRelationMatiereMEF", [this](void* const* A) {
    ArgumentService<uint32_t>(A, 2) =
        StructureDe(ArgumentService<uint32_t>(A, 0), ArgumentService<TypeGenreDureePrev>(A, 1));
  });
  Agir("IServiceStructurePRV.Supprimer", [this](void* const* A) { SupprimerStructure(ArgumentService<uint32_t>(A, 0)); });
  Agir("IServiceStructurePRV.ModifierDiscipline", [&x](void* const* A) {
    TypeStructurePRV structure = Lire(*x.XiStructurePRV(), ArgumentService<uint32_t>(A, 0));
    structure.NumeroDiscipline = ArgumentService<uint32_t>(A, 1);
    // The unique key refuses a structure that another already is.
    if (!x.XiStructurePRV()->Modifier(ArgumentService<uint32_t>(A, 0), structure))
      throw Exception(u"structure existante");
  });
}

uint32_t TRelationsMatiereMEFEssai::Racine(const std::function<void(TypeRelationMatiereMEF&)>& AModifier) {
  const uint32_t n = CreerLigne<TypeRelationMatiereMEF>(Relations(), [&](TypeRelationMatiereMEF& R) {
    R.NumeroMatiere = Matiere;
    R.NumeroMEF = MEF;
    R.NumeroDiscipline = Discipline;
    R.Effectif = 25;
    R.DureeClasseEtablissement = TypeDuree{0.125};
    if (AModifier) AModifier(R);
  });
  EXPECT_NE(n, 0u);
  Changer(Relations(), n, [&](TypeRelationMatiereMEF& R) {
    if (R.NumeroRelationMere == 0) R.NumeroRelationMere = n;
  });
  return n;
}

uint32_t TRelationsMatiereMEFEssai::Fille(uint32_t ARacine) {
  TypeRelationMatiereMEF fille = Lire(Relations(), ARacine);
  const uint32_t n = Relations().Creer(fille);
  EXPECT_NE(n, 0u);
  EXPECT_NE(CreerLigne<TypeRelationRelationsMatiereMEF>(*Base().XiRelationRelationsMatiereMEF(),
                                                        [&](TypeRelationRelationsMatiereMEF& P) {
                                                          P.NumeroRelationMere = ARacine;
                                                          P.NumeroRelationFille = n;
                                                        }),
            0u);
  return n;
}

void TRelationsMatiereMEFEssai::SupprimerPaire(uint32_t APaire) {
  TXiRelationRelationsMatiereMEF& paires = *Base().XiRelationRelationsMatiereMEF();
  const uint32_t fille = Lire(paires, APaire).NumeroRelationFille;
  Changer(Relations(), fille, [&](TypeRelationMatiereMEF& R) { R.NumeroRelationMere = fille; });
  ASSERT_TRUE(paires.Supprimer(APaire));
}

uint32_t TRelationsMatiereMEFEssai::AutreMEF(bool AAvecNiveau) {
  ++FNumeroCode;
  const uint32_t n = CreerLigne<TypeMEF>(*Base().XiMEF(), [&](TypeMEF& M) {
    M.Code = u"MEF" + DepuisUtf8(std::to_string(FNumeroCode));
    M.NumeroNiveau = AAvecNiveau ? Niveau : 0;
  });
  EXPECT_NE(n, 0u);
  return n;
}

uint32_t TRelationsMatiereMEFEssai::ClasseDeMEF(uint32_t AMEF) {
  ++FNumeroCode;
  const uint32_t classe = CreerLigne<TypeClassePrev>(*Base().XiClassePrev(), [&](TypeClassePrev& C) {
    C.Nom = u"C" + DepuisUtf8(std::to_string(FNumeroCode));
    C.NumeroNiveau = Niveau;
  });
  EXPECT_NE(CreerLigne<TypeRelationClassePrevMEF>(*Base().XiRelationClassePrevMEF(),
                                                  [&](TypeRelationClassePrevMEF& R) {
                                                    R.NumeroClassePrev = classe;
                                                    R.NumeroMEF = AMEF;
                                                    R.Effectif = 20;
                                                  }),
            0u);
  return classe;
}

uint32_t TRelationsMatiereMEFEssai::ServiceDe(uint32_t AClassePrev, uint32_t ARelation,
                                              const std::function<void(TypeServicePrevisionnel&)>& AModifier) {
  const TypeRelationMatiereMEF relation = Lire(Relations(), ARelation);
  TXiServicePrevisionnel& services = *Base().XiServicePrevisionnel();
  const uint32_t n = CreerLigne<TypeServicePrevisionnel>(services, [&](TypeServicePrevisionnel& S) {
    S.NumeroClassePrev = AClassePrev;
    S.NumeroMatiere = relation.NumeroMatiere;
    S.NumeroDiscipline = relation.NumeroDiscipline;
    S.NumeroPonderation = relation.NumeroPonderation;
    S.ModaliteDElection = relation.ModaliteDElection;
    S.DureeClasse = relation.DureeClasseEtablissement;
    S.DureeDedoublee = relation.DureeDedoubleeEtablissement;
    S.DureeReduite = relation.DureeReduiteEtablissement;
    if (AModifier) AModifier(S);
  });
  EXPECT_NE(n, 0u);
  Changer(services, n, [&](TypeServicePrevisionnel& S) { S.NumeroServicePere = n; });
  return n;
}

uint32_t TRelationsMatiereMEFEssai::ServiceDeLien(uint32_t ARelation, uint32_t AClassePrev) {
  const uint32_t service = ServiceDe(AClassePrev, ARelation);
  LienService(service, ARelation);
  return service;
}

uint32_t TRelationsMatiereMEFEssai::LienService(uint32_t AService, uint32_t ARelation) {
  const uint32_t n = CreerLigne<TypeRelationServicePrevisionnelMatiereMEF>(
      Liens(), [&](TypeRelationServicePrevisionnelMatiereMEF& L) {
        L.NumeroServicePrev = AService;
        L.NumeroRelationMatiereMEF = ARelation;
      });
  EXPECT_NE(n, 0u);
  return n;
}

void TRelationsMatiereMEFEssai::SupprimerServicePrevisionnel(uint32_t AService) {
  for (const uint32_t lien : Liens().NumerosRelationsDeService(AService).VersTableau())
    ASSERT_TRUE(Liens().Supprimer(lien));
  ASSERT_TRUE(Base().XiServicePrevisionnel()->Supprimer(AService));
}

uint32_t TRelationsMatiereMEFEssai::StructureDe(uint32_t ARelation, TypeGenreDureePrev AGenre) {
  uint32_t structure = 0;
  if (Base().RequetesPrevisionnels()->StructurePRVDeRelationMatiereMEF(ARelation, AGenre, structure)) return structure;
  TypeRelationMatiereMEF relation = Lire(Relations(), ARelation);
  TypeRelationMatiereMEF mere = relation;
  Relations().TryLireArticle(relation.NumeroRelationMere, mere);
  const TypeMEF mef = Lire(*Base().XiMEF(), relation.NumeroMEF);
  structure = CreerLigne<TypeStructurePRV>(*Base().XiStructurePRV(), [&](TypeStructurePRV& S) {
    S.NumeroNiveau = mef.NumeroNiveau;
    S.NumeroMatiere = mere.NumeroMatiere;
    S.NumeroSousMatiere = relation.NumeroMatiere;
    S.NumeroDiscipline = relation.NumeroDiscipline;
    S.NumeroPonderation = relation.NumeroPonderation;
    S.Modalite = relation.ModaliteDElection;
    S.GenreDuree = AGenre;
    S.DureeMEF = TServiceRelationMatiereMEF::DureeEtablissement(relation, AGenre);
  });
  EXPECT_NE(structure, 0u);
  return structure;
}

uint32_t TRelationsMatiereMEFEssai::LienStructure(uint32_t AStructure, uint32_t ARelation) {
  const uint32_t n = CreerLigne<TypeRelationStructureMatiereMEF>(LiensStructures(),
                                                                 [&](TypeRelationStructureMatiereMEF& L) {
                                                                   L.NumeroStructure = AStructure;
                                                                   L.NumeroRelationMatiereMEF = ARelation;
                                                                 });
  EXPECT_NE(n, 0u);
  return n;
}

void TRelationsMatiereMEFEssai::SupprimerStructure(uint32_t AStructure) {
  for (const uint32_t lien : LiensStructures().NumerosRelationsDeStructure(AStructure).VersTableau())
    ASSERT_TRUE(LiensStructures().Supprimer(lien));
  ASSERT_TRUE(Base().XiStructurePRV()->Supprimer(AStructure));
}

int32_t TRelationsMatiereMEFEssai::NombreSucces(const IPtr<IResultat>& AResultat) {
  const IPtr<IResultatOperationTableau> partiel = Supports<IResultatOperationTableau>(AResultat.get());
  return partiel ? partiel->NombreReussites() : -1;
}
