// The services of the training modules, the course modalities and the
// teachers' modalities on a small school base whose other services are
// recording doubles (doing what the real ones would where a test needs
// it): the headcount and level carried over to the subject links, the
// deletions' cascades in their order and their rollback, and the matching
// of the modalities with those of the administrative import.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ExceptionResultat.h"
#include "link/ProxyServiceInvocable.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Cours.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_MEF.h"
#include "services/interfaces/ServiceTrv_Modalite.h"
#include "services/interfaces/ServiceTrv_ModaliteAffectation.h"
#include "services/interfaces/ServiceTrv_ModaliteGEP.h"
#include "services/interfaces/ServiceTrv_ModaliteService.h"
#include "services/interfaces/ServiceTrv_Professeur.h"
#include "services/interfaces/ServiceTrv_RelationClasseMEF.h"
#include "services/interfaces/ServiceTrv_RelationClassePrevMEF.h"
#include "services/interfaces/ServiceTrv_RelationMatiereMEF.h"
#include "services/interfaces/ServiceTrv_RelationStructureMatiereMEF.h"
#include "services/structure/ImplServiceTrv_MEF.h"
#include "services/structure/ImplServiceTrv_Modalite.h"
#include "services/structure/ImplServiceTrv_ModaliteAffectation.h"
#include "services/structure/ImplServiceTrv_ModaliteService.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_MEF.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_ModaliteAffectation.h"
#include "tables/administrative-import/TableTrv_ModaliteGEP.h"
#include "tables/structure/TableTrv_ModaliteService.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/structure/TableTrv_Modalite.h"
#include "tables/structure/TableTrv_RelationClasseMEF.h"
#include "tables/forecast/TableTrv_RelationClassePrevMEF.h"
#include "tables/forecast/TableTrv_RelationMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationStructureMatiereMEF.h"

namespace ServicesModulesTest {

using DoublesServicesEssai::Tableau;
using DoublesServicesEssai::Liste;
using DoublesServicesEssai::Methode;
using LignesEssai::Changer;
using LignesEssai::CreerLigne;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using V = std::vector<std::string>;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

const Chaine cParDefaut = u"Le traitement n'est pas autorisé sur un article par défaut";

class Modules : public ::testing::Test {
 protected:
  void SetUp() override { DeclarerServicesInterfaces(); }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiMEF& MEFs() const { return *Base().XiMEF(); }
  TXiRelationMatiereMEF& Relations() const { return *Base().XiRelationMatiereMEF(); }

  uint32_t MEF(const Chaine& ACode, uint32_t AEffectif = 0) {
    const uint32_t n = CreerLigne<TypeMEF>(MEFs(), [&](TypeMEF& M) {
      M.Code = ACode;
      M.EffectifMEF = AEffectif;
    });
    EXPECT_NE(n, 0u);
    return n;
  }
  // A subject link of the module, to a subject of its own (AMatiere names
  // it, in the links' order).
  uint32_t Relation(uint32_t AMEF, uint32_t AMatiere, uint32_t AEffectif,
                    const std::function<void(TypeRelationMatiereMEF&)>& ARemplir = {}) {
    const uint32_t matiere = CreerLigne<TypeMatiere>(*Base().XiMatiere(), [&](TypeMatiere& M) {
      M.Libelle = u"Matière " + DepuisUtf8(std::to_string(AMatiere) + "-" + std::to_string(AMEF));
      M.Code = M.Libelle;
    });
    EXPECT_NE(matiere, 0u);
    TypeRelationMatiereMEF relation{};
    relation.NumeroMEF = AMEF;
    relation.NumeroMatiere = matiere;
    relation.Effectif = AEffectif;
    if (ARemplir) ARemplir(relation);
    const uint32_t n = LigneBrute(Relations(), relation);
    EXPECT_NE(n, 0u);
    // A link is its own mother unless told otherwise.
    if (relation.NumeroRelationMere == 0) Changer(Relations(), n, [&](TypeRelationMatiereMEF& R) {
        R.NumeroRelationMere = n;
      });
    return n;
  }
  // The first pupil (teacher) brings the rows one needs; the others are
  // its copies under their own name and logins.
  uint32_t Eleve(const Chaine& ANom) {
    if (FEleve == 0) return FEleve = B.CreerEleve(ANom, 0);
    TypeEleve eleve = Lire(*Base().XiEleve(), FEleve);
    eleve.Nom = ANom;
    eleve.NumeroAuthentifiant = B.CreerAuthentifiant(ANom + u".eleve");
    eleve.NumeroAuthentifiantENT = B.CreerAuthentifiant(ANom + u".ent");
    const uint32_t n = Base().XiEleve()->Creer(eleve);
    EXPECT_NE(n, 0u);
    return n;
  }
  uint32_t Professeur(const Chaine& ANom) {
    if (FProfesseur == 0) return FProfesseur = B.CreerProfesseur(ANom);
    TypeProfesseur professeur = Lire(*Base().XiProfesseur(), FProfesseur);
    professeur.Nom = ANom;
    professeur.NumeroAuthentifiant = B.CreerAuthentifiant(ANom + u".prof");
    professeur.NumeroAuthentifiantENT = B.CreerAuthentifiant(ANom + u".ent");
    professeur.NumeroAuthentifiantTessarin = B.CreerAuthentifiant(ANom + u".carnet");
    const uint32_t n = Base().XiProfesseur()->Creer(professeur);
    EXPECT_NE(n, 0u);
    return n;
  }
  IPtr<IServiceMEF> ServiceMEF() {
    CreerService<TServiceMEF>(B.Liste(), &B.Base(), B.NetBase());
    return ServicesInvocables::Service<IServiceMEF>(B.Liste());
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};

 private:
  uint32_t FEleve = 0;
  uint32_t FProfesseur = 0;
};

// ---- Training modules

TEST_F(Modules, EffectifDuModuleReporteSurLesLiensQuiLAvaient) {
  const uint32_t mef = MEF(u"2NDE", 30);
  const uint32_t autre = MEF(u"1ERE", 30);
  const uint32_t r1 = Relation(mef, 1, 30);
  const uint32_t r2 = Relation(mef, 2, 24);
  const uint32_t r3 = Relation(mef, 3, 30);
  Relation(autre, 4, 30);
  D.Simuler(DescriptionServiceRelationMatiereMEF, [this](int32_t ASlot, void* const* A) {
    if (!Methode(DescriptionServiceRelationMatiereMEF, ASlot, u"ModifierEffectifTableau")) return;
    for (const uint32_t r : Tableau(A, 1))
      Changer(Relations(), r, [&](TypeRelationMatiereMEF& R) { R.Effectif = ArgumentService<uint32_t>(A, 2); });
  });
  const IPtr<IServiceMEF> service = ServiceMEF();
  service->ModifierEffectifMEF(mef, 28);
  EXPECT_EQ(Lire(MEFs(), mef).EffectifMEF, 28u);
  EXPECT_EQ(D.Journal(), (V{"IServiceRelationMatiereMEF.ModifierEffectifTableau(" + Liste({r1, r3}) + ",28,0)"}));
  EXPECT_EQ(Lire(Relations(), r2).Effectif, 24u);

  // A refusal of the links' service undoes the module's change.
  D.EchouerAuAppel(D.NombreAppels() + 1, [] { throw Exception(u"refusé"); });
  EXPECT_EQ(MessageDe([&] { service->ModifierEffectifMEF(mef, 20); }), u"refusé");
  EXPECT_EQ(Lire(MEFs(), mef).EffectifMEF, 28u);
  EXPECT_THROW(service->ModifierEffectifMEF(9999, 20), EExceptionArticleInexistant);
}

TEST_F(Modules, NiveauRefaitLesStructuresDesLiensActifsSansFilles) {
  const uint32_t mef = MEF(u"2NDE");
  const uint32_t niveau = CreerLigne<TypeNiveau>(*Base().XiNiveau(), [](TypeNiveau& N) { N.Libelle = u"Seconde"; });
  ASSERT_NE(niveau, 0u);
  const uint32_t simple = Relation(mef, 1, 0);
  Relation(mef, 2, 0, [](TypeRelationMatiereMEF& R) { R.Desactivee = true; });
  const uint32_t mere = Relation(mef, 3, 0);
  const uint32_t fille = Relation(mef, 4, 0, [&](TypeRelationMatiereMEF& R) { R.NumeroRelationMere = mere; });
  TXiRelationStructureMatiereMEF& structures = *Base().XiRelationStructureMatiereMEF();
  TypeRelationStructureMatiereMEF lien{};
  lien.NumeroRelationMatiereMEF = simple;
  const uint32_t s1 = LigneBrute(structures, lien);
  lien.NumeroRelationMatiereMEF = fille;
  const uint32_t s2 = LigneBrute(structures, lien);
  D.Simuler(DescriptionServiceRelationMatiereMEF);
  D.Simuler(DescriptionServiceRelationStructureMatiereMEF);
  const IPtr<IServiceMEF> service = ServiceMEF();

  EXPECT_THROW(service->ModifierNiveau(mef, 9999), EExceptionArticleInexistant);
  EXPECT_TRUE(D.Journal().empty());
  service->ModifierNiveau(mef, niveau);
  EXPECT_EQ(Lire(MEFs(), mef).NumeroNiveau, niveau);
  EXPECT_EQ(D.Journal(), (V{
                             "IServiceRelationStructureMatiereMEF.DetacherStructuresTableau([" + N(s1) + "],0)",
                             "IServiceRelationMatiereMEF.CreerSiNecessaireStructurePRVPourDureesDuGenre(" +
                                 N(simple) + ",[0,1,2])",
                             "IServiceRelationStructureMatiereMEF.DetacherStructuresTableau([" + N(s2) + "],0)",
                             "IServiceRelationMatiereMEF.CreerSiNecessaireStructurePRVPourDureesDuGenre(" +
                                 N(fille) + ",[0,1,2])",
                         }));
}

TEST_F(Modules, SuppressionLaisseLesElevesSansModule) {
  const uint32_t mef = MEF(u"2NDE");
  const uint32_t garde = MEF(u"1ERE");
  TBaseXiTrv& base = Base();
  const uint32_t actuel = Eleve(u"Actuel");
  const uint32_t ancien = Eleve(u"Ancien");
  const uint32_t autre = Eleve(u"Autre");
  Changer(*base.XiEleve(), actuel, [&](TypeEleve& E) { E.ScolariteActive.NumeroMEF = mef; });
  Changer(*base.XiEleve(), ancien, [&](TypeEleve& E) { E.ScolaritePrecedente.NumeroMEF = mef; });
  Changer(*base.XiEleve(), autre, [&](TypeEleve& E) { E.ScolariteActive.NumeroMEF = garde; });
  TypeRelationClasseMEF classe{};
  classe.NumeroMEF = mef;
  const uint32_t c1 = LigneBrute(*base.XiRelationClasseMEF(), classe);
  const uint32_t r1 = Relation(mef, 1, 0);
  TypeRelationClassePrevMEF prev{};
  prev.NumeroMEF = mef;
  const uint32_t p1 = LigneBrute(*base.XiRelationClassePrevMEF(), prev);
  // Each double does what its service would.
  D.Simuler(DescriptionServiceEleve, [&base](int32_t ASlot, void* const* A) {
    const bool active = Methode(DescriptionServiceEleve, ASlot, u"ModifierMEFScolariteActiveTableau");
    if (!active && !Methode(DescriptionServiceEleve, ASlot, u"ModifierMEFScolaritePrecedenteTableau")) return;
    for (const uint32_t e : Tableau(A, 1))
      Changer(*base.XiEleve(), e, [&](TypeEleve& E) {
        (active ? E.ScolariteActive.NumeroMEF : E.ScolaritePrecedente.NumeroMEF) = ArgumentService<uint32_t>(A, 2);
      });
  });
  const auto supprimer = [](TXiClientServeur_* ATable) {
    return [ATable](int32_t, void* const* A) {
      for (const uint32_t n : Tableau(A, 1)) ASSERT_TRUE(ATable->Supprimer(n));
    };
  };
  D.Simuler(DescriptionServiceRelationClasseMEF, supprimer(base.XiRelationClasseMEF()));
  D.Simuler(DescriptionServiceRelationMatiereMEF, supprimer(base.XiRelationMatiereMEF()));
  D.Simuler(DescriptionServiceRelationClassePrevMEF, supprimer(base.XiRelationClassePrevMEF()));
  const IPtr<IServiceMEF> service = ServiceMEF();

  // A refusal at any step leaves everything as it was.
  const std::string avant = B.EtatComplet();
  for (int32_t appel = 1; appel <= 5; ++appel) {
    D.EchouerAuAppel(D.NombreAppels() + appel, [] { throw Exception(u"refusé"); });
    EXPECT_EQ(MessageDe([&] { service->Supprimer(mef); }), u"refusé") << appel;
    EXPECT_EQ(B.EtatComplet(), avant) << appel;
  }
  D.EchouerAuAppel(0, {});
  EXPECT_THROW(service->Supprimer(0), EExceptionArticleInexistant);
  const size_t depuis = D.Journal().size();

  service->Supprimer(mef);
  EXPECT_FALSE(MEFs().ArticleExiste(mef));
  EXPECT_TRUE(base.XiEleve()->ArticleExiste(actuel));
  EXPECT_TRUE(base.XiEleve()->ArticleExiste(ancien));
  EXPECT_EQ(Lire(*base.XiEleve(), actuel).ScolariteActive.NumeroMEF, 0u);
  EXPECT_EQ(Lire(*base.XiEleve(), ancien).ScolaritePrecedente.NumeroMEF, 0u);
  EXPECT_EQ(Lire(*base.XiEleve(), autre).ScolariteActive.NumeroMEF, garde);
  EXPECT_EQ(V(D.Journal().begin() + static_cast<std::ptrdiff_t>(depuis), D.Journal().end()),
            (V{
                "IServiceEleve.ModifierMEFScolariteActiveTableau([" + N(actuel) + "],0,0)",
                "IServiceEleve.ModifierMEFScolaritePrecedenteTableau([" + N(ancien) + "],0,0)",
                "IServiceRelationClasseMEF.SupprimerTableau([" + N(c1) + "],0)",
                "IServiceRelationMatiereMEF.SupprimerTableau([" + N(r1) + "],0)",
                "IServiceRelationClassePrevMEF.SupprimerTableau([" + N(p1) + "],0)",
            }));
}

TEST_F(Modules, ChampsSimplesEtFormesTableau) {
  const IPtr<IServiceMEF> service = ServiceMEF();
  uint32_t mef = 0;
  service->Creer(u"2NDE", u"GT", u"Seconde", u"Seconde générale", true, mef);
  TypeMEF lu = Lire(MEFs(), mef);
  EXPECT_EQ(lu.Code2, u"GT");
  EXPECT_EQ(lu.LibelleLong, u"Seconde générale");
  EXPECT_TRUE(lu.CreationManuelle);
  service->ModifierCode(mef, u"1ERE");
  service->ModifierCode2(mef, u"G");
  service->ModifierMatricule(mef, u"M1");
  service->ModifierLibelleLong(mef, u"Première");
  lu = Lire(MEFs(), mef);
  EXPECT_EQ(lu.Code, u"1ERE");
  EXPECT_EQ(lu.Code2, u"G");
  EXPECT_EQ(lu.Matricule, u"M1");
  EXPECT_EQ(lu.LibelleLong, u"Première");
  EXPECT_THROW(service->ModifierMEFGEP(mef, 9999), EExceptionArticleInexistant);
  const IPtr<IResultat> resultat = service->ModifierEffectifParClasseTableau({mef, 9999}, 25, OOT_ContinuerSiErreur);
  ASSERT_TRUE(ResultatsServicesEssai::Partiel(resultat));
  EXPECT_EQ(ResultatsServicesEssai::Numeros(ResultatsServicesEssai::Partiel(resultat)->NumerosEnErreur()),
            (std::vector<uint32_t>{9999}));
  EXPECT_EQ(Lire(MEFs(), mef).EffectifParClasse, 25u);
}

// ---- Course modalities

class Modalites : public Modules {
 protected:
  void SetUp() override {
    Modules::SetUp();
    Vide = CreerLigne<TypeModalite>(Xi(), [](TypeModalite& M) { M.OrigineCreation = OCMod_Vide; });
    CG = CreerLigne<TypeModalite>(Xi(), [](TypeModalite& M) {
      M.OrigineCreation = OCMod_Pre_CG;
      M.Code = u"CG";
    });
    ASSERT_NE(Vide, 0u);
    ASSERT_NE(CG, 0u);
    Xi().SetNumeroModaliteVide(Vide);
    Xi().SetNumeroModaliteCG(CG);
    CreerService<TServiceModalite>(B.Liste(), &B.Base(), B.NetBase());
    Service = ServicesInvocables::Service<IServiceModalite>(B.Liste());
  }
  void TearDown() override { Service.reset(); }

  TXiModalite& Xi() const { return *Base().XiModalite(); }
  TXiModaliteGEP& GEP() const { return *Base().XiModaliteGEP(); }
  uint32_t Modalite(const Chaine& ACode, uint32_t AGEP = 0) {
    const uint32_t n = CreerLigne<TypeModalite>(Xi(), [&](TypeModalite& M) {
      M.Code = ACode;
      M.NumeroModaliteGEP = AGEP;
    });
    EXPECT_NE(n, 0u);
    return n;
  }
  uint32_t ModaliteGEP(const Chaine& ACode, bool ATraite = false) {
    const uint32_t n = CreerLigne<TypeModaliteGEP>(GEP(), [&](TypeModaliteGEP& M) {
      M.Code = ACode;
      M.Traite = ATraite;
    });
    EXPECT_NE(n, 0u);
    return n;
  }

  uint32_t Vide = 0;
  uint32_t CG = 0;
  IPtr<IServiceModalite> Service;
};

TEST_F(Modalites, SuppressionDeplaceLesCoursVersLaModaliteCG) {
  const uint32_t modalite = Modalite(u"AX");
  std::vector<uint32_t> cours;
  for (const uint32_t m : {modalite, Vide, modalite}) {
    TypeCours c{};
    c.NumeroModalite = m;
    c.Place = static_cast<uint32_t>(cours.size());
    cours.push_back(LigneBrute(*Base().XiCours(), c));
  }
  D.Simuler(DescriptionServiceCours, [this](int32_t ASlot, void* const* A) {
    if (!Methode(DescriptionServiceCours, ASlot, u"ModifierModalite")) return;
    for (const uint32_t c : Tableau(A, 1))
      Changer(*Base().XiCours(), c, [&](TypeCours& C) { C.NumeroModalite = ArgumentService<uint32_t>(A, 2); });
  });

  EXPECT_EQ(MessageDe([&] { Service->Supprimer(CG); }), cParDefaut);
  EXPECT_EQ(MessageDe([&] { Service->Supprimer(Vide); }), cParDefaut);
  EXPECT_TRUE(D.Journal().empty());

  Service->Supprimer(modalite);
  EXPECT_FALSE(Xi().ArticleExiste(modalite));
  ASSERT_EQ(D.Journal().size(), 1u);
  EXPECT_EQ(D.Journal()[0].rfind("IServiceCours.ModifierModalite([" + N(cours[0]) + "," + N(cours[2]) + "]," + N(CG) +
                                     ",",
                                 0),
            0u)
      << D.Journal()[0];
  EXPECT_EQ(Lire(*Base().XiCours(), cours[0]).NumeroModalite, CG);
  EXPECT_EQ(Lire(*Base().XiCours(), cours[1]).NumeroModalite, Vide);
  EXPECT_EQ(Lire(*Base().XiCours(), cours[2]).NumeroModalite, CG);
}

TEST_F(Modalites, ChangementsEtLeursControles) {
  const uint32_t modalite = Modalite(u"AX");
  const uint32_t gep = ModaliteGEP(u"AX");
  EXPECT_EQ(MessageDe([&] { Service->ModifierCode(CG, u"GC"); }), cParDefaut);
  Service->ModifierCode(modalite, u"AY");
  Service->ModifierLibelle(CG, u"Cours général");
  EXPECT_EQ(Lire(Xi(), modalite).Code, u"AY");
  EXPECT_EQ(Lire(Xi(), CG).Libelle, u"Cours général");
  // The import modality may be set on a built-in row; 0 is allowed, a
  // missing one is not, nor a missing modality.
  Service->ModifierModaliteGEP(CG, gep);
  EXPECT_EQ(Lire(Xi(), CG).NumeroModaliteGEP, gep);
  Service->ModifierModaliteGEP(CG, 0);
  EXPECT_EQ(Lire(Xi(), CG).NumeroModaliteGEP, 0u);
  EXPECT_THROW(Service->ModifierModaliteGEP(modalite, 9999), EExceptionArticleInexistant);
  EXPECT_THROW(Service->ModifierModaliteGEP(0, gep), EExceptionArticleInexistant);
  uint32_t creee = 0;
  Service->Creer(gep, OCMod_Utilisateur, u"BZ", u"Bilingue", creee);
  EXPECT_EQ(Lire(Xi(), creee).NumeroModaliteGEP, gep);
  EXPECT_EQ(Lire(Xi(), creee).Libelle, u"Bilingue");
}

TEST_F(Modalites, CorrespondancesAvecLesModalitesDeLImport) {
  const uint32_t gCG = ModaliteGEP(u"CG");
  const uint32_t gAX = ModaliteGEP(u"AX");
  const uint32_t gBB = ModaliteGEP(u"bb", true);
  const uint32_t gPR = ModaliteGEP(u"PR", true);
  const uint32_t gNV = ModaliteGEP(u"NV");
  const uint32_t zz = Modalite(u"ZZ");
  const uint32_t ax = Modalite(u"AX");
  const uint32_t bb = Modalite(u"BB", gBB);
  D.Simuler(DescriptionServiceModaliteGEP, [this](int32_t, void* const* A) {
    for (const uint32_t g : Tableau(A, 1))
      Changer(GEP(), g, [&](TypeModaliteGEP& M) { M.Traite = ArgumentService<Boolean>(A, 2); });
  });

  Service->TraiterCorrespondances();
  // A modality coded like no import modality goes to the one coded "CG";
  // one whose import modality bears its code, whatever the case, stays.
  EXPECT_EQ(Lire(Xi(), CG).NumeroModaliteGEP, gCG);
  EXPECT_EQ(Lire(Xi(), zz).NumeroModaliteGEP, gCG);
  EXPECT_EQ(Lire(Xi(), ax).NumeroModaliteGEP, gAX);
  EXPECT_EQ(Lire(Xi(), bb).NumeroModaliteGEP, gBB);
  EXPECT_EQ(Lire(Xi(), Vide).NumeroModaliteGEP, 0u);
  // An unprocessed import modality without a modality makes one; a
  // processed one does not.
  const uint32_t nv = Xi().NumeroModaliteDeCode(u"NV");
  ASSERT_NE(nv, 0u);
  EXPECT_EQ(Lire(Xi(), nv).NumeroModaliteGEP, gNV);
  EXPECT_EQ(Lire(Xi(), nv).OrigineCreation, OCMod_Utilisateur);
  EXPECT_EQ(Xi().NumeroModaliteDeCode(u"PR"), 0u);
  EXPECT_EQ(D.Journal(), (V{
                             "IServiceModaliteGEP.ModifierTraiteTableau(" + Liste({gCG, gCG, gAX}) + ",1,1)",
                             "IServiceModaliteGEP.ModifierTraiteTableau(" + Liste({gNV}) + ",1,1)",
                         }));
  for (const uint32_t g : {gCG, gAX, gBB, gPR, gNV}) EXPECT_TRUE(Lire(GEP(), g).Traite) << g;

  // Run again: every modality stays, nothing is created.
  const std::string avant = TBaseServicesEssai::Etat({&Xi()});
  Service->TraiterCorrespondances();
  EXPECT_EQ(TBaseServicesEssai::Etat({&Xi()}), avant);
}

TEST_F(Modalites, SansModaliteCGDeLImportLaModaliteEstDetachee) {
  const uint32_t gXX = ModaliteGEP(u"XX", true);
  const uint32_t zz = Modalite(u"ZZ", gXX);
  D.Simuler(DescriptionServiceModaliteGEP);
  Service->TraiterCorrespondances();
  EXPECT_EQ(Lire(Xi(), zz).NumeroModaliteGEP, 0u);
  EXPECT_EQ(D.Journal(), (V{"IServiceModaliteGEP.ModifierTraiteTableau([],1,1)",
                            "IServiceModaliteGEP.ModifierTraiteTableau([],1,1)"}));
}

// ---- Teachers' modalities

TEST_F(Modules, ModalitesDesProfesseursRetireesAvantSuppression) {
  CreerService<TServiceModaliteAffectation>(B.Liste(), &B.Base(), B.NetBase());
  CreerService<TServiceModaliteService>(B.Liste(), &B.Base(), B.NetBase());
  const IPtr<IServiceModaliteAffectation> affectations =
      ServicesInvocables::Service<IServiceModaliteAffectation>(B.Liste());
  const IPtr<IServiceModaliteService> services = ServicesInvocables::Service<IServiceModaliteService>(B.Liste());
  TBaseXiTrv& base = Base();
  D.Simuler(DescriptionServiceProfesseur, [&base](int32_t ASlot, void* const* A) {
    const bool affectation = Methode(DescriptionServiceProfesseur, ASlot, u"ModifierModaliteAffectationTableau");
    for (const uint32_t p : Tableau(A, 1))
      Changer(*base.XiProfesseur(), p, [&](TypeProfesseur& P) {
        (affectation ? P.NumeroModaliteAffectation : P.NumeroModaliteService) = ArgumentService<uint32_t>(A, 2);
      });
  });
  struct Cas {
    const char* Nom;
    std::function<uint32_t(const Chaine&, bool)> Creer;  // (label, built-in)
    std::function<void(uint32_t)> Supprimer;
    std::function<void(uint32_t, const Chaine&)> ModifierLibelle;
    uint32_t TypeProfesseur::*Champ;
    TXiClientServeur_* Table;
    std::string Appel;
  };
  const Cas cas[] = {
      {"affectation",
       [&](const Chaine& ALibelle, bool APredefinie) {
         return CreerLigne<TypeModaliteAffectation>(*base.XiModaliteAffectation(), [&](TypeModaliteAffectation& M) {
           M.Libelle = ALibelle;
           M.OrigineCreation = APredefinie ? OCMA_Pre_PosteDefinitif : OCMA_Utilisateur;
         });
       },
       [&](uint32_t n) { affectations->Supprimer(n); },
       [&](uint32_t n, const Chaine& l) { affectations->ModifierLibelle(n, l); }, &TypeProfesseur::NumeroModaliteAffectation,
       base.XiModaliteAffectation(), "IServiceProfesseur.ModifierModaliteAffectationTableau("},
      {"service",
       [&](const Chaine& ALibelle, bool APredefinie) {
         return CreerLigne<TypeModaliteService>(*base.XiModaliteService(), [&](TypeModaliteService& M) {
           M.Libelle = ALibelle;
           M.OrigineCreation = APredefinie ? OCMS_Pre_TempsPlein : OCMS_Utilisateur;
         });
       },
       [&](uint32_t n) { services->Supprimer(n); },
       [&](uint32_t n, const Chaine& l) { services->ModifierLibelle(n, l); }, &TypeProfesseur::NumeroModaliteService,
       base.XiModaliteService(), "IServiceProfesseur.ModifierModaliteServiceTableau("},
  };
  const uint32_t p1 = Professeur(u"Un");
  const uint32_t p2 = Professeur(u"Deux");
  const uint32_t p3 = Professeur(u"Trois");
  for (const Cas& c : cas) {
    const uint32_t predefinie = c.Creer(u"Prédéfinie", true);
    const uint32_t modalite = c.Creer(u"Ajoutée", false);
    const uint32_t garde = c.Creer(u"Gardée", false);
    ASSERT_NE(predefinie, 0u) << c.Nom;
    Changer(*base.XiProfesseur(), p1, [&](TypeProfesseur& P) { P.*c.Champ = modalite; });
    Changer(*base.XiProfesseur(), p2, [&](TypeProfesseur& P) { P.*c.Champ = garde; });
    Changer(*base.XiProfesseur(), p3, [&](TypeProfesseur& P) { P.*c.Champ = modalite; });
    const size_t depuis = D.Journal().size();

    EXPECT_EQ(MessageDe([&] { c.Supprimer(predefinie); }), cParDefaut) << c.Nom;
    EXPECT_EQ(MessageDe([&] { c.ModifierLibelle(predefinie, u"Autre"); }), cParDefaut) << c.Nom;
    c.ModifierLibelle(modalite, u"Renommée");
    // A refusal of the teachers' service keeps the row and the teachers.
    D.EchouerAuAppel(D.NombreAppels() + 1, [] { throw Exception(u"refusé"); });
    EXPECT_EQ(MessageDe([&] { c.Supprimer(modalite); }), u"refusé") << c.Nom;
    EXPECT_TRUE(c.Table->ArticleExiste(modalite)) << c.Nom;
    EXPECT_EQ(Lire(*base.XiProfesseur(), p1).*c.Champ, modalite) << c.Nom;

    c.Supprimer(modalite);
    EXPECT_FALSE(c.Table->ArticleExiste(modalite)) << c.Nom;
    EXPECT_EQ(Lire(*base.XiProfesseur(), p1).*c.Champ, 0u) << c.Nom;
    EXPECT_EQ(Lire(*base.XiProfesseur(), p3).*c.Champ, 0u) << c.Nom;
    EXPECT_EQ(Lire(*base.XiProfesseur(), p2).*c.Champ, garde) << c.Nom;
    const std::string appel = c.Appel + Liste({p1, p3}) + ",0,0)";
    EXPECT_EQ(V(D.Journal().begin() + static_cast<std::ptrdiff_t>(depuis), D.Journal().end()), (V{appel, appel}))
        << c.Nom;
  }
}

}  // namespace ServicesModulesTest
